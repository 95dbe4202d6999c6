/*
 * Draws the editor's text area, status line and small windows. PaintRow builds one row of cells
 * from a line (Cells), colours the block over them (Highlight, MarkBlock) and writes the visible
 * columns from LR + 1 to LR + Spalten to the screen. print, ShowCursorLine, ShowPage and
 * ShowWholePage all draw through it. RefreshDisplay moves LR to follow the cursor and redraws when
 * LR changes. The status line is written only while Status is set: StatusZeile draws all of it and
 * SchreibStatus updates only the line and column.
 */
#include "editor/edscreen.h"

#include <algorithm>
#include <vector>

#include "editor/glob.h"
#include "platform/crt.h"
#include "platform/screen.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

namespace {

// One cell of a text row.
struct Shown {
  char ch = ' ';
  uint8_t attr = 0;
  bool special = false;  // a mark or shown control byte keeps its colour in a block
};

// The cells of text columns 1..last of line S: its characters in base
// colour, blanks in the text colour behind it.
std::vector<Shown> Cells(const std::string& S, int32_t last, uint8_t base) {
  // Every cell starts as a blank in the text colour, so columns behind the line's end show as
  // empty.
  std::vector<Shown> cells(static_cast<std::size_t>(std::max<int32_t>(last, 0)),
                           Shown{' ', EdKfg.EditorTextAttr, false});
  const std::size_t n = std::min(S.size(), cells.size());
  for (std::size_t i = 0; i < n; ++i) cells[i].attr = base;
  for (std::size_t i = 0; i < n;) {
    const char c = S[i];
    if (c == Steuer) {
      // Printer control words get SteuerAttr and other marks get MarkenAttr; the Steuer byte
      // itself is shown as SteuerZch.
      const uint8_t attr = IstDruckerSteuerzeichen(S, i + 1) ? SteuerAttr : EdKfg.MarkenAttr;
      cells[i] = Shown{SteuerZch, attr, true};
      for (std::size_t k = 1; k < 3 && i + k < S.size() && i + k < cells.size(); ++k) {
        cells[i + k] = Shown{S[i + k], attr, true};
      }
      i += 3;
      continue;
    }
    // Bytes 7, 8 and 10 are shown as '7', '8' and ':' (c + 48) in Sonderattr, so they can be seen.
    if (c == 7 || c == 8 || c == 10) {
      cells[i] = Shown{static_cast<char>(c + 48), Sonderattr, true};
    } else {
      cells[i].ch = c;
    }
    ++i;
  }
  return cells;
}

// Text columns from..to (within cells) in the block colour; padding lets
// the colour run past the line's end (a column block).
void MarkBlock(std::vector<Shown>& cells, int32_t from, int32_t to, int32_t length,
               bool padding) {
  // Without padding the colour stops at the line's end: columns 3..20 of a 10-character line
  // colour only 3..10.
  if (!padding) to = std::min(to, length);
  from = std::max<int32_t>(from, 1);
  to = std::min<int32_t>(to, static_cast<int32_t>(cells.size()));
  for (int32_t x = from; x <= to; ++x) {
    Shown& cell = cells[static_cast<std::size_t>(x - 1)];
    // Cells of marks and control bytes keep their own colour inside a block.
    if (!cell.special) cell.attr = EdKfg.BlockTextAttr;
  }
}

void Highlight(std::vector<Shown>& cells, int32_t length, int32_t Z) {
  if (Z <= 0 || PosBlAnf.tz <= 0 || PosBlEnd.tz <= 0) return;
  const int32_t sz = PosBlAnf.tz, sx = PosBlAnf.tx, ez = PosBlEnd.tz, ex = PosBlEnd.tx;
  if (Z < sz || Z > ez) return;
  // A column block colours the same columns on every line it covers. A line block colours the
  // start line from the start column, the end line up to the end column, and the lines between in
  // full.
  if (Spaltblockmodus) {
    MarkBlock(cells, sx, ex, length, true);
  } else if (Z == sz && Z == ez) {
    MarkBlock(cells, sx, ex, length, false);
  } else if (Z == sz) {
    MarkBlock(cells, sx, length, length, false);
  } else if (Z == ez) {
    MarkBlock(cells, 1, ex, length, false);
  } else {
    MarkBlock(cells, 1, length, length, false);
  }
}

// print in a base colour.
void PaintRow(const std::string& S, int32_t X, int32_t Y, int32_t Z, uint8_t base) {
  // Rows 1..Zeilen + 1 belong to the text area; any other row is ignored.
  if (Y < 1 || Y > Zeilen + 1) return;
  const int32_t right = LR + Spalten;
  // The first column drawn is kept within the view, so drawing from a column left of LR begins at
  // the view's left edge.
  X = std::clamp<int32_t>(X, LR + 1, right);
  std::vector<Shown> cells = Cells(S, right, base);
  Highlight(cells, static_cast<int32_t>(S.size()), Z);
  const int row = static_cast<int>(ScreenOg + RO + Y - 1);
  for (int32_t x = X; x <= right; ++x) {
    const Shown& cell = cells[static_cast<std::size_t>(x - 1)];
    // Text column x appears at screen column x - LR: with LR 10, column 11 is shown at screen
    // column 1.
    platform::PutCell(static_cast<int>(x - LR), row, static_cast<unsigned char>(cell.ch),
                      cell.attr);
  }
  // Screen columns right of the view are blanked.
  for (int col = static_cast<int>(Spalten) + 1; col <= platform::kScreenColumns; ++col) {
    platform::PutCell(col, row, ' ', EdKfg.EditorTextAttr);
  }
}

std::string RightAligned(int32_t n, std::size_t width) {
  std::string s = Strg(n);
  // 42 with width 5 becomes "   42"; a longer number is kept in full.
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

}  // namespace

void print(const std::string& S, int32_t X, int32_t Y, int32_t Z) {
  PaintRow(S, X, Y, Z, EdKfg.EditorTextAttr);
}

void ShowCursorLine() { print(Zeile, LR + 1, EditY, EditZ); }

void ShowPage(TextZeile* T, int32_t ab, int32_t ErsteZ) {
  bool markerShown = false;
  for (int32_t row = ab; row <= Zeilen + 1; ++row) {
    if (T != nullptr) {
      // The cursor's line is drawn from Zeile, which may hold edits not yet written back; each
      // row's line number is ErsteZ + row - 1.
      print(T == temp ? Zeile : LineText(T), LR + 1, row, ErsteZ + row - 1);
      T = T->Vor;
    } else if (EdKfg.TextEndMarked && !markerShown) {
      PaintRow(EdKfg.TextEndeStr, LR + 1, row, 0, EdKfg.TextEndeAttr);
      markerShown = true;
    } else {
      print(std::string(), LR + 1, row, 0);
    }
  }
  Taste = static_cast<char>(255);
}

void ShowWholePage() { ShowPage(Top(), 1, TopZ()); }

void RefreshDisplay() {
  // A step wider than the view would put the cursor left of it.
  const int32_t s = std::clamp<int32_t>(EdKfg.Scrollsprung, 1, Spalten);
  const int32_t old = LR;
  // With ScrollPos1Zwang, a cursor within the first screen width always brings the view back to
  // column 1.
  if (EditX < Spalten && LR > 0 && EdKfg.ScrollPos1Zwang) {
    Aktualisiere();
    LR = 0;
  } else if (EditX > LR + Spalten) {
    Aktualisiere();
    // With 80 columns, a step of 10, LR 0 and the cursor at 81, LR becomes 10, so the cursor
    // appears at screen column 71.
    LR = EditX - Spalten - 1 + s;
  } else if (EditX <= LR) {
    Aktualisiere();
    // With the cursor at 10 and LR 10, LR becomes 0.
    LR = std::max<int32_t>(EditX - s, 0);
  }
  if (LR != old) ShowWholePage();
  // The hardware cursor goes to the cursor's screen column and row.
  platform::GotoXY(static_cast<int>(EditX - LR), static_cast<int>(EditY + RO));
}

void SchrStatzl(int x, const std::string& text) {
  if (!Status) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    platform::PutCell(x + static_cast<int>(i), static_cast<int>(ScreenOg),
                      static_cast<unsigned char>(text[i]), EdKfg.StatuszeilenTextAttr);
  }
}

void StatusZeile() {
  if (!Status) return;
  // With StatusStatus the line's background is drawn in the text colour.
  const uint8_t ground = EdKfg.StatusStatus ? EdKfg.EditorTextAttr : EdKfg.StatuszeilenTextAttr;
  for (int col = 1; col <= platform::kScreenColumns; ++col) {
    platform::PutCell(col, static_cast<int>(ScreenOg), ' ', ground);
  }
  SchrStatzl(1, "  ");
  SchrStatzl(4, "Z:");
  SchrStatzl(12, "S:");
  SchrStatzl(20, EdKfg.InsertMode ? "Einf" : "Über");
  SchrStatzl(25, EdKfg.Autotab ? "Autotab" : "Tab=" + RightAligned(EdKfg.TabSchrittWeite, 3));
  SchrStatzl(33, EdKfg.Autoindent ? "Ausr" : "    ");
  SchrStatzl(38, EdKfg.Autounindent ? "RA" : "  ");
  SchrStatzl(41, TextGeaendert ? "*" : " ");
  SchrStatzl(43, EdKfg.RightJustify ? "Blk" : "Flt");
  SchrStatzl(47, EdKfg.WordWrap ? "WU" : "  ");
  SchrStatzl(50, Spaltblockmodus ? "SB" : "  ");
  SchrStatzl(68, OnlyFileName(Editdatei));
  SchreibStatus();
}

void SchreibStatus() {
  // Updates only the line number, the column and the change mark, leaving the rest of the status
  // line as it is.
  SchrStatzl(6, RightAligned(EditZ, 5));
  SchrStatzl(14, RightAligned(EditX, 3) + " ");
  if (TextGeaendert) SchrStatzl(41, "*");
}

void ChangeMode() {
  EdKfg.InsertMode = !EdKfg.InsertMode;
  SchrStatzl(20, EdKfg.InsertMode ? "Einf" : "Über");
}

void BlockmarkierungenWech() { PosBlAnf = PosBlEnd = BlockMarke{}; }

void Blockmarkierungenloeschen() {
  BlockmarkierungenWech();
  ShowWholePage();
}

void Strichcursor() { CursorForm(FarbGrafik ? 8 : 11, FarbGrafik ? 9 : 12); }

void SmallTopWindow() {
  // A one-row window over the status line, used for short questions.
  OpenFramelessWindow(1, static_cast<uint8_t>(ScreenOg), static_cast<uint8_t>(Spalten),
                      static_cast<uint8_t>(ScreenOg));
}

void TwoRowTopWindow() {
  OpenFramelessWindow(1, static_cast<uint8_t>(ScreenOg), static_cast<uint8_t>(Spalten),
                      static_cast<uint8_t>(ScreenOg + 1));
}

int32_t ZahlOben(const std::string& Frage, int32_t Wert, int32_t Minimum, int32_t Maximum) {
  SmallTopWindow();
  platform::Write(Frage);
  const int32_t n = GiveNumber(Wert, Minimum, Maximum);
  MachFensterZu();
  return n;
}

// Closes the current window and restores the full editor window.
void MachFensterZu() {
  CloseWindow();
  EditWindow();
}

void EditWindow() {
  // The editor window covers all screen columns and ZeilenGanz rows starting at ScreenOg.
  platform::Window(1, static_cast<int>(ScreenOg), platform::kScreenColumns,
                   static_cast<int>(ScreenOg + ZeilenGanz - 1));
}

void Hilfestellung(const std::string& Thema) {
  Hilfe(Thema, "");
  EditWindow();
}

}  // namespace gub
