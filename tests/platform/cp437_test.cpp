#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace gub::platform {
namespace {

// Every byte value at every place of texts up to three words long, among
// neighbours at both ends of the range: a byte below 32 is found wherever
// it stands, and nothing else is taken for one.
TEST(Cp437Test, BytesBelow32AreFoundAtEveryPlace) {
  EXPECT_TRUE(OhneBytesUnter32(""));
  for (const char umgebung : {' ', '\x7F', '\x80', '\xFF', 'a'}) {
    for (std::size_t laenge = 1; laenge <= 24; ++laenge) {
      for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
        for (int b = 0; b < 256; ++b) {
          std::string s(laenge, umgebung);
          s[stelle] = static_cast<char>(b);
          EXPECT_EQ(OhneBytesUnter32(s), b >= 32) << "byte " << b << " at " << stelle << " of " << laenge;
        }
      }
    }
  }
  // Two of them, and one behind a byte that borrows.
  EXPECT_FALSE(OhneBytesUnter32(std::string("abcdefg\x1F\x1Fzzzzzzz")));
  EXPECT_FALSE(OhneBytesUnter32(std::string("\x00\x1C" "cdefgh", 8)));
}

}  // namespace
}  // namespace gub::platform
