/*
 * Handles holy wars in two steps. DJProc checks the field and the tribe's right to a holy war. It
 * stores the tribe living there as Djihadopfer, spends one right and sets DjihadFrisch. Later,
 * Djihadergebnis skips wars flagged DjihadFrisch. It ends wars whose enemy no longer exists or was
 * killed, and wars the tribe did not pursue that year (DjihadVerfolgt unset). Finally it writes
 * the resulting morale onto every field each such tribe controls, in one pass over the map.
 */
#include "turn/fate/djihad.h"

#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "turn/economy/econtool.h"

namespace gub {

void DJProc(int16_t sp, std::string c) {
  const int64_t Ziel = NextNumber(c);
  if (!CheckOrderField(sp, "DJ", Ziel)) return;
  SpielerTyp& S = spi[sp];
  // A zero or negative count both refuse the order, so a count that has gone negative never allows
  // a war.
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
  // Any war already running is overwritten here; one tribe holds only one enemy at a time.
  S.Djihadopfer = static_cast<int16_t>(Z);
  S.Djihad -= 1;
  // This switch makes Djihadergebnis skip the war in the year it is declared, because
  // DjihadVerfolgt cannot yet have been earned against the new enemy.
  SetzeSpSch(sp, DjihadFrisch);
  MdZeile(sp, " DJ: Ihr führt ab jetzt einen Heiligen Krieg gegen " + Sbn(Z, Akkusativ) + ".");
  MdZeile(AllCode, " " + Fettein + "Djihad" + Fettaus + ": " + Sbn(sp, Nominativ) +
                       " führt einen Heiligen Krieg gegen " + Sbn(Z, Akkusativ) +
                       " - bis daß einen der beiden der Tod ereilen möge.");
  MdZeile(Z, " " + Sbn(sp, Nominativ) + " scheint etwas gegen Euch zu haben: Er " +
                 "hat einen Heiligen Krieg gegen Euch ausgerufen.");
}

void Djihadergebnis() {
  // The new morale of the fields of each tribe whose war ends (-1: none),
  // set in one pass over the map at the end.
  std::vector<int> Moral(static_cast<std::size_t>(Kfg.SpielerOg) + 1, -1);
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    SpielerTyp& S = spi[t];
    const int32_t Z = S.Djihadopfer;
    // Tribes with no enemy (0 or below) and wars declared this year keep their fields' morale,
    // since their slot in Moral stays -1.
    if (Z <= 0 || LiesSpSch(t, DjihadFrisch)) continue;
    if (!Existenz(Z) || spi[Z].Getoetetschalter > 0) {
      MdZeile(t, " Der Djihad ist beendet. " + Sbn(Z, Nominativ) + " ist nicht mehr.");
      S.Djihadopfer = 0;
      // 99 marks a war won by the enemy's end; a war given up (next branch) gives 0. A war that
      // goes on leaves -1, so its fields are not touched.
      Moral[static_cast<std::size_t>(t)] = 99;
    } else if (!LiesSpSch(t, DjihadVerfolgt)) {
      MdZeile(t, std::string(" Ihr habt vom Heiligen Krieg abgelassen. ") +
                     "Eure Soldaten sind unzufrieden mit dieser Entwicklung.");
      S.Djihadopfer = 0;
      MdZeile(Z, " " + Sbn(t, Nominativ) + " hat den Djihad gegen Euch " + "abgebrochen.");
      Moral[static_cast<std::size_t>(t)] = 0;
    }
  }
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const int32_t k = feld[f].Kontrolleur;
    // The range check keeps the index inside Moral. Fields with controller 0 or a non-tribe number
    // are skipped. For example, if tribe 3 gave up its war, every field with Kontrolleur 3 gets
    // morale 0.
    if (k >= 1 && k <= Kfg.SpielerOg && Moral[static_cast<std::size_t>(k)] >= 0)
      feld[f].Moral = static_cast<uint8_t>(Moral[static_cast<std::size_t>(k)]);
  }
}

}  // namespace gub
