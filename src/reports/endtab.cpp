#include "reports/endtab.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "reports/print.h"
#include "game/tally.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {

// ---- The run's ranking ----------------------------------------------------------------

// What ranks a tribe: points, then rank, vassals, castle classes and
// soldiers of its fields.
struct Rangschluessel {
  int32_t Punkte = 0;
  int32_t Rang = 0;
  int32_t Unterhaeuptlinge = 0;
  int64_t Burgen = 0;
  int64_t Soldaten = 0;
};

bool RangiertHoeher(const Rangschluessel& a, const Rangschluessel& b) {
  return std::tie(a.Punkte, a.Rang, a.Unterhaeuptlinge, a.Burgen, a.Soldaten) >
         std::tie(b.Punkte, b.Rang, b.Unterhaeuptlinge, b.Burgen, b.Soldaten);
}

struct Rangliste {
  bool berechnet = false;
  std::vector<int32_t> Clanpunkte;      // per clan 1..SippenOg
  std::vector<int16_t> Clanmitglieder;  // existing tribes per clan
  std::vector<std::string> Spielerzeilen;  // the printed lines of the tribe table
};
Rangliste Liste;

bool ClanNummer(int32_t c) { return c >= 1 && c <= Kfg.SippenOg; }

// The exchange sort of the rankings: for p = 1..n - 1 and q = n down to
// p + 1, entries p and q are exchanged when q ranks above p (hoeher).
template <typename Hoeher>
void Austauschsortierung(std::vector<int32_t>& t, Hoeher hoeher) {
  const std::size_t n = t.size();
  for (std::size_t p = 0; p + 1 < n; ++p) {
    for (std::size_t q = n - 1; q > p; --q) {
      if (hoeher(t[q], t[p])) std::swap(t[p], t[q]);
    }
  }
}

void RanglisteBerechnen() {
  const int32_t n = Kfg.SpielerOg;
  const int32_t clans = std::max<int32_t>(Kfg.SippenOg, 0);
  std::vector<Rangschluessel> s(static_cast<std::size_t>(n) + 1);
  Liste.Clanpunkte.assign(static_cast<std::size_t>(clans) + 1, 0);
  Liste.Clanmitglieder.assign(static_cast<std::size_t>(clans) + 1, 0);

  for (int32_t i = 1; i <= n; ++i) {
    Rangschluessel& r = s[static_cast<std::size_t>(i)];
    const SpielerTyp& t = spi[i];
    r.Burgen = Tally(i).Castles;
    r.Soldaten = Tally(i).Soldiers;
    r.Rang = t.Rang;
    r.Unterhaeuptlinge = t.UnterhZahl;
    if (!Existenz(i)) continue;
    r.Punkte = int32_t{feld[t.Feldnr].Burgklasse} + t.UnterhZahl + t.Rang;
    if (ClanNummer(t.Clan)) ++Liste.Clanmitglieder[static_cast<std::size_t>(t.Clan)];
  }
  for (int32_t i = 1; i <= n; ++i) {
    const int16_t c = spi[i].Clan;
    if (ClanNummer(c)) Liste.Clanpunkte[static_cast<std::size_t>(c)] += s[static_cast<std::size_t>(i)].Punkte;
  }
  for (int32_t i = 1; i <= n; ++i) {
    const int16_t c = spi[i].Clan;
    if (ClanNummer(c)) s[static_cast<std::size_t>(i)].Punkte += Liste.Clanpunkte[static_cast<std::size_t>(c)];
  }

  std::vector<int32_t> ordnung;
  for (int32_t i = 1; i <= n; ++i) ordnung.push_back(i);
  Austauschsortierung(ordnung, [&s](int32_t a, int32_t b) {
    return RangiertHoeher(s[static_cast<std::size_t>(a)], s[static_cast<std::size_t>(b)]);
  });

  Liste.Spielerzeilen.clear();
  int32_t k = 1;
  for (int32_t i : ordnung) {
    if (!Existenz(i) || spi[i].Oberherr > 0 || !LiesSpSch(i, Menschschalter)) continue;
    Liste.Spielerzeilen.push_back(Strg(k) + ".: " + Sbn(i, 1) + " (" +
                                  Strg(s[static_cast<std::size_t>(i)].Punkte) + " Punkte)");
    ++k;
  }
  Liste.berechnet = true;
}

// The clans in table order; equal points are exchanged at random.
std::vector<int32_t> ClanOrdnung() {
  std::vector<int32_t> ordnung;
  for (int32_t c = 1; c <= Kfg.SippenOg; ++c) ordnung.push_back(c);
  Austauschsortierung(ordnung, [](int32_t q, int32_t p) {
    const int32_t pp = Liste.Clanpunkte[static_cast<std::size_t>(p)];
    const int32_t pq = Liste.Clanpunkte[static_cast<std::size_t>(q)];
    bool tauschen = pp < pq;
    if (!tauschen && pp == pq) {
      const double R = Random();
      tauschen = R < 0.5;
    }
    return tauschen;
  });
  return ordnung;
}

// ---- The run's start map --------------------------------------------------------------

constexpr int32_t kBlattFelder = 12;  // fields across and down per sheet

// A line of the grid, Mal times in a row.
struct Kartenzeile {
  std::string Text;
  int32_t Mal = 1;
};

struct Kartenblatt {
  std::string Titel;
  std::vector<Kartenzeile> Gitter;  // printed in narrow print
};

// The sheets, and the page layout they were built for.
struct Startkarte {
  bool gebaut = false;
  int16_t ZeilenProSeite = 0;
  int16_t Schmalrand = 0;
  uint16_t LinkerRand = 0;
  std::vector<Kartenblatt> Blaetter;
};
Startkarte Karte;

// Fields per sheet along a side of n fields: spread evenly over the sheets.
int32_t Blattmass(int32_t n) {
  return n > kBlattFelder ? TruncUp(double(n) / TruncUp(double(n) / kBlattFelder)) : n;
}

uint8_t Zellenmass(int64_t n) { return static_cast<uint8_t>(std::clamp<int64_t>(n, 0, 255)); }

// The columns of a sheet and the width of its cells.
struct Blattspalten {
  int32_t X1 = 0, X2 = 0;
  uint8_t ElemBr = 0;
};

// The left frame of a grid line: "│" behind a at the sheet's first column.
std::string Lira(const Blattspalten& b, int32_t x, const std::string& a) { return x == b.X1 ? a + "│" : a; }

// A frame line: its left corner, the cells with the crossing between them,
// its right corner.
std::string Rahmen(const Blattspalten& b, char links, char mitte, char rechts) {
  std::string z;
  for (int32_t x = b.X1; x <= b.X2; ++x) {
    if (x == b.X1) z += links;
    z += CharStr('─', b.ElemBr);
    z += x == b.X2 ? rechts : mitte;
  }
  return z;
}

// A line of cells, each zelle(x) closed by "│".
std::string Zellen(const Blattspalten& b, const std::function<std::string(int32_t x)>& zelle) {
  std::string z;
  for (int32_t x = b.X1; x <= b.X2; ++x) z = Lira(b, x, z) + zelle(x) + "│";
  return z;
}

// The human-led tribe whose home field f is; 0 for none.
int32_t Menschenheim(int32_t f) {
  const int32_t s = feld[f].Spielernr;
  return IsTribeNumber(s) && LiesSpSch(s, Menschschalter) ? s : 0;
}

void KarteBauen() {
  Karte = Startkarte{};
  Karte.gebaut = true;
  Karte.ZeilenProSeite = Kfg.ZeilenProSeite;
  Karte.Schmalrand = Kfg.RechterSchmalrand;
  Karte.LinkerRand = GiveLinkerRand();

  const int32_t B = Kfg.Breit, H = Kfg.Hoch;
  const int32_t SH = Blattmass(H), SB = Blattmass(B);
  const int32_t NB = TruncUp(double(B) / kBlattFelder), NH = TruncUp(double(H) / kBlattFelder);
  if (NB < 1 || NH < 1) return;
  const int32_t ElemLg = (int32_t{Kfg.ZeilenProSeite} - SH - 6) / SH;
  const uint8_t ElemBr = Zellenmass((int64_t{Kfg.RechterSchmalrand} - Karte.LinkerRand - SB - 1) / SB);
  for (int32_t i = 1; i <= NH; ++i) {
    for (int32_t j = 1; j <= NB; ++j) {
      Kartenblatt blatt;
      blatt.Titel = Fettein + "Karte des Fahlen Reiches - GUB " + Strg(all.Spielnr) + Fettaus;
      if (NB > 1 || NH > 1) {
        blatt.Titel += " - Blatt ";
        if (NB > 1) blatt.Titel += Strg(j);
        if (NB > 1 && NH > 1) blatt.Titel += "/";
        if (NH > 1) blatt.Titel += Strg(i);
      }
      const int32_t Y1 = (i - 1) * SH + 1, Y2 = std::min(H, i * SH);
      const int32_t X1 = (j - 1) * SB + 1, X2 = std::min(B, j * SB);
      const Blattspalten b{X1, X2, ElemBr};
      const std::string leer = Zellen(b, [ElemBr](int32_t) { return CharStr(' ', ElemBr); });
      for (int32_t y = Y1; y <= Y2; ++y) {
        const bool oben = y == Y1;
        blatt.Gitter.push_back({oben ? Rahmen(b, '┌', '┬', '┐') : Rahmen(b, '├', '┼', '┤')});
        const auto f = [B, y](int32_t x) { return KoordinNr(x, y, B); };
        blatt.Gitter.push_back({Zellen(b, [&f, ElemBr](int32_t x) {
          return EndBlanks(FbnOhneNr(f(x), 1), ElemBr).substr(0, ElemBr);
        })});
        blatt.Gitter.push_back({Zellen(b, [&f, ElemBr](int32_t x) {
          const std::string nr = Strg(f(x));
          const uint8_t rest = Zellenmass(int64_t{ElemBr} - static_cast<int64_t>(nr.size()));
          const int32_t s = Menschenheim(f(x));
          return Fettein + nr + (s > 0 ? LeadingBlanks(Strg(s), rest) : CharStr(' ', rest)) + Fettaus;
        })});
        blatt.Gitter.push_back({Zellen(b, [&f, ElemBr](int32_t x) {
          const int32_t s = Menschenheim(f(x));
          return s > 0 ? EndBlanks(Sbn(s, 1), ElemBr).substr(0, ElemBr) : CharStr(' ', ElemBr);
        })});
        if (ElemLg > 3) blatt.Gitter.push_back({leer, ElemLg - 3});
      }
      blatt.Gitter.push_back({Rahmen(b, '└', '┴', '┘')});
      Karte.Blaetter.push_back(std::move(blatt));
    }
  }
}

bool KarteVeraltet() {
  return !Karte.gebaut || Karte.ZeilenProSeite != Kfg.ZeilenProSeite ||
         Karte.Schmalrand != Kfg.RechterSchmalrand || Karte.LinkerRand != GiveLinkerRand();
}

}  // namespace

void ProvisorischeEndTabelle(int Tabellenmodus) {
  if (!Liste.berechnet) RanglisteBerechnen();
  const std::vector<int32_t> clans = ClanOrdnung();
  if (Tabellenmodus == SpielerEndTabelle) {
    Stringdruck(" ");
    Stringdruck(Fettein + BreitEin + "Endtabelle:" + BreitAus + Fettaus);
    for (const std::string& z : Liste.Spielerzeilen) Stringdruck(z);
  } else if (Tabellenmodus == ClanEndTabelle) {
    Stringdruck(" ");
    Stringdruck(Fettein + BreitEin + "Clan-Endtabelle:" + BreitAus + Fettaus);
    int32_t k = 1;
    for (int32_t c : clans) {
      if (Liste.Clanmitglieder[static_cast<std::size_t>(c)] <= 0) continue;
      Stringdruck(Strg(k) + ".: " + Sibn(c, 1, true) + " (" +
                  Strg(Liste.Clanpunkte[static_cast<std::size_t>(c)]) + " Punkte)");
      ++k;
    }
  }
}

void Anfangskarte(int32_t) {
  if (KarteVeraltet()) KarteBauen();
  for (const Kartenblatt& blatt : Karte.Blaetter) {
    Stringdruck(".PA " + Strg(int32_t{Kfg.ZeilenProSeite} - 2));
    Stringdruck(blatt.Titel);
    Stringdruck(SchmalEin);
    const uint16_t rand = GiveRechterRand();
    SetRechterRand(static_cast<uint16_t>(std::max<int16_t>(Kfg.RechterSchmalrand, 0)));
    for (const Kartenzeile& z : blatt.Gitter) {
      for (int32_t n = 0; n < z.Mal; ++n) Stringdruck(z.Text);
    }
    SetRechterRand(rand);
    Stringdruck(SchmalAus);
  }
}

void EndtabellenVergessen() {
  Liste = Rangliste{};
  Karte = Startkarte{};
}

}  // namespace gub
