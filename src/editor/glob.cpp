#include "editor/glob.h"

#include <array>
#include <cstdlib>

#include "editor/lad.h"
#include "ui/dynstr.h"

namespace gub {

EdKfgTyp EdKfg;

TextListe EditTL = nullptr;
TextZeile* temp = nullptr;
std::string Zeile;
int32_t EditX = 1, EditY = 1, EditZ = 1;
int32_t ScreenOg = 1, Spalten = 79, ZeilenGanz = 25;
bool Status = true;
PathStr Editdatei;
int32_t LR = 0, RO = 1, Zeilen = 23;
std::string CtrlYBuffer;
char Taste = 0;
bool ShiftCursorModus = false, ShiftCursorAction = false;
PositionTyp ShiftSaveEditPos, ShiftAnker;
BlockMarke PosBlAnf, PosBlEnd, PosEinf;
bool TextGeaendert = false;
bool Spaltblockmodus = false;
bool SpeicherKnapp = false;

namespace {

// Lines found by earlier jumps: (number, node). Any line inserted or
// deleted forgets them.
struct Anchor {
  int32_t nr = 0;
  TextZeile* node = nullptr;
};
std::array<Anchor, 4> anchors;
std::size_t nextAnchor = 0;

// Round robin over the four slots; a node already kept is not stored twice.
void KeepAnchor(int32_t nr, TextZeile* node) {
  for (const Anchor& a : anchors) {
    if (a.node == node) return;
  }
  anchors[nextAnchor] = Anchor{nr, node};
  nextAnchor = (nextAnchor + 1) % anchors.size();
}

}  // namespace

void ResetEditorGlob() {
  EdKfg = EdKfgTyp{};
  EditTL = temp = nullptr;
  Zeile.clear();
  EditX = EditY = EditZ = 1;
  ScreenOg = 1;
  Spalten = 79;
  ZeilenGanz = 25;
  Status = true;
  Editdatei = "";
  LR = 0;
  RO = 1;
  Zeilen = 23;
  CtrlYBuffer.clear();
  Taste = 0;
  ShiftCursorModus = ShiftCursorAction = false;
  ShiftSaveEditPos = ShiftAnker = PositionTyp{};
  PosBlAnf = PosBlEnd = PosEinf = BlockMarke{};
  TextGeaendert = false;
  Spaltblockmodus = false;
  SpeicherKnapp = false;
  ForgetLineAnchors();
}

void ForgetLineAnchors() { anchors.fill(Anchor{}); }

TextZeile* FindEditLine(int32_t nr, int32_t& reached) {
  if (nr < 1) nr = 1;
  Anchor best{1, EditTL};
  auto consider = [&](const Anchor& a) {
    if (a.node != nullptr && std::abs(a.nr - nr) < std::abs(best.nr - nr)) best = a;
  };
  consider(Anchor{EditZ, temp});
  for (const Anchor& a : anchors) consider(a);
  TextZeile* node = best.node;
  int32_t at = best.nr;
  while (at < nr && node->Vor != nullptr) {
    node = node->Vor;
    ++at;
  }
  // The backward walk does not check for null; it relies on each anchor's number being its true
  // position.
  while (at > nr) {
    node = node->Rueck;
    --at;
  }
  reached = at;
  KeepAnchor(at, node);
  return node;
}

TextZeile* Top() {
  TextZeile* node = temp;
  for (int32_t i = 1; i < EditY && node->Rueck != nullptr; ++i) node = node->Rueck;
  return node;
}

int32_t TopZ() { return EditZ - EditY + 1; }

void LadeZeile() { Zeile = LineText(temp); }

void Aktualisiere() {
  // On an all-blank line find_last_not_of gives npos, npos + 1 wraps to 0, and the whole line is
  // erased.
  Zeile.erase(Zeile.find_last_not_of(' ') + 1);
  if (Zeile == LineText(temp)) return;
  SetEditLine(temp, Zeile);
}

void SetEditLine(TextZeile* node, const std::string& s) {
  ForgetDynString(node->Zeile);
  MakeDynString(node->Zeile, s);
  TextListe t = node;
  if (KlappPassend(s)) {
    SetLineSwitch(t, 9);
  } else {
    DelLineSwitch(t, 9);
  }
}

TextZeile* EdInsertLineAfter(TextZeile* node, const std::string& s) {
  TextListe t = node;
  AppendLine(t, s);
  if (KlappPassend(s)) SetLineSwitch(t, 9);
  ForgetLineAnchors();
  return t;
}

void EdDeleteLine(TextZeile* node) {
  // EditTL moves on before the node is freed.
  if (node == EditTL) EditTL = node->Vor;
  TextListe t = node;
  DeleteLine(t);
  ForgetLineAnchors();
}

}  // namespace gub
