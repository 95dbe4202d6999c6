// Column blocks and boxes: with Spaltblockmodus the block is the rectangle
// of the lines PosBlAnf.tz..PosBlEnd.tz and the columns
// PosBlAnf.tx..PosBlEnd.tx, which ^K C, ^K V and ^K Y copy, move and
// delete (a rectangle needs start column < end column and start line <=
// end line). ^K Z draws a frame along the rectangle any legal block spans.
// A copy or move that runs short of memory, or would make a line longer
// than 255 characters, changes nothing.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace gub {

// The last box options typed, initially "E".
extern BoundedText<10> Kastenoptionen;

// The five frame sets: top left, top right, bottom left, bottom right,
// vertical, horizontal. Set 4 is the configuration's user frame when it
// holds six characters, else the built-in "******".
std::string Kastenrahmen(int set);

// s padded with blanks up to column x - 1.
std::string Auffuellen(const std::string& s, int x);

void Spaltblockloeschen();                 // ^K Y in column mode
void Spaltblockschieben(bool Kopieren);    // ^K C (true), ^K V (false) in column mode
// The rectangle's columns cut out of its lines; with VolleLotte the cursor
// goes to the block start.
void DelSpaltBlock(bool VolleLotte);
void ZeichneKasten();                      // ^K Z

// For tests: Kastenoptionen back to "E".
void ResetSpalte();

}  // namespace gub
