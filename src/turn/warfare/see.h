// The mysterious lake: an army crossing a lake field on rafts may awaken
// its water mystery, fulfils the lake-walking mission (mission 9) there,
// or meets one of fifteen lake events (with chance 30 in 100). A second
// crossing of the same lake field in one march brings only a yawn.
#pragma once

#include <cstdint>

namespace gub {

// Field f's army (its controller the crossing tribe) crosses lake field
// Seefeld. Uses the march's Nachschubzaehler (event 3 lowers it) and the
// lake field's mark Quickseetrick, which every march clears.
void GeheimnisvolleSee(int32_t f, int32_t Seefeld);

}  // namespace gub
