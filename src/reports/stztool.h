// The printer's control-code table: one line per control word, its name,
// a blank and the decimal codes of the bytes the printer is sent for it
// (the line "/INIT" holds the printer initialisation), loaded from a text
// file (default "QX.STZ"); and the editor's character conversion list.
#pragma once

#include <string>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

extern TextListe Steuerliste;          // the control-code table
extern TextListe Konvertierungsliste;  // the editor's character conversion list
extern PathStr StzName;                // the table last loaded, "QX.STZ" at start

// Module start (and reset for tests): both lists empty, StzName "QX.STZ".
void StzToolUnitInit();

// Loads the control-code table from file name: every line that, trimmed,
// holds at least two words. A file that cannot be opened gives Erfolg
// false and changes nothing (no message); otherwise the old table is
// replaced, a small window tells what is loaded, and Erfolg is true (with
// StzName := name) when the file was read without an input/output error.
void Stzdateiladen(const std::string& name, bool& Erfolg);

}  // namespace gub
