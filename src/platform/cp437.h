// Code page 437: the character set of every text inside the program.
// Only the terminal front end converts to and from Unicode.
#pragma once

#include <string>
#include <string_view>

namespace gub::platform {

// The Unicode code point shown for a code page 437 byte (the graphic
// glyphs of the DOS screen for 0..31 and 127).
char32_t Cp437ToUnicode(unsigned char c);

// The UTF-8 bytes of that code point, from a table.
std::string_view Cp437CharToUtf8(unsigned char c);

// The code page 437 byte of a code point; -1 when it has none.
int UnicodeToCp437(char32_t u);

// Code page 437 bytes as UTF-8 text (for the terminal and for stderr).
std::string Cp437ToUtf8(std::string_view s);

// UTF-8 text as code page 437 bytes; characters without one become '?'.
std::string Utf8ToCp437(std::string_view s);

}  // namespace gub::platform
