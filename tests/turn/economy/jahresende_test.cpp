/*
 * Table-driven tests of the year-end economy steps: peasant growth with optional extra feeding
 * from VB orders (MehrBau), the yearly change in slaves (MehrSkl), taxes and bazaar income
 * (Steuern), merchants moving towards the average tax rate (MehrKfl) and pig growth (MehrSchw).
 * Each case rebuilds the shared global world, sets the fields of tribe 1 (or tribes 1 to 3) and
 * scripts the random draws the step should use. It then runs the step and compares the report
 * lines taken with TakeLines and the changed fields. Checking ScriptedRandomLeft against zero
 * proves the step used exactly the scripted draws, no more and no fewer.
 */
#include "turn/economy/jahresende.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 alone on Ebene in turn 9, without science or magic.
class JahresendeTest : public EconomyTest {
 protected:
  // Starts from the shared economy world and leaves tribe 1 alone by setting Feldnr to 0 for
  // tribes 2 to 5. InitCmd runs last, after the turn number is set, so a test stores its orders
  // with Orders only after this.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    for (int sp = 2; sp <= 5; ++sp) spi[sp].Feldnr = 0;  // gone
    all.Zugnr = 9;
    InitCmd();
  }
  // Each line begins with the tribe number, as in "1 VB 100", and is stored through StoreCmd under
  // Befehlszahl.
  static void Orders(const Lines& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }
  // Tribes 1..n exist again.
  static void Tribes(int n) {
    // Undoes the removal that BuildWorld makes for tribes 2..n by giving them back their home
    // fields from test::kHome. Tribe 1 is never removed, so the loop starts at 2.
    for (int sp = 2; sp <= n; ++sp) spi[sp].Feldnr = static_cast<int16_t>(test::kHome[sp]);
  }
};

// The growth factor comes from the home terrain, the science and magic levels (WN, MN) and the
// turn number. The case comments add up F - 1 and apply it to 1234 peasants, and the fraction is
// cut towards zero.
TEST_F(JahresendeTest, PeasantsGrowByHomeTerrainScienceMagicAndTurn) {
  struct Case {
    const char* name;
    uint8_t terrain;
    int16_t wn, mn;
    int32_t zugnr;
    Lines lines;
    int32_t bauern;
  };
  const std::vector<Case> table = {
      // F - 1 = 0.08 + 0.003 + 0.1 / 10: 1234 x 0.093 = 114.8.
      {"Ebene in turn 9", Ebene, 0, 0, 9, {"1 Eure Bauern vermehren sich um 114 Gubs."}, 1348},
      // 0.06 + 0.1 + 0.05 + 0.003 + 0.1: 1234 x 0.313 = 386.2.
      {"Wald, science and magic, turn 0", Wald, 200, 100, 0,
       {"1 Eure Bauern vermehren sich um 386 Gubs."}, 1620},
      // -1 + 0.003 + 0.01: 1234 x -0.987 = -1217.96, cut towards zero.
      {"See loses about all", See, 0, 0, 9, {"1 Eure Bauern vermehren sich um -1217 Gubs."}, 17},
  };
  // BuildWorld runs again for every case because spi, feld and all are global state that the
  // previous case changed.
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    feld[1].Terrainart = c.terrain;
    SpielerTyp& t = spi[1];
    t.Bauern = 1234;
    t.WN = c.wn;
    t.MN = c.mn;
    all.Zugnr = c.zugnr;
    // Natural growth uses exactly one draw. Every case here uses 0.3, so only the table values
    // change the result.
    ScriptRandom({0.3});
    MehrBau();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    // An empty script is set before the comparisons, so no scripted draws are left over for the
    // next case.
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.Bauern, c.bauern);
    // BauernZuwachs holds the signed change, so for See it is 17 - 1234 = -1217.
    EXPECT_EQ(t.BauernZuwachs, c.bauern - 1234);
  }
}

// A VB order feeds LE to the peasants after natural growth. The amount is cut to the stock and
// feeds at best up to one LE per grown peasant. Amounts beyond that bring smaller gains, and very
// large amounts turn into losses.
TEST_F(JahresendeTest, ExtraFoodFeedsBestUpToOneLEPerPeasant) {
  const std::string grown = "1 Eure Bauern vermehren sich um 114 Gubs.";  // 1234 -> 1348
  const std::string more = "1 Durch die zusätzlichen LEs vermehren sich Eure Bauern um ";
  struct Case {
    const char* name;
    int32_t bauern, le;
    std::string order;
    std::vector<double> draws;  // after the natural growth's
    Lines lines;
    int32_t bauernAfter, leAfter;
  };
  const std::vector<Case> table = {
      {"no food", 1234, 0, "1 VB 100", {}, {grown, "1 VB: Ihr habt keine Lebensmittel zum Zufüttern."},
       1348, 0},
      // 1348 x 0.125 = 168.5.
      {"exactly one LE per peasant", 1234, 5000, "1 VB 1348", {0.5}, {grown, more + "168 Gubs."},
       1516, 3652},
      // 517 x 0.11 = 56.9.
      {"cut to the stock", 1234, 517, "1 VB 900", {0.2},
       {grown, "1 VB: Ihr habt nur 517 LE zum Zufüttern.", more + "56 Gubs."}, 1404, 0},
      // 168 + 652 x 0.06 = 39.1.
      {"up to two more", 1234, 5000, "1 VB 2000", {0.5, 0.5}, {grown, more + "207 Gubs."}, 1555,
       3000},
      // 168 + 2696 x 0.06 = 161.8 - 2304 x 0.11 = 253.4.
      {"overfed", 1234, 5000, "1 VB 5000", {0.5, 0.5, 0.5},
       {grown, "1 Euren Bauerngubs ist soo schlecht!", more + "76 Gubs."}, 1424, 0},
      // 10 peasants: 1 + 1 - 980 x 0.11: no growth line, and none left.
      {"overfed far below zero", 10, 1000, "1 VB 1000", {0.5, 0.5, 0.5},
       {"1 Eure Bauern vermehren sich um 0 Gubs.", "1 Euren Bauerngubs ist soo schlecht!"}, 0, 0},
      // 1348 x 0.1 x 0 ... r = 0: Trunc(0 x 0.1) = 0.
      {"nothing fed", 1234, 5000, "1 VB 0", {0.0}, {grown, "1 Durch die zusätzlichen LEs vermehren sich Eure Bauern leider nicht."}, 1348, 5000},
      {"a negative amount", 1234, 5000, "1 VB -3", {},
       {grown, "9998 Spieler 1, Befehl VB: Zahl -3 ist ungültig."}, 1348, 5000},
      {"a tribe that does not exist", 1234, 5000, "4 VB 30", {},
       {grown, "9998 Spieler 4, Befehl VB: Spieler 4 ist ungültig."}, 1348, 5000},
  };
  // Cases without their own draws (no food, a bad number, an unknown tribe) use only the growth
  // draw. Their stock stays at the level the case set.
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    SpielerTyp& t = spi[1];
    t.Bauern = c.bauern;
    // PV[LECode] is the LE stock that VB takes from. Feeding 1348 of 5000 leaves 3652. When the
    // order is cut to the stock, the stock ends at 0.
    t.PV[LECode] = c.le;
    Orders({c.order});
    // The natural growth's draw of 0.3 always comes first, then the feeding draws of the case in
    // the order they are used.
    std::vector<double> draws = {0.3};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    ScriptRandom(draws);
    MehrBau();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.Bauern, c.bauernAfter);
    EXPECT_EQ(t.PV[LECode], c.leAfter);
  }
}

// Slaves change by a draw-driven percentage of up to five. With 1234 slaves, +4 % is 49.36, which
// is cut to 49. A draw of 0.5 gives no change, and 0.1 removes 49. A single new slave has its own
// wording.
TEST_F(JahresendeTest, SlavesChangeByUpToFivePerCent) {
  struct Case {
    int32_t sklaven;
    std::vector<double> draws;
    std::string line;
    int32_t after;
  };
  const std::vector<Case> table = {
      {0, {}, "1 Traurig schaut Euer Obersklavenmeister die leeren Fußeisen an, die in den "
              "Sklavenquartieren von der Wand baumeln.", 0},
      {1234, {0.9}, "1 Eure Sklaven vermehren sich um 49 Kreaturen.", 1283},  // +4 %
      {30, {0.9}, "1 Eure Sklaven vermehren sich nur um eine Kreatur.", 31},
      {1234, {0.5}, "1 Eure Sklaven vermehren sich nicht.", 1234},
      {1234, {0.1}, "1 Eure Aufseher haben Euren Sklavenbestand um 49 Opfer vermindert.", 1185},
  };
  for (const Case& c : table) {
    // Zero slaves use no draw and give only the line about the empty fetters.
    SCOPED_TRACE(c.sklaven);
    BuildWorld();
    spi[1].Sklaven = c.sklaven;
    ScriptRandom(c.draws);
    MehrSkl();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), Lines{c.line});
    EXPECT_EQ(spi[1].Sklaven, c.after);
  }
}

// Taxes come from merchants, the index-driven yield and the rate, swung by two draws r1 and r2.
// Bazaars add income, and the economy index changes with the rate: it rises at rates 0 and 17 to
// 20 in these cases and stays unchanged at rate 40.
TEST_F(JahresendeTest, TaxesWithTheirSwingBazaarsAndEconomyIndex) {
  struct Case {
    const char* name;
    int32_t kaufleute;
    uint8_t wi, steuersatz;
    int16_t bazare;
    std::vector<double> draws;  // r1, r2
    Lines lines;
    int32_t gold;
    uint8_t wiAfter;
  };
  const std::vector<Case> table = {
      // 123 x 82.2 x 0.17 = 1718.8; the index rises by 13 % of 62.
      {"plain", 123, 37, 17, 0, {0.0, 0.0},
       {"1 Eure Steuereintreiber melden 1718 G an Einkünften von Euren Händlern."}, 1718, 45},
      // r1 first: W = 1 - 0.05; r2 first would give 1.05.
      {"swing down", 257, 0, 20, 0, {0.5, 0.0},
       {"1 Eure Steuereintreiber melden 2929 G an Einkünften von Euren Händlern."}, 2929, 9},
      {"swing up", 257, 0, 20, 0, {0.0, 0.5},
       {"1 Eure Steuereintreiber melden 3238 G an Einkünften von Euren Händlern."}, 3238, 9},
      // 3000 G: 435 % from the first 29 bazaars, 1 % from each of six more.
      {"35 bazaars", 250, 0, 20, 35, {0.0, 0.0},
       {"1 Eure Steuereintreiber melden 3000 G an Einkünften von Euren Händlern.",
        "1 Eure Bazare erwirtschafteten 13230 G für Euch."},
       16230, 9},
      // No taxes, no bazaar gold; the index still rises by 30 % of 49.
      {"rate 0", 250, 50, 0, 5, {0.0, 0.0},
       {"1 Eure Steuereintreiber sind arbeitslos: Es werden keine Steuern gezahlt."}, 0, 64},
      {"rate 40 leaves the index", 10, 50, 40, 0, {0.0, 0.0},
       {"1 Eure Steuereintreiber melden 360 G an Einkünften von Euren Händlern."}, 360, 50},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    SpielerTyp& t = spi[1];
    // Gold starts at 0, so the gold afterwards equals the tax plus any bazaar income. In the
    // 35-bazaar case that is 3000 + 13230 = 16230.
    t.Gold = 0;
    t.Kaufleute = c.kaufleute;
    t.Wirtschaftsindex = c.wi;
    t.Steuersatz = c.steuersatz;
    t.Bazare = c.bazare;
    ScriptRandom(c.draws);
    Steuern();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.Gold, c.gold);
    EXPECT_EQ(t.Wirtschaftsindex, c.wiAfter);
  }
}

// Three tribes take part, and the game master gets the average rate and merchant count as a 9998
// line. Each tribe then gains or loses merchants by its distance from that average, plus 5 % of
// the average merchant count.
TEST_F(JahresendeTest, MerchantsFollowTheAverageTaxRate) {
  struct Case {
    const char* name;
    int32_t kaufleute[4];
    uint8_t rate[4];
    Lines lines;
    int32_t after[4];
    uint8_t wi[4];
  };
  const std::vector<Case> table = {
      // Average rate 60 / 4 = 15, merchants 690 / 4 = 172; 5 % of 172 is 8.
      {"rates 10, 20, 30",
       {0, 100, 190, 400},
       {0, 10, 20, 30},
       {"9998 Durchschnittlicher Steuersatz: 15%; durchschnittliche Händlerzahl: 172 Kaufleute.",
        "1 Es lassen sich 19 Kaufleute bei Euch nieder.",  // 5 / 75 x 172 = 11.5, + 8
        "2 Ein Kaufmann sucht sein Glück woanders.",       // -9 + 8
        "3 52 Händler suchen das Weite."},                 // -60 + 8
       {0, 119, 189, 348},
       {0, 50, 40, 40}},
      {"rate 0 everywhere",
       {0, 30, 30, 40},
       {0, 0, 0, 0},
       {"9998 Durchschnittlicher Steuersatz: 0%; durchschnittliche Händlerzahl: 25 Kaufleute.",
        "1 Es läßt sich ein Kaufmann bei Euch nieder.", "2 Es läßt sich ein Kaufmann bei Euch nieder.",
        "3 Es läßt sich ein Kaufmann bei Euch nieder."},
       {0, 31, 31, 41},
       {0, 50, 50, 50}},
      {"too few to move", {0, 10, 10, 10}, {0, 0, 0, 0},
       {"9998 Durchschnittlicher Steuersatz: 0%; durchschnittliche Händlerzahl: 7 Kaufleute."},
       {0, 10, 10, 10}, {0, 50, 50, 50}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    Tribes(3);
    // Element 0 of each case array is unused. Tribes 1 to 3 read elements 1 to 3, and every index
    // starts at 50 so the changed indexes can be compared.
    for (int sp = 1; sp <= 3; ++sp) {
      spi[sp].Kaufleute = c.kaufleute[sp];
      spi[sp].Steuersatz = c.rate[sp];
      spi[sp].Wirtschaftsindex = 50;
    }
    MehrKfl();
    EXPECT_EQ(TakeLines(), c.lines);
    for (int sp = 1; sp <= 3; ++sp) {
      EXPECT_EQ(spi[sp].Kaufleute, c.after[sp]) << sp;
      EXPECT_EQ(spi[sp].Wirtschaftsindex, c.wi[sp]) << sp;
    }
  }
}

// Pigs grow by the square of the peasants' growth factor: on Ebene 1.08² - 1 of 1000 gives 166.
// See and Vulkan, and a stock of zero, give no growth and no line.
TEST_F(JahresendeTest, PigsGrowByTheSquareOfTheGrowthFactorAndNeverShrink) {
  struct Case {
    uint8_t terrain;
    int16_t wn, mn;
    int32_t schweine;
    Lines lines;
    int32_t after;
  };
  const std::vector<Case> table = {
      {Ebene, 0, 0, 1000, {"1 Eure Schweine vermehren sich um 166 Stück."}, 1166},  // 1.08² - 1
      {Gebirge, 100, 50, 1000, {"1 Eure Schweine vermehren sich um 231 Stück."}, 1231},
      {See, 0, 0, 1000, {}, 1000},
      {Vulkan, 0, 0, 1000, {}, 1000},
      {Ebene, 0, 0, 0, {}, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(static_cast<int>(c.terrain));
    BuildWorld();
    feld[1].Terrainart = c.terrain;
    spi[1].WN = c.wn;
    spi[1].MN = c.mn;
    spi[1].Schweine = c.schweine;
    MehrSchw();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Schweine, c.after);
  }
}

// ShippedSyntax checks the order text against the syntax table: "VB 100" passes with 0, and a
// second parameter gives ZuvieleParameter. The game and turn numbers and Kfg.MaxZuege are set
// before the check.
TEST_F(JahresendeTest, VBPassesTheSyntaxTableAndFeeds) {
  all.Spielnr = 5;
  all.Zugnr = 10;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("VB 100"), 0);
  EXPECT_EQ(ShippedSyntax("VB 100 2"), ZuvieleParameter);
  spi[1].PV[LECode] = 100;
  Orders({"1 VB 100"});
  // Feeding 100 LE with a stock of exactly 100 empties the stock.
  MehrBau();
  EXPECT_EQ(spi[1].PV[LECode], 0);
}

}  // namespace
}  // namespace gub
