/*
 * Tests a doubly linked text list, whose handle points at a current line, and two viewers that
 * draw such a list in a screen area. The helpers build lists by appending and read them back along
 * both Vor and Rueck, so a broken link in either direction shows as a mismatch. ListTest frees its
 * list in TearDown, whatever line is current. ViewerTest paints a dotted background and builds a
 * list of ten names. Before each viewer call it queues the keys, and afterwards it checks that
 * every queued key was read and what was drawn, cell by cell.
 */
#include "ui/listtool.h"

#include <gtest/gtest.h>

#include <initializer_list>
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

// ---- Helpers ---------------------------------------------------------------

// A list built as every filler builds it; the current line is the last.
TextListe Build(std::initializer_list<const char*> lines) {
  // Starting from nullptr lets the first AppendLine create the list; each append makes the new
  // line current, so the handle returned stands on the last text.
  TextListe t = nullptr;
  for (const char* line : lines) AppendLine(t, line);
  return t;
}

// The line must be non-null; MakeStatString turns the stored text into a std::string that can be
// compared with literals.
std::string Text(const TextZeile* line) {
  std::string s;
  MakeStatString(line->Zeile, s);
  return s;
}

// The texts from the first line forward.
std::vector<std::string> Forward(TextListe t) {
  while (t != nullptr && t->Rueck != nullptr) t = t->Rueck;
  // Once rewound along Rueck to the head, the walk along Vor visits each line once; an empty list
  // gives an empty vector.
  std::vector<std::string> texts;
  for (; t != nullptr; t = t->Vor) texts.push_back(Text(t));
  return texts;
}

// The texts from the last line backward, reversed: equal to Forward when
// both directions are linked alike.
std::vector<std::string> Backward(TextListe t) {
  while (t != nullptr && t->Vor != nullptr) t = t->Vor;
  std::vector<std::string> texts;
  // Inserting each text at the front undoes the backward order, so the result matches Forward only
  // if every Rueck link mirrors a Vor link.
  for (; t != nullptr; t = t->Rueck) texts.insert(texts.begin(), Text(t));
  return texts;
}

using Lines = std::vector<std::string>;

class ListTest : public ::testing::Test {
 protected:
  // EraseList frees from the first line even when a later line is current, so tests may leave the
  // list anywhere.
  void TearDown() override { EraseList(list); }
  TextListe list = nullptr;
};

// ---- Building and walking ----------------------------------------------------

TEST_F(ListTest, AppendBuildsInOrderWithTheLastCurrent) {
  NewList(list);
  AppendLine(list, "eins");
  AppendLine(list, "zwei");
  AppendLine(list, "drei");
  EXPECT_EQ(Text(list), "drei");
  EXPECT_EQ(Forward(list), (Lines{"eins", "zwei", "drei"}));
  EXPECT_EQ(Backward(list), (Lines{"eins", "zwei", "drei"}));
  // Counting from each of the three positions shows that CountLines counts the whole list, not
  // just the rest behind the current line.
  for (int32_t nr = 1; nr <= 3; ++nr) {
    FindLine(list, nr);
    EXPECT_EQ(CountLines(list), 3) << "from line " << nr;
  }
}

TEST_F(ListTest, AppendInTheMiddleLinksBehindTheCurrentLine) {
  list = Build({"a", "c"});
  // Moving back to "a" makes the append land between "a" and "c" rather than at the end.
  SetupTextListe(list);
  AppendLine(list, "b");
  EXPECT_EQ(Text(list), "b");
  EXPECT_EQ(Forward(list), (Lines{"a", "b", "c"}));
  EXPECT_EQ(Backward(list), (Lines{"a", "b", "c"}));
}

TEST_F(ListTest, InsertLinksBeforeTheCurrentLine) {
  InsertLine(list, "b");  // on an empty list: the only line
  EXPECT_EQ(Forward(list), (Lines{"b"}));
  InsertLine(list, "a");  // on the first line: the new first line
  EXPECT_EQ(Text(list), "a");
  // The new head has no back link, so an insert before the first line must reset Rueck.
  EXPECT_EQ(list->Rueck, nullptr);
  // From "b", appending "d" makes "d" current, so the following insert puts "c" between "b" and
  // "d".
  LastLine(list);
  AppendLine(list, "d");
  InsertLine(list, "c");
  EXPECT_EQ(Text(list), "c");
  EXPECT_EQ(Forward(list), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(Backward(list), (Lines{"a", "b", "c", "d"}));
}

TEST_F(ListTest, NewLinesHaveNoFlagsAndTextsCutAt255) {
  list = Build({"x"});
  // 300 characters are stored as the first 255; a new line's flag word Switch starts at 0.
  AppendLine(list, std::string(300, 'y'));
  EXPECT_EQ(list->Switch, 0);
  EXPECT_EQ(Text(list), std::string(255, 'y'));
  InsertLine(list, "");
  EXPECT_EQ(list->Switch, 0);
  EXPECT_EQ(Text(list), "");
}

TEST_F(ListTest, DeleteLine) {
  // at is the line deleted, left the texts remaining, current the text the handle stands on
  // afterwards.
  struct Case {
    int32_t at;
    Lines left;
    const char* current;  // nullptr: the list is empty
  };
  const Case cases[] = {
      {1, {"b", "c"}, "b"},  // the next line becomes current
      {2, {"a", "c"}, "c"},
      {3, {"a", "b"}, "b"},  // the last line: the previous one
  };
  for (const Case& c : cases) {
    TextListe t = Build({"a", "b", "c"});
    FindLine(t, c.at);
    DeleteLine(t);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(t), c.current) << "deleting line " << c.at;
    EXPECT_EQ(Forward(t), c.left) << "deleting line " << c.at;
    EXPECT_EQ(Backward(t), c.left) << "deleting line " << c.at;
    // Each case builds and frees its own list; the fixture's list stays empty.
    EraseList(t);
  }
}

TEST_F(ListTest, DeleteTheOnlyLineLeavesTheListEmpty) {
  list = Build({"allein"});
  DeleteLine(list);
  // Deleting the last remaining line sets the handle itself to nullptr.
  EXPECT_EQ(list, nullptr);
  DeleteLine(list);  // nothing on an empty list
  EXPECT_EQ(list, nullptr);
}

TEST_F(ListTest, FindLineClampsToTheList) {
  list = Build({"a", "b", "c"});
  const std::pair<int32_t, const char*> cases[] = {
      {0, "a"}, {-7, "a"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "c"}, {1000, "c"},
  };
  for (const auto& [nr, expected] : cases) {
    SetupTextListe(list);
    FindLine(list, 2);  // from a line in the middle
    FindLine(list, nr);
    EXPECT_EQ(Text(list), expected) << "line " << nr;
  }
}

// Each walker leaves an empty handle nullptr, and each query gives its empty answer instead of
// failing.
TEST_F(ListTest, WalkingAnEmptyListKeepsItEmpty) {
  SetupTextListe(list);
  EXPECT_EQ(list, nullptr);
  LastLine(list);
  EXPECT_EQ(list, nullptr);
  FindLine(list, 3);
  EXPECT_EQ(list, nullptr);
  EXPECT_TRUE(EoT(list));
  EXPECT_EQ(ReadLine(list), "");
  EXPECT_EQ(CountLines(list), 0);
  EXPECT_EQ(ListSize(list), 0);
  EXPECT_EQ(MaxZeilLg(list, 1, 10), 0);
}

TEST_F(ListTest, FirstAndLastLine) {
  list = Build({"a", "b", "c"});
  FindLine(list, 2);
  SetupTextListe(list);
  EXPECT_EQ(Text(list), "a");
  LastLine(list);
  EXPECT_EQ(Text(list), "c");
}

TEST_F(ListTest, ReadLineStaysOnTheLastLine) {
  list = Build({"eins", "zwei"});
  SetupTextListe(list);
  EXPECT_FALSE(EoT(list));
  EXPECT_EQ(ReadLine(list), "eins");
  // EoT is already true once the current line is the last, before that line's text has been read.
  EXPECT_TRUE(EoT(list));
  EXPECT_EQ(ReadLine(list), "zwei");
  // On the last line ReadLine returns the same text again and does not move.
  EXPECT_EQ(ReadLine(list), "zwei");
  EXPECT_EQ(Text(list), "zwei");
}

TEST_F(ListTest, SizesCountTheWholeListFromAnyLine) {
  list = Build({"ab", "", "xyz"});
  for (int32_t nr = 1; nr <= 3; ++nr) {
    FindLine(list, nr);
    // Each line counts its length plus 19: 21 for "ab", 19 for "", 22 for "xyz", 62 in all,
    // whichever line is current.
    EXPECT_EQ(ListSize(list), (2 + 19) + (0 + 19) + (3 + 19)) << "from line " << nr;
    EXPECT_EQ(CountLines(list), 3) << "from line " << nr;
  }
}

TEST_F(ListTest, CopiesOfTheListVariableDoNotMoveIt) {
  list = Build({"a", "b", "c"});
  FindLine(list, 2);
  CountLines(list);
  ListSize(list);
  MaxZeilLg(list, 1, 3);
  FindMatchingLineNr(list, "c");
  EXPECT_EQ(Text(list), "b");
}

TEST_F(ListTest, MaxZeilLg) {
  // Lengths 1, 5, 3, 2; the current line is moved to 2 so the results cannot depend on it.
  list = Build({"a", "fuenf", "dre", "zw"});
  FindLine(list, 2);
  struct Case {
    int32_t from, to, expected;
  };
  const Case cases[] = {
      {1, 4, 5}, {3, 4, 3}, {3, 100, 3},  // stops at the last line
      {4, 2, 0},                          // an empty range
      {0, 1, 1}, {2, 2, 5}, {5, 9, 0},    // behind the last line: no line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaxZeilLg(list, c.from, c.to), c.expected) << c.from << ".." << c.to;
  }
}

TEST_F(ListTest, LoescheTextCutsTheListAtTheCurrentLine) {
  list = Build({"a", "b", "c", "d"});
  SetupTextListe(list);
  // Only the copy is moved to "c"; list still stands on "a" and is checked afterwards.
  TextListe rest = list;
  FindLine(rest, 3);
  // Frees "c" and "d" and sets the copy to nullptr; the Forward and Backward checks show that "b"
  // now ends the list in both directions.
  LoescheText(rest);
  EXPECT_EQ(rest, nullptr);
  EXPECT_EQ(Forward(list), (Lines{"a", "b"}));
  EXPECT_EQ(Backward(list), (Lines{"a", "b"}));
}

TEST_F(ListTest, LoescheTextFromTheFirstLineFreesAll) {
  list = Build({"a", "b"});
  SetupTextListe(list);
  // Cutting from the head frees every line and leaves the handle nullptr.
  LoescheText(list);
  EXPECT_EQ(list, nullptr);
  LoescheText(list);  // nothing on an empty list
}

TEST_F(ListTest, EraseListFreesFromTheFirstLineWhateverIsCurrent) {
  list = Build({"a", "b", "c"});
  FindLine(list, 2);
  EraseList(list);  // the leak check sees a line left over
  EXPECT_EQ(list, nullptr);
  EraseList(list);
}

// ---- Searching -------------------------------------------------------------

TEST_F(ListTest, FindMatchingLineSearchesForwardFromTheNextLine) {
  // The search ignores case and matches anywhere inside a line, as "das ALPHABET" shows.
  list = Build({"Alpha", "beta", "das ALPHABET", "gamma"});
  struct Case {
    int32_t from;
    const char* term;
    bool found;
    const char* current;
  };
  // When nothing is found the current line stays where it was, as the false cases show.
  const Case cases[] = {
      {1, "alpha", true, "das ALPHABET"},  // the current line itself is passed over
      {3, "alpha", false, "das ALPHABET"}, // none further down
      {1, "ETA", true, "beta"},
      {2, "a b", false, "beta"},
      {4, "a", false, "gamma"},            // at the last line
      {1, "", true, "beta"},               // an empty term is in every line
  };
  for (const Case& c : cases) {
    FindLine(list, c.from);
    // sw is preset to the opposite of the expected result, so a FindMatchingLine that left it
    // untouched would fail.
    bool sw = !c.found;
    FindMatchingLine(list, c.term, sw);
    EXPECT_EQ(sw, c.found) << "'" << c.term << "' from " << c.from;
    EXPECT_EQ(Text(list), c.current) << "'" << c.term << "' from " << c.from;
  }
  // On an empty list the search reports false and the handle stays nullptr.
  TextListe empty = nullptr;
  bool sw = true;
  FindMatchingLine(empty, "a", sw);
  EXPECT_FALSE(sw);
  EXPECT_EQ(empty, nullptr);
}

TEST_F(ListTest, FindMatchingLineNrNeedsTheWholeLineInAnyCase) {
  list = Build({"ABCD", "ABC", "Größe", "abc"});
  FindLine(list, 3);
  const std::pair<const char*, int32_t> cases[] = {
      {"abc", 2},    // ignores case, the first such line
      {"AB", 0},     // a part of a line is not enough
      {"abcd ", 0},  // nor a line with more
      {"GRÖßE", 3},  // umlauts in capitals; ß stays
      {"xyz", 0},
  };
  for (const auto& [term, expected] : cases) {
    EXPECT_EQ(FindMatchingLineNr(list, term), expected) << term;
  }
  EXPECT_EQ(FindMatchingLineNr(nullptr, "abc"), 0);
}

// ---- Line flags ------------------------------------------------------------

TEST_F(ListTest, EachFlagIsItsOwnBit) {
  list = Build({"zeile"});
  for (int n : {1, 2, 9, 10, 16}) {
    // Flag n is bit n-1 of Switch: flag 1 is 0x0001, flag 9 is 0x0100, flag 16 is 0x8000.
    const uint16_t bit = static_cast<uint16_t>(1u << (n - 1));
    // Cleared before each n, so only the bit just set may be on.
    list->Switch = 0;
    SetLineSwitch(list, n);
    EXPECT_EQ(list->Switch, bit) << "flag " << n;
    EXPECT_TRUE(GetLineSwitch(list, n)) << "flag " << n;
    for (int other = 1; other <= 16; ++other) {
      if (other != n) {
        EXPECT_FALSE(GetLineSwitch(list, other)) << "flag " << other << " beside " << n;
      }
    }
    // InvLineSwitch toggles the bit; two toggles restore it.
    InvLineSwitch(list, n);
    EXPECT_FALSE(GetLineSwitch(list, n)) << "flag " << n;
    InvLineSwitch(list, n);
    EXPECT_TRUE(GetLineSwitch(list, n)) << "flag " << n;
    DelLineSwitch(list, n);
    EXPECT_EQ(list->Switch, 0) << "flag " << n;
    DelLineSwitch(list, n);  // clearing a clear flag keeps it clear
    EXPECT_EQ(list->Switch, 0) << "flag " << n;
  }
}

TEST_F(ListTest, FlagsBelongToTheirLine) {
  list = Build({"a", "b"});
  // Flag 9 goes on "b", the current last line, so the first line "a" must still read it as clear.
  SetLineSwitch(list, 9);
  SetupTextListe(list);
  EXPECT_FALSE(GetLineSwitch(list, 9));
  SetLineSwitch(list, 16);
  // Clearing flag 1 on "a", where it is not set, leaves flag 16 alone: 0x8000.
  DelLineSwitch(list, 1);
  EXPECT_EQ(list->Switch, 0x8000);
  LastLine(list);
  EXPECT_EQ(list->Switch, 0x0100);
}

TEST_F(ListTest, FlagsOutsideTheRangeAreAProgrammingError) {
  list = Build({"a"});
  // Valid numbers run from 1 to 16; each of the four calls throws for 0, 17 and -1 without
  // touching Switch.
  for (int n : {0, 17, -1}) {
    EXPECT_THROW(GetLineSwitch(list, n), ProgramError) << n;
    EXPECT_THROW(SetLineSwitch(list, n), ProgramError) << n;
    EXPECT_THROW(InvLineSwitch(list, n), ProgramError) << n;
    EXPECT_THROW(DelLineSwitch(list, n), ProgramError) << n;
  }
  EXPECT_EQ(list->Switch, 0);
}

TEST_F(ListTest, FlagsOfAnEmptyList) {
  // On an empty list the flag getter returns false and the setters do nothing.
  EXPECT_FALSE(GetLineSwitch(list, 1));
  SetLineSwitch(list, 1);
  InvLineSwitch(list, 1);
  DelLineSwitch(list, 1);
  EXPECT_EQ(list, nullptr);
}

// ---- The viewer ------------------------------------------------------------

const std::string kUp = "\x05", kDown = "\x18", kPgUp = "\x12", kPgDn = "\x03";
const std::string kLeft = "\x13", kRight = "\x04", kQuick = "\x11";
const std::string kEnter = "\r", kEsc = "\x1b";

// Repeats a key sequence n times, e.g. three page-downs.
std::string Times(int n, const std::string& keys) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

// The columns x1..x2 of a screen row.
std::string Cells(int y, int x1, int x2) { return platform::RowText(y).substr(x1 - 1, x2 - x1 + 1); }

class ViewerTest : public test::ScreenTest {
 protected:
  // Fills all 80 by 25 cells with '.' in attribute 7, so any cell the viewer writes stands out.
  void SetUp() override {
    ScreenTest::SetUp();
    // A background that shows which cells the viewer wrote.
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) platform::PutCell(x, y, '.', 7);
    }
    names = Build({"Anton", "Berta", "Cäsar", "Dora", "Emil", "Friedrich", "Gustav", "Heinrich",
                   "Ida", "Julius"});
    FindLine(names, 4);  // the viewer must not care where the list stands
  }
  void TearDown() override {
    EraseList(names);
    ScreenTest::TearDown();
  }

  // The chooser over the names in columns 5..14, rows 3..6.
  int32_t Choose(int32_t w, const std::string& keys, bool bar = ShowBarCursor) {
    // Queues the keys for the viewer's key reader; ChoosefromList takes the start line in w and
    // returns the chosen line there, or 0 on Esc.
    platform::ScriptChars(keys);
    // The area spans columns 5..14 and rows 3..6: ten columns, four rows.
    ChoosefromList(5, 3, 14, 6, names, w, bar);
    // A case that leaves the viewer before its last key shows up here.
    EXPECT_EQ(platform::ScriptRemaining(), 0u) << "keys left over";
    return w;
  }
  int32_t View(int32_t w, const std::string& keys) {
    platform::ScriptChars(keys);
    ListList(5, 3, 14, 6, names, w);
    EXPECT_EQ(platform::ScriptRemaining(), 0u) << "keys left over";
    return w;
  }
  void ExpectPage(const Lines& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      // Columns 4..15 include one cell on each side of the area, which must keep its '.', so
      // writes past the edges are caught.
      EXPECT_EQ(Cells(3 + i, 4, 15), "." + rows[i] + ".") << "row " << 3 + i;
    }
  }
  // The row of the bar cursor (0: none); every other cell in `attr`.
  int BarRow(unsigned char attr = 7) {
    int bar = 0;
    for (int y = 3; y <= 6; ++y) {
      for (int x = 5; x <= 14; ++x) {
        const unsigned char a = platform::AttrAt(x, y);
        // Cells in BarCursorAttr mark the bar, and all of them must lie in one row.
        if (a == BarCursorAttr) {
          EXPECT_TRUE(bar == 0 || bar == y) << "a second bar row " << y;
          bar = y;
        } else {
          EXPECT_EQ(a, attr) << "cell " << x << "," << y;
        }
      }
    }
    return bar;
  }

  TextListe names = nullptr;
};

// w is the start line, keys what is typed, expected the resulting w, what a label for failures.
struct KeysCase {
  int32_t w;
  std::string keys;
  int32_t expected;
  const char* what;
};

TEST_F(ViewerTest, ChooserMoves) {
  // A page is the four rows: 1 PgDn gives 5, three give 5, 9, then 10 clamped; "cd" finds Cäsar at
  // 3, then Dora at 4 from there.
  const KeysCase cases[] = {
      {1, kEnter, 1, "Enter takes the start line"},
      {3, kEnter, 3, ""},
      {0, kEnter, 1, "below the list: the first line"},
      {50, kEnter, 10, "beyond the list: the last line"},
      {1, kUp + kEnter, 1, "Up stops at the first line"},
      {1, kDown + kDown + kEnter, 3, ""},
      {1, " " + kEnter, 2, "a blank moves down"},
      {10, kDown + kEnter, 10, "Down stops at the last line"},
      {1, kPgDn + kEnter, 5, "a page is the height"},
      {1, Times(3, kPgDn) + kEnter, 10, ""},
      {9, kPgUp + kEnter, 5, ""},
      {3, kPgUp + kEnter, 1, ""},
      {4, kQuick + kPgDn + kEnter, 10, "Ctrl-PgDn"},
      {7, kQuick + kPgUp + kEnter, 1, "Ctrl-PgUp"},
      {4, kQuick + "g" + kEnter, 4, "^Q and another key: nothing, no search"},
      {4, kQuick + kLeft + kQuick + kRight + kLeft + kRight + kEnter, 4, "sideways only"},
      {5, "g" + kEnter, 7, "first letter"},
      {5, "j" + kEnter, 10, "lower case finds capitals"},
      {5, "b" + kEnter, 5, "the only B line lies above: nothing moves"},
      {5, "e" + kEnter, 5, "the current line is not found again"},
      {10, "a" + kEnter, 10, "at the last line"},
      {1, "z" + kEnter, 1, "no line"},
      {1, "cd" + kEnter, 4, "searches go on from the line found"},
      {1, kEsc, 0, "Esc"},
      {5, kDown + kEsc, 0, ""},
  };
  for (const KeysCase& c : cases) {
    EXPECT_EQ(Choose(c.w, c.keys), c.expected) << "from " << c.w << ": " << c.what;
  }
}

TEST_F(ViewerTest, ChooserSearchFindsUmlautsAndEqualLetters) {
  // A separate list checks that letter search folds ä onto Ä and that repeated letters step from
  // one D line to the next, stopping at the last without wrapping.
  TextListe t = Build({"ärger", "Ärmel", "Dach", "Dose", "dünn"});
  const KeysCase cases[] = {
      {1, "ä" + kEnter, 2, "ä finds Ä"},
      {1, "D" + kEnter, 3, ""},
      {1, "Dd" + kEnter, 4, "the next D line"},
      {1, "ddd" + kEnter, 5, ""},
      {1, "dddd" + kEnter, 5, "does not wrap to the first D line"},
  };
  for (const KeysCase& c : cases) {
    int32_t w = c.w;
    platform::ScriptChars(c.keys);
    // This area has three rows, starting at the screen's top-left cell.
    ChoosefromList(1, 1, 10, 3, t, w, ShowBarCursor);
    EXPECT_EQ(w, c.expected) << c.what;
  }
  EraseList(t);
}

TEST_F(ViewerTest, ListListMovesTheMiddleRow) {
  // Four rows: the position is the page's third row, from 3 up to 10 - 1.
  const KeysCase cases[] = {
      {1, kEnter, 3, "the first page"},
      {5, kEsc, 5, "Esc keeps the position"},
      {5, "x", 5, "any other key leaves"},
      {5, "g", 5, "no search"},
      {5, kDown + kDown + kEnter, 7, ""},
      {9, kDown + kEnter, 9, "the last page"},
      {3, kUp + kEnter, 3, ""},
      {1, kQuick + kPgDn + kEnter, 9, ""},
      {8, kQuick + kPgUp + kEnter, 3, ""},
      {4, kPgDn + kEnter, 8, ""},
  };
  for (const KeysCase& c : cases) {
    EXPECT_EQ(View(c.w, c.keys), c.expected) << "from " << c.w << ": " << c.what;
  }
}

TEST_F(ViewerTest, ListListOnAListShorterThanThePageNeverMovesBack) {
  TextListe t = Build({"a", "b"});
  int32_t w = 1;
  platform::ScriptChars(kDown + kEnter);
  ListList(5, 3, 14, 6, t, w);
  // With two lines, w=1 is still raised to 3, and Down cannot move beyond it.
  EXPECT_EQ(w, 3);
  ExpectPage({"a         ", "b         ", "          ", "          "});
  EraseList(t);
}

TEST_F(ViewerTest, ExtendedKeysLeaveWithTheScanCodeInLastSequence) {
  int32_t w = 4;
  // An extended key leaves the chooser with w set to 0, but leaves ListList with w unchanged.
  platform::ScriptExtended(platform::kbF1);
  ChoosefromList(5, 3, 14, 6, names, w, ShowBarCursor);
  EXPECT_EQ(w, 0);
  // LastSequence holds a NUL followed by the scan code of the key that ended the viewer.
  EXPECT_EQ(LastSequence.str(), (std::string{'\0', static_cast<char>(platform::kbF1)}));

  w = 4;
  platform::ScriptExtended(platform::kbF10);
  ListList(5, 3, 14, 6, names, w);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(LastSequence.str(), (std::string{'\0', static_cast<char>(platform::kbF10)}));

  w = 4;
  platform::ScriptChars(kEsc);
  ChoosefromList(5, 3, 14, 6, names, w, ShowBarCursor);
  // A plain key that ends the viewer is stored alone.
  EXPECT_EQ(LastSequence.str(), kEsc);
}

TEST_F(ViewerTest, CursorKeysArriveThroughTheKeyReader) {
  int32_t w = 2;
  platform::ScriptExtended(platform::kbDown);
  platform::ScriptExtended(platform::kbCtrlPgDn);
  platform::ScriptExtended(platform::kbUp);
  platform::ScriptChars(kEnter);
  ChoosefromList(5, 3, 14, 6, names, w, ShowBarCursor);
  // Down gives 3, Ctrl-PgDn gives 10, Up gives 9.
  EXPECT_EQ(w, 9);
}

TEST_F(ViewerTest, EmptyListReturnsAtOnce) {
  TextListe empty = nullptr;
  int32_t w = 5;
  // With no lines both viewers set w to 0, draw nothing, and leave the cursor and the window as
  // they were.
  ChoosefromList(5, 3, 14, 6, empty, w, ShowBarCursor);  // a key read would throw
  EXPECT_EQ(w, 0);
  w = 5;
  ListList(5, 3, 14, 6, empty, w);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(Cells(3, 1, 80), std::string(80, '.'));
  EXPECT_TRUE(CursorActive);
  EXPECT_EQ(platform::WindMaxY(), 25);
}

TEST_F(ViewerTest, PageAroundTheBar) {
  struct Case {
    int32_t w;
    Lines rows;
    int bar;
  };
  const Case cases[] = {
      {3, {"Anton     ", "Berta     ", "Cäsar     ", "Dora      "}, 5},
      {6, {"Dora      ", "Emil      ", "Friedrich ", "Gustav    "}, 5},
      {10, {"Gustav    ", "Heinrich  ", "Ida       ", "Julius    "}, 6},
  };
  for (const Case& c : cases) {
    Choose(c.w, kEnter);
    ExpectPage(c.rows);
    EXPECT_EQ(BarRow(), c.bar) << "at " << c.w;
  }
  // The rows just above and below the area stay untouched.
  EXPECT_EQ(Cells(2, 1, 80), std::string(80, '.'));
  EXPECT_EQ(Cells(7, 1, 80), std::string(80, '.'));
}

TEST_F(ViewerTest, ColoursOfTheBarAndTheLines) {
  BarCursorAttr = 0x4F;
  platform::TextAttr = 0x1E;
  // The bar is drawn in BarCursorAttr and the other lines in TextAttr, which is the same after the
  // call.
  Choose(2, kEnter);
  EXPECT_EQ(BarRow(0x1E), 4);
  EXPECT_EQ(platform::TextAttr, 0x1E);

  // With NoBarCursor no cell carries BarCursorAttr.
  Choose(2, kEnter, NoBarCursor);
  EXPECT_EQ(BarRow(0x1E), 0);
}

TEST_F(ViewerTest, ListListShowsThePageAroundTheMiddleRowWithoutBar) {
  View(5, kEnter);
  ExpectPage({"Cäsar     ", "Dora      ", "Emil      ", "Friedrich "});
  EXPECT_EQ(BarRow(), 0);
}

TEST_F(ViewerTest, RowsBehindTheListAreBlank) {
  TextListe t = Build({"eins", "zwei"});
  int32_t w = 1;
  platform::TextAttr = 0x1E;
  platform::ScriptChars(kEnter);
  ChoosefromList(5, 3, 14, 6, t, w, ShowBarCursor);
  ExpectPage({"eins      ", "zwei      ", "          ", "          "});
  EXPECT_EQ(BarRow(0x1E), 3);
  EraseList(t);
}

TEST_F(ViewerTest, SidewaysThroughLongLines) {
  // The longest text on the page has 20 characters, the area 10 columns:
  // the first column shown goes from 1 to 11.
  TextListe t = Build({"kurz", "ein sehr langer Text"});
  struct Case {
    std::string keys;
    std::string shortRow, longRow;
  };
  // Each Right shifts one column until column 11, where "anger Text" fills the area; Ctrl-Q Right
  // jumps there at once, Ctrl-Q Left back to column 1, and Left at column 1 stays.
  const Case cases[] = {
      {"", "kurz      ", "ein sehr l"},
      {kRight, "urz       ", "in sehr la"},
      {Times(15, kRight), "          ", "anger Text"},
      {kQuick + kRight, "          ", "anger Text"},
      {kQuick + kRight + kLeft, "          ", "langer Tex"},
      {kQuick + kRight + kQuick + kLeft, "kurz      ", "ein sehr l"},
      {kLeft, "kurz      ", "ein sehr l"},
  };
  for (const Case& c : cases) {
    int32_t w = 1;
    platform::ScriptChars(c.keys + kEnter);
    ChoosefromList(5, 3, 14, 6, t, w, ShowBarCursor);
    // Rows 3 and 4 hold the short and the long line; w restarts at 1 for each case.
    EXPECT_EQ(Cells(3, 5, 14), c.shortRow) << c.keys.size() << " keys";
    EXPECT_EQ(Cells(4, 5, 14), c.longRow) << c.keys.size() << " keys";
  }
  EraseList(t);
}

TEST_F(ViewerTest, NoSidewaysWhenEverythingFits) {
  // No name exceeds ten characters, so Right shifts nothing.
  Choose(1, kRight + kRight + kEnter);
  ExpectPage({"Anton     ", "Berta     ", "Cäsar     ", "Dora      "});
}

TEST_F(ViewerTest, TheBottomRightCellDoesNotScroll) {
  platform::PutCell(1, 1, 'M', 7);
  int32_t w = 10;
  platform::ScriptChars(kEnter);
  // The area fills the screen's bottom-right corner; w=10 puts the last page Gustav..Julius there,
  // with the bar reaching cell 80,25.
  ChoosefromList(71, 22, 80, 25, names, w, ShowBarCursor);
  EXPECT_EQ(w, 10);
  // Cell 1,1 keeps its 'M' and row 21 stays dotted, so writing the corner cell did not scroll the
  // screen; the full-screen window comes back afterwards.
  EXPECT_EQ(platform::RowText(1)[0], 'M');
  EXPECT_EQ(Cells(21, 71, 80), std::string(10, '.'));
  EXPECT_EQ(Cells(22, 71, 80), "Gustav    ");
  EXPECT_EQ(Cells(25, 71, 80), "Julius    ");
  EXPECT_EQ(platform::AttrAt(80, 25), BarCursorAttr);
  EXPECT_EQ(platform::WindMinX(), 1);
  EXPECT_EQ(platform::WindMinY(), 1);
  EXPECT_EQ(platform::WindMaxX(), 80);
  EXPECT_EQ(platform::WindMaxY(), 25);
}

TEST_F(ViewerTest, TheAreaLiesInTheCurrentWindow) {
  platform::Window(11, 6, 70, 20);
  int32_t w = 2;
  platform::ScriptChars(kEnter);
  // Area coordinates are relative to the current window, so column 1, row 1 falls on screen cell
  // 11,6; the window is kept unchanged.
  ChoosefromList(1, 1, 10, 3, names, w, ShowBarCursor);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(Cells(6, 10, 21), ".Anton     .");
  EXPECT_EQ(Cells(7, 10, 21), ".Berta     .");
  EXPECT_EQ(Cells(8, 10, 21), ".Cäsar     .");
  EXPECT_EQ(platform::AttrAt(11, 7), BarCursorAttr);
  EXPECT_EQ(platform::WindMinX(), 11);
  EXPECT_EQ(platform::WindMinY(), 6);
  EXPECT_EQ(platform::WindMaxX(), 70);
  EXPECT_EQ(platform::WindMaxY(), 20);
}

TEST_F(ViewerTest, TheCursorComesBackAsItWas) {
  Choose(1, kEnter);
  // The cursor comes back in the state it had, whether on or off.
  EXPECT_TRUE(CursorActive);
  CursorOff();
  Choose(1, kEnter);
  EXPECT_FALSE(CursorActive);
}

TEST_F(ViewerTest, ShowListDrawsOnlyInsideAViewer) {
  // Called outside a running viewer, ShowList leaves every cell of row 1 dotted.
  ShowList(names, 1);
  EXPECT_EQ(Cells(1, 1, 80), std::string(80, '.'));
}

}  // namespace
}  // namespace gub
