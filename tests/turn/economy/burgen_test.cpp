/*
 * Tests the castle orders FS, EB and MO/GO/KO and the castle report against a small economy world.
 * Each table-driven test calls BuildWorld once per case, so one case's castles, switches and stock
 * never reach the next. It then runs one handler and compares the message lines taken with
 * TakeLines, plus the gold, stone stock and field values the handler may change. EB adds each
 * building to BurgListe, which Burgreport prints and then empties, so InitBurgliste runs before
 * any EB order. TearDown calls ResetBurgen again, so castle state does not leak into later tests.
 */
#include "turn/economy/burgen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/konst.h"
#include "game/vokabel.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 (home field 1) controls field 2, a mountain castle of class 1,
// and field 3 without a castle.
class BurgenTest : public EconomyTest {
 protected:
  // Field 1 gets a class-1 castle but not mountain terrain, so FS on field 1 reaches the terrain
  // refusal. Gold and the whole stock start at zero, so each case sets exactly the amounts it
  // tests.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    ResetBurgen();
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    feld[2].Terrainart = Gebirge;
    feld[3].Kontrolleur = 1;
    feld[1].Burgklasse = 1;
    feld[1].Durchzugstatus = 3;
    spi[1].Gold = 0;
    // An empty stock is what makes the first monster order in MonstersStationedInOwnCastles fail
    // with the "no monsters" line.
    spi[1].PV = {};
  }
  void TearDown() override {
    ResetBurgen();
    EconomyTest::TearDown();
  }
};

// The refusals run in a fixed order: the tribe switch, control of the field, a castle there,
// mountain terrain, stone, gold, and last an existing fortress. A field number outside the map
// gives a 9998 error line instead of an answer to the tribe.
TEST_F(BurgenTest, FSChecksInOrder) {
  struct Case {
    const char* name;
    std::string c;
    bool knows;
    int32_t stein, gold;
    bool fortress;
    Lines lines;
  };
  const std::vector<Case> table = {
      {"no switch", "2", false, 200, 5000, false, {"1 Kein Befehl FS"}},
      {"foreign", "8", true, 200, 5000, false, {"1 FS: Ihr kontrolliert Land 8 (8) nicht."}},
      {"no castle", "3", true, 200, 5000, false, {"1 FS: In Land 3 (3) steht keine Burg."}},
      {"plain", "1", true, 200, 5000, false,
       {"1 FS 1: Burgen kann man nur in Gebirgslandstrichen befestigen."}},
      {"stone", "2", true, 199, 5000, false,
       {"1 FS: Für den Ausbau der Burg in Land 2 (2) benötigt Ihr 200 e Stein, die Ihr nicht "
        "habt."}},
      {"gold", "2", true, 200, 4999, false,
       {"1 FS: Für den Ausbau der Burg in Land 2 (2) benötigt Ihr 5000 e Gold, die Ihr nicht "
        "habt."}},
      // The costs are tested before the fortress already there.
      {"fortress, stone", "2", true, 0, 5000, true,
       {"1 FS: Für den Ausbau der Burg in Land 2 (2) benötigt Ihr 200 e Stein, die Ihr nicht "
        "habt."}},
      {"fortress", "2", true, 200, 5000, true,
       {"1 FS: Ihr habt in Land 2 (2) bereits eine Festung gebaut."}},
      {"bad field", "37", true, 200, 5000, false,
       {"9998 Spieler 1, Befehl FS: Landstrich 37 ist ungültig."}},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    // Without FSSch the handler answers as if FS were not an order at all.
    if (k.knows) SetzeSpSch(1, FSSch);
    spi[1].PV[SteinCode] = k.stein;
    spi[1].Gold = k.gold;
    if (k.fortress) SetzeFeldSch(2, FestungSch);
    FSProc(1, k.c);
    EXPECT_EQ(TakeLines(), k.lines);
    // Every case in the table is refused, and a refusal must leave stone and gold exactly as they
    // were.
    EXPECT_EQ(spi[1].PV[SteinCode], k.stein);
    EXPECT_EQ(spi[1].Gold, k.gold);
  }
  // The success case has 50 stone and 1 gold to spare: 250 - 200 = 50 and 5001 - 5000 = 1, which
  // pins the price at 200 stone and 5000 gold.
  BuildWorld();
  SetzeSpSch(1, FSSch);
  spi[1].PV[SteinCode] = 250;
  spi[1].Gold = 5001;
  FSProc(1, "2");
  EXPECT_EQ(TakeLines(), (Lines{"1 FS: Ihr baut die Burg in Land 2 (2) zu einer Festung aus."}));
  EXPECT_EQ(spi[1].PV[SteinCode], 50);
  EXPECT_EQ(spi[1].Gold, 1);
  EXPECT_TRUE(LiesFeldSch(2, FestungSch));
  // A fortress is a field switch, not a higher castle class, so the class stays 1.
  EXPECT_EQ(feld[2].Burgklasse, 1);
}

// Stone costs 50 per class built: class 3 costs 150. Building class 1 needs no sub-chiefs, and
// each higher class n needs n of them.
TEST_F(BurgenTest, EBCostsPerClass) {
  struct Cost {
    int16_t before;
    int32_t gold, stein;
    int16_t unterh;
  };
  // Building class 1..5.
  const std::vector<Cost> table = {
      {0, 500, 50, 0}, {1, 3500, 100, 2}, {2, 9500, 150, 3}, {3, 18500, 200, 4}, {4, 30500, 250, 5}};
  for (const Cost& k : table) {
    SCOPED_TRACE(k.before);
    const std::string klasse = std::to_string(k.before + 1);
    // Exactly enough: everything is spent.
    BuildWorld();
    InitBurgliste();
    feld[3].Burgklasse = k.before;
    spi[1].Gold = k.gold;
    spi[1].PV[SteinCode] = k.stein;
    spi[1].UnterhZahl = k.unterh;
    EBProc(1, "3");
    EXPECT_EQ(TakeLines(), (Lines{"1 Ihr erbaut in Land 3 (3) eine Burg der Burgklasse " + klasse + "."}));
    EXPECT_EQ(feld[3].Burgklasse, k.before + 1);
    EXPECT_EQ(spi[1].Gold, 0);
    EXPECT_EQ(spi[1].PV[SteinCode], 0);
    // Sub-chiefs are only counted, never spent.
    EXPECT_EQ(spi[1].UnterhZahl, k.unterh);
    // One short of each, in the order sub-chiefs, gold, stone.
    const std::string gold = "1 EB: Ihr habt nicht die erforderlichen " + std::to_string(k.gold) +
                             " G, um Eure Burg in Land 3 (3) zu erweitern.";
    const std::string stein = "1 EB: Ihr habt nicht die erforderlichen " +
                              std::to_string(k.stein) +
                              " e Stein, um Eure Burg in Land 3 (3) zu erweitern.";
    // Each pass is short by one of exactly one resource. For class 1 no sub-chief is needed, so
    // that pass is skipped.
    for (int shortOf = 0; shortOf < 3; ++shortOf) {
      if (shortOf == 0 && k.unterh == 0) continue;
      BuildWorld();
      InitBurgliste();
      feld[3].Burgklasse = k.before;
      // 7 is a marker: a refused EB must neither reset the field's recruits nor put an entry on
      // the castle list.
      feld[3].NeuRekrus = 7;
      spi[1].Gold = k.gold - (shortOf == 1 ? 1 : 0);
      spi[1].PV[SteinCode] = k.stein - (shortOf == 2 ? 1 : 0);
      spi[1].UnterhZahl = static_cast<int16_t>(k.unterh - (shortOf == 0 ? 1 : 0));
      EBProc(1, "3");
      const Lines expected = {shortOf == 0   ? "1 EB: Ihr habt zuwenig Unterhäuptlinge."
                              : shortOf == 1 ? gold
                                             : stein};
      EXPECT_EQ(TakeLines(), expected);
      EXPECT_EQ(feld[3].Burgklasse, k.before);
      EXPECT_EQ(feld[3].NeuRekrus, 7);
      EXPECT_EQ(CountLines(BurgListe), 0);
    }
  }
  // A class far beyond the table is priced in 64 bits and refused as a
  // shortage: 500 x (3 x 100^2 + 3 x 100 + 1).
  BuildWorld();
  InitBurgliste();
  // Class 101 costs 15150500 gold, but only 5050 stone (50 x 101) and 101 sub-chiefs. With 200
  // sub-chiefs and 10000 stone, the one missing gold piece is the shortage reported.
  feld[3].Burgklasse = 100;
  spi[1].Gold = 15150499;
  spi[1].PV[SteinCode] = 10000;
  spi[1].UnterhZahl = 200;
  EBProc(1, "3");
  EXPECT_EQ(TakeLines(), (Lines{"1 EB: Ihr habt nicht die erforderlichen 15150500 G, um Eure "
                                "Burg in Land 3 (3) zu erweitern."}));
  // At the largest 16-bit class there is no next class. The order gets a 9998 error line and the
  // class stays unchanged.
  feld[3].Burgklasse = 32767;
  EBProc(1, "3");
  EXPECT_EQ(TakeLines(), (Lines{"9998 Spieler 1, Befehl EB: Zahl 32767 ist ungültig."}));
  EXPECT_EQ(feld[3].Burgklasse, 32767);
}

// A new castle sets the field's passage status to 3. Raising an existing castle leaves it alone. A
// built or raised castle sets the field's recruits to the second number when EB2Sch allows one,
// else to 0. A refusal changes neither value.
TEST_F(BurgenTest, EBRecruitsPassageAndRefusals) {
  struct Case {
    const char* name;
    std::string c;
    int32_t field;
    bool eb2;
    Lines lines;
    int32_t neuRekrus;
    uint8_t passage;
  };
  const std::string built3 = "1 Ihr erbaut in Land 3 (3) eine Burg der Burgklasse 1.";
  const std::vector<Case> table = {
      {"two numbers without the switch", "3 40", 3, false,
       {"1 EB 3 40: Ihr könnt EB nicht mit zwei Parametern befehlen.", built3}, 0, 3},
      {"two numbers with the switch", "3 40", 3, true, {built3}, 40, 3},
      {"raising keeps the rule", "2", 2, false,
       {"1 Ihr erbaut in Land 2 (2) eine Burg der Burgklasse 2."}, 0, 1},
      {"foreign home, new castle", "8", 8, false,
       {"1 Ihr erbaut in Land 8 (8) eine Burg der Burgklasse 1."}, 0, 3},
      {"not controlled", "9", 9, true, {"1 EB: Ihr kontrolliert Land 9 (9) nicht."}, 7, 1},
      {"bad field", "99", 9, true, {"9998 Spieler 1, Befehl EB: Landstrich 99 ist ungültig."}, 7, 1},
      {"negative recruits", "3 -4", 3, true, {"9998 Spieler 1, Befehl EB: Zahl -4 ist ungültig."},
       7, 1},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    InitBurgliste();
    if (k.eb2) SetzeSpSch(1, EB2Sch);
    spi[1].Gold = 100000;
    spi[1].PV[SteinCode] = 1000;
    spi[1].UnterhZahl = 10;
    // Field 8 is given to tribe 1 without a castle, so EB on it builds class 1.
    feld[8].Kontrolleur = 1;
    feld[8].Burgklasse = 0;
    // Passage 1 and recruits 7 on every field an order can touch make any change by the handler
    // visible.
    for (int f : {2, 3, 8, 9}) {
      feld[f].Durchzugstatus = 1;
      feld[f].NeuRekrus = 7;
    }
    EBProc(1, k.c);
    EXPECT_EQ(TakeLines(), k.lines);
    EXPECT_EQ(feld[k.field].NeuRekrus, k.neuRekrus);
    EXPECT_EQ(feld[k.field].Durchzugstatus, k.passage);
  }
}

// Field 2 is raised twice, from class 0 to 1 and then to 2. Both of its rows show class 2, so the
// report reads the field's present class, not the class at build time. Rows are sorted by field
// number, and names longer than the column width minus 4 are cut to that length, the last
// character being the mark ».
TEST_F(BurgenTest, ReportSortedInTheMarginsWidth) {
  struct Case {
    int16_t links, rechts, modem;
    Lines lines;
  };
  // FT and ft: character 28 and the two letters.
  const std::string FT = "\x1c" "FT", ft = "\x1c" "ft";
  const std::vector<Case> table = {
      // (min(78, 80 - 0) - 8) div 2 = 35, at most 30.
      {0, 80, 78,
       {"9999 .pa 7",
        "9999 ┌──────────────────────────────┬───┬──────────────────────────────┐",
        "9999 │Burgbau in                    │Kl.│Bauherr/aus                   │",
        "9999 ├──────────────────────────────┼───┼──────────────────────────────┤",
        "9999 │" + FT + "  2" + ft + " Großer Grenzwall          │" + FT + " 2" + ft +
            " │Stamm der Wanderer/1          │",
        "9999 │" + FT + "  2" + ft + " Großer Grenzwall          │" + FT + " 2" + ft +
            " │Stamm der Wanderer/1          │",
        "9999 │" + FT + " 20" + ft + " Land 20                   │" + FT + " 1" + ft +
            " │Stamm der Wanderer/1          │",
        "9999 └──────────────────────────────┴───┴──────────────────────────────┘"}},
      // (min(40, 80 - 5) - 8) div 2 = 16: names cut to 12.
      {5, 80, 40,
       {"9999 .pa 7",
        "9999 ┌────────────────┬───┬────────────────┐",
        "9999 │Burgbau in      │Kl.│Bauherr/aus     │",
        "9999 ├────────────────┼───┼────────────────┤",
        "9999 │" + FT + "  2" + ft + " Großer Gren»│" + FT + " 2" + ft + " │Stamm der W»/1  │",
        "9999 │" + FT + "  2" + ft + " Großer Gren»│" + FT + " 2" + ft + " │Stamm der W»/1  │",
        "9999 │" + FT + " 20" + ft + " Land 20     │" + FT + " 1" + ft + " │Stamm der W»/1  │",
        "9999 └────────────────┴───┴────────────────┘"}},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.modem);
    BuildWorld();
    Kfg.LinkerRand = k.links;
    Kfg.RechterRand = k.rechts;
    Kfg.RechterModemRand = k.modem;
    spi[1].Spielername = "Stamm der Wanderer";
    feld[2].Landname = "Großer Grenzwall";
    feld[2].Burgklasse = 0;
    feld[20].Kontrolleur = 1;
    spi[1].Gold = 100000;
    spi[1].PV[SteinCode] = 1000;
    spi[1].UnterhZahl = 10;
    InitBurgliste();
    for (const char* c : {"20", "2", "2"}) EBProc(1, c);
    // The build messages are dropped so only the report's own lines are compared.
    TakeLines();
    Burgreport();
    EXPECT_EQ(TakeLines(), k.lines);
    // The report empties the castle list once it has printed it.
    EXPECT_EQ(BurgListe, nullptr);
  }
  // No castle built: nothing at all; margins leaving no room still end.
  BuildWorld();
  InitBurgliste();
  Burgreport();
  EXPECT_TRUE(TakeLines().empty());
  // With a modem margin of 0 the computed width is negative. The report still ends and gives six
  // lines: the page mark, three header lines, the one row and the bottom line.
  Kfg.RechterModemRand = 0;
  SetzeSpSch(1, EB2Sch);
  spi[1].Gold = 1000;
  spi[1].PV[SteinCode] = 100;
  EBProc(1, "3");
  TakeLines();
  Burgreport();
  EXPECT_EQ(TakeLines().size(), 6u);
}

// Each monster order is refused, in turn, for no stock, a foreign field, a monster already there
// and no castle, and none of these refusals spends stock. Success spends one monster, sets the
// field switch and writes one line to the tribe and one to all. The first success in a game also
// writes a description, 1, 2 or 0 lines long depending on the monster.
TEST_F(BurgenTest, MonstersStationedInOwnCastles) {
  struct Case {
    const char* name;
    void (*proc)(int16_t, std::string);
    int stock;
    FieldSwitch sw;
    Lines refusals;  // no stock, foreign, already there, no castle
    Lines success;   // to the tribe and to all
    std::size_t described;  // lines of the description to all, once per game
  };
  const std::vector<Case> table = {
      {"MO", MOProc, MolochCode, MolochSchalter,
       {"1 MO: Ihr habt keine Moloche.", "1 MO: Ihr kontrolliert Land 8 (8) nicht.",
        "1 In Land 2 (2) steht bereits ein Moloch.", "1 MO: In Land 3 (3) steht keine Burg."},
       {"1 Ihr habt in Land 2 (2) einen Moloch stationiert.",
        "9999 Stamm 1 hat in Land 2 (2) einen \x1c" "FTMoloch\x1c" "ft stationiert."},
       1},
      {"GO", GOProc, GolemCode, GolemSchalter,
       {"1 GO: Ihr habt keine Golems.", "1 GO: Ihr kontrolliert Land 8 (8) nicht.",
        "1 In Land 2 (2) steht bereits ein Golem.", "1 GO: In Land 3 (3) steht keine Burg."},
       {"1 Ihr habt in Land 2 (2) einen Golem stationiert.",
        "9999 Das Heer in Land 2 (2) führt einen \x1c" "FTGolem\x1c" "ft mit sich."},
       2},
      {"KO", KOProc, KolossCode, KolossSchalter,
       {"1 KO: Ihr habt keine Kolosse.", "1 KO: Ihr kontrolliert Land 8 (8) nicht.",
        "1 In Land 2 (2) steht bereits ein Koloß.", "1 KO: In Land 3 (3) steht keine Burg."},
       {"1 Ihr habt in Land 2 (2) einen Koloß stationiert.",
        "9999 In Land 2 (2) wird ein \x1c" "FTKoloß\x1c" "ft stationiert."},
       0},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    k.proc(1, "2");
    // The first order ran with an empty stock. Only now do field 2 get the monster switch and the
    // tribe one monster.
    SetzeFeldSch(2, k.sw);
    spi[1].PV[k.stock] = 1;
    for (const char* c : {"8", "2", "3"}) k.proc(1, c);
    EXPECT_EQ(TakeLines(), k.refusals);
    EXPECT_EQ(spi[1].PV[k.stock], 1);
    EXPECT_FALSE(LiesFeldSch(3, k.sw));
    LoescheFeldSch(2, k.sw);
    k.proc(1, "2");
    const Lines lines = TakeLines();
    ASSERT_EQ(lines.size(), 2 + k.described);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), k.success);
    EXPECT_TRUE(LiesFeldSch(2, k.sw));
    EXPECT_EQ(spi[1].PV[k.stock], 0);
    // The next one is not described again.
    feld[3].Burgklasse = 1;
    spi[1].PV[k.stock] = 1;
    k.proc(1, "3");
    EXPECT_EQ(TakeLines().size(), 2u);
  }
}

}  // namespace
}  // namespace gub
