// The editor as an application: the shell that finds its directories,
// reads its configuration, pick list, history and resource files and the
// command line, loads the text and then alternates between the edit loop
// and its main menu until the user quits.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Screen rows of the editor, 25, 43 or 50.
extern int Bildschirmhoehe;

// Edits ExternName (upper-cased and expanded; else, with
// Kommandozeilelesen, the first plain argument of the command line; else
// the pick list's first entry; else a new "DUMMY.TXT") with the cursor at
// column ExternX, screen row ExternY and file line ExternZ (each at least
// 1). On quitting it asks to save a changed text and saves the pick list
// (not with PicklistSpeichern false or "/P-"), the history and, when so
// configured, the configuration; "Abbruch" saves none of the three.
// Without Kommandozeilelesen the text and the program lists are freed at
// the end. The screen's rows and the help settings at entry are put back.
void QXHuelle(bool Kommandozeilelesen, const std::string& ExternName, int32_t ExternX,
              int32_t ExternY, int32_t ExternZ, bool PicklistSpeichern);

// The command line's switches (the game's arguments when the game calls
// the editor): "/E-" no default extension, "/G-" "/G+" history saving,
// "/H" help, "/K" line-number file, "/L" start line, "/P-" no pick list,
// "/R" right margin, "/U" raw saving ('-' counts as '/'). ZFest: "/L" gave
// a line other than 0, which is then in Z.
void ParamAuswerten(bool PicklistSpeichern, bool& ZFest);
// The first plain argument and the line-number file of the last
// ParamAuswerten.
extern std::string ParamName;
extern std::string ZnrDateiName;

// The main menu, one pass; QXQuit when it chose to quit.
void Hauptmenue();
extern bool QXQuit;

// The outside programs' menu: the chosen program is found as written, in
// EnvPfad, in Programmpfad or in a directory of PATH and run directly
// (never through a shell), after asking for its parameters when its
// program word ends in '+'.
void Applikationenwaehlen();
// 25 rows ⇄ 43 (EGA) or 50 (VGA) rows.
void Videomodusumschalten();

}  // namespace gub
