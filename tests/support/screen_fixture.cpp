#include "support/screen_fixture.h"

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace gub::test {

void ScreenTest::SetUp() {
  platform::ResetScreen();
  platform::ResetCrt();
  platform::ScriptReset();
}

void ScreenTest::TearDown() { platform::ScriptReset(); }

}  // namespace gub::test
