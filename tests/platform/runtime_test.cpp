#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace gub {
namespace {

struct StrRealCase {
  double x;
  int width;
  int decimals;
  const char* expected;
};

TEST(StrRealTest, RoundsTheExactBinaryValueHalfAwayFromZero) {
  const StrRealCase cases[] = {
      {2.5, 0, 0, "3"},       // exact half: away from zero
      {-2.5, 0, 0, "-3"},
      {0.125, 0, 2, "0.13"},  // 0.125 is exact in binary
      {0.375, 6, 2, "  0.38"},
      {2.675, 0, 2, "2.67"},  // the double lies below 2.675
      {1.005, 0, 2, "1.00"},  // likewise below 1.005
      {9.995, 0, 2, "9.99"},
      {99.5, 0, 0, "100"},    // the carry runs into a new digit
      {-0.004, 0, 2, "0.00"}, // no minus for a value that shows as zero
      {1234.5678, 12, 3, "    1234.568"},
      {0.0, 5, 1, "  0.0"},
      {1e-300, 0, 3, "0.000"},
      {0.5, 0, 0, "1"},             // exact half below 1
      {0.05, 0, 1, "0.1"},          // the double lies above 0.05
      {0.15, 0, 1, "0.1"},          // the double lies below 0.15
      {0.999999999999, 0, 3, "1.000"},
      {1.5e-5, 0, 5, "0.00002"},    // 1.5e-5 lies above the half
      {123456789.125, 0, 2, "123456789.13"},
      {1.25, 5, 2, " 1.25"},        // whole when scaled: no guard digits needed
      {-1.5, 0, 2, "-1.50"},
      {-0.0, 0, 2, "0.00"},
      {100.0, 0, 5, "100.00000"},
      {0.07, 0, 2, "0.07"},         // 0.07 * 100 is not whole in doubles
      {4503599627370495.0, 0, 0, "4503599627370495"},  // just below 2^52
      {4503599627370497.0, 0, 0, "4503599627370497"},  // beyond it
      {0.5, 0, 16, "0.5000000000000000"},               // more decimals than the table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrReal(c.x, c.width, c.decimals), c.expected)
        << "x=" << c.x << " w=" << c.width << " d=" << c.decimals;
  }
}

// Hundredths written as decimals: the double nearest k / 100 lies so close
// to it that two decimals give k back, whether exact in binary or not.
std::string Hundredths(int k) {
  const int a = k < 0 ? -k : k;
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac.insert(0, "0");
  return (k < 0 ? "-" : "") + std::to_string(a / 100) + "." + frac;
}

TEST(StrRealTest, HundredthsComeBackAsWritten) {
  for (int k = -30000; k <= 30000; ++k) {
    ASSERT_EQ(StrReal(k / 100.0, 0, 2), Hundredths(k)) << k;
    ASSERT_EQ(StrReal(k / 4.0, 0, 2), Hundredths(k * 25)) << k;
  }
}

// The exact decimal expansion of |x| (every double has at most 1074
// fractional digits), rounded half away from zero by hand.
std::string ExactlyRounded(double x, int decimals) {
  std::vector<char> buf(1500);
  std::snprintf(buf.data(), buf.size(), "%.1080f", std::fabs(x));
  std::string digits(buf.data());
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
  if (digits[point + 1 + decimals] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  if (std::signbit(x) && kept.find_first_not_of('0') != std::string::npos) text.insert(0, "-");
  return text;
}

// Values of every size, with many decimals or few, exact halves among
// them, against the exact expansion: below a ten-millionth, up to whole
// numbers of 2^80, where the scaled value passes 64 bits and 2^127.
TEST(StrRealTest, AgreesWithTheExactExpansionOverAllMagnitudes) {
  uint64_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 11;  // 53 bits
  };
  for (int e = -80; e <= 80; ++e) {
    for (int k = 0; k < 12; ++k) {
      const uint64_t m = next() | (uint64_t{1} << 52);
      // Every fourth mantissa ends in few bits, so that halves occur.
      const double x = std::ldexp(static_cast<double>(k % 4 == 0 ? m >> 45 : m), e - 52);
      for (const int d : {0, 1, 2, 3, 5, 8, 12, 19, 20}) {
        const double v = k % 2 == 0 ? x : -x;
        ASSERT_EQ(StrReal(v, 0, d), ExactlyRounded(v, d)) << std::hexfloat << v << " d=" << d;
      }
    }
  }
}

TEST(StrIntTest, RightAlignedInAtLeastTheWidth) {
  EXPECT_EQ(StrInt(0), "0");
  EXPECT_EQ(StrInt(-5, 4), "  -5");
  EXPECT_EQ(StrInt(123, 2), "123");
  EXPECT_EQ(StrInt(42, -3), "42");
  EXPECT_EQ(StrInt(-9223372036854775807LL - 1, 21), " -9223372036854775808");
}

TEST(NarrowTest, KeepsValuesInRangeAndRefusesTheRest) {
  EXPECT_EQ(Narrow<int16_t>(32767, "x"), 32767);
  EXPECT_EQ(Narrow<int16_t>(-32768, "x"), -32768);
  EXPECT_EQ(Narrow<uint8_t>(255, "x"), 255);
  EXPECT_THROW(Narrow<int16_t>(32768, "x"), ProgramError);
  EXPECT_THROW(Narrow<uint8_t>(-1, "x"), ProgramError);
  EXPECT_THROW(Narrow<int32_t>(2147483648LL, "x"), ProgramError);
  try {
    Narrow<uint16_t>(70000, "Menge");
    FAIL();
  } catch (const ProgramError& e) {
    EXPECT_NE(e.message.find("Menge"), std::string::npos);
  }
}

TEST(SaturateTest, ClampsAtTheBounds) {
  EXPECT_EQ(Saturate<int16_t>(100000), 32767);
  EXPECT_EQ(Saturate<int16_t>(-100000), -32768);
  EXPECT_EQ(Saturate<uint8_t>(-5), 0);
  EXPECT_EQ(Saturate<int32_t>(12), 12);
}

TEST(TruncRoundTest, TowardZeroAndHalfAwayFromZero) {
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Round(2.4999), 2);
  EXPECT_THROW(Trunc(3e9), ProgramError);
}

TEST(BoundedTextTest, CutsOnAssignment) {
  BoundedText<5> t = "abcdefgh";
  EXPECT_EQ(t.str(), "abcde");
  t = std::string("xy");
  EXPECT_EQ(t.str(), "xy");
  BoundedText<3> u;
  u = "Größe";  // code page 437: one byte per character
  EXPECT_EQ(u.str(), "Grö");
}

}  // namespace
}  // namespace gub
