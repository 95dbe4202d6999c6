/*
 * Tests Durchzug, which handles one army passing a foreign castle. Each test sets the castle's
 * Durchzugstatus and calls Durchzug for tribe 1's army from field 2 through tribe 2's field 3. It
 * then checks the returned stop flag, the report lines, gold and troop counts. A stop sets the
 * army's Bewegungsziel to 3, while passing leaves it 0. The statuses exercised are 0 (quiet), 1
 * (ambush), 2 (toll of 9 gold), 3 (refund) and 4 (a garrison that may stop the army), and shared
 * clan or overlord ties turn a hostile status into a greeting.
 */
#include "turn/warfare/durchzug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/nachschub.h"

namespace gub {
namespace {

// Tribe 1's army from field 2 passes tribe 2's castle in field 3.
class DurchzugTest : public test::WarfareTest {
 protected:
  // Heer's fourth value is the part that stays home as defenders. Field 2's 9 soldiers all march,
  // and field 3's 20 of 20 all stay behind the castle.
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    feld[2].Kontrolleur = 1;
    Heer(2, 9);
    feld[3].Kontrolleur = 2;
    feld[3].Burgklasse = 1;
    Heer(3, 20, 0, 20);
    // The refund of status 3 depends on this counter. Every test starts from 0, and the refund
    // test raises it to 1 itself.
    Nachschubzaehler = 0;
  }
  // The rule of status s; the march's stop.
  bool Passiere(int32_t Status) {
    feld[3].Durchzugstatus = static_cast<uint8_t>(Status);
    // halt starts false, so a passage that never sets it reads as no stop.
    bool halt = false;
    Durchzug(1, 2, 3, halt);
    return halt;
  }
};

TEST_F(DurchzugTest, FreePassageAndClanFriendsGreeting) {
  // With no clan or overlord ties, status 0 only reports a quiet castle and lets the army through.
  EXPECT_FALSE(Passiere(0));
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"1 In der Burg in Land 3 (3) scheint sich nichts zu rühren."});
  // With both tribes in clan 4, statuses 1 and 4 give the same greeting, with no fight and the 20
  // defenders untouched.
  spi[1].Clan = 4;
  spi[2].Clan = 4;
  for (const int32_t s : {1, 4}) {
    EXPECT_FALSE(Passiere(s));
    EXPECT_EQ(TakeLines(), std::vector<std::string>{
                               "1 Euer Heer grüßt freundlich die Soldaten der Burg Eures Clanbruders in Land 3 (3)."});
  }
  EXPECT_EQ(feld[3].Verteidiger, 20);
  EXPECT_EQ(feld[2].Bewegungsziel, 0);
}

TEST_F(DurchzugTest, AnAmbushFightsButDoesNotStopTheMarchByItself) {
  // The ambush is fought even when the army loses it. The army keeps some but not all of its 9,
  // and still marches on.
  Heer(3, 1000, 0, 1000);
  EXPECT_FALSE(Passiere(1));
  const std::vector<std::string> lines = TakeLines();
  EXPECT_TRUE(HasRun(lines, {"2 ", "2 Eure Truppen der Burg in Land 3 (3) überfallen ein durchziehendes Heer aus Land 2 (2).",
                             "1 ", "1 Die Truppen der Burg in Land 3 (3) überfallen Euer Heer.",
                             "1 In Eurem Heer kämpfen 9 Gubs für Eure Farben."}));
  EXPECT_TRUE(HasRun(lines, {"1 Ihr wart den Verteidigern der Burg unterlegen.", "2 Ihr habt den Feind geschlagen."}));
  EXPECT_GT(feld[2].Soldaten, 0);
  EXPECT_LT(feld[2].Soldaten, 9);
  EXPECT_EQ(feld[2].Bewegungsziel, 0);
}

TEST_F(DurchzugTest, AnArmyWithoutMarchingTroopsStopsAtTheCastle) {
  // All 9 stay as defenders and none march, so the army stops at the castle even at status 0.
  Heer(2, 9, 0, 9);
  EXPECT_TRUE(Passiere(0));
  EXPECT_EQ(feld[2].Bewegungsziel, 3);
}

TEST_F(DurchzugTest, TheToll) {
  struct Fall {
    int32_t Gold;
    int32_t Kontrolleur;
    bool Halt;
    int32_t GoldDanach;
    int32_t Einnahme;
    std::vector<std::string> Zeilen;
  };
  // 9 gold pays the toll exactly and all of it goes to tribe 2. 8 gold is one short, so the army
  // stops and nothing changes hands. With no controller the 9 are still taken (50 to 41), but no
  // one receives them and only the payer's line is written.
  const std::vector<Fall> Faelle = {
      {9, 2, false, 0, 9,
       {"1 Für den Durchzug durch Land 3 (3) zahlt Ihr 9 G.", "1 Stamm 2 freut sich über die Zusatzeinnahme.", "2 ",
        "2 Ihr kassiert 9 Goldohren von einem Heer aus Land 2 (2), das durch Land 3 (3) zieht."}},
      {8, 2, true, 8, 0, {"1 Ihr könnt die Durchzugskosten (9 G) nicht bezahlen."}},
      {50, 0, false, 41, 0, {"1 Für den Durchzug durch Land 3 (3) zahlt Ihr 9 G."}},
  };
  for (const Fall& c : Faelle) {
    // Each case rebuilds the world so the gold and lines of the previous case do not carry over.
    BuildWorld();
    spi[1].Gold = c.Gold;
    spi[2].Gold = 100;
    feld[3].Kontrolleur = static_cast<int16_t>(c.Kontrolleur);
    EXPECT_EQ(Passiere(2), c.Halt) << c.Gold;
    EXPECT_EQ(feld[2].Bewegungsziel, c.Halt ? 3 : 0);
    EXPECT_EQ(spi[1].Gold, c.GoldDanach);
    EXPECT_EQ(spi[2].Gold, 100 + c.Einnahme);
    EXPECT_EQ(TakeLines(), c.Zeilen) << c.Gold;
  }
}

TEST_F(DurchzugTest, TheOwnersEmptyLineComesOnceUntilItsOwnMarch) {
  spi[1].Gold = 100;
  spi[2].Goldboerse = 10;
  // Two paid passages give tribe 2 9 + 9 = 18, but its empty "2 " line only once, because the
  // first payment sets KassiertLeerzSch.
  Passiere(2);
  Passiere(2);
  const std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "2 "), 1);
  EXPECT_EQ(spi[2].Gold, 18);
  EXPECT_EQ(spi[2].Zinsgold, 0);  // 10 % of 9, twice, cut
  EXPECT_TRUE(LiesSpSch(2, KassiertLeerzSch));
  // A computer-led owner gets no line, but the gold.
  BuildWorld();
  spi[1].Gold = 100;
  // The gold still arrives (9), but the owner's lines are left out, so only tribe 1's two lines
  // remain.
  MakeComputerLed(2);
  Passiere(2);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Für den Durchzug durch Land 3 (3) zahlt Ihr 9 G.",
                                                   "1 Stamm 2 freut sich über die Zusatzeinnahme."}));
  EXPECT_EQ(spi[2].Gold, 9);
}

TEST_F(DurchzugTest, TheRefundOfTheNextSupplyPrice) {
  spi[1].Gold = 10;
  spi[2].Gold = 100;
  Nachschubzaehler = 1;  // 9 walkers: trunc(0.2 x 9 x 3) = 5
  // The 5 of the traced price move from owner to payer: 10 + 5 = 15 and 100 - 5 = 95.
  EXPECT_FALSE(Passiere(3));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Freundlicherweise erstattet Euch Stamm 2 5 G.", "2 ",
                             "2 Ihr erstattet Stamm 1 die Kosten für den Durchzug eines Heeres aus Land 2 (2)."}));
  EXPECT_EQ(spi[1].Gold, 15);
  EXPECT_EQ(spi[2].Gold, 95);
  // An owner without gold refunds 0 and still writes both lines.
  spi[2].Gold = 0;
  // The owner's empty "2 " line is missing this time, like the once-only line of the toll.
  Passiere(3);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Freundlicherweise erstattet Euch Stamm 2 0 G.",
                             "2 Ihr erstattet Stamm 1 die Kosten für den Durchzug eines Heeres aus Land 2 (2)."}));
  EXPECT_EQ(spi[1].Gold, 15);
  // Without an owner nothing happens.
  feld[3].Kontrolleur = 0;
  Passiere(3);
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(DurchzugTest, AGarrisonOfOneCannotStopAnybody) {
  // A lone defender cannot stop the march. Neither side loses a man: field 3 keeps 1 and field 2
  // keeps 9.
  Heer(3, 1, 0, 1);
  EXPECT_FALSE(Passiere(4));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "2 ",
                             "2 Kamikaze-Angriff Eures Heeres in Land 3 (3): Ihr könnt das Heer aus Land 2 (2) mangels "
                             "Leute nicht aufhalten.",
                             "1 In Land 3 (3) liegt eine gespannte Atmosphäre in der Luft."}));
  EXPECT_EQ(feld[3].Soldaten, 1);
  EXPECT_EQ(feld[2].Soldaten, 9);
}

TEST_F(DurchzugTest, FriendsByOverlordAreLetThrough) {
  struct Fall {
    int32_t O1, O2;
  };
  // The cases are a shared overlord (5, 5), tribe 1 serving tribe 2 (2, 0) and tribe 2 serving
  // tribe 1 (0, 1). Each lets the army through at status 4 with the friendly lines.
  for (const Fall& c : {Fall{5, 5}, Fall{2, 0}, Fall{0, 1}}) {
    BuildWorld();
    spi[1].Oberherr = static_cast<int16_t>(c.O1);
    spi[2].Oberherr = static_cast<int16_t>(c.O2);
    EXPECT_FALSE(Passiere(4));
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               "2 Eure Burgbesatzung hält still, weil es gute Freunde aus Land 2 (2) sind, die durch "
                               "Land 3 (3) trampeln.",
                               "1 Freundlich grüßende Verteidiger in Land 3 (3) geben Euren Soldaten aus Land 2 (2) "
                               "beinahe das Gefühl, zuhause zu sein."}))
        << c.O1 << " " << c.O2;
  }
}

TEST_F(DurchzugTest, AGarrisonTwiceAsStrongStopsTheArmyAndLosesOneMan) {
  // Q = 20 / (9 + 1) = 2: no draw.
  EXPECT_TRUE(Passiere(4));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Ein verzweifelter Angriff der Burgbesatzung in Land 3 (3) hat Euer Heer aufgehalten.",
                             "1 Ihr führt daher Euren Feldzug dort aus.",
                             "2 Ihr haltet unter großen Opfern Eurer Burgbesatzung in Land 3 (3) ein Heer aus Land 2 (2) auf.",
                             "2 Ihr habt 1 Soldatengub verloren.", "1 Ihr habt 9 Soldatengubs verloren."}));
  // The castle loses one defender (20 to 19), and all 9 of the army fall.
  EXPECT_EQ(feld[3].Verteidiger, 19);
  EXPECT_EQ(feld[2].Soldaten, 0);
  EXPECT_EQ(feld[2].Bewegungsziel, 3);
}

TEST_F(DurchzugTest, AGarrisonHalfAsStrongStopsOnADrawBelowAHalf) {
  // With Q = 0.5 the scripted draw decides: 0.49 stops the army and 0.5 lets it through. Losses
  // are the same either way, 4 defenders and 2 soldiers, leaving 1 and 7.
  for (const double r : {0.49, 0.5}) {
    BuildWorld();
    Heer(3, 5, 0, 5);  // Q = 5 / 10
    ScriptRandom({r});
    EXPECT_EQ(Passiere(4), r < 0.5);
    const std::vector<std::string> lines = TakeLines();
    EXPECT_TRUE(HasLine(lines, r < 0.5 ? "1 Ihr führt daher Euren Feldzug dort aus."
                                       : "1 Ihr habt Euch durch den Kamikaze-Angriff der Gubs in Land 3 (3) nicht "
                                         "aufhalten lassen."));
    if (r >= 0.5) {
      EXPECT_TRUE(HasLine(lines, "2 Ihr konntet trotz großer Opfer das Heer aus Land 2 (2) nicht mit Eurer Burgwache "
                                 "in Land 3 (3) aufhalten."));
    }
    EXPECT_TRUE(HasRun(lines, {"2 Ihr habt 4 Soldatengubs verloren.", "1 Ihr habt 2 Soldatengubs verloren."}));
    EXPECT_EQ(feld[3].Verteidiger, 1);
    EXPECT_EQ(feld[2].Soldaten, 7);
  }
}

}  // namespace
}  // namespace gub
