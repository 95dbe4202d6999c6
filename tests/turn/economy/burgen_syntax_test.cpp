// Bribery, castle, monster and recruiting orders as a player writes them: each block
// goes through the syntax test with the shipped table first, and only a
// block that passes reaches its handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/konst.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "turn/economy/bestech.h"
#include "turn/economy/burgen.h"
#include "turn/economy/rekru.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;

// Tribe 1 knows every order here and controls the castle of field 2 and
// the empty field 3.
class BurgenSyntaxTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    CompleteWorld();
    for (TribeSwitch s : {BBSch, KenntBoostKarawanenSch, FSSch, EB2Sch}) SetzeSpSch(1, s);
    SpielerTyp& t = spi[1];
    t.Gold = 100000;
    t.PV[SteinCode] = 1000;
    t.PV[KarrenCode] = 250;
    t.PV[MolochCode] = 2;
    t.UnterhZahl = 5;
    t.Bauern = 300;
    feld[2].HeerKlasse = 1;
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    feld[2].Terrainart = Gebirge;
    feld[3].Kontrolleur = 1;
    ResetBurgen();
  }
  void TearDown() override {
    ResetBurgen();
    EconomyTest::TearDown();
  }
  // Each line of the block in order to its handler.
  static void Run(const std::string& block) {
    InitBurgliste();
    std::string rest = block;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string line = rest.substr(0, end);
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
      const std::string code = line.substr(0, 2);
      const std::string c = RechterTeil(line);
      if (code == "BB") BBProc(1, c);
      if (code == "BK") BKProc(1, c);
      if (code == "FS") FSProc(1, c);
      if (code == "EB") EBProc(1, c);
      if (code == "MO") MOProc(1, c);
      if (code == "ZB") ZBProc(1, c);
    }
    Burgreport();
    RekruIni();
    Rekrutieren();
    ZSProc();
  }
};

TEST_F(BurgenSyntaxTest, BlocksThatPassTheSyntaxTestReachTheHandlers) {
  struct Case {
    std::string block;
    int16_t syntax;
    bool (*done)();
  };
  const std::vector<Case> table = {
      {"BB 8", 0, [] { return spi[2].Bestecher == 1; }},
      {"BB 37", Syntaxfehler, nullptr},
      {"BB 8\nBB 8", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"BK", 0, [] { return LiesSpSch(1, BoostkarawanenSch); }},
      {"BK 1", ZuvieleParameter, nullptr},
      {"BK\nBK", ZuvielGleicheBefehle, nullptr},
      {"FS 2", 0, [] { return LiesFeldSch(2, FestungSch); }},
      {"FS 8", Syntaxfehler, nullptr},
      // Two raises of one castle in one turn.
      {"EB 2\nEB 2 30", 0, [] { return feld[2].Burgklasse == 3 && feld[2].NeuRekrus == 30; }},
      // The sign passes the test; the handler refuses the count.
      {"EB 3 -1", 0, [] { return feld[3].Burgklasse == 0 && feld[3].NeuRekrus == 0; }},
      {"EB 8", Syntaxfehler, nullptr},
      {"MO 2\nMO 3", 0, [] { return LiesFeldSch(2, MolochSchalter) && spi[1].PV[MolochCode] == 1; }},
      {"MO 2\nMO 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      // ZB orders for one field add up; ZS hires for the field's soldiers.
      {"ZB 2 30\nZB 2 20\nZS 2 100000", 0,
       [] { return feld[2].Soldaten == 50 && feld[2].Soeldner == 100; }},
      {"ZB 3 10", 0, [] { return feld[3].NeuRekrus == 0; }},  // no castle there
      {"ZS 8 100", Syntaxfehler, nullptr},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.block);
    BuildWorld();
    ASSERT_EQ(ShippedSyntax(k.block), k.syntax);
    if (k.syntax != 0) continue;
    InitCmd();
    std::string rest = k.block;
    for (std::size_t end; (end = rest.find('\n')) != std::string::npos; rest = rest.substr(end + 1))
      StoreCmd(Befehlszahl, "1 " + rest.substr(0, end));
    StoreCmd(Befehlszahl, "1 " + rest);
    ScriptRandom({0.0, 0.0});
    Run(k.block);
    ScriptRandom({});
    EXPECT_TRUE(k.done());
  }
}

}  // namespace
}  // namespace gub
