/*
 * Keeps the emulated text screen as a fixed array of cells sized for the largest mode, together
 * with the cursor state and a bell count. Showing, bells and the terminal hand-over go to the
 * installed Presenter. Before the image is read, changed or shown, the draw-pending hook runs, so
 * lines the screen library held back land in the array first. Without a presenter the headless one
 * does nothing, and FlushSoon does not even read the clock.
 */
#include "platform/screen.h"

#include <time.h>

#include <array>
#include <chrono>

namespace gub::platform {

namespace {

// Say keeps the base class's no-op.
struct HeadlessPresenter final : Presenter {
  void Show() override {}
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
};

HeadlessPresenter headless;
// Never null: SetPresenter turns nullptr into the headless presenter.
Presenter* presenter = &headless;

// Sized for 50 rows in every mode. Only the first rows * 80 cells are addressed.
std::array<Cell, kScreenColumns * kMaxScreenRows> video;
int rows = 25;
int displayRows = 25;
int cursorX = 1;
int cursorY = 1;
uint8_t shapeFirst = 6;
uint8_t shapeLast = 7;
int bells = 0;
std::chrono::nanoseconds lastShow{0};

void (*drawPending)() = nullptr;

void DrawPending() {
  if (drawPending != nullptr) drawPending();
}

// The time frames are counted by: the coarse monotonic clock, fine enough
// for 30 ms and far cheaper to read, as FlushSoon does for every line.
std::chrono::nanoseconds Jetzt() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void Blank() { video.fill(MakeCell(' ', 7)); }

// Runs at static initialisation, so the screen starts as blanks in attribute 7 rather than zero
// cells, which would be character 0.
struct Init {
  Init() { Blank(); }
} init;

}  // namespace

int ScreenRows() { return rows; }

void SetDrawPendingHook(void (*hook)()) { drawPending = hook; }

void SetScreenRows(int r) {
  DrawPending();
  // Any other count, such as 30, gives 25.
  rows = (r == 43 || r == 50) ? r : 25;
  Blank();
  cursorX = cursorY = 1;
}

int DisplayRows() { return displayRows; }
void SetDisplayRows(int r) { displayRows = r; }

Cell* VideoMemory() {
  DrawPending();
  return video.data();
}

Cell GetCell(int x, int y) {
  DrawPending();
  // Outside the screen the result is 0, which is character 0 in attribute 0 and differs from a
  // blank cell (0x0720).
  if (x < 1 || x > kScreenColumns || y < 1 || y > rows) return 0;
  return video[(y - 1) * kScreenColumns + (x - 1)];
}

void PutCell(int x, int y, unsigned char ch, unsigned char attr) {
  DrawPending();
  if (x < 1 || x > kScreenColumns || y < 1 || y > rows) return;
  video[(y - 1) * kScreenColumns + (x - 1)] = MakeCell(ch, attr);
}

void SetCursorPosition(int x, int y) {
  cursorX = x;
  cursorY = y;
}
int CursorX() { return cursorX; }
int CursorY() { return cursorY; }

void SetCursorShape(uint8_t first, uint8_t last) {
  shapeFirst = first;
  shapeLast = last;
}
uint8_t CursorShapeFirst() { return shapeFirst; }
uint8_t CursorShapeLast() { return shapeLast; }
// For example, 6/7 shows the cursor, a first line of 0x20 hides it, and 7/6 hides it.
bool CursorVisible() { return (shapeFirst & 0x20) == 0 && shapeFirst <= shapeLast; }

Presenter* SetPresenter(Presenter* p) {
  // The internal headless object is never handed out. Passing the returned nullptr back installs
  // the headless presenter again.
  Presenter* old = presenter == &headless ? nullptr : presenter;
  presenter = p ? p : &headless;
  return old;
}

void Flush() {
  DrawPending();
  presenter->Show();
  lastShow = Jetzt();
}

void FlushSoon() {
  if (presenter == &headless) return;
  // A call within 30 ms of the last Show does nothing, so the Flush before a key wait is what
  // guarantees an up-to-date display.
  if (Jetzt() - lastShow >= std::chrono::milliseconds(30)) Flush();
}

void Bell() {
  ++bells;
  presenter->Bell();
}

void SuspendDisplay() { presenter->Suspend(); }
void SayWhileSuspended(const std::vector<std::string>& lines) { presenter->Say(lines); }
void ResumeDisplay() {
  // Held-back lines are drawn before Resume redraws everything.
  DrawPending();
  presenter->Resume();
}

std::string RowText(int y) {
  std::string s;
  // Reads through GetCell, so a row beyond the current mode gives 80 NUL characters.
  for (int x = 1; x <= kScreenColumns; ++x) s += static_cast<char>(CellChar(GetCell(x, y)));
  return s;
}

unsigned char AttrAt(int x, int y) { return CellAttr(GetCell(x, y)); }
unsigned char CharAt(int x, int y) { return CellChar(GetCell(x, y)); }
int BellCount() { return bells; }

// The presenter and the time of the last Show are left as they are.
void ResetScreen() {
  DrawPending();
  rows = 25;
  displayRows = 25;
  Blank();
  cursorX = cursorY = 1;
  shapeFirst = 6;
  shapeLast = 7;
  bells = 0;
}

}  // namespace gub::platform
