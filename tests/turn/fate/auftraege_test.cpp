/*
 * Tests how Auftraegeverteilen hands out temple missions and how AZProc gives one back. The
 * helpers build scripted draw sequences: kOrder fixes the tribes' order, Kind and Tribe give the
 * draw that selects a mission kind or a tribe, and Draws joins sequences in the order they are
 * consumed. Announcement builds the framed report a mission holder receives, and RowOf reads one
 * mission row so a whole row can be compared. In the fixture only tribe 1 has enough favours, so
 * most cases expect one mission for tribe 1 or none.
 */
#include "turn/fate/auftraege.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "schalter_welt.h"

namespace gub {
namespace {

using Row = std::array<int32_t, 6>;

// Zufall(5) swapping every place with the next: the tribes in the order
// 2, 3, 4, 5, 1.
const std::vector<double> kOrder = {0.0, 0.0, 0.0, 0.0};

// The draw that gives mission kind k.
double Kind(int k) { return (k - 0.5) / 14; }

// The draw that gives tribe t of five.
double Tribe(int t) { return (t - 0.5) / 5; }

// Takes the first list by value and appends the second, so calls can nest: kOrder, then the kind,
// then any target draws.
std::vector<double> Draws(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every mission report is wrapped the same way, each line prefixed with the holder's number: two
// opening lines, the headline, the body, and a closing RC line.
Lines Announcement(int h, const Lines& body) {
  const std::string n = std::to_string(h);
  Lines l = {n + " .pa 10", n + " .RC =",
             n + " \x1c"
                 "FTSonderauftrag! Wichtig! Eilig! Dringend!\x1c"
                 "ft"};
  l.insert(l.end(), body.begin(), body.end());
  l.push_back(n + " .RC =");
  return l;
}

// Copies entries 1 to 6 of row r into a zero-based array. The expected rows below show entry 1 as
// the holder, 2 as the kind, 4 as a target tribe and 5 as a target field.
Row RowOf(int r) {
  Row row{};
  for (int e = 1; e <= 6; ++e) row[e - 1] = all.Auftrag[r][e];
  return row;
}

// Tribe 1 alone qualifies (two favours); the others have none.
class AuftraegeTest : public test::SchalterWelt {
 protected:
  void BuildWorld() override {
    SchalterWelt::BuildWorld();
    // Two favours is the threshold the first test probes: tribe 2 with one favour is passed over.
    spi[1].Gunstbeweise = 2;
  }
};

TEST_F(AuftraegeTest, OnlyAQualifyingTribeDrawsAndAHeldKindGetsNoSecondDraw) {
  spi[2].Gunstbeweise = 1;  // too few favours
  spi[3].Gunstbeweise = 2;
  Auftraganfuegen(3, AuftrSchicktSpKarawane, 9, 1, 0, 0);  // holds a mission
  spi[4].Gunstbeweise = 2;
  MakeComputerLed(4);
  spi[5].Gunstbeweise = 2;
  feld[test::kHome[5]].Spielernr = 0;  // no longer exists
  // Only one kind draw is scripted, because tribe 1 is the only tribe that draws; tribes 2 to 5
  // are all excluded without drawing.
  ScriptRandom(Draws(kOrder, {Kind(13)}));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(), Announcement(1, {"1 [Blutzollauftrag] 500"}));
  // Tribe 1's mission is written to row 2 because row 1 already holds tribe 3's mission.
  EXPECT_EQ(RowOf(2), (Row{1, 13, 10, 0, 0, 0}));

  BuildWorld();
  spi[2].Gunstbeweise = 2;
  spi[3].Blutzoll = 99;
  Auftraganfuegen(3, AuftrBlutzoll, 9, 0, 0, 0);
  // tribes 2 and 1 both draw the kind tribe 3 holds: no mission this time
  ScriptRandom(Draws(kOrder, {Kind(13), Kind(13)}));
  spi[1].Blutzoll = 77;
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(), Lines{});
  EXPECT_EQ(SpielerAuftrag(2), 0);
  EXPECT_EQ(SpielerAuftrag(1), 0);
  // Blutzoll values stay as they were when no kind-13 mission is given, unlike in the next world,
  // where giving it resets the holder's value.
  EXPECT_EQ(spi[1].Blutzoll, 77);
  EXPECT_EQ(spi[3].Blutzoll, 99);

  BuildWorld();
  spi[2].Gunstbeweise = 2;
  spi[1].Blutzoll = 77;
  Auftraganfuegen(3, AuftrSchicktSpKarawane, 9, 1, 0, 0);
  // Tribe 2, first in kOrder, draws kind 7, which tribe 3 holds, and gets nothing and no second
  // draw; tribe 1 then draws 13 and gets it.
  ScriptRandom(Draws(kOrder, {Kind(7), Kind(13)}));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(SpielerAuftrag(2), 0);
  EXPECT_EQ(SpielerAuftrag(1), AuftrBlutzoll);
  EXPECT_EQ(spi[1].Blutzoll, 0);  // reset when the mission is given
  TakeLines();
}

TEST_F(AuftraegeTest, NoFreeRowVisitsNoTribe) {
  // With every row's first entry non-zero there is no free row, so no tribe is visited and the
  // kind draw stays unused.
  for (int r = 1; r <= Kfg.AuftragOg; ++r) all.Auftrag[r][1] = 99;
  ScriptRandom(Draws(kOrder, {Kind(13)}));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(AuftraegeTest, KillAndExpelDrawTheirTargetTenTimesAtMost) {
  // Ten draws that all name tribe 1 itself: the target search stops after ten tries, so the final
  // Tribe(2) is never used.
  std::vector<double> zehnmalSelbst(10, Tribe(1));
  ScriptRandom(Draws(Draws(kOrder, {Kind(1)}), Draws(zehnmalSelbst, {Tribe(2)})));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  EXPECT_EQ(TakeLines(), Lines{});
  EXPECT_EQ(SpielerAuftrag(1), 0);

  // Here the second try hits tribe 2, so two target draws are used and tribe 2 becomes entry 4.
  ScriptRandom(Draws(kOrder, {Kind(1), Tribe(1), Tribe(2)}));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(),
            Announcement(1, {"1 Davova Darizorovudada, der Euch schon so oft seine Gunst erwiesen "
                             "hat, verlangt von Euch, daß Ihr Stamm 2 aus Land 8 (8) tötet.",
                             "1 Wie Ihr das macht, bleibt Euch überlassen. Nur tot muß Stamm 2 "
                             "sein, und zwar möglichst bald.",
                             "1 Eine reiche Belohnung verspricht Euch Davova für diesen kleinen "
                             "Gefallen..."}));
  EXPECT_EQ(RowOf(1), (Row{1, 1, 10, 2, 0, 0}));

  BuildWorld();
  spi[2].Clan = 4;
  // A target in the holder's own clan is rejected on each of the ten draws, so no kill mission is
  // given.
  spi[1].Clan = 4;  // the same clan: no target
  ScriptRandom(Draws(Draws(kOrder, {Kind(1)}), std::vector<double>(10, Tribe(2))));
  Auftraegeverteilen();
  EXPECT_EQ(SpielerAuftrag(1), 0);

  BuildWorld();
  MakeComputerLed(3);
  // For kind 2, tribe 2 is drawn first but not taken; the computer-led tribe 3 is taken on the
  // second draw.
  ScriptRandom(Draws(kOrder, {Kind(2), Tribe(2), Tribe(3)}));
  Auftraegeverteilen();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(),
            Announcement(1, {"1 Davova Darizorovudada meint, Stamm 3 hat schon zu lange in Land 15 "
                             "(15) gelebt. Der Stamm sollte umziehen!",
                             "1 Wenn Ihr Stamm 3 vertreibt, werdet Ihr reich belohnt!"}));
  EXPECT_EQ(RowOf(1), (Row{1, 2, 10, 3, 0, 0}));
}

// Tribes 3, 4 and 5 are gone: tribe 2's home is the only other one.
void NurStamm2() {
  for (int sp : {3, 4, 5}) feld[test::kHome[sp]].Spielernr = 0;
}

TEST_F(AuftraegeTest, FieldTargetsOfTheKinds) {
  // The field searches draw from the generator; each world has one field
  // that fits.
  struct KindCase {
    const char* what;
    int kind;
    std::function<void()> prepare;
    Lines body;  // empty: no mission
    // row is the expected row 1; {} expects all zeros, since no mission was written.
    Row row;
  };
  const std::vector<KindCase> table = {
      {"3 the club",
       AuftrHoleDavovasKeule,
       [] {
         // Every tribe but 2 is put into clan 2, and tribe 2 becomes the target of kind 3.
         for (int sp : {3, 4, 5}) spi[sp].Clan = 2;
         spi[1].Clan = 2;
       },
       {"1 [Auftrag Penetrator Caputis]"},
       {1, 3, 10, 2, 0, 0}},
      {"4 the dragon to the one other home",
       AuftrSendeDracheZuSp,
       NurStamm2,
       {"1 Davova Darizorovudada, der Erzpriester des Hohen Tempels, würde es gerne sehen, wenn "
        "Ihr den Drachen mal bei Stamm 2 aus Land 8 (8) vorbeischicken könntet.",
        "1 Natürlich zum Stammeslandstrich, und ohne daß er gleich erschlagen wird!"},
       {1, 4, 10, 2, 0, 0}},
      {"5 unbelief",
       AuftrVerbreiteUnglaubenbeiSp,
       NurStamm2,
       {"1 Die Priester aller Tempel sind sich einig: Eigentlich sollte Stamm 2 aus Land 8 (8) "
        "schon längst der Ungläubigste sein.",
        "1 Aber er spendet immer so nett... Sobald Stamm 2 der Ungläubigste ist (vom nächsten "
        "Jahr an), werdet Ihr reich belohnt."},
       {1, 5, 10, 2, 0, 0}},
      {"7 a caravan",
       AuftrSchicktSpKarawane,
       NurStamm2,
       {"1 \"Schickt Stamm 2 aus Land 8 (8) eine Karawane!\", meint Davova Darizorovudada im "
        "Vertrauen zu Euch."},
       {1, 7, 10, 2, 0, 0}},
      {"4 no other home",
       AuftrSendeDracheZuSp,
       [] {
         // With tribe 2's home emptied as well, no other home is left, so kind 4 gives no mission.
         NurStamm2();
         feld[test::kHome[2]].Spielernr = 0;
       },
       {},
       {}},
      {"6 B human, A of another clan",
       AuftrMachtAZumUHvonB,
       [] {
         // Tribes 3 to 5 become computer-led, leaving tribe 2 as the only human tribe besides the
         // holder, and kind 6 gives no mission.
         for (int sp : {3, 4, 5}) MakeComputerLed(sp);
         spi[2].Oberherr = 0;
       },
       {},
       {}},
      {"8 a side castle of another tribe",
       AuftrErobertNebenburg,
       [] {
         // Tribe 1's own side castle on field 21 is passed over; field 20, held by tribe 4,
         // becomes entry 5, with tribe 4 as entry 4.
         feld[20].Kontrolleur = 4;
         feld[20].Burgklasse = 2;
         feld[21].Kontrolleur = 1;  // the holder's own
         feld[21].Burgklasse = 2;
       },
       {"1 Davova Darizorovudada möchte gerne, daß Ihr die Nebenburg in Land 20 (20) von "
        "Stamm 4 im Kampf erobert."},
       {1, 8, 10, 4, 20, 0}},
      {"9 the sea within 5.0",
       AuftrZieheDurchSee,
       [] {
         // Only field 6 lies within 5.0 of home; the next row has only field 12 as sea and gives
         // no mission.
         feld[6].Terrainart = See;   // (6, 1): 5.0 from home
         feld[12].Terrainart = See;  // (6, 2): 5.1
       },
       {"1 Davova Darizorovudada möchte gerne, daß Ihr das Geheimnis von Land 6 (6) erkundet.",
        "1 Zieht mit einem Heer durch dieses Seefeld und seid gewarnt: Nehmt genügend Gubs "
        "mit, um die Probe zu bestehen."},
       {1, 9, 10, 0, 6, 0}},
      {"9 no sea near", AuftrZieheDurchSee, [] { feld[12].Terrainart = See; }, {}, {}},
      {"9 not with a golem at home",
       AuftrZieheDurchSee,
       [] {
         feld[6].Terrainart = See;
         // A golem switch on field 1 rules out kind 9 even though field 6 is sea.
         SetzeFeldSch(1, GolemSchalter);
       },
       {},
       {}},
      {"10 no volcano", AuftrMacheRinge, [] { SetzeSpSch(1, BProduktSch); }, {}, {}},
      {"10 the volcano",
       AuftrMacheRinge,
       [] {
         // Kind 10 needs both the B-product switch and a volcano. The rows before and after each
         // lack one of them and give no mission, while this one names the volcano field 20 as
         // entry 5.
         SetzeSpSch(1, BProduktSch);
         all.Vulkanort = 20;
       },
       {"1 Davova Darizorovudada gibt Euch den Auftrag, sieben Ringe der Macht herzustellen.",
        "1 Dazu müßt Ihr zunächst sieben Ringe schmieden und sie dann in den Vulkan, der in "
        "Land 20 (20) steht, werfen (exportieren).",
        "1 Wie Ihr Ringe schmiedet, müßt Ihr noch herausfinden. Ihr solltet dazu genügend "
        "Expensium, Tinktur, Glibber und Diamanten produzieren; dann werdet Ihr es zu "
        "gegebener Zeit erfahren."},
       {1, 10, 10, 0, 20, 0}},
      {"10 without the B products", AuftrMacheRinge, [] { all.Vulkanort = 20; }, {}, {}},
      {"11 the elves",
       AuftrToeteElben,
       [] {
         // Fields 20 and 21 are forest, with a castle class on 21; field 20 becomes the mission's
         // field.
         feld[20].Terrainart = Wald;
         feld[21].Terrainart = Wald;
         feld[21].Burgklasse = 1;
       },
       {"1 [Elbenauftrag] Land 20 (20)"},
       {1, 11, 10, 0, 20, 0}},
      {"12 a vassal to be",
       AuftrUnterwA,
       [] {
         // Tribes 2 to 4 already serve tribe 1, so tribe 5 is the only tribe left to subdue.
         for (int sp : {2, 3, 4}) spi[sp].Oberherr = 1;
       },
       {"1 Ein keuchender Bote überbringt Euch eine Eilsteintafel von Davova Darizorovudada.",
        "1 Darauf ist mit Drachenblut eingeätzt, daß Ihr Stamm 5 aus Land 36 (36) unterwerfen "
        "sollt.",
        "1 Euer Auftrag ist erfüllt, wenn Stamm 5 am Ende des Jahres - nach den Empörungen - "
        "Euer Unterhäuptling ist."},
       {1, 12, 10, 5, 0, 0}},
      {"14 an archmage by switch 44",
       AuftrBesiegeErzMagier,
       [] {
         // The holder has the archmage switch. Tribe 2 has only a name left and is passed over,
         // while tribe 4 with the switch becomes the target; the last row, without the holder's
         // switch, gives nothing.
         SetzeSpSch(1, ErzmagierSch);
         SetzeSpSch(4, ErzmagierSch);
         spi[2].Erzmagier.Name = "Alter";  // lost its archmage, kept the name
       },
       {"1 Der Erzmagier von Stamm 4 aus Land 22 (22) hat heimlich eine Fratze beim letzten "
        "Tempelgang gezogen.",
        "1 Dafür verdient er eine Lektion, meint Davova.",
        "1 Laßt Euren Erzmagier den Ungläubigen in einem Duell zurechtweisen!"},
       {1, 14, 10, 4, 0, 0}},
      {"14 not without one's own",
       AuftrBesiegeErzMagier,
       [] { SetzeSpSch(4, ErzmagierSch); },
       {},
       {}},
  };
  for (const KindCase& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    c.prepare();
    ScriptRandom(Draws(kOrder, {Kind(c.kind)}));
    Auftraegeverteilen();
    // A case with an empty body expects no report lines at all, not an empty announcement.
    EXPECT_EQ(TakeLines(), c.body.empty() ? Lines{} : Announcement(1, c.body));
    EXPECT_EQ(RowOf(1), c.row);
  }
}

TEST_F(AuftraegeTest, KindSixNamesTwoHumanTribes) {
  for (int sp : {4, 5}) MakeComputerLed(sp);
  spi[2].Oberherr = 3;  // B and A in a vassalage: no pair
  ScriptRandom(Draws(kOrder, {Kind(6)}));
  Auftraegeverteilen();
  EXPECT_EQ(SpielerAuftrag(1), 0);

  // With the vassalage removed, the human tribes 2 and 3 form the pair, and the test accepts
  // either order of B and A.
  spi[2].Oberherr = 0;
  ScriptRandom(Draws(kOrder, {Kind(6)}));
  Auftraegeverteilen();
  // AuftrPar(6, 4) and AuftrPar(6, 5) give the two named tribes, which the report uses as B and A.
  const int32_t B = AuftrPar(6, 4);
  const int32_t A = AuftrPar(6, 5);
  EXPECT_TRUE((B == 2 && A == 3) || (B == 3 && A == 2)) << B << " " << A;
  const std::string b = "Stamm " + std::to_string(B);
  const std::string a = "Stamm " + std::to_string(A);
  // Each name in the report is followed by that tribe's home: field 8 for tribe 2 and field 15 for
  // tribe 3.
  const std::string heimB = B == 2 ? " aus Land 8 (8)" : " aus Land 15 (15)";
  const std::string heimA = A == 2 ? " aus Land 8 (8)" : " aus Land 15 (15)";
  EXPECT_EQ(
      TakeLines(),
      Announcement(1, {"1 Davova Darizorovudada hat mit " + b + heimB + " etwas besonderes vor.",
                       "1 Ihr werdet reich belohnt, wenn " + b + " Unterhäuptling von " + a +
                           heimA + " wird.",
                       "1 Wie Ihr das macht (und ob Ihr das selbst macht oder andere machen "
                       "laßt), ist Davova egal."}));
}

TEST_F(AuftraegeTest, AZGivesTheMissionBack) {
  // Without AZSch the order is reported as unknown, and with it but no mission the tribe is told
  // so. Giving a mission back clears tribe 1's mission and its row 2, while tribe 2's mission in
  // row 1 stays.
  Run(AZProc,
      {
          {"unknown order", nullptr, "", {"1 [Keinen solchen Befehl] AZ"}},
          {"no mission", [] { SetzeSpSch(1, AZSch); }, "", {"1 AZ: Ihr habt keinen Auftrag."}},
          {"given back",
           [] {
             SetzeSpSch(1, AZSch);
             Auftraganfuegen(2, AuftrBlutzoll, 9, 0, 0, 0);
             Auftraganfuegen(1, AuftrUnterwA, 9, 3, 0, 0);
           },
           "",
           {"1 [Auftrag zurückgeben]"},
           [] {
             EXPECT_EQ(SpielerAuftrag(1), 0);
             EXPECT_EQ(RowOf(2), Row{});
             EXPECT_EQ(SpielerAuftrag(2), AuftrBlutzoll);
           }},
      });
}

TEST_F(AuftraegeTest, TheSyntaxTestTakesAZAlone) {
  all.Spielnr = 5;  // the game of the syntax test's block
  Kfg.MaxZuege = 20;
  EXPECT_EQ(ShippedSyntax("AZ"), 0);
  // A number after AZ is rejected as too many parameters.
  EXPECT_EQ(ShippedSyntax("AZ 3"), ZuvieleParameter);
}

}  // namespace
}  // namespace gub
