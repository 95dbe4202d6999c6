/*
 * Tests KWProc, the caravan phase of the turn. It handles KW orders, which send goods and guards
 * from a tribe's home to another field, HI orders, which lie in wait on a route, and KA orders,
 * which send caravans to several fields and print a table for the game master. The fixture gives
 * tribe 1 gold, wood and castle class 2 and lets tribe 2 charge customs. Random draws are scripted
 * in the order a caravan uses them, as kQuiet lists. Every test compares the report lines, which
 * end with one blank line per tribe, together with gold, stock and KWZaehler.
 */
#include "turn/economy/karawane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 (home field 1, castle class 2) sends caravans; tribe 2 lives on
// field 8, one diagonal step away: 1.414 fields, 5 e wood (3 per field),
// 3 G per guard.
class KarawaneTest : public EconomyTest {
 protected:
  // CompleteWorld brings back all five tribes. Each tribe then gets no gold, an empty stock and an
  // index of 50, so the changes each test checks come only from the caravans.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].Gold = 0;
      spi[sp].PV = {};
      spi[sp].Wirtschaftsindex = 50;
    }
    spi[1].Gold = 10000;
    spi[1].PV[HolzCode] = 100;
    feld[1].Burgklasse = 2;
    spi[2].Steuersatz = 10;
    Kfg.LinkerRand = 0;
    Kfg.RechterRand = 79;  // columns of 16
    all.Zugnr = 10;
    InitCmd();
  }
  static void Orders(const Lines& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }
  // The blank line every tribe number gets at the end of the phase.
  static Lines Tail() { return {"1 ", "2 ", "3 ", "4 ", "5 "}; }
  // Takes the first list by value and returns it with the second appended. The tests use it to add
  // Tail to the expected lines.
  static Lines With(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  }
};

// Trade of 100 G with draw 0: Trunc(100 x (1.414 / 2.5 + 1.5)) = 206, customs
// 10 % = 20, profit 186.
const Lines kTrade100 = {"1 ", "1 Karawane nach Land 8 (8):",
                         "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.",
                         "1 Die Karawane hat 186 G erhandelt.", "2 ",
                         "2 Eine Karawane aus Land 1 (1) zahlt 20 G Zoll."};
// Draws of an undisturbed caravan: the highwaymen's quality, their chance
// (missed), the trade, the table (not listed), the friendship.
const std::vector<double> kQuiet = {0.5, 0.99, 0.0, 0.99, 0.99};

// Tribe 1 pays the 100 G of goods and gets the 186 G profit. Tribe 2 gets the 20 G customs, 5 wood
// are used for the wagons, and KWZaehler counts the finished caravan.
TEST_F(KarawaneTest, OneCaravanTradesPaysCustomsAndBringsTheProfitHome) {
  Orders({"1 KW 8 100 0"});
  ScriptRandom(kQuiet);
  KWProc();
  EXPECT_EQ(TakeLines(), With(kTrade100, Tail()));
  EXPECT_EQ(spi[1].Gold, 10000 - 100 + 186);
  EXPECT_EQ(spi[2].Gold, 20);
  EXPECT_EQ(spi[1].PV[HolzCode], 95);
  EXPECT_EQ(spi[1].KWZaehler, 1);
  EXPECT_EQ(spi[1].Wirtschaftsindex, 50 + 16 * 49 / 100);  // ErhoeheWI(Trunc(20 x 186 / 227))
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
}

TEST_F(KarawaneTest, RefusalsAndShortagesOfOneCaravan) {
  struct Case {
    const char* what;
    Lines orders;
    // When set, prepare runs after BuildWorld and before the orders are stored, so its changes to
    // the world are not overwritten.
    void (*prepare)();
    std::vector<double> draws;
    Lines lines;
    int32_t gold;
  };
  // Castle class 2 allows two caravans a year, and refused orders count towards that limit. Goods
  // are cut to 1000 G, or 3000 G with BoostkarawanenSch. A shortage of wood or gold ends the
  // caravan after the two highwaymen draws. Guards are cut to the soldiers at home and paid 3 G
  // each, so 2 guards cost 6 G.
  const std::vector<Case> table = {
      {"third caravan beyond castle class 2 (a refused one counts)",
       {"1 KW 2 100 0", "1 KW 1 100 0", "1 KW 8 100 0"}, nullptr, {},
       {"1 ", "1 Karawane: In Land 2 (2) wohnt kein Stamm.", "1 ", "1 Eigen Land 1 (1)", "1 ",
        "1 Ihr könnt maximal 2 Karawanen im Jahr verschicken."},
       10000},
      {"goods above the limit", {"1 KW 8 1500 0"}, nullptr, {0.5, 0.99, 0.0, 0.99, 0.99},
       {"1 ", "1 Karawane nach Land 8 (8):", "1 Zuviel 8 1500 0 1000",
        "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.", "1 Die Karawane hat 1859 G erhandelt.",
        "2 ", "2 Eine Karawane aus Land 1 (1) zahlt 206 G Zoll."},
       10000 - 1000 + 1859},
      {"boosted limit", {"1 KW 8 5000 0"}, [] { SetzeSpSch(1, BoostkarawanenSch); },
       {0.5, 0.99, 0.0, 0.99, 0.99},
       {"1 ", "1 Karawane nach Land 8 (8):", "1 Boost zuviel 8 5000 0 3000",
        "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.", "1 Die Karawane hat 5578 G erhandelt.",
        "2 ", "2 Eine Karawane aus Land 1 (1) zahlt 619 G Zoll."},
       10000 - 3000 + 5578},
      {"no wood: the journey ends, the highwaymen still roll", {"1 KW 8 100 0"},
       [] { spi[1].PV[HolzCode] = 4; }, {0.5, 0.99},
       {"1 ", "1 Karawane nach Land 8 (8):",
        "1 Ihr habt nicht die erforderlichen 5 e Holz für die Karawanenwagen."},
       10000},
      {"gold cut, then nothing to carry", {"1 KW 8 100 0"}, [] { spi[1].Gold = 0; }, {0.5, 0.99},
       {"1 ", "1 Karawane nach Land 8 (8):", "1 Ihr habt nur 0 G zur Verfügung.",
        "1 Ihr habt keine Waren für Eure Karawane."},
       0},
      {"guards cut to the army and paid", {"1 KW 8 100 5"}, [] { feld[1].Soldaten = 2; },
       {0.5, 0.99, 0.0, 0.99, 0.99},
       With({"1 ", "1 Karawane nach Land 8 (8):",
             "1 Ihr habt nicht genügend Soldaten für die 5 Wachen, die Ihr für die Karawane "
             "eingeteilt habt.",
             "1 Die Wachen besoldet Ihr mit 6 G."},
            Lines(kTrade100.begin() + 2, kTrade100.end())),
       10000 - 6 - 100 + 186},
      {"too little gold for the guards: they stay home", {"1 KW 8 100 1"},
       [] {
         feld[1].Soldaten = 2;
         spi[1].Gold = 2;
       },
       kQuiet,
       {"1 ", "1 Karawane nach Land 8 (8):", "1 Wachen 3", "1 Ihr habt nur 2 G zur Verfügung.",
        "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.", "1 Die Karawane hat 4 G erhandelt.",
        "2 ", "2 Eine Karawane aus Land 1 (1) verkauft zollfrei alle Waren bei Euch."},
       4},
  };
  // The orders are stored after prepare, and the draws are scripted last, right before KWProc
  // runs.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.prepare) c.prepare();
    Orders(c.orders);
    ScriptRandom(c.draws);
    KWProc();
    EXPECT_EQ(TakeLines(), With(c.lines, Tail()));
    EXPECT_EQ(spi[1].Gold, c.gold);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
  }
}

// Highwaymen cannot strike before turn 4. At turn 3 a chance draw of 0 would hit, yet the caravan
// arrives and KWZaehler becomes 1.
TEST_F(KarawaneTest, HighwaymenOnlyFromTurnFour) {
  // A chance draw of 0 is below 1.414 / (8.485 x 3); turn 3 still lets it pass.
  all.Zugnr = 3;
  Orders({"1 KW 8 100 0"});
  ScriptRandom({0.5, 0.0, 0.0, 0.99, 0.99});
  KWProc();
  EXPECT_EQ(spi[1].KWZaehler, 1);

  // BuildWorld clears the first run's gold, counter and orders before the second run.
  BuildWorld();
  all.Zugnr = 4;
  Orders({"1 KW 8 100 0"});
  // HSF 0.5 x 4 x 0.5 + 2 = 3; 2 + one draw of Random(7) (0.5: 3) = 5 robbers.
  ScriptRandom({0.5, 0.0, 0.5});
  KWProc();
  EXPECT_EQ(TakeLines(),
            With({"1 ", "1 Karawane nach Land 8 (8):",
                  "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.",
                  "1 Die Karawane wird von Briganten überfallen.",
                  "1 Die 5 Wegelagerer haben einen HSF von 3.00. Sie rauben Eure Karawane aus."},
                 Tail()));
  // A robbed caravan loses its 100 G of goods, brings no profit and does not count in KWZaehler.
  EXPECT_EQ(spi[1].Gold, 9900);
  EXPECT_EQ(spi[1].KWZaehler, 0);
  EXPECT_EQ(spi[1].Wirtschaftsindex, 42);  // 15 % less
}

// Ambushes on the route are tried from the most experienced tribe down. Tribe 3's single soldier
// is weaker than the 10 guards and dies. Tribe 4's 1000 soldiers then win, kill the guards and
// take the 186 G profit. Tribe 5 comes last and finds only corpses.
TEST_F(KarawaneTest, TwoAmbushesChainedByExperienceAndTheCorpses) {
  feld[1].Soldaten = 10;
  feld[15].Soldaten = 1;  // tribe 3, the most experienced
  feld[15].Erfahrung = 20;
  feld[22].Soldaten = 1000;  // tribe 4
  feld[22].Erfahrung = 10;
  feld[36].Soldaten = 5;  // tribe 5, least experienced: never met
  feld[36].Erfahrung = 5;
  // The assertions make sure the chosen soldier numbers put tribe 3 below the guards and tribe 4
  // above them, on which the expected outcome rests.
  const double qw = Soldatenqualitaet(1);
  ASSERT_LT(Soldatenqualitaet(15), 10 * qw);
  ASSERT_GT(1000 * Soldatenqualitaet(22), 10 * qw);
  Orders({"3 HI 1 8 1", "4 HI 1 8 1000", "5 HI 1 8 5", "1 KW 8 100 10"});
  // Guard pay TruncUp(2 x 1.414 x 10) = 29; the failed ambush's
  // experience draw (0 is not below 0).
  ScriptRandom({0.5, 0.99, 0.0, 0.99, 0.99, 0.0});
  KWProc();
  const Lines lines = TakeLines();
  const Lines expected = {
      "1 ", "1 Karawane nach Land 8 (8):", "1 Die Wachen besoldet Ihr mit 29 G.",
      "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.", "1 Die Karawane hat 186 G erhandelt.",
      "2 ", "2 Eine Karawane aus Land 1 (1) zahlt 20 G Zoll.", "3 ",
      "1 Eure Karawane wurde von 1 unbekannten Soldaten eines anderen Stammesführers überfallen, "
      "aber Ihr habt sie heldenhaft zurückgeschlagen.",
      "3 Euer Hinterhalt ist gescheitert; alle Eure ausgesandten Soldaten wurden getötet.", "4 ",
      "1 Eure Karawane wurde von unbekannten Soldaten eines anderen Stammesführers überfallen. "
      "Deren HSF: " + StrReal(Soldatenqualitaet(22), 4, 2) + ".",
      "1 Alle Eure Wachen wurden getötet.",
      "1 Damit ist alles, was die Karawane erhandelt hat, verloren.", "4 Beute 186 von Stamm 1"};
  // Only the front of the report is compared line by line. Tribe 5's three lines sit right before
  // the final blank lines, eight to six lines from the end.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(lines.end()[-8], "5 ");
  EXPECT_EQ(lines.end()[-7], "5 Hinterhalt: Ihr habt keine Karawane von Land 1 (1) nach Land 8 (8) gefunden.");
  EXPECT_EQ(lines.end()[-6], "5 Allerdings haben Eure Soldaten einige Leichen entdeckt, als sie ihren "
                             "Einsatzort erreicht haben.");
  EXPECT_EQ(Lines(lines.end() - 5, lines.end()), Tail());
  // Bit 24 of Ordensklasse is set for tribe 4, the tribe that won the ambush.
  EXPECT_TRUE(GetArrBit(spi[4].Ordensklasse.v, 24));
  EXPECT_EQ(spi[4].Gold, 186);
  EXPECT_EQ(feld[15].Soldaten, 0);
  EXPECT_EQ(feld[1].Soldaten, 0);
  EXPECT_EQ(spi[1].Gold, 10000 - 29 - 100);
  EXPECT_EQ(spi[1].KWZaehler, 0);
}

// A tribe ambushing its own caravan gives "Selbst" and the guards die. The profit still comes
// home, the 50 soldiers drop by the 2 guards to 48, and bit 24 is not set.
TEST_F(KarawaneTest, SelfAmbushTakesTheProfitAndTheGuardsFromOneArmy) {
  feld[1].Soldaten = 50;
  Orders({"1 HI 1 8 50", "1 KW 8 100 2"});
  ScriptRandom(kQuiet);
  KWProc();
  EXPECT_EQ(TakeLines(),
            With({"1 ", "1 Karawane nach Land 8 (8):", "1 Die Wachen besoldet Ihr mit 6 G.",
                  "1 Für die Karawanenwagen verbraucht Ihr 5 e Holz.",
                  "1 Die Karawane hat 186 G erhandelt.", "2 ",
                  "2 Eine Karawane aus Land 1 (1) zahlt 20 G Zoll.", "1 ", "1 Selbst",
                  "1 Alle Eure Wachen wurden getötet."},
                 Tail()));
  EXPECT_EQ(spi[1].Gold, 10000 - 6 - 100 + 186);
  EXPECT_EQ(feld[1].Soldaten, 48);
  EXPECT_FALSE(GetArrBit(spi[1].Ordensklasse.v, 24));
}

// An HI order asking for more soldiers than the tribe has is reported and runs with what is there,
// so tribe 3 still waits and finds no caravan. A tribe with none gets a second line and no search.
// Lying in wait leaves the soldiers untouched.
TEST_F(KarawaneTest, AmbushOrdersWithoutSoldiers) {
  feld[15].Soldaten = 3;
  Orders({"3 HI 1 8 10", "4 HI 1 8 10"});
  KWProc();
  EXPECT_EQ(TakeLines(),
            With({"3 Hinterhalt: Ihr habt nur 3 Soldaten zur Verfügung.",
                  "4 Hinterhalt: Ihr habt nur 0 Soldaten zur Verfügung.",
                  "4 Ohne Soldaten keinen Hinterhalt!", "3 ",
                  "3 Hinterhalt: Ihr habt keine Karawane von Land 1 (1) nach Land 8 (8) gefunden."},
                 Tail()));
  EXPECT_EQ(feld[15].Soldaten, 3);  // lying in wait costs nothing
}

// KA needs KASch: without it, tribe 2 only gets "Kein Befehl KA". With castle class 5, "KA 8 15 0
// 22" stops at 0, which is no field, so only two caravans go and five draws are used per caravan.
TEST_F(KarawaneTest, KAStopsAtAWordThatIsNoFieldAndTheTableHasAnOddRow) {
  Orders({"2 KA 1"});
  KWProc();
  EXPECT_EQ(TakeLines(), With({"2 Kein Befehl KA"}, Tail()));

  BuildWorld();
  SetzeSpSch(1, KASch);
  feld[1].Burgklasse = 5;
  Orders({"1 KA 8 15 0 22"});
  // Each listed: the table draw 0 is below every profit.
  ScriptRandom({0.5, 0.99, 0.0, 0.0, 0.99, 0.5, 0.99, 0.0, 0.0, 0.99});
  KWProc();
  const Lines lines = TakeLines();
  EXPECT_EQ(spi[1].KWZaehler, 2);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // These helpers build the expected table text. The cells are padded to 16 characters, matching
  // the 0 to 79 margins set in BuildWorld.
  const auto rep = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const std::string d = rep("─", 16);
  const auto cell = [](const std::string& nr, const std::string& name) {
    return "\x1c" "FT" + nr + "\x1c" "ft " + name;
  };
  const auto pad = [](const std::string& s) { return s + std::string(16 - s.size(), ' '); };
  const std::string pad16 = pad("");
  // Two caravans share one table row, with the second pair after the double bar ║.
  const Lines table = {
      "9999 ", "9999 .pa 6", "9999 \x1c" "FTKarawanen\x1c" "ft: ",
      "9999 ┌" + d + "┬" + d + "╥" + d + "┬" + d + "┐",
      "9999 │" + pad("von") + "│" + pad("nach") + "║" + pad("von") + "│" + pad("nach") + "│",
      "9999 ├" + d + "┼" + d + "╫" + d + "┼" + d + "┤",
      "9999 │" + cell("  1", "Land 1      ") + "│" + cell("  8", "Land 8      ") + "║" +
          cell("  1", "Land 1      ") + "│" + cell(" 15", "Land 15     ") + "│",
      "9999 └" + d + "┴" + d + "╨" + d + "┴" + d + "┘"};
  ASSERT_GE(lines.size(), table.size());
  EXPECT_EQ(Lines(lines.end() - static_cast<long>(table.size()), lines.end()), table);

  // A third caravan makes the last row odd.
  BuildWorld();
  SetzeSpSch(1, KASch);
  feld[1].Burgklasse = 5;
  // A third caravan goes to field 22 in this run, and Steuersatz 0 is set for tribe 4.
  spi[4].Steuersatz = 0;
  Orders({"1 KA 8 15 22"});
  ScriptRandom({0.5, 0.99, 0.0, 0.0, 0.99, 0.5, 0.99, 0.0, 0.0, 0.99, 0.5, 0.99, 0.0, 0.0, 0.99});
  KWProc();
  const Lines odd = TakeLines();
  ASSERT_GE(odd.size(), 3u);
  // With three caravans, the last row holds only one pair, and its right half is blank padding.
  EXPECT_EQ(odd.end()[-2], "9999 │" + cell("  1", "Land 1      ") + "│" +
                               cell(" 22", "Land 22     ") + "║" + pad16 + "│" + pad16 + "│");
  EXPECT_EQ(odd.end()[-3].substr(0, 6), "9999 │");
  // The table for three caravans is preceded by ".pa 7", against ".pa 6" for two.
  EXPECT_EQ(std::count(odd.begin(), odd.end(), "9999 .pa 7"), 1);
}

TEST_F(KarawaneTest, BadNumbersReachTheGameMaster) {
  // Invalid fields, amounts and tribe numbers go to the game master as 9998 lines and take no
  // gold. The HI error comes first although it is the third order, so ambush orders are checked
  // before caravan orders.
  Orders({"1 KW 37 100 0", "1 KW 8 -5 0", "1 HI 0 8 5", "9 KW 8 100 0"});
  KWProc();
  EXPECT_EQ(TakeLines(), With({"9998 Spieler 1, Befehl HI: Landstrich 0 ist ungültig.",
                               "9998 Spieler 1, Befehl KW: Landstrich 37 ist ungültig.",
                               "9998 Spieler 1, Befehl KW: Zahl -5 ist ungültig.",
                               "9998 Spieler 9, Befehl KW: Spieler 9 ist ungültig."},
                              Tail()));
  EXPECT_EQ(spi[1].Gold, 10000);
}

}  // namespace
}  // namespace gub
