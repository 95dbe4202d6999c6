/*
 * Carries out the supply orders for armies. Each handler reads its field and amounts with
 * NextNumber and NextOrderAmount and returns on the first failing check. It then cuts every amount
 * to the stock, using Held so that a negative record counts as none, and only then spends. VSProc
 * raises army values through Aufgeruestet, which caps them at 99. ALProc only toggles
 * AlSchEingesetzt, which VSProc reads to make missing leather from pigs. Stocks are written back
 * through Narrow and counts through Saturate.
 */
#include "turn/economy/heerversorg.h"

#include <algorithm>
#include <cmath>

#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// ARProc uses these unit costs both to cut the amounts and to spend, so a change here changes
// both.
constexpr int KPSoldatenkosten = 1;
constexpr int KPHolzkosten = 5;
constexpr int BPSchwefelkosten = 1;
constexpr int BPHolzkosten = 1;

// A stock or count as a cut takes it: a negative record value is none.
int64_t Held(int64_t v) { return std::max<int64_t>(0, v); }

// A value 0..99 of an army raised by Trunc(Faktor × Menge / d).
uint8_t Aufgeruestet(uint8_t Wert, int64_t Faktor, int64_t Menge, int64_t d) {
  // A zero or negative amount leaves the value as it was.
  if (Menge <= 0) return Wert;
  // Example: moral 40, factor 2, 100 gold and 200 soldiers give 2 × 100 / 200 = 1, so moral
  // becomes 41. Iron 30 for 1000 soldiers raises weapons by 100 × 30 / 1000 = 3.
  const double rise = static_cast<double>(Faktor) * static_cast<double>(Menge) / static_cast<double>(d);
  return static_cast<uint8_t>(std::min<double>(99, Wert + std::trunc(rise)));
}

}  // namespace

void ALProc(int16_t sp, std::string /*c*/) {
  if (!LiesSpSch(sp, ALSch)) {
    KeinensolchenBefehl(sp, "AL");
    return;
  }
  // Each AL flips the switch, so two AL orders in one turn cancel out.
  if (LiesSpSch(sp, AlSchEingesetzt)) {
    MdZeile(sp, std::string(" AL: Ihr schaltet das automatische Schlachten von ") +
                    "Schweinen beim VS-Befehl wieder ab.");
    LoescheSpSch(sp, AlSchEingesetzt);
  } else {
    MdZeile(sp, std::string(" AL: Ihr schaltet das automatische Schlachten von ") +
                    "Schweinen beim VS-Befehl ein.");
    SetzeSpSch(sp, AlSchEingesetzt);
  }
}

void PLProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  int64_t n = 0;
  if (!NextOrderAmount(sp, "PL", c, n)) return;
  // A negative pig record counts as none, so the line says no pigs and n drops to 0.
  const int64_t pigs = Held(tribe.Schweine);
  if (pigs < n) {
    MdZeile(sp, " " + Plural(static_cast<int32_t>(pigs), "Ihr habt kein Schwein zum Abledern.",
                             "Ihr habt nur ein Schwein zum Abledern.",
                             "Ihr habt nur # Schweine zum Abledern."));
    n = pigs;
  }
  // An order of 0, or no pigs, changes nothing.
  if (n <= 0) return;
  tribe.Schweine = Narrow<int32_t>(tribe.Schweine - n, "PL: Schweine");
  tribe.PV[LederCode] = Saturate<int32_t>(tribe.PV[LederCode] + n);
  MdZeile(sp, " Aus " + Plural(static_cast<int32_t>(n), "", "einem Schwein", "# Schweinen") +
                  " stellt Ihr Leder her.");
}

void VSProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t f = NextNumber(c);
  // The field is checked before the amounts are read. A bad amount then stops the order before
  // anything is touched.
  if (!CheckOrderField(sp, "VS", f)) return;
  int64_t G = 0, L = 0, E = 0, S = 0;
  if (!NextOrderAmount(sp, "VS", c, G) || !NextOrderAmount(sp, "VS", c, L) ||
      !NextOrderAmount(sp, "VS", c, E) || !NextOrderAmount(sp, "VS", c, S))
    return;
  FeldTyp& field = feld[f];
  const int32_t F = static_cast<int32_t>(f);
  if (field.Kontrolleur != sp) {
    MdZeile(sp, " VS: Ihr kontrolliert " + Fbn(F, Akkusativ) + " nicht.");
    return;
  }
  if (field.Burgklasse == 0) {
    MdZeile(sp, " VS " + Strg(F) + ": In " + Fbn(F, Dativ) + " steht keine Burg.");
    return;
  }
  const int64_t s = field.Soldaten;
  G = std::min(G, Held(tribe.Gold));
  // Caps gold at what brings moral to 99, plus one. Example: moral 80 and 100 soldiers allow 19 ×
  // 100 / 2 + 1 = 951 gold, which raises moral by trunc(2 × 951 / 100) = 19 to 99. The + 1 still
  // allows one unit where integer division gives 0.
  G = std::min(G, (99 - field.Moral) * s / 2 + 1);
  E = std::min(E, Held(tribe.PV[EisenCode]));
  E = std::min(E, (99 - field.Waffen) * s / 100 + 1);
  // Leather is cut here only to the need. It is cut to the stock below, where pigs may first add
  // to it.
  L = std::min(L, (99 - field.Ruestung) * s / 100 + 1);
  S = std::min(S, Held(tribe.PV[SchnapsCode]));
  const int64_t leather = Held(tribe.PV[LederCode]);
  // Only the shortfall is slaughtered, and at most the pigs held. The new leather stock is then
  // never above the capped L, so L takes the whole stock.
  if (leather < L && LiesSpSch(sp, AlSchEingesetzt)) {
    const int64_t k = std::min(Held(tribe.Schweine), L - leather);
    tribe.Schweine = Narrow<int32_t>(tribe.Schweine - k, "VS: Schweine");
    tribe.PV[LederCode] = Narrow<int32_t>(leather + k, "VS: Leder");
    MdZeile(sp, " VS: Ihr habt Cgubstantin und seinen Gesellen " +
                    Plural(static_cast<int32_t>(k), "kein einziges Schwein",
                           "ein einziges kleines Ferkel", "# Schweine") +
                    " zur Verfügung gestellt, um die verlangten Rüstungen " + "herzustellen.");
    L = tribe.PV[LederCode];
  } else {
    L = std::min(L, leather);
  }
  // With nothing to give, the army values and stocks stay as they were.
  if (G <= 0 && L <= 0 && E <= 0 && S <= 0) {
    MdZeile(sp, " VS " + Strg(F) + ": Ihr habt nichts, um Eure Soldaten zu versorgen.");
    return;
  }
  // The divisor is at least 1, so a castle without soldiers causes no division by zero.
  const int64_t d = std::max<int64_t>(1, s);
  field.Moral = Aufgeruestet(field.Moral, 2, G, d);
  field.Waffen = Aufgeruestet(field.Waffen, 100, E, d);
  field.Ruestung = Aufgeruestet(field.Ruestung, 100, L, d);
  field.Besoffenheit = Aufgeruestet(field.Besoffenheit, 100, S, d);
  // Every amount was cut to its stock above, so each deduction takes at most what the tribe held.
  tribe.Gold = Narrow<int32_t>(tribe.Gold - G, "VS: Gold");
  tribe.PV[EisenCode] = Narrow<int32_t>(tribe.PV[EisenCode] - E, "VS: Eisen");
  tribe.PV[LederCode] = Narrow<int32_t>(tribe.PV[LederCode] - L, "VS: Leder");
  tribe.PV[SchnapsCode] = Narrow<int32_t>(tribe.PV[SchnapsCode] - S, "VS: Schnaps");
  MdZeile(sp, " Die Heereswerte nach der Aufrüstung in " + Fbn(F, Dativ) + ":");
  MdZeile(sp, " Moral: " + Strg(field.Moral) + ", Waffen: " + Strg(field.Waffen) +
                  ", Rüstung: " + Strg(field.Ruestung) +
                  ", HSF: " + StrReal(Soldatenqualitaet(F), 4, 2) + ".");
  // Besoffenheit is not in the report line, so the schnaps gets its own line.
  if (S > 0) MdZeile(sp, std::string(" Außerdem freuen sich die Soldaten über ") + "den Schnaps.");
}

void ARProc(int16_t sp, std::string c) {
  SpielerTyp& tribe = spi[sp];
  const int64_t f = NextNumber(c);
  if (!CheckOrderField(sp, "AR", f)) return;
  int64_t K = 0, B = 0, W = 0;
  if (!NextOrderAmount(sp, "AR", c, K) || !NextOrderAmount(sp, "AR", c, B) ||
      !NextOrderAmount(sp, "AR", c, W))
    return;
  FeldTyp& field = feld[f];
  const int32_t F = static_cast<int32_t>(f);
  if (field.Kontrolleur != sp) {
    MdZeile(sp, " AR: Ihr kontrolliert " + Fbn(F, Akkusativ) + " nicht.");
    return;
  }
  // The shared opening of every shortage line below.
  const std::string head = " AR " + Strg(F) + ": Ihr habt ";
  // A missing castle skips only catapults and fire arrows. Control of the field was checked above,
  // so the carts below still go.
  if (field.Burgklasse == 0) {
    MdZeile(sp, " AR " + Strg(F) + ": In " + Fbn(F, Dativ) + " steht keine Burg.");
  } else {
    const auto catapults = [&K] {
      return Plural(static_cast<int32_t>(K), "für kein einziges Katapult", "nur für ein Katapult",
                    "nur für # Katapulte");
    };
    // Soldiers are cut first, then wood, each with its own line. Example: 3 soldiers, 12 Holz and
    // an order of 5 give 3 by soldiers, then 2 because 12 < 15.
    if (Held(field.Soldaten) < K * KPSoldatenkosten) {
      K = Held(field.Soldaten) / KPSoldatenkosten;
      MdZeile(sp, head + catapults() + " Soldaten");
    }
    if (Held(tribe.PV[HolzCode]) < KPHolzkosten * K) {
      K = Held(tribe.PV[HolzCode]) / KPHolzkosten;
      MdZeile(sp, head + catapults() + " Holz");
    }
    if (K > 0) {
      field.Soldaten = Narrow<int32_t>(field.Soldaten - KPSoldatenkosten * K, "AR: Soldaten");
      tribe.PV[HolzCode] = Narrow<int32_t>(tribe.PV[HolzCode] - KPHolzkosten * K, "AR: Holz");
      field.Katapulte = Saturate<int32_t>(field.Katapulte + K);
      MdZeile(sp, " Ihr baut in " + Fbn(F, Dativ) + " " +
                      Plural(static_cast<int32_t>(K), "", "ein Katapult.", "# Katapulte."));
    }
    // Fire arrows use the Holz left after the catapults. Example: 12 Holz, with 10 spent on 2
    // catapults, leave 2 arrows at most.
    if (Held(tribe.PV[SchwefelCode]) < BPSchwefelkosten * B) {
      B = Held(tribe.PV[SchwefelCode]) / BPSchwefelkosten;
      MdZeile(sp, head +
                      Plural(static_cast<int32_t>(B), "für keinen einzigen Brandpfeil",
                             "für nur einen Brandpfeil", "für # Brandpfeile") +
                      " Schwefel.");
    }
    if (Held(tribe.PV[HolzCode]) < BPHolzkosten * B) {
      B = Held(tribe.PV[HolzCode]) / BPHolzkosten;
      MdZeile(sp, head +
                      Plural(static_cast<int32_t>(B), "für Brandpfeile kein",
                             "für nur einen Brandpfeil", "nur für # Brandpfeile") +
                      " Holz.");
    }
    if (B > 0) {
      tribe.PV[SchwefelCode] =
          Narrow<int32_t>(tribe.PV[SchwefelCode] - BPSchwefelkosten * B, "AR: Schwefel");
      tribe.PV[HolzCode] = Narrow<int32_t>(tribe.PV[HolzCode] - BPHolzkosten * B, "AR: Holz");
      field.Brandpfeile = Saturate<int32_t>(field.Brandpfeile + B);
      MdZeile(sp, " Ihr produziert in " + Fbn(F, Dativ) + " " +
                      Plural(static_cast<int32_t>(B), "", "einen Brandpfeil.", "# Brandpfeile."));
    }
  }
  // Carts are handled after the castle part and depend on nothing in it.
  if (W <= 0) return;
  if (tribe.PV[KarrenCode] <= 0) {
    MdZeile(sp, " AR: Karren habt Ihr nicht.");
    return;
  }
  // The order is cut to the carts held, with one line naming the castle.
  if (tribe.PV[KarrenCode] < W) {
    W = tribe.PV[KarrenCode];
    MdZeile(sp, " Ihr habt nur " + StrInt(W) + " Karren für die Burg in " + Fbn(F, Dativ) + ".");
  }
  MdZeile(sp, " Ihr stellt " + StrInt(W) + " Karren in " + Fbn(F, Dativ) + " bereit.");
  tribe.PV[KarrenCode] = Narrow<int32_t>(tribe.PV[KarrenCode] - W, "AR: Karren");
  field.Wagen = Saturate<int32_t>(field.Wagen + W);
}

void ULProc(int16_t sp, std::string c) {
  // The field number is read first so the no-lance line can show it, even when it is off the map.
  const int64_t f = NextNumber(c);
  if (!LiesSpSch(sp, UnheiligeLanze)) {
    MdZeile(sp, " UL " + StrInt(f) + ": Ihr habt keine Unheilige Lanze.");
    return;
  }
  if (!CheckOrderField(sp, "UL", f)) return;
  const int32_t F = static_cast<int32_t>(f);
  // The lance needs a castle the tribe controls; a field it controls without a castle is refused.
  if (feld[F].Kontrolleur != sp || feld[F].Burgklasse == 0) {
    MdZeile(sp, " UL: In " + Fbn(F, Dativ) + " steht keine Burg von Euch.");
    return;
  }
  // Only the field switch is set here; UnheiligeLanze stays as it was.
  SetzeFeldSch(F, LanzenSchalter);
  MdZeile(sp, " Ihr habt die Unheilige Lanze Eurem Heer in " + Fbn(F, Dativ) +
                  " zur Verfügung gestellt.");
}

}  // namespace gub
