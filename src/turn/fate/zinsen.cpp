/*
 * Adds each tribe slot's positive Zinsgold to its gold and records one explanation for each
 * payment.
 */
#include "turn/fate/zinsen.h"

#include "game/dekl.h"
#include "game/erklaer.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

void Zinsenzahlen() {
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    SpielerTyp& tribe = spi[sp];
    if (tribe.Zinsgold <= 0) continue;
    Explanation(sp, "Zinsgold auszahlen", Strg(tribe.Zinsgold));
    // The sum is formed in 64 bits, so the addition itself cannot overflow before Saturate narrows
    // it.
    tribe.Gold = Saturate<int32_t>(static_cast<long long>(tribe.Gold) + tribe.Zinsgold);
  }
}

}  // namespace gub
