// Key sources for tests that keep the screen of every key wait, so a test
// can read the window that was waiting for the key.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace gub::test {

// The screen as it was at one key wait.
struct Snapshot {
  std::vector<std::string> rows;  // rows 1..25
  std::vector<std::vector<unsigned char>> attrs;
  std::string Row(int y) const { return rows[static_cast<std::size_t>(y - 1)]; }
  unsigned char Attr(int x, int y) const {
    return attrs[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
  }
  std::string Text() const;  // all rows, each ended by '\n'
};

// Serves the given keys in order and keeps the screen of every wait: At(i)
// is the screen that was shown when key i (from 0) was asked for. A wait
// beyond the keys throws KeyScriptExhausted, or is answered with Esc.
class KeyRecorder : public platform::KeySource {
 public:
  enum class WhenDone { Throw, AnswerEsc };

  explicit KeyRecorder(std::vector<platform::DosKey> keys, WhenDone whenDone = WhenDone::Throw);
  ~KeyRecorder() override;
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  // Appends character keys to the script.
  void Push(const std::string& chars);

  bool KeyWaiting() override;
  platform::DosKey NextKey() override;

  const Snapshot& At(std::size_t i) const { return shots_.at(i); }
  std::size_t Waits() const { return shots_.size(); }
  std::size_t Used() const { return next_; }
  // The screen of wait i showed the text.
  bool Showed(std::size_t i, const std::string& text) const;
  // The number of waits whose screen showed the text.
  int Showing(const std::string& text) const;

 private:
  std::vector<platform::DosKey> keys_;
  WhenDone whenDone_;
  std::vector<Snapshot> shots_;
  std::size_t next_ = 0;
};

// Serves its keys only when the program waits for one: a routine that looks
// for keys typed ahead (the syntax test) sees none.
class WaitingKeys : public KeyRecorder {
 public:
  explicit WaitingKeys(const std::string& chars, WhenDone whenDone = WhenDone::Throw)
      : KeyRecorder({}, whenDone) {
    Push(chars);
  }
  bool KeyWaiting() override { return false; }
};

// For routines that open error windows: every wait is answered with Esc.
class ScreenAtKey : public KeyRecorder {
 public:
  ScreenAtKey() : KeyRecorder({}, WhenDone::AnswerEsc) {}
};

}  // namespace gub::test
