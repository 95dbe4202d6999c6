/*
 * Advances the volcano counter once per call. When the random threshold allows it, the counter is
 * reset, the eruption announced, MieseWolkenErnte possibly set and lava spread.
 */
#include "turn/fate/vulkan.h"

#include <cstdint>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "turn/fate/zaub.h"
#include "ui/inp.h"

namespace gub {

void Vulkanausbruch() {
  // The counter rises before the map check, so it also counts years without a valid Vulkanort.
  AddSaturated(all.VulkanZaehler, 1);
  if (!IsFieldNumber(all.Vulkanort)) return;
  const double R = Random();
  // With R = 0.5 the threshold is 5.5, so a counter of 5 waits and a counter of 6 erupts.
  if (all.VulkanZaehler < 3 * R + 4) return;
  all.VulkanZaehler = 0;
  MdZeile(AllCode, " Der Vulkan in " + Fbn(all.Vulkanort, Dativ) + " bricht aus.");
  if (Random() < 0.5) {
    MdZeile(AllCode, " Die aufsteigenden Rauchwolken lassen für die nächste LE-Ernte das "
                     "Schlimmste befürchten.");
    SetzeAllSch(MieseWolkenErnte);
  }
  LavaVerbreiten(ProdStWeg);
}

void LavaVerbreiten(bool ProdStToeten) {
  if (!IsFieldNumber(all.Vulkanort)) return;
  for (uint8_t r = 1; r <= 9; ++r) {
    const int32_t n = Nachbar(all.Vulkanort, r, Kfg.Breit, Kfg.Hoch);
    // Positions that Nachbar gives as 0 or less, and tribe homes, get neither lava nor loss of
    // production sites.
    if (n <= 0 || feld[n].Spielernr != 0) continue;
    if (ProdStToeten) {
      for (int k = 1; k <= 9; ++k) feld[n].Prodstaette[k] = 0;
      const int32_t c = feld[n].Kontrolleur;
      if (IsTribeNumber(c))
        MdZeile(c, " Durch den Vulkanausbruch sind alle Produktionsstätten in " + Fbn(n, Dativ) +
                       " vernichtet.");
    }
    SetzeFeldSch(n, LavaSch);
  }
}

}  // namespace gub
