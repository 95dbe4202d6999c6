// The army phase (phase 76): HBProc runs its eighteen steps in order, with
// their console headings: the holy-war pre-check, the marches, the support
// among computer-led tribes, the castles' own defence, skirmishes, mutual
// sieges, raids, expulsions and subjugations, the battle report, the
// booty, castles changing hands, the castles' repair and the resets of the
// campaign state. Its working tables live from the start of the phase to
// its end.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace gub {

// ---- Working tables of the phase ----------------------------------------------------

// Booty per tribe 1..SpielerOg (index 0 unused), credited in step 15:
// element 0 gold, 1..9 units of products 1..9.
extern std::vector<std::array<int64_t, 10>> Goldbeute;
extern std::vector<int64_t> Sklavenbeute;

// Per field 1..FeldOg: its army has acted in the current step.
extern std::vector<uint8_t> schonbewegt;

// One battle of the battle report: the battle site and the attacker's field.
struct Schlachteintrag {
  int32_t Schlachtort = 0;
  int32_t Angreiferheer = 0;
  friend bool operator==(const Schlachteintrag&, const Schlachteintrag&) = default;
};
extern std::vector<Schlachteintrag> Belagerungsliste;  // sieges that reached a castle
extern std::vector<Schlachteintrag> Raubzugliste;      // raids that came to battle

// The tables made anew for FeldOg fields and SpielerOg tribes, all empty.
void Feldzugtabellen();

// ---- The phase ------------------------------------------------------------------------

void HBProc();

// The phase's steps in order: the console heading (empty for the three
// steps without one) and the routine.
struct HBSchritt {
  const char* Ueberschrift;
  void (*Routine)();
};
extern const std::array<HBSchritt, 19> HBSchritte;

// Step 1: tribe switch DjihadVerfolgt for every holy war its overlord ties
// or its target's death make pointless.
void DjihadKontrolle();

// Step 7: the armies of HeerA and HeerB, marching to the same field, fight
// there (mode 2); the loser's campaign ends.
void Scharmuetzel(int32_t HeerA, int32_t HeerB);

// Mission 8 when the side castle Opferland passes from Versager to Eroberer.
void NebenburgAuftragskontrolle(int32_t Opferland, int32_t Eroberer, int32_t Versager);

}  // namespace gub
