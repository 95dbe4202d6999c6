// The editor's screen: the text rows with horizontal scrolling, the block
// highlight, the shown control words and marks, the text-end marker, the
// status line, the cursor and the small windows over the text's top rows.
//
// Cells are written straight into the video memory: a byte below 32 shows
// as its glyph, byte 28 as SteuerZch with the two characters after it (in
// SteuerAttr for a printer control word, else in MarkenAttr), the bytes 7,
// 8 and 10 as "7", "8" and ":" in Sonderattr.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Draws S from text column X (held within the view) to the view's right
// edge on text row Y (1..Zeilen + 1) and clears the rest of the row; Z is
// the row's line number for the block highlight, 0 for a row without a
// text line.
void print(const std::string& S, int32_t X, int32_t Y, int32_t Z);

// The cursor's line drawn anew (Zeile on row EditY).
void ShowCursorLine();

// Redraws text rows ab..Zeilen + 1; T is the line shown on row ab (nullptr:
// none), ErsteZ the number of the line on row 1. The row after the last line
// shows the text-end marker when TextEndMarked. Sets Taste to 255, so a
// command that ends with a redraw never ends the edit loop.
void ShowPage(TextZeile* T, int32_t ab, int32_t ErsteZ);

// The whole text area drawn anew from Top.
void ShowWholePage();

// Scrolls the view sideways so that the cursor column shows (by
// Scrollsprung columns; back to column 1 with ScrollPos1Zwang when it can)
// and places the cursor.
void RefreshDisplay();

// The whole status line (only with Status).
void StatusZeile();
// Line number, column and the changed mark in the status line.
void SchreibStatus();
// Text at column x of the status line in its colour (only with Status).
void SchrStatzl(int x, const std::string& text);
// Insert mode on or off, shown as "Einf" or "Über".
void ChangeMode();

// No block: block start and end zeroed (BlockmarkierungenWech), and the
// page drawn anew (Blockmarkierungenloeschen).
void BlockmarkierungenWech();
void Blockmarkierungenloeschen();

// The editor's line cursor.
void Strichcursor();

// A frameless window over row ScreenOg, columns 1..Spalten.
void SmallTopWindow();
// The same over rows ScreenOg and ScreenOg + 1.
void TwoRowTopWindow();
// A number asked for with Frage in a one-row window over the text.
int32_t ZahlOben(const std::string& Frage, int32_t Wert, int32_t Minimum, int32_t Maximum);
// Closes the top window; the editing window is current again.
void MachFensterZu();
// The editing window (all columns of its rows) becomes the current window.
void EditWindow();
// The help topic Thema of the current help file, then the editing window.
void Hilfestellung(const std::string& Thema);

}  // namespace gub
