#include "editor/lad.h"

#include <algorithm>

#include "editor/edglob.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

namespace {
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
  line.erase(line.find_last_not_of(' ') + 1);
  AppendLine(T, line);
  if (KlappPassend(line)) SetLineSwitch(T, kOutlineFlag);
}

void LiesText(platform::TextFile& f, TextListe& T) {
  NewList(T);
  platform::IOResult();
  std::string data = platform::ReadAllBytes(f.name);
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
      if (c == kCR || (c == kLF && previous != kCR)) {
        HaengeZeileAn(T, line);
        line.clear();
      } else if (c != kLF) {
        if (line.size() == kMaxLine) {
          HaengeZeileAn(T, line);
          line.clear();
        }
        line += c;
      }
      previous = c;
    }
  }
  if (!stopped && hasLastLine) HaengeZeileAn(T, line);
  SetupTextListe(T);
}

std::string AltCodeTeil(const std::string& s) {
  const std::string line = s.substr(0, s.find(';'));
  const std::size_t sep = line.find_first_of(":= ");
  if (sep == std::string::npos) return std::string();
  return UpString(TrimStr(line.substr(0, sep)));
}

const std::string PunktCmdStr = ".BA .BE .PA .DT .FA .FE .RC .HE .FT ";

void ErstesNonSpace(const std::string& s, int mode, uint16_t& pos) {
  pos = 0;
  std::size_t visible = 0;
  for (std::size_t i = 0; i < s.size();) {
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
  const std::string word = UpString(LinkerTeil(s.substr(p - 1))) + ' ';
  return UpString(PunktCmdStr).find(word) != std::string::npos;
}

}  // namespace gub
