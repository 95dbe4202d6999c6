// Alliances of computer-led tribes and their campaigns. A tribe's alliance
// is its Buendnischef (the chief has its own number there); two tribes are
// partners when both are computer-led, the partner exists, they differ and
// share an existing chief. Each generation removes dead chiefs, lets
// partnerless tribes find partners (more readily far apart) and lets every
// alliance plan one campaign against a member's arch-enemy (BuendnisFZ).
// Buendnischef is written only here.
#pragma once

#include <cstdint>

namespace gub {

// Zsp is a partner of sp.
bool Buendnispartner(int32_t sp, int32_t Zsp);

// The number of partners of sp.
int16_t BuendnispartnerAnz(int32_t sp);

// With n partners: 0 for n = 0, else the partner at place (Stelle mod n) + 1
// in tribe-number order.
int16_t GibPartner(int32_t sp, int32_t Stelle);

// A random existing computer-led partnerless tribe other than sp, or 0.
int16_t GibNeutralenZufallsBitgub(int32_t sp);

// The tribe with the most points on sp's enemy list (place i gives i
// points; the first of equal ones) that is no partner of sp; 0 none.
int16_t Megafeind(int32_t sp);

void Buendnissebereinigen();     // dead chiefs removed
void Buendnissebilden();         // partnerless tribes look for partners
void MachnenPlan(int32_t Chef);  // one campaign for the alliance of Chef
void BuendnisfeldzuegePlanen();  // MachnenPlan for every existing chief

// Rules of the tribe's block: gold to the campaign's leader; gifts of
// products to one partner.
void FeldzugBezahlen(int32_t sp);
void Partnergeschenke(int32_t sp);

// The member counts at their start value (for tests).
void ResetCompBund();

}  // namespace gub
