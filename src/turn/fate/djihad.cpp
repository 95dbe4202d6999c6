#include "turn/fate/djihad.h"

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "turn/economy/econtool.h"

namespace gub {

namespace {

// The army morale on every field tribe t controls.
void MoralAllerFelder(int32_t t, uint8_t Moral) {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Kontrolleur == t) feld[f].Moral = Moral;
}

}  // namespace

void DJProc(int16_t sp, std::string c) {
  const int64_t Ziel = NextNumber(c);
  if (!CheckOrderField(sp, "DJ", Ziel)) return;
  SpielerTyp& S = spi[sp];
  if (S.Djihad <= 0) {
    MdZeile(sp, " DJ: Ihr dürft zur Zeit keinen Djihad ausrufen.");
    return;
  }
  int32_t Z = 0;
  if (!CheckHomeTribe(sp, "DJ", static_cast<int32_t>(Ziel), Z)) return;
  if (Z == 0) {
    MdZeile(sp, " DJ: In " + Fbn(Ziel, Dativ) + " wohnt kein Stamm.");
    return;
  }
  S.Djihadopfer = static_cast<int16_t>(Z);
  S.Djihad -= 1;
  SetzeSpSch(sp, DjihadFrisch);
  MdZeile(sp, " DJ: Ihr führt ab jetzt einen Heiligen Krieg gegen " + Sbn(Z, Akkusativ) + ".");
  MdZeile(AllCode, " " + Fettein + "Djihad" + Fettaus + ": " + Sbn(sp, Nominativ) +
                       " führt einen Heiligen Krieg gegen " + Sbn(Z, Akkusativ) +
                       " - bis daß einen der beiden der Tod ereilen möge.");
  MdZeile(Z, " " + Sbn(sp, Nominativ) + " scheint etwas gegen Euch zu haben: Er " +
                 "hat einen Heiligen Krieg gegen Euch ausgerufen.");
}

void Djihadergebnis() {
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    SpielerTyp& S = spi[t];
    const int32_t Z = S.Djihadopfer;
    if (Z <= 0 || LiesSpSch(t, DjihadFrisch)) continue;
    if (!Existenz(Z) || spi[Z].Getoetetschalter > 0) {
      MdZeile(t, " Der Djihad ist beendet. " + Sbn(Z, Nominativ) + " ist nicht mehr.");
      S.Djihadopfer = 0;
      MoralAllerFelder(t, 99);
    } else if (!LiesSpSch(t, DjihadVerfolgt)) {
      MdZeile(t, std::string(" Ihr habt vom Heiligen Krieg abgelassen. ") +
                     "Eure Soldaten sind unzufrieden mit dieser Entwicklung.");
      S.Djihadopfer = 0;
      MdZeile(Z, " " + Sbn(t, Nominativ) + " hat den Djihad gegen Euch " + "abgebrochen.");
      MoralAllerFelder(t, 0);
    }
  }
}

}  // namespace gub
