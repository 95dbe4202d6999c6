// The map browser's screen: a window of 10 × 10 fields, two rows of four
// columns per field, in the normal or the castle map mode (screen columns
// 1-40, rows 2-21), and beside it the info panel about the field under the
// cursor and its home tribe (from column 43 of row 2 on), below a header
// line about the game in row 1. Everything here only reads the records.
//
// Field (x, y) is shown when xoffs < x <= xoffs + 10 and yoffs < y <=
// yoffs + 10; its cell starts at column 4 × (x - xoffs - 1) + 1 and rows
// 2 × (y - yoffs - 1) + 2 and + 3. The routines write into the current
// window, which the browser opens over the whole screen.
//
// A tribe number taken from a record (home tribe, controller, horde owner,
// overlord, exploiter, the game record's tribes) outside 1..SpielerOg
// counts as none. A terrain outside 0..6 draws in the colour of terrain 0.
// Panel lines are cut at column 79 and lines below row 25 are dropped.
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"

namespace gub {

// ---- Browser state ----------------------------------------------------------------

inline constexpr int kartenx = 10;  // fields per window row
inline constexpr int karteny = 10;  // fields per window column
inline constexpr uint8_t MaxKartenMode = 2;
inline constexpr uint8_t MaxInfoMode = 4;
inline constexpr uint8_t Spielinfo = 99;  // the game information, shown once

// Map modes.
inline constexpr uint8_t NormaleKarte = 1;
inline constexpr uint8_t Burgenkarte = 2;

inline constexpr uint8_t KartenCursorAttr = 0x70;

extern int16_t xoffs, yoffs;  // columns and rows of the map left of / above the window
extern uint8_t Kartenmode;    // 1 normal map, 2 castle map
extern uint8_t Infomode;      // 1..4, or 99 for the game information shown once
extern uint8_t LastInfomode;  // the mode to return to after 99
extern int16_t SelectedPlayer;  // tribe whose controlled fields are bright; 0 none

// For tests: the state back to its start (offsets 0, both modes 1, no
// selected tribe).
void ResetKarte();

// ---- Tribe numbers of records ---------------------------------------------------------

// Nr when it names one of the game's tribes (1..SpielerOg), else 0.
int32_t Stammnummer(int32_t Nr);
// The home tribe of field f, 0 when the field is nobody's home.
int32_t Heimatstammvon(int32_t f);
// The controller of field f, 0 when it has none.
int32_t Kontrolleurvon(int32_t f);

// ---- Map -------------------------------------------------------------------------------

// The screen attribute of a terrain (0..6; any other value as 0).
uint8_t TerrainTextAttr(int32_t Terrainart);

// Draws every field of the shown window, without cursor.
void Karte();
// Draws the cell of field Landstrich in its terrain colour, or in
// KartenCursorAttr as the cursor; nothing for a field that is not shown.
// The text attribute is kept.
void Kartenelement(int32_t Landstrich, bool Cursorelement);
// The two rows of a cell at the cursor position of its first row, in the
// current text attribute: the normal map (number; owner mark, rank and
// terrain letters) and the castle map (controller; owner mark, castle
// class, mystic letters).
void SchreibNormalElement(int32_t Landstrich);
void SchreibBurgenElement(int32_t Landstrich);

// ---- Info panel -----------------------------------------------------------------------

// The header line and the panel of field land in mode Modus (1 the field,
// 2 the tribe, 3 its levels and lists, 4 its goods, 99 the game); a field
// that is nobody's home always shows mode 1.
void Information(int32_t land, uint8_t Modus);

// Writes text into the panel, wrapped at blanks into lines below 35.
void Infoumbruch(const std::string& text);
// Wert right-aligned in Stellen columns, in attribute 70 hex when field
// switch Schalter of Land is set.
void Schreibmystik(int32_t Land, int32_t Wert, FieldSwitch Schalter, int Stellen);
// Wahr when b, else Falsch.
std::string Flagwrite(bool b, const std::string& Wahr, const std::string& Falsch);

}  // namespace gub
