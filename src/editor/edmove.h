// The editor's cursor moves: lines, pages, scrolling, words, line start and
// end, line jumps, marks and the Shift selection. Each writes the cursor's
// line back before it leaves it and keeps the cursor's row within
// 1..Zeilen and at most its line number (the line on row 1 is line
// EditZ - EditY + 1 >= 1).
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Column x (from 1) of s holds a word character that is not one of the two
// characters behind a byte 28.
bool RealAlphaNum(const std::string& s, int32_t x);

void ZeileVor();      // one line down; on the lowest row the page scrolls
void ZeileRueck();    // one line up; on row 1 the page scrolls
void SeiteVor();      // Zeilen - 1 lines down
void SeiteRueck();    // up by the smaller of Zeilen and EditZ, less one
void HochSchieben();  // the text one line up, the cursor stays on screen
void TiefSchieben();  // the text one line down
void WortVor();       // to the next word's first character, over lines
void WortRueck();     // to the previous word's first character, over lines
void ZumZeilenAnfang();  // column 1 (with DoppelPos1 first the first non-blank)
void ZumZeilenEnde();    // behind the line's last character

// Line nr (the last when beyond), column x; the row follows the line when
// it stays within 1..Zeilen - 1, else the smaller of Zeilen div 2 and nr.
void ZurZeile(int32_t nr, int32_t x);

// From line node (number nr; from its successor unless sameLine) forward
// to the first line holding mark: the cursor onto the mark, the row the
// smaller of Zeilen div 2 and the line's number; nothing when none holds it.
void ZurNaechstenMarke(int32_t nr, TextZeile* node, const std::string& mark, bool sameLine);
// Backward from the line above the cursor to a bookmark; the cursor
// behind it.
void ZurLetztenMarke();

// Around a selecting move: InitShift before it starts a selection at the
// cursor when Shift is held and the previous key was no shifted move;
// ExecShift after it makes the block run from the selection's start to the
// character before the cursor (from the cursor to the character before the
// start when the cursor went back past it).
void InitShift();
void ExecShift();

}  // namespace gub
