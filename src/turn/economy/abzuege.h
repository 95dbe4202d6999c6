// The yearly upkeep (phase 14): pay and food of soldiers, magicians, priests
// and scientists, food of peasants and slaves, the merchants' compulsory
// purchase of food, and the slaves the snake pits devour. Whoever cannot be
// paid or fed leaves, starves or flees, and the levels that hang on a group
// fall with it. A tribe left with fewer than 100 peasants is ruined and
// passes to a computer-led successor. The rates are those of
// Stammesversorgung (regeln.h).
//
// Each deduction reads the stocks the previous ones of the same tribe left.
// Lines marked "detail" are written only for a tribe that gets full texts
// (Ausfuehrlich).
#pragma once

#include <cstdint>

namespace gub {

// Phase 14: for every existing tribe in ascending number the eight
// deductions below in this order, then the explanation "Nach den
// Abbuchungen" with its LE and gold and a line of a blank.
void AutomAbb();

// Soldiers: 2 + ZusatzUnterhalt gold and 1 LE each; when short, every army
// of the tribe loses the unsupplied share.
void AbbSoldaten(int32_t sp);

// Magicians: 100 gold and 1 LE each; the hungry and the unpaid leave and
// take magic level with them; without magicians the level and the archmage
// are gone.
void Abbmagier(int32_t sp);

// Priests: 20 gold and 2 LE each; the hungry and the unpaid leave, faith
// falls in proportion.
void AbbPriester(int32_t sp);

// Scientists: 5 gold and 1 LE each; the unpaid leave, the hungry starve,
// the science level falls with them.
void AbbWiss(int32_t sp);

// Peasants: 1 LE each; half the shortfall starves; below 100 peasants the
// tribe is ruined and handed to a computer-led successor with a new name.
void AbbBauer(int32_t sp);

// Slaves: 1 LE each; the unfed die.
void AbbSklaven(int32_t sp);

// Merchants: 1 LE each, for which the tribe is paid the market price of
// what there is.
void AbbKaufleute(int32_t sp);

// Every snake pit field the tribe controls takes 20 slaves, or peasants
// where the slaves run out, in a random order of the fields.
void AbbSchlangengruben(int32_t sp);

}  // namespace gub
