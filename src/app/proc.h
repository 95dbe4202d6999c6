// The turn driver: tests the orders file (the editor opens at a faulty
// line), asks whether orders are generated, detects a start turn, tests the
// state, then runs the 126 phases in their fixed order, raises the turn
// number and saves the new state under the new turn's name.
//
// The turn is a transaction: every way out that saves no state (an
// abandoned test, Esc, no after the generated orders, a refused overwrite,
// a file that cannot be written, a ProgramError or a std::bad_alloc
// anywhere, which also names the phase, the tribe and the order line being
// handled) puts the game back
// as it was before the turn and leaves every file as it was; the turn
// counts as abandoned. The generated orders are held in memory; the new
// state, the message file and the orders file with the generated tail take
// their names together (platform::CommitGroup), before the last key wait.
// A save that a kill interrupted is completed by the next turn or start-up
// (platform::FinishGroups).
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
