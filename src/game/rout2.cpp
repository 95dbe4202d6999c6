#include "game/rout2.h"

#include <algorithm>

#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

void Nameneintragen(String& d, const std::string& a, bool Vorlegen,
                    const std::string& Aufforderung, bool& Autoname) {
  std::string name = a;
  if (Vorlegen) {
    const std::string alt = d.empty() ? std::string("<keiner>") : d.str();
    name = NamenVorlegen(alt, a, Aufforderung, Autoname);
  }
  d = name;
}

std::string NamenVorlegen(const std::string& AlterName, const std::string& Name,
                          const std::string& Aufforderung, bool& AutoName) {
  if (AutoName) return Name;
  OpenWindowHeader(2, 2, 79, 24, "Namen überprüfen");
  platform::WriteLn("Sie können Namen, die in der Steuerdatei angegeben worden");
  platform::WriteLn("sind, jetzt noch korrigieren, ehe sie endgültig Bestandteil");
  platform::WriteLn("des Spieldatensatzes werden.");
  platform::WriteLn();
  platform::WriteLn(Aufforderung);
  platform::WriteLn("Alter Name: " + OverLongStr(AlterName, 60));
  platform::WriteLn("Neuer Name: " + OverLongStr(Name, 60));
  platform::WriteLn("<K>: Korrigieren; restliche Namen weiter überprüfen.");
  platform::WriteLn("<E>: Korrigieren; restliche Namen \"blind\" akzeptieren.");
  platform::WriteLn("<A>: Diesen und alle folgenden Namen \"blind\" akzeptieren.");
  platform::WriteLn("<Andere Taste>: Akzeptieren; restliche Namen weiter prüfen.");
  char key = GiveChar();
  // An extended key counts as one key: its scan code must not stay queued.
  if (key == 0) GiveChar();
  key = UpChar(key);

  std::string result = Name;
  if (key == 'K' || key == 'E') {
    platform::GotoXY(1, 14);
    ReadLtdStr(result, 76, 76);
    result = UpString(result);
    if (key == 'E' && !EscPressed()) AutoName = true;
  } else if (key == 'A') {
    AutoName = true;
  }
  CloseWindow();
  return result;
}

void StringEingabe(const std::string& frage, std::string& c, uint8_t maxlaenge,
                   uint8_t maxviewlaenge) {
  const int y = std::min(22, platform::WhereY());
  OpenWindow(1, static_cast<uint8_t>(y), 80, static_cast<uint8_t>(y + 3));
  platform::WriteLn(frage);
  ReadLtdStr(c, maxlaenge, maxviewlaenge);
  CloseWindow();
}

}  // namespace gub
