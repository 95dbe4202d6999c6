// The turn driver: tests the orders file (the editor opens at a faulty
// line), asks whether orders are generated, detects a start turn, tests the
// state, then runs the 126 phases in their fixed order, raises the turn
// number and saves the new state under the new turn's name.
//
// The turn is a transaction: a ProgramError in any phase puts the game back
// as it was before phase 1, saves nothing, discards the message file and
// names the phase, the tribe and the order line being handled; the turn
// counts as abandoned. The message file is written under a temporary name
// and takes its own name only when the turn is complete.
//
// Game switch 11 (ZugNummerIstKorrekt) is clear exactly during the phases
// and set again on every way out.
#pragma once

#include <array>
#include <cstdint>

namespace gub {

// One phase: its number, the console heading written before it runs, and
// its routine.
struct Phase {
  int16_t Nr;
  const char* Ueberschrift;
  void (*Routine)();
};

inline constexpr int Phasenzahl = 126;

// The phases in the order they run. Tests may replace a routine for a run.
extern std::array<Phase, Phasenzahl> Phasentabelle;

// Evaluates one turn of the game in memory; verarbeitungsquit := the turn
// was abandoned (nothing to print).
void Verarbeitung();

}  // namespace gub
