// The type-ahead: keys waiting to be read before the keyboard, each knowing
// the Alt-key macros it came from, so that a macro is not run again by a key
// it put there itself, however many macros lie between, and whether the
// user typed it or a command pushed it.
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

// Every change is made whole or not at all: when the heap fails
// (std::bad_alloc), the type-ahead is as it was, each key with its origin.
class TypeAhead {
 public:
  TypeAhead() = default;
  TypeAhead(const TypeAhead&) = default;
  TypeAhead(TypeAhead&& other) noexcept;
  TypeAhead& operator=(const TypeAhead& other);
  TypeAhead& operator=(TypeAhead&& other) noexcept;

  // Keys put in without an origin carry that of the key ReadChar delivered
  // last (LastKeyOrigin), so what a command pushes belongs to the key that
  // ran it. = and += push (Push); = drops what was there first.
  TypeAhead& operator=(std::string_view keys);
  TypeAhead& operator+=(std::string_view keys);
  TypeAhead& operator+=(char key);
  void insert(std::size_t pos, std::string_view keys);

  // Keys a command pushes: behind what was pushed since the key read last
  // was taken, in front of the keys that were waiting then, so that they
  // run in the order they are pushed and where the command's key stood (in
  // a macro, before the macro's rest).
  void Push(std::string_view keys, const KeyOrigin& origin);
  // Keys the user typed (the second half the key reader keeps of a key, or
  // a key read and left for the next reader), in front, without an origin.
  void PrependTyped(std::string_view keys);
  // The first key and its origin; the type-ahead must not be empty. What
  // was there after it is now waiting.
  char Take(KeyOrigin& origin);

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear();
  // Drops the keys commands pushed (the rest of a key string or macro); the
  // keys the user typed stay in their order.
  void DropPushed();
  // Cuts to at most `most` keys, never between a #0 and its scan code (#0s
  // paired from the first key on): a #0 whose scan code the cut would take
  // goes too, so the key read next is never taken for its scan code.
  void Cut(std::size_t most);
  std::string Text() const;

  friend bool operator==(const TypeAhead& a, std::string_view b);

 private:
  struct Key {
    char key;
    KeyOrigin origin;
    bool typed;
  };

  // Inserts at pos (at most the end); keys put in at or before the end of
  // the front count to the front.
  void Insert(std::size_t pos, std::string_view keys, const KeyOrigin& origin, bool typed);

  std::vector<Key> keys_;
  std::size_t front_ = 0;  // the first keys, put in since the last Take
};

}  // namespace gub
