// The orders-file syntax test, the block headers and the integrity test.
#include "game/check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"
#include "ui/listtool.h"

namespace gub {
namespace {

// The small world as game 12 before turn 5, with a syntax table of its own
// in the program directory.
class CheckTest : public test::GameTest {
 protected:
  // Zugnr 4 is the turn before the one named in every header below, which is turn 5.
  void SetUp() override {
    GameTest::SetUp();
    dir_ = std::make_unique<test::ScratchDir>();
    GubProgrammPfad = dir_->dir();
    all.Spielnr = 12;
    all.Zugnr = 4;
    Kfg.MaxZuege = 20;
    // 25 merchants is the stock that the &RB bazaar limit is measured against.
    spi[1].Kaufleute = 25;
    // Each line gives the code, its maximum per block, its maximum per first parameter, and a tag
    // for each parameter. The lowercase "xx" also governs "XX", since codes are matched regardless
    // of case.
    dir_->Put("GUBCHECK",
              "## code, per block, per first parameter, tags\n"
              "VK 2 1 &P &NR1\n"
              "xx 1 9\n"
              "FR 9 9 &LSE &LSF &LS0\n");
  }
  void TearDown() override {
    dir_.reset();
    GameTest::TearDown();
  }

  // Runs the test on the orders text.
  void Run(const std::string& orders) {
    dir_->Put("ORDERS", orders);
    // FileTesting writes the result code and the line it stopped on into code_ and line_.
    FileTesting(dir_->Path("ORDERS"), code_, line_);
  }

  // An orders text the test stops on: its code, its line and a console line
  // of the failure.
  struct Refusal {
    const char* orders;
    int16_t code;
    int32_t line;
    const char* message;
  };
  // Runs the test on a fresh screen and expects the refusal; the screen.
  std::string ExpectRefusal(const Refusal& c) {
    // A fresh screen means the search below sees only this run's output.
    platform::ResetScreen();
    Run(c.orders);
    EXPECT_EQ(code_, c.code) << c.orders;
    EXPECT_EQ(line_, c.line) << c.orders;
    const std::string screen = test::ScreenText();
    // Appending "\n" requires the message to end a console line, not merely to start one.
    EXPECT_NE(screen.find(std::string(c.message) + "\n"), std::string::npos)
        << c.orders << "\n" << screen;
    // A refusal is a finished run, not an abandoned one.
    EXPECT_FALSE(FileTestingAbgebrochen);
    return screen;
  }

  std::unique_ptr<test::ScratchDir> dir_;
  // Both start at -1, which no case expects, so a run that sets neither cannot pass.
  int16_t code_ = -1;
  int32_t line_ = -1;
};

// ---- Headers ----------------------------------------------------------------------

TEST_F(CheckTest, HeadersNameTheTribeOfThisGameAndTurn) {
  struct Case {
    const char* line;
    int16_t tribe;
  } cases[] = {
      {"#BEF 12/5/7", 7},
      {"#bef 12 5 7", 7},  // case ignored
      {"# BEF 12 5 7", 7},  // blanks after '#'
      {"#CMP 12,5;7", 7},
      {"#BEF 12 |- 5 / 7", 7},  // any run of separators
      {"#BEF 12 4 7", -1},      // another turn
      {"#BEF 13 5 7", -1},      // another game
      {"#BEF 12 5 99999", 32767},  // held at 16 bits
      {"#12", 12},  // short header
      {"#GM", 0},
      {"#SZ", 0},
      {"#N5 NAME", 0},
      {"VK 1 5", 0},  // no header at all
      {"", 0},
  };
  // The second argument is the turn the header must name. A matching header gives its tribe, a
  // wrong game or turn gives -1, and non-headers and #GM, #SZ and #N5 lines give 0. An oversized
  // tribe number is held at 32767.
  for (const Case& c : cases) EXPECT_EQ(Befehlseinleitung(c.line, 5), c.tribe) << c.line;
}

TEST_F(CheckTest, HeadersAreBuiltForHumanAndComputerBlocks) {
  // The game number 12 comes from all.Spielnr; a computer block gets #CMP, and the round trip
  // recovers tribe 3.
  EXPECT_EQ(GibBefehlseinleitung(7, 5, false), "#BEF 12 5 7");
  EXPECT_EQ(GibBefehlseinleitung(7, 5, true), "#CMP 12 5 7");
  EXPECT_EQ(Befehlseinleitung(GibBefehlseinleitung(3, 5, true), 5), 3);
}

// ---- Result codes -----------------------------------------------------------------

TEST_F(CheckTest, EachResultCodeStopsAtItsFaultyLine) {
  const Refusal cases[] = {
      {"#BEF 12 5 1\nVK 1 5\n#BEF 12 4 2\nVK 1 5\n", UngueltigeSpielerNr, 3,
       "-> Spieler ist tot oder Spielernr. ist ungültig."},
      {"#BEF 12 4 9\n", UngueltigeSpielerNr, 1, "   #BEF 12 5 Spielernr"},  // another turn
      {"#BEF 12 5 1\n## comment\n\nQQ 1\n", BefehlGipsNich, 4, "-> Befehl gibt es nicht."},
      {"#BEF 12 5 1\nVK 1 5\nVK 1 5\n", ZuvielGleicheBefehleMitErstParam, 3,
       "-> Erste Parameter von VK müssen verschieden sein."},
      {"#BEF 12 5 1\nVK 1 5\nVK 2 5\nVK 3 5\n", ZuvielGleicheBefehle, 4,
       "-> Nicht mehr als 2 VK-Befehle pro Jahr."},
      {"#BEF 12 5 1\nxx\nXX\n", ZuvielGleicheBefehle, 3, "-> Nicht mehr als 1 XX-Befehle pro Jahr."},
      {"#BEF 12 5 1\nVK100\n", Syntaxfehler, 2, "-> Allgemeiner Syntaxfehler."},
      {"#BEF 12 5 1\nVK 25 5\n", Syntaxfehler, 2, "-> 25 ist kein Produktcode."},
      {"#BEF 12 5 1\nVK 2\n", Syntaxfehler, 2,
       "-> Parameter <0> ist entweder 0 oder kein LongInt."},  // a missing parameter is 0
      {"#BEF 12 5 1\nVK 2 99999999999\n", Syntaxfehler, 2,
       "-> Parameter 99999999999 ist entweder 0 oder kein LongInt."},
      {"#BEF 12 5 1\nVK 1 5 7\n", ZuvieleParameter, 2, "->  Zuviele Parameter."},
  };
  for (const Refusal& c : cases) ExpectRefusal(c);
}

// Lines that would crash the test, stop the turn or pass silently are
// refused with their line; a header of the right game and turn names where
// the state is at fault instead of proposing itself.
TEST_F(CheckTest, FaultyLinesAreRefusedWithTheirLine) {
  // Spoiled state for the header cases: tribe 2 has no home, and tribe 3's home field names tribe
  // 1.
  spi[2].Feldnr = 0;       // tribe 2 is dead
  feld[16].Spielernr = 1;  // tribe 3's home names tribe 1
  dir_->Put("GUBCHECK", "VK 2 1 &P &NR1\nTT 9 9 - - -\n");
  // Lines made only of separators are general syntax errors. 2147483647 still fits in 32 bits, but
  // its ten digits are refused, and leading zeros count as digits.
  const Refusal cases[] = {
      {"#BEF 12 5 1\nVK 1 5\n--\n", Syntaxfehler, 3, "-> Allgemeiner Syntaxfehler."},
      {"#BEF 12 5 1\n-- \n", Syntaxfehler, 2, "-> Allgemeiner Syntaxfehler."},
      {"#BEF 12 5 1\n- ,\n", Syntaxfehler, 2, "-> Allgemeiner Syntaxfehler."},
      {"#BEF 12 5 1\n.\n", Syntaxfehler, 2, "-> Allgemeiner Syntaxfehler."},
      {"#BEF 12 5 1\nVK 1 2147483647\n", Syntaxfehler, 2,
       "-> Parameter 2147483647 hat mehr als 9 Ziffern."},
      {"#BEF 12 5 1\nVK 1 0000000005\n", Syntaxfehler, 2,
       "-> Parameter 0000000005 hat mehr als 9 Ziffern."},
      {"#BEF 12 5 1\nTT 1234567890\n", Syntaxfehler, 2,
       "-> Parameter 1234567890 hat mehr als 9 Ziffern."},
      {"#BEF 12 5\nVK 1 5\n", UngueltigeSpielerNr, 1,
       "-> Kopfzeile unvollständig: Spiel, Jahr und Spielernr. gehören hinein."},
      {"#CMP 12\n", UngueltigeSpielerNr, 1, "   #BEF 12 5 Spielernr"},
      {"#BEF 12 5 0\n", UngueltigeSpielerNr, 1, "   Das Spiel hat nur die Spieler 1 bis 3."},
      {"#BEF 12 5 2\n", UngueltigeSpielerNr, 1,
       "   Dem Spieler ist Feld 0 zugeordnet (der Stamm ist tot)."},
      {"#BEF 12 5 3\n", UngueltigeSpielerNr, 1,
       "   Wohnsitz des Spielers soll 16 sein.\n   In diesem Feld ist Spieler 1 eingetragen."},
      {"#BEF 12 5 1\n#SN\n", Syntaxfehler, 2, "-> #SN ohne Spielnummer."},
      {"#SN X\n", Syntaxfehler, 1, "-> #SN ohne Spielnummer."},
  };
  for (const Refusal& c : cases) {
    const std::string screen = ExpectRefusal(c);
    // The substring "12 5 " picks out the cases whose header already names the right game and
    // turn.
    if (c.code == UngueltigeSpielerNr && std::string(c.orders).find("12 5 ") != std::string::npos) {
      EXPECT_EQ(screen.find("Richtig wäre"), std::string::npos) << c.orders;
    }
  }
  // A number's digits count only up to the reader's cut; "#SN" with a
  // number passes.
  for (const char* good : {"#BEF 12 5 1\nTT 12X 1234567890\n", "#SN 7\n", "#SN7\n"}) {
    Run(good);
    EXPECT_EQ(code_, 0) << good;
  }
}

TEST_F(CheckTest, MissingFilesGiveCodesOneAndTwo) {
  // A missing orders file stops before any line is read, so the line stays 0.
  FileTesting(dir_->Path("NOSUCH"), code_, line_);
  EXPECT_EQ(code_, DateiNichtZuOeffnen);
  EXPECT_EQ(line_, 0);
  // No GUBCHECK table was put at this path, so the syntax table cannot be read.
  GubProgrammPfad = dir_->Path("empty");
  Run("#BEF 12 5 1\n");
  EXPECT_EQ(code_, PrueflisteNichtEingelesen);
  EXPECT_EQ(line_, 0);
}

TEST_F(CheckTest, OrderMaximumCountsOverAllBlocksOfATribe) {
  Kfg.MaxZuege = 2;
  // The per-code limit starts again in the second block, the maximum does not.
  Run("#BEF 12 5 1\nXX\n#BEF 12 5 1\nXX\nVK 1 5\n");
  EXPECT_EQ(code_, ZuvielBefehle);
  EXPECT_EQ(line_, 5);
  EXPECT_NE(test::ScreenText().find("-> Zuviele Befehle."), std::string::npos);
}

TEST_F(CheckTest, MoreThanTheBlockEntriesAreTooMany) {
  Kfg.MaxZuege = 60;
  dir_->Put("GUBCHECK", "AA 99 99 &NR0\n");
  std::string orders = "#BEF 12 5 1\n";
  for (int i = 1; i <= 51; ++i) orders += "AA " + std::to_string(i) + "\n";
  Run(orders);
  EXPECT_EQ(code_, ZuvielBefehle);
  EXPECT_EQ(line_, 52);
}

TEST_F(CheckTest, LinesOutsideABlockAreNotTested) {
  // "#A" and "#GM" close the block; comments, case and separators are normal.
  Run("QQ 1\n#BEF 12 5 1\nvk 1,5.   ; Kugelblitz\n#A\nQQ\n#GM\nQQ 7\n#BEF 12 5 2\nXX\n");
  EXPECT_EQ(code_, 0);
  EXPECT_EQ(line_, 9);
  EXPECT_NE(test::ScreenText().find("-> Spieler 1\n"), std::string::npos);
  EXPECT_NE(test::ScreenText().find("-> Nachrichten für den GM"), std::string::npos);
}

TEST_F(CheckTest, GameMasterMessagesAreShownInTheirColour) {
  // Messages following #GM are drawn in this attribute. The row after the echoed header returns to
  // the normal attribute 7.
  GMReportAttr = 112;
  Run("#GM\nHallo\n#BEF 12 5 1\n");
  int gm = 0;
  for (int y = 1; y <= 25; ++y)
    if (platform::RowText(y).rfind("Hallo", 0) == 0) gm = y;
  ASSERT_GT(gm, 0);
  EXPECT_EQ(platform::AttrAt(1, gm), 112);
  EXPECT_EQ(platform::AttrAt(1, gm + 1), 112);  // the header's echo
  EXPECT_EQ(platform::AttrAt(1, gm + 2), 7);    // what follows the header
}

// ---- Parameter tags -------------------------------------------------------------

TEST_F(CheckTest, EachTagAcceptsItsRangeAndNamesTheFailure) {
  // Field 2 is controlled by tribe 1, so together with its home field 1 the own-strip tags accept
  // 1 and 2. Spell 7 is the only valid one, and 500 is the &KW bound.
  feld[2].Kontrolleur = 1;
  spi[1].Bazare = 0;
  Zaubi[1].Nummer = 7;
  Spellanzahl = 1;
  MaxKWGold = 500;
  struct Case {
    const char* tag;
    const char* good;  // accepted values
    const char* bad;   // the first refused one
    const char* message;
  } cases[] = {
      {"&NR0", "0 999999999", "2147483648", "-> Parameter 2147483648 kein LongInt."},
      {"&NR1", "1", "0", "-> Parameter 0 ist entweder 0 oder kein LongInt."},
      {"&LS", "1 16", "17", "-> Parameter 17 ist kein Landstrich.\n"
                            "-> Stammeslandstrich von Spieler 1: 1"},
      {"&LS0", "0 16", "17", "-> Parameter 17 ist kein Landstrich/Null."},
      {"&LSE", "1 2", "6", "-> 6 ist kein eigener Landstrich.\n"
                           "-> Stammeslandstrich von Spieler 1: 1"},
      {"&LSF", "6 16", "2", "-> 2 ist ein eigener Landstrich."},
      {"&SAMBOPT", "1 6", "7", "-> 7 ist keine zulässige Vodarevu-Option."},
      {"&P", "1 24", "0", "-> 0 ist kein Produktcode."},
      {"&P0", "0 24", "25", "-> 25 ist kein Produktcode oder Gold."},
      {"&PSA", "0 9", "10", "-> 10 ist keine mögliche Anzahl von Produktionsstätten."},
      // 25 merchants pay 2 new bazaars (10 + 11) but not 3 (10 + 11 + 12).
      {"&RB", "1 2", "3", "-> 3 sind zuviele Bazare für die vorhandenen Kaufleute."},
      {"&RB", "1", "0", "-> 0 hätte größer als 0 sein müssen."},
      {"&RB", "1", "99999999999", "-> 99999999999 sind zuviele Bazare für die vorhandenen Kaufleute."},
      {"&SM", "1000 30000", "999", "-> 999 hätte zwischen 1000 und 30000 liegen müssen."},
      {"&PS", "1 2 3 4 5 8 9", "6", "-> 6 ist keine Produktionsstätte."},
      {"&ST", "0 99", "100", "-> 100 hätte zwischen 0 und 99 liegen müssen."},
      {"&DZ", "0 4", "5", "-> 5 hätte zwischen 0 und 4 liegen müssen."},
      {"&TE", "100 10000", "10001", "-> 10001 hätte zwischen 100 und 10000 liegen müssen."},
      {"&TE0", "0 10000", "10001", "-> 10001 hätte zwischen 0 und 10000 liegen müssen."},
      {"&FZ", "0 4", "5", "-> 5 hätte zwischen 0 und 4 liegen müssen."},
      {"&KW", "1 500", "501", "-> 501 hätte zwischen 1 und 500 liegen müssen."},
      {"&ZZ", "7", "8", "-> 8 ist ein ungültiger Zauberspruch."},
      {"&PH", "11 24", "10", "-> 10 ist kein mögliches B-Produkt."},
      {"&WZ", "1111 6666", "6667", "-> 6667 ist kein gültiger Rateversuch."},
      {"&IRGENDWAS", "0 999999999", nullptr, nullptr},  // an unknown word accepts all
  };
  for (const Case& c : cases) {
    // Each tag gets its own table line with limits of 99, so only the tag itself can refuse a
    // value.
    dir_->Put("GUBCHECK", std::string("TT 99 99 ") + c.tag + "\n");
    std::string orders = "#BEF 12 5 1\n";
    // Each blank-separated value of good becomes its own TT line, and all of them must pass
    // together.
    for (uint16_t i = 1; i <= AnzTeile(c.good); ++i)
      orders += "TT " + MittelTeil(c.good, static_cast<uint8_t>(i)) + "\n";
    platform::ResetScreen();
    Run(orders);
    EXPECT_EQ(code_, 0) << c.tag << " " << c.good << "\n" << test::ScreenText();
    // A null bad marks a tag that accepts every value, so only the good run applies.
    if (c.bad == nullptr) continue;
    platform::ResetScreen();
    // The refused value is appended as the last line of the otherwise accepted orders.
    Run(orders + "TT " + c.bad + "\n");
    EXPECT_EQ(code_, Syntaxfehler) << c.tag << " " << c.bad;
    EXPECT_NE(test::ScreenText().find(std::string(c.message) + "\n"), std::string::npos)
        << c.tag << " " << c.bad << "\n" << test::ScreenText();
  }
}

// ---- Abandoning and the end of the test ---------------------------------------

TEST_F(CheckTest, EscAbandonsWithoutPassing) {
  struct Case {
    const char* keys;
    bool abandoned;
  } cases[] = {{"\x1b", true}, {" \x1b", true}, {" x", false}};
  for (const Case& c : cases) {
    platform::ScriptReset();
    platform::ScriptChars(c.keys);
    platform::ResetScreen();
    Run("#BEF 12 5 1\nVK 1 5\n");
    EXPECT_EQ(code_, 0) << c.keys;
    EXPECT_EQ(FileTestingAbgebrochen, c.abandoned) << c.keys;
    EXPECT_EQ(line_, c.abandoned ? 1 : 2) << c.keys;
    EXPECT_EQ(test::ScreenText().find("<TASTE DRÜCKEN>") != std::string::npos, c.keys[0] == ' ') << c.keys;
    // The tribes without orders are listed only after a whole pass.
    EXPECT_EQ(test::ScreenText().find("Befehle fehlen von...") != std::string::npos, !c.abandoned);
  }
}

TEST_F(CheckTest, TribesWithoutOrdersAreListed) {
  // With its human switch cleared, tribe 3 is only counted as a computer tribe.
  LoescheSpSch(3, Menschschalter);
  // Empty orders leave every tribe without orders; tribes 1 and 2 follow the dashed line in number
  // order.
  Run("");
  EXPECT_EQ(code_, 0);
  const std::string s = test::ScreenText();
  const std::size_t head = s.find(std::string(70, '-') + "\nBefehle fehlen von...");
  ASSERT_NE(head, std::string::npos) << s;
  const std::size_t one = s.find("Stamm 1 (1) aus Land 1 (1)", head);
  const std::size_t two = s.find("Stamm 2 (2) aus Land 6 (6)", head);
  const std::size_t computer = s.find("einem Computerstamm", head);
  EXPECT_LT(head, one);
  EXPECT_LT(one, two);
  EXPECT_LT(two, computer);
  EXPECT_EQ(s.find("Stamm 3 (3)"), std::string::npos);  // computer tribes are only counted
  EXPECT_EQ(s.find("ACHTUNG"), std::string::npos);
}

TEST_F(CheckTest, OrdersForComputerTribesAreWarnedOf) {
  test::MakeWorld(4, 4, 4);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 2);
  test::PlaceTribe(3, 3);
  test::PlaceTribe(4, 4);
  LoescheSpSch(2, Menschschalter);
  LoescheSpSch(3, Menschschalter);
  LoescheSpSch(4, Menschschalter);
  all.Spielnr = 12;
  all.Zugnr = 4;
  Kfg.MaxZuege = 20;
  GubProgrammPfad = dir_->dir();
  const int bells = platform::BellCount();
  // Tribe 1's human block is normal, but the #CMP block for tribe 2 triggers the warning and a
  // bell. The count of 2 is tribes 3 and 4, which sent nothing.
  Run("#BEF 12 5 1\nXX\n#CMP 12 5 2\nXX\n");
  EXPECT_EQ(code_, 0);
  const std::string s = test::ScreenText();
  EXPECT_NE(s.find("2 Computerstämmen\nACHTUNG: Es wurden auch Computerbefehle gegeben!"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("Stamm 1 (1)"), std::string::npos);
  EXPECT_GT(platform::BellCount(), bells);
}

// ---- Integrity test -----------------------------------------------------------------

// Runs the integrity test; the lines of the window it showed, if any.
std::vector<std::string> Findings(bool& ok) {
  // The recorder snapshots the screen at each key wait. Without a wait no window was shown, and
  // the result is empty.
  test::ScreenAtKey keys;
  IntegrityCheck(ok);
  std::vector<std::string> lines;
  if (keys.Waits() == 0) return lines;
  const test::Snapshot& shot = keys.At(0);
  for (int y = 1; y <= 25; ++y) {
    const std::string row = shot.Row(y);
    if (row[0] != '\xba') continue;  // inside the window's frame
    // Drops the frame column, then trims the 78 inner columns.
    lines.push_back(TrimStr(row.substr(1, 78)));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST_F(CheckTest, IntegrityFindingsComeInTheirGroups) {
  struct Case {
    const char* what;
    void (*spoil)();
    std::vector<std::string> lines;
  } cases[] = {
      {"sound", [] {}, {}},
      {"field names a tribe beyond the table", [] { feld[4].Spielernr = 7; },
       {"Fehler in Feld 4:", "Dort soll ein Spieler mit der Nummer 7 wohnen.",
        "Dieser Fehler ist FATAL!", "Abhilfe: nur durch Editieren möglich."}},
      {"field names a tribe living elsewhere", [] { feld[4].Spielernr = 1; },
       {"Fehler im Feld 4:", "Dort soll Spieler 1 wohnen.",
        "Im Spielerdatensatz ist als Wohnsitz 1 angegeben.",
        "Abhilfe: Entweder Feld oder Spieler ändern."}},
      {"field names a tribe without home", [] { spi[3].Feldnr = 0; },
       {"Fehler in Feld 16:", "Dort soll ein Spieler mit der Nummer 3 wohnen.",
        "Dem Spieler ist aber Feld 0 zugeordnet."}},
      {"tribe's home beyond the map", [] { spi[2].Feldnr = 99; },
       {"Fehler im Feld 6:", "Dort soll Spieler 2 wohnen.",
        "Im Spielerdatensatz ist als Wohnsitz 99 angegeben.",
        "Abhilfe: Entweder Feld oder Spieler ändern.", "Fehler bei Spieler 2:",
        "Wohnsitz des Spielers soll 99 sein.", "Fehler ist fatal!"}},
      {"tribe's home is another's", [] { spi[2].Feldnr = 1; },
       {"Fehler im Feld 6:", "Dort soll Spieler 2 wohnen.",
        "Im Spielerdatensatz ist als Wohnsitz 1 angegeben.",
        "Abhilfe: Entweder Feld oder Spieler ändern.", "Fehler bei Spieler 2:",
        "Wohnsitz des Spielers soll 1 sein.", "In diesem Feld ist Spieler 1 eingetragen.",
        "Wer wohnt denn nun wo?"}},
      {"tribe's home is empty", [] {
         spi[2].Feldnr = 3;
         feld[6].Spielernr = 0;
       },
       {"Fehler bei Spieler 2:", "Wohnsitz des Spielers soll 3 sein.",
        "In diesem Feld ist kein Spieler  eingetragen."}},
  };
  for (const Case& c : cases) {
    // Each case rebuilds the small world so that only its own spoil is present.
    test::MakeSmallWorld();
    c.spoil();
    bool ok = false;
    EXPECT_EQ(Findings(ok), c.lines) << c.what;
    // ok is expected true exactly when no window appeared.
    EXPECT_EQ(ok, c.lines.empty()) << c.what;
  }
}

TEST_F(CheckTest, ErrorListStopsWhenMemoryRunsShort) {
  TextListe t = nullptr;
  Zeiledran(t, "eins");
  // After the budget is lowered, the next append is replaced by the note and any later ones add
  // nothing.
  platform::SetMemoryBudget(24999);
  Zeiledran(t, "zwei");
  Zeiledran(t, "drei");
  EXPECT_EQ(test::ListTexts(t),
            (std::vector<std::string>{"eins", "Mehr Fehler haben leider keinen Platz mehr!"}));
  // Frees the list.
  EraseList(t);
}

TEST_F(CheckTest, WarningWindowIsCentredAndScrollsWhenLong) {
  struct Case {
    int lines;
    int top, bottom;
    const char* title;
  } cases[] = {
      {3, 11, 15, "Verlassen mit Esc"},
      {23, 1, 25, "Verlassen mit Esc"},
      {40, 1, 25, "Blättern mit Up, Down, PgUp, PgDn; Verlassen mit Esc"},
  };
  for (const Case& c : cases) {
    TextListe t = nullptr;
    for (int i = 1; i <= c.lines; ++i) AppendLine(t, "Zeile " + std::to_string(i));
    test::ScreenAtKey keys;
    const int bells = platform::BellCount();
    Warnfenster(t);
    ASSERT_EQ(keys.Waits(), 1u);
    const test::Snapshot& shot = keys.At(0);
    EXPECT_NE(shot.Row(c.top).find(c.title), std::string::npos) << c.lines;
    EXPECT_EQ(shot.Row(c.bottom)[0], '\xc8') << c.lines;  // ╚
    EXPECT_NE(shot.Row(c.top + 1).find("Zeile 1"), std::string::npos) << c.lines;
    // Every warning window rings the bell.
    EXPECT_GT(platform::BellCount(), bells);
    EraseList(t);
  }
}

}  // namespace
}  // namespace gub
