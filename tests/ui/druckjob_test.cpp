#include "ui/druckjob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/fake_lp.h"
#include "support/temp_dir.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub {
namespace {

class DruckjobTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetDruckjob();
    StzToolUnitInit();
    const char* old = std::getenv("GUB_PRINTER");
    oldPrinter_ = old != nullptr ? old : "";
    setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  }
  void TearDown() override {
    ResetDruckjob();
    StzToolUnitInit();
    setenv("GUB_PRINTER", oldPrinter_.c_str(), 1);
    TempDirTest::TearDown();
  }
  std::string oldPrinter_;
};

TEST_F(DruckjobTest, EditorCharactersGoThroughTheConversionList) {
  AppendLine(Konvertierungsliste, "132=97 101");
  AppendLine(Konvertierungsliste, "129:117");
  AppendLine(Konvertierungsliste, "388=1");   // low byte 132 again: the first line wins
  AppendLine(Konvertierungsliste, "120 ohne Trenner");
  Konvertierungstabelle();
  bool convert = true, quit = false;
  for (char c : std::string("\x84\x81x")) DruckZeichen(c, convert, quit);
  convert = false;
  DruckZeichen('\x84', convert, quit);
  EXPECT_TRUE(DruckjobAbschicken(""));
  EXPECT_FALSE(quit);
  EXPECT_EQ(Get("lpt.out"), "aeux\x84");
}

TEST_F(DruckjobTest, ControlWordsSendOnlyDefinedCodesAndStopAtTheFirstFailure) {
  AppendLine(Steuerliste, "FT 27 69");
  bool quit = false;
  EdPrtCtrlAusgabe("\x1C" "FT", quit);
  EdPrtCtrlAusgabe("\x1C" "ft", quit);  // no definition: nothing
  EXPECT_TRUE(DruckjobAbschicken(""));
  EXPECT_EQ(Get("lpt.out"), "\x1B" "E");
  quit = true;
  EdDruckString("x", quit);
  EXPECT_TRUE(DruckjobAbschicken(""));
  EXPECT_EQ(Get("lpt.out"), "\x1B" "E");
}

// The spooler's form of an editor job: bold and underline overstruck,
// wide, italic, narrow and the printer initialisation left out, the
// characters themselves instead of their printer conversions, the feeds
// as line and page ends.
TEST_F(DruckjobTest, TheSpoolersTextShowsBoldAndUnderlineAndNoCodes) {
  for (const char* z : {"FT 27 69", "UN 27 45 1", "un 27 45 0", "BR 27 87 1", "br 27 87 0",
                        "KU 27 52", "ku 27 53", "SM 15", "sm 18", "XY 27 88"}) {
    AppendLine(Steuerliste, z);
  }
  AppendLine(Konvertierungsliste, "132=97 101");
  Konvertierungstabelle();
  test::FakeLp lp(*scratch_);
  bool convert = true, quit = false;
  EdDruckCodes("\x1B@", "", quit);
  for (const std::string piece : {"\x1C" "FT", "f", "\x1C" "ft", " ", "\x1C" "UN", "u", "\x1C" "un",
                                  " ", "\x1C" "BR", "b", "\x1C" "br", "\x1C" "KU", "k",
                                  "\x1C" "ku", "\x1C" "SM", "s", "\x1C" "sm", "\x1C" "XY", "\x84"}) {
    if (piece[0] == '\x1C') {
      EdPrtCtrlAusgabe(piece, quit);
    } else {
      for (char c : piece) DruckZeichen(c, convert, quit);
    }
  }
  EdDruckCodes("\r\n", "\n", quit);
  EdDruckCodes("\f", "\f", quit);
  EXPECT_TRUE(DruckjobAbschicken(""));
  EXPECT_FALSE(quit);
  EXPECT_EQ(lp.Job(), "f\bf _\bu bks\xC3\xA4\f");
}

// A job goes to the sink GUB_PRINTER named when it started, in that
// sink's form, wherever GUB_PRINTER points when it is handed on.
TEST_F(DruckjobTest, AJobGoesToTheSinkItStartedWith) {
  test::FakeLp lp(*scratch_);
  bool quit = false;
  setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  EdDruckString("Fl\x84" "che", quit);
  unsetenv("GUB_PRINTER");
  EXPECT_TRUE(DruckjobAbschicken("Brief"));
  EXPECT_EQ(Get("lpt.out"), "Fl\x84" "che");
  EXPECT_FALSE(Exists("lp.job"));

  EdDruckString("Fl\x84" "che", quit);
  setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  EXPECT_TRUE(DruckjobAbschicken("Brief"));
  EXPECT_EQ(lp.Job(), "Fl\xC3\xA4" "che");  // the a umlaut in UTF-8
  EXPECT_EQ(Get("lpt.out"), "Fl\x84" "che");
  EXPECT_FALSE(quit);
}

// A job is handed on when its form holds something: the initialisation
// alone is bytes for a printer, but nothing to print for the spooler.
TEST_F(DruckjobTest, TheInitialisationAloneIsAJobForAPrinterOnly) {
  bool quit = false;
  EdDruckCodes("\x1B@", "", quit);
  EXPECT_TRUE(DruckjobAbschicken("Brief"));
  EXPECT_EQ(Get("lpt.out"), "\x1B@");
  test::FakeLp lp(*scratch_);
  EdDruckCodes("\x1B@", "", quit);
  EXPECT_TRUE(DruckjobAbschicken("Brief"));
  EXPECT_FALSE(Exists("lp.args"));
  EXPECT_FALSE(quit);
}

}  // namespace
}  // namespace gub
