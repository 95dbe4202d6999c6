// The keyboard as DOS gives it: a key is a character, or #0 and a scan
// code, with the Shift state held while it was typed.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>

namespace gub::platform {

struct DosKey {
  uint8_t ch = 0;     // the character; 0 for an extended key
  uint8_t scan = 0;   // the scan code of an extended key
  bool shift = false; // a Shift key was held
  friend bool operator==(const DosKey&, const DosKey&) = default;
};

// Scan codes of the extended keys: the program's key vocabulary.
enum ScanCode : uint8_t {
  kbShiftTab = 15,
  kbAltQ = 16, kbAltW = 17, kbAltE = 18, kbAltR = 19, kbAltT = 20, kbAltY = 21,
  kbAltU = 22, kbAltI = 23, kbAltO = 24, kbAltP = 25,
  kbAltA = 30, kbAltS = 31, kbAltD = 32, kbAltF = 33, kbAltG = 34, kbAltH = 35,
  kbAltJ = 36, kbAltK = 37, kbAltL = 38,
  kbAltZ = 44, kbAltX = 45, kbAltC = 46, kbAltV = 47, kbAltB = 48, kbAltN = 49,
  kbAltM = 50,
  kbF1 = 59, kbF2 = 60, kbF3 = 61, kbF4 = 62, kbF5 = 63, kbF6 = 64, kbF7 = 65,
  kbF8 = 66, kbF9 = 67, kbF10 = 68,
  kbHome = 71, kbUp = 72, kbPgUp = 73, kbLeft = 75, kbRight = 77, kbEnd = 79,
  kbDown = 80, kbPgDn = 81, kbIns = 82, kbDel = 83,
  kbShiftF1 = 84, kbCtrlF1 = 94, kbAltF1 = 104,
  kbCtrlLeft = 115, kbCtrlRight = 116, kbCtrlEnd = 117, kbCtrlPgDn = 118,
  kbCtrlHome = 119,
  kbAlt1 = 120, kbAlt0 = 129, kbAltMinus = 130, kbAltEqual = 131,
  kbCtrlPgUp = 132,
  kbF11 = 133, kbF12 = 134, kbShiftF11 = 135, kbShiftF12 = 136,
  kbCtrlF11 = 137, kbCtrlF12 = 138, kbAltF11 = 139, kbAltF12 = 140,
};

inline DosKey CharKey(uint8_t ch, bool shift = false) { return DosKey{ch, 0, shift}; }
inline DosKey ExtKey(uint8_t scan, bool shift = false) { return DosKey{0, scan, shift}; }

// Where keys come from: the terminal, or a test's script.
struct KeySource {
  virtual ~KeySource() = default;
  virtual bool KeyWaiting() = 0;  // a key can be read without waiting
  virtual DosKey NextKey() = 0;   // waits for the next key
};

// Installs a key source (nullptr: the scripted one) and returns the old one.
KeySource* SetKeySource(KeySource* source);

// A key is waiting (the screen is brought up to date first).
bool KeyWaiting();
// Waits for one key; the screen is brought up to date first.
DosKey ReadKeyboard();

// A test's key script ran dry: the program waits for a key the test did
// not give it. The test fails at once instead of hanging.
struct KeyScriptExhausted : std::logic_error {
  using std::logic_error::logic_error;
};

// The scripted source: keys given in advance, read in order.
void ScriptReset();                    // empties the script and installs it
void ScriptChars(std::string_view s);  // each byte one character key
void ScriptKey(DosKey key);
void ScriptExtended(uint8_t scan, bool shift = false);
std::size_t ScriptRemaining();

}  // namespace gub::platform
