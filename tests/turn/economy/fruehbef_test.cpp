/*
 * Drives the early-year order handlers directly, without the syntax test. Each test calls a
 * handler such as Zaubimerk, GGProc or KaufLeb with a tribe number and the order's parameter text,
 * then checks the report lines gathered by TakeLines and the changed tribe and field state.
 * Table-driven tests call BuildWorld before every case so that one case's changes cannot reach the
 * next. Fixtures derived from FruehbefTest add the state a handler needs. ScriptRandom feeds
 * random draws in order, and ScriptedRandomLeft shows how many draws a handler used.
 */
#include "turn/economy/fruehbef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;
using test::kHome;
using Lines = std::vector<std::string>;

// Adds nothing to EconomyTest; it names the ZZ, SR, PT, SU, SV and ZU tests and is the base that
// the GG, anti-magic and KL fixtures extend.
class FruehbefTest : public EconomyTest {};

// ---- ZZ and SR ------------------------------------------------------------------

TEST_F(FruehbefTest, ZZTakesTheSpellOutOfTheKnownSpellsAndQueuesIt) {
  // Spruch holds the known spells in five places, indexed 1 to 5.
  spi[1].Spruch = {{5, 7, 9, 11, 13}};
  // "7 3" means spell 7 with parameter 3: the matching place is removed, the later places shift
  // down with a 0 at the end, and the cast fills ActiveSpell slot 1.
  Zaubimerk(1, "7 3");
  EXPECT_EQ(spi[1].Spruch, (RangeArray<int16_t, 1, 5>{{5, 9, 11, 13, 0}}));
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 7);
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiParam], 3);
  EXPECT_TRUE(TakeLines().empty());
  // The second ZZ of the spell in the same year finds nothing.
  Zaubimerk(1, "7 4");
  // Spell 7 had only one copy, so the lookup fails, the report names the number, and slot 2 stays
  // empty.
  EXPECT_EQ(TakeLines(), Lines{"1 Kein Spruch 7"});
  EXPECT_EQ(spi[1].ActiveSpell[2][ZaubiCode], 0);
}

TEST_F(FruehbefTest, ZZConsumesTheSpellEvenWhenTheQueueRefusesIt) {
  spi[1].Spruch = {{7, 7, 0, 0, 0}};
  // Two copies of spell 7 are known; the second ZZ removes the second copy, but the queue refuses
  // a second cast of the same spell in one year.
  Zaubimerk(1, "7 3");
  Zaubimerk(1, "7 5");
  EXPECT_EQ(TakeLines(), Lines{"1 Eure Magier können einen Zauberspruch 7 nur einmal pro Jahr "
                               "aussprechen."});
  // Both places are cleared, so the refused order still used up its copy, while the first cast
  // keeps its parameter 3.
  EXPECT_EQ(spi[1].Spruch, (RangeArray<int16_t, 1, 5>{}));
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiParam], 3);
  // All five slots in use: the spell is gone all the same, nothing is queued.
  spi[2].Spruch = {{21, 0, 0, 0, 0}};
  // Slots 1 to 5 hold dummy codes 1 to 5, so no slot is free.
  for (int i = 1; i <= 5; ++i) spi[2].ActiveSpell[i] = {{static_cast<int16_t>(i), 0}};
  Zaubimerk(2, "21 8");
  EXPECT_EQ(spi[2].Spruch[1], 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(spi[2].ActiveSpell[i][ZaubiCode], i);
  // A full queue drops the cast without any report line.
  EXPECT_TRUE(TakeLines().empty());
}

// Empty places in Spruch are 0, so spell 0, whether written or left out, must still be refused and
// must not match a free place.
TEST_F(FruehbefTest, ZZWithoutASpellNumberNeverMatchesAnEmptySlot) {
  Zaubimerk(1, "0 3");
  Zaubimerk(1, "");
  EXPECT_EQ(TakeLines(), (Lines{"1 Kein Spruch 0", "1 Kein Spruch 0"}));
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 0);
}

// 70000 does not fit an int16_t; ZZ and SR both report it on a line addressed to 9998, and the
// spell and the scroll stay in place.
TEST_F(FruehbefTest, SpellNumbersBeyondSixteenBitsGoToTheGameMaster) {
  spi[1].Spruch = {{7, 0, 0, 0, 0}};
  spi[1].Spruchrolle[1] = 7;
  Zaubimerk(1, "7 70000");
  Rollenmerk(1, "70000 1");
  EXPECT_EQ(TakeLines(), (Lines{"9998 Spieler 1, Befehl ZZ: Zahl 70000 ist ungültig.",
                                "9998 Spieler 1, Befehl SR: Zahl 70000 ist ungültig."}));
  EXPECT_EQ(spi[1].Spruch[1], 7);
  EXPECT_EQ(spi[1].Spruchrolle[1], 7);
}

TEST_F(FruehbefTest, SRUsesAScrollFromTheTwentyPlaces) {
  // Spruchrolle has twenty places; filling them with 101 to 120 lets the first SR hit the last
  // place and the second hit a middle one.
  for (int i = 1; i <= 20; ++i) spi[1].Spruchrolle[i] = static_cast<int16_t>(100 + i);
  Rollenmerk(1, "120 9");  // the last place
  EXPECT_EQ(spi[1].Spruchrolle[19], 119);
  EXPECT_EQ(spi[1].Spruchrolle[20], 0);
  // Removing 102 from place 2 shifts places 3 to 20 down by one, so 119 moves to place 18 and
  // place 19 becomes 0.
  Rollenmerk(1, "102 0");
  EXPECT_EQ(spi[1].Spruchrolle[1], 101);
  EXPECT_EQ(spi[1].Spruchrolle[2], 103);
  EXPECT_EQ(spi[1].Spruchrolle[18], 119);
  EXPECT_EQ(spi[1].Spruchrolle[19], 0);
  // Scroll casts go into the same ActiveSpell queue as ZZ, in order of arrival.
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 120);
  EXPECT_EQ(spi[1].ActiveSpell[2][ZaubiCode], 102);
  // Scroll 120 was already used, so a second SR of it finds no scroll.
  Rollenmerk(1, "120 9");
  EXPECT_EQ(TakeLines(), Lines{"1 Keine Rolle 120"});
}

// ---- GG -------------------------------------------------------------------------------

class GGTest : public FruehbefTest {
 protected:
  // The refusal texts give GG's thresholds: 100 Natternblut, an MN of 5 and 5 magicians. Tribe 1
  // gets more than each, and tribe 2 has casts in slots 1 and 4 for the garrotte to wipe.
  void BuildWorld() override {
    FruehbefTest::BuildWorld();
    SpielerTyp& t = spi[1];
    SetzeSpSch(1, GGSchalter);
    t.PV[NatternblutCode] = 150;
    t.MN = 40;
    t.Magier = 12;
    spi[2].ActiveSpell[1] = {{21, 8}};
    spi[2].ActiveSpell[4] = {{33, 1}};
  }
};

// Each case breaks one condition while the earlier ones still hold, which shows the check order.
// For example, "blood" also zeroes MN but still reports blood, and "magicians" orders field 99 but
// is refused for magicians first.
TEST_F(GGTest, RefusalsComeInTheirOrderAndCostNothing) {
  struct Case {
    const char* what;
    void (*prepare)();
    std::string order;
    Lines lines;
  };
  const std::vector<Case> table = {
      {"no switch", [] { LoescheSpSch(1, GGSchalter); }, "8", {"1 Kein Befehl GG"}},
      {"blood", [] { spi[1].PV[NatternblutCode] = 99; spi[1].MN = 0; }, "8",
       {"1 Nicht: GG 100 e Natternblut"}},
      {"magic level", [] { spi[1].MN = 4; spi[1].Magier = 0; }, "8",
       {"1 Nicht: GG ein MN von wenigstens 5 Punkten"}},
      {"magicians", [] { spi[1].Magier = 4; }, "99", {"1 Nicht: GG 5 Magier"}},
      {"nobody's home", [] {}, "2", {"1 Kein Stammesland: GG Land 2 (2)"}},
      {"off the map", [] {}, "37", {"9998 Spieler 1, Befehl GG: Landstrich 37 ist ungültig."}},
      {"no field", [] {}, "", {"9998 Spieler 1, Befehl GG: Landstrich 0 ist ungültig."}},
      {"home of no tribe", [] { feld[3].Spielernr = 9; }, "3",
       {"9998 Spieler 1, Befehl GG: Spieler 9 ist ungültig."}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    c.prepare();
    // Copies of the whole structs show that a refusal changes neither the caster nor tribe 2.
    const SpielerTyp before = spi[1];
    const SpielerTyp victim = spi[2];
    GGProc(1, c.order);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1], before);
    EXPECT_EQ(spi[2], victim);
  }
}

TEST_F(GGTest, GarrotteWipesTheVictimsCastsAndAwardsTheMedalOnce) {
  // GG 8 hits tribe 2 and costs 5 MN, 5 magicians and 100 Natternblut: 40 to 35, 12 to 7, 150 to
  // 50.
  GGProc(1, "8");
  EXPECT_EQ(spi[1].MN, 35);
  EXPECT_EQ(spi[1].Magier, 7);
  EXPECT_EQ(spi[1].PV[NatternblutCode], 50);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(spi[2].ActiveSpell[i][ZaubiCode], 0);
    EXPECT_EQ(spi[2].ActiveSpell[i][ZaubiParam], 0);
  }
  // Only the first success awards the garrotte medal, between the two .RC lines.
  EXPECT_EQ(TakeLines(), (Lines{"1 Garotte gelungen", "2 Garotte erlitten", "1 .RC .", "1 Orden-Text",
                                "1 Orden: " + Ordensname[GarottenOrd], "1 .RC ."}));
  // Refilling the blood to exactly 100 allows a second garrotte, which wipes again and gives no
  // second medal.
  spi[1].PV[NatternblutCode] = 100;
  GGProc(1, "8");
  EXPECT_EQ(TakeLines(), (Lines{"1 Garotte gelungen", "2 Garotte erlitten"}));
  EXPECT_EQ(spi[1].PV[NatternblutCode], 0);
}

TEST_F(GGTest, CasterNamingHisOwnHomeWipesHisOwnCasts) {
  spi[1].ActiveSpell[2] = {{44, 0}};
  // Field 1 is the caster's own home, so GG 1 wipes his own queue and leaves tribe 2's casts
  // alone.
  GGProc(1, "1");
  EXPECT_EQ(spi[1].ActiveSpell[2][ZaubiCode], 0);
  EXPECT_EQ(spi[2].ActiveSpell[1][ZaubiCode], 21);
}

// ---- Anti-magic ------------------------------------------------------------------------

class AntimagieTest : public FruehbefTest {
 protected:
  void BuildWorld() override {
    FruehbefTest::BuildWorld();
    // The only spell in the table is anti-magic, and every tribe gets MN 50.
    Zaubi[1] = ZauberspruchTyp{AntimagieZ, "ANTIMAGIE", 50, 9, 0, Friedlich, false};
    Spellanzahl = 1;
    for (int sp = 1; sp <= 5; ++sp) spi[sp].MN = 50;
  }
  // Queues anti-magic in slot 1 and gives the caster 20 Natternblut.
  static void Cast(int sp) {
    spi[sp].ActiveSpell[1] = {{AntimagieZ, 0}};
    spi[sp].PV[NatternblutCode] = 20;
  }
};

// Each caster that passes its roll sweeps every tribe still holding a cast, its own tribe
// included, with one draw per tribe. So a tribe missed by the first sweep faces a second one.
TEST_F(AntimagieTest, TwoCastersGiveEveryTribeTwoChances) {
  Cast(1);
  spi[1].ActiveSpell[2] = {{21, 8}};  // the caster's own other cast
  Cast(2);
  spi[3].ActiveSpell[2] = {{22, 15}};
  spi[4].ActiveSpell[1] = {{23, 22}};
  spi[5].ActiveSpell[5] = {{24, 36}};
  spi[5].MN = 99;  // never hit
  ScriptRandom({
      0.505, 0.105,  // both casts pass (chance 50 >= 50, >= 10)
      // caster 1: tribes 1, 3, 4, 5 hold casts (tribe 2's was its anti-magic)
      0.985,  // tribe 1: 98 not below 49
      0.485,  // tribe 3: 48 below 49: hit
      0.995,  // tribe 4: kept
      0.00,  // tribe 5: chance 0
      // caster 2: tribes 1, 4, 5 still hold casts
      0.00,  // tribe 1: hit
      0.495,  // tribe 4: 49 not below 49
      0.00,  // tribe 5
  });
  AntimagieAussprechen();
  // No draw is left, so a tribe emptied by caster 1, like tribe 3, takes no draw from caster 2.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(), (Lines{"1 ANTIMAGIE ist erfolgreich.", "2 ANTIMAGIE ist erfolgreich.",
                                "3 ANTIMAGIE löscht alle Eure Zaubersprüche!",
                                "1 ANTIMAGIE löscht alle Eure Zaubersprüche!"}));
  EXPECT_EQ(spi[1].ActiveSpell[2][ZaubiCode], 0);
  EXPECT_EQ(spi[3].ActiveSpell[2][ZaubiCode], 0);
  EXPECT_EQ(spi[4].ActiveSpell[1][ZaubiCode], 23);
  EXPECT_EQ(spi[5].ActiveSpell[5][ZaubiCode], 24);
  // The cast costs 9 blood: 20 falls to 11.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 11);
  // The anti-magic slot itself is cleared once it has been cast.
  EXPECT_EQ(spi[2].ActiveSpell[1][ZaubiCode], 0);
}

// A cast that fails its roll or is refused for blood is removed and sweeps nothing. Tribe 2's
// refusal takes no draw, so the single draw is tribe 1's roll.
TEST_F(AntimagieTest, FailedOrRefusedCastSweepsNothingAndIsGone) {
  Cast(1);
  spi[1].ActiveSpell[3] = {{21, 8}};
  Cast(2);
  spi[2].PV[NatternblutCode] = 5;  // refused: too little blood
  spi[3].ActiveSpell[1] = {{22, 15}};
  ScriptRandom({0.515});  // tribe 1: 51 above its chance 50
  AntimagieAussprechen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // Tribe 2 holds 5 blood and lacks 4, which agrees with the cost of 9 seen above.
  EXPECT_EQ(TakeLines(), (Lines{"1 Zaubern: ANTIMAGIE versagt, weil es nicht besser geht.",
                                "2 Zaubern: Für ANTIMAGIE fehlt Euren Magiern 4 e Natternblut."}));
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 0);
  EXPECT_EQ(spi[1].ActiveSpell[3][ZaubiCode], 21);
  EXPECT_EQ(spi[2].ActiveSpell[1][ZaubiCode], 0);
  EXPECT_EQ(spi[3].ActiveSpell[1][ZaubiCode], 22);
}

TEST_F(AntimagieTest, NoCastNoDraw) {
  spi[3].ActiveSpell[1] = {{22, 15}};
  ScriptRandom({0.0});
  AntimagieAussprechen();
  // The single scripted draw is left, so without a queued anti-magic AntimagieAussprechen draws
  // nothing.
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_TRUE(TakeLines().empty());
}

// ---- PT ------------------------------------------------------------------------------

TEST_F(FruehbefTest, PTWithoutFaithChangesNothing) {
  spi[1].Priester = 5;
  spi[1].Gunstbeweise = 2;
  const SpielerTyp before = spi[1];
  const FeldTyp home = feld[1];
  // One draw is scripted and must stay unused, so PT without faith returns before drawing.
  ScriptRandom({0.0});
  PluenTemp(1, "");
  EXPECT_EQ(TakeLines(), Lines{"1 PT: Da gibt es nichts mehr zu plündern."});
  EXPECT_EQ(spi[1], before);
  EXPECT_EQ(feld[1], home);
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
}

TEST_F(FruehbefTest, PTPlundersTheTempleAndChainsThePriests) {
  struct Case {
    int priests;
    Lines priestLine;
  };
  // Runs once with 7 priests and once with none; the line about chaining priests appears only when
  // there are priests.
  for (const Case& c : {Case{7, {"2 Ihr legt 7 Priester in Sklavenketten."}}, Case{0, {}}}) {
    SCOPED_TRACE(c.priests);
    BuildWorld();
    SpielerTyp& t = spi[2];
    t.Glaube = 40;
    t.Gunstbeweise = 3;
    t.Gold = 1000;
    t.Goldboerse = 10;
    t.Priester = c.priests;
    t.Sklaven = 3;
    t.LetzteTempelspendeGold = 500;
    t.LetzteTempelspendeDiamanten = 5;
    feld[8].Moral = 80;
    // Three draws: two set the yield and the third sets the new morale of tribe 2's home field 8.
    ScriptRandom({0.5, 0.25, 0.5});  // r1 50, r2 25, moral Random(80) 40
    PluenTemp(2, "");
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    // 10 × 250 + 40 × 225
    Lines expected = {"2 Ihr habt den Tempel geplündert. Davova ist ärgerlich.",
                      "2 Euer Ertrag: 11500 G."};
    expected.insert(expected.end(), c.priestLine.begin(), c.priestLine.end());
    expected.push_back("2 Moral 40");
    EXPECT_EQ(TakeLines(), expected);
    // Gold rises from 1000 by the 11500 yield, and Zinsgold becomes a tenth of it, 1150.
    EXPECT_EQ(t.Gold, 12500);
    EXPECT_EQ(t.Zinsgold, 1150);
    EXPECT_EQ(t.Glaube, 0);
    EXPECT_EQ(t.Gunstbeweise, 0);
    EXPECT_EQ(feld[8].Moral, 40);
    EXPECT_EQ(t.LetzteTempelspendeGold, 0);
    EXPECT_EQ(t.LetzteTempelspendeDiamanten, 0);
    EXPECT_EQ(t.Priester, 0);
    // The chained priests are added to the slaves.
    EXPECT_EQ(t.Sklaven, 3 + c.priests);
  }
}

// ---- SU ------------------------------------------------------------------------------

TEST_F(FruehbefTest, SUWeavesTheSphereWithTheUpkeepInReserve) {
  struct Case {
    const char* what;
    void (*prepare)();
    Lines lines;
    bool woven;
  };
  // The yearly gold upkeep: 100 soldiers × 2 + 1 magician × 100 = 300.
  const std::vector<Case> table = {
      {"no switch", [] { LoescheSpSch(1, SUSchalter); }, {"1 Kein Befehl SU"}, false},
      {"gold", [] { spi[1].Gold = 5299; }, {"1 SU braucht 5300 G"}, false},
      {"diamonds", [] { spi[1].PV[DiamantCode] = 49; }, {"1 SU: Ihr habt nicht genügend Diamanten."},
       false},
      {"sulphur", [] { spi[1].PV[SchwefelCode] = 49; }, {"1 SU: Ihr habt nicht genügend Schwefel."},
       false},
      {"exactly enough", [] {},
       {"1 Mit Gold, Schwefel und Diamanten schaffen es Eure Magier und Wissenschaftler, eine "
        "Sphäre der Unverletzlichkeit zu weben."},
       true},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Each case starts from 100 soldiers and 1 magician, so the reserve is 300 gold. With the 5000
    // cost this needs 5300, and 5299 is refused.
    SetzeSpSch(1, SUSchalter);
    feld[1].Soldaten = 100;
    spi[1].Magier = 1;
    spi[1].Gold = 5300;
    spi[1].PV[DiamantCode] = 50;
    spi[1].PV[SchwefelCode] = 50;
    // prepare removes the switch or lowers exactly one resource to one below the need.
    c.prepare();
    const SpielerTyp before = spi[1];
    SUProc(1, "");
    EXPECT_EQ(TakeLines(), c.lines);
    if (!c.woven) {
      EXPECT_EQ(spi[1], before);
      continue;
    }
    // Weaving spends 5000 gold and all 50 diamonds and sulphur, leaving exactly the upkeep.
    EXPECT_EQ(spi[1].Gold, 300);
    EXPECT_EQ(spi[1].PV[DiamantCode], 0);
    EXPECT_EQ(spi[1].PV[SchwefelCode], 0);
    EXPECT_TRUE(LiesSpSch(1, Unverletzlich));
    // The weave uses up SUSchalter and sets Unverletzlich.
    EXPECT_FALSE(LiesSpSch(1, SUSchalter));
  }
}

// ---- KL ------------------------------------------------------------------------------

class KLTest : public FruehbefTest {
 protected:
  void BuildWorld() override {
    FruehbefTest::BuildWorld();
    // A price profile of 100 and a market factor of 1.0 for every product make the LE price depend
    // only on the GanzePreise switch.
    for (int i = 1; i <= Prodzahl; ++i) spi[1].Preisprofil[i] = 100;
    for (int i = 1; i <= Prodzahl; ++i) all.MarktFaktor[i] = 1.0;
    SetzeAllSch(GanzePreise);  // LE at 30 G, bought at 60 G
    spi[1].Bauern = 100;
    spi[1].PV[LECode] = 40;  // need 60
  }
};

// All units are paid at 60 G. The cap on the amount is the need plus what the gold left after the
// need buys at 120 G a unit. With too little gold, the amount is scaled by gold over cost, so 50,
// 500 and 999999999 all end at 16 LE, although 999999999 × 60 exceeds the int32_t range.
TEST_F(KLTest, AmountsAreCutToTheNeedPlusWhatTheGoldLeftBuysAndToTheGold) {
  struct Case {
    const char* what;
    int32_t gold;
    std::string order;
    Lines lines;
    int32_t goldAfter;
    int32_t foodAfter;
  };
  const std::vector<Case> table = {
      {"within the need", 10000, "50", {"1 Ihr zahlt 3000 G für 50 LE."}, 7000, 90},
      // need 60 for 3600 G; 6400 G left buy 6400 / 120 more: 113
      {"exaggerated",
       10000,
       "500",
       {"1 KL 500: Eure Berater überzeugen Euch, daß das ein wenig übertrieben ist.",
        "1 Ihr zahlt 6780 G für 113 LE."},
       3220,
       153},
      {"above the need, within the limit", 10000, "100", {"1 Ihr zahlt 6000 G für 100 LE."}, 4000,
       140},
      // 50 × 1000 / 3000
      {"too little gold",
       1000,
       "50",
       {"1 KL 50: Ihr habt nicht genug Gold dafür.", "1 Ihr zahlt 960 G für 16 LE."},
       40,
       56},
      {"too little gold for the need",
       1000,
       "500",
       {"1 KL 500: Ihr habt nicht genug Gold dafür.", "1 Ihr zahlt 960 G für 16 LE."},
       40,
       56},
      {"a huge amount",
       1000,
       "999999999",
       {"1 KL 999999999: Ihr habt nicht genug Gold dafür.", "1 Ihr zahlt 960 G für 16 LE."},
       40,
       56},
      {"nothing", 1000, "0", {"1 Ihr zahlt 0 G für 0 LE."}, 1000, 40},
      {"no gold", 0, "5", {"1 KL 5: Ihr habt nicht genug Gold dafür.", "1 Ihr zahlt 0 G für 0 LE."},
       0, 40},
      {"negative", 1000, "-5", {"9998 Spieler 1, Befehl KL: Zahl -5 ist ungültig."}, 1000, 40},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].Gold = c.gold;
    KaufLeb(1, c.order);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Gold, c.goldAfter);
    EXPECT_EQ(spi[1].PV[LECode], c.foodAfter);
  }
}

TEST_F(KLTest, CutForTheGoldNeverLeavesTheGoldNegative) {
  // Unit price 36.14625 / 1.2: 23 LE cost 1384 G; the cut to 17 would still
  // cost 1024 G of the 1023.
  LoescheAllSch(GanzePreise);
  // Without GanzePreise the unit price is fractional, so the proportional cut can still cost more
  // than the gold held.
  spi[1].Gold = 1023;
  KaufLeb(1, "23");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 KL 23: Ihr habt nicht genug Gold dafür.", "1 Ihr zahlt 962 G für 16 LE."}));
  // The purchase ends at 16 LE for 962 G, leaving 1023 - 962 = 61 gold, never below zero.
  EXPECT_EQ(spi[1].Gold, 61);
  EXPECT_EQ(spi[1].PV[LECode], 56);
}

// ---- SV ------------------------------------------------------------------------------

TEST_F(FruehbefTest, SVSlaughtersAtMostThePigsHeld) {
  struct Case {
    int32_t pigs;
    std::string order;
    Lines lines;
    int32_t pigsAfter;
  };
  // An order above the pigs held is cut to the stock with a "Nur" line. With no pigs only that
  // line appears, an order of 0 reports nothing, and one pig uses the singular text.
  const std::vector<Case> table = {
      {10, "4", {"3 Ihr schlachtet 4 Schweine."}, 6},
      {10, "1", {"3 Ihr schlachtet ein Schwein."}, 9},
      {10, "15", {"3 Nur 10 Schweine", "3 Ihr schlachtet 10 Schweine."}, 0},
      {0, "5", {"3 Nur 0 Schweine"}, 0},
      {10, "0", {}, 10},
      {10, "-1", {"9998 Spieler 3, Befehl SV: Zahl -1 ist ungültig."}, 10},
      {100000, "100001", {"3 Nur 100000 Schweine", "3 Ihr schlachtet 100000 Schweine."}, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    spi[3].Schweine = c.pigs;
    spi[3].PV[LECode] = 7;
    SVProc(3, c.order);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[3].Schweine, c.pigsAfter);
    // Each slaughtered pig adds one LE, so LE rises from 7 by exactly the pigs lost.
    EXPECT_EQ(spi[3].PV[LECode], 7 + c.pigs - c.pigsAfter);
  }
}

// ---- ZU ------------------------------------------------------------------------------

TEST_F(FruehbefTest, ZUSetsThePayWithinItsBoundsAndItsBoost) {
  struct Case {
    const char* what;
    int32_t extra;  // ZusatzUnterhalt before
    std::string order;
    Lines lines;
    int32_t extraAfter;
    int32_t factor;
    bool moral;
  };
  // The pay shown is 2 plus ZusatzUnterhalt, capped at four times the current pay. Extra 0 gives a
  // cap of 8, so 10 is cut to 6; extra 1 gives 3 × 4 = 12, so 10 is allowed. Lowering the pay is
  // refused.
  const std::vector<Case> table = {
      {"unchanged", 0, "0", {"4 Sold 2"}, 0, 0, false},
      {"one gold more", 0, "1", {"4 Sold 3"}, 1, 22, false},  // sqrt(1.5)
      {"two gold more", 0, "2", {"4 Sold 4"}, 2, 41, true},  // sqrt(2)
      {"above four times", 0, "10", {"4 Höchstens 8", "4 Sold 8"}, 6, 100, true},
      {"four times", 1, "10", {"4 Sold 12"}, 10, 100, true},
      {"less", 4, "1", {"4 3 unter 6"}, 4, -1, false},
      {"negative", 0, "-3", {"9998 Spieler 4, Befehl ZU: Zahl -3 ist ungültig."}, 0, -1, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    SetzeSpSch(4, Soldatenboost);
    spi[4].ZusatzUnterhalt = c.extra;
    // ZUFaktor starts at -1, so -1 afterwards means ZU left it untouched.
    spi[4].ZUFaktor = -1;
    // Only tribe 4's field 22 with soldiers may change morale; field 23 is controlled but empty,
    // and field 24 has soldiers but no controller.
    feld[22].Soldaten = 50;
    feld[22].Moral = 30;
    feld[23].Kontrolleur = 4;  // no soldiers
    feld[23].Moral = 30;
    feld[24].Soldaten = 50;  // nobody's
    feld[24].Moral = 30;
    ZUProc(4, c.order);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[4].ZusatzUnterhalt, c.extraAfter);
    EXPECT_EQ(spi[4].ZUFaktor, c.factor);
    EXPECT_EQ(feld[22].Moral, c.moral ? 99 : 30);
    EXPECT_EQ(feld[23].Moral, 30);
    EXPECT_EQ(feld[24].Moral, 30);
  }
}

TEST_F(FruehbefTest, ZUNeedsItsSwitch) {
  // No Soldatenboost is set for tribe 4 here, so ZU is refused and the extra pay stays 0.
  ZUProc(4, "2");
  EXPECT_EQ(TakeLines(), Lines{"4 Kein Befehl ZU"});
  EXPECT_EQ(spi[4].ZusatzUnterhalt, 0);
}

}  // namespace
}  // namespace gub
