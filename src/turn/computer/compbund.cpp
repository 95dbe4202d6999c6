/*
 * Keeps computer-led tribes in alliances and plans their joint campaigns. Membership is the
 * Buendnischef field of each record, and Mitglieder caches how many existing computer-led tribes
 * name each chief. SetzeChef is the one writer of that field; it moves the cached count on both
 * sides of a change, so partner counts need no rescan. Each generation the cleanup, the partner
 * search and the campaign planning run over all tribes and fill BuendnisFZ, which FeldzugBezahlen
 * and Partnergeschenke read later inside one tribe's block. ResetCompBund drops the cache, so the
 * next use recounts.
 */
#include "turn/computer/compbund.h"

#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "turn/computer/comp.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Members per chief: the existing computer-led tribes whose Buendnischef
// names it; counted on first use after a reset, then kept up to date.
std::vector<int32_t> Mitglieder;

bool Mitglied(int32_t sp) { return Existenz(sp) && Computerstamm(sp); }

int32_t Chef(int32_t sp) {
  const int32_t c = spi[sp].Buendnischef;
  // A chief number outside 1..SpielerOg counts as no alliance, so it never indexes the counts.
  return c >= 1 && c <= Kfg.SpielerOg ? c : 0;
}

std::vector<int32_t>& Zaehlung() {
  // A size other than SpielerOg + 1 means the counts were cleared (or never built), so they are
  // rebuilt from all records in one pass.
  if (Mitglieder.size() != static_cast<std::size_t>(Kfg.SpielerOg) + 1) {
    Mitglieder.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
    for (int32_t i = 1; i <= Kfg.SpielerOg; ++i)
      if (Chef(i) > 0 && Mitglied(i)) ++Mitglieder[Chef(i)];
  }
  return Mitglieder;
}

void SetzeChef(int32_t sp, int32_t c) {
  std::vector<int32_t>& m = Zaehlung();
  // The same member-and-chief test runs before and after the write, so each count stays exact; a
  // tribe that is no member changes no count.
  if (Mitglied(sp) && Chef(sp) > 0) --m[Chef(sp)];
  spi[sp].Buendnischef = Narrow<int16_t>(c, "Buendnischef");
  if (Mitglied(sp) && Chef(sp) > 0) ++m[Chef(sp)];
}

int16_t Heimat(int32_t sp) { return spi[sp].Feldnr; }

}  // namespace

bool Buendnispartner(int32_t sp, int32_t Zsp) {
  if (!IsTribeNumber(sp) || !Computerstamm(sp) || !Mitglied(Zsp) || Zsp == sp) return false;
  const int32_t c = Chef(sp);
  return c > 0 && c == Chef(Zsp) && Existenz(c);
}

int16_t BuendnispartnerAnz(int32_t sp) {
  if (!IsTribeNumber(sp) || !Computerstamm(sp)) return 0;
  const int32_t c = Chef(sp);
  if (c == 0 || !Existenz(c)) return 0;
  // The chief's count includes sp when sp is a member, so that one is taken off: with members 3, 5
  // and 7 under chief 3 (which names itself), tribe 5 gets 3 − 1 = 2.
  const int32_t n = Zaehlung()[c] - (Mitglied(sp) ? 1 : 0);
  return Narrow<int16_t>(n, "BuendnispartnerAnz");
}

int16_t GibPartner(int32_t sp, int32_t Stelle) {
  const int32_t n = BuendnispartnerAnz(sp);
  if (n == 0) return 0;
  // Platz counts down over the partners met in tribe-number order: with n = 2 and Stelle = 3,
  // Platz = 3 % 2 + 1 = 2, so the second partner is returned.
  int32_t Platz = Stelle % n + 1;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (Buendnispartner(sp, i) && --Platz == 0) return Narrow<int16_t>(i, "GibPartner");
  }
  return 0;
}

int16_t GibNeutralenZufallsBitgub(int32_t sp) {
  Zufall(Kfg.SpielerOg);
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const int16_t z = RndZahl[i];
    if (BuendnispartnerAnz(z) == 0 && Existenz(z) && Computerstamm(z) && z != sp) return z;
  }
  return 0;
}

int16_t Megafeind(int32_t sp) {
  std::vector<int32_t> Punkte(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  for (int i = 1; i <= maxhit; ++i) {
    const int32_t h = spi[sp].Hitliste[i];
    if (h >= 1 && h <= Kfg.SpielerOg) Punkte[h] += i;
  }
  int16_t Feind = 0;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    // Strict > keeps the lowest-numbered tribe of equal scores.
    if (Punkte[i] > 0 && (Feind == 0 || Punkte[i] > Punkte[Feind]) && !Buendnispartner(i, sp))
      Feind = Narrow<int16_t>(i, "Megafeind");
  }
  return Feind;
}

void Buendnissebereinigen() {
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    // Going through SetzeChef keeps the member counts in step with the cleared field.
    if (spi[i].Buendnischef > 0 && !Existenz(spi[i].Buendnischef)) SetzeChef(i, 0);
  }
}

void Buendnissebilden() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    if (!Computerstamm(t) || !Existenz(t) || BuendnispartnerAnz(t) != 0) continue;
    platform::WriteLn("Chef: " + FullSbn(t, 1) + ".");
    int Gefunden = 0;
    for (int Versuch = 1; Versuch <= 9 && Gefunden < 3; ++Versuch) {
      const int16_t h = GibNeutralenZufallsBitgub(t);
      if (h <= 0) continue;
      const double d = Entfernung(Heimat(t), Heimat(h));
      const double u1 = Random();
      const double u2 = Random();
      // x is a random length up to half of Breit + Hoch, and the pair joins when x falls below
      // their distance, so distant pairs join more readily: with Breit + Hoch = 40 and u1 = u2 =
      // 0.5, x = 5 accepts a tribe 6 fields away but not one 4 away.
      const double x = (Kfg.Breit + Kfg.Hoch) * u1 * u2 / 2;
      if (x < d) {
        // The searching tribe becomes its own chief first, so both count as members of alliance t,
        // and h is no longer neutral for later tries or later outer loops.
        SetzeChef(t, t);
        SetzeChef(h, t);
        platform::WriteLn("Partner: " + FullSbn(h, 1) + ".");
        ++Gefunden;
      }
    }
  }
}

void MachnenPlan(int32_t Chef) {
  const int32_t n = BuendnispartnerAnz(Chef);
  if (n == 0) return;
  int32_t Ziel = 0;
  int32_t Fuehrer = 0;
  for (int32_t i = 1; i <= n && Ziel == 0; ++i) {
    const int32_t p = GibPartner(Chef, i);
    if (!Existenz(p)) continue;
    const int32_t e = Megafeind(p);
    if (!Existenz(e)) continue;
    int32_t a = Chef;
    int32_t j = 1;
    for (;;) {
      bool gefunden = false;
      const double u1 = Random();
      // A candidate leader must lie under 4 to 6 fields from the enemy and hold more than 3000 to
      // 6000 gold in its record. Neither may be the other's overlord, and they may not share an
      // overlord. The gold draw happens only after the distance passes.
      if (Entfernung(Heimat(a), Heimat(e)) < 4 + 2 * u1) {
        const double u2 = Random();
        if (spi[a].Gold > 3000 + 3000 * u2) {
          const int32_t oa = spi[a].Oberherr;
          const int32_t oe = spi[e].Oberherr;
          gefunden = oa != e && oe != a && (oe <= 0 || oe != oa);
        }
      }
      if (gefunden) {
        Ziel = e;
        Fuehrer = a;
        break;
      }
      a = GibPartner(Chef, j);
      ++j;
      if (j > n) break;
    }
  }
  if (Ziel == 0) return;
  RangeArray<int16_t, 1, 2> Plan{};
  Plan[1] = Heimat(Fuehrer);
  Plan[2] = Heimat(Ziel);
  // The chief and every partner get the same plan, so each later block sees the leader's home and
  // the target's home.
  BuendnisFZ[Chef] = Plan;
  std::string Beteiligt = "Beteiligt: " + Strg(Chef) + " aus " + Strg(Heimat(Chef));
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t p = GibPartner(Chef, k);
    BuendnisFZ[p] = Plan;
    Beteiligt += ", " + Strg(p) + " aus " + Strg(Heimat(p));
  }
  platform::WriteLn("Bündnisfeldzug nach " + Strg(Heimat(Ziel)) + ".");
  platform::WriteLn("Angriffsführer: " + Strg(Fuehrer) + " aus " + Strg(Heimat(Fuehrer)) + ".");
  platform::WriteLn(Beteiligt + ".");
}

void BuendnisfeldzuegePlanen() {
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i)
    if (Existenz(i) && spi[i].Buendnischef == i) MachnenPlan(i);
}

void FeldzugBezahlen(int32_t sp) {
  const int32_t Fuehrerheim = BuendnisFZ[sp][1];
  if (Fuehrerheim > 0 && Fuehrerheim != Stammesland && ProdKonto[0] > 3000 && Befehlsgrenze()) {
    // A third of the gold above 2500 goes to the leader's home as product 0: a forecast of 4000
    // sends 500 and leaves 3500.
    const int64_t i = (ProdKonto[0] - 2500) / 3;
    SchreibeBef("XP " + Zahlwort(Fuehrerheim) + " 0 " + Zahlwort(i));
    ProdKonto[0] -= i;
  }
}

void Partnergeschenke(int32_t sp) {
  const int32_t n = BuendnispartnerAnz(sp);
  if (n <= 0) return;
  const int32_t r = Random(n);
  const int32_t Zsp = GibPartner(sp, r + 1);
  if (!Existenz(Zsp)) return;
  const SpielerTyp& z = spi[Zsp];
  const bool Kenner = LiesSpSch(Zsp, KenntBProduktSch) || LiesSpSch(Zsp, BProduktSch) ||
                      LiesSpSch(Zsp, KenntCProduktSch) || LiesSpSch(Zsp, CProduktSch);
  const bool SelbstKenner = LiesSpSch(sp, KenntBProduktSch) || LiesSpSch(sp, BProduktSch);
  int32_t k = 1;
  Zufall(9);
  for (int32_t idx = 1; idx <= 9; ++idx) {
    const int32_t p = RndZahl[idx];
    // A product is offered only when the giver's forecast exceeds the partner's recorded stock by
    // more than 100; half the surplus over 50 is given: 400 against 100 gives (300 − 50) / 2 =
    // 125.
    if (ProdKonto[p] - z.PV[p] <= 100) continue;
    const int64_t j = (ProdKonto[p] - z.PV[p] - 50) / 2;
    const double u = Random();
    if (!(u < 0.3 || Kenner)) continue;
    if (!Befehlsgrenze()) continue;
    const int32_t r4 = Random(4);
    // k is one more than the gifts written, and the cap 2 + Random(4) is drawn anew for each
    // product that gets this far.
    if (!(k < 2 + r4)) continue;
    if (SelbstKenner) {
      const int32_t r100 = Random(100);
      if (!(ProdKonto[p] - j > 100 + r100)) continue;
    }
    ++k;
    ProdKonto[p] -= j;
    SchreibeBef("XP " + Zahlwort(z.Feldnr) + " " + Zahlwort(p) + " " + Zahlwort(j));
  }
}

// An empty vector makes the next Zaehlung recount from the records.
void ResetCompBund() { Mitglieder.clear(); }

}  // namespace gub
