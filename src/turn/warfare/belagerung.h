// Sieges (campaign kind 4, subjugation) and expulsions (kind 5) of the army
// phase.
#pragma once

#include <cstdint>

namespace gub {

// The siege of tribe SpA's army from HeerA on its Bewegungsziel, kind
// fztyp 4 or 5. Not built yet: does nothing.
void Belagerung(int32_t SpA, int32_t HeerA, int32_t fztyp);

}  // namespace gub
