/*
 * Implements the column (rectangle) block commands on the text's line list: deleting, moving or
 * copying a rectangle of columns, and drawing a box around the marked block. The block corners
 * come from PosBlAnf and PosBlEnd and the target from PosEinf. Lines are reached through
 * LinesFrom, which walks the Vor links from FindEditLine. Line texts are worked out as strings
 * padded with Auffuellen and stored with SetEditLine, and kMaxLine caps the length of a changed
 * line.
 */
#include "editor/spalte.h"

#include <algorithm>
#include <vector>

#include "editor/block.h"
#include "editor/ed.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

BoundedText<10> Kastenoptionen = "E";

namespace {

constexpr int32_t kMaxLine = 255;

int32_t Len(const std::string& s) { return static_cast<int32_t>(s.size()); }

// A rectangle for the column commands: start column left of the end
// column, start line not below the end line.
bool Rectangle() {
  // The start column must be strictly left of the end column, so a one-column block is refused.
  return Blockpositionen() && PosBlAnf.tx < PosBlEnd.tx && PosBlAnf.tz <= PosBlEnd.tz;
}

void Abbruchmeldung() {
  SmallTopWindow();
  platform::Write("Speicher voll - Blockoperation abgebrochen! <ESC>");
  Beep();
  WarteaufTaste();
  MachFensterZu();
}

// The lines of the text from line first on, as far as they go.
std::vector<TextZeile*> LinesFrom(int32_t first, int32_t count) {
  std::vector<TextZeile*> lines;
  int32_t reached = 0;
  TextZeile* n = FindEditLine(first, reached);
  // When the text has fewer lines than first, the result is empty; otherwise it may hold fewer
  // than count lines if the text ends.
  if (reached != first) return lines;
  for (int32_t i = 0; i < count && n != nullptr; ++i, n = n->Vor) lines.push_back(n);
  return lines;
}

// Text at column x of s (padded up to it).
std::string InsertAt(const std::string& s, int32_t x, const std::string& text) {
  // For s = "ab", x = 5 and text "XY", padding gives "ab  " and the insert at index 4 gives "ab
  // XY"; the result is trimmed.
  std::string t = Auffuellen(s, x);
  t.insert(static_cast<std::size_t>(x - 1), text);
  return Trimmed(t);
}

void ColumnsInOneLine(bool Kopieren, int32_t x, int32_t width) {
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  std::string line = Auffuellen(LineText(temp), x);
  const std::string piece = Columns(line, s.tx, e.tx);
  if (!Kopieren) {
    line = WithoutColumns(line, s.tx, e.tx);
    // Removing the block first shifts later columns left by its width: block columns 3..5 (width
    // 3) moved to column 10 are inserted at column 7.
    if (x > e.tx) x -= width;
  }
  line = InsertAt(line, x, piece);
  // A line over 255 characters is refused with a beep before anything is stored.
  if (Len(line) > kMaxLine) {
    Beep();
    return;
  }
  SetEditLine(temp, line);
  LadeZeile();
  ShowCursorLine();
  TextGeaendert = true;
}

}  // namespace

std::string Kastenrahmen(int set) {
  // Sets follow the letter positions in "EDFSL": 1 single lines, 2 double lines, 3 solid blocks, 4
  // the user's frame, 5 spaces. Each frame holds its corners first, then the vertical and the
  // horizontal piece, in the order ZeichneKasten reads them.
  switch (set) {
    case 2:
      return "╔╗╚╝║═";
    case 3:
      return "██████";
    case 4: {
      // A user frame of any other length than six is the built-in one.
      const std::string& eigener = EdKfg.UserKastenrahmen;
      return eigener.size() == 6 ? eigener : EdKfgTyp().UserKastenrahmen.str();
    }
    case 5:
      return "      ";
    default:
      return "┌┐└┘│─";
  }
}

std::string Auffuellen(const std::string& s, int x) {
  // Pads s to x - 1 characters so that the next character lands in column x ("ab" with x = 5 gives
  // "ab  "); a longer string is returned unchanged.
  if (Len(s) >= x - 1) return s;
  return s + std::string(static_cast<std::size_t>(x - 1 - Len(s)), ' ');
}

void ResetSpalte() { Kastenoptionen = "E"; }

void DelSpaltBlock(bool VolleLotte) {
  Aktualisiere();
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  for (TextZeile* n : LinesFrom(s.tz, e.tz - s.tz + 1)) {
    SetEditLine(n, Trimmed(WithoutColumns(LineText(n), s.tx, e.tx)));
  }
  // With VolleLotte the cursor moves to the block's start, with its screen row at least 1.
  if (VolleLotte) {
    EditX = s.tx;
    EditZ = s.tz;
    EditY = std::max<int32_t>(s.ty, 1);
  }
  InitEditor();
}

void Spaltblockloeschen() {
  if (!Rectangle()) return;
  DelSpaltBlock(true);
  TextGeaendert = true;
}

void Spaltblockschieben(bool Kopieren) {
  if (!Rectangle()) return;
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  // A target inside the block does nothing.
  if (EditZ >= s.tz && EditZ <= e.tz && EditX >= s.tx && EditX <= e.tx) return;
  Aktualisiere();
  MakeBlockLines();
  const int32_t width = e.tx - s.tx + 1;
  int32_t x = PosEinf.tx;
  const int32_t z = PosEinf.tz;
  if (s.tz == e.tz && s.tz == z) {
    ColumnsInOneLine(Kopieren, x, width);
    return;
  }
  const bool patience = e.tz - s.tz > 100;
  if (patience) {
    OpenFramelessWindow(10, 12, 70, 14);
    platform::Write(" *** Bitte etwas Geduld... ***");
  }
  auto finish = [&] {
    if (patience) CloseWindow();
    EditWindow();
  };
  // The pieces, each as wide as the rectangle.
  std::vector<std::string> pieces;
  for (TextZeile* n : LinesFrom(s.tz, e.tz - s.tz + 1)) {
    // Padding to width + 1 makes each piece exactly width characters, so a short source line still
    // yields a full-width column and the inserted columns stay aligned.
    pieces.push_back(Auffuellen(Columns(LineText(n), s.tx, e.tx), width + 1));
    if (!EnoughMemory()) {
      finish();
      Abbruchmeldung();
      return;
    }
  }
  // Every changed line worked out before any is stored.
  const int32_t n = static_cast<int32_t>(pieces.size());
  const int32_t first = std::min(s.tz, z);
  const int32_t last = std::max(e.tz, z + n - 1);
  std::vector<TextZeile*> nodes = LinesFrom(first, last - first + 1);
  std::vector<std::string> texts;
  for (TextZeile* node : nodes) texts.push_back(LineText(node));
  texts.resize(static_cast<std::size_t>(last - first + 1));
  if (!Kopieren) {
    for (int32_t l = s.tz; l <= e.tz; ++l) {
      std::string& t = texts[static_cast<std::size_t>(l - first)];
      t = Trimmed(WithoutColumns(t, s.tx, e.tx));
    }
    // This is the same column shift as in ColumnsInOneLine, applied only when the target line lies
    // within the block.
    if (z >= s.tz && z <= e.tz && x > e.tx) x -= width;
  }
  for (int32_t i = 0; i < n; ++i) {
    std::string& t = texts[static_cast<std::size_t>(z - first + i)];
    t = InsertAt(t, x, pieces[static_cast<std::size_t>(i)]);
    // A line over 255 characters aborts before any line has been stored, so the text stays
    // unchanged.
    if (Len(t) > kMaxLine) {
      finish();
      Beep();
      return;
    }
  }
  const std::size_t existing = nodes.size();
  for (std::size_t i = 0; i < existing; ++i) {
    // Only lines whose text differs are written back.
    if (texts[i] != LineText(nodes[i])) SetEditLine(nodes[i], texts[i]);
  }
  // Pieces beyond the text's end go on new lines (none is empty: the
  // lines between are blank).
  TextZeile* tail = nodes.empty() ? nullptr : nodes.back();
  for (std::size_t i = existing; i < texts.size() && tail != nullptr; ++i) {
    tail = EdInsertLineAfter(tail, texts[i]);
  }
  finish();
  TextGeaendert = true;
  InitEditor();
}

void ZeichneKasten() {
  if (!LegalBlock()) return;
  SmallTopWindow();
  platform::Write("Kastenoptionen (DEFLS): ");
  std::string options = Kastenoptionen;
  // Up to four option letters are read; the last one found in "EDFSL" decides the frame, and set 1
  // is used when none is found.
  ReadLtdStr(options, 4, 4);
  const bool esc = EscPressed();
  MachFensterZu();
  if (esc) return;
  Kastenoptionen = UpString(options);
  int set = 1;
  for (char c : std::string(Kastenoptionen)) {
    const std::size_t p = std::string("EDFSL").find(c);
    if (p != std::string::npos) set = static_cast<int>(p) + 1;
  }
  const std::string frame = Kastenrahmen(set);
  const char TL = frame[0], TR = frame[1], BL = frame[2], BR = frame[3], V = frame[4], H = frame[5];
  Aktualisiere();
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  // An end column deleted down to 0 still leaves the box in the line.
  const int32_t left = std::max<int32_t>(std::min(s.tx, e.tx), 1), right = std::max(s.tx, e.tx);
  const bool oneLine = s.tz == e.tz;
  // A single cell is not boxed.
  if (left == right && oneLine) return;
  std::vector<TextZeile*> lines = LinesFrom(s.tz, e.tz - s.tz + 1);
  auto draw = [&](TextZeile* node, char a, char mid, char b) {
    std::string t = Auffuellen(LineText(node), right + 1);
    // A one-column box gets only vertical bars, in every line.
    if (left == right) {
      t[static_cast<std::size_t>(left - 1)] = V;
    } else {
      t[static_cast<std::size_t>(left - 1)] = a;
      for (int32_t x = left + 1; x < right; ++x) t[static_cast<std::size_t>(x - 1)] = mid;
      t[static_cast<std::size_t>(right - 1)] = b;
    }
    SetEditLine(node, Trimmed(t));
  };
  // The first line gets the top corners and horizontal bar, middle lines a bar at each side, and
  // the last line the bottom corners. A one-line block is drawn first as a top line and then
  // overwritten with a plain horizontal line.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 0) {
      draw(lines[i], TL, H, TR);
    } else if (i + 1 < lines.size()) {
      std::string t = Auffuellen(LineText(lines[i]), right + 1);
      t[static_cast<std::size_t>(left - 1)] = V;
      t[static_cast<std::size_t>(right - 1)] = V;
      SetEditLine(lines[i], Trimmed(t));
    }
    if (i + 1 == lines.size()) {
      if (oneLine) {
        draw(lines[i], H, H, H);
      } else {
        draw(lines[i], BL, H, BR);
      }
    }
  }
  TextGeaendert = true;
  // The whole page is redrawn because every line of the box may have changed.
  LadeZeile();
  ShowWholePage();
}

}  // namespace gub
