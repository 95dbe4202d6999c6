/*
 * Collects every line of the text that carries line flag 9 or 10 into a pick list of its status
 * text, with the line's number kept beside it, and moves the cursor to the line picked. The cursor
 * line is written back first so that its flags are current. The page is redrawn after the list has
 * been shown.
 */
#include "editor/gliederung.h"

#include <algorithm>
#include <vector>

#include "editor/edglob.h"
#include "editor/edmove.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/screen.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {

std::string StripCtrl(const std::string& s) {
  std::string t;
  for (char c : s) {
    if (c != 7 && c != 8 && c != 10) t += c;
  }
  return t;
}

void Klappen(int Modus) {
  if (EditTL == nullptr || KlappListe == nullptr) return;
  // Modus 2 selects flag 10; any other value selects flag 9.
  const int flagge = Modus == 2 ? 10 : 9;
  Aktualisiere();
  TextListe texte = nullptr;
  std::vector<int32_t> nummern;
  bool genug = true;
  TextListe t = EditTL;
  SetupTextListe(t);
  for (int32_t nr = 1; t != nullptr; t = t->Vor, ++nr) {
    if (!GetLineSwitch(t, flagge)) continue;
    std::string s;
    MakeStatString(t->Zeile, s);
    AppendLine(texte, StripCtrl(s).substr(0, 76));
    nummern.push_back(nr);
    // Memory is checked each time the count reaches 9, 19, 29 and so on. A shortage drops the
    // whole list, so no window opens.
    if ((nummern.size() + 1) % 10 == 0 && !EnoughMemory()) {
      genug = false;
      break;
    }
  }
  if (genug && !nummern.empty()) {
    const int oben = ScreenOg + RO;
    const int unten = std::min(ScreenOg + ZeilenGanz - 1, std::min(platform::ScreenRows(), 25));
    OpenWindowHeader(1, static_cast<uint8_t>(oben), 80, static_cast<uint8_t>(std::max(unten, oben + 2)),
                     "Ziel-Zeile auswählen:");
    const int r = std::max(1, std::min(22, ZeilenGanz - 2 - (Status ? 1 : 0)));
    int32_t w = 1;
    SetupTextListe(texte);
    ChoosefromList(2, 1, 77, static_cast<uint8_t>(r), texte, w, true);
    CloseWindow();
    EditWindow();
    // w is the 1-based position of the pick; a value outside 1..count leaves the cursor where it
    // was.
    if (w >= 1 && w <= static_cast<int32_t>(nummern.size())) {
      ZurZeile(nummern[static_cast<std::size_t>(w - 1)], 1);
    }
    ShowWholePage();
  }
  EraseList(texte);
}

}  // namespace gub
