/*
 * Tests two printed reports, the field overview from Landstriche and the tribe table from
 * HalvoTabelle, by capturing what they print and comparing it with lines built from the control
 * marks and cell text. UebersichtTest fills field 2 with a castle, a veteran army, catapults,
 * production sites, a snake pit and several field switches, and gives tribe 1 the knowledge to see
 * them. HalvoTest builds on that world and lists tribes 1 and 3 only. Row picks one printed line
 * by its label, so a test can check single rows of a long table.
 */
#include "reports/uebersicht.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "reports/ausdruck.h"
#include "reports/print.h"
#include "game/rout1.h"
#include "report_fixture.h"
#include "support/game_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::FT;
using test::ft;
using test::UN;
using test::un;

// Two-byte marks, 0x1C and two letters, with the upper-case form opening and the lower-case form
// closing; each one-line row of the expected output is wrapped in SM and sm.
const std::string SM = "\x1C" "SM", sm = "\x1C" "sm";
const std::string KU = "\x1C" "KU", ku = "\x1C" "ku";

class UebersichtTest : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Field 2: a castle with passage 0, a veteran army with the morale
    // and liquor mysteries, a catapult, two production sites and adders.
    FeldTyp& f = feld[2];
    f.Kontrolleur = 1;
    f.Landname = "Land 2";
    f.Burgklasse = 3;
    f.Durchzugstatus = 0;
    f.Soldaten = 1200;
    f.HeerKlasse = 2;
    f.Moral = 80;
    f.Erfahrung = 5;
    f.Ruestung = 3;
    f.Waffen = 12;
    f.Katapulte = 3;
    f.Prodstaette[1] = 2;
    f.Prodstaette[9] = 1;
    f.Schlangengrube = 4;
    f.Ankhs = 2;
    SetzeFeldSch(2, MoralMystik);
    SetzeFeldSch(2, SchnapsMystik);
    SetzeFeldSch(2, SchlangengrubenSch);
    SetzeFeldSch(2, Quicksee);
    SetzeFeldSch(2, FestungSch);
    SetzeSpSch(1, KenntHeeresKlassen);
    SetzeSpSch(1, KenntSchlangengruben);
  }
  // Soldier quality is taken from Soldatenqualitaet with one decimal and padded to five
  // characters, so the expected row follows the game's formula instead of holding a fixed number.
  std::string Hsf() const { return LeadingBlanks(RealStrg(Soldatenqualitaet(2), 1), 5); }
  // The row of field 2 before its name.
  std::string Row2(const std::string& karren = "") const {
    // karren is inserted after the catapult cells; the two-line layout passes "│   7" for Wagen =
    // 7, and the one-line layout passes nothing. Morale 80 and the "s" are each wrapped in UN/KU
    // marks.
    return "│2  │3│0│V 1200│" + UN + KU + "80" + un + ku + "  5  3 12" + UN + KU + "s" + un + ku + "│" +
           Hsf() + "│   3    -" + karren + "││ 2│ -│ -│ -│ -│ -│ 1│ 4│";
  }
};

// Field 1 holds no data, so every cell shows "-" and the last cell shows "xx".
const std::string Row1 = "│1  │-│-│     -│ -  -  -  - │    -│   -    -││ -│ -│ -│ -│ -│ -│ -│xx│";

TEST_F(UebersichtTest, OneLineRowsCarryNameAndMarks) {
  // In one-line mode the name follows the row in the same line, and row 1 is also wrapped in FT
  // and ft.
  EXPECT_EQ(Printed([] { Landstriche(1, true, false); }),
            Lines({SM + FT + Row1 + " Ebene/Land 1 " + ft + sm, SM + Row2() + " Ebene/Land 2 SF A2" + sm}));
}

TEST_F(UebersichtTest, TwoLineRowsLoseTheirFrame) {
  feld[2].Wagen = 7;
  // A wide modem margin of 150 lets the extra cart column fit; each name then gets its own line
  // and the frame drawing goes through ZapGrafik.
  Kfg.RechterModemRand = 150;
  EXPECT_EQ(Printed([] { Landstriche(1, false, true); }),
            Lines({FT + "Ebene/Land 1" + ft,
                   ZapGrafik("│1  │-│-│     -│ -  -  -  - │    -│   -    -│   -││ -│ -│ -│ -│ -│ -│ -│xx│"),
                   "Ebene/Land 2", ZapGrafik(Row2("│   7") + " SF A2")}));
}

TEST_F(UebersichtTest, TheOneLineCutKeepsTheMarks) {
  // Row2 keeps 76 bytes against Row1's 57 because its UN/KU marks count as bytes but take no
  // printed width.
  Kfg.RechterSchmalrand = 70;
  // Bytes kept: 70 + the control bytes - the marks - 1 - the left margin 10.
  EXPECT_EQ(Printed([] { Landstriche(2 - 1, true, false); }),
            Lines({SM + FT + Row1.substr(0, 57) + "-> " + ft + sm, SM + Row2().substr(0, 76) + "-> SF A2" + sm}));
}

// The printed line that starts with SM and the label, "" when none.
std::string Row(const std::string& out, const std::string& label) {
  // rfind with position 0 is a prefix test, so a longer label such as "Preis Stein" never matches
  // "Stein". The first match wins.
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind(SM + label, 0) == 0) return l;
  }
  return "";
}

class HalvoTest : public UebersichtTest {
 protected:
  void SetUp() override {
    UebersichtTest::SetUp();
    // Tribe 2 loses the print switch, so the columns are tribes 1 and 3.
    for (int t : {1, 2, 3}) SetzeSpSch(t, Druckschalter);
    LoescheSpSch(2, Druckschalter);
    spi[1].Bauern = 1234567;
    spi[3].Bauern = 50;
    // The Stein row shows this as 40 for tribe 3 and 0 for tribe 1. Holz, which no listed tribe
    // holds, gets no row.
    spi[3].PV[2] = 40;
  }
};

TEST_F(HalvoTest, RowsOfTheListedTribes) {
  const std::string out = Printed([] { HalvoTabelle(); });
  EXPECT_EQ(Row(out, "Spielernummer"), SM + "Spielernummer             1      3" + sm);
  EXPECT_EQ(Row(out, "Name (abgekürzt)"), SM + "Name (abgekürzt)     Stamm  Stamm " + sm);
  // a seven-digit value widens its cell
  EXPECT_EQ(Row(out, "Bauern"), SM + "Bauern               1234567     50" + sm);
  // No archmage values are set, so no archmage row is printed.
  EXPECT_EQ(Row(out, "Erzmagier"), "");
  EXPECT_EQ(Row(out, "Stein"), SM + "Stein                     0     40" + sm);
  EXPECT_EQ(Row(out, "Preis Stein"),
            SM + "Preis Stein             ???" + " " + LeadingBlanks(RealStrg(RealPreis(3, 2, 1), 0), 6) + sm);
  EXPECT_EQ(Row(out, "Holz"), "");
  EXPECT_NE(out.find(FT + UN + "2. Teil: Felddaten" + ft + un), std::string::npos);
  EXPECT_NE(out.find(FT + UN + "Stamm 3" + ft + un), std::string::npos);
  // Each listed tribe gets its own part header; unlisted tribe 2 gets none.
  EXPECT_EQ(out.find(FT + UN + "Stamm 2" + ft + un), std::string::npos);
}

TEST_F(HalvoTest, ArchmageRowsOnlyWithAnAttackValue) {
  SetzeSpSch(3, ErzmagierSch);
  spi[3].Erzmagier.Verteidigung = 4;
  spi[3].Erzmagier.VertErf = 2;
  // Defence values alone do not list the archmage; the rows appear once Angriff is set.
  EXPECT_EQ(Row(Printed([] { HalvoTabelle(); }), "Erzmagier"), "");
  spi[3].Erzmagier.Angriff = 12;
  spi[3].Erzmagier.AngrErf = 30;
  const std::string out = Printed([] { HalvoTabelle(); });
  EXPECT_EQ(Row(out, "Erzmagier - Angriff"), SM + "Erzmagier - Angriff          12/30" + sm);
  EXPECT_EQ(Row(out, "Erzmagier - Vert."), SM + "Erzmagier - Vert.              4/2" + sm);
  // Without switch 44 the values alone list the archmage.
  LoescheSpSch(3, ErzmagierSch);
  spi[1].Erzmagier.Verteidigung = 6;
  spi[1].Erzmagier.VertErf = 1;
  const std::string ohne = Printed([] { HalvoTabelle(); });
  EXPECT_EQ(Row(ohne, "Erzmagier - Angriff"), SM + "Erzmagier - Angriff          12/30" + sm);
  // Tribe 1 now has only defence values, so its cell in the attack row stays blank while tribe 3
  // keeps 12/30.
  EXPECT_EQ(Row(ohne, "Erzmagier - Vert."), SM + "Erzmagier - Vert." + std::string(7, ' ') + "6/1    4/2" + sm);
}

TEST_F(HalvoTest, FortyTribesAreCutButEndNarrowPrint) {
  // 4 × 10 = 40 fields with one tribe on each, which makes the row wider than the margin.
  Welt(4, 10, 40);
  for (int t = 1; t <= 40; ++t) {
    test::PlaceTribe(t, t);
    SetzeSpSch(t, Druckschalter);
  }
  Kfg.RechterSchmalrand = 300;
  const std::string r = Row(Printed([] { HalvoTabelle(); }), "Spielernummer");
  // The row is cut at 255 bytes, yet the closing sm is still its last three bytes.
  EXPECT_EQ(r.size(), 255u);
  EXPECT_EQ(r.substr(r.size() - 3), sm);
}

}  // namespace
}  // namespace gub
