// Secondary products and small trade orders (phases 49 to 56): the
// labyrinth (LA), pigs (KV), bazaars (RB), the sham frog (TP), composed
// products by recipe (PH), magic rings (MR), and ankhs (AN) and projectiles
// (PJ) given to armies.
//
// Refusals are lines to the ordering tribe and change nothing; amounts are
// cut to what the tribe holds, never below 0. A field off the map, an
// amount below 0 or an order line of a tribe that does not exist does
// nothing and gives the game master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"
#include "game/konst.h"

namespace gub {

// The rings MR can make, by their tribe switches.
inline constexpr RangeArray<TribeSwitch, 1, 6> Ringschalter = {
    {AllWissendSch, EvermageSch, GoldnatterSch, HeinzelmannSch, ImmerScharfSch, ErdenformerSch}};

// LA (phase 49, tribe switch KenntLabyrinthSch): LAStein stone and
// LASklaven slaves build the labyrinth (LabyrinthSch); missing slaves are
// enslaved from the peasants when a third of them cover the gap.
void LAProc(int16_t sp, std::string c);

// KV amount (phase 50): pigs at Schweinepreis gold and one LE each, cut to
// the gold and then to the LE.
void KVProc(int16_t sp, std::string c);

// RB amount (phase 51): new bazaars for their wood, merchants and gold
// (BerechneBazarKosten); the first cost not covered refuses the order.
// The bazaars of a tribe stay within 16 bits.
void RBProc(int16_t sp, std::string c);

// TP field (phase 52): a sham frog (field switch Scheinfrosch) in a castle
// the tribe controls, for soldiers of the army there and wood (more of
// both with TP300Sch).
void TPProc(int16_t sp, std::string c);

// Phase 53: every PH line (up to three pairs of product 11..20 and amount),
// each amount cut to the first short ingredient. What is made reaches the
// stocks only at the end of the phase, so nothing made here is an
// ingredient in the same phase.
void PHProc();

// MR (phase 54, tribe switch MRSch): with a ring, an Arkaneum, an archmage,
// MN 60 and WN 99, one of the rings the tribe lacks, chosen at random;
// silent without those.
void MRProc(int16_t sp, std::string c);

// AN field (phase 55): one ankh to the army of the field, whoever leads it.
void ANProc(int16_t sp, std::string c);

// PJ field (phase 56): the army of the field fires all the tribe's
// projectiles when it leads an attack this year (field switch
// ProjektilSchalter); none is spent here.
void PJProc(int16_t sp, std::string c);

}  // namespace gub
