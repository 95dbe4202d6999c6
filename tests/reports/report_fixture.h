// The small world of three tribes with a scratch game and program
// directory, the report printed into a mail report file of format K
// (margins 1 and 79, everything kept).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace gub::test {

class ReportTest : public TempDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // What f prints into the report file.
  std::string Printed(const std::function<void()>& f);
  // Lines, each ended by a line feed.
  static std::string Lines(const std::vector<std::string>& lines);
  // A world of breit x hoch fields and the tribe slots, the fixture's
  // settings kept.
  void Welt(int breit, int hoch, int tribes);
  // The orders file of the game directory, read as the print step reads it.
  void Orders(const std::vector<std::string>& lines);
  // The message file, read as the print step reads the lines after its head.
  void Messages(const std::vector<std::string>& lines);

 private:
  std::string oldPrinter_;
};

// Control words.
inline const std::string FT = "\x1C" "FT", ft = "\x1C" "ft";
inline const std::string UN = "\x1C" "UN", un = "\x1C" "un";
inline const std::string BR = "\x1C" "BR", br = "\x1C" "br";

}  // namespace gub::test
