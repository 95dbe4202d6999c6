/*
 * Checks, case by case from a table, that Cp437ToUtf8 turns code page 437 bytes into the expected
 * UTF-8 text.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/utf8_bytes.h"

namespace gub::platform {
namespace {

using test::U8;

TEST(Cp437Test, TextAsUtf8) {
  struct Case {
    const char* what;
    // A std::string rather than a C string, so the case built with length 7 keeps its embedded NUL
    // byte.
    std::string cp437;
    std::u8string_view utf8;
  } cases[] = {
      {"printable ASCII as it is", "Stamm 3: {~}", u8"Stamm 3: {~}"},
      {"letters of two bytes", "\x84\x94\x81\xE1\x8E", u8"äöüßÄ"},
      {"frames and glyphs of three bytes", "\xC9\xCD\xBB\x01\x7F", u8"╔═╗☺⌂"},
      {"line ends and tabs kept, NUL a blank", std::string("a\r\n\tb\0c", 7), u8"a\r\n\tb c"},
      {"the last code, a no-break space", "x\xFF", u8"x\u00A0"},
  };
  // A failing case is reported with its what text.
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUtf8(c.cp437), U8(c.utf8)) << c.what;
}

}  // namespace
}  // namespace gub::platform
