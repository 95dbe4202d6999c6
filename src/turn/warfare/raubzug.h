// Raids (campaign kinds 2 gold and 3 slaves): the army fights the garrison
// of another tribe's home and, when it wins, carries off gold and products
// or peasants and slaves. The booty goes into the army phase's tables and
// reaches the robber only after all raids, sieges and expulsions; the
// victim loses it at once.
#pragma once

#include <cstdint>

namespace gub {

// The raid of tribe SpA's army from HeerA on its Bewegungsziel; fztyp 2
// gold, 3 slaves.
void Raubzug(int32_t SpA, int32_t HeerA, int32_t fztyp);

// Mission 3 after Raeuber's won gold raid on Opfer.
void Keulenkontrolle(int32_t Raeuber, int32_t Opfer);

}  // namespace gub
