/*
 * Stammesdaten prints nothing, and Budget returns 0 for every tribe.
 */
#include "reports/vorlaeufig.h"

namespace gub {

void Stammesdaten(int32_t, bool) {}
int32_t Budget(int32_t) { return 0; }

}  // namespace gub
