// The configuration: the record Kfg with its built-in defaults, the key
// matchers that the readers of the configuration files share, the general
// configuration file (".KFG"), the setup file "GUB.STP", the print
// configuration (".DRT"), the print variables made from them and the
// configuration menu.
//
// A key line is split at its first '=': the key is the text before it,
// the value the text after it, both without '=' at their ends; nothing
// else is trimmed, so a blank before the '=' belongs to the key. Keys
// ignore case (upper-cased with UpString, umlauts included); a line whose
// key is empty or begins with '#' or ';' is a comment; a line without '='
// and a key that matches nothing are ignored; the last line with a key
// wins. A number outside the range its value may take is shown in an error
// window and leaves the value as it was.
//
// A configuration file named without a directory lives in the program
// directory (GubProgrammPfad); paths are built with '/'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace gub {

// A name without a directory is one of the program directory.
std::string MitVerzeichnis(const std::string& name);

// Shows form name of the forms file (Gubmaskendatei, in the program
// directory when it names none) at (x, y) of the current window with one
// value line per field; values takes the edited lines. False when the form
// was not shown or was left with Esc.
bool FillForm(int16_t x, int16_t y, const std::string& name, std::vector<std::string>& values);

// The topic "Überblick" of the short help file; the main help file is the
// help file again afterwards.
void Befehlshilfe();

// ---- Key matchers ----------------------------------------------------------------
// The line being matched and whether a key has taken it; a key takes a line
// only while ItemFound is false, so the first matching key of a reader's
// list wins. With TestNoisy every match is echoed on the console as the
// key, '=' and the value.

extern String Item;            // the key part of the current line
extern String ItemDefinition;  // its value part
extern bool ItemFound;
extern bool TestNoisy;

// A non-empty value for key Begriff sets flag: true for "TRUE", "JA",
// "WAHR" (any case) or "+", else false.
void BoolTest(const std::string& Begriff, bool& flag);
// A non-empty value for key Begriff: its leading integer; else Ausgangswert.
int32_t NumTest(const std::string& Begriff, int32_t Ausgangswert);
// The value for key Begriff, also an empty one; else AusgangsStr.
std::string StrTest(const std::string& Begriff, const std::string& AusgangsStr);

// ---- The configuration -------------------------------------------------------------

// Kfg := the built-in defaults (game of 10 x 10 fields, 32 tribe slots, 16
// mission slots) and Dirfilter := "*.*". Called once at start-up before
// anything reads Kfg.
void StandardKfgSetzen();

// Reads the general configuration "<program directory>/<base name of
// Datname>.KFG" (a directory or extension in Datname is dropped): the key
// layout after the line "Gub-Kfg Version 2.39a", else the older layout of
// one value per line. Print settings are taken only while no print
// configuration was read (PrintKfgImSpeicher) or when
// PrintkfgUeberschreiben; then the print configuration named in it is read
// too and the print variables are made anew. A file that cannot be opened
// is shown ("Konnte <file> nicht lesen.") and changes nothing; Erfolg tells
// whether the file was read.
void KonfigurationLesen(const std::string& Datname, bool PrintkfgUeberschreiben, bool& Erfolg);

// Why the line Begriff=Wert of a configuration file would not give Wert
// back ('=' at the ends of a value is dropped, a line is cut at 255), in
// words that say what to change; empty when it reads back as it is. The
// forms where such a value is typed refuse it with this message.
std::string KfgWertFehler(const std::string& Begriff, const std::string& Wert);

// Writes the general configuration (key layout) to Datname's directory and
// base name with ".KFG", through the safe rewrite, without backup. Erfolg
// is false, without a message, when the file could not be created or a
// write or the close failed; the file is then as it was before. A value
// that would not read back (KfgWertFehler) is shown and nothing is written.
void KonfigurationSchreiben(const std::string& Datname, bool& Erfolg);

// Reads the setup file "GUB.STP" of the program directory, echoing every
// key it takes under the console line "Setupdaten:". A missing file
// ("Konnte <file> nicht lesen.") or another first line than
// "Setup-Version 2.39e" ("Falsche Setupdatei.") is shown, changes nothing
// and gives Erfolg false.
void SetUpLesen(bool& Erfolg);

// ---- The print configuration -------------------------------------------------------

// Reads the print configuration from Datname's directory and base name
// with ".DRT" ("PrintKfg (.DRT) 2.30" key layout or "PrintKfg (.DRT) 2.17"
// one value per line) and loads its printer control-code table (a table
// that cannot be loaded leaves the previous one). A missing file ("Konnte
// <file> nicht lesen.") or an unknown version ("Druckkonfiguration hat die
// falsche Versionsnr.") is shown and changes nothing. On success
// PrintKfgImSpeicher := true and the print variables are made anew.
void PrintKfgLesen(const std::string& Datname, bool& Erfolg);

// Writes the print configuration (2.30 key layout) to Datname's directory
// and base name with ".DRT", through the safe rewrite, without backup;
// a failure to create, write or close is shown ("Konnte <file> nicht
// schreiben."), leaves the old file and gives Erfolg false. A value that
// would not read back (KfgWertFehler) is shown and nothing is written.
void PrintKfgSchreiben(const std::string& Datname, bool& Erfolg);

// Zeilenvorschub[i] and Seitenvorschub[i] (i = 1..3) := the configured
// ZeileVor[i] and SeiteVor[i] turned into bytes (GiveCode).
void Druckvariableninitialisierung();

// ---- The configuration menu --------------------------------------------------------

// "Speichern und Laden von Konfigurationen:": saves the general and the
// print configuration into the program directory, or loads a general
// configuration, a print configuration (each chosen in the file chooser
// and read from where it was chosen) and the newest game, each step only
// after the steps before it succeeded. DatensatzMitladen is the first
// answer to whether the newest game is loaded too. Ends with Esc.
void Konfiguration(bool DatensatzMitladen);

// For tests: the matcher state back to its start (TestNoisy false).
void ResetPrVar();

}  // namespace gub
