#include "platform/termkeys.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace gub::platform {

// Failures show keys by their names.
void PrintTo(const DosKey& k, std::ostream* os) {
  static const std::map<int, const char*> kNames = {
      {kbShiftTab, "ShiftTab"},
      {kbAltQ, "AltQ"},
      {kbAltO, "AltO"},
      {kbAltP, "AltP"},
      {kbAltA, "AltA"},
      {kbAltL, "AltL"},
      {kbAltZ, "AltZ"},
      {kbAltX, "AltX"},
      {kbAltM, "AltM"},
      {kbF1, "F1"},
      {kbF2, "F2"},
      {kbF3, "F3"},
      {kbF4, "F4"},
      {kbF5, "F5"},
      {kbF6, "F6"},
      {kbF7, "F7"},
      {kbF8, "F8"},
      {kbF9, "F9"},
      {kbF10, "F10"},
      {kbHome, "Home"},
      {kbUp, "Up"},
      {kbPgUp, "PgUp"},
      {kbLeft, "Left"},
      {kbRight, "Right"},
      {kbEnd, "End"},
      {kbDown, "Down"},
      {kbPgDn, "PgDn"},
      {kbIns, "Ins"},
      {kbDel, "Del"},
      {kbShiftF1, "ShiftF1"},
      {kbCtrlF1, "CtrlF1"},
      {kbAltF1, "AltF1"},
      {kbCtrlLeft, "CtrlLeft"},
      {kbCtrlRight, "CtrlRight"},
      {kbCtrlEnd, "CtrlEnd"},
      {kbCtrlPgDn, "CtrlPgDn"},
      {kbCtrlHome, "CtrlHome"},
      {kbAlt1, "Alt1"},
      {kbAlt0, "Alt0"},
      {kbAltMinus, "AltMinus"},
      {kbAltEqual, "AltEqual"},
      {kbCtrlPgUp, "CtrlPgUp"},
      {kbF11, "F11"},
      {kbF12, "F12"},
      {kbShiftF12, "ShiftF12"},
  };
  if (k.ch != 0) {
    *os << "char " << int{k.ch};
  } else {
    auto name = kNames.find(k.scan);
    *os << "#0+" << int{k.scan};
    if (name != kNames.end()) *os << " (" << name->second << ")";
  }
  if (k.shift) *os << " shift";
}

void PrintTo(const DecodedKey& d, std::ostream* os) {
  *os << "consumed " << d.consumed << ", ";
  if (d.key) {
    PrintTo(*d.key, os);
  } else {
    *os << "no key";
  }
}

namespace {

// The input bytes, escaped, for failure messages.
std::string Shown(const std::string& bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      s += static_cast<char>(c);
    } else {
      static const char* kHex = "0123456789abcdef";
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    }
  }
  return s;
}

// Decodes a whole buffer as the terminal does: complete keys first, the
// rest decided once nothing more comes.
std::vector<DosKey> DecodeAll(std::string bytes) {
  std::vector<DosKey> keys;
  while (!bytes.empty()) {
    DecodedKey r = DecodeKey(bytes, true);
    if (r.consumed == 0) r = DecodeKey(bytes, false);
    if (r.consumed == 0 || r.consumed > bytes.size()) {
      ADD_FAILURE() << "decoding stuck or overran at " << Shown(bytes);
      break;
    }
    bytes.erase(0, r.consumed);
    if (r.key) keys.push_back(*r.key);
  }
  return keys;
}

DosKey C(int ch) { return CharKey(static_cast<uint8_t>(ch)); }
DosKey X(int scan) { return ExtKey(static_cast<uint8_t>(scan)); }
DosKey XS(int scan) { return ExtKey(static_cast<uint8_t>(scan), true); }

struct KeysCase {
  std::string bytes;
  std::vector<DosKey> keys;
};

const KeysCase kKeysCases[] = {
    // Characters and control characters
    {"a", {C('a')}},
    {"Z~ ", {C('Z'), C('~'), C(' ')}},
    {"\r", {C(13)}},   // Enter
    {"\n", {C(10)}},   // ^J stands for Ctrl-Enter
    {"\x7f", {C(8)}},  // Backspace
    {"\x08", {C(8)}},  // ^H
    {"\t", {C(9)}},
    {"\x01\x03\x11\x13\x1a", {C(1), C(3), C(17), C(19), C(26)}},  // ^A ^C ^Q ^S ^Z
    {std::string(1, '\0'), {X(3)}},                               // Ctrl-@ as DOS gives it
    // UTF-8 to code page 437
    {"\xc3\xa4", {C(132)}},           // ä
    {"\xc3\xb6", {C(148)}},           // ö
    {"\xc3\xbc", {C(129)}},           // ü
    {"\xc3\x9f", {C(225)}},           // ß
    {"\xc3\x84", {C(142)}},           // Ä
    {"\xc3\x96", {C(153)}},           // Ö
    {"\xc3\x9c", {C(154)}},           // Ü
    {"\xe2\x95\x94", {C(201)}},       // ╔
    {"\xe2\x82\xac", {}},             // € has no code page 437 character
    {"\xf0\x9f\x98\x80x", {C('x')}},  // an emoji: ignored
    {"\xc3x", {C('x')}},              // a lead byte without its continuation
    {"\x80\xbfy", {C('y')}},          // stray continuation bytes
    {"\xc0\xa4", {}},                 // an overlong form
    // Esc
    {"\x1b", {C(27)}},
    {"\x1b\x1b", {C(27), C(27)}},
    // Function keys, xterm
    {"\x1bOP", {X(kbF1)}},
    {"\x1bOQ", {X(kbF2)}},
    {"\x1bOR", {X(kbF3)}},
    {"\x1bOS", {X(kbF4)}},
    {"\x1b[15~", {X(kbF5)}},
    {"\x1b[17~", {X(kbF6)}},
    {"\x1b[18~", {X(kbF7)}},
    {"\x1b[19~", {X(kbF8)}},
    {"\x1b[20~", {X(kbF9)}},
    {"\x1b[21~", {X(kbF10)}},
    {"\x1b[23~", {X(kbF11)}},
    {"\x1b[24~", {X(kbF12)}},
    {"\x1b[1;2P", {XS(kbShiftF1)}},
    {"\x1b[1;2S", {XS(87)}},   // Shift-F4
    {"\x1b[21;2~", {XS(93)}},  // Shift-F10
    {"\x1b[24;2~", {XS(kbShiftF12)}},
    {"\x1b[1;5P", {X(kbCtrlF1)}},
    {"\x1b[21;5~", {X(103)}},  // Ctrl-F10
    {"\x1b[1;3P", {X(kbAltF1)}},
    {"\x1b[21;3~", {X(113)}},      // Alt-F10
    {"\x1b[1;9P", {X(kbAltF1)}},   // Meta counts as Alt
    {"\x1bO2P", {XS(kbShiftF1)}},  // old xterm: modifier in the SS3 form
    // Function keys, Linux console and rxvt
    {"\x1b[[A", {X(kbF1)}},
    {"\x1b[[B", {X(kbF2)}},
    {"\x1b[[C", {X(kbF3)}},
    {"\x1b[[D", {X(kbF4)}},
    {"\x1b[[E", {X(kbF5)}},
    {"\x1b[11~", {X(kbF1)}},
    {"\x1b[14~", {X(kbF4)}},
    {"\x1b[25~", {XS(86)}},  // Shift-F3
    {"\x1b[34~", {XS(93)}},  // Shift-F10
    {"\x1b[11^", {X(kbCtrlF1)}},
    {"\x1b[23$", {XS(135)}},         // Shift-F11
    {"\x1b\x1b[11~", {X(kbAltF1)}},  // rxvt: Esc before the key is Alt
    // Cursor keys, xterm
    {"\x1b[A", {X(kbUp)}},
    {"\x1b[B", {X(kbDown)}},
    {"\x1b[C", {X(kbRight)}},
    {"\x1b[D", {X(kbLeft)}},
    {"\x1b[H", {X(kbHome)}},
    {"\x1b[F", {X(kbEnd)}},
    {"\x1bOA", {X(kbUp)}},
    {"\x1bOB", {X(kbDown)}},
    {"\x1bOC", {X(kbRight)}},
    {"\x1bOD", {X(kbLeft)}},
    {"\x1bOH", {X(kbHome)}},
    {"\x1bOF", {X(kbEnd)}},
    {"\x1b[5~", {X(kbPgUp)}},
    {"\x1b[6~", {X(kbPgDn)}},
    {"\x1b[2~", {X(kbIns)}},
    {"\x1b[3~", {X(kbDel)}},
    {"\x1b[1;2A", {XS(kbUp)}},  // Shift keeps the code, with the Shift state
    {"\x1b[1;2B", {XS(kbDown)}},
    {"\x1b[1;2H", {XS(kbHome)}},
    {"\x1b[1;2F", {XS(kbEnd)}},
    {"\x1b[6;2~", {XS(kbPgDn)}},
    {"\x1b[1;5D", {X(kbCtrlLeft)}},
    {"\x1b[1;5C", {X(kbCtrlRight)}},
    {"\x1b[1;5H", {X(kbCtrlHome)}},
    {"\x1b[1;5F", {X(kbCtrlEnd)}},
    {"\x1b[5;5~", {X(kbCtrlPgUp)}},
    {"\x1b[6;5~", {X(kbCtrlPgDn)}},
    {"\x1b[1;6D", {XS(kbCtrlLeft)}},  // Ctrl-Shift
    {"\x1b[Z", {XS(kbShiftTab)}},
    // Cursor keys, Linux console and rxvt
    {"\x1b[1~", {X(kbHome)}},
    {"\x1b[4~", {X(kbEnd)}},
    {"\x1b[7~", {X(kbHome)}},
    {"\x1b[8~", {X(kbEnd)}},
    {"\x1b[a", {XS(kbUp)}},
    {"\x1b[d", {XS(kbLeft)}},
    {"\x1bOd", {X(kbCtrlLeft)}},
    {"\x1bOc", {X(kbCtrlRight)}},
    {"\x1b[7$", {XS(kbHome)}},
    {"\x1b[7^", {X(kbCtrlHome)}},
    {"\x1b[8^", {X(kbCtrlEnd)}},
    {"\x1b[5^", {X(kbCtrlPgUp)}},
    // Alt with a key: the key's position
    {"\x1bq", {X(kbAltQ)}},
    {"\x1bp", {X(kbAltP)}},
    {"\x1b"
     "a",
     {X(kbAltA)}},
    {"\x1bl", {X(kbAltL)}},
    {"\x1bz", {X(kbAltZ)}},
    {"\x1bx", {X(kbAltX)}},
    {"\x1bm", {X(kbAltM)}},
    {"\x1bX", {XS(kbAltX)}},  // Alt-Shift-X
    {"\x1b"
     "1",
     {X(kbAlt1)}},
    {"\x1b"
     "9",
     {X(128)}},  // Alt-9
    {"\x1b"
     "0",
     {X(kbAlt0)}},
    {"\x1b-", {X(kbAltMinus)}},
    {"\x1b=", {X(kbAltEqual)}},
    {"\x1bO", {XS(kbAltO)}},  // nothing followed: Alt-Shift-O, not a sequence
    {"\x1b\r", {}},           // Alt-Enter: no DOS key
    {"\x1b\xc3\xa4", {}},     // Alt-ä: no DOS key
    // Ctrl-Enter as the two forms of modified keys send it
    {"\x1b[27;5;13~", {C(10)}},  // xterm's modifyOtherKeys
    {"\x1b[13;5u", {C(10)}},     // CSI u
    {"\x1b[27;6;13~", {CharKey(10, true)}},  // Ctrl-Shift-Enter
    {"\x1b[13;6u", {CharKey(10, true)}},
    {"\x1b[27;3;13~", {}},       // Alt-Enter: no DOS key
    {"\x1b[13;7u", {}},          // Ctrl-Alt-Enter
    {"\x1b[27;5;9~", {}},        // other keys of these forms: none
    {"\x1b[97;5u", {}},
    {"\x1b[27;5;13~x", {C(10), C('x')}},
    // Not keys
    {"\x1b[99~", {}},
    {"\x1b[1;5E", {}},
    {"\x1b[?1;2c", {}},  // a terminal's answer, not a key
    {"\x1b[1;5", {}},    // cut off
    {"\x1b[[", {}},
    // Several keys in one buffer
    {"\x1b[Aab\x1bOP\r", {X(kbUp), C('a'), C('b'), X(kbF1), C(13)}},
    {"\x1b[1;2A\x1b[1;2A", {XS(kbUp), XS(kbUp)}},
    {"\xc3\xa4\xc3\x9f!", {C(132), C(225), C('!')}},  // äß!
    {"\x1b[A\x1b", {X(kbUp), C(27)}},
    {"\x1b[\x1b[B", {X(kbDown)}},  // a broken sequence, then a key
    {"x\x1b[99~y", {C('x'), C('y')}},
};

TEST(DecodeKeyTest, TerminalBytesGiveDosKeys) {
  for (const KeysCase& c : kKeysCases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.keys) << "input " << Shown(c.bytes);
  }
}

struct StepCase {
  std::string bytes;
  bool moreMayCome;
  DecodedKey expected;
};

const StepCase kStepCases[] = {
    {"", true, {0, std::nullopt}},
    {"", false, {0, std::nullopt}},
    {"\x1b", true, {0, std::nullopt}},  // Esc may start a sequence
    {"\x1b", false, {1, CharKey(27)}},  // nothing followed: Esc
    {"\x1b[", true, {0, std::nullopt}},
    {"\x1b[1;5", true, {0, std::nullopt}},
    {"\x1b[1;5", false, {5, std::nullopt}},  // never completed: dropped
    {"\x1b[[", true, {0, std::nullopt}},
    {"\x1bO", true, {0, std::nullopt}},
    {"\x1b\x1b", true, {0, std::nullopt}},
    {"\x1b\x1b[", true, {0, std::nullopt}},
    {"\xc3", true, {0, std::nullopt}},
    {"\xc3", false, {1, std::nullopt}},
    {"\xe2\x95", true, {0, std::nullopt}},
    {"\x1b[Ax", true, {3, ExtKey(kbUp)}},  // only the first key
    {"\x1b[99~x", true, {5, std::nullopt}},
    {"ab", true, {1, CharKey('a')}},
    {"\x1b"
     "a",
     true,
     {2, ExtKey(kbAltA)}},
    {"\x1b[12345678901234567890~", true, {23, std::nullopt}},  // a number too large
};

TEST(DecodeKeyTest, OneStepConsumesOneKeyOrWaits) {
  for (const StepCase& c : kStepCases) {
    EXPECT_EQ(DecodeKey(c.bytes, c.moreMayCome), c.expected)
        << "input " << Shown(c.bytes) << (c.moreMayCome ? ", more may come" : ", nothing more");
  }
}

}  // namespace
}  // namespace gub::platform
