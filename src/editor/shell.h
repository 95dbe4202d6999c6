// The editor as an application, as the game opens it on a file.
//
// A stand-in until the editor shell is built: QXHuelle opens nothing and
// returns at once, so a caller goes on as after a text left unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Edits ExternName (or, with Kommandozeilelesen, the file of the command
// line) with the cursor at column ExternX, screen row ExternY and file line
// ExternZ; PicklistSpeichern false keeps the pick list unsaved.
void QXHuelle(bool Kommandozeilelesen, const std::string& ExternName, uint16_t ExternX,
              uint16_t ExternY, uint16_t ExternZ, bool PicklistSpeichern);

}  // namespace gub
