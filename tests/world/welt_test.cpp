// World setup: terrains and lakes, placing and equipping the tribes, the
// template files and the dialogs around them.
#include "world/welt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/namgen.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/game_world.h"
#include "support/huge_file.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::RowText;
using test::KeyRecorder;
using test::MakeWorld;
using test::PlaceTribe;

// A fresh toolkit and game tables, a fixed clock, the program directory in
// the test's own directory with the shipped forms file.
class WorldTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetWindows();
    ResetGameTables();
    GubProgrammPfad = dir_;
    Put("GUB.MSK", platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/data/GUB.MSK"));
    platform::DateTime t;
    t.hour = 10;
    t.minute = 20;
    platform::SetTestTime(t);
    RandomSeed = 0;
  }
  // A fresh game (test::MakeWorld), the program directory kept.
  void Welt(int breit, int hoch, int tribes) {
    MakeWorld(breit, hoch, tribes);
    GubProgrammPfad = dir_;
  }
  void TearDown() override {
    NamGenUnitInit();
    platform::SetTestTime(std::nullopt);
    ResetGameTables();
    ResetWindows();
    TempDirTest::TearDown();
  }
};

bool Habitable(int terrain) { return terrain != See && terrain != Vulkan; }

int Column(int f) { return (f - 1) % Kfg.Breit + 1; }
int Row(int f) { return (f - 1) / Kfg.Breit + 1; }

bool Adjacent(int a, int b) {
  return a != b && std::abs(Column(a) - Column(b)) <= 1 && std::abs(Row(a) - Row(b)) <= 1;
}

// The steps of a new game: fields cleared with army class 1 and dealt,
// tribes made from the standard template, tribes 1..echte human-led, all
// placed. The home-field template has 250 soldiers and a castle.
void NewGame(int breit, int hoch, int tribes, int echte) {
  MakeWorld(breit, hoch, tribes);
  StandardFeld.Soldaten = 250;
  StandardFeld.Burgklasse = 2;
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    feld[f] = FeldTyp{};
    feld[f].HeerKlasse = 1;
  }
  Terrainverteilung(WeicheSeen, BitteNeueSeen);
  for (int sp = 1; sp <= tribes; ++sp) {
    Spielermachen(sp, StandardSp);
    spi[sp].Feldnr = 0;
  }
  for (int sp = 1; sp <= echte; ++sp) {
    SetzeSpSch(sp, Menschschalter);
    SetzeSpSch(sp, Druckschalter);
  }
  Zufallsauswahl();
}

// ---- New game over many seeds -------------------------------------------------------

struct Format {
  int breit, hoch, tribes, echte;
};

// Every format leaves room enough that the first pass places every tribe:
// a pass rejects each field at most once, and fewer fields are homes, sea
// or next to a human-led home than the map has.
const Format kFormats[] = {
    {6, 6, 2, 1},     {8, 5, 3, 2},    {10, 10, 8, 4},  {12, 10, 8, 4},
    {20, 15, 40, 10}, {30, 30, 100, 40}, {90, 90, 1024, 300},
};

TEST_F(WorldTest, NewGamesPlaceEveryTribeOnAFreeHabitableFieldAwayFromHumans) {
  for (const Format& fmt : kFormats) {
    ASSERT_LT(fmt.tribes + fmt.breit * fmt.hoch / 5 + 9 + 9 * fmt.echte, fmt.breit * fmt.hoch);
    const int seeds = fmt.tribes > 100 ? 3 : 40;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(std::to_string(fmt.breit) + "x" + std::to_string(fmt.hoch) + " seed " +
                   std::to_string(seed));
      RandomSeed = static_cast<uint32_t>(seed) * 7919u;
      NewGame(fmt.breit, fmt.hoch, fmt.tribes, fmt.echte);
      EXPECT_EQ(MaxScreen, 0);
      // No Vulkan is ever dealt; lakes stay within the stopping bound.
      int sea = 0;
      for (int f = 1; f <= Kfg.FeldOg; ++f) {
        ASSERT_GE(feld[f].Terrainart, See);
        ASSERT_LE(feld[f].Terrainart, Sumpf);
        sea += feld[f].Terrainart == See;
      }
      EXPECT_EQ(sea, CountSea());
      EXPECT_LE(sea, Kfg.FeldOg / 5 + 9);
      std::set<int> homes;
      std::vector<int> humans;
      for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
        const int f = spi[sp].Feldnr;
        ASSERT_GE(f, 1) << "tribe " << sp;
        EXPECT_TRUE(homes.insert(f).second) << "field " << f << " twice";
        EXPECT_TRUE(Habitable(feld[f].Terrainart)) << "tribe " << sp;
        EXPECT_EQ(feld[f].Spielernr, sp);
        EXPECT_EQ(feld[f].Kontrolleur, sp);
        EXPECT_EQ(feld[f].Soldaten, 250);
        EXPECT_EQ(feld[f].HeerKlasse, 1);
        EXPECT_EQ(spi[sp].Spielernr, sp);
        EXPECT_EQ(spi[sp].Rang, 1);
        if (LiesSpSch(sp, Menschschalter)) humans.push_back(f);
      }
      for (std::size_t i = 0; i < humans.size(); ++i)
        for (std::size_t j = i + 1; j < humans.size(); ++j)
          EXPECT_FALSE(Adjacent(humans[i], humans[j])) << humans[i] << " " << humans[j];
      // Fields that are nobody's home keep the cleared army.
      for (int f = 1; f <= Kfg.FeldOg; ++f) {
        if (feld[f].Spielernr == 0) {
          EXPECT_EQ(feld[f].Soldaten, 0);
        }
      }
    }
  }
}

// On a 4 x 4 map at most four tribes can keep apart; the last pass places
// five human-led tribes anyway.
TEST_F(WorldTest, TheLastPassPlacesHumansWhereTheyCannotKeepApart) {
  for (int seed = 1; seed <= 20; ++seed) {
    RandomSeed = static_cast<uint32_t>(seed);
    Welt(4, 4, 5);
    for (int sp = 1; sp <= 5; ++sp) SetzeSpSch(sp, Menschschalter);
    Zufallsauswahl();
    bool neighbours = false;
    for (int a = 1; a <= 5; ++a) {
      ASSERT_GE(spi[a].Feldnr, 1) << "seed " << seed;
      for (int b = a + 1; b <= 5; ++b) neighbours |= Adjacent(spi[a].Feldnr, spi[b].Feldnr);
    }
    EXPECT_TRUE(neighbours);
  }
}

// Sea, volcanoes and homes are never taken; tribes that find no field keep
// home field 0; tribes placed before keep their homes.
TEST_F(WorldTest, TribesWithoutAFreeFieldStayWithoutAHome) {
  Welt(4, 4, 12);
  for (int f : {2, 3, 4, 5}) feld[f].Terrainart = See;
  feld[7].Terrainart = Vulkan;
  PlaceTribe(9, 16);
  Zufallsauswahl();
  std::set<int> homes;
  int placed = 0;
  for (int sp = 1; sp <= 12; ++sp) {
    if (spi[sp].Feldnr == 0) continue;
    ++placed;
    homes.insert(spi[sp].Feldnr);
  }
  EXPECT_EQ(placed, 11);  // fields 1, 6, 8..16
  EXPECT_EQ(homes, (std::set<int>{1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(spi[9].Feldnr, 16);
  EXPECT_EQ(spi[12].Feldnr, 0);  // the last tribes find nothing left
  for (int f : {2, 3, 4, 5, 7}) EXPECT_EQ(feld[f].Spielernr, 0);
}

TEST_F(WorldTest, NeighbourOfAHumanHome) {
  Welt(5, 5, 3);
  PlaceTribe(1, 13);  // centre, human-led
  PlaceTribe(2, 1);
  LoescheSpSch(2, Menschschalter);  // computer-led
  struct Case {
    int field;
    bool expected;
  } cases[] = {
      {7, true}, {8, true}, {9, true}, {12, true}, {14, true}, {17, true}, {18, true}, {19, true},
      {13, false},  // the home itself
      {3, false},   {11, false}, {25, false},
      {2, false},   // next to the computer-led tribe only
  };
  for (const Case& c : cases) EXPECT_EQ(NachbarMensch(c.field), c.expected) << c.field;
}

// ---- Terrains and lakes ----------------------------------------------------------------

TEST_F(WorldTest, FixedLakesKeepTheirTerrainAndEverythingElseIsDealtAnew) {
  Welt(6, 6, 2);
  for (int f = 1; f <= 36; ++f) feld[f].Terrainart = f % 3 == 0 ? See : Vulkan;
  Terrainverteilung(FesteSeen, NichtNeueSeen);
  for (int f = 1; f <= 36; ++f) {
    if (f % 3 == 0) {
      EXPECT_EQ(feld[f].Terrainart, See) << f;
    } else {
      EXPECT_TRUE(Habitable(feld[f].Terrainart)) << f;
    }
  }
  // Soft lakes are dealt anew too; no new lake grows.
  Terrainverteilung(WeicheSeen, NichtNeueSeen);
  EXPECT_EQ(CountSea(), 0);
}

TEST_F(WorldTest, TheFourHabitableTerrainsComeWithEqualChance) {
  Welt(90, 90, 2);
  Terrainverteilung(WeicheSeen, NichtNeueSeen);
  int count[7] = {};
  for (int f = 1; f <= 8100; ++f) ++count[feld[f].Terrainart];
  EXPECT_EQ(count[See] + count[Vulkan] + count[0], 0);
  for (int t = Ebene; t <= Sumpf; ++t) {
    EXPECT_GT(count[t], 1850) << t;
    EXPECT_LT(count[t], 2200) << t;
  }
}

// The fields that turned See: they all lie in one 3 x 3 block, which is
// what one lake does.
void ExpectOneBlock(const std::vector<int>& fresh) {
  if (fresh.empty()) return;
  int minX = 99, maxX = 0, minY = 99, maxY = 0;
  for (int f : fresh) {
    minX = std::min(minX, Column(f));
    maxX = std::max(maxX, Column(f));
    minY = std::min(minY, Row(f));
    maxY = std::max(maxY, Row(f));
  }
  EXPECT_LE(maxX - minX, 2);
  EXPECT_LE(maxY - minY, 2);
}

// 10 x 10: growth ends once See plus 0..8 exceeds 20. With 21 See fields
// at the start, one lake is drawn and growth ends.
TEST_F(WorldTest, LakesStopGrowingOnceTheSeaIsLargeEnough) {
  int grown = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    RandomSeed = static_cast<uint32_t>(seed) * 104729u;
    Welt(10, 10, 2);
    for (int f = 80; f <= 100; ++f) feld[f].Terrainart = See;
    Terrainverteilung(FesteSeen, BitteNeueSeen);
    std::vector<int> fresh;
    for (int f = 1; f < 80; ++f) {
      if (feld[f].Terrainart == See) fresh.push_back(f);
    }
    ExpectOneBlock(fresh);
    grown += !fresh.empty();
    // From an empty sea lakes grow to more than 12 fields, or the last
    // block placed none; never beyond one block past 20.
    RandomSeed = static_cast<uint32_t>(seed);
    Terrainverteilung(WeicheSeen, BitteNeueSeen);
    EXPECT_LE(CountSea(), 29);
  }
  EXPECT_GT(grown, 40);
}

// A map two columns wide: the block's third column lies off the map and is
// never wrapped into the next row.
TEST_F(WorldTest, LakesGrowOnlyInCellsOnTheMap) {
  for (int seed = 1; seed <= 60; ++seed) {
    RandomSeed = static_cast<uint32_t>(seed) * 15485863u;
    Welt(2, 30, 2);
    for (int f = 1; f <= 14; ++f) feld[f].Terrainart = See;  // rows 1..7, enough to stop
    Terrainverteilung(FesteSeen, BitteNeueSeen);
    std::vector<int> fresh;
    for (int f = 15; f <= 60; ++f) {
      ASSERT_TRUE(feld[f].Terrainart >= See && feld[f].Terrainart <= Sumpf);
      if (feld[f].Terrainart == See) fresh.push_back(f);
    }
    ExpectOneBlock(fresh);
  }
}

TEST_F(WorldTest, LakesNeverCoverHomesOrCastles) {
  for (int seed = 1; seed <= 30; ++seed) {
    RandomSeed = static_cast<uint32_t>(seed);
    Welt(6, 6, 36);
    for (int f = 1; f <= 36; ++f) {
      if (f % 2 == 0) PlaceTribe(f, f);
      if (f % 3 == 0) feld[f].Burgklasse = 1;
    }
    Terrainverteilung(WeicheSeen, BitteNeueSeen);
    for (int f = 1; f <= 36; ++f) {
      if (f % 2 == 0 || f % 3 == 0) {
        EXPECT_TRUE(Habitable(feld[f].Terrainart)) << f;
      }
    }
  }
}

// ---- Equipment ---------------------------------------------------------------------------

TEST_F(WorldTest, HomeFieldEquipmentKeepsNameHomeControllerAndTerrain) {
  Welt(4, 4, 3);
  FeldTyp vorlage;
  vorlage.Landname = "Vorlage";
  vorlage.Spielernr = 3;
  vorlage.Kontrolleur = 3;
  vorlage.Terrainart = Vulkan;
  vorlage.Soldaten = 500;
  vorlage.Burgklasse = 2;
  vorlage.Prodstaette[4] = 3;
  feld[5].Landname = "Ödland";
  feld[5].Spielernr = 2;
  feld[5].Kontrolleur = 1;
  feld[5].Terrainart = Wald;
  feld[5].Katapulte = 9;
  Grundausstattung(5, vorlage);
  FeldTyp expected = vorlage;
  expected.Landname = "Ödland";
  expected.Spielernr = 2;
  expected.Kontrolleur = 2;  // the home tribe takes control
  expected.Terrainart = Wald;
  expected.HeerKlasse = 1;
  EXPECT_EQ(feld[5], expected);

  // Nobody's home: the controller stays; the template's army class stays.
  vorlage.HeerKlasse = 3;
  feld[6].Kontrolleur = 1;
  Grundausstattung(6, vorlage);
  EXPECT_EQ(feld[6].Kontrolleur, 1);
  EXPECT_EQ(feld[6].Spielernr, 0);
  EXPECT_EQ(feld[6].HeerKlasse, 3);

  const FeldTyp before = feld[1];
  Grundausstattung(0, vorlage);  // no field
  EXPECT_EQ(feld[1], before);
}

TEST_F(WorldTest, TribeEquipmentKeepsHomeAndNameAndDrawsThePriceProfile) {
  Welt(4, 4, 3);
  PlaceTribe(2, 7);
  SpielerTyp vorlage;
  vorlage.Spielernr = 9;
  vorlage.Feldnr = 3;
  vorlage.Spielername = "Vorlage";
  vorlage.Gold = 1200;
  vorlage.Rang = 5;
  vorlage.WNLevel = 3;
  vorlage.Spruch[1] = 4;
  Spielermachen(2, vorlage);
  const SpielerTyp& s = spi[2];
  EXPECT_EQ(s.Feldnr, 7);
  EXPECT_EQ(s.Spielername, "Stamm 2");
  EXPECT_EQ(s.Spielernr, 2);
  EXPECT_EQ(s.Rang, 1);
  EXPECT_EQ(s.WNLevel, 20);
  EXPECT_EQ(s.Gold, 1200);
  EXPECT_EQ(s.Spruch[1], 4);
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));  // the template's switches
  std::set<int> values;
  for (int i = 1; i <= Prodzahl; ++i) {
    EXPECT_GE(s.Preisprofil[i], 75);
    EXPECT_LE(s.Preisprofil[i], 124);
    values.insert(s.Preisprofil[i]);
  }
  EXPECT_GT(values.size(), 10u);

  // Each entry is one draw below the spread, in product order.
  RandomSeed = 4711;
  Spielermachen(1, vorlage);
  RandomSeed = 4711;
  for (int i = 1; i <= Prodzahl; ++i) {
    const int32_t r = Random(50);
    EXPECT_EQ(spi[1].Preisprofil[i], 75 + r) << i;
  }
}

TEST_F(WorldTest, APriceSpreadFromTheSetupFileNeverLeavesTheProfileByte) {
  Welt(4, 4, 1);
  struct Case {
    int16_t spread;
    int lo, hi;
  } cases[] = {{0, 100, 100}, {1, 100, 100}, {-40, 120, 120}, {1000, 0, 255}, {32767, 0, 255}};
  for (const Case& c : cases) {
    Profilschwankung = c.spread;
    Spielermachen(1, StandardSp);
    for (int i = 1; i <= Prodzahl; ++i) {
      EXPECT_GE(spi[1].Preisprofil[i], c.lo) << c.spread;
      EXPECT_LE(spi[1].Preisprofil[i], c.hi) << c.spread;
    }
  }
}

TEST_F(WorldTest, AnEmptyArmyClearsOnlyTheArmy) {
  Welt(4, 4, 1);
  FeldTyp& f = feld[3];
  f.Spielernr = 1;
  f.Landname = "Burgland";
  f.Kontrolleur = 1;
  f.Burgklasse = 3;
  f.Kampfburgklasse = 3.0;
  f.Durchzugstatus = 2;
  f.Soldaten = 400;
  f.Moral = 50;
  f.Ruestung = 4;
  f.Waffen = 5;
  f.Erfahrung = 7;
  f.Katapulte = 2;
  FeldTyp expected = f;
  expected.Kontrolleur = 0;
  expected.Burgklasse = 0;
  expected.Kampfburgklasse = 0.0;
  expected.Durchzugstatus = 0;
  expected.Soldaten = 0;
  expected.Moral = 0;
  expected.Ruestung = 0;
  expected.Waffen = 0;
  LeerAusstattung(3);
  EXPECT_EQ(f, expected);
}

TEST_F(WorldTest, SettlingGivesTheFieldToTheLowestTribeWithoutAHome) {
  Welt(4, 4, 3);
  StandardFeld.Soldaten = 80;
  PlaceTribe(1, 1);
  bool ok = false;
  Besiedeln(10, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(spi[2].Feldnr, 10);
  EXPECT_EQ(feld[10].Spielernr, 2);
  EXPECT_EQ(feld[10].Kontrolleur, 2);
  EXPECT_EQ(feld[10].Soldaten, 80);
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(WorldTest, SettlingIsRefusedOnWaterAndVolcanoesAndWhenEveryTribeHasAHome) {
  struct Case {
    int terrain;
    bool allPlaced;
    const char* first;
    const char* second;
  } cases[] = {
      {See, false, "ACHTUNG!", "Landstrich unbewohnbar!"},
      {Vulkan, false, "ACHTUNG!", "Landstrich unbewohnbar!"},
      {Ebene, true, " ACHTUNG!", " Kein Stamm vorhanden!"},
  };
  for (const Case& c : cases) {
    Welt(4, 4, 2);
    PlaceTribe(1, 1);
    if (c.allPlaced) PlaceTribe(2, 2);
    feld[10].Terrainart = static_cast<uint8_t>(c.terrain);
    const FeldTyp before = feld[10];
    KeyRecorder keys({}, KeyRecorder::WhenDone::AnswerEsc);
    bool ok = true;
    Besiedeln(10, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(feld[10], before);
    if (!c.allPlaced) {
      EXPECT_EQ(spi[2].Feldnr, 0);
    }
    ASSERT_EQ(keys.Waits(), 1u);
    // Window columns 26-54, rows 6-9: the two lines in its interior.
    EXPECT_EQ(keys.At(0).Row(7).substr(26, 28), EndBlanks(c.first, 27) + "║");
    EXPECT_EQ(keys.At(0).Row(8).substr(26, 28), EndBlanks(c.second, 27) + "║");
    EXPECT_EQ(MaxScreen, 0);
  }
}

TEST_F(WorldTest, TheWaitingWindowIsCentred) {
  InitBitteWarten();
  EXPECT_EQ(MaxScreen, 1);
  // Columns 20-60, the text centred in 37 columns of the interior.
  EXPECT_EQ(RowText(11).substr(19, 41), "║" + CenterStr("Bitte warten...", 37) + "  ║");
  ExitBitteWarten();
  EXPECT_EQ(MaxScreen, 0);
}

// ---- Template files ----------------------------------------------------------------------

SpielerTyp SampleTribe() {
  SpielerTyp s;
  s.Bauern = 5000;
  s.Sklaven = 120;
  s.Wissenschaftler = 15;
  s.Magier = 3;
  s.Priester = 7;
  s.Kaufleute = 20;
  s.Bazare = 2;
  s.Wirtschaftsindex = 100;
  s.Schweine = 300;
  s.Gold = 2000000;
  s.PV[1] = 500;
  s.PV[7] = -3;  // a debt is no stock
  s.PV[24] = 9;
  s.Spruch[2] = 3;
  s.Spruch[4] = 7;
  s.Spruchrolle[1] = 11;
  s.MN = 12;
  s.WN = 13;
  s.Glaube = 40;
  s.Gunstbeweise = 2;
  s.Warnungen = 1;
  s.Steuersatz = 15;
  return s;
}

TEST_F(WorldTest, TheTribeTemplateHasTheLinesInTheirOrder) {
  SpielerTyp s = SampleTribe();
  s.Rang = 4;               // not in the format
  s.Preisprofil[1] = 110;   // not in the format
  bool ok = false;
  LowLevelSpielerschreiben(Path("T.SPL"), s, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Get("T.SPL"),
            "Bauern 5000\nSklaven 120\nWissenschaftler 15\nMagier 3\nPriester 7\n"
            "Kaufleute 20\nBazare 2\nWirtschaftsklima 100\nSchweine 300\nGold 2000000\n"
            "Produkt 1 500\nProdukt 24 9\nSprüche 3 7\nRollen 11\nMN 12\nWN 13\nGlaube 40\n"
            "Gunstbeweise 2\nAC-Befehle 1\nSteuersatz 15\n");
}

TEST_F(WorldTest, TheFieldTemplateHasTheLinesInTheirOrderWithoutSitesSixAndSeven) {
  FeldTyp f;
  f.Burgklasse = 2;
  f.Soldaten = 1500;
  f.Moral = 60;
  f.Erfahrung = 10;
  f.Ruestung = 3;
  f.Waffen = 4;
  f.Katapulte = 5;
  f.Brandpfeile = 6;
  f.Wagen = 8;
  for (int i = 1; i <= Grundprodzahl; ++i) f.Prodstaette[i] = static_cast<int16_t>(i == 3 ? 0 : i);
  bool ok = false;
  LowLevelFeldschreiben(Path("T.FLD"), f, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Get("T.FLD"),
            "Burg 2\nSoldaten 1500\nMoral 60\nErfahrung 10\nRüstung 3\nWaffen 4\n"
            "Katapulte 5\nBrandpfeile 6\nKarren 8\nProdstätte 1 1\nProdstätte 2 2\n"
            "Prodstätte 4 4\nProdstätte 5 5\nProdstätte 8 8\nProdstätte 9 9\n");
}

// What the format holds comes back; everything else comes back zero.
TEST_F(WorldTest, TemplatesRoundTrip) {
  SpielerTyp s = SampleTribe();
  s.Spruch[1] = 5;  // no gaps, so the slots come back in place
  s.Spruch[2] = 3;
  s.Spruch[3] = 7;
  s.Spruch[4] = 0;
  for (int i = 1; i <= MaxRolle; ++i) s.Spruchrolle[i] = static_cast<int16_t>(100 + i);
  for (int i = 1; i <= Prodzahl; ++i) s.PV[i] = i * 1000;
  SpielerTyp extra = s;
  extra.Spielernr = 4;
  extra.Rang = 3;
  extra.Gesundheitsindex = 90;
  extra.Preisprofil[5] = 120;
  extra.Spielername = "Weg";
  extra.Schalter.Bytes[0] = 3;
  bool ok = false;
  LowLevelSpielerschreiben(Path("R.SPL"), extra, ok);
  ASSERT_TRUE(ok);
  SpielerTyp back;
  back.Gold = 77;  // the reader starts from zero
  LowLevelSpielereinlesen(Path("R.SPL"), back, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(back, s);

  FeldTyp f;
  f.Burgklasse = 3;
  f.Kampfburgklasse = 3.0;  // set from the castle class by the reader
  f.Soldaten = 99999;
  f.Moral = 255;
  f.Erfahrung = 1;
  f.Ruestung = 2;
  f.Waffen = 3;
  f.Katapulte = 4;
  f.Brandpfeile = 5;
  f.Wagen = 6;
  for (int i : {1, 2, 3, 4, 5, 8, 9}) f.Prodstaette[i] = static_cast<int16_t>(10 * i);
  FeldTyp fextra = f;
  fextra.Prodstaette[6] = 1;
  fextra.Prodstaette[7] = 2;
  fextra.Landname = "Weg";
  fextra.Spielernr = 2;
  fextra.HeerKlasse = 2;
  LowLevelFeldschreiben(Path("R.FLD"), fextra, ok);
  ASSERT_TRUE(ok);
  FeldTyp fback;
  LowLevelFeldeinlesen(Path("R.FLD"), fback, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(fback, f);
}

TEST_F(WorldTest, AnUnwritableTemplateFileFailsAndLeavesNoFile) {
  bool ok = true;
  LowLevelSpielerschreiben(Path("nicht/da/T.SPL"), SampleTribe(), ok);
  EXPECT_FALSE(ok);
  LowLevelFeldschreiben(Path("nicht/da/T.FLD"), FeldTyp{}, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(platform::IOResult(), 0);
}

// The dialogs: Enter takes the offered name in the program directory.
TEST_F(WorldTest, SavingATemplateWritesTheOfferedFileAndKeepsTheOldOne) {
  Welt(4, 4, 2);
  PlaceTribe(2, 6);
  spi[2].Gold = 333;
  feld[6].Soldaten = 44;
  Put("GUBSTD.SPL", "Gold 1\n");
  {
    KeyRecorder keys({});
    keys.Push("\r");
    Spielerspeichern(6);
    EXPECT_TRUE(keys.Showed(0, "Geben Sie den Namen für den Spielerdatensatz ein:"));
    EXPECT_TRUE(keys.Showed(0, dir_ + "/GUBSTD.SPL")) << keys.At(0).Text();
  }
  EXPECT_NE(Get("GUBSTD.SPL").find("\nGold 333\n"), std::string::npos);
  EXPECT_EQ(Get("GUBSTD.BAK"), "Gold 1\n");
  {
    KeyRecorder keys({});
    keys.Push("\r");
    Feldspeichern(6);
    EXPECT_TRUE(keys.Showed(0, "Geben Sie den Namen für den Felddatensatz ein:"));
  }
  EXPECT_NE(Get("GUBSTD.FLD").find("\nSoldaten 44\n"), std::string::npos);

  // A field that is nobody's home has no tribe to save: nothing is asked.
  KeyRecorder none({});
  Spielerspeichern(5);
  EXPECT_EQ(none.Waits(), 0u);
  // Esc writes nothing.
  none.Push("\x1b");
  Feldspeichern(5);
  EXPECT_EQ(Get("GUBSTD.FLD").find("\nSoldaten 0\n"), std::string::npos);
}

TEST_F(WorldTest, LoadingATemplateTakesTheTypedNameWithItsExtension) {
  Put("MEINE.SPL", "Gold 444\n");
  {
    KeyRecorder keys({});
    keys.Push(dir_ + "/meine.txt\r");
    Spielereinlesen(StandardSp);
  }
  EXPECT_EQ(StandardSp.Gold, 444);
  Put("GUBFLD.FLD", "Soldaten 12\nBurg 1\n");
  {
    KeyRecorder keys({});
    keys.Push("\r");
    Feldeinlesen(HighKingFeld);
    EXPECT_TRUE(keys.Showed(0, dir_ + "/GUBFLD.FLD"));
  }
  EXPECT_EQ(HighKingFeld.Soldaten, 12);
  EXPECT_EQ(HighKingFeld.Kampfburgklasse, 1.0);

  // A missing file is reported and the template stays as it was.
  KeyRecorder keys({}, KeyRecorder::WhenDone::AnswerEsc);
  keys.Push(dir_ + "/fehlt\r");
  Spielereinlesen(StandardSp);
  EXPECT_EQ(StandardSp.Gold, 444);
  EXPECT_GE(keys.Showing("Datei konnte nicht geöffnet werden."), 1);
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(WorldTest, TheTemplateMenuLoadsIntoTheChosenTemplate) {
  Welt(4, 4, 1);
  Put("GUBSTD.SPL", "Gold 10\n");
  Put("GUBFLD.FLD", "Soldaten 20\n");
  KeyRecorder keys({});
  // Item 2 (Ex-Hochkönig) with Enter on the offered file, then item 4, then Esc.
  keys.Push("E\r\r");
  keys.Push("H\r\r");
  keys.Push("\x1b");
  NeueWerteLaden(3);
  EXPECT_EQ(HighKingSp.Gold, 10);
  EXPECT_EQ(HighKingFeld.Soldaten, 20);
  EXPECT_EQ(StandardSp.Gold, 0);
  EXPECT_TRUE(keys.Showed(0, "Neue Werte laden"));
  EXPECT_TRUE(keys.Showed(0, "Die augenblicklich zugeordneten Werte werden dadurch nicht verändert."));
  EXPECT_EQ(MaxScreen, 0);
}

// "Standardspieler" with a file far larger than the memory left (a sparse
// file costs no disk): refused unread as a file that cannot be opened, the
// template and the world as they were, and the menu goes on.
TEST_F(WorldTest, ATemplateLargerThanTheMemoryLeftIsRefusedAndTheWorldKept) {
  Welt(4, 4, 1);
  PlaceTribe(1, 6);
  spi[1].Gold = 55;
  feld[6].Soldaten = 66;
  StandardSp.Gold = 77;
  if (!test::MakeSparseFile(Path("BIG.SPL"), off_t{100} << 30)) {
    GTEST_SKIP() << "no sparse file: " << std::strerror(errno);
  }
  KeyRecorder keys({});
  keys.Push("\r" + dir_ + "/BIG.SPL\r");  // item 1, the name
  keys.Push("\x1b");                       // the error window
  keys.Push("E\r\r");                      // the menu goes on: item 2, the offered name
  keys.Push("\x1b\x1b");
  Put("GUBSTD.SPL", "Gold 10\n");
  NeueWerteLaden(6);
  EXPECT_GE(keys.Showing("Datei konnte nicht geöffnet werden."), 1);
  EXPECT_EQ(StandardSp.Gold, 77);
  EXPECT_EQ(HighKingSp.Gold, 10);
  EXPECT_EQ(spi[1].Gold, 55);
  EXPECT_EQ(feld[6].Soldaten, 66);
  EXPECT_EQ(MaxScreen, 0);
}

// After a load that failed, or a name asked and Esc, the menu stands again
// under its own explanation, not under the stale prompt.
TEST_F(WorldTest, TheTemplateMenuShowsItsExplanationAgainAfterAnItem) {
  struct Case {
    const char* what;
    std::string keys;
  } cases[] = {
      {"a failed load", "\r" + dir_ + "/fehlt\r\x1b"},
      {"Esc at the name", "\r\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Welt(4, 4, 1);
    KeyRecorder keys({});
    keys.Push(c.keys);
    keys.Push("\x1b");  // the menu's next wait
    NeueWerteLaden(3);
    const test::Snapshot& menu = keys.At(keys.Waits() - 1);
    bool prompt = false, explanation = false;
    for (int y = 1; y <= 25; ++y) {
      prompt = prompt || menu.Row(y).find("Geben Sie den Namen") != std::string::npos;
      explanation = explanation || menu.Row(y).find("Die augenblicklich zugeordneten Werte werden "
                                                    "dadurch nicht verändert.") != std::string::npos;
    }
    EXPECT_FALSE(prompt);
    EXPECT_TRUE(explanation);
    EXPECT_EQ(MaxScreen, 0);
  }
}

TEST_F(WorldTest, TheTemplateMenuSavesTheTribeOnlyOfAHome) {
  Welt(4, 4, 1);
  for (int land : {3, 4}) {
    if (land == 4) PlaceTribe(1, 4);
    KeyRecorder keys({});
    keys.Push(land == 3 ? "\x1b" : "p\r\x1b\x1b");  // "S*pieler speichern"
    NeueWerteLaden(land);
    const test::Snapshot& menu = keys.At(0);
    int row = 0;
    for (int y = 1; y <= 25; ++y) {
      if (menu.Row(y).find("Spieler speichern") != std::string::npos) row = y;
    }
    ASSERT_GT(row, 0);
    const int x = static_cast<int>(menu.Row(row).find("Spieler speichern")) + 1;
    if (land == 3) {
      EXPECT_EQ(menu.Attr(x, row), NormMenue.InActiveTextAtt);
    } else {
      EXPECT_NE(menu.Attr(x, row), NormMenue.InActiveTextAtt);
      EXPECT_GE(keys.Showing("Geben Sie den Namen für den Spielerdatensatz ein:"), 1);
    }
  }
}

// ---- Re-equip form ---------------------------------------------------------------------------

TEST_F(WorldTest, ReEquippingTakesTheChosenTemplatesAndScopes) {
  struct Case {
    const char* keys;
    int field3Soldiers, field9Soldiers, field12Soldiers;
    int32_t tribe1Gold, tribe2Gold;
  } cases[] = {
      {"\r\r\r\r", 1, 1, 1, 1, 1},             // scopes 0: nothing
      {"\r\r1\r1\r", 100, 1, 1, 1000, 1},      // this field and its tribe, standard
      {"H\rH\r2\r2\r", 200, 200, 1, 2000, 2000},  // all, the high king's; field 12 has no controller
      {"\r\r2\r2\x1b", 1, 1, 1, 1, 1},         // Esc changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Welt(4, 4, 2);
    StandardSp.Gold = 1000;
    HighKingSp.Gold = 2000;
    StandardFeld.Soldaten = 100;
    HighKingFeld.Soldaten = 200;
    PlaceTribe(1, 3);
    PlaceTribe(2, 9);
    for (int f = 1; f <= 16; ++f) feld[f].Soldaten = 1;
    spi[1].Gold = 1;
    spi[2].Gold = 1;
    KeyRecorder keys({});
    keys.Push(c.keys);
    Neuinit(3);
    EXPECT_TRUE(keys.Showed(0, "Vorlage der Stämme (S: Standard, H: Ex-Hochkönig):"));
    EXPECT_EQ(feld[3].Soldaten, c.field3Soldiers);
    EXPECT_EQ(feld[9].Soldaten, c.field9Soldiers);
    EXPECT_EQ(feld[12].Soldaten, c.field12Soldiers);
    EXPECT_EQ(spi[1].Gold, c.tribe1Gold);
    EXPECT_EQ(spi[2].Gold, c.tribe2Gold);
    EXPECT_EQ(spi[1].Spielername, "Stamm 1");
    EXPECT_EQ(MaxScreen, 0);
  }
}

// ---- Naming ------------------------------------------------------------------------------

TEST_F(WorldTest, NamingTheFieldItsTribeAndItsClan) {
  Welt(4, 4, 2);
  Kfg.SippenOg = 1;
  PlaceTribe(1, 6);
  spi[1].Clan = 1;
  {
    KeyRecorder keys({});
    keys.Push("\rneuland\r");  // starts on item 5
    Namensgebung(6, 43);
    EXPECT_TRUE(keys.Showed(1, "Landname: Land 6"));
  }
  EXPECT_EQ(feld[6].Landname, "NEULAND");
  {
    KeyRecorder keys({});
    keys.Push("i\rvolk der höhe\r");
    Namensgebung(6, 2);
  }
  EXPECT_EQ(spi[1].Spielername, "VOLK DER HÖHE");
  {
    KeyRecorder keys({});
    keys.Push("c\rbund\r");
    Namensgebung(6, 2);
  }
  EXPECT_EQ(all.ClanName[1], "BUND");
  {
    KeyRecorder keys({});
    keys.Push("\r\x1b");  // Esc keeps the old name
    Namensgebung(6, 2);
  }
  EXPECT_EQ(feld[6].Landname, "NEULAND");
  EXPECT_EQ(MaxScreen, 0);
}

// "Diesen Clan" needs a tribe of a clan, "Diesen Stamm" a home.
TEST_F(WorldTest, NamingItemsNeedAHomeAndAClan) {
  Welt(4, 4, 2);
  Kfg.SippenOg = 1;
  PlaceTribe(1, 6);
  struct Case {
    int land, clan;
    bool tribeActive, clanActive;
  } cases[] = {{6, 1, true, true}, {6, 0, true, false}, {7, 0, false, false}};
  for (const Case& c : cases) {
    spi[1].Clan = static_cast<int16_t>(c.clan);
    KeyRecorder keys({});
    keys.Push("\x1b");
    Namensgebung(c.land, 43);
    const test::Snapshot& menu = keys.At(0);
    for (const auto& [text, active] : {std::pair<std::string, bool>{"Diesen Stamm", c.tribeActive},
                                       {"Diesen Clan", c.clanActive}}) {
      int row = 0;
      for (int y = 8; y <= 19; ++y) {
        if (menu.Row(y).find(text) != std::string::npos) row = y;
      }
      ASSERT_GT(row, 0) << text;
      const int x = static_cast<int>(menu.Row(row).find(text)) + 1;
      EXPECT_GE(x, 43);
      EXPECT_EQ(menu.Attr(x, row) == NormMenue.InActiveTextAtt, !active) << text << c.land;
    }
  }
}

// Random names in capitals, the first offered for review; "A" takes it and
// all further ones unseen. Named fields keep their names when only the
// unnamed ones are asked for.
TEST_F(WorldTest, RandomNamesForAllOrTheUnnamedFieldsAndTribes) {
  struct Case {
    const char* keys;
    bool fields, onlyUnnamed;
    const char* prompt;
  } cases[] = {
      {"L\rA", true, false, "Name für Landstrich 1:"},
      {"U\rA", true, true, "Name für Landstrich 2:"},
      {"S\rA", false, false, "Name für Spieler 1:"},
      {"n\rA", false, true, "Name für Spieler 2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Welt(3, 4, 3);
    InitZufallsnamen(std::string(GUB_SOURCE_DIR) + "/data/GUBNAMEN");
    feld[1].Landname = "Alt";
    spi[1].Spielername = "Alt";
    KeyRecorder keys({});
    keys.Push(c.keys);
    Namensgebung(1, 2);
    EXPECT_EQ(keys.Showing(c.prompt), 1);
    EXPECT_TRUE(AutoName);
    const int n = c.fields ? Kfg.FeldOg : Kfg.SpielerOg;
    for (int i = 1; i <= n; ++i) {
      const std::string name = c.fields ? feld[i].Landname.str() : spi[i].Spielername.str();
      if (i == 1 && c.onlyUnnamed) {
        EXPECT_EQ(name, "Alt");
        continue;
      }
      EXPECT_FALSE(name.empty()) << i;
      EXPECT_EQ(name, UpString(name)) << i;
      EXPECT_NE(name, "Alt");
    }
    // The other kind keeps its names.
    EXPECT_EQ(c.fields ? spi[2].Spielername.str() : feld[2].Landname.str(), "");
    EXPECT_EQ(MaxScreen, 0);
  }
}

}  // namespace
}  // namespace gub
