#include "platform/system.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace gub::platform {

namespace {

std::vector<std::string> args{"gub"};
std::string programDir;
long memoryBudget = 256L * 1024 * 1024;
std::vector<ExitProc> exitProcs;
void (*terminalRestore)() = nullptr;
void (*terminalEmergency)() = nullptr;
bool leaving = false;

void RunExitProcs() {
  if (leaving) return;
  leaving = true;
  while (!exitProcs.empty()) {
    ExitProc p = exitProcs.back();
    exitProcs.pop_back();
    try {
      p();
    } catch (...) {
      // an exit procedure must not keep the program from ending
    }
  }
  RemoveUnfinishedRewrites();
  if (terminalRestore) terminalRestore();
}

extern "C" void OnTerminate(int sig) {
  // Only async-signal-safe work here: the front end's emergency restore
  // writes its saved reset sequence and terminal mode; a save being
  // written leaves no temporary file.
  RemoveUnfinishedRewrites();
  if (terminalEmergency) terminalEmergency();
  _exit(128 + sig);
}

}  // namespace

int ParamCount() { return static_cast<int>(args.size()) - 1; }

std::string ParamStr(int i) {
  if (i < 0 || i >= static_cast<int>(args.size())) return {};
  return args[i];
}

void SetCommandLine(std::vector<std::string> a) {
  args = std::move(a);
  if (args.empty()) args.push_back("gub");
}

std::string GetEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? Utf8ToCp437(v) : std::string();
}

std::string ProgramDirectory() {
  if (programDir.empty()) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe;
    if (n > 0) exe.assign(buf, static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) {
      programDir = ".";
    } else if (slash == 0) {
      programDir = "/";
    } else {
      programDir.assign(exe, 0, slash);
    }
  }
  return programDir;
}

void SetProgramDirectory(const std::string& dir) { programDir = dir; }

long MaxAvail() { return memoryBudget; }
void SetMemoryBudget(long bytes) { memoryBudget = bytes; }

long MemAvail() {
  long kb = 0;
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      if (std::sscanf(line, "MemAvailable: %ld kB", &kb) == 1) break;
      kb = 0;
    }
    std::fclose(f);
  }
  const long bytes = kb > LONG_MAX / 1024 ? LONG_MAX : kb * 1024;
  return bytes > memoryBudget ? bytes : memoryBudget;
}

void AddExitProc(ExitProc proc) { exitProcs.push_back(proc); }

void Halt(int code) {
  RunExitProcs();
  std::fflush(stdout);
  std::exit(code);
}

void FatalError(const std::string& message) {
  RunExitProcs();
  std::string text = Cp437ToUtf8(message);
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  std::exit(2);
}

void SetTerminalRestore(void (*restore)(), void (*emergency)()) {
  terminalRestore = restore;
  terminalEmergency = emergency;
}

void RunMain(int argc, char** argv, const std::function<void()>& body) {
  std::vector<std::string> a;
  for (int i = 0; i < argc; ++i) a.push_back(Utf8ToCp437(argv[i]));
  SetCommandLine(std::move(a));
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGHUP, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  try {
    body();
  } catch (const ProgramError& e) {
    FatalError(e.message);
  } catch (const std::exception& e) {
    FatalError(e.what());
  }
  Halt(0);
}

}  // namespace gub::platform
