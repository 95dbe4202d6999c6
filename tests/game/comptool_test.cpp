/*
 * Tests the computer-tribe helpers on a small world. It covers ten-slot enemy and friend lists,
 * where new entries enter at slot 10 and the oldest leave from slot 1, and the picks of a
 * favourite and a top enemy. It also covers moving and recruiting soldiers as head-count-weighted
 * means of army qualities, counts over fields, distance, bidding fee and economy index. Pronouns,
 * death words, the choice of full texts and public tribes are checked as well. Each test starts
 * from the fixture's freshly made world, so changes to spi, feld or the random script do not carry
 * over between tests.
 */
#include "game/comptool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/game_world.h"

namespace gub {
namespace {

// Tribes 1..5 at home on fields 1, 6, 11, 16 and 4 of a 4 x 4 map.
class ComputerToolsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The world has to be made before tribes are placed on its fields. With width 4 the fields run
    // row by row, so field 4 ends the first row and field 16 ends the last one, which the distance
    // test relies on.
    test::MakeWorld(4, 4, 5);
    test::PlaceTribe(1, 1);
    test::PlaceTribe(2, 6);
    test::PlaceTribe(3, 11);
    test::PlaceTribe(4, 16);
    test::PlaceTribe(5, 4);
  }

  // Copies all ten slots, slot 1 first, so gtest can compare and print a whole list at once.
  static std::vector<int16_t> List(const RangeArray<int16_t, 1, maxhit>& l) {
    return std::vector<int16_t>(l.begin(), l.end());
  }
};

// ---- Memories -----------------------------------------------------------------------

TEST_F(ComputerToolsTest, AnEleventhEnemyPushesTheOldestOut) {
  // Ten additions fill the list exactly, and repeats of the same enemy are kept as separate
  // entries.
  for (int32_t e : {2, 3, 4, 5, 2, 3, 4, 5, 2, 3}) HitlisteErgaenzen(1, e);
  EXPECT_EQ(List(spi[1].Hitliste), (std::vector<int16_t>{2, 3, 4, 5, 2, 3, 4, 5, 2, 3}));
  // The eleventh addition shifts every entry one slot towards slot 1, so the oldest entry, a 2,
  // falls off and the new 4 lands in slot 10.
  HitlisteErgaenzen(1, 4);
  EXPECT_EQ(List(spi[1].Hitliste), (std::vector<int16_t>{3, 4, 5, 2, 3, 4, 5, 2, 3, 4}));
}

TEST_F(ComputerToolsTest, RemovalMovesTheOlderEntriesUp) {
  spi[1].Hitliste = {{0, 0, 0, 0, 0, 2, 3, 4, 3, 5}};
  // Only the oldest 3, in slot 7, goes. The 2 before it moves up one slot, and the newer 3 in slot
  // 9 remains.
  BereinigeHitliste(1, 3);  // only the first 3
  EXPECT_EQ(List(spi[1].Hitliste), (std::vector<int16_t>{0, 0, 0, 0, 0, 0, 2, 4, 3, 5}));
  spi[1].Liebesliste = {{0, 0, 0, 0, 0, 2, 3, 4, 3, 5}};
  WegAusLiebesliste(1, 3);  // every 3
  // Both 3s go here, and the remaining 2, 4 and 5 close up towards slot 10.
  EXPECT_EQ(List(spi[1].Liebesliste), (std::vector<int16_t>{0, 0, 0, 0, 0, 0, 0, 2, 4, 5}));
  test::MakeWorld(4, 4, 5);  // tribe 1 no longer exists: its enemy list stays
  spi[1].Hitliste = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}};
  BereinigeHitliste(1, 3);
  EXPECT_EQ(spi[1].Hitliste[10], 3);
}

TEST_F(ComputerToolsTest, AFriendOnTheEnemyListIsFirstForgiven) {
  HitlisteErgaenzen(1, 2);
  // The first friendly act only takes tribe 2 off the enemy list and leaves the friend list empty.
  IndieLiebesliste(1, 2);
  EXPECT_EQ(spi[1].Hitliste[10], 0);
  EXPECT_EQ(spi[1].Liebesliste[10], 0);
  // Once tribe 2 is no longer an enemy, it enters the friend list at slot 10.
  IndieLiebesliste(1, 2);
  EXPECT_EQ(spi[1].Liebesliste[10], 2);
  IndieLiebesliste(1, 2);  // twice is allowed
  EXPECT_EQ(List(spi[1].Liebesliste), (std::vector<int16_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 2}));
  // An enemy leaves the friend list (every entry) and joins the enemies.
  HitlisteErgaenzen(1, 2);
  EXPECT_EQ(spi[1].Liebesliste[10], 0);
  EXPECT_EQ(spi[1].Liebesliste[9], 0);
  EXPECT_EQ(spi[1].Hitliste[10], 2);
}

TEST_F(ComputerToolsTest, OnlyExistingDifferentTribesAreRemembered) {
  spi[1].Liebesliste[10] = 1;
  HitlisteErgaenzen(1, 1);  // only clears 1 from its own friend list
  EXPECT_EQ(spi[1].Liebesliste[10], 0);
  EXPECT_EQ(spi[1].Hitliste[10], 0);
  // 0 and -1 are no tribe, 6 is beyond the five tribes and 1 is the owner itself, so none of them
  // enters either list.
  for (int32_t other : {0, 6, -1, 1}) {
    HitlisteErgaenzen(1, other);
    IndieLiebesliste(1, other);
  }
  EXPECT_EQ(List(spi[1].Hitliste), std::vector<int16_t>(10, 0));
  EXPECT_EQ(List(spi[1].Liebesliste), std::vector<int16_t>(10, 0));
  HitlisteErgaenzen(0, 2);  // no tribe: nothing, no error
  HitlisteErgaenzen(9, 2);
}

TEST_F(ComputerToolsTest, FavouriteAndTopEnemy) {
  // The oldest existing entry; a gone tribe is passed over.
  spi[1].Liebesliste = {{0, 0, 0, 0, 0, 0, 0, 9, 3, 2}};
  spi[1].Hitliste = {{0, 0, 0, 0, 0, 0, 0, 0, 4, 5}};
  EXPECT_EQ(LiesLiebling(1), 3);
  EXPECT_EQ(LiesHitlistenSpitze(1), 4);
  // An empty list, or one whose oldest existing entry is the tribe itself:
  // some other existing tribe.
  spi[1].Liebesliste = {};
  spi[1].Hitliste = {{0, 0, 0, 0, 0, 0, 0, 0, 1, 5}};
  // Several seeds vary the random pick; whichever tribe comes out must exist and must differ from
  // the asking tribe.
  for (uint32_t seed : {0u, 1u, 77u, 123456789u}) {
    RandomSeed = seed;
    const int32_t friendPick = LiesLiebling(1);
    const int32_t enemyPick = LiesHitlistenSpitze(1);
    for (int32_t pick : {friendPick, enemyPick}) {
      EXPECT_TRUE(Existenz(pick)) << pick;
      EXPECT_NE(pick, 1);
    }
  }
}

// ---- Armies -----------------------------------------------------------------------------

TEST_F(ComputerToolsTest, MovingSoldiersMixesTheirQualities) {
  // These are references, so the checks below see the values SoldatenVerlegen writes back into the
  // fields.
  FeldTyp& von = feld[2];
  FeldTyp& nach = feld[3];
  von.Soldaten = 100;
  von.Erfahrung = 60;
  von.Moral = 80;
  von.Waffen = 10;
  von.Ruestung = 20;
  von.Besoffenheit = 50;
  von.HeerPunkte = 100;
  nach.Soldaten = 50;
  nach.Erfahrung = 30;
  nach.Moral = 40;
  nach.Waffen = 90;
  nach.Ruestung = 21;
  nach.Besoffenheit = 0;
  nach.HeerPunkte = 20;
  SoldatenVerlegen(2, 3, 50);
  // q = 50 / 101: each value (51 × from + 50 × to) / 101, cut.
  EXPECT_EQ(von.Soldaten, 50);
  EXPECT_EQ(nach.Soldaten, 100);
  EXPECT_EQ(nach.Erfahrung, 45);     // 4560 / 101 = 45.1
  EXPECT_EQ(nach.Moral, 60);         // 6080 / 101 = 60.2
  EXPECT_EQ(nach.Waffen, 49);        // 5010 / 101 = 49.6
  EXPECT_EQ(nach.Ruestung, 20);      // 2070 / 101 = 20.49
  EXPECT_EQ(nach.Besoffenheit, 25);  // 2550 / 101 = 25.2
  EXPECT_EQ(nach.HeerPunkte, 60);    // 20 + 80 × 51 / 101 = 20 + 40.4
  EXPECT_EQ(von.Erfahrung, 60);      // the source keeps its values
}

TEST_F(ComputerToolsTest, MovingIntoAnEmptyFieldTakesTheQualitiesAlong) {
  feld[2].Soldaten = 30;
  feld[2].Erfahrung = 60;
  feld[2].Moral = 80;
  feld[2].HeerPunkte = 7;
  feld[3].Erfahrung = 10;
  // The amount is cut to the 30 soldiers present, so the source ends empty.
  SoldatenVerlegen(2, 3, 1000);  // more than there are
  EXPECT_EQ(feld[2].Soldaten, 0);
  EXPECT_EQ(feld[3].Soldaten, 30);
  // With no soldiers of its own, the target's old experience of 10 weighs nothing and the source's
  // values come over unchanged.
  EXPECT_EQ(feld[3].Erfahrung, 60);
  EXPECT_EQ(feld[3].Moral, 80);
  EXPECT_EQ(feld[3].HeerPunkte, 7);
}

TEST_F(ComputerToolsTest, MovingNoSoldiersChangesOnlyByRounding) {
  feld[2].Soldaten = 10;
  feld[2].Erfahrung = 90;
  feld[3].Soldaten = 99;
  feld[3].Erfahrung = 50;
  // Zero and negative amounts move nobody, yet the mix is still applied; the second round settles
  // on the same 50.
  for (int32_t menge : {0, -5}) {
    SoldatenVerlegen(2, 3, menge);
    EXPECT_EQ(feld[2].Soldaten, 10);
    EXPECT_EQ(feld[3].Soldaten, 99);
    EXPECT_EQ(feld[3].Erfahrung, 50);  // (90 + 99 × 50) / 100 = 50.4
  }
}

TEST_F(ComputerToolsTest, RecruitsDiluteTheArmy) {
  FeldTyp& b = feld[2];
  b.Soldaten = 100;
  b.Erfahrung = 40;
  b.Moral = 70;
  b.Ruestung = 50;
  b.Waffen = 21;
  b.Besoffenheit = 10;
  // The results match recruits counted with experience 20 and no armour, weapons or drunkenness,
  // averaged by head count. Experience is (100 × 40 + 100 × 20) / 200 = 30, and weapons are 100 ×
  // 21 / 200 = 10.5, cut to 10. An existing army keeps its morale.
  SoldatenZufuegen(2, 100);
  EXPECT_EQ(b.Soldaten, 200);
  EXPECT_EQ(b.Erfahrung, 30);
  EXPECT_EQ(b.Moral, 70);
  EXPECT_EQ(b.Ruestung, 25);
  EXPECT_EQ(b.Waffen, 10);
  EXPECT_EQ(b.Besoffenheit, 5);

  FeldTyp& leer = feld[3];
  leer.Erfahrung = 40;
  leer.Ruestung = 50;
  leer.Moral = 5;
  // On an empty field the recruits set the values alone: experience 20, armour 0, and a morale of
  // 50 that replaces the old 5.
  SoldatenZufuegen(3, 20);
  EXPECT_EQ(leer.Soldaten, 20);
  EXPECT_EQ(leer.Moral, 50);
  EXPECT_EQ(leer.Erfahrung, 20);
  EXPECT_EQ(leer.Ruestung, 0);
  SoldatenZufuegen(7, 0);  // an empty field without recruits: no division by 0
  EXPECT_EQ(feld[7].Soldaten, 0);
}

// ---- Counts, distance, fee, economy index ---------------------------------------------

TEST_F(ComputerToolsTest, CountsOverControlledFields) {
  // Field 1 is tribe 1's home from the fixture, so tribe 1 controls fields 1 and 2 and its castles
  // sum to 2 + 3. Field 6's castle belongs to tribe 2.
  feld[2].Kontrolleur = 1;
  feld[2].Burgklasse = 3;
  feld[1].Burgklasse = 2;
  feld[6].Burgklasse = 9;
  EXPECT_EQ(KontrollierteLS(1), 2);
  EXPECT_EQ(Burgensumme(1), 5);
  // Number 0 counts uncontrolled fields: 16, minus the five homes, minus field 2.
  EXPECT_EQ(KontrollierteLS(0), 16 - 6);
}

TEST_F(ComputerToolsTest, DistanceAndBiddingFee) {
  // Field 1 lies at (0, 0), field 4 at (3, 0) and field 16 at (3, 3), so the distances are 3 and
  // √(3² + 3²) = √18.
  EXPECT_DOUBLE_EQ(Entfernung(1, 4), 3.0);
  EXPECT_DOUBLE_EQ(Entfernung(1, 16), std::sqrt(18.0));
  EXPECT_DOUBLE_EQ(Entfernung(6, 6), 0.0);
  // The fee matches the second value capped at a tenth of the first, cut: min(50, 100) = 50,
  // min(500, 100) = 100, and min(10, 19 / 10 = 1) = 1.
  EXPECT_EQ(Bietgebuehr(1000, 50), 50);
  EXPECT_EQ(Bietgebuehr(1000, 500), 100);
  EXPECT_EQ(Bietgebuehr(19, 10), 1);
}

TEST_F(ComputerToolsTest, EconomyIndex) {
  struct Case {
    int wi, a;
    bool raise;
    int result;
  };
  // The results fit this rule: a raise adds a% of the distance to 99, a cut removes a% of the
  // index, and the result is clamped to 0..99 and cut. So 40 + 50% × 59 = 69.5 becomes 69, 41 −
  // 50% × 41 = 20.5 becomes 20, and 50 + (−100%) × 49 gives 1.
  const Case cases[] = {
      {40, 50, true, 69},   {41, 50, false, 20},  {99, 50, true, 99},  {0, 1000, true, 99},
      {10, 200, false, 0},  {50, -100, true, 1},  {50, 0, false, 50},  {98, 100, true, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wi << (c.raise ? " + " : " - ") << c.a);
    spi[1].Wirtschaftsindex = static_cast<uint8_t>(c.wi);
    if (c.raise)
      ErhoeheWI(1, c.a);
    else
      SenkeWI(1, c.a);
    EXPECT_EQ(spi[1].Wirtschaftsindex, c.result);
  }
}

// ---- Words and tests ----------------------------------------------------------------------

TEST_F(ComputerToolsTest, PronounsOfFemaleTribes) {
  struct Case {
    const char* word;
    const char* female;
  };
  // For a female tribe, a word in capitals comes back with only its first letter upper, pronoun or
  // not, as in DER → Die and HAUS → Haus. Lowercase words keep their case.
  const Case cases[] = {
      {"Seinem", "Ihrem"}, {"DER", "Die"},      {"ihm", "ihr"},       {"er", "sie"},
      {"Er", "Sie"},       {"seiner", "ihrer"}, {"Ihn", "Sie"},       {"SEINES", "Ihres"},
      {"seinen", "ihren"}, {"Sein", "Ihr"},     {"dessen", "deren"},  {"Des", "Der"},
      {"dem", "der"},      {"den", "die"},      {"Dieses", "Dieser"}, {"HAUS", "Haus"},
      {"und", "und"},      {"", ""},
  };
  // Only tribe 2 is female, so tribe 1 must get every word back unchanged.
  SetzeSpSch(2, Weiblich);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Pronomen(1, c.word), c.word);
    EXPECT_EQ(Pronomen(2, c.word), c.female);
  }
}

TEST_F(ComputerToolsTest, DeathWords) {
  // With no death words loaded, the fixed default comes back.
  EXPECT_EQ(GibTod(), "getötet");
  for (const char* w : {"erschlagen", "ertränkt", "vergiftet"}) AppendLine(TodeVonListe, w);
  TodeVonZahl = 3;
  // The scripted draw 0.5 × 3 = 1.5 picks the second word, and 0.833333 × 3 = 2.49 picks the
  // third.
  ScriptRandom({0.5});
  EXPECT_EQ(GibTod(), "ertränkt");
  ScriptRandom({0.833333});
  EXPECT_EQ(GibTod(), "vergiftet");
}

TEST_F(ComputerToolsTest, FullTextsForHumanOrPrintedTribes) {
  LoescheSpSch(2, Menschschalter);
  LoescheSpSch(3, Menschschalter);
  SetzeSpSch(3, Druckschalter);
  // Tribe 1 keeps its human switch from the fixture, tribe 3 counts as printed and tribe 2 is
  // neither. Numbers that are no tribe give false.
  EXPECT_TRUE(Ausfuehrlich(1));
  EXPECT_FALSE(Ausfuehrlich(2));
  EXPECT_TRUE(Ausfuehrlich(3));
  EXPECT_FALSE(Ausfuehrlich(0));
  EXPECT_FALSE(Ausfuehrlich(6));
  EXPECT_FALSE(Ausfuehrlich(9999));
}

TEST_F(ComputerToolsTest, PublicTribes) {
  // A positive number names a field and marks the tribe at home there, while a negative number
  // names a tribe directly. Numbers that hit no tribe mark nothing.
  CryExistenz(6);   // tribe 2's home
  CryExistenz(-3);  // tribe 3
  CryExistenz(2);   // nobody's home
  CryExistenz(17);  // no field
  CryExistenz(-6);  // no tribe
  CryExistenz(0);
  std::set<int> known;
  for (int p = 1; p <= 5; ++p)
    if (LiesSpSch(p, OeffStammVorhanden)) known.insert(p);
  EXPECT_EQ(known, (std::set<int>{2, 3}));
}

}  // namespace
}  // namespace gub
