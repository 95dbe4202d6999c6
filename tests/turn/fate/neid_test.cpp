#include "turn/fate/neid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/economy_world.h"
#include "support/expl_file.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;


// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, all free chiefs
// (rank 1), year 10.
class NeidTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    for (int sp = 1; sp <= 5; ++sp) spi[sp].Rang = Haeuptling;
  }
  // Tribe 1 leads in all six measures; the others hold nothing.
  static void Leader() {
    spi[1].Gold = 1000;
    feld[1].Burgklasse = 2;
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    spi[1].UnterhZahl = 1;
    feld[2].Soldaten = 100;
    spi[1].MN = 10;
    spi[1].Glaube = 50;
  }
  static std::string Row(int n, const std::string& points, int sp) {
    return "9999 " + std::to_string(n) + ".: " + points + " Pkt. - Häuptling Stamm " + std::to_string(sp) +
           " aus Land " + std::to_string(test::kHome[sp]) + " (" + std::to_string(test::kHome[sp]) + ")";
  }
};

TEST_F(NeidTest, TheExchangeSortNeverSwapsEqualEntries) {
  struct E {
    int key, id;
  };
  const auto ids = [](std::vector<E> v) {
    Tauschsortierung(std::span<E>(v), [](const E& p, const E& l) { return l.key > p.key; });
    std::vector<int> out;
    for (const E& e : v) out.push_back(e.id);
    return out;
  };
  // Equal entries keep the order the scan leaves them in: here their own,
  EXPECT_EQ(ids({{1, 1}, {2, 2}, {2, 3}, {1, 4}, {3, 5}}), (std::vector<int>{5, 2, 3, 4, 1}));
  // here the later first, as it moved to the front in one exchange.
  EXPECT_EQ(ids({{0, 1}, {2, 2}, {2, 3}}), (std::vector<int>{3, 2, 1}));
}

TEST_F(NeidTest, TheLeaderOfAllMeasuresGoesTo5000Then7500AndIsRewardedOnce) {
  Leader();
  const Lines tail = {"9999 Der größte Goldschatz beträgt 1000 Goldohren.", "9999 Das höchste Magieniveau ist 10 Punkte.",
                      "9999 .RC *"};
  Gollum();
  Lines expected = {"9999 ", "9999 .pa 10", "9999 .RC *",
                    "9999 " + Fettein + "Gollum-Neidtabelle - Jahr 11:" + Fettaus, Row(1, "5000", 1),
                    "1 Davova Darizorovudada beglückwünscht Euch zum ersten Platz in der Gollumtabelle.",
                    Row(2, "   0", 2), Row(3, "   0", 3), Row(4, "   0", 4), Row(5, "   0", 5)};
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(TakeLines(), expected);
  EXPECT_EQ(spi[1].Gollumpunktzahl, 5000);
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
  EXPECT_EQ(all.LetzterGollumErster, 1);
  Gollum();
  const Lines second = TakeLines();
  ASSERT_GE(second.size(), 6u);
  EXPECT_EQ(second[4], Row(1, "7500", 1));
  EXPECT_EQ(second[5], Row(2, "   0", 2));  // no second congratulation
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
  Gollum();
  EXPECT_EQ(spi[1].Gollumpunktzahl, 8750);
}

TEST_F(NeidTest, AMeasureNobodyHoldsCountsNothing) {
  // Gold alone: Trunc((0 + 1000 x 10 / 6) / 2) = 833; the rest have maximum 0.
  spi[3].Gold = 500;
  spi[1].Gold = 1000;
  spi[2].Gollumpunktzahl = 100;  // halved each year without anything
  Gollum();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines[4], Row(1, " 833", 1));
  EXPECT_EQ(lines[6], Row(2, " 416", 3));  // Trunc(500 / 1000 x 1000 x 10 / 6 / 2)
  EXPECT_EQ(lines[7], Row(3, "  50", 2));
  EXPECT_EQ(lines[lines.size() - 2], "9999 Das höchste Magieniveau ist 0 Punkte.");
}

TEST_F(NeidTest, OnlyFreeHumanLedTribesAreListedAllAreScored) {
  Leader();
  MakeComputerLed(1);
  spi[3].Oberherr = 2;
  spi[5].Feldnr = 0;  // vanished
  spi[4].Rang = 9;    // an edited record: the highest title
  Gollum();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines[1], "9999 .pa 7");  // tribes 2 and 4
  EXPECT_EQ(lines[4], Row(1, "   0", 2));
  EXPECT_EQ(lines[5], "2 Davova Darizorovudada beglückwünscht Euch zum ersten Platz in der Gollumtabelle.");
  EXPECT_EQ(lines[6], "9999 2.:    0 Pkt. - Hochkönig Stamm 4 aus Land 22 (22)");
  EXPECT_EQ(lines[7], "9999 Der größte Goldschatz beträgt 1000 Goldohren.");
  EXPECT_EQ(spi[1].Gollumpunktzahl, 5000);
  EXPECT_EQ(all.LetzterGollumErster, 2);
}

TEST_F(NeidTest, TheEndTimeVassalGoesToTheLeader) {
  struct Case {
    const char* what;
    void (*prepare)();
    int16_t oberherr5;  // after the year
  };
  const std::vector<Case> table = {
      {"tribe 5 free and computer-led", nullptr, 1},
      {"before the end year", [] { Endzug = 11; }, 0},
      {"below release level 2", [] { Freigabelevel = 1; }, 0},
      {"every computer-led tribe a vassal", [] { spi[5].Oberherr = 3; }, 3},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    test::ExplanationFile topics("@Endzeitunterhäuptling\nEndzeit\n");
    Leader();
    MakeComputerLed(5);
    Endzug = 10;
    Freigabelevel = 2;
    if (c.prepare) c.prepare();
    Gollum();
    const Lines lines = TakeLines();
    EXPECT_EQ(spi[5].Oberherr, c.oberherr5);
    const bool made = c.oberherr5 == 1;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 Endzeit"), made ? 1 : 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "5 Ihr werdet Unterhäuptling von Stamm 1."), made ? 1 : 0);
  }
}

TEST_F(NeidTest, TheEndTimeVassalIsNeverTheLeaderNorAboveIt) {
  // No free human-led tribe this year: last year's leader stays leader.
  struct Case {
    const char* what;
    void (*prepare)();
  };
  const std::vector<Case> table = {
      // Tribe 1, the leader, is now free and computer-led itself.
      {"the leader", [] { spi[2].Oberherr = spi[3].Oberherr = spi[4].Oberherr = spi[5].Oberherr = 1; }},
      // Tribe 1 serves tribe 2, which serves nobody and is computer-led.
      {"its overlord",
       [] {
         spi[1].Oberherr = 2;
         spi[3].Oberherr = spi[4].Oberherr = spi[5].Oberherr = 2;
       }},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    for (int sp = 1; sp <= 5; ++sp) MakeComputerLed(sp);
    all.LetzterGollumErster = 1;
    Endzug = 10;
    Freigabelevel = 2;
    c.prepare();
    Gollum();
    for (const std::string& l : TakeLines()) {
      EXPECT_EQ(l.rfind("9998", 0), std::string::npos) << l;
      EXPECT_EQ(l.find("Unterhäuptling"), std::string::npos) << l;
    }
    EXPECT_EQ(all.LetzterGollumErster, 1);
  }
}

TEST_F(NeidTest, TheBountyListNamesExistingTribesOf1000GOrMore) {
  spi[2].Kopfgeld = 999;
  spi[3].Kopfgeld = 1000;
  spi[4].Kopfgeld = 2500;
  spi[1].Kopfgeld = 5000;
  spi[1].Feldnr = 0;  // vanished: it keeps its front place, but is never printed
  Gollum();
  const Lines lines = TakeLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
            (Lines{"9999 ", "9999 .pa 3", "9999 " + Fettein + "BRINGT MIR DEN KOPF VON..." + Fettaus,
                   "9999 Stamm 4 aus Land 22 (22) für 2500 G.", "9999 Stamm 3 aus Land 15 (15) für 1000 G."}));
  // Below 1000 G nobody is listed.
  BuildWorld();
  spi[2].Kopfgeld = 999;
  Gollum();
  EXPECT_EQ(TakeLines().back(), "9999 .RC *");
}

}  // namespace
}  // namespace gub
