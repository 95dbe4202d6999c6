// Report section 10, the tribe's own data: people and qualities, the
// single lines on orders, features, mission, conquests and the economic
// climate, spells, the forecast after next year's bookings, the product
// table, the land-strip table, hideouts and permanent spies.
#pragma once

#include <cstdint>

namespace gub {

// Head and foot of the land-strip table; narrow: box lines in narrow
// print, else only the heading without its box characters.
void LandstrichTitel(int32_t sp, bool FeldmitKarren, bool Schmal);
void LandStrichAbschluss(int32_t sp, bool FeldmitKarren, bool Schmal);

}  // namespace gub
