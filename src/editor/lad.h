// The editor's text reader and the small text services around it that
// the game uses too.
#pragma once

#include <cstddef>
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
// so far; false tells the caller that the text is incomplete then. T is
// left on its first line. A file that cannot be read leaves T empty and the
// code pending for IOResult(). LiesText is ReadTextBytes, then SplitText.
bool LiesText(platform::TextFile& f, TextListe& T);

// The bytes of the file named, when they fit in the memory left (MaxAvail);
// a larger file is not read: "Zu wenig Speicher!" and false. A file that
// cannot be read gives no bytes and leaves its code pending.
bool ReadTextBytes(const std::string& name, std::string& data);

// T := the lines of a file's bytes as LiesText makes them (T must be empty);
// false when memory ran short.
bool SplitText(std::string data, TextListe& T);

// The key part of a key-macro line (key, then ':', '=' or a blank and the
// definition; a comment behind ';'): the text before the first of these
// separators, trimmed and upper-cased; '' when there is none.
std::string AltCodeTeil(const std::string& s);

// The definition part of a key-macro line: the text behind that separator,
// comment cut off, trimmed; '' when there is no separator.
std::string AltDefTeil(const std::string& s);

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

// ---- Marks ---------------------------------------------------------------------------------

// s holds byte 28 at position (from 1) before its last character.
bool IstSteuerzeichen(const std::string& s, std::size_t position);

// The jump mark at position (from 1): 0 unless s holds byte 28, '!' and a
// third character there; then -1 for a bookmark ("!!"), else the digit's
// value (0 for a non-digit).
int Sprungmarke(const std::string& s, std::size_t position);

// The kind of markup under column x: the first byte 28 at x, x - 1 or x - 2
// (not left of 1) decides: 4 a jump mark or bookmark, 3 a printer control
// word, 1 another mark; 0 when there is none.
int ImSteuerzeichen(const std::string& s, std::size_t x);

// ---- Escapes and the saved form --------------------------------------------------------

// s with its escapes expanded, left to right, the last character never
// starting one: two introducers ("##", "^^") give one; the numeric
// introducer and up to three digits give the character of that code
// (modulo 256); '^' and a letter or one of "[\]" give the control character
// of the upper-cased code minus 64.
std::string InterpretiereString(const std::string& s);

// The form in which a line is written to a file: a line holding byte 28
// without its marks (and without its control words under NoPrtCtrlSave);
// under RohSave every line as raw text.
std::string Ausgabezeile(const std::string& s);

}  // namespace gub
