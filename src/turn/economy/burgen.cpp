/*
 * Castle orders of the economy phases. FSProc and the three monster orders check the field's
 * controller, its castle and the tribe's stock, then spend the stock and set a field switch.
 * EBProc raises a castle by one class, charges stone and gold, checks sub-chiefs and appends the
 * field number to BurgListe. Burgreport reads that list back, sorts it, prints a table to all
 * tribes and erases the list, so InitBurgliste, then the EB orders, then Burgreport must run in
 * that order. MO, GO and KO share Stationieren, driven by a constant Monster record each.
 */
#include "turn/economy/burgen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/konst.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vasall.h"
#include "game/vokabel.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// Stays null until InitBurgliste creates it; Burgreport and ResetBurgen erase it again.
TextListe BurgListe = nullptr;

void ResetBurgen() { EraseList(BurgListe); }

// Only the first failing check is reported; stone and gold are taken only in the last branch. The
// fortress switch is tested after the stocks, so a tribe lacking stone hears of that first.
void FSProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, FSSch)) {
    KeinensolchenBefehl(sp, "FS");
    return;
  }
  const int64_t Nr = StringWert(c);
  if (!CheckOrderField(sp, "FS", Nr)) return;
  const int32_t f = static_cast<int32_t>(Nr);
  FeldTyp& field = feld[f];
  SpielerTyp& tribe = spi[sp];
  if (field.Kontrolleur != sp) {
    MdZeile(sp, " FS: Ihr kontrolliert " + Fbn(f, 3) + " nicht.");
  } else if (field.Burgklasse < 1) {
    MdZeile(sp, " FS: In " + Fbn(f, 3) + " steht keine Burg.");
  } else if (field.Terrainart != Gebirge) {
    MdZeile(sp, " FS " + Strg(f) + ": Burgen kann man nur in Gebirgslandstrichen " +
                    "befestigen.");
  } else if (tribe.PV[SteinCode] < FSStein) {
    MdZeile(sp, " FS: Für den Ausbau der Burg in " + Fbn(f, 3) + " benötigt Ihr " +
                    Strg(FSStein) + " e Stein, die Ihr nicht habt.");
  } else if (tribe.Gold < FSGold) {
    MdZeile(sp, " FS: Für den Ausbau der Burg in " + Fbn(f, 3) + " benötigt Ihr " +
                    Strg(FSGold) + " e Gold, die Ihr nicht habt.");
  } else if (LiesFeldSch(f, FestungSch)) {
    MdZeile(sp, " FS: Ihr habt in " + Fbn(f, 3) + " bereits eine Festung gebaut.");
  } else {
    MdZeile(sp, " FS: Ihr baut die Burg in " + Fbn(f, 3) + " zu einer Festung aus.");
    tribe.PV[SteinCode] -= FSStein;
    tribe.Gold -= FSGold;
    SetzeFeldSch(f, FestungSch);
  }
}

void InitBurgliste() {
  EraseList(BurgListe);
  NewList(BurgListe);
}

void EBProc(int16_t sp, std::string c) {
  const int64_t Nr = StringWert(c);
  int64_t n = StringWert(RechterTeil(c));
  if (!CheckOrderField(sp, "EB", Nr) || !CheckOrderNumber(sp, "EB", n, 0, INT32_MAX)) return;
  const int32_t f = static_cast<int32_t>(Nr);
  // Without EB2Sch the recruit count is dropped to 0, but the build still goes on.
  if (n > 0 && !LiesSpSch(sp, EB2Sch)) {
    MdZeile(sp, " EB " + Strg(f) + " " + StrInt(n) +
                    ": Ihr könnt EB nicht mit zwei Parametern befehlen.");
    n = 0;
  }
  FeldTyp& field = feld[f];
  SpielerTyp& tribe = spi[sp];
  if (field.Kontrolleur != sp) {
    MdZeile(sp, " EB: Ihr kontrolliert " + Fbn(f, 4) + " nicht.");
    return;
  }
  const int64_t k = field.Burgklasse;
  // The bound keeps the new class k + 1 within int16 for Klasse.
  if (!CheckOrderNumber(sp, "EB", k, 0, INT16_MAX - 1)) return;
  // The cube difference (k + 1)^3 - k^3 in 64 bits: any class is priced,
  // and a price beyond the purse is refused as a shortage.
  const int64_t Stein = 50 * (k + 1);
  // Examples: k = 0 gives class 1 for 50 stone, 500 gold and no sub-chiefs. k = 2 gives class 3
  // for 150 stone, 500 x 19 = 9500 gold and 3 sub-chiefs.
  const int64_t Gold = 500 * (3 * k * k + 3 * k + 1);
  const int64_t Unterh = k + 1 == 1 ? 0 : k + 1;
  if (tribe.UnterhZahl < Unterh) {
    MdZeile(sp, " EB: Ihr habt zuwenig Unterhäuptlinge.");
    return;
  }
  if (tribe.Gold < Gold) {
    MdZeile(sp, " EB: Ihr habt nicht die erforderlichen " + StrInt(Gold) +
                    " G, um Eure Burg in " + Fbn(f, 3) + " zu erweitern.");
    return;
  }
  if (tribe.PV[SteinCode] < Stein) {
    MdZeile(sp, " EB: Ihr habt nicht die erforderlichen " + StrInt(Stein) +
                    " e Stein, um Eure Burg in " + Fbn(f, 3) + " zu erweitern.");
    return;
  }
  const int16_t Klasse = static_cast<int16_t>(k + 1);
  MdZeile(sp, " Ihr erbaut in " + Fbn(f, 3) + " eine Burg der Burgklasse " + Strg(Klasse) + ".");
  // One line per successful build, so a field raised twice in a turn appears twice in the report.
  AppendLine(BurgListe, Strg(f));
  field.Burgklasse = Klasse;
  // Gold and Stein were checked not to exceed the stocks, so both differences lie between 0 and
  // the old 32-bit value.
  tribe.Gold = static_cast<int32_t>(tribe.Gold - Gold);
  tribe.PV[SteinCode] = static_cast<int32_t>(tribe.PV[SteinCode] - Stein);
  // Only a brand-new castle (class 1) outside the home field copies the passage status of the home
  // field Feldnr.
  if (field.Spielernr != sp && Klasse == 1)
    field.Durchzugstatus = feld[tribe.Feldnr].Durchzugstatus;
  // Set on every build: 0 when no second number was given or it was dropped.
  field.NeuRekrus = static_cast<int32_t>(n);
}

namespace {

// One row of the castle report; false for a field without a controller.
bool Berichtszeile(int32_t f, int32_t w, std::string& row) {
  const int32_t t = feld[f].Kontrolleur;
  if (!IsTribeNumber(t)) {
    Fehlermeldung("Fataler Fehler beim Burgreport: f:" + Strg(f) + "; sp:" + Strg(t));
    Fehlermeldung("Diese Auswertung ist fehlerhaft!");
    return false;
  }
  const uint8_t name = static_cast<uint8_t>(w - 4);
  // The name columns are w - 4 wide to leave room for the 3-wide field number and a blank; the
  // tribe column holds the name, a slash and the tribe's home field.
  row = " │" + Fettein + LeadingBlanks(Strg(f), 3) + Fettaus + " " +
        EndBlanks(Kurzname(FbnOhneNr(f, 1), name), name) + "│" + Fettein +
        LeadingBlanks(Strg(feld[f].Burgklasse), 2) + Fettaus + " │" +
        EndBlanks(Kurzname(Sbn(t, 1), name) + "/" + Strg(spi[t].Feldnr),
                  static_cast<uint8_t>(w)) +
        "│";
  return true;
}

}  // namespace

// The list is erased before the empty check, so it is freed whether or not anything was built.
void Burgreport() {
  std::vector<int32_t> built;
  SetupTextListe(BurgListe);
  for (int32_t n = CountLines(BurgListe); n > 0; --n) built.push_back(StringWert(ReadLine(BurgListe)));
  EraseList(BurgListe);
  if (built.empty()) return;
  // Ascending by field number; equal numbers are equal lines, so any sort
  // gives the order of the exchange sort.
  std::sort(built.begin(), built.end());
  // Example: room 70 gives (70 - 8) / 2 = 31, capped to 30. Room 10 gives 1, raised to 5, which
  // leaves a name column of 1.
  const int32_t room = Min(Kfg.RechterModemRand, Kfg.RechterRand - Kfg.LinkerRand);
  // Margins that leave too little room still give a name column of one.
  const int32_t w = std::max(5, Min((room - 8) / 2, 30));
  const std::string rule(static_cast<std::size_t>(w), '\xC4');  // ─
  // The count covers the rows that follow: one per build plus the top rule, header row, separator
  // and bottom rule.
  MdZeile(AllCode, " .pa " + Strg(static_cast<int32_t>(built.size()) + 4));
  MdZeile(AllCode, " ┌" + rule + "┬───┬" + rule + "┐");
  MdZeile(AllCode, " │" + EndBlanks("Burgbau in", static_cast<uint8_t>(w)) + "│Kl.│" +
                       EndBlanks("Bauherr/aus", static_cast<uint8_t>(w)) + "│");
  MdZeile(AllCode, " ├" + rule + "┼───┼" + rule + "┤");
  for (const int32_t f : built) {
    std::string row;
    // A row that Berichtszeile rejects is left out, but the table is still closed.
    if (Berichtszeile(f, w, row)) MdZeile(AllCode, row);
  }
  MdZeile(AllCode, " └" + rule + "┴───┴" + rule + "┘");
}

namespace {

// One monster order: its order code, stock index in PV, field switch, the three replies to the
// orderer, the announcement to all tribes built from tribe and field, and an optional description
// run after it.
struct Monster {
  const char* Code;
  int Stock;
  FieldSwitch Schalter;
  const char* Keine;
  const char* Bereits;
  const char* Stationiert;
  std::string (*AnAlle)(int16_t sp, int32_t f);
  void (*Beschreibung)();
};

// Checks run in this order: stock, control of the field, a monster already there, and a castle
// present. One unit leaves stock only when all of them pass.
void Stationieren(const Monster& m, int16_t sp, const std::string& c) {
  const int64_t Nr = StringWert(c);
  if (!CheckOrderField(sp, m.Code, Nr)) return;
  const int32_t f = static_cast<int32_t>(Nr);
  SpielerTyp& tribe = spi[sp];
  const std::string code = m.Code;
  if (tribe.PV[m.Stock] <= 0) {
    MdZeile(sp, m.Keine);
  } else if (feld[f].Kontrolleur != sp) {
    MdZeile(sp, " " + code + ": Ihr kontrolliert " + Fbn(f, 4) + " nicht.");
  } else if (LiesFeldSch(f, m.Schalter)) {
    MdZeile(sp, " In " + Fbn(f, 3) + m.Bereits);
  } else if (feld[f].Burgklasse == 0) {
    MdZeile(sp, " " + code + ": In " + Fbn(f, 3) + " steht keine Burg.");
  } else {
    tribe.PV[m.Stock] -= 1;
    SetzeFeldSch(f, m.Schalter);
    MdZeile(sp, " Ihr habt in " + Fbn(f, 3) + m.Stationiert);
    MdZeile(AllCode, m.AnAlle(sp, f));
    if (m.Beschreibung != nullptr) m.Beschreibung();
  }
}

const Monster kMoloch = {
    "MO", MolochCode, MolochSchalter, " MO: Ihr habt keine Moloche.",
    " steht bereits ein Moloch.", " einen Moloch stationiert.",
    [](int16_t sp, int32_t f) {
      return " " + Sbn(sp, 1) + " hat in " + Fbn(f, 3) + " einen " + Fettein + "Moloch" + Fettaus +
             " stationiert.";
    },
    AllMolochBeschreibung};

const Monster kGolem = {
    "GO", GolemCode, GolemSchalter, " GO: Ihr habt keine Golems.",
    " steht bereits ein Golem.", " einen Golem stationiert.",
    [](int16_t, int32_t f) {
      return " Das Heer in " + Fbn(f, 3) + " führt einen " + Fettein + "Golem" + Fettaus +
             " mit sich.";
    },
    AllGolemBeschreibung};

// Kossus has no Beschreibung, so stationing one prints only the announcement.
const Monster kKoloss = {
    "KO", KolossCode, KolossSchalter, " KO: Ihr habt keine Kolosse.",
    " steht bereits ein Koloß.", " einen Koloß stationiert.",
    [](int16_t, int32_t f) {
      return " In " + Fbn(f, 3) + " wird ein " + Fettein + "Koloß" + Fettaus + " stationiert.";
    },
    nullptr};

}  // namespace

// Each order only selects its Monster record; all checks and effects are in Stationieren.
void MOProc(int16_t sp, std::string c) { Stationieren(kMoloch, sp, c); }
void GOProc(int16_t sp, std::string c) { Stationieren(kGolem, sp, c); }
void KOProc(int16_t sp, std::string c) { Stationieren(kKoloss, sp, c); }

}  // namespace gub
