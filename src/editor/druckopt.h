// The dialogs of the editor's print settings: the print options, the
// printer control codes and the print-settings files (.DVE); and the
// conversion of texts written with the old single-character printer
// codes into control words, driven by the table QXOLDPRT.TAB.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// The old codes ^V ^W ^X ^Y ^R ^S ^T ^Q, in the order of the table's lines.
inline constexpr char AltePrtCtrl[8] = {22, 23, 24, 25, 18, 19, 20, 17};

// Single sheets: a prompt after every printed page (off at start).
extern bool EinzelBlatt;

void Druckoptionen();
void Drucksteuerzeichen();
void DVEDateien();

// A number Minimum..Maximum asked at column 40 of row Zeile (cleared
// first), the current value offered; Esc keeps it (even outside the
// range, as a configuration may hold it).
int32_t GiveNo(int32_t Wert, int32_t Minimum, int32_t Maximum, int32_t Zeile);
// A text of up to 255 characters asked at column Spalte of row Zeile
// (cleared first); Esc keeps it.
std::string GiveSt(const std::string& Text, int32_t Zeile, int32_t Spalte = 40);

// Converts the old codes of every line of T (from its first line): the
// k-th old code becomes byte 28 and table line k's first word, or its
// second word at every even occurrence when it has two; the occurrences
// are counted over the whole text. Each line is scanned once from left to
// right, so nothing inserted is met again; a line that would pass 255
// characters stays as it was (one message at the end counts them).
// Changed lines set TextGeaendert. Without QXOLDPRT.TAB in EnvPfad:
// "QXOLDPRT.TAB nicht gefunden." and nothing changes.
void AusAltenZeiten(TextListe T);

}  // namespace gub
