// The victory test (phase 125): six kinds of victory tested in a fixed
// order, the first winner crowned high king. Rank, power, castle and faith
// victories are blocked when the winner's clan has another existing
// member; a presence game knows no rank or power victory. A crowning ends
// the game (game switch SpielIstZuende); the turn is saved and printed as
// usual, and the tests run again every later year.
#pragma once

#include <cstdint>
#include <string>

namespace gub {

// Phase 125: rank victory, the sole free tribe, power victory, castle
// victory, faith victory (the year's most faithful tribe,
// all.LetzterGlaeubigster), the last survivor; the tribes that came close
// are told why they did not win.
void Siegtest();

// The crowning of Gewinner for the reason Sieggrund: the news to all, the
// end to the game master, rank 7.
void Hochkoenigskrone(int32_t Gewinner, const std::string& Sieggrund);

}  // namespace gub
