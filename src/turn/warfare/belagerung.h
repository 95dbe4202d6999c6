// Sieges (campaign kind 4, subjugation) and expulsions (kind 5) of the army
// phase: whether the siege may take place, fields without a castle taken,
// side castles won for the end of the phase (Neubesitzer), home castles
// fought for past shield, bell, golem, back door and fake frog; a won
// subjugation makes a vassal (and may let the attacker plunder it), a won
// expulsion drives the tribe out (vertreibung). Around it the god's reward
// for his chosen victim, the plunder spell and the hunt for the elves.
//
// A stored tribe number of 0 or outside 1..SpielerOg is nobody: it has no
// overlord ties, no clan, is no god's victim and is never written; lines
// addressed to it stay as written. A home castle whose controller is nobody
// is besieged as the home of the tribe that lives there: that tribe takes
// control of it and defends it. A castle whose home tribe does not live
// there is a side castle.
#pragma once

#include <cstdint>

namespace gub {

// The siege of tribe SpA's army from HeerA on its Bewegungsziel, kind
// fztyp 4 or 5. The console line ends with the call.
void Belagerung(int32_t SpA, int32_t HeerA, int32_t fztyp);

// The god's priests pay sp two favours and (1000 + Random(500)) × Zugnr
// gold (held at the gold bound).
void ZelvornZahltAus(int32_t sp);

// After SpA's won subjugation of SpB from SpA's home: when SpA's plunder
// spell succeeds, SpB is plundered to death and its home Schlachtort
// becomes SpA's field.
void Pluenderungscheck(int32_t SpA, int32_t SpB, int32_t Schlachtort);

// Mission 11 when sp's army from HeerA has taken or holds the field Ziel:
// the elves' forest without a castle.
void ToeteElbenKontrolle(int32_t sp, int32_t HeerA, int32_t Ziel);

}  // namespace gub
