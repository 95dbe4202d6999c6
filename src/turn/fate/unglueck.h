// The second half of each tribe's single events (phase 104): nine events
// whose chances come from the tribe's own state (numbered 37..45 after the
// good events: snake pits, price profile, the obelisk, soft peasants, the
// swamp plague, the mages' experiments, unrest, the secret casket, a
// granted benefaction), the thirteen misfortunes drawn against the bad
// chance, and the world events after the last tribe: at most one gold mine
// and one snake pit announced to all per year, each field once a game.
//
// A misfortune draws R < NegZw first, then tests its condition. The sums
// over the tribe's fields use the fields of the tally (game/tally.h), read
// anew for the records of the moment.
#pragma once

#include <cstdint>

namespace gub {

// The soldiers on the fields p controls (its fields in the tally, their
// records read now): Soldatensumme without a scan of the map.
int32_t Stammessoldaten(int32_t p);

// Event Nr (37..45) of the existing tribe p.
void BedingtesEreignis(int32_t Nr, int32_t p);

// The events 37..45 in their order.
void BedingteEreignisse(int32_t p);

// Misfortune Nr (1..13) of the existing tribe p at bad chance NegZw.
void Missgeschick(int32_t Nr, int32_t p, double NegZw);

// The misfortunes 1..13 in their order.
void Missgeschicke(int32_t p, double NegZw);

// The fields in a random order (Zufall): the first gold mine and the first
// snake pit that catch the eye (R < value / 20) and were never announced.
void Weltereignisse();

}  // namespace gub
