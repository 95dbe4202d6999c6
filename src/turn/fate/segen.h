// The peaceful spells of the spell phase: gifts to the caster (3 rabbits,
// 4 gold, 6 faith, 24 the castle, 34 fair weather, 44 merchants, 73 the
// right to a holy war), gifts to another tribe that win its favour (2
// armour, 5 Zelvorn's grace, 65 Zerovivs's miracle) and the pink cloud
// (45) that makes every computer tribe friendly. Amounts that multiply
// counts are computed in 64 bits and stored held at their field's bounds.
#pragma once

#include "turn/fate/zaub.h"

namespace gub {

// The effect of z.CastedSpell when it is one of these spells; false (and
// nothing done) for any other number.
bool Segenswirkung(const Zauberkontext& z);

}  // namespace gub
