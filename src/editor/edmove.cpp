/*
 * Moves the cursor through the text list. temp is the cursor's node and Zeile its working text;
 * EditZ is the line number, EditY the screen row and EditX the column. Vor leads to the next line
 * and Rueck to the one before. A move calls Aktualisiere before temp changes, then LadeZeile to
 * load the new node into Zeile, and redraws the page when the top line (EditZ - EditY + 1)
 * changes. InitShift and ExecShift surround a move and turn the path between them into
 * PosBlAnf..PosBlEnd.
 */
#include "editor/edmove.h"

#include <algorithm>

#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "ui/bastool.h"
#include "ui/stztool.h"

namespace gub {

namespace {

// The last column the cursor may reach; the jumps clamp their target column to 1..255.
constexpr int32_t kMaxColumn = 255;
// The bookmark that ZurLetztenMarke looks for: the Steuer byte followed by "!!".
const std::string kBookmark = std::string(1, Steuer) + "!!";

// The column just behind the cursor line's end, within the line limit.
int32_t BehindEnd() {
  // A line of 10 characters gives column 11; a line of 255 gives 255, because there is no column
  // 256.
  return std::min<int32_t>(static_cast<int32_t>(Zeile.size()) + 1, kMaxColumn);
}

// The row of a line reached by a jump: the smaller of Zeilen div 2 and its
// number, at least 1.
int32_t JumpRow(int32_t nr) { return std::max<int32_t>(1, std::min<int32_t>(Zeilen / 2, nr)); }

// The cursor to line node (number nr), column x, on the jump row.
void JumpTo(TextZeile* node, int32_t nr, int32_t x) {
  // Does not call Aktualisiere, so callers must write the old line back before calling this.
  temp = node;
  EditZ = nr;
  EditY = JumpRow(nr);
  EditX = std::clamp<int32_t>(x, 1, kMaxColumn);
  LadeZeile();
  ShowWholePage();
}

// The text of a line: the working copy for the cursor's line.
std::string TextOf(const TextZeile* node) { return node == temp ? Zeile : LineText(node); }

// The block position just before column x of line z (shown on row y):
// the end of the line above at column 1, none before line 1.
BlockMarke Before(int32_t x, int32_t y, int32_t z) {
  if (x > 1) return BlockMarke{nullptr, x - 1, y, z};
  if (z > 1) return BlockMarke{nullptr, kMaxColumn, std::max<int32_t>(1, y - 1), z - 1};
  return BlockMarke{};
}

}  // namespace

bool RealAlphaNum(const std::string& s, int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(s.size())) return false;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  // The two characters after a Steuer byte are the letters of a mark or control word, so they
  // never count as word characters, even when they are letters.
  if ((i >= 1 && s[i - 1] == Steuer) || (i >= 2 && s[i - 2] == Steuer)) return false;
  return AlphaNum.find(s[i]) != std::string_view::npos;
}

void ZeileVor() {
  if (temp->Vor == nullptr) return;
  Aktualisiere();
  temp = temp->Vor;
  ++EditZ;
  LadeZeile();
  // On the lowest row the row stays the same. The top line then moves down by one, so the whole
  // page is redrawn.
  if (EditY >= Zeilen) {
    ShowWholePage();
  } else {
    ++EditY;
  }
}

void ZeileRueck() {
  if (temp->Rueck == nullptr) return;
  Aktualisiere();
  temp = temp->Rueck;
  --EditZ;
  LadeZeile();
  if (EditY <= 1) {
    ShowWholePage();
  } else {
    --EditY;
  }
}

void SeiteVor() {
  if (temp->Vor == nullptr) return;
  Aktualisiere();
  // Moves at least one line even when Zeilen is 1, and stops early at the text's last line.
  const int32_t n = std::max<int32_t>(Zeilen - 1, 1);
  for (int32_t moved = 0; moved < n && temp->Vor != nullptr; ++moved) {
    temp = temp->Vor;
    ++EditZ;
  }
  // On the last line the row becomes min(EditZ, Zeilen - 1): with 30 lines and 24 rows, the last
  // line shows on row 23.
  if (temp->Vor == nullptr) EditY = std::max<int32_t>(1, std::min<int32_t>(EditZ, Zeilen - 1));
  LadeZeile();
  ShowWholePage();
}

void SeiteRueck() {
  if (temp->Rueck == nullptr) return;
  Aktualisiere();
  const int32_t n = std::min<int32_t>(Zeilen, EditZ) - 1;
  for (int32_t moved = 0; moved < n && temp->Rueck != nullptr; ++moved) {
    temp = temp->Rueck;
    --EditZ;
  }
  // After a short move the row may exceed the new line number; capping it keeps the top line at 1
  // or more.
  EditY = std::min<int32_t>(EditY, EditZ);
  LadeZeile();
  ShowWholePage();
}

void HochSchieben() {
  if (temp->Vor == nullptr) return;
  Aktualisiere();
  // On row 1 the cursor would leave the screen, so it moves to the next line and stays on row 1.
  // Otherwise the row drops by one and the cursor keeps its line, while the top line still moves
  // down by one.
  if (EditY <= 1) {
    temp = temp->Vor;
    ++EditZ;
    LadeZeile();
  } else {
    --EditY;
  }
  ShowWholePage();
}

void TiefSchieben() {
  // A top line of 1 leaves nothing above to bring into view.
  if (TopZ() <= 1) return;
  Aktualisiere();
  if (EditY < Zeilen) {
    ++EditY;
  } else {
    // On the lowest row the cursor moves one line up so that it stays on screen while the text
    // moves down.
    temp = temp->Rueck;
    --EditZ;
    LadeZeile();
  }
  ShowWholePage();
}

void WortVor() {
  const int32_t start = EditZ;
  int32_t x = EditX;
  int32_t len = static_cast<int32_t>(Zeile.size());
  while (x <= len && RealAlphaNum(Zeile, x)) ++x;
  for (;;) {
    while (x <= len && !RealAlphaNum(Zeile, x)) ++x;
    if (x <= len) {
      EditX = x;
      return;
    }
    if (temp->Vor == nullptr) {
      // At the end of the text with no word left, the cursor goes behind the last line's end. If
      // it is still on its starting line it never moves left: a cursor at column 40 of a
      // 10-character line stays at 40.
      EditX = EditZ == start ? std::max(EditX, BehindEnd()) : BehindEnd();
      return;
    }
    ZeileVor();
    x = 1;
    len = static_cast<int32_t>(Zeile.size());
  }
}

void WortRueck() {
  // A cursor far past the line's end first comes back to just behind it, so the search starts at
  // the last character.
  EditX = std::min(EditX, BehindEnd());
  int32_t x = EditX - 1;
  for (;;) {
    while (x >= 1 && !RealAlphaNum(Zeile, x)) --x;
    if (x >= 1) {
      while (x >= 1 && RealAlphaNum(Zeile, x)) --x;
      EditX = x + 1;
      return;
    }
    if (temp->Rueck == nullptr) {
      EditX = 1;
      return;
    }
    ZeileRueck();
    x = static_cast<int32_t>(Zeile.size());
  }
}

void ZumZeilenAnfang() {
  uint16_t p = 0;
  // ErstesNonSpace leaves p at 0 when DoppelPos1 is off, so the cursor then always goes to column
  // 1.
  if (EdKfg.DoppelPos1) ErstesNonSpace(Zeile, 1, p);
  // With the first non-blank at 5, column 12 goes to 5 and column 5 goes to 1, so a second press
  // reaches the true start.
  EditX = p > 0 && EditX > p ? p : 1;
}

void ZumZeilenEnde() {
  // Trailing blanks are removed from the working line. On an all-blank line npos + 1 wraps to 0
  // and the whole line is erased.
  Zeile.erase(Zeile.find_last_not_of(' ') + 1);
  EditX = BehindEnd();
}

void ZurZeile(int32_t nr, int32_t x) {
  Aktualisiere();
  int32_t reached = 0;
  // reached receives the number of the line actually found, which can be smaller than nr.
  TextZeile* node = FindEditLine(nr, reached);
  int32_t row = EditY + (reached - EditZ);
  if (row < 1 || row > Zeilen - 1) row = JumpRow(reached);
  temp = node;
  EditZ = reached;
  EditY = row;
  EditX = std::clamp<int32_t>(x, 1, kMaxColumn);
  LadeZeile();
  ShowWholePage();
}

void ZurNaechstenMarke(int32_t nr, TextZeile* node, const std::string& mark, bool sameLine) {
  Aktualisiere();
  TextZeile* n = sameLine ? node : node->Vor;
  // z follows the number of n, so the jump gets the right line number and row.
  for (int32_t z = sameLine ? nr : nr + 1; n != nullptr; n = n->Vor, ++z) {
    const std::size_t pos = TextOf(n).find(mark);
    if (pos == std::string::npos) continue;
    JumpTo(n, z, static_cast<int32_t>(pos) + 1);
    return;
  }
}

void ZurLetztenMarke() {
  Aktualisiere();
  TextZeile* n = temp->Rueck;
  for (int32_t z = EditZ - 1; n != nullptr; n = n->Rueck, --z) {
    const std::size_t pos = TextOf(n).find(kBookmark);
    if (pos == std::string::npos) continue;
    // The cursor lands behind the mark: at its column plus the Steuer byte's Steuerlaenge
    // characters.
    JumpTo(n, z, static_cast<int32_t>(pos) + 1 + Steuerlaenge);
    return;
  }
}

void InitShift() {
  // Records whether this key is a shifted move, so that ExecShift and the next key can tell.
  ShiftCursorAction = ShiftPressed;
  if (!ShiftPressed) return;
  // The position before the move; ExecShift changes nothing when the cursor is still there.
  ShiftSaveEditPos = PositionTyp{EditX, EditZ};
  // When ShiftCursorModus is set, the anchor of the earlier shifted move is kept and the selection
  // grows.
  if (ShiftCursorModus) return;
  // Only a block that was shown needs a full redraw to erase it; otherwise repainting the cursor
  // line is enough.
  const bool hadBlock = PosBlAnf.tz > 0 || PosBlEnd.tz > 0;
  PosBlAnf = PosBlEnd = BlockMarke{temp, EditX, EditY, EditZ};
  ShiftAnker = PositionTyp{EditX, EditZ};
  if (hadBlock) {
    ShowWholePage();
  } else {
    ShowCursorLine();
  }
}

void ExecShift() {
  ShiftCursorAction = ShiftPressed;
  if (!ShiftPressed) return;
  if (EditX == ShiftSaveEditPos.tx && EditZ == ShiftSaveEditPos.tz) return;
  const PositionTyp a = ShiftAnker;
  // The anchor's row comes from the line distance and may lie off screen.
  const int32_t anchorRow = EditY - (EditZ - a.tz);
  if (EditZ > a.tz || (EditZ == a.tz && EditX >= a.tx)) {
    PosBlAnf = BlockMarke{nullptr, a.tx, anchorRow, a.tz};
    PosBlEnd = Before(EditX, EditY, EditZ);
  } else {
    PosBlAnf = BlockMarke{temp, EditX, EditY, EditZ};
    PosBlEnd = Before(a.tx, anchorRow, a.tz);
  }
  Aktualisiere();
  ShowWholePage();
}

}  // namespace gub
