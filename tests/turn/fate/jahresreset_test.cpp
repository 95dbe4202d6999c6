/*
 * Checks TempZurueck, the year-end reset, on the SpaetjahrTest world: old missions expire or end,
 * ZusatzMN lapses, archmages leave, bribes age, one-year switches clear, empty armies and hordes
 * start anew, and the price reform is announced. The fixture sets GanzePreise so the reform line
 * shows only in the test that clears it, and it gives every field moral 50. Each test compares the
 * written lines with the tribe, field and global state afterwards.
 */
#include "turn/fate/jahresreset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "spaetjahr_world.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

class JahresresetTest : public test::SpaetjahrTest {
 protected:
  void BuildWorld() override {
    SpaetjahrTest::BuildWorld();
    SetzeAllSch(GanzePreise);  // the reform was announced in an earlier year
    for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Moral = 50;
  }
};

TEST_F(JahresresetTest, AMissionExpiresSevenToTwelveYearsAfterItWasGiven) {
  // The year of the reset, the single draw, and whether the mission is dropped.
  struct Case {
    int32_t year;
    double draw;  // d = Random(6)
    bool dropped;
  };
  // A mission of year 3: 10 - 3 = 7 > 6 + 0 at the earliest, 15 - 3 = 12 > 6 + 5 at the latest.
  const std::vector<Case> table = {{9, 0.0, false},   {10, 0.0, true},  {10, 0.17, false},
                                   {14, 0.99, false}, {15, 0.99, true}, {16, 0.99, true}};
  // Traced with d = floor(6 × draw): year 9 with 0.0 gives 6 > 6, false; year 10 with 0.0 gives 7
  // > 6, dropped; 0.17 makes d = 1 and 7 > 7 fails; 0.99 makes d = 5, so year 14 (11 > 11) keeps
  // the mission and year 15 (12 > 11) drops it.
  for (const Case& c : table) {
    SCOPED_TRACE(c.year);
    SCOPED_TRACE(c.draw);
    BuildWorld();
    all.Zugnr = c.year;
    // A mission of year 3 for tribe 2; the lines written on dropping it name that year.
    Auftraganfuegen(2, AuftrMacheRinge, 3, 0, 0, 0);
    ScriptRandom({c.draw});
    TempZurueck();
    // One draw is taken whether the mission is kept or dropped.
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    const Lines expected =
              c.dropped ? Lines{"2 Euren Auftrag, den Euch Davova Darizorovudada im Jahr 3 erteilt hat, habt Ihr "
                                "immer noch nicht erfüllt.",
                                "2 Ging wohl über Eure Kräfte, wie?"}
                        : Lines{};
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(SpielerAuftrag(2), c.dropped ? 0 : AuftrMacheRinge);
  }
}

// Three setups on field 20: a forest without a castle, where the elves and the mission stay, a
// forest with a castle, and a swamp; the last two write the departure line and clear the elf
// mission.
TEST_F(JahresresetTest, TheElvesLeaveAForestWithACastleOrNoForest) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    BuildWorld();
    feld[20].Terrainart = Wald;
    if (how == 1) feld[20].Burgklasse = 1;
    if (how == 2) feld[20].Terrainart = Sumpf;
    // Tribe 1's elf mission on field 20, given in year 9.
    Auftraganfuegen(1, AuftrToeteElben, 9, 0, 20, 0);
    ScriptRandom({0.0});
    TempZurueck();
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), (how == 0 ? Lines{} : Lines{"1 Elben weg aus Land 20 (20)"}));
    EXPECT_EQ(SpielerAuftrag(1), how == 0 ? AuftrToeteElben : 0);
  }
}

// Tribe 1 goes from 3 with 5 extra to 0 and its ZusatzMN is cleared; tribe 2 goes from 62 to 62 −
// 5 = 57 and its archmage leaves with a private and a public line; tribe 3 at 60 with no extra
// keeps both.
TEST_F(JahresresetTest, ExtraMagicLapsesAndTheArchmageLeavesInTheSameRun) {
  SpielerTyp& t = spi[1];
  t.MN = 3;
  t.ZusatzMN = 5;
  SpielerTyp& m = spi[2];
  m.MN = 62;
  m.ZusatzMN = 5;
  SetzeSpSch(2, ErzmagierSch);
  m.Erzmagier.Name = "Merlin";
  SpielerTyp& n = spi[3];  // keeps its archmage at 60
  n.MN = 60;
  SetzeSpSch(3, ErzmagierSch);
  n.Erzmagier.Name = "Ulf";
  TempZurueck();
  EXPECT_EQ(TakeLines(), (Lines{"2 Euer Erzmagier verabschiedet sich aus diesem garstigen Land.",
                                "9999 Der Erzmagier Merlin verläßt Land 8 (8)."}));
  EXPECT_EQ(t.MN, 0);
  EXPECT_EQ(t.ZusatzMN, 0);
  EXPECT_EQ(m.MN, 57);
  EXPECT_FALSE(LiesSpSch(2, ErzmagierSch));
  EXPECT_TRUE(LiesSpSch(3, ErzmagierSch));
  EXPECT_EQ(n.MN, 60);
}

TEST_F(JahresresetTest, ABribeMarkedNewLastsThroughTwoYearEnds) {
  SpielerTyp& t = spi[1];
  // The first reset turns WarenMitgeteilt into WarenMuessenRollen and keeps the bribe; the second
  // clears that mark and all three bribe fields.
  t.Bestecher = 2;
  t.Bestechware = 3;
  t.Bestechmenge = 100;
  SetzeSpSch(1, WarenMitgeteilt);
  TempZurueck();
  EXPECT_FALSE(LiesSpSch(1, WarenMitgeteilt));
  EXPECT_TRUE(LiesSpSch(1, WarenMuessenRollen));
  EXPECT_EQ(t.Bestecher, 2);
  EXPECT_EQ(t.Bestechmenge, 100);
  TempZurueck();
  EXPECT_FALSE(LiesSpSch(1, WarenMuessenRollen));
  EXPECT_EQ(t.Bestecher, 0);
  EXPECT_EQ(t.Bestechware, 0);
  EXPECT_EQ(t.Bestechmenge, 0);
  // Without a briber the marks stay.
  SetzeSpSch(2, WarenMuessenRollen);
  TempZurueck();
  EXPECT_TRUE(LiesSpSch(2, WarenMuessenRollen));
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(JahresresetTest, TheOneYearSwitchesAreClearedAndTheOthersKept) {
  // All of them are set on tribe 4 together with the kept switches, so the test also shows that
  // clearing one switch leaves its neighbours alone.
  const std::vector<TribeSwitch> oneYear = {Unverletzlich,
                                            DiesesJahrKeinChSch,
                                            FUSch,
                                            ByeSchalter,
                                            DjihadVerfolgt,
                                            DjihadFrisch,
                                            NMRSchalter,
                                            GolemIstFrisch,
                                            HelloSchalter,
                                            RPBefohlenSch,
                                            RPProblemSch,
                                            MindestensEinGuterRPSch,
                                            SchonzweiGuteRPSch,
                                            Laehmung,
                                            Gluecksbringer};
  const std::vector<TribeSwitch> kept = {RuteZelvorns,   UnheiligeLanze,    DjihadExplained, RP3Sch,
                                         ImmerScharfSch, WartetAufLaehmung, Menschschalter};
  const std::vector<FieldSwitch> oneYearField = {LanzenSchalter, Wassermysteriumaktiv,
                                                 ProjektilSchalter};
  for (TribeSwitch s : oneYear) SetzeSpSch(4, s);
  for (TribeSwitch s : kept) SetzeSpSch(4, s);
  for (FieldSwitch s : oneYearField) SetzeFeldSch(22, s);
  // Wassermysterium itself stays, while its one-year Wassermysteriumaktiv goes.
  SetzeFeldSch(22, Wassermysterium);
  feld[22].Soldaten = 10;
  TempZurueck();
  for (TribeSwitch s : oneYear) EXPECT_FALSE(LiesSpSch(4, s)) << s;
  for (TribeSwitch s : kept) EXPECT_TRUE(LiesSpSch(4, s)) << s;
  for (FieldSwitch s : oneYearField) EXPECT_FALSE(LiesFeldSch(22, s)) << s;
  EXPECT_TRUE(LiesFeldSch(22, Wassermysterium));
}

TEST_F(JahresresetTest, EmptyArmiesHordesAndMinesStartAnew) {
  // Field 2 has no soldiers: moral returns to 50 and the army values to 0, castle and
  // Durchzugstatus stay, golem, horde and mine ring are dropped, and Seequerungen falls from 9 to
  // 4.
  FeldTyp& leer = feld[2];  // no soldiers, a castle
  leer.Burgklasse = 3;
  leer.Durchzugstatus = 2;
  leer.Moral = 80, leer.Erfahrung = 20, leer.Ruestung = 30, leer.Waffen = 40;
  leer.Seequerungen = 9;
  SetzeFeldSch(2, GolemSchalter);
  leer.Gubhortbesitzer = 3;  // a horde of strength 0
  leer.Gubhortqualitaet = 1.5;
  SetzeFeldSch(2, Minenringgefunden);
  FeldTyp& voll = feld[8];  // soldiers, no castle, a horde, a mine
  // Field 8 has soldiers: it keeps moral, golem, horde and mine ring but loses Durchzugstatus.
  voll.Soldaten = 10;
  voll.Moral = 80;
  voll.Durchzugstatus = 2;
  SetzeFeldSch(8, GolemSchalter);
  voll.Gubhortbesitzer = 3;
  voll.Gubhortstaerke = 50;
  voll.Gubhortqualitaet = 1.5;
  voll.GoldMine = 1;
  SetzeFeldSch(8, Minenringgefunden);
  SetzeSpSch(2, ImmerScharfSch);
  // VodarevuKontrolleur 4 is copied into VodarevuLastKontrolleur, and both message switches are
  // cleared.
  all.VodarevuKontrolleur = 4;
  SetzeAllSch(GoldminenMeldungSch);
  SetzeAllSch(SchlangengrubenMeldungSch);
  TempZurueck();
  EXPECT_EQ(leer.Burgklasse, 3);
  EXPECT_EQ(leer.Durchzugstatus, 2);
  EXPECT_EQ(leer.Moral, 50);
  EXPECT_EQ(leer.Erfahrung + leer.Ruestung + leer.Waffen, 0);
  EXPECT_EQ(leer.Seequerungen, 4);
  EXPECT_FALSE(LiesFeldSch(2, GolemSchalter));
  EXPECT_EQ(leer.Gubhortbesitzer, 0);
  EXPECT_EQ(leer.Gubhortqualitaet, 0.0);
  EXPECT_FALSE(LiesFeldSch(2, Minenringgefunden));
  EXPECT_EQ(voll.Moral, 80);
  EXPECT_EQ(voll.Waffen, 99);  // the controller's ring Immerscharf
  EXPECT_EQ(voll.Durchzugstatus, 0);
  EXPECT_TRUE(LiesFeldSch(8, GolemSchalter));
  EXPECT_EQ(voll.Gubhortbesitzer, 3);
  EXPECT_TRUE(LiesFeldSch(8, Minenringgefunden));
  EXPECT_EQ(all.VodarevuLastKontrolleur, 4);
  EXPECT_FALSE(LiesAllSch(GoldminenMeldungSch));
  EXPECT_FALSE(LiesAllSch(SchlangengrubenMeldungSch));
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(JahresresetTest, TribeMarksOfTheYear) {
  // A trade friend that is gone, one that lives, and one of a tribe whose mission is done.
  spi[1].RP3AuftragZsp = 4;
  spi[1].RP3AuftragWare = 250;
  spi[4].Feldnr = 0;
  spi[2].RP3AuftragZsp = 3;
  spi[3].RP3AuftragZsp = 4;
  SetzeSpSch(3, RP3Sch);
  // A fresh duel block stays one more year, an old one ends.
  spi[1].LetzterDuellant = 5;
  SetzeSpSch(1, LetzterDuellantIstFrisch);
  spi[2].LetzterDuellant = 5;
  // The fresh mark keeps tribe 1's duel block for one more year and is itself cleared; tribe 2's
  // unmarked block ends.
  TempZurueck();
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Euer Freund Stamm 4 ist nicht mehr. Seine Bitte hat sich damit erledigt."}));
  EXPECT_EQ(spi[1].RP3AuftragZsp, 0);
  EXPECT_EQ(spi[1].RP3AuftragWare, 0);
  EXPECT_EQ(spi[2].RP3AuftragZsp, 3);
  EXPECT_EQ(spi[3].RP3AuftragZsp, 4);
  EXPECT_EQ(spi[1].LetzterDuellant, 5);
  EXPECT_FALSE(LiesSpSch(1, LetzterDuellantIstFrisch));
  EXPECT_EQ(spi[2].LetzterDuellant, 0);
}

TEST_F(JahresresetTest, ThePriceReformIsAnnouncedOnce) {
  // With the switch cleared, the first reset announces the reform and sets the switch; the second
  // writes nothing.
  LoescheAllSch(GanzePreise);
  TempZurueck();
  EXPECT_EQ(TakeLines(), (Lines{"9999 \x1c"
                                "FTPreisreform:\x1c"
                                "ft Von nun an sind alle Produktpreise ganzzahlig."}));
  EXPECT_TRUE(LiesAllSch(GanzePreise));
  TempZurueck();
  EXPECT_TRUE(TakeLines().empty());
}

}  // namespace
}  // namespace gub
