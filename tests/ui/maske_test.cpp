// Forms: the layout and its fields, the field types, the editing keys,
// Esc, the help keys and the reported errors.
#include "ui/maske.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::kbDown;
using platform::kbF1;
using platform::kbRight;
using platform::kbShiftTab;
using platform::kbUp;
using test::Chars;
using test::CrLf;
using test::Ext;
using test::KeyRecorder;
using test::operator+;

class MaskeTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    dir_.Put("HILFE.HLP", CrLf({"@Namenshilfe", "Wie heißt er?", "@Allgemein", "Irgendwas."}));
    dir_.Put("FORMS.MSK", CrLf({"Vorspann",
                                "@Person",
                                "#MASKE",
                                "Name: ********  Alter: ***",
                                "Aktiv: *   Farbe: **********",
                                "Notiz: ******",
                                "#FELDER",
                                "1 STRING 20",
                                "2 ZAHL 3 0 0 120",
                                "3 BOOL [J|N]",
                                "4 LISTE 1 3",
                                "5 STRING 3 G",
                                "9 BOOL",
                                "#LISTE 1",
                                "Rot|R",
                                "Grün|G",
                                "Blau",
                                "#HILFSBEGRIFFE",
                                "1 Namenshilfe",
                                "G Allgemein",
                                "D " + dir_.Path("HILFE.HLP"),
                                "@Schalter",
                                "#maske",
                                " ** ** ** ** **",
                                "#felder",
                                "1 bool [J|]",
                                "2 BOOL [ja]",
                                "3 BOOL [J|N]",
                                "4 BOOL",
                                "@Leer",
                                "#MASKE",
                                "Nur Text"}));
    file_ = dir_.Path("FORMS.MSK");
  }
  void TearDown() override {
    EraseList(values_);
    ScreenTest::TearDown();
  }

  void Values(const std::vector<std::string>& v) {
    EraseList(values_);
    for (const std::string& s : v) AppendLine(values_, s);
    SetupTextListe(values_);
  }
  std::vector<std::string> Result() {
    std::vector<std::string> v;
    TextListe t = values_;
    SetupTextListe(t);
    for (int32_t i = CountLines(t); i > 0; --i) v.push_back(ReadLine(t));
    return v;
  }
  bool Run(const std::string& form, int16_t first = 1, int16_t x = 1, int16_t y = 1) {
    bool ok = false;
    Maskeneingabe(x, y, file_, form, values_, first, ok);
    return ok;
  }

  const std::vector<std::string> person_ = {"Hans", "42", "+", "G", "abc"};
  test::ScratchDir dir_;
  std::string file_;
  TextListe values_ = nullptr;
};

// Screen row y from column x, n characters.
std::string At(const KeyRecorder& k, std::size_t i, int x, int y, int n) {
  return k.At(i).Row(y).substr(static_cast<std::size_t>(x - 1), static_cast<std::size_t>(n));
}

TEST_F(MaskeTest, TheLayoutWithItsFieldsInAWindow) {
  OpenWindowFrame(10, 5, 70, 15, 7, 15, Doppelt, "", "");  // text area from column 11, row 6
  Values(person_);
  KeyRecorder keys(Chars("\x1B"));
  EXPECT_TRUE(Run("person", 1, 2, 3));
  // Form line k at window row 3 + k - 1 = screen row 7 + k, from window column 2 = screen 12.
  // Field 1 at column 7 (length 8), field 2 at 24 (3), field 3 at 8 (1), field 4 at 19 (10),
  // field 5 at 8 (6).
  EXPECT_EQ(At(keys, 0, 12, 8, 26), "Name: Hans      Alter:  42");
  EXPECT_EQ(At(keys, 0, 12, 9, 28), "Aktiv: x   Farbe: Grün      ");  // "[J|N]" is no shape
  EXPECT_EQ(At(keys, 0, 12, 10, 13), "Notiz: abc   ");
  EXPECT_EQ(keys.At(0).Attr(12, 8), NormMaske.Normal);
  EXPECT_EQ(keys.At(0).Attr(18, 8), ReadStrTextAttr);  // field 1 being edited
  EXPECT_EQ(keys.At(0).Attr(35, 8), NormMaske.InaktivFeld);
  EXPECT_EQ(keys.At(0).Attr(30, 9), NormMaske.InaktivFeld);
  EXPECT_EQ(keys.At(0).Attr(40, 9), 7u);  // behind the layout
  EXPECT_TRUE(dir_.Exists("FORMS.MIX"));
}

TEST_F(MaskeTest, FieldsAreEditedInOrder) {
  Values(person_);
  KeyRecorder keys(Chars("Eva\r7\rn\r") + Ext(kbDown) + Chars("\rabcdefg\r"));
  EXPECT_TRUE(Run("Person"));
  EXPECT_EQ(keys.Used(), 18u);
  EXPECT_FALSE(EscPressed());
  // ZAHL comes back right-aligned in its width; "Blau" has no value and so
  // its number; "STRING 3 G" takes the field length 6 and writes capitals.
  EXPECT_EQ(Result(), (std::vector<std::string>{"Eva", "  7", "-", "3", "ABCDEF"}));
  // The list opened below its field (row 2, too near the top for 3 rows
  // above), as wide as the field from its column, single-framed.
  const std::size_t listWait = 8;  // the wait for Down
  EXPECT_EQ(At(keys, listWait, 19, 3, 1), std::string(1, Einfach[LinksOben]));
  EXPECT_EQ(At(keys, listWait, 28, 3, 1), std::string(1, Einfach[RechtsOben]));
  EXPECT_EQ(At(keys, listWait, 20, 4, 8), "Rot     ");
  EXPECT_EQ(At(keys, listWait, 20, 5, 8), "Grün    ");
  EXPECT_EQ(keys.At(listWait).Attr(20, 5), BarCursorAttr);  // starts on the value "G"
  EXPECT_EQ(At(keys, listWait, 19, 7, 1), std::string(1, Einfach[LinksUnten]));
}

TEST_F(MaskeTest, AListAboveItsFieldWhenThereIsRoom) {
  Values(person_);
  KeyRecorder keys(Chars("\x1B"));
  EXPECT_TRUE(Run("Person", 4, 1, 10));  // field 4 on screen row 11: 11 - 3 >= 3
  EXPECT_EQ(At(keys, 0, 19, 6, 1), std::string(1, Einfach[LinksOben]));
  EXPECT_EQ(At(keys, 0, 20, 7, 8), "Rot     ");
  EXPECT_EQ(At(keys, 0, 19, 10, 1), std::string(1, Einfach[LinksUnten]));
  EXPECT_EQ(Result()[3], "G");  // Esc keeps the entry the bar stands on
}

TEST_F(MaskeTest, EscEndsTheFormWithSuccessAndKeepsTheFieldBeingEdited) {
  Values(person_);
  KeyRecorder keys(Chars("Neu\x1B"));
  EXPECT_TRUE(Run("Person"));
  EXPECT_TRUE(EscPressed());
  EXPECT_EQ(Result(), person_);
}

TEST_F(MaskeTest, TabShiftTabAndEnterMoveBetweenFields) {
  struct Case {
    const char* what;
    int16_t first;
    std::vector<platform::DosKey> keys;
    std::vector<std::pair<int, int>> active;  // field column and row at each wait
  };
  const std::vector<Case> cases = {
      {"Tab on the last goes to the first", 5, Chars("\t\x1B"), {{8, 3}, {7, 1}}},
      {"Shift-Tab on the first goes to the last",
       1,
       Ext(kbShiftTab) + Chars("\x1B"),
       {{7, 1}, {8, 3}}},
      {"Shift-Tab goes back", 3, Ext(kbShiftTab) + Chars("\x1B"), {{8, 2}, {24, 1}}},
      {"Enter goes on", 1, Chars("\r\r\x1B"), {{7, 1}, {24, 1}, {8, 2}}},
      {"Enter on the last ends the form", 5, Chars("\r"), {{8, 3}}},
      {"Up stays on the field", 2, Ext(kbUp) + Chars("\x1B"), {{24, 1}, {24, 1}}},
      {"a first field beyond the last is the last", 99, Chars("\r"), {{8, 3}}},
      {"a first field below 1 is the first; Ctrl-Enter ends", 0, Chars("\n"), {{7, 1}}},
  };
  for (const Case& c : cases) {
    Values(person_);
    KeyRecorder keys(c.keys);
    EXPECT_TRUE(Run("Person", c.first)) << c.what;
    ASSERT_EQ(keys.Waits(), c.active.size()) << c.what;
    for (std::size_t i = 0; i < c.active.size(); ++i) {
      EXPECT_EQ(keys.At(i).Attr(c.active[i].first, c.active[i].second), 112u)
          << c.what << ", wait " << i;
    }
  }
}

TEST_F(MaskeTest, BooleanShapesAndKeys) {
  Values({"+", "-", "+", "-", "+"});
  KeyRecorder keys(Chars(" \tJ\t") + Ext(kbRight) + Chars("\tx\tq\x1B"));
  EXPECT_TRUE(Run("Schalter"));
  // "[J|]": J for true; "[ja]": nothing for true, ja for false; "[J|N]" has
  // its ']' not fourth and is "[x|-]"; no word is "[x|-]" too; field 5 has
  // no line and shows its value.
  EXPECT_EQ(At(keys, 0, 2, 1, 14), "J  ja x  -  + ");
  EXPECT_EQ(Result(), (std::vector<std::string>{"-", "+", "-", "+", "+"}));
  EXPECT_EQ(At(keys, 6, 2, 1, 14), "      -  -  + ");  // as drawn after each change
}

TEST_F(MaskeTest, ListValuesAndFieldsThatCannotBeEdited) {
  // A value that no entry has shows "<@X#*!>" and the list stays shut:
  // the field only takes the key that leaves it.
  Values({"Hans", "42", "+", "Q", "abc"});
  KeyRecorder keys(Chars("\t\x1B"));
  EXPECT_TRUE(Run("Person", 4));
  EXPECT_EQ(At(keys, 0, 19, 2, 10), "<@X#*!>   ");
  EXPECT_EQ(At(keys, 0, 19, 3, 1), " ");
  EXPECT_EQ(keys.At(1).Attr(8, 3), 112u);  // Tab went on to field 5
  EXPECT_EQ(Result()[3], "Q");
}

TEST_F(MaskeTest, F1ShowsTheFieldsHelpFromTheNamedFile) {
  Values(person_);
  KeyRecorder keys(Ext(kbF1) + Chars("\x1B\t") + Ext(kbF1) + Chars("\x1B\x1B"));
  EXPECT_TRUE(Run("Person"));
  auto shows = [&](std::size_t i, const std::string& text) {
    for (int y = 1; y <= 25; ++y) {
      if (keys.At(i).Row(y).find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(1, "Wie heißt er?"));  // field 1's own keyword
  EXPECT_TRUE(shows(4, "Irgendwas."));     // field 2 has the general one
  EXPECT_EQ(keys.Used(), 6u);              // the Esc of the help did not end the form
  EXPECT_TRUE(EscPressed());
}

TEST_F(MaskeTest, FailuresShowNothingAndReportNoSuccess) {
  Values(person_);
  {
    // A name relative to the scratch directory: the message fits its row
    // wherever the scratch directory lies.
    KeyRecorder keys(Chars("\x1B"));
    bool ok = true;
    const std::string oldDir = platform::GetDir();
    platform::ChDir(dir_.dir());
    Maskeneingabe(1, 1, "FEHLT.MSK", "Person", values_, 1, ok);
    platform::ChDir(oldDir);
    EXPECT_FALSE(ok);
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_NE(keys.At(0).Row(12).find("Maskeneingabe: Maskendatei FEHLT.MSK nicht gefunden."),
              std::string::npos)
        << keys.At(0).Text();
  }
  {
    KeyRecorder keys({});
    EXPECT_FALSE(Run("Keine solche Maske"));
    EXPECT_EQ(keys.Waits(), 0u);
  }
  {
    Values({"nur", "drei", "Zeilen"});
    KeyRecorder keys(Chars("\x1B"));
    EXPECT_FALSE(Run("Person"));
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_NE(keys.At(0).Row(12).find("Maskeneingabe: Rückgabeliste hat nicht 5 Zeilen."),
              std::string::npos);
    EXPECT_EQ(keys.At(0).Row(1).substr(0, 10), std::string(10, ' '));  // nothing drawn
  }
}

TEST_F(MaskeTest, AFormWithoutFieldsWaitsForItsEnd) {
  KeyRecorder keys(Chars("x\r"));
  EXPECT_TRUE(Run("Leer"));
  EXPECT_EQ(At(keys, 0, 1, 1, 8), "Nur Text");
  EXPECT_EQ(keys.Used(), 2u);
}

TEST_F(MaskeTest, IndexNameOfFormFiles) {
  const std::string full = platform::FExpand(dir_.Path("gub.msk"));
  const std::string d = full.substr(0, full.size() - 7);
  EXPECT_EQ(FormIndexName(dir_.Path("gub.msk")), d + "GUB.MIX");
  EXPECT_EQ(FormIndexName(dir_.Path("gub.mix")), d + "GUB.MXX");
}

}  // namespace
}  // namespace gub
