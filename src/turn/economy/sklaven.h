// Slavery and the island Vodarevu: a tribe puts its own peasants (BX,
// phase 40), scientists (WX, 41), the soldiers of one army (SX, 42) or its
// merchants (KX, 43) in chains, frees slaves into peasants (BS, 44), and the
// tribe that controls the island acts there (IN, 45).
//
// A field number that names no field, and an amount below 0, make the order
// do nothing and give the game master one line (econtool.h). Amounts are
// cut to what is there; gold, LE and counts never go negative.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Gold per freed slave (plus one LE).
inline constexpr int32_t BSGold = 5;

// BX peasants: at most half the peasants; the economy index drops by 20 %
// (also for none).
void BXProc(int16_t sp, std::string c);

// WX scientists: at most all; WN falls with the share enslaved, and the
// economy index by as many per cent.
void WXProc(int16_t sp, std::string c);

// SX field soldiers: from an own army; its morale falls to at most half.
void SXProc(int16_t sp, std::string c);

// KX merchants: the merchants not enslaved flee; enslaving fewer than
// there are ruins the economy index.
void KXProc(int16_t sp, std::string c);

// BS slaves: each freed slave costs BSGold gold and one LE.
void BSProc(int16_t sp, std::string c);

// IN option (1..6): audience with the queen, her dishonouring, breaking into
// the postman's house, talking to the postman, the bundt cake, setting the
// island on fire. Only for the island's controller while it is not burnt.
void INProc(int16_t sp, std::string c);

}  // namespace gub
