// The late orders of the year (phases 110 to 113, 118 and 119): the
// priests' preaching against another tribe (HK), the rod of Zelvorn (RU),
// the strike root (SW), the castle cellar (XL), the demon's overlord list
// (ZF) and the map of the realm (ZK). Each answers the ordering tribe in
// its report; a field number off the map does nothing and gives the game
// master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 110: every HK order (tribe switch HKSchalter) in list order; each
// success cuts the target's faith by 20..40 %, the losses of the year told
// once per tribe at the end.
void HKProc();

// RU field (tribe switch RuteZelvorns): the tribe living there loses
// science, magic, faith and gold; after enough years the rod may pass to it.
void RUProc(int16_t sp, std::string c);

// SW field product: for 50 Holz and 50 Schnaps that site kind of the field
// works at half power.
void SWProc(int16_t sp, std::string c);

// XL (tribe switches KenntExtraLargeSch and ExtraLargeSch): the castle
// cellar gives 3000..5999 G plus 1000 G per year, once.
void XLProc(int16_t sp, std::string c);

// ZF (tribe switch ZFSchalter): the overlord of every tribe that has one.
void ZFProc(int16_t sp, std::string c);

// ZK (tribe switch ZKSchalter): the whole map in strips that fit the print
// margins, two lines per map row.
void ZKProc(int16_t sp, std::string c);

}  // namespace gub
