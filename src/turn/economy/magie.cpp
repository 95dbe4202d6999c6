/*
 * Holds the order handlers for magic and science, working on spi[sp]'s MN, WN, gold, stocks and
 * switches. ZW and ZN set the minimum spell level the magicians search for, and SM buys one step
 * of MN with gold at a randomly swung price. VorBM clears ZusatzMN before the BM lines so that it
 * holds only this turn's Arkaneum boost. VW turns gold into scientists and their draws into WN
 * points, and VM spends Glibber unit by unit on MN or WN attempts.
 */
#include "turn/economy/magie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A level or stock as a cut takes it: a negative record value is none.
int64_t Held(int64_t v) { return std::max<int64_t>(0, v); }

// The product of six draws, taken one after the other.
double SixDrawProduct() {
  // Multiplying six draws pushes the result towards 0; SM uses two such products for its price
  // swing.
  double product = 1.0;
  for (int k = 0; k < 6; ++k) {
    const double r = Random();
    product *= r;
  }
  return product;
}

void StelleZauberlevelEin(int32_t sp, int64_t Level) {
  SpielerTyp& tribe = spi[sp];
  int64_t g = std::max<int64_t>(0, Level);
  // A request above the MN falls back to the MN rounded down to tens: an MN of 37 gives 30. A
  // negative request is 0.
  if (tribe.MN < g) {
    MdZeile(sp, " ZN " + StrInt(g) + ": Ihr habt (jedenfalls zum " +
                    "Zeitpunkt der Verarbeitung des ZN-Befehls) kein Magieniveau, " +
                    "das Euch diesen ZN-Befehl erlaubt.");
    g = Held(tribe.MN) / 10 * 10;
  }
  if (g == 0)
    MdZeile(sp, std::string(" Ihr gebt Euren Magiern bei der Suche nach ") +
                    "Zaubersprüchen freie Hand.");
  else
    MdZeile(sp, " Ihr laßt Eure Magier nach Sprüchen mit " +
                    std::string("dem Mindestmagieniveau ") + StrInt(g) + " forschen.");
  tribe.Zauberlevel = Saturate<uint8_t>(g);
}

// The free schnaps of VW for a tribe whose science level was at its
// highest before the order.
void WNSonderbehandlung(int32_t sp) {
  MdZeile(sp,
          std::string(" Das waren noch Zeiten, als es den Schnaps nicht ") + "frei Haus gab...");
  // Dice("3W4") gives the amount added to the schnaps stock, saturating at the int32 limit.
  const int32_t x = Dice("3W4");
  spi[sp].PV[SchnapsCode] = Saturate<int32_t>(static_cast<int64_t>(spi[sp].PV[SchnapsCode]) + x);
  MdZeile(sp, std::string(" Darauf eine Runde vom Besten auf Kosten des Hauses ") + "(+" + Strg(x) +
                  " e Schnaps)");
}

// The draws of VW come by blocks (RandomFill): a tribe may spend millions.
constexpr std::size_t kVWBlock = 4096;

// The scientists that E gold brings: while gold is left one more, costing
// WissPreis + B - A with A, then B drawn by Random(25) (26..74 G; the last
// may cost more than is left).
int64_t NeueWissenschaftler(int64_t E) {
  // As long as E covers k × Teuerster, all k scientists are paid even at the highest price, so one
  // block gives the same count as drawing one at a time. Below Teuerster, k is 1 and the last
  // scientist may overspend E.
  constexpr int64_t Teuerster = WissPreis + 24;
  std::array<int32_t, 2 * kVWBlock> draws;
  int64_t w = 0;
  while (E > 0) {
    // Each of the next k scientists comes: none costs more than Teuerster.
    const std::size_t k = static_cast<std::size_t>(
        std::clamp<int64_t>(E / Teuerster, 1, static_cast<int64_t>(kVWBlock)));
    RandomFill(25, std::span(draws).first(2 * k));
    // The draws alternate: the even index is A and the odd index is B.
    for (std::size_t s = 0; s < k; ++s) E -= WissPreis + draws[2 * s + 1] - draws[2 * s];
    w += static_cast<int64_t>(k);
  }
  return w;
}

// The points of w new scientists: one draw each, a point when Random(1000)
// is at most Schwelle.
int64_t Wissenschaftspunkte(int64_t w, int64_t Schwelle) {
  std::array<int32_t, kVWBlock> draws;
  int64_t p = 0;
  for (int64_t left = w; left > 0;) {
    const std::size_t k = static_cast<std::size_t>(std::min<int64_t>(left, kVWBlock));
    RandomFill(1000, std::span(draws).first(k));
    // Counts the draws in this block at or below the threshold.
    p += std::count_if(draws.begin(), draws.begin() + static_cast<long>(k),
                       [Schwelle](int32_t r) { return r <= Schwelle; });
    left -= static_cast<int64_t>(k);
  }
  return p;
}

// The text of a VM gain of n points.
std::string Punkte(int64_t n) {
  return Plural(static_cast<int32_t>(n), "null Punkte", "einen Punkt", "# Punkte");
}

}  // namespace

void ZWProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, ZWSchalter)) {
    KeinensolchenBefehl(sp, "ZW");
    return;
  }
  MdZeile(sp,
          std::string(" Ihr verwerft alle Zaubersprüche; Eure ") + "Magier forschen nach neuen.");
  // The spells are dropped before the parameter check, so a refused parameter still leaves none.
  for (int i = 1; i <= maxspruch; ++i) spi[sp].Spruch[i] = 0;
  // No parameter leaves the search level unchanged.
  if (TrimStr(c).empty()) return;
  if (LiesSpSch(sp, ZW2Sch))
    StelleZauberlevelEin(sp, NextNumber(c));
  else
    KeinensolchenBefehl(sp, "ZW mit Parameter");
}

void ZNProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, ZNSchalter)) {
    KeinensolchenBefehl(sp, "ZN");
    return;
  }
  StelleZauberlevelEin(sp, NextNumber(c));
}

void SMProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t u = NextNumber(c);
  if (!CheckOrderNumber(sp, "SM", u, 0, INT16_MAX)) return;
  int64_t E = 0;
  if (!NextOrderAmount(sp, "SM", c, E)) return;
  // The amount is cut first to MaxSMGold, then to the gold on hand. Below MinSMGold the order ends
  // with nothing paid and no magician.
  if (E > MaxSMGold) {
    MdZeile(sp, " Beim Steigern des Magieniveaus sind maximal " + Strg(MaxSMGold) + " G erlaubt.");
    E = MaxSMGold;
  }
  if (E > tribe.Gold) {
    MdZeile(sp, std::string(" Ihr könnt für das Steigern Eures Magieniveaus ") + "höchstens " +
                    Strg(tribe.Gold) + " G einsetzen.");
    E = tribe.Gold;
  }
  if (E < MinSMGold) {
    MdZeile(sp, " Mit " + StrInt(E) + " G könnt Ihr natürlich " +
                    "keinen Magier hinterm Ofen hervorlocken.");
    return;
  }
  MdZeile(sp, " Bei Euch läßt sich ein Magier nieder.");
  // The magician settles even when the MN later fails to rise.
  tribe.Magier = Saturate<int32_t>(static_cast<int64_t>(tribe.Magier) + 1);

  const int64_t M = Held(tribe.MN);
  const int64_t N = M + u;
  // With M = 10 and u = 2, N = 12 and the basic need is 1440 − 500 = 940.
  const int64_t Grundbedarf = 10 * N * N - 5 * M * M;
  const double A = SixDrawProduct();
  const double B = SixDrawProduct();
  // F is 1 when both products are equal. With A = 0.02 and B = 0.01, F is 0.9901 and Need is
  // trunc(940 × 0.9901) = 930.
  const double F = 1 - 0.99 * A + 0.99 * B;
  const int64_t Need = static_cast<int64_t>(std::trunc(static_cast<double>(Grundbedarf) * F));
  // On failure the whole amount is lost and the MN stays.
  if (Need > E) {
    MdZeile(sp, std::string(" Euer Magieniveau steigt nicht. Die ") + "eingesetzten " + StrInt(E) +
                    " G sind dennoch " + "verloren.");
    MdZeile(sp, " Mit " + StrInt(Need) + " G wärt Ihr schon " + "wesentlich besser dabeigewesen.");
    tribe.Gold = static_cast<int32_t>(tribe.Gold - E);
    return;
  }
  std::string line = " Euer Magieniveau steigt auf " + StrInt(N) + ".";
  if (Need < E) line += " " + StrInt(Need) + " G hätten auch gereicht.";
  MdZeile(sp, line + " ");

  // X measures the overpayment: 2000 G against a Need of 930 gives 2000 / 931 − 1 ≈ 1.15. A
  // payment of exactly Need + 1 gives 0.
  const double X = static_cast<double>(E) / static_cast<double>(Need + 1) - 1;
  const double Rueckkehr = Random();
  if (Rueckkehr < X) {
    const double Laune = Random();
    // After the surplus roll, a second coin flip ends the demon's leave if SchonFesteSch is set.
    if (Laune < 0.5 && LiesSpSch(sp, SchonFesteSch)) {
      LoescheSpSch(sp, SchonFesteSch);
      MdZeile(sp, std::string(" Eure Magier berichten Euch, daß der ") + "Dämon " +
                      tribe.Daemon.str() + " seinen Urlaub beendet " + "hat.");
    }
  }
  tribe.MN = Narrow<int16_t>(N, "SM: MN");
  tribe.Gold = static_cast<int32_t>(tribe.Gold - E);
}

void VorBM() {
  // Clearing ZusatzMN first makes each BM line hold only this turn's boost.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) spi[sp].ZusatzMN = 0;
}

void BMProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "BM", c, n)) return;
  const int64_t Vorrat = Held(tribe.PV[ArkaneumCode]);
  if (Vorrat < n) {
    n = Vorrat;
    MdZeile(sp, " Ihr habt " + Plural(static_cast<int32_t>(n), "kein Arkaneum für Eure Magier.",
                                      "nur eine Einheit Arkaneum für Eure Magier.",
                                      "nur # e Arkaneum für Eure Magier."));
  }
  if (n == 0) return;
  tribe.PV[ArkaneumCode] = static_cast<int32_t>(tribe.PV[ArkaneumCode] - n);
  // With MN 20 and one unit, sqrt(12000 / 10) − 20 ≈ 14.6, so s = 14. The gain is at least 1 and
  // at most 99 − MN, so an MN of 99 or more gains nothing.
  const double h = 5.0 * tribe.MN * tribe.MN + 10000.0 * static_cast<double>(n);
  int64_t s = static_cast<int64_t>(std::trunc(std::sqrt(h / 10) - tribe.MN));
  s = std::max<int64_t>(s, 1);
  s = std::min<int64_t>(s, 99 - tribe.MN);
  s = Held(s);
  // ZusatzMN is overwritten, not added to, so a second BM line in one turn keeps only the last
  // gain there.
  tribe.ZusatzMN = Saturate<int16_t>(s);
  tribe.MN = Saturate<int16_t>(tribe.MN + s);
  if (s > 0) {
    MdZeile(sp, std::string(" Eure Magier sind im Rausch. Das Magieniveau ") + "steigt um " +
                    StrInt(s) + ".");
    MdZeile(sp, std::string(" Leider wird der Rausch und damit die Steigerung ") +
                    "am Ende des Jahres verflogen sein.");
  } else {
    MdZeile(sp, std::string(" Das Arkaneum berauscht Eure Magier. Leider ") +
                    "wirkt sich das Arkaneum nicht auf Euer Magieniveau aus.");
  }
}

void VWProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t E = 0;
  if (!NextOrderAmount(sp, "VW", c, E)) return;
  // Read before any change, so the free schnaps depends on the WN before this order.
  const bool WNIstAufMaximum = tribe.WN == MaxWN(sp);
  const int64_t Vorrat = Held(tribe.Gold);
  if (E > Vorrat) {
    E = Vorrat;
    MdZeile(sp, " " + Plural(static_cast<int32_t>(E), "VW: Ohne Gold keine Wissenschaftler.",
                             "Ihr habt nur 1 G, um Euer Wissenschaftsniveau zu steigern.",
                             "Ihr habt nur # G, um Euer Wissenschaftsniveau zu steigern."));
  }
  if (E <= 0) return;
  tribe.Gold = static_cast<int32_t>(tribe.Gold - E);

  const int64_t w = NeueWissenschaftler(E);
  MdZeile(sp, " VW: Es " +
                  Plural(static_cast<int32_t>(w), "läßt sich kein Wissenschaftler",
                         "läßt sich ein Wissenschaftler", "lassen sich # Wissenschaftler") +
                  " bei Euch nieder.");
  tribe.Wissenschaftler = Saturate<int32_t>(static_cast<int64_t>(tribe.Wissenschaftler) + w);
  // The threshold drops by 3 each turn, so points get rarer as the game goes on.
  const int64_t p = Wissenschaftspunkte(w, WissChance - 3 * static_cast<int64_t>(all.Zugnr));

  // Passing the WNLevel gains only up to the level, and WN is never lowered here.
  if (tribe.WN + p > tribe.WNLevel) {
    MdZeile(sp, std::string(" Eure Wissenschaftler schaffen es nicht, ") + "ein WN von " +
                    Strg(tribe.WNLevel) + " zu überschreiten.");
    tribe.WN = std::max(tribe.WN, tribe.WNLevel);
    return;
  }
  if (tribe.WN + p <= MaxWN(sp)) {
    tribe.WN = Narrow<int16_t>(tribe.WN + p, "VW: WN");
    MdZeile(sp, " Euer Wissenschaftsniveau steigt " +
                    Plural(tribe.WN, "nicht", "auf einen Punkt", "auf # Punkte") + " (+" +
                    StrInt(p) + ").");
    return;
  }
  // A tribe already at its maximum gets schnaps instead of points.
  if (WNIstAufMaximum) {
    WNSonderbehandlung(sp);
    return;
  }
  MdZeile(sp, " Euer Wissenschaftsniveau kann nicht über " + Strg(MaxWN(sp)) + " steigen.");
  tribe.WN = MaxWN(sp);
}

void VMProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, VMSch)) {
    KeinensolchenBefehl(sp, "VM");
    return;
  }
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "VM", c, n)) return;
  const int64_t Vorrat = Held(tribe.PV[GlibberCode]);
  // Without Glibber nothing is taken and no attempt is made.
  if (Vorrat == 0) {
    MdZeile(sp, " VM: Ihr habt keinen Glibber.");
    return;
  }
  if (Vorrat < n) {
    MdZeile(sp, " VM " + StrInt(n) + ": Ihr habt nur " + StrInt(Vorrat) + " Einheiten Glibber.");
    n = Vorrat;
  }

  // j magic points, i science points; each unit tries for one of them.
  const double Glibberpreis = Preis(sp, GlibberCode, 1);
  const double HoechstesWN = MaxWN(sp);
  int64_t i = 0;
  int64_t j = 0;
  for (int64_t k = 0; k < n; ++k) {
    const double r = Random();
    if (r > 0.5) {
      const double m = static_cast<double>(tribe.MN + j);
      // The price of the next MN step, as in SM with u = 1 at MN + j: m = 10 gives 1210 − 500 =
      // 710. A unit succeeds when a draw times this price is at most the Glibber price, so each
      // further step gets harder.
      const double SMPreis = 10 * (m + 1) * (m + 1) - 5 * m * m;
      const double Versuch = Random();
      if (Versuch * SMPreis <= Glibberpreis) ++j;
    } else {
      const double Versuch = Random();
      // The chance of a WN point is the gap below the maximum WN divided by that maximum plus 1,
      // taken from the WN before this order.
      if (Versuch * (HoechstesWN + 1) < HoechstesWN - tribe.WN) ++i;
    }
  }
  // The gains are cut to the caps; all n units are still spent.
  if (tribe.MN + j > MaxMN(sp)) j = std::max<int64_t>(MaxMN(sp) - tribe.MN, 0);
  if (tribe.WN + i > MaxWN(sp)) i = std::max<int64_t>(MaxWN(sp) - tribe.WN, 0);

  tribe.PV[GlibberCode] = static_cast<int32_t>(tribe.PV[GlibberCode] - n);
  MdZeile(sp, " Euren Magiern und Wissenschaftlern verpaßt Ihr " + StrInt(n) +
                  " Löffelchen ekligen Glibbers.");
  if (i != 0 || j != 0) {
    tribe.WN = Narrow<int16_t>(tribe.WN + i, "VM: WN");
    tribe.MN = Narrow<int16_t>(tribe.MN + j, "VM: MN");
    MdZeile(sp, " Euer WN steigt um " + Punkte(i) + " und Euer MN um " + Punkte(j) + ".");
  } else {
    MdZeile(sp, " Leider hat das nichts bewirkt.");
  }

  // Once the riddle or the product is known, each VM order has a half chance to cost the tribe the
  // VM order for good.
  if (LiesSpSch(sp, KenntCRaetsel) || LiesSpSch(sp, CProduktSch)) {
    const double Verlust = Random();
    if (Verlust < 0.5) {
      Explanation(sp, "VM weg", "");
      LoescheSpSch(sp, VMSch);
      SetzeSpSch(sp, VMVerwirkt);
    }
  }
}

}  // namespace gub
