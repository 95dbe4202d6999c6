/*
 * Caches per-tribe sums over the fields: Gather walks every field once, filing it under its
 * controller and its hideout owner, and Tally serves the stored entry until ForgetTally or a
 * change of FeldOg or SpielerOg forces a new pass. Field changes made after a pass stay unseen
 * until then.
 */
#include "game/tally.h"

#include "game/dekl.h"

namespace gub {

namespace {

std::vector<TribeTally> tallies;  // index 0 unused
int32_t tallyFelder = -1;         // FeldOg of the pass; -1 none

void Gather() {
  tallies.assign(static_cast<std::size_t>(Kfg.SpielerOg) + 1, TribeTally{});
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f) {
    const FeldTyp& fe = feld[f];
    if (IsTribeNumber(fe.Kontrolleur)) {
      TribeTally& t = tallies[static_cast<std::size_t>(fe.Kontrolleur)];
      t.Fields.push_back(f);
      t.Soldiers += fe.Soldaten;
      t.Castles += fe.Burgklasse;
      for (int p = 1; p <= 9; ++p) t.Sites[p] += fe.Prodstaette[p];
      t.Carts = t.Carts || fe.Wagen != 0;
    }
    if (IsTribeNumber(fe.Gubhortbesitzer)) {
      tallies[static_cast<std::size_t>(fe.Gubhortbesitzer)].Hideouts.push_back(f);
    }
  }
  tallyFelder = Kfg.FeldOg;
}

}  // namespace

const TribeTally& Tally(int32_t sp) {
  static const TribeTally leer;
  // A changed SpielerOg shows as a vector of the wrong size and a changed FeldOg as a mismatch
  // with tallyFelder; after ForgetTally the -1 forces the pass.
  if (tallyFelder != Kfg.FeldOg || tallies.size() != static_cast<std::size_t>(Kfg.SpielerOg) + 1) {
    Gather();
  }
  // Gathering comes first, so even a call with a number out of range refreshes the cache; that
  // call gets the shared empty tally.
  if (!IsTribeNumber(sp)) return leer;
  return tallies[static_cast<std::size_t>(sp)];
}

void ForgetTally() {
  tallies.clear();
  tallyFelder = -1;
}

int32_t TallySoldatensumme(int32_t sp) { return Saturate<int32_t>(Tally(sp).Soldiers); }

int32_t TallyGesamtbevoelkerung(int32_t sp) {
  const SpielerTyp& t = spi[sp];
  return Saturate<int32_t>(static_cast<long long>(t.Bauern) + t.Sklaven + t.Magier + t.Priester +
                           t.Wissenschaftler + t.Kaufleute + Tally(sp).Soldiers);
}

int32_t TallyGesamtDE(int32_t sp, int32_t Code) { return Saturate<int32_t>(Tally(sp).Sites[Code]); }

int32_t TallyBurgensumme(int32_t sp) { return Saturate<int32_t>(Tally(sp).Castles); }

}  // namespace gub
