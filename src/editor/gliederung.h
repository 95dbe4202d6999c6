// The editor's outline jump list (^J K, ^J F): the lines carrying a line
// flag (9: outline lines found by the keyword list, 10: lines named in
// the line-number file) in a pick list; the cursor goes to the line chosen.
#pragma once

#include <string>

namespace gub {

// Modus 1 the keyword lines, 2 the line-number-file lines. Nothing without
// a text, with an empty keyword list or without memory.
void Klappen(int Modus);

// s without the bytes 7, 8 and 10.
std::string StripCtrl(const std::string& s);

}  // namespace gub
