/*
 * Tests the editor's character and text tools. Each test places text and a cursor, scripts the key
 * answers, calls one tool directly, and checks the lines, the cursor and TextGeaendert afterwards.
 * The fixture clears the shared editor state and pins the clock, so date and clock output is
 * always the same; TearDown undoes both. ToolKeysTest instead drives the tools through the full
 * editor's keys, so the menu bindings are tested along with the tools.
 */
#include "editor/zeichen.h"

#include <gtest/gtest.h>

#include <string>

#include "ed_direct.h"
#include "ed_support.h"
#include "editor/edcomm.h"
#include "editor/edglob.h"
#include "editor/glob.h"
#include "platform/clock.h"
#include "ui/bastool.h"

namespace gub::test {
namespace {

class ZeichenTest : public DirectEditorTest {
 protected:
  void SetUp() override {
    DirectEditorTest::SetUp();
    ResetEdComm();
    platform::DateTime t;
    // dayOfWeek 4 is what the clock test expects shown as Donnerstag, and hour 9 with minute 7
    // gives "9:07 Uhr".
    t.year = 1994, t.month = 5, t.day = 5, t.hour = 9, t.minute = 7, t.dayOfWeek = 4;
    platform::SetTestTime(t);
  }
  void TearDown() override {
    // Clearing the pinned time means later tests see the real clock again.
    platform::SetTestTime(std::nullopt);
    ResetEdComm();
    DirectEditorTest::TearDown();
  }
};

TEST_F(ZeichenTest, CharacterTableMoves) {
  struct Case {
    int start;
    Keys keys;
    int code;
  };
  // Each case starts the table at a code, moves with the keys, confirms with Enter, and expects
  // the final code. The starts at 1, 5, 250 and 255 show that the selection never leaves the range
  // 0 to 255; for example, ^X from 250 stops at 255.
  const std::vector<Case> cases = {
      {35, Ctrl('R'), 4},   {35, Ctrl('C'), 243}, {16, Ctrl('E'), 1},  {5, Ctrl('A'), 0},
      {35, Ctrl('F'), 47},  {250, Ctrl('X'), 255}, {1, Ctrl('S'), 1},  {255, Ctrl('D'), 255},
      {40, Ctrl('D') + Ctrl('E'), 25},
  };
  for (const Case& c : cases) {
    // A fresh "ab" each round means every check sees exactly one inserted character.
    Place({"ab"});
    ASCIIWahl = static_cast<int16_t>(c.start);
    Answer(c.keys + K("\r"));
    ASCIITable();
    EXPECT_EQ(ASCIIWahl, c.code) << c.start;
    // The cursor stays at column 1, so the chosen code lands in front of "ab"; ASCIIWahl keeps the
    // last choice after the call.
    EXPECT_EQ(Now()[0], std::string(1, static_cast<char>(c.code)) + "ab") << c.start;
  }
  // Esc inserts nothing; N asks a number.
  Place({"ab"});
  Answer(K("\x1B"));
  ASCIITable();
  EXPECT_EQ(Now()[0], "ab");
  // The number typed after N is taken as the code: 65 inserts "A" and becomes the new ASCIIWahl.
  Answer(K("N") + Ctrl('Y') + K("65\r"));
  ASCIITable();
  EXPECT_EQ(Now()[0], "Aab");
  EXPECT_EQ(ASCIIWahl, 65);
}

TEST_F(ZeichenTest, DateFormats) {
  platform::DateTime t;
  t.year = 1994, t.month = 5, t.day = 5;
  // Lowercase t and m print without padding; tt and mm pad with a blank; TT and MM pad with zero;
  // JJ keeps two year digits and JJJJJ pads to five.
  EXPECT_EQ(DatumText("t. m. JJJJ", t), "5. 5. 1994");
  EXPECT_EQ(DatumText("TT.MM.JJ", t), "05.05.94");
  EXPECT_EQ(DatumText("tt.mm.jjjj", t), " 5. 5.1994");
  EXPECT_EQ(DatumText("JJJJJ", t), "01994");
  EXPECT_EQ(DatumText("N", t), "Mai");
  // A run of N letters right-aligns the month name in that width, so NNNNN gives two blanks before
  // the three-letter "Mai".
  EXPECT_EQ(DatumText("NNNNN, t", t), "  Mai, 5");
  t.month = 9;
  EXPECT_EQ(DatumText("N/x", t), "September/x");
}

TEST_F(ZeichenTest, DateAndResultGoBehindTheCursorPaddedToIt) {
  // Column 5 is past the end of "ab", so columns 3 and 4 fill with blanks. The ten-character date
  // then moves EditX from 5 to 15.
  Place({"ab"}, 5);
  Datumeinfuegen();
  EXPECT_EQ(Now()[0], "ab  5. 5. 1994");
  EXPECT_EQ(EditX, 15);
  EXPECT_TRUE(TextGeaendert);
  for (auto [wert, text] : std::vector<std::pair<double, std::string>>{{2.5, "2.5"},
                                                                         {1.0 / 3, "0.33333333"}}) {
    // Column 2 is directly behind "x", so the result needs no padding; 1/3 shows eight decimal
    // places.
    Place({"x"}, 2);
    RechnerErgebnis = wert;
    Ergebniseinfuegen();
    EXPECT_EQ(Now()[0], "x" + text);
  }
}

TEST_F(ZeichenTest, TheClockShowsDateDayAndTime) {
  Place({"x"});
  Answer(K(" "));
  UhrzeitZeigen();
  EXPECT_TRUE(rec_->Showed(0, "5. 5. 1994 - Donnerstag - 9:07 Uhr"));
}

TEST_F(ZeichenTest, MatchingBrackets) {
  struct Case {
    Lines text;
    int32_t x, z;       // start
    int32_t toX, toZ;   // found (or the start)
  };
  const std::vector<Case> cases = {
      {{"(a", "b", "c)"}, 1, 1, 2, 3},
      {{"((a)[", "b))"}, 1, 1, 2, 2},
      {{"((a)[", "b))"}, 2, 1, 4, 1},
      {{"x", "a)"}, 2, 2, 2, 2},  // no "(" before it: stays
      {{"<a>", "x"}, 3, 1, 1, 1},
      {{"ab"}, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Place(c.text, c.x, c.z);
    Entsprechungfinden();
    EXPECT_EQ(EditX, c.toX) << c.text[0];
    EXPECT_EQ(EditZ, c.toZ) << c.text[0];
  }
}

TEST_F(ZeichenTest, TabsExpand) {
  EdKfg.TabSchrittWeite = 8;
  // A tab pads to the next multiple of 8 plus one: "a" sits in column 1, so seven blanks put "b"
  // in column 9.
  EXPECT_EQ(TabsErsetzen("a\tb", 8), "a       b");
  EXPECT_EQ(TabsErsetzen("1234567\tb", 8), "1234567 b");
  // After 250 x's the tab would pad through column 256, but the line is cut at 255. That leaves
  // five blanks, and "b" is dropped.
  EXPECT_EQ(TabsErsetzen(std::string(250, 'x') + "\tb", 8), std::string(255, 'x').replace(250, 5, "     "));
  Place({"a\tb", "c"}, 1, 2);
  TabExpandieren();
  EXPECT_EQ(Now(), (Lines{"a       b", "c"}));
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(ZeichenTest, CopyTheRestOfThePreviousLine) {
  Place({"12 AB 5 3", "13", "x"}, 4, 2);
  Zeile = "13 ";
  // Column 4 of the line above starts at "AB 5 3", which is appended to "13 ". The cursor then
  // moves to column 1 of the next line.
  TeileAusVorigerZeileKopieren();
  EXPECT_EQ(Now(), (Lines{"12 AB 5 3", "13 AB 5 3", "x"}));
  EXPECT_EQ(EditZ, 3);
  EXPECT_EQ(EditX, 1);
  // On the last line the cursor goes to its end; a blank under the cursor
  // puts one in front.
  Place({"12 AB 5 3", "13 x"}, 3, 2);
  TeileAusVorigerZeileKopieren();
  EXPECT_EQ(Now(), (Lines{"12 AB 5 3", "13 AB 5 3 x"}));
  EXPECT_EQ(EditZ, 2);
  // 12 is one past the 11 characters of the new line.
  EXPECT_EQ(EditX, 12);
}

TEST_F(ZeichenTest, CopyThePreviousLineAbove) {
  Place({"oben", "hier"}, 3, 2);
  LetzteZeilekopieren();
  EXPECT_EQ(Now(), (Lines{"oben", "oben", "hier"}));
  EXPECT_EQ(EditZ, 3);
  EXPECT_EQ(EditX, 1);
  Place({"erste"}, 3, 1);
  LetzteZeilekopieren();
  EXPECT_EQ(Now(), (Lines{"erste"}));
}

TEST_F(ZeichenTest, SwapAndCase) {
  Place({"abc", "ä"}, 2);
  SchwuppdasZeichen();
  // The character at the cursor swaps with the next one; at the last column (the second Place) the
  // line stays as it is.
  EXPECT_EQ(Now()[0], "acb");
  Place({"abc"}, 3);
  SchwuppdasZeichen();
  EXPECT_EQ(Now()[0], "abc");
  Place({"ab", "ä"}, 2);
  Wandeln(UpChar);
  // Converting the last character of a line moves the cursor to column 1 of the next line.
  EXPECT_EQ(Now(), (Lines{"aB", "ä"}));
  EXPECT_EQ(EditZ, 2);
  EXPECT_EQ(EditX, 1);
  Wandeln(UpChar);
  EXPECT_EQ(Now(), (Lines{"aB", "Ä"}));
  Place({"ab", "CD"}, 5);
  Wandeln(DownChar);
  EXPECT_EQ(Now(), (Lines{"ab", "cD"}));
  EXPECT_EQ(EditX, 2);
}

TEST_F(ZeichenTest, ConvertTheWholeText) {
  // Only "Ohne Umlaute": items 1, 2, 4 and 5 switched off, then Ok.
  Place({"Größe \x1C" "FTx", "┌─┐"});
  const Keys an = K("\r");
  const Keys runter = {platform::ExtKey(platform::kbDown)};
  // Enter toggles items 1, 2, 4 and 5, Down moves between them, and the final Enter after the
  // sixth Down confirms.
  Answer(an + runter + an + runter + runter + an + runter + an + runter + an);
  UmlauteRaus();
  // ö and ß are spelled out, while the control character and the box characters stay; the literal
  // is split so that the hex escape does not swallow "F".
  EXPECT_EQ(Now(), (Lines{"Groesse \x1C" "FTx", "┌─┐"}));
  EXPECT_TRUE(TextGeaendert);
  // Esc changes nothing.
  Place({"Größe"});
  // Clearing the flag makes the check below depend on this call alone.
  TextGeaendert = false;
  Answer(K("\x1B"));
  UmlauteRaus();
  EXPECT_EQ(Now(), (Lines{"Größe"}));
  EXPECT_FALSE(TextGeaendert);
}

TEST_F(ZeichenTest, TheCodeUnderTheCursor) {
  Place({"A"});
  Answer(K(" "));
  ErkenneASCIICode();
  EXPECT_TRUE(rec_->Showed(0, "<A> - ASCII-Code: 65"));
  // Column 3 lies beyond the one-character line, so only the message shows.
  Place({"A"}, 3);
  Answer(K(" "));
  ErkenneASCIICode();
  EXPECT_TRUE(rec_->Showed(0, "Cursor steht nicht in der Zeile."));
}

TEST_F(ZeichenTest, AltMacroPickerPushesTheAltKeys) {
  // Entries start with ERKL in either case; the text after the colon or equals sign is shown, and
  // a trailing "; ..." is dropped.
  AppendLine(AltCharListe, "ERKL A1: Gruss ; Kommentar");
  AppendLine(AltCharListe, "A1=Hallo");
  AppendLine(AltCharListe, "erkl B = Zweites");
  Place({"x"});
  Answer({platform::ExtKey(platform::kbRight), platform::CharKey(13)});
  // Clearing the buffer first means only this call's pushes are compared.
  TastaturPuffer.clear();
  AltZeichenwahl();
  EXPECT_TRUE(rec_->Showed(0, "Gruss"));
  EXPECT_TRUE(rec_->Showed(0, "Zweites"));
  // Right then Enter picks entry B, which pushes one two-byte key: a zero followed by a code.
  EXPECT_EQ(TastaturPuffer, std::string("\0\x30", 2));
  Answer({platform::CharKey(13)});
  TastaturPuffer.clear();
  AltZeichenwahl();
  // Entry A1 pushes one such two-byte key for each character of its name.
  EXPECT_EQ(TastaturPuffer, std::string("\0\x1E\0\x78", 4));
  // Leftover keys would otherwise feed later code.
  TastaturPuffer.clear();
}

class ToolKeysTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ResetEdComm();
    platform::DateTime t;
    t.year = 1994, t.month = 5, t.day = 5;
    platform::SetTestTime(t);
  }
  void TearDown() override {
    platform::SetTestTime(std::nullopt);
    ResetEdComm();
    EditorTest::TearDown();
  }
};

TEST_F(ToolKeysTest, TheMenuKeysReachTheTools) {
  Load({"ab", "c\td"});
  Edit(Ctrl('O') + K("d") + Ctrl('O') + Ctrl('A') + Ctrl('R') + K("\r") + Ctrl('O') + K("X") +
           Ctrl('X') + Ctrl('O') + K("q"),
       3);
  EXPECT_EQ(Text(), (Lines{"ab5. 5. 1994\x01", "c       d"}));  // ^R from 32: code 1; ^O X behind the end: nothing
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(ToolKeysTest, ThePenRunsFromTheEditorAndEscLeavesOnlyThePen) {
  Load({""});
  // The two ^D steps draw "──" in pen mode; after Esc, "x" is typed as plain text.
  Edit(Ctrl('J') + K("z") + Ctrl('D') + Ctrl('D') + K("\x1B") + K("x"));
  EXPECT_EQ(Text(), (Lines{"──x"}));
}

}  // namespace
}  // namespace gub::test
