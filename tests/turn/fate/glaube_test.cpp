/*
 * Checks the priests' year-end faith verdict run by ZelvornE, and the mission settlement in
 * UnglaubAuftragskontrolle, on the late-year world that SpaetjahrTest builds. Each test sets the
 * tribes' faith, scripts every random draw, runs the code and compares the whole report, framed by
 * the priests' header, with the switches, favours, bounty and ZelvornOpfer left behind. Every
 * ZelvornE script here begins with the four shuffle draws, and the draws after them decide what
 * the most and the least faithful receive. Run demands that every scripted draw is consumed, so a
 * change in the number or order of draws fails these tests.
 */
#include "turn/fate/glaube.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "spaetjahr_world.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Four zeros shuffle the five tribes into the rows 2, 3, 4, 5, 1.
const std::vector<double> kShuffle = {0, 0, 0, 0};

// Puts the shuffle draws in front of the draws a test cares about, e.g. Then({0.3, 0.7}) gives {0,
// 0, 0, 0, 0.3, 0.7}.
std::vector<double> Then(std::vector<double> more) {
  std::vector<double> draws = kShuffle;
  draws.insert(draws.end(), more.begin(), more.end());
  return draws;
}

class GlaubeTest : public test::SpaetjahrTest {
 protected:
  // Element k goes to tribe k + 1 and is narrowed to uint8_t, so the vector needs five entries and
  // each value must fit 0 to 255.
  static void Faith(std::vector<int> faith) {
    for (int sp = 1; sp <= 5; ++sp) spi[sp].Glaube = static_cast<uint8_t>(faith[sp - 1]);
  }
  // A tribe without a home field drops out of both the ranking and the average, as the tests with
  // gone tribes show.
  static void Gone(int sp) { spi[sp].Feldnr = 0; }
  // The count check runs before the script is cleared, so it sees what ZelvornE left; clearing
  // keeps leftover draws from reaching code a test calls later.
  static void Run(const std::vector<double>& draws) {
    ScriptRandom(draws);
    ZelvornE();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
  }
};

// Every ZelvornE report in this file opens with these four lines, the discontent case included.
const Lines kHead = {"9999 ", "9999 .pa 7", "9999 .RC +",
                     "9999 \x1c"
                     "FTDie Tempelpriester geben bekannt:\x1c"
                     "ft"};

// One whole ZelvornE report: the header, the body, then the closing line that ends each report
// here.
Lines Framed(const Lines& body) {
  Lines out = kHead;
  out.insert(out.end(), body.begin(), body.end());
  out.push_back("9999 .RC +");
  return out;
}

TEST_F(GlaubeTest, TopFaithFiveOrNoTribeLeavesThePriestsDiscontent) {
  // The same verdict comes from a best faith of only 5 and from no tribe at all; no draw beyond
  // the shuffle is taken, LetzterGlaeubigster keeps last year's 4 and nobody is marked in
  // ZelvornOpfer.
  for (bool none : {false, true}) {
    SCOPED_TRACE(none);
    // Rebuilt on each pass so the gone tribes and report lines of one pass don't leak into the
    // other.
    BuildWorld();
    Faith({5, 5, 4, 0, 3});
    if (none)
      for (int sp = 1; sp <= 5; ++sp) Gone(sp);
    all.LetzterGlaeubigster = 4;
    Run(kShuffle);
    EXPECT_EQ(TakeLines(), Framed({"9999 Die Tempelpriester sind allgemein unzufrieden."}));
    EXPECT_EQ(all.LetzterGlaeubigster, 4);
    EXPECT_EQ(all.ZelvornOpfer, 0);
  }
}

// Faith 50, 40, 30, 20, 10 ranks tribe 1 first and tribe 2 second, curses tribe 5 and averages 150
// / 5 = 30; tribe 1 gets both the favour and the banner, and its knowledge of the banner is
// recorded.
TEST_F(GlaubeTest, TheMostFaithfulIsPraisedRewardedAndTheLeastFaithfulCursed) {
  Faith({50, 40, 30, 20, 10});
  // Tribe 1 becomes an under-chief of tribe 2, so tribe 2 receives the line about halved
  // recruiting from it.
  spi[1].Oberherr = 2;
  Run(Then({0.3, 0.7}));  // a siege reward, no bounty
  EXPECT_EQ(
      TakeLines(),
      Framed(
          {"9999 Der Gläubigste ist dieses Jahr Stamm 1 aus Land 1 (1) mit 50 Punkten; sein Name sei "
           "gepriesen.",
           "9999 Danach folgt Stamm 2 aus Land 8 (8) im Glauben mit 40 Punkten; sein Name sei immerhin "
           "nicht besonders hart verflucht.",
           "9999 Der Erzpriester des Fahlen Reichs schenkt Stamm 1 einen Gunstbeweis.",
           "1 Der Erzpriester des Fahlen Reiches schenkt Euch das Drachenbanner.", "1 Banner",
           "9999 Stamm 1 erhält das Drachenbanner.",
           "2 Von Eurem Unterhäuptling Stamm 1 erhaltet Ihr im nächsten Jahr für das Einziehen von "
           "Bauern und das Anwerben von Söldnern nur halb soviel.",
           "9999 Ungläubig und verblendet: Stamm 5 aus Land 36 (36), eine Schande für die Gläubigen.",
           "9999 Jeder, der Stamm 5 im nächsten Jahr erfolgreich belagert, soll reich belohnt werden.",
           "9999 Im Durchschnitt beträgt das Glaubensniveau 30 Punkte."}));
  EXPECT_EQ(all.LetzterGlaeubigster, 1);
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
  EXPECT_TRUE(LiesSpSch(1, Drachenbanner));
  EXPECT_TRUE(LiesSpSch(1, KenntDrachenbanner));
  // The siege reward marks tribe 5 in ZelvornOpfer and leaves its bounty at 0.
  EXPECT_EQ(all.ZelvornOpfer, 5);
  EXPECT_EQ(spi[5].Kopfgeld, 0);
}

TEST_F(GlaubeTest, ATieInFaithIsDecidedByEnvyPointsAndRewardsNobody) {
  // Tribes 1 and 3 tie at 60; the higher Gollumpunktzahl, 100 against 50, names tribe 3 first and
  // makes it LetzterGlaeubigster. The average is (60 + 20 + 60 + 10 + 5) / 5 = 31.
  Faith({60, 20, 60, 10, 5});
  spi[1].Gollumpunktzahl = 50;
  spi[3].Gollumpunktzahl = 100;
  Run(Then({0.9, 0.9}));
  EXPECT_EQ(
      TakeLines(),
      Framed({"9999 Die Herrscher Stamm 3 aus Land 15 (15) und Stamm 1 aus Land 1 (1) liegen im Glauben "
              "gleich auf - zwei leuchtende Vorbilder für den ungläubigen Rest.",
              "9999 Ungläubig und verblendet: Stamm 5 aus Land 36 (36), eine Schande für die Gläubigen.",
              "9999 Im Durchschnitt beträgt das Glaubensniveau 31 Punkte."}));
  EXPECT_EQ(all.LetzterGlaeubigster, 3);
  EXPECT_EQ(spi[3].Gunstbeweise, 0);
  EXPECT_FALSE(LiesSpSch(3, Drachenbanner));
  EXPECT_FALSE(LiesSpSch(1, Drachenbanner));
}

TEST_F(GlaubeTest, TwoTribesCurseNobodyAndOneTribeHasNoRunnerUp) {
  // Two: the banner is not given to a tribe with the war drum, the favour
  // not to last year's most faithful; no curse, no draw beyond the shuffle.
  Faith({30, 40, 99, 99, 99});
  // The gone tribes keep faith 99, yet it counts neither in the ranking nor in the average: (30 +
  // 40) / 2 = 35.
  Gone(3), Gone(4), Gone(5);
  SetzeSpSch(2, Kriegstrommel);
  all.LetzterGlaeubigster = 2;
  Run(kShuffle);
  EXPECT_EQ(
      TakeLines(),
      Framed(
          {"9999 Der Gläubigste ist dieses Jahr Stamm 2 aus Land 8 (8) mit 40 Punkten; sein Name sei "
           "gepriesen.",
           "9999 Danach folgt Stamm 1 aus Land 1 (1) im Glauben mit 30 Punkten; sein Name sei immerhin "
           "nicht besonders hart verflucht.",
           "9999 Im Durchschnitt beträgt das Glaubensniveau 35 Punkte."}));
  EXPECT_FALSE(LiesSpSch(2, Drachenbanner));

  // One, a woman who knows the banner already.
  BuildWorld();
  // With LetzterGlaeubigster already 1 the report has no favour line; the known banner is offered
  // again without its explanation line, the wording turns feminine, there is no runner-up, and the
  // average is 20.
  Faith({20, 0, 0, 0, 0});
  Gone(2), Gone(3), Gone(4), Gone(5);
  SetzeSpSch(1, Weiblich);
  SetzeSpSch(1, KenntDrachenbanner);
  all.LetzterGlaeubigster = 1;
  Run(kShuffle);
  EXPECT_EQ(
      TakeLines(),
      Framed(
          {"9999 Die Gläubigste ist dieses Jahr Stamm 1 aus Land 1 (1) mit 20 Punkten; ihr Name sei "
           "gepriesen.",
           "1 Wieder stellt Euch der Erzpriester des Fahlen Reiches das Drachenbanner für das nächste "
           "Jahr zur Verfügung.",
           "9999 Stamm 1 erhält das Drachenbanner.",
           "9999 Im Durchschnitt beträgt das Glaubensniveau 20 Punkte."}));
  EXPECT_EQ(all.LetzterGlaeubigster, 1);
  EXPECT_TRUE(LiesSpSch(1, Drachenbanner));
}

TEST_F(GlaubeTest, TheBannerWaitsForItsYearAndTheKnownDrumIsNamed) {
  Faith({50, 40, 30, 20, 10});
  all.Zugnr = 4;  // below Drachenbannergrenze
  Run(Then({0.9, 0.9}));
  // In year 4 no line may name the banner at all, not even for the winner.
  for (const std::string& l : TakeLines()) EXPECT_EQ(l.find("Drachenbanner"), std::string::npos) << l;
  EXPECT_FALSE(LiesSpSch(1, Drachenbanner));

  // At the world's default year the banner is given, and a known war drum adds the comparison
  // right after the gift line, at index 8.
  BuildWorld();
  Faith({50, 40, 30, 20, 10});
  SetzeSpSch(1, KenntKriegstrommel);
  Run(Then({0.9, 0.9}));
  const Lines lines = TakeLines();
  // Guards the indexed reads below.
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[7], "1 Der Erzpriester des Fahlen Reiches schenkt Euch das Drachenbanner.");
  EXPECT_EQ(lines[8],
            "1 Das Drachenbanner wirkt wie die geweihte Kriegstrommel, allerdings nur für das nächste "
            "Jahr.");
}

TEST_F(GlaubeTest, TheRankingOfHumanLedTribesStandsInEveryThirdYearFromTheSixth) {
  // Of years 3, 6, 9, 10 and 12 only 6, 9 and 12 get the ranking; where it is absent the
  // most-faithful line stays at index 4, directly after the header.
  for (int year : {3, 6, 9, 10, 12}) {
    SCOPED_TRACE(year);
    BuildWorld();
    Faith({50, 40, 30, 20, 10});
    // The computer-led tribe 4 is left out, so the ranking reads 1, 2, 3, 5 although tribe 4 ranks
    // fourth in faith.
    MakeComputerLed(4);
    all.Zugnr = year;
    Run(Then({0.9, 0.9}));
    const Lines lines = TakeLines();
    const bool listed = year == 6 || year == 9 || year == 12;
    ASSERT_GE(lines.size(), 5u);
    if (!listed) {
      EXPECT_EQ(lines[4].rfind("9999 Der Gläubigste", 0), 0u);
      continue;
    }
    const Lines expected = {
        "9999 In der Gunst Zelvorns haben sich die Stammesführer, die um die Krone wetteifern, wie "
        "folgt "
        "plaziert (nur Echtspieler werden aufgeführt):",
        "9999 1.:  Stamm 1",
        "9999 2.:  Stamm 2",
        "9999 3.:  Stamm 3",
        "9999 4.:  Stamm 5",
        "9999 ",
        "9999 .pa 7",
        "9999 Das aber sind die Stammesführer, die ausgezeichnet werden sollen vor allen anderen:"};
    // The listing fills indices 4 to 11 and pushes the most-faithful line to index 12.
    EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 12), expected);
    EXPECT_EQ(lines[12].rfind("9999 Der Gläubigste", 0), 0u);
  }
}

// Two runs share one script, four shuffle draws and then 0.9, 0.1 for each. A bounty instead of a
// siege reward leaves ZelvornOpfer at 0, and the second run adds the total line, 5500 + 5500 =
// 11000.
TEST_F(GlaubeTest, ASecondCurseNamesTheWholeBounty) {
  Faith({50, 40, 30, 20, 10});
  ScriptRandom(Then({0.9, 0.1, 0, 0, 0, 0, 0.9, 0.1}));
  ZelvornE();
  ZelvornE();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
  // Keeping only lines with '@' checks the bounty lines regardless of the rest of each report.
  Lines bounty;
  for (const std::string& l : TakeLines())
    if (l.find('@') != std::string::npos) bounty.push_back(l);
  // (year 10 + 1) x 500 each time.
  EXPECT_EQ(bounty, (Lines{"9999 Die Priester bieten 5500 @ für den Kopf dieses Ungläubigen.",
                           "9999 Die Priester bieten 5500 @ für den Kopf dieses Ungläubigen.",
                           "9999 Auf Stamm 5 sind jetzt insgesamt 11000 @ ausgesetzt."}));
  EXPECT_EQ(spi[5].Kopfgeld, 11000);
  EXPECT_EQ(all.ZelvornOpfer, 0);
}

TEST_F(GlaubeTest, SpreadingUnbeliefIsRewardedWithTheTitheTheLanceOrTheRod) {
  // Each case sets what tribe 2 already holds and tribe 5's gold, then lists the lines, items and
  // gold expected after one settlement.
  struct Case {
    const char* what;
    bool lance, rod;
    int32_t gold;  // of the cursed tribe 5
    Lines lines;
    bool lanceAfter, rodAfter;
    int32_t holderGold, victimGold;
  };
  // The two lines that open every successful settlement below.
  const Lines kThanks = {
      "2 Herzlichen Glückwunsch! Ihr habt die kleine Bitte der Tempelpriester aus dem 8. Jahr erfüllt.",
      "2 Dafür werdet Ihr reich belohnt."};
  auto with = [&kThanks](Lines more) {
    Lines out = kThanks;
    out.insert(out.end(), more.begin(), more.end());
    return out;
  };
  const std::string kTithe =
      "5 Die ungehaltenen Priester nehmen Euch 5000 @ als Tempelzehnten ab und lassen ihn Stamm 2 "
      "zukommen.";
  // Rewards go in order: without the lance it is given, with the lance alone the rod, with both
  // only gold. In these cases the tithe is half the victim's gold rounded down, 10001 / 2 = 5000
  // leaving 5001, and 3 / 2 = 1. The gold paid is 3500 plus the tithe: 8500 takes tribe 2 from
  // 1000 to 9500, and 3501 takes it to 4501.
  const std::vector<Case> table = {
      {"the lance", false, false, 10001,
       with({kTithe, "2 8500 @ seien Euch für Euren tapferen Einsatz für den Glauben gewährt.",
             "2 Außerdem gönnen Euch die Priester eine Waffe aus dem geheimen Schrein des Großen "
             "Tempels: die "
             "Unheilige Lanze.",
             "2 Sie richtet Verheerendes unter den Ungläubigen an. Mit dem Befehl UL a legt Ihr fest, "
             "welches "
             "Eurer Heere die Lanze benutzen soll (a ist die Landstrichnummer).",
             "2 Verwendet sie bei Angriffen und achtet darauf, daß Ihr siegreich bleibt, denn sonst "
             "könnte sich "
             "der Spieß umdrehen...",
             "9999 Die Priester haben Stamm 2 die Unheilige Lanze geschenkt."}),
       true, false, 9500, 5001},
      {"the rod", true, false, 10001,
       with({kTithe, "2 8500 @ seien Euch für Euren tapferen Einsatz für den Glauben gewährt.",
             "2 Außerdem gönnen Euch die Priester die Rute Zelvorns.", "2 Rute-Text"}),
       true, true, 9500, 5001},
      // 3 G give a tithe of 1: not taken, but given.
      {"both held, a poor victim", true, true, 3,
       with({"2 3501 @ seien Euch für Euren tapferen Einsatz für den Glauben gewährt."}), true, true,
       4501, 3},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Tribe 2's mission to spread unbelief against tribe 5, the tribe the check is then run for.
    Auftraganfuegen(2, AuftrVerbreiteUnglaubenbeiSp, 7, 5, 0, 0);
    spi[2].Gold = 1000;
    spi[5].Gold = c.gold;
    if (c.lance) SetzeSpSch(2, UnheiligeLanze);
    if (c.rod) SetzeSpSch(2, RuteZelvorns);
    ScriptRandom({0.5});  // Random(3000) = 1500
    // A mission aimed at the tribe passed here is settled and then cleared.
    UnglaubAuftragskontrolle(5);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(LiesSpSch(2, UnheiligeLanze), c.lanceAfter);
    EXPECT_EQ(LiesSpSch(2, RuteZelvorns), c.rodAfter);
    EXPECT_EQ(spi[2].Gold, c.holderGold);
    EXPECT_EQ(spi[5].Gold, c.victimGold);
    EXPECT_EQ(SpielerAuftrag(2), 0);
  }
  // Another target: nothing, the mission stays.
  BuildWorld();
  // Aimed at tribe 4 while tribe 5 is checked: no lines, and the mission stays.
  Auftraganfuegen(2, AuftrVerbreiteUnglaubenbeiSp, 7, 4, 0, 0);
  UnglaubAuftragskontrolle(5);
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(SpielerAuftrag(2), AuftrVerbreiteUnglaubenbeiSp);
}

// Inside ZelvornE the mission against the cursed tribe 5 is settled with its one draw, 0.5, before
// the curse's two draws 0.9, 0.9; Run fails if that number or order changes.
TEST_F(GlaubeTest, TheCurseSettlesMissionFiveBeforeItsDraws) {
  Faith({50, 40, 30, 20, 10});
  Auftraganfuegen(2, AuftrVerbreiteUnglaubenbeiSp, 7, 5, 0, 0);
  SetzeSpSch(2, UnheiligeLanze);
  SetzeSpSch(2, RuteZelvorns);
  Run(Then({0.5, 0.9, 0.9}));
  bool thanked = false;
  for (const std::string& l : TakeLines())
    thanked = thanked || l.rfind("2 Herzlichen Glückwunsch!", 0) == 0;
  EXPECT_TRUE(thanked);
  EXPECT_EQ(SpielerAuftrag(2), 0);
}

}  // namespace
}  // namespace gub
