// Find and replace: the remembered search texts and options (shared by
// every text edited during the run), finding with options, replacing with
// or without questions, replacement driven by a macro file, and the
// repetition of the last one (^L). Search texts are typed with the escapes
// of InterpretiereString.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace gub {

extern PathStr KlarFindStr;        // the search text as typed
extern PathStr FindStr;            // ... with its escapes decoded
extern PathStr KlarReplaceString;  // the replacement as typed
extern PathStr ReplaceString;      // ... with its escapes decoded
extern BoundedText<10> OptionStr;  // the option letters, in capitals
extern int16_t ReplZahl;           // the count among the options, 0 for none
extern bool Anzeige;               // matches and replaced lines are drawn at once

enum SuchOp { FindOp = 0, ReplaceOp = 1 };
extern SuchOp LastOp;  // what ^L repeats

// The options read (one row over the text: "Optionen: "), in capitals.
void LiesOptions();
// ReplZahl from OptionStr: the last run of digits, its last four digits.
void InterpretiereOptions();

// The start (from 1) of the last occurrence of pattern in s that ends at or
// left of column x, characters compared through UpChar when upper; 0 when
// there is none.
int BDynStringPos(const std::string& pattern, const std::string& s, int x, bool upper);

// One search step from the cursor with FindStr and the options: true with
// the cursor on the occurrence's first column; false leaves it.
bool Found();

// Find: with Neu the text (SuchStatus 0 normal, 2 quick) and the options
// asked (status 1 silent global: options "GU", no question). Erfolg false
// when the text was not found.
void Suche(bool Neu, int SuchStatus, bool& Erfolg);
// ^Q Q: find ignoring case; when nothing is found, once more from the text
// start. The options are "U" afterwards.
void QuickSearch();

// Replace: with Neu the search text, the replacement and the options
// asked. ReplaceCore: the run with the current texts and options; Ok false
// when Esc or ^U stopped it.
void Replace(bool Neu);
void ReplaceCore(bool& Ok);

// ^Q M: every pair of every "#ERSETZEN" section of a chosen ".QXM" file
// applied as a replacement run.
void ReplaceMacro();

// ^L: the last find from the cursor, or the last replacement, without new
// questions.
void RepeatLastOp();

// For tests: texts, options and LastOp back to their start values.
void ResetSuche();

}  // namespace gub
