/*
 * Computes the strength of garrisons and marching armies, keeps the index of supporting fields,
 * splits losses and ranks armies by experience. OhneBurg scales troops by quality, drunkenness and
 * field switches. MitBurg adds the castle to garrisons, and Unterstuetzung sums the supporters'
 * marching strengths. All of this runs in 64 bits held at ±(2^31 - 1) before the int32 results go
 * out. SetzeUnterstuetzer keeps unterstuetzerfelder sorted and UnterstuetzerErfassen rebuilds it
 * from every field. ResetStaerke clears it together with ErfRang, which ErfahrungsOrdnung fills.
 */
#include "turn/warfare/staerke.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/dekl.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// ErfRang[i] holds the field at rank i, from 1 to FeldOg; place 0 stays 0.
std::vector<int16_t> ErfRang;

namespace {

constexpr int64_t kGrenze = 2147483647;

// Fields whose Unterstuetzter may be other than 0, ascending; a superset:
// every scan reads the record.
std::vector<int16_t> unterstuetzerfelder;

int64_t Begrenzt(int64_t x) { return std::clamp(x, -kGrenze, kGrenze); }

// Trunc of a strength held within the bounds (NaN gives 0).
int64_t BegrenztTrunc(double x) {
  if (std::isnan(x)) return 0;
  // NaN is tested first because it fails both comparisons.
  if (x >= static_cast<double>(kGrenze)) return kGrenze;
  if (x <= -static_cast<double>(kGrenze)) return -kGrenze;
  return static_cast<int64_t>(x);
}

// A garrison strength that 32 bits cannot hold: the four windows.
void Staerkefehler(int32_t f, double Wert) {
  Fehlermeldung("Heer " + Strg(f) + " soll " + StrReal(Wert, 0, 2) + " Heeresstärke haben.");
  Fehlermeldung("Verteidiger: " + Strg(feld[f].Verteidiger));
  Fehlermeldung("SoldatenQ: " + StrReal(Soldatenqualitaet(f), 0, 2));
  Fehlermeldung("Besoffenheit: " + Strg(feld[f].Besoffenheit));
}

int64_t StaerkeTrunc(int32_t f, int32_t FZCode, double x) {
  // Only garrison strengths are reported; the negated test also catches NaN.
  if (FZCode == 0 && !(std::fabs(x) <= static_cast<double>(kGrenze))) Staerkefehler(f, x);
  return BegrenztTrunc(x);
}

int64_t OhneBurg(int32_t f, int32_t FZCode) {
  const FeldTyp& F = feld[f];
  const double q = Soldatenqualitaet(f);
  const double Mann = FZCode == 0 ? F.Verteidiger : Angreifer(f);
  // Example: quality 1.5, 1000 defenders and drunkenness 20 give 1800.
  int64_t x = StaerkeTrunc(f, FZCode, q * Mann * (1 + F.Besoffenheit / 100.0));
  if (LiesFeldSch(f, SchnapsMystik))
    x = StaerkeTrunc(f, FZCode,
                     x * (1 + (0.5 * F.Ankhs + 0.5) * F.Besoffenheit / 100.0));
  if (FZCode == 0) {
    // The colossus helps only garrisons; golem, djihad and water mystery help only marchers. Each
    // doubles (plus 100 for colossus and golem), except the mystery's own factor.
    if (LiesFeldSch(f, KolossSchalter)) x = Begrenzt(2 * x + 100);
  } else {
    if (LiesFeldSch(f, GolemSchalter)) x = Begrenzt(2 * x + 100);
    if (LiesFeldSch(f, DjihadRage)) x = Begrenzt(2 * x);
    if (LiesFeldSch(f, Wassermysteriumaktiv)) x = BegrenztTrunc(x * (1.1 + 0.1 * F.Ankhs));
  }
  return x;
}

int64_t MitBurg(int32_t f, int32_t FZCode) {
  int64_t e = OhneBurg(f, FZCode);
  if (FZCode != 0) return e;
  const FeldTyp& F = feld[f];
  const double k = LiesFeldSch(f, FestungSch) ? 2 : 1;
  // Factor 0.25 per Kampfburgklasse plus 1, or plus 2 with FestungSch. Example: 1000 at class 4 in
  // a fortress gives 3000.
  e = BegrenztTrunc(e * (0.25 * F.Kampfburgklasse + k));
  if (IsTribeNumber(F.Kontrolleur) && LiesSpSch(F.Kontrolleur, Zombiemeister))
    e = Begrenzt(e + Zombiestaerke);
  // A zero garrison strength becomes 1.
  if (e == 0) e = 1;
  return e;
}

// The marching strengths of f's supporters: to f (mode 0) or with f to its
// target (mode 1).
int64_t Unterstuetzung(int32_t f, int32_t FZCode) {
  // In mode 0 supporters must march to f itself; in mode 1 they must march to f's own target.
  const int32_t Ziel = FZCode == 0 ? f : feld[f].Bewegungsziel;
  int64_t s = 0;
  for (const int16_t g : unterstuetzerfelder) {
    const FeldTyp& G = feld[g];
    // Supporters add marching strength without any castle. The sum is not bounded here; the
    // callers clamp it.
    if (g != f && G.Unterstuetzter == f && G.Bewegungsziel == Ziel) s += MitBurg(g, 1);
  }
  return s;
}

// The value-initialised record returned for numbers that are no tribe.
const SpielerTyp kNiemand{};

}  // namespace

const SpielerTyp& GelesenerStamm(int32_t sp) { return IsTribeNumber(sp) ? spi[sp] : kNiemand; }

// ---- Supporters ---------------------------------------------------------------------

void SetzeUnterstuetzter(int32_t f, int32_t Ziel) {
  feld[f].Unterstuetzter = Narrow<int16_t>(Ziel, "Unterstuetzter");
  // Clearing leaves the index untouched. Setting inserts f in order unless f is already present.
  if (Ziel == 0) return;
  const auto at = std::lower_bound(unterstuetzerfelder.begin(), unterstuetzerfelder.end(), f);
  if (at == unterstuetzerfelder.end() || *at != f)
    unterstuetzerfelder.insert(at, static_cast<int16_t>(f));
}

void UnterstuetzerErfassen() {
  // Rebuilt from every field 1..FeldOg, in ascending order.
  unterstuetzerfelder.clear();
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Unterstuetzter != 0) unterstuetzerfelder.push_back(static_cast<int16_t>(f));
}

std::vector<int16_t> Unterstuetzer(int32_t f, int32_t Ziel) {
  std::vector<int16_t> r;
  for (const int16_t g : unterstuetzerfelder) {
    const FeldTyp& G = feld[g];
    // Unlike Unterstuetzung, f itself is not excluded.
    if (G.Unterstuetzter == f && G.Bewegungsziel == Ziel) r.push_back(g);
  }
  return r;
}

// ---- Troops and strength ---------------------------------------------------------------

int32_t Angreifer(int32_t f) {
  const FeldTyp& F = feld[f];
  // Example: 300 soldiers, 100 mercenaries and 150 defenders leave 250 marchers; a negative result
  // gives 0.
  const int64_t a = static_cast<int64_t>(F.Soldaten) + F.Soeldner - F.Verteidiger;
  return Saturate<int32_t>(std::max<int64_t>(0, a));
}

int32_t EinzelstaerkeOhneBurg(int32_t f, int32_t FZCode) {
  // The clamp inside OhneBurg keeps the value within int32.
  return static_cast<int32_t>(OhneBurg(f, FZCode));
}

int32_t Einzelstaerke(int32_t f, int32_t FZCode) { return static_cast<int32_t>(MitBurg(f, FZCode)); }

int32_t GesamtstaerkeOhneBurg(int32_t f, int32_t FZCode) {
  // In mode 1, MitBurg adds nothing, since it returns the marching strength unchanged.
  const int64_t eigen = FZCode == 0 ? OhneBurg(f, 0) : MitBurg(f, 1);
  return static_cast<int32_t>(Begrenzt(eigen + Unterstuetzung(f, FZCode)));
}

int32_t Gesamtstaerke(int32_t f, int32_t FZCode) {
  return static_cast<int32_t>(Begrenzt(MitBurg(f, FZCode) + Unterstuetzung(f, FZCode)));
}

void BeruecksichtigeWarnung(int32_t f, int32_t Gegner, int32_t& Staerke) {
  const int32_t K = feld[f].Kontrolleur;
  // Doubled only when the field is a tribe's home and its existing controller's warning names this
  // opponent.
  if (Existenz(K) && spi[K].Warnungsziel == Gegner && feld[f].Spielernr > 0)
    Staerke = static_cast<int32_t>(Begrenzt(2 * static_cast<int64_t>(Staerke)));
}

void Verlustverteilung(int32_t f, int32_t FZCode, int32_t Gesamtverlust, int32_t& Verlustsoldaten,
                       int32_t& Verlustsoeldner) {
  FeldTyp& F = feld[f];
  const int64_t bleibendeSol = std::min(F.Soldaten, F.Verteidiger);
  int64_t S = 0;
  int64_t M = 0;
  if (FZCode == 1) {
    // Marching: soldiers are those beyond the defenders, mercenaries the rest of Angreifer.
    // Garrison: defenders are soldiers first, then mercenaries up to Soeldner.
    S = std::max<int64_t>(0, static_cast<int64_t>(F.Soldaten) - F.Verteidiger);
    M = Angreifer(f) - S;
  } else {
    S = std::max<int64_t>(0, bleibendeSol);
    M = std::clamp<int64_t>(F.Verteidiger - bleibendeSol, 0, std::max(0, F.Soeldner));
  }
  const int64_t L = std::clamp<int64_t>(Gesamtverlust, 0, S + M);
  const double Anteil = static_cast<double>(L) / static_cast<double>(std::max<int64_t>(1, S + M));
  // Mercenaries take 1.3 times their proportional share, capped at M and at L. Example: S = 70, M
  // = 30, L = 20: 0.2 × 1.3 × 30 = 7.8, so 7 mercenaries and 13 soldiers die.
  const int64_t soe = std::min(L, std::min(M, static_cast<int64_t>(Anteil * 1.3 * M)));
  Verlustsoeldner = static_cast<int32_t>(soe);
  Verlustsoldaten = static_cast<int32_t>(L - soe);
  F.Soldaten = Narrow<int32_t>(static_cast<int64_t>(F.Soldaten) - Verlustsoldaten, "Soldaten");
  F.Soeldner = Narrow<int32_t>(static_cast<int64_t>(F.Soeldner) - Verlustsoeldner, "Soeldner");
  // Garrison losses shrink the defenders by all of L; marching losses leave the defenders as they
  // are.
  if (FZCode == 0) F.Verteidiger = Narrow<int32_t>(F.Verteidiger - L, "Verteidiger");
}

std::string Verluststring(int32_t ToteSol, int32_t ToteSoe) {
  if (ToteSol == 0 && ToteSoe == 0) return "0 Gubs";
  std::string s;
  if (ToteSol == 1) s = "1 Soldatengub";
  if (ToteSol > 1) s = Strg(ToteSol) + " Soldatengubs";
  if (ToteSol > 0 && ToteSoe > 0) s += " und ";
  // Example: 2 and 3 give "2 Soldatengubs und 3 Söldner".
  if (ToteSoe > 0) s += Strg(ToteSoe) + " Söldner";
  return s;
}

int32_t UngefaehrSoldis(int64_t Soldis) {
  // Rounds down to a unit of 10, 50 or 200 by size, then adds Random(2) units. Example: 437 gives
  // 400 or 450.
  const int64_t u = Soldis < 100 ? 10 : Soldis < 500 ? 50 : 200;
  const int64_t r = Random(2);
  return Saturate<int32_t>((Soldis / u + r) * u);
}

bool Benachbart(int32_t x, int32_t y) {
  if (x == y) return false;
  int32_t xx = 0, xy = 0, yx = 0, yy = 0;
  NrInKoord(x, xx, xy, Kfg.Breit);
  NrInKoord(y, yx, yy, Kfg.Breit);
  // Neighbours in all eight directions on a grid of width Breit, with no wrap.
  return std::abs(xx - yx) <= 1 && std::abs(xy - yy) <= 1;
}

namespace {

// A place of the experience order: experience and moral as one key (-1 for
// an army without soldiers), the soldiers and the field.
struct Rangplatz {
  // Erfahrung × 256 + Moral, so experience decides first while Moral stays below 256. Example: 3
  // and 40 give 808.
  int32_t Schluessel;
  int32_t Soldaten;
  int16_t Feld;
};

constexpr int32_t kBlock = 64;

// The rightmost place in von..bis whose value (the key, or with Besetzt 1
// for soldiers other than none, else 0) reaches a; 0 none.
// Max[b] bounds the values of block b (places b × 64 .. b × 64 + 63) from
// above: values never rise during the sort, so a bound stays true; a block
// scanned whole gets its exact maximum.
int32_t Wert(const Rangplatz& p, bool Besetzt) { return Besetzt ? (p.Soldaten != 0 ? 1 : 0) : p.Schluessel; }

int32_t Rechtester(const std::vector<Rangplatz>& h, std::vector<int32_t>& Max, bool Besetzt, int32_t von, int32_t bis,
                   int32_t a) {
  // Scans downward from bis, skipping whole any block whose bound is below a.
  int32_t j = bis;
  while (j >= von) {
    const int32_t b = j / kBlock;
    const int32_t Anfang = std::max(b * kBlock, von);
    int32_t& m = Max[static_cast<std::size_t>(b)];
    if (m < a) {
      j = Anfang - 1;
      continue;
    }
    // A block counts as scanned whole only when the scan entered at its last place and its first
    // place lies within von.
    const bool ganz = j == b * kBlock + kBlock - 1 && Anfang == b * kBlock;
    int32_t hoechster = std::numeric_limits<int32_t>::min();
    for (; j >= Anfang; --j) {
      const int32_t w = Wert(h[static_cast<std::size_t>(j)], Besetzt);
      if (w >= a) return j;
      hoechster = std::max(hoechster, w);
    }
    // Reached only without a hit, so hoechster is the block's exact maximum.
    if (ganz) m = hoechster;
  }
  // Place 0 is never sorted, so 0 can mean none.
  return 0;
}

}  // namespace

void ErfahrungsOrdnung() {
  // The exchange sort on a compact copy of what it compares. An army at
  // place i with no soldiers is exchanged with every later one: a run of
  // such places turns by one in a single move. One with fewer than none
  // stays. A ranked one meets only the later places that rank at least as
  // high (a ranked army never gives its place to one without soldiers),
  // found block by block.
  const int32_t n = Kfg.FeldOg;
  std::vector<Rangplatz> h(static_cast<std::size_t>(n) + 1);
  // n / 64 + 1 blocks cover places 0..n.
  const std::size_t Bloecke = static_cast<std::size_t>(n / kBlock) + 1;
  std::vector<int32_t> MaxSchluessel(Bloecke, std::numeric_limits<int32_t>::min());
  std::vector<int32_t> MaxBesetzt(Bloecke, 0);
  for (int32_t i = 1; i <= n; ++i) {
    const FeldTyp& F = feld[i];
    Rangplatz& p = h[static_cast<std::size_t>(i)];
    // Fields with no soldiers, or a negative count, get key -1.
    p = {F.Soldaten > 0 ? F.Erfahrung * 256 + F.Moral : -1, F.Soldaten, static_cast<int16_t>(i)};
    int32_t& mk = MaxSchluessel[static_cast<std::size_t>(i / kBlock)];
    int32_t& mb = MaxBesetzt[static_cast<std::size_t>(i / kBlock)];
    mk = std::max(mk, p.Schluessel);
    mb = std::max(mb, Wert(p, true));
  }
  for (int32_t i = 1; i < n; ++i) {
    Rangplatz& A = h[static_cast<std::size_t>(i)];
    int32_t j = n;
    if (A.Soldaten == 0) {
      const int32_t m = Rechtester(h, MaxBesetzt, true, i + 1, j, 1);
      // Without a later occupied place, the move takes only place i + 1.
      const int32_t bis = m > 0 ? m : i + 1;
      const Rangplatz alt = A;
      A = h[static_cast<std::size_t>(bis)];
      std::move(h.begin() + bis + 1, h.begin() + j + 1, h.begin() + bis);
      h[static_cast<std::size_t>(j)] = alt;
      // After the move, comparisons for the new occupant of i stop before bis.
      j = bis - 1;
    }
    if (A.Soldaten < 0) continue;
    while (j > i) {
      // A lower key at j is skipped by a jump to the rightmost earlier place that reaches A's key.
      if (h[static_cast<std::size_t>(j)].Schluessel < A.Schluessel) {
        j = Rechtester(h, MaxSchluessel, false, i + 1, j - 1, A.Schluessel);
        if (j == 0) break;
      }
      Rangplatz& B = h[static_cast<std::size_t>(j)];
      // A higher key always takes place i; an equal one takes it on a draw of 50 in 100. A then
      // carries the new key onward.
      if (B.Schluessel > A.Schluessel || Random(100) < 50) std::swap(A, B);
      --j;
    }
  }
  ErfRang.assign(static_cast<std::size_t>(n) + 1, 0);
  // ErfRang lists the fields in rank order, with index 0 left 0.
  for (int32_t i = 1; i <= n; ++i) ErfRang[static_cast<std::size_t>(i)] = h[static_cast<std::size_t>(i)].Feld;
}

void AusUndVorbei(int32_t f) {
  FeldTyp& F = feld[f];
  // Clears the field's controller, horde, castle, army, production sites, pit, gold mine, three
  // switches, monsters and mystic.
  F.Gubhortbesitzer = 0;
  F.Gubhortstaerke = 0;
  F.Kontrolleur = 0;
  BurgUndHeerLeeren(f);
  for (int16_t& p : F.Prodstaette) p = 0;
  F.Schlangengrube = 0;
  F.GoldMine = 0;
  LoescheFeldSch(f, Schirmschalter);
  LoescheFeldSch(f, Nagelschalter);
  LoescheFeldSch(f, Illuschalter);
  LoescheMonsterUndMystik(f);
}

void Zurueckdraengung(int32_t asp, int32_t /*af*/, int32_t bsp, int32_t bf) {
  MdZeile(bsp, " Euer Heer ist das schwächere und zieht sich zurück.");
  MdZeile(asp, " Das andere Heer zieht sich zurück.");
  FeldTyp& B = feld[bf];
  B.Bewegungsziel = 0;
  B.Feldzugart = 0;
  // The beaten army stops its campaign, and all its troops become defenders.
  B.Verteidiger = Saturate<int32_t>(static_cast<int64_t>(B.Soeldner) + B.Soldaten);
  for (const int16_t i : unterstuetzerfelder) {
    FeldTyp& I = feld[i];
    // Only supporters of bf with Feldzugart 1 follow it, and they are sent back to bf.
    if (I.Feldzugart != 1 || I.Unterstuetzter != bf) continue;
    MdZeile(I.Kontrolleur, " Euer Heer aus " + Fbn(i, Dativ) +
                               " läßt sich mit dem unterstützten Heer aus " + Fbn(bf, Dativ) +
                               " zurückdrängen.");
    I.Bewegungsziel = static_cast<int16_t>(bf);
  }
}

void ResetStaerke() {
  unterstuetzerfelder.clear();
  ErfRang.clear();
}

}  // namespace gub
