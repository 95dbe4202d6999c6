// Checks run in a child process: one that can neither hang the test nor
// take the machine's memory (the child is stopped after a while, and its
// address space may grow only a little beyond what it holds at the start),
// and one run as a user without the super-user's rights, also reporting
// what it saw.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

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

// The exit status of AsOrdinaryUser's child when it could not drop the
// super-user's rights.
inline constexpr int kRightsNotDropped = 3;

// Runs check in a child that, run as the super-user, first becomes user and
// group 65534 with no other groups, and is stopped after a while. The
// child's exit status: 0 when check returned true, 1 when it returned false
// or threw, or kRightsNotDropped; -1 when the child did not end by itself.
inline int AsOrdinaryUser(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    alarm(10);
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(kRightsNotDropped);
    }
    bool ok = false;
    try {
      ok = check();
    } catch (...) {  // never back into the test run
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs what as AsOrdinaryUser runs a check and gives back in report the
// text it returned (what the child saw; at most a pipe's worth, 64 KiB).
// The child's exit status as AsOrdinaryUser gives it: 0 once the whole
// report was written.
inline int AsOrdinaryUserReporting(const std::function<std::string()>& what,
                                   std::string& report) {
  report.clear();
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const int status = AsOrdinaryUser([&] {
    close(ends[0]);
    const std::string text = what();
    return write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
  });
  close(ends[1]);
  char bytes[4096];
  for (ssize_t n; (n = read(ends[0], bytes, sizeof bytes)) > 0;) {
    report.append(bytes, static_cast<std::size_t>(n));
  }
  close(ends[0]);
  return status;
}

}  // namespace gub::test
