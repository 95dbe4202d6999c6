/*
 * Holds three settings dialogs reached from the print menu: print options, printer control codes
 * and DVE files, plus the conversion of old one-byte printer codes in the text. Each dialog loops
 * by redrawing the current values, taking one choice through Menuewahl and changing one EdKfg
 * field or global until Esc gives 0. GiveNo and GiveSt read a value at a given row and give back
 * the old one on Esc. The page-length bounds keep header plus footer below the page length, so the
 * body keeps at least one line.
 */
#include "editor/druckopt.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/druck.h"
#include "editor/glob.h"
#include "editor/konf.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

// Toggled by option 14; Seitenvorschub then sends each page as its own job and waits for a new
// sheet.
bool EinzelBlatt = false;

namespace {

constexpr const char* kKurzwahl = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";

// One round of a dialog's menu: the item chosen (0 for Esc and the Alt
// short cuts), the sideways flag cleared.
int Menuewahl(uint16_t x, uint16_t y, uint16_t breite, std::span<const std::string> items,
              uint16_t& wahl, const std::string& hilfe) {
  ShortCutStr = kKurzwahl;
  AuswahlNH(x, y, breite, 1, 40, items, static_cast<uint16_t>(items.size()), wahl, false, hilfe);
  // The flag is cleared so wahl can be handed back next round; the low byte is the item.
  wahl &= static_cast<uint16_t>(~kMenuNext);
  return wahl & 0xFF;
}

void ZeigeAn(int x, int y, const std::string& s) {
  platform::GotoXY(x, y);
  platform::Write(s);
}

const char* Wahl(bool b, const char* ja, const char* nein) { return b ? ja : nein; }

// A bound of the page length inputs, worked out in 64 bits: at least 1, at
// most the largest 32-bit number.
int32_t Grenze(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 1, INT32_MAX)); }

// The order matches the cases of Druckoptionen; DOWerte shows values for the first 15 only.
const std::vector<std::string> DOMen = {
    "Linker Druckrand", "Rechter Rand", "Seitenlänge", "Kopflänge", "Kopfzeile*ntext",
    "Kopfzeilens*tatus", "Fußlänge", "Fußze*ilentext", "F*ußzeilenstatus",
    "Leerzeilen *am Seitenanfang", "Hurenkinder & Schusterjungen", "Steuer*zeichen speichern",
    "Umwandlung in AS*CII", "Einzelblatt/Endlospapier", "Bildschirmkontrolle",
    "Alte Steuerzeichen kon*vertieren"};

const std::vector<std::string> DrStmenue = {
    "Drucker*initialisierung", "Seitenvorschub *Drucker", "Seitenvorschub *Platte",
    "Seitenvorschub *Bildschirm", "Zeilenvorschub", "Laden Steuerzeichentabelle",
    "Speichern Steuerz.-tabelle"};

const std::vector<std::string> DVEMenue = {"Ohne oder mit DVE", "Abfrage oder Automatisch",
                                           "DVE-Extension", "Speichern", "Laden"};

void DOWerte() {
  platform::ClrScr();
  const EdKfgTyp& k = EdKfg;
  // The values in menu order, one per row from row 1 at column 40.
  const std::array<std::string, 15> w = {
      Strg(k.LinkerDruckerRand),
      Strg(k.RechterRand),
      Strg(k.Seitenlaenge),
      Strg(k.Kopflaenge),
      OverLongStr(k.Kopfzeile, 39),
      Wahl(k.KopfAufErsterSeite, "Auch 1. Seite", "Nicht 1. Seite"),
      Strg(k.Fusslaenge),
      OverLongStr(k.Fusszeile, 39),
      Wahl(k.FussAufLetzterSeite, "Auch letzte Seite", "Nicht letzte Seite"),
      Wahl(k.ErsteLeerzeilenUnterdruecken, "werden übersprungen", "werden gedruckt"),
      Wahl(k.Schusterjunge, "werden berücksichtigt", "werden ignoriert"),
      Wahl(k.NoPrtCtrlSave, "nein", "ja"),
      Wahl(k.RohSave, "ja", "nein"),
      Wahl(EinzelBlatt, "Einzelblatt", "Endlos"),
      Wahl(k.Monitoring, "ein", "aus")};
  for (std::size_t i = 0; i < w.size(); ++i) ZeigeAn(40, static_cast<int>(i + 1), w[i]);
}

void DrStWerte() {
  platform::ClrScr();
  // Rows 2 to 6 stand beside menu items 1 to 5.
  ZeigeAn(30, 2, OverLongStr(GiveSteuerCode(DruckerInitEinleitung, ClearCode), 45));
  ZeigeAn(30, 3, OverLongStr(EdKfg.SeitenvorschubDrucker, 45));
  ZeigeAn(30, 4, OverLongStr(EdKfg.SeitenvorschubDisk, 45));
  ZeigeAn(30, 5, OverLongStr(EdKfg.SeitenvorschubBildschirm, 45));
  ZeigeAn(30, 6, OverLongStr(EdKfg.Zeilenvorschub, 45));
}

void DVEWerte() {
  platform::ClrScr();
  ZeigeAn(35, 1, Wahl(EdKfg.DVEAnlegen, "automatisch, ggf. mit Nachfragen",
                      "nur, wenn ausdrücklich gewünscht"));
  ZeigeAn(35, 2, Wahl(EdKfg.DVEFrage, "Abfrage vor dem Speichern", "automatisches Abspeichern"));
  ZeigeAn(35, 3, OverLongStr(EdKfg.DVEExt, 40));
}

// Reads one line of an open text file, "" at its end.
std::string Dateizeile(platform::TextFile& f) {
  // A short table file gives empty strings instead of reading past its end.
  return platform::Eof(f) ? std::string() : platform::ReadLn(f);
}

}  // namespace

int32_t GiveNo(int32_t Wert, int32_t Minimum, int32_t Maximum, int32_t Zeile) {
  // The row is cleared from column 40; Esc keeps Wert.
  platform::GotoXY(40, Zeile);
  platform::ClrEol();
  const int32_t neu = GiveNumber(Wert, Minimum, Maximum);
  return EscPressed() ? Wert : neu;
}

std::string GiveSt(const std::string& Text, int32_t Zeile, int32_t Spalte) {
  platform::GotoXY(1, Zeile);
  platform::ClrEol();
  platform::GotoXY(Spalte, Zeile);
  std::string s = Text;
  // The field runs to the window's right edge, e.g. an 80-wide window and Spalte 30 leave 50
  // columns, and never less than 1.
  const int frei = platform::WindMaxX() - platform::WindMinX() + 1 - Spalte;
  ReadLtdStr(s, 255, static_cast<uint8_t>(std::max(frei, 1)));
  return EscPressed() ? Text : s;
}

namespace {

// A page header or footer typed at row Zeile: one that the .DVE file would
// not read back as its line keeps the old text, with a message.
std::string GiveZeilentext(const std::string& Text, int32_t Zeile, const std::string& Was) {
  const std::string s = GiveSt(Text, Zeile);
  const std::string fehler = LineFault(Was, s);
  if (fehler.empty()) return s;
  Fehlermeldung(fehler + ".");
  return Text;
}

}  // namespace

void Druckoptionen() {
  OpenWindowHeader(1, 4, 80, 21, "Druckoptionen");
  uint16_t wahl = 1;
  EdKfgTyp& k = EdKfg;
  for (;;) {
    DOWerte();
    const int item = Menuewahl(2, 1, 35, DOMen, wahl, "Druckoptionen");
    if (item == 0) break;
    switch (item) {
      case 1: k.LinkerDruckerRand = static_cast<uint8_t>(GiveNo(k.LinkerDruckerRand, 1, 70, 1)); break;
      case 2: k.RechterRand = static_cast<uint16_t>(GiveNo(k.RechterRand, 10, 255, 2)); break;
      // At least header + footer + 1, e.g. 3 and 2 give 6; Grenze clamps the 64-bit sum into
      // 1..INT32_MAX.
      case 3: k.Seitenlaenge = GiveNo(k.Seitenlaenge, Grenze(int64_t{k.Kopflaenge} + k.Fusslaenge + 1), 2147483647, 3); break;
      // At most page - footer - 1, e.g. 72 and 2 give 69, so one body line is left.
      case 4: k.Kopflaenge = GiveNo(k.Kopflaenge, 0, Grenze(int64_t{k.Seitenlaenge} - k.Fusslaenge - 1), 4); break;
      case 5: k.Kopfzeile = GiveZeilentext(k.Kopfzeile, 5, "Der Kopfzeilentext"); break;
      case 6: k.KopfAufErsterSeite = !k.KopfAufErsterSeite; break;
      case 7: k.Fusslaenge = GiveNo(k.Fusslaenge, 0, Grenze(int64_t{k.Seitenlaenge} - k.Kopflaenge - 1), 7); break;
      case 8: k.Fusszeile = GiveZeilentext(k.Fusszeile, 8, "Der Fußzeilentext"); break;
      case 9: k.FussAufLetzterSeite = !k.FussAufLetzterSeite; break;
      case 10: k.ErsteLeerzeilenUnterdruecken = !k.ErsteLeerzeilenUnterdruecken; break;
      case 11: k.Schusterjunge = !k.Schusterjunge; break;
      case 12: k.NoPrtCtrlSave = !k.NoPrtCtrlSave; break;
      case 13: k.RohSave = !k.RohSave; break;
      case 14: EinzelBlatt = !EinzelBlatt; break;
      case 15: k.Monitoring = !k.Monitoring; break;
      case 16: AusAltenZeiten(EditTL); break;
      default: break;
    }
  }
  CloseWindow();
}

void Drucksteuerzeichen() {
  OpenWindowHeader(2, 2, 79, 16, "Drucksteuerzeichen");
  uint16_t wahl = 1;
  for (;;) {
    DrStWerte();
    const int item = Menuewahl(1, 2, 28, DrStmenue, wahl, "Drucksteuerzeichen");
    if (item == 0) break;
    switch (item) {
      case 1: {
        const std::string alt = GiveSteuerCode(DruckerInitEinleitung, ClearCode);
        const std::string neu = GiveSt(alt, 2, 30);
        // Esc leaves the code as it was; otherwise it is stored trimmed through PutDruckerini.
        if (!EscPressed()) PutDruckerini(TrimStr(neu));
        break;
      }
      // GiveSt returns the old text on Esc, so these fields keep their value then.
      case 2: EdKfg.SeitenvorschubDrucker = GiveSt(EdKfg.SeitenvorschubDrucker, 3, 30); break;
      case 3: EdKfg.SeitenvorschubDisk = GiveSt(EdKfg.SeitenvorschubDisk, 4, 30); break;
      case 4: EdKfg.SeitenvorschubBildschirm = GiveSt(EdKfg.SeitenvorschubBildschirm, 5, 30); break;
      case 5: EdKfg.Zeilenvorschub = GiveSt(EdKfg.Zeilenvorschub, 6, 30); break;
      case 6: {
        Filer(true, true, "*.STZ");
        // Esc or no chosen file loads nothing.
        if (EscPressed() || std::string(ChosenFullFile).empty()) break;
        bool ok = false;
        Stzdateiladen(ChosenFullFile, ok);
        if (!ok) Fehlermeldung("Laden gescheitert.");
        break;
      }
      case 7: {
        OpenWindow(1, 10, 80, 13);
        platform::Write("Name der Steuerzeichentabelle:");
        platform::GotoXY(1, 2);
        PathStr name = StzName;
        ReadLtdStr(name, 79, 77);
        const bool esc = EscPressed();
        CloseWindow();
        if (esc) break;
        bool ok = false;
        Stzdateispeichern(name, ok);
        // StzName takes the new name only after a good save.
        if (ok) StzName = name;
        else Fehlermeldung("Speichern gescheitert.");
        break;
      }
      default: break;
    }
  }
  CloseWindow();
}

void DVEDateien() {
  OpenWindowHeader(1, 4, 80, 10, "DVE-Dateien");
  uint16_t wahl = 1;
  for (;;) {
    DVEWerte();
    const int item = Menuewahl(1, 1, 30, DVEMenue, wahl, "DVE-Datei");
    if (item == 0) break;
    switch (item) {
      case 1: EdKfg.DVEAnlegen = !EdKfg.DVEAnlegen; break;
      case 2: EdKfg.DVEFrage = !EdKfg.DVEFrage; break;
      case 3: {
        platform::GotoXY(35, 3);
        ReadLtdStr(EdKfg.DVEExt, 79, 45);
        break;
      }
      case 4: {
        platform::GotoXY(35, 4);
        // The name starts as the text's own name and is formatted before saving.
        PathStr name = Editdatei;
        ReadLtdStr(name, 79, 45);
        if (!EscPressed()) DVESpeichern(Dateinamenformat(name));
        break;
      }
      case 5: {
        platform::GotoXY(35, 5);
        DVELaden("");
        break;
      }
      default: break;
    }
  }
  CloseWindow();
}

void AusAltenZeiten(TextListe T) {
  platform::TextFile f;
  // The table is read from EnvPfad; without it nothing is changed.
  platform::Assign(f, EnvPfad + "QXOLDPRT.TAB");
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("QXOLDPRT.TAB nicht gefunden.");
    return;
  }
  // Per old code: the words written at odd and at even occurrences.
  std::array<std::string, 8> ein, aus;
  // Eight lines, one per old code: the first word, at most 3 characters, is written at odd
  // occurrences, the second at even ones, and the first again when there is no second.
  for (std::size_t k = 0; k < 8; ++k) {
    const std::string z = TrimStr(Dateizeile(f));
    ein[k] = LinkerTeil(z).substr(0, 3);
    const std::string zweites = LinkerTeil(RechterTeil(z)).substr(0, 3);
    aus[k] = zweites.empty() ? ein[k] : zweites;
  }
  platform::Close(f);
  platform::IOResult();
  // Maps each byte to its table line + 1; 0 marks bytes that are not old codes, and a byte listed
  // twice keeps its later line.
  std::array<int, 256> nummer{};  // code → its table line + 1
  for (std::size_t k = 0; k < 8; ++k) nummer[static_cast<unsigned char>(AltePrtCtrl[k])] = static_cast<int>(k) + 1;
  // Whether each code is open, carried across lines so a code opened on one line closes on a later
  // one.
  std::array<bool, 8> an{};
  int zuLang = 0;
  if (temp != nullptr) Aktualisiere();
  TextListe t = T;
  SetupTextListe(t);
  for (; t != nullptr; t = t->Vor) {
    std::string s;
    MakeStatString(t->Zeile, s);
    std::string neu;
    const std::array<bool, 8> vorher = an;
    bool geaendert = false;
    // Each old code byte becomes Steuer plus a word, e.g. code k twice in a line gives ein[k],
    // then aus[k].
    for (char c : s) {
      const int k = nummer[static_cast<unsigned char>(c)] - 1;
      if (k < 0) {
        neu += c;
        continue;
      }
      neu += Steuer;
      neu += an[k] ? aus[k] : ein[k];
      an[k] = !an[k];
      geaendert = true;
    }
    if (!geaendert) continue;
    // A line over kMaxText is left unchanged and the open states are rolled back, so later lines
    // pair as if its codes were absent.
    if (neu.size() > kMaxText) {
      ++zuLang;
      an = vorher;
      continue;
    }
    SetEditLine(t, neu);
    TextGeaendert = true;
  }
  if (temp != nullptr) LadeZeile();
  // Unchanged lines are counted and reported in one message.
  if (zuLang > 0) {
    Fehlermeldung(Strg(zuLang) + (zuLang == 1 ? " Zeile wäre" : " Zeilen wären") +
                  " länger als 255 Zeichen und blieb" + (zuLang == 1 ? "" : "en") + " unverändert.");
  }
}

}  // namespace gub
