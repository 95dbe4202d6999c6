// The edit loop and the cursor moves: rows, pages, scrolling, words over
// control words, line start, marks, the Shift selection and the memory
// guard.
#include "editor/ed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "editor/edmove.h"
#include "editor/glob.h"
#include "ed_support.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/windows.h"

namespace gub::test {
namespace {

// Every test loads T_ and runs the edit loop through Edit or EditIn, which hand the final cursor
// back in x_, y_ and z_.
class EdTest : public EditorTest {};

// Each line's text names its own number, so a screen row or the current line shows which line it
// is; Numbered(3) gives Zeile 1 to Zeile 3, and n below 1 gives an empty list.
Lines Numbered(int n) {
  Lines lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i));
  return lines;
}

// Byte 28 and two exclamation marks: the bookmark control word that ^] and ^_ jump between.
const std::string kBookmark = "\x1C!!";

TEST_F(EdTest, CursorMoves) {
  Lines marked = Numbered(20);
  marked[14] = "abc" + kBookmark + "def";  // line 15, the mark at column 4
  struct Case {
    const char* what;
    Lines text;
    int32_t x, y, z;
    Keys keys;
    int32_t ex, ey, ez;
  };
  const std::vector<Case> cases = {
      {"a line beyond the text: its last, the row clamped", Numbered(5), 1, 20, 50, {}, 1, 5, 5},
      {"^D stops at 255", {"a"}, 254, 1, 1, Times(3, Ctrl('D')), 255, 1, 1},
      {"^S stops at 1", {"abc"}, 2, 1, 1, Times(3, Ctrl('S')), 1, 1, 1},
      {"^X on the last line does nothing", Numbered(3), 1, 3, 3, Ctrl('X'), 1, 3, 3},
      {"^E on the first line does nothing", Numbered(3), 1, 1, 1, Ctrl('E'), 1, 1, 1},
      {"^X below the lowest row", Numbered(100), 1, 5, 5, Ctrl('X'), 1, 6, 6},
      {"^X on the lowest row scrolls one line per key", Numbered(100), 1, 23, 23,
       Times(2, Ctrl('X')), 1, 23, 25},
      {"^E on row 1 scrolls back one line", Numbered(100), 1, 1, 40, Ctrl('E'), 1, 1, 39},
      {"^C moves Zeilen - 1 lines and keeps the row", Numbered(100), 4, 1, 1, Ctrl('C'), 4, 1,
       23},
      {"^C at the end: the row the smaller of line and Zeilen - 1", Numbered(30), 1, 10, 20,
       Ctrl('C'), 1, 22, 30},
      {"^C on the last line does nothing", Numbered(30), 1, 10, 30, Ctrl('C'), 1, 10, 30},
      {"^R moves up the smaller of Zeilen and the line, less one", Numbered(100), 1, 10, 50,
       Ctrl('R'), 1, 10, 28},
      {"^R near the top reaches line 1", Numbered(100), 1, 5, 5, Ctrl('R'), 1, 1, 1},
      {"^R on line 1 does nothing", Numbered(100), 1, 1, 1, Ctrl('R'), 1, 1, 1},
      {"^Z on row 1 takes the cursor to the next line", Numbered(100), 1, 1, 1, Ctrl('Z'), 1, 1,
       2},
      {"^Z below row 1 keeps the line", Numbered(100), 1, 5, 5, Ctrl('Z'), 1, 4, 5},
      {"^Z on the last line does nothing", Numbered(10), 1, 5, 10, Ctrl('Z'), 1, 5, 10},
      {"^W with line 1 on row 1 does nothing", Numbered(100), 1, 5, 5, Ctrl('W'), 1, 5, 5},
      {"^W keeps the line", Numbered(100), 1, 10, 30, Ctrl('W'), 1, 11, 30},
      {"^W on the lowest row takes the line above", Numbered(100), 1, 23, 30, Ctrl('W'), 1, 23,
       29},
      {"^F from behind the end of the last line stays", {"abc"}, 10, 1, 1, Ctrl('F'), 10, 1, 1},
      {"^A on line 1 ends in column 1", {"  abc"}, 2, 1, 1, Ctrl('A'), 1, 1, 1},
      {"^F skips the letters behind byte 28", {"ab \x1C" "FTcd ef"}, 1, 1, 1, Ctrl('F'), 7, 1, 1},
      {"^F twice", {"ab \x1C" "FTcd ef"}, 1, 1, 1, Times(2, Ctrl('F')), 10, 1, 1},
      {"^F over a mark at the line start", {"\x1C!1ab"}, 1, 1, 1, Ctrl('F'), 4, 1, 1},
      {"^A stops at the word behind a control word", {"ab \x1C" "FTcd ef"}, 10, 1, 1,
       Ctrl('A'), 7, 1, 1},
      {"^A from behind the end", {"ab cd"}, 40, 1, 1, Ctrl('A'), 4, 1, 1},
      {"^F goes on over empty lines", {"abc", "", "  def"}, 1, 1, 1, Ctrl('F'), 3, 3, 3},
      {"^F from behind an end to a line starting with a word", {"abc", "def"}, 5, 1, 1,
       Ctrl('F'), 1, 2, 2},
      {"^F at the end of the last line stops behind it", {"abc", "de"}, 1, 2, 2,
       Ctrl('F'), 3, 2, 2},
      {"^A goes back over lines", {"abc", "", "  def"}, 3, 3, 3, Ctrl('A'), 1, 1, 1},
      {"^] without a further bookmark stays", {"a" + kBookmark, "b"}, 2, 1, 1, K("\x1D"), 2, 1,
       1},
      {"^] onto the next bookmark, its row at most Zeilen div 2", marked, 1, 1, 1, K("\x1D"), 4,
       11, 15},
      {"^_ behind the previous bookmark", marked, 1, 20, 20, K("\x1F"), 7, 11, 15},
      {"^_ without one stays", marked, 1, 5, 5, K("\x1F"), 1, 5, 5},
  };
  // Load replaces T_ for each case, so no case starts from the text of the one before.
  for (const Case& c : cases) {
    Load(c.text);
    Edit(c.keys, c.x, c.y, c.z);
    EXPECT_EQ(x_, c.ex) << c.what;
    EXPECT_EQ(y_, c.ey) << c.what;
    EXPECT_EQ(z_, c.ez) << c.what;
    // The line on text row 1 (screen row 2) is line z - y + 1.
    ASSERT_GE(z_ - y_ + 1, 1) << c.what;
    if (LR == 0) {
      std::string top = Text()[static_cast<std::size_t>(z_ - y_)] + std::string(12, ' ');
      std::replace(top.begin(), top.end(), '\x1C', '/');  // byte 28 shows as '/'
      EXPECT_EQ(platform::RowText(2).substr(0, 12), top.substr(0, 12)) << c.what;
    }
    EXPECT_EQ(Text(), c.text) << c.what;
  }
}

TEST_F(EdTest, AnEmptyListGetsOneEmptyLine) {
  Edit({}, 5, 5, 5);
  EXPECT_EQ(Text(), Lines{""});
  EXPECT_EQ(x_, 1);
  EXPECT_EQ(y_, 1);
  EXPECT_EQ(z_, 1);
}

// Home is pressed from column 20 of a line indented by four blanks. Plain Home goes to column 1;
// with DoppelPos1 the first Home stops on the first non-blank, column 5, and a second one goes on
// to column 1. End goes just past the last character, column 9 of the eight-character line.
TEST_F(EdTest, HomeGoesToTheFirstNonBlankFirstWithDoppelPos1) {
  Load({"    Text"});
  const Keys home = {platform::ExtKey(platform::kbHome)};
  Edit(home, 20);
  EXPECT_EQ(x_, 1);
  EdKfg.DoppelPos1 = true;
  Edit(home, 20);
  EXPECT_EQ(x_, 5);
  Edit(home + home, 20);
  EXPECT_EQ(x_, 1);
  Edit({platform::ExtKey(platform::kbEnd)}, 1);
  EXPECT_EQ(x_, 9);
}

TEST_F(EdTest, LineJumpsKeepTheRowWhileItFits) {
  Load(Numbered(100));
  Edit({}, 1, 5, 10);
  struct Case {
    int32_t nr, ez, ey;
  };
  // The row moves with the line while it stays within 1..Zeilen - 1.
  const std::vector<Case> cases = {
      {20, 20, 15}, {30, 30, 11}, {25, 25, 6}, {500, 100, 11}, {1, 1, 1}, {12, 12, 12},
  };
  for (const Case& c : cases) {
    ZurZeile(c.nr, 3);
    EXPECT_EQ(EditZ, c.ez) << c.nr;
    EXPECT_EQ(EditY, c.ey) << c.nr;
    EXPECT_EQ(EditX, 3) << c.nr;
    EXPECT_EQ(LineText(temp), "Zeile " + std::to_string(c.ez)) << c.nr;
  }
}

// The block runs from where the first shifted move started to the column before the cursor, or
// from the cursor to the column before that start when it went left. Three moves right from column
// 5 give 5..7 with the cursor on 8; two right and three left give 4..4.
TEST_F(EdTest, ShiftSelection) {
  const Keys right = Ctrl('D', true), left = Ctrl('S', true);
  struct Case {
    const char* what;
    Keys keys;
    int32_t startX, startZ, endX, endZ;
  };
  const std::vector<Case> cases = {
      {"three shifted moves from column 5", Times(3, right), 5, 1, 7, 1},
      {"an unshifted key keeps the block", Times(3, right) + Ctrl('D'), 5, 1, 7, 1},
      {"the next shifted move starts a new one", Times(3, right) + Ctrl('D') + right, 9, 1, 9,
       1},
      {"backwards from the start", Times(2, left), 3, 1, 4, 1},
      {"forwards, then back past the start", Times(2, right) + Times(3, left), 4, 1, 4, 1},
      {"down to column 1 ends at 255 of the line above", Ctrl('S') + Times(4, Ctrl('S')) +
       Ctrl('X', true), 1, 1, 255, 1},
      {"down two lines", Ctrl('X', true) + Ctrl('X', true), 5, 1, 4, 3},
      {"the extended Shift keys select too",
       {platform::ExtKey(platform::kbRight, true), platform::ExtKey(platform::kbRight, true)},
       5, 1, 6, 1},
  };
  for (const Case& c : cases) {
    Load({"abcdefghijkl", "mnopqrstuvwx", "yz0123456789"});
    Edit(c.keys, 5);
    EXPECT_EQ(PosBlAnf.tx, c.startX) << c.what;
    EXPECT_EQ(PosBlAnf.tz, c.startZ) << c.what;
    EXPECT_EQ(PosBlEnd.tx, c.endX) << c.what;
    EXPECT_EQ(PosBlEnd.tz, c.endZ) << c.what;
  }
  // A selection ending before column 1 of line 1 has no end.
  Load({"abc"});
  Edit(Times(2, left), 2);
  EXPECT_EQ(PosBlAnf.tx, 1);
  EXPECT_EQ(PosBlEnd.tx, 1);
}

TEST_F(EdTest, ANewCallStartsWithoutABlock) {
  Load({"abcdef"});
  Edit(Times(2, Ctrl('D', true)));
  EXPECT_EQ(PosBlEnd.tz, 1);
  Edit({});
  EXPECT_EQ(PosBlAnf.tz, 0);
  EXPECT_EQ(PosBlEnd.tz, 0);
}

// The menus ^K, ^O and ^Q and the Alt-F key leave the text and the changed flag alone; only the Z
// typed afterwards sets the flag.
TEST_F(EdTest, MenuKeysDoNothingYetAndEscInThemStaysInTheEditor) {
  Load({"abc"});
  Edit(Ctrl('K') + K("\x1B") + Ctrl('O') + K("v") + Keys{platform::ExtKey(platform::kbAltF)} +
       Ctrl('Q') + K("\x1B") + K("Z"));
  EXPECT_EQ(Text(), Lines{"Zabc"});
  EXPECT_TRUE(TextGeaendert);
}

// With a budget of 5119 bytes, each of the three key waits (x, y and the closing Esc) shows the
// warning and rings once, yet the typed keys still reach the text. At 5120 the warning is gone.
TEST_F(EdTest, ShortMemoryShowsAWindowAtEveryKeyAndTakesTheKey) {
  Load({"abc"});
  platform::SetMemoryBudget(5119);
  Edit(K("xy"));
  ASSERT_EQ(rec_->Waits(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(At(i).Row(1).substr(0, 20), "Speicher voll! <ESC>") << i;
  }
  EXPECT_EQ(platform::BellCount(), 3);
  EXPECT_EQ(Text(), Lines{"xyabc"});
  platform::SetMemoryBudget(5120);
  Edit(K("z"));
  EXPECT_EQ(At(0).Row(1).find("Speicher voll"), std::string::npos);
}

// The keys, where the program asks for key `at` the heap fails instead.
class HeapFailsAt : public KeyRecorder {
 public:
  // Used counts the keys handed out so far. With at_ set to 3, the keys x, ^Q and F are handed out
  // and the fourth request throws bad_alloc. failed_ lets it throw only once, so the next request
  // returns the held-back y.
  HeapFailsAt(Keys keys, std::size_t at) : KeyRecorder(std::move(keys)), at_(at) {}
  platform::DosKey NextKey() override {
    if (Used() == at_ && !failed_) {
      failed_ = true;
      throw std::bad_alloc();
    }
    return KeyRecorder::NextKey();
  }

 private:
  std::size_t at_;
  bool failed_ = false;
};

// This test installs its own key source instead of rec_ and calls EditText directly with the
// cursor at 1, 1, 1. Used reaching 5 means x, ^Q, F, y and Esc were all read.
TEST_F(EdTest, ACommandTheHeapCannotServeEndsUnderTheWindowAndKeepsTheText) {
  Load({"eins", "zwei"});
  // "x", then ^Q F fails in its question; the next key, "y", is read
  // under the window and typed.
  HeapFailsAt keys(K("x") + Ctrl('Q') + K("F") + K("y") + K("\x1B"), 3);
  EditText(T_, x_, y_, z_, 1, 79, 25, true, "C:/SPIEL/TEST.TXT");
  ASSERT_EQ(keys.Used(), 5u);
  EXPECT_EQ(keys.At(3).Row(1).substr(0, 20), "Speicher voll! <ESC>");
  EXPECT_EQ(keys.At(3).Row(2).substr(0, 6), "xeins ");  // the page drawn anew beneath
  EXPECT_EQ(keys.At(4).Row(1).find("Speicher voll"), std::string::npos);
  EXPECT_EQ(keys.At(4).Row(2).substr(0, 6), "xyeins");
  EXPECT_EQ(platform::BellCount(), 1);
  EXPECT_EQ(MaxScreen, 0);  // the question's window is closed
  EXPECT_EQ(Text(), (Lines{"xyeins", "zwei"}));
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(EdTest, AWindowLowerDownWithAndWithoutStatusLine) {
  Load(Numbered(30));
  // Rows 14..25 with the status line: text rows 1..11 on screen rows 15..25,
  // the cursor on rows 1..10.
  EditIn(Times(12, Ctrl('X')), 14, 12, true);
  EXPECT_EQ(z_, 13);
  EXPECT_EQ(y_, 10);
  EXPECT_EQ(Last().Row(14).substr(0, 10), "   Z:   13");
  EXPECT_EQ(Last().Row(15).substr(0, 8), "Zeile 4 ");
  EXPECT_EQ(Last().Row(25).substr(0, 8), "Zeile 14");
  EXPECT_EQ(Last().Row(13), std::string(80, ' '));  // above the window
  EXPECT_EQ(platform::CursorY(), 24);
  // Without it: text rows 1..12 on rows 14..25, the cursor on rows 1..11.
  EditIn(Times(12, Ctrl('X')), 14, 12, false);
  EXPECT_EQ(z_, 13);
  EXPECT_EQ(y_, 11);
  EXPECT_EQ(Last().Row(14).substr(0, 8), "Zeile 3 ");
  EXPECT_EQ(platform::CursorY(), 24);
}

TEST_F(EdTest, TheCursorComesBackToItsCaller) {
  Load(Numbered(50));
  Edit(Times(3, Ctrl('X')) + Times(4, Ctrl('D')), 2, 3, 10);
  EXPECT_EQ(x_, 6);
  EXPECT_EQ(y_, 6);
  EXPECT_EQ(z_, 13);
  Edit({}, x_, y_, z_);
  EXPECT_EQ(EditZ, 13);
  EXPECT_EQ(platform::RowText(7).substr(0, 8), "Zeile 13");
}

}  // namespace
}  // namespace gub::test
