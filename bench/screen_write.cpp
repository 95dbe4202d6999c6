// Long output through the screen library: 10,000 lines written into a
// scrolling 60 x 15 window, once headless and once with a presenter that
// costs what a terminal update does. The 30 ms rule keeps the updates few.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/crt.h"
#include "platform/screen.h"

namespace {

using namespace gub::platform;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 10000;

// Compares the image with the last one shown, as the terminal's presenter
// does, and waits 1 ms for the terminal to take the difference.
struct CountingPresenter final : Presenter {
  int shows = 0;
  long changedCells = 0;
  std::array<Cell, kScreenColumns * kMaxScreenRows> shown{};

  void Show() override {
    ++shows;
    const Cell* video = VideoMemory();
    for (int i = 0; i < kScreenColumns * ScreenRows(); ++i) {
      if (shown[i] != video[i]) {
        shown[i] = video[i];
        ++changedCells;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
};

// Writes the lines and ends as before a key wait; the time in ms.
double WriteLines() {
  ResetScreen();
  ResetCrt();
  TextAttr = 0x1E;
  Window(11, 6, 70, 20);
  ClrScr();
  const Clock::time_point start = Clock::now();
  for (int i = 1; i <= kLines; ++i) {
    WriteLn("Zeile " + std::to_string(i) + ": Der Stamm zieht nach Norden und baut Kornfelder.");
  }
  Flush();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  const double headless = WriteLines();
  std::printf("headless:  %d lines in %.2f ms\n", kLines, headless);

  CountingPresenter counting;
  SetPresenter(&counting);
  const double shown = WriteLines();
  SetPresenter(nullptr);
  std::printf("presenter: %d lines in %.2f ms, %d shows, %ld cells redrawn\n", kLines, shown,
              counting.shows, counting.changedCells);
  return 0;
}
