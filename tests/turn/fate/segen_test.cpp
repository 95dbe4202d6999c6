/*
 * Tests the blessing spells in the fate world. Each RunCasts row names a case and has an optional
 * preparation, often wrapped in With to script the random draws. The row then casts a spell at a
 * level on a field and compares the report lines, with an optional check of the state afterwards.
 * Small helpers set a field's army and build the armour and weapon lines the spell writes. The
 * tests cover armour, Zelvorn's grace, the castle spell, gifts to the caster, the gold bound, the
 * pink cloud and the miracle.
 */
#include "turn/fate/segen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/fate_world.h"

namespace gub {
namespace {

using test::kHome;

class SegenTest : public test::FateTest {};

// These two markers enclose "Stamm 2" in the expected vassal line of the grace test.
const std::string kFT = "\x1c" "FT";
const std::string kft = "\x1c" "ft";

// Armour and weapons are narrowed to uint8_t, so values above 255 would wrap.
void Soldiers(int f, int n, int armour = 0, int weapons = 0) {
  feld[f].Soldaten = n;
  feld[f].Ruestung = static_cast<uint8_t>(armour);
  feld[f].Waffen = static_cast<uint8_t>(weapons);
}

// The rise is passed as text because a single point reads "einen Punkt" rather than a number. The
// field number appears twice, in and after the land name.
std::string ArmourLine(int sp, int f, const std::string& rise) {
  return std::to_string(sp) + " Der Rüstungswert in Land " + std::to_string(f) + " (" +
         std::to_string(f) + ") steigt magisch um " + rise + ".";
}
// Like ArmourLine, the field number is repeated in the parentheses.
std::string WeaponsLine(int sp, int f, const std::string& rise) {
  return std::to_string(sp) + " Dämonische Schmiede lassen den Waffenwert in Land " +
         std::to_string(f) + " (" + std::to_string(f) + ") um " + rise + " steigen.";
}

TEST_F(SegenTest, ArmourRisesByTheLargerOfTheTwoComputations) {
  const int f = kHome[2];
  // With 1000 soldiers, the draws 0.99, 0.99 give armour 73 and the draws 0, 0 give weapons 49. So
  // armour takes the first two draws and weapons the last two. The refusal texts name land 8,
  // which is the field kHome[2] here.
  RunCasts({
      // 100 soldiers, level 50, armour 0: k 50..99, j 49..73
      {"smallest draws", With({0, 0, 0, 0}, [f] { Soldiers(f, 100); }), RuestungZ, f, 50,
       {ArmourLine(2, f, "50 Punkte"), WeaponsLine(2, f, "50 Punkte")},
       [f] {
         EXPECT_EQ(feld[f].Ruestung, 50);
         EXPECT_EQ(feld[f].Waffen, 50);
         EXPECT_EQ(spi[1].Liebesliste[10], 2);  // the caster befriends the controller
       }},
      {"largest draws", With({0.99, 0.99, 0.99, 0.99}, [f] { Soldiers(f, 100); }), RuestungZ, f,
       50, {ArmourLine(2, f, "99 Punkte"), WeaponsLine(2, f, "99 Punkte")}},
      // 1000 soldiers: k falls to 5..9, the rise is j
      {"1000 soldiers", With({0.99, 0.99, 0, 0}, [f] { Soldiers(f, 1000); }), RuestungZ, f, 50,
       {ArmourLine(2, f, "73 Punkte"), WeaponsLine(2, f, "49 Punkte")}},
      {"armour 98 rises by one, weapons 99 never", [f] { Soldiers(f, 100, 98, 99); }, RuestungZ, f,
       50, {ArmourLine(2, f, "einen Punkt")},
       [f] {
         // Armour 98 climbs to 99, and weapons already at 99 get no line at all. So neither value
         // passes 99.
         EXPECT_EQ(feld[f].Ruestung, 99);
         EXPECT_EQ(feld[f].Waffen, 99);
       }},
      {"no soldiers", nullptr, RuestungZ, f, 50,
       {"1 RÜSTUNG hat in Land 8 (8) nicht viel Sinn."},
       [] { EXPECT_EQ(spi[1].Liebesliste[10], 0); }},
      {"no controller", [] { Soldiers(2, 100); }, RuestungZ, 2, 50,
       {"1 RÜSTUNG hat in Land 2 (2) nicht viel Sinn."}},
      {"the caster's own army", [] { Soldiers(1, 100); }, RuestungZ, 1, 50,
       {ArmourLine(1, 1, "50 Punkte"), WeaponsLine(1, 1, "50 Punkte")},
       [] { EXPECT_EQ(spi[1].Liebesliste[10], 0); }},
  });
}

TEST_F(SegenTest, ZelvornsGraceGivesAndWinsOnlyAFreeComputerTribe) {
  const int f = kHome[2];
  const std::vector<std::string> gifts = {
      "2 Stamm 1 beschwört Zelvorns Gnade auf Euch herab.",
      // Trunc(3 x (50 + 50) x (10 div 2 + 1))
      "2 Es regnet Manna: +1800 LEs.",
      "2 Eure Priester glauben an Euch: +5 bei Zelvorn.",
      "2 Grünlicher Schleim bedeckt plötzlich das Laboratorium Eurer Magier.",
  };
  // A successful capture adds three lines after the four gifts: two to the caster and one to the
  // new vassal.
  std::vector<std::string> won = gifts;
  won.insert(won.end(), {"1 Stamm 2 ist begeistert von Euch.",
                         "1 " + kFT + "Stamm 2" + kft + " wird Euer Unterhäuptling.",
                         "2 Ihr werdet Unterhäuptling von Stamm 1."});
  // Seven magicians give seven units of NatternblutCode and the slime line. The row with no
  // magicians shows the slime line is then left out.
  const auto magicians = [] { spi[2].Magier = 7; };
  RunCasts({
      {"a human tribe", magicians, ZelvornsGnadeZ, f, 50, gifts,
       [] {
         // 1800 = Trunc(3 x (50 + 50) x (10 div 2 + 1)) = 3 x 100 x 6.
         EXPECT_EQ(spi[2].PV[LECode], 1800);
         EXPECT_EQ(spi[2].Glaube, 5);
         EXPECT_EQ(spi[2].PV[NatternblutCode], 7);
         EXPECT_EQ(spi[2].Oberherr, 0);
         // Exactly entries 8 to 10 of the caster's list are set to 2, and entry 7 is left
         // untouched.
         for (int i = 8; i <= 10; ++i) EXPECT_EQ(spi[1].Liebesliste[i], 2);
         EXPECT_EQ(spi[1].Liebesliste[7], 0);
       }},
      {"a free computer tribe",
       [magicians] {
         magicians();
         MakeComputerLed(2);
       },
       ZelvornsGnadeZ, f, 50, won,
       [] {
         // Only this row, a computer tribe without an overlord cast on by a free caster, ends with
         // tribe 2 as the caster's vassal and its switch set.
         EXPECT_EQ(spi[2].Oberherr, 1);
         EXPECT_TRUE(LiesSpSch(2, FreiwUHSchalter));
       }},
      {"a computer tribe with an overlord",
       [magicians] {
         magicians();
         MakeComputerLed(2);
         // An existing overlord keeps the tribe: the gifts arrive, but Oberherr stays 3.
         spi[2].Oberherr = 3;
       },
       ZelvornsGnadeZ, f, 50, gifts, [] { EXPECT_EQ(spi[2].Oberherr, 3); }},
      {"a caster who is a vassal",
       [magicians] {
         magicians();
         MakeComputerLed(2);
         // A caster who is himself a vassal wins nothing, although the target is free.
         spi[1].Oberherr = 4;
       },
       ZelvornsGnadeZ, f, 50, gifts, [] { EXPECT_EQ(spi[2].Oberherr, 0); }},
      {"faith stops at 99, no magicians no slime", [] { spi[2].Glaube = 97; }, ZelvornsGnadeZ, f,
       50,
       {gifts[0], gifts[1], "2 Eure Priester glauben an Euch: +2 bei Zelvorn."},
       [] { EXPECT_EQ(spi[2].Glaube, 99); }},
      {"the caster's own home", nullptr, ZelvornsGnadeZ, 1, 50,
       {"1 ZELVORNS GNADE muß auf den Stammeslandstrich eines anderen Spielers ausgesprochen "
        "werden."}},
      {"a field that is no home", [] { feld[2].Kontrolleur = 2; }, ZelvornsGnadeZ, 2, 50,
       {"1 ZELVORNS GNADE muß auf den Stammeslandstrich eines anderen Spielers ausgesprochen "
        "werden."}},
  });
}

TEST_F(SegenTest, TheCastleSpellAlwaysBelowFourNeverFromNine) {
  const std::vector<std::string> grown = {
      "1 Magische Baustelle: Die Burgklasse Eurer Stammesburg steigt um 1.",
      "9999 Die Burg in Land 1 (1) wird beFESTigt (jetzt Burgklasse 4).",
      "1 Wieder ist der Dämon Xaver einige Zeit abwesend.",
  };
  const std::vector<std::string> failed = {
      "1 Eure Magier fühlen, wie die Wärme okkulter Energie sie durchströmt.",
      "1 Die Wände des Laboratoriums tief im Innern der Burg beginnen zu wackeln, zu beben. Wie "
      "eine gigantische Blume entfaltet sich die Burg, und dann - sackt sie wieder in sich "
      "zusammen.",
      "1 Hat wohl nicht gereicht, aber es war ein interessanter Versuch.",
  };
  // Returns a preparation for the caster's home castle at class b. The demon's name, Xaver,
  // appears in the success line.
  const auto castle = [](int b) {
    return [b] {
      feld[1].Burgklasse = static_cast<int16_t>(b);
      spi[1].Daemon = "Xaver";
    };
  };
  RunCasts({
      {"class 3", castle(3), FesteZ, 7, 30, grown,
       [] {
         // The "class 3" row casts on field 7, yet field 1's castle grows, so the target field
         // does not pick the castle.
         EXPECT_EQ(feld[1].Burgklasse, 4);
         // The first success sets both switches. SchonFesteSch is what sends the demon on leave in
         // the next row.
         EXPECT_TRUE(LiesSpSch(1, SchonFesteSch));
         EXPECT_TRUE(LiesSpSch(1, OeffStammVorhanden));
       }},
      {"class 3, the demon on leave",
       [castle] {
         castle(3)();
         // With the demon already on leave, even class 3 fails and keeps its class.
         SetzeSpSch(1, SchonFesteSch);
       },
       FesteZ, 1, 30, failed, [] { EXPECT_EQ(feld[1].Burgklasse, 3); }},
      {"class 5, Random(10) = 6", With({0.65}, castle(5)), FesteZ, 1, 30,
       {grown[0], "9999 Die Burg in Land 1 (1) wird beFESTigt (jetzt Burgklasse 6).", grown[2]}},
      {"class 9, Random(10) = 9", With({0.99}, castle(9)), FesteZ, 1, 30, failed,
       [] { EXPECT_EQ(feld[1].Burgklasse, 9); }},
  });
}

TEST_F(SegenTest, TheFirstCastleSpellNamesTheDemon) {
  feld[1].Burgklasse = 2;
  Cast(FesteZ, 1, 30);
  // The demon's name is chosen by the spell, so the test reads it back instead of fixing it.
  const std::string name = spi[1].Daemon.str();
  ASSERT_FALSE(name.empty());
  const std::vector<std::string> lines = TakeLines();
  // Three lines: the growth line, the castle line, and the leave notice that names the demon.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2],
            "1 Eure Magier meinen allerdings, daß weitere FESTE-Sprüche wenig Aussicht auf Erfolg "
            "haben werden, da der für den Burgbau zuständige Dämon " +
                name + " für längere Zeit in Urlaub gegangen ist.");
}

TEST_F(SegenTest, GiftsToTheCaster) {
  RunCasts({
      // Random(3 div 4) is 0: level x peasants / 100 exactly
      {"fair weather at level 3", [] { spi[1].Bauern = 1000; }, SchoenesWetterZ, 1, 3,
       {"1 SCHÖNES WETTER bringt Euch 30 LE zusätzlich ein."},
       [] { EXPECT_EQ(spi[1].PV[LECode], 30); }},
      {"fair weather without peasants", nullptr, SchoenesWetterZ, 1, 50,
       {"1 SCHÖNES WETTER bringt Euch 0 LE zusätzlich ein."}},
      // (20 + 0) x 500 / 100 + Trunc((0 + 2.8) x 500 / 100)
      {"scientists become merchants", [] { spi[1].Wissenschaftler = 1000; }, WirtschaftswunderZ, 1,
       40,
       {"1 114 Wissenschaftler haben es satt, unproduktiv zu forschen und verdienen ihr Geld "
        "lieber mit Handel."},
       [] {
         // 886 = 1000 - 114, where 114 = 100 + Trunc(14.0) from the row's formula.
         EXPECT_EQ(spi[1].Wissenschaftler, 886);
         EXPECT_EQ(spi[1].Kaufleute, 114);
       }},
      {"no scientists", nullptr, WirtschaftswunderZ, 1, 40, {}},
      {"the first holy-war right", nullptr, DjihadZ, 1, 70,
       {"1 In Euch bildet sich messianische Energie, ein flammender Fanatismus und ein "
        "mitreißendes Charisma.",
        "1 Ihr könnt einen  Heiligen Krieg auslösen.", "1 Djihad-Text"},
       [] {
         // The first right also sets DjihadExplained and writes the explanation text
         // "Djihad-Text".
         EXPECT_EQ(spi[1].Djihad, 1);
         EXPECT_TRUE(LiesSpSch(1, DjihadExplained));
       }},
      {"a further right",
       [] {
         spi[1].Djihad = 1;
         // With the explanation switch already set, the text is not repeated, and the count goes
         // from 1 to 2.
         SetzeSpSch(1, DjihadExplained);
       },
       DjihadZ, 1, 70,
       {"1 In Euch bildet sich messianische Energie, ein flammender Fanatismus und ein "
        "mitreißendes Charisma.",
        "1 Ihr könnt einen weiteren Heiligen Krieg auslösen."},
       [] { EXPECT_EQ(spi[1].Djihad, 2); }},
  });
}

// Spell 4 near the gold bound: 99 x (200 div 2 + 1) x (50 + 0) = 499950
// materialise, and the treasury stops at 2^31 - 1.
TEST_F(SegenTest, TheGoldDonkeyStopsAtTheGoldBound) {
  // 2147000000 + 499950 = 2147499950, which is more than 2^31 - 1, so the treasury is cut to
  // 2147483647.
  spi[1].Gold = 2147000000;
  // Turn 200 gives 200 div 2 + 1 = 101, so the sum is 99 x 101 x 50 = 499950.
  all.Zugnr = 200;
  Draws({}, 5);
  Cast(GoldeselZ, 1, 99);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Eure Schatztruhe öffnet und schließt sich, und dabei haben sich "
                                                   "499950 Goldohren materialisiert."}));
  EXPECT_EQ(spi[1].Gold, 2147483647);
}

TEST_F(SegenTest, ThePinkCloudBefriendsEveryComputerTribe) {
  const std::string cloud =
      "1 ROSA WOLKE: Alle Bit-Gubs haben sich es nochmal überlegt: Vielleicht seid Ihr ja doch "
      "ein besserer Verbündeter als angenommen.";
  RunCasts({
      {"two computer tribes",
       [] {
         MakeComputerLed(2);
         MakeComputerLed(3);
         // Entries 9 and 10 of tribe 2's enemy list name tribe 1. The spell clears them, and only
         // entries 3 to 10 of its friend list are filled.
         spi[2].Hitliste[9] = 1;
         spi[2].Hitliste[10] = 1;
       },
       RosaWolkeZ, 1, 40, {cloud},
       [] {
         // two calls take the enemy entries, eight make friend entries
         for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[2].Hitliste[i], 0);
         for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[2].Liebesliste[i], i <= 2 ? 0 : 1) << i;
         for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[3].Liebesliste[i], 1) << i;
         // Tribe 4 stays human-led and gets nothing, while computer tribe 3 gets all ten friend
         // entries.
         for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[4].Liebesliste[i], 0) << i;
       }},
      {"cast by a computer tribe", [] { MakeComputerLed(1); }, RosaWolkeZ, 1, 40, {cloud},
       [] {
         // A computer-led caster gets the message but writes nothing into its own list.
         for (int i = 1; i <= 10; ++i) EXPECT_EQ(spi[1].Liebesliste[i], 0) << i;
       }},
  });
}

TEST_F(SegenTest, TheMiracleNeedsAFieldOfAnotherTribe) {
  const std::string refused =
      "1 ZEROVIVS MIRAKEL muß auf einen kontrollierten Landstrich eines anderen Spielers "
      "ausgesprochen werden.";
  RunCasts({
      {"a field of tribe 2", [] { feld[2].Kontrolleur = 2; }, ZerovivsMirakelZ, 2, 50,
       {"2 Stamm 1 beschwört Zerovivs Mirakel auf Euch herab.", "2 Es regnet Manna: +1800 LEs.",
        "2 Eure Priester glauben an Euch: +5 bei Zelvorn.",
        "2 Damit nicht genug: Plötzlich sind in Land 2 (2) alle möglichen Produktionsstätten "
        "errichtet."},
       [] {
         const int limits[] = {40, 20, 20, 80, 40, 0, 0, 20, 20};  // Ebene
         // Every production type 1 to 9 on field 2 is filled to its limit on a plain. Types 6 and
         // 7 stay 0 there.
         for (int p = 1; p <= 9; ++p) EXPECT_EQ(feld[2].Prodstaette[p], limits[p - 1]) << p;
         EXPECT_EQ(spi[2].Oberherr, 0);
         for (int i = 8; i <= 10; ++i) EXPECT_EQ(spi[1].Liebesliste[i], 2);
       }},
      {"an uncontrolled field", nullptr, ZerovivsMirakelZ, 2, 50, {refused}},
      {"the caster's own field", nullptr, ZerovivsMirakelZ, 1, 50, {refused}},
  });
}

}  // namespace
}  // namespace gub
