// The editor's text reader and the small text services around it that
// the game uses too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "ui/listtool.h"

namespace gub {

// At least 5120 bytes of memory are free.
bool EnoughMemory();

// The outline test: false while KlappListe is empty; with
// KlappPunktgliederung a first word made only of digits and points with a
// point after its first character ("2.1.") is an outline line; otherwise
// the first word, upper-cased, must equal a keyword of KlappListe (which is
// left on the last keyword compared).
bool KlappPassend(const std::string& s);

// Appends s without its trailing blanks as a new line with flags 0, and
// flag 9 when it is an outline line.
void HaengeZeileAn(TextListe& T, const std::string& s);

// T := the lines of the file assigned to f, in file order (T must be
// empty). CR, LF, CR LF are one line end each (LF CR two); a line longer
// than 255 characters is split after every 255; the part behind the last line
// end is the last line, even when empty; a final ^Z is dropped. When
// memory runs short it shows "Zu wenig Speicher!" and keeps the lines read
// so far. T is left on its first line. A file that cannot be read leaves
// T empty and the code pending for IOResult().
void LiesText(platform::TextFile& f, TextListe& T);

// The key part of a key-macro line (key, then ':', '=' or a blank and the
// definition; a comment behind ';'): the text before the first of these
// separators, trimmed and upper-cased; '' when there is none.
std::string AltCodeTeil(const std::string& s);

// The dot commands a dot-command line may begin with, each followed by a
// blank.
extern const std::string PunktCmdStr;

// The position of the first character of s that is not a blank; 0 when
// there is none. A mark (byte 28 and the two characters after it) is
// skipped and not counted in mode 0 (the visible column), skipped but
// counted in mode 1 (the position in s); in mode 2 byte 28 is an ordinary
// character.
void ErstesNonSpace(const std::string& s, int mode, uint16_t& pos);

// s is a dot-command line: its first character that is neither a blank nor
// part of a mark is '.', and the word beginning there, upper-cased, is one
// of PunktCmdStr.
bool PunktKommandoZeile(const std::string& s);

}  // namespace gub
