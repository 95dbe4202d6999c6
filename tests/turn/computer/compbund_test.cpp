// Alliances of the order generator: partners and their positions, the
// clean-up of dead chiefs, forming alliances, the arch-enemy, the campaign
// plan with its screen lines, and the two rules that pay for a campaign
// and give to a partner. Draws are scripted; one spare draw at the end of
// every script shows that exactly the draws before it were taken.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "support/screen_fixture.h"
#include "turn/computer/comp.h"
#include "turn/computer/compbund.h"

namespace gub {

namespace {

class CompBundTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetComp();
  }
  void TearDown() override {
    ScriptRandom({});
    ResetComp();
    ConsoleTest::TearDown();
  }

  // A breit × hoch world with one tribe at home on each of the fields,
  // all computer-led; Kfg.MaxZuege 50, turn 4.
  static void Welt(int breit, int hoch, const std::vector<int>& heime) {
    test::MakeWorld(breit, hoch, static_cast<int>(heime.size()));
    for (std::size_t i = 0; i < heime.size(); ++i) {
      const int sp = static_cast<int>(i) + 1;
      test::PlaceTribe(sp, heime[i]);
      LoescheSpSch(sp, Menschschalter);
    }
    Kfg.MaxZuege = 50;
    all.Zugnr = 4;
    ResetComp();
  }

  // The draws, then one spare.
  static void Skript(std::vector<double> draws) {
    draws.push_back(0.5);
    ScriptRandom(draws);
  }
  static void Dazu(std::vector<double>& draws, int n, double v) { draws.insert(draws.end(), n, v); }
};

// Chief 1 with members 2, 3 and 5; tribe 4 is human-led with the same
// chief, tribe 6 has it too but does not exist.
TEST_F(CompBundTest, PartnersAndTheirPositions) {
  test::MakeWorld(4, 4, 6);
  const int heime[] = {1, 3, 6, 8, 11};
  for (int sp = 1; sp <= 5; ++sp) test::PlaceTribe(sp, heime[sp - 1]);
  for (int sp = 1; sp <= 6; ++sp) {
    LoescheSpSch(sp, Menschschalter);
    spi[sp].Buendnischef = 1;
  }
  SetzeSpSch(4, Menschschalter);
  ResetComp();
  EXPECT_EQ(BuendnispartnerAnz(1), 3);
  EXPECT_EQ(BuendnispartnerAnz(2), 3);
  EXPECT_EQ(BuendnispartnerAnz(4), 0);
  EXPECT_FALSE(Buendnispartner(1, 1));
  EXPECT_FALSE(Buendnispartner(1, 4));
  EXPECT_FALSE(Buendnispartner(4, 1));
  EXPECT_FALSE(Buendnispartner(1, 6));
  EXPECT_TRUE(Buendnispartner(5, 1));
  struct Fall {
    int sp, Stelle, partner;
  };
  const Fall faelle[] = {{1, 1, 3}, {1, 2, 5}, {1, 3, 2}, {1, 0, 2}, {1, 4, 3},
                         {2, 1, 3}, {2, 3, 1}, {4, 1, 0}, {6, 1, 2}};
  for (const Fall& f : faelle)
    EXPECT_EQ(GibPartner(f.sp, f.Stelle), f.partner) << f.sp << " " << f.Stelle;
}

// Tribe 3 is dead: its members 2 and 4 are partnerless after the clean-up
// and ally with each other in the same generation; the human-led tribe 1
// keeps its living chief.
TEST_F(CompBundTest, AChiefsDeathFreesItsMembersForANewAlliance) {
  Welt(4, 4, {1, 6, 11, 16});
  SetzeSpSch(1, Menschschalter);
  feld[11].Spielernr = 0;
  spi[1].Buendnischef = 1;
  spi[2].Buendnischef = 3;
  spi[3].Buendnischef = 3;
  spi[4].Buendnischef = 3;
  ResetComp();
  EXPECT_FALSE(Buendnispartner(2, 4));
  Buendnissebereinigen();
  EXPECT_EQ(spi[1].Buendnischef, 1);
  EXPECT_EQ(spi[2].Buendnischef, 0);
  EXPECT_EQ(spi[3].Buendnischef, 0);
  EXPECT_EQ(spi[4].Buendnischef, 0);
  // Tribe 2: the order 2 3 4 1 gives tribe 4, x = 0 below the distance;
  // eight more attempts find nobody. Tribe 4 then has its partner.
  std::vector<double> d;
  Dazu(d, 3, 0.0);
  Dazu(d, 2, 0.0);
  Dazu(d, 8 * 3, 0.0);
  Skript(d);
  Buendnissebilden();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(spi[2].Buendnischef, 2);
  EXPECT_EQ(spi[4].Buendnischef, 2);
  EXPECT_EQ(spi[1].Buendnischef, 1);
  EXPECT_TRUE(Buendnispartner(4, 2));
  EXPECT_EQ(BuendnispartnerAnz(2), 1);
}

// Adjacent homes (distance 1) on a 4 × 4 map ally when 8 × u × u / 2 < 1.
TEST_F(CompBundTest, NeighboursAllyOnlyWhenTheDrawIsBelowTheirDistance) {
  struct Fall {
    double u;
    bool verbuendet;
  };
  const Fall faelle[] = {{0.49, true}, {0.5, false}};
  for (const Fall& f : faelle) {
    Welt(4, 4, {1, 2});
    platform::ClrScr();
    std::vector<double> d;
    if (f.verbuendet) {
      d = {0.0, f.u, f.u};  // the order of 2 tribes, x
      Dazu(d, 8, 0.0);      // eight more orders, nobody left
    } else {
      for (int i = 0; i < 2 * 9; ++i) d.insert(d.end(), {0.0, f.u, f.u});
    }
    Skript(d);
    Buendnissebilden();
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.u;
    EXPECT_EQ(spi[1].Buendnischef, f.verbuendet ? 1 : 0) << f.u;
    EXPECT_EQ(spi[2].Buendnischef, f.verbuendet ? 1 : 0) << f.u;
    EXPECT_EQ(test::ScreenText().find("Partner: ") != std::string::npos, f.verbuendet) << f.u;
  }
}

// A chief stops after its third partner; the fifth tribe finds nobody in
// its nine attempts.
TEST_F(CompBundTest, AChiefTakesAtMostThreePartners) {
  Welt(4, 4, {1, 3, 9, 11, 16});
  std::vector<double> d;
  for (int i = 0; i < 3; ++i) {
    Dazu(d, 4, 0.0);  // the order 2 3 4 5 1
    Dazu(d, 2, 0.0);  // x = 0
  }
  Dazu(d, 9 * 4, 0.0);
  Skript(d);
  Buendnissebilden();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  for (int sp = 1; sp <= 4; ++sp) EXPECT_EQ(spi[sp].Buendnischef, 1) << sp;
  EXPECT_EQ(spi[5].Buendnischef, 0);
  EXPECT_EQ(BuendnispartnerAnz(1), 3);
}

// Tribe 1 with partner 2 and the human-led tribe 3 under the same chief.
TEST_F(CompBundTest, ArchEnemyByPointsAmongNonPartners) {
  Welt(4, 4, {1, 3, 6, 8, 11});
  SetzeSpSch(3, Menschschalter);
  for (int sp = 1; sp <= 3; ++sp) spi[sp].Buendnischef = 1;
  ResetComp();
  struct Fall {
    std::vector<std::pair<int, int16_t>> liste;  // place, tribe
    int feind;
  };
  const Fall faelle[] = {
      {{}, 0},
      {{{1, 4}, {2, 5}}, 5},
      {{{1, 5}, {2, 5}, {3, 4}}, 4},  // 3 points each: the first in number order
      {{{10, 2}, {1, 5}}, 5},         // the partner is passed over
      {{{10, 3}, {9, 5}}, 3},         // the human-led member is no partner
      {{{10, 99}, {1, 4}}, 4},
  };
  for (const Fall& f : faelle) {
    spi[1].Hitliste = {};
    for (const auto& [platz, stamm] : f.liste) spi[1].Hitliste[platz] = stamm;
    EXPECT_EQ(Megafeind(1), f.feind) << f.liste.size();
  }
}

// Chief 1 (home 1) with partners 2 (home 3) and 3 (home 13) on a 6 × 6 map;
// partner 3's arch-enemy is the human-led tribe 4 at home 29, partner 2 has
// none; tribe 5, human-led, shares the chief. Distances to 29: 5.66 from
// home 1, 4.47 from homes 3 and 13.
TEST_F(CompBundTest, CampaignPlanAndItsLeader) {
  struct Fall {
    const char* name;
    int32_t chefGold;
    int16_t chefHerr, feindHerr;
    std::vector<double> draws;
    int fuehrer;  // 0: no plan
  };
  const Fall faelle[] = {
      {"the chief leads", 7000, 0, 0, {0.9, 0.5}, 1},
      {"the chief is too far", 7000, 0, 0, {0.0, 0.5, 0.5}, 3},
      {"the chief is too poor", 5000, 0, 0, {0.9, 0.9, 0.5, 0.5}, 3},
      {"chief and enemy share an overlord", 7000, 5, 5, {0.9, 0.5, 0.5, 0.5}, 3},
      {"the enemy's overlord is the chief", 7000, 0, 1, {0.9, 0.5, 0.5, 0.5}, 3},
      // the last candidate (partner 2) is never tested
      {"nobody leads", 7000, 0, 0, {0.0, 0.0}, 0},
  };
  for (const Fall& f : faelle) {
    Welt(6, 6, {1, 3, 13, 29, 36});
    SetzeSpSch(4, Menschschalter);
    SetzeSpSch(5, Menschschalter);
    for (int sp : {1, 2, 3, 5}) spi[sp].Buendnischef = 1;
    for (int sp : {2, 3}) spi[sp].Gold = 7000;
    spi[1].Gold = f.chefGold;
    spi[1].Oberherr = f.chefHerr;
    spi[4].Oberherr = f.feindHerr;
    spi[3].Hitliste[1] = 4;
    ResetComp();
    platform::ClrScr();
    Skript(f.draws);
    MachnenPlan(1);
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.name;
    const std::string schirm = test::ScreenText();
    if (f.fuehrer == 0) {
      for (int sp = 1; sp <= 5; ++sp) EXPECT_EQ(BuendnisFZ[sp][1], 0) << f.name;
      EXPECT_EQ(schirm.find("Bündnisfeldzug"), std::string::npos) << f.name;
      continue;
    }
    const int heim = spi[f.fuehrer].Feldnr;
    for (int sp = 1; sp <= 3; ++sp) {
      EXPECT_EQ(BuendnisFZ[sp][1], heim) << f.name << " " << sp;
      EXPECT_EQ(BuendnisFZ[sp][2], 29) << f.name << " " << sp;
    }
    EXPECT_EQ(BuendnisFZ[4][1], 0) << f.name;
    EXPECT_EQ(BuendnisFZ[5][1], 0) << f.name;
    const std::string zeilen = "Bündnisfeldzug nach 29.\nAngriffsführer: " +
                               std::to_string(f.fuehrer) + " aus " + std::to_string(heim) +
                               ".\nBeteiligt: 1 aus 1, 3 aus 13, 2 aus 3.\n";
    EXPECT_NE(schirm.find(zeilen), std::string::npos) << f.name << "\n" << schirm;
  }
}

// Without an arch-enemy of a member the alliance plans nothing and draws
// nothing.
TEST_F(CompBundTest, NoEnemyNoPlan) {
  Welt(4, 4, {1, 6, 16});
  for (int sp = 1; sp <= 2; ++sp) spi[sp].Buendnischef = 1;
  ResetComp();
  Skript({});
  BuendnisfeldzuegePlanen();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  for (int sp = 1; sp <= 3; ++sp) EXPECT_EQ(BuendnisFZ[sp][1], 0);
}

// Step 22: a member that does not lead sends (gold - 2500) / 3 to the
// leader's home.
TEST_F(CompBundTest, PayingForTheCampaign) {
  struct Fall {
    int16_t fuehrerheim;
    int64_t gold;
    int16_t maxZuege;
    std::string tail;
    int64_t goldDanach;
  };
  const Fall faelle[] = {
      {6, 3001, 50, "XP 6 0 167\n", 2834}, {6, 3000, 50, "", 3000}, {1, 9000, 50, "", 9000},
      {0, 9000, 50, "", 9000},             {6, 9000, 0, "", 9000},
  };
  for (const Fall& f : faelle) {
    Welt(4, 4, {1, 6});
    Kfg.MaxZuege = f.maxZuege;
    KontenSetzen(1);
    BuendnisFZ[1][1] = f.fuehrerheim;
    BuendnisFZ[1][2] = 16;
    ProdKonto[0] = f.gold;
    FeldzugBezahlen(1);
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.fuehrerheim << " " << f.gold;
    EXPECT_EQ(ProdKonto[0], f.goldDanach) << f.fuehrerheim << " " << f.gold;
    ResetComp();
  }
}

// Step 23 with the only partner 2 (home 6); the products come in the
// order 2 3 4 5 6 7 8 9 1. Stone differs by only 50; iron fails the
// chance; salt is given; diamonds fail the count (k = 2 is not below 2 +
// 0); wood is given (k = 2 below 2 + 3).
TEST_F(CompBundTest, GiftsToAPartner) {
  Welt(4, 4, {1, 6, 16});
  SetzeSpSch(3, Menschschalter);
  for (int sp = 1; sp <= 3; ++sp) spi[sp].Buendnischef = 1;
  spi[2].PV[SteinCode] = 250;
  ResetComp();
  GenerationsWerteSetzen();
  KontenSetzen(1);
  ProdKonto[SteinCode] = 300;
  for (int p : {HolzCode, EisenCode, SalzCode, DiamantCode}) ProdKonto[p] = 500;
  std::vector<double> d = {0.0};  // r(1): the partner
  Dazu(d, 8, 0.0);                // the order of products
  d.insert(d.end(), {0.5, 0.1, 0.0, 0.1, 0.0, 0.1, 0.99});
  Skript(d);
  Partnergeschenke(1);
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(Befehlsanhang(), "XP 6 4 225\nXP 6 1 225\n");
  EXPECT_EQ(Befs, 2);
  EXPECT_EQ(ProdKonto[SalzCode], 275);
  EXPECT_EQ(ProdKonto[HolzCode], 275);
  EXPECT_EQ(ProdKonto[EisenCode], 500);
  EXPECT_EQ(ProdKonto[DiamantCode], 500);
  EXPECT_EQ(ProdKonto[SteinCode], 300);

  // The human-led member has no partner: nothing is drawn or written.
  ResetComp();
  KontenSetzen(3);
  Skript({});
  Partnergeschenke(3);
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(Befehlsanhang(), "");
}

// The partner's product knowledge makes the chance unneeded; the giver's own
// knowledge keeps 100 + r(100) behind.
TEST_F(CompBundTest, GiftGatesOfProductKnowledge) {
  struct Fall {
    const char* name;
    std::optional<TribeSwitch> partnerSch, eigenSch;
    std::vector<double> draws;  // after the partner and the order of products
    std::string tail;
  };
  const Fall faelle[] = {
      {"partner knows", BProduktSch, {}, {0.9, 0.0}, "XP 6 1 125\n"},
      {"partner knows nothing", {}, {}, {0.9}, ""},
      {"enough kept", {}, KenntBProduktSch, {0.1, 0.0, 0.5}, "XP 6 1 125\n"},
      {"too little kept", {}, BProduktSch, {0.1, 0.0, 0.99}, ""},
  };
  for (const Fall& f : faelle) {
    Welt(4, 4, {1, 6});
    for (int sp = 1; sp <= 2; ++sp) spi[sp].Buendnischef = 1;
    if (f.partnerSch) SetzeSpSch(2, *f.partnerSch);
    if (f.eigenSch) SetzeSpSch(1, *f.eigenSch);
    ResetComp();
    KontenSetzen(1);
    ProdKonto[HolzCode] = 300;  // j = (300 - 50) / 2 = 125; 175 stays
    std::vector<double> d = {0.0};
    Dazu(d, 8, 0.0);
    d.insert(d.end(), f.draws.begin(), f.draws.end());
    Skript(d);
    Partnergeschenke(1);
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.name;
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.name;
    EXPECT_EQ(ProdKonto[HolzCode], f.tail.empty() ? 300 : 175) << f.name;
  }
}

}  // namespace

}  // namespace gub
