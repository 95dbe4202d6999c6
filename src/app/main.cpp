// The game master's program: every module's start in the order they build
// on each other, then the start-up and the main loop.
#include <cstdio>
#include <string>

#include "app/huell.h"
#include "editor/edglob.h"
#include "game/namgen.h"
#include "platform/cp437.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/help.h"
#include "ui/hfehler.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

int main(int argc, char** argv) {
  gub::platform::RunMain(argc, argv, [] {
    std::string why;
    if (!gub::platform::StartTerminal(why)) {
      std::fprintf(stderr, "gub: %s\n", gub::platform::Cp437ToUtf8(why).c_str());
      gub::platform::Halt(1);
    }
    gub::BasToolUnitInit();
    gub::WindowsUnitInit();
    gub::InpUnitInit();
    gub::HelpUnitInit();
    gub::HFehlerUnitInit();
    gub::StzToolUnitInit();
    gub::QxEdGlobUnitInit();
    gub::DirWahlUnitInit();
    gub::NamGenUnitInit();
    gub::Gubstart();
  });
}
