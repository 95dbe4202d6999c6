/*
 * Checks HeeresStatuus, which promotes armies by their points and re-prices mercenaries from last
 * year's hirings, together with Zinsenzahlen, on the SpaetjahrTest world. The fixture gives each
 * army class its own starting price so the price rules can be seen class by class. Each test then
 * compares the report, the army fields and the price tables.
 */
#include "turn/fate/heeresstatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "spaetjahr_world.h"
#include "turn/fate/zinsen.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

class HeeresstatusTest : public test::SpaetjahrTest {
 protected:
  void BuildWorld() override {
    SpaetjahrTest::BuildWorld();
    // Prices 21, 22 and so on keep every class above the one below it from the start.
    for (int j = 1; j <= MaxHKlassen; ++j) all.Soeldnerpreis[j] = static_cast<int16_t>(20 + j);
  }
  // Fills one field's army; every other army field keeps what BuildWorld set.
  static void Army(int f, int32_t soldiers, uint8_t klasse, int16_t punkte) {
    feld[f].Soldaten = soldiers;
    feld[f].HeerKlasse = klasse;
    feld[f].HeerPunkte = punkte;
  }
};

TEST_F(HeeresstatusTest, InterestVeteransAndEliteInOneYear) {
  spi[1].Zinsgold = 40;
  // 199 + 2 = 201 passes both the veteran and the elite step in one year, and both lines are
  // written.
  Army(1, 100, Normalheer, 199);
  feld[1].Moral = 50;  // quality 1.5, rounded to 2 points
  Army(8, 10, Normalheer, 39);
  SetzeSpSch(2, KenntHeeresKlassen);
  // With no soldiers the class and points are reset rather than promoted.
  Army(15, 0, Eliteheer, 500);
  Army(20, 5, Normalheer, 100);  // nobody controls it
  Zinsenzahlen();
  HeeresStatuus();
  // Tribe 1 does not know army classes yet, so its lines start with the explanation block; tribe 2
  // knows them and gets only a blank line and the promotion.
  EXPECT_EQ(TakeLines(), (Lines{"1 Zinsen 40", "1 ", "1 .RC *", "1 Veteranen", "1 .RC *", "1 ",
                                "1 Das Heer in \x1c"
                                "FTLand 1 (1)\x1c"
                                "ft wird zum Veteranenheer.",
                                "1 Das Heer in Land 1 (1) wird zum Eliteheer.", "2 ",
                                "2 Das Heer in \x1c"
                                "FTLand 8 (8)\x1c"
                                "ft wird zum Veteranenheer."}));
  EXPECT_EQ(feld[1].HeerPunkte, 201);
  EXPECT_EQ(feld[1].HeerKlasse, Eliteheer);
  EXPECT_TRUE(LiesSpSch(1, KenntHeeresKlassen));
  // 39 + 1 = 40 is enough for veteran here.
  EXPECT_EQ(feld[8].HeerPunkte, 40);
  EXPECT_EQ(feld[8].HeerKlasse, Veteranenheer);
  EXPECT_EQ(feld[15].HeerPunkte, 0);
  EXPECT_EQ(feld[15].HeerKlasse, Normalheer);
  EXPECT_EQ(feld[20].HeerPunkte, 101);
  EXPECT_EQ(feld[20].HeerKlasse, Normalheer);
  EXPECT_EQ(feld[2].HeerKlasse, Normalheer);  // every empty field
  EXPECT_EQ(spi[1].Gold, 40);

  // The next year the elite army only gains its points.
  HeeresStatuus();
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(feld[1].HeerPunkte, 203);
}

TEST_F(HeeresstatusTest, MercenaryPricesFollowTheDemand) {
  struct Case {
    const char* what;
    std::vector<int32_t> letzte, akt;
    std::vector<int16_t> preis, danach;
  };
  // Five tribes: a demand counts from 50 mercenaries last year.
  const std::vector<Case> table = {
      // 0 / 1000 = 0, then 2/3, bounded to 0.7; 100 then 101 by the +1 rule.
      {"1000 to 0", {1000, 0, 40}, {0, 500, 0}, {100, 100, 100}, {70, 100, 101}},
      {"20 20 20", {0, 0, 0}, {0, 0, 0}, {20, 20, 20}, {20, 21, 22}},
      // 200 / 100 = 2: 1.5; 37.5 is rounded away from zero.
      {"double demand", {100, 100, 100}, {200, 200, 200}, {25, 30, 40}, {38, 45, 60}},
      // 110 / 100: 1 + 0.1 / 1.1 gives 109.09; 90 / 100: 1 - 0.1 / 3 gives 145.
      {"a little more, a little less", {100, 100, 0}, {110, 90, 0}, {100, 150, 200}, {109, 145, 200}},
      {"the 16-bit bound",
       {1000, 1000, 1000},
       {3000, 3000, 3000},
       {30000, 30000, 30000},
       {32765, 32766, 32767}},
  };
  // A class priced at or below the one before it is lifted to one above, which turns 20 20 20 into
  // 20 21 22 and keeps the 16-bit case at 32765 32766 32767.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    for (int j = 1; j <= MaxHKlassen; ++j) {
      all.LetzteSoeldner[j] = c.letzte[j - 1];
      all.AktSoeldner[j] = c.akt[j - 1];
      all.Soeldnerpreis[j] = c.preis[j - 1];
    }
    HeeresStatuus();
    for (int j = 1; j <= MaxHKlassen; ++j) {
      EXPECT_EQ(all.Soeldnerpreis[j], c.danach[j - 1]) << j;
      // Afterwards LetzteSoeldner holds this year's hirings and AktSoeldner keeps them.
      EXPECT_EQ(all.LetzteSoeldner[j], c.akt[j - 1]) << j;
      EXPECT_EQ(all.AktSoeldner[j], c.akt[j - 1]) << j;
    }
    EXPECT_TRUE(LiesAllSch(MaessigeSoeldnerpreise));
    EXPECT_TRUE(TakeLines().empty());
  }
}

TEST_F(HeeresstatusTest, NoHiringsLastYearKeepThePriceEvenWithoutTribes) {
  // No tribe exists: 0 mercenaries last year are not fewer than 10 per tribe, yet the ratio is 1, not 5 / 0.
  for (int sp = 1; sp <= 5; ++sp) spi[sp].Feldnr = 0;
  for (int j = 1; j <= MaxHKlassen; ++j) {
    all.Soeldnerpreis[j] = 20;
    all.LetzteSoeldner[j] = 0;
    all.AktSoeldner[j] = 5;
  }
  HeeresStatuus();
  // With no tribes the ratio falls back to 1, so class 1 stays at 20 and only the ordering rule
  // lifts classes 2 and 3 to 21 and 22.
  EXPECT_EQ(all.Soeldnerpreis[1], 20);
  EXPECT_EQ(all.Soeldnerpreis[2], 21);
  EXPECT_EQ(all.Soeldnerpreis[3], 22);
  EXPECT_EQ(all.LetzteSoeldner[1], 5);
}

}  // namespace
}  // namespace gub
