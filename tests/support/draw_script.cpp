/*
 * Finds a generator seed whose following draws match a test's script by searching candidate
 * states. The search runs upward from the lowest state that could give the first wanted draw. It
 * maps each candidate back to a seed through the multiplicative inverse of kFactor, and replays
 * all wanted draws from that seed. The first seed that gives every draw is left in RandomSeed.
 */
#include "support/draw_script.h"

#include "game/rout1.h"
#include "platform/runtime.h"

namespace gub::test {

namespace {

constexpr uint32_t kFactor = 134775813u;

// The inverse of the generator's factor modulo 2^32 (Newton's iteration).
uint32_t InverseFactor() {
  uint32_t x = kFactor;
  // kFactor is odd, so x starts correct to 3 low bits, and each Newton step doubles that: 3, 6,
  // 12, 24, 48, 96. Five steps cover all 32 bits.
  for (int i = 0; i < 5; ++i) x *= 2u - kFactor * x;
  return x;
}

bool Gives(const WantedDraw& d) {
  if (d.n > 0) return Random(d.n) == d.value;
  const double u = Random();
  // A real draw matches when it falls in the half-open range [lo, hi).
  return u >= d.lo && u < d.hi;
}

// The smallest seed after the first step that can give the first draw.
uint32_t FirstCandidate(const WantedDraw& d) {
  const double share = d.n > 0 ? static_cast<double>(d.value) / d.n : d.lo;
  // The share of 2^32 is where the first draw's value begins; for Random(4) == 2 it is 0.5, giving
  // 2147483646. The 2 subtracted is a margin for rounding, and a negative start is clamped to 0.
  const double start = share * 4294967296.0 - 2.0;
  return start <= 0 ? 0u : static_cast<uint32_t>(start);
}

}  // namespace

void ScriptDraws(const std::vector<WantedDraw>& draws) {
  if (draws.empty()) return;
  const uint32_t inverse = InverseFactor();
  uint32_t next = FirstCandidate(draws.front());
  for (long tries = 0; tries < 200000000L; ++tries, ++next) {
    // This seed, times kFactor plus 1, is next modulo 2^32; next wraps as uint32_t.
    const uint32_t seed = (next - 1u) * inverse;
    // The seed is set again on each try because Gives advances the generator.
    RandomSeed = seed;
    bool all = true;
    for (const WantedDraw& d : draws) {
      if (!Gives(d)) {
        all = false;
        break;
      }
    }
    if (all) {
      // Set again after the replay so the test's own draws start from this seed.
      RandomSeed = seed;
      return;
    }
  }
  // Reached after 200 million candidates without a match.
  ThrowProgramError("ScriptDraws: no seed gives these draws");
}

}  // namespace gub::test
