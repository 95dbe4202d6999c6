// The terminal front end: shows the video memory in the terminal and reads
// its keys, until the program ends (the restore runs on every way out).
#pragma once

#include <cstdint>
#include <string>

namespace gub::platform {

// Takes the terminal: full screen, raw keys (^C ^S ^Q ^Z arrive as keys),
// the video memory shown, real delays; installs the terminal's presenter
// and key source and registers the restore with the exit path. False, and
// nothing changed, when standard input or output is not a terminal, the
// terminal cannot be used or has fewer than 80 x 25 cells; `why` then says
// so in one line (code page 437). A terminal shrunk later shows what fits
// of the screen and is redrawn whole when it grows.
bool StartTerminal(std::string& why);

// Gives the terminal back as it was (also done by Halt, FatalError and the
// signal handlers); the headless presenter and scripted keys are back, and
// a terminal without an alternate screen is cleared. Harmless when the
// terminal was not taken.
void StopTerminal();

// How a DOS attribute is shown on a terminal with `colours` colours
// (curses colour numbers; red and blue trade places).
struct TermColours {
  int fg = 7;
  int bg = 0;
  bool bold = false;  // the bright foreground of an 8-colour terminal
  friend bool operator==(const TermColours&, const TermColours&) = default;
};
TermColours DosToTermColours(uint8_t attr, int colours);

}  // namespace gub::platform
