// The order generator: who receives orders, the tail held behind the
// orders file (the file itself stays as typed), the second generation.
#include <gtest/gtest.h>

#include <string>

#include "game/befdatei.h"
#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/computer_game.h"
#include "support/console_fixture.h"
#include "support/key_recorder.h"
#include "turn/computer/comp.h"
#include "turn/economy/einlesen.h"

namespace gub {

namespace {

// Game 1 after turn 1 (no insults yet), tribes 1..3 at home on fields 1, 6
// and 16; tribe 1 computer-led, 2 and 3 human-led; the orders file of turn 2.
class CompTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SmallWorld();
    all.Spielnr = 1;
    all.Zugnr = 1;
    all.Aktuellebefehlsdatei = "S001Z002.BEF";
    LoescheSpSch(1, Menschschalter);
    Kfg.NMRString = "Keine Befehle.";
    ResetComp();
  }
  void TearDown() override {
    ResetComp();
    ConsoleTest::TearDown();
  }
  std::string Datei() const { return Spiel("S001Z002.BEF"); }
  // A typed file, no tail held.
  void Schreibe(const std::string& inhalt) {
    platform::WriteAllBytes(Datei(), inhalt);
    Computeranhang.clear();
  }
  // The orders file as the turn reads it: as typed, with the tail held.
  std::string Inhalt() const { return BefehlsdateiMitAnhang(); }
  static bool AufDemSchirm(const std::string& text) {
    for (int y = 1; y <= 25; ++y)
      if (platform::RowText(y).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(CompTest, WithoutOrdersRoomOnlyTheHeadLinesAndTheSilentPlayersMessage) {
  Kfg.MaxZuege = 0;
  const std::string typed = "#BEF 1 2 3\nVB 10\n";
  Schreibe(typed);
  Computerbefehle(true, true);
  EXPECT_EQ(Inhalt(), typed +
                          "\n## COMPUTERSTÄMME\n"
                          "#CMP 1 2 1\n"
                          "#M2\n"
                          "Keine Befehle.\n"
                          "#CMP 1 2 2\n");
}

TEST_F(CompTest, ASecondGenerationFindsEveryTribeServedAndLeavesTheFile) {
  Kfg.MaxZuege = 0;
  Schreibe("#3\n");
  Computerbefehle(true, true);
  const std::string first = Inhalt();
  Computerbefehle(true, true);
  EXPECT_EQ(Inhalt(), first);
  EXPECT_TRUE(AufDemSchirm("Generieren von Befehlen überflüssig (jeder Stamm hat welche)."));
}

// One answer yes removes the tribes of the other kind; a dead tribe never
// receives orders; a last line without its line break is ended first.
TEST_F(CompTest, RecipientsByKindAndExistence) {
  Kfg.MaxZuege = 0;
  feld[16].Spielernr = 0;  // tribe 3 is dead
  struct Fall {
    bool bitgub, nmr;
    std::string tail;
  };
  const Fall faelle[] = {
      {true, false, "\n## COMPUTERSTÄMME\n#CMP 1 2 1\n"},
      {false, true, "\n## COMPUTERSTÄMME\n#M2\nKeine Befehle.\n#CMP 1 2 2\n"},
  };
  for (const Fall& f : faelle) {
    Schreibe("## nichts\x1A");
    Computerbefehle(f.bitgub, f.nmr);
    EXPECT_EQ(Inhalt(), "## nichts\n" + f.tail) << f.bitgub;
  }
}

// Blocks of every kind, anywhere and also empty, keep their tribes from the
// generation; a head for another game or turn is shown and keeps its tribe.
TEST_F(CompTest, TribesWithABlockOfTheirOwnReceiveNone) {
  Kfg.MaxZuege = 0;
  LoescheSpSch(3, Menschschalter);
  struct Fall {
    std::string typed;
    std::string tail;
    int fenster;  // "Spieler 3: Befehle für falsches Spiel oder Jahr." windows
  };
  const Fall faelle[] = {
      {"#bef 1 2 1\nVB 10\n#CMP 1 2 2\n#3\n", "", 0},
      {"## Kopf\n  #CMP 1,2,3\n#BEF 1 2 2\n#1\nPT\n", "", 0},
      {"#BEF 7 2 3\n#BEF 1 2 1\n#2\n", "#CMP 1 2 3\n", 1},
      {"#CMP 1 5 3\n#BEF 1 1 3\n#1\n#2\n", "#CMP 1 2 3\n", 2},
  };
  for (const Fall& f : faelle) {
    test::ScreenAtKey keys;
    Schreibe(f.typed);
    Computerbefehle(true, true);
    if (f.tail.empty()) {
      EXPECT_EQ(Inhalt(), f.typed) << f.typed;
      EXPECT_TRUE(AufDemSchirm("Generieren von Befehlen überflüssig (jeder Stamm hat welche)."));
    } else {
      EXPECT_EQ(Inhalt(), f.typed + "\n## COMPUTERSTÄMME\n" + f.tail) << f.typed;
    }
    EXPECT_EQ(keys.Showing("Spieler 3: Befehle für falsches Spiel oder Jahr."), f.fenster)
        << f.typed;
  }
}

// Game 1 after turn 4. Tribe 1 (computer-led, 500 gold, 100 peasants, 500
// food, tax 40, tribe 2 heads its enemy list) and tribe 2 (human-led, sent
// nothing, tribe 1 heads its list) get orders; tribe 3 has its block. Clock
// 10:30:00.00. Draws up to tribe 1's insult: 9 shuffles of 3 while forming
// alliances; ZW r(100), EB r(16), BS r(100), 199 × r(9) for sites and a
// shuffle of 16, the march's distance u, a shuffle of 16 and r(0) twice,
// EM r(100); then u < 0.5 for the insult and r(8) for its line. Seed 3
// gives u = 0.0724 and line 6, seed 5 u = 0.7608.
TEST_F(CompTest, TheWholeSequenceUnderAFixedSeedAndClock) {
  all.Zugnr = 4;
  all.Aktuellebefehlsdatei = "S001Z005.BEF";
  Kfg.MaxZuege = 50;
  SpielerTyp& t1 = spi[1];
  t1.Gold = 500;
  t1.Bauern = 100;
  t1.PV[LECode] = 500;
  t1.Steuersatz = 40;
  t1.Hitliste[1] = 2;
  spi[2].Hitliste[1] = 1;
  std::string schimpf;
  for (int i = 1; i <= 8; ++i) schimpf += "Schimpf " + std::to_string(i) + "\n";
  platform::WriteAllBytes(Prog("GUBCVON"), "## Liste\n" + schimpf);
  bool ok = false;
  Schimpfeinlesen(ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(SchimpfZahl, 8);
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  struct Fall {
    uint32_t seed;
    std::string insult;
  };
  const Fall faelle[] = {{3, "#MV 2 1\nSchimpf 6\n"}, {5, ""}};
  for (const Fall& f : faelle) {
    const std::string typed = "#BEF 1 5 3\nVB 10\n";
    platform::WriteAllBytes(Spiel("S001Z005.BEF"), typed);
    Computeranhang.clear();
    RandomSeed = f.seed;
    Computerbefehle(true, true);
    EXPECT_EQ(BefehlsdateiMitAnhang(),
              typed +
                  "\n## COMPUTERSTÄMME\n"
                  "#CMP 1 5 1\n"
                  "PT\n"
                  "ST 20\n"
                  "TE 100\n"
                  "VB 200\n" +
                  f.insult +
                  "#M2\n"
                  "Keine Befehle.\n"
                  "#CMP 1 5 2\n"
                  "PT\n")
        << f.seed;
  }
  platform::SetTestTime(std::nullopt);
  EXPECT_EQ(spi[1].Gold, 500);  // no record but the alliances changes
}

// The tail is only held: the file stays as typed until the turn is saved,
// and the file's last line is ended before the tail.
TEST_F(CompTest, TheFileStaysAsTyped) {
  Kfg.MaxZuege = 0;
  const std::string typed = "#BEF 1 2 3\nVB 10";
  Schreibe(typed);
  Computerbefehle(true, true);
  EXPECT_EQ(platform::ReadAllBytes(Datei()), typed);
  EXPECT_EQ(Computeranhang, "\n## COMPUTERSTÄMME\n#CMP 1 2 1\n#M2\nKeine Befehle.\n#CMP 1 2 2\n");
  EXPECT_EQ(Inhalt(), typed + "\n" + Computeranhang);
}

// A generated tail passes the syntax test and is read into the order list;
// the insult's message block gives no orders.
TEST_F(CompTest, GeneratedBlocksPassTheSyntaxTestAndAreRead) {
  all.Zugnr = 4;
  all.Aktuellebefehlsdatei = "S001Z005.BEF";
  Kfg.MaxZuege = 50;
  LoescheSpSch(2, Menschschalter);
  for (int sp = 1; sp <= 3; ++sp) {
    SpielerTyp& t = spi[sp];
    t.Gold = 20000 * sp;
    t.Bauern = 3000;
    t.Sklaven = 200;
    t.Schweine = 500;
    t.Kaufleute = 400;
    t.Steuersatz = 30;
    for (int p = 1; p <= Prodzahl; ++p) t.PV[p] = 300;
    for (auto& q : t.Preisprofil) q = 100;
    t.Hitliste[1] = static_cast<int16_t>(sp % 3 + 1);
    feld[t.Feldnr].Soldaten = 500;
    feld[t.Feldnr].Burgklasse = 2;
  }
  for (int f = 2; f <= 5; ++f) feld[f].Kontrolleur = 1;
  feld[3].Burgklasse = 1;
  feld[3].Soldaten = 400;
  platform::WriteAllBytes(Spiel("S001Z005.BEF"), "## leer\n");
  RandomSeed = 11;
  Computerbefehle(true, true);
  const std::string datei = Spiel("S001Z005.BEF");
  const std::string inhalt = BefehlsdateiMitAnhang();
  platform::WriteAllBytes(datei, inhalt);  // as the save writes it
  Computeranhang.clear();
  int16_t code = -1;
  int32_t zeile = -1;
  FileTesting(datei, code, zeile);
  EXPECT_EQ(code, 0) << "line " << zeile << "\n" << inhalt;
  ResetEinlesen();
  Einlesen();
  // Every order line of the three blocks, and nothing else, is in the list.
  int erwartet = 0;
  std::size_t pos = 0;
  bool imBlock = false;
  while (pos < inhalt.size()) {
    const std::size_t ende = inhalt.find('\n', pos);
    const std::string z = inhalt.substr(pos, ende - pos);
    pos = ende + 1;
    if (!z.empty() && z[0] == '#') {
      imBlock = z.rfind("#CMP", 0) == 0;
    } else if (imBlock && !z.empty()) {
      ++erwartet;
    }
  }
  EXPECT_GT(erwartet, 20);
  EXPECT_EQ(Befehlszahl, erwartet) << inhalt;
  ResetEinlesen();
}

// ---- Tails that pass the syntax test ----------------------------------------------

// Rich tribes with castles, armies, monsters and every order unlocked, so
// that the rules aimed at the home write; some with amounts beyond nine
// digits.
void Reich(bool ueberGross) {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    SpielerTyp& t = spi[sp];
    t.Gold = ueberGross ? 2000000000 : 90000;
    t.Bauern = ueberGross ? 1500000000 : 20000;
    t.Schweine = ueberGross ? 1800000000 : 5000;
    t.Sklaven = 3000;
    t.Kaufleute = 3000;
    t.UnterhZahl = 3;
    for (int p = 1; p <= Prodzahl; ++p) t.PV[p] = ueberGross ? 1900000000 : 4000;
    for (int s = 1; s <= 240; ++s) SetzeSpSch(sp, static_cast<TribeSwitch>(s));
    LoescheSpSch(sp, Menschschalter);
    FeldTyp& h = feld[t.Feldnr];
    h.Soldaten = 3000;
    h.Burgklasse = 3;
    t.Hitliste[1] = static_cast<int16_t>(sp % Kfg.SpielerOg + 1);
  }
}

class GeneratedTailTest : public test::ConsoleTest {
 protected:
  // Generates the orders of every tribe for an empty orders file and tests
  // the file with its tail; the tail, and false with its text when refused.
  bool TailPasses(std::string& tail) {
    all.Aktuellebefehlsdatei = "S007Z001.BEF";
    platform::WriteAllBytes(Spiel("S007Z001.BEF"), "## leer\n");
    Computerbefehle(true, true);
    tail = Computeranhang;
    platform::WriteAllBytes(Spiel("S007Z001.BEF"), BefehlsdateiMitAnhang());
    Computeranhang.clear();
    int16_t code = -1;
    int32_t zeile = -1;
    FileTesting(Spiel("S007Z001.BEF"), code, zeile);
    EXPECT_FALSE(FileTestingAbgebrochen);
    if (code != 0) tail = "line " + std::to_string(zeile) + ", code " + std::to_string(code) + "\n" + tail;
    return code == 0;
  }
};

TEST_F(GeneratedTailTest, EveryGeneratedLinePassesTheSyntaxTest) {
  struct Welt {
    const char* name;
    bool eroberteHeime;
    bool herrenlos;  // the homes without any controller
    bool ueberGross;
  };
  const Welt welten[] = {
      {"homes at home", false, false, false},
      {"every home held by the next tribe", true, false, false},
      {"homes without a controller", true, true, false},
      {"amounts beyond nine digits", false, false, true},
      {"conquered homes and huge amounts", true, false, true},
  };
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  for (const Welt& w : welten) {
    for (const uint32_t seed : {1u, 7u, 59u, 4711u, 20261215u}) {
      SCOPED_TRACE(std::string(w.name) + ", seed " + std::to_string(seed));
      test::MakeComputerGame(12, 12, 16);
      GubProgrammPfad = Prog("");
      Kfg.PfadSpielD = Spiel("");
      Kfg.MaxZuege = 50;
      ASSERT_GT(Spellanzahl, 0);
      Reich(w.ueberGross);
      if (w.eroberteHeime) {
        for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
          feld[spi[sp].Feldnr].Kontrolleur =
              static_cast<int16_t>(w.herrenlos ? 0 : sp % Kfg.SpielerOg + 1);
        }
      }
      RandomSeed = seed;
      ResetComp();
      test::WaitingKeys keys("", test::KeyRecorder::WhenDone::AnswerEsc);
      std::string tail;
      EXPECT_TRUE(TailPasses(tail)) << tail;
      EXPECT_GT(tail.size(), 1000u);
      EXPECT_EQ(keys.Waits(), 0u) << keys.At(0).Text();
    }
  }
  platform::SetTestTime(std::nullopt);
}

}  // namespace

}  // namespace gub
