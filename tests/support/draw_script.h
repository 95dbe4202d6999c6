// Scripted random draws: sets the generator's seed so that the next draws
// give the values a test wants (found by a search over the seeds), so a
// rule's random branches can be taken one by one.
#pragma once

#include <cstdint>
#include <vector>

namespace gub::test {

// One wanted draw: Random(n) giving value, or Random() in [lo, hi).
struct WantedDraw {
  int32_t n = 0;  // 0: a real draw
  int32_t value = 0;
  double lo = 0.0, hi = 1.0;
};
inline WantedDraw IntDraw(int32_t n, int32_t value) { return {n, value, 0.0, 1.0}; }
inline WantedDraw RealDraw(double lo, double hi) { return {0, 0, lo, hi}; }

// Sets RandomSeed so that the next draws, in order, are the wanted ones.
// A script that no seed gives within the search is a ProgramError.
void ScriptDraws(const std::vector<WantedDraw>& draws);

}  // namespace gub::test
