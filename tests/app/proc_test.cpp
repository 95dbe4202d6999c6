// The turn driver: every way out of a turn with the turn number, game
// switches 11, 14 and 17, the state file and the message file; the phase
// table; the transaction on a programming error.
#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>
#include <vector>

#include "app/proc.h"
#include "game/befliste.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "turn/economy/einlesen.h"

namespace gub {

namespace {

constexpr char kEsc = 27;
constexpr char kCtrlEnter = 10;  // ends a form
constexpr char kTab = 9;

// Keys only when the program waits for one: the syntax test, which reads
// keys typed ahead, sees none.
class TurnKeys : public test::KeyRecorder {
 public:
  explicit TurnKeys(const std::string& chars) : KeyRecorder({}) { Push(chars); }
  bool KeyWaiting() override { return false; }
};

struct Schalter {
  bool korrekt, verarbeitet, gestartet;  // switches 11, 14, 17
  friend bool operator==(const Schalter&, const Schalter&) = default;
};
Schalter Spielschalter() {
  return {LiesAllSch(ZugNummerIstKorrekt), LiesAllSch(ZugIstVerarbeitet),
          LiesAllSch(BereitsGestartet)};
}

// Game 1 in turn 4, tribes 1..3 at home; the orders file of turn 5.
class TurnTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SmallWorld();
    all.Spielnr = 1;
    all.Zugnr = 4;
    SetzeAllSch(ZugNummerIstKorrekt);
    saved_ = Phasentabelle;
  }
  void TearDown() override {
    Phasentabelle = saved_;
    ConsoleTest::TearDown();
  }

  void Orders(const std::string& text) { Put("spiel/S001Z005.BEF", text); }
  std::string FirstLine(const std::string& name) {
    const std::string bytes = Get("spiel/" + name);
    return bytes.substr(0, bytes.find('\n'));
  }
  bool ScreenShows(const std::string& text) {
    for (int y = 1; y <= 25; ++y) {
      if (platform::RowText(y).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // No temporary file is left in the game directory.
  bool NoTemporaryFiles() { return Listing().find(".gubtmp") == std::string::npos; }

  std::array<Phase, Phasenzahl> saved_;
};

constexpr const char* kOrders = "#BEF 1 5 1\nST 25\n#BEF 1 5 2\n#BEF 1 5 3\n";

TEST_F(TurnTest, ACompleteTurn) {
  Orders(kOrders);
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_EQ(keys.Used(), 3u);
  EXPECT_FALSE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 5);
  EXPECT_EQ(Spielschalter(), (Schalter{true, true, true}));
  EXPECT_TRUE(Exists("spiel/S001Z005.GUB"));
  EXPECT_EQ(FirstLine("S001Z005.MLD"), "9997 5");
  EXPECT_TRUE(keys.Showed(2, " *** TASTE DRÜCKEN! ***"));
  EXPECT_TRUE(keys.Showed(2, "* Datei wird als " + Spiel("S001Z005.GUB") + " gesichert."));
  EXPECT_TRUE(keys.Showed(2, "* Temporärschalter zurücksetzen"));
  EXPECT_TRUE(NoTemporaryFiles());
  EXPECT_TRUE(BefListe.empty());
}

// A name or title that begins with "##" would be a comment line of the
// state file: the turn stores it without the mark, and the saved game
// loads with every value as the turn left it (the name windows accepted
// with A).
TEST_F(TurnTest, NamesThatBeginWithTheCommentMarkSurviveTheTurnAndTheSavedGame) {
  Orders(std::string(kOrders) + "#N 1 ##x\n#L 5 ##x\n#ST ##x\n");
  TurnKeys keys({kCtrlEnter, 'j', 'a', ' '});
  Verarbeitung();
  EXPECT_EQ(keys.Used(), 4u);
  ASSERT_EQ(all.Zugnr, 5);
  EXPECT_EQ(spi[1].Spielername, "X");
  EXPECT_EQ(feld[5].Landname, "X");
  EXPECT_EQ(all.Spielname, "X");
  const std::string saved = Get("spiel/S001Z005.GUB");
  all.Zugnr = 0;
  bool geladen = false;
  LowLevelLoad(Spiel("S001Z005.GUB"), geladen, false);
  ASSERT_TRUE(geladen);
  EXPECT_EQ(all.Zugnr, 5);
  EXPECT_EQ(spi[1].Spielername, "X");
  // What a load changes by its rules, put back: the switch of an evaluated
  // turn and the quality of empty hideouts (read as at least 1).
  SetzeAllSch(ZugIstVerarbeitet);
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    if (feld[f].Gubhortstaerke == 0) feld[f].Gubhortqualitaet = 0;
  }
  bool gesichert = false;
  LowLevelSave(Spiel("WIEDER.GUB"), gesichert);
  ASSERT_TRUE(gesichert);
  EXPECT_EQ(Get("spiel/WIEDER.GUB"), saved);
}

// Each phase sees its own heading as the last console line before it.
std::vector<std::string> gehoert;
void Mithoeren() {
  std::string zeile = platform::RowText(platform::WhereY() - 1);
  zeile.erase(zeile.find_last_not_of(' ') + 1);
  gehoert.push_back(zeile);
}

TEST_F(TurnTest, EveryPhaseRunsInOrderAfterItsHeading) {
  Orders("");  // no orders at all
  for (Phase& p : Phasentabelle) p.Routine = Mithoeren;
  gehoert.clear();
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  ASSERT_EQ(gehoert.size(), static_cast<std::size_t>(Phasenzahl));
  for (int i = 0; i < Phasenzahl; ++i) EXPECT_EQ(gehoert[i], saved_[i].Ueberschrift) << i + 1;
  EXPECT_EQ(all.Zugnr, 5);
}

TEST(Phasentabelle, NumberedOneTo126WithHeadings) {
  std::set<std::string> headings;
  for (int i = 0; i < Phasenzahl; ++i) {
    const Phase& p = Phasentabelle[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.Nr, i + 1);
    EXPECT_EQ(std::string(p.Ueberschrift).substr(0, 2), "* ") << p.Nr;
    EXPECT_NE(p.Routine, nullptr) << p.Nr;
    headings.insert(p.Ueberschrift);
  }
  EXPECT_EQ(headings.size(), static_cast<std::size_t>(Phasenzahl));
  EXPECT_STREQ(Phasentabelle[0].Ueberschrift, "* Befehle initialisieren");
  EXPECT_STREQ(Phasentabelle[75].Ueberschrift, "* Heeresbewegungen");
  EXPECT_STREQ(Phasentabelle[125].Ueberschrift, "* Temporärschalter zurücksetzen");
}

TEST_F(TurnTest, TheMessageFileOfGame1012InTurn1005) {
  all.Spielnr = 1012;
  all.Zugnr = 1004;
  Put("spiel/S012Z005.BEF", "#BEF 1012 1005 1\n");
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_EQ(FirstLine("S012Z005.MLD"), "9997 1005");
  EXPECT_TRUE(Exists("spiel/S012Z005.GUB"));
  EXPECT_EQ(all.Zugnr, 1005);
}

TEST_F(TurnTest, AStartTurn) {
  Orders("#BEF 1 5 1\nST 25\n  #sz  \n");
  TurnKeys keys({kCtrlEnter, 'j'});
  Verarbeitung();
  EXPECT_EQ(keys.Used(), 2u);
  EXPECT_FALSE(verarbeitungsquit);  // printing follows
  EXPECT_TRUE(NurDerStartzug);
  EXPECT_EQ(all.Zugnr, 0);
  EXPECT_EQ(Spielschalter(), (Schalter{true, false, true}));
  EXPECT_FALSE(Exists("spiel/S001Z005.MLD"));
  EXPECT_FALSE(Exists("spiel/S001Z005.GUB"));
  EXPECT_FALSE(Exists("spiel/S001Z000.GUB"));
  EXPECT_TRUE(ScreenShows("STARTZUGVERARBEITUNG"));
  EXPECT_TRUE(NoTemporaryFiles());
  EXPECT_TRUE(BefListe.empty());
}

TEST_F(TurnTest, TheStartLineMustStandAlone) {
  Orders("#SZ 1\n");
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_FALSE(NurDerStartzug);
  EXPECT_EQ(all.Zugnr, 5);
}

// The ways a turn is abandoned before the phases: nothing changes.
struct AbandonCase {
  const char* name;
  const char* orders;  // nullptr: no orders file
  std::string keys;
  const char* shown;   // on the screen of the last key
};

TEST_F(TurnTest, AbandonedBeforeThePhases) {
  const std::vector<AbandonCase> cases = {
      {"no orders file", nullptr, " ", "Folgende Befehlsdatei wurde nicht gefunden:"},
      {"Esc in the form", kOrders, {kEsc, ' '}, "abgebrochen. <TASTE> ***"},
      {"no after the generated orders", kOrders, {kCtrlEnter, 'n', ' '},
       "Computerbefehle generiert - Weitermachen? (J/n)"},
  };
  for (const AbandonCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Erase(Spiel("S001Z005.BEF"));
    platform::IOResult();
    if (c.orders) Orders(c.orders);
    TurnKeys keys(c.keys);
    Verarbeitung();
    EXPECT_EQ(keys.Used(), c.keys.size());
    EXPECT_TRUE(keys.Showed(keys.Waits() - 1, c.shown));
    EXPECT_TRUE(keys.Showed(keys.Waits() - 1,
                            " *** Verarbeitung der Befehlsdatei abgebrochen. <TASTE> ***"));
    if (c.orders == nullptr) {  // the file of the turn and the one tried in its place
      EXPECT_TRUE(keys.Showed(keys.Waits() - 1, "S001Z005.BEF"));
      EXPECT_TRUE(keys.Showed(keys.Waits() - 1, "/GUBBEFS"));
    }
    EXPECT_TRUE(verarbeitungsquit);
    EXPECT_EQ(all.Zugnr, 4);
    EXPECT_EQ(Spielschalter(), (Schalter{true, false, false}));
    EXPECT_FALSE(Exists("spiel/S001Z005.GUB"));
    EXPECT_FALSE(Exists("spiel/S001Z005.MLD"));
  }
}

TEST_F(TurnTest, WithoutAnOrdersFileTheDefaultNameIsShown) {
  TurnKeys keys(" ");
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(0, Spiel("GUBBEFS")));
  EXPECT_EQ(all.Aktuellebefehlsdatei, "GUBBEFS");
}

TEST_F(TurnTest, AFaultyLineIsNamedAndDecliningTheRetestAbandons) {
  Orders("#BEF 1 5 1\nST 25\nXY 7\n");
  TurnKeys keys("nn ");  // no editor, no new test
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(0, "Fehler: 4...in Zeile 3"));
  EXPECT_TRUE(keys.Showed(0, "Wollen Sie den Editor aufrufen? (J/n)"));
  EXPECT_TRUE(keys.Showed(1, "*** Nochmal prüfen? (J/n) ***"));
  EXPECT_TRUE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 4);
}

TEST_F(TurnTest, EscInTheSyntaxTestAbandonsTheTurn) {
  Orders(kOrders);
  test::KeyRecorder keys({});
  keys.Push({kEsc, ' '});  // typed ahead: the test reads the Esc
  Verarbeitung();
  EXPECT_TRUE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 4);
  EXPECT_FALSE(Exists("spiel/S001Z005.MLD"));
}

TEST_F(TurnTest, NoOrdersGeneratedNoQuestion) {
  Orders(kOrders);
  TurnKeys keys({'-', kTab, '-', kCtrlEnter, ' '});
  Verarbeitung();
  EXPECT_EQ(keys.Used(), 5u);
  EXPECT_EQ(keys.Showing("Computerbefehle generiert"), 0);
  EXPECT_EQ(all.Zugnr, 5);
}

TEST_F(TurnTest, AnEvaluatedStateIsWarnedAndTheKeyGoesToTheForm) {
  Orders(kOrders);
  SetzeAllSch(ZugIstVerarbeitet);
  TurnKeys keys({kEsc, ' '});
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(0, "Achtung! Sie wollen gerade einen Datensatz verarbeiten,"));
  EXPECT_TRUE(keys.Showed(0, "Sie die Verarbeitung mit <Esc> abbrechen."));
  EXPECT_EQ(keys.Waits(), 2u);  // the form took the Esc without a wait
  EXPECT_TRUE(keys.Showed(1, "abgebrochen. <TASTE> ***"));
  EXPECT_TRUE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 4);
}

// Refusing to overwrite saves nothing: the old state keeps its message
// file, and the game is as before the turn.
TEST_F(TurnTest, RefusingToOverwriteAbandonsTheTurn) {
  Orders(kOrders);
  Put("spiel/S001Z005.GUB", "alt\n");
  Put("spiel/S001Z005.MLD", "9997 5\n1 alt\n");
  TurnKeys keys({kCtrlEnter, 'j', 'n', ' '});
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(2, Spiel("S001Z005.GUB") + " existiert bereits."));
  EXPECT_TRUE(keys.Showed(2, "Überschreiben? (j/N)"));
  EXPECT_TRUE(keys.Showed(3, "* Spielstand wurde NICHT gesichert!"));
  EXPECT_TRUE(keys.Showed(3, " *** Verarbeitung der Befehlsdatei abgebrochen. <TASTE> ***"));
  EXPECT_EQ(Get("spiel/S001Z005.GUB"), "alt\n");
  EXPECT_EQ(Get("spiel/S001Z005.MLD"), "9997 5\n1 alt\n");
  EXPECT_EQ(all.Zugnr, 4);
  EXPECT_EQ(Spielschalter(), (Schalter{true, false, false}));
  EXPECT_TRUE(verarbeitungsquit);
  EXPECT_TRUE(NoTemporaryFiles());
}

TEST_F(TurnTest, OverwritingTakesJ) {
  Orders(kOrders);
  Put("spiel/S001Z005.GUB", "alt\n");
  TurnKeys keys({kCtrlEnter, 'j', 'J', ' '});
  Verarbeitung();
  EXPECT_NE(Get("spiel/S001Z005.GUB"), "alt\n");
  EXPECT_TRUE(keys.Showed(3, "* Datei wird als " + Spiel("S001Z005.GUB") + " gesichert."));
}

// Phase 2 with the game directory gone afterwards: the message file cannot
// be made.
void EinlesenUndVerzeichnisWeg() {
  Einlesen();
  Kfg.PfadSpielD = Kfg.PfadSpielD + "/fehlt";
}

TEST_F(TurnTest, WithoutAMessageFileNoPhaseRunsAndNothingIsSaved) {
  Orders(kOrders);
  Phasentabelle[1].Routine = EinlesenUndVerzeichnisWeg;
  Phasentabelle[2].Routine = [] { ThrowProgramError("phase 3 must not run"); };
  TurnKeys keys({kCtrlEnter, 'j', kEsc, ' '});
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(2, "Peripheriefehler (IOResult) "));
  EXPECT_TRUE(keys.Showed(3, " *** Verarbeitung der Befehlsdatei abgebrochen. <TASTE> ***"));
  EXPECT_TRUE(verarbeitungsquit);  // the game is as before the turn
  EXPECT_EQ(all.Zugnr, 4);
  EXPECT_EQ(std::string(Kfg.PfadSpielD), Path("spiel"));
  EXPECT_EQ(Spielschalter(), (Schalter{true, false, false}));
  EXPECT_FALSE(Exists("spiel/S001Z005.GUB"));
  EXPECT_TRUE(BefListe.empty());
}

// A handler that changes the game and then meets a programming error.
void KaputterHandler(int16_t sp, std::string) {
  spi[sp].Gold = 1;
  feld[1].Soldaten = 7;
  all.Drachenschatz = 99;
  ThrowProgramError("Wert außerhalb des Bereichs");
}

TEST_F(TurnTest, AProgrammingErrorPutsTheGameBackAndSavesNothing) {
  Orders(kOrders);
  Put("spiel/S001Z005.MLD", "alt\n");
  spi[1].Gold = 1234;
  const SpielerTyp tribe = spi[1];
  const FeldTyp field = feld[1];
  AllTyp game = all;
  game.Aktuellebefehlsdatei = "S001Z005.BEF";  // chosen before phase 1
  Phasentabelle[1].Routine = [] { StoreCmd(Befehlszahl, "1 ST 25"); };
  Phasentabelle[49].Routine = [] { Proc("ST", KaputterHandler); };
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_TRUE(verarbeitungsquit);  // nothing is printed
  EXPECT_TRUE(spi[1] == tribe);
  EXPECT_TRUE(feld[1] == field);
  EXPECT_TRUE(all == game);
  EXPECT_EQ(all.Zugnr, 4);
  EXPECT_EQ(Spielschalter(), (Schalter{true, false, false}));
  EXPECT_FALSE(Exists("spiel/S001Z005.GUB"));
  EXPECT_EQ(Get("spiel/S001Z005.MLD"), "alt\n");  // the older file stays
  EXPECT_TRUE(NoTemporaryFiles());
  EXPECT_FALSE(MdOffen());
  EXPECT_TRUE(BefListe.empty());
  const std::size_t last = keys.Waits() - 1;
  EXPECT_TRUE(keys.Showed(last, "*** Programmfehler in Phase 50 (* Schweine kaufen)"));
  EXPECT_TRUE(keys.Showed(last, "*** Stamm 1; Befehlszeile: 1 ST 25"));
  EXPECT_TRUE(keys.Showed(last, "*** Wert außerhalb des Bereichs"));
  EXPECT_TRUE(keys.Showed(last, " *** Verarbeitung der Befehlsdatei abgebrochen. <TASTE> ***"));
}

TEST_F(TurnTest, AProgrammingErrorOutsideAnOrderNamesNoTribe) {
  Orders(kOrders);
  Phasentabelle[99].Routine = [] { ThrowProgramError("kaputt"); };
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(2, "*** Programmfehler in Phase 100 (* Charisma ausspielen)"));
  EXPECT_TRUE(keys.Showed(2, "*** Stamm: keiner; Befehlszeile: keine"));
  EXPECT_EQ(all.Zugnr, 4);
}

TEST_F(TurnTest, MemoryRunningOutInAPhaseAbandonsTheTurnLikeAProgrammingError) {
  Orders(kOrders);
  Put("spiel/S001Z005.MLD", "alt\n");
  Phasentabelle[99].Routine = [] { throw std::bad_alloc(); };
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  EXPECT_TRUE(keys.Showed(2, "*** Programmfehler in Phase 100 (* Charisma ausspielen)"));
  EXPECT_TRUE(keys.Showed(2, "*** Speicher voll!"));
  EXPECT_TRUE(keys.Showed(2, "*** Der Spielstand ist wie vor der Verarbeitung; nichts wurde gesichert."));
  EXPECT_TRUE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 4);
  EXPECT_FALSE(Exists("spiel/S001Z005.GUB"));
  EXPECT_EQ(Get("spiel/S001Z005.MLD"), "alt\n");
  EXPECT_TRUE(NoTemporaryFiles());
}

// Messages of phase 2 come before the message file exists.
TEST_F(TurnTest, EarlyMessagesFollowTheFirstLine) {
  Orders(std::string("#LAHM\n") + kOrders);
  TurnKeys keys({kCtrlEnter, 'j', ' '});
  Verarbeitung();
  const std::string mld = Get("spiel/S001Z005.MLD");
  EXPECT_EQ(mld.substr(0, 12), "9997 5\n9999 ") << mld;
}

TEST_F(TurnTest, ASecondTurnInTheSameRunFindsItsOrders) {
  Orders(kOrders);
  {
    TurnKeys keys({kCtrlEnter, 'j', ' '});
    Verarbeitung();
  }
  Put("spiel/S001Z006.BEF", "#BEF 1 6 1\nST 20\n");
  // The poor tribes got settlers in the first year and may revolt in the
  // second (the draws follow the clock): 'a' accepts the first new
  // leader's name and all after it, or else ends the turn's last wait.
  TurnKeys keys({kCtrlEnter, 'j', 'a', ' '});
  Verarbeitung();
  EXPECT_EQ(all.Aktuellebefehlsdatei, "S001Z006.BEF");
  EXPECT_EQ(all.Zugnr, 6);
  EXPECT_EQ(FirstLine("S001Z006.MLD"), "9997 6");
}

}  // namespace
}  // namespace gub
