/*
 * Drives Sippenpruefung, the yearly clan check, through a small economy world: each test sets clan
 * numbers, Gollum points and field controllers in the shared spi and feld arrays, runs the check
 * once and reads the report back with TakeLines. A clan holding three quarters of the human tribes
 * or of the free land dissolves every clan; otherwise a table ranks the clans by average points.
 * Tribes that are computer-led or gone leave their clans first. A second BuildWorld call inside a
 * test starts a fresh scenario.
 */
#include "turn/fate/sippe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

const std::string kHead = "9999 " + Fettein + UnterEin + "Die Clan-Gollumtabelle" + UnterAus + ":" + Fettaus;

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, all human-led; two
// clans, "Füchse" and "Die Wölfe des Nordens und der Steppe"; printable
// width 60.
class SippeTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    // Clan numbers above SippenOg count as no clan but are left in place, as the last test shows.
    Kfg.SippenOg = 2;
    all.ClanName[1] = "Füchse";
    all.ClanName[2] = "Die Wölfe des Nordens und der Steppe";
    Kfg.LinkerRand = 10;
    Kfg.RechterRand = 70;
    Kfg.LinkerModemRand = 1;
    Kfg.RechterModemRand = 79;
    AutoName = true;
  }
  // Tribes 1 and 2 in clan 1 (3000 and 5000 points), tribe 1 holding
  // fields 2, 3 and 4; tribe 3 in clan 2 (4500 points).
  static void TwoClans() {
    spi[1].Clan = spi[2].Clan = 1;
    spi[3].Clan = 2;
    spi[1].Gollumpunktzahl = 3000;
    spi[2].Gollumpunktzahl = 5000;
    spi[3].Gollumpunktzahl = 4500;
    for (int f : {2, 3, 4}) feld[f].Kontrolleur = 1;
  }
  // Ten habitable fields that are nobody's home: 2..7 and 9..12.
  static void TenFreeFields() {
    // Homes such as 15, 22 and 36 are skipped and stay land; homes never count as free land.
    for (int f = 13; f <= Kfg.FeldOg; ++f)
      if (feld[f].Spielernr == 0) feld[f].Terrainart = See;
  }
};

TEST_F(SippeTest, AClanOfThreeQuartersOfTheHumanTribesWins) {
  AddTribe(6, 3);
  AddTribe(7, 10);
  AddTribe(8, 25);
  for (int sp = 1; sp <= 6; ++sp) spi[sp].Clan = 1;
  spi[7].Clan = 2;
  Sippenpruefung();
  const Lines lines = TakeLines();
  ASSERT_GE(lines.size(), 2u);
  // 4 x 6 = 24 >= 3 x 8.
  EXPECT_EQ(lines[0], "9999 " + Fettein + "Die Clans werden aufgelöst, denn dem Clan Füchse (1) gehören 6 von 8 "
                      "Echtspielern an." + Fettaus);
  EXPECT_EQ(lines[1], "7 Ihr gehört leider nicht zum siegreichen Clan und scheidet daher aus.");
  // The losing clan's member is killed with Getoetetschalter 2 and stops being human-led; the
  // winners and the clanless tribe 8 only lose their clan number.
  EXPECT_EQ(spi[7].Getoetetschalter, 2);
  EXPECT_FALSE(LiesSpSch(7, Menschschalter));
  for (int sp = 1; sp <= 8; ++sp) {
    SCOPED_TRACE(sp);
    EXPECT_EQ(spi[sp].Clan, 0);
    EXPECT_EQ(LiesSpSch(sp, Menschschalter), sp != 7);  // no clan, no death
  }
  // 4 x 5 = 20 is too few.
  BuildWorld();
  // BuildWorld drops the added tribes, so they are added again; this time only five join clan 1.
  AddTribe(6, 3);
  AddTribe(7, 10);
  AddTribe(8, 25);
  for (int sp = 1; sp <= 5; ++sp) spi[sp].Clan = 1;
  Sippenpruefung();
  // With no win, a blank line and the page command come first, then the table heading, and the
  // clans stay.
  EXPECT_EQ(TakeLines()[2], kHead);
  EXPECT_EQ(spi[1].Clan, 1);
}

TEST_F(SippeTest, AClanOfThreeQuartersOfTheFreeLandWins) {
  const std::string won = "9999 " + Fettein + "Die Clans werden aufgelöst, denn der Clan Füchse (1) kontrolliert 7 von "
                          "10 Landstrichen." + Fettaus;
  struct Case {
    const char* what;
    void (*prepare)();
    bool wins;
  };
  const std::vector<Case> table = {
      // 7 >= 30 div 4; a sea field counts for the clan, not for the bar.
      {"seven of ten", [] { feld[13].Kontrolleur = 2; }, true},
      {"six of ten", nullptr, false},
      {"a vassal's fields do not count",
       [] {
         feld[13].Kontrolleur = 2;
         // Once tribe 2 is a vassal, its fields stop counting for clan 1, which then falls short
         // of 7 despite field 13.
         spi[2].Oberherr = 3;
       },
       false},
      {"home fields never", [] { feld[15].Kontrolleur = 2; }, false},
  };
  // Every row starts from clan 1 of tribes 1 and 2 holding six of the ten free fields, 2..7, and
  // prepare adds to that.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TenFreeFields();
    spi[1].Clan = spi[2].Clan = 1;
    for (int f : {2, 3, 4, 5}) feld[f].Kontrolleur = 1;
    for (int f : {6, 7}) feld[f].Kontrolleur = 2;
    if (c.prepare) c.prepare();
    Sippenpruefung();
    const Lines lines = TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0] == won, c.wins);
    EXPECT_EQ(lines.size() == 1, c.wins);
    EXPECT_EQ(spi[1].Clan, c.wins ? 0 : 1);
    EXPECT_TRUE(LiesSpSch(3, Menschschalter));  // nobody dies
  }
}

TEST_F(SippeTest, OneFreeFieldAndAnEmptyClanOneWinsNothing) {
  TenFreeFields();
  // Sea on 3..12 as well leaves field 2 as the only free field.
  for (int f = 3; f <= 12; ++f)
    if (feld[f].Spielernr == 0) feld[f].Terrainart = See;
  spi[3].Clan = 2;
  spi[3].Gollumpunktzahl = 700;
  Sippenpruefung();
  // The empty clan 1 gets no row; clan 2 holds none of the one free field, shown as '-'. The page
  // command says 3 here and 4 with two rows.
  EXPECT_EQ(TakeLines(), (Lines{"9999 ", "9999 .pa 3", kHead,
                                "9999 Pl. Gollum   Nr. Name                    Mitgl. Landstriche",
                                "9999 1   700      2   Die Wölfe des Nordens u 1      -/0.00%    "}));
  EXPECT_EQ(spi[3].Clan, 2);
}

TEST_F(SippeTest, TheClanTableAtWidths60And78) {
  TwoClans();
  Sippenpruefung();
  // Clan 2's average 4500 before clan 1's 8000 / 2; 3 of 31 free fields.
  EXPECT_EQ(TakeLines(), (Lines{"9999 ", "9999 .pa 4", kHead,
                                "9999 Pl. Gollum   Nr. Name                    Mitgl. Landstriche",
                                "9999 1   4500     2   Die Wölfe des Nordens u 1      -/0.00%    ",
                                "9999 2   4000     1   Füchse                  2      3/9.68%    "}));
  BuildWorld();
  // At printable width 78 the name column widens, and the long clan name is no longer cut to 23
  // characters.
  Kfg.LinkerRand = 1;
  Kfg.RechterRand = 79;
  TwoClans();
  Sippenpruefung();
  EXPECT_EQ(TakeLines(),
            (Lines{"9999 ", "9999 .pa 4", kHead,
                   "9999 Pl. Gollum   Nr. Name                                      Mitgl. Landstriche",
                   "9999 1   4500     2   Die Wölfe des Nordens und der Steppe      1      -/0.00%    ",
                   "9999 2   4000     1   Füchse                                    2      3/9.68%    "}));
  // Equal averages: the earlier clan stays in front.
  BuildWorld();
  TwoClans();
  spi[3].Gollumpunktzahl = 4000;
  Sippenpruefung();
  const Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].substr(0, 22), "9999 1   4000     1   ");
  EXPECT_EQ(lines[5].substr(0, 22), "9999 2   4000     2   ");
}

TEST_F(SippeTest, TribesThatNoLongerQualifyLeaveTheirClans) {
  TwoClans();
  // Tribe 4, at home on field 22, becomes computer-led and leaves clan 1 with its land named;
  // tribe 5, gone, is named without a land.
  spi[4].Clan = 1;
  MakeComputerLed(4);
  spi[5].Clan = 2;
  spi[5].Feldnr = 0;  // vanished
  spi[2].Clan = 3;    // beyond SippenOg: no clan
  Sippenpruefung();
  const Lines lines = TakeLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "9999 Stamm 4 aus Land 22 (22) ist ab sofort kein Mitglied des Clans Füchse (1) mehr.");
  EXPECT_EQ(lines[1], "9999 Stamm 5 ist ab sofort kein Mitglied des Clans Die Wölfe des Nordens und der Steppe (2) "
                      "mehr.");
  // Clan 1's row now counts tribe 1 alone: 3000 points, one member, three fields; tribe 2 keeps
  // clan 3 but is in no row.
  EXPECT_EQ(lines.back(), "9999 2   3000     1   Füchse                  1      3/9.68%    ");
  EXPECT_EQ(spi[4].Clan, 0);
  EXPECT_EQ(spi[5].Clan, 0);
  EXPECT_EQ(spi[2].Clan, 3);
}

}  // namespace
}  // namespace gub
