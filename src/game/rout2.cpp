#include "game/rout2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/shell.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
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

void EditorAufruf(const std::string& Dateiname, int32_t Bildzeilennr, int32_t ZeilenNr) {
  QXHuelle(false, Dateiname, 0, Saturate<uint16_t>(Bildzeilennr), Saturate<uint16_t>(ZeilenNr),
           true);
  NormMenue = OldNormMenue;
  NormWindow = OldNormWindow;
  Hilfsinit(GubProgrammPfad + "/" + Kfg.HilfsD);
}

// ---- Spy report ----------------------------------------------------------------

bool Wahrsch(int32_t sp, int32_t Einsatz, uint8_t Haeufigkeit) {
  const double weight = static_cast<double>(Haeufigkeit) * Haeufigkeit / 442;
  double p = 0;
  int64_t e = std::max(1, Einsatz);  // as Ungef, a stake below 1 counts as 1
  do {
    p = p + (0.9 - p) * weight;
    e = std::min<int64_t>(e / 2, std::max<int64_t>(0, e - 50));
  } while (e != 0);
  const double draw = Random();
  return draw <= p || (sp >= 1 && sp <= spi.Count() && LiesSpSch(sp, AllWissendSch));
}

int32_t Ungef(int32_t Anzahl, int32_t Einsatz) {
  const int32_t d = static_cast<int32_t>(std::sqrt(static_cast<double>(std::max(1, Einsatz))));
  const double k = Anzahl / d;
  const double u1 = Random();
  const double u2 = Random();
  const double blurred = std::round(Anzahl + (k * u2 - k * u1));  // halves away from zero
  return static_cast<int32_t>(
      std::clamp(blurred, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// ---- Name dumps ------------------------------------------------------------------

namespace {

// Appends "$" + each name to the file, created when missing; a failure is
// shown.
void AppendDump(const std::string& file, const std::vector<std::string>& names) {
  platform::TextFile f;
  platform::Assign(f, file);
  if (platform::FileExists(file)) {
    platform::Append(f);
  } else {
    platform::Rewrite(f);
  }
  if (Diskfehler()) return;
  for (const std::string& name : names) platform::WriteLn(f, "$" + name);
  platform::Close(f);
  Diskfehler();
}

}  // namespace

void GubnamenSchreiben() {
  std::vector<std::string> names;
  for (int i = 1; i <= std::min<int>(Kfg.FeldOg, feld.Count()); ++i) names.push_back(feld[i].Landname);
  AppendDump("GUBNAMF", names);
  names.clear();
  for (int i = 1; i <= std::min<int>(Kfg.SpielerOg, spi.Count()); ++i) {
    names.push_back(spi[i].Spielername);
  }
  AppendDump("GUBNAMS", names);
}

void KeinensolchenBefehl(int32_t sp, const std::string& a) {
  Explanation(sp, "Keinen solchen Befehl", Underscore(a));
}

}  // namespace gub
