// Switch bits, bit words, memory and the module's start state.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using BasTool = test::ScreenTest;

// BasToolUnitInit must reset values left by earlier code: the type-ahead buffer is cleared,
// Blankstring becomes 255 blanks, and the cursor shape is read again.
TEST_F(BasTool, StartState) {
  TastaturPuffer = "abc";
  Blankstring = "x";
  platform::SetCursorShape(11, 12);
  BasToolUnitInit();
  EXPECT_TRUE(TastaturPuffer.empty());
  EXPECT_EQ(Blankstring, std::string(255, ' '));
  EXPECT_EQ(CursOben, 11);
  EXPECT_EQ(CursUnten, 12);
  EXPECT_TRUE(CursorActive);
}

// ---- Switch bits -------------------------------------------------------------

struct SwitchCase {
  // nr is the switch number, counted from 1.
  int nr;
  // byte is the index in the 30-byte array.
  std::size_t byte;
  // mask holds the single bit that stands for the switch.
  uint8_t mask;
};

// Switch 1 is the lowest bit of the first byte.
constexpr SwitchCase kSwitches[] = {
    {1, 0, 0x01}, {2, 0, 0x02}, {8, 0, 0x80}, {9, 1, 0x01}, {17, 2, 0x01}, {239, 29, 0x40},
    {240, 29, 0x80},
};

// The 30 bytes hold 240 switches, and switch n is bit (n-1) % 8 of byte (n-1) / 8; for example 239
// gives 238 / 8 = 29 and 238 % 8 = 6, so mask 0x40.
TEST_F(BasTool, SwitchNumbering) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.nr);
    std::array<uint8_t, 30> a{};
    SetArrBit(a, c.nr);
    // SetArrBit must change only the target byte and no other switch.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], i == c.byte ? c.mask : 0) << i;
    EXPECT_TRUE(GetArrBit(a, c.nr));

    a.fill(0xFF);
    // Starting from all bits set shows that DelArrBit clears one bit and leaves the other seven in
    // that byte.
    DelArrBit(a, c.nr);
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i], i == c.byte ? static_cast<uint8_t>(~c.mask) : 0xFF) << i;
    }
    EXPECT_FALSE(GetArrBit(a, c.nr));
    DelArrBit(a, c.nr);  // a clear switch stays clear
    EXPECT_FALSE(GetArrBit(a, c.nr));
  }
}

// Switch numbers 0, -1 and 241 raise ProgramError with the routine name in the message; the same
// line appears on row 1 with one bell, and the array stays unchanged.
TEST_F(BasTool, SwitchOutsideTheArrayIsAProgrammingError) {
  struct { const char* routine; int nr; } cases[] = {
      {"GetArrBit", 241}, {"SetArrBit", 0}, {"DelArrBit", -1}, {"SetArrBit", 241},
  };
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(c.nr));
    // Screen and CRT state are reset in each case, so the row text and bell count belong to this
    // case only.
    platform::ResetScreen();
    platform::ResetCrt();
    std::array<uint8_t, 30> a{};
    const std::string line =
        std::string(c.routine) + ": Fataler Programmierfehler: Schalter außerhalb des Bereichs";
    try {
      if (std::string(c.routine) == "GetArrBit") GetArrBit(a, c.nr);
      if (std::string(c.routine) == "SetArrBit") SetArrBit(a, c.nr);
      if (std::string(c.routine) == "DelArrBit") DelArrBit(a, c.nr);
      ADD_FAILURE() << "no ProgramError";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.message, line);
    }
    EXPECT_EQ(platform::RowText(1).substr(0, line.size()), line);
    EXPECT_EQ(platform::BellCount(), 1);
    EXPECT_EQ(a, (std::array<uint8_t, 30>{}));
  }
}

// Run under RunMain, the error thrown for switch 241 ends the process with exit code 2 and prints
// the message; 240 is the last valid switch, so the first call passes. ".*" in the pattern matches
// whatever bytes stand for the ß.
TEST(BasToolDeathTest, SwitchOutsideTheArrayEndsTheProgramWithCode2) {
  char name[] = "gub";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(platform::RunMain(1, argv,
                                [] {
                                  std::array<uint8_t, 30> a{};
                                  GetArrBit(a, 240);
                                  GetArrBit(a, 241);
                                }),
              ::testing::ExitedWithCode(2),
              "GetArrBit: Fataler Programmierfehler: Schalter au.*erhalb des Bereichs");
}

// Bits of a 32-bit word are numbered 1 to 32, with bit 32 as the sign bit: SetBit 32 on 0 gives
// INT32_MIN, and SetBit 3 adds 4. Numbers 0 and 33 raise ProgramError.
TEST(BasToolBits, BitsOfAWord) {
  EXPECT_TRUE(GetBit(1, 1));
  EXPECT_FALSE(GetBit(1, 2));
  EXPECT_TRUE(GetBit(INT32_MIN, 32));
  EXPECT_FALSE(GetBit(INT32_MAX, 32));
  int32_t a = 0;
  SetBit(a, 32);
  EXPECT_EQ(a, INT32_MIN);
  SetBit(a, 3);
  EXPECT_EQ(a, INT32_MIN + 4);
  InvBit(a, 3);
  EXPECT_EQ(a, INT32_MIN);
  InvBit(a, 1);
  EXPECT_EQ(a, INT32_MIN + 1);
  DelBit(a, 32);
  EXPECT_EQ(a, 1);
  DelBit(a, 2);
  EXPECT_EQ(a, 1);
  EXPECT_THROW(GetBit(1, 0), ProgramError);
  EXPECT_THROW(SetBit(a, 33), ProgramError);
}

// ---- Memory --------------------------------------------------------------------

struct Record {
  int32_t number;
  char name[8];
};

// SwapVar exchanges the raw bytes of both records, including the name arrays, without a message or
// bell.
TEST_F(BasTool, SwapVarExchangesTwoRecords) {
  Record a{1, "eins"}, b{2, "zwei"};
  SwapVar(&a, &b, sizeof(Record));
  EXPECT_EQ(a.number, 2);
  EXPECT_STREQ(a.name, "zwei");
  EXPECT_EQ(b.number, 1);
  EXPECT_STREQ(b.name, "eins");
  EXPECT_EQ(platform::BellCount(), 0);
}

// SwapVar needs a buffer the size of the data. Above 65000 bytes, or when the heap budget is
// smaller than the size, it shows the line, beeps, waits for a key and leaves both blocks
// unchanged.
TEST_F(BasTool, SwapVarWithoutABufferChangesNothing) {
  const std::string line = "Fehler bei Swapvar: Puffer konnte nicht reserviert werden.";
  struct { long budget; std::size_t size; } cases[] = {
      {platform::MaxAvail(), 65001},         // beyond 65000 bytes
      {sizeof(Record) - 1, sizeof(Record)},  // the heap has no block that large
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.size);
    platform::ResetScreen();
    platform::ResetCrt();
    platform::SetMemoryBudget(c.budget);
    // The 'z' answers the wait after the message; the script must be empty afterwards.
    platform::ScriptChars("z");
    std::vector<uint8_t> a(c.size, 1), b(c.size, 2);
    SwapVar(a.data(), b.data(), c.size);
    EXPECT_EQ(a, std::vector<uint8_t>(c.size, 1));
    EXPECT_EQ(b, std::vector<uint8_t>(c.size, 2));
    EXPECT_EQ(platform::RowText(1).substr(0, line.size()), line);
    EXPECT_EQ(platform::BellCount(), 1);
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
  // A budget exactly the size of the record is enough for the swap to go ahead.
  platform::SetMemoryBudget(sizeof(Record));
  Record a{1, "eins"}, b{2, "zwei"};
  SwapVar(&a, &b, sizeof(Record));
  EXPECT_EQ(a.number, 2);
}

// Equal compares the first n bytes only, so a difference in byte 4 matters only for n = 4, and n =
// 0 is always equal.
TEST(BasToolMemory, Equal) {
  const uint8_t a[] = {1, 2, 3, 4};
  const uint8_t b[] = {1, 2, 3, 5};
  EXPECT_TRUE(Equal(a, b, 3));
  EXPECT_FALSE(Equal(a, b, 4));
  EXPECT_TRUE(Equal(a, b, 0));
  EXPECT_TRUE(Equal(a, a, 4));
}

// A leading '/' or '-' marks a switch only when, as these cases show, no further '/' or '.'
// follows; "/" alone is a path, a lone "-" is a switch, and "?" counts only as the whole switch
// "/?".
TEST(SwitchArgument, SwitchesAndPaths) {
  struct Case {
    const char* arg;
    bool isSwitch;
  };
  const Case cases[] = {
      {"/N", true},     {"-n", true},          {"/Z50", true},    {"/L25", true},
      {"-", true},      {"/home/gm/MEINE", false}, {"/", false},  {"/x.y", false},
      {"MEINE", false}, {"S001Z004", false},   {"", false},
      {"/?", true},     {"/?x", false},        {"/a?", false},  // the help switch only alone
  };
  for (const Case& c : cases) EXPECT_EQ(IsSwitchArgument(c.arg), c.isSwitch) << c.arg;
}

}  // namespace
}  // namespace gub
