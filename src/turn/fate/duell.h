// Archmage duels (phase 102). A tribe with an archmage (tribe switch
// ErzmagierSch) orders "ED field attack-blood defence-blood": on its own
// home field it hires a new archmage; on a field controlled by another
// tribe with an archmage it registers a duel against that tribe, paying
// the attack blood at once. Each tribe's defence blood is shared evenly
// among the duels against it; the duels are fought by falling attack
// experience (ties at random), and the winner takes snake blood, a
// magician and a magic level point from the loser and may fulfil mission
// 14.
#pragma once

#include <cstdint>

namespace gub {

// Phase 102: reads every ED order itself (a field off the map gets the
// game master's line and nothing else; blood below 0 counts as 0), then
// fights the duels. The defender pays its share at fight time, at most
// what it then holds. Equal totals are drawn again, except when both
// archmages' ranges are fixed (attack and defence values at most 1): then
// the defender wins.
void ErzmagierDuell();

// The booty of one duel for Sieger from Verlierer, the experience of
// Angreifer's and Verteidiger's archmages, and the reward of mission 14
// when Sieger holds it against Verlierer.
void DuellAuszahlen(int32_t Sieger, int32_t Verlierer, int32_t Angreifer, int32_t Verteidiger);

}  // namespace gub
