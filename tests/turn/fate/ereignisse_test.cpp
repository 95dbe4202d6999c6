/*
 * Tests the tribe's luck chances and the 36 good events. Chancen(tribe) derives the good chance Zw
 * and the bad chance NegZw from favours, faith, year and two switches. GutesEreignis(Nr, tribe,
 * chance) first draws against the chance. On a hit it uses further scripted draws for amounts or
 * choices, then writes report lines and changes the tribe. GuteEreignisse runs every event once.
 * Each table case rebuilds the world through RunEvents.
 */
#include "turn/fate/ereignisse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/zufall_world.h"

namespace gub {
namespace {

using test::kHome;

class EreignisseTest : public test::ZufallTest {
 protected:
  // Good event Nr of tribe 1 at a good chance of 0.5 (a draw of 0.1 hits,
  // 0.9 misses), per case of the table.
  void RunGood(int Nr, const std::vector<test::EventCase>& table) {
    // The first scripted draw of each case is the hit test against 0.5; later draws feed the event
    // itself.
    RunEvents([Nr] { GutesEreignis(Nr, 1, 0.5); }, table);
  }
};

TEST_F(EreignisseTest, TheChancesOfATribe) {
  struct Case {
    const char* what;
    int favours, faith, year;
    bool charm, badLuck;
    double Zw, NegZw;
  };
  const Case cases[] = {
      {"favours 10, faith 50", 10, 50, 10, false, false, 0.105, 0.0075},
      {"faith 0", 0, 0, 10, false, false, 0.03, 0.03},
      {"faith 99", 0, 99, 10, false, false, 0.03 + 99 / 2000.0, 0.000003},
      {"year 5 has no bad chance", 0, 50, 5, false, false, 0.055, 0},
      {"the charm: a tenth of the rest, no bad chance", 10, 50, 10, true, false, 0.105 + 0.895 / 10, 0},
      {"the charm and bad luck: a third", 10, 50, 10, true, true, 0.105 + 0.895 / 10, 1 / 3.0},
      {"bad luck adds a third of the rest", 0, 50, 10, false, true, 0.055, 0.0075 + 0.9925 / 3},
      {"negative favours", -10, 0, 10, false, false, -0.02, 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].Gunstbeweise = static_cast<int16_t>(c.favours);
    spi[1].Glaube = static_cast<uint8_t>(c.faith);
    all.Zugnr = c.year;
    if (c.charm) SetzeSpSch(1, Gluecksbringer);
    if (c.badLuck) SetzeSpSch(1, PechSchalter);
    const Glueckschancen z = Chancen(1);
    EXPECT_NEAR(z.Zw, c.Zw, 1e-12);
    EXPECT_NEAR(z.NegZw, c.NegZw, 1e-12);
    // Chancen clears the bad-luck switch on every call, including when it was never set.
    EXPECT_FALSE(LiesSpSch(1, PechSchalter));
    EXPECT_EQ(LiesSpSch(1, Gluecksbringer), c.charm);
  }
}

// Event 1 frames its line and sets KenntKnipphals only the first time; a later hit gives 20500 G
// instead.
TEST_F(EreignisseTest, GoldIronRumoursPigsPeasantsSlavesMerchants) {
  RunGood(1, {
                 {"Knipphals the first time, framed", nullptr, {0.1, 0.5},
                  {"1 .RC *", "1 Knipphals 21000", "1 .RC *"},
                  [] {
                    EXPECT_EQ(spi[1].Gold, 21000);  // 1500 * 11 + 500 + 4000
                    EXPECT_TRUE(LiesSpSch(1, KenntKnipphals));
                  }},
                 {"Knipphals again", [] { SetzeSpSch(1, KenntKnipphals); }, {0.1, 0.0},
                  {"1 Wieder Knipphals 20500"}},
                 {"the draw misses", nullptr, {0.9}, {}, [] { EXPECT_EQ(spi[1].Gold, 0); }},
             });
  // Event 2 scales its amount by the year, so year 0 yields nothing.
  RunGood(2, {
                 {"ploughshares", nullptr, {0.1, 0.5}, {"1 Pflugscharen zu Schwertern 150"},
                  [] { EXPECT_EQ(spi[1].PV[EisenCode], 150); }},
                 {"year 0: Random(0) gives 0, nothing", [] { all.Zugnr = 0; }, {0.1, 0.5}, {}},
             });
  // The island exists only when the VodarevuDa bit is set in VodarevuSch and its field lies on the
  // map; a tribe that already knows it hears nothing.
  const auto island = [] {
    all.VodarevuSch = 1 << (VodarevuDa - 1);
    all.VodarevuOrt = 33;
  };
  RunGood(3, {
                 {"the island's rumour", island, {0.1},
                  {"1 Ein einbeiniger Seemann berichtet von einer ekelhaft idyllischen Insel, die in "
                   "Land 33 (33) liegen soll."},
                  [] { EXPECT_TRUE(LiesSpSch(1, KenntVodarevuOrt)); }},
                 {"known already", [island] { island(); SetzeSpSch(1, KenntVodarevu); }, {0.1}, {}},
                 {"no island", [] { all.VodarevuOrt = 33; }, {0.1}, {}},
                 {"the island's field off the map", [island] { island(); all.VodarevuOrt = 99; }, {0.1}, {}},
             });
  // all-zero draws give the order 2, 3, ..., 36, 1
  const std::vector<double> order = [] {
    std::vector<double> d(36, 0.0);
    d[0] = 0.1;
    return d;
  }();
  RunGood(4, {
                 {"a field with two hermits writes both",
                  [] {
                    SetzeFeldSch(2, MystikfeldSchn);
                    SetzeFeldSch(2, MystikfeldMor);
                    SetzeFeldSch(3, MystikfeldErf);
                  },
                  order,
                  {"1 Ein Reisender von weither berichtet Euch von einem Einsiedler in Land 2 (2), der "
                   "die Moral wie kein zweiter erforscht hat.",
                   "1 Auf einem Schnapsfaß entdeckt Ihr den Stempel einer kleinen Destille aus Land 2 "
                   "(2): \"Schnaps, Mystik, Einsiedler & Co. KG\"."}},
                 {"the first marked field of the order",
                  [] {
                    SetzeFeldSch(1, MystikfeldMor);
                    SetzeFeldSch(5, MystikfeldWa);
                    SetzeFeldSch(5, MystikfeldRue);
                    SetzeFeldSch(5, GoldboersenSch);
                    SetzeFeldSch(5, MystikfeldErf);
                  },
                  order,
                  {"1 Ein abgerissener Kobold mit wettergegerbtem Gesicht berichtet Euch von einem "
                   "erfahrenen Einsiedler in Land 5 (5).",
                   "1 Ihr schnappt Gerüchte von einem in schweren Plattenpanzern einherwackelnden "
                   "Einsiedler in Land 5 (5) auf.",
                   "1 Eure Berater haben aus dunklen Quellen aufgetan, daß es in Land 5 (5) einen "
                   "Einsiedler gibt, der besonderes Geschick im Umgang mit Waffen hat.",
                   "1 Goldgeruch Land 5 (5)"}},
                 {"no marked field in the map", nullptr, order, {}},
             });
  RunGood(5, {{"wild pigs", nullptr, {0.1, 0.5},
               {"1 Eure Untertanen fangen eine Herde von 125 wilden Schweinen ein."},
               [] { EXPECT_EQ(spi[1].Schweine, 125); }}});
  const std::string settlers = "1 145 zwielichtige Elemente lassen sich bei Euch als Bauern nieder.";
  // Event 6 also fires without a hit in year 12 below 1100 peasants; the second draw then gives
  // 145. At 1100 peasants, in year 10, or in year 0, a miss yields nothing.
  RunGood(6, {
                 {"settlers on the draw", nullptr, {0.1, 0.5},
                  {"1 125 zwielichtige Elemente lassen sich bei Euch als Bauern nieder."},
                  [] { EXPECT_EQ(spi[1].Bauern, 125); }},
                 {"without the draw in year 12 below 1100 peasants",
                  [] {
                    all.Zugnr = 12;
                    spi[1].Bauern = 1099;
                  },
                  {0.9, 0.5}, {settlers}},
                 {"year 12 at 1100 peasants", [] {
                    all.Zugnr = 12;
                    spi[1].Bauern = 1100;
                  },
                  {0.9}, {}},
                 {"year 10 is no fourth year", nullptr, {0.9}, {}},
                 {"year 0 needs the draw", [] { all.Zugnr = 0; }, {0.9}, {}},
             });
  RunGood(7, {
                 {"relatives", nullptr, {0.1, 0.5},
                  {"1 Ihr könnt bei einem unbedeutenden Streit mit einem noch unbedeutenderen Teil "
                   "Eurer Sippe 110 \"Verwandte\" versklaven."}},
                 {"year 0: exactly 10", [] { all.Zugnr = 0; }, {0.1, 0.5},
                  {"1 Ihr könnt bei einem unbedeutenden Streit mit einem noch unbedeutenderen Teil "
                   "Eurer Sippe 10 \"Verwandte\" versklaven."},
                  [] { EXPECT_EQ(spi[1].Sklaven, 10); }},
             });
  // Event 8 needs a tax rate below 50 before its second draw, and that draw must be below 0.1. At
  // rate 60 it stops after one draw. Here the first draw of 0.5 passes.
  RunGood(8, {
                 {"tax paradise: rate 20 below 50, then R below 0.1", [] { spi[1].Steuersatz = 20; },
                  {0.5, 0.05, 0.5},
                  {"1 Ihr versprecht ein Steuerparadies: 65 Kaufleute lassen sich bei Euch nieder."},
                  [] { EXPECT_EQ(spi[1].Kaufleute, 65); }},
                 {"rate 60: no second draw", [] { spi[1].Steuersatz = 60; }, {0.5}, {}},
                 {"R above 0.1 misses", [] { spi[1].Steuersatz = 20; }, {0.5, 0.11}, {}},
             });
}

TEST_F(EreignisseTest, ScienceMagicFavourGoldBazaarWarningGoodsSites) {
  // Each discovery adds 7 to WN. At 98 or 99 nothing is added and no line is written.
  RunGood(9, {
                 {"a discovery of 7", [] { spi[1].WN = 50; }, {0.1, 0.5},
                  {"1 Eine zufällige Entdeckung läßt Euer WN um 7 Punkte steigen."},
                  [] { EXPECT_EQ(spi[1].WN, 57); }},
                 {"one point below the cap gives nothing", [] { spi[1].WN = 98; }, {0.1, 0.5}, {},
                  [] { EXPECT_EQ(spi[1].WN, 98); }},
                 {"at the cap", [] { spi[1].WN = 99; }, {0.1, 0.5}, {}},
             });
  // At MN 99 the hit draw is still consumed, but MN does not rise.
  RunGood(10, {
                  {"a demon", [] { spi[1].MN = 10; }, {0.1},
                   {"1 Euch besucht ein Dämon aus der Tiefe. Euer Magieniveau steigt um 1 Punkt."},
                   [] { EXPECT_EQ(spi[1].MN, 11); }},
                  {"at the cap the draw is still made", [] { spi[1].MN = 99; }, {0.1}, {}},
              });
  RunGood(11, {{"Davova's visit", nullptr, {0.1},
                {"1 Ihr wißt auch nicht genau, wie Ihr dazu kommt, aber Davova Darizorovudada "
                 "erweist Euch seine Gunst durch seinen Besuch."},
                [] { EXPECT_EQ(spi[1].Gunstbeweise, 1); }}});
  RunGood(12, {{"ministers", nullptr, {0.1, 0.5}, {"1 Minister tauchen 5500"},
                [] { EXPECT_EQ(spi[1].Gold, 5500); }}});
  RunGood(13, {{"a bazaar", nullptr, {0.1}, {"1 Fremde Kaufleute richten einen Bazar ein."},
                [] { EXPECT_EQ(spi[1].Bazare, 1); }}});
  // Warnings stop at 255 without a line.
  RunGood(14, {
                  {"a warning", nullptr, {0.1}, {"1 Ihr könnt Euer Heer einmal mehr warnen."},
                   [] { EXPECT_EQ(spi[1].Warnungen, 1); }},
                  {"255 warnings stay 255", [] { spi[1].Warnungen = 255; }, {0.1}, {},
                   [] { EXPECT_EQ(spi[1].Warnungen, 255); }},
              });
  RunGood(15, {{"the elf merchant", nullptr, {0.1, 0.0, 0.5},
                {"1 Einer Elbenkauffrau, die in echtem Unternehmergeist sogar mit Euch Handel "
                 "treiben wollte, könnt Ihr 30 e Holz abnehmen - gegen das selbstverständlich nicht "
                 "eingehaltene Versprechen, sie freizulassen."},
                [] {
                  EXPECT_EQ(spi[1].Sklaven, 1);
                  EXPECT_EQ(spi[1].PV[HolzCode], 30);
                }}});
  // The second draw picks the kind of site; 0.0 gives kind 1, which adds 6. A pick of kind 6 ends
  // the event with no retry. With 70 sites of kind 1 already present, nothing is added.
  RunGood(16, {
                  {"an illegal site", nullptr, {0.1, 0.0, 0.5},
                   {"1 Eure Berater entdecken eine illegal betriebene Produktionsstätte (Försterei); "
                    "der DE steigt im Stammeslandstrich um 6 e."},
                   [] { EXPECT_EQ(feld[kHome[1]].Prodstaette[1], 6); }},
                  {"kind 6 gives up without a second try", nullptr, {0.1, 0.6}, {}},
                  {"70 sites already", [] { feld[kHome[1]].Prodstaette[1] = 70; }, {0.1, 0.0}, {}},
              });
}

TEST_F(EreignisseTest, SnakeBloodDiamondsAndTheFirstMadeProducts) {
  // Event 17 needs three mages, costs one of them and gives 10 blood. With two mages it returns
  // before making any draw.
  RunGood(17, {
                  {"the giant snake", [] { spi[1].Magier = 3; }, {0.1}, {"1 Riesennatter"},
                   [] {
                     EXPECT_EQ(spi[1].PV[NatternblutCode], 10);
                     EXPECT_EQ(spi[1].Magier, 2);
                   }},
                  {"two mages: no draw", [] { spi[1].Magier = 2; }, {}, {}},
              });
  RunGood(18, {{"the guillotine", nullptr, {0.1}, {"1 Modellguillotinengub"},
                [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 1); }}});
  // Event 19 costs two priests and gives 20 diamonds. With four priests the hit draw is made first
  // and then nothing happens.
  RunGood(19, {
                  {"greedy priests", [] { spi[1].Priester = 5; }, {0.1, 0.5}, {"1 Gierige Priester 20"},
                   [] {
                     EXPECT_EQ(spi[1].PV[DiamantCode], 20);
                     EXPECT_EQ(spi[1].Priester, 3);
                   }},
                  {"four priests: the draw first", [] { spi[1].Priester = 4; }, {0.1}, {}},
              });
  // Goo needs more than 20 each of LE and salt and takes 20 of each; it is skipped once B products
  // are known.
  const auto goo = [] {
    spi[1].PV[LECode] = 21;
    spi[1].PV[SalzCode] = 21;
    spi[1].Wissenschaftler = 3;
  };
  RunGood(20, {
                  {"goo", goo, {0.1}, {"1 Zufallsglibber"},
                   [] {
                     EXPECT_EQ(spi[1].PV[LECode], 1);
                     EXPECT_EQ(spi[1].PV[SalzCode], 1);
                     EXPECT_EQ(spi[1].PV[GlibberCode], 1);
                   }},
                  {"knowing the B products", [goo] { goo(); SetzeSpSch(1, BProduktSch); }, {0.1}, {}},
                  {"20 LE", [goo] { goo(); spi[1].PV[LECode] = 20; }, {0.1}, {}},
              });
  RunGood(21, {
                  {"an extra mage", [] { spi[1].Magier = 2; }, {0.1},
                   {"1 Ein Magier hat von den Euren gehört, daß Ihr ihnen freitags eine Extra-Ration "
                    "Schnaps gönnt (+1 Magier)."},
                   [] { EXPECT_EQ(spi[1].Magier, 3); }},
                  {"one mage", [] { spi[1].Magier = 1; }, {0.1}, {}},
              });
  RunGood(22, {
                  {"the caftan wearer", nullptr, {0.1}, {"1 Kaftanträgers Expensium"},
                   [] { EXPECT_EQ(spi[1].PV[ExpensiumCode], 1); }},
                  {"knowing the B products", [] { SetzeSpSch(1, BProduktSch); }, {0.1}, {}},
              });
  // Event 23 needs B products known and C products unknown.
  RunGood(23, {
                  {"the harem", [] { SetzeSpSch(1, BProduktSch); }, {0.1}, {"1 Haremsgubins Arkaneum"},
                   [] { EXPECT_EQ(spi[1].PV[ArkaneumCode], 1); }},
                  {"without the B products", nullptr, {0.1}, {}},
                  {"knowing the C products", [] {
                     SetzeSpSch(1, BProduktSch);
                     SetzeSpSch(1, CProduktSch);
                   },
                   {0.1}, {}},
              });
  RunGood(24, {
                  {"fake wine", [] { spi[1].Magier = 2; }, {0.1}, {"1 Scheinwein"},
                   [] { EXPECT_EQ(spi[1].PV[TinkturCode], 1); }},
                  {"one mage", [] { spi[1].Magier = 1; }, {0.1}, {}},
              });
}

TEST_F(EreignisseTest, SulphurFaithEconomyMercenaries) {
  // Sites are raised to the yield limit of 20, and the tribe receives 20 units. A site count of 11
  // at the start already blocks the event.
  RunGood(25, {
                  {"traders up to the yield limit (20 on Ebene)",
                   [] { feld[kHome[1]].Prodstaette[SchwefelCode] = 10; }, {0.1, 0.5},
                   {"1 Fahrende Händler Land 1 (1) 20"},
                   [] {
                     EXPECT_EQ(feld[kHome[1]].Prodstaette[SchwefelCode], 20);
                     EXPECT_EQ(spi[1].PV[SchwefelCode], 20);
                   }},
                  {"beyond the limit", [] { feld[kHome[1]].Prodstaette[SchwefelCode] = 11; }, {0.1}, {}},
              });
  // 45 of 100 slaves are sacrificed for 10 faith; at faith 60 the event writes nothing.
  RunGood(26, {
                  {"a sacrifice", [] {
                     spi[1].Sklaven = 100;
                     spi[1].Glaube = 50;
                   },
                   {0.1, 0.5, 0.5},
                   {"1 In einem Anfall von Verschwendungssucht erlaubt Ihr Euren Priestern, 45 "
                    "Sklaven Zelvorn zu opfern.",
                    "1 Euer Glaubensniveau steigt daher um 10 Punkte."},
                   [] {
                     EXPECT_EQ(spi[1].Glaube, 60);
                     EXPECT_EQ(spi[1].Sklaven, 55);
                   }},
                  {"faith 60", [] {
                     spi[1].Sklaven = 100;
                     spi[1].Glaube = 60;
                   },
                   {0.1}, {}},
              });
  // The index rises from 40 to 65, but only when the tribe has merchants.
  RunGood(27, {
                  {"confidence", [] {
                     spi[1].Wirtschaftsindex = 40;
                     spi[1].Kaufleute = 1;
                   },
                   {0.1, 0.5},
                   {"1 Eure Berater überzeugen Eure Kaufleute, daß die Wirtschaftslage gar nicht so "
                    "katastrophal ist, wie sie in Wirklichkeit doch ist."},
                   [] { EXPECT_EQ(spi[1].Wirtschaftsindex, 65); }},
                  {"no merchants", [] { spi[1].Wirtschaftsindex = 40; }, {0.1}, {}},
              });
  RunGood(28, {{"mercenaries", nullptr, {0.1, 0.5},
                {"1 Ein paar arbeitslose Söldner beschließen, in Eure Dienste zu treten (Soldaten im "
                 "Stammesheer +70)."},
                [] { EXPECT_EQ(feld[kHome[1]].Soldaten, 70); }}});
}

TEST_F(EreignisseTest, TheHomeArmyGoldStoneCatapultsSchnappsScrolls) {
  // Returns a setup that puts the given soldiers and weapons into tribe 1's home army.
  const auto army = [](int32_t soldiers, uint8_t weapons) {
    return [soldiers, weapons] {
      feld[kHome[1]].Soldaten = soldiers;
      feld[kHome[1]].Waffen = weapons;
    };
  };
  const std::string swords = " ausgediente Heldenschwerter zur Verfügung.";
  // Event 29 needs more than 50 soldiers. 24 swords raise 50 weapons to 74. At 89 weapons the
  // count is held below 99 (5 swords give 98), and a yield of one sword counts as none.
  RunGood(29, {
                  {"swords", army(100, 50), {0.1, 0.5},
                   {"1 Roravoz, der Barbar, stellt Euch 24" + swords},
                   [] { EXPECT_EQ(feld[kHome[1]].Waffen, 74); }},
                  {"51 soldiers at 89 stay below 99", army(51, 89), {0.1, 0.999},
                   {"1 Roravoz, der Barbar, stellt Euch 5" + swords},
                   [] { EXPECT_EQ(feld[kHome[1]].Waffen, 98); }},
                  {"one sword is none", army(51, 89), {0.1, 0.3}, {},
                   [] { EXPECT_EQ(feld[kHome[1]].Waffen, 89); }},
                  {"50 soldiers", army(50, 10), {0.1}, {}},
              });
  RunGood(30, {
                  {"losing giants", [] { feld[kHome[1]].Moral = 50; }, {0.1},
                   {"1 Verlierende Reisende Riesen"}, [] { EXPECT_EQ(feld[kHome[1]].Moral, 99); }},
                  {"morale 99", [] { feld[kHome[1]].Moral = 99; }, {0.1}, {}},
              });
  RunGood(31, {{"pig blowing", nullptr, {0.1, 0.5}, {"1 Roravoz beim Schweineaufblasen 4500"},
                [] { EXPECT_EQ(spi[1].Gold, 4500); }}});
  // Training adds 10 experience at the cost of 75 soldiers. In year 100 a gain of 30 takes 69 up
  // to the cap of 99.
  RunGood(32, {
                  {"training", [] {
                     feld[kHome[1]].Soldaten = 1000;
                     feld[kHome[1]].Erfahrung = 30;
                   },
                   {0.1, 0.5, 0.5}, {"1 Roravozs Training 10 75"},
                   [] {
                     EXPECT_EQ(feld[kHome[1]].Erfahrung, 40);
                     EXPECT_EQ(feld[kHome[1]].Soldaten, 925);
                   }},
                  {"up to 99", [] {
                     feld[kHome[1]].Soldaten = 100;
                     feld[kHome[1]].Erfahrung = 69;
                     all.Zugnr = 100;
                   },
                   {0.1, 0.5, 0.0}, {"1 Roravozs Training 30 5"},
                   [] { EXPECT_EQ(feld[kHome[1]].Erfahrung, 99); }},
              });
  // Returns a setup giving tribe 1 200 stone, the given gold and faith.
  const auto rich = [](int32_t gold, uint8_t faith) {
    return [gold, faith] {
      spi[1].PV[SteinCode] = 200;
      spi[1].Gold = gold;
      spi[1].Glaube = faith;
    };
  };
  const std::string donation = "1 Dafür erwarten Eure Priester aber nur noch 100 Goldohren als jährliche Spende.";
  // The pagoda takes 75 stone and an amount of gold, and lowers the yearly donation to 100. 30000
  // G brings no addition while 34000 G does. At faith 96 no faith line is written. A last donation
  // of 201 blocks the event after its hit draw.
  RunGood(33, {
                  {"a pagoda", rich(20000, 50), {0.1, 0.5, 0.5},
                   {"1 Pagode 75 10000", donation, "1 Außerdem steigt Euer Glaubensniveau um 12 Punkte."},
                   [] {
                     EXPECT_EQ(spi[1].PV[SteinCode], 125);
                     EXPECT_EQ(spi[1].Gold, 10000);
                     EXPECT_EQ(spi[1].LetzteTempelspendeGold, 100);
                     EXPECT_EQ(spi[1].Glaube, 62);
                   }},
                  {"30000 G: no addition; faith 96: no faith line", rich(70000, 96), {0.1, 0.5, 0.5},
                   {"1 Pagode 75 30000", donation}, [] { EXPECT_EQ(spi[1].Glaube, 96); }},
                  {"34000 G: the addition", rich(80000, 50), {0.1, 0.5, 0.5},
                   {"1 Pagode 75 34000", "1 Pagodenzusatz", donation,
                    "1 Außerdem steigt Euer Glaubensniveau um 12 Punkte."}},
                  {"a large last donation", [rich] {
                     rich(20000, 50)();
                     spi[1].LetzteTempelspendeGold = 201;
                   },
                   {0.1}, {}},
              });
  // Catapults need at least 200 soldiers. With 290 already present, a gain of 10 counts as none.
  RunGood(34, {
                  {"catapults", army(300, 0), {0.1, 0.5}, {"1 Gnomische Katapulte 22"},
                   [] { EXPECT_EQ(feld[kHome[1]].Katapulte, 22); }},
                  {"ten are none", [army] {
                     army(300, 0)();
                     feld[kHome[1]].Katapulte = 290;
                   },
                   {0.1, 0.5}, {}},
                  {"199 soldiers", army(199, 0), {0.1}, {}},
              });
  RunGood(35, {{"the schnapps caravan", nullptr, {0.1, 0.5}, {"1 Illegale Schnapskarawane 57 30"},
                [] {
                  EXPECT_EQ(spi[1].Sklaven, 30);
                  EXPECT_EQ(spi[1].PV[SchnapsCode], 57);
                }}});
  const std::string backdoor = Zaubi[ZaubiIndex(HintertuerZ)].Name.str();
  // Event 36 needs MN 30 and adds the scroll found through ZaubiIndex. When that spell's number is
  // 0, the draw is still made but no scroll is added.
  RunGood(36, {
                  {"the concubine's scroll", [] { spi[1].MN = 30; }, {0.1, 0.0},
                   {"1 Experimentierende Konkubine " + backdoor},
                   [] { EXPECT_EQ(spi[1].Spruchrolle[1], HintertuerZ); }},
                  {"a spell not in the table uses the draw", [] {
                     spi[1].MN = 30;
                     Zaubi[ZaubiIndex(HintertuerZ)].Nummer = 0;
                   },
                   {0.1, 0.0}, {}, [] { EXPECT_EQ(spi[1].Spruchrolle[1], 0); }},
                  {"magic level 29", [] { spi[1].MN = 29; }, {0.1}, {}},
              });
}

// All 40 draws are 0.99, so every event misses. 35 draws are used: one for each of 36 events,
// minus the one event 17 skips for lack of mages. Tax rate 99 keeps event 8 at one draw.
TEST_F(EreignisseTest, EveryGoodEventDrawsOnceWhenItsDrawMisses) {
  // 36 events, one draw each; event 17 tests its three mages before its
  // draw and makes none, event 8 stops after its first draw.
  spi[1].Steuersatz = 99;
  ScriptRandom(std::vector<double>(40, 0.99));
  GuteEreignisse(1, 0.5);
  EXPECT_EQ(ScriptedRandomLeft(), 40u - 35);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gub
