/*
 * Reads a text file whole into memory and splits its bytes into the lines of a TextListe, trimming
 * each line and flagging outline lines as it appends them. The memory check runs before each chunk
 * of bytes, so a long file can end early with the lines split so far. The other functions are
 * independent helpers over single lines: splitting key-macro lines, finding the first non-blank,
 * classifying three-byte marks that begin with byte 28, expanding escapes and producing the form a
 * line is saved in.
 */
#include "editor/lad.h"

#include <algorithm>
#include <utility>

#include "editor/edglob.h"
#include "editor/glob.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/stztool.h"

namespace gub {

namespace {
// SplitText calls EnoughMemory once before each 1792 bytes, so a 4000-byte text is checked three
// times.
constexpr std::size_t kChunk = 1792;  // bytes read between two memory checks
constexpr std::size_t kMaxLine = 255;
constexpr char kCR = 13, kLF = 10, kCtrlZ = 26;
constexpr char kMark = 28;  // starts a mark of three bytes
constexpr uint16_t kOutlineFlag = 9;
}  // namespace

bool EnoughMemory() { return platform::MaxAvail() >= 5120; }

bool KlappPassend(const std::string& s) {
  if (KlappListe == nullptr) return false;
  const std::string word = LinkerTeil(s);
  if (KlappPunktgliederung) {
    const std::size_t point = word.find('.');
    // point > 0 rejects a word that starts with a point: "2.1." is an outline word, ".5" is not.
    if (point != std::string::npos && point > 0 &&
        word.find_first_not_of("1234567890.") == std::string::npos) {
      return true;
    }
  }
  const std::string upper = UpString(word);
  SetupTextListe(KlappListe);
  for (int32_t i = CountLines(KlappListe); i > 0; --i) {
    std::string keyword;
    MakeStatString(KlappListe->Zeile, keyword);
    if (keyword == upper) return true;
    if (KlappListe->Vor != nullptr) KlappListe = KlappListe->Vor;
  }
  return false;
}

void HaengeZeileAn(TextListe& T, const std::string& s) {
  std::string line = s;
  // An all-blank line gives npos, and npos + 1 wraps to 0, so the whole line is erased and an
  // empty line is appended.
  line.erase(line.find_last_not_of(' ') + 1);
  AppendLine(T, line);
  if (KlappPassend(line)) SetLineSwitch(T, kOutlineFlag);
}

bool LiesText(platform::TextFile& f, TextListe& T) {
  std::string data;
  const bool fits = ReadTextBytes(f.name, data);
  // SplitText is evaluated first, so T is always reset and filled even when the file was too
  // large.
  return SplitText(std::move(data), T) && fits;
}

bool ReadTextBytes(const std::string& name, std::string& data) {
  platform::IOResult();
  bool tooLarge = false;
  // A negative MaxAvail is clamped to 0 so the cast to size_t cannot wrap to a huge limit.
  const long left = std::max(0L, platform::MaxAvail());
  data = platform::ReadAllBytes(name, static_cast<std::size_t>(left), tooLarge);
  if (!tooLarge) return true;
  Fehlermeldung("Zu wenig Speicher!");
  return false;
}

bool SplitText(std::string data, TextListe& T) {
  NewList(T);
  // This is taken before the ^Z is dropped, so a file holding only ^Z still yields one empty line.
  const bool hasLastLine = !data.empty();  // its last byte ends the last line
  if (hasLastLine && data.back() == kCtrlZ) data.pop_back();
  std::string line;
  char previous = 0;
  bool stopped = false;
  for (std::size_t chunk = 0; chunk < data.size(); chunk += kChunk) {
    if (!EnoughMemory()) {
      Fehlermeldung("Zu wenig Speicher!");
      stopped = true;
      break;
    }
    const std::size_t end = std::min(data.size(), chunk + kChunk);
    for (std::size_t i = chunk; i < end; ++i) {
      const char c = data[i];
      // A CR always ends a line, and an LF ends one only when no CR came just before it, so CR LF
      // ends one line and LF CR ends two.
      if (c == kCR || (c == kLF && previous != kCR)) {
        HaengeZeileAn(T, line);
        line.clear();
      } else if (c != kLF) {
        // The split happens before the 256th character is added, so a 300-character line becomes
        // lines of 255 and 45.
        if (line.size() == kMaxLine) {
          HaengeZeileAn(T, line);
          line.clear();
        }
        line += c;
      }
      previous = c;
    }
  }
  // After a memory stop the partly built line is dropped, and only completed lines stay in T.
  if (!stopped && hasLastLine) HaengeZeileAn(T, line);
  SetupTextListe(T);
  return !stopped;
}

namespace {
// A key-macro line without its comment, and the place of its separator.
struct MacroLine {
  std::string line;
  std::size_t sep;
};
MacroLine SplitMacroLine(const std::string& s) {
  // The comment is cut off first, so a separator inside it never counts; for example, "F1:abc;x"
  // gives the key "F1" and the definition "abc".
  MacroLine m{s.substr(0, s.find(';')), 0};
  m.sep = m.line.find_first_of(":= ");
  return m;
}
}  // namespace

std::string AltCodeTeil(const std::string& s) {
  const MacroLine m = SplitMacroLine(s);
  if (m.sep == std::string::npos) return std::string();
  return UpString(TrimStr(m.line.substr(0, m.sep)));
}

std::string AltDefTeil(const std::string& s) {
  const MacroLine m = SplitMacroLine(s);
  if (m.sep == std::string::npos) return std::string();
  return TrimStr(m.line.substr(m.sep + 1));
}

const std::string PunktCmdStr = ".BA .BE .PA .DT .FA .FE .RC .HE .FT ";

void ErstesNonSpace(const std::string& s, int mode, uint16_t& pos) {
  pos = 0;
  std::size_t visible = 0;
  for (std::size_t i = 0; i < s.size();) {
    // A mark takes three bytes, so for a mark followed by " x", mode 0 gives 2 and mode 1 gives 5.
    if (mode != 2 && s[i] == kMark) {
      i += 3;
      continue;
    }
    ++visible;
    if (s[i] != ' ') {
      pos = static_cast<uint16_t>(mode == 0 ? visible : i + 1);
      return;
    }
    ++i;
  }
}

bool PunktKommandoZeile(const std::string& s) {
  uint16_t p = 0;
  ErstesNonSpace(s, 1, p);
  if (p == 0 || s[p - 1] != '.') return false;
  // The appended blank makes only whole words match, so ".P" is rejected even though ".PA "
  // contains it.
  const std::string word = UpString(LinkerTeil(s.substr(p - 1))) + ' ';
  return UpString(PunktCmdStr).find(word) != std::string::npos;
}

bool IstSteuerzeichen(const std::string& s, std::size_t position) {
  return position >= 1 && position < s.size() && s[position - 1] == kMark;
}

int Sprungmarke(const std::string& s, std::size_t position) {
  // The test needs the three bytes at position - 1, position and position + 1, so position + 2
  // must not exceed the size.
  if (position < 1 || position + 2 > s.size() || s[position - 1] != kMark ||
      s[position] != '!') {
    return 0;
  }
  const char third = s[position + 1];
  if (third == '!') return -1;
  return third >= '0' && third <= '9' ? third - '0' : 0;
}

int ImSteuerzeichen(const std::string& s, std::size_t x) {
  // back < x keeps p at 1 or more, so a mark is never looked for left of the string's start.
  for (std::size_t back = 0; back <= 2 && back < x; ++back) {
    const std::size_t p = x - back;
    if (p > s.size() || s[p - 1] != kMark) continue;
    if (Sprungmarke(s, p) != 0) return 4;
    return IstDruckerSteuerzeichen(s, p) ? 3 : 1;
  }
  return 0;
}

std::string InterpretiereString(const std::string& s) {
  const char num = EdKfg.NumerEinleitungsZ.empty() ? '#' : EdKfg.NumerEinleitungsZ[0];
  constexpr char alpha = '^';
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    if (i + 1 < n) {
      const char a = s[i], b = s[i + 1];
      if ((a == num && b == num) || (a == alpha && b == alpha)) {
        out += a;
        i += 2;
        continue;
      }
      if (a == num && digit(b)) {
        int code = 0;
        std::size_t j = i + 1;
        // At most three digits are taken, so "#0655" gives 'A' (code 65) followed by '5', and
        // "#300" gives code 44.
        for (int k = 0; k < 3 && j < n && digit(s[j]); ++k, ++j) code = code * 10 + (s[j] - '0');
        out += static_cast<char>(code % 256);
        i = j;
        continue;
      }
      const char up = b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b;
      if (a == alpha && ((up >= 'A' && up <= 'Z') || up == '[' || up == '\\' || up == ']')) {
        // For example, "^a" gives code 1 and "^[" gives code 27.
        out += static_cast<char>(up - 64);
        i += 2;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

std::string Ausgabezeile(const std::string& s) {
  int flags = 0;
  if (s.find(kMark) != std::string::npos) {
    flags = (EdKfg.NoPrtCtrlSave ? PurOhneSteuerzeichen : 0) +
            (NoBlockSprungSave ? PurOhneMarken : 0);
  }
  // RohSave replaces the mark flags even for a line without byte 28.
  if (EdKfg.RohSave) flags = PurRoh;
  return flags != 0 ? Purify(s, flags) : s;
}

}  // namespace gub
