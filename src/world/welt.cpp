/*
 * Builds and re-equips a world: it redeals terrains and drops random lakes, places the tribes on
 * fields, and names fields, tribes and clans at random or by typing. Grundausstattung and
 * Spielermachen overwrite a field or tribe record from a template but carry over its name and home
 * links (and, for a field, its controller and terrain). The templates StandardFeld, HighKingFeld,
 * StandardSp and HighKingSp are loaded from or saved to files the user names. Neuinit reads a
 * four-value form and re-equips fields first, then tribes.
 */
#include "world/welt.h"

#include <array>
#include <string>

#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/texttab.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/maske.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

namespace {

// Any positive Spielernr makes a home, even one above SpielerOg, which Heimatstamm would reject.
bool IstHeimat(int32_t f) { return feld[f].Spielernr > 0; }

// The home tribe of field f when it is one of the game's tribes, else 0.
int32_t Heimatstamm(int32_t f) {
  const int32_t sp = feld[f].Spielernr;
  // With SpielerOg 8, a Spielernr of 9 or of 0 both give 0.
  return sp >= 1 && sp <= Kfg.SpielerOg ? sp : 0;
}

std::string ImProgrammverzeichnis(const char* name) {
  return std::string(GubProgrammPfad) + "/" + name;
}

// A refusal window of Besiedeln: two lines, a key.
void Achtung(const std::string& Zeile1, const std::string& Zeile2) {
  OpenWindow(26, 6, 54, 9);
  platform::GotoXY(1, 2);
  platform::WriteLn(Zeile1);
  platform::Write(Zeile2);
  WarteaufTaste();
  CloseWindow();
}

// ---- Naming ----------------------------------------------------------------------

// A tribe's random name: 7..11 letters, a short one with chance 0.4
// followed by a second name of 10.
std::string ZufallsStammesname() {
  const int32_t zusatz = Random(5);
  std::string name = ZufallsName(static_cast<uint8_t>(7 + zusatz), AllesGross);
  // Only a name under 10 characters can get the second name; Random() below 0.4 adds it after a
  // space.
  if (name.size() < 10) {
    const double chance = Random();
    if (chance < 0.4) name += " " + ZufallsName(10, AllesGross);
  }
  return name;
}

// Random names for the fields, all of them or only the unnamed ones, each
// offered for review.
void FelderBenennen(bool NurUnbenannte) {
  InitBitteWarten();
  // AutoName is cleared before the loop and handed to every Nameneintragen call of this run.
  AutoName = false;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    if (NurUnbenannte && !feld[f].Landname.empty()) continue;
    std::string name;
    // Unnamed fields get 10 letters; renaming all gives 7 + Random(7), so 7..13 letters.
    if (NurUnbenannte) {
      name = ZufallsName(10, AllesGross);
    } else {
      const int32_t zusatz = Random(7);
      name = ZufallsName(static_cast<uint8_t>(7 + zusatz), AllesGross);
    }
    Nameneintragen(feld[f].Landname, name, true, "Name für Landstrich " + Strg(f) + ":",
                   AutoName);
  }
  ExitBitteWarten();
}

void StaemmeBenennen(bool NurUnbenannte) {
  InitBitteWarten();
  AutoName = false;
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (NurUnbenannte && !spi[sp].Spielername.empty()) continue;
    Nameneintragen(spi[sp].Spielername, ZufallsStammesname(), true,
                   "Name für Spieler " + Strg(sp) + ":", AutoName);
  }
  ExitBitteWarten();
}

// A typed name at row 1 of the window, starting with Vorgabe; stored in
// capitals unless Esc.
void NameEingeben(const std::string& Aufforderung, const std::string& Vorgabe, String& Name) {
  platform::GotoXY(1, 1);
  platform::ClrEol();
  platform::Write(Aufforderung);
  std::string eingabe = Vorgabe;
  ReadStr(eingabe, 80);
  // After Esc the stored name stays as it was.
  if (EscPressed()) return;
  Nameneintragen(Name, UpString(eingabe), false, std::string(), AutoName);
}

// ---- Template files -----------------------------------------------------------------

// The file name asked for a template on a cleared window; false after Esc.
bool VorlagenName(const std::string& Aufforderung, const char* Vorgabe, std::string& Name) {
  platform::ClrScr();
  platform::WriteLn(Aufforderung);
  // The prompt is prefilled with the default template name in the program directory.
  Name = PathStr(ImProgrammverzeichnis(Vorgabe));
  ReadStr(Name, 79, kMaxPath);
  return !EscPressed();
}

// The name typed, expanded, with the extension Ext.
std::string VorlagenDatei(const std::string& Name, const char* Ext) {
  // The typed name is trimmed, expanded to a full path and upper-cased; the file is built from the
  // directory and name parts of the split, followed by Ext.
  const platform::PathParts teile =
      platform::SplitPath(platform::UpperFileName(platform::FExpand(TrimStr(Name))));
  return teile.dir + teile.name + Ext;
}

const char* const kSpielerAufforderung = "Geben Sie den Namen für den Spielerdatensatz ein:";
const char* const kFeldAufforderung = "Geben Sie den Namen für den Felddatensatz ein:";
const char* const kNichtGeoeffnet = "Datei konnte nicht geöffnet werden.";

}  // namespace

// ---- Waiting window ----------------------------------------------------------------

void InitBitteWarten() {
  OpenWindow(20, 10, 60, 12);
  // 37 is the text width inside the window from column 20 to 60.
  platform::Write(CenterStr("Bitte warten...", 37));
}

void ExitBitteWarten() { CloseWindow(); }

// ---- Terrains and lakes -----------------------------------------------------------------

int16_t CountSea() {
  int16_t n = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    if (feld[f].Terrainart == See) ++n;
  }
  return n;
}

void Terrainverteilung(bool SeenBleibenFix, bool KeineNeuenSeen) {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    // With SeenBleibenFix, lakes keep their terrain; every other field gets a new terrain.
    if (SeenBleibenFix && feld[f].Terrainart == See) continue;
    int32_t terrain = 0;
    // 1 + Random(6) is drawn again until Bewohnbar accepts it, so no field is dealt an
    // uninhabitable terrain here.
    do {
      const int32_t r = Random(6);
      terrain = 1 + r;
    } while (!Bewohnbar(terrain));
    feld[f].Terrainart = static_cast<uint8_t>(terrain);
  }
  if (KeineNeuenSeen) return;

  const int32_t breit = Kfg.Breit;
  const int32_t hoch = Kfg.Hoch;
  for (;;) {
    const double r1 = Random();
    // The centre lies in about the middle 80% of the map and is clamped so its 3×3 block stays
    // inside. Example: Breit 40, r1 0.5 gives 16 + 4 = 20.
    const int32_t kx = MinMax(2, breit - 1, TruncUp(breit * 0.8 * r1 + breit * 0.1));
    const double r2 = Random();
    const int32_t ky = MinMax(2, hoch - 1, TruncUp(hoch * 0.8 * r2 + hoch * 0.1));
    bool keineSee = true;
    for (int32_t x = kx - 1; x <= kx + 1; ++x) {
      for (int32_t y = ky - 1; y <= ky + 1; ++y) {
        const double chance = Random();
        // Each cell of the block turns into a lake with chance 0.5, but never a field with a
        // castle or a home.
        if (chance < 0.5 && x >= 1 && x <= breit && y >= 1 && y <= hoch) {
          const int32_t f = KoordinNr(x, y, breit);
          if (feld[f].Burgklasse == 0 && !IstHeimat(f)) {
            feld[f].Terrainart = See;
            keineSee = false;
          }
        }
      }
    }
    const int32_t zuschlag = Random(9);
    // Lakes are added round after round until the lake count plus Random(9) exceeds FeldOg/5, or a
    // round set no lake. Example: FeldOg 100, 15 lakes, extra 6: 21 > 20 stops.
    if (CountSea() + zuschlag > Kfg.FeldOg / 5 || keineSee) break;
  }
}

// ---- Placing the tribes ---------------------------------------------------------------

bool NachbarMensch(int32_t f) {
  for (uint8_t richtung = 1; richtung <= 9; ++richtung) {
    const int32_t n = Nachbar(f, richtung, Kfg.Breit, Kfg.Hoch);
    // A result below 1 means there is no neighbour in that direction.
    if (n < 1) continue;
    const int32_t sp = Heimatstamm(n);
    if (sp > 0 && LiesSpSch(sp, Menschschalter)) return true;
  }
  return false;
}

void Zufallsauswahl() {
  OpenWindow(10, 10, 70, 12);
  platform::Write("Initialisiere Datensatz:");
  for (int durchlauf = 1; durchlauf <= MaxDurchlauf; ++durchlauf) {
    platform::GotoXY(40, 1);
    platform::Write(StrInt(durchlauf, 3));
    // Each pass walks RndZahl from index 1; the index c is shared by all tribes of the pass, so
    // each tribe goes on where the previous one stopped.
    Zufall(Kfg.FeldOg);
    int32_t c = 1;
    bool keinFeldMehr = false;
    for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
      platform::GotoXY(45, 1);
      platform::Write(StrInt(sp, 4));
      // Tribes that already have a home are skipped, so later passes only place the tribes still
      // left over.
      if (keinFeldMehr || spi[sp].Feldnr > 0) continue;
      for (;;) {
        const int32_t f = RndZahl[c];
        const bool abgelehnt =
            IstHeimat(f) || !Bewohnbar(feld[f].Terrainart) ||
            (LiesSpSch(sp, Menschschalter) && NachbarMensch(f) && durchlauf < MaxDurchlauf);
        if (!abgelehnt) {
          feld[f].Spielernr = static_cast<int16_t>(sp);
          spi[sp].Feldnr = static_cast<int16_t>(f);
          Grundausstattung(f, StandardFeld);
          break;
        }
        ++c;
        // Once the list is used up, no further tribe is placed in this pass; the next pass draws
        // again.
        if (c > Kfg.FeldOg) {
          keinFeldMehr = true;
          break;
        }
      }
    }
  }
  CloseWindow();
}

// ---- Equipment -------------------------------------------------------------------------

void Grundausstattung(int32_t i, const FeldTyp& Feldfuellung) {
  // Field numbers below 1 are ignored.
  if (i < 1) return;
  FeldTyp& f = feld[i];
  const String name = f.Landname;
  const int16_t heimat = f.Spielernr;
  const int16_t kontrolleur = f.Kontrolleur;
  const uint8_t terrain = f.Terrainart;
  // The template replaces the whole record; the four saved fields are then put back.
  f = Feldfuellung;
  f.Landname = name;
  f.Spielernr = heimat;
  f.Kontrolleur = kontrolleur;
  f.Terrainart = terrain;
  // A home field is always controlled by its own tribe after equipping.
  if (f.Spielernr > 0) f.Kontrolleur = f.Spielernr;
  // A template army class of 0 is raised to 1.
  if (f.HeerKlasse == 0) f.HeerKlasse = 1;
}

void Spielermachen(int32_t sp, const SpielerTyp& Spielerfuellung) {
  SpielerTyp& s = spi[sp];
  const int16_t heimat = s.Feldnr;
  const String name = s.Spielername;
  s = Spielerfuellung;
  s.Feldnr = heimat;
  s.Spielername = name;
  s.Rang = 1;
  s.Spielernr = Narrow<int16_t>(sp, "Spielernr");
  for (int i = 1; i <= Prodzahl; ++i) {
    const int32_t schwankung = Random(Profilschwankung);
    // The setup file may hold any spread: the profile stays within its byte.
    s.Preisprofil[i] = Saturate<uint8_t>(100LL - Profilschwankung / 2 + schwankung);
  }
  s.WNLevel = 20;
}

void LeerAusstattung(int32_t i) {
  // Name, home and terrain stay; only control, castle, passage and army values are cleared.
  FeldTyp& f = feld[i];
  f.Kontrolleur = 0;
  f.Burgklasse = 0;
  f.Kampfburgklasse = 0.0;
  f.Durchzugstatus = 0;
  f.Soldaten = 0;
  f.Moral = 0;
  f.Ruestung = 0;
  f.Waffen = 0;
}

void Besiedeln(int32_t land, bool& Ok) {
  Ok = true;
  if (!Bewohnbar(feld[land].Terrainart)) {
    Ok = false;
    Achtung("ACHTUNG!", "Landstrich unbewohnbar!");
    return;
  }
  int32_t sp = 1;
  while (sp <= Kfg.SpielerOg && spi[sp].Feldnr > 0) ++sp;
  if (sp > Kfg.SpielerOg) {
    Ok = false;
    Achtung(" ACHTUNG!", " Kein Stamm vorhanden!");
    return;
  }
  spi[sp].Feldnr = static_cast<int16_t>(land);
  feld[land].Spielernr = static_cast<int16_t>(sp);
  // The tribe's number and field are linked both ways before equipping, so Grundausstattung makes
  // the tribe the controller.
  Grundausstattung(land, StandardFeld);
}

// ---- Naming menu ------------------------------------------------------------------------

void Namensgebung(int32_t Land, int32_t Links) {
  std::array<std::string, 7> menue = {"Alle *LS",          "Alle *Stämme",      "Unbenannte LS",
                                      "U*nbenannte Stämme", "Diesen Landstrich", "D*iesen Stamm",
                                      "Diesen *Clan"};
  const int32_t sp = Heimatstamm(Land);
  const int32_t clan = sp > 0 ? spi[sp].Clan : 0;
  const bool mitClan = clan >= 1 && clan <= Kfg.SippenOg;
  // Item 6 needs a home tribe and item 7 a clan in 1..SippenOg; otherwise they are shown inactive.
  if (sp == 0) menue[5] = MakeInActive(menue[5]);
  if (!mitClan) menue[6] = MakeInActive(menue[6]);

  const uint8_t links = Narrow<uint8_t>(Links, "Links");
  OpenWindow(links, 8, Narrow<uint8_t>(Links + 35, "Links"), 19);
  // The menu opens on item 5, this field.
  uint16_t wahl = 5;
  AuswahlNH(2, 3, 30, 1, 31, menue, 7, wahl, false, "Benennen");
  // Results flagged as previous, next or Ctrl-Y count as no choice; otherwise the low byte is the
  // item number.
  const int punkt = (wahl & (kMenuPrev | kMenuNext | kMenuCtrlY)) != 0 ? 0 : wahl & 0xFF;
  switch (punkt) {
    case 1:
      FelderBenennen(false);
      break;
    case 2:
      StaemmeBenennen(false);
      break;
    case 3:
      FelderBenennen(true);
      break;
    case 4:
      StaemmeBenennen(true);
      break;
    case 5:
      NameEingeben("Landname: ", feld[Land].Landname, feld[Land].Landname);
      break;
    case 6:
      NameEingeben("Spielername: ", spi[sp].Spielername, spi[sp].Spielername);
      break;
    case 7:
      // The clan prompt is prefilled with a fresh random name, not the clan's current one.
      NameEingeben("Clanname: ", ZufallsName(8, AllesGross), all.ClanName[clan]);
      break;
    default:
      break;
  }
  CloseWindow();
}

// ---- Template files ---------------------------------------------------------------------

void Spielereinlesen(SpielerTyp& Vorlage) {
  std::string name;
  if (!VorlagenName(kSpielerAufforderung, "GUBSTD.SPL", name)) return;
  bool ok = false;
  LowLevelSpielereinlesen(VorlagenDatei(name, ".SPL"), Vorlage, ok);
  if (!ok) Fehlermeldung(kNichtGeoeffnet);
}

void Feldeinlesen(FeldTyp& Vorlage) {
  std::string name;
  if (!VorlagenName(kFeldAufforderung, "GUBFLD.FLD", name)) return;
  bool ok = false;
  LowLevelFeldeinlesen(VorlagenDatei(name, ".FLD"), Vorlage, ok);
  if (!ok) Fehlermeldung(kNichtGeoeffnet);
}

void Spielerspeichern(int32_t Land) {
  const int32_t sp = Heimatstamm(Land);
  if (sp == 0) return;
  std::string name;
  if (!VorlagenName(kSpielerAufforderung, "GUBSTD.SPL", name)) return;
  // When saving, the name is only trimmed and upper-cased, with no expansion and no extension
  // added; MakeBAK runs on it before writing.
  const std::string datei = platform::UpperFileName(TrimStr(name));
  MakeBAK(datei);
  bool ok = false;
  LowLevelSpielerschreiben(datei, spi[sp], ok);
  if (!ok) Fehlermeldung(kNichtGeoeffnet);
}

void Feldspeichern(int32_t Land) {
  std::string name;
  // The save prompt for fields defaults to GUBSTD.FLD.
  if (!VorlagenName(kFeldAufforderung, "GUBSTD.FLD", name)) return;
  const std::string datei = platform::UpperFileName(TrimStr(name));
  MakeBAK(datei);
  bool ok = false;
  LowLevelFeldschreiben(datei, feld[Land], ok);
  if (!ok) Fehlermeldung(kNichtGeoeffnet);
}

void NeueWerteLaden(int32_t Land) {
  std::array<std::string, 6> menue = {"Standardspieler", "Ex-Hochkönig",   "Normales Feld",
                                      "HK-Feld",         "Feld speichern", "S*pieler speichern"};
  // Saving a tribe needs a home tribe on this field; Spielerspeichern also returns at once without
  // one.
  if (Heimatstamm(Land) == 0) menue[5] = MakeInActive(menue[5]);
  OpenWindowHeader(1, 6, 80, 16, "Neue Werte laden");
  uint16_t wahl = 1;
  for (;;) {
    // Written anew each time: asking a file name clears the window.
    platform::ClrScr();
    platform::WriteLn("Sie können neue Werte für die Grundausstattung von Spielern (Standard");
    platform::WriteLn("und Ex-Hochkönige) und Feldern (Standard und Ex-Hochkönige) laden.");
    platform::WriteLn("Die augenblicklich zugeordneten Werte werden dadurch nicht verändert.");
    Auswahl(1, 4, 25, 1, 26, menue, 6, wahl, false);
    const int punkt = wahl & 0xFF;
    // A choice of 0 leaves the loop; otherwise the menu reopens on the item just used.
    if (punkt == 0) break;
    wahl = static_cast<uint16_t>(punkt);
    switch (punkt) {
      case 1:
        Spielereinlesen(StandardSp);
        break;
      case 2:
        Spielereinlesen(HighKingSp);
        break;
      case 3:
        Feldeinlesen(StandardFeld);
        break;
      case 4:
        Feldeinlesen(HighKingFeld);
        break;
      case 5:
        Feldspeichern(Land);
        break;
      case 6:
        Spielerspeichern(Land);
        break;
      default:
        break;
    }
  }
  CloseWindow();
}

// ---- Re-equip form ----------------------------------------------------------------------

void Neuinit(int32_t Land) {
  TextListe werte = nullptr;
  // The four form values in order: tribe template, field template, tribe scope, field scope. "S"
  // selects the standard template and anything else the high-king one.
  for (const char* w : {"S", "S", "0", "0"}) AppendLine(werte, w);
  SetupTextListe(werte);
  OpenWindow(10, 8, 70, 14);
  bool ok = false;
  Maskeneingabe(1, 1, ImProgrammverzeichnis(Gubmaskendatei.c_str()),
                "Spieler/Felder initialisieren", werte, 1, ok);
  CloseWindow();
  if (!ok || EscPressed()) {
    EraseList(werte);
    return;
  }
  SetupTextListe(werte);
  const bool standardSpieler = UpString(TrimStr(ReadLine(werte))) == "S";
  const bool standardFeld = UpString(TrimStr(ReadLine(werte))) == "S";
  const int32_t spielerUmfang = StringWert(ReadLine(werte));
  const int32_t feldUmfang = StringWert(ReadLine(werte));
  EraseList(werte);

  // Scope 1 covers this field, 2 all fields; any other value leaves the fields untouched.
  if (feldUmfang == 1 || feldUmfang == 2) {
    const FeldTyp& vorlage = standardFeld ? StandardFeld : HighKingFeld;
    const int32_t von = feldUmfang == 1 ? Land : 1;
    const int32_t bis = feldUmfang == 1 ? Land : Kfg.FeldOg;
    InitBitteWarten();
    for (int32_t f = von; f <= bis; ++f) {
      // Only fields that have a controller are re-equipped.
      if (feld[f].Kontrolleur > 0) Grundausstattung(f, vorlage);
    }
    ExitBitteWarten();
  }
  if (spielerUmfang == 1 || spielerUmfang == 2) {
    const SpielerTyp& vorlage = standardSpieler ? StandardSp : HighKingSp;
    const int32_t von = spielerUmfang == 1 ? Heimatstamm(Land) : 1;
    const int32_t bis = spielerUmfang == 1 ? Heimatstamm(Land) : Kfg.SpielerOg;
    InitBitteWarten();
    // With scope 1 and no home tribe, both bounds are 0 and the loop does not run.
    for (int32_t sp = von; sp >= 1 && sp <= bis; ++sp) Spielermachen(sp, vorlage);
    ExitBitteWarten();
  }
}

}  // namespace gub
