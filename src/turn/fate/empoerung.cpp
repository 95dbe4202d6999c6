/*
 * Resolves a vassal's rebellion ordered with EM. EMProc checks for a living overlord and at least
 * one year of vassalage. It compares the estimate with the soldiers on the overlord's home field
 * and lets Gelungen roll one try per favour plus one. On failure, gold passes to the overlord and
 * the economic index falls. On success, bribes are paid, the tribe is freed, and Gefolgschaft may
 * take some of the overlord's other vassals along, up to the rebel's Abfallkand.
 */
#include "turn/fate/empoerung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "turn/economy/econtool.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// One of the tries succeeds: R beyond the error, or else a second R below
// 0.05.
bool Gelungen(int32_t Versuche, double Abweichung) {
  // Example with an error of 0.2: each try succeeds with chance 0.8 + 0.2 × 0.05 = 0.81. With zero
  // tries (negative favours) the rebellion always fails.
  for (int32_t i = 1; i <= Versuche; ++i) {
    if (Random() > Abweichung) return true;
    if (Random() < 0.05) return true;
  }
  return false;
}

// The overlord's other vassals follow the rebel sp, each with 75 %, in a
// random order, until Abfallkand of them did.
void Gefolgschaft(int32_t sp, int32_t ob) {
  Zufall(Kfg.SpielerOg);
  int32_t Gefolgt = 0;
  // The loop stops early once Abfallkand vassals have followed, so an Abfallkand of 0 lets nobody
  // follow.
  for (int32_t i = 1; i <= Kfg.SpielerOg && Gefolgt < spi[sp].Abfallkand; ++i) {
    const int32_t t = RndZahl[i];
    SpielerTyp& T = spi[t];
    // A candidate must still serve the same overlord and exist, and then follows only on a
    // Random(100) draw below 75.
    if (T.Oberherr != ob || !Existenz(t) || Random(100) >= 75) continue;
    MdZeile(ob, " " + Sbn(t, Nominativ) + " folgt dem Rebellen.");
    AddSaturated(spi[ob].UnterhZahl, -1);
    T.Oberherr = static_cast<int16_t>(sp);
    // The follower's Abfallkand is halved, which shrinks how many could follow it in turn.
    T.Abfallkand = static_cast<int16_t>(T.Abfallkand / 2);
    MdZeile(sp, " Euch folgt " + Sbn(t, Nominativ) + ".");
    AddSaturated(spi[sp].UnterhZahl, 1);
    ++Gefolgt;
  }
}

}  // namespace

void EMProc(int16_t sp, std::string c) {
  const int64_t E = NextNumber(c);
  SpielerTyp& T = spi[sp];
  const int32_t ob = T.Oberherr;
  if (!IsTribeNumber(ob) || !Existenz(ob)) {
    MdZeile(sp, " EM: Ihr habt keinen Oberherrn.");
    return;
  }
  // UnterhJahre 0 marks a tribe that submitted this very year.
  if (T.UnterhJahre == 0) {
    MdZeile(sp, " Ihr könnt Euch nicht in dem Jahr empören, in dem Ihr Euch unterworfen habt.");
    return;
  }
  const int32_t S = feld[spi[ob].Feldnr].Soldaten;
  // Example: 500 soldiers and an estimate of 400 give an error of 0.2. With 0 soldiers the divisor
  // is 1, so any estimate above 0 gives an error of at least 1.
  const double Abweichung =
      std::fabs(static_cast<double>(S) - static_cast<double>(E)) / std::max(S, 1);
  const bool Erfolg = Gelungen(T.Gunstbeweise + 1, Abweichung);
  const int32_t Strafe = Saturate<int32_t>(
      std::max<int64_t>(0, int64_t{10} * Soldatensumme(sp) * (int64_t{T.Abfallkand} + 1)));
  if (!Erfolg) {
    MdZeile(sp, " Trotz sorgfältiger Vorbereitung scheitert Eure Empörung gegen Euren Oberherrn. "
                "Den von Euch geschätzten " +
                    StrInt(E) + " Stammesheersoldaten standen in Wirklichkeit " + Strg(S) +
                    " gegenüber.");
    // The gift is the cost, cut to the gold held and never below 0.
    const int32_t g = std::max(0, std::min(T.Gold, Strafe));
    MdZeile(sp, " Ihr zahlt " + Strg(g) + " Goldohren als Versöhnungsgeschenk an Euren Oberherrn.");
    T.Gold -= g;
    MdZeile(ob, " Ihr erhaltet von Eurem ungetreuen Unterhäuptling " + Sbn(sp, Nominativ) + " " +
                    Strg(g) + " Goldohren als Versöhnungsgeschenk.");
    IncGold(ob, g);
    SenkeWI(sp, 20);
    return;
  }
  // A successful try without enough gold changes nothing and costs nothing.
  if (T.Gold < Strafe) {
    MdZeile(sp, " Leider habt Ihr Euch mangels Gold nicht empören können. Ihr hättet " + Strg(Strafe) +
                    " Goldohren benötigt.");
    return;
  }
  MdZeile(sp, " Eure Empörung ist erfolgreich.");
  MdZeile(sp, " Ihr gebt " + Strg(Strafe) + " Goldohren für Bestechungsgelder aus.");
  T.Gold -= Strafe;
  MdZeile(ob, " Die Empörung von " + Sbn(sp, Dativ) + " ist erfolgreich.");
  AddSaturated(spi[ob].UnterhZahl, -1);
  T.Oberherr = 0;
  // Must run before Abfallkand is zeroed, because it uses the rebel's Abfallkand as the follower
  // limit.
  Gefolgschaft(sp, ob);
  T.Abfallkand = 0;
  ErhoeheWI(sp, 30);
}

}  // namespace gub
