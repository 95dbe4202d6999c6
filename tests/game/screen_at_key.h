// A key source for tests of routines that open an error window: every key
// wait is answered with Esc, and the screen as it was at that moment is
// kept, so a test can read the window that was waiting.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace gub::test {

struct ScreenAtKey : platform::KeySource {
  std::vector<std::string> screens;  // all 25 rows, one per key wait

  ScreenAtKey() { platform::SetKeySource(this); }
  ~ScreenAtKey() override { platform::SetKeySource(nullptr); }

  bool KeyWaiting() override { return true; }
  platform::DosKey NextKey() override {
    std::string rows;
    for (int y = 1; y <= 25; ++y) rows += platform::RowText(y) + "\n";
    screens.push_back(rows);
    return platform::CharKey(27);
  }

  // The screen of wait i showed text.
  bool Showed(std::size_t i, const std::string& text) const {
    return i < screens.size() && screens[i].find(text) != std::string::npos;
  }
};

}  // namespace gub::test
