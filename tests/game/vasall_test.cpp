/*
 * Tests the vassal and death rules. They cover making one tribe the sub-chief of another, the war
 * drum and zombie switches, murder rewards and missions, death notices, extermination with or
 * without a handover, the archmage leaving, holy war armies and the golem and moloch notes.
 * VassalTest builds a 4 x 4 world with four tribes, opens the message file in memory and loads the
 * explanation file. Each test then compares MdZeilen, the message lines each starting with a
 * number, against an expected list and checks the spi, feld and mission state.
 */
#include "game/vasall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "game/namgen.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/expl_file.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Tribes 1..4 at home on fields 1, 6, 16 and 11 of a 4 x 4 map, the
// message file in memory and the explanation file of the rule tests.
class VassalTest : public test::GameTest {
 protected:
  // Zugnr 20 is the current year that mission ages are measured against. file_ is reset before
  // emplace, so tests that rerun SetUp in a loop get a fresh explanation file.
  void SetUp() override {
    GameTest::SetUp();
    test::MakeWorld(4, 4, 4);
    test::PlaceTribe(1, 1);
    test::PlaceTribe(2, 6);
    test::PlaceTribe(3, 16);
    test::PlaceTribe(4, 11);
    all.Zugnr = 20;
    MdImSpeicherOeffnen();
    file_.reset();
    file_.emplace(test::kRuleTopics);
  }

  // Links vassal to lord directly in the tables, without any message: it sets the vassal's
  // Oberherr and raises the lord's UnterhZahl, the pair MacheUnterhaeuptling keeps in step.
  static void Serves(int32_t vassal, int32_t lord) {
    spi[vassal].Oberherr = static_cast<int16_t>(lord);
    ++spi[lord].UnterhZahl;
  }

  // Held in an optional so it can be rebuilt each time SetUp reruns.
  std::optional<test::ExplanationFile> file_;
};

// Marker pairs that bracket some names and sentences in the expected lines.
const std::string FT = "\x1c" "FT";
const std::string ft = "\x1c" "ft";

// ---- Vassalage -------------------------------------------------------------------------

TEST_F(VassalTest, AVassalOfAVassalServesTheOverlord) {
  // Tribe 1, lord of 4, becomes sub-chief of 2, whose vassal 3 fought for it. Afterwards 1, 3 and
  // 4 all serve 2, so 2 counts 3 vassals and 1 none. 4's Abfallkand of 3 becomes 1 by integer
  // halving.
  Serves(3, 2);
  Serves(4, 1);  // 1's own vassal passes along
  spi[4].Abfallkand = 3;
  MacheUnterhaeuptling(1, 3);
  const Lines lines = {
      "3 Ihr habt Euch tapfer für Euren Oberherrn geschlagen.",
      "2 ",
      "2 Stamm 3 hat sich tapfer für Euch geschlagen.",
      "2 " + FT + "Stamm 1" + ft + " wird Euer Unterhäuptling.",
      "1 Ihr werdet Unterhäuptling von Stamm 2.",
      "4 ",
      "4 Euer Oberherr beugt sich " + FT + "Stamm 2, Eurem neuen Oberherrn." + ft,
      "2 " + FT + "Stamm 4" + ft + " wird Euer Unterhäuptling.",
  };
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(spi[1].Oberherr, 2);
  EXPECT_EQ(spi[4].Oberherr, 2);
  EXPECT_EQ(spi[3].Oberherr, 2);
  EXPECT_EQ(spi[2].UnterhZahl, 3);
  EXPECT_EQ(spi[1].UnterhZahl, 0);
  EXPECT_EQ(spi[1].Abfallkand, 1);  // its former vassal count
  EXPECT_EQ(spi[4].Abfallkand, 1);  // halved
  EXPECT_EQ(spi[3].Abfallkand, 1);  // credited for the fight
}

// Tribe 1 leaves lord 3 for 2: 3's count falls back to 0, and 3 is told whom it lost it to.
TEST_F(VassalTest, TheFormerOverlordLosesItsVassal) {
  Serves(1, 3);
  MacheUnterhaeuptling(1, 2);
  const Lines lines = {
      "2 " + FT + "Stamm 1" + ft + " wird Euer Unterhäuptling.",
      "1 Ihr werdet Unterhäuptling von Stamm 2.",
      "3 ",
      "3 Ihr verliert " + FT + "Stamm 1" + ft + " an Stamm 2.",
  };
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(spi[3].UnterhZahl, 0);
  EXPECT_EQ(spi[2].UnterhZahl, 1);
  EXPECT_EQ(spi[1].Oberherr, 2);
}

// In every case the would-be lord already serves the would-be vassal, directly or through others.
// The call must then write only one line starting "9998 " and leave all four records unchanged.
TEST_F(VassalTest, NoTribeBecomesItsOwnOverlord) {
  struct Case {
    const char* what;
    int32_t diener, herr;
    std::vector<std::pair<int, int>> chain;  // (vassal, lord)
  };
  const Case cases[] = {
      {"itself", 1, 1, {}},
      {"its own vassal", 1, 2, {{2, 1}}},
      {"a vassal of its vassal", 1, 3, {{3, 2}, {2, 1}}},
      {"deeper down the chain", 1, 4, {{4, 3}, {3, 2}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp reruns so each case starts from a fresh world and message file.
    SetUp();
    for (auto [vassal, lord] : c.chain) Serves(vassal, lord);
    std::vector<SpielerTyp> before;
    for (int p = 1; p <= 4; ++p) before.push_back(spi[p]);
    MacheUnterhaeuptling(c.diener, c.herr);
    ASSERT_EQ(MdZeilen().size(), 1u);
    EXPECT_EQ(MdZeilen()[0].substr(0, 5), "9998 ");
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(spi[p], before[p - 1]) << p;
  }
}

// Tribe 3 holds the mission to make 1 a sub-chief of 2. Fulfilling it raises its favour from 1 to
// 2, sets RuteZelvorns and frees the mission.
TEST_F(VassalTest, TheSubChiefMissionIsFulfilled) {
  Auftraganfuegen(3, AuftrMachtAZumUHvonB, 12, 1, 2, 0);
  spi[3].Gunstbeweise = 1;
  MacheUnterhaeuptling(1, 2);
  const Lines lines = {
      "2 " + FT + "Stamm 1" + ft + " wird Euer Unterhäuptling.",
      "1 Ihr werdet Unterhäuptling von Stamm 2.",
      "3 .pa 3",
      "3 ========================= ",
      "3 =   AUFTRAG ERFÜLLT!    = ",
      "3 ========================= ",
      "3  ",
      "3 Davova Darizorovudada ist angemessen begeistert, daß Stamm 1 Unterhäuptling von Stamm 2 "
      "geworden ist.",
      "3 Er erweist Euch seine Gunst.",
      "3 Außerdem gibt Euch Davova Darizorovudada die Rute Zelvorns.",
      "3 Rute-Text",
  };
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(spi[3].Gunstbeweise, 2);
  EXPECT_TRUE(LiesSpSch(3, RuteZelvorns));
  EXPECT_FALSE(Auftragschonvergeben(AuftrMachtAZumUHvonB));
}

// The mission names 1 and 4, so making 1 a sub-chief of 2 writes only the two usual lines and the
// mission stays given.
TEST_F(VassalTest, TheSubChiefMissionNeedsBothTargets) {
  Auftraganfuegen(3, AuftrMachtAZumUHvonB, 12, 1, 4, 0);
  MacheUnterhaeuptling(1, 2);
  EXPECT_EQ(MdZeilen().size(), 2u);
  EXPECT_TRUE(Auftragschonvergeben(AuftrMachtAZumUHvonB));
}

// 0, -1, 5 and 9999 name no tribe of this four-tribe world. No entry point may write a line or
// change a tribe record for them.
TEST_F(VassalTest, NumbersThatNameNoTribeChangeNothing) {
  for (int32_t bad : {0, -1, 5, 9999}) {
    SCOPED_TRACE(bad);
    SetUp();
    std::vector<SpielerTyp> tribes;
    for (int p = 1; p <= 4; ++p) tribes.push_back(spi[p]);
    MacheUnterhaeuptling(bad, 2);
    MacheUnterhaeuptling(2, bad);
    Kriegstrommelsetzen(bad);
    Zombiesetzen(bad);
    Mordkontrolle(bad, 2);
    Mordkontrolle(2, bad);
    OHundUHbenachrichtigen(bad);
    Erzmagierloeschen(bad);
    DjihadDoubler(bad, 2);
    DjihadDoubler(2, bad);
    BringeSpielerUm(1, bad, "Pest");
    Ausrotten(1, bad, true);
    EXPECT_TRUE(MdZeilen().empty());
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(spi[p], tribes[p - 1]) << p;
  }
}

// ---- War drum and zombies ---------------------------------------------------------------

TEST_F(VassalTest, TheWarDrum) {
  // Tribe 1 serves 2, so the first blessing also tells the lord about halved recruiting costs. A
  // second call while the switch is held writes nothing.
  Serves(1, 2);
  Kriegstrommelsetzen(1);
  Kriegstrommelsetzen(1);  // held: nothing more
  const Lines first = {
      "1 Trommel-Text",
      "2 Euer Unterhäuptling Stamm 1 braucht nur noch die Hälfte für die Anwerbung von Soldaten "
      "und Säldnern zu zahlen - das gilt auch für die Oberherrnabgabe.",
      "9999 Die Kriegstrommel von Stamm 1 wird geweiht."};
  EXPECT_EQ(MdZeilen(), first);
  EXPECT_TRUE(LiesSpSch(1, Kriegstrommel));
  EXPECT_TRUE(LiesSpSch(1, KenntKriegstrommel));

  // With the drum switch cleared, KenntKriegstrommel still set and no overlord, the blessing uses
  // the repeat wording and tells no lord.
  MdImSpeicherOeffnen();
  LoescheSpSch(1, Kriegstrommel);
  spi[1].Oberherr = 0;
  Kriegstrommelsetzen(1);
  const Lines again = {"1 Davova Darizorovudada weiht Eure Kriegstrommel ein weiteres Mal.",
                       "9999 Die Kriegstrommel von Stamm 1 wird geweiht."};
  EXPECT_EQ(MdZeilen(), again);
}

// Once Zombiemeister is set, a second call writes nothing.
TEST_F(VassalTest, ZombieMasterOnce) {
  Zombiesetzen(2);
  Zombiesetzen(2);
  EXPECT_EQ(MdZeilen(), Lines{"2 Zombies 500"});
  EXPECT_TRUE(LiesSpSch(2, Zombiemeister));
}

// ---- Murder -------------------------------------------------------------------------------

TEST_F(VassalTest, AMurderWithBountyAndMissionReward) {
  // Tribe 1 murders 2 with every reward in play: the death ray switch, a bounty of 300, a kill
  // mission and two fields that 2 controls besides its home.
  SpielerTyp& m = spi[1];
  m.Gold = 1000;
  m.Glaube = 50;
  SetzeSpSch(1, TodesstrahlSch);
  spi[2].Kopfgeld = 300;
  spi[2].Hitliste[10] = 3;
  spi[2].Bestecher = 4;
  spi[3].Bestecher = 2;
  feld[7].Kontrolleur = 2;
  feld[8].Kontrolleur = 2;
  Auftraganfuegen(1, AuftrBringeSpUm, 10, 2, 0, 0);  // dealt in year 10, now 20
  ScriptRandom({0.55});  // faith: 7 × 0.55 + 7 = 10.85
  Mordkontrolle(1, 2);
  const Lines lines = {
      "1 Der Mord hat Euch geheilt: Ihr werdet nicht am nächsten TODESSTRAHL sterben.",
      "1 Ihr erhaltet 300 G Kopfgeld für Euren Mord.",
      "1 === MISSION ERFÜLLT! ===",
      "1 Ihr seid der kleinen Bitte Davovas nachgekommen indem Ihr Stamm 2 umgebracht habt.",
      "1 Als Belohnung erhaltet Ihr 5000 Goldohren. Außerdem fallen Euch alle kontrollierten "
      "Landstriche Eures Opfers zu (bis auf den Stammeslandstrich).",
      "1 Selbstverständlich sind Zelvorns Priester ziemlich angetan - Euer Glaubensniveau steigt "
      "um 10 Punkte.",
      "1 Trommel-Text",
      "9999 Die Kriegstrommel von Stamm 1 wird geweiht.",
      "1 Killfaktor-Text",
  };
  EXPECT_EQ(MdZeilen(), lines);
  // The gold adds the bounty of 300 and the 5000 that a ten-year-old mission pays.
  EXPECT_EQ(m.Gold, 1000 + 300 + 5000);
  // The faith gain of 10.85 is cut to 10, so Glaube goes from 50 to 60.
  EXPECT_EQ(m.Glaube, 60);
  EXPECT_TRUE(m.WNSchalter[4]);
  EXPECT_FALSE(LiesSpSch(1, TodesstrahlSch));
  EXPECT_EQ(spi[2].Kopfgeld, 0);
  EXPECT_EQ(spi[2].Hitliste[10], 0);
  EXPECT_EQ(spi[2].Bestecher, 0);
  EXPECT_EQ(spi[3].Bestecher, 0);
  // Fields 7 and 8 pass to the murderer.
  EXPECT_EQ(feld[7].Kontrolleur, 1);
  EXPECT_EQ(feld[8].Kontrolleur, 1);
  EXPECT_EQ(feld[6].Kontrolleur, 2);  // the home stays
  EXPECT_FALSE(Auftragschonvergeben(AuftrBringeSpUm));
  EXPECT_EQ(m.Killfaktor, 1);
  EXPECT_EQ(m.Gekillte, 1);
}

// Rewards by year dealt, with the current year 20: years 19, 20 and 21 pay 50000, year 10 pays
// 5000 and year 0 pays 2500. Glaube starts at 99 so no faith line appears.
TEST_F(VassalTest, TheMissionRewardShrinksWithTheYears) {
  struct Case {
    int32_t dealt, reward;
  };
  for (const Case& c : {Case{20, 50000}, Case{21, 50000}, Case{19, 50000}, Case{10, 5000},
                        Case{0, 2500}}) {
    SCOPED_TRACE(c.dealt);
    SetUp();
    spi[1].Glaube = 99;  // no faith line
    Auftraganfuegen(1, AuftrBringeSpUm, c.dealt, 2, 0, 0);
    Mordkontrolle(1, 2);
    EXPECT_EQ(spi[1].Gold, c.reward);
  }
}

// The mission belongs to 3 while 1 does the killing. So 3 fails and loses both favour points, the
// mission is freed, and 1 gets no WNSchalter[4].
TEST_F(VassalTest, AnotherHoldersKillMissionFails) {
  Auftraganfuegen(3, AuftrBringeSpUm, 12, 2, 0, 0);
  spi[3].Gunstbeweise = 2;
  LoescheSpSch(2, Menschschalter);  // a computer-led victim
  Mordkontrolle(1, 2);
  const Lines lines = {
      "3 === VERSAGT! ===",
      "3 Die kleine Bitte Davovas aus dem 12. Jahr war doch so leicht zu erfüllen, wie Stamm 1 "
      "beweist!",
      "3 Bah! Davova mag Euch nicht mehr.",
      "1 Killfaktor-Text",
  };
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(spi[3].Gunstbeweise, 0);
  EXPECT_FALSE(Auftragschonvergeben(AuftrBringeSpUm));
  EXPECT_FALSE(spi[1].WNSchalter[4]);
}

// Four murders in a row, each with its own kill factor lines. The second and third each bring a
// medal and the fourth none, leaving two medals and Killfaktor 4.
TEST_F(VassalTest, KillFactorAndMurderMedals) {
  const Lines expected[] = {
      {"1 Killfaktor-Text"},
      {"1 Faktor 1.02", "1 .RC .", "1 Orden-Text",
       "1 Orden: der Marschallsstab für Mord und Meuchelei", "1 .RC ."},
      {"1 Faktor 1.03", "1 .RC .", "1 Orden: " + Ordensname[DreifachtaeterOrd], "1 .RC ."},
      {"1 Faktor 1.04"},
  };
  for (const Lines& lines : expected) {
    MdImSpeicherOeffnen();
    Mordkontrolle(1, 2);
    EXPECT_EQ(MdZeilen(), lines);
  }
  EXPECT_EQ(spi[1].Killfaktor, 4);
  EXPECT_EQ(spi[1].Gekillte, 4);
  EXPECT_EQ(Ordenszahl(1), 2);
}

// ---- Death ---------------------------------------------------------------------------------

const Lines kCross = {
    "9999 .PA 7",
    "9999 ┌─────────────────┐ ",
    "9999 │   ║    ║    ║   │",
    "9999 │  ═╬═  ═╬═  ═╬═  │",
    "9999 │   ║    ║    ║   │",
    "9999 │   ║    ║    ║   │",
    "9999 └─────────────────┘ ",
};

// The notice is the cross, the tribe's land line, an empty line and a line starting with 9998.
TEST_F(VassalTest, TheDeathNotice) {
  Totenkreuz(2);
  Lines lines = kCross;
  lines.push_back("9999 Stamm 2 aus Land 6 (6) stirbt.");
  lines.push_back("9999 ");
  lines.push_back("9998 Spieler 2 (Stamm 2) ist gestorben.");
  EXPECT_EQ(MdZeilen(), lines);
}

// Tribe 2 dies with lord 1 and vassals 3 and 4. The lord is told and loses its count, both vassals
// are freed, 3's Abfallkand is cleared, and the death notice follows.
TEST_F(VassalTest, OverlordAndVassalsOfTheDeadAreTold) {
  Serves(2, 1);
  Serves(3, 2);
  Serves(4, 2);
  spi[3].Abfallkand = 2;
  OHundUHbenachrichtigen(2);
  Lines lines = {"1 Euer Unterhäuptling Stamm 2 stirbt.", "3 Euer Oberherr stirbt. Ihr seid frei.",
                 "4 Euer Oberherr stirbt. Ihr seid frei."};
  lines.insert(lines.end(), kCross.begin(), kCross.end());
  lines.push_back("9999 Stamm 2 aus Land 6 (6) stirbt.");
  lines.push_back("9999 ");
  lines.push_back("9998 Spieler 2 (Stamm 2) ist gestorben.");
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(spi[1].UnterhZahl, 0);
  EXPECT_EQ(spi[2].Oberherr, 0);
  EXPECT_EQ(spi[2].UnterhZahl, 0);
  EXPECT_EQ(spi[3].Oberherr, 0);
  EXPECT_EQ(spi[3].Abfallkand, 0);
  EXPECT_EQ(spi[4].Oberherr, 0);
}

// Loads the shipped name data so a successor can be named; TearDown resets the name generator
// again.
class KillTest : public VassalTest {
 protected:
  void SetUp() override {
    VassalTest::SetUp();
    InitZufallsnamen(std::string(GUB_SOURCE_DIR) + "/data/GUBNAMEN");
  }
  void TearDown() override {
    NamGenUnitInit();
    VassalTest::TearDown();
  }

  // The lines of BringeSpielerUm up to the murder consequences.
  static Lines Opening(int32_t zsp) {
    // Builds the header sent to the killed tribe (a blank line, a page mark, a ruled banner and
    // another blank line), then appends the cross.
    const std::string z = std::to_string(zsp);
    const std::string rule = z + " ----------------------------------------------";
    Lines lines = {z + " ", z + " .pa 4", rule, z + " Hier beginnt der Bericht für Euren Nachfolger:",
                   rule, z + " "};
    lines.insert(lines.end(), kCross.begin(), kCross.end());
    return lines;
  }
};

TEST_F(KillTest, DeathByNobody) {
  // With AutoName off, the successor's name is asked for; the recorder answers Esc once its queued
  // key is used.
  AutoName = false;
  test::KeyRecorder keys({}, test::KeyRecorder::WhenDone::AnswerEsc);
  keys.Push("x");  // the name check: any other key keeps the proposal
  BringeSpielerUm(0, 2, "Pest");
  ASSERT_GE(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "Name für Pest-Nachfolge-Bitgub 2:"));
  const std::string name = spi[2].Spielername;
  EXPECT_FALSE(name.empty());
  // The proposed name is all upper case.
  EXPECT_EQ(name, UpString(name));
  Lines lines = Opening(2);
  lines.push_back("9999 Stamm 2 aus Land 6 (6) stirbt.");
  lines.push_back("9999 ");
  lines.push_back("9998 Spieler 2 (Stamm 2) ist gestorben.");
  lines.push_back("9999 In Land 6 (6) wird der Bit-Gub " + name +
                  " als neuer Stammesführer eingesetzt.");
  EXPECT_EQ(MdZeilen(), lines);
  // The killed tribe gets Getoetetschalter 2 and loses Menschschalter.
  EXPECT_EQ(spi[2].Getoetetschalter, 2);
  EXPECT_FALSE(LiesSpSch(2, Menschschalter));
}

TEST_F(KillTest, DeathByAMurderer) {
  // With AutoName on no key is needed, and the murderer's consequences follow the opening, its
  // kill factor line three lines after it.
  AutoName = true;
  BringeSpielerUm(3, 2, "Mord");
  const Lines& lines = MdZeilen();
  const Lines opening = Opening(2);
  ASSERT_GT(lines.size(), opening.size() + 4);
  EXPECT_TRUE(std::equal(opening.begin(), opening.end(), lines.begin()));
  EXPECT_EQ(lines[opening.size() + 3], "3 Killfaktor-Text");  // the murder consequences
  EXPECT_EQ(spi[3].Gekillte, 1);
  EXPECT_EQ(spi[2].Getoetetschalter, 2);
}

// ---- Extermination ---------------------------------------------------------------------------

TEST_F(VassalTest, ExterminationWithAndWithoutHandOver) {
  // Both runs kill tribe 2 with 1 as killer; the handover flag decides whether 2's fields go to 1
  // or to nobody. Missions tied to 2 fail for 3 and 4, while 1's mission aimed at 3 stays given.
  for (bool uebergabe : {false, true}) {
    SCOPED_TRACE(uebergabe);
    SetUp();
    FeldTyp& f = feld[7];
    f.Kontrolleur = 2;
    f.Feldzugart = 4;
    f.Bewegungsziel = 1;
    f.Unterstuetzter = 3;
    f.Seequerungen = 5;
    for (FieldSwitch s : {GolemSchalter, MoralMystik, FestungSch, Scheinfrosch})
      SetzeFeldSch(7, s);
    SetzeFeldSch(7, Schirmschalter);  // no monster, no mystic mark
    feld[10].Gubhortbesitzer = 2;
    feld[10].Gubhortstaerke = 500;
    Auftraganfuegen(3, AuftrSchicktSpKarawane, 14, 2, 0, 0);
    Auftraganfuegen(4, AuftrMachtAZumUHvonB, 15, 3, 2, 0);
    Auftraganfuegen(1, AuftrBringeSpUm, 16, 3, 0, 0);  // aimed elsewhere
    // 3 starts with 5 favour points and loses 3 for the failed mission, ending at 2.
    spi[3].Gunstbeweise = 5;
    Ausrotten(1, 2, uebergabe);
    const Lines lines = {
        "3 === VERSAGT! ===",
        "3 Durch den Tod von Stamm 2 ist Eure Chance vertan, Davova Darizorovudada den kleinen, "
        "im 14. Jahr erbetenen Gefallen zu tun.",
        "3 Bah! Davova mag Euch nicht mehr.",
        "4 === VERSAGT! ===",
        "4 Durch den Tod von Stamm 2 ist Eure Chance vertan, Davova Darizorovudada den kleinen, "
        "im 15. Jahr erbetenen Gefallen zu tun.",
    };
    EXPECT_EQ(MdZeilen(), lines);
    EXPECT_EQ(spi[3].Gunstbeweise, 2);
    EXPECT_FALSE(Auftragschonvergeben(AuftrSchicktSpKarawane));
    EXPECT_FALSE(Auftragschonvergeben(AuftrMachtAZumUHvonB));
    EXPECT_TRUE(Auftragschonvergeben(AuftrBringeSpUm));
    const int16_t neu = uebergabe ? 1 : 0;
    EXPECT_EQ(f.Kontrolleur, neu);
    EXPECT_EQ(feld[6].Kontrolleur, neu);
    EXPECT_EQ(f.Feldzugart, 0);
    EXPECT_EQ(f.Bewegungsziel, 0);
    EXPECT_EQ(f.Unterstuetzter, 0);
    EXPECT_EQ(feld[10].Gubhortbesitzer, 0);
    EXPECT_EQ(feld[10].Gubhortstaerke, 0);
    for (FieldSwitch s : {GolemSchalter, MoralMystik, FestungSch, Scheinfrosch})
      EXPECT_EQ(LiesFeldSch(7, s), uebergabe) << s;
    EXPECT_TRUE(LiesFeldSch(7, Schirmschalter));
    // Seequerungen stays 5 with a handover and drops to 2 without one.
    EXPECT_EQ(f.Seequerungen, uebergabe ? 5 : 2);
  }
}

// With all 80 field switches set, exactly the twelve listed are cleared and the rest stay, while
// Seequerungen drops from 7 to 3.
TEST_F(VassalTest, MonstersAndMysticMarksCleared) {
  for (int s = 1; s <= 80; ++s) SetzeFeldSch(3, static_cast<FieldSwitch>(s));
  feld[3].Seequerungen = 7;
  LoescheMonsterUndMystik(3);
  std::vector<int> cleared;
  for (int s = 1; s <= 80; ++s)
    if (!LiesFeldSch(3, static_cast<FieldSwitch>(s))) cleared.push_back(s);
  EXPECT_EQ(cleared, (std::vector<int>{5, 6, 7, 11, 14, 15, 16, 17, 18, 32, 38, 41}));
  EXPECT_EQ(feld[3].Seequerungen, 3);
}

// ---- Archmage, holy war, golems and molochs -------------------------------------------------

TEST_F(VassalTest, TheArchmageLeaves) {
  // Tribe 2 has an archmage and 4 a mission to beat it. The archmage is announced leaving, its
  // record is emptied and 4's mission ends.
  SetzeSpSch(2, ErzmagierSch);
  spi[2].Erzmagier.Name = "Zarbo";
  spi[2].Erzmagier.Angriff = 9;
  Auftraganfuegen(4, AuftrBesiegeErzMagier, 3, 2, 0, 0);
  Erzmagierloeschen(2);
  const Lines lines = {
      "2 Euer Erzmagier verabschiedet sich aus diesem garstigen Land.",
      "9999 Der Erzmagier Zarbo verläßt Land 6 (6).",
      "4 Leider ist inzwischen der Erzmagier von Stamm 2 gestorben, so daß sich Euer Auftrag "
      "erledigt hat.",
  };
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_FALSE(LiesSpSch(2, ErzmagierSch));
  EXPECT_EQ(spi[2].Erzmagier, ErzmagierTyp{});
  EXPECT_FALSE(Auftragschonvergeben(AuftrBesiegeErzMagier));

  MdImSpeicherOeffnen();
  spi[3].Erzmagier.Name = "Rest";  // no archmage switch: only cleared
  Erzmagierloeschen(3);
  EXPECT_TRUE(MdZeilen().empty());
  EXPECT_EQ(spi[3].Erzmagier, ErzmagierTyp{});
}

// Each army is given its field, controller, campaign type, target and supported field. Only tribe
// 1's armies of type 4 or 5 aimed at 2's home 6, or of type 1 supporting a field 1 controls, get
// DjihadRage.
TEST_F(VassalTest, HolyWarDoublesTheArmiesMarchingOnTheTarget) {
  struct Army {
    int f, kontrolleur, art, ziel, unterstuetzt;
    bool rage;
  };
  const Army armies[] = {
      {2, 1, 4, 6, 0, true},   // subjugation of the target's home
      {3, 1, 5, 6, 0, true},   // expulsion
      {4, 1, 2, 6, 0, false},  // a gold raid
      {5, 1, 4, 7, 0, false},  // another field
      {7, 3, 4, 6, 0, false},  // another tribe's army
      {8, 1, 1, 6, 9, true},   // supporting a field of the attacker
      {10, 1, 1, 6, 12, false},  // supporting somebody else's field
  };
  feld[9].Kontrolleur = 1;
  spi[1].Djihadopfer = 2;
  for (const Army& a : armies) {
    feld[a.f].Kontrolleur = static_cast<int16_t>(a.kontrolleur);
    feld[a.f].Feldzugart = static_cast<uint8_t>(a.art);
    feld[a.f].Bewegungsziel = static_cast<int16_t>(a.ziel);
    feld[a.f].Unterstuetzter = static_cast<int16_t>(a.unterstuetzt);
  }
  DjihadDoubler(1, 3);  // not the target: nothing
  for (const Army& a : armies) EXPECT_FALSE(LiesFeldSch(a.f, DjihadRage)) << a.f;
  // Djihadopfer is 2, so only this call marks armies and sets DjihadVerfolgt.
  DjihadDoubler(1, 2);
  for (const Army& a : armies) EXPECT_EQ(LiesFeldSch(a.f, DjihadRage), a.rage) << a.f;
  EXPECT_TRUE(LiesSpSch(1, DjihadVerfolgt));
}

// Each description is written only on its first call.
TEST_F(VassalTest, GolemsAndMolochsAreAnnouncedOnce) {
  AllGolemBeschreibung();
  AllGolemBeschreibung();
  AllMolochBeschreibung();
  AllMolochBeschreibung();
  const Lines lines = {
      "9999 " + FT + "Ein Golem " + ft +
          "bewirkt, daß sich die Heeresstärke des Heeres, das ihn mit sich führt, verdoppelt - "
          "aber nur bei Angriffen.",
      "9999 Der Golem kann außerdem SCHIRMe wie Papier durchbrechen.",
      "9999 " + FT + "Ein Moloch, " + ft +
          "der von einem Heer mitgeführt wird, speit im Ziellandstrich flüssiges Feuer und "
          "richtet gewaltige Schäden an.",
  };
  EXPECT_EQ(MdZeilen(), lines);
}

}  // namespace
}  // namespace gub
