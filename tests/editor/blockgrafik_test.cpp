/*
 * Checks the box-drawing pen of the editor. A table test ties each of the 81 entries of
 * Grafxaermchen to the arms of its character. The fixture tests script keys for ASCIIGrafx on a
 * placed text and compare the resulting lines, cursor and change flag. The last test covers the
 * outline jump list opened by Klappen and the byte stripping of StripCtrl.
 */
#include "editor/blockgrafik.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ed_direct.h"
#include "editor/edglob.h"
#include "editor/gliederung.h"
#include "editor/glob.h"

namespace gub::test {
namespace {

// Arms of each box character as its picture shows them: up, left, down,
// right (0 none, 1 single, 2 double).
const std::map<std::string, std::string> kBild = {
    {"│", "1010"}, {"┤", "1110"}, {"╡", "1210"}, {"╢", "2120"}, {"╖", "0120"}, {"╕", "0210"},
    {"╣", "2220"}, {"║", "2020"}, {"╗", "0220"}, {"╝", "2200"}, {"╜", "2100"}, {"╛", "1200"},
    {"┐", "0110"}, {"└", "1001"}, {"┴", "1101"}, {"┬", "0111"}, {"├", "1011"}, {"─", "0101"},
    {"┼", "1111"}, {"╞", "1012"}, {"╟", "2021"}, {"╚", "2002"}, {"╔", "0022"}, {"╩", "2202"},
    {"╦", "0222"}, {"╠", "2022"}, {"═", "0202"}, {"╬", "2222"}, {"╧", "1202"}, {"╨", "2101"},
    {"╤", "0212"}, {"╥", "0121"}, {"╙", "2001"}, {"╘", "1002"}, {"╒", "0012"}, {"╓", "0021"},
    {"╫", "2121"}, {"╪", "1212"}, {"┘", "1100"}, {"┌", "0011"},
};

TEST(GrafxaermchenTest, EveryArmSetHasItsCharacterByTheRule) {
  // The index is read as four base-3 digits (up, left, down, right), so there are 3^4 = 81
  // entries.
  ASSERT_EQ(Grafxaermchen.size(), 81u);
  std::map<std::string, char> nachArmen;
  // Inverts kBild so that an arm string such as "1111" finds the first byte of its character.
  for (const auto& [zeichen, arme] : kBild) nachArmen[arme] = zeichen[0];
  int zeichen = 0;
  for (int i = 0; i < 81; ++i) {
    // For example, i = 40 gives u = 1, l = 1, d = 1 and r = 1, which are the arms "1111" of ┼.
    const int u = i / 27, l = i / 9 % 3, d = i / 3 % 3, r = i % 3;
    const int anzahl = (u > 0) + (l > 0) + (d > 0) + (r > 0);
    // A character exists when at least two arms are set and two opposite arms, where both are set,
    // have the same weight. "1020" (i = 33) mixes a single and a double upright arm, so it must
    // hold '*'.
    const bool passt = anzahl >= 2 && (u == 0 || d == 0 || u == d) && (l == 0 || r == 0 || l == r);
    const std::string arme = std::to_string(u) + std::to_string(l) + std::to_string(d) + std::to_string(r);
    const char c = Grafxaermchen[static_cast<std::size_t>(i)];
    if (i == 0) {
      EXPECT_EQ(c, ' ');
    } else if (passt) {
      ASSERT_TRUE(nachArmen.count(arme)) << arme;
      EXPECT_EQ(c, nachArmen[arme]) << arme;
      int a[4];
      EvaluateGrafxChar(c, a[0], a[1], a[2], a[3]);
      EXPECT_EQ(std::to_string(a[0]) + std::to_string(a[1]) + std::to_string(a[2]) + std::to_string(a[3]), arme);
      ++zeichen;
    } else {
      EXPECT_EQ(c, '*') << arme;
    }
  }
  // Forty arm sets pass the rule, one for each entry of kBild.
  EXPECT_EQ(zeichen, 40);
  int a[4];
  // A character that is not in the table yields no arms at all.
  EvaluateGrafxChar('x', a[0], a[1], a[2], a[3]);
  EXPECT_EQ(a[0] + a[1] + a[2] + a[3], 0);
}

class BlockgrafikTest : public DirectEditorTest {
 protected:
  // Places the text with the cursor at column x, line z. Appends Esc to the scripted keys so the
  // drawing loop ends, and returns the lines afterwards.
  Lines Pen(const Lines& text, const Keys& keys, int32_t x = 1, int32_t z = 1) {
    Place(text, x, z);
    Answer(keys + K("\x1B"));
    ASCIIGrafx();
    return Now();
  }
};

TEST_F(BlockgrafikTest, TheSinglePenTurnsACorner) {
  // Ctrl-D moves right and Ctrl-X moves down, each drawing as it goes. The turn becomes ┐, and the
  // second Down appends the third, empty line.
  EXPECT_EQ(Pen({"", ""}, Ctrl('D') + Ctrl('D') + Ctrl('X') + Ctrl('X')),
            (Lines{"──┐", "  │", ""}));
  EXPECT_EQ(EditX, 3);
  EXPECT_EQ(EditZ, 3);
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(BlockgrafikTest, Crossings) {
  EXPECT_EQ(Pen({" │"}, Ctrl('D') + Ctrl('D') + Ctrl('D')), (Lines{"─┼─"}));
  // With "k" typed first, the pen overwrites the upright line instead of crossing it.
  EXPECT_EQ(Pen({" │"}, K("k") + Ctrl('D') + Ctrl('D') + Ctrl('D')), (Lines{"───"}));
  // The double pen continues a single line as double, and crosses a single one.
  EXPECT_EQ(Pen({"─ "}, K("d") + Ctrl('D'), 2), (Lines{"─═"}));
  EXPECT_EQ(Pen({" │"}, K("d") + Ctrl('D') + Ctrl('D') + Ctrl('D')), (Lines{"═╪═"}));
}

TEST_F(BlockgrafikTest, MovingReversingAndErasing) {
  EXPECT_EQ(Pen({"ab", "cd"}, K(" ") + Ctrl('D') + Ctrl('X')), (Lines{"ab", "cd"}));
  EXPECT_EQ(EditX, 2);
  EXPECT_EQ(EditZ, 2);
  // Reset here so that the check below sees only the next run.
  TextGeaendert = false;
  // Up right after down draws nothing.
  EXPECT_EQ(Pen({"a", "b"}, K(" ") + Ctrl('X') + K(" ") + Ctrl('E')), (Lines{"a", "b"}));
  EXPECT_FALSE(TextGeaendert);
  // "r" makes the pen erase: the two cells it passes become blanks, and "c" stays.
  EXPECT_EQ(Pen({"abc"}, K("r") + Ctrl('D') + Ctrl('D')), (Lines{"  c"}));
  // Tab steps the modes: 2 is double.
  EXPECT_EQ(Pen({""}, K("\t") + Ctrl('D')), (Lines{"═"}));
}

TEST_F(BlockgrafikTest, DownOnTheLastLineAppendsALine) {
  EXPECT_EQ(Pen({"xy"}, Ctrl('D') + Ctrl('X')), (Lines{"─┐", ""}));
  // The second space lowers the pen again after a blank move to column 2, so only the downward
  // stroke is drawn there.
  EXPECT_EQ(Pen({"xy"}, K(" ") + Ctrl('D') + K(" ") + Ctrl('X')), (Lines{"x│", ""}));
  EXPECT_EQ(EditZ, 2);
}

TEST_F(BlockgrafikTest, AnotherExtendedKeyGoesBackToTheEditLoop) {
  Place({"a"});
  Answer({platform::ExtKey(platform::kbF2)});
  // Cleared so the check sees only what ASCIIGrafx pushes back.
  TastaturPuffer.clear();
  ASCIIGrafx();
  // The F2 key goes back into the buffer in its two-byte extended form, zero byte first, for the
  // edit loop to read.
  EXPECT_EQ(TastaturPuffer, std::string("\0\x3C", 2));
  TastaturPuffer.clear();
}

TEST_F(BlockgrafikTest, TheOutlineListJumpsToTheLineChosen) {
  AppendLine(KlappListe, "KAPITEL");
  Place({"Kapitel 1", "x\x07y", "kapitel 2", "z", "Kapitel 3"});
  // Flag 9 comes with loading; set it as the loader does.
  TextListe t = EditTL;
  for (int i = 0; t != nullptr; t = t->Vor, ++i) {
    // Marks every other line walked from EditTL through Vor.
    if (i % 2 == 0) SetLineSwitch(t, 9);
  }
  // Two Downs move from the first listed entry to the third, and Enter takes it.
  Answer({platform::ExtKey(platform::kbDown), platform::ExtKey(platform::kbDown),
          platform::CharKey(13)});
  Klappen(1);
  EXPECT_TRUE(rec_->Showed(0, "Ziel-Zeile auswählen:"));
  EXPECT_TRUE(rec_->Showed(0, "Kapitel 3"));
  EXPECT_EQ(EditZ, 5);
  EXPECT_EQ(EditX, 1);
  // Without keywords nothing opens.
  EraseList(KlappListe);
  Answer({});
  Klappen(1);
  EXPECT_EQ(rec_->Waits(), 0u);
  // Bytes 7, 8 and 10 are dropped and the printable ones are kept.
  EXPECT_EQ(StripCtrl("x\x07\x08\x0Ay"), "xy");
}

}  // namespace
}  // namespace gub::test
