/*
 * Tests the text-mode window stack on the emulated screen. Opening clamps rectangles and draws
 * frames, closing and selecting bring back what lay beneath, frames can be redrawn, and a colour
 * picker runs on scripted keys. Helpers copy the whole video memory as a row-major vector of
 * cells, fill it with a pattern in which neighbouring cells differ, and compare screens cell by
 * cell, naming the first 1-based column and row that differs. The window stack lives in shared
 * state (WindowArray, MaxScreen, ScreenPtr). StackTest opens three overlapping windows and keeps a
 * screen after each, so expected screens can be built from them with Overlay.
 */
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using platform::Cell;
using Screen = std::vector<Cell>;

// Inclusive corners in 1-based screen coordinates: x is the column and y the row, the same
// convention Overlay and FirstDifference use for indexing.
struct Rect {
  int x1, y1, x2, y2;
};

using WindowsTest = test::ScreenTest;

// Copies every cell, BildschirmZeilen rows of BildschirmSpalten cells, so later changes to the
// screen don't touch the copy.
Screen Snapshot() {
  const Cell* v = platform::VideoMemory();
  return Screen(v, v + BildschirmZeilen * BildschirmSpalten);
}

// Every cell different in character or attribute from its neighbours, so
// that a misplaced or lost cell shows.
void FillPattern() {
  for (int y = 1; y <= BildschirmZeilen; ++y) {
    for (int x = 1; x <= BildschirmSpalten; ++x) {
      // The character steps by 3 per column and 1 per row, and the attribute by 1 per column and
      // 16 per row, so a shifted cell shows in one or the other. Example: (9, 5) gives (27 + 5) %
      // 26 = 6, so 'G', which the frame test checks as an untouched cell.
      platform::PutCell(x, y, static_cast<unsigned char>('A' + (x * 3 + y) % 26),
                        static_cast<unsigned char>((x + 16 * y) % 256));
    }
  }
}

// base with the cells of r taken from top.
Screen Overlay(const Screen& base, const Screen& top, const Rect& r) {
  // Copying base first keeps every cell outside r as it was in base.
  Screen s = base;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      // Row-major index: (1, 1) is 0 and (x, y) is (y - 1) * columns + x - 1, so each row of r is
      // a separate run of cells.
      const int i = (y - 1) * BildschirmSpalten + x - 1;
      s[i] = top[i];
    }
  }
  return s;
}

// "" when equal, else the first differing cell.
std::string FirstDifference(const Screen& got, const Screen& want) {
  for (int y = 1; y <= BildschirmZeilen; ++y) {
    for (int x = 1; x <= BildschirmSpalten; ++x) {
      const int i = (y - 1) * BildschirmSpalten + x - 1;
      // Compares the whole cell, character and attribute together. Returning "" on a match lets
      // EXPECT_EQ with "" print this description on failure.
      if (got[i] != want[i]) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + "): got char " +
               std::to_string(platform::CellChar(got[i])) + " attr " +
               std::to_string(platform::CellAttr(got[i])) + ", want char " +
               std::to_string(platform::CellChar(want[i])) + " attr " +
               std::to_string(platform::CellAttr(want[i]));
      }
    }
  }
  return "";
}

// One code page 437 character by its code, as a text.
std::string C(unsigned code) { return std::string(1, Chr(code)); }
// C and Repeat build expected row texts out of character codes, to compare with Span's slice of
// platform::RowText.
std::string Repeat(unsigned code, int n) { return std::string(n, Chr(code)); }

// Row y from column x1 to x2 as text.
std::string Span(int y, int x1, int x2) { return platform::RowText(y).substr(x1 - 1, x2 - x1 + 1); }

void OpenFramed(const Rect& r, const std::string& header = "", const std::string& footer = "") {
  // Interior attribute 7 and frame attribute 15 with a double frame; the header tests check
  // attribute 15 on the edges.
  OpenWindowFrame(r.x1, r.y1, r.x2, r.y2, 7, 15, Doppelt, header, footer);
}

// ---- Opening ---------------------------------------------------------------

struct ClampCase {
  // Raw arguments handed to OpenWindowFrame; want is the rectangle expected to be stored after
  // clamping.
  int a1, b1, a2, b2;
  bool framed;
  Rect want;
};

TEST_F(WindowsTest, OpeningClampsTheRectangleToTheScreen) {
  // As the cases show, corners are clamped into 1..80 and 1..25, a right or bottom edge before the
  // left or top is raised, and a framed window keeps at least 3 by 3. At the screen's edge that
  // minimum is made by moving the left or top edge back: (80, 25) becomes (78, 23, 80, 25). A
  // frameless window may be a single cell.
  const ClampCase cases[] = {
      {0, 0, 0, 0, true, {1, 1, 3, 3}},           // one interior cell
      {79, 5, 80, 10, true, {78, 5, 80, 10}},     // still an interior
      {80, 25, 80, 25, true, {78, 23, 80, 25}},
      {10, 10, 200, 200, true, {10, 10, 80, 25}},
      {10, 10, 5, 5, true, {10, 10, 12, 12}},     // right and bottom behind the left and top
      {79, 24, 0, 0, true, {78, 23, 80, 25}},
      {0, 0, 0, 0, false, {1, 1, 1, 1}},
      {80, 25, 80, 25, false, {80, 25, 80, 25}},
      {79, 1, 90, 30, false, {79, 1, 80, 25}},
      {10, 10, 5, 5, false, {10, 10, 10, 10}},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.a1) + "," + std::to_string(c.b1) + "," + std::to_string(c.a2) +
                 "," + std::to_string(c.b2) + (c.framed ? " framed" : " frameless"));
    // Each case starts from an empty stack, so the window checked is always entry 1.
    ResetWindows();
    // A frame attribute of 0 is what makes the window frameless.
    OpenWindowFrame(c.a1, c.b1, c.a2, c.b2, 7, c.framed ? 15 : 0, Doppelt, "", "");
    ASSERT_EQ(MaxScreen, 1);
    const windowinh& w = *WindowArray[1];
    EXPECT_EQ(w.x1, c.want.x1);
    EXPECT_EQ(w.y1, c.want.y1);
    EXPECT_EQ(w.x2, c.want.x2);
    EXPECT_EQ(w.y2, c.want.y2);
    // The text window is the rectangle inset by one cell on every side when framed, and the
    // rectangle itself when frameless.
    const int e = c.framed ? 1 : 0;
    EXPECT_EQ(platform::WindMinX(), c.want.x1 + e);
    EXPECT_EQ(platform::WindMinY(), c.want.y1 + e);
    EXPECT_EQ(platform::WindMaxX(), c.want.x2 - e);
    EXPECT_EQ(platform::WindMaxY(), c.want.y2 - e);
    // The saved cells cover exactly the clamped rectangle, for example 3 * 3 = 9 in the first
    // case.
    EXPECT_EQ(w.ScrPtr.size(),
              static_cast<std::size_t>((c.want.x2 - c.want.x1 + 1) * (c.want.y2 - c.want.y1 + 1)));
    CloseWindow();
  }
}

TEST_F(WindowsTest, DoubleFrameAroundAClearedInteriorWithTheCursorAtItsCorner) {
  FillPattern();
  // Interior 0x1E and frame 0x4F are different attributes, so the checks below can tell frame
  // cells from interior cells.
  OpenWindowFrame(10, 5, 20, 8, 0x1E, 0x4F, Doppelt, "", "");
  // ╔ ═ ╗ / ║ / ╚ ═ ╝
  EXPECT_EQ(Span(5, 10, 20), C(201) + Repeat(205, 9) + C(187));
  for (int y = 6; y <= 7; ++y) {
    EXPECT_EQ(Span(y, 10, 20), C(186) + std::string(9, ' ') + C(186));
    for (int x = 11; x <= 19; ++x) EXPECT_EQ(platform::AttrAt(x, y), 0x1E);
  }
  EXPECT_EQ(Span(8, 10, 20), C(200) + Repeat(205, 9) + C(188));
  for (int x = 10; x <= 20; ++x) {
    EXPECT_EQ(platform::AttrAt(x, 5), 0x4F);
    EXPECT_EQ(platform::AttrAt(x, 8), 0x4F);
  }
  EXPECT_EQ(platform::AttrAt(10, 6), 0x4F);
  EXPECT_EQ(platform::AttrAt(20, 7), 0x4F);
  // Outside the rectangle the screen is untouched.
  EXPECT_EQ(platform::CharAt(9, 5), 'A' + (9 * 3 + 5) % 26);
  EXPECT_EQ(platform::CharAt(21, 8), 'A' + (21 * 3 + 8) % 26);
  // WhereX and WhereY are relative to the interior, while CursorX and CursorY are screen
  // positions: (1, 1) inside is (11, 6) on the screen.
  EXPECT_EQ(platform::WhereX(), 1);
  EXPECT_EQ(platform::WhereY(), 1);
  EXPECT_EQ(platform::CursorX(), 11);
  EXPECT_EQ(platform::CursorY(), 6);
  EXPECT_EQ(platform::TextAttr, 0x1E);
}

TEST_F(WindowsTest, HeaderAndFooterAreCentredInTheEdges) {
  OpenFramed({1, 1, 10, 4}, "AB", "XYZ");
  // Inner width 8: "AB" from column 5, "XYZ" from column 5.
  EXPECT_EQ(Span(1, 1, 10), C(201) + Repeat(205, 3) + "AB" + Repeat(205, 3) + C(187));
  // "XYZ" leaves 5 of the 8 inner columns. The odd column goes to the left fill: 3 on the left and
  // 2 on the right.
  EXPECT_EQ(Span(4, 1, 10), C(200) + Repeat(205, 3) + "XYZ" + Repeat(205, 2) + C(188));
  EXPECT_EQ(platform::AttrAt(5, 1), 15);
  EXPECT_EQ(platform::AttrAt(7, 4), 15);
}

TEST_F(WindowsTest, HeaderLongerThanTheEdgeShowsAsAsterisks) {
  OpenFramed({1, 1, 10, 4}, "ABCDEFGHI", "ABCDEFGH");
  // Nine characters cannot fit 8 inner columns, so the whole edge between the corners shows
  // asterisks.
  EXPECT_EQ(Span(1, 1, 10), C(201) + std::string(8, '*') + C(187));
  EXPECT_EQ(Span(4, 1, 10), C(200) + "ABCDEFGH" + C(188));  // exactly fits
}

TEST_F(WindowsTest, ColourCodesInTheHeaderTakeNoColumn) {
  // Bytes 14 and 31 change the attribute of what follows and take no column, so "AB" is centred as
  // two characters.
  const std::string header = C(14) + "A" + C(31) + "B";
  OpenFramed({1, 1, 10, 4}, header, "C");
  EXPECT_EQ(Span(1, 1, 10), C(201) + Repeat(205, 3) + "AB" + Repeat(205, 3) + C(187));
  EXPECT_EQ(platform::AttrAt(4, 1), 15);
  EXPECT_EQ(platform::AttrAt(5, 1), 14);   // 'A' in yellow on black
  EXPECT_EQ(platform::AttrAt(6, 1), 240);  // 'B' black on white
  EXPECT_EQ(platform::AttrAt(7, 1), 15);
  // The footer starts again in the frame's attribute.
  EXPECT_EQ(platform::CharAt(6, 4), 'C');
  EXPECT_EQ(platform::AttrAt(6, 4), 15);
}

TEST_F(WindowsTest, FramelessWindowDropsHeaderAndFooter) {
  FillPattern();
  // With frame attribute 0, the header and footer are dropped and the whole rectangle is cleared
  // in 0x20.
  OpenWindowFrame(5, 5, 10, 6, 0x20, 0, Doppelt, "Titel", "Fuss");
  EXPECT_TRUE(WindowArray[1]->Header.empty());
  EXPECT_TRUE(WindowArray[1]->Footer.empty());
  for (int x = 5; x <= 10; ++x) {
    EXPECT_EQ(platform::CharAt(x, 5), ' ');
    EXPECT_EQ(platform::AttrAt(x, 6), 0x20);
  }
}

TEST_F(WindowsTest, ShortOpenersTakeNormWindowsStyle) {
  // Field order as the checks show it: interior attribute, frame attribute, frame style, header,
  // footer.
  NormWindow = {0x1F, 0x4E, Einfach, "T", "F"};
  OpenWindow(1, 1, 6, 3);
  // ┌ ─ ┐ with "T" centred; └ ─ ┘ with "F"
  EXPECT_EQ(Span(1, 1, 6), C(218) + Repeat(196, 2) + "T" + Repeat(196, 1) + C(191));
  EXPECT_EQ(Span(3, 1, 6), C(192) + Repeat(196, 2) + "F" + Repeat(196, 1) + C(217));
  EXPECT_EQ(platform::AttrAt(1, 1), 0x4E);
  EXPECT_EQ(platform::AttrAt(2, 2), 0x1F);

  // Only the header is given, so the footer still comes from NormWindow.
  OpenWindowHeader(10, 1, 15, 3, "H");
  EXPECT_EQ(Span(1, 10, 15), C(218) + Repeat(196, 2) + "H" + Repeat(196, 1) + C(191));
  EXPECT_EQ(Span(3, 10, 15), C(192) + Repeat(196, 2) + "F" + Repeat(196, 1) + C(217));

  // An empty header leaves the top edge as plain line characters.
  OpenWindowHF(20, 1, 25, 3, "", "G");
  EXPECT_EQ(Span(1, 20, 25), C(218) + Repeat(196, 4) + C(191));
  EXPECT_EQ(Span(3, 20, 25), C(192) + Repeat(196, 2) + "G" + Repeat(196, 1) + C(217));

  OpenFramelessWindow(30, 1, 35, 3);
  // Entry 4 is this fourth window; a frame attribute of 0 means it is frameless.
  EXPECT_EQ(WindowArray[4]->FrameAtt, 0);
  EXPECT_EQ(Span(1, 30, 35), std::string(6, ' '));
  EXPECT_EQ(platform::AttrAt(30, 1), 0x1F);
}

// ---- Closing ---------------------------------------------------------------

TEST_F(WindowsTest, ClosingRestoresScreenCursorAndAttribute) {
  FillPattern();
  platform::GotoXY(5, 7);
  platform::TextAttr = 0x3A;
  const Screen before = Snapshot();

  OpenFramed({10, 5, 40, 15}, "Eins", "F");
  platform::GotoXY(4, 3);
  platform::TextAttr = 0x4F;
  platform::Write("erstes");
  const Screen withFirst = Snapshot();

  OpenWindowFrame(30, 10, 60, 20, 0x70, 0x1F, Einfach, "Zwei", "");
  platform::Write("zweites");
  CloseWindow();
  EXPECT_EQ(FirstDifference(Snapshot(), withFirst), "");
  // "erstes" is six characters long and was written from column 4, so the cursor stands at 10.
  EXPECT_EQ(platform::WhereX(), 10);  // after "erstes"
  EXPECT_EQ(platform::WhereY(), 3);
  EXPECT_EQ(platform::TextAttr, 0x4F);
  // The text window is the first window's interior again: x1 10 + 1 and y2 15 - 1.
  EXPECT_EQ(platform::WindMinX(), 11);
  EXPECT_EQ(platform::WindMaxY(), 14);

  CloseWindow();
  EXPECT_EQ(FirstDifference(Snapshot(), before), "");
  EXPECT_EQ(platform::WhereX(), 5);
  EXPECT_EQ(platform::WhereY(), 7);
  EXPECT_EQ(platform::TextAttr, 0x3A);
  EXPECT_EQ(MaxScreen, 0);
  // ScreenPtr 0 means the bare screen, entry 0, is current.
  EXPECT_EQ(ScreenPtr, 0);

  CloseWindow();  // nothing open: nothing happens
  EXPECT_EQ(FirstDifference(Snapshot(), before), "");
  EXPECT_EQ(MaxScreen, 0);
}

// ---- Selecting -------------------------------------------------------------

// Three overlapping windows over a patterned screen, with the screen kept
// after each one was opened and written.
class StackTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    FillPattern();
    shots.push_back(Snapshot());
    for (int i = 0; i < 3; ++i) {
      // Interior attributes are 0x17, 0x27 and 0x37, so each window's attribute can be told apart
      // once it is selected again.
      OpenWindowFrame(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2,
                      static_cast<uint8_t>(0x10 * (i + 1) + 7), 15, Doppelt,
                      "W" + std::to_string(i + 1), "");
      // Sixty characters wrap onto a second interior row in every one of the three windows.
      platform::Write(std::string(60, static_cast<char>('1' + i)));
      shots.push_back(Snapshot());
    }
  }
  // Each window overlaps the one before it, so bringing one forward must redraw cells that were
  // covered.
  const Rect rects[3] = {{5, 3, 40, 14}, {20, 8, 55, 18}, {30, 5, 70, 22}};
  std::vector<Screen> shots;  // [0] bare screen, [i] after window i
};

TEST_F(StackTest, SelectedWindowShowsAboveAllOthers) {
  struct Step {
    uint8_t x;
  };
  // Selects each window, the bare screen (0) and windows again after 0, in an order that is
  // neither rising nor falling.
  const Step steps[] = {{1}, {2}, {3}, {0}, {2}, {1}, {0}, {3}, {2}};
  for (const Step& s : steps) {
    SCOPED_TRACE("SelWindow(" + std::to_string(s.x) + ")");
    SelWindow(s.x);
    EXPECT_EQ(ScreenPtr, s.x);
    EXPECT_EQ(MaxScreen, 3);
    Screen want;
    // Selecting 0 shows only the screen under all the windows.
    if (s.x == 0) {
      want = shots[0];
    } else {
      // The ordered stack outside, the window as it was drawn inside.
      want = Overlay(shots[3], shots[s.x], rects[s.x - 1]);
    }
    EXPECT_EQ(FirstDifference(Snapshot(), want), "");
  }
}

TEST_F(StackTest, SelectedWindowGetsItsCursorAndAttributeBack) {
  SelWindow(1);
  // 60 characters in a 34-wide interior: row 2, column 27.
  EXPECT_EQ(platform::WhereX(), 27);
  EXPECT_EQ(platform::WhereY(), 2);
  EXPECT_EQ(platform::TextAttr, 0x17);
  EXPECT_EQ(platform::WindMinX(), 6);
  EXPECT_EQ(platform::WindMaxX(), 39);
  platform::Write("x");
  // The interior starts at column 6, so WhereX 27 is screen column 32 (5 + 27), and row 2 is
  // screen row 5.
  EXPECT_EQ(platform::CharAt(5 + 27, 3 + 2), 'x');
  SelWindow(3);
  EXPECT_EQ(platform::TextAttr, 0x37);
  SelWindow(1);
  // The "x" written before switching moved the cursor on by one, and the window kept that position
  // while it was not current.
  EXPECT_EQ(platform::WhereX(), 28);
}

TEST_F(StackTest, NumberAboveTheStackSelectsNothing) {
  SelWindow(2);
  const Screen before = Snapshot();
  // 4 is above MaxScreen 3, so the selection and the screen stay as they were.
  SelWindow(4);
  EXPECT_EQ(ScreenPtr, 2);
  EXPECT_EQ(FirstDifference(Snapshot(), before), "");
}

TEST_F(StackTest, OpeningAfterSelectingNothingBringsTheStackBackFirst) {
  SelWindow(0);
  EXPECT_EQ(FirstDifference(Snapshot(), shots[0]), "");
  const Rect r = {1, 1, 10, 5};
  // Opening first brings back the full stack as it was after window 3, then draws the new window
  // on top.
  OpenFramed(r);
  EXPECT_EQ(MaxScreen, 4);
  EXPECT_EQ(ScreenPtr, 4);
  // Replacing r with the old stack's cells leaves only the area outside the new window to compare.
  Screen outside = Overlay(Snapshot(), shots[3], r);
  EXPECT_EQ(FirstDifference(outside, shots[3]), "");
  CloseWindow();
  EXPECT_EQ(FirstDifference(Snapshot(), shots[3]), "");
}

TEST_F(StackTest, ClosingWhileAnOlderWindowIsCurrentClosesTheLastOne) {
  SelWindow(1);
  // Closing removes the last window, 3, not the selected window 1, and window 2 becomes current.
  CloseWindow();
  EXPECT_EQ(MaxScreen, 2);
  EXPECT_EQ(ScreenPtr, 2);
  ASSERT_NE(WindowArray[1], nullptr);
  EXPECT_EQ(FirstDifference(Snapshot(), shots[2]), "");
  EXPECT_EQ(platform::WindMinX(), rects[1].x1 + 1);
  // 0x27 is window 2's interior attribute, which shows that window 2 is now current.
  EXPECT_EQ(platform::TextAttr, 0x27);
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(FirstDifference(Snapshot(), shots[0]), "");
}

TEST_F(StackTest, ExitWindowsPutsBackTheScreenUnderAllWindows) {
  SelWindow(2);  // an older window current makes no difference
  // Afterwards the stack is empty and entry 0 is gone too, so a second ExitWindows finds nothing
  // to restore.
  TERMINATE();
  EXPECT_EQ(FirstDifference(Snapshot(), shots[0]), "");
  EXPECT_EQ(MaxScreen, 0);
  EXPECT_EQ(ScreenPtr, 0);
  EXPECT_EQ(WindowArray[0], nullptr);
  ExitWindows();  // a second time is harmless
  EXPECT_EQ(FirstDifference(Snapshot(), shots[0]), "");
}

// ---- Changing the frame ----------------------------------------------------

TEST_F(WindowsTest, NewFrameWithHeaderZeroKeepsTheHeaderAndTakesTheFooter) {
  OpenFramed({1, 1, 12, 4}, "Alt", "Fuss1");
  platform::Write("innen");
  const Screen before = Snapshot();
  // A header made of one NUL byte keeps the old header, while the footer is replaced.
  NewFrame(14, Einfach, std::string(1, '\0'), "Neu");
  // ┌ ─ "Alt" ─ ┐ over └ ─ "Neu" ─ ┘; inner width 10, texts from column 6.
  EXPECT_EQ(Span(1, 1, 12), C(218) + Repeat(196, 4) + "Alt" + Repeat(196, 3) + C(191));
  EXPECT_EQ(Span(4, 1, 12), C(192) + Repeat(196, 4) + "Neu" + Repeat(196, 3) + C(217));
  EXPECT_EQ(platform::AttrAt(1, 1), 14);
  EXPECT_EQ(platform::AttrAt(6, 4), 14);
  EXPECT_EQ(Span(2, 1, 12), C(179) + "innen" + std::string(5, ' ') + C(179));
  const Rect interior = {2, 2, 11, 3};
  // The interior from the new screen, laid over the old one, must match it: only the edges were
  // redrawn.
  EXPECT_EQ(FirstDifference(Overlay(before, Snapshot(), interior), before), "");

  // This time the NUL stands for the footer, so "Neu" stays in the footer while the header
  // changes.
  NewFrame(14, Doppelt, "Neu", std::string(1, '\0'));
  EXPECT_EQ(Span(1, 1, 12), C(201) + Repeat(205, 4) + "Neu" + Repeat(205, 3) + C(187));
  EXPECT_EQ(Span(4, 1, 12), C(200) + Repeat(205, 4) + "Neu" + Repeat(205, 3) + C(188));
}

TEST_F(WindowsTest, NewFrameIgnoresEntryZeroFramelessWindowsAndAttributeZero) {
  FillPattern();
  const Screen bare = Snapshot();
  // With no window open, entry 0 is current and NewFrame leaves the screen alone.
  NewFrame(15, Doppelt, "X", "Y");
  EXPECT_EQ(FirstDifference(Snapshot(), bare), "");

  OpenFramed({1, 1, 12, 4}, "Alt", "");
  const Screen framed = Snapshot();
  // Attribute 0 changes neither the screen nor the stored header.
  NewFrame(0, Einfach, "X", "Y");
  EXPECT_EQ(FirstDifference(Snapshot(), framed), "");
  EXPECT_EQ(WindowArray[1]->Header, "Alt");

  OpenFramelessWindow(20, 1, 30, 4);
  const Screen frameless = Snapshot();
  NewFrame(15, Einfach, "X", "Y");
  EXPECT_EQ(FirstDifference(Snapshot(), frameless), "");
}

TEST_F(WindowsTest, ChangeFooterRedrawsTheBottomEdge) {
  FillPattern();
  const Screen bare = Snapshot();
  CHANGEFooter("X");  // entry 0: nothing
  EXPECT_EQ(FirstDifference(Snapshot(), bare), "");

  OpenFramed({1, 1, 12, 4}, "", "Fuss1");
  CHANGEFooter("F2");
  EXPECT_EQ(Span(4, 1, 12), C(200) + Repeat(205, 4) + "F2" + Repeat(205, 4) + C(188));
  EXPECT_EQ(WindowArray[1]->Footer, "F2");
}

// ---- Limits ----------------------------------------------------------------

TEST_F(WindowsTest, A256thWindowIsAProgrammingErrorAndLeavesEntryZero) {
  FillPattern();
  const Screen before = Snapshot();
  // The left edges vary with i while every window reaches (80, 25).
  for (int i = 1; i <= 255; ++i) OpenFramelessWindow(static_cast<uint8_t>(i % 80 + 1), 1, 80, 25);
  ASSERT_EQ(MaxScreen, 255);
  // The 256th open throws ProgramError and leaves the count, the selection and entry 0 as they
  // were.
  EXPECT_THROW(OpenWindow(1, 1, 10, 10), ProgramError);
  EXPECT_EQ(MaxScreen, 255);
  EXPECT_EQ(ScreenPtr, 255);
  ASSERT_NE(WindowArray[0], nullptr);
  EXPECT_EQ(WindowArray[0]->x2, 80);
  EXPECT_EQ(WindowArray[0]->y2, 25);
  while (MaxScreen > 0) CloseWindow();
  EXPECT_EQ(FirstDifference(Snapshot(), before), "");
}

TEST_F(WindowsTest, NormAndHighVideo) {
  HighVideo();
  EXPECT_EQ(platform::TextAttr, 15);
  NormVideo();
  EXPECT_EQ(platform::TextAttr, 7);
}

// ---- Colour picker ---------------------------------------------------------

platform::DosKey Left() { return platform::ExtKey(platform::kbLeft); }
platform::DosKey Right() { return platform::ExtKey(platform::kbRight); }
platform::DosKey Up() { return platform::ExtKey(platform::kbUp); }
platform::DosKey Down() { return platform::ExtKey(platform::kbDown); }
platform::DosKey Key(char c) { return platform::CharKey(static_cast<uint8_t>(c)); }

struct PickCase {
  const char* what;
  uint8_t start;
  std::vector<platform::DosKey> keys;
  uint8_t want;
};

TEST_F(WindowsTest, ColourPickerStaysInsideTheSamples) {
  // As the cases show, samples 0 to 127 stand in rows of 16. Up and Down move by 16 and stop at
  // the first and last row. Left and Right move by 1 across row ends and stop at 0 and 127. 'B'
  // sets the blink bit 0x80 and 'b' clears it. Enter stores the choice and Esc keeps the start
  // value. Example: 7, then B and Right, gives 0x87 + 1 = 0x88.
  const PickCase cases[] = {
      {"not left of 0", 7, {Left(), Left(), Left(), Left(), Left(), Left(), Left(), Left(), Key('\r')}, 0},
      {"not right of 127", 126, {Right(), Right(), Right(), Key('\r')}, 127},
      {"not above the first row", 5, {Up(), Key('\r')}, 5},
      {"not below the last row", 120, {Down(), Key('\r')}, 120},
      {"up a row", 20, {Up(), Key('\r')}, 4},
      {"down a row", 100, {Down(), Key('\r')}, 116},
      {"left over a row end", 16, {Left(), Key('\r')}, 15},
      {"lower-case b switches blinking off", 0x87, {Key('b'), Key('\r')}, 7},
      {"blinking kept with the colour", 7, {Key('B'), Right(), Key('\r')}, 0x88},
      {"blink bit kept on Enter", 0x93, {Key('\r')}, 0x93},
      {"Esc keeps the attribute", 7, {Right(), Key('B'), Key('\x1b')}, 7},
      {"an extended key does nothing", 7, {platform::ExtKey(platform::kbF8), Key('\r')}, 7},
      {"other keys do nothing", 7, {Key('x'), Key(' '), Key('\r')}, 7},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWindows();
    // The key script is emptied so each case gets only its own keys.
    platform::ScriptReset();
    FillPattern();
    const Screen before = Snapshot();
    for (const platform::DosKey& k : c.keys) platform::ScriptKey(k);
    uint8_t attr = c.start;
    Farbangabe(attr, "Farbe");
    EXPECT_EQ(attr, c.want);
    // Every scripted key must be used up: Enter or Esc is the last key and ends the picker.
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
    EXPECT_EQ(MaxScreen, 0);
    // The picker's window is closed again, the screen under it is back, and the cursor is visible
    // again.
    EXPECT_EQ(FirstDifference(Snapshot(), before), "");
    EXPECT_TRUE(platform::CursorVisible());
  }
}

TEST_F(WindowsTest, ColourPickerShowsEverySampleAndTheChoice) {
  uint8_t attr = 0x93;  // colour 19, blinking
  // With no keys scripted the picker throws while it waits, so its drawing stays on the screen to
  // inspect. The cursor is hidden while the picker is open.
  EXPECT_THROW(Farbangabe(attr, "Test"), platform::KeyScriptExhausted);
  EXPECT_FALSE(platform::CursorVisible());
  // The window from (15, 3) to (65, 22); the interior starts at (16, 4).
  EXPECT_EQ(Span(3, 15, 65), C(201) + Repeat(205, 23) + "Test" + Repeat(205, 22) + C(187));
  for (int s = 0; s < 128; ++s) {
    // Each sample is three columns wide and two rows high, counted from the interior corner (16,
    // 4). Sample 19 lands at column 16 + 3 * 3 = 25 and row 4 + 2 = 6.
    const int x = 16 + (s % 16) * 3;
    const int y = 4 + (s / 16) * 2;
    SCOPED_TRACE("sample " + std::to_string(s));
    EXPECT_EQ(Span(y, x, x + 2), " a ");
    EXPECT_EQ(platform::AttrAt(x + 1, y), s);
    if (s != 19) {
      EXPECT_EQ(Span(y + 1, x, x + 2), "   ");
      EXPECT_EQ(platform::AttrAt(x + 1, y + 1), s);
    }
  }
  // Sample 19 stands at (25, 6); the mark below it.
  EXPECT_EQ(Span(7, 25, 27), " ^ ");
  EXPECT_EQ(platform::AttrAt(26, 7), 15);
  // The status shows the attribute in decimal: 0x93 is 147.
  EXPECT_EQ(Span(20, 16, 61), "BLINKEN EIN - Ausschalten mit <B> - Attr.: 147");
  EXPECT_EQ(Span(21, 16, 43), "ENTER ändert, ESC bricht ab.");  // ä is byte 132
  EXPECT_EQ(platform::AttrAt(16, 21), 7);
  EXPECT_EQ(platform::AttrAt(16, 20), 7);
}

TEST_F(WindowsTest, ColourPickerMovesTheMarkAndRedrawsTheOldSample) {
  platform::ScriptKey(Right());
  platform::ScriptKey(Key('B'));
  uint8_t attr = 100;
  // The script runs out before Enter, so the changed choice is never written back to attr.
  EXPECT_THROW(Farbangabe(attr, "Test"), platform::KeyScriptExhausted);
  // 100 stands at (28, 16), 101 at (31, 16).
  EXPECT_EQ(Span(17, 28, 30), "   ");
  EXPECT_EQ(platform::AttrAt(29, 17), 100);
  EXPECT_EQ(Span(17, 31, 33), " ^ ");
  // 101 with the blink bit set is 101 + 128 = 229.
  EXPECT_EQ(Span(20, 16, 61), "BLINKEN EIN - Ausschalten mit <B> - Attr.: 229");
  EXPECT_EQ(attr, 100);
}

}  // namespace
}  // namespace gub
