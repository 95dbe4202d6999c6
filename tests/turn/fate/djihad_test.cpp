/*
 * Checks the `DJ` order, which spends one holy-war right against the tribe living in a given
 * field, and the yearly `Djihadergebnis`, which judges a running war. `ExpectWar` reads tribe 1's
 * target (`Djihadopfer`) and its remaining rights (`Djihad`). The fixture gives tribe 1 a second
 * field and equal morale on fields 1, 2 and 8, so morale changes show which tribe's army was
 * touched.
 */
#include "turn/fate/djihad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using test::HandlerCaseTest;
using Lines = std::vector<std::string>;

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36; tribe 1 controls field 2 too.
class DjihadTest : public HandlerCaseTest {
 protected:
  void BuildWorld() override {
    HandlerCaseTest::BuildWorld();
    feld[2].Kontrolleur = 1;
    for (int f : {1, 2, 8}) feld[f].Moral = 50;
  }
};

// `opfer` 0 means no war is running; `rechte` counts the rights still unused.
void ExpectWar(int16_t opfer, int16_t rechte) {
  EXPECT_EQ(spi[1].Djihadopfer, opfer);
  EXPECT_EQ(spi[1].Djihad, rechte);
}

// The field names the target: field 8 is tribe 2's home, while field 2 is only controlled by tribe
// 1, so nobody "lives" there. A refused order keeps both the right and any old target. A
// successful one takes one right, so 2 → 1, sets `DjihadFrisch` and overwrites an older target.
TEST_F(DjihadTest, DJDeclaresAHolyWarOnTheTribeLivingInAField) {
  const Lines declared = {
      "1 DJ: Ihr führt ab jetzt einen Heiligen Krieg gegen Stamm 2.",
      "9999 \x1c" "FTDjihad\x1c" "ft: Stamm 1 führt einen Heiligen Krieg gegen Stamm 2 - bis daß einen der "
      "beiden der Tod ereilen möge.",
      "2 Stamm 1 scheint etwas gegen Euch zu haben: Er hat einen Heiligen Krieg gegen Euch ausgerufen."};
  Run(DJProc, {
                  {"declared", [] { spi[1].Djihad = 1; }, "8", declared,
                   [] {
                     ExpectWar(2, 0);
                     EXPECT_TRUE(LiesSpSch(1, DjihadFrisch));
                   }},
                  {"a running war is replaced",
                   [] {
                     spi[1].Djihad = 2;
                     spi[1].Djihadopfer = 3;
                   },
                   "8", declared, [] { ExpectWar(2, 1); }},
                  {"no right", [] { spi[1].Djihadopfer = 3; }, "8",
                   {"1 DJ: Ihr dürft zur Zeit keinen Djihad ausrufen."},
                   [] {
                     ExpectWar(3, 0);
                     EXPECT_FALSE(LiesSpSch(1, DjihadFrisch));
                   }},
                  {"nobody lives there", [] { spi[1].Djihad = 1; }, "2",
                   {"1 DJ: In Land 2 (2) wohnt kein Stamm."}, [] { ExpectWar(0, 1); }},
                  {"off the map", [] { spi[1].Djihad = 1; }, "0",
                   {"9998 Spieler 1, Befehl DJ: Landstrich 0 ist ungültig."}, [] { ExpectWar(0, 1); }},
              });
  // Game and turn limits that the shipped syntax block needs before `ShippedSyntax` can be used.
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("DJ 8"), 0);
  // Field 37 is rejected by the syntax test itself, before the handler sees it.
  EXPECT_NE(ShippedSyntax("DJ 37"), 0);
}

// Nothing is judged in the year of the declaration (`DjihadFrisch`) or when the enemy was attacked
// (`DjihadVerfolgt`). A war neither fresh nor pursued is abandoned: tribe 1's fields drop to
// morale 0. A vanished enemy or a killed chief ends the war with morale 99.
TEST_F(DjihadTest, AWarIsJudgedFromTheYearAfterItsDeclaration) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because every prepare lambda in the table captures
    // nothing.
    void (*prepare)();
    Lines lines;
    int16_t opfer;
    int moral;  // on fields 1 and 2, which tribe 1 controls
  };
  const std::vector<Case> table = {
      {"declared this year", [] { SetzeSpSch(1, DjihadFrisch); }, {}, 2, 50},
      {"attacked", [] { SetzeSpSch(1, DjihadVerfolgt); }, {}, 2, 50},
      {"abandoned",
       nullptr,
       {"1 Ihr habt vom Heiligen Krieg abgelassen. Eure Soldaten sind unzufrieden mit dieser Entwicklung.",
        "2 Stamm 1 hat den Djihad gegen Euch abgebrochen."},
       0,
       0},
      {"the enemy gone",
       [] { spi[2].Feldnr = 0; },
       {"1 Der Djihad ist beendet. Stamm 2 ist nicht mehr."},
       0,
       99},
      // The tribe lives on under a new, computer-led chief; attacked or not.
      {"its chief killed",
       [] {
         spi[2].Getoetetschalter = 2;
         SetzeSpSch(1, DjihadVerfolgt);
       },
       {"1 Der Djihad ist beendet. Stamm 2 ist nicht mehr."},
       0,
       99},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Every row starts with a running war against tribe 2; each row then changes only the
    // circumstance it is named after.
    spi[1].Djihadopfer = 2;
    if (c.prepare) c.prepare();
    Djihadergebnis();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Djihadopfer, c.opfer);
    EXPECT_EQ(feld[1].Moral, c.moral);
    EXPECT_EQ(feld[2].Moral, c.moral);
    // Only the declaring tribe's fields change morale, whichever way the war ends.
    EXPECT_EQ(feld[8].Moral, 50);  // the enemy's army is untouched
  }
}

}  // namespace
}  // namespace gub
