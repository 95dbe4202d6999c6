// Rules of the order generator at their gates, with scripted draws: the
// line written and the accounts after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "turn/computer/comp.h"
#include "turn/computer/compheer.h"
#include "turn/computer/compwirt.h"

namespace gub {

namespace {

// Each test starts from the small world at turn 4 with MaxZuege 50 and reset generator state.
// Tribe 1 is at home on field 1, and tribes 2 and 3 are on fields 6 and 16.
class CompRulesTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SmallWorld();
    Kfg.MaxZuege = 50;
    all.Zugnr = 4;
    ResetComp();
  }
  // ScriptRandom({}) drops any draws a failed test left unused, so no scripted draw outlasts its
  // test. The generator state is reset again before the console fixture is torn down.
  void TearDown() override {
    ScriptRandom({});
    ResetComp();
    ConsoleTest::TearDown();
  }
  // Generation values are set before the tribe's accounts are taken, the order every test here
  // keeps. The rules then read and change ProdKonto, Bauernkonto, Schweinekonto and Sklavenkonto
  // rather than the tribe record.
  void Konten(int sp) {
    GenerationsWerteSetzen();
    KontenSetzen(sp);
  }
};

// 5000 gold: the first branch computes 750 and writes nothing; the second
// raises a level-0 magic to 10.
TEST_F(CompRulesTest, MagicLevelBranches) {
  // u is the only scripted draw, tail the expected lines, and gold the gold account after the
  // rule.
  struct Fall {
    double u;
    std::string tail;
    int64_t gold;
  };
  // With u = 0.9 the order costs 1200, so 5000 - 1200 = 3800. With u = 0.1 nothing is written and
  // the gold stays 5000.
  const Fall faelle[] = {{0.1, "", 5000}, {0.9, "SM 10 1200\n", 3800}};
  for (const Fall& f : faelle) {
    ResetComp();
    spi[1].Gold = 5000;
    Konten(1);
    // No spare draw is added here, so this test does not check how many draws were taken.
    ScriptRandom({f.u});
    Magielevel(1);
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.u;
    EXPECT_EQ(ProdKonto[0], f.gold) << f.u;
  }
}

// A home castle of class 2 costs 9500 gold and 150 stone, with more than
// 11500 gold, more than 150 stone and 3 vassals.
TEST_F(CompRulesTest, HomeCastleAtItsGates) {
  struct Fall {
    int32_t gold, stein;
    int16_t vasallen;
    std::string tail;
  };
  // The first row passes every gate. Each other row moves one gate down by one (11500 gold, 150
  // stone or 2 vassals), and each of them alone refuses the castle.
  const Fall faelle[] = {{11501, 151, 3, "EB 1\n"},
                         {11500, 151, 3, ""},
                         {11501, 150, 3, ""},
                         {11501, 151, 2, ""}};
  for (const Fall& f : faelle) {
    ResetComp();
    feld[1].Burgklasse = 2;
    spi[1].Gold = f.gold;
    spi[1].PV[SteinCode] = f.stein;
    spi[1].UnterhZahl = f.vasallen;
    Konten(1);
    BurgDaheim(1);
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.gold << " " << f.stein << " " << f.vasallen;
    // After EB 1 the accounts hold 11501 - 9500 = 2001 gold and 151 - 150 = 1 stone.
    if (!f.tail.empty()) {
      EXPECT_EQ(ProdKonto[0], 2001);
      EXPECT_EQ(ProdKonto[SteinCode], 1);
    }
  }
}

// A campaign target 4 columns and 2 rows away: two diagonal steps, then two
// along the row; the rest of the budget goes back to the gold.
TEST_F(CompRulesTest, MarchRouteAndBudgetReturned) {
  // On the 6-wide map field 1 is row 1, column 1 and field 17 is row 3, column 5. From field 1,
  // fields 8 and 15 are the diagonal steps and 16 and 17 the steps along row 3.
  test::MakeWorld(6, 6, 2);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 17);
  all.Zugnr = 4;
  Kfg.MaxZuege = 50;
  LoescheSpSch(1, Menschschalter);
  feld[1].Soldaten = 100;
  spi[1].Gold = 10000;
  ResetComp();
  Konten(1);
  // BuendnisFZ[sp][1] holds the leader's home and [sp][2] the target. The home here is tribe 1's
  // own field 1, so tribe 1 is the leader.
  BuendnisFZ[1][1] = 1;  // it leads
  BuendnisFZ[1][2] = 17;
  // This mercenary budget is what returns to the gold after the march, giving 10000 - 4861 + 1000
  // = 6139.
  Soeldnerbudget = 1000;
  ProdKonto[0] = 10000;
  // distance test, marching soldiers r(100) = 50, mercenary gold 0
  ScriptRandom({0.0, 0.5, 0.0});
  Heerzug(1);
  EXPECT_EQ(Befehlsanhang(), "HB 1 50 0 3 8 15 16 17\n");
  // supply (0 + 50) × 0.4 × 3^5, the power taken as e^(5 ln 3), a hair
  // above 4860, so 4861 rounded up; the budget of 1000 returns
  EXPECT_EQ(ProdKonto[0], 10000 - 4861 + 1000);
}

// A campaign whose target is the leader's own home plans no march; the
// budget goes back to the gold.
TEST_F(CompRulesTest, NoMarchToTheOwnHome) {
  // The fixture's small world is used, so target field 1 is tribe 1's own home.
  LoescheSpSch(1, Menschschalter);
  feld[1].Soldaten = 100;
  Konten(1);
  BuendnisFZ[1][1] = 1;
  BuendnisFZ[1][2] = 1;
  Soeldnerbudget = 1000;
  ProdKonto[0] = 5000;
  ScriptRandom({0.0, 0.5});  // the distance test, then one spare
  Heerzug(1);
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(Befehlsanhang(), "");
  // 5000 gold plus the returned budget of 1000 gives 6000. The spare left over shows that only the
  // distance draw was taken.
  EXPECT_EQ(ProdKonto[0], 6000);
}

// One row of a rule at its gates: the accounts and records after the
// accounts were taken, the draws (one spare is added and must be left), the
// lines written and the accounts after them.
struct Torfall {
  // One row of the gate table. rule is called with tribe 1, and setup runs after every account was
  // zeroed. konten pairs an account's address with its expected value after the rule.
  const char* name;
  void (*rule)(int32_t);
  std::function<void()> setup;
  std::vector<double> draws;
  std::string tail;
  int64_t gold;
  std::vector<std::pair<int64_t*, int64_t>> konten;
};

// Gives a reference to the gold account ProdKonto[0], so setups can assign it and the checks can
// read it.
int64_t& Gold() { return ProdKonto[0]; }

// Tribe 1 (computer-led, home field 1) after turn 4.
TEST_F(CompRulesTest, EachRuleAtItsGates) {
  // These are addresses of single product accounts, so a row can name which account to check. The
  // people and pig accounts are named by their own address in the rows.
  int64_t* Holz = &ProdKonto[HolzCode];
  int64_t* Stein = &ProdKonto[SteinCode];
  int64_t* Dia = &ProdKonto[DiamantCode];
  int64_t* Schwefel = &ProdKonto[SchwefelCode];
  int64_t* Essen = &ProdKonto[LECode];
  int64_t* Leder = &ProdKonto[LederCode];
  const Torfall faelle[] = {
      {"SU", Sphaere,
       [] { Gold() = 10001; ProdKonto[DiamantCode] = 101; ProdKonto[SchwefelCode] = 101;
            // The SU switch is the gate that the third row leaves out; without it no draw is
            // taken. With it, a draw of 0.2 passes and 0.31 refuses. Passing costs 5000 gold
            // (10001 to 5001) and 50 each of diamonds and sulphur (101 to 51).
            SetzeSpSch(1, SUSchalter); },
       {0.2}, "SU\n", 5001, {{Dia, 51}, {Schwefel, 51}}},
      {"SU by chance not", Sphaere,
       [] { Gold() = 10001; ProdKonto[DiamantCode] = 101; ProdKonto[SchwefelCode] = 101;
            SetzeSpSch(1, SUSchalter); },
       {0.31}, "", 10001, {{Dia, 101}}},
      {"SU without the switch", Sphaere,
       [] { Gold() = 10001; ProdKonto[DiamantCode] = 101; ProdKonto[SchwefelCode] = 101; },
       {}, "", 10001, {}},
      {"PT when poor", Tempelpluendern, [] { Gold() = 899; spi[1].Glaube = 1; }, {}, "PT\n",
       1899, {}},
      {"PT not", Tempelpluendern, [] { Gold() = 900; NotEnoughGold = false; }, {0.0}, "", 900, {}},
      {"PT after a large donation", Tempelpluendern,
       [] { Gold() = 900; NotEnoughGold = false; spi[1].LetzteTempelspendeGold = 7600; },
       {0.5}, "PT\n", 1700, {}},
      {"SV", SchweineSchlachten,
       [] { LEKosten = 100; ProdKonto[LECode] = 0; Schweinekonto = 50; Bauernkonto = 30; },
       {0.5}, "SV 50\n", 0, {{&Schweinekonto, 0}, {Essen, 1}}},
      {"SV with one pig", SchweineSchlachten,
       [] { LEKosten = 100; ProdKonto[LECode] = 0; Schweinekonto = 1; }, {}, "", 0,
       {{&Schweinekonto, 1}}},
      {"PL", LederAusSchweinen,
       [] { Schweinekonto = 200; feld[1].Soldaten = 100; feld[1].Ruestung = 50; }, {},
       "PL 50\n", 0, {{&Schweinekonto, 150}, {Leder, 50}}},
      {"PL with armour 90", LederAusSchweinen,
       [] { Schweinekonto = 200; feld[1].Soldaten = 100; feld[1].Ruestung = 90; }, {}, "", 0,
       {{&Schweinekonto, 200}}},
      {"EB on a controlled field", BurgAnderswo,
       [] { feld[5].Kontrolleur = 1; ProdKonto[SteinCode] = 51; Gold() = 3001; }, {0.25},
       "EB 5\n", 2501, {{Stein, 1}}},
      {"EB on another's field", BurgAnderswo,
       [] { feld[5].Kontrolleur = 1; ProdKonto[SteinCode] = 51; Gold() = 3001; }, {0.3125}, "",
       3001, {{Stein, 51}}},
      {"ZB at home with an overlord", RekrutenDaheim,
       [] { Gold() = 2300; Bauernkonto = 700; spi[1].Oberherr = 2; }, {0.0, 0.0}, "ZB 1 10\n",
       2100, {{&Bauernkonto, 690}}},
      {"ZB without gold", RekrutenDaheim, [] { Gold() = 2000; Bauernkonto = 700; }, {}, "",
       2000, {{&Bauernkonto, 700}}},
      {"VW", Wissenschaft, [] { Gold() = 2500; spi[1].WNLevel = 10; spi[1].WN = 8; }, {},
       "VW 300\n", 2200, {}},
      {"VW at its level", Wissenschaft, [] { Gold() = 2500; spi[1].WNLevel = 8; spi[1].WN = 8; },
       {}, "", 2500, {}},
      {"BX", BauernVersklaven, [] { Bauernkonto = 1000; Sklavenkonto = 0; }, {0.5}, "BX 100\n",
       0, {{&Sklavenkonto, 100}, {&Bauernkonto, 900}}},
      {"BX with 40 slaves", BauernVersklaven, [] { Bauernkonto = 1000; Sklavenkonto = 40; }, {},
       "", 0, {{&Sklavenkonto, 40}}},
      {"BS", SklavenBefreien,
       [] { spi[1].Sklaven = 200; Sklavenkonto = 200; ProdKonto[LECode] = 500; Gold() = 4000; },
       {0.0, 0.5}, "BS 100\n", 3500,
       {{Essen, 400}, {&Sklavenkonto, 100}, {&Bauernkonto, 100}}},
      {"BS by chance not", SklavenBefreien,
       [] { spi[1].Sklaven = 200; Sklavenkonto = 200; ProdKonto[LECode] = 500; Gold() = 4000; },
       {0.41}, "", 4000, {{&Sklavenkonto, 200}}},
      {"KS", SklavenKaufen, [] { Gold() = 12000; }, {0.0, 0.5, 0.0}, "KS 272 3000\n", 9000, {}},
      {"KS by chance not", SklavenKaufen, [] { Gold() = 12000; }, {0.5}, "", 12000, {}},
      {"AS", SklavenVerkaufen, [] { Sklavenkonto = 150; }, {0.0, 0.5, 0.99}, "AS 50 900\n", 0,
       {{&Sklavenkonto, 100}}},
      {"AS by a human-led tribe", SklavenVerkaufen,
       [] { Sklavenkonto = 150; SetzeSpSch(1, Menschschalter); }, {0.0}, "", 0,
       {{&Sklavenkonto, 150}}},
      {"KV", SchweineKaufen, [] { Gold() = 3000; ProdKonto[LECode] = 200; }, {0.0, 0.5},
       "KV 100\n", 2000, {{Essen, 100}, {&Schweinekonto, 100}}},
      {"KV with 100 food", SchweineKaufen, [] { Gold() = 3000; ProdKonto[LECode] = 100; }, {},
       "", 3000, {{Essen, 100}}},
      {"RB", BazarBauen, [] { spi[1].Kaufleute = 111; ProdKonto[HolzCode] = 11; Gold() = 1501; },
       {}, "RB 1\n", 1301, {{Holz, 1}}},
      {"RB with 110 merchants", BazarBauen,
       [] { spi[1].Kaufleute = 110; ProdKonto[HolzCode] = 11; Gold() = 1501; }, {}, "", 1501,
       {{Holz, 11}}},
      {"ST raised", Steuerfestsetzen, [] { spi[1].Steuersatz = 30; spi[1].Kaufleute = 231; }, {},
       "ST 53\n", 0, {}},
      {"ST kept", Steuerfestsetzen, [] { spi[1].Steuersatz = 30; spi[1].Kaufleute = 100; }, {},
       "", 0, {}},
      {"TE", Tempelspende, [] { Gold() = 2500; }, {}, "TE 400\n", 2100, {}},
      {"DS", Tempelspende, [] { Gold() = 2500; SetzeSpSch(1, DSSch); }, {}, "DS 400\n", 2100,
       {}},
      {"DS standing already", Tempelspende,
       [] { Gold() = 2500; SetzeSpSch(1, DSSch); spi[1].Dauerspende = 5; }, {}, "", 2500, {}},
      {"TE of 100", Tempelspende, [] { Gold() = 1001; }, {}, "TE 100\n", 901, {}},
      {"TE without 1000 gold", Tempelspende, [] { Gold() = 1000; }, {}, "", 1000, {}},
      {"TD", Diamantenspende,
       [] { SetzeSpSch(1, TDSchalter); ProdKonto[DiamantCode] = 100;
            // With 100 diamonds and a last diamond donation of 20, the draws 0.0 and 0.5 give TD
            // 25, leaving 75. A first draw of 0.41 alone refuses.
            spi[1].LetzteTempelspendeDiamanten = 20; },
       {0.0, 0.5}, "TD 25\n", 0, {{Dia, 75}}},
      {"TD by chance not", Diamantenspende,
       [] { SetzeSpSch(1, TDSchalter); ProdKonto[DiamantCode] = 100; }, {0.41}, "", 0,
       {{Dia, 100}}},
      {"VB", BauernVerpflegen, [] { ProdKonto[LECode] = 500; spi[1].Bauern = 100; }, {},
       "VB 200\n", 0, {{Essen, 300}}},
      {"VB without food", BauernVerpflegen, [] { ProdKonto[LECode] = 0; spi[1].Bauern = 100; },
       {}, "", 0, {}},
      {"ZW", NeueZauber, [] { SetzeSpSch(1, ZWSchalter); }, {0.29}, "ZW\n", 0, {}},
      {"ZW for spell 7", NeueZauber, [] { SetzeSpSch(1, ZWSchalter); spi[1].Spruch[1] = 7; },
       {0.9}, "ZW\n", 0, {}},
      {"ZW not", NeueZauber, [] { SetzeSpSch(1, ZWSchalter); }, {0.31}, "", 0, {}},
      {"VS", Heeresversorgung,
       [] { Gold() = 4000; feld[1].Soldaten = 100; feld[1].Moral = 49; feld[1].Ruestung = 99;
            // The supply line costs 25 gold (4000 to 3975) when the second draw is 0.0. The row
            // below, identical except for a second draw of 0.41, refuses and keeps the gold.
            feld[1].Waffen = 99; },
       {0.5, 0.0}, "VS 1 25 0 0 0\n", 3975, {}},
      {"VS by chance not", Heeresversorgung,
       [] { Gold() = 4000; feld[1].Soldaten = 100; feld[1].Moral = 49; feld[1].Ruestung = 99;
            feld[1].Waffen = 99; },
       {0.5, 0.41}, "", 4000, {}},
      {"DR", Drachengebot,
       [] { all.Drachenstatus = 3; Gold() = 3000; spi[1].Gold = 4000; spi[1].Hitliste[1] = 2; },
       {0.0, 0.5}, "DR 6 501\n", 2499, {}},
      {"DR by chance not", Drachengebot,
       [] { all.Drachenstatus = 3; Gold() = 3000; spi[1].Hitliste[1] = 2; }, {0.21}, "", 3000, {}},
      {"DR to a dead tribe", Drachengebot,
       [] { all.Drachenstatus = 3; Gold() = 3000; spi[1].Gold = 4000; spi[1].Hitliste[1] = 2;
            // Both other tribes are dead here, since fields 6 and 16 have no tribe on them. All
            // four draws are still taken, but no bid is written and the gold stays 3000.
            feld[6].Spielernr = 0; feld[16].Spielernr = 0; },
       {0.0, 0.5, 0.0, 0.0}, "", 3000, {}},  // r(100), the bid, a shuffle of 3
      {"EM", Rebellion,
       [] { spi[1].Oberherr = 2; Gold() = 3001; feld[1].Soldaten = 50; }, {0.01}, "EM 50\n",
       3001, {}},
      {"EM by chance not", Rebellion, [] { spi[1].Oberherr = 2; Gold() = 3001; }, {0.03}, "",
       3001, {}},
  };
  // Each row rebuilds the world and accounts from scratch. The spare 0.5 appended to the draws
  // must remain, which shows that exactly the listed draws were taken.
  for (const Torfall& f : faelle) {
    SmallWorld();
    Kfg.MaxZuege = 50;
    LoescheSpSch(1, Menschschalter);
    all.Zugnr = 4;
    ResetComp();
    Konten(1);
    // The accounts are zeroed after Konten, so the row's setup alone decides the values at the
    // gates.
    for (auto& k : ProdKonto) k = 0;
    Bauernkonto = Schweinekonto = Sklavenkonto = 0;
    f.setup();
    std::vector<double> d = f.draws;
    d.push_back(0.5);
    ScriptRandom(d);
    f.rule(1);
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.name;
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.name;
    // Befs counts written order lines. Each rule here writes at most one line, so it is 1 exactly
    // when the tail is not empty.
    EXPECT_EQ(Befs, f.tail.empty() ? 0 : 1) << f.name;
    EXPECT_EQ(Gold(), f.gold) << f.name;
    for (const auto& [konto, wert] : f.konten) EXPECT_EQ(*konto, wert) << f.name;
  }
}

// Spells and their targets: tribe 1 has tribe 3 on top of its enemies and
// tribe 2 as its favourite; tribe 2 is its human-led vassal.
TEST_F(CompRulesTest, SpellTargets) {
  // Each entry fills one Zaubi slot: its number, its character ('+' or '-'), its parameter count
  // and its self-ban flag.
  struct Spell {
    int16_t nr;
    char art;
    int16_t param;
    bool selbstVerbot;
  };
  const Spell tabelle[] = {{32, '+', 1, false}, {40, '+', 1, false}, {41, '-', 0, false},
                           {42, '-', 1, false}, {43, '-', 1, true}};
  struct Fall {
    int16_t spell;
    int16_t vasallen;
    std::vector<double> draws;
    std::string tail;
  };
  const Fall faelle[] = {
      {32, 1, {0.0, 0.0}, "ZZ 32 6\n"},  // the order 2 3 1
      {32, 0, {0.0, 0.0}, ""},            // the order is drawn before the vassal test
      {40, 1, {}, "ZZ 40 16\n"},
      {41, 1, {}, "ZZ 41\n"},
      {42, 1, {0.6}, "ZZ 42 1\n"},
      {42, 1, {0.3}, "ZZ 42 6\n"},
      {43, 1, {0.9}, "ZZ 43 6\n"},
      {99, 1, {}, ""},
  };
  for (const Fall& f : faelle) {
    ResetComp();
    // Only the five table entries are known spells. Spell 99 matches none of them and writes
    // nothing.
    Spellanzahl = 5;
    for (int i = 1; i <= 5; ++i) {
      Zaubi[i].Nummer = tabelle[i - 1].nr;
      Zaubi[i].Charakter = tabelle[i - 1].art;
      Zaubi[i].Paramzahl = tabelle[i - 1].param;
      Zaubi[i].SelbstVerbot = tabelle[i - 1].selbstVerbot;
    }
    LoescheSpSch(1, Menschschalter);
    // Tribe 3, at the top of the enemy list, lives on field 16, and tribe 2, the favourite, on
    // field 6. So ZZ 40 16 aims at the enemy's home and ZZ 32 6 at the favourite's home.
    spi[1].Hitliste[1] = 3;
    spi[1].Liebesliste[1] = 2;
    // With no vassals, spell 32 writes nothing, yet its two order draws are still taken, as the
    // spare left over shows.
    spi[1].UnterhZahl = f.vasallen;
    spi[2].Oberherr = 1;
    Konten(1);
    std::vector<double> d = f.draws;
    d.push_back(0.5);
    ScriptRandom(d);
    BitgubsZaubern(1, f.spell, "ZZ");
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.spell;
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.spell << " " << f.draws.size();
  }
  // Step 37 passes over spells 7 and 54, for the known spells and the scrolls.
  ResetComp();
  // Spell 7 and scroll 54 are passed over. The known spell 41 gives ZZ 41, and scroll 40 gives SR
  // 40 16 aimed at the enemy's home, making two counted lines.
  spi[1].Spruch[1] = 7;
  spi[1].Spruch[2] = 41;
  spi[1].Spruchrolle[1] = 54;
  spi[1].Spruchrolle[2] = 40;
  Konten(1);
  ZauberUndRolle(1);
  EXPECT_EQ(Befehlsanhang(), "ZZ 41\nSR 40 16\n");
  EXPECT_EQ(Befs, 2);
}

// The insult goes to a human-led top of the enemy list from turn 2 on, with
// the built-in sentence when the list is empty; it is not counted.
TEST_F(CompRulesTest, InsultWithAnEmptyList) {
  struct Fall {
    int16_t zug;
    int16_t feind;
    std::vector<double> draws;
    std::string tail;
  };
  const Fall faelle[] = {
      {4, 2, {0.1}, "#MV 2 1\n Du Sohn eines Hundegubbastards!\n"},
      {4, 2, {0.5}, ""},
      {1, 2, {}, ""},
      {4, 3, {0.1}, ""},  // tribe 3 is computer-led
  };
  // No insult list is loaded, so a passing draw uses the built-in sentence.
  ASSERT_EQ(SchimpfZahl, 0);
  for (const Fall& f : faelle) {
    ResetComp();
    all.Zugnr = f.zug;
    LoescheSpSch(1, Menschschalter);
    // Tribe 3 is made computer-led here, so the last row writes nothing even with a draw of 0.1.
    LoescheSpSch(3, Menschschalter);
    spi[1].Hitliste[1] = f.feind;
    Konten(1);
    std::vector<double> d = f.draws;
    d.push_back(0.5);
    ScriptRandom(d);
    std::string anhang;
    // The insult goes into its own string rather than Befehlsanhang, and Befs stays 0 because the
    // message block is not counted.
    Gegnerschimpfe(anhang, 1);
    // The turn-1 and computer-led rows script no draws. The spare still being left shows that
    // those gates come before the draw.
    EXPECT_EQ(ScriptedRandomLeft(), 1u) << f.zug << " " << f.feind;
    EXPECT_EQ(anhang, f.tail) << f.zug << " " << f.feind;
    EXPECT_EQ(Befs, 0);
  }
}

}  // namespace

}  // namespace gub
