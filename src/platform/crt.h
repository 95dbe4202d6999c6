// The screen library: one current text window on the video memory with a
// cursor and a text attribute; writing wraps at the window's right edge
// and scrolls it at the bottom. Keys, tones and delays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace gub::platform {

// The current text attribute for writing and clearing.
extern uint8_t TextAttr;

// The current window in screen coordinates (1-based, inclusive).
int WindMinX();
int WindMinY();
int WindMaxX();
int WindMaxY();

// Makes the rectangle the current window and puts the cursor at its
// top-left cell; an invalid rectangle is ignored. The bottom may lie one
// row below the screen (that row is never shown), so that writing the
// last cell of an area does not scroll it.
void Window(int x1, int y1, int x2, int y2);

// The cursor inside the current window, 1-based; a position outside the
// window is ignored.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

void ClrScr();  // the window filled with blanks in TextAttr, cursor home
void ClrEol();  // from the cursor to the window's right edge
void InsLine(); // a blank line at the cursor row, the rows below move down
void DelLine(); // the cursor row removed, the rows below move up

// Writes at the cursor: #7 rings, #8 moves back, #10 goes down a row,
// #13 to the first column; any other byte is shown. Past the right edge
// the text wraps, below the bottom the window scrolls up.
void Write(std::string_view s);
void WriteChar(char c);
void WriteLn(std::string_view s = {});
// What zeige(s) writes, and a line end. zeige writes at the cursor with
// Write, WriteChar and WriteLn only, leaves the window and the attribute as
// they were, rings no bell for a text without byte 7, shows a text without
// bytes below 32 as Write does, and shows s alike whenever it is called.
// At the bottom of a window as wide as the screen a line of s may be held
// back, and zeige called when it is drawn, before the screen is next read,
// changed or shown: every frame and the screen at the end are those of
// writing it at once (so are WriteLn's).
void WriteLnDurch(std::string_view s, void (*zeige)(std::string_view));
// WriteLnDurch of each line in turn; of a run of lines held back only those
// the window can still show are kept.
void WriteLinesDurch(std::span<const std::string_view> lines, void (*zeige)(std::string_view));

// Scrolls the current window by one line, filling the new line in
// TextAttr.
void ScrollUp();
void ScrollDown();

// Keys in the manner of the screen library: ReadKey gives #0 and then the
// scan code of an extended key on the next call.
bool KeyPressed();
char ReadKey();

void Delay(int ms);   // waits, once real delays are on (not in tests)
void EnableRealDelays(bool on);
void Sound(int hz);   // starts a tone
void NoSound();

// Puts the window to the whole screen, attribute 7, cursor home.
void ResetCrt();

}  // namespace gub::platform
