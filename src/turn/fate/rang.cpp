/*
 * Sets each existing tribe's yearly rank. NeuRang walks the tribes in ascending number and passes
 * the name the news will use. Vassals, those with a positive Oberherr, go to Vasall, and free
 * tribes go to FreierStamm. Both write into the tribe's own report, and new titles also go into
 * the news for all. The Titelschub flag lives for one NeuRang call and is shared by every tribe,
 * so the heading comes once, before the first title line.
 */
#include "turn/fate/rang.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The news heading, once per run.
void Titeltest(bool& Titelschub) {
  if (Titelschub) return;
  Titelschub = true;
  MdZeile(AllCode, " .pa 6");
  MdZeile(AllCode, " ");
  MdZeile(AllCode, " " + Fettein + "Aus der Gesellschaft:" + Fettaus);
}

void Vasall(int32_t i, const std::string& Name, bool& Titelschub) {
  SpielerTyp& S = spi[i];
  if (S.Rang != Unterhaeuptling) {
    S.Rang = Unterhaeuptling;
    // A new vassal starts counting at year 1, and the announcement goes to everyone. A continuing
    // vassal only adds a year, which Saturate holds to the int16_t range.
    S.UnterhJahre = 1;
    Titeltest(Titelschub);
    MdZeile(AllCode, " " + Name + " wurde Unterhäuptling.");
  } else {
    S.UnterhJahre = Saturate<int16_t>(int64_t{S.UnterhJahre} + 1);
  }
  MdZeile(i, " Ihr seid im " + Strg(S.UnterhJahre) + ". Jahr Unterhäuptling.");
  if (LiesSpSch(i, FreiwUHSchalter)) {
    MdZeile(i, " Ihr folgt " + Sbn(S.Oberherr, Dativ) + " freiwillig.");
  } else {
    MdZeile(i, " Ihr seid von " + Sbn(S.Oberherr, Dativ) + " gewaltsam unterworfen.");
    SenkeWI(i, 10);
  }
}

void FreierStamm(int32_t i, const std::string& Name, bool& Titelschub) {
  SpielerTyp& S = spi[i];
  // Being free resets the vassal-year count, so a later vassalage starts again at year 1.
  S.UnterhJahre = 0;
  int32_t r = Koenig;
  while (r > Haeuptling && Ranggr[r] > S.UnterhZahl) --r;
  const int32_t a = S.Rang;
  if (a < r) {
    // Rises one step plus one step per favour, but never past r. Negative favours count as none.
    // Example: a=2, r=5, Gunstbeweise=1 gives neu=min(5, 2+1+1)=4, so n=4-2-1=1 favour is spent.
    const int32_t neu = std::min<int32_t>(r, a + 1 + std::max<int16_t>(0, S.Gunstbeweise));
    if (neu > a + 1) {
      const int32_t n = neu - a - 1;
      MdZeile(i, " Für eine Sprungbeförderung verbraucht Ihr " +
                     Plural(n, "", "einen Gunstbeweis.", "# Gunstbeweise."));
      S.Gunstbeweise = static_cast<int16_t>(S.Gunstbeweise - n);
    }
    S.Rang = static_cast<uint8_t>(neu);
    Titeltest(Titelschub);
    MdZeile(AllCode, " " + Name + " erhält den Titel \"" + RangName(i, neu) + "\" verliehen.");
  } else if (a == Koenig) {
    MdZeile(i, " Für Euer beständiges Königtum erweist Euch Davova Darizorovudada eine besondere Gunst.");
    S.Gunstbeweise = Saturate<int16_t>(int64_t{S.Gunstbeweise} + 1);
  }
}

}  // namespace

void NeuRang() {
  bool Titelschub = false;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    if (!Existenz(i)) continue;
    // Tribes with the human switch are named by Sbn, and the rest by FullSbn.
    const std::string Name = LiesSpSch(i, Menschschalter) ? Sbn(i, Nominativ) : FullSbn(i, Nominativ);
    if (spi[i].Oberherr > 0)
      Vasall(i, Name, Titelschub);
    else
      FreierStamm(i, Name, Titelschub);
  }
}

}  // namespace gub
