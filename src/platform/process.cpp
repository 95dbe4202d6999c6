/*
 * Starts outside programs directly, without a shell, and waits for them while the terminal is
 * handed over. ExecOut, ExecWords and ExecOutAfter all end in Spawn, which turns the code page 437
 * name and arguments into UTF-8, suspends the display, spawns, waits with WaitForChild, then
 * resumes the display and puts back the parent's signal actions. The start result comes back as a
 * DOS code, and the child's exit status is kept in lastExitStatus for ExitStatus. FindProgram
 * makes its own PATH search without starting anything.
 */
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/system.h"

extern char** environ;

namespace gub::platform {

namespace {

// Written only by Spawn. Each Spawn resets it to 0 first, so a failed start reports 0.
int lastExitStatus = 0;

// The DOS result of a failed start.
int StartResult(int err) {
  // err is the error number posix_spawn returns. Any code not listed, such as EACCES, counts as
  // access denied.
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return kExecNotFound;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
      return kExecOutOfMemory;
    case ENOEXEC:
      return kExecBadFormat;
    default:
      return kExecAccessDenied;
  }
}

bool IsExecutableFile(const std::string& osPath) {
  struct stat st;
  // stat follows links, so a link to a regular file passes. The S_ISREG test keeps out
  // directories, which X_OK alone would accept.
  return stat(osPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(osPath.c_str(), X_OK) == 0;
}

}  // namespace

// Only the space character separates words, and tabs stay inside a word. For example, "  a  bc "
// gives {"a", "bc"}, while an empty or all-blank text gives no words.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t start = text.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    i = end;
  }
  return words;
}

std::string FindProgram(const std::string& program) {
  std::string p = NativePath(program);
  if (p.empty()) return std::string();
  // A name with '/' is not searched. It is resolved and checked as it stands, and the result stays
  // in code page 437.
  if (p.find('/') != std::string::npos) {
    std::string resolved = ResolveExisting(p);
    return IsExecutableFile(Cp437ToUtf8(resolved)) ? resolved : std::string();
  }
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "/usr/bin:/bin";
  std::string name = Cp437ToUtf8(p);
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find(':', start);
    std::string dir =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty PATH entry means the current directory. For example, "/usr/bin::/bin" tries
    // /usr/bin, then ., then /bin.
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return Utf8ToCp437(candidate);
    // The last entry has no ':' after it, so the search ends once that entry has been tried.
    if (end == std::string::npos) return std::string();
    start = end + 1;
  }
}

// Retries only when a signal interrupts waitpid. Any other failure, such as a child already
// reaped, gives false.
bool WaitForChild(pid_t pid, int& status) {
  for (;;) {
    if (waitpid(pid, &status, 0) == pid) return true;
    if (errno != EINTR) return false;
  }
}

namespace {

// Runs the child on the terminal handed to it, which shows the lines first.
int Spawn(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& lines) {
  lastExitStatus = 0;
  std::string prog = NativePath(program);
  if (prog.empty()) return kExecNotFound;
  // A name with '/' goes to posix_spawn with the resolved path. Without one, posix_spawnp searches
  // PATH.
  bool hasDir = prog.find('/') != std::string::npos;
  if (hasDir) prog = ResolveExisting(prog);

  std::vector<std::string> words{Cp437ToUtf8(prog)};
  for (const std::string& w : arguments) words.push_back(Cp437ToUtf8(w));
  std::vector<char*> argv;
  // argv points into words, so words must live until the spawn call has returned.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // The child gets the default signals; meanwhile the terminal's interrupt
  // keys are its own, as under a shell.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // An empty mask means the child inherits no signals blocked in this process.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  struct sigaction ignore = {}, oldInt = {}, oldQuit = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  // Say runs only after Suspend, because its lines go onto the terminal the child starts on.
  SuspendDisplay();
  SayWhileSuspended(lines);
  pid_t pid = 0;
  int rc = hasDir ? posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ)
                  : posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  int status = 0;
  // The wait happens only after a successful spawn, since pid means nothing otherwise.
  const bool statusKnown = rc == 0 && WaitForChild(pid, status);
  // Runs on a failed start too, so the display is always taken back.
  ResumeDisplay();

  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return StartResult(rc);
  if (!statusKnown) {
    lastExitStatus = kExitStatusLost;
  } else {
    // A child ended by a signal gets 128 + the signal number. For example, SIGKILL (9) gives 137.
    lastExitStatus = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  return kExecOk;
}

}  // namespace

int ExecOut(const std::string& program, const std::string& arguments) {
  return Spawn(program, SplitAtBlanks(arguments), {});
}

int ExecWords(const std::string& program, const std::vector<std::string>& arguments) {
  return Spawn(program, arguments, {});
}

int ExecOutAfter(const std::vector<std::string>& lines, const std::string& program,
                 const std::string& arguments) {
  return Spawn(program, SplitAtBlanks(arguments), lines);
}

int ExitStatus() { return lastExitStatus; }

std::string CommandShell() {
  // GetEnv gives code page 437 text, and an empty value counts as unset.
  std::string comspec = GetEnv("COMSPEC");
  if (!comspec.empty()) return comspec;
  std::string shell = GetEnv("SHELL");
  return shell.empty() ? std::string("/bin/sh") : shell;
}

}  // namespace gub::platform
