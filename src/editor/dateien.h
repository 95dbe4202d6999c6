// Loading and saving the shell's text: the load prompt with names and
// masks, the file chooser, the save question, backups, new texts and the
// pick menu.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

// The shell's text: its full name, its lines and the cursor (column, row,
// line) handed to the edit loop.
extern PathStr Textname;
extern TextListe T;
extern int32_t X, Y, Z;
// The text's reading was cut off (memory ran short): it is not saved over
// its own file.
extern bool TextUnvollstaendig;

inline constexpr const char* Dummyname = "DUMMY.TXT";

// The codes of AnalysiereNamen.
constexpr uint16_t kNameEinfach = 0;   // one plain file name
constexpr uint16_t kNameMaske = 4;     // holds '*' or '?'
constexpr uint16_t kNameUngueltig = 8; // a drive letter, or a mask in the directory
constexpr uint16_t kNameMehrere = 16;  // several words

// Splits a load input (trimmed, expanded, its name part upper-cased) into
// its directory (without its final '/', except the root) and its names
// (the words' names joined by blanks, "*.*" for an empty one, DefaultExt
// appended to one without extension when DefaultExtAnhaengen); Code as
// above (with 8 nothing else is set).
void AnalysiereNamen(const std::string& Eingabe, std::string& Verzeichnis, std::string& Namen,
                     uint16_t& Code);

// Loads Name (a name, a mask or several masks; masks open the chooser in
// their directory) at the current cursor, after the save question for a
// changed text; Name becomes the file loaded. Failures are shown
// ("Falsche Angabe von Maske/Name.", "Pfad nicht gefunden.", with
// LautesDateiNichtGefunden "Datei nicht gefunden."); with
// ErfolgloseMaskenUebernehmen a failed input becomes the default mask.
void LadeMitMaske(std::string& Name, bool& Erfolg);
// The load prompt "Laden - Name oder Maske:" prefilled with the default
// mask; on success with ZumAnfang the cursor goes to (1, 1, 1).
void Laden(bool ZumAnfang);
// Reads Name in place of the text at the cursor (x, y, z): the pick list
// takes it, TextGeaendert off, its .DVE file read. A file that cannot be
// opened, or one larger than the memory left (refused unread, "Zu wenig
// Speicher!"), leaves the text as it was (Erfolg false).
void TextLaden(const std::string& Name, int32_t x, int32_t y, int32_t z, bool& Erfolg);
// A new empty text named Name at (1, 1, 1).
void TextGanzNeu(const std::string& Name);
// "Neue Arbeitsdatei - Name:" then TextGanzNeu, unless Esc.
void NeueArbeitsdatei();

// "Speichern - Name:" then the text written (with EdKfg.BAKSpeichern the
// old file kept as .BAK), the pick list's entry 1 and Textname updated,
// TextGeaendert off, the .DVE file written when asked for. A failed write
// shows "Speichern gescheitert." and changes nothing (nor does a text read
// only in part saved over its own file). True when it was written.
bool Speichern();
// "Text speichern (J/n)?": unless n or Esc the text is saved under its
// name. WeiterMachen is false after Esc and when the save failed.
void Notspeichern(bool& WeiterMachen);
// Name's extension (upper-cased, "." without one) is one of DVEExt's words.
bool TestDVE(const std::string& Name);

// The pick menu: an entry is loaded at its cursor with its print settings,
// "Sonstige Dateien" is the load prompt, "Pickliste laden" reads another
// pick file; ^Y deletes an entry but the first. Geladen: a text was loaded.
void Pickwaehlen(bool& Geladen);

// For tests: the text freed, the state at its start.
void ResetDateien();

}  // namespace gub
