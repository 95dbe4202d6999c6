// The type-ahead: keys waiting to be read before the keyboard, each knowing
// the Alt-key macros it came from, so that a macro is not run again by a key
// it put there itself, however many macros lie between.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gub {

// One macro run: the macro's keys (as its definition line names them) and
// the run of the key that started it (null: a key from the keyboard).
struct MacroRun;
using KeyOrigin = std::shared_ptr<const MacroRun>;
struct MacroRun {
  std::string keys;
  KeyOrigin from;
};

// True when the macro with these keys is among the runs of origin.
bool CameFrom(const KeyOrigin& origin, std::string_view keys);

class TypeAhead {
 public:
  // Keys put in without an origin carry that of the key ReadChar delivered
  // last (LastKeyOrigin), so what a command pushes belongs to the key that
  // ran it.
  TypeAhead& operator=(std::string_view keys);
  TypeAhead& operator+=(std::string_view keys);
  TypeAhead& operator+=(char key);
  void insert(std::size_t pos, std::string_view keys);

  void Append(std::string_view keys, const KeyOrigin& origin);
  void Prepend(std::string_view keys, const KeyOrigin& origin);
  // The first key and its origin; the type-ahead must not be empty.
  char Take(KeyOrigin& origin);

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear();
  void resize(std::size_t n);  // only ever shortens
  const std::string& Text() const { return keys_; }

  friend bool operator==(const TypeAhead& a, std::string_view b) { return a.keys_ == b; }

 private:
  void Insert(std::size_t pos, std::string_view keys, const KeyOrigin& origin);

  std::string keys_;
  std::vector<KeyOrigin> origins_;  // one per key
};

}  // namespace gub
