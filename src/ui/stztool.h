// The printer's control-code table: one line per control word, its name,
// a blank and the decimal codes of the bytes the printer is sent for it
// (the line "/INIT" holds the printer initialisation), loaded from a text
// file (default "QX.STZ"); and the editor's character conversion list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

extern TextListe Steuerliste;          // the control-code table
extern TextListe Konvertierungsliste;  // the editor's character conversion list
extern PathStr StzName;                // the table last loaded, "QX.STZ" at start
extern char SteuerZch;                 // shows byte 28 on the screen, '/'
extern uint8_t SteuerAttr;             // colour of shown control words, 78


// Module start (and reset for tests): both lists empty, StzName "QX.STZ",
// SteuerZch and SteuerAttr at their start values.
void StzToolUnitInit();

// Loads the control-code table from file name: every line that, trimmed,
// holds at least two words. A file that cannot be opened gives Erfolg
// false and changes nothing (no message); otherwise the old table is
// replaced, a small window tells what is loaded, and Erfolg is true (with
// StzName := name) when the file was read without an input/output error.
void Stzdateiladen(const std::string& name, bool& Erfolg);

// Writes the table to file name, line by line (an empty table as one empty
// line), with a small window telling what is saved. Erfolg is false when
// the file could not be created or written.
void Stzdateispeichern(const std::string& name, bool& Erfolg);

// Modes of GiveSteuerCode.
inline constexpr int CrypticCode = 1;  // the bytes to send
inline constexpr int ClearCode = 2;    // the definition as written

// The definition of the first table line whose first word is name (case
// counts): as bytes (GiveCode, so a definition that is no code list comes
// back as written) or as written; empty when no line has the name. The
// table is left on the line found.
std::string GiveSteuerCode(const std::string& name, int mode);

// The number (from 1) of the first line of list whose first word is name;
// 0 when none.
uint16_t SteuerzeichenNr(TextListe list, const std::string& name);

// Every "/INIT" line removed, "/INIT " and codes appended as last line.
void PutDruckerini(const std::string& codes);

// The dialog that defines control word name: the codes edited in a window
// (at the bottom when screen row Y is above 13, else at the top), prefilled
// with the current definition; unless left with Esc, the name's line is
// replaced, or appended when the name is new.
void DefiniereSteuerzeichen(int Y, const std::string& name);

// ---- Control words and plain text ----------------------------------------------

inline constexpr char Steuer = 28;       // starts a control word or a mark
inline constexpr int Steuerlaenge = 3;
inline constexpr const char* DruckerInitEinleitung = "/INIT";

// s holds a control word at position (from 1): byte 28 and two letters.
bool IstDruckerSteuerzeichen(const std::string& s, std::size_t position);

// Flags of Purify.
inline constexpr int PurOhneSteuerzeichen = 1;  // control words removed
inline constexpr int PurOhneMarken = 2;         // other byte-28 marks removed
inline constexpr int PurOhneUmlaute = 4;        // German letters spelled out
inline constexpr int PurOhneRahmen = 8;         // box-drawing characters made plain
inline constexpr int PurTabellenausgleich = 16; // table columns keep their width
inline constexpr int PurOhneUntext = 3;
inline constexpr int PurRoh = 31;

// The length of s without its control words.
std::size_t LaengeOhneSteuerzeichen(std::string_view s);

// s cleaned as flags say. Spelling out an umlaut inserts a letter; with
// PurTabellenausgleich the next frame character takes them back from the
// blanks in front of it, or, when those are not all blanks, the cell is
// cut and ends in the mark character 175 ('=' with PurOhneRahmen).
std::string Purify(const std::string& s, int flags);
// The same, s cleaned where it stands.
void PurifyInPlace(std::string& s, int flags);
// Purify with these flags may change s (it never changes a line without
// byte 28 when only marks go, nor one of ASCII letters otherwise).
bool PurifyAendert(std::string_view s, int flags);

}  // namespace gub
