// The standing rules set before the army phase: the tax rate (ST), bounties
// (KG), moving the home to an own castle (EX), the passage rule of a castle
// (DZ), computer-led sub-chiefs engaged with gold to support the tribe's
// army (FU for one, FA for all), the warning of the home army against one
// tribe's sieges (AC), and the defenders of every army (phase 75).
//
// A field or tribe number that names no field or no existing tribe, and an
// amount below 0, make the order do nothing and give the game master one
// line (econtool.h). Gold is cut to the stock and never goes negative.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// ST rate (phase 63): Steuersatz := the rate held in 0..99.
void STProc(int16_t sp, std::string c);

// KG field gold (phase 64): the gold goes on the bounty of the tribe living
// in the field; from 1000 gold on every report reads it.
void KGProc(int16_t sp, std::string c);

// EX field (phase 65): the home moves to a castle the tribe controls, with
// losses that grow with the number of moves. Refused for the present home
// and for another tribe's home (that tribe would lose its home silently).
void EXProc(int16_t sp, std::string c);

// DZ field status (phase 66, status 0..255): the passage rule of a
// controlled field, held in 0..4.
void DZProc(int16_t sp, std::string c);

// Phase 67: the FU orders (field gold: the sub-chief living there gets
// twice the gold and supports the tribe's home army when the gold is 5 per
// soldier), then the FA orders (gold, tribe switch FASch: every willing
// sub-chief at once, 10 gold per soldier); the HB lines of every sub-chief
// engaged are deleted from the order list.
void FUProc();

// AC field (phase 74): the home army is warned against sieges by the tribe
// living in the field, while warnings are left.
void ACProc(int16_t sp, std::string c);

// Phase 75: the defenders of every army: an HB line on an own castle sets
// them (at most the troops); an army with none and supporting nobody
// defends with all its troops.
void VTProc();

}  // namespace gub
