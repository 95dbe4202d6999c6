// Paragraphs: the paragraph's start and the next paragraph, reformatting
// ragged and justified, fixed regions, and reformatting that always ends.
#include "editor/absatz.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ed_direct.h"
#include "editor/edmove.h"
#include "editor/glob.h"

namespace gub::test {
namespace {

// Adds nothing to DirectEditorTest; each test places the text and cursor itself and reads the
// result back, so the paragraph routines run directly, apart from the last test, which goes
// through the edit loop.
class AbsatzTest : public DirectEditorTest {};

// Every character that is not a blank, in text order.
std::string Letters(const Lines& lines) {
  // Reformatting may move blanks and line breaks but must keep every other character in its order,
  // so the tests compare these strings before and after.
  std::string s;
  for (const std::string& l : lines) {
    for (char c : l) {
      if (c != ' ') s += c;
    }
  }
  return s;
}

TEST_F(AbsatzTest, CtrlBReformatsTheParagraphAndGoesOn) {
  // The text is placed with the cursor at column 1 of line z; result is the whole text expected
  // afterwards, and ex and ez are the column and line the cursor must then stand on.
  struct Case {
    const char* what;
    int margin;
    bool justify;
    Lines text;
    int32_t z;
    Lines result;
    int32_t ex, ez;
  };
  // w30 is longer than the margin of 20 it is used with, so no break between words can help, and
  // the case expects 20 letters on one line and 10 on the next.
  const std::string w30(30, 'w');
  const std::string w15(15, 'v');
  // Justified case worked out: aa bb cc dd ee has 14 characters, 6 short of 20; over 4 gaps that
  // is one extra blank each with two left over, which go to the two leftmost gaps, giving gaps of
  // 3, 3, 2 and 2.
  const std::vector<Case> cases = {
      {"words pulled up to the margin", 20, false, {"aaa bbb", "ccc ddd eee fff ggg"}, 1,
       {"aaa bbb ccc ddd eee", "fff ggg"}, 8, 2},
      {"a fixed region stays; the cursor goes on", 20, false,
       {".FA", "aaa", "bbb", ".FE", "ccc", ""}, 2, {".FA", "aaa", "bbb", ".FE", "ccc", ""}, 1, 5},
      {"after .FE reformatting goes on", 20, false, {".FA", "x", ".FE", "aaa", "bbb"}, 4,
       {".FA", "x", ".FE", "aaa bbb"}, 8, 4},
      {"both in one line: .FE counts", 20, false, {".FA .FE", "aaa", "bbb"}, 2,
       {".FA .FE", "aaa bbb"}, 8, 2},
      {"justified, the leftmost gaps first; the last line stays", 20, true,
       {"aa bb cc dd ee", "ffffffff"}, 1, {"aa   bb   cc  dd  ee", "ffffffff"}, 9, 2},
      {"a word longer than the line is cut at the margin", 20, false, {w30}, 1,
       {std::string(20, 'w'), std::string(10, 'w')}, 11, 2},
      {"an indented word that fits at the margin stays", 20, false,
       {std::string(10, ' ') + w15, "ccc"}, 1, {std::string(10, ' ') + w15, "ccc"}, 4, 2},
      {"a list label keeps its place", 20, false, {"1. aaa bbb ccc ddd eee", "   fff"}, 1,
       {"1. aaa bbb ccc ddd", "   eee fff"}, 11, 2},
      {"a first line indented further keeps it", 70, false, {"     aaa bbb", "ccc ddd"}, 1,
       {"     aaa bbb ccc ddd"}, 21, 1},
      {"only empty lines below: behind the paragraph's last line", 70, false,
       {"aaa", "bbb", "", ""}, 1, {"aaa bbb", "", ""}, 8, 1},
      {"from the middle: the paragraph's start first", 70, false, {"x", "", "aaa", "bbb", "ccc"},
       5, {"x", "", "aaa bbb ccc"}, 12, 3},
      {"thinned blanks", 70, false, {"aaa   bbb", "ccc"}, 1, {"aaa bbb ccc"}, 12, 1},
      {"a hanging indent is one paragraph", 70, false, {"", "aaa", "   bbb", "   ccc", "", "ddd", "eee"},
       2, {"", "aaa bbb ccc", "", "ddd", "eee"}, 1, 4},
      {"a dot-command line ends the paragraph", 70, false, {"aaa", ".PA", "bbb"}, 1,
       {"aaa", ".PA", "bbb"}, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // EdKfg keeps its values from one case to the next, so each case sets both the margin and
    // justification itself.
    EdKfg.RechterRand = static_cast<uint16_t>(c.margin);
    EdKfg.RightJustify = c.justify;
    Place(c.text, 1, c.z);
    Absatzformatieren();
    EXPECT_EQ(Now(), c.result);
    EXPECT_EQ(EditX, c.ex);
    EXPECT_EQ(EditZ, c.ez);
  }
}

TEST_F(AbsatzTest, ParagraphStarts) {
  struct Case {
    const char* what;
    Lines text;
    int32_t x, z;
    bool previous;  // CursorzumAbsatzanfang instead of AbsZurueck
    int32_t ex, ez;
  };
  // x and z give the cursor's starting column and line; the case with the further indented first
  // line expects column 5, the first letter of that line, not column 1.
  const std::vector<Case> cases = {
      {"up over the paragraph's lines", {"", "aaa", "bbb", "ccc"}, 2, 4, false, 1, 2},
      {"from an empty line below", {"aaa", "bbb", "", ""}, 1, 4, false, 1, 1},
      {"empty lines only: nothing moves", {"", "", ""}, 1, 3, false, 1, 3},
      {"a first line indented further", {"x", "", "    aaa", "bbb", "ccc"}, 1, 5, false, 5, 3},
      {"a hanging indent's first line", {"", "1. aaa", "   bbb"}, 5, 3, false, 1, 2},
      {"a line less indented that starts nothing ends it", {"aaa", "bbb", "  ccc", "  ddd"}, 1, 4,
       false, 3, 3},
      {"at the start: the paragraph before", {"aaa", "bbb", "", "ccc"}, 1, 4, true, 1, 1},
      {"inside: its own start", {"aaa", "bbb", "", "ccc", "ddd"}, 2, 5, true, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.text, c.x, c.z);
    if (c.previous) {
      CursorzumAbsatzanfang();
    } else {
      AbsZurueck();
    }
    EXPECT_EQ(EditX, c.ex);
    EXPECT_EQ(EditZ, c.ez);
    // These routines only move the cursor, so the text must come back unchanged.
    EXPECT_EQ(Now(), c.text);
  }
}

TEST_F(AbsatzTest, NextParagraphAndTheRowRule) {
  std::vector<std::string> text;
  for (int i = 0; i < 40; ++i) text.push_back(i % 4 == 3 ? "" : "line");
  Place(text, 1, 1);
  ZumNaechstenAbsatz();
  EXPECT_EQ(EditZ, 5);
  EXPECT_EQ(EditY, 5);
  EXPECT_EQ(EditX, 1);
  Place(text, 1, 30, 23);
  ZumNaechstenAbsatz();  // the row stays on the lowest row
  EXPECT_EQ(EditZ, 33);
  EXPECT_EQ(EditY, 23);
  // With MittigerCursorZwang set, the same jump must leave the cursor on row 11 instead.
  EdKfg.MittigerCursorZwang = true;
  Place(text, 1, 30, 23);
  ZumNaechstenAbsatz();
  EXPECT_EQ(EditY, 11);
}

TEST_F(AbsatzTest, TextRoutines) {
  EdKfg.RechterRand = 20;
  EXPECT_EQ(Entblanken("a  b   c", 1), "a b c");
  EXPECT_EQ(Entblanken("    a  b", 1), "    a  b");  // the first pair lies in the indentation
  EXPECT_EQ(Entblanken("    a  b", 5), "    a b");
  // With a margin of 20, the 14 characters get the 6 missing blanks leftmost first, the same
  // spreading as in the justified ^B case.
  EXPECT_EQ(Aufblaehen("aa bb cc dd ee"), "aa   bb   cc  dd  ee");
  // The two leading blanks stay as indentation and all 13 missing blanks go to the only gap: 2 + 2
  // + 14 + 2 = 20.
  EXPECT_EQ(Aufblaehen("  aa bb"), "  aa" + std::string(14, ' ') + "bb");
  // A single word has no gap to widen and comes back as it was.
  EXPECT_EQ(Aufblaehen("aaaa"), "aaaa");
  // 23 columns with the control word
  EXPECT_EQ(Aufblaehen("\x1C" "FTaa bb"), "\x1C" "FTaa" + std::string(16, ' ') + "bb");
  // ErstesWort skips leading blanks, gives an empty string for a line of blanks only, and keeps a
  // leading \x1C control word as part of the word.
  EXPECT_EQ(ErstesWort("   abc def"), "abc");
  EXPECT_EQ(ErstesWort("  "), "");
  EXPECT_EQ(ErstesWort("\x1C!!x y"), "\x1C!!x");
}

// A margin beyond what a line holds (300, or 255 and a control word's
// columns): justifying pads to 255 at most, and every word stays.
TEST_F(AbsatzTest, JustifyingNeverPadsBeyond255) {
  std::string worte;  // 24 words of 9 letters: 239 characters
  for (char c = 'a'; c < 'a' + 24; ++c) {
    worte += (worte.empty() ? "" : " ") + std::string(9, c);
  }
  struct Case {
    const char* what;
    int margin;
    std::string first;
  };
  for (const Case& c : {Case{"a margin of 300", 300, worte},
                        Case{"255 and a control word", 255, "\x1C" "FT" + worte}}) {
    SCOPED_TRACE(c.what);
    EdKfg.RechterRand = static_cast<uint16_t>(c.margin);
    EdKfg.RightJustify = true;
    // In the first case, line one takes the ten y's (239 + 1 + 10 = 250 characters) but not the
    // twenty z's, which would pass 255, so the paragraph stays two lines and the second, being the
    // last, is not padded.
    const Lines text = {c.first, std::string(10, 'y') + " " + std::string(20, 'z') + " zz"};
    Place(text, 1, 1);
    Absatzformatieren();
    const Lines now = Now();
    EXPECT_EQ(Letters(now), Letters(text));
    ASSERT_EQ(now.size(), 2u);
    // Padding stops at 255 characters in both cases, although the margin asks for more.
    EXPECT_EQ(now[0].size(), 255u);
    EXPECT_EQ(now[1], std::string(20, 'z') + " zz");
  }
}

TEST_F(AbsatzTest, AMarginLeftOfNoCutEnds) {
  // Indented 15 with a margin of 10: no cut helps, the lines stay.
  EdKfg.RechterRand = 10;
  const Lines text = {std::string(15, ' ') + std::string(12, 'a'), std::string(15, ' ') + "bb"};
  Place(text, 1, 1);
  Absatzformatieren();
  // Both ^B and ^O F must return with the text untouched rather than keep searching for a cut.
  EXPECT_EQ(Now(), text);
  Place(text, 1, 1);
  Blockformatieren();
  EXPECT_EQ(Now(), text);
}

TEST_F(AbsatzTest, ReformattingEndsOnEveryText) {
  // A fixed seed makes all 60 rounds build the same texts on every run, so a failing round can be
  // repeated by its number.
  std::mt19937 gen(4711);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  for (int round = 0; round < 60; ++round) {
    EdKfg.RechterRand = static_cast<uint16_t>(pick(10, 80));
    // One round in three justifies.
    EdKfg.RightJustify = round % 3 == 0;
    Lines text;
    const int lines = pick(1, 30);
    for (int i = 0; i < lines; ++i) {
      // About one line in seven is empty, which splits the text into paragraphs.
      if (pick(0, 6) == 0) {
        text.push_back("");
        continue;
      }
      // Indentation of up to 40 blanks and words of up to 60 letters, longer than many of the
      // margins drawn, so cuts inside words get exercised.
      std::string l(static_cast<std::size_t>(pick(0, 40)), ' ');
      const int words = pick(1, 12);
      // No word starts once a line reaches 190 characters, so a line is at most 189 + 60 + 3 = 252
      // long.
      for (int w = 0; w < words && l.size() < 190; ++w) {
        l += std::string(static_cast<std::size_t>(pick(1, 60)), static_cast<char>('a' + w));
        l += std::string(static_cast<std::size_t>(pick(1, 3)), ' ');
      }
      // Trailing blanks are dropped, so every non-empty line ends in a letter.
      l.erase(l.find_last_not_of(' ') + 1);
      text.push_back(l);
    }
    SCOPED_TRACE(round);
    Place(text, 1, 1);
    Blockformatieren();
    const Lines once = Now();
    EXPECT_EQ(Letters(once), Letters(text));
    // No reformatted line may exceed 255 characters.
    for (const std::string& l : once) EXPECT_LE(l.size(), 255u);
    // ^B over every line
    Place(text, 1, 1);
    // The bound is read again on each pass because reformatting changes the number of lines.
    for (int32_t z = 1; z <= static_cast<int32_t>(Now().size()); ++z) {
      ZurZeile(z, 1);
      Absatzformatieren();
    }
    EXPECT_EQ(Letters(Now()), Letters(text));
  }
}

TEST_F(AbsatzTest, CtrlOFReformatsTheBlockOrTheText) {
  EdKfg.RechterRand = 70;
  const Lines text = {"aaa", "bbb", "", "ccc", "ddd", "", "eee", "fff"};
  Place(text, 1, 8);
  Blockformatieren();
  EXPECT_EQ(Now(), (Lines{"aaa bbb", "", "ccc ddd", "", "eee fff"}));
  EXPECT_TRUE(TextGeaendert);
  EXPECT_EQ(PosBlAnf.tz, 0);
  // A block over the second paragraph only.
  Place(text, 1, 1);
  PosBlAnf = BlockMarke{nullptr, 1, 4, 4};
  PosBlEnd = BlockMarke{nullptr, 3, 5, 5};
  Blockformatieren();
  EXPECT_EQ(Now(), (Lines{"aaa", "bbb", "", "ccc ddd", "", "eee", "fff"}));
  EXPECT_EQ(PosBlAnf.tz, 4);
}

TEST_F(AbsatzTest, CtrlBThroughTheEditLoop) {
  EdKfg.RechterRand = 20;
  Load({"aaa bbb", "ccc ddd eee fff ggg"});
  // After ^B the cursor stands behind ggg, as in the first case of the ^B table, so the typed x
  // lands there; TextGeaendert must then be set.
  Edit(Ctrl('B') + K("x"));
  EXPECT_EQ(Text(), (Lines{"aaa bbb ccc ddd eee", "fff gggx"}));
  EXPECT_TRUE(TextGeaendert);
}

}  // namespace
}  // namespace gub::test
