/*
 * Checks the yearly spell gain NeuZZ, the helpers it uses to pick and place a spell, and the
 * scroll-writing order SG. The NeuZZ tests script a supply of random draws. They then read either
 * how many draws were used or the hand in spi[sp].Spruch afterwards. A tribe's chance of gaining a
 * spell rises with its share of the most magicians and with an archmage. The level asked for falls
 * back by tens when nothing fits. The SG table goes through Run, with a setup, the order text, the
 * expected lines and a check for each case.
 */
#include "turn/fate/spruchrollen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/fate_world.h"

namespace gub {
namespace {

class NeuZZTest : public test::FateTest {
 protected:
  // Tribe 1 has the most magicians (10); the others have none and MN 0, so
  // each of them makes one draw that fails.
  void BuildWorld() override {
    FateTest::BuildWorld();
    spi[1].Magier = 10;
    spi[1].MN = 25;
  }
  // Copies every place of the tribe's hand. The expected vectors below show five places, with 0
  // marking a free one.
  static std::vector<int16_t> Hand(int sp) {
    std::vector<int16_t> h;
    for (int16_t s : spi[sp].Spruch) h.push_back(s);
    return h;
  }
};

TEST_F(NeuZZTest, DrawsPerLevelAndHand) {
  struct Case {
    const char* what;
    int mn;
    std::vector<int16_t> hand;
    std::size_t draws;  // of tribe 1; the four others draw once each
  };
  // level 25: a hand of Min(5, 3) places; each draw that passes takes two more
  const std::vector<Case> cases = {
      {"level 25 with two spells: one draw", 25, {3, 4}, 3},
      {"level 25 with three spells: none", 25, {3, 4, 6}, 0},
      {"level 9: a hand of one, never a spell", 9, {}, 1},
      {"level 40: five places", 40, {}, 15},
      {"level 99 with five spells: none", 99, {1, 2, 3, 4, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].MN = static_cast<int16_t>(c.mn);
    for (std::size_t i = 0; i < c.hand.size(); ++i) spi[1].Spruch[static_cast<long>(i) + 1] = c.hand[i];
    // Supplies 100 draws, so the number used is 100 minus ScriptedRandomLeft. The four other
    // tribes use one each.
    Draws({}, 100);
    NeuZZ();
    EXPECT_EQ(100 - ScriptedRandomLeft(), c.draws + 4);
  }
  // NeuZZ writes no lines in any of these cases.
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(NeuZZTest, TheDrawnLevelsSpellGoesIntoTheFirstFreePlace) {
  spi[1].Spruch[1] = 3;
  spi[1].Spruch[2] = 4;
  // the chance, Random(2) = 1 (level 20: spells 21..28 fit), Random(8) = 2
  Draws({0, 0.6, 0.3}, 10);
  NeuZZ();
  // The drawn spell goes into place 3, the first zero after the two spells already held.
  EXPECT_EQ(Hand(1), (std::vector<int16_t>{3, 4, ViehpestZ, 0, 0}));
}

TEST_F(NeuZZTest, TheChanceGrowsWithTheMagiciansAndTheArchmage) {
  struct Case {
    const char* what;
    int magicians;
    bool archmage;
    double draw;
    bool gets;
  };
  // 10 / 10 x 25 % + 70 % = 95 %; + 5 % with an archmage; 0 magicians 70 %
  const std::vector<Case> cases = {
      {"the most magicians, just below 95 %", 10, false, 0.949, true},
      {"the most magicians, at 95 %", 10, false, 0.951, false},
      {"with an archmage", 10, true, 0.999, true},
      {"half the magicians", 5, false, 0.824, true},
      {"half the magicians, above 82.5 %", 5, false, 0.826, false},
      {"no magicians", 0, false, 0.699, true},
      {"no magicians, above 70 %", 0, false, 0.701, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].Spruch[1] = 3;
    spi[1].Spruch[2] = 4;
    spi[1].Magier = c.magicians;
    // Tribe 2 holds the most magicians (10), so tribe 1's share is c.magicians / 10. With MN 0,
    // tribe 2's own draw fails.
    spi[2].Magier = 10;
    spi[2].MN = 0;
    if (c.archmage) SetzeSpSch(1, ErzmagierSch);
    Draws({c.draw}, 20);
    NeuZZ();
    // A gained spell appears in place 3. Example: 5 magicians give 5 / 10 × 25 % + 70 % = 82.5 %,
    // so the draw 0.824 gains a spell and 0.826 does not.
    EXPECT_EQ(spi[1].Spruch[3] != 0, c.gets);
  }
}

TEST_F(NeuZZTest, TheWishedLevelFallsBackByTens) {
  // Zauberlevel 100: nothing of 91..100 or 81..90, spell 81 (75) at 80
  spi[1].MN = 50;
  spi[1].Zauberlevel = 100;
  Draws({0, 0}, 20);
  NeuZZ();
  EXPECT_EQ(spi[1].Spruch[1], TodesstrahlZ);
  // As in the level-9 case above, asking at level 9 finds no spell.
  EXPECT_EQ(EinenZaubiBitte(1, 9), 0);
  // level 35 without a wish asks for 10, 20 or 30: Random(3) = 2 gives 30
  BuildWorld();
  spi[1].MN = 35;
  spi[1].Spruch[1] = 3;
  spi[1].Spruch[2] = 4;
  spi[1].Spruch[3] = 6;
  // The chance draw 0 passes, 0.7 gives Random(3) = 2 and so level 30, and the last 0 picks the
  // first fitting spell.
  Draws({0, 0.7, 0}, 20);
  NeuZZ();
  EXPECT_EQ(spi[1].Spruch[4], TeleportZ);  // the first of 21..30 in table order
}

TEST_F(NeuZZTest, ASpellInHandIsNeverDrawnOneOnAScrollCanBe) {
  const ZauberspruchTyp& kaninchen = Zaubi[ZaubiIndex(KaninchenZ)];
  // A spell fits level L only when L is above 0 and its MinMN is at least L − 9. KANINCHEN with
  // MinMN 1 therefore fits levels 1 to 10.
  EXPECT_TRUE(ZaubiPasst(1, kaninchen, 10));
  EXPECT_TRUE(ZaubiPasst(1, kaninchen, 1));
  EXPECT_FALSE(ZaubiPasst(1, kaninchen, 11));  // MinMN 1 below 11 - 9
  EXPECT_FALSE(ZaubiPasst(1, kaninchen, 0));
  // Holding the spell on a scroll does not block it; only holding it in the hand does.
  spi[1].Spruchrolle[1] = KaninchenZ;
  EXPECT_TRUE(ZaubiPasst(1, kaninchen, 10));
  spi[1].Spruch[4] = KaninchenZ;
  EXPECT_FALSE(ZaubiPasst(1, kaninchen, 10));
  // with 1, 2, 4, 5 and 6 in hand, 3 and 7 are left of 1..10, in table order
  const int16_t hand[] = {1, 2, 4, 5, 6};
  for (int i = 1; i <= 5; ++i) spi[1].Spruch[i] = hand[i - 1];
  // The draw 0 takes the first and 0.99 the last of the two spells left, in table order.
  Draws({0, 0.99});
  EXPECT_EQ(EinenZaubiBitte(1, 10), KaninchenZ);
  EXPECT_EQ(EinenZaubiBitte(1, 10), IllusionZ);
}

TEST_F(NeuZZTest, ZaubiEinsortierenFillsTheFirstEmptyPlaceOnly) {
  spi[1].Spruch[1] = 3;
  spi[1].Spruch[3] = 5;
  // Place 2 is the first zero, so place 4 and the later places are not touched.
  ZaubiEinsortieren(1, 7);
  EXPECT_EQ(Hand(1), (std::vector<int16_t>{3, 7, 5, 0, 0}));
  for (int i = 1; i <= 5; ++i) spi[1].Spruch[i] = 1;
  // With every place taken, the spell is dropped and the hand stays unchanged.
  ZaubiEinsortieren(1, 7);
  EXPECT_EQ(Hand(1), (std::vector<int16_t>{1, 1, 1, 1, 1}));
}

// Tribe 1: 5 magicians at MN 50 and 100 snake blood.
class SGTest : public test::FateTest {
 protected:
  void BuildWorld() override {
    FateTest::BuildWorld();
    spi[1].Magier = 5;
    spi[1].MN = 50;
    spi[1].PV[NatternblutCode] = 100;
  }
  // Builds a case's setup that scripts the given draws and then applies any further changes. It
  // shadows the fixture's own Draws.
  static std::function<void()> Draws(std::vector<double> d, std::function<void()> more = nullptr) {
    return [d, more] {
      ScriptRandom(d);
      if (more) more();
    };
  }
};

// The success line that every case writing a KANINCHEN scroll ends with.
const char* const kRolle = "1 Ihr habt eine Spruchrolle mit dem Zauberspruch KANINCHEN beschreiben lassen.";

TEST_F(SGTest, TheScrollAndItsRisks) {
  Run(SGProc,
      {
          {"no such spell", nullptr, "99 5",
           {"1 SG 99: Eine Spruchrolle mit dem Zauberspruch 99 gibt es nicht."}},
          // no death (Random(100) = 0), d = 1 / 3 x 0.5 = 1/6, 0.5 > d
          {"twice the price at level 50", Draws({0, 0.5}), "3 2", {kRolle},
           [] {
             // The offered 2 blood is paid (100 → 98), the scroll goes into place 1 and no
             // magician dies.
             EXPECT_EQ(spi[1].PV[NatternblutCode], 98);
             EXPECT_EQ(spi[1].Spruchrolle[1], KaninchenZ);
             EXPECT_EQ(spi[1].Magier, 5);
           }},
          {"failing with 1/6", Draws({0, 0.16}), "3 2", {"1 Mißlungen bei 83 Prozent"},
           [] {
             EXPECT_EQ(spi[1].PV[NatternblutCode], 98);
             EXPECT_EQ(spi[1].Spruchrolle[1], 0);
           }},
          // exactly the price at level 0: d = 1/2
          {"failing with 1/2", Draws({0, 0.49}, [] { spi[1].MN = 0; }), "3 1",
           {"1 Mißlungen bei 50 Prozent"}},
          {"succeeding above 1/2", Draws({0, 0.51}, [] { spi[1].MN = 0; }), "3 1", {kRolle}},
          // Random(100) = 76 > 75: a magician dies, then the scroll always holds
          {"a magician's death", Draws({0.765, 0.001}), "3 1",
           {"1 Bei dem Versuch, eine Spruchrolle zu schreiben, starb einer Eurer Magier.",
            "1 Sein mißgünstiger Assistent stabilisiert die Runen auf der Spruchrolle mit Blut aus "
            "dem zuckenden Herzen des Magiers.",
            kRolle},
           [] {
             // One magician dies, but MN stays at 50 while some remain. The scroll holds even
             // though the second draw is as low as 0.001.
             EXPECT_EQ(spi[1].Magier, 4);
             EXPECT_EQ(spi[1].MN, 50);
           }},
          {"the last magician",
           Draws({0.99, 0.5},
                 [] {
                   // The last magician's death drops MN to zero and the archmage leaves, with a
                   // public line that names him.
                   spi[1].Magier = 1;
                   SetzeSpSch(1, ErzmagierSch);
                   spi[1].Erzmagier.Name = "Merlin";
                 }),
           "3 1",
           {"1 Bei Eurem Versuch, eine Spruchrolle zu schreiben, starb Euer letzter Magier. Euer "
            "MN sinkt auf Null!",
            "1 Euer Erzmagier verabschiedet sich aus diesem garstigen Land.",
            "9999 Der Erzmagier Merlin verläßt Land 1 (1).",
            "1 Sein mißgünstiger Assistent stabilisiert die Runen auf der Spruchrolle mit Blut aus "
            "dem zuckenden Herzen des Magiers.",
            kRolle},
           [] {
             EXPECT_EQ(spi[1].Magier, 0);
             EXPECT_EQ(spi[1].MN, 0);
             EXPECT_FALSE(LiesSpSch(1, ErzmagierSch));
           }},
          {"the evermage pays the price and risks nothing",
           Draws({0.001}, [] { SetzeSpSch(1, EvermageSch); }), "3 50", {kRolle},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 99); }},
          {"less blood than offered",
           Draws({0, 0.5}, [] { spi[1].PV[NatternblutCode] = 3; }), "3 10",
           {"1 SG 3 10: Ihr habt nur 3 e Natternblut.", kRolle},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 0); }},
          {"no blood", [] { spi[1].PV[NatternblutCode] = 0; }, "3 5",
           {"1 SG 3 5: Ihr habt nur 0 e Natternblut."}},
          {"below the price", nullptr, "81 10",
           {"1 Um eine Spruchrolle mit dem Zauberspruch TODESSTRAHL herzustellen, braucht Ihr "
            "mindestens 20 e Natternblut (und Glück)."},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 100); }},
          {"no magicians", [] { spi[1].Magier = 0; }, "3 5", {"1 Keine Magier, keine Spruchrollen!"},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 100); }},
          {"every place full: the blood is spent",
           Draws({0, 0.9},
                 [] {
                   // Fills every scroll place, so the written scroll has nowhere to go.
                   for (int16_t& r : spi[1].Spruchrolle) r = 2;
                 }),
           "3 5",
           {"1 Es hätte beinahe geklappt, eine Spruchrolle mit dem Zauberspruch KANINCHEN "
            "herzustellen, aber dann reichte das Pergament nicht mehr."},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 95); }},
          // a spell priced 0 ordered with 0: d is 0, not 0 / 0
          {"price 0 offered 0",
           Draws({0, 0.001}, [] { Zaubi[ZaubiIndex(KaninchenZ)].Nattblut = 0; }), "3 0", {kRolle}},
          {"a negative amount", nullptr, "3 -5",
           {"9998 Spieler 1, Befehl SG: Zahl -5 ist ungültig."},
           [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 100); }},
      });
}

}  // namespace
}  // namespace gub
