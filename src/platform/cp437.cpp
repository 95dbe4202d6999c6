/*
 * Converts between code page 437 bytes and Unicode through one 256-entry glyph table. Forward
 * lookups index it directly, the UTF-8 forms are built from it at compile time, and the reverse
 * map is built from it on first use. Compile-time checks keep the three-byte UTF-8 limit and the
 * identity of printable ASCII, which lets both string converters return pure printable ASCII
 * unchanged. Utf8ToCp437 decodes each UTF-8 sequence and looks it up through UnicodeToCp437.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace gub::platform {

namespace {

// The 256 characters, 16 per line, as the DOS screen shows them.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

const std::unordered_map<char32_t, int>& ReverseTable() {
  static const std::unordered_map<char32_t, int> table = [] {
    std::unordered_map<char32_t, int> t;
    // Walking down from 255 lets the lower code win when two bytes share a glyph; byte 0 is
    // skipped, so its blank never maps back to 0. The assignments below then override entries for
    // the control code points.
    for (int c = 255; c >= 1; --c) t[kGlyphs[c]] = c;
    // Plain control characters are their own codes; the blank is 32, not 0.
    for (int c = 0; c < 32; ++c) t[static_cast<char32_t>(c)] = c;
    t[U' '] = 32;
    t[0x7F] = 127;
    t[0x03B2] = 225;  // beta, often typed for sharp s
    return t;
  }();
  return table;
}

// Each character's UTF-8 bytes, built once from the glyphs: every glyph
// lies in the Basic Multilingual Plane, so three bytes hold any of them.
struct Utf8Form {
  char bytes[3] = {};
  unsigned char size = 0;
};

// Encodes each glyph by the usual UTF-8 size classes; for example U+2591 takes the three-byte
// branch: 0xE0 | 0x2 = 0xE2, 0x80 | 0x16 = 0x96, 0x80 | 0x11 = 0x91.
constexpr std::array<Utf8Form, 256> MakeUtf8Forms() {
  std::array<Utf8Form, 256> forms{};
  for (std::size_t c = 0; c < 256; ++c) {
    const char32_t u = kGlyphs[c];
    Utf8Form& f = forms[c];
    if (u < 0x80) {
      f.bytes[0] = static_cast<char>(u);
      f.size = 1;
    } else if (u < 0x800) {
      f.bytes[0] = static_cast<char>(0xC0 | (u >> 6));
      f.bytes[1] = static_cast<char>(0x80 | (u & 0x3F));
      f.size = 2;
    } else {
      f.bytes[0] = static_cast<char>(0xE0 | (u >> 12));
      f.bytes[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      f.bytes[2] = static_cast<char>(0x80 | (u & 0x3F));
      f.size = 3;
    }
  }
  return forms;
}

constexpr bool AllInTheBmp() {
  for (char32_t u : kGlyphs) {
    if (u >= 0x10000) return false;
  }
  return true;
}
// Guarantees the three-byte branch never meets a code point that needs four bytes, so Utf8Form's
// three-byte array always suffices.
static_assert(AllInTheBmp());

constexpr std::array<Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

// Bytes 32..126 are the same characters in both.
bool IsPrintableAscii(char c) { return c >= 32 && c < 127; }

constexpr bool AsciiIsSame() {
  for (char32_t c = 32; c < 127; ++c) {
    if (kGlyphs[c] != c) return false;
  }
  return true;
}
// Makes the printable-ASCII fast paths of both string converters exact.
static_assert(AsciiIsSame());

}  // namespace

char32_t Cp437ToUnicode(unsigned char c) { return kGlyphs[c]; }

// The view points into the compile-time table, so it stays valid for the whole run.
std::string_view Cp437CharToUtf8(unsigned char c) {
  return {kUtf8Forms[c].bytes, kUtf8Forms[c].size};
}

int UnicodeToCp437(char32_t u) {
  // The map is built once, on the first call.
  const auto& table = ReverseTable();
  auto it = table.find(u);
  return it == table.end() ? -1 : it->second;
}

std::string Cp437ToUtf8(std::string_view s) {
  // A file name or line of printable ASCII comes out as it is.
  if (std::all_of(s.begin(), s.end(), IsPrintableAscii)) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    unsigned char b = static_cast<unsigned char>(c);
    // In running text the control characters keep their meaning.
    if (b == '\n' || b == '\r' || b == '\t') {
      out += c;
    } else {
      out += Cp437CharToUtf8(b);  // 0 is a blank
    }
  }
  return out;
}

std::string Utf8ToCp437(std::string_view s) {
  if (std::all_of(s.begin(), s.end(), IsPrintableAscii)) return std::string(s);
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t u = b;
    std::size_t len = 1;
    // The lead byte fixes the length and keeps its payload bits; any byte below 0xC0, a stray
    // continuation byte included, counts as a one-byte character whose own value is the code
    // point. Example: C3 A4 gives len 2, u = 3, then (3 << 6) | 0x24 = 0xE4.
    if (b >= 0xF0) {
      len = 4;
      u = b & 0x07;
    } else if (b >= 0xE0) {
      len = 3;
      u = b & 0x0F;
    } else if (b >= 0xC0) {
      len = 2;
      u = b & 0x1F;
    }
    // A sequence cut off at the end of the text ends the conversion; its bytes give nothing.
    if (i + len > s.size()) break;
    for (std::size_t k = 1; k < len; ++k) u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    int c = UnicodeToCp437(u);
    // Code points without a byte, every four-byte one among them, become '?'.
    out += c < 0 ? '?' : static_cast<char>(c);
  }
  return out;
}

}  // namespace gub::platform
