// Temples and donations (phases 68 to 73): the donation marks of the year,
// the standing yearly gold donation (DS) and the one-off gold donation (TE)
// that cancels it, the payment of the standing donations, the diamond
// donation (TD) and the penalty for every tribe that gave nothing.
//
// Faith (Glaube) rises with a donation larger than the last one that raised
// it and never passes 99 here; donations draw priests. An amount below 0 in
// an order does nothing and gives the game master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

#include "game/dekl.h"

namespace gub {

// The tribe made a donation this year that counts (phases 68 to 73).
extern RangeArray<bool, 1, MaxspielerOg> TempelGespendet;

// Phase 68: no tribe has given yet.
void TempelarrayIni();

// A gold donation of tribe sp: cut to the gold held, which is always given;
// from 100 G on it counts, raises faith when it exceeds the last donation
// that did (a square-root rise, the temple may win over a magician) and
// brings priests.
void Goldspenden(int16_t sp, int32_t Einsatz);

// DS gold (phase 69): the standing yearly donation, held to 100..10000.
void DSProc(int16_t sp, std::string c);

// TE gold (phase 70): a donation of at most MaxTEGold; any standing
// donation ends.
void TEProc(int16_t sp, std::string c);

// Phase 71: every existing tribe pays its standing donation.
void Dauerspenden();

// TD diamonds (phase 72, tribe switch TDSchalter): diamonds for the temple,
// cut to the stock; faith rises as with gold, the first diamond donation
// that raises it earns a favour of the high priest.
void TDProc(int16_t sp, std::string c);

// Phase 73: every existing tribe that gave nothing loses a point of faith
// and is sent five missionaries.
void Tempelstrafe();

// No marks (for tests).
void ResetTempel();

}  // namespace gub
