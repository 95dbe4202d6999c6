#include "platform/crt.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace gub::platform {

uint8_t TextAttr = 7;

namespace {

int minX = 1, minY = 1, maxX = kScreenColumns, maxY = 25;
int curX = 1, curY = 1;  // relative to the window
int pendingScan = -1;
bool delaysReal = false;

void SyncCursor() { SetCursorPosition(minX + curX - 1, minY + curY - 1); }

// Cells fromX..toX of row y, when they all lie on the screen; else nullptr.
Cell* Zellen(int y, int fromX, int toX) {
  if (y < 1 || y > ScreenRows() || fromX < 1 || toX > kScreenColumns || fromX > toX) return nullptr;
  return VideoMemory() + (y - 1) * kScreenColumns + fromX - 1;
}

void FillRow(int y, int fromX, int toX) {
  if (Cell* c = Zellen(y, fromX, toX)) {
    std::fill_n(c, toX - fromX + 1, MakeCell(' ', TextAttr));
    return;
  }
  for (int x = fromX; x <= toX; ++x) PutCell(x, y, ' ', TextAttr);
}

// The window's part of row fromY into row toY; a row below the screen reads
// as blanks and takes nothing. One block copy: every line the turn echoes
// scrolls the console window.
void CopyRow(int fromY, int toY) {
  const int rows = ScreenRows();
  if (toY > rows) return;
  Cell* v = VideoMemory();
  Cell* to = v + (toY - 1) * kScreenColumns + minX - 1;
  const int width = maxX - minX + 1;
  if (fromY <= rows)
    std::copy_n(v + (fromY - 1) * kScreenColumns + minX - 1, width, to);
  else
    std::fill_n(to, width, MakeCell(' ', TextAttr));
}

void NewLine() {
  curX = 1;
  if (minY + curY - 1 < maxY) {
    ++curY;
  } else {
    ScrollUp();
  }
}

// The bytes WriteChar does not put into a cell: 7, 8, 10 and 13.
struct Steuerbytes {
  bool ist[256] = {};
  Steuerbytes() { ist[7] = ist[8] = ist[10] = ist[13] = true; }
};
const Steuerbytes kSteuerbytes;

bool Steuerzeichen(char c) { return kSteuerbytes.ist[static_cast<unsigned char>(c)]; }

// Lines that WriteLn and WriteLnDurch write at the bottom of a window as
// wide as the screen are held back with their attribute and the routine
// that shows them until the screen is next read, changed or shown. Each
// ends with a line end, which scrolls the window by a row at least, so of
// a run of them only the last ones the window can show are kept: each
// older one, all its rows, would be scrolled away by them. Drawn one after
// the other, they give the cells that writing every line at once gives;
// the cursor stays where it is.
struct Wartezeile {
  std::array<char, kScreenColumns> text;
  std::size_t laenge = 0;
  uint8_t attr = 7;
  void (*zeige)(std::string_view) = nullptr;
};
constexpr std::size_t kRing = 64;  // a power of two above every window height
static_assert(kRing >= kMaxScreenRows);
std::array<Wartezeile, kRing> wartend;
std::size_t erste = 0;    // the oldest line held back
std::size_t anzahl = 0;   // lines held back
bool zeichnend = false;   // they are being drawn: no line is held, no frame shown

// Whether lines may be held back where the cursor stands, and whether a
// line of s may.
bool HaltbarHier() {
  return !zeichnend && minX == 1 && maxX == kScreenColumns && maxY <= ScreenRows() && curX == 1 &&
         minY + curY - 1 == maxY;
}

bool HaltbareZeile(std::string_view s) {
  return s.size() < static_cast<std::size_t>(kScreenColumns) &&
         s.find('\a') == std::string_view::npos;  // the bell rings at once
}

bool Zurueckhaltbar(std::string_view s) { return HaltbarHier() && HaltbareZeile(s); }

void Zurueckhalten(std::string_view s, void (*zeige)(std::string_view)) {
  const std::size_t hoehe = static_cast<std::size_t>(maxY - minY + 1);
  if (anzahl == hoehe) {  // the oldest scrolls away
    erste = (erste + 1) % kRing;
    --anzahl;
  }
  Wartezeile& z = wartend[(erste + anzahl) % kRing];
  std::copy(s.begin(), s.end(), z.text.begin());
  z.laenge = s.size();
  z.attr = TextAttr;
  z.zeige = zeige;
  ++anzahl;
}

const Wartezeile& Gehalten(std::size_t k) { return wartend[(erste + k) % kRing]; }

// Whether zeige shows a line held back as Write shows its text: no byte
// below 32 in it.
bool Schlicht(const Wartezeile& z) {
  return std::none_of(z.text.begin(), z.text.begin() + z.laenge,
                      [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// The lines held back von..bis-1, shown as their texts, into their rows in
// one move. Written one by one, each goes into the bottom row, over what
// that row holds, and scrolls the window by one row, which brings in blanks
// in the line's attribute: the first lands on the bottom row as it is,
// each later one on the blanks of the one before, and the bottom row is
// left blank in the last one's.
void ZeilenSetzen(std::size_t von, std::size_t bis) {
  const std::size_t n = bis - von;
  const std::size_t hoehe = static_cast<std::size_t>(maxY - minY + 1);
  Cell* oben = VideoMemory() + (minY - 1) * kScreenColumns;
  const auto Reihe = [oben](std::size_t r) { return oben + r * kScreenColumns; };
  if (n < hoehe) std::copy(Reihe(n), Reihe(hoehe), oben);
  uint8_t fuellung = 0;  // the blanks the line before brought in
  for (std::size_t k = 0; k < n; ++k) {
    const Wartezeile& z = Gehalten(von + k);
    if (k + hoehe > n) {  // the line's row is still in the window
      Cell* c = Reihe(hoehe - 1 - n + k);
      for (std::size_t x = 0; x < z.laenge; ++x) c[x] = MakeCell(static_cast<unsigned char>(z.text[x]), z.attr);
      if (k > 0) std::fill(c + z.laenge, c + kScreenColumns, MakeCell(' ', fuellung));
    }
    fuellung = z.attr;
  }
  std::fill_n(Reihe(hoehe - 1), kScreenColumns, MakeCell(' ', fuellung));
}

// Draws the lines held back: runs of plain ones in one move, each other
// one through its routine.
void Zeichnen() {
  if (anzahl == 0) return;
  const std::size_t n = anzahl;
  anzahl = 0;  // drawing them writes through the screen, which asks again
  zeichnend = true;
  const uint8_t alt = TextAttr;
  for (std::size_t k = 0; k < n;) {
    std::size_t bis = k;
    while (bis < n && Schlicht(Gehalten(bis))) ++bis;
    if (bis > k) {
      ZeilenSetzen(k, bis);
      k = bis;
      continue;
    }
    const Wartezeile& z = Gehalten(k++);
    TextAttr = z.attr;
    z.zeige(std::string_view(z.text.data(), z.laenge));
    WriteChar('\r');
    WriteChar('\n');
  }
  erste = 0;
  TextAttr = alt;
  zeichnend = false;
  SyncCursor();
}

// FlushSoon, but not while the lines held back are drawn.
void BaldZeigen() {
  if (!zeichnend) FlushSoon();
}

struct HookSetzen {
  HookSetzen() { SetDrawPendingHook(Zeichnen); }
} hookSetzen;

// WriteChar of each character: runs of plain characters go into the row up
// to the window's edge at once.
void WriteText(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (Steuerzeichen(s[i])) {
      WriteChar(s[i++]);
      continue;
    }
    const int x = minX + curX - 1;
    const int y = minY + curY - 1;
    const std::size_t platz = static_cast<std::size_t>(std::max(maxX - x + 1, 1));
    std::size_t n = 0;
    while (n < platz && i + n < s.size() && !Steuerzeichen(s[i + n])) ++n;
    const int bis = x + static_cast<int>(n) - 1;
    if (Cell* c = Zellen(y, x, bis)) {
      for (std::size_t k = 0; k < n; ++k) c[k] = MakeCell(static_cast<unsigned char>(s[i + k]), TextAttr);
    } else {
      for (std::size_t k = 0; k < n; ++k) {
        PutCell(x + static_cast<int>(k), y, static_cast<unsigned char>(s[i + k]), TextAttr);
      }
    }
    i += n;
    if (n == platz) {
      NewLine();
    } else {
      curX += static_cast<int>(n);
    }
  }
  SyncCursor();
}

}  // namespace

int WindMinX() { return minX; }
int WindMinY() { return minY; }
int WindMaxX() { return maxX; }
int WindMaxY() { return maxY; }

void Window(int x1, int y1, int x2, int y2) {
  Zeichnen();
  if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > ScreenRows() + 1 || x1 > x2 || y1 > y2) return;
  minX = x1;
  minY = y1;
  maxX = x2;
  maxY = y2;
  curX = curY = 1;
  SyncCursor();
}

void GotoXY(int x, int y) {
  Zeichnen();
  if (x < 1 || y < 1 || minX + x - 1 > maxX || minY + y - 1 > maxY) return;
  curX = x;
  curY = y;
  SyncCursor();
}

int WhereX() { return curX; }
int WhereY() { return curY; }

void ClrScr() {
  Zeichnen();
  for (int y = minY; y <= maxY; ++y) FillRow(y, minX, maxX);
  curX = curY = 1;
  SyncCursor();
}

void ClrEol() {
  Zeichnen();
  FillRow(minY + curY - 1, minX + curX - 1, maxX);
}

void InsLine() {
  Zeichnen();
  for (int y = maxY; y > minY + curY - 1; --y) CopyRow(y - 1, y);
  FillRow(minY + curY - 1, minX, maxX);
}

void DelLine() {
  Zeichnen();
  for (int y = minY + curY - 1; y < maxY; ++y) CopyRow(y + 1, y);
  FillRow(maxY, minX, maxX);
}

void ScrollUp() {
  Zeichnen();
  if (minX == 1 && maxX == kScreenColumns && maxY <= ScreenRows()) {
    // Whole rows lie one after the other: one move.
    Cell* v = VideoMemory();
    std::copy(v + minY * kScreenColumns, v + maxY * kScreenColumns, v + (minY - 1) * kScreenColumns);
  } else {
    for (int y = minY; y < maxY; ++y) CopyRow(y + 1, y);
  }
  FillRow(maxY, minX, maxX);
}

void ScrollDown() {
  Zeichnen();
  for (int y = maxY; y > minY; --y) CopyRow(y - 1, y);
  FillRow(minY, minX, maxX);
}

void WriteChar(char c) {
  Zeichnen();
  switch (static_cast<unsigned char>(c)) {
    case 7:
      Bell();
      break;
    case 8:
      if (curX > 1) --curX;
      break;
    case 10:
      if (minY + curY - 1 < maxY) {
        ++curY;
      } else {
        ScrollUp();
      }
      break;
    case 13:
      curX = 1;
      break;
    default:
      PutCell(minX + curX - 1, minY + curY - 1, static_cast<unsigned char>(c), TextAttr);
      if (minX + curX - 1 < maxX) {
        ++curX;
      } else {
        NewLine();
      }
  }
  SyncCursor();
}

void Write(std::string_view s) {
  Zeichnen();
  WriteText(s);
  BaldZeigen();
}

void WriteLnDurch(std::string_view s, void (*zeige)(std::string_view)) {
  if (Zurueckhaltbar(s)) {
    Zurueckhalten(s, zeige);
  } else {
    Zeichnen();
    zeige(s);
    WriteChar('\r');
    WriteChar('\n');
  }
  BaldZeigen();
}

void WriteLinesDurch(std::span<const std::string_view> lines, void (*zeige)(std::string_view)) {
  std::size_t i = 0;
  while (i < lines.size()) {
    if (!Zurueckhaltbar(lines[i])) {
      WriteLnDurch(lines[i], zeige);
      ++i;
      continue;
    }
    // Holding a line back leaves the cursor, so the run holds back alike;
    // each of its lines scrolls the window by a row at least, so a window
    // height of them scrolls away every line held before.
    std::size_t bis = i + 1;
    while (bis < lines.size() && HaltbareZeile(lines[bis])) ++bis;
    const std::size_t hoehe = static_cast<std::size_t>(maxY - minY + 1);
    if (bis - i >= hoehe) {
      anzahl = 0;
      i = bis - hoehe;
    }
    for (; i < bis; ++i) Zurueckhalten(lines[i], zeige);
    BaldZeigen();
  }
}

void WriteLn(std::string_view s) { WriteLnDurch(s, WriteText); }

bool KeyPressed() { return pendingScan >= 0 || KeyWaiting(); }

char ReadKey() {
  if (pendingScan >= 0) {
    char c = static_cast<char>(pendingScan);
    pendingScan = -1;
    return c;
  }
  DosKey k = ReadKeyboard();
  if (k.ch == 0) pendingScan = k.scan;
  return static_cast<char>(k.ch);
}

void Delay(int ms) {
  if (delaysReal && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Sound(int) {}
void NoSound() {}

void ResetCrt() {
  Zeichnen();
  TextAttr = 7;
  minX = minY = 1;
  maxX = kScreenColumns;
  maxY = ScreenRows();
  curX = curY = 1;
  pendingScan = -1;
  SyncCursor();
}

void EnableRealDelays(bool on) { delaysReal = on; }

}  // namespace gub::platform
