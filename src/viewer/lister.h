// The text viewer "ZLIST": pages through a text file, a tribe's report above
// all. Printer control words (character 28 and two letters) are shown as
// screen colours and take no columns, dot-command lines are hidden, and
// long lines can be wrapped at word boundaries.
//
// Command line (read only when not called internally): "-?" or "/H" shows
// the switches, "/W" wraps lines, "/Z<n>" (or "-Z:<n>") uses n screen rows
// (at most the screen's); an argument that starts with "-", or with "/"
// followed only by letters and digits, is a switch; any other argument is
// the file to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gub {

// Line flags of a display line: the print style in effect at its start.
constexpr int UnterstrSwitch = 1;
constexpr int FettSwitch = 2;
constexpr int BreitSwitch = 3;
constexpr int SchmalSwitch = 4;
constexpr int KursivSwitch = 5;

// One display line: the stored text, control words included, and the
// style flags (flag n is bit n - 1).
struct ListZeile {
  std::string Text;
  uint16_t Switch = 0;
};

// Shows files until the user leaves: Sofortladdatei at once when not
// empty, else (and after key N) the file the user chooses from StartPfad
// with the mask StartMaske. The caller has opened a window; the viewer
// clears it at the end.
void ZelvornsLister(const std::string& StartPfad, const std::string& StartMaske,
                    const std::string& Sofortladdatei, bool InternerAufruf);

// The display lines of a file: dot-command lines (a "." not followed by
// another ".") left out; with Wortumbruch a line longer than 80 visible
// characters split at the last blank of its first 80 stored characters
// (after the 80th when there is none), never inside a control word.
// "Fehler beim Öffnen von <name>" when it cannot be read; "Zuwenig
// Speicher." stops the loading when memory runs short, and refuses a file
// larger than the memory left before a byte of it is read (then *ZuGross,
// when given, is set).
std::vector<ListZeile> Dateiladen(const std::string& name, bool Wortumbruch,
                                  bool* ZuGross = nullptr);

// The text without its control words (each character 28 with the two after it).
std::string ReineZeile(const std::string& a);

}  // namespace gub
