// Forms: dialogs that ask for several values at once, laid out as a topic
// of an indexed phrase file (the forms file, index ".MIX", or ".MXX" when
// the forms file itself has the extension ".MIX").
//
// A form topic holds up to four sections, each starting at a line that
// reads (trimmed, case ignored) as its name and ending at the next line
// whose first non-blank character is '#'; lines outside sections are
// ignored.
// - "#MASKE": the screen layout, one row per line; every run of '*' is an
//   input field (shown as blanks), numbered from 1 in reading order.
// - "#FELDER": lines of field number, type and definition words:
//   "BOOL [t|f]" (t shown for true, f for false; a word that does not
//   have '[' first and ']' fourth counts as "[x|-]"), stored "+" or "-";
//   "STRING max [G]" (free text of at most max, not below the field
//   length; G: capitals); "ZAHL width decimals minimum maximum";
//   "LISTE n [height]" (a choice from "#LISTE n", the window height 5 when
//   0 or absent; "LISTE D" is only shown, through list 0). A field without
//   a line, or of another type, is shown but not edited.
// - "#LISTE n": the entries of list n, one per line: "shown|value", or the
//   shown text alone, whose value is its number in the list.
// - "#HILFSBEGRIFFE": "n keyword" (help for field n on F1), "G keyword"
//   (for the other fields), "D file" (the help file; else the default one).
//
// Keys while editing: Tab and Shift-Tab go to the next and previous field
// (wrapping around), Enter to the next field or, on the last one, ends the
// form; Ctrl-Enter and Esc end it; F1 shows the field's help.
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

struct MaskenAttr {
  uint8_t Normal;       // fixed text
  uint8_t InaktivFeld;  // fields not being edited
  uint8_t AktivFeld;    // the field being edited
};
extern const MaskenAttr NormMaske;  // 7, 15, 112

constexpr int Defaultlistenlaenge = 5;

// The index of a forms file: its full path, the name upper-cased, with the
// extension ".MIX" (".MXX" when the file itself has ".MIX").
std::string FormIndexName(const std::string& Maskendatei);

// Shows form Maskenname of Maskendatei in the current window with its
// first line at column X, row Y, and edits it from field ErstesFeld
// (clamped into the fields). Rueckgabeliste holds one value line per field
// in field order; its lines are replaced by the edited values. Erfolg :=
// the form was shown and left, by Enter on the last field, Ctrl-Enter or
// Esc alike: the caller tests EscPressed() and changes nothing after Esc.
// A missing forms file or a list with the wrong number of lines is
// reported; a missing form shows nothing. In these cases Erfolg is false.
void Maskeneingabe(int16_t X, int16_t Y, const std::string& Maskendatei,
                   const std::string& Maskenname, TextListe Rueckgabeliste, int16_t ErstesFeld,
                   bool& Erfolg);

}  // namespace gub
