/*
 * Runs the caravan phase through KWProc, which owns one Karawanenphase with per-tribe slots
 * indexed by tribe number. HI lines are read first so that every caravan of the KW and KA lines
 * can meet them. Each caravan goes through Karawanenschicken, which applies the refusal checks,
 * pays guards, goods and wood, and rolls for highwaymen. It then trades and pays customs, and
 * hands over to Hinterhalte, which takes one matching ambush at a time through HinterhaltImBusch
 * and clears it. Ambushes left set afterwards are reported, and KWListe feeds the framed table.
 */
#include "turn/economy/karawane.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

constexpr int kHinterhaltOrden = 24;  // special medal of a successful ambush

// The soldiers lying in wait of one tribe; Start = 0 is an empty entry.
struct HinterhaltTyp {
  int32_t Start = 0;
  int32_t Ziel = 0;
  int64_t Mieslinge = 0;
  double MieslingsQualitaet = 0;
  // Set when a caravan on this ambush's route was lost to another ambush first; this adds the
  // corpses line to the report on ambushes that found no caravan.
  bool RauchendeTruemmer = false;
};

// What phase 77 keeps while it runs.
struct Karawanenphase {
  std::vector<HinterhaltTyp> Hinterhalt;
  // Incremented before any check, so refused caravans also use up the yearly allowance.
  std::vector<int64_t> KWVersandt;                // caravans attempted this turn
  std::vector<std::pair<int32_t, int32_t>> KWListe;  // (home, destination) for the table
};

bool Lebt(int32_t sp) { return IsTribeNumber(sp) && Existenz(sp); }

void Leerzeile(int32_t sp) { MdZeile(sp, " "); }

// Soldiers leave an army; it never goes below 0.
void Verluste(int32_t f, int64_t n) {
  int32_t& soldiers = feld[f].Soldaten;
  // A negative n counts as 0. With 30 soldiers and n = 50, the army goes to 0.
  soldiers = static_cast<int32_t>(std::max<int64_t>(0, soldiers - std::max<int64_t>(0, n)));
}

int64_t CeilWide(double x) { return static_cast<int64_t>(std::ceil(x)); }

int32_t Warenlimit(int32_t sp) {
  return LiesSpSch(sp, BoostkarawanenSch) ? MaxBoostKWGold : MaxKWGold;
}

void WarnixmitKaraw(int32_t sp) {
  if (KWVonZahl > 0) {
    // Picks one phrase from KWVonListe, whose entries are numbered from 1.
    const int32_t n = Random(KWVonZahl);
    MdZeile(sp, " Die Karawane wird von " + PhraseEntry(KWVonListe, n + 1) + ".");
    return;
  }
  MdZeile(sp, " Die Karawane wird von Briganten überfallen.");
}

void KWAuftragskontrolle(int32_t sp, int32_t Zsp, int64_t& Gewinn) {
  // Applies only to a tribe whose order is 7 with parameter 4 equal to the destination tribe. A
  // gain of 500 becomes 2500, and the order is deleted so the bonus is paid once.
  if (SpielerAuftrag(sp) != 7 || AuftrPar(7, 4) != Zsp) return;
  const int64_t mehr = 3 * Gewinn + 1000;
  MdZeile(sp, std::string(" Davova Darizorovudada ist von Eurer Weitsicht ") +
                  "überrascht. Er vervielfacht den Gewinn der Karawane " + "(" + StrInt(mehr) +
                  " statt nur " + StrInt(Gewinn) + " Goldohren).");
  Gewinn = mehr;
  Auftragloeschen(7, sp);
}

// Among the ambushes on exactly this route, the one whose owner's home army has the highest
// Erfahrung wins. Each later tie replaces the candidate on a coin flip, so three equal ambushes
// are chosen with chances of 1/4, 1/4 and 1/2.
int32_t HinterhaltImBusch(const Karawanenphase& K, int32_t Start, int32_t Ziel) {
  int32_t found = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const HinterhaltTyp& h = K.Hinterhalt[i];
    if (h.Start != Start || h.Ziel != Ziel) continue;
    if (found == 0) {
      found = i;
      continue;
    }
    const int erf = feld[spi[i].Feldnr].Erfahrung;
    const int best = feld[spi[found].Feldnr].Erfahrung;
    if (erf > best) {
      found = i;
    } else if (erf == best) {
      const double r = Random();
      if (r < 0.5) found = i;
    }
  }
  return found;
}

// Step 16: the ambushes on the route, until the caravan is lost or none is
// left. True when it was lost.
bool Hinterhalte(Karawanenphase& K, int32_t sp, int32_t Ziel, int64_t& Wachen, double QW,
                 int64_t Gewinn) {
  const int32_t H = spi[sp].Feldnr;
  // Every pass clears the ambush it used, so the loop ends when no ambush is left on the route or
  // the caravan is lost.
  for (;;) {
    const int32_t A = HinterhaltImBusch(K, H, Ziel);
    if (A == 0) return false;
    HinterhaltTyp& h = K.Hinterhalt[A];
    Leerzeile(A);
    // A tribe that ambushes its own caravan gets no medal and none of the foreign-attack lines;
    // the gain still goes to it as A.
    const bool Selbstueberfall = A == sp;
    if (Selbstueberfall) Explanation(sp, "Selbstüberfallene Karawane", "");
    bool verloren = false;
    // Compares ambushers × their quality with guards × QW. For example, 100 × 1.2 = 120 beats 80 ×
    // 1.4 = 112 and the caravan is lost; a tie goes to the caravan.
    if (static_cast<double>(h.Mieslinge) * h.MieslingsQualitaet > static_cast<double>(Wachen) * QW) {
      if (!Selbstueberfall)
        MdZeile(sp, std::string(" Eure Karawane wurde von unbekannten ") +
                        "Soldaten eines anderen Stammesführers " + "überfallen. Deren HSF: " +
                        StrReal(h.MieslingsQualitaet, 4, 2) + ".");
      if (Wachen > 0) MdZeile(sp, " Alle Eure Wachen wurden " + GibTod() + ".");
      if (!Selbstueberfall) {
        MdZeile(sp, std::string(" Damit ist alles, was die Karawane ") + "erhandelt hat, verloren.");
        Explanation(A, "Hinterhalt: Vollzug", StrInt(Gewinn) + " " + Underscore(Sbn(sp, 1)));
        SetzeSonderOrden(A, kHinterhaltOrden);
      }
      // The ambusher takes the whole gain. The destination's customs were already paid and stay
      // paid.
      IncGold(A, static_cast<int32_t>(Gewinn));
      verloren = true;
      SenkeWI(sp, 20);
      Verluste(H, Wachen);
    } else {
      if (!Selbstueberfall)
        MdZeile(sp, " Eure Karawane wurde von " + StrInt(h.Mieslinge) + " unbekannten " +
                        "Soldaten eines anderen Stammesführers " +
                        "überfallen, aber Ihr habt sie heldenhaft " + "zurückgeschlagen.");
      MdZeile(A, std::string(" Euer Hinterhalt ist ") + "gescheitert; alle Eure ausgesandten Soldaten " +
                     "wurden " + GibTod() + ".");
      // A failed ambush costs all the soldiers that were sent, taken from the ambusher's home
      // army.
      Verluste(spi[A].Feldnr, h.Mieslinge);
      const int32_t r = Random(100);
      // The ambusher is named only if Random(100) falls below the victim's home Erfahrung.
      if (r < feld[H].Erfahrung && !Selbstueberfall) {
        MdZeile(sp, std::string(" Sooo unbekannt sind die Banditen ") +
                        "übrigens gar nicht - sie stehen im Sold von " + Sbn(A, 3) + ".");
        HitlisteErgaenzen(sp, A);
      }
      // The guards lose a third of the smaller side: 40 ambushers against 90 guards kill 13.
      // Wachen shrinks, so the next ambush faces fewer guards.
      const int64_t x = static_cast<int64_t>(
          std::trunc(static_cast<double>(std::min(h.Mieslinge, Wachen)) / 3.0));
      if (x > 0) {
        MdZeile(sp, " " + Plural(static_cast<int32_t>(x), "Eure Wachen haben alle überlebt.",
                                 "Ein Wachsoldat ist gestorben.",
                                 "# Wachsoldaten sind dabei ums Leben gekommen."));
        Verluste(H, x);
        Wachen -= x;
      }
    }
    // The ambush is used up whether it won or lost; its quality and RauchendeTruemmer are left as
    // they are.
    h.Start = 0;
    h.Ziel = 0;
    h.Mieslinge = 0;
    if (verloren) return true;
  }
}

void Karawanenschicken(Karawanenphase& K, int32_t sp, int32_t Ziel, int64_t Betrag, int64_t Wachen,
                       int32_t Zsp) {
  // A dead sender does nothing, and the attempt is not counted.
  if (!Lebt(sp)) return;
  SpielerTyp& tribe = spi[sp];
  const int32_t H = tribe.Feldnr;
  K.KWVersandt[sp] += 1;
  // A home castle class of 0 allows no caravans.
  if (K.KWVersandt[sp] > feld[H].Burgklasse) {
    Leerzeile(sp);
    MdZeile(sp, " Ihr könnt maximal " + Strg(feld[H].Burgklasse) + " Karawanen im Jahr verschicken.");
    return;
  }
  if (!Lebt(Zsp)) {
    Leerzeile(sp);
    MdZeile(sp, " Karawane: In " + Fbn(Ziel, 3) + " wohnt kein Stamm.");
    return;
  }
  if (Ziel == H) {
    Leerzeile(sp);
    Explanation(sp, "Eigenkarawane", Underscore(Fbn(Ziel, 3)));
    return;
  }
  Leerzeile(sp);
  MdZeile(sp, " Karawane nach " + Fbn(Ziel, 3) + ":");
  const double e = Entfernung(H, Ziel);
  // The wood cost rounds up: a distance of 3.2 at a cost of 5 per unit needs 16 wood.
  const int64_t Holz = CeilWide(e * KWKostenProEntf);
  bool Exitus = false;
  // Missing wood marks the caravan as failed but processing goes on. It pays no guards, takes no
  // goods and uses no wood, yet the highwayman roll can still kill its guards.
  if (tribe.PV[HolzCode] < Holz) {
    MdZeile(sp, " Ihr habt nicht die erforderlichen " + StrInt(Holz) +
                    " e Holz für die Karawanenwagen.");
    Exitus = true;
  }
  if (feld[H].Soldaten < Wachen) {
    MdZeile(sp, " Ihr habt nicht genügend Soldaten für " +
                    Plural(static_cast<int32_t>(Wachen), "die # Wachen", "die eine Wache",
                           "die # Wachen") +
                    ", die Ihr für die Karawane eingeteilt habt.");
    // The guards are cut to the home army; a negative army gives 0 guards.
    Wachen = std::max(0, feld[H].Soldaten);
  }
  // Each guard costs 2 G per unit of distance, rounded up: 10 guards over 3.2 cost 64 G. If the
  // tribe cannot pay, no guards go at all.
  int64_t p = CeilWide(2.0 * e * static_cast<double>(Wachen));
  if (!Exitus) {
    if (tribe.Gold < p) {
      Explanation(sp, "KW: Zuwenig Gold für Wachen", StrInt(p));
      p = 0;
      Wachen = 0;
    } else if (p > 0) {
      MdZeile(sp, " Die Wachen besoldet Ihr mit " + StrInt(p) + " G.");
      tribe.Gold -= static_cast<int32_t>(p);
    }
  }
  const int32_t m = Warenlimit(sp);
  if (Betrag > m) {
    Explanation(sp,
                LiesSpSch(sp, BoostkarawanenSch) ? "BoostKW: Zuviel Warengold" : "KW: Zuviel Warengold",
                Strg(Ziel) + " " + StrInt(Betrag) + " " + StrInt(Wachen) + " " + Strg(m));
    Betrag = m;
  }
  const double QW = Soldatenqualitaet(H);
  const double rb = Random();
  // The highwaymen's quality is half the turn number plus half the turn number times the draw. In
  // turn 10 with a draw of 0.4, it is 7.
  const double QB = 0.5 * all.Zugnr * rb + 0.5 * all.Zugnr;
  // The goods are cut to the gold on hand; no goods at all ends the caravan.
  if (!Exitus && tribe.Gold < Betrag) {
    Betrag = std::max(0, tribe.Gold);
    MdZeile(sp, " Ihr habt nur " + StrInt(Betrag) + " G zur Verfügung.");
  }
  if (!Exitus) {
    if (Betrag != 0) {
      tribe.Gold -= static_cast<int32_t>(Betrag);
    } else {
      MdZeile(sp, " Ihr habt keine Waren für Eure Karawane.");
      Exitus = true;
    }
  }
  if (!Exitus) {
    MdZeile(sp, " Für die Karawanenwagen verbraucht Ihr " + StrInt(Holz) + " e Holz.");
    tribe.PV[HolzCode] -= static_cast<int32_t>(Holz);
  }
  const double rw = Random();
  const double diagonal = std::sqrt(static_cast<double>(Kfg.Breit) * Kfg.Breit +
                                    static_cast<double>(Kfg.Hoch) * Kfg.Hoch);
  // The robbery chance grows with distance relative to the map diagonal times the wood cost per
  // unit. A distance of 10 on a diagonal of 50 at cost 2 gives 0.1. There are no robberies before
  // turn 4.
  if (rw < e / (diagonal * std::max<int16_t>(1, KWKostenProEntf)) && all.Zugnr > 3) {
    WarnixmitKaraw(sp);
    // The band is 2 plus one Random(7) draw per whole unit of distance.
    int64_t B = 2;
    for (int32_t i = 1; i <= Trunc(e); ++i) {
      const int32_t d = Random(7);
      B += d;
    }
    if (static_cast<double>(B) * QB > static_cast<double>(Wachen) * QW) {
      Exitus = true;
      MdZeile(sp, " Die " + StrInt(B) + " Wegelagerer haben einen HSF " + "von " + StrReal(QB, 4, 2) +
                      ". Sie rauben Eure " + "Karawane aus.");
      if (Wachen > 0) {
        MdZeile(sp, " Eure " + StrInt(Wachen) + " Wachen werden " + GibTod() + ".");
        Verluste(H, Wachen);
      }
      SenkeWI(sp, 15);
    } else {
      MdZeile(sp, std::string(" Eure Karawanenwachen wehren sich tapfer gegen ") + "die " +
                      StrInt(B) + " Wegelagerer, die einen HSF von " + StrReal(QB, 4, 2) +
                      " haben, und lassen ihnen " + "keine Chance. ");
    }
  }
  // A failed caravan stops here, after any guard pay, wood or soldier losses already taken.
  if (Exitus) return;
  const double rt = Random();
  // With 1000 G of goods, a distance of 5 and a draw of 0.4, the yield is 1000 × (2 + 0.2 + 1.5) =
  // 3700.
  const int64_t Ertrag =
      static_cast<int64_t>(std::trunc(static_cast<double>(Betrag) * (e / 2.5 + 0.5 * rt + 1.5)));
  // Customs follow the destination tribe's tax rate: 20 per cent of 3700 is 740, which leaves a
  // gain of 2960.
  const int64_t Zoll = static_cast<int64_t>(
      std::trunc(static_cast<double>(Ertrag) * spi[Zsp].Steuersatz / 100.0));
  int64_t Gewinn = Ertrag - Zoll;
  MdZeile(sp, " Die Karawane hat " + StrInt(Gewinn) + " G erhandelt.");
  // The order bonus is applied before the table entry and the ambushes, so an ambusher takes the
  // raised gain.
  KWAuftragskontrolle(sp, Zsp, Gewinn);
  const int32_t rl = Random(20000);
  // The larger the gain, the likelier the caravan enters the table.
  if (rl < Gewinn) K.KWListe.emplace_back(H, Ziel);
  Leerzeile(Zsp);
  MdZeile(Zsp, " Eine Karawane aus " + Fbn(H, 3) +
                   Plural(static_cast<int32_t>(Zoll), " verkauft zollfrei alle Waren bei Euch.",
                          " zahlt 1 G Zoll.", " zahlt # G Zoll."));
  // Customs are paid even if an ambush later takes the caravan.
  IncGold(Zsp, static_cast<int32_t>(Zoll));
  const int32_t rz = Random(100);
  // Customs above 300 plus a Random(100) draw add the destination tribe to the sender's love list.
  if (rz + 300 < Zoll) IndieLiebesliste(sp, Zsp);
  if (Hinterhalte(K, sp, Ziel, Wachen, QW, Gewinn)) {
    for (HinterhaltTyp& h : K.Hinterhalt)
      if (h.Start == H && h.Ziel == Ziel) h.RauchendeTruemmer = true;
    return;
  }
  IncGold(sp, static_cast<int32_t>(Gewinn));
  tribe.KWZaehler = Saturate<int16_t>(static_cast<int64_t>(tribe.KWZaehler) + 1);
  // With a gain of 2960 and customs of 740, the increase is trunc(20 × 2960 / 4441) = 13. The +1
  // keeps the divisor above 0.
  ErhoeheWI(sp, Trunc(20.0 * static_cast<double>(Gewinn) /
                      static_cast<double>(2 * Zoll + Gewinn + 1)));
}

// ---- The caravan table ------------------------------------------------------------

std::string Strich(int32_t w) {
  std::string s;
  for (int32_t i = 0; i < w; ++i) s += "─";
  return s;
}

std::string Regel(int32_t w, const char* l, const char* m, const char* d, const char* r) {
  const std::string s = Strich(w);
  // A rule of four segments of width w: the middle joints split the two column pairs, and d marks
  // the double line between them.
  return std::string(" ") + l + s + m + s + d + s + m + s + r;
}

std::string Zelle(int32_t f, int32_t w) {
  // The field number is right-aligned to 3 and the short name is cut to w − 4. The cell is padded
  // to w + 6, six more than the heading cells.
  return EndBlanks(Fettein + LeadingBlanks(Strg(f), 3) + Fettaus + " " +
                       Kurzname(FbnOhneNr(f, 1), w - 4),
                   static_cast<uint8_t>(w + 6));
}

std::string Karawane(const std::pair<int32_t, int32_t>& k, int32_t w) {
  return Zelle(k.first, w) + "│" + Zelle(k.second, w);
}

void Karawanenreport(const Karawanenphase& K) {
  if (K.KWListe.empty()) return;
  // Margins narrower than a cell (number and blank) still give cells of 4.
  const int32_t w = std::max(4, std::min(70, Kfg.RechterRand - Kfg.LinkerRand - 1) / 4 - 1);
  const auto n = static_cast<int32_t>(K.KWListe.size());
  Leerzeile(AllCode);
  // The height passed is one row per two caravans plus five lines for the title, the rules and the
  // heading row.
  MdZeile(AllCode, " .pa " + Strg(TruncUp(n / 2.0) + 5));
  MdZeile(AllCode, " " + Fettein + "Karawanen" + Fettaus + ": ");
  MdZeile(AllCode, Regel(w, "┌", "┬", "╥", "┐"));
  const auto ww = static_cast<uint8_t>(w);
  MdZeile(AllCode, " │" + EndBlanks("von", ww) + "│" + EndBlanks("nach", ww) + "║" +
                       EndBlanks("von", ww) + "│" + EndBlanks("nach", ww) + "│");
  MdZeile(AllCode, Regel(w, "├", "┼", "╫", "┤"));
  // Two caravans share a row; an odd last one gets blank cells on the right.
  for (int32_t i = 0; i + 1 < n; i += 2)
    MdZeile(AllCode, " │" + Karawane(K.KWListe[i], w) + "║" + Karawane(K.KWListe[i + 1], w) + "│");
  if (n % 2 == 1) {
    const std::string leer(static_cast<std::size_t>(ww), ' ');
    MdZeile(AllCode, " │" + Karawane(K.KWListe[n - 1], w) + "║" + leer + "│" + leer + "│");
  }
  MdZeile(AllCode, Regel(w, "└", "┴", "╨", "┘"));
}

}  // namespace

void KWProc() {
  Karawanenphase K;
  // One slot more than the tribes, so tribe numbers index directly and slot 0 stays unused.
  const auto size = static_cast<std::size_t>(Kfg.SpielerOg) + 1;
  K.Hinterhalt.assign(size, HinterhaltTyp{});
  K.KWVersandt.assign(size, 0);
  EachOrder("HI", [&K](int32_t t, std::string c) {
    const int64_t Start = NextNumber(c);
    const int64_t Ziel = NextNumber(c);
    const int64_t Mieslinge = NextNumber(c);
    // An invalid line is dropped and leaves any earlier ambush of the tribe intact; a valid later
    // line replaces it.
    if (!CheckOrderField(t, "HI", Start) || !CheckOrderField(t, "HI", Ziel) ||
        !CheckOrderNumber(t, "HI", Mieslinge, 0, INT32_MAX))
      return;
    HinterhaltTyp& h = K.Hinterhalt[t];
    h = HinterhaltTyp{static_cast<int32_t>(Start), static_cast<int32_t>(Ziel), Mieslinge, 0, false};
    const int32_t home = spi[t].Feldnr;
    // The ambushers are cut to the home army, and the quality is read from the home army.
    if (feld[home].Soldaten < h.Mieslinge) {
      h.Mieslinge = std::max(0, feld[home].Soldaten);
      MdZeile(t, " Hinterhalt: Ihr habt nur " + StrInt(h.Mieslinge) + " Soldaten zur Verfügung.");
    }
    h.MieslingsQualitaet = Soldatenqualitaet(home);
    // An ambush with no soldiers becomes an empty entry again.
    if (h.Mieslinge == 0) {
      h = HinterhaltTyp{};
      MdZeile(t, " Ohne Soldaten keinen Hinterhalt!");
    }
  });
  EachOrder("KW", [&K](int32_t t, std::string c) {
    const int64_t Ziel = NextNumber(c);
    const int64_t Betrag = NextNumber(c);
    const int64_t Wachen = NextNumber(c);
    if (!CheckOrderField(t, "KW", Ziel) || !CheckOrderNumber(t, "KW", Betrag, 0, INT32_MAX) ||
        !CheckOrderNumber(t, "KW", Wachen, 0, INT32_MAX))
      return;
    int32_t Zsp = 0;
    // CheckHomeTribe puts into Zsp the tribe whose home is at Ziel, or ends the order.
    if (!CheckHomeTribe(t, "KW", static_cast<int32_t>(Ziel), Zsp)) return;
    Karawanenschicken(K, t, static_cast<int32_t>(Ziel), Betrag, Wachen, Zsp);
  });
  EachOrder("KA", [&K](int32_t t, std::string c) {
    if (!LiesSpSch(t, KASch)) {
      KeinensolchenBefehl(t, "KA");
      return;
    }
    // Each leading field number sends a caravan with the full goods limit and no guards. The line
    // ends at the first token that is not a field number.
    for (;;) {
      const int32_t f = StringWert(LinkerTeil(c));
      if (!IsFieldNumber(f)) break;
      c = RechterTeil(c);
      int32_t Zsp = 0;
      // The remaining text was already advanced, so a refused home moves on to the next number.
      if (!CheckHomeTribe(t, "KA", f, Zsp)) continue;
      Karawanenschicken(K, t, f, Warenlimit(t), 0, Zsp);
    }
  });
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const HinterhaltTyp& h = K.Hinterhalt[i];
    // An entry still set here is an ambush that no caravan reached.
    if (h.Start <= 0 || h.Ziel <= 0) continue;
    Leerzeile(i);
    MdZeile(i, " Hinterhalt: Ihr habt keine Karawane von " + Fbn(h.Start, 3) + " nach " +
                   Fbn(h.Ziel, 3) + " gefunden.");
    if (h.RauchendeTruemmer)
      MdZeile(i, std::string(" Allerdings haben Eure Soldaten einige Leichen ") +
                     "entdeckt, als sie ihren Einsatzort erreicht haben.");
  }
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) Leerzeile(i);
  Karawanenreport(K);
}

}  // namespace gub
