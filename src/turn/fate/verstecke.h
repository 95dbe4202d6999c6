// Four orders of the late turn that act on soldiers and chiefs: OH sends
// soldiers of the home army into a hideout (a Gubhort) on a field and fights
// another tribe's hideout there (phase 87); HV moves soldiers between two
// castles of the tribe for a price by distance (phase 88); KR, the crown of
// death, kills the chief of the tribe at home on a field and wipes that
// tribe out (phase 89); CH, charisma, takes another tribe's vassal from its
// overlord (phase 100).
//
// A field number off the map gets the game master's line and does nothing.
// Refusals change nothing and cost nothing.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// OH field soldiers: at most a third of the home army, 50 G each (the count
// cut to the gold; above 32767 it counts as 32767).
void OHProc(int16_t sp, std::string c);

// HV from-field to-field soldiers: both fields controlled by sp with a
// castle; 2 G per soldier and unit of distance.
void HVProc(int16_t sp, std::string c);

// KR field: needs a crown; the tribe at home there (not sp itself) dies
// and leaves the map, its fields pass to sp. The crown is kept.
void KRProc(int16_t sp, std::string c);

// CH field: needs switch ChSch and not DiesesJahrKeinChSch; a free sp makes
// the vassal at home there its own.
void CHProc(int16_t sp, std::string c);

}  // namespace gub
