// Terminal input to DOS keys: the bytes a terminal sends for a key (plain
// characters, control characters, UTF-8, escape sequences of xterm, rxvt
// and the Linux console) decoded to the key a DOS keyboard would deliver.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace gub::platform {

// The outcome of decoding the front of the pending input.
struct DecodedKey {
  std::size_t consumed = 0;    // bytes used; 0: the key is incomplete
  std::optional<DosKey> key;   // none: a terminal key without a DOS equivalent
  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Decodes the first key of `pending`. While `moreMayCome`, a key that may
// still be the start of a longer one is left incomplete (consumed 0); without
// it, what is there is decided (a lone Esc is Esc, a cut-off sequence is
// ignored). Empty input is always incomplete.
DecodedKey DecodeKey(std::string_view pending, bool moreMayCome);

}  // namespace gub::platform
