// The players' accounts file "GUBKV.LOG": its line parsers (shared with the
// report printer), dates and game keys, the index of account headers, and
// the passes that rewrite the file.
//
// The file is a sequence of account blocks: address lines, a header
// "#<number> <holder>; <game>/<tribe> ...", bookings "T.M.JJ text +1.00: 5.00",
// remarks "BEM: ...", other lines, and the end line "*". Lines outside an
// account are copied unchanged by every pass.
//
// Every pass reads the whole file, every line whole, builds the new
// contents and replaces GUBKV.LOG in one step through the platform's safe
// rewrite, the old file kept as GUBKV.BAK. A line outside the accounts is
// copied whatever its length; a line inside an account longer than 255
// characters is shown with its number and the pass changes nothing. A write
// or close that fails leaves GUBKV.LOG as it was, is shown (`Diskfehler`)
// and the pass counts as not done.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "ui/bastool.h"

namespace gub {

// ---- State of the account manager --------------------------------------------

inline constexpr const char* KontenDateiName = "GUBKV.LOG";
// Left by an interrupted exchange of an older program version; never
// written, emptied or deleted here.
inline constexpr const char* KontenTmpName = "GUBKV.TMP";

extern std::string InName;             // GUBKV.LOG in the program directory
extern platform::TextFile Kin;         // reading InName
extern std::vector<std::string> EintragListe;  // the header lines, in file order
extern int32_t MaxKtnr;                // the largest account number (0: none)
extern int32_t MinBesetztKtnr;         // the smallest one (0: none)
extern int32_t MinFreiKtnr;            // the smallest number from 1 on that no account uses
extern int32_t KtnrZahl;               // the number of accounts
extern int16_t Spielschluessel;        // the game key; 0 = none
extern std::string Suchbegriff;        // upper case; empty = none
extern Str20Typ Datum;                 // "Löschen Alteinträge": keep from this date on
extern int32_t KinZ;                   // lines read by the last statement search

// The accounts file of the program directory (GubProgrammPfad; empty: the
// current directory).
std::string KontenDatei();
std::string KontenTmpDatei();

// InName := the accounts file, Kin opened on it; false with the code
// pending when it cannot be read.
bool KinOeffnen();

// For tests: every global back to its start value, Kin closed.
void ResetKvGlb();

// ---- Line parsers --------------------------------------------------------------

bool Eintragende(std::string_view a);   // trimmed, exactly "*"
bool KontonrZeile(std::string_view a);  // trimmed, begins with "#"
// The integer after the first "#" (blanks before it skipped, saturating at
// the 32-bit bound); 0 when there is none.
int32_t Kontonummer(const std::string& a);
// The first word of the trimmed line when it has more than one word and
// that word begins with a digit; else empty.
std::string GibDatumZurueck(const std::string& a);
// The position (from 1) of the balance separator, the last ":"; 0 when
// there is none, nothing follows it, the line is a remark (the text before
// its first ":" is "BEM", case ignored) or the text after it, trimmed, does
// not begin with "+", "-" or a digit.
int Saldoposition(const std::string& a);
// The balance: the number after the separator (its leading number when
// other text follows); 0 without separator.
double GibSaldoZurueck(const std::string& a);
// The trimmed text before the separator; a itself without one.
std::string ZipSaldo(const std::string& a);
// The position (from 1) of the value: the last word when it is a "+" or "-"
// that a digit follows (where a booking carries it, so that signs in its
// text do not count); else the first "+" or "-" before the last character
// that a digit follows; 0 when none.
int WertPosition(const std::string& a);
// ZipSaldo cut before its value, when it has one.
std::string ZipSaldoUndWert(const std::string& a);
// The value: in ZipSaldo without its first word, the number from the
// value's sign on; 0 without value.
double ZeilenWert(const std::string& a);
// A booking laid out for a width of at least 45: date right-aligned in 8,
// two blanks, the text (padded, or cut with "..."), value in 10, balance in
// 13 columns, each with its sign. A line without balance comes back as it is.
std::string ExpandKtZeile(const std::string& a, int Breite);

// Why Zeilentext, as a line of its own inside an account, would be read as
// something else (a header, an end line, a dated booking, a balance), in
// words that say what to change; empty when it reads as a plain text line.
std::string MahntextFehler(const std::string& Zeilentext);

// ---- Dates, keys, index --------------------------------------------------------

// Day, month, two-digit year of "T.M.JJ" (leading zeros allowed); all three
// 0 unless the day is 1-31, the month 1-12 and the year 0-99.
void InterpretiereDatum(const std::string& a, int16_t& t, int16_t& m, int16_t& j);
// Both dates valid and a before b; years 80-99 are 1980-1999, 0-79 are
// 2000-2079.
bool VglDatum(const std::string& a, const std::string& b);
// Today as "T.M.JJ", day and month without leading zeros.
std::string HeutigesDatum();
// a is a header carrying the key: key 0, or the text after its first ";"
// (the whole line without one) holds key + "/" at the start or after a
// character that is neither a digit nor "/" (any occurrence counts).
bool SchluesselFound(const std::string& a, int16_t key);
// Reads lines of f up to a header and returns it trimmed; empty at the end.
std::string BiszurKontonrzeile(platform::TextFile& f);

// Builds the index from Kin (read from its start) with the four numbers; a
// header numbered 0 stops it with "Kontonummer 0 gefunden. Würg!".
void EintragListeBilden();
// Look-ups in the index; with Schluesselsuche only headers carrying the
// game key count. Succ/Pred: the number of the first such header after
// (before) the one numbered Ktnr in index order, 0 when there is none.
bool ExistKtnr(int32_t Ktnr, bool Schluesselsuche);
int32_t SuccKtnr(int32_t Ktnr, bool Schluesselsuche);
int32_t PredKtnr(int32_t Ktnr, bool Schluesselsuche);

// ---- Passes --------------------------------------------------------------------
// Each returns whether it replaced the file. The first two select blocks by
// Suchbegriff (the block's first line contains it) or else by
// Spielschluessel, and ask "Unspezifizierter Zugriff - trotzdem?" when
// neither is set.

// Asks for Datum and drops the bookings before it from the selected
// accounts; an account whose bookings all lie before it keeps its last one.
bool AlteEintraegeLoeschen();
// Writes the running balance behind every dated line without one.
bool Aufsummieren();
// Books Betrag with Zeilentext and today's date at the end of every account
// carrying the game key Nr (NrIstSpiel), or of the account numbered Nr.
bool Abzug(bool NrIstSpiel, int32_t Nr, const std::string& Zeilentext, double Betrag);
// Drops the undated lines of every account carrying the key, then writes
// Zeilentext at the end of each one whose balance lies below Betrag. A text
// that MahntextFehler refuses is shown with its message and nothing is done.
bool Mahnungen(int16_t key, const std::string& Zeilentext, double Betrag);
// Shows the number of accounts carrying the game key.
void KontenZaehlen();

// The end of a pass: the new lines replace the accounts file (its old
// contents kept as GUBKV.BAK) and Kin is opened on it again; on a failure
// the file stays as it was, Diskfehler shows the code and false comes back.
bool SwapFile(const std::vector<std::string>& neu);

}  // namespace gub
