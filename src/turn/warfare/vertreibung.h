// Expulsion: after a won battle for a tribe's home castle on an expulsion
// campaign, the attackers (and their supporters) must outnumber the whole
// tribe, its defenders and all its people; the tribe then flees to another
// castle of its own, chosen at random, losing people and gold, or, with
// none to go to (or against the census right), is destroyed. The home
// field passes to the expeller at the end of the phase (Neubesitzer).
// Mission 2 is judged on every successful expulsion.
#pragma once

#include <cstdint>

namespace gub {

// SpA's army from HeerA has won the battle for SpB's home field HeerB.
void Vertreibung(int32_t SpA, int32_t SpB, int32_t HeerA, int32_t HeerB);

// The attackers: Angreifer(HeerA) and its supporters standing at HeerB.
int32_t SummeA(int32_t HeerA, int32_t HeerB);

// The defenders: the home garrison's soldiers and every person of SpB.
int32_t SummeB(int32_t SpB, int32_t HeerB);

// Mission 2 after Vertreiber drove Opfer out: the reward for its holder,
// or the failure of another holder.
void Vertreibkontrolle(int32_t Vertreiber, int32_t Opfer);

}  // namespace gub
