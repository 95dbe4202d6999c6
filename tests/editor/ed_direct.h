// The editor's state set up on a text without the edit loop, so that a
// test calls a command routine directly and reads the text and cursor back.
#pragma once

#include <cstdint>
#include <memory>

#include "ed_support.h"
#include "editor/ed.h"
#include "editor/glob.h"
#include "platform/system.h"

namespace gub::test {

// A cursor position in a case table.
struct Pos {
  int32_t x, z;
};

// A block command's case: the text, the block, the cursor, the command,
// the text and cursor it leaves.
struct BlockCase {
  const char* what;
  Lines text;
  Pos from, to, cursor;
  void (*op)();
  Lines result;
  Pos after;
};

// The memory budget outside the tests that lower it.
inline constexpr long kLargeBudget = 256L * 1024 * 1024;

class DirectEditorTest : public EditorTest {
 protected:
  void TearDown() override {
    platform::SetMemoryBudget(kLargeBudget);
    T_ = EditTL;
    EditorTest::TearDown();
  }

  // The text on the whole screen (79 columns, status line, 23 cursor rows),
  // the cursor at column x, row y, line z, no block.
  void Place(const Lines& lines, int32_t x = 1, int32_t z = 1, int32_t y = 0) {
    Load(lines);
    SetupTextListe(T_);
    EditTL = T_;
    ScreenOg = 1;
    Spalten = 79;
    ZeilenGanz = 25;
    Status = true;
    EditX = x;
    EditZ = z;
    EditY = y > 0 ? y : z;
    PosBlAnf = PosBlEnd = BlockMarke{};
    InitEditor();
  }

  // The block from column sx of line sz to column ex of line ez.
  void Mark(int32_t sx, int32_t sz, int32_t ex, int32_t ez) {
    PosBlAnf = BlockMarke{nullptr, sx, sz, sz};
    PosBlEnd = BlockMarke{nullptr, ex, ez, ez};
  }

  // The block command op on the text with the block from..to and the
  // cursor: the text and cursor it leaves, and the changed mark set only
  // when the text changed.
  void RunBlockCase(const BlockCase& c) {
    SCOPED_TRACE(c.what);
    Place(c.text, c.cursor.x, c.cursor.z);
    Mark(c.from.x, c.from.z, c.to.x, c.to.z);
    TextGeaendert = false;
    c.op();
    EXPECT_EQ(Now(), c.result);
    EXPECT_EQ(EditX, c.after.x);
    EXPECT_EQ(EditZ, c.after.z);
    EXPECT_EQ(TextGeaendert, c.result != c.text);
  }

  // Keys for the questions a command asks; Esc when they run out.
  void Answer(const Keys& keys) {
    rec_.reset();
    rec_ = std::make_unique<KeyRecorder>(keys, KeyRecorder::WhenDone::AnswerEsc);
  }

  // The edited text (its first line may have changed).
  Lines Now() {
    Aktualisiere();
    T_ = EditTL;
    return ListTexts(EditTL);
  }
};

}  // namespace gub::test
