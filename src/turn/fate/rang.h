// Ranks (phase 117): a vassal is rank 0 and counts its years as vassal; a
// free tribe rises towards the bracket of its vassal count, one step a
// year and further by spending favours, and is never lowered while it
// stays free; a free king gains a favour every year. The year's new titles
// are news to all under the heading "Aus der Gesellschaft:".
#pragma once

namespace gub {

// Phase 117, over the existing tribes in ascending order. A forced vassal's
// economy index falls by 10 per cent; favours below 0 count as none.
void NeuRang();

}  // namespace gub
