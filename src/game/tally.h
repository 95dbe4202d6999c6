// What the reports need of the fields per tribe, gathered in one pass over
// the fields per print run: the fields a tribe controls, its hideouts, and
// the sums over its fields (soldiers, castle classes, production sites,
// carts). The sums are those of Soldatensumme, Burgensumme, GesamtDE and
// KontrollierteLS, taken without a scan of all fields per tribe.
//
// The pass runs at the first call after ForgetTally (every print run
// starts with it) or when the game's dimensions changed. Only controllers
// and hideout owners 1..SpielerOg count.
#pragma once

#include <cstdint>
#include <vector>

#include "game/konst.h"

namespace gub {

struct TribeTally {
  std::vector<int32_t> Fields;    // the fields it controls, in field order
  std::vector<int32_t> Hideouts;  // the fields whose hideout it owns, in field order
  int64_t Soldiers = 0;           // on its fields
  int64_t Castles = 0;            // castle classes of its fields
  RangeArray<int64_t, 1, 9> Sites{};  // production sites per kind on its fields
  bool Carts = false;             // some field of it has carts
};

// The tally of tribe sp; an empty one for a number outside 1..SpielerOg.
const TribeTally& Tally(int32_t sp);

// The next call of Tally gathers anew.
void ForgetTally();

// The game's sums from the tally, held at the 32-bit bounds: the soldiers
// (Soldatensumme), the whole population (Gesamtbevoelkerung), the sites of
// kind Code 1..9 (GesamtDE) and the castle classes (Burgensumme).
int32_t TallySoldatensumme(int32_t sp);
int32_t TallyGesamtbevoelkerung(int32_t sp);
int32_t TallyGesamtDE(int32_t sp, int32_t Code);
int32_t TallyBurgensumme(int32_t sp);

}  // namespace gub
