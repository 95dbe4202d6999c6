/*
 * Editing primitives that change the cursor's working line Zeile and call the line-list operations
 * (EdInsertLineAfter, EdDeleteLine) and the moves of edmove for splits and joins. Each change that
 * shifts characters on the cursor's line moves the block columns there through
 * BlockColumnsInserted or BlockColumnsDeleted. Tab's Autotab reads the plain texts of the lines
 * above through a cache keyed by line node, which ForgetPlainLines empties. Column counts that
 * skip control words come from CtrlZahl, Weiterschalten and Anfangsblanks. Redrawing goes through
 * ShowCursorLine, ShowPage and RefreshDisplay.
 */
#include "editor/edprim.h"

#include <algorithm>
#include <unordered_map>

#include "editor/edmove.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/listtool.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

namespace {

constexpr int32_t kMaxLine = 255;

int32_t Length() { return static_cast<int32_t>(Zeile.size()); }

// Block columns on the cursor's line after k characters were inserted at
// column x; a column never passes the line's 255 (an end at 255 stays the
// line's end).
void BlockColumnsInserted(int32_t x, int32_t k) {
  // With the block starting at column 10, one character inserted at column 4 moves the start to
  // 11. One inserted at column 10 leaves the start at 10, so the new character joins the block;
  // the end moves whenever the insertion lies at or before it.
  if (PosBlAnf.tz == EditZ && x < PosBlAnf.tx) PosBlAnf.tx = std::min(PosBlAnf.tx + k, kMaxLine);
  if (PosBlEnd.tz == EditZ && x <= PosBlEnd.tx) PosBlEnd.tx = std::min(PosBlEnd.tx + k, kMaxLine);
}

// The same after k characters were deleted from column x on.
void BlockColumnsDeleted(int32_t x, int32_t k) {
  // Deleting 3 characters from column 5: a start at 6 becomes max(5, 3) = 5, and an end at 6
  // becomes max(4, 3) = 4.
  if (PosBlAnf.tz == EditZ && x < PosBlAnf.tx) PosBlAnf.tx = std::max(x, PosBlAnf.tx - k);
  if (PosBlEnd.tz == EditZ && x <= PosBlEnd.tx) PosBlEnd.tx = std::max(x - 1, PosBlEnd.tx - k);
}

// The plain texts (without printer control words) of lines holding byte 28,
// kept for the upward walks of Tab: the line's text and its plain text.
std::unordered_map<const TextZeile*, std::pair<std::string, std::string>> plainLines;

std::string PlainText(const TextZeile* node) {
  std::string text = LineText(node);
  // Lines without a Steuer byte need no purifying and are not cached.
  if (text.find(Steuer) == std::string::npos) return text;
  auto& kept = plainLines[node];
  // The stored text is compared with the line's current text, so a changed line is purified again.
  if (kept.first != text || kept.second.empty()) {
    kept.second = Purify(text, PurOhneSteuerzeichen);
    kept.first = std::move(text);
  }
  return kept.second;
}

// The stop of Autotab: the column of the next word of the nearest line
// above that reaches beyond the cursor; 0 when there is none.
int32_t AutotabStop() {
  for (const TextZeile* n = temp->Rueck; n != nullptr; n = n->Rueck) {
    const std::string t = PlainText(n);
    const int32_t len = static_cast<int32_t>(t.size());
    // Lines that end at or left of the cursor are skipped; the search goes further up.
    if (len <= EditX) continue;
    int32_t x = EditX;
    while (x <= len && static_cast<unsigned char>(t[x - 1]) > 32) ++x;
    while (x <= len && static_cast<unsigned char>(t[x - 1]) <= 32) ++x;
    if (x <= len) return x;
  }
  return 0;
}

}  // namespace

void ForgetPlainLines() { plainLines.clear(); }

void SetBlanks() {
  // Cursor at 10 on a 6-character line: 3 blanks are added, giving length 9, so an appended
  // character lands at column 10.
  if (Length() < EditX - 1) Zeile.append(static_cast<std::size_t>(EditX - 1 - Length()), ' ');
}

void InsChar(char ch) {
  // A full line that ends in a blank drops that blank so that one more character fits.
  if (Length() == kMaxLine && Zeile.back() == ' ') Zeile.pop_back();
  // Also rejects a cursor beyond column 255, where nothing can be written.
  if (Length() >= kMaxLine || EditX > kMaxLine) {
    Beep();
    return;
  }
  SetBlanks();
  if (EdKfg.InsertMode) {
    Zeile.insert(static_cast<std::size_t>(EditX - 1), 1, ch);
    BlockColumnsInserted(EditX, 1);
  } else if (EditX <= Length()) {
    Zeile[static_cast<std::size_t>(EditX - 1)] = ch;
  } else {
    // After SetBlanks the line is EditX - 1 characters long, so the appended character lands at
    // the cursor.
    Zeile += ch;
  }
  if (EdKfg.WordWrap && EdKfg.InsertMode &&
      EditX > EdKfg.RechterRand + CtrlZahl(Zeile, EditX - 1)) {
    const int32_t h = EditX;
    int32_t x = h;
    while (x >= 1 && Zeile[static_cast<std::size_t>(x - 1)] != ' ') --x;
    // With a blank at 68 and the cursor at 72, the split is at 69 and n = 4. The new line's cursor
    // then stands at its start (after any indentation) plus 4. With no blank, the split falls
    // behind the cursor, n is 0 and an empty new line follows.
    const int32_t split = x >= 1 ? x + 1 : h + 1;
    const int32_t n = h - split + 1;
    EditX = split;
    NaechsteZeile();
    EditX = std::min(EditX + n, kMaxLine);
    return;
  }
  ShowCursorLine();
  // At column 255 the cursor stays where it is.
  if (EditX < kMaxLine) ++EditX;
}

void InsManyChars(const std::string& s) {
  for (char ch : s) InsChar(ch);
  // Redraws once, after all characters, rather than after each one.
  RefreshDisplay();
}

void DeleteChar() {
  if (EditX > Length()) return;
  Zeile.erase(static_cast<std::size_t>(EditX - 1), 1);
  BlockColumnsDeleted(EditX, 1);
  ShowCursorLine();
}

void LoeschWort() {
  const int32_t len = Length();
  // Behind the line's end ^T pads the line to the cursor and then joins the next line there.
  if (EditX > len) {
    SetBlanks();
    AppendNextLine();
    return;
  }
  int32_t e = EditX;
  // Starting on a word character, the whole run of word characters to its right goes; otherwise
  // only the one character goes. For "foo  bar" at column 1, e reaches 4 and then 6, so 5
  // characters are erased and "bar" remains.
  if (RealAlphaNum(Zeile, e)) {
    while (e <= len && RealAlphaNum(Zeile, e)) ++e;
  } else {
    ++e;
  }
  while (e <= len && Zeile[static_cast<std::size_t>(e - 1)] == ' ') ++e;
  Zeile.erase(static_cast<std::size_t>(EditX - 1), static_cast<std::size_t>(e - EditX));
  BlockColumnsDeleted(EditX, e - EditX);
  ShowCursorLine();
}

void AppendNextLine() {
  if (temp->Vor == nullptr) return;
  const std::string next = LineText(temp->Vor);
  // A joined line over 255 characters is refused with the bell, and both lines stay as they were.
  if (Zeile.size() + next.size() > static_cast<std::size_t>(kMaxLine)) {
    Beep();
    return;
  }
  Zeile += next;
  // Repaints the cursor's row from the cursor's column on, then the rows below, which have moved
  // up by one.
  print(Zeile, EditX, EditY, EditZ);
  EdDeleteLine(temp->Vor);
  ShowPage(temp->Vor, EditY + 1, TopZ());
}

void ZeileEinfuegen() {
  std::string rest;
  // A cursor behind the line's end moves nothing, so an empty line is inserted.
  if (EditX <= Length()) {
    rest = Zeile.substr(static_cast<std::size_t>(EditX - 1));
    Zeile.erase(static_cast<std::size_t>(EditX - 1));
  }
  // Trailing blanks of the moved part are cut; on an all-blank part npos + 1 wraps to 0 and the
  // part becomes empty.
  rest.erase(rest.find_last_not_of(' ') + 1);
  EdInsertLineAfter(temp, rest);
  Aktualisiere();
  ShowPage(temp, EditY, TopZ());
}

void NaechsteZeile() {
  // In overwrite mode Enter splits nothing and only moves down. On the last line it first adds an
  // empty line: column 256 lies behind every line, so ZeileEinfuegen cuts off nothing.
  if (EdKfg.InsertMode) {
    ZeileEinfuegen();
  } else if (temp->Vor == nullptr) {
    EditX = kMaxLine + 1;
    ZeileEinfuegen();
  }
  EditX = 1;
  ZeileVor();
  if (!EdKfg.Autoindent || !EdKfg.InsertMode) return;
  // Takes the indentation from the nearest non-empty line above, counting blanks but not marks, as
  // Anfangsblanks does.
  for (const TextZeile* n = temp->Rueck; n != nullptr; n = n->Rueck) {
    const std::string above = LineText(n);
    if (!above.empty()) {
      const int32_t k = Anfangsblanks(above);
      if (kMaxLine - Length() >= k) {
        Zeile.insert(0, static_cast<std::size_t>(k), ' ');
        EditX += k;
        ShowCursorLine();
        return;
      }
    }
    // With DirektIndent only the line directly above is looked at.
    if (EdKfg.DirektIndent) return;
  }
}

void ZeileLoeschen() {
  CtrlYBuffer = Zeile;
  // The last line cannot be removed from the list, so it is only emptied.
  if (temp->Vor == nullptr) {
    Zeile.clear();
    Aktualisiere();
    ShowCursorLine();
  } else {
    const int32_t L = EditZ;
    TextZeile* next = temp->Vor;
    EdDeleteLine(temp);
    temp = next;
    // A block lying wholly on the deleted line goes with it.
    if (PosBlAnf.tz == L && PosBlEnd.tz == L) {
      BlockmarkierungenWech();
    } else {
      if (PosBlAnf.tz > L) {
        --PosBlAnf.tz;
      } else if (PosBlAnf.tz == L) {
        // A block starting on the deleted line now starts at column 1 of the line that took its
        // number.
        PosBlAnf.tx = 1;
      }
      if (PosBlEnd.tz > L) {
        --PosBlEnd.tz;
      } else if (PosBlEnd.tz == L) {
        // A block ending on the deleted line now ends at the end of the line above it.
        PosBlEnd.tx = kMaxLine;
        PosBlEnd.tz = L - 1;
      }
    }
    LadeZeile();
    ShowWholePage();
  }
  LadeZeile();
  EditX = 1;
}

void Tabuliere() {
  int32_t stop = 0;
  int32_t blanks = 0;
  // Blanks are inserted only in insert mode with the cursor inside the text. Otherwise the cursor
  // only moves, and SetBlanks pads the line up to the new column.
  const bool inside = EdKfg.InsertMode && EditX <= Length();
  if (EdKfg.Autotab) {
    const int32_t s = AutotabStop();
    if (s == 0) return;
    std::string changed = Zeile;
    if (inside) {
      // The stop is a plain-text column; the control-word columns before the cursor are added so
      // that the blanks bring the cursor's visible position to the stop.
      blanks = s - EditX + CtrlZahl(Zeile, EditX - 1);
      changed.insert(static_cast<std::size_t>(EditX - 1), static_cast<std::size_t>(blanks), ' ');
    }
    // The stop is converted to a real column in the line as it will look after the blanks are
    // inserted.
    stop = s + CtrlZahl(changed, s - 1);
  } else {
    const int32_t w = std::max<int32_t>(EdKfg.TabSchrittWeite, 1);
    // Stops near the line limit would pass column 255, so Tab does nothing there.
    if (EditX >= 254 - w) return;
    // With a step of 8, columns 1 and 5 go to 8, and column 8 goes to 16.
    stop = (EditX / w + 1) * w;
    if (inside) blanks = stop - EditX;
  }
  if (Length() + blanks > kMaxLine || stop > kMaxLine) {
    Beep();
    return;
  }
  if (blanks > 0) {
    Zeile.insert(static_cast<std::size_t>(EditX - 1), static_cast<std::size_t>(blanks), ' ');
    BlockColumnsInserted(EditX, blanks);
  }
  EditX = stop;
  SetBlanks();
  ShowCursorLine();
}

void SimplesBackspacen() {
  --EditX;
  // Behind the line's end the cursor only moves left.
  if (EditX <= Length()) DeleteChar();
}

void Backspacen() {
  uint16_t first = 0;
  // first becomes the line's first non-blank column, or 0 on an all-blank line.
  ErstesNonSpace(Zeile, 0, first);
  // Inside the indentation the cursor returns to the indentation of the nearest line above that
  // starts left of it. If the line above starts at 5 and the cursor is at 9, four backspaces
  // follow.
  if (EdKfg.Autounindent && EditX > 1 && (first == 0 || EditX <= first)) {
    for (const TextZeile* n = temp->Rueck; n != nullptr; n = n->Rueck) {
      uint16_t p = 0;
      ErstesNonSpace(LineText(n), 0, p);
      if (p > 0 && p < EditX) {
        while (EditX > p) SimplesBackspacen();
        return;
      }
      if (EdKfg.DirektIndent) {
        while (EditX > 1) SimplesBackspacen();
        return;
      }
    }
    SimplesBackspacen();
    return;
  }
  // At column 1 the line is joined onto the one above, with the cursor at that line's old end.
  if (EditX == 1) {
    if (temp->Rueck == nullptr) return;
    ZeileRueck();
    EditX = std::min<int32_t>(Length() + 1, kMaxLine);
    AppendNextLine();
    return;
  }
  SimplesBackspacen();
}

int CtrlZahl(const std::string& s, int n) {
  n = std::min<int>(n, static_cast<int>(s.size()));
  int count = 0;
  for (int i = 0; i < n;) {
    if (s[static_cast<std::size_t>(i)] == Steuer && i < n - 1) {
      // A mark cut off by n counts only its part inside the first n characters. A Steuer byte that
      // is the last of those n characters counts nothing.
      count += std::min(Steuerlaenge, n - i);
      i += Steuerlaenge;
    } else {
      ++i;
    }
  }
  return count;
}

int Weiterschalten(const std::string& s, int position) {
  const int size = static_cast<int>(s.size());
  if (position < 1 || position > size || s[static_cast<std::size_t>(position - 1)] != Steuer) {
    return 0;
  }
  return std::min(Steuerlaenge, size - position + 1);
}

int Anfangsblanks(const std::string& s) {
  int count = 0;
  for (int i = 1; i <= static_cast<int>(s.size());) {
    const int mark = Weiterschalten(s, i);
    // Marks are skipped without being counted: a blank, a mark and two blanks before text give 3.
    if (mark > 0) {
      i += mark;
    } else if (s[static_cast<std::size_t>(i - 1)] == ' ') {
      ++count;
      ++i;
    } else {
      break;
    }
  }
  return count;
}

void Drucksteuerzeicheneinfuegen() {
  SmallTopWindow();
  platform::Write("Steuerzeichen eingeben: ");
  std::string letters;
  // Reads exactly two letters; any other character is ignored.
  while (letters.size() < 2) {
    platform::GotoXY(25, 1);
    platform::Write(letters + std::string(2 - letters.size(), ' '));
    platform::GotoXY(25 + static_cast<int>(letters.size()), 1);
    const char k = GiveChar();
    if (k == Esc) {
      MachFensterZu();
      Taste = static_cast<char>(255);
      return;
    }
    if (k == 0) {
      // Backspace removes the last letter read.
      GiveChar();  // the scan code of an extended key
    } else if (k == 8) {
      if (!letters.empty()) letters.pop_back();
    } else if (Buchstaben.find(k) != std::string_view::npos) {
      letters += k;
    }
  }
  MachFensterZu();
  InsManyChars(std::string(1, Steuer) + letters);
  // A control word with no code defined for it opens the definition dialog on the cursor's screen
  // row.
  if (GiveSteuerCode(letters, ClearCode).empty()) {
    DefiniereSteuerzeichen(static_cast<int>(ScreenOg + RO + EditY - 1), letters);
    EditWindow();
  }
}

void DefiniereStzAnTextPos() {
  const int zeile = static_cast<int>(ScreenOg + RO + EditY - 1);
  // Searches from the cursor up to three columns to the left for a control word's Steuer byte.
  for (int32_t x = EditX; x >= std::max<int32_t>(1, EditX - 3); --x) {
    if (IstDruckerSteuerzeichen(Zeile, static_cast<std::size_t>(x))) {
      // With x as a 1-based column, the index x is the character after the Steuer byte, so the two
      // letters of the control word are taken.
      DefiniereSteuerzeichen(zeile, Zeile.substr(static_cast<std::size_t>(x), 2));
      EditWindow();
      return;
    }
  }
  // The list window opens below the cursor when the cursor is near the top, and at the top
  // otherwise, so that it does not cover the cursor.
  const uint8_t y = EditY < 13 ? 15 : 2;
  OpenWindowHeader(1, y, 80, static_cast<uint8_t>(y + 9), "Steuerzeichen wählen:");
  int32_t w = 1;
  std::string name;
  if (Steuerliste != nullptr) {
    ChoosefromList(2, 1, 77, 8, Steuerliste, w, true);
    if (w > 0) {
      TextListe t = Steuerliste;
      FindLine(t, w);
      // The chosen entry's name is the first three characters of its left part.
      name = LinkerTeil(LineText(t)).substr(0, 3);
    }
  }
  CloseWindow();
  EditWindow();
  if (!name.empty()) {
    DefiniereSteuerzeichen(zeile, name);
    EditWindow();
  }
}

void IrgendeineMarkesetzen(const std::string& mark) {
  ShowWholePage();
  const bool mode = EdKfg.InsertMode;
  if (EdKfg.MarkenInsertMode) EdKfg.InsertMode = true;
  InsManyChars(mark);
  // The user's insert mode is restored after the mark has gone in.
  EdKfg.InsertMode = mode;
  // Moves back three columns, the length of a mark, so that the cursor stands on the mark it has
  // just set.
  if (EdKfg.BlockmarkOverwrite && EditX > 1) EditX = std::max<int32_t>(1, EditX - 3);
  Aktualisiere();
}

void AlteMarkenLoeschen(TextListe& T, const std::string& m1, const std::string& m2) {
  Aktualisiere();
  bool any = false;
  for (TextZeile* n = T; n != nullptr; n = n->Vor) {
    std::string text = LineText(n);
    bool changed = false;
    for (const std::string* m : {&m1, &m2}) {
      // The search restarts at p after each erase, so marks that follow each other directly are
      // all found.
      for (std::size_t p = text.find(*m); p != std::string::npos; p = text.find(*m, p)) {
        // A mark left of the cursor on its own line moves the cursor left by the mark's length, so
        // the cursor stays on the same character.
        if (n == temp && static_cast<int32_t>(p) + 1 < EditX) {
          EditX = std::max<int32_t>(1, EditX - static_cast<int32_t>(m->size()));
        }
        text.erase(p, m->size());
        changed = true;
      }
    }
    if (!changed) continue;
    // The line's stored text is replaced by the changed text.
    ForgetDynString(n->Zeile);
    MakeDynString(n->Zeile, text);
    any = true;
  }
  if (!any) return;
  // Zeile is reloaded because the cursor's stored line may have changed.
  LadeZeile();
  SetupTextListe(T);
}

}  // namespace gub
