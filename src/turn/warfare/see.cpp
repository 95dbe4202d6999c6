/*
 * Settles an army's crossing of a lake field. GeheimnisvolleSee first turns the field's water
 * mystery active. A repeated crossing of the same lake field gets only a yawn, recognised by the
 * mark Quickseetrick. A first crossing sets that mark and either fulfils mission 9 through
 * BraskUndEdrin or, with chance 30 in 100, runs one of fifteen events in Seeereignis. The events
 * change the crossing field or the tribe's record directly, and the nymph and the stone are priced
 * by Seepreis.
 */
#include "turn/warfare/see.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vasall.h"
#include "platform/runtime.h"
#include "turn/warfare/nachschub.h"
#include "turn/warfare/staerke.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// t is sp or stands above sp in sp's overlord chain.
bool UeberOderSelbst(int32_t t, int32_t sp) {
  int32_t x = sp;
  // At most SpielerOg + 1 steps, so a cycle in the overlord chain cannot loop forever; a non-tribe
  // number ends the walk.
  for (int32_t n = 0; n <= Kfg.SpielerOg && IsTribeNumber(x); ++n) {
    if (x == t) return true;
    x = spi[x].Oberherr;
  }
  return false;
}

// Mission 9 fulfilled on this lake: the explanations and, unless the
// laughing spirits win the draw, the mud golem.
void BraskUndEdrin(int32_t sp, int32_t f) {
  Explanation(sp, "Anfang Brask und Edrin", Strg(AuftrPar(AuftrZieheDurchSee, 3) + 1));
  const int32_t w = Random(500);
  // The larger the marching army, the likelier the golem: it comes when the draw does not exceed
  // the marchers.
  if (w > Angreifer(f)) {
    Explanation(sp, "Lachend: Brask und Edrin", Underscore(Fbn(f, Dativ)));
  } else {
    Explanation(sp, "Helfend: Brask und Edrin", "");
    Explanation(AllCode, "Moddergolem", Underscore(Fbn(f, Dativ)));
    AllGolemBeschreibung();
    SetzeFeldSch(f, GolemSchalter);
    SetzeSpSch(sp, GolemIstFrisch);
  }
  MdZeile(sp, " .RC =");
  Auftragloeschen(AuftrZieheDurchSee, sp);
}

// The price of the nymph and of the stone: 200 Zugnr + 600.
int64_t Seepreis() { return 200 * static_cast<int64_t>(all.Zugnr) + 600; }

void Seeereignis(int32_t sp, int32_t f) {
  FeldTyp& F = feld[f];
  SpielerTyp& S = spi[sp];
  // Numbers 1 to 14 have their own case; 15 falls to the gossiping Nöck.
  const int32_t Nr = Random(15) + 1;
  switch (Nr) {
    case 1: {
      const int64_t s = static_cast<int64_t>(F.Soldaten) - F.Verteidiger;
      if (s <= 0) break;
      const double r = Random();
      // Only marching soldiers count, not mercenaries. j of them join the defenders and stop
      // marching, but only when j is more than 5. Example: s = 100, r = 0.5 gives 40.
      const int64_t j = static_cast<int64_t>(std::trunc(r * static_cast<double>(s))) - 10;
      if (j <= 5) break;
      Explanation(sp, "See: Verschreckte Soldaten", StrInt(j));
      F.Verteidiger = Saturate<int32_t>(F.Verteidiger + j);
      break;
    }
    case 2:
      if (S.Glaube >= 99) break;
      Explanation(sp, "See: Trance", "");
      ++S.Glaube;
      break;
    case 3:
      if (Nachschubzaehler <= 0) break;
      Explanation(sp, "See: Übel", "");
      // A lower counter makes the next paid supply step cheaper.
      --Nachschubzaehler;
      break;
    case 4:
      Explanation(sp, "See: Natter", "");
      S.PV[NatternblutCode] = Saturate<int32_t>(static_cast<int64_t>(S.PV[NatternblutCode]) + 1);
      break;
    case 5:
      // Needs more than 2 LE, of which 2 become one magician.
      if (S.PV[LECode] <= 2) break;
      Explanation(sp, "See: Magier", "");
      S.PV[LECode] -= 2;
      S.Magier = Saturate<int32_t>(static_cast<int64_t>(S.Magier) + 1);
      break;
    case 6:
      Explanation(sp, "See: Gutnymphe", "");
      S.Gunstbeweise = Saturate<int16_t>(S.Gunstbeweise + 1);
      break;
    case 7:
      if (S.Gunstbeweise <= 1) break;
      Explanation(sp, "See: Schlechtnymphe", "");
      S.Gunstbeweise = static_cast<int16_t>(S.Gunstbeweise / 2);
      break;
    case 8: {
      // Only for campaign kinds 4 and 5 with more than 5 catapults. Between 2 and Katapulte - 1 of
      // them are lost. Example: 10 catapults, r = 0.5 loses 6.
      if ((F.Feldzugart != 4 && F.Feldzugart != 5) || F.Katapulte <= 5) break;
      const double r = Random();
      const int32_t i = Trunc((F.Katapulte - 2) * r + 2);
      Explanation(sp, "See: Katapulte", Strg(i));
      F.Katapulte -= i;
      break;
    }
    case 9: {
      const double r1 = Random();
      const double r2 = Random();
      // Limited both by the marchers divided by 8 to 12 and by 40 to 60% of the schnaps; each
      // schnaps buys 5 mercenaries. Example: 1200 marchers, r1 0.5, 100 schnaps, r2 0.5: min(120,
      // 50) = 50 schnaps for 250 mercenaries.
      const int64_t i = std::min(static_cast<int64_t>(std::trunc(Angreifer(f) / (4 * r1 + 8))),
                                 static_cast<int64_t>(std::trunc(S.PV[SchnapsCode] * (0.2 * r2 + 0.4))));
      if (i <= 5) break;
      Explanation(sp, "See: Ghidsch", StrInt(i) + " " + StrInt(5 * i));
      S.PV[SchnapsCode] = static_cast<int32_t>(S.PV[SchnapsCode] - i);
      F.Soeldner = Saturate<int32_t>(static_cast<int64_t>(F.Soeldner) + 5 * i);
      break;
    }
    case 10: {
      const int64_t i = Seepreis();
      const int32_t t = Random(Kfg.SpielerOg) + 1;
      // The nymph needs more than twice the price in gold and a random tribe t. That t must exist,
      // lack Menschschalter, have no overlord and be neither sp nor above sp. t then becomes sp's
      // vassal.
      if (!(S.Gold > 2 * i) || !Existenz(t) || LiesSpSch(t, Menschschalter) || spi[t].Oberherr > 0 ||
          UeberOderSelbst(t, sp))
        break;
      Explanation(sp, "See: Nixe", StrInt(i) + " " + Underscore(Sbn(t, Dativ)));
      S.Gold = static_cast<int32_t>(S.Gold - i);
      MacheUnterhaeuptling(t, sp);
      break;
    }
    case 11: {
      const int64_t i = Seepreis();
      if (!(S.Gold > 2 * i)) break;
      Explanation(sp, "See: Stein der Weisen", StrInt(i));
      S.PV[SteinCode] = Saturate<int32_t>(static_cast<int64_t>(S.PV[SteinCode]) + 1);
      S.Gold = static_cast<int32_t>(S.Gold - i);
      break;
    }
    case 12: {
      const double r = Random();
      // Capped by the room left up to MaxWN; a gain below 2 brings nothing.
      const int32_t i = std::min<int32_t>(MaxWN(sp) - S.WN, Trunc(10 * r));
      if (i <= 1) break;
      Explanation(sp, "See: Wissenschaftler", Strg(i));
      S.WN = static_cast<int16_t>(S.WN + i);
      break;
    }
    case 13: {
      if (F.Besoffenheit >= 90) break;
      const double r = Random();
      Explanation(sp, "See: Flaschenpost", "");
      // Acts only below 90, and the result stays below 95: the rise is at least 5 and otherwise at
      // most half the gap to 95.
      F.Besoffenheit = static_cast<uint8_t>(F.Besoffenheit + std::max(5, Trunc((95 - F.Besoffenheit) * r * 0.5)));
      break;
    }
    case 14:
      if (F.Erfahrung >= 99) break;
      Explanation(sp, "See: Starker Nöck", "");
      ++F.Erfahrung;
      break;
    default: {
      const int32_t i = Random(Kfg.FeldOg) + 1;
      MdZeile(sp, std::string(" Euer Heer sieht im klaren Wasser einen ") + "Nöck, der dazu noch tratschsüchtig ist.");
      MdZeile(sp, " Er erzählt von " + Fbn(i, Dativ) + ":");
      MdZeile(sp, " .RC .");
      // A spy report on a random field, with the marchers plus 50 as strength.
      Spionagebericht(sp, i, Saturate<int32_t>(static_cast<int64_t>(Angreifer(f)) + 50));
      MdZeile(sp, " .RC .");
      break;
    }
  }
}

}  // namespace

void GeheimnisvolleSee(int32_t f, int32_t Seefeld) {
  const int32_t sp = feld[f].Kontrolleur;
  // Activates only once. OhneBurg then multiplies this field's marching strength by 1.1 + 0.1
  // Ankhs.
  if (LiesFeldSch(f, Wassermysterium) && !LiesFeldSch(f, Wassermysteriumaktiv)) {
    SetzeFeldSch(f, Wassermysteriumaktiv);
    MdZeile(sp, std::string(" Eure Gubs werden von der Kraft des Wassers ") + "durchflossen.");
  }
  if (LiesFeldSch(Seefeld, Quickseetrick)) {
    MdZeile(sp, std::string(" Eure Soldaten betrachten gähnend das endlose ") + "Wasser. Immer dasselbe...");
    // Seemuede makes the advisers' note appear only once per tribe.
    if (IsTribeNumber(sp) && !LiesSpSch(sp, Seemuede)) {
      SetzeSpSch(sp, Seemuede);
      MdZeile(sp, " .RC -");
      MdZeile(sp, std::string(" Eure Berater meinen, daß es wirklich nichts ") +
                      "bringt, mehrmals in einem Zug mit dem gleichen Heer " +
                      "durch den gleichen See-Landstrich zu ziehen.");
      MdZeile(sp, " Außer daß Ihr Eure Holzvorräte abbaut, natürlich.");
      MdZeile(sp, " .RC -");
    }
    // A repeated crossing ends here, with no event and no crossing count.
    return;
  }
  // Marked before any event, so a later crossing of this lake field in the same march only yawns.
  SetzeFeldSch(Seefeld, Quickseetrick);
  // Mission 9 counts only when its parameter 5 names this lake field.
  if (IsTribeNumber(sp) && Auftragspieler(AuftrZieheDurchSee) == sp &&
      AuftrPar(AuftrZieheDurchSee, 5) == Seefeld) {
    BraskUndEdrin(sp, f);
  } else {
    const int32_t w = Random(100);
    // Events reach only tribes that exist.
    if (w < 30 && Existenz(sp)) Seeereignis(sp, f);
  }
  // Counts first crossings only.
  feld[f].Seequerungen = Saturate<int16_t>(feld[f].Seequerungen + 1);
}

}  // namespace gub
