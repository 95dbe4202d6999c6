// The configuration menu on the forms of the shipped forms file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {
namespace {

std::string ShippedForms() { return std::string(GUB_SOURCE_DIR) + "/data/GUB.MSK"; }

constexpr char kEnter = 13;
constexpr char kEsc = 27;

// A program directory "prog" with the shipped forms and a print
// configuration, and the game directory "spiel", which is current (the
// file chooser lists the current directory).
class KonfigurationTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const std::string forms = platform::ReadAllBytes(ShippedForms());
    platform::IOResult();
    if (forms.find("@Konfspeichern") == std::string::npos ||
        forms.find("@Konfladen") == std::string::npos) {
      GTEST_SKIP() << "the forms file " << ShippedForms()
                   << " lacks the forms Konfspeichern and Konfladen";
    }
    ResetGameTables();
    ResetPrVar();
    StzToolUnitInit();
    StandardKfgSetzen();
    std::filesystem::create_directory(Path("prog"));
    std::filesystem::create_directory(Path("spiel"));
    Put("prog/GUB.MSK", forms);
    Put("prog/GUBPRT.DRT", "PrintKfg (.DRT) 2.30\n");
    GubProgrammPfad = Path("prog");
    Kfg.PfadSpielD = Path("spiel");
    oldDir_ = platform::GetDir();
    platform::ChDir(Path("spiel"));
  }
  void TearDown() override {
    if (!oldDir_.empty()) platform::ChDir(oldDir_);
    ResetGameTables();
    ResetPrVar();
    StzToolUnitInit();
    TempDirTest::TearDown();
  }

  std::string oldDir_;
};

TEST_F(KonfigurationTest, SavesBothConfigurationsIntoTheProgramDirectory) {
  test::KeyRecorder k({});
  k.Push({kEnter});                   // Speichern
  k.Push({'+', kEnter, '+', kEnter});  // both to be saved
  k.Push("mein.cfg");                  // names: directories and extensions are dropped
  k.Push({kEnter});
  k.Push("x/nadel");
  k.Push({kEnter});
  k.Push({kEsc});  // leaves the menu
  Konfiguration(true);
  EXPECT_GT(k.Showing("Speichern und Laden von Konfigurationen:"), 0);
  EXPECT_GT(k.Showing("Konfigurationen speichern:"), 0);
  EXPECT_EQ(KonfName, "MEIN.KFG");
  EXPECT_EQ(Kfg.PrintKfg, "NADEL.DRT");
  EXPECT_EQ(Get("prog/MEIN.KFG").substr(0, 22), "Gub-Kfg Version 2.39a\n");
  EXPECT_EQ(Get("prog/NADEL.DRT").substr(0, 21), "PrintKfg (.DRT) 2.30\n");
  EXPECT_EQ(Listing(), "prog spiel");
  EXPECT_TRUE(std::filesystem::is_empty(Path("spiel")));
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(KonfigurationTest, EscInTheFormSavesNothing) {
  test::KeyRecorder k({});
  k.Push({kEnter, '-', kEsc, kEsc});
  Konfiguration(true);
  EXPECT_TRUE(AllgKonfSpeichern);
  EXPECT_EQ(KonfName, "GUBKONF.KFG");
  EXPECT_FALSE(Exists("prog/GUBKONF.KFG"));
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(KonfigurationTest, FailedSaveIsShown) {
  std::filesystem::create_directory(Path("prog/GUBKONF.KFG"));
  test::KeyRecorder k({});
  k.Push({kEnter});                               // Speichern
  k.Push({kEnter, kEnter, kEnter, kEnter});       // the values as they are
  k.Push({kEsc});                                 // the error window
  k.Push({kEsc});                                 // the menu
  Konfiguration(false);
  EXPECT_EQ(k.Showing("Konfiguration konnte nicht geschrieben werden."), 1);
  // The print configuration is saved all the same.
  EXPECT_EQ(Get("prog/GUBPRT.DRT").substr(0, 21), "PrintKfg (.DRT) 2.30\n");
  EXPECT_EQ(Kfg.PrintKfg, "GUBPRT.DRT");
}

TEST_F(KonfigurationTest, PrintConfigurationIsReadFromWhereItWasChosen) {
  Put("spiel/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=3\n");
  Put("prog/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=9\n");
  test::KeyRecorder k({});
  k.Push({'L', kEnter});                               // Laden
  k.Push({'-', kEnter, kEnter, '-', kEnter, '+', kEnter});  // only a print configuration
  k.Push({kEnter});                                    // the first file of the chooser
  k.Push({kEsc});
  Konfiguration(false);
  EXPECT_GT(k.Showing("Konfigurationen laden:"), 0);
  EXPECT_EQ(Kfg.LinkerRand, 3);
  EXPECT_EQ(Kfg.PrintKfg, "LASER.DRT");
  EXPECT_FALSE(AllgKonfLaden);
  EXPECT_TRUE(DruckKonfLaden);
  EXPECT_TRUE(PrintKfgImSpeicher);
  EXPECT_EQ(MaxScreen, 0);
  EXPECT_EQ(platform::GetDir(), Path("spiel"));
}

TEST_F(KonfigurationTest, GeneralConfigurationIsReadFromTheProgramDirectory) {
  // Chosen in the game directory, read under its base name from the
  // program directory, where "Speichern" puts it.
  Put("spiel/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  Put("prog/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=2\n");
  test::KeyRecorder k({});
  k.Push({'L', kEnter});
  k.Push({'+', kEnter, kEnter, '-', kEnter, '-', kEnter});
  k.Push({kEnter});
  k.Push({kEsc});
  Konfiguration(false);
  EXPECT_EQ(Kfg.Medium, 2);
  EXPECT_EQ(KonfName, "MEIN.KFG");
  EXPECT_TRUE(AllgKonfLaden);
  EXPECT_FALSE(DruckKonfLaden);
}

TEST_F(KonfigurationTest, AChosenConfigurationMissingFromTheProgramDirectoryFails) {
  Put("spiel/NUR.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  Put("spiel/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=3\n");
  test::ScreenAtKey k;
  k.Push({'L', kEnter});
  k.Push({'+', kEnter, kEnter, '-', kEnter, '+', kEnter});
  k.Push({kEnter});  // the "*.KFG" chooser: NUR.KFG; Esc from here on
  Konfiguration(false);
  EXPECT_EQ(Kfg.Medium, 1);
  EXPECT_EQ(Kfg.LinkerRand, 10);
  EXPECT_EQ(KonfName, "GUBKONF.KFG");
  EXPECT_GT(k.Showing("NUR.KFG konnte nicht gelesen werden."), 0);
  EXPECT_EQ(k.Showing("Dateiauswahl"), 1);
}

TEST_F(KonfigurationTest, EscInTheChooserSkipsTheLaterSteps) {
  Put("spiel/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  Put("spiel/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=3\n");
  test::KeyRecorder k({});
  k.Push({'L', kEnter});
  k.Push({'+', kEnter, kEnter, '+', kEnter, '+', kEnter});
  k.Push({kEsc});  // the "*.KFG" chooser: nothing chosen
  k.Push({kEsc});  // the menu; a later chooser would take it and the test run dry
  Konfiguration(false);
  EXPECT_EQ(Kfg.Medium, 1);
  EXPECT_EQ(Kfg.LinkerRand, 10);
  EXPECT_FALSE(FeldImSpeicher);
  EXPECT_EQ(k.Showing("Dateiauswahl"), 1);
}

TEST_F(KonfigurationTest, LoadsTheNewestGame) {
  test::MakeSmallWorld();  // a fresh game: the directories are set again
  GubProgrammPfad = Path("prog");
  Kfg.PfadSpielD = Path("spiel");
  bool ok = false;
  LowLevelSave(Path("spiel/S000Z000.GUB"), ok);
  ASSERT_TRUE(ok);
  PrepareHeap(0, 0, ok);
  FeldImSpeicher = false;
  Kfg.FeldOg = 100;
  test::KeyRecorder k({});
  k.Push({'L', kEnter});
  k.Push({'-', kEnter, kEnter, kEnter, '-', kEnter});  // only the newest game
  k.Push({kEsc});
  Konfiguration(true);
  EXPECT_TRUE(FeldImSpeicher);
  EXPECT_EQ(Kfg.FeldOg, 16);
  EXPECT_EQ(spi[2].Spielername, "Stamm 2");
  EXPECT_EQ(MaxScreen, 0);
}

}  // namespace
}  // namespace gub
