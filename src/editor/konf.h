// The editor's two-choice dialog and its command shell, both used by the
// game too.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// The text attribute found at the start (of the program, or of the editor
// shell): the command shell's window is drawn in it.
extern uint8_t StartTextAttr;

// A dialog under the title Kopf: its first line shows "-> " and the item
// Schalter names (Punkt1 when true), below them the two items (each cut to
// 30) as a menu starting on that item. Choosing an item sets Schalter (true
// for Punkt1) and shows the line anew; the dialog closes when the item was
// chosen with Enter, and on Esc, Alt-X, Alt-T or Alt-M, which leave
// Schalter as it was (the Alt keys are handed on).
void Zweiermenue(const std::string& Kopf, const std::string& Punkt1, const std::string& Punkt2,
                 bool& Schalter);

// The command shell: with at most 76800 bytes of memory free only
// "DOS-Shell wegen Speichermangels nicht aktiviert."; otherwise a screen
// with "Rückkehr zum Programm mit EXIT", the program named by "COMSPEC" run
// without arguments until it ends, and the screen put back as it was.
void ShellYourYaYasOut();

}  // namespace gub
