/*
 * Grows armies during the economic phases. ZBProc adds ordered recruits to a castle's NeuRekrus,
 * and Rekrutieren then turns them into soldiers field by field, limited by a third of the peasants
 * and by gold. ZSProc hires mercenaries from the pay of every HB line and then of every ZS line.
 * Both paths book a levy for the sub-chief's overlord in RekruSteuer, which RekruIni clears and
 * RekruAuszahl pays out, so these must run in that order. Enttrommeln removes the war drum and the
 * dragon banner, which halve the recruit levy.
 */
#include "turn/economy/rekru.h"

#include <algorithm>
#include <string>

#include "game/befliste.h"
#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Betrag for the overlord of sub-chief t, when it has one that exists.
void AnOberherrn(int32_t t, const std::string& Code, int64_t Betrag) {
  const int32_t o = spi[t].Oberherr;
  // Oberherr below 1 means the tribe has no overlord, and levies of zero or less are never booked.
  if (o < 1 || Betrag <= 0 || !CheckOrderTribe(t, Code, o)) return;
  // Widened to 64 bits before adding so that many levies in one turn saturate instead of wrapping.
  RekruSteuer[o] = Saturate<int32_t>(static_cast<int64_t>(RekruSteuer[o]) + Betrag);
}

// The mercenaries that pay buys at tribe t's price for army class Klasse,
// and the rest of the pay; the overlord's share is booked.
void Soeldnermenge(int32_t t, const std::string& Code, int32_t Klasse, int64_t pay, int64_t& m,
                   int64_t& rest) {
  const int64_t price = SoeldnerKosten(t, Klasse);
  // The price is floored at 1 so a zero price cannot divide by zero; for example, pay 250 at price
  // 60 buys m = 4 and leaves rest = 10.
  m = pay / std::max<int64_t>(1, price);
  rest = pay - price * m;
  // The overlord's levy is OHAbgabe per mercenary bought.
  if (m > 0) AnOberherrn(t, Code, static_cast<int64_t>(OHAbgabe(t)) * m);
}

void RekrutiereSoeldner(int32_t t, const std::string& Code, int64_t f, int64_t pay) {
  if (!CheckOrderField(t, Code, f) || !CheckOrderNumber(t, Code, pay, 0, INT32_MAX)) return;
  FeldTyp& field = feld[f];
  SpielerTyp& tribe = spi[t];
  const int32_t n = static_cast<int32_t>(f);
  if (field.Kontrolleur != t) {
    MdZeile(t, " Ihr könnt in " + Fbn(n, 3) +
                   " keine Söldner anwerben, wenn Ihr nicht die Kontrolle habt.");
    return;
  }
  if (field.Burgklasse == 0) {
    MdZeile(t, " Keine Söldner in " + Fbn(n, 3) + " ohne Burg!");
    return;
  }
  if (!CheckOrderNumber(t, Code, field.HeerKlasse, 1, MaxHKlassen)) return;
  if (tribe.Gold < pay) {
    // Pay is cut to the gold in stock, and a negative stock gives pay 0.
    pay = std::max(0, tribe.Gold);
    MdZeile(t, " Ihr habt für Söldner in " + Fbn(n, 3) + " nur " + StrInt(pay) + " G.");
  }
  int64_t m = 0, rest = 0;
  Soeldnermenge(t, Code, field.HeerKlasse, pay, m, rest);
  const int64_t cap = 2 * static_cast<int64_t>(field.Soldaten);
  // The cap is twice the soldiers. If the army already holds more, m turns negative and removes
  // the excess: with 10 soldiers, 25 mercenaries and m = 3, the cap is 20 and m becomes -5.
  if (m + field.Soeldner > cap) m = cap - field.Soeldner;
  if (pay > 0) {
    // An army beyond the cap loses mercenaries: said as such, never as a
    // negative count.
    const std::string text =
        m >= 0 ? Plural(static_cast<int32_t>(m), "hat sich kein Söldner anwerben lassen.",
                        "hat sich ein Söldner anwerben lassen.",
                        "haben sich # Söldner zum Kriegsdienst gemeldet.")
               : Plural(static_cast<int32_t>(-m), "", "hat ein Söldner das Heer verlassen.",
                        "haben # Söldner das Heer verlassen.");
    MdZeile(t, " In " + Fbn(n, 3) + " " + text);
  }
  field.Soeldner = Saturate<int32_t>(field.Soeldner + m);
  all.AktSoeldner[field.HeerKlasse] =
      Saturate<int32_t>(static_cast<int64_t>(all.AktSoeldner[field.HeerKlasse]) + m);
  // The tribe is charged the pay less the part Soeldnermenge left unspent.
  tribe.Gold = Narrow<int32_t>(tribe.Gold - pay + rest, "ZS: Gold");
}

// One castle field's recruits.
void RekrutiereFeld(int32_t f) {
  FeldTyp& field = feld[f];
  const int32_t t = field.Kontrolleur;
  // Skips fields whose controller does not exist, fields without a castle and fields with no
  // recruits ordered.
  if (!Existenz(t) || field.Burgklasse <= 0 || field.NeuRekrus == 0) return;
  if (!CheckOrderNumber(t, "ZB", field.NeuRekrus, 0, INT32_MAX)) return;
  SpielerTyp& tribe = spi[t];
  int64_t n = field.NeuRekrus;
  // At most a third of the peasants can be pressed; a negative count of peasants allows none.
  const int64_t third = std::max<int64_t>(0, tribe.Bauern / 3);
  if (third < n) {
    n = third;
    MdZeile(t, " ZB " + Strg(f) + ": Eure Preßkommandos fanden nicht mehr als " + StrInt(n) +
                   " Bauern für den Dienst in Eurem Heer.");
  }
  const int64_t p = Soldatengoldkosten(t);
  if (tribe.Gold < p * n) {
    // The count is cut to what the gold pays; for example, 95 gold at 20 per soldier gives 4.
    n = std::max<int64_t>(0, tribe.Gold) / p;
    MdZeile(t, " ZB " + Strg(f) + ": Ihr habt " +
                   Plural(static_cast<int32_t>(n), "kein Gold zum Rekrutieren.",
                          "nur Gold für einen Soldaten.", "nur Gold für # Soldaten."));
    if (n == 0) return;
  }
  SoldatenZufuegen(f, static_cast<int32_t>(n));
  MdZeile(t, " Ihr rekrutiert in " + Fbn(f, 3) + " für " + StrInt(p * n) + " G und habt danach " +
                 "folgende Heereswerte:");
  MdZeile(t, " Soldaten: " + Strg(field.Soldaten) + " (+" + StrInt(n) +
                 "), Er: " + Strg(field.Erfahrung) + ", Rü: " + Strg(field.Ruestung) +
                 ", Wa: " + Strg(field.Waffen) + ", HSF: " + StrReal(Soldatenqualitaet(f), 4, 2) +
                 ".");
  // Gold and peasants are taken after SoldatenZufuegen, using the final n.
  tribe.Gold = static_cast<int32_t>(tribe.Gold - p * n);
  tribe.Bauern = static_cast<int32_t>(tribe.Bauern - n);
  const bool halb = LiesSpSch(t, Kriegstrommel) || LiesSpSch(t, Drachenbanner);
  // The levy is 10 per recruit, halved with war drum or dragon banner; 7 recruits give 70, or 35
  // when halved.
  AnOberherrn(t, "ZB", halb ? 10 * n / 2 : 10 * n);
}

}  // namespace

void RekruIni() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) RekruSteuer[i] = 0;
}

void ZBProc(int16_t sp, std::string c) {
  const int64_t f = NextNumber(c);
  const int64_t n = NextNumber(c);
  if (!CheckOrderField(sp, "ZB", f) || !CheckOrderNumber(sp, "ZB", n, 0, INT32_MAX)) return;
  FeldTyp& field = feld[f];
  const int32_t nr = static_cast<int32_t>(f);
  if (field.Kontrolleur != sp) {
    MdZeile(sp, " ZB " + Strg(nr) + " " + StrInt(n) + ": Ihr kontrolliert " + Fbn(nr, 4) +
                    " nicht.");
    return;
  }
  if (field.Burgklasse < 1) {
    MdZeile(sp, " ZB: In " + Fbn(nr, 3) + " steht keine Burg.");
    return;
  }
  // Several ZB lines on one field add up, saturating at the int32 limit.
  field.NeuRekrus = Saturate<int32_t>(static_cast<int64_t>(field.NeuRekrus) + n);
}

void Rekrutieren() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) RekrutiereFeld(f);
}

void ZSProc() {
  EachOrder("HB", [](int32_t t, std::string c) {
    const int64_t f = NextNumber(c);
    // The HB's second number is read only to skip it; the third is the pay.
    NextNumber(c);  // the defenders
    const int64_t pay = NextNumber(c);
    RekrutiereSoeldner(t, "HB", f, pay);
  });
  // ZS lines are handled after all HB lines, so HB hiring uses the gold first.
  EachOrder("ZS", [](int32_t t, std::string c) {
    const int64_t f = NextNumber(c);
    const int64_t pay = NextNumber(c);
    RekrutiereSoeldner(t, "ZS", f, pay);
  });
}

void RekruAuszahl() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    // Only overlords that collected a positive levy get a line and gold.
    if (RekruSteuer[i] <= 0) continue;
    MdZeile(i, " Eure Unterhäuptlinge zahlen an Euch " + Strg(RekruSteuer[i]) +
                   " G für das Rekrutieren von Soldaten " + "und/oder das Anwerben von Söldnern.");
    IncGold(i, RekruSteuer[i]);
  }
}

void Enttrommeln() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    // One draw is taken for every tribe slot, whether or not it holds the drum.
    const double r = Random();
    if (r < 0.2 && LiesSpSch(i, Kriegstrommel)) {
      LoescheSpSch(i, Kriegstrommel);
      if (Existenz(i)) {
        Explanation(i, "Spielermitteilung: Enttrommeln", "");
        // The end of the blessing is announced to every tribe.
        MdZeile(AllCode, " Der Segen auf der Kriegstrommel von " + Sbn(i, 3) + " ist erloschen.");
      }
    }
    if (LiesSpSch(i, Drachenbanner)) {
      LoescheSpSch(i, Drachenbanner);
      if (Existenz(i)) MdZeile(i, " Euer Drachenbanner löst sich auf.");
    }
  }
}

}  // namespace gub
