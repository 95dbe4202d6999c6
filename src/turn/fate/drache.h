// The dragon (phase 97). For Drachengrenze years after the game's start,
// and again after each slaying, it stays away; then it comes every year.
// The tribes bid gold to send it to a field (DR field gold) and to hire
// the dragon slayer (DT gold); the highest bid of each kind wins and pays
// it, every other bidder pays the bidding fee. The slayer kills the dragon
// when his hirer controls the chosen field and takes the hoard; otherwise
// the dragon ravages the field (hermits, forest, forestry, soldiers, and
// the stocks of the tribe living there, half of the robbed gold going to
// the hoard). A hirer holding mission 4 against the tribe living there
// wins the hoard and a gift.
#pragma once

namespace gub {

// Phase 97. Reads the year's DR and DT orders itself; a DR field off the
// map gets the game master's line and is no bid. Bids are cut to the gold
// held (none below 0), a DT bid to the gold the tribe's DR bid leaves;
// equal bids rank by the order of the exchange sort.
void Drache();

}  // namespace gub
