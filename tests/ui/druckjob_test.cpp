#include "ui/druckjob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
  EXPECT_TRUE(DruckjobAbschicken());
  EXPECT_FALSE(quit);
  EXPECT_EQ(Get("lpt.out"), "aeux\x84");
}

TEST_F(DruckjobTest, ControlWordsSendOnlyDefinedCodesAndStopAtTheFirstFailure) {
  AppendLine(Steuerliste, "FT 27 69");
  bool quit = false;
  EdPrtCtrlAusgabe("\x1C" "FT", quit);
  EdPrtCtrlAusgabe("\x1C" "ft", quit);  // no definition: nothing
  EXPECT_TRUE(DruckjobAbschicken());
  EXPECT_EQ(Get("lpt.out"), "\x1B" "E");
  quit = true;
  EdDruckString("x", quit);
  EXPECT_TRUE(DruckjobAbschicken());
  EXPECT_EQ(Get("lpt.out"), "\x1B" "E");
}

}  // namespace
}  // namespace gub
