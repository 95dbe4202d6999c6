// The order generator: who receives orders, the tail appended to the
// orders file, the second generation on the same file.
#include <gtest/gtest.h>

#include <string>

#include "console/comp.h"
#include "console_fixture.h"
#include "game/dekl.h"
#include "platform/files.h"
#include "platform/screen.h"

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
  void Schreibe(const std::string& inhalt) { platform::WriteAllBytes(Datei(), inhalt); }
  std::string Inhalt() const { return platform::ReadAllBytes(Datei()); }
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
  ASSERT_TRUE(Computerbefehle(true, true));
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
  ASSERT_TRUE(Computerbefehle(true, true));
  const std::string first = Inhalt();
  ASSERT_TRUE(Computerbefehle(true, true));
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
    ASSERT_TRUE(Computerbefehle(f.bitgub, f.nmr));
    EXPECT_EQ(Inhalt(), "## nichts\n" + f.tail) << f.bitgub;
  }
}

}  // namespace

}  // namespace gub
