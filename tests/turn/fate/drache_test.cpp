/*
 * Checks the yearly `Drache` turn: the auction of `DR` orders (send the dragon to a field) and
 * `DT` orders (hire the slayer). It also covers the fees of losing bidders, the ravage of the
 * chosen field, the slayer's kill and the mission that sends the dragon to a tribe. Orders are
 * stored as text beginning with the tribe number. The expected lines are compared in order: bid
 * warnings, the dragon's winner, its fees, the slayer's result, then the ravage. Random draws are
 * scripted where the ravage needs them.
 */
#include "turn/fate/drache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "support/expl_file.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;


// Tribes 1..9 at home on fields 1, 8, 15, 22, 36, 3, 10, 25 and 30, each
// with 1000 G; the dragon is there (Drachengrenze 3 years have passed).
class DracheTest : public EconomyTest {
 protected:
  // Four more tribes bring the count to nine, so ties and many losing bidders can be tried.
  // `Drachenstatus` equal to `Drachengrenze` means the dragon comes this year.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    const int homes[] = {3, 10, 25, 30};
    for (int sp = 6; sp <= 9; ++sp) AddTribe(sp, homes[sp - 6]);
    for (int sp = 1; sp <= 9; ++sp) spi[sp].Gold = 1000;
    Drachengrenze = 3;
    all.Drachenstatus = 3;
  }
  // Each string starts with the ordering tribe's number, then the order and its arguments.
  static void Orders(const std::vector<std::string>& orders) {
    for (const std::string& o : orders) StoreCmd(Befehlszahl, o);
  }
};

// Public ravage line for field `f`, with the bold markers around the dragon's name.
std::string Brandschatzt(int f) {
  return "9999 Der " + Fettein + "Drache" + Fettaus + " brandschatzt in Land " + std::to_string(f) + " (" +
         std::to_string(f) + ").";
}

// Starting from status 0, each year without a dragon counts the status up by one and ignores the
// bids. The third year also announces the dragon. In the fourth year the orders stored before the
// loop are still there, and tribe 1 pays its 500 G.
TEST_F(DracheTest, TheDragonStaysAwayForDrachengrenzeYears) {
  all.Drachenstatus = 0;
  Orders({"1 DR 20 500", "2 DT 500"});
  const std::string none = "9999 Kein Drache weit und breit zu sehen.";
  for (int year = 1; year <= 3; ++year) {
    SCOPED_TRACE(year);
    Drache();
    Lines expected = {none};
    if (year == 3) expected.push_back("9999 Für das nächste Jahr wird allerdings einer erwartet.");
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(all.Drachenstatus, year);
  }
  EXPECT_EQ(spi[1].Gold, 1000);  // the orders were ignored
  EXPECT_EQ(spi[2].Gold, 1000);
  Drache();
  const Lines year4 = TakeLines();
  ASSERT_FALSE(year4.empty());
  EXPECT_EQ(year4[0], "1 Der Drache folgt Eurem Wunsch für 500 G.");
  EXPECT_EQ(spi[1].Gold, 500);
}

TEST_F(DracheTest, TheHighestBidWinsTheOthersPayTheFee) {
  // Field 20 is nobody's home, controlled by tribe 3, plain without castle.
  feld[20].Kontrolleur = 3;
  spi[9].Hitliste[10] = 3;
  // Tribes 5 and 9 tie at 800 and tribe 9 wins here. Each losing bidder pays a tenth of the
  // winning bid, 800 / 10 = 80 G, whatever it bid itself.
  Orders({"2 DR 20 500", "5 DR 20 800", "9 DR 20 800"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"9 Der Drache folgt Eurem Wunsch für 800 G.",
                                "5 Ihr zahlt 80 G Bietgebühr für die Drachenwerbung.",
                                "2 Ihr zahlt 80 G Bietgebühr für die Drachenwerbung.", Brandschatzt(20)}));
  EXPECT_EQ(spi[9].Gold, 200);
  EXPECT_EQ(spi[5].Gold, 920);
  EXPECT_EQ(spi[2].Gold, 920);
  EXPECT_EQ(spi[9].Hitliste[10], 0);  // a bid on a field forgives its controller
  EXPECT_EQ(all.Drachenstatus, 3);    // it comes again next year
  EXPECT_EQ(feld[20].Terrainart, Ebene);
}

TEST_F(DracheTest, BidsAreCutToTheGoldAndALaterBidReplacesAnEarlier) {
  spi[1].Gold = 300;
  spi[2].Gold = 100;
  spi[3].Gold = 0;
  spi[4].Gold = -50;
  // Tribe 1's 500 is cut to its 300 G. Tribes 3 and 4 have no positive gold, so their bids become
  // 0. Tribe 6's later 200 replaces its 900, loses to 300 and costs 300 / 10 = 30 G.
  Orders({"1 DR 20 500", "3 DR 20 50", "4 DR 20 50", "2 DT 400", "6 DR 20 900", "6 DR 20 200"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"1 DR: Ihr habt nur 300 G für den Drachen.",
                                "3 DR: Ihr habt nur 0 G für den Drachen.",
                                "4 DR: Ihr habt nur 0 G für den Drachen.",
                                "2 Ihr könnt für den Drachentöter nur 100 G bieten.",
                                "1 Der Drache folgt Eurem Wunsch für 300 G.",
                                "6 Ihr zahlt 30 G Bietgebühr für die Drachenwerbung.",
                                "2 Der Drachentöter kommt zu Euch für 100 G.", Brandschatzt(20)}));
  EXPECT_EQ(spi[1].Gold, 0);
  EXPECT_EQ(spi[6].Gold, 970);
  EXPECT_EQ(spi[2].Gold, 0);
  // A bid cut to 0 is no bid: neither fee nor debt is charged, and the negative gold stays as it
  // was.
  EXPECT_EQ(spi[3].Gold, 0);  // no gold, no bid, no fee
  EXPECT_EQ(spi[4].Gold, -50);
}

// The slayer's bid is cut to the gold the dragon's bid leaves: one tribe's
// two bids never take more than its gold.
TEST_F(DracheTest, BothBidsOfOneTribeNeverOverdraw) {
  // Tribe 1's dragon bid takes all 1000 G, so its slayer bid is cut to 0 and tribe 2 wins the
  // slayer with 100.
  Orders({"1 DR 20 1000", "1 DT 1000", "2 DT 100"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr könnt für den Drachentöter nur 0 G bieten.",
                                "1 Der Drache folgt Eurem Wunsch für 1000 G.",
                                "2 Der Drachentöter kommt zu Euch für 100 G.", Brandschatzt(20)}));
  EXPECT_EQ(spi[1].Gold, 0);
  EXPECT_EQ(spi[2].Gold, 900);

  BuildWorld();
  // Caps: tribe 1 keeps 1000 − 600 = 400 for the slayer and tribe 2 keeps 1000 − 700 = 300. Tribe
  // 2 wins the dragon and tribe 1 pays 70 G. Tribe 1 wins the slayer and tribe 2 pays 40 G, a
  // tenth of 400.
  Orders({"1 DR 20 600", "1 DT 1000", "2 DR 20 700", "2 DT 500"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr könnt für den Drachentöter nur 400 G bieten.",
                                "2 Ihr könnt für den Drachentöter nur 300 G bieten.",
                                "2 Der Drache folgt Eurem Wunsch für 700 G.",
                                "1 Ihr zahlt 70 G Bietgebühr für die Drachenwerbung.",
                                "1 Der Drachentöter kommt zu Euch für 400 G.",
                                "2 Ihr zahlt 40 G Bietgebühr für die mißgeglückte Anwerbung des Drachentöters.",
                                Brandschatzt(20)}));
  // Tribe 1: 1000 − 70 − 400. Tribe 2: 1000 − 700 − 40.
  EXPECT_EQ(spi[1].Gold, 530);
  EXPECT_EQ(spi[2].Gold, 260);
}

TEST_F(DracheTest, OrdersThatAreNoBids) {
  SetzeSpSch(2, Laehmung);
  // Field 37 is refused with an error and tribe 2 is under `Laehmung`, so no valid dragon bid is
  // left. Tribe 7's slayer is still hired and paid.
  Orders({"1 DR 37 500", "2 DR 20 500", "7 DT 100"});
  // No DR bid: a random field, Random(36) + 1 = 19.
  ScriptRandom({0.5});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"9998 Spieler 1, Befehl DR: Landstrich 37 ist ungültig.",
                                "2 Irgendwer in Eurer Burgverwaltung hat den Auftrag an den Drachen verbaselt.",
                                "2 Euer DR-Befehl wird ignoriert.", "7 Der Drachentöter kommt zu Euch für 100 G.",
                                Brandschatzt(19)}));
  EXPECT_EQ(spi[1].Gold, 1000);
  EXPECT_EQ(spi[2].Gold, 1000);
  EXPECT_EQ(spi[7].Gold, 900);
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("DR 20 500"), 0);
  EXPECT_EQ(ShippedSyntax("DT 400"), 0);
  // The syntax test already rejects the invalid field, and a slayer bid of 0.
  EXPECT_NE(ShippedSyntax("DR 37 500"), 0);
  EXPECT_NE(ShippedSyntax("DT 0"), 0);
}

TEST_F(DracheTest, TheSlayerKillsTheDragonOnlyOnAFieldHisHirerControls) {
  all.Drachenschatz = 4000;
  Orders({"1 DR 20 100", "2 DT 100"});
  // The slayer is hired and paid, but his hirer does not control field 20, so the dragon ravages
  // and the hoard stays.
  Drache();  // field 20 is nobody's
  EXPECT_EQ(TakeLines(), (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.",
                                "2 Der Drachentöter kommt zu Euch für 100 G.", Brandschatzt(20)}));
  EXPECT_EQ(spi[2].Gold, 900);
  EXPECT_EQ(all.Drachenschatz, 4000);

  BuildWorld();
  all.Drachenschatz = 4000;
  // Now the slayer's hirer controls the target field: he kills the dragon, tribe 2 gets 1000 − 100
  // + 4000 = 4900 G, and the status falls back to 0, so the dragon stays away again.
  feld[20].Kontrolleur = 2;
  Orders({"1 DR 20 100", "2 DT 100"});
  Drache();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.", "2 Der Drachentöter kommt zu Euch für 100 G.",
                   "2 Der Drachentöter erlegt den Drachen in Land 20 (20).",
                   "2 Der Drachenschatz (4000 G) ist Euer!",
                   "9999 Der " + Fettein + "Drache" + Fettaus + " wurde in Land 20 (20) erschlagen."}));
  EXPECT_EQ(spi[2].Gold, 4900);
  EXPECT_EQ(all.Drachenschatz, 0);
  EXPECT_EQ(all.Drachenstatus, 0);
}

TEST_F(DracheTest, HermitsAndForestOfAFieldWithoutCastle) {
  feld[20].Kontrolleur = 3;
  feld[20].Terrainart = Wald;
  // Each hermit switch on the field gets its own line, in the order shown below.
  for (FieldSwitch s : {MystikfeldWa, MystikfeldRue, MystikfeldErf, MystikfeldMor, MystikfeldSchn})
    SetzeFeldSch(20, s);
  Orders({"1 DR 20 100"});
  Drache();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.", Brandschatzt(20),
                   "9999 Dabei kommt ein einsamer Streiter für Gerechtigkeit und Freiheit ums Leben.",
                   "9999 Bereits kurz vorher hat sich ein Einsiedler abgesetzt.",
                   "9999 Ein dort ansässiger Einsiedler verscheidet nach tapferem Kampf gegen das Reptil.",
                   "9999 Ein dort ansässiger Einsiedler überlebt durch seine ausgezeichnete Plattenrüstung, "
                   "ohne die er noch nicht einmal zu Bett geht.",
                   "9999 Ein dort ansässiger Einsiedler verbrennt in einer Feuersäule.",
                   "3 Der Drache verbrennt alle Bäume in Land 20 (20) zu Asche."}));
  EXPECT_EQ(feld[20].Terrainart, Ebene);
  for (FieldSwitch s : {MystikfeldWa, MystikfeldErf, MystikfeldMor, MystikfeldSchn})
    EXPECT_FALSE(LiesFeldSch(20, s)) << s;
  // Only the `MystikfeldRue` hermit survives, so only its switch stays set while the other four
  // are cleared; the forest turns into plain and tribe 3, the controller, is told.
  EXPECT_TRUE(LiesFeldSch(20, MystikfeldRue));  // the one in plate armour
}

TEST_F(DracheTest, TheRavageOfAHomeCastle) {
  FeldTyp& F = feld[8];  // the home of tribe 2
  F.Burgklasse = 1;
  F.Prodstaette[HolzCode] = 10;
  F.Soldaten = 60;
  SpielerTyp& h = spi[2];
  h.Bauern = 1000;
  h.Sklaven = 120;
  h.Bazare = 4;
  h.PV[HolzCode] = 100;
  h.Glaube = 50;
  all.Drachenschatz = 10;
  // The ravaged field is tribe 2's home castle, so tribe 2 loses buildings, people, goods, gold
  // and faith. Every loss draws from the scripted values.
  Orders({"1 DR 8 100"});
  ScriptRandom({
      0.5,                  // Random(10) 5: the forestry loses 5 div 4 + 10 div 2 = 6
      0.5,                  // Random(60) 30: 60 div 6 + 30 div 6 = 15 soldiers
      0.5,                  // 1000 div 20 + 1000 x 0.5 x 0.05 = 75 peasants
      0.5,                  // 120 div 6 + 120 x 0.5 x 0.15 = 29 slaves
      0.999, 0.999, 0.999,  // Trunc(4 x 0.5 x 0.997) = 1 bazaar
      0.5,                  // 100 div 2 + 100 x 0.5 x 0.25 = 62 wood
      0.5,                  // 1000 x 0.2 + 1000 x 0.5 x 0.2 = 300 G
      0.9, 0.5,             // Min(Random(5) 4, Trunc(50 x 0.5 x 0.2) 5) = 4 faith
  });
  Drache();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.", Brandschatzt(8),
                   "2 Eure Försterei in Land 8 (8) leidet sehr unter dem Atem des Drachens (DE sinkt um 6).",
                   "2 Ihr verliert 15 Soldatengubs in Eurer Burg in Land 8 (8).",
                   "2 75 Bauern kommen im Feueratem des Drachens um.",
                   "2 29 Sklaven lassen ihr Leben im Angesicht des Drachens.", "2 Ein Bazar geht in Flammen auf.",
                   "2 Ihr verliert 62 e Holz.", "2 Der Drache raubt Euch 300 G.",
                   "2 Eure Priester wenden sich enttäuscht von Euch ab - daß Ihr bei Zelvorn so unbeliebt seid, "
                   "daß er einen Drachenüberfall zuläßt, hätten sie nicht gedacht. Euer Glaubensniveau sinkt um "
                   "4 Punkte."}));
  // All eleven scripted values are used, one batch per loss.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // From 10 − 6; the lines below follow in the same way: 60 − 15, 1000 − 75, 120 − 29, 4 − 1, 100
  // − 62, 1000 − 300 and 50 − 4.
  EXPECT_EQ(F.Prodstaette[HolzCode], 4);
  EXPECT_EQ(F.Soldaten, 45);
  EXPECT_EQ(h.Bauern, 925);
  EXPECT_EQ(h.Sklaven, 91);
  EXPECT_EQ(h.Bazare, 3);
  EXPECT_EQ(h.PV[HolzCode], 38);
  EXPECT_EQ(h.Gold, 700);
  EXPECT_EQ(h.Glaube, 46);
  // The hoard grows by 150 of the 300 G robbed, from 10 to 160; the dragon bid itself is not
  // added, as the other tests show.
  EXPECT_EQ(all.Drachenschatz, 160);
}

TEST_F(DracheTest, TenGoldOrLessIsNotRobbed) {
  feld[8].Burgklasse = 1;
  SpielerTyp& h = spi[2];
  h.Gold = 10;
  h.Bauern = 0;
  h.Glaube = 1;
  // The gold is only 10 G and the faith only 1. The zero peasants still get their line.
  Orders({"1 DR 8 100"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.", Brandschatzt(8),
                                "2 0 Bauern kommen im Feueratem des Drachens um."}));
  EXPECT_EQ(h.Gold, 10);
  EXPECT_EQ(h.Glaube, 1);  // a loss of 1 faith is never taken
  EXPECT_EQ(all.Drachenschatz, 0);
}

// `AuftrSendeDracheZuSp` against tribe 2, fulfilled by sending the dragon to tribe 2's home field
// 8. The hoard goes to tribe 1. One unit of Arkaneum is added when the hoard is below the year's
// limit, and its second line is shown only if `CProduktSch` is unknown. Then comes the first gift
// not yet owned: mirror, then caskets, then zombie master.
TEST_F(DracheTest, MissionFourGivesTheHoardAndTheFirstGiftLacking) {
  const Lines head = {"1 Der Drache folgt Eurem Wunsch für 100 G.", Brandschatzt(8), "1 ", "1 .RC -",
                      "1 Davova Darizorovudada ist sehr erfreut, daß Ihr es geschafft habt, den Drachen zu "
                      "Stamm 2 zu schicken.",
                      "1 Zelvorn selbst gibt Euch die Belohnung: den Drachenschatz!"};
  const Lines arkaneum = {"1 Außerdem bekommt Ihr eine Einheit Arkaneum.",
                          "1 Ihr wißt zwar noch nicht, was Ihr damit anfangen könnt, aber immerhin könnt Ihr es "
                          "verkaufen und damit einen schönen Gewinn einstecken."};
  const Lines spiegel = {"1 Der wirklich ziemlich begeisterte Erzpriester schenkt Euch für den erfüllten Auftrag "
                         "einen Magischen Spiegel.",
                         "1 Von nun an erfahrt Ihr, wer der Urheber feindlicher Zaubersprüche ist, und zwar ohne, "
                         "daß Ihr dafür noch etwas tun müßtet."};
  const Lines schatullen = {
      "1 Der Erzpriester überlegt lange, wie er es Euch vergelten soll. Schließlich gibt er Euch ein altes "
      "Pergament, in der eine Liste von weisen Männern aufgeführt ist.",
      "1 Jeder dieser Männer hält Wache über eine Schatulle voller Schätze. In jedem Zug wird einer dieser "
      "Weisen Euch einen gewissen Betrag daraus automatisch zukommen lassen, ohne daß Ihr etwas dafür tun "
      "müßt."};
  struct Case {
    const char* what;
    int32_t schatz;
    std::vector<TribeSwitch> has;
    Lines gift;
    TribeSwitch gained;
  };
  // Year 10: Arkaneum below a hoard of 10 x 1000 + 5000.
  const std::vector<Case> table = {
      {"the mirror", 3000, {}, spiegel, MagischerSpiegel},
      {"the caskets", 3000, {MagischerSpiegel, CProduktSch}, schatullen, SchatullenSch},
      {"the zombies", 15000, {MagischerSpiegel, SchatullenSch}, {"1 Zombies 500"}, Zombiemeister},
      {"nothing left", 15000, {MagischerSpiegel, SchatullenSch, Zombiemeister}, {}, Zombiemeister},
  };
  // Each row starts from a fresh world and a fresh explanation file, so no switch or hoard carries
  // over.
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // The topic text "Zombies &1" appears as "Zombies 500", with `Zombiestaerke` put in place of
    // &1.
    test::ExplanationFile topics("@Zombiemeister\nZombies &1\n");
    Zombiestaerke = 500;
    all.Drachenschatz = c.schatz;
    for (TribeSwitch s : c.has) SetzeSpSch(1, s);
    // The current turn goes in as the mission's third argument and tribe 2 as its target.
    Auftraganfuegen(1, AuftrSendeDracheZuSp, all.Zugnr, 2, 0, 0);
    Orders({"1 DR 8 100"});
    Drache();
    Lines expected = head;
    expected.push_back("1 Es sind immerhin " + std::to_string(c.schatz) + " G.");
    // Mirrors the limit of the table comment: 3000 gets the Arkaneum, 15000 does not.
    if (c.schatz < 15000) {
      expected.push_back(arkaneum[0]);
      if (!LiesSpSch(1, CProduktSch)) expected.push_back(arkaneum[1]);
    }
    expected.insert(expected.end(), c.gift.begin(), c.gift.end());
    expected.push_back("1 .RC -");
    EXPECT_EQ(TakeLines(), expected);
    // 1000 G minus the 100 G bid plus the whole hoard.
    EXPECT_EQ(spi[1].Gold, 900 + c.schatz);
    EXPECT_EQ(spi[1].PV[ArkaneumCode], c.schatz < 15000 ? 1 : 0);
    EXPECT_EQ(all.Drachenschatz, 0);
    EXPECT_TRUE(LiesSpSch(1, c.gained));
    // The fulfilled mission is removed from tribe 1 in every row, including "nothing left", where
    // no gift remains.
    EXPECT_EQ(SpielerAuftrag(1), 0);
  }
  // A mission against another tribe: the dragon only ravages.
  BuildWorld();
  all.Drachenschatz = 3000;
  // The target is tribe 3, but the dragon goes to tribe 2's field 8, so the mission stays and the
  // hoard is untouched.
  Auftraganfuegen(1, AuftrSendeDracheZuSp, all.Zugnr, 3, 0, 0);
  Orders({"1 DR 8 100"});
  Drache();
  EXPECT_EQ(TakeLines(), (Lines{"1 Der Drache folgt Eurem Wunsch für 100 G.", Brandschatzt(8)}));
  EXPECT_EQ(SpielerAuftrag(1), AuftrSendeDracheZuSp);
  EXPECT_EQ(all.Drachenschatz, 3000);
}

}  // namespace
}  // namespace gub
