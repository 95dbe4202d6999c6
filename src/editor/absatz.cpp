#include "editor/absatz.h"

#include <algorithm>

#include "editor/ed.h"
#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/stztool.h"

namespace gub {

namespace {

constexpr int kMaxLine = 255;

// Indent: the visible column of the first non-blank, 0 for a blank line.
int Indent(const std::string& s) {
  uint16_t p = 0;
  ErstesNonSpace(s, 0, p);
  return p;
}
int Indent(const TextZeile* n) { return Indent(LineText(n)); }

bool EmptyOrDot(const TextZeile* n) {
  const std::string s = LineText(n);
  return s.empty() || PunktKommandoZeile(s);
}

// A paragraph's first line: the text's first line, or below an empty or
// dot-command line.
bool FirstOfParagraph(const TextZeile* n) { return n->Rueck == nullptr || EmptyOrDot(n->Rueck); }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string WithoutTrailingBlanks(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
std::string WithoutLeadingBlanks(const std::string& s) {
  const std::size_t p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}

// The cursor walks over lines: at least two lines of context above it.
void RowUp(int32_t& z, int32_t& row) {
  --z;
  row = std::min(z, std::max(row - 1, std::min<int32_t>(Zeilen, 3)));
}
void RowDown(int32_t& z, int32_t& row) {
  ++z;
  row = std::min(z, std::max(std::min<int32_t>(Zeilen, row + 1), std::min<int32_t>(Zeilen, 3)));
}

// The paragraph's left margin from its first line.
int LinkenRandBestimmen(const TextZeile* F) {
  const int e1 = Indent(F);
  if (F->Vor != nullptr) {
    const int e2 = Indent(F->Vor);
    if (e2 > 0 && (e2 < e1 || (e1 < e2 && FirstOfParagraph(F)))) return e2;
  }
  return std::max(e1, 1);
}

// An over-long line broken after its last blank within the margin (one
// word longer than the line cut at the margin), the rest on a new line at
// the left margin. A line no cut helps stays as it is: a margin at or
// beyond the right one, or a new line that would pass 255 characters.
void Ueberlaengenkontrolle(TextZeile* W, int L) {
  const std::string t = LineText(W);
  const int R = EdKfg.RechterRand;
  if (static_cast<int>(t.size()) <= R) return;
  int k = R;
  while (k > 0 && t[static_cast<std::size_t>(k - 1)] != ' ') --k;
  std::string kept = t.substr(0, static_cast<std::size_t>(k));
  std::string rest = t.substr(static_cast<std::size_t>(k));
  if (kept.find_first_not_of(' ') == std::string::npos) {
    if (L - 1 >= R) return;
    const std::string rebuilt = Blanks(L - 1) + rest;
    if (static_cast<int>(rebuilt.size()) <= R) return;
    kept = rebuilt.substr(0, static_cast<std::size_t>(R));
    rest = rebuilt.substr(static_cast<std::size_t>(R));
  }
  kept = WithoutTrailingBlanks(kept);
  rest = WithoutLeadingBlanks(rest);
  if (rest.empty() || kept.empty()) return;
  const std::string next = Blanks(L - 1) + rest;
  if (next.size() > static_cast<std::size_t>(kMaxLine)) return;
  SetEditLine(W, kept);
  EdInsertLineAfter(W, next);
}

// The line's text from column L on (blanks when it is shorter).
std::string FromColumn(const std::string& s, int L) {
  return s.size() >= static_cast<std::size_t>(L - 1) ? s.substr(static_cast<std::size_t>(L - 1))
                                                     : std::string();
}

// The paragraph's start, ".FA"/".FE" state carried down the text by ^O F
// instead of a walk up for every paragraph.
struct FixedTracker {
  TextZeile* last = nullptr;  // the last line looked at, above every paragraph still to come
  int32_t nr = 0;             // its number
  bool fixed = false;         // the nearest ".FA"/".FE" line up to it holds ".FA" only
};

// The ".FA"/".FE" verdict of one line: 1 ".FA", 0 ".FE", -1 neither.
int FixedMark(const std::string& s) {
  if (!PunktKommandoZeile(s)) return -1;
  const std::string up = UpString(s);
  if (up.find(".FE") != std::string::npos) return 0;
  if (up.find(".FA") != std::string::npos) return 1;
  return -1;
}

// Tracker moved down to cover the lines above line nr.
bool FixedAbove(FixedTracker& t, int32_t nr) {
  while (t.nr < nr - 1) {
    TextZeile* n = t.last == nullptr ? EditTL : t.last->Vor;
    if (n == nullptr) break;
    const int mark = FixedMark(LineText(n));
    if (mark >= 0) t.fixed = mark == 1;
    t.last = n;
    ++t.nr;
  }
  return t.fixed;
}

// ^B with the verdict on fixed text given; redraw when asked.
void FormatAndGoOn(bool fixed, bool redraw) {
  if (!fixed) Durchformatieren();
  ZumNaechstenAbsatz();
  if (redraw) ShowWholePage();
}

}  // namespace

void AbsZurueck() {
  Aktualisiere();
  TextZeile* n = temp;
  int32_t z = EditZ, row = EditY;
  while (EmptyOrDot(n) && n->Rueck != nullptr) {
    n = n->Rueck;
    RowUp(z, row);
  }
  if (EmptyOrDot(n)) return;
  const int h = Indent(n);
  TextZeile* W = n;
  for (;;) {
    if (W->Rueck == nullptr) break;
    if (W != n && Indent(W) > h) break;
    TextZeile* P = W->Rueck;
    if (EmptyOrDot(P)) break;
    const int p = Indent(P);
    if (p == 0) break;
    if (p < h) {
      if (FirstOfParagraph(P) && p > 0) {
        W = P;
        RowUp(z, row);
      }
      break;
    }
    W = P;
    RowUp(z, row);
  }
  temp = W;
  EditZ = z;
  EditY = std::max<int32_t>(row, 1);
  LadeZeile();
  uint16_t x = 0;
  ErstesNonSpace(Zeile, 1, x);
  EditX = std::max<int32_t>(x, 1);
}

void CursorzumAbsatzanfang() {
  const int32_t x = EditX, z = EditZ;
  AbsZurueck();
  if (EditX == x && EditZ == z && temp->Rueck != nullptr) {
    ZeileRueck();
    AbsZurueck();
  }
}

void ZumNaechstenAbsatz() {
  if (temp->Vor != nullptr) Aktualisiere();
  const int h = Indent(temp);
  TextZeile* W = temp;
  int32_t z = EditZ, row = EditY;
  bool emptyPassed = false;
  int hanging = 0;
  TextZeile* full = nullptr;
  int32_t fullZ = 0, fullRow = 0;
  while (W->Vor != nullptr) {
    const std::string s = LineText(W);
    const int e = PunktKommandoZeile(s) ? 0 : Indent(s);
    if (e == 0 && !emptyPassed) {
      if (W->Rueck == nullptr) {
        full = W;
        fullZ = z;
        fullRow = row;
      } else {
        full = W->Rueck;
        fullZ = z - 1;
        fullRow = std::max<int32_t>(row - 1, 1);
      }
      emptyPassed = true;
    }
    if (e != h && e > 0 && hanging == 0) {
      const TextZeile* before = W->Rueck;
      if (before == temp || (before != nullptr && (before->Rueck == nullptr || EmptyOrDot(before->Rueck)))) {
        hanging = e;
      }
    }
    if (e > 0 && ((e != h && hanging == 0) || (hanging != 0 && e != hanging) || emptyPassed)) {
      temp = W;
      EditZ = z;
      EditY = row;
      EditX = e;
      LadeZeile();
      if (EdKfg.MittigerCursorZwang && EditY >= Zeilen / 2) EditY = std::max<int32_t>(Zeilen / 2, 1);
      return;
    }
    W = W->Vor;
    RowDown(z, row);
  }
  if (emptyPassed) {
    W = full;
    z = fullZ;
    row = fullRow;
  }
  temp = W;
  EditZ = z;
  EditY = std::max<int32_t>(row, 1);
  LadeZeile();
  EditX = std::min<int32_t>(static_cast<int32_t>(Zeile.size()) + 1, kMaxLine);
  if (EdKfg.MittigerCursorZwang && EditY >= Zeilen / 2) EditY = std::max<int32_t>(Zeilen / 2, 1);
}

bool Formatfest() {
  for (const TextZeile* n = temp->Rueck; n != nullptr; n = n->Rueck) {
    const int mark = FixedMark(LineText(n));
    if (mark >= 0) return mark == 1;
  }
  return false;
}

std::string Entblanken(const std::string& s, int L) {
  uint16_t f = 0;
  ErstesNonSpace(s, 1, f);
  std::string r = s;
  const std::size_t from = static_cast<std::size_t>(std::max(L, 1) - 1);
  const std::size_t least = static_cast<std::size_t>(std::max<int>(L, f) - 1);
  for (std::size_t at = from;;) {
    const std::size_t pair = r.find("  ", at);
    if (pair == std::string::npos || pair < least) break;
    r.erase(pair, 1);
    at = pair;
  }
  return r;
}

std::string Aufblaehen(const std::string& s) {
  uint16_t f = 0;
  ErstesNonSpace(s, 1, f);
  // Never wider than a line can be, control-word columns or not.
  const int w = std::min(EdKfg.RechterRand + CtrlZahl(s, static_cast<int>(s.size())), kMaxLine);
  if (f == 0) return s;
  std::string B = s.substr(f - 1);
  if (B.find(' ') == std::string::npos) return s;
  while (static_cast<int>(f) - 1 + static_cast<int>(B.size()) < w) {
    int k = w - (f - 1) - static_cast<int>(B.size());
    for (std::size_t i = 0; i < B.size() && k > 0;) {
      if (B[i] != ' ') {
        ++i;
        continue;
      }
      B.insert(i, 1, ' ');
      --k;
      while (i < B.size() && B[i] == ' ') ++i;
    }
  }
  return s.substr(0, f - 1) + B;
}

std::string ErstesWort(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  const std::size_t e = s.find(' ', a);
  return s.substr(a, e == std::string::npos ? std::string::npos : e - a);
}

void Durchformatieren() {
  TextZeile* W = temp;
  const int L = LinkenRandBestimmen(W);
  std::string linksRest;
  for (;;) {
    Ueberlaengenkontrolle(W, L);
    std::string H1 = LineText(W);
    if (W == temp && Indent(H1) < L && L > 0) {
      linksRest = H1.substr(0, std::min<std::size_t>(H1.size(), static_cast<std::size_t>(L - 1)));
      H1 = Blanks(L - 1) + FromColumn(H1, L);
    }
    TextZeile* next = W->Vor;
    if (next == nullptr) break;
    std::string H2 = LineText(next);
    if (PunktKommandoZeile(H2) || Indent(H2) != L) break;
    if (!EdKfg.RightJustify) {
      H1 = Entblanken(H1, L);
      H2 = Entblanken(H2, L);
    }
    bool ended = false;
    // H2 is worked on from `at` (its first non-blank); re-indented when
    // words were pulled from it and some are left.
    std::size_t at = H2.find_first_not_of(' ');
    bool pulled = false;
    bool marks = H1.find(Steuer) != std::string::npos;
    for (;;) {
      if (at == std::string::npos) break;
      const std::size_t end = H2.find(' ', at);
      const std::size_t wl = (end == std::string::npos ? H2.size() : end) - at;
      const bool wordMarks = H2.find(Steuer, at) < at + wl;
      int limit = EdKfg.RechterRand;
      if (marks || wordMarks) {
        const std::string joined = H1 + H2.substr(at, wl);
        limit += CtrlZahl(joined, static_cast<int>(joined.size()));
      }
      limit = std::min(256, limit);
      if (static_cast<int>(H1.size() + wl) >= limit || H1.size() + wl + 1 > static_cast<std::size_t>(kMaxLine)) {
        break;
      }
      H1 += ' ';
      H1.append(H2, at, wl);
      marks = marks || wordMarks;
      pulled = true;
      at = end == std::string::npos ? end : H2.find_first_not_of(' ', end);
      if (at != std::string::npos) continue;
      TextZeile* after = next->Vor;
      EdDeleteLine(next);
      if (after == nullptr) {
        ended = true;
        break;
      }
      next = after;
      H2 = LineText(next);
      pulled = false;
      if (Indent(H2) != L || PunktKommandoZeile(H2)) {
        ended = true;
        break;
      }
      at = H2.find_first_not_of(' ');
    }
    if (pulled && at != std::string::npos) H2 = Blanks(L - 1) + H2.substr(at);
    if (EdKfg.RightJustify && !ended) H1 = Aufblaehen(H1);
    if (W == temp && !linksRest.empty()) H1 = linksRest + FromColumn(H1, L);
    SetEditLine(W, H1);
    if (ended) break;
    SetEditLine(next, H2);
    W = next;
  }
  LadeZeile();
  EditX = std::clamp<int32_t>(EditX, 1, static_cast<int32_t>(Zeile.size()) + 1);
  EditY = std::clamp<int32_t>(EditY, 1, Zeilen);
}

void Absatzformatieren() {
  AbsZurueck();
  FormatAndGoOn(Formatfest(), true);
}

void Blockformatieren() {
  Aktualisiere();
  const BlockMarke anf = PosBlAnf, end = PosBlEnd;
  const bool block = PosBlAnf.tz > 0 && PosBlEnd.tz > 0;
  const int32_t startZ = block ? PosBlAnf.tz : 1;
  const int32_t startX = block ? PosBlAnf.tx : 1;
  const int32_t endZ = block ? PosBlEnd.tz : CountLines(EditTL);
  ZurZeile(startZ, startX);
  FixedTracker tracker;
  for (;;) {
    const int32_t before = EditZ;
    AbsZurueck();
    FormatAndGoOn(FixedAbove(tracker, EditZ), false);
    TextGeaendert = true;
    if (platform::KeyPressed() && GiveChar() == Esc) {
      Taste = static_cast<char>(255);
      break;
    }
    if (EditZ == before || EditZ > endZ) break;
  }
  if (!block) {
    PosBlAnf = anf;
    PosBlEnd = end;
  }
  ShowWholePage();
}

}  // namespace gub
