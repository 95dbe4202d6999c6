// The temple priests' yearly judgement of faith (phase 116): the tribes
// ranked by faith (ties by envy points), the most faithful praised, given a
// favour and the dragon banner, the least faithful cursed with a siege
// reward or a bounty, and the average faith published to every report.
// The most faithful tribe is kept in all.LetzterGlaeubigster for the faith
// victory. The curse also settles mission 5 (spreading unbelief).
#pragma once

#include <cstdint>

namespace gub {

// Phase 116: the ranking, praise and curse of the year.
void ZelvornE();

// Mission 5 is fulfilled when its target is b, the tribe just cursed: its
// holder is rewarded with half of b's gold, 2000..4999 G more and the
// Unholy Lance (or, holding it, the rod of Zelvorn); the mission ends.
void UnglaubAuftragskontrolle(int32_t b);

}  // namespace gub
