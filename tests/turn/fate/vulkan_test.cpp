/*
 * Tests the volcano event on a 6 × 6 map. Each case gives a setup, a queue of random draws, the
 * expected lines and a check. Vulkanausbruch raises the counter every year. A volcano erupts when
 * the raised counter reaches 3 × draw + 4. Lava covers the neighbouring fields except homes and
 * destroys the production sites there. A second draw decides whether smoke threatens the next LE
 * harvest.
 */
#include "turn/fate/vulkan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/zufall_world.h"

namespace gub {
namespace {

class VulkanTest : public test::ZufallTest {};

// The volcano on field 14 of the 6 x 6 map: its neighbours are 7, 8, 9,
// 13, 15, 19, 20 and 21, of which 8 and 15 are homes (tribes 2 and 3).
void Volcano(int16_t counter) {
  // Sites are placed on two lava fields (9, 13) and on home 8. Field 9 goes to tribe 4 so that its
  // site loss is reported to tribe 4.
  all.Vulkanort = 14;
  all.VulkanZaehler = counter;
  for (int f : {9, 13, 8}) feld[f].Prodstaette[1] = 5;
  feld[9].Kontrolleur = 4;
}

const std::string kErupts = "9999 Der Vulkan in Land 14 (14) bricht aus.";
const std::string kSmoke =
    "9999 Die aufsteigenden Rauchwolken lassen für die nächste LE-Ernte das Schlimmste befürchten.";
const std::string kSites = "4 Durch den Vulkanausbruch sind alle Produktionsstätten in Land 9 (9) vernichtet.";

// Lava lands on the six neighbours that are not homes, and not on the crater or far field 1. Sites
// are destroyed only on lava fields, and the counter resets to 0.
TEST_F(VulkanTest, TheCounterRisesAndTheVolcanoErupts) {
  const auto lava = [] {
    for (int f : {7, 9, 13, 19, 20, 21}) EXPECT_TRUE(LiesFeldSch(f, LavaSch)) << f;
    for (int f : {8, 14, 15, 1}) EXPECT_FALSE(LiesFeldSch(f, LavaSch)) << f;
    EXPECT_EQ(feld[9].Prodstaette[1], 0);
    EXPECT_EQ(feld[13].Prodstaette[1], 0);
    EXPECT_EQ(feld[8].Prodstaette[1], 5);
    EXPECT_EQ(all.VulkanZaehler, 0);
  };
  // Traced thresholds: counter 4 rises to 5. With a draw of 0.34, 3 × 0.34 + 4 = 5.02 > 5, so it
  // stays calm. With 0.33 it gives 4.99 and erupts. At 7, even a draw of 0.999 gives 6.997, so the
  // seventh year always erupts.
  RunEvents(Vulkanausbruch,
            {
                {"no volcano: the counter still rises", [] { all.VulkanZaehler = 9; }, {}, {},
                 [] { EXPECT_EQ(all.VulkanZaehler, 10); }},
                {"a volcano off the map counts as none", [] { all.Vulkanort = 37; }, {}, {},
                 [] { EXPECT_EQ(all.VulkanZaehler, 1); }},
                {"the fifth year: 5 < 3 * 0.34 + 4", [] { Volcano(4); }, {0.34}, {},
                 [] {
                   EXPECT_EQ(all.VulkanZaehler, 5);
                   EXPECT_FALSE(LiesFeldSch(9, LavaSch));
                 }},
                {"the fifth year: 5 >= 3 * 0.33 + 4", [] { Volcano(4); }, {0.33, 0.5}, {kErupts, kSites},
                 [lava] {
                   lava();
                   // A second draw of 0.49 brings smoke, while 0.5 and 0.9 do not.
                   EXPECT_FALSE(LiesAllSch(MieseWolkenErnte));
                 }},
                {"the seventh year always, with smoke", [] { Volcano(6); }, {0.999, 0.49},
                 {kErupts, kSmoke, kSites},
                 [lava] {
                   lava();
                   EXPECT_TRUE(LiesAllSch(MieseWolkenErnte));
                 }},
                {"a new volcano with a high counter erupts at once", [] { Volcano(200); }, {0.999, 0.9},
                 {kErupts, kSites}},
                {"in a corner only the neighbours on the map", [] { all.Vulkanort = 6; all.VulkanZaehler = 6; },
                 {0.5, 0.9}, {"9999 Der Vulkan in Land 6 (6) bricht aus."},
                 [] {
                   // Corner field 6 has only the on-map neighbours 5, 11 and 12. Every other field
                   // of the 36 stays free of lava.
                   for (int f : {5, 11, 12}) EXPECT_TRUE(LiesFeldSch(f, LavaSch)) << f;
                   for (int f = 1; f <= 36; ++f) {
                     if (f != 5 && f != 11 && f != 12) {
                       EXPECT_FALSE(LiesFeldSch(f, LavaSch)) << f;
                     }
                   }
                 }},
            });
}

TEST_F(VulkanTest, LavaWithoutDestructionKeepsTheSites) {
  Volcano(0);
  // With ProdStBleiben, lava spreads but the sites stay and no line is written.
  LavaVerbreiten(ProdStBleiben);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{});
  EXPECT_TRUE(LiesFeldSch(9, LavaSch));
  EXPECT_EQ(feld[9].Prodstaette[1], 5);
  EXPECT_FALSE(LiesFeldSch(8, LavaSch));
}

}  // namespace
}  // namespace gub
