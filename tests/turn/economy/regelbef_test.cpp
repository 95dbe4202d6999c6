/*
 * Checks the rule-order handlers ST, DZ, KG, EX, FU, FA and AC, and the defender placement VT,
 * against one world made of tribe 1 and two computer-led sub-chiefs. Most tests pass one argument
 * string per case to a handler. They then compare the report lines taken afterwards and the state
 * left behind. The FU, FA and VT tests instead store whole order lines after InitCmd, and the
 * handler reads that order list. The FU test calls BuildWorld a second time to start its second
 * order list from the same world.
 */
#include "turn/economy/regelbef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Tribe 1 holds castles at home (field 1, 100 soldiers) and on field 2;
// tribes 2 and 3 are its computer-led sub-chiefs at home on 8 and 15.
class RegelbefTest : public test::HandlerCaseTest {
 protected:
  // Field 3 is controlled by tribe 1 but gets no castle, which the EX and VT refusals rely on.
  // Fields 8 and 15 get 10 and 20 soldiers, which VT later turns into defenders.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    feld[1].Burgklasse = 1;
    feld[1].Soldaten = 100;
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    feld[3].Kontrolleur = 1;
    for (int sp : {2, 3}) {
      MakeComputerLed(sp);
      spi[sp].Oberherr = 1;
    }
    feld[8].Soldaten = 10;
    feld[15].Soldaten = 20;
    // 1000 gold lets the KG and FA cases pay in full; KG 999 leaves exactly 1.
    spi[1].Gold = 1000;
  }
};

TEST_F(RegelbefTest, STAndDZHoldTheirValuesInRange) {
  // ST clamps into 0..99: 150 is stored as 99 and -5 as 0, and each is reported as the rate set.
  Run(STProc, {
      {"above", nullptr, "150", {"1 Der Steuersatz wird auf 99% festgelegt."},
       [] { EXPECT_EQ(spi[1].Steuersatz, 99); }},
      {"zero", [] { spi[1].Steuersatz = 20; }, "0", {"1 Der Steuersatz wird auf 0% festgelegt."},
       [] { EXPECT_EQ(spi[1].Steuersatz, 0); }},
      {"below", nullptr, "-5", {"1 Der Steuersatz wird auf 0% festgelegt."}},
  });
  // On an own field DZ stores 7 as 4 and keeps 2 as 2. A foreign field is refused and stays 0. A
  // value of 256 or a field off the map fails the argument check with a 9998 line.
  Run(DZProc, {
      {"status 7", nullptr, "2 7", {}, [] { EXPECT_EQ(feld[2].Durchzugstatus, 4); }},
      {"status 2", nullptr, "2 2", {}, [] { EXPECT_EQ(feld[2].Durchzugstatus, 2); }},
      {"foreign", nullptr, "8 2", {"1 DZ 8 2: Ihr kontrolliert Land 8 (8) nicht."},
       [] { EXPECT_EQ(feld[8].Durchzugstatus, 0); }},
      {"beyond a byte", nullptr, "2 256", {"9998 Spieler 1, Befehl DZ: Zahl 256 ist ungültig."}},
      {"off the map", nullptr, "40 1", {"9998 Spieler 1, Befehl DZ: Landstrich 40 ist ungültig."}},
  });
}

// KG on field 8 names tribe 2, the tribe living there. Raising from 0 to 999 makes no public line,
// while raising 500 by 1000 to 1500 does and uses all 1000 gold. With only 300 gold the bounty is
// cut to 300.
TEST_F(RegelbefTest, KGNamesLargeBountiesToAll) {
  Run(KGProc, {
      {"silent", nullptr, "8 999", {}, [] {
         EXPECT_EQ(spi[2].Kopfgeld, 999);
         EXPECT_EQ(spi[1].Gold, 1);
       }},
      {"news", [] { spi[2].Kopfgeld = 500; }, "8 1000",
       {"9999 ", "9999 \x1c" "FTWANTED!\x1c" "ft Das Kopfgeld für Stamm 2 ist auf 1500 G erhöht worden."},
       [] { EXPECT_EQ(spi[1].Gold, 0); }},
      {"cut to the gold", [] { spi[1].Gold = 300; }, "8 1000",
       {"1 Ihr habt nur 300 G für ein Kopfgeld auf Stamm 2."},
       [] { EXPECT_EQ(spi[2].Kopfgeld, 300); EXPECT_EQ(spi[1].Gold, 0); }},
      {"nobody", nullptr, "2 10", {"1 KG 2: In Land 2 (2) wohnt kein Stamm."}},
  });
}

// Each refusal leaves the home field, the field owner and the move count as they were. The
// paralysed case adds the Laehmung line after the refusal.
TEST_F(RegelbefTest, EXRefusalsChangeNothing) {
  Run(EXProc, {
      {"present home", nullptr, "1", {"1 EX: Ihr wohnt bereits in Land 1 (1)."},
       [] { EXPECT_EQ(spi[1].Feldnr, 1); EXPECT_EQ(feld[1].Spielernr, 1); }},
      {"another tribe's home",
       [] { feld[8].Kontrolleur = 1; feld[8].Burgklasse = 1; }, "8",
       {"1 EX: In Land 8 (8) wohnt schon ein anderer Stamm."},
       [] { EXPECT_EQ(feld[8].Spielernr, 2); EXPECT_EQ(spi[1].Feldnr, 1); }},
      {"no castle and paralysed", [] { SetzeSpSch(1, Laehmung); }, "3",
       {"1 EX: Ihr habt in Land 3 (3) keine eigene Burg.", "1 Gelähmt"},
       [] { EXPECT_EQ(spi[1].Feldnr, 1); EXPECT_EQ(spi[1].Umzuege, 0); }},
  });
}

// Random draws are scripted at 0.5 so the losses are fixed. The first move costs 100 of 1000
// peasants and 35 of 100 slaves, and each stock drops from 100 to 85. The second move costs 135 of
// 900 peasants and 26 of 65 slaves, leaving 765 and 39, and stock 85 drops to 64. The line warning
// of higher losses appears only on the first move.
TEST_F(RegelbefTest, EXLossesGrowWithTheMoves) {
  SpielerTyp& t = spi[1];
  t.Bauern = 1000;
  t.Sklaven = 100;
  for (int i = 1; i <= Prodzahl; ++i) t.PV[i] = 100;
  ScriptRandom(std::vector<double>(60, 0.5));
  EXProc(1, "2");
  const std::string moved = "9999 \x1c" "FTUmzug: \x1c" "ftStamm 1 zieht von ";
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Euer Stamm zieht von Land 1 (1) nach Land 2 (2) um.",
                   "1 Das war ganz schön anstrengend, und Ihr habt viel dabei verloren. Solltet Ihr "
                   "nochmal umziehen, müßt Ihr mit noch höheren Verlusten rechnen.",
                   "1 Ihr verliert dabei 100 Bauern.", "1 Außerdem verlieren dabei 35 Sklaven ihr Leben.",
                   "1 Auch in Euren Produktvorräten wurde ein wenig gewildert...",
                   moved + "Land 1 (1) nach Land 2 (2) um."}));
  // A move swaps the home: Feldnr and the new field's Spielernr point to each other, and the old
  // field's Spielernr is cleared.
  EXPECT_EQ(t.Feldnr, 2);
  EXPECT_EQ(feld[2].Spielernr, 1);
  EXPECT_EQ(feld[1].Spielernr, 0);
  EXPECT_EQ(t.PV[1], 85);
  EXProc(1, "1");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Euer Stamm zieht von Land 2 (2) nach Land 1 (1) um.",
                   "1 Ihr verliert dabei 135 Bauern.", "1 Außerdem verlieren dabei 26 Sklaven ihr Leben.",
                   "1 Auch in Euren Produktvorräten wurde ein wenig gewildert...",
                   moved + "Land 2 (2) nach Land 1 (1) um."}));
  EXPECT_EQ(t.Umzuege, 2);
  EXPECT_EQ(t.Bauern, 765);
  EXPECT_EQ(t.Sklaven, 39);
  EXPECT_EQ(t.PV[24], 64);
  // The two moves together use exactly the 60 scripted draws.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
}

// Offering 30 for tribe 2's support is too little, yet tribe 1 still loses 30 and tribe 2 ends
// with 60 gold. No FUSch flag is set.
TEST_F(RegelbefTest, FUPaysTwiceToTheSubChiefEvenForTooLittle) {
  InitCmd();
  StoreCmd(Befehlszahl, "1 FU 8 30");
  FUProc();
  EXPECT_EQ(TakeLines(), Lines{"1 Ihr zahlt Stamm 2 für eine Unterstützung nicht genug."});
  EXPECT_EQ(spi[1].Gold, 970);
  EXPECT_EQ(spi[2].Gold, 60);
  EXPECT_FALSE(LiesSpSch(2, FUSch));
  // Restores 1000 gold and the fields before the second order list.
  BuildWorld();
  InitCmd();
  for (const char* l : {"1 FU 8 50", "2 HB 8 5", "1 HB 1 5", "1 FU 36 10"}) StoreCmd(Befehlszahl, l);
  // Tribe 5 becomes a sub-chief but stays human-led, so the FU order on field 36 is refused.
  spi[5].Oberherr = 1;  // human-led
  FUProc();
  EXPECT_EQ(TakeLines(), (Lines{"1 Euer Unterhäuptling Stamm 2 wird Euch unterstützen.",
                                "1 FU: Von Stamm 5 könnt Ihr keine Unterstützung anfordern."}));
  EXPECT_TRUE(LiesSpSch(2, FUSch));
  EXPECT_EQ(feld[8].Unterstuetzter, 1);
  // Accepted support removes the supporter's own HB line "2 HB 8 5" from the order list. Tribe 1's
  // lines stay in order.
  EXPECT_EQ(BefListe, (std::vector<std::string>{"1 FU 8 50", "1 HB 1 5", "1 FU 36 10"}));
  // The defenders: the castle's HB line, the supporter none, the rest all troops.
  feld[15].Soeldner = 7;
  // Field 1 takes its HB count of 5. The supporter's field 8 gets none. Field 15 has no HB line,
  // so it defends with all 20 soldiers plus the 7 mercenaries, 27 in total.
  VTProc();
  EXPECT_EQ(TakeLines(), Lines{"1 Ihr stellt 5 Verteidiger in Land 1 (1) ab."});
  EXPECT_EQ(feld[1].Verteidiger, 5);
  EXPECT_EQ(feld[8].Verteidiger, 0);
  EXPECT_EQ(feld[15].Verteidiger, 27);
}

// FA needs the FASch flag. An amount below the 150 needed pays nothing, while 400 is paid in full
// and engages tribes 2 and 3. A third FA then finds nobody. Without the flag the order gets the
// "Kein Befehl" line.
TEST_F(RegelbefTest, FAPaysTheWholeAmountOrNothing) {
  SetzeSpSch(1, FASch);
  InitCmd();
  StoreCmd(Befehlszahl, "1 FA 100");
  FUProc();
  EXPECT_EQ(TakeLines(), Lines{"1 FA: Niemand reagiert auf Euren Ruf nach Beistand. Ihr hättet 150 "
                               "Goldohren gebraucht."});
  EXPECT_EQ(spi[1].Gold, 1000);
  InitCmd();
  StoreCmd(Befehlszahl, "1 FA 400");
  FUProc();
  EXPECT_EQ(TakeLines(), Lines{"1 FA: Alle Unterhäuptlinge, die Euch überhaupt gegen Gold "
                               "unterstützen wollen, tun es dieses Jahr auch."});
  EXPECT_EQ(spi[1].Gold, 600);
  EXPECT_EQ(spi[2].Gold, 100);
  EXPECT_EQ(spi[3].Gold, 200);
  EXPECT_EQ(feld[15].Unterstuetzter, 1);
  // Both are engaged now: nobody is left.
  InitCmd();
  StoreCmd(Befehlszahl, "1 FA 400");
  FUProc();
  EXPECT_EQ(TakeLines(), Lines{"1 FA: Ihr habt keine Unterhäuptlinge, die gegen Geld bereit wären, "
                               "Euch zu unterstützen."});
  LoescheSpSch(1, FASch);
  InitCmd();
  StoreCmd(Befehlszahl, "1 FA 400");
  FUProc();
  EXPECT_EQ(TakeLines(), Lines{"1 Kein Befehl FA"});
}

// Each AC uses one warning and sets Warnungsziel to the tribe on the field. With no warnings left
// the target is reset to 0, and an empty field is refused.
TEST_F(RegelbefTest, ACUsesUpTheWarnings) {
  Run(ACProc, {
      {"warned", [] { spi[1].Warnungen = 1; }, "8",
       {"1 Euer Stammesheer ist vor Belagerungsangriffen von Stamm 2 gewarnt."},
       [] { EXPECT_EQ(spi[1].Warnungen, 0); EXPECT_EQ(spi[1].Warnungsziel, 2); }},
      {"no warnings left", nullptr, "8", {"1 AC 2: Euer Stammesheer hört nicht mehr auf Euch."},
       [] { EXPECT_EQ(spi[1].Warnungsziel, 0); }},
      {"nobody", nullptr, "3", {"1 In Land 3 (3) wohnt niemand, vor dem Ihr gewarnt sein könntet."}},
  });
}

// HB lines for a foreign field or a field without a castle are refused. An explicit 0 on field 2
// places no defenders despite 40 soldiers. Fields 1 and 8, with no valid HB line, defend with all
// their soldiers.
TEST_F(RegelbefTest, VTRefusesForeignFieldsAndFieldsWithoutCastle) {
  InitCmd();
  for (const char* l : {"1 HB 8 5", "1 HB 3 5", "1 HB 2 0"}) StoreCmd(Befehlszahl, l);
  feld[2].Soldaten = 40;
  VTProc();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Ihr kontrolliert Land 8 (8) nicht und könnt daher dort keine Verteidiger "
                   "abstellen.",
                   "1 Verteidiger in Land 3 (3): Dort steht keine Burg."}));
  EXPECT_EQ(feld[2].Verteidiger, 0);
  EXPECT_EQ(feld[8].Verteidiger, 10);
  EXPECT_EQ(feld[1].Verteidiger, 100);
}

TEST_F(RegelbefTest, ThePartsExamplesPassTheSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  for (const char* order : {"ST 0", "ST 99", "KG 8 999", "KG 8 1000", "EX 2", "DZ 2 4", "FU 8 50",
                            "FA 400", "AC 8", "HB 1 5 0 1 2"})
    EXPECT_EQ(ShippedSyntax(order), 0) << order;
  // These are rejected at syntax already, though EXProc refuses field 8 with its own line and
  // STProc would clamp 150.
  EXPECT_EQ(ShippedSyntax("EX 8"), Syntaxfehler);
  EXPECT_EQ(ShippedSyntax("ST 150"), Syntaxfehler);
}

}  // namespace
}  // namespace gub
