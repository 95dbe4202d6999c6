/*
 * Tests Zbspr, which carries out the spells that tribes 1 to 5 have queued in their ActiveSpell
 * slots. Each test fills slots with Queue, fixes the random draws with Draws, and runs Zbspr once.
 * It then checks the report lines from TakeLines, how many draws were used, the tribe and field
 * records, and, through ExpectQueuesEmpty, that every slot was cleared. With every draw 0, the
 * pass order of tribes is fixed and every spell test succeeds, so the expected lines can be stated
 * exactly.
 */
#include "turn/fate/zaub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "platform/keyboard.h"
#include "support/fate_world.h"

namespace gub {
namespace {

using test::kHome;

class ZbsprTest : public test::FateTest {
 protected:
  // Builds the base world first, then gives every tribe the same magic level 50 and 10
  // Natternblut, so the costs and effect sizes checked below depend only on these two values.
  void BuildWorld() override {
    FateTest::BuildWorld();
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].MN = 50;
      spi[sp].PV[NatternblutCode] = 10;
    }
  }
  // Writes the casts into slots 1, 2, … in list order, narrowing each value to the int16_t slot
  // field; slots after the last cast keep whatever they held.
  static void Queue(int sp, std::vector<std::pair<int, int>> casts) {
    int i = 1;
    for (auto [spell, param] : casts) {
      spi[sp].ActiveSpell[i][ZaubiCode] = static_cast<int16_t>(spell);
      spi[sp].ActiveSpell[i][ZaubiParam] = static_cast<int16_t>(param);
      ++i;
    }
  }
  // Checks code and parameter of slots 1 to maxspruch for tribes 1 to 5 and tags each failure with
  // its tribe and slot.
  static void ExpectQueuesEmpty() {
    for (int sp = 1; sp <= 5; ++sp)
      for (int i = 1; i <= maxspruch; ++i) {
        EXPECT_EQ(spi[sp].ActiveSpell[i][ZaubiCode], 0) << "tribe " << sp << " slot " << i;
        EXPECT_EQ(spi[sp].ActiveSpell[i][ZaubiParam], 0) << "tribe " << sp << " slot " << i;
      }
  }
};

// With every draw 0 each pass takes the tribes in the order 2, 3, 4, 5, 1
// (four draws), every spell test succeeds (one draw) and the effects take
// their smallest amounts.
constexpr std::size_t kZufallDraws = 4;

// Three casts of one tribe go out one per pass, so they report in queue order, and together they
// take 3 of the 10 Natternblut (10 to 7).
TEST_F(ZbsprTest, ThreeQueuedCastsGoOutInPassesOneToThreeInQueueOrder) {
  Queue(1, {{KaninchenZ, 0}, {GoldeselZ, 0}, {ZelvornsGunstZ, 0}});
  Draws({}, 100);
  Zbspr();
  // Five permutations; per cast the spell test, the random field of a
  // spell without one, one draw of the effect.
  EXPECT_EQ(100 - ScriptedRandomLeft(), 5 * kZufallDraws + 3 * 3);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "1 KANINCHEN ist erfolgreich.",
                "1 Eine Beschwörung des Leitenden Dämonischen Fruchtbarkeitsdirektors läßt 250 "
                "Bauerngubs neu entstehen.",
                "1 GOLDESEL ist erfolgreich.",
                // 50 x (10 div 2 + 1) x 50
                "1 Eure Schatztruhe öffnet und schließt sich, und dabei haben sich 15000 Goldohren "
                "materialisiert.",
                "1 ZELVORNS GUNST ist erfolgreich.",
                "1 Eure Priester halten viel von Euch: Glaube +7.",
            }));
  EXPECT_EQ(spi[1].PV[NatternblutCode], 7);
  ExpectQueuesEmpty();
}

// Tribe 3's cast reports before tribe 1's because the all-zero order is 2, 3, 4, 5, 1. Each cast
// writes a success line and an effect line, so the success lines sit at indexes 0 and 2.
TEST_F(ZbsprTest, TheCastsOfEachPassFollowItsRandomOrderOfTribes) {
  Queue(1, {{KaninchenZ, 0}});
  Queue(3, {{KaninchenZ, 0}});
  // Pass 1: 2, 3, 4, 5, 1 as always with 0; the order of the tribes is the
  // permutation's, not their numbers'.
  Draws({}, 100);
  Zbspr();
  const std::vector<std::string> lines = TakeLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "3 KANINCHEN ist erfolgreich.");
  EXPECT_EQ(lines[2], "1 KANINCHEN ist erfolgreich.");
  ExpectQueuesEmpty();
}

// Schirm, Antimagie and Glocken act in other phases: Zbspr still reports their success, takes
// their cost (2, 9 and 10 of 30, leaving 9) and clears them, but writes no effect line.
TEST_F(ZbsprTest, SpellsOfOtherPhasesArePaidAndEmptiedWithoutEffect) {
  Queue(1, {{SchirmZ, 0}, {AntimagieZ, 0}, {GlockenZ, 0}});
  spi[1].PV[NatternblutCode] = 30;
  Draws({}, 100);
  Zbspr();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 SCHIRM ist erfolgreich.",
                                                   "1 ANTIMAGIE ist erfolgreich.",
                                                   "1 RAZUVES GLOCKE ist erfolgreich."}));
  EXPECT_EQ(spi[1].PV[NatternblutCode], 30 - 2 - 9 - 10);
  ExpectQueuesEmpty();
}

TEST_F(ZbsprTest, ParameterZeroOfASpellWithoutFieldHitsARandomField) {
  // A razer made a spell without field for this case: the random field is
  // its target.
  Zaubi[ZaubiIndex(SchleiferZ)].Paramzahl = 0;
  Queue(1, {{SchleiferZ, 0}});
  // Class 3 lets the hit show as a drop to class 2.
  feld[19].Burgklasse = 3;
  // Zufall, the spell test, Random(36) = 18 gives field 19.
  Draws({0, 0, 0, 0, 0, 0.5}, 40);
  Zbspr();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 SCHLEIFER ist erfolgreich.",
                             "9999 Ein SCHLEIFER trifft die Burg in Land 19 (19) - nur noch Klasse 2.",
                         }));
  EXPECT_EQ(feld[19].Burgklasse, 2);
}

// Entries 9 and 10 of tribe 1's Hitliste both name tribe 2; the cast on tribe 2's home is expected
// to clear only entry 9.
TEST_F(ZbsprTest, AnAggressiveCastForgetsTheVictimOnce) {
  Queue(1, {{ViehpestZ, kHome[2]}});
  spi[1].Hitliste[9] = 2;
  spi[1].Hitliste[10] = 2;
  Draws({}, 100);
  Zbspr();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 VIEHPEST ist erfolgreich."}));
  EXPECT_EQ(spi[1].Hitliste[9], 0);
  EXPECT_EQ(spi[1].Hitliste[10], 2);
}

// Tribe 2 casts before tribe 1 in the 2, 3, 4, 5, 1 order. Its curse lowers tribe 1's level from
// 40 by 6 to 34 before tribe 1's KANINCHEN runs, which is why that effect uses 34.
TEST_F(ZbsprTest, ALevelLoweredInPassOneWeakensTheVictimsLaterCasts) {
  spi[1].MN = 40;
  Queue(2, {{MagieZerstoererZ, kHome[1]}});
  Queue(1, {{KaninchenZ, 0}});
  Draws({}, 100);
  Zbspr();
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "2 MAGIEZERSTÖRER ist erfolgreich.",
                "1 Ein MAGIE-ZERSTÖRER trifft Euch.",
                "1 Ihr verliert 6 von Eurem Magieniveau.",
                test::GrinLine(2),
                "2 Stamm 1 verliert 6 von seinem Magieniveau.",
                test::GrinLine(2),
                "1 KANINCHEN ist erfolgreich.",
                // (10 + 0) x 34 / 2: the level after the curse
                "1 Eine Beschwörung des Leitenden Dämonischen Fruchtbarkeitsdirektors läßt 170 "
                "Bauerngubs neu entstehen.",
            }));
  EXPECT_EQ(spi[1].MN, 34);
}

TEST_F(ZbsprTest, AParameterOffTheMapIsEmptiedWithoutTestOrPayment) {
  // FeldOg + 1: the error window, then nothing; -1: nothing at all.
  Queue(1, {{KaninchenZ, 37}});
  Queue(2, {{KaninchenZ, -1}});
  // One key is scripted for the error window opened by parameter 37; ScriptRemaining of 0
  // afterwards shows that the window read it and that nothing else asked for a key.
  platform::ScriptChars("\x1b");
  Draws({}, 100);
  Zbspr();
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
  EXPECT_TRUE(TakeLines().empty());
  // Neither tribe paid for its off-map cast, and tribe 1 got no peasants.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 10);
  EXPECT_EQ(spi[2].PV[NatternblutCode], 10);
  EXPECT_EQ(spi[1].Bauern, 0);
  ExpectQueuesEmpty();
}

TEST_F(ZbsprTest, AFailedCastIsEmptiedAndTribesThatDoNotExistCastNothing) {
  Queue(1, {{KaninchenZ, 0}});
  spi[1].MN = 0;  // chance 49
  Queue(4, {{KaninchenZ, 0}});
  feld[kHome[4]].Spielernr = 0;  // tribe 4 no longer exists
  // Four draws of 0 fix the tribe order; 0.995 fails tribe 1's spell test at chance 49.
  Draws({0, 0, 0, 0, 0.995}, 100);
  Zbspr();
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{"1 Zaubern: KANINCHEN versagt, weil es nicht besser geht."}));
  // Tribe 4 no longer exists, so its cast is neither run nor cleared; the slot is emptied by hand
  // so that the common emptiness check can still run.
  EXPECT_EQ(spi[4].ActiveSpell[1][ZaubiCode], KaninchenZ);
  spi[4].ActiveSpell[1] = {};
  ExpectQueuesEmpty();
}


}  // namespace
}  // namespace gub
