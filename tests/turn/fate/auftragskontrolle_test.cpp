/*
 * Checks the yearly mission checks `AuftrUnterwAKontrolle` and `AuftrBlutzollKontrolle`, and the
 * per-turn `SchaedelamulettKontrolle`. Each table case starts from a fresh `BuildWorld`, assigns
 * missions with `Auftraganfuegen`, lets an optional prepare callback change the world, and runs
 * the check once. It then compares the captured report lines from `TakeLines` and asks
 * `Auftragschonvergeben` whether the mission is still handed out. The amulet test calls its check
 * several times on one world, so each call sees the levels the previous call left.
 */
#include "turn/fate/auftragskontrolle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "schalter_welt.h"

namespace gub {
namespace {

// Adds nothing to `SchalterWelt`; every case calls `BuildWorld` itself, so no state leaks from one
// table row into the next.
class AuftragskontrolleTest : public test::SchalterWelt {};

// Expected first line of the census explanation, addressed to 9999 rather than to a tribe number;
// it is compared byte for byte, control characters included.
const std::string kZensus1 =
    "9999 Stamm 1 hat das Recht des \x1c"
    "FTZelvornischen Zensus\x1c"
    "ft erhalten.";
// Second line of the same explanation; both lines only appear when the census right is the reward
// actually given.
const std::string kZensus2 =
    "9999 Die nächste Vertreibung, die von diesem Stamm erfolgreich durchgeführt wird, endet für "
    "das Opfer so, als habe es keine Nebenburg - unabhängig davon, ob es sich tatsächlich so "
    "verhält.";

// Tribe 1 holds `AuftrUnterwA` against tribe 3; setting `spi[3].Oberherr` to 1 is what fulfils it.
// If the tribe already has `ToedlicheVertreibung`, the reward moves on to `Zombiemeister`.
TEST_F(AuftragskontrolleTest, MissionTwelveWantsTheTargetAliveAsAVassal) {
  // `prepare` may be null for the untouched world; `ends` is true when the mission must be gone
  // afterwards, whether fulfilled, failed or dropped silently.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Lines lines;
    bool ends;
  };
  // In the row where tribe 1 (the holder) is gone, the mission ends with no lines at all. In the
  // row where tribe 3 (the target) is gone, the failure line goes to tribe 1. The row "beyond the
  // tribes" overwrites `all.Auftrag[1][4]` with 77, and the check must then neither report nor end
  // the mission.
  const std::vector<Case> table = {
      {"not yet a vassal", nullptr, {}, false},
      {"a vassal: the census right",
       [] { spi[3].Oberherr = 1; },
       {"1 [Ihr dachtet an Steintafel] 7", "1 [Zelvornischer Zensus]", kZensus1, kZensus2},
       true},
      {"a vassal, the census known: the zombie master",
       [] {
         // The vassal condition holds as in the previous row; only the already-owned census right
         // differs.
         spi[3].Oberherr = 1;
         // Marks the census reward as already received, so the next reward in line, the zombie
         // master with 500, is given instead.
         SetzeSpSch(1, ToedlicheVertreibung);
       },
       {"1 [Ihr dachtet an Steintafel] 7", "1 [Zombiemeister] 500"},
       true},
      {"the target gone",
       [] { feld[test::kHome[3]].Spielernr = 0; },
       {"1 Ihr solltet erreichen, daß Stamm 3 Euer Unterhäuptling wird, und zwar lebend!"},
       true},
      {"the holder gone",
       [] {
         spi[3].Oberherr = 1;
         feld[test::kHome[1]].Spielernr = 0;
       },
       {},
       true},
      {"a target number beyond the tribes", [] { all.Auftrag[1][4] = 77; }, {}, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Arguments are the holder 1, the mission, 7 and the target 3; the 7 reappears in the expected
    // "Steintafel" line.
    Auftraganfuegen(1, AuftrUnterwA, 7, 3, 0, 0);
    // A second mission held by tribe 2, checked after each case to show that this check touches no
    // other tribe's mission.
    Auftraganfuegen(2, AuftrBlutzoll, 8, 0, 0, 0);
    if (c.prepare) c.prepare();
    AuftrUnterwAKontrolle();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(Auftragschonvergeben(AuftrUnterwA), !c.ends);
    EXPECT_EQ(Auftragspieler(AuftrBlutzoll), 2);
  }
  // Both rewards already owned: only the acknowledgement line remains, and no reward is handed out
  // a second time.
  BuildWorld();
  spi[3].Oberherr = 1;
  SetzeSpSch(1, ToedlicheVertreibung);
  SetzeSpSch(1, Zombiemeister);
  Auftraganfuegen(1, AuftrUnterwA, 7, 3, 0, 0);
  AuftrUnterwAKontrolle();  // the zombie master only once
  EXPECT_EQ(TakeLines(), Lines{"1 [Ihr dachtet an Steintafel] 7"});
}

// `AuftrBlutzoll` needs `Blutzoll` strictly above 500. The first success brings the skull amulet.
// A success with the amulet already held brings one right to declare the holy war, unless one is
// still unused. Every success also brings 500 peasants, 1000 LE and 500 soldiers.
TEST_F(AuftragskontrolleTest, MissionThirteenWantsMoreThanFiveHundred) {
  const std::string geschmeckt =
      "1 \"Das hat Zelvorn gut geschmeckt!\", berichtet Davova von seiner Audienz mit dem "
      "Schlangengott, nachdem Ihr tatsächlich 500 Feinden das Lebenslicht ausgeblasen habt.";
  const std::string beschwoerung =
      "1 Durch eine freundliche Beschwörung des Erzpriesters von nebenan, wie sich Davova ab und "
      "zu gerne tituliert, erscheinen 500 Bauern und Soldaten, die ihre LE gleich mitbringen.";
  const Lines amulett = {
      "1 Die Gunst Zelvorns ist mit Euch, keine Frage! Ihr erhaltet daher von Davova das "
      "Schädelamulett überreicht.",
      "1 Es verleiht Euch Einsicht in die Wirkungsweise der Natur, des Alkohols und des "
      "Eischnees.",
      "1 Euer WN und Euer MN sowie Euer Glaube wird jeden Zug um eins erhöht."};
  const std::string djihad =
      "1 Die Priester Zelvorns beschwören Eure Soldaten, so daß sie noch fanatischer als ohnehin "
      "schon an Eure allerheiligste Sendung glauben. Ihr habt das Recht, einmal den Djihad "
      "auszurufen.";
  // `djihad` is the expected `spi[1].Djihad` after the check; rows that leave it out expect 0.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Lines lines;
    bool ends;
    int16_t djihad = 0;  // afterwards
  };
  // Case by case: 500 leaves the mission open. At 501 the gift line depends on the amulet.
  // `DjihadExplained` only drops the "[Djihad]" explanation line. `Djihad` = 1 beforehand
  // suppresses both holy-war lines but is still 1 afterwards. A vanished holder ends the mission
  // with nothing.
  const std::vector<Case> table = {
      {"500 are not enough", [] { spi[1].Blutzoll = 500; }, {}, false},
      {"501: the amulet", [] { spi[1].Blutzoll = 501; },
       Lines{geschmeckt} + amulett + Lines{beschwoerung}, true},
      {"again with the amulet: the holy war",
       [] {
         spi[1].Blutzoll = 501;
         SetzeSpSch(1, Schaedelamulett);
       },
       {geschmeckt, djihad, "1 [Djihad]", beschwoerung},
       true,
       1},
      {"the holy war explained before",
       [] {
         spi[1].Blutzoll = 501;
         SetzeSpSch(1, Schaedelamulett);
         SetzeSpSch(1, DjihadExplained);
       },
       {geschmeckt, djihad, beschwoerung},
       true,
       1},
      {"a holy war still to declare: only the gifts",
       [] {
         spi[1].Blutzoll = 501;
         spi[1].Djihad = 1;
         SetzeSpSch(1, Schaedelamulett);
       },
       {geschmeckt, beschwoerung},
       true,
       1},
      {"the holder gone",
       [] {
         spi[1].Blutzoll = 501;
         feld[test::kHome[1]].Spielernr = 0;
       },
       {},
       true},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Small non-zero starting values, so each gift shows as an exact difference, e.g. peasants 10
    // → 510.
    SpielerTyp& t = spi[1];
    t.Bauern = 10;
    t.PV[LECode] = 20;
    feld[1].Soldaten = 30;
    Auftraganfuegen(1, AuftrBlutzoll, 7, 0, 0, 0);
    c.prepare();
    // Taken before the check, because the "holder gone" row clears the home field; rewards are
    // expected only for a tribe that existed.
    const bool lebt = Existenz(1);
    // Remembers whether the amulet was held before, since the check must never take it away.
    const bool hatte = LiesSpSch(1, Schaedelamulett);
    AuftrBlutzollKontrolle();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(Auftragschonvergeben(AuftrBlutzoll), !c.ends);
    // A finished mission pays out only to an existing tribe; "the holder gone" ends with `ends`
    // true but `lebt` false, so every value stays at its start.
    const bool belohnt = c.ends && lebt;
    EXPECT_EQ(t.Bauern, belohnt ? 510 : 10);
    EXPECT_EQ(t.PV[LECode], belohnt ? 1020 : 20);
    EXPECT_EQ(feld[1].Soldaten, belohnt ? 530 : 30);
    // The amulet is held afterwards if it was held before or has just been given; the failed rows
    // keep whatever they had.
    EXPECT_EQ(LiesSpSch(1, Schaedelamulett), hatte || belohnt);
    EXPECT_EQ(t.Djihad, c.djihad);
  }
}

// Faith, MN and WN each rise by one per call up to a cap of 99. From 98 the first call raises all
// three to 99; the second call only prints the "full" lines, one per level in the same order.
TEST_F(AuftragskontrolleTest, TheAmuletRaisesEachLevelToItsCap) {
  const Lines steigt = {
      "1 Euer Schädelamulett schillert grünlich. Der Glaube steigt um 1.",
      "1 Das Schädelamulett gibt einen schrillen Pfeifton von sich. Das MN steigt um 1.",
      "1 Ihr seht, wie das Schädelamulett kurz vibriert. Das WN steigt um 1."};
  const Lines voll = {
      "1 Euer Schädelamulett verfärbt sich grünlich. Eure Priester durchströmt ein Glücksgefühl.",
      "1 Das Schädelamulett gibt ein leises Stöhnen von sich. Mehr kann das Magieniveau leider "
      "im Moment nicht steigen.",
      "1 Ihr seht, wie das Schädelamulett kurz zuckt. Eure Wissenschaftler sind allerdings schon "
      "so dermaßen schlau, daß es sie nicht weiterbringt."};
  SpielerTyp& t = spi[1];
  // Without this switch the check has no amulet to act on for tribe 1.
  SetzeSpSch(1, Schaedelamulett);
  t.Glaube = 98;
  t.MN = 98;
  t.WN = 98;
  SchaedelamulettKontrolle();
  EXPECT_EQ(TakeLines(), steigt);
  SchaedelamulettKontrolle();
  EXPECT_EQ(TakeLines(), voll);
  EXPECT_EQ(t.Glaube, 99);
  EXPECT_EQ(t.MN, 99);
  EXPECT_EQ(t.WN, 99);
  SetzeSpSch(1, LabyrinthSch);  // science up to 120
  SchaedelamulettKontrolle();
  // With the higher science cap only WN moves on, 99 → 100; faith and MN still answer with their
  // "full" lines.
  EXPECT_EQ(TakeLines(), (Lines{voll[0], voll[1], steigt[2]}));
  EXPECT_EQ(t.WN, 100);
}

}  // namespace
}  // namespace gub
