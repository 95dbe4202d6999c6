// The game master's program. Until the start-up proper exists it shows its
// title window and ends on Esc.
#include <cstdio>

#include "platform/crt.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "editor/edglob.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/help.h"
#include "ui/hfehler.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace {

void ShowTitle() {
  gub::OpenWindowHeader(20, 9, 60, 15, "PC-GUB - Version 2.50a");
  gub::platform::GotoXY(12, 3);
  gub::platform::Write("ESC beendet.");
  gub::CursorOff();
  gub::WarteAufEsc();
  gub::CursorOn();
  gub::CloseWindow();
}

}  // namespace

int main(int argc, char** argv) {
  gub::platform::RunMain(argc, argv, [] {
    if (!gub::platform::StartTerminal()) {
      std::fprintf(stderr, "gub: standard input and output must be a terminal\n");
      gub::platform::Halt(1);
    }
    // The toolkit's modules in the order they build on each other.
    gub::BasToolUnitInit();
    gub::WindowsUnitInit();
    gub::InpUnitInit();
    gub::HelpUnitInit();
    gub::DirWahlUnitInit();
    gub::HFehlerUnitInit();
    gub::QxEdGlobUnitInit();
    ShowTitle();
  });
}
