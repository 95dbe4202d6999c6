/*
 * Runs the map browser and its maintenance menus, which change the tribe records (`spi`) and field
 * records (`feld`) of the loaded game. `Datenpflege` opens a full-screen window and runs
 * `Herumstrolchen`, which loops: it draws the cursor and info panel, reads a key, hands it to
 * `Taste`, then scrolls and redraws as `Strolchzustand::NeuKarte` asks. Space and any unassigned
 * plain key open `Pflegemenue`, whose items edit records directly or through the record editors.
 * Those editors fill a form, read it back through `Rueckleser` and write nothing unless every
 * value passes. The shared globals `datenpflegequit` (ends the loop) and
 * `Editoroben`/`Editorunten` (order editor rows) are set by key handlers and read by the loop.
 */
#include "world/pflege.h"

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "editor/ed.h"
#include "editor/edglob.h"
#include "editor/lad.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/prvar.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vasall.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"
#include "world/karte.h"
#include "world/welt.h"

namespace gub {

// Set by Esc, by an unassigned extended key and by Alt-N after the last human tribe;
// `Herumstrolchen` stops once it is true, and `Datenpflege` clears it before each run.
bool datenpflegequit = false;
// First and last screen row of the order editor's window; Alt-P switches between rows 14..25 and
// 2..12, and `ResetPflege` restores 14..25.
uint8_t Editoroben = 14;
uint8_t Editorunten = 25;

void ResetPflege() {
  datenpflegequit = false;
  Editoroben = 14;
  Editorunten = 25;
}

namespace {

using platform::Write;
using platform::WriteLn;

// Ctrl+letter codes as `GiveChar` returns them; in `Taste` each pairs with a digit key as the same
// cursor move.
constexpr char CtrlA = 1;
constexpr char CtrlC = 3;
constexpr char CtrlD = 4;
constexpr char CtrlE = 5;
constexpr char CtrlF = 6;
constexpr char CtrlQ = 17;
constexpr char CtrlR = 18;
constexpr char CtrlS = 19;
constexpr char CtrlX = 24;

// Alt-X, Alt-M and Alt-T leave a menu and are handed on to the main menu.
const char* const Weitergabe = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";

// Item i of this list is case i of the switch in `Pflegemenue`, so the order of the 17 entries
// must stay in step with it.
const std::array<std::string, 17> PflegeMenue = {
    "Menschenstamm",   "Computerstamm",  "Unbewohnt",      "Zählen",          "Vorschlag",
    "Alles öde",       "Neue Terrains",  "Nr. *Spieler",   "Nr. *Feld",       "Te*rrain",
    "Tauschen",        "Benennen",       "Namen suc*hen",  "C*lannummer",     "Anz. M*enschen",
    "Daten editieren", "Weitere Optionen"};
// Entries 1..6 are the cases of `WeitereOptionen` in this order.
const std::array<std::string, 6> WOMenue = {"Befehlsmaximum", "Neue Werte",    "Initialisieren",
                                            "Lahmes Spiel",   "Unbew. Burgen", "Kein Teamwork"};
// The item number is taken directly as the new terrain number in `TerrainWaehlen`, so item 1 sets
// terrain 1, and so on up to 5.
const std::array<std::string, 5> tmenu = {"See", "Ebene", "Wald", "Gebirge", "S*umpf"};
// Items 1..3 open the tribe, field and product editors in `DatenEditieren`.
const std::array<std::string, 3> DEMenue = {"Spieler", "Feld", "Produkt"};

// The short help is loaded only while the order editor runs; `Auftragseditor` switches back to the
// full help file afterwards.
std::string KurzHilfsdatei() { return std::string(GubProgrammPfad) + "/" + Kfg.KurzHilfsD; }
std::string Hilfsdatei() { return std::string(GubProgrammPfad) + "/" + Kfg.HilfsD; }

// Window columns are passed as `uint8_t`; the widest use is `ligre + 35` = 78 for `ligre` 43.
uint8_t Spalte(int32_t x) { return Narrow<uint8_t>(x, "Fensterspalte"); }

// Sets only the cursor coordinates; `LandUndOffsets` later derives `s.land` and scrolls the window
// so the field is shown.
void Zum(Strolchzustand& s, int32_t f) { NrInKoord(f, s.x, s.y, Kfg.Breit); }

// The grid menu's item, 0 for Esc, a handed-on key or a flag.
int Punkt(uint16_t wahl) {
  // The menu reports Esc and handed-on keys through these flag bits; otherwise the low byte is the
  // item, e.g. 3 stays 3.
  return (wahl & (kMenuPrev | kMenuNext | kMenuCtrlY)) != 0 ? 0 : wahl & 0xFF;
}

// A framed window asking Frage for a number in Minimum..Maximum preset with
// Init; false after Esc.
bool ZahlFragen(int32_t x1, uint8_t y1, int32_t x2, uint8_t y2, const std::string& Frage,
                int32_t Init, int32_t Minimum, int32_t Maximum, int32_t& Zahl) {
  // The Esc state is read right after `GiveNumber`, before the window is closed, and decides the
  // result; `Zahl` is assigned either way.
  OpenWindow(Spalte(x1), y1, Spalte(x2), y2);
  Write(Frage + " ");
  Zahl = GiveNumber(Init, Minimum, Maximum);
  const bool esc = EscPressed();
  CloseWindow();
  return !esc;
}

// A window with one line of text, closed by any key.
void Hinweis(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, const std::string& Text) {
  OpenWindow(x1, y1, x2, y2);
  // The text is cut to the window's inner width; for the 24..56 window that is 31 characters.
  Write(Text.substr(0, static_cast<std::size_t>(x2 - x1 - 1)));
  WarteaufTaste();
  CloseWindow();
}

// "… nicht gefunden." in a window wide enough for it.
void NichtGefunden(const std::string& Was) {
  const std::string rest = " nicht gefunden.";
  // 59 − 16 leaves 43 characters of `Was`, so the whole message is at most 59 characters, the
  // inner width of the 10..70 window.
  Hinweis(10, 12, 70, 14, Was.substr(0, 59 - rest.size()) + rest);
}

// ---- Browser keys ------------------------------------------------------------------------

void Auftragseditor(Strolchzustand& s) {
  // The window spans all 80 columns between the rows chosen with Alt-P.
  OpenFramelessWindow(1, Editoroben, 80, Editorunten);
  CursorOn();
  // Built with an explicit length because the byte sequence holds NUL characters, which a plain
  // literal would cut off.
  F2String = std::string("\x1b\0\x21\0\x12", 5);
  AltF6String = std::string("\x1b\0\x19\0\x12", 5);
  CtrlKXString = CtrlKEString = F3String = AltF3String = "";
  // The browser's macros act only in its order editor: afterwards the
  // list is as it was.
  std::vector<std::string> makros;
  // Copies every current macro line so that the browser's own Alt definitions below can be undone
  // after editing.
  SetupTextListe(AltCharListe);
  for (const TextZeile* t = AltCharListe; t != nullptr; t = t->Vor) makros.push_back(LineText(t));
  // Each call replaces the line for that key if one exists, otherwise appends one; see
  // `SetAltTaste`.
  SetAltTaste("H", "#27#0#35");
  SetAltTaste("I", "#27#0#23#0#18");
  SetAltTaste("K", "#27#0#37#0#18");
  SetAltTaste("A", "#27#0#30#0#18");
  SetAltTaste("U", "#27#0#22#0#18");
  Hilfsinit(KurzHilfsdatei());
  // The editor gets `Editorunten − Editoroben + 1` rows, e.g. 12 for rows 14..25, and the cursor
  // position held in `s`.
  EditText(PraesenzBefListe, s.Editx, s.Edity, s.Editz, Editoroben, 77,
           static_cast<uint8_t>(Editorunten - Editoroben + 1), true,
           GibBefNamen(NaechsteBefdatei, false));
  // Drops the browser's definitions and rebuilds the list from the saved copy.
  EraseList(AltCharListe);
  for (const std::string& z : makros) AppendLine(AltCharListe, z);
  SetupTextListe(AltCharListe);
  CursorOff();
  CloseWindow();
  Hilfsinit(Hilfsdatei());
}

void Befehlsdateischreiben() {
  // Keys queued behind Alt-F (the order editor's F2 comes back with Alt-E)
  // wait until the name is given, so the question never takes them.
  const TypeAhead danach = TastaturPuffer;
  TastaturPuffer.clear();
  std::string name = Livebefs;
  StringEingabe("Name der Datei: ", name, 12, 12);
  TastaturPuffer = danach;
  if (EscPressed()) return;
  // Only the trimmed file-name part of the input is kept, so any directory typed is replaced by
  // the game directory; the file is rewritten, not appended to.
  Livebefs = TrimStr(OnlyFileName(name));
  Textanhaengen(PraesenzBefListe, false,
                platform::UpperFileName(platform::NativePath(Kfg.PfadSpielD + "/" + Livebefs)));
}

void SpielerWaehlen(Strolchzustand& s) {
  platform::GotoXY(1, 1);
  platform::ClrEol();
  Write("Spielernr. (0: alle Spieler) -> ");
  // The range is 0..`SpielerOg`, where 0 selects no tribe; the whole map is redrawn so the
  // highlighting follows.
  const int32_t n = GiveNumber(SelectedPlayer, 0, Kfg.SpielerOg);
  SelectedPlayer = static_cast<int16_t>(n);
  s.NeuKarte = true;
}

// Handles the scan code that followed a 0 character from the keyboard.
void ErweiterteTaste(Strolchzustand& s, char scan) {
  switch (static_cast<uint8_t>(scan)) {
    case platform::kbAltE:
      Auftragseditor(s);
      break;
    case platform::kbAltU: {
      // A result of 0 leaves the cursor where it is; the map is redrawn either way.
      const int32_t f = NextUHOrOH(s.land);
      if (f > 0) Zum(s, f);
      s.NeuKarte = true;
      break;
    }
    case platform::kbAltI:
      // Cycles 1→2→3→4→1. `Infomode` is never 99 here, because the loop returns it to
      // `LastInfomode` right after showing the game information.
      Infomode = Infomode >= MaxInfoMode ? 1 : static_cast<uint8_t>(Infomode + 1);
      s.NeuKarte = true;
      break;
    case platform::kbAltK:
      // Toggles between the two map modes: 2 or more goes back to the normal map, anything lower
      // to the castle map.
      Kartenmode = Kartenmode >= MaxKartenMode ? NormaleKarte : Burgenkarte;
      s.NeuKarte = true;
      break;
    case platform::kbAltA:
      // Only the panel changes, so no redraw is requested; the next pass shows the game
      // information once.
      LastInfomode = Infomode;
      Infomode = Spielinfo;
      break;
    case platform::kbAltS:
      SpielerWaehlen(s);
      break;
    case platform::kbAltN:
      // Moves to the next human tribe after the selected one; past the last there is none and the
      // browser ends. Example: human tribes 3 and 7, with 7 selected, gives 0 and quits.
      SelectedPlayer = static_cast<int16_t>(NextSelectedPlayer(SelectedPlayer));
      if (SelectedPlayer > 0) {
        Zum(s, spi[SelectedPlayer].Feldnr);
        s.NeuKarte = true;
      } else {
        datenpflegequit = true;
      }
      break;
    case platform::kbAltF:
      Befehlsdateischreiben();
      break;
    case platform::kbAltP:
      // Toggles the order editor between the lower rows 14..25 and the upper rows 2..12.
      if (Editoroben < 14) {
        Editoroben = 14;
        Editorunten = 25;
      } else {
        Editoroben = 2;
        Editorunten = 12;
      }
      break;
    case platform::kbAltH:
      Befehlshilfe();
      break;
    case platform::kbF1:
      Hilfe("Karte", "");
      break;
    default:
      // The NUL-plus-scan pair goes back to the front of the type-ahead and the browser ends, so
      // whatever reads keys next still gets that key.
      TastaturPuffer.insert(0, std::string{'\0', scan});
      datenpflegequit = true;
  }
}

void Taste(Strolchzustand& s, char c) {
  switch (c) {
    // Each move clamps to 1..`Breit` and 1..`Hoch`; pressing past an edge does nothing.
    case CtrlE: case '8': s.y = Max(1, s.y - 1); break;
    case CtrlX: case '2': s.y = Min(Kfg.Hoch, s.y + 1); break;
    case CtrlS: case '4': s.x = Max(1, s.x - 1); break;
    case CtrlD: case '6': s.x = Min(Kfg.Breit, s.x + 1); break;
    case CtrlR: case '9': s.y = 1; break;
    case CtrlC: case '3': s.y = Kfg.Hoch; break;
    case CtrlA: case '7': s.x = 1; break;
    case CtrlF: case '1': s.x = Kfg.Breit; break;
    case '5':
      // Jumps to the middle of the map; `Max` keeps a map one field wide or high at 1.
      s.x = Max(1, Kfg.Breit / 2);
      s.y = Max(1, Kfg.Hoch / 2);
      break;
    case CtrlQ: {
      // Only Ctrl-Q S and Ctrl-Q D act; any other second key is swallowed.
      const char zweite = GiveChar();
      if (zweite == CtrlS) s.x = 1;
      if (zweite == CtrlD) s.x = Kfg.Breit;
      break;
    }
    case Esc: datenpflegequit = true; break;
    case ' ': Pflegemenue(s); break;
    case 0: ErweiterteTaste(s, GiveChar()); break;
    default:
      // The key is queued before the menu opens, so the menu reads it as its first selection key.
      TastaturPuffer += c;
      Pflegemenue(s);
  }
}

// ---- Maintenance items ----------------------------------------------------------------

void Besiedelung(int32_t land, bool Mensch) {
  // Settles only a field that is nobody's home; on a home field `ok` stays true and only the
  // existing home tribe's two switches change.
  bool ok = true;
  if (Heimatstammvon(land) == 0) Besiedeln(land, ok);
  // Read again because `Besiedeln` may just have placed a tribe here.
  const int32_t sp = Heimatstammvon(land);
  if (!ok || sp == 0) return;
  if (Mensch) {
    SetzeSpSch(sp, Menschschalter);
    SetzeSpSch(sp, Druckschalter);
  } else {
    LoescheSpSch(sp, Menschschalter);
    LoescheSpSch(sp, Druckschalter);
  }
}

void Entvoelkern(int32_t land) {
  const int32_t sp = Heimatstammvon(land);
  if (sp == 0) {
    Hinweis(24, 6, 56, 9, "Land ist schon unbewohnt!");
    return;
  }
  // Both links between tribe and field are cleared; the human switch is left as it was, only the
  // print switch is cleared.
  LoescheSpSch(sp, Druckschalter);
  spi[sp].Feldnr = 0;
  feld[land].Spielernr = 0;
  LeerAusstattung(land);
}

void Statistik() {
  // Indexed by terrain number; fields with terrain 0 or above 6 are not counted in any terrain
  // line.
  std::array<int64_t, 7> terrain{};
  int64_t boersen = 0, unbewohnt = 0, computer = 0, menschen = 0, prozente = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const int t = feld[f].Terrainart;
    if (t >= 1 && t <= 6) ++terrain[t];
    if (LiesFeldSch(f, GoldboersenSch)) ++boersen;
    const int32_t sp = Heimatstammvon(f);
    if (sp == 0) {
      ++unbewohnt;
    } else if (LiesSpSch(sp, Menschschalter)) {
      ++menschen;
    } else {
      ++computer;
    }
  }
  // Sums the exchange percentages of existing tribes only.
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp)
    if (Existenz(sp)) prozente += spi[sp].Goldboerse;
  const std::array<std::pair<const char*, int64_t>, 11> zeilen = {{
      {"Seen:               ", terrain[See]},
      {"Ebenen:             ", terrain[Ebene]},
      {"Wälder:             ", terrain[3]},
      {"Gebirge:            ", terrain[4]},
      {"Sümpfe:             ", terrain[5]},
      {"Vulkane:            ", terrain[Vulkan]},
      {"Unbewohnt:          ", unbewohnt},
      {"Computer:           ", computer},
      {"Menschen:           ", menschen},
      {"Börsenfelder:       ", boersen},
      {"Verteilte Börsen-%: ", prozente},
  }};
  OpenWindowHeader(20, 5, 65, 17, "Statistik");
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string z = zeilen[i].first + std::to_string(zeilen[i].second);
    // The last of the 11 lines is written without a line break, so the cursor stays on it.
    if (i + 1 < zeilen.size()) WriteLn(z);
    else Write(z);
  }
  WarteaufTaste();
  CloseWindow();
}

// Clears every home, including the tribe's back link and the field's equipment, plus every
// positive controller and castle class; tribe switches are not touched.
void AllesOede() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    const int32_t sp = Heimatstammvon(f);
    if (sp > 0) {
      spi[sp].Feldnr = 0;
      F.Spielernr = 0;
      LeerAusstattung(f);
    }
    if (F.Kontrolleur > 0) F.Kontrolleur = 0;
    if (F.Burgklasse > 0) F.Burgklasse = 0;
  }
}

bool NeueTerrains(int32_t Links) {
  OpenWindowHeader(Spalte(Links), 12, Spalte(Links + 35), 15, "Neue Terrains festlegen:");
  // Both form fields start as "-" and are read as flags with `GetBoolFromStr`.
  std::vector<std::string> werte = {"-", "-"};
  const bool ok = FillForm(1, 1, "Neue Terrains", werte);
  CloseWindow();
  if (!ok) return false;
  Terrainverteilung(GetBoolFromStr(TrimStr(werte[0])), GetBoolFromStr(TrimStr(werte[1])));
  return true;
}

bool SpielerSuchen(Strolchzustand& s) {
  int32_t n = 0;
  // Preset to the cursor field's home tribe, or 1 when it has none.
  if (!ZahlFragen(30, 12, 50, 14, "Spielernr.:", Max(1, Heimatstammvon(s.land)), 1,
                  Kfg.SpielerOg, n))
    return false;
  // Goes to the first field whose raw `Spielernr` equals n.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    if (feld[f].Spielernr == n) {
      Zum(s, f);
      return true;
    }
  }
  // Returns true even when nothing is found, so the menu closes after the message; false only
  // after Esc, which keeps the menu open.
  NichtGefunden("Spieler " + Strg(n));
  return true;
}

bool FeldSuchen(Strolchzustand& s) {
  int32_t n = 0;
  // `ZahlFragen` limits n to 1..`FeldOg`; the browser loop then scrolls to it.
  if (!ZahlFragen(30, 12, 50, 14, "Feldnr.:", s.land, 1, Kfg.FeldOg, n)) return false;
  Zum(s, n);
  return true;
}

void TerrainWaehlen(int32_t land, int32_t Links) {
  OpenWindowHeader(Spalte(Links), 12, Spalte(Links + 35), 18, "Terrain von " + Strg(land) + ":");
  // The preselection is clamped to the five items, so terrain 0 preselects item 1 and terrain 6
  // item 5.
  uint16_t wahl = static_cast<uint16_t>(MinMax(1, 5, feld[land].Terrainart));
  AuswahlNH(1, 1, 16, 1, 17, tmenu, 5, wahl, true, "Karte");
  CloseWindow();
  const int t = Punkt(wahl);
  if (t < 1 || t > 5) return;
  // On a home field an uninhabitable choice is ignored without a message.
  if (Heimatstammvon(land) == 0 || Bewohnbar(t)) feld[land].Terrainart = static_cast<uint8_t>(t);
}

void Tauschen(int32_t land, int32_t Links) {
  int32_t anderes = 0;
  // Esc and swapping a field with itself change nothing.
  if (!ZahlFragen(Links, 12, Links + 35, 14, "Tauschen mit:", land, 1, Kfg.FeldOg, anderes) ||
      anderes == land)
    return;
  // Both home tribes are read before the swap, while each record still sits at its old number.
  // Example: tribe 4 at field 10, field 20 nobody's: `spi[4].Feldnr` becomes 20, then the records
  // trade places.
  const int32_t hier = Heimatstammvon(land);
  const int32_t dort = Heimatstammvon(anderes);
  if (hier > 0) spi[hier].Feldnr = static_cast<int16_t>(anderes);
  if (dort > 0) spi[dort].Feldnr = static_cast<int16_t>(land);
  std::swap(feld[land], feld[anderes]);
}

bool NamenSuchen(Strolchzustand& s) {
  const int32_t k = Kontrolleurvon(s.land);
  // Preset to the controller's name in upper case. The search takes the first existing tribe whose
  // upper-case name contains the input, so an empty input matches the first existing tribe.
  std::string text = k > 0 ? UpString(Sbn(k, 1)) : std::string();
  OpenWindow(10, 12, 70, 14);
  Write("Spielername: ");
  ReadStr(text, 80);
  const bool esc = EscPressed();
  CloseWindow();
  if (esc) return false;
  const std::string gesucht = UpString(text);
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (Existenz(sp) && UpString(Sbn(sp, 1)).find(gesucht) != std::string::npos) {
      Zum(s, spi[sp].Feldnr);
      return true;
    }
  }
  NichtGefunden(text);
  return true;
}

void Clannummer(int32_t land, int32_t Links) {
  const int32_t sp = Heimatstammvon(land);
  // Only a home field has a tribe to take a clan number (0..`SippenOg`).
  if (sp == 0) return;
  int32_t clan = 0;
  if (ZahlFragen(Links, 12, Links + 35, 14, "Sippennr.:", spi[sp].Clan, 0, Kfg.SippenOg, clan))
    spi[sp].Clan = static_cast<int16_t>(clan);
}

void Menschenanzahl(int32_t Links) {
  int32_t n = 0;
  // Makes tribes 1..n human and all others computer tribes, with the print switch following the
  // human switch; the preset is the current count.
  if (!ZahlFragen(Links, 12, Links + 35, 14, "Menschenanzahl:", Echtspielerzahl(), 0,
                  Kfg.SpielerOg, n))
    return;
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (sp <= n) {
      SetzeSpSch(sp, Menschschalter);
      SetzeSpSch(sp, Druckschalter);
    } else {
      LoescheSpSch(sp, Menschschalter);
      LoescheSpSch(sp, Druckschalter);
    }
  }
}

void NeutraleBurgenEntfernen(int32_t Links) {
  OpenWindow(Spalte(Links), 12, Spalte(Links + 35), 14);
  Write("Wirklich neutr. Burgen entfernen?");
  // A 0 means an extended key, whose scan code is read and dropped; only J or Y (any case)
  // confirms.
  char c = UpChar(GiveChar());
  if (c == 0) GiveChar();
  CloseWindow();
  if (c != 'J' && c != 'Y') return;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    // Only fields without a controller lose their castle, army, monsters and mystic values.
    if (Kontrolleurvon(f) != 0) continue;
    BurgUndHeerLeeren(f);
    LoescheMonsterUndMystik(f);
  }
}

// The options menu; true when the maintenance menu is to end afterwards.
bool WeitereOptionen(Strolchzustand& s, int32_t Links) {
  // Repeats until Esc or a handed-on key; only item 3 (re-initialising) also ends the maintenance
  // menu.
  bool beenden = false;
  OpenWindowHeader(Spalte(Links), 9, Spalte(Links + 35), 18, "Weitere Optionen");
  for (;;) {
    ShortCutStr = Weitergabe;
    uint16_t wahl = 1;
    AuswahlNH(1, 1, 16, 2, 17, WOMenue, 6, wahl, true, "Karte");
    const int punkt = Punkt(wahl);
    if (punkt == 0) break;
    switch (punkt) {
      case 1: {
        int32_t n = 0;
        ZahlFragen(Links, 12, Links + 35, 14, "Max. Befehle Spieler/Jahr:", Kfg.MaxZuege, 1, 50,
                   n);
        Kfg.MaxZuege = static_cast<int16_t>(n);
        break;
      }
      case 2: NeueWerteLaden(s.land); break;
      case 3:
        Neuinit(s.land);
        s.NeuKarte = true;
        beenden = true;
        break;
      case 4:
        // Items 4 and 6 toggle game-wide switches.
        if (LiesAllSch(SpielistLahm)) LoescheAllSch(SpielistLahm);
        else SetzeAllSch(SpielistLahm);
        break;
      case 5:
        NeutraleBurgenEntfernen(Links);
        s.NeuKarte = true;
        break;
      case 6:
        if (LiesAllSch(KeinTeamwork)) LoescheAllSch(KeinTeamwork);
        else SetzeAllSch(KeinTeamwork);
        break;
      default: break;
    }
  }
  CloseWindow();
  return beenden;
}

// ---- Record editors --------------------------------------------------------------------

// Reads the form's lines back and checks them; the first value out of its
// range is named in an error window.
class Rueckleser {
 public:
  // Keeps a reference to the form values and reads them strictly in order, so the calls must
  // follow the order in which the form's lines were built.
  explicit Rueckleser(const std::vector<std::string>& w) : werte_(w) {}

  // A text of a line of its own in the state file: one that would not read
  // back refuses the form.
  std::string Text(const std::string& Was) {
    // `LineFault` returns a non-empty message for a text that cannot be stored as one line.
    const std::string& w = werte_[i_++];
    const std::string fehler = LineFault(Was, w);
    if (!fehler.empty()) Ablehnen(fehler + "; nichts gespeichert.");
    return w;
  }
  bool Flag() { return GetBoolFromStr(TrimStr(werte_[i_++])); }
  int64_t Zahl(const char* Name, int64_t Minimum, int64_t Maximum) {
    const std::string& w = werte_[i_++];
    const int64_t v = LeadingInteger(w);
    // After the first refusal no further range errors are reported, but each value is still
    // consumed so later reads stay aligned.
    if (ok_ && (v < Minimum || v > Maximum)) Fehler(Name, TrimStr(w), Minimum, Maximum);
    return v;
  }
  template <typename T>
  T Feld(const char* Name) {
    return static_cast<T>(
        Zahl(Name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  int16_t Stamm(const char* Name) { return static_cast<int16_t>(Zahl(Name, 0, Kfg.SpielerOg)); }
  double Real(const char* Name, double Minimum, double Maximum) {
    const std::string& w = werte_[i_++];
    // The error text shows the bounds truncated to integers, e.g. −99999.9 appears as −99999.
    const double v = RealStringWert(TrimStr(w));
    if (ok_ && (v < Minimum || v > Maximum))
      Fehler(Name, TrimStr(w), static_cast<int64_t>(Minimum), static_cast<int64_t>(Maximum));
    return v;
  }
  // Refuses the form with its own message.
  void Ablehnen(const std::string& Meldung) {
    // Only the first refusal shows a message; later calls change nothing.
    if (!ok_) return;
    ok_ = false;
    Fehlermeldung(Meldung);
  }
  bool Ok() const { return ok_; }

 private:
  void Fehler(const char* Name, const std::string& Wert, int64_t Minimum, int64_t Maximum) {
    Ablehnen(std::string(Name) + " " + Wert + " liegt nicht in " + std::to_string(Minimum) +
             ".." + std::to_string(Maximum) + "; nichts gespeichert.");
  }

  const std::vector<std::string>& werte_;
  std::size_t i_ = 0;
  bool ok_ = true;
};

std::string Plusminus(bool b) { return std::string(1, BetterBool(b)); }

void SpSchalter(int32_t sp, TribeSwitch sch, bool an) {
  if (an) SetzeSpSch(sp, sch);
  else LoescheSpSch(sp, sch);
}

// Product editor forms: the sites of product p and, with a controller, its
// stock and price profile.
void ProduktBearbeiten(int32_t land, int p) {
  // Products 1..5, 8 and 9 have field sites; others have only the controller's stock and price
  // profile, so without a controller there is nothing to edit.
  const bool staette = p <= 5 || p == 8 || p == 9;
  const int32_t k = Kontrolleurvon(land);
  if (!staette && k == 0) return;
  FeldTyp& F = feld[land];
  std::vector<std::string> werte;
  if (staette) {
    werte.push_back(Strg(F.Prodstaette[p]));
    werte.push_back(Plusminus(F.HalbeKraft[p]));
  }
  if (k > 0) {
    werte.push_back(Strg(spi[k].PV[p]));
    werte.push_back(Strg(spi[k].Preisprofil[p]));
  }
  // The form is picked from which value pairs are present; the read-back below follows the same
  // order: sites, half power, stock, profile.
  const char* maske = !staette ? "Hochproduktmaske" : k > 0 ? "Volle Produktmaske"
                                                            : "Tiefproduktmaske";
  // With all four values the window is two rows taller.
  if (staette && k > 0) OpenWindow(10, 9, 70, 13);
  else OpenWindow(10, 10, 70, 12);
  const bool ok = FillForm(1, 1, maske, werte);
  CloseWindow();
  if (!ok) return;
  Rueckleser r(werte);
  int16_t staetten = 0;
  bool halb = false;
  if (staette) {
    staetten = r.Feld<int16_t>("Produktionsstätten");
    halb = r.Flag();
  }
  int32_t vorrat = 0;
  uint8_t profil = 0;
  if (k > 0) {
    vorrat = r.Feld<int32_t>("Vorrat");
    profil = r.Feld<uint8_t>("Preisprofil");
  }
  // Nothing is written unless every value passed.
  if (!r.Ok()) return;
  if (staette) {
    F.Prodstaette[p] = staetten;
    F.HalbeKraft[p] = halb;
  }
  if (k > 0) {
    spi[k].PV[p] = vorrat;
    spi[k].Preisprofil[p] = profil;
  }
}

}  // namespace

// ---- Browser ---------------------------------------------------------------------------

void Datenpflege() {
  OpenFramelessWindow(1, 1, 80, 25);
  datenpflegequit = false;
  Herumstrolchen();
  CloseWindow();
}

void Herumstrolchen() {
  Strolchzustand s;
  // Every run starts in the normal map, panel mode 1, no selected tribe and the window at the top
  // left.
  Kartenmode = NormaleKarte;
  Infomode = 1;
  LastInfomode = 1;
  SelectedPlayer = 0;
  xoffs = 0;
  yoffs = 0;
  // In a presence game the cursor starts on the home of the first human tribe, if there is one.
  if (LiesAllSch(Praesenzspiel)) {
    SelectedPlayer = static_cast<int16_t>(NextSelectedPlayer(0));
    if (SelectedPlayer > 0) Zum(s, spi[SelectedPlayer].Feldnr);
  }
  LandUndOffsets(s);
  Karte();
  s.NeuKarte = false;
  while (!datenpflegequit) {
    // The old cell is redrawn without cursor before the offsets change, so it is drawn where it is
    // on screen; a scroll then redraws the whole map anyway.
    Kartenelement(s.land, true);
    // A field that is nobody's home always shows panel mode 1.
    Information(s.land, Heimatstammvon(s.land) == 0 ? 1 : Infomode);
    if (Infomode == Spielinfo) Infomode = LastInfomode;
    const char c = UpChar(GiveChar());
    const int32_t alt = s.land;
    Taste(s, c);
    Kartenelement(alt, false);
    LandUndOffsets(s);
    if (s.NeuKarte) {
      Karte();
      s.NeuKarte = false;
    }
  }
}

void LandUndOffsets(Strolchzustand& s) {
  // Scrolls only as far as needed. Example: x = 15 with `xoffs` 0 gives 0 + 10 < 15, so `xoffs` =
  // 5 and columns 6..15 are shown; x = 3 with `xoffs` 5 gives `xoffs` = 2.
  s.land = KoordinNr(s.x, s.y, Kfg.Breit);
  if (xoffs >= s.x) {
    xoffs = static_cast<int16_t>(s.x - 1);
    s.NeuKarte = true;
  }
  if (xoffs + kartenx < s.x) {
    xoffs = static_cast<int16_t>(s.x - kartenx);
    s.NeuKarte = true;
  }
  if (yoffs >= s.y) {
    yoffs = static_cast<int16_t>(s.y - 1);
    s.NeuKarte = true;
  }
  if (yoffs + karteny < s.y) {
    yoffs = static_cast<int16_t>(s.y - karteny);
    s.NeuKarte = true;
  }
}

// Returns the first existing human tribe after `OldPlayer`, starting at 1 for 0 or less; 0 when
// there is none.
int32_t NextSelectedPlayer(int32_t OldPlayer) {
  for (int32_t sp = Max(OldPlayer + 1, 1); sp <= Kfg.SpielerOg; ++sp)
    if (Existenz(sp) && LiesSpSch(sp, Menschschalter)) return sp;
  return 0;
}

// Steps between the controller's liege and vassals. A field that is nobody's home leads to its
// controller's home. A free controller leads to the home of its first vassal. A vassal leads to
// the next vassal of the same liege, and the last vassal to the liege. Example: liege 2 with
// vassals 5 and 8 gives 5→8→2.
int32_t NextUHOrOH(int32_t f) {
  const int32_t c = Kontrolleurvon(f);
  if (c == 0) return 0;
  // A home number that is not a valid field counts as 0, so the cursor stays put.
  const auto heimat = [](int32_t sp) { return IsFieldNumber(spi[sp].Feldnr) ? spi[sp].Feldnr : 0; };
  if (Heimatstammvon(f) == 0) return heimat(c);
  const int32_t h = Stammnummer(spi[c].Oberherr);
  if (h == 0) {
    for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp)
      if (spi[sp].Oberherr == c) return heimat(sp);
    return 0;
  }
  for (int32_t sp = c + 1; sp <= Kfg.SpielerOg; ++sp)
    if (spi[sp].Oberherr == h) return heimat(sp);
  return heimat(h);
}

void SetAltTaste(const std::string& AltCharStr, const std::string& Definition) {
  // The key is upper-cased, so "h" and "H" name the same entry, stored as "KEY=definition".
  const std::string taste = UpString(AltCharStr);
  const std::string zeile = taste + "=" + Definition;
  SetupTextListe(AltCharListe);
  for (TextListe t = AltCharListe; t != nullptr; t = t->Vor) {
    std::string z;
    MakeStatString(t->Zeile, z);
    // The first line whose key part matches is replaced in place, keeping the list order.
    if (AltCodeTeil(z) == taste) {
      ForgetDynString(t->Zeile);
      MakeDynString(t->Zeile, zeile);
      return;
    }
  }
  // Moves to the end so the new line is appended last.
  LastLine(AltCharListe);
  AppendLine(AltCharListe, zeile);
  SetupTextListe(AltCharListe);
}

void Textanhaengen(TextListe T, bool Anhaengversuch, const std::string& Dateiname) {
  // An empty list writes nothing and does not create or truncate the file.
  if (CountLines(T) == 0) return;
  platform::TextFile f;
  platform::Assign(f, Dateiname);
  // Appends only when asked to and the file exists; otherwise `Rewrite` starts the file empty.
  if (Anhaengversuch && FileExist(Dateiname)) {
    platform::Append(f);
  } else {
    platform::Rewrite(f);
  }
  // A failed open stops before any line is written.
  if (Diskfehler()) return;
  SetupTextListe(T);
  // Writes every line from the start of the list in order.
  for (int32_t i = CountLines(T); i > 0; --i) platform::WriteLn(f, ReadLine(T));
  platform::Close(f);
  Diskfehler();
}

// ---- Maintenance menu -----------------------------------------------------------------

void Pflegemenue(Strolchzustand& s) {
  s.NeuKarte = false;
  // The menu window spans 36 columns, starting at column 43 beside the map or at column 2.
  const int32_t ligre = s.x <= xoffs + kartenx ? 43 : 2;
  OpenWindowHeader(Spalte(ligre), 8, Spalte(ligre + 35), 21, "Karte");
  Write("Land " + Strg(s.land));
  if (Heimatstammvon(s.land) > 0) Write(" Spieler " + Strg(Heimatstammvon(s.land)));
  bool ende = false;
  while (!ende) {
    ShortCutStr = Weitergabe;
    uint16_t wahl = 1;
    AuswahlNH(1, 2, 16, 2, 17, PflegeMenue, 17, wahl, true, "Karte");
    // Most items close the menu after one action; the search items return false after Esc to keep
    // it open, and the record editors always keep it open.
    ende = true;
    switch (Punkt(wahl)) {
      case 1: Besiedelung(s.land, true); s.NeuKarte = true; break;
      case 2: Besiedelung(s.land, false); s.NeuKarte = true; break;
      case 3: Entvoelkern(s.land); s.NeuKarte = true; break;
      case 4: Statistik(); break;
      case 5: Zufallsauswahl(); s.NeuKarte = true; break;
      case 6: AllesOede(); s.NeuKarte = true; break;
      case 7: if (NeueTerrains(ligre)) s.NeuKarte = true; break;
      case 8: ende = SpielerSuchen(s); break;
      case 9: ende = FeldSuchen(s); break;
      case 10: TerrainWaehlen(s.land, ligre); s.NeuKarte = true; break;
      case 11: Tauschen(s.land, ligre); s.NeuKarte = true; break;
      case 12: Namensgebung(s.land, ligre); break;
      case 13: ende = NamenSuchen(s); break;
      case 14: Clannummer(s.land, ligre); s.NeuKarte = true; break;
      case 15: Menschenanzahl(ligre); s.NeuKarte = true; break;
      case 16: DatenEditieren(s.land, ligre); ende = false; break;
      case 17: ende = WeitereOptionen(s, ligre); break;
      default: break;
    }
  }
  CloseWindow();
}

// ---- Record editors --------------------------------------------------------------------

void DatenEditieren(int32_t Land, int32_t Links) {
  // Repeats until Esc; each editor returns to this menu.
  OpenWindowHeader(Spalte(Links), 8, Spalte(Links + 35), 12, "Daten editieren");
  for (;;) {
    uint16_t wahl = 1;
    AuswahlN(1, 1, 20, 1, 21, DEMenue, 3, wahl, true);
    const int punkt = Punkt(wahl);
    if (punkt == 0) break;
    if (punkt == 1) SpielerEditieren(Land);
    if (punkt == 2) FeldEditieren(Land);
    if (punkt == 3) Produkteditieren(Land, Links);
  }
  CloseWindow();
}

void SpielerEditieren(int32_t Land) {
  // Only a home field has a tribe to edit.
  const int32_t sp = Heimatstammvon(Land);
  if (sp == 0) return;
  SpielerTyp& t = spi[sp];
  // The order of these values is the order in which `Rueckleser` reads them below.
  std::vector<std::string> werte = {
      t.Spielername,
      Plusminus(LiesSpSch(sp, Menschschalter)),
      Plusminus(LiesSpSch(sp, Druckschalter)),
      Plusminus(LiesSpSch(sp, ExtraLargeSch)),
      Plusminus(LiesSpSch(sp, PechSchalter)),
      Plusminus(LiesSpSch(sp, Weiblich)),
      Strg(t.Gold),
      Strg(t.Bauern),
      Strg(t.Schweine),
      Strg(t.MN),
      Strg(t.WN),
      Strg(t.LetzterDuellant),
      Strg(t.Blutzoll),
  };
  OpenWindowHeader(1, 8, 80, 15, "Spielerdaten");
  Write("Daten zu " + Kurzname(Sbn(sp, 3), 30) + " aus " + Strg(Land) + ":");
  const bool ok = FillForm(1, 2, "Spielerwerte", werte);
  CloseWindow();
  if (!ok) return;
  Rueckleser r(werte);
  // Every value is read into a local first, so a refused form leaves the tribe untouched.
  const std::string name = r.Text("Der Spielername");
  std::array<bool, 5> flags{};
  for (bool& b : flags) b = r.Flag();
  const int32_t gold = r.Feld<int32_t>("Gold");
  const int32_t bauern = r.Feld<int32_t>("Bauern");
  const int32_t schweine = r.Feld<int32_t>("Schweine");
  const int16_t mn = r.Feld<int16_t>("MN");
  const int16_t wn = r.Feld<int16_t>("WN");
  const int16_t duellant = r.Stamm("Letzter Duellant");
  const int16_t blutzoll = r.Feld<int16_t>("Blutzoll");
  if (!r.Ok()) return;
  t.Spielername = name;
  SpSchalter(sp, Menschschalter, flags[0]);
  SpSchalter(sp, Druckschalter, flags[1]);
  SpSchalter(sp, ExtraLargeSch, flags[2]);
  SpSchalter(sp, PechSchalter, flags[3]);
  SpSchalter(sp, Weiblich, flags[4]);
  t.Gold = gold;
  t.Bauern = bauern;
  t.Schweine = schweine;
  t.MN = mn;
  t.WN = wn;
  t.LetzterDuellant = duellant;
  t.Blutzoll = blutzoll;
}

void FeldEditieren(int32_t Land) {
  FeldTyp& F = feld[Land];
  std::vector<std::string> werte = {
      F.Landname,          Strg(F.Kontrolleur),     Strg(F.Burgklasse),
      Strg(F.Terrainart),  Strg(F.Durchzugstatus),  Strg(F.HeerKlasse),
      Strg(F.Soldaten),    Strg(F.Moral),           Strg(F.Erfahrung),
      Strg(F.Waffen),      Strg(F.Ruestung),        Strg(F.Katapulte),
      Strg(F.Brandpfeile), Strg(F.Wagen),           Strg(F.Ankhs),
      Strg(F.Gubhortbesitzer), Strg(F.Gubhortstaerke), TrimStr(StrReal(F.Gubhortqualitaet, 0, 1)),
      Strg(F.GoldMine),    Strg(F.Schlangengrube),
  };
  OpenWindowHeader(1, 8, 80, 15, "Felddaten");
  Write("Daten zu " + Kurzname(FbnOhneNr(Land, 3), 50) + ":");
  const bool ok = FillForm(1, 2, "Feldwerte", werte);
  CloseWindow();
  if (!ok) return;
  Rueckleser r(werte);
  // Edits a copy and assigns it whole only when every check passes, so a refused form changes no
  // part of the field.
  FeldTyp n = F;
  n.Landname = r.Text("Der Landname");
  n.Kontrolleur = r.Stamm("Kontrolleur");
  n.Burgklasse = r.Feld<int16_t>("Burgklasse");
  n.Terrainart = static_cast<uint8_t>(r.Zahl("Terrain", 0, 6));
  n.Durchzugstatus = static_cast<uint8_t>(r.Zahl("Durchzugstatus", 0, 4));
  n.HeerKlasse = static_cast<uint8_t>(r.Zahl("Heerklasse", 1, 3));
  n.Soldaten = r.Feld<int32_t>("Soldaten");
  n.Moral = r.Feld<uint8_t>("Moral");
  n.Erfahrung = r.Feld<uint8_t>("Erfahrung");
  n.Waffen = r.Feld<uint8_t>("Waffen");
  n.Ruestung = r.Feld<uint8_t>("Rüstung");
  n.Katapulte = r.Feld<int32_t>("Katapulte");
  n.Brandpfeile = r.Feld<int32_t>("Brandpfeile");
  n.Wagen = r.Feld<int32_t>("Wagen");
  n.Ankhs = r.Feld<int16_t>("Ankhs");
  n.Gubhortbesitzer = r.Stamm("Hortbesitzer");
  n.Gubhortstaerke = r.Feld<int32_t>("Hortstärke");
  n.Gubhortqualitaet = r.Real("Hortqualität", -99999.9, 999999.9);
  n.GoldMine = r.Feld<int16_t>("Goldmine");
  n.Schlangengrube = r.Feld<int16_t>("Schlangengrube");
  // A home field may not receive an uninhabitable terrain, even when each value is in range.
  if (r.Ok() && Heimatstammvon(Land) > 0 && !Bewohnbar(n.Terrainart))
    r.Ablehnen("Terrain " + Strg(n.Terrainart) + " ist für eine Heimat unbewohnbar; nichts gespeichert.");
  if (r.Ok()) F = n;
}

void Produkteditieren(int32_t Land, int32_t Links) {
  // Entry 0 of `ProdName` is skipped, so menu item p is product p.
  std::vector<std::string> menue(ProdName.begin() + 1, ProdName.end());
  OpenWindowHeader(Spalte(Links), 8, Spalte(Links + 35), 21, "Produkte editieren");
  for (;;) {
    uint16_t wahl = 1;
    AuswahlNH(1, 1, 13, 2, 13, menue, Prodzahl, wahl, false, "Produkte editieren");
    const int p = Punkt(wahl);
    // Esc gives item 0, which ends the loop.
    if (p < 1 || p > Prodzahl) break;
    ProduktBearbeiten(Land, p);
  }
  CloseWindow();
}

}  // namespace gub
