// The editor call and the name dumps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout2.h"
#include "platform/files.h"
#include "support/bounded_child.h"
#include "support/expl_file.h"
#include "support/game_world.h"
#include "platform/keyboard.h"
#include "support/key_recorder.h"
#include "support/scratch_dir.h"
#include "ui/help.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using test::GameTest;

// Fixture that runs each test inside a scratch directory, so files the game writes under bare
// names, such as the two name dumps, land there and can be read back with dir_.Get.
class Rout2FilesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The old working directory is kept so TearDown can go back to it; otherwise every later test
    // would start in this test's directory.
    oldDir_ = platform::GetDir();
    platform::ChDir(dir_.dir());
  }
  void TearDown() override {
    // Undone before the base TearDown, in the reverse order of SetUp.
    platform::ChDir(oldDir_);
    GameTest::TearDown();
  }
  test::ScratchDir dir_;
  std::string oldDir_;
};

TEST_F(Rout2FilesTest, EditorCallPutsBackTheGamesStyleAndHelpFile) {
  dir_.Put("BEF.TXT", "1 VK 1 100\n");
  dir_.Put("GUB.HLP", "");
  GubProgrammPfad = dir_.dir();
  Kfg.HilfsD = "GUB.HLP";
  // The Old values are what the editor call should put back; the current ones are set to something
  // else so that a restore shows.
  OldNormMenue = MenueType{1, 2, 3, false};
  OldNormWindow.TextAtt = 30;
  NormMenue = MenueType{};
  NormWindow.TextAtt = 7;
  // Set to another help file so the check below proves the call sets HName back from Kfg.HilfsD.
  HName = "ANDERE.HLP";

  test::KeyRecorder keys({platform::CharKey(27), platform::ExtKey(45)});  // Esc, Quit
  // Both scripted keys must be used up for the call to return; the file is only opened, so its
  // text stays.
  EditorAufruf(dir_.Path("BEF.TXT"), 12, 70000);
  EXPECT_EQ(NormMenue.TextAtt, 1);
  EXPECT_EQ(NormMenue.BalkenAtt, 3);
  EXPECT_FALSE(NormMenue.FirstChar);
  EXPECT_EQ(NormWindow.TextAtt, 30);
  // Only name and extension are compared, because the path part depends on the scratch directory.
  EXPECT_EQ(platform::SplitPath(HName).name + platform::SplitPath(HName).ext, "GUB.HLP");
  EXPECT_EQ(dir_.Get("BEF.TXT"), "1 VK 1 100\n");  // the file is left as it was
}

TEST_F(Rout2FilesTest, NameDumpsAppendEveryFieldAndEveryTribeSlot) {
  test::MakeWorld(2, 1, 3);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(3, 2);
  feld[2].Landname = "Hohe Mark";
  spi[2].Spielername = "Ohne Land";  // a slot without a home is written too

  // Field 1 keeps its default name and field 2 its set one; the tribes are written in slot order,
  // slot 2 with its own name.
  GubnamenSchreiben();
  EXPECT_EQ(dir_.Get("GUBNAMF"), "$Land 1\n$Hohe Mark\n");
  EXPECT_EQ(dir_.Get("GUBNAMS"), "$Stamm 1\n$Ohne Land\n$Stamm 3\n");

  // A second call appends to both files instead of replacing them, so each dump appears twice.
  GubnamenSchreiben();
  EXPECT_EQ(dir_.Get("GUBNAMF"), "$Land 1\n$Hohe Mark\n$Land 1\n$Hohe Mark\n");
  EXPECT_EQ(dir_.Get("GUBNAMS"),
            "$Stamm 1\n$Ohne Land\n$Stamm 3\n$Stamm 1\n$Ohne Land\n$Stamm 3\n");
}

TEST_F(Rout2FilesTest, AFailedDumpIsShownAndTheOtherOneIsStillWritten) {
  // With a directory under that name, opening the field dump fails while the tribe dump still
  // opens.
  platform::MkDir(dir_.Path("GUBNAMF"));  // a directory in the way
  test::ScreenAtKey keys;
  GubnamenSchreiben();
  EXPECT_GE(keys.Showing("Peripheriefehler (IOResult) "), 1);
  EXPECT_EQ(dir_.Get("GUBNAMS"), "$Stamm 1\n$Stamm 2\n$Stamm 3\n");
  // The I/O error is cleared once shown, so later file calls start from 0.
  EXPECT_EQ(platform::IOResult(), 0);
}

// A pipe nobody reads under the field names' list takes the same path at
// once: shown, and the tribes' list still written.
TEST_F(Rout2FilesTest, APipeWithoutAReaderInPlaceOfANameListFailsItAtOnce) {
  ASSERT_EQ(mkfifo(dir_.Path("GUBNAMF").c_str(), 0600), 0);
  // The check runs in a child process and its lambda's bool is the result, so opening the pipe
  // cannot hold up the test process itself.
  EXPECT_TRUE(test::InBoundedChild([this] {
    test::ScreenAtKey keys;
    GubnamenSchreiben();
    return keys.Showing("Peripheriefehler (IOResult) ") >= 1 &&
           dir_.Get("GUBNAMS") == "$Stamm 1\n$Stamm 2\n$Stamm 3\n" && platform::IOResult() == 0;
  }));
}

TEST_F(Rout2FilesTest, AnOrderATribeLacksIsExplainedWithTheOrderAsOneWord) {
  // The text under the "@Keinen solchen Befehl" heading has &1 where the order goes.
  test::ExplanationFile file("@Keinen solchen Befehl\nEinen Befehl &1 kennt Ihr nicht.\n");
  MdImSpeicherOeffnen();
  KeinensolchenBefehl(1, "ZZ 9");
  // The whole order "ZZ 9", blank included, takes the place of &1, and the line starts with tribe
  // number 1.
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{"1 Einen Befehl ZZ 9 kennt Ihr nicht."});
  // Clears the report kept in memory so the next test starts with no lines.
  ResetMd();
}

}  // namespace
}  // namespace gub
