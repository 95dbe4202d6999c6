// A fresh headless screen, an empty key script, the clock fixed at 15
// December 2026, 10:30, and the toolkit at its start state (base tools,
// windows, lists, line input, menus, help) for every test; the memory
// budget and the real clock are put back afterwards. File rewrites skip
// their flushes to disk.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace gub::test {

// The whole screen, rows 1..25 without trailing blanks, each ended by '\n'.
std::string ScreenText();

// Every cell of the screen (character and attribute) and the cursor, for
// comparing two screens.
std::string ScreenImage();

// The fixture's file fault hook: flushes to disk count as made.
int SkipFlushesToDisk(const char* what);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  long budget_ = 0;
};

}  // namespace gub::test
