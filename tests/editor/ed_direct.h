// The editor's state set up on a text without the edit loop, so that a
// test calls a command routine directly and reads the text and cursor back.
#pragma once

#include <cstdint>
#include <memory>

#include "ed_support.h"
#include "editor/ed.h"
#include "editor/glob.h"

namespace gub::test {

class DirectEditorTest : public EditorTest {
 protected:
  void TearDown() override {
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
