// The name check and the one-line question window.
#include "game/rout2.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::RowText;
using platform::ScriptChars;

using NameCheckTest = test::ScreenTest;

// Keeps the screen at the first key wait, then answers with the script.
struct FirstScreen : platform::KeySource {
  // The script still to be answered, one character per key.
  std::string keys;
  // The 25 screen rows as they stood at the first key wait.
  std::string rows;
  // Always true, so a routine that polls the keyboard goes on to NextKey at once.
  bool KeyWaiting() override { return true; }
  platform::DosKey NextKey() override {
    // Only the first call takes the snapshot, so the window is kept as first drawn, before any key
    // changes it.
    if (rows.empty()) {
      for (int y = 1; y <= 25; ++y) rows += RowText(y) + "\n";
    }
    // Running out of keys throws, which ends a routine that asks for more keys than scripted
    // instead of leaving it waiting.
    if (keys.empty()) throw platform::KeyScriptExhausted("no key left");
    const char c = keys[0];
    keys.erase(0, 1);
    // Cast through unsigned char so characters above 127 do not turn into negative key codes.
    return platform::CharKey(static_cast<unsigned char>(c));
  }
};

TEST_F(NameCheckTest, WithoutShowingTheNameIsStored) {
  String d = "Alt";
  bool autoName = false;
  // With showing false the name is stored directly and autoName stays as it was.
  Nameneintragen(d, "Neu", false, "Egal", autoName);
  EXPECT_EQ(d, "Neu");
  EXPECT_FALSE(autoName);
  // Already accepting names unseen: nothing is shown, no key is read.
  autoName = true;
  Nameneintragen(d, "Neuer", true, "Egal", autoName);
  EXPECT_EQ(d, "Neuer");
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(NameCheckTest, TheWindowShowsOldAndNewName) {
  FirstScreen screen;
  // Any key other than k, e or a accepts the new name, so "x" closes the window after one key.
  screen.keys = "x";
  platform::SetKeySource(&screen);
  String d;
  bool autoName = false;
  // The old name is empty, so the window shows it as "<keiner>".
  Nameneintragen(d, "Ödland", true, "Neuer Name für Feld 7:", autoName);
  platform::SetKeySource(nullptr);
  EXPECT_EQ(d, "Ödland");
  EXPECT_FALSE(autoName);
  EXPECT_EQ(MaxScreen, 0);
  for (const char* text : {"Namen überprüfen", "Sie können Namen, die in der Steuerdatei angegeben worden",
                           "Neuer Name für Feld 7:", "Alter Name: <keiner>", "Neuer Name: Ödland",
                           "<E>: Korrigieren; restliche Namen \"blind\" akzeptieren."}) {
    EXPECT_NE(screen.rows.find(text), std::string::npos) << text << "\n" << screen.rows;
  }
  // The lines follow one another; only the one after the explanation is empty.
  const std::string inOrder =
      "Sie können Namen, die in der Steuerdatei angegeben worden\n"
      "sind, jetzt noch korrigieren, ehe sie endgültig Bestandteil\n"
      "des Spieldatensatzes werden.\n"
      "\n"
      "Neuer Name für Feld 7:\n"
      "Alter Name: <keiner>\n"
      "Neuer Name: Ödland\n"
      "<K>: Korrigieren; restliche Namen weiter überprüfen.\n"
      "<E>: Korrigieren; restliche Namen \"blind\" akzeptieren.\n"
      "<A>: Diesen und alle folgenden Namen \"blind\" akzeptieren.\n"
      "<Andere Taste>: Akzeptieren; restliche Namen weiter prüfen.\n";
  std::string inner;
  std::size_t p = 0;
  for (int y = 1; y <= 25; ++y) {
    const std::size_t e = screen.rows.find('\n', p);
    const std::string row = screen.rows.substr(p, e - p);
    p = e + 1;
    // Rows 3 to 13, columns 3 to 78, lie inside the frame; trimming drops the padding so only the
    // text is compared.
    if (y >= 3 && y <= 13) inner += TrimStr(row.substr(2, 76)) + "\n";  // inside the frame
  }
  EXPECT_EQ(inner, inOrder);
}

TEST_F(NameCheckTest, KeysOfTheNameCheck) {
  struct Case {
    const char* keys;
    const char* result;
    bool autoName;
  };
  for (Case c : {Case{"k" "Wölfe\r", "WÖLFE", false},
                 Case{"K" "x\x1b", "NEU", false},
                 Case{"e" "Wolf\r", "WOLF", true},
                 Case{"E" "Wolf\x1b", "NEU", false},
                 Case{"a", "Neu", true},
                 Case{"q", "Neu", false},
                 Case{"\r", "Neu", false}}) {
    SCOPED_TRACE(c.keys);
    ResetWindows();
    ScriptChars(c.keys);
    bool autoName = false;
    // k and e take a corrected name in capitals; Esc while correcting keeps the new name in
    // capitals instead; e and a turn on autoName, while E left with Esc does not.
    EXPECT_EQ(NamenVorlegen("Alt", "Neu", "Bitte:", autoName), c.result);
    EXPECT_EQ(autoName, c.autoName);
    EXPECT_EQ(MaxScreen, 0);
    // Each script must be used up, so no case reads fewer keys than it was given.
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
}

// The state file skips lines that begin with "##": a name never does, as
// given or as corrected in the window.
TEST_F(NameCheckTest, ANameLosesTheCommentMarkItBeginsWith) {
  struct Case {
    const char* keys;  // empty: stored without the window
    const char* name;
    const char* stored;
  };
  // Leading runs of "##" and the blanks after them are removed again and again, so "## ##X Y"
  // becomes "X Y" and "###Wolf" becomes "Wolf"; a single '#' or a "##" inside the name stays.
  for (Case c : {Case{"", "##X", "X"}, Case{"", "## ##X Y", "X Y"}, Case{"", "##", ""},
                 Case{"", "#X", "#X"}, Case{"", "X ## Y", "X ## Y"},
                 Case{"k" "##wolf\r", "Neu", "WOLF"}, Case{"q", "###Wolf", "Wolf"}}) {
    SCOPED_TRACE(c.name);
    ResetWindows();
    ScriptChars(c.keys);
    String d = "Alt";
    bool autoName = false;
    // The window is shown only when the case scripts keys.
    Nameneintragen(d, c.name, *c.keys != '\0', "Bitte:", autoName);
    EXPECT_EQ(d, c.stored);
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
}

TEST_F(NameCheckTest, AnExtendedKeyCountsAsOneKey) {
  platform::ScriptExtended(59);  // F1
  bool autoName = false;
  // F1 arrives as one extended key and counts as any other key, so the name is accepted; the empty
  // TastaturPuffer shows nothing of it is left over.
  EXPECT_EQ(NamenVorlegen("Alt", "Neu", "Bitte:", autoName), "Neu");
  EXPECT_EQ(platform::ScriptRemaining(), 0u);
  EXPECT_EQ(TastaturPuffer, "");
}

TEST_F(NameCheckTest, QuestionWindowAtTheCursorRow) {
  // Row 24 checks that the four-row window moves up to row 22 so it fits above row 25.
  for (int row : {5, 24}) {
    SCOPED_TRACE(row);
    ResetWindows();
    platform::GotoXY(1, row);
    FirstScreen screen;
    screen.keys = "neu\r";
    platform::SetKeySource(&screen);
    std::string c = "alt";
    StringEingabe("Name der Datei: ", c, 12, 12);
    platform::SetKeySource(nullptr);
    EXPECT_EQ(c, "neu");
    EXPECT_EQ(MaxScreen, 0);
    const int y = std::min(22, row);  // the window covers rows y..y + 3
    std::string rows[26];
    std::size_t p = 0;
    for (int i = 1; i <= 25; ++i) {
      std::size_t e = screen.rows.find('\n', p);
      rows[i] = screen.rows.substr(p, e - p);
      p = e + 1;
    }
    auto starts = [&](int r, const std::string& text) {
      EXPECT_EQ(rows[r].substr(0, text.size()), text) << r;
    };
    starts(y, "╔");
    starts(y + 1, "║Name der Datei: ");
    // The input field first shows the old text "alt", before the typed keys replace it.
    starts(y + 2, "║alt ");
    starts(y + 3, "╚");
  }
}

TEST_F(NameCheckTest, QuestionLeftWithEscKeepsTheText) {
  ScriptChars("neu\x1b");
  std::string c = "alt";
  StringEingabe("Frage", c, 12, 12);
  // Esc leaves the text as it was, and EscPressed reports how the question ended.
  EXPECT_EQ(c, "alt");
  EXPECT_TRUE(EscPressed());
}

}  // namespace
}  // namespace gub
