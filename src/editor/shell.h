// The editor as an application, as the game opens it on a file.
//
// Stand-ins until the editor is built: QXHuelle and EditText open nothing
// and return at once, so a caller goes on as after a text left unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Edits ExternName (or, with Kommandozeilelesen, the file of the command
// line) with the cursor at column ExternX, screen row ExternY and file line
// ExternZ; PicklistSpeichern false keeps the pick list unsaved.
void QXHuelle(bool Kommandozeilelesen, const std::string& ExternName, uint16_t ExternX,
              uint16_t ExternY, uint16_t ExternZ, bool PicklistSpeichern);

// Edits the text list T in a window from screen row Oben, Breite columns
// wide and Hoehe rows high, titled Name, with a status line when Status;
// the cursor starts at column x, window row y and top line z, and the
// three are left where the next call resumes. While it runs, F2, Alt-F6
// and the Alt keys of AltCharListe play back their key sequences.
void EditText(TextListe& T, int32_t& x, int32_t& y, int32_t& z, uint8_t Oben, uint8_t Breite,
              uint8_t Hoehe, bool Status, const std::string& Name);

}  // namespace gub
