/*
 * A scripted key source that installs itself as the platform's source for its lifetime. On every
 * NextKey call it stores all 25 rows of 80 characters and their attributes. Showed and Showing
 * search the text of these snapshots. Push may lengthen the script while keys are being served,
 * because next_ only indexes keys_.
 */
#include "support/key_recorder.h"

#include "platform/screen.h"

namespace gub::test {

std::string Snapshot::Text() const {
  std::string text;
  for (const std::string& r : rows) text += r + "\n";
  return text;
}

KeyRecorder::KeyRecorder(std::vector<platform::DosKey> keys, WhenDone whenDone)
    : keys_(std::move(keys)), whenDone_(whenDone) {
  platform::SetKeySource(this);
}

KeyRecorder::~KeyRecorder() { platform::SetKeySource(nullptr); }

void KeyRecorder::Push(const std::string& chars) {
  for (char c : chars) keys_.push_back(platform::CharKey(static_cast<uint8_t>(c)));
}

// Under AnswerEsc a key always counts as waiting, since NextKey answers with Esc once the script
// runs out.
bool KeyRecorder::KeyWaiting() { return whenDone_ == WhenDone::AnswerEsc || next_ < keys_.size(); }

platform::DosKey KeyRecorder::NextKey() {
  Snapshot s;
  // The snapshot is taken before the key is handed out, so shot i shows the screen that waited for
  // key i.
  for (int y = 1; y <= 25; ++y) {
    s.rows.push_back(platform::RowText(y));
    std::vector<unsigned char> a;
    for (int x = 1; x <= 80; ++x) a.push_back(platform::AttrAt(x, y));
    s.attrs.push_back(a);
  }
  shots_.push_back(s);
  if (next_ < keys_.size()) return keys_[next_++];
  // 27 is the ASCII Escape character.
  if (whenDone_ == WhenDone::AnswerEsc) return platform::CharKey(27);
  throw platform::KeyScriptExhausted("no key left");
}

bool KeyRecorder::Showed(std::size_t i, const std::string& text) const {
  return i < shots_.size() && shots_[i].Text().find(text) != std::string::npos;
}

}  // namespace gub::test

namespace gub::test {

int KeyRecorder::Showing(const std::string& text) const {
  int n = 0;
  // Each snapshot counts once, however often the text appears in it.
  for (const Snapshot& s : shots_) n += s.Text().find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace gub::test
