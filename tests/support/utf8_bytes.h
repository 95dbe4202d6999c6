// Expected UTF-8 texts written as u8 literals, as the bytes of a string,
// whatever the execution character set.
#pragma once

#include <string>
#include <string_view>

namespace gub::test {

inline std::string U8(std::u8string_view s) { return std::string(s.begin(), s.end()); }

}  // namespace gub::test
