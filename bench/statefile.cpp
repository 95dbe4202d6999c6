// Saving and loading the largest game (90 x 90 fields, 1024 tribes, 16
// clans, 50 mission slots) through the state file, headless, with the
// progress shown as every caller shows it. Beside the repeated rounds: the
// first load in a fresh process (the one a game master waits for; this
// program started again on the file), a `cat` of the file, writing its
// bytes through the same safe rewrite, and the save's formatting alone. Each
// time is given as wall time and as processor time, which a busy machine
// disturbs less.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The processor time of this process so far, in ms.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double TimevalMs(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// A wall time and a processor time, in ms.
struct Times {
  double wall = 1e9;
  double cpu = 1e9;
  void Keep(double w, double c) {
    wall = std::min(wall, w);
    cpu = std::min(cpu, c);
  }
};

constexpr const char* kFirstLoad = "--first-load";

// In the fresh process: one load of the file, its wall and processor time
// on stdout.
int FirstLoad(const char* file) {
  platform::ResetScreen();
  platform::ResetCrt();
  bool ok = false;
  const Clock::time_point start = Clock::now();
  const double cpu = CpuMs();
  LowLevelLoad(file, ok, true);
  const double ms = Ms(start);
  if (!ok || Kfg.FeldOg != Maxfeldog) return 1;
  std::printf("%.3f %.3f\n", ms, CpuMs() - cpu);
  return 0;
}

// Runs argv to its end with its output read back; the wall time of the
// whole run in ms (cpu: the processor time of the child), or a negative
// value when it failed.
double Run(char* const argv[], std::string& output, double& cpu) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFd[1]);
  char buf[65536];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) {
    if (output.size() < 100) output.append(buf, static_cast<std::size_t>(n));
  }
  close(pipeFd[0]);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
  const double ms = Ms(start);
  cpu = TimevalMs(usage.ru_utime) + TimevalMs(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kFirstLoad) == 0) return FirstLoad(argv[2]);

  platform::ResetScreen();
  platform::ResetCrt();
  test::MakeLargestGame();
  const std::string dir = (std::filesystem::temp_directory_path() / "gub_bench_state").string();
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/S001Z001.GUB";

  constexpr int kRounds = 5;
  Times save, load;
  for (int round = 0; round < kRounds; ++round) {
    bool ok = false;
    Clock::time_point start = Clock::now();
    double cpu = CpuMs();
    LowLevelSave(file, ok);
    save.Keep(Ms(start), CpuMs() - cpu);
    if (!ok) {
      std::printf("saving failed\n");
      return 1;
    }
    start = Clock::now();
    cpu = CpuMs();
    LowLevelLoad(file, ok, true);
    load.Keep(Ms(start), CpuMs() - cpu);
    if (!ok || Kfg.FeldOg != Maxfeldog || Kfg.SpielerOg != MaxspielerOg) {
      std::printf("loading failed\n");
      return 1;
    }
  }

  // The formatting alone: a character device is written directly, without
  // a temporary file or a flush to disk.
  Times format;
  for (int round = 0; round < 4 * kRounds; ++round) {
    bool ok = false;
    const Clock::time_point start = Clock::now();
    const double cpu = CpuMs();
    LowLevelSave("/dev/null", ok);
    format.Keep(Ms(start), CpuMs() - cpu);
    if (!ok) {
      std::printf("saving to /dev/null failed\n");
      return 1;
    }
  }

  const std::string bytes = platform::ReadAllBytes(file);
  Times write;
  for (int round = 0; round < kRounds; ++round) {
    const Clock::time_point start = Clock::now();
    const double cpu = CpuMs();
    platform::WriteAllBytes(dir + "/COPY.GUB", bytes, true);
    write.Keep(Ms(start), CpuMs() - cpu);
  }

  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string flag = kFirstLoad;
  std::string catPath = "/bin/cat";
  Times first, cat;
  constexpr int kFreshRounds = 10;
  for (int round = 0; round < kFreshRounds; ++round) {
    std::string out;
    double cpu = 0;
    char* loadArgv[] = {self.data(), flag.data(), const_cast<char*>(file.c_str()), nullptr};
    if (Run(loadArgv, out, cpu) < 0) {
      std::printf("the first load in a fresh process failed\n");
      return 1;
    }
    double loadWall = 0, loadCpu = 0;
    if (std::sscanf(out.c_str(), "%lf %lf", &loadWall, &loadCpu) == 2) first.Keep(loadWall, loadCpu);
    out.clear();
    char* catArgv[] = {catPath.data(), const_cast<char*>(file.c_str()), nullptr};
    const double ms = Run(catArgv, out, cpu);
    if (ms >= 0) cat.Keep(ms, cpu);
  }

  std::printf("state file of %d fields and %d tribes: %zu bytes\n", Maxfeldog, MaxspielerOg,
              bytes.size());
  std::printf("save: %.1f ms, load: %.1f ms (best of %d; processor %.1f, %.1f)\n", save.wall,
              load.wall, kRounds, save.cpu, load.cpu);
  std::printf(
      "first load in a fresh process: %.1f ms; cat of the file: %.1f ms (%.1f x; processor "
      "%.1f, %.1f: %.1f x; best of %d)\n",
      first.wall, cat.wall, first.wall / cat.wall, first.cpu, cat.cpu, first.cpu / cat.cpu,
      kFreshRounds);
  std::printf(
      "writing its bytes through the safe rewrite: %.1f ms (save %.1f x; processor %.1f: %.1f "
      "x)\n",
      write.wall, save.wall / write.wall, write.cpu, save.cpu / write.cpu);
  std::printf("the save's formatting alone (into /dev/null): %.1f ms (processor %.1f)\n",
              format.wall, format.cpu);
  std::filesystem::remove_all(dir);
  return 0;
}
