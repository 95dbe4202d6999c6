/*
 * Tests the production orders ES, RP, GR, GM and VP, together with the RP summary, by driving each
 * order's handler against a small world where tribe 1 holds four fields. Most tests hand Run a
 * handler and a table of cases, each giving a name, a setup, the order's parameters, the exact
 * report lines expected and an optional check of the state afterwards. The fixture's helpers set
 * and check tribe 1's gold, peasants and slaves, the RP cost sums and the four RP marks. Worked
 * costs, room limits and enslaving amounts are traced case by case. A last test sends orders as a
 * player writes them through the syntax check, then through the phases in turn order.
 */
#include "turn/economy/produktion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Tribe 1 is at home on field 1 and controls field 2 (Ebene: room for 40
// units of Försterei, 20 of Steinbruch, Erzmine, Schnapsbrennerei and
// Schwefelgrube, 80 of Saline, 40 of Diamantfeld), field 3 (See) and
// field 4; fields 1 and 2 have adders and gold veins. Field 8 is tribe 2's.
class ProduktionTest : public test::HandlerCaseTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    // Empties the random script, so only cases that script their own draws have values to draw;
    // the ES cases check how many are left over.
    ScriptRandom({});
    // Field 8 stays outside tribe 1's control, so every foreign-field case below orders on 8.
    for (int f : {2, 3, 4}) feld[f].Kontrolleur = 1;
    feld[3].Terrainart = See;
    for (int f : {1, 2}) {
      // Field 4 gets neither switch, so GR and GM refuse there for lack of adders or gold veins.
      SetzeFeldSch(f, SchlangengrubenSch);
      SetzeFeldSch(f, GoldminenSch);
    }
    InitCmd();
  }

  // Enough of everything for one order of any kind.
  static void Rich() {
    // Every amount covers any single order in these tests; for example, nine Diamantfeld sites at
    // 1500 gold each would cost 13500.
    SpielerTyp& t = spi[1];
    t.Gold = 100000;
    t.Bauern = 10000;
    t.Sklaven = 10000;
    t.Kaufleute = 1000;
    t.Magier = 10;
  }

  // Only these three are set; merchants and magicians keep whatever BuildWorld or an earlier call
  // left.
  static void Resources(int32_t gold, int32_t bauern, int32_t sklaven) {
    spi[1].Gold = gold;
    spi[1].Bauern = bauern;
    spi[1].Sklaven = sklaven;
  }

  static void ExpectResources(int32_t gold, int32_t bauern, int32_t sklaven) {
    EXPECT_EQ(spi[1].Gold, gold);
    EXPECT_EQ(spi[1].Bauern, bauern);
    EXPECT_EQ(spi[1].Sklaven, sklaven);
  }

  // RPGold, RPBauern and RPSklaven add up what the built sites cost; the summary in
  // RPSummaryOverTheYearsMarks reports figures equal to these sums.
  static void ExpectRPCosts(int32_t gold, int16_t bauern, int16_t sklaven) {
    EXPECT_EQ(spi[1].RPGold, gold);
    EXPECT_EQ(spi[1].RPBauern, bauern);
    EXPECT_EQ(spi[1].RPSklaven, sklaven);
  }

  // The RP marks of tribe 1: ordered, failed, one built, two built.
  static void ExpectMarks(bool problem, bool good, bool two) {
    EXPECT_TRUE(LiesSpSch(1, RPBefohlenSch));
    EXPECT_EQ(LiesSpSch(1, RPProblemSch), problem);
    EXPECT_EQ(LiesSpSch(1, MindestensEinGuterRPSch), good);
    EXPECT_EQ(LiesSpSch(1, SchonzweiGuteRPSch), two);
  }
};

// ---- ES --------------------------------------------------------------------------------

TEST_F(ProduktionTest, ESRaisesTheYieldLimitsAndMayBreak) {
  // Grants tribe 1 the harvest stick; each case that needs it calls this in its setup.
  const auto stick = [] { SetzeSpSch(1, ErnteStecken); };
  const Lines spell = {"1 Ihr verzaubert Land 2 (2).",
                       "1 Ab sofort können alle Produktionsstätten dort einen Durchschnittsertrag "
                       "von maximal 80 e haben."};
  Run(ESProc,
      {
          {"no stick",
           [] { ScriptRandom({0.5}); },
           "2",
           {"1 Kein Befehl ES"},
           [] {
             // Without the stick the order is refused before any draw, so the one scripted value
             // is still unused.
             EXPECT_FALSE(LiesFeldSch(2, GuteErnte));
             EXPECT_EQ(ScriptedRandomLeft(), 1u);
           }},
          {"off the map", stick, "37", {"9998 Spieler 1, Befehl ES: Landstrich 37 ist ungültig."}},
          {"foreign field",
           [&] {
             stick();
             ScriptRandom({0.5});
           },
           "8",
           {"1 ES 8: Ihr kontrolliert Land 8 (8) nicht."},
           [] {
             // The control check also comes before the draw: field 8 stays unchanged and the value
             // is left.
             EXPECT_FALSE(LiesFeldSch(8, GuteErnte));
             EXPECT_EQ(ScriptedRandomLeft(), 1u);
           }},
          {"used there before",
           [&] {
             stick();
             // A field that already has GuteErnte is refused at once, and the stick is neither
             // used nor broken.
             SetzeFeldSch(2, GuteErnte);
           },
           "2",
           {"1 ES: Ihr habt den Erntestecken schon auf Land 2 (2) angewendet."},
           [] { EXPECT_TRUE(LiesSpSch(1, ErnteStecken)); }},
          {"the stick holds at 0.21",
           [&] {
             stick();
             // One draw decides the stick's fate: 0.21 keeps it, and the field's RP yield limit
             // rises to 80.
             ScriptRandom({0.21});
           },
           "2", spell,
           [] {
             EXPECT_TRUE(LiesFeldSch(2, GuteErnte));
             EXPECT_EQ(RPErtrMax(2, 2), 80);
             EXPECT_TRUE(LiesSpSch(1, ErnteStecken));
             EXPECT_EQ(ScriptedRandomLeft(), 0u);
           }},
          {"the stick breaks below 0.2",
           [&] {
             stick();
             // At 0.19 the spell still takes effect on field 2, but the stick is removed from
             // tribe 1.
             ScriptRandom({0.19});
           },
           "2",
           {spell[0], spell[1], "1 Leider ist der Erntestecken dabei zerbrochen."},
           [] {
             EXPECT_TRUE(LiesFeldSch(2, GuteErnte));
             EXPECT_FALSE(LiesSpSch(1, ErnteStecken));
           }},
      });
}

// ---- RP --------------------------------------------------------------------------------

TEST_F(ProduktionTest, RPChecksTheFieldAndTheSiteType) {
  const auto rich = [] { Rich(); };
  // A refusal sets the problem mark only and charges nothing: resources stay as Rich left them and
  // the cost sums stay at zero.
  const auto refused = [] {
    ExpectMarks(true, false, false);
    ExpectResources(100000, 10000, 10000);
    ExpectRPCosts(0, 0, 0);
  };
  // Types 0 and 10 lie outside the range; 6 and 7 are refused as well, and VP also leaves those
  // two types at zero.
  const Lines noType = {"1 Eine Produktionsstätte 6 gibt es nicht."};
  Run(RPProc,
      {
          {"foreign field",
           rich,
           "8 1 1",
           {"1 RP: Land 8 (8) wird von Euch nicht beherrscht."},
           refused},
          {"the sea",
           rich,
           "3 1 1",
           {"1 RP 3: In einem unbewohnbaren Landstrich können keine Produktionsstätten errichtet "
            "werden."},
           refused},
          {"type 6", rich, "2 6 1", noType, refused},
          {"type 7", rich, "2 7 1", {"1 Eine Produktionsstätte 7 gibt es nicht."}, refused},
          {"type 0", rich, "2 0 1", {"1 Eine Produktionsstätte 0 gibt es nicht."}, refused},
          {"type 10", rich, "2 10 1", {"1 Eine Produktionsstätte 10 gibt es nicht."}, refused},
          // The order does nothing at all: no marks.
          {"off the map",
           rich,
           "37 1 1",
           {"9998 Spieler 1, Befehl RP: Landstrich 37 ist ungültig."},
           [] {
             // The invalid field stops the order before it is even marked as given.
             EXPECT_FALSE(LiesSpSch(1, RPBefohlenSch));
             EXPECT_FALSE(LiesSpSch(1, RPProblemSch));
           }},
          // The count line comes first, then the refusal.
          {"several without RP3 on a foreign field",
           rich,
           "8 1 3",
           {"1 RP 8 1 3: Tja, das hättet Ihr wohl gerne. Aber die Zeit ist für Euch noch nicht "
            "gekommen.",
            "1 RP: Land 8 (8) wird von Euch nicht beherrscht."},
           refused},
      });
}

// The per-site costs follow from the payments: Försterei 200 gold and 10 peasants; Saline 400
// gold, 5 peasants and 5 slaves; Steinbruch 100 gold and 10 slaves.
TEST_F(ProduktionTest, RPBuildsWithinRoomAndResources) {
  const auto rp3 = [] { SetzeSpSch(1, RP3Sch); };
  Run(RPProc,
      {
          // 15 units of room: TruncUp(15 / 10) = 2 sites, only 15 units added, 2 sites paid.
          {"room for 2 of 5",
           [&] {
             rp3();
             Resources(10000, 1000, 0);
             feld[2].Prodstaette[1] = 25;
           },
           "2 1 5",
           {"1 Ihr könnt nicht alle Produktionsstätten des Typs Försterei aufbauen, die Ihr plant, "
            "da "
            "Land 2 (2) nur noch für 15 e DE Platz hat."},
           [] {
             // The two sites cost 400 gold and 20 peasants, which is 200 and 10 per Försterei.
             EXPECT_EQ(feld[2].Prodstaette[1], 40);
             ExpectResources(9600, 980, 0);
             ExpectRPCosts(400, 20, 0);
             ExpectMarks(false, true, false);
           }},
          {"the count held to 9, one site without RP3",
           [] { Resources(10000, 1000, 0); },
           "2 1 12",
           {"1 RP 2 1 9: Tja, das hättet Ihr wohl gerne. Aber die Zeit ist für Euch noch nicht "
            "gekommen."},
           [] {
             // The count of 12 is reported as 9, and without RP3Sch only one site of 10 units is
             // built: 200 gold and 10 peasants.
             EXPECT_EQ(feld[2].Prodstaette[1], 10);
             ExpectResources(9800, 990, 0);
             ExpectMarks(false, true, false);
           }},
          {"count 0 builds one",
           [] { Resources(10000, 1000, 100); },
           "2 4 0",
           {},
           [] {
             // A count of 0 still builds one Saline, which costs 400 gold, 5 peasants and 5
             // slaves.
             EXPECT_EQ(feld[2].Prodstaette[4], 10);
             ExpectResources(9600, 995, 95);
             ExpectRPCosts(400, 5, 5);
           }},
          {"9 cut to the room of 40",
           [&] {
             rp3();
             Resources(10000, 1000, 0);
           },
           "2 1 12",
           {"1 Ihr könnt nicht alle Produktionsstätten des Typs Försterei aufbauen, die Ihr plant, "
            "da "
            "Land 2 (2) nur noch für 40 e DE Platz hat."},
           [] {
             // Nine sites would need 90 units but only 40 fit, so 4 sites are built for 800 gold
             // and 40 peasants.
             EXPECT_EQ(feld[2].Prodstaette[1], 40);
             ExpectResources(9200, 960, 0);
           }},
          {"the harvest stick's room of 80",
           [&] {
             rp3();
             Resources(10000, 1000, 1000);
             // GuteErnte raises Steinbruch's room from 20 to 80, so 60 units are free.
             SetzeFeldSch(2, GuteErnte);
             feld[2].Prodstaette[2] = 20;
           },
           "2 2 9",
           {"1 Ihr könnt nicht alle Produktionsstätten des Typs Steinbruch aufbauen, die Ihr "
            "plant, da "
            "Land 2 (2) nur noch für 60 e DE Platz hat."},
           [] {
             // Six sites are built for 600 gold and 60 slaves, and the peasants are untouched.
             EXPECT_EQ(feld[2].Prodstaette[2], 80);
             ExpectResources(9400, 1000, 940);
           }},
          {"no room",
           [] {
             Resources(10000, 1000, 0);
             // The field already holds the Försterei limit of 40, so the order is refused outright
             // and the problem mark is set.
             feld[2].Prodstaette[1] = 40;
           },
           "2 1 1",
           {"1 In Land 2 (2) ist für eine(n) Försterei kein Platz mehr."},
           [] {
             ExpectResources(10000, 1000, 0);
             ExpectMarks(true, false, false);
           }},
          {"gold for 2 of 5",
           [&] {
             rp3();
             // 450 gold pays for 2 sites at 200 each, leaving 50.
             Resources(450, 1000, 0);
           },
           "2 1 5",
           {"1 Ihr habt nur für das Errichten von 2 Produktionsstätten des Typs Försterei Gold."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[1], 20);
             ExpectResources(50, 980, 0);
             ExpectMarks(false, true, false);
           }},
          {"gold for one",
           [&] {
             rp3();
             // 250 gold pays for only one site, leaving 50 again.
             Resources(250, 1000, 0);
           },
           "2 1 5",
           {"1 Ihr habt nur für das Errichten einer einzigen Produktionsstätte des Typs Försterei "
            "Gold."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[1], 10);
             ExpectResources(50, 990, 0);
           }},
          {"gold for none",
           [] { Resources(199, 1000, 0); },
           "2 1 1",
           {"1 Ihr habt für das Errichten einer Produktionsstätte des Typs Försterei kein Gold."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[1], 0);
             ExpectResources(199, 1000, 0);
             ExpectMarks(true, false, false);
           }},
          {"peasants for 2",
           [&] {
             rp3();
             // 25 peasants cover 2 sites at 10 each, leaving 5; the gold paid is 400.
             Resources(10000, 25, 0);
           },
           "2 1 3",
           {"1 Ihr habt nur für das Errichten von 2 Produktionsstätten des Typs Försterei Bauern."},
           [] { ExpectResources(9600, 5, 0); }},
          {"no peasants",
           [] { Resources(10000, 9, 0); },
           "2 1 1",
           {"1 Ihr habt für das Errichten einer Produktionsstätte des Typs Försterei keine "
            "Bauern."},
           [] { ExpectResources(10000, 9, 0); }},
          {"no slaves without RP3",
           [] { Resources(10000, 1000, 9); },
           "2 2 1",
           {"1 Ihr habt für das Errichten einer Produktionsstätte des Typs Steinbruch keine "
            "Sklaven."},
           [] { ExpectResources(10000, 1000, 9); }},
          // Erzmine: 2 x 20 slaves, 30 missing, all from the peasants.
          {"missing slaves enslaved",
           [&] {
             rp3();
             // Each Erzmine costs 300 gold, 10 peasants and 20 slaves, so 40 slaves are needed.
             // With 10 held, 30 peasants are enslaved, and peasants drop 1000-30-20 = 950.
             Resources(10000, 1000, 10);
           },
           "2 3 2",
           {"1 Ihr versklavt für die Errichtung einer Produktionsstätte des Typs Erzmine 30 "
            "Bauern."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[3], 20);
             ExpectResources(9400, 950, 0);
             ExpectRPCosts(600, 20, 40);
           }},
          // Diamantfeld: 4 x 50 slaves, 180 missing, a quarter of 200 peasants
          // enslaved; 70 slaves pay one site.
          {"slaves enslaved, still short",
           [&] {
             // Each Diamantfeld costs 1500 gold, 10 peasants and 50 slaves; the 8500 gold left
             // confirms that one site is paid.
             rp3();
             Resources(10000, 200, 20);
           },
           "2 5 4",
           {"1 Ihr versklavt für die Errichtung einer Produktionsstätte des Typs Diamantfeld 50 "
            "Bauern.",
            "1 Ihr habt nur für das Errichten einer einzigen Produktionsstätte des Typs "
            "Diamantfeld "
            "Sklaven."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[5], 10);
             ExpectResources(8500, 140, 20);
           }},
          // Schnapsbrennerei: the 40 peasants pay the two sites, none is left to
          // enslave for the 10 slaves missing, so the slaves pay one site.
          {"the sites' peasants are not enslaved",
           [&] {
             rp3();
             // Each Schnapsbrennerei costs 600 gold, 20 peasants and 10 slaves. The one site built
             // leaves 9400 gold, 20 peasants and 0 slaves.
             Resources(10000, 40, 10);
           },
           "2 8 2",
           {"1 Ihr habt nur für das Errichten einer einzigen Produktionsstätte des Typs "
            "Schnapsbrennerei Sklaven."},
           [] {
             EXPECT_EQ(feld[2].Prodstaette[8], 10);
             ExpectResources(9400, 20, 0);
           }},
          // The refusal keeps the slaves enslaved before it.
          {"enslaved, then no room",
           [&] {
             rp3();
             Resources(10000, 100, 0);
             // The Steinbruch limit of 20 is already reached. The 10 peasants are enslaved before
             // the room check, and that enslavement stays after the refusal: 90 peasants and 10
             // slaves.
             feld[2].Prodstaette[2] = 20;
           },
           "2 2 1",
           {"1 Ihr versklavt für die Errichtung einer Produktionsstätte des Typs Steinbruch 10 "
            "Bauern.",
            "1 In Land 2 (2) ist für eine(n) Steinbruch kein Platz mehr."},
           [] {
             ExpectResources(10000, 90, 10);
             ExpectRPCosts(0, 0, 0);
             ExpectMarks(true, false, false);
           }},
      });
}

TEST_F(ProduktionTest, RPSummaryOverTheYearsMarks) {
  // Tribe 1: two sites; 2: one site and a refusal; 3: two sites and a
  // refusal; 4: one site; 5: only refusals. Home fields are theirs.
  for (int sp = 1; sp <= 5; ++sp) {
    // Every tribe gets the same stock before the orders are stored.
    spi[sp].Gold = 10000;
    spi[sp].Bauern = 1000;
    spi[sp].Sklaven = 100;
  }
  // Tribe 1 builds a Försterei and a Saline: 200+400 gold, 10+5 peasants and 0+5 slaves, which
  // matches its summary line.
  const Lines orders = {"1 RP 1 1", "1 RP 1 4",  "2 RP 8 1",  "2 RP 8 6", "3 RP 15 9",
                        "3 RP 1 1", "3 RP 15 9", "4 RP 22 4", "5 RP 1 1", "5 RP 36 7"};
  for (const std::string& o : orders) StoreCmd(Befehlszahl, o);
  // Tribe 3's two type-9 sites cost 30 slaves each, so 60 pays for both exactly.
  spi[3].Sklaven = 60;
  Proc("RP", RPProc);
  TakeLines();
  // A tribe that no longer exists has no summary.
  ASSERT_TRUE(LiesSpSch(4, MindestensEinGuterRPSch));
  // Field 22, where tribe 4 built, loses its owner. Tribe 4 keeps its good mark but gets no line.
  feld[22].Spielernr = 0;
  // The wording depends on what happened: tribe 1 had no refusal and reads "Die
  // Produktionsstätten", while tribes 2 and 3 had a refusal and read "übrige" or "übrigen"
  // according to the count.
  RPMeldungen();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Die Produktionsstätten werden wie von Euch befohlen eingerichtet (Kosten: "
                   "600 Goldohren, 15 Bauern, 5 Sklaven).",
                   "2 Die übrige Produktionsstätte wird wie von Euch befohlen eingerichtet "
                   "(Kosten: 200 Goldohren, 10 Bauern, 0 Sklaven).",
                   "3 Die übrigen Produktionsstätten werden wie von Euch befohlen eingerichtet "
                   "(Kosten: 1000 Goldohren, 60 Bauern, 60 Sklaven)."}));
  // Tribe 5 had only refusals, so it gets no summary line, yet both its marks are set.
  EXPECT_TRUE(LiesSpSch(5, RPBefohlenSch));
  EXPECT_TRUE(LiesSpSch(5, RPProblemSch));
}

// ---- GR and GM -----------------------------------------------------------------------------

TEST_F(ProduktionTest, GRTestsInOrderAndBuildsAPit) {
  // Just enough for one pit: 2 magicians and 200 peasants, so that 1 magician and 150 peasants
  // remain after it is built.
  const auto ready = [] {
    SetzeSpSch(1, KenntSchlangengruben);
    spi[1].Magier = 2;
    Resources(1000, 200, 100);
  };
  // One pit costs 1 magician, 50 peasants, 100 slaves and 1000 gold.
  const Lines built = {
      "1 Ihr schickt 1 Magier, 50 Bauern und 100 Sklaven mit 1000 G nach Land 2 (2), um eine "
      "Schlangengrube zu bauen."};
  const Lines noSlaves = {
      "1 Um eine Schlangengrube zu bauen, hättet Ihr 100 Sklaven benötigt, die Ihr leider nicht "
      "habt."};
  // Checks that a refused order spent nothing and built nothing.
  const auto untouched = [] {
    EXPECT_EQ(feld[2].Schlangengrube, 0);
    EXPECT_EQ(spi[1].Magier, 2);
    ExpectResources(1000, 200, 100);
  };
  Run(GRProc,
      {
          {"no knowledge", [] { Resources(1000, 200, 100); }, "2", {"1 Kein Befehl GR"}},
          {"off the map", ready, "0", {"9998 Spieler 1, Befehl GR: Landstrich 0 ist ungültig."}},
          {"foreign field", ready, "8", {"1 GR 8: Ihr kontrolliert Land 8 (8) nicht."}, untouched},
          {"no adders",
           ready,
           "4",
           {"1 In Land 4 (4) könnt Ihr keine Schlangengruben bauen, weil die Natterndichte dort zu "
            "gering ist."},
           untouched},
          {"the home",
           ready,
           "1",
           {"1 In Land 1 (1) könnt Ihr keine Schlangengrube bauen, weil es Euer Stammeslandstrich "
            "ist."},
           [] { EXPECT_EQ(feld[1].Schlangengrube, 0); }},
          {"full",
           [&] {
             ready();
             // A pit count of 20 is the limit, so a further pit is refused.
             feld[2].Schlangengrube = 20;
           },
           "2",
           {"1 In Land 2 (2) könnt Ihr keine weiteren Schlangengruben bauen, da der DE schon bei "
            "20 "
            "liegt."}},
          {"one magician",
           [&] {
             ready();
             // With a single magician none would remain after the build, so the order is refused.
             spi[1].Magier = 1;
           },
           "2",
           {"1 Um eine Schlangengrube zu bauen, müßt Ihr 1 Magier einsetzen, und es muß danach "
            "noch "
            "ein Magier übrigbleiben."}},
          {"199 peasants",
           [&] {
             ready();
             // 199 - 50 = 149 is below the 150 that must remain.
             spi[1].Bauern = 199;
           },
           "2",
           {"1 Um eine Schlangengrube zu bauen, müßt Ihr 50 Bauern einsetzen, und es müssen "
            "hinterher "
            "noch 150 Bauern übrigbleiben."}},
          {"built with the least", ready, "2", built,
           [] {
             // The least that builds leaves 0 gold, 150 peasants, 0 slaves and 1 magician.
             EXPECT_EQ(feld[2].Schlangengrube, 10);
             EXPECT_EQ(spi[1].Magier, 1);
             ExpectResources(0, 150, 0);
           }},
          {"19 becomes 20",
           [&] {
             ready();
             // Adding 10 to 19 is cut to the limit of 20.
             feld[2].Schlangengrube = 19;
           },
           "2", built, [] { EXPECT_EQ(feld[2].Schlangengrube, 20); }},
          {"one peasant in chains",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // One slave is missing and 200 div 4 = 50 is more than 1, so one peasant is chained:
             // 199, then 149 after the 50 sent.
             spi[1].Sklaven = 99;
           },
           "2",
           {"1 Für die von Euch gewünschte Schlangengrube legt Ihr zunächst eilends einen Bauern "
            "in "
            "Ketten.",
            built[0]},
           [] { ExpectResources(0, 149, 0); }},
          {"60 peasants in chains",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // 60 slaves are missing and 400 div 4 = 100, so 60 are chained; 400 - 60 - 50 = 290
             // peasants remain.
             Resources(1000, 400, 40);
           },
           "2",
           {"1 Für die von Euch gewünschte Schlangengrube legt Ihr zunächst eilends 60 Bauern in "
            "Ketten.",
            built[0]},
           [] { ExpectResources(0, 290, 0); }},
          // 60 missing is not fewer than 240 div 4.
          {"too few peasants to chain",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             Resources(1000, 240, 40);
           },
           "2",
           {noSlaves[0],
            "1 Eure geringe Bauernzahl läßt es auch nicht zu, vorher eilends 60 Bauern in Ketten "
            "zu "
            "legen."},
           [] { ExpectResources(1000, 240, 40); }},
          {"no slaves without RP3",
           [&] {
             ready();
             // Even 4000 peasants do not help without RP3Sch, since no peasants are chained.
             Resources(1000, 4000, 40);
           },
           "2", noSlaves},
          {"chained, then no gold",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // The chaining comes before the gold check and is not undone: peasants 199, slaves
             // 100, gold still 999.
             Resources(999, 200, 99);
           },
           "2",
           {"1 Für die von Euch gewünschte Schlangengrube legt Ihr zunächst eilends einen Bauern "
            "in "
            "Ketten.",
            "1 Um eine Schlangengrube zu bauen, hättet Ihr 1000 Goldohren benötigt, die Ihr leider "
            "nicht habt."},
           [] {
             EXPECT_EQ(feld[2].Schlangengrube, 0);
             ExpectResources(999, 199, 100);
           }},
      });
}

TEST_F(ProduktionTest, GMWithBothCostSchemes) {
  // One cost scheme of the Goldmine order: the knowledge switch, the GoldminenVersion, and the
  // merchants K, peasants B, slaves S and gold G that one mine costs.
  struct Scheme {
    const char* what;
    TribeSwitch knows;
    int16_t version;
    int32_t K, B, S, G;
    std::string line;
  };
  const std::vector<Scheme> schemes = {
      {"simple mines", KenntGoldminen, 0, 20, 0, 100, 2000,
       "1 Ihr schickt 20 Kaufleute und 100 Sklaven mit 2000 G nach Land 2 (2), um eine Goldmine "
       "zu bauen."},
      {"true mines", KenntWahreGoldminen, 0, 20, 50, 100, 5000,
       "1 Ihr schickt 20 Kaufleute, 50 Bauern und 100 Sklaven mit 5000 G nach Land 2 (2), um eine "
       "Goldmine zu bauen."},
      {"simple mines, dearer version", KenntGoldminen, 1, 50, 100, 200, 2000,
       "1 Ihr schickt 50 Kaufleute, 100 Bauern und 200 Sklaven mit 2000 G nach Land 2 (2), um "
       "eine Goldmine zu bauen."},
      {"true mines, dearer version", KenntWahreGoldminen, 1, 50, 100, 200, 5000,
       "1 Ihr schickt 50 Kaufleute, 100 Bauern und 200 Sklaven mit 5000 G nach Land 2 (2), um "
       "eine Goldmine zu bauen."},
  };
  // The whole case table is built and run again for each scheme; the lambdas hold m by reference,
  // which stays valid because Run is called inside this iteration.
  for (const Scheme& m : schemes) {
    SCOPED_TRACE(m.what);
    // The least that builds: K merchants, 4B peasants, S slaves, G gold.
    const auto ready = [&m] {
      SetzeSpSch(1, m.knows);
      // GoldminenVersion 1 raises the merchant, peasant and slave costs of both mine kinds, but
      // not the gold.
      all.GoldminenVersion = m.version;
      spi[1].Kaufleute = m.K;
      // B peasants are spent and 3B must remain, so 4B is the least that builds; for example, 400
      // peasants when B is 100.
      Resources(m.G, 4 * m.B, m.S);
    };
    const std::string peasants = "1 Um eine Goldmine zu bauen, müßt Ihr " + std::to_string(m.B) +
                                 " Bauern einsetzen, und es müssen hinterher noch " +
                                 std::to_string(3 * m.B) + " Bauern übrigbleiben.";
    std::vector<test::HandlerCase> table = {
        {"built",
         ready,
         "2",
         {m.line},
         [&m] {
           // A built mine uses up every merchant, slave and gold piece and leaves exactly 3B
           // peasants.
           EXPECT_EQ(feld[2].GoldMine, 10);
           EXPECT_EQ(spi[1].Kaufleute, 0);
           ExpectResources(0, 3 * m.B, 0);
         }},
        {"one merchant short",
         [&] {
           ready();
           spi[1].Kaufleute = m.K - 1;
         },
         "2",
         {"1 Um eine Goldmine zu bauen, müßt Ihr " + std::to_string(m.K) +
          " Kaufleute einsetzen, und die habt Ihr nicht."}},
        {"one slave short",
         [&] {
           ready();
           spi[1].Sklaven = m.S - 1;
         },
         "2",
         {"1 Um eine Goldmine zu bauen, hättet Ihr " + std::to_string(m.S) +
          " Sklaven benötigt, die Ihr leider nicht habt."}},
        {"one gold short",
         [&] {
           ready();
           spi[1].Gold = m.G - 1;
         },
         "2",
         {"1 Um eine Goldmine zu bauen, hättet Ihr " + std::to_string(m.G) +
          " Goldohren benötigt, die Ihr leider nicht habt."},
         [] { EXPECT_EQ(feld[2].GoldMine, 0); }},
    };
    // Simple mines at version 0 spend no peasants (B is 0), so there is no peasant case for them;
    // 4B - 1 would be -1.
    if (m.B > 0)
      table.push_back({"one peasant short",
                       [&] {
                         ready();
                         spi[1].Bauern = 4 * m.B - 1;
                       },
                       "2",
                       {peasants},
                       [&m] { ExpectResources(m.G, 4 * m.B - 1, m.S); }});
    Run(GMProc, table);
  }
}

TEST_F(ProduktionTest, GMTestsInOrderAndChainsPeasants) {
  const auto ready = [] {
    // The least that builds a simple mine at version 0, which needs no peasants.
    SetzeSpSch(1, KenntGoldminen);
    spi[1].Kaufleute = 20;
    Resources(2000, 100, 100);
  };
  const std::string built =
      "1 Ihr schickt 20 Kaufleute und 100 Sklaven mit 2000 G nach Land 2 (2), um eine Goldmine zu "
      "bauen.";
  Run(GMProc,
      {
          {"no knowledge",
           [] {
             // The same stock without KenntGoldminen: the order is unknown and nothing is built.
             spi[1].Kaufleute = 20;
             Resources(2000, 100, 100);
           },
           "2",
           {"1 Kein Befehl GM"},
           [] { EXPECT_EQ(feld[2].GoldMine, 0); }},
          {"off the map", ready, "37", {"9998 Spieler 1, Befehl GM: Landstrich 37 ist ungültig."}},
          {"foreign field", ready, "8", {"1 GM 8: Ihr kontrolliert Land 8 (8) nicht."}},
          {"no veins",
           ready,
           "4",
           {"1 In Land 4 (4) könnt Ihr keine Goldminen bauen, weil es kaum Goldadern gibt."}},
          {"full",
           [&] {
             ready();
             // A mine count of 20 is the limit, as with pits.
             feld[2].GoldMine = 20;
           },
           "2",
           {"1 In Land 2 (2) könnt Ihr keine weiteren Goldminen bauen, da der DE schon bei 20 "
            "liegt."}},
          {"15 becomes 20",
           [&] {
             ready();
             // Adding 10 to 15 is cut to 20.
             feld[2].GoldMine = 15;
           },
           "2",
           {built},
           [] { EXPECT_EQ(feld[2].GoldMine, 20); }},
          // Unlike a snake pit, a mine may stand on the home field.
          {"at home",
           ready,
           "1",
           {"1 Ihr schickt 20 Kaufleute und 100 Sklaven mit 2000 G nach Land 1 (1), um eine "
            "Goldmine "
            "zu bauen."},
           [] { EXPECT_EQ(feld[1].GoldMine, 10); }},
          {"10 peasants in chains",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // 10 slaves are missing and 100 div 4 = 25 is more than 10, so 10 are chained. No
             // peasants are spent on the mine, so 90 remain.
             spi[1].Sklaven = 90;
           },
           "2",
           {"1 Für die von Euch gewünschte Goldmine legt Ihr zunächst eilends 10 Bauern in Ketten.",
            built},
           [] { ExpectResources(0, 90, 0); }},
          {"too few peasants to chain",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // 25 slaves are missing and 100 div 4 = 25, which is not more than 25, so the order
             // fails and nothing changes.
             spi[1].Sklaven = 75;
           },
           "2",
           {"1 Um eine Goldmine zu bauen, hättet Ihr 100 Sklaven benötigt, die Ihr leider nicht "
            "habt.",
            "1 Eure geringe Bauernzahl läßt es auch nicht zu, vorher eilends 25 Bauern in Ketten "
            "zu "
            "legen."},
           [] { ExpectResources(2000, 100, 75); }},
      });
}

// ---- VP --------------------------------------------------------------------------------

TEST_F(ProduktionTest, VPEquipsTheWholeField) {
  // Exactly what full equipment costs: 10000 gold, 250 peasants and 500 slaves.
  const auto ready = [] {
    SetzeSpSch(1, HeinzelmannSch);
    Resources(10000, 250, 500);
  };
  const std::string done =
      "1 Ihr richtet in Land 2 (2) alle Produktionsstätten ein, die auch nur irgend einzurichten "
      "sind.";
  const auto untouched = [] {
    EXPECT_EQ(feld[2].Prodstaette[4], 0);
    ExpectResources(10000, 250, 500);
  };
  Run(VPProc,
      {
          {"foreign field without the ring",
           [] { Resources(10000, 250, 500); },
           "8",
           {"1 VP: Land 8 (8) wird von Euch nicht beherrscht."}},
          {"off the map", ready, "37", {"9998 Spieler 1, Befehl VP: Landstrich 37 ist ungültig."}},
          {"no ring", [] { Resources(10000, 250, 500); }, "2", {"1 Kein Befehl VP"}, untouched},
          {"the sea",
           ready,
           "3",
           {"1 VP 3: In einem unbewohnbaren Landstrich können keine Produktionsstätten errichtet "
            "werden."}},
          {"gold short",
           [&] {
             ready();
             // Each shortage below is one unit under the fixed price and refuses the order.
             spi[1].Gold = 9999;
           },
           "2",
           {"1 Ihr habt nicht die erforderlichen 10000 G für die Komplettausstattung Land 2 (2)."}},
          {"peasants short",
           [&] {
             ready();
             spi[1].Bauern = 249;
           },
           "2",
           {"1 Ihr habt nicht die erforderlichen 250 Bauern für die Komplettausstattung Land 2 "
            "(2)."}},
          {"slaves short without RP3",
           [&] {
             ready();
             spi[1].Sklaven = 499;
           },
           "2",
           {"1 Ihr habt nicht die erforderlichen 500 Sklaven für die Komplettausstattung von Land "
            "2 "
            "(2)."}},
          {"the missing slaves enslaved",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // 100 slaves are missing and 100 peasants are enslaved: 1101 becomes 1001, then 751
             // after the 250 paid.
             Resources(10000, 1101, 400);
           },
           "2",
           {"1 VP: Ihr versklavt zunächst 100 Bauern.", done},
           [] { ExpectResources(0, 751, 0); }},
          // 1000 peasants must stay beyond the 100 enslaved.
          {"a population crisis",
           [&] {
             ready();
             SetzeSpSch(1, RP3Sch);
             // Here only 1000 peasants would remain after enslaving 100, so the order stops with
             // the crisis line and changes nothing.
             Resources(10000, 1100, 400);
           },
           "2",
           {"1 Krise Land 2 (2)"},
           [] { ExpectResources(10000, 1100, 400); }},
          {"every site to its limit",
           [&] {
             ready();
             // The 30 Försterei units already standing do not lower the price; all 10000, 250 and
             // 500 are still paid.
             feld[2].Prodstaette[1] = 30;
           },
           "2",
           {done},
           [] {
             // The limit for each type on an Ebene, indexed by type: types 6 and 7 get no room at
             // all.
             const int expected[] = {0, 40, 20, 20, 80, 40, 0, 0, 20, 20};
             for (int t = 1; t <= Grundprodzahl; ++t)
               EXPECT_EQ(feld[2].Prodstaette[t], expected[t]);
             ExpectResources(0, 0, 0);
           }},
          {"with the harvest stick",
           [&] {
             ready();
             SetzeFeldSch(2, GuteErnte);
           },
           "2",
           {done},
           [] {
             // With GuteErnte every type that has room goes to 80, Saline included; types 6 and 7
             // stay at 0.
             const int expected[] = {0, 80, 80, 80, 80, 80, 0, 0, 80, 80};
             for (int t = 1; t <= Grundprodzahl; ++t)
               EXPECT_EQ(feld[2].Prodstaette[t], expected[t]);
           }},
      });
}

// ---- Orders as a player writes them ---------------------------------------------------

TEST_F(ProduktionTest, OrdersPassTheSyntaxTestAndReachTheirPhases) {
  // An order text, the result the syntax check must return (0 for accepted) and a check that the
  // phases did their work.
  struct Case {
    std::string order;
    int16_t syntax;
    bool (*done)();
  };
  // A nullptr check is never called, because only orders with syntax 0 run through the phases.
  const std::vector<Case> table = {
      {"ES 2", 0, [] { return LiesFeldSch(2, GuteErnte); }},
      {"ES 8", Syntaxfehler, nullptr},
      {"ES 2\nES 4", 0, [] { return LiesFeldSch(4, GuteErnte); }},
      {"ES 2\nES 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"RP 2 1 5", 0, [] { return feld[2].Prodstaette[1] == 40; }},
      {"RP 2 4", 0, [] { return feld[2].Prodstaette[4] == 10; }},
      {"RP 2 6 1", Syntaxfehler, nullptr},
      {"RP 2 1 10", Syntaxfehler, nullptr},
      {"RP 2 1 5 1", ZuvieleParameter, nullptr},
      {"RP 8 1 1", Syntaxfehler, nullptr},
      // One site per order: eight orders fill a Saline.
      {"RP 2 4\nRP 2 4\nRP 2 4\nRP 2 4\nRP 2 4\nRP 2 4\nRP 2 4\nRP 2 4\nRP 2 1\nRP 2 2", 0,
       [] { return feld[2].Prodstaette[4] == 80 && feld[2].Prodstaette[2] == 10; }},
      {"GR 2\nGR 2", 0, [] { return feld[2].Schlangengrube == 20; }},
      {"GR 2\nGR 2\nGR 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"GM 2\nGM 2", 0, [] { return feld[2].GoldMine == 20; }},
      {"GM 2\nGM 2\nGM 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"GM 37", Syntaxfehler, nullptr},
      {"VP 2", 0, [] { return feld[2].Prodstaette[9] == 20; }},
      {"VP 2\nVP 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"VP 8", Syntaxfehler, nullptr},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    // The world is rebuilt for each case, so no case sees fields or tribe state left by another.
    BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    Rich();
    // Tribe 1 gets every switch the five orders need, so only the order text decides the outcome.
    for (TribeSwitch s :
         {ErnteStecken, RP3Sch, KenntSchlangengruben, KenntGoldminen, HeinzelmannSch})
      SetzeSpSch(1, s);
    // A rejected order is only compared with its expected code and is never run.
    ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
    if (c.syntax != 0) continue;
    std::istringstream lines(c.order);
    // Each line of the order becomes a stored order of tribe 1.
    for (std::string l; std::getline(lines, l);) StoreCmd(Befehlszahl, "1 " + l);
    // Two draws cover the case with two ES orders; the ES test shows that 0.5 lies above the value
    // that breaks the stick.
    ScriptRandom({0.5, 0.5});  // the harvest stick holds
    // The phases run in turn order, with the RP summary after RP, so orders of different kinds in
    // one case act on one another's results.
    Proc("ES", ESProc);
    Proc("RP", RPProc);
    RPMeldungen();
    Proc("GR", GRProc);
    Proc("GM", GMProc);
    Proc("VP", VPProc);
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace gub
