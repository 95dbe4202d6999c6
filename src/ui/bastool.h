// The base tools every module calls: the key reader that turns cursor and
// editing keys into control characters, cursor shape, warning tone, yes/no
// questions, text routines on bounded texts, number conversions, switch
// bits, file and path tests, running outside programs, the printer status
// and scrolling of the current window.
//
// Texts are code page 437 bytes. Routines take and return std::string;
// a result whose declared type is bounded is cut to that width (general
// texts to 255, paths to 79). Positions in texts count from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "ui/typeahead.h"

namespace gub {

// ---- Text types ------------------------------------------------------------

using KurzStrTyp = BoundedText<20>;
using EinsString = BoundedText<1>;
using Str2Typ = BoundedText<2>;
using Str3Typ = BoundedText<3>;
using Str4Typ = BoundedText<4>;
using Str10Typ = BoundedText<10>;
using Str12Typ = BoundedText<12>;
using Str20Typ = BoundedText<20>;
using Str25Typ = BoundedText<25>;
using Str30Typ = BoundedText<30>;
using Str35Typ = BoundedText<35>;
using Str40Typ = BoundedText<40>;
using Str50Typ = BoundedText<50>;
using Str60Typ = BoundedText<60>;
using FDatumTyp = BoundedText<14>;  // YYYYMMDDhhmmss: compares in time order as text
using LastSequenceStrTyp = BoundedText<2>;
using FileExtStr = BoundedText<12>;

// ---- Named constants -------------------------------------------------------

inline constexpr char Blank = ' ';
inline constexpr char Space = ' ';
inline constexpr char Esc = 27;
inline constexpr char Enter = 13;
inline constexpr char Tab = 9;
inline constexpr char CarriageReturn = 10;  // a line feed, not #13
inline constexpr uint16_t MaxWord = 65535;
inline constexpr bool CycleUp = true;
inline constexpr bool CycleDown = false;
inline constexpr bool MitExtension = true;
inline constexpr bool OhneExtension = false;
inline constexpr int NachOben = 6;   // Scroll: the window moves up one line
inline constexpr int NachUnten = 7;  // Scroll: the window moves down one line
inline constexpr std::string_view Ziffern = "0123456789";
inline constexpr std::string_view Buchstaben =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüßÇéâàåçêëèïîìÅÉæÆôòûùÿ¢áíóúñÑ";
inline constexpr std::string_view AlphaNum =
    "0123456789"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüßÇéâàåçêëèïîìÅÉæÆôòûùÿ¢áíóúñÑ";

// ---- Shared globals --------------------------------------------------------

extern char LetztesZeichen;     // the last character ReadChar delivered
extern char VorletztesZeichen;  // the one before it (#0 before a scan code)
extern bool ShiftPressed;       // Shift was held when the last key came from the keyboard
extern TypeAhead TastaturPuffer;    // type-ahead: delivered first character first, untranslated
extern std::string Blankstring;     // 255 blanks
extern bool CursorActive;           // the cursor is switched on
extern uint8_t CursOben, CursUnten; // the current cursor shape: first and last scan line
extern LastSequenceStrTyp LastSequence;  // the key that ended the last line input
extern std::array<char, 256> chartable;  // upper case: a..z, ä ö ü; all else itself

// The result of the last ExecOut's program start: 0 = started and ended,
// else the DOS-style error code of the start.
extern int DosError;

// ---- Lifecycle -------------------------------------------------------------

// Module start: cursor shape read into CursOben/CursUnten, cursor active,
// type-ahead empty, Blankstring filled.
void BasToolUnitInit();
// For tests: every global back to its state after BasToolUnitInit, with the
// last characters #0, Shift clear and LastSequence empty.
void ResetBasTool();

// ---- Keys, cursor, sound and questions -------------------------------------

// The next key as one character: type-ahead first (untranslated), else the
// keyboard with cursor keys turned into control characters (Home → ^Q, then
// ^S queued; other extended keys → #0, then the scan code queued).
void ReadChar(char& C);
void LiesZeichen(char& C);  // the same as ReadChar
char GiveChar();            // LiesZeichen as a function
// The macros the key ReadChar delivered last came from: null for a key from
// the keyboard and the second half it queued.
KeyOrigin LastKeyOrigin();

// One key with its second half: after #0 (an extended key; with CtrlQ also
// after ^Q) the next key is read as second.
struct KeyPair {
  char first = 0;
  char second = 0;
  bool pair = false;  // second was read
};
KeyPair ReadKeyPair(bool CtrlQ);
void WarteAufEsc();         // reads keys until Esc
// The wait of an error window: the keys commands pushed (the rest of a key
// string or macro) are dropped first, so that only an Esc the user types
// closes it; what the user typed stays.
void WarteAufGetipptesEsc();
// The wait of a window closed by any key (a message, a failure, a help
// page): the keys commands pushed are dropped first, as for the error
// windows, then one key is read (#0 and its scan code count as one).
void WarteaufTaste();
bool EscPressed();          // LetztesZeichen is Esc
// Reads keys (upper-cased) until one is in Ja (true) or in Nein or Esc
// (false); both lists upper-cased; a key in both is yes; others ignored.
bool YesSir(const KurzStrTyp& Ja, const KurzStrTyp& Nein);
void Beep();  // the warning tone

void SaveCursorForm(uint8_t& oben, uint8_t& unten);  // reads the current cursor shape
void CursorOff();                          // hides the cursor; CursorActive := false
void CursorOn();                           // shape CursOben/CursUnten; CursorActive := true
void CursorForm(uint8_t oben, uint8_t unten);  // stores and sets the shape

// For its lifetime: the cursor hidden; switched on again at the end when it
// was on.
class HiddenCursor {
 public:
  HiddenCursor();
  ~HiddenCursor();
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  bool wasOn_;
};

// For its lifetime: the current window one row taller, so that writing its
// bottom-right cell never scrolls it; the cursor keeps its place on both
// changes of the window.
class TallerWindow {
 public:
  TallerWindow();
  ~TallerWindow();
  TallerWindow(const TallerWindow&) = delete;
  TallerWindow& operator=(const TallerWindow&) = delete;

 private:
  int x1_, y1_, x2_, y2_;
};
// Scrolls the current window one line (NachOben or NachUnten), the new line
// in the current text attribute.
void Scroll(int Richtung);

// ---- Numbers ---------------------------------------------------------------

int32_t Min(int32_t a, int32_t b);
int32_t Max(int32_t a, int32_t b);
int32_t MinMax(int32_t a, int32_t b, int32_t t);      // t clamped into a..b (a wins when a > b)
bool Bereich(int32_t mini, int32_t maxi, int32_t test);  // mini <= test <= maxi
double RealMin(double x, double y);
double RealMax(double x, double y);
int32_t TruncUp(double a);            // the ceiling
int32_t DivUp(int32_t a, int32_t b);  // a div b, plus 1 on a remainder with a quotient >= 0
double Potenz(double a, double b);    // e^(b ln a); 0 for a = 0; a < 0 ends the program
// The next value of the cycle ZyklusUg..ZyklusOg upward (CycleUp) or downward.
int32_t Cycle(int32_t Ausgangspunkt, int32_t ZyklusUg, int32_t ZyklusOg, bool Richtung);

// ---- Numbers and texts -----------------------------------------------------

std::string Strg(int32_t c);                          // '-12'
std::string StrgNull(int32_t i, uint16_t Stellen);    // zeros in front up to Stellen
std::string StrichStrg(int32_t n);                    // "-" for 0, else Strg
// Zahl rounded to Dezimalteil decimals, right-aligned in Dezimalteil + 2.
std::string RealStrg(double Zahl, uint8_t Dezimalteil);
// RealStrg trimmed, trailing zeros and decimals beyond MaxStellen characters
// dropped (cut, never rounded; digits before the point always stay).
std::string KurzRealStrg(double Zahl, uint8_t MaxStellen);
// The leading signed integer of c; more than MaxZiffern digits show "… ist
// zu groß" and wait for a key; beyond 32 bits the value saturates.
inline constexpr std::size_t MaxZiffern = 9;
int32_t StringWert(const std::string& c);
// The first word as a real; a word that does not convert gives the value of
// its longest leading number ('1.5kg' → 1.5); none gives 0.
double RealStringWert(const std::string& c);
// The length of the longest leading part of s in the real syntax (sign,
// digits, optional point and digits, optional exponent); 0 if none. Strict,
// as the run time's conversion: digits on both sides of a point; otherwise
// one side may be empty (".5", "5.").
std::size_t RealSyntaxLength(const std::string& s, bool strict);
// Blank-separated codes 0..255 before the first ";" as characters; a itself
// when any word is not such a code.
std::string GiveCode(const std::string& a);

// ---- Words and parts of texts (only #32 is a blank) ------------------------

std::string LinkerTeil(const std::string& c);               // the first word
std::string RechterTeil(const std::string& c);              // everything after it, trimmed
std::string MittelTeil(const std::string& a, uint8_t n);    // the n-th word
std::string LetzterTeil(const std::string& a);              // the last word
uint16_t AnzTeile(const std::string& c);                    // the number of words
// c without the characters of the set k at its start and end.
std::string ShortenStr(const std::string& c, const std::string& k);
// c stripped of trenn characters; the part before (LinksStr) / after
// (RechtsStr) the first trenn character, stripped again.
std::string LinksStr(const std::string& c, const std::string& trenn);
std::string RechtsStr(const std::string& c, const std::string& trenn);
std::string RestStr(const std::string& a, uint16_t p);      // from position p on; p = 0 counts as 1
std::string ExtractChar(const std::string& s, uint8_t Stelle);  // without the character at Stelle
// The word (or other character) at XPos and the blanks behind it deleted.
std::string Wortloesch(const std::string& Zeile, int XPos);
// The first / last position in findi of a character of suchi; 0 if none.
int MCharPos(const std::string& suchi, const std::string& findi);
int MLastPos(const std::string& suchi, const std::string& findi);

// ---- Blanks, case and shape ------------------------------------------------

void TrimStrProc(std::string& c);         // leading and trailing blanks removed in place
std::string TrimStr(const std::string& c);
std::string_view TrimView(std::string_view c);  // TrimStr as a piece of c
// a filled with blanks to Stellen, behind it (Schalter true) or in front;
// a longer text stays uncut.
std::string BlankFuellen(const std::string& a, uint8_t Stellen, bool Schalter);
std::string LeadingBlanks(const std::string& a, uint8_t Stellen);  // right-aligned
std::string EndBlanks(const std::string& a, uint8_t Stellen);      // left-aligned
std::string CenterStr(const std::string& a, uint8_t Laenge);       // centred; a longer text stays
std::string CharStr(char a, uint8_t Anz);
char UpChar(char a);
std::string UpString(const std::string& Kleinbuchstaben);
char DownChar(char a);
std::string DownString(const std::string& Grossbuchstaben);
std::string Underscore(const std::string& a);     // blanks → "_"
std::string DisUnderscore(const std::string& a);  // "_" → blanks
// Adds Zusatz to a German enumeration: 'A und B' + 'C' → 'A, B und C'.
std::string AufzaehlStr(const std::string& a, const std::string& Zusatz);
// For a narrow column: "" → "./.", four leading blanks → "... " + trimmed,
// longer than Maxlaenge → cut to Maxlaenge - 2 and "->".
std::string OverLongStr(const std::string& a, int Maxlaenge);

// ---- Files and paths (failure only by result, never a message) -------------

bool FileExist(const std::string& a);  // a regular file that can be opened for reading
// PurePath(a) can be made the current directory; the current directory is
// left as it was.
bool PathExist(const std::string& a);
std::string OnlyFileName(const std::string& a);  // the part after the last '\' or '/'
// The name of the fully expanded path without its directory, with its
// extension when Extension is true (MitExtension).
std::string ExtrahiereName(const std::string& a, bool Extension);
std::string Unslash(const std::string& a);   // every run of backslashes collapsed into one
std::string PurePath(const std::string& a);  // Unslash(a) without one trailing separator
std::string TimeStr(int32_t a);              // packed file date and time → YYYYMMDDhhmmss
// The file's last change as YYYYMMDDhhmmss; "00000000000000" when it cannot
// be opened.
void DateiZeit(const std::string& Dateiname, FDatumTyp& Datum);

// ---- Switch bits -----------------------------------------------------------
// Switch n of a byte array is bit (n - 1) mod 8 of byte (n - 1) div 8, bit 0
// the least significant. A number outside 1..8k of a k-byte array shows the
// fatal line, beeps and ends the program (ProgramError).

bool GetArrBit(std::span<const uint8_t> Schalter, int Schalternr);
void SetArrBit(std::span<uint8_t> Schalter, int Schalternr);
void DelArrBit(std::span<uint8_t> Schalter, int Schalternr);

// Bit b (1..32, 1 the least significant) of a 32-bit word; b outside 1..32
// is a ProgramError.
bool GetBit(int32_t a, int32_t b);
void SetBit(int32_t& a, int32_t b);
void InvBit(int32_t& a, int32_t b);
void DelBit(int32_t& a, int32_t b);

// ---- Memory, programs and printer ------------------------------------------

// Exchanges two memory areas of Groesse bytes; beyond 65000 bytes or the
// memory budget it shows "Fehler bei Swapvar: …", beeps, waits for a key and
// changes nothing.
void SwapVar(void* a, void* b, std::size_t Groesse);
bool Equal(const void* a, const void* b, std::size_t groesse);  // same bytes; 0 bytes are equal

// Runs Prog directly (no command interpreter) with the command line Arg
// and waits for it; DosError gets the start result (0 = started and ended),
// ExecExitCode() the program's exit status.
void ExecOut(const std::string& Prog, const std::string& Arg);
// A command-line argument is a switch, not a path or a name: "-" always,
// "/" when only letters and digits follow ("/L25", not "/tmp/a"), and the
// help switch "/?".
bool IsSwitchArgument(const std::string& arg);
int ExecExitCode();  // exit status of the last program ExecOut ran

// The printer of port COMNr (0 = the first) can take output.
bool PrinterReady(uint8_t COMNr);

}  // namespace gub
