// The editor's editing primitives: typing with word wrap, deleting
// characters, words and lines, splitting and joining lines, Enter with
// indentation, Backspace with unindentation, tabulation and printer control
// words. They work on the cursor's line in Zeile and keep the block columns
// on it in step. A line never holds more than 255 characters: what would
// pass that rings the bell and changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// Zeile padded with blanks up to the column before the cursor.
void SetBlanks();

// Inserts (insert mode) or overwrites ch at the cursor; with WordWrap in
// insert mode a character right of the margin (control words not counted)
// moves the last word to a new line.
void InsChar(char ch);
// InsChar for each character, then the view follows the cursor.
void InsManyChars(const std::string& s);

void DeleteChar();       // the character under the cursor
void LoeschWort();       // ^T: the word (or character) and the blanks behind it
void ZeileEinfuegen();   // ^N: split at the cursor, the cursor stays
void AppendNextLine();   // the next line joined to the cursor's line
void NaechsteZeile();    // Enter: split (insert mode), down, indentation
void ZeileLoeschen();    // ^Y: the line deleted into CtrlYBuffer; blocks renumbered
void Tabuliere();        // Tab: to the next stop of the lines above, or fixed stops
void Backspacen();       // ^H, with unindentation
void SimplesBackspacen(); // one column left, deleting the character there

// The columns that control words and marks take in the first n characters
// of s.
int CtrlZahl(const std::string& s, int n);
// The blanks in front of the first character of s that is neither a blank
// nor part of a mark.
int Anfangsblanks(const std::string& s);
// The characters of the mark at position (from 1) of s: 3, fewer at the
// text's end, 0 when no byte 28 stands there.
int Weiterschalten(const std::string& s, int position);

// ^P: two letters read over the text's top row, inserted as a control
// word; one without a definition in the control-code table opens the
// definition dialog (below the cursor when it stands above screen row 13).
void Drucksteuerzeicheneinfuegen();
// ^O P: the definition dialog of the control word starting at the cursor
// or up to three columns left of it; without one the control-code table
// to choose from (below a cursor above row 13, else at the top).
void DefiniereStzAnTextPos();

// Marks (byte 28 and two characters): the page redrawn, mark inserted at
// the cursor (in insert mode when MarkenInsertMode), with
// BlockmarkOverwrite the cursor back onto it, the line written back.
void IrgendeineMarkesetzen(const std::string& mark);
// Every m1, then every m2 deleted from the lines of T from its current
// line to the end; the cursor keeps its character on its line. When
// anything went, Zeile is reloaded and T is back on its first line.
void AlteMarkenLoeschen(TextListe& T, const std::string& m1, const std::string& m2);

// Forgets the kept plain texts of lines (each text start).
void ForgetPlainLines();

}  // namespace gub
