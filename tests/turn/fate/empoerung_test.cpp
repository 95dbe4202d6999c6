/*
 * Tests the revolt order EM through EMProc(tribe, estimate). The estimate of the overlord's home
 * army is compared with the real one, and random draws are made per try. Success frees the vassal,
 * costs bribe gold, raises its economy index and may pull other vassals along. Failure pays a
 * reconciliation gift and lowers the index. RunEvents takes the action and a table of cases. Each
 * case has a name, a setup, scripted draws, the expected lines and an optional check run
 * afterwards.
 */
#include "turn/fate/empoerung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/zufall_world.h"

namespace gub {
namespace {

using test::kHome;

class EmpoerungTest : public test::ZufallTest {};

// Tribe 1, with 30 soldiers at home and 1000 G, serves tribe 2 (100
// soldiers at home) since last year; tribes 3..5 serve tribe 2 too.
void Vassals() {
  // Tribe 1 must have spent at least one year under tribe 2; the year-of-submission case below
  // sets this to 0.
  spi[1].Oberherr = 2;
  spi[1].UnterhJahre = 1;
  spi[1].Gold = 1000;
  spi[1].Wirtschaftsindex = 50;
  feld[kHome[1]].Soldaten = 30;
  feld[kHome[2]].Soldaten = 100;
  spi[2].UnterhZahl = 4;
  for (int t = 3; t <= 5; ++t) spi[t].Oberherr = 2;
}

// Builds a case setup that runs Vassals and then the case's own changes, so that each changed
// value overrides the common world.
std::function<void()> VassalAnd(std::function<void()> more) {
  return [more] {
    Vassals();
    more();
  };
}

// The failure lines for an estimate of 200 against the real 100. The gift of 300 goes from tribe 1
// to tribe 2.
const std::vector<std::string> kFailed = {
    "1 Trotz sorgfältiger Vorbereitung scheitert Eure Empörung gegen Euren Oberherrn. Den von Euch "
    "geschätzten 200 Stammesheersoldaten standen in Wirklichkeit 100 gegenüber.",
    "1 Ihr zahlt 300 Goldohren als Versöhnungsgeschenk an Euren Oberherrn.",
    "2 Ihr erhaltet von Eurem ungetreuen Unterhäuptling Stamm 1 300 Goldohren als "
    "Versöhnungsgeschenk."};

TEST_F(EmpoerungTest, TheTriesAreTheFavoursPlusOne) {
  // an estimate twice the army: error 1, only the second chances remain
  const auto failed = [] {
    EXPECT_EQ(spi[1].Oberherr, 2);
    EXPECT_EQ(spi[1].Gold, 700);
    EXPECT_EQ(spi[2].Gold, 300);
    EXPECT_EQ(spi[1].Wirtschaftsindex, 40);
  };
  // Each case fails, except the last, with gift and index checked by the shared check: 1000 → 700
  // gold and 50 → 40 index.
  RunEvents([] { EMProc(1, "200"); },
            {
                {"0 favours: one try", Vassals, {0.9, 0.06}, kFailed, failed},
                {"2 favours: three tries", VassalAnd([] { spi[1].Gunstbeweise = 2; }),
                 {0.9, 0.9, 0.9, 0.9, 0.999, 0.5}, kFailed, failed},
                {"negative favours: no try", VassalAnd([] { spi[1].Gunstbeweise = -3; }), {}, kFailed,
                 failed},
                {"no gold: pays nothing, loses the index", VassalAnd([] { spi[1].Gold = 0; }), {0.9, 0.9},
                 {kFailed[0], "1 Ihr zahlt 0 Goldohren als Versöhnungsgeschenk an Euren Oberherrn.",
                  "2 Ihr erhaltet von Eurem ungetreuen Unterhäuptling Stamm 1 0 Goldohren als "
                  "Versöhnungsgeschenk."},
                 [] {
                   EXPECT_EQ(spi[1].Gold, 0);
                   EXPECT_EQ(spi[1].Wirtschaftsindex, 40);
                 }},
                {"a second chance of the third try frees", VassalAnd([] { spi[1].Gunstbeweise = 2; }),
                 {0.9, 0.9, 0.9, 0.9, 0.9, 0.04, 0, 0, 0, 0},
                 {"1 Eure Empörung ist erfolgreich.",
                  "1 Ihr gebt 300 Goldohren für Bestechungsgelder aus.",
                  "2 Die Empörung von Stamm 1 ist erfolgreich."},
                 [] { EXPECT_EQ(spi[1].Oberherr, 0); }},
            });
}

// The cost of success fits 10 G per soldier times (Abfallkand + 1). The home army alone gives 30 ×
// 10 = 300. Adding field 2 gives 50 × 10 × 2 = 1000. The followers test gives 30 × 10 × 3 = 900.
TEST_F(EmpoerungTest, SuccessFailureAndTheMissingGold) {
  // An estimate of 100 matches the real army exactly; the first draw still decides, and a draw of
  // 0.0 fails.
  RunEvents([] { EMProc(1, "100"); },
            {
                {"no overlord", [] { spi[1].Gold = 1000; }, {}, {"1 EM: Ihr habt keinen Oberherrn."}},
                {"the year of submission", VassalAnd([] { spi[1].UnterhJahre = 0; }), {},
                 {"1 Ihr könnt Euch nicht in dem Jahr empören, in dem Ihr Euch unterworfen habt."}},
                {"exact: free for 10 G a soldier", Vassals, {0.5, 0, 0, 0, 0},
                 {"1 Eure Empörung ist erfolgreich.",
                  "1 Ihr gebt 300 Goldohren für Bestechungsgelder aus.",
                  "2 Die Empörung von Stamm 1 ist erfolgreich."},
                 [] {
                   EXPECT_EQ(spi[1].Oberherr, 0);
                   EXPECT_EQ(spi[1].Gold, 700);
                   EXPECT_EQ(spi[2].UnterhZahl, 3);
                   // 30 % of 49 truncates to 14, so the index rises from 50 to 64. The overlord's
                   // vassal count drops from 4 to 3.
                   EXPECT_EQ(spi[1].Wirtschaftsindex, 64);  // 50 + 30 % of 49
                   EXPECT_EQ(spi[3].Oberherr, 2);
                 }},
                {"exact but a draw of 0 fails", Vassals, {0.0, 0.5},
                 {"1 Trotz sorgfältiger Vorbereitung scheitert Eure Empörung gegen Euren "
                  "Oberherrn. Den von Euch geschätzten 100 Stammesheersoldaten standen in "
                  "Wirklichkeit 100 gegenüber.",
                  kFailed[1], kFailed[2]}},
                {"success without the gold", VassalAnd([] { spi[1].Gold = 299; }), {0.5},
                 {"1 Leider habt Ihr Euch mangels Gold nicht empören können. Ihr hättet 300 "
                  "Goldohren benötigt."},
                 [] {
                   EXPECT_EQ(spi[1].Oberherr, 2);
                   EXPECT_EQ(spi[1].Gold, 299);
                   EXPECT_EQ(spi[1].Wirtschaftsindex, 50);
                 }},
                {"the cost counts every field and the followers", VassalAnd([] {
                   feld[2].Kontrolleur = 1;
                   feld[2].Soldaten = 20;
                   spi[1].Abfallkand = 1;
                   spi[1].Gold = 5000;
                 }),
                 {0.5, 0, 0, 0, 0, 0.99, 0.99, 0.99},
                 {"1 Eure Empörung ist erfolgreich.",
                  "1 Ihr gebt 1000 Goldohren für Bestechungsgelder aus.",
                  "2 Die Empörung von Stamm 1 ist erfolgreich."},
                 [] { EXPECT_EQ(spi[1].Abfallkand, 0); }},
            });
}

// After success, the other vassals are visited in an order drawn from the script; the four 0 draws
// give 2, 3, 4, 5 and then 1. Tribe 3 follows at 0.5, tribe 4 stays at 0.9 and tribe 5 follows at
// 0.1. That meets tribe 1's Abfallkand of 2, so no more tribes are checked.
TEST_F(EmpoerungTest, FollowersLeaveTheOverlordInARandomOrder) {
  // all-zero draws give the order 2, 3, 4, 5, 1; tribe 3 follows (50),
  // tribe 4 stays (90), tribe 5 follows (10), and then two have followed
  RunEvents([] { EMProc(1, "100"); },
            {
                {"two of three follow", VassalAnd([] {
                   spi[1].Abfallkand = 2;
                   spi[1].Gold = 900;
                   spi[3].Abfallkand = 3;
                 }),
                 {0.5, 0, 0, 0, 0, 0.5, 0.9, 0.1},
                 {"1 Eure Empörung ist erfolgreich.",
                  "1 Ihr gebt 900 Goldohren für Bestechungsgelder aus.",
                  "2 Die Empörung von Stamm 1 ist erfolgreich.", "2 Stamm 3 folgt dem Rebellen.",
                  "1 Euch folgt Stamm 3.", "2 Stamm 5 folgt dem Rebellen.", "1 Euch folgt Stamm 5."},
                 [] {
                   EXPECT_EQ(spi[3].Oberherr, 1);
                   EXPECT_EQ(spi[4].Oberherr, 2);
                   EXPECT_EQ(spi[5].Oberherr, 1);
                   // A follower's Abfallkand drops from 3 to 1. Tribe 1 gains two vassals, and the
                   // overlord keeps 4 - 1 - 2 = 1. Tribe 1's own Abfallkand resets to 0.
                   EXPECT_EQ(spi[3].Abfallkand, 1);
                   EXPECT_EQ(spi[1].UnterhZahl, 2);
                   EXPECT_EQ(spi[2].UnterhZahl, 1);
                   EXPECT_EQ(spi[1].Abfallkand, 0);
                   EXPECT_EQ(spi[1].Gold, 0);
                 }},
            });
}

TEST_F(EmpoerungTest, TheOrderPassesTheShippedSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  // An estimate of 0 is also valid syntax.
  EXPECT_EQ(ShippedSyntax("EM 100"), 0);
  EXPECT_EQ(ShippedSyntax("EM 0"), 0);
}

}  // namespace
}  // namespace gub
