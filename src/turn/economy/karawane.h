// Caravans and ambushes: tribes lie in wait on a caravan route (HI), send
// caravans with goods to another tribe's home (KW) or automatic caravans
// to a list of homes (KA). A caravan pays wood and guards, may be robbed by
// highwaymen from turn 4 on, trades at its destination, pays customs there
// and may then run into the ambushes laid on its route, the one of the most
// experienced home army first. A framed table of notable caravans goes to
// all tribes.
//
// A field or amount out of range, and a tribe that does not exist, do
// nothing and give the game master one line (econtool.h).
#pragma once

#include <cstdint>

namespace gub {

// Phase 77: the HI lines, then the KW lines, then the KA lines in list
// order; the ambushes left over, a blank line to every tribe number, the
// caravan table. A tribe sends at most its home castle's class of caravans
// a year (refused ones count).
void KWProc();

}  // namespace gub
