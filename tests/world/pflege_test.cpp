// The map browser's keys, the maintenance menu and the record editors.
#include "world/pflege.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/eing.h"
#include "editor/edglob.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "game/regeln.h"
#include "platform/keyboard.h"
#include "support/console_fixture.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "world/karte.h"

namespace gub {
namespace {

// ASCII Esc, carriage return and Tab, as plain keys.
constexpr char kEsc = 27;
constexpr char kEnter = 13;
constexpr char kTab = 9;

using Keys = std::vector<platform::DosKey>;
using test::KeyRecorder;

// Plain keys carry the character and scan code 0.
void Add(Keys& k, const std::string& chars) {
  for (char c : chars) k.push_back({static_cast<uint8_t>(c), 0});
}
// Extended keys carry character 0 and the scan code.
void Ext(Keys& k, uint8_t scan) { k.push_back({0, scan}); }

std::string Times(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The field under the cursor at wait i: the panel's second row begins with it.
int FeldBeiWarten(const KeyRecorder& r, std::size_t i) {
  // Snapshot i is the screen at the i-th wait for a key, with 0 being the wait before the first
  // key. Columns 43-45 of row 2 hold the field number right-aligned, and stoi reads past its
  // blanks.
  return std::stoi(r.At(i).Row(2).substr(42, 3));
}

class PflegeTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Browser and menu state are reset around each test. TearDown also empties AltCharListe, which
    // the editor tests fill.
    ResetKarte();
    ResetPflege();
  }
  void TearDown() override {
    EraseList(AltCharListe);
    ResetKarte();
    ResetPflege();
    ConsoleTest::TearDown();
  }
  // A fresh game of breit × hoch Ebene fields and `tribes` tribe slots.
  void World(int breit, int hoch, int tribes) {
    test::MakeWorld(breit, hoch, tribes);
    // Kfg starts from its defaults and is then made to match the world: a 4 × 4 map gives FeldOg
    // 16.
    StandardKfgSetzen();
    Kfg.Breit = static_cast<int16_t>(breit);
    Kfg.Hoch = static_cast<int16_t>(hoch);
    Kfg.FeldOg = static_cast<int16_t>(breit * hoch);
    Kfg.SpielerOg = tribes;
    Kfg.SippenOg = 4;
    // Game files go under 'spiel', where later tests look for GUBBEFS.
    GubProgrammPfad = Path("prog");
    Kfg.PfadSpielD = Path("spiel");
  }
};

// ---- Browser keys ----------------------------------------------------------------------

TEST_F(PflegeTest, CursorKeysDigitsAndTheMiddleWithTheirClampsAndOffsets) {
  World(12, 10, 3);
  // Each pair is a key string and the field the cursor is on after it, on the 12 × 10 map,
  // starting from field 1. Keys step one field ('6' to 2, '2' to 15), stop at the edges ('8' and
  // '4' on field 1), or jump ('1' to 12, '3' to 120, Ctrl-C to 109). '5' goes to the middle, row 5
  // column 6: (5-1) × 12 + 6 = 54.
  const std::vector<std::pair<std::string, int>> steps = {
      {"6", 2},   {"\x04", 3}, {"2", 15},  {"\x18", 27}, {"4", 26},  {"\x13", 25},
      {"8", 13},  {"\x05", 1}, {"8", 1},   {"4", 1},     {"1", 12},  {"6", 12},
      {"3", 120}, {"2", 120},  {"9", 12},  {"7", 1},     {"\x06", 12}, {"\x01", 1},
      {"\x03", 109}, {"\x12", 1}, {"5", 54}, {"\x11\x04", 60}, {"\x11\x13", 49},
      {"\x11\x12", 49},
  };
  Keys k;
  for (const auto& [keys, field] : steps) Add(k, keys);
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_EQ(FeldBeiWarten(r, 0), 1);
  std::size_t wait = 0;
  for (const auto& [keys, field] : steps) {
    // Each key is one wait, so a two-key pair is checked after its second key.
    wait += keys.size();
    EXPECT_EQ(FeldBeiWarten(r, wait), field) << "after key " << wait;
  }
  // After "1" the cursor is in the last column, shown at the window's right.
  EXPECT_EQ(r.At(11).Attr(37, 2), KartenCursorAttr);
  EXPECT_EQ(r.At(11).Row(2).substr(36, 4), " 12 ");
  EXPECT_EQ(r.At(11).Row(2).substr(0, 4), " 3  ");  // xoffs 2
  // Esc ends the browser with every key used and none left over.
  EXPECT_EQ(r.Used(), k.size());
}

TEST_F(PflegeTest, InfoModesMapModesAndTheGameInformation) {
  World(4, 4, 3);
  test::PlaceTribe(1, 1);
  Keys k;
  // Alt-I steps the panel through its four modes and back to mode 1, and Alt-A shows the game
  // information.
  Ext(k, platform::kbAltI);
  Ext(k, platform::kbAltI);
  Ext(k, platform::kbAltI);
  Ext(k, platform::kbAltI);
  Ext(k, platform::kbAltA);
  // Moving to another field drops the game information for mode 1.
  Add(k, "6");
  Add(k, "4");
  // The first Alt-K switches to the castle map and the second switches back.
  Ext(k, platform::kbAltK);
  Ext(k, platform::kbAltK);
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_TRUE(r.Showed(0, "Soldaten:"));
  EXPECT_TRUE(r.Showed(1, "Schweine"));
  EXPECT_TRUE(r.Showed(2, "WN: "));
  EXPECT_TRUE(r.Showed(3, "Produkte:"));
  EXPECT_TRUE(r.Showed(4, "Soldaten:"));
  EXPECT_TRUE(r.Showed(5, "Kein Drache zu sehen."));
  EXPECT_TRUE(r.Showed(6, "unbewohnt"));  // field 2, nobody's home: mode 1
  EXPECT_TRUE(r.Showed(7, "Soldaten:"));   // back on field 1 in mode 1
  EXPECT_FALSE(r.Showed(7, "Kein Drache"));
  EXPECT_EQ(r.At(7).Row(2).substr(0, 4), " 1  ");
  EXPECT_EQ(r.At(8).Row(2).substr(0, 4), "  1 ");  // castle map: the controller
  EXPECT_EQ(r.At(9).Row(2).substr(0, 4), " 1  ");
}

TEST_F(PflegeTest, AltSSelectsATribeAndAltNWalksTheHumanTribesThenLeaves) {
  World(4, 4, 4);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 6);
  LoescheSpSch(2, Menschschalter);
  test::PlaceTribe(3, 16);
  Keys k;
  Ext(k, platform::kbAltS);
  // Waits 1 and 2 are inside the tribe-number prompt. Enter returns to the browser at wait 3 with
  // tribe 2 selected.
  Add(k, "2\r");
  Ext(k, platform::kbAltN);
  Ext(k, platform::kbAltN);
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_EQ(r.At(1).Row(1).substr(0, 32), "Spielernr. (0: alle Spieler) -> ");
  // Field 6 on the 4-wide map is the cell at columns 5-8, rows 4-5.
  EXPECT_EQ(r.At(3).Attr(6, 5), 0x28);  // tribe 2's field bright
  EXPECT_EQ(FeldBeiWarten(r, 4), 16);   // Alt-N: the next human tribe above 2 is 3
  // The second Alt-N finds no human tribe after 3, so it ends the browser and clears the
  // selection.
  EXPECT_TRUE(datenpflegequit);
  EXPECT_EQ(SelectedPlayer, 0);
  EXPECT_EQ(r.Used(), k.size());
}

TEST_F(PflegeTest, AltNFromNoneVisitsEachHumanTribe) {
  World(4, 4, 4);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 6);
  LoescheSpSch(2, Menschschalter);
  test::PlaceTribe(3, 16);
  // Computer-led tribe 2 is skipped, and 0 follows the last human tribe.
  EXPECT_EQ(NextSelectedPlayer(0), 1);
  EXPECT_EQ(NextSelectedPlayer(1), 3);
  EXPECT_EQ(NextSelectedPlayer(3), 0);
  Keys k;
  Ext(k, platform::kbAltN);
  Ext(k, platform::kbAltN);
  Ext(k, platform::kbAltN);
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_EQ(FeldBeiWarten(r, 1), 1);
  EXPECT_EQ(FeldBeiWarten(r, 2), 16);
  EXPECT_EQ(r.Used(), k.size());  // the third Alt-N ended the browser
}

TEST_F(PflegeTest, PresenceGameStartsOnTheFirstHumanTribe) {
  World(4, 4, 3);
  test::PlaceTribe(2, 11);
  // In a Praesenzspiel the browser opens on tribe 2's home, field 11, not on field 1.
  SetzeAllSch(Praesenzspiel);
  KeyRecorder r({{kEsc, 0}});
  Datenpflege();
  EXPECT_EQ(FeldBeiWarten(r, 0), 11);
}

TEST_F(PflegeTest, AltUWalksAnOverlordsVassalsAndBack) {
  World(4, 4, 4);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 6);
  test::PlaceTribe(3, 16);
  test::PlaceTribe(4, 11);
  spi[2].Oberherr = 1;
  spi[3].Oberherr = 1;
  feld[12].Kontrolleur = 4;
  // From an overlord's home, Alt-U goes through its vassals' homes and from the last one back to
  // the overlord.
  EXPECT_EQ(NextUHOrOH(1), 6);
  EXPECT_EQ(NextUHOrOH(6), 16);
  EXPECT_EQ(NextUHOrOH(16), 1);
  EXPECT_EQ(NextUHOrOH(11), 0);   // no overlord, no vassal
  EXPECT_EQ(NextUHOrOH(12), 11);  // nobody's home: the controller's home
  EXPECT_EQ(NextUHOrOH(2), 0);    // no controller
  feld[2].Kontrolleur = 1025;
  EXPECT_EQ(NextUHOrOH(2), 0);
  Keys k;
  for (int i = 0; i < 3; ++i) Ext(k, platform::kbAltU);
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_EQ(FeldBeiWarten(r, 1), 6);
  EXPECT_EQ(FeldBeiWarten(r, 2), 16);
  EXPECT_EQ(FeldBeiWarten(r, 3), 1);
}

TEST_F(PflegeTest, AnExtendedKeyWithoutMeaningIsHandedOnAndEndsTheBrowser) {
  World(4, 4, 3);
  Keys k;
  Ext(k, platform::kbAltX);
  KeyRecorder r(k);
  Datenpflege();
  // The key goes back into TastaturPuffer in its two-byte extended form, a zero followed by the
  // scan code.
  EXPECT_EQ(TastaturPuffer, std::string("\0\x2d", 2));
}

TEST_F(PflegeTest, AltXReachesTheMainMenusQuestion) {
  SmallWorld();
  FeldImSpeicher = true;
  Keys k;
  Add(k, "K");
  Ext(k, platform::kbAltX);
  Add(k, "j");
  KeyRecorder r(k);
  // 'K' brings up the screen with the 'GUB ' header, Alt-X leads to the main menu's question, and
  // 'j' answers it and sets systemquit.
  Befehlseingabe();
  EXPECT_TRUE(systemquit);
  EXPECT_TRUE(r.Showed(1, "GUB "));
  EXPECT_GE(r.Showing("Wirklich (j/N)? "), 1);
}

TEST_F(PflegeTest, ALetterOpensTheMenuOnItsItem) {
  World(4, 4, 3);
  test::PlaceTribe(1, 1);
  KeyRecorder r({});
  // '6' moves to field 2, and 'M' both opens the menu and picks its settle item, which gives the
  // field to tribe 2, the first tribe without a home.
  r.Push("6M");
  r.Push(std::string(1, kEsc));
  Datenpflege();
  EXPECT_EQ(feld[2].Spielernr, 2);
  EXPECT_TRUE(LiesSpSch(2, Menschschalter));
  // Exactly three keys are used: the item needs no further key, and Esc leaves the browser.
  EXPECT_EQ(r.Used(), 3u);
}

TEST_F(PflegeTest, AltEsMacrosActOnlyInTheOrderEditor) {
  World(4, 4, 3);
  // These lists and macro strings are set before the browser so the test can see which of them the
  // editor touches.
  AppendLine(PraesenzBefListe, "1 ZK 5");
  AppendLine(AltCharListe, "i=#13");
  AppendLine(AltCharListe, "Z=xy");
  F3String = "f3";
  CtrlKXString = "kx";
  Keys k;
  Ext(k, platform::kbAltE);
  Ext(k, platform::kbAltI);  // leaves the editor, switches the panel, comes back
  Ext(k, platform::kbF3);    // nothing: the browser does not fill it
  Add(k, std::string(1, kEsc));
  Ext(k, platform::kbAltE);
  Add(k, std::string(1, kEsc));
  Add(k, std::string(1, kEsc));
  // Infomode is read before the run, since the Alt-I inside the editor must change it.
  const uint8_t panel = Infomode;
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_NE(Infomode, panel);
  // After the run, F2String and AltF6String hold key sequences that start with Esc, F3String and
  // CtrlKXString are empty, and neither list has changed.
  EXPECT_EQ(F2String, std::string("\x1b\0\x21\0\x12", 5));
  EXPECT_EQ(AltF6String, std::string("\x1b\0\x19\0\x12", 5));
  EXPECT_EQ(F3String, "");
  EXPECT_EQ(CtrlKXString, "");
  EXPECT_EQ(test::ListTexts(AltCharListe), (std::vector<std::string>{"i=#13", "Z=xy"}));
  EXPECT_EQ(test::ListTexts(PraesenzBefListe), (std::vector<std::string>{"1 ZK 5"}));
  EXPECT_EQ(r.Used(), k.size());
}

TEST_F(PflegeTest, F2InTheOrderEditorWritesTheOrdersAndComesBack) {
  World(4, 4, 3);
  Keys k;
  Ext(k, platform::kbAltE);
  Add(k, "1 ZK 5");
  Ext(k, platform::kbF2);  // Esc, Alt-F, Alt-E
  Add(k, "\r");            // the file name as offered
  Add(k, "\r2 VK 3");
  Add(k, std::string(1, kEsc));
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  // The orders typed so far are written before the editor returns, and the line typed after that
  // is added to the list.
  EXPECT_EQ(Get("spiel/GUBBEFS"), "1 ZK 5\n");
  EXPECT_EQ(test::ListTexts(PraesenzBefListe), (std::vector<std::string>{"1 ZK 5", "2 VK 3"}));
  EXPECT_TRUE(test::ListTexts(AltCharListe).empty());
}

TEST_F(PflegeTest, AltEEditsTheOrderListInPlace) {
  World(4, 4, 3);
  AppendLine(PraesenzBefListe, "1 ZK 5");
  Keys k;
  Ext(k, platform::kbAltE);
  // End then Enter appends a new line after the existing order.
  Ext(k, platform::kbEnd);
  Add(k, "\r2 VK 3 4");
  Add(k, std::string(1, kEsc));
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_EQ(test::ListTexts(PraesenzBefListe), (std::vector<std::string>{"1 ZK 5", "2 VK 3 4"}));
}

TEST_F(PflegeTest, AltFWritesTheOrdersIntoTheGameDirectory) {
  World(4, 4, 3);
  AppendLine(PraesenzBefListe, "1 ZK 5");
  AppendLine(PraesenzBefListe, "2 VK 3 4");
  Keys k;
  Ext(k, platform::kbAltF);
  // Enter accepts the offered name, GUBBEFS.
  Add(k, "\r");
  Ext(k, platform::kbAltF);
  // Only the name part of 'x/NEU' is used: the file lands in the game directory, and Livebefs
  // takes the name.
  Add(k, "x/NEU\r");
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  EXPECT_TRUE(r.Showed(1, "Name der Datei: "));
  EXPECT_EQ(Get("spiel/GUBBEFS"), "1 ZK 5\n2 VK 3 4\n");
  EXPECT_EQ(Get("spiel/NEU"), "1 ZK 5\n2 VK 3 4\n");
  EXPECT_EQ(std::string(Livebefs), "NEU");
}

TEST_F(PflegeTest, AltFWithoutOrdersLeavesTheOldFileAndEscWritesNothing) {
  World(4, 4, 3);
  Put("spiel/GUBBEFS", "1 ZK 5\n");
  Put("spiel/ALT", "alt\n");
  Keys k;
  Ext(k, platform::kbAltF);
  Add(k, "\r");
  Ext(k, platform::kbAltF);
  Add(k, "ALT");
  Add(k, std::string(1, kEsc));
  Add(k, std::string(1, kEsc));
  KeyRecorder r(k);
  Datenpflege();
  // With an empty order list, Enter keeps the old GUBBEFS and makes no backup, and Esc in the
  // prompt leaves ALT alone.
  EXPECT_EQ(Get("spiel/GUBBEFS"), "1 ZK 5\n");
  EXPECT_FALSE(Exists("spiel/GUBBEFS.BAK"));
  EXPECT_EQ(Get("spiel/ALT"), "alt\n");
  // No file of the name: none is made.
  Keys k2;
  Ext(k2, platform::kbAltF);
  Add(k2, "NEU\r");
  Add(k2, std::string(1, kEsc));
  KeyRecorder r2(k2);
  // A fresh recorder is made, so the second browser run reads only k2.
  Datenpflege();
  EXPECT_FALSE(Exists("spiel/NEU"));
}

// ---- Maintenance menu ---------------------------------------------------------------------

struct PflegeFall {
  // Shown by SCOPED_TRACE.
  const char* name;
  // Runs after Grundwelt to change the world for this case.
  std::function<void()> setup;
  // The field the menu opens on.
  int land;
  // Every key the menu must use; the loop checks that all of them are used.
  std::string keys;
  // Checks the world and the menu's Strolchzustand after the menu returns.
  std::function<void(const Strolchzustand&)> check;
};

// Tribe 1 human-led at home on field 1, tribe 2 computer-led on field 6,
// tribes 3 and 4 without home; field 3 a neutral castle.
void Grundwelt() {
  test::PlaceTribe(1, 1);
  SetzeSpSch(1, Druckschalter);
  test::PlaceTribe(2, 6);
  LoescheSpSch(2, Menschschalter);
  // Field 3 is a castle without a controller, the kind option 5 clears.
  feld[3].Burgklasse = 2;
  feld[3].Soldaten = 9;
  feld[3].Moral = 4;
  // Field 4 is a castle of tribe 2 that is nobody's home.
  feld[4].Kontrolleur = 2;
  feld[4].Burgklasse = 1;
  feld[4].Soldaten = 8;
}

void Nichts() {}

// One-key strings used to build key sequences.
const std::string E(1, kEsc);
const std::string R(1, kEnter);

TEST_F(PflegeTest, MaintenanceItems) {
  const std::vector<PflegeFall> faelle = {
      {"settle a free field", Nichts, 2, "M",
       [](const Strolchzustand&) {
         // Tribe 3 is the first without a home, so it settles here, human-led and with the report
         // switch; tribe 4 is untouched.
         EXPECT_EQ(feld[2].Spielernr, 3);
         EXPECT_EQ(spi[3].Feldnr, 2);
         EXPECT_TRUE(LiesSpSch(3, Menschschalter));
         EXPECT_TRUE(LiesSpSch(3, Druckschalter));
         EXPECT_EQ(spi[4].Feldnr, 0);
       }},
      {"a computer tribe's home becomes human-led", Nichts, 6, "M",
       [](const Strolchzustand&) {
         // The field's own tribe 2 is switched to human-led, and no new tribe settles.
         EXPECT_EQ(feld[6].Spielernr, 2);
         EXPECT_TRUE(LiesSpSch(2, Menschschalter));
         EXPECT_TRUE(LiesSpSch(2, Druckschalter));
         EXPECT_EQ(spi[3].Feldnr, 0);
       }},
      {"a human tribe becomes computer-led", Nichts, 1, "C",
       [](const Strolchzustand&) {
         EXPECT_FALSE(LiesSpSch(1, Menschschalter));
         EXPECT_FALSE(LiesSpSch(1, Druckschalter));
       }},
      {"no tribe settles on a lake", [] { feld[2].Terrainart = See; }, 2, "Mx",
       [](const Strolchzustand&) {
         // 'x' closes the refusal message, and the field stays free.
         EXPECT_EQ(feld[2].Spielernr, 0);
         EXPECT_EQ(spi[3].Feldnr, 0);
       }},
      {"uninhabited keeps switch 1", Nichts, 1, "U",
       [](const Strolchzustand&) {
         // 'U' takes tribe 1's home and the control of the field but keeps Menschschalter; only
         // Druckschalter is cleared.
         EXPECT_EQ(spi[1].Feldnr, 0);
         EXPECT_EQ(feld[1].Spielernr, 0);
         EXPECT_EQ(feld[1].Kontrolleur, 0);
         EXPECT_TRUE(LiesSpSch(1, Menschschalter));
         EXPECT_FALSE(LiesSpSch(1, Druckschalter));
       }},
      {"uninhabited on a free field", Nichts, 2, "Ux",
       [](const Strolchzustand&) { EXPECT_EQ(spi[1].Feldnr, 1); }},
      {"all waste", Nichts, 1, "A",
       [](const Strolchzustand&) {
         // 'A' clears tribe, controller and castle on all 16 fields.
         for (int f = 1; f <= 16; ++f) {
           EXPECT_EQ(feld[f].Spielernr, 0) << f;
           EXPECT_EQ(feld[f].Kontrolleur, 0) << f;
           EXPECT_EQ(feld[f].Burgklasse, 0) << f;
         }
         EXPECT_EQ(spi[1].Feldnr, 0);
         EXPECT_EQ(spi[2].Feldnr, 0);
         EXPECT_EQ(feld[4].Soldaten, 8);  // armies stay on fields that were nobody's home
       }},
      {"swap keeps each tribe on its moved home", Nichts, 1, "T6" + R,
       [](const Strolchzustand&) {
         // The land name goes with tribe 1 to field 6, and both tribes still exist.
         EXPECT_EQ(spi[1].Feldnr, 6);
         EXPECT_EQ(spi[2].Feldnr, 1);
         EXPECT_EQ(feld[6].Spielernr, 1);
         EXPECT_EQ(std::string(feld[6].Landname), "Land 1");
         EXPECT_EQ(feld[1].Spielernr, 2);
         EXPECT_TRUE(Existenz(1));
         EXPECT_TRUE(Existenz(2));
       }},
      {"swap with a free field", Nichts, 1, "T5" + R,
       [](const Strolchzustand&) {
         EXPECT_EQ(spi[1].Feldnr, 5);
         EXPECT_EQ(feld[5].Spielernr, 1);
         EXPECT_EQ(feld[1].Spielernr, 0);
       }},
      {"swap with itself", Nichts, 1, "T" + R,
       [](const Strolchzustand&) { EXPECT_EQ(spi[1].Feldnr, 1); }},
      {"find a tribe's home", Nichts, 1, "S2" + R,
       [](const Strolchzustand& s) {
         // Tribe 2's home is field 6, at x 2, y 2 on the 4-wide map.
         EXPECT_EQ(s.x, 2);
         EXPECT_EQ(s.y, 2);
       }},
      {"a tribe without home is not found", Nichts, 1, "S3" + R + "x",
       [](const Strolchzustand& s) { EXPECT_EQ(s.x, 1); }},
      {"Esc finds nothing and stays in the menu", Nichts, 1, "S" + E + E,
       [](const Strolchzustand& s) { EXPECT_EQ(s.x, 1); }},
      {"find a field", Nichts, 1, "F15" + R,
       [](const Strolchzustand& s) {
         // Field 15 gives x = (15-1) mod 4 + 1 = 3 and y = (15-1) / 4 + 1 = 4.
         EXPECT_EQ(s.x, 3);
         EXPECT_EQ(s.y, 4);
       }},
      {"find a name", Nichts, 1, "Hmm 2" + R,
       [](const Strolchzustand& s) {
         // The text 'mm 2' after the item key leads to tribe 2's home at (2, 2).
         EXPECT_EQ(s.x, 2);
         EXPECT_EQ(s.y, 2);
       }},
      {"a name is not found", Nichts, 1, "Hxyz" + R + "x",
       [](const Strolchzustand& s) { EXPECT_EQ(s.x, 1); }},
      {"clan number", Nichts, 1, "L3" + R,
       [](const Strolchzustand&) { EXPECT_EQ(spi[1].Clan, 3); }},
      {"clan number of a free field does nothing", Nichts, 2, "L",
       [](const Strolchzustand&) { EXPECT_EQ(spi[1].Clan, 0); }},
      {"a home refuses a lake", Nichts, 1, "RS",
       [](const Strolchzustand&) { EXPECT_EQ(feld[1].Terrainart, Ebene); }},
      {"a home takes a swamp", Nichts, 1, "RU",
       [](const Strolchzustand&) { EXPECT_EQ(feld[1].Terrainart, 5); }},
      {"a free field takes a lake", Nichts, 2, "RS",
       [](const Strolchzustand&) { EXPECT_EQ(feld[2].Terrainart, See); }},
      {"option 1: orders maximum", Nichts, 1, "WB30" + R + E + E,
       [](const Strolchzustand&) { EXPECT_EQ(Kfg.MaxZuege, 30); }},
      {"option 2: templates menu", Nichts, 1, "WN" + E + E + E,
       [](const Strolchzustand&) { EXPECT_EQ(spi[1].Feldnr, 1); }},
      {"option 3: re-equip form ends the menu", Nichts, 1, "WI" + E + E,
       [](const Strolchzustand& s) { EXPECT_TRUE(s.NeuKarte); }},
      {"option 4: slow game", Nichts, 1, "WLL" + E + "WL" + E + E,
       [](const Strolchzustand&) { EXPECT_TRUE(LiesAllSch(SpielistLahm)); }},
      {"option 5: neutral castles", Nichts, 1, "WUj" + E + E,
       [](const Strolchzustand&) {
         // Only the castle without a controller is emptied; tribe 2's castle on field 4 keeps its
         // class and soldiers.
         EXPECT_EQ(feld[3].Burgklasse, 0);
         EXPECT_EQ(feld[3].Soldaten, 0);
         EXPECT_EQ(feld[3].Moral, 0);
         EXPECT_EQ(feld[4].Burgklasse, 1);
         EXPECT_EQ(feld[4].Soldaten, 8);
       }},
      {"option 5 refused", Nichts, 1, "WUn" + E + E,
       [](const Strolchzustand&) { EXPECT_EQ(feld[3].Burgklasse, 2); }},
      {"option 6: no teamwork", Nichts, 1, "WK" + E + E,
       [](const Strolchzustand&) { EXPECT_TRUE(LiesAllSch(KeinTeamwork)); }},
  };
  for (const PflegeFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts from a fresh 4 × 4 world with four tribes.
    World(4, 4, 4);
    Grundwelt();
    fall.setup();
    Strolchzustand s;
    // NrInKoord turns the case's field into x and y; for example, field 6 gives (2, 2).
    NrInKoord(fall.land, s.x, s.y, Kfg.Breit);
    s.land = fall.land;
    KeyRecorder r({});
    r.Push(fall.keys);
    Pflegemenue(s);
    // The menu must use exactly the case's keys, with none left over.
    EXPECT_EQ(r.Used(), fall.keys.size());
    fall.check(s);
  }
}

TEST_F(PflegeTest, NotFoundWindowsNameWhatWasSought) {
  // There are 1024 tribe slots, so tribe number 1024 is in range.
  World(4, 4, 1024);
  Grundwelt();
  test::PlaceTribe(1024, 9);
  Strolchzustand s;
  KeyRecorder r({});
  r.Push("S1024" + R);
  Pflegemenue(s);
  EXPECT_EQ(s.x, 1);
  // Tribe 1024's home is field 9, at x 1, y 3.
  EXPECT_EQ(s.y, 3);
  // Two menu runs follow: a tribe search and a name search, each not found and closed with 'x'.
  r.Push("S3" + R + "x" + "Hxyz" + R + "x");
  Pflegemenue(s);
  Pflegemenue(s);
  EXPECT_GE(r.Showing("Spieler 3 nicht gefunden."), 1);
  EXPECT_GE(r.Showing("xyz nicht gefunden."), 1);
}

TEST_F(PflegeTest, HumanCountThreeOfTen) {
  World(4, 4, 10);
  for (int sp = 4; sp <= 10; ++sp) SetzeSpSch(sp, Menschschalter);
  SetzeSpSch(2, Druckschalter);
  Strolchzustand s;
  KeyRecorder r({});
  // 'E3' makes tribes 1 to 3 human-led with the report switch and takes both switches from all the
  // others, whatever they had before.
  r.Push("E3" + R);
  Pflegemenue(s);
  for (int sp = 1; sp <= 10; ++sp) {
    EXPECT_EQ(LiesSpSch(sp, Menschschalter), sp <= 3) << sp;
    EXPECT_EQ(LiesSpSch(sp, Druckschalter), sp <= 3) << sp;
  }
}

TEST_F(PflegeTest, StatisticsCountsTheWorld) {
  World(4, 4, 4);
  Grundwelt();
  feld[2].Terrainart = See;
  feld[5].Terrainart = Vulkan;
  SetzeFeldSch(7, GoldboersenSch);
  spi[1].Goldboerse = 30;
  spi[3].Goldboerse = 50;  // no home: not counted
  Strolchzustand s;
  KeyRecorder r({});
  r.Push("Zx");
  // 'Z' shows the statistics and 'x' closes them, so At(1) is the screen while they are shown.
  Pflegemenue(s);
  const test::Snapshot& shot = r.At(1);
  // Of the 16 fields, 14 stay Ebene, and 14 are no tribe's home since tribes 1 and 2 each have
  // one. The exchange percent counts only tribe 1's 30.
  const std::vector<std::string> expected = {
      "Seen:               1", "Ebenen:             14", "Wälder:             0",
      "Gebirge:            0", "Sümpfe:             0",  "Vulkane:            1",
      "Unbewohnt:          14", "Computer:           1", "Menschen:           1",
      "Börsenfelder:       1", "Verteilte Börsen-%: 30"};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(shot.Row(static_cast<int>(6 + i)).substr(20, expected[i].size()), expected[i]);
}

TEST_F(PflegeTest, NewTerrainsEscKeepsThem) {
  World(4, 4, 4);
  Grundwelt();
  Strolchzustand s;
  KeyRecorder r({});
  r.Push("N" + E);  // the item ends the menu, also after Esc
  Pflegemenue(s);
  for (int f = 1; f <= 16; ++f) EXPECT_EQ(feld[f].Terrainart, Ebene);
  EXPECT_TRUE(r.Showed(1, "Seen beibehalten:"));
  // Enter answers both questions and new terrains are drawn, with field 1, a home, left habitable.
  r.Push("N" + R + R);
  Pflegemenue(s);
  int ebene = 0;
  for (int f = 1; f <= 16; ++f) ebene += feld[f].Terrainart == Ebene;
  EXPECT_LT(ebene, 16);
  EXPECT_TRUE(Bewohnbar(feld[1].Terrainart));
}

// ---- Record editors ----------------------------------------------------------------------

class EditorTest : public PflegeTest {
 protected:
  void SetUp() override {
    PflegeTest::SetUp();
    World(4, 4, 4);
    Grundwelt();
    // Gold 100 is the value that the refused names must leave unchanged.
    spi[1].Gold = 100;
  }
  // Runs the maintenance menu on field land with the keys.
  KeyRecorder& Run(int land, const std::string& keys) {
    recorder_.reset();  // the old recorder puts back the key source it found
    recorder_ = std::make_unique<KeyRecorder>(Keys{});
    recorder_->Push(keys);
    Strolchzustand s;
    NrInKoord(land, s.x, s.y, Kfg.Breit);
    s.land = land;
    Pflegemenue(s);
    EXPECT_EQ(recorder_->Used(), keys.size());
    // The reference is valid only until the next Run, which destroys this recorder.
    return *recorder_;
  }
  // Owns the current recorder; Run replaces it.
  std::unique_ptr<KeyRecorder> recorder_;
};

TEST_F(EditorTest, TribeEditorStoresEscAndRangesStoreNothing) {
  // 'D' then 'S' opens the tribe editor. Six Tabs reach the gold field, and seven Enters walk
  // through the rest of the form to store it.
  KeyRecorder& r = Run(1, "DS" + Times(kTab, 6) + "999" + Times(kEnter, 7) + E + E);
  EXPECT_TRUE(r.Showed(2, "Daten zu Stamm 1 aus 1:"));
  EXPECT_EQ(spi[1].Gold, 999);
  EXPECT_TRUE(LiesSpSch(1, Menschschalter));
  EXPECT_EQ(std::string(spi[1].Spielername), "Stamm 1");

  // Esc in the form stores nothing, so gold stays 999.
  Run(1, "DS" + Times(kTab, 6) + "5" + E + E + E);
  EXPECT_EQ(spi[1].Gold, 999);

  // A duellant beyond the game's tribes: named, and nothing stored.
  Run(1, "DS" + Times(kTab, 6) + "7" + Times(kEnter, 5) + "9" + Times(kEnter, 2) + E + E + E);
  EXPECT_GE(recorder_->Showing("Letzter Duellant 9 liegt nicht in 0..4"), 1);
  EXPECT_EQ(spi[1].Gold, 999);
  EXPECT_EQ(spi[1].LetzterDuellant, 0);

  // Switches: the second flag is the report switch.
  Run(1, "DS" + Times(kTab, 2) + "-" + Times(kEnter, 11) + E + E);
  EXPECT_FALSE(LiesSpSch(1, Druckschalter));

  Run(2, "DS" + E + E);  // nobody's home: no editor
  EXPECT_EQ(recorder_->Showing("Spielerdaten"), 0);
}

TEST_F(EditorTest, FieldEditorChecksTerrainControllerAndClass) {
  // Three Tabs reach the terrain, and '1' is See, which a free field takes.
  Run(2, "DF" + Times(kTab, 3) + "1" + Times(kEnter, 17) + E + E);
  EXPECT_EQ(feld[2].Terrainart, See);

  // On a home the same terrain is refused with a message, which the extra Esc closes.
  Run(1, "DF" + Times(kTab, 3) + "1" + Times(kEnter, 17) + E + E + E);
  EXPECT_GE(recorder_->Showing("Terrain 1 ist für eine Heimat unbewohnbar"), 1);
  EXPECT_EQ(feld[1].Terrainart, Ebene);

  Run(2, "DF" + Times(kTab, 1) + "9" + Times(kEnter, 19) + E + E + E);
  EXPECT_GE(recorder_->Showing("Kontrolleur 9 liegt nicht in 0..4"), 1);
  EXPECT_EQ(feld[2].Kontrolleur, 0);

  Run(2, "DF" + Times(kTab, 2) + "4" + Times(kEnter, 18) + E + E);
  EXPECT_EQ(feld[2].Burgklasse, 4);
  EXPECT_EQ(feld[2].HeerKlasse, 1);  // a class of 0 reads back as the form's least, 1
}

// A name typed in the tribe or field editor stands on a line of its own in
// the state file: one that would not read back is refused with its message
// and nothing of the form is stored; the others come back from the saved
// game byte for byte.
TEST_F(EditorTest, TypedNamesAreRefusedWhereTheStateFileWouldNotReadThemBack) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // Only names that start with '##' are refused; a single '#', or '##' later in the text, passes.
  const Case cases[] = {
      {"#Bären", true}, {"Wolf ## Rudel", true}, {"x##", true}, {"##x", false}, {"###", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    spi[1].Spielername = "Stamm 1";
    feld[1].Landname = "Land 1";
    // A refused form shows a message that takes one more Esc to close.
    const std::string fehlerTaste = c.accepted ? "" : E;
    // The name comes first, then six Tabs to the gold field, set to 777.
    Run(1, "DS" + c.text + Times(kTab, 6) + "777" + Times(kEnter, 7) + fehlerTaste + E + E);
    EXPECT_EQ(recorder_->Showing("Der Spielername darf nicht mit ## beginnen") > 0, !c.accepted);
    // In the field form, one Tab after the name reaches the controller, set to 2.
    Run(1, "DF" + c.text + Times(kTab, 1) + "2" + Times(kEnter, 19) + fehlerTaste + E + E);
    EXPECT_EQ(recorder_->Showing("Der Landname darf nicht mit ## beginnen") > 0, !c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(spi[1].Spielername, "Stamm 1");
      EXPECT_EQ(spi[1].Gold, 100);
      EXPECT_EQ(feld[1].Landname, "Land 1");
      EXPECT_EQ(feld[1].Kontrolleur, 1);
      continue;
    }
    EXPECT_EQ(spi[1].Spielername, c.text);
    EXPECT_EQ(spi[1].Gold, 777);
    EXPECT_EQ(feld[1].Landname, c.text);
    EXPECT_EQ(feld[1].Kontrolleur, 2);
    // The names are saved, overwritten and loaded back, so the values checked next come from the
    // file.
    bool ok = false;
    LowLevelSave(Spiel("T.GUB"), ok);
    ASSERT_TRUE(ok);
    spi[1].Spielername = "anders";
    feld[1].Landname = "anders";
    LowLevelLoad(Spiel("T.GUB"), ok, false);
    EXPECT_EQ(spi[1].Spielername, c.text);
    EXPECT_EQ(feld[1].Landname, c.text);
    // Gold and controller are restored so the next case can see whether its form stored anything.
    spi[1].Gold = 100;
    feld[1].Kontrolleur = 1;
  }
}

TEST_F(EditorTest, ProductEditorFormsByProductAndController) {
  // Product 1 has sites; field 1 has a controller: the full form.
  Run(1, "DP" + R + "7" + R + R + "55" + R + "120" + R + E + E + E);
  EXPECT_EQ(feld[1].Prodstaette[1], 7);
  EXPECT_EQ(spi[1].PV[1], 55);
  EXPECT_EQ(spi[1].Preisprofil[1], 120);

  // Product 10 has no sites: only the controller's stock and profile.
  Run(1, "DP" + Times('\x18', 9) + R + "66" + R + "9" + R + E + E + E);
  EXPECT_EQ(spi[1].PV[10], 66);
  EXPECT_EQ(spi[1].Preisprofil[10], 9);

  // Without controller: product 1 shows only the sites, product 10 nothing.
  Run(2, "DP" + R + "3" + R + R + Times('\x18', 9) + R + E + E + E);
  EXPECT_EQ(feld[2].Prodstaette[1], 3);

  // Esc in the form stores nothing.
  Run(1, "DP" + R + "8" + E + E + E + E);
  EXPECT_EQ(feld[1].Prodstaette[1], 7);
}

}  // namespace
}  // namespace gub
