#include "platform/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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


// Lines written faster than frames are shown: every frame the display is
// given and the screen at the end are those of writing each line at once,
// whatever lines the screen library held back in between.
namespace echo {

int schritt = 0;  // the writing step under way

struct Frames final : Presenter {
  std::vector<std::pair<int, std::string>> shown;  // the step, the image
  void Show() override { shown.emplace_back(schritt, test::ScreenImage()); }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
};

// Shows a text as Write does, but each byte below 32 as '^' and a letter
// in a colour of its own.
void Zeige(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 32) {
      Write(std::string_view(&c, 1));
      continue;
    }
    const uint8_t alt = TextAttr;
    TextAttr = 0x4F;
    Write(std::string{'^', static_cast<char>(c + 64)});
    TextAttr = alt;
  }
}

// Writes the lines: each at once (Write, or Zeige, of the text and Write of
// CR LF), or with WriteLn and WriteLnDurch; after each step, after(step) is
// called.
void Lines(bool each, const std::function<void(int)>& after) {
  schritt = 0;
  Window(1, 3, 80, 22);
  TextAttr = 0x1E;
  ClrScr();
  Write("Kopf");
  after(schritt);
  for (int i = 0; i < 760; ++i) {
    TextAttr = static_cast<uint8_t>(i % 9 == 0 ? 0x1F : i % 4 == 1 ? 0x4E : 0x07);
    std::string text = "Zeile " + std::to_string(i) + std::string(static_cast<std::size_t>(i * 7 % 90), '.');
    if (i % 50 == 7) text += "\x08!";
    if (i % 50 == 20) text += "\x10\x1E";  // shown as they are
    if (i % 30 == 0) text += "\nzweite Zeile";
    if (i % 50 == 33) text += "\a";
    const bool durch = i % 3 == 0;  // shown by a routine of its own
    ++schritt;
    if (each) {
      if (durch) {
        Zeige(text);
      } else {
        Write(text);
      }
      Write("\r\n");
    } else if (durch) {
      WriteLnDurch(text, Zeige);
    } else {
      WriteLn(text);
    }
    after(schritt);
    if (i == 300) {
      ++schritt;
      GotoXY(5, 10);
      Write("mitten");
      after(schritt);
    }
    if (i == 200 || i == 450) {
      // Lines start on a bottom row that holds text.
      ++schritt;
      const int unten = WindMaxY() - WindMinY() + 1;
      GotoXY(1, unten);
      Write("Was in der untersten Zeile stand, bevor die Zeilen kamen.");
      GotoXY(1, unten);
      after(schritt);
    }
    if (i == 400) Window(1, 1, 80, 25);
    if (i == 500) Window(1, 5, 80, 20);
    if (i == 600) Window(3, 5, 70, 20);
    if (i == 650) Window(1, 20, 80, 21);
    if (i == 700) Window(1, 25, 80, 25);
  }
}

}  // namespace echo

TEST_F(CrtTest, HeldBackLinesShowEveryFrameAndTheEndAsLineByLine) {
  echo::Frames frames;
  Presenter* old = SetPresenter(&frames);
  echo::Lines(false, [](int step) {
    // Frames after runs of lines shorter and longer than the window.
    if (step % 37 == 0 || step % 11 == 4 || step % 29 == 1 || step == 302) Flush();
  });
  const std::string ende = test::ScreenImage();
  const int glocken = BellCount();
  SetPresenter(old);
  ASSERT_GE(frames.shown.size(), 20u);

  ResetScreen();
  ResetCrt();
  std::map<int, std::string> nach;  // the image after each step
  echo::Lines(true, [&nach](int step) { nach[step] = test::ScreenImage(); });
  for (const auto& [step, bild] : frames.shown) EXPECT_TRUE(bild == nach[step]) << "frame in step " << step;
  EXPECT_TRUE(ende == test::ScreenImage());
  EXPECT_EQ(glocken, BellCount());
}

// Many lines at once give the screen and the bells of each line in turn, in
// every window, from the top of a window or its bottom, whatever the lines
// hold: runs longer than the window, lines too long to hold back, bells.
TEST_F(CrtTest, ManyLinesAtOnceAreEachLineInTurn) {
  std::vector<std::string> texte;
  for (int i = 0; i < 90; ++i) {
    std::string t = "Zeile " + std::to_string(i) + std::string(static_cast<std::size_t>(i * 13 % 85), '-');
    if (i % 23 == 5) t += "\a";
    if (i % 17 == 3) t += "\nweiter";
    if (i % 19 == 4) t += "\x08!";
    texte.push_back(t);
  }
  texte.push_back("");
  const std::vector<std::string_view> zeilen(texte.begin(), texte.end());
  struct Fenster {
    int x1, y1, x2, y2;
    bool unten;  // the cursor starts on the bottom row
  } fenster[] = {{1, 1, 80, 25, true}, {1, 1, 80, 25, false}, {1, 3, 80, 22, true},
                 {3, 5, 70, 20, true}, {1, 25, 80, 25, true}, {1, 20, 80, 21, false}};
  for (const Fenster& f : fenster) {
    for (const std::size_t von : {std::size_t{0}, std::size_t{40}, std::size_t{88}}) {
      SCOPED_TRACE(std::to_string(f.y1) + ".." + std::to_string(f.y2) + " from " + std::to_string(von));
      const std::span<const std::string_view> teil = std::span(zeilen).subspan(von);
      auto schreiben = [&f, &teil](bool alle) {
        ResetScreen();
        ResetCrt();
        Window(f.x1, f.y1, f.x2, f.y2);
        TextAttr = 0x1E;
        ClrScr();
        Write("Kopf");
        if (f.unten) GotoXY(1, f.y2 - f.y1 + 1);
        const int glocken = BellCount();
        if (alle) {
          WriteLinesDurch(teil, Write);
        } else {
          for (const std::string_view z : teil) WriteLnDurch(z, Write);
        }
        return std::pair{test::ScreenImage(), BellCount() - glocken};
      };
      const auto einzeln = schreiben(false);
      const auto alle = schreiben(true);
      EXPECT_TRUE(alle.first == einzeln.first);
      EXPECT_EQ(alle.second, einzeln.second);
    }
  }
}

// A routine that shows a held-back line slowly does not bring a frame in
// the middle of drawing: only the frames asked for are shown.
TEST_F(CrtTest, NoFrameIsShownWhileHeldBackLinesAreDrawn) {
  echo::Frames frames;
  Presenter* old = SetPresenter(&frames);
  GotoXY(1, 25);
  Flush();
  WriteLnDurch("lang\x10sam", [](std::string_view s) {  // not plain: shown through the routine
    std::this_thread::sleep_for(std::chrono::milliseconds(35));
    Write(s);
  });
  WriteLn("danach");
  Flush();
  SetPresenter(old);
  ASSERT_EQ(frames.shown.size(), 2u);
  EXPECT_TRUE(frames.shown.back().second == test::ScreenImage());
  EXPECT_EQ(RowText(23).substr(0, 8), "lang\x10sam");
  EXPECT_EQ(RowText(24).substr(0, 6), "danach");
}

}  // namespace
}  // namespace gub::platform
