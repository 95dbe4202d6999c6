// Ball lightnings: a field marker (field switch Kugelblitz) that wanders
// over the map and does damage where it stands. Spell 46 creates one on a
// field or puts out the one there; phase 91 lets every lightning do its
// damage on a field of an existing controller, then moves each one to a
// random neighbour (onto a lake it goes out). The first time a tribe is
// hit, its magicians explain the phenomenon.
#pragma once

#include <cstdint>
#include <string>

#include "game/konst.h"

namespace gub {

// The colour words of a new lightning, by field number mod 7.
extern const RangeArray<std::string, 0, 6> Kugelblitzfarbe;

// Spell 46 of caster sp on field f.
void Kugelblitzzauber(int32_t sp, int32_t f);

// Phase 91 "* Kugelblitze". On a map without any neighbour field a
// lightning goes out instead of moving.
void KugelblitzeAusfuehren();

}  // namespace gub
