// Text routines, numbers and their texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

// One text routine applied to an input.
struct TextCase {
  const char* routine;
  // apply wraps one routine with its extra arguments already fixed, so routines with different
  // signatures can share one table.
  std::function<std::string(const std::string&)> apply;
  std::string input;
  std::string expected;
};

// ExpectAll names the routine and its input in each failure, since several cases use the same
// routine.
void ExpectAll(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(c.apply(c.input), c.expected) << c.routine << "('" << c.input << "')";
  }
}

// Words are separated only by the blank character: LinkerTeil gives the first word, RechterTeil
// the trimmed rest after it, MittelTeil the n-th word, LetzterTeil the last word and AnzTeile the
// count of words.
TEST(BasToolWords, SplitIntoWordsAtBlanks) {
  auto mittel = [](uint8_t n) { return [n](const std::string& s) { return MittelTeil(s, n); }; };
  auto anz = [](const std::string& s) { return std::to_string(AnzTeile(s)); };
  // MittelTeil with 0 or with a number beyond the word count gives an empty text.
  ExpectAll({
      {"LinkerTeil", LinkerTeil, "  a  b c ", "a"},
      {"LinkerTeil", LinkerTeil, "", ""},
      {"LinkerTeil", LinkerTeil, "   ", ""},
      {"LinkerTeil", LinkerTeil, "\tx y", "\tx"},  // only #32 separates
      {"RechterTeil", RechterTeil, "  a  b c ", "b c"},
      {"RechterTeil", RechterTeil, " abc ", ""},
      {"RechterTeil", RechterTeil, "", ""},
      {"MittelTeil 3", mittel(3), "a b", ""},
      {"MittelTeil 2", mittel(2), " a   b  c", "b"},
      {"MittelTeil 1", mittel(1), "a", "a"},
      {"MittelTeil 0", mittel(0), "a b", ""},
      {"LetzterTeil", LetzterTeil, "  a  b c ", "c"},
      {"LetzterTeil", LetzterTeil, " abc ", "abc"},
      {"LetzterTeil", LetzterTeil, "", ""},
      {"AnzTeile", anz, "", "0"},
      {"AnzTeile", anz, "    ", "0"},
      {"AnzTeile", anz, "x", "1"},
      {"AnzTeile", anz, "  a  b c ", "3"},
  });
}

// ShortenStr strips characters of the set from both ends; LinksStr and RechtsStr give the first
// part and the rest after it, with separators trimmed from both ends. RestStr counts positions
// from 1 and takes 0 as 1, and ExtractChar deletes one position and ignores 0 or positions past
// the end.
TEST(BasToolWords, PartsBySeparatorSets) {
  using Set = std::string;
  auto shorten = [](Set k) { return [k](const std::string& s) { return ShortenStr(s, k); }; };
  auto links = [](Set t) { return [t](const std::string& s) { return LinksStr(s, t); }; };
  auto rechts = [](Set t) { return [t](const std::string& s) { return RechtsStr(s, t); }; };
  auto rest = [](uint16_t p) { return [p](const std::string& s) { return RestStr(s, p); }; };
  auto extract = [](uint8_t p) { return [p](const std::string& s) { return ExtractChar(s, p); }; };
  ExpectAll({
      {"ShortenStr -", shorten("-"), "--a-b--", "a-b"},
      {"ShortenStr xy", shorten("xy"), "xyyx", ""},
      {"ShortenStr nothing", shorten(""), " a ", " a "},
      {"LinksStr ;", links(";"), ";;x;y;", "x"},
      {"LinksStr ;", links(";"), "abc", "abc"},
      {"LinksStr , and blank", links(", "), " a , b", "a"},
      {"RechtsStr ;", rechts(";"), "x", ""},
      {"RechtsStr ;", rechts(";"), ";;x;y;", "y"},
      {"RechtsStr ;", rechts(";"), "x;;y;z", "y;z"},
      {"RechtsStr , and blank", rechts(", "), "a, b", "b"},
      {"RestStr 0", rest(0), "abc", "abc"},
      {"RestStr 1", rest(1), "abc", "abc"},
      {"RestStr 3", rest(3), "abc", "c"},
      {"RestStr 4", rest(4), "abc", ""},
      {"ExtractChar 0", extract(0), "abc", "abc"},
      {"ExtractChar 1", extract(1), "abc", "bc"},
      {"ExtractChar 3", extract(3), "abc", "ab"},
      {"ExtractChar 4", extract(4), "abc", "abc"},
  });
}

// Wortloesch removes, from position x, the rest of a word (letters with umlauts and digits) and
// then the following blanks and commas; "-" stops it, and 0 or a position past the end changes
// nothing.
TEST(BasToolWords, WortloeschDeletesTheWordAndItsBlanks) {
  auto at = [](int x) { return [x](const std::string& s) { return Wortloesch(s, x); }; };
  ExpectAll({
      {"at 1", at(1), "Hallo  Welt", "Welt"},
      {"inside", at(3), "Hallo  Welt", "HaWelt"},
      {"a comma", at(2), "a, b", "ab"},
      {"a blank", at(2), "a   b", "ab"},
      {"umlauts belong to words", at(1), "Größe x", "x"},
      {"digits belong to words", at(1), "x1y2-z", "-z"},
      {"last word", at(7), "Hallo Welt", "Hallo "},
      {"beyond the end", at(4), "abc", "abc"},
      {"position 0", at(0), "abc", "abc"},
  });
}

TEST(BasToolWords, CharacterSetPositions) {
  // Positions count from 1, and 0 means no character of the set was found; an empty set finds
  // nothing.
  EXPECT_EQ(MCharPos(".,", "a,b.c"), 2);
  EXPECT_EQ(MLastPos(".,", "a,b.c"), 4);
  EXPECT_EQ(MCharPos(".,", "abc"), 0);
  EXPECT_EQ(MLastPos(".,", "abc"), 0);
  EXPECT_EQ(MCharPos("", "abc"), 0);
  EXPECT_EQ(MLastPos("c", "abcc"), 4);
}

// CenterStr puts the odd blank on the right: 5 - 2 = 3 gives one blank before and two after.
// OverLongStr cuts a text longer than n to n - 2 characters plus "->", shows "./." for empty text,
// and shows four leading blanks as dots.
TEST(BasToolShape, BlanksCaseAndShape) {
  auto fill = [](uint8_t n, bool behind) {
    return [n, behind](const std::string& s) { return BlankFuellen(s, n, behind); };
  };
  auto lead = [](uint8_t n) { return [n](const std::string& s) { return LeadingBlanks(s, n); }; };
  auto end = [](uint8_t n) { return [n](const std::string& s) { return EndBlanks(s, n); }; };
  auto center = [](uint8_t n) { return [n](const std::string& s) { return CenterStr(s, n); }; };
  auto over = [](int n) { return [n](const std::string& s) { return OverLongStr(s, n); }; };
  // "./." has 3 characters, so with n = 2 it is itself too long and becomes just "->".
  ExpectAll({
      {"TrimStr", TrimStr, "  a b  ", "a b"},
      {"TrimStr", TrimStr, "   ", ""},
      {"TrimStr", TrimStr, "\ta\t", "\ta\t"},
      {"BlankFuellen behind", fill(5, true), "ab", "ab   "},
      {"BlankFuellen in front", fill(5, false), "ab", "   ab"},
      {"BlankFuellen longer", fill(3, true), "abcdef", "abcdef"},
      {"LeadingBlanks", lead(4), "7", "   7"},
      {"EndBlanks", end(4), "7", "7   "},
      {"EndBlanks longer", end(2), "abc", "abc"},
      {"CenterStr", center(5), "ab", " ab  "},
      {"CenterStr", center(5), "abc", " abc "},
      {"CenterStr longer", center(5), "abcdef", "abcdef"},
      {"CenterStr empty", center(3), "", "   "},
      {"UpString", UpString, "größe", "GRÖßE"},
      {"UpString", UpString, "äöü aé", "ÄÖÜ Aé"},
      {"DownString", DownString, "ÄRGER", "ärger"},
      {"DownString", DownString, "ÖÜ É 1", "öü É 1"},
      {"Underscore", Underscore, "a b  c", "a_b__c"},
      {"DisUnderscore", DisUnderscore, "a_b__c", "a b  c"},
      {"OverLongStr empty", over(8), "", "./."},
      {"OverLongStr long", over(8), "abcdefghijkl", "abcdef->"},
      {"OverLongStr fits", over(8), "abcdefgh", "abcdefgh"},
      {"OverLongStr four blanks", over(8), "    x ", "... x"},
      {"OverLongStr four blanks, long", over(8), "    abcdefgh", "... ab->"},
      {"OverLongStr three blanks", over(8), "   x", "   x"},
      {"OverLongStr narrow", over(2), "", "->"},
  });
  std::string s = "  x  ";
  TrimStrProc(s);
  EXPECT_EQ(s, "x");
  EXPECT_EQ(CharStr('x', 3), "xxx");
  EXPECT_EQ(CharStr('x', 0), "");
  // Upper-casing maps the code-page umlauts but leaves ß; down-casing maps Ü but leaves É.
  EXPECT_EQ(UpChar('\x84'), '\x8e');  // ä → Ä
  EXPECT_EQ(UpChar('\xe1'), '\xe1');  // ß stays
  EXPECT_EQ(DownChar('\x9a'), '\x81');  // Ü → ü
  EXPECT_EQ(DownChar('\x90'), '\x90');  // É stays
}

// chartable maps a to z onto A to Z and only ä, ö and ü onto their capitals; every other code maps
// to itself.
TEST(BasToolShape, UpperCaseTable) {
  for (unsigned i = 0; i < 256; ++i) {
    unsigned expected = i;
    if (i >= 'a' && i <= 'z') expected = i - 32;
    if (i == 132) expected = 142;  // ä → Ä
    if (i == 148) expected = 153;  // ö → Ö
    if (i == 129) expected = 154;  // ü → Ü
    EXPECT_EQ(Ord(chartable[i]), expected) << i;
  }
}

// The second item is joined with " und ", and each later item turns the last " und " into a comma;
// a result beyond 255 characters is cut to 255.
TEST(BasToolShape, AufzaehlStrBuildsAGermanEnumeration) {
  std::string list = AufzaehlStr("", "X");
  EXPECT_EQ(list, "X");
  list = AufzaehlStr(list, "Y");
  EXPECT_EQ(list, "X und Y");
  list = AufzaehlStr(list, "Z");
  EXPECT_EQ(list, "X, Y und Z");
  list = AufzaehlStr(list, "W");
  EXPECT_EQ(list, "X, Y, Z und W");
  EXPECT_EQ(AufzaehlStr(std::string(250, 'a'), "b").size(), 255u);
}

TEST(BasToolConstants, CharacterSets) {
  // AlphaNum has 97 characters and is Ziffern followed by the 87 Buchstaben, so Ziffern holds 10.
  EXPECT_EQ(Buchstaben.size(), 87u);
  EXPECT_EQ(AlphaNum.size(), 97u);
  EXPECT_EQ(std::string(AlphaNum), std::string(Ziffern) + std::string(Buchstaben));
  EXPECT_EQ(Buchstaben[52], '\x8e');  // Ä
  EXPECT_EQ(Buchstaben[86], '\xa5');  // Ñ
  EXPECT_EQ(CarriageReturn, '\n');
}

// ---- Numbers ---------------------------------------------------------------

TEST(BasToolNumbers, SmallArithmetic) {
  // MinMax(a, b, x) checks the lower bound a first, so when a > b the result is a; Bereich is
  // false for any x when a > b.
  EXPECT_EQ(Min(-3, 2), -3);
  EXPECT_EQ(Max(-3, 2), 2);
  EXPECT_EQ(MinMax(1, 5, 0), 1);
  EXPECT_EQ(MinMax(1, 5, 9), 5);
  EXPECT_EQ(MinMax(1, 5, 3), 3);
  EXPECT_EQ(MinMax(5, 1, 3), 5);  // a wins when a > b
  EXPECT_TRUE(Bereich(1, 5, 1));
  EXPECT_TRUE(Bereich(1, 5, 5));
  EXPECT_FALSE(Bereich(1, 5, 6));
  EXPECT_FALSE(Bereich(5, 1, 3));
  EXPECT_EQ(RealMin(1.5, -2.0), -2.0);
  EXPECT_EQ(RealMax(1.5, -2.0), 1.5);
}

// TruncUp rounds toward plus infinity, so -0.5 gives 0. DivUp adds 1 to the truncated quotient
// when there is a remainder and the quotient is not negative: 7 / 2 gives 3 + 1 = 4, but -7 / 2
// stays -3.
TEST(BasToolNumbers, TruncUpAndDivUp) {
  struct { double a; int32_t expected; } truncUp[] = {
      {1.2, 2}, {-1.5, -1}, {3.0, 3}, {-0.5, 0}, {0.0, 0}, {-3.0, -3}, {2.000001, 3},
  };
  for (auto c : truncUp) EXPECT_EQ(TruncUp(c.a), c.expected) << c.a;

  struct { int32_t a, b, expected; } divUp[] = {
      {7, 2, 4}, {-7, 2, -3}, {6, 2, 3}, {0, 5, 0}, {7, -2, -3}, {-7, -2, 4},
      {-1, 2, 1},  // quotient 0 is not negative: plus 1, as the rule says
  };
  for (auto c : divUp) EXPECT_EQ(DivUp(c.a, c.b), c.expected) << c.a << " / " << c.b;
  // Division by zero and INT32_MIN / -1, which would overflow, raise ProgramError.
  EXPECT_THROW(DivUp(1, 0), ProgramError);
  EXPECT_THROW(DivUp(INT32_MIN, -1), ProgramError);
}

// Cycle steps one place in the given direction and wraps past the ends; values already outside the
// range wrap as well, so 9 up gives 1 and -4 down gives 5.
TEST(BasToolNumbers, Cycle) {
  EXPECT_EQ(Cycle(5, 1, 5, CycleUp), 1);
  EXPECT_EQ(Cycle(9, 1, 5, CycleUp), 1);
  EXPECT_EQ(Cycle(3, 1, 5, CycleUp), 4);
  EXPECT_EQ(Cycle(1, 1, 5, CycleDown), 5);
  EXPECT_EQ(Cycle(-4, 1, 5, CycleDown), 5);
  EXPECT_EQ(Cycle(3, 1, 5, CycleDown), 2);
}

using BasToolScreen = test::ScreenTest;

TEST_F(BasToolScreen, Potenz) {
  EXPECT_DOUBLE_EQ(Potenz(2, 10), 1024);
  EXPECT_DOUBLE_EQ(Potenz(10, 0), 1);
  EXPECT_DOUBLE_EQ(Potenz(4, 0.5), 2);
  // A base of 0 gives 0 even with exponent 0.
  EXPECT_EQ(Potenz(0, 0), 0);
  EXPECT_EQ(Potenz(0, 3), 0);
  // A valid argument must not wait for a key.
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
}

// A negative base throws, but first shows the message on row 1 and waits for a key, reading both
// halves of F1.
TEST_F(BasToolScreen, PotenzOfANegativeBaseShowsTheLineWaitsAndEnds) {
  platform::ScriptExtended(platform::kbF1);
  try {
    Potenz(-2, 2);
    FAIL() << "no ProgramError";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.message, "Potenzargument<0");
  }
  EXPECT_EQ(platform::RowText(1).substr(0, 16), "Potenzargument<0");
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
  EXPECT_TRUE(TastaturPuffer.empty());  // the scan code was read too
}

// StrgNull pads with zeros in front to the given width, and the width includes the sign, so -5
// gives "0-5"; the result is cut to 255 characters. StrichStrg shows 0 as "-".
TEST(BasToolNumberTexts, IntegerTexts) {
  EXPECT_EQ(Strg(-12), "-12");
  EXPECT_EQ(Strg(0), "0");
  EXPECT_EQ(Strg(INT32_MIN), "-2147483648");
  EXPECT_EQ(StrgNull(7, 3), "007");
  EXPECT_EQ(StrgNull(1234, 3), "1234");
  EXPECT_EQ(StrgNull(-5, 3), "0-5");
  EXPECT_EQ(StrgNull(5, 0), "5");
  EXPECT_EQ(StrgNull(5, 300).size(), 255u);
  EXPECT_EQ(StrichStrg(0), "-");
  EXPECT_EQ(StrichStrg(-3), "-3");
}

TEST(BasToolNumberTexts, RealTexts) {
  EXPECT_EQ(RealStrg(3.14159, 2), "3.14");
  // With 0 places there is no point, 2.5 rounds up to 3, and the width leaves a blank in front.
  EXPECT_EQ(RealStrg(2.5, 0), " 3");
  EXPECT_EQ(RealStrg(0.5, 3), "0.500");
  EXPECT_EQ(RealStrg(-1.25, 1), "-1.3");
  EXPECT_EQ(RealStrg(7, 1), "7.0");

  // places limits the whole text, sign and point included, but never cuts the whole part; trailing
  // zeros and a trailing point are dropped, so -2.25 with 3 becomes "-2." and then "-2".
  struct { double x; uint8_t places; const char* expected; } kurz[] = {
      {2.5, 3, "2.5"},      {10, 2, "10"},         {3.14159, 4, "3.14"},
      {12345.678, 3, "12345"}, {0, 2, "0"},        {100, 0, "100"},
      {1.999, 2, "2"},      {0.125, 4, "0.12"},    {-2.25, 3, "-2"},
  };
  for (auto c : kurz) {
    EXPECT_EQ(KurzRealStrg(c.x, c.places), c.expected) << c.x << ", " << int(c.places);
  }
}

// RealStringWert skips blanks, reads the longest number at the start and ignores the rest; an
// exponent without digits is ignored, and text with no number gives 0.
TEST(BasToolNumberTexts, RealStringWert) {
  struct { const char* text; double expected; } cases[] = {
      {"1.5kg", 1.5}, {"", 0}, {"   ", 0}, {" 2.5 x", 2.5}, {"-3e2", -300}, {"+7", 7},
      {"abc", 0}, {"1e", 1}, {"12.", 12}, {"1.5e-1m", 0.15}, {"-", 0}, {"0.25", 0.25},
  };
  for (auto c : cases) EXPECT_DOUBLE_EQ(RealStringWert(c.text), c.expected) << c.text;
}

// Both modes return the length of the number at the start. The strict mode needs a digit on each
// side of a point; the lenient mode accepts ".5" and "5.". An exponent counts only when a digit
// follows it, so "5e+" stays at 1.
TEST(BasToolNumberTexts, RealSyntaxLengthStrictAndLenient) {
  struct Case {
    const char* text;
    std::size_t strict;
    std::size_t lenient;
  } cases[] = {
      {"12", 2, 2},         {"-1.5", 4, 4},   {"+2e3", 4, 4},     {"1.5E-2x", 6, 6},
      {".5", 0, 2},         {"5.", 1, 2},     {"5.e3", 1, 4},     {"5e", 1, 1},
      {"5e+", 1, 1},        {"-", 0, 0},      {".", 0, 0},        {"", 0, 0},
      {"1.2.3", 3, 3},      {"x1", 0, 0},     {"7.25kg", 4, 4},   {"-.5e1", 0, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealSyntaxLength(c.text, true), c.strict) << c.text;
    EXPECT_EQ(RealSyntaxLength(c.text, false), c.lenient) << c.text;
  }
}

// GiveCode turns blank-separated codes 0 to 255, up to a ';', into those characters. Any bad item,
// or no code before the ';', returns the text unchanged.
TEST(BasToolNumberTexts, GiveCode) {
  struct { std::string text, expected; } cases[] = {
      {"", ""},
      {"65 66;rest", "AB"},
      {"27 64", "\x1b@"},
      {" 65   66 ", "AB"},
      {"0", std::string(1, '\0')},
      {"255", "\xff"},
      {"-1", "-1"},
      {"27 300", "27 300"},
      {"6a", "6a"},
      {";only a comment", ";only a comment"},
  };
  for (const auto& c : cases) EXPECT_EQ(GiveCode(c.text), c.expected) << c.text;
}

// StringWert skips blanks, accepts one sign only when digits follow it directly, and reads up to
// nine digits without a bell or any screen output.
TEST_F(BasToolScreen, StringWertReadsTheLeadingInteger) {
  struct { const char* text; int32_t expected; } cases[] = {
      {"  +042  ", 42}, {"-", 0}, {"", 0}, {"12abc", 12}, {"- 5", 0}, {"-17", -17},
      {"+-3", 0}, {"123456789", 123456789}, {"-000000009", -9},
  };
  for (auto c : cases) EXPECT_EQ(StringWert(c.text), c.expected) << c.text;
  EXPECT_EQ(platform::BellCount(), 0);
  EXPECT_EQ(platform::RowText(1), std::string(80, ' '));
}

// With more than nine digits it still returns the value, held within the int32 range, and shows
// the digits without their sign plus "ist zu groß" on row 2. It then beeps and waits for a key;
// even 1234567890, which fits, is reported.
TEST_F(BasToolScreen, StringWertWithMoreThanNineDigitsComplainsAndGoesOn) {
  struct { const char* text; int32_t expected; const char* shown; } cases[] = {
      {"1234567890", 1234567890, "1234567890 ist zu groß"},
      {" -2147483648 ", INT32_MIN, "2147483648 ist zu groß"},
      {"99999999999x", INT32_MAX, "99999999999x ist zu groß"},  // saturated
      {"-99999999999999999999999", INT32_MIN, "99999999999999999999999 ist zu groß"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.text);
    platform::ResetScreen();
    platform::ResetCrt();
    platform::ScriptChars("z");
    EXPECT_EQ(StringWert(c.text), c.expected);
    std::string shown = c.shown;
    EXPECT_EQ(platform::RowText(1), std::string(80, ' '));
    EXPECT_EQ(platform::RowText(2), shown + std::string(80 - shown.size(), ' '));
    EXPECT_EQ(platform::WhereY(), 3);
    EXPECT_EQ(platform::BellCount(), 1);
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
}

}  // namespace
}  // namespace gub
