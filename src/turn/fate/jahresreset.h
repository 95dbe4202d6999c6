// The year-end resets (phase 126, the last rule phase of a turn): the
// one-year tribe and field switches end, the magic level added for this
// year lapses (an archmage leaves a tribe below Erzmagiergrenze), bribes
// move on, missions older than 7..12 years expire, a trade mission for a
// vanished friend ends, empty armies and hordes start anew, and once per
// game the price reform is announced.
#pragma once

namespace gub {

// Phase 126: every tribe slot, then every field, then the game record.
void TempZurueck();

}  // namespace gub
