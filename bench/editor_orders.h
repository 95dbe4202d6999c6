// The editor benchmarks' orders file: the largest game's tribes with 40
// orders each, their two-letter codes in turn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gub::bench {

inline constexpr int kTribes = 1024;
inline constexpr int kOrders = 40;  // per tribe

// Order i (from 0) of tribe sp, without line end.
inline std::string OrderLine(int sp, int i) {
  constexpr std::string_view kCodes = "VKSTKLSVPLBXBSKVVWBMVBTETDEMKSASSMPHWZ";
  const std::size_t code = static_cast<std::size_t>(2 * ((sp + i) % (kCodes.size() / 2)));
  return std::string(kCodes.substr(code, 2)) + " " + std::to_string(i + 1) + " " +
         std::to_string(sp * 37 % 5000) + " ; Zeile " + std::to_string(i);
}

}  // namespace gub::bench
