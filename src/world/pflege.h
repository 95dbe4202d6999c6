// The map browser and the maintenance of a world: a cursor over the map of
// world/karte, keys that move it, switch the map and info modes and jump
// between tribes, the maintenance menu on the field under the cursor
// (settle and remove tribes, count, redeal terrains, search, swap, name,
// clans, the number of human-led tribes, game options) and the record
// editors of tribes, fields and products. Orders typed in the browser's
// order editor (PraesenzBefListe) can be saved under Livebefs in the game
// directory. Leaving the browser saves nothing.
//
// A tribe number taken from a record outside 1..SpielerOg counts as none.
// The record editors check every value read back from their form before
// anything is stored; a value out of range is named in an error window and
// nothing of that form is stored.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

extern bool datenpflegequit;  // leave the browser
extern uint8_t Editoroben;    // screen rows of the order editor's window, 14
extern uint8_t Editorunten;   // 25

// The cursor of the browser and the order editor's cursor in the list.
struct Strolchzustand {
  int32_t x = 1;     // column
  int32_t y = 1;     // row
  int32_t land = 1;  // (y - 1) × Breit + x
  bool NeuKarte = false;  // redraw the whole map
  int32_t Editx = 1;
  int32_t Edity = 1;
  int32_t Editz = 1;
};

// For tests: the globals back to their start values.
void ResetPflege();

// Opens a frameless full-screen window, runs the browser until
// datenpflegequit, closes the window.
void Datenpflege();
// The browser loop.
void Herumstrolchen();

// land from x and y; the window offsets moved so that the cursor is shown
// (each change sets NeuKarte).
void LandUndOffsets(Strolchzustand& s);

// The next tribe above OldPlayer, up to SpielerOg, that exists and is
// human-led; 0 when there is none.
int32_t NextSelectedPlayer(int32_t OldPlayer);
// The home field to jump to from field f among the vassals and overlords
// of its controller: an overlord's vassals in number order, then the
// overlord again; 0 for none.
int32_t NextUHOrOH(int32_t f);

// Enters the editor macro line key, "=", definition into AltCharListe:
// the first line of that key is replaced, else the line appended. The
// list is left on its first line.
void SetAltTaste(const std::string& AltCharStr, const std::string& Definition);

// Writes every line of T to Dateiname, appended when Anhaengversuch and
// the file exists, else as a new file through the safe rewrite. An empty
// list writes nothing: a file of the name stays as it was. Failures are
// shown by Diskfehler.
void Textanhaengen(TextListe T, bool Anhaengversuch, const std::string& Dateiname);

// The maintenance menu on the cursor field; it may move the cursor and set
// NeuKarte.
void Pflegemenue(Strolchzustand& s);

// The record editors of field Land, their windows from column Links.
void DatenEditieren(int32_t Land, int32_t Links);
void SpielerEditieren(int32_t Land);
void FeldEditieren(int32_t Land);
void Produkteditieren(int32_t Land, int32_t Links);

}  // namespace gub
