#include "platform/system.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace gub::platform {

namespace {

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::vector<std::string> args{"gub"};
std::string programDir;
long memoryBudget = 256L * 1024 * 1024;  // what the program may hold in all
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

namespace {

long Saturated(unsigned long long bytes) {
  return bytes > static_cast<unsigned long long>(LONG_MAX) ? LONG_MAX : static_cast<long>(bytes);
}

// What the system has available (MemAvailable); -1 where it does not say.
long SystemAvailable() {
  long kb = -1;
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      if (std::sscanf(line, "MemAvailable: %ld kB", &kb) == 1) break;
      kb = -1;
    }
    std::fclose(f);
  }
  return kb < 0 ? -1 : Saturated(static_cast<unsigned long long>(kb) * 1024);
}

// The address space the limit still leaves; LONG_MAX without a limit. The
// sanitizer reserves far more address space than the program uses, so
// there the limit says nothing.
long AddressSpaceLeft() {
#if defined(__SANITIZE_ADDRESS__)
  return LONG_MAX;
#else
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return LONG_MAX;
  unsigned long long pages = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return LONG_MAX;
  const bool read = std::fscanf(f, "%llu", &pages) == 1;
  std::fclose(f);
  if (!read) return LONG_MAX;
  const unsigned long long used = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
  return used >= limit.rlim_cur ? 0 : Saturated(limit.rlim_cur - used);
#endif
}

// What the system still offers, read at most every 100 ms (the coarse
// monotonic clock); in between, what the program allocated since the
// reading is taken off it.
struct SystemReading {
  bool made = false;
  long available = -1;  // the system's available memory at the reading
  long free = 0;        // that and the address space left, the lesser
  long allocated = 0;   // the program's allocation at the reading
  long long when = 0;   // milliseconds
};
SystemReading reading;

long long Milliseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

long LessGrowth(long figure, long grown) {
  if (figure == LONG_MAX) return LONG_MAX;
  return grown >= figure ? 0 : figure - grown;
}

const SystemReading& Reading(long allocated) {
  const long long now = Milliseconds();
  if (!reading.made || now - reading.when >= 100) {
    const long available = SystemAvailable();
    reading = {true, available, std::min(available < 0 ? LONG_MAX : available, AddressSpaceLeft()),
               allocated, now};
  }
  return reading;
}

// Allocations still served before the one a test makes fail; negative:
// none fails.
std::atomic<long> faultAfter{-1};

void FaultPoint() {
  if (faultAfter.load(std::memory_order_relaxed) < 0) return;
  if (faultAfter.fetch_sub(1, std::memory_order_relaxed) == 0) throw std::bad_alloc();
}

#if defined(__SANITIZE_ADDRESS__)
long Allocated() { return Saturated(__sanitizer_get_current_allocated_bytes()); }
#else
// The program's heap, counted as the global allocation functions below
// serve and take back blocks: a figure that costs the same whatever the
// heap holds.
std::atomic<long> heapHeld{0};

long Allocated() { return heapHeld.load(std::memory_order_relaxed); }

void* Serve(std::size_t bytes) {
  for (;;) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) {
      heapHeld.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
      return p;
    }
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* ServeOrNull(std::size_t bytes) noexcept {
  try {
    return Serve(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void TakeBack(void* p) noexcept {
  if (p == nullptr) return;
  heapHeld.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
#endif

}  // namespace

long MaxAvail() {
  const long allocated = Allocated();
  const long left = memoryBudget > allocated ? memoryBudget - allocated : 0;
  const SystemReading& r = Reading(allocated);
  return std::min(left, LessGrowth(r.free, allocated - r.allocated));
}

void FailAllocationAfter(long count) { faultAfter.store(count, std::memory_order_relaxed); }

void SetMemoryBudget(long bytes) {
  const long allocated = Allocated();
  memoryBudget = bytes > LONG_MAX - allocated ? LONG_MAX : allocated + bytes;
  reading = {};
}

long MemAvail() {
  const long allocated = Allocated();
  const SystemReading& r = Reading(allocated);
  const long system = r.available < 0 ? -1 : LessGrowth(r.available, allocated - r.allocated);
  return std::max(system, MaxAvail());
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
  // Inherited as ignored, SIGCHLD would lose every child's exit status.
  std::signal(SIGCHLD, SIG_DFL);
  try {
    body();
  } catch (const ProgramError& e) {
    FatalError(e.message);
  } catch (const std::bad_alloc&) {
    FatalError(kSpeicherVoll);
  } catch (const std::exception& e) {
    FatalError(e.what());
  }
  Halt(0);
}

}  // namespace gub::platform

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocation functions serve; the throwing ones only add the
// fault a test asks for.
void* operator new(std::size_t bytes) {
  gub::platform::FaultPoint();
  if (void* p = ::operator new(bytes, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) {
  gub::platform::FaultPoint();
  if (void* p = ::operator new[](bytes, std::nothrow)) return p;
  throw std::bad_alloc();
}
#else
// The global allocation functions, counted (over-aligned blocks, which the
// program does not make, stay with the library's own).
void* operator new(std::size_t bytes) {
  gub::platform::FaultPoint();
  return gub::platform::Serve(bytes);
}
void* operator new[](std::size_t bytes) {
  gub::platform::FaultPoint();
  return gub::platform::Serve(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return gub::platform::ServeOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return gub::platform::ServeOrNull(bytes);
}
void operator delete(void* p) noexcept { gub::platform::TakeBack(p); }
void operator delete[](void* p) noexcept { gub::platform::TakeBack(p); }
void operator delete(void* p, std::size_t) noexcept { gub::platform::TakeBack(p); }
void operator delete[](void* p, std::size_t) noexcept { gub::platform::TakeBack(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { gub::platform::TakeBack(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { gub::platform::TakeBack(p); }
#endif
