/*
 * Runs the year-end growth of every existing tribe: peasants followed by the VB orders, slaves,
 * taxes and bazaar income, merchants moving by tax rate against the average, and pigs. Each pass
 * walks tribes 1..SpielerOg, skips those Existenz rejects, and reports to the tribe. Peasant and
 * pig growth both build on Heimatfaktor, the VFaktor of the home field's terrain. MehrKfl first
 * sums over all tribes and only then changes each one.
 */
#include "turn/economy/jahresende.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

double Heimatfaktor(const SpielerTyp& tribe) {
  return TerrainWert(VFaktor, feld[tribe.Feldnr].Terrainart);
}

// VB amount: extra food for the peasants, cut to the LE in stock.
void Zufuettern(int32_t sp, std::string c) {
  long long n = StringWert(c);
  if (!CheckOrderNumber(sp, "VB", n, 0, INT32_MAX)) return;
  SpielerTyp& tribe = spi[sp];
  if (tribe.PV[LECode] <= 0) {
    MdZeile(sp, " VB: Ihr habt keine Lebensmittel zum Zufüttern.");
    return;
  }
  if (tribe.PV[LECode] < n) {
    n = tribe.PV[LECode];
    MdZeile(sp, " VB: Ihr habt nur " + StrInt(n) + " LE zum Zufüttern.");
  }
  const long long B = tribe.Bauern;
  const double mn = tribe.MN;
  const double r1 = Random();
  // The first B LE feed at mn/2000 + 0.05·r1 + 0.1 each. Example: B 1000, n 1500, MN 50 and r1 0.5
  // give 1000 × 0.15 = 150. The next 500 LE at r2 0 add trunc(500 × 0.0667) = 33.
  double Z = std::trunc(static_cast<double>(std::min(n, B)) * (mn / 2000 + 0.05 * r1 + 0.1));
  if (n > B) {
    const double r2 = Random();
    Z += std::trunc(static_cast<double>(std::min(n - B, 2 * B)) * (mn / 3000 + 0.02 * r2 + 0.05));
  }
  // LE beyond twice the peasants count against the growth.
  if (n > 2 * B) {
    MdZeile(sp, " Euren Bauerngubs ist soo schlecht!");
    const double r3 = Random();
    Z -= std::trunc(static_cast<double>(n - 2 * B) * (mn / 3000 + 0.02 * r3 + 0.1));
  }
  // All n LE are used up, including the part that lowers Z.
  tribe.PV[LECode] -= static_cast<int32_t>(n);
  // The peasants never fall below 0.
  tribe.Bauern = SaturatedTrunc(std::max(0.0, static_cast<double>(B) + Z));
  // A loss gets no line beyond the complaint above.
  if (Z >= 0)
    MdZeile(sp, std::string(" Durch die zusätzlichen LEs vermehren sich ") + "Eure Bauern " +
                    Plural(SaturatedTrunc(Z), "leider nicht.", "um einen Gub.", "um # Gubs."));
}

}  // namespace

void MehrBau() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SpielerTyp& tribe = spi[sp];
    const double r = Random();
    // Example: VFaktor 1.0, WN 100, MN 100, r 0 and turn 9 give F = 1 + 0.05 + 0.05 + 0.01 = 1.11,
    // so the peasants grow by 11 per cent.
    const double F = Heimatfaktor(tribe) + tribe.WN / 2000.0 + tribe.MN / 2000.0 + 0.01 * r +
                     0.1 / static_cast<double>(std::max<long long>(1, all.Zugnr + 1LL));
    tribe.BauernZuwachs = SaturatedTrunc(tribe.Bauern * (F - 1));
    MdZeile(sp, " Eure Bauern vermehren sich um " + Strg(tribe.BauernZuwachs) + " Gubs.");
    tribe.Bauern = Saturate<int32_t>(static_cast<long long>(tribe.Bauern) + tribe.BauernZuwachs);
  }
  // VB orders run after the growth, so the extra food acts on the grown peasants.
  EachOrder("VB", Zufuettern);
}

void MehrSkl() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SpielerTyp& tribe = spi[sp];
    if (tribe.Sklaven <= 0) {
      MdZeile(sp, std::string(" Traurig schaut Euer Obersklavenmeister die ") +
                      "leeren Fußeisen an, die in den Sklavenquartieren von " + "der Wand baumeln.");
      continue;
    }
    const double r = Random();
    // The rate is 0.1·r − 0.05. Example: 200 slaves with r 0.8 give trunc(200 × 0.03) = 6, and r
    // 0.5 gives no change.
    const int32_t d = SaturatedTrunc(tribe.Sklaven * (0.1 * r - 0.05));
    if (d >= 0)
      MdZeile(sp, " Eure Sklaven vermehren sich " +
                      Plural(d, "nicht.", "nur um eine Kreatur.", "um # Kreaturen."));
    else
      MdZeile(sp, " Eure Aufseher haben Euren Sklavenbestand um " + Strg(-d) + " Opfer vermindert.");
    tribe.Sklaven = Saturate<int32_t>(static_cast<long long>(tribe.Sklaven) + d);
  }
}

void Steuern() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SpielerTyp& tribe = spi[sp];
    const double r1 = Random();
    const double r2 = Random();
    const double W = (1 + 0.1 * r2) - 0.1 * r1;
    // Example: 100 merchants, WI 50, tax rate 20 and W 1 give 100 × 90 × 0.2 = 1800 G.
    const int32_t S = SaturatedTrunc(tribe.Kaufleute * (60 + 0.6 * tribe.Wirtschaftsindex) *
                                     (tribe.Steuersatz / 100.0) * W);
    // Bazaars 1..29 bring 29 down to 1 per cent, every further one 1 per cent.
    long long Z = 0;
    const int32_t Bazare = tribe.Bazare;
    // Example: S 1800 with 3 bazaars gives 522 + 504 + 486 = 1512 G.
    for (int32_t j = 1; j <= std::min(Bazare, 29); ++j)
      Z += static_cast<long long>(std::trunc(S * static_cast<double>(30 - j) / 100));
    if (Bazare > 29) Z += static_cast<long long>(Bazare - 29) * static_cast<long long>(std::trunc(S * 0.01));
    const int32_t Bazargold = Saturate<int32_t>(Z);
    if (S > 0)
      MdZeile(sp, " Eure Steuereintreiber melden " + Strg(S) + " G an Einkünften von Euren Händlern.");
    else
      MdZeile(sp, std::string(" Eure Steuereintreiber sind arbeitslos: Es werden ") +
                      "keine Steuern gezahlt.");
    if (Bazargold > 0) MdZeile(sp, " Eure Bazare erwirtschafteten " + Strg(Bazargold) + " G für Euch.");
    IncGold(sp, S);
    IncGold(sp, Bazargold);
    // The index rises by 30 minus the tax rate, and not at all at 30 or above.
    ErhoeheWI(sp, Max(0, 30 - tribe.Steuersatz));
  }
}

void MehrKfl() {
  long long K = 0, T = 0, c = 0;
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    K += spi[sp].Kaufleute;
    T += spi[sp].Steuersatz;
    ++c;
  }
  // Divided by the number of tribes plus one.
  const long long a = T / (c + 1);
  const long long k = K / (c + 1);
  MdZeile(GMCode, " Durchschnittlicher Steuersatz: " + StrInt(a) + "%; durchschnittliche Händlerzahl: " +
                      StrInt(k) + " Kaufleute.");
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SpielerTyp& tribe = spi[sp];
    double d;
    // Example: average rate 20 and 200 average merchants; a tribe at 35 with 100 merchants loses
    // 15, gains 10, net −5, and its WI falls 20.
    if (tribe.Steuersatz > a)
      d = -std::trunc(static_cast<double>(tribe.Steuersatz - a) * tribe.Kaufleute / 100);
    else
      d = std::trunc(static_cast<double>(a - tribe.Steuersatz) / 75 * static_cast<double>(k));
    d += std::trunc(static_cast<double>(k) * 0.05);
    const int32_t n = SaturatedTrunc(d);
    if (n > 0) {
      MdZeile(sp, " Es " + Plural(n, "", "läßt sich ein Kaufmann", "lassen sich # Kaufleute") +
                      " bei Euch nieder.");
    } else if (n < 0) {
      MdZeile(sp, " " + Plural(-n, "", "Ein Kaufmann sucht sein Glück woanders.",
                               "# Händler suchen das Weite."));
      SenkeWI(sp, 20);
    }
    tribe.Kaufleute = Saturate<int32_t>(static_cast<long long>(tribe.Kaufleute) + n);
  }
}

void MehrSchw() {
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SpielerTyp& tribe = spi[sp];
    const double V = Heimatfaktor(tribe);
    const int32_t z =
        SaturatedTrunc(tribe.Schweine * (V * V + 0.1 * (tribe.WN / 100.0 + tribe.MN / 100.0) - 1));
    // Only growth is applied, so this pass never lowers the pigs.
    if (z <= 0) continue;
    MdZeile(sp, " Eure Schweine vermehren sich um " + Strg(z) + " Stück.");
    tribe.Schweine = Saturate<int32_t>(static_cast<long long>(tribe.Schweine) + z);
  }
}

}  // namespace gub
