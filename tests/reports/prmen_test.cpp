// The print menu on the shipped forms: the section menu and its presets,
// the print-parameter form with its margin checks and control-code table,
// the per-tribe settings, the status lines and the check on leaving.
#include "reports/prmen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/vokabel.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "report_fixture.h"
#include "reports/ausdruck.h"
#include "support/key_recorder.h"
#include "ui/stztool.h"

namespace gub {
namespace {

using platform::CharKey;
using platform::ExtKey;

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr char kCtrlEnter = 10;

class PrintMenuTest : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Put("GUB.MSK", platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/data/GUB.MSK"));
  }

  // The text of screen row y at the wait for key i.
  static std::string Row(const test::KeyRecorder& k, std::size_t i, int y) {
    return k.At(i).Row(y);
  }
  static bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
  }
};

// ---- The menu itself ----------------------------------------------------------------

TEST_F(PrintMenuTest, OpensOnDruckenAndShowsGameYearAndState) {
  struct Case {
    bool verarbeitet;
    std::vector<platform::DosKey> keys;
    bool menuequit, druckquit;
    const char* zustand;
  };
  const Case cases[] = {
      {false, {CharKey(kEnter)}, true, false, "Datensatz noch nicht verarbeitet."},
      {true, {CharKey(kEsc)}, false, true, "Datensatz wurde bereits verarbeitet."},
      {false, {CharKey('q')}, false, true, "Datensatz noch nicht verarbeitet."},
      // A short cut leaves the menu and hands its key on.
      {false, {ExtKey(platform::kbAltX)}, false, true, "Datensatz noch nicht verarbeitet."},
  };
  for (const Case& c : cases) {
    ResetAusdruck();
    if (c.verarbeitet) {
      SetzeAllSch(ZugIstVerarbeitet);
    } else {
      LoescheAllSch(ZugIstVerarbeitet);
    }
    TastaturPuffer.clear();
    test::KeyRecorder k(c.keys);
    Druckmenue();
    EXPECT_EQ(menuequit, c.menuequit) << c.zustand;
    EXPECT_EQ(druckquit, c.druckquit) << c.zustand;
    ASSERT_GE(k.Waits(), 1u);
    const std::string screen = k.At(0).Text();
    EXPECT_TRUE(Contains(screen, "Druckmenue"));
    EXPECT_TRUE(Contains(screen, "Spiel 7, Jahr 5")) << screen;
    EXPECT_TRUE(Contains(screen, c.zustand)) << screen;
    for (const char* item : {"Parameter", "Drucken", "Druckumfang", "GM-Report", "Anzeigen",
                             "Quit"}) {
      EXPECT_TRUE(Contains(screen, item)) << item;
    }
  }
  EXPECT_EQ(TastaturPuffer, std::string({0, static_cast<char>(platform::kbAltX)}));
  TastaturPuffer.clear();
}

// ---- Sections and presets ---------------------------------------------------------

TEST_F(PrintMenuTest, EveryPresetSetsItsRowAndLeavesTheBlanks) {
  // Columns A..R; O and P (and only O for preset 5) keep what they were.
  struct Case {
    char key;
    std::string ausAllesAus, ausAllesAn;
  };
  const Case cases[] = {
      {'1', "+++++----++-+---++", "+++++----++-+-++++"},
      {'2', "++++--+++++-----++", "++++--+++++---++++"},
      {'3', "+-++--+++++------+", "+-++--+++++---++-+"},
      {'4', "++++--++-+------++", "++++--++-+----++++"},
      {'5', "+-------+-+------+", "+-------+-+---+--+"},
      {'#', "------------------", "------------------"},
  };
  for (const Case& c : cases) {
    for (bool an : {false, true}) {
      Kfg.Druckerlaubt = std::string(18, an ? '+' : '-');
      test::KeyRecorder k({CharKey(static_cast<uint8_t>(c.key)), CharKey(kEsc)});
      Druckumfang();
      EXPECT_EQ(Kfg.Druckerlaubt.str(), an ? c.ausAllesAn : c.ausAllesAus)
          << "preset " << c.key << (an ? " from all on" : " from all off");
    }
  }
}

TEST_F(PrintMenuTest, SectionItemsFlipAndTheMenuComesBackOnTheSameItem) {
  Kfg.Druckerlaubt = std::string(18, '-');
  // D flips section 4; Enter on the item shown again flips it back; R and
  // B flip 18 and 2.
  test::KeyRecorder k({CharKey('d'), CharKey(kEnter), CharKey('R'), CharKey('b'), CharKey(kEsc)});
  Druckumfang();
  EXPECT_EQ(Kfg.Druckerlaubt.str(), "-+---------------+");
  EXPECT_TRUE(Contains(k.At(0).Text(), "Druckumfang bestimmen:"));
  EXPECT_TRUE(Contains(k.At(0).Text(), "D Rang/Status: nein"));
  EXPECT_TRUE(Contains(k.At(1).Text(), "D Rang/Status: ja  "));
  EXPECT_TRUE(Contains(k.At(2).Text(), "D Rang/Status: nein"));
  EXPECT_TRUE(Contains(k.At(4).Text(), "R Kopf: ja  "));
  EXPECT_TRUE(Contains(k.At(4).Text(), "O Clan-Abschlußtabelle: nein"));
  EXPECT_TRUE(Contains(k.At(4).Text(), "# Nichts"));
}

// ---- Status lines -----------------------------------------------------------------

TEST_F(PrintMenuTest, TheSixStatusLines) {
  struct Case {
    bool an;
    int16_t medium;
    std::vector<std::string> zeilen;
  };
  const Case cases[] = {
      {false, Bildschirm,
       {"Seitenw./OHNE STOP", "Medium: Bildschirm; Steuerz.: (-); ungepackt",
        "LiRa: 10, ReRa: 70, LiModRa: 1, ReModRa: 79, Zeilen/Seite: 84",
        "AAW vor Stamm; LS zweizeilig; Status vor allem",
        "Druckstämme: exist. Echtsp.; Stammesdaten: ausführl.", "IBM-Rahmen"}},
      {true, Disk,
       {"SEITENW./Ohne Stop", "Medium: Disk(Modem); Rohdruck; Steuerz.: (+); Packer",
        "LiRa: 10, ReRa: 70, LiModRa: 1, ReModRa: 79, Zeilen/Seite: 84",
        "Stamm vor AAW; LS einzeilig; Status bei Stamm", "Druckstämme: alle; Stammesdaten: SPAR.",
        "ASCII-Rahmen"}},
      {false, Drucker,
       {"Seitenw./OHNE STOP", "Medium: Drucker; Steuerz.: (-); ungepackt"}},
  };
  for (const Case& c : cases) {
    Kfg.seitenweise = Kfg.ModemDisk = Kfg.Rohdruck = BildschirmMitStz = Kfg.AllesPacken = c.an;
    Kfg.SVA = Kfg.LSineineZeile = Kfg.StatusBeiStammesdaten = AuchBitgubsDrucken = c.an;
    Kfg.Sparschalter = Kfg.ASCIIRahmen = c.an;
    Kfg.Medium = c.medium;
    test::KeyRecorder k({CharKey(kEsc)});
    Parameter();
    // The window's frame is row 3; the status lines start at row 4, column 6.
    for (std::size_t i = 0; i < c.zeilen.size(); ++i) {
      const std::string row = Row(k, 0, static_cast<int>(i) + 4);
      EXPECT_EQ(row.substr(5, c.zeilen[i].size() + 1), c.zeilen[i] + " ") << row;
    }
    EXPECT_TRUE(Contains(k.At(0).Text(), "Druckparameter"));
  }
}

// ---- The print-parameter form -----------------------------------------------------

TEST_F(PrintMenuTest, TheTwentyOneFieldsComeBackAsTheyWere) {
  Put("EIGEN.STZ", "FT 27 69\nft 27 70\n");
  for (bool an : {false, true}) {
    AuchBitgubsDrucken = an;
    Kfg.SVA = !an;
    Kfg.LSineineZeile = an;
    Kfg.Sparschalter = !an;
    Kfg.ASCIIRahmen = an;
    Kfg.seitenweise = !an;
    Kfg.StatusBeiStammesdaten = an;
    Monitoring = !an;
    Kfg.Rohdruck = an;
    BildschirmMitStz = !an;
    Kfg.AllesPacken = an;
    MaxKartenfeldbreite = 9;
    MaxKartenfeldHoehe = 7;
    Kfg.ZeilenProSeite = 66;
    Kfg.LinkerRand = 5;
    Kfg.RechterRand = 75;
    Kfg.RechterSchmalrand = 132;
    Kfg.LinkerModemRand = 2;
    Kfg.RechterModemRand = 78;
    Kfg.Alltrenner = "=-=";
    Kfg.Steuerdateiname = "EIGEN.STZ";
    const KfgTyp vorher = Kfg;
    // Every field visited with Enter, the last one ends the form.
    test::KeyRecorder k(std::vector<platform::DosKey>(21, CharKey(kEnter)));
    DruckFormat();
    EXPECT_EQ(k.Used(), 21u);
    EXPECT_TRUE(Contains(k.At(0).Text(), "Druckformat"));
    EXPECT_EQ(AuchBitgubsDrucken, an);
    EXPECT_EQ(Monitoring, !an);
    EXPECT_EQ(BildschirmMitStz, !an);
    EXPECT_EQ(MaxKartenfeldbreite, 9);
    EXPECT_EQ(MaxKartenfeldHoehe, 7);
    EXPECT_TRUE(Kfg == vorher);
    EXPECT_EQ(StzName.str(), Path("EIGEN.STZ"));
  }
}

TEST_F(PrintMenuTest, TypedValuesAreStoredInTheirOrder) {
  Put("NEU.STZ", "FT 1 2\n");
  Kfg.Alltrenner = "---";
  test::KeyRecorder k({});
  // Eleven switches, alternately on and off from the first.
  for (int i = 0; i < 11; ++i) k.Push({i % 2 == 0 ? '+' : '-', kEnter});
  k.Push("12");   // map fields across
  k.Push({kEnter});
  k.Push("11");   // down
  k.Push({kEnter});
  k.Push("60");   // lines per page
  k.Push({kEnter});
  k.Push("8");    // left margin
  k.Push({kEnter});
  k.Push("72");   // right margin
  k.Push({kEnter});
  k.Push("140");  // narrow right margin
  k.Push({kEnter});
  k.Push("3");    // left disk margin
  k.Push({kEnter});
  k.Push("77");   // right disk margin
  k.Push({kEnter});
  k.Push({25});   // ^Y empties the separator
  k.Push("***");
  k.Push({kEnter});
  k.Push({25});
  k.Push("NEU.STZ");
  k.Push({kEnter});
  DruckFormat();
  EXPECT_TRUE(AuchBitgubsDrucken);
  EXPECT_FALSE(Kfg.SVA);
  EXPECT_TRUE(Kfg.LSineineZeile);
  EXPECT_FALSE(Kfg.Sparschalter);
  EXPECT_TRUE(Kfg.ASCIIRahmen);
  EXPECT_FALSE(Kfg.seitenweise);
  EXPECT_TRUE(Kfg.StatusBeiStammesdaten);
  EXPECT_FALSE(Monitoring);
  EXPECT_TRUE(Kfg.Rohdruck);
  EXPECT_FALSE(BildschirmMitStz);
  EXPECT_TRUE(Kfg.AllesPacken);
  EXPECT_EQ(MaxKartenfeldbreite, 12);
  EXPECT_EQ(MaxKartenfeldHoehe, 11);
  EXPECT_EQ(Kfg.ZeilenProSeite, 60);
  EXPECT_EQ(Kfg.LinkerRand, 8);
  EXPECT_EQ(Kfg.RechterRand, 72);
  EXPECT_EQ(Kfg.RechterSchmalrand, 140);
  EXPECT_EQ(Kfg.LinkerModemRand, 3);
  EXPECT_EQ(Kfg.RechterModemRand, 77);
  EXPECT_EQ(Kfg.Alltrenner.str(), "***");
  EXPECT_EQ(Kfg.Steuerdateiname.str(), "NEU.STZ");
  EXPECT_EQ(k.Showing("zu klein"), 0);
}

TEST_F(PrintMenuTest, EscInTheFormChangesNothing) {
  const KfgTyp vorher = Kfg;
  StzName = "ALT.STZ";
  test::KeyRecorder k({CharKey('+'), CharKey(kEnter), CharKey('+'), CharKey(kEsc)});
  DruckFormat();
  EXPECT_FALSE(AuchBitgubsDrucken);
  EXPECT_TRUE(Kfg == vorher);
  EXPECT_EQ(StzName.str(), "ALT.STZ");
}

// Fields 15..19 are the margins; the keys reach the one given and type there.
TEST_F(PrintMenuTest, MarginsThatDoNotFitAreRaisedWithAMessage) {
  Put("QX.STZ", "FT 27 69\n");
  struct Case {
    int feld;  // the field typed into
    const char* wert;
    int16_t links, rechts, schmal, modemLinks, modemRechts;
    const char* meldung;
    std::size_t meldungen;
  };
  const Case cases[] = {
      {17, "60", 10, 70, 70, 1, 79, "Rechter Schmalrand zu klein, wurde auf 70 erhöht.", 1},
      {16, "5", 10, 11, 150, 1, 79, "Rechter Rand zu klein, wurde auf 11 erhöht.", 1},
      {16, "10", 10, 11, 150, 1, 79, "Rechter Rand zu klein, wurde auf 11 erhöht.", 1},
      {19, "1", 10, 70, 150, 1, 2, "Rechter Modemrand zu klein, wurde auf 2 erhöht.", 1},
      // A right margin raised above the narrow one raises that too.
      {15, "200", 200, 201, 201, 1, 79, "Rechter Schmalrand zu klein, wurde auf 201 erhöht.", 2},
  };
  for (const Case& c : cases) {
    Kfg.LinkerRand = 10;
    Kfg.RechterRand = 70;
    Kfg.RechterSchmalrand = 150;
    Kfg.LinkerModemRand = 1;
    Kfg.RechterModemRand = 79;
    Kfg.Steuerdateiname = "QX.STZ";
    test::KeyRecorder k({}, test::KeyRecorder::WhenDone::AnswerEsc);
    for (int i = 1; i < c.feld; ++i) k.Push({kEnter});
    k.Push(c.wert);
    k.Push({kCtrlEnter});
    DruckFormat();
    EXPECT_EQ(Kfg.LinkerRand, c.links) << c.wert;
    EXPECT_EQ(Kfg.RechterRand, c.rechts) << c.wert;
    EXPECT_EQ(Kfg.RechterSchmalrand, c.schmal) << c.wert;
    EXPECT_EQ(Kfg.LinkerModemRand, c.modemLinks) << c.wert;
    EXPECT_EQ(Kfg.RechterModemRand, c.modemRechts) << c.wert;
    EXPECT_EQ(k.Showing(c.meldung), 1) << c.meldung;
    EXPECT_EQ(k.Waits(), k.Used() + c.meldungen) << "message windows and no other: " << c.wert;
  }
}

// Field 20 is the separator line: a typed one that the configuration file
// would not give back ("=" at its ends) is refused with its message and the
// old one stays; the other values of the form are taken.
TEST_F(PrintMenuTest, ASeparatorLineThatWouldNotReadBackIsRefused) {
  Put("QX.STZ", "FT 27 69\n");
  struct Case {
    const char* typed;
    const char* stored;
    std::size_t meldungen;
  };
  const Case cases[] = {
      {"=====", "---", 1},
      {"==> Alle <==", "---", 1},
      {"-=-=-", "-=-=-", 0},
      {"***", "***", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Kfg.Alltrenner = "---";
    Kfg.ZeilenProSeite = 84;
    Kfg.Steuerdateiname = "QX.STZ";
    test::KeyRecorder k({}, test::KeyRecorder::WhenDone::AnswerEsc);
    for (int i = 1; i < 14; ++i) k.Push({kEnter});
    k.Push("60");  // lines per page
    for (int i = 14; i < 20; ++i) k.Push({kEnter});
    k.Push(c.typed);
    k.Push({kCtrlEnter});
    DruckFormat();
    EXPECT_EQ(Kfg.Alltrenner.str(), c.stored);
    EXPECT_EQ(Kfg.ZeilenProSeite, 60);
    EXPECT_EQ(k.Showing("AllTrennzeile: Ein \"=\" am Anfang oder Ende geht beim Lesen verloren"),
              c.meldungen);
    EXPECT_EQ(k.Waits(), k.Used() + c.meldungen);
  }
}

TEST_F(PrintMenuTest, AControlCodeTableThatIsNotFoundIsNamed) {
  Put("QX.STZ", "FT 27 69\n");
  bool ok = false;
  Stzdateiladen(Path("QX.STZ"), ok);
  ASSERT_TRUE(ok);
  Kfg.Steuerdateiname = "FEHLT.STZ";
  test::KeyRecorder k({CharKey(kCtrlEnter)}, test::KeyRecorder::WhenDone::AnswerEsc);
  DruckFormat();
  EXPECT_EQ(k.Showing("FEHLT.STZ nicht gefunden."), 1);
  // The table loaded before stays.
  EXPECT_EQ(StzName.str(), Path("QX.STZ"));
  EXPECT_EQ(GiveSteuerCode("FT", ClearCode), "27 69");
}

// ---- Per-tribe settings -----------------------------------------------------------

TEST_F(PrintMenuTest, TheTribeFormStoresItsFiveValues) {
  spi[2].Modemformat = "Q";  // no format letter: the form shows '-'
  LoescheSpSch(2, Druckschalter);
  test::KeyRecorder k({ExtKey(platform::kbDown), CharKey(kEnter)});  // tribe 2
  k.Push({'+', kEnter, '+', kEnter});                       // print switch, soft copy
  k.Push({'z', kEnter});                                    // a letter of no format
  k.Push({'+', kEnter});                                    // compact tribe data
  k.Push("LASER");
  k.Push({kEnter});
  k.Push({kEnter});                                         // tribe 2 again
  k.Push({kEsc});                                           // its form: nothing stored
  k.Push({kEsc});                                           // the list
  Spielerkonfiguration();
  EXPECT_TRUE(LiesSpSch(2, Druckschalter));
  EXPECT_TRUE(LiesSpSch(2, WeichdruckSch));
  EXPECT_TRUE(LiesSpSch(2, Sparstammesdatensch));
  EXPECT_EQ(spi[2].Modemformat.str(), "Z");
  EXPECT_EQ(spi[2].IndiDruckerTreiber.str(), "LASER");
  EXPECT_FALSE(LiesSpSch(1, WeichdruckSch));
  // The list and the form.
  const std::string liste = k.At(0).Text();
  EXPECT_TRUE(Contains(liste, "Spielerbezogene Konfiguration"));
  EXPECT_TRUE(Contains(liste, "-----------------------------"));
  EXPECT_TRUE(Contains(liste, "Stamm 3"));
  const test::Snapshot& form = k.At(2);
  EXPECT_TRUE(Contains(form.Text(), "Spielerkonfiguration"));
  EXPECT_TRUE(Contains(form.Row(21), "Format (A, I, R, K, -): -")) << form.Row(21);
  // The form of the second visit (the wait before the last one) shows the
  // stored letter as '-' again.
  const test::Snapshot& zweite = k.At(k.Waits() - 2);
  EXPECT_TRUE(Contains(zweite.Text(), "Druckkonfiguration: LASER"));
  EXPECT_TRUE(Contains(zweite.Row(21), "Format (A, I, R, K, -): -")) << zweite.Row(21);
  EXPECT_TRUE(Contains(zweite.Row(21), "Bericht: x"));
}

// The tribe's printer driver stands on a line of its own in the state file:
// a text that would not read back is refused in the form (its message,
// nothing of the form stored); the others come back from the saved game
// byte for byte.
TEST_F(PrintMenuTest, APrinterDriverThatWouldNotReadBackIsRefusedInTheForm) {
  struct Case {
    std::string typed;
    const char* stored;  // nullptr: refused
  };
  const Case cases[] = {
      {"LASER", "LASER"}, {"#LASER", "#LASER"}, {"A ## B", "A ## B"},
      {"##x", nullptr},   {"  ##x", nullptr},   {"##", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    spi[2].IndiDruckerTreiber = "ALT";
    LoescheSpSch(2, Druckschalter);
    test::KeyRecorder k({ExtKey(platform::kbDown), CharKey(kEnter)});  // tribe 2
    k.Push({'+', kEnter, kEnter, kEnter, kEnter});
    k.Push(c.typed);
    k.Push({kEnter});
    if (c.stored == nullptr) k.Push({kEsc});  // the message
    k.Push({kEsc});                           // the list
    Spielerkonfiguration();
    EXPECT_EQ(k.Used(), k.Waits());
    const bool refused =
        k.Showing("Die Druckkonfiguration darf nicht mit ## beginnen; nichts gespeichert.") > 0;
    EXPECT_EQ(refused, c.stored == nullptr);
    if (c.stored == nullptr) {
      EXPECT_EQ(spi[2].IndiDruckerTreiber.str(), "ALT");
      EXPECT_FALSE(LiesSpSch(2, Druckschalter));
      continue;
    }
    EXPECT_EQ(spi[2].IndiDruckerTreiber.str(), c.stored);
    EXPECT_TRUE(LiesSpSch(2, Druckschalter));
    bool ok = false;
    LowLevelSave(Path("T.GUB"), ok);
    ASSERT_TRUE(ok);
    spi[2].IndiDruckerTreiber = "ANDERS";
    LowLevelLoad(Path("T.GUB"), ok, false);
    EXPECT_EQ(spi[2].IndiDruckerTreiber.str(), c.stored);
  }
}

TEST_F(PrintMenuTest, AFormatLetterIsShownAsItIs) {
  spi[1].Modemformat = "R";
  test::KeyRecorder k({CharKey(kEnter), CharKey(kEsc), CharKey(kEsc)});
  Spielerkonfiguration();
  EXPECT_TRUE(Contains(k.At(1).Row(21), "Format (A, I, R, K, -): R")) << k.At(1).Row(21);
  EXPECT_EQ(spi[1].Modemformat.str(), "R");
}

// ---- The check on leaving ---------------------------------------------------------

class LeavingTest : public PrintMenuTest {
 protected:
  // Tribe 3 computer-led with print switch; tribe 2 dead (no home) with
  // print switch; tribe 1 a human with print switch.
  void StrayPrintSwitches() {
    for (int sp = 1; sp <= 3; ++sp) SetzeSpSch(sp, Druckschalter);
    LoescheSpSch(3, Menschschalter);
    spi[2].Feldnr = 0;
  }
  std::string Saved() { return GibSpieldateinamen(); }
};

TEST_F(LeavingTest, ACleanRunningGameShowsNothing) {
  for (int sp = 1; sp <= 3; ++sp) SetzeSpSch(sp, Druckschalter);
  test::KeyRecorder k({});
  Druckschalterkontrolle();
  EXPECT_EQ(k.Waits(), 0u);
  EXPECT_FALSE(platform::FileExists(Saved()));
}

TEST_F(LeavingTest, AFinishedGameIsPointedOut) {
  SetzeAllSch(SpielIstZuende);
  test::KeyRecorder k({CharKey('x')});
  Druckschalterkontrolle();
  ASSERT_EQ(k.Waits(), 1u);
  const std::string s = k.At(0).Text();
  EXPECT_TRUE(Contains(s, "Der Computer hat festgestellt, daß das Spiel beendet ist."));
  EXPECT_TRUE(Contains(s, "(Man weiß ja nie, und auch Computer können irren.)"));
}

TEST_F(LeavingTest, DeathMarks) {
  struct Case {
    std::vector<platform::DosKey> keys;  // menu, message, save question, saved
    bool markenWeg, stamm2Mensch, gesichert;
    const char* meldung;
  };
  const Case cases[] = {
      // The menu opens on "Tote werden Bitgubs".
      {{CharKey(kEnter), CharKey('x'), CharKey('j'), CharKey('x')}, true, false, true,
       "Spieler Stamm 2 (2) ist jetzt Bitgub."},
      {{CharKey('m'), CharKey('x'), CharKey('n')}, true, true, false,
       "Alle \"Todesmarkierungen\" gelöscht."},
      {{CharKey('n')}, false, true, false, nullptr},
      {{CharKey(kEsc)}, false, true, false, nullptr},
  };
  for (const Case& c : cases) {
    spi[2].Getoetetschalter = 3;
    SetzeSpSch(2, Menschschalter);
    platform::Erase(Saved());
    platform::IOResult();
    test::KeyRecorder k(c.keys);
    Druckschalterkontrolle();
    EXPECT_EQ(k.Used(), c.keys.size());
    EXPECT_EQ(k.Waits(), c.keys.size());
    EXPECT_TRUE(Contains(k.At(0).Text(), "Sinnvollerweise wählen Sie \"Tote werden Bitgubs\"."));
    EXPECT_EQ(spi[2].Getoetetschalter == 0, c.markenWeg);
    EXPECT_EQ(LiesSpSch(2, Menschschalter), c.stamm2Mensch);
    EXPECT_TRUE(LiesSpSch(1, Menschschalter));
    EXPECT_EQ(platform::FileExists(Saved()), c.gesichert);
    if (c.meldung != nullptr) {
      EXPECT_TRUE(Contains(k.At(1).Text(), c.meldung)) << k.At(1).Text();
      EXPECT_TRUE(Contains(k.At(2).Text(), "Geänderten Datensatz sichern? (J/n)"));
    }
    if (c.gesichert) {
      EXPECT_TRUE(Contains(k.At(3).Text(), "* Datei wird als " + Saved() + " gesichert."));
    }
  }
}

TEST_F(LeavingTest, StrayPrintSwitches) {
  struct Case {
    std::vector<platform::DosKey> keys;
    bool p1, p2, p3;
    const char* meldung;
  };
  const Case cases[] = {
      // The menu opens on "Nur lebende Echtspieler drucken".
      {{CharKey(kEnter), CharKey('x'), CharKey('n')}, true, false, false,
       "Es werden nur noch Echtspieler gedruckt."},
      {{CharKey('l'), CharKey('x'), CharKey('n')}, true, false, true,
       "Spieler ohne Landstrich werden nicht mehr gedruckt."},
      {{CharKey('b'), CharKey('x'), CharKey('n')}, true, true, false,
       "Bit-Gubs werden nicht mehr gedruckt."},
      {{CharKey('N')}, true, true, true, nullptr},
  };
  for (const Case& c : cases) {
    StrayPrintSwitches();
    test::KeyRecorder k(c.keys);
    Druckschalterkontrolle();
    EXPECT_EQ(k.Waits(), c.keys.size());
    EXPECT_TRUE(Contains(k.At(0).Text(), "Bestimmen Sie, was gedruckt werden soll:"));
    EXPECT_EQ(LiesSpSch(1, Druckschalter), c.p1);
    EXPECT_EQ(LiesSpSch(2, Druckschalter), c.p2);
    EXPECT_EQ(LiesSpSch(3, Druckschalter), c.p3);
    if (c.meldung != nullptr) {
      EXPECT_TRUE(Contains(k.At(1).Text(), c.meldung));
    }
  }
  EXPECT_FALSE(platform::FileExists(Saved()));
}

TEST_F(LeavingTest, AChoiceThatClearsNothingAsksNoSave) {
  SetzeSpSch(3, Druckschalter);
  LoescheSpSch(3, Menschschalter);  // computer-led, but it has its home
  test::KeyRecorder k({CharKey('l'), CharKey('x')});
  Druckschalterkontrolle();
  EXPECT_EQ(k.Waits(), 2u);
  EXPECT_TRUE(LiesSpSch(3, Druckschalter));
}

// Dead tribes made computer-led keep their print switch: the second question
// follows, and one save question closes both.
TEST_F(LeavingTest, DeadTribesMadeComputerLedLeadToThePrintSwitchQuestion) {
  SetzeSpSch(2, Druckschalter);
  spi[2].Getoetetschalter = 1;
  test::KeyRecorder k({CharKey(kEnter), CharKey('x'), CharKey(kEnter), CharKey('x'),
                       CharKey(kEnter), CharKey('x')});
  Druckschalterkontrolle();
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
  EXPECT_FALSE(LiesSpSch(2, Druckschalter));
  EXPECT_TRUE(Contains(k.At(2).Text(), "Druckschalter gesetzt."));
  EXPECT_TRUE(Contains(k.At(4).Text(), "Geänderten Datensatz sichern? (J/n)"));
  EXPECT_TRUE(platform::FileExists(Saved()));
}

TEST_F(LeavingTest, AFailedSaveIsShown) {
  spi[1].Getoetetschalter = 1;
  Kfg.PfadSpielD = Path("fehlt");
  test::KeyRecorder k({CharKey('m'), CharKey('x'), CharKey('j')},
                      test::KeyRecorder::WhenDone::AnswerEsc);
  Druckschalterkontrolle();
  EXPECT_GE(k.Showing("* >>> Leider gescheitert! <<<"), 1);
}

}  // namespace
}  // namespace gub
