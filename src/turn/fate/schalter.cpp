/*
 * Runs the yearly feature-unlock phase. SchalterProc first converts the gold-mine knowledge once
 * per game. It then records science milestones and caps, which also gathers the tally, and posts
 * the scarce-spells notice. After that it tests every existing tribe against Stammesregeln in a
 * fixed order and every field against Feldregeln, reports Vodarevu and finally drops the tally. A
 * typical rule checks that its switch is unset along with levels, stocks or a chance. It then sets
 * the switch, so it fires at most once, and frames an Explanation in the tribe's report. Rules
 * read switches that earlier rules set in the same call, so their order decides what can unlock
 * within one year.
 */
#include "turn/fate/schalter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/tally.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// ---- Layouts of the explanations -------------------------------------------------

const std::string RC = " .RC *";

// The frame around explanations: " " (one blank) and " .RC *" before,
// " .RC *" after; with a page directive inside, " ", the directive and
// " .RC *" before.
void Oben(int32_t sp) {
  MdZeile(sp, " ");
  MdZeile(sp, RC);
}
void ObenMitSeite(int32_t sp, const std::string& Seite) {
  MdZeile(sp, " ");
  MdZeile(sp, Seite);
  MdZeile(sp, RC);
}
void Unten(int32_t sp) { MdZeile(sp, RC); }

// ---- What the rules read ------------------------------------------------------------

bool S(int32_t sp, TribeSwitch n) { return LiesSpSch(sp, n); }

int64_t Ware(int32_t sp, int Code) { return spi[sp].PV[Code]; }

// Each of the products holds at least Menge.
bool AlleMindestens(int32_t sp, std::initializer_list<int> Codes, int64_t Menge) {
  // True for an empty list of codes.
  return std::all_of(Codes.begin(), Codes.end(), [&](int c) { return Ware(sp, c) >= Menge; });
}

// The castle class of the tribe's home field; 0 without a valid one.
int32_t Heimburg(int32_t sp) {
  const int32_t h = spi[sp].Feldnr;
  // A home field number out of range counts as no castle, so rules comparing against Heimburg
  // fail.
  return IsFieldNumber(h) ? feld[h].Burgklasse : 0;
}

// The goods rules 24 and 25 ask for the C riddle and the C products.
bool CWaren(int32_t sp) {
  return AlleMindestens(
             sp, {HolzCode, EisenCode, SchwefelCode, SteinCode, SchnapsCode, DiamantCode}, 100) &&
         AlleMindestens(sp, {ExpensiumCode, TinkturCode, GlibberCode}, 20);
}

// The site kinds rule 26 asks for, in its order.
constexpr int cStaetten[] = {1, 3, 9, 2, 8, 5};

// The castle spread of rule 28: the castle classes away from home plus the
// distances of the castle fields from home.
double Burgenstreuung(int32_t sp) {
  const int32_t h = spi[sp].Feldnr;
  // Subtracting the home castle class leaves only the classes away from home. The loop then adds
  // each castle field's distance from home. Example: a castle sum of 7 with home class 3 gives 4,
  // and outside castles at distances 3 and 5 add 8, which meets rule 28's threshold of 12.
  double D = static_cast<double>(TallyBurgensumme(sp) - Heimburg(sp));
  for (const int32_t f : Tally(sp).Fields)
    if (feld[f].Burgklasse >= 1) D += Entfernung(h, f);
  return D;
}

void AddWare(int32_t sp, int Code, int64_t n) {
  AddSaturated(spi[sp].PV[Code], n);
}

// ---- Rules with more than a switch and a text ------------------------------------------

void Erzmagierkommt(int32_t i) {
  SpielerTyp& t = spi[i];
  SetzeSpSch(i, ErzmagierSch);
  // Setting the duel-rule switch now keeps rule 18's one-off notice away from a tribe whose
  // archmage arrives this year.
  SetzeSpSch(i, NeBisInIdemErzmagier);
  const int32_t angriff = Dice("4W3+6");
  const int32_t verteidigung = Dice("4W4+2");
  t.Erzmagier.Angriff = Narrow<uint8_t>(angriff, "Erzmagier.Angriff");
  t.Erzmagier.Verteidigung = Narrow<uint8_t>(verteidigung, "Erzmagier.Verteidigung");
  t.Erzmagier.AngrErf = 0;
  t.Erzmagier.VertErf = 0;
  t.Erzmagier.Name = ZufallsName(10, 1);
  const std::string name = t.Erzmagier.Name;
  // Counts the archmage among the tribe's mages, saturated to int32_t.
  t.Magier = Saturate<int32_t>(static_cast<int64_t>(t.Magier) + 1);
  ObenMitSeite(i, " .pa 10");
  Explanation(i, "Erzmagier",
              Underscore(name) + " " + Strg(Erzmagiergrenze) + " " + Strg(angriff) + " " +
                  Strg(verteidigung));
  Unten(i);
  MdZeile(AllCode, " In " + Fbn(t.Feldnr, Dativ) + " bei " + Sbn(i, Dativ) + " hat sich der " +
                       Fettein + "Erzmagier " + name + Fettaus + " niedergelassen.");
}

void CRaetselStellen(int32_t i) {
  SetzeSpSch(i, KenntCRaetsel);
  // Six ingredient kinds, four places, so four distinct digits 1..6.
  spi[i].CRaetsel = GeneriereCRaetsel(6, 4);
  MdZeile(i, " ");
  MdZeile(i, " .pa 20");
  MdZeile(i, RC);
  Explanation(i, "C-Rätsel-1", "");
  std::string zutaten;
  // Lists the six ingredients with their digits. The first follows a blank and the others follow
  // ", ".
  for (int d = 1; d <= 6; ++d)
    zutaten += (d > 1 ? ", " : " ") + ThaumZutat[d] + " (" + Strg(d) + ")";
  MdZeile(i, zutaten + ".");
  MdZeile(i, " ");
  const std::string r = spi[i].CRaetsel;  // four digits 1..6
  // Picks one of the four places as the hint. The digit there, minus '0', indexes the ingredient
  // name.
  const int32_t k = Random(4) + 1;
  Explanation(i, "C-Rätsel-2", Underscore(ThaumZutat[r[static_cast<std::size_t>(k) - 1] - '0']));
  MdZeile(i, RC);
}

// The first existing computer-led tribe of a random order serves the
// tribe's trade mission.
void Salzauftrag(int32_t i) {
  // Zufall fills RndZahl[1..SpielerOg] with a random order. If no existing computer-led tribe
  // turns up, nothing is set, RP3AuftragZsp stays 0, and rule 32 may try again next year.
  Zufall(Kfg.SpielerOg);
  for (int32_t n = 1; n <= Kfg.SpielerOg; ++n) {
    const int32_t k = RndZahl[n];
    if (!Existenz(k) || S(k, Menschschalter)) continue;
    spi[i].RP3AuftragZsp = static_cast<int16_t>(k);
    spi[i].RP3AuftragWare = RP3AuftragMenge;
    MdZeile(i, RC);
    Explanation(i, "RP3-Auftrag",
                Underscore(Sbn(k, Nominativ)) + " " +
                    Underscore(Genus(i, "Hochedler", "Hochedle") + " " + Sbn(i, Nominativ)) + " " +
                    Underscore(Fbn(spi[k].Feldnr, Dativ)) + " " + Strg(RP3AuftragMenge));
    MdZeile(i, RC);
    return;
  }
}

void Golemzerfall(int32_t i) {
  const int32_t h = spi[i].Feldnr;
  // Two stages. The first time this runs the tribe only gets a warning, and the next time the
  // golem falls apart and the warning switch is cleared for any later golem.
  if (!S(i, Golemwarnung)) {
    Oben(i);
    Explanation(i, "Müder Golem", "");
    Unten(i);
    SetzeSpSch(i, Golemwarnung);
    return;
  }
  Oben(i);
  Explanation(i, "Sehr müder Golem", "");
  Unten(i);
  LoescheFeldSch(h, GolemSchalter);
  LoescheSpSch(i, Golemwarnung);
  MdZeile(AllCode, " Der " + Fettein + "Golem" + Fettaus + " in " + Fbn(h, Dativ) +
                       " ist in seine Bestandteile zerfallen.");
  // Returns the golem's components: each of the three composition entries with a nonzero product
  // code adds its amount p[2] of product p[1].
  for (int z = 1; z <= 3; ++z) {
    const Zutat& p = KompositionsTab[GolemCode][z];
    if (p[1] != 0) AddWare(i, p[1], p[2]);
  }
}

// ---- The rules per tribe, in their order ---------------------------------------------

void Stammesregeln(int32_t i, bool lahm, int16_t echte) {
  SpielerTyp& t = spi[i];
  const int32_t h = t.Feldnr;  // a field: the tribe exists
  // 1
  if (!S(i, GGSchalter) && S(i, ZKSchalter) && t.Magier >= 20 && S(i, GlockeExplained) &&
      LiesAllSch(AntiGlockIstMoeglich)) {
    SetzeSpSch(i, GGSchalter);
    Oben(i);
    Explanation(i, "GG", "");
    Unten(i);
  }
  // 2-6: the chain ZW, ZN, ZW2, ZF, ZK, one link a year
  if (!S(i, ZKSchalter) && S(i, ZFSchalter) && t.MN >= 65 && Random(100) < t.MN && !lahm) {
    SetzeSpSch(i, ZKSchalter);
    Oben(i);
    Explanation(i, "ZK", "");
    Unten(i);
  }
  if (!S(i, ZFSchalter) && S(i, ZW2Sch) && t.MN >= 45 && Random(100) < t.MN + 5) {
    SetzeSpSch(i, ZFSchalter);
    Oben(i);
    Explanation(i, "ZF", "");
    Unten(i);
  }
  if (!S(i, ZW2Sch) && S(i, ZNSchalter) && t.MN >= 35 && Random(100) < t.MN + 15) {
    SetzeSpSch(i, ZW2Sch);
    Oben(i);
    Explanation(i, "ZW2", "");
    Unten(i);
  }
  // Each link's chance is Random(100) < MN + bonus. At MN 25, ZN fires for 50 of the 100 values.
  if (!S(i, ZNSchalter) && S(i, ZWSchalter) && t.MN >= 25 && Random(100) < t.MN + 25) {
    SetzeSpSch(i, ZNSchalter);
    Oben(i);
    Explanation(i, "ZN", "");
    Unten(i);
  }
  if (!S(i, ZWSchalter) && t.MN >= 15 && Random(100) < t.MN + 35) {
    SetzeSpSch(i, ZWSchalter);
    Oben(i);
    Explanation(i, "ZW", "");
    Unten(i);
  }
  // 7
  if (!S(i, TDSchalter) && TallyGesamtDE(i, DiamantCode) > 50 &&
      Random() * 100 < 5.0 * t.Gunstbeweise + 0.8 * t.Glaube + 20) {
    SetzeSpSch(i, TDSchalter);
    Oben(i);
    Explanation(i, "TD", "");
    Unten(i);
  }
  // 8, 9
  if (!S(i, DSSch) && t.Glaube > 10 && !lahm) {
    SetzeSpSch(i, DSSch);
    Oben(i);
    Explanation(i, "DS", "");
    Unten(i);
  }
  if (!S(i, HKSchalter) && t.Glaube >= 75 && t.Gunstbeweise >= 3 && S(i, SchonDiamantenGespendet) &&
      !lahm) {
    SetzeSpSch(i, HKSchalter);
    Oben(i);
    Explanation(i, "HK", "");
    Unten(i);
  }
  // 10, 11
  if (!S(i, SUSchalter) && !S(i, Unverletzlich) && Ware(i, DiamantCode) >= SUDiamanten &&
      t.Gold >= SUGold && Ware(i, SchwefelCode) >= SUSchwefel && t.Wissenschaftler > 0 &&
      t.Magier > 0) {
    SetzeSpSch(i, SUSchalter);
    SetzeSpSch(i, SUGoldBedarfschalter);
    Oben(i);
    Explanation(i, "SU", "");
    Unten(i);
  }
  // Rule 10 sets both switches at once, so this addendum reaches only tribes whose SU switch was
  // set without the gold-need switch.
  if (S(i, SUSchalter) && !S(i, SUGoldBedarfschalter)) {
    SetzeSpSch(i, SUGoldBedarfschalter);
    Explanation(i, "SU-Regelergänzung", "");
  }
  // 12, 13, 14
  if (S(i, ExtraLargeSch) && !S(i, KenntExtraLargeSch)) {
    SetzeSpSch(i, KenntExtraLargeSch);
    Oben(i);
    Explanation(i, "XL", "");
    Unten(i);
  }
  if (!S(i, TSSchalter) && t.Eroberungszaehler >= 7) {
    SetzeSpSch(i, TSSchalter);
    Oben(i);
    Explanation(i, "TS", "");
    Unten(i);
  }
  if (!S(i, XP4Sch) && t.XPZaehler >= 5 && !lahm) {
    SetzeSpSch(i, XP4Sch);
    MdZeile(i, " .pa 5");
    Oben(i);
    Explanation(i, "XP4", "");
    Unten(i);
  }
  // 15
  if (!S(i, VMSch) && S(i, BProduktSch) && S(i, KenntKohlrabi) && Random() * 200 > t.WN + t.MN &&
      !lahm && !S(i, VMVerwirkt)) {
    SetzeSpSch(i, VMSch);
    MdZeile(i, " .pa 5");
    Oben(i);
    Explanation(i, "VM", "");
    Unten(i);
  }
  // 16
  if (!S(i, Kohlrabi) && t.MN >= 20 && t.WN >= 60 &&
      t.Bauern > 1000 + static_cast<int64_t>(std::trunc(Random() * 1000)) &&
      (Random() * 50 + 1 < t.Magier || (S(i, ErzmagierSch) && Random() < 0.25)) && !lahm) {
    SetzeSpSch(i, Kohlrabi);
    MdZeile(i, " .pa 3");
    // Tribes that already know the Kohlrabi get the short text.
    if (S(i, KenntKohlrabi)) {
      MdZeile(i, RC);
      Explanation(i, "Kurz-Kohlrabi", "");
      MdZeile(i, RC);
    } else {
      MdZeile(i, RC);
      Explanation(i, "Kohlrabi", "");
      MdZeile(i, RC);
      SetzeSpSch(i, KenntKohlrabi);
    }
  }
  // 17
  if (!S(i, MRSch) && t.WN >= 99 && S(i, CProduktSch) && Ware(i, RingCode) >= 1 &&
      Ware(i, ArkaneumCode) >= 1 && t.MN >= Erzmagiergrenze && S(i, ErzmagierSch) && !lahm) {
    SetzeSpSch(i, MRSch);
    ObenMitSeite(i, " .pa 10");
    Explanation(i, "Magische Ringe", "");
    Unten(i);
  }
  // 18, 19
  if (S(i, ErzmagierSch) && !S(i, NeBisInIdemErzmagier)) {
    SetzeSpSch(i, NeBisInIdemErzmagier);
    MdZeile(i, " " + Fettein + "Neues vom Erzmagier: " + Fettaus +
                   "Euer Erzmagier darf sich nicht zwei Jahre hintereinander mit dem gleichen "
                   "Gegner duellieren.");
  }
  // Rule 19 runs after rule 18, so a newly arrived archmage is not also given the duel notice.
  if (!S(i, ErzmagierSch) && t.MN >= Erzmagiergrenze) Erzmagierkommt(i);
  // 20, 21
  if (!S(i, DProduktSch) && S(i, CProduktSch) && !lahm && t.WN >= 110 && Ware(i, RingCode) >= 20 &&
      Ware(i, GolemCode) >= 10 && Ware(i, KolossCode) >= 10 && Ware(i, MolochCode) >= 20 &&
      Ware(i, ArkaneumCode) >= 100) {
    SetzeSpSch(i, DProduktSch);
    ObenMitSeite(i, " .pa 10");
    Explanation(i, "D-Produkte", "");
    Unten(i);
  }
  // The hint needs only one ring, one Arkaneum and two of the three creatures. It is shown once,
  // and only before the D products themselves.
  if (!S(i, DProduktSch) && !S(i, KenntDProduktSch) && !lahm && S(i, CProduktSch) &&
      Ware(i, RingCode) >= 1 && Ware(i, ArkaneumCode) >= 1 &&
      Ware(i, GolemCode) + Ware(i, MolochCode) + Ware(i, KolossCode) >= 2) {
    SetzeSpSch(i, KenntDProduktSch);
    Explanation(i, "D-Hinweis", "");
  }
  // 22, 23
  const std::initializer_list<int> bWaren = {HolzCode, EisenCode, SchwefelCode, SalzCode,
                                             SchnapsCode};
  if (!S(i, BProduktSch) && t.WN >= 50 && AlleMindestens(i, bWaren, 100)) {
    SetzeSpSch(i, BProduktSch);
    ObenMitSeite(i, " .pa 10");
    Explanation(i, "B-Produkte", "");
    Unten(i);
  }
  if (!S(i, BProduktSch) && !S(i, KenntBProduktSch) && t.Wissenschaftler > 1 &&
      AlleMindestens(i, bWaren, 10)) {
    SetzeSpSch(i, KenntBProduktSch);
    Explanation(i, "B-Hinweis", "");
  }
  // 24, 25, 26
  if (S(i, BProduktSch) && !S(i, KenntCRaetsel) && !S(i, CProduktSch) && t.WN >= 70 && CWaren(i))
    CRaetselStellen(i);
  if (!S(i, CProduktSch) && S(i, CRaetselGeloest) && S(i, BProduktSch) && t.WN >= 70 && CWaren(i)) {
    SetzeSpSch(i, CProduktSch);
    ObenMitSeite(i, " .pa 10");
    Explanation(i, "C-Produkte", "");
    Unten(i);
  }
  // The hint needs at least 10 sites of each kind in cStaetten across the tribe's fields and one
  // of each C product.
  if (!S(i, KenntCProduktSch) && !S(i, CProduktSch) && !S(i, KenntCRaetsel) && S(i, BProduktSch) &&
      std::all_of(std::begin(cStaetten), std::end(cStaetten),
                  [&](int k) { return TallyGesamtDE(i, k) >= 10; }) &&
      AlleMindestens(i, {ExpensiumCode, TinkturCode, GlibberCode}, 1)) {
    SetzeSpSch(i, KenntCProduktSch);
    Explanation(i, "C-Hinweis", "");
  }
  // 27, 28
  if (!S(i, XRSch) && Spruchrollenzahl(i) >= 4 && Random() < 0.35 && !lahm) {
    SetzeSpSch(i, XRSch);
    Oben(i);
    Explanation(i, "XR", "");
    Explanation(i, "XR-Befehl", "");
    Unten(i);
  }
  // The castle spread must reach 12, and then the chance is even.
  if (!S(i, KarrenSch) && !lahm && Burgenstreuung(i) >= 12.0 && Random() < 0.5) {
    SetzeSpSch(i, KarrenSch);
    Oben(i);
    Explanation(i, "Karren", "");
    Unten(i);
  }
  // 29, 30, 31
  if (!S(i, KenntLabyrinthSch) && !S(i, LabyrinthSch) && S(i, KenntBoostKarawanenSch) &&
      t.WN >= 99 && !lahm) {
    SetzeSpSch(i, KenntLabyrinthSch);
    Oben(i);
    Explanation(i, "Labyrinth", "");
    Unten(i);
  }
  if (!S(i, KenntBoostKarawanenSch) && S(i, KASch) && S(i, BBSch) && S(i, KarrenSch) && !lahm) {
    SetzeSpSch(i, KenntBoostKarawanenSch);
    Oben(i);
    Explanation(i, "Boostkarawane", "");
    Unten(i);
  }
  if (!S(i, BBSch) && t.WN >= 55 && t.Wirtschaftsindex >= 50 && t.Kaufleute >= 300 &&
      S(i, RP3Sch) && t.Rang >= 1 && Random() * 10000 > t.Gollumpunktzahl && !lahm) {
    SetzeSpSch(i, BBSch);
    Oben(i);
    Explanation(i, "Berater bestechen", "");
    Explanation(i, "BB", "");
    Unten(i);
  }
  // 32
  if (t.RP3AuftragZsp == 0 && S(i, RP3Sch) && t.WN >= 30 && Random() < t.WN / 100.0 && !lahm)
    Salzauftrag(i);
  // 33, 34
  if (!S(i, TP300Sch) && S(i, TPSch)) {
    SetzeSpSch(i, TP300Sch);
    Explanation(i, "TP wird teurer", "");
  }
  if (!S(i, TPSch) && Ware(i, HolzCode) >= 1000 && t.Wissenschaftler > 10 &&
      Random() * 3000 < Ware(i, HolzCode) && !lahm) {
    SetzeSpSch(i, TPSch);
    SetzeSpSch(i, TP300Sch);
    t.Wissenschaftler -= 1;
    Oben(i);
    Explanation(i, "TP", "");
    Unten(i);
  }
  // 35, 36
  if ((S(i, KenntGoldminen) || S(i, KenntWahreGoldminen)) && !S(i, KenntGMinStammeslandstrich)) {
    SetzeSpSch(i, KenntGMinStammeslandstrich);
    Oben(i);
    Explanation(i, "Goldminen in Stammeslandstrich", "");
    Unten(i);
  }
  // The tribe needs more fields than min(FeldOg / max(2, echte), sqrt(FeldOg)). Example: FeldOg
  // 400 and echte 5 give min(80, 20) = 20, so 21 fields fire.
  if (!S(i, EB2Sch) && static_cast<double>(Tally(i).Fields.size()) >
                           std::min(static_cast<double>(Kfg.FeldOg) / std::max<int16_t>(2, echte),
                                    std::sqrt(static_cast<double>(Kfg.FeldOg)))) {
    SetzeSpSch(i, EB2Sch);
    Oben(i);
    Explanation(i, "EB2", "");
    Unten(i);
  }
  // 37, 38, 39, 40, 41
  if (t.Kaufleute >= 200 && !S(i, AVSch)) {
    SetzeSpSch(i, AVSch);
    Oben(i);
    Explanation(i, "AV", "");
    Unten(i);
  }
  if (!S(i, FASch) && t.UnterhZahl >= 3 && Random() * 100 < t.Glaube) {
    SetzeSpSch(i, FASch);
    Oben(i);
    Explanation(i, "FA", "");
    Unten(i);
  }
  // KWZaehler must exceed 10 plus a random 0..10, which is certain above 20, and the home castle
  // class must be at least 2.
  if (!S(i, KASch) && Random() * 10 + 10 < t.KWZaehler && Heimburg(i) > 1) {
    SetzeSpSch(i, KASch);
    Oben(i);
    Explanation(i, "KA", "");
    Unten(i);
  }
  if (!S(i, AZSch) && t.Gunstbeweise >= 5 && SpielerAuftrag(i) > 0 && !lahm) {
    SetzeSpSch(i, AZSch);
    Oben(i);
    Explanation(i, "AZ", "");
    Unten(i);
  }
  // Runs after rule 35, so a tribe that knew only the plain gold mines gets both texts in the same
  // year.
  if (S(i, KenntGoldminen) && !S(i, KenntWahreGoldminen)) {
    SetzeSpSch(i, KenntWahreGoldminen);
    Oben(i);
    Explanation(i, "Extrabauern für Goldminen", "");
    Unten(i);
  }
  // 42
  if (!S(i, DauerspionSch) &&
      ((t.Gold > 20000 && all.Zugnr >= 12) || t.SchonvielSpioniert >= Random() * 10 + 10) &&
      !lahm) {
    SetzeSpSch(i, DauerspionSch);
    Oben(i);
    Explanation(i, "Dauerspion", "");
    Unten(i);
  }
  // 43, 44
  if (!S(i, FSSch) && all.Zugnr >= 3 && Ware(i, SteinCode) >= 200 &&
      feld[h].Terrainart == Gebirge) {
    SetzeSpSch(i, FSSch);
    Oben(i);
    Explanation(i, "Festung", Strg(FSStein) + " " + Strg(FSGold));
    Unten(i);
  }
  if (!S(i, ALSch) && (Ware(i, LederCode) > 100 || TallySoldatensumme(i) > 250) && Random() < 0.5) {
    SetzeSpSch(i, ALSch);
    Oben(i);
    Explanation(i, "AL", "");
    Unten(i);
  }
  // 45
  if (!S(i, CProduktSch) && Random() > (t.WN + 70) / 200.0 && LiesFeldSch(h, GolemSchalter) &&
      !S(i, GolemIstFrisch))
    Golemzerfall(i);
}

// ---- The rules per field ----------------------------------------------------------------

void Feldregeln(int32_t f, bool lahm) {
  FeldTyp& fe = feld[f];
  const int32_t c = fe.Kontrolleur;
  // A field without a controller in tribe range gets no rule.
  if (c <= 0 || !IsTribeNumber(c)) return;
  if (fe.Seequerungen >= SeequerGrenze && !LiesFeldSch(f, Quicksee) && !lahm) {
    SetzeFeldSch(f, Quicksee);
    MdZeile(c, RC);
    Explanation(c, "Quicksee: Einleitung", Underscore(Fbn(f, Dativ)));
    if (S(c, KenntQuicksee)) {
      Explanation(c, "Kurzquicksee", "");
    } else {
      Explanation(c, "Quicksee", "");
      SetzeSpSch(c, KenntQuicksee);
    }
    MdZeile(c, RC);
  }
  if (LiesFeldSch(f, SchlangengrubenSch) && !S(c, KenntSchlangengruben)) {
    SetzeSpSch(c, KenntSchlangengruben);
    MdZeile(c, RC);
    Explanation(c, "Schlangengrube", "");
    MdZeile(c, RC);
  }
  // Finding a mine field sets both the true-mine and home-strip switches, so rules 35 and 41 stay
  // silent for this tribe afterwards.
  if (LiesFeldSch(f, GoldminenSch) && !S(c, KenntGoldminen) && !S(c, KenntWahreGoldminen)) {
    SetzeSpSch(c, KenntWahreGoldminen);
    SetzeSpSch(c, KenntGMinStammeslandstrich);
    MdZeile(c, RC);
    Explanation(c, "Goldmine", "");
    MdZeile(c, RC);
  }
}

// The science milestones 1, 2, 3 and 5 as they stand now.
bool Meilenstein(int32_t sp, int m) {
  const SpielerTyp& t = spi[sp];
  const TribeTally& ta = Tally(sp);
  switch (m) {
    case 1:
      return t.KWZaehler >= 3;
    case 2: {
      int arten = 0;
      int auswaerts = 0;
      // Milestone 2 needs at least 4 basic product kinds with a site on the tribe's fields, and at
      // least 2 of those kinds with a site away from home.
      for (int k = 1; k <= Grundprodzahl; ++k) {
        bool da = false;
        bool fremd = false;
        for (const int32_t f : ta.Fields) {
          if (feld[f].Prodstaette[k] < 1) continue;
          da = true;
          fremd = fremd || f != t.Feldnr;
        }
        arten += da ? 1 : 0;
        auswaerts += fremd ? 1 : 0;
      }
      return arten >= 4 && auswaerts >= 2;
    }
    case 3: {
      // Milestone 3 needs a home castle of class 3 or more and castles on two other fields.
      if (Heimburg(sp) < 3) return false;
      int andere = 0;
      for (const int32_t f : ta.Fields)
        if (f != t.Feldnr && feld[f].Burgklasse >= 1) ++andere;
      return andere >= 2;
    }
    case 5:
      return LiesSpSch(sp, LabyrinthSch);
    default:
      return false;
  }
}

}  // namespace

// ---- The steps of the phase --------------------------------------------------------------

void GoldminenVersionAktualisieren() {
  // GoldminenVersion 1 marks the conversion as done, so later calls return at once.
  if (all.GoldminenVersion != 0) return;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (S(i, KenntGoldminen) && !S(i, KenntWahreGoldminen)) {
      SetzeSpSch(i, KenntWahreGoldminen);
      Oben(i);
      Explanation(i, "Doppelextrabauern für Goldminen", "");
      Unten(i);
    }
  }
  all.GoldminenVersion = 1;
}

void WNSchaltersetzen() {
  ForgetTally();  // the rules of the phase read the same gathering
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!Existenz(i)) continue;
    SpielerTyp& t = spi[i];
    // Milestones are tested in the order 1, 2, 3, 5. The first missing one that is now met is set
    // and the loop stops, so a tribe gains one at most each year.
    for (const int m : {1, 2, 3, 5}) {
      if (t.WNSchalter[m]) continue;
      if (Meilenstein(i, m)) {
        t.WNSchalter[m] = true;
        break;
      }
    }
    int j = 1;
    while (j <= 5 && t.WNSchalter[j]) ++j;
    // Example: milestones 1 and 2 set give j=3, so 60, capped by MaxWN. A cap of 99 is kept as is,
    // and anything else rounds down to tens, so MaxWN 75 with j=5 gives 70.
    int32_t level = std::min<int32_t>(MaxWN(i), 20 * j);
    if (level != 99) level = level / 10 * 10;
    t.WNLevel = static_cast<int16_t>(level);
  }
}

void KnappeZaubis() {
  // Starts from year 4, and the all-game switch makes it fire once.
  if (LiesAllSch(KnappeZaubersprueche) || all.Zugnr <= 3) return;
  SetzeAllSch(KnappeZaubersprueche);
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) Explanation(i, "Knappe Zaubersprüche", "");
}

void VodarevuBehandeln() {
  const int32_t c = all.VodarevuKontrolleur;
  // An out-of-range controller or place suppresses everything, including the notice to the former
  // controller.
  if (c <= 0 || !IsTribeNumber(c) || !IsFieldNumber(all.VodarevuOrt)) return;
  const int32_t b = all.VodarevuLastKontrolleur;
  // The former controller hears of the loss even if the new controller no longer exists.
  if (b > 0 && b != c && IsTribeNumber(b)) Explanation(b, "Vodarevukontrolle abgegeben", "");
  if (!Existenz(c)) return;
  const std::string wer = "Vodarevu wird von " + FullSbn(c, Dativ) + " kontrolliert.";
  platform::WriteLn(wer);
  MdZeile(GMCode, " " + wer);
  const bool intakt = GetBit(all.VodarevuSch, VodarevuDa);
  // box records whether a frame line was opened, so the closing RC line is written only in that
  // case.
  bool box = false;
  if (S(c, KenntVodarevu)) {
    if (intakt) {
      MdZeile(c, " .pa 4");
      MdZeile(c, RC);
      Explanation(c, "In Vodarevu gegenwärtig", "");
      box = true;
    }
  } else {
    SetzeSpSch(c, KenntVodarevu);
    MdZeile(c, RC);
    box = true;
    Explanation(c, "Vodarevu gefunden", Underscore(Fbn(all.VodarevuOrt, Nominativ)));
    if (intakt) {
      Explanation(c, "Vodarevu: lieblich", "");
      if (GetBit(all.VodarevuSch, Schwuhda)) Explanation(c, "Vodarevu: Schwuh", "");
      if (GetBit(all.VodarevuSch, PellinDa)) Explanation(c, "Vodarevu: Pellin", "");
      if (GetBit(all.VodarevuSch, SpechtelDa)) Explanation(c, "Vodarevu: Spechtel", "");
    } else {
      Explanation(c, "Vodarevu: verbrannt", "");
    }
  }
  if (intakt) {
    Explanation(c, "Vodarevu: IN Vorspann", "");
    if (GetBit(all.VodarevuSch, Schwuhda)) Explanation(c, "Vodarevu: IN Königin", "");
    if (GetBit(all.VodarevuSch, DruufelbatzDa)) Explanation(c, "Vodarevu: IN Einbruch", "");
    if (GetBit(all.VodarevuSch, PellinDa)) Explanation(c, "Vodarevu: IN Pellin sprechen", "");
    Explanation(c, "Vodarevu: IN Abspann", "");
  } else if (all.VodarevuBrennJahre >= VodarevuRevivalJahr && !LahmesSpiel()) {
    if (S(c, Ordenwaermer)) {
      Explanation(c, "Vodarevu: Dreck ist Dreck", "");
    } else {
      Explanation(c, "Vodarevu: Ordenwärmer",
                  Strg(OrdenWaermerFaktor) + " " + Strg(7 * OrdenWaermerFaktor + 84));
      SetzeSpSch(c, Ordenwaermer);
    }
  }
  if (box) MdZeile(c, RC);
}

std::string GeneriereCRaetsel(int16_t Sorten, int16_t Stellen) {
  constexpr int16_t MaxSorten = 9;
  // Sorten is held to 2..9, and the length cannot exceed the number of kinds, so the digits stay
  // distinct.
  const int16_t sorten = std::clamp<int16_t>(Sorten, 2, MaxSorten);
  const int16_t laenge = std::min(sorten, Stellen);
  Zufall(sorten);
  std::string r;
  // Example: Sorten 6 and Stellen 4 with the permutation 3,5,1,2,6,4 give "3512".
  for (int16_t n = 1; n <= laenge; ++n) r += static_cast<char>('0' + RndZahl[n]);
  return r;
}

void SchalterProc() {
  GoldminenVersionAktualisieren();
  WNSchaltersetzen();
  KnappeZaubis();
  // Computed once after the three steps and passed to every rule.
  const bool lahm = LahmesSpiel();
  const int16_t echte = Echtspielerzahl();
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i)
    if (Existenz(i)) Stammesregeln(i, lahm, echte);
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) Feldregeln(f, lahm);
  VodarevuBehandeln();
  // Drops the tally gathered by WNSchaltersetzen now that the phase is done.
  ForgetTally();
}

}  // namespace gub
