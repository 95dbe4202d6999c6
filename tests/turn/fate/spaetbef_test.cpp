/*
 * Tests the late-year order handlers: preaching against a tribe's faith (HK), Zelvorn's rod (RU),
 * the strike root that halves a field's production sites (SW), the one-time castle cellar (XL),
 * the overlord list (ZF) and the map (ZK). Random draws are scripted as fractions that the handler
 * scales, and tests that script them check that none are left before clearing the script. HKProc
 * reads the stored order list, while the other handlers run per row of a HandlerCase table of
 * name, setup, arguments, expected lines and an optional check.
 */
#include "turn/fate/spaetbef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "spaetjahr_world.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;
using test::HandlerCase;

class SpaetbefTest : public test::SpaetjahrTest {
 protected:
  void BuildWorld() override {
    SpaetjahrTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
  }
  static void Draws(const std::vector<double>& draws) { ScriptRandom(draws); }
};

// ShippedSyntax gives 0 for an accepted order and Syntaxfehler otherwise: field 37 lies past the
// 36 fields, RU needs a field above 0, and SW refuses products 6 and 7 while 9 passes.
TEST_F(SpaetbefTest, TheExampleOrdersPassTheShippedSyntaxTest) {
  for (const char* order : {"HK 8", "RU 8", "SW 8 1", "SW 8 9", "XL", "ZF", "ZK"})
    EXPECT_EQ(ShippedSyntax(order), 0) << order;
  for (const char* order : {"HK 37", "RU 0", "SW 8 6", "SW 8 7", "SW 37 1"})
    EXPECT_EQ(ShippedSyntax(order), Syntaxfehler) << order;
}

TEST_F(SpaetbefTest, PreachingSucceedsByTheFaithOfBothTribes) {
  struct Case {
    uint8_t own, target;
    double draw;  // Random(100)
    bool success;
  };
  // 40 against 60: 20 %; 60 against 40: 80 %; 90 against 10: 95 %, not 170.
  const std::vector<Case> table = {{40, 60, 0.19, true}, {40, 60, 0.205, false},
                                   {60, 40, 0.79, true}, {60, 40, 0.805, false},
                                   {90, 10, 0.94, true}, {90, 10, 0.955, false}};
  // Each row rebuilds the world and gives tribe 1 the HK switch and one order against field 8, the
  // home of tribe 2.
  for (const Case& c : table) {
    SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.target) + " " + std::to_string(c.draw));
    BuildWorld();
    SetzeSpSch(1, HKSchalter);
    spi[1].Glaube = c.own;
    spi[2].Glaube = c.target;
    Orders({"1 HK 8"});
    // A failure uses only the chance draw; a success also draws the share of faith that remains,
    // 0.5 giving the 0.7 below.
    Draws(c.success ? std::vector<double>{c.draw, 0.5} : std::vector<double>{c.draw});
    HKProc();
    // Every scripted draw must be used, and clearing the script keeps leftovers out of the next
    // row.
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    // A success leaves 0.7 of the faith.
    const int32_t after = c.success ? c.target * 7 / 10 : c.target;
    const Lines expected =
        c.success ? Lines{"1 Ihr hetzt die Priester gegen Stamm 2 in Land 8 (8) auf.",
                          "2 Die Priester sind gegen Euch: Ihr verliert " +
                              std::to_string(c.target - after) + " Glaubenspunkte."}
                  : Lines{"1 Eure Priester predigen recht lustlos gegen Stamm 2 in Land 8 (8)."};
    // The preacher learns the outcome at once; tribe 2 gets its loss as a separate line.
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(static_cast<int32_t>(spi[2].Glaube), after);
  }
}

TEST_F(SpaetbefTest, TwoSuccessesAgainstOneTribeMultiplyAndAreReportedOnce) {
  for (int sp : {1, 3, 4}) SetzeSpSch(sp, HKSchalter);
  for (int sp : {1, 3, 4}) spi[sp].Glaube = 90;
  spi[2].Glaube = 100;
  // Only the orders of tribes 1 and 3 draw: field 2 is nobody's home, field 37 is off the map,
  // tribe 5 lacks the switch, and tribe 7 is refused as an invalid player.
  Orders({"1 HK 8", "3 HK 8", "4 HK 2", "4 HK 37", "5 HK 8", "7 HK 8"});
  // 45 % each (90 below 100): 0.6 and 0.6 of 100 leave 36.
  Draws({0.0, 0.0, 0.44, 0.0});
  HKProc();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
  // Both successes are announced in order-list order, but tribe 2 hears one combined loss of 100 -
  // 36 = 64 after every order.
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr hetzt die Priester gegen Stamm 2 in Land 8 (8) auf.",
                                "3 Ihr hetzt die Priester gegen Stamm 2 in Land 8 (8) auf.",
                                "4 HK: In Land 2 (2) gibt es keinen Spieler.",
                                "9998 Spieler 4, Befehl HK: Landstrich 37 ist ungültig.",
                                "5 HK: Den Befehl kennt Ihr nicht.",
                                "9998 Spieler 7, Befehl HK: Spieler 7 ist ungültig.",
                                "2 Die Priester sind gegen Euch: Ihr verliert 64 Glaubenspunkte."}));
  EXPECT_EQ(spi[2].Glaube, 36);
  EXPECT_EQ(spi[1].Glaube, 90);
}

TEST_F(SpaetbefTest, TheRodWhipsTheTribeOfAField) {
  // Base setup: tribe 1 holds the rod with a count of 4, and tribe 2 on field 8 has science,
  // magic, faith and gold to lose.
  auto rod = [] {
    SetzeSpSch(1, RuteZelvorns);
    spi[1].Rutenzaehler = 4;
    SpielerTyp& z = spi[2];
    z.WN = 30;
    z.MN = 1;
    z.Glaube = 30;
    z.Gold = 1000;
  };
  // The row without the rod skips rod(), so tribe 1 lacks RuteZelvorns; rows that stop early
  // script no draws.
  const std::vector<HandlerCase> table = {
      {"nobody lives there", rod, "2", {"1 RU: In Land 2 (2) wohnt kein Stamm."}},
      {"without the rod", [] { spi[2].MN = 1; }, "8", {"1 RU: Ihr habt die Rute Zelvorns nicht."}},
      {"off the map", rod, "37", {"9998 Spieler 1, Befehl RU: Landstrich 37 ist ungültig."}},
      // Science 30 x 0.5 / 3 = 5; magic at most MN 1; faith 30 x 0.1 / 3 < 2; gold 1000 x 0.5 / 2;
      // 4 + 0.4 x 3 = 5.2 passes the rod on.
      {"MN 1 and the rod's move",
       [rod] {
         rod();
         // Draws run science, magic, faith, gold, then the rod's move; the 250 gold lost shows
         // through the Vermodernder Goldschatz topic, and the new holder gets the Rute topic text.
         ScriptRandom({0.5, 0.5, 0.1, 0.5, 0.4});
       },
       "8",
       {"1 Mit der Rute Zelvorns peitscht Ihr Stamm 2.",
        "2 Ein scharfer Schmerz durchzuckt Euch, als Stamm 1 Euch mit Zelvorns Rute züchtigt.",
        "2 Euer Wissenschaftsniveau sinkt um 5 Punkte.", "2 Euer Magieniveau sinkt um einen Punkt.",
        "2 Moder 250", "1 Euch ist leider die Rute aus der Hand gefallen. Stamm 2 hat sie aufgehoben...",
        "2 Ein Trost: Euch fliegt die Rute Zelvorns zu.", "2 Rute-Text"},
       [] {
         const SpielerTyp& z = spi[2];
         EXPECT_EQ(z.WN, 25);
         EXPECT_EQ(z.MN, 0);
         EXPECT_EQ(z.Glaube, 30);
         EXPECT_EQ(z.Gold, 750);
         EXPECT_FALSE(LiesSpSch(1, RuteZelvorns));
         EXPECT_TRUE(LiesSpSch(2, RuteZelvorns));
       }},
      // MN 100: 100 - sqrt(7000) = 16.3, held at 10; science and faith lose 0 or 1 (no line).
      {"MN 100 and a victim with a rod",
       [rod] {
         rod();
         spi[2].MN = 100;
         // Because tribe 2 already holds a rod, the rod stays with tribe 1 although 4 + 0.9 x 3 =
         // 6.7 would pass it on.
         SetzeSpSch(2, RuteZelvorns);
         ScriptRandom({0.0, 0.0, 0.0, 0.0, 0.9});
       },
       "8",
       {"1 Mit der Rute Zelvorns peitscht Ihr Stamm 2.",
        "2 Ein scharfer Schmerz durchzuckt Euch, als Stamm 1 Euch mit Zelvorns Rute züchtigt.",
        "2 Euer Magieniveau sinkt um 10 Punkte."},
       [] {
         EXPECT_EQ(spi[2].MN, 90);
         EXPECT_TRUE(LiesSpSch(1, RuteZelvorns));
         EXPECT_TRUE(LiesSpSch(2, RuteZelvorns));
       }},
      // 100 - sqrt(8999.99) = 5.13; the rod stays with a count of 4 + 0.3 x 3 < 5.
      {"MN 100 at the other end",
       [rod] {
         rod();
         spi[2].MN = 100;
         ScriptRandom({0.0, 0.9999999, 0.0, 0.0, 0.3});
       },
       "8",
       {"1 Mit der Rute Zelvorns peitscht Ihr Stamm 2.",
        "2 Ein scharfer Schmerz durchzuckt Euch, als Stamm 1 Euch mit Zelvorns Rute züchtigt.",
        "2 Euer Magieniveau sinkt um 5 Punkte."},
       [] {
         EXPECT_EQ(spi[2].MN, 95);
         EXPECT_TRUE(LiesSpSch(1, RuteZelvorns));
         EXPECT_FALSE(LiesSpSch(2, RuteZelvorns));
       }},
      {"MN 0 stays",
       [rod] {
         rod();
         spi[2].MN = 0;
         // Magic already at 0 gives the unchanged line instead of a loss.
         ScriptRandom({0.0, 0.5, 0.0, 0.0, 0.0});
       },
       "8",
       {"1 Mit der Rute Zelvorns peitscht Ihr Stamm 2.",
        "2 Ein scharfer Schmerz durchzuckt Euch, als Stamm 1 Euch mit Zelvorns Rute züchtigt.",
        "2 Euer Magieniveau bleibt unverändert."}},
  };
  Run(RUProc, table);
  // After the table no scripted draw may be left unused, and the script is cleared for later
  // tests.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
}

TEST_F(SpaetbefTest, TheStrikeRootHalvesASiteKindOfAField) {
  // Tribe 1 has 10 wood beyond the 50 needed and exactly 50 Schnaps; field 8 has two wood sites.
  auto stock = [] {
    spi[1].PV[HolzCode] = 60;
    spi[1].PV[SchnapsCode] = 50;
    feld[8].Prodstaette[HolzCode] = 2;
  };
  const std::string kBad =
      "Unzulässige Produktangabe. Entweder gibt es das Produkt nicht oder es gibt keine "
      "Produktionsstätten dafür.";
  // Arguments are a field and a product number: 6, 7 and 10 are refused by the handler itself,
  // field 8 has no site for product 2, and product 1 is wood.
  const std::vector<HandlerCase> table = {
      {"p 6", stock, "8 6", {"1 SW 8, 6: " + kBad}},
      {"p 7", stock, "8 7", {"1 SW 8, 7: " + kBad}},
      {"p 10", stock, "8 10", {"1 SW 8, 10: " + kBad}},
      {"off the map", stock, "37 1", {"9998 Spieler 1, Befehl SW: Landstrich 37 ist ungültig."}},
      {"no site",
       stock,
       "8 2",
       {"1 SW: Im Ziel gibt es keine Produktionsstätte; daher könnt Ihr auch die Streikwurzel nirgendwo "
        "loswerden."}},
      {"already halved",
       [stock] {
         stock();
         // A site kind already at half strength cannot take a second root.
         feld[8].HalbeKraft[HolzCode] = true;
       },
       "8 1",
       {"1 SW: Im Ziel wurde bereits an die Arbeiter in der von Euch ausgesuchten Produktionsstätte "
        "eine "
        "Streikwurzel ausgegeben."}},
      {"49 Schnaps",
       [stock] {
         stock();
         spi[1].PV[SchnapsCode] = 49;
       },
       "8 1",
       {"1 SW: Ihr habt nicht 50 e Holz und/oder 50 e Schnaps, um die Streikwurzel herzustellen."}},
      {"the root",
       stock,
       "8 1",
       {"1 SW: Im Ziel wird ab sofort in der von Euch angegebenen Produktionsstätte nur noch mit halber "
        "Kraft "
        "gearbeitet.",
        "1 Das kostet Euch 50 e Schnaps und 50 e Holz.",
        "2 Försterei in Land 8 (8): Stamm 1 hat Euren Arbeitern seltsame Ideen in den Kopf gesetzt, die "
        "sie "
        "ziemlich arbeitsunwillig machen."},
       [] {
         // Only the wood sites are halved, and 50 of each good is taken: wood 60 to 10, Schnaps 50
         // to 0.
         EXPECT_TRUE(feld[8].HalbeKraft[HolzCode]);
         EXPECT_FALSE(feld[8].HalbeKraft[SteinCode]);
         EXPECT_EQ(spi[1].PV[HolzCode], 10);
         EXPECT_EQ(spi[1].PV[SchnapsCode], 0);
       }},
      {"a field nobody controls",
       [stock] {
         stock();
         // Without a controller the root works and costs the same, but no tribe gets the workers'
         // message, which otherwise went to tribe 2.
         feld[8].Kontrolleur = 0;
       },
       "8 1",
       {"1 SW: Im Ziel wird ab sofort in der von Euch angegebenen Produktionsstätte nur noch mit halber "
        "Kraft "
        "gearbeitet.",
        "1 Das kostet Euch 50 e Schnaps und 50 e Holz."}},
  };
  Run(SWProc, table);
}

TEST_F(SpaetbefTest, TheCastleCellarPaysOnce) {
  // Payment needs both KenntExtraLargeSch and ExtraLargeSch; the two rows with only one switch
  // each print nothing.
  auto cellar = [] {
    SetzeSpSch(1, KenntExtraLargeSch);
    SetzeSpSch(1, ExtraLargeSch);
    spi[1].Goldboerse = 10;
  };
  // Year 10: 3000 R + 13000, before the purse bonus.
  const std::vector<HandlerCase> table = {
      {"without knowing it", [] { SetzeSpSch(1, ExtraLargeSch); }, "", {}},
      {"emptied already", [] { SetzeSpSch(1, KenntExtraLargeSch); }, "", {}},
      {"the least",
       [cellar] {
         cellar();
         // Draw 0.0 gives the least sum, 13000, reported through the Burgkeller topic between a
         // blank line and two .RC - lines.
         ScriptRandom({0.0});
       },
       "",
       {"1 ", "1 .RC -", "1 Keller 13000", "1 .RC -"},
       [] {
         EXPECT_EQ(spi[1].Gold, 13000);
         // Zinsgold gets 1300, a tenth of the 13000.
         EXPECT_EQ(spi[1].Zinsgold, 1300);
         EXPECT_FALSE(LiesSpSch(1, ExtraLargeSch));
         // ExtraLargeSch is cleared after paying, so a second call leaves the gold as it is.
         XLProc(1, "");
         EXPECT_EQ(spi[1].Gold, 13000);
       }},
      {"the most",
       [cellar] {
         cellar();
         // 3000 x 0.9999999 truncates to 2999, so the most is 13000 + 2999 = 15999.
         ScriptRandom({0.9999999});
       },
       "",
       {"1 ", "1 .RC -", "1 Keller 15999", "1 .RC -"},
       [] { EXPECT_EQ(spi[1].Gold, 15999); }},
  };
  Run(XLProc, table);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
}

TEST_F(SpaetbefTest, TheDemonListsEveryOverlord) {
  const std::string kDemon =
      "1 Ein kleiner Dämon mit Glatze und Nickelbrille erscheint vor Euch und entrollt eine "
      "Pergamentrolle:";
  // Tribe 1 needs ZFSchalter, and with no overlords anywhere the demon only greets.
  const std::vector<HandlerCase> table = {
      {"without the switch", nullptr, "", {"1 ZF: Den Befehl kennt Ihr nicht."}},
      {"no vassals",
       [] { SetzeSpSch(1, ZFSchalter); },
       "",
       {kDemon, "1 Gegrüßt seist Du vom Höllenfürsten!"}},
      {"two vassals",
       [] {
         SetzeSpSch(1, ZFSchalter);
         // The list covers every tribe that has an overlord, not just tribe 1's vassals, in tribe
         // order; tribe 4 is left out because its Feldnr is 0.
         spi[5].Oberherr = 1;
         spi[3].Oberherr = 2;
         spi[4].Oberherr = 2;
         spi[4].Feldnr = 0;  // gone
       },
       "",
       {kDemon, "1 Der Oberherr von Stamm 3 aus Land 15 (15) ist Stamm 2.",
        "1 Der Oberherr von Stamm 5 aus Land 36 (36) ist Stamm 1."}},
  };
  Run(ZFProc, table);
}

// Tribe 1 gets the ZK switch, rank Haeuptling and control of field 2; field 8 gets castle class 2,
// and fields 22 and 36 other terrain, so their symbols differ on the map.
class ZKTest : public SpaetbefTest {
 protected:
  void BuildWorld() override {
    SpaetbefTest::BuildWorld();
    SetzeSpSch(1, ZKSchalter);
    spi[1].Rang = Haeuptling;
    feld[2].Kontrolleur = 1;
    feld[8].Burgklasse = 2;
    feld[22].Terrainart = Wald;
    feld[36].Terrainart = Gebirge;
    Kfg.LinkerRand = 10;
  }
};

TEST_F(ZKTest, TheMapInTwoStrips) {
  Kfg.RechterRand = 30;  // 36 characters in 20: 2 strips of 3 columns
  ZKProc(1, "");
  // Each strip repeats the page command and the title, then names its part; a map of a single
  // strip has no part line.
  const Lines head = {"1 ", "1 .PA 14", "1 Karte des Fahlen Reiches:"};
  Lines expected = head;
  expected.push_back("1 - 1. Teil -");
  // Every field takes a six-character cell on two rows: its number, then terrain symbol, castle
  // class or '-', and either the home tribe's rank letter and number or '.' and the controller's
  // number.
  for (const char* row :
       {" 001   002   003   ", " ≡-H01 ≡-.01 ≡-    ", " 007   008   009   ", " ≡-    ≡2U02 ≡-    ",
        " 013   014   015   ", " ≡-    ≡-    ≡-U03 ", " 019   020   021   ", " ≡-    ≡-    ≡-    ",
        " 025   026   027   ", " ≡-    ≡-    ≡-    ", " 031   032   033   ", " ≡-    ≡-    ≡-    "})
    expected.push_back(std::string("1") + row);
  expected.insert(expected.end(), head.begin(), head.end());
  expected.push_back("1 - 2. Teil -");
  for (const char* row :
       {" 004   005   006   ", " ≡-    ≡-    ≡-    ", " 010   011   012   ", " ≡-    ≡-    ≡-    ",
        " 016   017   018   ", " ≡-    ≡-    ≡-    ", " 022   023   024   ", " Ω-U04 ≡-    ≡-    ",
        " 028   029   030   ", " ≡-    ≡-    ≡-    ", " 034   035   036   ", " ≡-    ≡-    √-U05 "})
    expected.push_back(std::string("1") + row);
  EXPECT_EQ(TakeLines(), expected);
}

TEST_F(ZKTest, TheMapInOneStripAndNoEmptyStrips) {
  Kfg.RechterRand = 80;
  ZKProc(1, "");
  Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], "1 Karte des Fahlen Reiches:");
  EXPECT_EQ(lines[3], "1 001   002   003   004   005   006   ");
  EXPECT_EQ(lines[14], "1 ≡-    ≡-    ≡-    ≡-    ≡-    √-U05 ");

  // Margins that leave no room: one column per strip, 36 strips by the count, 6 with columns.
  Kfg.RechterRand = 5;
  ZKProc(1, "");
  lines = TakeLines();
  int maps = 0;
  for (const std::string& l : lines) maps += l == "1 Karte des Fahlen Reiches:";
  EXPECT_EQ(maps, 6);
  // The sixth part line stands just before the last strip's 12 rows.
  EXPECT_EQ(lines[lines.size() - 13], "1 - 6. Teil -");
  EXPECT_EQ(lines.back(), "1 √-U05 ");

  // Calling SpaetbefTest::BuildWorld directly skips ZKTest's setup, so tribe 1 lacks ZKSchalter
  // and the order is refused.
  SpaetbefTest::BuildWorld();
  ZKProc(1, "");
  EXPECT_EQ(TakeLines(), (Lines{"1 ZK: Diesen Befehl kennt Ihr nicht."}));
}


TEST_F(ZKTest, EveryOrderShowsTheMapAsItIsNow) {
  Kfg.RechterRand = 80;
  ZKProc(1, "");
  SetzeSpSch(2, ZKSchalter);
  ZKProc(2, "");
  Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[4], "1 ≡-H01 ≡-.01 ≡-    ≡-    ≡-    ≡-    ");
  EXPECT_EQ(lines[19], "2 ≡-H01 ≡-.01 ≡-    ≡-    ≡-    ≡-    ");
  // A castle, a new controller, a rank, a woman's title and a home given up show at once.
  feld[3].Burgklasse = 12;
  feld[4].Kontrolleur = 2;
  spi[1].Rang = Koenig;
  spi[2].Rang = Baron;
  SetzeSpSch(2, Weiblich);
  feld[2].Kontrolleur = 2;
  ZKProc(1, "");
  lines = TakeLines();
  ASSERT_EQ(lines.size(), 15u);
  // Field 2 now shows '.02', field 3 its two-digit castle class 12 with no owner mark, field 4
  // '.02', and tribe 1's home cell the K of Koenig.
  EXPECT_EQ(lines[4], "1 ≡-K01 ≡-.02 ≡12   ≡-.02 ≡-    ≡-    ");
  // Tribe 2's cell shows B for Baron with Weiblich set.
  EXPECT_EQ(lines[6], "1 ≡-    ≡2B02 ≡-    ≡-    ≡-    ≡-    ");
}

// A rank above 7 in a loaded state shows the highest title's letter.
TEST_F(ZKTest, ARankAboveTheHighestShowsTheHighestTitle) {
  Kfg.RechterRand = 80;
  spi[2].Rang = 9;
  ZKProc(1, "");
  const Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[6], "1 ≡-    ≡2H02 ≡-    ≡-    ≡-    ≡-    ");
}

TEST_F(SpaetbefTest, EveryOverlordListIsTheListOfNow) {
  SetzeSpSch(1, ZFSchalter);
  spi[3].Oberherr = 2;
  ZFProc(1, "");
  // Names set between calls show in the next list: Spielername replaces Stamm 3 and Landname
  // replaces Land 15, with the field number kept in parentheses.
  spi[3].Spielername = "Ulf";
  feld[15].Landname = "Moor";
  ZFProc(1, "");
  spi[5].Oberherr = 1;
  spi[2].Spielername = "Eva";
  ZFProc(1, "");
  // With every overlord cleared, the greeting returns.
  spi[3].Oberherr = 0;
  spi[5].Oberherr = 0;
  ZFProc(1, "");
  const std::string kDemon =
      "1 Ein kleiner Dämon mit Glatze und Nickelbrille erscheint vor Euch und entrollt eine Pergamentrolle:";
  EXPECT_EQ(TakeLines(), (Lines{kDemon, "1 Der Oberherr von Stamm 3 aus Land 15 (15) ist Stamm 2.", kDemon,
                                "1 Der Oberherr von Ulf aus Moor (15) ist Stamm 2.", kDemon,
                                "1 Der Oberherr von Ulf aus Moor (15) ist Eva.",
                                "1 Der Oberherr von Stamm 5 aus Land 36 (36) ist Stamm 1.", kDemon,
                                "1 Gegrüßt seist Du vom Höllenfürsten!"}));
}

}  // namespace
}  // namespace gub
