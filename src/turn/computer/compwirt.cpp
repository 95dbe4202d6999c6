/*
 * Generates a computer tribe's economic orders for one turn. Each public rule checks its gates
 * against the working accounts: gold in ProdKonto[0], goods in ProdKonto, and the peasant, slave
 * and pig accounts. It draws its random numbers, writes an order through SchreibeBef, and books
 * the expected change on those accounts. Because the bookings happen at once, a later rule in the
 * same turn sees what earlier ones spent. Befehlsgrenze is checked before each order is written.
 * Ganzteil turns the doubles of the formulas into whole numbers without undefined casts.
 */
#include "turn/computer/compwirt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "turn/computer/comp.h"
#include "turn/computer/compbund.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Gold is slot 0 of the working product account, so every gold booking in this file changes
// ProdKonto[0].
int64_t& Gold() { return ProdKonto[0]; }

// Preis for an amount held to 32 bits.
int64_t P(int32_t sp, int32_t p, int64_t m) {
  // Negative amounts become 0 and large ones saturate before narrowing; for example, m = 5e9 is
  // passed as 2147483647.
  return Preis(sp, p, static_cast<int32_t>(std::clamp<int64_t>(m, 0, INT32_MAX)));
}

int64_t T() { return all.Zugnr; }

bool Schalter(int32_t sp, TribeSwitch s) { return LiesSpSch(sp, s); }

bool HatOberherr(int32_t sp) { return spi[sp].Oberherr > 0; }

// Recruits cost 10 gold each, another 10 with an overlord.
void RekrutenBuchen(int32_t sp, int64_t n) {
  // With an overlord, 100 recruits cost 2000 gold instead of 1000.
  Gold() -= 10 * n;
  if (HatOberherr(sp)) Gold() -= 10 * n;
  Bauernkonto -= n;
}

// The first field in a random order of all fields that sp controls and that
// is nobody's home; 0 none.
int32_t ZufallsNebenfeld(int32_t sp) {
  Zufall(Kfg.FeldOg);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    const int32_t f = RndZahl[i];
    if (feld[f].Kontrolleur == sp && feld[f].Spielernr == 0) return f;
  }
  return 0;
}

// Lohnt in VerkaufeProdukte sells a good only while its unit price is above this table minimum
// scaled by the market factor.
double Minimalpreis(int32_t p) { return Preistabelle[p][1] * all.MarktFaktor[p]; }

// Up to 199 tries of a site on field f while fewer than 5 RP orders stand.
void ProdstaettenAuf(int32_t sp, int32_t f, int& n) {
  // A local copy of the field's site levels. Each accepted order raises it by 10, so repeated
  // draws of the same product stop once RPErtrMax(f, p) < level + 10.
  RangeArray<int32_t, 1, Grundprodzahl> Arbeit{};
  for (int p = 1; p <= Grundprodzahl; ++p) Arbeit[p] = feld[f].Prodstaette[p];
  for (int Versuch = 1; Versuch <= 199 && n < 5; ++Versuch) {
    const int32_t r = Random(9);
    const int32_t p = r + 1;
    // Products 6 and 7 are never ordered here.
    if (p == 6 || p == 7) continue;
    if (RPErtrMax(f, p) < Arbeit[p] + 10) continue;
    const auto& k = RPTab[p];
    // Judging by the bookings below, k[1] is gold, k[2] is peasants and k[3] is slaves. Gold and
    // peasants must also leave a reserve of 1000 and 500.
    if (!(k[1] + 1000 < Gold() && k[2] + 500 < Bauernkonto && k[3] < Sklavenkonto)) continue;
    const double u = Random();
    // A further even draw thins the orders. Control of the field is tested again on every try.
    if (!(u < 0.5) || !Befehlsgrenze() || feld[f].Kontrolleur != sp) continue;
    // n is shared across both calls from ProdstaettenGruenden, so the limit of 5 covers the home
    // field and the second field together.
    SchreibeBef("RP " + Zahlwort(f) + " " + Zahlwort(p));
    ++n;
    Sklavenkonto -= k[3];
    Bauernkonto -= k[2];
    Gold() -= k[1];
    Arbeit[p] += 10;
  }
}

}  // namespace

int64_t Ganzteil(double x) {
  constexpr double Grenze = 9007199254740992.0;  // 2^53
  // x == x is false only for NaN, which yields 0.
  if (!(x == x)) return 0;
  // Clamping before the cast keeps the conversion defined: 1e300 gives 9007199254740992, and -2.7
  // truncates to -2.
  return static_cast<int64_t>(std::trunc(std::clamp(x, -Grenze, Grenze)));
}

void Sphaere(int32_t sp) {
  if (Gold() > 10000 && ProdKonto[DiamantCode] > 100 && ProdKonto[SchwefelCode] > 100 &&
      Befehlsgrenze() && Schalter(sp, SUSchalter)) {
    const double u = Random();
    // There is a 30% chance, given more than 10000 gold and over 100 diamonds and sulfur.
    if (u < 0.3) {
      SchreibeBef("SU");
      ProdKonto[DiamantCode] -= 50;
      ProdKonto[SchwefelCode] -= 50;
      Gold() -= 5000;
    }
  }
}

void Tempelpluendern(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // Plundering is an emergency when gold is below 50 per turn plus 700 (1200 in turn 10), or when
  // NotEnoughGold is set.
  bool Not = T() * 50 + 700 > Gold() || NotEnoughGold;
  if (!Not) {
    const double u = Random();
    // Otherwise, plunder when the last gold donation exceeds a random threshold between 5000 and
    // 10000.
    Not = t.LetzteTempelspendeGold > 5000 + 5000 * u;
  }
  if (Not && Befehlsgrenze()) {
    SchreibeBef("PT");
    Gold() += (t.Glaube + T()) * 200;
  }
}

void NahrungKaufen(int32_t sp) {
  if (!(NotEnoughToFressen && Gold() > 3000 && Befehlsgrenze())) return;
  const double u = Random();
  const double Stueck = RealPreis(sp, LECode, 1);
  // Spends 30 to 40% of the gold above 3000. For example, gold 8000, u = 0.5 and unit price 5 give
  // 5000 × 0.35 / 5 = 350 units.
  const int64_t Menge = Stueck > 0 ? Ganzteil((Gold() - 3000) * (0.3 + 0.1 * u) / Stueck) : 0;
  // Limited to the missing food. If the stock already covers LEKosten, i ≤ 0 and no order is
  // written.
  const int64_t i = std::min<int64_t>(LEKosten - ProdKonto[LECode], Menge);
  if (i > 1) {
    SchreibeBef("KL " + Zahlwort(i));
    Gold() -= 2 * P(sp, LECode, i);
    ProdKonto[LECode] += i;
  }
}

void SchweineSchlachten(int32_t) {
  int64_t& Essen = ProdKonto[LECode];
  if (!((LEKosten > Essen || Schweinekonto > Bauernkonto) && Befehlsgrenze() && Schweinekonto > 1))
    return;
  const double u = Random();
  // First the shortfall, at most all pigs. It is then raised to min(half the pigs, peasants ×
  // (1+u)). For example, need 500, food 300, 1000 pigs, 400 peasants and u = 0.5 give max(200,
  // min(500, 600)) = 500.
  int64_t i = std::min<int64_t>(Schweinekonto, std::max<int64_t>(0, LEKosten - Essen));
  i = std::max(i, std::min<int64_t>(Schweinekonto / 2, Ganzteil(Bauernkonto * (1 + u))));
  if (i > 10) {
    SchreibeBef("SV " + Zahlwort(i));
    Schweinekonto -= i;
    Essen += 1;
  }
}

void VerkaufeProdukte(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // The year's upkeep comes off food and gold first (floored at 0), so the sales and all later
  // rules see the stocks left after upkeep.
  ProdKonto[LECode] = std::max<int64_t>(0, ProdKonto[LECode] - LEKosten);
  Gold() = std::max<int64_t>(0, Gold() - Goldkosten);
  // Trade volume H: for example, 100 merchants, index 30 and turn 20 give 100 × 80 × 1.2 = 9600.
  // Each sale lowers it by its revenue.
  int64_t H = Ganzteil(t.Kaufleute * (t.Wirtschaftsindex + 50.0) * (1 + T() / 100.0));
  int VKBefs = 0;
  // B and C mark tribes that make or know B or C products. Such tribes keep their salt, sulfur and
  // schnaps (B), or their products up to GlibberCode (C).
  const bool B = Schalter(sp, BProduktSch) || Schalter(sp, KenntBProduktSch);
  const bool C = Schalter(sp, KenntCProduktSch) || Schalter(sp, CProduktSch);
  auto Menge = [&](int32_t p) {
    // Units that H buys at the unit price, but never more than half the stock.
    return std::min<int64_t>(H / std::max<int64_t>(1, P(sp, p, 1)), ProdKonto[p] / 2);
  };
  auto Verkauf = [&](int32_t p, int64_t j) {
    SchreibeBef("VK " + Zahlwort(p) + " " + Zahlwort(j));
    const int64_t Erloes = P(sp, p, j);
    Gold() += Erloes;
    H -= Erloes;
    ProdKonto[p] -= j;
    ++VKBefs;
  };
  auto Lohnt = [&](int32_t p) { return P(sp, p, 1) > Minimalpreis(p); };

  if (Lohnt(SalzCode) && ProdKonto[SalzCode] > 20 && Befehlsgrenze() && !B && VKBefs < 5 && H > 0) {
    const int64_t j = Menge(SalzCode);
    if (j > 10) Verkauf(SalzCode, j);
  }
  if (Lohnt(DiamantCode)) {
    const int64_t j = Menge(DiamantCode);
    if (j > 1 && Befehlsgrenze() && VKBefs < 5 && H > 0) Verkauf(DiamantCode, j);
  }
  if (Lohnt(LECode) && ProdKonto[LECode] > 100 && Befehlsgrenze() && VKBefs < 5 && H > 0) {
    const int64_t j = Menge(LECode);
    if (j > 10) Verkauf(LECode, j);
  }
  if (Lohnt(SchwefelCode) && !B && H > 0) {
    const int64_t j = Menge(SchwefelCode);
    if (j > T() + 20 && Befehlsgrenze() && VKBefs < 5) Verkauf(SchwefelCode, j);
  }
  if (Lohnt(SchnapsCode) && !B && H > 0) {
    const int64_t j = Menge(SchnapsCode);
    if (j > T() + 10 && Befehlsgrenze() && VKBefs < 5) Verkauf(SchnapsCode, j);
  }
  // Each product from ExpensiumCode to AnkhCode in stock is sold, until five VK orders stand.
  for (int32_t p = ExpensiumCode; p <= AnkhCode; ++p) {
    if (ProdKonto[p] > 0 && VKBefs < 5 && Befehlsgrenze() && !(C && p <= GlibberCode) && H > 0) {
      const int64_t j = Menge(p);
      if (j > 0) Verkauf(p, j);
    }
  }
}

void LederAusSchweinen(int32_t) {
  const FeldTyp& h = feld[Stammesland];
  if (!(Befehlsgrenze() && Schweinekonto > 100 && h.Ruestung < 90)) return;
  const double S = h.Soldaten;
  // Unarmoured soldiers at home: 500 soldiers with Ruestung 40 give 300 leather, limited to half
  // the pigs.
  int64_t i = Ganzteil(S - S * h.Ruestung / 100);
  i = std::min<int64_t>(Schweinekonto / 2, i);
  if (i > T() + 10) {
    SchreibeBef("PL " + Zahlwort(i));
    Schweinekonto -= i;
    ProdKonto[LederCode] += i;
  }
}

void BurgDaheim(int32_t sp) {
  const int64_t B = feld[Stammesland].Burgklasse;
  if (!(B < spi[sp].UnterhZahl)) return;
  // Raising class B to B+1 costs 500·((B+1)³ − B³). From B = 2 that is 500 × 19 = 9500 gold, with
  // 150 stone and a 2000 gold reserve.
  const int64_t c = Ganzteil(500.0 * std::pow(B + 1.0, 3) - 500.0 * std::pow(double(B), 3));
  if (c + 2000 < Gold() && (B + 1) * 50 < ProdKonto[SteinCode] && Befehlsgrenze() &&
      HeimatEigen(sp)) {
    SchreibeBef("EB " + Zahlwort(Stammesland));
    Gold() -= c;
    ProdKonto[SteinCode] -= (B + 1) * 50;
  }
}

void BurgAnderswo(int32_t sp) {
  // A single random field is tried. A castle there costs 500 gold and 50 stone.
  const int32_t r = Random(Kfg.FeldOg);
  const int32_t f = r + 1;
  if (feld[f].Kontrolleur == sp && feld[f].Burgklasse == 0 && ProdKonto[SteinCode] > 50 &&
      Gold() > 3000 && Befehlsgrenze()) {
    SchreibeBef("EB " + Zahlwort(f));
    Gold() -= 500;
    ProdKonto[SteinCode] -= 50;
  }
}

void RekrutenDaheim(int32_t sp) {
  if (!(Gold() > 2000)) return;
  const int32_t r5 = Random(5);
  // Recruits only while the soldier total is below peasants / (4 + r5).
  if (!(GenSoldatensumme(sp) < Bauernkonto / (4 + r5))) return;
  const int32_t r6 = Random(6);
  // 30 gold per head above a 2000 reserve, and at most peasants / (7 + r6). For example, gold
  // 5000, 1400 peasants and r6 = 0 give min(100, 200) = 100.
  const int64_t i = std::min<int64_t>((Gold() - 2000) / 30, Bauernkonto / (7 + r6));
  if (i > 0 && Befehlsgrenze() && HeimatEigen(sp)) {
    SchreibeBef("ZB " + Zahlwort(Stammesland) + " " + Zahlwort(i));
    RekrutenBuchen(sp, i);
  }
}

void RekrutenAnderswo(int32_t sp) {
  if (!(Gold() > 3000 && GenSoldatensumme(sp) < Bauernkonto / 5)) return;
  const int32_t r = Random(100);
  if (!(r < 50) || !Befehlsgrenze()) return;
  const int32_t f = ZufallsNebenfeld(sp);
  // The chosen field needs a castle.
  if (f == 0 || feld[f].Burgklasse <= 0) return;
  const int32_t r6 = Random(6);
  const int64_t j = std::min<int64_t>((Gold() - 2000) / 30, Bauernkonto / (7 + r6));
  if (j > 0) {
    SchreibeBef("ZB " + Zahlwort(f) + " " + Zahlwort(j));
    RekrutenBuchen(sp, j);
  }
}

void Magielevel(int32_t sp) {
  if (!(Befehlsgrenze() && Gold() > 4000)) return;
  const double u = Random();
  const int64_t MN = spi[sp].MN;
  // Full investment is certain above 10000 gold and likelier the more gold there is.
  if (10000 * u < Gold()) {
    const int64_t i = std::min<int64_t>((Gold() - 3500) / 2, 30000);
    // For example, MN = 10 and i = 5000 give sqrt((500 + 4500) / 10) − 10 = 12.
    const int64_t j = Ganzteil(std::sqrt((5.0 * MN * MN + 0.9 * i) / 10) - MN);
    if (j > 0 && i >= 1000) {
      SchreibeBef("SM " + Zahlwort(j) + " " + Zahlwort(i));
      Gold() -= i;
    }
  } else if (MN >= 10) {
    SchreibeBef("SM 1 1000");
    Gold() -= 1000;
  } else {
    SchreibeBef("SM " + Zahlwort(10 - MN) + " 1200");
    Gold() -= 1200;
  }
}

void Wissenschaft(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  if (!(Gold() > 2000 && t.WNLevel > t.WN && MaxWN(sp) > t.WN)) return;
  // 150 gold per missing level, keeping 2000 gold. For example, WNLevel 8 and WN 5 give 450.
  const int64_t i = std::min<int64_t>(Gold() - 2000, (t.WNLevel - t.WN) * 150LL);
  if (i > 0 && Befehlsgrenze()) {
    SchreibeBef("VW " + Zahlwort(i));
    Gold() -= i;
  }
}

void BauernVersklaven(int32_t) {
  if (!(T() * 20 + 600 < Bauernkonto && Sklavenkonto < 40 && Befehlsgrenze())) return;
  const double u = Random();
  // A random share of the peasants above 600 + 20·turn, capped so the slave account reaches at
  // most 100. Fewer than 10 writes no order.
  const int64_t i = std::min<int64_t>(100 - Sklavenkonto, Ganzteil((Bauernkonto - 600 - 20 * T()) * u));
  if (i >= 10) {
    SchreibeBef("BX " + Zahlwort(i));
    Sklavenkonto += i;
    Bauernkonto -= i;
  }
}

void SklavenBefreien(int32_t sp) {
  if (!Befehlsgrenze()) return;
  const int32_t r = Random(100);
  const int64_t Sklaven = spi[sp].Sklaven;
  int64_t& Essen = ProdKonto[LECode];
  if (!(r < 40 && Sklaven > 100 && Essen > 100 && Gold() > 3000)) return;
  // Each freed slave costs 5 gold and 1 LE. The amount is limited by slaves, food and the gold
  // above 3000, then cut by a random fraction.
  int64_t i = std::min(Sklaven, std::min<int64_t>(Essen, (Gold() - 3000) / 5));
  const double u = Random();
  i = Ganzteil(i * u);
  if (i > 10) {
    SchreibeBef("BS " + Zahlwort(i));
    Gold() -= 5 * i;
    Essen -= i;
    Sklavenkonto -= i;
    Bauernkonto += i;
  }
}

void SklavenKaufen(int32_t) {
  if (!(Gold() > 2000)) return;
  const int32_t r = Random(100);
  if (!(r < 50) || !Befehlsgrenze()) return;
  const int32_t Angebot = Random(static_cast<int32_t>(std::min<int64_t>(50000, Gold() - 2000)));
  // For example, turn 10 and offer 10000 give min(9000, 5500) = 5500 gold. With r5 = 3, the order
  // asks for 5500 / 20 = 275 slaves.
  const int64_t i = std::min<int64_t>(T() * 500 + 4000, 500 + Angebot / 2);
  const int32_t r5 = Random(5);
  SchreibeBef("KS " + Zahlwort(i / (T() + 7 + r5)) + " " + Zahlwort(i));
  Gold() -= i;
}

void SklavenVerkaufen(int32_t sp) {
  if (!(Sklavenkonto > 50)) return;
  const int32_t r = Random(100);
  if (!(r < 50) || !Computerstamm(sp)) return;
  // Keeps 50 slaves. The asking price is (turn + 10 + r5) per slave.
  const int64_t i = Random(static_cast<int32_t>(std::min<int64_t>(50000, Sklavenkonto - 50)));
  if (i > 0 && Befehlsgrenze()) {
    const int32_t r5 = Random(5);
    SchreibeBef("AS " + Zahlwort(i) + " " + Zahlwort((T() + 10 + r5) * i));
    Sklavenkonto -= i;
  }
}

void SchweineKaufen(int32_t) {
  int64_t& Essen = ProdKonto[LECode];
  if (!(Gold() > 2000 && Essen > 100)) return;
  const int32_t r = Random(100);
  if (!(r < 50)) return;
  int64_t i = Random(static_cast<int32_t>(std::min<int64_t>(Essen, 32767)));
  // If the pigs would cost more than a third of the gold, the count drops to gold / 30. For
  // example, gold 6000 and 500 pigs give 200 pigs.
  if (10 * i > Gold() / 3) i = Gold() / 30;
  if (i > 0 && Befehlsgrenze()) {
    SchreibeBef("KV " + Zahlwort(i));
    Gold() -= 10 * i;
    Essen -= i;
    Schweinekonto += i;
  }
}

void BazarBauen(int32_t sp) {
  const int64_t Bazare = spi[sp].Bazare;
  // Another bazaar needs 110 more merchants than bazaars, Bazare + 10 wood and 20·Bazare + 1500
  // gold.
  if (Bazare + 110 < spi[sp].Kaufleute && Bazare + 10 < ProdKonto[HolzCode] &&
      Bazare * 20 + 1500 < Gold() && Befehlsgrenze()) {
    SchreibeBef("RB 1");
    Gold() -= Bazare * 20 + 200;
    ProdKonto[HolzCode] -= Bazare + 10;
  }
}

void PHBefehle(int32_t sp) {
  std::string s;
  int Paare = 0;
  int c = 1;
  const bool B = Schalter(sp, BProduktSch);
  const bool C = Schalter(sp, CProduktSch);
  for (int32_t j = ExpensiumCode; j <= AnkhCode; ++j) {
    // B tribes can make products up to GlibberCode; C tribes can make GranateCode to KolossCode.
    const bool machbar = (B && j <= GlibberCode) || (C && j >= GranateCode && j <= KolossCode);
    if (!(machbar && Befehlsgrenze() && c < 3)) continue;
    int64_t k = 100;
    for (const Zutat& z : KompositionsTab[j]) {
      // k starts at 100 and drops to what the scarcest ingredient allows. An ingredient needing 3
      // per unit with 150 in stock gives k = 50.
      if (z[1] > 0 && z[2] > 0 && ProdKonto[z[1]] < k * z[2]) k = ProdKonto[z[1]] / z[2];
    }
    if (k > 0) {
      s += " " + Zahlwort(j) + " " + Zahlwort(k);
      ++Paare;
      // Ingredients are booked at once, so later products compete for what remains.
      for (const Zutat& z : KompositionsTab[j])
        if (z[1] > 0) ProdKonto[z[1]] -= k * z[2];
    }
    // Pairs go three to an order. Once c reaches 3, no more products are taken, and any partial
    // group is written after the loop.
    if (Paare == 3 && c <= 2) {
      SchreibeBef("PH" + s);
      ++c;
      s.clear();
      Paare = 0;
    }
  }
  if (!s.empty()) SchreibeBef("PH" + s);
}

void ProdstaettenGruenden(int32_t sp) {
  int n = 0;
  ProdstaettenAuf(sp, Stammesland, n);
  if (n < 5) {
    // Then one random controlled field that is nobody's home, with the remaining order count.
    const int32_t f = ZufallsNebenfeld(sp);
    if (f > 0) ProdstaettenAuf(sp, f, n);
  }
}

void Steuerfestsetzen(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  const int64_t R = t.Steuersatz;
  int64_t i = R;
  // Many merchants move the rate a third of the way to 99 (30 becomes 53). Few merchants halve it.
  // An order is written only on a change.
  if (T() * 20 + 150 < t.Kaufleute)
    i = R + (99 - R) / 3;
  else if (T() * 5 + 70 > t.Kaufleute)
    i = R / 2;
  if (i != R && Befehlsgrenze()) SchreibeBef("ST " + Zahlwort(i));
}

void VasallenUnterstuetzen(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  if (!(t.UnterhZahl > 0 && !HatOberherr(sp) && Gold() > 4000)) return;
  int k = 0;
  for (int32_t v = 1; v <= Kfg.SpielerOg; ++v) {
    if (v == sp || spi[v].Oberherr != sp) continue;
    if (!(Befehlsgrenze() && Existenz(v) && Computerstamm(v) && k < 5)) continue;
    const int32_t Ziel = spi[v].Feldnr;
    const double u = Random();
    // 5 gold per soldier on the vassal's home field, times 1 to 1.5. For example, 200 soldiers and
    // u = 0.4 give 1200, paid only if at least 100 and at most half the gold.
    const int64_t j = Ganzteil((1 + 0.5 * u) * (feld[Ziel].Soldaten * 5.0));
    if (100 <= j && j <= Gold() / 2 && spi[v].FUAusnutzer != sp) {
      Gold() -= j;
      SchreibeBef("FU " + Zahlwort(Ziel) + " " + Zahlwort(j));
      ++k;
    }
  }
}

void Tempelspende(int32_t sp) {
  if (!Befehlsgrenze()) return;
  const SpielerTyp& t = spi[sp];
  const int64_t L = t.LetzteTempelspendeGold;
  int64_t i = 0;
  // Above max(L + 1000, 2000) gold, the donation is L + 400, held within 100 to 10000. For
  // example, L = 3000 and gold 5000 give 3400.
  if (std::max<int64_t>(L + 1000, 2000) < Gold())
    i = std::min<int64_t>(10000, std::max<int64_t>(100, L + 400));
  else if (Gold() > 1000)
    i = 100;
  if (i < 100) return;
  if (Schalter(sp, DSSch)) {
    // With a standing donation already set, nothing is ordered or booked.
    if (t.Dauerspende != 0) return;
    SchreibeBef("DS " + Zahlwort(i));
  } else {
    SchreibeBef("TE " + Zahlwort(i));
  }
  Gold() -= i;
}

void Diamantenspende(int32_t sp) {
  const int64_t L = spi[sp].LetzteTempelspendeDiamanten;
  int64_t& Dia = ProdKonto[DiamantCode];
  if (!(Befehlsgrenze() && Schalter(sp, TDSchalter) && std::max<int64_t>(L, 10) < Dia)) return;
  const int32_t r = Random(100);
  if (!(r < 40)) return;
  const double u = Random();
  // At least the last diamond donation, otherwise a random part of up to half the stock.
  const int64_t i = std::max<int64_t>(L, Ganzteil(Dia * 0.5 * u));
  if (i > 0) {
    SchreibeBef("TD " + Zahlwort(i));
    Dia -= i;
  }
}

void Karawanen(int32_t sp) {
  std::string KAStr;
  int Woerter = 0;
  const int32_t Klassen = feld[Stammesland].Burgklasse;
  const bool KA = Schalter(sp, KASch);
  // One caravan per castle class of the home field, each to the first acceptable tribe in a fresh
  // random order.
  for (int32_t c = 1; c <= Klassen; ++c) {
    int32_t j = 1;
    int32_t z = 0;
    Zufall(Kfg.SpielerOg);
    while (j <= Kfg.SpielerOg) {
      const int32_t k = RndZahl[j];
      bool abgelehnt = !Existenz(k);
      if (!abgelehnt) {
        const int32_t r = Random(100);
        // A higher tax rate makes rejection likelier. Non-allies are refused in the first half of
        // the order positions. The gold test uses the balance reduced by earlier caravans.
        abgelehnt = spi[k].Steuersatz >= r || Gold() <= 1200 || k == sp ||
                    (!Buendnispartner(sp, k) && j <= GenSpielerzahl() / 2) ||
                    Ganzteil(3 * Entfernung(Stammesland, spi[k].Feldnr)) > ProdKonto[HolzCode];
      }
      if (!abgelehnt) {
        z = k;
        break;
      }
      ++j;
    }
    if (z == 0 || !Befehlsgrenze()) continue;
    const int32_t Ziel = spi[z].Feldnr;
    // With KA, up to six targets go into one KA order, and further ones get KW orders.
    if (!KA || Woerter > 5) {
      SchreibeBef("KW " + Zahlwort(Ziel) + " 1000 0");
    } else {
      KAStr += " " + Zahlwort(Ziel);
      ++Woerter;
    }
    Gold() -= 1000;
    ProdKonto[HolzCode] -= Ganzteil(3 * Entfernung(Stammesland, Ziel));
  }
  if (KA && !KAStr.empty() && Befehlsgrenze()) SchreibeBef("KA" + KAStr);
}

void BauernVerpflegen(int32_t sp) {
  int64_t& Essen = ProdKonto[LECode];
  if (!(Essen > 0 && Befehlsgrenze())) return;
  // Two LE per peasant, limited to the food left.
  const int64_t i = std::min<int64_t>(Essen, spi[sp].Bauern * 2LL);
  SchreibeBef("VB " + Zahlwort(i));
  Essen -= i;
}

}  // namespace gub
