// The spy's chance test, the blur and the spy report.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "support/game_world.h"

namespace gub {
namespace {

using test::GameTest;

using SpyTest = GameTest;

TEST_F(SpyTest, WahrschPassesWhenTheDrawIsAtMostTheChance) {
  struct Case {
    int32_t stake;
    uint8_t weight;
    double draw;
    bool passes;
  };
  // p = 0.9 (1 - (1 - w^2/442)^passes); 1 pass for stake 1, 3 for 150, 6 for 1000.
  const Case cases[] = {
      {1, 21, 0.89796, true},     {1, 21, 0.89797, false},    // 0.8979638
      {1, 1, 0.002036, true},     {1, 1, 0.002037, false},    // 0.0020362
      {150, 1, 0.006094, true},   {150, 1, 0.006095, false},  // 0.0060948
      {1000, 1, 0.012148, true},  {1000, 1, 0.012149, false}, // 0.0121483
      {0, 1, 0.002036, true},     {-7, 1, 0.002037, false},   // one pass as for 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stake << " " << int(c.weight) << " " << c.draw);
    ScriptRandom({c.draw, 0.5});
    EXPECT_EQ(Wahrsch(1, c.stake, c.weight), c.passes);
    EXPECT_EQ(ScriptedRandomLeft(), 1u);  // exactly one draw
  }
}

TEST_F(SpyTest, AnAllKnowingSpyPassesEveryTestButStillDraws) {
  SetzeSpSch(2, AllWissendSch);
  ScriptRandom({0.99, 0.5});
  EXPECT_TRUE(Wahrsch(2, 1, SehrSelten));
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  ScriptRandom({0.99});
  EXPECT_FALSE(Wahrsch(1, 1, SehrSelten));
  ScriptRandom({0.99});
  EXPECT_FALSE(Wahrsch(9, 1, SehrSelten));  // no such tribe: no switch to read
}

TEST_F(SpyTest, UngefBlursByUpToTheValueOverTheRootOfTheStake) {
  struct Case {
    int32_t count, stake;
    double u1, u2;
    int32_t expected;
  };
  const Case cases[] = {
      {100, 1, 0.0, 0.5, 150},      // root 1: off by up to the whole value
      {100, 1, 0.75, 0.0, 25},      // u1 is drawn first and subtracted
      {100, 10000, 0.0, 0.999, 101}, // root 100: off by a hundredth
      {100, 10001, 0.5, 0.0, 100},  // k = 1: 99.5 rounds away from zero
      {10, 1, 0.99, 0.0, 0},        // 0.1 rounds to 0
      {5, 0, 0.0, 0.5, 8},          // a stake below 1 counts as 1; 7.5 rounds up
      {5, -40, 0.0, 0.5, 8},
      {-100, 1, 0.0, 0.5, 0},       // never below 0
      {std::numeric_limits<int32_t>::max(), 1, 0.0, 0.5, std::numeric_limits<int32_t>::max()},
      {7, 49, 0.3, 0.9, 8},         // root 7: k = 1, 7 + 0.6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " " << c.stake);
    ScriptRandom({c.u1, c.u2});
    EXPECT_EQ(Ungef(c.count, c.stake), c.expected);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
  }
}

}  // namespace
}  // namespace gub
