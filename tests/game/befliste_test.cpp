#include "game/befliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/screen.h"
#include "support/game_world.h"

namespace gub {
namespace {

using test::GameTest;

class BefListeTest : public GameTest {
 protected:
  // Fills the list as the orders-file reader does: every line appended.
  static void Fill(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) StoreCmd(Befehlszahl, line);
  }
  static void ExpectList(const std::vector<std::string>& expected) {
    EXPECT_EQ(BefListe, expected);
    EXPECT_EQ(Befehlszahl, static_cast<int32_t>(expected.size()));
  }
};

TEST_F(BefListeTest, StoreAppendsInReadingOrderAndRefusesBeyondTheEnd) {
  Fill({"1 VK 1 100", "2 HB 6 7", "3 ST 20"});
  StoreCmd(Befehlszahl + 1, "9 XX");  // refused
  ExpectList({"1 VK 1 100", "2 HB 6 7", "3 ST 20"});
}

TEST_F(BefListeTest, StoreBelowTheCountInsertsBehindLineNrPlusOne) {
  // Line Nr + 1 counted from 1 is the line behind which the new one goes.
  const std::vector<std::pair<int32_t, std::vector<std::string>>> table = {
      {0, {"a", "x", "b", "c"}},   // behind line 1
      {1, {"a", "b", "x", "c"}},   // behind line 2
      {2, {"a", "b", "c", "x"}},   // behind line 3, the last
      {-5, {"a", "x", "b", "c"}},  // below 1: behind the first line
  };
  for (const auto& [nr, expected] : table) {
    SCOPED_TRACE(nr);
    InitCmd();
    Fill({"a", "b", "c"});
    StoreCmd(nr, "x");
    ExpectList(expected);
  }
}

TEST_F(BefListeTest, StoreCutsTheLineAt255) {
  StoreCmd(0, std::string(300, 'x'));
  ASSERT_EQ(Befehlszahl, 1);
  EXPECT_EQ(BefListe[0], std::string(255, 'x'));
}

TEST_F(BefListeTest, DeleteCountsFromZero) {
  Fill({"only"});
  DeleteCmd(0);
  ExpectList({});

  Fill({"a", "b", "c"});
  DeleteCmd(0);
  ExpectList({"b", "c"});

  DeleteCmd(Befehlszahl);  // no such line
  DeleteCmd(-1);
  DeleteCmd(99);
  ExpectList({"b", "c"});
}

TEST_F(BefListeTest, ExchangeSwapsTwoExistingLinesInEitherOrder) {
  Fill({"0", "1", "2", "3", "4", "5", "6"});
  ExchangeCmd(5, 2);
  ExpectList({"0", "1", "5", "3", "4", "2", "6"});
  ExchangeCmd(2, 5);
  ExpectList({"0", "1", "2", "3", "4", "5", "6"});
  ExchangeCmd(3, 3);
  ExchangeCmd(0, 99);
  ExchangeCmd(-1, 2);
  ExpectList({"0", "1", "2", "3", "4", "5", "6"});
}

TEST_F(BefListeTest, BrowseReadsEveryLineOnceThenTheEmptyText) {
  Fill({"1 VK 1", "2 ST 5"});
  BefCursor cursor;
  int32_t count = 7;
  InitBrowseCmd(cursor, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(BrowseCmd(cursor, count), "1 VK 1");
  EXPECT_EQ(BrowseCmd(cursor, count), "2 ST 5");
  EXPECT_EQ(BrowseCmd(cursor, count), "");
  EXPECT_EQ(count, 2);

  InitCmd();
  EXPECT_EQ(BrowseCmd(BrowseListe, BrowseListenZaehler), "");
}

TEST_F(BefListeTest, DeletingTheLineJustReadLeavesTheCursorOnTheNextLine) {
  Fill({"1 HB 1", "2 HB 6", "3 HB 16", "1 ST 5"});
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  bool found = false;
  EXPECT_EQ(SuchBefehl("HB", found), "1 HB 1");
  EXPECT_EQ(SuchBefehl("HB", found), "2 HB 6");
  DeleteCmd(BrowseListenZaehler - 1);
  --BrowseListenZaehler;
  EXPECT_EQ(SuchBefehl("HB", found), "3 HB 16");
  EXPECT_TRUE(found);
  EXPECT_EQ(BrowseListenZaehler, 2);
  EXPECT_EQ(SuchBefehl("HB", found), "");
  EXPECT_FALSE(found);
  ExpectList({"1 HB 1", "3 HB 16", "1 ST 5"});
}

TEST_F(BefListeTest, StoringBehindTheCursorKeepsItsLine) {
  Fill({"a", "b", "c"});
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  EXPECT_EQ(BrowseCmd(BrowseListe, BrowseListenZaehler), "a");
  StoreCmd(-1, "x");  // goes in before the cursor's line "b"
  EXPECT_EQ(BrowseCmd(BrowseListe, BrowseListenZaehler), "b");
  EXPECT_EQ(BrowseCmd(BrowseListe, BrowseListenZaehler), "c");
  StoreCmd(Befehlszahl, "d");  // a cursor at the end stays there
  EXPECT_EQ(BrowseCmd(BrowseListe, BrowseListenZaehler), "");
}

TEST_F(BefListeTest, SuchBefehlFindsSubstringsAndEchoesThemOnTheConsole) {
  Fill({"1 ST 5", "2 VKX 3", "3 VK 1 100"});
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  bool found = false;
  // A longer code containing the searched one is found too.
  EXPECT_EQ(SuchBefehl("VK", found), "2 VKX 3");
  EXPECT_TRUE(found);
  EXPECT_EQ(SuchBefehl("VK", found), "3 VK 1 100");
  EXPECT_EQ(SuchBefehl("VK", found), "");
  EXPECT_FALSE(found);
  EXPECT_EQ(platform::RowText(1).substr(0, 7), "2 VKX 3");
  EXPECT_EQ(platform::RowText(2).substr(0, 10), "3 VK 1 100");
  EXPECT_EQ(platform::RowText(3).substr(0, 6), "      ");
}

// What Proc hands over, in call order.
std::vector<std::pair<int, std::string>> calls;
void Record(int16_t sp, std::string c) { calls.emplace_back(sp, c); }

TEST_F(BefListeTest, ProcCallsTheHandlerInListOrderForExistingTribesOnly) {
  calls.clear();
  Proc("VK", Record);
  EXPECT_TRUE(calls.empty());  // empty list

  test::MakeWorld(4, 4, 8);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 6);
  test::PlaceTribe(3, 16);
  test::PlaceTribe(7, 9);
  spi[3].Feldnr = 2;  // tribe 3's home field does not name it: it does not exist
  // Tribe 8 has a record but no home; 9 and 0 have none.
  Fill({"2 VK 1 100", "1 ST 5", "7 VK 1 100", "0 VK 2", "3 VK 4", "1 VK", "8 VK 1", "9 VK 1",
        "-1 VK 9", "2 VK 3 30"});
  Proc("VK", Record);
  const std::vector<std::pair<int, std::string>> expected = {
      {2, "1 100"}, {7, "1 100"}, {1, ""}, {2, "3 30"}};
  EXPECT_EQ(calls, expected);
}

// Handlers that read the order list again see the shared cursor untouched
// by Proc's own walk: each line is handed over exactly once.
TEST_F(BefListeTest, ProcVisitsEachLineOnceWhileTheHandlerReadsTheLine) {
  calls.clear();
  Fill({"1 VK 1", "2 VK 2", "3 VK 3"});
  Proc("VK", [](int16_t sp, std::string c) {
    calls.emplace_back(sp, c);
    EXPECT_EQ(BrowseListenZaehler, sp);
  });
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace gub
