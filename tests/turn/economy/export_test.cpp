/*
 * Tests the export orders: XPProc sends gold or goods from tribe 1 to the tribe living on a target
 * field, and XRProc sends a spell scroll. Each case rebuilds the world with BuildWorld, scripts
 * the random draws with ScriptRandom, runs the order and then compares the report lines from
 * TakeLines and the tribes' stocks. The same exports also serve the ring mission and the salt
 * mission, and they feed the Trampelpfad list that raises the ambush chance on repeated routes.
 * XRTest adds a one-spell table on top of the same world.
 */
#include "turn/economy/export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 at home on field 1 exports to tribe 2 on field 8 (one diagonal
// step: a distance of 1.414, so a guard costs 3 G, three guards 9 G).
class ExportTest : public EconomyTest {
 protected:
  // Sets every tribe's gold and stock to zero so each receiver check starts from nothing. Tribe 1
  // then gets 1000 G and 3 soldiers at home, and those 3 soldiers cap the guards: an order for 5
  // guards is cut to 3, which cost 3 x 3 G = 9 G.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].Gold = 0;
      spi[sp].PV = {};
    }
    spi[1].Gold = 1000;
    feld[1].Soldaten = 3;
  }
};

// The expected first report line of an ambush on the export to field 8, compared byte for byte,
// control bytes included.
const std::string kAmbush = std::string("1 Export nach Land 8 (8): ") + "\x1c" "FT" "ÜBERFALL!" "\x1c" "ft";

// Each row runs one gold export, checking the advisers' lines, the sender's gold afterwards and
// the gold received by tribe 2.
TEST_F(ExportTest, XPStepsFromReceiverToStock) {
  struct Case {
    const char* what;
    std::string order;
    bool guardSwitch;
    int32_t gold;
    Lines lines;
    int32_t goldAfter, receiverGold;
  };
  // "Cut to the gold": with 5 G, three guards at 9 G are too dear, so one guard is kept for 3 G
  // and only 2 G are left to export. A target of 1 is tribe 1's own home: the same tribe gets and
  // sends the gold, so it still holds 1000 G. An invalid field or product gives a 9998 line and
  // changes nothing.
  const std::vector<Case> table = {
      {"plain gold", "XP 8 0 100", false, 1000,
       {"2 Ihr erhaltet 100 G von Stamm 1.", "1 Ihr exportiert 100 G zu Stamm 2."}, 900, 100},
      {"guards without their switch cost nothing", "XP 8 0 100 3", false, 1000,
       {"1 XP: Eure Berater wissen nicht, was sie mit dem vierten Parameter anfangen sollen. "
        "Sie versprechen aber, darüber nachzudenken.",
        "2 Ihr erhaltet 100 G von Stamm 1.", "1 Ihr exportiert 100 G zu Stamm 2."},
       900, 100},
      {"guards cut to the home army and paid", "XP 8 0 100 5", true, 1000,
       {"1 XP 8 0 100: Ihr habt nur 3 Soldaten, um Euren Export zu überwachen.",
        "1 XP: Die Wachen besoldet Ihr mit 9 G.", "2 Ihr erhaltet 100 G von Stamm 1.",
        "1 Ihr exportiert 100 G zu Stamm 2."},
       891, 100},
      {"guards cut to the gold, then the amount", "XP 8 0 100 3", true, 5,
       {"1 XP: Ihr könnt nicht die erforderlichen 9 G für die Wachen aufbringen.",
        "1 XP: Die Wachen besoldet Ihr mit 3 G.",
        "1 XP 8 0 100: Ihr habt für den Export nur 2 G.", "2 Ihr erhaltet 2 G von Stamm 1.",
        "1 Ihr exportiert 2 G zu Stamm 2."},
       0, 2},
      {"nobody lives there", "XP 2 0 100", false, 1000,
       {"1 XP 2: Dieser Landstrich wird von keinem Spieler kontrolliert."}, 1000, 0},
      {"own home is an ordinary export", "XP 1 0 100", false, 1000,
       {"1 Ihr erhaltet 100 G von Stamm 1.", "1 Ihr exportiert 100 G zu Stamm 1."}, 1000, 0},
      {"field off the map", "XP 37 0 100", false, 1000,
       {"9998 Spieler 1, Befehl XP: Landstrich 37 ist ungültig."}, 1000, 0},
      {"product beyond 24", "XP 8 25 100", false, 1000,
       {"9998 Spieler 1, Befehl XP: Zahl 25 ist ungültig."}, 1000, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.guardSwitch) SetzeSpSch(1, XP4Sch);
    spi[1].Gold = c.gold;
    ScriptRandom({0.99, 0.0, 0.0});  // no ambush (chance 0 anyway), Begeisterung
    // substr(3) drops the "XP " prefix, so XPProc gets the same bare parameters as the direct
    // calls in the other tests.
    XPProc(1, c.order.substr(3));
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Gold, c.goldAfter);
    EXPECT_EQ(spi[2].Gold, c.receiverGold);
  }
}

// The order asks for 50 wood, but only the 20 in stock are sent. Both tribes' export counters rise
// by one, and the first Trampelpfad slot records receiver 2.
TEST_F(ExportTest, XPGoodsCountersAndTheHumanOnlyRule) {
  spi[1].PV[HolzCode] = 20;
  ScriptRandom({0.99, 0.0, 0.0});
  XPProc(1, "8 1 50");
  EXPECT_EQ(TakeLines(), (Lines{"1 XP 8 1 50: Ihr habt für den Export nur 20 e Holz.",
                                "2 Ihr erhaltet 20 e Holz von Stamm 1.",
                                "1 Ihr exportiert 20 e Holz zu Stamm 2."}));
  EXPECT_EQ(spi[1].PV[HolzCode], 0);
  EXPECT_EQ(spi[2].PV[HolzCode], 20);
  EXPECT_EQ(spi[1].XPZaehler, 1);
  EXPECT_EQ(spi[2].XPZaehler, 1);
  EXPECT_EQ(spi[1].Trampelpfad[1], 2);

  // Game switch 12 forbids exports between two human-led tribes only.
  BuildWorld();
  SetzeAllSch(KeinTeamwork);
  // With the switch set and both tribes human-led, the order is refused with a single line and no
  // gold moves.
  XPProc(1, "8 0 10");
  EXPECT_EQ(TakeLines(), (Lines{"1 XP 8: In dieser Gubpartie ist ein Export an Echtspieler nicht "
                                "erlaubt (Sonderregel)."}));
  // Once the receiver is computer-led, the same order goes through under the switch and delivers
  // 10 G.
  MakeComputerLed(2);
  ScriptRandom({0.99, 0.0, 0.0});
  XPProc(1, "8 0 10");
  EXPECT_EQ(spi[2].Gold, 10);
}

// A zero amount prints nothing and leaves both counters at 0. It still uses up the three scripted
// draws and still records receiver 2 on the Trampelpfad.
TEST_F(ExportTest, XPOfNothingStillRollsAndRecords) {
  ScriptRandom({0.99, 0.0, 0.0});
  XPProc(1, "8 1 0");
  EXPECT_EQ(TakeLines(), Lines{});
  EXPECT_EQ(ScriptedRandomLeft(), 0u);  // the roll and both Begeisterung draws
  EXPECT_EQ(spi[1].Trampelpfad[1], 2);
  EXPECT_EQ(spi[1].XPZaehler, 0);
  EXPECT_EQ(spi[2].XPZaehler, 0);
}

// n is chosen so that n diamonds are worth more than 2000 to tribe 2, twice the Begeisterung of
// 1000. The assert guards that choice before the order runs.
TEST_F(ExportTest, ComputerLedReceiverImpressedByValuableGoods) {
  MakeComputerLed(2);
  spi[1].PV[DiamantCode] = 1000;
  // Begeisterung with both draws 0 is Zugnr x 100 = 1000.
  const int32_t n = 2001 / std::max(1, Preis(2, DiamantCode, 1)) + 1;
  ASSERT_GT(Preis(2, DiamantCode, n), 2000);
  ScriptRandom({0.99, 0.0, 0.0});
  XPProc(1, "8 5 " + std::to_string(n));
  const Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 3u);
  // The third report line is the climate message. Slots 9 and 10 of the receiver's Liebesliste are
  // each set to 1.
  EXPECT_EQ(lines[2], "1 Am Hofe von Stamm 2 verändert sich das Klima zu Euch positiv.");
  EXPECT_EQ(spi[2].Liebesliste[9], 1);
  EXPECT_EQ(spi[2].Liebesliste[10], 1);
}

TEST_F(ExportTest, AmbushOfAnUnguardedAndAGuardedExport) {
  // Chance = min(Zugnr 10, XPZaehler 50): a roll of 0 ambushes.
  spi[1].XPZaehler = 50;
  // Mieslinge: TruncUp(50 x 0.5 x 0.5) + TruncUp(10 x 0.5 x 0.5) + 2 = 13 + 3 + 2;
  // HSF 0.4 x 10 x 0.5 + 4 = 6; loss Trunc(100 x 0.75 x 0.5 + 0.25) = 37.
  ScriptRandom({0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0});
  XPProc(1, "8 0 100");
  EXPECT_EQ(TakeLines(), (Lines{kAmbush, "1 Der Export wird von Briganten überfallen.",
                                "1 Die 18 Schurken haben einen HSF von 6.00.",
                                "1 37 e Gold gehen verloren.", "2 Ihr erhaltet 63 G von Stamm 1.",
                                "1 Ihr exportiert 63 G zu Stamm 2."}));
  EXPECT_EQ(spi[2].Gold, 63);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);

  // Two guards lose against 18 x 6 = 108: one of them falls.
  BuildWorld();
  SetzeSpSch(1, XP4Sch);
  spi[1].XPZaehler = 50;
  // The guarded case takes one more 0.5 draw than the unguarded one.
  ScriptRandom({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0});
  XPProc(1, "8 0 100 2");
  Lines lines = TakeLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[5], "1 Die Wachtruppe wird auf einen einzigen verwundeten Soldatengub reduziert.");
  // Three soldiers stood at home, and the one that fell leaves 2.
  EXPECT_EQ(feld[1].Soldaten, 2);

  // Enough guards beat them: 18 div 2 = 9 robbers become slaves.
  BuildWorld();
  SetzeSpSch(1, XP4Sch);
  spi[1].XPZaehler = 50;
  const double q = Soldatenqualitaet(1);
  ASSERT_GT(q, 0.0);
  // One guard more than 108 / q makes the guards' strength exceed the robbers' 18 x 6 = 108. The
  // gold is raised so all of them can be paid.
  const int32_t guards = static_cast<int32_t>(108 / q) + 1;
  feld[1].Soldaten = guards;
  spi[1].Gold = 100000;
  ScriptRandom({0.0, 0.5, 0.5, 0.5, 0.0, 0.0});
  XPProc(1, "8 0 100 " + std::to_string(guards));
  lines = TakeLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], "1 Ihr schlagt den Überfall heldenhaft zurück.");
  EXPECT_EQ(lines[5],
            "1 Durch das umsichtige Verhalten Eurer Wachtruppe können 9 der Bösewichte der "
            "Enthauptung entrinnen, was für sie Euer Sklavenbrandzeichen bedeutet.");
  EXPECT_EQ(spi[1].Sklaven, 9);
  // None of the guards is lost, and the full 100 G arrives.
  EXPECT_EQ(feld[1].Soldaten, guards);
  EXPECT_EQ(spi[2].Gold, 100);
}

// Ten appends fill slots 1 to 10. The eleventh shifts every entry down one slot, dropping the
// oldest, and puts the new receiver in slot 10.
TEST_F(ExportTest, TrampelpfadKeepsTheLastTenReceivers) {
  for (int i = 1; i <= 10; ++i) AppendTrampelPfad(1, i);
  EXPECT_EQ(spi[1].Trampelpfad[1], 1);
  EXPECT_EQ(spi[1].Trampelpfad[10], 10);
  AppendTrampelPfad(1, 3);
  EXPECT_EQ(spi[1].Trampelpfad[1], 2);
  EXPECT_EQ(spi[1].Trampelpfad[9], 10);
  EXPECT_EQ(spi[1].Trampelpfad[10], 3);
  // Receiver 3 twice: the third export to it is 10 % likelier to be ambushed.
  EXPECT_EQ(TrampelpfadProzente(1, 3), 10);
  EXPECT_EQ(TrampelpfadProzente(1, 4), 0);
  AppendTrampelPfad(1, 3);
  // Each earlier export to the same receiver still in the list adds 10 %: two of them give 10,
  // three give 20.
  EXPECT_EQ(TrampelpfadProzente(1, 3), 20);
}

// With 6 rings the delivery of 7 is refused and the mission stays with tribe 1. With 9 rings, 7
// are handed over, leaving 2.
TEST_F(ExportTest, RingMissionDeliversSevenRingsToTheVolcano) {
  Kfg.AuftragOg = 50;
  Auftraganfuegen(1, AuftrMacheRinge, 5, 0, 20, 0);  // element 5: the volcano field 20
  spi[1].PV[RingCode] = 6;
  XPProc(1, "20 16 7");
  EXPECT_EQ(TakeLines(), (Lines{"1 Für die Erfüllung Eures Auftrags habt Ihr nicht genug Ringe."}));
  EXPECT_EQ(Auftragspieler(AuftrMacheRinge), 1);

  spi[1].PV[RingCode] = 9;
  spi[1].Bauern = 10;
  const int32_t gold = spi[1].Gold;
  ScriptRandom({0.5});  // reward 2500 + 50000 + 50000
  XPProc(1, "20 16 7");
  EXPECT_EQ(TakeLines(), (Lines{"1 .RC =", "1 Ringe in Land 20 (20)", "1 CH frei",
                                "9999 Verzückt über Stamm 1", "1 Geschmeide 102500", "1 .RC ="}));
  EXPECT_EQ(spi[1].PV[RingCode], 2);
  // The delivery also costs one peasant, 10 -> 9. The mission is released to nobody, and both
  // switches are set.
  EXPECT_EQ(spi[1].Bauern, 9);
  EXPECT_EQ(spi[1].Gold, gold + 102500);
  EXPECT_EQ(Auftragspieler(AuftrMacheRinge), 0);
  EXPECT_TRUE(LiesSpSch(1, ChSch));
  EXPECT_TRUE(LiesSpSch(1, DiesesJahrKeinChSch));
}

// Tribe 2 is the friend, and 250 salt are owed. Of the 300 ordered, only the 100 in stock are
// sent, so 150 stay owed.
TEST_F(ExportTest, SaltMissionForTheFriend) {
  spi[1].RP3AuftragZsp = 2;
  spi[1].RP3AuftragWare = 250;
  spi[1].PV[SalzCode] = 100;
  XPProc(1, "8 4 300");
  EXPECT_EQ(TakeLines(), (Lines{"1 Für Euren Freund Stamm 2 habt Ihr leider nur 100 e Salz.",
                                "1 Ihr exportiert 100 e Salz zu Eurem ganz besonderen Kumpel Stamm 2."}));
  EXPECT_EQ(spi[1].RP3AuftragWare, 150);
  EXPECT_EQ(spi[2].PV[SalzCode], 100);
  EXPECT_EQ(spi[2].Liebesliste[10], 1);

  SetzeSpSch(1, KenntSchlangengruben);
  SetzeSpSch(1, KenntGoldminen);
  spi[1].PV[SalzCode] = 200;
  // The second export of 200 covers the 150 still owed, so the mission ends. Gold rises from 1000
  // to 6000 and the friend is cleared. The knowledge switches set just before belong to this run,
  // whose expected report includes the note about snake pits and gold mines.
  XPProc(1, "8 4 200");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Ihr exportiert 200 e Salz zu Eurem ganz besonderen Kumpel Stamm 2.", "1 .RC *",
                   "1 Salz geliefert",
                   "1 Anmerkung: Das automatische Versklaven gilt übrigens auch für Schlangengruben "
                   "und Goldminen.",
                   "1 Für das Salz erhaltet Ihr einen Haufen ziemlich schäbiger alter Münzen (+5000 "
                   "Goldohren).",
                   "1 .RC *"}));
  EXPECT_EQ(spi[1].Gold, 6000);
  EXPECT_TRUE(LiesSpSch(1, RP3Sch));
  EXPECT_EQ(spi[1].RP3AuftragZsp, 0);

  // The friend's home no longer names it: the mission ends without reward.
  BuildWorld();
  spi[1].RP3AuftragZsp = 2;
  spi[1].RP3AuftragWare = 250;
  spi[1].PV[SalzCode] = 100;
  // The friend no longer has a home field. The mission is dropped, and neither salt nor gold
  // changes hands.
  spi[2].Feldnr = 0;
  XPProc(1, "8 4 100");
  EXPECT_EQ(TakeLines(), (Lines{"1 Euer Freund Stamm 2 ist leider nicht mehr. Schade..."}));
  EXPECT_EQ(spi[1].RP3AuftragZsp, 0);
  EXPECT_EQ(spi[1].RP3AuftragWare, 0);
  EXPECT_EQ(spi[1].PV[SalzCode], 100);
  EXPECT_EQ(spi[1].Gold, 1000);
}

// XR: spell 7 "Feuerball" in the spell table, one scroll of it with tribe 1.
class XRTest : public ExportTest {
 protected:
  // The spell table holds only spell 7. Tribe 1 has scroll 7 in slot 1 and scroll 9 in slot 2,
  // plus exactly the 2 Natternblut that one scroll export costs.
  void BuildWorld() override {
    ExportTest::BuildWorld();
    Spellanzahl = 1;
    Zaubi[1].Nummer = 7;
    Zaubi[1].Name = "Feuerball";
    SetzeSpSch(1, XRSch);
    spi[1].Spruchrolle[1] = 7;
    spi[1].Spruchrolle[2] = 9;
    spi[1].PV[NatternblutCode] = 2;
  }
};

TEST_F(XRTest, ChecksInOrderThenTheScrollChangesHands) {
  struct Case {
    const char* what;
    std::string order;
    // A capture-free lambda that changes the world before the order runs; nullptr leaves the world
    // as it is.
    void (*prepare)();
    Lines lines;
  };
  const std::vector<Case> table = {
      {"gate", "8 7", [] { LoescheSpSch(1, XRSch); },
       {"1 XR 8 7: Mit diesem Befehl können Eure Berater (noch) nichts anfangen. Allerdings "
        "weisen sie bei dieser Gelegenheit auf merkwürdige Geräusche in Eurem Burgkeller hin."}},
      {"no field", "0 7", nullptr, {"1 XR 0 7: Ihr habt keinen Landstrich als Ziel angegeben."}},
      {"no spell", "8 5", nullptr, {"1 XR 8 5: Ihr habt keinen gültigen Zauberspruch angegeben."}},
      {"no tribe", "2 7", nullptr, {"1 XR 2 7: In Land 2 (2) wohnt kein Stamm."}},
      {"no scroll", "8 7", [] { spi[1].Spruchrolle[1] = 0; },
       {"1 XR 8 7: Ihr besitzt keine Spruchrolle Feuerball."}},
      {"no Natternblut", "8 7", [] { spi[1].PV[NatternblutCode] = 1; },
       {"1 XR 8 7: Ihr habt nicht die erforderlichen zwei Einheiten Natternblut, die Euch der "
        "Export kostet."}},
      {"receiver full", "8 7", [] { for (auto& r : spi[2].Spruchrolle) r = 9; },
       {"1 XR 8 7: Stamm 2 hat bereits 20 Spruchrollen, so daß Ihr ihm keine weitere "
        "Spruchrolle exportieren könnt."}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    if (c.prepare) c.prepare();
    // A copy of the whole tribe record, so each refusal can be shown to cost no Natternblut and to
    // keep the scroll.
    const SpielerTyp before = spi[1];
    XRProc(1, c.order);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].PV[NatternblutCode], before.PV[NatternblutCode]);
    EXPECT_EQ(spi[1].Spruchrolle[1], before.Spruchrolle[1]);
  }
  BuildWorld();
  XRProc(1, "8 7");
  EXPECT_EQ(TakeLines(), (Lines{"1 Ihr exportiert eine Spruchrolle Feuerball zu Stamm 2.",
                                "2 Ihr erhaltet eine Spruchrolle Feuerball von Stamm 1."}));
  // The scroll from slot 2 moves up into the freed slot 1 and slot 2 is emptied. The receiver's
  // first slot holds spell 7, and both units of Natternblut are spent.
  EXPECT_EQ(spi[1].Spruchrolle[1], 9);
  EXPECT_EQ(spi[1].Spruchrolle[2], 0);
  EXPECT_EQ(spi[2].Spruchrolle[1], 7);
  EXPECT_EQ(spi[1].PV[NatternblutCode], 0);
}

}  // namespace
}  // namespace gub
