// The only file that sees curses: its macros stay here.
#define _XOPEN_SOURCE_EXTENDED 1

#include "platform/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <deque>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/termkeys.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace gub::platform {

namespace {

// DOS counts the colour bits blue, green, red; curses red, green, blue:
// swap the red and blue bits.
int DosToCursesColour(int dos) { return (dos & 2) | ((dos & 1) << 2) | ((dos & 4) >> 2); }

}  // namespace

TermColours DosToTermColours(uint8_t attr, int colours) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool blink = (attr & 0x80) != 0;
  if (colours >= 16) {
    // No blinking on a terminal: the blink bit shows as a bright background.
    return {DosToCursesColour(fg & 7) + (fg & 8), DosToCursesColour(bg) + (blink ? 8 : 0), false};
  }
  return {DosToCursesColour(fg & 7), DosToCursesColour(bg), (fg & 8) != 0};
}

namespace {

constexpr int kEscDelayMs = 25;  // the rest of a key's bytes comes within this
constexpr int kKeyPollMs = 5;    // a key test asks the terminal at most this often
constexpr int kStartRows = 25;   // the text mode the program starts in

// ---------------------------------------------------------------------------
// Presenter

class TerminalPresenter final : public Presenter {
 public:
  void Reset() {
    shown_.fill(kUnknown);
    pairs_.clear();
    nextPair_ = 1;
    cursorState_ = -1;
    rows_ = lines_ = cols_ = 0;
    suspended_ = false;
  }

  void Show() override {
    if (suspended_) return;
    if (rows_ != ScreenRows() || lines_ != LINES || cols_ != COLS) {
      rows_ = ScreenRows();
      lines_ = LINES;
      cols_ = COLS;
      SetDisplayRows(LINES);
      erase();
      shown_.fill(kUnknown);
    }
    const int height = std::min(rows_, lines_);
    const int width = std::min(kScreenColumns, cols_);
    const Cell* video = VideoMemory();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int i = y * kScreenColumns + x;
        if (shown_[i] == video[i]) continue;
        shown_[i] = video[i];
        Draw(y, x, video[i]);
      }
    }
    const int cx = CursorX();
    const int cy = CursorY();
    const bool visible = CursorVisible() && cx >= 1 && cx <= width && cy >= 1 && cy <= height;
    if (visible) move(cy - 1, cx - 1);
    if (cursorState_ != (visible ? 1 : 0)) {
      cursorState_ = visible ? 1 : 0;
      curs_set(cursorState_);
    }
    refresh();
  }

  void Bell() override { beep(); }

  void Suspend() override {
    if (suspended_) return;
    def_prog_mode();
    endwin();
    suspended_ = true;
  }

  void Say(const std::vector<std::string>& zeilen) override {  // "lines" is a curses macro
    if (!suspended_) return;
    std::string text;
    for (const std::string& zeile : zeilen) text += Cp437ToUtf8(zeile) + "\r\n";
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

  void Resume() override {
    if (!suspended_) return;
    suspended_ = false;
    reset_prog_mode();
    clearok(curscr, TRUE);
    shown_.fill(kUnknown);
    cursorState_ = -1;
    Show();
  }

 private:
  static constexpr uint32_t kUnknown = 0xFFFFFFFF;  // no cell has this value

  void Draw(int y, int x, Cell cell) {
    attr_t attrs = A_NORMAL;
    short pair = 0;
    const unsigned char a = CellAttr(cell);
    if (has_colors()) {
      TermColours c = DosToTermColours(a, COLORS);
      if (c.bold) attrs |= A_BOLD;
      pair = PairFor(c.fg, c.bg);
    } else {
      // Without colours: a coloured background is reverse video, a bright
      // foreground bold.
      if ((a & 0x70) != 0) attrs |= A_REVERSE;
      if ((a & 0x08) != 0) attrs |= A_BOLD;
    }
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(CellChar(cell))), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &cc);  // the bottom-right cell reports an error, but is drawn
  }

  // Colour pairs are made when first needed; pair 0, the terminal's own
  // colours, is never shown. When the terminal has no pair left, a pair
  // with the same background stands in, so that areas keep their colour.
  short PairFor(int fg, int bg) {
    const int key = fg * 16 + bg;
    auto found = pairs_.find(key);
    if (found != pairs_.end()) return found->second;
    if (nextPair_ < COLOR_PAIRS && nextPair_ <= 0x7FFF &&
        init_pair(static_cast<short>(nextPair_), static_cast<short>(fg), static_cast<short>(bg)) == OK) {
      short pair = static_cast<short>(nextPair_++);
      pairs_.emplace(key, pair);
      return pair;
    }
    for (const auto& [k, pair] : pairs_) {
      if (k % 16 == bg) return pair;
    }
    return 0;
  }

  std::array<uint32_t, kScreenColumns * kMaxScreenRows> shown_{};
  std::unordered_map<int, short> pairs_;
  int nextPair_ = 1;
  int cursorState_ = -1;
  int rows_ = 0;
  int lines_ = 0;
  int cols_ = 0;
  bool suspended_ = false;
};

// ---------------------------------------------------------------------------
// Keys

class TerminalKeys final : public KeySource {
 public:
  void Reset() {
    bytes_.clear();
    keys_.clear();
  }

  // Long output tests for a key after every line: with nothing pending the
  // terminal is asked at most every kKeyPollMs, not once per line.
  bool KeyWaiting() override {
    const auto now = std::chrono::steady_clock::now();
    if (keys_.empty() && bytes_.empty() && now - lastPoll_ < std::chrono::milliseconds(kKeyPollMs)) {
      return false;
    }
    lastPoll_ = now;
    while (ReadByte(0)) {
    }
    DecodePending();
    return !keys_.empty();
  }

  DosKey NextKey() override {
    for (;;) {
      DecodePending();
      if (!keys_.empty()) {
        DosKey key = keys_.front();
        keys_.pop_front();
        return key;
      }
      ReadByte(-1);
    }
  }

 private:
  // Reads one byte into the buffer, waiting up to timeoutMs (-1: until one
  // comes); false when none came.
  bool ReadByte(int timeoutMs) {
    timeout(timeoutMs);
    int c = getch();
    if (c == ERR) {
      if (timeoutMs < 0) CheckHangUp();
      return false;
    }
    if (c == KEY_RESIZE) {
      Flush();  // the presenter redraws for the new size
      return false;
    }
    if (c > 0xFF) return false;  // curses' own key codes (keypad is off)
    bytes_ += static_cast<char>(c);
    return true;
  }

  // Turns buffered bytes into keys. Where the buffer ends inside a key, the
  // rest is awaited for the Esc delay; then the key is decided as it is.
  void DecodePending() {
    while (!bytes_.empty()) {
      DecodedKey r = DecodeKey(bytes_, true);
      if (r.consumed == 0) {
        if (ReadByte(kEscDelayMs)) continue;
        r = DecodeKey(bytes_, false);
      }
      bytes_.erase(0, r.consumed);
      if (r.key) keys_.push_back(*r.key);
    }
  }

  // A wait for a key failed: when the terminal is gone, end as on a hang-up
  // instead of waiting forever.
  static void CheckHangUp() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) raise(SIGHUP);
  }

  std::string bytes_;
  std::deque<DosKey> keys_;
  std::chrono::steady_clock::time_point lastPoll_{};
};

// ---------------------------------------------------------------------------
// Taking and giving back the terminal

TerminalPresenter presenter;
TerminalKeys keys;
SCREEN* screen = nullptr;
termios savedMode{};

// What the emergency restore writes: computed at start, because a signal
// handler may not ask curses.
struct Sequence {
  char bytes[256];
  std::size_t length = 0;
};
Sequence resetSequence;
// On a terminal without an alternate screen: clears the program's image
// and homes the cursor, so that nothing of it stays on the shell's screen.
Sequence clearSequence;
Sequence* appendingTo = nullptr;

int AppendToSequence(int c) {
  Sequence& s = *appendingTo;
  if (s.length < sizeof s.bytes) s.bytes[s.length++] = static_cast<char>(c);
  return c;
}

bool HasCapability(const char* name) {
  const char* s = tigetstr(name);
  return s != nullptr && s != reinterpret_cast<const char*>(-1) && *s != '\0';
}

void AppendCapability(Sequence& to, const char* name) {
  if (!HasCapability(name)) return;
  appendingTo = &to;
  tputs(tigetstr(name), 1, AppendToSequence);
  appendingTo = nullptr;
}

// Async-signal-safe.
void WriteSequence(const Sequence& s) {
  if (s.length == 0) return;
  ssize_t written = write(STDOUT_FILENO, s.bytes, s.length);
  (void)written;
}

// Async-signal-safe: attributes off, normal cursor, alternate screen left
// (or the image cleared), the terminal mode as it was.
void EmergencyRestore() {
  WriteSequence(resetSequence);
  WriteSequence(clearSequence);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
}

bool Utf8Codeset() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Only the character type follows the environment: numbers keep the
// program's own format.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (!Utf8Codeset()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// False for a terminal of at least 80 x 25 cells; else why says so.
bool TooSmall(int width, int height, std::string& why) {
  if (width >= kScreenColumns && height >= kStartRows) return false;
  why = "Das Terminal hat " + std::to_string(width) + " x " + std::to_string(height) +
        " Zeichen; nötig sind mindestens " + std::to_string(kScreenColumns) + " x " +
        std::to_string(kStartRows) + ".";
  return true;
}

// Whether the terminal type can show the screen: its description must exist
// and place the cursor anywhere (a hard-copy or generic type cannot). Asked
// from the description alone, so that a refusal draws nothing.
bool DrawableTerminalType() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  const bool drawable = HasCapability("cup") && tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
  del_curterm(cur_term);
  return drawable;
}

}  // namespace

bool StartTerminal(std::string& why) {
  if (screen != nullptr) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      tcgetattr(STDIN_FILENO, &savedMode) != 0) {
    why = "Standardeingabe und -ausgabe müssen ein Terminal sein.";
    return false;
  }
  // Asked before curses draws anything, so that a refusal leaves the
  // shell's screen as it was; curses' own idea is checked as well.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      TooSmall(size.ws_col, size.ws_row, why)) {
    return false;
  }
  UseUtf8Locale();
  if (DrawableTerminalType()) screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    why = "Dieser Terminaltyp ist nicht verwendbar.";
    return false;
  }
  set_term(screen);
  if (TooSmall(COLS, LINES, why)) {
    endwin();
    delscreen(screen);
    screen = nullptr;
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  if (has_colors()) start_color();
  resetSequence.length = clearSequence.length = 0;
  AppendCapability(resetSequence, "sgr0");
  AppendCapability(resetSequence, "cnorm");
  AppendCapability(resetSequence, "rmcup");
  if (!HasCapability("rmcup")) AppendCapability(clearSequence, "clear");
  presenter.Reset();
  keys.Reset();
  SetPresenter(&presenter);
  SetKeySource(&keys);
  EnableRealDelays(true);
  SetTerminalRestore(StopTerminal, EmergencyRestore);
  Flush();
  return true;
}

void StopTerminal() {
  if (screen == nullptr) return;
  SetTerminalRestore(nullptr, nullptr);
  SetPresenter(nullptr);
  SetKeySource(nullptr);
  EnableRealDelays(false);
  endwin();
  fflush(stdout);
  WriteSequence(clearSequence);
  delscreen(screen);
  screen = nullptr;
}

}  // namespace gub::platform
