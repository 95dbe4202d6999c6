/*
 * Prints the tribe-data section of a report, every line going through Stringdruck. Stammesdaten
 * asks for a page break unless enough lines fit, prints the heading and the optional rank/status,
 * then the economy block, land strips, hideouts and spies. Wirtschaftsdaten picks the compact
 * lines or the population box, then adds single-line reports, spell lists, gold, the state after
 * the automatic deductions and the product table. Numbers come from spi and from the per-tribe
 * Tally. Landstrichdaten switches to the narrow right margin for its table and formulas and
 * restores the saved margin afterwards. FuegeAn wraps growing lists at the current margins, and
 * Budget, DivProds and WK supply small derived values.
 */
#include "reports/stammdat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/verwalt.h"
#include "game/vokabel.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "game/tally.h"
#include "reports/uebersicht.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Wrap s in the bold or underline control words, which Laenge does not count as visible width.
std::string Fett(const std::string& s) { return Fettein + s + Fettaus; }
std::string Unter(const std::string& s) { return UnterEin + s + UnterAus; }

// A real truncated towards zero as a 64-bit whole number, held within
// +-10^18 (a value of an edited stock may pass 32 bits).
int64_t Trunc64(double x) { return static_cast<int64_t>(std::clamp(std::trunc(x), -1e18, 1e18)); }

}  // namespace

// ---- The section ---------------------------------------------------------------------

void Stammesdaten(int32_t sp, bool MitRangStatus) {
  // With Kfg.SVA a fixed 32 lines must fit; otherwise, for example, 66 lines per page give ".PA
  // 61".
  Stringdruck(Kfg.SVA ? std::string(".PA 32") : ".PA " + Strg(int32_t{Kfg.ZeilenProSeite} - 5));
  Stringdruck("");
  Stringdruck(BreitEin + Fettein + UnterEin + "Euer Stamm:" + Fettaus + BreitAus + UnterAus);
  Stringdruck("");
  // Rank and status only when the caller asks for them.
  if (MitRangStatus) {
    Rangstatus(sp);
    Stringdruck("");
  }
  // The run-wide compact switch goes in; Wirtschaftsdaten also honours the tribe's own switch.
  Wirtschaftsdaten(sp, Kfg.Sparschalter);
  Landstrichdaten(sp);
  Gubhortdaten(sp);
  Dauerspiondaten(sp);
}

// ---- People and qualities --------------------------------------------------------------

namespace {

// Two long lines instead of the box; S and P come from the caller's tallies so both forms show the
// same figures.
void KompakteDaten(int32_t sp, int32_t S, int32_t P) {
  const SpielerTyp& t = spi[sp];
  std::string z = Fett("Bevölkerung: ") + Strg(t.Bauern) + " B., " + Strg(t.Sklaven) + " Skl., " +
                  Strg(t.Wissenschaftler) + " Wiss., " + Strg(t.Magier) + " Mag.";
  // The Kohlrabi note is placed right after the magicians it belongs to.
  if (LiesSpSch(sp, Kohlrabi)) z += " (Kohlrabi)";
  z += ", " + Strg(t.Priester) + " Pr., " + Strg(t.Kaufleute) + " Kaufl., " + Strg(S) + " Soldaten; " +
       "Ges.: " + Strg(P) + ".";
  Stringdruck(z);
  z = Fett("Stammeseigenschaften: ") + "WN: " + Strg(t.WN) + "/" + Strg(t.WNLevel) + "; MN: " + Strg(t.MN);
  if (LiesSpSch(sp, MagischerSpiegel)) z += " (Mag. Spiegel)";
  z += "; Glaube: " + Strg(t.Glaube);
  // Favours, temple habit and Djihad appear only when they have a value.
  if (t.Gunstbeweise > 0) z += "; Gunstbew.: " + Strg(t.Gunstbeweise);
  if (t.LetzteTempelspendeGold != 0) z += "; gewöhnt an: " + Strg(t.LetzteTempelspendeGold);
  z += "; Steuer: " + Strg(t.Steuersatz) + "%; Bazare: " + Strg(t.Bazare) + "; AC: " + Strg(t.Warnungen);
  if (t.Djihad > 0) z += "; DJ: " + Strg(t.Djihad);
  Stringdruck(z);
}

// One row of the population box; the share "---" without any population.
void Bevoelkerungszeile(const std::string& label, int32_t zahl, int32_t P, const std::string& notiz) {
  // Computed in floating point so zahl * 100 cannot overflow: 25 of 200 gives "12.5%".
  const std::string anteil = P == 0 ? std::string("---") : StrReal(zahl * 100.0 / P, 0, 1) + "%";
  // Number and share are padded to 7 and 6 characters, the widths of the Zahl and Anteil columns.
  Stringdruck("│" + label + "│" + LeadingBlanks(Strg(zahl), 7) + "│" + LeadingBlanks(anteil, 6) + "│" + notiz);
}

void Bevoelkerungstabelle(int32_t sp, int32_t S, int32_t P) {
  const SpielerTyp& t = spi[sp];
  Stringdruck("┌────────┬───────┬──────┐");
  Stringdruck("│Bev.-gr.│   Zahl│Anteil│");
  Stringdruck("├────────┼───────┼──────┤");
  Bevoelkerungszeile("Bauern  ", t.Bauern, P, "");
  Bevoelkerungszeile("Sklaven ", t.Sklaven, P, "");
  Bevoelkerungszeile("Wiss.   ", t.Wissenschaftler, P, "WN: " + Strg(t.WN) + "; VW-Grenze: " + Strg(t.WNLevel));
  std::string n = "MN: " + Strg(t.MN);
  if (LiesSpSch(sp, Kohlrabi)) n += "; Kohlrabi";
  if (LiesSpSch(sp, MagischerSpiegel)) n += "; mag. Spiegel";
  Bevoelkerungszeile("Magier  ", t.Magier, P, n);
  n = "Glaube: " + Strg(t.Glaube);
  if (t.Gunstbeweise > 0) n += "/Gunstbew.: " + Strg(t.Gunstbeweise);
  if (t.LetzteTempelspendeGold != 0 || t.LetzteTempelspendeDiamanten != 0) {
    n += "/gewöhnt: " + Strg(t.LetzteTempelspendeGold) + " @/" + Strg(t.LetzteTempelspendeDiamanten) + " Diam.";
  }
  Bevoelkerungszeile("Priester", t.Priester, P, n);
  Bevoelkerungszeile("Kaufl.  ", t.Kaufleute, P, "Steuer: " + Strg(t.Steuersatz) + "; Bazare: " + Strg(t.Bazare));
  n = "AC: " + Strg(t.Warnungen);
  // Shown as ZusatzUnterhalt + 2, computed in 64 bits: a stored 3 prints as 5.
  if (t.ZusatzUnterhalt != 0) n += "; Unterh.: " + StrInt(int64_t{t.ZusatzUnterhalt} + 2);
  if (t.Djihad > 0) n += "; DJ: " + Strg(t.Djihad);
  if (t.Djihadopfer > 0) n += "; DJ aktiv";
  Bevoelkerungszeile("Soldaten", S, P, n);
  Stringdruck("│Gesamt  │" + LeadingBlanks(Strg(P), 7) + "│   ---│");
  Stringdruck("└────────┴───────┴──────┘");
  Stringdruck("");
}

// The list of spells (or scrolls) Nummern behind Kopf; a number missing
// from the spell table adds nothing.
void Spruchliste(const std::string& Kopf, const std::vector<int16_t>& Nummern) {
  // FuegeAn prints a line whenever the next name would pass the width, so long lists go over
  // several lines.
  std::string a = Fett(Kopf);
  bool added = false;
  for (int16_t nr : Nummern) {
    const int16_t i = ZaubiIndex(nr);
    if (i == 0) continue;
    FuegeAn(a, Zaubi[i].Name.str() + " (" + Strg(Zaubi[i].Nummer) + ")", added);
  }
  // The last, unfinished line; when no number is in the spell table, only the heading is printed.
  Stringdruck(a);
}

void Produkttabelle(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // The table is kept together: one row for each product with stock, counted by DivProds, plus
  // four lines for the blank and the head.
  Stringdruck(".pa " + Strg(DivProds(sp) + 4));
  Stringdruck("");
  Stringdruck("┌────────────┬───┬───────┬──────┬─────┬────────┬───────────┐");
  Stringdruck("│Produkt     │Nr.│ Vorrat│Ertrag│GesDE│   Preis│       Wert│");
  Stringdruck("├────────────┼───┼───────┼──────┼─────┼────────┼───────────┤");
  for (int i = 1; i <= Prodzahl; ++i) {
    // The same zero test as in DivProds, so the row count in the page directive matches.
    if (t.PV[i] == 0) continue;
    std::string z = "│" + EndBlanks(ProdName[i], 12) + "│" + StrInt(i, 3) + "│" + Fett(StrInt(t.PV[i], 7)) + "│";
    // Yield and total DE only for products 1..5, 8 and 9, the same products as the land-strip
    // columns.
    if (i <= 5 || i == 8 || i == 9) {
      z += StrInt(t.PZuwachs[i], 6) + StrInt(TallyGesamtDE(sp, i), 5);
    } else {
      z += LeadingBlanks("---", 6) + LeadingBlanks("---", 5);
    }
    // The unit price as a whole number when GanzePreise is set, otherwise with two decimals.
    const std::string preis =
        LiesAllSch(GanzePreise) ? StrInt(Preis(sp, i, 1), 8) : StrReal(RealPreis(sp, i, 1), 8, 2);
    // The value of the whole stock, from RealPreis for the full amount, truncated to a whole
    // number.
    z += "│" + Fett(preis) + "│" + StrInt(Trunc64(RealPreis(sp, i, t.PV[i])), 11) + "│";
    Stringdruck(z);
  }
  Stringdruck("└────────────┴───┴───────┴──────┴─────┴────────┴───────────┘");
}

}  // namespace

void Wirtschaftsdaten(int32_t sp, bool Spar) {
  const SpielerTyp& t = spi[sp];
  // Tallied once and shared by both population forms.
  const int32_t S = TallySoldatensumme(sp);
  const int32_t P = TallyGesamtbevoelkerung(sp);
  // Compact when the run asks for it or the tribe's own switch is set.
  if (Spar || LiesSpSch(sp, Sparstammesdatensch)) {
    KompakteDaten(sp, S, P);
  } else {
    Bevoelkerungstabelle(sp, S, P);
  }
  if (LiesSpSch(sp, ErzmagierSch)) {
    const ErzmagierTyp& e = t.Erzmagier;
    Stringdruck("Erzmagier " + e.Name.str() + " (Angriff: " + Strg(e.Angriff) + "+" + Strg(e.AngrErf) +
                " Erf.; Verteidigung: " + Strg(e.Verteidigung) + "+" + Strg(e.VertErf) + " Erf.)");
  }
  Geheimbefehledruck(sp);
  FeaturesDruck(sp);
  Auftraegedruck(sp);
  TSSchirmdruck(sp);
  Wirtschaftsklimadruck(sp);
  const int16_t sprueche = Spruchzahl(sp);
  if (sprueche > 0) {
    Stringdruck("");
    // The spell array is used from index 1, so entries 1..sprueche are copied.
    Spruchliste("Eure Zaubersprüche: ", std::vector<int16_t>(&t.Spruch[1], &t.Spruch[1] + sprueche));
  }
  const int16_t rollen = Spruchrollenzahl(sp);
  if (rollen > 0) {
    Spruchliste("Eure Spruchrollen: ", std::vector<int16_t>(&t.Spruchrolle[1], &t.Spruchrolle[1] + rollen));
  }
  Stringdruck(" ");
  Stringdruck("Gold: " + Strg(t.Gold) + ", Schweine: " + Strg(t.Schweine));
  NachdenAbbuchungenDrucken(sp);
  // The product table comes last, after the gold and the deductions.
  Produkttabelle(sp);
}

// ---- Single lines ----------------------------------------------------------------------

void Geheimbefehledruck(int32_t sp) {
  bool ok = false;
  const std::string liste = MakeGeheimBefStr(sp, ok);
  // Printed only when MakeGeheimBefStr reports ok.
  if (ok) Stringdruck("Entdeckte Geheimbefehle: " + liste);
}

void FeaturesDruck(int32_t sp) {
  struct Besonderheit {
    TribeSwitch sch;
    const char* name;
  };
  // The table order is the order of the names in the printed list.
  static const Besonderheit besonderheiten[] = {
      {ToedlicheVertreibung, "Zelvornischer Zensus"}, {Zombiemeister, "Zombiemeister"},
      {EvermageSch, "Evermage"},     {GoldnatterSch, "Goldnatter"},
      {ImmerScharfSch, "Immerscharf"}, {Ordenwaermer, "Ordenwärmer"}};
  std::string liste;
  for (const Besonderheit& b : besonderheiten) {
    if (LiesSpSch(sp, b.sch)) liste = AufzaehlStr(liste, b.name);
  }
  if (!liste.empty()) Stringdruck(Fett("Besonderheiten: ") + liste);
}

void Auftraegedruck(int32_t sp) {
  Stringdruck(AuftragStr(sp));
  const SpielerTyp& t = spi[sp];
  // The target is checked as a tribe number before FullSbn gets it.
  if (t.RP3AuftragZsp > 0 && IsTribeNumber(t.RP3AuftragZsp)) {
    Stringdruck(FullSbn(t.RP3AuftragZsp, 1) + " hat Euch " + "um noch " + Strg(t.RP3AuftragWare) +
                " e Salz gebeten.");
  }
}

void TSSchirmdruck(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  std::vector<std::string> teile;
  // Conquests are shown only while the tribe's TS switch is not yet set.
  if (t.Eroberungszaehler > 0 && !LiesSpSch(sp, TSSchalter)) {
    teile.push_back(Strg(t.Eroberungszaehler) + " erfolgreiche Unterwerfung" +
                    (t.Eroberungszaehler == 1 ? "" : "en") + " (" + "7" + " für TS)");
  }
  if (t.Schirmzaehler > 0) {
    // The shield cost grows as n(n+1)/2 plus the Nattblut of spell number 1, computed in 64 bits:
    // n = 3 gives 6 + blut; when spell 1 is missing, blut is 0.
    const int64_t n = t.Schirmzaehler;
    const int16_t i = ZaubiIndex(1);
    const int64_t blut = i == 0 ? 0 : Zaubi[i].Nattblut;
    teile.push_back("SCHIRM-Kosten: " + StrInt(n * (n + 1) / 2) + "+" + StrInt(blut) + "=" +
                    StrInt(n * (n + 1) / 2 + blut) + " e Natternblut");
  }
  if (teile.empty()) return;
  // The parts are joined with "; " and the sentence ends with one full stop.
  std::string z = teile[0];
  for (std::size_t i = 1; i < teile.size(); ++i) z += "; " + teile[i];
  Stringdruck(z + ".");
}

namespace {

// The two sentences of each tenth of the economy index.
const std::array<std::array<const char*, 2>, 10> Klimasaetze = {{
    {"Eure Wirtschaft liegt am Boden.", "Eure Wirtschaft ist vollkommen am Ende."},
    {"Für Eure Wirtschaft besteht wenig Hoffnung.",
     "Die Situation Eurer Wirtschaft ist ziemlich aussichtslos."},
    {"Eure Kaufleute haben es schwer bei Euch.", "Den Händlern geht es schlecht."},
    {"Mit Eurer Wirtschaft steht es nicht zum Besten.",
     "Die Kaufleute verlangen wirtschaftsfördernde Maßnahmen."},
    {"Das Wirtschaftsklima ist schwach durchschnittlich.", "Das Wirtschaftsklima könnte besser sein."},
    {"Die Kaufleute kommen zurecht.", "Eure Wirtschaftssituation ist passabel."},
    {"Die Kaufleute sind zufrieden.",
     "Den Händlern geht es gut, ohne daß Anlaß zu übergroßer Freude besteht."},
    {"Eine gut entwickelte Wirtschaft.", "Die Händler können satte Profite einfahren."},
    {"Die Wirtschaft boomt.",
     "Trifft man Kaufleute, sieht man sie ausschließlich feist grinsen vor Zufriedenheit."},
    {"Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck.",
     "Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck."},
}};

}  // namespace

void Wirtschaftsklimadruck(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // The tenth of the index picks the row, capped at the last one: index 67 gives row 6, 95 and 150
  // both give row 9.
  const auto& saetze = Klimasaetze[std::min<std::size_t>(t.Wirtschaftsindex / 10, Klimasaetze.size() - 1)];
  // WK picks one of the two sentences at random.
  Stringdruck(WK(saetze[0], saetze[1]));
  Stringdruck("Budget Eurer Kaufleute: mindestens " + Strg(Budget(sp)) +
              " Goldohren (über die autom. Abb. hinaus).");
  if (t.Goldboerse > 0) {
    Stringdruck("Magischer Börsenbonus: +" + Strg(t.Goldboerse) + " Prozent auf alle Einnahmen");
  }
}

void NachdenAbbuchungenDrucken(int32_t sp) {
  const int32_t S = TallySoldatensumme(sp);
  int32_t gold = 0, le = 0;
  bool goldKnapp = false, essenKnapp = false, ausland = false;
  // Fills the remaining gold and LE and the three shortage flags.
  NachdenAbbuchungen(sp, S, gold, le, goldKnapp, essenKnapp, ausland);
  Stringdruck("");
  if (goldKnapp) {
    Stringdruck("Ihr habt für die automatischen Abbuchungen des nächsten Jahres nicht genug Gold!");
  }
  if (essenKnapp) Stringdruck("Euer Stamm wird von einer Hungersnot heimgesucht werden!");
  // When gold or food runs short, the minimum needs from Stammesversorgung are shown instead of
  // the remaining stocks.
  if (goldKnapp || essenKnapp) {
    Stringdruck("Was Euch nach den automatischen Abbuchungen bleibt, ist jedenfalls zuwenig. Ihr werdet "
                "Maßnahmen ergreifen müssen, um die Notsituation Eures Stammes zu beheben.");
    int32_t goldBedarf = 0, leBedarf = 0;
    Stammesversorgung(sp, S, goldBedarf, leBedarf);
    Stringdruck("Für Euren Stamm benötigt Ihr mindestens " + Strg(goldBedarf) + " Goldohren und " +
                Strg(leBedarf) + " LE (LEs für die Kaufleute nicht " + "mitgerechnet).");
  }
  if (ausland) Stringdruck("Eure Kaufleute werden sich LEs im Ausland kaufen müssen.");
  // The remaining stocks appear only when nothing is short.
  if (!goldKnapp && !essenKnapp) {
    Stringdruck(Fett("Nach den automatischen Abbuchungen:"));
    Stringdruck(Strg(le) + " LE (Wert: " + StrInt(Trunc64(RealPreis(sp, LECode, le))) + " G) und " +
                Strg(gold) + " Goldohren.");
  }
}

// ---- Small rules ---------------------------------------------------------------------------

int32_t Budget(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // Merchants times the index rounded down to tens plus 50: 40 merchants at index 67 give 40 * 110
  // = 4400.
  const int64_t m = int64_t{t.Kaufleute} * ((t.Wirtschaftsindex / 10) * 10 + 50);
  // Grows by a fiftieth per year: in year 25, 4400 * 1.5 = 6600.
  int64_t b = Trunc64(static_cast<double>(m) * (1 + all.Zugnr / 50.0));
  // Amounts above 100 are rounded down to whole hundreds (4437 → 4400); 100 and below stay as they
  // are.
  if (b > 100) b -= b % 100;
  // Clamped to the 32-bit range.
  return Saturate<int32_t>(b);
}

int16_t DivProds(int32_t sp) {
  int16_t n = 0;
  for (int i = 1; i <= Prodzahl; ++i) {
    if (spi[sp].PV[i] != 0) ++n;
  }
  return n;
}

std::string WK(const std::string& a, const std::string& b) {
  const int32_t wurf = Random(2);
  // Both texts take part: 0 gives a, any other throw gives b.
  return wurf == 0 ? a : b;
}

void FuegeAn(std::string& a, const std::string& b, bool& added) {
  // The separator is added before the width test, so a flushed line ends with a comma and b starts
  // the next one.
  if (added) {
    a += ", ";
  } else {
    added = true;
  }
  // The width is right margin minus left margin, for example 75 - 5 = 70, so a and b together may
  // take 69 bytes. Sizes count bytes, so the control words of a bold heading count too.
  const int64_t breite = int64_t{GiveRechterRand()} - GiveLinkerRand();
  if (static_cast<int64_t>(a.size() + b.size()) > breite - 1) {
    Stringdruck(a);
    a = b;
  } else {
    a += b;
  }
}

// ---- Land strips, hideouts, spies ------------------------------------------------------------

void Landstrichdaten(int32_t sp) {
  const TribeTally& t = Tally(sp);
  // K adds the carts column; E selects one line per strip with the narrow margin.
  const bool K = t.Carts;
  const bool E = Kfg.LSineineZeile;
  // Saved so that the margin can be restored after the narrow table and formulas.
  const uint16_t rand = GiveRechterRand();
  if (E) SetRechterRand(Kfg.RechterSchmalrand);
  const int64_t n = static_cast<int64_t>(t.Fields.size());
  Stringdruck("");
  // Keep together 11 lines plus one per strip in one-line mode or two otherwise: 6 strips in
  // two-line mode give ".PA 23".
  Stringdruck(".PA " + StrInt(11 + (E ? n : 2 * n)));
  LandstrichTitel(sp, K, E);
  Landstriche(sp, E, K);
  LandStrichAbschluss(sp, K, E);
  std::string z = "HSF: (1+";
  // The morale term includes the orders weighted by OrdenWaermerFaktor when the tribe has
  // Ordenwärmer.
  z += LiesSpSch(sp, Ordenwaermer) ? "(Mo+Orden*" + Strg(OrdenWaermerFaktor) + ")" : std::string("Mo");
  z += "/100)*(1+Er/100)";
  z += "*(1+Rs/100)*(1+Wa/100)*(1+Rang/10)";
  if (LiesSpSch(sp, KillfaktorSch)) z += "*Kill";
  if (LiesSpSch(sp, KenntHeeresKlassen)) z += "*Heeresklasse";
  Schmaldruck(z);
  z = "Burgfaktor nicht berechnet";
  if (LiesSpSch(sp, KenntMystik)) z += "; Mysterien zählen mit";
  if (LiesSpSch(sp, CProduktSch)) z += "; C-Produkte beeinflussen den HSF nicht";
  Schmaldruck(z + ".");
  if (LiesSpSch(sp, KenntMystik)) Schmaldruck(UnterEin + KursivEin + "s" + UnterAus + KursivAus + ": Schnapsmysterium");
  // Restored before the cost table, which is printed with the normal margin.
  SetRechterRand(rand);
  if (!LiesSpSch(sp, KenntHeeresKlassen)) return;
  Stringdruck("");
  Stringdruck(".pa 3");
  Stringdruck(Fett("* Kosten für Söldner und Soldaten *"));
  Stringdruck(Unter("Normal    Veteran   Elite     Soldaten"));
  std::string k;
  // Mercenary classes 1..3 and then soldiers, each padded to 10 characters under the underlined
  // head.
  for (int klasse = 1; klasse <= 3; ++klasse) k += EndBlanks(Strg(SoeldnerKosten(sp, klasse)), 10);
  Stringdruck(k + EndBlanks(Strg(Soldatengoldkosten(sp)), 10));
}

void Gubhortdaten(int32_t sp) {
  std::string z;
  for (const int32_t f : Tally(sp).Hideouts) {
    const std::string item = Strg(f) + "/" + Strg(feld[f].Gubhortstaerke);
    // The first hideout also prints the blank line, the page directive and the heading; with no
    // hideouts nothing is printed.
    if (z.empty()) {
      Stringdruck("");
      Stringdruck(".pa 3");
      Stringdruck(Unter("Eure Gubhorte (Feld-Nr./Stärke)") + ":");
      z = item;
    } else if (z.size() + 2 + item.size() > kMaxText) {
      // A line holds 255 bytes: the list goes on in the next one.
      Stringdruck(z + ",");
      z = item;
    } else {
      z += ", " + item;
    }
  }
  // The last, unfinished line of the list.
  if (!z.empty()) Stringdruck(z);
}

void Dauerspiondaten(int32_t sp) {
  std::vector<std::string> namen;
  for (int i = 1; i <= MaxDauerspion; ++i) {
    // Entry [i][1] holds the field of the agent; only positive, valid field numbers are listed.
    const int16_t f = spi[sp].Dauerspion[i][1];
    if (f > 0 && IsFieldNumber(f)) namen.push_back(Fbn(f, 1));
  }
  if (namen.empty()) return;
  std::string z = Unter("Agenten in") + ": " + namen[0];
  for (std::size_t i = 1; i < namen.size(); ++i) z += ", " + namen[i];
  Stringdruck("");
  // "(=Maximalzahl)" when every one of the MaxDauerspion slots holds a valid field.
  Stringdruck(z + (namen.size() == MaxDauerspion ? " (=Maximalzahl)." : "."));
}

// ---- Land-strip table head and foot ------------------------------------------------------------

namespace {

int OptionaleSpalten(int32_t sp) {
  // From 0 to 2: snake pits, and gold mines of either kind, the same columns LandstrichTitel adds
  // to the head.
  int n = LiesSpSch(sp, KenntSchlangengruben) ? 1 : 0;
  if (LiesSpSch(sp, KenntGoldminen) || LiesSpSch(sp, KenntWahreGoldminen)) ++n;
  return n;
}

// A box line of the land-strip table from its pieces.
std::string Rahmenzeile(int32_t sp, bool K, const char* anfang, const char* karren, const char* mitte,
                        const char* spalte, const char* ende) {
  // The carts piece appears only with K, and there is one column piece per optional column, so the
  // box lines match the head built in LandstrichTitel.
  std::string z = anfang;
  if (K) z += karren;
  z += mitte;
  for (int i = OptionaleSpalten(sp); i > 0; --i) z += spalte;
  return z + ende;
}

}  // namespace

void LandstrichTitel(int32_t sp, bool K, bool Schmal) {
  std::string kopf = "│Nr │B│D│Soldat│Mo Er Rs Wa │HSF  │Kata Brnd";
  if (K) kopf += "│Karr";
  kopf += "││";
  for (int p : {1, 2, 3, 4, 5, 8, 9}) kopf += ProdStKuerzel[p] + "│";
  if (LiesSpSch(sp, KenntSchlangengruben)) kopf += "SG│";
  if (LiesSpSch(sp, KenntGoldminen) || LiesSpSch(sp, KenntWahreGoldminen)) kopf += "GM│";
  // Without narrow mode, the head is printed bold with its box characters blanked by ZapGrafik,
  // and no box lines.
  if (!Schmal) {
    Stringdruck(Fettein + ZapGrafik(kopf) + Fettaus);
    return;
  }
  // In narrow mode: the top of the box, the head and the separator line, all in narrow print.
  Schmaldruck(Rahmenzeile(sp, K, "┌───┬─┬─┬──────┬────────────┬─────┬─────────", "┬────",
                          "┬┬──┬──┬──┬──┬──┬──┬", "──┬", "──┐"));
  Schmaldruck(kopf);
  Schmaldruck(Rahmenzeile(sp, K, "├───┼─┼─┼──────┼────────────┼─────┼─────────", "┼────",
                          "┼┼──┼──┼──┼──┼──┼──┼", "──┼", "──┤"));
}

void LandStrichAbschluss(int32_t sp, bool K, bool Schmal) {
  // The closing box line belongs to narrow mode only, like the top in LandstrichTitel.
  if (!Schmal) return;
  Schmaldruck(Rahmenzeile(sp, K, "└───┴─┴─┴──────┴────────────┴─────┴─────────", "┴────",
                          "┴┴──┴──┴──┴──┴──┴──┴", "──┴", "──┘"));
}

}  // namespace gub
