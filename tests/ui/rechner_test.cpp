// The pocket calculator: arithmetic left to right, brackets, per cent,
// one-operand keys, the memory, overflow, and the keys it hands on.
#include "ui/rechner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/windows.h"

namespace gub {
namespace {

using test::Chars;
using test::Ext;
using test::KeyRecorder;
using test::operator+;

class RechnerTest : public test::ScreenTest {
 protected:
  // The calculator at column 2, row 3: the display on screen row 4 from
  // column 4 (13 columns, a blank, the operator), the memory on row 6.
  static std::string Display(const KeyRecorder& k, std::size_t i) {
    std::string s = k.At(i).Row(4).substr(3, 13);
    return s.substr(s.find_first_not_of(' ') == std::string::npos ? s.size()
                                                                  : s.find_first_not_of(' '));
  }
  static char Operator(const KeyRecorder& k, std::size_t i) { return k.At(i).Row(4)[17]; }
};

TEST_F(RechnerTest, TheFaceAndTheFooterShowWhole) {
  KeyRecorder keys(Chars("\x1B"));
  double result = 0, memory = 0;
  TaschenRechner(2, 3, result, memory);
  EXPECT_EQ(keys.At(0).Row(11).substr(2, 19), "└─┴─┴─┴─┴─┴─┴─┴─┴─┘");  // the face's last row
  EXPECT_NE(keys.At(0).Row(12).find("F1: Hilfe"), std::string::npos);
}

TEST_F(RechnerTest, Arithmetic) {
  struct Case {
    const char* keys;  // Esc is added
    double start, expected;
    int bells;
  };
  const Case cases[] = {
      {"100+14%=", 0, 114, 0},
      {"200*5%=", 0, 10, 0},
      {"2+3*4=", 0, 20, 0},  // left to right
      {"2*(3+4)=", 0, 14, 0},
      {"2*(3+4=", 0, 14, 0},  // '=' closes the open bracket
      {"(1+2)*(3+4)=", 0, 21, 0},
      {"12.5/5=", 0, 2.5, 0},
      {"1,5*2=", 0, 3, 0},  // ',' is the point
      {"5_*3=", 0, -15, 0},
      {"10-4\r", 0, 6, 0},  // Enter is '='
      {"9V=", 0, 3, 0},
      {"2+9V=", 0, 5, 0},
      {"9_V=", 0, -9, 0},  // no root of a negative value
      {"9V\r5+1=", 0, 6, 0},  // Enter after a function counts as '=' for what follows
      {"7.6R=", 0, 8, 0},
      {"7.5_R=", 0, -8, 0},
      {"7.6F=", 0, 7, 0},
      {"16V", 0, 4, 0},  // Esc after a function keeps the display
      {"5", 0, 5, 0},    // Esc in the entry keeps it
      {"5+3C2=", 0, 2, 0},
      {"123\b\b4=", 0, 14, 0},
      {"1.5\b=", 0, 1, 0},  // the point goes with the last decimal
      {"7\b=", 0, 0, 0},
      {"12345678901=", 0, 1234567890, 1},  // the eleventh digit is refused
      {"12345678.9=", 0, 123456789, 0},    // no point behind eight characters
      {"+1=", 7, 8, 0},                    // the result brought in goes on
      {"=", 7, 7, 0},
      {"1/0=x3=", 0, 3, 0},  // overflow, cleared by the next key
  };
  for (const Case& c : cases) {
    const int bells = platform::BellCount();
    platform::ScriptReset();
    platform::ScriptChars(std::string(c.keys) + "\x1B");
    double result = c.start, memory = 0;
    TaschenRechner(2, 3, result, memory);
    EXPECT_DOUBLE_EQ(result, c.expected) << c.keys;
    EXPECT_EQ(platform::BellCount() - bells, c.bells) << c.keys;
    EXPECT_EQ(platform::ScriptRemaining(), 0u) << c.keys;
    EXPECT_EQ(MaxScreen, 0) << c.keys;
  }
}

TEST_F(RechnerTest, MemoryKeys) {
  KeyRecorder keys(Chars("5S3AH=\x1B"));
  double result = 0, memory = 0;
  TaschenRechner(2, 3, result, memory);
  EXPECT_EQ(memory, 8);  // 5 stored, 3 added
  EXPECT_EQ(result, 8);  // H fetched it into the display
  EXPECT_EQ(keys.At(2).Row(6).substr(3, 15), "            5 M");
  EXPECT_EQ(keys.At(5).Row(6).substr(3, 15), "            8 M");
}

TEST_F(RechnerTest, TheFaceAndItsColours) {
  KeyRecorder keys(Chars("((12+") + Chars("\x1B"));
  double result = 3, memory = 2.5;
  TaschenRechner(2, 3, result, memory);
  EXPECT_EQ(keys.At(0).Row(3).substr(1, 20), " ┌─────────────────┐");
  EXPECT_EQ(keys.At(0).Row(8).substr(1, 20), " │+│-│*│/│V│%│C│(│#│");
  EXPECT_EQ(keys.At(0).Row(10).substr(1, 20), " │_│=│H│S│A│F│R│)│?│");
  EXPECT_EQ(keys.At(0).Row(11).substr(1, 20), " └─┴─┴─┴─┴─┴─┴─┴─┴─┘");
  EXPECT_EQ(Display(keys, 0), "3");
  EXPECT_EQ(Operator(keys, 0), '=');
  EXPECT_EQ(keys.At(0).Row(6).substr(3, 15), "          2.5 M");
  EXPECT_EQ(keys.At(0).Attr(16, 4), TRB.ErgebnisAtt);
  EXPECT_EQ(keys.At(0).Attr(5, 6), TRB.SpeicherAtt);
  EXPECT_EQ(keys.At(0).Attr(2, 3), TRB.DisplayAtt);
  EXPECT_EQ(keys.At(2).Row(6).substr(18, 2), " 2");  // two open brackets
  EXPECT_EQ(keys.At(2).Attr(20, 6), TRB.DisplayAtt ^ 0x7F);
  EXPECT_EQ(Display(keys, 4), "12");  // while the number is typed
  EXPECT_EQ(Display(keys, 5), "12");
  EXPECT_EQ(Operator(keys, 5), '+');
}

TEST_F(RechnerTest, OverflowShowsAndTheNextKeyClears) {
  struct Case {
    const char* keys;
    std::size_t wait;  // the wait that shows the overflow
  };
  const Case cases[] = {{"1/0=", 4}, {"99999*99999*99999=", 18}};
  for (const Case& c : cases) {
    KeyRecorder keys(Chars(c.keys) + Chars("x\x1B"));
    double result = 0, memory = 0;
    TaschenRechner(2, 3, result, memory);
    EXPECT_EQ(Display(keys, c.wait), "Überlauf !") << c.keys;
    EXPECT_EQ(Display(keys, c.wait + 1), "0") << c.keys;
    EXPECT_EQ(result, 0) << c.keys;
  }
}

TEST_F(RechnerTest, AnEleventhBracketIsIgnored) {
  KeyRecorder keys(Chars("(((((((((((\x1B"));
  double result = 0, memory = 0;
  TaschenRechner(2, 3, result, memory);
  EXPECT_EQ(keys.At(10).Row(6).substr(18, 2), "10");
  EXPECT_EQ(keys.At(11).Row(6).substr(18, 2), "10");
}

TEST_F(RechnerTest, KeysHandedToTheEditor) {
  {
    // '#': the result is finished and the editor's insert command queued.
    platform::ScriptChars("3*4#");
    double result = 0, memory = 0;
    TaschenRechner(2, 3, result, memory);
    EXPECT_EQ(result, 12);
    EXPECT_EQ(TastaturPuffer, "\x0F\r");
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
  {
    TastaturPuffer.clear();
    platform::ScriptReset();
    platform::ScriptChars("5");
    platform::ScriptExtended(platform::kbAltX);
    double result = 0, memory = 0;
    TaschenRechner(2, 3, result, memory);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(TastaturPuffer, std::string({'\0', Chr(platform::kbAltX)}));
  }
}

TEST_F(RechnerTest, F1ShowsItsHelp) {
  KeyRecorder keys(Ext(platform::kbF1) + Chars(" \x1B"));
  double result = 0, memory = 0;
  TaschenRechner(2, 3, result, memory);
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_NE(keys.At(1).Row(4).find("Rechner-Hilfe"), std::string::npos);
  EXPECT_NE(keys.At(1).Row(6).find("V: Wurzel; %: Prozentrechnen (Bsp.: 100 + 14% =);"),
            std::string::npos);
  EXPECT_NE(keys.At(1).Row(18).find("Esc: Ende der Hilfe"), std::string::npos);
  EXPECT_EQ(keys.At(2).Row(4), keys.At(0).Row(4));
}

}  // namespace
}  // namespace gub
