/*
 * Checks how a raid ends: calling it off when there is no victim, a clan brother or one's own
 * field, and otherwise taking gold, products or people after a battle. A raid is set up with
 * Feldzug and resolved with Raubzug. Its draws are the battle's eight draws (kKampf) followed by
 * the raid's own draws, joined by Then. Booty lands in Goldbeute and Sklavenbeute rather than the
 * raider's stock, and each fought raid is logged in Raubzugliste.
 */
#include "turn/warfare/raubzug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"

namespace gub {
namespace {

// Tribe 1's army on field 2 raids; tribe 4 lives on field 22.
class RaubzugTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    Feldzugtabellen();
    feld[2].Kontrolleur = 1;
    // Every tribe starts at index 50, so the index changes after a raid can be given as exact
    // numbers.
    for (int sp = 1; sp <= 5; ++sp) spi[sp].Wirtschaftsindex = 50;
  }

  // A raid from field 2 of kind Art on Ziel, after draws scripted.
  void Raid(int32_t Ziel, int32_t Art, const std::vector<double>& draws = {}) {
    // Feldzug records the campaign kind and target on field 2 before Raubzug reads them.
    Feldzug(2, Art, Ziel);
    // With no draws the random source is left unscripted; the refusal cases need no draws.
    if (!draws.empty()) ScriptRandom(draws);
    Raubzug(1, 2, Art);
  }
};

// The battle's draws in mode 1: two counts, four luck draws at 0 (quotient
// 0.5) and the dead strength.
const std::vector<double> kKampf = {0, 0, 0, 0, 0, 0, 0, 0};

// Appends a raid's own draws after the fixed battle draws, in the order the code consumes them.
std::vector<double> Then(std::vector<double> d) {
  std::vector<double> all = kKampf;
  all.insert(all.end(), d.begin(), d.end());
  return all;
}

TEST_F(RaubzugTest, CallsOffWithoutAVictimAClanBrotherOrOnesOwnField) {
  Heer(2, 10);
  // Nobody lives on field 20, so nothing is robbed, yet the army still takes control of it. The
  // loss line goes to tribe 0, the field's previous controller.
  Raid(20, 2);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ",
                             "1 In Land 20 (20) gibt es keinen Stamm, den Ihr berauben könntet.",
                             "0 ",
                             "0 Ihr verliert die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft an Stamm 1.",
                             "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft.",
                         }));
  EXPECT_EQ(feld[20].Kontrolleur, 1);

  // A castle without a tribe on field 21 is called off the same way, but control stays unchanged
  // at 0.
  feld[21].Burgklasse = 2;
  Raid(21, 3);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ", "1 In Land 21 (21) gibt es keinen Stamm, den Ihr berauben könntet."}));
  EXPECT_EQ(feld[21].Kontrolleur, 0);

  // Tribes 1 and 4 share clan 3, so even a strong defended castle is spared with the friend
  // sentence and no battle.
  spi[1].Clan = 3;
  spi[4].Clan = 3;
  Heer(22, 1000, 0, 1000);
  feld[22].Burgklasse = 5;
  Raid(22, 2);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ",
                             "1 In Land 22 (22) wohnt ein guter Freund von Euch, den Ihr in Wirklichkeit "
                             "gar nicht berauben wolltet, wie Euch gerade noch rechtzeitig einfällt (puh! "
                             "Da schwitzte Euer Berater aber mächtig!).",
                         }));

  // Raiding one's own home without a castle prints only the blank opening line.
  Raid(1, 2);  // tribe 1's own home without a castle
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 "}));
  feld[1].Burgklasse = 2;
  // With a castle and an army at home, the joke line appears and the two armies merge.
  Heer(1, 5, 0, 5);
  Raid(1, 3);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ",
                             "1 Kleiner Scherz, dieser Feldzug, wie? Eure Soldateska ist zwar wild aufs "
                             "Rauben, aber nur bei anderen!",
                             "1 Die Gubs aus Eurem Heer in Land 1 (1) verbrüdern sich mit denen aus Land 2 (2).",
                         }));
  // None of these called-off raids is logged for the battle report.
  EXPECT_TRUE(Raubzugliste.empty());
}

// A 51:49 win gives ASieg 0.01. The gold share is still 0.2 plus R·0.1 of the victim's 1000: R = 0
// gives 200, and R = 0.999 gives 299 after truncation.
TEST_F(RaubzugTest, ANarrowWinStillTakesAFifthToThreeTenthsOfTheGold) {
  for (const double R : {0.0, 0.999}) {
    SCOPED_TRACE(R);
    BuildWorld();
    TakeLines();
    Heer(2, 51);
    Heer(22, 49, 0, 49);  // 51 / 100 - 0.5: ASieg 0.01
    spi[4].Gold = 1000;
    spi[1].Gold = 7;
    Raid(22, 2, Then({R}));
    const std::string Beute = R == 0 ? "200" : "299";
    const std::vector<std::string> lines = TakeLines();
    EXPECT_TRUE(HasLine(lines, "1 Ihr erbeutet " + Beute + " Goldohren."));
    EXPECT_TRUE(HasLine(lines, "4 Ihr verliert " + Beute + " Goldohren an den Räuber."));
    EXPECT_EQ(spi[4].Gold, 1000 - std::stoi(Beute));
    EXPECT_EQ(Goldbeute[1][0], std::stoi(Beute));
    EXPECT_EQ(spi[1].Gold, 7);  // credited after all campaigns
    EXPECT_TRUE(LiesSpSch(1, KenntOrden));
    // The entry holds the target field 22 and the raiding field 2.
    EXPECT_EQ(Raubzugliste, (std::vector<Schlachteintrag>{{22, 2}}));
  }
}

// 900 against 100 defenders gives ASieg 0.4. Each product draw below 0.4 takes 0.4 of the stock,
// cut to whole units: 100 stone gives 40 and 10 diamonds give 4. 3 wood gives 1.2, which is too
// little and is not taken. The sulphur draw of 0.5 misses.
TEST_F(RaubzugTest, ProductsAreTakenWithChanceASiegAndOnlyFromTwoUnits) {
  Heer(2, 900);
  Heer(22, 100, 0, 100);  // ASieg 0.4
  spi[4].PV[HolzCode] = 3;       // 1.2: too little
  spi[4].PV[SteinCode] = 100;    // 40
  spi[4].PV[DiamantCode] = 10;   // 4
  spi[4].PV[SchwefelCode] = 50;  // its draw 0.5 misses
  Raid(22, 2, Then({0, 0, 0, 0, 0.5}));
  // All scripted draws are used, so each product with stock draws exactly once.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  const std::vector<std::string> lines = TakeLines();
  EXPECT_TRUE(HasLine(lines, "1 Ihr nehmt außerdem mit: 40 e Stein, 4 e Diamant."));
  EXPECT_TRUE(HasLine(lines, "4 Ihr verliert außerdem: 40 e Stein, 4 e Diamant."));
  EXPECT_EQ(spi[4].PV[HolzCode], 3);
  EXPECT_EQ(spi[4].PV[SteinCode], 60);
  EXPECT_EQ(Goldbeute[1][SteinCode], 40);
  EXPECT_EQ(Goldbeute[1][DiamantCode], 4);
  EXPECT_EQ(spi[1].Wirtschaftsindex, 50 + (99 - 50) * 12 / 100);  // ErhoeheWI(12)
  EXPECT_EQ(spi[4].Wirtschaftsindex, 50 * 80 / 100);              // SenkeWI(20)
}

// Kind 3 takes people instead of gold. Peasants are capped at a sixth (600 gives 100, 5 gives 0),
// and slaves are taken at the ASieg share 0.4, so 10 gives 4 and 3 gives 1. The two following
// draws come after the battle draws.
TEST_F(RaubzugTest, SlaveRaidsDrivePeasantsAndSlavesAway) {
  struct Case {
    const char* what;
    int32_t Bauern, Sklaven;
    std::vector<std::string> lines;
    int64_t Beute;
  };
  const Case cases[] = {
      {"five peasants", 5, 0,
       {"1 Ihr treibt 0 Bauern weg.",
        "1 Von den Sklaven Eures Feindes kann sich keiner entschließen, Euch zu folgen.",
        "4 Keiner Eurer Bauern wird Euch geraubt."},
       0},
      {"a sixth of the peasants at most, the slaves by the share", 600, 10,
       {"1 Ihr treibt 100 Bauern weg.", "1 4 Sklaven schütteln ihre Ketten ab und schließen sich an.",
        "4 100 Bauern und 4 Sklaven werden Euch geraubt."},
       104},
      {"one slave", 600, 3,
       {"1 Ihr treibt 100 Bauern weg.", "1 Ein Sklave humpelt hinter Eurem Troß her.",
        "4 100 Bauern und ein Sklave werden Euch geraubt."},
       101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Heer(2, 900);
    Heer(22, 100, 0, 100);  // ASieg 0.4
    spi[4].Bauern = c.Bauern;
    spi[4].Sklaven = c.Sklaven;
    Raid(22, 3, Then({0, 0}));
    const std::vector<std::string> lines = TakeLines();
    EXPECT_TRUE(HasRun(lines, c.lines));
    EXPECT_EQ(Sklavenbeute[1], c.Beute);
    // Whatever goes into Sklavenbeute is removed from the victim's peasants and slaves, so the
    // total drops by exactly the booty.
    EXPECT_EQ(spi[4].Bauern + spi[4].Sklaven, c.Bauern + c.Sklaven - c.Beute);
  }
}

// 10 men against 100 defenders lose: no gold moves, but the raid still enters Raubzugliste.
TEST_F(RaubzugTest, ALostRaidTakesNothing) {
  Heer(2, 10);
  Heer(22, 100, 0, 100);
  spi[4].Gold = 1000;
  Raid(22, 2);
  EXPECT_EQ(spi[4].Gold, 1000);
  EXPECT_EQ(Goldbeute[1][0], 0);
  EXPECT_EQ(Raubzugliste.size(), 1u);
}

// Tribe 1 holds the club mission naming tribe 4. Robbing tribe 4 completes it: tribe 1's armies on
// fields 9 and 2 get weapons 99, and the army on 9 also gets armour 99. Field 20, which has no
// army, stays at 0. Tribe 1 gains the war drum flag, and the mission is cleared.
TEST_F(RaubzugTest, TheClubOfMissionThreeArmsTheRobbersArmies) {
  Auftraganfuegen(1, AuftrHoleDavovasKeule, 5, 4, 0, 0);
  feld[9].Kontrolleur = 1;
  Heer(9, 10);
  Heer(2, 900);
  Heer(22, 100, 0, 100);
  Raid(22, 2, Then({0}));
  const std::vector<std::string> lines = TakeLines();
  const std::vector<std::string> club = {
      "1 .RC =",
      "1 Ihr habt bei Stamm 4 den Penetrator Caputis gefunden und gebt ihn Davova Darizorovudada zurück.",
      "1 Als Belohnung wirkt er einen mächtigen Zauber über Eure Heere...",
      "1 .RC =",
  };
  EXPECT_TRUE(HasRun(lines, club));
  EXPECT_EQ(feld[9].Ruestung, 99);
  EXPECT_EQ(feld[9].Waffen, 99);
  EXPECT_EQ(feld[2].Waffen, 99);
  EXPECT_EQ(feld[20].Waffen, 0);
  EXPECT_TRUE(LiesSpSch(1, Kriegstrommel));
  EXPECT_EQ(Auftragspieler(AuftrHoleDavovasKeule), 0);
}

}  // namespace
}  // namespace gub
