#include "ui/listtool.h"

#include <algorithm>
#include <memory>

#include "platform/crt.h"
#include "platform/runtime.h"
#include "ui/bastool.h"
#include "ui/ctrlkeys.h"

namespace gub {

uint8_t BarCursorAttr = 112;

namespace {

TextListe FirstOf(TextListe T) {
  if (T != nullptr) {
    while (T->Rueck != nullptr) T = T->Rueck;
  }
  return T;
}

// A node with its text, not yet linked: nothing is linked before both exist.
TextListe NewNode(std::string_view Z) {
  auto node = std::make_unique<TextZeile>();
  MakeDynString(node->Zeile, Z);
  return node.release();
}

void FreeNode(TextListe node) {
  ForgetDynString(node->Zeile);
  delete node;
}

// The bit of line flag n; a flag outside 1..16 is a programming error.
uint16_t FlagBit(long long n, const char* routine) {
  if (n < 1 || n > 16) {
    ThrowProgramError(std::string(routine) + ": Schalter außerhalb des Bereichs: " + StrInt(n));
  }
  return static_cast<uint16_t>(1u << (n - 1));
}

}  // namespace

// ---- Building and walking ------------------------------------------------

void NewList(TextListe& D) { D = nullptr; }

void SetupTextListe(TextListe& WTL) { WTL = FirstOf(WTL); }

void LastLine(TextListe& WTL) {
  if (WTL == nullptr) return;
  while (WTL->Vor != nullptr) WTL = WTL->Vor;
}

void AppendLine(TextListe& T, std::string_view Z) {
  TextListe node = NewNode(Z);
  if (T != nullptr) {
    node->Rueck = T;
    node->Vor = T->Vor;
    if (T->Vor != nullptr) T->Vor->Rueck = node;
    T->Vor = node;
  }
  T = node;
}

void InsertLine(TextListe& T, std::string_view Z) {
  TextListe node = NewNode(Z);
  if (T != nullptr) {
    node->Vor = T;
    node->Rueck = T->Rueck;
    if (T->Rueck != nullptr) T->Rueck->Vor = node;
    T->Rueck = node;
  }
  T = node;
}

void DeleteLine(TextListe& D) {
  if (D == nullptr) return;
  TextListe gone = D;
  if (gone->Rueck != nullptr) gone->Rueck->Vor = gone->Vor;
  if (gone->Vor != nullptr) gone->Vor->Rueck = gone->Rueck;
  D = gone->Vor != nullptr ? gone->Vor : gone->Rueck;
  FreeNode(gone);
}

void FindLine(TextListe& D, int32_t Nr) {
  SetupTextListe(D);
  for (int32_t i = 1; i < Nr && D != nullptr && D->Vor != nullptr; ++i) D = D->Vor;
}

bool EoT(TextListe T) { return T == nullptr || T->Vor == nullptr; }

std::string ReadLine(TextListe& T) {
  if (T == nullptr) return {};
  std::string s = LineText(T);
  if (T->Vor != nullptr) T = T->Vor;
  return s;
}

std::string_view LineView(const TextZeile* line) {
  if (line->Zeile == nullptr) return {};
  return {reinterpret_cast<const char*>(line->Zeile + 1), line->Zeile[0]};
}

std::string LineText(const TextZeile* line) {
  std::string s;
  MakeStatString(line->Zeile, s);
  return s;
}

int32_t CountLines(TextListe D) {
  int32_t n = 0;
  for (TextListe p = FirstOf(D); p != nullptr; p = p->Vor) ++n;
  return n;
}

int32_t ListSize(TextListe T) {
  int32_t size = 0;
  for (TextListe p = FirstOf(T); p != nullptr; p = p->Vor) size += DynStringLength(p->Zeile) + 19;
  return size;
}

int32_t MaxZeilLg(TextListe WTL, int32_t Anfzeile, int32_t Endzeile) {
  int32_t longest = 0;
  int32_t i = 1;
  for (TextListe p = FirstOf(WTL); p != nullptr && i <= Endzeile; p = p->Vor, ++i) {
    if (i >= Anfzeile) longest = std::max<int32_t>(longest, DynStringLength(p->Zeile));
  }
  return longest;
}

void LoescheText(TextListe& T) {
  if (T == nullptr) return;
  if (T->Rueck != nullptr) T->Rueck->Vor = nullptr;
  while (T != nullptr) {
    TextListe next = T->Vor;
    FreeNode(T);
    T = next;
  }
}

void EraseList(TextListe& D) {
  SetupTextListe(D);
  LoescheText(D);
}

// ---- Searching -----------------------------------------------------------

void FindMatchingLine(TextListe& T, std::string_view Suchbegriff, bool& Switch) {
  Switch = false;
  if (T == nullptr) return;
  const std::string wanted = UpString(std::string(Suchbegriff));
  for (TextListe p = T->Vor; p != nullptr; p = p->Vor) {
    if (UpString(LineText(p)).find(wanted) != std::string::npos) {
      T = p;
      Switch = true;
      return;
    }
  }
}

int32_t FindMatchingLineNr(TextListe T, std::string_view Suchbegriff) {
  const std::string wanted = UpString(std::string(Suchbegriff));
  int32_t nr = 1;
  for (TextListe p = FirstOf(T); p != nullptr; p = p->Vor, ++nr) {
    if (UpString(LineText(p)) == wanted) return nr;
  }
  return 0;
}

// ---- Line flags ------------------------------------------------------------

bool GetLineSwitch(TextListe& T, int32_t b) {
  const uint16_t bit = FlagBit(b, "GetLineSwitch");
  return T != nullptr && (T->Switch & bit) != 0;
}

void SetLineSwitch(TextListe& T, int ByteNr) {
  const uint16_t bit = FlagBit(ByteNr, "SetLineSwitch");
  if (T != nullptr) T->Switch |= bit;
}

void InvLineSwitch(TextListe& T, int ByteNr) {
  const uint16_t bit = FlagBit(ByteNr, "InvLineSwitch");
  if (T != nullptr) T->Switch ^= bit;
}

void DelLineSwitch(TextListe& T, int ByteNr) {
  const uint16_t bit = FlagBit(ByteNr, "DelLineSwitch");
  if (T != nullptr) T->Switch &= static_cast<uint16_t>(~bit);
}

// ---- List viewer -----------------------------------------------------------

namespace {

// The viewer's keys.
constexpr char kUp = kCtrlE, kDown = kCtrlX, kPgUp = kCtrlR, kPgDn = kCtrlC, kLeft = kCtrlS,
               kRight = kCtrlD, kQuick = kCtrlQ;

// The page the running viewer shows.
struct Viewer {
  int x1, y1, x2, y2;  // the rectangle in the current window
  bool barCursor;
  int32_t A = 1;       // the first column of the texts shown
  int32_t L = 0;       // the longest text on the page as last drawn
};

Viewer* running = nullptr;

// For the viewer's duration: cursor off, the screen library's window one
// row taller (so the area's bottom-right cell never scrolls), this viewer
// the one ShowList draws; all put back on every way out (the cursor stays
// where the drawing left it, when that is inside).
class ViewerScope {
 public:
  explicit ViewerScope(Viewer& v) : outer_(running) { running = &v; }
  ~ViewerScope() { running = outer_; }
  ViewerScope(const ViewerScope&) = delete;
  ViewerScope& operator=(const ViewerScope&) = delete;

 private:
  Viewer* outer_;
  HiddenCursor hidden_;
  TallerWindow taller_;
};

// The first line behind z whose upper-cased text begins with the key;
// z itself when there is none (the search does not wrap).
int32_t SearchFirstLetter(TextListe D, int32_t z, char key) {
  const char wanted = UpChar(key);
  TextListe line = D;
  FindLine(line, z);
  int32_t i = z;
  for (line = line->Vor, ++i; line != nullptr; line = line->Vor, ++i) {
    if (DynStringLength(line->Zeile) > 0 && UpChar(static_cast<char>(line->Zeile[1])) == wanted) {
      return i;
    }
  }
  return z;
}

// Reads one key and adds it to the keys of this round, kept in LastSequence.
char ReadKeyInto(std::string& sequence) {
  char c = 0;
  LiesZeichen(c);
  sequence += c;
  LastSequence = sequence;
  return c;
}

}  // namespace

void ShowList(TextListe D, int32_t z) {
  if (running == nullptr || D == nullptr) return;
  Viewer& v = *running;
  const int32_t N = CountLines(D);
  const int32_t H = v.y2 - v.y1 + 1;
  const int32_t B = std::max(v.x2 - v.x1 + 1, 0);
  const int32_t F = std::max<int32_t>(1, std::min(N - H + 1, z - H / 2));
  const int32_t E = std::min(N, F + H - 1);
  v.L = MaxZeilLg(D, F, E);
  const uint8_t attr = platform::TextAttr;
  TextListe line = D;
  FindLine(line, F);
  for (int32_t i = F; i <= F + H - 1; ++i) {
    std::string shown;
    if (i <= E) {
      const std::string text = LineText(line);
      if (v.A <= static_cast<int32_t>(text.size())) shown = text.substr(v.A - 1);
      line = line->Vor;
    }
    shown.resize(B, ' ');
    platform::TextAttr = (i == z && v.barCursor) ? BarCursorAttr : attr;
    platform::GotoXY(v.x1, v.y1 + (i - F));
    platform::Write(shown);
  }
  platform::TextAttr = attr;
}

void ExtendedChFL(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w,
                  bool BarCursor, int16_t Modus) {
  Viewer v{x1, y1, x2, y2, BarCursor};
  ViewerScope scope(v);
  if (D == nullptr) {
    w = 0;
    return;
  }
  const int32_t N = CountLines(D);
  const int32_t H = y2 - y1 + 1;
  const int32_t B = x2 - x1 + 1;
  // Without the bar, z is the page's middle row. On a list shorter than
  // the page the highest position is kept at the lowest, so that Down
  // never moves z backwards.
  const int32_t lowest = BarCursor ? 1 : H / 2 + 1;
  const int32_t highest = BarCursor ? N : std::max(lowest, N - (y2 - y1) / 2);
  int32_t z = std::max(lowest, std::min(w, N));
  for (;;) {
    ShowList(D, z);
    std::string sequence;
    const char c = ReadKeyInto(sequence);
    switch (c) {
      case kUp: z = std::max(lowest, z - 1); break;
      case kDown:
      case ' ': z = std::min(highest, z + 1); break;
      case kPgUp: z = std::max(lowest, z - H); break;
      case kPgDn: z = std::min(highest, z + H); break;
      case kLeft: v.A = std::max<int32_t>(1, v.A - 1); break;
      case kRight: v.A = std::min(v.A + 1, std::max<int32_t>(1, v.L - B + 1)); break;
      case kQuick:
        switch (ReadKeyInto(sequence)) {
          case kLeft: v.A = 1; break;
          case kRight: v.A = std::max<int32_t>(1, v.L - B + 1); break;
          case kPgUp: z = lowest; break;
          case kPgDn: z = highest; break;
          default: break;
        }
        break;
      case Enter:
        w = z;
        return;
      case Esc:
        w = Modus == 1 ? z : 0;
        return;
      case 0:
        ReadKeyInto(sequence);
        w = Modus == 1 ? z : 0;
        return;
      default:
        if (Modus == 1) {
          w = z;
          return;
        }
        z = SearchFirstLetter(D, z, c);
    }
  }
}

void ChoosefromList(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w,
                    bool BarCursor) {
  ExtendedChFL(x1, y1, x2, y2, D, w, BarCursor, 2);
}

void ListList(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, TextListe D, int32_t& w) {
  ExtendedChFL(x1, y1, x2, y2, D, w, NoBarCursor, 1);
}

void ResetListTool() { BarCursorAttr = 112; }

}  // namespace gub
