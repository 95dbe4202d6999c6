/*
 * Handles vassalage in the yearly economy. UWProc finds the home tribe of the ordered field and
 * runs a series of refusals before it makes the ordering tribe that tribe's sub-chief. Tribut
 * later goes through every tribe slot whose Oberherr is set and moves gold from the sub-chief to
 * its lord. The shared state is spi[].Oberherr, which links a sub-chief to its lord.
 */
#include "turn/economy/tribut.h"

#include <algorithm>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

void UWProc(int16_t sp, std::string c) {
  const int32_t f = StringWert(c);
  if (!CheckOrderField(sp, "UW", f)) return;
  const int32_t L = feld[f].Spielernr;
  if (!Existenz(L)) {
    MdZeile(sp, " Es gibt keinen Spieler in " + Fbn(f, Dativ) + ", dem Ihr Euch unterwerfen könntet.");
    return;
  }
  if (L == sp) {
    MdZeile(sp, " Ihr könnt Euch nicht Euch selbst unterwerfen.");
    return;
  }
  if (spi[sp].Oberherr >= 1) {
    MdZeile(sp, std::string(" Ihr könnt Euch niemanden ") + "als Unterhäuptling unterwerfen.");
    return;
  }
  if (spi[L].Oberherr >= 1) {
    MdZeile(sp, std::string(" Ihr könnt Euch keinem Unterhäuptling ") + "unterwerfen.");
    return;
  }
  // The lord needs at least four thirds of the tribe's fame. With a lord at 400, a tribe at 300
  // passes because 300 is not above 300, while a tribe at 301 is refused.
  if (0.75 * spi[L].Gollumpunktzahl < spi[sp].Gollumpunktzahl) {
    Explanation(sp, "Unterwerfen nur unter Ruhmhafte", Underscore(Sbn(L, Dativ)));
    return;
  }
  MdZeile(sp, " Freiwillig wählt Ihr die Unfreiheit:");
  // The tribe becomes a sub-chief before the voluntary switch is set, so the switch only ever
  // marks an existing vassalage.
  MacheUnterhaeuptling(sp, L);
  SetzeSpSch(sp, FreiwUHSchalter);
}

void Tribut() {
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    SpielerTyp& vassal = spi[i];
    if (vassal.Oberherr <= 0 || !Existenz(i)) continue;
    const int32_t herr = vassal.Oberherr;
    // When the overlord check fails, the sub-chief pays nothing this year and keeps all its gold.
    if (!CheckOrderTribe(i, "Tribut", herr)) continue;
    // The sum is computed in long long so that the product cannot overflow. For 40 soldiers and
    // Abfallkand 2 it is TributProSoldat * 40 * 3.
    long long T = static_cast<long long>(TributProSoldat) * Soldatensumme(i) *
                  (static_cast<long long>(vassal.Abfallkand) + 1);
    // The tribute is cut to the gold held, and a negative stock counts as 0. With 450 G held and
    // 600 G due, 450 G is paid.
    T = std::clamp<long long>(T, 0, std::max<int32_t>(0, vassal.Gold));
    const int32_t Betrag = static_cast<int32_t>(T);
    MdZeile(i, " Ihr zahlt an Euren Oberherrn " + Strg(Betrag) + " G Tribut.");
    MdZeile(herr, " Ihr empfangt von Eurem Unterhäuptling " + Sbn(i, Dativ) + " " + Strg(Betrag) +
                      " G Tribut.");
    // The lord's gold is raised through IncGold, while the vassal's gold is reduced directly by
    // the same amount.
    IncGold(herr, Betrag);
    vassal.Gold -= Betrag;
  }
}

}  // namespace gub
