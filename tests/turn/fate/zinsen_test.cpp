#include "turn/fate/zinsen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "spaetjahr_world.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;
using ZinsenTest = test::SpaetjahrTest;

TEST_F(ZinsenTest, EveryTribeWithInterestGoldIsPaidItOnce) {
  spi[1].Gold = 1000;
  spi[1].Goldboerse = 10;
  IncGold(1, 2500);  // 250 G of interest
  spi[2].Gold = 100;
  spi[3].Zinsgold = -5;  // an edited record: nothing
  spi[4].Gold = INT32_MAX - 1;
  spi[4].Zinsgold = 7;
  Zinsenzahlen();
  EXPECT_EQ(TakeLines(), (Lines{"1 Zinsen 250", "4 Zinsen 7"}));
  EXPECT_EQ(spi[1].Gold, 3750);
  EXPECT_EQ(spi[1].Zinsgold, 250);  // left for the next year's initialisation
  EXPECT_EQ(spi[2].Gold, 100);
  EXPECT_EQ(spi[3].Gold, 0);
  EXPECT_EQ(spi[4].Gold, INT32_MAX);  // held at the bound
}

}  // namespace
}  // namespace gub
