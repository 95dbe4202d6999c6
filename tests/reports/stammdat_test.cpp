/*
 * Checks the tribe report printers against their exact text. Each test sets up tribe 1, its map
 * fields and the configuration switches, runs one printer inside Printed and compares the captured
 * output, often against Lines of the expected rows. SetUp fills a four-entry spell table.
 * RicherStamm loads a full tribe, and Rest supplies the report tail shared by the compact and the
 * boxed form. Random draws are scripted with ScriptRandom, and several tests check how many draws
 * are left, so how many draws each printer takes is pinned down too.
 */
#include "reports/stammdat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "reports/print.h"
#include "game/tally.h"
#include "report_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::BR;
using test::br;
using test::FT;
using test::ft;
using test::UN;
using test::un;

// Pairs of control words, each one byte followed by two letters; the expected rows wrap text in
// the upper-case word and close it with the lower-case one.
const std::string SM = "\x1C" "SM", sm = "\x1C" "sm";
const std::string KU = "\x1C" "KU", ku = "\x1C" "ku";

// The printed lines of a text, without their line feeds.
std::vector<std::string> Split(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// gtest builds a fresh fixture for each test, so changes a test makes to Zaubi, spi, feld or Kfg
// do not reach the next test through SetUp.
class StammdatTest : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    VermeideDoppelteLeerzeilen = true;  // as in the report's section
    // Only entries 1 to 4 are filled, so spell numbers other than 1, 7, 3 and 12 have no name;
    // SpellListWrapsAfterAnItem relies on this with 99.
    Spellanzahl = 4;
    // ConquestsAndShieldCosts changes only this entry's number, to decide whether a spell numbered
    // 1 is in the table.
    Zaubi[1] = ZauberspruchTyp{1, "Schirm", 10, 5, 0, Friedlich, false};
    Zaubi[2] = ZauberspruchTyp{7, "Feuerball", 10, 0, 1, Aggressiv, false};
    Zaubi[3] = ZauberspruchTyp{3, "Heilung", 10, 0, 0, Friedlich, false};
    Zaubi[4] = ZauberspruchTyp{12, "Blitz", 10, 0, 1, Aggressiv, false};
  }
  void TearDown() override {
    // Empties the script so that draws a test leaves unused cannot feed the next one.
    ScriptRandom({});
    ReportTest::TearDown();
  }
  // Tribe 1 with people, qualities, spells, stock and an army at home.
  void RicherStamm() {
    // With the 300 soldiers on field 1, the groups add up to 1000 + 200 + 50 + 10 + 40 + 100 + 300
    // = 1700, the total both report forms print.
    SpielerTyp& t = spi[1];
    t.Bauern = 1000;
    t.Sklaven = 200;
    t.Wissenschaftler = 50;
    t.Magier = 10;
    t.Priester = 40;
    t.Kaufleute = 100;
    t.WN = 12;
    t.WNLevel = 30;
    t.MN = 5;
    t.Glaube = 60;
    t.Gunstbeweise = 2;
    t.LetzteTempelspendeGold = 500;
    t.Steuersatz = 10;
    t.Bazare = 3;
    t.Warnungen = 1;
    t.Djihad = 2;
    t.Djihadopfer = 5;
    t.ZusatzUnterhalt = 1;
    t.Erzmagier.Name = "Merlin";
    t.Erzmagier.Angriff = 3;
    t.Erzmagier.AngrErf = 10;
    t.Erzmagier.Verteidigung = 4;
    t.Erzmagier.VertErf = 20;
    t.RP3AuftragZsp = 2;
    t.RP3AuftragWare = 30;
    t.Eroberungszaehler = 2;
    t.Wirtschaftsindex = 45;
    t.Goldboerse = 15;
    t.Spruch[1] = 7;
    t.Spruch[2] = 3;
    t.Spruchrolle[1] = 3;
    t.Gold = 5000;
    t.Schweine = 20;
    t.PV[1] = 50;
    t.PV[LECode] = 3000;
    t.PV[10] = 4;
    t.PZuwachs[1] = 12;
    // Every product gets a profile of 100 and a market factor of 1.0, so each row in the stock
    // table is priced the same way.
    for (int i = 1; i <= Prodzahl; ++i) {
      t.Preisprofil[i] = 100;
      all.MarktFaktor[i] = 1.0;
    }
    // These switches produce "Kohlrabi", "Mag. Spiegel", "Zombiemeister und Ordenwärmer" and TD,
    // ZW among the secret orders in the expected text.
    for (TribeSwitch s : {Kohlrabi, MagischerSpiegel, ErzmagierSch, Zombiemeister, Ordenwaermer, TDSchalter,
                          ZWSchalter}) {
      SetzeSpSch(1, s);
    }
    // Field 1 holds the army that fills the last table and adds its 300 soldiers to the
    // population.
    FeldTyp& f = feld[1];
    f.Soldaten = 300;
    f.HeerKlasse = 1;
    f.Moral = 50;
    f.Prodstaette[1] = 2;
  }
  // The lines after the people and qualities, the same in both forms.
  std::vector<std::string> Rest() const {
    // The fighting strength comes from the same function the printer uses, so only its width of 5
    // and its leading blanks are tested here.
    const std::string hsf = LeadingBlanks(RealStrg(Soldatenqualitaet(1), 1), 5);
    // gold 5000 less 300 x 3, 1000, 800 and 250 for the upkeep; LE 3000
    // less 300, 10, 80, 50, 1000 and 200; the merchants buy 100 LE
    const int32_t gold = 2050 + Preis(1, LECode, 100);
    // The unit price has two decimals in 8 columns between the control words; the stock value is
    // cut to a whole number by the cast and set in 11 columns.
    const auto preis = [](int i) { return FT + StrReal(RealPreis(1, i, 1), 8, 2) + ft; };
    const auto wert = [](int i, int32_t menge) {
      return StrInt(static_cast<long long>(RealPreis(1, i, menge)), 11);
    };
    return {"Erzmagier Merlin (Angriff: 3+10 Erf.; Verteidigung: 4+20 Erf.)",
            "Entdeckte Geheimbefehle: TD, ZW, ED, DJ",  // ED for the archmage, DJ for the holy war
            FT + "Besonderheiten: " + ft + "Zombiemeister und Ordenwärmer",
            "",  // no mission
            FullSbn(2, 1) + " hat Euch um noch 30 e Salz gebeten.",
            "2 erfolgreiche Unterwerfungen (7 für TS).",
            "Das Wirtschaftsklima könnte besser sein.",
            // 100 x 90 x (1 + 5 / 50)
            "Budget Eurer Kaufleute: mindestens 9900 Goldohren (über die autom. Abb. hinaus).",
            "Magischer Börsenbonus: +15 Prozent auf alle Einnahmen",
            "",
            FT + "Eure Zaubersprüche: " + ft + "Feuerball (7), Heilung (3)",
            FT + "Eure Spruchrollen: " + ft + "Heilung (3)",
            " ",
            "Gold: 5000, Schweine: 20",
            "",
            FT + "Nach den automatischen Abbuchungen:" + ft,
            "1260 LE (Wert: " + Strg(Preis(1, LECode, 1260)) + " G) und " + Strg(gold) + " Goldohren.",
            ".pa 7",
            "",
            "┌────────────┬───┬───────┬──────┬─────┬────────┬───────────┐",
            "│Produkt     │Nr.│ Vorrat│Ertrag│GesDE│   Preis│       Wert│",
            "├────────────┼───┼───────┼──────┼─────┼────────┼───────────┤",
            "│Holz        │  1│" + FT + "     50" + ft + "│    12    2│" + preis(1) + "│" + wert(1, 50) + "│",
            "│LE          │  7│" + FT + "   3000" + ft + "│   ---  ---│" + preis(7) + "│" + wert(7, 3000) + "│",
            "│Natternblut │ 10│" + FT + "      4" + ft + "│   ---  ---│" + preis(10) + "│" + wert(10, 4) + "│",
            "└────────────┴───┴───────┴──────┴─────┴────────┴───────────┘",
            "",
            ".PA 12",
            SM + "┌───┬─┬─┬──────┬────────────┬─────┬─────────┬┬──┬──┬──┬──┬──┬──┬──┐" + sm,
            SM + "│Nr │B│D│Soldat│Mo Er Rs Wa │HSF  │Kata Brnd││Fs│SB│EM│Sa│Di│Sn│Sw│" + sm,
            SM + "├───┼─┼─┼──────┼────────────┼─────┼─────────┼┼──┼──┼──┼──┼──┼──┼──┤" + sm,
            SM + FT + "│1  │-│-│   300│50  0  0  0 │" + hsf + "│   -    -││ 2│ -│ -│ -│ -│ -│ -│ Ebene/Land 1 " + ft +
                sm,
            SM + "└───┴─┴─┴──────┴────────────┴─────┴─────────┴┴──┴──┴──┴──┴──┴──┴──┘" + sm,
            SM + "HSF: (1+(Mo+Orden*" + Strg(OrdenWaermerFaktor) +
                ")/100)*(1+Er/100)*(1+Rs/100)*(1+Wa/100)*(1+Rang/10)" + sm,
            SM + "Burgfaktor nicht berechnet." + sm};
  }
};

// Both the configuration and the rank pick the compact form, which puts population and qualities
// on one line each.
TEST_F(StammdatTest, CompactFormWithRankAndStatus) {
  RicherStamm();
  Kfg.Sparschalter = true;
  Kfg.SVA = true;
  Kfg.LSineineZeile = true;
  Kfg.RechterModemRand = 250;
  // The script holds two draws, and the check at the end expects one to remain, so the compact
  // form uses exactly one draw.
  ScriptRandom({0.75, 0.1});  // the second climate text
  std::vector<std::string> expected = {
      ".PA 32", "", BR + FT + UN + "Euer Stamm:" + ft + br + un, "",
      // the rank block's own empty line falls on the one before it
      FT + UN + RangName(1, 0) + " Stamm 1" + un + ft, "",
      FT + "Bevölkerung: " + ft +
          "1000 B., 200 Skl., 50 Wiss., 10 Mag. (Kohlrabi), 40 Pr., 100 Kaufl., 300 Soldaten; Ges.: 1700.",
      FT + "Stammeseigenschaften: " + ft +
          "WN: 12/30; MN: 5 (Mag. Spiegel); Glaube: 60; Gunstbew.: 2; gewöhnt an: 500; Steuer: 10%; "
          "Bazare: 3; AC: 1; DJ: 2"};
  for (const std::string& l : Rest()) expected.push_back(l);
  // Stammesdaten with true prints the rank header; Rest adds the lines that are the same in both
  // forms.
  EXPECT_EQ(Printed([] { Stammesdaten(1, true); }), Lines(expected));
  EXPECT_EQ(ScriptedRandomLeft(), 1u);
}

// The boxed form gives one row per group, with its share of 1700 rounded to one decimal, for
// example 10 / 1700 = 0.59 shown as 0.6%, and notes beside the rows.
TEST_F(StammdatTest, BoxedFormWithSharesAndNotes) {
  RicherStamm();
  Kfg.LSineineZeile = true;
  Kfg.RechterModemRand = 250;
  ScriptRandom({0.75});
  // shares of 1700: 58.82, 11.76, 2.94, 0.59, 2.35, 5.88 and 17.65 per cent
  std::vector<std::string> expected = {
      ".PA 79", "", BR + FT + UN + "Euer Stamm:" + ft + br + un, "",
      "┌────────┬───────┬──────┐",
      "│Bev.-gr.│   Zahl│Anteil│",
      "├────────┼───────┼──────┤",
      "│Bauern  │   1000│ 58.8%│",
      "│Sklaven │    200│ 11.8%│",
      "│Wiss.   │     50│  2.9%│WN: 12; VW-Grenze: 30",
      "│Magier  │     10│  0.6%│MN: 5; Kohlrabi; mag. Spiegel",
      "│Priester│     40│  2.4%│Glaube: 60/Gunstbew.: 2/gewöhnt: 500 @/0 Diam.",
      "│Kaufl.  │    100│  5.9%│Steuer: 10; Bazare: 3",
      "│Soldaten│    300│ 17.6%│AC: 1; Unterh.: 3; DJ: 2; DJ aktiv",
      "│Gesamt  │   1700│   ---│",
      "└────────┴───────┴──────┘",
      ""};
  for (const std::string& l : Rest()) expected.push_back(l);
  EXPECT_EQ(Printed([] { Stammesdaten(1, false); }), Lines(expected));
}

// The tribe's own switch alone gives the compact lines, although false is passed; with all counts
// at 0, the items for favours, habit and holy war are left out.
TEST_F(StammdatTest, CompactByTheTribesOwnSwitch) {
  SetzeSpSch(1, Sparstammesdatensch);
  Kfg.RechterModemRand = 250;
  const std::vector<std::string> out = Split(Printed([] { Wirtschaftsdaten(1, false); }));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], FT + "Bevölkerung: " + ft +
                        "0 B., 0 Skl., 0 Wiss., 0 Mag., 0 Pr., 0 Kaufl., 0 Soldaten; Ges.: 0.");
  EXPECT_EQ(out[1], FT + "Stammeseigenschaften: " + ft +
                        "WN: 0/0; MN: 0; Glaube: 0; Steuer: 0%; Bazare: 0; AC: 0");
}

// A total of 0 prints "---" for every share rather than dividing by it; the rows start at out[3]
// after the three border and heading lines.
TEST_F(StammdatTest, NoPopulationShowsNoShares) {
  // An edited record whose groups add up to 0.
  spi[1].Bauern = 5;
  spi[1].Sklaven = -5;
  const std::vector<std::string> out = Split(Printed([] { Wirtschaftsdaten(1, false); }));
  ASSERT_GE(out.size(), 11u);
  EXPECT_EQ(out[3], "│Bauern  │      5│   ---│");
  EXPECT_EQ(out[4], "│Sklaven │     -5│   ---│");
  EXPECT_EQ(out[10], "│Gesamt  │      0│   ---│");
}

// Without any stock, only the page mark, an empty line, the head and the foot of the product table
// are printed, with no rows between them.
TEST_F(StammdatTest, NoStockPrintsHeadAndFootOnly) {
  const std::vector<std::string> out = Split(Printed([] { Wirtschaftsdaten(1, false); }));
  ASSERT_GE(out.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(out.end() - 6, out.end()),
            (std::vector<std::string>{
                ".pa 4", "",
                "┌────────────┬───┬───────┬──────┬─────┬────────┬───────────┐",
                "│Produkt     │Nr.│ Vorrat│Ertrag│GesDE│   Preis│       Wert│",
                "├────────────┼───┼───────┼──────┼─────┼────────┼───────────┤",
                "└────────────┴───┴───────┴──────┴─────┴────────┴───────────┘"}));
}

// Under this game switch the price column holds a whole number in 8 columns instead of a value
// with two decimals.
TEST_F(StammdatTest, WholePricesUnderGameSwitch15) {
  spi[1].PV[2] = 7;
  for (int i = 1; i <= Prodzahl; ++i) {
    spi[1].Preisprofil[i] = 100;
    all.MarktFaktor[i] = 1.0;
  }
  SetzeAllSch(GanzePreise);
  const std::vector<std::string> out = Split(Printed([] { Wirtschaftsdaten(1, false); }));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[out.size() - 2], "│Stein       │  2│" + FT + "      7" + ft + "│     0    0│" + FT +
                                     StrInt(Preis(1, 2, 1), 8) + ft + "│" +
                                     StrInt(static_cast<long long>(RealPreis(1, 2, 7)), 11) + "│");
}

// One climate case: economic index, scripted draw, and the sentence expected as the first printed
// line.
struct KlimaFall {
  uint8_t index;
  double wurf;
  const char* satz;
};

// Each case scripts two draws and expects one to be left, so each climate line takes exactly one
// draw. At index 89 the draw picks between two texts; from 90 upwards, including 255, the same
// text appears for every draw.
TEST_F(StammdatTest, ClimateRowsTakeOneDrawEach) {
  const KlimaFall faelle[] = {
      {89, 0.2, "Die Wirtschaft boomt."},
      {89, 0.7, "Trifft man Kaufleute, sieht man sie ausschließlich feist grinsen vor Zufriedenheit."},
      {90, 0.2, "Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck."},
      {90, 0.7, "Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck."},
      {99, 0.9, "Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck."},
      // beyond the rules' range: the last row
      {255, 0.1, "Besser geht es nicht: Die Kaufleute fühlen sich wie Maden im Speck."},
      {0, 0.4, "Eure Wirtschaft liegt am Boden."},
      {9, 0.5, "Eure Wirtschaft ist vollkommen am Ende."},
  };
  Kfg.RechterModemRand = 250;
  for (const KlimaFall& c : faelle) {
    SCOPED_TRACE(testing::Message() << "index " << int{c.index} << ", draw " << c.wurf);
    spi[1].Wirtschaftsindex = c.index;
    ScriptRandom({c.wurf, 0.0});
    const std::vector<std::string> out = Split(Printed([] { Wirtschaftsklimadruck(1); }));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], c.satz);
    EXPECT_EQ(ScriptedRandomLeft(), 1u);
  }
}

// One budget case: merchants, economic index, turn number, and the expected result.
struct BudgetFall {
  int32_t kaufleute;
  uint8_t index;
  int32_t jahr;
  int32_t budget;
};

// The cases follow merchants × ((index div 10) × 10 + 50) × (1 + year / 50), cut to whole hundreds
// once the result reaches 100. For example, one merchant in year 51 gives 50 × 2.02 = 101, which
// prints as 100. A result beyond 32 bits is held at the largest or smallest int32 value, as with
// 20000000 × 140.
TEST_F(StammdatTest, BudgetRoundedAndHeldAt32Bits) {
  const BudgetFall faelle[] = {
      {2, 0, 0, 100},    // 100 stays
      {1, 0, 51, 100},   // 101
      {1, 0, 149, 100},  // 199
      {1, 0, 200, 200},  // 250
      {1, 0, 0, 50},     // below 100 not rounded
      {1, 19, 0, 60},    // (19 div 10) x 10 + 50
      {20000000, 0, 0, 1000000000},
      // 2.8 thousand million: beyond 32 bits, given as the largest value
      {20000000, 95, 0, 2147483647},
      {20000000, 95, 2000000000, 2147483647},
      {-20000000, 95, 0, -2147483647 - 1},
  };
  for (const BudgetFall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.kaufleute << " merchants, index " << int{c.index} << ", year "
                                    << c.jahr);
    spi[1].Kaufleute = c.kaufleute;
    spi[1].Wirtschaftsindex = c.index;
    all.Zugnr = c.jahr;
    EXPECT_EQ(Budget(1), c.budget);
  }
}

// One case for the conquest and shield line: counters, the TS switch, whether spell 1 exists, and
// the expected line.
struct SchirmFall {
  int16_t eroberungen;
  bool ts;
  int16_t schirm;
  bool spruch1;
  const char* zeile;  // "" none
};

// With TSSchalter set, the conquest count is not printed; when both parts are printed, they share
// one line, joined by "; ".
TEST_F(StammdatTest, ConquestsAndShieldCosts) {
  const SchirmFall faelle[] = {
      {1, false, 0, true, "1 erfolgreiche Unterwerfung (7 für TS)."},
      {2, false, 0, true, "2 erfolgreiche Unterwerfungen (7 für TS)."},
      {2, true, 0, true, ""},
      {0, false, 3, true, "SCHIRM-Kosten: 6+5=11 e Natternblut."},
      {1, false, 3, true, "1 erfolgreiche Unterwerfung (7 für TS); SCHIRM-Kosten: 6+5=11 e Natternblut."},
      // no spell 1 in the table: no blood for it
      {0, false, 3, false, "SCHIRM-Kosten: 6+0=6 e Natternblut."},
      {0, false, 0, true, ""},
  };
  for (const SchirmFall& c : faelle) {
    SCOPED_TRACE(c.zeile);
    spi[1].Eroberungszaehler = c.eroberungen;
    spi[1].Schirmzaehler = c.schirm;
    if (c.ts) {
      SetzeSpSch(1, TSSchalter);
    } else {
      LoescheSpSch(1, TSSchalter);
    }
    // Number 50 is missing from the table, so the shield cost loses its second summand, as the 6+0
    // case shows.
    Zaubi[1].Nummer = c.spruch1 ? 1 : 50;
    // An empty expected line means the printer writes nothing at all, not even an empty line.
    EXPECT_EQ(Printed([] { TSSchirmdruck(1); }), std::string(c.zeile).empty() ? "" : Lines({c.zeile}));
  }
}

// Dauerspion[i][1] holds the field number of each spy, and the line prints the field's name with
// that number. A fifth spy adds the "(=Maximalzahl)" note, and the wider margin keeps it all on
// one line.
TEST_F(StammdatTest, FourAndFiveSpies) {
  for (int i = 1; i <= 4; ++i) {
    spi[1].Dauerspion[i][1] = static_cast<int16_t>(i + 1);
    feld[i + 1].Landname = "Land " + Strg(i + 1);
  }
  const std::string vier = UN + "Agenten in" + un + ": Land 2 (2), Land 3 (3), Land 4 (4), Land 5 (5)";
  EXPECT_EQ(Printed([] { Dauerspiondaten(1); }), Lines({"", vier + "."}));
  spi[1].Dauerspion[5][1] = 6;
  feld[6].Landname = "Ufer";
  Kfg.RechterModemRand = 250;
  EXPECT_EQ(Printed([] { Dauerspiondaten(1); }), Lines({"", vier + ", Ufer (6) (=Maximalzahl)."}));
}

// A field number outside the map is skipped, and with no other spy the printer writes nothing.
TEST_F(StammdatTest, NoSpiesNothing) {
  spi[1].Dauerspion[2][1] = 9999;  // off the map
  EXPECT_EQ(Printed([] { Dauerspiondaten(1); }), "");
}

TEST_F(StammdatTest, SpellListWrapsAfterAnItem) {
  Kfg.RechterModemRand = 41;  // usable width 40
  spi[1].Spruch[1] = 7;
  spi[1].Spruch[2] = 3;
  spi[1].Spruch[3] = 99;  // not in the spell table
  spi[1].Spruch[4] = 12;
  const std::vector<std::string> out = Split(Printed([] { Wirtschaftsdaten(1, true); }));
  const std::string kopf = FT + "Eure Zaubersprüche: " + ft;
  std::size_t i = 0;
  while (i < out.size() && out[i].rfind(kopf, 0) != 0) ++i;
  ASSERT_LT(i + 1, out.size());
  // 26 bytes with the control words, 13 more fill the width less 1
  EXPECT_EQ(out[i], kopf + "Feuerball (7), ");
  EXPECT_EQ(out[i + 1], "Heilung (3), Blitz (12)");
  // An empty line comes before the spell list; spell 99 is left out without a gap or an extra
  // comma.
  EXPECT_EQ(out[i - 1], "");
}

// With 100 soldiers and 50 LE, gold and food both fall short, so all four warnings are printed and
// the closing summary line is not.
TEST_F(StammdatTest, ShortageOfGoldAndFood) {
  Kfg.RechterModemRand = 250;
  feld[1].Soldaten = 100;
  spi[1].PV[LECode] = 50;
  EXPECT_EQ(Printed([] { NachdenAbbuchungenDrucken(1); }),
            Lines({"", "Ihr habt für die automatischen Abbuchungen des nächsten Jahres nicht genug Gold!",
                   "Euer Stamm wird von einer Hungersnot heimgesucht werden!",
                   "Was Euch nach den automatischen Abbuchungen bleibt, ist jedenfalls zuwenig. Ihr werdet "
                   "Maßnahmen ergreifen müssen, um die Notsituation Eures Stammes zu beheben.",
                   "Für Euren Stamm benötigt Ihr mindestens 200 Goldohren und 100 LE (LEs für die Kaufleute "
                   "nicht mitgerechnet)."}));
}

// The 20 LE are not enough for the merchants; this prints the notice and leaves 0 LE, while the
// gold stays at 100.
TEST_F(StammdatTest, MerchantsBuyingAbroad) {
  spi[1].Gold = 100;
  spi[1].Kaufleute = 50;
  spi[1].PV[LECode] = 20;
  EXPECT_EQ(Printed([] { NachdenAbbuchungenDrucken(1); }),
            Lines({"", "Eure Kaufleute werden sich LEs im Ausland kaufen müssen.",
                   FT + "Nach den automatischen Abbuchungen:" + ft, "0 LE (Wert: 0 G) und 100 Goldohren."}));
}

// In the two-line form each field prints its name above its row. Each of the four switches adds
// its own factor or note to the fighting-strength line, and the carts of field 2 appear in the
// Karr column.
TEST_F(StammdatTest, LandStripsTwoLineWithCartsAndMercenaryCosts) {
  Kfg.LSineineZeile = false;
  feld[2].Kontrolleur = 1;
  feld[2].Landname = "Vorland";
  feld[2].Wagen = 3;
  SetzeSpSch(1, KenntHeeresKlassen);
  SetzeSpSch(1, KillfaktorSch);
  SetzeSpSch(1, KenntMystik);
  SetzeSpSch(1, CProduktSch);
  // The costs come from the same functions as the printer, each padded with blanks to 10 columns.
  const std::string kosten = EndBlanks(Strg(SoeldnerKosten(1, 1)), 10) + EndBlanks(Strg(SoeldnerKosten(1, 2)), 10) +
                             EndBlanks(Strg(SoeldnerKosten(1, 3)), 10) + EndBlanks(Strg(Soldatengoldkosten(1)), 10);
  Kfg.RechterSchmalrand = 250;
  EXPECT_EQ(
      Printed([] { Landstrichdaten(1); }),
      Lines({"", ".PA 15",  // 11 + 2 x 2 fields
             FT + "Nr  B D Soldat Mo Er Rs Wa  HSF   Kata Brnd Karr  Fs SB EM Sa Di Sn Sw" + ft,
             FT + "Ebene/Land 1" + ft,
             "1   - -      -  -  -  -  -      -    -    -    -   -  -  -  -  -  -  -", "Ebene/Vorland",
             "2   - -      -  -  -  -  -      -    -    -    3   -  -  -  -  -  -  -",
             SM + "HSF: (1+Mo/100)*(1+Er/100)*(1+Rs/100)*(1+Wa/100)*(1+Rang/10)*Kill*Heeresklasse" + sm,
             SM + "Burgfaktor nicht berechnet; Mysterien zählen mit; C-Produkte beeinflussen den HSF nicht." +
                 sm,
             SM + UN + KU + "s" + un + ku + ": Schnapsmysterium" + sm, "", ".pa 3",
             FT + "* Kosten für Söldner und Soldaten *" + ft,
             UN + "Normal    Veteran   Elite     Soldaten" + un, kosten}));
  // After the call the right margin reads 79, although 250 was set before it.
  EXPECT_EQ(GiveRechterRand(), 79);
}

// Fields are listed in number order, 12 before 14, whatever the order they were set in; field 13
// belongs to tribe 2 and is left out.
TEST_F(StammdatTest, HideoutsInFieldOrder) {
  EXPECT_EQ(Printed([] { Gubhortdaten(1); }), "");
  feld[14].Gubhortbesitzer = 1;
  feld[14].Gubhortstaerke = 200;
  feld[12].Gubhortbesitzer = 1;
  feld[12].Gubhortstaerke = 300;
  feld[13].Gubhortbesitzer = 2;
  // Drops the tally between the two prints, so the second print sees the hideouts set after the
  // first.
  ForgetTally();
  EXPECT_EQ(Printed([] { Gubhortdaten(1); }),
            Lines({"", ".pa 3", UN + "Eure Gubhorte (Feld-Nr./Stärke)" + un + ":", "12/300, 14/200"}));
}

// 100 hideouts of strength 1000000000 wrap over several lines; joining the lines from out[3] on,
// after the empty line, page mark and heading, makes the check independent of where the wraps
// fall.
TEST_F(StammdatTest, ManyHideoutsAllPrinted) {
  Welt(10, 10, 3);
  for (int f = 1; f <= 100; ++f) {
    feld[f].Gubhortbesitzer = 1;
    feld[f].Gubhortstaerke = 1000000000;
  }
  Kfg.RechterModemRand = 250;
  const std::vector<std::string> out = Split(Printed([] { Gubhortdaten(1); }));
  ASSERT_GT(out.size(), 3u);
  std::string alle;
  for (std::size_t i = 3; i < out.size(); ++i) alle += " " + out[i];
  for (int f = 1; f <= 100; ++f) {
    // Every entry but the last is followed by a comma.
    EXPECT_NE(alle.find(" " + Strg(f) + (f < 100 ? "/1000000000," : "/1000000000")), std::string::npos) << f;
  }
}

// FuegeAn prints the line built so far once adding the next item would pass the usable width, then
// starts the new line with that item.
TEST_F(StammdatTest, FuegeAnStartsANewLineWhenFull) {
  Kfg.RechterModemRand = 11;  // usable width 10
  std::string a = "A";
  bool added = false;
  const std::string out = Printed([&] {
    FuegeAn(a, "bbbb", added);  // "Abbbb"
    FuegeAn(a, "ccc", added);   // "Abbbb, " and "ccc" pass 9
    FuegeAn(a, "dd", added);
  });
  // Only the full line is printed; the text still being built stays in a for later calls.
  EXPECT_EQ(out, Lines({"Abbbb, "}));
  EXPECT_EQ(a, "ccc, dd");
  EXPECT_TRUE(added);
}

// Every product with a non-zero stock counts, including a negative one, so 1 and −2 give 2.
TEST_F(StammdatTest, DivProdsCountsStocksNotZero) {
  spi[1].PV[3] = 1;
  spi[1].PV[24] = -2;
  EXPECT_EQ(DivProds(1), 2);
}

}  // namespace
}  // namespace gub
