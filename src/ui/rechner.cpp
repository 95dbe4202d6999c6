/*
 * Implements the pocket calculator TaschenRechner: a 21-column face in its own frameless window,
 * driven by keys as a small state machine. Rechner keeps the number being typed as text, the
 * operand, and the result and memory, which are bound by reference to the caller's variables. It
 * also keeps the pending and previous operators and a stack of up to 10 open brackets.
 * Rechenoperationen dispatches on zustand_: number entry leads to Ausrechnen, Ausrechnen to
 * Anzeige, and Anzeige to RZLesen. A reader that has already taken a key for the next state passes
 * it on through first_. The loop ends once the last key read is Esc.
 */
#include "ui/rechner.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "ui/bastool.h"
#include "ui/screentext.h"
#include "ui/windows.h"

namespace gub {

// Its attributes are read at each drawing, including those of the window TaschenRechner opens.
TRBeschrTyp TRB = {15, 6, 48};

namespace {

// A key as the calculator reads it: a character (upper-cased, ',' read as
// '.'), or kExt plus the scan code of an extended key.
constexpr int kExt = 256;
constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;
// F1 and Alt-X as ReadKey returns them, kExt plus the scan code, so they never equal a character
// code.
constexpr int kF1 = kExt + platform::kbF1, kAltX = kExt + platform::kbAltX;

// Keys that end number entry and act as an operator; Enter and Esc are among them.
constexpr std::string_view kRechenZeichen = "\r\x1B)*+-/=";
// After a result, a key of this set switches to number entry. Besides digits and '.', it holds
// editing keys, so backspace or '%' work on the shown result.
constexpr std::string_view kZiffern = "\b#%,.0123456789C";
// One-operand keys, applied at once to the display by FunktionAnwenden.
constexpr std::string_view kUnaerOps = "AFHRSV";

bool In(std::string_view set, int key) {
  // Extended keys (>= kExt) never belong to a set.
  return key < kExt && set.find(static_cast<char>(key)) != std::string_view::npos;
}
bool IsDigit(int key) { return key >= '0' && key <= '9'; }

constexpr double kLimit = 9999999999.0;
constexpr const char* kUeberlauf = "Überlauf !";

const char* const kFace[] = {
    " ┌─────────────────┐", " │                 │", " ├─────────────────┤",
    " │                 │", " ├─┬─┬─┬─┬─┬─┬─┬─┬─┤", " │+│-│*│/│V│%│C│(│#│",
    " ├─┼─┼─┼─┼─┼─┼─┼─┼─┤", " │_│=│H│S│A│F│R│)│?│", " └─┴─┴─┴─┴─┴─┴─┴─┴─┘",
};

// Opens a framed help window, writes one text line per row from row 1, and closes it after any
// key.
void RechnerHilfe() {
  static const char* const kLines[] = {
      "",
      "V: Wurzel; %: Prozentrechnen (Bsp.: 100 + 14% =);",
      "_: Vorzeichenwechsel; C: Löschen;",
      "H: Speicherinhalt (zweite Anzeige) holen;",
      "S: Inhalt der Rechenanzeige (erste Anzeige) speichern;",
      "A: Rechenanzeige zum Speicherinhalt addieren, Ergebnis",
      "   im Speicher ablegen.",
      "#: Ergebnis in den Text an der aktuellen Cursorposition",
      "   einfügen.",
      "R: Inhalt der Rechenanzeige runden.",
      "F: Inhalt der Rechenanzeige zur ganzen Zahl machen.",
      "ESC: Rechner verlassen. (: Klammer auf. ): Klammer zu.",
  };
  OpenWindowFrame(3, 4, 76, 18, NormWindow.TextAtt, NormWindow.RahmenAtt, Einfach, "Rechner-Hilfe",
                  "Esc: Ende der Hilfe");
  int row = 1;
  for (const char* line : kLines) PutWindowText(1, row++, line, NormWindow.TextAtt);
  WarteaufTaste();
  CloseWindow();
}

class Rechner {
 public:
  Rechner(uint8_t x, uint8_t y, double& ergebnis, double& speicher)
      : x_(x), y_(y), ergebnis_(ergebnis), speicher_(speicher), zahl_(ergebnis) {}

  // The state loop, until the last key read is Esc.
  void Rechenoperationen() {
    Hauptbild();
    ZeigeSpeicher();
    // Every ReadKey sets lastKey_, so an Esc read in any state ends the loop once that state's
    // handler returns; the handler's remaining steps still run.
    while (lastKey_ != kEsc) {
      switch (zustand_) {
        case Zustand::Zahllesen:
          LiesZahl();
          break;
        case Zustand::RZLesen:
          RechenzeichenLesen();
          break;
        case Zustand::Ausrechnen:
          Ausrechnen();
          break;
        case Zustand::Anzeige:
          Anzeige();
          break;
        case Zustand::Funktion:
          FunktionAnwenden();
          break;
      }
    }
  }

 private:
  enum class Zustand { Zahllesen, RZLesen, Ausrechnen, Anzeige, Funktion };

  int ReadKey() {
    const KeyPair k = ReadKeyPair(false);
    if (k.pair) {
      lastKey_ = kExt + static_cast<int>(Ord(k.second));
    } else {
      const char c = UpChar(k.first);
      lastKey_ = c == ',' ? '.' : static_cast<int>(Ord(c));
    }
    return lastKey_;
  }

  // A key that is served wherever the calculator reads: F1 shows its help,
  // Alt-X leaves and hands Alt-X on. Such keys are passed over.
  int ReadServedKey() {
    for (;;) {
      const int key = ReadKey();
      if (key == kF1) {
        RechnerHilfe();
      } else if (key == kAltX) {
        // Queues Esc and then the Alt-X pair after any keys already waiting. The calculator reads
        // the Esc and stops, and the Alt-X pair stays in TastaturPuffer for its caller.
        TastaturPuffer += std::string{Esc, '\0', Chr(platform::kbAltX)};
      } else {
        return key;
      }
    }
  }

  // FloatStr: at most 12 characters; beyond ±9999999999 an overflow.
  std::string FloatStr(double v) {
    // The negated range test also counts a NaN as overflow.
    if (!(v <= kLimit && v >= -kLimit)) {
      ueberlauf_ = true;
      return kUeberlauf;
    }
    return KurzRealStrg(v, Stellenzahl);
  }

  static double Value(std::string s) {
    // Only the first Stellenzahl characters count. A trailing '.' or a lone '-' reads as the
    // number so far: "12." gives 12 and "-" gives 0.
    s = s.substr(0, std::min<std::size_t>(s.size(), Stellenzahl));
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-" ? 0.0 : RealStringWert(s);
  }

  static int DigitCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += c >= '0' && c <= '9';
    return n;
  }

  // Face cells: column c and row r of the 21 × 9 rectangle.
  void Put(int c, int r, const std::string& s, uint8_t attr) const {
    // Positions are relative to (x_, y_) and written in screen coordinates, not window
    // coordinates.
    PutScreenText(x_ + c - 1, y_ + r - 1, s, attr);
  }

  void Hauptbild() const {
    int r = 1;
    for (const char* line : kFace) Put(1, r++, line, TRB.DisplayAtt);
  }

  void ZeigeDisplay() const {
    Put(3, 2, LeadingBlanks(chZahl_, 13) + " " + std::string(1, rz_), TRB.ErgebnisAtt);
  }

  void ZeigeKlammern() const {
    // XOR 0x7F flips the low seven attribute bits, which sets the bracket count apart from the
    // face.
    Put(18, 4, LeadingBlanks(Strg(klammerzeiger_), 2), TRB.DisplayAtt ^ 0x7F);
  }

  void ZeigeSpeicher() {
    Put(3, 4, LeadingBlanks(FloatStr(speicher_), 13) + " M", TRB.SpeicherAtt);
  }

  void AllesLoeschen() {
    zahl_ = 0;
    ergebnis_ = 0;
    chZahl_ = "0";
    rz_ = '=';
    rzSpeicher_ = '=';
    klammerzeiger_ = 0;
    ueberlauf_ = false;
    // Ausrechnen with rzSpeicher_ '=' then copies the 0 in zahl_ into the result, and Anzeige
    // shows 0.
    zustand_ = Zustand::Ausrechnen;
  }

  // RZKontrolle: Enter counts as '=', '=' as ')' while a bracket is open.
  char RZKontrolle(int key) const {
    if (key == kEnter) key = '=';
    // So '=' closes brackets: in "2*(3+4=" the '=' works as ')' and gives 14.
    if (key == '=' && klammerzeiger_ > 0) key = ')';
    return static_cast<char>(key);
  }

  // Reads the operand; first_ is a key already read for it (its first key).
  void LiesZahl() {
    chZahl_ = FloatStr(zahl_);
    ZeigeDisplay();
    // first_ is used only once, so a digit read by RechenzeichenLesen becomes the first key here.
    int key = first_ != 0 ? first_ : ReadServedKey();
    first_ = 0;
    while (!In(kRechenZeichen, key) && !In(kUnaerOps, key)) {
      if (IsDigit(key)) {
        const char d = static_cast<char>(key);
        // A lone "0" or "-0" is replaced by the digit, so leading zeros never pile up.
        if (chZahl_ == "0") {
          chZahl_ = std::string(1, d);
        } else if (chZahl_ == "-0") {
          chZahl_ = std::string{'-', d};
        } else if (DigitCount(chZahl_) < 10) {
          chZahl_ += d;
        } else {
          Beep();
        }
      } else if (key == '.') {
        // Only one point is allowed, and only while the text is shorter than 8 characters, or 9
        // with a minus sign.
        const std::size_t limit = !chZahl_.empty() && chZahl_[0] == '-' ? 9 : 8;
        if (chZahl_ == "-") {
          chZahl_ = "-0.";
        } else if (chZahl_.find('.') == std::string::npos && chZahl_.size() < limit) {
          chZahl_ += '.';
        }
      } else if (key == kBackspace) {
        if (chZahl_.size() <= 1) {
          chZahl_ = "0";
        } else {
          chZahl_.pop_back();
          // A point left at the end goes with the digit after it: "3.5" becomes "3".
          if (chZahl_.back() == '.') chZahl_.pop_back();
          if (chZahl_.empty() || chZahl_ == "-") chZahl_ = "0";
        }
      } else if (key == '_') {
        chZahl_ = chZahl_[0] == '-' ? chZahl_.substr(1) : "-" + chZahl_;
      } else if (key == '%') {
        // '%' turns the typed value into a percentage by the pending operator: after '*' it gives
        // v/100, and after '+' or '-' that share of the result, so 100 + 14% shows 14 and '=' then
        // gives 114. Other operators leave the text as it is.
        const double v = Value(chZahl_);
        if (rz_ == '*') {
          chZahl_ = FloatStr(v / 100);
        } else if (rz_ == '+' || rz_ == '-') {
          chZahl_ = FloatStr(ergebnis_ * v / 100);
        }
      } else if (key == 'C') {
        AllesLoeschen();
        return;
      } else if (key == '#') {
        // Queues '=' and Esc, so the calculator computes and closes; the two codes after them stay
        // in TastaturPuffer for the caller.
        TastaturPuffer += std::string{'=', Esc, '\x0F', '\x0D'};
      }
      ZeigeDisplay();
      // An overflow from '%' ends entry at once; Anzeige then shows it and clears everything on
      // the next key.
      if (ueberlauf_) break;
      key = ReadServedKey();
    }
    zahl_ = Value(chZahl_);
    // Esc hands the typed number to the caller's Ergebnis, and the loop then ends without
    // computing.
    if (key == kEsc) ergebnis_ = zahl_;
    if (In(kUnaerOps, key)) {
      first_ = key;
      zustand_ = Zustand::Funktion;
      return;
    }
    // The operator typed before this number is the one to apply, and the key just read becomes the
    // next pending one.
    rzSpeicher_ = rz_;
    rz_ = RZKontrolle(key);
    zustand_ = Zustand::Ausrechnen;
  }

  // One key after a result was shown.
  void RechenzeichenLesen() {
    const int key = ReadServedKey();
    if (In(kRechenZeichen, key)) rz_ = RZKontrolle(key);
    if (key == '(') {
      if (klammerzeiger_ < 10) {
        // '(' saves the pending operator and result and starts a fresh sub-calculation. With 10
        // brackets open it is ignored.
        kStack_[static_cast<std::size_t>(klammerzeiger_++)] = {rz_, ergebnis_};
        ergebnis_ = 0;
        rz_ = '=';
        rzSpeicher_ = ' ';
      }
    } else if (IsDigit(key) || key == '.') {
      zahl_ = 0;
    } else if (key == '_') {
      ergebnis_ = -ergebnis_;
    } else {
      zahl_ = ergebnis_;
    }
    if (In(kZiffern, key)) {
      first_ = key;
      zustand_ = Zustand::Zahllesen;
    } else if (In(kUnaerOps, key)) {
      first_ = key;
      zustand_ = Zustand::Funktion;
    } else if (key == ')') {
      // With ' ', Ausrechnen keeps the result while a bracket is open, so only the closing step
      // computes.
      rzSpeicher_ = ' ';
      zustand_ = Zustand::Ausrechnen;
    } else {
      // Any other key only redisplays. An operator stays pending in rz_ and is applied to the next
      // number.
      zustand_ = Zustand::Anzeige;
    }
  }

  // The pending operator on result and operand; a closing bracket then
  // takes the bracket's saved result and operator back and computes again.
  void Ausrechnen() {
    for (;;) {
      switch (rzSpeicher_) {
        case '=':
          ergebnis_ = zahl_;
          break;
        case ' ':
          if (klammerzeiger_ == 0) ergebnis_ = zahl_;
          break;
        case '*':
          ergebnis_ *= zahl_;
          break;
        case '+':
          ergebnis_ += zahl_;
          break;
        case '-':
          ergebnis_ -= zahl_;
          break;
        case '/':
          if (zahl_ != 0) {
            ergebnis_ /= zahl_;
          } else {
            // Division by zero is reported as overflow and leaves the result unchanged.
            ueberlauf_ = true;
          }
          break;
        default:
          break;
      }
      // The loop repeats while rz_ is ')' and a bracket remains. Each pass makes the result the
      // operand, restores the saved operator and result, and applies them: in 2*(3+4) the bracket
      // gives 7, then 2*7 gives 14.
      if (rz_ != ')' || klammerzeiger_ == 0) break;
      zahl_ = ergebnis_;
      const Klammer k = kStack_[static_cast<std::size_t>(--klammerzeiger_)];
      kStack_[static_cast<std::size_t>(klammerzeiger_)] = {};
      rzSpeicher_ = k.rz;
      ergebnis_ = k.ergebnis;
    }
    zustand_ = Zustand::Anzeige;
  }

  void Anzeige() {
    chZahl_ = FloatStr(ergebnis_);
    // This also covers a division by zero, where FloatStr found no overflow.
    if (ueberlauf_) chZahl_ = kUeberlauf;
    ZeigeDisplay();
    ZeigeKlammern();
    if (ueberlauf_) {
      // After an overflow, any key clears everything; an Esc read here still ends the loop because
      // ReadKey records it.
      ReadKey();
      AllesLoeschen();
    } else {
      zustand_ = Zustand::RZLesen;
    }
  }

  // One-operand keys on the display, as long as they come.
  void FunktionAnwenden() {
    int key = first_;
    first_ = 0;
    while (In(kUnaerOps, key)) {
      // Each key works on the current display text, so functions chain: V then R rounds the square
      // root.
      const double v = Value(chZahl_);
      switch (key) {
        case 'A':
          speicher_ += v;
          ZeigeSpeicher();
          break;
        case 'S':
          speicher_ = v;
          ZeigeSpeicher();
          break;
        case 'H':
          chZahl_ = FloatStr(speicher_);
          break;
        case 'R':
          chZahl_ = FloatStr(std::round(v));
          break;
        case 'F':
          chZahl_ = FloatStr(std::trunc(v));
          break;
        case 'V':
          // A negative value leaves the display unchanged.
          if (v >= 0) chZahl_ = FloatStr(std::sqrt(v));
          break;
        default:
          break;
      }
      ZeigeDisplay();
      key = ReadServedKey();
    }
    zahl_ = Value(chZahl_);
    if (key == kEsc) ergebnis_ = zahl_;
    // A digit or '.' after a function starts a fresh calculation: the shown value is replaced, and
    // rz_ '=' drops the operator pending before.
    if (IsDigit(key) || key == '.') {
      zahl_ = 0;
      rz_ = '=';
    }
    // Other keys of kZiffern edit the function's result as if it had been typed.
    if (In(kZiffern, key)) {
      first_ = key;
      zustand_ = Zustand::Zahllesen;
      return;
    }
    // An operator applies the pending one, with the function's result as operand.
    rzSpeicher_ = rz_;
    rz_ = RZKontrolle(key);
    zustand_ = Zustand::Ausrechnen;
  }

  // One open bracket: the operator and result that were pending when '(' was read.
  struct Klammer {
    char rz = '=';
    double ergebnis = 0;
  };

  const int x_, y_;
  // Bound to the caller's variables, so every change is seen by TaschenRechner's caller.
  double& ergebnis_;
  double& speicher_;
  // The operand for the pending operator, taken from chZahl_ when entry ends.
  double zahl_;
  // The display text while a number is typed or a function is applied.
  std::string chZahl_ = "0";
  // rz_ is the operator last read and shown; rzSpeicher_ is the one Ausrechnen applies, where '='
  // takes the operand as result and ' ' marks a bracket step.
  char rz_ = '=', rzSpeicher_ = '=';
  bool ueberlauf_ = false;
  // The number of open brackets, which is also the index of the next free slot of kStack_.
  int klammerzeiger_ = 0;
  std::array<Klammer, 10> kStack_{};
  // Starting in Anzeige shows the caller's Ergebnis before the first key.
  Zustand zustand_ = Zustand::Anzeige;
  int first_ = 0;    // a key already read for the next state
  int lastKey_ = 0;  // the last key read
};

}  // namespace

void TaschenRechner(uint8_t X, uint8_t Y, double& Ergebnis, double& Speicherinhalt) {
  // One row below the face holds the footer.
  OpenWindowFrame(X, Y, static_cast<uint8_t>(X + 20), static_cast<uint8_t>(Y + 9), TRB.DisplayAtt,
                  TRB.DisplayAtt, NoFrame, "", "F1: Hilfe");
  // The face is drawn at screen position (X, Y), the window's corner, so the two line up.
  CursorOff();
  // The temporary Rechner runs until Esc; its results reach the caller through the references.
  Rechner(X, Y, Ergebnis, Speicherinhalt).Rechenoperationen();
  CloseWindow();
  CursorOn();
}

}  // namespace gub
