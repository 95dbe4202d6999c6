// Magic and science levels: a tribe discards its known spells (ZW, phase
// 21) and sets the lowest level of the spells its magicians research (ZW,
// ZN, phases 21-22), buys magic level with gold (SM, 33), makes its
// magicians drunk on Arkaneum for a rise until the year's end (BM, 34, after
// VorBM), buys science level with gold (VW, 35) and feeds Glibber to its
// magicians and scientists (VM, 36).
//
// Every handler is a ProcType: tribe sp (which exists) and the numbers of
// its order line. An amount below 0, and SM points beyond 16 bits, make the
// order do nothing and give the game master one line (econtool.h). Gold and
// stocks are cut to what is there before they are spent; a stock below 0 in
// an edited record counts as none.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// SM takes MinSMGold..MaxSMGold gold (konst.h).
// VW: the mean gold per new scientist; its point chance per mille at turn 0.
inline constexpr int32_t WissPreis = 50;
inline constexpr int32_t WissChance = 300;

// ZW [level] (tribe switch ZWSchalter): empties Spruch[1..5]; a level needs
// ZW2Sch and is set as by ZN.
void ZWProc(int16_t sp, std::string c);

// ZN level (tribe switch ZNSchalter): Zauberlevel := Max(0, level), but at
// most MN rounded down to a multiple of 10 (with a warning line when the
// level is above MN), held within its byte; then the research line.
void ZNProc(int16_t sp, std::string c);

// SM points gold: gold held to MinSMGold..MaxSMGold and the stock; below
// MinSMGold nothing happens. Otherwise one more magician, and the points
// when the need 10 × N² − 5 × MN² (N = MN + points) times a luck factor in
// (0.01, 1.99) is covered; the gold is spent either way. Enough gold to
// spare may bring the demon back from its leave (SchonFesteSch cleared).
void SMProc(int16_t sp, std::string c);

// ZusatzMN := 0 for every tribe (phase 34, before BM).
void VorBM();

// BM amount: Arkaneum cut to the stock; MN rises by
// Trunc(√((5 × MN² + 10000 × amount) / 10) − MN), at least 1 and up to 99,
// recorded in ZusatzMN for the year's end.
void BMProc(int16_t sp, std::string c);

// VW gold: gold cut to the stock; new scientists while gold is left, each
// costing 26..74 G (two draws); each brings a point with chance
// (WissChance − 3 × Zugnr + 1) per mille, none after turn 100. WN stays
// within WNLevel and MaxWN; a tribe already at MaxWN gets free schnaps.
void VWProc(int16_t sp, std::string c);

// VM amount (tribe switch VMSch): Glibber cut to the stock; each unit tries
// for a magic point (against the Glibber price) or a science point
// (against the distance to MaxWN). MN rises at most to MaxMN, WN at most
// to MaxWN.
// With CProduktSch or KenntCRaetsel the order is lost with chance 0.5.
void VMProc(int16_t sp, std::string c);

}  // namespace gub
