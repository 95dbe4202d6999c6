// A program directory "prog" holding the shipped data files and a game
// directory "spiel", which is current; the game tables, the order list, the
// message file and the console's globals at their start values.
#pragma once

#include <string>

#include "support/temp_dir.h"

namespace gub::test {

class ConsoleTest : public TempDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The small world of the game tests, its files in these directories.
  void SmallWorld();

  std::string Prog(const std::string& name) const { return Path("prog/" + name); }
  std::string Spiel(const std::string& name) const { return Path("spiel/" + name); }

 private:
  std::string oldDir_;
  std::string oldProgramDir_;
};

}  // namespace gub::test
