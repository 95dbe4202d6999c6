#include "ui/typeahead.h"

#include <algorithm>

#include "ui/bastool.h"

namespace gub {

bool CameFrom(const KeyOrigin& origin, std::string_view keys) {
  for (const MacroRun* run = origin.get(); run != nullptr; run = run->from.get()) {
    if (run->keys == keys) return true;
  }
  return false;
}

TypeAhead& TypeAhead::operator=(std::string_view keys) {
  const std::string copy(keys);
  clear();
  Append(copy, LastKeyOrigin());
  return *this;
}

TypeAhead& TypeAhead::operator+=(std::string_view keys) {
  Append(keys, LastKeyOrigin());
  return *this;
}

TypeAhead& TypeAhead::operator+=(char key) { return *this += std::string_view(&key, 1); }

void TypeAhead::insert(std::size_t pos, std::string_view keys) {
  Insert(pos, keys, LastKeyOrigin());
}

void TypeAhead::Append(std::string_view keys, const KeyOrigin& origin) {
  Insert(keys_.size(), keys, origin);
}

void TypeAhead::Prepend(std::string_view keys, const KeyOrigin& origin) { Insert(0, keys, origin); }

char TypeAhead::Take(KeyOrigin& origin) {
  const char key = keys_.front();
  origin = std::move(origins_.front());
  keys_.erase(0, 1);
  origins_.erase(origins_.begin());
  return key;
}

void TypeAhead::clear() {
  keys_.clear();
  origins_.clear();
}

void TypeAhead::resize(std::size_t n) {
  n = std::min(n, keys_.size());
  keys_.resize(n);
  origins_.resize(n);
}

void TypeAhead::Insert(std::size_t pos, std::string_view keys, const KeyOrigin& origin) {
  pos = std::min(pos, keys_.size());
  keys_.insert(pos, keys);
  origins_.insert(origins_.begin() + static_cast<std::ptrdiff_t>(pos), keys.size(), origin);
}

}  // namespace gub
