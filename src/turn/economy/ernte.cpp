/*
 * Draws the year's harvest indices into all.Ernte, then lets each field whose controller exists
 * add its production-site, snake-pit and gold-mine yields to that tribe's stocks, and finally lets
 * each existing tribe lose rotten food and harvest LE with its peasants and slaves. Ernte runs
 * these steps in that order because every yield reads all.Ernte, and the per-tribe sums of site
 * yields become PZuwachs. MinusPrd separately wears down sites, pits and mines unit by unit.
 */
#include "turn/economy/ernte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

using Jahresproduktion = std::vector<std::array<long long, Grundprodzahl + 1>>;

// One harvest index: Mitte and the spread Z2 x r x r div 10 either way,
// held within Unten + Random(20) .. 250 - Random(20).
int16_t Index(long long Z2, int32_t Mitte, int32_t Unten) {
  const int32_t U = 250 - Random(20);
  const int32_t L = Random(20) + Unten;
  const int32_t x1 = Random(10);
  const int32_t x2 = Random(10);
  // Z2 grows with the turn (turn 10 gives Z2 = 6), so the spread widens over the game; X pulls
  // down and Y pushes up independently, e.g. x1 = 3, x2 = 4 give X = 6 x 12 / 10 = 7, y1 = y2 = 5
  // give Y = 15, so Mitte 100 becomes 108 before clamping.
  const long long X = Z2 * x1 * x2 / 10;
  const int32_t y1 = Random(10);
  const int32_t y2 = Random(10);
  const long long Y = Z2 * y1 * y2 / 10;
  return static_cast<int16_t>(std::min<long long>(U, std::max<long long>(L, Mitte + Y - X)));
}

void Ernteindex() {
  const long long Z2 = all.Zugnr / 2 + 1;
  for (int i = 1; i <= Prodzahl; ++i) all.Ernte[i] = Index(Z2, 100, 30);
  // LE gets its own draw around 150 with a floor of 50, written after the loop's draws.
  all.Ernte[LECode] = Index(Z2, 150, 50);
  // The switch is consumed, so it cuts only this year's LE index to three quarters, e.g. 160
  // becomes 120.
  if (LiesAllSch(MieseWolkenErnte)) {
    LoescheAllSch(MieseWolkenErnte);
    all.Ernte[LECode] = static_cast<int16_t>(Round(all.Ernte[LECode] * 0.75));
  }
}

void Mehr(int32_t& Vorrat, long long n) {
  Vorrat = Saturate<int32_t>(static_cast<long long>(Vorrat) + n);
}

// A yield of real arithmetic: cut towards zero, never below 0.
long long Ertrag(double x) { return std::max<long long>(0, SaturatedTrunc(x)); }

bool Lavaprodukt(int k) { return k == 2 || k == 3 || k == 4 || k == 5 || k == 8 || k == 9; }

void Produktionsstaetten(Jahresproduktion& Summe) {
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    const int32_t s = field.Kontrolleur;
    if (!Existenz(s)) continue;
    SpielerTyp& tribe = spi[s];
    for (int k = 1; k <= Grundprodzahl; ++k) {
      if (field.Prodstaette[k] <= 0) continue;
      // The price profile enters as (200 - profile) / 100, so profile 100 gives factor 1 and lower
      // profiles more; 10 sites at index 100, WN 0, Burgklasse 1, terrain value 1 and profile 100
      // yield 10.
      long long E = Ertrag(field.Prodstaette[k] * static_cast<double>(all.Ernte[k]) / 100 *
                           (1 + tribe.WN / 100.0) * (field.Burgklasse / 10.0 + 0.9) *
                           TerrainWert(ProdErtrTb[k], field.Terrainart) *
                           (200 - tribe.Preisprofil[k]) / 100);
      // A strike halves this year's yield even when the draw below ends it; the chance to end it
      // is WN/500 + 2 %, e.g. 10 % at WN 40.
      if (field.HalbeKraft[k]) {
        E /= 2;
        const double r = Random();
        if (r < tribe.WN / 500.0 + 0.02) {
          MdZeile(s, " " + ProdStName[k] + " in " + Fbn(f, Dativ) + ": " +
                         "Ihr habt Euren Arbeitern dort wieder Mores " + "lehren können.");
          field.HalbeKraft[k] = false;
        }
      }
      // Fresh lava doubles only the products Lavaprodukt names; factories then multiply by their
      // count plus one (two factories triple the yield), a negative factory stock counting as
      // none.
      if (LiesFeldSch(f, LavaSch) && Lavaprodukt(k)) E *= 2;
      E *= std::max<long long>(0, tribe.PV[FabrikCode]) + 1;
      Mehr(tribe.PV[k], E);
      Summe[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] += E;
    }
  }
  // PZuwachs is set only for existing tribes and left untouched for products 6 and 7.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    for (int k = 1; k <= Grundprodzahl; ++k)
      if (k != 6 && k != 7)
        spi[sp].PZuwachs[k] = Saturate<int16_t>(Summe[static_cast<std::size_t>(sp)][static_cast<std::size_t>(k)]);
  }
}

// A treasure of the gold mine in f, found with chance 3 x GoldMine per cent
// where Voraussetzung holds: the short explanation once the tribe knows it.
void Schatz(int32_t f, int32_t s, bool Voraussetzung, FieldSwitch Gefunden, TribeSwitch Kennt,
            const std::string& Kurz, const std::string& Lang, const std::string& Parameter,
            int Produkt, int32_t Menge) {
  if (!Voraussetzung) return;
  const double r = Random();
  // The chance is 3 % per gold-mine unit, e.g. 6 % with two; no draw is made when the precondition
  // fails.
  if (r * 100 >= 3.0 * feld[f].GoldMine) return;
  if (LiesSpSch(s, Kennt)) {
    Explanation(s, Kurz, Parameter);
  } else {
    Explanation(s, Lang, Parameter);
    SetzeSpSch(s, Kennt);
  }
  SetzeFeldSch(f, Gefunden);
  Mehr(spi[s].PV[Produkt], Menge);
}

void GrubenUndMinen() {
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    const int32_t s = field.Kontrolleur;
    if (!Existenz(s)) continue;
    if (field.Schlangengrube > 0) {
      Mehr(spi[s].PV[NatternblutCode], field.Schlangengrube);
      MdZeile(s, " Die Schlangengrube in " + Fbn(f, Dativ) + " bringt " + Strg(field.Schlangengrube) +
                     " e Natternblut.");
    }
    if (field.GoldMine > 0) {
      const int32_t Gold = 1000 * field.GoldMine;
      IncGold(s, Gold);
      MdZeile(s, " Aus der Goldmine in " + Fbn(f, Dativ) + " fließen " + Strg(Gold) +
                     " Goldohren in Euren Staatsschatz.");
      // Diamonds, then the ring, then the Arkaneum; tested in reverse, so
      // at most one a year.
      Schatz(f, s, LiesFeldSch(f, Minenringgefunden) && !LiesFeldSch(f, Minenarkaneumgefunden),
             Minenarkaneumgefunden, KenntMinenArkaneum, "Kurzminenarkaneum", "Minenarkaneum", "",
             ArkaneumCode, 1);
      Schatz(f, s, LiesFeldSch(f, Minendiamantengefunden) && !LiesFeldSch(f, Minenringgefunden),
             Minenringgefunden, KenntMinenRing, "Kurzminenring", "Minenring", "", RingCode, 1);
      Schatz(f, s, !LiesFeldSch(f, Minendiamantengefunden), Minendiamantengefunden,
             KenntMinenDiamanten, "Kurzminendiamanten", "Minendiamanten", Strg(Minendiamantenzahl),
             DiamantCode, Minendiamantenzahl);
    }
  }
}

void Stammesernte(int32_t sp) {
  SpielerTyp& tribe = spi[sp];
  const double r = Random();
  // Rot is a share of the LE stock that falls with WN: 1000 LE, r = 0.5 and WN 50 give 1000 x (0.3
  // - 0.05 - 0.05) = 200; a loss of 1 or less is ignored.
  const int32_t R = SaturatedTrunc(tribe.PV[LECode] * (0.3 - 0.1 * r - tribe.WN / 1000.0));
  if (R > 1) {
    tribe.PV[LECode] -= R;
    MdZeile(sp, " Von Euren alten Lebensmitteln vergammeln " + Strg(R) + " Einheiten.");
  }
  if (tribe.Magier > 0) {
    Mehr(tribe.PV[NatternblutCode], tribe.Magier);
    if (LiesSpSch(sp, GoldnatterSch)) Mehr(tribe.PV[NatternblutCode], Dice("1W4"));
  }
  // A small early-game bonus: turn 0 gives 1 + 0.1 / 2 = 1.05, turn 8 gives 1.01.
  const double Jahr = 1 + 0.1 / static_cast<double>(std::max<long long>(1, all.Zugnr + 2LL));
  const double Profil = 200 - tribe.Preisprofil[LECode];
  const double Index = all.Ernte[LECode];
  const double r1 = Random();
  const double r2 = Random();
  // Peasants use the terrain of the home field and a random swing of up to 2 % either way; the
  // per-Gub figure divides by at least 1, so zero peasants print 0.
  const int32_t E = static_cast<int32_t>(
      Ertrag(tribe.Bauern * Index / 100 * (1 + tribe.WN / 100.0) * ((1 + 0.02 * r2) - 0.02 * r1) *
             TerrainWert(ProdErtrTb[LECode], feld[tribe.Feldnr].Terrainart) * Profil / 100 * Jahr));
  MdZeile(sp, " Eure Bauern ernten " + Strg(E) + " LE (" +
                  StrReal(E / static_cast<double>(std::max<int32_t>(1, tribe.Bauern)), 4, 2) +
                  " pro Gub).");
  Mehr(tribe.PV[LECode], E);
  const double s1 = Random();
  const double s2 = Random();
  // Slaves yield about two thirds of a peasant, with a weaker WN bonus and no terrain factor; a
  // slave yield of 0 is neither reported nor added.
  const int32_t ES = static_cast<int32_t>(
      Ertrag(tribe.Sklaven * Index / 100 * (1 + tribe.WN / 150.0) * ((0.67 + 0.02 * s2) - 0.02 * s1) *
             Profil / 100 * Jahr));
  if (ES > 0) {
    MdZeile(sp, " " + Plural(tribe.Sklaven, "", "Euer Sklave erntet " + Strg(ES) + " LE.",
                             "Eure Sklaven ernten " + Strg(ES) + " LE (" +
                                 RealStrg(ES / static_cast<double>(tribe.Sklaven), 2) + " pro Gub)."));
    Mehr(tribe.PV[LECode], ES);
  }
}

// Each of n units is lost when a draw falls below Chance; the units left.
int16_t Verschleiss(int16_t n, double Chance) {
  // Each unit draws on its own, so 100 units at 4 % lose 4 on average; a count of 0 or less comes
  // back unchanged.
  int16_t left = n;
  for (int16_t u = 1; u <= n; ++u) {
    const double r = Random();
    if (r < Chance) --left;
  }
  return left;
}

}  // namespace

void Ernte() {
  Ernteindex();
  // One row per tribe number, row 0 unused, each row zeroed so the sums start from nothing.
  Jahresproduktion Summe(static_cast<std::size_t>(Kfg.SpielerOg) + 1);
  Produktionsstaetten(Summe);
  GrubenUndMinen();
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp)
    if (Existenz(sp)) Stammesernte(sp);
}

void MinusPrd() {
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& field = feld[f];
    const int32_t t = field.Kontrolleur;
    const bool Kontrolle = Existenz(t);
    for (int k = 1; k <= Grundprodzahl; ++k) field.Prodstaette[k] = Verschleiss(field.Prodstaette[k], 0.04);
    // MN 60 gives a pit loss chance of 4 % per unit; a controller whose WN equals MaxWN loses 5 %
    // of mine units.
    field.Schlangengrube =
        Verschleiss(field.Schlangengrube, Kontrolle ? (100 - spi[t].MN) / 1000.0 : 0.1);
    field.GoldMine =
        Verschleiss(field.GoldMine, Kontrolle ? (MaxWN(t) + 50 - spi[t].WN) / 1000.0 : 0.1);
  }
}

}  // namespace gub
