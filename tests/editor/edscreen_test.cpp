// The editor's screen: the status line, sideways scrolling, the block
// highlight in line and column mode, the text-end marker and the shown
// control bytes.
#include "editor/edscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed_support.h"
#include "editor/glob.h"
#include "platform/screen.h"
#include "ui/stztool.h"

namespace gub::test {
namespace {

class EdScreenTest : public EditorTest {
 protected:
  // The attributes of columns from..to of a snapshot's row.
  std::vector<int> Attrs(const Snapshot& s, int row, int from, int to) {
    std::vector<int> a;
    for (int x = from; x <= to; ++x) a.push_back(s.Attr(x, row));
    return a;
  }
};

// An 80-column row with texts at their columns.
std::string Row(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string row(80, ' ');
  for (const auto& [col, text] : parts) {
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  }
  return row;
}

TEST_F(EdScreenTest, TheStatusLine) {
  Load({"abc"});
  Edit(K("x"), 2);
  EXPECT_EQ(At(0).Row(1), Row({{4, "Z:"}, {6, "    1"}, {12, "S:"}, {14, "  2"}, {20, "Einf"},
                              {25, "Autotab"}, {33, "Ausr"}, {38, "RA"}, {43, "Flt"},
                              {68, "TEST.TXT"}}));
  EXPECT_EQ(Attrs(At(0), 1, 1, 80), std::vector<int>(80, 120));
  // The typed character marks the text changed and moves the column.
  EXPECT_EQ(At(1).Row(1).substr(13, 3), "  3");
  EXPECT_EQ(At(1).Row(1)[40], '*');

  EdKfg.InsertMode = false;
  EdKfg.Autotab = false;
  EdKfg.Autoindent = false;
  EdKfg.Autounindent = false;
  EdKfg.RightJustify = true;
  EdKfg.WordWrap = true;
  EdKfg.StatusStatus = true;
  Spaltblockmodus = true;
  TextGeaendert = false;
  Load(std::vector<std::string>(12345, ""));
  Edit({}, 123, 1, 12345);
  EXPECT_EQ(At(0).Row(1), Row({{4, "Z:"}, {6, "12345"}, {12, "S:"}, {14, "123"}, {20, "Über"},
                              {25, "Tab=  8"}, {43, "Blk"}, {47, "WU"}, {50, "SB"},
                              {68, "TEST.TXT"}}));
  // Broken up: only the texts in the status colour.
  EXPECT_EQ(At(0).Attr(3, 1), 7);
  EXPECT_EQ(At(0).Attr(4, 1), 120);
  EXPECT_EQ(At(0).Attr(24, 1), 7);
  EXPECT_EQ(At(0).Attr(25, 1), 120);
}

TEST_F(EdScreenTest, TheViewScrollsSidewaysByScrollsprung) {
  std::string line;
  for (int i = 0; i < 100; ++i) line += static_cast<char>('A' + i % 26);
  Load({line});
  Edit(Times(79, Ctrl('D')) + Times(70, Ctrl('S')));
  // At column 80 the view starts at text column 11, the cursor in window column 70.
  EXPECT_EQ(At(79).Row(2).substr(0, 3), "KLM");
  EXPECT_EQ(At(78).Row(2).substr(0, 3), "ABC");
  // Back at column 10 it starts at column 1 again.
  EXPECT_EQ(At(148).Row(2).substr(0, 3), "KLM");
  EXPECT_EQ(At(149).Row(2).substr(0, 3), "ABC");
  EXPECT_EQ(x_, 10);
  EXPECT_EQ(platform::CursorX(), 10);

  Edit(Times(79, Ctrl('D')));
  EXPECT_EQ(platform::CursorX(), 70);
  EXPECT_EQ(platform::CursorY(), 2);

  // A step wider than the view scrolls by the view's width, the cursor in its first column.
  EdKfg.Scrollsprung = 80;
  Edit(Times(79, Ctrl('D')));
  EXPECT_EQ(platform::CursorX(), 1);
  EdKfg.Scrollsprung = 10;

  // With ScrollPos1Zwang the view goes back as soon as the cursor is left of column 79.
  EdKfg.ScrollPos1Zwang = true;
  Edit(Times(79, Ctrl('D')) + Times(2, Ctrl('S')));
  EXPECT_EQ(At(80).Row(2).substr(0, 3), "KLM");
  EXPECT_EQ(At(81).Row(2).substr(0, 3), "ABC");
}

TEST_F(EdScreenTest, BlockHighlightInLineMode) {
  Load({"aaaaaaaa", "bbbbbbbb", "cccccccc"});
  Edit(Times(2, Ctrl('X', true)), 3);  // from line 1 column 3 to line 3 column 2
  EXPECT_EQ(Attrs(Last(), 2, 1, 9), (std::vector<int>{7, 7, 112, 112, 112, 112, 112, 112, 7}));
  EXPECT_EQ(Attrs(Last(), 3, 1, 9), (std::vector<int>{112, 112, 112, 112, 112, 112, 112, 112, 7}));
  EXPECT_EQ(Attrs(Last(), 4, 1, 9), (std::vector<int>{112, 112, 7, 7, 7, 7, 7, 7, 7}));

  // Columns 5 to 10 of one line: exactly six columns.
  Load({"aaaaaaaaaaaaaaa"});
  Edit(Times(6, Ctrl('D', true)), 5);
  EXPECT_EQ(Attrs(Last(), 2, 3, 12),
            (std::vector<int>{7, 7, 112, 112, 112, 112, 112, 112, 7, 7}));
}

TEST_F(EdScreenTest, BlockHighlightInColumnMode) {
  Spaltblockmodus = true;
  Load({std::string(24, 'a'), std::string(12, 'b'), std::string(24, 'c')});
  // From line 1 column 10 to line 3 column 20.
  Edit(Times(2, Ctrl('X', true)) + Times(11, Ctrl('D', true)), 10);
  ASSERT_EQ(PosBlEnd.tx, 20);
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(Last().Attr(9, row), 7) << row;
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(Last().Attr(x, row), 112) << row << " " << x;
    EXPECT_EQ(Last().Attr(21, row), 7) << row;
  }
  // The short line shows blanks in the block colour up to the end column.
  EXPECT_EQ(Last().Row(3).substr(9, 12), "bbb         ");
}

TEST_F(EdScreenTest, TheTextEndMarker) {
  EdKfg.TextEndMarked = true;
  Load({"eins", "zwei", "drei"});
  Edit({});
  EXPECT_EQ(At(0).Row(5).substr(0, 17), ">>> TEXTENDE <<< ");
  std::vector<int> marker(16, 120);
  marker.push_back(7);
  EXPECT_EQ(Attrs(At(0), 5, 1, 17), marker);
  EXPECT_EQ(At(0).Row(6), std::string(80, ' '));
}

TEST_F(EdScreenTest, ControlBytesShowAsGlyphs) {
  SteuerZch = '/';
  Load({std::string("\x1C") + "FT\x1C!!\x07\x08\x0A\x01x\x1C" "1z\x1B"});
  Edit({});
  EXPECT_EQ(At(0).Row(2).substr(0, 16), std::string("/FT/!!78:\x01x/1z\x1B "));
  EXPECT_EQ(Attrs(At(0), 2, 1, 16),
            (std::vector<int>{78, 78, 78, 247, 247, 247, 32, 32, 32, 7, 7, 247, 247, 247, 7, 7}));
}

}  // namespace
}  // namespace gub::test
