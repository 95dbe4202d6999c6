#include "reports/vorlaeufig.h"

namespace gub {

void Stammesdaten(int32_t, bool) {}
void Anfangskarte(int32_t) {}
void ProvisorischeEndTabelle(int) {}
int32_t Budget(int32_t) { return 0; }

}  // namespace gub
