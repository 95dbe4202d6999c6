// Report section 10, the tribe's own data: people and qualities, the
// single lines on orders, features, mission, conquests and the economic
// climate, spells, the forecast after next year's bookings, the product
// table, the land-strip table, hideouts and permanent spies. Compact lines
// (Kfg.Sparschalter or tribe switch Sparstammesdatensch) or box tables.
//
// The sums over a tribe's fields come from the run's tally (tally.h).
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// The whole section; MitRangStatus adds the rank-and-status block.
void Stammesdaten(int32_t sp, bool MitRangStatus);

// Its four blocks. Spar: the compact form of the people and qualities.
void Wirtschaftsdaten(int32_t sp, bool Spar);
void Landstrichdaten(int32_t sp);
void Gubhortdaten(int32_t sp);
void Dauerspiondaten(int32_t sp);

// The single lines of Wirtschaftsdaten: standing orders found, features,
// the mission and the salt request, conquests and shield costs, the
// economic climate with the budget, the forecast after the bookings.
void Geheimbefehledruck(int32_t sp);
void FeaturesDruck(int32_t sp);
void Auftraegedruck(int32_t sp);
void TSSchirmdruck(int32_t sp);
void Wirtschaftsklimadruck(int32_t sp);
void NachdenAbbuchungenDrucken(int32_t sp);

// The merchants' budget: Kaufleute × ((Wirtschaftsindex div 10) × 10 + 50)
// × (1 + year / 50) truncated, above 100 rounded down to a multiple of 100;
// computed in 64 bits and given at most as the 32-bit bounds.
int32_t Budget(int32_t sp);

// The products 1..24 whose stock is not 0.
int16_t DivProds(int32_t sp);

// a or b with one draw of the generator (Random(2) = 0 gives a).
std::string WK(const std::string& a, const std::string& b);

// Appends item b to the running list line a (", " between items; added
// tells whether a holds one already); when a and b together pass the
// usable width less 1, a is printed and b starts the next line.
void FuegeAn(std::string& a, const std::string& b, bool& added);

// Head and foot of the land-strip table; narrow: box lines in narrow
// print, else only the heading without its box characters.
void LandstrichTitel(int32_t sp, bool FeldmitKarren, bool Schmal);
void LandStrichAbschluss(int32_t sp, bool FeldmitKarren, bool Schmal);

}  // namespace gub
