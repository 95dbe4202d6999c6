// The supplies of a castle's army before the army phase: the armourers'
// pig slaughter for VS (AL), leather from pigs (PL), gold, leather, iron and
// schnaps for morale, armour, weapons and drink (VS), catapults, fire
// arrows and carts (AR), and the Unholy Lance for this turn (UL).
//
// Every handler is a ProcType: tribe sp (which exists) and the numbers of
// its order line. A field number off the map or an amount below 0 makes
// the order do nothing and gives the game master one line (econtool.h).
// Every amount is cut to the stock before it is spent.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// AL (phase 19, tribe switch ALSch): toggles AlSchEingesetzt, the
// slaughter of pigs when VS runs short of leather.
void ALProc(int16_t sp, std::string c);

// PL pigs (phase 20): one Leder per pig, at most the pigs held.
void PLProc(int16_t sp, std::string c);

// VS field gold leather iron schnaps (phase 37): on an own castle, each
// amount cut to the stock and to what brings its value to 99 (plus one
// unit); one gold per two soldiers is a point of morale, one unit of iron,
// leather or schnaps per hundred soldiers a point of weapons, armour or
// drink. With AlSchEingesetzt missing leather is made from pigs first.
void VSProc(int16_t sp, std::string c);

// AR field catapults firearrows carts (phase 38): on an own castle a
// catapult costs one soldier and 5 Holz, a fire arrow one Schwefel and one
// Holz; carts go to any army of a field the tribe controls.
void ARProc(int16_t sp, std::string c);

// UL field (phase 39, tribe switch UnheiligeLanze): the lance goes to the
// army of an own castle for this turn (field switch LanzenSchalter).
void ULProc(int16_t sp, std::string c);

}  // namespace gub
