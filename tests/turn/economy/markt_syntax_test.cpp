// Market orders as a player writes them: each line goes through the syntax
// test with the shipped table first, and only a line that passes reaches
// the market.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "turn/economy/markt.h"

namespace gub {
namespace {

using test::EconomyTest;

class MarktSyntaxTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    CompleteWorld();
    SetzeSpSch(1, AVSch);
    SpielerTyp& t = spi[1];
    t.Gold = 1000;
    t.Sklaven = 10;
    t.Kaufleute = 1000000;
    t.Wirtschaftsindex = 50;
    t.PV[HolzCode] = 10;
    all.SpecialOfferArt = HolzCode;
    all.SpecialOfferMenge = 5;
  }

};

TEST_F(MarktSyntaxTest, LinesThatPassTheSyntaxTestReachTheMarkets) {
  struct Case {
    std::string order;
    int16_t syntax;
    bool (*done)();
  };
  const std::vector<Case> table = {
      {"VK 1 4", 0, [] { return spi[1].PV[HolzCode] == 6; }},
      {"VK 1 0", 0, [] { return spi[1].Wirtschaftsindex == 47; }},
      {"VK 25 4", Syntaxfehler, nullptr},
      {"VK 1 4 2", ZuvieleParameter, nullptr},
      {"AV 1", 0, [] { return spi[1].PV[HolzCode] == 0; }},
      {"GB 5 100", 0, [] { return spi[1].PV[HolzCode] == 15 && spi[1].Gold == 900; }},
      {"KS 2 100", 0, [] { return spi[1].Sklaven == 12; }},
      {"KS 0 100", Syntaxfehler, nullptr},
      {"AS 3 30", 0, [] { return spi[1].Sklaven == 10; }},  // no buyer
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
    if (c.syntax != 0) continue;
    InitCmd();
    StoreCmd(Befehlszahl, "1 " + c.order);
    ScriptRandom({0.0, 0.0});  // the market seller: 25 slaves at 20 G
    VKProc();
    KflOffer();
    Sklavmkt();
    ScriptRandom({});
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace gub
