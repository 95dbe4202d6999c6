/*
 * Writes the army, magic and message orders of one tribe's block and books their cost on the
 * working accounts. Each rule reads the tribe's record and home field feld[Stammesland] and checks
 * the order limit through Befehlsgrenze. Orders aimed at the home also need HeimatEigen, and each
 * rule then calls SchreibeBef. Soeldnerbudgetsetzen must run before Heerzug: it moves gold into
 * Soeldnerbudget, Heerzug spends part on mercenaries and returns the rest. Campaign plans in
 * BuendnisFZ steer Heerzug, which clears a participant's plan when it drops out.
 */
#include "turn/computer/compheer.h"

#include <algorithm>
#include <cstdlib>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "turn/computer/comp.h"
#include "turn/computer/compbund.h"
#include "turn/computer/compwirt.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

int64_t& Gold() { return ProdKonto[0]; }

int64_t T() { return all.Zugnr; }

const FeldTyp& Heim() { return feld[Stammesland]; }

int32_t Klein(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, 32767)); }

// The price of the mercenaries for the home army, in 64 bits.
int64_t Soeldnerwert(int32_t sp, int64_t Faktor) {
  // The product is formed in 64 bits, so a large army and price cannot overflow.
  return static_cast<int64_t>(SoeldnerKosten(sp, Heim().HeerKlasse)) * Heim().Soldaten * Faktor;
}

bool KeinZauber(int32_t s) { return s == 0 || s == 7 || s == 54; }

}  // namespace

void Soeldnerbudgetsetzen(int32_t sp) {
  if (Gold() > 2000 || BuendnisFZ[sp][1] == Stammesland) {
    const double u = Random();
    // The budget is 10 to 40 % of the gold forecast, capped at half the home army's mercenary
    // price: gold 10000 with u = 0.5 gives 2500, cut to 1500 if that price is 3000, leaving 8500
    // gold.
    Soeldnerbudget = std::min(Ganzteil(Gold() * (0.1 + 0.3 * u)), Soeldnerwert(sp, 1) / 2);
    Gold() -= Soeldnerbudget;
  } else {
    Soeldnerbudget = 0;
  }
}

void NeueZauber(int32_t sp) {
  if (!Befehlsgrenze()) return;
  const int32_t r = Random(100);
  const int16_t Erster = spi[sp].Spruch[1];
  // The first slot holding 7 or 54 forces ZW; otherwise the chance is 30 %.
  if ((r < 30 || Erster == 7 || Erster == 54) && LiesSpSch(sp, ZWSchalter)) SchreibeBef("ZW");
}

void Monsterstationieren(int32_t sp) {
  struct Monster {
    const char* Code;
    int Produkt;
    FieldSwitch Feldschalter;
  };
  static constexpr Monster Monster_[] = {{"MO", MolochCode, MolochSchalter},
                                         {"GO", GolemCode, GolemSchalter},
                                         {"KO", KolossCode, KolossSchalter}};
  for (const Monster& m : Monster_) {
    if (spi[sp].PV[m.Produkt] > 0 && LiesSpSch(sp, CProduktSch) &&
        !LiesFeldSch(Stammesland, m.Feldschalter) && Befehlsgrenze() && HeimatEigen(sp)) {
      SchreibeBef(std::string(m.Code) + " " + Zahlwort(Stammesland));
      ProdKonto[m.Produkt] -= 1;
    }
  }
}

void Heeresversorgung(int32_t sp) {
  const FeldTyp& h = Heim();
  const int64_t S = h.Soldaten;
  int64_t g = 0;
  if (h.Moral < 99) {
    // Morale gold is half a percent of the soldiers per missing point: Moral 79 with 1000 soldiers
    // gives 20 × 1000 × 0.5 / 100 = 100. Below 3000 gold none is given, and otherwise it is capped
    // at a random quarter of the forecast.
    g = Ganzteil((99 - h.Moral) * S * 0.5 / 100);
    if (Gold() < 3000) {
      g = 0;
    } else {
      const double u = Random();
      g = std::min(g, Ganzteil(Gold() * 0.25 * u));
    }
  }
  int64_t l = 0;
  if (h.Ruestung < 99) l = std::min(Ganzteil((99 - h.Ruestung) * S / 100.0), ProdKonto[LederCode]);
  int64_t e = 0;
  if (h.Waffen < 99) e = std::min(Ganzteil((99 - h.Waffen) * S / 100.0), ProdKonto[EisenCode]);
  const int64_t d = std::min(S, ProdKonto[SchnapsCode]);
  // Nothing is written or booked unless some amount is nonzero, the 40 % draw passes and the home
  // is held.
  if (!(g != 0 || l != 0 || e != 0 || d != 0) || !Befehlsgrenze()) return;
  const int32_t r = Random(100);
  if (!(r < 40) || !HeimatEigen(sp)) return;
  SchreibeBef("VS " + Zahlwort(Stammesland) + " " + Zahlwort(g) + " " + Zahlwort(l) + " " + Zahlwort(e) + " " +
              Zahlwort(d));
  Gold() -= g;
  ProdKonto[LederCode] -= l;
  ProdKonto[EisenCode] -= e;
  ProdKonto[SchnapsCode] -= d;
}

void Katapulte(int32_t sp) {
  const FeldTyp& h = Heim();
  const int64_t S = h.Soldaten;
  int64_t& Holz = ProdKonto[HolzCode];
  int64_t& Schwefel = ProdKonto[SchwefelCode];
  int64_t c = 0;
  if (Holz > 100) {
    const int32_t r = Random(100);
    if (r < 30) {
      // Catapults are capped by the soldiers not yet covered, a tenth of the wood and a quarter of
      // the soldiers, and cost 5 wood each: 400 soldiers, 50 catapults and 1000 wood give min(350,
      // 100) = 100, costing 500 wood.
      c = std::min<int64_t>(S - h.Katapulte, Holz / 10);
      c = std::max<int64_t>(0, std::min(c, S / 4));
      Holz -= 5 * c;
    }
  }
  int64_t a = 0;
  if (Schwefel > 100 && Holz > Schwefel) {
    const int32_t r = Random(100);
    if (r < 30) {
      const int32_t r10 = Random(10);
      // The second AR number costs one wood and one sulphur each and is the sulphur divided by 5
      // plus a random number, at most a quarter of the soldiers.
      a = std::max<int64_t>(0, std::min(S / 4, Schwefel / (5 + r10)));
      Holz -= a;
      Schwefel -= a;
    }
  }
  if ((c > 0 || a > 0) && Befehlsgrenze() && HeimatEigen(sp))
    SchreibeBef("AR " + Zahlwort(Stammesland) + " " + Zahlwort(c) + " " + Zahlwort(a));
}

void Heerzug(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  int32_t Ziel = 0;
  int32_t Zsp = 0;
  const bool Teilnehmer = BuendnisFZ[sp][1] > 0;
  if (Teilnehmer) {
    Ziel = BuendnisFZ[sp][2];
    Zsp = IsFieldNumber(Ziel) ? feld[Ziel].Kontrolleur : 0;
    bool bleibt = false;
    if (Existenz(Zsp)) {
      const double u = Random();
      // A participant keeps its plan while the target field's controller exists and the target
      // lies within 3 to 7 fields, or when it is the leader; otherwise its own plan is cleared.
      bleibt = Entfernung(Stammesland, Ziel) <= 3 + 4 * u || BuendnisFZ[sp][1] == Stammesland;
    }
    if (!bleibt) {
      BuendnisFZ[sp] = RangeArray<int16_t, 1, 2>{};
      Ziel = 0;
    }
  }
  if (Ziel == 0) {
    // Without a campaign, the top of the enemy list is the target: its home if within 5 to 9
    // fields. The first of its castle fields within 4 to 9 fields, found in random field order,
    // replaces that.
    Zsp = LiesHitlistenSpitze(sp);
    if (Existenz(Zsp)) {
      Ziel = spi[Zsp].Feldnr;
      const double u = Random();
      if (Entfernung(Stammesland, Ziel) > 5 + 4 * u) Ziel = 0;
      Zufall(Kfg.FeldOg);
      for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
        const int32_t f = RndZahl[i];
        if (feld[f].Kontrolleur != Zsp || feld[f].Burgklasse < 1) continue;
        const double uf = Random();
        if (Entfernung(Stammesland, f) < 4 + 5 * uf) {
          Ziel = f;
          break;
        }
      }
    }
  }
  if (Ziel > 0 && Ziel != Stammesland) {
    const FeldTyp& h = Heim();
    int32_t hx = 0, hy = 0, zx = 0, zy = 0;
    NrInKoord(Stammesland, hx, hy, Kfg.Breit);
    NrInKoord(Ziel, zx, zy, Kfg.Breit);
    const int32_t j = std::abs(hx - zx) + std::abs(hy - zy);
    const int64_t i = Random(Klein(h.Soldaten));
    int64_t k = std::min(Soeldnerbudget, Soeldnerwert(sp, 2));
    k = Random(Klein(k));
    // The cost triples with each further field of Manhattan distance j, and k / 20 is integer
    // division: k = 200, i = 100 and j = 2 give (10 + 100) × 0.4 × 3 = 132 gold.
    const double C = (k / 20 + i) * 0.4 * Potenz(3, j - 1);
    if (Gold() > C && i > 0 && Soeldnerbudget > 0 && Befehlsgrenze()) {
      std::string Art;
      const int32_t o = t.Oberherr;
      const int32_t oz = spi[Zsp].Oberherr;
      // Kind 3 is used against a castle field other than the enemy's home. A participant that does
      // not lead gets 0 and the leader's home. Overlord relations, or a weak own castle with no
      // overlord, narrow the random choice.
      if (Ziel != spi[Zsp].Feldnr) {
        Art = "3";
      } else if (Teilnehmer && BuendnisFZ[sp][1] > 0 && BuendnisFZ[sp][1] != Stammesland) {
        Art = "0 " + Zahlwort(BuendnisFZ[sp][1]);
      } else if (o == Zsp || oz == sp || (o == oz && o != 0)) {
        const int32_t r = Random(2);
        Art = Zahlwort(1 + r);
      } else if (h.Burgklasse < T() / 5 + 1 && o <= 0) {
        Art = "3";
      } else {
        const int32_t r = Random(3);
        Art = Zahlwort(1 + r);
      }
      std::string Weg;
      int32_t x = hx, y = hy;
      // Each step moves x and y one field toward the target at once, so the path runs diagonally,
      // then straight, and ends on the target: (2, 2) to (5, 3) lists (3, 3), (4, 3), (5, 3).
      while (x != zx || y != zy) {
        x += (zx > x) - (zx < x);
        y += (zy > y) - (zy < y);
        Weg += " " + Zahlwort(KoordinNr(x, y, Kfg.Breit));
      }
      if (HeimatEigen(sp)) {
        SchreibeBef("HB " + Zahlwort(Stammesland) + " " + Zahlwort(h.Soldaten - i) + " " +
                    Zahlwort(k) + " " + Art + Weg);
        Soeldnerbudget -= k;
        Gold() -= TruncUp(C);
      }
    }
  }
  // The rest of the budget returns to gold even when no HB was written.
  Gold() += Soeldnerbudget;
}

void HeereHeimholen(int32_t sp) {
  // GenSoldatensumme is taken once per generation, so orders written here do not change this test.
  if (!(GenSoldatensumme(sp) > 2LL * Heim().Soldaten)) return;
  Zufall(Kfg.FeldOg);
  for (int32_t i = 1; i <= Kfg.FeldOg; ++i) {
    const int32_t f = RndZahl[i];
    const FeldTyp& x = feld[f];
    if (f == Stammesland || x.Burgklasse <= 0 || x.Kontrolleur != sp || !Befehlsgrenze()) continue;
    const double u = Random();
    if (!(u < 0.5)) continue;
    const double u2 = Random();
    if (!(x.Soldaten > 100 + Ganzteil(100 * u2))) continue;
    const double u3 = Random();
    const int64_t n = Ganzteil((x.Soldaten - 20) * u3);
    if (n > 0 && HeimatEigen(sp)) SchreibeBef("HV " + Zahlwort(f) + " " + Zahlwort(Stammesland) + " " + Zahlwort(n));
  }
}

void Drachengebot(int32_t sp) {
  if (!(all.Drachenstatus >= 3 && Gold() > 2000)) return;
  const int32_t r = Random(100);
  if (!(r < 20) || !Befehlsgrenze()) return;
  const int32_t Gebot = Random(Klein(spi[sp].Gold / 4));
  const int64_t i = Gebot + 1;
  const int32_t e = LiesHitlistenSpitze(sp);
  if (!Existenz(e)) return;
  SchreibeBef("DR " + Zahlwort(spi[e].Feldnr) + " " + Zahlwort(i));
  Gold() -= i;
}

void BitgubsZaubern(int32_t sp, int32_t Zauberspruch, const std::string& ZauberStr) {
  const int16_t z = ZaubiIndex(Zauberspruch);
  if (z == 0) return;
  const ZauberspruchTyp& s = Zaubi[z];
  const std::string Kopf = ZauberStr + " " + Zahlwort(Zauberspruch);
  if (s.Charakter == '+') {
    if (Zauberspruch == 32) {
      Zufall(Kfg.SpielerOg);
      // The search stops at the first human-led vassal found, even when nothing is written for it.
      if (spi[sp].UnterhZahl < 1) return;
      for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
        const int32_t h = RndZahl[i];
        if (spi[h].Oberherr != sp || !LiesSpSch(h, Menschschalter)) continue;
        if (Existenz(h) && Befehlsgrenze()) SchreibeBef(Kopf + " " + Zahlwort(spi[h].Feldnr));
        return;
      }
    } else {
      const int32_t e = LiesHitlistenSpitze(sp);
      if (Existenz(e) && Befehlsgrenze()) SchreibeBef(Kopf + " " + Zahlwort(spi[e].Feldnr));
    }
    return;
  }
  if (!Befehlsgrenze()) return;
  if (s.Paramzahl != 1) {
    SchreibeBef(Kopf);
    return;
  }
  const double u = Random();
  int32_t Ziel = sp;
  // The tribe targets itself with chance 1/2, else LiesLiebling's choice; a spell with
  // SelbstVerbot always goes to that choice.
  if (u < 0.5 || s.SelbstVerbot) Ziel = LiesLiebling(sp);
  if (Existenz(Ziel)) SchreibeBef(Kopf + " " + Zahlwort(spi[Ziel].Feldnr));
}

void ZauberUndRolle(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  if (Befehlsgrenze()) {
    // Only the first slot not holding 0, 7 or 54 is cast; scrolls below follow the same rule.
    for (int i = 1; i <= maxspruch; ++i) {
      if (!KeinZauber(t.Spruch[i])) {
        BitgubsZaubern(sp, t.Spruch[i], "ZZ");
        break;
      }
    }
  }
  if (Befehlsgrenze()) {
    for (int i = 1; i <= MaxRolle; ++i) {
      if (!KeinZauber(t.Spruchrolle[i])) {
        BitgubsZaubern(sp, t.Spruchrolle[i], "SR");
        break;
      }
    }
  }
}

void Sonderbefehle(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  if (Befehlsgrenze() && LiesSpSch(sp, TSSchalter)) {
    Zufall(Kfg.SpielerOg);
    for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
      const int32_t j = RndZahl[i];
      if (spi[j].Oberherr == sp && Existenz(j)) {
        SchreibeBef("TS " + Zahlwort(spi[j].Feldnr));
        break;
      }
    }
  }
  if (Befehlsgrenze() && t.PV[NatternblutCode] > 10 && t.Magier > 4) {
    const double u = Random();
    if (u < 0.5) SchreibeBef("SG 3 6");
  }
  // The riddle text from the record is sent only by computer-led tribes, not by human-led ones
  // whose orders are generated.
  if (Befehlsgrenze() && LiesSpSch(sp, KenntCRaetsel) && !LiesSpSch(sp, CRaetselGeloest) &&
      Computerstamm(sp))
    SchreibeBef("WZ " + std::string(t.CRaetsel));
  if (LiesSpSch(sp, ErzmagierSch) && Befehlsgrenze()) {
    Zufall(Kfg.SpielerOg);
    for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
      const int32_t j = RndZahl[i];
      if (Existenz(j) && LiesSpSch(j, ErzmagierSch) && j != sp) {
        SchreibeBef("ED " + Zahlwort(spi[j].Feldnr) + " 0 0");
        break;
      }
    }
  }
}

void Rebellion(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  // The chance in percent grows with Abfallkand and UnterhJahre: 1 and 2 give 10 + 8 + 2 = 20. A
  // tribe whose overlord is its partner always tries.
  const int64_t q = t.Abfallkand * 10LL + t.UnterhJahre * 4LL + 2;
  const int32_t r = Random(100);
  const bool Partner = Buendnispartner(sp, t.Oberherr);
  if (!(r < q || Partner) || t.Oberherr <= 0 || !Befehlsgrenze()) return;
  const int64_t Faktor = t.Abfallkand + 1LL;
  // Gold must exceed 20 × soldiers × (Abfallkand + 1), at least 3000, and half that product is
  // booked: 100 soldiers with Abfallkand 1 need more than 4000 and cost 2000.
  if (!(std::max<int64_t>(3000, GenSoldatensumme(sp) * 20LL * Faktor) < Gold())) return;
  const int64_t n = Partner ? feld[spi[t.Oberherr].Feldnr].Soldaten : Heim().Soldaten;
  SchreibeBef("EM " + Zahlwort(n));
  Gold() -= GenSoldatensumme(sp) * 10LL * Faktor;
}

void Gegnerschimpfe(std::string& Anhang, int32_t sp) {
  if (!(T() > 1)) return;
  const double u = Random();
  if (!(u < 0.5)) return;
  // The 1/2 draw comes before the enemy test, so it is made in every turn after the first.
  const int32_t e = LiesHitlistenSpitze(sp);
  if (!Existenz(e) || !LiesSpSch(e, Menschschalter)) return;
  Anhang += "#MV " + Zahlwort(e) + " " + Zahlwort(sp) + "\n";
  if (SchimpfZahl > 0) {
    const int32_t r = Random(SchimpfZahl);
    Anhang += PhraseEntry(SchimpfListe, r + 1) + "\n";
  } else {
    Anhang += " Du Sohn eines Hundegubbastards!\n";
  }
}

}  // namespace gub
