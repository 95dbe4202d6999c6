// Helpers of the dialog tests: a scratch directory for a test's files, topic
// file lines, and a key source that keeps the screen of every key wait.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/scratch_dir.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace gub::test {

// Lines joined with CR LF, each line ended: the line ends of topic files.
inline std::string CrLf(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// The screen as it was at one key wait.
struct Snapshot {
  std::vector<std::string> rows;  // rows 1..25
  std::vector<std::vector<unsigned char>> attrs;
  std::string Row(int y) const { return rows[static_cast<std::size_t>(y - 1)]; }
  unsigned char Attr(int x, int y) const {
    return attrs[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
  }
};

// Serves the given keys in order and keeps the screen of every wait: At(i)
// is the screen that was shown when key i (from 0) was asked for. A wait
// beyond the keys throws KeyScriptExhausted.
class KeyRecorder : public platform::KeySource {
 public:
  explicit KeyRecorder(std::vector<platform::DosKey> keys) : keys_(std::move(keys)) {
    platform::SetKeySource(this);
  }
  ~KeyRecorder() override { platform::SetKeySource(nullptr); }
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  bool KeyWaiting() override { return next_ < keys_.size(); }
  platform::DosKey NextKey() override {
    Snapshot s;
    for (int y = 1; y <= 25; ++y) {
      s.rows.push_back(platform::RowText(y));
      std::vector<unsigned char> a;
      for (int x = 1; x <= 80; ++x) a.push_back(platform::AttrAt(x, y));
      s.attrs.push_back(a);
    }
    shots_.push_back(s);
    if (next_ >= keys_.size()) throw platform::KeyScriptExhausted("no key left");
    return keys_[next_++];
  }

  const Snapshot& At(std::size_t i) const { return shots_.at(i); }
  std::size_t Waits() const { return shots_.size(); }
  std::size_t Used() const { return next_; }

 private:
  std::vector<platform::DosKey> keys_;
  std::vector<Snapshot> shots_;
  std::size_t next_ = 0;
};

// The keywords of an index file's bytes (records 1..N), decoded as the
// format fixes them: a length byte and 40 characters, then the position.
inline std::vector<std::string> IndexKeywords(const std::string& index) {
  std::vector<std::string> keywords;
  for (std::size_t at = 45; at + 45 <= index.size(); at += 45) {
    keywords.push_back(index.substr(at + 1, static_cast<unsigned char>(index[at])));
  }
  return keywords;
}

// Keys in a script: characters of a text, then extended keys.
inline std::vector<platform::DosKey> Chars(const std::string& s) {
  std::vector<platform::DosKey> keys;
  for (char c : s) keys.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  return keys;
}
inline std::vector<platform::DosKey> operator+(std::vector<platform::DosKey> a,
                                               const std::vector<platform::DosKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline std::vector<platform::DosKey> Ext(uint8_t scan, bool shift = false) {
  return {platform::ExtKey(scan, shift)};
}

}  // namespace gub::test
