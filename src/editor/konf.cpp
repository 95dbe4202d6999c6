#include "editor/konf.h"

#include <array>

#include "platform/crt.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

uint8_t StartTextAttr = 7;

void Zweiermenue(const std::string& Kopf, const std::string& Punkt1, const std::string& Punkt2,
                 bool& Schalter) {
  const std::array<std::string, 2> items = {Str30Typ(Punkt1).str(), Str30Typ(Punkt2).str()};
  OpenWindowHeader(13, 11, 67, 15, Kopf);
  for (;;) {
    platform::GotoXY(1, 1);
    platform::ClrEol();
    platform::Write("-> " + items[Schalter ? 0 : 1]);
    ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
    uint16_t wahl = Schalter ? 1 : 2;
    AuswahlN(1, 2, 30, 1, 31, items, 2, wahl, true);
    const int item = wahl & 0xFF;
    if (item == 0) break;
    if ((wahl & 0xFF00) != 0) continue;
    Schalter = item == 1;
    if (LetztesZeichen == Enter) break;
  }
  CloseWindow();
}

void ShellYourYaYasOut() {
  if (platform::MaxAvail() <= 76800) {
    Fehlermeldung("DOS-Shell wegen Speichermangels nicht aktiviert.");
    return;
  }
  const WindowType saved = NormWindow;
  OpenWindowFrame(1, 1, 80, static_cast<uint8_t>(platform::ScreenRows()), StartTextAttr, 0, NoFrame,
                  "", "");
  const std::string rule(30, Chr(196));  // ─
  platform::WriteLn("┌" + rule + "┐");
  platform::WriteLn("│Rückkehr zum Programm mit EXIT│");
  platform::WriteLn("└" + rule + "┘");
  platform::WriteLn();
  ExecOut(platform::CommandShell(), "");
  CloseWindow();
  NormWindow = saved;
}

}  // namespace gub
