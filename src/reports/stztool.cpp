/*
 * Keeps the printer control-code table and the conversion list as shared lists, and loads the
 * table from a text file line by line while a small window shows what is loaded.
 */
#include "reports/stztool.h"

#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/windows.h"

namespace gub {

TextListe Steuerliste = nullptr;
TextListe Konvertierungsliste = nullptr;
PathStr StzName = "QX.STZ";

void StzToolUnitInit() {
  EraseList(Steuerliste);
  EraseList(Konvertierungsliste);
  StzName = "QX.STZ";
}

void Stzdateiladen(const std::string& name, bool& Erfolg) {
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, name);
  platform::Reset(f);
  if (platform::IOResult() != 0) return;

  // The old table is erased only after the open has succeeded, and StzName changes only if closing
  // reports no error.
  EraseList(Steuerliste);
  OpenWindow(10, 14, 70, 17);
  platform::Write("Steuerzeichentabelle " + name + " wird geladen.");
  while (!platform::Eof(f)) {
    const std::string line = TrimStr(platform::ReadLn(f));
    if (AnzTeile(line) > 1) AppendLine(Steuerliste, line);
  }
  platform::Close(f);
  if (platform::IOResult() == 0) {
    Erfolg = true;
    StzName = name;
  }
  CloseWindow();
  SetupTextListe(Steuerliste);
}

}  // namespace gub
