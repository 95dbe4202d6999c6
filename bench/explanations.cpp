// Writing 20,000 explanations (a busy turn of the largest game) from the
// shipped explanation file into the message file in memory, headless.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "platform/crt.h"
#include "platform/screen.h"
#include "ui/windows.h"

namespace {

using namespace gub;
using Clock = std::chrono::steady_clock;

}  // namespace

int main(int, char** argv) {
  platform::ResetScreen();
  platform::ResetCrt();
  ResetWindows();
  ResetGameTables();
  // Sets the program directory from argv[0], so the shipped explanation file is looked for beside
  // the executable.
  GubProgrammPfad = std::filesystem::path(argv[0]).parent_path().string();
  Kfg.SpielerOg = 1;
  bool ok = false;
  // Makes room for one field and one tribe. Tribe 1 is the only tribe the explanations are written
  // for.
  PrepareHeap(1, 1, ok);
  spi[1].Spielernr = 1;
  SetzeSpSch(1, Menschschalter);
  // Opens the message file in memory; MdZeilen() later counts the lines it received.
  MdImSpeicherOeffnen();
  const char* keywords[] = {"Orden", "Kriegstrommel", "Killfaktor", "Zombiemeister",
                            "Keinen solchen Befehl"};
  const auto start = Clock::now();
  constexpr int kCalls = 20000;
  for (int i = 0; i < kCalls; ++i)
    FullExplanation(1, keywords[i % 5], i, "Der_Große_Orden zwei drei");
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::printf("%d explanations, %zu message lines: %.1f ms\n", kCalls, MdZeilen().size(), ms);
  return 0;
}
