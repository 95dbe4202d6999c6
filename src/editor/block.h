// Blocks: a marked stretch of the text from PosBlAnf to PosBlEnd, both
// characters included (an end column of 255 takes the end line's line
// break too). Marking, copying, moving, deleting, writing to and reading
// from files, changing case and shifting the block's lines. A command
// without a complete, legal block does nothing. A command never loses
// text: a copy it cannot make whole, or a line it would make longer than
// 255 characters, refuses the whole command (the latter with the bell).
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

// The file name last typed for ^K W and ^K R.
extern PathStr fn;
// The last column count of ^K M.
extern int16_t Defaultversatz;

// Both block positions are set.
bool Blockpositionen();
// A complete block that runs forward over at least two characters.
bool LegalBlock();
// The line fields of the block positions from their line numbers, and
// PosEinf := the cursor.
void MakeBlockLines();

void Blockanfangsetzen();  // ^K B: the block starts at the cursor
void Blockendesetzen();    // ^K K: the block ends left of the cursor
void Wortmarkieren();      // ^K T: the word at the cursor (or the next one)
void Absatzmarkieren();    // ^K A: the paragraph; repeated, the next one too

// The block's text as a new list (a final empty line for an end column of
// 255); false, with the list freed, when memory runs short.
bool MakeBlock(TextListe& list);
// The block's text removed, the cursor kept on its text; false (nothing
// removed, the bell) when the joined line would pass 255 characters.
bool DelBlock();
// The list inserted at the cursor and consumed; it becomes the block.
// False (nothing inserted, the list freed, the bell) when a line would pass
// 255 characters.
bool InsBlock(TextListe& list);

void BlockKopieren();     // ^K C
void BlockVerschieben();  // ^K V: only with the cursor outside the block
void BlockLoeschen();     // ^K Y
void BlockSchreiben();    // ^K W
void BlockLesen();        // ^K R
void BlockGrossKlein();   // ^K D, ^K G: capitals or small letters, asked
// The lines the block covers n columns right (n > 0) or left; nothing
// when one of them cannot move.
void Blocknachrechts(int n);
void Blockspaltenweise();    // ^K M: the column count asked
void Arbeitstextloeschen();  // ^K N: the whole text, after a question

// Columns from..to (from 1, both included) of s, as far as s has them;
// s without them; s without trailing blanks.
std::string Columns(const std::string& s, int32_t from, int32_t to);
std::string WithoutColumns(const std::string& s, int32_t from, int32_t to);
std::string Trimmed(std::string s);

// For tests: fn and Defaultversatz back to their start values.
void ResetBlock();

}  // namespace gub
