// Spells and an order that change who a tribe is or whom it serves: the
// audience (28) sets a free tribe's rank by its vassals, poison (32) kills
// the chief of one of the caster's vassals, the hammer (33) frees the caster
// from its overlord, the revolution (72) splits a new computer-led tribe
// off a controlled field that is no tribe's home, the death ray (81) marks
// a chief and kills it with the second hit; the order TS (the clay serpent,
// phase 93) kills a vassal's chief. A killed chief's tribe lives on,
// computer-led.
#pragma once

#include <cstdint>
#include <string>

#include "turn/fate/zaub.h"

namespace gub {

// The effect of z.CastedSpell when it is one of these spells; false (and
// nothing done) for any other number.
bool Wandelwirkung(const Zauberkontext& z);

// Order TS with a field: the home tribe there must be sp's vassal; the
// sphere of invulnerability saves it. A field off the map (with the game
// master's line), a field without a tribe or a tribe that is no vassal of
// sp are refused and keep the serpent; otherwise it is spent.
void TSProc(int16_t sp, std::string c);

}  // namespace gub
