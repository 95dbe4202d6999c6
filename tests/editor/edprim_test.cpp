// The editing primitives: typing with word wrap, Enter and indentation,
// tabulation, Backspace and unindentation, deleting, joining and splitting,
// ^Y and the blocks, ^P, and the line limit of 255.
#include "editor/edprim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed_support.h"
#include "editor/glob.h"
#include "platform/screen.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub::test {
namespace {

class EdPrimTest : public EditorTest {};

void WrapAt20() {
  EdKfg.WordWrap = true;
  EdKfg.RechterRand = 20;
}
// With Autotab off, Tab goes to fixed stops, which the cases show as 1 to 8 and 8 to 16.
void FixedTabs() { EdKfg.Autotab = false; }
void DirektIndent() { EdKfg.DirektIndent = true; }
// Gives "FT" an entry in Steuerliste, so ^P followed by "FT" inserts the control word at once;
// without it a definition dialog opens, as the last tests show.
void FtDefined() { AppendLine(Steuerliste, "FT 27 69"); }

const Keys kEnter = K("\r");
const Keys kTab = K("\t");
const Keys kBackspace = Ctrl('H');
// Put in front of a case's keys so that the keys after it run in overwrite mode.
const Keys kOverwrite = Ctrl('V');

TEST_F(EdPrimTest, EditingPrimitives) {
  // A line of exactly the 255-character limit, used by the cases that expect a bell.
  const std::string a255(255, 'a');
  // One table row per behaviour: the starting text and cursor, the keys, and the expected text,
  // cursor and number of bells.
  struct Case {
    const char* what;
    void (*setup)();
    Lines text;
    // The starting column and line, both counted from 1.
    int32_t x, z;
    Keys keys;
    Lines result;
    int32_t ex, ez;
    // The number of bell rings the keys must cause; it is 0 wherever an edit is accepted.
    int bells;
  };
  const std::vector<Case> cases = {
      // Word wrap
      {"the last word goes down, the cursor behind it", WrapAt20,
       {"aaaa bbbb cccc dddd eee"}, 24, 1, K("e"), {"aaaa bbbb cccc dddd", "eeee"}, 5, 2, 0},
      {"a plain line wraps at column 21", WrapAt20, {"aaaa bbbb cccc dddd"}, 20, 1, K("ee"),
       {"aaaa bbbb cccc", "ddddee"}, 7, 2, 0},
      {"a control word wraps three columns later", WrapAt20,
       {"\x1C" "FTaaaa bbbb cccc dddd"}, 23, 1, K("ee"), {"\x1C" "FTaaaa bbbb cccc", "ddddee"},
       7, 2, 0},
      {"not before", WrapAt20, {"\x1C" "FTaaaa bbbb cccc dddd"}, 23, 1, K("e"),
       {"\x1C" "FTaaaa bbbb cccc dddde"}, 24, 1, 0},
      {"the wrapped word keeps the indentation", WrapAt20, {"    aaaa bbbb cccc d"}, 21, 1,
       K("d"), {"    aaaa bbbb cccc", "    dd"}, 7, 2, 0},
      {"no wrap in overwrite mode", WrapAt20, {"aaaa bbbb cccc dddd"}, 20, 1, kOverwrite + K("ee"),
       {"aaaa bbbb cccc ddddee"}, 22, 1, 0},
      // Enter
      {"Enter splits in insert mode", nullptr, {"abcdef"}, 3, 1, kEnter, {"ab", "cdef"}, 1, 2, 0},
      {"Enter in overwrite mode does not split", nullptr, {"abcdef", "ghi"}, 3, 1,
       kOverwrite + kEnter, {"abcdef", "ghi"}, 1, 2, 0},
      {"Enter in overwrite mode on the last line appends one", nullptr, {"abc"}, 2, 1,
       kOverwrite + kEnter, {"abc", ""}, 1, 2, 0},
      {"Enter indents as the line above", nullptr, {"    abc"}, 8, 1, kEnter + K("x"),
       {"    abc", "    x"}, 6, 2, 0},
      {"below an empty line: from the line above it", nullptr, {"    abc", ""}, 1, 2,
       kEnter + K("x"), {"    abc", "", "    x"}, 6, 3, 0},
      {"below an empty line with DirektIndent: none", DirektIndent, {"    abc", ""}, 1, 2,
       kEnter + K("x"), {"    abc", "", "x"}, 2, 3, 0},
      {"marks do not count as indentation", nullptr, {"  \x1C!1  abc"}, 11, 1, kEnter + K("x"),
       {"  \x1C!1  abc", "    x"}, 6, 2, 0},
      // Tab
      {"fixed tabs: 1 to 8", FixedTabs, {""}, 1, 1, kTab, {""}, 8, 1, 0},
      {"fixed tabs: 8 to 16", FixedTabs, {""}, 8, 1, kTab, {""}, 16, 1, 0},
      {"fixed tabs: nothing from 246", FixedTabs, {""}, 246, 1, kTab, {""}, 246, 1, 0},
      {"fixed tabs insert blanks inside the line", FixedTabs, {"abc"}, 1, 1, kTab,
       {"       abc"}, 8, 1, 0},
      {"fixed tabs in overwrite mode only move", FixedTabs, {"abc"}, 1, 1, kOverwrite + kTab,
       {"abc"}, 8, 1, 0},
      {"autotab from column 2", nullptr, {"abc   def   ghi", ""}, 2, 2, kTab,
       {"abc   def   ghi", ""}, 7, 2, 0},
      {"autotab from column 7", nullptr, {"abc   def   ghi", ""}, 7, 2, kTab + K("x"),
       {"abc   def   ghi", std::string(12, ' ') + "x"}, 14, 2, 0},
      {"autotab inserts inside the line", nullptr, {"abc   def", "xy"}, 1, 2, kTab,
       {"abc   def", "      xy"}, 7, 2, 0},
      {"autotab skips short lines", nullptr, {"abc   def", "ab", ""}, 2, 3, kTab,
       {"abc   def", "ab", ""}, 7, 3, 0},
      {"autotab: no stop, no move", nullptr, {"abc", ""}, 2, 2, kTab, {"abc", ""}, 2, 2, 0},
      {"autotab ignores control words above", nullptr, {"\x1C" "FTabc   def", ""}, 2, 2, kTab,
       {"\x1C" "FTabc   def", ""}, 7, 2, 0},
      // Backspace
      {"unindent to the line above", nullptr, {"  abc", "    x"}, 5, 2, kBackspace,
       {"  abc", "  x"}, 3, 2, 0},
      {"unindent with DirektIndent to column 1", DirektIndent, {"      abc", "    x"}, 5, 2,
       kBackspace, {"      abc", "x"}, 1, 2, 0},
      {"column 1 of line 1: nothing", nullptr, {"abc"}, 1, 1, kBackspace, {"abc"}, 1, 1, 0},
      {"column 1 joins to the line above", nullptr, {"ab", "cd"}, 1, 2, kBackspace, {"abcd"}, 3, 1,
       0},
      {"inside a line one character", nullptr, {"abc"}, 3, 1, kBackspace, {"ac"}, 2, 1, 0},
      {"in overwrite mode too", nullptr, {"abc"}, 3, 1, kOverwrite + kBackspace, {"ac"}, 2, 1, 0},
      // Deleting, joining, splitting
      {"^T deletes a word and its blanks", nullptr, {"Hallo Welt"}, 1, 1, Ctrl('T'), {"Welt"}, 1, 1,
       0},
      {"^T on a comma", nullptr, {"a,  b"}, 2, 1, Ctrl('T'), {"ab"}, 2, 1, 0},
      {"^T behind the end joins", nullptr, {"ab", "cd"}, 4, 1, Ctrl('T'), {"ab cd"}, 4, 1, 0},
      {"^G behind the end joins", nullptr, {"ab", "cd"}, 4, 1, Ctrl('G'), {"ab cd"}, 4, 1, 0},
      {"^G deletes under the cursor", nullptr, {"abc"}, 2, 1, Ctrl('G'), {"ac"}, 2, 1, 0},
      {"^N splits, the cursor stays", nullptr, {"abcdef"}, 3, 1, Ctrl('N'), {"ab", "cdef"}, 3, 1,
       0},
      {"^Y deletes the line", nullptr, {"a", "bb", "c"}, 2, 2, Ctrl('Y'), {"a", "c"}, 1, 2, 0},
      {"^Y on the first line", nullptr, {"a", "bb"}, 2, 1, Ctrl('Y'), {"bb"}, 1, 1, 0},
      {"^Y on the last line empties it", nullptr, {"a", "bb"}, 2, 2, Ctrl('Y'), {"a", ""}, 1, 2, 0},
      // ^P
      {"^P inserts a control word", FtDefined, {"abc"}, 1, 1, Ctrl('P') + K("FT"),
       {"\x1C" "FTabc"}, 4, 1, 0},
      {"^P: Backspace takes a letter back, other keys count nothing", FtDefined, {"abc"}, 1, 1,
       Ctrl('P') + K("X") + kBackspace + K("F1 T"), {"\x1C" "FTabc"}, 4, 1, 0},
      {"^P: Esc inserts nothing", FtDefined, {"abc"}, 1, 1, Ctrl('P') + K("F\x1B"), {"abc"}, 1, 1,
       0},
      // The line limit
      {"a full line refuses a character", nullptr, {a255}, 1, 1, K("b"), {a255}, 1, 1, 1},
      {"also in overwrite mode", nullptr, {a255}, 1, 1, kOverwrite + K("b"), {a255}, 1, 1, 1},
      {"a last blank makes room", nullptr, {std::string(254, 'a') + " "}, 1, 1, K("b"),
       {"b" + std::string(254, 'a')}, 2, 1, 0},
      {"no character behind column 255", nullptr, {""}, 255, 1, K("bc"),
       {std::string(254, ' ') + "b"}, 255, 1, 1},
      {"a join beyond 255 rings", nullptr, {std::string(200, 'a'), std::string(56, 'b')}, 201, 1,
       Ctrl('G'), {std::string(200, 'a'), std::string(56, 'b')}, 201, 1, 1},
      {"a join to 255 works", nullptr, {std::string(200, 'a'), std::string(55, 'b')}, 201, 1,
       Ctrl('G'), {std::string(200, 'a') + std::string(55, 'b')}, 201, 1, 0},
      {"Backspace joining beyond 255 rings", nullptr, {std::string(200, 'a'), std::string(56, 'b')},
       1, 2, kBackspace, {std::string(200, 'a'), std::string(56, 'b')}, 201, 1, 1},
      {"a tab beyond 255 rings", FixedTabs, {std::string(250, 'a')}, 1, 1, kTab,
       {std::string(250, 'a')}, 1, 1, 1},
  };
  // Editor settings are globals, so each case resets them and StzTool before its own setup runs;
  // otherwise one case's WordWrap or DirektIndent would leak into the next.
  for (const Case& c : cases) {
    ResetEditorGlob();
    StzToolUnitInit();
    if (c.setup != nullptr) c.setup();
    Load(c.text);
    // Taking the count before the edit means only this case's rings are compared, for example 200
    // plus 56 characters joined makes 256 and rings once, while 200 plus 55 makes 255 and joins.
    const int bells = platform::BellCount();
    // Starts the keys at column c.x of line c.z.
    Edit(c.keys, c.x, 1, c.z);
    EXPECT_EQ(Text(), c.result) << c.what;
    EXPECT_EQ(x_, c.ex) << c.what;
    EXPECT_EQ(z_, c.ez) << c.what;
    EXPECT_EQ(platform::BellCount() - bells, c.bells) << c.what;
  }
}

// Deletes one line relative to a block and checks where the block's ends move to. A line above
// shifts both ends up by one line. Deleting the start line moves the start to column 1 of the line
// that follows. Deleting the end line moves the end to column 255 of the line before it. A line
// below changes nothing.
TEST_F(EdPrimTest, CtrlYRenumbersTheBlock) {
  // The block runs from line 2 column 3 to line 4 column 2; the cursor ends
  // on line 4.
  const Keys block = Times(2, Ctrl('X', true));
  struct Case {
    const char* what;
    Keys moves;
    int32_t sx, sz, ex, ez;
  };
  const std::vector<Case> cases = {
      {"a line above", Times(3, Ctrl('E')), 3, 1, 2, 3},
      {"its start line", Times(2, Ctrl('E')), 1, 2, 2, 3},
      {"a line inside", Ctrl('E'), 3, 2, 2, 3},
      {"its end line", {}, 3, 2, 255, 3},
      {"a line below", Ctrl('X'), 3, 2, 2, 4},
  };
  for (const Case& c : cases) {
    Load({"l1", "line2", "line3", "line4", "line5", "line6"});
    Edit(block + c.moves + Ctrl('Y'), 3, 2, 2);
    EXPECT_EQ(PosBlAnf.tx, c.sx) << c.what;
    EXPECT_EQ(PosBlAnf.tz, c.sz) << c.what;
    EXPECT_EQ(PosBlEnd.tx, c.ex) << c.what;
    EXPECT_EQ(PosBlEnd.tz, c.ez) << c.what;
    // Every case deletes exactly one of the six lines.
    EXPECT_EQ(CountLines(T_), 5) << c.what;
  }
  // A block on the deleted line alone goes.
  Load({"l1", "line2", "line3"});
  Edit(Times(2, Ctrl('D', true)) + Ctrl('Y'), 3, 2, 2);
  EXPECT_EQ(PosBlAnf.tz, 0);
  EXPECT_EQ(PosBlEnd.tz, 0);
  EXPECT_EQ(CtrlYBuffer, "line2");
}

// The block starts as columns 4 to 6. Typing "x" at column 2 moves it to 5 to 7. Typing "y" at
// column 7, inside the block, moves only the end, to 8. ^G then deletes the "f" under the cursor
// at column 8, which brings the end back to 7.
TEST_F(EdPrimTest, BlockColumnsFollowTypingOnTheirLine) {
  Load({"abcdefghij"});
  // Block columns 4..6 ("def"); typing left of it moves both columns, inside
  // it the end, and so does a deletion inside it.
  Edit(Times(3, Ctrl('D', true)) + Times(5, Ctrl('S')) + K("x") + Times(4, Ctrl('D')) + K("y") +
           Ctrl('G'),
       4);
  // Starting from "abcdefghij", "x" is inserted after the "a" and "y" replaces the "f", which ^G
  // deleted.
  EXPECT_EQ(Text(), Lines{"axbcdeyghij"});
  EXPECT_EQ(PosBlAnf.tx, 5);
  EXPECT_EQ(PosBlEnd.tx, 7);
}

TEST_F(EdPrimTest, ControlWordWithoutDefinitionOpensTheDialogBelowTheCursor) {
  Load({"abc"});
  // Esc leaves the dialog, but the control word typed before it is still inserted.
  Edit(Ctrl('P') + K("FT") + K("\x1B"));
  EXPECT_EQ(Text(), Lines{"\x1C" "FTabc"});
  // The wait after "T" is the dialog's, at row 15 for a cursor on row 2.
  EXPECT_NE(At(3).Row(15).find("Steuerzeichen definieren"), std::string::npos);
  EXPECT_NE(At(2).Row(1).find("Steuerzeichen eingeben: F "), std::string::npos);

  // Lower down the dialog opens at the top, and the cursor comes back into
  // the editing window behind the control word.
  Load({"abc"});
  // The cursor starts lower in the window here, so the dialog opens at the top of the screen.
  EditIn(Ctrl('P') + K("KU") + K("\x1B"), 14, 12, true);
  EXPECT_NE(At(3).Row(2).find("Steuerzeichen definieren"), std::string::npos);
  // Column 4 lies just behind the three bytes of the inserted control word.
  EXPECT_EQ(platform::CursorX(), 4);
  EXPECT_EQ(platform::CursorY(), 15);
}

// Checks which keys set TextGeaendert: a tab in overwrite mode only moves, whereas Backspace
// deletes in either mode.
TEST_F(EdPrimTest, EveryChangeMarksTheText) {
  struct Case {
    const char* what;
    Keys keys;
    bool changed;
  };
  const std::vector<Case> cases = {
      {"Backspace in overwrite mode", kOverwrite + kBackspace, true},
      {"Backspace in insert mode", kBackspace, true},
      {"a character", K("x"), true},
      {"Enter", kEnter, true},
      {"^Y", Ctrl('Y'), true},
      {"moves", Ctrl('D') + Ctrl('S') + Ctrl('X') + Ctrl('F') + Ctrl('Z'), false},
      {"a tab in overwrite mode", kOverwrite + kTab, false},
      {"the mode", kOverwrite, false},
      {"a Shift selection", Times(2, Ctrl('D', true)), false},
  };
  for (const Case& c : cases) {
    // TextGeaendert and InsertMode are set again before every Load, because both are globals that
    // the previous case may have changed.
    TextGeaendert = false;
    EdKfg.InsertMode = true;
    Load({"abc", "def"});
    Edit(c.keys, 3);
    EXPECT_EQ(TextGeaendert, c.changed) << c.what;
  }
}

}  // namespace
}  // namespace gub::test
