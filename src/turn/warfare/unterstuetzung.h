// Two judgements of armies at their targets: the check of every support
// campaign (is there an army to support, may it be supported, what the
// supporters do; supporters without a task may take the field they stand
// in, idle foreign soldiers are reported to its controller), and the
// mysteries that armies learn on mystic fields, with the magic gold
// purses they find there.
#pragma once

#include <cstdint>
#include <string>

#include "game/konst.h"

namespace gub {

// Step 5 of the army phase.
void EchtspielerunterstuetzungKontrollieren();

// Step 9 of the army phase.
void Mysterienverteilen();

// The mysteries introduced to sp, once per tribe.
void MystikAllgemein(int32_t sp, int32_t f, int32_t Ziel);

// The hermit teaches f's army the mystery of a (home switch Sch) when at
// least half of the field's soldiers marched out; the formula b c in any
// case.
void MystikSpezial(int32_t sp, int32_t f, const std::string& a, const std::string& b, const std::string& c,
                   FieldSwitch Sch);

}  // namespace gub
