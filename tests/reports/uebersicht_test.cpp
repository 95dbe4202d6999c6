#include "reports/uebersicht.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "reports/ausdruck.h"
#include "reports/print.h"
#include "report_fixture.h"

namespace gub {
namespace {

using test::FT;
using test::ft;
using test::UN;
using test::un;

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
  std::string Hsf() const { return LeadingBlanks(RealStrg(Soldatenqualitaet(2), 1), 5); }
  // The row of field 2 before its name.
  std::string Row2(const std::string& karren = "") const {
    return "│2  │3│0│V 1200│" + UN + KU + "80" + un + ku + "  5  3 12" + UN + KU + "s" + un + ku + "│" +
           Hsf() + "│   3    -" + karren + "││ 2│ -│ -│ -│ -│ -│ 1│ 4│";
  }
};

const std::string Row1 = "│1  │-│-│     -│ -  -  -  - │    -│   -    -││ -│ -│ -│ -│ -│ -│ -│xx│";

TEST_F(UebersichtTest, OneLineRowsCarryNameAndMarks) {
  EXPECT_EQ(Printed([] { Landstriche(1, true, false); }),
            Lines({SM + FT + Row1 + " Ebene/Land 1 " + ft + sm, SM + Row2() + " Ebene/Land 2 SF A2" + sm}));
}

TEST_F(UebersichtTest, TwoLineRowsLoseTheirFrame) {
  feld[2].Wagen = 7;
  Kfg.RechterModemRand = 150;
  EXPECT_EQ(Printed([] { Landstriche(1, false, true); }),
            Lines({FT + "Ebene/Land 1" + ft,
                   ZapGrafik("│1  │-│-│     -│ -  -  -  - │    -│   -    -│   -││ -│ -│ -│ -│ -│ -│ -│xx│"),
                   "Ebene/Land 2", ZapGrafik(Row2("│   7") + " SF A2")}));
}

TEST_F(UebersichtTest, TheOneLineCutKeepsTheMarks) {
  Kfg.RechterSchmalrand = 70;
  // Bytes kept: 70 + the control bytes - the marks - 1 - the left margin 10.
  EXPECT_EQ(Printed([] { Landstriche(2 - 1, true, false); }),
            Lines({SM + FT + Row1.substr(0, 57) + "-> " + ft + sm, SM + Row2().substr(0, 76) + "-> SF A2" + sm}));
}

}  // namespace
}  // namespace gub
