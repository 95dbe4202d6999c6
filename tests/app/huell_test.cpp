// Start-up: its transcript, a missing spell table, the command line and the
// built-in start values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/huell.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "support/key_recorder.h"

namespace gub {
namespace {

constexpr char kEsc = 27;

// A short setup file and configuration, so that the whole transcript of
// the start-up fits on the screen.
class StartupTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Put("prog/GUB.STP",
        "Setup-Version 2.39e\r\nKontowarnung=-\r\nFreigabelevel=0\r\nProfilschwankung=50\r\n"
        "Drachengrenze=3\r\nErzmagiergrenze=60\r\n");
    Put("prog/GUBKONF.KFG",
        "Gub-Kfg Version 2.39a\r\nSpielpfad=.\r\nHilfsdatei=GUB.HLP\r\n"
        "KurzHilfsdatei=GUBKURZ.HLP\r\nGubkopfdatei=GUBKOPF\r\n");
  }
};

// The texts appear in the screen's rows in this order, each within one row.
::testing::AssertionResult InOrder(const test::Snapshot& shot,
                                   const std::vector<std::string>& texts) {
  std::size_t row = 1;
  for (const std::string& t : texts) {
    while (row <= 25 && shot.Row(static_cast<int>(row)).find(t) == std::string::npos) ++row;
    if (row > 25) return ::testing::AssertionFailure() << "missing in order: " << t << "\n"
                                                       << shot.Text();
    ++row;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(StartupTest, AMissingFileIsReportedAndTheStartUpGoesOn) {
  platform::Erase(Prog("GUBTODE"));
  platform::IOResult();
  // GUBKOPF is looked up in the current directory, the game directory: its
  // window is the last wait before the main menu.
  test::KeyRecorder keys({});
  keys.Push({kEsc});       // "... GUBTODE nicht gefunden."
  keys.Push({kEsc});       // "GUBKOPF nicht gefunden."
  keys.Push({kEsc, 'j'});  // main menu: Esc asks to quit
  Gubstart();
  ASSERT_EQ(keys.Used(), 4u);
  EXPECT_TRUE(keys.Showed(0, "GUBTODE nicht gefunden."));
  // The error windows cover the middle rows: the lines before the first
  // one are read from its screen (its rows 11-13 hold setup lines), the
  // rest from the second.
  EXPECT_TRUE(InOrder(keys.At(0), {
                                      "PC-GUB - Version 2.50a",
                                      "Initialisierungssequenz - Bitte einen Augenblick Geduld...",
                                      "Spieler- und Landstrich-Array initialisieren...",
                                      "Konfiguration auf dem Heap deklarieren...",
                                      "Variablen initialisieren...",
                                      "Gub-Setup laden...",
                                      "Setupdaten:",
                                      "Lesen der Konfiguration GUBKONF.KFG... erfolgreich.",
                                      "Lesen des Standardstartspielers GUBSTD.SPL... ERFOLGLOS.",
                                      "Lesen des Ex-Hochkönigstartspielers GUBHK.SPL... ERFOLGLOS.",
                                      "Lesen des Standardstartfeldes GUBSTD.FLD... ERFOLGLOS.",
                                      "Lesen des Ex-Hochkönigstartfeldes GUBHK.FLD... ERFOLGLOS.",
                                      "Lesen der Zauberspruchdatei GUBSPELL.",
                                      "Lesen der Bewegungsvons... erfolgreich",
                                      "Lesen der Zaubervons... erfolgreich",
                                      "Lesen der Karawanenvons... erfolgreich",
                                      "Lesen der Exportvons... erfolgreich",
                                      "Lesen der Tot-Vons... ",
                                  }));
  EXPECT_TRUE(InOrder(keys.At(1), {
                                      "Lesen der Exportvons... erfolgreich",
                                      "Lesen der Tot-Vons... ERFOLGLOS!",
                                      "Lesen der Computerschimpfereien... erfolgreich",
                                      "Lesen der Spionage-Vons... erfolgreich",
                                      "Lesen des Seitenkopfes der ersten Seite... ",
                                  }));
  // The main menu came, without a game; the quit ended the loop.
  EXPECT_TRUE(keys.Showed(2, "Kein Spiel im Speicher!"));
  EXPECT_TRUE(keys.Showed(3, "Wirklich (j/N)? "));
  EXPECT_TRUE(systemquit);
  EXPECT_FALSE(FeldImSpeicher);
  EXPECT_GT(Spellanzahl, 1);
}

TEST_F(StartupTest, EveryShippedFileIsRead) {
  Put("spiel/GUBKOPF", "Kopf\r\n");
  test::KeyRecorder keys({});
  keys.Push({kEsc, 'j'});
  Gubstart();
  EXPECT_EQ(keys.Used(), 2u);  // no error window came
  EXPECT_GT(Spellanzahl, 1);
  EXPECT_GT(SchimpfZahl, 0);
  EXPECT_GT(SpionVonZahl, 0);
  EXPECT_EQ(GubkopfUmfang, 1);
}

TEST_F(StartupTest, WithoutTheSpellTableTheProgramEndsWithCode1) {
  platform::Erase(Prog("GUBSPELL"));
  platform::IOResult();
  EXPECT_EXIT(
      {
        platform::ScriptChars(std::string(1, kEsc));
        Gubstart();
      },
      ::testing::ExitedWithCode(1), "");
}

// ---- Command line --------------------------------------------------------------------

class CommandLineTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Put("prog/MEINE.KFG", "Gub-Kfg Version 2.39a\r\nSpielpfad=" + Path("spiel") + "\r\n");
    SaveTurn(4, {2026, 1, 1, 10, 0, 0});
    SaveTurn(5, {2026, 1, 2, 10, 0, 0});  // the newest
    ResetGameTables();
    StandardKfgSetzen();
    GubProgrammPfad = Path("prog");
    Kfg.PfadSpielD = Path("spiel");
  }

  void SaveTurn(int zug, platform::DateTime zeit) {
    test::MakeSmallWorld();
    all.Spielnr = 1;
    all.Zugnr = zug;
    const std::string name = Spiel("S001Z00" + std::to_string(zug) + ".GUB");
    bool ok = false;
    LowLevelSave(name, ok);
    ASSERT_TRUE(ok);
    platform::SetFileTime(name, zeit);
  }
};

struct CommandLineCase {
  std::vector<std::string> args;
  bool konfEingelesen;
  const char* konfName;
  bool geladen;
  int32_t zugnr;  // of the game in memory
};

TEST_F(CommandLineTest, ArgumentsAreSwitchesConfigurationsAndStateFiles) {
  const std::vector<CommandLineCase> cases = {
      {{}, false, "GUBKONF.KFG", false, 0},
      {{"-n"}, false, "GUBKONF.KFG", true, 5},
      {{"/N"}, false, "GUBKONF.KFG", true, 5},
      {{"/X", "/Z50"}, false, "GUBKONF.KFG", false, 0},  // the viewer's and the editor's
      {{"meine"}, true, "MEINE.KFG", false, 0},
      {{"MEINE", "S001Z004", "S001Z005"}, true, "MEINE.KFG", true, 5},
      {{"MEINE", "S001Z005", "x/S001Z004.ASC"}, true, "MEINE.KFG", true, 4},  // only the name
      {{Path("anderswo/meine.kfg")}, true, "MEINE.KFG", false, 0},  // a path, not a switch
      {{"FEHLT", "S001Z004"}, false, "GUBKONF.KFG", true, 4},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    ResetGameTables();
    StandardKfgSetzen();
    GubProgrammPfad = Path("prog");
    Kfg.PfadSpielD = Path("spiel");
    std::vector<std::string> line = {"gub"};
    line.insert(line.end(), c.args.begin(), c.args.end());
    platform::SetCommandLine(line);
    test::ScreenAtKey keys;  // the window of a configuration that cannot be read
    bool konf = !c.konfEingelesen;
    Parameterauswerten(konf);
    EXPECT_EQ(konf, c.konfEingelesen);
    EXPECT_EQ(KonfName, c.konfName);
    EXPECT_EQ(FeldImSpeicher, c.geladen);
    if (c.geladen) {
      EXPECT_EQ(all.Zugnr, c.zugnr);
    }
  }
}

// The console line and the error window name the file read, in the program
// directory, whatever directory the argument gave.
TEST_F(CommandLineTest, AConfigurationIsNamedAsItIsRead) {
  const struct {
    std::string arg, gelesen, ergebnis;
  } cases[] = {
      {Path("anderswo/meine.kfg"), Prog("MEINE.KFG"), "erfolgreich."},
      {"fehlt", Prog("FEHLT.KFG"), "ERFOLGLOS!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    platform::ClrScr();
    platform::SetCommandLine({"gub", c.arg});
    test::ScreenAtKey keys;
    bool konf = false;
    Parameterauswerten(konf);
    std::string zeilen;  // the rows as one text: a long line goes on in the next row
    for (int y = 1; y <= 25; ++y) zeilen += platform::RowText(y);
    EXPECT_NE(zeilen.find("Lesen der Konfiguration " + c.gelesen + "... " + c.ergebnis),
              std::string::npos)
        << test::ScreenText();
    if (c.ergebnis == "ERFOLGLOS!") {
      EXPECT_EQ(keys.Showing("Konnte " + c.gelesen + " nicht lesen."), 1);
    }
  }
}

// A turn's save that a kill interrupted after its journal is completed
// before the newest state is looked for.
TEST_F(CommandLineTest, AnInterruptedSaveIsCompletedBeforeTheLoad) {
  SaveTurn(6, {2026, 1, 3, 10, 0, 0});
  std::filesystem::rename(Spiel("S001Z006.GUB"), Spiel(".S001Z006.GUB.gubneu"));
  Put("spiel/.gubgruppe", "BS001Z006.GUB\n");
  ResetGameTables();
  StandardKfgSetzen();
  GubProgrammPfad = Path("prog");
  Kfg.PfadSpielD = Path("spiel");
  platform::SetCommandLine({"gub", "/N"});
  bool konf = false;
  Parameterauswerten(konf);
  EXPECT_TRUE(FeldImSpeicher);
  EXPECT_EQ(all.Zugnr, 6);
  EXPECT_FALSE(Exists("spiel/.gubgruppe"));
  EXPECT_FALSE(Exists("spiel/.S001Z006.GUB.gubneu"));
}

TEST_F(CommandLineTest, NewestStateWithoutAnyLoadsNothing) {
  platform::Erase(Spiel("S001Z004.GUB"));
  platform::Erase(Spiel("S001Z005.GUB"));
  platform::IOResult();
  platform::SetCommandLine({"gub", "/N"});
  bool konf = false;
  Parameterauswerten(konf);
  EXPECT_FALSE(FeldImSpeicher);
  EXPECT_EQ(platform::RowText(1).find("Lade"), std::string::npos);
}

// ---- Built-in start values -----------------------------------------------------------

TEST_F(StartupTest, TheBuiltInTemplates) {
  InitVar();
  EXPECT_EQ(GubProgrammPfad, Path("prog"));
  EXPECT_EQ(StandardSp.Gold, 3000);
  EXPECT_EQ(HighKingSp.Gold, 4000);
  EXPECT_EQ(StandardSp.PV[LECode], 1000);
  EXPECT_EQ(HighKingSp.PV[NatternblutCode], 5);
  EXPECT_EQ(HighKingSp.Wissenschaftler, 30);
  EXPECT_EQ(StandardSp.Warnungen, 3);
  EXPECT_EQ(StandardFeld.Soldaten, 100);
  EXPECT_EQ(HighKingFeld.Soldaten, 150);
  EXPECT_EQ(HighKingFeld.Waffen, 10);
  EXPECT_EQ(StandardFeld.Durchzugstatus, 2);
  EXPECT_EQ(Livebefs, "GUBBEFS");
  EXPECT_EQ(KonfName, "GUBKONF.KFG");
  bool verschieden = false;
  for (int i = 1; i <= Prodzahl; ++i) {
    EXPECT_GE(StandardSp.Preisprofil[i], 80);
    EXPECT_LE(StandardSp.Preisprofil[i], 119);
    EXPECT_GE(HighKingSp.Preisprofil[i], 80);
    EXPECT_LE(HighKingSp.Preisprofil[i], 119);
    verschieden = verschieden || StandardSp.Preisprofil[i] != HighKingSp.Preisprofil[i];
  }
  EXPECT_TRUE(verschieden);  // drawn anew for the second template
}

TEST_F(StartupTest, AProgramDirectoryAtTheRoot) {
  platform::SetProgramDirectory("/");
  InitVar();
  EXPECT_EQ(GubProgrammPfad, "");
}

}  // namespace
}  // namespace gub
