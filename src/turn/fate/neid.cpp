/*
 * Computes the yearly envy ranking. Gollum has Bewerten score every tribe slot against the year's
 * maxima and store the smoothed points, and Neidtabelle print the ranking of free human-led tribes
 * and reward a new leader. Endzeitunterhaeuptling then gives that leader a vassal in the end
 * years, and Kopfgeldliste prints the bounties. The table sets all.LetzterGollumErster, which the
 * vassal step reads, so the table must come first.
 */
#include "turn/fate/neid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The places of a score record.
enum GollumPlatz { Spnr = 1, GP, GoldPl, Burg, UH, Mil, Magie, Glb };
using GollumTyp = RangeArray<int32_t, 1, 8>;

constexpr int32_t Kopfgeldgrenze = 1000;

// The castle classes and soldiers of the fields each tribe controls, in one
// pass over the map (index: tribe number).
void ControlledSums(std::vector<int64_t>& Burgen, std::vector<int64_t>& Soldaten) {
  Burgen.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, 0);
  Soldaten.assign(Burgen.size(), 0);
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const int32_t k = feld[f].Kontrolleur;
    // Controllers outside 1..SpielerOg, such as 0, add to no tribe.
    if (k < 1 || k > Kfg.SpielerOg) continue;
    Burgen[static_cast<std::size_t>(k)] += feld[f].Burgklasse;
    Soldaten[static_cast<std::size_t>(k)] += feld[f].Soldaten;
  }
}

bool FreierMensch(int32_t t) {
  return Existenz(t) && LiesSpSch(t, Menschschalter) && spi[t].Oberherr <= 0;
}

// The scores of all slots, their new envy points stored, sorted by points.
std::vector<GollumTyp> Bewerten(GollumTyp& MaxG) {
  std::vector<int64_t> burgen, soldaten;
  ControlledSums(burgen, soldaten);
  std::vector<GollumTyp> GL(static_cast<std::size_t>(Kfg.SpielerOg));
  // Maxima start at 0, so a category whose values are all negative keeps a maximum of 0.
  MaxG = {};
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const SpielerTyp& S = spi[i];
    GollumTyp& g = GL[static_cast<std::size_t>(i - 1)];
    g[Spnr] = i;
    g[GP] = 0;
    g[GoldPl] = S.Gold;
    g[Burg] = Saturate<int32_t>(burgen[static_cast<std::size_t>(i)]);
    g[UH] = S.UnterhZahl;
    g[Mil] = Saturate<int32_t>(soldaten[static_cast<std::size_t>(i)]);
    g[Magie] = S.MN;
    g[Glb] = S.Glaube;
    for (int j = GoldPl; j <= Glb; ++j) MaxG[j] = std::max(MaxG[j], g[j]);
  }
  for (GollumTyp& g : GL) {
    double s = 0;
    // Each category counts up to 1000 against its maximum, floored at 1 against division by zero.
    // The new points average the old ones with s × 10 / 6. Example: s = 3000 and old points 4000
    // give (4000 + 5000) / 2 = 4500.
    for (int j = GoldPl; j <= Glb; ++j) s += g[j] / static_cast<double>(std::max(MaxG[j], 1)) * 1000;
    SpielerTyp& S = spi[g[Spnr]];
    g[GP] = SaturatedTrunc((S.Gollumpunktzahl + s * 10 / 6) / 2);
    S.Gollumpunktzahl = g[GP];
  }
  Tauschsortierung(std::span<GollumTyp>(GL),
                   [](const GollumTyp& p, const GollumTyp& l) { return l[GP] > p[GP]; });
  return GL;
}

void Neidtabelle(const std::vector<GollumTyp>& GL, const GollumTyp& MaxG) {
  int32_t k = 0;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t)
    if (FreierMensch(t)) ++k;
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " .pa " + Strg(k + 5));
  MdZeile(AllCode, " .RC *");
  MdZeile(AllCode, " " + Fettein + "Gollum-Neidtabelle - Jahr " + StrInt(int64_t{all.Zugnr} + 1) +
                       ":" + Fettaus);
  // Ranks count only the free human-led tribes, so they stay consecutive.
  int32_t n = 1;
  for (const GollumTyp& g : GL) {
    const int32_t t = g[Spnr];
    if (!FreierMensch(t)) continue;
    const std::string zeile = " " + Strg(n) + ".: " + LeadingBlanks(Strg(g[GP]), 4) + " Pkt. - " +
                              Rangtitel(t) + " " + FullSbn(t, Nominativ);
    MdZeile(AllCode, zeile);
    platform::WriteLn(zeile);
    if (n == 1) {
      // The favour is given only when the leader changes. A year without any free human-led tribe
      // leaves the stored leader as it was.
      if (t != all.LetzterGollumErster) {
        MdZeile(t, " Davova Darizorovudada beglückwünscht Euch zum ersten Platz in der Gollumtabelle.");
        spi[t].Gunstbeweise = Saturate<int16_t>(int64_t{spi[t].Gunstbeweise} + 1);
      }
      all.LetzterGollumErster = static_cast<int16_t>(t);
    }
    ++n;
  }
  MdZeile(AllCode, " Der größte Goldschatz beträgt " + Strg(MaxG[GoldPl]) + " Goldohren.");
  MdZeile(AllCode, " Das höchste Magieniveau ist " + Strg(MaxG[Magie]) + " Punkte.");
  MdZeile(AllCode, " .RC *");
}

// Tribe t is the leader or one of its overlords.
bool LeaderOrAbove(int32_t t, int32_t Leader) {
  int32_t h = Leader;
  // The walk up the overlord chain stops after SpielerOg + 1 steps, so a looped chain cannot hang
  // it.
  for (int32_t steps = 0; IsTribeNumber(h) && steps <= Kfg.SpielerOg; ++steps) {
    if (h == t) return true;
    h = spi[h].Oberherr;
  }
  return false;
}

// From the end year on, the first free computer-led tribe of a random order
// becomes the leader's vassal (from release level 2 on).
void Endzeitunterhaeuptling() {
  const int32_t Leader = all.LetzterGollumErster;
  if (all.Zugnr < Endzug || !Existenz(Leader)) return;
  Zufall(Kfg.SpielerOg);
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const int32_t t = RndZahl[i];
    // The leader and its overlords are skipped, since making one of them the leader's vassal would
    // close a loop in the chain.
    if (!Existenz(t) || LiesSpSch(t, Menschschalter) || spi[t].Oberherr > 0 ||
        LeaderOrAbove(t, Leader))
      continue;
    if (Freigabelevel >= 2) {
      Explanation(Leader, "Endzeitunterhäuptling", "");
      MacheUnterhaeuptling(t, Leader);
    }
    // Only the first candidate of the order is considered; below release level 2 the phase ends
    // here without a vassal.
    return;
  }
}

void Kopfgeldliste() {
  std::vector<int16_t> KopfL(static_cast<std::size_t>(Kfg.SpielerOg));
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) KopfL[static_cast<std::size_t>(i - 1)] = static_cast<int16_t>(i);
  // Bounties sort descending, and an entry moves forward only if its slot exists.
  Tauschsortierung(std::span<int16_t>(KopfL), [](int16_t p, int16_t l) {
    return Existenz(l) && spi[l].Kopfgeld > spi[p].Kopfgeld;
  });
  int32_t m = 0;
  for (int16_t t : KopfL)
    if (Existenz(t) && spi[t].Kopfgeld >= Kopfgeldgrenze) ++m;
  if (m == 0) return;
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " .pa " + Strg(m + 1));
  MdZeile(AllCode, " " + Fettein + "BRINGT MIR DEN KOPF VON..." + Fettaus);
  int32_t gedruckt = 0;
  for (int16_t t : KopfL) {
    // Stops after m existing entries, the count given with the .pa line.
    if (gedruckt == m) break;
    if (!Existenz(t)) continue;
    MdZeile(AllCode, " " + FullSbn(t, Dativ) + " für " + Strg(spi[t].Kopfgeld) + " G.");
    ++gedruckt;
  }
}

}  // namespace

void Gollum() {
  GollumTyp MaxG{};
  const std::vector<GollumTyp> GL = Bewerten(MaxG);
  Neidtabelle(GL, MaxG);
  Endzeitunterhaeuptling();
  Kopfgeldliste();
}

}  // namespace gub
