// Report sections 13 to 15: the final tables of the human-led free tribes
// and of the clans, ranked by a simple score (castle class of the home,
// vassals and rank, plus the total of the tribe's clan), and the start map:
// the whole map as a grid of boxes, cut into sheets of at most 12 x 12
// fields, each box with the field's name and number and, on the home of a
// human-led tribe, that tribe's number and name.
//
// The game does not change during a print run, so the scores, the tribe
// order and its printed lines are computed at the first table of a run and
// the map's lines at its first map (anew when a tribe's own print
// configuration changes the margins or the page length); each report only
// replays them through Stringdruck. The clan order is drawn anew at every
// call, since ties between clans are broken at random.
#pragma once

#include <cstdint>

namespace gub {

// The modes of ProvisorischeEndTabelle.
inline constexpr int ClanEndTabelle = 1;
inline constexpr int SpielerEndTabelle = 2;

// Sorts the clans (equal points at random, one draw per tie met) and the
// tribes (by points, rank, vassals, castle classes and soldiers; full ties
// keep the order the exchange sort leaves), then prints the table of the
// mode: SpielerEndTabelle the existing human-led tribes without overlord,
// ClanEndTabelle the clans with existing members, each with its place.
void ProvisorischeEndTabelle(int Tabellenmodus);

// The start map, the same for every tribe (sp is not used): a new page per
// sheet, its title, then the grid in narrow print.
void Anfangskarte(int32_t sp);

// Forgets the run's scores, order and map: called at the start of each
// print run, and by tests as the module's reset.
void EndtabellenVergessen();

}  // namespace gub
