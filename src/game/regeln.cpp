/*
 * Evaluates game rules over the tribe records spi, the field records feld and the game record all,
 * all of them read in place. The two-argument Stammesversorgung and NachdenAbbuchungen count the
 * soldiers with Soldatensumme, then hand over to the overloads that take the sum S, so both forms
 * give the same result. The medal functions all go through MedalHeld on the tribe's Ordensklasse
 * bits, and SetzeSonderOrden is the only one that writes such a bit. OHAbgabe feeds
 * SoeldnerKosten, and HasDrumOrBanner gives the same halving test to all three price rules.
 */
#include "game/regeln.h"

#include <algorithm>
#include <limits>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

// True when the tribe has either the Kriegstrommel or the Drachenbanner switch; the levy, soldier
// and mercenary prices all take their reduced value on this one test.
bool HasDrumOrBanner(int32_t sp) {
  return LiesSpSch(sp, Kriegstrommel) || LiesSpSch(sp, Drachenbanner);
}

// One per-cent quality term of an army, raised by the field's mystic switch.
double QualityTerm(int32_t f, FieldSwitch mystik, double perCent, double mystikFaktor) {
  // For example, 30 per cent gives 0.3. With the mystic switch on and two ankhs (factor 2.5), it
  // gives 0.75.
  double term = perCent / 100.0;
  if (LiesFeldSch(f, mystik)) term = term * mystikFaktor;
  return term;
}

// Medal numbers index the tribe's Ordensklasse bit array directly.
bool MedalHeld(int32_t sp, int32_t medal) {
  return GetArrBit(spi[sp].Ordensklasse.v, medal);
}

}  // namespace

// ---- Armies -------------------------------------------------------------------

double Soldatenqualitaet(int32_t f) {
  const FeldTyp& F = feld[f];
  const int32_t K = F.Kontrolleur;
  const bool controlled = IsTribeNumber(K);
  // Medals raise the moral only for a tribe controller with switch Ordenwaermer; an uncontrolled
  // field or a tribe without the switch adds 0.
  const int32_t n = controlled && LiesSpSch(K, Ordenwaermer) ? Ordenszahl(K) : 0;
  // The mystic factor grows by 0.5 per ankh: 0 ankhs give 1.5, 2 ankhs give 2.5. It is applied
  // only to terms whose mystic switch is set on the field.
  const double m = 0.5 * F.Ankhs + 1.5;
  const double moral =
      QualityTerm(f, MoralMystik, static_cast<double>(n) * OrdenWaermerFaktor + F.Moral, m);
  const double erfahrung = QualityTerm(f, ErfahrungsMystik, F.Erfahrung, m);
  const double ruestung = QualityTerm(f, RuestungsMystik, F.Ruestung, m);
  const double waffen = QualityTerm(f, WaffenMystik, F.Waffen, m);
  // Each term adds to 1 and the four factors multiply: all terms 0 give 1.0, and moral 0.2 with
  // the others 0 gives 1.2.
  double s = (1 + moral) * (1 + erfahrung) * (1 + ruestung) * (1 + waffen);
  if (controlled) {
    const SpielerTyp& k = spi[K];
    // Only a tribe controller adds these factors. For example, rank 2, Killfaktor 10 and ZUFaktor
    // 0 multiply by 1.2 × 1.1 × 1 = 1.32.
    s = s * (1 + 0.1 * k.Rang) * (1 + 0.01 * k.Killfaktor) * (1 + 0.01 * k.ZUFaktor);
  }
  // Army class 1 keeps the value (×1.0), class 2 gives ×1.1 and class 3 gives ×1.2.
  return s * (0.9 + F.HeerKlasse / 10.0);
}

// ---- Upkeep ---------------------------------------------------------------------

void Stammesversorgung(int32_t sp, int32_t& Goldkosten, int32_t& LEKosten) {
  Stammesversorgung(sp, Soldatensumme(sp), Goldkosten, LEKosten);
}

void Stammesversorgung(int32_t sp, int32_t S, int32_t& Goldkosten, int32_t& LEKosten) {
  const SpielerTyp& t = spi[sp];
  // The cast comes before the multiplication, so S times the per-soldier upkeep is formed in 64
  // bits. For example, 1000 soldiers with ZusatzUnterhalt 1 and 2 magicians cost 3000 + 200 = 3200
  // gold.
  const long long gold = S * (2 + static_cast<long long>(t.ZusatzUnterhalt)) +
                         100LL * t.Magier + 20LL * t.Priester + 5LL * t.Wissenschaftler;
  const long long le = S + static_cast<long long>(t.Magier) + 2LL * t.Priester +
                       t.Wissenschaftler + t.Bauern + t.Sklaven;
  Goldkosten = Saturate<int32_t>(gold);
  LEKosten = Saturate<int32_t>(le);
}

void NachdenAbbuchungen(int32_t sp, int32_t& GoldKonto, int32_t& LEKonto, bool& NotEnoughGold,
                        bool& NotEnoughToFressen, bool& KaufleuteAusland) {
  NachdenAbbuchungen(sp, Soldatensumme(sp), GoldKonto, LEKonto, NotEnoughGold, NotEnoughToFressen,
                     KaufleuteAusland);
}

void NachdenAbbuchungen(int32_t sp, int32_t S, int32_t& GoldKonto, int32_t& LEKonto,
                        bool& NotEnoughGold, bool& NotEnoughToFressen, bool& KaufleuteAusland) {
  const SpielerTyp& t = spi[sp];
  // Works on local copies of the accounts, so the tribe record is left unchanged.
  long long gold = t.Gold;
  long long le = t.PV[LECode];
  NotEnoughGold = false;
  NotEnoughToFressen = false;
  KaufleuteAusland = false;
  // Books one group against both accounts. An account that goes below 0 is set back to 0 and its
  // flag raised. Because every cost is booked against the clamped value, the result equals max(0,
  // start − total cost).
  auto book = [&](long long goldCost, long long leCost) {
    gold -= goldCost;
    le -= leCost;
    if (le < 0) {
      le = 0;
      NotEnoughToFressen = true;
    }
    if (gold < 0) {
      gold = 0;
      NotEnoughGold = true;
    }
  };
  book(S * (2 + static_cast<long long>(t.ZusatzUnterhalt)), S);
  book(100LL * t.Magier, t.Magier);
  book(20LL * t.Priester, 2LL * t.Priester);
  book(5LL * t.Wissenschaftler, t.Wissenschaftler);
  book(0, t.Bauern);
  book(0, t.Sklaven);
  // The merchants turn at most Kaufleute units of LE into gold at the tribe's LE price, limited to
  // the LE still left. The LE account is then lowered by the full Kaufleute count.
  const int32_t bought = static_cast<int32_t>(std::min<long long>(le, t.Kaufleute));
  gold += Preis(sp, LECode, bought);
  le -= t.Kaufleute;
  // Raised only when the food flag is still clear, so it marks a shortfall caused by the merchants
  // alone. For example, LE 30 and 50 merchants: 30 are sold, LE reaches −20, this flag is set and
  // LE is then held at 0.
  if (le < 0 && !NotEnoughToFressen) KaufleuteAusland = true;
  le = std::max(0LL, le);
  GoldKonto = Saturate<int32_t>(gold);
  LEKonto = Saturate<int32_t>(le);
}

int32_t Gesamtbevoelkerung(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  const long long sum = static_cast<long long>(t.Bauern) + t.Sklaven + t.Magier + t.Priester +
                        t.Wissenschaftler + t.Kaufleute + Soldatensumme(sp);
  return Saturate<int32_t>(sum);
}

int32_t GesamtDE(int32_t sp, int32_t Code) {
  long long sum = 0;
  // Field numbers run 1..FeldOg, and only fields whose controller is sp add their count of sites
  // of kind Code.
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Kontrolleur == sp) sum += feld[f].Prodstaette[Code];
  return Saturate<int32_t>(sum);
}

// ---- Levies and prices ----------------------------------------------------------

int32_t OHAbgabe(int32_t sp) {
  // An Oberherr below 1 means the tribe has no overlord and pays no levy.
  if (spi[sp].Oberherr < 1) return 0;
  return HasDrumOrBanner(sp) ? 5 : Oberherrnabgabe;
}

int32_t Soldatengoldkosten(int32_t sp) {
  // For example, a tribe with an overlord and the war drum pays 20 / 2 = 10.
  const int32_t kosten = spi[sp].Oberherr >= 1 ? 20 : 10;
  return HasDrumOrBanner(sp) ? kosten / 2 : kosten;
}

int16_t SoeldnerKosten(int32_t sp, int32_t Klasse) {
  const int32_t k = std::clamp<int32_t>(Klasse, 1, MaxHKlassen);
  const SpielerTyp& t = spi[sp];
  double p = all.Soeldnerpreis[k];
  if (t.Feldnr > 0 && IsFieldNumber(t.Feldnr)) {
    const FeldTyp& h = feld[t.Feldnr];
    if (h.Terrainart >= 1 && h.Terrainart <= Terrainzahl) p = p * SoeldnerTerrMod[h.Terrainart];
    // The home field's moral and the economy index scale the price by 400 over their sum plus 300.
    // Moral 50 and index 50 keep it (400/400); moral 100 and index 100 give 0.8.
    p = p * 400 / (h.Moral + t.Wirtschaftsindex + 300);
  }
  // Moderate prices halve only the part above the class's base price: a price of 60 on a base of
  // 20 becomes 40.
  if (LiesAllSch(MaessigeSoeldnerpreise)) p = (p - SoeGrundpreis[k]) / 2 + SoeGrundpreis[k];
  // A tribe that does not know army classes gets the class-1 base price, replacing every step
  // above. The halving and the levy below still apply.
  if (!LiesSpSch(sp, KenntHeeresKlassen)) p = SoeGrundpreis[1];
  if (HasDrumOrBanner(sp)) p = p / 2;
  p = p + OHAbgabe(sp);
  return Narrow<int16_t>(Trunc(p), "SoeldnerKosten");
}

// ---- Small tests and texts ---------------------------------------------------------

std::string Kurzname(const std::string& a, int32_t Laenge) {
  // The size is widened before the compare because Laenge is signed. For example, ("Abendland", 5)
  // gives "Aben»", and Laenge 0 gives just "»".
  if (static_cast<long long>(a.size()) <= Laenge) return a;
  return a.substr(0, static_cast<std::size_t>(std::max(0, Laenge - 1))) + "»";
}

int16_t RPErtrMax(int32_t f, int32_t p) {
  if (!IsFieldNumber(f)) {
    Fehlermeldung("RPErtrMax: Feld " + Strg(f) + "?");
    return 0;
  }
  if (p < 1 || p > Grundprodzahl) {
    Fehlermeldung("RPErtrMax: Produkt " + Strg(p) + "?");
    return 0;
  }
  const int t = feld[f].Terrainart;
  // A terrain outside 1..Terrainzahl gives a cap of 0.
  int16_t cap = t >= 1 && t <= Terrainzahl ? RPErtrOg[t][p] : 0;
  // GuteErnte only raises the cap to 80; a higher table value is kept.
  if (LiesFeldSch(f, GuteErnte)) cap = std::max<int16_t>(cap, 80);
  return cap;
}

bool LahmesSpiel() { return LiesAllSch(SpielistLahm); }

std::string Genus(int32_t sp, const std::string& m, const std::string& w) {
  return IsTribeNumber(sp) && LiesSpSch(sp, Weiblich) ? w : m;
}

bool Bewohnbar(int32_t Terrainart) { return Terrainart != See && Terrainart != Vulkan; }

// ---- Medals -----------------------------------------------------------------------

int16_t HoechsteAuszeichnung(int32_t sp) {
  // Searching downward from OrdenOg makes the first medal found the highest one. Medals numbered
  // above OrdenOg are never looked at here, although Ordenszahl counts up to MaxOrden.
  for (int16_t i = OrdenOg; i >= 1; --i)
    if (MedalHeld(sp, i)) return i;
  return 0;
}

int16_t Ordenszahl(int32_t sp) {
  int16_t n = 0;
  for (int32_t i = 1; i <= MaxOrden; ++i)
    if (MedalHeld(sp, i)) ++n;
  return n;
}

bool UeberhauptEinOrden(int32_t sp) { return Ordenszahl(sp) > 0; }

void SetzeSonderOrden(int32_t sp, int32_t Sonderorden) {
  // Returns before any message, so awarding a held medal twice writes nothing.
  if (Sonderorden < 1 || Sonderorden > MaxOrden || MedalHeld(sp, Sonderorden)) return;
  MdZeile(sp, " .RC .");
  if (!LiesSpSch(sp, KenntOrden)) {
    Explanation(sp, "Orden", "");
    SetzeSpSch(sp, KenntOrden);
  }
  Explanation(sp, "Ordensverleihung", Underscore(Ordensname[Sonderorden]));
  MdZeile(sp, " .RC .");
  // The bit is set only after the messages, so MedalHeld is still false while they are written.
  SetArrBit(spi[sp].Ordensklasse.v, Sonderorden);
}

// ---- Gold and bazaars ------------------------------------------------------------

void BerechneDurchschnittsgold() {
  long long sum = 0;
  long long count = 0;
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p) {
    // Tribes that no longer exist count neither their gold nor themselves.
    if (!Existenz(p)) continue;
    sum += spi[p].Gold;
    ++count;
  }
  // The divisor is at least 1, so with no tribe the average is 0; the division truncates.
  all.Durchschnittsgold = Narrow<int32_t>(sum / std::max(1LL, count), "Durchschnittsgold");
}

void BerechneBazarKosten(int32_t AltBazare, int32_t NeuBazare, int32_t& Goldkosten,
                         int32_t& Kauflkosten, int32_t& Holzkosten) {
  const long long alt = AltBazare;
  const long long neu = NeuBazare;
  const long long I = alt + neu;
  // The difference of two triangular numbers is the sum of alt .. alt + neu − 1. For example, alt
  // 3 and neu 2 give 10 − 3 = 7 (3 + 4), so wood and merchants cost 27 and gold costs 400 + 140 =
  // 540.
  const long long D = I * (I - 1) / 2 - alt * std::max(0LL, alt - 1) / 2;
  Holzkosten = Saturate<int32_t>(10 * neu + D);
  Kauflkosten = Saturate<int32_t>(10 * neu + D);
  Goldkosten = Saturate<int32_t>(200 * neu + 20 * D);
}

}  // namespace gub
