/*
 * Keeps a stack of text windows in WindowArray, where slot 0 is the whole screen, ScreenPtr the
 * window in use and MaxScreen the topmost. Opening a window saves the screen cells under it in
 * ScrPtr, draws its frame and makes it the screen library's window, and closing restores the cells
 * and returns to the window below. SelWindow brings any window to the front by swapping saved and
 * shown areas on a copy of the screen. LeaveWindow and MachWindow carry each window's cursor and
 * attribute across these changes.
 */
#include "ui/windows.h"

#include <algorithm>
#include <utility>

#include "platform/crt.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/ctrlkeys.h"

namespace gub {

const FrameType Doppelt = {Chr(201), Chr(187), Chr(200), Chr(188),
                           Chr(205), Chr(205), Chr(186), Chr(186)};
const FrameType Einfach = {Chr(218), Chr(191), Chr(192), Chr(217),
                           Chr(196), Chr(196), Chr(179), Chr(179)};
const FrameType NoFrame = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// OpenWindowFrame throws when all 255 slots above slot 0 are taken.
std::array<windowPtr, 256> WindowArray;
uint8_t MaxScreen = 0;
uint8_t ScreenPtr = 0;

platform::Cell* ActScreen = nullptr;

namespace {
// The screen image, up to date: the screen library may still hold lines
// back that it draws when the image is asked for.
platform::Cell* Bild() { return ActScreen = platform::VideoMemory(); }
}  // namespace
bool FarbGrafik = false;

WindowType NormWindow = {7, 15, Doppelt, "", ""};

uint8_t NormFarbe = 7;
uint8_t LowFarbe = 7;
uint8_t HighFarbe = 15;
uint8_t InversFarbe = 120;

namespace {

constexpr int kScreenCells = BildschirmZeilen * BildschirmSpalten;
using ScreenImage = std::vector<platform::Cell>;

// Coordinates count from 1. Example: column 1 of row 2 is index BildschirmSpalten.
int CellIndex(int x, int y) { return (y - 1) * BildschirmSpalten + (x - 1); }

// Copies the rectangle out of a screen image, row by row.
std::vector<platform::Cell> MoveScreen(int x1, int y1, int x2, int y2,
                                       const platform::Cell* screen) {
  std::vector<platform::Cell> buffer;
  buffer.reserve(static_cast<std::size_t>((x2 - x1 + 1) * (y2 - y1 + 1)));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) buffer.push_back(screen[CellIndex(x, y)]);
  }
  return buffer;
}

// Writes a buffer taken by MoveScreen back into the rectangle.
void RemoveScreen(int x1, int y1, int x2, int y2, platform::Cell* screen,
                  const std::vector<platform::Cell>& buffer) {
  std::size_t i = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) screen[CellIndex(x, y)] = buffer[i++];
  }
}

// Exchanges window i's area of the screen image with its saved area: the
// same call hides a shown window and shows a hidden one.
void Swap(platform::Cell* screen, int i) {
  // Calling it twice for the same window puts the screen and the saved area back as they were.
  windowinh& w = *WindowArray[i];
  std::vector<platform::Cell> shown = MoveScreen(w.x1, w.y1, w.x2, w.y2, screen);
  RemoveScreen(w.x1, w.y1, w.x2, w.y2, screen, w.ScrPtr);
  w.ScrPtr = std::move(shown);
}

// Shared by WriteFrameText and wrtscr: the colour codes of a frame text change it between
// characters.
uint8_t frameAttr = 0;  // the attribute wrtscr writes with

void wrtscr(int x, int y, char c) {
  Bild()[CellIndex(x, y)] = platform::MakeCell(static_cast<unsigned char>(c), frameAttr);
}

// The visible length: colour codes (0..31) take no column.
int len(const std::string& s) {
  int n = 0;
  for (char c : s) {
    if (Ord(c) > 31) ++n;
  }
  return n;
}

// Writes a header or footer from column x on row y; codes 0..15 set the
// foreground on black, 16..31 the background with black foreground.
void WriteFrameText(const windowinh& w, const std::string& s, int x, int y) {
  // Each text starts in the frame's attribute. Example: code 4 gives attribute 4, and code 20
  // gives (20 - 16) * 16 = 64.
  frameAttr = w.FrameAtt;
  for (char c : s) {
    unsigned code = Ord(c);
    if (code <= 15) {
      frameAttr = static_cast<uint8_t>(code);
    } else if (code <= 31) {
      frameAttr = static_cast<uint8_t>((code - 16) * 16);
    } else {
      wrtscr(x++, y, c);
    }
  }
}

void ZeichneRahmen(const windowinh& w) {
  if (w.FrameAtt == 0) return;
  const int inner = w.x2 - w.x1 - 1;
  // A text wider than the space between the corners is replaced by stars that fill that space.
  std::string header = len(w.Header) > inner ? std::string(inner, '*') : w.Header;
  std::string footer = len(w.Footer) > inner ? std::string(inner, '*') : w.Footer;
  // Centering example: x1 = 10, x2 = 30 and a 5-character header give h = 17, so the frame line
  // runs over 11..17 and 23..29 and the header fills 18..22.
  const int h = w.x1 + (w.x2 - w.x1 - len(header)) / 2;
  const int f = w.x1 + (w.x2 - w.x1 - len(footer)) / 2;

  frameAttr = w.FrameAtt;
  wrtscr(w.x1, w.y1, w.Frame[LinksOben]);
  for (int x = w.x1 + 1; x <= h; ++x) wrtscr(x, w.y1, w.Frame[WaagrechtO]);
  for (int x = h + len(header) + 1; x <= w.x2 - 1; ++x) wrtscr(x, w.y1, w.Frame[WaagrechtO]);
  wrtscr(w.x2, w.y1, w.Frame[RechtsOben]);
  for (int y = w.y1 + 1; y <= w.y2 - 1; ++y) {
    wrtscr(w.x1, y, w.Frame[SenkrechtL]);
    wrtscr(w.x2, y, w.Frame[SenkrechtR]);
  }
  wrtscr(w.x1, w.y2, w.Frame[LinksUnten]);
  for (int x = w.x1 + 1; x <= f; ++x) wrtscr(x, w.y2, w.Frame[WaagrechtU]);
  for (int x = f + len(footer) + 1; x <= w.x2 - 1; ++x) wrtscr(x, w.y2, w.Frame[WaagrechtU]);
  wrtscr(w.x2, w.y2, w.Frame[RechtsUnten]);

  WriteFrameText(w, header, h + 1, w.y1);
  WriteFrameText(w, footer, f + 1, w.y2);
}

// Makes w the screen library's window, with its saved cursor and attribute.
void MachWindow(const windowinh& w) {
  // A framed window's text area lies inside the frame.
  if (w.FrameAtt != 0) {
    platform::Window(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1);
  } else {
    platform::Window(w.x1, w.y1, w.x2, w.y2);
  }
  platform::GotoXY(w.cx, w.cy);
  platform::TextAttr = w.LastAttr;
}

void LeaveWindow(windowinh& w) {
  w.cx = static_cast<uint8_t>(platform::WhereX());
  w.cy = static_cast<uint8_t>(platform::WhereY());
  w.LastAttr = platform::TextAttr;
}

// One sample of the colour picker: " a " over three blanks in attribute s.
void Kartenelement(int s) {
  // Sixteen samples per row, each three columns wide and two rows high. Example: s = 17 is at
  // column 4, row 3.
  const int x = (s % 16) * 3 + 1;
  const int y = (s / 16) * 2 + 1;
  platform::TextAttr = static_cast<uint8_t>(s);
  platform::GotoXY(x, y);
  platform::Write(" a ");
  platform::GotoXY(x, y + 1);
  platform::Write("   ");
}

}  // namespace

void InitWindows() {
  // Only the colour buffer exists here, never a monochrome adapter.
  ActScreen = platform::VideoMemory();
  FarbGrafik = false;
  platform::TextAttr = NormFarbe;
  ScreenPtr = 0;
  MaxScreen = 0;
  // Window 0 covers the screen, has no frame and saves nothing beneath it.
  auto whole = std::make_unique<windowinh>();
  whole->x1 = 1;
  whole->y1 = 1;
  whole->x2 = BildschirmSpalten;
  whole->y2 = BildschirmZeilen;
  whole->LastAttr = NormFarbe;
  whole->FrameAtt = 0;
  whole->Frame = NoFrame;
  WindowArray[0] = std::move(whole);
}

void OpenWindowFrame(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, uint8_t TextAtt,
                     uint8_t RahmenAtt, const FrameType& Rahmen, const std::string& Titel,
                     const std::string& fuss) {
  if (MaxScreen == WindowArray.size() - 1) {
    ThrowProgramError("OpenWindowFrame: Fataler Programmierfehler: mehr als 255 Fenster offen");
  }
  // A framed window needs at least 3 × 3 cells. For example, an a1 beyond BildschirmSpalten - 2 is
  // moved back to it, and x2 is raised to at least x1 + 2.
  const int e = RahmenAtt != 0 ? 2 : 0;
  int x1 = a1, y1 = b1, x2 = a2, y2 = b2;
  if (x1 == 0) x1 = 1;
  if (y1 == 0) y1 = 1;
  if (x1 > BildschirmSpalten - e) x1 = BildschirmSpalten - e;
  if (y1 > BildschirmZeilen - e) y1 = BildschirmZeilen - e;
  if (x2 > BildschirmSpalten) x2 = BildschirmSpalten;
  if (y2 > BildschirmZeilen) y2 = BildschirmZeilen;
  if (x2 < x1 + e) x2 = x1 + e;
  if (y2 < y1 + e) y2 = y1 + e;

  // The new window goes on top, so the topmost window is made current first and its cursor and
  // attribute are saved.
  if (ScreenPtr != MaxScreen) SelWindow(MaxScreen);
  LeaveWindow(*WindowArray[ScreenPtr]);

  const int index = ScreenPtr + 1;
  auto w = std::make_unique<windowinh>();
  w->x1 = static_cast<uint8_t>(x1);
  w->y1 = static_cast<uint8_t>(y1);
  w->x2 = static_cast<uint8_t>(x2);
  w->y2 = static_cast<uint8_t>(y2);
  if (RahmenAtt != 0) {
    w->Header = Titel;
    w->Footer = fuss;
  }
  w->FrameAtt = RahmenAtt;
  w->Frame = Rahmen;
  w->LastAttr = TextAtt;
  // The cells are saved before the frame is drawn over them.
  w->ScrPtr = MoveScreen(x1, y1, x2, y2, Bild());

  ZeichneRahmen(*w);
  MachWindow(*w);
  platform::ClrScr();
  WindowArray[index] = std::move(w);
  MaxScreen = ScreenPtr = static_cast<uint8_t>(index);
}

void OpenWindowHF(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, const std::string& Titel,
                  const std::string& Fuss) {
  OpenWindowFrame(a1, b1, a2, b2, NormWindow.TextAtt, NormWindow.RahmenAtt, NormWindow.Rahmen,
                  Titel, Fuss);
}

void OpenWindowHeader(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2, const std::string& Titel) {
  OpenWindowHF(a1, b1, a2, b2, Titel, NormWindow.Fuss);
}

void OpenWindow(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2) {
  OpenWindowHF(a1, b1, a2, b2, NormWindow.Titel, NormWindow.Fuss);
}

void OpenFramelessWindow(uint8_t a1, uint8_t b1, uint8_t a2, uint8_t b2) {
  OpenWindowFrame(a1, b1, a2, b2, NormWindow.TextAtt, 0, NoFrame, "", "");
}

void CloseWindow() {
  // CloseWindow never closes window 0.
  if (MaxScreen == 0) return;
  // Only the topmost window is closed; it is first brought to the front, so its saved cells are
  // what lies beneath it.
  if (ScreenPtr != MaxScreen) SelWindow(MaxScreen);
  const windowinh& w = *WindowArray[MaxScreen];
  RemoveScreen(w.x1, w.y1, w.x2, w.y2, Bild(), w.ScrPtr);
  WindowArray[MaxScreen].reset();
  --MaxScreen;
  ScreenPtr = MaxScreen;
  MachWindow(*WindowArray[ScreenPtr]);
}

void SelWindow(uint8_t x) {
  if (x > MaxScreen) return;
  LeaveWindow(*WindowArray[ScreenPtr]);
  // All swapping happens on a copy, shown in one piece at the end.
  ScreenImage screen(Bild(), Bild() + kScreenCells);
  const int c = ScreenPtr;
  const int m = MaxScreen;

  // This part brings the screen back to windows 1 to MaxScreen shown in their opening order. From
  // 0, all windows were hidden and are shown again. From a middle window, that window is hidden,
  // the windows above it are hidden from the top down, and all from it upward are shown again.
  if (c == 0) {
    for (int i = 1; i <= m; ++i) Swap(screen.data(), i);
  } else if (c != m) {
    Swap(screen.data(), c);
    for (int i = m; i >= c + 1; --i) Swap(screen.data(), i);
    for (int i = c; i <= m; ++i) Swap(screen.data(), i);
  }

  // From that order, x = 0 hides every window from the top down. Any other x has it and the
  // windows above it hidden, then shows those above again and x last, so each saved area still
  // holds what lies beneath its window.
  if (x == 0) {
    for (int i = m; i >= 1; --i) Swap(screen.data(), i);
  } else if (x != m) {
    for (int i = m; i >= x; --i) Swap(screen.data(), i);
    for (int i = x + 1; i <= m; ++i) Swap(screen.data(), i);
    Swap(screen.data(), x);
  }

  ScreenPtr = x;
  std::copy(screen.begin(), screen.end(), Bild());
  MachWindow(*WindowArray[ScreenPtr]);
}

void NewFrame(uint8_t RahmenAtt, const FrameType& Rahmen, const std::string& Titel,
              const std::string& fuss) {
  if (ScreenPtr == 0) return;
  windowinh& w = *WindowArray[ScreenPtr];
  // Window 0, a frameless window and RahmenAtt 0 leave everything as it is, so this never adds or
  // removes a frame.
  if (w.FrameAtt == 0 || RahmenAtt == 0) return;
  // A title or footer made of the single byte 0 keeps the old text.
  const std::string keep(1, '\0');
  if (Titel != keep) w.Header = Titel;
  if (fuss != keep) w.Footer = fuss;
  w.Frame = Rahmen;
  w.FrameAtt = RahmenAtt;
  ZeichneRahmen(w);
}

void CHANGEFooter(const std::string& s) {
  if (ScreenPtr == 0) return;
  windowinh& w = *WindowArray[ScreenPtr];
  w.Footer = s;
  // In a frameless window the footer is stored, but ZeichneRahmen draws nothing.
  ZeichneRahmen(w);
}

void NormVideo() { platform::TextAttr = NormFarbe; }
void HighVideo() { platform::TextAttr = HighFarbe; }

void Farbangabe(uint8_t& Attribut, const std::string& Fenstertitel) {
  OpenWindowHeader(15, 3, 65, 22, Fenstertitel);
  CursorOff();
  const uint8_t text = platform::TextAttr;
  // The low seven bits pick one of the 128 samples, and bit 7 is blinking.
  int farbe = Attribut & 127;
  bool blinken = (Attribut & 128) != 0;

  for (int s = 0; s < 128; ++s) Kartenelement(s);
  platform::TextAttr = text;
  platform::GotoXY(1, 18);
  platform::Write("ENTER ändert, ESC bricht ab.");

  for (;;) {
    platform::TextAttr = 15;
    platform::GotoXY((farbe % 16) * 3 + 1, (farbe / 16) * 2 + 2);
    platform::Write(" ^ ");
    platform::TextAttr = text;
    platform::GotoXY(1, 17);
    platform::Write(blinken ? "BLINKEN EIN - Ausschalten mit <B>"
                            : "Blinken aus - Einschalten mit <B>");
    platform::Write(" - Attr.: " + StrInt(farbe + (blinken ? 128 : 0)));
    platform::ClrEol();

    char ch = 0;
    LiesZeichen(ch);
    ch = UpChar(ch);
    const int before = farbe;
    // The limits keep farbe within 0..127, and moving up or down stays in the same column.
    if (ch == kCtrlS) {  // Left
      if (farbe > 0) --farbe;
    } else if (ch == kCtrlD) {  // Right
      if (farbe < 127) ++farbe;
    } else if (ch == kCtrlE) {  // Up
      if (farbe > 15) farbe -= 16;
    } else if (ch == kCtrlX) {  // Down
      if (farbe < 112) farbe += 16;
    } else if (ch == 'B') {
      blinken = !blinken;
    } else if (ch == Enter) {
      // Only Enter writes Attribut; Esc leaves it unchanged.
      Attribut = static_cast<uint8_t>(farbe | (blinken ? 128 : 0));
      break;
    } else if (ch == Esc) {
      break;
    } else if (ch == '\0') {
      LiesZeichen(ch);  // the scan code of an extended key is part of it
    }
    // Redrawing the old sample wipes its marker, which sits on the sample's second row.
    if (farbe != before) Kartenelement(before);
  }
  CursorOn();
  CloseWindow();
}

void ExitWindows() {
  while (MaxScreen > 0) CloseWindow();
  // All windows are closed first so that the screen is restored, and then window 0 is dropped.
  WindowArray[0].reset();
}

// The platform's exit chain puts back the previous exit procedure itself.
void TERMINATE() { ExitWindows(); }

void WindowsUnitInit() {
  InitWindows();
  platform::AddExitProc(TERMINATE);
}

void ResetWindows() {
  // Drops every window without restoring the screen, then sets the colours and NormWindow back and
  // starts again with window 0.
  for (windowPtr& w : WindowArray) w.reset();
  NormWindow = {7, 15, Doppelt, "", ""};
  NormFarbe = 7;
  LowFarbe = 7;
  HighFarbe = 15;
  InversFarbe = 120;
  InitWindows();
}

}  // namespace gub
