// A check run in a child process that can neither hang the test nor take
// the machine's memory: the child is stopped after a while, and its
// address space may grow only a little beyond what it holds at the start.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace gub::test {

// True when check, run in a child, returned true; false when it returned
// false, threw, or was stopped (out of time or out of memory).
inline bool InBoundedChild(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    alarm(10);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                     (rlim_t{256} << 20);
    setrlimit(RLIMIT_AS, &limit);
    bool ok = false;
    try {
      ok = check();
    } catch (...) {  // out of memory: never back into the test run
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gub::test
