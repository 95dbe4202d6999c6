// The world of the economy tests: 6 × 6 fields of Ebene, every field named
// "Land <f>", five human-led tribes at home on fields 1, 8, 15, 22 and 36,
// a fixed clock and seed, the in-memory message file and a small explanation file
// whose topics show their number and parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/expl_file.h"
#include "support/game_world.h"

namespace gub::test {

class EconomyTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The world anew (tests of a table of cases call it per case); a fixture
  // that adds to the world overrides it and calls it first.
  virtual void BuildWorld();

  // The message lines written since the last call.
  std::vector<std::string> TakeLines();

  // The shipped syntax test's result for a block of tribe 1 (game 11,
  // turn 5) holding the one order line.
  static int16_t ShippedSyntax(const std::string& order);

  // Tribe sp loses its human switch and its print switch: short texts only.
  static void MakeComputerLed(int sp);

  // Every world feature present, so DataInit creates none and draws only
  // for the tribes' price profiles.
  static void CompleteWorld();

  // Tribe sp (above the five) placed at home on field f as PlaceTribe does;
  // the tribe table grows to sp slots, its records kept.
  static void AddTribe(int sp, int f);

 private:
  std::unique_ptr<ExplanationFile> topics_;
  std::string programDir_;
  std::size_t taken_ = 0;
};

// Homes of tribes 1..5.
inline constexpr int kHome[] = {0, 1, 8, 15, 22, 36};

}  // namespace gub::test
