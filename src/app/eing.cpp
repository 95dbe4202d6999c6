/*
 * The main menu of the game program and the screens it reaches: title, new game setup, disk menu,
 * names form, information screen and the choice of file to edit. Befehlseingabe redraws the title
 * each round, greys out entries that need a game in memory (FeldImSpeicher) or a numbered or
 * started game, and dispatches until eingabequit or systemquit is set; gleichdrucken tells whether
 * the print entry ended it. A new game runs the format form, which writes Kfg, then PrepareHeap,
 * the field, player and common-data initialisations in that order, and Datenpflege. The disk menu
 * redraws the directory listing after each change it makes.
 */
#include "app/eing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "accounts/kv.h"
#include "editor/konf.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/maske.h"
#include "ui/menue.h"
#include "ui/windows.h"
#include "world/pflege.h"
#include "world/welt.h"

namespace gub {

// Taken from the last field of the format form; Allinitialisierung sets the Praesenzspiel switch
// of the new game from it.
bool WirdPraesenzspiel = false;

namespace {

using platform::Write;
using platform::WriteLn;

// Below this much free heap beside the records the capacity estimate ends.
constexpr long long Sicherheitsbereich = 25000;

// The sides a game may have: the loader refuses any other.
constexpr int kMinSeite = 4;
constexpr int kMaxSeite = 90;

// Entry i is choice i+1 in the switch of Befehlseingabe, and indices 3, 5, 6 and 7 are greyed
// there by position, so a reordering must follow in both places.
const std::array<std::string, 13> hauptmenue = {
    "Neues Spiel",
    "Diskmenue;SC 0 61/0 61;SC 0 60/0 60",
    "Zelvorns *Sekretär;SC 0 20",
    "Karte",
    "Quit;SC 0 45",
    "Verarbeitung",
    "Ausdruck",
    "Na*mensdatei",
    "K*ontenverwaltung",
    "NM*R-String",
    "DOS-S*hell",
    "Information",
    "Gub-*Befehlshilfe",
};

// Choice numbers of Diskmenue's switch; entry 11 leaves the menu just as 0 does.
const std::array<std::string, 11> DMenue = {
    "Konfiguration",   "Filter",         "Speichern Spiel;SC 0 60", "Laden Spiel;SC 0 61",
    "Namen einstellen", "Weglöschen",     "Umbenennen",              "Verzeichnis ändern",
    "Verz. *anlegen",  "Verz. l*öschen", "Quit",
};

// Choices 1 to 3 of BefehleSchreiben.
const std::array<std::string, 3> BSMen = {"Nächster Zug", "Alte Befehlsdatei", "Sonstige Datei"};

// Cap of the directory listing; when more names exist the last slot becomes the overflow marker,
// so at most 107 real names show.
constexpr int MaxEintr = 108;

// Joins the program directory and a bare name with "/".
std::string ImProgrammverzeichnis(const std::string& name) {
  return std::string(GubProgrammPfad) + "/" + name;
}

// The banner of the title screen: GUB in block letters.
const std::array<std::string, 7> kSchriftzug = {
    "                          ",
    "  ▒▒▒▒   ▒▒  ▒▒  ▒▒▒▒▒    ",
    " ▒▒      ▒▒  ▒▒  ▒▒  ▒▒   ",
    " ▒▒ ▒▒▒  ▒▒  ▒▒  ▒▒▒▒▒    ",
    " ▒▒  ▒▒  ▒▒  ▒▒  ▒▒  ▒▒   ",
    "  ▒▒▒▒    ▒▒▒▒   ▒▒▒▒▒    ",
    "                          ",
};

void Beschriftung(int x, int y, const std::string& label) {
  platform::GotoXY(x, y);
  Write(label);
}

void Quitfrage() {
  OpenWindow(30, 9, 50, 11);
  Write("Wirklich (j/N)? ");
  // Only J or Y sets systemquit; N and Enter both answer no, matching the capital N shown as
  // default.
  if (YesSir("JY", "N\r")) systemquit = true;
  CloseWindow();
}

// The turn was chosen: with a game, perhaps the reminder of the accounts.
void VerarbeitungWaehlen(bool& eingabequit) {
  if (!FeldImSpeicher) {
    Fehlermeldung("Keine Spieldatei vorhanden!");
    return;
  }
  // The reminder appears only for a game that is not a presence game and only while Kontowarnung
  // is set; any answer other than J or Y returns to the menu without choosing the turn.
  if (!LiesAllSch(Praesenzspiel) && Kontowarnung) {
    OpenWindow(10, 10, 70, 14);
    WriteLn("Haben Sie daran gedacht, die Kontodatei zu ");
    Write("aktualisieren? j/N");
    char taste = GiveChar();
    // A 0 from GiveChar has its second character read and dropped, and such a key counts as no.
    if (taste == 0) GiveChar();
    else if (UpChar(taste) == 'J' || UpChar(taste) == 'Y') eingabequit = true;
    CloseWindow();
    return;
  }
  eingabequit = true;
}

// A changed text that the configuration file would not give back is shown
// with its message and offered again as typed; Esc keeps the old one.
void NMRStringEingeben() {
  // s survives the rounds of the loop, so a refused text is offered again as typed rather than
  // reset to the old one.
  std::string s = Kfg.NMRString;
  for (;;) {
    OpenWindowHeader(1, 12, 80, 14, "NMR-String eingeben:");
    ReadLtdStr(s, 240, 78, 240);
    CloseWindow();
    if (EscPressed()) return;
    const std::string fehler =
        s == Kfg.NMRString ? std::string() : KfgWertFehler("NMR-Meldung", s);
    if (fehler.empty()) break;
    Fehlermeldung(fehler);
  }
  // Reached only after a check passed or the text stayed the same; Esc returns before this and
  // keeps the old string.
  Kfg.NMRString = s;
}


// The number lines of the format form, read back.
int32_t Zahl(const std::string& s) { return StringWert(TrimStr(s)); }

// Applies the rules of the format form; true when nothing had to change.
bool Plausibel(int32_t& breit, int32_t& hoch, int32_t& stamme, int32_t& echte, int32_t& sippen,
               int32_t& spielnr) {
  bool plausibel = true;
  auto halten = [&plausibel](int32_t& v, int32_t lo, int32_t hi) {
    const int32_t neu = std::clamp(v, lo, hi);
    if (neu != v) plausibel = false;
    v = neu;
  };
  halten(spielnr, 0, 32767);
  halten(breit, kMinSeite, kMaxSeite);
  halten(hoch, kMinSeite, kMaxSeite);
  halten(stamme, 2, MaxspielerOg);
  halten(sippen, 0, MaxSippenOg);
  halten(echte, 0, 32767);
  // Exceeding Maxfeldog only marks the form as implausible; Groessenfestlegung caps FeldOg
  // separately.
  const int32_t felder = breit * hoch;  // at most 90 × 90
  if (felder > Maxfeldog) plausibel = false;
  // Too few fields for the tribes makes the map square: for 50 tribes on 4×4, sqrt(50) truncates
  // to 7, plus 1 gives sides of 8, so 64 fields.
  if (felder < stamme) {
    const int32_t seite = static_cast<int32_t>(std::sqrt(static_cast<double>(stamme))) + 1;
    breit = std::max(seite, kMinSeite);
    hoch = std::max(seite, kMinSeite);
    plausibel = false;
  }
  if (echte > stamme) {
    echte = stamme;
    plausibel = false;
  }
  // At most half the tribes may be clans, rounded down: 9 tribes allow 4.
  if (sippen > stamme / 2) {
    sippen = stamme / 2;
    plausibel = false;
  }
  return plausibel;
}

// The directories and ordinary files of the mask, at most MaxEintr names.
std::vector<std::string> Verzeichnisnamen() {
  const platform::PathParts teile = platform::SplitPath(Dirfilter);
  const std::vector<platform::DirEntry> eintraege =
      platform::FindFiles(teile.dir, teile.name + teile.ext);
  // The I/O code of the search is fetched and dropped; a failed search just gives a short or empty
  // list.
  platform::IOResult();
  std::vector<std::string> namen;
  bool ueberlauf = false;
  auto aufnehmen = [&](const std::string& name) {
    if (static_cast<int>(namen.size()) < MaxEintr) {
      namen.push_back(name);
    } else {
      ueberlauf = true;
    }
  };
  // Directories are listed first with a leading "\" and cut to 12 characters to fit the listing's
  // columns; ordinary files follow.
  for (const auto& e : eintraege) {
    if (e.isDirectory) aufnehmen(("\\" + e.name).substr(0, 12));
  }
  for (const auto& e : eintraege) {
    if (!e.isDirectory) aufnehmen(e.name);
  }
  if (ueberlauf) namen.back() = "* ÜBERLAUF *";
  return namen;
}

// The first ordinary file matching the mask, with the mask's directory.
std::string ErsteDatei(const std::string& maske) {
  // FileErase calls this again after every deletion, so each call returns whichever match is still
  // first.
  const platform::PathParts teile = platform::SplitPath(maske);
  for (const auto& e : platform::FindFiles(teile.dir, teile.name + teile.ext)) {
    if (!e.isDirectory) return teile.dir + e.name;
  }
  platform::IOResult();
  return {};
}

// A framed line input of a directory name; false after Esc.
bool VerzeichnisnameLesen(const std::string& titel, std::string& name) {
  OpenWindowHeader(1, 12, 80, 14, titel);
  // Cleared so the input field always starts empty.
  name.clear();
  ReadLtdStr(name, 76, 76, kMaxPath);
  CloseWindow();
  return !EscPressed();
}

void VerzeichnisWechseln() {
  // The current directory is offered as the default; the listing is redrawn only when the change
  // succeeded.
  std::string neu = platform::GetDir();
  StringEingabe("Neues Verzeichnis: ", neu, 79, 64);
  if (EscPressed()) return;
  platform::ChDir(neu);
  if (!Diskfehler()) Directory();
}

}  // namespace



// ---- Title screen and main menu ------------------------------------------------------

void DSchreib(const std::string& a) {
  // The attribute is restored afterwards so the caller's colour carries on.
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = static_cast<uint8_t>(DatenTextAttr);
  Write(a);
  platform::TextAttr = alt;
}

void PrintMainTitle() {
  platform::ClrScr();
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = static_cast<uint8_t>(GubSchriftzugAttr);
  for (std::size_t i = 0; i < kSchriftzug.size(); ++i) {
    platform::GotoXY(1, static_cast<int>(i) + 1);
    Write(kSchriftzug[i]);
  }
  platform::TextAttr = alt;
  Beschriftung(30, 2, "PC-GUB - 2.50a");
  Beschriftung(30, 4, "Letzte Änderung: 22. Mai 1994");
  const platform::DateTime jetzt = platform::Now();
  platform::GotoXY(30, 5);
  Write(Strg(jetzt.day) + ". " + Strg(jetzt.month) + ". " + Strg(jetzt.year) + " - " +
        Strg(jetzt.hour) + ":" + StrgNull(jetzt.minute, 2));
  if (FeldImSpeicher) {
    Beschriftung(2, 8, "Spiel ");
    DSchreib(EndBlanks(Strg(all.Spielnr), 3));
    Write(" Jahr ");
    DSchreib(EndBlanks(Strg(all.Zugnr), 3));
    Write(" Format ");
    DSchreib(Strg(Kfg.Breit) + "*" + Strg(Kfg.Hoch));
    Write(" Stämme ");
    DSchreib(Strg(Kfg.SpielerOg));
    if (LiesAllSch(Praesenzspiel)) DSchreib("/PRÄS!");
  } else {
    Beschriftung(2, 8, "Kein Spiel im Speicher!");
  }
  Beschriftung(2, 9, "Kernspeicher:             ");
  DSchreib(std::to_string(platform::MaxAvail()) + "/" + std::to_string(platform::MemAvail()) + " Byte");
  Beschriftung(2, 10, "Konfigurationsdatei:      ");
  DSchreib(ImProgrammverzeichnis(KonfName));
  Beschriftung(2, 11, "Spieldateipfad:           ");
  DSchreib(Kfg.PfadSpielD);
  Beschriftung(2, 12, "Spieldatei (Defaultname): ");
  DSchreib(Spieldatei);
  Beschriftung(2, 14, "Shortcuts: HILFE mit F1; Alt-X: Verlassen; Alt-T: QX;");
  Beschriftung(2, 15, "Alt-M: Hauptmenue; F2: Speichern; F3: Laden");
}

void Befehlseingabe() {
  Randomize();
  HelpAttr.WithOutReturn = true;
  bool eingabequit = false;
  gleichdrucken = false;
  // wahl keeps the last real choice as the cursor start of the next round; Esc (0) does not
  // overwrite it.
  uint16_t wahl = 2;
  while (!eingabequit && !systemquit) {
    PrintMainTitle();
    std::array<std::string, 13> menue;
    // The menu is rebuilt every round because FeldImSpeicher and the game number can change
    // between rounds.
    for (std::size_t i = 0; i < menue.size(); ++i) menue[i] = MakeActive(hauptmenue[i]);
    if (!FeldImSpeicher) {
      for (std::size_t i : {3u, 5u, 7u}) menue[i] = MakeInActive(menue[i]);
    }
    if (!FeldImSpeicher || (all.Spielnr <= 0 && !LiesAllSch(BereitsGestartet))) {
      menue[6] = MakeInActive(menue[6]);
    }
    ShortCutStr = "SC 0 45";
    uint16_t w = wahl;
    AuswahlNH(2, 18, 20, 3, 41, menue, 13, w, true, "Hauptmenue");
    // Only the low byte of the result is the choice number.
    const int gewaehlt = w & 0xFF;
    if (gewaehlt != 0) wahl = static_cast<uint16_t>(gewaehlt);
    switch (gewaehlt) {
      case 1: NeuesSpielVorbereiten(); break;
      case 2: Diskmenue(); break;
      case 3: BefehleSchreiben(); break;
      case 4:
        // The check repeats here because an inactive entry may still come back from the menu.
        if (FeldImSpeicher) {
          Datenpflege();
        } else {
          Fehlermeldung("Keine Spieldatei vorhanden!");
        }
        break;
      case 6: VerarbeitungWaehlen(eingabequit); break;
      case 7:
        if (FeldImSpeicher && (all.Spielnr > 0 || LiesAllSch(BereitsGestartet))) {
          gleichdrucken = true;
          eingabequit = true;
        } else {
          Fehlermeldung("Spieldatei nicht vorhanden oder gestartet!");
        }
        break;
      case 8:
        if (FeldImSpeicher) {
          GubnamenSchreiben();
        } else {
          Fehlermeldung("Kein Spiel im Speicher!");
        }
        break;
      case 9: Kontoverwaltung(); break;
      case 10: NMRStringEingeben(); break;
      case 11:
        platform::ClrScr();
        ShellYourYaYasOut();
        break;
      case 12: InterneInformationen(); break;
      case 13: Befehlshilfe(); break;
      // Choice 5 and anything unknown land here as well.
      default: Quitfrage(); break;  // Quit, Esc and Alt-X
    }
  }
}

// ---- New game ----------------------------------------------------------------------------

int32_t Moeglichefelder() {
  // Free largest block minus the reserve and the records of the current tribe count, divided by
  // one field record: with 300000 free, 50 tribes of 1000 bytes and fields of 100 bytes, (300000 −
  // 25000 − 50000) / 100 gives 2250 fields.
  const long long h = platform::MaxAvail();
  const long long rest =
      h - Sicherheitsbereich - static_cast<long long>(Kfg.SpielerOg) * sizeof(SpielerTyp);
  return Saturate<int32_t>(rest / static_cast<long long>(sizeof(FeldTyp)));
}

int32_t MoeglicheSpieler() {
  // The mirror of Moeglichefelder: the current map's field records are reserved and the rest is
  // divided among tribe records.
  const long long h = platform::MaxAvail();
  const long long rest = h - Sicherheitsbereich -
                         static_cast<long long>(Kfg.Breit) * Kfg.Hoch * sizeof(FeldTyp);
  return Saturate<int32_t>(rest / static_cast<long long>(sizeof(SpielerTyp)));
}

// Form fields are 0 game number, 1 name, 2 to 6 width, height, tribes, humans and clans, 7
// presence; fields 2 to 6 are refilled from Kfg each round.
void Groessenfestlegung(NewGameTyp& NewGame) {
  NewGame.Echte = 0;
  std::vector<std::string> werte = {"0", "Test-Partie", "", "", "", "", "", "-"};
  for (;;) {
    OpenWindowHeader(5, 8, 75, 14, "Festlegung des Spielformats");
    WirdPraesenzspiel = GetBoolFromStr(werte[7]);
    // The capacity line is recomputed from Kfg, so after a refused entry it reflects the corrected
    // sizes.
    Write("Eingerichtet werden können: " + Strg(Moeglichefelder()) + " Felder bzw. " +
          Strg(MoeglicheSpieler()) + " Stämme.");
    werte[2] = Strg(Kfg.Breit);
    werte[3] = Strg(Kfg.Hoch);
    werte[4] = Strg(Kfg.SpielerOg);
    werte[5] = Strg(NewGame.Echte);
    werte[6] = Strg(Kfg.SippenOg);
    const bool ok = FillForm(1, 2, "Neues Spiel", werte);
    CloseWindow();
    if (!ok) {
      // NeuesSpielVorbereiten detects the cancel through EscPressed after return.
      LetztesZeichen = Esc;
      return;
    }
    int32_t spielnr = Zahl(werte[0]);
    int32_t breit = Zahl(werte[2]);
    int32_t hoch = Zahl(werte[3]);
    int32_t stamme = Zahl(werte[4]);
    int32_t echte = Zahl(werte[5]);
    int32_t sippen = Zahl(werte[6]);
    WirdPraesenzspiel = GetBoolFromStr(TrimStr(werte[7]));
    const bool plausibel = Plausibel(breit, hoch, stamme, echte, sippen, spielnr);
    const std::string namensfehler = LineFault("Der Spielname", werte[1]);
    // The corrected values are stored even when refused, so the next round shows what Plausibel
    // made of them.
    NewGame.Spielnr = spielnr;
    NewGame.Spielname = werte[1];
    NewGame.Echte = static_cast<int16_t>(echte);
    Kfg.Breit = static_cast<int16_t>(breit);
    Kfg.Hoch = static_cast<int16_t>(hoch);
    Kfg.FeldOg = static_cast<int16_t>(std::min(breit * hoch, Maxfeldog));
    Kfg.SpielerOg = stamme;
    Kfg.SippenOg = static_cast<int16_t>(sippen);
    // The order capacity follows the tribe count: at most half of it, never above MaxAuftrag.
    Kfg.AuftragOg = static_cast<int16_t>(std::min(MaxAuftrag, stamme / 2));
    werte[0] = Strg(spielnr);
    if (plausibel && namensfehler.empty()) {
      LetztesZeichen = Enter;
      return;
    }
    Fehlermeldung(namensfehler.empty() ? "Die Angaben sind nicht plausibel." : namensfehler + ".");
  }
}

void Felderinitialisierung() {
  // Each field is reset to its default with its Landname kept and army class 1 before the terrain
  // is dealt.
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp leer{};
    leer.Landname = feld[f].Landname;
    leer.HeerKlasse = 1;
    feld[f] = leer;
  }
  Terrainverteilung(WeicheSeen, BitteNeueSeen);
}

void Spielerinitialisierung() {
  // Each tribe is made a standard tribe with no home field and its index as number.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    Spielermachen(sp, StandardSp);
    spi[sp].Feldnr = 0;
    spi[sp].Spielernr = static_cast<int16_t>(sp);
  }
}

// Runs after the format form, since the presence switch depends on WirdPraesenzspiel; game name
// and number are set by the caller afterwards because they are reset here.
void Allinitialisierung() {
  all.Spielnr = 0;
  all.Spielname = "-Ohne Namen-";
  all.Zugnr = 0;
  all.LetzterZug = 30;
  all.VersionsNr = 201;
  all.Drachenstatus = 0;
  all.Drachenschatz = 0;
  all.Durchschnittsgold = 0;
  // Every harvest factor starts at 100 except LECode's at 150.
  for (auto& e : all.Ernte) e = 100;
  all.Ernte[LECode] = 150;
  all.SpecialOfferArt = 0;
  all.SpecialOfferMenge = 0;
  all.ZelvornOpfer = 0;
  all.GoldminenVersion = 0;
  all.BBVersion = 0;
  for (int j = 1; j <= MaxHKlassen; ++j) {
    all.LetzteSoeldner[j] = 0;
    all.AktSoeldner[j] = 0;
    // Mercenary prices start at their base prices with no mercenaries hired.
    all.Soeldnerpreis[j] = SoeGrundpreis[j];
  }
  all.LetzterGollumErster = 0;
  all.LetzterGlaeubigster = 0;
  all.VodarevuOrt = 0;
  all.VodarevuSch = 0;
  all.VodarevuKontrolleur = 0;
  all.VodarevuLastKontrolleur = 0;
  all.VodarevuBrennJahre = 0;
  all.Vulkanort = 0;
  all.VulkanZaehler = 0;
  all.Auftrag = AuftragTyp{};
  for (auto& m : all.MarktFaktor) m = 1.0;
  for (auto& v : all.VerkVerh) v = 0.0;
  all.Schalter = GameSwitches{};
  bool autoname = true;
  for (auto& name : all.ClanName) Nameneintragen(name, "", false, "", autoname);
  all.Aktuellebefehlsdatei = "";
  SetzeAllSch(ZugNummerIstKorrekt);
  SetzeAllSch(GanzePreise);
  LoescheAllSch(ZugIstVerarbeitet);
  if (WirdPraesenzspiel) SetzeAllSch(Praesenzspiel);
}

void NeuesSpielVorbereiten() {
  if (FeldImSpeicher) {
    OpenWindow(10, 8, 70, 10);
    Write("Altes Spiel wird gelöscht. Dennoch fortfahren? J/n");
    // Enter counts as yes here; from this point no game is in memory, so a later cancel leaves
    // none.
    if (YesSir("JY\r", "N")) FeldImSpeicher = false;
    CloseWindow();
    if (FeldImSpeicher) return;
  }
  NewGameTyp NewGame;
  Groessenfestlegung(NewGame);
  if (EscPressed()) return;
  bool ok = false;
  // Must follow the form, which set Kfg.FeldOg and Kfg.SpielerOg; if the heap cannot hold them
  // nothing is initialised.
  PrepareHeap(Kfg.FeldOg, Kfg.SpielerOg, ok);
  if (!ok) return;
  Felderinitialisierung();
  Spielerinitialisierung();
  Allinitialisierung();
  all.Spielname = NewGame.Spielname;
  all.Spielnr = static_cast<int16_t>(NewGame.Spielnr);
  all.Aktuellebefehlsdatei = OnlyFileName(GibBefNamen(NaechsteBefdatei, false));
  // The first Echte tribes become human and printed.
  for (int sp = 1; sp <= NewGame.Echte; ++sp) {
    SetzeSpSch(sp, Menschschalter);
    SetzeSpSch(sp, Druckschalter);
  }
  Zufallsauswahl();
  Datenpflege();
  // Set only after Datenpflege has run on the new game.
  FeldImSpeicher = true;
}

// ---- Names form ------------------------------------------------------------------------

void Nameneinstellen() {
  OpenWindowHF(2, 8, 79, 14, "NamenEinstellen", "F1: Hilfe; Esc: Abbruch; Ctrl-Enter: Übernahme");
  std::vector<std::string> werte = {Kfg.PfadSpielD, Kfg.Gubkopfdateiname, Kfg.PrintKfg,
                                    Kfg.Steuerdateiname};
  const bool ok = FillForm(1, 1, "Namen eingeben", werte);
  CloseWindow();
  if (!ok) return;
  const std::string pfad = TrimStr(werte[0]);
  // Each name is accepted or refused on its own; a refused one keeps its old value and the others
  // still apply.
  if (PathExist(pfad)) {
    Kfg.PfadSpielD = pfad;
  } else {
    Fehlermeldung("Der Pfad " + pfad + " existiert nicht.");
  }
  // Each name is tested where the program reads it: the page head by its
  // bare name (the current directory), a print configuration or control-code
  // table without a directory in the program directory.
  const std::string kopf = OnlyFileName(TrimStr(werte[1]));
  if (FileExist(kopf)) {
    Kfg.Gubkopfdateiname = kopf;
  } else {
    Fehlermeldung("Die Datei " + kopf + " existiert nicht.");
  }
  // Only the bare name is kept; the extension is always .DRT.
  const std::string druck = platform::SplitPath(TrimStr(werte[2])).name;
  if (FileExist(ImProgrammverzeichnis(druck + ".DRT"))) {
    Kfg.PrintKfg = druck;
  } else {
    Fehlermeldung("Die Datei " + druck + ".DRT existiert nicht.");
  }
  std::string steuer = TrimStr(werte[3]);
  // A name with a directory is expanded to a full path; a bare one is left for MitVerzeichnis to
  // place.
  if (!platform::SplitPath(steuer).dir.empty()) steuer = platform::FExpand(steuer);
  steuer = platform::UpperFileName(steuer);
  if (FileExist(MitVerzeichnis(steuer))) {
    Kfg.Steuerdateiname = steuer;
  } else {
    Fehlermeldung("Die Datei " + MitVerzeichnis(steuer) + " existiert nicht.");
  }
}

// ---- Disk menu ---------------------------------------------------------------------------

void Directory() {
  const std::vector<std::string> namen = Verzeichnisnamen();
  platform::ClrScr();
  const uint8_t alt = platform::TextAttr;
  // XOR with 0x77 flips the colour bits of foreground and background, inverting the header line.
  platform::TextAttr = static_cast<uint8_t>(alt ^ 0x77);
  Write(CenterStr(platform::GetDir(), 79));
  platform::TextAttr = alt;
  WriteLn();
  for (std::size_t i = 0; i < namen.size(); ++i) {
    Write(" " + LeadingBlanks(namen[i], 12));
    // Six names of 13 columns make a row.
    if (i % 6 == 5) WriteLn();
  }
}

void FileErase(const std::string& c) {
  std::string datei = ErsteDatei(c);
  if (datei.empty()) {
    Fehlermeldung("Name konnte nicht zugeordnet werden!");
    return;
  }
  // Deletes every match in turn; the first disk error stops the rest.
  while (!datei.empty()) {
    platform::Erase(datei);
    if (Diskfehler()) return;
    datei = ErsteDatei(c);
  }
}

void FileRename(const std::string& alt, const std::string& neu) {
  platform::Rename(alt, neu);
  Diskfehler();
}

void MakeVerzeichnis() {
  std::string name;
  if (!VerzeichnisnameLesen("Name des neuen Verzeichnisses:", name)) return;
  platform::MkDir(name);
  Diskfehler();
}

void RemoveVerzeichnis() {
  std::string name;
  if (!VerzeichnisnameLesen("Name des zu löschenden Verzeichnisses:", name)) return;
  platform::RmDir(name);
  Diskfehler();
}

void Diskmenue() {
  Directory();
  uint16_t wahl = 1;
  for (;;) {
    ShortCutStr = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";
    std::array<std::string, 11> menue;
    for (std::size_t i = 0; i < menue.size(); ++i) menue[i] = MakeActive(DMenue[i]);
    // Saving needs a game in memory.
    if (!FeldImSpeicher) menue[2] = MakeInActive(menue[2]);
    uint16_t w = wahl;
    AuswahlNH(5, 21, 20, 3, 31, menue, 11, w, true, "Diskmenue");
    const int gewaehlt = w & 0xFF;
    if (gewaehlt == 0 || gewaehlt == 11) return;
    wahl = static_cast<uint16_t>(gewaehlt);
    switch (gewaehlt) {
      case 1: Konfiguration(true); break;
      case 2: {
        std::string filter = Dirfilter;
        StringEingabe("Filter: ", filter, 79, 12);
        if (!EscPressed()) Dirfilter = filter;
        Directory();
        break;
      }
      case 3:
        ASCIISave();
        Directory();
        break;
      case 4: ASCIILoad(); break;
      case 5: Nameneinstellen(); break;
      case 6: {
        std::string maske;
        StringEingabe("Was löschen: ", maske, 79, 12);
        if (!EscPressed()) FileErase(maske);
        Directory();
        break;
      }
      case 7: {
        std::string alt;
        StringEingabe("Was soll umbenannt werden: ", alt, 79, 12);
        if (EscPressed()) break;
        std::string neu;
        StringEingabe("Wie soll es heißen: ", neu, 79, 12);
        if (EscPressed()) break;
        FileRename(alt, neu);
        Directory();
        break;
      }
      case 8: VerzeichnisWechseln(); break;
      case 9:
        MakeVerzeichnis();
        Directory();
        break;
      case 10:
        RemoveVerzeichnis();
        Directory();
        break;
      default: break;
    }
  }
}

// ---- Information and editor ------------------------------------------------------------

void InterneInformationen() {
  // Record sizes are shown beside the maxima and the sizes of the configured game; the integrity
  // check runs after the key and only with a game.
  const long long T = sizeof(SpielerTyp);
  const long long F = sizeof(FeldTyp);
  OpenFramelessWindow(1, 1, 80, 25);
  WriteLn("Größen:");
  WriteLn("Spielerdatensatz: " + std::to_string(T) + " Bytes.");
  WriteLn("Felddatensatz: " + std::to_string(F) + " Bytes.");
  WriteLn("Alle Spielerdatensätze (max.): " + std::to_string(MaxspielerOg * T) + " Bytes.");
  WriteLn("Alle Felddatensätze (max.): " + std::to_string(Maxfeldog * F) + " Bytes.");
  WriteLn("Spielerdatensätze eines (potentiellen) Spiels: " +
          std::to_string(Kfg.SpielerOg * T) + " Bytes.");
  WriteLn("Felddatensätze eines (potentiellen) Spiels: " + std::to_string(Kfg.FeldOg * F) +
          " Bytes.");
  WriteLn("Gemeinsame Daten: " + std::to_string(sizeof(AllTyp)) + " Bytes.");
  WriteLn("Konfiguration: " + std::to_string(sizeof(KfgTyp)) + " Bytes.");
  WriteLn("Auftragszahl: " + Strg(Kfg.AuftragOg));
  WriteLn();
  WarteaufTaste();
  if (FeldImSpeicher) {
    bool ok = true;
    IntegrityCheck(ok);
  }
  CloseWindow();
}

void BefehleSchreiben() {
  // Without a game the editor opens directly with no file name.
  if (!FeldImSpeicher) {
    EditorAufruf("", 1, 1);
    return;
  }
  OpenWindowHeader(20, 10, 42, 14, "Editieren:");
  uint16_t w = 1;
  AuswahlNH(1, 1, 20, 1, 21, BSMen, 3, w, true, "*Befehle schreiben");
  CloseWindow();
  switch (w & 0xFF) {
    case 1: EditorAufruf(GibBefNamen(NaechsteBefdatei, false), 1, 1); break;
    case 2: EditorAufruf(GibBefehlsdateinamen(), 1, 1); break;
    case 3: EditorAufruf("", 1, 1); break;
    // Esc (0) opens nothing.
    default: break;
  }
}

}  // namespace gub
