/*
 * Implements the grid menu and the list menu declared in menue.h. AuswahlAtt lays a span of item
 * texts out column by column, and ListMenueH shows the lines of a TextListe in a grid that
 * scrolls. Both read keys with LiesZeichen until a choice, Esc or a short cut ends them. GridMenu
 * and ListMenu are built afresh for each call; they hold the layout, find neighbouring items and
 * draw each cell through PutWindowText. Item texts are parsed again on every use by Label,
 * AnweisungStr and Sternchenlos, and ValidKey tests short cuts and may put codes in front of
 * TastaturPuffer. NormMenue, ListMenueConfig, ShortCutStr and NoReturn are globals that the menus
 * read; AuswahlAtt empties ShortCutStr on return, and AuswahlN sets NoReturn only for the length
 * of one call.
 */
#include "ui/menue.h"

#include <algorithm>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/screentext.h"
#include "ui/ctrlkeys.h"

namespace gub {

// Auswahl and its wrappers read these colours at each call, so a change takes effect with the next
// menu.
MenueType NormMenue;
// Read for every cell the list menu draws, so a change shows at the next redraw.
ListMenueConfigTyp ListMenueConfig;
// AuswahlAtt clears it on every return, even the early return for Anzahl == 0. ListMenueH only
// reads it, so it stays set across list menus.
std::string ShortCutStr;
// Read only by the grid menu's hot-letter test; a short cut in an item's own instruction ends the
// menu whatever its value.
bool NoReturn = false;

namespace {


// Menus write cells straight into the current window, clipped to it, so
// that an item in the window's bottom-right cell never scrolls it.
void PutChar(int x, int y, char c, uint8_t attr) {
  PutWindowText(x, y, std::string_view(&c, 1), attr);
}

void PutBlanks(int x, int y, int n, uint8_t attr) {
  // Zero or negative counts draw nothing, so a caller may pass a cell width minus a longer text.
  if (n > 0) PutWindowText(x, y, std::string(static_cast<std::size_t>(n), ' '), attr);
}

// The label: the item text before its first ";".
std::string Label(const std::string& item) { return item.substr(0, item.find(';')); }

// The instruction part: the upper-cased text after the first ";".
std::string AnweisungStr(const std::string& item) {
  std::size_t semi = item.find(';');
  // Without a ";" there is no instruction part: "Neu" gives "", and "Neu;sc 14" gives "SC 14".
  return semi == std::string::npos ? std::string() : UpString(item.substr(semi + 1));
}

bool Inactive(const std::string& item) {
  // A plain substring test on the upper-cased instruction, so a lower-case "a-" also marks the
  // item inactive.
  return AnweisungStr(item).find("A-") != std::string::npos;
}

// A label as shown: every "*" removed; hot is the index of the hot letter
// (the character after the first "*", else the first), npos when empty.
struct ShownLabel {
  std::string text;
  // An index into text, not into the label with its stars.
  std::size_t hot;
};
ShownLabel Sternchenlos(const std::string& label) {
  ShownLabel s{std::string(), 0};
  for (char c : label) {
    if (c != '*') s.text += c;
  }
  std::size_t star = label.find('*');
  // No star is removed before the first one, so its index in label is the hot letter's index in
  // text. For example, "Sp*eichern" gives "Speichern" with hot 2 ('e'). A star as the last
  // character leaves hot at 0.
  if (star != std::string::npos && star + 1 < label.size()) s.hot = star;
  // Catches an index past the end; the label "*" gives an empty text and npos.
  if (s.hot >= s.text.size()) s.hot = s.text.empty() ? std::string::npos : 0;
  return s;
}

// Hot letters compare in capitals, letters a..z only.
char AsciiUp(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The short-cut test: an "SC a b" entry of the instruction matches a
// character key (a = Code1 <> 0) or an extended key (a = 0, b = scan
// code). The codes after a "/" of the matching entry go in front of the
// type-ahead.
bool ValidKey(const std::string& instruction, unsigned Code1, unsigned Code2) {
  const std::string u = UpString(instruction);
  std::size_t start = 0;
  // Splits at every ";". The loop ends once start passes the size, so an empty instruction yields
  // one empty entry and no match.
  while (start <= u.size()) {
    std::size_t end = std::min(u.find(';', start), u.size());
    std::string entry = TrimStr(u.substr(start, end - start));
    start = end + 1;
    // Entries are trimmed, so " sc 59" counts. Entries that do not start with SC, such as "A-",
    // are skipped.
    if (entry.compare(0, 2, "SC") != 0) continue;
    std::string body = entry.substr(2);
    std::size_t slash = body.find('/');
    std::string numbers = body.substr(0, slash);
    int32_t a = StringWert(LinkerTeil(numbers));
    int32_t b = StringWert(LinkerTeil(RechterTeil(numbers)));
    // With Code1 = 0 only the second test can hold, so an extended key needs a = 0 and b equal to
    // its scan code. With Code1 > 0 the first test decides and b is never looked at.
    bool match = (a == static_cast<int32_t>(Code1) && Code1 != 0) ||
                 (a == static_cast<int32_t>(Code1) && b == static_cast<int32_t>(Code2));
    if (!match) continue;
    // Only the first matching entry acts. Its "/" codes are inserted at position 0, so they are
    // read before keys already waiting.
    if (slash != std::string::npos) TastaturPuffer.insert(0, GiveCode(body.substr(slash + 1)));
    return true;
  }
  return false;
}

// ---- The grid menu ---------------------------------------------------------------

struct GridMenu {
  // Grid origin in window coordinates and the width of each column cell.
  int x, y, breite;
  std::size_t maxLen;  // characters of an item record
  // A non-owning view: the caller's texts must outlive the GridMenu.
  std::span<const std::string> items;
  // Item i sits in column (i-1)/rows and row (i-1)%rows; cols counts the columns actually used.
  int n, rows, cols;
  uint8_t textAtt, inactiveAtt, barAtt;
  bool firstChar;

  // Items count from 1. The text is cut to maxLen before any parsing, so a ";" or "A-" past the
  // cut has no effect.
  std::string MenueStr(int i) const {
    const std::string& s = items[i - 1];
    return s.substr(0, std::min(s.size(), maxLen));
  }
  bool Active(int i) const { return !Inactive(MenueStr(i)); }

  // Gives '\0' for an empty label, which no key with Ord > 32 can match.
  char HotLetter(int i) const {
    ShownLabel s = Sternchenlos(Label(MenueStr(i)));
    return s.hot == std::string::npos ? '\0' : s.text[s.hot];
  }

  // The first active item from i on, upwards (wrapping to 1) or downwards
  // (wrapping to n); 0 when none is active.
  int NextActiveMen(int i) const {
    for (int k = 0; k < n; ++k) {
      // For example, n = 5 and i = 4 try 4, 5, 1, 2, 3.
      int j = (i - 1 + k) % n + 1;
      if (Active(j)) return j;
    }
    return 0;
  }
  int LastActiveMen(int i) const {
    for (int k = 0; k < n; ++k) {
      // Adding n before the second modulo keeps the index from going negative; n = 5 and i = 2 try
      // 2, 1, 5, 4, 3.
      int j = ((i - 1 - k) % n + n) % n + 1;
      if (Active(j)) return j;
    }
    return 0;
  }

  // One step to the right or left in the grid, row by row.
  int StepRight(int i) const {
    if (i + rows <= n) return i + rows;
    if ((i - 1) % rows == rows - 1) return i;  // last row: nothing to the right
    // Past the row's last item the step wraps to the first column of the next row; j is the cell
    // to the right, even if it is empty. With rows = 3, cols = 3 and n = 8, item 5 gives 8, item 8
    // gives 3, and item 6 stays at 6 because nothing lies to its right.
    int j = (i - 1) / rows < cols - 1 ? i + rows : i;
    return j - (cols - 1) * rows + 1;
  }
  int StepLeft(int i) const {
    if (i > rows) return i - rows;
    if (i == 1) return i;
    // From the first column the step goes to the last column of the row above, or one column less
    // when that cell is empty. With rows = 3, cols = 3 and n = 7, item 3 gives j = 8 > 7 and so 5.
    int j = i + (cols - 1) * rows - 1;
    return j > n ? j - rows : j;
  }
  // Steps until an active item; i itself when no step moves or the walk
  // comes back.
  int Move(int i, bool right) const {
    int j = i;
    for (int k = 0; k < n; ++k) {
      int next = right ? StepRight(j) : StepLeft(j);
      // next == j means an edge was reached without wrapping; next == i means a full cycle found
      // no other active item. In both cases the bar stays.
      if (next == j || next == i) return i;
      j = next;
      if (Active(j)) return j;
    }
    return i;
  }

  void Draw(int i, bool highlighted) const {
    const std::string item = MenueStr(i);
    const bool active = !Inactive(item);
    const uint8_t attr = !active ? inactiveAtt : highlighted ? barAtt : textAtt;
    ShownLabel s = Sternchenlos(Label(item));
    std::string t = s.text.substr(0, std::min<std::size_t>(s.text.size(), std::max(0, breite)));
    int cx = x + ((i - 1) / rows) * breite, cy = y + (i - 1) % rows;
    // Only a single-row menu centres labels in their cells. For example, breite 10 and a 5-letter
    // label give 2 blanks before and 3 after.
    int pad = rows == 1 ? std::max(0, breite - static_cast<int>(t.size())) : 0;
    PutBlanks(cx, cy, pad / 2, attr);
    cx += pad / 2;
    for (std::size_t k = 0; k < t.size(); ++k) {
      // s.hot counts in the uncut text, so a hot letter cut off by breite is not highlighted. XOR
      // 8 toggles the intensity bit.
      bool hot = firstChar && active && k == s.hot;
      PutChar(cx++, cy, t[k], hot ? static_cast<uint8_t>(attr ^ 8) : attr);
    }
    PutBlanks(cx, cy, pad - pad / 2, attr);
  }
};

// ---- The list menu ---------------------------------------------------------------

struct ListMenu {
  // Grid origin in window coordinates, rows actually used, columns, and the cell width.
  int liox, lioy, rows, spalten, zeilenbreite;
  // All n lines of the text list, copied once when the menu opens.
  std::vector<std::string> lines;
  // n lines in total, of which v (v <= n) are visible at a time.
  int32_t n, v;
  int32_t s = 0;    // lines above the visible grid
  int32_t akt = 1;  // the cursor line

  // The character a key must match: after the "*", else the first one.
  char ActiveChar(int32_t i) const {
    // The star is looked for in the whole line, instruction part included. An empty line gives '
    // ', which the key loop never tests because space moves the cursor.
    std::string t = UpString(TrimStr(lines[i - 1]));
    std::size_t star = t.find('*');
    if (star != std::string::npos && star + 1 < t.size()) return t[star + 1];
    return t.empty() ? ' ' : t[0];
  }

  void ItemDarstellen(int32_t i) const {
    const ListMenueConfigTyp& c = ListMenueConfig;
    const bool cursor = i == akt;
    const uint8_t normal = cursor ? c.BarCursorAttr : c.NormalMenueAttr;
    const uint8_t high = cursor ? c.HighLightBarCursorAttr : c.HighLightAttr;
    std::string t = TrimStr(lines[i - 1]);
    t = t.substr(0, t.find(';'));
    // The text is cut to the cell before the stars are removed, so the shown label can be shorter
    // than the cell.
    t = t.substr(0, std::min<std::size_t>(t.size(), zeilenbreite));
    ShownLabel shown = Sternchenlos(t);
    // i must lie in s+1..s+v, so k is a grid slot from 1 to v.
    int k = static_cast<int>(i - s);
    int cx = liox + ((k - 1) / rows) * zeilenbreite, cy = lioy + (k - 1) % rows;
    for (std::size_t j = 0; j < shown.text.size(); ++j) {
      PutChar(cx + static_cast<int>(j), cy, shown.text[j], j == shown.hot ? high : normal);
    }
    // The rest of the cell is blanked in the normal attribute, even on the cursor line.
    PutBlanks(cx + static_cast<int>(shown.text.size()), cy,
              zeilenbreite - static_cast<int>(shown.text.size()), c.NormalMenueAttr);
  }

  void DisplayMenue() const {
    // When the last column is not full, the cells past v are blanked so that no old text stays.
    for (int k = 1; k <= rows * spalten; ++k) {
      if (k <= v) {
        ItemDarstellen(s + k);
      } else {
        PutBlanks(liox + ((k - 1) / rows) * zeilenbreite, lioy + (k - 1) % rows, zeilenbreite,
                  ListMenueConfig.NormalMenueAttr);
      }
    }
  }

  // Scrolls so that the cursor keeps its margin; for a page move the
  // cursor keeps its grid position before the move (before). True when
  // the grid moved.
  bool BerechneRelatives(bool page, int32_t before) {
    const int32_t oldS = s;
    // The margin is capped at half the visible lines. With v = 10, margin 1 and s = 0, moving the
    // cursor to 10 breaks akt <= s + v - m = 9, so s becomes 1 and the cursor sits in slot 9.
    const int32_t m =
        std::max<int32_t>(0, std::min<int32_t>(v / 2, ListMenueConfig.Weiterscrollgrenze));
    if (akt < s + 1 + m) {
      s = page ? std::max<int32_t>(0, akt - before) : std::max<int32_t>(0, akt - 1 - m);
    }
    // A page move picks s so the cursor keeps slot before: with n = 50, v = 10, s = 0 and before =
    // 3, ^C moves akt to 13 and s to 10. Capping at n - v keeps the grid full at the end.
    if (akt > s + v - m) s = page ? std::min(n - v, akt - before) : std::min(n - v, akt - v + m);
    return s != oldS;
  }

  // After a move from line old: the grid or the two cursor lines redrawn.
  void DisplayAnpassen(int32_t old, bool page, int32_t before) {
    // A scroll changes every slot, so the whole grid is redrawn. Otherwise only the old and new
    // cursor lines need new attributes.
    if (BerechneRelatives(page, before)) {
      DisplayMenue();
    } else if (old != akt) {
      ItemDarstellen(old);
      ItemDarstellen(akt);
    }
  }

  // When several lines share a short cut, the lowest line number wins.
  int32_t FirstShortCut(unsigned code1, unsigned code2) const {
    for (int32_t i = 1; i <= n; ++i) {
      if (ValidKey(AnweisungStr(lines[i - 1]), code1, code2)) return i;
    }
    return 0;
  }
};

}  // namespace

// ---- Grid menu ---------------------------------------------------------------------

void AuswahlAtt(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
                uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
                uint16_t& wahl, bool JustLeave, uint8_t TextAtt, uint8_t InActiveTextAtt,
                uint8_t BalkenAtt, bool FirstChar) {
  // The limit of 255 keeps the item number inside the low byte of the result word, below the flag
  // bits.
  if (Spalten == 0 || Anzahl > Menue.size() || Anzahl > 255) {
    ThrowProgramError("AuswahlAtt: " + Strg(Anzahl) + " Punkte in " + Strg(Spalten) +
                      " Spalten");
  }
  HiddenCursor hidden;
  if (Anzahl == 0) {
    wahl = 0;
    ShortCutStr.clear();
    return;
  }
  const int rows = (Anzahl + Spalten - 1) / Spalten;
  // rows is Anzahl / Spalten rounded up, and cols the columns then needed: 5 items in 4 columns
  // give rows = 2 and cols = 3.
  const int cols = (Anzahl - 1) / rows + 1;
  // AnzahlBytes 0 or 1 leaves every label empty.
  const GridMenu g{xPos,     yPos,     Breite,          AnzahlBytes > 0 ? AnzahlBytes - 1u : 0u,
                   Menue,    Anzahl,   rows,            cols,
                   TextAtt,  InActiveTextAtt, BalkenAtt, FirstChar};

  // Only the low byte of wahl is read, so a result word with flags can be passed back as it is.
  // The start moves on to the next active item. If no item is active, w is 0, the key loop is
  // skipped and the result is 0.
  int w = g.NextActiveMen(std::clamp<int>(wahl & 0xFF, 1, Anzahl));
  for (int i = 1; i <= Anzahl; ++i) g.Draw(i, i == w);
  uint16_t result = static_cast<uint16_t>(w);

  int shown = w;
  // With JustLeave the menu is only drawn, and the start item is the result.
  while (w != 0 && !JustLeave) {
    if (shown != w) {
      g.Draw(shown, false);
      g.Draw(w, true);
      shown = w;
    }
    char c;
    LiesZeichen(c);
    bool end = false;
    uint16_t flag = 0;
    if (c == Enter) {
      end = true;
    } else if (c == Esc) {
      w = 0;
      end = true;
    } else if (c == '?') {
      flag = kMenuHelp;
    } else if (c == kCtrlY) {
      flag = kMenuCtrlY;
    } else if (c == kCtrlE) {
      // cols == Anzahl means a single row, where up and down leave the menu with a flag instead of
      // moving.
      if (cols == Anzahl) {
        flag = kMenuPrev;
      } else if (w >= 2) {
        // There is no step up from item 1. LastActiveMen still wraps to the end when no item
        // before w is active.
        w = g.LastActiveMen(w - 1);
      }
    } else if (c == kCtrlX) {
      if (cols == Anzahl) {
        flag = kMenuNext;
      } else if (w < Anzahl) {
        w = g.NextActiveMen(w + 1);
      }
    } else if (c == kCtrlS) {
      // In a single column, left and right leave the menu; otherwise Move walks the grid to the
      // next active item.
      if (cols == 1) flag = kMenuPrev; else w = g.Move(w, false);
    } else if (c == kCtrlD) {
      if (cols == 1) flag = kMenuNext; else w = g.Move(w, true);
    } else if (c == ' ') {
      w = g.NextActiveMen(w < Anzahl ? w + 1 : 1);
    } else if (c == kCtrlR) {
      w = g.NextActiveMen(1);
    } else if (c == kCtrlC) {
      w = g.LastActiveMen(Anzahl);
    } else if (c == kCtrlQ) {
      // ^Q takes a second key; only ^S (first item) and ^D (last item) act, and any other is
      // dropped.
      char c2;
      LiesZeichen(c2);
      if (c2 == kCtrlS) w = g.NextActiveMen(1);
      if (c2 == kCtrlD) w = g.LastActiveMen(Anzahl);
    } else if (c == 0) {
      char scan;
      LiesZeichen(scan);
      if (Ord(scan) == platform::kbF1) {
        flag = kMenuHelp;
      } else if (ValidKey(ShortCutStr, 0, Ord(scan))) {
        w = 0;
        end = true;
      } else {
        // The search runs from the item after w round to w itself; the first active match is
        // chosen and ends the menu.
        for (int k = 1; k <= Anzahl; ++k) {
          int j = (w - 1 + k) % Anzahl + 1;
          if (g.Active(j) && ValidKey(AnweisungStr(g.MenueStr(j)), 0, Ord(scan))) {
            w = j;
            end = true;
            break;
          }
        }
      }
    } else if (Ord(c) > 32) {
      if (ValidKey(ShortCutStr, Ord(c), 0)) {
        w = 0;
        end = true;
      } else {
        for (int k = 1; k <= Anzahl; ++k) {
          int j = (w - 1 + k) % Anzahl + 1;
          if (!g.Active(j)) continue;
          // Searching from w + 1 lets repeated presses step through items that share a hot letter.
          // A hot letter only moves the bar unless NoReturn is set; an item's own short cut always
          // ends the menu.
          bool hot = AsciiUp(g.HotLetter(j)) == AsciiUp(c);
          bool own = ValidKey(AnweisungStr(g.MenueStr(j)), Ord(c), 0);
          if (hot || own) {
            w = j;
            end = (NoReturn && hot) || own;
            break;
          }
        }
      }
    }
    if (flag != 0) {
      // With a flag the bar stays put and the item stays in the low byte; item 3 with ^Y gives
      // 0x4003.
      result = static_cast<uint16_t>(w | flag);
      break;
    }
    if (end) {
      // w is 0 after Esc or a ShortCutStr short cut, and then no bar is drawn.
      if (w != 0 && shown != w) {
        g.Draw(shown, false);
        g.Draw(w, true);
      }
      result = static_cast<uint16_t>(w);
      break;
    }
    result = static_cast<uint16_t>(w);
  }
  wahl = result;
  ShortCutStr.clear();
}

void Auswahl(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
             uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
             uint16_t& wahl, bool JustLeave) {
  AuswahlAtt(xPos, yPos, Breite, Spalten, AnzahlBytes, Menue, Anzahl, wahl, JustLeave,
             NormMenue.TextAtt, NormMenue.InActiveTextAtt, NormMenue.BalkenAtt,
             NormMenue.FirstChar);
}

void AuswahlN(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
              uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
              uint16_t& wahl, bool w) {
  const bool old = NoReturn;
  NoReturn = w;
  // NoReturn is restored on the normal path and when an exception passes through, so the global is
  // left as it was either way.
  try {
    Auswahl(xPos, yPos, Breite, Spalten, AnzahlBytes, Menue, Anzahl, wahl, false);
  } catch (...) {
    NoReturn = old;
    throw;
  }
  NoReturn = old;
}

void AuswahlNH(uint16_t xPos, uint16_t yPos, uint16_t Breite, uint16_t Spalten,
               uint16_t AnzahlBytes, std::span<const std::string> Menue, uint16_t Anzahl,
               uint16_t& wahl, bool w, const std::string& Hilfsbegriff) {
  // AuswahlAtt clears ShortCutStr on each return, so the caller's short cuts are saved here and
  // put back before each reopening.
  const std::string shortCuts = ShortCutStr;
  for (;;) {
    ShortCutStr = shortCuts;
    AuswahlN(xPos, yPos, Breite, Spalten, AnzahlBytes, Menue, Anzahl, wahl, w);
    // On the next call the help flag stays in wahl, but only its low byte is read as the start
    // item.
    if ((wahl & kMenuHelp) == 0) return;
    Hilfe(Hilfsbegriff, "");
  }
}

std::string MakeActive(const std::string& a) {
  std::size_t semi = a.find(';');
  if (semi == std::string::npos) return a;
  // The label keeps its case while the instruction part comes back upper-cased: "Neu;sc 14;a-"
  // becomes "Neu;SC 14;A+".
  std::string instr = AnweisungStr(a);
  for (std::size_t p = instr.find("A-"); p != std::string::npos; p = instr.find("A-", p)) {
    instr[p + 1] = '+';
  }
  return a.substr(0, semi + 1) + instr;
}

std::string MakeInActive(const std::string& a) {
  std::size_t semi = a.find(';');
  if (semi == std::string::npos) return a + ";A-";
  std::string instr = AnweisungStr(a);
  bool marked = false;
  for (std::size_t p = instr.find("A+"); p != std::string::npos; p = instr.find("A+", p)) {
    instr[p + 1] = '-';
    marked = true;
  }
  // "Neu;sc 14" has neither mark and becomes "Neu;SC 14;A-". A text that already holds "A-" stays
  // inactive without a second mark.
  if (!marked && instr.find("A-") == std::string::npos) instr += ";A-";
  return a.substr(0, semi + 1) + instr;
}

// ---- List menu ------------------------------------------------------------------------

void ListMenueH(int16_t liox, int16_t lioy, int16_t Zeilen, int16_t Spalten,
                int16_t Zeilenbreite, TextListe T, int32_t& w, bool Sofortausloesen,
                const std::string& HelpItem) {
  const int32_t n = CountLines(T);
  // v is 0 or negative when the list is empty or Zeilen or Spalten is not positive; the menu then
  // returns with w unchanged.
  const int32_t v = std::min<int32_t>(n, static_cast<int32_t>(Zeilen) * Spalten);
  if (v <= 0) return;

  HiddenCursor hidden;
  ListMenu m{liox, lioy, 0, Spalten, std::max<int>(0, Zeilenbreite), {}, n, v};
  // rows shrinks for a short list: 5 lines in a 10 × 2 grid give rows = 3.
  m.rows = std::min<int>(Zeilen, (v + Spalten - 1) / Spalten);
  SetupTextListe(T);
  for (int32_t i = 0; i < n; ++i) m.lines.push_back(ReadLine(T));
  m.akt = std::clamp<int32_t>(w, 1, n);
  // Sets s so the start line is visible with its margin before the first drawing.
  m.BerechneRelatives(false, 0);
  m.DisplayMenue();

  for (;;) {
    char c;
    LiesZeichen(c);
    // Keys are upper-cased before any test, so hot letters match in either case and character
    // short cuts are compared by the upper-case code.
    c = UpChar(c);
    const int32_t old = m.akt;
    const int32_t before = m.akt - m.s;  // the cursor's place in the grid
    // Both are taken before the move: before for page scrolling, and col for the column wrap of ^D
    // and ^S.
    const int32_t col = (m.akt - m.s - 1) / m.rows;
    bool page = false;
    if (c == kCtrlE) {
      // Up and down stop at the ends instead of wrapping.
      m.akt = std::max<int32_t>(1, m.akt - 1);
    } else if (c == kCtrlX) {
      m.akt = std::min(n, m.akt + 1);
    } else if (c == kCtrlR) {
      m.akt = std::max<int32_t>(1, m.akt - v);
      page = true;
    } else if (c == kCtrlC) {
      m.akt = std::min(n, m.akt + v);
      page = true;
    } else if (c == kCtrlD || c == ' ') {
      // From the last column, ^D and space go to the first column of the next row: rows = 3,
      // Spalten = 2, s = 0 and akt = 5 give 3. On the last line they stay.
      if (col == Spalten - 1) {
        if (m.akt != n) m.akt = std::max<int32_t>(1, m.akt - (Spalten - 1) * m.rows + 1);
      } else if (m.akt + m.rows <= n) {
        m.akt += m.rows;
      }
    } else if (c == kCtrlS) {
      if (col != 0) {
        if (m.akt > m.rows) m.akt -= m.rows;
      } else if (m.akt != 1) {
        // From the first column, ^S goes to the last column of the row above, capped at n.
        m.akt = std::min(n, m.akt + (Spalten - 1) * m.rows - 1);
      }
    } else if (c == kCtrlQ) {
      char c2;
      LiesZeichen(c2);
      if (c2 == kCtrlS) m.akt = m.s + 1;
      if (c2 == kCtrlD) m.akt = m.s + v;
      if (c2 == kCtrlR) m.akt = 1;
      if (c2 == kCtrlC) m.akt = n;
    } else if (c == Enter) {
      w = m.akt;
      return;
    } else if (c == Esc) {
      w = 0;
      return;
    } else if (c == 0) {
      char scan;
      LiesZeichen(scan);
      if (Ord(scan) == platform::kbF1) {
        // The topic is cut to 40 characters, and the menu stays open after the help.
        if (!HelpItem.empty()) Hilfe(HelpItem.substr(0, std::min<std::size_t>(HelpItem.size(), 40)), "");
      } else if (ValidKey(ShortCutStr, 0, Ord(scan))) {
        w = 0;
        return;
      } else if (int32_t hit = m.FirstShortCut(0, Ord(scan)); hit != 0) {
        m.akt = hit;
        m.DisplayAnpassen(old, false, before);
        w = m.akt;
        return;
      }
    } else {
      int32_t found = 0;
      // Starts on the line after akt and wraps, so repeated presses step through lines that share
      // a hot letter.
      for (int32_t k = 1; k <= n && found == 0; ++k) {
        int32_t j = (m.akt - 1 + k) % n + 1;
        if (m.ActiveChar(j) == c) found = j;
      }
      if (found != 0) {
        m.akt = found;
        bool unique = true;
        // uniqueness is checked over the whole list. With Sofortausloesen only a letter that just
        // one line has makes the choice; otherwise the cursor only moves.
        for (int32_t j = 1; j <= n && unique; ++j) {
          if (j != found && m.ActiveChar(j) == c) unique = false;
        }
        if (Sofortausloesen && unique) {
          m.DisplayAnpassen(old, false, before);
          w = m.akt;
          return;
        }
      } else if (int32_t hit = m.FirstShortCut(Ord(c), 0); hit != 0) {
        m.akt = hit;
        m.DisplayAnpassen(old, false, before);
        w = m.akt;
        return;
      }
    }
    // Every key that neither chose nor left, unknown keys included, ends here with the grid
    // adjusted and redrawn.
    m.DisplayAnpassen(old, page, before);
  }
}

void ListMenue(int16_t liox, int16_t lioy, int16_t Zeilen, int16_t Spalten,
               int16_t Zeilenbreite, TextListe T, int32_t& w, bool Sofortausloesen) {
  ListMenueH(liox, lioy, Zeilen, Spalten, Zeilenbreite, T, w, Sofortausloesen, std::string());
}

void ResetMenue() {
  NormMenue = MenueType{};
  ListMenueConfig = ListMenueConfigTyp{};
  ShortCutStr.clear();
  NoReturn = false;
}

}  // namespace gub
