// The envy table and the bounty list (phase 122), and the exchange sort of
// every yearly ranking.
//
// Every tribe slot is scored against the year's largest gold, castle sum,
// vassal count, soldier sum, magic level and faith; the score smooths the
// tribe's envy points (Gollumpunktzahl). Every report gets the table of the
// free human-led tribes; its leader is congratulated once and gains a
// favour; from the end year on the leader receives a free computer-led
// tribe as vassal each year. Then every report gets the list of the tribes
// with a bounty of 1000 G or more on their head.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace gub {

// The rankings' exchange sort: for p = first .. last but one and l = last
// down to p + 1, entries p and l swap when Tauschen(entry p, entry l)
// holds. A predicate that never swaps equal entries leaves them in the
// order the scan makes; one that draws a random number draws in exactly
// this sequence.
template <typename Eintrag, typename Vorrang>
void Tauschsortierung(std::span<Eintrag> Eintraege, Vorrang Tauschen) {
  const std::size_t n = Eintraege.size();
  for (std::size_t p = 0; p + 1 < n; ++p)
    for (std::size_t l = n - 1; l > p; --l)
      if (Tauschen(Eintraege[p], Eintraege[l])) std::swap(Eintraege[p], Eintraege[l]);
}

// Phase 122: the envy points of every tribe slot, the envy table to all
// (each of its lines also on the console), the leader's reward, the
// end-time vassal, the bounty list.
void Gollum();

}  // namespace gub
