/*
 * Tests the temple donation handlers: gold donations through TEProc, standing yearly donations
 * through DSProc with the year's payment and punishment phases, diamond donations through TDProc,
 * and the shipped syntax table for these orders. Each table-driven test rebuilds the world for
 * every case, scripts the random draws the handler should consume, calls the handler, and then
 * compares the report lines and the tribe's fields. Checking that ScriptedRandomLeft is zero
 * proves a branch used exactly the scripted draws, so each case's draw list also records how many
 * draws that branch takes.
 */
#include "turn/economy/tempel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

class TempelTest : public EconomyTest {
 protected:
  // Gives every tribe the same baseline stock before the temple state and order store are reset,
  // and the tables count from these numbers: priesterAfter 17 is the 10 priests here plus 7
  // gained.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
      SpielerTyp& t = spi[sp];
      t.Gold = 1000;
      t.Glaube = 50;
      t.Priester = 10;
      t.Magier = 5;
      t.MN = 20;
    }
    ResetTempel();
    InitCmd();
  }
  // Stores each line under the current Befehlszahl, so a later Proc call handles them in the
  // listed order; the two-donation test relies on the first order being handled first.
  static void Orders(const Lines& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }
};

TEST_F(TempelTest, GoldDonationsByTheirGatesAndBranches) {
  // One row per branch: the tribe's faith, last gold donation, gold and standing donation before
  // the call, the order's amount text, and the draws that branch consumes. It also holds the
  // expected report and fields afterwards; counts is the expected TempelGespendet[1].
  struct Case {
    const char* name;
    uint8_t glaube;
    int32_t letzte, gold, dauerspende;
    std::string amount;
    std::vector<double> draws;
    Lines lines;
    uint8_t glaubeAfter;
    int32_t priesterAfter, goldAfter, letzteAfter, magierAfter;
    bool counts;
  };
  // The rows walk the gates in turn: 99 gold counts for nothing, faith 99 only thanks, a smaller
  // amount than last time adds one priest but no faith, and the amount is cut to the gold held and
  // to 10000.
  const std::vector<Case> table = {
      // 99 G: the gold is gone, nothing said, the last donation forgotten.
      {"99 gold", 50, 500, 1000, 0, "99", {}, {}, 50, 10, 901, 0, 5, false},
      // sqrt(1000 / 100) = 3.16: 4 points; 40000 x 0.01 < 1000 wins a magician;
      // priests 1 (Random(2)) + 5 + 1.
      {"rise with a convert", 50, 0, 1000, 0, "1000", {0.5, 0.01, 0.5},
       {"1 Eure Priester bedanken sich für die 1000 Goldohren; Euer Glaubensniveau steigt um 4 "
        "Punkte.",
        "1 Eure Magier sehen mit Neid, wie Ihr den Tempel bedenkt. Einer von ihnen konvertiert; "
        "das Magieniveau sinkt um 1."},
       54, 17, 0, 1000, 4, true},
      // sqrt(100 / 116) < 1: one point, no second draw; Random(0) still draws.
      {"one point", 50, 0, 1000, 0, "100", {0.9, 0.3},
       {"1 Eure Priester nehmen hochmütig Eure Tempelspende von 100 Goldohren hin. Euer "
        "Glaubensniveau steigt um einen Punkt."},
       51, 11, 900, 100, 5, true},
      {"faith 98 rises by one", 98, 0, 20000, 0, "10000", {0.5, 0.0},
       {"1 Eure Priester nehmen hochmütig Eure Tempelspende von 10000 Goldohren hin. Euer "
        "Glaubensniveau steigt um einen Punkt."},
       99, 61, 10000, 10000, 5, true},
      {"faith 99 only thanks", 99, 700, 1000, 0, "500", {}, {"1 Tempelspende: \"Danke für das Gold!\""},
       99, 10, 500, 700, 5, true},
      {"less than last time", 50, 2000, 1000, 0, "1000", {},
       {"1 Eure knickrige Tempelspende lockt zwar einen Priester an, aber das Glaubensniveau "
        "steigt nicht."},
       50, 11, 0, 2000, 5, true},
      // Cut to 300 G: sqrt(3) = 1.7, 2 points; 20000 is not below 300.
      {"cut to the gold", 50, 0, 300, 0, "500", {0.5, 0.5, 0.0},
       {"1 Tempelspende: Ihr habt nur 300 G für den Tempel.",
        "1 Eure Priester bedanken sich für die 300 Goldohren; Euer Glaubensniveau steigt um 2 "
        "Punkte."},
       52, 12, 0, 300, 5, true},
      // Above MaxTEGold: 10000 G are given; 10 + 1 points; Random(25) = 12.
      {"at most 10000", 50, 0, 50000, 0, "20000", {0.5, 0.9, 0.5},
       {"1 Eure Priester bedanken sich für die 10000 Goldohren; Euer Glaubensniveau steigt um 11 "
        "Punkte."},
       61, 73, 40000, 10000, 5, true},
      {"TE 0 ends a standing donation", 50, 300, 1000, 500, "0", {}, {"1 Euer DS-Befehl ist gelöscht."},
       50, 10, 1000, 0, 5, false},
      {"a negative amount", 50, 300, 1000, 500, "-5", {},
       {"9998 Spieler 1, Befehl TE: Zahl -5 ist ungültig."}, 50, 10, 1000, 300, 5, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    // Rebuilding restores the baseline stock for every case before the row's own values overwrite
    // tribe 1's fields, so no row inherits another row's priests or gold.
    BuildWorld();
    SpielerTyp& t = spi[1];
    t.Glaube = c.glaube;
    t.LetzteTempelspendeGold = c.letzte;
    t.Gold = c.gold;
    t.Dauerspende = c.dauerspende;
    ScriptRandom(c.draws);
    TEProc(1, c.amount);
    // An unused extra entry in a row's draw list fails here, so the list must match the branch's
    // draws exactly.
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.Glaube, c.glaubeAfter);
    EXPECT_EQ(t.Priester, c.priesterAfter);
    EXPECT_EQ(t.Gold, c.goldAfter);
    EXPECT_EQ(t.LetzteTempelspendeGold, c.letzteAfter);
    EXPECT_EQ(t.Magier, c.magierAfter);
    // MN is expected to drop from 20 to 19 only in the row where a magician converts (magierAfter
    // 4), and to stay 20 everywhere else.
    EXPECT_EQ(t.MN, c.magierAfter == 4 ? 19 : 20);
    EXPECT_EQ(TempelGespendet[1], c.counts);
    // Only the negative-amount row keeps its standing donation of 500; TE 0 clears it, and rows
    // that start without one stay at zero.
    EXPECT_EQ(t.Dauerspende, c.dauerspende > 0 && c.amount == "-5" ? 500 : 0);
  }
}

// Two orders in one turn: the first donation of 1000 G becomes the last donation, so the 500 G
// that follows is smaller and takes the priest-only branch.
TEST_F(TempelTest, ASecondSmallerDonationOnlyDrawsAPriest) {
  spi[1].Gold = 5000;
  Orders({"1 TE 1000", "1 TE 500"});
  // These are the draws of the rise-with-a-convert row except the second, 0.9, so no magician
  // converts. The first donation gains 7 priests and the second, which draws nothing, adds 1.
  ScriptRandom({0.5, 0.9, 0.5});
  Proc("TE", TEProc);
  ScriptRandom({});
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Eure Priester bedanken sich für die 1000 Goldohren; Euer Glaubensniveau steigt "
                   "um 4 Punkte.",
                   "1 Eure knickrige Tempelspende lockt zwar einen Priester an, aber das "
                   "Glaubensniveau steigt nicht."}));
  EXPECT_EQ(spi[1].Glaube, 54);
  // Both amounts are paid, 5000 - 1000 - 500; the smaller donation still costs its gold.
  EXPECT_EQ(spi[1].Gold, 3500);
  EXPECT_EQ(spi[1].Priester, 10 + 7 + 1);
}

TEST_F(TempelTest, StandingDonationsAreHeldToTheirRangeAndPaidTheSameYear) {
  struct Case {
    std::string amount;
    int32_t dauerspende;
  };
  // DS amounts are held to a range: 0 becomes 100, 50000 becomes 10000, and 500 is kept as given.
  for (const Case& c : std::vector<Case>{{"0", 100}, {"500", 500}, {"50000", 10000}}) {
    SCOPED_TRACE(c.amount);
    BuildWorld();
    DSProc(1, c.amount);
    EXPECT_EQ(TakeLines(), (Lines{"1 Ihr habt Eurem Schatzkanzler die Anweisung gegeben, jährlich " +
                                  std::to_string(c.dauerspende) +
                                  " Goldohren an die Priester auszuzahlen."}));
    EXPECT_EQ(spi[1].Dauerspende, c.dauerspende);
  }
  // Phases 68 to 73: tribe 1's new standing donation counts this year,
  // tribe 2's older one too; the others are punished, tribe 3 at faith 0.
  BuildWorld();
  // Tribe 2's standing amount equals its last donation, so the payment is not below it and still
  // raises faith.
  spi[2].Dauerspende = 200;
  spi[2].LetzteTempelspendeGold = 200;
  // At faith 0 tribe 3 is punished with the missionaries but gets no faith-loss line, and its
  // faith stays at 0.
  spi[3].Glaube = 0;
  Orders({"1 DS 100"});
  TempelarrayIni();
  // DS orders are handled before Dauerspenden pays, so tribe 1's new order is paid in the same
  // year; Tempelstrafe runs last and skips both payers.
  Proc("DS", DSProc);
  // Two draws for each paid tribe, 1 and then 2; amounts of 100 and 200 G take the one-point
  // branch.
  ScriptRandom({0.99, 0.0, 0.99, 0.0});  // one point each
  Dauerspenden();
  ScriptRandom({});
  Tempelstrafe();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Ihr habt Eurem Schatzkanzler die Anweisung gegeben, jährlich 100 Goldohren an "
                   "die Priester auszuzahlen.",
                   "1 Eure Priester nehmen hochmütig Eure Tempelspende von 100 Goldohren hin. Euer "
                   "Glaubensniveau steigt um einen Punkt.",
                   "2 Eure Priester nehmen hochmütig Eure Tempelspende von 200 Goldohren hin. Euer "
                   "Glaubensniveau steigt um einen Punkt.",
                   "3 Tempelstrafe", "3 Davova Darizorovudada schickt Euch fünf Missionare.",
                   "4 Tempelstrafe", "4 Euer Glaube sinkt um einen Punkt.",
                   "4 Davova Darizorovudada schickt Euch fünf Missionare.", "5 Tempelstrafe",
                   "5 Euer Glaube sinkt um einen Punkt.",
                   "5 Davova Darizorovudada schickt Euch fünf Missionare."}));
  // Each payer's gold falls by its standing amount: 1000 - 100 and 1000 - 200.
  EXPECT_EQ(spi[1].Gold, 900);
  EXPECT_EQ(spi[2].Gold, 800);
  EXPECT_EQ(spi[3].Glaube, 0);
  // The five missionaries show up as priests: 10 + 5.
  EXPECT_EQ(spi[3].Priester, 15);
  // Tribe 4 loses one point of faith, 50 to 49.
  EXPECT_EQ(spi[4].Glaube, 49);
}

TEST_F(TempelTest, DiamondDonationsByTheirGatesAndBranches) {
  // gate sets TDSchalter for tribe 1, favoured sets SchonDiamantenGespendet beforehand, diamonds
  // is the stock before the call, and gunst is the expected Gunstbeweise afterwards.
  struct Case {
    const char* name;
    bool gate, favoured;
    uint8_t glaube;
    int32_t letzte, diamonds;
    std::string amount;
    std::vector<double> draws;
    Lines lines;
    uint8_t glaubeAfter;
    int32_t priesterAfter, diamondsAfter, letzteAfter;
    int16_t gunst;
    bool counts;
  };
  // Faith 99 only thanks but still adds priests (10 to 14). A smaller amount than last time adds
  // two priests and no faith. TD 0 and an empty stock count as no donation.
  const std::vector<Case> table = {
      {"without the switch", false, false, 50, 0, 10, "5", {}, {"1 TD? TD? Hm. Interessante Idee."},
       50, 10, 10, 0, 0, false},
      // Cut to 3: f = 45, sqrt(135 / 100) = 1.16, 2 points; priests 3 div 9 + 1.
      {"cut to the stock, first favour", true, false, 50, 0, 3, "10", {0.5, 0.5},
       {"1 Nur 3 Diamanten", "1 3 Diamanten erfreuen", "1 Euer Glaubensniveau steigt um 2.",
        "1 Davova Darizorovudada ist begeistert und erweist Euch seine Gunst."},
       52, 11, 0, 3, 1, true},
      // f = 59, sqrt(20 x 59 / 100) = 3.4: 4 points; priests 20 div 4 + 1.
      {"later donations earn no favour", true, true, 50, 0, 30, "20", {0.99, 0.0},
       {"1 20 Diamanten erfreuen", "1 Euer Glaubensniveau steigt um 4."}, 54, 16, 10, 20, 0, true},
      // f = 30, sqrt(0.3) < 1.
      {"one point", true, true, 50, 0, 30, "1", {0.0, 0.0},
       {"1 1 Diamanten erfreuen",
        "1 So richtig riesig war die Freude Eurer Priester allerdings auch nicht - Euer "
        "Glaubensniveau steigt um einen Punkt."},
       51, 11, 29, 1, 0, true},
      {"faith 99", true, false, 99, 0, 30, "9", {}, {"1 TD: \"Danke für die Diamanten!\""}, 99, 14,
       21, 0, 0, true},
      {"less than last time", true, false, 50, 10, 30, "9", {},
       {"1 TD: Die Priester stellen eifersüchtig fest, daß Ihr schon mal mehr geboten habt. Zwei "
        "neue Priester warten mit den bisherigen Pfaffen auf bessere Zeiten..."},
       50, 12, 21, 10, 0, true},
      {"TD 0 does not count", true, false, 50, 10, 30, "0", {}, {}, 50, 10, 30, 0, 0, false},
      {"no diamonds", true, false, 50, 10, 0, "4", {}, {"1 Nur 0 Diamanten"}, 50, 10, 0, 0, 0, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    SpielerTyp& t = spi[1];
    // Without TDSchalter the order is answered as an odd idea, as in the first row, and no
    // diamonds are taken.
    if (c.gate) SetzeSpSch(1, TDSchalter);
    if (c.favoured) SetzeSpSch(1, SchonDiamantenGespendet);
    t.Glaube = c.glaube;
    t.LetzteTempelspendeDiamanten = c.letzte;
    t.PV[DiamantCode] = c.diamonds;
    ScriptRandom(c.draws);
    TDProc(1, c.amount);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.Glaube, c.glaubeAfter);
    EXPECT_EQ(t.Priester, c.priesterAfter);
    EXPECT_EQ(t.PV[DiamantCode], c.diamondsAfter);
    EXPECT_EQ(t.LetzteTempelspendeDiamanten, c.letzteAfter);
    EXPECT_EQ(t.Gunstbeweise, c.gunst);
    // The favour flag ends up set if it was set before or if this donation earned the first
    // favour.
    EXPECT_EQ(LiesSpSch(1, SchonDiamantenGespendet), c.favoured || c.gunst == 1);
    EXPECT_EQ(TempelGespendet[1], c.counts);
  }
}

// The temple orders as a player writes them: the shipped syntax table lets
// through what the handlers take.
TEST_F(TempelTest, TheSyntaxTableCarriesTheHandlersLimits) {
  struct Case {
    std::string order;
    int16_t syntax;
  };
  // TE above MaxTEGold and DS below 100 fail the syntax table, TE 0 and TD 0 pass, and a second
  // number is reported as too many parameters.
  const std::vector<Case> table = {
      {"TE 0", 0},          // cancels a standing donation
      {"TE 10000", 0},      // MaxTEGold
      {"TE 10001", Syntaxfehler},
      {"DS 100", 0},
      {"DS 10000", 0},
      {"DS 99", Syntaxfehler},
      {"TD 0", 0},
      {"TD 50", 0},
      {"TE 100 5", ZuvieleParameter},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    // The syntax check runs as game 5 with 50 turns; both values are set again after every
    // rebuild.
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    EXPECT_EQ(ShippedSyntax(c.order), c.syntax);
  }
}

}  // namespace
}  // namespace gub
