/*
 * Checks the Kugelblitz spell and KugelblitzeAusfuehren on the FateTest world. The spell makes or
 * puts out a lightning on a field. In the phase each lightning damages a field whose controller
 * exists and then moves one step in a drawn direction, going out on a lake and staying merged on a
 * field that already holds one. Phase scripts the damage draws, the field-order draws and the
 * direction draws in that order, so each test's lists show which draws the code takes.
 */
#include "turn/fate/kugelblitz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/fate_world.h"

namespace gub {
namespace {

class KugelblitzTest : public test::FateTest {
 protected:
  // Phase 91 with the damage draws, the 35 draws of the fields' order
  // (all 0: fields 2, 3, ..., 36, 1) and the direction draws.
  static void Phase(std::vector<double> damage, std::vector<double> moves) {
    // The 35 zeros sit between the damage and the direction draws; with fewer, direction draws
    // would be read as order draws.
    damage.insert(damage.end(), 35, 0.0);
    damage.insert(damage.end(), moves.begin(), moves.end());
    ScriptRandom(damage);
    KugelblitzeAusfuehren();
  }
  // Counts the fields carrying the Kugelblitz switch.
  static int Lightnings() {
    int n = 0;
    for (int f = 1; f <= Kfg.FeldOg; ++f) n += LiesFeldSch(f, Kugelblitz) ? 1 : 0;
    return n;
  }
};

const std::string kBlitz = "\x1c" "FTKugelblitz\x1c" "ft";

TEST_F(KugelblitzTest, TheSpellMakesOrPutsOutALightning) {
  // Field 8 mod 7 = 1 gives yellow and 14 mod 7 = 0 gives white; on a lake the caster, tribe 1,
  // gets the failure line and no lightning is set.
  RunCasts({
      {"a new one, coloured by field mod 7", nullptr, KugelblitzZ, 8, 40,
       {"9999 In Land 8 (8) entsteht ein grellgelber " + kBlitz + "."},
       [] { EXPECT_TRUE(LiesFeldSch(8, Kugelblitz)); }},
      {"field 14: weißer", nullptr, KugelblitzZ, 14, 40,
       {"9999 In Land 14 (14) entsteht ein grellweißer " + kBlitz + "."}},
      {"the one there goes out", [] { SetzeFeldSch(8, Kugelblitz); }, KugelblitzZ, 8, 40,
       {"9999 In Land 8 (8) verlöscht ein " + kBlitz + " kläglich."},
       [] { EXPECT_FALSE(LiesFeldSch(8, Kugelblitz)); }},
      {"on a lake", [] { feld[8].Terrainart = See; }, KugelblitzZ, 8, 40,
       {"1 Eure Magier produzieren einen wunderschönen Kugelblitz, der bedauerlicherweise sofort "
        "wieder erlischt."},
       [] { EXPECT_FALSE(LiesFeldSch(8, Kugelblitz)); }},
  });
}

// Field 8, home of tribe 2, which knows lightnings already.
class BlitzschadenTest : public KugelblitzTest {
 protected:
  // Field 8 is tribe 2's land and holds a lightning; because tribe 2 already knows lightnings, its
  // explanation lines are left out.
  void BuildWorld() override {
    KugelblitzTest::BuildWorld();
    SetzeFeldSch(8, Kugelblitz);
    SetzeSpSch(2, KenntKugelBlitz);
  }
};

const char* const kVerheert = "2 Ein Kugelblitz verheert Euren Landstrich in Land 8 (8).";
// direction 1 (down left) from field 8
const std::string kNach13 = "9999 Der " + kBlitz + " in Land 8 (8) wandert nach Land 13 (13).";

TEST_F(BlitzschadenTest, DamageWithAndWithoutCastleOrSoldiers) {
  struct Case {
    const char* what;
    int castle, soldiers, wood, peasants;
    std::vector<double> damage;
    std::vector<std::string> lines;
    int soldiersAfter, woodAfter, peasantsAfter;
  };
  // Traces: 1000 soldiers lose 100; 10000 peasants × 0.1 = 1000 are capped at 100; wood 100 halves
  // to 50. At year 10 the cap is 10 × 10 + 29 = 129, taken from 100000 soldiers and 100000
  // peasants alike.
  const std::vector<Case> cases = {
      // 1000 x 0.1 and 0 + 10 x 10; 10000 x 0.1 capped at 100
      {"castle, soldiers, wood, peasants", 2, 1000, 100, 10000, {0, 0, 0, 0},
       {kVerheert, "2 100 Soldaten kommen im gleißenden Feuer des Blitzes um.",
        "2 Eure Holzvorräte verbrennen.",
        "2 Schreiende Gubs künden von den vielen toten Bauern, die der Kugelblitz gefordert hat "
        "(100 Bauern verscheiden).",
        kNach13},
       900, 50, 9900},
      // the cap Zugnr x 10 + 29
      {"the cap", 2, 100000, 0, 100000, {0.99, 0.999, 0.99, 0.999},
       {kVerheert, "2 129 Soldaten kommen im gleißenden Feuer des Blitzes um.",
        "2 Schreiende Gubs künden von den vielen toten Bauern, die der Kugelblitz gefordert hat "
        "(129 Bauern verscheiden).",
        kNach13},
       100000 - 129, 0, 100000 - 129},
      {"one soldier", 2, 10, 0, 0, {0, 0, 0, 0},
       {kVerheert, "2 Ein Soldat kommt im gleißenden Feuer des Blitzes um.", kNach13},
       9, 0, 0},
      {"nothing of worth", 2, 5, 1, 5, {0, 0, 0, 0},
       {kVerheert, "2 Ihr habt allerdings alles von Wert rechtzeitig in Sicherheit bringen können.",
        kNach13},
       5, 1, 5},
      {"no castle: only the sites", 0, 1000, 100, 10000, {},
       {kVerheert, "2 Eure Produktionsstätten wurden in Mitleidenschaft gezogen.", kNach13},
       1000, 100, 10000},
      {"no soldiers: only the sites", 3, 0, 100, 10000, {},
       {kVerheert, "2 Eure Produktionsstätten wurden in Mitleidenschaft gezogen.", kNach13},
       0, 100, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    FeldTyp& f = feld[8];
    f.Burgklasse = static_cast<int16_t>(c.castle);
    f.Soldaten = c.soldiers;
    for (int16_t& p : f.Prodstaette) p = 60;
    spi[2].PV[HolzCode] = c.wood;
    spi[2].Bauern = c.peasants;
    // Direction draw 0 moves the lightning from field 8 to field 13 in every case.
    Phase(c.damage, {0});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(f.Soldaten, c.soldiersAfter);
    EXPECT_EQ(spi[2].PV[HolzCode], c.woodAfter);
    EXPECT_EQ(spi[2].Bauern, c.peasantsAfter);
    // Without a castle or without soldiers no damage draw is taken and only the sites suffer: 60
    // moves halfway to each limit, (60 + 40) / 2 = 50 and (60 + 20) / 2 = 40.
    if (c.damage.empty()) {
      // above the plain's limits 40 20 20 80 40 . . 20 20: halfway down; 6 and 7 untouched
      const int sites[] = {50, 40, 40, 60, 50, 60, 60, 40, 40};
      for (int p = 1; p <= 9; ++p) EXPECT_EQ(f.Prodstaette[p], sites[p - 1]) << p;
    }
    EXPECT_TRUE(LiesFeldSch(13, Kugelblitz));
    EXPECT_FALSE(LiesFeldSch(8, Kugelblitz));
  }
}

TEST_F(BlitzschadenTest, SitesWithinThePlainsLimitsAreUntouchedAndWriteNothing) {
  // All sites at 20 lie within the limits, so the sites line is left out.
  for (int16_t& p : feld[8].Prodstaette) p = 20;
  Phase({}, {0});
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{kVerheert, kNach13}));
}

TEST_F(BlitzschadenTest, NoDamageWithoutAnExistingControllerButItMoves) {
  for (int controller : {0, 4}) {
    SCOPED_TRACE(controller);
    BuildWorld();
    LoescheFeldSch(8, Kugelblitz);
    SetzeFeldSch(3, Kugelblitz);
    // Controller 0 means none, and 4 is a tribe whose home field 22 is emptied; in both cases the
    // 100 soldiers stay and only the move line is written.
    feld[3].Kontrolleur = static_cast<int16_t>(controller);
    feld[3].Soldaten = 100;
    feld[3].Burgklasse = 2;
    feld[22].Spielernr = 0;  // tribe 4 no longer exists
    // from field 3 (top row) direction 1 leads to field 8
    Phase({}, {0});
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"9999 Der " + kBlitz +
                                                     " in Land 3 (3) wandert nach Land 8 (8)."}));
    EXPECT_EQ(feld[3].Soldaten, 100);
  }
}

TEST_F(BlitzschadenTest, TheFirstHitIsExplainedOnce) {
  LoescheSpSch(2, KenntKugelBlitz);
  Phase({}, {0});
  const std::vector<std::string> lines = TakeLines();
  // The first hit puts seven explanation lines between the damage line and the move line, 9 lines
  // in all.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], kVerheert);
  EXPECT_EQ(lines[1], "2 ");
  EXPECT_EQ(lines[3],
            "2 Der Kugelblitz wird durch den Zauberspruch 46 in die Welt gesetzt und auch wieder "
            "gelöscht.");
  EXPECT_EQ(lines[6], "2 Falls ein Kugelblitz in ein Seefeld wandert, verschwindet er.");
  EXPECT_EQ(lines[7], "2 ");
  EXPECT_TRUE(LiesSpSch(2, KenntKugelBlitz));
  // the next year: no explanation
  LoescheFeldSch(13, Kugelblitz);
  // Puts the lightning back on field 8 for the next year's run.
  SetzeFeldSch(8, Kugelblitz);
  Phase({}, {0});
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{kVerheert, kNach13}));
}

TEST_F(KugelblitzTest, ACornerHasThreeNeighboursAndALakePutsItOut) {
  struct Case {
    double draw;  // after the directions drawn again
    int to;
  };
  // From field 1 directions 1, 4, 5 and 7..9 lead off the map (or nowhere).
  for (const Case& c : std::vector<Case>{{0.15, 7}, {0.25, 8}, {0.6, 2}}) {
    SCOPED_TRACE(c.to);
    BuildWorld();
    SetzeFeldSch(1, Kugelblitz);
    SetzeSpSch(1, KenntKugelBlitz);
    // The draws 0.0, 0.35, 0.5, 0.7, 0.8 and 0.9 give directions 1, 4, 5, 7, 8 and 9, all invalid
    // from field 1, so each is drawn again; c.draw 0.15, 0.25 and 0.6 then give directions 2, 3
    // and 6, which lead to fields 7, 8 and 2. ScriptedRandomLeft proves every draw was taken.
    Phase({}, {0.0, 0.35, 0.5, 0.7, 0.8, 0.9, c.draw});
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    const std::vector<std::string> lines = TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "9999 Der " + kBlitz + " in Land 1 (1) wandert nach Land " +
                                std::to_string(c.to) + " (" + std::to_string(c.to) + ").");
    EXPECT_TRUE(LiesFeldSch(c.to, Kugelblitz));
  }
  BuildWorld();
  SetzeFeldSch(2, Kugelblitz);
  feld[7].Terrainart = See;
  // from field 2 direction 1 (down left) leads to the lake on field 7
  Phase({}, {0.0});
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"9999 Der " + kBlitz +
                                                   " in Land 2 (2) wandert nach Land 7 (7) und "
                                                   "verlöscht dort."}));
  EXPECT_EQ(Lightnings(), 0);
}

// Field 2 comes first in the field order and moves with draw 0.35 (direction 4) onto field 1,
// where it damages tribe 1; one direction draw is enough, and a single lightning remains, marked
// as arrived.
TEST_F(KugelblitzTest, ALightningArrivingOnAnotherKeepsItThereAndTheyMerge) {
  SetzeFeldSch(1, Kugelblitz);
  SetzeFeldSch(2, Kugelblitz);
  SetzeSpSch(1, KenntKugelBlitz);
  // field 2 moves first (direction 4, left, onto field 1); field 1 has
  // arrived and stays
  Phase({}, {0.35});
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Ein Kugelblitz verheert Euren Landstrich in Land 1 (1).", "9999 Der " + kBlitz +
                                                   " in Land 2 (2) wandert nach Land 1 (1)."}));
  EXPECT_EQ(Lightnings(), 1);
  EXPECT_TRUE(LiesFeldSch(1, Kugelblitz));
  EXPECT_TRUE(LiesFeldSch(1, ZugewanderterBlitz));
}

}  // namespace
}  // namespace gub
