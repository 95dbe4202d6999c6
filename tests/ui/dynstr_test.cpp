#include "ui/dynstr.h"

#include <gtest/gtest.h>

#include <string>

namespace gub {
namespace {

// A heap text that frees itself, so every test gives back what it made.
struct HeldText {
  DynString d = nullptr;
  explicit HeldText(std::string_view s) { MakeDynString(d, s); }
  ~HeldText() { ForgetDynString(d); }
};

TEST(DynString, HoldsLengthByteThenTheCharacters) {
  HeldText t("Klan");
  ASSERT_NE(t.d, nullptr);
  EXPECT_EQ(t.d[0], 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.d + 1), 4), "Klan");
  EXPECT_EQ(DynStringLength(t.d), 4);
}

TEST(DynString, EmptyTextIsABlockNotNothing) {
  HeldText t("");
  ASSERT_NE(t.d, nullptr);
  EXPECT_EQ(t.d[0], 0);
  EXPECT_EQ(DynStringLength(t.d), 0);
}

TEST(DynString, LongerTextIsCutTo255) {
  HeldText t(std::string(300, 'x'));
  EXPECT_EQ(DynStringLength(t.d), 255);
  std::string s;
  MakeStatString(t.d, s);
  EXPECT_EQ(s, std::string(255, 'x'));
}

TEST(DynString, MakeStatStringGivesTheBytesBack) {
  HeldText t("Stämme ß");  // ä and ß are single code page 437 bytes
  std::string s = "alter Inhalt";
  MakeStatString(t.d, s);
  EXPECT_EQ(s, "Stämme ß");
  EXPECT_EQ(DynStringLength(t.d), 8);
}

TEST(DynString, NoTextReadsAsEmpty) {
  std::string s = "alt";
  MakeStatString(nullptr, s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(DynStringLength(nullptr), 0);
}

TEST(DynString, ForgetLeavesNothingBehind) {
  DynString d = nullptr;
  MakeDynString(d, "weg");
  ForgetDynString(d);
  EXPECT_EQ(d, nullptr);
  ForgetDynString(d);  // no block: nothing to give back
}

struct PosCase {
  const char* x;
  const char* y;
  int start;
  bool upper;
  int expected;
};

TEST(DynStringPos, Table) {
  const PosCase cases[] = {
      {"b", "abcb", 1, false, 2},
      {"b", "abcb", 3, false, 4},     // the first position at or after Start
      {"b", "abcb", 4, false, 4},     // Start itself matches
      {"b", "abcb", 5, false, 0},     // Start behind the end
      {"cb", "abcb", 3, false, 3},    // a match ending at the last character
      {"cb", "abcb", 4, false, 0},    // behind the last possible position
      {"B", "abc", 1, true, 2},       // compared in capitals
      {"B", "abc", 1, false, 0},      // compared exactly
      {"b", "ABC", 1, true, 2},
      {"Ä", "xäy", 1, true, 2},       // umlauts take their capitals too
      {"bcd", "abc", 1, false, 0},    // runs past the end of Y
      {"abcd", "abc", 1, false, 0},   // longer than Y
      {"", "abc", 2, false, 2},       // an empty X stands at Start
      {"", "abc", 4, false, 4},       // ... up to length + 1
      {"", "abc", 5, false, 0},
      {"", "", 1, false, 1},
      {"a", "", 1, false, 0},
      {"a", "abc", 0, false, 1},      // a Start below 1 counts as 1
      {"c", "abc", -3, false, 3},
      {"bcb", "abcbcb", 3, false, 4}, // overlapping occurrences
  };
  for (const PosCase& c : cases) {
    HeldText x(c.x);
    HeldText y(c.y);
    EXPECT_EQ(DynStringPos(x.d, y.d, c.start, c.upper), c.expected)
        << "'" << c.x << "' in '" << c.y << "' from " << c.start << (c.upper ? " upper" : "");
  }
}

TEST(DynStringPos, NoTextIsEmpty) {
  HeldText y("abc");
  EXPECT_EQ(DynStringPos(nullptr, y.d, 2, false), 2);
  HeldText x("a");
  EXPECT_EQ(DynStringPos(x.d, nullptr, 1, false), 0);
}

}  // namespace
}  // namespace gub
