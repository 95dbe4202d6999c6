/*
 * Checks the market phases against fixed worlds. VKProc sells products to a tribe's own merchants,
 * one product with VK or every listed product with AV, and moves the market drift. KflOffer shares
 * the special offer out among GB bids, and Sklavmkt matches KS buyers with AS sellers and a
 * randomly drawn market seller. Every test rebuilds its world through BuildWorld, stores orders as
 * lines that begin with the tribe number, runs one phase, and compares the report lines drained by
 * TakeLines and the stocks and gold afterwards. Draws a phase makes come from ScriptRandom, so
 * each scripted list fixes both the outcome and how many draws are taken.
 */
#include "turn/economy/markt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

class MarktTest : public EconomyTest {
 protected:
  // Resets every tribe from 1 to SpielerOg to an empty stock, no gold, no merchants and index 50,
  // so what a case expects depends only on what it sets after this call. With no merchants the
  // buying power of 1.5 × merchants × 100 is 0 until RichMerchants raises it.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    SetzeAllSch(GanzePreise);
    for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
      spi[sp].PV = {};
      spi[sp].Gold = 0;
      spi[sp].Kaufleute = 0;
      spi[sp].Wirtschaftsindex = 50;
    }
    InitCmd();
  }
  // Each line is stored as written, so it must begin with the ordering tribe's number.
  static void Orders(const Lines& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }
  // A buying power far beyond any sale of these tests.
  static void RichMerchants(int sp) { spi[sp].Kaufleute = 1000000; }
};

// Each case sells Holz from a given stock. An amount above the stock is cut to it, so 7 ordered
// from 5 sells 5 for 5 × u. Amount 0, product 0 or 25, a negative amount, the unknown tribe 9 and
// AV without its switch all sell nothing and leave the stock as it was.
TEST_F(MarktTest, VKCutsToStockAndRefusesBadNumbers) {
  const int32_t u = Preis(1, HolzCode, 1);
  ASSERT_GT(u, 0);
  struct Case {
    std::string order;
    int32_t stock;
    Lines lines;
    int32_t stockAfter;
  };
  const std::vector<Case> table = {
      {"1 VK 1 0", 5, {"1 VK 1, 0: Nichts verkaufen schafft unter Kaufleuten keine Freunde."}, 5},
      {"1 VK 1 3", 0, {"1 Ihr habt keine einzige Einheit Holz."}, 0},
      {"1 VK 1 3", 1, {"1 Ihr habt nur eine Einheit Holz.", "1 Für 1 e Holz zahlen Eure Kaufleute " + Strg(u) + " G."}, 0},
      {"1 VK 1 7", 5, {"1 Ihr habt nicht 7 e Holz.", "1 Für 5 e Holz zahlen Eure Kaufleute " + Strg(5 * u) + " G."}, 0},
      {"1 VK 25 7", 5, {"1 VK: Ein Produkt 25 gibt es nicht."}, 5},
      {"1 VK 0 7", 5, {"1 VK: Ein Produkt 0 gibt es nicht."}, 5},
      {"1 VK 1 -7", 5, {"9998 Spieler 1, Befehl VK: Zahl -7 ist ungültig."}, 5},
      {"9 VK 1 2", 5, {"9998 Spieler 9, Befehl VK: Spieler 9 ist ungültig."}, 5},
      {"1 AV 1 30 2", 5, {"1 Kein Befehl AV"}, 5},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    RichMerchants(1);
    spi[1].PV[HolzCode] = c.stock;
    Orders({c.order});
    VKProc();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].PV[HolzCode], c.stockAfter);
    // Gold comes only from the units that left the stock, at u each, which also shows that every
    // refused order pays nothing.
    EXPECT_EQ(spi[1].Gold, (c.stock - c.stockAfter) * u);
  }
  // No amount: the economy index falls by 5 per cent.
  BuildWorld();
  // Starting from 60 makes the fall a whole number: 60 × 0.95 = 57.
  spi[1].Wirtschaftsindex = 60;
  Orders({"1 VK 1"});
  VKProc();
  EXPECT_EQ(spi[1].Wirtschaftsindex, 57);
}

// AV goes through its product numbers in order, reports the unknown 30 between the two sales, and
// still sells the Stein after it. The prices are taken for 4 and 2 units before the sale empties
// the stocks.
TEST_F(MarktTest, AVSellsTheWholeStockOfEachListedProduct) {
  SetzeSpSch(1, AVSch);
  RichMerchants(1);
  spi[1].PV[HolzCode] = 4;
  spi[1].PV[SteinCode] = 2;
  const int32_t h = Preis(1, HolzCode, 4), s = Preis(1, SteinCode, 2);
  Orders({"1 AV 1 30 2"});
  VKProc();
  EXPECT_EQ(TakeLines(), (Lines{"1 Für 4 e Holz zahlen Eure Kaufleute " + Strg(h) + " G.",
                                "1 AV: Ein Produkt 30 gibt es nicht.",
                                "1 Für 2 e Stein zahlen Eure Kaufleute " + Strg(s) + " G."}));
  EXPECT_EQ(spi[1].Gold, h + s);
}

TEST_F(MarktTest, BuyingPowerOfTenMerchantsInYearTwentyFive) {
  all.Zugnr = 25;
  spi[1].Kaufleute = 10;
  spi[1].Wirtschaftsindex = 50;  // 1.5 x 10 x 100 = 1500 G
  const int32_t u = Preis(1, EisenCode, 1);
  ASSERT_GT(u, 0);
  // The largest whole number of units whose price fits into the 1500 G; the two checks at the end
  // pin it from both sides.
  const int32_t accepted = 1500 / u;
  spi[1].PV[EisenCode] = accepted + 50;
  // The stock holds 50 units more than the merchants can pay for. The first order is cut to
  // accepted, the second finds the buying power used up, and the 50 beyond it stay in stock.
  Orders({"1 VK 3 " + Strg(accepted + 50), "1 VK 3 10"});
  VKProc();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines, (Lines{"1 Eure Kaufleute ächzen und stöhnen.",
                          "1 \"O.k., wir akzeptieren " + Strg(accepted) + " e Eisen!\"",
                          "1 Für " + Strg(accepted) + " e Eisen zahlen Eure Kaufleute " +
                              Strg(accepted * u) + " G.",
                          "1 Eure Kaufleute ächzen und stöhnen.",
                          "1 \"Nix mehr, keine e Eisen kaufen wir!\", so murren Eure Kaufleute."}));
  EXPECT_LE(accepted * u, 1500);
  EXPECT_GT((accepted + 1) * u, 1500);
  EXPECT_EQ(spi[1].PV[EisenCode], 50);
}

TEST_F(MarktTest, PriceDriftFromTheSecondSaleOnWithItsClamps) {
  struct Case {
    const char* name;
    double oldShare, oldFactor;
    int32_t stock, sold;
    std::vector<double> draws;
    double share, factor;
    Lines report;
  };
  // The new share is the amount sold over the stock, so 20 of 100 gives 0.2 and 80 of 100 gives
  // 0.8. Set against the older share, it makes the factor rise (0.4 to 0.2 takes 1.0 to 1.4) or
  // fall (0.4 to 0.8 takes 1.0 to 0.7). The factor is clamped at 5 and at 0.2, and a clamped case
  // writes no report line. With no older share, or with a stock of only 50, nothing is drawn.
  const std::vector<Case> table = {
      {"first sale only records", 0.0, 1.0, 100, 20, {}, 0.2, 1.0, {}},
      {"rising", 0.4, 1.0, 100, 20, {0.3, 0.9}, 0.2, 1.4,
       {"9999 Tendenz der Marktpreise nach dem Verkaufen der Produkte:", "9999 Steigend: Holz."}},
      {"rising, clamped at 5", 0.4, 4.0, 100, 20, {0.5, 0.9}, 0.2, 5.0, {}},
      {"falling", 0.4, 1.0, 100, 80, {0.0, 0.1}, 0.8, 0.7,
       {"9999 Tendenz der Marktpreise nach dem Verkaufen der Produkte:", "9999 Fallend: Holz."}},
      {"falling, clamped at 0.2", 0.4, 0.25, 100, 80, {0.9, 0.9}, 0.8, 0.2, {}},
      {"nothing sold counts as 0.2", 0.2, 1.0, 100, 0, {0.9, 0.9}, 0.2, 1.0, {}},
      {"too little stock", 0.4, 1.0, 50, 20, {}, 0.4, 1.0, {}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    RichMerchants(1);
    spi[1].PV[HolzCode] = c.stock;
    all.VerkVerh[HolzCode] = c.oldShare;
    all.MarktFaktor[HolzCode] = c.oldFactor;
    if (c.sold > 0) Orders({"1 VK 1 " + Strg(c.sold)});
    TakeLines();
    // A case that expects no draw still scripts the single value 0.77, and the last check wants it
    // left unused, so any draw the phase makes fails the case.
    ScriptRandom(c.draws.empty() ? std::vector<double>{0.77} : c.draws);
    VKProc();
    Lines lines = TakeLines();
    if (c.sold > 0) lines.erase(lines.begin());  // the sale's own line
    EXPECT_EQ(lines, c.report);
    EXPECT_DOUBLE_EQ(all.VerkVerh[HolzCode], c.share);
    EXPECT_NEAR(all.MarktFaktor[HolzCode], c.factor, 1e-12);
    EXPECT_EQ(ScriptedRandomLeft(), c.draws.empty() ? 1u : 0u);
    ScriptRandom({});
  }
}

// Tribe 2 is computer-led. If its 1000 units and its sale of 500 were counted they would move the
// share off 0.4, yet both the share and the factor stay as set.
TEST_F(MarktTest, ComputerLedStockAndSalesStayOutOfTheDrift) {
  MakeComputerLed(2);
  RichMerchants(2);
  spi[2].PV[HolzCode] = 1000;
  spi[1].PV[HolzCode] = 40;  // 40 <= 10 x 4 human-led tribes
  all.VerkVerh[HolzCode] = 0.4;
  Orders({"2 VK 1 500"});
  VKProc();
  EXPECT_EQ(all.VerkVerh[HolzCode], 0.4);
  EXPECT_EQ(all.MarktFaktor[HolzCode], 1.0);
}

// ---- GB ----------------------------------------------------------------------------

TEST_F(MarktTest, GBTiesGoToTheLowerTribeWhichGetsItsAmountFirst) {
  all.SpecialOfferArt = HolzCode;
  all.SpecialOfferMenge = 10;
  for (int sp = 1; sp <= 5; ++sp) spi[sp].Gold = 100;
  // Tribes 3 and 2 both offer 10 G a unit. Tribe 2, the lower number, is served first with its
  // full 6, and tribe 3 gets the 4 units left at the same 10 G a unit, which is 40 G. Tribe 1 bids
  // for 0 units and tribe 5 offers 0 G, and neither gets a line; tribe 4's first bid asks more
  // gold than it holds and is refused.
  Orders({"3 GB 6 60", "2 GB 6 60", "1 GB 0 90", "4 GB 2 1000", "5 GB 9 0", "4 GB 2 5"});
  KflOffer();
  EXPECT_EQ(TakeLines(), (Lines{"4 GB: Ihr könnt maximal 100 G für das letzte Sonderangebot bieten.",
                                "2 Ihr ersteigert 6 e Holz für 60 G.",
                                "3 Ihr ersteigert 4 e Holz für 40 G.",
                                "9999 Letztjähriges Angebot: 6 e Holz für 60 G, 4 e Holz für 40 G."}));
  EXPECT_EQ(spi[2].Gold, 40);
  EXPECT_EQ(spi[3].Gold, 60);
  EXPECT_EQ(spi[3].PV[HolzCode], 4);
  EXPECT_EQ(spi[4].Gold, 100);  // its later bid of 5 G per 2 units came too late
  // Both offer fields are cleared once the bids are settled.
  EXPECT_EQ(all.SpecialOfferArt, 0);
  EXPECT_EQ(all.SpecialOfferMenge, 0);
}

TEST_F(MarktTest, GBLeavesWhatNobodyBidsForAndNeedsAnOffer) {
  all.SpecialOfferArt = HolzCode;
  all.SpecialOfferMenge = 10;
  spi[1].Gold = 100;
  // Only 3 of the 10 units are bid for. The other 7 are not kept, since both offer fields drop to
  // 0 below.
  Orders({"1 GB 3 30"});
  KflOffer();
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr ersteigert 3 e Holz für 30 G.",
                                "9999 Letztjähriges Angebot: 3 e Holz für 30 G."}));
  EXPECT_EQ(all.SpecialOfferMenge, 0);
  EXPECT_EQ(all.SpecialOfferArt, 0);
  KflOffer();  // no offer: nothing
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(spi[1].Gold, 70);
}

TEST_F(MarktTest, GBSummarySplitsBeforeItPassesTwoHundredFortyCharacters) {
  // Six bidders of 38-character sales: five fit into 240 characters.
  test::MakeWorld(6, 6, 6);
  MdImSpeicherOeffnen();
  for (int sp = 1; sp <= 6; ++sp) {
    // Tribe sp sits on field 6 × sp − 5, which gives fields 1, 7, 13, 19, 25 and 31.
    test::PlaceTribe(sp, 6 * sp - 5);
    spi[sp].Gold = 900000000;
  }
  all.SpecialOfferArt = NatternblutCode;
  all.SpecialOfferMenge = 60000000;
  InitCmd();
  Lines sales;
  for (int sp = 1; sp <= 6; ++sp) {
    // The sums fall by 10000000 per tribe, so tribe 6 pays 850000000 of its 900000000 and keeps
    // 50000000.
    const std::string sum = Strg(900000000 - (sp - 1) * 10000000);
    Orders({Strg(sp) + " GB 10000000 " + sum});
    sales.push_back("10000000 e Natternblut für " + sum + " G");
  }
  KflOffer();
  const Lines lines = TakeLines();
  // The lines are six sale lines and two summary lines. The first summary part is at index 5 and
  // ends in a comma; the rest is at index 7 and ends in a full stop.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "1 Ihr ersteigert 10000000 e Natternblut für 900000000 G.");
  const std::string first = "Letztjähriges Angebot: " + sales[0] + ", " + sales[1] + ", " + sales[2] +
                            ", " + sales[3] + ", " + sales[4];
  EXPECT_EQ(lines[5], "9999 " + first + ", ");  // written as the sixth sale comes
  EXPECT_EQ(lines[7], "9999 " + sales[5] + ".");
  EXPECT_EQ(spi[6].Gold, 50000000);
  EXPECT_EQ(spi[6].PV[NatternblutCode], 10000000);
}

// ---- Slave market ------------------------------------------------------------------------

TEST_F(MarktTest, SlaveMarketOfThreeBuyersThreeSellersAndTheMarketSeller) {
  for (int sp = 1; sp <= 5; ++sp) {
    spi[sp].Gold = 1000;
    spi[sp].Sklaven = 10;
  }
  // Per slave, the bids are tribe 1 at 40, tribe 2 at 30 and tribe 3 at 10. The asks are tribe 4
  // at 20, tribe 5 at 35, tribe 3 at 5 and the market seller at 25.
  Orders({"1 KS 10 400", "2 KS 20 600", "3 KS 5 50", "4 AS 8 160", "5 AS 5 175", "3 AS 4 20"});
  // Market seller: 5 x (5 + 10) x 0.5 + 25 = 62 slaves at 10 x 0.5 + 20 = 25 G.
  ScriptRandom({0.5, 0.5});
  Sklavmkt();
  // Tribe 5's 5 slaves go to tribe 1 at its bid of 40, which is 200 G although it asked 35, and
  // tribe 2 pays 30 each for its 20. The totals of 1000 G for 30 slaves give the 33.33 average.
  // Unverkauft 12 is tribe 4's 8 plus tribe 3's 4, and Ungekauft 5 is tribe 3's bid, while the
  // market seller's leftover counts in neither.
  EXPECT_EQ(TakeLines(),
            (Lines{"5 Ihr habt an Stamm 1 5 Sklaven für insgesamt 200 G verkauft.",
                   "1 Ihr habt 10 Sklaven für insgesamt 400 G auf dem Sklavenmarkt erstanden.",
                   "2 Ihr habt 20 Sklaven für insgesamt 600 G auf dem Sklavenmarkt erstanden.",
                   "3 Ihr habt keinen Händler gefunden, der für den von Euch gebotenen Preis Sklaven "
                   "verkaufen möchte.",
                   "4 Ihr habt keinen Käufer für Eure angebotenen Sklaven gefunden.",
                   "3 Ihr habt keinen Käufer für Eure angebotenen Sklaven gefunden.",
                   "9999  ", "9999 .pa 5", "9999 \x1c" "FTSklavenmarkt\x1c" "ft",
                   "9999 Gesamtumsatz: 1000 G und 30 Sklaven",
                   "9999 Kleinster bezahlter Sklavenpreis: 30.00 G.",
                   "9999 Höchster bezahlter Sklavenpreis: 40.00 G.",
                   "9999 Durchschnittspreis: 33.33 G.", "9999 Unverkauft 12", "9999 Ungekauft 5"}));
  EXPECT_EQ(spi[1].Gold, 600);
  EXPECT_EQ(spi[1].Sklaven, 20);
  EXPECT_EQ(spi[2].Gold, 400);
  EXPECT_EQ(spi[2].Sklaven, 30);
  // Tribe 5 ends with 1000 + 200 G and 10 − 5 slaves.
  EXPECT_EQ(spi[5].Gold, 1200);
  EXPECT_EQ(spi[5].Sklaven, 5);
  EXPECT_EQ(spi[3].Gold, 1000);  // never buys its own cheap offer
  EXPECT_EQ(spi[3].Sklaven, 10);
}

TEST_F(MarktTest, SlaveMarketCutsAndRefusals) {
  spi[1].Gold = 1;
  spi[2].Sklaven = 0;
  spi[3].Gold = 500;
  // Tribe 1 holds only 1 G and tribe 2 no slaves, while tribe 3's amount 0, its price −1 and the
  // unknown tribe 7 are refused. The KS checks are reported before the AS ones, and the matching
  // comes last. At 29.9 G a slave, tribe 1's 1 G buys nothing.
  Orders({"1 KS 4 100", "2 AS 3 30", "3 KS 0 100", "3 KS 2 -1", "7 KS 1 1"});
  ScriptRandom({0.0, 0.99});  // 25 slaves at 29.9 G
  Sklavmkt();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 KS: Ihr habt nur ein G.", "9998 Spieler 3, Befehl KS: Zahl 0 ist ungültig.",
                   "9998 Spieler 3, Befehl KS: Zahl -1 ist ungültig.",
                   "9998 Spieler 7, Befehl KS: Spieler 7 ist ungültig.",
                   "2 AS: Ihr habt für den Sklavenmarkt keinen Sklaven.",
                   "1 Ihr habt keinen Händler gefunden, der für den von Euch gebotenen Preis Sklaven "
                   "verkaufen möchte.",
                   "9999  ", "9999 Keine Abschlüsse auf dem Sklavenmarkt."}));
}

TEST_F(MarktTest, OneBuyerAtOnePriceAndTheMarketSellersRestIsNotUnfulfilled) {
  spi[1].Gold = 1000;
  Orders({"1 KS 2 100"});
  ScriptRandom({0.0, 0.0});  // 25 slaves at 20 G
  Sklavmkt();
  // Tribe 1 pays its own 50 G a slave, not the market's 20, and the summary names the single buyer
  // instead of a price range. The market seller's 23 unsold slaves get no Unverkauft line.
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Ihr habt 2 Sklaven für insgesamt 100 G auf dem Sklavenmarkt erstanden.", "9999  ",
                   "9999 .pa 5", "9999 \x1c" "FTSklavenmarkt\x1c" "ft",
                   "9999 Gesamtumsatz: 100 G und 2 Sklaven",
                   "9999 Es trat auf dem Sklavenmarkt nur ein Käufer auf, der 50.00 G pro Sklave bezahlt "
                   "hat."}));
  EXPECT_EQ(spi[1].Gold, 900);
}

}  // namespace
}  // namespace gub
