#include "platform/termkeys.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/cp437.h"

namespace gub::platform {

namespace {

constexpr unsigned char kEsc = 0x1B;

// ---------------------------------------------------------------------------
// Terminal keys and their DOS scan codes

// The keys that terminals send as escape sequences.
enum TermKey : uint8_t {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del, Tab, Enter,
};

// The modifiers held with a terminal key.
struct Mods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};
constexpr Mods kNone{};
constexpr Mods kShift{true, false, false};
constexpr Mods kCtrl{false, true, false};

// Scan codes of the enhanced DOS keyboard, alone and with Shift, Ctrl and
// Alt; 0 where DOS has no such key (a cursor key with Shift keeps its code,
// the Shift state tells them apart).
struct ScanRow {
  uint8_t plain, shift, ctrl, alt;
};
constexpr std::array<ScanRow, 23> kScanChart = {{
    //  plain shift ctrl  alt
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
    {71, 71, 119, 151},    // Home
    {72, 72, 141, 152},    // Up
    {73, 73, 132, 153},    // PgUp
    {75, 75, 115, 155},    // Left
    {77, 77, 116, 157},    // Right
    {79, 79, 117, 159},    // End
    {80, 80, 145, 160},    // Down
    {81, 81, 118, 161},    // PgDn
    {82, 82, 146, 162},    // Ins
    {83, 83, 147, 163},    // Del
    {0, 15, 148, 165},     // Tab (alone it is the character 9)
}};
// Enter, the last key, has no scan code: it is a character (ToDos).
static_assert(kScanChart.size() == Enter);

// Escape sequences without their modifier parameter: introducer, key
// number, final byte. xterm, rxvt and the Linux console; rxvt's own
// shifted and controlled forms carry their modifier in the table.
struct Sequence {
  std::string_view form;
  TermKey key;
  Mods implied;
};
constexpr std::array<Sequence, 54> kSequences = {{
    {"[A", Up, kNone},     {"[B", Down, kNone},   {"[C", Right, kNone},
    {"[D", Left, kNone},   {"[H", Home, kNone},   {"[F", End, kNone},
    {"OA", Up, kNone},     {"OB", Down, kNone},   {"OC", Right, kNone},
    {"OD", Left, kNone},   {"OH", Home, kNone},   {"OF", End, kNone},
    {"[a", Up, kShift},    {"[b", Down, kShift},  {"[c", Right, kShift},
    {"[d", Left, kShift},  {"Oa", Up, kCtrl},     {"Ob", Down, kCtrl},
    {"Oc", Right, kCtrl},  {"Od", Left, kCtrl},   {"[Z", Tab, kShift},
    {"OP", F1, kNone},     {"OQ", F2, kNone},     {"OR", F3, kNone},
    {"OS", F4, kNone},     {"[P", F1, kNone},     {"[Q", F2, kNone},
    {"[R", F3, kNone},     {"[S", F4, kNone},     {"[[A", F1, kNone},
    {"[[B", F2, kNone},    {"[[C", F3, kNone},    {"[[D", F4, kNone},
    {"[[E", F5, kNone},    {"[1~", Home, kNone},  {"[2~", Ins, kNone},
    {"[3~", Del, kNone},   {"[4~", End, kNone},   {"[5~", PgUp, kNone},
    {"[6~", PgDn, kNone},  {"[7~", Home, kNone},  {"[8~", End, kNone},
    {"[11~", F1, kNone},   {"[12~", F2, kNone},   {"[13~", F3, kNone},
    {"[14~", F4, kNone},   {"[15~", F5, kNone},   {"[17~", F6, kNone},
    {"[18~", F7, kNone},   {"[19~", F8, kNone},   {"[20~", F9, kNone},
    {"[21~", F10, kNone},  {"[23~", F11, kNone},  {"[24~", F12, kNone},
}};

// rxvt and the Linux console send Shift-F3..Shift-F10 as the vt220 keys
// F13..F20 (their Shift-F1 and Shift-F2 are F11 and F12).
struct ShiftedFunction {
  std::string_view form;
  TermKey key;
};
constexpr std::array<ShiftedFunction, 8> kShiftedFunctions = {{
    {"[25~", F3}, {"[26~", F4}, {"[28~", F5}, {"[29~", F6},
    {"[31~", F7}, {"[32~", F8}, {"[33~", F9}, {"[34~", F10},
}};

// Alt with a key of the main block gives the key's position: rows of the
// keyboard, each from its first scan code (the digit row has codes of its
// own).
struct AltRow {
  uint8_t first;
  std::string_view keys;
};
constexpr std::array<AltRow, 4> kAltRows = {{
    {120, "1234567890-="},
    {16, "QWERTYUIOP[]"},
    {30, "ASDFGHJKL;'`"},
    {43, "\\ZXCVBNM,./"},
}};

// ---------------------------------------------------------------------------
// Conversions

DecodedKey Incomplete() { return {}; }
DecodedKey Ignored(std::size_t n) { return {n, std::nullopt}; }
DecodedKey Char(std::size_t n, uint8_t ch) { return {n, CharKey(ch)}; }

// The DOS key of a terminal key with modifiers; none when DOS has none.
// Enter comes as a sequence only with modifiers: with Ctrl it is the
// character 10, as DOS gives Ctrl-Enter.
std::optional<DosKey> ToDos(TermKey key, Mods m) {
  if (key == Enter) {
    if (!m.ctrl || m.alt) return std::nullopt;
    return CharKey(10, m.shift);
  }
  const ScanRow& row = kScanChart[key];
  uint8_t scan = m.alt ? row.alt : m.ctrl ? row.ctrl : m.shift ? row.shift : row.plain;
  if (scan == 0) return std::nullopt;
  return ExtKey(scan, m.shift);
}

// xterm's modifier parameter: 1 + Shift 1, Alt 2, Ctrl 4, Meta 8.
Mods FromXtermModifier(int param) {
  int bits = param > 1 ? param - 1 : 0;
  return Mods{(bits & 1) != 0, (bits & 4) != 0, (bits & 10) != 0};
}

Mods Combine(Mods a, Mods b) { return Mods{a.shift || b.shift, a.ctrl || b.ctrl, a.alt || b.alt}; }

// The scan code of Alt with a main-block key (either case), 0 for none.
uint8_t AltScan(unsigned char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  for (const AltRow& row : kAltRows) {
    std::size_t i = row.keys.find(static_cast<char>(c));
    if (i != std::string_view::npos) return static_cast<uint8_t>(row.first + i);
  }
  return 0;
}

// A decoded escape sequence before it becomes a DOS key.
struct Press {
  std::size_t consumed = 0;  // 0: incomplete
  bool known = false;
  TermKey key = F1;
  Mods mods;
};

// A sequence that is not a key, or (0) an incomplete one.
Press NotAKey(std::size_t consumed) { return Press{consumed, false, F1, kNone}; }

// Looks a normalised sequence up; unknown forms stay unknown.
Press Lookup(std::size_t consumed, const std::string& form, Mods mods) {
  for (const Sequence& s : kSequences) {
    if (s.form == form) return Press{consumed, true, s.key, Combine(mods, s.implied)};
  }
  for (const ShiftedFunction& s : kShiftedFunctions) {
    if (s.form == form) return Press{consumed, true, s.key, Combine(mods, kShift)};
  }
  return NotAKey(consumed);
}

// Splits "a;b;c" into up to three numbers (0 when absent); the count of
// parts, 0 for anything else.
std::size_t ParseParameters(std::string_view params, std::array<int, 3>& numbers) {
  numbers = {};
  std::size_t n = 0;
  for (char c : params) {
    if (c == ';' && n + 1 < numbers.size()) {
      ++n;
    } else if (c >= '0' && c <= '9') {
      if (numbers[n] > 999) return 0;
      numbers[n] = numbers[n] * 10 + (c - '0');
    } else {
      return 0;
    }
  }
  return n + 1;
}

// A key with modifiers in the forms of xterm's modifyOtherKeys
// (ESC [ 27 ; modifier ; code ~) and of CSI u (ESC [ code ; modifier u):
// of these only Enter is a key here.
Press ModifiedKey(std::size_t consumed, int code, int modifier) {
  if (code != 13) return NotAKey(consumed);
  return Press{consumed, true, Enter, FromXtermModifier(modifier)};
}

// An escape sequence ESC [ ... or ESC O ...: parameter bytes, then one
// final byte. rxvt's finals '$', '^' and '@' are '~' with Shift, Ctrl,
// or both.
Press DecodeSequence(std::string_view p, bool moreMayCome) {
  const std::size_t n = p.size();
  std::string form(1, p[1]);
  if (p[1] == '[' && n > 2 && p[2] == '[') {  // the Linux console's F1..F5
    if (n == 3) return NotAKey(moreMayCome ? 0 : n);
    form += '[';
    form += p[3];
    return Lookup(4, form, kNone);
  }
  std::size_t i = 2;
  while (i < n && p[i] >= 0x30 && p[i] <= 0x3F) ++i;
  if (i == n) return NotAKey(moreMayCome ? 0 : n);
  unsigned char final = static_cast<unsigned char>(p[i]);
  if (final < 0x20 || final > 0x7E) return NotAKey(i);  // broken: that byte starts a new key
  std::size_t consumed = i + 1;
  std::array<int, 3> numbers;
  const std::size_t parts = ParseParameters(p.substr(2, i - 2), numbers);
  if (parts == 0) return NotAKey(consumed);
  const auto [first, second, third] = numbers;
  if (p[1] == '[' && final == 'u' && parts <= 2) return ModifiedKey(consumed, first, second);
  if (p[1] == '[' && final == '~' && first == 27 && parts == 3) {
    return ModifiedKey(consumed, third, second);
  }
  if (parts == 3) return NotAKey(consumed);
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    Mods implied = final == '$'   ? kShift
                   : final == '^' ? kCtrl
                   : final == '@' ? Mods{true, true, false}
                                  : kNone;
    form += std::to_string(first);
    form += '~';
    return Lookup(consumed, form, Combine(implied, FromXtermModifier(second)));
  }
  form += static_cast<char>(final);
  return Lookup(consumed, form, FromXtermModifier(second != 0 ? second : first));
}

DecodedKey FromPress(const Press& press, std::size_t extra, bool alt) {
  if (press.consumed == 0) return Incomplete();
  if (!press.known) return Ignored(press.consumed + extra);
  Mods m = press.mods;
  m.alt = m.alt || alt;
  return {press.consumed + extra, ToDos(press.key, m)};
}

// Esc alone, an escape sequence, or Alt with a key (ESC before it).
DecodedKey DecodeEscape(std::string_view p, bool moreMayCome) {
  if (p.size() == 1) return moreMayCome ? Incomplete() : Char(1, kEsc);
  unsigned char b = static_cast<unsigned char>(p[1]);
  if (b == kEsc) {  // Alt with a sequence (rxvt), or Esc typed twice
    if (p.size() > 2 && (p[2] == '[' || p[2] == 'O')) {
      return FromPress(DecodeSequence(p.substr(1), moreMayCome), 1, true);
    }
    if (p.size() == 2 && moreMayCome) return Incomplete();
    return Char(1, kEsc);
  }
  if ((b == '[' || b == 'O') && (p.size() > 2 || moreMayCome)) {
    return FromPress(DecodeSequence(p, moreMayCome), 0, false);
  }
  if (uint8_t scan = AltScan(b)) {
    return {2, ExtKey(scan, b >= 'A' && b <= 'Z')};
  }
  // Alt with a key that has no Alt form in DOS: the whole key is dropped.
  DecodedKey rest = DecodeKey(p.substr(1), moreMayCome);
  if (rest.consumed == 0) return Incomplete();
  return Ignored(rest.consumed + 1);
}

// A character typed as UTF-8, delivered as its code page 437 byte.
DecodedKey DecodeUtf8(std::string_view p, bool moreMayCome) {
  unsigned char lead = static_cast<unsigned char>(p[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4) return Ignored(1);
  char32_t u = lead & (0x7F >> length);
  for (std::size_t j = 1; j < length; ++j) {
    if (j >= p.size()) return moreMayCome ? Incomplete() : Ignored(p.size());
    unsigned char c = static_cast<unsigned char>(p[j]);
    if ((c & 0xC0) != 0x80) return Ignored(j);
    u = (u << 6) | (c & 0x3F);
  }
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kSmallest[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return Ignored(length);
  int c = UnicodeToCp437(u);
  if (c < 0) return Ignored(length);
  return Char(length, static_cast<uint8_t>(c));
}

}  // namespace

DecodedKey DecodeKey(std::string_view pending, bool moreMayCome) {
  if (pending.empty()) return Incomplete();
  unsigned char b = static_cast<unsigned char>(pending[0]);
  if (b == kEsc) return DecodeEscape(pending, moreMayCome);
  if (b == 0) return {1, ExtKey(3)};  // Ctrl-@: DOS gives #0 and scan code 3
  if (b == 0x7F) return Char(1, 8);   // Backspace
  if (b < 0x80) return Char(1, b);
  return DecodeUtf8(pending, moreMayCome);
}

}  // namespace gub::platform
