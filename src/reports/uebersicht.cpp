/*
 * Builds the land-strip rows of a tribe's fields and the overview table of all listed tribes.
 * Landstriche walks the fields in the run's tally and builds each box row with Landstrichzeile. It
 * adds the field marks either after a separate name line, or joined to the row and cut to the
 * narrow margin. HalvoTabelle computes each listed tribe's forecast once and prints property rows
 * of 7-character cells per tribe. It then prints each tribe's land strips between the table head
 * and foot.
 */
#include "reports/uebersicht.h"

#include <algorithm>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "reports/ausdruck.h"
#include "reports/print.h"
#include "reports/stammdat.h"
#include "game/tally.h"
#include "ui/bastool.h"
#include "ui/stztool.h"

namespace gub {

std::string NullIstStrich(int32_t Nummer, uint8_t Stellen, bool StrichstattNull) {
  // Example: Nummer 0, Stellen 3 and StrichstattNull give "  -", and Nummer 7 gives "  7" either
  // way.
  const std::string s = Nummer == 0 && StrichstattNull ? "-" : Strg(Nummer);
  return LeadingBlanks(s, Stellen);
}

std::string MystU(int32_t f, int16_t Sch, const std::string& a) {
  if (!LiesFeldSch(f, static_cast<FieldSwitch>(Sch))) return a;
  const std::size_t p = a.find_first_not_of(' ');
  if (p == std::string::npos) return a;
  // The leading blanks stay outside the markup, so the visible text keeps its right alignment. The
  // control codes lengthen the string, which Landstriche later allows for.
  return a.substr(0, p) + UnterEin + KursivEin + a.substr(p) + UnterAus + KursivAus;
}

namespace {

// The marks of field f behind its row.
std::string Feldmarken(int32_t f) {
  struct Marke {
    FieldSwitch sch;
    char c;
  };
  // The letters follow this table's order, so switches Quicksee and FestungSch give "SF". A
  // positive ankh count follows after a blank.
  static constexpr Marke marken[] = {{Quicksee, 'S'},     {GolemSchalter, 'G'}, {KolossSchalter, 'K'},
                                     {MolochSchalter, 'M'}, {Scheinfrosch, 'T'}, {Druufelbatz, 'D'},
                                     {FestungSch, 'F'}};
  std::string m;
  for (const Marke& k : marken) {
    if (LiesFeldSch(f, k.sch)) m += k.c;
  }
  if (feld[f].Ankhs > 0) m += " A" + Strg(feld[f].Ankhs);
  return m;
}

std::string Feldname(int32_t f) { return TerrainName[feld[f].Terrainart] + "/" + FbnOhneNr(f, 1); }

std::string Landstrichzeile(int32_t sp, int32_t i, bool E, bool K) {
  const FeldTyp& fe = feld[i];
  // A field without soldiers shows "-" for morale, experience, armour, weapons and quality instead
  // of their values.
  const bool ohne = fe.Soldaten == 0;
  std::string z = "│" + EndBlanks(Strg(i), 3) + "│";
  z += NullIstStrich(fe.Burgklasse, 1, true) + "│";
  // A zero passage status prints as "-" only on a field without a castle; with a castle it prints
  // "0".
  z += NullIstStrich(fe.Durchzugstatus, 1, fe.Burgklasse == 0) + "│";
  // The class letter needs the tribe's knowledge switch, soldiers present and a class in 1..3.
  // Otherwise a blank keeps the column width.
  const bool klasse = LiesSpSch(sp, KenntHeeresKlassen) && fe.Soldaten > 0 && fe.HeerKlasse >= 1 &&
                      fe.HeerKlasse <= 3;
  z += klasse ? std::string(1, HKlassenkuerzel[fe.HeerKlasse]) : std::string(" ");
  z += NullIstStrich(fe.Soldaten, 5, true) + "│";
  // With soldiers present, a zero here and in the next three columns prints "0"; the dashes come
  // only from a field without soldiers.
  z += ohne ? LeadingBlanks("-", 2) : MystU(i, MoralMystik, LeadingBlanks(Strg(fe.Moral), 2));
  z += " " + MystU(i, ErfahrungsMystik, NullIstStrich(fe.Erfahrung, 2, ohne));
  z += " " + MystU(i, RuestungsMystik, NullIstStrich(fe.Ruestung, 2, ohne));
  z += " " + MystU(i, WaffenMystik, NullIstStrich(fe.Waffen, 2, ohne));
  z += LiesFeldSch(i, SchnapsMystik) ? UnterEin + KursivEin + "s" + UnterAus + KursivAus : std::string(" ");
  z += "│";
  z += ohne ? LeadingBlanks("-", 5) : LeadingBlanks(RealStrg(Soldatenqualitaet(i), 1), 5);
  z += "│";
  z += NullIstStrich(fe.Katapulte, 4, true) + " " + NullIstStrich(fe.Brandpfeile, 4, true);
  if (K) z += "│" + NullIstStrich(fe.Wagen, 4, true);
  z += "││";
  // Seven production-site columns, for indices 1 to 5, 8 and 9 of Prodstaette.
  for (int p : {1, 2, 3, 4, 5, 8, 9}) z += NullIstStrich(fe.Prodstaette[p], 2, true) + "│";
  if (LiesSpSch(sp, KenntSchlangengruben)) {
    // The column appears whenever the tribe knows snake pits. A field without the pit switch shows
    // "xx" instead of a count.
    z += (LiesFeldSch(i, SchlangengrubenSch) ? NullIstStrich(fe.Schlangengrube, 2, true) : "xx") + "│";
  }
  if (LiesSpSch(sp, KenntGoldminen) || LiesSpSch(sp, KenntWahreGoldminen)) {
    z += (LiesFeldSch(i, GoldminenSch) ? NullIstStrich(fe.GoldMine, 2, true) : "xx") + "│";
  }
  if (E) z += " " + Feldname(i);
  return z;
}

}  // namespace

void Landstriche(int32_t sp, bool E, bool K) {
  for (const int32_t i : Tally(sp).Fields) {
    const bool heim = i == spi[sp].Feldnr;
    if (!E) Stringdruck(heim ? Fettein + Feldname(i) + Fettaus : Feldname(i));
    std::string z = Landstrichzeile(sp, i, E, K);
    const std::string m = Feldmarken(i);
    if (E) {
      // d counts the control characters in the row: its length minus the length of its purified
      // form.
      const int64_t d = static_cast<int64_t>(z.size()) -
                        static_cast<int64_t>(Purify(z, PurOhneSteuerzeichen).size());
      // n is the visible room for the row: the narrow right margin, less the left margin, the
      // marks and one blank, plus d. Example: margins 130 and 0, d 8 and marks "SF" give n = 135.
      // A negative n is clamped to 0.
      const int64_t n = int64_t{Kfg.RechterSchmalrand} + d - static_cast<int64_t>(m.size()) - 1 -
                        int64_t{Kfg.LinkerRand};
      z = OverLongStr(z, static_cast<int>(std::max<int64_t>(n, 0))) + " " + m;
      if (heim) z = Fettein + z + Fettaus;
      Schmaldruck(z);
    } else {
      Stringdruck(ZapGrafik(z + " " + m));
    }
  }
}

namespace {

// The cell of one tribe: a blank and the text right-aligned in 6.
std::string Zelle(const std::string& s) { return " " + LeadingBlanks(s, 6); }

// A row: its label and one cell per listed tribe.
void Zeile(const std::string& label, const std::vector<int32_t>& st,
           std::string (*zelle)(int32_t t)) {
  std::string z = label;
  for (int32_t t : st) z += zelle(t);
  Schmaldruck(z);
}

// Gives the same 7 characters as Zelle so the archmage rows keep the columns aligned. Attack 12
// with experience 3 gives "   12/3".
std::string Erzmagierzelle(int32_t a, int32_t e) { return LeadingBlanks(Strg(a) + "/" + Strg(e), 7); }

// An archmage is listed by its values alone (switch 44 is not asked).
bool HatAngriff(int32_t t) { return spi[t].Erzmagier.Angriff != 0; }

struct Prognose {
  int32_t Gold = 0, LE = 0;
  bool knapp = false;
};
// Forecasts gold and LE after the automatic bookings from the tribe's tallied soldier sum. knapp
// is set when gold or food runs short.
Prognose Vorhersage(int32_t t) {
  Prognose p;
  bool gold = false, essen = false, ausland = false;
  NachdenAbbuchungen(t, TallySoldatensumme(t), p.Gold, p.LE, gold, essen, ausland);
  p.knapp = gold || essen;
  return p;
}

}  // namespace

void HalvoTabelle() {
  // The current right margin is saved here and restored at the end, so the narrow margin holds
  // only for this table.
  const uint16_t rand = GiveRechterRand();
  SetRechterRand(Kfg.RechterSchmalrand);
  Stringdruck("");
  Stringdruck(".PA 20");
  Stringdruck(BreitEin + Fettein + "Halvo-Tabelle " + BreitAus + " Spiel " + Strg(all.Spielnr) + " Jahr " +
              Strg(all.Zugnr) + Fettaus);
  Stringdruck("");
  Stringdruck(Fettein + UnterEin + "1. Teil: Stammesdaten" + Fettaus + UnterAus);
  Stringdruck("");

  std::vector<int32_t> st;
  // A tribe is listed if it exists and either AuchBitgubsDrucken is set or it has its print
  // switch.
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    if (Existenz(t) && (AuchBitgubsDrucken || LiesSpSch(t, Druckschalter))) st.push_back(t);
  }
  // Indexed by tribe number with slot 0 unused, so each forecast is computed only once.
  std::vector<Prognose> prog(static_cast<std::size_t>(Kfg.SpielerOg) + 1);
  for (int32_t t : st) prog[static_cast<std::size_t>(t)] = Vorhersage(t);

  const auto leer = [] { Stringdruck(""); };
  Zeile("Spielernummer       ", st, [](int32_t t) { return Zelle(Strg(t)); });
  Zeile("Name (abgekürzt)    ", st, [](int32_t t) { return Zelle(Sbn(t, 1).substr(0, 6)); });
  Zeile("Stammesburg in      ", st, [](int32_t t) { return Zelle(Strg(spi[t].Feldnr)); });
  leer();
  Zeile("Unterhäuptlinge     ", st, [](int32_t t) { return Zelle(Strg(spi[t].UnterhZahl)); });
  Zeile("Rang                ", st, [](int32_t t) { return Zelle(Rangtitel(t).substr(0, 6)); });
  Zeile("Bauern              ", st, [](int32_t t) { return Zelle(Strg(spi[t].Bauern)); });
  Zeile("Sklaven             ", st, [](int32_t t) { return Zelle(Strg(spi[t].Sklaven)); });
  Zeile("Wissenschaftler     ", st, [](int32_t t) { return Zelle(Strg(spi[t].Wissenschaftler)); });
  Zeile("Kaufleute           ", st, [](int32_t t) { return Zelle(Strg(spi[t].Kaufleute)); });
  Zeile("Magier              ", st, [](int32_t t) { return Zelle(Strg(spi[t].Magier)); });
  Zeile("Priester            ", st, [](int32_t t) { return Zelle(Strg(spi[t].Priester)); });
  Zeile("Soldaten            ", st, [](int32_t t) { return Zelle(Strg(TallySoldatensumme(t))); });
  Zeile("Gesamtbevölkerung   ", st, [](int32_t t) { return Zelle(Strg(TallyGesamtbevoelkerung(t))); });
  leer();
  Zeile("Wissensch.-Niveau   ", st, [](int32_t t) { return Zelle(Strg(spi[t].WN)); });
  Zeile("Max. WN-Niveau      ", st, [](int32_t t) { return Zelle(Strg(spi[t].WNLevel)); });
  Zeile("Magieniveau         ", st, [](int32_t t) { return Zelle(Strg(spi[t].MN)); });
  // Both archmage rows appear only when some listed tribe has an attack value. A tribe lacking a
  // row's value gets seven blanks.
  bool erzmagier = false;
  for (int32_t t : st) erzmagier = erzmagier || HatAngriff(t);
  if (erzmagier) {
    Zeile("Erzmagier - Angriff ", st, [](int32_t t) {
      return HatAngriff(t) ? Erzmagierzelle(spi[t].Erzmagier.Angriff, spi[t].Erzmagier.AngrErf)
                           : std::string(7, ' ');
    });
    Zeile("Erzmagier - Vert.   ", st, [](int32_t t) {
      return spi[t].Erzmagier.Verteidigung != 0
                 ? Erzmagierzelle(spi[t].Erzmagier.Verteidigung, spi[t].Erzmagier.VertErf)
                 : std::string(7, ' ');
    });
  }
  Zeile("Glaube              ", st, [](int32_t t) { return Zelle(Strg(spi[t].Glaube)); });
  Zeile("Gunstbeweise        ", st, [](int32_t t) { return Zelle(Strg(spi[t].Gunstbeweise)); });
  Zeile("Steuersatz          ", st, [](int32_t t) { return Zelle(Strg(spi[t].Steuersatz)); });
  Zeile("Bazare              ", st, [](int32_t t) { return Zelle(Strg(spi[t].Bazare)); });
  Zeile("Wirtschaftsindex    ", st, [](int32_t t) { return Zelle(Strg(spi[t].Wirtschaftsindex)); });
  Zeile("AC-Befehle          ", st, [](int32_t t) { return Zelle(Strg(spi[t].Warnungen)); });
  Zeile("Gollumpunktzahl     ", st, [](int32_t t) { return Zelle(Strg(spi[t].Gollumpunktzahl)); });
  Zeile("Kopfgeld            ", st, [](int32_t t) { return Zelle(Strg(spi[t].Kopfgeld)); });
  Zeile("Gold                ", st, [](int32_t t) { return Zelle(Strg(spi[t].Gold)); });
  Zeile("Schweine            ", st, [](int32_t t) { return Zelle(Strg(spi[t].Schweine)); });
  leer();
  std::string le = "LE nach autom. Abb. ", gold = "Gold nach aut. Abb. ";
  for (int32_t t : st) {
    const Prognose& p = prog[static_cast<std::size_t>(t)];
    le += p.knapp ? "    ???" : Zelle(Strg(p.LE));
    gold += p.knapp ? "    ???" : Zelle(Strg(p.Gold));
  }
  Schmaldruck(le);
  Schmaldruck(gold);
  leer();

  for (int j = 1; j <= Prodzahl; ++j) {
    bool gehalten = false;
    for (int32_t t : st) gehalten = gehalten || spi[t].PV[j] != 0;
    if (!gehalten) continue;
    std::string menge = EndBlanks(ProdName[j].substr(0, 19), 20);
    std::string preis = EndBlanks("Preis " + ProdName[j].substr(0, 13), 20);
    for (int32_t t : st) {
      menge += Zelle(Strg(spi[t].PV[j]));
      preis += spi[t].PV[j] != 0 ? Zelle(RealStrg(RealPreis(t, j, 1), 0)) : Zelle("???");
    }
    Schmaldruck(menge);
    Schmaldruck(preis);
  }

  Stringdruck("");
  Stringdruck(".PA 20");
  Stringdruck(Fettein + UnterEin + "2. Teil: Felddaten" + Fettaus + UnterAus);
  Stringdruck("");
  for (int32_t t : st) {
    // The page directive grows with the tribe's field count; for example, 3 fields give ".PA 9".
    Stringdruck(".PA " + StrInt(static_cast<long long>(Tally(t).Fields.size()) + 6));
    Stringdruck("");
    Stringdruck(Fettein + UnterEin + Sbn(t, 1) + Fettaus + UnterAus);
    LandstrichTitel(t, true, true);
    Landstriche(t, true, true);
    LandStrichAbschluss(t, true, true);
  }
  SetRechterRand(rand);
}

}  // namespace gub
