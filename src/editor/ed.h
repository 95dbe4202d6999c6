// The bare editor: edits a text list in memory in the current screen
// window and hands the list and the cursor back to its caller.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Edits T in a window from screen row ScreenObergrenze, Editfensterbreite
// text columns and Editfensterhoehe rows (the status line among them when
// EditorStatus), its name EditTextDateiname shown in the status line; the
// caller has set the screen window. The cursor starts at column EditorX,
// text row EditorY and line EditorZ (each at least 1; a line beyond the
// text means its last). Returns when Esc is handled, with T on the
// text's first line (an empty list gets one empty line) and the cursor
// where the next call resumes. Below 5120 bytes of free memory every key
// is read under "Speicher voll! <ESC>" (and then handled); a command that
// the heap cannot serve (std::bad_alloc) ends where it got to, the text
// kept, and the next key is read under that window too.
void EditText(TextListe& T, int32_t& EditorX, int32_t& EditorY, int32_t& EditorZ,
              uint8_t ScreenObergrenze, uint8_t Editfensterbreite, uint8_t Editfensterhoehe,
              bool EditorStatus, const std::string& EditTextDateiname);

// Sets up the state for the text in EditTL and draws it: the view, the
// cursor's line (the last when EditZ lies beyond), its row, the status line.
void InitEditor();

}  // namespace gub
