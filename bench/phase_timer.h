// The economy benchmarks' common set-up, and their timing: one line per
// phase with its time and the message lines it wrote to the in-memory
// message file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "platform/crt.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/windows.h"

namespace gub::bench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Headless: the screen reset, the game made (the program directory set for
// its data files, and again after the game tables' reset has cleared it),
// every tribe's orders (ordersOf, without the tribe number) stored and not
// shown, the messages kept in memory.
inline void Prepare(void (*makeGame)(), std::vector<std::string> (*ordersOf)(int sp)) {
  platform::ResetScreen();
  platform::ResetCrt();
  ResetWindows();
  GubProgrammPfad = platform::ProgramDirectory();
  makeGame();
  GubProgrammPfad = platform::ProgramDirectory();
  InitCmd();
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    for (const std::string& o : ordersOf(sp)) StoreCmd(Befehlszahl, std::to_string(sp) + " " + o);
  }
  ZeigeBefehle = false;
  MdImSpeicherOeffnen();
}

template <typename Phase>
void Time(const char* name, Phase phase) {
  const std::size_t before = MdZeilen().size();
  const Clock::time_point start = Clock::now();
  phase();
  std::printf("%-44s %8.1f ms  (%zu lines)\n", name, Since(start), MdZeilen().size() - before);
}

}  // namespace gub::bench
