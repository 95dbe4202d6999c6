// Saving and loading the largest game (90 x 90 fields, 1024 tribes, 16
// clans, 50 mission slots) through the state file, headless, with the
// progress shown as every caller shows it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/dekl.h"
#include "game/ldsav.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/largest_game.h"

namespace {

using namespace gub;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main() {
  platform::ResetScreen();
  platform::ResetCrt();
  test::MakeLargestGame();
  const std::string dir = (std::filesystem::temp_directory_path() / "gub_bench_state").string();
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/S001Z001.GUB";

  constexpr int kRounds = 5;
  double save = 1e9, load = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    bool ok = false;
    Clock::time_point start = Clock::now();
    LowLevelSave(file, ok);
    save = std::min(save, Ms(start));
    if (!ok) {
      std::printf("saving failed\n");
      return 1;
    }
    start = Clock::now();
    LowLevelLoad(file, ok, true);
    load = std::min(load, Ms(start));
    if (!ok || Kfg.FeldOg != Maxfeldog || Kfg.SpielerOg != MaxspielerOg) {
      std::printf("loading failed\n");
      return 1;
    }
  }
  const auto bytes = std::filesystem::file_size(file);
  std::printf("state file of %d fields and %d tribes: %ju bytes\n", Maxfeldog, MaxspielerOg,
              static_cast<uintmax_t>(bytes));
  std::printf("save: %.1f ms, load: %.1f ms (best of %d)\n", save, load, kRounds);
  std::filesystem::remove_all(dir);
  return 0;
}
