/*
 * Tests the random-event phase: Zufallsereignisse as a whole, the special offer GBAngebot, the
 * emergency help Nothilfe, and the auction of last year's offer through KflOffer. Each test builds
 * a world, scripts the random values with ScriptRandom, and checks the report lines, the tribe and
 * world records and the draws left over. Where a test expects ScriptedRandomLeft to be 1, the
 * script holds exactly one spare value. That spare proves the code drew exactly the planned
 * number: one draw fewer leaves 2, one more leaves 0.
 */
#include "turn/fate/zufall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "support/game_world.h"
#include "support/zufall_world.h"
#include "turn/economy/markt.h"

namespace gub {
namespace {

using test::kHome;

// Gives the shared support fixture this file's local name for TEST_F.
class ZufallTest : public test::ZufallTest {};

const std::string kFT = "\x1c" "FT";
const std::string kft = "\x1c" "ft";
// The only line an empty game writes; the average is 0 because no tribe exists.
const std::string kAverage = "9998 Durchschnittliches Gold vor den Zufallsereignissen: 0";

// The phase in a world of `slots` tribe slots and no existing tribe: the
// offer draws its product only, the world events their order of the 36
// fields, each call of the dealer its order of the slots.
void EmptyGame(int slots, std::size_t dealerCalls) {
  test::MakeWorld(6, 6, slots);
  MdImSpeicherOeffnen();
  // One draw for the offer's product, 35 for the order of the 36 fields, and slots - 1 for each
  // dealer call. For 2 slots and one call that is 1 + 35 + 1 = 37 draws.
  const std::size_t draws = 1 + 35 + dealerCalls * static_cast<std::size_t>(slots - 1);
  ScriptRandom(std::vector<double>(draws + 1, 0.5));
  Zufallsereignisse();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(all.SpecialOfferMenge, 0);
  EXPECT_EQ(all.SpecialOfferArt, 5);  // Random(9) + 1 at 0.5
}

// The dealer runs slots / 3 + 1 times: 2 / 3 + 1 = 1, and 1024 / 3 + 1 = 341 + 1 = 342.
TEST_F(ZufallTest, TheDealerIsCalledATimeForEveryThreeSlotsAndOnceMore) {
  {
    SCOPED_TRACE("2 slots: once");
    BuildWorld();
    EmptyGame(2, 1);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{kAverage});
  }
  {
    SCOPED_TRACE("1024 slots: 342 times");
    BuildWorld();
    EmptyGame(1024, 342);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{kAverage});
  }
}

TEST_F(ZufallTest, TheSpecialOffer) {
  // Expected amount for tribe t: 5 x (3000 / its unit price of Holz) / 15, truncated. The price
  // must be positive for the division to mean anything.
  const auto offer = [](int t) {
    const int32_t p = Preis(t, HolzCode, 1);
    EXPECT_GT(p, 0);
    return static_cast<int32_t>(5 * (3000.0 / p) / 15);
  };
  {
    SCOPED_TRACE("for tribe 1");
    BuildWorld();
    CompleteWorld();
    const int32_t menge = offer(1);
    // Two values are drawn and 0.5 is the spare.
    ScriptRandom({0.0, 0.0, 0.5});
    GBAngebot();
    EXPECT_EQ(ScriptedRandomLeft(), 1u);
    EXPECT_EQ(all.SpecialOfferArt, HolzCode);
    EXPECT_EQ(all.SpecialOfferMenge, menge);
    EXPECT_GT(menge, 0);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               "9999 Fremde Kaufleute bieten an (" + kFT + "GB-Sonderangebot" + kft + "):",
                               "9999 " + std::to_string(menge) + " e Holz."}));
  }
  {
    SCOPED_TRACE("drawn until the tribe exists");
    BuildWorld();
    CompleteWorld();
    // Tribe 1 loses its field, so the tribe draw repeats: three values are drawn and the offer is
    // priced for tribe 2. Its Preisprofil of 50 gives a different price, and the factor is 4
    // instead of 5, so the amount differs from tribe 1's.
    spi[1].Feldnr = 0;
    feld[kHome[1]].Spielernr = 0;
    spi[2].Preisprofil[HolzCode] = 50;
    const int32_t menge = static_cast<int32_t>(4 * (3000.0 / Preis(2, HolzCode, 1)) / 15);
    ScriptRandom({0.0, 0.0, 0.3, 0.5});
    GBAngebot();
    EXPECT_EQ(ScriptedRandomLeft(), 1u);
    EXPECT_EQ(all.SpecialOfferMenge, menge);
    EXPECT_NE(menge, offer(1));
  }
  {
    SCOPED_TRACE("a unit price of 0: no offer");
    BuildWorld();
    CompleteWorld();
    // A profile of 0 makes the unit price 0, and the offer is dropped without any line.
    spi[1].Preisprofil[HolzCode] = 0;
    ScriptRandom({0.0, 0.0, 0.5});
    GBAngebot();
    EXPECT_EQ(ScriptedRandomLeft(), 1u);
    EXPECT_EQ(all.SpecialOfferMenge, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{});
  }
  {
    SCOPED_TRACE("no existing tribe: no tribe drawn");
    BuildWorld();
    // With no tribe on a field only one value is drawn and no tribe is picked.
    for (int t = 1; t <= 5; ++t) spi[t].Feldnr = 0;
    ScriptRandom({0.0, 0.5});
    GBAngebot();
    EXPECT_EQ(ScriptedRandomLeft(), 1u);
    EXPECT_EQ(all.SpecialOfferMenge, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{});
  }
}

// Tribe 1 with these peasants, soldiers at home and gold; the other tribes
// are well off.
std::function<void()> Poor(int32_t peasants, int32_t soldiers, int32_t gold) {
  return [peasants, soldiers, gold] {
    // The limits used by the cases below: fewer than 350 peasants, at most 400 soldiers and less
    // than 5000 gold all make tribe 1 needy.
    Notgoldgrenze = 5000;
    Notsoldatengrenze = 400;
    for (int t = 2; t <= 5; ++t) spi[t].Bauern = 1000;
    spi[1].Bauern = peasants;
    feld[kHome[1]].Soldaten = soldiers;
    spi[1].Gold = gold;
  };
}

// The three lines of a first help that brings n settlers.
std::vector<std::string> Settlers(int n) {
  return {"1 Ihr habt sowenig Bauern und soviel Land, daß " + std::to_string(n) +
              " landlose Gubs bei Euch siedeln.",
          "1 Ein wenig Wegzehrung (1 LE pro Gub) haben sie mitgebracht.",
          "1 Allerdings ist Eure Bevölkerung ziemlich mürrisch geworden: Passiert es Euch nochmal, "
          "daß Ihr Euren Stamm so an den Abgrund wirtschaftet, werdet Ihr ausscheiden."};
}

TEST_F(ZufallTest, EmergencyHelpBringsSettlersWithTheirLE) {
  // Each case lists its setup, the draws, the expected lines and an optional check. The four
  // boundary cases sit just past one limit each, and all of them expect no help.
  RunEvents(Nothilfe,
            {
                {"349 peasants, 400 soldiers, 4999 G", Poor(349, 400, 4999), {0.5}, Settlers(225),
                 [] {
                   // 349 + 225 settlers = 574 peasants, and one LE per settler gives 225 LE.
                   // Elendsschalter records this first help, and the revolt test below needs that
                   // switch.
                   EXPECT_EQ(spi[1].Bauern, 574);
                   EXPECT_EQ(spi[1].PV[LECode], 225);
                   EXPECT_TRUE(LiesSpSch(1, Elendsschalter));
                 }},
                {"a gap above the settlers: the gap and up to 99 more", Poor(0, 0, 0), {0.5, 0.25},
                 Settlers(375), [] { EXPECT_EQ(spi[1].PV[LECode], 375); }},
                {"exactly 350 peasants", Poor(350, 0, 0), {}, {}},
                {"one soldier above the limit", Poor(0, 401, 0), {}, {}},
                {"gold equal to the limit", Poor(0, 0, 5000), {}, {}},
                {"soldiers on every field count",
                 [] {
                   // 300 soldiers at home plus 101 on field 2, which tribe 1 controls, make 401,
                   // over the limit of 400.
                   Poor(0, 300, 0)();
                   feld[2].Kontrolleur = 1;
                   feld[2].Soldaten = 101;
                 },
                 {}, {}},
            });
}

// A second help, with Elendsschalter already set, is a revolt whether or not the tribe has gold.
// In the rich run Notgoldgrenze is raised to 30000, so 25000 gold still counts as needy and is
// kept.
TEST_F(ZufallTest, TheSecondHelpIsARevolt) {
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich);
    BuildWorld();
    Poor(60, 0, rich ? 25000 : 100)();
    if (rich) Notgoldgrenze = 30000;
    SpielerTyp& T = spi[1];
    SetzeSpSch(1, Elendsschalter);
    SetzeSpSch(1, Druckschalter);
    SetzeSpSch(1, BProduktSch);
    T.Wissenschaftler = 2;
    T.Priester = 1;
    T.Magier = 1;
    T.Sklaven = 5;
    T.Kaufleute = 3;
    T.PV[LECode] = 7;
    Nothilfe();
    const std::vector<std::string> lines = TakeLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "1 Die erboste Bevölkerung kann Eure Mißwirtschaft nicht mehr mit ansehen. Die "
              "Soldaten schlagen sich auf deren Seite.");
    EXPECT_EQ(lines[1], "1 " + kFT +
                            "Ihr werdet abgesetzt und anschließend unter dem Johlen der gubischen "
                            "Öffentlichkeit in zahlreiche kleine blutige Stücke geschnitten." +
                            kft);
    EXPECT_EQ(lines.back(), "9999 Eine Revolte in Land 1 (1) war erfolgreich; der Bitgubhäuptling " +
                                std::string(T.Spielername) + " übernimmt die Herrschaft.");
    EXPECT_NE(std::string(T.Spielername), "Stamm 1");
    EXPECT_NE(std::string(T.Spielername).find(' '), std::string::npos);
    EXPECT_EQ(feld[kHome[1]].Soldaten, 200);  // 10 * year + 100 above 60 / 6
    EXPECT_EQ(T.Bauern, 1200);
    // A poor tribe's gold is replaced by 10 + 400 + 20 + 200 + 20000 = 20630.
    EXPECT_EQ(T.Gold, rich ? 25000 : 5 * 2 + 2 * 200 + 20 + 200 + 20000);
    // LE gains one per new peasant, slave, priest, mage, scientist and merchant, and one per
    // soldier: 7 + 1200 + 5 + 1 + 1 + 2 + 3 + 200 = 1419.
    EXPECT_EQ(T.PV[LECode], 7 + 1200 + 5 + 1 + 1 + 2 + 3 + 200);
    // The revolt clears Menschschalter and Elendsschalter but keeps the tribe's other switches.
    EXPECT_FALSE(LiesSpSch(1, Menschschalter));
    EXPECT_FALSE(LiesSpSch(1, Elendsschalter));
    EXPECT_TRUE(LiesSpSch(1, Druckschalter));
    EXPECT_TRUE(LiesSpSch(1, BProduktSch));
    EXPECT_EQ(T.Getoetetschalter, 6);
    EXPECT_EQ(T.Feldnr, kHome[1]);
    EXPECT_TRUE(Existenz(1));
  }
}

// The offer GBAngebot makes is sold in next year's KflOffer through a GB command. Tribe 2 bids 500
// G for one unit less than the offer, gets exactly that amount, and the offer is then cleared.
TEST_F(ZufallTest, NextYearsPhase18AuctionsTheOffer) {
  CompleteWorld();
  ScriptRandom({0.0, 0.0, 0.5});
  GBAngebot();
  const int32_t menge = all.SpecialOfferMenge;
  // At least 2, so that menge - 1 is a positive amount to bid for.
  ASSERT_GT(menge, 1);
  TakeLines();
  spi[2].Gold = 1000;
  InitCmd();
  StoreCmd(Befehlszahl, "2 GB " + std::to_string(menge - 1) + " 500");
  KflOffer();
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "2 Ihr ersteigert " + std::to_string(menge - 1) + " e Holz für 500 G.",
                "9999 Letztjähriges Angebot: " + std::to_string(menge - 1) + " e Holz für 500 G."}));
  EXPECT_EQ(spi[2].PV[HolzCode], menge - 1);
  EXPECT_EQ(all.SpecialOfferMenge, 0);
}

}  // namespace
}  // namespace gub
