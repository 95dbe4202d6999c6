// The missions judged at the end of the year and the skull amulet: phase
// 107 checks mission 12 (make a tribe one's vassal, after the rebellions
// of phase 106), phase 108 mission 13 (the blood toll of more than 500
// enemies), phase 109 lets the skull amulet, the reward of mission 13,
// raise faith, magic and science by one a year.
//
// A holder or target number in the mission table that names no tribe slot
// makes its check do nothing (the mission waits for the year-end expiry).
#pragma once

namespace gub {

// Phase 107: fulfilled when the target's overlord is the holder (the census
// right, or the zombie master for a holder that has it); ended without
// reward when one of the two no longer exists.
void AuftrUnterwAKontrolle();

// Phase 108: fulfilled with more than Blutzollzahl enemies killed (the
// amulet, or for its owner the right to a holy war, and 500 peasants,
// soldiers and 1000 LE); ended when the holder no longer exists.
void AuftrBlutzollKontrolle();

// Phase 109: every tribe slot with the amulet gains a point of faith,
// magic and science, each up to its cap.
void SchaedelamulettKontrolle();

}  // namespace gub
