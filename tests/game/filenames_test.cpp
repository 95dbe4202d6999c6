// The names of the turn files, the newest state file, the configuration
// names and the common print width.
#include "game/extrt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/dekl.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

namespace fs = std::filesystem;

// Each test starts from reset game tables with game 1012, turn 1005 and the directory
// "Spiele/Mein". Names carry both numbers modulo 1000, so these give S012 and Z005.
class FileNameTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetGameTables();
    all.Spielnr = 1012;
    all.Zugnr = 1005;
    Kfg.PfadSpielD = "Spiele/Mein";
  }
  // Resetting again after the test keeps the numbers and the directory set in SetUp from reaching
  // other tests.
  void TearDown() override {
    ResetGameTables();
    TempDirTest::TearDown();
  }
};

// The state file always names the current turn. With switch 11 set, the messages and the current
// orders name that turn too, and the next orders name turn + 1. With the switch clear, all three
// move one turn on: 1005 gives MLD and BEF of Z006, and the next orders Z007.
TEST_F(FileNameTest, TurnFileNames) {
  struct Case {
    bool zugKorrekt;  // game switch 11
    const char* state;
    const char* messages;
    const char* orders;
    const char* nextOrders;
  };
  for (Case c : {Case{true, "Spiele/Mein/S012Z005.GUB", "Spiele/Mein/S012Z005.MLD",
                      "Spiele/Mein/S012Z005.BEF", "Spiele/Mein/S012Z006.BEF"},
                 Case{false, "Spiele/Mein/S012Z005.GUB", "Spiele/Mein/S012Z006.MLD",
                      "Spiele/Mein/S012Z006.BEF", "Spiele/Mein/S012Z007.BEF"}}) {
    SCOPED_TRACE(c.zugKorrekt);
    if (c.zugKorrekt) {
      SetzeAllSch(ZugNummerIstKorrekt);
    } else {
      LoescheAllSch(ZugNummerIstKorrekt);
    }
    EXPECT_EQ(GibSpieldateinamen(), c.state);
    EXPECT_EQ(GibMeldNamen(), c.messages);
    EXPECT_EQ(GibBefNamen(AktuelleBefDatei, false), c.orders);
    EXPECT_EQ(GibBefNamen(NaechsteBefdatei, false), c.nextOrders);
  }
}

TEST_F(FileNameTest, NumbersModuloThousandAndTheDirectoryAsConfigured) {
  SetzeAllSch(ZugNummerIstKorrekt);
  struct Case {
    int spiel;
    int zug;
    const char* dir;
    const char* state;
  };
  for (Case c : {Case{1012, 1000, "Spiele/Mein", "Spiele/Mein/S012Z000.GUB"},
                 Case{7, 42, ".", "./S007Z042.GUB"},
                 Case{37, 5, "C:\\Spiele\\\\gub\\", "C:/Spiele/gub/S037Z005.GUB"},
                 Case{1, 1, "spiele/", "spiele/S001Z001.GUB"}}) {
    SCOPED_TRACE(c.state);
    // Spielnr is 16-bit, so the cast keeps each case value; 1012 still prints as 012.
    all.Spielnr = static_cast<int16_t>(c.spiel);
    all.Zugnr = c.zug;
    Kfg.PfadSpielD = c.dir;
    EXPECT_EQ(GibSpieldateinamen(), c.state);
  }
}

// With the check on, a turn's orders file is taken only if it exists in the directory. Otherwise
// the fallback GUBBEFS is returned without any test of its own.
TEST_F(FileNameTest, OrdersFileWithCheck) {
  SetzeAllSch(ZugNummerIstKorrekt);
  Kfg.PfadSpielD = dir_;
  // Neither the turn's file nor the default exists: the default all the same.
  EXPECT_EQ(GibBefNamen(NaechsteBefdatei, true), dir_ + "/GUBBEFS");
  // Turn 1005 + 1 = 1006 gives S012Z006.BEF, so only the next orders file exists. The current one,
  // S012Z005.BEF, still falls back.
  Put("S012Z006.BEF", "#BEF 1012 1006 1\n");
  EXPECT_EQ(GibBefNamen(NaechsteBefdatei, true), dir_ + "/S012Z006.BEF");
  EXPECT_EQ(GibBefNamen(AktuelleBefDatei, true), dir_ + "/GUBBEFS");
}

// The name in use is upper-cased and joined to the configured directory. The literal "a\\\\b"
// holds two backslashes, which become the single slash in "a/b".
TEST_F(FileNameTest, OrdersFileInUse) {
  all.Aktuellebefehlsdatei = "s012z005.bef";
  EXPECT_EQ(GibBefehlsdateinamen(), "Spiele/Mein/S012Z005.BEF");
  Kfg.PfadSpielD = "a\\\\b";
  all.Aktuellebefehlsdatei = "GUBBEFS";
  EXPECT_EQ(GibBefehlsdateinamen(), "a/b/GUBBEFS");
}

// At turn 32767 the state name still forms, as Z767. The next orders need turn 32768, and so do
// the messages once switch 11 is clear; both throw ProgramError instead of wrapping.
TEST_F(FileNameTest, TurnNumberBeyondSixteenBitsIsAProgrammingError) {
  all.Zugnr = 32767;
  SetzeAllSch(ZugNummerIstKorrekt);
  EXPECT_EQ(GibSpieldateinamen(), "Spiele/Mein/S012Z767.GUB");
  EXPECT_THROW(GibBefNamen(NaechsteBefdatei, false), ProgramError);
  LoescheAllSch(ZugNummerIstKorrekt);
  EXPECT_THROW(GibMeldNamen(), ProgramError);
}

// ---- The newest state file --------------------------------------------------------------

platform::DateTime At(int day, int hour, int minute, int second) {
  // Only day and time vary; year and month stay fixed for every time the tests set.
  platform::DateTime t;
  t.year = 2024;
  t.month = 3;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

// Only regular files ending in .GUB, in either case, count. NEUER.TXT is newer but is skipped, and
// s001z003.gub at day 3 beats S001Z002.GUB at day 2, 23:59:58.
TEST_F(FileNameTest, NewestStateFileByFileTime) {
  Kfg.PfadSpielD = dir_;
  EXPECT_EQ(NeuesterDatensatzName(), "");

  struct File {
    const char* name;
    platform::DateTime time;
  };
  for (const File& f : {File{"S001Z001.GUB", At(1, 10, 0, 0)}, File{"s001z003.gub", At(3, 9, 0, 0)},
                        File{"S001Z002.GUB", At(2, 23, 59, 58)},
                        File{"NEUER.TXT", At(9, 0, 0, 0)}}) {
    Put(f.name, "x\n");
    platform::SetFileTime(Path(f.name), f.time);
  }
  fs::create_directory(Path("ORDNER.GUB"));  // a directory is no state file
  EXPECT_EQ(NeuesterDatensatzName(), dir_ + "/s001z003.gub");

  // Of equal times (to the two seconds of the file time) the first by name wins.
  Put("A.GUB", "x\n");
  // 9:00:01 falls in the same two-second step as the 9:00:00 of s001z003.gub, so the tie goes to
  // A.GUB, first by name.
  platform::SetFileTime(Path("A.GUB"), At(3, 9, 0, 1));
  EXPECT_EQ(NeuesterDatensatzName(), dir_ + "/A.GUB");
  platform::SetFileTime(Path("A.GUB"), At(3, 9, 0, 2));
  EXPECT_EQ(NeuesterDatensatzName(), dir_ + "/A.GUB");
  // Four seconds later is a later step, so the turn file wins again.
  platform::SetFileTime(Path("s001z003.gub"), At(3, 9, 0, 4));
  EXPECT_EQ(NeuesterDatensatzName(), dir_ + "/s001z003.gub");
}

// A missing directory gives an empty name and leaves no I/O error pending for the caller.
TEST_F(FileNameTest, NoStateFileInAMissingDirectory) {
  Kfg.PfadSpielD = dir_ + "/fehlt";
  EXPECT_EQ(NeuesterDatensatzName(), "");
  EXPECT_EQ(platform::IOResult(), 0);
}

// ---- Configuration names and print width ----------------------------------------------------

TEST_F(FileNameTest, ConfigurationNamesBecomeBareNamesWithTheirExtensions) {
  // The configuration name loses its directory and extension, gets ".KFG" and is upper-cased. Only
  // the last dot counts, so "meine.spiel.kfg" keeps "MEINE.SPIEL". The printer name is handled the
  // same way with ".DRT", whether its separators are slashes or backslashes.
  struct Case {
    const char* konf;
    const char* printKfg;
    const char* konfNachher;
    const char* printNachher;
  };
  for (Case c : {Case{"C:\\SPIELE\\MEIN.CFG", "GUBPRT", "MEIN.KFG", "GUBPRT.DRT"},
                 Case{"gubkonf.kfg", "drucker/laser.txt", "GUBKONF.KFG", "LASER.DRT"},
                 Case{"/home/x/meine.spiel.kfg", "a\\b\\c", "MEINE.SPIEL.KFG", "C.DRT"}}) {
    SCOPED_TRACE(c.konf);
    KonfName = c.konf;
    Kfg.PrintKfg = c.printKfg;
    NormalisiereKonfNamen();
    EXPECT_EQ(KonfName, c.konfNachher);
    EXPECT_EQ(Kfg.PrintKfg, c.printNachher);
  }
}

// The width is the smaller of right minus left for paper and for mail. 70 − 10 = 60 against 79 − 1
// = 78 gives 60, and 80 − 5 = 75 against 75 − 12 = 63 gives 63. Crossed margins give a negative
// width, and 30000 − (−30000) is held at 32767.
TEST_F(FileNameTest, PrintWidthBothMarginPairsLeave) {
  struct Case {
    int links, rechts, modemLinks, modemRechts, breite;
  };
  for (Case c : {Case{10, 70, 1, 79, 60}, Case{1, 79, 10, 70, 60}, Case{5, 80, 12, 75, 63},
                 Case{50, 40, 1, 79, -10},
                 // Margins from a configuration file: held at the 16-bit bounds.
                 Case{-30000, 30000, -30000, 30000, 32767},
                 Case{30000, -30000, 30000, -30000, -32768}}) {
    Kfg.LinkerRand = static_cast<int16_t>(c.links);
    Kfg.RechterRand = static_cast<int16_t>(c.rechts);
    Kfg.LinkerModemRand = static_cast<int16_t>(c.modemLinks);
    Kfg.RechterModemRand = static_cast<int16_t>(c.modemRechts);
    EXPECT_EQ(MindestDruckbreite(), c.breite) << c.links << " " << c.rechts;
  }
}

}  // namespace
}  // namespace gub
