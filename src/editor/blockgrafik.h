// The editor's block-graphics pen (^J Z): the cursor keys draw single or
// double box lines with the box-drawing characters of code page 437,
// joined into corners, tees and crossings; a blank switches to moving
// without drawing and back, R erases, K switches crossings on and off.
#pragma once

#include <string>

namespace gub {

// The character of every combination of four arms, up, left, down, right,
// each 0 (none), 1 (single) or 2 (double), at index up × 27 + left × 9 +
// down × 3 + right: a blank for none, the box character where the arms on
// each axis agree, '*' (no character) for a single arm or mixed weights
// on one axis.
extern const std::string Grafxaermchen;

// The mode names: 1 single, 2 double, 3 moving, 4 erasing.
extern const char* const GrafxModeStr[5];

// The arms of ch (all 0 for a character not in the table, or '*').
void EvaluateGrafxChar(char ch, int& up, int& left, int& down, int& right);

// The pen until Esc; another extended key is handed back to the edit loop.
void ASCIIGrafx();

}  // namespace gub
