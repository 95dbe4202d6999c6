/*
 * Tests the army phase HBProc and several of its steps on the warfare world. Each test places
 * armies with Heer and gives them campaigns with Feldzug. It then runs the whole phase, a single
 * entry of HBSchritte or one routine, and compares the report lines and the field and tribe state
 * left behind. Several tests pin down order: the steps announce themselves in a fixed sequence,
 * booty is paid only after all raids, and a won castle changes hands after the "9999 " summary
 * line.
 */
#include "turn/warfare/heer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "game/zaubslot.h"
#include "platform/screen.h"
#include "support/warfare_world.h"
#include "turn/warfare/staerke.h"

namespace gub {
namespace {

class HeerTest : public test::WarfareTest {
 protected:
  // Counts the lines that contain part anywhere, not the lines equal to it.
  static int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
};

TEST_F(HeerTest, TheStepsAnnounceThemselvesInOrder) {
  // Even with no campaigns the phase writes every step heading to the screen, from row 1 down, and
  // only the report line "9999 ".
  HBProc();
  const char* const headings[] = {
      "- Djihad-Vorkontrolle",
      "- Bewegungen",
      "- Bit-Gub-Unterstützung",
      "- Automatische Verteidigung",
      "- Echtspieler-Unterstützung kontrollieren",
      "- Molochbratzung",
      "- Scharmützel",
      "- Gegenseitige Belagerungen",
      "- Einweihung in Mysterien",
      "- Raubzüge",
      "- Vertreibungen",
      "- Unterwerfungen",
      "- Schlachtreport",
      "- Nebenburg-Besitzerwechsel",
      "- Korrektur der Burgklassen",
      "- Temporäre Schalter zurücksetzen",
  };
  int y = 1;
  for (const char* h : headings) {
    // rfind with position 0 tests for a prefix, so a heading may carry more text after it.
    EXPECT_EQ(platform::RowText(y).rfind(h, 0), 0u) << h;
    ++y;
  }
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"9999 "}));
}

TEST_F(HeerTest, CastlesWhoseArmiesStayDefendThemselves) {
  // Field 1 marches to its own field, so its campaign is dropped and it defends with soldiers plus
  // the second Heer value (30 + 5 = 35). A castle with an army of 1 is told "einem Gub", and tribe
  // 2's empty castle in 8 is reported undefended. Castle 9 has no controller and castle 15's army
  // marches away, so neither gets a line, which leaves exactly 3 defence lines.
  feld[1].Burgklasse = 2;
  Heer(1, 30, 5, 10);
  Feldzug(1, 2, 1);  // marches to its own field: defended, campaign cancelled
  feld[2].Burgklasse = 1;
  feld[2].Kontrolleur = 1;
  Heer(2, 1);
  feld[8].Burgklasse = 1;  // tribe 2: no one there
  feld[9].Burgklasse = 1;  // no controller: not defended
  Heer(9, 50);
  feld[15].Burgklasse = 1;  // tribe 3's army marches away: not defended
  Heer(15, 40, 0, 10);
  Feldzug(15, 2, 22);
  HBProc();
  const std::vector<std::string> lines = TakeLines();
  const std::vector<std::string> defence = {
      "1 ",
      "1 In \x1c" "FTLand 1 (1)\x1c" "ft verteidigt Ihr die Burg mit 35 Gubs.",
      "1 In \x1c" "FTLand 2 (2)\x1c" "ft verteidigt Ihr die Burg mit einem Gub.",
      "2 ",
      "2 In \x1c" "FTLand 8 (8)\x1c" "ft verteidigt Ihr die Burg nicht.",
  };
  // std::equal compares only the first five lines, so later output of the phase does not matter
  // here.
  EXPECT_TRUE(std::equal(defence.begin(), defence.end(), lines.begin()));
  EXPECT_EQ(Count(lines, "verteidigt Ihr"), 3);
}

TEST_F(HeerTest, ArmiesOfOneTribeWithTheSameTargetFightEachOther) {
  // Both armies of tribe 1 head for field 20 and fight one skirmish there. Field 2 has the higher
  // experience.
  for (int f : {2, 3}) {
    feld[f].Kontrolleur = 1;
    Heer(f, 100);
    Feldzug(f, 2, 20);
  }
  feld[2].Erfahrung = 10;
  HBProc();
  const std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(Count(lines, "Scharmützel in Land 20 (20)"), 1);
  EXPECT_TRUE(HasLine(lines, "1 Das scheinen irregeleitete Gubs von Euch zu sein."));
}

TEST_F(HeerTest, OfThreeArmiesTheSurvivorFightsTheThird) {
  const int felder[] = {2, 9, 16};
  const int staerke[] = {1000, 100, 100};
  // The armies have 1000, 100 and 100 men, and experience falls 90, 60, 30 from tribe 1 to 3.
  // Tribe 1 beats tribe 2 and then fights tribe 3 with what survived, giving two skirmishes with
  // two headings each.
  for (int k = 0; k < 3; ++k) {
    feld[felder[k]].Kontrolleur = static_cast<int16_t>(k + 1);
    Heer(felder[k], staerke[k]);
    feld[felder[k]].Erfahrung = static_cast<uint8_t>(90 - 30 * k);
    Feldzug(felder[k], 2, 20);
  }
  // A campaign of type 3 with target 0 takes no part in the skirmishes at field 20.
  Heer(10, 100);  // marching nowhere: idle
  feld[10].Kontrolleur = 4;
  Feldzug(10, 3, 0);
  feld[20].Kontrolleur = 5;
  HBProc();
  const std::vector<std::string> lines = TakeLines();
  auto Kopf = [](int sp, int a, int b) {
    return std::to_string(sp) + " \x1c" "FTScharmützel in Land 20 (20) mit Eurem Heer aus Land " + std::to_string(a) +
           " (" + std::to_string(a) + ") gegen ein Heer aus Land " + std::to_string(b) + " (" + std::to_string(b) +
           "):\x1c" "ft";
  };
  EXPECT_TRUE(HasLine(lines, Kopf(1, 2, 9)));
  EXPECT_TRUE(HasLine(lines, Kopf(2, 9, 2)));
  EXPECT_TRUE(HasLine(lines, Kopf(1, 2, 16)));
  EXPECT_TRUE(HasLine(lines, Kopf(3, 16, 2)));
  EXPECT_EQ(Count(lines, "Scharmützel in"), 4);
  // Field 20's controller, tribe 5, hears of each win without taking part.
  EXPECT_TRUE(HasLine(lines, "5 In Land 20 (20) gewinnt ein Heer aus Land 2 (2) gegen ein Heer aus Land 9 (9)."));
  EXPECT_TRUE(HasLine(lines, "5 In Land 20 (20) gewinnt ein Heer aus Land 2 (2) gegen ein Heer aus Land 16 (16)."));
}

TEST_F(HeerTest, AFieldBattleBeforeACastleIsToldToItsController) {
  for (int f : {2, 9}) {
    feld[f].Kontrolleur = static_cast<int16_t>(f == 2 ? 1 : 2);
    Heer(f, f == 2 ? 1000 : 10);
    Feldzug(f, 3, 20);
  }
  feld[2].Erfahrung = 5;
  feld[20].Kontrolleur = 3;
  feld[20].Burgklasse = 1;
  // Calling Scharmuetzel directly skips the phase. Because field 20 holds a castle, its controller
  // is told the battle was "before your castle". The loser's campaign is cleared to 0 while the
  // winner keeps type 3.
  Scharmuetzel(2, 9);
  EXPECT_TRUE(HasRun(TakeLines(), {"3 ", "3 Vor Eurer Burg in Land 20 (20) gewinnt ein Heer aus Land 2 (2) "
                                         "gegen ein Heer aus Land 9 (9)."}));
  EXPECT_EQ(feld[9].Feldzugart, 0);
  EXPECT_EQ(feld[2].Feldzugart, 3);
}

TEST_F(HeerTest, AMutualSiegeTellsEachTribeOnceAndSendsTheWeakerHome) {
  Heer(1, 100);
  feld[1].Erfahrung = 10;
  // Tribes 1 and 2 give each other's homes as type-4 targets. Each is told once, the weaker army
  // of 50 turns back, and the army of 100 then takes the castle-less field 8.
  Feldzug(1, 4, 8);
  Heer(8, 50);
  Feldzug(8, 4, 1);
  HBProc();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ",
                             "1 Stamm 2 und Ihr wollt Euch gegenseitig belagern.",
                             "2 ",
                             "2 Stamm 1 und Ihr wollt Euch gegenseitig belagern.",
                             "2 Euer Heer ist das schwächere und zieht sich zurück.",
                             "1 Das andere Heer zieht sich zurück.",
                             "9999 ",
                             // the stronger army besieges the castle-less home
                             "1 ",
                             "2 ",
                             "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 8 (8)\x1c" "ft.",
                             "2 ",
                             "2 Ihr verliert die Kontrolle über \x1c" "FTLand 8 (8)\x1c" "ft an Stamm 1.",
                         }));

  // BuildWorld resets the world and TakeLines discards its lines before the second case.
  BuildWorld();
  TakeLines();
  Heer(1, 100);
  Feldzug(1, 4, 8);
  Heer(8, 50);
  // With one side expelling rather than besieging, no "gegenseitig" line appears.
  Feldzug(8, 5, 1);  // an expulsion is no mutual siege
  HBProc();
  EXPECT_EQ(Count(TakeLines(), "gegenseitig"), 0);
}

TEST_F(HeerTest, ACastleWonChangesHandsNearTheEnd) {
  struct Case {
    const char* what;
    bool alterDa;
    std::vector<std::string> lines;
    int32_t heimSoldaten;
  };
  const Case cases[] = {
      {"from a living tribe", true,
       {"9999 ", "1 ", "1 Ihr kontrolliert jetzt die Burg in \x1c" "FTLand 9 (9)\x1c" "ft.", "2 ",
        "2 Ihr verliert die Burg in \x1c" "FTLand 9 (9)\x1c" "ft an Stamm 1.",
        "2 30 Soldaten aus dieser Burg, die noch in Euren Diensten unterwegs waren, flüchten in Eure "
        "Stammesburg.",
        "1 Als Ihr die Halle für die Katapulte aufsucht, stellt Ihr mit Erschrecken fest, daß alle von den "
        "marodierenden Soldaten dieser Burg mitgenommen worden sind.",
        "1 Die ausgezogenen Soldaten dieser Burg haben leider alle Karren mitgenommen."},
       30},
      {"from a tribe that is gone", false,
       {"9999 ", "1 ", "1 Ihr kontrolliert jetzt die Burg in \x1c" "FTLand 9 (9)\x1c" "ft.",
        "1 Als Ihr die Halle für die Katapulte aufsucht, stellt Ihr mit Erschrecken fest, daß alle von den "
        "marodierenden Soldaten dieser Burg mitgenommen worden sind.",
        "1 Die ausgezogenen Soldaten dieser Burg haben leider alle Karren mitgenommen."},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    FeldTyp& F = feld[9];
    F.Burgklasse = 2;
    F.Kontrolleur = 2;
    Heer(9, 50, 0, 20);
    // Field 9's 30 marching soldiers support the absent army of field 20, so only the 20 defenders
    // remain at the castle.
    Feldzug(9, 1, 20, 20);  // away: no defence of its own
    F.Katapulte = 5;
    F.Wagen = 3;
    SetzeFeldSch(9, KatapulteSindAuswaerts);
    SetzeFeldSch(9, WagenSindAuswaerts);
    SetzeFeldSch(9, GolemSchalter);
    F.Neubesitzer = 1;
    // An empty home field 8 makes tribe 2 count as gone. Then no soldiers flee home and no loss
    // line is written to tribe 2.
    if (!c.alterDa) feld[8].Spielernr = 0;
    HBProc();
    // The support check comes first: field 20's army is not there, so the
    // supporter takes the open field.
    std::vector<std::string> lines = {
        "2 ", "2 Euer Heer aus Land 9 (9) findet kein Heer aus Land 20 (20).", "0 ",
        "0 Ihr verliert die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft an Stamm 2.",
        "2 Ihr übernehmt die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft."};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    // The castle's lines come after "9999 ", once the rest of the phase has run. Catapults and
    // wagons marked as away are lost to the new owner, and the golem switch and Neubesitzer are
    // cleared.
    EXPECT_EQ(TakeLines(), lines);
    EXPECT_EQ(F.Kontrolleur, 1);
    EXPECT_EQ(F.Soldaten, 20);
    EXPECT_EQ(F.Katapulte, 0);
    EXPECT_EQ(F.Wagen, 0);
    EXPECT_FALSE(LiesFeldSch(9, GolemSchalter));
    EXPECT_EQ(F.Neubesitzer, 0);
    EXPECT_EQ(feld[8].Soldaten, c.heimSoldaten);
  }
}

TEST_F(HeerTest, MissionEightRewardsTheRightSideCastle) {
  // Tribe 1 holds the mission for field 9 with tribe 2 as the one to harm. Taking the castle from
  // tribe 3 ends the mission without reward and leaves its class at 2.
  Auftraganfuegen(1, AuftrErobertNebenburg, 7, 2, 9, 0);
  feld[9].Burgklasse = 2;
  Heer(9, 10, 0, 10);
  feld[9].Erfahrung = 1;
  NebenburgAuftragskontrolle(9, 1, 3);  // not the tribe to harm
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 .RC =",
                             "1 Ihr habt Davova zwar versucht, den Gefallen zu tun, den er von Euch im Jahre 7 "
                             "erbat, aber Ihr schädigt damit nicht Stamm 2 und darauf kam es an.",
                             "1 Aber immerhin. Euer Auftrag ist damit erledigt - ohne daß Ihr dafür viel bekommt...",
                             "1 .RC =",
                         }));
  EXPECT_EQ(Auftragspieler(AuftrErobertNebenburg), 0);
  EXPECT_EQ(feld[9].Burgklasse, 2);

  Auftraganfuegen(1, AuftrErobertNebenburg, 7, 2, 9, 0);
  // Taking it from tribe 2 raises the class to 3 and adds 100 soldiers, all as defenders (10 to
  // 110). It also sets experience 50, weapons 99 and the war-drum switch.
  NebenburgAuftragskontrolle(9, 1, 2);
  const std::vector<std::string> lines = TakeLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "1 Bravo! Daß Ihr noch an den kleinen Gefallen gedacht habt, den Davova von Euch verlangte...");
  EXPECT_EQ(lines[2], "1 Gleich rüstet Davova die Burg ein wenig auf.");
  EXPECT_EQ(lines[3], "9999 Die Burgklasse in Land 9 (9) steigt auf 3.");
  EXPECT_EQ(lines.back(), "1 .RC =");
  EXPECT_EQ(feld[9].Soldaten, 110);
  EXPECT_EQ(feld[9].Verteidiger, 110);
  EXPECT_EQ(feld[9].Erfahrung, 50);
  EXPECT_EQ(feld[9].Waffen, 99);
  EXPECT_EQ(feld[9].Kampfburgklasse, 3.0);
  EXPECT_TRUE(LiesSpSch(1, Kriegstrommel));
  EXPECT_EQ(Auftragspieler(AuftrErobertNebenburg), 0);

  // Even when the holder does not exist, the mission is removed.
  Auftraganfuegen(6, AuftrErobertNebenburg, 7, 2, 9, 0);  // a holder that does not exist
  NebenburgAuftragskontrolle(9, 6, 2);
  EXPECT_EQ(Auftragspieler(AuftrErobertNebenburg), 0);
}

TEST_F(HeerTest, TheEndOfThePhaseClearsTheCampaignsAndAnUnusedPlunder) {
  FeldTyp& F = feld[2];
  F.Kontrolleur = 1;
  Heer(2, 10, 5, 3);
  Feldzug(2, 1, 20, 20);
  F.Besoffenheit = 30;
  F.Granatenzahl = 4;
  for (FieldSwitch s : {Schirmschalter, Glockenschalter, Nagelschalter, Illuschalter, DjihadRage,
                        SchonvertriebenSch, GolemSchalter})
    SetzeFeldSch(2, s);
  spi[1].Warnungsziel = 2;
  SetzeSpSch(1, HintertuerSchalter);
  AddTheSpell(1, PluenderungZ, 8);
  AddTheSpell(2, PluenderungZ, 8);
  feld[8].Spielernr = 0;  // tribe 2 is gone
  all.ZelvornOpfer = 4;
  // Tribe 2 is gone, so only tribe 1 gets the "Keine Plünderung" line. Both plunder spells and
  // ZelvornOpfer are still cleared.
  HBProc();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 ", "1 Euer Heer aus Land 2 (2) findet kein Heer aus Land 20 (20).", "0 ",
                             "0 Ihr verliert die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft an Stamm 1.",
                             "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 20 (20)\x1c" "ft.", "9999 ",
                             "1 Keine Plünderung"}));
  EXPECT_EQ(F.Soeldner, 0);
  EXPECT_EQ(F.Verteidiger, 0);
  EXPECT_EQ(F.Besoffenheit, 0);
  EXPECT_EQ(F.Granatenzahl, 0);
  EXPECT_EQ(F.Feldzugart, 0);
  EXPECT_EQ(F.Bewegungsziel, 0);
  EXPECT_EQ(F.Unterstuetzter, 0);
  // Soeldner and Verteidiger are cleared, but Soldaten keeps the 10 soldiers.
  EXPECT_EQ(F.Soldaten, 10);
  for (FieldSwitch s : {Schirmschalter, Glockenschalter, Nagelschalter, Illuschalter, DjihadRage,
                        SchonvertriebenSch})
    EXPECT_FALSE(LiesFeldSch(2, s)) << s;
  // The golem switch is the one field switch that survives the end of the phase.
  EXPECT_TRUE(LiesFeldSch(2, GolemSchalter));
  EXPECT_EQ(spi[1].Warnungsziel, 0);
  EXPECT_FALSE(LiesSpSch(1, HintertuerSchalter));
  int32_t p = 0;
  EXPECT_FALSE(GetTheSpell(1, PluenderungZ, p));
  EXPECT_FALSE(GetTheSpell(2, PluenderungZ, p));
  EXPECT_EQ(all.ZelvornOpfer, 0);
}

TEST_F(HeerTest, BootyArrivesOnlyAfterAllRaids) {
  // Tribe 1 raids tribe 3 first (more experienced), then tribe 2 raids tribe 1.
  Heer(1, 900);
  feld[1].Erfahrung = 20;
  Feldzug(1, 2, 15);
  Heer(15, 100, 0, 100);
  Heer(8, 900);
  feld[8].Erfahrung = 10;
  Feldzug(8, 2, 1);
  spi[1].Gold = 1000;
  spi[2].Gold = 0;
  spi[3].Gold = 1000;
  HBProc();
  const std::vector<std::string> lines = TakeLines();
  auto Beute = [&lines](int sp) {
    for (const std::string& l : lines) {
      const std::string kopf = std::to_string(sp) + " Ihr erbeutet ";
      if (l.rfind(kopf, 0) == 0) return std::stoi(l.substr(kopf.size()));
    }
    return -1;
  };
  const int von3 = Beute(1);
  const int von1 = Beute(2);
  ASSERT_GT(von3, 0);
  ASSERT_GT(von1, 0);
  EXPECT_LE(von1, 1000 * 7 / 10);  // a share of tribe 1's own 1000, not of its booty
  // Tribe 1 loses its share to tribe 2 and gains its booty from tribe 3 once both raids are done.
  // Tribe 2 started with 0 and holds only what it took.
  EXPECT_EQ(spi[1].Gold, 1000 - von1 + von3);
  EXPECT_EQ(spi[2].Gold, von1);
  EXPECT_EQ(spi[3].Gold, 1000 - von3);
  EXPECT_TRUE(HasLine(lines, "9999 \x1c" "FT- Raubzüge\x1c" "ft: "));
}

TEST_F(HeerTest, AComputerLedHomeArmyMarchesWithTheArmyItSupports) {
  MakeComputerLed(2);
  Feldzug(1, 2, 20);
  Feldzug(8, 1, 0, 1);
  Feldzug(15, 1, 0, 1);  // tribe 3 is human-led: it stays
  MakeComputerLed(4);
  Feldzug(22, 1, 0, 9);  // supports a field that goes nowhere: marches there
  // Only the entry at index 2 of HBSchritte runs, after Feldzugtabellen, so no other step moves
  // these armies.
  Feldzugtabellen();
  HBSchritte[2].Routine();
  // Tribe 2 is computer-led, so its home army in 8 follows field 1's march to 20.
  EXPECT_EQ(feld[8].Bewegungsziel, 20);
  EXPECT_EQ(feld[15].Bewegungsziel, 0);
  // Field 9 has no campaign, so tribe 4's supporting army marches to field 9 itself.
  EXPECT_EQ(feld[22].Bewegungsziel, 9);
}

TEST_F(HeerTest, TheHolyWarPreCheck) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool verfolgt;
  };
  // Tribe 1 targets tribe 2 through Djihadopfer 2. The switch is set when the target is its
  // overlord, its vassal or gone, or when neither tribe serves anyone. It stays clear when they
  // serve different overlords.
  const std::vector<Case> cases = {
      {"two free tribes count as tied", [] {}, true},
      {"the target is the overlord", [] { spi[1].Oberherr = 2; spi[2].Oberherr = 3; }, true},
      {"the target serves the tribe", [] { spi[2].Oberherr = 1; }, true},
      {"different overlords", [] { spi[1].Oberherr = 3; spi[2].Oberherr = 4; }, false},
      {"the target is gone", [] { spi[1].Oberherr = 3; feld[8].Spielernr = 0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].Djihadopfer = 2;
    c.prepare();
    DjihadKontrolle();
    EXPECT_EQ(LiesSpSch(1, DjihadVerfolgt), c.verfolgt);
    // Tribe 3 declared nothing, so its switch stays clear in every case.
    EXPECT_FALSE(LiesSpSch(3, DjihadVerfolgt));
  }
}

}  // namespace
}  // namespace gub
