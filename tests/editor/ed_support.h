// The editor run headless: a text list, a key script ended by Esc, the
// screen of every key wait, and the state the editor leaves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/ed.h"
#include "editor/edcomm.h"
#include "editor/edglob.h"
#include "editor/glob.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "support/screen_fixture.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub::test {

using Lines = std::vector<std::string>;
using Keys = std::vector<platform::DosKey>;

// Character keys of a text.
inline Keys K(const std::string& s) {
  Keys keys;
  for (char c : s) keys.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  return keys;
}
// A control key (^letter), with Shift when shift.
inline Keys Ctrl(char letter, bool shift = false) {
  return {platform::CharKey(static_cast<uint8_t>(letter - '@'), shift)};
}
inline Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Keys Times(int n, const Keys& k) {
  Keys keys;
  for (int i = 0; i < n; ++i) keys = keys + k;
  return keys;
}

class EditorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetEditorGlob();
    ResetEdComm();
    StzToolUnitInit();
    QxEdGlobUnitInit();
  }
  void TearDown() override {
    EraseList(T_);
    EraseList(AltCharListe);
    ResetEditorGlob();
    ResetEdComm();
    StzToolUnitInit();
    ScreenTest::TearDown();
  }

  void Load(const Lines& lines) {
    EraseList(T_);
    for (const std::string& l : lines) AppendLine(T_, l);
  }

  // The editor on the whole screen, 79 columns (status line on row 1, the
  // cursor on text rows 1..23) from cursor (x, y, z), the keys, then Esc.
  void Edit(const Keys& keys, int32_t x = 1, int32_t y = 1, int32_t z = 1) {
    EditIn(keys, 1, 25, true, x, y, z);
  }
  // The same in a window of rows top..top + rows - 1, 77 columns wide.
  void EditIn(const Keys& keys, uint8_t top, uint8_t rows, bool status, int32_t x = 1,
              int32_t y = 1, int32_t z = 1) {
    rec_.reset();  // its source uninstalled before the next one is installed
    rec_ = std::make_unique<KeyRecorder>(keys + K("\x1B"));
    x_ = x;
    y_ = y;
    z_ = z;
    EditText(T_, x_, y_, z_, top, top == 1 ? 79 : 77, rows, status, "C:/SPIEL/TEST.TXT");
  }

  Lines Text() const { return ListTexts(T_); }

  // The screen at the wait for key i, and after the last key.
  const Snapshot& At(std::size_t i) const { return rec_->At(i); }
  const Snapshot& Last() const { return rec_->At(rec_->Waits() - 1); }

  TextListe T_ = nullptr;
  int32_t x_ = 1, y_ = 1, z_ = 1;
  std::unique_ptr<KeyRecorder> rec_;
};

}  // namespace gub::test
