// Text put straight into the video memory: for pages, faces and forms
// whose text must land cell by cell, without the cursor moving, control
// bytes acting, wrapping or scrolling.
#pragma once

#include <cstdint>
#include <string_view>

namespace gub {

// s at screen column x, row y in attribute attr; what lies off the screen
// is left out.
void PutScreenText(int x, int y, std::string_view s, uint8_t attr);

// s at column x, row y of the current window (from 1), cut at the
// window's right edge; nothing outside the window's rows.
void PutWindowText(int x, int y, std::string_view s, uint8_t attr);

}  // namespace gub
