/*
 * Tests the Audienz, Gift, Zelvorns Hammer, Revolution and Todesstrahl spells, and also the TS
 * order. Cast takes the spell, the target field, a number, and optionally the caster (tribe 1 by
 * default). RunCasts runs tables of such casts with a setup, the expected lines and a check.
 * RevolutionTest extends the world so that slots 3 and 4 are free for a new tribe.
 */
#include "turn/fate/wandel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/fate_world.h"

namespace gub {
namespace {

using test::kHome;

class WandelTest : public test::FateTest {
 protected:
  // The first n lines written since the last call (all of them taken).
  std::vector<std::string> FirstLines(std::size_t n) {
    // TakeLines drains the lines written so far, so the next call starts fresh even though only n
    // lines are returned.
    std::vector<std::string> lines = TakeLines();
    if (lines.size() > n) lines.resize(n);
    return lines;
  }
};

const std::string kFT = "\x1c" "FT";
const std::string kft = "\x1c" "ft";
// Tribe 2's home is the usual target of the spells below.
constexpr int V = 8;  // home of tribe 2

// kBitGub and kDavova follow the caster's report number in the kill reports of poison and the
// death ray.
const char* const kBitGub = " Der Nachfolger, ein Bit-Gub, ist begeistert von Euch.";
const char* const kDavova =
    " Auch Davova Darizorovudada ist Euch dankbar, daß Ihr seine Qual der Wahl ein wenig mindert.";

std::string Audience(const std::string& title) {
  return "1 Auf Euren Vorschlag hat Davova Darizorovudada Stamm 2 zu einer Audienz herzitiert. Bei "
         "dieser Gelegenheit wurde der Rang neu auf \"" +
         title + "\" festgesetzt.";
}
std::string AudienceNews(const std::string& title) {
  return "9999 In einer Audienz hat Davova Darizorovudada den Rang von " + kFT + "Stamm 2" + kft +
         " neu auf \"" + kFT + title + kft + "\" festgesetzt.";
}

// Audienz resets the rank of a free tribe from its vassal count. By these cases, 0 vassals gives
// Häuptling (1), 3 gives Fürst (3), 9 gives König, and 1 vassal keeps rank 2. A vassal tribe is
// left silent at rank 0, and a field that is not a home is refused.
TEST_F(WandelTest, TheAudienceSetsAFreeTribesRankByItsVassals) {
  const auto tribe2 = [](int vassals, int rank) {
    return [vassals, rank] {
      spi[2].UnterhZahl = static_cast<int16_t>(vassals);
      spi[2].Rang = static_cast<uint8_t>(rank);
    };
  };
  RunCasts({
      {"up: 3 vassals", tribe2(3, 1), AudienzZ, V, 30,
       {"2 Rang Fürst", Audience("Fürst"), AudienceNews("Fürst")},
       [] { EXPECT_EQ(spi[2].Rang, 3); }},
      {"down: no vassal", tribe2(0, 5), AudienzZ, V, 30,
       {"2 Rang Häuptling", Audience("Häuptling"), AudienceNews("Häuptling")},
       [] { EXPECT_EQ(spi[2].Rang, 1); }},
      {"9 vassals", tribe2(9, 1), AudienzZ, V, 30,
       {"2 Rang König", Audience("König"), AudienceNews("König")}},
      {"unchanged", tribe2(1, 2), AudienzZ, V, 30, {"1 Stamm 2 behält seinen alten Rang."}},
      {"unchanged, a female leader",
       [tribe2] {
         // This is the same setup as "unchanged", plus a female switch that changes the pronoun in
         // the line.
         tribe2(1, 2)();
         SetzeSpSch(2, Weiblich);
       },
       AudienzZ, V, 30, {"1 Stamm 2 behält ihren alten Rang."}},
      {"a vassal", [] { spi[2].Oberherr = 3; }, AudienzZ, V, 30, {},
       [] { EXPECT_EQ(spi[2].Rang, 0); }},
      {"no home", [] { feld[2].Kontrolleur = 2; }, AudienzZ, 2, 30,
       {"1 AUDIENZ muß auf einen Stammeslandstrich gerichtet sein."}},
  });
}

// The cases show the order of the checks. Not being the caster's vassal is reported before the
// voluntary-vassal rule, and that in turn before the sphere. So a foreign voluntary vassal with
// the sphere still gets the first refusal.
TEST_F(WandelTest, PoisonIsRefusedInTheWrittenOrder) {
  RunCasts({
      {"not the caster's vassal, though voluntary and sphered",
       [] {
         spi[2].Oberherr = 3;
         SetzeSpSch(2, FreiwUHSchalter);
         SetzeSpSch(2, Unverletzlich);
       },
       GiftZ, V, 30, {"1 Stamm 2 ist nicht Euer Unterhäuptling."}},
      {"a voluntary vassal with the sphere",
       [] {
         spi[2].Oberherr = 1;
         SetzeSpSch(2, FreiwUHSchalter);
         SetzeSpSch(2, Unverletzlich);
       },
       GiftZ, V, 30, {"1 Stamm 2 ist ein freiwilliger Gefolgsmann - den könnt Ihr nicht verGIFTen!"}},
      {"the sphere",
       [] {
         spi[2].Oberherr = 1;
         // Only the sphere stops the poison here. Both caster and victim get a line, and the
         // victim is not killed.
         SetzeSpSch(2, Unverletzlich);
       },
       GiftZ, V, 30,
       {"1 Euer GIFT-Spruch scheitert an der Sphäre der Unverletzlichkeit, die Stamm 2 um sich "
        "errichtet hat.",
        "2 Ein GIFT-Spruch scheitert an der Sphäre der Unverletzlichkeit."},
       [] { EXPECT_EQ(spi[2].Getoetetschalter, 0); }},
  });
}

// Poison on tribe 1's own vassal kills tribe 2's chief. A bit-gub successor takes over, so the
// human switch is cleared. The victim's Liebesliste is filled with the caster, and the caster
// gains one favour.
TEST_F(WandelTest, PoisonKillsAVassalsChief) {
  spi[2].Oberherr = 1;
  Cast(GiftZ, V, 30);
  EXPECT_EQ(FirstLines(6), (std::vector<std::string>{
                               "1 Ihr vergiftet Stamm 2.", std::string("1") + kBitGub,
                               std::string("1") + kDavova, "2 .pa 5",
                               "2 " + kFT + "Ihr werdet von Stamm 1 verGIFTet und scheidet aus." + kft,
                               "2 ",  // the report of the successor begins
                           }));
  EXPECT_EQ(spi[2].Getoetetschalter, 2);
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[2].Liebesliste[i], 1);
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
}

// The hammer frees the caster from its overlord, tribe 2. The overlord's faith drops by 50 × 60 /
// 100 = 30, to 30. The caster's faith rises by 50 × (99 - 20) / 100 = 39 (integer division of
// 39.5), to 59.
TEST_F(WandelTest, TheHammerFreesTheCasterFromItsOverlord) {
  spi[1].Oberherr = 2;
  spi[1].Abfallkand = 2;
  spi[1].Rang = 1;
  spi[1].Glaube = 20;
  spi[2].UnterhZahl = 1;
  spi[2].Glaube = 60;
  Draws({}, 10);
  Cast(ZelvornsHammerZ, 5, 50);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                // 50 x 60 div 100 and 50 x (99 - 20) div 100
                "2 ZELVORNS HAMMER trifft Euch! Euer Glaubensniveau sinkt um 30 Punkte.",
                "1 ZELVORNS HAMMER steigert Euer Glaubensniveau um 39 Punkte.",
                "1 Ihr werdet frei.",
                "2 Stamm 1 wird frei.",
                "9999 Der von Stamm 2 unterworfene Unterhäuptling Stamm 1 wird durch " + kFT +
                    "ZELVORNS HAMMER" + kft + " frei.",
            }));
  EXPECT_EQ(spi[2].Glaube, 30);
  EXPECT_EQ(spi[1].Glaube, 59);
  // Freeing also clears the caster's Abfallkand and rank and the overlord's vassal count, and puts
  // tribe 1 into slot 10 of tribe 2's Hitliste.
  EXPECT_EQ(spi[2].UnterhZahl, 0);
  EXPECT_EQ(spi[2].Hitliste[10], 1);
  EXPECT_EQ(spi[1].Oberherr, 0);
  EXPECT_EQ(spi[1].Abfallkand, 0);
  EXPECT_EQ(spi[1].Rang, 0);
  EXPECT_TRUE(LiesSpSch(1, OeffStammVorhanden));

  // After a rebuild the caster has no overlord, so the same cast is refused.
  BuildWorld();
  Cast(ZelvornsHammerZ, 5, 50);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ZELVORNS HAMMER: Ihr habt keinen Oberherrn."}));
}

// Tribe 2 controls field 2 (no home) and holds 3000 gold, 30 wood and 300 LE,
// 30 pigs, 900 peasants, 9 scientists at WN 30, 30 merchants, 3 magicians
// at MN 30; tribes 3 and 4 no longer exist (slot 3 keeps old values).
class RevolutionTest : public WandelTest {
 protected:
  void BuildWorld() override {
    WandelTest::BuildWorld();
    feld[2].Kontrolleur = 2;
    SpielerTyp& v = spi[2];
    v.Gold = 3000;
    v.PV[HolzCode] = 30;
    v.PV[LECode] = 300;
    v.Schweine = 30;
    v.Bauern = 900;
    v.Wissenschaftler = 9;
    v.WN = 30;
    v.Kaufleute = 30;
    v.Magier = 3;
    v.MN = 30;
    v.Spruch[1] = 3;
    v.Steuersatz = 17;
    v.Bazare = 9;
    feld[V].Erfahrung = 40;
    // With the homes of tribes 3 and 4 emptied, those slots count as free. The old values kept in
    // slot 3 let the test check that a new tribe there starts from cleared fields.
    feld[kHome[3]].Spielernr = 0;
    feld[kHome[4]].Spielernr = 0;
    spi[3].Clan = 5;
    spi[3].Rang = 4;
    spi[3].Gunstbeweise = 7;
    spi[3].Djihad = 2;
    spi[3].Gold = 99;
  }
};

// Revolution on field 2 founds a computer tribe in free slot 3. Traced: the victim loses 1000 of
// its 3000 gold, a third of its wood, LE and peasants, and 10 WN levels. 3 scientists and 1
// magician leave. Its spells are destroyed. The new tribe gets 600 peasants and 120 soldiers on a
// class-1 castle with morale 99.
TEST_F(RevolutionTest, ANewComputerTribeTakesTheLowestFreeSlotClearedFirst) {
  Cast(RevolutionZ, 2, 70);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "2 Eine REVOLUTION bricht bei Euch aus. Abtrünnige gründen in Land 2 (2) einen "
                "neuen Stamm.",
                "9999 Durch eine Revolution in Land 8 (8) entsteht in Land 2 (2) ein neuer "
                "Bitgub-Stamm.",
                "2 Ihr verliert 1000 @ an die Revoluzzer.",
                "2 Ihr gebt ab:",
                "2 10 e Holz, 100 e LE.",
                // 10 pigs go, but only more than 10 are taken from the victim
                "2 Von Euren Bauerngubs gehen 300 zum Feind über.",
                "2 Von Euren Wissenschaftlern nehmen 3 die Gelegenheit, Neuland zu erforschen, "
                "wahr. Euer WN sinkt um 10 Punkte.",
                "2 Auch die Magie in Eurem Stamm bleibt nicht unbeeinflußt.",
                "2 Alle Eure Sprüche werden vernichtet.",
            }));
  const SpielerTyp& n = spi[3];
  EXPECT_TRUE(Existenz(3));
  EXPECT_EQ(n.Feldnr, 2);
  EXPECT_FALSE(n.Spielername.empty());
  EXPECT_FALSE(LiesSpSch(3, Menschschalter));
  // The 6000 gold owes nothing to the 99 left in slot 3. Clan, rank, favours and Djihad start at
  // 0.
  EXPECT_EQ(n.Gold, 6000);  // the old slot's gold is gone
  EXPECT_EQ(n.Clan, 0);
  EXPECT_EQ(n.Rang, 0);
  EXPECT_EQ(n.Gunstbeweise, 0);
  EXPECT_EQ(n.Djihad, 0);
  EXPECT_EQ(n.PV[HolzCode], 10);
  EXPECT_EQ(n.Schweine, 10);
  EXPECT_EQ(spi[2].Schweine, 30);
  EXPECT_EQ(n.Bauern, 600);
  EXPECT_EQ(n.Kaufleute, 10);
  EXPECT_EQ(spi[2].Kaufleute, 30);
  EXPECT_EQ(n.MN, 20);
  // The victim loses just one MN level, while the new tribe starts at 20.
  EXPECT_EQ(spi[2].MN, 29);  // one level only
  EXPECT_EQ(n.Magier, 1);
  EXPECT_EQ(spi[2].Magier, 2);
  EXPECT_EQ(n.WN, 10);
  EXPECT_EQ(spi[2].WN, 20);
  EXPECT_EQ(spi[2].Spruch[1], 0);
  // The tax rate is copied. Bazaars are not taken from the victim, yet the new tribe gets 4.
  EXPECT_EQ(n.Steuersatz, 17);
  EXPECT_EQ(n.Bazare, 4);
  EXPECT_EQ(spi[2].Bazare, 9);
  // Each price in the new tribe's profile lies in 80..119, so only the range is checked.
  for (int p = 1; p <= Prodzahl; ++p) {
    EXPECT_GE(n.Preisprofil[p], 80);
    EXPECT_LE(n.Preisprofil[p], 119);
  }
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(n.Hitliste[i], 2);
  const FeldTyp& f = feld[2];
  EXPECT_EQ(f.Spielernr, 3);
  EXPECT_EQ(f.Kontrolleur, 3);
  EXPECT_EQ(f.Burgklasse, 1);
  EXPECT_EQ(f.Soldaten, 120);  // 600 peasants div 5
  EXPECT_EQ(f.Moral, 99);
  EXPECT_EQ(f.Erfahrung, 40);
  EXPECT_TRUE(LiesSpSch(3, OeffStammVorhanden));
}

// 33 pigs give up a third, 11, and keep 22. Every product stocked at 3000 gives 1000. The list of
// given goods wraps after 15 entries, with a trailing comma on the first line.
TEST_F(RevolutionTest, ThirtyThreePigsGiveElevenAndLongListsAreSplit) {
  spi[2].Schweine = 33;
  for (int p = 1; p <= Prodzahl; ++p) spi[2].PV[p] = 3000;
  spi[2].Gold = 0;
  spi[2].Bauern = 0;
  Cast(RevolutionZ, 2, 70);
  const std::vector<std::string> lines = TakeLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2], "2 Ihr gebt ab:");
  EXPECT_EQ(lines[3],
            "2 1000 e Holz, 1000 e Stein, 1000 e Eisen, 1000 e Salz, 1000 e Diamant, 1000 e Leder, "
            "1000 e LE, 1000 e Schnaps, 1000 e Schwefel, 1000 e Natternblut, 1000 e Expensium, "
            "1000 e Tinktur, 1000 e Glibber, 1000 e Granate, 1000 e Arkaneum,");
  EXPECT_EQ(lines[4],
            "2 1000 e Ring, 1000 e Moloch, 1000 e Golem, 1000 e Koloß, 1000 e Karren, 1000 e "
            "Krone, 1000 e Fabrik, 1000 e Projektil, 1000 e Ankh.");
  EXPECT_EQ(lines[5], "2 Die Rebellen treiben 11 Schweine weg.");
  EXPECT_EQ(spi[2].Schweine, 22);
  EXPECT_EQ(spi[3].Schweine, 11);
  // With no peasants to take, the new tribe still gets 300. Its gold is 5000 here, against 6000
  // when 1000 gold was taken.
  EXPECT_EQ(spi[3].Bauern, 300);  // always at least 300
  EXPECT_EQ(spi[3].Gold, 5000);
}

// Revolution needs a target field that is controlled and is no home, and fewer tribes than at the
// start of the game. A refused cast changes nothing.
TEST_F(RevolutionTest, ARevolutionNeedsAControlledFieldThatIsNoHomeAndAFreeSlot) {
  const std::string field =
      "1 REVOLUTION muß auf einen kontrollierten Landstrich, der kein Stammeslandstrich sein darf, "
      "ausgesprochen werden.";
  RunCasts({
      {"a home", nullptr, RevolutionZ, V, 70, {field}},
      {"an uncontrolled field", nullptr, RevolutionZ, 3, 70, {field}},
      {"another tribe's home under this controller", [] { feld[kHome[5]].Kontrolleur = 2; }, RevolutionZ,
       kHome[5], 70, {field},
       [] {
         // Even though tribe 2 controls tribe 5's home, the field stays tribe 5's and tribe 5
         // lives on.
         EXPECT_EQ(feld[kHome[5]].Spielernr, 5);
         EXPECT_EQ(feld[kHome[5]].Kontrolleur, 2);
         EXPECT_TRUE(Existenz(5));
       }},
      {"every slot lives",
       [] {
         // Restoring the homes of tribes 3 and 4 leaves no free slot.
         feld[kHome[3]].Spielernr = 3;
         feld[kHome[4]].Spielernr = 4;
       },
       RevolutionZ, 2, 70,
       {"1 REVOLUTION darf erst ausgesprochen werden, wenn es weniger Stämme als zu Beginn des "
        "Spieles gibt."},
       [] { EXPECT_EQ(feld[2].Kontrolleur, 2); }},
  });
}

// A first death ray only sets TodesstrahlSch on the victim. A second ray, here cast by tribe 3,
// kills. It clears the mark, fills the Liebesliste with tribe 3, and gives the favour to tribe 3,
// not to the first caster.
TEST_F(WandelTest, TheDeathRayMarksThenASecondCasterKills) {
  Cast(TodesstrahlZ, V, 75);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "1 Eure Magier nehmen alle ihre Kraft zusammen und erzeugen einen bleichen Strahl, "
                "der sich nach Land 8 (8) bewegt.",
                "1 Der Strahl schwächt die Urkraft des dortigen Stammes entscheidend. Ein weiterer "
                "Todesstrahl, und der Führer des Stammes wird sterben.",
                "1 Ihr braucht den zweiten Todesstrahl nicht unbedingt im nächsten Jahr "
                "aussprechen. Und es müßt auch nicht unbedingt Ihr selbst sein, der den letzten "
                "Nagel in den Sargdeckel Eures Opfers treibt.",
                "1 Allerdings gibt es für Euer Opfer eine Heilungsmöglichkeit...",
                "2 Ihr werdet von einem TODESSTRAHL getroffen. Eure Lebenskraft ist dadurch so "
                "geschwächt, daß ein zweiter Todesstrahl Euer Ende bedeuten wird.",
                "2 Um Euch zu heilen, müßt Ihr einen anderen Stammesführer (Bitgub oder "
                "Echtspieler) töten.",
            }));
  EXPECT_TRUE(LiesSpSch(2, TodesstrahlSch));
  EXPECT_EQ(spi[2].Getoetetschalter, 0);
  Cast(TodesstrahlZ, V, 75, 3);
  EXPECT_EQ(FirstLines(5),
            (std::vector<std::string>{
                "3 Ihr bringt Stamm 2 durch einen TODESSTRAHL um.", std::string("3") + kBitGub,
                std::string("3") + kDavova, "2 .pa 5",
                "2 " + kFT + "Ihr werdet von einem TODESSTRAHL von Stamm 3 in Eure Bestandteile "
                             "aufgelöst und scheidet aus." +
                    kft}));
  EXPECT_FALSE(LiesSpSch(2, TodesstrahlSch));
  EXPECT_EQ(spi[2].Getoetetschalter, 2);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[2].Liebesliste[i], 3);
  EXPECT_EQ(spi[3].Gunstbeweise, 1);
  EXPECT_EQ(spi[1].Gunstbeweise, 0);
}

// Every refusal before the sphere keeps the serpent and the conquest counter. Field 37 and field 0
// each give the invalid-field error plus a TS line. The sphere case spends the serpent and zeroes
// Eroberungszaehler without killing.
TEST_F(WandelTest, TheClaySerpentsRefusalsKeepIt) {
  const auto serpent = [] {
    SetzeSpSch(1, TSSchalter);
    spi[1].Eroberungszaehler = 4;
    spi[2].Oberherr = 1;
  };
  Run(TSProc, {
                  {"without the serpent", [] { spi[2].Oberherr = 1; }, "8",
                   {"1 TS: Ihr habt keine Tönerne Schlange."}},
                  {"off the map", serpent, "37",
                   {"9998 Spieler 1, Befehl TS: Landstrich 37 ist ungültig.",
                    "1 TS: Kein gültiger Landstrich angegeben."},
                   [] { EXPECT_TRUE(LiesSpSch(1, TSSchalter)); }},
                  {"field 0", serpent, "0",
                   {"9998 Spieler 1, Befehl TS: Landstrich 0 ist ungültig.",
                    "1 TS: Kein gültiger Landstrich angegeben."}},
                  {"no tribe there", serpent, "2", {"1 TS: In Land 2 (2) wohnt kein Stamm."},
                   [] { EXPECT_TRUE(LiesSpSch(1, TSSchalter)); }},
                  {"not a vassal", serpent, "15", {"1 TS: Stamm 3 ist kein Unterhäuptling von Euch."},
                   [] {
                     EXPECT_TRUE(LiesSpSch(1, TSSchalter));
                     EXPECT_EQ(spi[1].Eroberungszaehler, 4);
                   }},
                  {"the sphere spends it",
                   [serpent] {
                     serpent();
                     SetzeSpSch(2, Unverletzlich);
                   },
                   "8",
                   {"1 Ihr setzt die Tönerne Schlange gegen Stamm 2 ein.",
                    "1 Aber anstatt daß er sich gehorsam in Schmerzen windet, tut er so, als wäre "
                    "nichts gewesen.",
                    "1 Die Tönerne Schlange zerschellt an der Sphäre der Unverletzlichkeit, die Stamm "
                    "2 um sich errichtet hat.",
                    "2 Eine Tönerne Schlange zerschellt an der Sphäre der Unverletzlichkeit."},
                   [] {
                     EXPECT_FALSE(LiesSpSch(1, TSSchalter));
                     EXPECT_EQ(spi[1].Eroberungszaehler, 0);
                     EXPECT_EQ(spi[2].Getoetetschalter, 0);
                   }},
              });
}

// The serpent kills its vassal's chief. Only the first 9 of at least 10 lines are compared. The
// tribe lives on under a bit-gub with a new name. Getoetetschalter is 1, the caster gains a favour
// and the serpent is used up.
TEST_F(WandelTest, TheClaySerpentKillsAVassalsChief) {
  SetzeSpSch(1, TSSchalter);
  spi[2].Oberherr = 1;
  TSProc(1, "8");
  std::vector<std::string> lines = TakeLines();
  ASSERT_GE(lines.size(), 10u);
  lines.resize(9);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "1 Ihr setzt die Tönerne Schlange gegen Stamm 2 ein.",
                       "1 Ihr seid leider nicht dabei, aber das Ende von Stamm 2 soll grauenvoll "
                       "gewesen sein; so berichten Euch Augenzeugen.",
                       "1 Davova Darizorovudada schickt Euch einen Eilboten mit einer "
                       "Glückwunschsteintafel.",
                       "2 Euch ist nicht wohl.",
                       "2 Euch ist ziemlich unwohl.",
                       "2 Euch ist sogar sehr, sehr schlecht.",
                       "2 Man könnte geradezu von Bauchschmerzen reden.",
                       "2 Ihr verscheidet, nachdem Ihr Euch noch zum Entzücken Eurer Hofschranzen "
                       "krampfhaft gewunden habt.",
                       "2 Euer Stamm wird von einem Bit-Gub übernommen.",
                   }));
  EXPECT_EQ(spi[2].Getoetetschalter, 1);
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
  EXPECT_TRUE(LiesSpSch(2, OeffStammVorhanden));
  EXPECT_NE(spi[2].Spielername, "Stamm 2");
  EXPECT_EQ(spi[1].Gunstbeweise, 1);
  EXPECT_FALSE(LiesSpSch(1, TSSchalter));
  EXPECT_TRUE(Existenz(2));
}

}  // namespace
}  // namespace gub
