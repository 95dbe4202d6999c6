// Timing of the economy benchmarks: one line per phase with its time and the
// message lines it wrote to the in-memory message file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>

#include "game/md.h"

namespace gub::bench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Phase>
void Time(const char* name, Phase phase) {
  const std::size_t before = MdZeilen().size();
  const Clock::time_point start = Clock::now();
  phase();
  std::printf("%-44s %8.1f ms  (%zu lines)\n", name, Since(start), MdZeilen().size() - before);
}

}  // namespace gub::bench
