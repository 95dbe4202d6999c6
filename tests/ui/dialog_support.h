// Helpers of the dialog tests: topic file lines, index records and key
// scripts (with the scratch directory and the key recorder of support/).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/key_recorder.h"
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
