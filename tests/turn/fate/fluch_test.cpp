/*
 * Tests the curse spells through the FateTest fixture, with tribe 1 casting on tribe 2. BuildWorld
 * gives the victim fixed stocks, so each expected count follows from them. RunCasts takes a list
 * of cases. Each case holds a label, an optional setup (a lambda, or With combining preset draw
 * values with a setup), a spell, a target field, a level, the expected report lines with
 * tribe-number prefixes, and an optional check of the resulting state. CurseSharesAreExact runs
 * Cast directly on a rebuilt world for each case and compares one remaining stock.
 */
#include "turn/fate/fluch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/fate_world.h"

namespace gub {
namespace {

using test::GrinLine;
using test::kHome;

// Tribe 2 (home field 8) is the victim: MN 30, WN 40, faith 50, 1000 LE,
// 100 pigs, 10 priests, 1000 peasants, 100 merchants, 10 bazaars, 1000 gold,
// 100 soldiers at home; the caster, tribe 1, has 100 scientists.
class FluchTest : public test::FateTest {
 protected:
  // The base world is built first and then overwritten, so the victim numbers below win over
  // whatever FateTest set.
  void BuildWorld() override {
    FateTest::BuildWorld();
    SpielerTyp& v = spi[2];
    v.MN = 30;
    v.WN = 40;
    v.Glaube = 50;
    v.PV[LECode] = 1000;
    v.Schweine = 100;
    v.Priester = 10;
    v.Bauern = 1000;
    v.Kaufleute = 100;
    v.Bazare = 10;
    v.Gold = 1000;
    // The soldiers stand on kHome[2], the field V names, where the charisma and animal farm cases
    // take their 25.
    feld[kHome[2]].Soldaten = 100;
    spi[1].Wissenschaftler = 100;
  }
};

// Has to stay equal to kHome[2]; the expected texts spell the field out as "Land 8 (8)".
constexpr int V = 8;  // the victim's home field

// The victim's line and the caster's copy of the same text.
std::vector<std::string> Both(const std::string& text) {
  // The same text goes to tribe 2 and then to tribe 1, each followed by GrinLine(1).
  return {"2" + text, GrinLine(1), "1" + text, GrinLine(1)};
}
// The victim's line and the caster's own copy.
std::vector<std::string> Pair(const std::string& victim, const std::string& caster) {
  // Like Both, but the caster's line has its own wording.
  return {"2" + victim, GrinLine(1), "1" + caster, GrinLine(1)};
}

// At level 50 against the victim's stocks: magic 30 loses 6 to 24, and 250 of 1000 food units rot.
// Half of 100 pigs die. Faith 50 falls by 50 x 50 / 100 = 25, and WN 40 falls by 50 x 40 / 100 =
// 20.
TEST_F(FluchTest, EachCurseOnAnotherTribesHome) {
  RunCasts({
      {"21 magic destroyer", nullptr, MagieZerstoererZ, V, 50,
       {"2 Ein MAGIE-ZERSTÖRER trifft Euch.", "2 Ihr verliert 6 von Eurem Magieniveau.",
        GrinLine(1), "1 Stamm 2 verliert 6 von seinem Magieniveau.", GrinLine(1)},
       [] { EXPECT_EQ(spi[2].MN, 24); }},
      // Trunc((30 x 0 + 50) / 200 x 1000)
      {"22 rot", nullptr, GammelZ, V, 50, Both(" 250 Lebensmitteleinheiten verGAMMELn."),
       [] { EXPECT_EQ(spi[2].PV[LECode], 750); }},
      {"23 swine fever", nullptr, ViehpestZ, V, 50, Both(" 50 Schweine sterben an der VIEHPEST."),
       [] { EXPECT_EQ(spi[2].Schweine, 50); }},
      {"25 Zelvorn's wrath", nullptr, ZelvornsZornZ, V, 50,
       Pair(" ZELVORNS ZORN trifft Euch. Euer Glaubensniveau sinkt um 25 Punkte.",
            " ZELVORNS ZORN trifft Euer Opfer. Sein Glaubensniveau sinkt um 25 Punkte."),
       [] { EXPECT_EQ(spi[2].Glaube, 25); }},
      {"26 brain mash", nullptr, ZerhirnerZ, V, 50,
       Pair(" Durch einen ZERHIRNER werden die Hirne Eurer Wissenschaftler teilweise zu Brei: "
            "Euer WN sinkt um 20 Punkte.",
            " Durch einen ZERHIRNER werden die Hirne der Wissenschaftler Eures Opfers teilweise "
            "zu Brei: sein WN sinkt um 20 Punkte."),
       [] { EXPECT_EQ(spi[2].WN, 20); }},
      // Trunc(60 / 200 x 100) = 30, at most Trunc(2 x 10 priests) = 20
      {"27 pig priests", nullptr, SchweinepriesterZ, V, 50,
       Pair(" SCHWEINEPRIESTER: Eine wundersame Wandlung von 20 Eurer Schweine, die sich - so "
            "mächtig ist Zelvorn - in Priester verwandeln.",
            " Eine wundersame Wandlung von 20 der Schweine Eures Opfers, die sich - so mächtig "
            "ist Zelvorn - in Priester verwandeln."),
       [] {
         // 100 pigs less the 20 converted leave 80, and the 10 priests gain those 20, making 30.
         EXPECT_EQ(spi[2].Schweine, 80);
         EXPECT_EQ(spi[2].Priester, 30);
       }},
      {"27 without priests", [] { spi[2].Priester = 0; }, SchweinepriesterZ, V, 50, {},
       [] { EXPECT_EQ(spi[2].Schweine, 100); }},
      // Trunc(50 / 200 x 4) = 1: one pig is never converted
      {"27 one pig", [] { spi[2].Schweine = 4; }, SchweinepriesterZ, V, 40, {},
       [] { EXPECT_EQ(spi[2].Schweine, 4); }},
      {"35 scientists flee", nullptr, ForscherSchreckZ, V, 50,
       {"2 45 verschreckte Forscher lassen sich bei Euch nieder, tun nichts und speisen gerne "
        "und oft.",
        "1 45 Wissenschaftler lassen sich von dem Zauberspruch verschrecken."},
       [] {
         // The caster's 100 scientists split: 45 settle with the victim and 55 stay.
         EXPECT_EQ(spi[2].Wissenschaftler, 45);
         EXPECT_EQ(spi[1].Wissenschaftler, 55);
       }},
      {"37 without hideouts", nullptr, GubhortExZ, V, 50, {}},
      // hit (0 < 0.75), not whole (0.9 >= 0.5), Trunc(7.5 x 0 + 1)
      {"37 one hideout",
       With({0, 0.9, 0},
            [] {
              // Only field 20 belongs to tribe 2; field 21, owned by tribe 3, must keep its
              // strength of 30.
              feld[20].Gubhortbesitzer = 2;
              feld[20].Gubhortstaerke = 30;
              feld[21].Gubhortbesitzer = 3;
              feld[21].Gubhortstaerke = 30;
            }),
       GubhortExZ, V, 50,
       {"2 GUBHORT-EX trifft Euren Gubhort in Land 20 (20) (minus 1).",
        "1 Ihr reduziert alle Gubhorte von Stamm 2."},
       [] {
         // One point comes off, from 30 to 29, matching the "(minus 1)" line.
         EXPECT_EQ(feld[20].Gubhortstaerke, 29);
         EXPECT_EQ(feld[21].Gubhortstaerke, 30);
       }},
      {"37 a hideout taken whole keeps its owner",
       With({0, 0}, [] {
         feld[20].Gubhortbesitzer = 2;
         feld[20].Gubhortstaerke = 30;
       }),
       GubhortExZ, V, 50,
       {"2 GUBHORT-EX trifft Euren Gubhort in Land 20 (20) (minus 30).",
        "1 Ihr reduziert alle Gubhorte von Stamm 2."},
       [] {
         // Strength drops all 30 to 0, yet tribe 2 still owns the hideout.
         EXPECT_EQ(feld[20].Gubhortstaerke, 0);
         EXPECT_EQ(feld[20].Gubhortbesitzer, 2);
       }},
      {"41 charisma", nullptr, CharismaZ, V, 50,
       {"1 25 Soldatengubs des Heeres aus Land 8 (8) werden in Eurem Stammesheer aufgenommen.",
        "2 25 Soldatengubs Eures Heeres in Land 8 (8) lassen sich vom CHARISMA eines Dämonen "
        "weglocken."},
       [] {
         // 25 of the 100 soldiers on field 8 leave, and those 25 appear on field 1.
         EXPECT_EQ(feld[8].Soldaten, 75);
         EXPECT_EQ(feld[1].Soldaten, 25);
       }},
      {"41 on an uncontrolled field", [] { feld[2].Soldaten = 100; }, CharismaZ, 2, 50,
       {"1 25 Soldatengubs des Heeres aus Land 2 (2) werden in Eurem Stammesheer aufgenommen."}},
      {"42 magic raid", nullptr, MagischerRaubzugZ, V, 50,
       {"2 Ein MAGISCHER Raubzug raubt Euch 500 Goldohren.", "1 Der Raubzug bringt Euch 500 Goldohren."},
       [] {
         // At level 50 half of the 1000 gold moves: 500 left and 500 gained.
         EXPECT_EQ(spi[2].Gold, 500);
         EXPECT_EQ(spi[1].Gold, 500);
       }},
      // never more than 90 %: Trunc(0.9) of 1 gold is 0
      {"42 at 1 gold", [] { spi[2].Gold = 1; }, MagischerRaubzugZ, V, 99,
       {"1 Leider hatte Euer Opfer überhaupt kein Gold."}, [] { EXPECT_EQ(spi[2].Gold, 1); }},
      {"42 at level 99 takes 90 %", With({0.99}), MagischerRaubzugZ, V, 99,
       {"2 Ein MAGISCHER Raubzug raubt Euch 900 Goldohren.", "1 Der Raubzug bringt Euch 900 Goldohren."}},
      {"43 animal farm", nullptr, AnimalFarmZ, V, 50,
       Pair(" Ein Aufstand der Schweine kostet 25 Eurer Soldatengubs (und derselben Zahl von "
            "Schweinen) das Leben.",
            " Ein Aufstand der Schweine Eures Opfers kostet 25 seiner Soldatengubs (und derselben "
            "Zahl von Schweinen) das Leben."),
       [] {
         // 25 soldiers and the same 25 pigs die: 100 becomes 75 for both.
         EXPECT_EQ(feld[8].Soldaten, 75);
         EXPECT_EQ(spi[2].Schweine, 75);
       }},
      {"52 razer on class 1", [] { feld[V].Burgklasse = 1; }, SchleiferZ, V, 50,
       {"1 SCHLEIFER hat in Land 8 (8) nicht viel Sinn."}, [] { EXPECT_EQ(feld[V].Burgklasse, 1); }},
      {"52 razer", [] { feld[V].Burgklasse = 3; }, SchleiferZ, V, 50,
       {"9999 Ein SCHLEIFER trifft die Burg in Land 8 (8) - nur noch Klasse 2.",
        "2 Die Burgklasse Eurer Burg in Land 8 (8) sinkt durch einen SCHLEIFER um 1."},
       [] { EXPECT_TRUE(LiesSpSch(2, OeffStammVorhanden)); }},
      {"52 razer on an uncontrolled field", [] { feld[20].Burgklasse = 3; }, SchleiferZ, 20, 50,
       {"9999 Ein SCHLEIFER trifft die Burg in Land 20 (20) - nur noch Klasse 2."}},
      {"53 plague", nullptr, GubpestZ, V, 50,
       Pair(" 250 Eurer Bauerngubs sterben an der GUBPEST.",
            " 250 der Bauerngubs Eures Opfers sterben an der GUBPEST."),
       [] { EXPECT_EQ(spi[2].Bauern, 750); }},
      {"55 Rizorov's curse", nullptr, RizorovsFluchZ, V, 50,
       {"2 .pa 7", test::FrownLine(2), "2 \x1c" "FTEuch trifft RIZOROVS FLUCH!\x1c" "ft",
        GrinLine(1), "2 Ihr verliert 6 von Eurem Magieniveau.",
        "1 Euer Opfer verliert 6 von seinem Magieniveau.",
        "2 Zelvorn mag Euch nicht mehr. Euer Glaubensniveau sinkt um 12 Punkte.",
        "1 Das Glaubensniveau Eures Opfers sinkt um 12 Punkte.",
        "2 RIZOROVS FLUCH wirkt auch auf die Hirne Eurer Wissenschaftler: Euer WN sinkt um 10 "
        "Punkte.",
        "1 Das WN Eures Opfers sinkt um 10 Punkte.", test::FrownLine(2), GrinLine(1)},
       [] {
         // Magic 30 loses 6, faith 50 loses Trunc(50 x 50 / 200) = 12 leaving 38, and WN 40 loses
         // 50 x 40 / 200 = 10 leaving 30.
         EXPECT_EQ(spi[2].MN, 24);
         EXPECT_EQ(spi[2].Glaube, 38);
         EXPECT_EQ(spi[2].WN, 30);
       }},
      {"61 stone age",
       [] {
         // Two switches are set so the check can see the spell clear them; all five must end
         // false.
         spi[2].WNSchalter[1] = true;
         spi[2].WNSchalter[5] = true;
       },
       SteinzeitZ, V, 50,
       {"2 STEINZEIT: Keiner Eurer Wissenschaftler kann mehr was - in diesem Bereich müßt Ihr "
        "ganz von vorne anfangen!"},
       [] {
         // WN 40 falls to 0, not merely by a share.
         EXPECT_EQ(spi[2].WN, 0);
         for (int i = 1; i <= 5; ++i) EXPECT_FALSE(spi[2].WNSchalter[i]);
       }},
      {"62 Zelvorn's nought", nullptr, ZelvornsNullZ, V, 50, {"2 Ihr seid ZELVORNS NULL geworden."},
       [] { EXPECT_EQ(spi[2].Glaube, 0); }},
      // 50 / 120 x 100 and 50 / 120 x 10
      {"63 arson", nullptr, BrandstiftungZ, V, 50,
       {"2 41 Eurer Kaufleute sterben in dem großen Brand, den eine BRANDSTIFTUNG verursacht hat.",
        "2 4 Eurer Bazare gehen dabei in Flammen auf.", GrinLine(1),
        "1 41 Kaufleute und 4 Bazare Eures Opfers verbrennen.", GrinLine(1)},
       [] {
         // 100 merchants less 41 leave 59, and 10 bazaars less 4 leave 6.
         EXPECT_EQ(spi[2].Kaufleute, 59);
         EXPECT_EQ(spi[2].Bazare, 6);
       }},
      {"63 arson without bazaars: no copy", [] { spi[2].Bazare = 0; }, BrandstiftungZ, V, 50,
       {"2 41 Eurer Kaufleute sterben in dem großen Brand, den eine BRANDSTIFTUNG verursacht "
        "hat."}},
      {"64 strike",
       [] {
         // Every production site on field 8 starts at 5, so the check shows the strike zeroed each
         // of slots 1 to 9.
         for (int16_t& p : feld[V].Prodstaette) p = 5;
       },
       StreikZ, V, 50, {"2 Ein STREIK vernichtet alle Produktionsstätten in Land 8 (8)."},
       [] {
         for (int p = 1; p <= 9; ++p) EXPECT_EQ(feld[V].Prodstaette[p], 0);
       }},
  });
}

// When the caster hits its own home, every line goes to tribe 1 and nothing is copied. Level 0
// still costs one magic point, while swine fever at level 0 kills nothing. A victim with no magic
// gets no lines. A field that tribe 2 controls but is not its home, and an uncontrolled field,
// both get a refusal and leave magic at 30.
TEST_F(FluchTest, SelfCastsLevelZeroAndFieldsThatAreNoHome) {
  RunCasts({
      {"on the caster's own home: no copy", [] { spi[1].MN = 30; }, MagieZerstoererZ, 1, 50,
       {"1 Ein MAGIE-ZERSTÖRER trifft Euch.", "1 Ihr verliert 6 von Eurem Magieniveau."},
       [] { EXPECT_EQ(spi[1].MN, 24); }},
      {"35 on the caster's own home: they leave and return", nullptr, ForscherSchreckZ, 1, 50,
       {"1 45 verschreckte Forscher lassen sich bei Euch nieder, tun nichts und speisen gerne "
        "und oft.",
        "1 45 Wissenschaftler lassen sich von dem Zauberspruch verschrecken."},
       [] { EXPECT_EQ(spi[1].Wissenschaftler, 100); }},
      {"21 at level 0 still takes one", nullptr, MagieZerstoererZ, V, 0,
       {"2 Ein MAGIE-ZERSTÖRER trifft Euch.", "2 Ihr verliert 1 von Eurem Magieniveau.",
        GrinLine(1), "1 Stamm 2 verliert 1 von seinem Magieniveau.", GrinLine(1)}},
      {"21 on a victim without magic", [] { spi[2].MN = 0; }, MagieZerstoererZ, V, 50, {}},
      {"23 at level 0 takes nothing", nullptr, ViehpestZ, V, 0, {},
       [] { EXPECT_EQ(spi[2].Schweine, 100); }},
      {"a field that is no home", [] { feld[2].Kontrolleur = 2; }, MagieZerstoererZ, 2, 50,
       {"1 MAGIEZERSTÖRER muß auf einen Stammeslandstrich gerichtet sein."},
       [] { EXPECT_EQ(spi[2].MN, 30); }},
      {"an uncontrolled field", nullptr, RizorovsFluchZ, 2, 50,
       {"1 RIZOROVS FLUCH muß auf einen Stammeslandstrich gerichtet sein."}},
  });
}

// The shares m / 100 and m / 200 of a stock are whole-number fractions:
// each case is one where the product of reals falls just below the whole
// share (0.7 x 90 = 62.99...).
TEST_F(FluchTest, CurseSharesAreExact) {
  // One exact-share case: label, spell, level passed to Cast, optional setup, a getter for the
  // stock left afterwards, and that stock's expected value.
  struct Case {
    const char* what;
    int spell;
    int spmn;
    std::function<void()> prepare;
    std::function<int64_t()> left;
    int64_t expected;
  };
  // Every case removes an exact whole share: 29 x 100 / 100 = 29, 58 x 50 / 100 = 29, 58 x 100 /
  // 200 = 29, 70 x 180 / 200 = 63. So the stocks left are 71, 21, 71 and 117.
  const Case cases[] = {
      {"25: 70 x 90 / 100 = 63", ZelvornsZornZ, 70, [] { spi[2].Glaube = 90; }, [] { return spi[2].Glaube; }, 27},
      {"23: 29 x 100 / 100", ViehpestZ, 29, nullptr, [] { return spi[2].Schweine; }, 71},
      {"26: 58 x 50 / 100", ZerhirnerZ, 58, [] { spi[2].WN = 50; }, [] { return spi[2].WN; }, 21},
      {"53: 58 x 100 / 200", GubpestZ, 58, [] { spi[2].Bauern = 100; }, [] { return spi[2].Bauern; }, 71},
      {"55 faith: 58 x 100 / 200", RizorovsFluchZ, 58, [] { spi[2].Glaube = 100; },
       [] { return spi[2].Glaube; }, 71},
      {"55 WN: 70 x 180 / 200", RizorovsFluchZ, 70, [] { spi[2].WN = 180; }, [] { return spi[2].WN; }, 117},
      {"27: (48 + 10) x 100 / 200", SchweinepriesterZ, 48, [] { spi[2].Priester = 100; },
       [] { return spi[2].Schweine; }, 71},
      {"41: (58 div 2 + 0) x 100 / 100", CharismaZ, 58, nullptr, [] { return feld[V].Soldaten; }, 71},
  };
  // Each case rebuilds the world and resets draws, so no stock carries over from the case before.
  for (const Case& c : cases) {
    // Failures are labelled with the case text, since all cases share one EXPECT.
    SCOPED_TRACE(c.what);
    BuildWorld();
    Draws({}, 50);
    if (c.prepare) c.prepare();
    Cast(c.spell, V, c.spmn);
    // The report lines are taken and not checked; only the stock returned by left is compared.
    TakeLines();
    EXPECT_EQ(c.left(), c.expected);
  }
}

}  // namespace
}  // namespace gub
