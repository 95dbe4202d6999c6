/*
 * Tests loading control-word tables with Stzdateiladen and defining single control words with
 * DefiniereSteuerzeichen, both working on the global list Steuerliste. The fixture runs
 * StzToolUnitInit before and after each test, so every test starts from that state. The
 * missing-file test shows it leaves StzName as "QX.STZ". Table flattens the list into "line|" text
 * for comparison.
 */
#include "ui/stztool.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "ui/windows.h"

namespace gub {
namespace {

// TempDirTest provides Put and Path for writing table files into a temporary directory.
class StzToolTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    StzToolUnitInit();
  }
  void TearDown() override {
    StzToolUnitInit();
    TempDirTest::TearDown();
  }

  // Reads CountLines lines from the list's start, adding "|" after each. An empty list gives "".
  static std::string Table() {
    std::string all;
    TextListe t = Steuerliste;
    SetupTextListe(t);
    for (int32_t n = CountLines(t); n > 0; --n) all += ReadLine(t) + "|";
    return all;
  }
};

TEST_F(StzToolTest, KeepsTrimmedLinesOfAtLeastTwoWords) {
  // The file mixes CRLF and LF line ends, one-word and blank lines, and a trailing \x1a.
  Put("T.STZ",
      "  FT 27 69  \r\n"
      "einsam\n"
      "\n"
      "   \n"
      "/INIT 27 64 ; zurücksetzen\n"
      "ft\t27 70\n"
      "SM 15\x1a");
  // A line already in the table must be replaced, not kept, once a file loads.
  AppendLine(Steuerliste, "ALT 1");
  bool ok = false;
  Stzdateiladen(Path("T.STZ"), ok);
  EXPECT_TRUE(ok);
  // A tab is no blank: "ft\t27" is one word, and with "70" two.
  EXPECT_EQ(Table(), "FT 27 69|/INIT 27 64 ; zurücksetzen|ft\t27 70|SM 15|");
  // After loading, the list is positioned on its first line.
  EXPECT_EQ(Steuerliste->Rueck, nullptr);  // on its first line
  EXPECT_EQ(StzName, Path("T.STZ"));
  EXPECT_EQ(MaxScreen, 0);                 // the window was closed again
  // Row 15 is blank again, so nothing of the closed window is left.
  EXPECT_EQ(platform::RowText(15), std::string(80, ' '));
}

TEST_F(StzToolTest, MissingFileChangesNothing) {
  AppendLine(Steuerliste, "ALT 1");
  bool ok = true;
  Stzdateiladen(Path("FEHLT.STZ"), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Table(), "ALT 1|");
  EXPECT_EQ(StzName, "QX.STZ");
  // No keys were consumed, so no message waits for a key on a missing file.
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
}

TEST_F(StzToolTest, EmptyFileEmptiesTheTable) {
  Put("LEER.STZ", "nur\n");
  AppendLine(Steuerliste, "ALT 1");
  bool ok = false;
  Stzdateiladen(Path("LEER.STZ"), ok);
  EXPECT_TRUE(ok);
  // Only a one-word line, which is dropped, so the table ends as null.
  EXPECT_EQ(Steuerliste, nullptr);
}

TEST_F(StzToolTest, ShippedTableHoldsTheControlWordsOfTheReports) {
  bool ok = false;
  Stzdateiladen(std::string(GUB_SOURCE_DIR) + "/data/QX.STZ", ok);
  ASSERT_TRUE(ok);
  std::string names;
  TextListe t = Steuerliste;
  for (int32_t n = CountLines(t); n > 0; --n) {
    const std::string line = ReadLine(t);
    names += line.substr(0, line.find(' ')) + " ";
  }
  EXPECT_EQ(names, "/INIT FT ft UN un BR br KU ku SM sm ");
}

TEST_F(StzToolTest, DefiningAControlWordReplacesOrAppendsItsLine) {
  AppendLine(Steuerliste, "FT 27 69");
  AppendLine(Steuerliste, "ft 27 70");
  test::KeyRecorder keys({});
  // Pushed before the call, so the definition field reads these keys.
  keys.Push("27 71\r");
  DefiniereSteuerzeichen(5, "FT");
  EXPECT_TRUE(keys.At(0).Row(15).find("Steuerzeichen definieren") != std::string::npos);
  EXPECT_TRUE(keys.Showed(0, "Steuerzeichen: /FT"));
  EXPECT_TRUE(keys.Showed(0, "27 69"));  // the field holds the current definition
  // The existing FT line is replaced, and the lower-case ft line is left alone.
  EXPECT_EQ(Table(), "FT 27 71|ft 27 70|");

  keys.Push(" 1  2 \r");
  DefiniereSteuerzeichen(20, "XX");
  EXPECT_TRUE(keys.At(6).Row(2).find("Steuerzeichen definieren") != std::string::npos);
  // An unknown word is appended. Outer blanks are trimmed, and the blanks between values are kept.
  EXPECT_EQ(Table(), "FT 27 71|ft 27 70|XX 1  2|");

  // Esc ends the field without changing the table, even after '9' was typed.
  keys.Push("9\x1B");
  DefiniereSteuerzeichen(5, "ft");
  EXPECT_EQ(Table(), "FT 27 71|ft 27 70|XX 1  2|");
}

}  // namespace
}  // namespace gub
