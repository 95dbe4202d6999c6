// The clan check (phase 124). Tribes that no longer exist or are no longer
// human-led leave their clans; a clan holding three quarters of the
// existing human-led tribes wins (the members of the other clans die), or
// one whose free members control three quarters of the habitable fields
// that are nobody's home (nobody dies); either victory dissolves every
// clan. Otherwise every report gets the clan envy table: the clans with
// members by falling average envy points, their members and fields.
#pragma once

namespace gub {

// Phase 124. A clan number outside 1..SippenOg counts for no clan. The land
// victory needs at least one field and a clan with members.
void Sippenpruefung();

}  // namespace gub
