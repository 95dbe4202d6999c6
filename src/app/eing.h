// The game master's home screen: the title screen with the state of the
// game in memory, the main menu, a new game with its format form, the disk
// menu (configuration, save and load, files and directories), the names
// form, the information screen and the choice of the file to edit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace gub {

// The answers of the new-game form.
struct NewGameTyp {
  int32_t Spielnr = 0;
  BoundedText<50> Spielname;
  int16_t Echte = 0;  // human-led tribes
};

// The main menu; returns when a turn or the print step alone was chosen
// (gleichdrucken) or the quit was confirmed (systemquit).
void Befehlseingabe();

// Clears the screen and draws the title screen.
void PrintMainTitle();

// a at the cursor in DatenTextAttr.
void DSchreib(const std::string& a);

// Creates a new game in memory: the format form, the records, their start
// values, the human-led tribes, their home fields; afterwards the map
// browser. Abandoned (no game in memory) on Esc or too little memory once
// the old game was given up.
void NeuesSpielVorbereiten();

// The game-format form, repeated with corrected values until they are
// plausible or Esc: sets Kfg's dimensions, NewGame and the presence flag.
// Map sides are held in 4..90, tribes in 2..1024, clans in 0..16, human
// tribes in 0..the tribes, and more than 8100 fields are refused; a
// correction pass shows what was typed.
void Groessenfestlegung(NewGameTyp& NewGame);

// The capacity estimates of that form (32-bit, negative as they come).
int32_t Moeglichefelder();
int32_t MoeglicheSpieler();

// Start values of a new game's fields, tribes and game record.
void Felderinitialisierung();
void Spielerinitialisierung();
void Allinitialisierung();

// The form of the game directory, page head, print configuration and
// control-code table; each answer is stored only when the file is found
// where the program reads it (a control-code table named with a directory
// is stored expanded, a bare name stays one of the program directory).
void Nameneinstellen();

// The disk menu, and its directory list, erasing, renaming and directories.
void Diskmenue();
void Directory();
void FileErase(const std::string& c);
void FileRename(const std::string& alt, const std::string& neu);
void MakeVerzeichnis();
void RemoveVerzeichnis();

// The record sizes and, with a game in memory, the integrity test.
void InterneInformationen();

// Opens the editor on the next orders file, the recorded one or another file.
void BefehleSchreiben();

// Whether the presence-game flag of the last format form was set.
extern bool WirdPraesenzspiel;

}  // namespace gub
