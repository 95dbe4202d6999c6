#include "game/befliste.h"

#include <algorithm>
#include <utility>

#include "game/dekl.h"
#include "platform/crt.h"
#include "ui/bastool.h"

namespace gub {

// Constant-initialised: the start values of dekl.cpp are set during static
// initialisation, maybe before this file's.
constinit std::vector<std::string> BefListe;
int32_t Befehlszahl = 0;
constinit BefCursor BrowseListe;
int32_t BrowseListenZaehler = 0;
constinit String c;
bool Befehlda = false;
bool ZeigeBefehle = true;

namespace {

void EmptyList() {
  BefListe.clear();
  Befehlszahl = 0;
  BrowseListe = BefCursor{};
  BrowseListenZaehler = 0;
}

bool IsLine(int32_t Nr) { return Nr >= 0 && Nr < Befehlszahl; }

}  // namespace

void InitCmd() { EmptyList(); }

void ForgetCmd() { EmptyList(); }

void StoreCmd(int32_t Nr, const std::string& Inhalt) {
  if (Nr > Befehlszahl) return;
  int32_t at = 0;  // the index the new line takes
  if (Befehlszahl > 0) {
    at = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Nr} + 1, 1, Befehlszahl));
  }
  BefListe.insert(BefListe.begin() + at, Cut(Inhalt));
  ++Befehlszahl;
  if (at <= BrowseListe.next) ++BrowseListe.next;  // the cursor keeps its line, or stays at the end
}

void DeleteCmd(int32_t Nr) {
  if (!IsLine(Nr)) return;
  BefListe.erase(BefListe.begin() + Nr);
  --Befehlszahl;
  if (Nr < BrowseListe.next) --BrowseListe.next;
}

void ExchangeCmd(int32_t c1, int32_t c2) {
  if (!IsLine(c1) || !IsLine(c2)) return;
  std::swap(BefListe[c1], BefListe[c2]);
}

void InitBrowseCmd(BefCursor& BrL, int32_t& BrZ) {
  BrL.next = 0;
  BrZ = 0;
}

std::string BrowseCmd(BefCursor& BrL, int32_t& BrZ) {
  if (BrL.next < 0 || BrL.next >= Befehlszahl) return std::string();
  std::string line = BefListe[BrL.next];
  ++BrL.next;
  ++BrZ;
  return line;
}

std::string SuchBefehl(const std::string& Suchbegriff, bool& flag) {
  // BrowseCmd line by line, without copying the lines passed over.
  flag = false;
  while (BrowseListe.next >= 0 && BrowseListe.next < Befehlszahl) {
    const std::string& line = BefListe[BrowseListe.next];
    ++BrowseListe.next;
    ++BrowseListenZaehler;
    if (line.empty()) break;  // an empty line ends the search as the end does
    if (line.find(Suchbegriff) != std::string::npos) {
      flag = true;
      if (ZeigeBefehle) platform::WriteLn(line);
      return line;
    }
  }
  return std::string();
}

void Proc(const std::string& Befehl, ProcType Subprozess) {
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  bool found = false;
  do {
    std::string line = SuchBefehl(Befehl, found);
    if (found) {
      int32_t sp = StringWert(line);
      if (Existenz(sp)) Subprozess(static_cast<int16_t>(sp), RechterTeil(RechterTeil(line)));
    }
  } while (found);
}

void ResetBefListe() {
  EmptyList();
  c = "";
  Befehlda = false;
  ZeigeBefehle = true;
}

}  // namespace gub
