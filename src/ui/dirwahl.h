// The file chooser: the files of the current directory that match a set
// of masks, then its subdirectories, as a menu of name columns; choosing a
// directory walks into it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

// Placement of the chooser's window.
struct FilerAttribsType {
  int16_t liox = 8, lioy = 1;  // top-left corner
  int16_t Zeilen = 24;         // height in rows
  int16_t Spalten = 3;         // columns of names
};
extern FilerAttribsType FilerAttribs;

constexpr int ZeilenBreite = 19;                           // width of one name column
inline constexpr const char* Dirkennzeichnung = " <DIR>";  // behind a directory's name

// The last choice: the file's name, and its directory, '/' and the name.
// Both '' when nothing was chosen.
extern PathStr ChosenFile;
extern String ChosenFullFile;

// Shows the chooser over the blank-separated masks of Maske (the files
// sorted by name, then the directories with " <DIR>", ".." among them) and
// sets ChosenFile and ChosenFullFile; Esc or an empty listing chooses
// nothing. OnlyOneFileBack has no effect; with NoPathChange the directory
// current before the call is current again at the end. The caller tests
// EscPressed() for Esc.
void Filer(bool OnlyOneFileBack, bool NoPathChange, const std::string& Maske);

// Module start: FilerAttribs := 8, 1, 24, 3.
void DirWahlUnitInit();

}  // namespace gub
