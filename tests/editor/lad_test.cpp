// The editor's text reader with its line-end rules and outline flags, and
// the key part of key-macro lines.
#include "editor/lad.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "editor/edglob.h"
#include "editor/glob.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "support/huge_file.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {
namespace {

// Fixture for the reader tests. Every test starts and ends with an empty KlappListe and with
// KlappPunktgliederung off, so outline keywords added by one test never decide flag 9 in another.
class LadTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EraseList(KlappListe);
    KlappPunktgliederung = false;
  }
  void TearDown() override {
    EraseList(KlappListe);
    KlappPunktgliederung = false;
    // T_ is freed here as well, because Read only erases it before the next read, and the last
    // list would otherwise outlive the test.
    EraseList(T_);
    ScreenTest::TearDown();
  }

  // The lines LiesText reads from a file holding bytes.
  std::vector<std::string> Read(const std::string& bytes) {
    dir_.Put("TEXT", bytes);
    platform::TextFile f;
    platform::Assign(f, dir_.Path("TEXT"));
    EraseList(T_);
    // The list is erased first so each call starts from nullptr; complete_ keeps the return value
    // for tests that check whether reading finished.
    complete_ = LiesText(f, T_);
    std::vector<std::string> lines;
    // A copy walks the list through ReadLine, leaving T_ on the first line for GetLineSwitch and
    // the head checks; CountLines fixes how many lines are taken.
    TextListe t = T_;
    for (int32_t i = CountLines(T_); i > 0; --i) lines.push_back(ReadLine(t));
    return lines;
  }

  test::ScratchDir dir_;
  TextListe T_ = nullptr;
  bool complete_ = false;  // what LiesText returned
};

using Lines = std::vector<std::string>;

TEST_F(LadTest, LineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  // The strings "a\x1A" and "b" are split so the hex escape ends before the b; that ^Z stays in
  // the line because it is not the file's last byte.
  const std::vector<Case> cases = {
      {"CR LF between two lines", "a\r\nb", {"a", "b"}},
      {"a final line end gives a last empty line", "a\r\nb\r\n", {"a", "b", ""}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"a lone CR and a lone LF", "a\rb\nc", {"a", "b", "c"}},
      {"an empty file has no line", "", {}},
      {"a final ^Z is dropped", "x\x1A", {"x"}},
      {"a ^Z after the last line end", "a\r\n\x1A", {"a", ""}},
      {"a ^Z alone", "\x1A", {""}},
      {"a ^Z elsewhere is a character",
       "a\x1A"
       "b",
       {"a\x1A"
        "b"}},
      {"trailing blanks are dropped", "ab  \r\n  c  ", {"ab", "  c"}},
      {"control characters stay", "a\tb\x07", {"a\tb\x07"}},
  };
  // Every case must also report a finished read, so none of these byte layouts counts as a failed
  // read.
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.bytes), c.lines) << c.what;
    EXPECT_TRUE(complete_) << c.what;
  }
}

TEST_F(LadTest, LongLinesAreSplitAfter255Characters) {
  // 600 characters with no line end split as 255 + 255 + 90; the second check shows the split
  // happens only past 255, not at it.
  EXPECT_EQ(Read(std::string(600, 'x')),
            (Lines{std::string(255, 'x'), std::string(255, 'x'), std::string(90, 'x')}));
  // A line of exactly 255 characters stays one line.
  EXPECT_EQ(Read(std::string(255, 'y') + "\r\nz"), (Lines{std::string(255, 'y'), "z"}));
}

TEST_F(LadTest, ALineEndSplitBetweenTwoChunks) {
  // Six lines of 254 + CR LF fill 1536 bytes; the next line of 255 puts its
  // CR on the last byte of the first chunk of 1792 and its LF on the next.
  std::string bytes;
  for (int i = 0; i < 6; ++i) bytes += std::string(254, 'y') + "\r\n";
  bytes += std::string(255, 'z') + "\r\nende";
  // Guards the layout: 6 × 256 = 1536 bytes plus 255 z's puts the CR at index 1791, so the test
  // really crosses the chunk border.
  ASSERT_EQ(bytes[1791], '\r');
  Lines expected(6, std::string(254, 'y'));
  expected.push_back(std::string(255, 'z'));
  expected.push_back("ende");
  EXPECT_EQ(Read(bytes), expected);
}

TEST_F(LadTest, TheListStandsOnItsFirstLine) {
  Read("eins\r\nzwei\r\ndrei");
  std::string first;
  // MakeStatString turns the head's Zeile into a string; a head with no Rueck shows T_ stands on
  // the first line read, not the last.
  MakeStatString(T_->Zeile, first);
  EXPECT_EQ(first, "eins");
  EXPECT_EQ(T_->Rueck, nullptr);
}

TEST_F(LadTest, OutlineLinesGetFlag9) {
  // Two outline keywords; the cases show matching ignores case and leading blanks but needs the
  // whole word, so Kapitelchen is no outline.
  AppendLine(KlappListe, "KAPITEL");
  AppendLine(KlappListe, "TEIL");
  struct Case {
    std::string line;
    bool punkte;  // KlappPunktgliederung
    bool outline;
  };
  // With KlappPunktgliederung on, a dotted number such as 2.1. counts; 12 without a dot, a leading
  // dot, or a letter after the digits do not.
  const std::vector<Case> cases = {
      {"Kapitel 3", false, true},   {"  teil eins", false, true}, {"Kapitelchen", false, false},
      {"2.1. Titel", false, false}, {"2.1. Titel", true, true},   {"12 Punkte", true, false},
      {".1 Titel", true, false},    {"2.1a Titel", true, false},  {" ", false, false},
  };
  for (const Case& c : cases) {
    KlappPunktgliederung = c.punkte;
    const Lines lines = Read(c.line);
    ASSERT_EQ(lines.size(), 1u);
    // Both checks must agree: the flag LiesText sets on the one line read, and KlappPassend on the
    // same text.
    EXPECT_EQ(GetLineSwitch(T_, 9), c.outline) << "'" << c.line << "'";
    EXPECT_EQ(KlappPassend(c.line), c.outline) << "'" << c.line << "'";
  }
}

TEST_F(LadTest, WithoutOutlineKeywordsNoLineIsAnOutline) {
  KlappPunktgliederung = true;
  // With KlappListe empty even a numbered outline is refused, so the keyword list gates both
  // rules.
  EXPECT_FALSE(KlappPassend("2.1. Titel"));
  Read("Kapitel 1");
  EXPECT_FALSE(GetLineSwitch(T_, 9));
}

TEST_F(LadTest, ShortMemoryStopsTheReader) {
  EXPECT_TRUE(EnoughMemory());
  // 5120 is the smallest budget EnoughMemory accepts; one byte less already fails.
  platform::SetMemoryBudget(5120);
  EXPECT_TRUE(EnoughMemory());
  platform::SetMemoryBudget(5119);
  EXPECT_FALSE(EnoughMemory());
  // Esc answers the reader's message; exactly one wait means the message came once and reading
  // stopped with nothing in the list.
  test::KeyRecorder keys(test::Chars("\x1B"));
  EXPECT_EQ(Read("eins\r\nzwei"), Lines{});
  EXPECT_FALSE(complete_);
  ASSERT_EQ(keys.Waits(), 1u);
  // Row 12 of the recorded screen holds the message.
  EXPECT_NE(keys.At(0).Row(12).find("Zu wenig Speicher!"), std::string::npos);
}

// Sparse files cost no disk; their size is far beyond the memory left.
TEST_F(LadTest, AFileLargerThanTheMemoryLeftIsRefusedUnread) {
  // 4 GB and 100 GB both lie beyond the budget; when no sparse file can be made, the test is
  // skipped with the errno text.
  constexpr off_t kGB = off_t{1} << 30;
  for (const off_t size : {4 * kGB, 100 * kGB}) {
    const std::string name = dir_.Path("BIG.TXT");
    if (!test::MakeSparseFile(name, size)) {
      GTEST_SKIP() << "no sparse file of " << size << " bytes: " << std::strerror(errno);
    }
    test::KeyRecorder keys(test::Chars("\x1B"));
    // The memory left is taken before reading. Where the platform can measure it, a peak growth
    // below that value shows the file was refused before its contents were loaded.
    const long left = platform::MaxAvail();
    const test::PeakMemory peak;
    platform::TextFile f;
    platform::Assign(f, name);
    EXPECT_FALSE(LiesText(f, T_)) << size;
    EXPECT_EQ(T_, nullptr) << size;
    // IOResult stays 0 because the refusal is a memory message, not an I/O error, and T_ remains
    // nullptr.
    EXPECT_EQ(platform::IOResult(), 0) << size;
    ASSERT_EQ(keys.Waits(), 1u) << size;
    EXPECT_NE(keys.At(0).Row(12).find("Zu wenig Speicher!"), std::string::npos) << size;
    if (peak.Known()) {
      EXPECT_LT(peak.Growth(), left) << size;
    }
  }
}

TEST_F(LadTest, AFileThatCannotBeReadLeavesItsCode) {
  platform::TextFile f;
  platform::Assign(f, dir_.Path("FEHLT"));
  LiesText(f, T_);
  EXPECT_EQ(T_, nullptr);
  // The open failure is left in IOResult for the caller rather than cleared, and no list is built.
  EXPECT_EQ(platform::IOResult(), platform::kIoFileNotFound);
}

TEST(AltCodeTeil, TheKeyPartOfAMacroLine) {
  struct Case {
    std::string line, key;
  };
  // The key is upper-cased, ä included, and ends at =, : or a blank. A line starting with the
  // separator, a ; or a blank has no key, and a ; before the separator makes the rest a comment.
  const std::vector<Case> cases = {
      {"a=hallo ; Gruss", "A"},
      {"x:def", "X"},
      {"k = v", "K"},
      {"ä=1", "Ä"},
      {"F1 #27", "F1"},
      {"ab", ""},
      {"=v", ""},
      {";a=b", ""},
      {"  a=b", ""},  // the first blank separates
      {"q;=x", ""},   // the separator lies in the comment
  };
  for (const Case& c : cases) EXPECT_EQ(AltCodeTeil(c.line), c.key) << c.line;
}

TEST(Markup, FirstNonBlankSkipsOrCountsMarks) {
  const std::string s = std::string("  \x1C") + "FTx";
  uint16_t p = 99;
  // s holds blanks at 1 and 2, the 1C byte at 3, FT at 4 and 5, and x at 6. Modes 0 and 2 give 3,
  // while mode 1 skips the three mark bytes to 6.
  ErstesNonSpace(s, 0, p);
  EXPECT_EQ(p, 3);
  ErstesNonSpace(s, 1, p);
  EXPECT_EQ(p, 6);
  ErstesNonSpace(s, 2, p);
  EXPECT_EQ(p, 3);
  // Only blanks and a mark under mode 1 give 0, overwriting the earlier value of p.
  ErstesNonSpace(std::string("   \x1C") + "FT ", 1, p);
  EXPECT_EQ(p, 0);
}

TEST(Markup, DotCommandLines) {
  struct Case {
    std::string line;
    bool dot;
  };
  const std::vector<Case> cases = {
      {"  .pa 5", true},
      {std::string("\x1C") + "FT.RC -", true},
      {".HE Kopf", true},
      {".XY", false},
      {"text .PA", false},
      {".PAGE", false},
      {"", false},
      {".", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PunktKommandoZeile(c.line), c.dot) << c.line;
}

TEST(Markup, JumpMarksAndTheKindUnderAColumn) {
  // Positions are 1-based, and the string has 19 characters.
  const std::string s = std::string("a\x1C!!b\x1C!3c\x1C") + "FTd\x1C" + "x1e\x1C!";
  // positions: 2 bookmark, 6 jump mark 3, 10 control word FT, 14 other mark, 18 cut off
  struct Case {
    std::size_t at;
    int jump;
    int kind;
  };
  // Kind 4 spans the three columns of each ! mark (2–4 and 6–8), kind 3 the control word (10–12),
  // and kind 1 other marks. Sprungmarke is nonzero only on an introducer column: -1 for !! and the
  // digit for !3. The cut-off mark at 18 still gives kind 1 up to column 20, one past the end.
  const std::vector<Case> cases = {
      {1, 0, 0},  {2, -1, 4}, {3, 0, 4},  {4, 0, 4},  {5, 0, 0},  {6, 3, 4},
      {8, 0, 4},  {9, 0, 0},  {10, 0, 3}, {12, 0, 3}, {14, 0, 1}, {16, 0, 1},
      {17, 0, 0}, {18, 0, 1}, {19, 0, 1}, {20, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sprungmarke(s, c.at), c.jump) << c.at;
    EXPECT_EQ(ImSteuerzeichen(s, c.at), c.kind) << c.at;
  }
  EXPECT_EQ(Sprungmarke(std::string("\x1C!x"), 1), 0);  // a non-digit counts 0
  EXPECT_TRUE(IstSteuerzeichen(std::string("\x1C!"), 1));
  // An introducer as the last character begins no mark.
  EXPECT_FALSE(IstSteuerzeichen(std::string("a\x1C"), 2));  // the last character
}

// Resets the editor globals after each test, since the cases here change EdKfg settings.
class EscapeTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetEditorGlob(); }
};

TEST_F(EscapeTest, EscapesOfSearchTexts) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"#27E", "\x1B" "E"},
      {"##1", "#1"},
      {"^M^J", "\r\n"},
      {"ab#", "ab#"},  // a final introducer stays
      {"x^", "x^"},
      {"#65", "A"},
      {"#7x", std::string("\x07") + "x"},
      {"#1234", "{4"},  // three digits at most
      {"#300", std::string(1, static_cast<char>(300 % 256))},
      {"^a^[^\\^]", "\x01\x1B\x1C\x1D"},
      {"^^M", "^M"},
      {"^1", "^1"},
      {"#x", "#x"},
  };
  for (const Case& c : cases) EXPECT_EQ(InterpretiereString(c.in), c.out) << c.in;
  // With NumerEinleitungsZ set to %, %65 gives A, #65 is plain text and %% is one %.
  EdKfg.NumerEinleitungsZ = "%";
  EXPECT_EQ(InterpretiereString("%65#65%%"), "A#65%");
}

TEST_F(EscapeTest, SavedFormOfALineUnderEachSwitch) {
  // The line holds a control word FT, a jump mark !1, a bookmark !! and the \x84 byte.
  const std::string marked = std::string("a\x1C") + "FTb\x1C!1c\x1C!!\x84";  // ä
  struct Case {
    bool noCtrl, raw;
    std::string line, saved;
  };
  const std::vector<Case> cases = {
      {false, false, marked, std::string("a\x1C") + "FTbc\x84"},  // marks never saved
      {true, false, marked, "abc\x84"},
      {false, true, marked, "abcae"},
      {false, false, "plain \x84", "plain \x84"},
      {true, false, "plain \x84", "plain \x84"},
      {false, true, "plain \x84", "plain ae"},
  };
  // By default control words are kept but marks never are; NoPrtCtrlSave drops control words too;
  // RohSave drops both and writes \x84 as ae. Plain lines change only under RohSave.
  for (const Case& c : cases) {
    EdKfg.NoPrtCtrlSave = c.noCtrl;
    EdKfg.RohSave = c.raw;
    EXPECT_EQ(Ausgabezeile(c.line), c.saved) << c.noCtrl << c.raw << " " << c.line;
  }
}

TEST(AltDefTeil, TheDefinitionPartOfAMacroLine) {
  struct Case {
    std::string line, def;
  };
  // Comments after ; and trailing blanks are cut. With a blank as separator, "k = v" keeps "= v",
  // and a key with nothing after it yields an empty definition.
  const std::vector<Case> cases = {
      {"a=hallo ; Gruss", "hallo"}, {"x:#27#0#35", "#27#0#35"}, {"k = v", "= v"},
      {"ab", ""},                   {"a=", ""},                 {"q;=x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AltDefTeil(c.line), c.def) << c.line;
}

}  // namespace
}  // namespace gub
