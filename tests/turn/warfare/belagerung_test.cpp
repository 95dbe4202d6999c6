/*
 * Tests Belagerung, where an army on campaign attacks a field, and ToeteElbenKontrolle for the elf
 * mission. The helpers build the usual setup: Angriff sends tribe 1's army of 100 from field von
 * against a target, Heimburg makes tribe 2's home field 8 a class-1 castle with 10 defenders, and
 * Burgangriff does both on a fresh world. Each test then sets switches or fields, runs Belagerung,
 * and checks the report lines, who controls or newly owns the field, Belagerungsliste, overlords
 * and tribe survival. Table tests rebuild the world for every case under SCOPED_TRACE, so no case
 * sees another's state.
 */
#include "turn/warfare/belagerung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "game/zaubslot.h"
#include "support/warfare_world.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace gub {
namespace {

using test::FT;
using test::ft;
using test::UN;
using test::un;

// Its helpers are static because they only work on the shared feld and spi records.
class BelagerungTest : public test::WarfareTest {
 protected:
  // Tribe 1's army of 100 from its home (field 1) besieges field Ziel.
  static void Angriff(int32_t Ziel, int32_t Art = 4, int32_t von = 1) {
    // The start field must be under tribe 1's control before Heer and Feldzug put an army on it
    // and send it. In the tests below, kind 4 ends in subjugation or takeover and kind 5 in
    // driving out.
    feld[von].Kontrolleur = 1;
    Heer(von, 100);
    Feldzug(von, Art, Ziel);
  }

  // Tribe 2's home (field 8) as a castle of class 1 with 10 defenders.
  static void Heimburg() {
    feld[8].Burgklasse = 1;
    feld[8].Kampfburgklasse = 1;
    Heer(8, 10, 0, 10);
  }

  // TakeLines is also called on its own in this file, to drop lines written while the world was
  // built.
  std::vector<std::string> Lines() { return TakeLines(); }

  // A fresh world: tribe 1's army from home before tribe 2's home castle.
  void Burgangriff() {
    BuildWorld();
    // Lines from building the world are dropped, so each case sees only what Belagerung writes.
    TakeLines();
    Angriff(8);
    Heimburg();
  }

  // The lines written before the first one that holds part (all lines when
  // none does).
  static std::vector<std::string> Bis(const std::vector<std::string>& lines, const std::string& part) {
    // For example, lines {"1 ", "2 ", "x Schlacht"} and part "Schlacht" give {"1 ", "2 "}.
    std::vector<std::string> r;
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) break;
      r.push_back(l);
    }
    return r;
  }
};

// The attacker's opening line of a home-castle battle; kSchlachtB below is the defender's. FT/ft
// and UN/un are the format markers from the test support.
const std::string kSchlachtA =
    "1 " + FT + UN + "Schlacht" + un + " mit Eurem Heer aus Land 1 (1) um die Stammesburg in Land 8 (8):" + ft;
const std::string kSchlachtB = "2 " + FT + UN + "Schlacht" + un + " gegen das Heer aus Land 1 (1) um Eure Stammesburg:" + ft;

// An overlord link either way, or a shared overlord, always refuses the siege. Paralysis only
// stops an army leaving the home field 1. A clan brother is refused only while its castle has
// defenders. A refused case must leave field 8 with tribe 2; an allowed one must write the
// defender's opening line "2 " second.
TEST_F(BelagerungTest, TheRefusalLadder) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int32_t von;
    std::vector<std::string> lines;  // exact when refused; empty: allowed
  };
  const std::vector<std::string> gelaehmt = {
      "1 ",
      "1 Als Ihr mit rotem Gesicht Euer Heer aus Land 1 (1) zum Angriff peitschen wollt, merkt Ihr plötzlich, daß "
      "es sich merkwürdig lethargisch verhält.",
      "1 Eure Belagerung wird nicht ausgeführt."};
  const std::vector<std::string> bande = {
      "1 ", "1 Ihr dürft wegen der Oberherr/Unterhäuptling-Beziehungen Land 8 (8) nicht belagern."};
  const std::vector<std::string> clan = {
      "1 ", "1 Ihr dürft keinen Clanbruder belagern; daher greift Euer Heer in Land 8 (8) nicht an."};
  const Case cases[] = {
      {"paralysed at home", [] { SetzeSpSch(1, Laehmung); }, 1, gelaehmt},
      {"paralysed, from a side castle", [] { SetzeSpSch(1, Laehmung); }, 2, {}},
      {"the attacker's overlord", [] { spi[1].Oberherr = 2; }, 1, bande},
      {"the defender's overlord", [] { spi[2].Oberherr = 1; }, 1, bande},
      {"one overlord for both", [] { spi[1].Oberherr = 3; spi[2].Oberherr = 3; }, 1, bande},
      {"two free tribes", [] {}, 1, {}},
      {"a clan brother with defenders",
       [] {
         spi[1].Clan = 2;
         spi[2].Clan = 2;
         Heimburg();
       },
       1, clan},
      {"a clan brother without defenders",
       [] {
         spi[1].Clan = 2;
         spi[2].Clan = 2;
         Heimburg();
         // Calling Heer again without the defender count leaves the castle with no defenders, so
         // the clan rule lets the siege go on.
         Heer(8, 10);
       },
       1, {}},
      {"different clans", [] {
         spi[1].Clan = 2;
         spi[2].Clan = 3;
         Heimburg();
       },
       1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Angriff(8, 4, c.von);
    c.prepare();
    Belagerung(1, c.von, 4);
    const std::vector<std::string> lines = Lines();
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(feld[8].Kontrolleur, 2);
    } else {
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[1], "2 ");
    }
  }
}

// Plain land passes to tribe 1. Water (Terrainart 1) is never taken: it either holds Vodarevu,
// whose controller becomes tribe 1, or may drown part of the army. A volcano (6) writes only the
// opening lines. The second opening line goes to 0 because these fields have no controller.
TEST_F(BelagerungTest, AFieldWithoutCastle) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::vector<std::string> lines;
    int32_t kontrolleur;
    int32_t soldaten;
  };
  const Case cases[] = {
      {"plain land is taken", [] { feld[20].Kontrolleur = 2; },
       {"1 ", "2 ", "1 Ihr übernehmt die Kontrolle über " + FT + "Land 20 (20)" + ft + ".", "2 ",
        "2 Ihr verliert die Kontrolle über " + FT + "Land 20 (20)" + ft + " an Stamm 1."},
       1, 100},
      {"the island Vodarevu",
       [] {
         feld[20].Terrainart = 1;
         all.VodarevuOrt = 20;
       },
       {"1 ", "0 ",
        "1 Euer Heer aus Land 1 (1) steht auf einer kleinen Insel inmitten eines großen Sees."},
       0, 100},
      {"the sea drowns R x 100 / 2",
       [] {
         feld[20].Terrainart = 1;
         // R = 0.5 drowns 0.5 x 100 / 2 = 25 of the 100 soldiers.
         ScriptRandom({0.5});
       },
       {"1 ", "0 ", "1 In Land 20 (20) gibt es für Euer Heer aus Land 1 (1) nicht viel zu holen.",
        "1 Wasser, nichts als Wasser: Ihr verliert 25 Soldatengubs."},
       0, 75},
      {"a calm sea drowns none",
       [] {
         feld[20].Terrainart = 1;
         // 0.01 x 100 / 2 = 0.5 drowns no soldier, and no loss line is written.
         ScriptRandom({0.01});
       },
       {"1 ", "0 ", "1 In Land 20 (20) gibt es für Euer Heer aus Land 1 (1) nicht viel zu holen."}, 0, 100},
      {"a volcano: nothing", [] { feld[20].Terrainart = 6; }, {"1 ", "0 "}, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Angriff(20);
    c.prepare();
    Belagerung(1, 1, 4);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(feld[20].Kontrolleur, c.kontrolleur);
    EXPECT_EQ(feld[1].Soldaten, c.soldaten);
    // Without a castle nothing is recorded for a castle battle.
    EXPECT_TRUE(Belagerungsliste.empty());
    EXPECT_EQ(all.VodarevuKontrolleur, all.VodarevuOrt == 20 ? 1 : 0);
  }
}

// A field the attacker already controls is reported and not besieged.
TEST_F(BelagerungTest, OwnFieldIsNoSiege) {
  Angriff(2);
  feld[2].Kontrolleur = 1;
  Belagerung(1, 1, 5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1 ", "1 Euer Heer aus Land 1 (1) versucht Land 2 (2) zu belagern.",
                                                "1 Ihr kontrolliert diesen Landstrich."}));
}

// Tribe 2's side castle on field 20. A won kind 4 makes tribe 1 Neubesitzer. A won kind 5 makes
// nobody Neubesitzer and reports the drive-out as fruitless, because no tribe lives there. A lost
// kind 4, with 5 attackers, changes nothing. Every case records {20, 1} in Belagerungsliste.
TEST_F(BelagerungTest, ASideCastleWithKindsFourAndFive) {
  struct Case {
    const char* what;
    int32_t Art;
    int32_t Angreifer;
    int32_t Neubesitzer;
    bool fruchtlos;
  };
  const Case cases[] = {
      {"kind 4 won", 4, 100, 1, false},
      {"kind 5 won", 5, 100, 0, true},
      {"kind 4 lost", 4, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Angriff(20, c.Art);
    Heer(1, c.Angreifer);
    feld[20].Kontrolleur = 2;
    feld[20].Burgklasse = 1;
    Heer(20, 10, 0, 10);
    Belagerung(1, 1, c.Art);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(HasRun(lines, {"1 ", "2 ",
                               "1 " + FT + UN + "Belagerung" + un +
                                   " der Burg in Land 20 (20) durch Euer Heer aus Land 1 (1):" + ft,
                               "2 " + FT + UN + "Belagerung" + un +
                                   " Eurer Burg in Land 20 (20) durch ein feindliches Heer aus Land 1 (1):" + ft}));
    EXPECT_EQ(feld[20].Neubesitzer, c.Neubesitzer);
    EXPECT_EQ(feld[20].Kontrolleur, 2);  // the castle passes only at the end of the phase
    EXPECT_EQ(HasRun(lines, {"1 Vertreiben könnt Ihr hier allerdings leider niemanden...",
                             "2 Der Vertreibungsversuch Eures Feindes ist natürlich fruchtlos."}),
              c.fruchtlos);
    // Hitliste entry 10 of tribe 2 names tribe 1 only after a won kind 4.
    EXPECT_EQ(spi[2].Hitliste[10] == 1, c.Neubesitzer == 1);
    EXPECT_EQ(Belagerungsliste, (std::vector<Schlachteintrag>{{20, 1}}));
  }
}

// Defences come in the order golem, back door, fake frog, then shield. The bell stops each of them
// and then blocks as a shield does. A golem breaks the shield by itself, so the back door is not
// mentioned. A frog fails against a defender that knows the trick. A case with Schlacht set must
// end with tribe 2 under tribe 1; any other case must leave it free.
TEST_F(BelagerungTest, TheHomeCastleLadder) {
  struct Case {
    const char* what;
    bool Schirm, Glocke, Golem, Hintertuer, Frosch, Kennt;
    std::vector<std::string> vorher;  // the lines before the battle (all, without one)
    bool Schlacht;
  };
  const std::string Golem =
      "1 Euer Golem, der mit Eurem Heer aus Land 1 (1) marschiert ist, schaut sich den magischen Schirm in Land 8 "
      "(8) kurz an.";
  const std::string GolemB = "2 Das Heer aus Land 1 (1) führt einen Golem mit.";
  const std::vector<std::string> GolemSchlag = {
      Golem, GolemB,
      "1 Ziemlich gut, daß der Golem die Regeln nicht kennt: Ein Schlag mit der riesigen steinernen Faust auf den "
      "Schirm - und er ist hin.",
      "2 Der Golem kennt sich mit Magie - wie beispielsweise mit Eurem raffinierten SCHIRM-Spruch - nicht aus.",
      "2 Er macht daher das, was er immer macht, und schlägt mit seiner steinernen Faust auf den SCHIRM ein. Das "
      "hält der beste Spruch nicht aus..."};
  const std::vector<std::string> GolemGlocke = {
      Golem, GolemB,
      "1 Als er in gewohnter Nonchalance diesen magischen Firlefanz zerdeppern will, stellt er fest: etwas ist "
      "anders als sonst.",
      "1 Euer Golem ist auf RAZUVES GLOCKE getroffen. Die ist von so primitiver Magie, daß sie selbst Golems "
      "aufhält.",
      "2 Vor RAZUVES GLOCKE scheitert er aber."};
  const std::vector<std::string> Tuer = {
      "1 Stamm 2 hat sich zwar geschirmt, aber Euer Heer marschiert durch die HINTERTÜR ein.",
      "2 Ihr schirmt Euch vor einer Belagerung eines Heeres aus Land 1 (1).",
      "2 Bedauerlicherweise hat dieses Heer eine transportable magische HINTERTÜR dabei."};
  const std::vector<std::string> TuerGlocke = {
      "1 Als Ihr bei Stamm 2 durch die HINTERTÜR einmarschieren wollt, stellt Ihr fest, daß sie klemmt.",
      "1 Auch mehrere Versuche, sie mit den sturen Köpfen Eurer besten Berater aufzubrechen, scheitern.",
      "1 Da merkt Ihr, daß Ihr nicht auf einen SCHIRM, sondern auf RAZUVES GLOCKE gestoßen seid.",
      "2 RAZUVES GLOCKE rettet Euch vor einer Belagerung eines Heeres aus Land 1 (1)."};
  const std::string Bau =
      "2 Vor Eurem Burgtor errichten feindliche Gubs aus Land 1 (1) in emsiger Kleinarbeit einen gigantischen "
      "hölzernen Frosch.";
  const std::vector<std::string> FroschGut = {"1 A-Frosch Stamm 2", "2 V-Frosch Land 1 (1)"};
  const std::vector<std::string> FroschAlt = {
      "1 Ihr versucht es bei Stamm 2 mit der Scheinfrosch-Finte, aber Ihr werdet das Gefühl nicht los, daß es "
      "Eurem Vorgehen jedenfalls hier an Originalität mangelt.",
      "1 Was bleibt, sind die Trümmer des Scheinfrosches, den Eure enttäuschten Gubsoldaten zurücklassen.",
      "2 Müde lächelnd seht Ihr Euch den Scheinfrosch Eures Gegners an. Dem fällt auch nichts Neues mehr ein."};
  const std::vector<std::string> FroschGlocke = {"1 A-Frosch-Glocke Stamm 2", "2 V-Frosch-Glocke"};
  const std::vector<std::string> Schirm = {
      "1 Schirm Land 1 (1)",
      "2 Ihr " + FT + "schützt" + ft + " Euch vor einer Belagerung des Heeres aus Land 1 (1)."};
  // Starts with the two opening lines "1 " and "2 " and appends the pieces in the order given.
  auto plus = [](std::vector<std::vector<std::string>> teile) {
    std::vector<std::string> r = {"1 ", "2 "};
    for (const auto& t : teile) r.insert(r.end(), t.begin(), t.end());
    return r;
  };
  const Case cases[] = {
      {"no shield", false, false, false, false, false, false, plus({}), true},
      {"a shield", true, false, false, false, false, false, plus({Schirm}), false},
      {"a bell", false, true, false, false, false, false, plus({Schirm}), false},
      {"a golem breaks the shield", true, false, true, false, false, false, plus({GolemSchlag}), true},
      {"the golem alone, the back door unmentioned", true, false, true, true, false, false, plus({GolemSchlag}),
       true},
      {"the bell stops the golem", false, true, true, false, false, false, plus({GolemGlocke, Schirm}), false},
      {"a back door", true, false, false, true, false, false, plus({Tuer}), true},
      {"the bell stops the back door", false, true, false, true, false, false, plus({TuerGlocke, Schirm}), false},
      {"a fake frog", true, false, false, false, true, false, plus({{Bau}, FroschGut}), true},
      {"a known fake frog", true, false, false, false, true, true, plus({{Bau}, FroschAlt, Schirm}), false},
      {"the bell stops the fake frog", false, true, false, false, true, false, plus({FroschGlocke, Schirm}), false},
      {"bell, golem, back door and frog", true, true, true, true, true, false,
       plus({GolemGlocke, TuerGlocke, FroschGlocke, Schirm}), false},
      {"a frog without shield", false, false, false, false, true, false, plus({{Bau}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Burgangriff();
    if (c.Schirm) SetzeFeldSch(8, Schirmschalter);
    if (c.Glocke) SetzeFeldSch(8, Glockenschalter);
    if (c.Golem) SetzeFeldSch(1, GolemSchalter);
    if (c.Hintertuer) SetzeSpSch(1, HintertuerSchalter);
    if (c.Frosch) SetzeFeldSch(1, Scheinfrosch);
    if (c.Kennt) SetzeSpSch(2, KenntTPTrick);
    Belagerung(1, 1, 4);
    const std::vector<std::string> lines = Lines();
    if (c.Schlacht) {
      // Only the lines before the battle heading are compared; the battle itself is checked
      // through its two heading lines.
      EXPECT_EQ(Bis(lines, "Schlacht" + un), c.vorher);
      EXPECT_TRUE(HasRun(lines, {kSchlachtA, kSchlachtB}));
      EXPECT_EQ(spi[2].Oberherr, 1);
    } else {
      EXPECT_EQ(lines, c.vorher);
      EXPECT_EQ(spi[2].Oberherr, 0);
    }
    // Each case records the home-castle siege {8, 1}, whether or not a battle follows.
    EXPECT_EQ(Belagerungsliste, (std::vector<Schlachteintrag>{{8, 1}}));
    // A fake frog that did not lead to battle is removed from field 1.
    if (c.Frosch && !c.Schlacht) {
      EXPECT_FALSE(LiesFeldSch(1, Scheinfrosch));
    }
  }
}

TEST_F(BelagerungTest, AWonSubjugation) {
  Angriff(8);
  Heimburg();
  spi[1].Wirtschaftsindex = 10;
  spi[2].Wirtschaftsindex = 50;
  // Tribe 2's FreiwUHSchalter is expected to be cleared by the subjugation.
  SetzeSpSch(2, FreiwUHSchalter);
  Belagerung(1, 1, 4);
  const std::vector<std::string> lines = Lines();
  EXPECT_TRUE(HasLine(lines, "1 Ihr gewinnt den Kampf um die Burg."));
  EXPECT_EQ(spi[2].Oberherr, 1);
  EXPECT_EQ(spi[1].UnterhZahl, 1);
  EXPECT_FALSE(LiesSpSch(2, FreiwUHSchalter));
  EXPECT_EQ(spi[1].Eroberungszaehler, 1);
  EXPECT_EQ(spi[2].Hitliste[10], 1);
  // 100 against 10 x 1.25 + 1 = 13: ASieg = 100 / 113 - 0.5 = 0.385
  EXPECT_EQ(spi[1].Wirtschaftsindex, 10 + 9 * 89 / 100);  // + 9 % of the way to 99
  EXPECT_EQ(spi[2].Wirtschaftsindex, 50 * 89 / 100);      // - 11 %
  // Only the overlord changes; field 8 stays under tribe 2's control.
  EXPECT_EQ(feld[8].Kontrolleur, 2);
  EXPECT_FALSE(HasLine(lines, "1 Die Priester Zelvorns hören von Eurem Erfolg gern."));
}

// ZelvornOpfer names tribe 2. Beating it gives tribe 1 two Gunstbeweise and, with Random(500) =
// 250, 12500 gold (from 100 to 12600). A computer-led victim also gains Random(11) = 7 faith (10
// to 17), except one already at 80.
TEST_F(BelagerungTest, TheGodsVictimPays) {
  struct Case {
    const char* what;
    bool mensch;
    int32_t Glaube;
    int32_t nachher;
  };
  const Case cases[] = {
      {"a human victim", true, 10, 10},
      {"a computer-led victim gains faith", false, 10, 17},
      {"a computer-led victim of faith 80", false, 80, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Burgangriff();
    all.ZelvornOpfer = 2;
    if (!c.mensch) MakeComputerLed(2);
    spi[2].Glaube = static_cast<uint8_t>(c.Glaube);
    spi[1].Gold = 100;
    // Two blurred counts and two loss draws in the battle; then Random(500)
    // = 250, then Random(11) = 7.
    ScriptRandom({0, 0, 0, 0, 0.5, 0.7});
    Belagerung(1, 1, 4);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(HasRun(lines, {"1 Die Priester Zelvorns hören von Eurem Erfolg gern.",
                               "1 Neben zwei Gunstbeweisen erhaltet Ihr aus den Tempelschätzen 12500 Goldohren."}));
    EXPECT_EQ(spi[1].Gold, 12600);
    EXPECT_EQ(spi[1].Gunstbeweise, 2);
    EXPECT_EQ(spi[2].Glaube, c.nachher);
  }
}

// ZelvornOpfer 0 and controller 0 are equal here, yet no reward is expected: a controller of 0
// does not count as the victim, while battle and subjugation still take place.
TEST_F(BelagerungTest, AnUncontrolledHomeCastleIsNoGodsVictim) {
  Angriff(8);
  Heimburg();
  feld[8].Kontrolleur = 0;
  all.ZelvornOpfer = 0;
  Belagerung(1, 1, 4);
  const std::vector<std::string> lines = Lines();
  EXPECT_TRUE(HasRun(lines, {"1 ", "2 ", kSchlachtA, kSchlachtB}));
  EXPECT_TRUE(HasLine(lines, "1 Ihr gewinnt den Kampf um die Burg."));
  EXPECT_FALSE(HasLine(lines, "1 Die Priester Zelvorns hören von Eurem Erfolg gern."));
  EXPECT_EQ(spi[1].Eroberungszaehler, 1);
  EXPECT_EQ(spi[1].UnterhZahl, 1);
}

// A home castle whose controller is nobody (0, or a number that is no
// tribe) is defended by the tribe that lives there: it is named, never
// "Schietfeld 0", and it is subjugated, driven out or destroyed as any
// tribe at home; no tribe stops existing by any other way.
TEST_F(BelagerungTest, AHomeWhoseControllerIsNobodyIsDefendedByItsTribe) {
  struct Case {
    const char* what;
    int16_t Kontrolleur;
    int32_t Art;
    bool Hintertuer, Frosch, Ausweich;
    std::string Zeile;  // a line the attacker reads
  };
  const std::string Tuer = "1 Stamm 2 hat sich zwar geschirmt, aber Euer Heer marschiert durch die HINTERTÜR ein.";
  const std::string Frosch = "1 A-Frosch Stamm 2";
  const std::string Vernichtet = "1 Ihr habt Stamm 2 vernichtet. Davova erweist Euch seine Gunst.";
  const Case cases[] = {
      {"kind 4, controller 0", 0, 4, false, false, false, kSchlachtA},
      {"kind 4, back door", 0, 4, true, false, false, Tuer},
      {"kind 4, fake frog, no tribe number", 999, 4, false, true, false, Frosch},
      {"kind 5, destroyed", 0, 5, false, false, false, Vernichtet},
      {"kind 5, back door, destroyed", 999, 5, true, false, false, Tuer},
      {"kind 5, fake frog, destroyed", 0, 5, false, true, false, Frosch},
      {"kind 5, back door, driven to its castle", 0, 5, true, false, true,
       "2 Ihr werdet nach Land 9 (9) vertrieben."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Burgangriff();
    Feldzug(1, c.Art, 8);
    feld[8].Kontrolleur = c.Kontrolleur;
    SpielerTyp& b = spi[2];
    // With all its people set to 0, tribe 2 has nowhere left once driven from field 8 without a
    // second castle, and is expected to end with Getoetetschalter 3.
    b.Bauern = b.Sklaven = b.Wissenschaftler = b.Kaufleute = b.Magier = b.Priester = 0;
    if (c.Hintertuer || c.Frosch) SetzeFeldSch(8, Schirmschalter);
    if (c.Hintertuer) SetzeSpSch(1, HintertuerSchalter);
    if (c.Frosch) SetzeFeldSch(1, Scheinfrosch);
    // A second castle of tribe 2 on field 9 gives it a place to be driven to.
    if (c.Ausweich) {
      feld[9].Kontrolleur = 2;
      feld[9].Burgklasse = 1;
      feld[9].Kampfburgklasse = 1;
    }
    Belagerung(1, 1, c.Art);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(HasLine(lines, c.Zeile));
    EXPECT_TRUE(HasRun(lines, {"1 ", "2 "}));
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("Schietfeld"), std::string::npos) << l;
      // No report line may be addressed to tribe 0.
      EXPECT_NE(l.substr(0, 2), "0 ") << l;
    }
    if (c.Art == 4) {
      EXPECT_EQ(b.Oberherr, 1);
      EXPECT_EQ(feld[8].Kontrolleur, 2);
    } else if (c.Ausweich) {
      EXPECT_EQ(b.Feldnr, 9);
      EXPECT_EQ(feld[9].Spielernr, 2);
    } else {
      EXPECT_EQ(b.Feldnr, 0);
      EXPECT_EQ(b.Getoetetschalter, 3);
    }
    EXPECT_EQ(feld[8].Neubesitzer, c.Art == 5 ? 1 : 0);
    // Every tribe either still exists or has a Getoetetschalter set.
    for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) EXPECT_TRUE(Existenz(t) || spi[t].Getoetetschalter != 0) << t;
  }
}

// A castle that names as its home a tribe living elsewhere is a side castle:
// nobody is driven out and that tribe keeps its home.
TEST_F(BelagerungTest, ACastleWhoseHomeTribeLivesElsewhereIsASideCastle) {
  // Field 9 names tribe 2 as its home tribe while tribe 2 lives on field 8. A won kind 5 therefore
  // leaves field 9 without a controller and tribe 2 on field 8.
  Angriff(9, 5);
  feld[9].Spielernr = 2;
  feld[9].Burgklasse = 1;
  Heer(9, 10, 0, 10);
  Belagerung(1, 1, 5);
  const std::vector<std::string> lines = Lines();
  EXPECT_TRUE(HasLine(lines, "1 Vertreiben könnt Ihr hier allerdings leider niemanden..."));
  EXPECT_EQ(feld[9].Kontrolleur, 0);
  EXPECT_TRUE(Existenz(2));
  EXPECT_EQ(spi[2].Feldnr, 8);
}

// Plünderung is the only spell. From the side field 2 the spell stays queued and tribe 2 keeps its
// home. From home the spell is used up, and tribe 1 takes 700 gold and all goods except rings (PV
// 16). Tribe 2 ends with Getoetetschalter 4, and its home is emptied and passes to tribe 1.
TEST_F(BelagerungTest, PlunderFromHomeOnly) {
  for (int32_t von : {2, 1}) {
    SCOPED_TRACE(von);
    BuildWorld();
    TakeLines();
    Zaubi[1] = ZauberspruchTyp{};
    Zaubi[1].Nummer = PluenderungZ;
    Zaubi[1].Name = "Plünderung";
    Spellanzahl = 1;
    Angriff(8, 4, von);
    Heimburg();
    spi[1].MN = 60;
    AddTheSpell(1, PluenderungZ, 0);
    spi[1].Gold = 1000;
    spi[2].Gold = 700;
    for (int32_t p = 1; p <= 24; ++p) spi[2].PV[p] = 0;
    for (int32_t p = 1; p <= 24; ++p) spi[1].PV[p] = 0;
    spi[2].PV[1] = 30;
    spi[2].PV[5] = 2;
    spi[2].PV[13] = 4;
    spi[2].PV[16] = 9;  // rings stay
    // The battle's four draws, the casting test (chance 110), then R = 0.6.
    ScriptRandom({0, 0, 0, 0, 0.5, 0.6});
    Belagerung(1, von, 4);
    const std::vector<std::string> lines = Lines();
    int32_t p = 0;
    if (von == 2) {
      EXPECT_TRUE(GetTheSpell(1, PluenderungZ, p));
      EXPECT_EQ(spi[2].Feldnr, 8);
      continue;
    }
    EXPECT_FALSE(GetTheSpell(1, PluenderungZ, p));
    EXPECT_TRUE(HasRun(lines, {"2 Geplündert 3"}));
    EXPECT_TRUE(HasRun(lines, {"1 Ihr erbeutet 700 Goldohren. Und außerdem:",
                               "1 30 e Holz, 2 e Diamant und 4 e Glibber."}));
    EXPECT_TRUE(HasLine(lines, "1 Für die Plünderung einen Gunstbeweis!"));
    // 1000 of its own plus the 700 taken.
    EXPECT_EQ(spi[1].Gold, 1700);
    EXPECT_EQ(spi[1].PV[1], 30);
    EXPECT_EQ(spi[1].PV[13], 4);
    EXPECT_EQ(spi[1].PV[16], 0);
    EXPECT_EQ(spi[1].Gunstbeweise, 1);
    EXPECT_EQ(spi[2].Getoetetschalter, 4);
    EXPECT_EQ(spi[2].Feldnr, 0);
    EXPECT_FALSE(Existenz(2));
    EXPECT_EQ(feld[8].Spielernr, 0);
    EXPECT_EQ(feld[8].Kontrolleur, 1);
    EXPECT_EQ(feld[8].Burgklasse, 0);
    EXPECT_EQ(feld[8].Soldaten, 0);
  }
}

// A victim with no gold and no goods still produces the loot lines, with 0 gold and "Nichts
// weiter.".
TEST_F(BelagerungTest, PlunderOfATribeWithoutGoods) {
  Zaubi[1] = ZauberspruchTyp{};
  Zaubi[1].Nummer = PluenderungZ;
  Spellanzahl = 1;
  Angriff(8);
  Heimburg();
  spi[1].MN = 60;
  AddTheSpell(1, PluenderungZ, 0);
  spi[2].Gold = 0;
  for (int32_t p = 1; p <= 24; ++p) spi[2].PV[p] = 0;
  Belagerung(1, 1, 4);
  EXPECT_TRUE(HasRun(Lines(), {"1 Ihr erbeutet 0 Goldohren. Und außerdem:", "1 Nichts weiter."}));
}

// Tribe 1 has the elf mission for field 20, and tribe 3's army from field 2 joins there. In a
// forest (Terrainart 3), 32000 men win and 1000 men lose. 100 men, doubled by the 2.1 factor and
// joined by the helper's 100, panic. Any other terrain moves the elves away. In every case the
// mission ends, and rings go to tribe 1 and its helper as listed.
TEST_F(BelagerungTest, MissionElevenWonLostAndOffForest) {
  struct Case {
    const char* what;
    int32_t Terrain;
    int32_t Mann;
    std::vector<std::string> lines;
    int32_t Ringe;
    int32_t Helferringe;
  };
  const Case cases[] = {
      {"won", 3, 32000,
       {"1 .RC *", "1 EUER AUFTRAG aus dem Jahre 7:", "1 Euer Heer schlägt die Elben vernichtend.",
        "1 Als Ihr den Elben erschlagen wollt, der die verborgenen Truppen des Guten angeführt hat, erfahrt Ihr, daß "
        "es sich um einen König der Elben handelt.",
        "1 Er gibt Euch drei Ringe, um sich sein Leben zu erkaufen (natürlich vergebens).", "1 Stecken",
        "1 Es fallen 8000 Soldatengubs in dem heroischen Kampf gegen die Elben.", "3 ",
        "3 Euer Heer aus Land 2 (2) kämpft zusammen mit dem aus Land 1 (1) siegreich gegen verräterische Elben.",
        "3 Es fallen 20 Soldatengubs.",
        "3 Das Heer erhält als Beute einen Ring, den es Euch mehr oder weniger freiwillig überläßt.", "1 .RC *"},
       3, 1},
      {"lost", 3, 1000,
       {"1 .RC *", "1 EUER AUFTRAG aus dem Jahre 7:",
        "1 Euer Heer verliert gegen die arglistig pfeilverschießenden Elben. Eure Verluste sind hoch!",
        "1 Beim Rückzug findet Ihr einen Ring.", "1 Es fallen 500 Soldatengubs.",
        "3 Euer Heer gerät in einen Hinterhalt, der von versprengten Elben gelegt wurde.",
        "3 Es fallen 33 Soldatengubs.", "1 .RC *"},
       1, 0},
      {"panic: 100 x 2.1 and the helper's 100", 3, 100,
       {"1 .RC *", "1 EUER AUFTRAG aus dem Jahre 7:",
        "1 Euer Heer entdeckt zwar die Elben, läuft aber panikbesessen davon, als es mitbekommt, mit wievielen es zu "
        "tun bekommt.",
        "1 .RC *"},
       0, 0},
      {"off forest", 2, 32000,
       {"1 .RC *", "1 EUER AUFTRAG aus dem Jahre 7:",
        "1 Leider ist Land 20 (20) kein Wald mehr; Grund genug für die Elben, ihren Standort zu verlegen.",
        "1 .RC *"},
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Angriff(20);
    Heer(1, c.Mann);
    feld[1].Erfahrung = 50;
    feld[1].Moral = 40;
    feld[20].Terrainart = static_cast<uint8_t>(c.Terrain);
    feld[2].Kontrolleur = 3;
    Heer(2, 100);
    Feldzug(2, 1, 20, 1);
    for (int32_t p = 1; p <= 24; ++p) spi[1].PV[p] = spi[3].PV[p] = 0;
    Auftraganfuegen(1, AuftrToeteElben, 7, 0, 20, 0);
    ToeteElbenKontrolle(1, 1, 20);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(SpielerAuftrag(1), 0);
    EXPECT_EQ(spi[1].PV[16], c.Ringe);
    EXPECT_EQ(spi[3].PV[16], c.Helferringe);
    // A win raises experience from 50 to 60 and morale to 99, and sets ErnteStecken.
    if (c.Ringe == 3) {
      EXPECT_EQ(feld[1].Erfahrung, 60);
      EXPECT_EQ(feld[1].Moral, 99);
      EXPECT_TRUE(LiesSpSch(1, ErnteStecken));
    }
    // A loss raises experience to 57 and lowers morale from 40 to 20.
    if (c.Ringe == 1) {
      EXPECT_EQ(feld[1].Erfahrung, 57);
      EXPECT_EQ(feld[1].Moral, 20);
    }
  }
}

// Taking the forest field with 400 men runs the elf check and ends the mission.
TEST_F(BelagerungTest, TheElvesAreHuntedWhenTheFieldIsTakenOrHeld) {
  Angriff(20);
  Heer(1, 400);
  feld[20].Terrainart = 3;
  Auftraganfuegen(1, AuftrToeteElben, 7, 0, 20, 0);
  Belagerung(1, 1, 4);
  EXPECT_EQ(feld[20].Kontrolleur, 1);
  EXPECT_EQ(SpielerAuftrag(1), 0);
  EXPECT_TRUE(HasLine(Lines(), "1 EUER AUFTRAG aus dem Jahre 7:"));
  // Another field, or a castle on the elves' field: the mission stays.
  BuildWorld();
  Angriff(20);
  feld[20].Terrainart = 3;
  feld[20].Burgklasse = 1;
  feld[20].Kontrolleur = 1;
  Auftraganfuegen(1, AuftrToeteElben, 7, 0, 20, 0);
  Belagerung(1, 1, 4);
  EXPECT_EQ(SpielerAuftrag(1), AuftrToeteElben);
}

}  // namespace
}  // namespace gub
