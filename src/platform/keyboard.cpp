#include "platform/keyboard.h"

#include "platform/screen.h"

namespace gub::platform {

namespace {

struct ScriptedSource final : KeySource {
  std::deque<DosKey> keys;
  bool KeyWaiting() override { return !keys.empty(); }
  DosKey NextKey() override {
    if (keys.empty()) {
      throw KeyScriptExhausted(
          "key script exhausted: the program waits for a key the test did not script");
    }
    DosKey k = keys.front();
    keys.pop_front();
    return k;
  }
};

ScriptedSource scripted;
KeySource* source = &scripted;

}  // namespace

KeySource* SetKeySource(KeySource* s) {
  KeySource* old = source == &scripted ? nullptr : source;
  source = s ? s : &scripted;
  return old;
}

// A poll, not a wait: during long output the display keeps the pace of
// FlushSoon, so echoing many lines with a key test after each stays cheap.
bool KeyWaiting() {
  FlushSoon();
  return source->KeyWaiting();
}

DosKey ReadKeyboard() {
  Flush();
  return source->NextKey();
}

void ScriptReset() {
  scripted.keys.clear();
  source = &scripted;
}

void ScriptChars(std::string_view s) {
  for (char c : s) scripted.keys.push_back(CharKey(static_cast<uint8_t>(c)));
}

void ScriptKey(DosKey key) { scripted.keys.push_back(key); }

void ScriptExtended(uint8_t scan, bool shift) { scripted.keys.push_back(ExtKey(scan, shift)); }

std::size_t ScriptRemaining() { return scripted.keys.size(); }

}  // namespace gub::platform
