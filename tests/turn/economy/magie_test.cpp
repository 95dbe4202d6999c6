/*
 * Tests the magic and science order handlers ZN, ZW, SM, BM, VW and VM. Each handler gets an
 * argument string for tribe 1, and the test compares the report lines and the tribe's fields
 * afterwards. Random draws are scripted as fractions, so luck, costs and point rolls are fixed,
 * and ScriptedRandomLeft counts the unused draws to show how many a handler took. Most tests pass
 * case tables to Run; the loop tests call BuildWorld for each row themselves. The last test runs
 * each order through the shipped syntax test before its handler.
 */
#include "turn/economy/magie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

// The highest value a scripted draw takes (just below 1).
constexpr double kTop = 1.0;

// Tribe 1 has MN 20, WN 30 (research up to 99), 5 magicians, 10 scientists,
// 50000 gold, 5 Arkaneum, no schnaps and 10 Glibber at 1000 G each, the spells 11-15
// with research level 30, and its demon Xaver on leave (SchonFesteSch).
class MagieTest : public test::HandlerCaseTest {
 protected:
  // Builds the common world first, then overwrites tribe 1 with the values listed above, so every
  // case starts from the same MN, WN, stock and gold.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    SpielerTyp& t = spi[1];
    t.MN = 20;
    t.WN = 30;
    t.WNLevel = 99;
    t.Magier = 5;
    t.Wissenschaftler = 10;
    t.Gold = 50000;
    t.PV[ArkaneumCode] = 5;
    t.PV[GlibberCode] = 10;
    t.PV[SchnapsCode] = 0;
    t.Preisprofil[GlibberCode] = 100;
    // With a market factor of 1, a price profile of 100 and a harvest of 100, Glibber is priced at
    // the 1000 G the class comment names.
    all.MarktFaktor[GlibberCode] = 1.0;
    all.Ernte[GlibberCode] = 100;
    // Spruch[i] becomes 10 + i, giving spells 11 to 15, so a cleared ZW list shows as all zeros.
    for (int i = 1; i <= maxspruch; ++i) t.Spruch[i] = static_cast<int16_t>(10 + i);
    t.Zauberlevel = 30;
    t.Daemon = "Xaver";
    // SchonFesteSch marks the demon as on leave; SM's demon draw can clear it.
    SetzeSpSch(1, SchonFesteSch);
  }
  void TearDown() override {
    // Clears any leftover scripted draws so they cannot reach the next test.
    ScriptRandom({});
    test::HandlerCaseTest::TearDown();
  }

  // A preparation that scripts the draws (and then does more).
  static std::function<void()> Draws(std::vector<double> draws,
                                     std::function<void()> more = nullptr) {
    // The draws and the optional follow-up are captured by value, so the closure stays valid after
    // Draws returns. The draws are scripted before `more` runs, so a follow-up can change fields
    // without losing the script.
    return [draws, more] {
      ScriptRandom(draws);
      if (more) more();
    };
  }
  // Twelve draws of the SM luck factor: six for A, then six for B.
  static std::vector<double> Luck(double a, double b, std::vector<double> then = {}) {
    // With A and B equal, the factor 1 − 0.99 A + 0.99 B is 1. The draws in `then` follow the
    // twelve luck draws.
    std::vector<double> draws(6, a);
    draws.insert(draws.end(), 6, b);
    draws.insert(draws.end(), then.begin(), then.end());
    return draws;
  }
};

// The ZN warning for 35 is reused by ZW, because ZW with ZW2Sch reports an over-high level the
// same way.
const char* const kZNWarnung35 =
    "1 ZN 35: Ihr habt (jedenfalls zum Zeitpunkt der Verarbeitung des ZN-Befehls) kein "
    "Magieniveau, das Euch diesen ZN-Befehl erlaubt.";
const char* const kFreieHand =
    "1 Ihr gebt Euren Magiern bei der Suche nach Zaubersprüchen freie Hand.";
const char* const kVerworfen =
    "1 Ihr verwerft alle Zaubersprüche; Eure Magier forschen nach neuen.";

// Builds the report line for a research level that was accepted, possibly after it was lowered.
std::string Forschen(int level) {
  return "1 Ihr laßt Eure Magier nach Sprüchen mit dem Mindestmagieniveau " +
         std::to_string(level) + " forschen.";
}

// Reads Spruch[1..maxspruch] in order, so the expected list must have one entry per slot.
void ExpectSpells(std::vector<int16_t> expected) {
  std::vector<int16_t> spells;
  for (int i = 1; i <= maxspruch; ++i) spells.push_back(spi[1].Spruch[i]);
  EXPECT_EQ(spells, expected);
}

// The expected results show the rule: a level up to MN is kept as given, a higher one is cut to MN
// rounded down to a multiple of 10, and a cut to 0 or a level of 0 or less gives free hand.
TEST_F(MagieTest, ZNSetsTheLevelWithinTheMagicLevel) {
  const auto mn = [](int16_t v) {
    return [v] {
      SetzeSpSch(1, ZNSchalter);
      spi[1].MN = v;
    };
  };
  // Each case gives a name, a preparation or nullptr, the argument after the order word, the
  // expected report lines and an optional check.
  Run(ZNProc,
      {
          // the example: ZN 35 at MN 28 warns and takes 20
          {"above MN",
           mn(28),
           "35",
           {kZNWarnung35, Forschen(20)},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 20); }},
          {"zero", mn(28), "0", {kFreieHand}, [] { EXPECT_EQ(spi[1].Zauberlevel, 0); }},
          {"within MN, not rounded",
           mn(28),
           "25",
           {Forschen(25)},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 25); }},
          {"MN itself", mn(28), "28", {Forschen(28)}},
          {"MN a multiple of 10",
           mn(40),
           "45",
           {"1 ZN 45: Ihr habt (jedenfalls zum Zeitpunkt der Verarbeitung des ZN-Befehls) kein "
            "Magieniveau, das Euch diesen ZN-Befehl erlaubt.",
            Forschen(40)},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 40); }},
          {"MN below 10: free hand",
           mn(7),
           "8",
           {"1 ZN 8: Ihr habt (jedenfalls zum Zeitpunkt der Verarbeitung des ZN-Befehls) kein "
            "Magieniveau, das Euch diesen ZN-Befehl erlaubt.",
            kFreieHand},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 0); }},
          {"negative counts as 0", mn(28), "-10", {kFreieHand}},
          {"beyond the byte",
           mn(300),
           "300",
           {Forschen(300)},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 255); }},
          {"without the switch",
           nullptr,
           "20",
           {"1 Kein Befehl ZN"},
           [] { EXPECT_EQ(spi[1].Zauberlevel, 30); }},
      });
}

// ZW clears every spell whenever its switch is set. A level argument is only used with ZW2Sch as
// well, and then goes through the same rules as ZN.
TEST_F(MagieTest, ZWDiscardsTheSpellsAndTakesALevelOnlyWithItsSwitch) {
  const auto on = [](bool level) {
    return [level] {
      SetzeSpSch(1, ZWSchalter);
      if (level) SetzeSpSch(1, ZW2Sch);
    };
  };
  Run(ZWProc, {
                  {"without the switch",
                   nullptr,
                   "",
                   {"1 Kein Befehl ZW"},
                   [] {
                     ExpectSpells({11, 12, 13, 14, 15});
                   }},
                  {"no level",
                   on(false),
                   "",
                   {kVerworfen},
                   [] {
                     // Without a level, the spells are discarded but Zauberlevel keeps the
                     // fixture's 30.
                     ExpectSpells({0, 0, 0, 0, 0});
                     EXPECT_EQ(spi[1].Zauberlevel, 30);
                   }},
                  // the example: ZW 40 without ZW2Sch discards all the same
                  {"a level without ZW2Sch",
                   on(false),
                   "40",
                   {kVerworfen, "1 Kein Befehl ZW mit Parameter"},
                   [] {
                     // The spells are discarded before the missing ZW2Sch is reported, so both
                     // lines appear and the level stays 30.
                     ExpectSpells({0, 0, 0, 0, 0});
                     EXPECT_EQ(spi[1].Zauberlevel, 30);
                   }},
                  {"a level with ZW2Sch",
                   on(true),
                   "10",
                   {kVerworfen, Forschen(10)},
                   [] { EXPECT_EQ(spi[1].Zauberlevel, 10); }},
                  {"a level above MN",
                   on(true),
                   "35",
                   {kVerworfen, kZNWarnung35, Forschen(20)},
                   [] { EXPECT_EQ(spi[1].Zauberlevel, 20); }},
                  {"level 0",
                   on(true),
                   "0",
                   {kVerworfen, kFreieHand},
                   [] { EXPECT_EQ(spi[1].Zauberlevel, 0); }},
              });
}

// Every SM of at least 1000 G draws a magician, whether or not the level rises.
const char* const kMagier = "1 Bei Euch läßt sich ein Magier nieder.";
const char* const kDaemon =
    "1 Eure Magier berichten Euch, daß der Dämon Xaver seinen Urlaub beendet hat.";

// The expected needs follow 10 × (MN + points)² − 5 × MN², times the luck factor. For example, 0
// points at MN 20 give 10 × 400 − 5 × 400 = 2000 G.
TEST_F(MagieTest, SMBuysPointsWhenTheLuckyNeedIsCovered) {
  // SM 1 at MN 20 needs 10 × 441 − 5 × 400 = 2410 G before the luck factor.
  Run(SMProc,
      {
          {"factor 1, spare gold, the demon returns",
           Draws(Luck(0.0, 0.0, {0.5, 0.25})),
           "1 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 21. 2410 G hätten auch gereicht. ", kDaemon},
           [] {
             EXPECT_EQ(spi[1].MN, 21);
             // The whole 5000 G is paid even though 2410 G would have done, so the gold falls to
             // 45000.
             EXPECT_EQ(spi[1].Gold, 45000);
             EXPECT_EQ(spi[1].Magier, 6);
             EXPECT_FALSE(LiesSpSch(1, SchonFesteSch));
             // Both draws after the twelve luck draws were used, once for the spare gold and once
             // for the demon.
             EXPECT_EQ(ScriptedRandomLeft(), 0u);
           }},
          {"the second draw keeps the demon away",
           Draws(Luck(0.0, 0.0, {0.5, 0.5})),
           "1 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 21. 2410 G hätten auch gereicht. "},
           [] { EXPECT_TRUE(LiesSpSch(1, SchonFesteSch)); }},
          {"no demon on leave: both draws all the same",
           Draws(Luck(0.0, 0.0, {0.5, 0.25, 0.5}), [] { LoescheSpSch(1, SchonFesteSch); }),
           "1 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 21. 2410 G hätten auch gereicht. "},
           [] { EXPECT_EQ(ScriptedRandomLeft(), 1u); }},
          {"exactly the need: no spare, no demon draw",
           Draws(Luck(0.0, 0.0, {0.0, 0.0})),
           "1 2410",
           {kMagier, "1 Euer Magieniveau steigt auf 21. "},
           [] {
             EXPECT_EQ(spi[1].MN, 21);
             // Exactly 2410 G is paid. One of the two trailing draws is left, because no spare
             // gold means no demon draw.
             EXPECT_EQ(spi[1].Gold, 47590);
             EXPECT_TRUE(LiesSpSch(1, SchonFesteSch));
             EXPECT_EQ(ScriptedRandomLeft(), 1u);
           }},
          // the luck factor 1 − 0.99 A + 0.99 B stays within (0.01, 1.99)
          {"luck near its top: 24 G",
           Draws(Luck(kTop, 0.0, {0.0, 0.9})),
           "1 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 21. 24 G hätten auch gereicht. "}},
          {"luck near its bottom: 4795 G",
           Draws(Luck(0.0, kTop, {0.9})),
           "1 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 21. 4795 G hätten auch gereicht. "}},
          {"need not covered: the gold is lost, the magician stays",
           Draws(Luck(0.0, kTop, {0.0})),
           "1 4000",
           {kMagier,
            "1 Euer Magieniveau steigt nicht. Die eingesetzten 4000 G sind dennoch verloren.",
            "1 Mit 4795 G wärt Ihr schon wesentlich besser dabeigewesen."},
           [] {
             // At factor 1.99 the need is 2410 × 1.99 = 4795.9, reported as 4795 G; 4000 G is
             // short, so MN stays 20.
             EXPECT_EQ(spi[1].MN, 20);
             // The 4000 G is taken even though the level does not rise.
             EXPECT_EQ(spi[1].Gold, 46000);
             EXPECT_EQ(spi[1].Magier, 6);
             EXPECT_EQ(ScriptedRandomLeft(), 1u);
           }},
          {"no points: a magician and the same level",
           Draws(Luck(0.0, 0.0, {0.0, 0.9})),
           "0 5000",
           {kMagier, "1 Euer Magieniveau steigt auf 20. 2000 G hätten auch gereicht. "},
           [] {
             // Zero points still draw a magician; the level report names the unchanged 20.
             EXPECT_EQ(spi[1].MN, 20);
             EXPECT_EQ(spi[1].Magier, 6);
           }},
          {"more than 30000 G",
           Draws(Luck(0.0, 0.0, {0.0, 0.9})),
           "1 40000",
           {"1 Beim Steigern des Magieniveaus sind maximal 30000 G erlaubt.", kMagier,
            "1 Euer Magieniveau steigt auf 21. 2410 G hätten auch gereicht. "},
           [] { EXPECT_EQ(spi[1].Gold, 20000); }},
          {"more than the gold",
           Draws(Luck(0.0, 0.0, {0.9}), [] { spi[1].Gold = 3000; }),
           "1 5000",
           {"1 Ihr könnt für das Steigern Eures Magieniveaus höchstens 3000 G einsetzen.", kMagier,
            "1 Euer Magieniveau steigt auf 21. 2410 G hätten auch gereicht. "},
           [] { EXPECT_EQ(spi[1].Gold, 0); }},
          {"below 1000 G: nothing paid, no draw",
           Draws({0.5}),
           "1 999",
           {"1 Mit 999 G könnt Ihr natürlich keinen Magier hinterm Ofen hervorlocken."},
           [] {
             // Below 1000 G nothing is taken and no draw is used, so the one scripted draw
             // remains.
             EXPECT_EQ(spi[1].Gold, 50000);
             EXPECT_EQ(spi[1].Magier, 5);
             EXPECT_EQ(ScriptedRandomLeft(), 1u);
           }},
          {"gold below 1000",
           [] { spi[1].Gold = 500; },
           "1 5000",
           {"1 Ihr könnt für das Steigern Eures Magieniveaus höchstens 500 G einsetzen.",
            "1 Mit 500 G könnt Ihr natürlich keinen Magier hinterm Ofen hervorlocken."},
           [] { EXPECT_EQ(spi[1].Gold, 500); }},
          // a need beyond 32 bits is reported whole
          {"the most points",
           Draws(Luck(0.0, 0.0)),
           "32767 30000",
           {kMagier,
            "1 Euer Magieniveau steigt nicht. Die eingesetzten 30000 G sind dennoch verloren.",
            "1 Mit 10749871690 G wärt Ihr schon wesentlich besser dabeigewesen."},
           [] { EXPECT_EQ(spi[1].MN, 20); }},
          {"points beyond 16 bits",
           nullptr,
           "32768 5000",
           {"9998 Spieler 1, Befehl SM: Zahl 32768 ist ungültig."},
           [] { EXPECT_EQ(spi[1].Magier, 5); }},
          {"negative points",
           nullptr,
           "-1 5000",
           {"9998 Spieler 1, Befehl SM: Zahl -1 ist ungültig."}},
          {"negative gold",
           nullptr,
           "1 -5",
           {"9998 Spieler 1, Befehl SM: Zahl -5 ist ungültig."},
           [] { EXPECT_EQ(spi[1].Gold, 50000); }},
      });
}

// Arkaneum's rise is temporary; it is kept in ZusatzMN, which VorBM clears.
const char* const kRausch =
    "1 Leider wird der Rausch und damit die Steigerung am Ende des Jahres verflogen sein.";
const char* const kKeineWirkung =
    "1 Das Arkaneum berauscht Eure Magier. Leider wirkt sich das Arkaneum nicht auf Euer "
    "Magieniveau aus.";

std::string Steigt(int s) {
  return "1 Eure Magier sind im Rausch. Das Magieniveau steigt um " + std::to_string(s) + ".";
}

// The expected rises fit √((5 × MN² + 10000 × units) / 10), rounded down and capped at 99. For
// example, MN 20 with 5 units gives √5200 = 72.1, so MN 72 and a rise of 52.
TEST_F(MagieTest, BMRaisesTheMagicLevelForTheYear) {
  const auto mn = [](int16_t v) { return [v] { spi[1].MN = v; }; };
  // Checks MN, the recorded rise ZusatzMN and the Arkaneum left after the order.
  const auto level = [](int16_t mn, int16_t rise, int32_t left) {
    return [mn, rise, left] {
      EXPECT_EQ(spi[1].MN, mn);
      EXPECT_EQ(spi[1].ZusatzMN, rise);
      EXPECT_EQ(spi[1].PV[ArkaneumCode], left);
    };
  };
  // At MN 98 with one unit the formula gives √5802 ≈ 76, below the current MN, so the minimum rise
  // of one point applies.
  Run(BMProc, {
                  // the example: BM 1 at MN 0 raises it by 31
                  {"MN 0", mn(0), "1", {Steigt(31), kRausch}, level(31, 31, 4)},
                  {"MN 20, five units", nullptr, "5", {Steigt(52), kRausch}, level(72, 52, 0)},
                  {"at least one point", mn(98), "1", {Steigt(1), kRausch}, level(99, 1, 4)},
                  {"at most up to 99",
                   [] {
                     // 100 units at MN 50 give √101250 ≈ 318, cut to 99, a rise of 49; all 100
                     // units are used.
                     spi[1].MN = 50;
                     spi[1].PV[ArkaneumCode] = 100;
                   },
                   "100",
                   {Steigt(49), kRausch},
                   level(99, 49, 0)},
                  {"MN 99: the Arkaneum is used for nothing",
                   mn(99),
                   "1",
                   {kKeineWirkung},
                   level(99, 0, 4)},
                  {"MN above 99 stays", mn(120), "2", {kKeineWirkung}, level(120, 0, 3)},
                  {"more than the stock",
                   nullptr,
                   "10",
                   {"1 Ihr habt nur 5 e Arkaneum für Eure Magier.", Steigt(52), kRausch},
                   level(72, 52, 0)},
                  {"one unit held",
                   [] { spi[1].PV[ArkaneumCode] = 1; },
                   "3",
                   {"1 Ihr habt nur eine Einheit Arkaneum für Eure Magier.", Steigt(14), kRausch},
                   level(34, 14, 0)},
                  {"none held",
                   [] { spi[1].PV[ArkaneumCode] = 0; },
                   "3",
                   {"1 Ihr habt kein Arkaneum für Eure Magier."},
                   level(20, 0, 0)},
                  {"a stock below 0 is none",
                   [] { spi[1].PV[ArkaneumCode] = -4; },
                   "3",
                   {"1 Ihr habt kein Arkaneum für Eure Magier."},
                   level(20, 0, -4)},
                  {"BM 0", nullptr, "0", {}, level(20, 0, 5)},
                  {"negative",
                   nullptr,
                   "-2",
                   {"9998 Spieler 1, Befehl BM: Zahl -2 ist ungültig."},
                   level(20, 0, 5)},
              });
}

// VorBM zeroes ZusatzMN for tribes 1 to 5. Two BM orders in one turn leave ZusatzMN at the second
// rise, not the sum of both.
TEST_F(MagieTest, VorBMClearsTheRiseOfEveryTribeAndASecondBMReplacesIt) {
  for (int sp = 1; sp <= 5; ++sp) spi[sp].ZusatzMN = static_cast<int16_t>(sp);
  // VorBM must run before BM orders so that last year's rise does not carry over.
  VorBM();
  for (int sp = 1; sp <= 5; ++sp) EXPECT_EQ(spi[sp].ZusatzMN, 0) << sp;
  spi[1].MN = 0;
  BMProc(1, "1");
  // The first BM lifts MN from 0 to 31 using one of the five units; the second starts from MN 31
  // and adds 7, so MN ends at 38.
  BMProc(1, "1");  // √((5 × 31² + 10000) / 10) − 31 = 7
  EXPECT_EQ(spi[1].MN, 38);
  EXPECT_EQ(spi[1].ZusatzMN, 7);
}

// Builds the science report; the text says how WN changed and the number in brackets is the points
// won.
std::string Niveau(const std::string& text, int p) {
  return "1 Euer Wissenschaftsniveau steigt " + text + " (+" + std::to_string(p) + ").";
}
const char* const kZwei = "1 VW: Es lassen sich 2 Wissenschaftler bei Euch nieder.";
const char* const kEiner = "1 VW: Es läßt sich ein Wissenschaftler bei Euch nieder.";

// The scientist cost 50 + B − A ranges from 26 (A 24, B 0) to 74 (A 0, B 24). The last scientist
// may be bought with less than its cost, as in the 75 G case: 74 G for the first, then the
// remaining 1 G for a second.
TEST_F(MagieTest, VWBuysScientistsOf26To74GoldAndPointsUntilTurn100) {
  // Draws per scientist: Random(25) for A, then for B; the cost is 50 + B − A.
  // Then per scientist Random(1000), a point up to 300 − 3 × Zugnr (270).
  const auto scientists = [](int32_t n, int32_t gold) {
    // Checks the new scientists against the fixture's 10, the gold left, and that every scripted
    // draw was used.
    return [n, gold] {
      EXPECT_EQ(spi[1].Wissenschaftler, 10 + n);
      EXPECT_EQ(spi[1].Gold, gold);
      EXPECT_EQ(ScriptedRandomLeft(), 0u);
    };
  };
  // A draw of 0.2 gives a point (threshold 270) and 0.5 gives none, so two scientists win one
  // point. At turn 100 the threshold is 0, so only a draw of 0.0 still counts; at turn 101 it is
  // −3 and nothing counts.
  Run(VWProc, {
                  {"50 G each, one point",
                   Draws({0.5, 0.5, 0.5, 0.5, 0.2, 0.5}),
                   "100",
                   {kZwei, Niveau("auf 31 Punkte", 1)},
                   [=] {
                     // scientists returns a check, so it is called here before the extra WN check.
                     scientists(2, 49900)();
                     EXPECT_EQ(spi[1].WN, 31);
                   }},
                  {"the cheapest: 26 G",
                   Draws({0.99, 0.0, 0.99, 0.0, 0.9, 0.9}),
                   "52",
                   {kZwei, Niveau("auf 30 Punkte", 0)},
                   scientists(2, 49948)},
                  {"the dearest: 74 G",
                   Draws({0.0, 0.99, 0.9}),
                   "74",
                   {kEiner, Niveau("auf 30 Punkte", 0)},
                   scientists(1, 49926)},
                  {"one gold left brings one more",
                   Draws({0.0, 0.99, 0.0, 0.99, 0.9, 0.9}),
                   "75",
                   {kZwei, Niveau("auf 30 Punkte", 0)},
                   scientists(2, 49925)},
                  {"turn 100: the last point",
                   Draws({0.5, 0.5, 0.0}, [] { all.Zugnr = 100; }),
                   "50",
                   {kEiner, Niveau("auf 31 Punkte", 1)},
                   scientists(1, 49950)},
                  {"turn 101: scientists, no points",
                   Draws({0.5, 0.5, 0.0}, [] { all.Zugnr = 101; }),
                   "50",
                   {kEiner, Niveau("auf 30 Punkte", 0)},
                   scientists(1, 49950)},
                  {"more than the gold",
                   Draws({0.5, 0.5, 0.9}, [] { spi[1].Gold = 40; }),
                   "100",
                   {"1 Ihr habt nur 40 G, um Euer Wissenschaftsniveau zu steigern.", kEiner,
                    Niveau("auf 30 Punkte", 0)},
                   scientists(1, 0)},
                  {"one gold",
                   Draws({0.5, 0.5, 0.9}, [] { spi[1].Gold = 1; }),
                   "100",
                   {"1 Ihr habt nur 1 G, um Euer Wissenschaftsniveau zu steigern.", kEiner,
                    Niveau("auf 30 Punkte", 0)},
                   scientists(1, 0)},
                  {"no gold",
                   [] { spi[1].Gold = 0; },
                   "100",
                   {"1 VW: Ohne Gold keine Wissenschaftler."},
                   scientists(0, 0)},
                  {"gold below 0 is none",
                   [] { spi[1].Gold = -7; },
                   "100",
                   {"1 VW: Ohne Gold keine Wissenschaftler."},
                   scientists(0, -7)},
                  {"VW 0", nullptr, "0", {}, scientists(0, 50000)},
                  {"negative",
                   nullptr,
                   "-100",
                   {"9998 Spieler 1, Befehl VW: Zahl -100 ist ungültig."},
                   scientists(0, 50000)},
              });
}

// WN gains are capped at WNLevel and at 99, or at 120 with LabyrinthSch. A WN already above
// WNLevel is kept, not lowered.
TEST_F(MagieTest, VWKeepsWNWithinTheResearchLevelAndTheHighestWN) {
  const auto wn = [](int16_t v, int16_t level, std::vector<double> draws) {
    return [v, level, draws] {
      ScriptRandom(draws);
      spi[1].WN = v;
      spi[1].WNLevel = level;
    };
  };
  const auto expectWN = [](int16_t v) { return [v] { EXPECT_EQ(spi[1].WN, v); }; };
  // Four draws of 0.5 buy two scientists at 50 G each; the two 0.0 draws then win a point each.
  const std::vector<double> twoPoints = {0.5, 0.5, 0.5, 0.5, 0.0, 0.0};
  const std::vector<double> onePoint = {0.5, 0.5, 0.0};
  Run(VWProc,
      {
          {"past the research level",
           wn(30, 31, twoPoints),
           "100",
           {kZwei, "1 Eure Wissenschaftler schaffen es nicht, ein WN von 31 zu überschreiten."},
           expectWN(31)},
          {"above it already: no fall",
           wn(40, 35, {0.5, 0.5, 0.9}),
           "50",
           {kEiner, "1 Eure Wissenschaftler schaffen es nicht, ein WN von 35 zu überschreiten."},
           expectWN(40)},
          {"past the highest WN",
           wn(98, 120, twoPoints),
           "100",
           {kZwei, "1 Euer Wissenschaftsniveau kann nicht über 99 steigen."},
           expectWN(99)},
          {"at the highest WN: free schnaps",
           wn(99, 120, {0.5, 0.5, 0.0, 0.5, 0.5, 0.5}),
           "50",
           {kEiner, "1 Das waren noch Zeiten, als es den Schnaps nicht frei Haus gab...",
            "1 Darauf eine Runde vom Besten auf Kosten des Hauses (+9 e Schnaps)"},
           [] {
             EXPECT_EQ(spi[1].WN, 99);
             EXPECT_EQ(spi[1].PV[SchnapsCode], 9);
             EXPECT_EQ(ScriptedRandomLeft(), 0u);
           }},
          {"at the highest WN without a point",
           wn(99, 120, {0.5, 0.5, 0.9}),
           "50",
           {kEiner, Niveau("auf 99 Punkte", 0)},
           expectWN(99)},
          {"the labyrinth: up to 120",
           [=] {
             // The labyrinth switch lifts the highest WN from 99 to 120, so the single point
             // reaches 100.
             wn(99, 120, onePoint)();
             SetzeSpSch(1, LabyrinthSch);
           },
           "50",
           {kEiner, Niveau("auf 100 Punkte", 1)},
           expectWN(100)},
          {"to one point",
           wn(0, 99, onePoint),
           "50",
           {kEiner, Niveau("auf einen Punkt", 1)},
           expectWN(1)},
          {"nothing at 0",
           wn(0, 99, {0.5, 0.5, 0.9}),
           "50",
           {kEiner, Niveau("nicht", 0)},
           expectWN(0)},
      });
}

// A large VW takes exactly the draws of the rule, one scientist after the
// other: 2 × Random(25) per scientist while gold is left, then Random(1000)
// per scientist, however the draws are taken.
TEST_F(MagieTest, ALargeVWTakesTheDrawsOfTheRuleAndNoMore) {
  // Each gold amount is replayed from the same seed by the rule below, then through VWProc; the
  // two must agree on the scientist count, WN and the final seed.
  for (int32_t gold : {1000000, 74 * 4096, 74 * 4096 + 1, 4095}) {
    SCOPED_TRACE(gold);
    BuildWorld();
    spi[1].Gold = gold;
    spi[1].WNLevel = 32000;
    spi[1].WN = 0;
    SetzeSpSch(1, LabyrinthSch);
    // A fixed seed replaces scripted draws here, because thousands of scientists need draws.
    RandomSeed = 4242u;
    int64_t w = 0;
    int64_t p = 0;
    // One loop step per scientist while gold is left: each step draws A and then B, and the last
    // scientist may overdraw the rest.
    for (int64_t rest = gold; rest > 0;) {
      ++w;
      const int32_t a = Random(25);
      const int32_t b = Random(25);
      rest -= 50 + b - a;
    }
    // The point draws come only after all cost draws. A point is counted for each draw up to 270;
    // WN is capped at 120 by the labyrinth and the WNLevel of 32000 does not limit it.
    for (int64_t k = 0; k < w; ++k)
      if (Random(1000) <= 270) ++p;
    const uint32_t seedAfter = RandomSeed;

    // The seed is reset so VWProc sees the same sequence as the replay.
    RandomSeed = 4242u;
    VWProc(1, std::to_string(gold));
    const std::vector<std::string> lines = TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "1 VW: Es lassen sich " + std::to_string(w) +
                            " Wissenschaftler bei Euch nieder.");
    EXPECT_EQ(spi[1].Wissenschaftler, 10 + w);
    EXPECT_EQ(spi[1].WN, std::min<int64_t>(p, 120));
    // An equal final seed shows VWProc took exactly as many draws as the rule, no more and no
    // fewer.
    EXPECT_EQ(RandomSeed, seedAfter);
  }
}

const char* const kDrei =
    "1 Euren Magiern und Wissenschaftlern verpaßt Ihr 3 Löffelchen ekligen Glibbers.";

// In "one of each", unit 1 tries magic with 0.4 × 2410 = 964 ≤ 1000 and wins MN 21. Unit 2 tries
// magic with 0.4 × 2635 = 1054 and loses. Unit 3 draws 0.5, which is not above 0.5, so it tries
// science with 0.68 × 100 = 68 < 69 and wins WN 31.
TEST_F(MagieTest, VMFeedsGlibberForMagicAndSciencePoints) {
  // Per unit: a draw above 0.5 tries magic (won while the next draw × the SM
  // price of one more point is at most 1000 G), else science (won while the
  // next draw × 100 is below 99 − WN).
  const auto vm = [](std::vector<double> draws, std::function<void()> more = nullptr) {
    return Draws(draws, [more] {
      SetzeSpSch(1, VMSch);
      if (more) more();
    });
  };
  // Checks MN, WN, the Glibber left and that every scripted draw was used.
  const auto levels = [](int16_t mn, int16_t wn, int32_t left) {
    return [mn, wn, left] {
      EXPECT_EQ(spi[1].MN, mn);
      EXPECT_EQ(spi[1].WN, wn);
      EXPECT_EQ(spi[1].PV[GlibberCode], left);
      EXPECT_EQ(ScriptedRandomLeft(), 0u);
    };
  };
  // Each unit takes two draws, so the draw lists have two entries per unit fed. With no Glibber no
  // draw is taken.
  Run(VMProc,
      {
          // magic at 2410 G wins below 0.415, the next point at 2635 G below 0.38
          {"one of each",
           vm({0.6, 0.4, 0.6, 0.4, 0.5, 0.68}),
           "3",
           {kDrei, "1 Euer WN steigt um einen Punkt und Euer MN um einen Punkt."},
           levels(21, 31, 7)},
          {"nothing won",
           vm({0.6, 0.5, 0.1, 0.7, 0.9, 0.9}),
           "3",
           {kDrei, "1 Leider hat das nichts bewirkt."},
           levels(20, 30, 7)},
          {"science only",
           vm({0.1, 0.0, 0.2, 0.0, 0.3, 0.9}),
           "3",
           {kDrei, "1 Euer WN steigt um 2 Punkte und Euer MN um null Punkte."},
           levels(20, 32, 7)},
          {"magic held at MaxMN",
           vm({0.9, 0.0, 0.9, 0.0, 0.9, 0.0}, [] { spi[1].MN = 98; }),
           "3",
           {kDrei, "1 Euer WN steigt um null Punkte und Euer MN um einen Punkt."},
           levels(99, 30, 7)},
          {"magic above MaxMN wins nothing",
           vm({0.9, 0.0, 0.9, 0.0, 0.9, 0.0}, [] { spi[1].MN = 105; }),
           "3",
           {kDrei, "1 Leider hat das nichts bewirkt."},
           levels(105, 30, 7)},
          {"science held at MaxWN",
           vm({0.1, 0.0, 0.1, 0.0, 0.9, 0.0, 0.1, 0.0}, [] { spi[1].WN = 97; }),
           "4",
           {"1 Euren Magiern und Wissenschaftlern verpaßt Ihr 4 Löffelchen ekligen Glibbers.",
            "1 Euer WN steigt um 2 Punkte und Euer MN um einen Punkt."},
           levels(21, 99, 6)},
          {"more than the stock",
           vm({0.1, 0.9, 0.1, 0.9}, [] { spi[1].PV[GlibberCode] = 2; }),
           "5",
           {"1 VM 5: Ihr habt nur 2 Einheiten Glibber.",
            "1 Euren Magiern und Wissenschaftlern verpaßt Ihr 2 Löffelchen ekligen Glibbers.",
            "1 Leider hat das nichts bewirkt."},
           levels(20, 30, 0)},
          // the example: VM 3 without Glibber changes nothing
          {"no Glibber",
           vm({}, [] { spi[1].PV[GlibberCode] = 0; }),
           "3",
           {"1 VM: Ihr habt keinen Glibber."},
           levels(20, 30, 0)},
          {"Glibber below 0 is none",
           vm({}, [] { spi[1].PV[GlibberCode] = -3; }),
           "3",
           {"1 VM: Ihr habt keinen Glibber."},
           levels(20, 30, -3)},
          {"VM 0",
           vm({}),
           "0",
           {"1 Euren Magiern und Wissenschaftlern verpaßt Ihr 0 Löffelchen ekligen Glibbers.",
            "1 Leider hat das nichts bewirkt."},
           levels(20, 30, 10)},
          {"without the switch", nullptr, "3", {"1 Kein Befehl VM"}, levels(20, 30, 10)},
          {"negative",
           vm({}),
           "-3",
           {"9998 Spieler 1, Befehl VM: Zahl -3 ist ungültig."},
           levels(20, 30, 10)},
      });
}

// The first two draws make the one unit try science and fail. A third draw decides the loss only
// when KenntCRaetsel or CProduktSch is set: below 0.5 it is lost with KenntCRaetsel, and with
// CProduktSch a draw of 0.0 is lost. Losing clears VMSch and sets VMVerwirkt.
TEST_F(MagieTest, VMIsLostHalfTheTimeOnceTheCProductsAreNear) {
  struct Case {
    const char* what;
    TribeSwitch knows;  // 0: neither switch
    double draw;
    bool lost;
  };
  const std::vector<Case> table = {
      {"riddle known, lost", KenntCRaetsel, 0.49, true},
      {"riddle known, kept", KenntCRaetsel, 0.5, false},
      {"C product held, lost", CProduktSch, 0.0, true},
      {"neither: no draw", static_cast<TribeSwitch>(0), 0.0, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    SetzeSpSch(1, VMSch);
    // Zero means no switch, so only the two unit draws apply and the third draw stays unused.
    if (c.knows != 0) SetzeSpSch(1, c.knows);
    ScriptRandom({0.1, 0.9, c.draw});
    VMProc(1, "1");
    std::vector<std::string> lines = {
        "1 Euren Magiern und Wissenschaftlern verpaßt Ihr 1 Löffelchen ekligen Glibbers.",
        "1 Leider hat das nichts bewirkt."};
    if (c.lost) lines.push_back("1 VM verwirkt");
    EXPECT_EQ(TakeLines(), lines);
    EXPECT_EQ(LiesSpSch(1, VMSch), !c.lost);
    EXPECT_EQ(LiesSpSch(1, VMVerwirkt), c.lost);
    // The third draw is used only when one of the switches is set.
    EXPECT_EQ(ScriptedRandomLeft(), c.knows != 0 ? 0u : 1u);
  }
}

// The orders as a player writes them: only lines the shipped syntax test
// passes reach the handlers.
TEST_F(MagieTest, OrdersPassTheSyntaxTestFirst) {
  // Each row gives the order line, the code the shipped syntax test must return, and for accepted
  // lines the handler and a check of the result.
  struct Case {
    std::string order;
    int16_t syntax;
    void (*handler)(int16_t, std::string);
    bool (*done)();
  };
  const std::vector<Case> table = {
      {"ZN 35", 0, ZNProc, [] { return spi[1].Zauberlevel == 20; }},
      {"ZN 0", 0, ZNProc, [] { return spi[1].Zauberlevel == 0; }},
      {"ZN 20 1", ZuvieleParameter, nullptr, nullptr},
      {"ZW", 0, ZWProc, [] { return spi[1].Spruch[1] == 0 && spi[1].Zauberlevel == 30; }},
      {"ZW 40", 0, ZWProc, [] { return spi[1].Spruch[1] == 0 && spi[1].Zauberlevel == 20; }},
      {"SM 1 5000", 0, SMProc, [] { return spi[1].MN == 21 && spi[1].Gold == 45000; }},
      {"SM 0 1000", 0, SMProc, [] { return spi[1].Magier == 6; }},
      {"SM 1 999", Syntaxfehler, nullptr, nullptr},
      {"SM 1 30001", Syntaxfehler, nullptr, nullptr},
      {"SM 1 5000 1", ZuvieleParameter, nullptr, nullptr},
      {"BM 1", 0, BMProc, [] { return spi[1].MN == 34; }},
      {"VW 0", 0, VWProc, [] { return spi[1].Wissenschaftler == 10; }},
      {"VW 100", 0, VWProc, [] { return spi[1].Wissenschaftler == 12; }},
      {"VM 3", 0, VMProc, [] { return spi[1].PV[GlibberCode] == 7; }},
      {"VM 3 1", ZuvieleParameter, nullptr, nullptr},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    for (TribeSwitch s : {ZNSchalter, ZWSchalter, ZW2Sch, VMSch}) SetzeSpSch(1, s);
    // Lines the syntax test rejects, such as SM under 1000 G, over 30000 G or extra parameters,
    // never reach a handler.
    ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
    if (c.syntax != 0) continue;
    // Twelve draws of 0.5 give SM a luck factor of 1 and VW a cost of 50 G per scientist. VM 3
    // with its first six draws tries science at 0.5 × 100 = 50 < 69.
    ScriptRandom(std::vector<double>(12, 0.5));  // luck factor 1; 50 G per scientist
    // The handler gets the text after the two-letter order and its space, or an empty string for a
    // bare order such as ZW.
    c.handler(1, c.order.size() > 3 ? c.order.substr(3) : "");
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace gub
