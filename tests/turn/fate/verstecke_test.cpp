/*
 * Tests the OH (hideout), HV (castle transfer), KR (crown of death) and CH orders. Each table case
 * gives a name, a setup callback or nullptr, the order's argument string, the report lines
 * expected in order, and an optional check of the world afterwards. Every case starts from the
 * FateTest world. Expected lines begin with the number of the report they go to: 9998 for an
 * invalid-field error, 9999 for news to everyone.
 */
#include "turn/fate/verstecke.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "support/fate_world.h"

namespace gub {
namespace {

using test::kHome;

class VersteckeTest : public test::FateTest {};

// kFT and kft bracket stretches of text in the expected lines, so any line carrying highlighted
// text must be built from these two pieces.
const std::string kFT = "\x1c" "FT";
const std::string kft = "\x1c" "ft";

// Tribe 1 with gold and a home army; tribe 2's hideout on field 2 of
// strength S and twice the quality of tribe 1's home army.
std::function<void()> Hideout(int32_t S) {
  // The defending hideout gets twice the quality of tribe 1's home army, so the attack outcomes
  // below depend on both strength and quality.
  return [S] {
    spi[1].Gold = 20000;
    feld[kHome[1]].Soldaten = 1000;
    feld[2].Gubhortbesitzer = 2;
    feld[2].Gubhortstaerke = S;
    feld[2].Gubhortqualitaet = 2 * Soldatenqualitaet(kHome[1]);
  };
}

// OH costs 50 gold per soldier. The number sent is cut to what the gold pays for, and also to a
// third of the home army. An order above 32767 is clamped to 32767.
TEST_F(VersteckeTest, OHSendsAThirdOfTheHomeArmyForFiftyGoldEach) {
  const auto army = [](int32_t gold, int32_t soldiers) {
    return [gold, soldiers] {
      spi[1].Gold = gold;
      feld[kHome[1]].Soldaten = soldiers;
    };
  };
  // The first case traces the gold cap. 30 soldiers need 1500 G, but 1000 G pays for only 20.
  // Those 20 are sent and all the gold is spent.
  Run(OHProc,
      {
          {"1000 gold for 30: the gold sends 20", army(1000, 300), "2 30",
           {"1 OH: Ihr habt nicht die erforderlichen 1500 G für die von Euch nach Land 2 (2) zu "
            "schickenden Soldaten.",
            "1 Für einen Gubhort in Land 2 (2) setzt Ihr 1000 G und 20 Stammesheersoldaten ein.",
            "1 Ihr habt in Land 2 (2) einen Gubhort eingerichtet."},
           [] {
             // Both the gold and the home army drop by exactly what was spent: 1000 - 1000 = 0
             // gold and 300 - 20 = 280 soldiers.
             EXPECT_EQ(spi[1].Gold, 0);
             EXPECT_EQ(feld[kHome[1]].Soldaten, 280);
             EXPECT_EQ(feld[2].Gubhortbesitzer, 1);
             EXPECT_EQ(feld[2].Gubhortstaerke, 20);
             // A new hideout takes the home army's quality.
             EXPECT_DOUBLE_EQ(feld[2].Gubhortqualitaet, Soldatenqualitaet(kHome[1]));
           }},
          {"1000 gold for 30, 45 at home: a third is 15", army(1000, 45), "2 30",
           {"1 OH: Ihr habt nicht die erforderlichen 1500 G für die von Euch nach Land 2 (2) zu "
            "schickenden Soldaten.",
            "1 OH 2: Ihr könnt höchstens 15 Soldaten dazu \"überreden\", in den geplanten Gubhort zu "
            "ziehen.",
            "1 Für einen Gubhort in Land 2 (2) setzt Ihr 750 G und 15 Stammesheersoldaten ein.",
            "1 Ihr habt in Land 2 (2) einen Gubhort eingerichtet."},
           [] {
             // Here the third of the home army is the tighter cap. 45 / 3 = 15 soldiers cost 750
             // G, which leaves 250 G and 30 soldiers at home.
             EXPECT_EQ(spi[1].Gold, 250);
             EXPECT_EQ(feld[kHome[1]].Soldaten, 30);
           }},
          {"one soldier", army(100, 3), "2 1",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 50 G und einen Stammesheersoldaten ein.",
            "1 Ihr habt in Land 2 (2) einen Gubhort eingerichtet."}},
          {"40000 counts as 32767", army(2000000000, 200000), "2 40000",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 1638350 G und 32767 Stammesheersoldaten "
            "ein.",
            "1 Ihr habt in Land 2 (2) einen Gubhort eingerichtet."},
           [] { EXPECT_EQ(feld[2].Gubhortstaerke, 32767); }},
          {"no gold: nothing", army(0, 300), "2 10",
           {"1 OH: Ihr habt nicht die erforderlichen 500 G für die von Euch nach Land 2 (2) zu "
            "schickenden Soldaten."},
           [] { EXPECT_EQ(feld[kHome[1]].Soldaten, 300); }},
          {"no soldiers", army(1000, 0), "2 0", {}},
          {"off the map", army(1000, 300), "37 10",
           {"9998 Spieler 1, Befehl OH: Landstrich 37 ist ungültig."},
           [] { EXPECT_EQ(spi[1].Gold, 1000); }},
          {"the own hideout grows, its quality the mean",
           [] {
             // Adding to the tribe's own hideout raises its strength from 10 to 20. Quality
             // becomes the mean weighted by strength: (10 × 4q + 10 × q) / 20 = 2.5q.
             spi[1].Gold = 1000;
             feld[kHome[1]].Soldaten = 300;
             feld[2].Gubhortbesitzer = 1;
             feld[2].Gubhortstaerke = 10;
             feld[2].Gubhortqualitaet = 4 * Soldatenqualitaet(kHome[1]);
           },
           "2 10",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 500 G und 10 Stammesheersoldaten ein.",
            "1 Euer Gubhort in Land 2 (2) hat jetzt die Stärke 20."},
           [] { EXPECT_DOUBLE_EQ(feld[2].Gubhortqualitaet, 2.5 * Soldatenqualitaet(kHome[1])); }},
          {"150 against 100 of double quality: the hideout holds", Hideout(100), "2 150",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 7500 G und 150 Stammesheersoldaten ein.",
            "1 100 zerlumpte Gestalten aus einem Gubhort von Stamm 2 feiern ein großes Fest: "
            "Höhepunkt ist die Marterung Eurer Soldaten.",
            "2 Euer Gubhort wurde von 150 Soldaten von Stamm 1 aufgestöbert.",
            "2 Eure Gubs vergnügen sich mit deren Marterung."},
           [] {
             // An attack of 150 against 100 defenders of double quality fails. The hideout keeps
             // 44 of its 100 and stays with tribe 2.
             EXPECT_EQ(feld[2].Gubhortstaerke, 100 - 56);
             EXPECT_EQ(feld[2].Gubhortbesitzer, 2);
             // The 150 attackers are lost, so 1000 - 150 = 850 remain at home.
             EXPECT_EQ(feld[kHome[1]].Soldaten, 850);
           }},
          {"250 take it", Hideout(100), "2 250",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 12500 G und 250 Stammesheersoldaten ein.",
            "1 Eure Gubs räumen mit den 100 Gubhortsoldaten in dem Gubhort von Stamm 2 auf.",
            "2 Euer Gubhort in Land 2 (2) wurde von 250 Soldaten von Stamm 1 aufgestöbert und "
            "vernichtet."},
           [] {
             // 250 attackers beat 100 defenders, and the 150 survivors become tribe 1's hideout
             // strength.
             EXPECT_EQ(feld[2].Gubhortstaerke, 150);
             EXPECT_EQ(feld[2].Gubhortbesitzer, 1);
             // After the capture the quality is still exactly twice tribe 1's home quality.
             EXPECT_DOUBLE_EQ(feld[2].Gubhortqualitaet, 2 * Soldatenqualitaet(kHome[1]));
           }},
          {"one hero holds", Hideout(1), "2 1",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 50 G und einen Stammesheersoldaten ein.",
            "1 Ein heldenhafter Gub aus einem Gubhort von Stamm 2 feiert ein großes Fest: Höhepunkt "
            "ist die Marterung Eurer Soldaten.",
            "2 Euer Gubhort wurde von 1 Soldaten von Stamm 1 aufgestöbert.",
            "2 Euer Gub vergnügt sich mit deren Marterung."},
           [] { EXPECT_EQ(feld[2].Gubhortstaerke, 1); }},
          {"one hero falls", Hideout(1), "2 3",
           {"1 Für einen Gubhort in Land 2 (2) setzt Ihr 150 G und 3 Stammesheersoldaten ein.",
            "1 Eure Gubs räumen mit dem einen Gubhortsoldaten in dem Gubhort von Stamm 2 auf.",
            "2 Euer Gubhort in Land 2 (2) wurde von 3 Soldaten von Stamm 1 aufgestöbert und "
            "vernichtet."},
           [] { EXPECT_EQ(feld[2].Gubhortstaerke, 2); }},
      });
}

// HV moves soldiers between two of the tribe's castles for 2 gold per soldier per unit of
// distance. For example, 10 soldiers over a distance of 5 cost 10 × 5 × 2 = 100 G. The count is
// first cut to the soldiers present, and only then is the cost checked.
TEST_F(VersteckeTest, HVMovesSoldiersBetweenCastlesForTwoGoldPerUnitOfDistance) {
  // fields 1 and 6 lie 5 apart, both castles of tribe 1
  const auto castles = [](int32_t gold, int32_t soldiers) {
    // Field 1 holds the soldiers with morale 50. Field 6 is a castle controlled by tribe 1 and
    // starts with no soldiers.
    return [gold, soldiers] {
      spi[1].Gold = gold;
      feld[1].Burgklasse = 1;
      feld[1].Soldaten = soldiers;
      feld[1].Moral = 50;
      feld[6].Kontrolleur = 1;
      feld[6].Burgklasse = 2;
    };
  };
  Run(HVProc,
      {
          {"10 over 5 for 100 G", castles(1000, 50), "1 6 10",
           {"1 Ihr habt 10 Soldaten von Land 1 (1) nach Land 6 (6) für 100 G verlegt."},
           [] {
             // 1000 - 100 gold, 50 - 10 soldiers at the start and 10 at the destination.
             EXPECT_EQ(spi[1].Gold, 900);
             EXPECT_EQ(feld[1].Soldaten, 40);
             EXPECT_EQ(feld[6].Soldaten, 10);
           }},
          {"the same field costs nothing and changes nothing", castles(1000, 50), "1 1 10",
           {"1 Ihr habt 10 Soldaten von Land 1 (1) nach Land 1 (1) für 0 G verlegt."},
           [] {
             // At distance 0 the report still claims 10 soldiers moved, but gold, soldiers and
             // morale all stay as they were.
             EXPECT_EQ(spi[1].Gold, 1000);
             EXPECT_EQ(feld[1].Soldaten, 50);
             EXPECT_EQ(feld[1].Moral, 50);
           }},
          {"too little gold", castles(99, 50), "1 6 10",
           {"1 HV 1 6 10: Ihr habt statt der erforderlichen 100 G nur 99 für die Verlegung."},
           [] {
             // When the cost is refused, nothing moves and no gold is taken.
             EXPECT_EQ(spi[1].Gold, 99);
             EXPECT_EQ(feld[6].Soldaten, 0);
           }},
          {"fewer soldiers than ordered", castles(1000, 4), "1 6 10",
           {"1 HV 1 6 10: Ihr habt nur 4 Soldaten in Land 1 (1) stehen.",
            "1 Ihr habt 4 Soldaten von Land 1 (1) nach Land 6 (6) für 40 G verlegt."}},
          {"the count cut, then too little gold", castles(10, 4), "1 6 10",
           {"1 HV 1 6 10: Ihr habt nur 4 Soldaten in Land 1 (1) stehen.",
            "1 HV 1 6 4: Ihr habt statt der erforderlichen 40 G nur 10 für die Verlegung."},
           [] { EXPECT_EQ(feld[1].Soldaten, 4); }},
          {"a single soldier", castles(1000, 1), "1 6 10",
           {"1 HV 1 6 10: Ihr habt nur einen Soldaten in Land 1 (1) stehen.",
            "1 Ihr habt 1 Soldaten von Land 1 (1) nach Land 6 (6) für 10 G verlegt."}},
          {"no soldiers", castles(1000, 0), "1 6 10",
           {"1 HV 1 6 10: Ihr habt nur  in Land 1 (1) stehen."}},
          {"0 soldiers", castles(1000, 50), "1 6 0", {}},
          {"a negative count ends like 0", castles(1000, 50), "1 6 -5", {},
           [] {
             // A negative count gives no line and leaves gold and soldiers untouched, the same as
             // a count of 0.
             EXPECT_EQ(spi[1].Gold, 1000);
             EXPECT_EQ(feld[1].Soldaten, 50);
           }},
          {"no castle at the start", castles(1000, 50), "2 6 10",
           {"1 HV 2 6 10: Ihr habt in Land 2 (2) keine Burg."}},
          {"a foreign castle at the end",
           [castles] {
             // This reuses the castles setup, then hands field 6 to tribe 2, so the destination is
             // no longer tribe 1's castle.
             castles(1000, 50)();
             feld[6].Kontrolleur = 2;
           },
           "1 6 10", {"1 HV 1 6 10: Ihr habt in Land 6 (6) keine Burg."}},
          {"off the map", castles(1000, 50), "1 99 10",
           {"9998 Spieler 1, Befehl HV: Landstrich 99 ist ungültig."}},
      });
}

// The refusals are tested in order: a missing crown comes first, then an empty field, an invalid
// field, and a target at the wearer's own home. The last case also checks that the wearer
// survives.
TEST_F(VersteckeTest, KRRefusals) {
  // A count of 1 in the crown's PV slot is what lets KR go ahead.
  const auto crown = [] { spi[1].PV[KroneCode] = 1; };
  Run(KRProc, {
                  {"without a crown", nullptr, "8", {"1 KR 8: Ihr habt keine Krone des Todes."}},
                  {"an empty field", crown, "2",
                   {"1 In Land 2 (2) wohnt niemand, den Ihr töten könntet."}},
                  {"off the map", crown, "37", {"9998 Spieler 1, Befehl KR: Landstrich 37 ist ungültig."}},
                  {"the own home", crown, "1",
                   {"1 KR 1: Die Krone des Todes richtet sich nicht gegen ihren Träger."},
                   [] { EXPECT_TRUE(Existenz(1)); }},
              });
}

// KR kills tribe 2 at its home, field 8, even though tribe 2 is both a vassal of tribe 3 and the
// overlord of tribe 4. The pronouns in the report follow the female switch of the caster and the
// victim.
TEST_F(VersteckeTest, KRWipesOutTheTribeAtHomeWhateverItsOverlordOrVassals) {
  for (const bool female : {false, true}) {
    SCOPED_TRACE(female);
    // The world is rebuilt on each pass, because the first pass kills tribe 2 and changes fields
    // and the vassal links.
    BuildWorld();
    spi[1].PV[KroneCode] = 1;
    spi[2].Oberherr = 3;
    spi[3].UnterhZahl = 1;
    spi[4].Oberherr = 2;
    spi[2].UnterhZahl = 1;
    feld[9].Kontrolleur = 2;
    feld[10].Gubhortbesitzer = 2;
    feld[10].Gubhortstaerke = 40;
    if (female) {
      SetzeSpSch(1, Weiblich);
      SetzeSpSch(2, Weiblich);
    }
    KRProc(1, "8");
    std::vector<std::string> lines = TakeLines();
    // Only the first five lines are fixed here; any later lines are cut off before comparing.
    ASSERT_GE(lines.size(), 5u);
    lines.resize(5);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  std::string("1 Ihr poliert die Krone des Todes sorgfältig (hauch, hauch) und setzt "
                              "sie Euch auf. Dann ruft Ihr laut aus: \"Stirb, ") +
                      (female ? "Spinatwachtel" : "Schurke") + " in Land 8 (8)!\"",
                  std::string("1 Da bleibt Stamm 2 natürlich keine andere Wahl: ") + (female ? "sie" : "er") +
                      " stellt schnell die Lebensfunktionen ein.",
                  "2 " + kFT + "Wie Donnerhall ertönt in Eurem Schädel die Stimme " +
                      (female ? "einer Eurer ärgsten Feindinnen" : "eines Eurer ärgsten Feinde") +
                      ": STIRB!" + kft,
                  std::string("2 Das ist ein Wort! Und flugs verscheidet Ihr, weil Stamm 1 das nicht "
                              "einfach so dahingesagt hat, sondern die Macht der Krone des Todes mit ") +
                      (female ? "ihr" : "ihm") + " war.",
                  "9999 Stamm 1 spricht ein Wort der Macht - und schon ist Stamm 2 nicht mehr.",
              }));
    // After the kill, tribe 2 no longer exists and its home field is empty. Getoetetschalter holds
    // 8, the field of the kill.
    EXPECT_FALSE(Existenz(2));
    EXPECT_EQ(spi[2].Feldnr, 0);
    EXPECT_EQ(feld[8].Spielernr, 0);
    EXPECT_EQ(spi[2].Getoetetschalter, 8);
    // Control of the home field 8 and the held field 9 passes to the caster, and the hideout on
    // field 10 is removed.
    EXPECT_EQ(feld[8].Kontrolleur, 1);
    EXPECT_EQ(feld[9].Kontrolleur, 1);
    EXPECT_EQ(feld[10].Gubhortbesitzer, 0);
    // Both vassal links are cleared: tribe 4 loses its overlord and tribe 3 its vassal count. The
    // crown is not used up.
    EXPECT_EQ(spi[4].Oberherr, 0);
    EXPECT_EQ(spi[3].UnterhZahl, 0);
    EXPECT_EQ(spi[1].PV[KroneCode], 1);
  }
}

// These are the lines for an order the tribe cannot use. They are the same no matter what else is
// wrong with the order.
const std::vector<std::string> kUnknownCH = {
    "1 CH: So einen Befehl mag es ja vielleicht geben, aber fragt Euch mal ganz ehrlich: Kennt Ihr "
    "ihn wirklich?",
    "1 (Auftritt Eures Beraters)", "1 \"Nein, Majestät.\"", "1 (Finaler Abgang Eures Beraters)"};

// The checks run in a fixed order. The charisma switch comes before field validity, so without it
// even field 37 gives kUnknownCH. After that come: an empty field, the caster's own home, the
// caster being a vassal itself, a target that is not a vassal, and the caster's own vassal.
TEST_F(VersteckeTest, CHRefusesInItsOrder) {
  // charisma sets the caster's CH switch, then runs an optional extra setup.
  const auto charisma = [](std::function<void()> more) {
    return [more] {
      SetzeSpSch(1, ChSch);
      if (more) more();
    };
  };
  Run(CHProc,
      {
          {"unknown", [] { spi[2].Oberherr = 3; }, "8", kUnknownCH},
          {"unknown comes before the field", nullptr, "37", kUnknownCH},
          {"not this year", charisma([] { SetzeSpSch(1, DiesesJahrKeinChSch); }), "8", kUnknownCH},
          {"off the map", charisma(nullptr), "37", {"9998 Spieler 1, Befehl CH: Landstrich 37 ist ungültig."}},
          {"nobody at home", charisma(nullptr), "2", {"1 CH 2: In Land 2 (2) wohnt kein Stamm."}},
          {"the own home, also as a vassal", charisma([] { spi[1].Oberherr = 3; }), "1",
           {"1 CH: Ihr könnt Euch nicht selbst unterwerfen."}},
          {"a vassal itself", charisma([] { spi[1].Oberherr = 3; }), "8",
           {"1 CH: Ihr seid selbst Unterhäuptling."}},
          {"a free tribe", charisma(nullptr), "8", {"1 CH 8: Stamm 2 ist kein Unterhäuptling."}},
          {"the own vassal", charisma([] { spi[2].Oberherr = 1; }), "8",
           {"1 CH 8: Stamm 2 ist Euer eigener Unterhäuptling."}},
      });
}

// On success, tribe 3's vassal tribe 2 moves to tribe 1. The first line tells tribe 3, and both
// overlords' vassal counts change by one.
TEST_F(VersteckeTest, CHTakesAnotherOverlordsVassal) {
  SetzeSpSch(1, ChSch);
  spi[2].Oberherr = 3;
  spi[3].UnterhZahl = 1;
  CHProc(1, "8");
  const std::vector<std::string> lines = TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "3 Stamm 1 nimmt Euch einen Unterhäuptling.");
  EXPECT_EQ(spi[2].Oberherr, 1);
  EXPECT_EQ(spi[1].UnterhZahl, 1);
  EXPECT_EQ(spi[3].UnterhZahl, 0);
}

// ShippedSyntax returns 0 when it accepts an order line. Field 6 being tribe 1's is what makes "HV
// 1 6" pass while "HV 1 8" fails. "OH 2 40000" is accepted even though OH clamps the number later.
TEST_F(VersteckeTest, TheOrdersPassTheShippedSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  feld[6].Kontrolleur = 1;
  EXPECT_EQ(ShippedSyntax("OH 2 30"), 0);
  EXPECT_EQ(ShippedSyntax("OH 2 40000"), 0);
  EXPECT_EQ(ShippedSyntax("HV 1 6 10"), 0);
  EXPECT_EQ(ShippedSyntax("HV 1 1 10"), 0);
  EXPECT_EQ(ShippedSyntax("KR 8"), 0);
  EXPECT_EQ(ShippedSyntax("CH 8"), 0);
  EXPECT_NE(ShippedSyntax("OH 37 10"), 0);
  EXPECT_NE(ShippedSyntax("HV 1 8 10"), 0);  // not a field of tribe 1
  EXPECT_NE(ShippedSyntax("KR 0"), 0);
  EXPECT_NE(ShippedSyntax("CH 37"), 0);
}

}  // namespace
}  // namespace gub
