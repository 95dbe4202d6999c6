/*
 * Provides the base tools. Keys come in through NextChar, which drains the type-ahead
 * TastaturPuffer first. Otherwise it reads the keyboard and turns cursor and editing keys into
 * control characters through kKeyTable, queuing any second half in the type-ahead. ReadChar keeps
 * the last two characters, and ReadKeyPair, the waits and YesSir build on it. Cursor routines keep
 * CursorActive and CursOben/CursUnten in step with the screen, and two scope classes restore
 * cursor and window. The remaining text, number, path, bit and memory helpers are mostly pure
 * functions. BasToolUnitInit sets the shared state up, and ResetBasTool also clears the key
 * history.
 */
#include "ui/bastool.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/ctrlkeys.h"

namespace gub {

namespace {

// Code page 437 umlauts.
constexpr char kAe = static_cast<char>(132), kAeUpper = static_cast<char>(142);
constexpr char kOe = static_cast<char>(148), kOeUpper = static_cast<char>(153);
constexpr char kUe = static_cast<char>(129), kUeUpper = static_cast<char>(154);

// Every byte first maps to itself. Then a..z and the three umlauts map to their capitals, so ß and
// all other bytes are left unchanged by UpChar.
std::array<char, 256> MakeChartable() {
  std::array<char, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = Chr(i);
  for (unsigned c = 'a'; c <= 'z'; ++c) t[c] = Chr(c - 'a' + 'A');
  t[Ord(kAe)] = kAeUpper;
  t[Ord(kOe)] = kOeUpper;
  t[Ord(kUe)] = kUeUpper;
  return t;
}

// Reset on every keyboard read; when a key comes from the type-ahead, Take fills it with that
// key's origin.
KeyOrigin lastOrigin;  // of the key NextChar delivered last

}  // namespace

char LetztesZeichen = 0;
char VorletztesZeichen = 0;
bool ShiftPressed = false;
TypeAhead TastaturPuffer;
std::string Blankstring(255, Blank);
bool CursorActive = true;
uint8_t CursOben = 0, CursUnten = 0;
LastSequenceStrTyp LastSequence;
// Built during static initialisation, so UpChar works even before BasToolUnitInit runs.
std::array<char, 256> chartable = MakeChartable();
int DosError = 0;

// ---- Lifecycle -------------------------------------------------------------

void BasToolUnitInit() {
  // Captures the shape in use at start, which CursorOn later restores after CursorOff.
  SaveCursorForm(CursOben, CursUnten);
  CursorActive = true;
  TastaturPuffer.clear();
  lastOrigin.reset();
  Blankstring.assign(255, Blank);
}

void ResetBasTool() {
  BasToolUnitInit();
  LetztesZeichen = 0;
  VorletztesZeichen = 0;
  ShiftPressed = false;
  LastSequence = "";
  chartable = MakeChartable();
  DosError = 0;
}

// ---- Keys, cursor, sound and questions -------------------------------------

namespace {

// A cursor or editing key: the control character it stands for and the one
// it queues behind it (0: none).
struct KeyTranslation {
  uint8_t scan;
  char first;
  char queued;
};

// The entries are ASCII control codes: Up gives ^E (5), Down ^X (24), Left ^S (19), Right ^D (4).
// The two-key entries start with ^Q (17), so Home yields ^Q and then ^S (19) from the queue.
constexpr KeyTranslation kKeyTable[] = {
    {platform::kbUp, 5, 0},          {platform::kbDown, 24, 0},
    {platform::kbLeft, 19, 0},       {platform::kbRight, 4, 0},
    {platform::kbPgUp, 18, 0},       {platform::kbPgDn, 3, 0},
    {platform::kbIns, 22, 0},        {platform::kbDel, 7, 0},
    {platform::kbCtrlLeft, 1, 0},    {platform::kbCtrlRight, 6, 0},
    {platform::kbHome, 17, 19},      {platform::kbEnd, 17, 4},
    {platform::kbCtrlPgUp, 17, 18},  {platform::kbCtrlPgDn, 17, 3},
    {platform::kbCtrlHome, 17, 5},   {platform::kbCtrlEnd, 17, 24},
};

// Keypad digits typed with Shift: the cursor key of that keypad position
// (0 for '5' and every other character).
uint8_t ShiftedKeypadScan(uint8_t ch) {
  // NextChar asks this only while Shift is held, so unshifted digits stay digits.
  switch (ch) {
    case '1': return platform::kbEnd;
    case '2': return platform::kbDown;
    case '3': return platform::kbPgDn;
    case '4': return platform::kbLeft;
    case '6': return platform::kbRight;
    case '7': return platform::kbHome;
    case '8': return platform::kbUp;
    case '9': return platform::kbPgUp;
    default: return 0;
  }
}

// An extended key as the program's key vocabulary; what follows it goes
// into the (empty) type-ahead as typed.
char TranslateExtended(uint8_t scan) {
  for (const KeyTranslation& k : kKeyTable) {
    if (k.scan != scan) continue;
    // NextChar calls this only with an empty type-ahead, so the queued half is read next, before
    // any other key.
    if (k.queued != 0) TastaturPuffer.PrependTyped(std::string(1, k.queued));
    return k.first;
  }
  // For an extended key not in the table, 0 is returned and the scan code is queued, so callers
  // see #0 followed by the scan code.
  TastaturPuffer.PrependTyped(std::string(1, Chr(scan)));
  return 0;
}

char NextChar() {
  // Type-ahead characters skip translation, and ShiftPressed keeps the value of the last real
  // keystroke.
  if (!TastaturPuffer.empty()) return TastaturPuffer.Take(lastOrigin);
  platform::DosKey key = platform::ReadKeyboard();
  lastOrigin.reset();
  ShiftPressed = key.shift;
  if (key.ch != 0) {
    // Example: Shift with keypad '8' arrives as '8', maps to kbUp, and is delivered as ^E (5).
    uint8_t scan = ShiftPressed ? ShiftedKeypadScan(key.ch) : 0;
    return scan != 0 ? TranslateExtended(scan) : Chr(key.ch);
  }
  return TranslateExtended(key.scan);
}

// One key: a character, or #0 with its scan code (returned as 0).
char ReadWholeKey() { return ReadKeyPair(false).first; }

}  // namespace

void ReadChar(char& C) {
  C = NextChar();
  // Shifted before overwriting, so after an extended key VorletztesZeichen is #0 and
  // LetztesZeichen is the scan code.
  VorletztesZeichen = LetztesZeichen;
  LetztesZeichen = C;
}

void LiesZeichen(char& C) { ReadChar(C); }

KeyOrigin LastKeyOrigin() { return lastOrigin; }

char GiveChar() {
  char c;
  LiesZeichen(c);
  return c;
}

KeyPair ReadKeyPair(bool CtrlQ) {
  KeyPair k;
  k.first = GiveChar();
  // Example: Home delivers 17, then 19. ReadKeyPair(true) returns {17, 19, pair}; with false it
  // returns only 17, and 19 stays for the next read.
  k.pair = k.first == 0 || (CtrlQ && k.first == kCtrlQ);
  if (k.pair) k.second = GiveChar();
  return k;
}

void WarteAufEsc() {
  // ReadWholeKey consumes #0 together with its scan code, so a scan code of value 27 is never
  // mistaken for Esc.
  while (ReadWholeKey() != Esc) {
  }
}

void WarteAufGetipptesEsc() {
  TastaturPuffer.DropPushed();
  WarteAufEsc();
}

void WarteaufTaste() {
  TastaturPuffer.DropPushed();
  ReadWholeKey();
}

bool EscPressed() { return LetztesZeichen == Esc; }

bool YesSir(const KurzStrTyp& Ja, const KurzStrTyp& Nein) {
  const std::string ja = UpString(Ja);
  const std::string nein = UpString(Nein);
  for (;;) {
    char c = ReadWholeKey();
    if (c == 0) continue;  // an extended key answers nothing
    c = UpChar(c);
    // Ja is tested before Nein and Esc, so a key listed in both answers yes, and an Esc listed in
    // Ja also answers yes.
    if (ja.find(c) != std::string::npos) return true;
    if (nein.find(c) != std::string::npos || c == Esc) return false;
  }
}

void Beep() { platform::Bell(); }

void SaveCursorForm(uint8_t& oben, uint8_t& unten) {
  oben = platform::CursorShapeFirst();
  unten = platform::CursorShapeLast();
}

void CursorOff() {
  platform::SetCursorShape(31, 0);
  CursorActive = false;
}

void CursorOn() {
  platform::SetCursorShape(CursOben, CursUnten);
  CursorActive = true;
}

// wasOn_ is read before CursorOff. A nested HiddenCursor therefore sees the cursor already off and
// leaves it off when it ends.
HiddenCursor::HiddenCursor() : wasOn_(CursorActive) { CursorOff(); }

HiddenCursor::~HiddenCursor() {
  if (wasOn_) CursorOn();
}

TallerWindow::TallerWindow()
    : x1_(platform::WindMinX()), y1_(platform::WindMinY()), x2_(platform::WindMaxX()),
      y2_(platform::WindMaxY()) {
  const int x = platform::WhereX(), y = platform::WhereY();
  // Only the bottom edge grows; the cursor is put back because Window moves it.
  platform::Window(x1_, y1_, x2_, y2_ + 1);
  platform::GotoXY(x, y);
}

TallerWindow::~TallerWindow() {
  const int x = platform::WhereX(), y = platform::WhereY();
  platform::Window(x1_, y1_, x2_, y2_);
  platform::GotoXY(x, y);
}

void CursorForm(uint8_t oben, uint8_t unten) {
  CursOben = oben;
  CursUnten = unten;
  platform::SetCursorShape(oben, unten);
}

// Any value other than NachOben or NachUnten does nothing.
void Scroll(int Richtung) {
  if (Richtung == NachOben) {
    platform::ScrollUp();
  } else if (Richtung == NachUnten) {
    platform::ScrollDown();
  }
}

// ---- Numbers ---------------------------------------------------------------

int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t MinMax(int32_t a, int32_t b, int32_t t) {
  // t is compared with a first, so when a > b every t gives a. Example: MinMax(1, 10, 15) = 10.
  if (t <= a) return a;
  if (t >= b) return b;
  return t;
}

bool Bereich(int32_t mini, int32_t maxi, int32_t test) { return mini <= test && test <= maxi; }

double RealMin(double x, double y) { return x < y ? x : y; }
double RealMax(double x, double y) { return x > y ? x : y; }

int32_t TruncUp(double a) {
  int32_t t = Trunc(a);
  // Trunc cuts toward zero, so only a positive fractional part adds 1. Example: 1.2 gives t = 1
  // and then 2; -1.5 gives t = -1, which is already the ceiling.
  return a - t > 0 ? Narrow<int32_t>(static_cast<long long>(t) + 1, "TruncUp") : t;
}

int32_t DivUp(int32_t a, int32_t b) {
  if (b == 0) ThrowProgramError("DivUp: Division durch 0");
  long long q = static_cast<long long>(a) / b;
  // The division is done in 64 bits, so INT_MIN / -1 reaches Narrow instead of trapping. Example:
  // 7 / 2 gives q = 3, and the remainder makes it 4; -7 / 2 stays -3.
  if (static_cast<long long>(a) % b != 0 && q >= 0) ++q;
  return Narrow<int32_t>(q, "DivUp");
}

double Potenz(double a, double b) {
  if (a < 0) {
    const std::string line = "Potenzargument<0";
    platform::WriteLn(line);
    WarteaufTaste();
    ThrowProgramError(line);
  }
  // log(0) would not be finite, so any power of 0 returns 0, including b = 0. Example: Potenz(8,
  // 1/3.0) is about 2.
  if (a == 0) return 0;
  return std::exp(b * std::log(a));
}

int32_t Cycle(int32_t Ausgangspunkt, int32_t ZyklusUg, int32_t ZyklusOg, bool Richtung) {
  // Example: Cycle(5, 1, 5, CycleUp) wraps to 1; any start above the upper bound wraps too, and
  // downward mirrors this.
  if (Richtung == CycleUp) return Ausgangspunkt >= ZyklusOg ? ZyklusUg : Ausgangspunkt + 1;
  return Ausgangspunkt <= ZyklusUg ? ZyklusOg : Ausgangspunkt - 1;
}

// ---- Numbers and texts -----------------------------------------------------

std::string Strg(int32_t c) { return std::to_string(c); }

std::string StrgNull(int32_t i, uint16_t Stellen) {
  std::string s = Strg(i);
  // Example: StrgNull(7, 2) gives "07"; a number already Stellen wide or wider is left as it is.
  if (s.size() < Stellen) s.insert(0, Stellen - s.size(), '0');
  return Cut(s);
}

std::string StrichStrg(int32_t n) { return n == 0 ? "-" : Strg(n); }

std::string RealStrg(double Zahl, uint8_t Dezimalteil) {
  return Cut(StrReal(Zahl, Dezimalteil + 2, Dezimalteil));
}

std::string KurzRealStrg(double Zahl, uint8_t MaxStellen) {
  std::string t = TrimStr(RealStrg(Zahl, MaxStellen));
  if (t.find('.') == std::string::npos) return t;
  for (;;) {
    // Example: 12.3456 with MaxStellen 2 gives "12.35" from RealStrg. The loop drops '5' (too
    // long), then '3', then the bare point, returning "12". With 3.14 and MaxStellen 4, "3.1400"
    // loses its two zeros and "3.14" is returned.
    if (t.back() == '0' || (t.size() > MaxStellen && t.back() != '.')) {
      t.pop_back();
    } else if (t.size() <= MaxStellen) {
      return t;
    }
    if (t.back() == '.') {
      t.pop_back();
      return t;
    }
  }
}

int32_t StringWert(const std::string& c) {
  std::string s = TrimStr(c);
  long long sign = 1;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    if (s[0] == '-') sign = -1;
    s.erase(0, 1);
  }
  // Accumulated wide and capped just beyond the 32-bit range, so that a
  // long number saturates instead of overflowing.
  constexpr long long kCap = 2147483648LL;
  long long value = 0;
  std::size_t digits = 0;
  while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') {
    // Capping at every step keeps value * 10 from overflowing however many digits follow.
    value = std::min(value * 10 + (s[digits] - '0'), kCap);
    ++digits;
  }
  // Leading zeros count as digits, so "0000000001" also triggers the warning; the value is still
  // returned.
  if (digits > MaxZiffern) {
    platform::WriteLn();
    platform::WriteLn(s + " ist zu groß");
    Beep();
    WarteaufTaste();
  }
  // Example: "-2147483649" caps at 2147483648 and returns -2147483648; "+99999999999" saturates to
  // 2147483647.
  return Saturate<int32_t>(sign * value);
}

std::size_t RealSyntaxLength(const std::string& s, bool strict) {
  auto digitsFrom = [&](std::size_t i) {
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i;
  };
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intEnd = digitsFrom(i);
  bool intDigits = intEnd > i;
  // Strict mode requires an integer part, so ".5" gives 0; in the non-strict mode end stays 0
  // until the fraction is accepted, giving 2.
  if (strict && !intDigits) return 0;
  std::size_t end = intDigits ? intEnd : 0;
  i = intEnd;
  if (i < s.size() && s[i] == '.') {
    std::size_t fracEnd = digitsFrom(i + 1);
    const bool fracDigits = fracEnd > i + 1;
    // Example: "5." is 2 long non-strictly, because a digit before the point suffices; strictly
    // the point is rejected and the length is 1.
    if (strict ? fracDigits : (fracDigits || intDigits)) {
      end = fracEnd;
      i = fracEnd;
    }
  }
  if (end == 0) return 0;
  // An exponent is tried only when the whole mantissa was accepted. "1e5" gives 3, "1e" gives 1,
  // and non-strict "5.e3" gives 4.
  if (i == end && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expEnd = digitsFrom(j);
    if (expEnd > j) end = expEnd;
  }
  return end;
}

double RealStringWert(const std::string& c) {
  std::string word = LinkerTeil(c);
  std::string number = word.substr(0, RealSyntaxLength(word, false));
  if (number.empty()) return 0;
  bool negative = number[0] == '-';
  // The sign is removed before conversion and reapplied after, so '+' and '-' are handled alike.
  std::size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data() + start, number.data() + number.size(), value);
  // A failed conversion, for example one out of range, gives 0 rather than a partial value.
  if (ec != std::errc()) return 0;
  return negative ? -value : value;
}

std::string GiveCode(const std::string& a) {
  // Example: "27 91 ; text" keeps only "27 91" and yields the two characters with codes 27 and 91.
  std::vector<std::string> words = platform::SplitAtBlanks(LinksStr(a, ";"));
  if (words.empty()) return a;
  std::string result;
  for (const std::string& word : words) {
    unsigned code = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), code);
    // A word that is not wholly decimal, or that exceeds 255, returns the input unchanged, so
    // ordinary text passes through as itself.
    if (ec != std::errc() || ptr != word.data() + word.size() || code > 255) return a;
    result += Chr(code);
  }
  return result;
}

// ---- Words and parts of texts ----------------------------------------------

std::string LinkerTeil(const std::string& c) {
  std::string t = TrimStr(c);
  // Without a blank, find gives npos and the whole trimmed text is the first word.
  return t.substr(0, t.find(Blank));
}

std::string RechterTeil(const std::string& c) {
  std::string t = TrimStr(c);
  std::size_t p = t.find(Blank);
  return p == std::string::npos ? std::string() : TrimStr(t.substr(p));
}

std::string MittelTeil(const std::string& a, uint8_t n) {
  std::vector<std::string> words = platform::SplitAtBlanks(a);
  return n >= 1 && n <= words.size() ? words[n - 1] : std::string();
}

std::string LetzterTeil(const std::string& a) {
  std::string t = TrimStr(a);
  // Without a blank, npos + 1 wraps to 0, so the whole trimmed text is the last word.
  return t.substr(t.find_last_of(Blank) + 1);
}

uint16_t AnzTeile(const std::string& c) {
  return static_cast<uint16_t>(std::min<std::size_t>(platform::SplitAtBlanks(c).size(), MaxWord));
}

std::string ShortenStr(const std::string& c, const std::string& k) {
  std::size_t first = c.find_first_not_of(k);
  if (first == std::string::npos) return std::string();
  // Characters of k are removed from both ends only; those inside stay. A text made only of k
  // becomes empty.
  return c.substr(first, c.find_last_not_of(k) - first + 1);
}

std::string LinksStr(const std::string& c, const std::string& trenn) {
  std::string s = ShortenStr(c, trenn);
  // Example: LinksStr(";a;b;", ";") strips to "a;b" and returns "a"; RechtsStr returns "b".
  return ShortenStr(s.substr(0, s.find_first_of(trenn)), trenn);
}

std::string RechtsStr(const std::string& c, const std::string& trenn) {
  std::string s = ShortenStr(c, trenn);
  std::size_t p = s.find_first_of(trenn);
  return p == std::string::npos ? std::string() : ShortenStr(s.substr(p + 1), trenn);
}

std::string RestStr(const std::string& a, uint16_t p) {
  // p counts from 1, and p = 0 is treated as 1; a start past the end gives an empty text.
  std::size_t from = p == 0 ? 0 : p - 1u;
  return from >= a.size() ? std::string() : a.substr(from);
}

std::string ExtractChar(const std::string& s, uint8_t Stelle) {
  // A Stelle of 0 or past the end returns s unchanged.
  if (Stelle == 0 || Stelle > s.size()) return s;
  std::string r = s;
  r.erase(Stelle - 1u, 1);
  return r;
}

std::string Wortloesch(const std::string& Zeile, int XPos) {
  if (XPos < 1 || static_cast<std::size_t>(XPos) > Zeile.size()) return Zeile;
  std::size_t start = XPos - 1;
  std::size_t end = start + 1;
  // From an alphanumeric character the deletion runs rightward only, to the end of that run, then
  // over following blanks. Example: "ab cd  ef" at XPos 4 becomes "ab ef".
  if (AlphaNum.find(Zeile[start]) != std::string_view::npos) {
    while (end < Zeile.size() && AlphaNum.find(Zeile[end]) != std::string_view::npos) ++end;
  }
  while (end < Zeile.size() && Zeile[end] == Blank) ++end;
  std::string r = Zeile;
  r.erase(start, end - start);
  return r;
}

int MCharPos(const std::string& suchi, const std::string& findi) {
  std::size_t p = findi.find_first_of(suchi);
  // Positions count from 1, with 0 for no match, matching the text routines.
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int MLastPos(const std::string& suchi, const std::string& findi) {
  std::size_t p = findi.find_last_of(suchi);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// ---- Blanks, case and shape ------------------------------------------------

void TrimStrProc(std::string& c) { c = TrimStr(c); }

std::string TrimStr(const std::string& c) { return std::string(TrimView(c)); }

std::string_view TrimView(std::string_view c) {
  // Only #32 counts as a blank here; tabs and other whitespace are kept.
  const std::size_t first = c.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return c.substr(first, c.find_last_not_of(' ') - first + 1);
}

std::string BlankFuellen(const std::string& a, uint8_t Stellen, bool Schalter) {
  if (a.size() >= Stellen) return a;
  std::string fill(Stellen - a.size(), Blank);
  return Schalter ? a + fill : fill + a;
}

std::string LeadingBlanks(const std::string& a, uint8_t Stellen) {
  return BlankFuellen(a, Stellen, false);
}

std::string EndBlanks(const std::string& a, uint8_t Stellen) {
  return BlankFuellen(a, Stellen, true);
}

std::string CenterStr(const std::string& a, uint8_t Laenge) {
  if (a.size() >= Laenge) return a;
  // An odd remainder puts the extra blank at the back: "ab" in 5 gets one blank in front and two
  // behind.
  std::size_t front = (Laenge - a.size()) / 2;
  return std::string(front, Blank) + a + std::string(Laenge - a.size() - front, Blank);
}

std::string CharStr(char a, uint8_t Anz) { return std::string(Anz, a); }

char UpChar(char a) { return chartable[Ord(a)]; }

std::string UpString(const std::string& Kleinbuchstaben) {
  std::string r = Kleinbuchstaben;
  for (char& c : r) c = UpChar(c);
  return r;
}

char DownChar(char a) {
  // This mirrors chartable for a..z and the three umlauts; ß and all other bytes stay.
  if (a >= 'A' && a <= 'Z') return static_cast<char>(a - 'A' + 'a');
  if (a == kAeUpper) return kAe;
  if (a == kOeUpper) return kOe;
  if (a == kUeUpper) return kUe;
  return a;
}

std::string DownString(const std::string& Grossbuchstaben) {
  std::string r = Grossbuchstaben;
  for (char& c : r) c = DownChar(c);
  return r;
}

std::string Underscore(const std::string& a) {
  std::string r = a;
  std::replace(r.begin(), r.end(), Blank, '_');
  return r;
}

std::string DisUnderscore(const std::string& a) {
  std::string r = a;
  std::replace(r.begin(), r.end(), '_', Blank);
  return r;
}

std::string AufzaehlStr(const std::string& a, const std::string& Zusatz) {
  if (a.empty()) return Cut(Zusatz);
  std::string r = a;
  // Only the first " und " becomes a comma. Example: "A, B und C" plus "D" gives "A, B, C und D".
  std::size_t p = r.find(" und ");
  if (p != std::string::npos) r.replace(p, 5, ", ");
  return Cut(r + " und " + Zusatz);
}

std::string OverLongStr(const std::string& a, int Maxlaenge) {
  std::string r = a;
  if (r.empty()) {
    r = "./.";
  } else if (r.compare(0, 4, "    ") == 0) {
    r = "... " + TrimStr(r);
  }
  if (static_cast<long>(r.size()) > Maxlaenge) {
    // Example: "abcdefgh" with Maxlaenge 6 becomes "abcd->"; a Maxlaenge below 2 leaves just "->".
    r = Cut(r.substr(0, std::max(Maxlaenge - 2, 0)) + "->");
  }
  return Cut(r);
}

// ---- Files and paths -------------------------------------------------------

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string DatumText(const platform::DateTime& t) {
  return StrgNull(t.year, 4) + StrgNull(t.month, 2) + StrgNull(t.day, 2) + StrgNull(t.hour, 2) +
         StrgNull(t.minute, 2) + StrgNull(t.second, 2);
}

}  // namespace

bool FileExist(const std::string& a) { return platform::FileExists(a); }

bool PathExist(const std::string& a) {
  std::string path = PurePath(a);
  // For "\" or "/" alone PurePath is empty, so the first character is used as the root.
  if (path.empty() && !a.empty() && IsSeparator(a.back())) path = a.substr(0, 1);  // the root
  const std::string saved = platform::GetDir();
  platform::ChDir(path);
  // When ChDir fails, the directory has not changed, so no restore is needed.
  if (platform::IOResult() != 0) return false;
  platform::ChDir(saved);
  // The result of the restoring ChDir is read and not used.
  platform::IOResult();
  return true;
}

std::string OnlyFileName(const std::string& a) {
  std::size_t p = a.find_last_of("\\/");
  return Cut(p == std::string::npos ? a : a.substr(p + 1), kMaxPath);
}

std::string ExtrahiereName(const std::string& a, bool Extension) {
  platform::PathParts parts = platform::SplitPath(platform::FExpand(a));
  return Cut(Extension ? parts.name + parts.ext : parts.name, kMaxPath);
}

std::string Unslash(const std::string& a) {
  std::string r;
  for (char c : a) {
    // Only backslashes collapse: "a\\\\b" becomes "a\b", and forward slashes stay as they are.
    if (c == '\\' && !r.empty() && r.back() == '\\') continue;
    r += c;
  }
  return Cut(r);
}

std::string PurePath(const std::string& a) {
  std::string r = Unslash(a);
  if (!r.empty() && IsSeparator(r.back())) r.pop_back();
  return Cut(r, kMaxPath);
}

std::string TimeStr(int32_t a) { return DatumText(platform::UnpackTime(a)); }

void DateiZeit(const std::string& Dateiname, FDatumTyp& Datum) {
  // A missing file gets all zeros, which compares before any real time in the text order.
  Datum = FileExist(Dateiname) ? DatumText(platform::FileTime(Dateiname)) : "00000000000000";
}

// ---- Switch bits -----------------------------------------------------------

namespace {

// The byte index and bit mask of a switch; outside the array the fatal line
// is shown and the program ends.
std::pair<std::size_t, uint8_t> SwitchPlace(std::size_t bytes, int nr, const char* routine) {
  if (nr < 1 || static_cast<std::size_t>(nr) > bytes * 8) {
    const std::string line =
        std::string(routine) + ": Fataler Programmierfehler: Schalter außerhalb des Bereichs";
    platform::WriteLn(line);
    Beep();
    ThrowProgramError(line);
  }
  // Example: switch 10 lies in byte 1 with mask 1 << 1 = 2; switch 1 is bit 0 of byte 0.
  return {static_cast<std::size_t>(nr - 1) / 8, static_cast<uint8_t>(1u << ((nr - 1) % 8))};
}

uint32_t BitMask(int32_t b, const char* routine) {
  if (b < 1 || b > 32) {
    ThrowProgramError(std::string(routine) + ": Bit " + Strg(b) + " außerhalb 1..32");
  }
  // The mask is unsigned, so bit 32 gives 0x80000000 without a signed shift.
  return 1u << (b - 1);
}

}  // namespace

bool GetArrBit(std::span<const uint8_t> Schalter, int Schalternr) {
  auto [index, mask] = SwitchPlace(Schalter.size(), Schalternr, "GetArrBit");
  return (Schalter[index] & mask) != 0;
}

void SetArrBit(std::span<uint8_t> Schalter, int Schalternr) {
  auto [index, mask] = SwitchPlace(Schalter.size(), Schalternr, "SetArrBit");
  Schalter[index] |= mask;
}

void DelArrBit(std::span<uint8_t> Schalter, int Schalternr) {
  auto [index, mask] = SwitchPlace(Schalter.size(), Schalternr, "DelArrBit");
  if (Schalter[index] & mask) Schalter[index] &= static_cast<uint8_t>(~mask);
}

bool GetBit(int32_t a, int32_t b) { return (static_cast<uint32_t>(a) & BitMask(b, "GetBit")) != 0; }

void SetBit(int32_t& a, int32_t b) {
  // The bit is changed through uint32_t, so setting or inverting bit 32 yields a negative value
  // without signed overflow.
  a = static_cast<int32_t>(static_cast<uint32_t>(a) | BitMask(b, "SetBit"));
}

void InvBit(int32_t& a, int32_t b) {
  a = static_cast<int32_t>(static_cast<uint32_t>(a) ^ BitMask(b, "InvBit"));
}

void DelBit(int32_t& a, int32_t b) {
  a = static_cast<int32_t>(static_cast<uint32_t>(a) & ~BitMask(b, "DelBit"));
}

// ---- Memory, programs and printer ------------------------------------------

void SwapVar(void* a, void* b, std::size_t Groesse) {
  if (Groesse > 65000 || platform::MaxAvail() < static_cast<long>(Groesse)) {
    platform::WriteLn("Fehler bei Swapvar: Puffer konnte nicht reserviert werden.");
    Beep();
    WarteaufTaste();
    return;
  }
  // The area of a is copied into the buffer, b is moved into a, and the buffer goes into b.
  std::vector<unsigned char> buffer(Groesse);
  std::memcpy(buffer.data(), a, Groesse);
  std::memmove(a, b, Groesse);
  std::memcpy(b, buffer.data(), Groesse);
}

bool Equal(const void* a, const void* b, std::size_t groesse) {
  // Zero bytes count as equal without reading either pointer.
  return groesse == 0 || std::memcmp(a, b, groesse) == 0;
}

void ExecOut(const std::string& Prog, const std::string& Arg) {
  DosError = platform::ExecOut(Prog, Arg);
}

int ExecExitCode() { return platform::ExitStatus(); }

// Only the first port has a printer: the printer sink.
bool PrinterReady(uint8_t COMNr) { return COMNr == 0 && platform::PrinterReady(); }

bool IsSwitchArgument(const std::string& arg) {
  if (arg.empty()) return false;
  if (arg[0] == '-') return true;
  // A lone "-" is a switch, but a lone "/" is not.
  if (arg[0] != '/' || arg.size() < 2) return false;
  if (arg == "/?") return true;
  for (std::size_t i = 1; i < arg.size(); ++i) {
    // Any character that is not a letter or digit, such as the second '/' in "/tmp/a", makes the
    // argument a path rather than a switch.
    if (!std::isalnum(static_cast<unsigned char>(arg[i]))) return false;
  }
  return true;
}

}  // namespace gub
