/*
 * Loads the shell's side files and loads and saves the input history. One reader opens a file,
 * shows a progress window and hands each line to a handler for that file. The handlers fill the
 * toolkit's lists: program menu pairs, outline keywords and their two switches, key macros and
 * conversion lines. The line-number file sets flag 10 on the lines of a given list.
 */
#include "editor/historie.h"

#include <string>

#include "editor/edglob.h"
#include "editor/glob.h"
#include "editor/konf.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/druckjob.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

TextListe AppMenList = nullptr;
TextListe AppFileList = nullptr;
int AppMenueZahl = 0;

namespace {

// Opens Name and shows "<Art><Name> wird geladen." while each reads it;
// the result of opening.
uint16_t Ressource(const std::string& Art, const std::string& Name,
                   void (*Zeile)(const std::string&)) {
  platform::TextFile f;
  platform::Assign(f, Name);
  platform::Reset(f);
  // A failed open returns its code before any window opens. Once the file is open, any read error
  // is cleared after Close and 0 is returned.
  if (const uint16_t io = platform::IOResult(); io != 0) return io;
  OpenWindow(10, 14, 70, 17);
  platform::Write(Art + Name + " wird geladen.");
  while (!platform::Eof(f)) Zeile(platform::ReadLn(f));
  platform::Close(f);
  platform::IOResult();
  CloseWindow();
  return 0;
}

// QX.APP: menu text and program line by turns.
bool AppMenuezeile = true;
void AppZeile(const std::string& z) {
  // Once kMaxApps program lines are in, later lines are dropped and the alternation stops.
  if (AppMenueZahl >= kMaxApps) return;
  if (AppMenuezeile) {
    AppendLine(AppMenList, z);
  } else {
    AppendLine(AppFileList, z);
    ++AppMenueZahl;
  }
  AppMenuezeile = !AppMenuezeile;
}

void KlappZeile(const std::string& z) {
  const std::string w = UpString(TrimStr(z));
  if (w == "$AUSRUECK") {
    KlappAusrueck = true;
  } else if (w == "$PUNKTGLIEDERUNG") {
    KlappPunktgliederung = true;
  } else {
    AppendLine(KlappListe, w);
  }
}

void KeyZeile(const std::string& z) { AppendLine(AltCharListe, TrimStr(z)); }

void CnvZeile(const std::string& z) {
  const std::string w = TrimStr(z);
  if (w.find_first_of(":=") != std::string::npos) AppendLine(Konvertierungsliste, w);
}

}  // namespace

void LadeHistory() {
  std::string name = "QX.HST";
  std::string bytes = platform::ReadAllBytes(name);
  if (platform::IOResult() != 0) {
    name = EnvPfad.str() + "QX.HST";
    bytes = platform::ReadAllBytes(name);
    if (platform::IOResult() != 0) return;
  }
  platform::TextFile f;
  platform::Assign(f, name);
  platform::ResetFromBytes(f, bytes);
  if (platform::ReadLn(f) != kHistoryKopf) {
    Fehlermeldung("QX.HST: Falsche Version.");
    return;
  }
  // The old history is erased only after the header matched, so a wrong version keeps it.
  EraseList(HistoryList);
  while (!platform::Eof(f)) {
    const std::string z = platform::ReadLn(f);
    // A line is taken only while the list size stays below MaxHistorySize minus its length minus
    // 5. A longer line is skipped, but shorter ones after it may still be taken.
    if (ListSize(HistoryList) < MaxHistorySize - static_cast<int32_t>(z.size()) - 5) {
      AppendLine(HistoryList, z);
    }
  }
}

void SpeichereHistory() {
  if (!EdKfg.HistorySpeichern || HistoryList == nullptr) return;
  platform::TextFile f;
  platform::Assign(f, EnvPfad.str() + "QX.HST");
  platform::Rewrite(f);
  platform::WriteLn(f, kHistoryKopf);
  TextListe h = HistoryList;
  SetupTextListe(h);
  for (TextZeile* n = h; n != nullptr; n = n->Vor) platform::WriteLn(f, LineText(n));
  platform::Close(f);
  if (platform::IOResult() != 0) Fehlermeldung("Konnte " + EnvPfad.str() + "QX.HST nicht öffnen.");
}

uint16_t Appdateiladen(const std::string& Name) {
  // Reset here so that each file starts with a menu line, even when the previous file ended in the
  // middle of a pair.
  AppMenuezeile = true;
  return Ressource("Applikationsdatei ", Name, AppZeile);
}

uint16_t Klappdateiladen(const std::string& Name) {
  return Ressource("Klapplistendatei ", Name, KlappZeile);
}

uint16_t Keydateiladen(const std::string& Name) {
  // Opened once beforehand so that a missing file returns its error with the old key list kept;
  // only after that is the list emptied.
  platform::TextFile f;
  platform::Assign(f, Name);
  platform::Reset(f);
  if (const uint16_t io = platform::IOResult(); io != 0) return io;
  platform::Close(f);
  EraseList(AltCharListe);
  return Ressource("Tastenbelegung ", Name, KeyZeile);
}

uint16_t Cnvdateiladen(const std::string& Name) {
  const uint16_t io = Ressource("Zeichenkonvertierung ", Name, CnvZeile);
  // The table is rebuilt from whatever list is present, even when opening failed.
  SetupTextListe(Konvertierungsliste);
  Konvertierungstabelle();
  return io;
}

void ZnrDateiLaden(TextListe& Liste, const std::string& Name) {
  std::string bytes;
  if (!ReadTextBytes(Name, bytes) || platform::IOResult() != 0) return;
  std::string wort;
  const int32_t n = CountLines(Liste);
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    const char c = i < bytes.size() ? bytes[i] : ' ';
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      // At most 9 digits, so std::stoi stays within int32_t. Numbers outside 1..the line count,
      // which is counted once beforehand, are ignored.
      if (!wort.empty() && wort.size() <= 9 &&
          wort.find_first_not_of("0123456789") == std::string::npos) {
        const int32_t nr = std::stoi(wort);
        if (nr >= 1 && nr <= n) {
          FindLine(Liste, nr);
          SetLineSwitch(Liste, 10);
        }
      }
      wort.clear();
    } else {
      wort += c;
    }
  }
  SetupTextListe(Liste);
}

void ResetHistorie() {
  EraseList(AppMenList);
  EraseList(AppFileList);
  AppMenueZahl = 0;
}

}  // namespace gub
