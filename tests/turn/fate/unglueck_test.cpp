/*
 * Checks the conditional events (BedingtesEreignis 37..45), the thirteen misfortunes and the
 * yearly world events. Each table row gives a setup, the scripted draws, the expected report lines
 * and a check. RunEvents rebuilds the world for every row and runs one event. Rows that script no
 * draws show that a failed precondition stops an event before it draws. Rows that script one draw
 * show that a failed chance ends it there. The world events draw a field order first, so
 * FieldOrder prepends 35 zero draws to each row.
 */
#include "turn/fate/unglueck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "support/zufall_world.h"

namespace gub {
namespace {

using test::kHome;

class UnglueckTest : public test::ZufallTest {
 protected:
  // Runs conditional event Nr for tribe 1, with 1 as its second argument.
  void RunOwn(int Nr, const std::vector<test::EventCase>& table) {
    RunEvents([Nr] { BedingtesEreignis(Nr, 1); }, table);
  }
  // Misfortune Nr of tribe 1 at a bad chance of 0.5.
  void RunBad(int Nr, const std::vector<test::EventCase>& table) {
    RunEvents([Nr] { Missgeschick(Nr, 1, 0.5); }, table);
  }
};

TEST_F(UnglueckTest, ScrollsProfileObeliskAndPeasants) {
  // The scroll line names the first spell of the table, so the expectation is built from it.
  const std::string first = Zaubi[1].Name.str();
  // Tribe 1 has pits on two fields (3 + 2). Field 3's large pit belongs to nobody and must not
  // count.
  const auto pits = [] {
    feld[kHome[1]].Schlangengrube = 3;
    feld[2].Kontrolleur = 1;
    feld[2].Schlangengrube = 2;
    feld[3].Schlangengrube = 50;  // nobody's
    spi[1].Magier = 5;
  };
  // With five pits and five magicians the bar is 0.10, so 0.09 passes and 0.11 misses. One
  // magician draws but gains nothing.
  RunOwn(37, {
                 {"pits on two fields: R below (5 + 5) / 100", pits, {0.09, 0.0},
                  {"1 Schlangengruben-Rolle " + first},
                  [] { EXPECT_EQ(spi[1].Spruchrolle[1], Zaubi[1].Nummer); }},
                 {"R above 0.1 misses", pits, {0.11}, {}},
                 {"no pit of its own: no draw", [] { feld[3].Schlangengrube = 50; }, {}, {}},
                 {"one mage", [pits] { pits(); spi[1].Magier = 1; }, {0.01}, {}},
             });
  RunOwn(38, {
                 {"the profile mirrored at 100", [] { spi[1].Preisprofil[1] = 80; }, {0.05, 0.0},
                  {"1 Euer Preisprofil für Holz ändert sich."},
                  [] { EXPECT_EQ(spi[1].Preisprofil[1], 120); }},
                 {"R above 0.1", nullptr, {0.11}, {}},
             });
  // Sets tribe 1 waiting for the obelisk, with the given gold and a price of 10000.
  const auto obelisk = [](int32_t gold) {
    return [gold] {
      VureridGold = 10000;
      spi[1].Gold = gold;
      SetzeSpSch(1, VureridSch);
    };
  };
  RunOwn(39, {
                 {"the obelisk", obelisk(30001), {0.4}, {"1 Divozu-Vurerid-Obelisk 10000"},
                  [] {
                    EXPECT_EQ(spi[1].Gold, 20001);
                    EXPECT_FALSE(LiesSpSch(1, VureridSch));
                  }},
                 {"30000 G is not above", obelisk(30000), {0.4}, {}},
                 {"not waiting", [] { spi[1].Gold = 90000; }, {0.4}, {}},
             });
  RunOwn(40, {
                 {"WN 200 always softens", [] {
                    spi[1].WN = 200;
                    spi[1].Bauern = 3200;
                  },
                  {0.99, 0.5, 0.5, 0.5}, {"1 Verweichlichte Bauerngubs 200 70 65 65"},
                  [] { EXPECT_EQ(spi[1].Bauern, 3000); }},
                 {"WN 0 never", [] { spi[1].Bauern = 3200; }, {0.0}, {}},
                 {"1000 peasants", [] { spi[1].WN = 200; spi[1].Bauern = 1000; }, {0.5}, {}},
             });
  // A swamp home with 4000 peasants. The draw 0.5 kills 400 of them.
  const auto swamp = [] {
    feld[kHome[1]].Terrainart = Sumpf;
    spi[1].Bauern = 4000;
  };
  RunOwn(41, {
                 {"the swamp plague", swamp, {0.05, 0.5}, {"1 Die Sumpfpest rafft 400 Eurer Bauerngubs hin."},
                  [] { EXPECT_EQ(spi[1].Bauern, 3600); }},
                 {"Random(100) at 11", swamp, {0.11}, {}},
                 {"not a swamp: no draw", [] { spi[1].Bauern = 4000; }, {}, {}},
             });
}

TEST_F(UnglueckTest, MagesUnrestCasketAndBenefaction) {
  RunOwn(42, {
                 {"experiments", [] {
                    spi[1].MN = 60;
                    spi[1].Sklaven = 400;
                  },
                  {0.1, 0.5}, {"1 Experimente Eurer Magier kosten 50 Sklavengubs das Leben."},
                  [] { EXPECT_EQ(spi[1].Sklaven, 350); }},
                 {"ten are none", [] {
                    spi[1].MN = 60;
                    spi[1].Sklaven = 44;
                  },
                  {0.1, 0.999}, {}},
                 {"magic level 8", [] { spi[1].MN = 8; spi[1].Sklaven = 400; }, {0.01}, {}},
             });
  RunOwn(43, {
                 {"unrest", [] { spi[1].Bauern = 2000; }, {0.1, 0.5},
                  {"1 Eure wenigen Soldaten können Eure Bauerngubs kaum bändigen. In den Unruhen "
                   "sterben 350 Bauerngubs."},
                  [] { EXPECT_EQ(spi[1].Bauern, 1650); }},
                 {"soldiers on another field count", [] {
                    spi[1].Bauern = 2000;
                    feld[2].Kontrolleur = 1;
                    feld[2].Soldaten = 200;
                  },
                  {}, {}},
                 {"Random(100) at 50", [] { spi[1].Bauern = 2000; }, {0.5}, {}},
             });
  // A human tribe without the casket flag neither draws nor gets a line.
  RunOwn(44, {{"a human tribe without the casket", nullptr, {}, {}}});
  RunOwn(45, {
                 {"the benefaction at 150 %", [] {
                    SpielerTyp& T = spi[1];
                    SetzeSpSch(1, AusgesprocheneWohltat);
                    T.Wohltatgroesse = 50;
                    T.Bauern = 100;
                    T.PV[LECode] = 10;
                    T.PV[NatternblutCode] = 3;
                    T.MN = 10;
                    T.Glaube = 5;
                    T.Kaufleute = 7;
                    T.Magier = 1;
                    T.Gold = 100;
                    all.Durchschnittsgold = 1000;
                    feld[kHome[1]].Soldaten = 40;
                  },
                  {}, {"1 Ausgesprochene Wohltat"},
                  [] {
                    const SpielerTyp& T = spi[1];
                    EXPECT_FALSE(LiesSpSch(1, AusgesprocheneWohltat));
                    EXPECT_EQ(T.Bauern, 150);
                    EXPECT_EQ(T.PV[LECode], 15);
                    EXPECT_EQ(T.PV[NatternblutCode], 4);
                    EXPECT_EQ(T.MN, 60);
                    EXPECT_EQ(T.Glaube, 20);
                    EXPECT_EQ(T.Kaufleute, 10);
                    EXPECT_EQ(T.Magier, 1);
                    EXPECT_EQ(T.Gold, 1500);
                    EXPECT_EQ(feld[kHome[1]].Moral, 99);
                    EXPECT_EQ(feld[kHome[1]].Soldaten, 60);
                    EXPECT_EQ(T.Spruchrolle[1], PluenderungZ);
                    EXPECT_EQ(T.Spruchrolle[2], WirtschaftswunderZ);
                    EXPECT_EQ(T.Spruchrolle[3], KaninchenZ);
                    EXPECT_EQ(T.Spruchrolle[4], GoldeselZ);
                    EXPECT_EQ(T.Spruchrolle[5], GlockenZ);
                    EXPECT_EQ(T.Spruchrolle[6], SchirmZ);
                  }},
                 {"a negative size shrinks, magic 75 stays", [] {
                    SetzeSpSch(1, AusgesprocheneWohltat);
                    spi[1].Wohltatgroesse = -50;
                    spi[1].Bauern = 100;
                    spi[1].MN = 75;
                    spi[1].Gold = 5000;
                    all.Durchschnittsgold = 1000;
                    for (int i = 1; i <= 18; ++i) spi[1].Spruchrolle[i] = 3;
                  },
                  {}, {"1 Ausgesprochene Wohltat"},
                  [] {
                    EXPECT_EQ(spi[1].Bauern, 50);
                    EXPECT_EQ(spi[1].MN, 75);
                    EXPECT_EQ(spi[1].Gold, 2500);
                    EXPECT_EQ(spi[1].Spruchrolle[19], PluenderungZ);
                    EXPECT_EQ(spi[1].Spruchrolle[20], WirtschaftswunderZ);
                  }},
                 {"not granted", nullptr, {}, {}},
             });
}

TEST_F(UnglueckTest, TheSecretCasketOfAComputerLedTribe) {
  // A computer-led tribe and a human with the casket flag are both checked. Each must receive 7000
  // gold and exactly one line.
  for (const bool human : {false, true}) {
    SCOPED_TRACE(human);
    BuildWorld();
    if (human) {
      SetzeSpSch(1, SchatullenSch);
    } else {
      MakeComputerLed(1);
    }
    ScriptRandom({0.5});
    BedingtesEreignis(44, 1);
    const std::vector<std::string> lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string start = "1 Aus einer geheimen Schatulle, über die der greise Weise ";
    const std::string end = " wacht, werden euch 7000 Goldohren zugeteilt.";  // 1000 + 3000 + 3000
    EXPECT_EQ(lines[0].substr(0, start.size()), start);
    EXPECT_EQ(lines[0].substr(lines[0].size() - end.size()), end);
    EXPECT_GT(lines[0].size(), start.size() + end.size() + 2);
    EXPECT_EQ(spi[1].Gold, 7000);
  }
}

TEST_F(UnglueckTest, TheMisfortunes) {
  // At the bad chance 0.5, 0.1 passes and 0.6 misses. 100 slaves lose 26. With 20 slaves no second
  // draw is made.
  RunBad(1, {
                {"a hunger strike", [] { spi[1].Sklaven = 100; }, {0.1, 0.5},
                 {"1 Durch einen Hungerstreik Eurer Sklaven für rostfreie Fußketten sterben 26 Sklaven."},
                 [] { EXPECT_EQ(spi[1].Sklaven, 74); }},
                {"the misdraw first", [] { spi[1].Sklaven = 20; }, {0.1}, {}},
                {"the misdraw misses", [] { spi[1].Sklaven = 100; }, {0.6}, {}},
            });
  // Morale 51 with 101 soldiers. The second draw then chooses between the two falls, 0 giving 17
  // and 0.999 giving 33. With 100 soldiers nothing happens.
  const auto army = [] {
    feld[kHome[1]].Moral = 51;
    feld[kHome[1]].Soldaten = 101;
  };
  const std::string laughter =
      "1 Roravoz, der Barbar, schaut Euren Soldaten beim Training zu. Seine donnernden Lachsalven "
      "verunsichern Eure Krieger kolossal.";
  RunBad(2, {
                {"morale 51 falls to 17", army, {0.1, 0.0},
                 {laughter, "1 Die Moral in Eurem Stammesheer sinkt von 51 auf 17 Punkte."},
                 [] { EXPECT_EQ(feld[kHome[1]].Moral, 17); }},
                {"or to 33", army, {0.1, 0.999},
                 {laughter, "1 Die Moral in Eurem Stammesheer sinkt von 51 auf 33 Punkte."}},
                {"100 soldiers", [] { feld[kHome[1]].Moral = 60; feld[kHome[1]].Soldaten = 100; }, {0.1}, {}},
            });
  RunBad(3, {{"the witch", [] { spi[1].Schweine = 400; }, {0.1, 0.5},
              {"1 Eine vorbeibesende Hexe hat Mitleid mit Euren Schweinen und schenkt 150 von ihnen "
               "die Freiheit."},
              [] { EXPECT_EQ(spi[1].Schweine, 250); }}});
  RunBad(4, {
                {"iron to gold", [] {
                   spi[1].PV[EisenCode] = 500;
                   spi[1].Magier = 3;
                 },
                 {0.1}, {"1 Eisen zu Gold!"},
                 [] {
                   EXPECT_EQ(spi[1].Gold, 500);
                   EXPECT_EQ(spi[1].PV[EisenCode], 0);
                 }},
                {"499 iron", [] { spi[1].PV[EisenCode] = 499; spi[1].Magier = 3; }, {0.1}, {}},
            });
  RunBad(5, {
                {"radishes", [] {
                   spi[1].Magier = 6;
                   SetzeSpSch(1, KenntKohlrabi);
                 },
                 {0.1}, {"1 Radieschen"}, [] { EXPECT_EQ(spi[1].Magier, 5); }},
                {"not knowing the kohlrabi", [] { spi[1].Magier = 6; }, {0.1}, {}},
            });
  // Gold above 10000 with 501 peasants. The draw 0.5 takes 4500, while 0.999 takes 5000, half of
  // 10001 rounded down. Either way one peasant is lost. Exactly 10000 gold gives nothing.
  const auto treasury = [](int32_t gold) {
    return [gold] {
      spi[1].Gold = gold;
      spi[1].Bauern = 501;
    };
  };
  RunBad(6, {
                {"the treasurer", treasury(10001), {0.1, 0.5},
                 {"1 Der Verwalter Eures Staatsschatzes hat Euch bei der diesjährigen Abrechnung über "
                  "den Leisten gezogen. Ihr verliert 4500 Goldohren an den Übeltäter, der das Weite "
                  "gesucht hat."},
                 [] {
                   EXPECT_EQ(spi[1].Gold, 5501);
                   EXPECT_EQ(spi[1].Bauern, 500);
                 }},
                {"never more than half", treasury(10001), {0.1, 0.999},
                 {"1 Der Verwalter Eures Staatsschatzes hat Euch bei der diesjährigen Abrechnung über "
                  "den Leisten gezogen. Ihr verliert 5000 Goldohren an den Übeltäter, der das Weite "
                  "gesucht hat."},
                 [] { EXPECT_EQ(spi[1].Bauern, 500); }},
                {"10000 G", treasury(10000), {0.1}, {}},
            });
  // 25 blood lose 12 and leave 13.
  RunBad(7, {{"spoilt snake blood", [] {
                spi[1].PV[NatternblutCode] = 25;
                spi[1].Magier = 5;
              },
              {0.1}, {"1 Ins Natternblut gepinkelt 12"},
              [] { EXPECT_EQ(spi[1].PV[NatternblutCode], 13); }}});
  RunBad(8, {
                {"the giants' snack", [] { spi[1].PV[LECode] = 1000; }, {0.1, 0.5},
                 {"1 Ein Rudel Reisender Riesen kommt auf einen kleinen Snack vorbei (-75 LE)."},
                 [] { EXPECT_EQ(spi[1].PV[LECode], 925); }},
                {"10 LE lose nothing", [] { spi[1].PV[LECode] = 10; }, {0.1, 0.999},
                 {"1 Ein Rudel Reisender Riesen kommt auf einen kleinen Snack vorbei (-0 LE)."},
                 [] { EXPECT_EQ(spi[1].PV[LECode], 10); }},
                {"a stock below 0 counts as none", [] { spi[1].PV[LECode] = -400; }, {0.1, 0.5},
                 {"1 Ein Rudel Reisender Riesen kommt auf einen kleinen Snack vorbei (-0 LE)."},
                 [] { EXPECT_EQ(spi[1].PV[LECode], -400); }},
            });
  // One magician and 65 pigs are lost.
  RunBad(9, {{"snake bait", [] {
                spi[1].Magier = 10;
                spi[1].Schweine = 300;
              },
              {0.1, 0.5}, {"1 Natternlockspeise 65"},
              [] {
                EXPECT_EQ(spi[1].Magier, 9);
                EXPECT_EQ(spi[1].Schweine, 235);
              }}});
  RunBad(10, {{"the mad scientist", [] {
                 // One scientist and 20 schnapps are lost. Exactly 30 schnapps are too few for the
                 // event.
                 spi[1].Wissenschaftler = 11;
                 spi[1].PV[SchnapsCode] = 31;
               },
               {0.1, 0.5},
               {"1 Ein verrückter Wissenschaftler sprengt sich samt Labor und dem dazu mißbrauchten "
                "Schnaps in die Luft (ein Wissenschaftler und 20 e Schnaps weniger)."},
               [] {
                 EXPECT_EQ(spi[1].PV[SchnapsCode], 11);
                 EXPECT_EQ(spi[1].Wissenschaftler, 10);
               }},
              {"30 schnapps", [] {
                 spi[1].Wissenschaftler = 11;
                 spi[1].PV[SchnapsCode] = 30;
               },
               {0.1}, {}}});
  // Merchants drop from 201 to 176, and in the next case the vampire takes 2 blood and 20
  // peasants.
  RunBad(11, {{"the cheated barbarian", [] { spi[1].Kaufleute = 201; }, {0.1, 0.5},
               {"1 Roravoz, der Barbar, fühlt sich von Euren Kaufleuten betrogen. Er klärt seine "
                "Zweifel auf seine Weise (-25 Kaufleute)."},
               [] { EXPECT_EQ(spi[1].Kaufleute, 176); }}});
  RunBad(12, {{"the vampire", [] {
                 spi[1].PV[NatternblutCode] = 20;
                 spi[1].Bauern = 700;
               },
               {0.1, 0.5}, {"1 Vampir 2 20"},
               [] {
                 EXPECT_EQ(spi[1].PV[NatternblutCode], 18);
                 EXPECT_EQ(spi[1].Bauern, 680);
               }}});
  // The economic index drops from 60 to 35.
  RunBad(13, {{"economic augurs", [] {
                 spi[1].Wirtschaftsindex = 60;
                 spi[1].Kaufleute = 151;
               },
               {0.1, 0.5}, {"1 Ökonomische Auguren"},
               [] { EXPECT_EQ(spi[1].Wirtschaftsindex, 35); }}});
}

TEST_F(UnglueckTest, WithoutABadChanceEveryMisfortuneStillDraws) {
  // At a bad chance of 0 each of the thirteen misfortunes makes just its first draw and fails. One
  // of the fourteen draws is left and no line is written.
  ScriptRandom(std::vector<double>(14, 0.0));
  Missgeschicke(1, 0);
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{});
}

// All-zero draws give the fields the order 2, 3, ..., 36, 1.
std::vector<double> FieldOrder(std::vector<double> after) {
  std::vector<double> d(35, 0.0);
  d.insert(d.end(), after.begin(), after.end());
  return d;
}

TEST_F(UnglueckTest, AtMostOneWorldEventOfEachKind) {
  // Field 3's mine of 10 has a bar of 10 / 20 = 0.5. The draw 0.4 announces it, field 5 then draws
  // 0.1 but is not announced in the same year, and a draw of 0.5 misses.
  const std::string gold3 = "9999 In Land 3 (3) sieht man das Gold aus jeder Felsspalte quellen.";
  RunEvents(Weltereignisse,
            {
                {"the first gold mine that catches the eye, the next still draws",
                 [] {
                   feld[3].GoldMine = 10;
                   feld[5].GoldMine = 10;
                 },
                 FieldOrder({0.4, 0.1}), {gold3},
                 [] {
                   EXPECT_TRUE(LiesFeldSch(3, GoldmineEntdecktSch));
                   EXPECT_FALSE(LiesFeldSch(5, GoldmineEntdecktSch));
                   EXPECT_TRUE(LiesAllSch(GoldminenMeldungSch));
                 }},
                {"R at value / 20 misses", [] { feld[3].GoldMine = 10; }, FieldOrder({0.5}), {}},
                {"a mine announced before is skipped",
                 [] {
                   feld[3].GoldMine = 10;
                   SetzeFeldSch(3, GoldmineEntdecktSch);
                   feld[5].GoldMine = 10;
                 },
                 FieldOrder({0.1, 0.1}),
                 {"9999 In Land 5 (5) sieht man das Gold aus jeder Felsspalte quellen."}},
                {"a mine and a snake pit in one year",
                 [] {
                   feld[3].GoldMine = 10;
                   feld[3].Schlangengrube = 20;
                   feld[4].Schlangengrube = 20;
                 },
                 FieldOrder({0.1, 0.1, 0.1}), {gold3, "9999 Zischende Nattern Land 3 (3)"},
                 [] {
                   EXPECT_TRUE(LiesFeldSch(3, SchlangengrubeEntdecktSch));
                   EXPECT_FALSE(LiesFeldSch(4, SchlangengrubeEntdecktSch));
                 }},
                {"after an announcement earlier this year, none",
                 [] {
                   SetzeAllSch(SchlangengrubenMeldungSch);
                   feld[4].Schlangengrube = 20;
                 },
                 FieldOrder({0.1}), {}},
            });
}

}  // namespace
}  // namespace gub
