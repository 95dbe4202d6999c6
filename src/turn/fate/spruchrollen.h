// New spells and spell scrolls: phase 98 refills every tribe slot's hand
// of known spells (Spruch[1..5]) with random spells of the level the tribe
// asked for (Zauberlevel) or one drawn from its magic level, with a chance
// that grows with its magicians; the order SG (phase 99) writes a scroll
// (Spruchrolle[1..20]) by spending snake blood, at the risk of a magician.
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"

namespace gub {

// Phase 98 "* Zaubersprüche auffüllen".
void NeuZZ();

// Spell Z fits level L: L - 9 <= MinMN <= L, and sp does not hold it in
// its hand.
bool ZaubiPasst(int32_t sp, const ZauberspruchTyp& Z, int32_t L);

// A random spell of the table that fits level L, else of L - 10, L - 20,
// ... down to 10; 0 when none fits.
int32_t EinenZaubiBitte(int32_t sp, int32_t L);

// Spell Z into the first empty place of sp's hand; nothing when all five
// are in use.
void ZaubiEinsortieren(int32_t sp, int32_t Z);

// Order SG with a spell number and the snake blood offered (an amount
// below 0, or a spell number beyond 16 bits, gets the game master's line).
void SGProc(int16_t sp, std::string c);

}  // namespace gub
