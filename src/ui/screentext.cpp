/*
 * Writes strings straight into screen cells with an attribute and drops whatever falls outside.
 * PutScreenText clips to the screen, and PutWindowText first clips to the current window and turns
 * its window coordinates into screen ones.
 */
#include "ui/screentext.h"

#include <algorithm>

#include "platform/crt.h"
#include "platform/screen.h"

namespace gub {

void PutScreenText(int x, int y, std::string_view s, uint8_t attr) {
  if (y < 1 || y > platform::ScreenRows()) return;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int col = x + static_cast<int>(i);
    if (col >= 1 && col <= platform::kScreenColumns) {
      platform::PutCell(col, y, static_cast<unsigned char>(s[i]), attr);
    }
  }
}

void PutWindowText(int x, int y, std::string_view s, uint8_t attr) {
  const int left = platform::WindMinX(), top = platform::WindMinY();
  const int width = platform::WindMaxX() - left + 1;
  const int height = platform::WindMaxY() - top + 1;
  if (y < 1 || y > height || x > width) return;
  if (x < 1) {
    // Example: x = -2 drops the first three characters and starts the rest at column 1.
    s.remove_prefix(std::min<std::size_t>(s.size(), static_cast<std::size_t>(1 - x)));
    x = 1;
  }
  s = s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(width - x + 1)));
  PutScreenText(left + x - 1, top + y - 1, s, attr);
}

}  // namespace gub
