/*
 * Line input is built on StrFullEdit, a loop that draws the field, reads one key and edits, moves
 * or ends; every ending key is left in LastSequence. GiveStr, EditStr and ReadLtdStrHlp call it
 * again at the same place and decide from LastSequence[0] whether to re-enter, stop or act.
 * ReadLtdStrHlp also turns and searches the shared HistoryList, and ToHistory adds each finished
 * text. GibZahlStr has its own loop for numbers. The rest covers error windows, the backup copy,
 * readers that skip comment lines, and the row-by-row numbering of map fields.
 */
#include "ui/inp.h"

#include <algorithm>
#include <charconv>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/windows.h"
#include "ui/ctrlkeys.h"

namespace gub {

namespace {
// The 224 characters from 32 to 255 in order; the loop variable is unsigned int, so the bound 255
// ends the loop instead of wrapping as an 8-bit counter would.
std::string PrintableChars() {
  std::string s;
  for (unsigned c = 32; c <= 255; ++c) s += Chr(c);
  return s;
}
}  // namespace

std::string NormaleZeichen = PrintableChars();
TextListe HistoryList = nullptr;
int32_t MaxHistorySize = 1000;
uint8_t ReadStrTextAttr = 112;
char Fuellsel = ' ';
bool GiveStrOverWrite = false;
bool FehlermeldungBeep = true;

namespace {


bool Contains(const std::string& set, char c) { return set.find(c) != std::string::npos; }

bool IsAlphaNum(char c) { return AlphaNum.find(c) != std::string_view::npos; }

// Codes below 32 are the editor's control keys and go to its switch; everything from 32 up counts
// as printable.
bool IsPrintable(char c) { return Ord(c) >= 32; }

// The width left in the current window from the cursor column on.
int WidthLeft() {
  // Window width minus the columns before the cursor: in an 80-column window with the cursor at
  // column 71 this gives 10 (columns 71..80).
  return platform::WindMaxX() - platform::WindMinX() + 1 - platform::WhereX() + 1;
}

// The text as a whole as a real number in the run time's syntax (sign,
// digits, optional point with digits, optional exponent); leading blanks
// are allowed, nothing may follow.
bool ConvertReal(const std::string& s, double& value) {
  std::size_t start = s.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  // The syntax must cover the whole rest, so "1.5x" and "1.5 " are both refused here before any
  // conversion.
  if (RealSyntaxLength(s.substr(start), true) != s.size() - start) return false;
  // from_chars takes no leading '+'.
  if (s[start] == '+') ++start;
  auto res = std::from_chars(s.data() + start, s.data() + s.size(), value);
  // Both no error and the whole text consumed; a partial parse is a failure.
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Keys that leave a form field or a number field.
bool IsLeavingKey(char c) {
  // 0 is the lead byte of an extended key such as a function key.
  return c == kCtrlE || c == kCtrlX || c == 0 || c == kCtrlR || c == kCtrlC || c == Tab ||
         c == kCtrlQ || c == kCtrlL || c == kCtrlJ;
}

// Adds s to the history: equal lines removed, the oldest dropped when the
// budget is reached, s appended as the newest; nothing when memory is short.
void ToHistory(const std::string& s) {
  // With 1000 bytes or less free the history is left as it is.
  if (platform::MaxAvail() <= 1000) return;
  // Walking from the last line backwards, so deleting line i shifts only lines already checked.
  for (int32_t i = CountLines(HistoryList); i >= 1; --i) {
    FindLine(HistoryList, i);
    if (LineText(HistoryList) == s) DeleteLine(HistoryList);
  }
  // The budget is in ListSize units: with 1000 and a 20-character line the oldest line goes when
  // the size is 975 or more. At most one line is dropped per call.
  if (HistoryList != nullptr &&
      ListSize(HistoryList) >= MaxHistorySize - static_cast<int32_t>(s.size()) - 5) {
    SetupTextListe(HistoryList);
    DeleteLine(HistoryList);
  }
  // Positioned on the last line so AppendLine puts s after the newest.
  LastLine(HistoryList);
  AppendLine(HistoryList, s);
}

// Turns the history ring one step: backwards (^E) the last entry goes in
// front, forwards (^X) the first goes to the end; returns the entry moved.
std::string TurnHistory(bool backwards) {
  std::string z;
  if (backwards) {
    LastLine(HistoryList);
    z = LineText(HistoryList);
    DeleteLine(HistoryList);
    SetupTextListe(HistoryList);
    // Deleting the only line leaves the list nullptr; AppendLine then builds it anew, otherwise
    // InsertLine puts z in front.
    if (HistoryList == nullptr) {
      AppendLine(HistoryList, z);
    } else {
      InsertLine(HistoryList, z);
    }
  } else {
    SetupTextListe(HistoryList);
    z = LineText(HistoryList);
    DeleteLine(HistoryList);
    LastLine(HistoryList);
    AppendLine(HistoryList, z);
  }
  return z;
}

// The history chooser below or above a field at screen row fy, columns
// fx..fx + width - 1. Returns false when it was left with Esc; text takes
// the chosen line.
bool ChooseFromHistory(int fx, int fy, int width, std::string& text) {
  // A field on row 16 or higher gets the chooser on the nine rows below it, a lower one on rows fy
  // - 10..fy - 1 (field at row 20: rows 10..19).
  int y1 = fy <= 16 ? fy + 1 : fy - 10;
  int y2 = fy <= 16 ? fy + 9 : fy - 1;
  // The right edge stops at column 80.
  OpenWindow(static_cast<uint8_t>(fx), static_cast<uint8_t>(y1),
             static_cast<uint8_t>(std::min(80, fx + width - 1)), static_cast<uint8_t>(y2));
  // w gives the line the chooser starts on and returns the chosen line, 0 for none.
  int32_t w = 1;
  ChoosefromList(1, 1, static_cast<uint8_t>(platform::WindMaxX() - platform::WindMinX() + 1),
                 static_cast<uint8_t>(platform::WindMaxY() - platform::WindMinY() + 1),
                 HistoryList, w, ShowBarCursor);
  bool esc = EscPressed();
  CloseWindow();
  if (w > 0) {
    TextListe l = HistoryList;
    FindLine(l, w);
    text = LineText(l);
  }
  // False only when nothing was chosen and Esc was pressed.
  return !(w == 0 && esc);
}

}  // namespace

// ---- Module state --------------------------------------------------------------

void InpUnitInit() {
  EraseList(HistoryList);
  NormaleZeichen = PrintableChars();
}

void ResetInp() {
  InpUnitInit();
  MaxHistorySize = 1000;
  ReadStrTextAttr = 112;
  Fuellsel = ' ';
  GiveStrOverWrite = false;
  FehlermeldungBeep = true;
}

// ---- The line editor ------------------------------------------------------------

std::string StrFullEdit(const std::string& S, uint8_t MaxStrLg, uint8_t MaxViewLg, bool OldEdit,
                        int Einsprungposi, const std::string& ZulaessigeZeichen,
                        int Wandelmodus) {
  TallerWindow taller;
  // Cleared so a caller never sees a key from an earlier field.
  LastSequence = "";
  // Cursor state and colour are saved here and restored after the loop.
  bool cursorWasOff = !CursorActive;
  if (cursorWasOff) CursorOn();
  uint8_t oldAttr = platform::TextAttr;

  const int maxLen = MaxStrLg;
  const int view = std::min<int>(MaxViewLg, maxLen);
  // The preset cut to maxLen; entry is what Esc and ^QU bring back.
  const std::string entry = S.substr(0, std::min<std::size_t>(S.size(), maxLen));
  std::string t = entry;
  const int fx = platform::WhereX(), fy = platform::WhereY();

  int p;  // the cursor, 1-based, never beyond maxLen
  if (Einsprungposi != 0) {
    p = std::clamp(Einsprungposi, 1, std::max(1, maxLen));
    OldEdit = true;
  } else {
    // A text filling the view puts the cursor at 1, a shorter one just past its end: "abc" in a
    // 10-wide view gives p = 4.
    p = static_cast<int>(t.size()) >= view ? 1 : static_cast<int>(t.size()) + 1;
  }
  // Also keeps p at 1 when maxLen is 0.
  p = std::min(p, std::max(1, maxLen));
  // With p = 15 and view 10, a = 6: positions 6..15 are shown, the cursor on the last.
  int a = std::max(1, p - view + 1);  // the first visible position
  bool insert = !GiveStrOverWrite;
  auto len = [&] { return static_cast<int>(t.size()); };

  for (;;) {
    std::string shown = a <= len() ? t.substr(a - 1, view) : std::string();
    // The visible slice is padded with Fuellsel to the full view width.
    shown.append(view - shown.size(), Fuellsel);
    platform::TextAttr = ReadStrTextAttr;
    platform::GotoXY(fx, fy);
    platform::Write(shown);
    platform::GotoXY(fx + p - a, fy);

    char c;
    LiesZeichen(c);
    LastSequence = std::string(1, c);
    // A fresh field is emptied by the first printable key, so typing replaces the preset; a
    // control key such as ^S keeps it. Either way later keys edit.
    if (!OldEdit && Contains(NormaleZeichen, c)) {
      t.clear();
      p = 1;
    }
    OldEdit = true;

    bool done = false;
    if (Contains(ZulaessigeZeichen, c)) {
      if (Wandelmodus == AllesWirdGross) c = UpChar(c);
      // Overwrite replaces the character under the cursor; insert needs room below maxLen and
      // beeps otherwise.
      if (!insert && p <= len()) {
        t[p - 1] = c;
        // p stops at maxLen, so at the last position further keys rewrite it.
        p = std::min(p + 1, maxLen);
      } else if (len() >= maxLen) {
        Beep();
      } else {
        // A cursor beyond the text pads with blanks first: t "ab", p 5 gives "ab  " and the
        // character goes to index 4.
        if (p > len() + 1) t.append(p - 1 - len(), ' ');
        t.insert(t.begin() + (p - 1), c);
        p = std::min(p + 1, maxLen);
      }
    } else if (IsPrintable(c)) {
      // not allowed here
    } else {
      switch (c) {
        case kCtrlS:
          if (p > 1) --p; else Beep();
          break;
        case kCtrlD:
          // The cursor may stand one past the text, never past maxLen.
          if (p <= len() && p < maxLen) ++p; else Beep();
          break;
        case kCtrlA:
          while (p > 1 && !(p - 1 <= len() && IsAlphaNum(t[p - 2]))) --p;
          while (p > 1 && IsAlphaNum(t[p - 2])) --p;
          break;
        case kCtrlF:
          while (p <= len() && IsAlphaNum(t[p - 1])) ++p;
          while (p <= len() && !IsAlphaNum(t[p - 1])) ++p;
          p = std::min(p, std::max(1, maxLen));
          break;
        case kCtrlG:
          if (p <= len()) t.erase(p - 1, 1); else Beep();
          break;
        case kCtrlH:
          if (p > 1) {
            // Beyond the text Backspace only moves the cursor.
            if (p - 1 <= len()) t.erase(p - 2, 1);
            --p;
          } else {
            Beep();
          }
          break;
        case kCtrlT:
          t = Wortloesch(t, p);
          break;
        case kCtrlY:
          t.clear();
          p = 1;
          break;
        case kCtrlV:
          insert = !insert;
          break;
        case kCtrlQ: {
          char c2;
          LiesZeichen(c2);
          LastSequence = std::string{c, c2};
          // The second key counts in either form: ^S (19) becomes 19 + 64, the code of 'S', and a
          // lower-case s is upper-cased.
          char u = Ord(c2) < 32 ? Chr(Ord(c2) + 64) : UpChar(c2);  // ^S counts as S
          if (u == 'S') {
            p = 1;
          } else if (u == 'D') {
            p = std::min(len() + 1, std::max(1, maxLen));
          } else if (u == 'U') {
            t = entry;
            p = 1;
          } else if (u == 'Y') {
            if (p <= len()) t.erase(p - 1);
          } else {
            // Any other second key ends the field with both keys in LastSequence.
            done = true;
          }
          break;
        }
        // An extended key always ends the field; its scan code completes LastSequence.
        case 0: {
          char scan;
          LiesZeichen(scan);
          LastSequence = std::string{c, scan};
          done = true;
          break;
        }
        case Esc:
          t = entry;
          done = true;
          break;
        default:
          // Every other control key (Enter, Tab, ^E, ^X...) ends the field with the text as
          // edited.
          done = true;
          break;
      }
    }
    if (done) break;

    // Keep one character visible on either side of the cursor.
    if (p == a && a > 1 && view >= 3) a = p - 1;
    if (p < a) a = p;
    if (p == a + view - 1 && view >= 3 && a + view <= len()) a = a + 1;
    if (p > a + view - 1) a = p - view + 1;
  }

  platform::TextAttr = oldAttr;
  if (cursorWasOff) CursorOff();
  return t;
}

std::string GiveStr(const std::string& S, uint8_t MaxStrLg, uint8_t MaxViewLg, bool OldEdit) {
  return StrFullEdit(S, MaxStrLg, MaxViewLg, OldEdit, 0, NormaleZeichen, ZeichenBleibt);
}

void EditStr(std::string& S, int Maxlaenge, int MaxViewlaenge, int Einsprungposi,
             const std::string& ZulaessigeZeichen, int Wandelmodus) {
  const int fx = platform::WhereX(), fy = platform::WhereY();
  const int maxLen = std::clamp(Maxlaenge, 0, 255);
  // The view is cut to maxLen and to the columns left in the window.
  const int view = std::clamp(std::min({MaxViewlaenge, WidthLeft(), maxLen}), 0, 255);
  std::string t = S;
  bool oldEdit = false;
  for (;;) {
    platform::GotoXY(fx, fy);
    // Keys that end StrFullEdit but none of the tests below (such as ^B) just re-enter it; a
    // non-zero Einsprungposi puts the cursor back there each time.
    t = StrFullEdit(t, static_cast<uint8_t>(maxLen), static_cast<uint8_t>(view), oldEdit,
                    Einsprungposi, ZulaessigeZeichen, Wandelmodus);
    oldEdit = true;
    char last = LastSequence.empty() ? Enter : LastSequence[0];
    // Esc returns before S is assigned, so S stays as it came.
    if (last == Esc) return;
    if (last == Enter || IsLeavingKey(last)) break;
  }
  S = t;
}

// ---- Text fields with history --------------------------------------------------

void ReadLtdStrHlp(std::string& S, uint8_t Maxlaenge, uint8_t MaxViewLaenge,
                   const std::string& Hilfsbegriff, std::size_t Deklariert) {
  // An empty history gets S as its first line, so ^E and ^X have something to turn.
  if (HistoryList == nullptr) AppendLine(HistoryList, S);
  const int fx = platform::WhereX(), fy = platform::WhereY();
  const int view = std::clamp(std::min<int>({MaxViewLaenge, WidthLeft(), Maxlaenge}), 0, 255);

  std::string text = S;
  bool oldEdit = false;
  int lastDirection = 0;  // -1 after ^E, +1 after ^X, 0 before any
  bool esc = false;
  for (;;) {
    platform::GotoXY(fx, fy);
    text = GiveStr(text, Maxlaenge, static_cast<uint8_t>(view), oldEdit);
    oldEdit = true;
    char last = LastSequence.empty() ? Enter : LastSequence[0];
    if (last == Enter) break;
    if (last == Esc) {
      esc = true;
      break;
    }
    if ((last == kCtrlE || last == kCtrlX) && HistoryList != nullptr) {
      int direction = last == kCtrlE ? -1 : 1;
      text = TurnHistory(direction < 0);
      // On a change of direction the first turn gives back the entry already shown: with A, B, C,
      // ^E shows C, and ^X first returns C again, then A.
      if (lastDirection != 0 && direction != lastDirection) text = TurnHistory(direction < 0);
      lastDirection = direction;
      // Fresh again, so typing replaces the recalled entry.
      oldEdit = false;
    } else if (last == kCtrlJ && HistoryList != nullptr) {
      // Absolute screen position, as the chooser opens its own window.
      int sx = platform::WindMinX() + fx - 1, sy = platform::WindMinY() + fy - 1;
      if (!ChooseFromHistory(sx, sy, view, text)) {
        esc = true;
        break;
      }
      oldEdit = false;
    } else if (last == 0 && LastSequence.size() == 2 && Ord(LastSequence[1]) == platform::kbF1 &&
               !Hilfsbegriff.empty()) {
      Hilfe(Hilfsbegriff, "");
    }
  }

  // Only Enter stores the text, cut to Deklariert; ToHistory runs after Esc as well.
  if (!esc) S = text.substr(0, std::min(text.size(), Deklariert));
  ToHistory(S);
  platform::GotoXY(fx, fy);
  TallerWindow taller;
  // Redrawn in the colour current before editing, padded with blanks instead of Fuellsel.
  std::string shown = S.substr(0, std::min<std::size_t>(S.size(), view));
  shown.append(view - shown.size(), ' ');
  platform::Write(shown);
}

void ReadLtdStr(std::string& s, uint8_t Maxlaenge, uint8_t MaxViewLaenge, std::size_t Deklariert) {
  ReadLtdStrHlp(s, Maxlaenge, MaxViewLaenge, std::string(), Deklariert);
}

void ReadStr(std::string& s, uint8_t Maxlaenge, std::size_t Deklariert) {
  ReadLtdStrHlp(s, Maxlaenge, Maxlaenge, std::string(), Deklariert);
}

// ---- Number fields ----------------------------------------------------------------

std::string GibZahlStr(double InitNumber, int Gesamtstellen, int Nachkommastellen,
                       double Minimum, double Maximum) {
  const int width = std::clamp(Gesamtstellen, 1, 255);
  const int decimals = std::max(0, Nachkommastellen);
  // max(Minimum, Maximum) keeps std::clamp's lower bound from exceeding the upper one when the
  // range is given reversed.
  double init = std::clamp(InitNumber, Minimum, std::max(Minimum, Maximum));
  // The formatted preset, returned unchanged after Esc.
  const std::string preset = StrReal(init, width, decimals);
  std::string t = TrimStr(preset);

  TallerWindow taller;
  uint8_t oldAttr = platform::TextAttr;
  bool cursorWasOff = !CursorActive;
  if (cursorWasOff) CursorOn();
  const int fx = platform::WhereX(), fy = platform::WhereY();
  bool insert = true;
  bool fresh = true;  // the next digit replaces the text
  auto decimalsOf = [](const std::string& s) {
    std::size_t dot = s.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
  };
  auto fits = [&](const std::string& s) {
    return static_cast<int>(s.size()) <= width && decimalsOf(s) <= decimals;
  };
  std::string result;

  for (;;) {
    platform::TextAttr = ReadStrTextAttr;
    platform::GotoXY(fx, fy);
    std::string shown = LeadingBlanks(t, static_cast<uint8_t>(width));
    platform::Write(shown);
    // The cursor sits on the last character: entry is always at the right end.
    platform::GotoXY(fx + static_cast<int>(shown.size()) - 1, fy);

    char c;
    LiesZeichen(c);
    LastSequence = std::string(1, c);
    if (c == ',') c = '.';
    if (c >= '0' && c <= '9') {
      // A fresh field starts from empty. Width 5 with 2 decimals: "12.3" plus 4 gives "12.34"; a
      // further digit makes 6 characters and beeps.
      std::string n = fresh ? std::string() : t;
      if (insert || n.empty()) {
        n += c;
      } else {
        n.back() = c;
      }
      n = TrimStr(n);
      if (fits(n)) {
        t = n;
        fresh = false;
      } else {
        Beep();
      }
    } else if (c == '.') {
      std::string n = t + '.';
      // One point, only with decimals allowed, after a digit, and leaving room for a digit: width
      // 4 takes "12." but refuses "123.".
      if (t.find('.') == std::string::npos && decimals > 0 && !t.empty() &&
          static_cast<int>(n.size()) < width && fits(n)) {
        t = n;
        fresh = false;
      } else {
        Beep();
      }
    } else if (c == kCtrlG) {
      if (!t.empty()) t.pop_back();
      fresh = false;
    } else if (c == kCtrlH) {
      // A single character has none before it: Backspace takes it.
      if (t.size() >= 2) {
        // Backspace removes the character before the last one: "123" becomes "13".
        t.erase(t.size() - 2, 1);
      } else {
        t.clear();
      }
      fresh = false;
    } else if (c == kCtrlY) {
      t.clear();
      fresh = false;
    } else if (c == kCtrlV) {
      insert = !insert;
    } else if (c == Esc) {
      result = preset;
      break;
    } else if (c == Enter || IsLeavingKey(c)) {
      // The second byte is read so LastSequence holds the whole key.
      if (c == 0 || c == kCtrlQ) {
        char c2;
        LiesZeichen(c2);
        LastSequence = std::string{c, c2};
      }
      double v = RealStringWert(t);
      // Out of range the field beeps and stays open; fresh makes the next digit start a new
      // number.
      if (v >= Minimum && v <= Maximum) {
        result = LeadingBlanks(t, static_cast<uint8_t>(width));
        break;
      }
      Beep();
      fresh = true;
    }
  }

  platform::TextAttr = oldAttr;
  if (cursorWasOff) CursorOff();
  return result;
}

int32_t GiveNumber(int32_t InitNumber, int32_t Minimum, int32_t Maximum) {
  // Minimum -50 and Maximum 100 give width 3.
  int width = static_cast<int>(std::max(Strg(Minimum).size(), Strg(Maximum).size()));
  return StringWert(GibZahlStr(InitNumber, width, 0, Minimum, Maximum));
}

void ReadReal(double& r, uint8_t l, uint8_t n) {
  const int fx = platform::WhereX(), fy = platform::WhereY();
  const std::string preset = RealStrg(r, n);
  std::string s = preset;
  double value = 0;
  for (;;) {
    platform::GotoXY(fx, fy);
    // ReadStr returns only on Enter or Esc.
    ReadStr(s, l);
    // Esc takes the preset back, whatever was refused before it.
    if (EscPressed()) s = preset;
    std::string number = s;  // a decimal comma as the point
    std::replace(number.begin(), number.end(), ',', '.');
    // A text that does not convert beeps and is offered again as typed.
    if (ConvertReal(number, value)) break;
    Beep();
  }
  r = value;
}

// ---- Messages and file errors ----------------------------------------------------

void Fehlermeldung(const std::string& a) {
  std::vector<std::string> lines;
  std::string rest = TrimStr(a);
  // Lines are cut at 77, or, when 78 or more remain and the 78th character is not blank, at the
  // last blank up to index 76; text beyond 4 lines is dropped.
  while (!rest.empty() && lines.size() < 4) {
    std::size_t cut = 77;
    if (rest.size() >= 78 && rest[77] != ' ') {
      std::size_t blank = rest.rfind(' ', 76);
      if (blank != std::string::npos) cut = blank;
    }
    cut = std::min(cut, rest.size());
    lines.push_back(TrimStr(rest.substr(0, cut)));
    rest = TrimStr(rest.substr(cut));
  }
  // An empty message still opens a window of one line.
  if (lines.empty()) lines.emplace_back();

  int l = 0;
  for (const std::string& line : lines) l = std::max(l, static_cast<int>(line.size()));
  const int h = static_cast<int>(lines.size());
  // Centred on the longest line: l = 40 gives columns 19..61; one line uses rows 11..13.
  OpenWindowHeader(static_cast<uint8_t>(39 - l / 2), 11, static_cast<uint8_t>(l - l / 2 + 41),
                   static_cast<uint8_t>(h + 12), "ESC drücken!");
  for (int i = 0; i < h; ++i) {
    platform::GotoXY(1, i + 1);
    platform::Write(lines[i]);
  }
  // The cursor is hidden while waiting and switched on afterwards, whatever it was before.
  CursorOff();
  if (FehlermeldungBeep) Beep();
  WarteAufGetipptesEsc();
  CursorOn();
  CloseWindow();
}

void IOPruefung(const std::string& a, bool& Ok) {
  uint16_t code = platform::IOResult();
  Ok = code == 0;
  if (Ok) return;
  const int n = static_cast<int>(a.size());
  // The window is at least columns 20..60 and grows for long texts: 70 characters give 4..76.
  int x1 = std::max(1, std::min(20, 39 - n / 2));
  int x2 = std::min(80, std::max(60, n - n / 2 + 41));
  OpenWindowHeader(static_cast<uint8_t>(x1), 11, static_cast<uint8_t>(x2), 14, "ESC drücken!");
  platform::GotoXY(1, 1);
  platform::Write(a.substr(0, std::min<std::size_t>(a.size(), 77)));
  platform::GotoXY(1, 2);
  platform::Write("Fehlernr.: " + Strg(code));
  WarteaufTaste();
  CloseWindow();
}

bool Diskfehler() {
  uint16_t code = platform::IOResult();
  if (code == 0) return false;
  Fehlermeldung("Peripheriefehler (IOResult) " + Strg(code));
  return true;
}

// The old file is copied to its backup rather than renamed: the caller's
// rewrite goes through a temporary file that takes the name only when it
// is complete, so a failed write leaves the old file in place. The copy
// goes a piece at a time, whatever the file's size, and takes the backup's
// name as a rewrite's backup does (the name built here, the file's mode):
// the old backup is replaced only by a whole new one, and stays when the
// copy fails.
void MakeBAK(const std::string& a) {
  const std::string full = platform::UpperFileName(platform::FExpand(a));
  const platform::PathParts parts = platform::SplitPath(full);
  // A backup file itself is never backed up.
  if (UpString(parts.ext) == ".BAK") return;
  const std::string bak = platform::BackupName(full);
  const std::string file = platform::ResolveExisting(full);
  // Without an existing file there is nothing to keep.
  if (!platform::FileExists(file)) return;
  platform::CopyFile(file, bak);
  // The copy's result is read through IOResult, which also clears it.
  if (platform::IOResult() != 0) {
    Fehlermeldung(parts.dir + parts.name + ".BAK konnte nicht angelegt werden.");
  }
}

// ---- Commented text files -------------------------------------------------------------

std::string RNC(platform::TextFile& f) {
  while (!platform::Eof(f)) {
    std::string line = platform::ReadLn(f);
    // compare on fewer than two characters never matches, so "#" alone or an empty line is
    // returned as data.
    if (line.compare(0, 2, Kommentar) != 0) return line;
  }
  return std::string();
}

int32_t ReadNumberNoComment(platform::TextFile& f) { return StringWert(RNC(f)); }

double ReadRealNoComment(platform::TextFile& f) {
  double value = 0;
  // On a partial parse from_chars may already have written value, so failure returns 0 explicitly.
  return ConvertReal(RNC(f), value) ? value : 0.0;
}

bool ReadBooleanNoComment(platform::TextFile& f) { return GetBoolFromStr(RNC(f)); }

bool ReadsBackAsLine(std::string_view text) {
  return !text.starts_with(Kommentar) && text.find_first_of("\r\n") == std::string_view::npos;
}

std::string LineFault(const std::string& Was, std::string_view text) {
  if (text.starts_with(Kommentar)) return Was + " darf nicht mit ## beginnen";
  if (!ReadsBackAsLine(text)) return Was + " darf keinen Zeilenwechsel enthalten";
  return std::string();
}

std::string WithoutCommentMark(std::string_view text) {
  if (!text.starts_with(Kommentar)) return std::string(text);
  // "## X" gives "X"; a line of only '#' and blanks gives an empty text.
  const std::size_t rest = text.find_first_not_of("# ");
  return rest == std::string_view::npos ? std::string() : std::string(text.substr(rest));
}

bool GetBoolFromStr(std::string_view b) {
  // The four words are ASCII: no other letter's capital is among them.
  auto is = [b](std::string_view upper) {
    if (b.size() != upper.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
      // Byte by byte, only a..z raised, so no locale affects the match.
      const char c = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
      if (c != upper[i]) return false;
    }
    return true;
  };
  return is("TRUE") || is("WAHR") || is("JA") || is("+");
}

char BetterBool(bool a) { return a ? '+' : '-'; }

// ---- Map grid ------------------------------------------------------------------------

void NrInKoord(int32_t a, int32_t& x, int32_t& y, int32_t Feldbreite) {
  if (Feldbreite <= 0) ThrowProgramError("NrInKoord: Feldbreite " + Strg(Feldbreite));
  // Width 10, a 23: x 3, y 3.
  x = (a - 1) % Feldbreite + 1;
  y = (a - 1) / Feldbreite + 1;
}

int32_t KoordinNr(int32_t x, int32_t y, int32_t Feldbreite) {
  // Computed in long long, so the product reaches Narrow without wrapping first.
  return Narrow<int32_t>((static_cast<long long>(y) - 1) * Feldbreite + x, "KoordinNr");
}

int32_t Nachbar(int32_t Nr, uint8_t Richtung, int32_t Feldbreite, int32_t Feldhoehe) {
  // Indexed by keypad digit; rows grow downwards, so 8 (up) has dy -1. Entries 0 and 5 are unused.
  static constexpr int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  static constexpr int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
  if (Richtung < 1 || Richtung > 9 || Richtung == 5) return 0;
  if (Feldbreite <= 0 || Feldhoehe <= 0) return 0;
  // The map size is multiplied in long long to avoid overflow.
  if (Nr < 1 || static_cast<long long>(Nr) > static_cast<long long>(Feldbreite) * Feldhoehe) {
    return 0;
  }
  int32_t x, y;
  NrInKoord(Nr, x, y, Feldbreite);
  x += dx[Richtung];
  y += dy[Richtung];
  // No wrapping: width 10, Nr 10 (x 10) and direction 6 give x 11, so 0.
  if (x < 1 || x > Feldbreite || y < 1 || y > Feldhoehe) return 0;
  return KoordinNr(x, y, Feldbreite);
}

}  // namespace gub
