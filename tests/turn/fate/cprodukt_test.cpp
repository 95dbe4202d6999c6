/*
 * Checks the `WZ` order, which guesses the four-ingredient riddle: the scoring report, the
 * refusals, the hint whose strength depends on the other tribes, and the shipped syntax test.
 * `Run` is given `WZProc` and a table of cases. Each case gives a label, an optional preparation,
 * the text after `WZ`, the expected lines and an optional after-check. The scripted random queue
 * tells whether a guess was scored: only a scored guess takes the one value the fixture queues.
 */
#include "turn/fate/cprodukt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "schalter_welt.h"

namespace gub {
namespace {

// Tribe 1 holds the riddle "1234"; no other tribe is at the riddle or past
// it, so the hint has strength 0. Each guess that is scored draws the
// hint's place once.
class CProduktTest : public test::SchalterWelt {
 protected:
  // Each case gets this world: tribe 1 knows the riddle with the solution "1234" and exactly one
  // random value, 0.0, is queued.
  void BuildWorld() override {
    SchalterWelt::BuildWorld();
    SetzeSpSch(1, KenntCRaetsel);
    // From the reports below, digit 1 is Alaun, 2 Barbarenblut, 3 Centaurenlymphe, 4 Drothur-Wein,
    // 5 Eselsmilch and 6 Feenflügelpulver.
    spi[1].CRaetsel = "1234";
    ScriptRandom({0.0});
  }
};

// The report of a scored guess: the three lines of the brew, then the two
// of the result.
Lines Bericht(const std::string& z1, const std::string& z2, const std::string& z3,
              const std::string& z4, const std::string& genau, const std::string& beinahe) {
  // The first four lines name the guessed ingredients in order. `genau` is the count of exact
  // places including its verb, and `beinahe` is the whole sentence on misplaced ones. The "tastes
  // awful" text stands in the `beinahe` slot when no ingredient is misplaced.
  return {
      "1 WZ: Eure Wissenschaftler experimentieren eifrig nach Euren erleuchteten Angaben und "
      "berichten Euch: ",
      "1 \"Wir taten zunächst etwas " + z1 + " in den Kessel.",
      "1 Dann fügten wir " + z2 + " hinzu und anschließend unter Rühren " + z3 + ".",
      "1 Zum Schluß noch etwas " + z4 +
          ", und dann haben wir den Sud kräftig aufgekocht. Das Ergebnis:",
      "1 " + genau + " Bestandteil des Thaumaturates genau an der von Euch angegebenen Stelle.",
      "1 " + beinahe + ".\""};
}

// Suffix after the number of misplaced ingredients, as in "4" + kNah for a guess of "4321" against
// "1234".
const std::string kNah =
    " der Zutaten sind zwar Bestandteil des Thaumaturates, aber nicht an der "
    "von Euch angegebenen Stelle";

// Traced against "1234": "1111" has one exact digit, and the repeated 1 is not counted again as
// misplaced. "1246 rest" has 1 and 2 in place, the 4 elsewhere and the 6 absent, and the trailing
// word does not stop scoring. Wrong length, digits outside 1..6, letters, an unknown riddle or an
// already-known `CProduktSch` are all refused before any random value is drawn.
TEST_F(CProduktTest, GuessesAreScoredAndBadOnesRefused) {
  // Zero values left means the guess was scored and the hint place was drawn.
  auto drawn = [] { EXPECT_EQ(ScriptedRandomLeft(), 0u); };
  // One value left means the guess never reached the scoring.
  auto notDrawn = [] { EXPECT_EQ(ScriptedRandomLeft(), 1u); };
  Run(WZProc,
      {
          {"all four elsewhere", nullptr, "4321",
           Bericht("Drothur-Wein", "Centaurenlymphe", "Barbarenblut", "Alaun", " Keine Zutat ist",
                   "4" + kNah),
           drawn},
          {"a repeated digit counts once", nullptr, "1111",
           Bericht("Alaun", "Alaun", "Alaun", "Alaun", "Eine Zutat ist",
                   "Das Ganze schmeckt ziemlich scheußlich."),
           drawn},
          {"nothing of the recipe", nullptr, "5566",
           Bericht("Eselsmilch", "Eselsmilch", "Feenflügelpulver", "Feenflügelpulver",
                   " Keine Zutat ist", "Das Ganze schmeckt ziemlich scheußlich."),
           drawn},
          {"two in place, one elsewhere", nullptr, "1246 rest",
           Bericht("Alaun", "Barbarenblut", "Drothur-Wein", "Feenflügelpulver", "2 Zutaten sind",
                   "Eine der Zutaten ist zwar Bestandteil des Thaumaturates, aber nicht an der von "
                   "Euch angegebenen Stelle"),
           drawn},
          {"right",
           nullptr,
           "1234",
           {"1 Herzlichen Glückwunsch - Ihr habt die richtige Reihenfolge für die Zutaten des "
            "Thaumaturates herausgefunden."},
           [&] {
             // A correct guess sets `CRaetselGeloest` and prints only the congratulation, without
             // a report and without drawing.
             EXPECT_TRUE(LiesSpSch(1, CRaetselGeloest));
             notDrawn();
           }},
          {"five digits",
           nullptr,
           "12345",
           {"1 WZ 12345: Euer Versuch muß eine exakt vierstellige Zahl sein."},
           notDrawn},
          {"three digits",
           nullptr,
           "123",
           {"1 WZ 123: Euer Versuch muß eine exakt vierstellige Zahl sein."},
           notDrawn},
          {"no guess",
           nullptr,
           "",
           {"1 WZ : Euer Versuch muß eine exakt vierstellige Zahl sein."},
           notDrawn},
          {"a 7",
           nullptr,
           "1237",
           {"1 WZ 1237: Euer Versuch darf nur Ziffern zwischen 1 und 6 enthalten."},
           notDrawn},
          {"a letter",
           nullptr,
           "12a4",
           {"1 WZ 12a4: Euer Versuch darf nur Ziffern zwischen 1 und 6 enthalten."},
           notDrawn},
          {"no riddle",
           [] { LoescheSpSch(1, KenntCRaetsel); },
           "1234",
           {"1 WZ: Dafür ist jetzt nicht die Stunde."},
           notDrawn},
          {"the C products known",
           [] { SetzeSpSch(1, CProduktSch); },
           "1234",
           {"1 WZ: Dafür ist jetzt nicht die Stunde."},
           notDrawn},
      });
}

// The hint strength is one for another tribe that knows the riddle and two for one that is past it
// (`CProduktSch`). Strength 1 names only the ingredient at the drawn place. Strength 2 adds
// whether it is among the first or last two. Strength 3 gives the exact place. The place is drawn
// from a four-way split of the random value: 0.25 → 2, 0.5 → 3, 0.75 → 4.
TEST_F(CProduktTest, TheHintGrowsWithTheTribesPastTheRiddle) {
  // "1111": the report, then the hint on the place drawn
  const Lines kAlaun = Bericht("Alaun", "Alaun", "Alaun", "Alaun", "Eine Zutat ist",
                               "Das Ganze schmeckt ziemlich scheußlich.");
  Run(WZProc,
      {
          {"0: one tribe at the riddle", nullptr, "1111", kAlaun},
          {"1: two at the riddle",
           [] {
             // A second tribe at the riddle gives strength 1, so no hint about the place is told.
             SetzeSpSch(2, KenntCRaetsel);
             ScriptRandom({0.5});  // place 3
           },
           "1111",
           kAlaun + Lines{"1 Einer Eurer Wissenschaftler prahlt damit, daß er genau wüßte, daß "
                          "Centaurenlymphe in das Thaumaturat gehören muß."}},
          {"2: one past it, two needed",
           [] {
             // One tribe past the riddle counts two, enough for the first-or-last-two hint.
             SetzeSpSch(2, CProduktSch);
             ScriptRandom({0.25});  // place 2
           },
           "1111",
           kAlaun +
               Lines{"1 Ein begabter Wissenschaftler hat herausgefunden, daß als eine der ersten "
                     "beiden Zutaten Barbarenblut in das Thaumaturat gehört."}},
          {"2: a later place",
           [] {
             SetzeSpSch(2, CProduktSch);
             ScriptRandom({0.5});  // place 3
           },
           "1111",
           kAlaun +
               Lines{"1 Ein begabter Wissenschaftler hat herausgefunden, daß als eine der letzten "
                     "beiden Zutaten Centaurenlymphe in das Thaumaturat gehört."}},
          {"3: two past it",
           [] {
             SetzeSpSch(2, CProduktSch);
             // Two tribes past it reach strength 3, so the exact place is told.
             SetzeSpSch(3, CProduktSch);
             ScriptRandom({0.75});  // place 4
           },
           "1111",
           kAlaun +
               Lines{
                   "1 Eurer Oberster Wissenschaftler hat herausgefunden, daß an die 4. Stelle des "
                   "Thaumaturates Drothur-Wein gehört."}},
          {"3 at once with fewer than two human tribes",
           [] {
             // Tribe 1 is then the only human tribe. Strength 3 is given at once, and the
             // fixture's 0.0 draws place 1, Alaun.
             for (int sp = 2; sp <= 5; ++sp) MakeComputerLed(sp);
           },
           "1111",
           kAlaun +
               Lines{
                   "1 Eurer Oberster Wissenschaftler hat herausgefunden, daß an die 1. Stelle des "
                   "Thaumaturates Alaun gehört."}},
      });
}

// `ShippedSyntax` returns 0 for accepted order text and an error code otherwise.
TEST_F(CProduktTest, TheSyntaxTestLetsFourDigitGuessesThrough) {
  all.Spielnr = 5;  // the game of the syntax test's block
  Kfg.MaxZuege = 20;
  EXPECT_EQ(ShippedSyntax("WZ 1234"), 0);
  EXPECT_EQ(ShippedSyntax("WZ 4321"), 0);
  EXPECT_EQ(ShippedSyntax("WZ 1237"), 0);  // the handler refuses the 7
  // The syntax test only counts four digits; the range 1..6 is left to the handler, as "WZ 1237"
  // showed.
  EXPECT_EQ(ShippedSyntax("WZ 12345"), Syntaxfehler);
  EXPECT_EQ(ShippedSyntax("WZ 123"), Syntaxfehler);
  EXPECT_EQ(ShippedSyntax("WZ 1234\nWZ 4321"), ZuvielGleicheBefehle);  // one guess a block
}

}  // namespace
}  // namespace gub
