/*
 * Checks the shared game rules in a small world: army quality, tribe upkeep and its forecast,
 * production sites, levies, mercenary prices, name helpers, yield caps, medals, average gold and
 * bazaar costs. Each test writes fields of feld, spi and all directly, calls one rule and compares
 * the result with numbers worked by hand in its case table. Table loops call test::MakeSmallWorld
 * for every case, so switches set by one case do not leak into the next. The message file is
 * opened in memory so that rules which write messages can be read back through MdZeilen. Sums that
 * pass 32 bits are expected to be held at the int32 limit.
 */
#include "game/regeln.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "support/expl_file.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "ui/bastool.h"

namespace gub {
namespace {

// The small world (tribes 1, 2, 3 at home on fields 1, 6 and 16, all Ebene)
// with the message file in memory.
class SharedRulesTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Opened after the base setup has built the world, so the lines a rule writes can be read back
    // with MdZeilen; reopening it later starts an empty record.
    MdImSpeicherOeffnen();
  }
};

// ---- Army quality ---------------------------------------------------------------

TEST_F(SharedRulesTest, ArmyQualityFactor) {
  // One army on field 2 and the tribe that may control it; result is the expected
  // Soldatenqualitaet.
  struct Case {
    const char* what;
    int moral, erfahrung, ruestung, waffen, ankhs, klasse;
    std::vector<FieldSwitch> mystik;
    int kontrolleur, rang, kill, zu, orden;  // orden: medals held under Ordenwaermer
    double result;
  };
  // The cases show a class factor of 0.9 + 0.1 * klasse: class 1 gives 1.0, class 2 gives 1.1 and
  // class 3 gives 1.2.
  const Case cases[] = {
      // (1 + .5)(1 + .2)(1 + .1)(1 + 0) (0.9 + 0.1)
      {"plain army", 50, 20, 10, 0, 0, 1, {}, 1, 0, 0, 0, 0, 1.98},
      // moral term .5 times (0.5 * 1 + 1.5) = 1.0
      {"moral mystic, one ankh", 50, 20, 10, 0, 1, 1, {MoralMystik}, 1, 0, 0, 0, 0, 2.64},
      // every term times 1.5
      {"four mystics", 20, 20, 20, 20, 0, 1,
       {MoralMystik, ErfahrungsMystik, RuestungsMystik, WaffenMystik}, 1, 0, 0, 0, 0,
       1.3 * 1.3 * 1.3 * 1.3},
      // two medals: (2 * 5 + 50) / 100
      {"medal warmer", 50, 20, 10, 0, 0, 1, {}, 1, 0, 0, 0, 2, 1.6 * 1.2 * 1.1},
      // 1.98 * 1.2 * 1.1 * 1.5 * (0.9 + 0.3)
      {"rank, kill factor, boost, elite", 50, 20, 10, 0, 0, 3, {}, 1, 2, 10, 50, 0,
       1.98 * 1.2 * 1.1 * 1.5 * 1.2},
      // nobody controls the field: no tribe factors
      {"uncontrolled veterans", 50, 20, 10, 0, 0, 2, {}, 0, 0, 0, 0, 0, 1.98 * 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt per case because SetzeFeldSch and SetzeSpSch set switches that the next case would
    // otherwise inherit.
    test::MakeSmallWorld();
    // Field 2 is nobody's home, so Kontrolleur alone decides which tribe's rank, kill factor,
    // boost and medals apply; 0 means none.
    FeldTyp& f = feld[2];
    f.Moral = static_cast<uint8_t>(c.moral);
    f.Erfahrung = static_cast<uint8_t>(c.erfahrung);
    f.Ruestung = static_cast<uint8_t>(c.ruestung);
    f.Waffen = static_cast<uint8_t>(c.waffen);
    f.Ankhs = static_cast<int16_t>(c.ankhs);
    f.HeerKlasse = static_cast<uint8_t>(c.klasse);
    f.Kontrolleur = static_cast<int16_t>(c.kontrolleur);
    for (FieldSwitch s : c.mystik) SetzeFeldSch(2, s);
    spi[1].Rang = static_cast<uint8_t>(c.rang);
    spi[1].Killfaktor = static_cast<int16_t>(c.kill);
    spi[1].ZUFaktor = c.zu;
    spi[1].Ordensklasse[1] = c.orden == 2 ? 0x03 : 0;  // medals 1 and 2
    // Medal bits are only counted while the tribe has the Ordenwaermer switch; the next test holds
    // the same bits without it.
    if (c.orden > 0) SetzeSpSch(1, Ordenwaermer);
    // Compared with a tolerance because each factor is a double product.
    EXPECT_NEAR(Soldatenqualitaet(2), c.result, 1e-12);
  }
}

// Same two medal bits as the medal-warmer case, but without the switch.
TEST_F(SharedRulesTest, MedalsCountOnlyUnderTheMedalWarmer) {
  feld[2].Kontrolleur = 1;
  feld[2].Moral = 50;
  feld[2].HeerKlasse = 1;
  spi[1].Ordensklasse[1] = 0x03;
  // 1.5 is the moral term alone: the zero terms give factor 1, class 1 gives 1.0 and the medals
  // add nothing.
  EXPECT_NEAR(Soldatenqualitaet(2), 1.5, 1e-12);
}

// ---- Upkeep ---------------------------------------------------------------------

TEST_F(SharedRulesTest, UpkeepOfATribe) {
  // Tribe 1 owns home field 1 and controls field 2, so its soldiers are 100 + 50 = 150; field 6
  // belongs to tribe 2.
  SpielerTyp& t = spi[1];
  feld[1].Soldaten = 100;
  feld[2].Kontrolleur = 1;
  feld[2].Soldaten = 50;
  feld[6].Soldaten = 999;  // tribe 2's
  t.ZusatzUnterhalt = 1;
  t.Magier = 2;
  t.Priester = 3;
  t.Wissenschaftler = 4;
  t.Bauern = 1000;
  t.Sklaven = 200;
  int32_t gold = 0, le = 0;
  Stammesversorgung(1, gold, le);
  // Per head, a magician costs 100 gold, a priest 20 and a scientist 5, which gives 200 + 60 + 20;
  // the forecast test below uses the same rates.
  EXPECT_EQ(gold, 150 * 3 + 200 + 60 + 20);
  // Soldiers, magicians, scientists, peasants and slaves eat one LE each; priests eat two, so 3
  // priests take 6.
  EXPECT_EQ(le, 150 + 2 + 6 + 4 + 1000 + 200);
  EXPECT_EQ(Gesamtbevoelkerung(1), 1000 + 200 + 2 + 3 + 4 + 150);

  // Without soldiers, magicians, priests and scientists: only the food of
  // peasants and slaves.
  Stammesversorgung(3, gold, le);
  // Tribe 3 of the small world has no people set, so both sums are 0.
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(le, 0);
  spi[3].Bauern = 70;
  spi[3].Sklaven = 5;
  Stammesversorgung(3, gold, le);
  EXPECT_EQ(gold, 0);
  // 70 peasants plus 5 slaves eat 75 LE and cost no gold.
  EXPECT_EQ(le, 75);
}

// An edited state file can hold counts whose sums pass 32 bits: they are held
// at the limit instead of stopping the program.
TEST_F(SharedRulesTest, SumsBeyondThirtyTwoBitsAreHeldAtTheLimit) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  SpielerTyp& t = spi[1];
  t.Bauern = kMax;
  t.Sklaven = kMax;
  t.Magier = kMax;
  t.Kaufleute = kMax;
  t.Gold = kMax;
  int32_t gold = 0, le = 0;
  Stammesversorgung(1, gold, le);
  // Gold and LE saturate at the limit instead of wrapping to a negative value.
  EXPECT_EQ(gold, kMax);
  EXPECT_EQ(le, kMax);
  EXPECT_EQ(Gesamtbevoelkerung(1), kMax);
  feld[1].Soldaten = 100;
  t.Magier = 0;
  // Still at the limit with the magicians gone, because peasants plus slaves alone already pass
  // it.
  EXPECT_EQ(Gesamtbevoelkerung(1), kMax);
}

TEST_F(SharedRulesTest, ForecastAfterTheUpkeep) {
  // Fixed harvest, market factor and price profile, so Preis for LE is the same in every case.
  for (int16_t& harvest : all.Ernte) harvest = 100;
  for (double& factor : all.MarktFaktor) factor = 1.0;
  for (uint8_t& profile : spi[1].Preisprofil) profile = 100;
  // A tribe before its upkeep; goldAfter and leAfter are what is left once every group is served,
  // and the three flags are the expected outcomes.
  struct Case {
    const char* what;
    int32_t gold, le, soldaten, magier, priester, wiss, bauern, sklaven, kaufleute;
    int32_t goldAfter, leAfter, bought;  // bought: LE the merchants buy
    bool noGold, noFood, abroad;
  };
  // Ample: 100 soldiers cost 200 gold and 100 LE, and one each of magician, priest and scientist
  // cost 100 + 20 + 5 gold and 1 + 2 + 1 LE.
  const Case cases[] = {
      {"ample", 10000, 5000, 100, 1, 1, 1, 100, 50, 0, 10000 - 200 - 100 - 20 - 5,
       5000 - 100 - 1 - 2 - 1 - 100 - 50, 0, false, false, false},
      // the food runs out at the peasants; the merchants then buy 0 units
      {"food runs out", 1000, 150, 100, 0, 0, 0, 100, 0, 10, 800, 0, 0, false, true, false},
      // gold runs out at the magicians and stays 0 at the priests
      {"gold runs out", 150, 100, 0, 2, 1, 0, 0, 0, 0, 0, 100 - 2 - 2, 0, true, false, false},
      // 5 LE left for 10 merchants: they buy 5 and go abroad for the rest
      {"merchants abroad", 1000, 105, 0, 0, 0, 0, 100, 0, 10, 1000, 0, 5, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpielerTyp& t = spi[1];
    t.Gold = c.gold;
    t.PV[LECode] = c.le;
    feld[1].Soldaten = c.soldaten;
    t.Magier = c.magier;
    t.Priester = c.priester;
    t.Wissenschaftler = c.wiss;
    t.Bauern = c.bauern;
    t.Sklaven = c.sklaven;
    t.Kaufleute = c.kaufleute;
    const SpielerTyp before = t;
    int32_t gold = -1, le = -1;
    bool noGold = false, noFood = false, abroad = false;
    NachdenAbbuchungen(1, gold, le, noGold, noFood, abroad);
    // The LE the merchants buy is paid to the tribe: its price is added to the gold left.
    EXPECT_EQ(gold, c.goldAfter + Preis(1, LECode, c.bought));
    EXPECT_EQ(le, c.leAfter);
    EXPECT_EQ(noGold, c.noGold);
    EXPECT_EQ(noFood, c.noFood);
    EXPECT_EQ(abroad, c.abroad);
    EXPECT_EQ(t, before);
  }
  // Makes sure 5 LE have a price above 0, so the merchants case really checks the addition.
  EXPECT_GT(Preis(1, LECode, 5), 0);
}

// GesamtDE sums the sites on the tribe's home field and on the fields it controls: 5 + 7 = 12; the
// 100 on tribe 2's home field 6 do not count.
TEST_F(SharedRulesTest, SitesOfControlledFields) {
  feld[1].Prodstaette[HolzCode] = 5;
  feld[2].Prodstaette[HolzCode] = 7;
  feld[2].Kontrolleur = 1;
  feld[6].Prodstaette[HolzCode] = 100;
  EXPECT_EQ(GesamtDE(1, HolzCode), 12);
  EXPECT_EQ(GesamtDE(1, SteinCode), 0);
}

// ---- Levies and prices ----------------------------------------------------------

TEST_F(SharedRulesTest, LevyAndRecruitCost) {
  struct Case {
    int16_t oberherr;
    TribeSwitch flag;  // Menschschalter: none of drum and banner
    int32_t levy, recruit;
  };
  // Recruiting costs 10 gold, halved by the war drum, plus the overlord levy; with an overlord the
  // levy is 10, halved by drum or banner.
  const Case cases[] = {
      {0, Menschschalter, 0, 10},  {0, Kriegstrommel, 0, 5},  {2, Menschschalter, 10, 20},
      {2, Kriegstrommel, 5, 10},   {2, Drachenbanner, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oberherr << " " << c.flag);
    test::MakeSmallWorld();
    spi[1].Oberherr = c.oberherr;
    SetzeSpSch(1, c.flag);
    EXPECT_EQ(OHAbgabe(1), c.levy);
    EXPECT_EQ(Soldatengoldkosten(1), c.recruit);
  }
}

TEST_F(SharedRulesTest, MercenaryPrice) {
  struct Case {
    const char* what;
    int klasse;
    bool kennt;  // knows the army classes
    int terrain, moral, wi, oberherr;
    TribeSwitch flag;  // Menschschalter: none of drum and banner
    bool maessig;
    int16_t result;
  };
  // With KenntHeeresKlassen the price is base * terrain factor * 400 / (300 + Moral +
  // Wirtschaftsindex), where Ebene gives 0.8 and Wald 1.2; without it every class costs 20.
  const Case cases[] = {
      {"unknown classes, every class", 3, false, Ebene, 0, 0, 0, Menschschalter, false, 20},
      {"unknown classes, class 1", 1, false, Wald, 50, 20, 0, Menschschalter, false, 20},
      // 60 * 0.8 * 400 / 300
      {"class 2 on a plain", 2, true, Ebene, 0, 0, 0, Menschschalter, false, 64},
      // 120 * 0.8 * 400 / (50 + 50 + 300)
      {"class 3 with moral and economy", 3, true, Ebene, 50, 50, 0, Menschschalter, false, 96},
      // 30 * 1.2 * 400 / 300
      {"class 1 in a forest", 1, true, Wald, 0, 0, 0, Menschschalter, false, 48},
      // 120 * 0.8 * 400 / 300 = 128; (128 - 80) / 2 + 80
      {"moderate prices", 3, true, Ebene, 0, 0, 0, Menschschalter, true, 104},
      // 32 + the levy 10
      {"with an overlord", 1, true, Ebene, 0, 0, 2, Menschschalter, false, 42},
      // 20 / 2 + the levy 5
      {"war drum and overlord", 1, false, Ebene, 0, 0, 2, Kriegstrommel, false, 15},
      {"class 0 counts as 1", 0, true, Ebene, 0, 0, 0, Menschschalter, false, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::MakeSmallWorld();
    // Base prices of classes 1, 2 and 3.
    all.Soeldnerpreis = {{30, 60, 120}};
    feld[1].Terrainart = static_cast<uint8_t>(c.terrain);
    feld[1].Moral = static_cast<uint8_t>(c.moral);
    spi[1].Wirtschaftsindex = static_cast<uint8_t>(c.wi);
    spi[1].Oberherr = static_cast<int16_t>(c.oberherr);
    SetzeSpSch(1, c.flag);
    if (c.kennt) SetzeSpSch(1, KenntHeeresKlassen);
    if (c.maessig) SetzeAllSch(MaessigeSoeldnerpreise);
    EXPECT_EQ(SoeldnerKosten(1, c.klasse), c.result);
  }
}

// With no home field there is no terrain or moral term: class 2 costs its base price of 60, not 60
// * 400 / 300 = 80.
TEST_F(SharedRulesTest, MercenaryPriceWithoutAHome) {
  all.Soeldnerpreis = {{30, 60, 120}};
  spi[1].Feldnr = 0;
  SetzeSpSch(1, KenntHeeresKlassen);
  EXPECT_EQ(SoeldnerKosten(1, 2), 60);
}

// ---- Small tests and texts ---------------------------------------------------------

TEST_F(SharedRulesTest, ShortNames) {
  // A name longer than the length keeps length - 1 characters and ends in '»'; one that fits is
  // kept whole.
  EXPECT_EQ(Kurzname("Abcdefghij", 6), "Abcde»");
  EXPECT_EQ(Kurzname("Abcdefghij", 10), "Abcdefghij");
  EXPECT_EQ(Kurzname("Abcdefghij", 11), "Abcdefghij");
  EXPECT_EQ(Kurzname("Abc", 0), "»");
}

// Field 2 is Ebene, field 3 Wald and field 4 See; each terrain has its own cap per product.
TEST_F(SharedRulesTest, YieldCap) {
  feld[3].Terrainart = Wald;
  feld[4].Terrainart = See;
  EXPECT_EQ(RPErtrMax(2, HolzCode), 40);
  EXPECT_EQ(RPErtrMax(2, SalzCode), 80);
  EXPECT_EQ(RPErtrMax(3, HolzCode), 80);
  EXPECT_EQ(RPErtrMax(3, SteinCode), 20);
  EXPECT_EQ(RPErtrMax(4, HolzCode), 0);
  // GuteErnte raises the cap to 80, even where the terrain gives 0 or 20.
  SetzeFeldSch(4, GuteErnte);
  SetzeFeldSch(3, GuteErnte);
  EXPECT_EQ(RPErtrMax(4, HolzCode), 80);
  EXPECT_EQ(RPErtrMax(3, SteinCode), 80);
}

// The small world has 16 fields and products run from 1 to 9; an index outside these shows the
// message, waits for one key and returns 0.
TEST_F(SharedRulesTest, YieldCapOutOfRangeShowsAnError) {
  struct Case {
    int32_t f, p;
    const char* message;
  };
  const Case cases[] = {{0, 1, "RPErtrMax: Feld 0?"},
                        {17, 1, "RPErtrMax: Feld 17?"},
                        {2, 0, "RPErtrMax: Produkt 0?"},
                        {2, 10, "RPErtrMax: Produkt 10?"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ScreenAtKey keys;
    EXPECT_EQ(RPErtrMax(c.f, c.p), 0);
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, c.message));
  }
}

// Only a tribe with the Weiblich switch takes the second text; tribe numbers 0 and 4, outside the
// three tribes, take the first.
TEST_F(SharedRulesTest, SexAndTerrain) {
  EXPECT_EQ(Genus(1, "er", "sie"), "er");
  SetzeSpSch(1, Weiblich);
  EXPECT_EQ(Genus(1, "er", "sie"), "sie");
  EXPECT_EQ(Genus(0, "er", "sie"), "er");
  EXPECT_EQ(Genus(4, "er", "sie"), "er");
  const bool bewohnbar[] = {true, false, true, true, true, true, false};
  for (int t = 0; t <= 6; ++t) EXPECT_EQ(Bewohnbar(t), bewohnbar[t]) << t;
  EXPECT_FALSE(LahmesSpiel());
  SetzeAllSch(SpielistLahm);
  EXPECT_TRUE(LahmesSpiel());
}

// ---- Medals -----------------------------------------------------------------------

TEST_F(SharedRulesTest, MedalCounts) {
  EXPECT_EQ(HoechsteAuszeichnung(1), 0);
  EXPECT_EQ(Ordenszahl(1), 0);
  EXPECT_FALSE(UeberhauptEinOrden(1));
  // Special medals 19..27 count, but are no graded medal.
  SetArrBit(spi[1].Ordensklasse.v, 19);
  SetArrBit(spi[1].Ordensklasse.v, 27);
  EXPECT_EQ(HoechsteAuszeichnung(1), 0);
  EXPECT_EQ(Ordenszahl(1), 2);
  EXPECT_TRUE(UeberhauptEinOrden(1));
  SetArrBit(spi[1].Ordensklasse.v, 3);
  SetArrBit(spi[1].Ordensklasse.v, 18);
  // The highest graded medal is the highest set bit up to 18.
  EXPECT_EQ(HoechsteAuszeichnung(1), 18);
  EXPECT_EQ(Ordenszahl(1), 4);
  SetArrBit(spi[1].Ordensklasse.v, 28);  // no medal
  EXPECT_EQ(Ordenszahl(1), 4);
}

TEST_F(SharedRulesTest, SpecialMedalIsAwardedOnce) {
  // Supplies the explanation topics, so the first award can write its Orden-Text lines.
  test::ExplanationFile file(test::kRuleTopics);
  SetzeSonderOrden(1, DoppeltaeterOrd);
  const std::vector<std::string> first = {
      "1 .RC .", "1 Orden-Text", "1 Orden: der Marschallsstab für Mord und Meuchelei",
      "1 .RC ."};
  EXPECT_EQ(MdZeilen(), first);
  EXPECT_TRUE(GetArrBit(spi[1].Ordensklasse.v, DoppeltaeterOrd));
  // The first award also sets KenntOrden; the second medal below comes without the explanation
  // text.
  EXPECT_TRUE(LiesSpSch(1, KenntOrden));

  // The same medal again writes nothing and adds no line.
  SetzeSonderOrden(1, DoppeltaeterOrd);  // held already: nothing
  EXPECT_EQ(MdZeilen().size(), 4u);

  MdImSpeicherOeffnen();
  SetzeSonderOrden(1, KatapultOrd);  // the medal explanation only once
  const std::vector<std::string> second = {"1 .RC .", "1 Orden: " + Ordensname[KatapultOrd],
                                           "1 .RC ."};
  EXPECT_EQ(MdZeilen(), second);
  EXPECT_EQ(Ordenszahl(1), 2);
}

// ---- Gold and bazaars ------------------------------------------------------------

TEST_F(SharedRulesTest, AverageGoldOfExistingTribes) {
  // Only tribes placed on the map count; tribe 4 is left unplaced, so its gold is ignored.
  test::MakeWorld(4, 4, 4);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 6);
  test::PlaceTribe(3, 16);
  spi[1].Gold = 100;
  spi[2].Gold = 200;
  spi[3].Gold = 301;
  spi[4].Gold = 1000000;  // no tribe
  BerechneDurchschnittsgold();
  // (100 + 200 + 301) / 3 = 200.33, truncated to 200.
  EXPECT_EQ(all.Durchschnittsgold, 200);
  // The sum exceeds 32 bits, the average does not.
  for (int p = 1; p <= 3; ++p) spi[p].Gold = std::numeric_limits<int32_t>::max();
  BerechneDurchschnittsgold();
  EXPECT_EQ(all.Durchschnittsgold, std::numeric_limits<int32_t>::max());
  test::MakeWorld(4, 4, 3);
  all.Durchschnittsgold = 7;
  // With no tribe the average is set to 0, not left at 7.
  BerechneDurchschnittsgold();  // no tribe at all
  EXPECT_EQ(all.Durchschnittsgold, 0);
}

TEST_F(SharedRulesTest, BazaarCosts) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t alt, neu, holz, kaufleute, gold;
  };
  // In each case merchants equal wood and gold is 20 times the wood.
  const Case cases[] = {
      {0, 1, 10, 10, 200},
      {3, 2, 27, 27, 540},  // D = 3 + 4
      {1, 1, 11, 11, 220},
      {0, 0, 0, 0, 0},
      {0, 100000, kMax, kMax, kMax},  // beyond 32 bits: no stock covers it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alt << " + " << c.neu);
    int32_t gold = -1, kaufleute = -1, holz = -1;
    BerechneBazarKosten(c.alt, c.neu, gold, kaufleute, holz);
    EXPECT_EQ(holz, c.holz);
    EXPECT_EQ(kaufleute, c.kaufleute);
    EXPECT_EQ(gold, c.gold);
  }
}

}  // namespace
}  // namespace gub
