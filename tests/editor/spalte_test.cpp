// Column blocks and boxes: rectangles copied, moved and deleted, short and
// missing lines, the text's end, memory running short, and the frames of
// ^K Z in each of their five sets.
#include "editor/spalte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed_direct.h"
#include "editor/glob.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace gub::test {
namespace {

// Column-block fixture; ResetSpalte before and after each test keeps remembered box options such
// as Kastenoptionen from carrying over.
class SpalteTest : public DirectEditorTest {
 protected:
  void SetUp() override {
    DirectEditorTest::SetUp();
    ResetSpalte();
  }
  void TearDown() override {
    ResetSpalte();
    DirectEditorTest::TearDown();
  }
};

// Spaltblockschieben copies with true and moves with false; these wrappers fit the same action
// slot as Spaltblockloeschen.
void Copy() { Spaltblockschieben(true); }
void Move() { Spaltblockschieben(false); }

TEST_F(SpalteTest, RectanglesCopiedMovedAndDeleted) {
  const std::string l = "abcdefghij";
  const std::vector<BlockCase> cases = {
      {"copied to line 10 of 11: a new line 12 for the third piece",
       {l, l, l, l, l, l, l, l, l, l, l}, {5, 1}, {8, 3}, {1, 10}, Copy,
       {l, l, l, l, l, l, l, l, l, "efgh" + l, "efgh" + l, "efgh"}, {1, 10}},
      {"short lines give blanks or padded pieces", {"abcdefghij", "ab", "abcde", "X", "Y"}, {3, 1},
       {6, 3}, {1, 4}, Copy, {"abcdefghij", "ab", "abcde", "cdefX", "    Y", "cde"}, {1, 4}},
      {"copied into the middle of lines", {"abcdefgh", "ABCDEFGH", "12345678"}, {1, 1}, {2, 2},
       {5, 2}, Copy, {"abcdefgh", "ABCDabEFGH", "1234AB5678"}, {5, 2}},
      {"moved right on its own lines: at the cursor less the width", {"abcdefgh", "abcdefgh"},
       {2, 1}, {3, 2}, {7, 1}, Move, {"adefbcgh", "adefbcgh"}, {7, 1}},
      {"moved down", {"abcd", "efgh", "", ""}, {1, 1}, {2, 2}, {3, 3}, Move,
       {"cd", "gh", "  ab", "  ef"}, {3, 3}},
      {"within one line, copied", {"abcdefgh"}, {2, 1}, {3, 1}, {7, 1}, Copy, {"abcdefbcgh"}, {7, 1}},
      {"within one line, moved right", {"abcdefgh"}, {2, 1}, {3, 1}, {7, 1}, Move, {"adefbcgh"},
       {7, 1}},
      {"within one line, moved behind its end", {"abcd"}, {1, 1}, {2, 1}, {8, 1}, Move,
       {"cd   ab"}, {8, 1}},
      {"nothing with the cursor inside", {"abcdefgh", "abcdefgh"}, {2, 1}, {5, 2}, {3, 2}, Move,
       {"abcdefgh", "abcdefgh"}, {3, 2}},
      {"no rectangle with start column = end column", {"abc", "abc"}, {2, 1}, {2, 2}, {1, 1},
       Spaltblockloeschen, {"abc", "abc"}, {1, 1}},
      {"deleted; the cursor to the block start", {"abcdefgh", "ab", "abcdefgh"}, {3, 1}, {5, 3},
       {1, 3}, Spaltblockloeschen, {"abfgh", "ab", "abfgh"}, {3, 1}},
  };
  // Moving right, bc (columns 2–3) leaves its place first, so it lands at the cursor column less
  // its width, 7 − 2 = 5, giving adefbcgh.
  for (const BlockCase& c : cases) {
    RunBlockCase(c);
    // After every copy, move or delete, the block marking keeps its start column and end line.
    EXPECT_EQ(PosBlAnf.tx, c.from.x);  // the marking stays
    EXPECT_EQ(PosBlEnd.tz, c.to.z);
  }
}

TEST_F(SpalteTest, NothingChangesWhenMemoryOrRoomRunsShort) {
  const Lines text = {"abcd", "efgh", "ijkl", "mnop"};
  Place(text, 1, 4);
  Mark(1, 1, 2, 3);
  // A budget of 4000 is too small for the move; the text stays and the abort message is shown
  // before the budget is restored.
  platform::SetMemoryBudget(4000);
  Answer(Keys{});
  Move();
  EXPECT_EQ(Now(), text);
  EXPECT_GT(rec_->Showing("Speicher voll - Blockoperation abgebrochen! <ESC>"), 0);
  platform::SetMemoryBudget(kLargeBudget);
  // A piece that would push a line past 255 refuses the whole copy.
  const Lines full = {"abcd", "efgh", std::string(254, 'x'), "y"};
  // Copying two columns into the line of 254 would give 256 > 255, so the whole copy is refused
  // with one bell and no line changes.
  Place(full, 1, 3);
  Mark(1, 1, 2, 2);
  const int bells = platform::BellCount();
  Copy();
  EXPECT_EQ(Now(), full);
  EXPECT_EQ(platform::BellCount() - bells, 1);
}

TEST_F(SpalteTest, Boxes) {
  // Single lines from column 4 to column 10, lines 3 to 6.
  Place({"", "", "", "", "", ""}, 1, 1);
  // The corners may come in either column order: Mark(10, 3, 4, 6) still draws from column 4 to
  // 10, and Enter takes the single-line set.
  Mark(10, 3, 4, 6);
  Answer(K("\r"));
  ZeichneKasten();
  EXPECT_EQ(Now(), (Lines{"", "", "   ┌─────┐", "   │     │", "   │     │", "   └─────┘"}));
  EXPECT_TRUE(TextGeaendert);
  // D, then S: stars; L blanks the frame out again.
  Answer(K("DS\r"));
  // Options are remembered in Kastenoptionen; lower-case l is taken like L and blanks the frame,
  // with trailing blanks trimmed to empty lines.
  ZeichneKasten();
  EXPECT_EQ(Now(), (Lines{"", "", "   *******", "   *     *", "   *     *", "   *******"}));
  EXPECT_EQ(std::string(Kastenoptionen), "DS");
  Answer(K("l\r"));
  ZeichneKasten();
  EXPECT_EQ(Now(), (Lines{"", "", "", "", "", ""}));

  struct Case {
    const char* options;
    Lines result;
  };
  // On abcx/def the 3 by 2 frame overwrites columns 1–3 and leaves x. L's bottom line is trimmed
  // to empty, and an unknown option such as X gives the single-line set.
  const std::vector<Case> sets = {
      {"E", {"┌─┐x", "└─┘"}}, {"D", {"╔═╗x", "╚═╝"}}, {"F", {"███x", "███"}},
      {"S", {"***x", "***"}}, {"L", {"   x", ""}},   {"X", {"┌─┐x", "└─┘"}},
  };
  for (const Case& c : sets) {
    SCOPED_TRACE(c.options);
    Place({"abcx", "def"}, 1, 1);
    Mark(1, 1, 3, 2);
    Answer(K(std::string(c.options) + "\r"));
    ZeichneKasten();
    EXPECT_EQ(Now(), c.result);
  }
  // A block within one line: a horizontal rule.
  Place({"abcdefghijk"}, 1, 1);
  // A block inside one line draws a rule over columns 2 to 9 only, keeping a, j and k.
  Mark(2, 1, 9, 1);
  Answer(K("E\r"));
  ZeichneKasten();
  EXPECT_EQ(Now(), (Lines{"a────────jk"}));
  // Esc: nothing.
  Place({"abc", "def"}, 1, 1);
  Mark(1, 1, 3, 2);
  // Cleared first so the check shows Esc leaves the text unmarked as changed.
  TextGeaendert = false;
  Answer(K("\x1B"));
  ZeichneKasten();
  EXPECT_EQ(Now(), (Lines{"abc", "def"}));
  EXPECT_FALSE(TextGeaendert);
}

// Userkastenrahmen from QX.KFG holds six characters or is the built-in
// frame of stars.
TEST_F(SpalteTest, AUserFrameOfAnotherLengthIsTheBuiltInOne) {
  struct Case {
    const char* rahmen;
    Lines result;
  };
  for (const Case& c : {Case{"", {"***x", "***"}}, Case{"ab", {"***x", "***"}},
                        Case{"abcde", {"***x", "***"}}, Case{"123456", {"162x", "364"}}}) {
    SCOPED_TRACE(c.rahmen);
    // Under S, 123456 puts 1 top left, 2 top right, 3 bottom left, 4 bottom right and 6 on the
    // horizontal edges; any other length gives stars.
    EdKfg.UserKastenrahmen = c.rahmen;
    Place({"abcx", "def"}, 1, 1);
    Mark(1, 1, 3, 2);
    Answer(K("S\r"));
    ZeichneKasten();
    EXPECT_EQ(Now(), c.result);
  }
}

TEST_F(SpalteTest, ABoxOnABlockWhoseEndColumnDroppedTo0) {
  // The block from line 1 column 1 to line 2 column 1; the character at its
  // end deleted by Del, Backspace or ^T leaves the end column 0: the box
  // starts in column 1.
  const Keys marked = Ctrl('K') + K("B") + Ctrl('X') + Ctrl('D') + Ctrl('K') + K("K");
  struct Case {
    const char* what;
    Keys deletion;
    Lines result;
  };
  const std::vector<Case> cases = {
      {"Del", Ctrl('S') + Keys{platform::ExtKey(platform::kbDel)}, {"│bc", "│f"}},
      {"Backspace", K("\x08"), {"│bc", "│f"}},
      {"^T", Ctrl('S') + Ctrl('T'), {"│bc", "│"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({"abc", "def"});
    // Each deletion must leave PosBlEnd.tx at 0; ^K Z then draws the default frame with its
    // vertical in column 1.
    Edit(marked + c.deletion + Ctrl('K') + K("Z\r"));
    EXPECT_EQ(PosBlEnd.tx, 0);
    EXPECT_EQ(Text(), c.result);
  }
}

TEST_F(SpalteTest, ColumnModeThroughTheMenus) {
  auto jump = [](const std::string& to) { return Ctrl('Q') + K("G" + to + "\r"); };
  Load({"abcd", "efgh", "x"});
  Edit(Ctrl('O') + K("C") + jump("1/2") + Ctrl('K') + K("B") + jump("2/4") + Ctrl('K') + K("K") +
       jump("3/1") + Ctrl('K') + K("C"));
  EXPECT_EQ(Text(), (Lines{"abcd", "efgh", "bcx", "fg"}));
  EXPECT_TRUE(TextGeaendert);
}

}  // namespace
}  // namespace gub::test
