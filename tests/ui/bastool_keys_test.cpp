// The key reader, questions, cursor shape, tone and scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using platform::CharKey;
using platform::DosKey;
using platform::ExtKey;

using BasToolKeys = test::ScreenTest;

// Codes shows each character as its code, separated by blanks, so a failure shows NUL and control
// characters readably; for example "\x11\x13" gives "17 19".
std::string Codes(const std::string& s) {
  std::string r;
  for (char c : s) r += (r.empty() ? "" : " ") + std::to_string(Ord(c));
  return r;
}

struct KeyCase {
  const char* name;
  DosKey key;
  // For a key that turns into two characters, the second one is held in the type-ahead buffer
  // until it is read.
  std::string delivered;  // every character the one key gives, in order
};

// One keyboard key gives these characters; any second one comes from the
// type-ahead (the script holds nothing more, so a keyboard read would throw).
const std::vector<KeyCase> kKeyCases = {
    {"Up", ExtKey(72), "\x05"},
    {"Down", ExtKey(80), "\x18"},
    {"Left", ExtKey(75), "\x13"},
    {"Right", ExtKey(77), "\x04"},
    {"PgUp", ExtKey(73), "\x12"},
    {"PgDn", ExtKey(81), "\x03"},
    {"Ins", ExtKey(82), "\x16"},
    {"Del", ExtKey(83), "\x07"},
    {"Ctrl-Left", ExtKey(115), "\x01"},
    {"Ctrl-Right", ExtKey(116), "\x06"},
    {"Home", ExtKey(71), "\x11\x13"},
    {"End", ExtKey(79), "\x11\x04"},
    {"Ctrl-PgUp", ExtKey(132), "\x11\x12"},
    {"Ctrl-PgDn", ExtKey(118), "\x11\x03"},
    {"Ctrl-Home", ExtKey(119), "\x11\x05"},
    {"Ctrl-End", ExtKey(117), "\x11\x18"},
    {"Shift-Up stays Up", ExtKey(72, true), "\x05"},
    {"F1", ExtKey(59), std::string("\0;", 2)},
    {"Alt-X", ExtKey(45), std::string("\0-", 2)},
    {"Shift-F1", ExtKey(84, true), std::string("\0T", 2)},
    {"Shift 1 = End", CharKey('1', true), "\x11\x04"},
    {"Shift 2 = Down", CharKey('2', true), "\x18"},
    {"Shift 3 = PgDn", CharKey('3', true), "\x03"},
    {"Shift 4 = Left", CharKey('4', true), "\x13"},
    {"Shift 5 stays", CharKey('5', true), "5"},
    {"Shift 6 = Right", CharKey('6', true), "\x04"},
    {"Shift 7 = Home", CharKey('7', true), "\x11\x13"},
    {"Shift 8 = Up", CharKey('8', true), "\x05"},
    {"Shift 9 = PgUp", CharKey('9', true), "\x12"},
    {"Shift 0 stays", CharKey('0', true), "0"},
    {"7 without Shift", CharKey('7'), "7"},
    {"Shift A", CharKey('A', true), "A"},
    {"control character", CharKey(19), "\x13"},
    {"Esc", CharKey(27), "\x1b"},
    {"umlaut", CharKey(132), "\x84"},
};

// Each case starts with an empty script and an empty type-ahead buffer, so one key cannot leak
// into the next case.
TEST_F(BasToolKeys, TranslatesEachKey) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    TastaturPuffer.clear();
    platform::ScriptKey(c.key);
    std::string got;
    // The loop reads exactly as many characters as expected; if the translation produced more,
    // they stay queued and the emptiness check below fails.
    for (std::size_t i = 0; i < c.delivered.size(); ++i) got += GiveChar();
    EXPECT_EQ(Codes(got), Codes(c.delivered));
    // ShiftPressed must follow the shift flag of the key just read.
    EXPECT_EQ(ShiftPressed, c.key.shift);
    EXPECT_TRUE(TastaturPuffer.empty());
  }
}

// LiesZeichen gives Home as ^Q now and queues ^S as typed-ahead text, so the second half never
// touches the keyboard script and 'z' stays unread.
TEST_F(BasToolKeys, HomeQueuesCtrlSWithoutTouchingTheKeyboard) {
  platform::ScriptExtended(platform::kbHome);
  platform::ScriptChars("z");
  char c = 0;
  LiesZeichen(c);
  EXPECT_EQ(c, '\x11');
  EXPECT_EQ(TastaturPuffer, "\x13");
  EXPECT_EQ(platform::ScriptRemaining(), 1u);
  LiesZeichen(c);
  EXPECT_EQ(c, '\x13');
  EXPECT_EQ(platform::ScriptRemaining(), 1u);
  EXPECT_EQ(GiveChar(), 'z');
}

// Characters in the type-ahead buffer are read before the keyboard, without keypad translation,
// and leave ShiftPressed as the last real key set it.
TEST_F(BasToolKeys, TypeAheadComesFirstUntranslatedAndKeepsShift) {
  platform::ScriptKey(CharKey('a', true));
  GiveChar();
  // The shifted 'a' sets ShiftPressed; the later checks show that reading queued characters leaves
  // it unchanged.
  ASSERT_TRUE(ShiftPressed);

  TastaturPuffer = "X7";
  platform::ScriptKey(CharKey('b'));
  EXPECT_EQ(GiveChar(), 'X');
  EXPECT_TRUE(ShiftPressed);
  EXPECT_EQ(GiveChar(), '7');  // no keypad translation for queued characters
  EXPECT_TRUE(ShiftPressed);
  EXPECT_EQ(platform::ScriptRemaining(), 1u);

  // Only a key really read from the keyboard sets ShiftPressed again, here to false.
  EXPECT_EQ(GiveChar(), 'b');
  EXPECT_FALSE(ShiftPressed);
}

TEST_F(BasToolKeys, AKeyKnowsTheMacrosItCameFromAndPassesThemToWhatIsPushedAfterIt) {
  // Each macro run points to the run that started it, so CameFrom can follow the chain; "2" was
  // started by "1".
  const KeyOrigin one = std::make_shared<const MacroRun>(MacroRun{"1", nullptr});
  const KeyOrigin two = std::make_shared<const MacroRun>(MacroRun{"2", one});
  TastaturPuffer.Push("a", two);
  TastaturPuffer += "b";  // before any key: as typed
  platform::ScriptExtended(platform::kbF1);

  EXPECT_EQ(GiveChar(), 'a');
  // 'a' was pushed with run "2", so it counts as coming from both "2" and "1", but not from "3".
  EXPECT_TRUE(CameFrom(LastKeyOrigin(), "1"));
  EXPECT_TRUE(CameFrom(LastKeyOrigin(), "2"));
  EXPECT_FALSE(CameFrom(LastKeyOrigin(), "3"));
  TastaturPuffer.insert(0, "c");  // pushed by the command "a" ran
  EXPECT_EQ(GiveChar(), 'c');
  EXPECT_TRUE(CameFrom(LastKeyOrigin(), "2"));
  EXPECT_EQ(GiveChar(), 'b');
  // 'b' was appended with += before any key was read, so it has no origin and counts as typed.
  EXPECT_EQ(LastKeyOrigin(), nullptr);

  GiveChar();
  GiveChar();  // F1 from the keyboard, its scan code queued behind it
  // Both halves of a keyboard key have no origin.
  EXPECT_EQ(LastKeyOrigin(), nullptr);
  TastaturPuffer.Push("d", two);
  EXPECT_EQ(GiveChar(), 'd');
  // A character pushed with Push carries the origin it was pushed with.
  EXPECT_EQ(LastKeyOrigin(), two);
  TastaturPuffer = "e";
  // Cut with a length beyond the end leaves the text unchanged.
  TastaturPuffer.Cut(300);
  EXPECT_EQ(TastaturPuffer, "e");
  EXPECT_EQ(GiveChar(), 'e');
  // Text assigned after 'd' was read takes the origin of that last character, run "2".
  EXPECT_EQ(LastKeyOrigin(), two);
}

// Each character read moves LetztesZeichen into VorletztesZeichen: 'a' gives (a, 0), F1's NUL
// gives (0, a), and its scan code gives (';', 0).
TEST_F(BasToolKeys, LastTwoCharactersFollowEveryDelivery) {
  EXPECT_EQ(LetztesZeichen, 0);
  EXPECT_EQ(VorletztesZeichen, 0);
  platform::ScriptChars("a");
  platform::ScriptExtended(platform::kbF1);
  char c = 0;
  ReadChar(c);
  EXPECT_EQ(LetztesZeichen, 'a');
  EXPECT_EQ(VorletztesZeichen, 0);
  ReadChar(c);
  EXPECT_EQ(LetztesZeichen, 0);
  EXPECT_EQ(VorletztesZeichen, 'a');
  ReadChar(c);
  EXPECT_EQ(LetztesZeichen, ';');
  EXPECT_EQ(VorletztesZeichen, 0);
  // Esc reports true only when the last character read was code 27; F1's scan code ';' is not Esc.
  EXPECT_FALSE(EscPressed());

  TastaturPuffer = "\x1b";
  ReadChar(c);
  EXPECT_TRUE(EscPressed());
}

// WarteAufEsc skips 'a' and takes the extended key as a whole, so its scan code 27 does not end
// the wait; the real Esc does, and 'z' stays in the script.
TEST_F(BasToolKeys, WaitForEscTakesAnExtendedKeyAsOneKey) {
  platform::ScriptChars("a");
  platform::ScriptExtended(27);  // an extended key whose scan code is 27 is no Esc
  platform::ScriptChars("\x1bz");
  WarteAufEsc();
  EXPECT_EQ(platform::ScriptRemaining(), 1u);
  EXPECT_TRUE(TastaturPuffer.empty());
}

TEST_F(BasToolKeys, WaitForKeyReadsTheScanCodeToo) {
  platform::ScriptExtended(platform::kbF1);
  platform::ScriptChars("z");
  WarteaufTaste();
  // Both halves of F1 are used up by one wait, so nothing is left queued and 'z' is still in the
  // script.
  EXPECT_TRUE(TastaturPuffer.empty());
  EXPECT_EQ(platform::ScriptRemaining(), 1u);

  WarteaufTaste();
  // The second wait reads the plain key 'z'.
  EXPECT_EQ(LetztesZeichen, 'z');
}

// A window closed by any key is closed by a key the user types: what a
// command pushed before it (a key string's or macro's rest) is dropped, the
// half of a typed key the key reader keeps answers it.
TEST_F(BasToolKeys, WaitForKeyIsAnsweredByTheUserNotByPushedKeys) {
  struct Case {
    const char* what;
    std::vector<DosKey> typedBefore;  // read before the wait
    std::string pushed;
    std::size_t typedLeft;  // keys of the script the wait leaves
  };
  const std::vector<Case> cases = {
      {"a macro's rest", {}, "Hallo", 1},
      {"an extended key pushed", {}, std::string("\0<", 2), 1},
      {"a key string's rest after a typed key", {CharKey('a')}, "\x1bS\r", 1},
      {"the second half of a typed Home answers it", {ExtKey(platform::kbHome)}, "x", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the module's start state and a fresh script, so queued text from one
    // case cannot answer the next.
    ResetBasTool();
    platform::ScriptReset();
    for (const DosKey& k : c.typedBefore) platform::ScriptKey(k);
    platform::ScriptChars("qr");
    // Reading the earlier key first means that for Home its ^S half is already queued before the
    // pushed text is added.
    if (!c.typedBefore.empty()) GiveChar();
    TastaturPuffer += c.pushed;
    // In the first three cases the wait drops the pushed text and reads 'q', so 'r' is left; in
    // the Home case the queued ^S answers it, so both 'q' and 'r' are left.
    WarteaufTaste();
    EXPECT_EQ(TastaturPuffer, "");
    EXPECT_EQ(platform::ScriptRemaining(), c.typedLeft);
  }
}

// ReadKeyPair takes the scan code after a NUL, and takes the key after ^Q only when ctrlQ is set;
// otherwise it returns the single key with pair false.
TEST_F(BasToolKeys, AKeyPairTakesTheSecondKeyAfterNulAndWithCtrlQAfterCtrlQ) {
  struct Case {
    const char* name;
    bool ctrlQ;
    std::string script;  // "" stands for F1
    char first;
    char second;
    bool pair;
  } cases[] = {
      {"a character", true, "a", 'a', 0, false},
      {"an extended key", false, "", 0, ';', true},  // F1's scan code 59
      {"^Q alone", false, "\x11", '\x11', 0, false},
      {"^Q and its key", true, "\x11y", '\x11', 'y', true},
  };
  for (const Case& c : cases) {
    if (c.script.empty()) {
      platform::ScriptExtended(platform::kbF1);
    } else {
      platform::ScriptChars(c.script);
    }
    platform::ScriptChars("z");
    const KeyPair k = ReadKeyPair(c.ctrlQ);
    EXPECT_EQ(k.first, c.first) << c.name;
    EXPECT_EQ(k.second, c.second) << c.name;
    EXPECT_EQ(k.pair, c.pair) << c.name;
    // The 'z' placed after each case must still be the next character, which proves that
    // ReadKeyPair read no further key.
    EXPECT_EQ(GiveChar(), 'z') << c.name;  // nothing more was read
  }
}

struct YesCase {
  const char* name;
  const char* ja;
  const char* nein;
  std::vector<DosKey> keys;
  bool expected;
};

// YesSir reads keys until one of them, upper-cased, is in the yes list or the no list. Esc counts
// as no, and extended keys are skipped whole.
TEST_F(BasToolKeys, YesSirAnswersByTheLists) {
  const std::vector<YesCase> cases = {
      {"(J/n): j", "jy\r", "n", {CharKey('j')}, true},
      {"(J/n): capital Y", "jy\r", "n", {CharKey('Y')}, true},
      {"(J/n): Enter", "jy\r", "n", {CharKey('\r')}, true},
      {"(J/n): n", "jy\r", "n", {CharKey('N')}, false},
      {"(j/N): Enter", "jy", "n\r", {CharKey('\r')}, false},
      {"Esc is no", "jy", "n", {CharKey(27)}, false},
      {"other keys ignored", "jy", "n", {CharKey('x'), CharKey('\r'), CharKey('y')}, true},
      {"extended keys ignored (scan 74 is a J)", "jy", "n",
       {ExtKey(platform::kbAltJ), ExtKey(74), CharKey('n')}, false},
      {"a key in both lists is yes", "j", "j", {CharKey('j')}, true},
      {"umlaut upper-cased", "\x84", "n", {CharKey(132)}, true},  // ä
  };
  for (const YesCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptReset();
    TastaturPuffer.clear();
    for (const DosKey& k : c.keys) platform::ScriptKey(k);
    // The yes list is checked first, so a key in both lists counts as yes; 'Y' matches "jy" and
    // 'N' matches "n" through the upper-casing.
    EXPECT_EQ(YesSir(c.ja, c.nein), c.expected);
    // Every scripted key must be used up: ignored keys are read and dropped, not left behind.
    EXPECT_EQ(platform::ScriptRemaining(), 0u);
  }
  // Ignored keys do not ring the bell.
  EXPECT_EQ(platform::BellCount(), 0);
}

TEST_F(BasToolKeys, BeepRingsOnce) {
  Beep();
  EXPECT_EQ(platform::BellCount(), 1);
}

TEST_F(BasToolKeys, CursorShapeIsReadAtStartAndSwitched) {
  platform::SetCursorShape(6, 7);
  // BasToolUnitInit reads the cursor shape that is set at the moment, 6 to 7, into CursOben and
  // CursUnten, and marks the cursor as on.
  BasToolUnitInit();
  EXPECT_EQ(CursOben, 6);
  EXPECT_EQ(CursUnten, 7);
  EXPECT_TRUE(CursorActive);

  CursorOff();
  // CursorOff hides the cursor with the shape 31 to 0 and keeps the stored shape, so that CursorOn
  // can bring it back.
  EXPECT_EQ(platform::CursorShapeFirst(), 31);
  EXPECT_EQ(platform::CursorShapeLast(), 0);
  EXPECT_FALSE(platform::CursorVisible());
  EXPECT_FALSE(CursorActive);

  CursorForm(0, 7);  // stores and sets the shape, but leaves CursorActive
  EXPECT_EQ(CursOben, 0);
  EXPECT_EQ(platform::CursorShapeFirst(), 0);
  EXPECT_FALSE(CursorActive);

  CursorOff();
  // CursorOn sets the shape stored by CursorForm again, 0 to 7, and not the shape read at start.
  CursorOn();
  EXPECT_EQ(platform::CursorShapeFirst(), 0);
  EXPECT_EQ(platform::CursorShapeLast(), 7);
  EXPECT_TRUE(platform::CursorVisible());
  EXPECT_TRUE(CursorActive);

  // The values 99 show that SaveCursorForm writes both outputs.
  uint8_t oben = 99, unten = 99;
  SaveCursorForm(oben, unten);
  EXPECT_EQ(oben, 0);
  EXPECT_EQ(unten, 7);
}

TEST_F(BasToolKeys, ScrollMovesTheCurrentWindowOnly) {
  // Column 3 of rows 1 to 4 holds A to D in attribute 7; the window covers columns 2 to 10 and
  // rows 1 to 3, so row 4 and column 1 lie outside it.
  for (int y = 1; y <= 4; ++y) platform::PutCell(3, y, 'A' + y - 1, 7);
  platform::Window(2, 1, 10, 3);
  platform::TextAttr = 0x1F;

  Scroll(NachOben);
  EXPECT_EQ(platform::CharAt(3, 1), 'B');
  EXPECT_EQ(platform::CharAt(3, 2), 'C');
  EXPECT_EQ(platform::CharAt(3, 3), ' ');
  // The row freed by scrolling is filled with blanks in the current TextAttr, not in the old
  // attribute.
  EXPECT_EQ(platform::AttrAt(3, 3), 0x1F);
  EXPECT_EQ(platform::AttrAt(1, 3), 7);    // left of the window
  EXPECT_EQ(platform::CharAt(3, 4), 'D');  // below the window

  Scroll(NachUnten);
  // Scrolling down moves the rows B, C and blank back down by one, so a new blank row appears at
  // the top of the window and row 4 still keeps D.
  EXPECT_EQ(platform::CharAt(3, 1), ' ');
  EXPECT_EQ(platform::AttrAt(3, 1), 0x1F);
  EXPECT_EQ(platform::CharAt(3, 2), 'B');
  EXPECT_EQ(platform::CharAt(3, 3), 'C');
  EXPECT_EQ(platform::CharAt(3, 4), 'D');
}

}  // namespace
}  // namespace gub
