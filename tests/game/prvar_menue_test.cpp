// The configuration menu on the forms of the shipped forms file.
#include <gtest/gtest.h>

#include <deque>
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
#include "platform/temp_dir.h"
#include "reports/stztool.h"
#include "support/game_world.h"
#include "ui/windows.h"

namespace gub {
namespace {

std::string ShippedForms() { return std::string(GUB_SOURCE_DIR) + "/data/GUB.MSK"; }

// Keys given in advance; the screen is kept at every key wait.
struct Keys : platform::KeySource {
  std::deque<platform::DosKey> keys;
  std::vector<std::string> screens;

  Keys() { platform::SetKeySource(this); }
  ~Keys() override { platform::SetKeySource(nullptr); }

  void Chars(const std::string& s) {
    for (char c : s) keys.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  }
  bool KeyWaiting() override { return !keys.empty(); }
  platform::DosKey NextKey() override {
    std::string rows;
    for (int y = 1; y <= 25; ++y) rows += platform::RowText(y) + "\n";
    screens.push_back(rows);
    if (keys.empty()) throw platform::KeyScriptExhausted("the menu waits for another key");
    const platform::DosKey k = keys.front();
    keys.pop_front();
    return k;
  }
  // The number of key waits whose screen showed text.
  int Showing(const std::string& text) const {
    int n = 0;
    for (const std::string& s : screens) n += s.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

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
    platform::ResetScreen();
    platform::ResetCrt();
    ResetWindows();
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
    ResetWindows();
    TempDirTest::TearDown();
  }

  std::string oldDir_;
};

TEST_F(KonfigurationTest, SavesBothConfigurationsIntoTheProgramDirectory) {
  Keys k;
  k.Chars({kEnter});                   // Speichern
  k.Chars({'+', kEnter, '+', kEnter});  // both to be saved
  k.Chars("mein.cfg");                  // names: directories and extensions are dropped
  k.Chars({kEnter});
  k.Chars("x/nadel");
  k.Chars({kEnter});
  k.Chars({kEsc});  // leaves the menu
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
  Keys k;
  k.Chars({kEnter, '-', kEsc, kEsc});
  Konfiguration(true);
  EXPECT_TRUE(AllgKonfSpeichern);
  EXPECT_EQ(KonfName, "GUBKONF.KFG");
  EXPECT_FALSE(Exists("prog/GUBKONF.KFG"));
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(KonfigurationTest, FailedSaveIsShown) {
  std::filesystem::create_directory(Path("prog/GUBKONF.KFG"));
  Keys k;
  k.Chars({kEnter});                               // Speichern
  k.Chars({kEnter, kEnter, kEnter, kEnter});       // the values as they are
  k.Chars({kEsc});                                 // the error window
  k.Chars({kEsc});                                 // the menu
  Konfiguration(false);
  EXPECT_EQ(k.Showing("Konfiguration konnte nicht geschrieben werden."), 1);
  // The print configuration is saved all the same.
  EXPECT_EQ(Get("prog/GUBPRT.DRT").substr(0, 21), "PrintKfg (.DRT) 2.30\n");
  EXPECT_EQ(Kfg.PrintKfg, "GUBPRT.DRT");
}

TEST_F(KonfigurationTest, PrintConfigurationIsReadFromWhereItWasChosen) {
  Put("spiel/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=3\n");
  Put("prog/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=9\n");
  Keys k;
  k.Chars({'L', kEnter});                               // Laden
  k.Chars({'-', kEnter, kEnter, '-', kEnter, '+', kEnter});  // only a print configuration
  k.Chars({kEnter});                                    // the first file of the chooser
  k.Chars({kEsc});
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

TEST_F(KonfigurationTest, GeneralConfigurationIsReadFromWhereItWasChosen) {
  Put("spiel/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  Put("prog/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=2\n");
  Keys k;
  k.Chars({'L', kEnter});
  k.Chars({'+', kEnter, kEnter, '-', kEnter, '-', kEnter});
  k.Chars({kEnter});
  k.Chars({kEsc});
  Konfiguration(false);
  EXPECT_EQ(Kfg.Medium, 3);
  EXPECT_EQ(KonfName, "MEIN.KFG");
  EXPECT_TRUE(AllgKonfLaden);
  EXPECT_FALSE(DruckKonfLaden);
}

TEST_F(KonfigurationTest, EscInTheChooserSkipsTheLaterSteps) {
  Put("spiel/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  Put("spiel/LASER.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=3\n");
  Keys k;
  k.Chars({'L', kEnter});
  k.Chars({'+', kEnter, kEnter, '+', kEnter, '+', kEnter});
  k.Chars({kEsc});  // the "*.KFG" chooser: nothing chosen
  k.Chars({kEsc});  // the menu; a later chooser would take it and the test run dry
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
  Keys k;
  k.Chars({'L', kEnter});
  k.Chars({'-', kEnter, kEnter, kEnter, '-', kEnter});  // only the newest game
  k.Chars({kEsc});
  Konfiguration(true);
  EXPECT_TRUE(FeldImSpeicher);
  EXPECT_EQ(Kfg.FeldOg, 16);
  EXPECT_EQ(spi[2].Spielername, "Stamm 2");
  EXPECT_EQ(MaxScreen, 0);
}

}  // namespace
}  // namespace gub
