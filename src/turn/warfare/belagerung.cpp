#include "turn/warfare/belagerung.h"

namespace gub {

void Belagerung(int32_t, int32_t, int32_t) {}

}  // namespace gub
