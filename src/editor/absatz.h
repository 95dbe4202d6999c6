// Paragraphs: finding a paragraph's start and the next paragraph, and
// reformatting paragraphs to the right margin, ragged or justified.
// A paragraph is found from indentation, empty lines and dot-command lines;
// text between ".FA" and ".FE" is never reformatted. Lines never grow
// beyond 255 characters.
#pragma once

#include <string>

#include "ui/listtool.h"

namespace gub {

// The cursor to the first non-blank column of the first line of the
// paragraph at the cursor; nothing moves when the cursor line and all
// lines above it are empty or dot commands.
void AbsZurueck();
// AbsZurueck, or, when that moves nothing, the start of the paragraph
// before (^Q U).
void CursorzumAbsatzanfang();
// The cursor to the start of the next paragraph; at the text's end behind
// the last line (behind the last full line when empty lines end the text).
void ZumNaechstenAbsatz();

// The line nearest above the cursor line that is a dot command holding
// ".FA" or ".FE" holds ".FA" and not ".FE".
bool Formatfest();

// Reformats from the cursor line to the paragraph's end; the cursor line
// is its first line.
void Durchformatieren();

// ^B: the paragraph at the cursor reformatted (unless fixed) and the
// cursor at the next paragraph.
void Absatzformatieren();

// ^O F: every paragraph of the block's lines reformatted, or of the whole
// text without a complete block; Esc typed meanwhile stops.
void Blockformatieren();

// The text routines of reformatting, L the paragraph's left margin.
// Runs of blanks right of the first non-blank and at or right of column
// L thinned to one blank each.
std::string Entblanken(const std::string& s, int L);
// Gaps widened from the left until the text reaches the right margin
// (control words not counted).
std::string Aufblaehen(const std::string& s);
// The characters from the first non-blank up to the next blank.
std::string ErstesWort(const std::string& s);

}  // namespace gub
