/*
 * Checks the basic routines: the seeded random generator and its scripted draws, the Zufall
 * permutation, dice expressions, tribe and soldier counts, caps, market prices, gold booking, name
 * forms in the four grammatical cases, plural texts and the text helpers of the orders reader.
 * RulesTest builds the small world, sets RandomSeed to 0 and clears the fixed test clock on
 * teardown, so a time set with FixClock never reaches another test. Random results are compared
 * with seeds worked out by hand from the generator formula, and the block and permutation routines
 * with the same draws made one at a time. Error paths are checked through the screen text and key
 * waits they cause, or as a thrown ProgramError.
 */
#include "game/rout1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "game/dekl.h"
#include "support/key_recorder.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {
namespace {

// The small world of the game tests (tribes 1, 2, 3 at home on fields 1, 6
// and 16 of a 4 x 4 map), a fresh toolkit and seed 0.
class RulesTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fixed seed makes each test draw the same numbers.
    RandomSeed = 0;
  }
  void TearDown() override {
    // FixClock installs a test time; clearing it here returns later tests to the real clock.
    platform::SetTestTime(std::nullopt);
    GameTest::TearDown();
  }

  // Harvest 100, market factor 1.0 and every tribe's price profile 100.
  static void NormalMarket() {
    // With harvest 100, factor 1.0 and profile 100 each of these steps leaves the price unchanged,
    // so only base price and terrain remain.
    for (int16_t& harvest : all.Ernte) harvest = 100;
    for (double& factor : all.MarktFaktor) factor = 1.0;
    for (int p = 1; p <= Kfg.SpielerOg; ++p)
      for (uint8_t& profile : spi[p].Preisprofil) profile = 100;
  }

  // Sets a fixed time of day, which Randomize and TimeSeedValue read.
  static void FixClock(int hour, int minute, int second, int hundredths) {
    platform::DateTime t;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.hundredths = hundredths;
    platform::SetTestTime(t);
  }
};

// ---- Random generator --------------------------------------------------------

// From seed 12345, each draw steps seed := seed * 134775813 + 1 mod 2^32
// and takes (seed * n) div 2^32. Worked out by hand.
TEST_F(RulesTest, DrawsFollowTheGeneratorFormula) {
  struct Step {
    uint32_t seed;
    int32_t below100, below65535, below1000000;
  };
  const Step steps[] = {
      {1655067934u, 38, 25253, 385350},
      {1242767767u, 28, 18962, 289354},
      {342459380u, 7, 5225, 79735},
      {2377737157u, 55, 36280, 553610},
      {2721613530u, 63, 41527, 633675},
  };
  // Each step starts from the seed the previous step reached, and every bound is tried from that
  // same state, so all four draws come from one generator step.
  uint32_t before = 12345;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.seed);
    RandomSeed = before;
    EXPECT_EQ(Random(100), s.below100);
    // A draw advances the seed exactly once.
    EXPECT_EQ(RandomSeed, s.seed);
    RandomSeed = before;
    EXPECT_EQ(Random(65535), s.below65535);
    RandomSeed = before;
    EXPECT_EQ(Random(1000000), s.below1000000);  // a bound beyond 16 bits
    RandomSeed = before;
    // A real draw is the new seed divided by 2^32.
    EXPECT_DOUBLE_EQ(Random(), s.seed / 4294967296.0);
    before = s.seed;
  }
}

// A bound of 0 or below returns 0 but still advances the seed, so the draws after it stay in step.
TEST_F(RulesTest, ABoundOfZeroOrLessGivesZeroAndStillSteps) {
  for (int32_t n : {0, -1, -65536}) {
    RandomSeed = 12345;
    EXPECT_EQ(Random(n), 0);
    EXPECT_EQ(RandomSeed, 1655067934u);
  }
}

// A block of draws is the same as that many draws one after another, for
// block lengths around the eight interleaved chains and any bound; a script
// is served first and the generator goes on from its last value.
TEST_F(RulesTest, ABlockOfDrawsIsTheDrawsInARow) {
  for (int32_t n : {25, 1000, 1, 0, -3, 65536, INT32_MAX}) {
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 23u, 100u}) {
      for (bool scripted : {false, true}) {
        SCOPED_TRACE(testing::Message() << "n " << n << ", length " << length
                                        << (scripted ? ", scripted" : ""));
        // Three scripted values are served before the generator; lengths above 3 also check that
        // the block goes on from the seed afterwards.
        const std::vector<double> script = {0.5, 0.999, 0.25};
        RandomSeed = 987654321u;
        if (scripted) ScriptRandom(script);
        std::vector<int32_t> expected(length);
        for (int32_t& v : expected) v = Random(n);
        // The block must leave the seed where the single draws left it.
        const uint32_t seedAfter = RandomSeed;

        RandomSeed = 987654321u;
        if (scripted) ScriptRandom(script);
        std::vector<int32_t> block(length);
        RandomFill(n, block);
        EXPECT_EQ(block, expected);
        EXPECT_EQ(RandomSeed, seedAfter);
        // Cleared because lengths 0 and 1 leave script values unused, which would shift the next
        // case.
        ScriptRandom({});
      }
    }
  }
}

TEST_F(RulesTest, RealDrawsStayBelowOne) {
  // The largest seed gives the largest real below 1, so Random(1000) reaches 999 but never 1000.
  RandomSeed = 1298181734u;  // steps to 2^32 - 1
  EXPECT_DOUBLE_EQ(Random(), 4294967295.0 / 4294967296.0);
  RandomSeed = 1298181734u;
  EXPECT_EQ(Random(1000), 999);
  RandomSeed = 649090867u;  // steps to 0
  EXPECT_EQ(Random(), 0.0);
}

TEST_F(RulesTest, ReseedingFoldsTheTimeOfDayIntoTheSeed) {
  FixClock(12, 34, 56, 78);
  // low word 12 * 256 + 34 = 0x0C22, high word 56 * 256 + 78 = 0x384E
  EXPECT_EQ(TimeSeedValue(), 0x384E0C22u);
  RandomSeed = 0x12345678u;
  Randomize();
  // Randomize XORs the time value into the seed instead of replacing it.
  EXPECT_EQ(RandomSeed, 0x12345678u ^ 0x384E0C22u);
}

// ---- Zufall --------------------------------------------------------------------

// Follows the permutation from position 1: a single cycle comes back to 1
// only after visiting all n positions.
int CycleLength(int n) {
  // Stops after n + 1 steps, so a permutation that never returns to 1 still ends the loop.
  int length = 0;
  int i = 1;
  do {
    i = RndZahl[i];
    ++length;
  } while (i != 1 && length <= n);
  return length;
}

TEST_F(RulesTest, ZufallGivesOneSingleCycleWithoutFixedPoint) {
  for (int n : {2, 3, 17, 8100}) {
    for (uint32_t seed : {0u, 1u, 4242u, 0xDEADBEEFu}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
      // The hundredths follow the seed, so the clock differs between cases.
      FixClock(8, 15, 0, seed % 100);
      RandomSeed = seed;
      Zufall(n);
      std::set<int> seen;
      for (int i = 1; i <= n; ++i) {
        // No position maps to itself.
        EXPECT_NE(RndZahl[i], i);
        seen.insert(RndZahl[i]);
      }
      // Exactly n distinct values from 1 to n: a permutation of 1..n.
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(*seen.begin(), 1);
      EXPECT_EQ(*seen.rbegin(), n);
      EXPECT_EQ(CycleLength(n), n);
    }
  }
}

TEST_F(RulesTest, ZufallOfOneOrTwo) {
  // With one position the only permutation is the identity.
  Zufall(1);
  EXPECT_EQ(RndZahl[1], 1);
  for (uint32_t seed : {0u, 77u, 0xFFFFFFFFu}) {
    RandomSeed = seed;
    // For n = 2 the single step draws j = 1 + 1 + Random(1) = 2, so the result is a swap for every
    // seed.
    Zufall(2);
    EXPECT_EQ(RndZahl[1], 2);
    EXPECT_EQ(RndZahl[2], 1);
  }
}

// Seed 0 xor 8639999 (23:59:59.99), then j = i + 1 + Random(5 - i) for
// i = 1..4, by hand: draws 2, 0, 0, 0.
TEST_F(RulesTest, ZufallIsReproducibleWithAFixedClock) {
  FixClock(23, 59, 59, 99);  // time value 0x3B63173B
  RandomSeed = 0;
  Zufall(5);
  const int16_t expected[] = {5, 4, 2, 1, 3};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(RndZahl[i], expected[i - 1]) << i;
  EXPECT_EQ(RandomSeed, 4041408423u);
}

// The clock is the same for both calls, but the seed has moved on after the first, so XORing the
// same time value gives a different start.
TEST_F(RulesTest, CallsWithinOneHundredthGiveDifferentPermutations) {
  FixClock(9, 0, 0, 0);
  Zufall(17);
  std::vector<int16_t> first(RndZahl.begin(), RndZahl.begin() + 17);
  Zufall(17);
  std::vector<int16_t> second(RndZahl.begin(), RndZahl.begin() + 17);
  EXPECT_NE(first, second);
}

// The permutation and the seed after it are those of the written loop,
// one draw j = i + 1 + Random(n - i) after another, also behind scripted
// draws.
TEST_F(RulesTest, ZufallDrawsAsTheWrittenLoop) {
  for (int n : {3, 9, 64, 8100}) {
    for (bool scripted : {false, true}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << (scripted ? ", scripted" : ""));
      FixClock(10, 20, 30, 40);
      RandomSeed = 123456789u;
      if (scripted) ScriptRandom({0.999, 0.0, 0.5});
      // Zufall reseeds from the clock the same way before drawing, so the reference loop does too.
      Randomize();
      std::vector<int16_t> expected(static_cast<std::size_t>(n));
      for (int i = 1; i <= n; ++i) expected[static_cast<std::size_t>(i - 1)] = static_cast<int16_t>(i);
      for (int i = 1; i < n; ++i) {
        // Each position swaps with one strictly behind it, never itself.
        const int j = i + 1 + Random(n - i);
        std::swap(expected[static_cast<std::size_t>(i - 1)], expected[static_cast<std::size_t>(j - 1)]);
      }
      const uint32_t seedAfter = RandomSeed;

      RandomSeed = 123456789u;
      if (scripted) ScriptRandom({0.999, 0.0, 0.5});
      Zufall(n);
      EXPECT_EQ(std::vector<int16_t>(RndZahl.begin(), RndZahl.begin() + n), expected);
      EXPECT_EQ(RandomSeed, seedAfter);
      ScriptRandom({});
    }
  }
}

TEST_F(RulesTest, ZufallBeyondTheWorkArrayIsAProgramError) {
  // The work array holds 8100 places; 8100 itself passes in the test above.
  EXPECT_THROW(Zufall(8101), ProgramError);
}

// ---- Dice ----------------------------------------------------------------------

TEST_F(RulesTest, DiceWithoutDice) {
  struct Case {
    const char* expression;
    int32_t value;
  };
  // An expression is a sum of numbers and dice terms "countWsides"; blanks are skipped and a
  // trailing sign adds nothing.
  const Case cases[] = {
      {"", 0},
      {"-3", -3},
      {"2+3-1", 4},
      {"W6", 0},                        // no count: no die
      {"  7  ", 7},
      {"10 - 20", -10},
      {"1+1+1+1+1+1+1+1+1+1+1+1", 10},  // cut to 20 characters: "1+1+...+1+"
      {"5+", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    RandomSeed = 99;
    EXPECT_EQ(Dice(c.expression), c.value);
    // None of these expressions rolls a die, so the seed stays unchanged.
    EXPECT_EQ(RandomSeed, 99u);  // nothing drawn
  }
}

// From seed 1 the reals are 0.0314, 0.6847, 0.1964, 0.2729 (by hand), so
// 4W3 rolls 1, 3, 1, 1 and 3W6 rolls 1, 6, 2.
TEST_F(RulesTest, DiceRollsEachDieWithOneDraw) {
  RandomSeed = 1;
  // Each die gives 1 + Trunc(real * sides): 0.0314 * 3 gives 1, 0.6847 * 3 gives 3, then 1 and 1,
  // so 6 + 6 = 12.
  EXPECT_EQ(Dice("4W3+6"), 12);
  EXPECT_EQ(RandomSeed, 1172187917u);
  RandomSeed = 1;
  EXPECT_EQ(Dice("3w6"), 9);  // read upper-cased
  RandomSeed = 1;
  // 10 minus the same 3W6 roll of 9.
  EXPECT_EQ(Dice("10-3W6"), 1);
}

TEST_F(RulesTest, DiceStaysWithinItsRange) {
  for (uint32_t seed = 0; seed < 500; ++seed) {
    // The odd multiplier spreads 500 start seeds over the 32-bit range.
    RandomSeed = seed * 2654435761u;
    const int32_t v = Dice("4W3+6");
    ASSERT_GE(v, 10);
    // Four three-sided dice give 4..12, and the added 6 makes 10..18.
    ASSERT_LE(v, 18);
  }
}

TEST_F(RulesTest, ADiceCountBeyond255IsAProgramError) {
  // Dice counts go up to 255; 256 is rejected before any roll.
  EXPECT_THROW(Dice("256W6"), ProgramError);
  EXPECT_NO_THROW(Dice("255W1"));
}

// ---- Counts and caps -----------------------------------------------------------

TEST_F(RulesTest, CountsOfTribes) {
  // All four tribes are placed as human-led; the steps below remove some of them.
  test::MakeWorld(3, 2, 5);
  for (int p = 1; p <= 4; ++p) test::PlaceTribe(p, p);  // all human-led
  LoescheSpSch(2, Menschschalter);
  LoescheSpSch(3, Menschschalter);
  spi[1].Clan = 2;
  spi[2].Clan = 2;
  spi[4].Clan = 2;
  feld[4].Spielernr = 5;  // tribe 4's home names another tribe: 4 does not exist
  spi[5].Feldnr = 0;      // tribe 5 has no home
  // Only tribes 1, 2 and 3 exist: tribe 4 fails the home check and tribe 5 has no home.
  EXPECT_EQ(Spielerzahl(), 3);
  // Of the existing tribes only tribe 1 keeps Menschschalter; tribe 4 keeps it too but does not
  // exist.
  EXPECT_EQ(Echtspielerzahl(), 1);
  // Tribes 1 and 2 are in clan 2; tribe 4 is in clan 2 but does not exist.
  EXPECT_EQ(Sippenspielerzahl(2), 2);
  EXPECT_EQ(Sippenspielerzahl(0), 0);  // tribe 3 has clan 0 but is not counted
  EXPECT_EQ(Sippenspielerzahl(3), 0);
}

TEST_F(RulesTest, SoldiersOfTheControlledFields) {
  feld[1].Soldaten = 100;  // field 1 is tribe 1's home
  feld[3].Kontrolleur = 1;
  feld[3].Soldaten = 2000000000;
  feld[6].Soldaten = 7;    // tribe 2's home
  // Home field plus controlled field 3; 2000000100 still fits in 32 bits.
  EXPECT_EQ(Soldatensumme(1), 2000000100);
  EXPECT_EQ(Soldatensumme(2), 7);
  EXPECT_EQ(Soldatensumme(3), 0);
  feld[6].Kontrolleur = 1;
  feld[6].Soldaten = 2000000000;
  // The sum is not held at the limit here: going beyond 32 bits throws.
  EXPECT_THROW(Soldatensumme(1), ProgramError);  // beyond 32 bits
}

TEST_F(RulesTest, SpellCountsStopAtTheFirstEmptyPlace) {
  spi[1].Spruch[1] = 5;
  spi[1].Spruch[3] = 7;
  // Counting stops at the first empty place, so Spruch[3] behind the empty Spruch[2] is not
  // counted.
  EXPECT_EQ(Spruchzahl(1), 1);
  for (int i = 1; i <= 5; ++i) spi[1].Spruch[i] = static_cast<int16_t>(i);
  EXPECT_EQ(Spruchzahl(1), 5);
  EXPECT_EQ(Spruchrollenzahl(1), 0);
  for (int i = 1; i <= 20; ++i) spi[1].Spruchrolle[i] = 3;
  EXPECT_EQ(Spruchrollenzahl(1), 20);
  spi[1].Spruchrolle[12] = 0;
  // Scroll places run 1..20; emptying place 12 leaves 11 counted.
  EXPECT_EQ(Spruchrollenzahl(1), 11);
}

TEST_F(RulesTest, ZaubiIndexFindsTheFirstSpellOfTheTable) {
  Zaubi[1].Nummer = 4;
  Zaubi[2].Nummer = 7;
  Zaubi[3].Nummer = 7;
  Zaubi[4].Nummer = 9;  // behind Spellanzahl
  Spellanzahl = 3;
  // Searches indices 1..Spellanzahl and returns the first match; duplicate number 7 gives index 2.
  EXPECT_EQ(ZaubiIndex(7), 2);
  EXPECT_EQ(ZaubiIndex(4), 1);
  // Entries beyond Spellanzahl are not searched, and a number that is not found gives 0.
  EXPECT_EQ(ZaubiIndex(9), 0);
  EXPECT_EQ(ZaubiIndex(0), 0);
}

TEST_F(RulesTest, LevelCaps) {
  SetzeSpSch(2, LabyrinthSch);
  // LabyrinthSch raises MaxWN from 99 to 120 for its tribe but leaves MaxMN at 99.
  EXPECT_EQ(MaxWN(1), 99);
  EXPECT_EQ(MaxWN(2), 120);
  EXPECT_EQ(MaxMN(1), 99);
  EXPECT_EQ(MaxMN(2), 99);
}

TEST_F(RulesTest, MysticFieldsAreTheRootOfTheMapOverOneAndAHalfRoundedUp) {
  struct Case {
    int16_t fields, mystic;
  };
  // Ceil(Sqrt(FeldOg) / 1.5): 100 gives 10 / 1.5 = 6.67, rounded up to 7; 9 gives exactly 2.
  const Case cases[] = {{8100, 60}, {100, 7}, {16, 3}, {4, 2}, {9, 2}, {2025, 30}};
  for (const Case& c : cases) {
    Kfg.FeldOg = c.fields;
    EXPECT_EQ(MystikOg(), c.mystic) << c.fields;
  }
}

// ---- Prices and gold -------------------------------------------------------------

TEST_F(RulesTest, UnitPricesOnEbene) {
  NormalMarket();
  // On Ebene, Stein is divided by 1.1 while Holz and Expensium keep their base price.
  EXPECT_DOUBLE_EQ(RealPreis(1, HolzCode, 1), 15.0);
  EXPECT_NEAR(RealPreis(1, SteinCode, 1), 4.5454545454545, 1e-12);  // 5 / 1.1
  EXPECT_DOUBLE_EQ(RealPreis(1, ExpensiumCode, 1), 600.0);
  EXPECT_EQ(Preis(1, SteinCode, 10), 45);  // 45.45... cut
}

TEST_F(RulesTest, WholePricesRoundTheUnitPriceBeforeTheQuantity) {
  NormalMarket();
  SetzeAllSch(GanzePreise);
  // Rounded to a whole unit price first, then multiplied by the quantity: 7 * 5 = 35.
  EXPECT_DOUBLE_EQ(RealPreis(1, SteinCode, 1), 5.0);
  EXPECT_DOUBLE_EQ(RealPreis(1, SteinCode, 7), 35.0);  // not 31.8
  spi[1].Preisprofil[HolzCode] = 90;                    // 13.5: a half goes up
  EXPECT_DOUBLE_EQ(RealPreis(1, HolzCode, 1), 14.0);
  all.Ernte[SteinCode] = 10000;  // 5 / 100^1.2 / 1.1 = 0.018: at least 1
  // The unit price is at least 1, so 3 units cost 3.
  EXPECT_DOUBLE_EQ(RealPreis(1, SteinCode, 3), 3.0);
}

TEST_F(RulesTest, HarvestDividesByTwoToTheExponent) {
  NormalMarket();
  all.Ernte[DiamantCode] = 200;
  // The price is divided by (Ernte / 100) raised to the product's exponent: 2.0 for Diamant, 1.3
  // for Holz.
  EXPECT_NEAR(RealPreis(1, DiamantCode, 1), 25.0, 1e-9);  // 100 / 2^2.0
  all.Ernte[HolzCode] = 50;
  EXPECT_NEAR(RealPreis(1, HolzCode, 1), 15.0 * std::pow(2.0, 1.3), 1e-9);
}

TEST_F(RulesTest, AHarvestOfZeroBecomesOneHundred) {
  NormalMarket();
  all.Ernte[SalzCode] = 0;
  EXPECT_NEAR(RealPreis(1, SalzCode, 2), 2 * 30 / 1.2, 1e-9);
  // The zero harvest is written back as 100 in all.Ernte, not only used for this price.
  EXPECT_EQ(all.Ernte[SalzCode], 100);
}

TEST_F(RulesTest, ProfileTerrainAndMarketFactor) {
  NormalMarket();
  feld[1].Terrainart = Wald;
  spi[1].Preisprofil[EisenCode] = 80;
  all.MarktFaktor[EisenCode] = 2.0;
  // The price is scaled by profile / 100, divided by the terrain factor of the home field (0.9 for
  // Eisen in Wald) and multiplied by the market factor.
  EXPECT_NEAR(RealPreis(1, EisenCode, 1), 20.0 * 80 / 100 / 0.9 * 2.0, 1e-9);
  spi[1].Feldnr = 0;  // no home: field 1 stands in
  EXPECT_NEAR(RealPreis(1, EisenCode, 1), 20.0 * 80 / 100 / 0.9 * 2.0, 1e-9);
}

TEST_F(RulesTest, AHomeWithoutYieldFactorSkipsTheTerrainStep) {
  NormalMarket();
  for (uint8_t terrain : {uint8_t(See), uint8_t(Vulkan), uint8_t(0)}) {  // 0: never set
    feld[1].Terrainart = terrain;
    // These terrains have no yield factor, so Stein costs its base 5 per unit instead of 5 / 1.1
    // as on Ebene.
    EXPECT_DOUBLE_EQ(RealPreis(1, HolzCode, 1), 15.0);
    EXPECT_DOUBLE_EQ(RealPreis(1, SteinCode, 2), 10.0);
  }
}

TEST_F(RulesTest, IncGoldBooksTheGoldExchangeShare) {
  struct Case {
    int16_t boerse;
    int32_t gold, zins;
  };
  // Zinsgold gains gold * Goldboerse / 100, truncated toward zero: 95 * 10 / 100 = 9.5 gives 9,
  // -95 gives -9 and 7 * 150 / 100 = 10.5 gives 10.
  const Case cases[] = {{10, 95, 9}, {10, -95, -9}, {0, 95, 0}, {150, 7, 10}, {10, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    spi[1].Gold = 1000;
    spi[1].Zinsgold = 50;
    spi[1].Goldboerse = c.boerse;
    IncGold(1, c.gold);
    EXPECT_EQ(spi[1].Gold, 1000 + c.gold);
    EXPECT_EQ(spi[1].Zinsgold, 50 + c.zins);
  }
}

// Gold is held at its 32-bit bounds, as every other stock; the exchange
// share is that of the gold booked.
TEST_F(RulesTest, IncGoldHoldsGoldAtItsBounds) {
  struct Case {
    int32_t vorher, Goldohren, nachher, zins;
  };
  // The share is taken of the gold actually booked: 647 * 10 / 100 = 64.7 gives 64, and -648 gives
  // -64.
  const Case cases[] = {
      {2147483000, 1000, 2147483647, 64},  // 647 booked
      {2147483647, 1, 2147483647, 0},       // a record edited to the bound
      {-2147483000, -1000, -2147483647 - 1, -64},
      {2147483647, -7, 2147483640, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vorher);
    spi[1].Gold = c.vorher;
    spi[1].Zinsgold = 0;
    spi[1].Goldboerse = 10;
    IncGold(1, c.Goldohren);
    EXPECT_EQ(spi[1].Gold, c.nachher);
    EXPECT_EQ(spi[1].Zinsgold, c.zins);
  }
  spi[1].Zinsgold = 2147483000;
  spi[1].Gold = 0;
  spi[1].Goldboerse = 150;
  IncGold(1, 1000);
  // Zinsgold is held at the upper bound too: 2147483000 + 1500 saturates.
  EXPECT_EQ(spi[1].Zinsgold, 2147483647);
}

// ---- Names in the four cases --------------------------------------------------------

TEST_F(RulesTest, KasusName) {
  struct Case {
    const char* name;
    int16_t fall;
    const char* result;
  };
  // A word may carry case forms after '|', marked G, D or A in either case, where '~' stands for
  // the default word; cases 1..4 are nominative, genitive, dative and accusative.
  const Case cases[] = {
      {"Großer|GGroßen|DGroßen|AGroßen Wald|G~es,", 2, "Großen Waldes,"},
      {"Großer|GGroßen|DGroßen|AGroßen Wald|G~es,", 1, "Großer Wald,"},
      {"Großer|G~n Wald|G~es", 2, "Großern Waldes"},  // '~' stands for all of "Großer"
      {"Tal|G~es|D~e", 3, "Tale"},
      {"Tal|G~es|D~e", 4, "Tal"},
      {"Tal|g~es", 2, "Tales"},         // a marker in small letters
      {"Tal|G~es", 3, "Tal"},           // no form for the case: the default
      {"Haus|GHauses", 2, "Hauses"},    // a form without '~'
      {"Vater|GVaters|DVater", 3, "Vater"},
      {"(Tal|D~e),", 3, "(Tale),"},     // punctuation behind the form
      {"  Rote   Burg  ", 1, "Rote Burg"},
      {"Mühl|D~e!", 3, "Mühle!"},
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KasusName(c.name, c.fall), c.result);
  }
}

TEST_F(RulesTest, AWrongCaseShowsAnErrorAndMarksTheName) {
  for (int fall : {0, 5}) {
    test::ScreenAtKey keys;
    // A case outside 1..4 shows the message, waits for one key and returns the name with the
    // "Murks: " prefix.
    EXPECT_EQ(KasusName("Tal|G~es", fall), "Murks: Tal|G~es");
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, "Falscher Kasus"));
  }
}

TEST_F(RulesTest, FieldNames) {
  test::MakeWorld(5, 4, 1);
  // An unnamed field is shown as its number in angle brackets, with or without the number suffix.
  EXPECT_EQ(Fbn(17, Nominativ), "<17>");
  EXPECT_EQ(FbnOhneNr(17, Nominativ), "<17>");
  feld[17].Landname = "Tal|G~es";
  // Fbn appends the field number in brackets; FbnOhneNr leaves it out.
  EXPECT_EQ(Fbn(17, Genitiv), "Tales (17)");
  EXPECT_EQ(FbnOhnePruefung(17, Genitiv), "Tales (17)");
  EXPECT_EQ(FbnOhneNr(17, Genitiv), "Tales");
}

TEST_F(RulesTest, FieldAndTribeNumbersOutOfRange) {
  // Three scripted keys; each out-of-range name below takes one.
  platform::ScriptChars("xyz");
  EXPECT_EQ(Fbn(17, Nominativ), "Schietfeld 17");
  // The message appears on screen rows 1 and 2 before the fallback name is returned.
  EXPECT_EQ(platform::RowText(1).substr(0, 25), " SCHEISS-Feld! - Nr.: 17 ");
  EXPECT_EQ(Sbn(0, Nominativ), "Schietfeld 0");
  EXPECT_EQ(platform::RowText(2).substr(0, 26), "SCHEISSE-Spieler - Nr.: 0 ");
  EXPECT_EQ(Sbn(4, Nominativ), "Schietfeld 4");
  EXPECT_EQ(platform::ScriptRemaining(), 0u);  // each waited for a key
  EXPECT_EQ(Fbn(16, Dativ), "Land 16 (16)");
  EXPECT_EQ(Sbn(3, Dativ), "Stamm 3");
}

TEST_F(RulesTest, TribeNames) {
  spi[2].Spielername = "";
  // A tribe with an empty name is shown as its number.
  EXPECT_EQ(Sbn(2, Dativ), "2");
  spi[2].Spielername = "Hagen|G~s von Tronje";
  EXPECT_EQ(Sbn(2, Genitiv), "Hagens von Tronje");
  EXPECT_EQ(SbnOhnePruefung(2, Nominativ), "Hagen von Tronje");
}

TEST_F(RulesTest, ClanNames) {
  Kfg.SippenOg = 4;
  all.ClanName[2] = "Bund|G~es";
  EXPECT_EQ(Sibn(2, Genitiv, true), "Bundes (2)");
  EXPECT_EQ(Sibn(2, Genitiv, false), "Bundes");
  // A clan without a name gives its bare number, whatever the number flag says.
  EXPECT_EQ(Sibn(3, Nominativ, true), "3");  // unnamed: the bare number
}

TEST_F(RulesTest, AClanOutOfRangeShowsAnErrorAndGivesItsNumber) {
  Kfg.SippenOg = 4;
  for (int clan : {0, 5}) {
    test::ScreenAtKey keys;
    // Clans run from 1 to SippenOg; 0 and 5 show the message and give the number.
    EXPECT_EQ(Sibn(clan, Nominativ, true), Strg(clan));
    EXPECT_TRUE(keys.Showed(0, "Clan out of Bounds: " + Strg(clan)));
  }
}

TEST_F(RulesTest, RankTitles) {
  SetzeSpSch(2, Weiblich);
  EXPECT_EQ(RangName(1, 0), "Unterhäuptling");
  EXPECT_EQ(RangName(2, 0), "Vasallin");
  EXPECT_EQ(RangName(1, 7), "Hochkönig");
  EXPECT_EQ(RangName(2, 7), "Hochkönigin");
  // RangName accepts ranks 0..7 only; Rangtitel below caps higher ranks instead.
  EXPECT_THROW(RangName(1, 8), ProgramError);
}

TEST_F(RulesTest, ARankAboveTheHighestBearsTheHighestTitle) {
  SetzeSpSch(2, Weiblich);
  for (int rang : {7, 8, 9, 255}) {
    spi[1].Rang = static_cast<uint8_t>(rang);
    spi[2].Rang = static_cast<uint8_t>(rang);
    EXPECT_EQ(Rangtitel(1), "Hochkönig") << rang;
    EXPECT_EQ(Rangtitel(2), "Hochkönigin") << rang;
  }
  spi[1].Rang = 0;
  EXPECT_EQ(Rangtitel(1), "Unterhäuptling");
}

TEST_F(RulesTest, TerrainLetters) {
  const char expected[] = {
      '?',     // terrain 0, never set
      '\xF7',  // ≈ See
      '\xF0',  // ≡ Ebene
      '\xEA',  // Ω Wald
      '\xFB',  // √ Gebirge
      '\xB0',  // ░ Sumpf
      'V',     // Vulkan
  };
  for (int t = 0; t <= 6; ++t) {
    // Terrain t goes on field t + 1, so terrain 0 can be tested on field 1.
    feld[t + 1].Terrainart = static_cast<uint8_t>(t);
    EXPECT_EQ(TerrainKuerzel(t + 1), expected[t]) << t;
  }
}

TEST_F(RulesTest, Plural) {
  struct Case {
    int32_t wert;
    const char* result;
  };
  const Case cases[] = {
      {0, "kein Stamm"},
      {1, "ein Stamm"},
      {3, "3 Stämme"},
      {1000000, "1000000 Stämme"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Plural(c.wert, "kein Stamm", "ein Stamm", "# Stämme"), c.result);
  // Only the first '#' is replaced by the value.
  EXPECT_EQ(Plural(2, "", "", "# von # Stämmen"), "2 von # Stämmen");  // only the first
  EXPECT_EQ(Plural(0, "# Stämme", "", ""), "0 Stämme");
  // A text without '#' is returned as it is.
  EXPECT_EQ(Plural(5, "", "", "viele"), "viele");
}

TEST_F(RulesTest, PluralOfANegativeValue) {
  test::ScreenAtKey keys;
  // A negative value shows the message and returns a text with the value in it instead of a
  // plural.
  EXPECT_EQ(Plural(-5, "kein", "ein", "# Stämme"), "MISTWERT WAR -5!");
  EXPECT_TRUE(keys.Showed(0, "Aufruf von \"Plural\" mit negativem Wert."));
}

// ---- Text routines of the orders reader ----------------------------------------------

TEST_F(RulesTest, StripColons) {
  struct Case {
    const char* line;
    const char* result;
  };
  // The line is trimmed, the characters , . - ; become blanks and runs of blanks collapse to one.
  const Case cases[] = {
      {"  VK 3,4  ", "VK 3 4"},
      {"VK 5.", "VK 5 "},  // trimmed first: one blank stays at the end
      {".X.", " X "},
      {"A--B;;C", "A B C"},
      {"a    b", "a b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripColons(c.line), c.result) << c.line;
}

class SucheTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    path_ = scratch_.Path("suche_test.txt");
    // Comment lines start with "##"; the other lines test case, the end of the word and
    // surrounding blanks.
    platform::WriteAllBytes(path_,
                            "## comment\n"
                            "ZKA 7\n"
                            "  zk 5  \n"
                            "## ZK 9\n"
                            "ZK\n"
                            "last line\n");
    platform::Assign(file_, path_);
    platform::Reset(file_);
    // A nonzero IOResult means the file could not be opened; ASSERT stops the test before any
    // search.
    ASSERT_EQ(platform::IOResult(), 0);
  }
  void TearDown() override {
    // Closes the file before the base teardown runs.
    platform::Close(file_);
    RulesTest::TearDown();
  }
  test::ScratchDir scratch_;
  std::string path_;
  platform::TextFile file_;
};

TEST_F(SucheTest, FindsTheNextLineBeginningWithTheWord) {
  bool found = false;
  std::string line;
  // Reads on from the current position; the match ignores case, needs the word to end at a blank
  // or at the line end, and returns the trimmed line.
  Suche(file_, "ZK", found, line);
  EXPECT_TRUE(found);
  EXPECT_EQ(line, "zk 5");  // not "ZKA 7": the word must end there
  Suche(file_, "zk", found, line);
  EXPECT_TRUE(found);
  EXPECT_EQ(line, "ZK");  // the comment line was skipped
  Suche(file_, "ZK", found, line);
  // When no line matches, found is false and line holds the last line read.
  EXPECT_FALSE(found);
  EXPECT_EQ(line, "last line");
}

TEST_F(SucheTest, ReadsAtLeastOneLine) {
  bool found = true;
  std::string line;
  Suche(file_, "ZKA", found, line);
  EXPECT_TRUE(found);
  EXPECT_EQ(line, "ZKA 7");
  while (!platform::Eof(file_)) platform::ReadLn(file_);
  Suche(file_, "ZKA", found, line);
  EXPECT_FALSE(found);
  // At end of file nothing is read, so line is empty and found is false.
  EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace gub

namespace gub {
namespace {

// No fixture here, so the seed is whatever it was; the check at the end only compares it with its
// own previous value.
TEST(ScriptedRandom, DrawsTakeTheScriptThenTheGeneratorGoesOn) {
  ScriptRandom({0.5, 0.25, 0.999});
  EXPECT_EQ(Random(), 0.5);
  EXPECT_EQ(Random(8), 2);      // Trunc(0.25 * 8)
  // 0.999 * 1000 is just below 999 in floating point, so Trunc gives 998.
  EXPECT_EQ(Random(1000), 998);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  const uint32_t last = RandomSeed;
  Random();
  // After the script the generator steps on from RandomSeed by its usual formula.
  EXPECT_EQ(RandomSeed, last * 134775813u + 1u);
}

}  // namespace
}  // namespace gub
