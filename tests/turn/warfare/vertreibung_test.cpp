/*
 * Checks the expulsion of a beaten tribe from its home field. Vertreibung compares the attackers'
 * sum SummeA with the defenders' sum SummeB. On success it moves the tribe to a fallback castle or
 * destroys it, inflicts the losses of the flight, and settles Davova's mission of kind
 * AuftrVertreibeBitgub. In the fixture's scene SummeA is 400 + 100 = 500 and SummeB is 300
 * peasants + 250 defenders = 550, and HasRun checks that the listed lines appear among those sent.
 */
#include "turn/warfare/vertreibung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/warfare_world.h"

namespace gub {
namespace {

class VertreibungTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    // Tribe 1's army of 400 from home and tribe 3's supporter of 100 have
    // won at tribe 2's home (field 8); tribe 2: 300 peasants and 250
    // defenders, nobody else. Tribe 2's side castle on field 9.
    Heer(1, 400);
    Feldzug(1, 5, 8);
    feld[3].Kontrolleur = 3;
    Heer(3, 100);
    Feldzug(3, 1, 8, 1);
    SpielerTyp& b = spi[2];
    b.Bauern = 300;
    b.Sklaven = b.Wissenschaftler = b.Kaufleute = b.Magier = b.Priester = 0;
    b.Gold = 0;
    Heer(8, 250, 0, 250);
    feld[8].Burgklasse = 1;
    feld[9].Kontrolleur = 2;
    feld[9].Burgklasse = 1;
    feld[9].Kampfburgklasse = 1;
  }
};

// These are the lines a successful expulsion sends in the fixture's scene, with 500 attackers
// against 550 defenders.
const std::vector<std::string> kErfolg = {
    "1 Die Vertreibung ist erfolgreich - Eure 500 Soldatengubs setzten sich gegen die 550 Gegner durch.",
    "2 Der Vertreibungsversuch von Stamm 1 ist erfolgreich - seine 500 Soldatengubs treiben Euch in die Wildnis.",
};

// 500 is not more than 550, so the attempt fails and the tribe stays on field 8.
TEST_F(VertreibungTest, FiveHundredAgainstFiveHundredFifty) {
  EXPECT_EQ(SummeA(1, 8), 500);
  EXPECT_EQ(SummeB(2, 8), 550);
  Vertreibung(1, 2, 1, 8);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Euer Vertreibungsversuch scheitert - 500 Soldatengubs standen 550 Gegnern gegenüber.",
                             "2 Der Vertreibungsversuch von Stamm 1 scheitert."}));
  EXPECT_EQ(feld[8].Neubesitzer, 0);
  EXPECT_EQ(spi[2].Feldnr, 8);

  // With the census: 500 > 275, and the tribe is destroyed though it has a castle left.
  BuildWorld();
  TakeLines();
  // The switch is used up by this expulsion. The destroyer gets one Gunstbeweis and the medal
  // ZensorOrd, and field 9 is left uncontrolled.
  SetzeSpSch(1, ToedlicheVertreibung);
  Vertreibung(1, 2, 1, 8);
  const std::vector<std::string> lines = TakeLines();
  std::vector<std::string> run = kErfolg;
  run.push_back("2 Euer Stamm hatte zwar genug Gubs, um einer normalen Vertreibung standzuhalten, aber der "
                "Zelvornische Zensus läßt jeden Angreifer doppelt zählen.");
  EXPECT_TRUE(HasRun(lines, run));
  EXPECT_TRUE(HasRun(lines, {"1 Census aus", "2 Census erlitten", "1 .RC .", "1 Orden-Text",
                             "1 Orden: " + std::string(Ordensname[ZensorOrd]), "1 .RC .", "2 Ihr scheidet aus.",
                             "1 Ihr habt Stamm 2 vernichtet. Davova erweist Euch seine Gunst."}));
  EXPECT_FALSE(LiesSpSch(1, ToedlicheVertreibung));
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
  EXPECT_EQ(spi[2].Getoetetschalter, 3);
  EXPECT_EQ(spi[2].Feldnr, 0);
  EXPECT_EQ(feld[8].Spielernr, 0);
  EXPECT_EQ(feld[8].Neubesitzer, 1);
  EXPECT_EQ(feld[9].Kontrolleur, 0);  // its fields pass to nobody
}

// Heer(1, 500) raises SummeA to 600, so the expulsion succeeds. Field 9 serves as the fallback
// only with a battle class of at least 1, tribe 2's control and no SchonvertriebenSch this turn.
// Otherwise the tribe is destroyed and the attacker receives the medal VertreibungsOrd.
TEST_F(VertreibungTest, TheFallbackCastle) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int32_t Ausweich;  // 0: destroyed
  };
  const Case cases[] = {
      {"a castle of class 1", [] {}, 9},
      {"the castle was left this year", [] { SetzeFeldSch(9, SchonvertriebenSch); }, 0},
      {"its battle class fell below 1", [] { feld[9].Kampfburgklasse = 0.99; }, 0},
      {"another tribe's castle", [] { feld[9].Kontrolleur = 4; }, 0},
      {"open land", [] { feld[9].Burgklasse = 0; feld[9].Kampfburgklasse = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Heer(1, 500);
    c.prepare();
    Vertreibung(1, 2, 1, 8);
    const std::vector<std::string> lines = TakeLines();
    EXPECT_EQ(feld[8].Neubesitzer, 1);
    EXPECT_EQ(feld[8].Spielernr, 0);
    EXPECT_EQ(spi[2].Feldnr, c.Ausweich);
    if (c.Ausweich > 0) {
      // On a move, field 8 gets SchonvertriebenSch, which rules it out as a fallback later in the
      // same turn.
      EXPECT_TRUE(HasRun(lines, {"2 Ihr werdet nach Land 9 (9) vertrieben.",
                                 "9999 Stamm 2 wird nach Land 9 (9) vertrieben."}));
      EXPECT_EQ(feld[9].Spielernr, 2);
      EXPECT_TRUE(LiesFeldSch(8, SchonvertriebenSch));
      EXPECT_TRUE(Existenz(2));
      EXPECT_EQ(spi[2].Hitliste[10], 1);  // entered twice
      EXPECT_EQ(spi[2].Hitliste[9], 1);
    } else {
      EXPECT_TRUE(HasRun(lines, {"2 Ihr findet keine Burg zum Ausweichen, die augenblicklich eine Burgklasse von "
                                 "wenigstens 1 hat und aus der Ihr in diesem Zug nicht schon vertrieben worden seid.",
                                 "1 .RC .", "1 Orden-Text",
                                 "1 Orden: " + std::string(Ordensname[VertreibungsOrd]), "1 .RC .",
                                 "2 Ihr scheidet aus."}));
      EXPECT_EQ(spi[2].Getoetetschalter, 3);
      EXPECT_FALSE(Existenz(2));
    }
  }
}

TEST_F(VertreibungTest, TheLossesOfTheFlight) {
  // Nine peasants and nothing else: 9 div 10 + Random(0) = 0, still told.
  Heer(8, 0);
  spi[2].Bauern = 9;
  Vertreibung(1, 2, 1, 8);
  std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(lines.back(), "2 Ihr verliert 0 Bauern.");
  EXPECT_EQ(spi[2].Bauern, 9);

  BuildWorld();
  TakeLines();
  Heer(1, 2000);
  Heer(8, 0);
  SpielerTyp& b = spi[2];
  b.Bauern = 1000;
  b.Sklaven = 50;
  b.Gold = 400;
  b.Kaufleute = 40;
  b.Wirtschaftsindex = 70;
  // The fallback's permutation (35 draws), then the four losses at half
  // their bound.
  std::vector<double> draws(35, 0.0);
  draws.insert(draws.end(), {0.5, 0.5, 0.5, 0.5});
  ScriptRandom(draws);
  Vertreibung(1, 2, 1, 8);
  lines = TakeLines();
  EXPECT_TRUE(HasRun(lines, {"2 Ihr verliert 150 Bauern.", "2 15 Sklaven sterben dabei.",
                             "2 150 Goldohren verschwinden.", "2 Von Euren Kaufleuten suchen 15 das Weite."}));
  // The results are 1000 - 150, 50 - 15, 400 - 150 and 40 - 15, and the flight sets
  // Wirtschaftsindex to 0.
  EXPECT_EQ(b.Bauern, 850);
  EXPECT_EQ(b.Sklaven, 35);
  EXPECT_EQ(b.Gold, 250);
  EXPECT_EQ(b.Kaufleute, 25);
  EXPECT_EQ(b.Wirtschaftsindex, 0);
}

// Tribe 1 holds the mission against tribe 2, issued in year Jahr. The reward is 50000 for year 10
// and 12500 for year 6, paid on top of the 1000 gold. Field 8 passes over with every production
// site at RPErtrMax, site 4 at 80, and tribe 1 gets Kriegstrommel while its mission is cleared.
TEST_F(VertreibungTest, MissionTwo) {
  struct Case {
    const char* what;
    int32_t Jahr;
    bool zerstoert;
    int32_t Belohnung;
  };
  const Case cases[] = {
      {"fulfilled in its first year", 10, false, 50000},
      {"fulfilled after four years", 6, false, 12500},
      {"fulfilled by destroying the tribe", 10, true, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Heer(1, 500);
    // Taking field 9 away from tribe 2 leaves no fallback castle, so the expulsion destroys the
    // tribe and still fulfils the mission.
    if (c.zerstoert) feld[9].Kontrolleur = 0;
    spi[1].Gold = 1000;
    Auftraganfuegen(1, AuftrVertreibeBitgub, c.Jahr, 2, 0, 0);
    Vertreibung(1, 2, 1, 8);
    const std::vector<std::string> lines = TakeLines();
    EXPECT_TRUE(HasRun(lines, {"1 === MISSION ERFÜLLT! ===",
                               "1 Recht so, wie Ihr Stamm 2 vertrieben und damit die Bitte Davovas erfüllt habt.",
                               "1 Als Belohnung erhaltet Ihr " + std::to_string(c.Belohnung) +
                                   " Goldohren. Außerdem fällt Euch der ehemalige Stammeslandstrich mit voll "
                                   "ausgebauten Produktionsstätten zu."}));
    EXPECT_EQ(spi[1].Gold, 1000 + c.Belohnung);
    for (int32_t p = 1; p <= 9; ++p) EXPECT_EQ(feld[8].Prodstaette[p], RPErtrMax(8, p)) << p;
    EXPECT_EQ(feld[8].Prodstaette[4], 80);
    EXPECT_TRUE(LiesSpSch(1, Kriegstrommel));
    EXPECT_EQ(SpielerAuftrag(1), 0);
    EXPECT_EQ(spi[2].Getoetetschalter, c.zerstoert ? 3 : 0);
  }
}

// Tribe 4 holds the mission from year 7, but tribe 1 performs the expulsion. Tribe 4 loses all
// five Gunstbeweise and its mission, and field 8 receives no production.
TEST_F(VertreibungTest, MissionTwoOfAnotherHolderFails) {
  Heer(1, 500);
  Auftraganfuegen(4, AuftrVertreibeBitgub, 7, 2, 0, 0);
  spi[4].Gunstbeweise = 5;
  Vertreibung(1, 2, 1, 8);
  EXPECT_TRUE(HasRun(TakeLines(),
                     {"4 === VERSAGT! ===",
                      "4 Die kleine Bitte Davovas aus dem 7. Jahr war doch so leicht zu erfüllen, wie Stamm 1 beweist!",
                      "4 Bah! Davova mag Euch nicht mehr."}));
  EXPECT_EQ(spi[4].Gunstbeweise, 0);
  EXPECT_EQ(SpielerAuftrag(4), 0);
  EXPECT_EQ(feld[8].Prodstaette[4], 0);
}

}  // namespace
}  // namespace gub
