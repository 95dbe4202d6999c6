// Find and replace through the edit loop's keys: options G, N, a count, L,
// W and B, the question and its answer o, ^L, the quick search; option
// decoding; a replace-macro file.
#include "editor/suche.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ed_direct.h"
#include "editor/block.h"
#include "editor/glob.h"
#include "platform/files.h"
#include "support/huge_file.h"
#include "support/scratch_dir.h"

namespace gub::test {
namespace {

// ResetSuche before and after each test keeps options, counts and the last search from feeding a
// later ^L.
class SucheTest : public DirectEditorTest {
 protected:
  void SetUp() override {
    DirectEditorTest::SetUp();
    ResetSuche();
  }
  void TearDown() override {
    ResetSuche();
    DirectEditorTest::TearDown();
  }
};

const Keys kEsc = K("\x1B");
// The helpers type edit-loop keys: ^Q G jumps to line/column, ^Q F enters a text and options, and
// ^Q A adds the replacement between them.
Keys Jump(const std::string& lineSlashColumn) { return Ctrl('Q') + K("G" + lineSlashColumn + "\r"); }
Keys Find(const std::string& text, const std::string& options) {
  return Ctrl('Q') + K("F" + text + "\r" + options + "\r");
}
Keys ReplaceKeys(const std::string& text, const std::string& by, const std::string& options) {
  return Ctrl('Q') + K("A" + text + "\r" + by + "\r" + options + "\r");
}

TEST_F(SucheTest, FindAndReplaceWithOptions) {
  struct Case {
    const char* what;
    Lines text;
    int32_t x, z;
    Keys keys;
    Lines result;
    int32_t ex, ez;
  };
  // With a count of 3 and two occurrences, only two questions come and the cursor ends at the text
  // end. W skips the an inside Kanne and stops behind the word at column 9. B from column 11 stops
  // on the last ab's first column, 9, and ^L then finds the one at 6.
  const std::vector<Case> cases = {
      {"G N: every occurrence, the cursor at the text end", {"ein Hund und ein Hund", "kein Hund"},
       5, 2, ReplaceKeys("Hund", "Katze", "GN"), {"ein Katze und ein Katze", "kein Katze"}, 11, 2},
      {"a count of 3 with two occurrences: to the text end", {"aXa", "X", "b"}, 1, 1,
       ReplaceKeys("X", "Y", "3") + K("jj"), {"aYa", "Y", "b"}, 2, 3},
      {"a count of 3: behind the third", {"XXX X"}, 1, 1, ReplaceKeys("X", "Y", "3") + K("jjj"),
       {"YYY X"}, 4, 1},
      {"no option: exactly one, from the cursor", {"X X X"}, 2, 1, ReplaceKeys("X", "Y", "") + K("j"),
       {"X Y X"}, 4, 1},
      {"answered n: nothing replaced, one column on", {"X X"}, 1, 1,
       ReplaceKeys("X", "Y", "") + K("n"), {"X X"}, 2, 1},
      {"L: within the block's borders only", {"ab", "    ab", "", "          ab"}, 1, 1,
       Jump("2/5") + Ctrl('K') + K("B") + Jump("4/11") + Ctrl('K') + K("K") +
           ReplaceKeys("ab", "XY", "LN"),
       {"ab", "    XY", "", "          ab"}, 10, 4},
      {"W: whole words only", {"Kanne an"}, 1, 1, Find("an", "W"), {"Kanne an"}, 9, 1},
      {"without W: the first", {"Kanne an"}, 1, 1, Find("an", ""), {"Kanne an"}, 4, 1},
      {"U: case ignored", {"xx WORT"}, 1, 1, Find("wort", "U"), {"xx WORT"}, 8, 1},
      {"B: the occurrence left of the cursor, its first column", {"x ab ab ab"}, 11, 1,
       Find("ab", "B"), {"x ab ab ab"}, 9, 1},
      {"B and ^L: the one before", {"x ab ab ab"}, 11, 1, Find("ab", "B") + Ctrl('L'),
       {"x ab ab ab"}, 6, 1},
      {"^L repeats a find from the cursor", {"ab ab ab"}, 1, 1, Find("ab", "") + Ctrl('L'),
       {"ab ab ab"}, 6, 1},
      {"G with ^L goes on from the cursor", {"ab ab ab"}, 8, 1, Find("ab", "G") + Ctrl('L'),
       {"ab ab ab"}, 6, 1},
      {"o: the options changed, the same occurrence asked again", {"a a a"}, 1, 1,
       ReplaceKeys("a", "b", "") + K("o") + K("GN\r") + K("j"), {"b b b"}, 6, 1},
      {"escapes in the texts", {"a;b"}, 1, 1, ReplaceKeys("#59", "^A", "GN"), {"a\x01" "b"}, 4, 1},
      {"Esc at the question: nothing replaced", {"X"}, 1, 1, ReplaceKeys("X", "Y", "") + kEsc, {"X"},
       2, 1},
      {"a replacement past 255 cuts the line", {std::string(254, 'a') + "X"}, 1, 1,
       ReplaceKeys("X", "YYY", "N"), {std::string(254, 'a') + "Y"}, 255, 1},
      {"answered n in column 255: on with the next line", {std::string(254, 'a') + "X", "X"}, 1,
       1, ReplaceKeys("X", "Y", "G") + K("nj"), {std::string(254, 'a') + "X", "Y"}, 2, 2},
      {"x by xx on 100: each doubled once", {std::string(100, 'x'), "x"}, 1, 1,
       ReplaceKeys("x", "xx", "GN"), {std::string(200, 'x'), "xx"}, 3, 2},
      {"x by xx on 130: cut at 255, then on with the next line", {std::string(130, 'x'), "x"}, 1,
       1, ReplaceKeys("x", "xx", "GN"), {std::string(255, 'x'), "xx"}, 3, 2},
  };
  // Reset per case so an earlier find never feeds ^L. In the 130-x case, doubling would give 260,
  // so the line is cut at 255 and replacing goes on with the next line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSuche();
    Load(c.text);
    Edit(c.keys, c.x, 1, c.z);
    EXPECT_EQ(Text(), c.result);
    EXPECT_EQ(x_, c.ex);
    EXPECT_EQ(z_, c.ez);
  }
}

TEST_F(SucheTest, NotFoundAndTheQuickSearch) {
  Load({"Wort", "x", "y"});
  Edit(Find("nix", "") + kEsc, 1, 1, 3);
  EXPECT_EQ(rec_->Showing("Suchbegriff nicht gefunden <ESC>"), 1);
  EXPECT_EQ(z_, 3);
  // Quick: only above the cursor, found by the silent second pass.
  Edit(Ctrl('Q') + K("Qwort\r"), 1, 1, 3);
  EXPECT_EQ(z_, 1);
  EXPECT_EQ(x_, 5);
  EXPECT_EQ(std::string(OptionStr), "U");
  EXPECT_EQ(rec_->Showing("Suchbegriff nicht gefunden"), 0);
  EXPECT_GT(rec_->Showing("Quicksuchen nach (Einleitungszeichen #):"), 0);
  // Nowhere: only the second pass says so.
  Edit(Ctrl('Q') + K("Qnix\r") + kEsc, 1, 1, 3);
  EXPECT_EQ(rec_->Showing("Suchbegriff nicht gefunden <ESC>"), 1);
  EXPECT_EQ(z_, 1);  // the second pass starts at the text start
}

TEST_F(SucheTest, RepeatedReplacementAsksBeforeGoingOnWithoutQuestions) {
  Load({"X X", "X"});
  Edit(ReplaceKeys("X", "Y", "N") + Jump("2/1") + Ctrl('L') + K("n") + K("j"));
  EXPECT_EQ(Text(), (Lines{"Y X", "Y"}));
  EXPECT_EQ(rec_->Showing("Weiter ohne Nachfrage suchen/ersetzen? (j/N)"), 1);
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(SucheTest, OptionsAndBackwardPositions) {
  struct Case {
    const char* options;
    int16_t count;
  };
  // ReplZahl comes from the digits: a later run replaces an earlier one (12G34 gives 34), 12345
  // keeps 2345, and no digits give 0.
  for (const Case& c : std::vector<Case>{{"12G34", 34}, {"G12345", 2345}, {"GN", 0}, {"3", 3}, {"7UW", 7}}) {
    OptionStr = c.options;
    InterpretiereOptions();
    EXPECT_EQ(ReplZahl, c.count) << c.options;
  }
  // BDynStringPos searches leftward for a match starting before the given position. In abxab it
  // finds 4 from 5, 1 from 4, and nothing (0) from 1; the last argument ignores case.
  EXPECT_EQ(BDynStringPos("ab", "abxab", 5, false), 4);
  EXPECT_EQ(BDynStringPos("ab", "abxab", 4, false), 1);
  EXPECT_EQ(BDynStringPos("ab", "abxab", 1, false), 0);
  EXPECT_EQ(BDynStringPos("AB", "abxab", 255, true), 4);
  EXPECT_EQ(BDynStringPos("AB", "abxab", 255, false), 0);
}

TEST_F(SucheTest, AReplaceMacroFile) {
  ScratchDir dir;
  const std::string home = platform::GetDir();
  // Sections start with #ERSETZEN and its options, lines hold old|new, and #ENDE ends a section,
  // so a|b after it is never applied and a stays.
  dir.Put("TEST.QXM",
          "## two sections\r\n"
          "#ERSETZEN GN\r\n"
          "alt|neu\r\n"
          "x|\r\n"
          "#ENDE\r\n"
          "a|b\r\n"
          "#ERSETZEN G\r\n"
          "neu|NEU\r\n"
          "#ERSETZEN GN\r\n"
          "q|Q\r\n");
  platform::ChDir(dir.dir());
  Place({"alt x a q", "alt"}, 1, 1);
  Answer(K("\r"));  // the chooser's only file; then Esc at the first question
  ReplaceMacro();
  // The working directory is restored before the checks so later tests see the start directory.
  platform::ChDir(home);
  // Only the first section ran: alt became neu and x was deleted, leaving two blanks. Esc at the G
  // section's question stopped both neu|NEU and the later q|Q.
  EXPECT_EQ(Now(), (Lines{"neu  a q", "neu"}));
  EXPECT_GT(rec_->Showing("Ersetzen (j/N/o)?"), 0);
  EXPECT_TRUE(TextGeaendert);
}

// A macro file far larger than the memory left (a sparse file costs no
// disk) is refused unread as one that cannot be opened; the text stays.
TEST_F(SucheTest, AMacroFileLargerThanTheMemoryLeftIsNotOpened) {
  ScratchDir dir;
  // A 100 GB sparse file; the test is skipped with the errno text when none can be made.
  if (!MakeSparseFile(dir.Path("BIG.QXM"), off_t{100} << 30)) {
    GTEST_SKIP() << "no sparse file: " << std::strerror(errno);
  }
  const std::string home = platform::GetDir();
  platform::ChDir(dir.dir());
  Place({"alt"}, 1, 1);
  // Cleared so the check shows the refused file left the text unchanged.
  TextGeaendert = false;
  Answer(K("\r"));  // the chooser's only file; Esc for the message
  ReplaceMacro();
  platform::ChDir(home);
  EXPECT_GT(rec_->Showing("Konnte Makrodatei nicht öffnen: <Taste>"), 0);
  EXPECT_EQ(Now(), Lines{"alt"});
  EXPECT_FALSE(TextGeaendert);
}

TEST_F(SucheTest, AMacroFileGrowingALinePast255) {
  ScratchDir dir;
  const std::string home = platform::GetDir();
  dir.Put("LANG.QXM", "#ERSETZEN GN\r\nx|xx\r\n");
  platform::ChDir(dir.dir());
  Place({std::string(130, 'x'), "x"}, 1, 1);
  Answer(K("\r"));
  ReplaceMacro();
  platform::ChDir(home);
  // As with typed replacements, the 130 doubled x's are cut at 255 and the next line is still
  // processed.
  EXPECT_EQ(Now(), (Lines{std::string(255, 'x'), "xx"}));
}

}  // namespace
}  // namespace gub::test
