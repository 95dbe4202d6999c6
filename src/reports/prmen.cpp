/*
 * Runs the print menu between print runs and the checks made when it is left. Each grid menu goes
 * through Menue, which installs the three short cuts before AuswahlNH, so Esc and Alt-X/M/T all
 * come back as item 0. Druckmenue runs one pass and leaves its result in the globals druckquit and
 * menuequit. Parameter, DruckFormat, Spielerkonfiguration and Druckumfang read and write the
 * shared settings in Kfg, spi and the section switches. When druckquit is set,
 * Druckschalterkontrolle checks in turn for a finished game, death marks and unfitting print
 * switches. It offers to save only when one of its dialogs really changed the game state.
 */
#include "reports/prmen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "platform/crt.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/stztool.h"
#include "ui/windows.h"
#include "viewer/lister.h"

namespace gub {

namespace {

// Alt-X, Alt-M and Alt-T leave every menu here and are passed on.
const char* const kShortCuts = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";

// The grid menu with the short cuts and its help topic; the chosen item,
// 0 for Esc or a short cut. wahl brings the starting item and keeps the
// last one.
int Menue(uint16_t x, uint16_t y, uint16_t breite, uint16_t spalten,
          const std::vector<std::string>& punkte, uint16_t& wahl, const std::string& hilfe) {
  // Assigned before every call, so each menu opened through Menue carries the same three short
  // cuts, whatever an earlier menu left in ShortCutStr.
  ShortCutStr = kShortCuts;
  AuswahlNH(x, y, breite, spalten, static_cast<uint16_t>(breite + 1), punkte,
            static_cast<uint16_t>(punkte.size()), wahl, true, hilfe);
  // Only the low byte of wahl is the item number: a wahl of 0x0103 gives item 3.
  return wahl & 0xFF;
}

// A line written at the cursor, then the cursor on the next line.
void Zeilen(std::initializer_list<const char*> zeilen) {
  for (const char* z : zeilen) platform::WriteLn(z);
}

// A value of the forms as a 16-bit number (the forms keep to their ranges;
// a prefilled value outside them stays within 16 bits).
int16_t Zahl16(const std::string& wert) {
  // The parsed value is clamped to the 16-bit range before the cast, so "40000" gives 32767 and
  // "-40000" gives -32768 instead of wrapping.
  return static_cast<int16_t>(std::clamp<int32_t>(StringWert(TrimStr(wert)),
                                                  std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

// The one-character form of a switch, as the forms show it; DruckFormat and Spielerkonfiguration
// read it back with GetBoolFromStr.
std::string Bool(bool b) { return std::string(1, BetterBool(b)); }

// A right margin not above its left one becomes left + 1.
void RandPruefen(int16_t links, int16_t& rechts, const std::string& name) {
  // For example, links 10 and rechts 10 make rechts 11, with a message. The min keeps a left
  // margin of 32767 from overflowing, so rechts then stays 32767.
  if (rechts > links) return;
  rechts = static_cast<int16_t>(std::min<int32_t>(int32_t{links} + 1,
                                                  std::numeric_limits<int16_t>::max()));
  Fehlermeldung(name + " zu klein, wurde auf " + Strg(rechts) + " erhöht.");
}

// ---- Sections and presets ----

const std::array<const char*, DruckerlaubtOg> kTeile = {
    "A Titel",          "B Konto",         "C Pers. Botsch.",        "D Rang/Status",
    "E Stammesverzeichnis", "F GM-Karte",  "G Befehle",              "H Euer Berater",
    "I Aus Aller Welt", "J Stammesdaten",  "K Botsch. an alle",      "L Halvo-Tabelle",
    "M Anfangskarte",   "N Abschlußtabelle", "O Clan-Abschlußtabelle", "P Verwaltungsdatei",
    "Q Adresse",        "R Kopf"};

struct Vorgabe {
  const char* Name;
  const char* Teile;  // per section A..R: '+' on, '-' off, ' ' unchanged
};
// Each Teile string has one character per section, A first. A blank, as at O and P in most
// presets, leaves that section as the user set it.
const std::array<Vorgabe, 6> kVorgaben = {{
    {"1 Startausdruck", "+++++----++-+-  ++"},
    {"2 Standardausdruck", "++++--+++++---  ++"},
    {"3 Ausdruck ohne Konto", "+-++--+++++---  -+"},
    {"4 Zweitkopie", "++++--++-+----  ++"},
    {"5 Für alle", "+-------+-+--- --+"},
    {"# Nichts", "------------------"},
}};

// Only '+' and '-' act, so a blank skips the section; "# Nichts" clears every section.
void VorgabeSetzen(const Vorgabe& v) {
  for (int n = 1; n <= DruckerlaubtOg; ++n) {
    const char c = v.Teile[n - 1];
    if (c == '+') SetzeAusdruckteil(n);
    if (c == '-') LoescheAusdruckteil(n);
  }
}

// Sections come first, each with "ja  " padded to the width of "nein" so the items line up; the
// presets follow. Item w above DruckerlaubtOg is therefore preset w - DruckerlaubtOg - 1, for
// example item 19 → kVorgaben[0] with 18 sections.
std::vector<std::string> Umfangpunkte() {
  std::vector<std::string> punkte;
  for (int n = 1; n <= DruckerlaubtOg; ++n) {
    punkte.push_back(std::string(kTeile[n - 1]) + ": " + (Ausdruckteil(n) ? "ja  " : "nein"));
  }
  for (const Vorgabe& v : kVorgaben) punkte.emplace_back(v.Name);
  return punkte;
}

// ---- The check on leaving ----

bool Todesmarken() {
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (spi[sp].Getoetetschalter != 0) return true;
  }
  return false;
}

// The two tests passed to DruckschalterLoeschen: no human switch means computer-led, and a tribe
// for which Existenz fails counts as landless.
bool Computerstamm(int32_t sp) { return !LiesSpSch(sp, Menschschalter); }
bool Landlos(int32_t sp) { return !Existenz(sp); }

// Decides whether DruckschalterFrage is shown at all: a print switch on a computer-led or landless
// tribe.
bool FalscheDruckschalter() {
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (LiesSpSch(sp, Druckschalter) && (Computerstamm(sp) || Landlos(sp))) return true;
  }
  return false;
}

// Clears switch 2 of every tribe that has it and meets the test; true
// when any was cleared.
bool DruckschalterLoeschen(bool (*test)(int32_t)) {
  bool geaendert = false;
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (LiesSpSch(sp, Druckschalter) && test(sp)) {
      LoescheSpSch(sp, Druckschalter);
      geaendert = true;
    }
  }
  return geaendert;
}

// The test for the strictest choice, "Nur lebende *Echtspieler drucken".
bool LandlosOderComputer(int32_t sp) { return Computerstamm(sp) || Landlos(sp); }

// Only tells the user; nothing in the game state is changed here.
void Spielende() {
  OpenWindow(5, 3, 75, 14);
  Zeilen({"Der Computer hat festgestellt, daß das Spiel beendet ist.",
          "Bitte kontrollieren, ob diese Feststellung zutrifft...",
          "(Man weiß ja nie, und auch Computer können irren.)"});
  WarteaufTaste();
  CloseWindow();
}

// The death-mark question; true when marks were cleared.
bool TodesmarkenKontrolle() {
  OpenWindow(5, 3, 75, 17);
  Zeilen({"Der Datensatz enthält bei einigen Stammesführern Markierungen,",
          "die darauf hin deuten, daß der Stammesführer auf irgendeine",
          "Weise getötet worden ist. Wenn Sie den Datensatz nicht mehr",
          "für Ausdrucke benötigen, sondern abspeichern wollen, sollten",
          "Sie diese Markierungen löschen.",
          "Sinnvollerweise wählen Sie \"Tote werden Bitgubs\". Es werden",
          "nicht nur die Markierungen gelöscht, sondern auch",
          "Menschenstämme auf Computerstämme umgesetzt. Vergessen Sie",
          "nicht, das Konto des betreffenden Spielers zu korrigieren!"});
  // Preselects the recommended "Tote werden Bitgubs".
  uint16_t wahl = 2;
  const int w = Menue(2, 11, 22, 3, {"Marken löschen", "Tote werden Bitgubs", "Nichts ändern"},
                      wahl, "Druckschalterkontrolle");
  platform::GotoXY(1, 12);
  // Choice 1 only clears the marks of every tribe; tribes stay human-led.
  if (w == 1) {
    for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) spi[sp].Getoetetschalter = 0;
    platform::WriteLn("Alle \"Todesmarkierungen\" gelöscht.");
  } else if (w == 2) {
    for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
      if (spi[sp].Getoetetschalter == 0) continue;
      spi[sp].Getoetetschalter = 0;
      LoescheSpSch(sp, Menschschalter);
      platform::WriteLn("Spieler " + Sbn(sp, 1) + " (" + Strg(sp) + ") ist jetzt Bitgub.");
    }
  }
  // The key wait lets the messages be read; Esc and "Nichts ändern" close at once and report no
  // change.
  if (w == 1 || w == 2) WarteaufTaste();
  CloseWindow();
  return w == 1 || w == 2;
}

// The print-switch question; true when switches were cleared.
bool DruckschalterFrage() {
  OpenWindow(5, 5, 75, 16);
  Zeilen({"Es sind für nicht existierende bzw. Computerstämme ",
          "Druckschalter gesetzt. Dies liegt möglicherweise daran, daß",
          "bei der letzten Auswertung ein Spieler ausgeschieden ist.",
          "Bestimmen Sie, was gedruckt werden soll:"});
  // Preselects the strictest choice.
  uint16_t wahl = 4;
  const int w = Menue(2, 6, 34, 1,
                      {"Nichts ändern", "Landlose Sp. nicht drucken", "Bitgubs nicht drucken",
                       "Nur lebende *Echtspieler drucken"},
                      wahl, "Druckschalterkontrolle");
  // geaendert comes from the real clears, so a choice that matched no tribe still shows its
  // message but reports no change and brings no save question.
  bool geaendert = false;
  const char* meldung = nullptr;
  if (w == 2) {
    geaendert = DruckschalterLoeschen(Landlos);
    meldung = "Spieler ohne Landstrich werden nicht mehr gedruckt.";
  } else if (w == 3) {
    geaendert = DruckschalterLoeschen(Computerstamm);
    meldung = "Bit-Gubs werden nicht mehr gedruckt.";
  } else if (w == 4) {
    geaendert = DruckschalterLoeschen(LandlosOderComputer);
    meldung = "Es werden nur noch Echtspieler gedruckt.";
  }
  if (meldung != nullptr) {
    platform::GotoXY(1, 10);
    platform::Write(meldung);
    WarteaufTaste();
  }
  CloseWindow();
  return geaendert;
}

// Enter counts as yes along with J and Y. The state is saved under the name GibSpieldateinamen
// gives, and LowLevelSave reports failure through erfolg.
void SichernFrage() {
  OpenWindow(5, 7, 75, 12);
  platform::WriteLn("Geänderten Datensatz sichern? (J/n)");
  if (YesSir("JY\r", "N")) {
    const std::string name = GibSpieldateinamen();
    platform::WriteLn("* Datei wird als " + name + " gesichert.");
    bool erfolg = false;
    LowLevelSave(name, erfolg);
    if (!erfolg) platform::WriteLn("* >>> Leider gescheitert! <<<");
    WarteaufTaste();
  }
  CloseWindow();
}

}  // namespace

// ---- The print menu -----------------------------------------------------------------

void Druckmenue() {
  OpenWindowHeader(20, 5, 60, 15, "Druckmenue");
  // The current colour is saved so that only game and year appear in DatenTextAttr.
  const uint8_t alt = platform::TextAttr;
  platform::Write("Spiel ");
  platform::TextAttr = static_cast<uint8_t>(DatenTextAttr);
  platform::Write(Strg(all.Spielnr));
  platform::TextAttr = alt;
  platform::Write(", Jahr ");
  platform::TextAttr = static_cast<uint8_t>(DatenTextAttr);
  platform::Write(Strg(all.Zugnr));
  platform::TextAttr = alt;
  platform::WriteLn();
  platform::Write(LiesAllSch(ZugIstVerarbeitet) ? "Datensatz wurde bereits verarbeitet."
                                                : "Datensatz noch nicht verarbeitet.");
  // Local, so every pass of the print menu starts on "Drucken".
  uint16_t wahl = 2;
  const int w = Menue(2, 4, 20, 1,
                      {"Parameter", "Drucken", "Druck*umfang", "GM-Report", "Anzeigen", "Quit"},
                      wahl, "Druckmenue");
  // Items 2 and default end the menu in different ways: "Drucken" sets menuequit, while Esc, a
  // short cut (0) or "Quit" (6) set druckquit.
  switch (w) {
    case 1:
      Parameter();
      break;
    case 2:
      menuequit = true;
      break;
    case 3:
      Druckumfang();
      break;
    case 4:
      GMReportAusdrucken();
      break;
    case 5:
      // A full-screen window without a frame for the lister over the game-data directory, closed
      // again afterwards.
      OpenFramelessWindow(1, 1, 80, 25);
      ZelvornsLister(Kfg.PfadSpielD, "*.*", "", true);
      CloseWindow();
      break;
    default:
      druckquit = true;
  }
  // The check runs whenever druckquit is set after the choice, before the menu window closes.
  if (druckquit) Druckschalterkontrolle();
  CloseWindow();
}

// ---- Parameters ---------------------------------------------------------------------

void ParamStatus() {
  // medium stays empty when Kfg.Medium is none of the three media.
  std::string medium;
  if (Kfg.Medium == Bildschirm) medium = "Bildschirm";
  if (Kfg.Medium == Drucker) medium = "Drucker";
  if (Kfg.Medium == Disk) medium = "Disk";
  // Capitals mark the active choice, for example "SEITENW./Ohne Stop" when paging is on.
  const std::string zeilen[6] = {
      Kfg.seitenweise ? "SEITENW./Ohne Stop" : "Seitenw./OHNE STOP",
      "Medium: " + medium + (Kfg.ModemDisk ? "(Modem)" : "") + (Kfg.Rohdruck ? "; Rohdruck" : "") +
          (BildschirmMitStz ? "; Steuerz.: (+)" : "; Steuerz.: (-)") +
          (Kfg.AllesPacken ? "; Packer" : "; ungepackt"),
      "LiRa: " + Strg(Kfg.LinkerRand) + ", ReRa: " + Strg(Kfg.RechterRand) +
          ", LiModRa: " + Strg(Kfg.LinkerModemRand) + ", ReModRa: " +
          Strg(Kfg.RechterModemRand) + ", Zeilen/Seite: " + Strg(Kfg.ZeilenProSeite),
      std::string(Kfg.SVA ? "Stamm vor AAW" : "AAW vor Stamm") + "; " +
          (Kfg.LSineineZeile ? "LS einzeilig" : "LS zweizeilig") + "; " +
          (Kfg.StatusBeiStammesdaten ? "Status bei Stamm" : "Status vor allem"),
      std::string("Druckstämme: ") + (AuchBitgubsDrucken ? "alle" : "exist. Echtsp.") +
          "; Stammesdaten: " + (Kfg.Sparschalter ? "SPAR." : "ausführl."),
      Kfg.ASCIIRahmen ? "ASCII-Rahmen" : "IBM-Rahmen",
  };
  // Each row is cleared to its end first, so a shorter new text leaves nothing of the old one.
  for (int i = 0; i < 6; ++i) {
    platform::GotoXY(1, i + 1);
    platform::ClrEol();
    platform::Write(zeilen[i]);
  }
}

void Parameter() {
  OpenWindowHeader(5, 3, 75, 12, "Druckparameter");
  // Kept across passes, so the menu reopens on the last item; ParamStatus redraws the status after
  // each change.
  uint16_t wahl = 1;
  for (;;) {
    ParamStatus();
    const int w = Menue(2, 8, 17, 4,
                        {"Druckformat", "Sp. konfigurieren", "Konfiguration", "Quit"}, wahl,
                        "Druckparameter");
    // 0 is Esc or a short cut.
    if (w == 0 || w == 4) break;
    if (w == 1) DruckFormat();
    if (w == 2) Spielerkonfiguration();
    if (w == 3) Konfiguration(false);
  }
  CloseWindow();
}

void DruckFormat() {
  // The order here must match the fields of the form "Druckparameter": 0..10 are switches, 11..18
  // numbers, 19 the separator line and 20 the control-code file. The reads below use the same
  // indices.
  std::vector<std::string> werte = {
      Bool(AuchBitgubsDrucken), Bool(Kfg.SVA), Bool(Kfg.LSineineZeile),
      Bool(Kfg.Sparschalter), Bool(Kfg.ASCIIRahmen), Bool(Kfg.seitenweise),
      Bool(Kfg.StatusBeiStammesdaten), Bool(Monitoring), Bool(Kfg.Rohdruck),
      Bool(BildschirmMitStz), Bool(Kfg.AllesPacken), Strg(MaxKartenfeldbreite),
      Strg(MaxKartenfeldHoehe), Strg(Kfg.ZeilenProSeite), Strg(Kfg.LinkerRand),
      Strg(Kfg.RechterRand), Strg(Kfg.RechterSchmalrand), Strg(Kfg.LinkerModemRand),
      Strg(Kfg.RechterModemRand), Kfg.Alltrenner, Kfg.Steuerdateiname};
  OpenWindowHeader(1, 4, 75, 20, "Druckformat");
  const bool ok = FillForm(1, 1, "Druckparameter", werte);
  CloseWindow();
  // A cancelled form changes nothing.
  if (!ok) return;
  AuchBitgubsDrucken = GetBoolFromStr(werte[0]);
  Kfg.SVA = GetBoolFromStr(werte[1]);
  Kfg.LSineineZeile = GetBoolFromStr(werte[2]);
  Kfg.Sparschalter = GetBoolFromStr(werte[3]);
  Kfg.ASCIIRahmen = GetBoolFromStr(werte[4]);
  Kfg.seitenweise = GetBoolFromStr(werte[5]);
  Kfg.StatusBeiStammesdaten = GetBoolFromStr(werte[6]);
  Monitoring = GetBoolFromStr(werte[7]);
  Kfg.Rohdruck = GetBoolFromStr(werte[8]);
  BildschirmMitStz = GetBoolFromStr(werte[9]);
  Kfg.AllesPacken = GetBoolFromStr(werte[10]);
  MaxKartenfeldbreite = Zahl16(werte[11]);
  MaxKartenfeldHoehe = Zahl16(werte[12]);
  Kfg.ZeilenProSeite = Zahl16(werte[13]);
  Kfg.LinkerRand = Zahl16(werte[14]);
  Kfg.RechterRand = Zahl16(werte[15]);
  Kfg.RechterSchmalrand = Zahl16(werte[16]);
  Kfg.LinkerModemRand = Zahl16(werte[17]);
  Kfg.RechterModemRand = Zahl16(werte[18]);
  // A changed separator line that the configuration file would not give
  // back is refused; the old one stays.
  if (const std::string fehler = werte[19] == Kfg.Alltrenner
                                     ? std::string()
                                     : KfgWertFehler("AllTrennzeile", werte[19]);
      fehler.empty()) {
    Kfg.Alltrenner = werte[19];
  } else {
    Fehlermeldung(fehler + " Die Trennzeile bleibt \"" + Kfg.Alltrenner + "\".");
  }
  Kfg.Steuerdateiname = TrimStr(werte[20]);
  // The checks run after all values are read, so new margins are judged together. The right margin
  // is raised first, and the narrow margin is then compared with the raised value: left 10, right
  // 5, narrow 8 gives right 11, then narrow 11.
  RandPruefen(Kfg.LinkerRand, Kfg.RechterRand, "Rechter Rand");
  if (Kfg.RechterSchmalrand < Kfg.RechterRand) {
    Kfg.RechterSchmalrand = Kfg.RechterRand;
    Fehlermeldung("Rechter Schmalrand zu klein, wurde auf " + Strg(Kfg.RechterRand) +
                  " erhöht.");
  }
  RandPruefen(Kfg.LinkerModemRand, Kfg.RechterModemRand, "Rechter Modemrand");
  // The control-code table is reloaded after every accepted form, even when its name is unchanged.
  bool geladen = false;
  Stzdateiladen(MitVerzeichnis(Kfg.Steuerdateiname), geladen);
  if (!geladen) Fehlermeldung(std::string(Kfg.Steuerdateiname) + " nicht gefunden.");
}

void Spielerkonfiguration() {
  OpenFramelessWindow(1, 1, 80, 25);
  platform::GotoXY(5, 1);
  platform::Write("Spielerbezogene Konfiguration");
  platform::GotoXY(5, 2);
  platform::Write("-----------------------------");
  TextListe liste = nullptr;
  // Names are cut to 70 characters, the width given to ListMenueH.
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    AppendLine(liste, FullSbnMitNr(sp, 1).substr(0, 70));
  }
  SetupTextListe(liste);
  // Kept across passes, so the list comes back on the last tribe.
  int32_t w = 1;
  for (;;) {
    // Set again before each list display, as Menue does, because the form in between may open
    // other menus.
    ShortCutStr = kShortCuts;
    ListMenueH(5, 4, 10, 1, 70, liste, w, false, "Spielerkonfiguration");
    // Esc or a short cut leave w outside 1..SpielerOg and end the loop.
    if (w < 1 || w > Kfg.SpielerOg) break;
    const int32_t sp = w;
    std::string format = spi[sp].Modemformat;
    // Only the first character is tested; a stored format not starting with A, I, R or K is shown
    // as KeinFormat.
    if (format.empty() || std::string("AIRK").find(format[0]) == std::string::npos) {
      format = std::string(1, KeinFormat);
    }
    std::vector<std::string> werte = {Bool(LiesSpSch(sp, Druckschalter)),
                                      Bool(LiesSpSch(sp, WeichdruckSch)), format,
                                      Bool(LiesSpSch(sp, Sparstammesdatensch)),
                                      spi[sp].IndiDruckerTreiber};
    OpenWindowHeader(2, 20, 79, 25, "Spielerkonfiguration");
    const bool ok = FillForm(1, 1, "Spieler konfigurieren", werte);
    CloseWindow();
    // A cancelled form goes back to the list without storing anything.
    if (!ok) continue;
    const std::string treiber = TrimStr(werte[4]);
    // The configuration line is checked before anything is stored; on an error, none of the form's
    // values are taken, the switches included.
    const std::string fehler = LineFault("Die Druckkonfiguration", treiber);
    if (!fehler.empty()) {
      Fehlermeldung(fehler + "; nichts gespeichert.");
      continue;
    }
    // Sets or clears one tribe switch from its form value.
    auto schalter = [sp](TribeSwitch s, const std::string& wert) {
      if (GetBoolFromStr(wert)) {
        SetzeSpSch(sp, s);
      } else {
        LoescheSpSch(sp, s);
      }
    };
    schalter(Druckschalter, werte[0]);
    schalter(WeichdruckSch, werte[1]);
    // The format is stored as the form gives it, without trimming.
    spi[sp].Modemformat = werte[2];
    schalter(Sparstammesdatensch, werte[3]);
    spi[sp].IndiDruckerTreiber = treiber;
  }
  // The list built before the loop is freed here.
  EraseList(liste);
  CloseWindow();
}

// ---- Sections -----------------------------------------------------------------------

void Druckumfang() {
  OpenWindowHeader(5, 5, 75, 18, "Druckumfang bestimmen:");
  uint16_t wahl = 1;
  for (;;) {
    // The items are rebuilt every pass, so the ja/nein of a flipped section shows at once; wahl
    // keeps the cursor on the same item.
    const int w = Menue(2, 1, 34, 2, Umfangpunkte(), wahl, "Druckumfang");
    if (w == 0) break;
    if (w <= DruckerlaubtOg) {
      ToggleAusdruckteil(w);
    } else {
      // Item DruckerlaubtOg + 1 is the first preset.
      VorgabeSetzen(kVorgaben[static_cast<std::size_t>(w - DruckerlaubtOg - 1)]);
    }
  }
  CloseWindow();
}

// ---- The check on leaving -----------------------------------------------------------

void Druckschalterkontrolle() {
  bool geaendert = false;
  // The order matters: choice 2 of the death-mark dialog makes tribes computer-led, so
  // FalscheDruckschalter, tested afterwards, can find their print switches.
  if (LiesAllSch(SpielIstZuende)) Spielende();
  // The dialog is called before the || so it is never skipped because geaendert is already true.
  if (Todesmarken()) geaendert = TodesmarkenKontrolle() || geaendert;
  if (FalscheDruckschalter()) geaendert = DruckschalterFrage() || geaendert;
  // Saving is offered only after a real change.
  if (geaendert) SichernFrage();
}

}  // namespace gub
