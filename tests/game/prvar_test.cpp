/*
 * Tests reading and writing of the general configuration (.KFG), the print configuration (.DRT)
 * and the setup file (GUB.STP) in a temporary program directory. A key-layout file puts each line
 * into the globals Item and ItemDefinition, and BoolTest, NumTest and StrTest each take the line
 * only for their own key. An older positional layout gives each data line a fixed meaning. Reading
 * a general configuration goes on to the print configuration it names, and that one goes on to a
 * control code table. A refused value keeps the old one and shows a window, which the tests count
 * as the key waits of ScreenAtKey.
 */
#include "game/prvar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {
namespace {

// A fresh screen, the built-in configuration and setup values, and a
// temporary program directory that holds a print configuration without
// any value, so that reading a general configuration finds its ".DRT".
class PrVarTest : public test::TempDirTest {
 protected:
  // The order matters: the tables are reset before StandardKfgSetzen fills Kfg, and the program
  // directory is pointed at the temporary one before GUBPRT.DRT is put there, because bare names
  // are looked up in GubProgrammPfad.
  void SetUp() override {
    TempDirTest::SetUp();
    ResetGameTables();
    ResetPrVar();
    StzToolUnitInit();
    StandardKfgSetzen();
    GubProgrammPfad = dir_;
    // The built-in print configuration name is GUBPRT, and readers add the extension .DRT to it.
    Put("GUBPRT.DRT", "PrintKfg (.DRT) 2.30\n");
  }
  // Resets the globals again, because each test changes Kfg, the setup values and the control code
  // list, which later tests would otherwise see.
  void TearDown() override {
    ResetGameTables();
    ResetPrVar();
    StzToolUnitInit();
    TempDirTest::TearDown();
  }

  // Returns the built-in configuration without disturbing the current one: StandardKfgSetzen
  // writes only the global Kfg, so Kfg is saved before the call and restored after it.
  static KfgTyp Standard() {
    const KfgTyp saved = Kfg;
    StandardKfgSetzen();
    const KfgTyp standard = Kfg;
    Kfg = saved;
    return standard;
  }
};

// ---- Key matchers ----------------------------------------------------------------

TEST_F(PrVarTest, MatchersTakeALineOnlyForTheirKeyAndTheRightValue) {
  enum Kind { Bool, Num, Str };
  struct Case {
    const char* why;
    Kind kind;
    const char* begriff;  // the key as the program spells it
    const char* item;     // the key part of the line
    const char* value;    // its value part
    bool takes;
    std::string result;  // the flag ("+" or "-", true before), the number (7 before) or the text
  };
  // Each case fills the line globals as a read line would. For example, "Medium" with "2 Drucker"
  // takes the leading 2, while an empty value is no number, so the line is not taken and the
  // fallback 7 comes back.
  const std::vector<Case> cases = {
      {"exact key", Num, "Medium", "Medium", "2", true, "2"},
      {"keys ignore case", Num, "Medium", "mEDIUM", "3", true, "3"},
      {"leading integer only", Num, "Medium", "Medium", "2 Drucker", true, "2"},
      {"not a number reads 0", Num, "Medium", "Medium", "x", true, "0"},
      {"empty value is not a number", Num, "Medium", "Medium", "", false, "7"},
      {"blank before the '=' is part of the key", Num, "Medium", "Medium ", "2", false, "7"},
      {"another key", Num, "Medium", "Medien", "2", false, "7"},
      {"umlaut key in small letters", Num, "Zombiestärke", "zombiestärke", "9", true, "9"},
      {"TRUE", Bool, "Rohdruck", "Rohdruck", "true", true, "+"},
      {"JA", Bool, "Rohdruck", "Rohdruck", "Ja", true, "+"},
      {"WAHR", Bool, "Rohdruck", "ROHDRUCK", "wahr", true, "+"},
      {"plus", Bool, "Rohdruck", "Rohdruck", "+", true, "+"},
      {"any other word is false", Bool, "Rohdruck", "Rohdruck", "yes", true, "-"},
      {"a blank after the word makes another word", Bool, "Rohdruck", "Rohdruck", "+ ", true, "-"},
      {"empty value keeps the flag", Bool, "Rohdruck", "Rohdruck", "", false, "+"},
      {"text value", Str, "NMR-Meldung", "NMR-Meldung", "Nichts da", true, "Nichts da"},
      {"empty text value empties", Str, "NMR-Meldung", "NMR-Meldung", "", true, ""},
      {"text with its blanks", Str, "NMR-Meldung", "nmr-MELDUNG", " a = b ", true, " a = b "},
      {"text of another key", Str, "NMR-Meldung", "NMR", "x", false, "alt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The matchers read the globals Item and ItemDefinition, not arguments. ItemFound is cleared
    // so that each case starts with a line nobody has taken.
    Item = c.item;
    ItemDefinition = c.value;
    ItemFound = false;
    std::string got;
    switch (c.kind) {
      case Bool: {
        bool flag = true;
        // BoolTest changes the flag only when it takes the line. The flag starts true, so a taken
        // false value shows as "-".
        BoolTest(c.begriff, flag);
        got = BetterBool(flag);
        break;
      }
      case Num:
        // NumTest returns its second argument, here 7, when it does not take the line.
        got = std::to_string(NumTest(c.begriff, 7));
        break;
      case Str:
        // StrTest returns its fallback "alt" when it does not take the line. A taken empty value
        // returns empty.
        got = StrTest(c.begriff, "alt");
        break;
    }
    EXPECT_EQ(ItemFound, c.takes);
    EXPECT_EQ(got, c.result);
  }
}

TEST_F(PrVarTest, ALineTakenByOneKeyIsLeftAloneByTheNext) {
  Item = "Medium";
  ItemDefinition = "2";
  // ItemFound already true means an earlier matcher took the line. Every matcher then returns its
  // fallback, even for the same key.
  ItemFound = true;
  bool flag = false;
  BoolTest("Medium", flag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(NumTest("Medium", 5), 5);
  EXPECT_EQ(StrTest("Medium", "x"), "x");
}

TEST_F(PrVarTest, NoisyMatchersEchoKeyAsSpelledAndValue) {
  // With TestNoisy set, a taken line is echoed to the screen as key=value, with the key spelled
  // the way the program spells it, not the way the line does.
  TestNoisy = true;
  Item = "ZOMBIESTÄRKE";
  ItemDefinition = "12 Stück";
  ItemFound = false;
  EXPECT_EQ(NumTest("Zombiestärke", 0), 12);
  // Row 2 starts blank, so the echo takes a single row.
  EXPECT_EQ(platform::RowText(1).substr(0, 21), "Zombiestärke=12 Stück");
  EXPECT_EQ(platform::RowText(2).substr(0, 1), " ");
}

// ---- General configuration, key layout ---------------------------------------------------

TEST_F(PrVarTest, KeyLayoutLinesSetTheirFields) {
  struct Case {
    const char* why;
    std::string lines;
    std::function<bool()> check;
    // The number of error windows the case must show; each window waits for a key.
    int windows = 0;
  };
  // An empty Druckerlaubt reads as all 18 sections set to "-".
  const std::string achtzehn(18, '-');
  // In the built-in values Medium is 1 and MaxZuege is 20, so a refused or unmatched line shows up
  // as that value left unchanged.
  const std::vector<Case> cases = {
      {"last line with a key wins", "Medium=2\nMedium=3\n", [] { return Kfg.Medium == 3; }},
      {"keys ignore case", "mEdIuM=2\n", [] { return Kfg.Medium == 2; }},
      {"blank before the '=' matches no key", "Medium =2\n", [] { return Kfg.Medium == 1; }},
      {"blank before the key matches no key", " Medium=2\n", [] { return Kfg.Medium == 1; }},
      {"empty number leaves the value", "Medium=2\nMedium=\n", [] { return Kfg.Medium == 2; }},
      {"'=' at the ends of the value dropped", "Medium==2=\n", [] { return Kfg.Medium == 2; }},
      {"';' comment", ";Medium=2\n", [] { return Kfg.Medium == 1; }},
      {"'#' comment", "#Medium=2\n", [] { return Kfg.Medium == 1; }},
      {"line without '='", "Medium\nNMR-Meldung\n",
       [] { return Kfg.Medium == 1 && !Kfg.NMRString.empty(); }},
      {"unknown key", "Mittel=2\n", [] { return Kfg == Standard(); }},
      {"empty text empties", "NMR-Meldung=\n", [] { return Kfg.NMRString.empty(); }},
      {"text kept with its blanks", "NMR-Meldung= keine Züge \n",
       [] { return Kfg.NMRString == " keine Züge "; }},
      {"text cut to its field", "Ausgabedatei=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n",
       [] { return Kfg.AusName == "ABCDEFGHIJKLMNOPQRST"; }},
      {"two sections filled up to 18", "Druckerlaubt=++\n",
       [] { return Kfg.Druckerlaubt == "++" + std::string(16, '-'); }},
      {"empty sections are 18 '-'", "Druckerlaubt=\n",
       [achtzehn] { return Kfg.Druckerlaubt == achtzehn; }},
      {"backslash path kept", "Spielpfad=SPIELE\\GUB\n",
       [] { return Kfg.PfadSpielD == "SPIELE\\GUB"; }},
      {"the three line feeds", "Bildschirmzeilenvorschub=1\nDruckerzeilenvorschub=2\nDiskzeilenvorschub=3\n",
       [] {
         // ZeileVor and SeiteVor hold one feed text per medium, indexed by Bildschirm, Drucker and
         // Disk.
         return Kfg.ZeileVor[Bildschirm] == "1" && Kfg.ZeileVor[Drucker] == "2" &&
                Kfg.ZeileVor[Disk] == "3";
       }},
      {"the three form feeds", "Bildschirmseitenvorschub=4\nDruckerseitenvorschub=5\nDiskseitenvorschub=6\n",
       [] {
         return Kfg.SeiteVor[Bildschirm] == "4" && Kfg.SeiteVor[Drucker] == "5" &&
                Kfg.SeiteVor[Disk] == "6";
       }},
      {"Booleans", "Seitenweise=ja\nStammVorAAW=+\nStatusBeiStamm=WAHR\nLSinEineZeile=-\nModemdisk=true\nRohdruck=+\nSpardaten=+\nAllesPacken=+\nASCII-Rahmen=+\n",
       [] {
         // The words ja, +, WAHR and true each set a flag, with case ignored, while "-" clears it.
         return Kfg.seitenweise && Kfg.SVA && Kfg.StatusBeiStammesdaten && !Kfg.LSineineZeile &&
                Kfg.ModemDisk && Kfg.Rohdruck && Kfg.Sparschalter && Kfg.AllesPacken &&
                Kfg.ASCIIRahmen;
       }},
      {"names", "Druckkonfiguration=LASER\nHilfsdatei=H.HLP\nKurzhilfsdatei=K.HLP\nGubkopfdatei=KOPF\nAllTrennzeile=***\n",
       [] {
         // Names are taken as written. The print configuration name LASER is then read as
         // LASER.DRT.
         return Kfg.PrintKfg == "LASER" && Kfg.HilfsD == "H.HLP" && Kfg.KurzHilfsD == "K.HLP" &&
                Kfg.Gubkopfdateiname == "KOPF" && Kfg.Alltrenner == "***";
       }},
      {"orders maximum", "Befehlsmaximum=50\n", [] { return Kfg.MaxZuege == 50; }},
      // Out of range: the value stays and the game master is told.
      {"orders maximum above 50", "Befehlsmaximum=51\n", [] { return Kfg.MaxZuege == 20; }, 1},
      {"orders maximum 0", "Befehlsmaximum=0\n", [] { return Kfg.MaxZuege == 20; }, 1},
      {"medium 0", "Medium=0\n", [] { return Kfg.Medium == 1; }, 1},
      {"medium 4", "Medium=2\nMedium=4\n", [] { return Kfg.Medium == 2; }, 1},
  };
  // Reading a general configuration goes on to the print configuration it names, so the LASER.DRT
  // of the case "names" must exist before the loop.
  Put("LASER.DRT", "PrintKfg (.DRT) 2.30\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts from the built-in configuration, because a refused value is checked against
    // it.
    StandardKfgSetzen();
    // The version line heads the file and selects the key layout; a file without it is read
    // positionally.
    Put("T.KFG", "Gub-Kfg Version 2.39a\n" + c.lines);
    // Each key wait is answered here, so the wait count is the number of error windows shown.
    test::ScreenAtKey keys;
    bool ok = false;
    // A true second argument lets the print configuration named in the file overwrite the print
    // values in memory.
    KonfigurationLesen("T", true, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(c.check());
    EXPECT_EQ(keys.Waits(), static_cast<std::size_t>(c.windows));
    if (c.windows > 0) {
      EXPECT_TRUE(keys.Showed(0, "nicht übernommen"));
    }
    EXPECT_EQ(MaxScreen, 0);
  }
}

TEST_F(PrVarTest, ConfigurationIsReadFromTheProgramDirectoryUnderItsBaseName) {
  std::filesystem::create_directory(Path("anders"));
  Put("anders/MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=2\n");
  Put("MEIN.KFG", "Gub-Kfg Version 2.39a\nMedium=3\n");
  bool ok = false;
  // The directory and the extension of the given name are dropped: anders/MEIN.CFG reads MEIN.KFG
  // from the program directory, so Medium is 3, not 2.
  KonfigurationLesen(Path("anders/MEIN.CFG"), true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.Medium, 3);
}

TEST_F(PrVarTest, MissingConfigurationIsShownAndChangesNothing) {
  test::ScreenAtKey keys;
  Kfg.Medium = 2;
  // The whole configuration is compared, so the failed read must leave every field as it was, the
  // changed Medium included.
  const KfgTyp before = Kfg;
  bool ok = true;
  KonfigurationLesen("FEHLT", true, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Kfg, before);
  ASSERT_EQ(keys.Waits(), 1u);
  // The message names the full path, built from the program directory and the extension .KFG.
  EXPECT_TRUE(keys.Showed(0, "Konnte " + Path("FEHLT.KFG") + " nicht lesen."));
}

TEST_F(PrVarTest, PrintSettingsAreTakenOnlyWhenAllowed) {
  Put("GUBPRT.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=5\nZeilenvorschub=13 10\n");
  Put("T.KFG", "Gub-Kfg Version 2.39a\nDruckerzeilenvorschub=10\n");
  // imSpeicher means a print configuration is already in memory, ueberschreiben is the second
  // argument of KonfigurationLesen, and taken tells whether GUBPRT.DRT is applied.
  struct Case {
    bool imSpeicher, ueberschreiben, taken;
  };
  // Only the case of a print configuration in memory without leave to overwrite keeps the old
  // print values. With nothing in memory, the named file is read even without leave.
  for (Case c : {Case{false, false, true}, Case{false, true, true}, Case{true, true, true},
                 Case{true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.imSpeicher) + std::to_string(c.ueberschreiben));
    StandardKfgSetzen();
    // A marker that stays only if the print variables are not derived again.
    Zeilenvorschub[Drucker] = "alt";
    PrintKfgImSpeicher = c.imSpeicher;
    bool ok = false;
    KonfigurationLesen("T", c.ueberschreiben, ok);
    EXPECT_TRUE(ok);
    // The print configuration named in it is read after the file's own lines.
    EXPECT_EQ(Kfg.LinkerRand, c.taken ? 5 : 10);
    EXPECT_EQ(Kfg.ZeileVor[Drucker], c.taken ? "13 10" : "10");
    // When the print values are taken, the codes "13 10" become the bytes carriage return and line
    // feed.
    EXPECT_EQ(Zeilenvorschub[Drucker], c.taken ? "\r\n" : "alt");
    // The flag ends up true in every case: it is set when the file is read, and it stays set if it
    // was set before.
    EXPECT_TRUE(PrintKfgImSpeicher);
  }
}

// ---- General configuration, positional layout ------------------------------------------

// A file of the older layout: data line n holds lines[n] ("##" lines are
// put in between and do not count).
std::string Positional(const std::vector<std::pair<int, std::string>>& set, int count = 91) {
  // Index 0 stays unused so that lines[n] is data line n. Lines not set stay empty.
  std::vector<std::string> lines(count + 1);
  for (const auto& [n, text] : set) lines[n] = text;
  std::string file;
  for (int n = 1; n <= count; ++n) {
    // A "##" line goes in before every tenth data line, and the reader must skip it without
    // counting it.
    if (n % 10 == 0) file += "## Zeile " + std::to_string(n) + "\n";
    file += lines[n] + "\n";
  }
  return file;
}

TEST_F(PrVarTest, PositionalLayoutTakesItsLines) {
  Put("ALT.KFG", Positional({{1, "SPIELE"},
                             {2, "Medium=3"},
                             {6, "ALT.HLP"},
                             {10, "DRUCK"},
                             {38, "1"},
                             {39, "2"},
                             {40, "3"},
                             {41, "4"},
                             {42, "5"},
                             {43, "6"},
                             {44, "8"},
                             {45, "60 77 2"},
                             {46, "66"},
                             {47, "2"},
                             {49, "Ja"},
                             {50, "+"},
                             {52, "true"},
                             {62, "WAHR"},
                             {63, "+ - ja -"},
                             {65, "30"},
                             {66, "- +"},
                             {73, "120"},
                             {74, "-"},
                             {75, "KURZ.HLP"},
                             {76, "+ +"},
                             {77, "NMR!"},
                             {78, "ALTDRT"},
                             {79, "KOPF"},
                             {80, "+"},
                             {90, "+"},
                             {91, "==="}}));
  test::ScreenAtKey keys;
  bool ok = false;
  KonfigurationLesen("ALT", true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.PfadSpielD, "SPIELE");
  EXPECT_EQ(Kfg.HilfsD, "ALT.HLP");
  EXPECT_EQ(Kfg.AusName, "DRUCK");
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(Kfg.ZeileVor[m], std::to_string(m));
    EXPECT_EQ(Kfg.SeiteVor[m], std::to_string(m + 3));
  }
  EXPECT_EQ(Kfg.LinkerRand, 8);
  EXPECT_EQ(Kfg.RechterRand, 60);
  EXPECT_EQ(Kfg.RechterModemRand, 77);
  EXPECT_EQ(Kfg.LinkerModemRand, 2);
  EXPECT_EQ(Kfg.ZeilenProSeite, 66);
  EXPECT_EQ(Kfg.Medium, Disk);  // file values 0..2 stand for 1..3
  EXPECT_TRUE(Kfg.seitenweise);
  // Sections 1..13 one line each, 14..17 on one line; R is not printed.
  EXPECT_EQ(Kfg.Druckerlaubt, "+-+---------+" "+-+-" "-");
  EXPECT_EQ(Kfg.MaxZuege, 30);
  EXPECT_FALSE(Kfg.SVA);
  EXPECT_TRUE(Kfg.StatusBeiStammesdaten);
  EXPECT_EQ(Kfg.RechterSchmalrand, 120);
  EXPECT_FALSE(Kfg.LSineineZeile);
  EXPECT_EQ(Kfg.KurzHilfsD, "KURZ.HLP");
  EXPECT_TRUE(Kfg.ModemDisk);
  EXPECT_TRUE(Kfg.Rohdruck);
  EXPECT_EQ(Kfg.NMRString, "NMR!");
  EXPECT_EQ(Kfg.PrintKfg, "ALTDRT");
  EXPECT_EQ(Kfg.Gubkopfdateiname, "KOPF");
  EXPECT_TRUE(Kfg.Sparschalter);
  EXPECT_TRUE(Kfg.AllesPacken);
  EXPECT_EQ(Kfg.Alltrenner, "===");
  EXPECT_EQ(Zeilenvorschub[Bildschirm], "\x01");
  EXPECT_EQ(Seitenvorschub[Disk], "\x06");
  // Every value is in range, so no window is shown.
  EXPECT_EQ(keys.Waits(), 0u);
}

TEST_F(PrVarTest, PositionalLayoutEdgeLines) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, std::string>> lines;
    std::function<bool()> check;
    int windows = 0;
  };
  const std::vector<Case> cases = {
      {"0 selects the screen", {{47, "0"}, {65, "20"}}, [] { return Kfg.Medium == Bildschirm; }},
      {"file value 2 is the disk", {{47, "2"}, {65, "20"}}, [] { return Kfg.Medium == Disk; }},
      {"medium 4 refused", {{47, "3"}, {65, "20"}}, [] { return Kfg.Medium == Bildschirm; }, 1},
      {"orders maximum 51 refused", {{65, "51"}}, [] { return Kfg.MaxZuege == 20; }, 1},
      {"zero mail margins keep theirs", {{45, "65 0 0"}, {65, "20"}},
       [] { return Kfg.RechterRand == 65 && Kfg.RechterModemRand == 79 && Kfg.LinkerModemRand == 1; }},
      {"empty short help file", {{65, "20"}}, [] { return Kfg.KurzHilfsD == "GUBKURZ.HLP"; }},
      {"empty names keep theirs", {{65, "20"}},
       [] {
         return Kfg.NMRString == Standard().NMRString && Kfg.PrintKfg == "GUBPRT" &&
                Kfg.Gubkopfdateiname == "GUBKOPF";
       }},
      {"margin beyond 16 bits refused", {{44, "40000"}, {65, "20"}},
       [] { return Kfg.LinkerRand == 10; }, 1},
  };
  // A file value of 3 would stand for medium 4 and is refused. 40000 does not fit a 16-bit margin
  // and is refused. Zero modem margins keep the built-in 79 and 1, while the right margin 65 is
  // still taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StandardKfgSetzen();
    Put("ALT.KFG", Positional(c.lines));
    test::ScreenAtKey keys;
    bool ok = false;
    KonfigurationLesen("ALT", true, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(c.check());
    EXPECT_EQ(keys.Waits(), static_cast<std::size_t>(c.windows));
  }
}

TEST_F(PrVarTest, ShortPositionalFileReadsEmptyLines) {
  // Without the version line the file is read positionally, and every line past its end reads as
  // empty.
  Put("KURZ.KFG", "SPIELE\n");
  test::ScreenAtKey keys;
  bool ok = false;
  KonfigurationLesen("KURZ", true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.PfadSpielD, "SPIELE");
  EXPECT_EQ(Kfg.HilfsD, "");
  // An empty margin line reads 0, and an empty medium line reads 0, which is the screen.
  EXPECT_EQ(Kfg.LinkerRand, 0);
  EXPECT_EQ(Kfg.Medium, Bildschirm);
  EXPECT_EQ(Kfg.Druckerlaubt, std::string(18, '-'));
  // An orders maximum of 0 is no maximum: the value stays and is reported.
  EXPECT_EQ(Kfg.MaxZuege, 20);
  ASSERT_EQ(keys.Waits(), 1u);
  // The refusal names the key and the value that was read.
  EXPECT_TRUE(keys.Showed(0, "Befehlsmaximum=0"));
}

TEST_F(PrVarTest, PositionalPrintLinesNeedLeaveToTakePrintSettings) {
  Put("ALT.DRT", "PrintKfg (.DRT) 2.30\nRechterRand=33\n");
  Put("ALT.KFG", Positional({{38, "1"}, {39, "2"}, {44, "7"}, {45, "60 77 2"}, {46, "66"},
                             {65, "20"}, {73, "99"}, {78, "X"}, {87, "ALT"}}));
  PrintKfgImSpeicher = true;
  bool ok = false;
  // Without leave, and with a print configuration in memory, only the screen feed is taken. The
  // printer feed, the margins and the print configuration name keep their built-in values.
  KonfigurationLesen("ALT", false, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.ZeileVor[Bildschirm], "1");
  const KfgTyp standard = Standard();
  EXPECT_EQ(Kfg.ZeileVor[Drucker], standard.ZeileVor[Drucker]);
  EXPECT_EQ(Kfg.LinkerRand, 10);
  EXPECT_EQ(Kfg.RechterRand, 70);
  EXPECT_EQ(Kfg.RechterSchmalrand, 150);
  EXPECT_EQ(Kfg.PrintKfg, "GUBPRT");

  // With leave, line 87 names a print configuration that is read at once.
  bool ok2 = false;
  KonfigurationLesen("ALT", true, ok2);
  EXPECT_EQ(Kfg.PrintKfg, "ALT");
  EXPECT_EQ(Kfg.RechterRand, 33);
  EXPECT_EQ(Kfg.ZeileVor[Drucker], "2");
}

// ---- Writing the general configuration ----------------------------------------------------

TEST_F(PrVarTest, WritesTheKeyLayoutInItsOrder) {
  bool ok = false;
  // The extension is replaced by .KFG: NEU.CFG is written as NEU.KFG, and no NEU.CFG is made.
  KonfigurationSchreiben(Path("NEU.CFG"), ok);
  EXPECT_TRUE(ok);
  // The built-in values appear in the fixed key order. Empty feeds are written as empty values and
  // flags as "+" or "-". ASCII-Rahmen is not among them, because the print configuration holds it.
  EXPECT_EQ(Get("NEU.KFG"),
            "Gub-Kfg Version 2.39a\n"
            "Druckkonfiguration=GUBPRT\n"
            "Spielpfad=.\n"
            "Hilfsdatei=GUB.HLP\n"
            "KurzHilfsdatei=GUBKURZ.HLP\n"
            "Ausgabedatei=AUSGABE\n"
            "Gubkopfdatei=GUBKOPF\n"
            "Bildschirmzeilenvorschub=\n"
            "Diskzeilenvorschub=\n"
            "Druckerzeilenvorschub=\n"
            "Bildschirmseitenvorschub=\n"
            "Diskseitenvorschub=\n"
            "Druckerseitenvorschub=\n"
            "Medium=1\n"
            "Seitenweise=-\n"
            "Druckerlaubt=------------------\n"
            "Befehlsmaximum=20\n"
            "StammVorAAW=-\n"
            "StatusBeiStamm=-\n"
            "LSinEineZeile=+\n"
            "Modemdisk=-\n"
            "Rohdruck=-\n"
            "Spardaten=-\n"
            "NMR-Meldung=VOM GM: KEINE Z\x9AGE ABGEGEBEN - NMR!!!\n"  // Ü
            "AllesPacken=-\n"
            "AllTrennzeile=---\n");
  EXPECT_FALSE(Exists("NEU.CFG"));
}

// Text values as the game master types them, through the check, the write
// and the read: a value taken reads back byte for byte; one that would not
// (the reader drops "=" at both ends of a value, a line is cut at 255) is
// refused with its message, and the file is not written.
TEST_F(PrVarTest, TextValuesReadBackAsTypedOrAreRefused) {
  const char* const kGleich = "Ein \"=\" am Anfang oder Ende geht beim Lesen verloren";
  const char* const kLang = "1 Zeichen zu lang";
  enum Feld { Nmr, Trenner, Steuer };
  struct Case {
    Feld feld;
    std::string text;
    const char* meldung;  // nullptr: taken
  };
  // 244 characters plus the 12 of "NMR-Meldung=" make 256, one beyond the 255 at which a line is
  // cut, which is what the message reports. "-=-=-=" ends in "=" and is refused, while "-=-=-" is
  // taken.
  const Case cases[] = {
      {Trenner, "=====", kGleich},
      {Nmr, "==> NMR <==", kGleich},
      {Nmr, "=NMR", kGleich},
      {Trenner, "-=-=-=", kGleich},
      {Steuer, "=QX.STZ", kGleich},  // the print configuration reads its lines alike
      {Trenner, "-=-=-", nullptr},
      {Nmr, "a=b", nullptr},
      {Nmr, "##kein Kommentar", nullptr},
      {Nmr, " Blanks an den Enden ", nullptr},
      {Trenner, "", nullptr},
      {Trenner, "#;", nullptr},
      {Steuer, "QX.STZ", nullptr},
      {Nmr, std::string(240, 'x'), nullptr},  // the longest the input takes
      {Nmr, std::string(244, 'x'), kLang},    // 12 characters of key and "="
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Steuerdatei is checked the same way but is written into the print configuration.
    const char* key = c.feld == Nmr       ? "NMR-Meldung"
                      : c.feld == Trenner ? "AllTrennzeile"
                                          : "Steuerdatei";
    StandardKfgSetzen();
    if (c.feld == Nmr) Kfg.NMRString = c.text;
    if (c.feld == Trenner) Kfg.Alltrenner = c.text;
    if (c.feld == Steuer) Kfg.Steuerdateiname = c.text;
    // Returns an empty text for a value that reads back unchanged; otherwise it returns the key,
    // ": " and the message.
    const std::string fehler = KfgWertFehler(key, c.text);
    const std::string datei = c.feld == Steuer ? "T.DRT" : "T.KFG";
    // Old contents, so that a refused write can be seen to leave the file alone.
    Put(datei, "alt\n");
    test::ScreenAtKey keys;
    bool ok = false;
    if (c.feld == Steuer) {
      PrintKfgSchreiben(Path(datei), ok);
    } else {
      KonfigurationSchreiben(Path(datei), ok);
    }
    if (c.meldung != nullptr) {
      EXPECT_EQ(fehler.rfind(std::string(key) + ": ", 0), 0u) << fehler;
      EXPECT_NE(fehler.find(c.meldung), std::string::npos) << fehler;
      EXPECT_FALSE(ok);
      EXPECT_EQ(keys.Showing(key + std::string(": ")), 1);
      EXPECT_EQ(keys.Waits(), 1u);
      EXPECT_EQ(Get(datei), "alt\n");
      continue;
    }
    EXPECT_EQ(fehler, "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(keys.Waits(), 0u);
    // The built-in values are set again, so that the text must come from the read and not from the
    // field left over.
    StandardKfgSetzen();
    if (c.feld == Steuer) {
      PrintKfgLesen("T", ok);
    } else {
      KonfigurationLesen("T", true, ok);
    }
    EXPECT_TRUE(ok);
    const std::string gelesen = c.feld == Nmr       ? Kfg.NMRString.str()
                                : c.feld == Trenner ? Kfg.Alltrenner.str()
                                                    : Kfg.Steuerdateiname.str();
    EXPECT_EQ(gelesen, c.text);
  }
}

// The shipped configuration, read and saved, comes back byte for byte but
// for its frame line, which the print configuration keeps.
TEST_F(PrVarTest, TheShippedConfigurationComesBackThroughASave) {
  const std::string data = std::string(GUB_SOURCE_DIR) + "/data/";
  // The print configuration and the control code table are copied as well, because reading the
  // general configuration goes on to them.
  for (const char* name : {"GUBKONF.KFG", "GUBPRT.DRT", "QX.STZ"}) {
    Put(name, platform::ReadAllBytes(data + name));
  }
  bool ok = false;
  KonfigurationLesen("GUBKONF.KFG", true, ok);
  ASSERT_TRUE(ok);
  KonfigurationSchreiben(Path("GUBKONF.KFG"), ok);
  ASSERT_TRUE(ok);
  std::string shipped = platform::ReadAllBytes(data + "GUBKONF.KFG");
  const std::string rahmen = "ASCII-Rahmen=-\n";
  ASSERT_NE(shipped.find(rahmen), std::string::npos);
  // The frame line is removed from the expected text because the general configuration writer
  // leaves it out.
  shipped.erase(shipped.find(rahmen), rahmen.size());
  EXPECT_EQ(Get("GUBKONF.KFG"), shipped);
}

TEST_F(PrVarTest, WrittenConfigurationReadsBackTheSame) {
  Kfg.PrintKfg = "LASER";
  Kfg.PfadSpielD = "../SPIEL";
  Kfg.HilfsD = "H.HLP";
  Kfg.KurzHilfsD = "K.HLP";
  Kfg.AusName = "RAUS";
  Kfg.Gubkopfdateiname = "KOPF";
  for (int m = 1; m <= 3; ++m) {
    Kfg.ZeileVor[m] = "13 " + std::to_string(m);
    Kfg.SeiteVor[m] = "12 " + std::to_string(m);
  }
  Kfg.Medium = Disk;
  Kfg.seitenweise = true;
  Kfg.Druckerlaubt = "+-+-+-+-+-+-+-+-++";
  Kfg.MaxZuege = 50;
  Kfg.SVA = true;
  Kfg.StatusBeiStammesdaten = true;
  Kfg.LSineineZeile = false;
  Kfg.ModemDisk = true;
  Kfg.Rohdruck = true;
  Kfg.Sparschalter = true;
  Kfg.NMRString = "Keine Züge";
  Kfg.AllesPacken = true;
  Kfg.Alltrenner = "***";
  // Every field the general writer holds is changed from its built-in value, so a field the reader
  // skipped would show up in the comparison.
  const KfgTyp written = Kfg;
  bool ok = false;
  // A name without an extension is written as RUND.KFG.
  KonfigurationSchreiben(Path("RUND"), ok);
  ASSERT_TRUE(ok);
  StandardKfgSetzen();
  // Put only now, so that the read finds it. It holds no values, so the print fields stay as they
  // were.
  Put("LASER.DRT", "PrintKfg (.DRT) 2.30\n");
  KonfigurationLesen("RUND", true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg, written);
}

TEST_F(PrVarTest, FailedWritesAreReported) {
  bool ok = true;
  // A missing directory makes the write fail, and no directory is created.
  KonfigurationSchreiben(Path("fehlt/X"), ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(Exists("fehlt"));

  // The new file cannot take the name: the close fails.
  std::filesystem::create_directory(Path("BELEGT.KFG"));
  ok = true;
  KonfigurationSchreiben(Path("BELEGT"), ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(std::filesystem::is_directory(Path("BELEGT.KFG")));
  // The failed close leaves no other file behind.
  EXPECT_EQ(Listing(), "BELEGT.KFG GUBPRT.DRT");

  test::ScreenAtKey keys;
  std::filesystem::create_directory(Path("BELEGT.DRT"));
  ok = true;
  PrintKfgSchreiben(Path("BELEGT"), ok);
  EXPECT_FALSE(ok);
  // The print writer reports each failure in its own window, naming the file with its .DRT
  // extension.
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "BELEGT.DRT nicht schreiben."));
  ok = true;
  PrintKfgSchreiben(Path("fehlt/X"), ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(keys.Waits(), 2u);
  EXPECT_TRUE(keys.Showed(1, "fehlt/X.DRT nicht schreiben."));
  EXPECT_EQ(Listing(), "BELEGT.DRT BELEGT.KFG GUBPRT.DRT");
}

// ---- Setup file --------------------------------------------------------------------

TEST_F(PrVarTest, SetupLinesSetTheirValues) {
  struct Case {
    const char* why;
    std::string lines;
    std::function<bool()> check;
    int windows = 0;
  };
  // ResetSetupValues sets Drachengrenze to 3 and Endzug to 30, which the cases for ignored lines
  // check.
  const std::vector<Case> cases = {
      {"last line with a key wins", "Drachengrenze=5\nDrachengrenze=6\n",
       [] { return Drachengrenze == 6; }},
      {"unknown key ignored", "Drachengrenzen=5\n", [] { return Drachengrenze == 3; }},
      {"blank before the key ignored", " Drachengrenze=5\n", [] { return Drachengrenze == 3; }},
      {"blank before the '=' ignored", "Drachengrenze =5\n", [] { return Drachengrenze == 3; }},
      {"comment lines", "## Drachengrenze=5\n;Drachengrenze=5\n#Drachengrenze=5\n",
       [] { return Drachengrenze == 3; }},
      {"umlaut key in small letters", "zombiestärke=77\n", [] { return Zombiestaerke == 77; }},
      {"umlaut keys", "GOLDBÖRSENGRÖßE=11\nOrdenwärmerfaktor=6\n",
       [] { return GoldboersenGroesse == 11 && OrdenWaermerFaktor == 6; }},
      {"a word that is not true", "Monitoring=nein\n", [] { return !Monitoring; }},
      {"empty Boolean changes nothing", "Monitoring=\n", [] { return Monitoring; }},
      {"empty number changes nothing", "Endzug=\n", [] { return Endzug == 30; }},
      {"32-bit values", "BoostKWGold=70000\nFSGold=-1\nZeilenNachAdresse=9\nMindestTrefferFuerKatapultOrden=100000\n",
       [] {
         return BoostKWGold == 70000 && FSGold == -1 && ZeilenNachAdr == 9 &&
                MindestTrefferFuerKatapultOrden == 100000;
       }},
      {"dialog defaults", "AllgKonfLaden=-\nDruckKonfLaden=+\nAllgKonfSpeichern=-\nDruckKonfSpeichern=-\nKontowarnung=-\n",
       [] {
         return !AllgKonfLaden && DruckKonfLaden && !AllgKonfSpeichern && !DruckkonfSpeichern &&
                !Kontowarnung;
       }},
      {"release level", "Freigabelevel=2\n", [] { return Freigabelevel == 2; }},
      {"16-bit value beyond its range", "Endzug=40000\n", [] { return Endzug == 30; }, 1},
      {"attribute beyond a byte", "GMReportAttr=256\nDatentextAttr=-1\n",
       [] { return GMReportAttr == 112 && DatenTextAttr == 15; }, 2},
      {"attribute within a byte", "GMReportAttr=255\n", [] { return GMReportAttr == 255; }},
  };
  // A value outside the range of its variable is refused with its own window. Endzug is 16 bits,
  // so 40000 leaves it at 30. The attributes are bytes, so 256 and -1 keep 112 and 15 and show two
  // windows, while 255 is taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetSetupValues();
    Monitoring = true;
    // Monitoring starts true so that a word other than true can be seen to clear it, and
    // Freigabelevel starts at 0 so that the 2 can show.
    Freigabelevel = 0;
    // "##" lines before the version line are skipped.
    Put("GUB.STP", "## Kopf\nSetup-Version 2.39e\n" + c.lines);
    test::ScreenAtKey keys;
    bool ok = false;
    SetUpLesen(ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(c.check());
    EXPECT_EQ(keys.Waits(), static_cast<std::size_t>(c.windows));
  }
}

TEST_F(PrVarTest, SetupEchoesEveryKeyItTakes) {
  Put("GUB.STP", "Setup-Version 2.39e\nzombiestärke=77\nUnbekannt=1\nMonitoring=ja\n");
  bool ok = false;
  SetUpLesen(ok);
  EXPECT_TRUE(ok);
  // The heading comes first, then each taken key on its own row, spelled the way the program
  // spells it. The unknown key is not echoed.
  EXPECT_EQ(TrimStr(platform::RowText(1)), "Setupdaten:");
  EXPECT_EQ(TrimStr(platform::RowText(2)), "Zombiestärke=77");
  EXPECT_EQ(TrimStr(platform::RowText(3)), "Monitoring=ja");
  EXPECT_EQ(TrimStr(platform::RowText(4)), "");
}

TEST_F(PrVarTest, SetupWithOnlyTheVersionChangesNothing) {
  Put("GUB.STP", "Setup-Version 2.39e\n");
  bool ok = false;
  SetUpLesen(ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(TrimStr(platform::RowText(1)), "Setupdaten:");
  EXPECT_EQ(TrimStr(platform::RowText(2)), "");
  // Only the heading is written, and built-in values such as Zombiestaerke 500 stay.
  EXPECT_EQ(Zombiestaerke, 500);
}

TEST_F(PrVarTest, SetupOfAnotherVersionIsRefused) {
  // The version line must match exactly. Another version, other letter case, a trailing blank or
  // an empty line is each refused before any value is read.
  for (const char* first : {"Setup-Version 2.39d", "setup-version 2.39e", "Setup-Version 2.39e ", ""}) {
    SCOPED_TRACE(first);
    ResetSetupValues();
    Put("GUB.STP", std::string(first) + "\nDrachengrenze=9\n");
    test::ScreenAtKey keys;
    bool ok = true;
    SetUpLesen(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Drachengrenze, 3);
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, "Falsche Setupdatei."));
  }
}

TEST_F(PrVarTest, MissingSetupIsShown) {
  test::ScreenAtKey keys;
  bool ok = true;
  // The temporary program directory holds no GUB.STP.
  SetUpLesen(ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "GUB.STP nicht lesen."));
}

// ---- Print configuration -------------------------------------------------------------

TEST_F(PrVarTest, PrintConfigurationRoundTrip) {
  // A control code table of two lines, which the read loads into Steuerliste.
  Put("EPS.STZ", "FT 27 69\n/INIT 27 64\n");
  Kfg.ZeileVor[Drucker] = "13 10";
  Kfg.SeiteVor[Drucker] = "12";
  Kfg.LinkerRand = 3;
  Kfg.RechterRand = 75;
  Kfg.RechterSchmalrand = 130;
  Kfg.RechterModemRand = 70;
  Kfg.LinkerModemRand = 2;
  Kfg.ZeilenProSeite = 60;
  Kfg.Steuerdateiname = "EPS.STZ";
  Kfg.ASCIIRahmen = true;
  const KfgTyp written = Kfg;
  bool ok = false;
  // NADEL.XYZ is written as NADEL.DRT.
  PrintKfgSchreiben(Path("NADEL.XYZ"), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(Get("NADEL.DRT"),
            "PrintKfg (.DRT) 2.30\nZeilenvorschub=13 10\nSeitenvorschub=12\nLinkerRand=3\n"
            "RechterRand=75\nRechterSchmalRand=130\nRechterModemRand=70\nLinkerModemRand=2\n"
            "ZeilenProSeite=60\nSteuerdatei=EPS.STZ\nASCII-Rahmen=+\n");

  StandardKfgSetzen();
  // Reading brings back every written field and derives the printer feeds: "13 10" becomes
  // carriage return and line feed, and "12" a form feed.
  PrintKfgLesen(Path("NADEL"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg, written);
  EXPECT_TRUE(PrintKfgImSpeicher);
  EXPECT_EQ(Zeilenvorschub[Drucker], "\r\n");
  EXPECT_EQ(Seitenvorschub[Drucker], "\f");
  EXPECT_EQ(CountLines(Steuerliste), 2);
  // A bare table name is taken from the program directory.
  EXPECT_EQ(StzName, Path("EPS.STZ"));
}

TEST_F(PrVarTest, PrintConfigurationKeys) {
  // Comment lines may come before the version line. Keys ignore case and the last one wins, so
  // LinkerRand is 5.
  Put("K.DRT",
      "## Kommentar=1\n"
      "PrintKfg (.DRT) 2.30\n"
      "## LinkerRand=1\n"
      "linkerrand=4\n"
      "LinkerRand=5\n"
      "RechterRand =6\n"
      "Steuerdatei=unter/qx.stz\n"
      "Zeilenvorschub=\n"
      "Medium=3\n");
  Kfg.ZeileVor[Drucker] = "10";
  bool ok = false;
  PrintKfgLesen(Path("K"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.LinkerRand, 5);
  // "RechterRand =6" has a blank before the "=" and matches no key, which leaves the built-in 70.
  EXPECT_EQ(Kfg.RechterRand, 70);
  // Only the last part of the name is upper-cased; the directory stays as written.
  EXPECT_EQ(Kfg.Steuerdateiname, "unter/QX.STZ");
  // An empty text value empties the printer line feed.
  EXPECT_EQ(Kfg.ZeileVor[Drucker], "");
  EXPECT_EQ(Kfg.Medium, 1);  // not a print configuration key
}

TEST_F(PrVarTest, OlderPrintConfigurationLayout) {
  Put("PRT.STZ", "SM 15\nsm 18\n");
  // Version 2.17 selects the older layout: after the version line come one value per line in a
  // fixed order, with "##" lines skipped. The line after the version line is not checked here.
  Put("ALT.DRT",
      "PrintKfg (.DRT) 2.17\n"
      "Epson\n"
      "## Vorschub\n"
      "13 10\n"
      "12\n"
      "5\n"
      "3\n"
      "72\n"
      "140\n"
      "78\n"
      "70\n"
      "prt.stz\n");
  bool ok = false;
  PrintKfgLesen(Path("ALT"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.ZeileVor[Drucker], "13 10");
  EXPECT_EQ(Kfg.SeiteVor[Drucker], "12");
  EXPECT_EQ(Kfg.LinkerRand, 5);
  EXPECT_EQ(Kfg.LinkerModemRand, 3);
  EXPECT_EQ(Kfg.RechterRand, 72);
  EXPECT_EQ(Kfg.RechterSchmalrand, 140);
  EXPECT_EQ(Kfg.RechterModemRand, 78);
  EXPECT_EQ(Kfg.ZeilenProSeite, 70);
  // prt.stz is upper-cased, and its two lines are loaded.
  EXPECT_EQ(Kfg.Steuerdateiname, "PRT.STZ");
  EXPECT_EQ(CountLines(Steuerliste), 2);
  EXPECT_TRUE(PrintKfgImSpeicher);
}

TEST_F(PrVarTest, PrintConfigurationFailuresChangeNothing) {
  struct Case {
    const char* why;
    const char* file;  // nullptr: no file
    const char* shown;
  };
  // A missing file, another version and no version line each fail before any value is set. Kfg,
  // the in-memory flag and the derived printer feed all stay as they were.
  for (Case c : {Case{"missing", nullptr, "F.DRT nicht lesen."},
                 Case{"other version", "PrintKfg (.DRT) 2.31\nLinkerRand=1\n",
                      "Druckkonfiguration hat die falsche Versionsnr."},
                 Case{"no version", "LinkerRand=1\n",
                      "Druckkonfiguration hat die falsche Versionsnr."}}) {
    SCOPED_TRACE(c.why);
    if (c.file) Put("F.DRT", c.file);
    StandardKfgSetzen();
    PrintKfgImSpeicher = false;
    // A marker for the derived printer feed, which must not be computed again when the read fails.
    Zeilenvorschub[Drucker] = "alt";
    test::ScreenAtKey keys;
    bool ok = true;
    PrintKfgLesen(Path("F"), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Kfg, Standard());
    EXPECT_FALSE(PrintKfgImSpeicher);
    EXPECT_EQ(Zeilenvorschub[Drucker], "alt");
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, c.shown));
  }
}

TEST_F(PrVarTest, MissingControlCodeTableKeepsThePreviousOne) {
  // A table already loaded, whose one line must survive when the named table cannot be read.
  AppendLine(Steuerliste, "FT 1");
  Put("P.DRT", "PrintKfg (.DRT) 2.30\nSteuerdatei=FEHLT.STZ\n");
  bool ok = false;
  PrintKfgLesen(Path("P"), ok);
  // A missing table does not make the read fail.
  EXPECT_TRUE(ok);
  EXPECT_EQ(CountLines(Steuerliste), 1);
  // StzName keeps the name it had before.
  EXPECT_EQ(StzName, "QX.STZ");
}

TEST_F(PrVarTest, BareNamesAreOfTheProgramDirectory) {
  Put("B.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=2\nSteuerdatei=B.STZ\n");
  Put("B.STZ", "FT 27 69\n");
  bool ok = false;
  // A name without a directory is looked up in the program directory, and so is the table that
  // file names.
  PrintKfgLesen("B", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg.LinkerRand, 2);
  EXPECT_EQ(StzName, Path("B.STZ"));
  // Writing under a bare name also goes into the program directory.
  PrintKfgSchreiben("C", ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Exists("C.DRT"));
}

TEST_F(PrVarTest, PrintVariablesAreTheCodesOfTheFeeds) {
  Kfg.ZeileVor[Bildschirm] = "13 10";
  // A ";" starts a comment, so "27 51 24 ; enger" gives the three bytes 27, 51 and 24.
  Kfg.ZeileVor[Drucker] = "27 51 24 ; enger";
  Kfg.ZeileVor[Disk] = "";
  Kfg.SeiteVor[Bildschirm] = "12";
  // A text that is not a list of codes is kept as it stands, and so is 256, which does not fit one
  // byte.
  Kfg.SeiteVor[Drucker] = "kein Code";
  Kfg.SeiteVor[Disk] = "256";
  Druckvariableninitialisierung();
  EXPECT_EQ(Zeilenvorschub[Bildschirm], "\r\n");
  EXPECT_EQ(Zeilenvorschub[Drucker], "\x1b" "3\x18");
  EXPECT_EQ(Zeilenvorschub[Disk], "");
  EXPECT_EQ(Seitenvorschub[Bildschirm], "\f");
  EXPECT_EQ(Seitenvorschub[Drucker], "kein Code");
  EXPECT_EQ(Seitenvorschub[Disk], "256");
}

// ---- The shipped files --------------------------------------------------------------

struct SetupValues {
  // Values of every width are widened to long long so that the whole setup state compares as one
  // vector.
  std::vector<long long> v;
  bool operator==(const SetupValues&) const = default;
};

// Collects the setup values into one vector that can be compared before and after a load.
SetupValues TakeSetupValues() {
  return {{Freigabelevel, Profilschwankung, Drachengrenze, Erzmagiergrenze, Notgoldgrenze,
           Notsoldatengrenze, VureridGold, MaxBoostKWGold, BoostKWKarren, BoostKWGold, MaxKWGold,
           FSStein, FSGold, Zombiestaerke, KWKostenProEntf, Veteranengrenze, Elitegrenze,
           MaxKartenfeldbreite, MaxKartenfeldHoehe, ZZGrundchance, ZZMagierchance,
           ZZErzmagierchance, GMReportAttr, GubSchriftzugAttr, DatenTextAttr, DruckmeldungenAttr,
           DrucktextAttr, BildschirmSeitenvorschubattr, GoldboersenGroesse, Drachenbannergrenze,
           Endzug, ZeilenNachAdr, Monitoring, AllgKonfLaden, DruckKonfLaden, AllgKonfSpeichern,
           DruckkonfSpeichern, VodarevuRevivalJahr, OrdenWaermerFaktor,
           MindestTrefferFuerKatapultOrden, Kontowarnung}};
}

TEST_F(PrVarTest, ShippedFilesLoadWithoutAnErrorAndHoldTheBuiltInValues) {
  // The data directory becomes the program directory, so the shipped files are read where they
  // are.
  GubProgrammPfad = std::string(GUB_SOURCE_DIR) + "/data";
  const SetupValues builtIn = TakeSetupValues();
  bool ok = false;
  SetUpLesen(ok);  // a key wait (an error window) would end the test
  EXPECT_TRUE(ok);
  EXPECT_EQ(TakeSetupValues(), builtIn);
  // The last key of the file was echoed last.
  EXPECT_EQ(TrimStr(platform::RowText(24)), "Kontowarnung=+");

  // The built-in values, except that the printer is sent a line end and a
  // form feed (the print engine ends printed lines with these codes alone),
  // reports in one disk file are separated by a form feed, and the report
  // sections that need no accounts file are printed.
  KfgTyp shipped = Kfg;
  shipped.ZeileVor[Drucker] = "13 10";
  shipped.SeiteVor[Drucker] = "12";
  shipped.SeiteVor[Disk] = "12";
  shipped.Druckerlaubt = "+-++--+++++------+";
  // Reading the shipped configuration goes on to its print configuration and control code table,
  // all without a window.
  KonfigurationLesen("GUBKONF.KFG", true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Kfg, shipped);
  EXPECT_EQ(Zeilenvorschub[Drucker], "\r\n");
  EXPECT_EQ(Seitenvorschub[Drucker], "\f");
  EXPECT_TRUE(PrintKfgImSpeicher);
  EXPECT_EQ(StzName, GubProgrammPfad + "/QX.STZ");
  EXPECT_EQ(CountLines(Steuerliste), 11);
  EXPECT_EQ(MaxScreen, 0);
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
}

TEST_F(PrVarTest, ShippedFilesHoldEveryKey) {
  const std::string data = std::string(GUB_SOURCE_DIR) + "/data/";
  // Lists a file's keys upper-cased and in file order, skipping "##" comments and lines without
  // "=", such as the version line.
  auto keysOf = [&data](const std::string& name) {
    platform::TextFile f;
    platform::Assign(f, data + name);
    platform::Reset(f);
    std::vector<std::string> keys;
    while (!platform::Eof(f)) {
      const std::string line = platform::ReadLn(f);
      if (line.rfind("##", 0) == 0 || line.find('=') == std::string::npos) continue;
      keys.push_back(UpString(line.substr(0, line.find('='))));
    }
    platform::Close(f);
    return keys;
  };
  const std::vector<std::string> kfg = {
      "DRUCKKONFIGURATION", "SPIELPFAD", "HILFSDATEI", "KURZHILFSDATEI", "AUSGABEDATEI",
      "GUBKOPFDATEI", "BILDSCHIRMZEILENVORSCHUB", "DISKZEILENVORSCHUB",
      "DRUCKERZEILENVORSCHUB", "BILDSCHIRMSEITENVORSCHUB", "DISKSEITENVORSCHUB",
      "DRUCKERSEITENVORSCHUB", "MEDIUM", "SEITENWEISE", "DRUCKERLAUBT", "BEFEHLSMAXIMUM",
      "STAMMVORAAW", "STATUSBEISTAMM", "LSINEINEZEILE", "MODEMDISK", "ROHDRUCK", "SPARDATEN",
      "NMR-MELDUNG", "ALLESPACKEN", "ALLTRENNZEILE", "ASCII-RAHMEN"};
  // Vector equality demands each key exactly once and in this order; for the two configurations
  // this is the order their writers use.
  EXPECT_EQ(keysOf("GUBKONF.KFG"), kfg);
  const std::vector<std::string> drt = {"ZEILENVORSCHUB", "SEITENVORSCHUB", "LINKERRAND",
                                        "RECHTERRAND", "RECHTERSCHMALRAND", "RECHTERMODEMRAND",
                                        "LINKERMODEMRAND", "ZEILENPROSEITE", "STEUERDATEI",
                                        "ASCII-RAHMEN"};
  EXPECT_EQ(keysOf("GUBPRT.DRT"), drt);
  const std::vector<std::string> stp = {
      "FREIGABELEVEL", "PROFILSCHWANKUNG", "DRACHENGRENZE", "ERZMAGIERGRENZE", "NOTGOLDGRENZE",
      "NOTSOLDATENGRENZE", "VURERIDGOLD", "MAXBOOSTKWGOLD", "BOOSTKWKARREN", "BOOSTKWGOLD",
      "MAXKWGOLD", "FSSTEIN", "FSGOLD", "ZOMBIESTÄRKE", "KWKOSTENPROFELD", "VETERANENGRENZE",
      "ELITEGRENZE", "MAXKARTENFELDBREITE", "MAXKARTENFELDHOEHE", "ZZGRUNDCHANCE",
      "ZZMAGIERCHANCE", "ZZERZMAGIERCHANCE", "GMREPORTATTR", "GUBSCHRIFTZUGATTR",
      "DATENTEXTATTR", "DRUCKMELDUNGENATTR", "DRUCKTEXTATTR", "BILDSCHIRMSEITENVORSCHUBATTR",
      "GOLDBÖRSENGRÖßE", "DRACHENBANNERGRENZE", "ENDZUG", "ZEILENNACHADRESSE", "MONITORING",
      "ALLGKONFLADEN", "DRUCKKONFLADEN", "ALLGKONFSPEICHERN", "DRUCKKONFSPEICHERN",
      "VODAREVUREVIVALJAHR", "ORDENWÄRMERFAKTOR", "MINDESTTREFFERFUERKATAPULTORDEN",
      "KONTOWARNUNG"};
  EXPECT_EQ(keysOf("GUB.STP"), stp);
}

}  // namespace
}  // namespace gub
