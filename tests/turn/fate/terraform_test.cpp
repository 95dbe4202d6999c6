/*
 * Checks the TERRAFORM spell, the ring order TF and MacheZumSee. Cast on a tribe's home field uses
 * scripted draws in a fixed sequence: new terrain, castle, the nine sites, then the losses. It
 * changes the field and the owning tribe's population. RunCasts repeats the spell on field 3,
 * which is not a home, where the castle, soldiers and peasants rules differ. The TF table runs the
 * ring order on a prepared foreign field, a lake, a home and the caster's own field.
 */
#include "turn/fate/terraform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/fate_world.h"

namespace gub {
namespace {

class TerraformTest : public test::FateTest {};

// Printed for every cast that hits an owned field, home or not.
const char* const kBeben =
    "2 Das Erdbeben, das mit der Umwandlung des Landstrichs verbunden ist, richtet gewaltige "
    "Schäden an.";

TEST_F(TerraformTest, TheSpellOnAHomeDamagesCastleSitesArmyAndPeople) {
  FeldTyp& f = feld[8];
  f.Terrainart = Wald;
  f.Burgklasse = 3;
  SetzeFeldSch(8, FestungSch);
  for (int16_t& p : f.Prodstaette) p = 10;
  f.GoldMine = 4;
  f.Schlangengrube = 5;
  f.Soldaten = 100;
  SpielerTyp& t = spi[2];
  t.Bauern = 10000;
  t.Kaufleute = 100;
  t.Sklaven = 100;
  t.Bazare = 10;
  // Terrains 1 (a lake), 3 (the old one) and 6 (a volcano) are drawn again;
  // Random(3) = 2; the sites' nine draws keep 0, 5, 10, ...; the losses.
  Draws({0.0, 0.34, 0.99, 0.5, 0.7, 0, 0.25, 0.5, 0.75, 0.99, 0, 0, 0, 0, 0.5, 0, 0.5, 0.5, 0.5});
  Cast(TerraformZ, 8, 64);
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{
                "9999 Ein TERRAFORM-Spruch hat in Land 8 (8) gewirkt.",
                "2 Ein TERRAFORM-Spruch trifft Euren Landstrich in Land 8 (8).",
                "2 Die Burg fällt ein wenig in sich zusammen.",
                "9999 Die Burgklasse in Land 8 (8) sinkt auf 1.",
                "2 Die Befestigung Eurer Burg wird vernichtet.",
                kBeben,
                "2 25 Eurer Soldaten in dem heimgesuchten Landstrich sterben.",
                // (10000 - (10 x 200 + 2000)) div 2
                "2 3000 Bauern kommen in den Beben um.",
                "2 25 Kaufleute versuchen ihr Glück woanders.",
                "2 Von Euren Sklaven sterben 50 Kreaturen.",
                "2 Eure Bazare werden teilweise vernichtet.",
            }));
  // Every one of the nineteen scripted draws must be used, so adding or dropping a draw in the
  // spell shows up here.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(f.Terrainart, Gebirge);
  // Class 3 minus the Random(3) of 2 gives 1. The class-3 case below, with Random(3) = 0, keeps 3.
  EXPECT_EQ(f.Burgklasse, 1);
  EXPECT_FALSE(LiesFeldSch(8, FestungSch));
  // The nine site draws, in the order listed, leave these values from the starting 10 each.
  const int sites[] = {0, 5, 10, 10, 10, 0, 0, 0, 0};
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(f.Prodstaette[p], sites[p - 1]) << p;
  // The gold mine and snake pit are cleared whatever their size.
  EXPECT_EQ(f.GoldMine, 0);
  EXPECT_EQ(f.Schlangengrube, 0);
  // The soldiers lose 25 of 100, and the merchants lose 25 of 100.
  EXPECT_EQ(f.Soldaten, 75);
  EXPECT_EQ(t.Bauern, 7000);
  EXPECT_EQ(t.Kaufleute, 75);
  EXPECT_EQ(t.Sklaven, 50);
  // The bazaars drop from 10 to 8 and the slaves are halved (100 → 50).
  EXPECT_EQ(t.Bazare, 8);
  EXPECT_TRUE(LiesSpSch(2, OeffStammVorhanden));
}

TEST_F(TerraformTest, CastlesOfClassTwoStandAndFieldsThatAreNoHomeKeepTheirPeople) {
  RunCasts({
      {"class 2, no draw for the castle",
       test::FateTest::With({0.5}, [] {
         // A class-2 castle draws nothing, so only the terrain draw is scripted. Field 3 is not a
         // home, so tribe 2's peasants stay at 10000.
         feld[3].Kontrolleur = 2;
         feld[3].Burgklasse = 2;
         spi[2].Bauern = 10000;
       }),
       TerraformZ, 3, 64,
       {"9999 Ein TERRAFORM-Spruch hat in Land 3 (3) gewirkt.",
        "2 Ein TERRAFORM-Spruch trifft Euren Landstrich in Land 3 (3).", kBeben},
       [] {
         EXPECT_EQ(feld[3].Burgklasse, 2);
         EXPECT_EQ(feld[3].Terrainart, Gebirge);
         EXPECT_EQ(spi[2].Bauern, 10000);
       }},
      {"class 3, Random(3) = 0",
       test::FateTest::With({0.5, 0.2}, [] {
         feld[3].Kontrolleur = 2;
         feld[3].Burgklasse = 3;
       }),
       TerraformZ, 3, 64,
       {"9999 Ein TERRAFORM-Spruch hat in Land 3 (3) gewirkt.",
        "2 Ein TERRAFORM-Spruch trifft Euren Landstrich in Land 3 (3).", kBeben},
       [] { EXPECT_EQ(feld[3].Burgklasse, 3); }},
      {"a loss of one soldier is none",
       test::FateTest::With({0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.99}, [] {
         // With 3 soldiers the draw 0.99 would cost one, and a loss of one is dropped.
         feld[3].Kontrolleur = 2;
         feld[3].Soldaten = 3;
       }),
       TerraformZ, 3, 64,
       {"9999 Ein TERRAFORM-Spruch hat in Land 3 (3) gewirkt.",
        "2 Ein TERRAFORM-Spruch trifft Euren Landstrich in Land 3 (3).", kBeben},
       [] { EXPECT_EQ(feld[3].Soldaten, 3); }},
  });
}

class TFTest : public test::FateTest {
 protected:
  // Tribe 1 owns the ring. Field 2 belongs to tribe 2 and is stocked so that every kind of loss on
  // it can be seen.
  void BuildWorld() override {
    FateTest::BuildWorld();
    SetzeSpSch(1, ErdenformerSch);
    FeldTyp& f = feld[2];
    f.Kontrolleur = 2;
    f.Burgklasse = 3;
    f.Soldaten = 50;
    f.HeerKlasse = 2;
    for (int16_t& p : f.Prodstaette) p = 40;
    f.GoldMine = 3;
    f.Schlangengrube = 3;
  }
};

TEST_F(TFTest, TheRingChangesAFieldThatIsNoHome) {
  const auto draws = [](std::vector<double> d, std::function<void()> more = nullptr) {
    return [d, more] {
      ScriptRandom(d);
      if (more) more();
    };
  };
  Run(TFProc,
      {
          {"without the ring", [] { LoescheSpSch(1, ErdenformerSch); }, "2", {"1 Kein Befehl TF"}},
          {"field 0", nullptr, "0", {"1 TF: Kein gültiger Landstrich angegeben."}},
          {"off the map", nullptr, "37", {"1 TF: Kein gültiger Landstrich angegeben."}},
          {"a home", nullptr, "8",
           {"1 TF: Das Ziel ist ein Stammeslandstrich; dort ist Euer Ring Erdenformer nicht "
            "wirksam."}},
          // a volcano and the old terrain are drawn again
          {"another tribe's field", draws({0.99, 0.2, 0.5}), "2",
           {"2 In Land 2 (2) wirkt Stamm 1 mit seinem magischen Ring Erdenformer.",
            "2 Statt des Landstrichtyps Ebene ist der Landstrich fortan vom Typ Gebirge.",
            "2 Daß das nicht ganz ohne Verluste abgeht, ist Euch klar.",
            "1 Mit Eurem Ring Erdenformer transformiert Ihr das Terrain in Land 2 (2) zu dem Typ "
            "Gebirge.",
            "9999 Die Burgklasse in Land 2 (2) sinkt auf 2."},
           [] {
             const FeldTyp& f = feld[2];
             EXPECT_EQ(f.Terrainart, Gebirge);
             // halved, at most Gebirge's limits 20 80 60 40 20 . . 40 20; 6 and 7 kept
             const int sites[] = {20, 20, 20, 20, 20, 40, 40, 20, 20};
             for (int p = 1; p <= 9; ++p) EXPECT_EQ(f.Prodstaette[p], sites[p - 1]) << p;
             // On a field that is not a home, the ring leaves the soldiers as they are. The castle
             // drops from class 3 to 2, as the public line shows.
             EXPECT_EQ(f.Soldaten, 50);
           }},
          {"a lake", draws({0.0}), "2",
           {"2 In Land 2 (2) wirkt Stamm 1 mit seinem magischen Ring Erdenformer.",
            "2 Statt des Landstrichtyps Ebene ist der Landstrich fortan vom Typ See.",
            "2 Daß das nicht ganz ohne Verluste abgeht, ist Euch klar.",
            "1 Mit Eurem Ring Erdenformer transformiert Ihr das Terrain in Land 2 (2) zu dem Typ "
            "See.",
            "9999 In Land 2 (2) entsteht ein neuer See."},
           [] {
             // A lake clears the castle, the army, every site, the mine and the pit, just as
             // MacheZumSee does.
             const FeldTyp& f = feld[2];
             EXPECT_EQ(f.Terrainart, See);
             EXPECT_EQ(f.Burgklasse, 0);
             EXPECT_EQ(f.Soldaten, 0);
             EXPECT_EQ(f.HeerKlasse, 0);
             for (int p = 1; p <= 9; ++p) EXPECT_EQ(f.Prodstaette[p], 0) << p;
             EXPECT_EQ(f.GoldMine, 0);
             EXPECT_EQ(f.Schlangengrube, 0);
           }},
          {"the owner's own field of class 1",
           draws({0.4}, [] {
             // On the owner's own field only the owner's line is written, and a class-1 castle
             // stays.
             feld[2].Kontrolleur = 1;
             feld[2].Burgklasse = 1;
           }),
           "2",
           {"1 Mit Eurem Ring Erdenformer transformiert Ihr das Terrain in Land 2 (2) zu dem Typ "
            "Wald."},
           [] { EXPECT_EQ(feld[2].Burgklasse, 1); }},
      });
}

TEST(MacheZumSee, ClearsCastleArmySitesPitAndMine) {
  // Runs outside any fixture, so the tables built here are reset at the end by the test itself.
  test::MakeWorld(4, 4, 1);
  FeldTyp& f = feld[5];
  f.Terrainart = Wald;
  f.Burgklasse = 4;
  f.Soldaten = 10;
  f.HeerKlasse = 3;
  f.Prodstaette[9] = 7;
  f.GoldMine = 1;
  f.Schlangengrube = 2;
  f.Moral = 50;
  MacheZumSee(5);
  EXPECT_EQ(f.Terrainart, See);
  EXPECT_EQ(f.Burgklasse, 0);
  EXPECT_EQ(f.Soldaten, 0);
  EXPECT_EQ(f.HeerKlasse, 0);
  EXPECT_EQ(f.Prodstaette[9], 0);
  EXPECT_EQ(f.GoldMine, 0);
  EXPECT_EQ(f.Schlangengrube, 0);
  // Morale is the one value shown here that turning a field into a lake leaves alone.
  EXPECT_EQ(f.Moral, 50);
  ResetGameTables();
}

}  // namespace
}  // namespace gub
