/*
 * Tests the report writer, which collects lines in memory or for a file. Each line is a recipient
 * number followed directly by its text. A file target keeps its old contents until the report is
 * closed, while discarding it or failing to create it leaves no trace.
 */
#include "game/md.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/konst.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

using test::TempDirTest;

class MdTest : public TempDirTest {
 protected:
  void TearDown() override {
    // Resets the report before the base tear-down, so that the next test starts with it closed.
    ResetMd();
    TempDirTest::TearDown();
  }
};

TEST_F(MdTest, LinesAreTheRecipientFollowedDirectlyByTheText) {
  MdImSpeicherOeffnen();
  MdErsteZeile(1005);
  MdZeile(12, " Ihr erntet 50 Holz.");
  MdZeile(GMCode, " Stamm 3: kein Heer.");
  MdZeile(AllCode, "");
  MdZeile(-3, " x");
  MdSchliessen();
  // GMCode, AllCode and the first line show as 9998, 9999 and 9997, and an empty text leaves only
  // the number.
  const std::vector<std::string> expected = {"9997 1005", "12 Ihr erntet 50 Holz.",
                                             "9998 Stamm 3: kein Heer.", "9999", "-3 x"};
  EXPECT_EQ(MdZeilen(), expected);
  EXPECT_FALSE(MdOffen());

  MdZeile(1, " lost");  // closed: dropped
  EXPECT_EQ(MdZeilen(), expected);
  MdImSpeicherOeffnen();
  EXPECT_TRUE(MdZeilen().empty());
}

TEST_F(MdTest, TheFileTakesItsNameOnlyWhenClosed) {
  Put("S001Z005.MLD", "old\n");
  MdOeffnen(Path("S001Z005.MLD"));
  ASSERT_TRUE(MdOffen());
  MdErsteZeile(5);
  MdZeile(2, " Ihr habt 10 Gold.");
  // While the report is open, the target still holds its old contents.
  EXPECT_EQ(Get("S001Z005.MLD"), "old\n");
  MdSchliessen();
  EXPECT_EQ(platform::IOResult(), 0);
  EXPECT_EQ(Get("S001Z005.MLD"), "9997 5\n2 Ihr habt 10 Gold.\n");
  EXPECT_EQ(Listing(), "S001Z005.MLD");  // no backup, no temporary file left
}

TEST_F(MdTest, DiscardLeavesTheOldFileAndNoTrace) {
  Put("S001Z005.MLD", "old\n");
  MdOeffnen(Path("S001Z005.MLD"));
  MdZeile(2, " neu");
  MdVerwerfen();
  EXPECT_FALSE(MdOffen());
  EXPECT_EQ(Get("S001Z005.MLD"), "old\n");
  EXPECT_EQ(Listing(), "S001Z005.MLD");

  MdOeffnen(Path("NEU.MLD"));
  MdZeile(2, " neu");
  MdVerwerfen();
  EXPECT_FALSE(Exists("NEU.MLD"));
}

TEST_F(MdTest, AFileThatCannotBeCreatedLeavesMdClosedWithTheCodePending) {
  MdOeffnen(Path("FEHLT/S001Z005.MLD"));
  EXPECT_FALSE(MdOffen());
  EXPECT_NE(platform::IOResult(), 0);
}

}  // namespace
}  // namespace gub
