#include "reports/prmen.h"

#include <array>
#include <string>

#include "reports/ausdruck.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

void Druckmenue() {
  static const std::array<std::string, 2> kMenue = {"Drucken", "Quit"};
  OpenWindowHeader(20, 5, 60, 15, "Druckmenue");
  uint16_t w = 1;
  AuswahlN(2, 2, 20, 1, 21, kMenue, 2, w, true);
  CloseWindow();
  if ((w & 0xFF) == 1) {
    menuequit = true;
  } else {
    druckquit = true;
  }
}

}  // namespace gub
