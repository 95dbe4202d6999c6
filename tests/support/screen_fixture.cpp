#include "support/screen_fixture.h"

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub::test {

namespace {

void ResetToolkit() {
  ResetBasTool();
  ResetWindows();
  ResetListTool();
  ResetInp();
  ResetMenue();
  ResetHelp();
}

}  // namespace

// No test looks at the disk below the file system: rewrites count their
// flushes to disk as made, which keeps the tests fast on a busy machine.
int SkipFlushesToDisk(const char* what) { return std::string(what) == "fsync" ? -1 : 0; }

void ScreenTest::SetUp() {
  budget_ = platform::MaxAvail();
  platform::ResetScreen();
  platform::ResetCrt();
  platform::ScriptReset();
  ResetToolkit();
  platform::SetFileFaultHook(SkipFlushesToDisk);
  // The game's draws are seeded from the clock: fixed (2 = a Tuesday), so
  // that every run draws the same.
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
}

void ScreenTest::TearDown() {
  platform::SetTestTime(std::nullopt);
  platform::SetFileFaultHook(nullptr);
  ResetToolkit();
  platform::ScriptReset();
  platform::SetMemoryBudget(budget_);
}

std::string ScreenImage() {
  std::string s;
  for (int y = 1; y <= platform::ScreenRows(); ++y) {
    for (int x = 1; x <= platform::kScreenColumns; ++x) {
      const platform::Cell c = platform::GetCell(x, y);
      s += static_cast<char>(platform::CellChar(c));
      s += static_cast<char>(platform::CellAttr(c));
    }
  }
  return s + std::to_string(platform::CursorX()) + "," + std::to_string(platform::CursorY());
}

std::string ScreenText() {
  std::string s;
  for (int y = 1; y <= 25; ++y) {
    std::string row = platform::RowText(y);
    row.erase(row.find_last_not_of(' ') + 1);
    s += row + "\n";
  }
  return s;
}

}  // namespace gub::test
