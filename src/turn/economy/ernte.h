// The harvest of the year (phase 84) and the wear of the means of
// production (phase 85).
//
// The harvest draws this year's harvest index of every product (all.Ernte,
// which the prices read), then production sites yield their products (more
// with science, a castle, fresh lava and factories, half while the workers
// strike), snake pits Natternblut, gold mines gold and, one at a time,
// their treasures; food rots, magicians give Natternblut, peasants and
// slaves harvest LE. Only fields whose controller exists yield, and no
// yield is below 0.
#pragma once

namespace gub {

// Phase 84: the harvest index, the yields, PZuwachs of the basic products.
void Ernte();

// Phase 85: each unit of every production site is lost with chance 4 %,
// of a snake pit with (100 - MN) per mille, of a gold mine with
// (MaxWN + 50 - WN) per mille of the controller; 10 % each without one.
void MinusPrd();

}  // namespace gub
