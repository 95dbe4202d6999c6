/*
 * Tests the army movement phase on a 6 x 6 world: how HB orders are looked up and parsed, the
 * spells handled before the marches, and single marches through Einzelbewegung. Each test places
 * armies with Heer, sets field switches or tribe values, then runs Bewegung, Einzelbewegung or
 * HBProc. It then checks field and tribe state and the report lines drained by TakeLines. Marsch
 * checks and strips the two header lines that open every march report, so the expectations list
 * only the steps. Dice are pinned with ScriptRandom where lakes or hordes roll, and looped cases
 * call BuildWorld again so each case starts fresh.
 */
#include "turn/warfare/bewegung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace gub {
namespace {

// The world of 6 x 6 fields (row 1: fields 1..6, row 2: 7..12, ...) with
// the phase's tables, an empty order list and the five spells of the
// marches, which casters of magic level 99 never fail.
class BewegungTest : public test::WarfareTest {
 protected:
  // The base world comes first, then the phase's tables and an empty command store. Zaubi slots
  // 1..5 get the five march spells, and Spellanzahl says that five are in use.
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    Feldzugtabellen();
    InitCmd();
    ZeigeBefehle = false;
    Zaubi[1] = ZauberspruchTyp{SchirmZ, "SCHIRM", 0, 2, 0, Friedlich, false};
    Zaubi[2] = ZauberspruchTyp{IllusionZ, "ILLUSION", 0, 2, 1, Friedlich, false};
    Zaubi[3] = ZauberspruchTyp{TeleportZ, "TELEPORT", 0, 5, 1, Friedlich, false};
    Zaubi[4] = ZauberspruchTyp{HintertuerZ, "HINTERTÜR", 0, 5, 0, Friedlich, false};
    Zaubi[5] = ZauberspruchTyp{GlockenZ, "GLOCKE", 0, 10, 0, Friedlich, false};
    Spellanzahl = 5;
    // Every tribe 1..5 gets magic level 99 and 1000 gold. The gold checks below start from these
    // 1000 G, for example 1000 to 740 after three paid steps.
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].MN = 99;
      spi[sp].Gold = 1000;
    }
  }
  // The stored orders are reset before the base teardown runs.
  void TearDown() override {
    ResetBefListe();
    WarfareTest::TearDown();
  }
  // Stores the line as a new order under the current Befehlszahl, in the form "tribe HB field
  // ...".
  static void Befehl(const std::string& Zeile) { StoreCmd(Befehlszahl, Zeile); }
  // Puts spell and target into the tribe's first active slot and sets its Natternblut stock, 20 by
  // default. Tests read ActiveSpell[1][ZaubiCode] afterwards: 0 means the spell was used up, and
  // the spell code means it is still waiting.
  static void Zauber(int32_t sp, int32_t Spruch, int32_t Ziel, int32_t Natternblut = 20) {
    spi[sp].ActiveSpell[1] = {{static_cast<int16_t>(Spruch), static_cast<int16_t>(Ziel)}};
    spi[sp].PV[NatternblutCode] = Natternblut;
  }
  // The lines behind the march's head of tribe sp's army from f.
  static std::vector<std::string> Kopf(int32_t sp, int32_t f) {
    const std::string s = std::to_string(sp);
    // For tribe 1 from field 2 the second line names "Land 2 (2)". The field's number serves as
    // both its name and its bracketed number, as in every report line here.
    return {s + " ", s + " \x1c" "FTEuer Heer aus Land " + std::to_string(f) + " (" + std::to_string(f) + ")\x1c" "ft:"};
  }
  // If the report has fewer than two lines, the header check fails and the lines come back
  // unstripped. Rest is the order's tail: the campaign kind first, then the route starting at the
  // home field.
  std::vector<std::string> Marsch(int32_t sp, int32_t f, const std::string& Rest) {
    Einzelbewegung(sp, f, Rest);
    std::vector<std::string> lines = TakeLines();
    const std::vector<std::string> k = Kopf(sp, f);
    EXPECT_TRUE(lines.size() >= 2 && std::equal(k.begin(), k.end(), lines.begin())) << Rest;
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
  }
};

// ---- The order lookup ------------------------------------------------------------

TEST_F(BewegungTest, TheControllersFirstLineIsTakenAndOthersAreAnswered) {
  // Only tribe 1 has an army, on its own field 2. Tribe 2's order for field 2 and tribe 1's order
  // for field 12 both get a "kein Heer" answer.
  feld[2].Kontrolleur = 1;
  Heer(2, 10);
  MakeComputerLed(1);
  Befehl("2 HB 2 0 0 1 3");
  Befehl("1 HB 12 0 0 1 13");  // another army: "HB 2 " is not in it
  // The first matching order wins. Its kind 1 is stored as Feldzugart 2, one above the kind, with
  // target 3. The later kind-2 order for the same field is not taken.
  Befehl("1 HB 2 0 0 1 3");
  Befehl("1 HB 2 0 0 2 3 4");
  Bewegung();
  EXPECT_EQ(feld[2].Feldzugart, 2);
  EXPECT_EQ(feld[2].Bewegungsziel, 3);
  EXPECT_TRUE(schonbewegt[2]);
  const std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "2 Heeresbewegung: In Land 2 (2) steht kein Heer von Euch."), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 Heeresbewegung: In Land 12 (12) steht kein Heer von Euch."), 1);
  // Exactly one march header shows that field 2 marched once despite two orders.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Kopf(1, 2)[1]), 1);
}

// Each rejected order produces one line prefixed 9998 and no march. Feldzugart, target and
// supported field stay 0, and no gold is spent. Kind 7 is refused, as is a support field outside
// 1..36 (0 and 37).
TEST_F(BewegungTest, RefusedKindsAndSupportedFieldsLeaveTheArmyAtHome) {
  struct Fall {
    const char* Befehl;
    std::string Zeile;
  };
  for (const Fall& c : {Fall{"1 HB 2 0 0 7 3", "9998 Spieler 1, Befehl HB: Zahl 7 ist ungültig."},
                        Fall{"1 HB 2 0 0 0 0 3", "9998 Spieler 1, Befehl HB: Landstrich 0 ist ungültig."},
                        Fall{"1 HB 2 0 0 0 37 3", "9998 Spieler 1, Befehl HB: Landstrich 37 ist ungültig."}}) {
    BuildWorld();
    feld[2].Kontrolleur = 1;
    Heer(2, 10);
    Befehl(c.Befehl);
    Bewegung();
    EXPECT_EQ(TakeLines(), std::vector<std::string>{c.Zeile}) << c.Befehl;
    EXPECT_EQ(feld[2].Feldzugart, 0);
    EXPECT_EQ(feld[2].Bewegungsziel, 0);
    EXPECT_EQ(feld[2].Unterstuetzter, 0);
    EXPECT_EQ(spi[1].Gold, 1000);
  }
  // A support names its field before the route.
  BuildWorld();
  feld[2].Kontrolleur = 1;
  Heer(2, 10);
  // Kind 0 is a support: the number after it (15) becomes Unterstuetzter, the route follows, and
  // Feldzugart is stored as 1.
  Befehl("1 HB 2 0 0 0 15 3");
  Bewegung();
  EXPECT_EQ(feld[2].Feldzugart, 1);
  EXPECT_EQ(feld[2].Unterstuetzter, 15);
  EXPECT_EQ(feld[2].Bewegungsziel, 3);
}

TEST_F(BewegungTest, HBOrdersPassTheShippedSyntaxTest) {
  // The syntax check gets a game number and a turn limit before parsing. The layout is HB, field,
  // gold, mercenary pay, kind, then the route or the supported field.
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("HB 1 10 0 1 2 3"), 0);        // a gold raid over 2 to 3
  EXPECT_EQ(ShippedSyntax("HB 1 0 0 0 15 2 8 15"), 0);   // supporting the army of 15
  EXPECT_EQ(ShippedSyntax("HB 1 5 100 4 2 3 4 5"), 0);   // an expulsion, mercenaries paid
  EXPECT_EQ(ShippedSyntax("HB 1 5 0 2 7"), 0);            // a slave raid next door
  // Kinds 0, 1, 2 and 4 pass above. Kind 5 is rejected.
  EXPECT_NE(ShippedSyntax("HB 1 5 0 5 2"), 0);            // no such campaign
}

// ---- The spells before the marches ------------------------------------------------

TEST_F(BewegungTest, TheShieldCostsMoreAdderBloodEachTime) {
  // The blood needed grows with Schirmzaehler. Counter 1 needs 3 (2 fails), counter 2 takes 5,
  // counter 3 needs 8 (7 fails). On success exactly that much is used, so the stock drops to 0 in
  // these cases.
  struct Fall {
    int16_t Zaehler;
    int32_t Natternblut;
    bool Gelingt;
  };
  for (const Fall& c : {Fall{1, 3, true}, Fall{2, 5, true}, Fall{3, 8, true}, Fall{3, 7, false}, Fall{1, 2, false}}) {
    BuildWorld();
    spi[1].Schirmzaehler = c.Zaehler;
    Zauber(1, SchirmZ, 0, c.Natternblut);
    Schirmwirkung();
    EXPECT_EQ(LiesFeldSch(1, Schirmschalter), c.Gelingt) << c.Zaehler << " " << c.Natternblut;
    EXPECT_EQ(spi[1].PV[NatternblutCode], c.Gelingt ? 0 : c.Natternblut);
    // The counter rises only on success. The spell slot is cleared either way.
    EXPECT_EQ(spi[1].Schirmzaehler, c.Zaehler + (c.Gelingt ? 1 : 0));
    EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 0);
    EXPECT_EQ(TakeLines(), c.Gelingt ? std::vector<std::string>{"1 SCHIRM ist erfolgreich."}
                                     : std::vector<std::string>{"1 Eure Magier haben sich versammelt, um einen SCHIRM "
                                                                "auszusprechen. Allein, es fehlt an Natternblut."});
  }
  // With counter 0, a stock of 2 suffices. This first shield also writes the three extra lines
  // shown, and the counter becomes 1.
  BuildWorld();
  Zauber(1, SchirmZ, 0, 2);
  Schirmwirkung();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 SCHIRM ist erfolgreich.", "1 .RC x", "1 Zusatzschirm", "1 .RC x"}));
  EXPECT_EQ(spi[1].Schirmzaehler, 1);
}

TEST_F(BewegungTest, IllusionBellAndBackDoor) {
  // Bewegung handles all pending spells. Illusion marks its target field, or the caster's home
  // when the target is 0 (field 22 for tribe 4). The bell marks field 8, and the back door sets a
  // tribe switch instead of a field switch.
  Zauber(1, IllusionZ, 20);
  Zauber(2, GlockenZ, 0);
  Zauber(3, HintertuerZ, 0);
  Zauber(4, IllusionZ, 0);  // no field: its own home
  // With field 36 unowned, tribe 5's bell is not cast, so its spell code stays in the slot while
  // tribes 1..4 are cleared.
  feld[36].Spielernr = 0;   // tribe 5 is gone: its bell stays unrung
  Zauber(5, GlockenZ, 0);
  Bewegung();
  EXPECT_TRUE(LiesFeldSch(20, Illuschalter));
  EXPECT_TRUE(LiesFeldSch(22, Illuschalter));
  EXPECT_TRUE(LiesFeldSch(8, Glockenschalter));
  EXPECT_TRUE(LiesSpSch(3, HintertuerSchalter));
  EXPECT_FALSE(LiesFeldSch(36, Glockenschalter));
  for (int sp = 1; sp <= 4; ++sp) EXPECT_EQ(spi[sp].ActiveSpell[1][ZaubiCode], 0) << sp;
  EXPECT_EQ(spi[5].ActiveSpell[1][ZaubiCode], GlockenZ);
}

TEST_F(BewegungTest, AnIllusionStopsTheMarchThere) {
  Heer(1, 10);
  // The supply for field 2 is still paid (10 soldiers: 10 / 5 = 2 G) before the illusion halts the
  // army there, so 2 becomes its target.
  SetzeFeldSch(2, Illuschalter);
  EXPECT_EQ(Marsch(1, 1, "1 2 3"), (std::vector<std::string>{
                                       "1 Für den Nachschub nach Land 2 (2) (Ebene) zahlt Ihr 2 G.",
                                       "1 Eine Illusion in Land 2 (2) läßt Euer Heer innehalten."}));
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
}

// ---- Marches ------------------------------------------------------------------------

TEST_F(BewegungTest, ARouteNotAdjacentStopsAtHome) {
  // Field 3 is not next to field 1, so the army stays at 1. The kind is still stored as 2, and
  // nothing is paid.
  Heer(1, 10);
  EXPECT_EQ(Marsch(1, 1, "1 3 4"), std::vector<std::string>{"1 Land 1 (1) und Land 3 (3) sind nicht benachbart."});
  EXPECT_EQ(feld[1].Bewegungsziel, 1);
  EXPECT_EQ(feld[1].Feldzugart, 2);
  EXPECT_EQ(spi[1].Gold, 1000);
}

TEST_F(BewegungTest, SuppliesAlongTheRoute) {
  struct Fall {
    int32_t Wagen;
    int32_t Gold;
    int32_t Ziel;
    int32_t GoldDanach;
  };
  // With 100 soldiers, the three paid steps 1 to 2 to 3 to 4 cost 260 G without wagons and 140 G
  // with 20 wagons. With only 70 G, the first step costs 20 G and the second cannot be paid, so
  // the army stops at 2 with 50 G.
  for (const Fall& c : {Fall{0, 1000, 4, 740}, Fall{20, 1000, 4, 860}, Fall{0, 70, 2, 50}}) {
    BuildWorld();
    MakeComputerLed(1);
    Heer(1, 100);
    feld[1].Wagen = c.Wagen;
    spi[1].Gold = c.Gold;
    Einzelbewegung(1, 1, "1 2 3 4");
    EXPECT_EQ(feld[1].Bewegungsziel, c.Ziel) << c.Wagen << " " << c.Gold;
    EXPECT_EQ(spi[1].Gold, c.GoldDanach) << c.Wagen << " " << c.Gold;
  }
  // Own castles and hordes on the way are free and keep the price low.
  BuildWorld();
  Heer(1, 100);
  // Tribe 1's castle on 2 and its horde on 3 make those steps free. The first paid step, to 4,
  // then costs only 20 G. Fields 3 and 4, previously under tribe 0, pass to tribe 1 as the army
  // goes through.
  feld[2].Kontrolleur = 1;
  feld[2].Burgklasse = 1;
  feld[3].Gubhortbesitzer = 1;
  EXPECT_EQ(Marsch(1, 1, "1 2 3 4"),
            (std::vector<std::string>{"1 Eure Burg in Land 2 (2) erspart Euch die Nachschubkosten.",
                                      "1 Euer Gubhort in Land 3 (3) (Ebene) erspart Euch die Nachschubkosten.",
                                      "0 ", "0 Ihr verliert die Kontrolle über \x1c" "FTLand 3 (3)\x1c" "ft an Stamm 1.",
                                      "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 3 (3)\x1c" "ft.",
                                      "1 Für den Nachschub nach Land 4 (4) (Ebene) zahlt Ihr 20 G.",
                                      "0 ", "0 Ihr verliert die Kontrolle über \x1c" "FTLand 4 (4)\x1c" "ft an Stamm 1.",
                                      "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 4 (4)\x1c" "ft."}));
  EXPECT_EQ(feld[1].Bewegungsziel, 4);
  EXPECT_EQ(feld[4].Kontrolleur, 1);
  // An unpaid step: one field back.
  BuildWorld();
  Heer(1, 100);
  spi[1].Gold = 70;
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3 4");
  EXPECT_EQ(lines.back(), "1 Ihr könnt den Nachschub nach Land 3 (3) (Ebene) nicht mehr bezahlen.");
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
  EXPECT_EQ(feld[3].Kontrolleur, 0);
}

TEST_F(BewegungTest, RaftsOverALake) {
  struct Fall {
    int32_t Mann;
    int32_t Holz;
    int32_t Verbraucht;  // 0: not enough wood
  };
  // Wood needed is one per ten soldiers, rounded up: 1 or 10 men take 1, and 11 men take 2. Supply
  // is Mann / 5 in integer division, so 1 man pays 0 G. Without enough wood the army stays home
  // and keeps its wood, but the supply line still appears.
  for (const Fall& c : {Fall{1, 1, 1}, Fall{10, 1, 1}, Fall{11, 2, 2}, Fall{11, 1, 0}}) {
    BuildWorld();
    Heer(1, c.Mann);
    feld[2].Terrainart = See;
    spi[1].PV[HolzCode] = c.Holz;
    ScriptRandom({0.99});  // no lake event
    const std::vector<std::string> lines = Marsch(1, 1, "1 2");
    const std::string Preis = "1 Für den Nachschub nach Land 2 (2) (See) zahlt Ihr " + std::to_string(c.Mann / 5) + " G.";
    if (c.Verbraucht > 0) {
      EXPECT_EQ(lines, (std::vector<std::string>{Preis, "1 Euer Heer setzt in Land 2 (2) über und verbraucht dabei " +
                                                            std::to_string(c.Verbraucht) + " e Holz für die Flöße."}));
      EXPECT_EQ(feld[1].Bewegungsziel, 2);
      EXPECT_EQ(feld[1].Seequerungen, 1);
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{
                           Preis, "1 In Land 2 (2) bräuchtet Ihr 2 e Holz für die Flöße, die Ihr nicht habt."}));
      EXPECT_EQ(feld[1].Bewegungsziel, 1);
    }
    EXPECT_EQ(spi[1].PV[HolzCode], c.Holz - c.Verbraucht);
  }
}

TEST_F(BewegungTest, ALakeCrossedAgainInTheNextMarchCountsAgain) {
  // Crossing lake 2 twice in one march adds only one to Seequerungen. A later march adds another.
  feld[2].Terrainart = See;
  spi[1].PV[HolzCode] = 10;
  Heer(1, 10);
  ScriptRandom({0.99, 0.99});
  Marsch(1, 1, "1 2 1 2");  // the second crossing yawns
  EXPECT_EQ(feld[1].Seequerungen, 1);
  ScriptRandom({0.99});
  Marsch(1, 1, "1 2");
  EXPECT_EQ(feld[1].Seequerungen, 2);
}

TEST_F(BewegungTest, TheSeaRouteCrossesAWholeLake) {
  // Fields 2, 3 and 4 form one lake. Without Quicksee on the home field, 2 to 5 is just a
  // non-adjacent step and the march stops at 2.
  for (const int32_t f : {2, 3, 4}) feld[f].Terrainart = See;
  spi[1].PV[HolzCode] = 10;
  Heer(1, 10);
  ScriptRandom({0.99});
  EXPECT_EQ(Marsch(1, 1, "1 2 5").back(), "1 Land 2 (2) und Land 5 (5) sind nicht benachbart.");
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
  BuildWorld();
  for (const int32_t f : {2, 3, 4}) feld[f].Terrainart = See;
  spi[1].PV[HolzCode] = 10;
  Heer(1, 10);
  // With Quicksee, a step from lake field 2 may reach field 5, which borders the lake at 4.
  SetzeFeldSch(1, Quicksee);
  ScriptRandom({0.99});
  Einzelbewegung(1, 1, "1 2 5");
  EXPECT_EQ(feld[1].Bewegungsziel, 5);
  Einzelbewegung(1, 1, "1 2 6");  // 6 touches no lake
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
}

TEST_F(BewegungTest, HordesSpareTheirOwnersAndClanBrothers) {
  struct Fall {
    int32_t Besitzer;
    int32_t Clan;
  };
  // The horde's owner, or a tribe sharing the army's clan 3, causes no losses: 10 soldiers and a
  // horde of 5 both stay.
  for (const Fall& c : {Fall{1, 0}, Fall{2, 3}}) {
    BuildWorld();
    Heer(1, 10);
    spi[1].Clan = 3;
    spi[2].Clan = static_cast<int16_t>(c.Clan);
    feld[2].Gubhortbesitzer = static_cast<int16_t>(c.Besitzer);
    feld[2].Gubhortstaerke = 5;
    feld[2].Gubhortqualitaet = 16;
    Einzelbewegung(1, 1, "1 2");
    EXPECT_EQ(feld[1].Soldaten, 10) << c.Besitzer;
    EXPECT_EQ(feld[2].Gubhortstaerke, 5) << c.Besitzer;
  }
}

// An enemy horde of 2 on the route fights the passing army. Both its soldiers die, so the horde is
// destroyed and its owner cleared. The army loses 2 of 10 and still reaches 3.
TEST_F(BewegungTest, AHordeDestroyedByThePassingArmy) {
  Heer(1, 10);
  feld[2].Gubhortbesitzer = 2;
  feld[2].Gubhortstaerke = 2;
  feld[2].Gubhortqualitaet = 16;
  ScriptRandom({0, 0, 0, 0, 0, 0});  // two horde soldiers hit; both of the two dead strike back
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3");
  // All six scripted draws must be consumed, tying the fight to exactly this number of rolls.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_TRUE(HasRun(lines, {"2 ", "2 Euer Gubhort in Land 2 (2) raubt 2 Soldaten des Heeres aus Land 1 (1) das Leben.",
                             "2 2 Gubhortsoldaten sterben dabei.",
                             "2 Alle Soldaten des Gubhorts sind verstorben und der Gubhort damit vernichtet.",
                             "1 Durch einen Überfall aus einem Gubhort verliert Euer Heer 2 Soldatengubs."}));
  EXPECT_EQ(feld[1].Soldaten, 8);
  EXPECT_EQ(feld[2].Gubhortbesitzer, 0);
  EXPECT_EQ(feld[1].Bewegungsziel, 3);
}

TEST_F(BewegungTest, AHordeThatKillsEveryone) {
  Heer(1, 1);
  feld[2].Gubhortbesitzer = 2;
  feld[2].Gubhortstaerke = 3;
  feld[2].Gubhortqualitaet = 16;
  // A single soldier against a horde of 3 is wiped out. The target becomes 0 and the horde stays
  // at 3.
  ScriptRandom({0, 0, 0, 0.5});  // three hits, one victim: the horde loses nobody
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3");
  EXPECT_EQ(lines.back(), "1 Euer Heer ist aufgerieben.");
  EXPECT_TRUE(HasLine(lines, "2 Euer Gubhort in Land 2 (2) raubt einem Soldaten des Heeres aus Land 1 (1) das Leben."));
  EXPECT_EQ(feld[2].Gubhortstaerke, 3);
  EXPECT_EQ(feld[1].Bewegungsziel, 0);
}

TEST_F(BewegungTest, TheMolochStopsBeforeAColossusButNotAtTheTarget) {
  Heer(1, 10);
  // The Moloch switch sits on the army's home field. A colossus on an enemy field along the route
  // stops the march there to run the campaign.
  SetzeFeldSch(1, MolochSchalter);
  SetzeFeldSch(2, KolossSchalter);
  feld[2].Kontrolleur = 2;
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3");
  EXPECT_EQ(lines.back(), "1 Euer Moloch spürt die Gegenwart eines Kolosses. Euer Heer hält an und versucht, den "
                          "Feldzug in Land 2 (2) auszuführen.");
  EXPECT_EQ(feld[1].Bewegungsziel, 2);
  BuildWorld();
  Heer(1, 10);
  SetzeFeldSch(1, MolochSchalter);
  // When the colossus is on the target field itself, no stop message is written and the army ends
  // at 3 as ordered.
  SetzeFeldSch(3, KolossSchalter);
  feld[3].Kontrolleur = 2;
  Einzelbewegung(1, 1, "1 2 3");
  EXPECT_FALSE(HasLine(TakeLines(), "1 Euer Moloch spürt die Gegenwart eines Kolosses. Euer Heer hält an und versucht, "
                                    "den Feldzug in Land 3 (3) auszuführen."));
  EXPECT_EQ(feld[1].Bewegungsziel, 3);
}

TEST_F(BewegungTest, Teleports) {
  // A home army with a teleport jumps straight to the spell's field. No supply is paid, and the
  // spell slot is cleared.
  Heer(1, 10);
  Zauber(1, TeleportZ, 20);
  EXPECT_EQ(Marsch(1, 1, "1 2 3"), (std::vector<std::string>{"1 TELEPORT ist erfolgreich.",
                                                              "1 Euer Stammesheer teleportiert nach Land 20 (20)."}));
  EXPECT_EQ(feld[1].Bewegungsziel, 20);
  EXPECT_EQ(spi[1].Gold, 1000);
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], 0);
  // To the home field: the advisers take the route's last field.
  BuildWorld();
  Heer(1, 10);
  // A target equal to the home field is replaced by the route's last field, 3.
  Zauber(1, TeleportZ, 1);
  EXPECT_EQ(Marsch(1, 1, "1 2 3"),
            (std::vector<std::string>{
                "1 TELEPORT ist erfolgreich.",
                "1 Eure Berater grübeln intensiv über Euren Teleportzauber nach, dessen Ziel Ihr nicht korrekt bzw. gar "
                "nicht angegeben habt.",
                "1 Sie haben eine Idee: Ihr meintet sicherlich einen Teleport nach Land 3 (3).",
                "1 Euer Stammesheer teleportiert nach Land 3 (3)."}));
  EXPECT_EQ(feld[1].Bewegungsziel, 3);
  // Without soldiers.
  BuildWorld();
  // Per the spell's report, no soldiers went along, so the army ends with target 0.
  Heer(1, 10, 0, 10);
  Zauber(1, TeleportZ, 20);
  EXPECT_EQ(Marsch(1, 1, "1 2 3").back(), "1 Allerdings habt Ihr zwar den TELEPORT-Spruch erfolgreich aussprechen "
                                          "lassen, aber keine Soldaten mitgeschickt.");
  EXPECT_EQ(feld[1].Bewegungsziel, 0);
  // Only the home army teleports.
  BuildWorld();
  // The march from field 2, not the tribe's home, ignores the teleport. It marches normally to 3,
  // and the spell waits in its slot.
  feld[2].Kontrolleur = 1;
  Heer(2, 10);
  Zauber(1, TeleportZ, 20);
  Einzelbewegung(1, 2, "1 3");
  EXPECT_EQ(feld[2].Bewegungsziel, 3);
  EXPECT_EQ(spi[1].ActiveSpell[1][ZaubiCode], TeleportZ);
}

TEST_F(BewegungTest, HermitagesGoldPursesAndTheIsland) {
  Heer(1, 10);
  SetzeFeldSch(2, MystikfeldErf);
  SetzeFeldSch(3, GoldboersenSch);
  // The island lies on field 4 of the route. With Freigabelevel 2, passing it gives tribe 1 its
  // control, and the march goes on to 5.
  all.VodarevuOrt = 4;
  Freigabelevel = 2;
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3 4 5");
  EXPECT_TRUE(HasRun(lines, {"1 Das Heer zieht an einer \x1c" "FTEinsiedelei\x1c" "ft vorüber.",
                             "1 Eure Berater meinen, Ihr solltet diesen Landstrich mit möglichst vielen Eurer Soldaten "
                             "belagern."}));
  EXPECT_TRUE(HasLine(lines, "1 Börsenfeld"));
  EXPECT_TRUE(HasLine(lines, "1 Euer Heer zieht an einer kleinen Insel vorbei."));
  EXPECT_EQ(all.VodarevuKontrolleur, 1);
  EXPECT_EQ(feld[1].Bewegungsziel, 5);
}

TEST_F(BewegungTest, APassingArmyPaysTheTollAndTheOwnerHearsOfItOncePerOwnMarch) {
  for (const int32_t f : {1, 2}) {
    Heer(f, 10);
    feld[f].Kontrolleur = 1;
  }
  feld[3].Kontrolleur = 2;
  feld[3].Burgklasse = 1;
  feld[3].Durchzugstatus = 2;
  // Counts lines that are exactly "2 ", the opening line of a tribe-2 report block. It shows how
  // often tribe 2's report was opened.
  auto Leerzeilen = [this] {
    const std::vector<std::string> lines = TakeLines();
    return std::count(lines.begin(), lines.end(), "2 ");
  };
  // Passing tribe 2's castle on 3 with Durchzugstatus 2 costs the 10-soldier army a 10 G toll paid
  // to tribe 2.
  Einzelbewegung(1, 1, "1 2 3 4");
  EXPECT_EQ(feld[1].Bewegungsziel, 4);
  EXPECT_EQ(spi[2].Gold, 1010);
  Einzelbewegung(1, 2, "1 3 4");
  // These lines include both passing marches, yet tribe 2's block was opened once. A second
  // opening follows only after tribe 2's own march.
  EXPECT_EQ(Leerzeilen(), 1);
  Heer(8, 10);
  Einzelbewegung(2, 8, "1 9");  // tribe 2's own march
  TakeLines();
  Einzelbewegung(1, 2, "1 3 4");
  EXPECT_EQ(Leerzeilen(), 1);
  // The castle as the target applies no rule.
  Einzelbewegung(1, 2, "1 3");
  // 1000 + 3 tolls of 10 G = 1030, less 2 G supply for tribe 2's 10-soldier march from 8 to 9. The
  // march ending at the castle pays no toll.
  EXPECT_EQ(spi[2].Gold, 1028);  // three tolls, less the supply of its own march
}

TEST_F(BewegungTest, AnArmyLostAtACastleOnTheWayIsReportedDestroyed) {
  Heer(1, 9);
  feld[2].Kontrolleur = 2;
  feld[2].Burgklasse = 1;
  // Durchzugstatus 4 makes the castle's army fight the passing army. Nine soldiers are lost, the
  // army is reported destroyed, and field 2 stays with tribe 2.
  feld[2].Durchzugstatus = 4;
  Heer(2, 20, 0, 20);  // twice as strong: stops and kills all nine
  const std::vector<std::string> lines = Marsch(1, 1, "1 2 3");
  EXPECT_TRUE(HasRun(lines, {"1 Ihr habt 9 Soldatengubs verloren.", "1 Euer Heer ist aufgerieben."}));
  EXPECT_EQ(feld[1].Bewegungsziel, 0);
  EXPECT_EQ(feld[2].Kontrolleur, 2);
}

TEST_F(BewegungTest, TheArmyPhaseRaidsAtTheEndOfTheMarch) {
  MakeComputerLed(2);
  Heer(1, 50);
  feld[8].Burgklasse = 1;  // the target's castle applies no passage rule
  Heer(8, 5);
  spi[2].Gold = 500;
  // A kind-1 order from field 1 over 2 to 8. HBProc runs the whole phase: order lookup, march (50
  // soldiers pay 10 G for field 2), then the raid at the target.
  Befehl("1 HB 1 0 0 1 2 8");
  HBProc();
  const std::vector<std::string> lines = TakeLines();
  EXPECT_TRUE(HasRun(lines, {Kopf(1, 1)[1], "1 Für den Nachschub nach Land 2 (2) (Ebene) zahlt Ihr 10 G."}));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("1 ", 0) == 0 && l.find("Raubzug") != std::string::npos && l.find("Land 8 (8)") != std::string::npos;
  }));
  // The phase clears Bewegungsziel again after the raids, so no target is left behind.
  EXPECT_EQ(feld[1].Bewegungsziel, 0);  // reset at the phase's end
}

}  // namespace
}  // namespace gub
