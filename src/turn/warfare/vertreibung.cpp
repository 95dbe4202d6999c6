/*
 * Decides an expulsion after a won battle for a home field. Vertreibung compares SummeA, the
 * attacking army plus its supporters, with SummeB, the garrison plus every person of the tribe. An
 * attacker holding the census right only needs more than half of that. On success SpA is added
 * twice to SpB's hit list. The tribe then either flees to a random castle of its own (Flucht) or
 * is destroyed (Vernichtung). Both paths call Vertreibkontrolle while SpB's Feldnr still names the
 * lost field, clear that field's Spielernr and make SpA its Neubesitzer.
 */
#include "turn/warfare/vertreibung.h"

#include <algorithm>
#include <string>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/warfare/staerke.h"
#include "turn/warfare/verluste.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Vernichtung clears ToedlicheVertreibung after using it, so the census works for a single
// expulsion; a nobody (non-tribe number) never has it.
bool HatZensus(int32_t sp) { return IsTribeNumber(sp) && LiesSpSch(sp, ToedlicheVertreibung); }

// A castle of SpB other than HeerB, of battle class 1 or more, not left
// this year, the first in a fresh random order; 0 when there is none (and
// for nobody, who has no castles).
int32_t Ausweichburg(int32_t SpB, int32_t HeerB) {
  Zufall(Kfg.FeldOg);
  if (!IsTribeNumber(SpB)) return 0;
  for (int32_t k = 1; k <= Kfg.FeldOg; ++k) {
    const int32_t j = RndZahl[k];
    const FeldTyp& J = feld[j];
    // Flucht sets SchonvertriebenSch on each field a tribe is driven from, so a tribe expelled
    // again in the same turn never flees back into a castle it has already left.
    if (j != HeerB && J.Kontrolleur == SpB && J.Kampfburgklasse >= 1 && !LiesFeldSch(j, SchonvertriebenSch))
      return j;
  }
  return 0;
}

// x div d + Random(x div d) of a count (below 0 counts as none); never
// more than the count.
int32_t Fluchtverlust(int32_t x, int32_t d) {
  // A negative count gives q = 0 and no loss. Example: 95 Bauern with d = 10 give q = 9, and the
  // loss is 9 plus Random(9).
  const int32_t q = std::max(0, x) / d;
  const int32_t r = Random(q);
  return q + r;
}

// The tribe flees from HeerB to Ausweich, losing people and gold.
void Flucht(int32_t SpA, int32_t SpB, int32_t HeerB, int32_t Ausweich) {
  MdZeile(SpB, " Ihr werdet nach " + Fbn(Ausweich, Dativ) + " vertrieben.");
  MdZeile(AllCode, " " + Sbn(SpB, Nominativ) + " wird nach " + Fbn(Ausweich, Dativ) + " vertrieben.");
  // Called before Feldnr moves to Ausweich, because Vertreibkontrolle builds up the production
  // sites of spi[Opfer].Feldnr, which must still be the field that passes to SpA.
  Vertreibkontrolle(SpA, SpB);
  feld[HeerB].Spielernr = 0;
  feld[Ausweich].Spielernr = static_cast<int16_t>(SpB);
  SpielerTyp& b = spi[SpB];
  b.Feldnr = static_cast<int16_t>(Ausweich);
  feld[HeerB].Neubesitzer = Narrow<int16_t>(SpA, "Neubesitzer");
  // Marks the left field so that Ausweichburg skips it for the rest of the turn.
  SetzeFeldSch(HeerB, SchonvertriebenSch);
  const int32_t Bauern = Fluchtverlust(b.Bauern, 10);
  MdZeile(SpB, " Ihr verliert " + Strg(Bauern) + " Bauern.");
  b.Bauern -= Bauern;
  const int32_t Sklaven = Fluchtverlust(b.Sklaven, 5);
  if (Sklaven > 0) MdZeile(SpB, " " + Strg(Sklaven) + " Sklaven sterben dabei.");
  b.Sklaven -= Sklaven;
  const int32_t Gold = Fluchtverlust(b.Gold, 4);
  if (Gold > 0) MdZeile(SpB, " " + Strg(Gold) + " Goldohren verschwinden.");
  b.Gold -= Gold;
  b.Wirtschaftsindex = 0;
  const int32_t Kaufleute = Fluchtverlust(b.Kaufleute, 4);
  if (Kaufleute > 0) MdZeile(SpB, " Von Euren Kaufleuten suchen " + Strg(Kaufleute) + " das Weite.");
  b.Kaufleute -= Kaufleute;
}

// No castle to flee to, or the census: the tribe is destroyed.
void Vernichtung(int32_t SpA, int32_t SpB, int32_t HeerB) {
  // The census path wins over the fallback path: even with a castle free to flee to, Vertreibung
  // sends a census expulsion here.
  if (HatZensus(SpA)) {
    Explanation(SpA, "Zelvornischen Census austeilen", "");
    Explanation(SpB, "Zelvornischen Census erleiden", "");
    LoescheSpSch(SpA, ToedlicheVertreibung);
    SetzeSonderOrden(SpA, ZensorOrd);
  } else {
    MdZeile(SpB, std::string(" Ihr findet keine Burg zum Ausweichen, ") +
                     "die augenblicklich eine Burgklasse von wenigstens 1 " +
                     "hat und aus der Ihr in diesem Zug nicht schon " + "vertrieben worden seid.");
    if (IsTribeNumber(SpA)) SetzeSonderOrden(SpA, VertreibungsOrd);
  }
  MdZeile(SpB, " Ihr scheidet aus.");
  MdZeile(SpA, " Ihr habt " + Sbn(SpB, Akkusativ) + " vernichtet. " + "Davova erweist Euch seine Gunst.");
  // The sum is formed in 64 bits and saturated, so an int16_t Gunstbeweise already at its maximum
  // stays there instead of wrapping.
  if (IsTribeNumber(SpA)) spi[SpA].Gunstbeweise = Saturate<int16_t>(spi[SpA].Gunstbeweise + 1LL);
  Mordkontrolle(SpA, SpB);
  OHundUHbenachrichtigen(SpB);
  // As in Flucht, this runs before spi[SpB].Feldnr is cleared below, so a mission reward still
  // finds the home field.
  Vertreibkontrolle(SpA, SpB);
  Ausrotten(SpA, SpB, false);
  feld[HeerB].Spielernr = 0;
  if (IsTribeNumber(SpB)) {
    spi[SpB].Feldnr = 0;
    spi[SpB].Getoetetschalter = 3;
  }
  feld[HeerB].Neubesitzer = Narrow<int16_t>(SpA, "Neubesitzer");
}

}  // namespace

// Each Angreifer value is summed in 64 bits, so many large supporting armies saturate at the
// int32_t maximum instead of overflowing.
int32_t SummeA(int32_t HeerA, int32_t HeerB) {
  int64_t s = Angreifer(HeerA);
  for (const int16_t i : Unterstuetzer(HeerA, HeerB)) s += Angreifer(i);
  return Saturate<int32_t>(s);
}

int32_t SummeB(int32_t SpB, int32_t HeerB) {
  const SpielerTyp& b = GelesenerStamm(SpB);
  // Garrison soldiers count at most up to Verteidiger; the whole population is added on top,
  // summed in 64 bits before saturating.
  const int64_t s = static_cast<int64_t>(std::min(feld[HeerB].Verteidiger, feld[HeerB].Soldaten)) + b.Bauern +
                    b.Sklaven + b.Wissenschaftler + b.Kaufleute + b.Magier + b.Priester;
  return Saturate<int32_t>(s);
}

void Vertreibung(int32_t SpA, int32_t SpB, int32_t HeerA, int32_t HeerB) {
  const int32_t A = SummeA(HeerA, HeerB);
  const int32_t B = SummeB(SpB, HeerB);
  const bool Zensus = HatZensus(SpA);
  // B / 2 rounds down. Example: with B = 101 the census needs A > 50, so 51 soldiers suffice,
  // while a normal expulsion needs 102.
  if (!(A > B || (Zensus && A > B / 2))) {
    MdZeile(SpA, " Euer Vertreibungsversuch scheitert - " + Strg(A) + " Soldatengubs standen " + Strg(B) +
                     " Gegnern gegenüber.");
    MdZeile(SpB, " Der Vertreibungsversuch von " + Sbn(SpA, Dativ) + " scheitert.");
    return;
  }
  MdZeile(SpA, " Die Vertreibung ist erfolgreich - Eure " + Strg(A) + " Soldatengubs setzten sich gegen die " +
                   Strg(B) + " Gegner durch.");
  MdZeile(SpB, " Der Vertreibungsversuch von " + Sbn(SpA, Dativ) + " ist erfolgreich - seine " + Strg(A) +
                   " Soldatengubs " + "treiben Euch in die Wildnis.");
  // This extra message appears only when the census alone decided it, that is, when A would not
  // have beaten B normally.
  if (Zensus && A <= B)
    MdZeile(SpB, std::string(" Euer Stamm hatte zwar genug Gubs, um einer ") +
                     "normalen Vertreibung standzuhalten, aber der Zelvornische " +
                     "Zensus läßt jeden Angreifer doppelt zählen.");
  for (int n = 0; n < 2; ++n) HitlisteErgaenzen(SpB, SpA);
  const int32_t Ausweich = Ausweichburg(SpB, HeerB);
  // The census always ends in destruction, even when a castle to flee to exists.
  if (Ausweich > 0 && !Zensus) {
    Flucht(SpA, SpB, HeerB, Ausweich);
  } else {
    Vernichtung(SpA, SpB, HeerB);
  }
}

void Vertreibkontrolle(int32_t Vertreiber, int32_t Opfer) {
  if (!IsTribeNumber(Opfer)) return;
  const int32_t Jahr = AuftrPar(AuftrVertreibeBitgub, 3);
  if (SpielerAuftrag(Vertreiber) == AuftrVertreibeBitgub && AuftrPar(AuftrVertreibeBitgub, 4) == Opfer) {
    // The divisor is at least 1. Example: a mission of year 3 fulfilled in turn 8 pays 50000 / 5 =
    // 10000; fulfilled in the same turn or earlier, it pays the full 50000.
    const int32_t Belohnung = 50000 / std::max<int64_t>(1, static_cast<int64_t>(all.Zugnr) - Jahr);
    MdZeile(Vertreiber, " === MISSION ERFÜLLT! ===");
    MdZeile(Vertreiber, " Recht so, wie Ihr " + Sbn(Opfer, Akkusativ) + " vertrieben und damit die Bitte Davovas " +
                            "erfüllt habt.");
    MdZeile(Vertreiber, " Als Belohnung erhaltet Ihr " + Strg(Belohnung) +
                            " Goldohren. Außerdem fällt Euch der ehemalige " + "Stammeslandstrich mit voll ausgebauten " +
                            "Produktionsstätten zu.");
    Gutschrift(Vertreiber, Belohnung);
    const int32_t Heim = spi[Opfer].Feldnr;
    // Production sites 1..9 of the victim's home field are raised to their maximum yield,
    // RPErtrMax.
    if (IsFieldNumber(Heim))
      for (int32_t p = 1; p <= 9; ++p) feld[Heim].Prodstaette[p] = RPErtrMax(Heim, p);
    Kriegstrommelsetzen(Vertreiber);
    Auftragloeschen(AuftrVertreibeBitgub, Vertreiber);
    return;
  }
  // The failure branch applies only to a mission that was handed out, whose target is Opfer, and
  // whose holder is a tribe other than the expeller.
  const int32_t Halter = Auftragspieler(AuftrVertreibeBitgub);
  if (!Auftragschonvergeben(AuftrVertreibeBitgub) || AuftrPar(AuftrVertreibeBitgub, 4) != Opfer ||
      Halter == Vertreiber || !IsTribeNumber(Halter))
    return;
  MdZeile(Halter, " === VERSAGT! ===");
  MdZeile(Halter, " Die kleine Bitte Davovas aus dem " + Strg(Jahr) + ". Jahr war doch so leicht " +
                      "zu erfüllen, wie " + Sbn(Vertreiber, Nominativ) + " beweist!");
  // The favour is reset only when there was some; the mission itself is deleted either way.
  if (spi[Halter].Gunstbeweise > 0) {
    MdZeile(Halter, " Bah! Davova mag Euch nicht mehr.");
    spi[Halter].Gunstbeweise = 0;
  }
  Auftragloeschen(AuftrVertreibeBitgub, Halter);
}

}  // namespace gub
