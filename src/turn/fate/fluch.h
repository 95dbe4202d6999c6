// The curses of the spell phase: spells that damage a tribe's people,
// stocks, levels or hideouts (21, 22, 23, 25, 26, 27, 35, 37, 42, 43, 53,
// 55, 61, 62, 63, cast on a home field) or a field's army, castle or sites
// (41, 52, 64, on any field). The victim gets its line; a caster other
// than the victim gets its copy between two grin lines. An amount of 0
// writes nothing and changes nothing; no amount exceeds its stock.
#pragma once

#include "turn/fate/zaub.h"

namespace gub {

// The effect of z.CastedSpell when it is one of these curses; false (and
// nothing done) for any other number.
bool Fluchwirkung(const Zauberkontext& z);

}  // namespace gub
