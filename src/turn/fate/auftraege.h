// Davova's missions: the dealer that hands a mission to a human-led tribe
// that has earned his favour (called by the random events of phase 104),
// the framed heading of the announcements, and AZ, with which a tribe gives
// its mission back (phase 103).
//
// A tribe holds at most one mission and each of the 14 kinds is held by at
// most one tribe. A mission is judged where its deed happens; the rows are
// those of the mission table (game/erklaer.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Hands out at most one mission: the tribes in a random order (Zufall),
// while a row is free, each one that qualifies (2 favours, no mission,
// human-led, existing) draws one kind; the first that draws a kind nobody
// holds gets it, when its targets can be found.
void Auftraegeverteilen();

// The framed heading of a special message to sp, and the end of its frame.
void Schreibsondertitel(int32_t sp);
void Schreibsonderende(int32_t sp);

// AZ: gives the tribe's mission back (switch AZSch needed).
void AZProc(int16_t sp, std::string c);

}  // namespace gub
