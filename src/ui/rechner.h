// The pocket calculator: the four basic operations computed left to right,
// brackets up to ten deep, per cent, square root, rounding and a memory
// register, on a face of 21 × 9 cells. Its result can be handed to the
// editor through the type-ahead buffer.
//
// Keys: digits, '.' (or ','), Backspace; + - * / and = (or Enter); ( and );
// '%' per cent (100 + 14 % = gives 114); '_' changes the sign; C clears;
// V square root, R rounds, F cuts to the whole number; S stores the
// display in the memory, A adds it to the memory, H fetches the memory;
// '#' finishes and has the editor insert the result (it queues '=', Esc,
// ^O, ^M); F1 its help; Esc leaves; Alt-X leaves and hands Alt-X on.
#pragma once

#include <cstdint>

namespace gub {

struct TRBeschrTyp {
  uint8_t ErgebnisAtt;  // the display
  uint8_t SpeicherAtt;  // the memory line
  uint8_t DisplayAtt;   // the window
};
extern TRBeschrTyp TRB;  // 15, 6, 48 at start; the editor's configuration sets them

constexpr int Stellenzahl = 12;  // display width in characters

// Runs the calculator in a window from column X, row Y to X + 20, Y + 8,
// starting from Ergebnis as the current value; each new result is left in
// Ergebnis. Speicherinhalt is the memory, which the caller keeps between
// calls. Values beyond ±9999999999 and division by zero show "Überlauf !"
// and the next key clears the calculator.
void TaschenRechner(uint8_t X, uint8_t Y, double& Ergebnis, double& Speicherinhalt);

}  // namespace gub
