// A game of computer-led tribes as the new-game set-up makes it (the start
// templates, terrains and lakes, every tribe placed at random on a home of
// its own, the game record at its start values), game 7 before its first
// turn, with the spell table of the program directory read as the start-up
// reads it. The configuration is at its defaults.
#pragma once

namespace gub::test {

// Replaces the game in memory: a map of Breit x Hoch fields (each side at
// least 4) and Staemme tribes. The draws start from a fixed seed.
void MakeComputerGame(int Breit, int Hoch, int Staemme);

}  // namespace gub::test
