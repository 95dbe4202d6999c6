// The account manager and its statement viewer, driven by key scripts.
#include "accounts/kv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "accounts/kvglb.h"
#include "accounts_fixture.h"
#include "game/dekl.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "support/key_recorder.h"
#include "ui/help.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::CharKey;
using platform::DosKey;
using platform::ExtKey;

// Esc and Enter as plain character keys, the two codes the key scripts below use to leave a prompt
// and to take a preset answer.
const DosKey kEsc = CharKey(27);
const DosKey kEnter = CharKey(13);

// Turns a typed text into one key per byte. Each byte goes through uint8_t, so a byte above 127
// stays in 0..255 where char is signed.
std::vector<DosKey> Keys(const std::string& chars) {
  std::vector<DosKey> keys;
  for (char c : chars) keys.push_back(CharKey(static_cast<uint8_t>(c)));
  return keys;
}

// Joins two key scripts. a is taken by value, so a Keys(...) result can be extended in place and
// returned, as in Keys("S") + std::vector<DosKey>{kEsc}.
std::vector<DosKey> operator+(std::vector<DosKey> a, const std::vector<DosKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Screen row y from column x on, trailing blanks dropped.
std::string At(const test::Snapshot& s, int x, int y) {
  // x is a 1-based screen column, so column 6 starts at index 5.
  std::string r = s.Row(y).substr(static_cast<std::size_t>(x - 1));
  // On an all-blank tail find_last_not_of gives npos, and npos + 1 wraps to 0, so an all-blank row
  // comes back empty.
  r.erase(r.find_last_not_of(' ') + 1);
  return r;
}

// Three accounts numbered 1, 2 and 12, so the highest is 12, the smallest free is 3 and there are
// 3 in all. Game 12 is carried by Hans and Grete and game 7 only by Otto. Grete's first line holds
// "12", so a search for 12 has to choose between her name and account number 12.
const char* const kKonten =
    "Hans Meier\n"
    "#1 Hans Meier; 12/3\n"
    "1.3.94 Einzahlung +20.00:  20.00\n"
    "*\n"
    "Grete 12 Huber\n"
    "#2 Grete Huber; 12/4\n"
    "1.10.94 Einzahlung +10.00:  10.00\n"
    "*\n"
    "Otto\n"
    "#12 Otto; 7/2\n"
    "5.5.05 Einzahlung +5.00:   5.00\n"
    "*\n";

class ManagerTest : public test::AccountsTest {
 protected:
  // Sets the game in memory as the manager reads it: FeldImSpeicher marks that a game is there,
  // Spielnr is the key and Zugnr the year shown as "(5. Jahr)".
  void WithGame(int16_t spiel, int32_t jahr) {
    FeldImSpeicher = true;
    all.Spielnr = spiel;
    all.Zugnr = jahr;
  }
};

// ---- The manager's screen ------------------------------------------------------

TEST_F(ManagerTest, TheStateRowsWithAGame) {
  Put("GUBKV.LOG", kKonten);
  WithGame(12, 5);
  test::KeyRecorder keys({kEsc});
  Kontoverwaltung();
  // Wait 0 is the screen the manager shows before it takes the Esc.
  const test::Snapshot& s = keys.At(0);
  EXPECT_EQ(At(s, 6, 2), "GUB - Kontenverwaltung");
  EXPECT_EQ(At(s, 6, 4), "Kein Suchbegriff ausgewählt.");
  EXPECT_EQ(At(s, 6, 5), "Spielnummer: Spiel 12 (5. Jahr) gewählt.");
  EXPECT_EQ(At(s, 6, 6), "Kontonrn. - Höchste: 12; kleinste freie: 3; insg.: 3");
  // Only the label of the memory row is compared, not the figure after it.
  EXPECT_EQ(At(s, 1, 7).substr(5, 16), "(Max. Speicher: ");
  EXPECT_NE(s.Text().find("K" "ontoauszug zeigen"), std::string::npos);
}

TEST_F(ManagerTest, TheStateRowsWithoutAGameAndWithASearchText) {
  Put("GUBKV.LOG", kKonten);
  // The search text is typed in lower case, and the state row shows it in upper case once it is
  // taken.
  test::KeyRecorder keys(Keys("umeier\r") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  const test::Snapshot& s = keys.At(0);
  EXPECT_EQ(At(s, 6, 5), "Es ist keine Spielnummer angegeben!");
  EXPECT_EQ(s.Attr(6, 5), 15);
  const test::Snapshot& nachher = keys.At(keys.Waits() - 1);
  EXPECT_EQ(At(nachher, 6, 4), "Suchbegriff: MEIER");
}

TEST_F(ManagerTest, AKeyNoHeaderCarriesIsReset) {
  Put("GUBKV.LOG", kKonten);
  // No header carries key 99. The manager reports this at its first wait and, after the Esc, runs
  // without a game.
  WithGame(99, 5);
  test::KeyRecorder keys({kEsc, kEsc});
  Kontoverwaltung();
  EXPECT_TRUE(keys.Showed(0, "Spielschlüssel 99 gibt es in der Kontendatei nicht."));
  EXPECT_EQ(At(keys.At(1), 6, 5), "Es ist keine Spielnummer angegeben!");
}

TEST_F(ManagerTest, TheKeyIsChosenAndTested) {
  Put("GUBKV.LOG", kKonten);
  // "S*pielschlüssel": 7 is carried (Otto), 8 is not.
  test::KeyRecorder keys(Keys("p7\rp8\r") + std::vector<DosKey>{kEsc, kEsc});
  Kontoverwaltung();
  // The state row stays on screen over several waits, so the chosen key may be seen more than
  // once. The message for the refused key 8 is checked to appear exactly once.
  EXPECT_GE(keys.Showing("Spielnummer: Spiel 7 (0. Jahr) gewählt."), 1);
  EXPECT_EQ(keys.Showing("Spielschlüssel 8 gibt es in der Kontendatei nicht."), 1);
}

TEST_F(ManagerTest, GameWideItemsNeedAKey) {
  Put("GUBKV.LOG", kKonten);
  // With no game chosen, "S" and "M" each show a notice that waits for Esc, at waits 1 and 3, and
  // the accounts file is not written.
  test::KeyRecorder keys(Keys("S") + std::vector<DosKey>{kEsc} + Keys("M") +
                         std::vector<DosKey>{kEsc, kEsc});
  Kontoverwaltung();
  EXPECT_EQ(keys.Showing("ESC drücken!"), 2);
  EXPECT_TRUE(keys.Showed(1, "ESC drücken!"));
  EXPECT_TRUE(keys.Showed(3, "ESC drücken!"));
  EXPECT_EQ(Accounts(), kKonten);
}

TEST_F(ManagerTest, AGameWideBookingAndReminder) {
  Put("GUBKV.LOG", kKonten);
  WithGame(12, 5);
  // "S" books "Zug 6" with 2.5 on every account of game 12: Hans 20.00 becomes 22.50 and Grete
  // 10.00 becomes 12.50. "M", Enter on the offered text and a threshold of 25 then put the
  // reminder behind both, since each lies below 25. Otto (game 7) is untouched, and the date comes
  // from the fixture's clock.
  test::KeyRecorder keys(Keys("SZug 6\r2.5\r") + Keys("M\r25\r") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "15.12.26 Zug 6 +2.50:  22.50\n"
            "KONTO BITTE AUFFÜLLEN!\n"
            "*\n"
            "Grete 12 Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.10.94 Einzahlung +10.00:  10.00\n"
            "15.12.26 Zug 6 +2.50:  12.50\n"
            "KONTO BITTE AUFFÜLLEN!\n"
            "*\n"
            "Otto\n"
            "#12 Otto; 7/2\n"
            "5.5.05 Einzahlung +5.00:   5.00\n"
            "*\n");
}

// A reminder text that would read as a balance or a header is refused where
// it is typed and offered again for a change; the bookings after it then
// reach every account with the right balance.
TEST_F(ManagerTest, AReminderTextIsCheckedWhereItIsTyped) {
  Put("GUBKV.LOG", test::kZweiKonten);
  WithGame(12, 5);
  // The script types a balance-like text and then a header-like one, each refused and left with
  // Esc, then a valid text with threshold 10. It books "Zug 13" with -2.5 game-wide, then opens
  // the viewer ("o") and books "Porto" 1 with "A" on the shown account before leaving.
  test::KeyRecorder keys(Keys("MMindeststand: 10 Euro\r") + std::vector<DosKey>{kEsc} +
                         Keys("#1 bitte zahlen\r") + std::vector<DosKey>{kEsc} +
                         Keys("Mindeststand 10 Euro\r10\r") + Keys("SZug 13\r-2.5\r") +
                         Keys("oAPorto\r1\rQ") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  EXPECT_EQ(keys.Showing("Im Mahntext darf hinter dem letzten \":\""), 1);
  EXPECT_EQ(keys.Showing("Der Mahntext darf nicht mit \"#\" beginnen"), 1);
  // Offered again as typed, after "M", the text, Enter and Esc.
  EXPECT_TRUE(keys.Showed(24, "Mindeststand: 10 Euro"));
  EXPECT_FALSE(keys.Showed(24, "ESC drücken!"));
  // Hans's 5.00 lies below 10, so only he gets the reminder. Then 5.00 - 2.50 = 2.50, and "A" with
  // 1 books -1.00, giving 1.50. Grete goes from 30.00 to 27.50.
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.12.26 Einzahlung +5.00:   5.00\n"
            "Mindeststand 10 Euro\n"
            "15.12.26 Zug 13 -2.50:   2.50\n"
            "15.12.26 Porto -1.00:   1.50\n"
            "*\n"
            "Grete Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.12.26 Einzahlung +30.00:  30.00\n"
            "15.12.26 Zug 13 -2.50:  27.50\n"
            "*\n");
}

TEST_F(ManagerTest, AMissingFileEndsTheManager) {
  // A ScreenAtKey with no keys: the manager must stop after the single wait for its message.
  test::ScreenAtKey keys;
  Kontoverwaltung();
  EXPECT_EQ(keys.Showing("Kann " + Path("GUBKV.LOG") + " nicht öffnen."), 1);
  EXPECT_EQ(keys.Waits(), 1u);
}

// ---- A GUBKV.TMP left behind -------------------------------------------------

class LeftoverTest : public ManagerTest {
 protected:
  // Dates the TMP an hour ahead, so it counts as newer than a LOG written just before.
  void PutNewerTmp(const std::string& bytes) {
    Put("GUBKV.TMP", bytes);
    std::filesystem::last_write_time(
        Path("GUBKV.TMP"), std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  }
};

TEST_F(LeftoverTest, ANewerTmpIsOfferedAndTaken) {
  Put("GUBKV.LOG", "Alt\n#1 Alt\n*\n");
  PutNewerTmp(kKonten);
  // "t" picks the TMP in the choice that offers "LOG behalten" as its preset.
  test::KeyRecorder keys(Keys("t\r") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  EXPECT_TRUE(keys.Showed(0, "GUBKV.TMP ist neuer als GUBKV.LOG"));
  EXPECT_TRUE(keys.Showed(0, "-> LOG behalten"));
  EXPECT_EQ(Accounts(), kKonten);
  EXPECT_EQ(Backup(), "Alt\n#1 Alt\n*\n");
  // Taking the TMP copies it, so GUBKV.TMP is still there with the same bytes.
  EXPECT_EQ(Get("GUBKV.TMP"), kKonten);
  // The index is built from the accounts taken over: numbers 1, 2 and 12 give the same counts as
  // the earlier state-row test.
  EXPECT_EQ(At(keys.At(keys.Waits() - 1), 6, 6),
            "Kontonrn. - Höchste: 12; kleinste freie: 3; insg.: 3");
}

TEST_F(LeftoverTest, ATmpIsOfferedWhenTheFileIsMissing) {
  PutNewerTmp(kKonten);
  test::KeyRecorder keys(Keys("t\r") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  EXPECT_EQ(Accounts(), kKonten);
}

TEST_F(LeftoverTest, TheDefaultKeepsTheFile) {
  Put("GUBKV.LOG", "Alt\n#1 Alt\n*\n");
  PutNewerTmp(kKonten);
  // Enter takes the preset "LOG behalten", so the old LOG stays and no backup is made.
  test::KeyRecorder keys({kEnter, kEsc});
  Kontoverwaltung();
  EXPECT_EQ(Accounts(), "Alt\n#1 Alt\n*\n");
  EXPECT_FALSE(Exists("GUBKV.BAK"));
}

TEST_F(LeftoverTest, AnOlderOrEmptyTmpIsNotOffered) {
  Put("GUBKV.TMP", kKonten);
  std::filesystem::last_write_time(
      Path("GUBKV.TMP"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  Put("GUBKV.LOG", "Alt\n#1 Alt\n*\n");
  {
    test::KeyRecorder keys({kEsc});
    Kontoverwaltung();
    EXPECT_FALSE(keys.Showed(0, "GUBKV.TMP ist neuer"));
  }
  // A newer but empty TMP is not offered either.
  PutNewerTmp("");
  {
    test::KeyRecorder keys({kEsc});
    Kontoverwaltung();
    EXPECT_FALSE(keys.Showed(0, "GUBKV.TMP ist neuer"));
  }
  EXPECT_EQ(Accounts(), "Alt\n#1 Alt\n*\n");
}

// ---- The statement viewer --------------------------------------------------------
// Its window starts at screen column 2, row 2; its row 23 is screen row 24.

// Row y of the viewer's window (its interior is screen columns 2-78).
std::string Fensterzeile(const test::Snapshot& s, int y) {
  // Window row y is screen row y + 1. Index 1 with length 77 is screen columns 2 to 78, so window
  // row 23 reads screen row 24.
  std::string r = s.Row(y + 1).substr(1, 77);
  r.erase(r.find_last_not_of(' ') + 1);
  return r;
}

TEST_F(ManagerTest, SuchByNumberByNameAndNotFound) {
  Put("GUBKV.LOG", kKonten);
  test::KeyRecorder keys(Keys("o") +                                    // wait 1: account 1
                         Keys("S12\r") +                                // wait 6: account 12
                         Keys("Sotto\r") +                              // wait 12: Otto
                         Keys("S99\r") + std::vector<DosKey>{kEsc} +    // wait 16: message
                         Keys("Sniemand\r") +                           // wait 26: account 1
                         Keys("QQ"));
  Kontoverwaltung();
  EXPECT_EQ(Fensterzeile(keys.At(1), 1), "Hans Meier");
  // "---" stands for the missing game key. The 22 characters include the blank after "1", which
  // tells account 1 from account 12.
  EXPECT_EQ(Fensterzeile(keys.At(1), 23).substr(0, 22), "Sp.-nr.: ---/Ktnr.: 1 ");
  EXPECT_NE(keys.At(2).Text().find("Name/Nr.: 1"), std::string::npos);
  EXPECT_EQ(Fensterzeile(keys.At(5), 1), "Otto");  // "12" is a number, not Grete's name
  EXPECT_EQ(Fensterzeile(keys.At(5), 23).substr(0, 22), "Sp.-nr.: ---/Ktnr.: 12");
  EXPECT_EQ(Fensterzeile(keys.At(11), 1), "Otto");
  EXPECT_TRUE(keys.Showed(15, "Es gibt kein Konto Nr. 99."));
  EXPECT_EQ(Fensterzeile(keys.At(16), 1), "Hans Meier");
  // A name that no account carries ends on account 1 here.
  EXPECT_EQ(Fensterzeile(keys.At(25), 1), "Hans Meier");
  EXPECT_EQ(Fensterzeile(keys.At(25), 23).substr(0, 22), "Sp.-nr.: ---/Ktnr.: 1 ");
}

TEST_F(ManagerTest, SuchBeyondTheSixteenBitRangeIsNoAccount) {
  Put("GUBKV.LOG", kKonten);
  test::KeyRecorder keys(Keys("oS70000\r") + std::vector<DosKey>{kEsc} + Keys("QQ"));
  Kontoverwaltung();
  // The message names 70000 as typed, not a number cut down to 16 bits.
  EXPECT_EQ(keys.Showing("Es gibt kein Konto Nr. 70000."), 1);
}

TEST_F(ManagerTest, VorAndRueckWrapAroundTheGamesAccounts) {
  Put("GUBKV.LOG", kKonten);
  WithGame(12, 5);
  // With game 12 chosen, V and R step only through accounts 1 and 2 and skip Otto's 12. From Hans,
  // VV gives Grete and then Hans again, and RR gives Grete and then Hans.
  test::KeyRecorder keys(Keys("oVVRR") + Keys("QQ"));
  Kontoverwaltung();
  const char* erwartet[] = {"Hans Meier", "Grete 12 Huber", "Hans Meier", "Grete 12 Huber",
                            "Hans Meier"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Fensterzeile(keys.At(static_cast<std::size_t>(i + 1)), 1), erwartet[i]) << i;
  }
  // The status row now names game 12 instead of "---".
  EXPECT_EQ(Fensterzeile(keys.At(2), 23).substr(0, 21), "Sp.-nr.: 12/Ktnr.: 2 ");
}

TEST_F(ManagerTest, MehrPagesThroughALongStatement) {
  std::string konto = "Karl\n#1 Karl; 12/3\n";
  // Karl's account has a name, a header and 28 booking lines (Zeile 3 to Zeile 30), more than one
  // window can hold.
  for (int i = 3; i <= 30; ++i) konto += "1.1.95 Zeile " + std::to_string(i) + " -1: 5\n";
  Put("GUBKV.LOG", konto + "*\n");
  test::KeyRecorder keys(Keys("oMMM") + Keys("QQ"));
  Kontoverwaltung();
  const test::Snapshot& erst = keys.At(1);
  EXPECT_EQ(Fensterzeile(erst, 1), "Karl");
  // The first page runs from the name in window row 1 to Zeile 21 in window row 21, which is
  // screen row 22. ">>>" at the right edge marks more below.
  EXPECT_NE(erst.Row(22).find("Zeile 21"), std::string::npos);
  EXPECT_EQ(erst.Row(22).substr(75, 3), ">>>");
  EXPECT_EQ(erst.Attr(76, 22), 7 ^ 0x2F);
  EXPECT_EQ(erst.Row(2).substr(75, 3), "   ");
  const test::Snapshot& dann = keys.At(2);
  // The second "M" page ends on the last line, Zeile 30 at screen row 22, which puts Zeile 10 at
  // the top. "<<<" marks lines above.
  EXPECT_NE(dann.Row(2).find("Zeile 10"), std::string::npos);
  EXPECT_EQ(dann.Row(2).substr(75, 3), "<<<");
  EXPECT_NE(dann.Row(22).find("Zeile 30"), std::string::npos);
  EXPECT_EQ(dann.Row(22).substr(75, 3), "   ");
  // A third "M" goes back to the top of the statement.
  EXPECT_EQ(Fensterzeile(keys.At(3), 1), "Karl");
  // The booking lines are laid out at width 75.
  EXPECT_EQ(Fensterzeile(erst, 3), "  1.1.95  Zeile 3" + std::string(28, ' ') + "     -1.00" +
                                "        +5.00");
}

TEST_F(ManagerTest, DazuAndAbBookOnTheShownAccount) {
  Put("GUBKV.LOG", kKonten);
  // "o" opens the viewer on account 1 and "V" moves to Grete. "D" books 12.50 (10.00 to 22.50) and
  // "A" books 2.5 as -2.50 (down to 20.00). "D" with the text "X" left by Esc books nothing.
  test::KeyRecorder keys(Keys("oV") + Keys("DEinzahlung\r12.5\r") + Keys("AZug 14\r2.5\r") +
                         Keys("DX") + std::vector<DosKey>{kEsc} + Keys("QQ"));
  Kontoverwaltung();
  EXPECT_EQ(Accounts(),
            "Hans Meier\n"
            "#1 Hans Meier; 12/3\n"
            "1.3.94 Einzahlung +20.00:  20.00\n"
            "*\n"
            "Grete 12 Huber\n"
            "#2 Grete Huber; 12/4\n"
            "1.10.94 Einzahlung +10.00:  10.00\n"
            "15.12.26 Einzahlung +12.50:  22.50\n"
            "15.12.26 Zug 14 -2.50:  20.00\n"
            "*\n"
            "Otto\n"
            "#12 Otto; 7/2\n"
            "5.5.05 Einzahlung +5.00:   5.00\n"
            "*\n");
  // The statement shows the new bookings at once.
  EXPECT_TRUE(keys.Showed(keys.Waits() - 2, "Zug 14"));
}

// An amount typed with a decimal comma books as with the point.
TEST_F(ManagerTest, AnAmountWithADecimalCommaBooks) {
  Put("GUBKV.LOG", kKonten);
  test::KeyRecorder keys(Keys("oV") + Keys("DEinzahlung\r7,50\r") + Keys("QQ"));
  Kontoverwaltung();
  // Grete's 10.00 plus 7.50 gives 17.50.
  EXPECT_NE(Accounts().find("1.10.94 Einzahlung +10.00:  10.00\n"
                            "15.12.26 Einzahlung +7.50:  17.50\n"),
            std::string::npos);
}

// Esc at the amount books nothing, also after an amount that was refused.
TEST_F(ManagerTest, EscAfterARefusedAmountBooksNothing) {
  Put("GUBKV.LOG", kKonten);
  test::KeyRecorder keys(Keys("oV") + Keys("DFalle\r\x19" "7,5,0\r") +
                         std::vector<DosKey>{kEsc} + Keys("QQ"));
  Kontoverwaltung();
  // The refused amount and the Esc after it leave the file byte for byte as it was.
  EXPECT_EQ(Accounts(), kKonten);
}

// A booking text with a sign before a digit: the statement shows the amount
// booked.
TEST_F(ManagerTest, TheStatementShowsTheAmountBookedWhateverTheText) {
  Put("GUBKV.LOG", kKonten);
  test::KeyRecorder keys(Keys("oAZug 13-14\r2.5\rQ") + std::vector<DosKey>{kEsc});
  Kontoverwaltung();
  // Hans's 20.00 less 2.50 is 17.50. The "-14" in the text is not taken as the amount.
  EXPECT_NE(Accounts().find("15.12.26 Zug 13-14 -2.50:  17.50\n"), std::string::npos);
  // Window row 4 is the booking after Hans's name, header and first booking. It shows -2.50 as the
  // value.
  EXPECT_EQ(Fensterzeile(keys.At(keys.Waits() - 2), 4),
            "15.12.26  Zug 13-14" + std::string(26, ' ') + "     -2.50" + "       +17.50");
}

// Serves the keys and runs an action when key n (from 0) is taken.
class KeysWithAction : public test::KeyRecorder {
 public:
  KeysWithAction(std::vector<DosKey> keys, std::size_t n, std::function<void()> action)
      : KeyRecorder(std::move(keys)), n_(n), action_(std::move(action)) {}
  DosKey NextKey() override {
    const DosKey k = KeyRecorder::NextKey();
    // Used() counts the key just served, so the action runs once key n has been handed out, before
    // the program under test acts on it.
    if (Used() == n_ + 1) action_();
    return k;
  }

 private:
  std::size_t n_;
  std::function<void()> action_;
};

TEST_F(ManagerTest, EditReopensTheFileAndRebuildsTheIndex) {
  Put("GUBKV.LOG", kKonten);
  // As the start-up leaves them: the main help file and the game's window style.
  std::filesystem::copy_file(std::string(GUB_BIN_DIR) + "/GUB.HLP", Path("GUB.HLP"));
  Kfg.HilfsD = "GUB.HLP";
  OldNormWindow = NormWindow;
  OldNormMenue = NormMenue;
  // While the editor runs the file gains an account and a booking.
  // The editor is left with Esc and Alt-X (Quit).
  KeysWithAction keys(Keys("oE") + Keys("\x1B") + std::vector<DosKey>{platform::ExtKey(45)} +
                          Keys("QQ"),
                      2, [this] {
    // Emil gets account 20 in game 3. Then a booking is put before the first "*\n", which is the
    // end of Hans's account, just after his 1.3.94 line.
    std::string neu = std::string(kKonten) + "Emil\n#20 Emil; 3/1\n*\n";
    neu.insert(neu.find("*\n"), "1.4.94 Zug 1 -1: 19\n");
    Put("GUBKV.LOG", neu);
  });
  Kontoverwaltung();
  EXPECT_EQ(Fensterzeile(keys.At(4), 1), "Hans Meier");
  // Window row 4 of Hans's statement now shows the booking added during the edit, so the file was
  // read again.
  EXPECT_EQ(Fensterzeile(keys.At(4), 4).substr(0, 16), "  1.4.94  Zug 1 ");
  // Numbers 1, 2, 12 and 20 give highest 20, smallest free still 3, and 4 accounts in all.
  EXPECT_EQ(At(keys.At(keys.Waits() - 1), 6, 6),
            "Kontonrn. - Höchste: 20; kleinste freie: 3; insg.: 4");
  // After the editor, the help file name is the upper-cased path of the copied GUB.HLP.
  EXPECT_EQ(std::string(HName), platform::UpperFileName(Path("GUB.HLP")));
}

}  // namespace
}  // namespace gub
