// The marches of the year's HB orders, before the campaigns of the army
// phase: afterwards every marching army stands at its Bewegungsziel with
// its campaign kind, and ErfRang holds the experience order.
#pragma once

namespace gub {

// So far the preparation alone: for every field schonbewegt cleared,
// Granatenzahl 0 and Kampfburgklasse := Burgklasse; then ErfahrungsOrdnung.
// The marches themselves are not built yet.
void Bewegung();

}  // namespace gub
