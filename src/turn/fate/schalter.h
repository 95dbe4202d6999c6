// Feature unlocks, phase 114 ("Schalter stellen"): once a year every
// existing tribe is tested against a fixed sequence of rules on its levels,
// stocks, counters and switches; a rule that fires sets the tribe's feature
// switch and writes the explanation of the new feature into its report.
// The same phase raises the science-level cap, creates archmages and the
// riddle of the C products, hands out the salt mission, lets a golem on a
// home field decay, announces field discoveries to the controlling tribe
// and reports the state of the island Vodarevu.
//
// Sums over a tribe's fields come from the field tally (game/tally.h),
// gathered anew by WNSchaltersetzen and kept to the end of the phase
// (nothing in it changes control).
// Tribe and field numbers taken from records are range-tested; one out of
// range counts as none.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 114: the steps below in order, then the rules per tribe and per
// field.
void SchalterProc();

// Once per game (GoldminenVersion 0): tribes that know the gold mines but
// not the true ones learn them.
void GoldminenVersionAktualisieren();

// At most one new science milestone per existing tribe, then its science
// cap WNLevel from the first milestone still missing. Gathers the tally.
void WNSchaltersetzen();

// Once per game, after year 3: every tribe is told that spells are scarce.
void KnappeZaubis();

// The island's controller hears what is there and what it may do; a
// former controller hears that it lost the island. Nothing while the
// island's field or controller is out of range.
void VodarevuBehandeln();

// A riddle of min(Sorten, Stellen) different digits 1..Sorten (Sorten held
// to 2..9), the first places of one random permutation (Zufall).
std::string GeneriereCRaetsel(int16_t Sorten, int16_t Stellen);

}  // namespace gub
