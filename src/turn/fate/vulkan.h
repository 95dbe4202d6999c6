// The game's volcano (phase 105): its counter rises every year, and in the
// fifth year after an eruption it erupts again with a chance of 1/3, in the
// sixth with 2/3, in the seventh for sure; an eruption may spoil next year's LE harvest and lays lava on
// the fields around the volcano that are nobody's home.
#pragma once

namespace gub {

// The two values of LavaVerbreiten's argument.
inline constexpr bool ProdStBleiben = false;
inline constexpr bool ProdStWeg = true;

// Phase 105. A Vulkanort off the map counts as no volcano.
void Vulkanausbruch();

// Lava on the eight neighbours of Vulkanort that lie on the map and are no
// tribe's home (field switch LavaSch); with ProdStToeten their production
// sites are destroyed, told to their controllers.
void LavaVerbreiten(bool ProdStToeten);

}  // namespace gub
