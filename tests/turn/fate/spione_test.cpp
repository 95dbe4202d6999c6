/*
 * Checks the spy order SP and the permanent spies that it can leave behind. The table test
 * rebuilds the world for each case and stores one order. It then scripts a single chance draw and
 * runs Spionage, and compares the lines against an expectation. For reported cases that
 * expectation is built by calling Spionagebericht beforehand with the same draw. Other tests cover
 * the phrase list for a caught spy and how many years a Dauerspion keeps reporting. They also
 * cover catching several agents in one year, the club scouts and the shipped syntax check.
 */
#include "turn/fate/spione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "schalter_welt.h"
#include "ui/listtool.h"

namespace gub {
namespace {

// Tribe 1 spies; tribe 2 lives on field 8.
class SpioneTest : public test::SchalterWelt {
 protected:
  // The table test calls BuildWorld once per case. These values are therefore the starting point
  // that each case's prepare step then changes.
  void BuildWorld() override {
    SchalterWelt::BuildWorld();
    InitCmd();
    spi[1].Gold = 20000;
    spi[2].Sklaven = 3;
  }
  void TearDown() override {
    // Empties the caught-spy phrases that ACaughtSpyMayHaveAPhrase adds, and zeroes their count,
    // so that no later test picks up a phrase draw.
    EraseList(SpionVonListe);
    SpionVonZahl = 0;
    InitCmd();
    SchalterWelt::TearDown();
  }

  static void Order(const std::string& line) { StoreCmd(Befehlszahl, line); }

  // The lines of tribe 1's report on field f with stake gold when the spy's
  // chance draw was d (the report draws go on from there).
  Lines Report(int32_t f, int32_t gold, double d) {
    // The scripted draw is used up by Random(100), just as Spionage uses its chance draw. The
    // report's own draws therefore follow the same sequence in both places, so the expected lines
    // match those Spionage writes.
    ScriptRandom({d});
    Random(100);
    Spionagebericht(1, f, gold);
    ScriptRandom({});
    return TakeLines();
  }
};

// One row of the table: expected output = before, then the report on field 8 for the clamped stake
// if reported, then after. The check runs last.
struct SPCase {
  const char* what;
  std::function<void()> prepare;
  std::string order;
  double draw;    // the chance draw (and the report's start)
  bool reported;  // the report on field 8 follows the lines
  Lines before;   // the lines up to the report (all of them without one)
  Lines after = {};
  std::function<void()> check = nullptr;
};

TEST_F(SpioneTest, SpiesSucceedByTheirGoldAndAreCaughtOtherwise) {
  // Tribe 2's line whenever it captures tribe 1's spy. Self-spying and failures before any attempt
  // never produce it.
  const std::string gefangen = "2 Ihr habt in Land 8 (8) einen Spion von Stamm 1 gefangengenommen.";
  const std::vector<SPCase> table = {
      {"1 gold: 21 succeeds",
       [] { spi[1].Gold = 1; },
       "1 SP 8 1",
       0.215,
       true,
       {"1  ", "1 Ein Spion berichtet aus Land 8 (8):"},
       {"1 "},
       [] {
         // The staked single gold piece is spent, and SchonvielSpioniert counts the successful
         // spy.
         EXPECT_EQ(spi[1].Gold, 0);
         EXPECT_EQ(spi[1].SchonvielSpioniert, 1);
       }},
      {"1 gold: 22 fails, tribe 2 takes a slave",
       nullptr,
       "1 SP 8 1",
       0.225,
       false,
       {"1  ", "1 Der Spion für Land 8 (8) hat sich schnappen lassen.", "2 ", gefangen},
       {},
       [] {
         // A failed spy still costs the stake (20000 → 19999), the victim gains a slave (3 → 4)
         // and the success counter stays at 0.
         EXPECT_EQ(spi[2].Sklaven, 4);
         EXPECT_EQ(spi[1].Gold, 19999);
         EXPECT_EQ(spi[1].SchonvielSpioniert, 0);
       }},
      {"79 gold: certain",
       nullptr,
       "1 SP 8 79",
       0.999,
       true,
       {"1  ", "1 Ein Spion berichtet aus Land 8 (8):"},
       {"1 "}},
      {"more than held: all of it",
       [] { spi[1].Gold = 50; },
       "1 SP 8 100",
       0.999,
       false,
       {"1 SP 8 100: Ihr habt nur 50 G.", "1  ",
        "1 Der Spion für Land 8 (8) hat sich schnappen lassen.", "2 ", gefangen},
       {},
       [] { EXPECT_EQ(spi[1].Gold, 0); }},
      {"no gold",
       [] { spi[1].Gold = 0; },
       "1 SP 8 100",
       0.0,
       false,
       {"1 SP 8 100: Ihr habt kein Gold, um zu spionieren."}},
      {"0 gold: nothing", nullptr, "1 SP 8 0", 0.0, false, {}},
      {"self-spying fails without a capture",
       nullptr,
       "1 SP 1 1",
       0.99,
       false,
       {"1  ", "1 SP 1: Das Selbstausspionieren hat leider nicht geklappt."},
       {},
       [] { EXPECT_EQ(spi[1].Sklaven, 0); }},
      {"a field off the map",
       nullptr,
       "1 SP 99 10",
       0.0,
       false,
       {"9998 Spieler 1, Befehl SP: Landstrich 99 ist ungültig."},
       {},
       [] { EXPECT_EQ(spi[1].Gold, 20000); }},
      {"1000 gold: the permanent spy explained",
       nullptr,
       "1 SP 8 1000",
       0.0,
       true,
       {"1  ", "1 Ein Spion berichtet aus Land 8 (8):"},
       {"1 .RC -", "1 [Dauerspion]", "1 .RC -", "1 "},
       [] {
         // At 1000 gold the report explains the Dauerspion and sets the flag. No spy is placed
         // yet, because slot 1's field stays 0.
         EXPECT_TRUE(LiesSpSch(1, DauerspionSch));
         EXPECT_EQ(spi[1].Dauerspion[1][1], 0);
       }},
      {"10000 gold: the spy settles",
       [] { SetzeSpSch(1, DauerspionSch); },
       "1 SP 8 10000",
       0.0,
       true,
       {"1  ", "1 Ein Spion berichtet aus Land 8 (8):"},
       {"1 Der Spion läßt sich häuslich in Land 8 (8) nieder.", "1 "},
       [] {
         // Once the flag is already set, 10000 gold settles a spy in slot 1 on field 8 with age 0.
         EXPECT_EQ(spi[1].Dauerspion[1][1], 8);
         EXPECT_EQ(spi[1].Dauerspion[1][2], 0);
       }},
      {"a sixth spy pushes the oldest out",
       [] {
         // Slot j holds field j + 1 with age 10 − j, so slot 1 (field 2, age 9) is the oldest of a
         // full set of five.
         SetzeSpSch(1, DauerspionSch);
         for (int j = 1; j <= 5; ++j) {
           spi[1].Dauerspion[j][1] = static_cast<int16_t>(j + 1);
           spi[1].Dauerspion[j][2] = static_cast<int16_t>(10 - j);
         }
       },
       "1 SP 8 10000",
       0.0,
       true,
       {"1  ", "1 Ein Spion berichtet aus Land 8 (8):"},
       {"1 Der Spion läßt sich häuslich in Land 8 (8) nieder.", "1 "},
       [] {
         // The oldest slot is dropped, the other four move up one place and the new spy (field 8,
         // age 0) goes into slot 5.
         const int16_t felder[] = {3, 4, 5, 6, 8};
         const int16_t alter[] = {8, 7, 6, 5, 0};
         for (int j = 1; j <= 5; ++j) {
           EXPECT_EQ(spi[1].Dauerspion[j][1], felder[j - 1]) << j;
           EXPECT_EQ(spi[1].Dauerspion[j][2], alter[j - 1]) << j;
         }
       }},
  };
  for (const SPCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.prepare) c.prepare();
    // The amount starts at index 7 of each order text; stoll skips the leading blank left by a
    // two-digit field. Example: gold 50 with an order for 100 gives a stake of 50.
    const int64_t stake = std::min<int64_t>(spi[1].Gold, std::stoll(c.order.substr(7)));
    Lines expected = c.before;
    // Report runs and empties the line store before the order is executed. Its lines therefore
    // cannot mix with those of Spionage.
    if (c.reported) expected = expected + Report(8, static_cast<int32_t>(stake), c.draw);
    expected = expected + c.after;
    Order(c.order);
    ScriptRandom({c.draw});
    Spionage();
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), expected);
    if (c.check) c.check();
  }
}

TEST_F(SpioneTest, ACaughtSpyMayHaveAPhrase) {
  // With two phrases, the draw 0.99 fails the chance and the draw 0.75 picks the second phrase.
  AppendLine(SpionVonListe, "läuft den Wachen in die Arme.");
  AppendLine(SpionVonListe, "verplappert sich im Wirtshaus.");
  SpionVonZahl = 2;
  Order("1 SP 8 1");
  ScriptRandom({0.99, 0.75});
  Spionage();
  // Both scripted draws must be used: one for the chance and one for the phrase.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(),
            (Lines{"1  ", "1 Euer Spion in Land 8 (8): verplappert sich im Wirtshaus.", "2 ",
                   "2 Ihr habt in Land 8 (8) einen Spion von Stamm 1 "
                   "gefangengenommen."}));
}

// The headings of Dauerspione, without the reports (whose own lines hold
// empty ones too).
Lines Frame(const Lines& all) {
  // Keeps only the agent headings, the caught lines, the club scout heading and the per-field
  // headings marked with the 0x1c byte.
  Lines out;
  for (const std::string& l : all)
    if (l.find("Euer Agent in") != std::string::npos || l.find("ertappt") != std::string::npos ||
        l.find("Keulensp") != std::string::npos ||
        l.find("\x1c"
               "FTLand") != std::string::npos)
      out.push_back(l);
  return out;
}

TEST_F(SpioneTest, APermanentSpyReportsEightToThirteenTimes) {
  // Indexed by the number of yearly runs (0..13), so that both ends of the allowed range can be
  // checked after all trials.
  std::vector<int> counts(14, 0);
  for (int trial = 0; trial < 600; ++trial) {
    spi[1].Dauerspion[1][1] = 8;
    spi[1].Dauerspion[1][2] = 0;
    int reports = 0;
    // Runs until slot 1 is cleared, capped at 20 so that a spy who never leaves still ends the
    // loop and fails the bounds below.
    while (spi[1].Dauerspion[1][1] != 0 && reports < 20) {
      Dauerspione();
      ++reports;
    }
    ASSERT_GE(reports, 8);
    ASSERT_LE(reports, 13);
    ++counts[reports];
  }
  TakeLines();
  // Over 600 trials both extremes, 8 and 13 years, must occur at least once.
  EXPECT_GT(counts[8], 0);
  EXPECT_GT(counts[13], 0);
}

TEST_F(SpioneTest, NeighboursCaughtInOneYearAndAFieldOffTheMapSkipped) {
  SpielerTyp& t = spi[1];
  t.Dauerspion[1] = IntegerPaar{{99, 3}};  // off the map
  t.Dauerspion[2] = IntegerPaar{{8, 12}};  // 12 is always caught
  t.Dauerspion[3] = IntegerPaar{{15, 12}};
  t.Dauerspion[4] = IntegerPaar{{22, 0}};  // 0 never
  // Both agents aged 12 are caught and removed, field 22 moves up to slot 2 and ages 0 → 1, and
  // the off-map slot is left exactly as it was.
  Dauerspione();
  EXPECT_EQ(Frame(TakeLines()),
            (Lines{"1 Euer Agent in Land 8 (8) berichtet:", "1 Leider wurde er dabei ertappt.",
                   "1 Euer Agent in Land 15 (15) berichtet:", "1 Leider wurde er dabei ertappt.",
                   "1 Euer Agent in Land 22 (22) berichtet:"}));
  EXPECT_EQ(t.Dauerspion[1][1], 99);
  EXPECT_EQ(t.Dauerspion[1][2], 3);
  EXPECT_EQ(t.Dauerspion[2][1], 22);
  EXPECT_EQ(t.Dauerspion[2][2], 1);
  for (int j = 3; j <= 5; ++j) EXPECT_EQ(t.Dauerspion[j][1], 0) << j;
}

TEST_F(SpioneTest, TheClubScoutsReportOnThreeOtherHomes) {
  // Gives tribe 1 an AuftrHoleDavovasKeule order, whose scouts report on the other tribes' homes.
  Auftraganfuegen(1, AuftrHoleDavovasKeule, 9, 2, 0, 0);
  feld[test::kHome[5]].Spielernr = 0;  // tribe 5 is gone: three others remain
  Dauerspione();
  const Lines lines = TakeLines();
  const Lines frame = Frame(lines);
  // One heading plus one line for each of the three remaining homes. The homes are sorted below
  // because their order is not fixed.
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(lines[0], "1 ");
  EXPECT_EQ(frame[0],
            "1 Eure \x1c"
            "FTKeulenspäher\x1c"
            "ft sind in alle Welt ausgeschwärmt und erstatten Euch vereinzelt Bericht:");
  EXPECT_EQ(lines[1], frame[0]);
  EXPECT_EQ(lines[2], "1 ");
  EXPECT_EQ(lines[3], frame[1]);
  Lines homes = {frame[1], frame[2], frame[3]};
  std::sort(homes.begin(), homes.end());
  EXPECT_EQ(homes, (Lines{"1 \x1c"
                          "FTLand 15 (15)\x1c"
                          "ft:",
                          "1 \x1c"
                          "FTLand 22 (22)\x1c"
                          "ft:",
                          "1 \x1c"
                          "FTLand 8 (8)\x1c"
                          "ft:"}));
}

TEST_F(SpioneTest, TheSyntaxTestTakesAFieldAndGold) {
  all.Spielnr = 5;  // the game of the syntax test's block
  Kfg.MaxZuege = 20;
  EXPECT_EQ(ShippedSyntax("SP 8 100"), 0);
  EXPECT_EQ(ShippedSyntax("SP 8 0"), 0);
  EXPECT_EQ(ShippedSyntax("SP 8 100\nSP 15 10000"), 0);
  // A field of 0 is rejected, while a gold amount of 0 still passes the syntax test.
  EXPECT_EQ(ShippedSyntax("SP 0 100"), Syntaxfehler);
}

}  // namespace
}  // namespace gub
