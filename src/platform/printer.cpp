#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/system.h"

extern char** environ;

namespace gub::platform {

namespace {

const char kDevice[] = "LPT1";

// What GUB_PRINTER names: a file, or a command with its words.
struct Sink {
  bool isFile = false;
  std::string file;
  std::vector<std::string> command;
};

Sink CurrentSink() {
  std::string value = GetEnv("GUB_PRINTER");
  Sink sink;
  if (!value.empty() && (value[0] == '/' || value[0] == '.')) {
    sink.isFile = true;
    sink.file = NativePath(value);
  } else {
    sink.command = SplitAtBlanks(value);
    if (sink.command.empty()) sink.command = {"lp"};
  }
  return sink;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = WriteNoSigpipe(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Appends the job to the file; 0 or the critical-error code. The open does
// not wait: a pipe nobody reads is a printer that is not ready.
int DeliverToFile(const std::string& file, const std::string& bytes) {
  int fd = open(Cp437ToUtf8(file).c_str(),
                O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return kCritNotReady;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  bool written = WriteAll(fd, bytes);
  bool closed = close(fd) == 0;
  return written && closed ? 0 : kCritWriteFault;
}

// Feeds the job to the command's standard input and waits for its end;
// 0 or the critical-error code. The command's own output is dropped: the
// display belongs to the program.
int DeliverToCommand(const std::vector<std::string>& command, const std::string& bytes) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return kCritNotReady;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> words;
  for (const std::string& w : command) words.push_back(Cp437ToUtf8(w));
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string program = Cp437ToUtf8(FindProgram(command[0]));
  pid_t pid = 0;
  int rc = program.empty()
               ? ENOENT
               : posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return kCritNotReady;
  }

  bool written = WriteAll(fds[1], bytes);
  close(fds[1]);

  // A refusing command may exit before it reads the whole job: its status
  // decides, so the error does not depend on who was faster. A status that
  // cannot be had is no success.
  int status = 0;
  if (!WaitForChild(pid, status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return kCritNotReady;
  }
  return written ? 0 : kCritWriteFault;
}

}  // namespace

bool IsPrinterName(const std::string& name) {
  std::string upper = UpperFileName(name);
  return upper == "LPT1" || upper == "PRN";
}

bool PrinterReady() {
  Sink sink = CurrentSink();
  if (!sink.isFile) return !FindProgram(sink.command[0]).empty();
  std::string os = Cp437ToUtf8(sink.file);
  struct stat st;
  if (stat(os.c_str(), &st) == 0) return !S_ISDIR(st.st_mode) && access(os.c_str(), W_OK) == 0;
  std::string dir = SplitPath(sink.file).dir;
  return access(Cp437ToUtf8(dir.empty() ? "." : dir).c_str(), W_OK) == 0;
}

bool PrintJob(const std::string& bytes) {
  if (bytes.empty()) return true;  // nothing printed is no job
  Sink sink = CurrentSink();
  for (;;) {
    int code =
        sink.isFile ? DeliverToFile(sink.file, bytes) : DeliverToCommand(sink.command, bytes);
    if (code == 0) return true;
    switch (AskCriticalError(code, kDevice, Access::Write)) {
      case CriticalAnswer::Retry:
        continue;
      case CriticalAnswer::Ignore:
        return true;
      case CriticalAnswer::Fail:
        SetIOResult(static_cast<uint16_t>(kIoWriteProtected + code));
        return false;
    }
  }
}

}  // namespace gub::platform
