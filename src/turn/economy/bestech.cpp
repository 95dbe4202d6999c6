/*
 * Carries out the BB bribery order and the BK caravan order. BBProc checks the target field and
 * the tribe living there, then picks one step from the victim's record: Laehmen when the advisers
 * wait for paralysis and the caller is the briber, NeueKampagne when no briber is recorded, or
 * Zahlung when the demand is due. The campaign is held only in the victim's Bestecher, Bestechware
 * and Bestechmenge and its tribe switches, so each accepted BB order moves it one step on.
 * MacheEinAngebot draws a demand into the victim's record, and ZahleForderung takes that demand
 * from the briber and clears it. BKProc stands apart and trades gold and carts for a tribe switch.
 */
#include "turn/economy/bestech.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/konst.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "game/vokabel.h"
#include "platform/runtime.h"
#include "turn/economy/econtool.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// The demand as the briber reads it.
std::string Forderung(int32_t Ware, int32_t Menge) {
  // Ware 0 means gold. Any other code indexes ProdName, so it must lie in 1..9 as MacheEinAngebot
  // draws it. For example, Ware 0 and Menge 1200 give " 1200 Goldohren.".
  if (Ware == 0) return " " + Strg(Menge) + " Goldohren.";
  return " " + Strg(Menge) + " e " + ProdName[Ware] + ".";
}

// The demand due this year, paid when the briber holds it; the demand is
// gone either way.
bool ZahleForderung(int16_t sp, int16_t V, int32_t Ware, int32_t Menge) {
  SpielerTyp& briber = spi[sp];
  const std::string victim = Sbn(V, 3);
  bool paid = false;
  // A positive code is paid from the product stock PV. Zero is paid in gold, and Zahlung's range
  // check keeps negative codes out.
  if (Ware > 0) {
    if (briber.PV[Ware] < Menge) {
      MdZeile(sp, " Ihr habt nicht genügend Einheiten " + ProdName[Ware] +
                      ", um die Berater von " + victim + " zufriedenzustellen.");
    } else {
      briber.PV[Ware] -= Menge;
      MdZeile(sp, " Die Berater von " + victim + " nehmen Eure Geschenke dankend entgegen.");
      paid = true;
    }
  } else if (briber.Gold < Menge) {
    MdZeile(sp, std::string(" Ihr habt nicht genügend Gold, um ") + "die Berater von " + victim +
                    " zufriedenzustellen.");
  } else {
    briber.Gold -= Menge;
    MdZeile(sp, " Die Berater von " + victim + " nehmen Eure Goldohren dankend " + "entgegen.");
    paid = true;
  }
  // The demand is zeroed whether or not it was paid, so the next demand can only come from
  // MacheEinAngebot.
  spi[V].Bestechware = 0;
  spi[V].Bestechmenge = 0;
  return paid;
}

// Sets the paralysis switch and ends the campaign. Clearing briber and demand lets a new campaign
// start against this tribe later. Setting BBSch on the victim also gives it the BB order, because
// BBProc refuses the order without that switch.
void Laehmen(int16_t sp, int16_t V) {
  SpielerTyp& victim = spi[V];
  SetzeSpSch(V, Laehmung);
  LoescheSpSch(V, WartetAufLaehmung);
  victim.Bestecher = 0;
  victim.Bestechware = 0;
  victim.Bestechmenge = 0;
  Explanation(V, "BB: Berater werden fies", Underscore(Sbn(sp, 3)));
  Explanation(sp, "BB: Vollzugsmeldung", Underscore(Sbn(V, 3)));
  Explanation(V, "Gelähmt", "");
  if (!LiesSpSch(V, BBSch)) {
    Explanation(V, "Gelähmte entdecken BB", "");
    Explanation(V, "BB", "");
    SetzeSpSch(V, BBSch);
  }
}

// Records sp as briber before the demand is drawn; MacheEinAngebot stores the demand in the
// victim's record and this tells it to sp.
void NeueKampagne(int16_t sp, int16_t V) {
  spi[V].Bestecher = sp;
  int32_t Ware = 0, Menge = 0;
  MacheEinAngebot(sp, V, Ware, Menge);
  MdZeile(sp, " Die Berater von " + Sbn(V, 3) + " sind ganz Ohr - ganz Goldohr sozusagen.");
  MdZeile(sp, std::string(" Bestechen klingt ihnen gar süß. Gegen eine kleine ") +
                  "bescheidene Zuwendung sind sie gerne bereit, über Euren " +
                  "Vorschlag nachzudenken. Sie verlangen:");
  MdZeile(sp, Forderung(Ware, Menge));
  SetzeSpSch(V, WarenMitgeteilt);
}

// Ware and Menge come from the victim's record, so both are range-checked; 0..9 keeps Ware a valid
// ProdName index for Forderung.
void Zahlung(int16_t sp, int16_t V, int32_t Z) {
  const int32_t Ware = spi[V].Bestechware;
  const int32_t Menge = spi[V].Bestechmenge;
  if (!CheckOrderNumber(sp, "BB", Ware, 0, 9) || !CheckOrderNumber(sp, "BB", Menge, 0, INT32_MAX))
    return;
  // Cleared before paying, so a demand that falls due is handled by one BB order only.
  LoescheSpSch(V, WarenMuessenRollen);
  if (!ZahleForderung(sp, V, Ware, Menge)) {
    MdZeile(sp, " Die Bestechungskampagne in " + Fbn(Z, 3) + " ist damit beendet.");
    // A failed payment ends the campaign; with Bestecher back at 0, any tribe, sp included, may
    // start a new one.
    spi[V].Bestecher = 0;
    return;
  }
  const double R = Random();
  // Willing when R x 7000 > Gollumpunktzahl - 3000. For example, a score of 3000 needs R > 0, a
  // score of 6500 needs R > 0.5, and a score of 10000 needs R > 1. A victim that has paid once
  // before is always willing.
  const bool willing = R * 7000 > static_cast<double>(spi[sp].Gollumpunktzahl) - 3000 ||
                       LiesSpSch(V, WurdeSchonBestochen);
  if (willing) {
    MdZeile(sp, std::string(" Die Verräter sind nun willens, dank Eurer ") +
                    "großzügigen Geschenke beim nächsten Befehl BB " + Strg(Z) +
                    " ihren Herrn nach Kräften zu behindern.");
    // With WartetAufLaehmung set, the next BB order from the same briber takes the Laehmen branch
    // in BBProc.
    SetzeSpSch(V, WartetAufLaehmung);
    Explanation(V, "Bestechungswarnung", "");
    return;
  }
  int32_t NeueWare = 0, NeueMenge = 0;
  MacheEinAngebot(sp, V, NeueWare, NeueMenge);
  MdZeile(sp, std::string(" Wenn Ihr nun noch den Beratern folgendes ") +
                  "liefern könntet, wären sie mit Sicherheit ganz " +
                  "auf Eurer Seite (\"mit Sicherheit\" sagen sie, aber " +
                  "meinen sie es auch so?):");
  MdZeile(sp, Forderung(NeueWare, NeueMenge));
  SetzeSpSch(V, WarenMitgeteilt);
  // WurdeSchonBestochen makes the next successful payment of this demand certain to win the
  // advisers over.
  SetzeSpSch(V, WurdeSchonBestochen);
}

}  // namespace

// Example of the value: Gold 20000, R 0.4 and Zugnr 10 give 2000 + 2000 + 5000 = 9000. For a
// product with unit price 30 the demand is ceil(9000 / 30) + 1 = 301 units. After 99 misses the
// last drawn demand stands even if sp cannot pay it.
void MacheEinAngebot(int16_t sp, int16_t Zsp, int32_t& Ware, int32_t& Menge) {
  const double R = Random();
  const double Wert = std::trunc(spi[sp].Gold / 10.0 + R * 5000 + all.Zugnr * 500.0);
  for (int versuch = 1; versuch <= 99; ++versuch) {
    const double R2 = Random();
    Ware = static_cast<int32_t>(std::trunc(R2 * 10));
    if (Ware == 0) {
      Menge = Saturate<int32_t>(static_cast<long long>(Wert));
      break;
    }
    // A price of nothing makes a demand no tribe can hold.
    const double unit = RealPreis(sp, Ware, 1);
    const double units = unit > 0 ? std::ceil(Wert / unit) + 1 : 1e18;
    // The cap at 1e18 keeps the conversion to long long in range; Saturate then holds the result
    // within 32 bits.
    Menge = Saturate<int32_t>(static_cast<long long>(std::min(units, 1e18)));
    if (spi[sp].PV[Ware] >= Menge) break;
  }
  spi[Zsp].Bestechware = static_cast<int16_t>(Ware);
  spi[Zsp].Bestechmenge = Menge;
}

// Checks run in this order: the BB switch, the field number, a living home tribe, an existing
// tribe, self-bribery, and a rival briber. When a campaign exists but nothing is due and no
// advisers are willing, none of the three branches runs and the order does nothing.
void BBProc(int16_t sp, std::string c) {
  if (!LiesSpSch(sp, BBSch)) {
    KeinensolchenBefehl(sp, "BB");
    return;
  }
  const int64_t Z = StringWert(c);
  if (!CheckOrderField(sp, "BB", Z)) return;
  const int32_t f = static_cast<int32_t>(Z);
  const int32_t V = feld[f].Spielernr;
  // A field without a home tribe and a tribe that no longer exists both get the explanation. Any
  // other non-tribe number reaches CheckOrderTribe and its line to the game master.
  if (V == 0 || (IsTribeNumber(V) && !Existenz(V))) {
    Explanation(sp, "BB: Wohnt kein Stamm", Strg(f) + " " + Underscore(Fbn(f, 3)));
    return;
  }
  if (!CheckOrderTribe(sp, "BB", V)) return;
  if (V == sp) {
    Explanation(sp, "BB: Eigenbestechung", Strg(f));
    return;
  }
  const int16_t victim = static_cast<int16_t>(V);
  const int16_t briber = spi[victim].Bestecher;
  if (briber > 0 && briber != sp) {
    Explanation(sp, "BB: Bereits anders bestochen", Strg(f));
    return;
  }
  // Paralysis is tested before the other steps, so willing advisers act on the briber's next order
  // even though Bestecher is still set.
  if (LiesSpSch(victim, WartetAufLaehmung) && briber == sp) {
    Laehmen(sp, victim);
  } else if (briber == 0) {
    NeueKampagne(sp, victim);
  } else if (LiesSpSch(victim, WarenMuessenRollen)) {
    Zahlung(sp, victim, f);
  }
}

// Gold and carts are both checked before either is taken, so a shortage of one costs nothing. The
// order's parameters are ignored.
void BKProc(int16_t sp, std::string) {
  if (!LiesSpSch(sp, KenntBoostKarawanenSch)) {
    KeinensolchenBefehl(sp, "BK");
    return;
  }
  SpielerTyp& tribe = spi[sp];
  if (tribe.Gold < BoostKWGold) {
    MdZeile(sp, " BK: Ihr habt nicht die erforderlichen " + Strg(BoostKWGold) + " Goldohren.");
    return;
  }
  if (tribe.PV[KarrenCode] < BoostKWKarren) {
    MdZeile(sp, " BK: Ihr habt nicht die erforderlichen " + Strg(BoostKWKarren) + " Karren.");
    return;
  }
  tribe.PV[KarrenCode] -= BoostKWKarren;
  tribe.Gold -= BoostKWGold;
  SetzeSpSch(sp, BoostkarawanenSch);
  MdZeile(sp, " Ihr könnt ab sofort die Karawanen mit bis zu " + Strg(MaxBoostKWGold) +
                  " Goldohren beladen. KA-Karawanen werden " +
                  "automatisch mit dieser Summe verschickt.");
}

}  // namespace gub
