// Exports: gold or goods sent to the tribe living on a field, optionally
// under guard from the home army, with the chance of an ambush on the way
// (XP); the ring and salt missions completed through XP; spell scrolls sent
// to another tribe (XR).
//
// A field, product, amount or receiver out of range does nothing and gives
// the game master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 47: XP field product amount [guards]. Product 0 is gold. The
// ambush chance in per cent is the smallest of the turn number and the
// largest of the trodden-path share, the exports counted and half the
// caravans counted.
void XPProc(int16_t sp, std::string c);

// Phase 48: XR field spell (tribe switch XRSch): one scroll of the spell to
// the tribe living on the field, for two units of Natternblut.
void XRProc(int16_t sp, std::string c);

// The robbers' attack on an export from field Feldnr to field Ziel: Menge
// may fall, the guards may fall (taken from the home army, never below 0).
void XPUeberfall(int32_t sp, int32_t Feldnr, int32_t Ziel, int32_t Prodart, int64_t& Menge,
                 int64_t& Wachen);

// The robbers' phrase line of an ambushed export.
void WarnixmitXP(int32_t sp);

// The trodden-path share in per cent: with c the times Zsp stands in sp's
// last ten receivers, 10 x (c - 1) from c = 2 on (the third export to the
// same receiver), else 0.
int16_t TrampelpfadProzente(int32_t sp, int32_t Zsp);

// Zsp into the first empty place of sp's last receivers; with all ten in
// use the oldest falls out and Zsp takes place 10.
void AppendTrampelPfad(int32_t sp, int32_t Zsp);

}  // namespace gub
