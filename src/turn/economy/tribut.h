// Vassalage in the economic year: a tribe submits of its own will as
// sub-chief to the tribe whose home a field is (UW, phase 78), and every
// sub-chief pays tribute to its overlord at the year's end (phase 86).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// UW field: refused when nobody lives there, when the lord is the tribe
// itself, when the tribe or the lord already serves an overlord, or when
// the lord's fame is less than four thirds of the tribe's; otherwise the
// tribe becomes the lord's voluntary sub-chief (tribe switch FreiwUHSchalter).
void UWProc(int16_t sp, std::string c);

// Phase 86: every existing sub-chief pays 5 G per soldier times
// (Abfallkand + 1), at most its gold, to its overlord (through IncGold).
// An overlord that does not exist gets nothing and the game master a line.
void Tribut();

}  // namespace gub
