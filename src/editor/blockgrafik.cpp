/*
 * Draws box lines into the edited line as the pen moves. Each move writes, at the cell being left,
 * the box character whose arms join three things: the arm toward the move, the arm the pen came in
 * by and, with crossings on, the arms already there. kArme is turned once into Grafxaermchen, a
 * string indexed by the base-3 number of the four arm weights, and EvaluateGrafxChar reads kArme
 * the other way. ASCIIGrafx runs the key loop on a Stift and calls Zeichnen before each cursor
 * move, so the next cell takes its incoming arm from the neighbour just written.
 */
#include "editor/blockgrafik.h"

#include <array>

#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/help.h"

namespace gub {

namespace {

// The arms of the box characters 179..218 as up, left, down, right.
constexpr std::array<std::array<int, 4>, 40> kArme = {{
    {1, 0, 1, 0}, {1, 1, 1, 0}, {1, 2, 1, 0}, {2, 1, 2, 0}, {0, 1, 2, 0},  // │ ┤ ╡ ╢ ╖
    {0, 2, 1, 0}, {2, 2, 2, 0}, {2, 0, 2, 0}, {0, 2, 2, 0}, {2, 2, 0, 0},  // ╕ ╣ ║ ╗ ╝
    {2, 1, 0, 0}, {1, 2, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 1, 0, 1},  // ╜ ╛ ┐ └ ┴
    {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 2},  // ┬ ├ ─ ┼ ╞
    {2, 0, 2, 1}, {2, 0, 0, 2}, {0, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 2, 2},  // ╟ ╚ ╔ ╩ ╦
    {2, 0, 2, 2}, {0, 2, 0, 2}, {2, 2, 2, 2}, {1, 2, 0, 2}, {2, 1, 0, 1},  // ╠ ═ ╬ ╧ ╨
    {0, 2, 1, 2}, {0, 1, 2, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 2},  // ╤ ╥ ╙ ╘ ╒
    {0, 0, 2, 1}, {2, 1, 2, 1}, {1, 2, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1},  // ╓ ╫ ╪ ┘ ┌
}};

// Reads the four weights as base-3 digits, up the highest: {1, 0, 1, 0} gives 27 + 3 = 30, and {2,
// 2, 2, 2} the largest, 80.
int Index(const std::array<int, 4>& a) { return a[0] * 27 + a[1] * 9 + a[2] * 3 + a[3]; }

// One cell per index: '*' where no entry lands, a blank at index 0 (no arms), and entry i of kArme
// puts character 179 + i at its index, the first at 30.
std::string Tabelle() {
  std::string t(81, '*');
  t[0] = ' ';
  for (std::size_t i = 0; i < kArme.size(); ++i) t[static_cast<std::size_t>(Index(kArme[i]))] = static_cast<char>(179 + i);
  return t;
}

// Directions of a move; the arm each one leaves by.
enum Richtung { Keine = -1, Hoch = 0, Links = 1, Runter = 2, Rechts = 3 };

// Keine is never opposite; otherwise directions two apart on the cycle up, left, down, right are,
// e.g. Links 1 and Rechts 3.
bool Entgegengesetzt(int a, int b) { return a != Keine && b != Keine && (a + 2) % 4 == b; }

// The pen's state for one ASCIIGrafx call; modes 1 and 2 double as the arm weight written.
struct Stift {
  int modus = 1;
  int vorher = 1;      // the mode before the last switch to mode 3
  bool kreuz = true;   // crossings
  int letzte = Keine;  // the last direction moved
};

std::array<int, 4> Arme(char c) {
  std::array<int, 4> a{};
  EvaluateGrafxChar(c, a[0], a[1], a[2], a[3]);
  return a;
}

// 1-based column; off either end of s it gives '\0', which has no arms.
char Zelle(const std::string& s, int32_t x) {
  return x >= 1 && x <= static_cast<int32_t>(s.size()) ? s[static_cast<std::size_t>(x - 1)] : '\0';
}

// An absent line reads as empty, so its cells have no arms.
std::string Zeilentext(TextZeile* t) {
  std::string s;
  if (t != nullptr) MakeStatString(t->Zeile, s);
  return s;
}

// Only with crossings on does the cell's own content count; without them a line through the cell
// is replaced, not crossed.
char MakeGrafxZeichen(const Stift& p, int d) {
  const int w = p.modus;
  std::array<int, 4> a{};
  if (p.kreuz) a = Arme(Zelle(Zeile, EditX));
  // The arm toward where the pen came from copies the weight the neighbour points back at this
  // cell; temp->Vor is the line below (^X moves onto it), temp->Rueck the one above.
  switch (p.letzte) {
    case Hoch: a[Runter] = Arme(Zelle(Zeilentext(temp->Vor), EditX))[Hoch]; break;
    case Rechts: a[Links] = Arme(Zelle(Zeile, EditX - 1))[Rechts]; break;
    case Links: a[Rechts] = Arme(Zelle(Zeile, EditX + 1))[Links]; break;
    case Runter: a[Hoch] = Arme(Zelle(Zeilentext(temp->Rueck), EditX))[Runter]; break;
    default: break;
  }
  a[d] = w;
  // Example: single mode, the pen came down from a │ and now moves right over a blank: arms {1, 0,
  // 0, 1}, index 28, the └ entry.
  char ch = Grafxaermchen[static_cast<std::size_t>(Index(a))];
  // A combination without a character (a lone arm, or two weights on one axis) falls back to
  // giving every arm present the pen's weight.
  if (ch != '*') return ch;
  int arme = 0, einzig = d;
  for (int i = 0; i < 4; ++i) {
    if (a[i] == 0) continue;
    a[i] = w;
    ++arme;
    einzig = i;
  }
  // A lone arm, the move's own on an empty cell, becomes a straight line along its axis.
  if (arme <= 1) {
    a = einzig == Hoch || einzig == Runter ? std::array<int, 4>{w, 0, w, 0}
                                           : std::array<int, 4>{0, w, 0, w};
  }
  ch = Grafxaermchen[static_cast<std::size_t>(Index(a))];
  return ch;
}

void Zeichnen(const Stift& p, int d) {
  // Moving mode draws nothing, and turning straight back leaves the current cell as it is.
  if (p.modus == 3 || Entgegengesetzt(d, p.letzte)) return;
  SetBlanks();
  // A cursor one past the line's end gets a blank appended so the cell exists.
  if (EditX > static_cast<int32_t>(Zeile.size())) Zeile += ' ';
  TextGeaendert = true;
  Zeile[static_cast<std::size_t>(EditX - 1)] = p.modus == 4 ? ' ' : MakeGrafxZeichen(p, d);
  ShowCursorLine();
}

void SchreibKreuzStatus(const Stift& p) {
  SchrStatzl(33, GrafxModeStr[p.modus]);
  SchrStatzl(38, p.kreuz ? "K+" : "K-");
}

}  // namespace

const std::string Grafxaermchen = Tabelle();
const char* const GrafxModeStr[5] = {"", "----", "====", "0000", "▒▒▒▒"};

void EvaluateGrafxChar(char ch, int& up, int& left, int& down, int& right) {
  up = left = down = right = 0;
  const unsigned char u = static_cast<unsigned char>(ch);
  if (u < 179 || u > 218) return;
  const std::array<int, 4>& a = kArme[u - 179];
  up = a[0];
  left = a[1];
  down = a[2];
  right = a[3];
}

void ASCIIGrafx() {
  // Drawing overwrites; the user's insert mode is restored on exit.
  const bool einfuegen = EdKfg.InsertMode;
  EdKfg.InsertMode = false;
  CursorForm(0, 13);
  Stift p;
  SchrStatzl(25, "GRAFIK ");
  SchreibKreuzStatus(p);
  SetBlanks();
  for (;;) {
    Aktualisiere();
    RefreshDisplay();
    char c = 0;
    LiesZeichen(c);
    // A 0 byte starts an extended key: scan 59 opens the help and the loop goes on; any other is
    // put back, both bytes, at the front of TastaturPuffer for the edit loop.
    if (c == 0) {
      char scan = 0;
      LiesZeichen(scan);
      if (scan == 59) {
        Hilfe("Blockgrafikeditor", "");
        continue;
      }
      TastaturPuffer.insert(0, std::string{'\0', scan});
      break;
    }
    if (c == Esc) break;
    switch (c) {
      // Tab cycles 1, 2, 3, 4, 1 (4 % 4 + 1 = 1) and leaves vorher alone.
      case '\t': p.modus = p.modus % 4 + 1; break;
      case ' ':
        if (p.modus != 3) {
          p.vorher = p.modus;
          p.modus = 3;
        } else {
          p.modus = p.vorher;
        }
        break;
      case 'E': case 'e': p.modus = 1; break;
      case 'D': case 'd': p.modus = 2; break;
      case 'R': case 'r': p.modus = 4; break;
      case 'K': case 'k': p.kreuz = !p.kreuz; break;
      // Each move draws at the cell being left, then moves and records its direction; a move
      // refused at the edge draws nothing and keeps letzte.
      case 5:  // ^E
        if (EditZ > 1) {
          Zeichnen(p, Hoch);
          ZeileRueck();
          p.letzte = Hoch;
        }
        break;
      case 24:  // ^X
        // At the last line an empty line is added below, so the pen can go down.
        if (temp->Vor == nullptr) {
          Aktualisiere();
          EdInsertLineAfter(temp, "");
          ForgetLineAnchors();
        }
        Zeichnen(p, Runter);
        ZeileVor();
        p.letzte = Runter;
        break;
      case 19:  // ^S
        if (EditX > 1) {
          Zeichnen(p, Links);
          --EditX;
          p.letzte = Links;
        }
        break;
      case 4:  // ^D
        if (EditX < 255) {
          Zeichnen(p, Rechts);
          ++EditX;
          p.letzte = Rechts;
        }
        break;
      default: break;
    }
    SchreibKreuzStatus(p);
  }
  EdKfg.InsertMode = einfuegen;
  Strichcursor();
  if (Status) StatusZeile();
}

}  // namespace gub
