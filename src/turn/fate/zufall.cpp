/*
 * Runs the year's random phase. Zufallsereignisse calls the special offer, the single events, the
 * mission dealer and the emergency help in that order, then calls ForgetTally. GBAngebot writes
 * its product kind and amount into the shared all record and zeroes the amount first, so every
 * early return leaves no offer. Nothilfe tests each existing tribe against three emergency bounds
 * and passes it to Siedlerhilfe or Revolte by the Elendsschalter. Siedlerhilfe sets that switch
 * and Revolte clears it, so a third emergency brings settlers again.
 */
#include "turn/fate/zufall.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/tally.h"
#include "game/vasall.h"
#include "platform/crt.h"
#include "turn/economy/econtool.h"
#include "turn/fate/auftraege.h"
#include "turn/fate/ereignisse.h"
#include "turn/fate/unglueck.h"
#include "turn/fate/zaub.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Caps the draws in GBAngebot's search for an existing tribe; going past it raises a program error
// instead of looping forever.
constexpr int32_t Angebotsversuche = 30000;

// The first emergency help: landless settlers, one LE each.
void Siedlerhilfe(int32_t p) {
  SpielerTyp& T = spi[p];
  const double R1 = Random();
  // Base settler count is a random 0..49 plus 20 per year; in year 5 with R1 = 0.5 that is 25 +
  // 100 = 125.
  int64_t n = Trunc(50 * R1) + 20 * int64_t{all.Zugnr};
  // When the shortfall to Notbauerngrenze exceeds the base count, the count becomes the shortfall
  // plus a random 0..99, so it is never below the shortfall.
  const int64_t Luecke = int64_t{Notbauerngrenze} - T.Bauern;
  if (Luecke > n) {
    const double R2 = Random();
    n = Trunc(100 * R2) + Luecke;
  }
  MdZeile(p, " Ihr habt sowenig Bauern und soviel Land, daß " + StrInt(n) +
                 " landlose Gubs bei Euch siedeln.");
  MdZeile(p, " Ein wenig Wegzehrung (1 LE pro Gub) haben sie mitgebracht.");
  MdZeile(p, " Allerdings ist Eure Bevölkerung ziemlich mürrisch geworden: Passiert es Euch nochmal, "
             "daß Ihr Euren Stamm so an den Abgrund wirtschaftet, werdet Ihr ausscheiden.");
  // Marks the first emergency, so the next one for this tribe goes to Revolte.
  SetzeSpSch(p, Elendsschalter);
  AddSaturated(T.Bauern, n);
  AddSaturated(T.PV[LECode], n);
}

// The second: the chief is deposed, a computer chief takes over.
void Revolte(int32_t p) {
  SpielerTyp& T = spi[p];
  MdZeile(p, " Die erboste Bevölkerung kann Eure Mißwirtschaft nicht mehr mit ansehen. Die Soldaten "
             "schlagen sich auf deren Seite.");
  MdZeile(p, " " + Fettein +
                 "Ihr werdet abgesetzt und anschließend unter dem Johlen der gubischen Öffentlichkeit "
                 "in zahlreiche kleine blutige Stücke geschnitten." +
                 Fettaus);
  Totenkreuz(p);
  const std::string vorname = ZufallsName(6, AllesGross);
  const std::string name = ZufallsName(7, AllesGross);
  Nameneintragen(T.Spielername, vorname + " " + name, true,
                 "Name für Nachfolge-Bitgub " + Strg(p) + ":", AutoName);
  MdZeile(AllCode, " Eine Revolte in " + Fbn(T.Feldnr, Dativ) + " war erfolgreich; der Bitgubhäuptling " +
                       Sbn(p, Nominativ) + " übernimmt die Herrschaft.");
  FeldTyp& H = feld[T.Feldnr];
  // The home garrison becomes the larger of a sixth of the peasants and 10 per year plus 100; 300
  // peasants in year 10 give max(50, 200) = 200.
  H.Soldaten = Saturate<int32_t>(std::max<int64_t>(T.Bauern / 6, 10 * int64_t{all.Zugnr} + 100));
  // S is taken after the garrison is reset, so the peasants and gold below are derived from the
  // new garrison.
  const int64_t S = Stammessoldaten(p);
  T.Bauern = Saturate<int32_t>(6 * S);
  // Gold only rises to this floor, never falls: 20000 plus 5 per scientist, 2 per soldier, 20 per
  // priest and 200 per mage.
  T.Gold = Saturate<int32_t>(std::max<int64_t>(
      T.Gold, 5 * int64_t{T.Wissenschaftler} + 2 * S + 20 * int64_t{T.Priester} + 200 * int64_t{T.Magier} + 20000));
  // Adds one LE for every head of the population, soldiers included.
  AddSaturated(T.PV[LECode], int64_t{T.Bauern} + T.Sklaven + T.Magier + T.Priester + T.Wissenschaftler +
                                 T.Kaufleute + S);
  LoescheSpSch(p, Menschschalter);
  T.Getoetetschalter = 6;
  // Cleared, so the tribe's next emergency brings settlers again before another revolt.
  LoescheSpSch(p, Elendsschalter);
}

}  // namespace

void Zufallsereignisse() {
  platform::WriteLn("- GB-Angebot");
  GBAngebot();
  platform::WriteLn("- Einzelne Zufallsereignisse");
  EinzelneZufallsereignisse();
  platform::WriteLn("- Aufträge verteilen");
  // One dealer call per three slots plus one; 10 slots give 10 / 3 + 1 = 4 calls.
  for (int32_t i = 1; i <= Kfg.SpielerOg / 3 + 1; ++i) Auftraegeverteilen();
  Nothilfe();
  ForgetTally();
}

void GBAngebot() {
  all.SpecialOfferArt = static_cast<uint8_t>(Random(9) + 1);
  // Zeroed before any check, so every early return below leaves no offer, while the kind drawn
  // above stays set.
  all.SpecialOfferMenge = 0;
  const int16_t Anzahl = Spielerzahl();
  if (Anzahl == 0) return;
  int32_t t = 0;
  // t starts at 0 and slots 1..SpielerOg are drawn until one exists; the Anzahl check above makes
  // a hit possible.
  for (int32_t Versuch = 1; !Existenz(t); ++Versuch) {
    if (Versuch > Angebotsversuche) ThrowProgramError("Fehler bei der Ermittlung des Kaufleuteangebots.");
    const double R = Random();
    t = Trunc(Kfg.SpielerOg * R) + 1;
  }
  const int32_t Einheit = Preis(t, all.SpecialOfferArt, 1);
  if (Einheit <= 0) return;
  // With 6 tribes, year 10 and a unit price of 20: (1000 + 2000) / 20 = 150, then 6 × 150 / 15 =
  // 60 units.
  all.SpecialOfferMenge =
      SaturatedTrunc(Anzahl * ((100.0 * all.Zugnr + 2000) / Einheit) / 15);
  if (all.SpecialOfferMenge <= 0) return;
  MdZeile(AllCode, " Fremde Kaufleute bieten an (" + Fettein + "GB-Sonderangebot" + Fettaus + "):");
  MdZeile(AllCode, " " + Strg(all.SpecialOfferMenge) + " e " + ProdName[all.SpecialOfferArt] + ".");
}

void Nothilfe() {
  ForgetTally();
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p) {
    if (!Existenz(p)) continue;
    const SpielerTyp& T = spi[p];
    // A tribe is helped only when all three conditions hold; any single value over its bound skips
    // it.
    if (Stammessoldaten(p) > Notsoldatengrenze || T.Bauern >= Notbauerngrenze || T.Gold >= Notgoldgrenze)
      continue;
    if (LiesSpSch(p, Elendsschalter))
      Revolte(p);
    else
      Siedlerhilfe(p);
  }
}

}  // namespace gub
