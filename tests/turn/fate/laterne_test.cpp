/*
 * Drives the lantern parade order LU through table cases on a world where tribe 1 holds field 1.
 * Each case checks the lines written, the field's soldiers and morale, and whether tribe 1 holds
 * the KenntLU switch afterwards. A first parade lowers morale in proportion to the soldiers who
 * stay behind and sets the switch. Once the switch is set, a further order decimates the field
 * instead. Asking for fewer than three soldiers or none, or naming an uncontrolled or invalid
 * field, only reports and changes nothing.
 */
#include "turn/fate/laterne.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using test::HandlerCase;
using test::HandlerCaseTest;

// Tribe 1 at home on field 1 with 40 soldiers at morale 80.
class LaterneTest : public HandlerCaseTest {
 protected:
  void BuildWorld() override {
    HandlerCaseTest::BuildWorld();
    feld[1].Soldaten = 40;
    feld[1].Moral = 80;
  }
};

// The two lines that follow the announcement of every successful parade, whatever its size.
const std::string kParade[] = {
    "1 Voran marschiert der Markant Befrackte Obergefreite , am Ende der Trottelige Laternenträger .",
    "1 Die Bevölkerung ist recht begeistert. Die Soldaten nicht. Sie fühlen sich ein wenig auf den "
    "Arm genommen.",
};

// Checks field 1's soldiers and morale, and whether tribe 1 holds KenntLU; a successful first
// parade sets that switch and every refusal leaves it clear.
void Expect(int32_t soldaten, int moral, bool held) {
  EXPECT_EQ(feld[1].Soldaten, soldaten);
  EXPECT_EQ(feld[1].Moral, moral);
  EXPECT_EQ(LiesSpSch(1, KenntLU), held);
}

TEST_F(LaterneTest, OneParadeAGameThenTheSoldiersRefuse) {
  // Written when fewer than three soldiers would parade, both when fewer are asked for and when
  // the field holds fewer.
  const std::string refusal =
      "1 LU 1: Für einen Laternenumzug braucht Ihr wenigstens drei Soldaten, damit man von einem "
      "richtigen Umzug sprechen kann.";
  // Written instead of a parade once KenntLU is set: the field loses a tenth of its soldiers
  // rounded up, 40 to 36 and 5 to 4, and morale stays at 80.
  const std::vector<std::string> decimated = {
      "1 LU 1: Einmal haben es Eure Soldaten ja mit sich machen lassen. Aber genug ist genug - sie "
      "verweigern den Befehl.",
      "1 Zur Herstellung Eurer Autorität dezimiert Ihr sie. Trotzdem verzichtet Ihr letztendlich auf "
      "Euren Wunsch, die Soldaten einen herzigen Laternenumzug durchführen zu lassen."};
  // The expected numbers show each case starting again from 40 soldiers at morale 80, not from the
  // previous case's result. Morale falls to morale x soldiers left behind / soldiers present,
  // truncated. At morale 0 no sinking line is written.
  Run(LUProc,
      {
          // Trunc(80 x 30 / 40) = 60.
          {"10 of 40", nullptr, "1 10",
           {"1 Ihr feiert in Land 1 (1) mit 10 Soldaten einen Laternenumzug.", kParade[0], kParade[1],
            "1 Die Moral Eurer Truppe in Land 1 (1) sinkt auf 60%."},
           [] { Expect(40, 60, true); }},
          {"all 40", nullptr, "1 40",
           {"1 Ihr feiert in Land 1 (1) mit 40 Soldaten einen Laternenumzug.", kParade[0], kParade[1],
            "1 Die Moral Eurer Truppe in Land 1 (1) sinkt auf 0%."},
           [] { Expect(40, 0, true); }},
          // Trunc(80 x 20 / 30) = 53.
          {"10 of 30", [] { feld[1].Soldaten = 30; }, "1 10",
           {"1 Ihr feiert in Land 1 (1) mit 10 Soldaten einen Laternenumzug.", kParade[0], kParade[1],
            "1 Die Moral Eurer Truppe in Land 1 (1) sinkt auf 53%."},
           [] { Expect(30, 53, true); }},
          {"morale 0 cannot sink", [] { feld[1].Moral = 0; }, "1 10",
           {"1 Ihr feiert in Land 1 (1) mit 10 Soldaten einen Laternenumzug.", kParade[0], kParade[1]},
           [] { Expect(40, 0, true); }},
          // More than the field holds: all 4 parade, Trunc(80 x 0 / 4) = 0.
          {"more than there are", [] { feld[1].Soldaten = 4; }, "1 10",
           {"1 LU: In Land 1 (1) stehen Euch nur 4 Soldaten zur Verfügung.",
            "1 Ihr feiert in Land 1 (1) mit 4 Soldaten einen Laternenumzug.", kParade[0], kParade[1],
            "1 Die Moral Eurer Truppe in Land 1 (1) sinkt auf 0%."},
           [] { Expect(4, 0, true); }},
          // A tenth of 5, rounded up.
          {"a second parade",
           [] {
             // KenntLU set before the order makes this a repeat parade, which the soldiers refuse.
             feld[1].Soldaten = 5;
             SetzeSpSch(1, KenntLU);
           },
           "1 3", decimated, [] { Expect(4, 80, true); }},
          {"a second parade of 40", [] { SetzeSpSch(1, KenntLU); }, "1 10", decimated,
           [] { Expect(36, 80, true); }},
          {"2 soldiers asked", nullptr, "1 2", {refusal}, [] { Expect(40, 80, false); }},
          {"2 soldiers there", [] { feld[1].Soldaten = 2; }, "1 10",
           {"1 LU: In Land 1 (1) stehen Euch nur 2 Soldaten zur Verfügung.", refusal},
           [] { Expect(2, 80, false); }},
          {"1 soldier there", [] { feld[1].Soldaten = 1; }, "1 10",
           {"1 LU: In Land 1 (1) steht Euch nur ein Soldat zur Verfügung.", refusal},
           [] { Expect(1, 80, false); }},
          {"no soldiers asked", nullptr, "1 0",
           {"1 LU: Ohne Soldaten kann man keinen zünftigen Laternenumzug machen."},
           [] { Expect(40, 80, false); }},
          {"not controlled", [] { feld[2].Soldaten = 40; }, "2 10",
           {"1 LU: Ihr kontrolliert Land 2 (2) nicht."}, [] { Expect(40, 80, false); }},
          {"no soldiers there", [] { feld[1].Soldaten = 0; }, "1 10",
           {"1 LU: In Land 1 (1) stehen keine Soldaten von Euch."}, [] { Expect(0, 80, false); }},
          {"off the map", nullptr, "37 10", {"9998 Spieler 1, Befehl LU: Landstrich 37 ist ungültig."},
           [] { Expect(40, 80, false); }},
      });
}

TEST_F(LaterneTest, ThePartsOrdersPassTheSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  // A parade of 10 on tribe 1's own field passes; a zero count fails the check just as LUProc
  // refuses it.
  EXPECT_EQ(ShippedSyntax("LU 1 10"), 0);
  EXPECT_NE(ShippedSyntax("LU 2 10"), 0);  // only a field the tribe controls
  EXPECT_NE(ShippedSyntax("LU 1 0"), 0);
}

}  // namespace
}  // namespace gub
