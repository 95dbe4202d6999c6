// Two steps that change fields without a battle of their own: the moloch
// stationed in a field goes along with the field's marching army and,
// before any battle of the year, spits liquid fire on the target (soldiers,
// production sites and, at a tribe's home, its people, goods and bazaars);
// after all battles every castle lowered by catapults is repaired as far
// as its controller's gold and stone allow, or falls.
#pragma once

#include <cstdint>

namespace gub {

// Step 6 of the army phase: every moloch in experience order of its army.
void Molochbratzung();

// Step 17 of the army phase for castle field B: Kampfburgklasse back to
// Burgklasse, paid in gold and stone; a castle short of both sinks, and
// one that ends below class 1 is destroyed (a home keeps class 1). The
// gold cost's cube is 64-bit and the cost held at the 32-bit bound.
void Burgreparatur(int32_t B);

}  // namespace gub
