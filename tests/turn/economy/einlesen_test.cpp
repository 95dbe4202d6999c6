// The orders-file reader: normal form of orders, blocks and headers, meta
// lines, the shuffle, resignations and the renames of the second pass.
#include "turn/economy/einlesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"

namespace gub {
namespace {

// The small world as game 12 before turn 5, the orders file in a directory
// of the test's own, names accepted without the dialog.
class EinlesenTest : public test::GameTest {
 protected:
  // The orders file name follows game 12 and turn Zugnr + 1 = 5. Explanations are read from the
  // scratch directory through GubProgrammPfad.
  void SetUp() override {
    GameTest::SetUp();
    ResetEinlesen();
    dir_ = std::make_unique<test::ScratchDir>();
    Kfg.PfadSpielD = dir_->dir();
    // The shipped explanations, from a program directory of the test's own.
    dir_->Put("GUBEXPL.PHR",
              test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR"));
    GubProgrammPfad = dir_->dir();
    // Clan numbers above 4 are ignored by #C.
    Kfg.SippenOg = 4;
    all.Spielnr = 12;
    all.Zugnr = 4;
    all.Aktuellebefehlsdatei = "S012Z005.BEF";
    AutoName = true;
  }
  void TearDown() override {
    ResetEinlesen();
    dir_.reset();
    GameTest::TearDown();
  }

  void Orders(const std::string& text) { dir_->Put("S012Z005.BEF", text); }

  // The order list, sorted (the reader shuffles it).
  static std::vector<std::string> SortedList() {
    // The list is copied and sorted, because the reader's shuffle makes its order depend on the
    // seed.
    std::vector<std::string> l = BefListe;
    std::sort(l.begin(), l.end());
    return l;
  }

  std::unique_ptr<test::ScratchDir> dir_;
};

// ---- Normal form and small routines ------------------------------------------

TEST(OrdinaryBef, KeepsTheCodeAndTheLeadingNumbers) {
  struct Case {
    const char* order;
    const char* normal;
  } cases[] = {
      {"HB 345,100.0 - 1 ANGRIFF", "HB 345 100 0 1"},
      {"ZZ 12;KUGELBLITZ", "ZZ 12"},
      {"HB 3-5", "HB 3 5"},
      {"VK 2 X 7", "VK 2"},  // everything from the first other character on is dropped
      {"  VK 3,4  ", "VK 3 4"},
      {"VK 5.", "VK 5"},
      {"PT", "PT"},
      {"VK +5", "VK"},  // numbers never carry a sign
  };
  // Blanks, commas, periods and minus signs separate numbers. A letter, a semicolon or a plus sign
  // ends the order. Leading and trailing blanks go, and the kept numbers are joined by single
  // blanks after the two-letter code.
  for (const Case& c : cases) EXPECT_EQ(OrdinaryBef(c.order), c.normal) << c.order;
}

TEST(Kommandonummer, NumbersTheWholeKeyword) {
  // Only the whole keyword counts: "#NQX" and a keyword without '#' both give 0.
  EXPECT_EQ(Kommandonummer("#N"), 1);
  EXPECT_EQ(Kommandonummer("#NQ"), 2);
  EXPECT_EQ(Kommandonummer("#SZ"), 8);
  EXPECT_EQ(Kommandonummer("#LEBHAFT"), 16);
  EXPECT_EQ(Kommandonummer("#DRUMF"), 21);
  EXPECT_EQ(Kommandonummer("#NQX"), 0);
  EXPECT_EQ(Kommandonummer("N"), 0);
  EXPECT_EQ(Kommandonummer(""), 0);
  // FindeErsteZiffer counts from 1 ("#N5" gives 3) and gives 0 when there is no digit.
  EXPECT_EQ(FindeErsteZiffer("#N5 NAME"), 3);
  EXPECT_EQ(FindeErsteZiffer("#SZ"), 0);
  EXPECT_EQ(FindeErsteZiffer(""), 0);
}

// ---- Blocks and headers ----------------------------------------------------------

TEST_F(EinlesenTest, BlocksOfThisGameAndTurnAreStored) {
  // Only blocks whose header names game 12, turn 5 and an existing tribe are stored, each order
  // prefixed with its tribe number. Orders are put in capitals and in normal form. Lines starting
  // with ';' or "##" are skipped. Headers of other games, turns or tribes are shown as META, and
  // so is "#A", which ends the open block, so "XX 4" and "HB 1 2" are dropped.
  Orders(
      "#BEF 12/5/1\n"
      "hb 345,100.0 - 1 Angriff\n"
      "; only a comment\n"
      "   ## an indented comment does not end the block\n"
      "zz 12;Kugelblitz\n"
      "#bef 12 5 2\n"  // a header right after a block opens the next
      "VK 2 x 7\n"
      "#BEF 12 4 3\n"  // another turn
      "XX 1\n"
      "#BEF 13 5 3\n"  // another game
      "XX 2\n"
      "#BEF 12 5 9\n"  // no such tribe slot
      "XX 3\n"
      "#3\n"  // the short header, in any game and turn
      "TE 100\n"
      "#A\n"
      "XX 4\n"
      "HB 1 2\n");
  Einlesen();
  EXPECT_EQ(SortedList(),
            (std::vector<std::string>{"1 HB 345 100 0 1", "1 ZZ 12", "2 VK 2", "3 TE 100"}));
  EXPECT_EQ(Befehlszahl, 4);
  const std::string s = test::ScreenText();
  EXPECT_NE(s.find("META: #BEF 12 4 3\n"), std::string::npos) << s;
  EXPECT_NE(s.find("META: #BEF 13 5 3\n"), std::string::npos);
  EXPECT_NE(s.find("META: #A\n"), std::string::npos);
  EXPECT_NE(s.find("   0: 1 HB 345 100 0 1\n"), std::string::npos);
  // The orders are listed before the shuffle, which is announced only after the last meta line of
  // the file.
  EXPECT_NE(s.find("   3: 3 TE 100\nMETA: #A\n- Mischen der Befehle\n"), std::string::npos);
}

// n orders take exactly n - 1 draws of the generator seed x 134775813 + 1, computed modulo 2^32.
// Following each order back to the position it came from must visit all n positions before
// returning to 0. For n = 2 the one draw swaps the two orders, giving from = {1, 0} and a cycle of
// length 2.
TEST_F(EinlesenTest, TheShuffleIsOneCycleAndDrawsWithoutReseeding) {
  for (int n : {2, 3, 10, 200}) {
    for (uint32_t seed : {1u, 4711u, 0xDEADBEEFu}) {
      std::string orders = "#BEF 12 5 1\n";
      for (int i = 0; i < n; ++i) orders += "XX " + std::to_string(i) + "\n";
      Orders(orders);
      InitCmd();
      RandomSeed = seed;
      Einlesen();
      ASSERT_EQ(Befehlszahl, n);
      // Exactly n - 1 draws from the seed as it was.
      uint32_t expected = seed;
      for (int i = 0; i < n - 1; ++i) expected = expected * 134775813u + 1u;
      EXPECT_EQ(RandomSeed, expected) << n << " " << seed;
      // Following where each line went gives one cycle through all positions.
      std::vector<int> from(static_cast<std::size_t>(n));
      // RechterTeil twice turns "1 XX 5" into "5", the order's first position.
      for (int k = 0; k < n; ++k) from[static_cast<std::size_t>(k)] = static_cast<int>(StringWert(RechterTeil(RechterTeil(BefListe[static_cast<std::size_t>(k)]))));
      int k = 0, length = 0;
      do {
        k = from[static_cast<std::size_t>(k)];
        ++length;
      } while (k != 0 && length <= n);
      EXPECT_EQ(length, n) << n << " " << seed;
    }
  }
}

// A single order takes no draw, so the seed stays 99.
TEST_F(EinlesenTest, ZeroOrOneOrderIsNotShuffled) {
  Orders("#BEF 12 5 1\nXX 1\n");
  RandomSeed = 99;
  Einlesen();
  EXPECT_EQ(BefListe, (std::vector<std::string>{"1 XX 1"}));
  EXPECT_EQ(RandomSeed, 99u);
}

// A missing file gives zero orders, not a failure.
TEST_F(EinlesenTest, MissingOrdersFileReadsNothing) {
  Einlesen();
  EXPECT_EQ(Befehlszahl, 0);
}

// ---- Meta lines ---------------------------------------------------------------------

TEST_F(EinlesenTest, EveryMetaKeywordActsOnlyInRange) {
  struct Case {
    const char* line;
    std::function<bool()> holds;  // the effect (or the lack of one)
  } cases[] = {
      {"#N 2 WILDE HORDE", [] { return spi[2].Spielername == "WILDE HORDE"; }},
      {"#N2 ZWEI", [] { return spi[2].Spielername == "ZWEI"; }},  // glued number
      {"#N 9 NEUN", [] { return spi[1].Spielername == "Stamm 1"; }},  // no such tribe
      {"#NQ 2 ANDERS", [] { return spi[2].Spielername == "Stamm 2"; }},  // named already
      {"#NQ3 DRITTE", [] { return spi[3].Spielername == "DRITTE"; }},
      {"#L 3 TAL", [] { return feld[3].Landname == "TAL"; }},
      {"#L17 TAL", [] { return feld[16].Landname == "Land 16"; }},
      {"#LQ 6 TAL", [] { return feld[6].Landname == "Land 6"; }},
      {"#LQ 7 TAL", [] { return feld[7].Landname == "TAL"; }},
      {"#DS 2 1", [] { return LiesSpSch(2, Druckschalter); }},
      {"#DS 2 +", [] { return LiesSpSch(2, Druckschalter); }},
      {"#DS2 +", [] { return LiesSpSch(2, Druckschalter); }},
      {"#ST MEIN SPIEL", [] { return all.Spielname == "MEIN SPIEL"; }},
      {"#SN 77", [] { return all.Spielnr == 77; }},
      {"#SN 99999", [] { return all.Spielnr == 12; }},  // no game number of 16 bits
      {"#SZ", [] { return NurDerStartzug; }},
      {"#SZ 1", [] { return !NurDerStartzug; }},
      {"#MS 3 1", [] { return LiesSpSch(3, Menschschalter) && LiesSpSch(3, Druckschalter); }},
      {"#C 1 DIE ROTEN", [] { return all.ClanName[1] == "DIE ROTEN"; }},
      {"#C 5 DIE ROTEN", [] { return all.ClanName[4].empty(); }},  // beyond SippenOg
      {"#FRAU 2", [] { return LiesSpSch(2, Weiblich); }},
      {"#ROH 2", [] { return spi[2].Modemformat == "A"; }},
      {"#IBM2", [] { return spi[2].Modemformat == "R"; }},
      {"#QX 2", [] { return spi[2].Modemformat == "K"; }},
      {"#DSZ 2", [] { return spi[2].Modemformat == "I"; }},
      {"#DRUMF 3 K,SV", [] { return LiesSpSch(3, DUKarte) && LiesSpSch(3, DUStammesverzeichnis); }},
      {"#DRUMF 3 SV", [] { return !LiesSpSch(3, DUKarte) && LiesSpSch(3, DUStammesverzeichnis); }},
      {"#UNBEKANNT 2 X", [] { return spi[2].Spielername == "Stamm 2"; }},
  };
  // Every case starts from a fresh small world because Namenauswerten changes global state. Tribe
  // 3's name is cleared so "#NQ3" has an unnamed tribe to name, while tribe 2 keeps its default
  // name and "#NQ 2" leaves it.
  for (const Case& c : cases) {
    test::MakeSmallWorld();
    Kfg.SippenOg = 4;
    all.Spielnr = 12;
    AutoName = true;
    NurDerStartzug = false;
    LoescheSpSch(3, Menschschalter);
    spi[3].Spielername = "";
    Namenauswerten(c.line);
    EXPECT_TRUE(c.holds()) << c.line;
  }
}

TEST_F(EinlesenTest, SwitchesAreClearedByTheirCounterparts) {
  struct Case {
    const char* line;
    TribeSwitch sw;
  } cases[] = {{"#DS 2 0", Druckschalter}, {"#DS 2 JA", Druckschalter}, {"#MANN 2", Weiblich}};
  // "#DS" clears the print switch for "0" and for "JA"; only "1" or "+" set it.
  for (const Case& c : cases) {
    SetzeSpSch(2, c.sw);
    Namenauswerten(c.line);
    EXPECT_FALSE(LiesSpSch(2, c.sw)) << c.line;
  }
  // "#MS n 0" clears both the human switch and the print switch.
  SetzeSpSch(2, Druckschalter);
  Namenauswerten("#MS 2 0");
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
  EXPECT_FALSE(LiesSpSch(2, Druckschalter));
}

TEST_F(EinlesenTest, ReadingFromTheFileGivesCapitalsAndClearsReportSwitches) {
  // Einlesen clears every tribe's report switches before the file's "#DRUMF" lines set new ones,
  // so tribe 1 loses its map even without an order of its own. Names read from the file come out
  // in capitals.
  SetzeSpSch(1, DUKarte);
  SetzeSpSch(2, DUStammesverzeichnis);
  Orders("#N 3 Wilde Horde\n#drumf 2 k\n");
  Einlesen();
  EXPECT_EQ(spi[3].Spielername, "WILDE HORDE");
  EXPECT_FALSE(LiesSpSch(1, DUKarte));
  EXPECT_FALSE(LiesSpSch(2, DUStammesverzeichnis));
  EXPECT_TRUE(LiesSpSch(2, DUKarte));
  EXPECT_NE(test::ScreenText().find("META: #N 3 WILDE HORDE\n"), std::string::npos);
}

TEST_F(EinlesenTest, AHumanTribeCannotTakeTheNameOfTheGod) {
  test::ScreenAtKey keys;
  // A human tribe is refused the god's name, with a message that waits for a key. Once the human
  // switch is cleared, the same line is accepted.
  Namenauswerten("#N 1 DIVOZU VURERID");
  EXPECT_EQ(spi[1].Spielername, "Stamm 1");
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Text().find("Ein Menschenspieler kann keinen Namen"), std::string::npos);
  LoescheSpSch(1, Menschschalter);
  Namenauswerten("#N 1 DIVOZU VURERID");
  EXPECT_EQ(spi[1].Spielername, "DIVOZU VURERID");
}

TEST_F(EinlesenTest, ByeAndHelloSetTheirSwitchAndWarn) {
  struct Case {
    const char* line;
    TribeSwitch sw;
    const char* text;
  } cases[] = {{"#BYE 2", ByeSchalter, "Bye-Schalter gesetzt!"},
               {"#HELLO3", HelloSchalter, "Hello-Schalter gesetzt!"}};
  // Each warning waits for one key and names the tribe whose switch it set.
  for (const Case& c : cases) {
    test::ScreenAtKey keys;
    Namenauswerten(c.line);
    ASSERT_EQ(keys.Waits(), 1u) << c.line;
    const std::string shown = keys.At(0).Text();
    EXPECT_NE(shown.find("Warnung"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<Esc> drücken"), std::string::npos);
    EXPECT_NE(shown.find(c.text), std::string::npos);
    EXPECT_NE(shown.find(c.line[1] == 'B' ? "Stamm 2" : "Stamm 3"), std::string::npos);
    EXPECT_TRUE(LiesSpSch(c.line[1] == 'B' ? 2 : 3, c.sw)) << c.line;
  }
}

// The lines an explanation writes into an open message file.
std::vector<std::string> ExplanationLines(const std::string& Begriff) {
  // The message file is reset after the lines are taken, so the test can open its own file empty.
  MdImSpeicherOeffnen();
  Explanation(AllCode, Begriff, "");
  std::vector<std::string> lines = MdZeilen();
  ResetMd();
  return lines;
}

TEST_F(EinlesenTest, SlowGameMessagesWaitForTheMessageFile) {
  const std::vector<std::string> lahm = ExplanationLines("Lahmes Spiel");
  const std::vector<std::string> unlahm = ExplanationLines("Unlahmes Spiel");
  // With no message file open, the "#LAHM" and "#LEBHAFT" explanations are held back. The last of
  // these lines leaves the slow-game switch clear.
  Orders("#LAHM\n#LAHM\n#LEBHAFT\n#LAHM 1\n");
  Einlesen();
  EXPECT_FALSE(MdOffen());
  EXPECT_FALSE(LiesAllSch(SpielistLahm));
  EXPECT_NE(test::ScreenText().find("  >>> Erkläre 9999: Lahmes Spiel\n"), std::string::npos);
  // The held lines follow the "9997" first line and are written only once; a second call adds
  // nothing.
  MdImSpeicherOeffnen();
  MdErsteZeile(5);
  EinlesenMeldungenNachreichen();
  std::vector<std::string> expected = {"9997 5"};
  expected.insert(expected.end(), lahm.begin(), lahm.end());  // the second #LAHM changes nothing
  expected.insert(expected.end(), unlahm.begin(), unlahm.end());
  EXPECT_EQ(MdZeilen(), expected);
  EinlesenMeldungenNachreichen();  // written once only
  EXPECT_EQ(MdZeilen(), expected);
}

TEST_F(EinlesenTest, AnOpenMessageFileTakesTheLinesAtOnce) {
  const std::vector<std::string> lahm = ExplanationLines("Lahmes Spiel");
  // With a file already open, the explanation goes in at once and the switch is set.
  MdImSpeicherOeffnen();
  Orders("#LAHM\n");
  Einlesen();
  EXPECT_TRUE(LiesAllSch(SpielistLahm));
  EXPECT_EQ(MdZeilen(), lahm);
}

// ---- Phase 4 ------------------------------------------------------------------------

TEST_F(EinlesenTest, ResigningTribesPassToTheComputer) {
  // A tribe with the Bye switch loses its human, print and Bye switches and gets a new name. A
  // computer tribe with the Hello switch becomes human with the print switch, and its Hello switch
  // is cleared. Each change is explained to all with the home field and the names, their blanks
  // replaced by underscores.
  SetzeSpSch(2, ByeSchalter);
  SetzeSpSch(2, Druckschalter);
  LoescheSpSch(3, Menschschalter);
  SetzeSpSch(3, HelloSchalter);
  MdImSpeicherOeffnen();
  SpielerVerabschieden();
  EXPECT_NE(spi[2].Spielername, "Stamm 2");
  EXPECT_FALSE(LiesSpSch(2, ByeSchalter));
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
  EXPECT_FALSE(LiesSpSch(2, Druckschalter));
  EXPECT_TRUE(LiesSpSch(3, Menschschalter));
  EXPECT_TRUE(LiesSpSch(3, Druckschalter));
  EXPECT_FALSE(LiesSpSch(3, HelloSchalter));
  const std::string s = test::ScreenText();
  EXPECT_NE(s.find("  >>> Erkläre 9999: Rücktritt | Land_6_(6) Stamm_2 " +
                   Underscore(spi[2].Spielername) + "\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("  >>> Erkläre 9999: Neuer Stammesführer | Land_16_(16) Stamm_3\n"),
            std::string::npos);
}

TEST_F(EinlesenTest, SwitchesOfTribesThatDoNotExistStay) {
  // A tribe with no home field is skipped, so its Bye switch and name stay.
  SetzeSpSch(2, ByeSchalter);
  spi[2].Feldnr = 0;
  feld[6].Spielernr = 0;
  SpielerVerabschieden();
  EXPECT_TRUE(LiesSpSch(2, ByeSchalter));
  EXPECT_EQ(spi[2].Spielername, "Stamm 2");
}

// ---- Phase 5 ------------------------------------------------------------------------

TEST_F(EinlesenTest, RenameLinesAreAnnouncedToAll) {
  // Umtaufen applies the "#UM" lines in file order, so the archmage line already uses tribe 1's
  // new name. A comma may follow the number. A clan without tribes, a tribe without the archmage
  // switch, a tribe that does not exist and a "##" line all give no line. The refusal of the god's
  // name goes to the renaming tribe only.
  spi[1].Clan = 1;
  all.ClanName[1] = "Blau";
  SetzeSpSch(1, ErzmagierSch);
  Orders(
      "#UMS 2 Neuer Name\n"
      "#UMS 3 Divozu Vurerid der Zweite\n"
      "#UML6 Tal\n"
      "#UMB 1 Erster\n"
      "#UMC 1, Rot\n"
      "#UMC 2 Leer\n"  // a clan without tribes
      "#UME 1 Merlin\n"
      "#UME 2 Morgana\n"  // no archmage
      "## #UMS 1 Kommentar\n"
      "#UMS 9 Niemand\n");
  MdImSpeicherOeffnen();
  Umtaufen();
  const std::string F = Fettein, f = Fettaus;
  EXPECT_EQ(MdZeilen(),
            (std::vector<std::string>{
                "9999 Stamm 2 aus Land 6 (6) gibt sich einen neuen Namen: " + F + "NEUER NAME" + f + ".",
                "3 #UMS: Ein Spieler darf sich nicht so benennen, daß er mit Divozu Vurerid "
                "verwechselt werden kann.",
                "9999 Der Landstrich Land 6 (6) erhält den neuen Namen " + F + "TAL" + f + ".",
                "9999 Stamm 1 aus Land 1 (1) gibt sich einen neuen Namen: " + F + "ERSTER" + f + ".",
                "9999 Der Clan \"Blau (1)\" gibt sich einen neuen Namen: " + F + "ROT" + f + ".",
                "9999 Der Erzmagier von ERSTER nennt sich ab jetzt MERLIN.",
            }));
  EXPECT_EQ(spi[2].Spielername, "NEUER NAME");
  EXPECT_EQ(spi[3].Spielername, "Stamm 3");
  EXPECT_EQ(feld[6].Landname, "TAL");
  EXPECT_EQ(spi[1].Spielername, "ERSTER");
  EXPECT_EQ(all.ClanName[1], "ROT");
  EXPECT_EQ(spi[1].Erzmagier.Name, "MERLIN");
  EXPECT_TRUE(spi[2].Erzmagier.Name.empty());
}

// No player writes terminal sequences, NUL bytes or printer control words
// (byte 28) into another player's report through a name.
TEST_F(EinlesenTest, NamesFromTheOrdersFileKeepNoControlBytes) {
  // Every byte below 32 and byte 127 is dropped from names set in both passes, while printable
  // characters stay. The archmage name is cut to 20 characters.
  SetzeSpSch(1, ErzmagierSch);
  const std::string evil =
      std::string("\x1b]2;TITEL\x07\x1b[2JWILD\x1c") + '\0' + "E\x7f HORDE\x01";
  Orders("#N 2 " + evil + "\n#L 5 " + evil + "\n#C 1 " + evil + "\n#ST " + evil + "\n#UMS 3 " +
         evil + "\n#UML 6 " + evil + "\n#UME 1 " + evil + "\n");
  Einlesen();
  const std::string clean = "]2;TITEL[2JWILDE HORDE";
  EXPECT_EQ(spi[2].Spielername, clean);
  EXPECT_EQ(feld[5].Landname, clean);
  EXPECT_EQ(all.ClanName[1], clean);
  EXPECT_EQ(all.Spielname, clean);
  MdImSpeicherOeffnen();
  Umtaufen();
  EXPECT_EQ(spi[3].Spielername, clean);
  EXPECT_EQ(feld[6].Landname, clean);
  EXPECT_EQ(spi[1].Erzmagier.Name, clean.substr(0, 20));
  // Three lines come from the three renames of the second pass, "#UMS", "#UML" and "#UME".
  ASSERT_EQ(MdZeilen().size(), 3u);
  for (const std::string& line : MdZeilen()) {
    EXPECT_NE(line.find(clean.substr(0, 20)), std::string::npos) << line;
    for (char c : {'\x1b', '\x07', '\0', '\x7f', '\x01'}) {
      EXPECT_EQ(line.find(c), std::string::npos) << line;
    }
  }
}

// The state file skips lines that begin with "##": names and the title from
// the orders file lose that mark (and a name of nothing but marks renames
// nothing).
TEST_F(EinlesenTest, NamesFromTheOrdersFileLoseALeadingCommentMark) {
  // All leading '#' characters and the blanks after them are removed. A name made of nothing else
  // renames nothing, so only the "#UMS" rename writes a line.
  Orders("#N 1 ##x\n#L 5 ## X Y\n#ST ##Spiel\n#C 1 ###C\n#UMS 2 ##Neu\n#UML 6 ##\n");
  Einlesen();
  EXPECT_EQ(spi[1].Spielername, "X");
  EXPECT_EQ(feld[5].Landname, "X Y");
  EXPECT_EQ(all.Spielname, "SPIEL");
  EXPECT_EQ(all.ClanName[1], "C");
  MdImSpeicherOeffnen();
  Umtaufen();
  EXPECT_EQ(spi[2].Spielername, "NEU");
  EXPECT_EQ(feld[6].Landname, "Land 6");
  EXPECT_EQ(MdZeilen().size(), 1u);
}

// The refusal goes to tribe 2 alone, and the name is kept.
TEST_F(EinlesenTest, TheGodKeepsHisName) {
  spi[2].Spielername = "Divozu Vurerid";
  Orders("#UMS 2 Anders\n");
  MdImSpeicherOeffnen();
  Umtaufen();
  EXPECT_EQ(MdZeilen(), (std::vector<std::string>{"2 #UMS: Divozu Vurerid kann nicht umbenannt werden."}));
  EXPECT_EQ(spi[2].Spielername, "Divozu Vurerid");
}

// With no orders file, Umtaufen shows a message that waits for a key and writes no message lines.
TEST_F(EinlesenTest, AnUnopenableOrdersFileIsReportedAndNothingRenamed) {
  MdImSpeicherOeffnen();
  test::ScreenAtKey keys;
  Umtaufen();
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Text().find("Befehlsdatei nicht gefunden!"), std::string::npos);
  EXPECT_TRUE(MdZeilen().empty());
}

}  // namespace
}  // namespace gub
