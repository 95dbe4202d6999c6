// The moloch's fire on the targets of its army, and the repair of castles
// lowered in battle.
#pragma once

#include <cstdint>

namespace gub {

// Step 6 of the army phase. Not built yet: does nothing.
void Molochbratzung();

// Step 17 of the army phase for field i. Not built yet: does nothing.
void Burgreparatur(int32_t i);

}  // namespace gub
