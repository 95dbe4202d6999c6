/*
 * Tests the yearly victory check. Each Case row rebuilds the economy world, runs its preparation
 * and calls Siegtest. Run then compares the report lines, the game-over switch and whether tribe 1
 * became high king. Krone builds the 17-line crowning block for tribe 1 with a given reason. The
 * tables cover rank victory, the sole free tribe, power, castle and faith victories, and the last
 * survivor. They also include the cases where clan members block a victory.
 */
#include "turn/fate/sieg.h"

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

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, free chiefs (rank 1).
struct Case {
  const char* what;
  // Called for every row without a null check, so each row must supply it.
  std::function<void()> prepare;
  Lines lines;
  bool ende;  // tribe 1 crowned, the game over
};

class SiegTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    // Every tribe starts as a free chief, so a row changes only the ranks it tests.
    for (int sp = 1; sp <= 5; ++sp) spi[sp].Rang = Haeuptling;
    Kfg.SippenOg = 2;
  }
  void Run(const std::vector<Case>& table) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.what);
      // Each row rebuilds the world first, so no state leaks from one row into the next.
      BuildWorld();
      c.prepare();
      Siegtest();
      EXPECT_EQ(TakeLines(), c.lines);
      EXPECT_EQ(LiesAllSch(SpielIstZuende), c.ende);
      // ende must match both the switch and tribe 1's rank, so a crowning of any other tribe fails
      // these checks.
      EXPECT_EQ(spi[1].Rang == Hochkoenig, c.ende);
    }
  }
};

// The crowning of tribe 1 (male) for reason s, as all reports read it.
Lines Krone(const std::string& s) {
  return {
      "9999 .pa 19",
      "9999" + std::string(50, ' '),
      "9999 ======= !!!  HOCHKÖNIGSKRÖNUNG  !!! ======     ",
      "9999 ╔═════════════════════════════════╗              ",
      "9999 ║      █    █    █    █    █      ║             ",
      "9999 ║       █   ██  ███  ██   █       ║              ",
      "9999 ║        █████████████████        ║              ",
      "9999 ║         ████ ██ ██ ████         ║              ",
      "9999 ║           ███████████           ║              ",
      "9999 ║          █████████████          ║              ",
      "9999 ╚═════════════════════════════════╝              ",
      "9999 Davova Darizorovudada hat einen würdigen Nachfolger Kuons des Schrecklichen gefunden: Stamm 1.",
      "9999 Seine überlegenen diplomatischen Künste, die Fähigkeit, seinen Stamm nach vorne zu bringen und "
      "nicht zuletzt das begnadete Feldherrentalent begründeten seinen Sieg.",
      "9999 Davova Darizorovudada schätzt an ihm besonders, daß " + s + ".",
      "9999 Mögen die übrigen Fürsten ihrem Rang in der Neidtabelle dieses Jahres gemäß hinter ihn treten und "
      "ihm helfen, Zelvorns Priestern die Schatztruhe zu füllen und die Bäuche zu mästen.",
      "9999 ",
      "9998 Das Spiel ist beendet.",
  };
}

TEST_F(SiegTest, TheCrownBlock) {
  Hochkoenigskrone(1, "er überhaupt noch vorhanden ist");
  EXPECT_EQ(TakeLines(), Krone("er überhaupt noch vorhanden ist"));
  EXPECT_EQ(spi[1].Rang, Hochkoenig);
  // size() counts bytes, so the umlauts and box characters count more than once. These checks pin
  // the trailing spaces of the title and the box lines.
  EXPECT_EQ(Krone("")[2].size(), 52u);
  EXPECT_EQ(Krone("")[3].size(), 54u);
  EXPECT_EQ(Krone("")[4].size(), 53u);  // one character shorter
  // A queen: the words that have a feminine form.
  SetzeSpSch(2, Weiblich);
  Hochkoenigskrone(2, "sie treu an Zelvorn glaubt");
  const Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[11], "9999 Davova Darizorovudada hat eine würdige Nachfolgerin Kuons des Schrecklichen gefunden: "
                       "Stamm 2.");
  EXPECT_EQ(lines[12], "9999 Seine überlegenen diplomatischen Künste, die Fähigkeit, ihren Stamm nach vorne zu "
                       "bringen und nicht zuletzt das begnadete Feldherrentalent begründeten ihren Sieg.");
  EXPECT_EQ(lines[13], "9999 Davova Darizorovudada schätzt an ihr besonders, daß sie treu an Zelvorn glaubt.");
  EXPECT_EQ(lines[14].substr(0, 92), "9999 Mögen die übrigen Fürsten ihrem Rang in der Neidtabelle dieses Jahres "
                                     "gemäß hinter sie ");
}

TEST_F(SiegTest, RankAndTheSoleFreeTribe) {
  const std::string kleiner = "1 Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, "
                              "ergab sich, daß Euer Rang kleiner als 8, der Rangsumme der übrigen Stammesführer im "
                              "Fahlen Reich, ist.";
  const std::vector<Case> table = {
      // 6 + 4 x 0 (computer-led chiefs): 0 < 6.
      {"rank victory",
       [] {
         // Computer-led chiefs add nothing to the others' rank sum, so King alone is enough here.
         spi[1].Rang = Koenig;
         for (int sp = 2; sp <= 5; ++sp) MakeComputerLed(sp);
       },
       Krone("sein Rang höher als die Ränge aller anderen Stammesführer ist"), true},
      // 6 + 4 x 2: 8 >= 6.
      {"the others' ranks too high",
       [] {
         spi[1].Rang = Koenig;
         for (int sp = 2; sp <= 5; ++sp) spi[sp].Rang = Baron;
       },
       {kleiner}, false},
      {"a clan brother",
       [] {
         spi[1].Rang = Koenig;
         for (int sp = 2; sp <= 5; ++sp) MakeComputerLed(sp);
         // A clan brother blocks the rank victory, although the sum alone would allow it.
         spi[1].Clan = spi[2].Clan = 1;
       },
       {"1 Bei der Prüfung Davovas, ob Ihr einen RANGSIEG errungen habt, störten Eure übrigen Clanangehörigen."},
       false},
      {"a presence game tests no rank",
       [] {
         spi[1].Rang = Koenig;
         for (int sp = 2; sp <= 5; ++sp) spi[sp].Rang = Baron;
         // In a presence game no rank test is made, so the year passes without a line.
         SetzeAllSch(Praesenzspiel);
       },
       {}, false},
      // Rank 3 and the rank sum 3: the others are vassals.
      {"the sole free tribe",
       [] {
         spi[1].Rang = Fuerst;
         for (int sp = 2; sp <= 5; ++sp) {
           spi[sp].Rang = Unterhaeuptling;
           spi[sp].Oberherr = 1;
         }
         // With all four others as vassals of tribe 1, the presence game crowns it as the only
         // free tribe.
         SetzeAllSch(Praesenzspiel);
       },
       Krone("er den einzigen freien Stamm führt"), true},
  };
  Run(table);
}

TEST_F(SiegTest, PowerCastleFaithAndTheLastSurvivor) {
  const std::string gepruft = "1 Davova hat dieses Jahr wieder sorgfältig geprüft, ob ein Stammesführer durch einen "
                              "MACHTSIEG die Hochkönigskrone errungen haben könnte.";
  const std::string rang = "1 Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, "
                           "ergab sich, daß Euer Rang kleiner als 6, der Rangsumme der übrigen Stammesführer im "
                           "Fahlen Reich, ist.";
  const std::string rang5 = "5 Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, "
                            "ergab sich, daß Euer Rang kleiner als 6, der Rangsumme der übrigen Stammesführer im "
                            "Fahlen Reich, ist.";
  const std::string mehrere = "9999 Es gibt mehrere würdige Herrscher für die Hochkönigskrone, aber die Entscheidung "
                              "zwischen diesen ist zu schwer.";
  // Two kings (tribes 1 and 5) block the rank victory.
  const auto kings = [] {
    // Each king faces a rank sum of 6 that includes the other king. So both tribes 1 and 5 get the
    // rank line before the power check runs.
    spi[1].Rang = spi[5].Rang = Koenig;
    for (int sp = 2; sp <= 4; ++sp) spi[sp].Rang = Unterhaeuptling;
  };
  const std::vector<Case> table = {
      // 3 vassals > (5 - 1) div 2.
      {"power victory",
       [kings] {
         kings();
         // Three vassals exceed (5 - 1) div 2 = 2, which is the power victory.
         for (int sp = 2; sp <= 4; ++sp) spi[sp].Oberherr = 1;
       },
       [&] {
         Lines l = {rang, rang5};
         for (const std::string& k : Krone("er mehr als die Hälfte aller Stammesführer unterworfen hat")) l.push_back(k);
         return l;
       }(),
       true},
      {"two vassals are not enough",
       [kings] {
         kings();
         // Two vassals give the "need at least 3" line.
         spi[2].Oberherr = spi[3].Oberherr = 1;
       },
       {rang, rang5, gepruft, "1 Ihr hättet mindestens 3 Unterhäuptlinge gebraucht, hattet aber nur 2."}, false},
      {"power blocked by the clan",
       [kings] {
         kings();
         for (int sp = 2; sp <= 4; ++sp) spi[sp].Oberherr = 1;
         // Clan brother 5 blocks both the rank victory and the power victory of tribe 1.
         spi[1].Clan = spi[5].Clan = 1;
       },
       {"1 Bei der Prüfung Davovas, ob Ihr einen RANGSIEG errungen habt, störten Eure übrigen Clanangehörigen.",
        "5 Bei der Prüfung Davovas, ob Ihr einen RANGSIEG errungen habt, störten Eure übrigen Clanangehörigen.",
        gepruft, "1 Leider störten Eure Clangenossen Eure Siegbestrebungen."},
       false},
      {"castle victory", [] { feld[1].Burgklasse = 7; },
       Krone("er seine Burg zu einer wahren Zwingfeste ausgebaut hat"), true},
      {"castle ties at 8",
       [] {
         // Fields 15 and 36 are the homes of tribes 3 and 5. Two castles at class 8 tie, and no
         // one is crowned.
         feld[15].Burgklasse = 8;
         feld[36].Burgklasse = 8;
       },
       {mehrere}, false},
      {"a vassal's castle of the bar",
       [] {
         feld[1].Burgklasse = 8;
         feld[22].Burgklasse = 8;
         spi[4].Oberherr = 2;
       },
       {mehrere}, false},
      {"a vassal's higher castle",
       [] {
         feld[1].Burgklasse = 8;
         // With tribe 4, on field 22, as a vassal of tribe 2, a class of 8 ties with tribe 1. At
         // class 9, tribe 1 is crowned.
         feld[22].Burgklasse = 9;
         spi[4].Oberherr = 2;
       },
       Krone("er seine Burg zu einer wahren Zwingfeste ausgebaut hat"), true},
      {"castle blocked by the clan",
       [] {
         feld[1].Burgklasse = 7;
         // A clan brother blocks the castle victory of class 7.
         spi[1].Clan = spi[3].Clan = 2;
       },
       {"1 Euren BURGSIEG verhinderten die übrigen Clanangehörigen."}, false},
      {"faith victory",
       [] {
         spi[1].Rang = Koenig;
         spi[2].Rang = Koenig;
         feld[1].Burgklasse = 5;
         // Tribe 1 was the most faithful, and its castle has class 5. The second king makes the
         // others' rank sum 9, so rank victory fails and faith wins.
         all.LetzterGlaeubigster = 1;
       },
       [] {
         Lines l = {
             "1 Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, ergab sich, "
             "daß Euer Rang kleiner als 9, der Rangsumme der übrigen Stammesführer im Fahlen Reich, ist.",
             "2 Bei der Prüfung Davovas, ob Ihr durch RANGSIEG die Hochkönigskrone errungen habt, ergab sich, "
             "daß Euer Rang kleiner als 9, der Rangsumme der übrigen Stammesführer im Fahlen Reich, ist."};
         for (const std::string& k : Krone("er treu an Zelvorn glaubt")) l.push_back(k);
         return l;
       }(),
       true},
      {"faith blocked by the clan",
       [] {
         spi[1].Rang = Koenig;
         feld[1].Burgklasse = 5;
         all.LetzterGlaeubigster = 1;
         spi[1].Clan = spi[4].Clan = 1;
         // Clan brother 4 blocks the faith victory, and the presence game keeps the rank line
         // away.
         SetzeAllSch(Praesenzspiel);
       },
       {"1 Den an sich möglichen GLAUBENSSIEG verhinderten Eure lästigen Clanbrüder."}, false},
      {"faith needs a castle of 5",
       [] {
         spi[1].Rang = Koenig;
         // Class 4 is too low for faith, so nothing is reported.
         feld[1].Burgklasse = 4;
         all.LetzterGlaeubigster = 1;
         SetzeAllSch(Praesenzspiel);
       },
       {}, false},
      // Clan brothers that no longer exist do not block.
      {"the last survivor",
       [] {
         // Tribes with no home field no longer exist. Clan brother 2 then does not block, and
         // tribe 1 wins even as a vassal rank.
         for (int sp = 2; sp <= 5; ++sp) spi[sp].Feldnr = 0;
         spi[1].Clan = spi[2].Clan = 1;
         SetzeAllSch(Praesenzspiel);
         spi[1].Rang = Unterhaeuptling;
       },
       Krone("er überhaupt noch vorhanden ist"), true},
  };
  Run(table);
}

}  // namespace
}  // namespace gub
