/*
 * Checks two steps of the warfare turn. EchtspielerunterstuetzungKontrollieren settles every
 * support campaign and reports the outcome, and Mysterienverteilen hands the mysteries of a field
 * reached by a marching army to that army's field of origin. Each fixture places a fixed set of
 * armies on top of the WarfareTest world, and each case calls BuildWorld again and discards the
 * setup lines with TakeLines. Every expected line begins with the number of the tribe it is sent
 * to. The support cases cover a missing target, a supported army that is elsewhere, an attack on
 * one's own home, supporting itself, and the no-teamwork switch.
 */
#include "turn/warfare/unterstuetzung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"

namespace gub {
namespace {

using test::FT;
using test::ft;

class UnterstuetzungTest : public test::WarfareTest {
 protected:
  // The base runs first so the world is reset before the armies are placed; every case relies on
  // this by calling BuildWorld again.
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    // Tribe 1's army of 100 on field 2; tribe 2's army on field 9; field 20
    // belongs to tribe 3.
    feld[2].Kontrolleur = 1;
    Heer(2, 100);
    feld[9].Kontrolleur = 2;
    Heer(9, 100);
    feld[20].Kontrolleur = 3;
  }
};

// Feldzug(field, kind, target, supported) prepares each case. Unterstuetzter is field 2's
// supported field after the check, 0 once the support is dropped, and Kontrolleur20 shows who
// holds field 20.
TEST_F(UnterstuetzungTest, TheFiveCases) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::vector<std::string> lines;
    int32_t Unterstuetzter;
    int32_t Kontrolleur20;
  };
  const std::string kIdle = " unterstützungswillige fremde Soldatengubs beschäftigungslos herum.";
  const Case cases[] = {
      {"1: no target", [] { test::WarfareTest::Feldzug(2, 1, 0, 9); },
       {"1 ", "1 Euer Heer aus Land 2 (2) kann zuhause niemanden unterstützen."}, 9, 3},
      {"2: the supported army is elsewhere; the idle army takes open land",
       [] {
         // Field 2 heads for 19 while the supported army heads for 20, so the two miss each other,
         // and field 2, left without a task, takes the open field 19.
         test::WarfareTest::Feldzug(2, 1, 19, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) findet kein Heer aus Land 9 (9).", "0 ",
        "0 Ihr verliert die Kontrolle über " + FT + "Land 19 (19)" + ft + " an Stamm 1.",
        "1 Ihr übernehmt die Kontrolle über " + FT + "Land 19 (19)" + ft + "."},
       0, 3},
      {"2: ... and is counted idle on a foreign field",
       [] {
         // Field 9's army stays home, so field 2 stands idle on tribe 3's castle field 20, and
         // tribe 3 is told of roughly 100 idle gubs.
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         feld[20].Burgklasse = 1;
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) findet kein Heer aus Land 9 (9).",
        "3 In Land 20 (20) stehen ungefähr 100" + kIdle},
       0, 3},
      {"2 not: a castle whose army stays home is supported by marching to it",
       [] {
         // Here the target is the supported army's own castle field, which counts as meeting it.
         test::WarfareTest::Feldzug(2, 1, 9, 9);
         feld[9].Burgklasse = 1;
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) unterstützt das Heer aus Land 9 (9) in Land 9 (9)."}, 9, 3},
      {"3: no help against one's own home",
       [] {
         // Field 9 attacks field 1 and field 2 would support it there. The support is refused, and
         // because field 1 is held by tribe 3, it is tribe 3 that hears of the idle soldiers.
         test::WarfareTest::Feldzug(2, 1, 1, 9);
         test::WarfareTest::Feldzug(9, 4, 1);
         feld[1].Kontrolleur = 3;  // the home is held by another tribe
       },
       {"1 ",
        "1 Mit Eurem Heer aus Land 2 (2) könnt Ihr nicht das Heer aus Land 9 (9) bei einem Angriff auf Euren "
        "Stamm unterstützen.",
        "3 In Land 1 (1) stehen ungefähr 100" + kIdle},
       0, 3},
      {"4: supporting itself takes the field", [] { test::WarfareTest::Feldzug(2, 1, 20, 2); },
       {"1 ",
        "1 Euer Heer aus Land 2 (2) kann sich nicht selbst unterstützen und steht daher ohne Aufgabe in Land 20 "
        "(20) herum.",
        "3 ", "3 Ihr verliert die Kontrolle über " + FT + "Land 20 (20)" + ft + " an Stamm 1.",
        "1 Ihr übernehmt die Kontrolle über " + FT + "Land 20 (20)" + ft + " von Stamm 3."},
       2, 1},
      {"5: supported",
       [] {
         // Both armies head for field 20, so the support stands and field 20 stays with tribe 3.
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) unterstützt das Heer aus Land 9 (9) in Land 20 (20)."}, 9, 3},
      {"5: no teamwork between human tribes",
       [] {
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
         // With KeinTeamwork set, support between the two human tribes is refused, and field 2
         // counts as idle on tribe 3's field.
         SetzeAllSch(KeinTeamwork);
       },
       {"1 ",
        "1 Euer Heer aus Land 2 (2) kann das Heer aus Land 9 (9) nicht in Land 20 (20) unterstützen, da das "
        "Unterstützen von Echtspielern in dieser Partie verboten ist.",
        "3 In Land 20 (20) stehen ungefähr 100" + kIdle},
       0, 3},
      {"5: no teamwork on one's own field either",
       [] {
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
         // When field 20 already belongs to tribe 1 the refusal stands, but no idle report is made
         // and control does not change.
         feld[20].Kontrolleur = 1;
         SetzeAllSch(KeinTeamwork);
       },
       {"1 ",
        "1 Euer Heer aus Land 2 (2) kann das Heer aus Land 9 (9) nicht in Land 20 (20) unterstützen, da das "
        "Unterstützen von Echtspielern in dieser Partie verboten ist."},
       0, 1},
      {"5: a computer-led supporter may",
       [] {
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
         SetzeAllSch(KeinTeamwork);
         // Making tribe 1 computer-led lifts the ban, so the support stands despite KeinTeamwork.
         MakeComputerLed(1);
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) unterstützt das Heer aus Land 9 (9) in Land 20 (20)."}, 9, 3},
      {"5: an uncontrolled target is not human-led",
       [] {
         test::WarfareTest::Feldzug(2, 1, 20, 9);
         test::WarfareTest::Feldzug(9, 2, 20);
         // With field 20 uncontrolled, the support stands despite KeinTeamwork and the field stays
         // uncontrolled.
         feld[20].Kontrolleur = 0;
         SetzeAllSch(KeinTeamwork);
       },
       {"1 ", "1 Euer Heer aus Land 2 (2) unterstützt das Heer aus Land 9 (9) in Land 20 (20)."}, 9, 0},
  };
  // Each case starts from a fresh world and drops the setup lines, so only the lines of the check
  // itself are compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    c.prepare();
    ScriptRandom({0.1});  // the blurred count: 100 stays 100
    EchtspielerunterstuetzungKontrollieren();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(feld[2].Unterstuetzter, c.Unterstuetzter);
    EXPECT_EQ(feld[20].Kontrolleur, c.Kontrolleur20);
  }
}

// Field 3 (tribe 4) with 450 and field 2 with 100 both wait at field 20 for field 9's army, which
// stays home. The last line reports their 550 idle gubs together to tribe 3.
TEST_F(UnterstuetzungTest, IdleSoldiersOfSeveralArmiesAddUp) {
  feld[3].Kontrolleur = 4;
  Heer(3, 450);
  Feldzug(2, 1, 20, 9);
  Feldzug(3, 1, 20, 9);  // field 9's army stays home
  feld[20].Burgklasse = 1;
  ScriptRandom({0.9});  // 550 in steps of 200: 400 + 200
  EchtspielerunterstuetzungKontrollieren();
  EXPECT_EQ(TakeLines().back(), "3 In Land 20 (20) stehen ungefähr 600 unterstützungswillige fremde Soldatengubs "
                                "beschäftigungslos herum.");
}

class MysterienTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    // Tribe 1's army of 100 marches from field 2 to field 20.
    feld[2].Kontrolleur = 1;
    Heer(2, 100);
    Feldzug(2, 4, 20);
  }
};

// The expected hermit line for tribe 1, with FT and ft around the land name as in the other
// expected lines.
const std::string kEremit = "1 Eremit " + FT + "Land 2 (2)" + ft;

// Two mystery switches on field 20 teach both mysteries to field 2 in one call. The introduction
// line with the count MystikOg comes only before the first, since tribe 1 does not yet have
// KenntMystik, which is set afterwards.
TEST_F(MysterienTest, TwoMysteriesAtOnceAndTheIntroductionOnce) {
  SetzeFeldSch(20, MystikfeldWa);
  SetzeFeldSch(20, MystikfeldMor);
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ", "1 Mysterien " + std::to_string(MystikOg()), "1 ",
                                                   kEremit, "1 Einweihung Waffen", "1 Formel Waffenstärke Waffenwert",
                                                   "1 ", kEremit, "1 Einweihung Moral", "1 Formel Moral Moral"}));
  EXPECT_TRUE(LiesFeldSch(2, WaffenMystik));
  EXPECT_TRUE(LiesFeldSch(2, MoralMystik));
  EXPECT_FALSE(LiesFeldSch(2, ErfahrungsMystik));
  EXPECT_TRUE(LiesSpSch(1, KenntMystik));
  EXPECT_TRUE(LiesFeldSch(20, MystikfeldWa));  // the mystic field keeps its mystery

  // The next year: a third mystery, no introduction; the known ones are not taught again.
  SetzeFeldSch(20, MystikfeldRue);
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ", kEremit, "1 Einweihung Rüstungen",
                                                   "1 Formel Rüstungsstärke Rüstungswert"}));
  // Nothing new: the hermit knows nothing.
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{"1 ",
                                      "1 Euer Heer aus " + FT + "Land 2 (2)" + ft +
                                          " scheucht den dort ansässigen Einsiedler auf.",
                                      "1 Leider weiß er nichts, was für Eure Soldaten neu wäre."}));
}

// With 60 of 100 gubs left at home the experience mystery is not learnt, and only the failure line
// and the formula are sent. With 50 at home the same call succeeds.
TEST_F(MysterienTest, SixtyOfAHundredStayHome) {
  Heer(2, 100, 0, 60);
  SetzeSpSch(1, KenntMystik);
  SetzeFeldSch(20, MystikfeldErf);
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ", kEremit, "1 Erfolglos Erfahrung",
                                                   "1 Formel Erfahrung Erfahrung"}));
  EXPECT_FALSE(LiesFeldSch(2, ErfahrungsMystik));
  Heer(2, 100, 0, 50);
  Mysterienverteilen();
  EXPECT_TRUE(LiesFeldSch(2, ErfahrungsMystik));
}

// The liquor mystery gets a one-line report with no hermit text, and it is learnt even with only
// one gub marching.
TEST_F(MysterienTest, LiquorAndWhoLearns) {
  SetzeSpSch(1, KenntMystik);
  SetzeFeldSch(20, MystikfeldSchn);
  Heer(2, 100, 0, 99);  // liquor is learnt whatever the number
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ", "1 Schnaps " + FT + "Land 2 (2)" + ft}));
  EXPECT_TRUE(LiesFeldSch(2, SchnapsMystik));
  struct Case {
    const char* what;
    std::function<void()> prepare;
  };
  // Each case keeps the weapons mystery on both field 2 and field 20 and must produce no line and
  // no WaffenMystik on field 2. The cases are a support campaign, an army that stays home
  // entirely, a march to its own field, and field 1's Spielernr cleared.
  const Case nobody[] = {
      {"a support campaign", [] { test::WarfareTest::Feldzug(2, 1, 20, 9); }},
      {"no one marches out", [] { test::WarfareTest::Heer(2, 100, 0, 100); }},
      {"it stays on its field", [] { test::WarfareTest::Feldzug(2, 4, 2); }},
      {"a tribe that is gone", [] { feld[1].Spielernr = 0; }},
  };
  for (const Case& c : nobody) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    SetzeFeldSch(2, MystikfeldWa);
    SetzeFeldSch(20, MystikfeldWa);
    c.prepare();
    Mysterienverteilen();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_FALSE(LiesFeldSch(2, WaffenMystik));
  }
}

// Freigabelevel and GoldboersenGroesse are globals, so they are saved here and restored at the
// end.
TEST_F(MysterienTest, TheMagicGoldPurse) {
  const int16_t Level = Freigabelevel;
  const int16_t Groesse = GoldboersenGroesse;
  Freigabelevel = 2;
  GoldboersenGroesse = 10;
  SetzeFeldSch(20, GoldboersenSch);
  // The first find explains the purse, sets the purse to GoldboersenGroesse, marks the tribe as
  // knowing it and removes the switch from field 20.
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Börse erklärt"}));
  EXPECT_EQ(spi[1].Goldboerse, 10);
  EXPECT_TRUE(LiesSpSch(1, KenntGoldboerse));
  EXPECT_FALSE(LiesFeldSch(20, GoldboersenSch));  // found once
  Mysterienverteilen();
  EXPECT_TRUE(TakeLines().empty());
  // A later find only adds another GoldboersenGroesse, 10 + 10 = 20, with a shorter line.
  SetzeFeldSch(20, GoldboersenSch);
  Mysterienverteilen();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Noch eine Börse Land 20 (20)"}));
  EXPECT_EQ(spi[1].Goldboerse, 20);
  // Below release level 2, or in a slow game, the purse stays hidden.
  SetzeFeldSch(20, GoldboersenSch);
  // Neither of these calls pays: the first is below release level 2 and the second runs with
  // SpielistLahm set, so the switch stays on field 20 and the purse stays 20.
  Freigabelevel = 1;
  Mysterienverteilen();
  SetzeAllSch(SpielistLahm);
  Freigabelevel = 2;
  Mysterienverteilen();
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_TRUE(LiesFeldSch(20, GoldboersenSch));
  EXPECT_EQ(spi[1].Goldboerse, 20);
  Freigabelevel = Level;
  GoldboersenGroesse = Groesse;
}

}  // namespace
}  // namespace gub
