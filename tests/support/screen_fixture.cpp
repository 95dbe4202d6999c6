#include "support/screen_fixture.h"

#include "platform/crt.h"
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

void ScreenTest::SetUp() {
  budget_ = platform::MaxAvail();
  platform::ResetScreen();
  platform::ResetCrt();
  platform::ScriptReset();
  ResetToolkit();
}

void ScreenTest::TearDown() {
  ResetToolkit();
  platform::ScriptReset();
  platform::SetMemoryBudget(budget_);
}

}  // namespace gub::test
