// Line input, error reports and the map grid: the one-line editor every
// text field stands on, text fields with a history of earlier inputs,
// number fields, the error window and the file-error reports, the backup
// of a file before it is rewritten, readers of the commented text files,
// and the numbering of the map's fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

// ---- Globals -----------------------------------------------------------------

extern std::string NormaleZeichen;  // the printable characters #32..#255
extern TextListe HistoryList;       // earlier inputs of text fields, oldest first
extern int32_t MaxHistorySize;      // byte budget of HistoryList (ListSize), 1000
extern uint8_t ReadStrTextAttr;     // colour of a field while edited, 112
extern char Fuellsel;               // fills the rest of a field's width, blank
extern bool GiveStrOverWrite;       // the line editor starts in overwrite mode
extern bool FehlermeldungBeep;      // Fehlermeldung sounds Beep, true

// Wandelmodus of the line editor.
constexpr int AllesWirdGross = 1;  // every typed character upper-cased
constexpr int ZeichenBleibt = 0;

// The comment mark of the program's text files.
inline constexpr const char* Kommentar = "##";

// Module start: an empty history and NormaleZeichen filled.
void InpUnitInit();
// For tests: frees the history and puts every global back to its start value.
void ResetInp();

// ---- Text fields ---------------------------------------------------------------
// A field starts at the cursor position of the current window. Every field
// leaves the key that ended it in LastSequence: one character, #0 and the
// scan code, or ^Q and the second key.

// Edits S in a field of MaxViewLg visible characters, the text growing to
// MaxStrLg; only characters of ZulaessigeZeichen are taken (upper-cased
// with AllesWirdGross). Without OldEdit the first printable key replaces
// the preset. Einsprungposi (when not 0) is the starting cursor position.
// Returns the edited text; after Esc the text S came with.
std::string StrFullEdit(const std::string& S, uint8_t MaxStrLg, uint8_t MaxViewLg, bool OldEdit,
                        int Einsprungposi, const std::string& ZulaessigeZeichen,
                        int Wandelmodus);

// StrFullEdit with NormaleZeichen, no upper-casing, the default cursor.
std::string GiveStr(const std::string& S, uint8_t MaxStrLg, uint8_t MaxViewLg, bool OldEdit);

// The field editor of the forms: StrFullEdit repeated at the same place
// until Enter, Esc or a leaving key (^E, ^X, #0, ^R, ^C, Tab, ^Q, ^L, ^J);
// S takes the text unless the field was left with Esc.
void EditStr(std::string& S, int Maxlaenge, int MaxViewlaenge, int Einsprungposi,
             const std::string& ZulaessigeZeichen, int Wandelmodus);

// A text field with history (^E, ^X step through it, ^J chooses from it)
// and help (F1 shows Hilfsbegriff when not empty); ends only with Enter
// (S := the text, cut to Deklariert characters) or Esc (S unchanged). The
// visible width is cut to what is left of the window. S goes into the
// history either way.
void ReadLtdStrHlp(std::string& S, uint8_t Maxlaenge, uint8_t MaxViewLaenge,
                   const std::string& Hilfsbegriff, std::size_t Deklariert = kMaxText);
// ReadLtdStrHlp without help topic.
void ReadLtdStr(std::string& s, uint8_t Maxlaenge, uint8_t MaxViewLaenge,
                std::size_t Deklariert = kMaxText);
// ReadLtdStr with a visible width of Maxlaenge.
void ReadStr(std::string& s, uint8_t Maxlaenge, std::size_t Deklariert = kMaxText);

// The same for a bounded text: what is stored is cut to its declared width.
template <std::size_t N>
void ReadLtdStrHlp(BoundedText<N>& S, uint8_t Maxlaenge, uint8_t MaxViewLaenge,
                   const std::string& Hilfsbegriff) {
  std::string t = S;
  ReadLtdStrHlp(t, Maxlaenge, MaxViewLaenge, Hilfsbegriff, N);
  S = t;
}
template <std::size_t N>
void ReadLtdStr(BoundedText<N>& s, uint8_t Maxlaenge, uint8_t MaxViewLaenge) {
  ReadLtdStrHlp(s, Maxlaenge, MaxViewLaenge, std::string());
}
template <std::size_t N>
void ReadStr(BoundedText<N>& s, uint8_t Maxlaenge) {
  ReadLtdStrHlp(s, Maxlaenge, Maxlaenge, std::string());
}

// ---- Number fields ---------------------------------------------------------------

// A right-aligned number field of Gesamtstellen characters with at most
// Nachkommastellen decimals, preset with InitNumber clamped into the range;
// it ends (with Enter or a leaving key) only on a value within
// Minimum..Maximum, or with Esc on the preset. Returns the accepted text.
std::string GibZahlStr(double InitNumber, int Gesamtstellen, int Nachkommastellen,
                       double Minimum, double Maximum);

// An integer field as wide as the longer of the texts of Minimum and
// Maximum, preset with InitNumber clamped into the range; the accepted value.
int32_t GiveNumber(int32_t InitNumber, int32_t Minimum, int32_t Maximum);

// A text field of l characters preset with RealStrg(r, n), repeated with a
// Beep until its text converts as a real number, a comma taken as the
// decimal point; r := the value. Esc ends it on the preset's value, also
// after a refused text (EscPressed() tells the caller).
void ReadReal(double& r, uint8_t l, uint8_t n);

// ---- Messages and file errors ------------------------------------------------------

// The error window: a at most 4 lines of at most 77 characters, cut at
// blanks, centred, headed "ESC drücken!"; Beep when FehlermeldungBeep;
// returns after an Esc the user types (WarteAufGetipptesEsc).
void Fehlermeldung(const std::string& a);

// Reads and clears the pending input/output result; Ok := it was 0. On an
// error a window shows the first 77 characters of a and "Fehlernr.: " with
// the number, and waits for any key the user types (WarteaufTaste).
void IOPruefung(const std::string& a, bool& Ok);

// Reads and clears the pending input/output result; when it is not 0,
// Fehlermeldung("Peripheriefehler (IOResult) " and the number) and true.
bool Diskfehler();

// Keeps the previous version of file a as directory + name + ".BAK" (an
// older backup replaced) before a is rewritten; nothing for a ".BAK" file.
// The file itself stays in place: the caller then rewrites it through the
// platform's safe rewrite (Rewrite/Close), which gives it the new contents
// only when they are complete. Failures are shown with Fehlermeldung.
void MakeBAK(const std::string& a);

// ---- Commented text files ------------------------------------------------------------
// A line beginning with Kommentar is a comment everywhere.

// The next line not beginning with "##" (an empty line counts); empty at
// the end of the file.
std::string RNC(platform::TextFile& f);
// StringWert of RNC.
int32_t ReadNumberNoComment(platform::TextFile& f);
// RNC converted as a whole as a real (leading blanks allowed); 0 when it
// does not convert completely, trailing blanks included.
double ReadRealNoComment(platform::TextFile& f);
// GetBoolFromStr of RNC.
bool ReadBooleanNoComment(platform::TextFile& f);

// ---- Texts on lines of their own ---------------------------------------------------
// A text that a file holds as a line of its own reads back as written only
// when the readers take it for no comment and no line break splits it.

// text does not begin with Kommentar and holds no CR or LF.
bool ReadsBackAsLine(std::string_view text);
// Why text would not read back as a line of its own, as a clause naming it
// by Was ("Der Spielname darf nicht mit ## beginnen"); empty when it does.
std::string LineFault(const std::string& Was, std::string_view text);
// text without the run of '#' and blanks it begins with when it begins with
// Kommentar ("## X" gives "X"), else text unchanged.
std::string WithoutCommentMark(std::string_view text);

// "+" for true, "-" for false: Booleans as written to data files.
char BetterBool(bool a);

// True when b in upper case is exactly "TRUE", "WAHR", "JA" or "+" (no trimming).
bool GetBoolFromStr(std::string_view b);

// ---- Map grid --------------------------------------------------------------------------
// Fields are numbered row by row from 1 at the top left; x the column, y the row.

// x := (a - 1) mod Feldbreite + 1, y := (a - 1) div Feldbreite + 1; a
// width below 1 is a ProgramError.
void NrInKoord(int32_t a, int32_t& x, int32_t& y, int32_t Feldbreite);

// (y - 1) * Feldbreite + x.
int32_t KoordinNr(int32_t x, int32_t y, int32_t Feldbreite);

// The field next to Nr in keypad direction Richtung (8 up, 2 down, 4 left,
// 6 right, 7, 9, 1, 3 diagonal); 0 for 5, a direction outside 1..9, a
// field Nr outside the map, or a neighbour off the map (no wrapping around).
int32_t Nachbar(int32_t Nr, uint8_t Richtung, int32_t Feldbreite, int32_t Feldhoehe);

}  // namespace gub
