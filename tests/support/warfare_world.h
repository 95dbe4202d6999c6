// The world of the warfare tests: the economy world (6 × 6 fields of
// Ebene, five human-led tribes at home on fields 1, 8, 15, 22 and 36, a
// fixed clock and seed, the in-memory message file) with every army of
// class 1 (quality 1 without moral, experience, armour and weapons), no
// army anywhere, and an explanation file whose topics show their keyword's
// short form and parameters. Campaign fields are set as if the armies had
// marched. The army phase's working tables exist, empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/economy_world.h"
#include "support/expl_file.h"

namespace gub::test {

// The control words of message texts: bold and underline on and off.
inline const std::string FT = "\x1c" "FT";
inline const std::string ft = "\x1c" "ft";
inline const std::string UN = "\x1c" "UN";
inline const std::string un = "\x1c" "un";

class WarfareTest : public EconomyTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void BuildWorld() override;

  // Field f's army: Soldaten, Soeldner and Verteidiger.
  static void Heer(int32_t f, int32_t Soldaten, int32_t Soeldner = 0, int32_t Verteidiger = 0);

  // The lines hold the line, or the run of lines one after another.
  static bool HasLine(const std::vector<std::string>& lines, const std::string& line);
  static bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& run);

  // Field f's army marched on campaign kind Art to Ziel (supporting
  // Unterstuetzter for kind 1).
  static void Feldzug(int32_t f, int32_t Art, int32_t Ziel, int32_t Unterstuetzter = 0);

 private:
  std::unique_ptr<ExplanationFile> topics_;
};

}  // namespace gub::test
