#include "game/tally.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/game_world.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

class TallyTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    test::MakeSmallWorld();
    ForgetTally();
    // Tribe 1 holds fields 1, 2 and 9 (armies, castles, sites, carts),
    // tribe 2 its home and a hideout on field 3; field 4 names a controller
    // and field 5 a hideout owner beyond the tribes.
    for (int f : {2, 9}) feld[f].Kontrolleur = 1;
    feld[1].Soldaten = 100;
    feld[2].Soldaten = 250;
    feld[9].Soldaten = 7;
    feld[2].Burgklasse = 3;
    feld[9].Burgklasse = 1;
    feld[2].Prodstaette[1] = 2;
    feld[9].Prodstaette[1] = 1;
    feld[9].Prodstaette[8] = 4;
    feld[9].Wagen = 2;
    feld[3].Gubhortbesitzer = 2;
    feld[12].Gubhortbesitzer = 2;
    feld[4].Kontrolleur = 99;
    feld[4].Soldaten = 1000;
    feld[5].Gubhortbesitzer = -3;
    spi[1].Bauern = 40;
    spi[1].Kaufleute = 3;
  }
  void TearDown() override {
    ForgetTally();
    ResetGameTables();
    TempDirTest::TearDown();
  }
};

TEST_F(TallyTest, SumsAgreeWithTheGameRoutines) {
  for (int sp : {1, 2, 3}) {
    SCOPED_TRACE(sp);
    EXPECT_EQ(TallySoldatensumme(sp), Soldatensumme(sp));
    EXPECT_EQ(TallyGesamtbevoelkerung(sp), Gesamtbevoelkerung(sp));
    EXPECT_EQ(TallyBurgensumme(sp), Burgensumme(sp));
    EXPECT_EQ(static_cast<int16_t>(Tally(sp).Fields.size()), KontrollierteLS(sp));
    for (int code = 1; code <= 9; ++code) EXPECT_EQ(TallyGesamtDE(sp, code), GesamtDE(sp, code));
  }
  EXPECT_EQ(TallySoldatensumme(1), 357);
  EXPECT_EQ(TallyGesamtbevoelkerung(1), 400);
  EXPECT_EQ(TallyGesamtDE(1, 8), 4);
}

TEST_F(TallyTest, FieldsHideoutsAndCarts) {
  EXPECT_EQ(Tally(1).Fields, (std::vector<int32_t>{1, 2, 9}));
  EXPECT_TRUE(Tally(1).Carts);
  EXPECT_FALSE(Tally(2).Carts);
  EXPECT_EQ(Tally(2).Hideouts, (std::vector<int32_t>{3, 12}));
  EXPECT_TRUE(Tally(1).Hideouts.empty());
  // numbers beyond the tribes count for no one
  EXPECT_TRUE(Tally(99).Fields.empty());
  EXPECT_TRUE(Tally(0).Fields.empty());
}

TEST_F(TallyTest, GatheredOncePerRun) {
  EXPECT_EQ(TallySoldatensumme(1), 357);
  feld[1].Soldaten = 0;
  EXPECT_EQ(TallySoldatensumme(1), 357);  // the run goes on with its tally
  ForgetTally();
  EXPECT_EQ(TallySoldatensumme(1), 257);
  // another game: gathered anew without being told
  test::MakeWorld(5, 5, 4);
  test::PlaceTribe(4, 25);
  EXPECT_EQ(Tally(4).Fields, (std::vector<int32_t>{25}));
}

TEST_F(TallyTest, SumsHeldAt32Bits) {
  for (int f = 1; f <= 3; ++f) {
    feld[f].Kontrolleur = 3;
    feld[f].Soldaten = 2000000000;
  }
  EXPECT_EQ(TallySoldatensumme(3), 2147483647);
  EXPECT_EQ(Tally(3).Soldiers, 6000000000LL);
}

}  // namespace
}  // namespace gub
