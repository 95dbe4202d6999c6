// Blocks: marking, copy, move and delete with their cursor rules, case and
// shifting, writing and reading block files, deleting the whole text; no
// command loses text for want of memory or room on a line.
#include "editor/block.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ed_direct.h"
#include "editor/glob.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/huge_file.h"
#include "support/scratch_dir.h"

namespace gub::test {
namespace {

// SetUp and TearDown both call ResetBlock, so block marks and modes from one test never reach the
// next; TearDown also removes any file fault hook a test installed.
class BlockTest : public DirectEditorTest {
 protected:
  void SetUp() override {
    DirectEditorTest::SetUp();
    ResetBlock();
  }
  void TearDown() override {
    platform::SetFileFaultHook(nullptr);
    ResetBlock();
    DirectEditorTest::TearDown();
  }
};

TEST_F(BlockTest, CopyMoveDeleteAndTheirCursors) {
  struct Case {
    BlockCase run;
    Pos blockStart, blockEnd;  // z 0: no block
  };
  const Lines five = {"line one", "line two", "line three", "line four", "line five"};
  const std::vector<Case> cases = {
      {{"a block of one character is not legal", {"abcdef"}, {3, 1}, {3, 1}, {1, 1},
       BlockLoeschen, {"abcdef"}, {1, 1}}, {3, 1}, {3, 1}},
      {{"whole lines 2..4 deleted, line 5 moves up", five, {1, 2}, {255, 4}, {1, 1}, BlockLoeschen,
       {"line one", "line five"}, {1, 1}}, {0, 0}, {0, 0}},
      {{"start and end line joined", {"a", "abcdefg", "x", "ABCDEFG"}, {4, 2}, {2, 4}, {1, 1},
       BlockLoeschen, {"a", "abcCDEFG"}, {1, 1}}, {0, 0}, {0, 0}},
      {{"a cursor right of the end goes onto the joined line", {"abcdefg", "ABCDEFG"}, {4, 1},
       {2, 2}, {6, 2}, BlockLoeschen, {"abcCDEFG"}, {7, 1}}, {0, 0}, {0, 0}},
      {{"a cursor inside goes to the block start", five, {3, 2}, {3, 4}, {2, 3}, BlockLoeschen,
       {"line one", "lie four", "line five"}, {3, 2}}, {0, 0}, {0, 0}},
      {{"a cursor below moves up by the lines removed", five, {3, 2}, {255, 3}, {2, 5},
       BlockLoeschen, {"line one", "li", "line four", "line five"}, {2, 4}}, {0, 0}, {0, 0}},
      {{"one line: a cursor right of it moves left", {"abcdefgh"}, {2, 1}, {4, 1}, {7, 1},
       BlockLoeschen, {"aefgh"}, {4, 1}}, {2, 1}, {4, 1}},
      {{"three whole lines copied into a line split it", {"AAA", "BBB", "CCC", "xxyy"}, {1, 1},
       {255, 3}, {3, 4}, BlockKopieren, {"AAA", "BBB", "CCC", "xxAAA", "BBB", "CCC", "yy"},
       {3, 4}}, {3, 4}, {255, 6}},
      {{"a copy within one line", {"abcdef"}, {1, 1}, {2, 1}, {5, 1}, BlockKopieren,
       {"abcdabef"}, {5, 1}}, {5, 1}, {6, 1}},
      {{"a copy behind the line's end pads it", {"ab"}, {1, 1}, {2, 1}, {5, 1}, BlockKopieren,
       {"ab  ab"}, {5, 1}}, {5, 1}, {6, 1}},
      {{"a block within one line moved right", {"abcdefgh"}, {2, 1}, {3, 1}, {7, 1},
       BlockVerschieben, {"adefbcgh"}, {5, 1}}, {5, 1}, {6, 1}},
      {{"no move with the cursor inside", {"abcdefgh"}, {2, 1}, {4, 1}, {4, 1}, BlockVerschieben,
       {"abcdefgh"}, {4, 1}}, {2, 1}, {4, 1}},
      {{"no move onto a block line", five, {1, 2}, {255, 3}, {1, 3}, BlockVerschieben, five,
       {1, 3}}, {1, 2}, {255, 3}},
      {{"lines moved down", five, {1, 1}, {255, 2}, {1, 5}, BlockVerschieben,
       {"line three", "line four", "line one", "line two", "line five"}, {1, 3}}, {1, 3}, {255, 4}},
      {{"lines moved up", five, {1, 4}, {255, 5}, {1, 1}, BlockVerschieben,
       {"line four", "line five", "line one", "line two", "line three"}, {1, 1}}, {1, 1}, {255, 2}},
  };
  for (const Case& c : cases) {
    RunBlockCase(c.run);
    if (c.blockStart.z == 0) {
      EXPECT_EQ(PosBlAnf.tz, 0);
    } else {
      EXPECT_EQ(PosBlAnf.tx, c.blockStart.x);
      EXPECT_EQ(PosBlAnf.tz, c.blockStart.z);
      EXPECT_EQ(PosBlEnd.tx, c.blockEnd.x);
      EXPECT_EQ(PosBlEnd.tz, c.blockEnd.z);
    }
  }
}

// The block end is set one column left of the cursor, so ^K K at column 4 after ^K B at column 3
// gives columns 3 to 3, which LegalBlock rejects.
TEST_F(BlockTest, MarkingAWordAParagraphAndTheEnds) {
  Place({"abc def", "ghi"}, 3, 1);
  Blockanfangsetzen();
  EditX = 4;
  Blockendesetzen();
  EXPECT_FALSE(LegalBlock());  // columns 3 to 3
  EditX = 1;
  EditZ = 2;
  temp = EditTL->Vor;
  Blockendesetzen();
  EXPECT_EQ(PosBlEnd.tx, 255);
  EXPECT_EQ(PosBlEnd.tz, 1);
  Place({"abc"}, 1, 1);
  // At column 1 of the first line there is no column to the left, so no end is set.
  Blockendesetzen();
  EXPECT_EQ(PosBlEnd.tz, 0);

  Place({"aaa bbb ccc"}, 6, 1);
  // The cursor in bbb marks columns 5 to 7, and the cursor then stands at 9, the start of the next
  // word.
  Wortmarkieren();
  EXPECT_EQ(PosBlAnf.tx, 5);
  EXPECT_EQ(PosBlEnd.tx, 7);
  EXPECT_EQ(EditX, 9);

  Place({"aaa", "bbb", "", "ccc", "ddd", "", "eee", "x"}, 2, 2);
  Absatzmarkieren();
  EXPECT_EQ(PosBlAnf.tz, 1);
  EXPECT_EQ(PosBlAnf.tx, 1);
  EXPECT_EQ(PosBlEnd.tz, 3);  // left of the next paragraph's start: the empty line's end
  EXPECT_EQ(PosBlEnd.tx, 255);
  Absatzmarkieren();  // the block grows by the next paragraph
  EXPECT_EQ(PosBlAnf.tz, 1);
  EXPECT_EQ(PosBlEnd.tz, 6);
}

TEST_F(BlockTest, NothingIsLost) {
  const Lines text = {"line one", "line two", "line three", "line four", "line five"};
  // Memory short: a move changes nothing.
  Place(text, 1, 5);
  Mark(1, 1, 255, 3);
  // A 4000-byte budget is too little for the lines to move or copy; both commands must give up
  // before changing a line or the changed flag, and the budget is then restored for the rest of
  // the test.
  platform::SetMemoryBudget(4000);
  TextGeaendert = false;
  BlockVerschieben();
  BlockKopieren();
  EXPECT_EQ(Now(), text);
  EXPECT_FALSE(TextGeaendert);
  platform::SetMemoryBudget(kLargeBudget);

  // A join beyond 255 rings the bell and deletes nothing.
  const Lines longLines = {std::string(250, 'a'), "x", std::string(200, 'b')};
  Place(longLines, 1, 1);
  Mark(200, 1, 5, 3);
  int bells = platform::BellCount();
  BlockLoeschen();
  EXPECT_EQ(Now(), longLines);
  EXPECT_EQ(platform::BellCount() - bells, 1);
  // A copy into a line without room, and a move whose insertion has none.
  Place({std::string(250, 'a'), "abcdefghij"}, 100, 1);
  Mark(1, 2, 8, 2);
  bells = platform::BellCount();
  BlockKopieren();
  BlockVerschieben();
  EXPECT_EQ(Now(), (Lines{std::string(250, 'a'), "abcdefghij"}));
  EXPECT_EQ(platform::BellCount() - bells, 2);
}

// The keys; when the program asks for key `at`, the budget is set to leave
// `bytes` more than the program holds then.
class BudgetFallsAt : public KeyRecorder {
 public:
  BudgetFallsAt(Keys keys, std::size_t at, long bytes)
      : KeyRecorder(std::move(keys)), at_(at), bytes_(bytes) {}
  platform::DosKey NextKey() override {
    // The budget changes before the key is handed over, so the command that key completes already
    // runs under it.
    if (Used() == at_) platform::SetMemoryBudget(bytes_);
    return KeyRecorder::NextKey();
  }

 private:
  std::size_t at_;
  long bytes_;
};

TEST_F(BlockTest, ACopyTheMemoryCannotHoldKeepsTheTextAndTheGuardSpeaks) {
  Lines text;
  // 2000 lines make a block far larger than the 20,000 bytes left at the copy.
  for (int i = 1; i <= 2000; ++i) text.push_back("Zeile " + std::to_string(i) + " eines langen Textes");
  Load(text);
  // The whole text a block (^K B, ^Q C, ^K K), then ^K C with 20,000 bytes
  // left: more than the guard asks, far less than the copy needs. The next
  // key comes under the guard's window and is typed.
  BudgetFallsAt keys(Ctrl('K') + K("B") + Ctrl('Q') + K("C") + Ctrl('K') + K("K") + Ctrl('K') +
                         K("C") + K("y") + K("\x1B"),
                     6, 20000);
  EditText(T_, x_, y_, z_, 1, 79, 25, true, "C:/SPIEL/TEST.TXT");
  platform::SetMemoryBudget(kLargeBudget);
  // All ten keys must be asked for, so the edit ran through to the final Esc; the full-memory
  // message must not show at key request 7 but must at request 8.
  ASSERT_EQ(keys.Waits(), 10u);
  EXPECT_FALSE(keys.Showed(7, "Speicher voll! <ESC>"));
  EXPECT_TRUE(keys.Showed(8, "Speicher voll! <ESC>"));
  // ^Q C put the cursor at the text's end, so the only change is the typed y on the last line; the
  // copy added nothing.
  text.back() += "y";
  EXPECT_EQ(Text(), text);
}

TEST_F(BlockTest, CaseAndShifting) {
  Place({"abcdef", "ghi", "jklmno"}, 1, 1);
  Mark(3, 1, 2, 3);
  Answer(K("G"));
  BlockGrossKlein();
  EXPECT_EQ(Now(), (Lines{"abCDEF", "GHI", "JKlmno"}));
  Answer(K("k"));
  BlockGrossKlein();
  EXPECT_EQ(Now(), (Lines{"abcdef", "ghi", "jklmno"}));
  Answer(K("x"));
  TextGeaendert = false;
  BlockGrossKlein();
  EXPECT_FALSE(TextGeaendert);
  // Umlauts change case as well.
  Place({"äöü"}, 1, 1);
  Mark(1, 1, 255, 1);
  Answer(K("g"));
  BlockGrossKlein();
  EXPECT_EQ(Now(), (Lines{"ÄÖÜ"}));

  struct Case {
    const char* what;
    Lines text;
    Pos from, to;
    int n;
    Lines result;
    bool refused;
  };
  // n counts columns, negative to the left; only lines covered from column 1 to their end move. A
  // left shift is refused for all lines when any non-empty one lacks the blanks, and a right shift
  // that would pass 255 is refused.
  const std::vector<Case> cases = {
      {"right: the lines covered from column 1 to the end", {"a", "  b", "c"}, {1, 1}, {255, 3}, 1,
       {" a", "   b", " c"}, false},
      {"a block starting inside a line leaves that line", {"abc", "d", "efg"}, {2, 1}, {1, 3}, 1,
       {"abc", " d", "efg"}, false},
      {"left: one line without the blanks refuses all", {"  a", "    b", "c"}, {1, 1}, {255, 3},
       -1, {"  a", "    b", "c"}, true},
      {"left over blank lines passes", {"  a", "", "    b"}, {1, 1}, {255, 3}, -2,
       {"a", "", "  b"}, false},
      {"right beyond 255 refuses", {std::string(255, 'x')}, {1, 1}, {255, 1}, 1,
       {std::string(255, 'x')}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.text, 1, 1);
    Mark(c.from.x, c.from.z, c.to.x, c.to.z);
    Answer(Keys{});
    Blocknachrechts(c.n);
    EXPECT_EQ(Now(), c.result);
    // A refusal must show the message; a shift that was carried out must not.
    EXPECT_EQ(rec_->Showing("Verschieben nicht möglich! <ESC>") > 0, c.refused);
  }
  // ^K M asks for the count and keeps it.
  Place({"a", "b"}, 1, 1);
  Mark(1, 1, 255, 2);
  // Backspace, 3 and Enter answer the count question; the 3 is kept in Defaultversatz, and the end
  // column stays 255.
  Answer(K("\x08" "3\r"));
  Blockspaltenweise();
  EXPECT_EQ(Now(), (Lines{"   a", "   b"}));
  EXPECT_EQ(Defaultversatz, 3);
  EXPECT_EQ(PosBlEnd.tx, 255);
}

TEST_F(BlockTest, DeletingTheWholeText) {
  Place({"a", "b"}, 2, 2);
  // n keeps the text; j empties it to one empty line with the cursor at its start, and the text
  // counts as changed.
  Answer(K("n"));
  Arbeitstextloeschen();
  EXPECT_EQ(Now(), (Lines{"a", "b"}));
  Answer(K("j"));
  Arbeitstextloeschen();
  EXPECT_EQ(Now(), (Lines{""}));
  EXPECT_EQ(EditZ, 1);
  EXPECT_EQ(EditX, 1);
  EXPECT_TRUE(TextGeaendert);
}

// Each test gets its own scratch directory; home_ is recorded when the fixture is built, and
// TearDown goes back there before the scratch directory is dropped.
class BlockFileTest : public BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>();
  }
  void TearDown() override {
    platform::ChDir(home_);
    scratch_.reset();
    BlockTest::TearDown();
  }
  std::string home_ = platform::GetDir();
  std::unique_ptr<ScratchDir> scratch_;
};

// A fault hook that fails only the operation named write, with EIO, and lets every other one
// through.
int FailWrites(const char* what) { return std::strcmp(what, "write") == 0 ? EIO : 0; }

TEST_F(BlockFileTest, WritingABlock) {
  Place({"abcdef", "ghijkl", "mno"}, 1, 1);
  const std::string name = scratch_->Path("BLOCK.TXT");
  // Two lines: from column 3, a line end, columns 1..4, no line end.
  Mark(3, 1, 4, 2);
  Answer(K(name + "\r"));
  BlockSchreiben();
  EXPECT_EQ(scratch_->Get("BLOCK.TXT"), "cdef\r\nghij");
  // Whole lines to 255: every line but the last ends with CR LF.
  Mark(1, 1, 255, 3);
  // Enter accepts the name offered, the one typed before, and j confirms overwriting the existing
  // file.
  Answer(K("\r" "j"));
  BlockSchreiben();
  EXPECT_EQ(scratch_->Get("BLOCK.TXT"), "abcdef\r\nghijkl\r\nmno");
  // Not overwritten when the answer is no.
  Mark(1, 1, 3, 1);
  Answer(K("\r" "n"));
  BlockSchreiben();
  EXPECT_EQ(scratch_->Get("BLOCK.TXT"), "abcdef\r\nghijkl\r\nmno");
  // One line, marks left out.
  Place({"ab\x1C!1cd"}, 1, 1);
  // Columns 1 to 7 hold ab, the three-character \x1C mark and cd; only the four letters reach the
  // file.
  Mark(1, 1, 7, 1);
  Answer(K("\r" "j"));
  BlockSchreiben();
  EXPECT_EQ(scratch_->Get("BLOCK.TXT"), "abcd");
  // A write that fails keeps the old file and says so.
  platform::SetFileFaultHook(FailWrites);
  Mark(1, 1, 2, 1);
  Answer(K("\r" "j"));
  BlockSchreiben();
  EXPECT_EQ(scratch_->Get("BLOCK.TXT"), "abcd");
  EXPECT_GT(rec_->Showing("Speichern gescheitert."), 0);
  // A failed write must not mark the text as changed.
  EXPECT_FALSE(TextGeaendert);
}

TEST_F(BlockFileTest, ReadingABlock) {
  // The file's lines go in at column 3: ab is followed by one, two becomes a line of its own, and
  // cdef, the rest of the split line, comes after the final line break; the new block spans the
  // inserted text.
  scratch_->Put("IN.TXT", "one\r\ntwo\r\n");
  Place({"abcdef"}, 3, 1);
  Answer(K(scratch_->Path("IN.TXT") + "\r"));
  BlockLesen();
  EXPECT_EQ(Now(), (Lines{"abone", "two", "cdef"}));
  EXPECT_EQ(PosBlAnf.tx, 3);
  EXPECT_EQ(PosBlAnf.tz, 1);
  EXPECT_EQ(PosBlEnd.tx, 255);
  EXPECT_EQ(PosBlEnd.tz, 2);
  EXPECT_TRUE(TextGeaendert);
  // Reading must leave the current directory where it was.
  EXPECT_EQ(platform::GetDir(), home_);

  // A missing file: the message, nothing changes, the directory back.
  TextGeaendert = false;
  Answer(K(scratch_->Path("NONE.TXT") + "\r"));
  BlockLesen();
  EXPECT_GT(rec_->Showing("Datei nicht gefunden. <Esc>"), 0);
  EXPECT_EQ(Now(), (Lines{"abone", "two", "cdef"}));
  EXPECT_FALSE(TextGeaendert);
  EXPECT_EQ(platform::GetDir(), home_);

  // A missing directory.
  Answer(K(scratch_->Path("NODIR/X.TXT") + "\r"));
  BlockLesen();
  EXPECT_GT(rec_->Showing("Pfad nicht gefunden."), 0);
  EXPECT_EQ(platform::GetDir(), home_);

  // Esc at the question.
  Answer(K("\x1B"));
  BlockLesen();
  EXPECT_EQ(Now(), (Lines{"abone", "two", "cdef"}));
}

// Sparse files cost no disk; their size is far beyond the memory left.
TEST_F(BlockFileTest, ABlockFileLargerThanTheMemoryLeftIsRefusedUnread) {
  constexpr off_t kGB = off_t{1} << 30;
  // Two sizes, both far beyond the memory left; a file system without sparse files skips the test.
  for (const off_t size : {100 * kGB, 4 * kGB}) {
    if (!MakeSparseFile(scratch_->Path("BIG.TXT"), size)) {
      GTEST_SKIP() << "no sparse file of " << size << " bytes: " << std::strerror(errno);
    }
    Place({"abcdef"}, 3, 1);
    TextGeaendert = false;
    Answer(K(scratch_->Path("BIG.TXT") + "\r"));
    // The memory left is taken before the read; where PeakMemory can measure it, the read's growth
    // must stay below that, so the file was refused without being loaded.
    const long left = platform::MaxAvail();
    const PeakMemory peak;
    BlockLesen();
    EXPECT_GT(rec_->Showing("Zu wenig Speicher!"), 0) << size;
    EXPECT_EQ(Now(), Lines{"abcdef"}) << size;
    EXPECT_FALSE(TextGeaendert) << size;
    EXPECT_EQ(platform::GetDir(), home_) << size;
    if (peak.Known()) {
      EXPECT_LT(peak.Growth(), left) << size;
    }
  }
}

}  // namespace
}  // namespace gub::test

namespace gub::test {
namespace {

TEST_F(BlockTest, KeysThroughTheMenus) {
  struct Case {
    const char* what;
    Lines text;
    Keys keys;
    Lines result;
  };
  // In the ^K T, ^K V case, ^K T marks eins, ^Q D goes to the line end, a blank is typed, and ^K V
  // moves the word there, leaving the blank that followed it at the front.
  const std::vector<Case> cases = {
      {"^K A, ^K Y: the paragraph and its empty line", {"aaa", "bbb", "", "ccc", "ddd"},
       Ctrl('K') + K("A") + Ctrl('K') + K("Y"), {"ccc", "ddd"}},
      {"^K T, ^K V: the text's first word moved to the line's end", {"eins zwei drei"},
       Ctrl('K') + K("t") + Ctrl('Q') + K("d") + K(" ") + Ctrl('K') + K("v"),
       {" zwei drei eins"}},
      {"^K T in a word's middle marks that word", {"eins zwei drei"},
       Ctrl('F') + Ctrl('D') + Ctrl('K') + K("t") + Ctrl('K') + K("y"), {"eins  drei"}},
      {"^K B, ^K K, ^K G with g: capitals", {"abc def"},
       Ctrl('K') + K("B") + Ctrl('Q') + K("D") + Ctrl('K') + K("K") + Ctrl('K') + K("Gg"),
       {"ABC DEF"}},
      {"^K I: one column right", {"abc", "def"},
       Ctrl('K') + K("B") + Ctrl('X') + Ctrl('Q') + K("D") + Ctrl('K') + K("K") + Ctrl('K') + K("I"),
       {" abc", " def"}},
      {"^Q N, then typing: at the next paragraph", {"aaa", "", "bbb", "ccc"},
       Ctrl('Q') + K("N") + K("x"), {"aaa", "", "xbbb", "ccc"}},
      {"^Q U from inside: the paragraph's start", {"aaa", "", "bbb", "ccc"},
       Ctrl('X') + Ctrl('X') + Ctrl('X') + Ctrl('Q') + K("U") + K("x"), {"aaa", "", "xbbb", "ccc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.text);
    Edit(c.keys);
    EXPECT_EQ(Text(), c.result);
  }
}

TEST_F(BlockTest, EveryBlockCommandOnAnEndColumnOf0And255) {
  // Column 0: ^K B at line 1 column 1, ^K K at line 2 column 2, and the
  // block's last character deleted with the cursor on it: the block is line
  // 1 and its line break. Column 255: ^K K at line 3 column 1, then typing
  // on line 2, which stays the block's end line through to its end.
  const Keys zero = Ctrl('K') + K("B") + Ctrl('X') + Ctrl('D') + Ctrl('K') + K("K") + Ctrl('S') +
                    Keys{platform::ExtKey(platform::kbDel)};
  const Keys full = Ctrl('K') + K("B") + Times(2, Ctrl('X')) + Ctrl('K') + K("K") + Ctrl('E') +
                    K("x");
  const Keys below = Times(2, Ctrl('X')) + Ctrl('S');  // column 1 of line 4
  const Keys columns = Ctrl('O') + K("C");
  // The frame ^K Z draws over a block ending at column 255: corners in columns 1 and 255, with 253
  // line characters between them.
  const std::string top = "┌" + std::string(253, '─') + "┐";
  const std::string bottom = "└" + std::string(253, '─') + "┘";
  struct Case {
    const char* what;
    Keys block, keys;
    Lines result;
  };
  const std::vector<Case> cases = {
      {"0, ^K C", zero, below + Ctrl('K') + K("C"), {"abc", "ef", "ghi", "abc", ""}},
      {"0, ^K V", zero, below + Ctrl('K') + K("V"), {"ef", "ghi", "abc", ""}},
      {"0, ^K Y", zero, Ctrl('K') + K("Y"), {"ef", "ghi", ""}},
      {"0, ^K G", zero, Ctrl('K') + K("Gg"), {"ABC", "ef", "ghi", ""}},
      {"0, ^K I", zero, Ctrl('K') + K("I"), {" abc", "ef", "ghi", ""}},
      {"0, ^K U refused", zero, Ctrl('K') + K("U\x1B"), {"abc", "ef", "ghi", ""}},
      {"0, ^K Z: from column 1", zero, Ctrl('K') + K("Z\r"), {"│bc", "│f", "ghi", ""}},
      {"0, columns: no rectangle for ^K C", zero, columns + below + Ctrl('K') + K("C"),
       {"abc", "ef", "ghi", ""}},
      {"0, columns: none for ^K V", zero, columns + below + Ctrl('K') + K("V"),
       {"abc", "ef", "ghi", ""}},
      {"0, columns: none for ^K Y", zero, columns + Ctrl('K') + K("Y"), {"abc", "ef", "ghi", ""}},
      {"0, columns: ^K Z", zero, columns + Ctrl('K') + K("Z\r"), {"│bc", "│f", "ghi", ""}},
      {"255, ^K C", full, below + Ctrl('K') + K("C"), {"abc", "xdef", "ghi", "abc", "xdef", ""}},
      {"255, ^K V", full, below + Ctrl('K') + K("V"), {"ghi", "abc", "xdef", ""}},
      {"255, ^K Y", full, Ctrl('K') + K("Y"), {"ghi", ""}},
      {"255, ^K G", full, Ctrl('K') + K("Gg"), {"ABC", "XDEF", "ghi", ""}},
      {"255, ^K I", full, Ctrl('K') + K("I"), {" abc", " xdef", "ghi", ""}},
      {"255, ^K U refused", full, Ctrl('K') + K("U\x1B"), {"abc", "xdef", "ghi", ""}},
      {"255, ^K Z: the right edge in column 255", full, Ctrl('K') + K("Z\r"),
       {top, bottom, "ghi", ""}},
      {"255, columns: ^K C", full, columns + below + Ctrl('K') + K("C"),
       {"abc", "xdef", "ghi", "abc", "xdef"}},
      {"255, columns: ^K V", full, columns + below + Ctrl('K') + K("V"),
       {"", "", "ghi", "abc", "xdef"}},
      {"255, columns: ^K Y", full, columns + Ctrl('K') + K("Y"), {"", "", "ghi", ""}},
      {"255, columns: ^K Z", full, columns + Ctrl('K') + K("Z\r"), {top, bottom, "ghi", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Column mode is switched on by some cases, so each case starts with it off.
    Spaltblockmodus = false;
    Load({"abc", "def", "ghi", ""});
    Edit(c.block + c.keys);
    EXPECT_EQ(Text(), c.result);
    // Whatever command runs, the block's end column must never pass 255.
    EXPECT_LE(PosBlEnd.tx, 255);
  }
}

}  // namespace
}  // namespace gub::test
