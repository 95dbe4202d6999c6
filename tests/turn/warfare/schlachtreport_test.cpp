/*
 * Checks the yearly battle report, which prints raid and siege lists as a box table with two
 * battle/attacker pairs per row. Each row holds two entries, the right half stays blank when the
 * count is odd, and the .pa request is the row count plus 5. The column width comes from the page
 * margins in Kfg. Field numbers are padded to three places, and names that do not fit end in ».
 * Printing empties the list and marks the tribes named in it as known (OeffStammVorhanden).
 */
#include "turn/warfare/schlachtreport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"

namespace gub {
namespace {

class SchlachtreportTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    Feldzugtabellen();
    // Margins 10 and 70 give a column width of 13.
    Kfg.LinkerRand = 10;
    Kfg.RechterRand = 70;
  }
};

TEST_F(SchlachtreportTest, AYearWithoutBattlesWritesNothing) {
  Schlachtreport();
  EXPECT_TRUE(TakeLines().empty());
}

// One raid makes one row, so .pa asks for 1 + 5 = 6 lines.
TEST_F(SchlachtreportTest, OneRaidFillsTheLeftHalfOfOneLine) {
  Raubzugliste.push_back({8, 2});
  Schlachtreport();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
      "9999 ",
      "9999 .pa 6",
      "9999 \x1c" "FT- Raubzüge\x1c" "ft: ",
      "9999 ┌─────────────┬─────────────╥─────────────┬─────────────┐",
      "9999 │Schlachtort  │Angreifer    ║Schlachtort  │Angreifer    │",
      "9999 ├─────────────┼─────────────╫─────────────┼─────────────┤",
      "9999 │\x1c" "FT  8\x1c" "ft Land 8   │\x1c" "FT  2\x1c" "ft Land 2   ║             │             │",
      "9999 └─────────────┴─────────────╨─────────────┴─────────────┘",
                         }));
  EXPECT_TRUE(Raubzugliste.empty());
  EXPECT_TRUE(LiesSpSch(2, OeffStammVorhanden));  // field 8 is tribe 2's home
}

// Five sieges fill two full rows and a half row: three rows, .pa 8.
TEST_F(SchlachtreportTest, FiveSiegesTakeThreeLinesAndAskForEight) {
  for (const Schlachteintrag e : {Schlachteintrag{8, 2}, {15, 9}, {22, 3}, {36, 29}, {1, 7}})
    Belagerungsliste.push_back(e);
  Schlachtreport();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
      "9999 ",
      "9999 .pa 8",
      "9999 \x1c" "FT- Belagerungen\x1c" "ft: ",
      "9999 ┌─────────────┬─────────────╥─────────────┬─────────────┐",
      "9999 │Schlachtort  │Angreifer    ║Schlachtort  │Angreifer    │",
      "9999 ├─────────────┼─────────────╫─────────────┼─────────────┤",
      "9999 │\x1c" "FT  8\x1c" "ft Land 8   │\x1c" "FT  2\x1c" "ft Land 2   ║\x1c" "FT 15\x1c" "ft Land 15  │\x1c" "FT  9\x1c" "ft Land 9   │",
      "9999 │\x1c" "FT 22\x1c" "ft Land 22  │\x1c" "FT  3\x1c" "ft Land 3   ║\x1c" "FT 36\x1c" "ft Land 36  │\x1c" "FT 29\x1c" "ft Land 29  │",
      "9999 │\x1c" "FT  1\x1c" "ft Land 1   │\x1c" "FT  7\x1c" "ft Land 7   ║             │             │",
      "9999 └─────────────┴─────────────╨─────────────┴─────────────┘",
                         }));
  for (int sp = 1; sp <= 5; ++sp) EXPECT_TRUE(LiesSpSch(sp, OeffStammVorhanden)) << sp;
}

// The 40×40 world makes field 1234 exist. Its four digits fill the number slot, so the name
// follows with no padding. "Festung Drachenhort" is cut to "Festung" plus » to fit 13 characters.
TEST_F(SchlachtreportTest, AFourDigitFieldWidensItsCellAndALongNameIsCut) {
  test::MakeWorld(40, 40, 5);
  test::PlaceTribe(2, 8);
  MdImSpeicherOeffnen();
  feld[1234].Landname = "Land 1234";
  feld[8].Landname = "Festung Drachenhort";
  // The campaign tables and margins are set again because MakeWorld built a new world.
  Feldzugtabellen();
  Kfg.LinkerRand = 10;
  Kfg.RechterRand = 70;
  Raubzugliste.push_back({1234, 8});
  Schlachtreport();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
      "9999 ",
      "9999 .pa 6",
      "9999 \x1c" "FT- Raubzüge\x1c" "ft: ",
      "9999 ┌─────────────┬─────────────╥─────────────┬─────────────┐",
      "9999 │Schlachtort  │Angreifer    ║Schlachtort  │Angreifer    │",
      "9999 ├─────────────┼─────────────╫─────────────┼─────────────┤",
      "9999 │\x1c" "FT1234\x1c" "ft Land 1234│\x1c" "FT  8\x1c" "ft Festung »║             │             │",
      "9999 └─────────────┴─────────────╨─────────────┴─────────────┘",
                         }));
}

TEST_F(SchlachtreportTest, TheColumnWidthFollowsTheMargins) {
  struct Case {
    int16_t links, rechts;
    int32_t W;
  };
  // Margins 10/70 give 13. Wide margins cap the width at 16, and a narrow gap (10/12) or reversed
  // margins (50/10) fall to the minimum of 5.
  for (const Case c : {Case{10, 70, 13}, Case{0, 200, 16}, Case{10, 12, 5}, Case{50, 10, 5}}) {
    Kfg.LinkerRand = c.links;
    Kfg.RechterRand = c.rechts;
    EXPECT_EQ(Spaltentextbreite(), c.W) << c.links << "/" << c.rechts;
  }
  Kfg.LinkerRand = 0;
  Kfg.RechterRand = 200;
  Raubzugliste.push_back({8, 2});
  Schlachtreport();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
      "9999 ",
      "9999 .pa 6",
      "9999 \x1c" "FT- Raubzüge\x1c" "ft: ",
      "9999 ┌────────────────┬────────────────╥────────────────┬────────────────┐",
      "9999 │Schlachtort     │Angreifer       ║Schlachtort     │Angreifer       │",
      "9999 ├────────────────┼────────────────╫────────────────┼────────────────┤",
      "9999 │\x1c" "FT  8\x1c" "ft Land 8      │\x1c" "FT  2\x1c" "ft Land 2      ║                │                │",
      "9999 └────────────────┴────────────────╨────────────────┴────────────────┘",
                         }));
  Kfg.LinkerRand = 10;
  Kfg.RechterRand = 12;
  // Schlachtreport emptied the list, so the entry is added again.
  Raubzugliste.push_back({8, 2});
  Schlachtreport();
  // At width 5 the header words are not cut and overrun their cells. Each name shrinks to » alone
  // after its number.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
      "9999 ",
      "9999 .pa 6",
      "9999 \x1c" "FT- Raubzüge\x1c" "ft: ",
      "9999 ┌─────┬─────╥─────┬─────┐",
      "9999 │Schlachtort│Angreifer║Schlachtort│Angreifer│",
      "9999 ├─────┼─────╫─────┼─────┤",
      "9999 │\x1c" "FT  8\x1c" "ft »│\x1c" "FT  2\x1c" "ft »║     │     │",
      "9999 └─────┴─────╨─────┴─────┘",
                         }));
}

}  // namespace
}  // namespace gub
