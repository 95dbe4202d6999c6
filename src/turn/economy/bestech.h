// Bribery of another tribe's advisers over several years (BB) and the
// right to load caravans with more gold (BK).
//
// A campaign lives in the victim's record: Bestecher (the briber),
// Bestechware and Bestechmenge (the demand) and the tribe switches
// WarenMitgeteilt (named this year), WarenMuessenRollen (due this year),
// WartetAufLaehmung (willing), Laehmung (paralysed) and WurdeSchonBestochen
// (paid once, willing for good). The year-end reset moves it on.
//
// A field number outside the map, a briber or demand outside its range in
// a record, make the order do nothing and give the game master one line
// (econtool.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// The demand that tribe Zsp's advisers make of briber sp, drawn from a
// value of Gold(sp) / 10 + R x 5000 + Zugnr x 500: up to 99 tries of a
// product 0..9 (0 = gold) until sp holds the amount or it is gold. Stored
// in Zsp's Bestechware and Bestechmenge and returned.
void MacheEinAngebot(int16_t sp, int16_t Zsp, int32_t& Ware, int32_t& Menge);

// BB field (phase 15, tribe switch BBSch): against the tribe living in the
// field, the paralysis when its advisers are willing, else a new campaign
// with its demand, else the payment of the demand due this year and then
// willing advisers or a new demand.
void BBProc(int16_t sp, std::string c);

// BK (phase 16, tribe switch KenntBoostKarawanenSch): BoostKWGold gold and
// BoostKWKarren carts buy the switch BoostkarawanenSch.
void BKProc(int16_t sp, std::string c);

}  // namespace gub
