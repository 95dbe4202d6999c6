/*
 * Tests NeuRang, the yearly rank step. A free tribe rises one title a year by its vassal count
 * unless it spends favours on a jump, a king that stays king gains a favour instead, and a free
 * tribe is never lowered. A tribe with an overlord drops to vassal rank and counts its vassal
 * years. News lines share one heading written before the first of them, while a tribe's own lines
 * carry its number. Titles take the female form for a female chief, and a computer-led tribe's
 * news names its home field.
 */
#include "turn/fate/rang.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Heading of the news section, written at most once per NeuRang call and only before the first
// news line.
const Lines kHeading = {"9999 .pa 6", "9999 ", "9999 \x1c" "FTAus der Gesellschaft:\x1c" "ft"};

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, all free chiefs
// (rank 1) without vassals, economy index 50.
class RangTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].Rang = Haeuptling;
      spi[sp].Wirtschaftsindex = 50;
    }
  }
};

// Expected output of a year with exactly one news line and no lines for single tribes.
Lines News(const std::string& line) {
  Lines l = kHeading;
  l.push_back(line);
  return l;
}

// A promotion by favours: the tribe's line, then the news.
Lines Jump(const std::string& favours, const std::string& title) {
  // The favour line is written before the heading, so a tribe's own line can precede the news
  // section.
  Lines l = {"1 Für eine Sprungbeförderung verbraucht Ihr " + favours};
  l.insert(l.end(), kHeading.begin(), kHeading.end());
  l.push_back("9999 Stamm 1 erhält den Titel \"" + title + "\" verliehen.");
  return l;
}

TEST_F(RangTest, RanksFollowTheVassalsAndTheFavours) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Lines lines;
    int rang;
    int gunst;
  };
  const std::vector<Case> table = {
      {"Baron without favours", [] { spi[1].UnterhZahl = 2; },
       News("9999 Stamm 1 erhält den Titel \"Baron\" verliehen."), Baron, 0},
      {"one step a year", [] { spi[1].UnterhZahl = 9; },
       News("9999 Stamm 1 erhält den Titel \"Baron\" verliehen."), Baron, 0},
      // min(6, 1 + 1 + 3) = 5: three favours spent.
      {"rank 5 for 3 favours",
       [] {
         spi[1].UnterhZahl = 9;
         spi[1].Gunstbeweise = 3;
       },
       Jump("3 Gunstbeweise.", "Reichsfürst"),
       Reichsfuerst, 0},
      {"one favour of five",
       [] {
         // Three vassals plus one favour spent reach Fuerst, which leaves 4 of the 5 favours.
         spi[1].UnterhZahl = 3;
         spi[1].Gunstbeweise = 5;
       },
       Jump("einen Gunstbeweis.", "Fürst"),
       Fuerst, 4},
      {"favours below 0",
       [] {
         // Negative favours buy no jump and stay at -4, while the ordinary one-step rise to Baron
         // still happens.
         spi[1].UnterhZahl = 9;
         spi[1].Gunstbeweise = -4;
       },
       News("9999 Stamm 1 erhält den Titel \"Baron\" verliehen."), Baron, -4},
      {"a female chief",
       [] {
         spi[1].UnterhZahl = 1;
         SetzeSpSch(1, Weiblich);
       },
       News("9999 Stamm 1 erhält den Titel \"Baronin\" verliehen."), Baron, 0},
      {"a computer-led tribe",
       [] {
         spi[1].UnterhZahl = 1;
         MakeComputerLed(1);
       },
       News("9999 Stamm 1 aus Land 1 (1) erhält den Titel \"Baron\" verliehen."), Baron, 0},
      {"the king's favour",
       [] {
         // A king with vassals gets no news and no new title, only its own favour line and one
         // more favour.
         spi[1].Rang = Koenig;
         spi[1].UnterhZahl = 2;
       },
       {"1 Für Euer beständiges Königtum erweist Euch Davova Darizorovudada eine besondere Gunst."}, Koenig, 1},
      {"never lowered while free", [] { spi[1].Rang = Grossfuerst; }, {}, Grossfuerst, 0},
  };
  // Each case rebuilds the world. UnterhJahre is set to 3 after the preparation, which shows that
  // a free tribe's vassal years go back to 0 whatever happens to its rank.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    c.prepare();
    spi[1].UnterhJahre = 3;
    NeuRang();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Rang, c.rang);
    EXPECT_EQ(spi[1].Gunstbeweise, c.gunst);
    EXPECT_EQ(spi[1].UnterhJahre, 0);
  }
}

// A vassal drops to Unterhaeuptling even from Fuerst and is named in the news only in its first
// year; a forced vassal's economy index falls from 50 to 45.
TEST_F(RangTest, AVassalIsRankZeroAndCountsItsYears) {
  spi[1].Oberherr = 2;
  spi[1].Rang = Fuerst;
  NeuRang();
  Lines expected = News("9999 Stamm 1 wurde Unterhäuptling.");
  expected.push_back("1 Ihr seid im 1. Jahr Unterhäuptling.");
  expected.push_back("1 Ihr seid von Stamm 2 gewaltsam unterworfen.");
  EXPECT_EQ(TakeLines(), expected);
  EXPECT_EQ(spi[1].Rang, Unterhaeuptling);
  EXPECT_EQ(spi[1].Wirtschaftsindex, 45);
  // The next year only its own report counts; a voluntary vassal keeps its index.
  SetzeSpSch(1, FreiwUHSchalter);
  NeuRang();
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr seid im 2. Jahr Unterhäuptling.", "1 Ihr folgt Stamm 2 freiwillig."}));
  EXPECT_EQ(spi[1].UnterhJahre, 2);
  EXPECT_EQ(spi[1].Wirtschaftsindex, 45);
}

// Tribe 5 already held vassal rank, so it gets only its own two lines and no news. Tribe 1, gone
// from the map, keeps rank Haeuptling despite five vassals.
TEST_F(RangTest, TheHeadingComesOnceBeforeTheFirstNews) {
  spi[2].UnterhZahl = 1;
  spi[4].UnterhZahl = 1;
  spi[5].Oberherr = 3;
  spi[5].Rang = Unterhaeuptling;
  spi[1].Feldnr = 0;  // vanished: not ranked
  spi[1].UnterhZahl = 5;
  NeuRang();
  Lines expected = News("9999 Stamm 2 erhält den Titel \"Baron\" verliehen.");
  expected.push_back("9999 Stamm 4 erhält den Titel \"Baron\" verliehen.");
  expected.push_back("5 Ihr seid im 1. Jahr Unterhäuptling.");
  expected.push_back("5 Ihr seid von Stamm 3 gewaltsam unterworfen.");
  EXPECT_EQ(TakeLines(), expected);
  EXPECT_EQ(spi[1].Rang, Haeuptling);
}

}  // namespace
}  // namespace gub
