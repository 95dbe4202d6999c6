/*
 * Carries out the checks and small conversions the economy handlers share. Each Check function
 * returns true when the value fits; otherwise it hands the game master one line through Refuse and
 * returns false. This lets a handler chain the checks with || and simply return. EachOrder walks
 * the stored order lines through the shared browse cursor. The remaining functions convert
 * numbers, prices and spell lists without touching the game state.
 */
#include "turn/economy/econtool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// Always returns false, so a Check function can return its result directly.
bool Refuse(int32_t sp, const std::string& Code, const std::string& What, int64_t Nr) {
  MdZeile(GMCode, " Spieler " + StrInt(sp) + ", Befehl " + Code + ": " + What + " " + StrInt(Nr) +
                      " ist ungültig.");
  return false;
}

}  // namespace

// Stored lines read "tribe CODE numbers" as Lesen builds them. Taking RechterTeil twice drops the
// tribe and the code, so "3 BB 120" calls Handle(3, "120").
void EachOrder(const std::string& Code, const std::function<void(int32_t, std::string)>& Handle) {
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  bool found = false;
  for (;;) {
    const std::string line = SuchBefehl(Code, found);
    if (!found) break;
    const int32_t sp = StringWert(line);
    if (CheckOrderTribe(sp, Code, sp)) Handle(sp, RechterTeil(RechterTeil(line)));
  }
}

int64_t NextNumber(std::string& c) {
  const int64_t n = StringWert(c);
  c = RechterTeil(c);
  return n;
}

bool NextOrderAmount(int32_t sp, const std::string& Code, std::string& c, int64_t& n) {
  n = NextNumber(c);
  return CheckOrderNumber(sp, Code, n, 0, INT32_MAX);
}

bool CheckOrderField(int32_t sp, const std::string& Code, int64_t Nr) {
  if (IsFieldNumber(static_cast<long>(Nr))) return true;
  return Refuse(sp, Code, "Landstrich", Nr);
}

bool CheckOrderTribe(int32_t sp, const std::string& Code, int64_t Nr) {
  if (IsTribeNumber(static_cast<long>(Nr)) && Existenz(static_cast<int>(Nr))) return true;
  return Refuse(sp, Code, "Spieler", Nr);
}

bool CheckHomeTribe(int32_t sp, const std::string& Code, int32_t Feld, int32_t& Zsp) {
  Zsp = feld[Feld].Spielernr;
  if (Zsp == 0 || IsTribeNumber(Zsp)) return true;
  return Refuse(sp, Code, "Spieler", Zsp);
}

bool CheckOrderNumber(int32_t sp, const std::string& Code, int64_t Nr, int64_t Lo, int64_t Hi) {
  if (Nr >= Lo && Nr <= Hi) return true;
  return Refuse(sp, Code, "Zahl", Nr);
}

// Examples: 3e9 gives INT32_MAX, and -2.7 gives -2, since trunc rounds toward zero.
int32_t SaturatedTrunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (x <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(std::trunc(x));
}

double TerrainWert(const RangeArray<double, 1, 6>& Tabelle, int32_t Terrain) {
  return Terrain >= 1 && Terrain <= 6 ? Tabelle[Terrain] : 1.0;
}

// Example: slots {4, 7, 9, 0} with Z 7 become {4, 9, 0, 0}. Z below 1 is refused, so an empty slot
// (0) is never matched.
bool TakeSpell(std::span<int16_t> Slots, int32_t Z) {
  if (Z < 1) return false;
  const auto found = std::find(Slots.begin(), Slots.end(), Z);
  if (found == Slots.end()) return false;
  std::copy(found + 1, Slots.end(), found);
  Slots.back() = 0;
  return true;
}

int64_t WidePreis(int32_t Stamm, int32_t ProduktCode, int64_t Menge) {
  // RealPreis is linear in the amount: the unit price times the amount.
  const double unit = RealPreis(Stamm, ProduktCode, 1);
  // The product is truncated once, after multiplying, rather than per unit.
  return static_cast<int64_t>(std::trunc(unit * static_cast<double>(Menge)));
}

}  // namespace gub
