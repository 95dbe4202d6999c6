#include "platform/runtime.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace gub {

void ThrowProgramError(std::string message) { throw ProgramError{std::move(message)}; }

namespace {

template <typename T>
T CheckedNarrow(long long value, const char* what) {
  if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
      value > static_cast<long long>(std::numeric_limits<T>::max())) {
    ThrowProgramError(std::string("Bereichsfehler: ") + what + " = " + std::to_string(value));
  }
  return static_cast<T>(value);
}

template <typename T>
T Clamp(long long value) {
  if (value < static_cast<long long>(std::numeric_limits<T>::min()))
    return std::numeric_limits<T>::min();
  if (value > static_cast<long long>(std::numeric_limits<T>::max()))
    return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace

template <> int8_t Narrow<int8_t>(long long v, const char* w) { return CheckedNarrow<int8_t>(v, w); }
template <> uint8_t Narrow<uint8_t>(long long v, const char* w) { return CheckedNarrow<uint8_t>(v, w); }
template <> int16_t Narrow<int16_t>(long long v, const char* w) { return CheckedNarrow<int16_t>(v, w); }
template <> uint16_t Narrow<uint16_t>(long long v, const char* w) { return CheckedNarrow<uint16_t>(v, w); }
template <> int32_t Narrow<int32_t>(long long v, const char* w) { return CheckedNarrow<int32_t>(v, w); }

template <> int16_t Saturate<int16_t>(long long v) { return Clamp<int16_t>(v); }
template <> int32_t Saturate<int32_t>(long long v) { return Clamp<int32_t>(v); }
template <> uint8_t Saturate<uint8_t>(long long v) { return Clamp<uint8_t>(v); }
template <> uint16_t Saturate<uint16_t>(long long v) { return Clamp<uint16_t>(v); }

namespace {

int32_t RealToInt(double r, const char* what) {
  if (!(r >= -2147483648.0 && r < 2147483648.0)) {
    ThrowProgramError(std::string("Bereichsfehler: ") + what);
  }
  return static_cast<int32_t>(r);
}

}  // namespace

int32_t Trunc(double x) { return RealToInt(std::trunc(x), "Trunc"); }

int32_t Round(double x) { return RealToInt(std::round(x), "Round"); }

namespace {

// |x| in fixed point with `precision` decimals, as the C library prints it
// (correctly rounded from the exact binary value).
std::string FixedDigits(double x, int precision) {
  char small[128];
  int n = std::snprintf(small, sizeof small, "%.*f", precision, std::fabs(x));
  if (n < static_cast<int>(sizeof small)) return std::string(small, static_cast<std::size_t>(n));
  std::string digits(static_cast<std::size_t>(n) + 1, '\0');
  n = std::snprintf(digits.data(), digits.size(), "%.*f", precision, std::fabs(x));
  digits.resize(static_cast<std::size_t>(n));
  return digits;
}

// The integer and kept decimal digits of |x| rounded half away from zero.
std::string RoundedDigits(double x, int decimals) {
  // Round the exact binary value half away from zero. Printed with 25 guard
  // digits, only a guard run of exactly "5000…" can hide which side of the
  // half the value lies on; then the exact expansion decides (every double
  // has at most 1074 fractional decimal digits).
  constexpr int kGuard = 25;
  std::string digits = FixedDigits(x, decimals + kGuard);
  std::size_t point = digits.find('.');
  std::string tail = digits.substr(point + 1 + decimals);
  if (tail == "5" + std::string(kGuard - 1, '0')) {
    digits = FixedDigits(x, 1080);
    point = digits.find('.');
  }
  std::string intpart = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  std::string kept = intpart + frac.substr(0, decimals);
  if (frac[decimals] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') {
      kept[i] = '0';
      --i;
    }
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i];
    }
  }
  return kept;
}

// The kept digits of |x| rounded half away from zero, computed exactly in
// 128-bit whole numbers: |x| is m * 2^e with m below 2^53, so |x| *
// 10^decimals is m * 10^decimals (below 2^117) times 2^e, and the bits
// shifted out decide the rounding. Empty when that does not fit: more than
// 19 decimals, or |x| * 10^decimals of 2^127 or more.
std::string ScaledDigits(double x, int decimals) {
  using U128 = unsigned __int128;
  if (decimals > 19) return std::string();
  int e = 0;
  const double f = std::frexp(std::fabs(x), &e);
  e -= 53;
  U128 k = static_cast<uint64_t>(std::ldexp(f, 53));  // exact
  for (int i = 0; i < decimals; ++i) k *= 10;
  if (e >= 0) {
    if (e > 10) return std::string();
    k <<= e;
  } else if (e < -120) {
    k = 0;  // below 2^-4: rounds to nothing
  } else {
    const U128 half = U128{1} << (-e - 1);
    const bool up = (k & ((half << 1) - 1)) >= half;
    k >>= -e;
    if (up) ++k;
  }
  constexpr uint64_t kE19 = 10000000000000000000ULL;
  std::string kept;
  if (k >> 64 == 0) {
    kept = std::to_string(static_cast<uint64_t>(k));
  } else {  // k / 10^19 is below 2^64
    const std::string low = std::to_string(static_cast<uint64_t>(k % kE19));
    kept = std::to_string(static_cast<uint64_t>(k / kE19)) + std::string(19 - low.size(), '0') + low;
  }
  if (static_cast<int>(kept.size()) <= decimals) kept.insert(0, decimals + 1 - kept.size(), '0');
  return kept;
}

}  // namespace

std::string StrReal(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(x)) ThrowProgramError("Bereichsfehler: Str");
  std::string kept = ScaledDigits(x, decimals);
  if (kept.empty()) kept = RoundedDigits(x, decimals);
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  bool zero = kept.find_first_not_of('0') == std::string::npos;
  if (std::signbit(x) && !zero) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string StrInt(long long i, int width) {
  char digits[24];
  const std::size_t n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i).ptr - digits);
  std::string text(width > static_cast<int>(n) ? static_cast<std::size_t>(width) - n : 0, ' ');
  text.append(digits, n);
  return text;
}

}  // namespace gub
