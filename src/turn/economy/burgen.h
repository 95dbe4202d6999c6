// Castles and what stands in them: FS turns a mountain castle into a
// fortress, EB raises a castle by one class (and may name the recruits of
// the turn), the castle report tells all tribes this turn's builds, and
// MO, GO and KO station one of the tribe's monsters in one of its castles.
//
// A field number outside the map, a recruit count below 0 and a castle
// class outside 0..32766 in the record make the order do nothing and give
// the game master one line (econtool.h).
#pragma once

#include <cstdint>
#include <string>

#include "ui/listtool.h"

namespace gub {

// This turn's castle builds, one line per successful EB holding the field
// number; from InitBurgliste to the end of Burgreport.
extern TextListe BurgListe;

// FS field (phase 23, tribe switch FSSch): FSStein stone and FSGold gold
// make the controlled mountain castle a fortress (field switch FestungSch).
void FSProc(int16_t sp, std::string c);

// Phase 24, first: BurgListe empty.
void InitBurgliste();

// EB field [recruits] (phase 24; the second number needs tribe switch
// EB2Sch): class k + 1 for 50 x (k + 1) stone, 500 x ((k + 1)^3 - k^3) gold
// and k + 1 sub-chiefs from class 2 on; a new castle away from the home
// takes the home castle's passage rule; NeuRekrus := recruits.
void EBProc(int16_t sp, std::string c);

// Phase 24, after all EB: the builds sorted by field number as a table to
// all tribes (9999), its columns as wide as the margins allow (at most 30);
// BurgListe erased.
void Burgreport();

// MO, GO, KO field (phases 25-27): one Moloch, Golem or Koloß from stock
// stationed in a controlled castle (field switch MolochSchalter,
// GolemSchalter, KolossSchalter), told to all tribes.
void MOProc(int16_t sp, std::string c);
void GOProc(int16_t sp, std::string c);
void KOProc(int16_t sp, std::string c);

// Frees BurgListe (for tests).
void ResetBurgen();

}  // namespace gub
