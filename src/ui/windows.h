// Overlapping text windows: a stack of up to 255 rectangles on the 80 × 25
// text screen, each with an optional frame, a centred header and footer
// (with inline colour codes), and the screen area it covers saved away so
// that closing it puts the screen back exactly as it was. Text inside the
// current window is written with the screen library (platform/crt.h);
// frames and saved areas work directly on the video memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace gub {

constexpr int BildschirmZeilen = 25;
constexpr int BildschirmSpalten = 80;

// Frame characters, indexed by Ecken.
enum Ecken {
  LinksOben = 0,
  RechtsOben = 1,
  LinksUnten = 2,
  RechtsUnten = 3,
  WaagrechtO = 4,
  WaagrechtU = 5,
  SenkrechtL = 6,
  SenkrechtR = 7,
};
using FrameType = std::array<char, 8>;

extern const FrameType Doppelt;  // ╔ ╗ ╚ ╝ ═ ═ ║ ║
extern const FrameType Einfach;  // ┌ ┐ └ ┘ ─ ─ │ │
extern const FrameType NoFrame;  // eight blanks

// One open window.
struct windowinh {
  uint8_t x1 = 1, y1 = 1, x2 = 1, y2 = 1;  // outer rectangle, frame included
  uint8_t cx = 1, cy = 1;                  // cursor saved while not current
  uint8_t LastAttr = 7;                    // text attribute saved likewise
  uint8_t FrameAtt = 0;                    // 0: the window has no frame
  FrameType Frame{};
  std::string Header;
  std::string Footer;
  std::vector<platform::Cell> ScrPtr;      // the covered area, row by row
};
using windowPtr = std::unique_ptr<windowinh>;

// The stack: entry 0 is the whole screen, 1..MaxScreen the open windows in
// the order of opening; ScreenPtr is the current one.
extern std::array<windowPtr, 256> WindowArray;
extern uint8_t MaxScreen;
extern uint8_t ScreenPtr;

// The video memory the windows work on. There is only the colour buffer
// here (no monochrome adapter), so FarbGrafik is always false.
extern platform::Cell* ActScreen;
extern bool FarbGrafik;

// A window style kept by callers.
struct WindowType {
  uint8_t TextAtt = 7;
  uint8_t RahmenAtt = 15;  // 0: no frame
  FrameType Rahmen{};
  std::string Titel;
  std::string Fuss;
};
// The style of the short opening routines: 7, 15, Doppelt, "", "".
extern WindowType NormWindow;

extern uint8_t NormFarbe;    // 7
extern uint8_t LowFarbe;     // 7
extern uint8_t HighFarbe;    // 15
extern uint8_t InversFarbe;  // 120

// Chooses the video buffer, text attribute NormFarbe, an empty stack with
// entry 0 (the whole screen) current.
void InitWindows();

// Opens a window on top of the stack (clamped to the screen; RahmenAtt 0
// draws no frame) and makes its cleared interior the current text window.
void OpenWindowFrame(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, uint8_t TextAtt,
                     uint8_t RahmenAtt, const FrameType& Rahmen, const std::string& Titel,
                     const std::string& fuss);
// OpenWindowFrame with NormWindow's attributes and frame.
void OpenWindowHF(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, const std::string& Titel,
                  const std::string& Fuss);
// The same with NormWindow's footer.
void OpenWindowHeader(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, const std::string& Titel);
// The same with NormWindow's header and footer.
void OpenWindow(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2);
// NormWindow's text attribute, no frame, no header or footer.
void OpenFramelessWindow(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2);

// Closes the window opened last and restores what it covered; the window
// below becomes current. Nothing when no window is open.
void CloseWindow();

// Makes window x current and shows it above all others (0: every window
// hidden); nothing when x > MaxScreen.
void SelWindow(uint8_t x);

// Gives the current window a new frame; a header or footer of the single
// character #0 keeps the old one. Nothing for entry 0, a frameless window
// or RahmenAtt 0. The interior is not touched.
void NewFrame(uint8_t RahmenAtt, const FrameType& Rahmen, const std::string& Titel,
              const std::string& fuss);

// Replaces the current window's footer and draws its frame again; nothing
// for entry 0.
void CHANGEFooter(const std::string& s);

void NormVideo();  // text attribute NormFarbe
void HighVideo();  // text attribute HighFarbe

// Colour picker for one text attribute (bit 7: blinking); Enter stores the
// choice, Esc keeps Attribut.
void Farbangabe(uint8_t& Attribut, const std::string& Fenstertitel);

// Closes every open window, last first, and frees entry 0.
void ExitWindows();

// The exit procedure: the screen under all windows is back at program end.
void TERMINATE();

// Module start: InitWindows and TERMINATE chained as exit procedure.
void WindowsUnitInit();

// For tests: drops the stack without touching the screen, puts NormWindow
// and the colours back to their start values and runs InitWindows.
void ResetWindows();

}  // namespace gub
