// The text viewer: loading, drawing, keys and its command line.
#include "viewer/lister.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/huge_file.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

using platform::CharKey;
using platform::DosKey;
using platform::ExtKey;

const std::string FT = "\x1c" "FT";  // bold on
const std::string ft = "\x1c" "ft";  // bold off
const std::string UN = "\x1c" "UN";  // underline on
const std::string un = "\x1c" "un";
const std::string KU = "\x1c" "KU";  // italic on
const std::string BR = "\x1c" "BR";  // wide on

// One plain character key for each byte of chars, in order.
std::vector<DosKey> Keys(const std::string& chars) {
  std::vector<DosKey> keys;
  for (char c : chars) keys.push_back(CharKey(static_cast<uint8_t>(c)));
  return keys;
}

std::vector<DosKey> operator+(std::vector<DosKey> a, const std::vector<DosKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const DosKey kEsc = CharKey(27);

// Flag n is bit n - 1: Bit(1) is 1 and Bit(3) is 4.
uint16_t Bit(int flag) { return static_cast<uint16_t>(1u << (flag - 1)); }

class ListerTest : public test::TempDirTest {
 protected:
  void TearDown() override {
    // The command line is shared state, so it is reset here to keep one test's switches out of the
    // next test.
    platform::SetCommandLine({});
    TempDirTest::TearDown();
  }

  std::vector<ListZeile> Load(const std::string& bytes, bool wrap) {
    // Every load reuses R.TXT in the temporary directory, overwriting the previous contents.
    Put("R.TXT", bytes);
    return Dateiladen(Path("R.TXT"), wrap);
  }

  // Lines "Zeile 1" .. "Zeile n".
  void PutNumbered(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += "Zeile " + std::to_string(i) + "\n";
    Put("R.TXT", t);
  }

  // Opens the viewer on R.TXT, with the test directory and mask "*.*" for its file chooser.
  void Show(bool intern = true) { ZelvornsLister(dir_, "*.*", Path("R.TXT"), intern); }
};

std::string Trimmed(std::string r) {
  // For an all-blank row, find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole row
  // is erased and "" results.
  r.erase(r.find_last_not_of(' ') + 1);
  return r;
}

// ---- Loading ---------------------------------------------------------------------

TEST_F(ListerTest, DotCommandsAreHiddenOtherLinesShown) {
  // ".pa 5" and ".x" are hidden, while "...", a lone ".", an empty line and "..weiter" are shown
  // as text.
  const std::vector<ListZeile> t = Load(".pa 5\n...\n.\n\n.x\n..weiter\nText\n", false);
  std::vector<std::string> texts;
  for (const ListZeile& z : t) texts.push_back(z.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"...", ".", "", "..weiter", "Text"}));
}

TEST_F(ListerTest, WrappingSplitsAtTheLastBlankOrAfterColumn80) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> shown;
  };
  const std::string a75(75, 'a'), b24(24, 'b'), x100(100, 'x');
  // The cases show the split rules: the cut falls at the last blank within 80 visible columns, and
  // that blank is dropped. Without a blank the cut falls after column 80, and a control word takes
  // no column. A cut that would fall inside a control word moves in front of it.
  const std::vector<Case> cases = {
      {"a blank at 76", a75 + " " + b24, {a75, b24}},
      {"no blank: nothing lost", x100, {std::string(80, 'x'), std::string(20, 'x')}},
      {"80 visible characters stay whole", std::string(80, 'x'), {std::string(80, 'x')}},
      {"control words do not count", FT + std::string(79, 'x') + ft + "y",
       {FT + std::string(79, 'x') + ft + "y"}},
      // the cut would fall inside the control word: it moves in front of it
      {"a control word at column 79", std::string(78, 'x') + FT + std::string(30, 'y'),
       {std::string(78, 'x'), FT + std::string(30, 'y')}},
      {"a control word at column 80", std::string(79, 'x') + FT + std::string(30, 'y'),
       {std::string(79, 'x'), FT + std::string(30, 'y')}},
      {"a control word at column 81", std::string(80, 'x') + FT + std::string(30, 'y'),
       {std::string(80, 'x'), FT + std::string(30, 'y')}},
      {"three display lines", std::string(170, 'z'),
       {std::string(80, 'z'), std::string(80, 'z'), std::string(10, 'z')}},
  };
  for (const Case& c : cases) {
    const std::vector<ListZeile> t = Load(c.line + "\n", true);
    std::vector<std::string> texts;
    for (const ListZeile& z : t) texts.push_back(z.Text);
    EXPECT_EQ(texts, c.shown) << c.what;
  }
  // Without wrapping, a 100-character line stays a single entry.
  EXPECT_EQ(Load(x100 + "\n", false).size(), 1u);
}

TEST_F(ListerTest, StylesCarryIntoTheFollowingLines) {
  const std::string a73(73, 'a'), b24(24, 'b');
  // Switch records the styles in force at the start of each display line. Bold begins in the first
  // part and carries into the wrapped part. Underline joins it, and ft turns bold off only after
  // "noch fett", so the fourth line starts underlined only.
  const std::vector<ListZeile> t =
      Load("ab" + FT + a73 + " " + UN + b24 + "\nnoch fett" + ft + "\n" + "normal\n", true);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Switch, 0);
  EXPECT_EQ(t[1].Switch, Bit(FettSwitch));  // the wrapped part starts bold
  EXPECT_EQ(t[1].Text, UN + b24);
  EXPECT_EQ(t[2].Switch, Bit(FettSwitch) | Bit(UnterstrSwitch));
  EXPECT_EQ(t[3].Switch, Bit(UnterstrSwitch));
}

TEST_F(ListerTest, ReineZeileDropsControlWords) {
  EXPECT_EQ(ReineZeile("ab" + FT + "cd" + ft), "abcd");
  // A control word cut short at the end of the line is dropped as well.
  EXPECT_EQ(ReineZeile("ab\x1c" "F"), "ab");
}

TEST_F(ListerTest, AFileThatCannotBeOpenedIsReportedAndTheViewerWaits) {
  // Answers each key wait with the next key and keeps a snapshot of the screen at every wait.
  test::KeyRecorder keys({kEsc, kEsc});
  ZelvornsLister(dir_, "*.*", Path("FEHLT.TXT"), true);
  EXPECT_TRUE(keys.Showed(0, "Fehler beim Öffnen von " + Path("FEHLT.TXT")));
  EXPECT_EQ(Trimmed(keys.At(1).Row(2)), "");
  // Two waits: one on the error message, then one in the viewer with an empty text.
  EXPECT_EQ(keys.Waits(), 2u);
}

TEST_F(ListerTest, LowMemoryStopsTheLoading) {
  // With 9999 bytes left, loading stops after the first line and reports the shortage once.
  platform::SetMemoryBudget(9999);
  test::ScreenAtKey keys;
  const std::vector<ListZeile> t = Load("eins\nzwei\ndrei\n", false);
  EXPECT_EQ(keys.Showing("Zuwenig Speicher."), 1);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Text, "eins");
}

// Sparse files cost no disk; their size is far beyond the memory left. The
// viewer shows no empty text then: a file it was given ends it, one chosen
// takes the user back to the chooser.
TEST_F(ListerTest, AFileLargerThanTheMemoryLeftIsRefusedUnread) {
  constexpr off_t kGB = off_t{1} << 30;
  for (const off_t size : {4 * kGB, 100 * kGB}) {
    // Skips the test where the file system cannot make a sparse file of this size.
    if (!test::MakeSparseFile(Path("BIG.TXT"), size)) {
      GTEST_SKIP() << "no sparse file of " << size << " bytes: " << std::strerror(errno);
    }
    test::KeyRecorder keys({kEsc});
    const long left = platform::MaxAvail();
    const test::PeakMemory peak;
    ZelvornsLister(dir_, "*.*", Path("BIG.TXT"), true);
    EXPECT_TRUE(keys.Showed(0, "Zuwenig Speicher.")) << size;
    EXPECT_EQ(keys.Waits(), 1u) << size;
    if (peak.Known()) {
      // The viewer's memory growth must stay below what was free, which shows that the file was
      // never read.
      EXPECT_LT(peak.Growth(), left) << size;
    }
  }
  // Chosen in the chooser: the error, then the chooser again (Esc ends it).
  test::KeyRecorder keys({CharKey(13), kEsc, kEsc});
  ZelvornsLister(dir_, "BIG.TXT", "", true);
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_TRUE(keys.Showed(1, "Zuwenig Speicher."));
  EXPECT_TRUE(keys.Showed(2, "BIG.TXT"));
  EXPECT_FALSE(keys.Showed(2, "Zeile:"));
}

TEST_F(ListerTest, ALargeReportLoadsWhole) {
  std::string big;
  // Every line is far shorter than 80 columns, so wrapping keeps exactly one display line per file
  // line.
  for (int i = 0; i < 100000; ++i) big += "Zeile " + std::to_string(i) + " eines langen Berichts\n";
  EXPECT_EQ(Load(big, true).size(), 100000u);
}

// ---- Drawing ---------------------------------------------------------------------

TEST_F(ListerTest, ControlWordsAreColoursAndTakeNoColumns) {
  Put("R.TXT", "ab" + FT + "cd" + ft + "ef" + UN + "gh\n" + "ij" + un + KU + "k\n" + BR + "w\n");
  test::KeyRecorder keys({kEsc});
  Show();
  const test::Snapshot& s = keys.At(0);
  EXPECT_EQ(Trimmed(s.Row(2)), "abcdefgh");
  const int attrs[] = {7, 7, 15, 15, 7, 7, 71, 71};
  // Columns 3 and 4 hold the bold "cd" and columns 7 and 8 the underlined "gh". The control words
  // between them take no columns.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Attr(i + 1, 2), attrs[i]) << i;
  EXPECT_EQ(s.Attr(9, 2), 7);
  EXPECT_EQ(Trimmed(s.Row(3)), "ijk");
  EXPECT_EQ(s.Attr(1, 3), 71);  // still underlined from the line before
  EXPECT_EQ(s.Attr(3, 3), 71);  // italic
  EXPECT_EQ(s.Attr(1, 4), 6 + 64);  // wide, and italic goes on
}

TEST_F(ListerTest, TheStatusLine) {
  PutNumbered(3);
  test::KeyRecorder keys(Keys("w") + std::vector<DosKey>{kEsc});
  Show();
  // The status row shows the top line number and WU:-, wrapping off; the "w" key turns it to WU:+.
  EXPECT_EQ(keys.At(0).Row(1).substr(0, 21), "Zeile:      1; WU:-; ");
  EXPECT_EQ(keys.At(0).Attr(80, 1), 120);
  EXPECT_EQ(keys.At(1).Row(1).substr(0, 20), "Zeile:      1; WU:+;");
  EXPECT_EQ(Trimmed(keys.At(0).Row(2)), "Zeile 1");
}

// ---- Keys ------------------------------------------------------------------------

// Top line shown after each key: the number in "Zeile n" of screen row 2.
std::vector<std::string> TopLines(const test::KeyRecorder& keys) {
  std::vector<std::string> tops;
  for (std::size_t i = 0; i < keys.Waits(); ++i) tops.push_back(Trimmed(keys.At(i).Row(2)));
  return tops;
}

TEST_F(ListerTest, PagingKeys) {
  PutNumbered(100);
  test::KeyRecorder keys({ExtKey(platform::kbPgDn), ExtKey(platform::kbPgDn),
                          ExtKey(platform::kbCtrlPgDn), ExtKey(platform::kbDown),
                          ExtKey(platform::kbUp), ExtKey(platform::kbPgUp),
                          ExtKey(platform::kbCtrlPgUp), ExtKey(platform::kbUp), kEsc});
  Show();
  EXPECT_EQ(TopLines(keys),
            (std::vector<std::string>{"Zeile 1", "Zeile 25", "Zeile 49", "Zeile 77", "Zeile 77",
                                      "Zeile 76", "Zeile 52", "Zeile 1", "Zeile 1"}));
  // At the end the text's last line shows in the last row.
  EXPECT_EQ(Trimmed(keys.At(3).Row(25)), "Zeile 100");
  EXPECT_EQ(keys.At(3).Row(1).substr(0, 13), "Zeile:     77");
}

TEST_F(ListerTest, ColumnKeys) {
  // The line is 20 + 100 + 4 = 124 characters long, so End shows its last columns.
  Put("R.TXT", "0123456789abcdefghij" + std::string(100, '-') + "Ende\n");
  test::KeyRecorder keys({ExtKey(platform::kbRight), ExtKey(platform::kbCtrlRight),
                          ExtKey(platform::kbLeft), ExtKey(platform::kbCtrlLeft),
                          ExtKey(platform::kbEnd), ExtKey(platform::kbHome), kEsc});
  Show();
  const std::vector<std::string> rows = TopLines(keys);
  // Right moves one column and Ctrl-Right ten: from column 2 to column 12.
  EXPECT_EQ(rows[1].substr(0, 3), "123");  // column 2
  EXPECT_EQ(rows[2].substr(0, 3), "bcd");  // column 12
  EXPECT_EQ(rows[3].substr(0, 3), "abc");  // column 11
  EXPECT_EQ(rows[4].substr(0, 3), "012");  // column 1
  EXPECT_EQ(rows[5].substr(76), "Ende");   // column 124 - 79 = 45
  EXPECT_EQ(rows[6].substr(0, 3), "012");
}

TEST_F(ListerTest, SearchAndSearchAgain) {
  PutNumbered(60);
  // "F" asks for a search text, matched regardless of case; "a" searches again; "f" starts a new
  // search.
  test::KeyRecorder keys(Keys("Fzeile 5\r") + Keys("a") + Keys("fnirgends\r") +
                         std::vector<DosKey>{kEsc});
  Show();
  EXPECT_TRUE(keys.Showed(1, "Suchbegriff: "));
  const std::vector<std::string> tops = TopLines(keys);
  // Wait 9 follows F, the seven characters of "zeile 5" and Enter: 1 + 7 + 1.
  EXPECT_EQ(tops[9], "Zeile 5");    // after "zeile 5" and Enter
  EXPECT_EQ(tops[10], "Zeile 50");  // A: from the next line on
  EXPECT_EQ(tops.back(), "Zeile 50");  // a text found nowhere leaves the page
}

TEST_F(ListerTest, WrapToggleReloads) {
  // Unwrapped, row 3 shows the second line. Wrapped, it shows the 20 'x' left after the first 80.
  // A second W switches wrapping off again.
  Put("R.TXT", std::string(100, 'x') + "\nkurz\n");
  test::KeyRecorder keys(Keys("WW") + std::vector<DosKey>{kEsc});
  Show();
  EXPECT_EQ(Trimmed(keys.At(0).Row(3)), "kurz");
  EXPECT_EQ(Trimmed(keys.At(1).Row(3)), std::string(20, 'x'));
  EXPECT_EQ(Trimmed(keys.At(2).Row(3)), "kurz");
}

TEST_F(ListerTest, HelpAndMemory) {
  PutNumbered(3);
  // "?" and F1 each show the help and "x" leaves it; "i" shows the free memory.
  test::KeyRecorder keys(Keys("?x") + std::vector<DosKey>{ExtKey(platform::kbF1)} + Keys("xix") +
                         std::vector<DosKey>{kEsc});
  Show();
  EXPECT_TRUE(keys.Showed(1, "Hilfe zu ZLIST"));
  EXPECT_TRUE(keys.Showed(1, "ZLIST /? ruft einen Hilfstext auf"));
  EXPECT_TRUE(keys.Showed(3, "Hilfe zu ZLIST"));
  EXPECT_TRUE(keys.Showed(5, " Bytes frei."));
  EXPECT_EQ(Trimmed(keys.At(6).Row(2)), "Zeile 1");
}

// "i": the total free memory, then the largest block.
TEST_F(ListerTest, MemoryShowsTotalAndLargestBlock) {
  PutNumbered(3);
  platform::SetMemoryBudget(50000);
  test::KeyRecorder keys(Keys("ix") + std::vector<DosKey>{kEsc});
  Show();
  const std::string zeile = Trimmed(keys.At(1).Row(1));
  const std::size_t strich = zeile.find('/');
  ASSERT_NE(strich, std::string::npos) << zeile;
  // The row reads "total/largest Bytes frei.", so it is split at the slash.
  EXPECT_EQ(zeile.substr(zeile.size() - 12), " Bytes frei.");
  // What the viewer holds comes off the 50000 bytes left at its start.
  const long groesster = std::stol(zeile.substr(strich + 1));
  EXPECT_GT(groesster, 0) << zeile;
  EXPECT_LT(groesster, 50000) << zeile;
  EXPECT_GT(std::stol(zeile.substr(0, strich)), 50000) << zeile;  // the system has more
}

TEST_F(ListerTest, NThenEscInTheChooserEnds) {
  PutNumbered(3);
  test::KeyRecorder keys(Keys("n") + std::vector<DosKey>{kEsc});
  Show();
  EXPECT_EQ(keys.Waits(), 2u);
  EXPECT_TRUE(keys.Showed(1, "R.TXT"));  // the chooser lists the start directory
  // After Esc leaves the chooser, the viewer's rows are left cleared.
  EXPECT_EQ(Trimmed(platform::RowText(2)), "");  // the window is cleared
}

TEST_F(ListerTest, TheChooserPicksAFile) {
  PutNumbered(3);
  test::KeyRecorder keys({CharKey(13), kEsc});
  // An empty file name opens the chooser first; Enter picks the only matching file.
  ZelvornsLister(dir_, "*.TXT", "", true);
  EXPECT_EQ(Trimmed(keys.At(1).Row(2)), "Zeile 1");
}

// ---- Command line ------------------------------------------------------------------

// Answers the one key wait with Esc and keeps the row asked for.
class RowAtKey : public platform::KeySource {
 public:
  // The object is the key source for as long as it lives. Each NextKey records row y_ before
  // answering Esc, so the row is captured just before the viewer ends.
  explicit RowAtKey(int y) : y_(y) { platform::SetKeySource(this); }
  ~RowAtKey() override { platform::SetKeySource(nullptr); }
  // Always reports a key, so the viewer never blocks.
  bool KeyWaiting() override { return true; }
  DosKey NextKey() override {
    row = Trimmed(platform::RowText(y_));
    ++waits;
    return kEsc;
  }
  std::string row;
  int waits = 0;

 private:
  int y_;
};

TEST_F(ListerTest, TheHeightSwitchIsReadOnlyWhenNotCalledInternally) {
  PutNumbered(60);
  platform::SetScreenRows(50);
  platform::SetCommandLine({"gub", "/Z50"});
  {
    RowAtKey grab(50);
    Show(false);
    EXPECT_EQ(grab.row, "Zeile 49");
  }
  {
    // Called internally, the /Z switch is ignored and the text keeps 25 rows.
    RowAtKey grab(25);
    Show(true);
    EXPECT_EQ(grab.row, "Zeile 24");
  }
  // "-z:30" is also read as a height switch.
  platform::SetCommandLine({"gub", "-z:30"});
  {
    RowAtKey grab(30);
    Show(false);
    EXPECT_EQ(grab.row, "Zeile 29");
  }
  // On a 25-row screen, /Z50 cannot enlarge the text area.
  platform::SetScreenRows(25);
  platform::SetCommandLine({"gub", "/Z50"});
  {
    RowAtKey grab(25);
    Show(false);
    EXPECT_EQ(grab.row, "Zeile 24");  // no more rows than the screen has
  }
}

TEST_F(ListerTest, SwitchesAndPathsOnTheCommandLine) {
  PutNumbered(3);
  Put("SUB/B.TXT", std::string(100, 'y') + "\n");
  // "/W" is a switch, a path with slashes is the file to show.
  platform::SetCommandLine({"gub", "/W", Path("SUB/B.TXT")});
  {
    RowAtKey grab(3);
    ZelvornsLister(dir_, "*.*", "", false);
    EXPECT_EQ(grab.row, std::string(20, 'y'));
  }
  // "-?" and "/?", as the viewer's help names it, write the switches and
  // show nothing.
  for (const char* hilfe : {"-?", "/?"}) {
    // Clearing the screen first ensures that any help text found below was written by this run.
    platform::ClrScr();
    platform::SetCommandLine({"gub", hilfe});
    RowAtKey grab(1);
    Show(false);
    // Help is written without waiting for a key.
    EXPECT_EQ(grab.waits, 0) << hilfe;
    EXPECT_EQ(Trimmed(platform::RowText(3)), "Einfaches Listprogramm - speziell geeignet zum Lesen von")
        << hilfe;
    EXPECT_EQ(Trimmed(platform::RowText(2)), "ZLIST 1.03a:") << hilfe;
  }
}

}  // namespace
}  // namespace gub
