/*
 * Checks the warfare strength, loss and ordering rules on the small world that test::WarfareTest
 * builds. Heer fills a field with soldiers, mercenaries and defenders. Feldzug gives a field its
 * campaign kind, target and supported field, and ScriptRandom queues the fractions that later
 * Random draws are made from, so each expectation is an exact number. A second argument of 0 to
 * the strength functions means the garrison at home and 1 the marching army, and only the garrison
 * gets the castle factor. A hand-written copy of the experience sort checks the real one exchange
 * for exchange and draw for draw.
 */
#include "turn/warfare/staerke.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "platform/keyboard.h"
#include "support/warfare_world.h"

namespace gub {
namespace {

using StaerkeTest = test::WarfareTest;

// Field 1 has 10 soldiers and 5 mercenaries but 20 defenders, so every gub stays home: the
// marching strength is 0, while the home strength counts all 20 defenders.
TEST_F(StaerkeTest, DefendersAboveTheArmyLeaveNoOneToMarchAndALossTakesOnlyThoseThere) {
  Heer(1, 10, 5, 20);
  EXPECT_EQ(Angreifer(1), 0);
  EXPECT_EQ(EinzelstaerkeOhneBurg(1, 1), 0);
  EXPECT_EQ(EinzelstaerkeOhneBurg(1, 0), 20);
  // Both outputs start at -1, so the checks below also show that each one is written.
  int32_t sol = -1, soe = -1;
  Verlustverteilung(1, 0, 30, sol, soe);  // the whole garrison of 15, never more
  EXPECT_EQ(sol, 10);
  EXPECT_EQ(soe, 5);
  // The 15 lost gubs come out of both army counts and out of the defenders, 20 - 15 = 5.
  EXPECT_EQ(feld[1].Soldaten, 0);
  EXPECT_EQ(feld[1].Soeldner, 0);
  EXPECT_EQ(feld[1].Verteidiger, 5);
}

// Each case rebuilds the world and puts a garrison on field 8 with castle class 4, changing only
// the battle class and the three switches.
TEST_F(StaerkeTest, GarrisonStrengthWithCastleColossusFortressAndZombies) {
  struct Case {
    const char* what;
    int32_t Verteidiger;
    double Kampfburgklasse;
    bool Koloss, Festung, Zombies;
    int32_t ohneBurg, mitBurg;
  };
  // Traced: class 2 gives 40 x 1.5 = 60, and the fortress at class 2 gives 0.25 x 2 + 2 = 2.5, so
  // 40 x 2.5 = 100. The zombie master adds 500 to the 60, giving 560. Without the castle each
  // count stays bare, except the colossus, which lifts an empty garrison to 100.
  const Case cases[] = {
      {"an empty home still has 1", 0, 4, false, false, false, 0, 1},
      {"colossus 0 -> 100 -> 200 at class 4", 0, 4, true, false, false, 100, 200},
      {"class 2: factor 1.5", 40, 2, false, false, false, 40, 60},
      {"fortress: factor 0.25 C + 2", 40, 2, false, true, false, 40, 100},
      {"zombie master adds 500", 40, 2, false, false, true, 40, 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    Heer(8, c.Verteidiger, 0, c.Verteidiger);
    feld[8].Burgklasse = 4;
    feld[8].Kampfburgklasse = c.Kampfburgklasse;
    if (c.Koloss) SetzeFeldSch(8, KolossSchalter);
    if (c.Festung) SetzeFeldSch(8, FestungSch);
    // The zombie switch is a player switch on tribe 2, while the other two are set on field 8
    // itself.
    if (c.Zombies) SetzeSpSch(2, Zombiemeister);
    EXPECT_EQ(EinzelstaerkeOhneBurg(8, 0), c.ohneBurg);
    EXPECT_EQ(Einzelstaerke(8, 0), c.mitBurg);
  }
}

// The drink, the golem, the holy war and the water mystery with one ankh stack one after another
// on field 3's marching army.
TEST_F(StaerkeTest, MarchingStrengthWithGolemHolyWarDrinkAndWaterMystery) {
  Heer(3, 100);
  feld[3].Besoffenheit = 50;  // 150
  EXPECT_EQ(EinzelstaerkeOhneBurg(3, 1), 150);
  SetzeFeldSch(3, GolemSchalter);  // 400
  SetzeFeldSch(3, DjihadRage);     // 800
  SetzeFeldSch(3, Wassermysteriumaktiv);
  feld[3].Ankhs = 1;  // 800 x 1.2
  EXPECT_EQ(EinzelstaerkeOhneBurg(3, 1), 960);
  EXPECT_EQ(Einzelstaerke(3, 1), 960);  // no castle on the march
}

// Field 1's garrison of 40 at class 2 counts 60 with the castle. Field 2's army of 30 supports
// field 1 there and adds its 30 to both totals without any castle factor.
TEST_F(StaerkeTest, SupportersAddTheirMarchingStrengthWithoutTheCastle) {
  Heer(1, 100, 0, 40);
  feld[1].Burgklasse = 2;
  feld[1].Kampfburgklasse = 2;
  Heer(2, 30);
  feld[2].Kontrolleur = 1;
  Feldzug(2, 1, 1, 1);
  EXPECT_EQ(Gesamtstaerke(1, 0), 60 + 30);
  EXPECT_EQ(GesamtstaerkeOhneBurg(1, 0), 40 + 30);
  int32_t s = 90;
  // The warning doubles s only once spi[1].Warnungsziel equals the second argument, 2, and only
  // for field 1, not for field 2.
  BeruecksichtigeWarnung(1, 2, s);
  EXPECT_EQ(s, 90);
  spi[1].Warnungsziel = 2;
  BeruecksichtigeWarnung(1, 2, s);
  EXPECT_EQ(s, 180);
  BeruecksichtigeWarnung(2, 2, s);  // not a home field
  EXPECT_EQ(s, 180);

  // A marching total adds each supporter whose target matches. Field 4 supports 3 at 8 and adds
  // 20, while field 10 supports 3 but aims at 15 and is left out, so Unterstuetzer lists only
  // field 4.
  Heer(3, 50);
  Feldzug(3, 2, 8);
  Heer(4, 20);
  Feldzug(4, 1, 8, 3);
  Heer(10, 5);
  Feldzug(10, 1, 15, 3);  // supports 3, but marches elsewhere
  EXPECT_EQ(Gesamtstaerke(3, 1), 70);
  EXPECT_EQ(GesamtstaerkeOhneBurg(3, 1), 70);
  EXPECT_EQ(Unterstuetzer(3, 8), (std::vector<int16_t>{4}));
}

// A garrison of two billion at morale 99 exceeds int32_t, and both the garrison and the marching
// result clamp to 2147483647. The home case also uses up the four scripted keys for the windows
// the test name speaks of.
TEST_F(StaerkeTest, AGarrisonBeyond32BitsShowsFourWindowsAndIsBounded) {
  Heer(8, 2000000000, 0, 2000000000);
  feld[8].Moral = 99;
  platform::ScriptChars("\x1b\x1b\x1b\x1b");
  EXPECT_EQ(EinzelstaerkeOhneBurg(8, 0), 2147483647);
  feld[3].Soldaten = 2000000000;
  feld[3].Moral = 99;
  EXPECT_EQ(EinzelstaerkeOhneBurg(3, 1), 2147483647);  // on the march: bounded, no window
}

// The mercenaries' share is 10 of 20 = 0.5. Scaled by 1.3 and by the loss of 10, it gives
// trunc(6.5) = 6 mercenaries, and the remaining 4 of the loss fall on the soldiers.
TEST_F(StaerkeTest, LossSplitTakesMercenariesAtOnePointThreeTimesTheirShare) {
  Heer(1, 10, 10);
  int32_t sol = 0, soe = 0;
  Verlustverteilung(1, 1, 10, sol, soe);  // min(10, min(10, trunc(0.5 x 1.3 x 10)))
  EXPECT_EQ(soe, 6);
  EXPECT_EQ(sol, 4);
  EXPECT_EQ(feld[1].Soldaten, 6);
  EXPECT_EQ(feld[1].Soeldner, 4);

  // At home the loss of 10 is taken as soldiers from the 30 defenders, so soe stays 0 and the
  // defenders drop to 20.
  Heer(8, 100, 20, 30);  // garrison: 30 soldiers
  Verlustverteilung(8, 0, 10, sol, soe);
  EXPECT_EQ(sol, 10);
  EXPECT_EQ(soe, 0);
  EXPECT_EQ(feld[8].Verteidiger, 20);
}

// Soldiers are named in the singular for 1 and in the plural otherwise, both kinds are joined with
// und, a kind with a count of 0 is left out, and when both are 0 the phrase is 0 Gubs.
TEST_F(StaerkeTest, LossPhrases) {
  struct Case {
    int32_t sol, soe;
    std::string phrase;
  };
  const Case cases[] = {
      {0, 0, "0 Gubs"},
      {0, 5, "5 S\x94ldner"},  // ö
      {1, 0, "1 Soldatengub"},
      {3, 1, "3 Soldatengubs und 1 S\x94ldner"},
      {2, 0, "2 Soldatengubs"},
  };
  for (const Case& c : cases) EXPECT_EQ(Verluststring(c.sol, c.soe), c.phrase) << c.sol << " " << c.soe;
}

// Each count uses exactly one draw. A draw of 0.0 keeps the floor, and draws of 0.5 and above add
// one step. From the table, the step is 50 for 499 (450 or 500), 200 for 500 (400 or 600) and 10
// for 99 and for 0.
TEST_F(StaerkeTest, BlurredCountsRoundToTheirUnitPlusOneUnitHalfTheTime) {
  struct Case {
    int64_t n;
    double draw;
    int32_t result;
  };
  const Case cases[] = {
      {499, 0.0, 450}, {499, 0.5, 500}, {500, 0.0, 400}, {500, 0.99, 600},
      {99, 0.0, 90},   {99, 0.5, 100},  {0, 0.0, 0},     {0, 0.7, 10},
  };
  for (const Case& c : cases) {
    ScriptRandom({c.draw});
    EXPECT_EQ(UngefaehrSoldis(c.n), c.result) << c.n << " " << c.draw;
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
  }
}

// A row length of 6 follows from 1 and 6 being opposite edges of a row, and a column length of 6
// from 1 and 31. Diagonals such as 1 and 8 count, a field is not its own neighbour, and nothing
// wraps around.
TEST_F(StaerkeTest, NeighboursTouchWithoutWrapping) {
  EXPECT_TRUE(Benachbart(1, 2));
  EXPECT_TRUE(Benachbart(1, 8));
  EXPECT_TRUE(Benachbart(8, 1));
  EXPECT_FALSE(Benachbart(1, 1));
  EXPECT_FALSE(Benachbart(6, 7));   // the row's end and the next row's start
  EXPECT_FALSE(Benachbart(1, 6));   // opposite edges of a row
  EXPECT_FALSE(Benachbart(1, 31));  // opposite edges of a column
  EXPECT_FALSE(Benachbart(1, 3));
}

// Fields 5 and 9 tie on experience and morale, so exactly one draw decides their order. Field 12,
// with less experience, follows them, and field 20, holding only mercenaries, is not among the
// first three despite its experience of 99.
TEST_F(StaerkeTest, ExperienceOrderBreaksTiesByTheDrawAndPutsEmptyArmiesLast) {
  auto Order = [this](double draw) {
    BuildWorld();
    Heer(5, 10);
    Heer(9, 10);
    Heer(12, 10);
    Heer(20, 0, 50);  // mercenaries only: counted as empty
    for (int f : {5, 9}) feld[f].Erfahrung = 50;
    feld[12].Erfahrung = 20;
    feld[20].Erfahrung = 99;
    ScriptRandom({draw});
    ErfahrungsOrdnung();
    EXPECT_EQ(ScriptedRandomLeft(), 0u);  // one tie, one draw
    return std::vector<int16_t>(ErfRang.begin() + 1, ErfRang.begin() + 4);
  };
  EXPECT_EQ(Order(0.0), (std::vector<int16_t>{5, 9, 12}));
  EXPECT_EQ(Order(0.9), (std::vector<int16_t>{9, 5, 12}));
  // ErfRang has one entry per field plus the unused index 0.
  EXPECT_EQ(ErfRang.size(), 37u);
}

// The sort as the rule writes it, exchange by exchange, on the records.
std::vector<int16_t> ErfahrungsOrdnungWieGeschrieben() {
  std::vector<int16_t> r(static_cast<std::size_t>(Kfg.FeldOg) + 1);
  for (int i = 1; i <= Kfg.FeldOg; ++i) r[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
  // For each position i, j walks from the last field down to i + 1 and swaps whenever x holds, so
  // r[i] is compared in turn against every later entry.
  for (int i = 1; i < Kfg.FeldOg; ++i) {
    for (int j = Kfg.FeldOg; j > i; --j) {
      const FeldTyp& A = feld[r[static_cast<std::size_t>(i)]];
      const FeldTyp& B = feld[r[static_cast<std::size_t>(j)]];
      bool x = false;
      // An empty A is always exchanged, and a negative A or a B without soldiers never is.
      // Otherwise lower experience, then lower morale, gives up the place, and only a full tie
      // spends a Random draw.
      if (A.Soldaten == 0) {
        x = true;
      } else if (A.Soldaten < 0 || B.Soldaten <= 0) {
        x = false;
      } else if (A.Erfahrung < B.Erfahrung) {
        x = true;
      } else if (A.Erfahrung > B.Erfahrung) {
        x = false;
      } else if (A.Moral < B.Moral) {
        x = true;
      } else if (A.Moral > B.Moral) {
        x = false;
      } else {
        x = Random(100) < 50;
      }
      if (x) std::swap(r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(j)]);
    }
  }
  return r;
}

// A world built from a fixed seed mixes empty, negative and small armies with three experience
// levels and two morale levels, so ties are frequent. The seed is rewound between the copy and the
// real sort, and equal results plus an equal final seed show that both make the same exchanges and
// spend the same draws.
TEST_F(StaerkeTest, ExperienceOrderMakesTheRulesExchangesAndDraws) {
  test::MakeWorld(20, 20, 5);
  RandomSeed = 4711;
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    const int32_t art = Random(10);
    feld[f].Soldaten = art < 5 ? 0 : art == 5 ? -3 : Random(50);
    feld[f].Erfahrung = static_cast<uint8_t>(Random(3) * 40);
    feld[f].Moral = static_cast<uint8_t>(Random(2) * 99);
  }
  const uint32_t seed = RandomSeed;
  const std::vector<int16_t> expected = ErfahrungsOrdnungWieGeschrieben();
  const uint32_t after = RandomSeed;
  RandomSeed = seed;
  ErfahrungsOrdnung();
  EXPECT_EQ(ErfRang, expected);
  EXPECT_EQ(RandomSeed, after);
  // This makes sure at least one tie drew, so the draw rule is really exercised.
  EXPECT_NE(after, seed);
}

// Field 1 and field 8 (50 soldiers, 10 mercenaries) attack each other. Field 9 supports 8 against
// field 1, while field 10 raids field 1 without support.
TEST_F(StaerkeTest, RetreatSendsTheWeakerArmyHomeWithItsSupporters) {
  Heer(1, 100);
  Feldzug(1, 4, 8);
  Heer(8, 50, 10, 0);
  Feldzug(8, 4, 1);
  Heer(9, 20);
  feld[9].Kontrolleur = 2;
  Feldzug(9, 1, 1, 8);
  Heer(10, 20);
  feld[10].Kontrolleur = 2;
  Feldzug(10, 2, 1, 0);  // a raid, no support
  Zurueckdraengung(1, 1, 2, 8);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "2 Euer Heer ist das schw\x84" "chere und zieht sich zur\x81" "ck.",
                             "1 Das andere Heer zieht sich zur\x81" "ck.",
                             "2 Euer Heer aus Land 9 (9) läßt sich mit dem unterst\x81tzten Heer aus "
                             "Land 8 (8) zur\x81" "ckdr\x84ngen.",
                         }));
  // The weaker army gives up its march and all 60 of its gubs become defenders at home. Its
  // supporter is turned towards field 8, while the raider keeps its target 1.
  EXPECT_EQ(feld[8].Bewegungsziel, 0);
  EXPECT_EQ(feld[8].Feldzugart, 0);
  EXPECT_EQ(feld[8].Verteidiger, 60);
  EXPECT_EQ(feld[9].Bewegungsziel, 8);
  EXPECT_EQ(feld[10].Bewegungsziel, 1);
}

// AusUndVorbei clears army, control, castle, owner, production, support and field switches.
// Afterwards Spielernr, Ankhs and Landname keep their values and HeerKlasse is 1.
TEST_F(StaerkeTest, AFieldWipedCleanKeepsNameTerrainHomeAndClass) {
  FeldTyp& F = feld[8];
  Heer(8, 100, 5, 30);
  F.Burgklasse = 3;
  F.Gubhortbesitzer = 2;
  F.Prodstaette[4] = 7;
  F.Ankhs = 2;
  SetzeFeldSch(8, Schirmschalter);
  SetzeFeldSch(8, GolemSchalter);
  Feldzug(8, 1, 1, 1);
  AusUndVorbei(8);
  EXPECT_EQ(F.Soldaten, 0);
  EXPECT_EQ(F.Kontrolleur, 0);
  EXPECT_EQ(F.Burgklasse, 0);
  EXPECT_EQ(F.Gubhortbesitzer, 0);
  EXPECT_EQ(F.Prodstaette[4], 0);
  EXPECT_EQ(F.Unterstuetzter, 0);
  EXPECT_FALSE(LiesFeldSch(8, Schirmschalter));
  EXPECT_FALSE(LiesFeldSch(8, GolemSchalter));
  EXPECT_EQ(F.Spielernr, 2);
  EXPECT_EQ(F.Ankhs, 2);
  EXPECT_EQ(F.HeerKlasse, 1);
  EXPECT_EQ(F.Landname, "Land 8");
}

}  // namespace
}  // namespace gub
