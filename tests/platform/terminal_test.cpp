#include "platform/terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>

namespace gub::platform {

void PrintTo(const TermColours& c, std::ostream* os) {
  *os << "fg " << c.fg << " bg " << c.bg << (c.bold ? " bold" : "");
}

namespace {

// Curses colour numbers: black 0, red 1, green 2, yellow 3, blue 4,
// magenta 5, cyan 6, white 7; 8..15 their bright forms.
struct ColourCase {
  int attr;
  TermColours sixteen;  // a terminal with 16 or more colours
  TermColours eight;    // a terminal with 8
};

const ColourCase kColourCases[] = {
    {0x07, {7, 0, false}, {7, 0, false}},   // light grey on black
    {0x01, {4, 0, false}, {4, 0, false}},   // blue: DOS bit 0, curses 4
    {0x04, {1, 0, false}, {1, 0, false}},   // red: DOS bit 2, curses 1
    {0x02, {2, 0, false}, {2, 0, false}},   // green stays
    {0x1F, {15, 4, false}, {7, 4, true}},   // white on blue
    {0x4E, {11, 1, false}, {3, 1, true}},   // yellow on red
    {0x30, {0, 6, false}, {0, 6, false}},   // black on cyan
    {0x5D, {13, 5, false}, {5, 5, true}},   // light magenta on magenta
    {0x08, {8, 0, false}, {0, 0, true}},    // dark grey
    {0x70, {0, 7, false}, {0, 7, false}},   // black on light grey
    {0x9E, {11, 12, false}, {3, 4, true}},  // blinking yellow on blue
    {0xF0, {0, 15, false}, {0, 7, false}},  // blinking black on light grey
};

TEST(TerminalColoursTest, DosAttributesToCursesColours) {
  for (const ColourCase& c : kColourCases) {
    EXPECT_EQ(DosToTermColours(static_cast<uint8_t>(c.attr), 256), c.sixteen) << "attr " << c.attr;
    EXPECT_EQ(DosToTermColours(static_cast<uint8_t>(c.attr), 16), c.sixteen) << "attr " << c.attr;
    EXPECT_EQ(DosToTermColours(static_cast<uint8_t>(c.attr), 8), c.eight) << "attr " << c.attr;
  }
}

TEST(TerminalTest, StartFailsWithoutATerminal) {
  // Tests run with their output captured: no terminal, nothing taken.
  if (isatty(0) && isatty(1)) GTEST_SKIP() << "running on a terminal";
  std::string why;
  EXPECT_FALSE(StartTerminal(why));
  EXPECT_EQ(why, "Standardeingabe und -ausgabe müssen ein Terminal sein.");  // ü
  StopTerminal();  // harmless when nothing was taken
}

}  // namespace
}  // namespace gub::platform
