/*
 * Checks the supply price an army pays per step of its route, the men it loses on entering rough
 * terrain, and the singular/plural picker for loss sentences. Nachschubzaehler counts the paid
 * steps and sets the next price, and the forest phrase list (VonListeWald, VonZahlWald) feeds the
 * loss sentences. Both are globals, so the fixture resets them around every test. Random draws are
 * scripted with ScriptRandom, and the report lines are read back with TakeLines.
 */
#include "turn/warfare/nachschub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "ui/listtool.h"

namespace gub {
namespace {

class NachschubTest : public test::WarfareTest {
 protected:
  void SetUp() override {
    WarfareTest::SetUp();
    // The counter is global and carries over between tests; at zero the next step costs the base
    // price.
    Nachschubzaehler = 0;
  }
  void TearDown() override {
    // The phrase list outlives the test, so it is emptied here to keep it out of later tests.
    EraseList(VonListeWald);
    VonZahlWald = 0;
    WarfareTest::TearDown();
  }
  // Replaces the forest phrases and sets their count to the list size; a test can still overwrite
  // VonZahlWald afterwards to make the count disagree with the list.
  static void Waldphrasen(const std::vector<std::string>& Phrasen) {
    EraseList(VonListeWald);
    for (const std::string& p : Phrasen) AppendLine(VonListeWald, p);
    SetupTextListe(VonListeWald);
    VonZahlWald = static_cast<int16_t>(Phrasen.size());
  }
};

// Heer(1, 100) costs 20 at the first step. The expected prices fit 100 men split into riders that
// double and walkers that triple, divided by 5. With 20 carts all ride: 20, 40, 80. With 0 carts
// all walk: 20, 60, 180. With 10 carts, 50 ride and 50 walk: (50·2 + 50·3)/5 = 50, then (50·4 +
// 50·9)/5 = 130.
TEST_F(NachschubTest, EachPaidStepDoublesTheRidersAndTriplesTheWalkers) {
  struct Fall {
    int32_t Wagen;
    int32_t Preise[3];
  };
  for (const Fall& c : {Fall{0, {20, 60, 180}}, Fall{20, {20, 40, 80}}, Fall{10, {20, 50, 130}}}) {
    BuildWorld();
    Heer(1, 100);
    feld[1].Wagen = c.Wagen;
    spi[1].Gold = 1000;
    // BuildWorld runs once per case, so the paid-step counter is cleared again here or the second
    // case would start at a raised price.
    Nachschubzaehler = 0;
    int32_t Gold = 1000;
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Nachschubbetrag(1), c.Preise[i]) << c.Wagen << " carts, step " << i + 1;
      // The third argument is the field the army leaves and the fourth the field it enters; each
      // paid call raises the price of the next one.
      ASSERT_TRUE(Nachschubkosten(1, 1, 2 + i, 3 + i));
      Gold -= c.Preise[i];
      EXPECT_EQ(spi[1].Gold, Gold);
    }
    // Only the first step's line is checked: it names the destination field 3 and the base price.
    EXPECT_EQ(TakeLines()[0], "1 Für den Nachschub nach Land 3 (3) (Ebene) zahlt Ihr 20 G.");
  }
}

// Steps into the tribe's own castle or its own Gubhort cost nothing and leave the counter at 0.
// The first paid step after them therefore still costs the base 20.
TEST_F(NachschubTest, OwnCastlesAndHordeFieldsAreFreeAndKeepThePrice) {
  Heer(1, 100);
  spi[1].Gold = 1000;
  feld[2].Kontrolleur = 1;
  feld[2].Burgklasse = 1;
  feld[3].Gubhortbesitzer = 1;
  feld[3].Terrainart = Wald;
  feld[4].Burgklasse = 1;  // a castle of another tribe costs
  feld[4].Kontrolleur = 2;
  ASSERT_TRUE(Nachschubkosten(1, 1, 1, 2));
  ASSERT_TRUE(Nachschubkosten(1, 1, 2, 3));
  EXPECT_EQ(Nachschubzaehler, 0);
  ASSERT_TRUE(Nachschubkosten(1, 1, 3, 4));
  EXPECT_EQ(Nachschubzaehler, 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Eure Burg in Land 2 (2) erspart Euch die Nachschubkosten.",
                             "1 Euer Gubhort in Land 3 (3) (Wald) erspart Euch die Nachschubkosten.",
                             "1 Für den Nachschub nach Land 4 (4) (Ebene) zahlt Ihr 20 G."}));
  EXPECT_EQ(spi[1].Gold, 980);
}

// 19 gold is one short of the base price 20. The call returns false, sets the army's movement
// target back to the field it left, and takes no gold.
TEST_F(NachschubTest, AnUnpaidStepStopsWhereTheArmyCameFrom) {
  Heer(1, 100);
  spi[1].Gold = 19;
  EXPECT_FALSE(Nachschubkosten(1, 1, 2, 3));
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
  EXPECT_EQ(spi[1].Gold, 19);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Ihr könnt den Nachschub nach Land 3 (3) (Ebene) nicht mehr bezahlen."}));
  // Exactly the price is enough; a computer-led tribe pays without the line.
  MakeComputerLed(1);
  // The gold ends at 0, so the price here is 60, the second-step price. The refused step above had
  // still raised Nachschubzaehler.
  spi[1].Gold = 60;
  EXPECT_TRUE(Nachschubkosten(1, 1, 2, 3));
  EXPECT_EQ(spi[1].Gold, 0);
  EXPECT_TRUE(TakeLines().empty());
}

// 2e9 walkers at 3^30 overflow any 32-bit value, and the price is capped at INT32_MAX.
TEST_F(NachschubTest, LongRoutesHoldThePriceWithin32Bits) {
  Heer(1, 2000000000);
  Nachschubzaehler = 30;
  EXPECT_EQ(Nachschubbetrag(1), 2147483647);
  Heer(1, 5);
  Nachschubzaehler = 19;  // 5 x 3^19 / 5 = 3^19
  // 3^19 = 1162261467 is the largest power of three below 2^31, so no capping happens here.
  EXPECT_EQ(Nachschubbetrag(1), 1162261467);
}

TEST_F(NachschubTest, TerrainLossSentences) {
  struct Fall {
    const char* Was;
    std::vector<std::string> Liste;
    int16_t Zahl;
    std::vector<double> Wuerfe;  // one per man, then the phrase
    std::string Zeile;
  };
  const std::vector<Fall> Faelle = {
      {"one dead, singular", {"einem Bären verspeist, der ihn/sie frißt"}, 1, {0.01, 0.5, 0.5, 0},
       "1 1 Soldatengub wird von einem Bären verspeist, der ihn frißt."},
      {"two dead, plural", {"x", "Zecken ausgesaugt, bis von ihm/ihnen nichts bleibt"}, 2, {0.01, 0.01, 0.5, 0.5},
       "1 2 Soldatengubs werden von Zecken ausgesaugt, bis von ihnen nichts bleibt."},
      {"beyond the list", {"a"}, 3, {0.01, 0.5, 0.5, 0.9},
       "1 1 Soldatengub wird von einem namenlosen Zufallsereignis aus dem Heer entfernt."},
      {"an empty list", {}, 0, {0.01, 0.01, 0.01}, "1 Der Einzug in Land 2 (2) kostet Euer Heer 3 Gubs."},
  };
  for (const Fall& c : Faelle) {
    BuildWorld();
    Heer(1, 3);
    feld[2].Terrainart = Wald;
    Waldphrasen(c.Liste);
    // The count is set after Waldphrasen so that it can differ from the real list length.
    VonZahlWald = c.Zahl;
    ScriptRandom(c.Wuerfe);
    Bewegungsverlust(Wald, 1, 2);
    // Every scripted draw is consumed, which shows one draw per man plus the phrase draw.
    EXPECT_EQ(ScriptedRandomLeft(), 0u) << c.Was;
    EXPECT_EQ(TakeLines(), std::vector<std::string>{c.Zeile}) << c.Was;
  }
}

// The expected losses put the death chance between 0.015 and 0.025 in forest, between 0.045 and
// 0.055 in mountains, and between 0.065 and 0.075 in swamp. A swamp-born army in swamp, plains and
// volcano lose nobody. Heer(1, 6, 4) gives 6 soldiers and 4 mercenaries, 10 men who each draw
// once.
TEST_F(NachschubTest, EachTerrainItsOwnChanceAndSwampHomesLoseNobody) {
  struct Fall {
    int32_t Terrain;
    int32_t Heimat;
    double Wurf;  // every man draws it
    int32_t Uebrig;
  };
  for (const Fall& c : {Fall{Wald, Ebene, 0.015, 0}, Fall{Wald, Ebene, 0.025, 10}, Fall{Gebirge, Ebene, 0.045, 0},
                        Fall{Gebirge, Ebene, 0.055, 10}, Fall{Sumpf, Ebene, 0.065, 0}, Fall{Sumpf, Ebene, 0.075, 10},
                        Fall{Sumpf, Sumpf, 0.0, 10}, Fall{Ebene, Ebene, 0.0, 10}, Fall{Vulkan, Ebene, 0.0, 10}}) {
    BuildWorld();
    MakeComputerLed(1);
    Heer(1, 6, 4);
    feld[1].Terrainart = static_cast<uint8_t>(c.Heimat);
    ScriptRandom(std::vector<double>(10, c.Wurf));
    Bewegungsverlust(c.Terrain, 1, 2);
    EXPECT_EQ(feld[1].Soldaten + feld[1].Soeldner, c.Uebrig) << c.Terrain << " " << c.Wurf;
    // Rows with a draw of 0.0 and no losses consume none of the ten draws, so those terrains are
    // skipped before any man draws.
    EXPECT_EQ(ScriptedRandomLeft(), c.Uebrig == 10 && c.Wurf == 0.0 ? 10u : 0u) << c.Terrain;
    EXPECT_TRUE(TakeLines().empty());  // computer-led: no sentence
  }
}

TEST_F(NachschubTest, MercenariesDieToo) {
  // An army made only of 2 mercenaries; both draw 0.01 and die.
  Heer(1, 0, 2);
  ScriptRandom({0.01, 0.01});
  Bewegungsverlust(Wald, 1, 2);
  EXPECT_EQ(feld[1].Soeldner, 0);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"1 Der Einzug in Land 2 (2) kostet Euer Heer 2 Gubs."});
}

// For 1 the part before each slash is kept, otherwise the part after it. Doubled and surrounding
// spaces disappear, and text without slashes is only trimmed.
TEST(SingularUndPlural, WordsWithASlash) {
  EXPECT_EQ(SingularUndPlural(1, "er/sie  störte/störten ihn/sie"), "er störte ihn");
  EXPECT_EQ(SingularUndPlural(2, "er/sie störte/störten ihn/sie "), "sie störten sie");
  EXPECT_EQ(SingularUndPlural(0, " ohne Strich "), "ohne Strich");
}

}  // namespace
}  // namespace gub
