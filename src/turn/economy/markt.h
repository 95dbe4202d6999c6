// The three markets of the turn, each a phase that walks the order list
// itself: the product market (VK, AV) where the tribes' merchants buy within
// a yearly buying power and the market factors drift with what was sold, the
// auction of the year's special offer (GB), and the slave market (KS, AS),
// a double auction with a market seller standing for the world outside.
//
// An order line whose tribe does not exist, and a number below 0 or beyond
// 32 bits, do nothing and give the game master one line (econtool.h).
#pragma once

#include <cstdint>

namespace gub {

// Phase 17: the buying power of every tribe, (1 + Zugnr / 50) x Kaufleute x
// (Wirtschaftsindex + 50); the VK orders, the AV orders (tribe switch
// AVSch), each sale cut to the stock and to what the merchants can still
// pay; then the drift of the market factors of the products the human-led
// tribes hold enough of, and the trend report for 9999.
void VKProc();

// Phase 18: the special offer of the year goes to the highest bids per unit
// (lowest tribe number on a tie), each tribe winning at most once.
void KflOffer();

// Phase 46: buyers (KS) and sellers (AS, and the market seller) sorted by
// price per slave, highest first; each trade at the buyer's price.
void Sklavmkt();

}  // namespace gub
