/*
 * Tests the army-supply handlers AL, PL, VS, AR and UL. Most tests pass Run a table in which each
 * case gives a name, a setup function or nullptr, the parameter text, the expected report lines
 * and, optionally, a check of the resulting state. The cases trace each handler's refusals first,
 * then how requested amounts are cut to the stock, to the soldiers or to a cap of 99. The last
 * test sends example orders through the shipped syntax table.
 */
#include "turn/economy/heerversorg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Tribe 1 holds a castle with 100 soldiers at home (field 1) and controls
// field 2 without a castle; field 8 is tribe 2's.
class HeerversorgTest : public test::HandlerCaseTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    feld[1].Burgklasse = 1;
    feld[1].Soldaten = 100;
    feld[2].Kontrolleur = 1;
    feld[2].Soldaten = 10;
    // The castle on field 8 makes the foreign cases fail on control or ownership, not on a missing
    // castle.
    feld[8].Burgklasse = 1;
  }
};

// Without ALSch, AL is refused; with it, each AL flips AlSchEingesetzt and reports the new state.
TEST_F(HeerversorgTest, ALTogglesTheSlaughterAndNeedsItsSwitch) {
  ALProc(1, "");
  EXPECT_EQ(TakeLines(), Lines{"1 Kein Befehl AL"});
  EXPECT_FALSE(LiesSpSch(1, AlSchEingesetzt));
  SetzeSpSch(1, ALSch);
  ALProc(1, "");
  EXPECT_TRUE(LiesSpSch(1, AlSchEingesetzt));
  ALProc(1, "");
  EXPECT_FALSE(LiesSpSch(1, AlSchEingesetzt));
  EXPECT_EQ(TakeLines(),
            (Lines{"1 AL: Ihr schaltet das automatische Schlachten von Schweinen beim VS-Befehl ein.",
                   "1 AL: Ihr schaltet das automatische Schlachten von Schweinen beim VS-Befehl "
                   "wieder ab."}));
}

TEST_F(HeerversorgTest, PLMakesOneLederPerPigHeld) {
  // Each pig gives one Leder. An order above the stock is cut to it with a notice, one pig uses
  // the singular text, and 0 reports nothing.
  Run(PLProc, {
      {"nothing ordered", [] { spi[1].Schweine = 5; }, "0", {},
       [] { EXPECT_EQ(spi[1].Schweine, 5); }},
      {"one pig", [] { spi[1].Schweine = 5; }, "1", {"1 Aus einem Schwein stellt Ihr Leder her."},
       [] { EXPECT_EQ(spi[1].Schweine, 4); EXPECT_EQ(spi[1].PV[LederCode], 1); }},
      {"cut to the pigs", [] { spi[1].Schweine = 3; spi[1].PV[LederCode] = 10; }, "5",
       {"1 Ihr habt nur 3 Schweine zum Abledern.", "1 Aus 3 Schweinen stellt Ihr Leder her."},
       [] { EXPECT_EQ(spi[1].Schweine, 0); EXPECT_EQ(spi[1].PV[LederCode], 13); }},
      {"one pig only", [] { spi[1].Schweine = 1; }, "2",
       {"1 Ihr habt nur ein Schwein zum Abledern.", "1 Aus einem Schwein stellt Ihr Leder her."}},
      {"no pig", [] {}, "2", {"1 Ihr habt kein Schwein zum Abledern."},
       [] { EXPECT_EQ(spi[1].PV[LederCode], 0); }},
      {"negative", [] { spi[1].Schweine = 5; }, "-2",
       {"9998 Spieler 1, Befehl PL: Zahl -2 ist ungültig."}, [] { EXPECT_EQ(spi[1].Schweine, 5); }},
  });
}

TEST_F(HeerversorgTest, VSCapsEachSupplyAndRaisesTheArmy) {
  const std::string values = "1 Die Heereswerte nach der Aufrüstung in Land 1 (1):";
  // The parameters are field, gold, leather, iron and schnaps. With 100 soldiers, gold raises
  // morale by gold × 2 / 100 and iron raises weapons by iron × 100 / 100, each capped at 99, so 30
  // gold gives 0.
  Run(VSProc, {
      {"foreign field", nullptr, "8 100", {"1 VS: Ihr kontrolliert Land 8 (8) nicht."}},
      {"no castle", [] { spi[1].Gold = 100; }, "2 100", {"1 VS 2: In Land 2 (2) steht keine Burg."},
       [] { EXPECT_EQ(spi[1].Gold, 100); }},
      {"off the map", nullptr, "37 100", {"9998 Spieler 1, Befehl VS: Landstrich 37 ist ungültig."}},
      {"negative iron", [] { spi[1].Gold = 100; }, "1 10 0 -1",
       {"9998 Spieler 1, Befehl VS: Zahl -1 ist ungültig."}, [] { EXPECT_EQ(spi[1].Gold, 100); }},
      {"nothing", [] { spi[1].Gold = 0; spi[1].PV[EisenCode] = 0; }, "1 50 0 20 0",
       {"1 VS 1: Ihr habt nichts, um Eure Soldaten zu versorgen."}},
      // (99 - 90) x 100 div 2 + 1 = 451 gold raise morale by Trunc(902 / 100) to 99.
      {"gold to the morale cap", [] { spi[1].Gold = 5000; feld[1].Moral = 90; }, "1 1000",
       {values, "1 Moral: 99, Waffen: 0, Rüstung: 0, HSF: 1.79."},
       [] { EXPECT_EQ(spi[1].Gold, 4549); }},
      {"gold cut to the stock", [] { spi[1].Gold = 30; }, "1 1000",
       {values, "1 Moral: 0, Waffen: 0, Rüstung: 0, HSF: 0.90."},
       [] { EXPECT_EQ(spi[1].Gold, 0); EXPECT_EQ(feld[1].Moral, 0); }},
      {"no soldiers", [] { spi[1].Gold = 100; feld[1].Soldaten = 0; }, "1 10",
       {values, "1 Moral: 2, Waffen: 0, Rüstung: 0, HSF: 0.92."},
       [] { EXPECT_EQ(spi[1].Gold, 99); }},
      {"iron cut to the stock", [] { spi[1].PV[EisenCode] = 50; }, "1 0 0 500",
       {values, "1 Moral: 0, Waffen: 50, Rüstung: 0, HSF: 1.35."},
       [] { EXPECT_EQ(spi[1].PV[EisenCode], 0); }},
      {"iron to the weapons cap", [] { spi[1].PV[EisenCode] = 500; feld[1].Waffen = 98; }, "1 0 0 500",
       // (99 - 98) x 100 div 100 + 1 = 2 units
       {values, "1 Moral: 0, Waffen: 99, Rüstung: 0, HSF: 1.79."},
       [] { EXPECT_EQ(spi[1].PV[EisenCode], 498); }},
      {"pigs for the missing leather",
       [] {
         // With AlSchEingesetzt, the leather still missing for the order, 100 - 30 = 70, is
         // covered by slaughtering 70 pigs, and armour stops at 99.
         SetzeSpSch(1, AlSchEingesetzt);
         spi[1].PV[LederCode] = 30;
         spi[1].Schweine = 200;
       },
       "1 0 100 0 0",
       {"1 VS: Ihr habt Cgubstantin und seinen Gesellen 70 Schweine zur Verfügung gestellt, um "
        "die verlangten Rüstungen herzustellen.",
        values, "1 Moral: 0, Waffen: 0, Rüstung: 99, HSF: 1.79."},
       [] {
         EXPECT_EQ(spi[1].Schweine, 130);
         EXPECT_EQ(spi[1].PV[LederCode], 0);
       }},
      {"one piglet",
       [] {
         // The single pig covers the tenth unit next to the 9 leather, so armour rises by 10.
         SetzeSpSch(1, AlSchEingesetzt);
         spi[1].PV[LederCode] = 9;
         spi[1].Schweine = 1;
       },
       "1 0 10",
       {"1 VS: Ihr habt Cgubstantin und seinen Gesellen ein einziges kleines Ferkel zur Verfügung "
        "gestellt, um die verlangten Rüstungen herzustellen.",
        values, "1 Moral: 0, Waffen: 0, Rüstung: 10, HSF: 0.99."},
       [] { EXPECT_EQ(spi[1].Schweine, 0); }},
      {"no pigs to slaughter", [] { SetzeSpSch(1, AlSchEingesetzt); }, "1 0 10",
       {"1 VS: Ihr habt Cgubstantin und seinen Gesellen kein einziges Schwein zur Verfügung "
        "gestellt, um die verlangten Rüstungen herzustellen.",
        "1 VS 1: Ihr habt nichts, um Eure Soldaten zu versorgen."}},
      {"leather cut without the slaughter", [] { spi[1].PV[LederCode] = 30; spi[1].Schweine = 200; },
       "1 0 100", {values, "1 Moral: 0, Waffen: 0, Rüstung: 30, HSF: 1.17."},
       [] { EXPECT_EQ(spi[1].Schweine, 200); EXPECT_EQ(spi[1].PV[LederCode], 0); }},
      {"schnaps only", [] { spi[1].PV[SchnapsCode] = 20; spi[1].Gold = 100; }, "1 0 0 0 10",
       {values, "1 Moral: 0, Waffen: 0, Rüstung: 0, HSF: 0.90.",
        "1 Außerdem freuen sich die Soldaten über den Schnaps."},
       [] {
         // Schnaps needs no gold: 10 of the 20 go to the field's Besoffenheit.
         EXPECT_EQ(feld[1].Besoffenheit, 10);
         EXPECT_EQ(spi[1].PV[SchnapsCode], 10);
         EXPECT_EQ(spi[1].Gold, 100);
       }},
      {"schnaps beyond 99 drink", [] { spi[1].PV[SchnapsCode] = 500; feld[1].Besoffenheit = 50; },
       "1 0 0 0 500",
       {values, "1 Moral: 0, Waffen: 0, Rüstung: 0, HSF: 0.90.",
        "1 Außerdem freuen sich die Soldaten über den Schnaps."},
       [] { EXPECT_EQ(feld[1].Besoffenheit, 99); EXPECT_EQ(spi[1].PV[SchnapsCode], 0); }},
  });
}

TEST_F(HeerversorgTest, ARBuildsWithTheWoodLeftAndPlacesCartsEverywhere) {
  // The parameters are field, catapults, arrows and carts. A catapult takes 5 wood and one
  // soldier; an arrow takes one wood, left over after the catapults, and one sulphur.
  Run(ARProc, {
      {"foreign field", nullptr, "8 1 1 1", {"1 AR: Ihr kontrolliert Land 8 (8) nicht."}},
      {"off the map", nullptr, "0 1", {"9998 Spieler 1, Befehl AR: Landstrich 0 ist ungültig."}},
      {"wood shared",
       [] {
         // 18 wood: 3 catapults use 15, which leaves 3 wood for 3 of the 4 arrows.
         spi[1].PV[HolzCode] = 18;
         spi[1].PV[SchwefelCode] = 10;
       },
       "1 3 4 0",
       {"1 Ihr baut in Land 1 (1) 3 Katapulte.", "1 AR 1: Ihr habt nur für 3 Brandpfeile Holz.",
        "1 Ihr produziert in Land 1 (1) 3 Brandpfeile."},
       [] {
         EXPECT_EQ(spi[1].PV[HolzCode], 0);
         EXPECT_EQ(spi[1].PV[SchwefelCode], 7);
         EXPECT_EQ(feld[1].Katapulte, 3);
         EXPECT_EQ(feld[1].Brandpfeile, 3);
         EXPECT_EQ(feld[1].Soldaten, 97);
       }},
      {"soldiers short", [] { feld[1].Soldaten = 2; spi[1].PV[HolzCode] = 100; }, "1 5",
       {"1 AR 1: Ihr habt nur für 2 Katapulte Soldaten", "1 Ihr baut in Land 1 (1) 2 Katapulte."},
       [] { EXPECT_EQ(feld[1].Soldaten, 0); EXPECT_EQ(spi[1].PV[HolzCode], 90); }},
      {"wood for one", [] { spi[1].PV[HolzCode] = 7; }, "1 2",
       {"1 AR 1: Ihr habt nur für ein Katapult Holz", "1 Ihr baut in Land 1 (1) ein Katapult."},
       [] { EXPECT_EQ(spi[1].PV[HolzCode], 2); }},
      {"no wood", nullptr, "1 2",
       {"1 AR 1: Ihr habt für kein einziges Katapult Holz"},
       [] { EXPECT_EQ(feld[1].Soldaten, 100); }},
      {"no sulphur", [] { spi[1].PV[HolzCode] = 10; }, "1 0 2",
       {"1 AR 1: Ihr habt für keinen einzigen Brandpfeil Schwefel."},
       [] { EXPECT_EQ(spi[1].PV[HolzCode], 10); }},
      {"sulphur for one", [] { spi[1].PV[HolzCode] = 10; spi[1].PV[SchwefelCode] = 1; }, "1 0 2",
       {"1 AR 1: Ihr habt für nur einen Brandpfeil Schwefel.",
        "1 Ihr produziert in Land 1 (1) einen Brandpfeil."}},
      {"no wood for arrows", [] { spi[1].PV[SchwefelCode] = 5; }, "1 0 2",
       {"1 AR 1: Ihr habt für Brandpfeile kein Holz."}},
      {"carts without a castle", [] { spi[1].PV[KarrenCode] = 3; spi[1].PV[HolzCode] = 50; },
       "2 1 1 5",
       {"1 AR 2: In Land 2 (2) steht keine Burg.",
        "1 Ihr habt nur 3 Karren für die Burg in Land 2 (2).",
        "1 Ihr stellt 3 Karren in Land 2 (2) bereit."},
       [] {
         // Without a castle on field 2, the catapults and arrows are refused and no wood is spent,
         // but the carts are still placed, cut to the 3 held.
         EXPECT_EQ(feld[2].Wagen, 3);
         EXPECT_EQ(feld[2].Katapulte, 0);
         EXPECT_EQ(spi[1].PV[KarrenCode], 0);
         EXPECT_EQ(spi[1].PV[HolzCode], 50);
       }},
      {"no carts", nullptr, "1 0 0 2", {"1 AR: Karren habt Ihr nicht."}},
      {"all carts asked", [] { spi[1].PV[KarrenCode] = 4; }, "1 0 0 4",
       {"1 Ihr stellt 4 Karren in Land 1 (1) bereit."}, [] { EXPECT_EQ(feld[1].Wagen, 4); }},
  });
}

TEST_F(HeerversorgTest, ULHandsTheLanceToAnOwnCastleOnly) {
  // The lance needs UnheiligeLanze and goes only to a field with the tribe's own castle; it sets
  // LanzenSchalter there and the tribe keeps its switch.
  Run(ULProc, {
      {"no lance", nullptr, "8", {"1 UL 8: Ihr habt keine Unheilige Lanze."}},
      {"foreign castle", [] { SetzeSpSch(1, UnheiligeLanze); }, "8",
       {"1 UL: In Land 8 (8) steht keine Burg von Euch."},
       [] { EXPECT_FALSE(LiesFeldSch(8, LanzenSchalter)); }},
      {"own field without castle", [] { SetzeSpSch(1, UnheiligeLanze); }, "2",
       {"1 UL: In Land 2 (2) steht keine Burg von Euch."}},
      {"off the map", [] { SetzeSpSch(1, UnheiligeLanze); }, "99",
       {"9998 Spieler 1, Befehl UL: Landstrich 99 ist ungültig."}},
      {"own castle", [] { SetzeSpSch(1, UnheiligeLanze); }, "1",
       {"1 Ihr habt die Unheilige Lanze Eurem Heer in Land 1 (1) zur Verfügung gestellt."},
       [] {
         EXPECT_TRUE(LiesFeldSch(1, LanzenSchalter));
         EXPECT_TRUE(LiesSpSch(1, UnheiligeLanze));
       }},
  });
}

TEST_F(HeerversorgTest, ThePartsExamplesPassTheSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  // The switches AL and UL need are set so that their example lines pass the syntax test.
  SetzeSpSch(1, ALSch);
  SetzeSpSch(1, UnheiligeLanze);
  for (const char* order : {"AL", "PL 0", "PL 5", "VS 1 0 100 0 0", "VS 1 10", "AR 1 3 4 0",
                            "AR 2 1 1 5", "UL 1"})
    EXPECT_EQ(ShippedSyntax(order), 0) << order;
  // VS and UL on field 8 fail the syntax test as well as the handler, and an extra parameter is
  // refused.
  EXPECT_EQ(ShippedSyntax("VS 8 100"), Syntaxfehler);
  EXPECT_EQ(ShippedSyntax("UL 8"), Syntaxfehler);
  EXPECT_EQ(ShippedSyntax("AL 1"), ZuvieleParameter);
  EXPECT_EQ(ShippedSyntax("AR 1 3 4 0 1"), ZuvieleParameter);
}

}  // namespace
}  // namespace gub
