// The file chooser in a scratch directory: masks, sorting, walking into
// directories and back, Esc and an empty listing.
#include "ui/dirwahl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::kbDown;
using test::Chars;
using test::Ext;
using test::KeyRecorder;
using test::operator+;

// Each test runs with the working directory set to a scratch directory that holds four files and
// two subdirectories with one file each, so the masks, the sort order and the walks between
// directories all have something to show.
class DirWahlTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    DirWahlUnitInit();
    // The names mix upper and lower case and include "x.txt", which no mask of these tests takes,
    // so the tests can check both the order of the entries and which files the filter drops.
    for (const char* f : {"b.kfg", "A.KFG", "gub.drt", "x.txt", "sub/c.kfg", "Zdir/d.txt"}) {
      dir_.Put(f, "x");
    }
    // The former directory is kept for TearDown, and here_ is read through platform::GetDir after
    // the change, so the expected paths take the same form the chooser reports.
    before_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir_.dir());
    here_ = platform::GetDir();
  }
  void TearDown() override {
    // The directory is restored before the screen is torn down, because tests leave the working
    // directory in "sub" or in a directory that has been removed.
    std::filesystem::current_path(before_);
    ScreenTest::TearDown();
  }
  // The name column k (from 0) of row r in the chooser's window.
  static std::string Entry(const KeyRecorder& keys, std::size_t wait, int k, int r) {
    // Names start at string index 8 and take 19 characters per column, so column k = 2 is
    // substr(46, 19). Trailing blanks are cut, and an all-blank cell gives an empty string: npos +
    // 1 wraps to 0 and erase(0) clears it.
    std::string s = keys.At(wait).Row(1 + r).substr(static_cast<std::size_t>(8 + k * 19), 19);
    return s.erase(s.find_last_not_of(' ') + 1);
  }

  test::ScratchDir dir_;
  std::string before_, here_;
};

TEST_F(DirWahlTest, FilesOfTheMasksSortedThenTheDirectories) {
  // Esc is the only key, so the listing is recorded at wait 0 and no file is chosen.
  KeyRecorder keys(Chars("\x1B"));
  Filer(false, false, "*.KFG *.DRT");
  EXPECT_EQ(ChosenFile, "");
  EXPECT_EQ(ChosenFullFile, "");
  EXPECT_TRUE(EscPressed());
  // Six entries in three columns of two rows, column by column.
  EXPECT_EQ(Entry(keys, 0, 0, 1), "A.KFG");
  EXPECT_EQ(Entry(keys, 0, 0, 2), "b.kfg");
  EXPECT_EQ(Entry(keys, 0, 1, 1), "gub.drt");
  EXPECT_EQ(Entry(keys, 0, 1, 2), ".. <DIR>");
  EXPECT_EQ(Entry(keys, 0, 2, 1), "Zdir <DIR>");
  EXPECT_EQ(Entry(keys, 0, 2, 2), "sub <DIR>");
  EXPECT_EQ(Entry(keys, 0, 0, 3), "");
  EXPECT_NE(keys.At(0).Row(1).find("Dateiauswahl"), std::string::npos);
  EXPECT_NE(keys.At(0).Row(24).find(here_), std::string::npos);
  // The frame runs from row 1 to row 24, so each entry of row r sits at Row(1 + r).
  EXPECT_EQ(keys.At(0).Row(1)[7], Doppelt[LinksOben]);  // columns 8 to 8 + 3 * 19 + 3
  EXPECT_EQ(keys.At(0).Row(24)[67], Doppelt[RechtsUnten]);
  // The menu colours; the hot letter in the second shade (intensity flipped).
  EXPECT_EQ(keys.At(0).Attr(10, 2), NormMenue.BalkenAtt);
  EXPECT_EQ(keys.At(0).Attr(9, 2), NormMenue.BalkenAtt ^ 8);
  EXPECT_EQ(keys.At(0).Attr(10, 3), NormMenue.TextAtt);
  EXPECT_EQ(keys.At(0).Attr(9, 3), NormMenue.TextAtt ^ 8);
  // After Esc, the test requires the list menu config back at its defaults, MaxScreen at 0 and the
  // working directory unchanged.
  EXPECT_EQ(ListMenueConfig.BarCursorAttr, ListMenueConfigTyp{}.BarCursorAttr);
  EXPECT_EQ(MaxScreen, 0);
  EXPECT_EQ(platform::GetDir(), here_);
}

TEST_F(DirWahlTest, ChoosingAFile) {
  // Down moves the bar from "A.KFG" to "b.kfg", Enter chooses it, and ChosenFullFile is the
  // directory joined with "/" and the name.
  KeyRecorder keys(Ext(kbDown) + Chars("\r"));
  Filer(false, false, "*.KFG");
  EXPECT_EQ(ChosenFile, "b.kfg");
  EXPECT_EQ(ChosenFullFile, here_ + "/b.kfg");
  EXPECT_FALSE(EscPressed());
}

TEST_F(DirWahlTest, WalkingIntoADirectoryAndBack) {
  // 's' finds "sub <DIR>"; there ".." leads back, and "b.kfg" is chosen.
  KeyRecorder keys(Chars("s\r.\rb\r"));
  Filer(false, false, "*.KFG");
  // There is one recorded screen per key read, six keys in all. At(2) is the screen when '.' is
  // read, already inside sub, and At(4) is the screen when 'b' is read, back at the top.
  ASSERT_EQ(keys.Waits(), 6u);
  EXPECT_EQ(Entry(keys, 2, 0, 1), "c.kfg");  // two entries fit one row
  EXPECT_EQ(Entry(keys, 2, 1, 1), ".. <DIR>");
  // Row 24 shows the directory being listed.
  EXPECT_NE(keys.At(2).Row(24).find(here_ + "/sub"), std::string::npos);
  EXPECT_NE(keys.At(4).Row(24).find(here_), std::string::npos);
  EXPECT_EQ(Entry(keys, 4, 0, 1), "A.KFG");
  EXPECT_EQ(ChosenFullFile, here_ + "/b.kfg");
}

TEST_F(DirWahlTest, TheDirectoryAfterTheChoice) {
  struct Case {
    bool noPathChange;
    std::string after;
  };
  // With noPathChange false, the working directory stays in "sub" after the choice there; with
  // true, it is back where the chooser started.
  for (const Case& c : {Case{false, "/sub"}, Case{true, ""}}) {
    // The first case leaves the working directory in "sub", so each case starts from the scratch
    // directory again.
    std::filesystem::current_path(dir_.dir());
    KeyRecorder keys(Chars("s\rc\r"));
    Filer(false, c.noPathChange, "*.KFG");
    EXPECT_EQ(ChosenFile, "c.kfg");
    EXPECT_EQ(ChosenFullFile, here_ + "/sub/c.kfg");
    EXPECT_EQ(platform::GetDir(), here_ + c.after) << c.noPathChange;
  }
}

TEST_F(DirWahlTest, AnEmptyListingChoosesNothing) {
  std::filesystem::create_directory(dir_.Path("weg"));
  std::filesystem::current_path(dir_.Path("weg"));
  std::filesystem::remove(dir_.Path("weg"));  // nothing left to list, not even ".."
  KeyRecorder keys(Chars("\x1B"));
  Filer(false, false, "*.*");
  // There is a single wait: the message is shown and Esc is read, with no list to walk.
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Row(12).find("Keine Datei im Verzeichnis."), std::string::npos);
  EXPECT_EQ(ChosenFile, "");
  EXPECT_EQ(ChosenFullFile, "");
  EXPECT_EQ(MaxScreen, 0);
}

}  // namespace
}  // namespace gub
