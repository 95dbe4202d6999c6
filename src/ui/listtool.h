// Text lists: doubly linked lists of heap-text lines without a head
// record, and the scrolling list viewer and chooser on the text screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/dynstr.h"

namespace gub {

// One line of a list. The node owns its text.
struct TextZeile {
  DynString Zeile = nullptr;  // the text, at most 255 characters
  uint16_t Switch = 0;        // line flags: flag n (1..16) is bit n - 1
  TextZeile* Vor = nullptr;   // the next line, nullptr at the last
  TextZeile* Rueck = nullptr; // the previous line, nullptr at the first
};

// A list variable points at its current line; nullptr is the empty list.
// The list owns its nodes. By-value parameters leave the caller's current
// line where it was; in-out ones (TextListe&) move it. A new node or text
// that the heap cannot take throws std::bad_alloc with the list intact.
using TextListe = TextZeile*;

// ---- Building and walking ------------------------------------------------

void NewList(TextListe& D);         // D := empty, nothing freed
void SetupTextListe(TextListe& WTL); // to the first line
void LastLine(TextListe& WTL);      // to the last line

// A new line with text Z (cut to 255) and no flags behind the current line
// (the only line of an empty list); it becomes the current line.
void AppendLine(TextListe& T, std::string_view Z);
// The same, linked in before the current line.
void InsertLine(TextListe& T, std::string_view Z);

// Frees the current line; the next one becomes current, or the previous
// one when it was the last; empty after the only line; nothing when empty.
void DeleteLine(TextListe& D);

// Line Nr (from 1) becomes current; below 1 the first, beyond the end the
// last; nothing on an empty list.
void FindLine(TextListe& D, int32_t Nr);

// True when the list is empty or the current line is the last.
bool EoT(TextListe T);

// The current line's text, then on to the next line unless at the last;
// empty for an empty list.
std::string ReadLine(TextListe& T);

// The text of line (not an empty list).
std::string LineText(const TextZeile* line);
// The same as a view, valid while the line keeps its text.
std::string_view LineView(const TextZeile* line);

int32_t CountLines(TextListe D);  // lines of the whole list (0 when empty)
int32_t ListSize(TextListe T);    // sum over all lines of length + 19

// The greatest text length among the existing lines Anfzeile..Endzeile;
// 0 when Endzeile < Anfzeile.
int32_t MaxZeilLg(TextListe WTL, int32_t Anfzeile, int32_t Endzeile);

// Frees the current line and every line behind it; T becomes empty and the
// line before the current one, if any, becomes the last line.
void LoescheText(TextListe& T);

// Frees the whole list, from its first line; D becomes empty.
void EraseList(TextListe& D);

// ---- Searching -----------------------------------------------------------

// From the line after the current one forward, the first line containing
// Suchbegriff (both upper-cased) becomes current and Switch := true; else
// nothing moves and Switch := false.
void FindMatchingLine(TextListe& T, std::string_view Suchbegriff, bool& Switch);

// The number (from 1) of the first line equal to Suchbegriff when both are
// upper-cased; 0 when there is none.
int32_t FindMatchingLineNr(TextListe T, std::string_view Suchbegriff);

// ---- Line flags (1..16; another number is a ProgramError) ----------------

bool GetLineSwitch(TextListe& T, int32_t b);     // false on an empty list
void SetLineSwitch(TextListe& T, int ByteNr);    // these do nothing when empty
void InvLineSwitch(TextListe& T, int ByteNr);
void DelLineSwitch(TextListe& T, int ByteNr);

// ---- List viewer -----------------------------------------------------------

// The colour of the viewer's bar cursor (initially black on light grey).
extern uint8_t BarCursorAttr;

constexpr bool ShowBarCursor = true;
constexpr bool NoBarCursor = false;

// Shows D in the rectangle x1,y1..x2,y2 of the current window and lets the
// user move through it; w brings the starting line and takes the chosen
// one (0 for an empty list, without reading a key). Modus 1 views (any
// other key leaves, w := the position); otherwise the other keys search by
// first letter, and Esc or an extended key give w := 0. The key that ended
// it is left in LastSequence.
void ExtendedChFL(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w,
                  bool BarCursor, int16_t Modus);

// The chooser: ExtendedChFL with Modus 2; w = 0 after Esc or an extended key.
void ChoosefromList(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w,
                    bool BarCursor);

// The viewer: ExtendedChFL without bar cursor, Modus 1; w is the line reached.
void ListList(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w);

// Draws the page of the running viewer around position z (nothing when no
// viewer runs).
void ShowList(TextListe D, int32_t z);

// Resets BarCursorAttr, for tests.
void ResetListTool();

}  // namespace gub
