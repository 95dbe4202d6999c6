/*
 * Checks GeheimnisvolleSee, the events of an army crossing a lake field. The first draw from 100
 * decides whether anything happens: slot 29 does and 30 does not. The second draw picks one of 15
 * events, and some events draw again. A crossing is counted in the army field's Seequerungen
 * whether or not an event happens. Repeated crossings, the water mystery and the lake mission take
 * other paths, and these need fewer or no draws.
 */
#include "turn/warfare/see.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/nachschub.h"

namespace gub {
namespace {

// Tribe 1's army from field 2 crosses the lake field 3.
class SeeTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    feld[2].Kontrolleur = 1;
    feld[3].Terrainart = See;
    Heer(2, 100);
    // BuildWorld runs again per case, so the supply counter read by event 3 is reset here.
    Nachschubzaehler = 0;
  }
  // The draw that makes Random(n) give k.
  static double Zieht(int32_t k, int32_t n) { return (k + 0.5) / n; }
};

TEST_F(SeeTest, EveryEventOfTheLake) {
  struct Fall {
    int32_t Nr;
    std::function<void()> Vorher;
    std::vector<double> Wuerfe;  // behind the chance and the event
    std::vector<std::string> Zeilen;
    std::function<bool()> Danach;
  };
  // Each event has a case where it fires and mostly one where a precondition blocks it. Event 10
  // takes half the gold only above 5200 (5201 becomes 2601) and only from a computer-led target.
  // Event 12 adds to WN up to 99 but does nothing when only one point would be added. Event 13 is
  // blocked from 90 drunkenness.
  const std::vector<Fall> Faelle = {
      {1, [] {}, {0.5}, {"1 See 1 40"}, [] { return feld[2].Verteidiger == 40; }},
      {1, [] { Heer(2, 16); }, {0.99}, {}, [] { return feld[2].Verteidiger == 0; }},
      {2, [] { spi[1].Glaube = 50; }, {}, {"1 See 2"}, [] { return spi[1].Glaube == 51; }},
      {2, [] { spi[1].Glaube = 99; }, {}, {}, [] { return spi[1].Glaube == 99; }},
      {3, [] { Nachschubzaehler = 2; }, {}, {"1 See 3"}, [] { return Nachschubzaehler == 1; }},
      {3, [] {}, {}, {}, [] { return Nachschubzaehler == 0; }},
      {4, [] {}, {}, {"1 See 4"}, [] { return spi[1].PV[NatternblutCode] == 1; }},
      {5, [] { spi[1].PV[LECode] = 3; }, {}, {"1 See 5"},
       [] { return spi[1].PV[LECode] == 1 && spi[1].Magier == 1; }},
      {5, [] { spi[1].PV[LECode] = 2; }, {}, {}, [] { return spi[1].Magier == 0; }},
      {6, [] {}, {}, {"1 See 6"}, [] { return spi[1].Gunstbeweise == 1; }},
      {7, [] { spi[1].Gunstbeweise = 5; }, {}, {"1 See 7"}, [] { return spi[1].Gunstbeweise == 2; }},
      {7, [] { spi[1].Gunstbeweise = 1; }, {}, {}, [] { return spi[1].Gunstbeweise == 1; }},
      {8, [] { feld[2].Feldzugart = 5; feld[2].Katapulte = 10; }, {0.5}, {"1 See 8 6"},
       [] { return feld[2].Katapulte == 4; }},
      {8, [] { feld[2].Feldzugart = 2; feld[2].Katapulte = 10; }, {}, {}, [] { return feld[2].Katapulte == 10; }},
      {9, [] { spi[1].PV[SchnapsCode] = 100; }, {0.5, 0.5}, {"1 See 9 10 50"},
       [] { return spi[1].PV[SchnapsCode] == 90 && feld[2].Soeldner == 50; }},
      {9, [] { spi[1].PV[SchnapsCode] = 10; }, {0.5, 0.5}, {}, [] { return feld[2].Soeldner == 0; }},
      {10, [] { spi[1].Gold = 5201; MakeComputerLed(2); }, {Zieht(1, 5)}, {"1 See 10 2600 Stamm 2"},
       [] { return spi[1].Gold == 2601 && spi[2].Oberherr == 1; }},
      {10, [] { spi[1].Gold = 5200; MakeComputerLed(2); }, {Zieht(1, 5)}, {}, [] { return spi[2].Oberherr == 0; }},
      {10, [] { spi[1].Gold = 9000; }, {Zieht(1, 5)}, {}, [] { return spi[2].Oberherr == 0; }},  // human-led
      {11, [] { spi[1].Gold = 5201; }, {}, {"1 See 11 2600"},
       [] { return spi[1].Gold == 2601 && spi[1].PV[SteinCode] == 1; }},
      {11, [] { spi[1].Gold = 5200; }, {}, {}, [] { return spi[1].PV[SteinCode] == 0; }},
      {12, [] { spi[1].WN = 10; }, {0.5}, {"1 See 12 5"}, [] { return spi[1].WN == 15; }},
      {12, [] { spi[1].WN = 98; }, {0.5}, {}, [] { return spi[1].WN == 98; }},  // one left: not above 1
      {12, [] { spi[1].WN = 96; }, {0.5}, {"1 See 12 3"}, [] { return spi[1].WN == 99; }},
      {13, [] { feld[2].Besoffenheit = 89; }, {0.99}, {"1 See 13"}, [] { return feld[2].Besoffenheit == 94; }},
      {13, [] { feld[2].Besoffenheit = 10; }, {0.5}, {"1 See 13"}, [] { return feld[2].Besoffenheit == 31; }},
      {13, [] { feld[2].Besoffenheit = 90; }, {}, {}, [] { return feld[2].Besoffenheit == 90; }},
      {14, [] { feld[2].Erfahrung = 98; }, {}, {"1 See 14"}, [] { return feld[2].Erfahrung == 99; }},
      {14, [] { feld[2].Erfahrung = 99; }, {}, {}, [] { return feld[2].Erfahrung == 99; }},
  };
  for (const Fall& c : Faelle) {
    BuildWorld();
    c.Vorher();
    // Slot 29 of 100 lets an event happen, and slot Nr − 1 of 15 selects event Nr.
    std::vector<double> w = {Zieht(29, 100), Zieht(c.Nr - 1, 15)};
    w.insert(w.end(), c.Wuerfe.begin(), c.Wuerfe.end());
    ScriptRandom(w);
    GeheimnisvolleSee(2, 3);
    EXPECT_EQ(ScriptedRandomLeft(), 0u) << "event " << c.Nr;
    const std::vector<std::string> lines = TakeLines();
    // Only the leading lines are compared, since some events write more after them.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + std::min(lines.size(), c.Zeilen.size())), c.Zeilen)
        << "event " << c.Nr;
    // A blocked event must write nothing at all.
    if (c.Zeilen.empty()) {
      EXPECT_TRUE(lines.empty()) << "event " << c.Nr;
    }
    EXPECT_TRUE(c.Danach()) << "event " << c.Nr;
    EXPECT_EQ(feld[2].Seequerungen, 1);
  }
}

TEST_F(SeeTest, TheTalkativeNoeckAndNoEventAtThirty) {
  // Event 15 is the noeck; the third draw picks field 8 out of 36 to report on, and its lines are
  // framed by .RC markers.
  ScriptRandom({Zieht(29, 100), Zieht(14, 15), Zieht(7, 36)});
  GeheimnisvolleSee(2, 3);
  const std::vector<std::string> lines = TakeLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"1 Euer Heer sieht im klaren Wasser einen Nöck, der dazu noch tratschsüchtig ist.",
                                      "1 Er erzählt von Land 8 (8):", "1 .RC ."}));
  EXPECT_EQ(lines.back(), "1 .RC .");
  BuildWorld();
  // Slot 30 misses, so no event happens but the crossing is still counted.
  ScriptRandom({Zieht(30, 100)});
  GeheimnisvolleSee(2, 3);
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(feld[2].Seequerungen, 1);
}

// Event 10 with the third draw naming the tribe itself, its overlord or that overlord's overlord
// is refused silently: no gold is paid and no overlord changes.
TEST_F(SeeTest, TheNixieNeverMakesATribeItsOwnOverlord) {
  struct Fall {
    const char* Was;
    int32_t t;
  };
  for (const Fall& c : {Fall{"the tribe itself", 1}, Fall{"its overlord", 2}, Fall{"its overlord's overlord", 3}}) {
    BuildWorld();
    MakeComputerLed(1);
    MakeComputerLed(2);
    MakeComputerLed(3);
    spi[1].Oberherr = 2;
    spi[2].Oberherr = 3;
    spi[1].Gold = 100000;
    ScriptRandom({Zieht(29, 100), Zieht(9, 15), Zieht(c.t - 1, 5)});
    GeheimnisvolleSee(2, 3);
    EXPECT_TRUE(TakeLines().empty()) << c.Was;
    EXPECT_EQ(spi[1].Gold, 100000) << c.Was;
    EXPECT_EQ(spi[1].Oberherr, 2) << c.Was;
    EXPECT_EQ(spi[3].Oberherr, 0) << c.Was;
  }
}

TEST_F(SeeTest, ASecondCrossingYawnsAndTheAdvisersSpeakOnce) {
  // Slot 99 brings no event. On the next crossing of the same lake by the same army the soldiers
  // yawn and nothing is drawn. The advisers speak only on the first repeat, which sets Seemuede,
  // and the count stays at 1.
  ScriptRandom({Zieht(99, 100)});
  GeheimnisvolleSee(2, 3);
  TakeLines();
  const std::vector<std::string> Gaehnen = {"1 Eure Soldaten betrachten gähnend das endlose Wasser. Immer dasselbe..."};
  GeheimnisvolleSee(2, 3);
  std::vector<std::string> erwartet = Gaehnen;
  erwartet.insert(erwartet.end(),
                  {"1 .RC -",
                   "1 Eure Berater meinen, daß es wirklich nichts bringt, mehrmals in einem Zug mit dem gleichen Heer "
                   "durch den gleichen See-Landstrich zu ziehen.",
                   "1 Außer daß Ihr Eure Holzvorräte abbaut, natürlich.", "1 .RC -"});
  EXPECT_EQ(TakeLines(), erwartet);
  GeheimnisvolleSee(2, 3);
  EXPECT_EQ(TakeLines(), Gaehnen);
  EXPECT_EQ(feld[2].Seequerungen, 1);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_TRUE(LiesSpSch(1, Seemuede));
}

TEST_F(SeeTest, TheWaterMysteryAwakens) {
  // With the water mystery flag on the army field, a crossing turns it active even when the draw
  // brings no event.
  SetzeFeldSch(2, Wassermysterium);
  ScriptRandom({Zieht(99, 100)});
  GeheimnisvolleSee(2, 3);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"1 Eure Gubs werden von der Kraft des Wassers durchflossen."});
  EXPECT_TRUE(LiesFeldSch(2, Wassermysteriumaktiv));
}

// The mission naming lake 3 is resolved on crossing it. Slot 498 of 500 brings the mud golem and
// 499 only a laugh, and the mission is removed either way.
TEST_F(SeeTest, TheLakeMissionAt498And499) {
  for (const int32_t w : {498, 499}) {
    BuildWorld();
    Heer(2, 498);
    Auftraganfuegen(1, AuftrZieheDurchSee, 7, 0, 3, 0);
    ScriptRandom({Zieht(w, 500)});
    GeheimnisvolleSee(2, 3);
    const std::vector<std::string> lines = TakeLines();
    if (w == 499) {
      EXPECT_EQ(lines, (std::vector<std::string>{"1 Brask seit 8", "1 Brask lacht Land 2 (2)", "1 .RC ="}));
      EXPECT_FALSE(LiesFeldSch(2, GolemSchalter));
    } else {
      ASSERT_EQ(lines.size(), 6u);
      EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
                (std::vector<std::string>{"1 Brask seit 8", "1 Brask hilft", "9999 Moddergolem Land 2 (2)"}));
      EXPECT_EQ(lines.back(), "1 .RC =");
      EXPECT_TRUE(LiesFeldSch(2, GolemSchalter));
      EXPECT_TRUE(LiesSpSch(1, GolemIstFrisch));
    }
    EXPECT_EQ(Auftragspieler(AuftrZieheDurchSee), 0);
    EXPECT_EQ(feld[2].Seequerungen, 1);
  }
  // Another lake of the mission's holder: the chance of an event instead.
  BuildWorld();
  // A mission naming lake 9 does not apply to lake 3, so the normal chance draw runs and the
  // mission stays with tribe 1.
  Auftraganfuegen(1, AuftrZieheDurchSee, 7, 0, 9, 0);
  ScriptRandom({Zieht(99, 100)});
  GeheimnisvolleSee(2, 3);
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(Auftragspieler(AuftrZieheDurchSee), 1);
}

}  // namespace
}  // namespace gub
