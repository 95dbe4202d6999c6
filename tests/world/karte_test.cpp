// The map browser's screen: the cells of both map modes and the info panel.
#include "world/karte.h"

#include <gtest/gtest.h>

#include <string>

#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "support/game_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using platform::AttrAt;
using platform::CharAt;
using platform::RowText;
using test::MakeWorld;
using test::PlaceTribe;

// Returns n characters of screen row y from 1-based column x. Each field takes a cell four columns
// wide and two rows high, with its number on the upper row. On the 12-wide map, field 14 (map row
// 2, column 2) starts at column (2-1)*4+1 = 5 and row 2+(2-1)*2 = 4.
std::string Cell(int x, int y, int n = 4) { return RowText(y).substr(x - 1, n); }

// Panel row y from column 43, trailing blanks dropped.
std::string Panel(int y) {
  // Index 42 is column 43, where the info panel begins.
  std::string s = RowText(y).substr(42);
  // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
  // empty rather than a run of blanks.
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Marks cells with '#' in attribute 0x1F, to tell untouched cells apart.
void Mark(int x, int y) {
  // No check in these tests expects attribute 0x1F, so a '#' in it shows that the cell was not
  // redrawn.
  platform::TextAttr = 0x1F;
  platform::GotoXY(x, y);
  platform::Write("#");
  // Restores attribute 7 so the marks leave no colour behind for later writes.
  platform::TextAttr = 7;
}

// A map of 12 × 10 fields, all Ebene, with eight tribe slots.
class KarteTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MakeWorld(12, 10, 8);
    // ResetKarte runs after the world is made, so each test starts the browser from the same state
    // whatever an earlier test left.
    ResetKarte();
  }
};

TEST_F(KarteTest, NormalCellsShowNumberOwnerRankAndTerrain) {
  PlaceTribe(1, 1);  // human-led, rank 0
  PlaceTribe(2, 14);
  // Clearing the human switch makes tribe 2 computer-led, which its cell marks with '+' instead of
  // '*'.
  LoescheSpSch(2, Menschschalter);
  spi[2].Rang = 3;
  feld[14].Terrainart = 3;  // Wald
  feld[3].Terrainart = See;
  feld[4].Terrainart = 0;
  // Terrain 9 has no letter; the check at column 17 treats it like terrain 0.
  feld[5].Terrainart = 9;
  feld[6].Spielernr = 500;  // no tribe of this game
  PlaceTribe(3, 7);
  // Rank 9 is checked at field 7's cell, column 25.
  spi[3].Rang = 9;
  // The '#' marks sit in the fourth column of fields 4, 5 and 7 (columns 16, 20 and 28 of row 3),
  // to show that those cells leave that column unwritten.
  Mark(16, 3);
  Mark(20, 3);
  Mark(28, 3);
  Karte();

  // Upper row: the field number. Lower row: the home mark, the rank letter and the terrain letter.
  EXPECT_EQ(Cell(1, 2), " 1  ");
  EXPECT_EQ(Cell(1, 3), "*UE ");
  // In the usual text attribute the high nibble is the background: Ebene's cell is green (0x20),
  // and a human home's mark is bright white on it (0x2F).
  EXPECT_EQ(AttrAt(1, 3), 0x2F);
  EXPECT_EQ(AttrAt(2, 3), 0x20);
  EXPECT_EQ(AttrAt(1, 2), 0x20);

  EXPECT_EQ(Cell(5, 4), " 14 ");
  EXPECT_EQ(Cell(5, 5), "+FW ");
  // Wald draws bright green on black (0x0A).
  EXPECT_EQ(AttrAt(5, 5), 0x0A);

  EXPECT_EQ(Cell(9, 2), " 3  ");
  EXPECT_EQ(Cell(9, 3), "--S ");
  // The lake cell's number row takes 0x17.
  EXPECT_EQ(AttrAt(9, 2), 0x17);

  // Terrain 0 and an unknown terrain: grey, a blank instead of the letter,
  // the fourth column untouched.
  EXPECT_EQ(Cell(13, 3), "-- #");
  EXPECT_EQ(AttrAt(13, 3), 0x07);
  EXPECT_EQ(Cell(17, 3), "-- #");
  EXPECT_EQ(AttrAt(17, 3), 0x07);

  // A home tribe outside the game draws as nobody's home.
  EXPECT_EQ(Cell(21, 3), "--E ");
  // A rank outside 0..7 writes no letter.
  EXPECT_EQ(Cell(25, 3), "*E #");
}

TEST_F(KarteTest, SelectedPlayerBrightensItsFields) {
  PlaceTribe(7, 8);
  feld[9].Kontrolleur = 7;
  feld[10].Kontrolleur = 2;
  // Fields of the selected tribe, both its home and the fields it controls, take foreground 8 on
  // the same green, 0x28.
  SelectedPlayer = 7;
  Karte();
  // Field 8, the tribe's home: the mark bright, the rest of row 2 bright.
  EXPECT_EQ(Cell(29, 3), "*UE ");
  EXPECT_EQ(AttrAt(29, 3), 0x2F);
  EXPECT_EQ(AttrAt(30, 3), 0x28);
  EXPECT_EQ(AttrAt(32, 3), 0x28);
  // In the normal map the home's number row is not brightened.
  EXPECT_EQ(AttrAt(29, 2), 0x20);
  // Field 9, only controlled: the mark in the cell colour.
  EXPECT_EQ(Cell(33, 3), "--E ");
  EXPECT_EQ(AttrAt(33, 3), 0x20);
  EXPECT_EQ(AttrAt(34, 3), 0x28);
  // Field 10, another controller.
  EXPECT_EQ(AttrAt(38, 3), 0x20);

  // In the castle map a controlled field brightens both of its rows, while field 10 of controller
  // 2 stays 0x20.
  Kartenmode = Burgenkarte;
  Karte();
  EXPECT_EQ(AttrAt(33, 2), 0x28);
  EXPECT_EQ(AttrAt(33, 3), 0x28);
  EXPECT_EQ(AttrAt(37, 2), 0x20);
}

TEST_F(KarteTest, CastleCellsShowControllerClassAndMysticFields) {
  PlaceTribe(1, 1);
  feld[1].Burgklasse = 3;
  SetzeFeldSch(1, MystikfeldMor);
  SetzeFeldSch(1, MystikfeldSchn);
  feld[2].Kontrolleur = 0;
  // 1025 and -1 lie outside the eight tribe slots, so both show the same ' - ' as controller 0.
  feld[3].Kontrolleur = 1025;
  feld[4].Kontrolleur = -1;
  // 8 is the last slot, so this controller is shown.
  feld[5].Kontrolleur = 8;
  SetzeFeldSch(5, MystikfeldErf);
  SetzeFeldSch(5, MystikfeldRue);
  SetzeFeldSch(5, MystikfeldWa);
  Kartenmode = Burgenkarte;
  // The '#' in column 4 of row 2 shows that the castle number row writes only three columns.
  Mark(4, 2);
  Karte();
  // Row 2 right-aligns the controller in three columns. Row 3 holds the mark, the castle class and
  // the mystic switches' letters.
  EXPECT_EQ(Cell(1, 2), "  1#");
  EXPECT_EQ(Cell(1, 3), "*3MS");
  EXPECT_EQ(AttrAt(1, 3), 0x20);  // the mark is not brightened here
  EXPECT_EQ(Cell(5, 2, 3), " - ");
  EXPECT_EQ(Cell(5, 3, 3), "-- ");
  EXPECT_EQ(Cell(9, 2, 3), " - ");
  EXPECT_EQ(Cell(13, 2, 3), " - ");
  EXPECT_EQ(Cell(17, 2, 3), "  8");
  // Only the four cell columns are read, so Erf and Rue are the letters seen for field 5.
  EXPECT_EQ(Cell(17, 3, 4), "--ER");
}

TEST_F(KarteTest, NarrowMapDrawsOnlyItsColumnsAndTheShownWindow) {
  MakeWorld(4, 4, 3);
  // A 4 × 4 map fills columns 1-16 and rows 2-9, so the marks to its right (column 17, rows 2-21)
  // and below it (row 10) must survive.
  for (int y = 2; y <= 21; ++y) Mark(17, y);
  Mark(1, 10);
  Karte();
  // Field 16, the map's last, sits at window column 4 (x 13) and window row 4 (y 8).
  EXPECT_EQ(Cell(13, 8), " 16 ");
  for (int y = 2; y <= 21; ++y) EXPECT_EQ(CharAt(17, y), '#') << y;
  EXPECT_EQ(CharAt(1, 10), '#');

  // The window is moved: field (3, 2) of a 12 x 10 map is its top left.
  MakeWorld(12, 10, 3);
  xoffs = 2;
  yoffs = 1;
  Karte();
  // With xoffs 2 and yoffs 1, screen cell (37, 18) is window column 9 and window row 8, which is
  // map column 12 and map row 10: field 9 × 12 + 12 = 120.
  EXPECT_EQ(Cell(1, 2), " 15 ");
  EXPECT_EQ(Cell(37, 18), "120 ");
  EXPECT_EQ(Cell(1, 20), "    ");  // row 11 does not exist
  Kartenelement(1, true);           // not shown: nothing drawn
  EXPECT_EQ(Cell(1, 2), " 15 ");
  // Field 15 is the window's top left, so the cursor attribute lands at (1, 2), and drawing it
  // must leave TextAttr at 7.
  Kartenelement(15, true);
  EXPECT_EQ(AttrAt(1, 2), KartenCursorAttr);
  EXPECT_EQ(platform::TextAttr, 7);
}

// ---- Info panel --------------------------------------------------------------------------

class PanelTest : public KarteTest {
 protected:
  void SetUp() override {
    KarteTest::SetUp();
    // Game 7 and turn 3 give the header 'GUB 7/3'.
    all.Spielnr = 7;
    all.Zugnr = 3;
    PlaceTribe(1, 1);
    PlaceTribe(2, 14);
    PlaceTribe(3, 27);
    // Tribe 1's report switch shows as 'Dr+' in the tribe mode.
    SetzeSpSch(1, Druckschalter);
  }
};

TEST_F(PanelTest, HeaderAndFieldMode) {
  // KeinTeamwork shows as 'Teamwork (-)' in the header.
  SetzeAllSch(KeinTeamwork);
  FeldTyp& F = feld[5];
  F.Landname = "Tiefland";
  F.Kontrolleur = 2;
  F.Burgklasse = 2;
  F.Durchzugstatus = 1;
  SetzeFeldSch(5, MystikfeldMor);
  SetzeFeldSch(5, GoldboersenSch);
  F.Soldaten = 150;
  F.Moral = 10;
  F.Erfahrung = 5;
  F.Ruestung = 3;
  F.Waffen = 2;
  SetzeFeldSch(5, MoralMystik);
  F.Katapulte = 4;
  F.Wagen = 7;
  F.Prodstaette[1] = 2;
  F.Prodstaette[8] = 1;
  F.Gubhortbesitzer = 3;
  F.Gubhortstaerke = 300;
  F.Gubhortqualitaet = 1.5;
  Information(5, 2);  // nobody's home: mode 1 whatever was asked

  EXPECT_EQ(RowText(1).substr(0, 41), "GUB 7/3; Teamwork (-); Spezialfeatures: +");
  EXPECT_EQ(Panel(2), "  5: unbewohnt");
  EXPECT_EQ(Panel(3), "Tiefland");
  EXPECT_EQ(Panel(4), "Kontr.: Stamm 2 (2)");
  EXPECT_EQ(Panel(5), "BK: 2; DZ: 1    Moral  Goldbörse");
  EXPECT_EQ(Panel(6), "Soldaten:   150");
  EXPECT_EQ(Panel(7), "Mo Er Rü Wa   HSF  Ktp Brnd Wagen");
  // The HSF value comes from the same Soldatenqualitaet call, so this row does not pin it down.
  // The other values take two columns each, and HSF takes six with two decimals.
  EXPECT_EQ(Panel(8), "10  5  3  2" + StrReal(Soldatenqualitaet(5), 6, 2) + "    4    0    7");
  EXPECT_EQ(AttrAt(43, 8), 0x70);  // the morale under a mystic switch
  EXPECT_EQ(AttrAt(45, 8), 7);
  EXPECT_EQ(Panel(9), "");
  EXPECT_EQ(Panel(10), "        Fs SB EM Sa Di Sn Sw");
  // Sites per product: Prodstaette[1] = 2 appears under Fs and Prodstaette[8] = 1 under Sn, and a
  // zero shows as '-'.
  EXPECT_EQ(Panel(11), "Vorh.:   2  -  -  -  -  1  -");
  std::string max = "Max.:  ";
  // The maximum row follows the same product order 1, 2, 3, 4, 5, 8, 9 as the site columns, each
  // value right-aligned in three columns.
  for (int s : {1, 2, 3, 4, 5, 8, 9}) max += LeadingBlanks(Strg(RPErtrMax(5, s)), 3);
  EXPECT_EQ(Panel(12), max);
  // Gubhortqualitaet 1.5 prints with two decimals after the strength.
  EXPECT_EQ(Panel(13), "OH: Stärke 300*1.50");
  EXPECT_EQ(Panel(14), "    von Stamm 3");
  // Nothing is drawn below the hoard's owner.
  for (int y = 15; y <= 25; ++y) EXPECT_EQ(Panel(y), "") << y;
}

TEST_F(PanelTest, FieldModeWithoutArmyWithSitesOfSnakePitAndMine) {
  FeldTyp& F = feld[5];
  F.Kontrolleur = 1025;  // no tribe of this game
  SetzeFeldSch(5, SchlangengrubenSch);
  SetzeFeldSch(5, GoldminenSch);
  F.Schlangengrube = 2;
  F.Katapulte = 1;
  feld[6].Spielernr = 500;
  feld[6].Kontrolleur = -1;
  Information(5, 1);
  EXPECT_EQ(Panel(3), "<5>");
  // Controller 1025 is no tribe of the game, so the controller row stays empty.
  EXPECT_EQ(Panel(4), "");
  EXPECT_EQ(Panel(5), "Keine Burg");
  EXPECT_EQ(Panel(6), "Soldaten:     0");
  // With no soldiers, the four values and the HSF column all show '-'. Only the catapult count 1
  // is printed, and Brnd and Wagen show 0.
  EXPECT_EQ(Panel(8), " -  -  -  -     -    1    0    0");
  // The snake pit and gold mine switches add the columns SG and GM, and Schlangengrube = 2 fills
  // SG.
  EXPECT_EQ(Panel(10), "        Fs SB EM Sa Di Sn Sw SG GM");
  EXPECT_EQ(Panel(11), "Vorh.:   -  -  -  -  -  -  -  2  -");

  Information(6, 3);  // a home tribe outside the game: nobody's home
  EXPECT_EQ(Panel(2), "  6: unbewohnt");
  // Kontrolleur -1 gives no controller row either.
  EXPECT_EQ(Panel(4), "");
  EXPECT_EQ(Panel(5), "Keine Burg");
}

TEST_F(PanelTest, TribeMode) {
  SpielerTyp& t = spi[1];
  t.Clan = 2;
  t.Rang = 2;
  t.Oberherr = 2;
  t.FUAusnutzer = 3;
  t.Gold = 500;
  t.Schweine = 40;
  t.Bauern = 1000;
  t.Sklaven = 20;
  t.Wissenschaftler = 3;
  t.Kaufleute = 4;
  t.Magier = 5;
  t.Priester = 6;
  Information(1, 2);
  // Row 2 shows the tribe's name, then its number.
  EXPECT_EQ(Panel(2), "  1: Stamm 1 (1)");
  EXPECT_EQ(Panel(3), "Clan: 2");
  EXPECT_EQ(Panel(4), "Land 1");
  EXPECT_EQ(Panel(5), "");
  // Row 6 names the overlord by name and number.
  EXPECT_EQ(Panel(6), "B unter Stamm 2 (2).");
  // Human-led gives 'Me', the report switch gives 'Dr+', FreiwUHSchalter off gives 'FrwUH-',
  // normal size gives 'Norm', and without the luck switch the row ends in ':-|'.
  EXPECT_EQ(Panel(7), "Me/Dr+/FrwUH-/Norm/:-|");
  EXPECT_EQ(Panel(8), "FU-Ausnutzer: Stamm 3");
  EXPECT_EQ(Panel(9), "500 @; 40 Schweine");
  EXPECT_EQ(Panel(10), "1000 Bauern, 20 Sklaven,");
  EXPECT_EQ(Panel(11), "3 Wiss., 4 Kfl., 5 Magier,");
  // Gesamtbev. is the sum of the six groups: 1000 + 20 + 3 + 4 + 5 + 6 = 1038.
  EXPECT_EQ(Panel(12), "6 Priester; Gesamtbev.: 1038");
  EXPECT_EQ(Panel(13), "");

  // Without overlord and exploiter, computer-led, female, extra large, unlucky.
  t.Oberherr = -1;
  t.FUAusnutzer = 1025;
  t.UnterhZahl = 2;
  // An empty name falls back to 'Spieler 1'.
  t.Spielername = "";
  LoescheSpSch(1, Menschschalter);
  SetzeSpSch(1, Weiblich);
  SetzeSpSch(1, FreiwUHSchalter);
  SetzeSpSch(1, ExtraLargeSch);
  SetzeSpSch(1, PechSchalter);
  Information(1, 2);
  EXPECT_EQ(Panel(2), "  1: Spieler 1");
  // Without an overlord, row 6 counts the vassals from UnterhZahl.
  EXPECT_EQ(Panel(6), "B mit 2 Unterhäuptlingen.");
  // Computer-led gives 'Co', FreiwUHSchalter 'FrwUH+', ExtraLargeSch 'XL' and PechSchalter ':-('.
  EXPECT_EQ(Panel(7), "Co/Dr+/FrwUH+/XL/:-(");
  // Exploiter 1025 is no tribe, so its row is dropped and the gold row moves up to row 8.
  EXPECT_EQ(Panel(8), "500 @; 40 Schweine");
}

TEST_F(PanelTest, LevelModeWrapsSpells) {
  Zaubi[1].Nummer = 12;
  Zaubi[1].Name = "Feuerball";
  Zaubi[2].Nummer = 40;
  Zaubi[2].Name = "Heilung";
  // There are two spells in the table, and tribe 2 knows both by their numbers 12 and 40.
  Spellanzahl = 2;
  SpielerTyp& t = spi[2];
  t.Spruch[1] = 12;
  t.Spruch[2] = 40;
  t.WN = 3;
  t.WNLevel = 20;
  t.MN = 4;
  t.Glaube = 5;
  t.Gunstbeweise = 1;
  t.Steuersatz = 10;
  t.Wirtschaftsindex = 50;
  t.Gollumpunktzahl = 8;
  t.Kopfgeld = 90;
  t.Gold = 100;
  // Field 14 is tribe 2's home.
  Information(14, 3);
  EXPECT_EQ(Panel(5), "WN: 3/20, MN: 4, Glaube: 5");
  EXPECT_EQ(Panel(6), "Gunstbeweise: 1, AC: 0");
  EXPECT_EQ(Panel(7), "ST: 10 WI: 50 Bazare: 0");
  // Only the prefix of row 8 is pinned down.
  EXPECT_EQ(Panel(8).substr(0, 6), "Abb.: ");
  EXPECT_EQ(Panel(9), "Gollum: 8; Kopfgeld: 90 @");
  int y = 10;
  while (y < 25 && Panel(y).rfind("Zaubersprüche:", 0) != 0) ++y;
  EXPECT_EQ(Panel(y), "Zaubersprüche: Feuerball (12),");
  // ' Heilung (40)' would take the line past the wrap limit shown in the wrapping test, so it goes
  // on the next row.
  EXPECT_EQ(Panel(y + 1), "Heilung (40)");
  EXPECT_EQ(Panel(y + 2), "");  // no mission
}

TEST_F(PanelTest, GoodsMode) {
  SpielerTyp& t = spi[1];
  t.PV[1] = 10;
  t.PV[2] = 5;
  t.PV[LECode] = 100;
  t.Bauern = 1000;
  Information(1, 4);
  // Each price is RealPreis for tribe 1 in seven columns with one decimal, so the test does not
  // pin down the prices.
  const auto preis = [](int p) { return StrReal(RealPreis(1, p, 1), 7, 1); };
  EXPECT_EQ(Panel(5), "Produkte:");
  // Products are listed two per row, split by ' │'. Only the products with stock appear: Ho, St
  // and LE.
  EXPECT_EQ(Panel(6), "Ho    10/" + preis(1) + " │St     5/" + preis(2));
  EXPECT_EQ(Panel(7), "LE   100/" + preis(LECode) + " │");
  EXPECT_EQ(Panel(8), "Versorgung: 0 @/1000 LE");
  EXPECT_EQ(Panel(9), "");
  EXPECT_EQ(Panel(10), "Summe der Produkt-DE:");
  EXPECT_EQ(Panel(11), "Keine Produktionsstätten.");

  feld[1].Prodstaette[1] = 2;
  feld[1].Prodstaette[2] = 3;
  feld[2].Kontrolleur = 1;
  feld[2].Prodstaette[3] = 1;
  feld[1].Prodstaette[9] = 4;
  feld[14].Prodstaette[4] = 6;  // tribe 2's field
  // Sites are summed over the fields tribe 1 controls: its home gives products 1, 2 and 9, and
  // field 2 gives product 3. Field 14 of tribe 2 is left out.
  Information(1, 4);
  // Three entries per row.
  EXPECT_EQ(Panel(11), "Ho    2   │St    3   │Ei    1");
  EXPECT_EQ(Panel(12), "Sw    4   │");
  EXPECT_EQ(Panel(13), "");
}

TEST_F(PanelTest, GameInformation) {
  all.Drachenstatus = 3;
  all.SpecialOfferMenge = 5;
  all.SpecialOfferArt = 1;
  all.ZelvornOpfer = 2;
  all.LetzterGollumErster = 1025;
  all.LetzterGlaeubigster = 3;
  // The panel is in Spielinfo mode, and row 3 still names field 1's land.
  Information(1, Spielinfo);
  EXPECT_EQ(Panel(3), "Land 1");
  EXPECT_EQ(Panel(5), "Der Drache ist bereit!");
  EXPECT_EQ(Panel(6), "Sonderangebot: 5 e " + ProdName[1]);
  EXPECT_EQ(Panel(7), "Zelvorns Opfer: Stamm 2");
  // LetzterGollumErster 1025 is no tribe, so row 8 stays empty.
  EXPECT_EQ(Panel(8), "");
  EXPECT_EQ(Panel(9), "Gläubigster: Stamm 3");
  EXPECT_EQ(Panel(10), "");

  all.Drachenstatus = 2;
  all.ZelvornOpfer = 0;
  all.LetzterGollumErster = 2;
  Information(1, Spielinfo);
  EXPECT_EQ(Panel(5), "Kein Drache zu sehen.");
  // ZelvornOpfer 0 drops the victim row.
  EXPECT_EQ(Panel(7), "");
  EXPECT_EQ(Panel(8), "Gollumerster: Stamm 2");
  all.Drachenstatus = 4;
  Information(1, Spielinfo);
  // Drachenstatus 2, 3 and 4 each give their own line.
  EXPECT_EQ(Panel(5), "Der Drache ist aktiv.");
}

TEST_F(PanelTest, WrappingBreaksBeforeThirtyFiveAndLongLinesStayOnTheScreen) {
  platform::GotoXY(43, 2);
  Infoumbruch("aaaaaaaaaa bbbbbbbbbb cccccccccc dddd eeee");
  // " aaaaaaaaaa bbbbbbbbbb cccccccccc" has 33 characters; "dddd" would make 37.
  EXPECT_EQ(Panel(2), "aaaaaaaaaa bbbbbbbbbb cccccccccc");
  EXPECT_EQ(Panel(3), "dddd eeee");

  // A castle line longer than the panel is cut at column 79, not wrapped.
  feld[5].Burgklasse = 12;
  for (FieldSwitch s : {MystikfeldMor, MystikfeldErf, MystikfeldRue, MystikfeldWa, MystikfeldSchn,
                        GoldboersenSch})
    SetzeFeldSch(5, s);
  Information(5, 1);
  EXPECT_EQ(RowText(5).substr(42, 37), "BK: 12; DZ: 0    Moral  Erfahrung  Rü");
  // Column 80 stays blank, and the row below is not pushed down.
  EXPECT_EQ(CharAt(80, 5), ' ');
  EXPECT_EQ(Panel(6), "Soldaten:     0");
}

}  // namespace
}  // namespace gub
