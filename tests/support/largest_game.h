// The largest game the tables hold (90 x 90 fields, 1024 tribes, 16 clans,
// 50 mission slots), every tribe living in and controlling its home (field
// 7 x its number), with names and values of realistic widths everywhere:
// for the tests and benchmarks of the game files. No test framework here,
// so that the benchmarks can use it too.
#pragma once

namespace gub::test {

// Replaces the game in memory with the largest game.
void MakeLargestGame();

}  // namespace gub::test
