// The interest of the year (phase 121): each tribe is paid the interest
// gold its gold purses accrued (Zinsgold, booked by IncGold).
#pragma once

namespace gub {

// Phase 121: every tribe slot with Zinsgold above 0 gets the explanation
// "Zinsgold auszahlen" and the amount in its gold; Zinsgold stays as it is
// (the next year's initialisation clears it).
void Zinsenzahlen();

}  // namespace gub
