#include "turn/warfare/moloch.h"

namespace gub {

void Molochbratzung() {}

void Burgreparatur(int32_t) {}

}  // namespace gub
