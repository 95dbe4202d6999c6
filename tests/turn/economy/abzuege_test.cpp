/*
 * Tests the per-turn upkeep deductions for a tribe's groups (soldiers, magicians, priests,
 * scientists, peasants, slaves, merchants and snake pits), and then AutomAbb, which runs them in
 * turn for each tribe. Most groups go through RunTable. It rebuilds the world for each case, lets
 * the case stock tribe 1, calls the deduction for tribe 1, compares the drained report lines and
 * then checks the stocks left. Each case runs twice: once as a human-led tribe with full texts,
 * and once as a computer-led one whose report may shrink to explanation lines, or to nothing when
 * all is covered. Random draws and typed characters are scripted so that the ruin case comes out
 * fixed.
 */
#include "turn/economy/abzuege.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "platform/keyboard.h"
#include "support/economy_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// One case of a deduction: the tribe's stocks before, the lines for a
// tribe with full texts and for one with short texts, and what is left.
struct Case {
  // Label added to the trace, so a failing case names itself and its text mode.
  const char* what;
  // Runs after the fresh world is built and, for the short run, after the tribe is made
  // computer-led, so it must set every stock the case relies on.
  void (*prepare)();
  // Expected lines for the human-led run; an empty list means the deduction reports nothing.
  Lines full;
  // Expected lines for the computer-led run, which can differ from the full ones or be empty.
  Lines brief;
  // Runs after the lines are taken and checks what the deduction left in the tribe's stocks and in
  // the fields.
  void (*check)();
};

// Tribe 1 starts with nothing; each case gives it the group it tests.
class AbzuegeTest : public EconomyTest {
 protected:
  // Every product gets a price profile of 100 and a market factor of 1.0, so the prices used below
  // are the plain whole prices.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    for (int i = 1; i <= Prodzahl; ++i) spi[1].Preisprofil[i] = 100;
    for (int i = 1; i <= Prodzahl; ++i) all.MarktFaktor[i] = 1.0;
    SetzeAllSch(GanzePreise);  // LE at 30 G
  }
  // Shorthand for tribe 1, the only tribe that each case stocks.
  static SpielerTyp& T() { return spi[1]; }

  // Every case once for a human-led tribe and once for a computer-led one
  // whose report is not printed.
  void RunTable(void (*deduction)(int32_t), const std::vector<Case>& table) {
    for (const Case& c : table) {
      for (bool full : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (full ? ", full texts" : ", short texts"));
        // The world is rebuilt inside the inner loop, so the second run does not see the stocks
        // left by the first run's deduction.
        BuildWorld();
        // Only the short-text run is made computer-led; the full run keeps the tribe as BuildWorld
        // leaves it.
        if (!full) MakeComputerLed(1);
        c.prepare();
        deduction(1);
        // TakeLines drains the collected messages, so each run compares only its own lines.
        EXPECT_EQ(TakeLines(), full ? c.full : c.brief);
        c.check();
      }
    }
  }
};

TEST_F(AbzuegeTest, Soldiers) {
  const std::vector<Case> table = {
      {"paid and fed",
       [] { feld[1].Soldaten = 100; T().ZusatzUnterhalt = 1; T().Gold = 1000; T().PV[LECode] = 500; },
       {"1 Eure Soldaten nehmen 300 G Sold und verbrauchen 100 LE."},
       {},
       [] {
         // 100 soldiers take 300 G and one LE each, and none leave when both are covered.
         EXPECT_EQ(T().Gold, 700);
         EXPECT_EQ(T().PV[LECode], 400);
         EXPECT_EQ(feld[1].Soldaten, 100);
       }},
      // 1000 soldiers 10 LE short: r = 0.99 on every field the tribe controls
      {"ten LE short",
       [] {
         // Fields 1 and 2 hold the tribe's 1000 soldiers; with 990 LE, 1% of each field flees: 6
         // of 600 and 4 of 400.
         feld[1].Soldaten = 600;
         feld[2].Kontrolleur = 1;
         feld[2].Soldaten = 400;
         feld[3].Kontrolleur = 1;  // no soldiers: nothing said
         feld[8].Soldaten = 100;   // tribe 2's
         T().Gold = 10000;
         T().PV[LECode] = 990;
       },
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!", "1 6 fliehen aus Land 1 (1)",
        "1 4 fliehen aus Land 2 (2)"},
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!",
        "1 Erklärung von: Unversorgte Soldaten flüchten",
        "1 Erklärung von: Unversorgte Soldaten flüchten"},
       [] {
         EXPECT_EQ(feld[1].Soldaten, 594);
         EXPECT_EQ(feld[2].Soldaten, 396);
         EXPECT_EQ(feld[8].Soldaten, 100);
         // Gold still pays 2000 G for the 1000 soldiers, and all 990 LE are eaten even though they
         // fall short.
         EXPECT_EQ(T().Gold, 8000);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"half the pay",
       [] { feld[1].Soldaten = 101; T().Gold = 101; T().PV[LECode] = 1000; },
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!", "1 50 fliehen aus Land 1 (1)"},
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!",
        "1 Erklärung von: Unversorgte Soldaten flüchten"},
       [] {
         // 101 G cover half of the 202 G pay, so 50 of the 101 flee and 51 stay; food was enough,
         // so 101 LE are eaten from 1000.
         EXPECT_EQ(feld[1].Soldaten, 51);
         EXPECT_EQ(T().Gold, 0);
         EXPECT_EQ(T().PV[LECode], 899);
       }},
      {"nearly enough: a loss of 0 is reported",
       [] {
         // 999 LE for 1000 soldiers gives a ratio of 0.999, too small a loss to cost a whole
         // soldier on either field, yet each field is still reported with 0.
         feld[1].Soldaten = 999;
         feld[2].Kontrolleur = 1;
         feld[2].Soldaten = 1;
         T().Gold = 2000;
         T().PV[LECode] = 999;
       },
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!", "1 0 fliehen aus Land 1 (1)",
        "1 0 fliehen aus Land 2 (2)"},
       {"1 Ihr könnt Eure Soldaten nicht ausreichend versorgen!",
        "1 Erklärung von: Unversorgte Soldaten flüchten",
        "1 Erklärung von: Unversorgte Soldaten flüchten"},
       [] {
         EXPECT_EQ(feld[1].Soldaten, 999);
         EXPECT_EQ(feld[2].Soldaten, 1);
       }},
      {"no soldiers", [] { T().Gold = 5; }, {}, {}, [] { EXPECT_EQ(T().Gold, 5); }},
  };
  RunTable(AbbSoldaten, table);
}

TEST_F(AbzuegeTest, Magicians) {
  const std::vector<Case> table = {
      {"paid and fed",
       [] { T().Magier = 10; T().MN = 50; T().Gold = 5000; T().PV[LECode] = 100; },
       {"1 10 Magier für 1000 G"},
       {},
       [] {
         // Each magician costs 100 G and one LE, and MN is untouched when both are covered.
         EXPECT_EQ(T().Gold, 4000);
         EXPECT_EQ(T().PV[LECode], 90);
         EXPECT_EQ(T().MN, 50);
       }},
      // TruncUp(10 - 4 / 2) = 8 leave
      {"hungry",
       [] { T().Magier = 10; T().MN = 50; T().Gold = 5000; T().PV[LECode] = 4; },
       {"1 Eure Magier nagen am Hungertuch. 8 Magier verlassen Euren ungastlichen Stamm."},
       {"1 Eure Magier nagen am Hungertuch. 8 Magier verlassen Euren ungastlichen Stamm."},
       [] {
         // The 2 who stay eat 2 LE and are paid 200 G, and MN falls by 8, from 50 to 42.
         EXPECT_EQ(T().Magier, 2);
         EXPECT_EQ(T().MN, 42);
         EXPECT_EQ(T().PV[LECode], 2);
         EXPECT_EQ(T().Gold, 4800);
       }},
      // 10 - 350 div 100 = 7 unpaid; MN 60 - 60 × 7 / 20
      {"stingy",
       [] { T().Magier = 10; T().MN = 60; T().Gold = 350; T().PV[LECode] = 100; },
       {"1 Ihr seid 7 Magiern zu geizig."},
       {"1 Ihr seid 7 Magiern zu geizig."},
       [] {
         // 3 magicians are paid 300 G out of 350 and eat 3 LE; MN loses 21 by the formula above.
         EXPECT_EQ(T().Magier, 3);
         EXPECT_EQ(T().MN, 39);
         EXPECT_EQ(T().PV[LECode], 97);
         EXPECT_EQ(T().Gold, 50);
       }},
      {"one unpaid",
       [] { T().Magier = 2; T().MN = 10; T().Gold = 199; T().PV[LECode] = 100; },
       {"1 Ihr seid einem Magier zu geizig."},
       {"1 Ihr seid einem Magier zu geizig."},
       [] {
         EXPECT_EQ(T().Magier, 1);
         EXPECT_EQ(T().MN, 7);  // 10 - 10 × 1 / 4
         EXPECT_EQ(T().Gold, 99);
       }},
      {"the last one goes, and the archmage with him",
       [] {
         // A single magician with no LE leaves as TruncUp(1 - 0 / 2) = 1; with none left, MN drops
         // to 0 and the archmage switch and record are cleared.
         T().Magier = 1;
         T().MN = 30;
         T().Gold = 5000;
         SetzeSpSch(1, ErzmagierSch);
         T().Erzmagier.Name = "Zordan";
         T().Erzmagier.Angriff = 5;
       },
       {"1 Eure Magier nagen am Hungertuch. Ein Magier sucht das Weite.",
        "1 Völlig ohne Magier fällt Euer Magieniveau auf Null zurück.",
        "1 Euer Erzmagier verabschiedet sich aus diesem garstigen Land.",
        "9999 Der Erzmagier Zordan verläßt Land 1 (1)."},
       {"1 Eure Magier nagen am Hungertuch. Ein Magier sucht das Weite.",
        "1 Völlig ohne Magier fällt Euer Magieniveau auf Null zurück.",
        "1 Euer Erzmagier verabschiedet sich aus diesem garstigen Land.",
        "9999 Der Erzmagier Zordan verläßt Land 1 (1)."},
       [] {
         EXPECT_EQ(T().Magier, 0);
         EXPECT_EQ(T().MN, 0);
         EXPECT_FALSE(LiesSpSch(1, ErzmagierSch));
         EXPECT_EQ(T().Erzmagier, ErzmagierTyp{});
         // No magician stays to be paid, so the gold is untouched.
         EXPECT_EQ(T().Gold, 5000);
       }},
  };
  RunTable(Abbmagier, table);
}

TEST_F(AbzuegeTest, Priests) {
  const std::vector<Case> table = {
      {"paid and fed",
       [] { T().Priester = 10; T().Glaube = 60; T().Gold = 1000; T().PV[LECode] = 100; },
       {"1 10 Priester für 20 LE und 200 G"},
       {},
       [] {
         // Each priest costs 20 G and 2 LE, and faith stays when both are covered.
         EXPECT_EQ(T().Gold, 800);
         EXPECT_EQ(T().PV[LECode], 80);
         EXPECT_EQ(T().Glaube, 60);
       }},
      // no food: P div 2 leave, faith in proportion
      {"no food",
       [] { T().Priester = 10; T().Glaube = 60; T().Gold = 1000; },
       {"1 Schmalhans als Küchenmeister? 5 Priester suchen sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 30."},
       {"1 Schmalhans als Küchenmeister? 5 Priester suchen sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 30."},
       [] {
         // The 5 who stay are paid 100 G, and faith becomes 60 × 5 / 10 = 30.
         EXPECT_EQ(T().Priester, 5);
         EXPECT_EQ(T().Gold, 900);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"one goes hungry",
       [] { T().Priester = 3; T().Glaube = 90; T().Gold = 1000; T().PV[LECode] = 2; },
       {"1 Schmalhans als Küchenmeister? 1 Priester sucht sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 60."},
       {"1 Schmalhans als Küchenmeister? 1 Priester sucht sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 60."},
       [] {
         // 2 LE feed one of 3 priests; of the 2 unfed, 2 div 2 = 1 leaves, and faith becomes 90 ×
         // 2 / 3 = 60.
         EXPECT_EQ(T().Priester, 2);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"one priest without food",
       [] { T().Priester = 1; T().Glaube = 90; T().Gold = 1000; },
       {"1 Schmalhans als Küchenmeister? 0 Priester suchen sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 90."},
       {"1 Schmalhans als Küchenmeister? 0 Priester suchen sich eine andere Wirkungsstätte.",
        "1 Eure Glaubensstärke beträgt danach noch 90."},
       [] { EXPECT_EQ(T().Priester, 1); }},
      // 150 div 20 = 7 paid
      {"no bribes",
       [] { T().Priester = 10; T().Glaube = 50; T().Gold = 150; T().PV[LECode] = 100; },
       {"1 Zuwenig Schmiergeld für die Priester. 3 verlassen den Stamm.",
        "1 Dadurch sinkt die Glaubensstärke auf 35."},
       {"1 Zuwenig Schmiergeld für die Priester. 3 verlassen den Stamm.",
        "1 Dadurch sinkt die Glaubensstärke auf 35."},
       [] {
         // The 7 paid priests take 140 G and 14 LE, and faith falls to 50 × 7 / 10 = 35.
         EXPECT_EQ(T().Priester, 7);
         EXPECT_EQ(T().Gold, 10);
         EXPECT_EQ(T().PV[LECode], 86);
       }},
      {"one unpaid",
       [] { T().Priester = 2; T().Glaube = 50; T().Gold = 39; T().PV[LECode] = 100; },
       {"1 Zuwenig Schmiergeld für die Priester. Einer davon verläßt den Stamm.",
        "1 Dadurch sinkt die Glaubensstärke auf 25."},
       {"1 Zuwenig Schmiergeld für die Priester. Einer davon verläßt den Stamm.",
        "1 Dadurch sinkt die Glaubensstärke auf 25."},
       [] { EXPECT_EQ(T().Gold, 19); }},
  };
  RunTable(AbbPriester, table);
}

TEST_F(AbzuegeTest, Scientists) {
  const std::vector<Case> table = {
      {"one paid and fed",
       [] { T().Wissenschaftler = 1; T().Gold = 100; T().PV[LECode] = 10; },
       {"1 Der Wissenschaftler bekommt eine LE und 5 G."},
       {},
       [] {
         // Each scientist costs 5 G and one LE.
         EXPECT_EQ(T().Gold, 95);
         EXPECT_EQ(T().PV[LECode], 9);
       }},
      {"ten paid and fed",
       [] { T().Wissenschaftler = 10; T().Gold = 100; T().PV[LECode] = 10; },
       {"1 Die Wissenschaftler bekommen 10 LE und 50 G."},
       {},
       [] {
         EXPECT_EQ(T().Gold, 50);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      // 6 leave; the level 4 × 80 / 10 = 32 is capped by the 10 there were
      {"unpaid, the level capped by their number",
       [] { T().Wissenschaftler = 10; T().WN = 80; T().Gold = 20; T().PV[LECode] = 100; },
       {"1 Wegen Goldmangels verlassen 6 Wissenschaftler den Stamm.",
        "1 Euer WN sinkt dadurch auf 10."},
       {"1 Wegen Goldmangels verlassen 6 Wissenschaftler den Stamm.",
        "1 Euer WN sinkt dadurch auf 10."},
       [] {
         // 20 G pay 4 scientists at 5 G each, and the 4 who stay eat 4 LE.
         EXPECT_EQ(T().Wissenschaftler, 4);
         EXPECT_EQ(T().Gold, 0);
         EXPECT_EQ(T().PV[LECode], 96);
       }},
      {"unpaid, the level in proportion",
       [] { T().Wissenschaftler = 100; T().WN = 50; T().Gold = 400; T().PV[LECode] = 100; },
       {"1 Wegen Goldmangels verlassen 20 Wissenschaftler den Stamm.",
        "1 Euer WN sinkt dadurch auf 40."},
       {"1 Wegen Goldmangels verlassen 20 Wissenschaftler den Stamm.",
        "1 Euer WN sinkt dadurch auf 40."},
       [] { EXPECT_EQ(T().Wissenschaftler, 80); }},
      {"hungry",
       [] { T().Wissenschaftler = 10; T().WN = 50; T().Gold = 1000; T().PV[LECode] = 4; },
       {"1 Der Wissenschaftler lebt nicht von Brot allein.",
        "1 Doch ab und an muß das auch mal sein.", "1 3 Wissenschaftler sterben den Hungertod.",
        "1 Euer WN sinkt dadurch auf 35."},
       {"1 Der Wissenschaftler lebt nicht von Brot allein.",
        "1 Doch ab und an muß das auch mal sein.", "1 3 Wissenschaftler sterben den Hungertod.",
        "1 Euer WN sinkt dadurch auf 35."},
       [] {
         // 4 LE feed 4 of the 10; of the 6 unfed, 3 die, WN becomes 50 × 7 / 10 = 35, and the 7
         // left cost 35 G.
         EXPECT_EQ(T().Wissenschaftler, 7);
         EXPECT_EQ(T().Gold, 965);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"one hungry",
       [] { T().Wissenschaftler = 3; T().WN = 30; T().Gold = 1000; T().PV[LECode] = 1; },
       {"1 Der Wissenschaftler lebt nicht von Brot allein.",
        "1 Doch ab und an muß das auch mal sein.", "1 Ein Wissenschaftler stirbt den Hungertod.",
        "1 Euer WN sinkt dadurch auf 20."},
       {"1 Der Wissenschaftler lebt nicht von Brot allein.",
        "1 Doch ab und an muß das auch mal sein.", "1 Ein Wissenschaftler stirbt den Hungertod.",
        "1 Euer WN sinkt dadurch auf 20."},
       [] { EXPECT_EQ(T().Wissenschaftler, 2); }},
  };
  RunTable(AbbWiss, table);
}

TEST_F(AbzuegeTest, Peasants) {
  const std::vector<Case> table = {
      {"fed",
       [] { T().Bauern = 200; T().PV[LECode] = 300; },
       {"1 200 Bauern satt"},
       {},
       [] { EXPECT_EQ(T().PV[LECode], 100); }},
      {"hungry",
       [] { T().Bauern = 400; T().PV[LECode] = 100; },
       {"1 150 Bauern verhungern"},
       {"1 Erklärung von: Abb Bauern: Hunger"},
       [] {
         // 100 LE feed 100 of the 400 peasants; 150 of the 300 unfed starve, leaving 250.
         EXPECT_EQ(T().Bauern, 250);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"a count beyond 16 bits reaches the explanation whole",
       [] { T().Bauern = 300000; },
       {"1 150000 Bauern verhungern"},
       {"1 Erklärung von: Abb Bauern: Hunger"},
       [] {
         // With no LE, half of 300000 starve; the count in the line and the count kept show that
         // the number is not cut to 16 bits.
         EXPECT_EQ(T().Bauern, 150000);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"exactly 100 left: no ruin",
       [] { T().Bauern = 200; },
       {"1 100 Bauern verhungern"},
       {"1 Erklärung von: Abb Bauern: Hunger"},
       [] {
         // 100 of the 200 unfed peasants starve; exactly 100 left stays short of ruin, so
         // Getoetetschalter stays 0.
         EXPECT_EQ(T().Bauern, 100);
         EXPECT_EQ(T().Getoetetschalter, 0);
       }},
  };
  RunTable(AbbBauer, table);
}

TEST_F(AbzuegeTest, RuinHandsTheTribeToAComputerSuccessor) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full);
    BuildWorld();
    // Ruin renames the tribe, so the name generator is loaded from the data file first.
    InitZufallsnamen(std::string(GUB_SOURCE_DIR) + "/data/GUBNAMEN");
    if (!full) MakeComputerLed(1);
    all.Zugnr = 5;
    T().Bauern = 150;  // 75 starve: ruined
    T().Gold = 3000;
    feld[1].Soldaten = 7;
    feld[2].Kontrolleur = 1;
    feld[2].Soldaten = 50;
    ScriptRandom({0.5});  // Random(5) 2: a name of up to 20 letters
    platform::ScriptChars("x");  // the game master accepts the name
    AbbBauer(1);
    // Whatever name was drawn must be non-empty, upper case and different from the generic "Stamm
    // 1".
    const std::string name = T().Spielername;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name, UpString(name));
    EXPECT_NE(name, "Stamm 1");
    const Lines expected =
        full ? Lines{"1 75 Bauern verhungern", "1 Ruin", "9999 Stamm 1 wird " + name}
             : Lines{"1 Erklärung von: Abb Bauern: Hunger", "1 Erklärung von: Abb Bauern: Ruin",
                     "9999 Stamm 1 wird " + name};
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(feld[1].Soldaten, 150);       // 5 × 10 + 100, replacing the 7
    EXPECT_EQ(T().Bauern, 5 * (150 + 50));  // all soldiers it controls
    // The ruined tribe is refilled to 20000 G and 500 LE and loses Menschschalter;
    // Getoetetschalter ends at 6, with Zugnr set to 5 above.
    EXPECT_EQ(T().Gold, 20000);
    EXPECT_EQ(T().PV[LECode], 500);
    EXPECT_FALSE(LiesSpSch(1, Menschschalter));
    EXPECT_EQ(T().Getoetetschalter, 6);
  }
  // A rich tribe keeps its gold.
  BuildWorld();
  // No keypress is scripted in this run; AutoName is set instead.
  AutoName = true;
  // 100 peasants without LE lose 50 and fall below 100, so this tribe is ruined too.
  T().Bauern = 100;
  T().Gold = 25000;
  ScriptRandom({0.0});
  AbbBauer(1);
  // Gold above the 20000 refill is kept, not lowered.
  EXPECT_EQ(T().Gold, 25000);
  EXPECT_EQ(T().Bauern, 5 * 200);  // year 10: 200 soldiers at home
}

TEST_F(AbzuegeTest, Slaves) {
  const std::vector<Case> table = {
      {"fed",
       [] { T().Sklaven = 50; T().PV[LECode] = 100; },
       {"1 50 Sklaven satt"},
       {},
       [] { EXPECT_EQ(T().PV[LECode], 50); }},
      {"one dies",
       [] { T().Sklaven = 50; T().PV[LECode] = 49; },
       {"1 Ein Sklave verreckt."},
       {"1 Ein Sklave verreckt."},
       [] {
         // Slaves eat one LE each and every unfed slave dies: 49 LE leave one of the 50 unfed.
         EXPECT_EQ(T().Sklaven, 49);
         EXPECT_EQ(T().PV[LECode], 0);
       }},
      {"many die",
       [] { T().Sklaven = 50; T().PV[LECode] = 10; },
       {"1 40 Sklaven verrecken."},
       {"1 40 Sklaven verrecken."},
       [] { EXPECT_EQ(T().Sklaven, 10); }},
  };
  RunTable(AbbSklaven, table);
}

TEST_F(AbzuegeTest, Merchants) {
  const std::vector<Case> table = {
      {"fed, paid for the food",
       [] { T().Kaufleute = 10; T().PV[LECode] = 100; T().Goldboerse = 10; },
       {"1 10 Kaufleute für 300 G"},
       {},
       [] {
         // Merchants buy one LE each at the 30 G price, so the tribe gains 300 G for 10 LE;
         // Zinsgold ends at 30 with a Goldboerse of 10.
         EXPECT_EQ(T().Gold, 300);
         EXPECT_EQ(T().Zinsgold, 30);
         EXPECT_EQ(T().PV[LECode], 90);
         EXPECT_EQ(T().Kaufleute, 10);
       }},
      {"short",
       [] { T().Kaufleute = 10; T().PV[LECode] = 4; },
       {"1 4 LE für 120 G"},
       {"1 Erklärung von: Abb: Kaufleute Mangelversorgung"},
       [] {
         // With only 4 LE, just 4 are sold, for 120 G, and no merchant leaves.
         EXPECT_EQ(T().Gold, 120);
         EXPECT_EQ(T().PV[LECode], 0);
         EXPECT_EQ(T().Kaufleute, 10);
       }},
      {"no food at all",
       [] { T().Kaufleute = 10; },
       {"1 0 LE für 0 G"},
       {"1 Erklärung von: Abb: Kaufleute Mangelversorgung"},
       [] { EXPECT_EQ(T().Gold, 0); }},
  };
  RunTable(AbbKaufleute, table);
}

TEST_F(AbzuegeTest, SnakePits) {
  const std::vector<Case> table = {
      {"twenty slaves",
       [] {
         // Each pit field the tribe controls takes 20 slaves; field 8 belongs to tribe 2, and its
         // pit takes nothing from tribe 1.
         feld[2].Kontrolleur = 1;
         feld[2].Schlangengrube = 3;  // the number of pits does not matter
         feld[8].Schlangengrube = 1;  // tribe 2's
         T().Sklaven = 45;
       },
       {"1 Grube in Land 2 (2) frißt 20 Sklaven"},
       {"1 Erklärung von: Schlangengrube: Tribut"},
       [] { EXPECT_EQ(T().Sklaven, 25); }},
      {"fifteen slaves and five peasants",
       [] {
         // 15 slaves fall short of 20, so 5 peasants make up the rest; the line names only the
         // peasants.
         feld[2].Kontrolleur = 1;
         feld[2].Schlangengrube = 1;
         T().Sklaven = 15;
         T().Bauern = 200;
       },
       {"1 Grube in Land 2 (2) frißt 5 Bauern"},
       {"1 Erklärung von: Schlangengrube: Zwangsbauern"},
       [] {
         EXPECT_EQ(T().Sklaven, 0);
         EXPECT_EQ(T().Bauern, 195);
       }},
      {"too few peasants",
       [] {
         // With 7 peasants and no slaves, the pit takes all it can find, 7.
         feld[2].Kontrolleur = 1;
         feld[2].Schlangengrube = 1;
         T().Bauern = 7;
       },
       {"1 Grube in Land 2 (2) frißt 7 Bauern"},
       {"1 Erklärung von: Schlangengrube: Zwangsbauern"},
       [] { EXPECT_EQ(T().Bauern, 0); }},
  };
  RunTable(AbbSchlangengruben, table);
}

TEST_F(AbzuegeTest, EveryPitFieldInARandomOrder) {
  // Three pit fields take 20 each from 30 slaves and 200 peasants: 20 slaves, then 10 slaves plus
  // 10 peasants, then 20 peasants. Which field comes first is random, so the lines are checked
  // only for their amounts, never for field names.
  for (int f : {2, 3, 4}) {
    feld[f].Kontrolleur = 1;
    feld[f].Schlangengrube = 1;
  }
  T().Sklaven = 30;
  T().Bauern = 200;
  AbbSchlangengruben(1);
  const Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("frißt 20 Sklaven"), std::string::npos);
  EXPECT_NE(lines[1].find("frißt 10 Bauern"), std::string::npos);
  EXPECT_NE(lines[2].find("frißt 20 Bauern"), std::string::npos);
  EXPECT_EQ(T().Sklaven, 0);
  EXPECT_EQ(T().Bauern, 170);
}

TEST_F(AbzuegeTest, UpkeepTakesTheGroupsInOrderForEveryExistingTribe) {
  // Tribe 1: soldiers eat first, so the magicians go hungry.
  feld[1].Soldaten = 50;
  // The soldiers take 50 of the 51 LE and 100 G; the 1 LE left gives TruncUp(2 - 1 / 2) = 2
  // magicians leaving.
  T().Magier = 2;
  T().Gold = 1000;
  T().PV[LECode] = 51;
  T().Bauern = 0;
  // Tribe 2 does not exist any more: its home names another tribe.
  feld[8].Spielernr = 0;
  spi[2].Bauern = 500;
  // Tribe 3 lives on a lake (terraformed): the price of food still works.
  feld[15].Terrainart = See;
  spi[3].Kaufleute = 2;
  spi[3].PV[LECode] = 2;
  for (int i = 1; i <= Prodzahl; ++i) spi[3].Preisprofil[i] = 100;
  // Each tribe handled gets a closing "Noch" line with the LE and gold left, then an empty line;
  // tribes 4 and 5 have nothing else, so only that summary appears.
  AutomAbb();
  const Lines lines = TakeLines();
  const Lines expected = {
      "1 Eure Soldaten nehmen 100 G Sold und verbrauchen 50 LE.",
      "1 Eure Magier nagen am Hungertuch. 2 Magier verlassen Euren ungastlichen Stamm.",
      "1 Noch 1 LE und 900 G",
      "1 ",
      "3 2 Kaufleute für 72 G",  // 36.14625 without the terrain step
      "3 Noch 0 LE und 72 G",
      "3 ",
      "4 Noch 0 LE und 0 G",
      "4 ",
      "5 Noch 0 LE und 0 G",
      "5 ",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(spi[2].Bauern, 500);
}

}  // namespace
}  // namespace gub
