#include "platform/runtime.h"

#include <cmath>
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

std::string StrReal(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  // Round the exact binary value half away from zero: every double has a
  // finite decimal expansion of at most 1074 fractional digits, which the
  // C library prints exactly; the rounding is then done on those digits.
  // From 1 up a double has at most 52 fractional binary digits.
  if (!std::isfinite(x)) ThrowProgramError("Bereichsfehler: Str");
  const int precision = std::fabs(x) >= 1.0 ? 60 : 1080;
  int n = std::snprintf(nullptr, 0, "%.*f", precision, std::fabs(x));
  std::string digits(static_cast<std::size_t>(n) + 1, '\0');
  n = std::snprintf(digits.data(), digits.size(), "%.*f", precision, std::fabs(x));
  digits.resize(static_cast<std::size_t>(n));
  std::size_t point = digits.find('.');
  std::string intpart = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  std::string kept = intpart + frac.substr(0, decimals);
  bool up = frac[decimals] >= '5';
  if (up) {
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
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  bool zero = kept.find_first_not_of('0') == std::string::npos;
  if (std::signbit(x) && !zero) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string StrInt(long long i, int width) {
  std::string text = std::to_string(i);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace gub
