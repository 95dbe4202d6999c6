// The grid menu and the list menu, on the screen with scripted keys.
#include "ui/menue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::AttrAt;
using platform::CharKey;
using platform::DosKey;
using platform::ExtKey;
using platform::RowText;

// Screen fixture that scripts keystrokes and then runs either the grid menu (Grid) or the list
// menu (List). List builds its lines in list_, and TearDown erases them after each test.
class MenueTest : public test::ScreenTest {
 protected:
  void TearDown() override {
    // The list is erased before the screen fixture tears down. list_ is the only field, and a test
    // may leave lines in it after its last List call.
    EraseList(list_);
    ScreenTest::TearDown();
  }

  void Script(const std::vector<DosKey>& keys) {
    // The reset comes first, so keys left from an earlier menu in the same test cannot be read by
    // the next one. The new keys are then queued in the given order.
    platform::ScriptReset();
    for (const DosKey& k : keys) platform::ScriptKey(k);
  }

  // A grid menu over items from (1, 1) of the screen, cells 10 wide.
  uint16_t Grid(const std::vector<std::string>& items, uint16_t columns, uint16_t start,
                const std::vector<DosKey>& keys, bool noReturn = false) {
    Script(keys);
    // wahl is both input and output. It carries the start item in and the result out: the chosen
    // item, 0 on Esc, or an item number plus flag bits (see GridFlags).
    uint16_t wahl = start;
    // Records of 81 bytes hold 80 characters, so no item text here is cut.
    // ItemRecordsCutTheirTexts shows what a short record does.
    AuswahlN(1, 1, 10, columns, 81, items, static_cast<uint16_t>(items.size()), wahl, noReturn);
    // Every case ends in a key that closes the menu. A leftover key therefore means the menu
    // returned early.
    EXPECT_EQ(platform::ScriptRemaining(), 0u) << "the menu ended before all keys were read";
    return wahl;
  }

  // Runs the list menu with cells 10 wide and an empty last argument. The F1 case shows that this
  // means no help topic. Returns the chosen line number, 0 on Esc, or the start unchanged when
  // there are no lines.
  int32_t List(const std::vector<std::string>& lines, int16_t rows, int16_t columns, int32_t start,
               const std::vector<DosKey>& keys, bool at_once = false) {
    // One test may call List several times. Erasing first keeps each call's list to exactly the
    // given lines.
    EraseList(list_);
    // AppendLine starts from the null list_, so an empty vector leaves list_ null.
    for (const std::string& l : lines) AppendLine(list_, l);
    Script(keys);
    int32_t w = start;
    ListMenueH(1, 1, rows, columns, 10, list_, w, at_once, "");
    EXPECT_EQ(platform::ScriptRemaining(), 0u) << "the menu ended before all keys were read";
    return w;
  }

  // Null is the empty list. AppendLine grows it, and EraseList returns it to this state.
  TextListe list_ = nullptr;
};

// Builds "Punkt 1" to "Punkt n", or an empty vector for n below 1. Every item starts with P, so no
// letter picks out a single item.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> items;
  for (int i = 1; i <= n; ++i) items.push_back("Punkt " + std::to_string(i));
  return items;
}

// Enter is a carriage return and Esc is character 27. The arrow keys are extended keys.
const DosKey kEnter = CharKey('\r');
const DosKey kEsc = CharKey(27);
const DosKey kUp = ExtKey(platform::kbUp);
const DosKey kDown = ExtKey(platform::kbDown);
const DosKey kLeft = ExtKey(platform::kbLeft);
const DosKey kRight = ExtKey(platform::kbRight);

// ---- Grid menu: movement --------------------------------------------------------

TEST_F(MenueTest, GridMovement) {
  struct Case {
    const char* name;
    int items, columns, start;
    std::vector<DosKey> keys;
    uint16_t expected;
  };
  // Items fill the grid by column. With 13 items in 2 columns, column 1 holds items 1 to 7 and
  // column 2 holds 8 to 13. Right from 3 gives 10, and left from 12 gives 5. Right from 10, at row
  // 3 of the last column, wraps to row 4 of column 1, which is item 4. With 7 items in 3 columns
  // the columns hold 1-3, 4-6 and 7. So right from 5 finds nothing in row 2 of column 3 and wraps
  // to 3, and left from 3 goes to 5.
  const std::vector<Case> cases = {
      // 13 items in 2 columns: 7 rows.
      {"right from the last row with nothing to its right stays", 13, 2, 7, {kRight, kEnter}, 7},
      {"right from the last column goes to the next row", 13, 2, 10, {kRight, kEnter}, 4},
      {"right in the first column", 13, 2, 3, {kRight, kEnter}, 10},
      {"left from the first column to the previous row", 13, 2, 4, {kLeft, kEnter}, 10},
      {"left from item 1 stays", 13, 2, 1, {kLeft, kEnter}, 1},
      {"left in the last column", 13, 2, 12, {kLeft, kEnter}, 5},
      // 7 items in 3 columns: the last column is short.
      {"right over a short last column", 7, 3, 5, {kRight, kEnter}, 3},
      {"left into a short last column", 7, 3, 3, {kLeft, kEnter}, 5},
      {"up", 13, 2, 5, {kUp, kEnter}, 4},
      {"up from item 1 stays", 13, 2, 1, {kUp, kEnter}, 1},
      {"down", 13, 2, 5, {kDown, kEnter}, 6},
      {"down from the last item stays", 13, 2, 13, {kDown, kEnter}, 13},
      {"blank goes on", 13, 2, 5, {CharKey(' '), kEnter}, 6},
      {"blank wraps to the first", 13, 2, 13, {CharKey(' '), kEnter}, 1},
      {"PgUp and Home go to the first", 13, 2, 9, {ExtKey(platform::kbPgUp), kEnter}, 1},
      {"Home", 13, 2, 9, {ExtKey(platform::kbHome), kEnter}, 1},
      {"PgDn and End go to the last", 13, 2, 2, {ExtKey(platform::kbPgDn), kEnter}, 13},
      {"End", 13, 2, 2, {ExtKey(platform::kbEnd), kEnter}, 13},
      {"^Q with another key does nothing", 13, 2, 2, {CharKey(17), CharKey('x'), kEnter}, 2},
      {"a start beyond the items is clamped", 5, 1, 200, {kEnter}, 5},
      {"start 0 is item 1", 5, 1, 0, {kEnter}, 1},
      {"Esc gives 0", 5, 1, 3, {kEsc}, 0},
  };
  // Each case scripts its own keys and starts a fresh menu. The trace names the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Grid(Numbered(c.items), static_cast<uint16_t>(c.columns),
                   static_cast<uint16_t>(c.start), c.keys),
              c.expected);
  }
}

TEST_F(MenueTest, GridFlags) {
  struct Case {
    const char* name;
    int columns;  // of 3 items: 1 is a column, 3 a row
    std::vector<DosKey> keys;
    uint16_t expected;
  };
  // Leaving a single column or a single row returns the item plus a flag instead of moving. 256 is
  // for left or up, 512 for right or down. F1 or '?' adds 0x8000, and ^Y (character 25) adds
  // 0x4000. For example, Down then Left in one column gives 2 + 256 = 258.
  const std::vector<Case> cases = {
      {"left out of a column", 1, {kDown, kLeft}, 2 + 256},
      {"right out of a column", 1, {kRight}, 1 + 512},
      {"up out of a row", 3, {kRight, kUp}, 2 + 256},
      {"down out of a row", 3, {kDown}, 1 + 512},
      {"left in a row moves", 3, {kRight, kRight, kLeft, kEnter}, 2},
      {"F1", 1, {kDown, ExtKey(platform::kbF1)}, 2 + 0x8000},
      {"question mark", 1, {CharKey('?')}, 1 + 0x8000},
      {"^Y", 1, {kDown, kDown, CharKey(25)}, 3 + 0x4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Grid({"Eins", "Zwei", "Drei"}, static_cast<uint16_t>(c.columns), 1, c.keys),
              c.expected);
  }
}

// ---- Grid menu: hot letters, inactive items, short cuts --------------------------

TEST_F(MenueTest, HotLetters) {
  // A star marks the hot letter; otherwise it is the first letter. "SC 112" gives Plus the short
  // cut of character 112, which is 'p', its own hot letter.
  const std::vector<std::string> items = {"*Laden", "Na*mensdatei", "Quit", "Lager",
                                          "Plus;SC 112"};
  struct Case {
    const char* name;
    uint16_t start;
    std::vector<DosKey> keys;
    bool noReturn;
    uint16_t expected;
  };
  // Letters match either case. The search begins after the bar and wraps round. From item 1, 'l'
  // skips Laden and lands on Lager (4). From 4, two 'l' presses go to 1 and then back to 4.
  // "Na*mensdatei" answers only to 'm'.
  const std::vector<Case> cases = {
      {"a hot letter only moves the bar", 1, {CharKey('m'), kEnter}, false, 2},
      {"the bar moved, Esc still gives 0", 1, {CharKey('m'), kEsc}, false, 0},
      {"with NoReturn it chooses", 1, {CharKey('M')}, true, 2},
      {"without a star the first letter", 1, {CharKey('q')}, true, 3},
      {"the search starts behind the bar", 1, {CharKey('l'), kEnter}, false, 4},
      {"and wraps to the bar itself", 4, {CharKey('l'), CharKey('l'), kEnter}, false, 4},
      {"the highlighted item's letter does not end it", 3, {CharKey('q'), kEsc}, false, 0},
      {"a letter no item has does nothing", 3, {CharKey('z'), kEnter}, false, 3},
      {"the letter after the star, not the first", 1, {CharKey('n'), kEnter}, false, 1},
      {"a short cut on its own hot letter chooses", 1, {CharKey('p')}, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One column, so the arrow keys move through the items in order.
    EXPECT_EQ(Grid(items, 1, c.start, c.keys, c.noReturn), c.expected);
  }
}

TEST_F(MenueTest, InactiveItemsAreSkipped) {
  // ";A-" makes Beta and Delta inactive. Delta also has the F3 short cut, which must not fire
  // while it is inactive.
  const std::vector<std::string> items = {"Alpha", "Beta;A-", "Gamma", "Delta;SC 0 61;A-"};
  // Down from 1 skips Beta and lands on Gamma.
  EXPECT_EQ(Grid(items, 1, 1, {kDown, kEnter}), 3);
  EXPECT_EQ(Grid(items, 1, 3, {kUp, kEnter}), 1);
  EXPECT_EQ(Grid(items, 1, 2, {kEnter}), 3);           // a start on it moves on
  EXPECT_EQ(Grid(items, 1, 1, {CharKey('b'), kEnter}), 1);  // its hot letter is ignored
  EXPECT_EQ(Grid(items, 1, 1, {ExtKey(platform::kbF3), kEnter}), 1);  // and its short cut
  // PgDn aims at Delta, which is inactive, so the bar stays on Gamma, the last active item.
  EXPECT_EQ(Grid(items, 1, 3, {ExtKey(platform::kbPgDn), kEnter}), 3);

  std::vector<std::string> active = items;
  // MakeActive changes Beta's ";A-" to ";A+", so Down now stops on it.
  active[1] = MakeActive(active[1]);
  EXPECT_EQ(Grid(active, 1, 1, {kDown, kEnter}), 2);
}

TEST_F(MenueTest, MenuWithoutActiveItemReturnsZeroAtOnce) {
  // The menu returns 0 without reading a key. The empty script and Grid's leftover-key check show
  // that.
  EXPECT_EQ(Grid({"A;A-", "B;A-"}, 1, 1, {}), 0);
  // The label is shown without its ";A-" part.
  EXPECT_EQ(RowText(1).substr(0, 2), "A ");  // still drawn
}

TEST_F(MenueTest, ItemShortCuts) {
  const std::vector<std::string> items = {"Laden", "Diskmenue;SC 0 61/0 61;SC 0 60/0 60",
                                          "Plus;SC 43"};
  // Text after "/" in a short cut is put into TastaturPuffer as a zero byte and the key code. The
  // F3 that chose the item is therefore read again by whoever reads next.
  EXPECT_EQ(Grid(items, 1, 1, {ExtKey(platform::kbF3)}), 2);
  EXPECT_EQ(TastaturPuffer, std::string("\0=", 2));  // F3 is read again next

  // Cleared so each check sees only what its own menu queued.
  TastaturPuffer.clear();
  EXPECT_EQ(Grid(items, 1, 1, {ExtKey(platform::kbF2)}), 2);
  EXPECT_EQ(TastaturPuffer, std::string("\0<", 2));

  TastaturPuffer.clear();
  // "SC 43" is a character short cut without "/", so nothing is queued.
  EXPECT_EQ(Grid(items, 1, 1, {CharKey('+')}), 3);  // a character short cut chooses at once
  EXPECT_EQ(TastaturPuffer, "");

  // No item has F4, so the key is passed over and Enter chooses the start item.
  EXPECT_EQ(Grid(items, 1, 1, {ExtKey(platform::kbF4), kEnter}), 1);  // no item has F4
}

TEST_F(MenueTest, MenuWideShortCutsEndWithZeroAndAreEmptied) {
  // ShortCutStr holds short cuts for the whole menu. A match ends the menu with 0, whatever item
  // is highlighted.
  ShortCutStr = "SC 0 45";
  EXPECT_EQ(Grid(Numbered(3), 1, 2, {ExtKey(platform::kbAltX)}), 0);
  EXPECT_EQ(ShortCutStr, "");

  // Several short cuts are separated by ";". Each may queue its key after "/" in the same way as
  // item short cuts.
  ShortCutStr = "SC 0 45/0 45;SC 0 50/0 50;SC 0 20/0 20";
  EXPECT_EQ(Grid(Numbered(3), 1, 2, {ExtKey(platform::kbAltM)}), 0);
  EXPECT_EQ(TastaturPuffer, std::string("\0" "2", 2));  // Alt-M goes on to the main menu
  TastaturPuffer.clear();

  ShortCutStr = " ; sc 35 ";  // '#'; case and blanks do not matter
  EXPECT_EQ(Grid(Numbered(3), 1, 2, {CharKey('#')}), 0);

  // The previous call emptied ShortCutStr, so '#' is ignored and Enter returns the start, 2.
  EXPECT_EQ(Grid(Numbered(3), 1, 2, {CharKey('#'), kEnter}), 2);  // emptied: nothing
}

TEST_F(MenueTest, ExtendedKeyLooksForTheNextItemWithItsShortCut) {
  // Items 1 and 3 share F3. The grid searches from the item after the bar and wraps, so the start
  // decides which one is chosen.
  const std::vector<std::string> items = {"A;SC 0 61", "B", "C;SC 0 61"};
  EXPECT_EQ(Grid(items, 1, 1, {ExtKey(platform::kbF3)}), 3);
  EXPECT_EQ(Grid(items, 1, 3, {ExtKey(platform::kbF3)}), 1);
}

// ---- Grid menu: drawing -------------------------------------------------------------

TEST_F(MenueTest, GridDrawsColumnsHotLettersAndBar) {
  Script({});
  uint16_t wahl = 2;
  // Laid out in 2 columns of 2 rows at x 3 and 15. The fourth label is cut to the 12-character
  // cell width.
  const std::vector<std::string> items = {"*Laden", "Na*mensdatei", "Inaktiv;A-", "Lang genug f\x81r zehn"};
  Auswahl(3, 2, 12, 2, 31, items, 4, wahl, true);  // only drawn
  EXPECT_EQ(wahl, 2);
  EXPECT_EQ(RowText(2).substr(0, 26), "  Laden       Inaktiv     ");
  EXPECT_EQ(RowText(3).substr(0, 26), "  Namensdatei Lang genug f");  // cut to 12
  // Normal text is 7, and a hot letter flips bit 8 on top of its item's colour. The bar is 120,
  // and an inactive item is 4 with no hot letter.
  EXPECT_EQ(AttrAt(3, 2), 7 ^ 8);   // hot letter L
  EXPECT_EQ(AttrAt(4, 2), 7);
  EXPECT_EQ(AttrAt(3, 3), 120);     // the bar
  EXPECT_EQ(AttrAt(5, 3), 120 ^ 8); // its hot letter m
  EXPECT_EQ(AttrAt(15, 2), 4);      // inactive, no hot letter
  EXPECT_EQ(AttrAt(15, 3), 7 ^ 8);
  EXPECT_EQ(AttrAt(14, 3), 7);      // nothing pads a label outside one-row menus

  // With FirstChar cleared, even the starred L of "*Laden" keeps the plain attribute. The star
  // still does not show in the text.
  NormMenue.FirstChar = false;
  platform::ResetScreen();
  Auswahl(3, 2, 12, 2, 31, items, 4, wahl, true);
  EXPECT_EQ(AttrAt(3, 2), 7);
  EXPECT_EQ(RowText(3).substr(2, 11), "Namensdatei");
}

TEST_F(MenueTest, OneRowMenuCentresItsLabels) {
  Script({kRight, kEnter});
  uint16_t wahl = 1;
  // The three numbers after false are passed explicitly. The checks below show 7 as the normal
  // colour and 112 as the bar.
  AuswahlAtt(1, 1, 8, 3, 31, std::vector<std::string>{"Ab", "Cde", "F"}, 3, wahl, false, 7, 4,
             112, false);
  EXPECT_EQ(wahl, 2);
  // Each label is centred in its 8-wide cell with (8 - length) / 2 blanks in front. That gives 3
  // for "Ab", 2 for "Cde" and 3 for "F".
  EXPECT_EQ(RowText(1).substr(0, 24), "   Ab     Cde      F    ");
  // In a one-row menu the bar colours the whole cell, x 9 to 16, not just the label.
  for (int x = 9; x <= 16; ++x) EXPECT_EQ(AttrAt(x, 1), 112) << x;  // the bar's whole cell
  EXPECT_EQ(AttrAt(8, 1), 7);
}

TEST_F(MenueTest, ItemRecordsCutTheirTexts) {
  Script({ExtKey(platform::kbF3), kEnter});
  uint16_t wahl = 1;
  // Records of 5 bytes hold 4 characters: the short cut is cut away.
  Auswahl(1, 1, 10, 1, 5, std::vector<std::string>{"Abcdefg", "Xy;SC 0 61"}, 2, wahl, false);
  EXPECT_EQ(wahl, 1);
  // "Xy;SC 0 61" is cut to "Xy;S", so its F3 short cut is lost and Enter keeps item 1.
  EXPECT_EQ(RowText(1).substr(0, 5), "Abcd ");
}

TEST_F(MenueTest, MenuInTheWindowCornerDoesNotScroll) {
  // The window covers x 71 to 80 of the last screen row. The 10-character label therefore ends in
  // the bottom-right cell.
  OpenFramelessWindow(71, 25, 80, 25);
  Script({kEnter});
  uint16_t wahl = 1;
  Auswahl(1, 1, 10, 1, 31, std::vector<std::string>{"0123456789"}, 1, wahl, false);
  // The text is still on row 25, so writing that last cell did not scroll the screen.
  EXPECT_EQ(RowText(25).substr(70), "0123456789");
}

// The grid must restore the cursor and TextAttr however it found them. Both cursor states are
// checked.
TEST_F(MenueTest, GridPutsBackCursorAndAttribute) {
  CursorOn();
  platform::TextAttr = 30;
  EXPECT_EQ(Grid(Numbered(2), 1, 1, {kEnter}), 1);
  EXPECT_TRUE(CursorActive);
  EXPECT_EQ(platform::TextAttr, 30);
  CursorOff();
  EXPECT_EQ(Grid(Numbered(2), 1, 1, {kEnter}), 1);
  EXPECT_FALSE(CursorActive);
}

TEST_F(MenueTest, AuswahlNPutsNoReturnBack) {
  NoReturn = false;
  // noReturn makes 'z' choose Zwei at once. The global NoReturn is false again afterwards.
  EXPECT_EQ(Grid({"Eins", "Zwei"}, 1, 1, {CharKey('z')}, true), 2);
  EXPECT_FALSE(NoReturn);
}

TEST_F(MenueTest, AuswahlNHShowsHelpAndReopensOnTheSameItem) {
  ShortCutStr = "SC 0 45";
  // Each F1 leaves the menu with the help flag. AuswahlNH shows the "Hauptmenue" topic and reopens
  // the menu on the same item, so the final result is an ordinary choice.
  Script({kDown, ExtKey(platform::kbF1), kDown, ExtKey(platform::kbF1), kUp, kEnter});
  uint16_t wahl = 1;
  const std::vector<std::string> items = Numbered(4);
  AuswahlNH(1, 1, 10, 1, 31, items, 4, wahl, false, "Hauptmenue");
  EXPECT_EQ(wahl, 2);

  // The short cuts hold for every opening.
  ShortCutStr = "SC 0 45";
  // ShortCutStr, set once, still matches Alt-X after the menu is reopened following help, and it
  // is emptied when it ends the menu.
  Script({ExtKey(platform::kbF1), ExtKey(platform::kbAltX)});
  AuswahlNH(1, 1, 10, 1, 31, items, 4, wahl, false, "Hauptmenue");
  EXPECT_EQ(wahl, 0);
  EXPECT_EQ(ShortCutStr, "");
}

TEST(MenueItems, MakeActiveAndMakeInActive) {
  struct Case {
    const char* text;
    const char* active;
    const char* inactive;
  };
  // Both functions write short cuts and the flag in upper case. MakeActive changes an existing
  // ";A-" to ";A+" but adds no flag to text without one. MakeInActive ends the text with ";A-",
  // replacing any flag already there.
  const std::vector<Case> cases = {
      {"Quit", "Quit", "Quit;A-"},
      {"Save;sc 0 60;a-", "Save;SC 0 60;A+", "Save;SC 0 60;A-"},
      {"Save;sc 0 60", "Save;SC 0 60", "Save;SC 0 60;A-"},
      {"Save;A+", "Save;A+", "Save;A-"},
      {"Na*me;A-", "Na*me;A+", "Na*me;A-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MakeActive(c.text), c.active);
    EXPECT_EQ(MakeInActive(c.text), c.inactive);
  }
}

// ---- List menu ----------------------------------------------------------------------

TEST_F(MenueTest, ListMenuStartAndEmptyList) {
  EXPECT_EQ(List({"eins", "zwei", "drei"}, 5, 1, 10, {kEnter}), 3);
  EXPECT_EQ(List({"eins", "zwei", "drei"}, 5, 1, -4, {kEnter}), 1);
  EXPECT_EQ(List({}, 5, 1, 7, {}), 7);
  EXPECT_EQ(List({"eins"}, 5, 1, 1, {kEsc}), 0);
}

TEST_F(MenueTest, ListMenuKeys) {
  // 5 lines in 3 rows and 2 columns: 1 2 3 in the first, 4 5 in the second.
  const std::vector<std::string> lines = {"a1", "a2", "a3", "a4", "a5"};
  struct Case {
    const char* name;
    int32_t start;
    std::vector<DosKey> keys;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"down", 1, {kDown, kEnter}, 2},
      {"down at the end stays", 5, {kDown, kEnter}, 5},
      {"up at the start stays", 1, {kUp, kEnter}, 1},
      {"right", 2, {kRight, kEnter}, 5},
      {"blank is right", 1, {CharKey(' '), kEnter}, 4},
      {"right in the first column without a line beside", 3, {kRight, kEnter}, 3},
      {"right in the last column to the next row", 4, {kRight, kEnter}, 2},
      {"right on the last line stays", 5, {kRight, kEnter}, 5},
      {"left", 5, {kLeft, kEnter}, 2},
      {"left in the first column to the previous row", 2, {kLeft, kEnter}, 4},
      {"left on line 1 stays", 1, {kLeft, kEnter}, 1},
      {"PgDn", 1, {ExtKey(platform::kbPgDn), kEnter}, 5},
      {"PgUp", 4, {ExtKey(platform::kbPgUp), kEnter}, 1},
      {"Home", 4, {ExtKey(platform::kbHome), kEnter}, 1},
      {"End", 2, {ExtKey(platform::kbEnd), kEnter}, 5},
      {"Ctrl-PgDn", 2, {ExtKey(platform::kbCtrlPgDn), kEnter}, 5},
      {"Ctrl-PgUp", 4, {ExtKey(platform::kbCtrlPgUp), kEnter}, 1},
      {"F1 without a topic goes on", 2, {ExtKey(platform::kbF1), kEnter}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three rows and two columns for every case.
    EXPECT_EQ(List(lines, 3, 2, c.start, c.keys), c.expected);
  }
}

TEST_F(MenueTest, ListMenuLetters) {
  // Leading blanks in "  Berta" are skipped when its letter is found. "SC 43" gives Ende the '+'
  // short cut.
  const std::vector<std::string> lines = {"Alpha", "Anton", "  Berta", "Na*me", "Ende;SC 43"};
  struct Case {
    const char* name;
    int32_t start;
    std::vector<DosKey> keys;
    bool atOnce;
    int32_t expected;
  };
  // With atOnce, a letter chooses only when a single line has it. 'a' is shared by Alpha and
  // Anton, so it only moves, from 1 to 2 and from 2 back to 1. A character short cut chooses even
  // without atOnce.
  const std::vector<Case> cases = {
      {"a letter moves to the next line with it", 1, {CharKey('a'), kEnter}, false, 2},
      {"and wraps", 2, {CharKey('a'), kEnter}, false, 1},
      {"two lines share it: no choice at once", 1, {CharKey('a'), kEnter}, true, 2},
      {"a unique letter chooses at once", 1, {CharKey('b')}, true, 3},
      {"without choosing at once it only moves", 1, {CharKey('b'), kEnter}, false, 3},
      {"the letter after the star", 1, {CharKey('m')}, true, 4},
      {"not the first letter of a starred line", 1, {CharKey('n'), kEnter}, false, 1},
      {"a character short cut chooses", 1, {CharKey('+')}, false, 5},
      {"an unknown letter does nothing", 2, {CharKey('q'), kEnter}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(List(lines, 5, 1, c.start, c.keys, c.atOnce), c.expected);
  }
}

TEST_F(MenueTest, ListMenuShortCuts) {
  const std::vector<std::string> lines = {"Eins", "Zwei;SC 0 61", "Drei;SC 0 61"};
  // Unlike the grid, the list menu searches for an extended short cut from the first line. From 3
  // it therefore finds Zwei, not Drei.
  EXPECT_EQ(List(lines, 3, 1, 3, {ExtKey(platform::kbF3)}), 2);  // the first from the top
  EXPECT_EQ(List(lines, 3, 1, 3, {ExtKey(platform::kbF4), kEnter}), 3);
  ShortCutStr = "SC 0 45";
  EXPECT_EQ(List(lines, 3, 1, 2, {ExtKey(platform::kbAltX)}), 0);
}

TEST_F(MenueTest, ListMenuDrawsAndScrolls) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back("Zeile " + std::to_string(i));
  lines[0] = "*Erste;SC 0 61";

  // Three rows, margin 1: the third line is reached by scrolling one line.
  EXPECT_EQ(List(lines, 3, 1, 1, {kDown, kDown, kEnter}), 3);
  EXPECT_EQ(RowText(1).substr(0, 10), "Zeile 2   ");
  EXPECT_EQ(RowText(2).substr(0, 10), "Zeile 3   ");
  EXPECT_EQ(RowText(3).substr(0, 10), "Zeile 4   ");
  // The cursor line is 112 with a hot letter of 127. Other lines are 7 with a hot letter of 15.
  EXPECT_EQ(AttrAt(1, 2), 127);  // the cursor line's hot letter
  EXPECT_EQ(AttrAt(2, 2), 112);
  EXPECT_EQ(AttrAt(1, 1), 15);
  EXPECT_EQ(AttrAt(2, 1), 7);
  // Column 10 lies past "Zeile 3" but inside the 10-wide cell, and it stays normal.
  EXPECT_EQ(AttrAt(10, 2), 7);  // the rest of the width

  // PgDn keeps the cursor on its row.
  EXPECT_EQ(List(lines, 3, 1, 1, {kDown, ExtKey(platform::kbPgDn), kEnter}), 5);
  EXPECT_EQ(RowText(1).substr(0, 10), "Zeile 4   ");
  EXPECT_EQ(AttrAt(2, 2), 112);

  // A start far down is shown with its margin.
  EXPECT_EQ(List(lines, 3, 1, 10, {kEnter}), 10);
  EXPECT_EQ(RowText(1).substr(0, 10), "Zeile 8   ");

  // The first line: its text before ";" without the star.
  EXPECT_EQ(List(lines, 3, 1, 1, {kEnter}), 1);
  EXPECT_EQ(RowText(1).substr(0, 10), "Erste     ");
}

TEST_F(MenueTest, ListMenuFillsCellsWithoutLines) {
  // Row 2 is filled with '#' to show exactly which cells the menu overwrites.
  for (int x = 1; x <= 30; ++x) platform::PutCell(x, 2, '#', 7);
  // 3 lines in 2 columns of 2 rows: the fourth cell is blank.
  EXPECT_EQ(List({"eins", "zwei", "drei"}, 5, 2, 1, {kEnter}), 1);
  EXPECT_EQ(RowText(1).substr(0, 20), "eins      drei      ");
  EXPECT_EQ(RowText(2).substr(0, 21), "zwei                #");
}

}  // namespace
}  // namespace gub
