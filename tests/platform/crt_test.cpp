#include "platform/crt.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/screen_fixture.h"

namespace gub::platform {
namespace {

using CrtTest = test::ScreenTest;

TEST_F(CrtTest, WritingWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  Window(11, 3, 15, 4);  // 5 columns, 2 rows
  TextAttr = 0x1E;
  Write("abcdefg");
  EXPECT_EQ(RowText(3).substr(10, 5), "abcde");
  EXPECT_EQ(RowText(4).substr(10, 5), "fg   ");
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  WriteLn();
  Write("h");
  EXPECT_EQ(RowText(3).substr(10, 5), "fg   ");
  EXPECT_EQ(RowText(4).substr(10, 5), "h    ");
  EXPECT_EQ(AttrAt(12, 4), 0x1E);  // the new line is filled in TextAttr
  // Nothing outside the window changed.
  EXPECT_EQ(RowText(2), std::string(80, ' '));
  EXPECT_EQ(RowText(5), std::string(80, ' '));
  EXPECT_EQ(CharAt(10, 3), ' ');
  EXPECT_EQ(CharAt(16, 3), ' ');
}

TEST_F(CrtTest, GotoOutsideTheWindowIsIgnored) {
  Window(1, 1, 10, 5);
  GotoXY(3, 2);
  GotoXY(11, 1);
  GotoXY(1, 6);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(CursorX(), 3);
  EXPECT_EQ(CursorY(), 2);
}

TEST_F(CrtTest, ClearingStaysInsideTheWindow) {
  TextAttr = 0x70;
  ClrScr();
  Window(5, 5, 8, 6);
  TextAttr = 0x07;
  ClrScr();
  GotoXY(2, 1);
  TextAttr = 0x4F;
  ClrEol();
  EXPECT_EQ(AttrAt(5, 5), 0x07);
  EXPECT_EQ(AttrAt(6, 5), 0x4F);
  EXPECT_EQ(AttrAt(8, 5), 0x4F);
  EXPECT_EQ(AttrAt(9, 5), 0x70);
  EXPECT_EQ(AttrAt(4, 6), 0x70);
}

TEST_F(CrtTest, ControlCharactersMoveTheCursor) {
  Window(1, 1, 20, 5);
  Write("ab\rX\ncd\by");
  EXPECT_EQ(RowText(1).substr(0, 3), "Xb ");
  EXPECT_EQ(RowText(2).substr(0, 4), " cy ");
  Write("\a");
  EXPECT_EQ(BellCount(), 1);
}

TEST_F(CrtTest, SingleCharactersMoveTheHardwareCursorToo) {
  Window(5, 5, 7, 6);
  WriteChar('a');
  EXPECT_EQ(CursorX(), 6);
  EXPECT_EQ(CursorY(), 5);
  WriteChar('b');
  WriteChar('c');  // the right edge: on to the next row
  EXPECT_EQ(CursorX(), 5);
  EXPECT_EQ(CursorY(), 6);
  WriteChar('\r');
  WriteChar('\n');  // the bottom: the window scrolls, the cursor stays in its last row
  EXPECT_EQ(CursorX(), 5);
  EXPECT_EQ(CursorY(), 6);
}

TEST_F(CrtTest, ExtendedKeysArriveAsZeroAndScanCode) {
  ScriptChars("a");
  ScriptExtended(kbF1);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), '\0');
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), static_cast<char>(kbF1));
  EXPECT_FALSE(KeyPressed());
  EXPECT_THROW(ReadKey(), KeyScriptExhausted);
}

TEST_F(CrtTest, WindowMayReachOneRowBelowTheScreen) {
  Window(1, 24, 80, 26);
  EXPECT_EQ(WindMaxY(), 26);
  GotoXY(80, 2);
  Write("Z");  // the last cell of the screen, and no scroll
  EXPECT_EQ(CharAt(80, 25), 'Z');
  EXPECT_EQ(CharAt(1, 24), ' ');
  Window(1, 1, 80, 27);  // two rows below: refused
  EXPECT_EQ(WindMaxY(), 26);
}

}  // namespace
}  // namespace gub::platform
