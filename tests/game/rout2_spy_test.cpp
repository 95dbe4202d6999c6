// The spy's chance test, the blur and the spy report.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "support/game_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::GameTest;

using SpyTest = GameTest;

TEST_F(SpyTest, WahrschPassesWhenTheDrawIsAtMostTheChance) {
  struct Case {
    int32_t stake;
    uint8_t weight;
    double draw;
    bool passes;
  };
  // p = 0.9 (1 - (1 - w^2/442)^passes); 1 pass for stake 1, 3 for 150, 6 for 1000.
  const Case cases[] = {
      {1, 21, 0.89796, true},     {1, 21, 0.89797, false},    // 0.8979638
      {1, 1, 0.002036, true},     {1, 1, 0.002037, false},    // 0.0020362
      {150, 1, 0.006094, true},   {150, 1, 0.006095, false},  // 0.0060948
      {1000, 1, 0.012148, true},  {1000, 1, 0.012149, false}, // 0.0121483
      {0, 1, 0.002036, true},     {-7, 1, 0.002037, false},   // one pass as for 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stake << " " << int(c.weight) << " " << c.draw);
    // The second draw is spare: one draw left afterwards proves Wahrsch takes exactly one.
    ScriptRandom({c.draw, 0.5});
    // With stake 1 and weight 21, one pass gives 0.9 × 441/442 ≈ 0.89796, so a draw of 0.89796
    // passes and 0.89797 fails; the chance never exceeds 0.9.
    EXPECT_EQ(Wahrsch(1, c.stake, c.weight), c.passes);
    EXPECT_EQ(ScriptedRandomLeft(), 1u);  // exactly one draw
  }
}

TEST_F(SpyTest, AnAllKnowingSpyPassesEveryTestButStillDraws) {
  // With AllWissendSch set, tribe 2 passes even a 0.99 draw against the rare weight, yet the draw
  // is still taken.
  SetzeSpSch(2, AllWissendSch);
  ScriptRandom({0.99, 0.5});
  EXPECT_TRUE(Wahrsch(2, 1, SehrSelten));
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  ScriptRandom({0.99});
  // Tribe 1 lacks the switch, so 0.99 against the small chance of SehrSelten fails.
  EXPECT_FALSE(Wahrsch(1, 1, SehrSelten));
  ScriptRandom({0.99});
  EXPECT_FALSE(Wahrsch(9, 1, SehrSelten));  // no such tribe: no switch to read
}

TEST_F(SpyTest, UngefBlursByUpToTheValueOverTheRootOfTheStake) {
  struct Case {
    int32_t count, stake;
    double u1, u2;
    int32_t expected;
  };
  const Case cases[] = {
      {100, 1, 0.0, 0.5, 150},      // root 1: off by up to the whole value
      {100, 1, 0.75, 0.0, 25},      // u1 is drawn first and subtracted
      {100, 10000, 0.0, 0.999, 101}, // root 100: off by a hundredth
      {100, 10001, 0.5, 0.0, 100},  // k = 1: 99.5 rounds away from zero
      {10, 1, 0.99, 0.0, 0},        // 0.1 rounds to 0
      {5, 0, 0.0, 0.5, 8},          // a stake below 1 counts as 1; 7.5 rounds up
      {5, -40, 0.0, 0.5, 8},
      {-100, 1, 0.0, 0.5, 0},       // never below 0
      {std::numeric_limits<int32_t>::max(), 1, 0.0, 0.5, std::numeric_limits<int32_t>::max()},
      {7, 49, 0.3, 0.9, 8},         // root 7: k = 1, 7 + 0.6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " " << c.stake);
    ScriptRandom({c.u1, c.u2});
    // The result is count + (u2 − u1) × count / √stake, rounded and kept between 0 and INT32_MAX;
    // e.g. count 7, stake 49: 7 + (0.9 − 0.3) × 7/7 = 7.6, rounded to 8.
    EXPECT_EQ(Ungef(c.count, c.stake), c.expected);
    // Both draws are taken on every case, even when the result is clamped.
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
  }
}

}  // namespace
}  // namespace gub

namespace gub {
namespace {

// Tribe 1 spies on field 6, the home of tribe 2, which has everything a spy
// can see.
class SpyReportTest : public test::GameTest {
 protected:
  // Field 6 and tribe 2 are given a nonzero value for each part a spy can report, so every line of
  // the full report has something to show.
  void SetUp() override {
    GameTest::SetUp();
    MdImSpeicherOeffnen();
    FeldTyp& f = feld[6];
    f.Terrainart = Wald;
    f.Burgklasse = 3;
    f.Durchzugstatus = 2;
    f.Soldaten = 1200;
    f.Katapulte = 5;
    f.Moral = 100;
    f.Erfahrung = 150;  // reported as at most 99
    f.HeerKlasse = 1;
    f.Prodstaette[1] = 40;
    f.Prodstaette[9] = 20;
    f.Gubhortstaerke = 66;
    SetzeFeldSch(6, SchlangengrubenSch);
    SetzeFeldSch(6, MystikfeldErf);

    SpielerTyp& t = spi[2];
    t.Oberherr = 3;
    t.UnterhZahl = 2;
    // Two medal bits give the two-name medal line joined with "und".
    SetArrBit(t.Ordensklasse.v, 1);
    SetArrBit(t.Ordensklasse.v, 19);
    t.Gold = 5000;
    t.Goldboerse = 10;
    t.PV[HolzCode] = 100;
    t.PV[10] = 7;
    t.Bauern = 3000;
    t.Sklaven = 1;
    t.WN = 20;
    t.MN = 30;
    t.Glaube = 120;  // reported as at most 99
    // The spell table has one entry, number 24 named "Feste"; Spruch[1] and Spruchrolle[1] both
    // point to it, so both lists read "Feste".
    Zaubi[1].Nummer = 24;
    Zaubi[1].Name = "Feste";
    Spellanzahl = 1;
    t.Spruch[1] = 24;
    t.Spruch[2] = 77;  // not in the spell table: nothing
    t.Spruchrolle[1] = 24;
    t.Kaufleute = 40;
    t.Steuersatz = 15;
    t.Bazare = 1;
    // Tribe 3 must fetch the club, which stands with tribe 2.
    all.Auftrag[1][1] = 3;
    all.Auftrag[1][2] = AuftrHoleDavovasKeule;
    all.Auftrag[1][4] = 2;
  }
  void TearDown() override {
    // The in-memory report is cleared so its lines do not carry over into the next test.
    ResetMd();
    GameTest::TearDown();
  }
};

// The lines every spy gets, whatever the draws.
const char* const kHeadLines[] = {
    "1 Der Landstrich ist vom Typ Wald.",
    "1 In dem Landstrich wohnt der Stamm von Unterhäuptling Stamm 2.",
};

// The whole report on field 6 and tribe 2, every number exact.
std::vector<std::string> EverythingSeen() {
  // Moral 100 and experience 150 show as 99, and the lone "1 " line is the empty line that closes
  // a report.
  return {
      kHeadLines[0],
      kHeadLines[1],
      "1 Dort rasselt und zischt es vor lauter Nattern.",
      "1 Euer Spion berichtet Euch, daß er einen armen Einsiedler getroffen hat, der einen "
      "entrückten Eindruck macht.",
      "1 Dort steht eine Burg der Klasse 3.",
      "1 Der Durchzugsstatus ist auf 1 G pro Gub gesetzt.",
      "1 1200 Gubs stehen unter Waffen.",
      "1 Heereswerte: 5 Katapulte, Moral 99, Erfahrung 99, Rüstung 0, Waffen 0.",
      // (1 + 100/100) (1 + 150/100), rank 0, class 1
      "1 Jeder Soldat dieses Heeres kämpft 5mal so stark wie ein völlig unausgerüsteter, "
      "unerfahrener und demoralisierter Bauernlümmel eines Unterhäuptlings.",
      "1 Durchschnittserträge der Produktionsstätten:",
      "1 Försterei: 40, Schwefelgrube: 20.",
      "1 In einem Gubhort lauern 66 finstere Gesellen.",
      "1 Der Oberherr ist Stamm 3.",
      "1 Ihm folgen 2 Unterhäuptlinge.",
      "1 Folgende Orden wurden dem Chef des Stammes verliehen:",
      "1 die Ehrennadel für brutale Hinterlist und der Marschallsstab für Mord und Meuchelei.",
      "1 In den Schatztruhen liegen 5000 Goldohren.",
      "1 Er verfügt über einen magischen Geldbörsenbonus von 10%.",
      "1 Produktvorräte:",
      "1 Holz: 100, Natternblut: 7.",
      "1 3000 Gubs versuchen sich als Bauern durchzuschlagen.",
      "1 Der einzige Sklave liegt gut bewacht in einem Luxuskerker.",
      "1 Euer Spion zählt 0 Schweine.",
      "1 Das Wissenschaftsniveau beträgt 20 Punkte.",
      "1 Die Magier forschen auf einem Niveau von 30 Punkten.",
      "1 Das Glaubensniveau beträgt 99 Punkte.",
      "1 Dem Stammesführer wurde kein Mal Gunst erwiesen.",
      "1 Zaubersprüche: Feste.",
      "1 Spruchrollen: Feste.",
      "1 40 Kaufleute betreiben ihre Geschäfte.",
      "1 Die Händler zahlen einen Steuersatz von 15%.",
      "1 Ein Bazar steht auf dem Markt.",
      "1 \x1c" "FTIn einem geheimen Wandschrank steht eine klobige Keule mit den Insignien "
      "Zelvorns.\x1c" "ft",
      "1 ",
  };
}

TEST_F(SpyReportTest, ASpyWhoseEveryTestPassesSeesEverythingExactlyAtEqualDraws) {
  // Equal draws u1 = u2 leave every blurred number exact.
  ScriptRandom(std::vector<double>(500, 0.0));
  // 51 tests and 19 blurred numbers use 51 + 38 = 89 of the 500 draws.
  Spionagebericht(1, 6, 100);
  EXPECT_EQ(MdZeilen(), EverythingSeen());
  // 51 tests and 19 blurred numbers of two draws each.
  EXPECT_EQ(ScriptedRandomLeft(), 500u - 51 - 2 * 19);
}

TEST_F(SpyReportTest, ASpyWhoseEveryTestFailsSeesOnlyWhatNeedsNoTest) {
  // Since a chance is at most 0.9 × 1, a draw of 0.9999 fails every test.
  ScriptRandom(std::vector<double>(500, 0.9999));
  Spionagebericht(1, 6, 100);
  const std::vector<std::string> expected = {
      kHeadLines[0],
      kHeadLines[1],
      "1 Dort steht eine Burg der Klasse 3.",
      "1 1200 Gubs stehen unter Waffen.",
      "1 Der Oberherr ist Stamm 3.",
      "1 Ihm folgen 2 Unterhäuptlinge.",
      "1 Folgende Orden wurden dem Chef des Stammes verliehen:",
      "1 die Ehrennadel für brutale Hinterlist und der Marschallsstab für Mord und Meuchelei.",
      "1 In den Schatztruhen liegen 5000 Goldohren.",
      "1 \x1c" "FTIn einem geheimen Wandschrank steht eine klobige Keule mit den Insignien "
      "Zelvorns.\x1c" "ft",
      "1 ",
  };
  // What remains is what the report gives without a test: terrain, home, castle, soldiers,
  // overlord, vassals, medals, gold, the club and the closing line.
  EXPECT_EQ(MdZeilen(), expected);
  // Every test is drawn even when it fails; only soldiers and gold are blurred.
  EXPECT_EQ(ScriptedRandomLeft(), 500u - 51 - 2 * 2);
}

TEST_F(SpyReportTest, AnAllKnowingSpySeesEverythingUnderFailingDraws) {
  // The switch is on the spying tribe 1, so its tests pass despite the failing draws, and equal
  // draws still leave the numbers exact.
  SetzeSpSch(1, AllWissendSch);
  ScriptRandom(std::vector<double>(500, 0.9999));
  Spionagebericht(1, 6, 100);
  EXPECT_EQ(MdZeilen(), EverythingSeen());
}

TEST_F(SpyReportTest, AFieldWithoutCastleOrHomeTellsOnlyItsTerrainAndController) {
  feld[4].Kontrolleur = 2;
  feld[4].Soldaten = 900;
  ScriptRandom(std::vector<double>(10, 0.0));
  // A field that is no home and has no castle gives only terrain and controller, takes no draw,
  // and leaves out its 900 soldiers.
  Spionagebericht(1, 4, 100);
  const std::vector<std::string> expected = {"1 Der Landstrich ist vom Typ Ebene.",
                                             "1 Er wird von Stamm 2 kontrolliert."};
  EXPECT_EQ(MdZeilen(), expected);  // no army, and no closing empty line
  EXPECT_EQ(ScriptedRandomLeft(), 10u);
}

TEST_F(SpyReportTest, NumbersOutOfRangeCountAsNone) {
  // Each pair has the spy or the field number out of range, so no line is written for any of them.
  for (auto [sp, f] : {std::pair{0, 6}, {4, 6}, {1, 0}, {1, 17}}) {
    Spionagebericht(sp, f, 100);
  }
  EXPECT_TRUE(MdZeilen().empty());

  // Tribe 9 does not exist, so field 6 counts as no home; with castle, switches, sites and hideout
  // cleared, it falls back to the two-line report.
  feld[6].Spielernr = 9;  // a home of no tribe
  feld[6].Burgklasse = 0;
  LoescheFeldSch(6, SchlangengrubenSch);
  LoescheFeldSch(6, MystikfeldErf);
  feld[6].Prodstaette = {};
  feld[6].Gubhortstaerke = 0;
  Spionagebericht(1, 6, 100);
  const std::vector<std::string> expected = {"1 Der Landstrich ist vom Typ Wald.",
                                             "1 Er wird von Stamm 2 kontrolliert."};
  EXPECT_EQ(MdZeilen(), expected);
}

TEST_F(SpyReportTest, LongMedalListsAreSplitAndNamesStayWhole) {
  for (int medal : {18, 25, 27}) SetArrBit(spi[2].Ordensklasse.v, medal);
  ScriptRandom(std::vector<double>(500, 0.9999));
  Spionagebericht(1, 6, 100);
  const std::vector<std::string>& lines = MdZeilen();
  // Head lines, castle, soldiers, overlord, vassals and medal heading come first, so the medal
  // list is at 7 and its second part at 8, then gold, club and the closing line.
  ASSERT_EQ(lines.size(), 12u);
  // Five medals do not fit on one line: the line ends with ";" after a whole name, and the last
  // medal moves to the next line.
  EXPECT_EQ(lines[7],
            "1 die Ehrennadel für brutale Hinterlist, das Großimperiale Erzschwert mit Diamanten "
            "und Eichenlaub, der Marschallsstab für Mord und Meuchelei und das Henkerbeil mit "
            "Diamanten, Eichenlaub und Rubinen;");
  EXPECT_EQ(lines[8], "1 der Onager am Bande.");
}

}  // namespace
}  // namespace gub
