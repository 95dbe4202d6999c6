// Line input, number fields, the error windows, backups, commented text
// files and the map grid.
#include "ui/inp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/bounded_child.h"
#include "support/huge_file.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::AttrAt;
using platform::BellCount;
using platform::RowText;
using platform::ScriptChars;
using platform::ScriptExtended;

using InpTest = test::ScreenTest;

// The lines of the history, oldest first.
std::vector<std::string> History() {
  std::vector<std::string> lines;
  TextListe l = HistoryList;
  SetupTextListe(l);
  for (int32_t i = CountLines(l); i > 0; --i) lines.push_back(ReadLine(l));
  return lines;
}

// Printable form of control bytes, for failure messages.
std::string Visible(const std::string& s) {
  std::string r;
  for (char c : s) r += Ord(c) < 32 ? "^" + std::string(1, Chr(Ord(c) + 64)) : std::string(1, c);
  return r;
}

// ---- The line editor --------------------------------------------------------------

struct EditCase {
  const char* name;
  std::string preset;
  int maxLen, view;
  bool oldEdit;
  std::string keys;  // character keys; control keys as their bytes
  std::string expected;
  int bells;
};

TEST_F(InpTest, LineEditorKeys) {
  const std::vector<EditCase> cases = {
      {"first printable key replaces the preset", "abc", 10, 10, false, "x\r", "x", 0},
      {"a movement key keeps the preset", "abc", 10, 3, false, "\x04x\r", "axbc", 0},
      {"^D first, then to the end and append", "abc", 10, 3, false, "\x04\x04\x04x\r", "abcx",
       0},
      {"^D behind the end beeps", "ab", 10, 10, false, "\x04\r", "ab", 1},
      {"^S at position 1 beeps", "abc", 10, 3, false, "\x13\r", "abc", 1},
      {"insert into a full field beeps", "abc", 3, 3, true, "d\r", "abc", 1},
      {"^V overwrite at position 1 replaces", "abc", 3, 3, true, "\x16x\r", "xbc", 0},
      {"^H deletes before the cursor", "abc", 10, 10, true, "\x08\r", "ab", 0},
      {"^H at position 1 beeps", "abc", 10, 3, true, "\x08\r", "abc", 1},
      {"^G deletes at the cursor", "abc", 10, 3, true, "\x07\r", "bc", 0},
      {"^G behind the end beeps", "abc", 10, 10, true, "\x07\r", "abc", 1},
      {"^T deletes the word and its blanks", "ab  cd", 10, 3, true, "\x14\r", "cd", 0},
      {"^Y empties", "abc", 10, 10, true, "\x19z\r", "z", 0},
      {"^A to the previous word start", "ab cd", 10, 10, true, "\x01X\r", "ab Xcd", 0},
      {"^F over the word and the blanks", "ab cd", 10, 5, true, "\x06X\r", "ab Xcd", 0},
      {"^Q S to the start", "abc", 10, 10, true, "\x11SX\r", "Xabc", 0},
      {"^Q d to the end", "abc", 10, 3, true, "\x11" "dX\r", "abcX", 0},
      {"^Q ^Y deletes to the end", "abcd", 10, 4, true, "\x04\x04\x11\x19\r", "ab", 0},
      {"^Q U restores the entry text", "abc", 10, 10, true, "\x19xyz\x11U\r", "abc", 0},
      {"Esc returns the entry text", "abc", 10, 10, true, "xyz\x1b", "abc", 0},
      {"a longer preset is cut", "abcdef", 4, 4, true, "\r", "abcd", 0},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    platform::ResetScreen();
    platform::GotoXY(1, 1);
    ScriptChars(c.keys);
    std::string got = StrFullEdit(c.preset, static_cast<uint8_t>(c.maxLen),
                                  static_cast<uint8_t>(c.view), c.oldEdit, 0, NormaleZeichen,
                                  ZeichenBleibt);
    EXPECT_EQ(got, c.expected) << Visible(c.keys);
    EXPECT_EQ(BellCount(), c.bells);
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
}

TEST_F(InpTest, InsertBehindTheEndFillsTheGap) {
  ScriptChars("x\r");
  EXPECT_EQ(StrFullEdit("ab", 10, 10, true, 5, NormaleZeichen, ZeichenBleibt), "ab  x");
}

TEST_F(InpTest, AllowedCharactersAndUpperCasing) {
  ScriptChars("a5\r");  // the letter empties the preset but is not taken
  EXPECT_EQ(StrFullEdit("12", 5, 5, false, 0, std::string(Ziffern), ZeichenBleibt), "5");

  ScriptChars("\x84q\r");  // ä
  EXPECT_EQ(StrFullEdit("", 5, 5, false, 0, NormaleZeichen, AllesWirdGross), "\x8eQ");  // Ä
}

TEST_F(InpTest, EndingKeysAreLeftInLastSequence) {
  struct Ending {
    const char* name;
    std::vector<platform::DosKey> keys;
    std::string sequence;
  };
  const std::vector<Ending> cases = {
      {"Enter", {platform::CharKey('\r')}, "\r"},
      {"Tab", {platform::CharKey('\t')}, "\t"},
      {"Up", {platform::ExtKey(platform::kbUp)}, "\x05"},
      {"F1", {platform::ExtKey(platform::kbF1)}, std::string("\0;", 2)},
      {"^Q and another key", {platform::CharKey(17), platform::CharKey('x')}, "\x11x"},
      {"Ctrl-PgDn", {platform::ExtKey(platform::kbCtrlPgDn)}, "\x11\x03"},
  };
  for (const Ending& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    for (const auto& k : c.keys) platform::ScriptKey(k);
    EXPECT_EQ(GiveStr("abc", 10, 10, true), "abc");
    EXPECT_EQ(LastSequence.str(), c.sequence);
  }
}

TEST_F(InpTest, FieldIsDrawnAndScrollsWithTheCursor) {
  platform::GotoXY(3, 2);
  // Eight characters into five visible cells, then Home: the start shows.
  ScriptChars("abcdefgh");
  ScriptExtended(platform::kbHome);
  ScriptChars("\r");
  EXPECT_EQ(StrFullEdit("", 20, 5, false, 0, NormaleZeichen, ZeichenBleibt), "abcdefgh");
  EXPECT_EQ(RowText(2).substr(0, 9), "  abcde  ");
  EXPECT_EQ(AttrAt(3, 2), 112);
  EXPECT_EQ(AttrAt(7, 2), 112);
  EXPECT_EQ(AttrAt(8, 2), 7);
  EXPECT_EQ(platform::TextAttr, 7);  // the field's colour does not stay

  // Typing on: the last characters stay in view with the cursor behind them.
  platform::ScriptReset();
  platform::GotoXY(3, 2);
  ScriptChars("abcdefgh\r");
  StrFullEdit("", 20, 5, false, 0, NormaleZeichen, ZeichenBleibt);
  EXPECT_EQ(RowText(2).substr(2, 5), "efgh ");

  // Going right keeps one character visible beyond the cursor.
  platform::ScriptReset();
  platform::GotoXY(3, 2);
  ScriptChars("\x04\x04\x04\x04\r");
  StrFullEdit("abcdefgh", 20, 5, true, 0, NormaleZeichen, ZeichenBleibt);
  EXPECT_EQ(RowText(2).substr(2, 5), "bcdef");
  EXPECT_EQ(platform::CursorX(), 6);  // on the 'e'
}

TEST_F(InpTest, FieldInTheLastCellDoesNotScroll) {
  platform::GotoXY(1, 1);
  platform::Write("top");
  platform::GotoXY(76, 25);
  ScriptChars("vwxyz\r");
  EXPECT_EQ(StrFullEdit("", 5, 5, false, 0, NormaleZeichen, ZeichenBleibt), "vwxyz");
  EXPECT_EQ(RowText(1).substr(0, 3), "top");
  EXPECT_EQ(RowText(25).substr(75), "vwxyz");
  EXPECT_EQ(platform::WindMaxY(), 25);  // the window is back to its size
}

TEST_F(InpTest, EditStrSwallowsOtherEndingKeysAndKeepsTextOnEsc) {
  std::string s = "abc";
  ScriptChars("x\x02y\t");  // ^B ends the editor but not the field
  EditStr(s, 10, 10, 0, NormaleZeichen, ZeichenBleibt);
  EXPECT_EQ(s, "xy");
  EXPECT_EQ(LastSequence.str(), "\t");

  ScriptChars("zz\x1b");
  EditStr(s, 10, 10, 0, NormaleZeichen, ZeichenBleibt);
  EXPECT_EQ(s, "xy");
}

// ---- Text fields with history ------------------------------------------------------

TEST_F(InpTest, ReadStrStartsTheHistoryAndKeepsEachTextOnce) {
  std::string s = "pre";
  ScriptChars("\x1b");
  ReadStr(s, 10);
  EXPECT_EQ(s, "pre");
  EXPECT_TRUE(EscPressed());
  EXPECT_EQ(History(), std::vector<std::string>({"pre"}));

  s = "";
  ScriptChars("abc\r");
  ReadStr(s, 10);
  ScriptChars("abc\r");
  ReadStr(s, 10);
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(History(), std::vector<std::string>({"pre", "abc"}));
}

TEST_F(InpTest, ReadStrEscKeepsTheTextAndEnterCutsToTheDeclaredSize) {
  std::string s = "keep";
  ScriptChars("xyz\x1b");
  ReadStr(s, 10);
  EXPECT_EQ(s, "keep");

  BoundedText<5> b = "ab";
  ScriptChars("abcdefgh\r");
  ReadStr(b, 20);
  EXPECT_EQ(b.str(), "abcde");

  s = "";
  ScriptChars("abcd\r");  // the field takes 3
  ReadStr(s, 3);
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(BellCount(), 1);
}

TEST_F(InpTest, ReadStrRedrawsTheFieldInTheWindowColour) {
  OpenWindow(10, 5, 40, 10);
  platform::GotoXY(2, 1);
  std::string s = "old";
  ScriptChars("new\r");
  ReadStr(s, 6);
  EXPECT_EQ(RowText(6).substr(11, 6), "new   ");
  EXPECT_EQ(AttrAt(12, 6), 7);
}

TEST_F(InpTest, ReadLtdStrHlpNarrowsTheFieldToTheWindow) {
  OpenWindow(10, 5, 20, 10);  // interior columns 11..19
  platform::GotoXY(6, 1);
  std::string s;
  ScriptChars("abcdefgh\r");
  ReadLtdStrHlp(s, 20, 20, "Thema");
  EXPECT_EQ(s, "abcdefgh");
  // Four cells: the start of the text, then the frame (║).
  EXPECT_EQ(RowText(6).substr(15, 5), "abcd\xba");
}

TEST_F(InpTest, HistoryRecallTurnsTheRing) {
  struct Recall {
    const char* name;
    std::string keys;
    std::string expected;
  };
  const std::vector<Recall> cases = {
      {"^E shows the newest", "\x05\r", "c"},
      {"^E twice the one before", "\x05\x05\r", "b"},
      {"a change of direction brings the shown one back", "\x05\x05\x18\r", "c"},
      {"^X shows the oldest", "\x18\r", "a"},
      {"typing replaces a recalled text", "\x05z\r", "z"},
      {"a movement key keeps it", "\x05\x04z\r", "cz"},
  };
  for (const Recall& c : cases) {
    SCOPED_TRACE(c.name);
    EraseList(HistoryList);
    for (const char* t : {"a", "b", "c"}) AppendLine(HistoryList, t);
    std::string s;
    platform::ScriptReset();
    ScriptChars(c.keys);
    ReadStr(s, 10);
    EXPECT_EQ(s, c.expected);
  }
}

TEST_F(InpTest, HistoryChooserOpensBelowTheField) {
  for (const char* t : {"eins", "zwei", "drei"}) AppendLine(HistoryList, t);
  platform::GotoXY(5, 3);
  std::string s;
  // ^J opens the chooser on the oldest line; Down, then a key that does not
  // end the chooser would be a search: take the second line.
  ScriptChars("\n");
  EXPECT_THROW(ReadStr(s, 12), platform::KeyScriptExhausted);
  EXPECT_EQ(RowText(4).substr(4, 12), "\xc9\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb");
  EXPECT_EQ(RowText(5).substr(5, 4), "eins");
  EXPECT_EQ(AttrAt(6, 5), BarCursorAttr);

  ResetWindows();
  platform::ResetScreen();
  platform::ScriptReset();
  platform::GotoXY(5, 3);
  ScriptChars("\n\x18\r\r");
  ReadStr(s, 12);
  EXPECT_EQ(s, "zwei");

  platform::ScriptReset();
  s = "alt";
  ScriptChars("\n\x1b");  // Esc in the chooser leaves the field as Esc
  ReadStr(s, 12);
  EXPECT_EQ(s, "alt");
}

TEST_F(InpTest, HistoryChooserOpensAboveAFieldLowOnTheScreen) {
  AppendLine(HistoryList, "eins");
  platform::GotoXY(1, 20);
  std::string s;
  ScriptChars("\n");
  EXPECT_THROW(ReadStr(s, 10), platform::KeyScriptExhausted);
  EXPECT_EQ(RowText(10)[0], '\xc9');  // ╔ ten rows high, ending above the field
  EXPECT_EQ(RowText(19)[0], '\xc8');  // ╚
  ResetWindows();
}

TEST_F(InpTest, HistoryKeepsItsBudget) {
  MaxHistorySize = 50;
  for (const char* t : {"aaaa\r", "bbbb\r", "cccc\r"}) {
    std::string s;
    ScriptChars(t);
    ReadStr(s, 10);
  }
  // The preset "" started the history; once the lines take 50 - 4 - 5 bytes
  // or more, the oldest goes with each new one.
  EXPECT_EQ(History(), std::vector<std::string>({"bbbb", "cccc"}));

  const long budget = platform::MaxAvail();
  platform::SetMemoryBudget(1000);
  std::string s;
  ScriptChars("dddd\r");
  ReadStr(s, 10);
  platform::SetMemoryBudget(budget);
  EXPECT_EQ(s, "dddd");
  EXPECT_EQ(History(), std::vector<std::string>({"bbbb", "cccc"}));
}

TEST_F(InpTest, HelpKeyDoesNotEndTheField) {
  std::string s = "x";
  ScriptExtended(platform::kbF1);
  ScriptChars("\r");
  ReadLtdStrHlp(s, 10, 10, "Thema");
  EXPECT_EQ(s, "x");
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
}

// ---- Number fields ----------------------------------------------------------------------

TEST_F(InpTest, NumberFieldRefusesValuesOutOfRange) {
  ScriptChars("200\r5\r");
  EXPECT_EQ(GibZahlStr(0, 3, 0, 1, 100), "  5");
  EXPECT_EQ(BellCount(), 1);
}

TEST_F(InpTest, NumberFieldKeys) {
  struct NumberCase {
    const char* name;
    double init;
    int width, decimals;
    double min, max;
    std::string keys;
    std::string expected;
    int bells;
  };
  const std::vector<NumberCase> cases = {
      {"Esc gives the preset", 50, 3, 0, 0, 100, "7\x1b", " 50", 0},
      {"Esc after a refused value gives the preset", 50, 3, 0, 0, 100, "200\r\x1b", " 50", 1},
      {"preset clamped into the range", 500, 4, 0, -10, 100, "\r", " 100", 0},
      {"comma is a point", 1.5, 6, 2, 0, 1000, "3,25\r", "  3.25", 0},
      {"too many decimals beep", 0, 6, 2, 0, 1000, "1.234\r", "  1.23", 1},
      {"no point without decimals", 0, 4, 0, 0, 1000, "1.5\r", "  15", 1},
      {"no point at the end of a full field", 0, 3, 1, 0, 100, "12.\r", " 12", 1},
      {"a fifth digit does not fit four", 0, 4, 0, 0, 99999, "12345\r", "1234", 1},
      {"^H deletes before the last", 0, 4, 0, 0, 999, "123\x08\r", "  13", 0},
      {"^H empties a one-character field", 3, 1, 0, 1, 3, "\x08" "2\r", "2", 0},
      {"^H down to one character, then none", 0, 4, 0, 0, 999, "12\x08\x08" "7\r", "   7", 0},
      {"^G deletes the last", 0, 4, 0, 0, 999, "123\x07\r", "  12", 0},
      {"^Y empties, empty is 0", 7, 3, 0, 0, 9, "\x19\r", "   ", 0},
      {"overwrite replaces the last", 0, 4, 0, 0, 999, "12\x16" "9\r", "  19", 0},
      {"letters are ignored", 0, 3, 0, 0, 999, "4x2\r", " 42", 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    platform::ResetScreen();
    platform::GotoXY(1, 1);
    ScriptChars(c.keys);
    EXPECT_EQ(GibZahlStr(c.init, c.width, c.decimals, c.min, c.max), c.expected);
    EXPECT_EQ(BellCount(), c.bells);
  }
}

TEST_F(InpTest, NumberFieldLeavingKeysCarryTheirSecondKey) {
  ScriptExtended(platform::kbF3);
  EXPECT_EQ(GibZahlStr(5, 3, 0, 0, 10), "  5");
  EXPECT_EQ(LastSequence.str(), std::string("\0=", 2));
}

TEST_F(InpTest, GiveNumberClampsAndSizesItsField) {
  struct Case {
    int32_t init, min, max;
    std::string keys;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {5, -10, 100, "\r", 5},
      {500, -10, 100, "\r", 100},
      {-50, -10, 100, "\r", -10},
      {-50, -10, 100, "\x1b", -10},
      {5, -10, 100, "42\r", 42},
      {5, 1, 9, "0\r7\r", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.init);
    platform::ScriptReset();
    ScriptChars(c.keys);
    EXPECT_EQ(GiveNumber(c.init, c.min, c.max), c.expected);
  }

  platform::ScriptReset();
  platform::ResetScreen();
  platform::GotoXY(1, 1);
  ScriptChars("\r");
  GiveNumber(5, -10, 100);  // as wide as "-10" and "100"
  EXPECT_EQ(RowText(1).substr(0, 4), "  5 ");
  EXPECT_EQ(AttrAt(3, 1), 112);
  EXPECT_EQ(AttrAt(4, 1), 7);
}

TEST_F(InpTest, ReadRealRepeatsUntilTheTextConverts) {
  double r = 2.5;
  ScriptChars("1.5x\r1.25\r");
  ReadReal(r, 6, 2);
  EXPECT_DOUBLE_EQ(r, 1.25);
  EXPECT_EQ(BellCount(), 1);

  ScriptChars("\x1b");  // the preset converts
  ReadReal(r, 6, 2);
  EXPECT_DOUBLE_EQ(r, 1.25);
}

// Esc leaves the field with the value it was called with, also after a
// refused text, and the caller sees the Esc.
TEST_F(InpTest, ReadRealEscAfterARefusedTextKeepsTheValue) {
  double r = 2.5;
  ScriptChars("\x19" "7,5,0\r\x1b");  // ^Y clears the preset
  ReadReal(r, 10, 2);
  EXPECT_DOUBLE_EQ(r, 2.5);
  EXPECT_TRUE(EscPressed());
  EXPECT_EQ(BellCount(), 1);
}

// A comma is the decimal point as the point is; with both, or two of
// either, the text does not convert.
TEST_F(InpTest, ReadRealTakesADecimalComma) {
  struct Case {
    const char* typed;
    double value;
    int bells;
  };
  const std::vector<Case> cases = {
      {"7,50\r", 7.5, 0},      {"-0,25\r", -0.25, 0},          {"7.50\r", 7.5, 0},
      {"1,5e2\r", 150, 0},     {"1,000.5\r3\r", 3, 1},         {"1,2,3\r3\r", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.typed));
    platform::ScriptReset();
    platform::ResetScreen();
    double r = 0;
    ScriptChars(c.typed);
    ReadReal(r, 10, 2);
    EXPECT_DOUBLE_EQ(r, c.value);
    EXPECT_EQ(BellCount(), c.bells);
  }
}

// ---- Error windows ------------------------------------------------------------------------

// Shows a while its Esc is awaited and returns the rows 10..17.
std::vector<std::string> ShownError(const std::string& a) {
  EXPECT_THROW(Fehlermeldung(a), platform::KeyScriptExhausted);
  std::vector<std::string> rows;
  for (int y = 10; y <= 17; ++y) rows.push_back(RowText(y));
  ResetWindows();
  return rows;
}

TEST_F(InpTest, ErrorWindowFitsItsText) {
  std::vector<std::string> rows = ShownError("Fehler");
  // Columns 39 - 3 = 36 to 6 - 3 + 41 = 44, rows 11 to 13.
  // The header is wider than the top edge: asterisks stand for it.
  EXPECT_EQ(rows[1].substr(35, 9), "\xc9*******\xbb");  // ╔ ╗
  EXPECT_EQ(rows[2].substr(35, 9), "\xba" "Fehler \xba");
  EXPECT_EQ(rows[3].substr(35, 9), "\xc8\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbc");
  EXPECT_EQ(rows[4], std::string(80, ' '));
  EXPECT_EQ(BellCount(), 1);
}

TEST_F(InpTest, ErrorWindowWrapsLongTexts) {
  struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  std::string words;  // twelve words of nine characters
  for (int i = 1; i <= 12; ++i) words += (i > 1 ? " " : "") + std::string("abcdefgh") + Chr('a' + i);
  std::string shortWords;  // more than four lines' worth
  for (int i = 0; i < 120; ++i) shortWords += "ab ";
  const std::string fourLinesOfShortWords = [] {
    std::string l;
    for (int i = 0; i < 26; ++i) l += (i ? " " : "") + std::string("ab");
    return l;  // 26 words: 77 characters
  }();
  const std::vector<WrapCase> cases = {
      {"100 characters without blanks", std::string(100, 'x'),
       {std::string(77, 'x'), std::string(23, 'x')}},
      {"cut at the last blank", words, {words.substr(0, 69), words.substr(70)}},
      {"a blank as 78th character cuts behind 77", std::string(77, 'y') + " tail",
       {std::string(77, 'y'), "tail"}},
      {"at most four lines", shortWords,
       {fourLinesOfShortWords, fourLinesOfShortWords, fourLinesOfShortWords,
        fourLinesOfShortWords}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    platform::ResetScreen();
    std::vector<std::string> rows = ShownError(c.text);
    std::size_t longest = 0;
    for (const std::string& l : c.lines) longest = std::max(longest, l.size());
    const std::size_t x1 = 39 - longest / 2;  // the frame's column
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(rows[2 + i].substr(x1, longest + 1), c.lines[i] + std::string(longest - c.lines[i].size() + 1, ' '))
          << "line " << i + 1;
    }
    EXPECT_EQ(rows[2 + c.lines.size()][x1 - 1], '\xc8');  // ╚ right below the last line
    EXPECT_NE(rows[1].find("ESC dr\x81" "cken!"), std::string::npos);  // ü
  }
}

TEST_F(InpTest, ErrorWindowWaitsForEsc) {
  FehlermeldungBeep = false;
  ScriptChars("x\r");
  ScriptExtended(27);  // an extended key whose scan code is the code of Esc
  ScriptChars("\x1b");
  Fehlermeldung("Fehler");
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
  EXPECT_EQ(BellCount(), 0);
  EXPECT_EQ(RowText(12), std::string(80, ' '));  // closed again
  EXPECT_EQ(MaxScreen, 0);
}

// Only keys the user types answer the window: what a command pushed before
// it opened (a key string's or macro's rest) is dropped, the half of a typed
// key the key reader keeps is not.
TEST_F(InpTest, ErrorWindowIsAnsweredByTheUserNotByPushedKeys) {
  FehlermeldungBeep = false;
  struct Case {
    const char* what;
    std::vector<platform::DosKey> typedBefore;  // read before the window opens
    std::string pushed;
    char readBeforeEsc;  // the key the window read before the user's Esc
  };
  const std::vector<Case> cases = {
      {"a key string's rest", {}, "\x1bS\r", 0},
      {"a macro's rest after a typed key", {platform::CharKey('a')}, "x\x1b", 'a'},
      {"the second half of a typed Home stays", {platform::ExtKey(platform::kbHome)}, "\x1b",
       '\x13'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBasTool();
    platform::ScriptReset();
    for (const platform::DosKey& k : c.typedBefore) platform::ScriptKey(k);
    ScriptChars("\x1b");
    if (!c.typedBefore.empty()) GiveChar();
    TastaturPuffer += c.pushed;
    Fehlermeldung("Fehler");
    EXPECT_EQ(platform::ScriptRemaining(), 0u);  // the user's Esc closed it
    EXPECT_EQ(TastaturPuffer, "");
    EXPECT_EQ(VorletztesZeichen, c.readBeforeEsc);
  }
}

TEST_F(InpTest, DiskfehlerShowsThePendingResultOnce) {
  EXPECT_FALSE(Diskfehler());  // nothing pending: no window, no key

  platform::SetIOResult(5);
  EXPECT_THROW(Diskfehler(), platform::KeyScriptExhausted);
  EXPECT_NE(RowText(12).find("Peripheriefehler (IOResult) 5"), std::string::npos);
  ResetWindows();

  platform::SetIOResult(2);
  ScriptChars("\x1b");
  EXPECT_TRUE(Diskfehler());
  EXPECT_EQ(platform::IOResult(), 0);
}

TEST_F(InpTest, IOPruefungShowsTextAndNumber) {
  bool ok = false;
  IOPruefung("Datei", ok);
  EXPECT_TRUE(ok);

  platform::SetIOResult(3);
  EXPECT_THROW(IOPruefung("Datei GUBKONF.KFG", ok), platform::KeyScriptExhausted);
  EXPECT_FALSE(ok);
  // Columns min(20, 39 - 8) to max(60, 17 - 8 + 41), rows 11 to 14.
  EXPECT_EQ(RowText(11)[19], '\xc9');
  EXPECT_EQ(RowText(11)[59], '\xbb');
  EXPECT_EQ(RowText(12).substr(20, 17), "Datei GUBKONF.KFG");
  EXPECT_EQ(RowText(13).substr(20, 13), "Fehlernr.: 3 ");
  EXPECT_EQ(RowText(14)[19], '\xc8');
  ResetWindows();

  platform::SetIOResult(3);
  ScriptChars("q");  // any key closes it
  IOPruefung("Datei", ok);
  EXPECT_EQ(MaxScreen, 0);
}

// The keys a command pushed before the window (a macro's rest) never close
// it: the key the user types does.
TEST_F(InpTest, IOPruefungIsAnsweredByTheUserNotByPushedKeys) {
  bool ok = true;
  platform::SetIOResult(2);
  ScriptChars("qr");
  TastaturPuffer += "Hallo";
  IOPruefung("Datei", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(platform::ScriptRemaining(), 1u);
  EXPECT_EQ(LetztesZeichen, 'q');
  EXPECT_EQ(TastaturPuffer, "");
  EXPECT_EQ(MaxScreen, 0);
}

// ---- Map grid ----------------------------------------------------------------------------

TEST(MapGrid, NumbersAndCoordinates) {
  struct Case {
    int32_t nr, x, y, width;
  };
  const std::vector<Case> cases = {
      {1, 1, 1, 10}, {10, 10, 1, 10}, {11, 1, 2, 10}, {55, 5, 6, 10}, {100, 10, 10, 10},
      {7, 3, 2, 4},  {8100, 90, 90, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nr);
    int32_t x = 0, y = 0;
    NrInKoord(c.nr, x, y, c.width);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(KoordinNr(c.x, c.y, c.width), c.nr);
  }
  int32_t x, y;
  EXPECT_THROW(NrInKoord(1, x, y, 0), ProgramError);
}

TEST(MapGrid, Neighbours) {
  struct Case {
    int32_t nr;
    int dir;
    int32_t width, height, expected;
  };
  const std::vector<Case> cases = {
      // Every direction from the middle of a 10 x 10 map.
      {55, 8, 10, 10, 45}, {55, 2, 10, 10, 65}, {55, 4, 10, 10, 54}, {55, 6, 10, 10, 56},
      {55, 7, 10, 10, 44}, {55, 9, 10, 10, 46}, {55, 1, 10, 10, 64}, {55, 3, 10, 10, 66},
      // Direction 5 and directions outside 1..9.
      {55, 5, 10, 10, 0}, {55, 0, 10, 10, 0}, {55, 10, 10, 10, 0}, {55, 255, 10, 10, 0},
      // Corners and edges: nothing wraps around.
      {1, 8, 10, 10, 0}, {1, 2, 10, 10, 11}, {1, 7, 10, 10, 0}, {1, 4, 10, 10, 0},
      {10, 6, 10, 10, 0}, {10, 9, 10, 10, 0}, {10, 1, 10, 10, 19}, {11, 9, 10, 10, 2},
      {11, 4, 10, 10, 0}, {20, 6, 10, 10, 0}, {91, 2, 10, 10, 0}, {91, 9, 10, 10, 82},
      {100, 3, 10, 10, 0}, {100, 7, 10, 10, 89},
      // A map wider than high.
      {4, 3, 4, 2, 0}, {5, 9, 4, 2, 2}, {8, 2, 4, 2, 0},
      // A field off the map has no neighbours.
      {0, 6, 10, 10, 0}, {101, 8, 10, 10, 0}, {-9, 2, 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nr << " direction " << c.dir);
    EXPECT_EQ(Nachbar(c.nr, static_cast<uint8_t>(c.dir), c.width, c.height), c.expected);
  }
}

// ---- Booleans and commented text files --------------------------------------------------

TEST(DataFileValues, GetBoolFromStr) {
  struct Case {
    const char* text;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"ja", true},     {"JA", true},   {"Wahr", true}, {"true", true}, {"+", true},
      {" +", false},    {"ja ", false}, {"nein", false}, {"-", false},  {"", false},
      {"1", false},     {"jawohl", false}, {"tRuE", true}, {"wAHR", true}, {"\x84ja", false},
      {"j\x8e", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetBoolFromStr(c.text), c.expected);
  }
  EXPECT_EQ(BetterBool(true), '+');
  EXPECT_EQ(BetterBool(false), '-');
}

class CommentedFiles : public test::TempDirTest {};

TEST_F(CommentedFiles, RncSkipsCommentLines) {
  Put("DATA", "## a\r\n\r\n##\n5\n #x\n##x\r\n7\n## end\n");
  platform::TextFile f;
  platform::Assign(f, Path("DATA"));
  platform::Reset(f);
  EXPECT_EQ(RNC(f), "");  // an empty line is a line
  EXPECT_EQ(RNC(f), "5");
  EXPECT_EQ(RNC(f), " #x");
  EXPECT_EQ(RNC(f), "7");
  EXPECT_EQ(RNC(f), "");  // only comments left: the end
  EXPECT_EQ(RNC(f), "");
  platform::Close(f);
}

TEST_F(CommentedFiles, TypedReaders) {
  Put("DATA", "## Zahl\n 42 Stück\n## Real\n 1.5\n1.5 \n2,5\n-3e2\n## Bool\nJa\n +\n");
  platform::TextFile f;
  platform::Assign(f, Path("DATA"));
  platform::Reset(f);
  EXPECT_EQ(ReadNumberNoComment(f), 42);
  EXPECT_DOUBLE_EQ(ReadRealNoComment(f), 1.5);   // leading blanks are allowed
  EXPECT_DOUBLE_EQ(ReadRealNoComment(f), 0.0);   // trailing ones are not
  EXPECT_DOUBLE_EQ(ReadRealNoComment(f), 0.0);   // no decimal comma
  EXPECT_DOUBLE_EQ(ReadRealNoComment(f), -300.0);
  EXPECT_TRUE(ReadBooleanNoComment(f));
  EXPECT_FALSE(ReadBooleanNoComment(f));
  EXPECT_EQ(ReadNumberNoComment(f), 0);  // the end
  platform::Close(f);
}

// The check of a text on a line of its own agrees with the reader: what it
// accepts comes back byte for byte, what it refuses would not.
TEST_F(CommentedFiles, ATextReadsBackAsALineOfItsOwnExactlyWhenTheCheckSaysSo) {
  struct Case {
    std::string text;
    bool readsBack;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"LASER", true, ""},
      {"#x", true, ""},  // one mark is no comment
      {" ##x", true, ""},
      {"x ## y", true, ""},
      {"", true, ""},
      {"a\x1c" "b\x1b[2J", true, ""},  // control bytes are no line break
      {"##x", false, "Der Name darf nicht mit ## beginnen"},
      {"##", false, "Der Name darf nicht mit ## beginnen"},
      {"a\rb", false, "Der Name darf keinen Zeilenwechsel enthalten"},
      {"a\nb", false, "Der Name darf keinen Zeilenwechsel enthalten"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadsBackAsLine(c.text), c.readsBack);
    EXPECT_EQ(LineFault("Der Name", c.text), c.fault);
    Put("DATA", "## kommt:\n" + c.text + "\n7\n");
    platform::TextFile f;
    platform::Assign(f, Path("DATA"));
    platform::Reset(f);
    const std::string first = RNC(f);
    const std::string second = RNC(f);
    platform::Close(f);
    EXPECT_EQ(first == c.text && second == "7", c.readsBack) << first;
  }
}

TEST(WithoutCommentMark, DropsTheLeadingMarksOfACommentOnly) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"##X", "X"},       {"## X", "X"},  {"###", ""},     {"## ##X", "X"},
      {"#X", "#X"},       {" ##X", " ##X"}, {"X ## Y", "X ## Y"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutCommentMark(c.text), c.expected) << c.text;
    EXPECT_TRUE(ReadsBackAsLine(WithoutCommentMark(c.text))) << c.text;
  }
}

// ---- Backups --------------------------------------------------------------------------------

class Backups : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
  }
};

TEST_F(Backups, MakeBakReplacesTheOldBackupAndKeepsTheFile) {
  Put("orders.bef", "neuer\n");
  Put("ORDERS.BAK", "alter\n");
  MakeBAK(Path("orders.bef"));
  EXPECT_EQ(Get("ORDERS.BAK"), "neuer\n");
  EXPECT_EQ(Get("orders.bef"), "neuer\n");  // still there until it is rewritten
  EXPECT_EQ(platform::IOResult(), 0);
}

TEST_F(Backups, RewriteAfterMakeBak) {
  Put("GUBKV.LOG", "Stand 1\n");
  MakeBAK(Path("GUBKV.LOG"));
  platform::TextFile f;
  platform::Assign(f, Path("GUBKV.LOG"));
  platform::Rewrite(f);
  platform::WriteLn(f, "Stand 2");
  platform::Close(f);
  EXPECT_EQ(platform::IOResult(), 0);
  EXPECT_EQ(Get("GUBKV.LOG"), "Stand 2\n");
  EXPECT_EQ(Get("GUBKV.BAK"), "Stand 1\n");
  EXPECT_EQ(Listing(), "GUBKV.BAK GUBKV.LOG");
}

// The backup is copied a piece at a time: a file larger than the memory
// left is backed up whole while little memory is held (a sparse file costs
// no disk to read).
TEST_F(Backups, MakeBakOfAFileLargerThanTheMemoryLeftHoldsLittleMemory) {
  constexpr off_t kSize = off_t{16} << 20;
  if (!test::MakeSparseFileWithEnds(Path("GROSS.DAT"), kSize)) {
    GTEST_SKIP() << "no sparse file: " << std::strerror(errno);
  }
  platform::SetMemoryBudget(1L << 20);
  test::ScreenAtKey keys;
  const test::PeakMemory peak;
  MakeBAK(Path("GROSS.DAT"));
  const long growth = peak.Growth();
  EXPECT_EQ(keys.Waits(), 0u) << keys.At(0).Text();
  EXPECT_EQ(platform::IOResult(), 0);
  const std::string bak = Get("GROSS.BAK");
  ASSERT_EQ(bak.size(), static_cast<std::size_t>(kSize));
  EXPECT_EQ(bak.substr(0, 6), "Anfang");
  EXPECT_EQ(bak.substr(bak.size() - 4), "Ende");
  if (peak.Known()) {
    EXPECT_LT(growth, 4L << 20);
  }
}

const char* failingStep = "";
int FailTheStep(const char* what) {
  return std::strcmp(what, failingStep) == 0 ? ENOSPC : test::SkipFlushesToDisk(what);
}

// A disk full at a step of the new backup's copy: the old backup stays as
// it was, no half-made one is left, and the window says that the new one
// could not be made.
TEST_F(Backups, AFailedMakeBakKeepsTheOldBackup) {
  for (const char* step : {"open", "write", "rename"}) {
    Put("orders.bef", "neuer\n");
    Put("ORDERS.BAK", "alter\n");
    failingStep = step;
    platform::SetFileFaultHook(FailTheStep);
    test::ScreenAtKey keys;
    MakeBAK(Path("orders.bef"));
    platform::SetFileFaultHook(test::SkipFlushesToDisk);
    EXPECT_EQ(platform::IOResult(), 0) << step;
    EXPECT_EQ(Get("ORDERS.BAK"), "alter\n") << step;
    EXPECT_EQ(Listing(), "ORDERS.BAK orders.bef") << step;
    EXPECT_EQ(keys.Showing(".BAK konnte nicht angelegt werden."), 1) << step;
  }
}

// A file system without hard links: "link" fails as such a one fails it.
int NoHardLinks(const char* what) {
  return std::strcmp(what, "link") == 0 ? EPERM : test::SkipFlushesToDisk(what);
}

// Every backup of "orders.bef" (mode 0640), made by MakeBAK or by a rewrite
// that keeps one (with hard links, or a copy without), follows one rule: the
// name the program builds ("ORDERS.BAK"; an old backup in another case
// goes), the old file's bytes and the file's mode, whatever the old backup's
// mode. As a user without the super-user's rights, for whom an old backup of
// mode 0444 is read-only.
TEST_F(Backups, EveryBackupTakesTheBuiltNameAndTheModeOfTheFile) {
  enum class Way { MakeBak, Rewrite, RewriteWithoutLinks };
  const char* const kWays[] = {"MakeBAK", "rewrite", "rewrite without links"};
  const struct {
    Way way;
    const char* oldBackup;  // of mode 0444
  } cases[] = {
      {Way::MakeBak, nullptr},
      {Way::MakeBak, "ORDERS.BAK"},
      {Way::MakeBak, "orders.bak"},
      {Way::Rewrite, "orders.bak"},
      {Way::RewriteWithoutLinks, nullptr},
      {Way::RewriteWithoutLinks, "orders.bak"},
  };
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  std::string wrong;
  const int status = test::AsOrdinaryUserReporting([&] {
    umask(022);
    std::string wrong;
    for (const auto& c : cases) {
      Put("orders.bef", "alt\n");
      chmod(Path("orders.bef").c_str(), 0640);
      if (c.oldBackup != nullptr) {
        Put(c.oldBackup, "vorher\n");
        chmod(Path(c.oldBackup).c_str(), 0444);
      }
      platform::SetFileFaultHook(c.way == Way::RewriteWithoutLinks ? NoHardLinks
                                                                   : test::SkipFlushesToDisk);
      test::ScreenAtKey keys;
      if (c.way == Way::MakeBak) {
        MakeBAK(Path("orders.bef"));
      } else {
        platform::WriteAllBytes(Path("orders.bef"), "neu\n", true);
      }
      const uint16_t code = platform::IOResult();
      struct stat st = {};
      stat(Path("ORDERS.BAK").c_str(), &st);
      char mode[8];
      std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(st.st_mode & 07777));
      const std::string seen = Listing() + ", " + Get("ORDERS.BAK") + mode + ", code " +
                               std::to_string(code) + ", windows " + std::to_string(keys.Waits());
      if (seen != "ORDERS.BAK orders.bef, alt\n640, code 0, windows 0") {
        wrong += std::string(kWays[static_cast<int>(c.way)]) + " over " +
                 (c.oldBackup != nullptr ? c.oldBackup : "none") + ": " + seen + "\n";
      }
      for (const char* name : {"orders.bef", "ORDERS.BAK", "orders.bak"}) {
        unlink(Path(name).c_str());
      }
    }
    return wrong;
  }, wrong);
  chmod(dir_.c_str(), 0700);
  ASSERT_NE(status, test::kRightsNotDropped) << "the rights could not be dropped";
  EXPECT_EQ(wrong, "");
  EXPECT_EQ(status, 0);
}

TEST_F(Backups, MakeBakLeavesBakFilesAndMissingFilesAlone) {
  Put("ALT.BAK", "x");
  MakeBAK(Path("ALT.BAK"));
  MakeBAK(Path("FEHLT.DAT"));
  EXPECT_EQ(Listing(), "ALT.BAK");
  EXPECT_EQ(Get("ALT.BAK"), "x");
}

}  // namespace
}  // namespace gub
