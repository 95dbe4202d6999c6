/*
 * Checks enslaving peasants, scientists, soldiers and merchants, freeing slaves and the island
 * options, against one tribe whose populations make the shares come out exact. Most tests run a
 * handler over cases that each give an argument string, the expected report lines and a check of
 * the state left behind. The last test first passes whole orders through ShippedSyntax. Only the
 * accepted ones reach their handler, with the order code cut off. TearDown calls ScriptRandom with
 * an empty list before the base teardown, as some SX cases leave draws unused.
 */
#include "turn/economy/sklaven.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/handler_cases.h"

namespace gub {
namespace {

// Tribe 1 (home field 1, 100 soldiers of morale 80) has 50 peasants, 10
// scientists with WN 40, 10 merchants, 10 slaves, 50 LE, 100 gold and an
// economy index of 50; it controls the island on field 20, which still has
// all its features.
class SklavenTest : public test::HandlerCaseTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    SpielerTyp& t = spi[1];
    t.Bauern = 50;
    t.Wissenschaftler = 10;
    t.WN = 40;
    t.Kaufleute = 10;
    t.Sklaven = 10;
    t.PV[7] = 50;
    t.Gold = 100;
    t.Wirtschaftsindex = 50;
    feld[1].Soldaten = 100;
    feld[1].Moral = 80;
    feld[1].Erfahrung = 50;
    // Tribe 1 controls the island on field 20; every IN option checks that control before anything
    // else.
    all.VodarevuOrt = 20;
    all.VodarevuKontrolleur = 1;
    all.VodarevuSch = 0x1F;
  }
  void TearDown() override {
    ScriptRandom({});
    test::HandlerCaseTest::TearDown();
  }
};

// BX takes at most half the peasants: asking 100 takes 25. It lowers the index from 50 to 40 even
// when nobody is enslaved. A negative number is rejected before any change.
TEST_F(SklavenTest, BXTakesAtMostHalfThePeasantsAndAlwaysLowersTheIndex) {
  Run(BXProc, {
      {"too many", nullptr, "100", {"1 Ihr schafft es nicht, mehr als 25 Bauern in Sklavenketten zu legen."},
       [] {
         EXPECT_EQ(spi[1].Bauern, 25);
         EXPECT_EQ(spi[1].Sklaven, 35);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 40);
       }},
      {"none", nullptr, "0", {"1 Ihr versklavt niemanden so richtig."},
       [] {
         EXPECT_EQ(spi[1].Bauern, 50);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 40);
       }},
      {"one", nullptr, "1", {"1 Ihr versklavt einen Bauern."}, [] { EXPECT_EQ(spi[1].Sklaven, 11); }},
      {"exactly half", nullptr, "25", {"1 Ihr versklavt 25 Bauern."},
       [] { EXPECT_EQ(spi[1].Bauern, 25); }},
      {"negative", nullptr, "-5", {"9998 Spieler 1, Befehl BX: Zahl -5 ist ungültig."},
       [] {
         EXPECT_EQ(spi[1].Bauern, 50);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 50);
       }},
  });
}

// Enslaving all 10 scientists drops WN by 36, from 40 to 4, and the index from 50 to 32. Asking 20
// does the same after a refusal line. With WN 200 the drop is capped at 99 and the index falls to
// 0.
TEST_F(SklavenTest, WXLowersWNByTheShareEnslaved) {
  Run(WXProc, {
      {"all ten", nullptr, "10", {"1 Ihr versklavt 10 Wissenschaftler.", "1 Euer WN sinkt um 36."},
       [] {
         EXPECT_EQ(spi[1].WN, 4);
         EXPECT_EQ(spi[1].Wissenschaftler, 0);
         EXPECT_EQ(spi[1].Sklaven, 20);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 32);
       }},
      {"more than all", nullptr, "20",
       {"1 Ihr könnt nicht mehr als alle Wissenschaftler versklaven.", "1 Euer WN sinkt um 36."},
       [] { EXPECT_EQ(spi[1].Sklaven, 20); }},
      {"none", nullptr, "0", {"1 Ihr versklavt 0 Wissenschaftler."},
       [] {
         EXPECT_EQ(spi[1].WN, 40);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 50);
       }},
      {"loss capped at the highest WN", [] { spi[1].WN = 200; }, "10",
       {"1 Ihr versklavt 10 Wissenschaftler.", "1 Euer WN sinkt um 99."},
       [] {
         EXPECT_EQ(spi[1].WN, 101);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 0);
       }},
      {"negative", nullptr, "-1", {"9998 Spieler 1, Befehl WX: Zahl -1 ist ungültig."},
       [] { EXPECT_EQ(spi[1].Wissenschaftler, 10); }},
  });
}

TEST_F(SklavenTest, SXTakesSoldiersOfAnOwnArmyAndBreaksItsMorale) {
  const std::string many =
      "1 100 Soldaten aus Land 1 (1) staunen nicht schlecht, als sie nach dem Frühstück statt zum "
      "Morgenappell beim Grobschmied zum Ketten anpassen antreten müssen.";
  // Each SX on an own army draws for the morale loss; with both draws at 0.5, morale 80 falls to
  // 5.
  const auto draw = [] { ScriptRandom({0.5, 0.5}); };
  Run(SXProc, {
      {"none: the empty line, morale still falls", draw, "1 0",
       {"1 ", "1 Die Moral unter Euren Soldaten in Land 1 (1) ist nicht gerade die beste (5)."},
       [] {
         EXPECT_EQ(feld[1].Soldaten, 100);
         EXPECT_EQ(feld[1].Moral, 5);
         // Enslaving nobody prints an empty line and still lowers morale, using one of the two
         // draws.
         EXPECT_EQ(ScriptedRandomLeft(), 1u);
       }},
      {"one", draw, "1 1",
       {"1 Ein Soldat aus Land 1 (1) wird versklavt.",
        "1 Die Moral unter Euren Soldaten in Land 1 (1) ist nicht gerade die beste (5)."},
       [] {
         EXPECT_EQ(feld[1].Soldaten, 99);
         EXPECT_EQ(spi[1].Sklaven, 11);
       }},
      {"more than all, half the morale is less",
       [] {
         ScriptRandom({0.5, 0.5});
         // From morale 6 the fall stops at 3, half the morale, below the 5 the other cases reach.
         feld[1].Moral = 6;
       },
       "1 150",
       {"1 Ihr könnt nicht mehr als alle Soldaten in Land 1 (1) versklaven.", many,
        "1 Die Moral unter Euren Soldaten in Land 1 (1) ist nicht gerade die beste (3)."},
       [] {
         EXPECT_EQ(feld[1].Soldaten, 0);
         // Asking 150 of 100 takes all 100 soldiers, so slaves grow from 10 to 110.
         EXPECT_EQ(spi[1].Sklaven, 110);
         EXPECT_EQ(feld[1].Moral, 3);
       }},
      {"foreign army", draw, "8 5", {"1 SX: In Land 8 (8) lebt kein Soldat von Euch."},
       [] {
         EXPECT_EQ(spi[1].Sklaven, 10);
         // Refusals use no draw, so both remain.
         EXPECT_EQ(ScriptedRandomLeft(), 2u);
       }},
      {"own field without soldiers",
       [] {
         ScriptRandom({0.5, 0.5});
         feld[2].Kontrolleur = 1;
       },
       "2 5", {"1 SX: In Land 2 (2) lebt kein Soldat von Euch."},
       [] { EXPECT_EQ(ScriptedRandomLeft(), 2u); }},
      {"off the map", nullptr, "40 1", {"9998 Spieler 1, Befehl SX: Landstrich 40 ist ungültig."}},
      {"negative", nullptr, "1 -3", {"9998 Spieler 1, Befehl SX: Zahl -3 ist ungültig."},
       [] { EXPECT_EQ(feld[1].Soldaten, 100); }},
  });
}

// KX always leaves no merchants. Asking fewer than there are lets the rest flee and sets the index
// to 0, and asking all zeroes it too. Asking more than exist keeps the index at 50 while still
// enslaving all 10.
TEST_F(SklavenTest, KXLeavesNoMerchants) {
  Run(KXProc, {
      {"none: the rest flees", nullptr, "0", {"1 KX: Ihr versklavt ", "1 Der Rest flieht."},
       [] {
         EXPECT_EQ(spi[1].Kaufleute, 0);
         EXPECT_EQ(spi[1].Sklaven, 10);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 0);
       }},
      {"one", nullptr, "1", {"1 KX: Ihr versklavt einen Händler", "1 Der Rest flieht."},
       [] { EXPECT_EQ(spi[1].Sklaven, 11); }},
      {"all", nullptr, "10", {"1 KX: Ihr versklavt 10 Kaufleute."},
       [] {
         EXPECT_EQ(spi[1].Sklaven, 20);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 0);
       }},
      {"more than there are: index kept", nullptr, "15",
       {"1 KX: Ihr könnt nicht mehr als alle Kaufleute versklaven."},
       [] {
         EXPECT_EQ(spi[1].Kaufleute, 0);
         EXPECT_EQ(spi[1].Sklaven, 20);
         EXPECT_EQ(spi[1].Wirtschaftsindex, 50);
       }},
  });
}

// Each freed slave needs 1 LE from PV[7] and 5 gold and becomes a peasant. 3 LE free 3 for 15
// gold, and asking 20 frees the 10 there are. 12 gold frees 2 and leaves 2. Freeing 0 prints
// nothing.
TEST_F(SklavenTest, BSIsCutToSlavesLEAndGold) {
  Run(BSProc, {
      {"three LE", [] { spi[1].PV[7] = 3; }, "10",
       {"1 BS: Ihr habt nur 3 LE statt der 10 erforderlichen.", "1 Ihr habt 3 Sklaven befreit."},
       [] {
         EXPECT_EQ(spi[1].Bauern, 53);
         EXPECT_EQ(spi[1].Sklaven, 7);
         EXPECT_EQ(spi[1].Gold, 85);
         EXPECT_EQ(spi[1].PV[7], 0);
       }},
      {"more than the slaves, silently", nullptr, "20", {"1 Ihr habt 10 Sklaven befreit."},
       [] {
         EXPECT_EQ(spi[1].Sklaven, 0);
         EXPECT_EQ(spi[1].Gold, 50);
         EXPECT_EQ(spi[1].PV[7], 40);
       }},
      {"gold short", [] { spi[1].Gold = 12; }, "10",
       {"1 BS: Ihr habt nur 12 G statt der 50 erforderlichen.", "1 Ihr habt 2 Sklaven befreit."},
       [] {
         EXPECT_EQ(spi[1].Gold, 2);
         EXPECT_EQ(spi[1].PV[7], 48);
         EXPECT_EQ(spi[1].Bauern, 52);
       }},
      {"none", nullptr, "0", {}, [] { EXPECT_EQ(spi[1].Gold, 100); }},
      {"negative", nullptr, "-2", {"9998 Spieler 1, Befehl BS: Zahl -2 ist ungültig."},
       [] { EXPECT_EQ(spi[1].Sklaven, 10); }},
  });
}

// Control is checked before the option, so option 7 from a non-controller gets the control
// message. With control, options 0 and 7 are invalid. VodarevuSch 0x0F counts as burnt.
TEST_F(SklavenTest, INRefusals) {
  Run(INProc, {
      {"not the controller", [] { all.VodarevuKontrolleur = 2; }, "3",
       {"1 IN 3: Ihr seid derzeit nicht in Vodarevu."}},
      {"not the controller, any option", [] { all.VodarevuKontrolleur = 2; }, "7",
       {"1 IN 7: Ihr seid derzeit nicht in Vodarevu."}},
      {"option 7", nullptr, "7", {"1 IN 7: Unzulässige Option."}},
      {"option 0", nullptr, "0", {"1 IN 0: Unzulässige Option."}},
      {"burnt", [] { all.VodarevuSch = 0x0F; }, "1",
       {"1 IN 1: Vodarevu ist nur noch ein verkohltes Eiland."},
       [] { EXPECT_FALSE(LiesFeldSch(1, Wassermysterium)); }},
  });
}

// The lines of an option between the report directives.
std::vector<std::string> Framed(std::vector<std::string> lines) {
  std::vector<std::string> all = {"1 ", "1 .pa 5", "1 .RC -"};
  all.insert(all.end(), lines.begin(), lines.end());
  all.push_back("1 .RC -");
  return all;
}

// Options read and may clear their own bits of VodarevuSch. Dishonouring turns 0x1F into 0x1E, and
// with that bit clear options 1 and 2 find the queen dead. The letter turns 0x1F into 0x1B even
// when XRSch is already known, and at 0x1B the postman is dead. A break-in at 0x1D finds nothing.
// Options 1, 3 and 5 leave 0x1F unchanged.
TEST_F(SklavenTest, INOptionsUseUpTheIslandsFeatures) {
  const std::string queenDead =
      "1 Audienz bei Königin Schwuh: Leider ist sie bereits verstorben, wie Ihr dem strengen "
      "Geruch entnehmt, der aus ihrem Haus dringt.";
  Run(INProc, {
      {"audience", nullptr, "1", Framed({"1 Mysterium"}),
       [] {
         EXPECT_TRUE(LiesFeldSch(1, Wassermysterium));
         EXPECT_EQ(all.VodarevuSch, 0x1F);
       }},
      {"audience, queen dead", [] { all.VodarevuSch = 0x1E; }, "1", Framed({queenDead}),
       [] { EXPECT_FALSE(LiesFeldSch(1, Wassermysterium)); }},
      {"dishonouring", nullptr, "2", Framed({"1 Schändung"}),
       [] {
         EXPECT_EQ(all.VodarevuSch, 0x1E);
         // Dishonouring sets morale to 99 and raises experience by 3, from 50 to 53, capped at 99.
         EXPECT_EQ(feld[1].Moral, 99);
         EXPECT_EQ(feld[1].Erfahrung, 53);
       }},
      {"dishonouring, experience capped", [] { feld[1].Erfahrung = 98; }, "2",
       Framed({"1 Schändung"}), [] { EXPECT_EQ(feld[1].Erfahrung, 99); }},
      {"dishonouring, queen dead", [] { all.VodarevuSch = 0x1E; }, "2",
       Framed({"1 Schänden der Königin: Leider ist sie bereits einem anderen Gub zum Opfer gefallen."}),
       [] { EXPECT_EQ(feld[1].Moral, 80); }},
      {"break-in", nullptr, "3", Framed({"1 Batz"}),
       [] {
         EXPECT_TRUE(LiesFeldSch(1, Druufelbatz));
         EXPECT_EQ(all.VodarevuSch, 0x1F);
       }},
      {"break-in, nothing there", [] { all.VodarevuSch = 0x1D; }, "3",
       Framed({"1 Einbruch in das Haus des Briefträgers: Viel findet Ihr nicht; irgendwie werdet "
               "Ihr das Gefühl nicht los, daß schon jemand vor Euch da war."}),
       [] { EXPECT_FALSE(LiesFeldSch(1, Druufelbatz)); }},
      {"postman's letter", nullptr, "4",
       Framed({"1 Brief",
               "1 Eure Berater stellen fest, daß in dem Brief beschrieben ist, wie man Spruchrollen "
               "so haltbar schreibt, daß man sie exportieren kann.",
               "1 XR"}),
       [] {
         EXPECT_TRUE(LiesSpSch(1, XRSch));
         EXPECT_EQ(all.VodarevuSch, 0x1B);
       }},
      {"postman's letter known", [] { SetzeSpSch(1, XRSch); }, "4",
       Framed({"1 Brief",
               "1 In dem Brief steht nichts neues drin, versichern Eure wesentlich lesekundigeren "
               "Berater."}),
       [] { EXPECT_EQ(all.VodarevuSch, 0x1B); }},
      {"postman dead", [] { all.VodarevuSch = 0x1B; }, "4",
       Framed({"1 Gespräch mit dem Briefträger Pellin: Leider ist dieser tapfere Streiter für die "
               "Gerechtigkeit und den Transport von Papier inzwischen verstorben."}),
       [] { EXPECT_FALSE(LiesSpSch(1, XRSch)); }},
      {"bundt cake", nullptr, "5", Framed({"1 Kuchen"}),
       [] {
         EXPECT_TRUE(LiesSpSch(1, Gluecksbringer));
         EXPECT_EQ(all.VodarevuSch, 0x1F);
       }},
      {"fire", nullptr, "6",
       Framed({"1 Brand", "9999 In Land 20 (20) steigen schwarzbraune Rauchsäulen auf."}),
       [] { EXPECT_EQ(all.VodarevuSch, 0); }},
      {"fire keeps foreign bits", [] { all.VodarevuSch = 0x7F; }, "6",
       Framed({"1 Brand", "9999 In Land 20 (20) steigen schwarzbraune Rauchsäulen auf."}),
       [] { EXPECT_EQ(all.VodarevuSch, 0x60); }},
  });
}

// After the fire each option 1 to 6 gets only the burnt message, and the cake grants no
// Gluecksbringer.
TEST_F(SklavenTest, TheBurntIslandOffersNothingMore) {
  INProc(1, "6");
  TakeLines();
  for (const char* opt : {"1", "2", "3", "4", "5", "6"}) {
    INProc(1, opt);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{std::string("1 IN ") + opt +
                                                    ": Vodarevu ist nur noch ein verkohltes Eiland."});
  }
  EXPECT_FALSE(LiesSpSch(1, Gluecksbringer));
}

// The orders as a player writes them: only lines the shipped syntax test
// passes reach the handlers.
TEST_F(SklavenTest, OrdersPassTheSyntaxTestFirst) {
  // Each row gives the order text, the expected syntax result and, for accepted orders, the
  // handler and a check that it ran.
  struct Case {
    std::string order;
    int16_t syntax;
    void (*handler)(int16_t, std::string);
    bool (*done)();
  };
  const std::vector<Case> table = {
      {"BX 100", 0, BXProc, [] { return spi[1].Bauern == 25; }},
      {"BX 1 2", ZuvieleParameter, nullptr, nullptr},
      {"WX 10", 0, WXProc, [] { return spi[1].WN == 4; }},
      {"SX 1 0", 0, SXProc, [] { return feld[1].Moral <= 40; }},
      {"SX 8 5", Syntaxfehler, nullptr, nullptr},
      {"KX 0", 0, KXProc, [] { return spi[1].Kaufleute == 0; }},
      {"BS 10", 0, BSProc, [] { return spi[1].Sklaven == 0; }},
      {"IN 6", 0, INProc, [] { return all.VodarevuSch == 0; }},
      {"IN 7", Syntaxfehler, nullptr, nullptr},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
    // Orders the syntax test rejects never reach a handler.
    if (c.syntax != 0) continue;
    // substr(3) drops the two-letter code and its space, leaving the arguments the handlers take.
    c.handler(1, c.order.substr(3));
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace gub
