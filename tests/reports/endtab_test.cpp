/*
 * Tests the provisional end tables of tribes and clans and the start map. EndTabelleTest names
 * clans 1 to 4 and builds expected tables under their headings; the cases show a tribe scoring its
 * rank, vassals and home castle class plus its clan's total, clans summing their members, ties
 * broken by rank, vassals, castles and soldiers, and clan ties settled by draws from ScriptRandom.
 * AnfangskarteTest prints the start map and checks how the world is cut into sheets and how cell
 * width and height follow the right margin and the page length.
 */
#include "reports/endtab.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "reports/drucke.h"
#include "game/tally.h"
#include "report_fixture.h"
#include "support/game_world.h"

namespace gub {
namespace {

using test::BR;
using test::br;
using test::FT;
using test::ft;

// SM and sm open and close the map grid in the expected output.
const std::string SM = "\x1C" "SM", sm = "\x1C" "sm";

// ---- End tables -------------------------------------------------------------------------

class EndTabelleTest : public test::ReportTest {
 protected:
  // Names for clans 1 to 4; the last one's umlaut must come through in the clan table.
  void SetUp() override {
    ReportTest::SetUp();
    all.ClanName[1] = "Adler";
    all.ClanName[2] = "Falken";
    all.ClanName[3] = "Raben";
    all.ClanName[4] = "Wölfe";  // ö
  }
  // Unused scripted draws are dropped so that they cannot reach the next test.
  void TearDown() override {
    ScriptRandom({});
    ReportTest::TearDown();
  }
  std::string Tribes() {
    return Printed([] { ProvisorischeEndTabelle(SpielerEndTabelle); });
  }
  std::string Clans() {
    return Printed([] { ProvisorischeEndTabelle(ClanEndTabelle); });
  }
  static std::string TribeTable(const std::vector<std::string>& rows) {
    std::vector<std::string> l = {" ", FT + BR + "Endtabelle:" + br + ft};
    l.insert(l.end(), rows.begin(), rows.end());
    return Lines(l);
  }
  static std::string ClanTable(const std::vector<std::string>& rows) {
    std::vector<std::string> l = {" ", FT + BR + "Clan-Endtabelle:" + br + ft};
    l.insert(l.end(), rows.begin(), rows.end());
    return Lines(l);
  }
};

TEST_F(EndTabelleTest, EqualTribesEndAsTheExchangeSortLeavesThem) {
  // Tribe 1 scores its rank, tribes 2 and 3 the castles of their homes; 2
  // and 3 are equal in every key. The first pass brings 3 to the top, and
  // equal entries are never exchanged back.
  spi[1].Rang = 1;
  feld[6].Burgklasse = 2;
  feld[16].Burgklasse = 2;
  EXPECT_EQ(Tribes(), TribeTable({"1.: Stamm 3 (2 Punkte)", "2.: Stamm 2 (2 Punkte)", "3.: Stamm 1 (1 Punkte)"}));
}

TEST_F(EndTabelleTest, EqualPointsGoByRankVassalsCastlesAndSoldiers) {
  struct Case {
    const char* what;
    void (*setup)();
  };
  // Tribe 3 scores 2 like tribe 1 and wins by one later key.
  const Case cases[] = {
      {"rank", [] { spi[1].UnterhZahl = 2; spi[3].Rang = 2; }},
      {"vassals", [] { spi[1].Rang = 1; feld[1].Burgklasse = 1; spi[3].Rang = 1; spi[3].UnterhZahl = 1; }},
      {"castles", [] { spi[1].Rang = 2; spi[3].Rang = 2; feld[2].Kontrolleur = 3; feld[2].Burgklasse = 1; }},
      {"soldiers", [] { spi[1].Rang = 2; spi[3].Rang = 2; feld[16].Soldaten = 1; }},
  };
  // Each case brings tribes 1 and 3 to 2 points: in "rank" tribe 1 has two vassals against tribe
  // 3's rank 2; in "vassals" both have rank 1 plus one point, a castle for 1 and a vassal for 3;
  // in "castles" and "soldiers" both have rank 2, and tribe 3 adds a castle on a field it controls
  // or one soldier on its home, neither of which scores.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Welt(4, 4, 3);
    test::PlaceTribe(1, 1);
    test::PlaceTribe(2, 6);
    test::PlaceTribe(3, 16);
    EndtabellenVergessen();  // as at the start of a print run
    // ForgetTally is called as well, so the points are counted from this case's setup.
    ForgetTally();
    c.setup();
    EXPECT_EQ(Tribes(), TribeTable({"1.: Stamm 3 (2 Punkte)", "2.: Stamm 1 (2 Punkte)", "3.: Stamm 2 (0 Punkte)"}));
  }
}

TEST_F(EndTabelleTest, ClanTiesAreDrawnAtEveryCallInBothModes) {
  Kfg.SippenOg = 3;
  spi[1].Clan = 2;  // Falken 3
  spi[1].Rang = 3;
  spi[2].Clan = 3;  // Raben 3
  spi[2].Rang = 3;
  spi[3].Clan = 1;  // Adler 1
  spi[3].Rang = 1;
  // Clans 1, 2, 3: 1 goes to the bottom at once without a draw; then 3
  // (now first) and 2 are equal: one draw, below 0.5 exchanges them.
  ScriptRandom({0.25, 0.75, 0.75});
  EXPECT_EQ(Clans(), ClanTable({"1.: Falken (2) (3 Punkte)", "2.: Raben (3) (3 Punkte)", "3.: Adler (1) (1 Punkte)"}));
  // The first table used one draw, 0.25.
  EXPECT_EQ(ScriptedRandomLeft(), 2u);
  // The tribe table draws the same once and adds each clan's total.
  EXPECT_EQ(Tribes(), TribeTable({"1.: Stamm 1 (6 Punkte)", "2.: Stamm 2 (6 Punkte)", "3.: Stamm 3 (2 Punkte)"}));
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
  // The third draw, 0.75, is not below 0.5, so Raben stays first this time.
  EXPECT_EQ(Clans(), ClanTable({"1.: Raben (3) (3 Punkte)", "2.: Falken (2) (3 Punkte)", "3.: Adler (1) (1 Punkte)"}));
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
}

TEST_F(EndTabelleTest, EmptyClansDrawForEveryTieButAreNotListed) {
  // Four clans of 0 points: all six comparisons are ties.
  ScriptRandom({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
  // The table stays empty, yet six of the seven draws are used.
  EXPECT_EQ(Clans(), ClanTable({}));
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
}

TEST_F(EndTabelleTest, VassalsAndComputerTribesCountOnlyForTheirClan) {
  for (int t : {1, 2, 3}) spi[t].Clan = 4;
  spi[1].UnterhZahl = 1;  // 1
  spi[2].Oberherr = 1;    // a vassal of 2 points
  spi[2].Rang = 2;
  LoescheSpSch(3, Menschschalter);  // computer-led, 4 points
  feld[16].Burgklasse = 4;
  // Tribe 1 scores its one vassal plus the clan total 1 + 2 + 4 = 7; the vassal and the
  // computer-led tribe add to that total but are not listed themselves.
  EXPECT_EQ(Tribes(), TribeTable({"1.: Stamm 1 (8 Punkte)"}));
  EXPECT_EQ(Clans(), ClanTable({"1.: Wölfe (4) (7 Punkte)"}));  // ö
}

TEST_F(EndTabelleTest, DeadTribesScoreNothing) {
  spi[2].Rang = 5;
  feld[6].Spielernr = 0;  // tribe 2 no longer exists
  spi[2].Clan = 1;
  spi[1].Clan = 1;
  spi[1].Rang = 1;
  // Tribe 2's home no longer names it, so its rank 5 counts nowhere: tribe 1 gets 1 plus clan 1's
  // 1, tribe 2 is missing and tribe 3 stays at 0.
  EXPECT_EQ(Tribes(), TribeTable({"1.: Stamm 1 (2 Punkte)", "2.: Stamm 3 (0 Punkte)"}));
  EXPECT_EQ(Clans(), ClanTable({"1.: Adler (1) (1 Punkte)"}));
}

TEST_F(EndTabelleTest, TheReportPrintsTheTribesBeforeTheClans) {
  Kfg.SippenOg = 1;
  spi[2].Clan = 1;
  spi[2].Rang = 1;
  SetzeAusdruckteil(PET);
  SetzeAusdruckteil(CAT);
  // With PET and CAT on, the tribe table comes first and the clan table right after it; tribe 2
  // scores rank 1 plus its clan's 1.
  EXPECT_EQ(Printed([] { Drucke(1); }),
            TribeTable({"1.: Stamm 2 (2 Punkte)", "2.: Stamm 1 (0 Punkte)", "3.: Stamm 3 (0 Punkte)"}) +
                ClanTable({"1.: Adler (1) (1 Punkte)"}));
}

// ---- Start map ----------------------------------------------------------------------------

std::vector<std::string> Split(const std::string& s) {
  // getline drops each '\n', and a last line without one still counts.
  std::vector<std::string> l;
  std::istringstream in(s);
  for (std::string z; std::getline(in, z);) l.push_back(z);
  return l;
}

std::string Times(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// One grid line from its cells, each closed by "│".
std::string Cells(const std::vector<std::string>& cells) {
  std::string r = "│";
  for (const std::string& c : cells) r += c + "│";
  return r;
}

// The lines of each sheet, from its ".PA" line on.
std::vector<std::vector<std::string>> Sheets(const std::string& out) {
  // Lines before the first ".PA " line belong to no sheet and are dropped.
  std::vector<std::vector<std::string>> s;
  for (const std::string& z : Split(out)) {
    if (z.rfind(".PA ", 0) == 0) s.emplace_back();
    if (!s.empty()) s.back().push_back(z);
  }
  return s;
}

class AnfangskarteTest : public test::ReportTest {
 protected:
  std::string Map() {
    return Printed([] { Anfangskarte(1); });
  }
};

TEST_F(AnfangskarteTest, TwelveByTwelveIsOneSheetOfFiveLineCells) {
  Welt(12, 12, 3);
  test::PlaceTribe(1, 2);
  test::PlaceTribe(2, 3);
  LoescheSpSch(2, Menschschalter);  // a computer-led home shows only its name and number
  test::PlaceTribe(3, 24);
  // Cells of (150 - 1 - 12 - 1) div 12 = 11 columns, (84 - 12 - 6) div 12 = 5 lines.
  const std::string w(11, ' ');
  // The ".PA" asks for the page length less two (84 → 82). Tribe 1's home, field 2, shows "Land
  // 2", its tribe number at the right of the number line and "Stamm 1" below it; fields that are
  // no home show "<n>".
  const std::vector<std::string> expected = {
      ".PA 82",
      FT + "Karte des Fahlen Reiches - GUB 7" + ft,
      SM,
      "┌" + Times("───────────┬", 11) + "───────────┐",
      Cells({"<1>        ", "Land 2     ", "Land 3     ", "<4>        ", "<5>        ", "<6>        ",
             "<7>        ", "<8>        ", "<9>        ", "<10>       ", "<11>       ", "<12>       "}),
      Cells({FT + "1          " + ft, FT + "2         1" + ft, FT + "3          " + ft, FT + "4          " + ft,
             FT + "5          " + ft, FT + "6          " + ft, FT + "7          " + ft, FT + "8          " + ft,
             FT + "9          " + ft, FT + "10         " + ft, FT + "11         " + ft, FT + "12         " + ft}),
      Cells({w, "Stamm 1    ", w, w, w, w, w, w, w, w, w, w}),
      Cells({w, w, w, w, w, w, w, w, w, w, w, w}),
      Cells({w, w, w, w, w, w, w, w, w, w, w, w}),
      "├" + Times("───────────┼", 11) + "───────────┤",
      Cells({"<13>       ", "<14>       ", "<15>       ", "<16>       ", "<17>       ", "<18>       ",
             "<19>       ", "<20>       ", "<21>       ", "<22>       ", "<23>       ", "Land 24    "}),
  };
  const std::vector<std::string> out = Split(Map());
  ASSERT_GE(out.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(out[i], expected[i]) << "line " << i;
  // The next line is the second row's number line, with tribe 3 at the right of field 24.
  EXPECT_EQ(out[expected.size()], Cells({FT + "13         " + ft, FT + "14         " + ft, FT + "15         " + ft,
                                         FT + "16         " + ft, FT + "17         " + ft, FT + "18         " + ft,
                                         FT + "19         " + ft, FT + "20         " + ft, FT + "21         " + ft,
                                         FT + "22         " + ft, FT + "23         " + ft, FT + "24        3" + ft}));
  // 3 head lines, 12 rows of 6, the bottom line and sm.
  ASSERT_EQ(out.size(), 3u + 12 * 6 + 2);
  EXPECT_EQ(out[out.size() - 2], "└" + Times("───────────┴", 11) + "───────────┘");
  EXPECT_EQ(out.back(), sm);
}

TEST_F(AnfangskarteTest, BlankLinesFollowThePageLength) {
  struct Case {
    int16_t zeilen;
    int blanks;  // (zeilen - 12 - 6) div 12 - 3, at least 0
  };
  // For 66 lines: (66 - 12 - 6) div 12 = 4, minus 3 gives one blank line; 65 gives 3 - 3 = 0.
  const Case cases[] = {{84, 2}, {66, 1}, {65, 0}, {30, 0}, {10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeilen);
    Welt(12, 12, 3);
    Kfg.ZeilenProSeite = c.zeilen;
    const std::vector<std::string> out = Split(Map());
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], ".PA " + std::to_string(c.zeilen - 2));
    // name, number and tribe lines always; then the blank lines; then the next frame
    EXPECT_EQ(out.size(), 3u + 12 * (4 + c.blanks) + 2);
    ASSERT_GT(out.size(), 8u + c.blanks);
    for (int b = 0; b < c.blanks; ++b) EXPECT_EQ(out[7 + b], Cells(std::vector<std::string>(12, std::string(11, ' '))));
    EXPECT_EQ(out[7 + c.blanks].rfind("├", 0), 0u);
  }
}

TEST_F(AnfangskarteTest, TenByTenHasNoSheetNumber) {
  Welt(10, 10, 3);
  const std::vector<std::vector<std::string>> s = Sheets(Map());
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0][1], FT + "Karte des Fahlen Reiches - GUB 7" + ft);
  // Cells of (150 - 1 - 10 - 1) div 10 = 13, (84 - 10 - 6) div 10 = 6 lines.
  EXPECT_EQ(s[0][3], "┌" + Times("─────────────┬", 9) + "─────────────┐");
  // Each of the 10 rows takes 6 cell lines and a frame line.
  EXPECT_EQ(s[0].size(), 3u + 10 * 7 + 2);
}

TEST_F(AnfangskarteTest, TwentyFiveByThirteenIsSpreadOverSixSheets) {
  Welt(25, 13, 3);
  const std::vector<std::vector<std::string>> s = Sheets(Map());
  // 25 columns in sheets of at most 9 give 3 across, and 13 rows in sheets of at most 7 give 2
  // down; the lower sheets start at field 7 × 25 + 1 = 176.
  ASSERT_EQ(s.size(), 6u);
  struct Sheet {
    const char* number;
    int first;    // the field in the sheet's top left corner
    int columns;  // 9 + 9 + 7
    int rows;     // 7 + 6
  };
  const Sheet sheets[] = {{"1/1", 1, 9, 7},   {"2/1", 10, 9, 7},  {"3/1", 19, 7, 7},
                          {"1/2", 176, 9, 6}, {"2/2", 185, 9, 6}, {"3/2", 194, 7, 6}};
  // Cells of (150 - 1 - 9 - 1) div 9 = 15, (84 - 7 - 6) div 7 = 10 lines.
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(sheets[i].number);
    const std::vector<std::string>& l = s[i];
    EXPECT_EQ(l[1], FT + "Karte des Fahlen Reiches - GUB 7" + ft + " - Blatt " + sheets[i].number);
    EXPECT_EQ(l[3], "┌" + Times("───────────────┬", sheets[i].columns - 1) + "───────────────┐");
    EXPECT_EQ(l[5].substr(0, 1 + FT.size() + std::to_string(sheets[i].first).size()),
              "│" + FT + std::to_string(sheets[i].first));
    // Each row here takes 10 cell lines and a frame line.
    EXPECT_EQ(l.size(), 3u + sheets[i].rows * 11 + 2);
    EXPECT_EQ(l[l.size() - 2], "└" + Times("───────────────┴", sheets[i].columns - 1) + "───────────────┘");
  }
}

TEST_F(AnfangskarteTest, ATribeAskingForTheMapGetsItWithTheSectionOff) {
  // Only tribe 2's DUKarte switch asks for the map; the section itself stays off, so tribe 1 gets
  // nothing.
  SetzeSpSch(2, DUKarte);
  EXPECT_EQ(Printed([] { Drucke(1); }), "");
  const std::vector<std::string> out = Split(Printed([] { Drucke(2); }));
  ASSERT_EQ(out.size(), 3u + 4 * 19 + 2);  // 4 x 4 fields, cells of (84 - 4 - 6) div 4 = 18 lines
  EXPECT_EQ(out[1], FT + "Karte des Fahlen Reiches - GUB 7" + ft);
}

TEST_F(AnfangskarteTest, AnotherPageLayoutBuildsTheMapAnew) {
  Welt(12, 12, 3);
  const std::string a = Map();
  Kfg.ZeilenProSeite = 60;
  const std::string b = Map();
  // (60 - 12 - 6) div 12 = 3 cell lines, so each row takes 4 lines.
  EXPECT_EQ(Split(b).size(), 3u + 12 * 4 + 2);
  Kfg.ZeilenProSeite = 84;
  Kfg.RechterSchmalrand = 138;  // cells of 10
  const std::vector<std::string> c = Split(Map());
  EXPECT_EQ(c[3], "┌" + Times("──────────┬", 11) + "──────────┐");
  Kfg.RechterSchmalrand = 150;
  // Back at the first layout, the map equals the first one byte for byte.
  EXPECT_EQ(Map(), a);
}

}  // namespace
}  // namespace gub
