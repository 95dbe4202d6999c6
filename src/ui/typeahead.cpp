/*
 * Holds the type-ahead keys in a vector, each with its macro origin and a typed flag, plus front_,
 * the number of leading keys put in since the last Take. Push inserts at front_, so keys pushed
 * one after another keep their order ahead of the keys already waiting. Take removes the first
 * key, and everything left then counts as waiting.
 */
#include "ui/typeahead.h"

#include <algorithm>
#include <utility>

#include "ui/bastool.h"

namespace gub {

bool CameFrom(const KeyOrigin& origin, std::string_view keys) {
  // Walks the chain from the newest run through each from link until null.
  for (const MacroRun* run = origin.get(); run != nullptr; run = run->from.get()) {
    if (run->keys == keys) return true;
  }
  return false;
}

TypeAhead::TypeAhead(TypeAhead&& other) noexcept
    : keys_(std::move(other.keys_)), front_(std::exchange(other.front_, 0)) {
  // The moved-from vector is cleared so that it is left empty with front_ 0.
  other.keys_.clear();
}

TypeAhead& TypeAhead::operator=(TypeAhead&& other) noexcept {
  keys_ = std::move(other.keys_);
  other.keys_.clear();
  front_ = std::exchange(other.front_, 0);
  return *this;
}

// The copy is made aside and then swapped in.
TypeAhead& TypeAhead::operator=(const TypeAhead& other) {
  std::vector<Key> copy = other.keys_;
  keys_.swap(copy);
  front_ = other.front_;
  return *this;
}

// The new type-ahead is built aside and moved in, so the old keys are dropped only once the push
// has succeeded.
TypeAhead& TypeAhead::operator=(std::string_view keys) {
  TypeAhead next;
  next.Push(keys, LastKeyOrigin());
  return *this = std::move(next);
}

TypeAhead& TypeAhead::operator+=(std::string_view keys) {
  Push(keys, LastKeyOrigin());
  return *this;
}

TypeAhead& TypeAhead::operator+=(char key) { return *this += std::string_view(&key, 1); }

void TypeAhead::insert(std::size_t pos, std::string_view keys) {
  Insert(pos, keys, LastKeyOrigin(), false);
}

void TypeAhead::Push(std::string_view keys, const KeyOrigin& origin) {
  // Example: with "xy" waiting, Push "a" and then Push "b" give "abxy"; after Take, Push "c" gives
  // "cbxy".
  Insert(front_, keys, origin, false);
}

void TypeAhead::PrependTyped(std::string_view keys) { Insert(0, keys, nullptr, true); }

char TypeAhead::Take(KeyOrigin& origin) {
  const char key = keys_.front().key;
  origin = std::move(keys_.front().origin);
  keys_.erase(keys_.begin());
  front_ = 0;
  return key;
}

void TypeAhead::clear() {
  keys_.clear();
  front_ = 0;
}

void TypeAhead::DropPushed() {
  // front_ becomes the number of typed keys among the front, since only those stay in it.
  front_ = static_cast<std::size_t>(
      std::count_if(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(front_),
                    [](const Key& k) { return k.typed; }));
  std::erase_if(keys_, [](const Key& k) { return !k.typed; });
}

void TypeAhead::Cut(std::size_t most) {
  std::size_t kept = 0;
  while (kept < keys_.size()) {
    // A #0 counts as two keys together with the key after it. Example: a, #0, K, b with most 2
    // keeps only a, and with most 3 it keeps a, #0, K.
    const std::size_t next = kept + (keys_[kept].key == '\0' ? 2 : 1);
    if (next > most) break;
    kept = std::min(next, keys_.size());
  }
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(kept), keys_.end());
  front_ = std::min(front_, kept);
}

std::string TypeAhead::Text() const {
  std::string text;
  text.reserve(keys_.size());
  for (const Key& k : keys_) text += k.key;
  return text;
}

bool operator==(const TypeAhead& a, std::string_view b) {
  return std::equal(a.keys_.begin(), a.keys_.end(), b.begin(), b.end(),
                    [](const TypeAhead::Key& k, char c) { return k.key == c; });
}

// The keys' places are made, each with the origin, before their characters
// are set: an insertion whose allocation fails leaves the vector as it was.
void TypeAhead::Insert(std::size_t pos, std::string_view keys, const KeyOrigin& origin,
                       bool typed) {
  pos = std::min(pos, keys_.size());
  const auto at = keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(pos), keys.size(),
                               Key{'\0', origin, typed});
  for (std::size_t i = 0; i < keys.size(); ++i) at[static_cast<std::ptrdiff_t>(i)].key = keys[i];
  if (pos <= front_) front_ += keys.size();
}

}  // namespace gub
