/*
 * Checks the handlers of the secondary-product phases one order at a time. LAProc builds the
 * labyrinth, KVProc buys pigs, RBProc builds bazaars, TPProc builds a Scheinfrosch, MRProc makes a
 * ring, ANProc stations an ankh and PJProc orders an army to fire projectiles. Most tests hand Run
 * a table whose cases each give a name, a preparation of the world, the order's parameters, the
 * expected report lines and a check of the state afterwards. A case that lowers the soldiers is
 * followed by one that expects 60 again, so each case starts from the world BuildWorld gives.
 * PHProc has its own loop, because it takes all stored PH orders of every tribe in one call.
 */
#include "turn/economy/nebenprod.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/konst.h"
#include "game/rout1.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Tribe 1 (home field 1) knows the labyrinth and the B and C products, and
// controls field 2, a castle with 60 soldiers, and field 3, empty. Tribe 2's
// army of 10 stands at home on field 8.
class NebenprodTest : public test::HandlerCaseTest {
 protected:
  // Tribe 1 starts with 1000 G, an empty stock and index 40, the value the RB cases raise from.
  // The switches and fields set here give the state described above the class.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    SpielerTyp& t = spi[1];
    t.Gold = 1000;
    t.PV = {};
    t.Wirtschaftsindex = 40;
    SetzeSpSch(1, KenntLabyrinthSch);
    SetzeSpSch(1, BProduktSch);
    SetzeSpSch(1, CProduktSch);
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    feld[2].Soldaten = 60;
    feld[3].Kontrolleur = 1;
    feld[8].Soldaten = 10;
    InitCmd();
  }
  // Clears the scripted draws before the base teardown, so values a case left unused cannot reach
  // the next test.
  void TearDown() override {
    ScriptRandom({});
    test::HandlerCaseTest::TearDown();
  }
};

// LA checks, in this order, its switch, a labyrinth already built, the 2500 stone, and then the
// 2500 slaves. A slave gap is closed from the peasants only when a third of them covers it. For
// example, 1000 slaves and 4500 peasants: 1500 peasants are enslaved, 3000 peasants remain, and
// the 2500 slaves spent leave 0.
TEST_F(NebenprodTest, LABuildsWithStoneAndSlavesEnslavingPeasantsWhenAThirdCoverTheGap) {
  const auto stock = [](int32_t stein, int32_t sklaven, int32_t bauern) {
    return [=] {
      spi[1].PV[SteinCode] = stein;
      spi[1].Sklaven = sklaven;
      spi[1].Bauern = bauern;
    };
  };
  const auto after = [](int32_t stein, int32_t sklaven, int32_t bauern, bool built) {
    return [=] {
      EXPECT_EQ(spi[1].PV[SteinCode], stein);
      EXPECT_EQ(spi[1].Sklaven, sklaven);
      EXPECT_EQ(spi[1].Bauern, bauern);
      EXPECT_EQ(LiesSpSch(1, LabyrinthSch), built);
    };
  };
  const std::string tooLittle = "1 LA: Ihr habt ";
  const std::string stoneTail = " Stein statt der 2500 e, die erforderlich gewesen wären.";
  Run(LAProc,
      {
          {"without the switch",
           [&] {
             stock(3000, 3000, 0)();
             LoescheSpSch(1, KenntLabyrinthSch);
           },
           "",
           {"1 Kein Befehl LA"},
           after(3000, 3000, 0, false)},
          {"built already",
           [&] {
             stock(3000, 3000, 0)();
             SetzeSpSch(1, LabyrinthSch);
           },
           "",
           {"1 Ihr habt schon ein Labyrinth gebaut."},
           after(3000, 3000, 0, true)},
          {"no stone",
           stock(0, 3000, 0),
           "",
           {tooLittle + "keine e" + stoneTail},
           after(0, 3000, 0, false)},
          {"one stone",
           stock(1, 3000, 0),
           "",
           {tooLittle + "nur eine e" + stoneTail},
           after(1, 3000, 0, false)},
          {"stone short by one",
           stock(2499, 3000, 0),
           "",
           {tooLittle + "nur 2499 e" + stoneTail},
           after(2499, 3000, 0, false)},
          // 1500 slaves missing; 4499 div 3 = 1499 peasants are not enough.
          {"too few peasants",
           stock(2500, 1000, 4499),
           "",
           {"1 LA: Ihr habt 1500 Sklaven zu wenig. Als Euer Sklavenmeister mit seinem Brandeisen "
            "durch die Scharen Eurer Bauern strolcht, findet er nicht genügend, um sie noch "
            "schnell zu versklaven."},
           after(2500, 1000, 4499, false)},
          {"a third of the peasants just cover it",
           stock(2500, 1000, 4500),
           "",
           {"1 LA: Ihr versklavt schnell vorher 1500 Bauern.", "1 Labyrinth"},
           after(0, 0, 3000, true)},
          {"enough of everything",
           stock(2600, 3000, 10),
           "",
           {"1 Labyrinth"},
           after(100, 500, 10, true)},
      });
}

// A pig costs 10 G and 1 LE, so 5 pigs take the gold from 1000 to 950 and the LE from 100 to 95.
// The amount is cut first to what the gold pays and then to the LE, and each cut is reported with
// what the order needed.
TEST_F(NebenprodTest, KVBuysPigsCutToTheGoldThenToTheLE) {
  const auto stock = [](int32_t gold, int32_t le) {
    return [=] {
      spi[1].Gold = gold;
      spi[1].PV[LECode] = le;
      spi[1].Schweine = 7;
    };
  };
  const auto after = [](int32_t gold, int32_t le, int32_t schweine) {
    return [=] {
      EXPECT_EQ(spi[1].Gold, gold);
      EXPECT_EQ(spi[1].PV[LECode], le);
      EXPECT_EQ(spi[1].Schweine, schweine);
    };
  };
  // In the huge case 1000 G buy 100 pigs, spending all the gold and 100 of the 500 LE. A negative
  // gold record buys nothing, and an order of 0 writes no line.
  Run(KVProc, {
                  {"five", stock(1000, 100), "5", {"1 Ihr kauft 5 Schweine."}, after(950, 95, 12)},
                  {"one", stock(1000, 100), "1", {"1 Ihr kauft ein Schwein."}, after(990, 99, 8)},
                  // Gold for 3 pigs and 2 LE buy 2 pigs.
                  {"gold for three, two LE",
                   stock(35, 2),
                   "5",
                   {"1 KV: Ihr habt nur 35 G - 50 wären erforderlich.", "1 KV: Ihr habt nur 2 LE.",
                    "1 Ihr kauft 2 Schweine."},
                   after(15, 0, 9)},
                  {"gold for none",
                   stock(9, 100),
                   "3",
                   {"1 KV: Ihr habt nur 9 G - 30 wären erforderlich."},
                   after(9, 100, 7)},
                  {"none ordered", stock(1000, 100), "0", {}, after(1000, 100, 7)},
                  // The price of the amount ordered passes 32 bits.
                  {"a huge amount",
                   stock(1000, 500),
                   "999999999",
                   {"1 KV: Ihr habt nur 1000 G - 9999999990 wären erforderlich.",
                    "1 Ihr kauft 100 Schweine."},
                   after(0, 400, 107)},
                  {"a negative gold record",
                   stock(-50, 100),
                   "2",
                   {"1 KV: Ihr habt nur -50 G - 20 wären erforderlich."},
                   after(-50, 100, 7)},
                  {"a negative amount",
                   stock(1000, 100),
                   "-3",
                   {"9998 Spieler 1, Befehl KV: Zahl -3 ist ungültig."},
                   after(1000, 100, 7)},
              });
}

// Each new bazaar costs 10 plus the number standing when it is built, in wood and again in
// merchants, and 20 G per such unit. One bazaar beside 5 therefore costs 15 wood, 15 merchants and
// 300 G. Shortages are checked in the order wood, merchants, gold, and any shortage builds
// nothing. The index rise is cut down to whole points: 41.77 gives 41, and the single bazaar's
// rise stays below a point, leaving 40.
TEST_F(NebenprodTest, RBPaysWoodMerchantsAndGoldByTheBazarsStanding) {
  const auto stock = [](int32_t holz, int32_t kaufleute, int32_t gold, int16_t bazare = 5) {
    return [=] {
      spi[1].PV[HolzCode] = holz;
      spi[1].Kaufleute = kaufleute;
      spi[1].Gold = gold;
      spi[1].Bazare = bazare;
    };
  };
  const auto after = [](int32_t holz, int32_t kaufleute, int32_t gold, int16_t bazare, uint8_t wi) {
    return [=] {
      EXPECT_EQ(spi[1].PV[HolzCode], holz);
      EXPECT_EQ(spi[1].Kaufleute, kaufleute);
      EXPECT_EQ(spi[1].Gold, gold);
      EXPECT_EQ(spi[1].Bazare, bazare);
      EXPECT_EQ(spi[1].Wirtschaftsindex, wi);
    };
  };
  const std::string short3 = "1 RB 3: Ihr habt nicht die erforderlichen 48 ";
  // 32760 bazaars plus 8 would pass 32767, the largest 16-bit count, so the amount is refused as
  // invalid and nothing changes.
  Run(RBProc,
      {
          // Beside 5 bazaars: 5 + 6 + 7 = 18, wood and merchants 30 + 18, gold
          // 600 + 360; the index rises 3 % of the way to 99.
          {"three",
           stock(1000, 1000, 5000),
           "3",
           {"1 Ihr baut 3 neue Bazare und gebt dafür 48 e Holz und 960 G her.",
            "1 Außerdem wandern 48 Händler in die Bazare ab."},
           after(952, 952, 4040, 8, 41)},
          {"one",
           stock(1000, 1000, 5000),
           "1",
           {"1 Ihr baut einen neuen Bazar und gebt dafür 15 e Holz und 300 G her.",
            "1 Außerdem wandern 15 Händler in die Bazare ab."},
           after(985, 985, 4700, 6, 40)},
          {"none costs nothing",
           stock(0, 0, 0),
           "0",
           {"1 Ihr baut 0 neue Bazare und gebt dafür 0 e Holz und 0 G her.",
            "1 Außerdem wandern 0 Händler in die Bazare ab."},
           after(0, 0, 0, 5, 40)},
          // 5 + ... + 64 = 2070; the index rises by at most 50 %.
          {"sixty",
           stock(10000, 10000, 100000),
           "60",
           {"1 Ihr baut 60 neue Bazare und gebt dafür 2670 e Holz und 53400 G her.",
            "1 Außerdem wandern 2670 Händler in die Bazare ab."},
           after(7330, 7330, 46600, 65, 69)},
          {"wood first",
           stock(47, 47, 959),
           "3",
           {short3 + "e Holz, um die Bazare zu bauen."},
           after(47, 47, 959, 5, 40)},
          {"merchants",
           stock(48, 47, 959),
           "3",
           {short3 + "Kaufleute, um die Bazare zu beschicken."},
           after(48, 47, 959, 5, 40)},
          {"gold",
           stock(48, 48, 959),
           "3",
           {"1 RB: 3: Ihr habt nicht die erforderlichen 960 G, um die Bazare zu errichten."},
           after(48, 48, 959, 5, 40)},
          {"a negative amount",
           stock(1000, 1000, 5000),
           "-1",
           {"9998 Spieler 1, Befehl RB: Zahl -1 ist ungültig."},
           after(1000, 1000, 5000, 5, 40)},
          {"beyond 16 bits of bazaars",
           stock(1000, 1000, 5000, 32760),
           "8",
           {"9998 Spieler 1, Befehl RB: Zahl 8 ist ungültig."},
           after(1000, 1000, 5000, 32760, 40)},
      });
}

// TP checks control of the field, a castle on it, 50 soldiers and then 1000 wood. Building spends
// both, taking 60 soldiers to 10 and all 1000 wood. With TP300Sch the needs rise to 300 soldiers
// and 3000 wood, so 300 soldiers and 3500 wood leave 0 and 500. Fields 37 and 0 are refused as
// invalid.
TEST_F(NebenprodTest, TPNeedsTheCastleTheSoldiersAndTheWoodInThatOrder) {
  const auto after = [](int32_t soldaten, int32_t holz, bool frosch) {
    return [=] {
      EXPECT_EQ(feld[2].Soldaten, soldaten);
      EXPECT_EQ(spi[1].PV[HolzCode], holz);
      EXPECT_EQ(LiesFeldSch(2, Scheinfrosch), frosch);
    };
  };
  const auto wood = [](int32_t holz) { return [=] { spi[1].PV[HolzCode] = holz; }; };
  Run(TPProc, {
                  {"foreign",
                   wood(1000),
                   "8",
                   {"1 TP 8: Ihr kontrolliert Land 8 (8) nicht."},
                   after(60, 1000, false)},
                  {"no castle",
                   wood(1000),
                   "3",
                   {"1 TP 3: In Land 3 (3) steht keine Burg."},
                   after(60, 1000, false)},
                  {"soldiers",
                   [] {
                     spi[1].PV[HolzCode] = 1000;
                     feld[2].Soldaten = 49;
                   },
                   "2",
                   {"1 TP 2: Ihr habt in Land 2 (2) weniger als die benötigten 50 Soldaten."},
                   [] {
                     EXPECT_EQ(feld[2].Soldaten, 49);
                     EXPECT_FALSE(LiesFeldSch(2, Scheinfrosch));
                   }},
                  {"wood",
                   wood(999),
                   "2",
                   {"1 TP 2: Ihr habt nur 999 e Holz; 1000 e wären aber nötig gewesen."},
                   after(60, 999, false)},
                  {"built",
                   wood(1000),
                   "2",
                   {"1 Ihr laßt in Land 2 (2) einen Scheinfrosch erbauen."},
                   after(10, 0, true)},
                  {"the larger frog needs 300 soldiers",
                   [] {
                     spi[1].PV[HolzCode] = 3000;
                     SetzeSpSch(1, TP300Sch);
                   },
                   "2",
                   {"1 TP 2: Ihr habt in Land 2 (2) weniger als die benötigten 300 Soldaten."},
                   after(60, 3000, false)},
                  {"and 3000 wood",
                   [] {
                     spi[1].PV[HolzCode] = 2999;
                     feld[2].Soldaten = 300;
                     SetzeSpSch(1, TP300Sch);
                   },
                   "2",
                   {"1 TP 2: Ihr habt nur 2999 e Holz; 3000 e wären aber nötig gewesen."},
                   [] { EXPECT_EQ(feld[2].Soldaten, 300); }},
                  {"the larger frog built",
                   [] {
                     spi[1].PV[HolzCode] = 3500;
                     feld[2].Soldaten = 300;
                     SetzeSpSch(1, TP300Sch);
                   },
                   "2",
                   {"1 Ihr laßt in Land 2 (2) einen Scheinfrosch erbauen."},
                   after(0, 500, true)},
                  {"off the map",
                   wood(1000),
                   "37",
                   {"9998 Spieler 1, Befehl TP: Landstrich 37 ist ungültig."},
                   after(60, 1000, false)},
                  {"field 0",
                   wood(1000),
                   "0",
                   {"9998 Spieler 1, Befehl TP: Landstrich 0 ist ungültig."},
                   after(60, 1000, false)},
              });
}

// Each PH line holds up to three pairs of product and amount. Ingredients are taken as each pair
// is made, but the products join the stock only when PHProc ends, after every tribe's lines. A
// shortage cuts the amount to what that ingredient allows and is told once per ingredient, with
// the amount reached so far.
TEST_F(NebenprodTest, PHCreditsWhatItMakesOnlyAtThePhaseEnd) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Lines orders;
    Lines lines;
    std::function<void()> check;
  };
  // Sets only the listed stock entries and leaves the rest as BuildWorld cleared them.
  const auto pv = [](std::vector<std::pair<int, int32_t>> stock) {
    return [=] {
      for (const auto& [code, n] : stock) spi[1].PV[code] = n;
    };
  };
  // Streams the product name into a failure, so a wrong entry shows which product it was.
  const auto expectPv = [](std::vector<std::pair<int, int32_t>> stock) {
    return [=] {
      for (const auto& [code, n] : stock) EXPECT_EQ(spi[1].PV[code], n) << ProdName[code];
    };
  };
  // Endings of the lines PH writes for a pair with amount 0 and for a product number it does not
  // make; one pair may get both, as '25 0' does.
  const std::string zero = ": Dieser Teil des PH-Befehls hätte weggelassen werden können.";
  const std::string wrong = ": Die Produktnummer ist falsch.";
  // The stocks trace the recipes: an Expensium takes 10 Eisen and 5 Schwefel (5 made take 100 to
  // 50 and 100 to 75), and a Karren takes 1 Eisen and 1 Holz. A zero or faulty pair ends the
  // making for its line, so neither the Glibber after '12 0' nor the Expensium after the refused
  // Karren is made. Later pairs still get their zero and wrong-number lines. Only the first three
  // pairs count, so four '11 1' pairs make 3. In a byte 267 wraps to 11, yet it is refused.
  const std::vector<Case> table = {
      // Expensium is made, the zero pair reported, Glibber not made in that line.
      {"a zero pair",
       pv({{EisenCode, 100}, {SchwefelCode, 100}, {SalzCode, 1000}, {LECode, 1000}}),
       {"1 PH 11 5 12 0 13 5"},
       {"1 PH 12 0" + zero, "1 Ihr habt 5 e Expensium hergestellt."},
       expectPv({{ExpensiumCode, 5},
                 {EisenCode, 50},
                 {SchwefelCode, 75},
                 {GlibberCode, 0},
                 {SalzCode, 1000},
                 {LECode, 1000}})},
      // Iron for 4, then sulphur for 2 of those: each shortage once, with the
      // amount cut so far.
      {"two short ingredients",
       pv({{EisenCode, 40}, {SchwefelCode, 10}}),
       {"1 PH 11 10"},
       {"1 Ihr habt zuwenig Eisen, um 10 e Expensium herstellen zu können.",
        "1 Ihr habt zuwenig Schwefel, um 4 e Expensium herstellen zu können.",
        "1 Ihr habt 2 e Expensium hergestellt."},
       expectPv({{ExpensiumCode, 2}, {EisenCode, 20}, {SchwefelCode, 0}})},
      // The third ingredient of a Golem is short after the second cut.
      {"a three-part recipe",
       pv({{TinkturCode, 20}, {SteinCode, 200}, {ExpensiumCode, 40}}),
       {"1 PH 18 2"},
       {"1 Ihr habt zuwenig Stein, um 2 e Golem herstellen zu können.",
        "1 Ihr habt zuwenig Expensium, um 1 e Golem herstellen zu können."},
       expectPv({{TinkturCode, 20}, {SteinCode, 200}, {ExpensiumCode, 40}, {GolemCode, 0}})},
      // What is made this phase is no ingredient in the same line.
      {"no ring from this year's Expensium",
       pv({{DiamantCode, 50}, {EisenCode, 100}, {SchwefelCode, 50}}),
       {"1 PH 11 10 16 1"},
       {"1 Ihr habt zuwenig Expensium, um 1 e Ring herstellen zu können.",
        "1 Ihr habt 10 e Expensium hergestellt."},
       expectPv({{DiamantCode, 50}, {ExpensiumCode, 10}, {RingCode, 0}, {EisenCode, 0}})},
      {"nor in a later line",
       pv({{DiamantCode, 50}, {EisenCode, 100}, {SchwefelCode, 50}}),
       {"1 PH 11 10", "1 PH 16 1"},
       {"1 Ihr habt zuwenig Expensium, um 1 e Ring herstellen zu können.",
        "1 Ihr habt 10 e Expensium hergestellt."},
       expectPv({{DiamantCode, 50}, {ExpensiumCode, 10}, {RingCode, 0}})},
      {"crowns, factories, projectiles and ankhs are not made here",
       pv({{RingCode, 1000}, {ArkaneumCode, 1000}, {GolemCode, 1000}, {TinkturCode, 1000}}),
       {"1 PH 21 1 23 1 24 1", "1 PH 22 1"},
       {"1 PH 21 1" + wrong, "1 PH 23 1" + wrong, "1 PH 24 1" + wrong, "1 PH 22 1" + wrong},
       expectPv({{RingCode, 1000},
                 {ArkaneumCode, 1000},
                 {KroneCode, 0},
                 {ProjektilCode, 0},
                 {AnkhCode, 0}})},
      // 267 is no product, whatever it leaves in a byte.
      {"other wrong numbers",
       pv({{EisenCode, 100}, {SchwefelCode, 100}}),
       {"1 PH 10 1", "1 PH 267 1", "1 PH 25 0"},
       {"1 PH 10 1" + wrong, "1 PH 267 1" + wrong, "1 PH 25 0" + zero, "1 PH 25 0" + wrong},
       expectPv({{EisenCode, 100}, {ExpensiumCode, 0}})},
      // After the first faulty pair only zero amounts and wrong numbers are told.
      {"a faulty pair stops the line",
       pv({{EisenCode, 100}, {SchwefelCode, 100}, {HolzCode, 10}}),
       {"1 PH 20 1 11 1 30 0"},
       {"1 PH 20 1: Ihr könnt noch nicht das Produkt Karren herstellen.", "1 PH 30 0" + zero,
        "1 PH 30 0" + wrong},
       expectPv({{EisenCode, 100}, {ExpensiumCode, 0}, {KarrenCode, 0}})},
      {"carts with their switch",
       [] {
         spi[1].PV[EisenCode] = 3;
         spi[1].PV[HolzCode] = 3;
         SetzeSpSch(1, KarrenSch);
       },
       {"1 PH 20 3"},
       {"1 Ihr habt 3 e Karren hergestellt."},
       expectPv({{KarrenCode, 3}, {EisenCode, 0}, {HolzCode, 0}})},
      {"the B product switch",
       [] {
         LoescheSpSch(1, BProduktSch);
         spi[1].PV[EisenCode] = 100;
       },
       {"1 PH 11 1"},
       {"1 PH 11 1: Ihr könnt noch nicht das Produkt Expensium herstellen."},
       expectPv({{EisenCode, 100}, {ExpensiumCode, 0}})},
      {"an odd word count",
       pv({{EisenCode, 100}, {SchwefelCode, 100}}),
       {"1 PH 11 5 12"},
       {"1 PH 12 0" + zero, "1 Ihr habt 5 e Expensium hergestellt."},
       expectPv({{ExpensiumCode, 5}})},
      {"at most three pairs",
       pv({{EisenCode, 100}, {SchwefelCode, 100}}),
       {"1 PH 11 1 11 1 11 1 11 1"},
       {"1 Ihr habt 3 e Expensium hergestellt."},
       expectPv({{ExpensiumCode, 3}, {EisenCode, 70}, {SchwefelCode, 85}})},
      {"a negative amount",
       pv({{EisenCode, 100}, {SchwefelCode, 100}}),
       {"1 PH 11 -5 12 1"},
       {"9998 Spieler 1, Befehl PH: Zahl -5 ist ungültig."},
       expectPv({{EisenCode, 100}})},
      // Products reach the stocks tribe by tribe, product by product.
      {"several tribes",
       [] {
         SetzeSpSch(2, BProduktSch);
         spi[2].PV[EisenCode] = 10;
         spi[2].PV[SchwefelCode] = 5;
         spi[1].PV[EisenCode] = 10;
         spi[1].PV[SchnapsCode] = 10;
         spi[1].PV[SchwefelCode] = 10;
       },
       {"2 PH 11 1", "7 PH 11 1", "1 PH 12 1 11 1"},
       {"9998 Spieler 7, Befehl PH: Spieler 7 ist ungültig.",
        "1 Ihr habt 1 e Expensium hergestellt.", "1 Ihr habt 1 e Tinktur hergestellt.",
        "2 Ihr habt 1 e Expensium hergestellt."},
       [] {
         EXPECT_EQ(spi[2].PV[ExpensiumCode], 1);
         EXPECT_EQ(spi[1].PV[TinkturCode], 1);
         // Tribe 1's 10 Schwefel is used up: 5 by the Expensium and the remaining 5 by the
         // Tinktur.
         EXPECT_EQ(spi[1].PV[SchwefelCode], 0);
       }},
  };
  // BuildWorld runs InitCmd before the case stores its orders. All orders of a case are stored
  // before one PHProc call runs them, which is why tribe 2's line, stored first, reports after
  // tribe 1's, and why the unknown tribe 7 is refused before either.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    c.prepare();
    for (const std::string& order : c.orders) StoreCmd(Befehlszahl, order);
    PHProc();
    EXPECT_EQ(TakeLines(), c.lines);
    c.check();
  }
}

// Tribe 1 holds a ring and an Arkaneum, an archmage, MN 60 and WN 99.
class MRTest : public NebenprodTest {
 protected:
  // Adds what MR needs on top of NebenprodTest: the MR and archmage switches, one ring, one
  // Arkaneum, MN 60 and WN 99. The silent cases show that MN 59 and WN 98 are each too low.
  void BuildWorld() override {
    NebenprodTest::BuildWorld();
    SpielerTyp& t = spi[1];
    SetzeSpSch(1, MRSch);
    SetzeSpSch(1, ErzmagierSch);
    t.PV[RingCode] = 1;
    t.PV[ArkaneumCode] = 1;
    t.MN = 60;
    t.WN = 99;
  }
  // Sets ring switches 1 to 6 except missing; passing 0 sets all six, since no ring index is 0.
  static void AllRingsBut(int missing) {
    for (int i = 1; i <= 6; ++i)
      if (i != missing) SetzeSpSch(1, Ringschalter[i]);
  }
  // True when neither the ring nor the Arkaneum was spent and RandomSeed still holds the value
  // checked here, so the silent cases also show that nothing was drawn.
  static bool Unchanged() {
    return spi[1].PV[RingCode] == 1 && spi[1].PV[ArkaneumCode] == 1 && RandomSeed == 20261215u;
  }
};

// Without the MR switch the handler answers that there is no such order. Lacking the ring, the
// Arkaneum, the archmage, MN 60 or WN 99, it writes nothing and spends nothing.
TEST_F(MRTest, WithoutItsPrerequisitesMRIsSilentAndDrawsNothing) {
  const auto unchanged = [] { EXPECT_TRUE(Unchanged()); };
  Run(MRProc, {
                  {"without the switch",
                   [] { LoescheSpSch(1, MRSch); },
                   "",
                   {"1 Kein Befehl MR"},
                   unchanged},
                  {"no ring",
                   [] { spi[1].PV[RingCode] = 0; },
                   "",
                   {},
                   [] {
                     EXPECT_EQ(RandomSeed, 20261215u);
                     EXPECT_EQ(spi[1].PV[ArkaneumCode], 1);
                   }},
                  {"no Arkaneum",
                   [] { spi[1].PV[ArkaneumCode] = 0; },
                   "",
                   {},
                   [] {
                     EXPECT_EQ(RandomSeed, 20261215u);
                     EXPECT_EQ(spi[1].PV[RingCode], 1);
                   }},
                  {"no archmage", [] { LoescheSpSch(1, ErzmagierSch); }, "", {}, unchanged},
                  {"MN 59", [] { spi[1].MN = 59; }, "", {}, unchanged},
                  {"WN 98", [] { spi[1].WN = 98; }, "", {}, unchanged},
              });
}

// With one ring switch unset, MR gives that ring, writes its name line and spends one ring and one
// Arkaneum. With all six rings known it says so and spends nothing.
TEST_F(MRTest, MakesARingTheTribeLacks) {
  const std::vector<std::pair<int, std::string>> rings = {
      {1, "1 Allwissend"},  {2, "1 Evermage"},
      {3, "1 Goldnatter"},  {4, "1 Heinzelmann 10000 250 500"},
      {5, "1 Immerscharf"}, {6, "1 Erdenformer"},
  };
  for (const auto& [missing, line] : rings) {
    SCOPED_TRACE(line);
    BuildWorld();
    AllRingsBut(missing);
    MRProc(1, "");
    EXPECT_EQ(TakeLines(), (Lines{line}));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(LiesSpSch(1, Ringschalter[i]));
    EXPECT_EQ(spi[1].PV[RingCode], 0);
    EXPECT_EQ(spi[1].PV[ArkaneumCode], 0);
  }
  BuildWorld();
  AllRingsBut(0);
  MRProc(1, "");
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr habt bereits alle magischen Ringe entdeckt, die es gibt."}));
  EXPECT_EQ(spi[1].PV[RingCode], 1);
  EXPECT_EQ(spi[1].PV[ArkaneumCode], 1);
  // Draws of 0 swap each entry with the next: 2 3 4 5 6 1, so the second
  // ring comes first.
  BuildWorld();
  ScriptRandom({0.0, 0.0, 0.0, 0.0, 0.0});
  MRProc(1, "");
  // All five scripted draws are used in ordering the six entries.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(), (Lines{"1 Evermage"}));
  // Only ring 2 ends up set, since the world started with no ring switches.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(LiesSpSch(1, Ringschalter[i]), i == 2) << i;
}

// An ankh goes to any army, here tribe 2's on field 8, and one is taken from tribe 1's stock.
// Refusals come for no ankhs, for a field with no soldiers and for field 37. A field already
// holding 32767 would reach 32768, past the largest 16-bit count, so the order is refused and both
// counts stay.
TEST_F(NebenprodTest, ANGivesAnAnkhToAnyArmy) {
  const auto after = [](int32_t ankhs, int16_t onField8) {
    return [=] {
      EXPECT_EQ(spi[1].PV[AnkhCode], ankhs);
      EXPECT_EQ(feld[8].Ankhs, onField8);
    };
  };
  const auto ankhs = [](int32_t n) { return [=] { spi[1].PV[AnkhCode] = n; }; };
  Run(ANProc,
      {
          {"another tribe's army",
           ankhs(2),
           "8",
           {"1 Dem Heer in Land 8 (8) habt Ihr einen Ankh gegeben."},
           after(1, 1)},
          {"no ankhs", ankhs(0), "8", {"1 AN: Ihr habt keine Ankhs zum Zuteilen."}, after(0, 0)},
          {"no soldiers",
           ankhs(2),
           "3",
           {"1 AN 3: In Land 3 (3) stehen keine Soldaten, so daß es sich nicht lohnen würde, dort "
            "einen Ankh zu stationieren."},
           [] {
             EXPECT_EQ(spi[1].PV[AnkhCode], 2);
             EXPECT_EQ(feld[3].Ankhs, 0);
           }},
          {"off the map",
           ankhs(2),
           "37",
           {"9998 Spieler 1, Befehl AN: Landstrich 37 ist ungültig."},
           after(2, 0)},
          {"a full field",
           [] {
             spi[1].PV[AnkhCode] = 2;
             feld[8].Ankhs = 32767;
           },
           "8",
           {"9998 Spieler 1, Befehl AN: Zahl 32768 ist ungültig."},
           after(2, 32767)},
      });
}

// PJ only sets the field's ProjektilSchalter and names the whole stock in its line, with 'eines'
// for one; the stock itself stays. No projectiles, no soldiers on the field, or field 40 each
// leave the switch unset.
TEST_F(NebenprodTest, PJOrdersTheArmyToFireAllProjectilesAndSpendsNone) {
  const auto after = [](int32_t projectiles, bool order) {
    return [=] {
      EXPECT_EQ(spi[1].PV[ProjektilCode], projectiles);
      EXPECT_EQ(LiesFeldSch(8, ProjektilSchalter), order);
    };
  };
  const auto projectiles = [](int32_t n) { return [=] { spi[1].PV[ProjektilCode] = n; }; };
  const std::string given =
      "1 Ihr habt Eurem Heer in Land 8 (8) den Befehl gegeben, alle Eure Projektile (";
  const std::string tail =
      ") abzufeuern, wenn es in diesem Jahr Angriffsführer eines Feldzuges ist.";
  Run(PJProc,
      {
          {"seven", projectiles(7), "8", {given + "7 Stück" + tail}, after(7, true)},
          {"one", projectiles(1), "8", {given + "eines" + tail}, after(1, true)},
          {"none",
           projectiles(0),
           "8",
           {"1 PJ: Ihr habt keine Projektile, die Ihr zuteilen könntet."},
           after(0, false)},
          {"no soldiers",
           projectiles(7),
           "3",
           {"1 PJ: In Land 3 (3) stehen keine Soldaten, so daß Projektile dort nicht abgefeuert "
            "werden könnten."},
           [] { EXPECT_FALSE(LiesFeldSch(3, ProjektilSchalter)); }},
          {"off the map",
           projectiles(7),
           "40",
           {"9998 Spieler 1, Befehl PJ: Landstrich 40 ist ungültig."},
           after(7, false)},
      });
}

}  // namespace
}  // namespace gub
