// The accounts file: line parsers, dates and keys, the index and the passes.
#include "accounts/kvglb.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "accounts_fixture.h"
#include "game/dekl.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

// ---- Line parsers ----------------------------------------------------------------

struct ParserCase {
  // The accounts line given to each of the six parsers. The other fields are what each parser
  // should return for it.
  const char* line;
  const char* datum;    // GibDatumZurueck
  int saldopos;         // Saldoposition
  double saldo;         // GibSaldoZurueck
  const char* ohneSaldo;  // ZipSaldo
  const char* ohneWert;   // ZipSaldoUndWert
  double wert;          // ZeilenWert
};

TEST(KontenZeilen, ParsersTakeBookingsApart) {
  // Saldoposition is the 1-based position of the last colon, or 0 when no number follows it or the
  // line is a remark. In the first case "3.5.94 Zug 12 -2.50" is 19 characters long, so the colon
  // is at 20. In "  2.2.95   Zug 3 +1:-4" the leading blanks count, so the colon is again at 20.
  // ZipSaldo trims those blanks off.
  const ParserCase cases[] = {
      // a booking as the program writes it
      {"3.5.94 Zug 12 -2.50:   7.50", "3.5.94", 20, 7.5, "3.5.94 Zug 12 -2.50", "3.5.94 Zug 12 ",
       -2.5},
      // the text holds a colon: the balance follows the last one
      {"4.5.94 Zug: 12 -2.50: 5.00", "4.5.94", 21, 5.0, "4.5.94 Zug: 12 -2.50", "4.5.94 Zug: 12 ",
       -2.5},
      // a remark never has a balance, whatever follows its colons
      {"BEM: Stand: 12", "", 0, 0, "BEM: Stand: 12", "BEM: Stand: 12", 0},
      {"bem : Tel: 0711 123", "", 0, 0, "bem : Tel: 0711 123", "bem : Tel: 0711 123", 0},
      // ... but a value, a phone number's dash included
      {"BEM: Tel. 0711-123456", "", 0, 0, "BEM: Tel. 0711-123456", "BEM: Tel. 0711", -123456},
      // an undated line with a value
      {"Gutschrift +20.00", "", 0, 0, "Gutschrift +20.00", "Gutschrift ", 20},
      {"Vortrag +5: 12.50 EUR", "", 11, 12.5, "Vortrag +5", "Vortrag ", 5},
      // nothing, or no number, after the last colon
      {"5.5.94 Zug 13 -2.50:", "5.5.94", 0, 0, "5.5.94 Zug 13 -2.50:", "5.5.94 Zug 13 ", -2.5},
      {"1.1.95 Notiz: siehe oben", "1.1.95", 0, 0, "1.1.95 Notiz: siehe oben",
       "1.1.95 Notiz: siehe oben", 0},
      // a single word is no date
      {"12.5.94", "", 0, 0, "12.5.94", "12.5.94", 0},
      {"  2.2.95   Zug 3 +1:-4", "2.2.95", 20, -4, "2.2.95   Zug 3 +1", "2.2.95   Zug 3 ", 1},
      // the value stands last before the balance, whatever signs the text holds
      {"15.12.26 Zug 13-14 -2.50:   2.50", "15.12.26", 25, 2.5, "15.12.26 Zug 13-14 -2.50",
       "15.12.26 Zug 13-14 ", -2.5},
      {"1.6.94 Zug 13-14 -2.50", "1.6.94", 0, 0, "1.6.94 Zug 13-14 -2.50", "1.6.94 Zug 13-14 ",
       -2.5},
      {"1.6.94 Zug 13-14", "1.6.94", 0, 0, "1.6.94 Zug 13-14", "1.6.94 Zug 13", -14},
  };
  for (const ParserCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(GibDatumZurueck(c.line), c.datum);
    EXPECT_EQ(Saldoposition(c.line), c.saldopos);
    EXPECT_DOUBLE_EQ(GibSaldoZurueck(c.line), c.saldo);
    EXPECT_EQ(ZipSaldo(c.line), c.ohneSaldo);
    EXPECT_EQ(ZipSaldoUndWert(c.line), c.ohneWert);
    EXPECT_DOUBLE_EQ(ZeilenWert(c.line), c.wert);
  }
}

TEST(KontenZeilen, HeadersEndLinesAndNumbers) {
  // A header is a line whose first non-blank character is "#".
  EXPECT_TRUE(KontonrZeile("  #12 Hans"));
  EXPECT_FALSE(KontonrZeile("Hans #12"));
  EXPECT_TRUE(Eintragende(" * "));
  // An end line is "*" alone between blanks, so "**" does not end an account.
  EXPECT_FALSE(Eintragende("**"));
  EXPECT_EQ(Kontonummer("#12 Hans; 12/3"), 12);
  // Blanks may come between "#" and the number. A header without a number gives 0.
  EXPECT_EQ(Kontonummer("  # 7 Grete"), 7);
  EXPECT_EQ(Kontonummer("#Otto"), 0);
  EXPECT_EQ(Kontonummer("kein Kopf"), 0);
  // A number too large for 32 bits stops at 2147483647.
  EXPECT_EQ(Kontonummer("#99999999999 zu groß"), 2147483647);
}

TEST(KontenZeilen, HeaderKeysMatchGameThenSlash) {
  struct Case {
    const char* header;
    int16_t key;
    bool found;
  };
  // A key matches only a whole number directly before a "/". So "112/4" matches neither 12 nor 2,
  // and in "5/12/3" only 5, the first number of the group, matches. Key 0 matches any header, but
  // a line without "#" matches nothing. Groups may be split by blanks or a comma, with or without
  // a ";".
  const Case cases[] = {
      {"#7 Hans; 12/3 112/4", 12, true},  {"#7 Hans; 12/3 112/4", 1, false},
      {"#7 Hans; 12/3 112/4", 2, false},  {"#8 Grete; 112/4 12/3", 12, true},
      {"#8 Grete; 112/4 12/3", 112, true}, {"#9 Fritz; 5/12/3", 12, false},
      {"#9 Fritz; 5/12/3", 5, true},      {"#10 Otto 12/3", 12, true},
      {"#11 Karl; 3/12", 12, false},      {"#11 Karl; 3/12", 0, true},
      {"Karl; 12/3", 12, false},          {"Karl; 12/3", 0, false},
      {"#12 Emil; 7/1,12/2", 12, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SchluesselFound(c.header, c.key), c.found) << c.header << " key " << c.key;
  }
}

TEST(KontenZeilen, ExpandKtZeileLaysOutBookings) {
  // Width 45: 15 columns of text, value in 10, balance in 13.
  EXPECT_EQ(ExpandKtZeile("3.5.94 Zug 12 -2.50:   7.50", 45),
            "  3.5.94  Zu..."
            "     -2.50"
            "        +7.50");
  // Widths below 45 are laid out as at 45.
  EXPECT_EQ(ExpandKtZeile("3.5.94 Zug 12 -2.50:   7.50", 20),
            ExpandKtZeile("3.5.94 Zug 12 -2.50:   7.50", 45));
  // An undated line with a balance keeps its text in the first column and leaves the value column
  // blank.
  EXPECT_EQ(ExpandKtZeile("Vortrag: 10", 45),
            "Vortrag        "
            "          "
            "       +10.00");
  // Width 75: 45 columns of text.
  EXPECT_EQ(ExpandKtZeile("3.5.94 Beitrag fuer die Zuege 12 bis 20 und Porto fuer die Briefe "
                          "-12.5: -5",
                          75),
            "  3.5.94  Beitrag fuer die Zuege 12 bis 20..."
            "    -12.50"
            "        -5.00");
  // The date is right-aligned in 8 columns, so "12.11.94" fills its column where "3.5.94" has two
  // blanks before it.
  EXPECT_EQ(ExpandKtZeile("12.11.94 Zug 1 +2: 3", 75),
            "12.11.94  Zug 1                              "
            "     +2.00"
            "        +3.00");
  // A line with neither balance nor value, such as an address or a remark, comes back unchanged.
  EXPECT_EQ(ExpandKtZeile("Hans Meier, Hauptstr. 1", 75), "Hans Meier, Hauptstr. 1");
  EXPECT_EQ(ExpandKtZeile("BEM: Stand: 12", 75), "BEM: Stand: 12");
}

// ---- Dates ---------------------------------------------------------------------

TEST(KontenDaten, InterpretiereDatumTakesOnlyValidDates) {
  struct Case {
    const char* text;
    int t, m, j;
  };
  const Case cases[] = {
      {"3.5.94", 3, 5, 94},   {"03.05.94", 3, 5, 94}, {" 31.12.99 ", 31, 12, 99},
      {"1.1.0", 1, 1, 0},     {"32.1.95", 0, 0, 0},   {"0.1.95", 0, 0, 0},
      {"1.13.95", 0, 0, 0},   {"1.0.95", 0, 0, 0},    {"1.1.100", 0, 0, 0},
      {"1.1", 0, 0, 0},       {"a.b.c", 0, 0, 0},     {"1.1.", 0, 0, 0},
      {"1..95", 0, 0, 0},     {"1.1.95.3", 0, 0, 0},  {"", 0, 0, 0},
      {"-1.1.95", 0, 0, 0},   {"1. 1.95", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The outputs start at -1, so a refused text shows that all three were set to 0.
    int16_t t = -1, m = -1, j = -1;
    InterpretiereDatum(c.text, t, m, j);
    EXPECT_EQ(t, c.t) << c.text;
    EXPECT_EQ(m, c.m) << c.text;
    EXPECT_EQ(j, c.j) << c.text;
  }
}

TEST(KontenDaten, VglDatumKnowsTheCentury) {
  // Two-digit years from 80 to 99 count as 19xx and those from 00 to 79 as 20xx. "VglDatum" is
  // true only when the first date lies strictly before the second. An invalid date on either side
  // gives false.
  EXPECT_TRUE(VglDatum("31.12.99", "1.1.00"));  // 1999 before 2000
  EXPECT_FALSE(VglDatum("1.1.00", "31.12.99"));
  EXPECT_TRUE(VglDatum("31.12.79", "1.1.80") == false);  // 2079 after 1980
  EXPECT_TRUE(VglDatum("1.1.80", "31.12.79"));
  EXPECT_TRUE(VglDatum("31.12.94", "1.1.95"));
  EXPECT_TRUE(VglDatum("1.11.94", "2.11.94"));
  EXPECT_TRUE(VglDatum("30.11.94", "1.12.94"));
  EXPECT_FALSE(VglDatum("1.1.95", "1.1.95"));
  EXPECT_FALSE(VglDatum("1.1.95", "32.1.96"));
  EXPECT_FALSE(VglDatum("Zug", "1.1.96"));
}

TEST(KontenDaten, HeutigesDatumHasTwoYearDigits) {
  struct Case {
    int y, m, d;
    const char* text;
  };
  // Day and month are written without a leading zero, and the year as its last two digits, so 2005
  // gives "05".
  const Case cases[] = {{2026, 3, 5, "5.3.26"}, {2005, 11, 2, "2.11.05"}, {1999, 12, 31, "31.12.99"}};
  for (const Case& c : cases) {
    platform::DateTime t;
    t.year = c.y;
    t.month = c.m;
    t.day = c.d;
    platform::SetTestTime(t);
    EXPECT_EQ(HeutigesDatum(), c.text);
  }
  platform::SetTestTime(std::nullopt);
}

// ---- Index -----------------------------------------------------------------------

using test::AccountsTest;

TEST_F(AccountsTest, IndexListsHeadersWithTheirNumbers) {
  // "Vorspann" stands before the first header and is not listed. Headers are listed in file order,
  // indented or not.
  PutAccounts(
      "Vorspann\n"
      "Hans\n#3 Hans; 12/3\n*\n"
      "Grete\n  #1 Grete; 7/1\n*\n"
      "Otto\n#4 Otto; 12/4\n*\n");
  EintragListeBilden();
  EXPECT_EQ(EintragListe, (std::vector<std::string>{"#3 Hans; 12/3", "#1 Grete; 7/1",
                                                    "#4 Otto; 12/4"}));
  EXPECT_EQ(KtnrZahl, 3);
  EXPECT_EQ(MaxKtnr, 4);
  EXPECT_EQ(MinBesetztKtnr, 1);
  // Numbers 1, 3 and 4 are used, so 2 is the smallest free one.
  EXPECT_EQ(MinFreiKtnr, 2);
  Spielschluessel = 12;
  EXPECT_TRUE(ExistKtnr(4, true));
  // With the key 12 flag, account 1 counts as missing, since Grete carries only 7/1.
  EXPECT_FALSE(ExistKtnr(1, true));
  EXPECT_TRUE(ExistKtnr(1, false));
  EXPECT_EQ(SuccKtnr(3, true), 4);
  EXPECT_EQ(SuccKtnr(4, true), 0);
  // Succ and Pred follow the order of the file, not the numbers. Without the flag, the account
  // after #3 is #1. With the flag, Grete is skipped, so the one before #4 is #3. 0 means there is
  // no neighbour, or the number is unknown, as 9 is.
  EXPECT_EQ(SuccKtnr(3, false), 1);
  EXPECT_EQ(PredKtnr(4, true), 3);
  EXPECT_EQ(PredKtnr(4, false), 1);
  EXPECT_EQ(PredKtnr(3, true), 0);
  EXPECT_EQ(SuccKtnr(9, false), 0);
}

TEST_F(AccountsTest, AHeaderNumberedZeroStopsTheIndex) {
  // "#Otto" has account number 0. Building the index stops there with a message, so "#5 Karl" is
  // never listed.
  PutAccounts("#2 Hans\n*\n#Otto\n*\n#5 Karl\n*\n");
  test::ScreenAtKey keys;
  EintragListeBilden();
  EXPECT_EQ(keys.Showing("Kontonummer 0 gefunden. Würg!"), 1);
  EXPECT_EQ(EintragListe, std::vector<std::string>{"#2 Hans"});
  EXPECT_EQ(MinFreiKtnr, 1);
}

// ---- Passes ----------------------------------------------------------------------

// A pass with a name for the trace.
struct Pass {
  // The pass's name for SCOPED_TRACE. run is a plain function pointer, which the captureless
  // lambdas below convert to.
  const char* name;
  bool (*run)();
};

// Hans has an address line and a remark with a dash. Grete carries games 12 and 7, and Otto only
// game 7, with a booking from 2005.
const char* const kAlteKonten =
    "Kontenliste\n"
    "Hans Meier\n"
    "Hauptstr. 1\n"
    "#1 Hans Meier; 12/3\n"
    "1.3.94 Einzahlung +20.00:  20.00\n"
    "1.6.94 Zug 1 -2.50:  17.50\n"
    "BEM: Tel. 0711-123456\n"
    "1.9.94 Zug 2 -2.50:  15.00\n"
    "*\n"
    "Grete Huber\n"
    "#2 Grete Huber; 12/4 7/1\n"
    "1.10.94 Einzahlung +10.00:  10.00\n"
    "3.1.95 Zug 3 -2.50:   7.50\n"
    "*\n"
    "Otto\n"
    "#3 Otto; 7/2\n"
    "5.5.94 Einzahlung +5.00:   5.00\n"
    "5.5.05 Zug 4 -1.00:   4.00\n"
    "*\n";

TEST_F(AccountsTest, OldBookingsGoButTheLastOneOfAnAccountStays) {
  PutAccounts(kAlteKonten);
  Spielschluessel = 12;
  Datum = HeutigesDatum();  // as the manager presets it
  test::KeyRecorder keys({});
  // The typed date becomes the cutoff in the prompt that Datum presets.
  keys.Push("1.1.95\r");
  EXPECT_TRUE(AlteEintraegeLoeschen());
  // Cutoff 1.1.95, game 12. For Hans, 1.3.94 and 1.6.94 go; 1.9.94 also lies before the cutoff but
  // stays as his last booking, and the undated remark stays. For Grete, 1.10.94 goes. Otto is not
  // in game 12 and keeps his 1994 booking.
  EXPECT_EQ(Accounts(),
            "Kontenliste\n"
            "Hans Meier\n"
            "Hauptstr. 1\n"
            "#1 Hans Meier; 12/3\n"
            "BEM: Tel. 0711-123456\n"
            "1.9.94 Zug 2 -2.50:  15.00\n"
            "*\n"
            "Grete Huber\n"
            "#2 Grete Huber; 12/4 7/1\n"
            "3.1.95 Zug 3 -2.50:   7.50\n"
            "*\n"
            "Otto\n"
            "#3 Otto; 7/2\n"
            "5.5.94 Einzahlung +5.00:   5.00\n"
            "5.5.05 Zug 4 -1.00:   4.00\n"
            "*\n");
  EXPECT_EQ(Backup(), kAlteKonten);
  EXPECT_TRUE(keys.Showed(0, "Einträge ab ... (und der letzte Eintrag) bleiben erhalten"));
  EXPECT_TRUE(keys.Showed(0, "Datum eingeben, bis vor dem gelöscht werden soll: 15.12.26"));
}

TEST_F(AccountsTest, UnspecifiedAccessIsAskedAndNeedsYes) {
  PutAccounts(kAlteKonten);
  {
    test::KeyRecorder keys({});
    keys.Push("1.1.95\r\r");  // the date, then Enter on the preset "nein"
    EXPECT_FALSE(AlteEintraegeLoeschen());
    EXPECT_EQ(keys.Showing("Unspezifizierter Zugriff - trotzdem?"), 1);
    // "1.1.95\r" is seven keys, so wait 7 is the question with its preset "nein".
    EXPECT_TRUE(keys.Showed(7, "-> nein"));
  }
  EXPECT_EQ(Accounts(), kAlteKonten);
  // A refused pass does not write the backup either.
  EXPECT_FALSE(Exists("GUBKV.BAK"));
  {
    test::KeyRecorder keys({});
    keys.Push("1.1.95\rj\r");
    EXPECT_TRUE(AlteEintraegeLoeschen());
  }
  // Every account now: Otto's booking of 2005 stays, the one of 1994 goes.
  const std::string neu = Accounts();
  EXPECT_NE(neu.find("#3 Otto; 7/2\n5.5.05 Zug 4 -1.00:   4.00\n*\n"), std::string::npos) << neu;
}

TEST_F(AccountsTest, AnInvalidDateOrEscChangesNothing) {
  PutAccounts(kAlteKonten);
  Spielschluessel = 12;
  {
    test::KeyRecorder keys({});
    keys.Push("31.2.9x\r");
    keys.Push(std::string(1, Esc));
    EXPECT_FALSE(AlteEintraegeLoeschen());
    // "31.2.9x\r" is eight keys, so the refusal shows at wait 8. The pushed Esc then leaves the
    // date prompt.
    EXPECT_TRUE(keys.Showed(8, "Kein korrektes Datum! Syntax ist TT.MM.JJ."));
  }
  {
    test::KeyRecorder keys({});
    keys.Push(std::string(1, Esc));
    EXPECT_FALSE(AlteEintraegeLoeschen());
  }
  EXPECT_EQ(Accounts(), kAlteKonten);
  EXPECT_FALSE(Exists("GUBKV.BAK"));
}

TEST_F(AccountsTest, RunningBalancesAreWrittenBehindDatedLines) {
  const std::string konten =
      "Hans Meier\n"
      "#1 Hans Meier; 12/3\n"
      "  1.3.94 Einzahlung +20.00\n"
      "1.6.94 Zug 1 -2.50\n"
      "BEM: Tel. 0711-123456\n"
      "Vortrag: 100.00\n"
      "1.9.94 Zug 2 -2.50:\n"
      "1.10.94 Korrektur -200: -0.50\n"
      "1.11.94 Zug 3 -2.50\n"
      " *\n"
      "Otto\n"
      "#3 Otto; 7/2\n"
      "  1.1.95 Zug 1 -1.00\n"
      "*\n";
  PutAccounts(konten);
  Spielschluessel = 12;
  EXPECT_TRUE(Aufsummieren());
  // For Hans, leading blanks are dropped and running balances are written: 20.00, then 17.50. The
  // remark's dash number changes nothing. "Vortrag: 100.00" sets the balance to 100, so the next
  // line gets 97.50. A dated line that already has a balance keeps it (-0.50), and the sum goes on
  // from there to -3.00. " *" becomes "*". Otto, in game 7, keeps his blanks and gets no balance.
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "1.6.94 Zug 1 -2.50:  17.50\n"
            "BEM: Tel. 0711-123456\n"
            "Vortrag: 100.00\n"
            "1.9.94 Zug 2 -2.50:  97.50\n"
            "1.10.94 Korrektur -200: -0.50\n"
            "1.11.94 Zug 3 -2.50:  -3.00\n"
            "*\n"
            "Otto\n"
            "#3 Otto; 7/2\n"
            "  1.1.95 Zug 1 -1.00\n"
            "*\n");
}

TEST_F(AccountsTest, ASearchTextChoosesBlocksByTheirFirstLine) {
  const std::string konten =
      "Hans Meier\n#1 Hans Meier; 12/3\n1.3.94 Einzahlung +20.00\n*\n"
      "\n"
      "Grete Huber\n#2 Grete Huber; 7/1\n1.3.94 Einzahlung +5.00\n*\n";
  PutAccounts(konten);
  Spielschluessel = 12;  // the search text wins over the key
  Suchbegriff = "GRETE";
  EXPECT_TRUE(Aufsummieren());
  // The search text matches "Grete Huber" in another case, and her block is summed although she is
  // in game 7. Hans, in game 12, is left as he was. Blocks are separated here by a blank line.
  EXPECT_EQ(Accounts(),
            "Hans Meier\n#1 Hans Meier; 12/3\n1.3.94 Einzahlung +20.00\n*\n"
            "\n"
            "Grete Huber\n#2 Grete Huber; 7/1\n1.3.94 Einzahlung +5.00:   5.00\n*\n");
}

TEST_F(AccountsTest, ASearchTextMatchingNothingLeavesTheFileAsItWas) {
  const std::string konten = "Hans Meier\n#1 Hans Meier; 12/3\n  1.3.94 Einzahlung +20.00\n*\n";
  PutAccounts(konten);
  Suchbegriff = "NIEMAND";
  EXPECT_TRUE(Aufsummieren());
  EXPECT_EQ(Accounts(), konten);
  // Even with nothing to change, the pass rewrites the file and keeps the old one as the backup.
  EXPECT_EQ(Backup(), konten);
}

// Grete's last dated booking has no balance yet, and an undated request stands after it. Otto is
// only in game 7.
const char* const kBuchungsKonten =
    "Hans Meier\n"
    "#1 Hans Meier; 12/3\n"
    "1.3.94 Einzahlung +20.00:  20.00\n"
    "BEM: Tel. 0711-123456\n"
    "*\n"
    "Grete Huber\n"
    "#2 Grete Huber; 12/4\n"
    "1.10.94 Einzahlung +10.00:  10.00\n"
    "1.11.94 Zug 1 -2.50\n"
    "Bitte auffüllen\n"
    "*\n"
    "Otto\n"
    "#3 Otto; 7/2\n"
    "5.5.05 Einzahlung +5.00:   5.00\n"
    "*\n";

TEST_F(AccountsTest, ABookingForAGameGoesToEachOfItsAccounts) {
  PutAccounts(kBuchungsKonten);
  EXPECT_TRUE(Abzug(true, 12, "Zug 13", -2.5));
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "BEM: Tel. 0711-123456\n"
            "15.12.26 Zug 13 -2.50:  17.50\n"  // the phone number counts for nothing
            "*\n"
            "Grete Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.10.94 Einzahlung +10.00:  10.00\n"
            "1.11.94 Zug 1 -2.50\n"
            "Bitte auffüllen\n"
            "15.12.26 Zug 13 -2.50:   5.00\n"
            "*\n"
            "Otto\n"
            "#3 Otto; 7/2\n"
            "5.5.05 Einzahlung +5.00:   5.00\n"
            "*\n");
  EXPECT_EQ(Backup(), kBuchungsKonten);
}

TEST_F(AccountsTest, ABookingByNumberGoesToThatAccountOnly) {
  PutAccounts(kBuchungsKonten);
  // Booking by number reaches Otto although he is not in game 12: 5.00 + 12.50 = 17.50. An amount
  // of 0 is written as "+0.00".
  EXPECT_TRUE(Abzug(false, 3, "Einzahlung", 12.5));
  EXPECT_TRUE(Abzug(false, 1, "Zug 13", 0));
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "BEM: Tel. 0711-123456\n"
            "15.12.26 Zug 13 +0.00:  20.00\n"
            "*\n"
            "Grete Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.10.94 Einzahlung +10.00:  10.00\n"
            "1.11.94 Zug 1 -2.50\n"
            "Bitte auffüllen\n"
            "*\n"
            "Otto\n"
            "#3 Otto; 7/2\n"
            "5.5.05 Einzahlung +5.00:   5.00\n"
            "15.12.26 Einzahlung +12.50:  17.50\n"
            "*\n");
}

TEST_F(AccountsTest, RemindersGoWhereTheBalanceLiesBelowTheThreshold) {
  PutAccounts(
      "Hans Meier\n"
      "#1 Hans Meier; 12/3\n"
      "1.3.94 Einzahlung +20.00:  20.00\n"
      "KONTO BITTE AUFFÜLLEN!\n"
      "1.4.94 Korrektur -25.00:  -3.00\n"
      "BEM: Tel. 0711-123456\n"
      "1.5.94 Einzahlung +12.00\n"
      "*\n"
      "Grete Huber\n"
      "#2 Grete Huber; 12/4\n"
      "1.10.94 Einzahlung +30.00:  30.00\n"
      "1.11.94 Zug 1 -2.50\n"
      "*\n"
      "Karl\n"
      "#4 Karl; 12/5\n"
      "1.1.95 Zug 1 -6.00:  -1.00\n"
      "*\n"
      "Otto\n"
      "#3 Otto; 7/2\n"
      "Alte Mahnung\n"
      "5.5.05 Einzahlung +5.00:   5.00\n"
      "*\n");
  EXPECT_TRUE(Mahnungen(12, "KONTO BITTE AUFFÜLLEN!", 8));
  // Hans: -3.00 + 12.00 = 9.00, not below 8; Karl's -1.00 is.
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "1.4.94 Korrektur -25.00:  -3.00\n"
            "1.5.94 Einzahlung +12.00\n"
            "*\n"
            "Grete Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.10.94 Einzahlung +30.00:  30.00\n"
            "1.11.94 Zug 1 -2.50\n"
            "*\n"
            "Karl\n"
            "#4 Karl; 12/5\n"
            "1.1.95 Zug 1 -6.00:  -1.00\n"
            "KONTO BITTE AUFFÜLLEN!\n"
            "*\n"
            "Otto\n"
            "#3 Otto; 7/2\n"
            "Alte Mahnung\n"
            "5.5.05 Einzahlung +5.00:   5.00\n"
            "*\n");
}

// ---- Typed texts ---------------------------------------------------------------

// kZweiKonten with the lines a added at the end of Hans's and g at the end
// of Grete's account.
std::string ZweiKontenMit(const std::string& a, const std::string& g = "") {
  std::string s = test::kZweiKonten;
  // The lines go in before Hans's end line, the "*" that comes just before "Grete".
  s.insert(s.find("*\nGrete"), a);
  // g goes in before the last end line, which is Grete's. Inserting a first does not move that
  // target.
  s.insert(s.rfind("*\n"), g);
  return s;
}

// A booking text goes into its line as typed and never changes how that
// line, or a later one, reads: the statement shows the text and the amount
// booked, the next booking carries on from the balance, no account is lost.
TEST_F(AccountsTest, BookingTextsNeverChangeHowALineReads) {
  const char* const texte[] = {
      "Zug 13-14",       // a sign before a digit
      "Rabatt -5",       // a signed number last
      "#1 Nachzahlung",  // a header's sign
      "*",               // an end line
      "15.12.26",        // a date
      "Stand: 10",       // a balance's colon
      "BEM: Porto",      // a remark's word
      "",
  };
  for (const char* text : texte) {
    SCOPED_TRACE(text);
    PutAccounts(test::kZweiKonten);
    ASSERT_TRUE(Abzug(false, 1, text, -2.5));
    // Hans's 5.00 less 2.50 leaves 2.50.
    const std::string zeile = "15.12.26 " + std::string(text) + " -2.50:   2.50";
    EXPECT_EQ(Accounts(), ZweiKontenMit(zeile + "\n"));
    // Date and two blanks fill 10 columns and the text is padded to 35, which gives 45 columns of
    // text. An empty text becomes 35 blanks.
    EXPECT_EQ(ExpandKtZeile(zeile, 75), "15.12.26  " + std::string(text) +
                                            std::string(35 - std::string(text).size(), ' ') +
                                            "     -2.50" "        +2.50");
    // The next game-wide booking goes on from each balance: Hans 2.50 - 1.00 = 1.50, Grete 30.00 -
    // 1.00 = 29.00.
    ASSERT_TRUE(Abzug(true, 12, "Zug 14", -1));
    EXPECT_EQ(Accounts(), ZweiKontenMit(zeile + "\n15.12.26 Zug 14 -1.00:   1.50\n",
                                        "15.12.26 Zug 14 -1.00:  29.00\n"));
    EintragListeBilden();
    // Texts like "#1 Nachzahlung" or "*" have made no new header and no new end, so there are
    // still two accounts.
    EXPECT_EQ(KtnrZahl, 2);
    EXPECT_EQ(MaxKtnr, 2);
  }
}

// A reminder is a line of its own: a text that would read as a header, an
// end line, a dated booking or a balance is refused with what to change and
// nothing is written; any other text goes in as typed, leaves the balances
// alone and goes again with the next reminders.
TEST_F(AccountsTest, ReminderTextsThatWouldReadAsAnotherLineAreRefused) {
  const char* const kKopf = "Der Mahntext darf nicht mit \"#\" beginnen";
  const char* const kEnde = "Der Mahntext darf nicht \"*\" allein sein";
  const char* const kDatum = "Der Mahntext darf nicht mit einer Ziffer beginnen";
  const char* const kSaldo = "Im Mahntext darf hinter dem letzten \":\"";
  struct Case {
    const char* text;
    const char* meldung;  // nullptr: taken
  };
  const Case cases[] = {
      {"KONTO BITTE AUFFÜLLEN!", nullptr},
      {"Mindeststand: 10 Euro", kSaldo},
      {"Stand:-3", kSaldo},
      {"Stand: +3 fehlen", kSaldo},
      {"#1 bitte zahlen", kKopf},
      {"  #2", kKopf},
      {"15.12.26 bitte zahlen", kDatum},
      {"3 Euro fehlen", kDatum},
      {"*", kEnde},
      {" * ", kEnde},
      {"Mindeststand 10 Euro", nullptr},
      {"Zahlung bis: Freitag", nullptr},
      {"BEM: Stand: 12", nullptr},  // a remark never has a balance
      {"Bitte 10-20 Euro zahlen", nullptr},
      {"Nr. 1 bitte zahlen", nullptr},
      {"**", nullptr},
      {"10", nullptr},  // one word is no date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PutAccounts(test::kZweiKonten);
    // Clears the backup left by the case before, so a refusal can be checked to write none.
    if (Exists("GUBKV.BAK")) platform::Erase(Path("GUBKV.BAK"));
    test::ScreenAtKey keys;
    // Threshold 10: only Hans, with 5.00, lies below it.
    const bool done = Mahnungen(12, c.text, 10);
    if (c.meldung != nullptr) {
      EXPECT_FALSE(done);
      EXPECT_EQ(keys.Showing(c.meldung), 1);
      EXPECT_EQ(Accounts(), test::kZweiKonten);
      EXPECT_FALSE(Exists("GUBKV.BAK"));
      continue;
    }
    EXPECT_TRUE(done);
    // A text that is taken shows nothing and waits for no key.
    EXPECT_EQ(keys.Waits(), 0u);
    const std::string mahnung = std::string(c.text) + "\n";
    EXPECT_EQ(Accounts(), ZweiKontenMit(mahnung));
    // The reminder line changes no balance: Hans goes from 5.00 to 2.50, as if it were not there.
    ASSERT_TRUE(Abzug(true, 12, "Zug 13", -2.5));
    EXPECT_EQ(Accounts(), ZweiKontenMit(mahnung + "15.12.26 Zug 13 -2.50:   2.50\n",
                                        "15.12.26 Zug 13 -2.50:  27.50\n"));
    EintragListeBilden();
    EXPECT_EQ(KtnrZahl, 2);
    // Threshold 0: no balance lies below it, so no new reminder is written, and the reminder from
    // before is gone.
    ASSERT_TRUE(Mahnungen(12, "KONTO BITTE AUFFÜLLEN!", 0));
    EXPECT_EQ(Accounts(), ZweiKontenMit("15.12.26 Zug 13 -2.50:   2.50\n",
                                        "15.12.26 Zug 13 -2.50:  27.50\n"));
  }
}

// The demo's accounts file, written by an earlier version, reads as it did:
// passes that have nothing to change give it back byte for byte.
TEST_F(AccountsTest, TheDemoAccountsComeBackUnchangedThroughThePasses) {
  const std::string demo =
      platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/demo/GUBKV.LOG");
  ASSERT_FALSE(demo.empty());
  Spielschluessel = 1;
  const Pass passes[] = {
      {"delete", [] { return AlteEintraegeLoeschen(); }},
      {"balances", [] { return Aufsummieren(); }},
      {"reminders", [] { return Mahnungen(1, "KONTO BITTE AUFFÜLLEN!", -100); }},
  };
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.name);
    PutAccounts(demo);
    test::KeyRecorder keys({});
    keys.Push("1.1.90\r");  // the delete pass: nothing lies before 1990
    EXPECT_TRUE(p.run());
    EXPECT_EQ(Accounts(), demo);
  }
}

TEST_F(AccountsTest, CountingShowsTheAccountsOfTheKey) {
  PutAccounts(kBuchungsKonten);
  for (int16_t key : {12, 0, 9}) {
    // Key 12 counts Hans and Grete, key 0 counts all three, and key 9 counts none.
    Spielschluessel = key;
    test::ScreenAtKey keys;
    KontenZaehlen();
    const char* text = key == 12 ? "2 Konten." : key == 0 ? "3 Konten." : "0 Konten.";
    EXPECT_EQ(keys.Showing(text), 1) << key;
  }
  // Counting writes nothing.
  EXPECT_EQ(Accounts(), kBuchungsKonten);
}

// Every pass keeps a long line outside the accounts whole, and refuses one
// inside an account before it writes anything.
TEST_F(AccountsTest, LongLinesAreKeptOutsideAndRefusedInsideAccounts) {
  Spielschluessel = 12;
  Datum = "1.1.95";
  // A remark of 400 characters is put before the first account and after the last one.
  const std::string lang = "BEM: " + std::string(395, 'x');  // a remark of 400 characters
  const Pass passes[] = {
      {"delete", [] { return AlteEintraegeLoeschen(); }},
      {"balances", [] { return Aufsummieren(); }},
      {"booking", [] { return Abzug(true, 12, "Zug 13", -2.5); }},
      {"reminders", [] { return Mahnungen(12, "Bitte zahlen", 50.0); }},
  };
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.name);
    // The long lines lie outside every account, so each pass must pass them through byte for byte.
    PutAccounts(lang + "\n" + kBuchungsKonten + lang + "\n");
    {
      test::KeyRecorder keys({});
      keys.Push("\r");  // the delete pass takes the preset date
      EXPECT_TRUE(p.run());
    }
    const std::string neu = Accounts();
    EXPECT_EQ(neu.substr(0, lang.size() + 1), lang + "\n");
    EXPECT_EQ(neu.substr(neu.size() - lang.size() - 1), lang + "\n");
    EXPECT_EQ(Backup(), lang + "\n" + kBuchungsKonten + lang + "\n");
    // Removed so the refusal below can be checked to leave no backup.
    platform::Erase(Path("GUBKV.BAK"));
    const std::string innen = std::string(kBuchungsKonten) + "Karl\n#4 Karl; 12/5\nBEM: " +
                              std::string(300, 'y') + "\n*\n";
    PutAccounts(innen);
    // Once the pushed keys run out, every further wait is answered with Esc, so the message and
    // any prompt after it are closed.
    test::KeyRecorder keys({}, test::KeyRecorder::WhenDone::AnswerEsc);
    keys.Push("\r");
    EXPECT_FALSE(p.run());
    EXPECT_GE(keys.Showing("GUBKV.LOG, Zeile 18: länger als 255 Zeichen in einem Konto."), 1);
    EXPECT_EQ(Accounts(), innen);
    EXPECT_FALSE(Exists("GUBKV.BAK"));
  }
}

TEST_F(AccountsTest, AFailedWriteKeepsTheOldFileAndIsShown) {
  PutAccounts(kBuchungsKonten);
  {
    // Writes beyond 64 bytes fail while the limit is in force, so the new file cannot be written
    // whole.
    test::FileSizeLimit limit(64);
    test::ScreenAtKey keys;
    EXPECT_FALSE(Abzug(true, 12, "Zug 13", -2.5));
    EXPECT_EQ(keys.Showing("Peripheriefehler (IOResult) 101"), 1);
  }
  EXPECT_EQ(Accounts(), kBuchungsKonten);
  // Nothing but GUBKV.LOG is left in the directory.
  EXPECT_EQ(Listing(), "GUBKV.LOG");
  // Kin is open on the old file again.
  EintragListeBilden();
  EXPECT_EQ(KtnrZahl, 3);
}

TEST_F(AccountsTest, AReadOnlyDirectoryKeepsTheOldFileAndIsShown) {
  PutAccounts(kBuchungsKonten);
  // A read-only directory: nothing can be created or renamed in it.
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  // A child process without the super-user's rights, which ignore the mode.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
    test::ScreenAtKey keys;
    const bool done = Abzug(true, 12, "Zug 13", -2.5);
    _exit(!done && keys.Showing("Peripheriefehler (IOResult) 5") == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The mode is restored before any assertion, so the directory can still be cleaned up if a check
  // fails.
  chmod(dir_.c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "no refusal, or no message";
  // The parent sees the accounts unchanged and no file added next to them.
  EXPECT_EQ(Accounts(), kBuchungsKonten);
  EXPECT_EQ(Listing(), "GUBKV.LOG");
}

}  // namespace
}  // namespace gub
