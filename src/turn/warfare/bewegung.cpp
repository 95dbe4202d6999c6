#include "turn/warfare/bewegung.h"

#include "game/dekl.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace gub {

void Bewegung() {
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& F = feld[f];
    schonbewegt[static_cast<std::size_t>(f)] = 0;
    F.Granatenzahl = 0;
    F.Kampfburgklasse = F.Burgklasse;
  }
  ErfahrungsOrdnung();
}

}  // namespace gub
