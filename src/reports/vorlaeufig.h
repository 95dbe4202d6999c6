// Stand-ins for the report sections that are not built yet: each prints
// nothing, so a report runs through all its sections. A module that
// builds one of them deletes its lines here and in vorlaeufig.cpp and
// takes their place among the includes of drucke.cpp.
#pragma once

#include <cstdint>

namespace gub {

// Section 10, the tribe data (with the rank-and-status block when asked).
void Stammesdaten(int32_t sp, bool MitRangStatus);
// The merchants' budget of tribe sp; 0 until the tribe data are built.
int32_t Budget(int32_t sp);

}  // namespace gub
