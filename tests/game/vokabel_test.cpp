// Structural checks of the vocabulary: they catch slips in the tables
// without restating them.
#include "game/vokabel.h"

#include <gtest/gtest.h>

#include <string>

namespace gub {
namespace {

// Products from ErstesBProdukt on each have up to three (code, amount) pairs. Empty pairs may only
// come last, each code must be lower than the product's own code so that no recipe uses itself or
// a later product, and every recipe needs at least two ingredients.
TEST(Vokabel, EveryRecipeUsesOnlyLowerCodedIngredients) {
  for (int p = ErstesBProdukt; p <= Prodzahl; ++p) {
    SCOPED_TRACE("product " + std::to_string(p));
    bool ended = false;
    int ingredients = 0;
    for (int i = 1; i <= 3; ++i) {
      const int code = KompositionsTab[p][i][1];
      const int amount = KompositionsTab[p][i][2];
      // An empty pair has amount 0 and ends the list; any filled pair after it fails the check
      // below.
      if (code == 0) {
        EXPECT_EQ(amount, 0) << "empty pair " << i;
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "ingredient " << i << " behind an empty pair";
      EXPECT_GE(code, 1);
      EXPECT_LT(code, p) << "ingredient " << i;
      EXPECT_GT(amount, 0) << "ingredient " << i;
      ++ingredients;
    }
    EXPECT_GE(ingredients, 2);
  }
}

TEST(Vokabel, LakeAndVolcanoYieldNothing) {
  for (int k = 1; k <= Grundprodzahl; ++k) {
    SCOPED_TRACE("site " + std::to_string(k));
    // The two tables are indexed in opposite orders: ProdErtrTb by site then terrain, RPErtrOg by
    // terrain then site.
    EXPECT_EQ(ProdErtrTb[k][See], 0.0);
    EXPECT_EQ(ProdErtrTb[k][Vulkan], 0.0);
    EXPECT_EQ(RPErtrOg[See][k], 0);
    EXPECT_EQ(RPErtrOg[Vulkan][k], 0);
    for (int t = Ebene; t <= Sumpf; ++t) EXPECT_GT(ProdErtrTb[k][t], 0.0) << "terrain " << t;
  }
  EXPECT_EQ(VFaktor[See], 0.0);
  EXPECT_EQ(VFaktor[Vulkan], 0.0);
  for (int t = Ebene; t <= Sumpf; ++t) EXPECT_GT(VFaktor[t], 1.0) << "terrain " << t;
}

TEST(Vokabel, SitesWithoutANameCostAndHoldNothing) {
  for (int k = 1; k <= Grundprodzahl; ++k) {
    SCOPED_TRACE("site " + std::to_string(k));
    const bool named = !ProdStName[k].empty();
    EXPECT_EQ(named, !ProdStKuerzel[k].empty());
    // The leather and food sites are the only sites without a name.
    EXPECT_EQ(named, k != LederCode && k != LECode);
    EXPECT_EQ(named, RPTab[k][1] > 0) << "gold cost";
    int room = 0;
    // A named site must have room on at least one terrain, summed over all terrains.
    for (int t = 1; t <= Terrainzahl; ++t) room += RPErtrOg[t][k];
    EXPECT_EQ(named, room > 0);
  }
}

TEST(Vokabel, MedalThresholdsRiseStrictly) {
  for (int i = 2; i <= OrdenOg; ++i) {
    EXPECT_LT(Ordensgrenze[i - 1], Ordensgrenze[i]) << "medal " << i;
  }
}

TEST(Vokabel, RanksNeedNoFewerSubChiefsThanTheRankBelow) {
  for (int r = Haeuptling; r <= Hochkoenig; ++r) EXPECT_LE(Ranggr[r - 1], Ranggr[r]) << r;
}

// Checks each entry from the table type's Low to High bound: it must not be empty and must be at
// most width bytes long.
template <typename Table>
void ExpectNamed(const Table& table, std::size_t width, const char* what) {
  for (long i = Table::Low; i <= Table::High; ++i) {
    EXPECT_FALSE(table[i].empty()) << what << " " << i;
    EXPECT_LE(table[i].size(), width) << what << " " << i;
  }
}

TEST(Vokabel, EveryProductTerrainRankAndMedalHasAName) {
  ExpectNamed(ProdName, 20, "ProdName");
  ExpectNamed(TerrainName, 7, "TerrainName");
  ExpectNamed(MannRangName, 15, "MannRangName");
  ExpectNamed(FrauRangName, 15, "FrauRangName");
  ExpectNamed(DZBez, 20, "DZBez");
  ExpectNamed(Ordensname, 60, "Ordensname");
  ExpectNamed(ThaumZutat, 20, "ThaumZutat");
  // Product abbreviations are exactly two characters long.
  for (int p = 1; p <= Prodzahl; ++p) EXPECT_EQ(ProdKuerzel[p].size(), 2u) << p;
}

TEST(Vokabel, PricesArePositive) {
  for (int p = 1; p <= Prodzahl; ++p) {
    EXPECT_GT(Preistabelle[p][1], 0.0) << p;
    EXPECT_GT(Preistabelle[p][2], 0.0) << p;
    EXPECT_GT(MarktSchwankung[p], 0.0) << p;
  }
  // Food is not 36 but 36.14625, with exponent 4.
  EXPECT_EQ(Preistabelle[LECode][1], 36.14625);
  EXPECT_EQ(Preistabelle[LECode][2], 4.0);
}

TEST(Vokabel, NamesAreCodePage437) {
  // "Koloß" and "Försterei": the sharp s is byte 225, the o umlaut 148.
  EXPECT_EQ(ProdName[KolossCode], "Kolo\xE1");
  EXPECT_EQ(ProdStName[HolzCode], "F\x94rsterei");
}

}  // namespace
}  // namespace gub
