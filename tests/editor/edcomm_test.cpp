// The command menus: Esc in a menu, ^Q G, marks and bookmarks, ^Q V, the
// Alt-key macros, the key strings, help in a menu, and the saved text.
#include "editor/edcomm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/edglob.h"
#include "editor/glob.h"
#include "editor/historie.h"
#include "ed_support.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/stztool.h"

namespace gub::test {
namespace {

// Macros appends lines to AltCharListe, the list the Alt-key macros are looked up in, and prepares
// it with SetupTextListe; EditorTest's TearDown erases it again.
class EdCommTest : public EditorTest {
 protected:
  void Macros(const Lines& lines) {
    for (const std::string& l : lines) AppendLine(AltCharListe, l);
    SetupTextListe(AltCharListe);
  }
};

// Returns a one-key sequence holding the extended key with this scan code; where a case passes a
// bare scan code, its description names the key.
Keys Ext(uint8_t scan) { return {platform::ExtKey(scan)}; }

// Lines Zeile 1 to Zeile n, each naming its own number.
Lines Numbered(int n) {
  Lines lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i));
  return lines;
}

// Byte 28, an exclamation mark and a digit make the jump mark used by ^K digit and ^Q digit; with
// a second exclamation mark instead of the digit, it is a bookmark.
const std::string kMark3 = "\x1C!3";
const std::string kMark5 = "\x1C!5";
const std::string kBookmark = "\x1C!!";

TEST_F(EdCommTest, MenuCommands) {
  Lines marked = Numbered(20);
  marked[9] = "ab" + kBookmark + "cd" + kMark3;  // line 10: a bookmark at 3, mark 3 at 8
  const Lines marks = {"a" + kBookmark, "b", "c" + kBookmark + "d"};
  struct Case {
    const char* what;
    Lines text;
    int32_t x, y, z;
    Keys keys;
    Lines expected;
    int32_t ex, ey, ez;
    bool doppelPos1 = false;
  };
  const std::vector<Case> cases = {
      {"Esc in ^Q only cancels the menu", {"abc"}, 1, 1, 1, Ctrl('Q') + K("\x1Bx"), {"xabc"}, 2,
       1, 1},
      {"Esc in ^K", {"abc"}, 1, 1, 1, Ctrl('K') + K("\x1Bx"), {"xabc"}, 2, 1, 1},
      {"Esc in ^O", {"abc"}, 1, 1, 1, Ctrl('O') + K("\x1Bx"), {"xabc"}, 2, 1, 1},
      {"Esc in ^J", {"abc"}, 1, 1, 1, Ctrl('J') + K("\x1Bx"), {"xabc"}, 2, 1, 1},
      {"an extended key in a menu is dropped", {"abc"}, 1, 1, 1,
       Ctrl('Q') + Ext(platform::kbF5) + K("x"), {"xabc"}, 2, 1, 1},
      {"^K Q leaves the editor", {"abc"}, 1, 1, 1, Ctrl('K') + K("q"), {"abc"}, 1, 1, 1},
      {"F10 leaves the editor", {"abc"}, 1, 1, 1, Ext(platform::kbF10), {"abc"}, 1, 1, 1},
      {"^Q G 7/300: column 255 of line 7", Numbered(20), 3, 2, 2,
       Ctrl('Q') + K("g7/300\r"), Numbered(20), 255, 7, 7},
      {"^Q G /12: column 12 of the current line", Numbered(20), 3, 2, 2,
       Ctrl('Q') + K("G/12\r"), Numbered(20), 12, 2, 2},
      {"^Q G 15: the column kept, the row moving with the line", Numbered(20), 3, 2, 2,
       Ctrl('Q') + K("G15\r"), Numbered(20), 3, 15, 15},
      {"^Q G 300: the last line, the row at most Zeilen div 2", Numbered(40), 3, 2, 2,
       Ctrl('Q') + K("G300\r"), Numbered(40), 3, 11, 40},
      {"^Q G letters only keep both", Numbered(20), 3, 2, 2, Ctrl('Q') + K("Gabc\r"),
       Numbered(20), 3, 2, 2},
      {"^Q G emptied keeps both", Numbered(20), 3, 2, 2, Ctrl('Q') + K("G\x19\r"),
       Numbered(20), 3, 2, 2},
      {"^Q G Esc", Numbered(20), 3, 2, 2, Ctrl('Q') + K("G7\x1B"), Numbered(20), 3, 2, 2},
      {"^Q + misses a later bookmark on the cursor's line", marked, 1, 10, 10, Ctrl('Q') + K("+"),
       marked, 1, 10, 10},
      {"^Q 3 finds mark 3 on the cursor's line", marked, 1, 10, 10, Ctrl('Q') + K("3"), marked,
       8, 10, 10},
      {"^Q + from above", marked, 1, 2, 2, Ctrl('Q') + K("+"), marked, 3, 10, 10},
      {"^Q - behind the bookmark above", marked, 1, 15, 15, Ctrl('Q') + K("-"), marked, 6, 10,
       10},
      {"^Q V without DoppelPos1", {"    abcdef"}, 8, 1, 1, Ctrl('Q') + K("v"), {"def"}, 1, 1, 1},
      {"^Q V with DoppelPos1", {"    abcdef"}, 8, 1, 1, Ctrl('Q') + K("V"), {"    def"}, 5, 1, 1,
       true},
      {"^Q Y", {"abcdef"}, 3, 1, 1, Ctrl('Q') + Ctrl('Y'), {"ab"}, 3, 1, 1},
      {"^Q Y behind the end", {"abc"}, 9, 1, 1, Ctrl('Q') + K("y"), {"abc"}, 9, 1, 1},
      {"^Q L undoes the line's changes", {"abc"}, 4, 1, 1, K("xyz") + Ctrl('Q') + K("L"),
       {"abc"}, 4, 1, 1},
      {"^Q O brings back the line ^Y deleted", {"one", "two"}, 2, 1, 1,
       Ctrl('Y') + Ctrl('Q') + K("o"), {"one", "two"}, 1, 1, 1},
      {"^Q R and ^Q C", Numbered(40), 3, 5, 5, Ctrl('Q') + K("c"), Numbered(40), 9, 11, 40},
      {"^Q R", Numbered(40), 3, 5, 30, Ctrl('Q') + K("r"), Numbered(40), 1, 1, 1},
      {"^Q E and ^Q X", Numbered(40), 3, 5, 8, Ctrl('Q') + K("x"), Numbered(40), 3, 23, 26},
      {"^Q E", Numbered(40), 3, 5, 8, Ctrl('Q') + K("e"), Numbered(40), 3, 1, 4},
      {"^Q T to the word's end", {"ab, cdef gh"}, 3, 1, 1, Ctrl('Q') + K("t"), {"ab, cdef gh"}, 9,
       1, 1},
      {"^K 5 twice leaves one mark 5, at the second place", {"abcdef"}, 2, 1, 1,
       Ctrl('K') + K("5") + Ctrl('Q') + K("d") + Ctrl('K') + K("5"), {"abcdef" + kMark5}, 7, 1,
       1},
      {"^K J deletes the jump marks", {"a" + kMark3 + "b", "c" + kMark5}, 1, 1, 1,
       Ctrl('K') + K("j"), {"ab", "c"}, 1, 1, 1},
      {"^K + and ^K -", {"abc"}, 2, 1, 1, Ctrl('K') + K("+"), {"a" + kBookmark + "bc"}, 5, 1, 1},
      {"^K - deletes every bookmark", {"a" + kBookmark + "b" + kBookmark, kBookmark}, 1, 1, 1,
       Ctrl('K') + K("-"), {"ab", ""}, 1, 1, 1},
      {"^J B inserts a mark of no kind", {"ab"}, 2, 1, 1, Ctrl('J') + K("b"), {"a\x1C" "B.b"}, 5,
       1, 1},
      {"F5 pushes ^Q +", marked, 1, 2, 2, Ext(platform::kbF5), marked, 3, 10, 10},
      {"Shift-F5: the previous bookmark", marks, 1, 3, 3, Ext(88), marks, 5, 1, 1},
      {"Alt-F5: a bookmark inserted", {"ab"}, 2, 1, 1, Ext(108), {"a" + kBookmark + "b"}, 5, 1,
       1},
      {"Ctrl-F5: the bookmarks deleted", marks, 1, 1, 1, Ext(98), {"a", "b", "cd"}, 1, 1, 1},
      {"Alt-F9: the last table character", {"ab"}, 2, 1, 1, Ext(112), {"a b"}, 3, 1, 1},
      {"F6 scrolls down until a key", Numbered(50), 1, 1, 1, Ext(64) + K("\x1B"), Numbered(50),
       1, 1, 2},
      {"Shift-F6 scrolls up", Numbered(50), 1, 5, 20, Ext(89) + K("\x1B"), Numbered(50), 1, 6,
       20},
      {"an Alt key without a macro does nothing", {"ab"}, 1, 1, 1, Ext(platform::kbAltQ),
       {"ab"}, 1, 1, 1},
  };
  // The globals are reset for each case so that a jump expression, a stored line or a switch left
  // by one case does not reach the next; DoppelPos1 then comes from the case.
  for (const Case& c : cases) {
    ResetEditorGlob();
    ResetEdComm();
    EdKfg.DoppelPos1 = c.doppelPos1;
    Load(c.text);
    Edit(c.keys, c.x, c.y, c.z);
    EXPECT_EQ(Text(), c.expected) << c.what;
    EXPECT_EQ(x_, c.ex) << c.what;
    EXPECT_EQ(y_, c.ey) << c.what;
    EXPECT_EQ(z_, c.ez) << c.what;
  }
}

TEST_F(EdCommTest, ContinuousScrolling) {
  struct Case {
    const char* what;
    Lines text;
    Keys keys;
    int32_t ez;
    uint16_t wartezeit;
  };
  const std::vector<Case> cases = {
      {"Esc stops it after a step", Numbered(50), Ctrl('Q') + K("z\x1B"), 2, 1},
      {"P asks for the delay and goes on", Numbered(50), Ctrl('Q') + K("zP500\r\x1B"), 3, 500},
      {"a blank pauses until the next key", Numbered(50), Ctrl('Q') + K("z x\x1B"), 3, 1},
      {"another key is dropped", Numbered(50), Ctrl('Q') + K("zq\x1B"), 3, 1},
      {"at the text end it stops by itself", {"eine Zeile"}, Ctrl('Q') + K("z"), 1, 1},
  };
  for (const Case& c : cases) {
    EdKfg.ScrollwarteZeit = 1;
    Load(c.text);
    Edit(c.keys);
    EXPECT_EQ(z_, c.ez) << c.what;
    EXPECT_EQ(EdKfg.ScrollwarteZeit, c.wartezeit) << c.what;
    // The status line shows it while it runs and is whole again afterwards.
    EXPECT_EQ(Last().Row(1).substr(24, 7), "Autotab") << c.what;
  }
  // P and Esc cancel the delay question, and the second Esc ends the editor. Showing counts the
  // snapshots that contain a text, so both the scrolling status and the question must have been
  // drawn.
  Load(Numbered(50));
  Edit(Ctrl('Q') + K("zP\x1B\x1B"));
  EXPECT_GE(rec_->Showing("SCROLL "), 1);
  EXPECT_GE(rec_->Showing("Scrollverzögerung: "), 1);
}

// Each switch changes a field of EdKfg, or Spaltblockmodus, and redraws its field on the status
// line; column is counted from 1, hence the minus one below.
TEST_F(EdCommTest, SwitchesOfTheOMenuAndTheStatusLine) {
  struct Case {
    const char* what;
    Keys keys;
    int column;
    std::string shown;
    std::function<bool()> holds;
  };
  // Held as a reference, so each lambda reads the settings after its Edit has run.
  const EdKfgTyp& k = EdKfg;
  const std::vector<Case> cases = {
      {"^O I", Ctrl('O') + K("i"), 33, "    ", [&] { return !k.Autoindent; }},
      {"^O J", Ctrl('O') + K("j"), 43, "Blk", [&] { return k.RightJustify; }},
      {"^O U", Ctrl('O') + K("u"), 38, "  ", [&] { return !k.Autounindent; }},
      {"^O W", Ctrl('O') + Ctrl('W'), 47, "WU", [&] { return k.WordWrap; }},
      {"^O T", Ctrl('O') + K("t"), 25, "Tab=  8", [&] { return !k.Autotab; }},
      {"^O C", Ctrl('O') + K("C"), 50, "SB", [&] { return Spaltblockmodus; }},
      {"^O S and ^O T", Ctrl('O') + K("s12\r") + Ctrl('O') + K("t"), 25, "Tab= 12",
       [&] { return k.TabSchrittWeite == 12; }},
  };
  // ResetEditorGlob runs before each case, so every switch is toggled from the state that call
  // leaves.
  for (const Case& c : cases) {
    ResetEditorGlob();
    Load({"abc"});
    Edit(c.keys);
    EXPECT_TRUE(c.holds()) << c.what;
    EXPECT_EQ(Last().Row(1).substr(static_cast<std::size_t>(c.column - 1), c.shown.size()),
              c.shown)
        << c.what;
  }
}

// The result of 2+3 stays in RechnerErgebnis after the editor ends. The next call starts from it,
// so *2= gives 10, and neither call touches the text.
TEST_F(EdCommTest, TheCalculatorKeepsItsResult) {
  Load({"abc"});
  Edit(Ctrl('O') + K("r2+3=\x1B"));
  EXPECT_EQ(RechnerErgebnis, 5);
  // Left of column 40 and above row 13: at column 41, row 16.
  EXPECT_NE(rec_->At(4).Row(17).substr(40, 21).find_first_not_of(' '), std::string::npos);
  Edit(Ctrl('O') + K("R*2=\x1B"), 50, 20, 1);
  EXPECT_EQ(RechnerErgebnis, 10);
  EXPECT_EQ(Text(), Lines{"abc"});
}

// ^O P on column 4, the T of the control word FT, asks for its codes and stores 27 69, which
// GiveSteuerCode then returns.
TEST_F(EdCommTest, ControlWordDefinitionAtTheCursor) {
  Load({"a\x1C" "FTb"});
  Edit(Ctrl('O') + K("p27 69\r"), 4);
  EXPECT_EQ(GiveSteuerCode("FT", ClearCode), "27 69");
  // No control word there: the table to choose from.
  AppendLine(Steuerliste, "UN 27 45 1");
  SetupTextListe(Steuerliste);
  Load({"abc"});
  Edit(Ctrl('O') + K("p") + Ext(platform::kbDown) + K("\r1 2\r"), 2);
  EXPECT_GE(rec_->Showing("Steuerzeichen wählen:"), 1);
  EXPECT_EQ(GiveSteuerCode("UN", ClearCode), "1 2");
}

// ASCIIWahl preselects character 27 in the table that ^O L opens, so the Esc byte is inserted as
// text and the editor goes on to type x.
TEST_F(EdCommTest, AnEscFromTheCharacterTableNeverEndsTheEditor) {
  ASCIIWahl = 27;
  Load({""});
  Edit(Ctrl('O') + K("lx"));
  EXPECT_EQ(Text(), Lines{"\x1Bx"});
}

// Each case clears TextGeaendert, runs the command at column 2 of abc and checks the flag. The
// commands that delete, restore or insert text set it; a line jump, a jump mark and the ^O W
// switch leave it false.
TEST_F(EdCommTest, ChangingCommandsMarkTheTextChanged) {
  struct Case {
    const char* what;
    Keys keys;
    bool changed;
  };
  const std::vector<Case> cases = {
      {"^Q V", Ctrl('Q') + K("v"), true},   {"^Q Y", Ctrl('Q') + K("y"), true},
      {"^Q L", Ctrl('Q') + K("l"), true},   {"^O L", Ctrl('O') + K("l"), true},
      {"^J S", Ctrl('J') + K("s"), true},   {"^K S", Ctrl('K') + K("s"), true},
      {"^Q G", Ctrl('Q') + K("g\r"), false}, {"^K 1", Ctrl('K') + K("1"), false},
      {"^O W", Ctrl('O') + K("w"), false},
  };
  for (const Case& c : cases) {
    TextGeaendert = false;
    Load({"abc"});
    Edit(c.keys, 2);
    EXPECT_EQ(TextGeaendert, c.changed) << c.what;
  }
}

TEST_F(EdCommTest, LineJumpRemembersItsExpressionAndShowsTheCurrentLine) {
  Load(Numbered(300));
  // The second question stands on the line jumped to, so it names none.
  Edit(Ctrl('Q') + K("g250\r") + Ctrl('Q') + K("g\x1B"), 1, 1, 1);
  EXPECT_EQ(CtrlQGZiel, 250);
  EXPECT_EQ(CtrlQGZielStr, "250");
  EXPECT_GE(rec_->Showing("Zeilen/Spalten-Ausdruck eingeben: 250"), 1);
  EXPECT_EQ(rec_->Showing("(aktuelle Zeile"), 0);
  Edit(Ctrl('Q') + Ctrl('R') + Ctrl('Q') + K("g\x1B"), 1, 1, 250);
  EXPECT_EQ(rec_->Showing("Zeilen/Spalten-Ausdruck eingeben (aktuelle Zeile: 1): 250"), 1);
}

// A macro line is keys, an equals sign and the text to type. The lines are tried in order, and the
// first whose keys begin with those typed so far decides. With AB before A, Alt-A waits for the
// second key; with A before AB, q runs at once and b is typed. A second key that fits no line is
// swallowed, and Esc drops the started prefix. #65 types an A and ^M breaks the line.
TEST_F(EdCommTest, AltMacrosTheFirstLineWhoseKeysBeginWithTheTypedOnesDecides) {
  struct Case {
    const char* what;
    Lines macros;
    Keys keys;
    Lines expected;
  };
  const Keys altA = Ext(platform::kbAltA);
  const std::vector<Case> cases = {
      {"A B: Alt-A then b", {"AB=xy"}, altA + K("b"), {"xy"}},
      {"A B: Alt-A then Alt-B", {"AB=xy"}, altA + Ext(platform::kbAltB), {"xy"}},
      {"A B: Alt-A then Esc does nothing and stays", {"AB=xy"}, altA + K("\x1Bz"), {"z"}},
      {"A B: Alt-A then another key", {"AB=xy"}, altA + K("c"), {""}},
      {"A B before A: Alt-A waits", {"AB=xy", "A=q"}, altA + K("b"), {"xy"}},
      {"A before A B: Alt-A runs A at once", {"A=q", "AB=xy"}, altA + K("b"), {"qb"}},
      {"escapes in the definition", {"A=#65^M"}, altA, {"A", ""}},
      {"no macro", {"B=x"}, altA, {""}},
  };
  for (const Case& c : cases) {
    EraseList(AltCharListe);
    Macros(c.macros);
    Load({""});
    Edit(c.keys);
    EXPECT_EQ(Text(), c.expected) << c.what;
  }
}

// Keydateiladen reads a key file of the same kind of lines into the macros and returns 0 here. Put
// rewrites QX.KEY for each case, and the order of its lines decides just as in AltCharListe.
TEST_F(EdCommTest, EveryMacroOfAKeyFileRunsAndItsFirstFittingLineDecides) {
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string file;
    Keys keys;
    Lines expected;
  };
  const Keys altA = Ext(platform::kbAltA);
  const std::vector<Case> cases = {
      {"three lines, three macros", "1=ab\n2=cd\n3=ef\n",
       Ext(platform::kbAlt1) + Ext(121) + Ext(122), {"abcdef"}},
      {"A B before A: Alt-A waits", "AB=xy\nA=q\n", altA + K("b"), {"xy"}},
      {"A before A B: Alt-A runs A at once", "A=q\nAB=xy\n", altA + K("b"), {"qb"}},
  };
  for (const Case& c : cases) {
    dir.Put("QX.KEY", c.file);
    ASSERT_EQ(Keydateiladen(dir.Path("QX.KEY")), 0) << c.what;
    Load({""});
    Edit(c.keys);
    EXPECT_EQ(Text(), c.expected) << c.what;
  }
}

// #0 followed by a code pushes the extended key with that code. A macro that reaches its own key
// is stopped, whether directly, through another macro or through the chooser ^O B. The editor then
// reads the keyboard, so the typed z and the key after it still run, and nothing stays in
// TastaturPuffer.
TEST_F(EdCommTest, MacrosThatReachTheirOwnKeyStopAndTheKeyboardIsReadAgain) {
  struct Case {
    const char* what;
    Lines macros;
    Keys keys;
    Lines expected;
  };
  const Keys alt1 = Ext(platform::kbAlt1), alt2 = Ext(121);
  const std::vector<Case> cases = {
      {"a macro that calls itself", {"1=#0#120", "2=q"}, alt1 + K("z") + alt2, {"zq"}},
      {"two that call each other", {"2=#0#122", "3=#0#121", "1=q"}, alt2 + K("z") + alt1,
       {"zq"}},
      {"one through the Alt-key chooser", {"1=^OB^M", "ERKL 1=Eins", "2=q"},
       alt1 + K("z") + alt2, {"zq"}},
      {"a macro that calls another runs it where its key stands",
       {"1=a#0#121b", "2=#0#122", "3=cd"}, alt1, {"acdb"}},
  };
  for (const Case& c : cases) {
    EraseList(AltCharListe);
    Macros(c.macros);
    Load({""});
    Edit(c.keys);  // ended by Esc from the keyboard
    EXPECT_EQ(Text(), c.expected) << c.what;
    EXPECT_EQ(TastaturPuffer, "") << c.what;
  }
}

// Alt-1 is typed, then z. Eighty calls of a two-letter macro give 80 copies of ab. Eight calls of
// a macro that itself calls eight times give 64 a's. Only a macro that is still running is dropped
// when its key comes up, so calling the same macro twice in a row runs it twice.
TEST_F(EdCommTest, AMacroRunsEveryMacroItCallsAndOnlyOneAlreadyRunningIsDropped) {
  struct Case {
    const char* what;
    Lines macros;
    Lines expected;  // after Alt-1 and a typed z
  };
  const auto times = [](int n, const std::string& s) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const std::vector<Case> cases = {
      {"80 calls of another", {"1=" + times(80, "#0y"), "2=ab"}, {times(80, "ab") + "z"}},
      {"a tree of 64 leaves", {"1=" + times(8, "#0y"), "2=" + times(8, "#0z"), "3=a"},
       {times(64, "a") + "z"}},
      {"a chain", {"1=a#0y", "2=b#0z", "3=c"}, {"abcz"}},
      {"its own key: the keys before it stay", {"1=x#0#120"}, {"xz"}},
      {"its own key after the call's end", {"1=x#0#120y"}, {"xyz"}},
      {"back through another", {"1=a#0y", "2=b#0#120"}, {"abz"}},
      {"the same macro twice in a row is no loop", {"1=#0y#0y", "2=c"}, {"ccz"}},
      {"through the chooser", {"ERKL 1=Eins", "1=^OB^M"}, {"z"}},
      {"through the chooser, once", {"1=q^OB^M", "ERKL 1=Eins"}, {"qz"}},
  };
  for (const Case& c : cases) {
    EraseList(AltCharListe);
    Macros(c.macros);
    Load({""});
    Edit(Ext(platform::kbAlt1) + K("z"));
    EXPECT_EQ(Text(), c.expected) << c.what;
    EXPECT_EQ(TastaturPuffer, "") << c.what;
  }
}

// The copy keys are first run by hand to get the result of one copy, three lines. The macro adds a
// call of its own key, which is dropped, so the text equals that one copy.
TEST_F(EdCommTest, AMacroCopyingTheTextAndCallingItselfCopiesOnce) {
  const Keys copy = Ctrl('Q') + Ctrl('R') + Ctrl('K') + Ctrl('B') + Ctrl('Q') + Ctrl('C') +
                    Ctrl('K') + Ctrl('K') + Ctrl('K') + Ctrl('C');
  Load({"ab", "cd"});
  Edit(copy);
  const Lines once = Text();
  ASSERT_EQ(once.size(), 3u);

  EraseList(AltCharListe);
  Macros({"1=^QR^KB^QC^KK^KC#0#120"});
  Load({"ab", "cd"});
  Edit(Ext(platform::kbAlt1));
  EXPECT_EQ(Text(), once);
  EXPECT_EQ(TastaturPuffer, "");
}

// AnPuffer puts the pushed keys behind those waiting in TastaturPuffer, which keeps at most 255
// bytes, and ReadKeyPair empties the buffer before the scripted a. An extended key is a 0 byte and
// its scan code. 254 x plus Up makes 256 bytes, so Up goes whole rather than leaving its 0 alone.
// The bytes 0 0 0 H are a key with scan code 0 and then Up: after 253 x the first key fits whole,
// and after 252 x the third 0 would lose its H and goes too.
TEST_F(EdCommTest, TheCutAt255KeysNeverPartsAnExtendedKeyFromItsScanCode) {
  struct Case {
    const char* what;
    std::string waiting;
    std::string pushed;
    std::string read;  // then the typed a; an extended key as <scan>
  };
  const std::string x252(252, 'x'), x253(253, 'x'), x254(254, 'x');
  const std::string up("\0H", 2), zeroUp("\0\0\0H", 4);
  const std::vector<Case> cases = {
      {"252 and Up fit", x252, up, x252 + "<72>a"},
      {"253 and Up fit", x253, up, x253 + "<72>a"},
      {"254 and Up: Up goes whole", x254, up, x254 + "a"},
      {"the #0 before the cut is a scan code and stays", x253, zeroUp, x253 + "<0>a"},
      {"the #0 after #0 #0 goes", x252, zeroUp, x252 + "<0>a"},
  };
  for (const Case& c : cases) {
    TastaturPuffer = c.waiting;
    AnPuffer(c.pushed);
    platform::ScriptChars("a");
    std::string read;
    while (platform::ScriptRemaining() > 0) {
      // pair marks an extended key, whose scan code is in second; a plain key's character is in
      // first.
      const KeyPair k = ReadKeyPair(false);
      read += k.pair ? "<" + std::to_string(static_cast<uint8_t>(k.second)) + ">"
                     : std::string(1, k.first);
    }
    EXPECT_EQ(read, c.read) << c.what;
    EXPECT_TRUE(TastaturPuffer.empty()) << c.what;
  }
}

TEST_F(EdCommTest, AMacroTreeBeyondTheTypeAheadLosesWholeKeysOnly) {
  // Alt-1 calls Alt-2 84 times (168 keys); Alt-2 types aa and then 49 F8s,
  // which have no command (100 keys). Each run of Alt-2 goes in front of
  // the rest of Alt-1: the first does not fit, and the cut keeps Alt-2 and
  // 77 whole calls (254 keys: the #0 whose scan code it would cut goes
  // too); the later ones fit. So 78 runs type their a's and the typed z
  // reaches the text as a z.
  std::string calls, f8s;
  for (int i = 0; i < 84; ++i) calls += "#0y";
  for (int i = 0; i < 49; ++i) f8s += "#0#66";
  Macros({"1=" + calls, "2=aa" + f8s});
  Load({""});
  Edit(Ext(platform::kbAlt1) + K("z"));
  // 78 runs of aa give 156 a's, followed by the typed z.
  EXPECT_EQ(Text(), Lines{std::string(156, 'a') + "z"});
  EXPECT_EQ(TastaturPuffer, "");
}

// Each key string is set to a distinct text, so the typed line shows which string the key pushed.
TEST_F(EdCommTest, KeyStringsArePushed) {
  struct Case {
    const char* what;
    Keys keys;
    Lines expected;
  };
  F2String = "f2";
  F3String = "f3";
  AltF3String = "a3";
  AltF6String = "a6";
  CtrlKXString = "kx";
  CtrlKEString = "ke";
  const std::vector<Case> cases = {
      {"F2", Ext(platform::kbF2), {"f2"}},
      {"F3", Ext(platform::kbF3), {"f3"}},
      {"Alt-F3", Ext(106), {"a3"}},
      {"Alt-F6", Ext(109), {"a6"}},
      {"^K X", Ctrl('K') + K("x"), {"kx"}},
      {"^K E", Ctrl('K') + Ctrl('E'), {"ke"}},
  };
  for (const Case& c : cases) {
    Load({""});
    Edit(c.keys);
    EXPECT_EQ(Text(), c.expected) << c.what;
  }
  // Esc, Alt-F, Alt-E as the map browser sets it: the editor ends with the
  // browser's keys waiting.
  F2String = std::string("\x1B\0\x21\0\x12", 5);
  Load({"x"});
  // The old recorder goes before the new one is installed, as in EditIn. No Esc is added, because
  // the Esc pushed by F2 ends the editor.
  rec_.reset();
  rec_ = std::make_unique<KeyRecorder>(Ext(platform::kbF2));
  EditText(T_, x_, y_, z_, 1, 79, 25, true, "T");
  EXPECT_EQ(TastaturPuffer, std::string("\0\x21\0\x12", 4));
  // The keys behind the Esc stay in TastaturPuffer for whoever reads the keyboard next; clearing
  // the buffer keeps them out of the later tests.
  TastaturPuffer.clear();
}

// The keys a command pushes run where its key stands: in front of the rest
// of the macro that typed the key, in the order the command pushed them.
TEST_F(EdCommTest, TheKeysACommandPushesRunWhereItsKeyStandsInAMacro) {
  struct Case {
    const char* what;
    Lines macros;
    Lines expected;  // after Alt-1
  };
  // These texts make each pushed string show in the typed line between the macro's own letters.
  F2String = "f2";
  CtrlKXString = "kx";
  const std::vector<Case> cases = {
      {"F2's key string", {"1=Y#0#60Z"}, {"Yf2Z"}},
      {"^K X's key string", {"1=X^KXZ"}, {"XkxZ"}},
      {"the chooser's keys of a two-key macro", {"1=^OB^Mz", "ERKL AB=Zwei", "AB=cd"},
       {"cdz"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EraseList(AltCharListe);
    Macros(c.macros);
    Load({""});
    Edit(Ext(platform::kbAlt1));
    EXPECT_EQ(Text(), c.expected);
    EXPECT_EQ(TastaturPuffer, "");
  }
}

// A window that shows a failure or a message until any key is answered by
// the user: the rest of the macro that opened it is dropped, the typed key
// closes it and goes nowhere else.
TEST_F(EdCommTest, AMessageWindowStopsTheMacroUntilTheUsersKey) {
  // NOPE.TXT is never put in the scratch directory, so ^K R fails. Showed(1, ...) checks the wait
  // of the typed x, which still shows the window. Because the rest of the macro is dropped, Hallo
  // never reaches the text.
  ScratchDir dir;
  struct Case {
    const char* what;
    Lines text;
    std::string macro;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"^K R of a missing file", {""}, "A=^KR" + dir.Path("NOPE.TXT") + "#13Hallo",
       "Datei nicht gefunden. <Esc>"},
      {"^O O: the character's code", {"b"}, "A=^OOHallo", "ASCII-Code: 98"},
      {"^O H: the clock", {""}, "A=^OHHallo", " Uhr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EraseList(AltCharListe);
    Macros({c.macro});
    Load(c.text);
    Edit(Ext(platform::kbAltA) + K("x"));
    EXPECT_TRUE(rec_->Showed(1, c.shown));  // the wait of the typed x
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(TastaturPuffer, "");
  }
}

// Each topic is a line starting with @ followed by its text. F1 picks the topic by where it is
// pressed: the ^Q menu, plain text or the space behind the line end, a control word, or a
// bookmark.
TEST_F(EdCommTest, HelpInAMenuAndOnTheCursor) {
  ScratchDir dir;
  dir.Put("QX.HLP",
          "@Ctrl-Q-Befehle\r\nDie Q-Hilfe\r\n@Editierebene\r\nDie Ebene\r\n"
          "@Steuerzeichen\r\nDie Zeichen\r\n@Sprungmarken\r\nDie Marken\r\n");
  Hilfsinit(dir.Path("QX.HLP"));
  struct Case {
    const char* what;
    Lines text;
    int32_t x;
    Keys keys;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"F1 in ^Q", {"abc"}, 1, Ctrl('Q') + Ext(platform::kbF1), "Die Q-Hilfe"},
      {"F1 on text", {"abc"}, 1, Ext(platform::kbF1), "Die Ebene"},
      {"F1 behind the line", {"abc"}, 9, Ext(platform::kbF1), "Die Ebene"},
      {"F1 on a control word", {"a\x1C" "FTb"}, 3, Ext(platform::kbF1), "Die Zeichen"},
      {"F1 on a bookmark", {"a" + kBookmark}, 2, Ext(platform::kbF1), "Die Marken"},
      {"Shift-F1: the viewer takes it for its index", {"abc"}, 1, Ext(platform::kbShiftF1),
       "Stichwort-Index"},
  };
  for (const Case& c : cases) {
    Load(c.text);
    Edit(c.keys + K("\x1B"), c.x);
    // The wait after F1 is the help viewer's.
    EXPECT_TRUE(rec_->Showed(c.keys.size(), c.shown)) << c.what;
    EXPECT_EQ(Text(), c.text) << c.what;
  }
  // Drops the loaded help so that later tests start without it.
  ResetHelp();
}

TEST_F(EdCommTest, ShiftF1AndAltF1WithoutAHelpFile) {
  // No help file at the start: the key handed on for the viewer is dropped
  // (read again, it would come back for ever).
  ScratchDir dir;
  // The recorder is installed before Hilfsinit so that the not-found window it opens is answered
  // with Esc.
  rec_ = std::make_unique<KeyRecorder>(Keys{}, KeyRecorder::WhenDone::AnswerEsc);
  Hilfsinit(dir.Path("GUB.HLP"));
  EXPECT_GT(rec_->Showing("nicht gefunden"), 0);
  for (uint8_t scan : {platform::kbShiftF1, platform::kbAltF1}) {
    Load({"abc"});
    Edit(Ext(scan) + K("x"));
    // int{scan} prints the scan code as a number rather than as a character.
    EXPECT_EQ(Text(), Lines{"xabc"}) << int{scan};
    EXPECT_EQ(TastaturPuffer, "") << int{scan};
  }
  ResetHelp();
}

// Zeilenschluss and Dateischluss are decimal byte codes separated by blanks. The line end goes
// between lines but not after the last one; the file end goes after everything. With RohSave,
// lines holding a dot command are left out unless they are the last line. Jump marks are never
// written, and an empty list gives an empty file.
TEST_F(EdCommTest, SchreibTextBytes) {
  ScratchDir dir;
  struct Case {
    const char* what;
    Lines text;
    bool roh;
    const char* zeilenschluss;
    const char* dateischluss;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"CR LF between lines, none at the end", {"a", "b"}, false, "13 10", "", "a\r\nb"},
      {"an empty last line", {"a", ""}, false, "13 10", "", "a\r\n"},
      {"the file end", {"a"}, false, "10", "26", "a\x1A"},
      {"RohSave leaves out dot-command lines but the last", {".PA", "x", "  .pa 5"}, true, "10",
       "", "x\n  .pa 5"},
      {"without RohSave they stay", {".PA", "x"}, false, "10", "", ".PA\nx"},
      {"marks are not saved", {"a\x1C!1b"}, false, "10", "", "ab"},
      {"an empty list", {}, false, "13 10", "", ""},
  };
  for (const Case& c : cases) {
    EdKfg.RohSave = c.roh;
    EdKfg.Zeilenschluss = c.zeilenschluss;
    EdKfg.Dateischluss = c.dateischluss;
    Load(c.text);
    platform::TextFile f;
    platform::Assign(f, dir.Path("OUT.TXT"));
    SchreibText(f, T_);
    // An IOResult of 0 means SchreibText's writes all succeeded.
    EXPECT_EQ(platform::IOResult(), 0) << c.what;
    EXPECT_EQ(dir.Get("OUT.TXT"), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace gub::test
