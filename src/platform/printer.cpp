#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/system.h"

extern char** environ;

namespace gub::platform {

namespace {

const char kDevice[] = "LPT1";

// The page the spooler's text is laid out for, in points: A4's width and
// Letter's height, each less two quarter-inch margins.
constexpr int kMargin = 18;
constexpr std::uint64_t kTextWidth = 595 - 2 * kMargin;
constexpr std::uint64_t kTextHeight = 792 - 2 * kMargin;

// Per inch, so that count fit in the points: in hundredths rounded up
// (never fewer than count, whatever the filter's rounding), at least
// minimum; written without trailing zeros.
std::string PerInch(std::size_t count, std::uint64_t points, unsigned minimum) {
  std::uint64_t hundredths = (count * std::uint64_t{7200} + points - 1) / points;
  hundredths = std::max<std::uint64_t>(hundredths, minimum * std::uint64_t{100});
  std::string s = std::to_string(hundredths / 100);
  if (hundredths % 100 != 0) {
    s += '.' + std::to_string(hundredths % 100 / 10);
    if (hundredths % 10 != 0) s += std::to_string(hundredths % 10);
  }
  return s;
}

// The lines of the page in hand, the unended one counted.
std::size_t PageLines(const SpoolerText& t) { return t.lines + (t.column > 0 ? 1 : 0); }

void EndLine(SpoolerText& t) {
  t.widest = std::max(t.widest, t.column);
  t.column = 0;
  ++t.lines;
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

// Hands the data to the sink, the command given for a command (the
// sink's with the spooler's words); critical errors as PrintJob says.
bool Deliver(const PrinterSink& sink, const std::vector<std::string>& command,
             const std::string& data) {
  for (;;) {
    const int code = sink.kind == PrinterSink::Kind::File ? DeliverToFile(sink.file, data)
                                                          : DeliverToCommand(command, data);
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

// Bytes that are their own text and take a column each: the blank and the
// printable ASCII characters.
bool Plain(char c) { return c >= ' ' && c < 127; }

}  // namespace

void AppendSpoolerText(SpoolerText& t, std::string_view cp437) {
  std::size_t i = 0;
  while (i < cp437.size()) {
    if (!t.bold && !t.underline) {
      // Unstyled, a run of plain characters is appended as it is.
      const std::size_t end = static_cast<std::size_t>(
          std::find_if_not(cp437.begin() + static_cast<std::ptrdiff_t>(i), cp437.end(), Plain) -
          cp437.begin());
      t.utf8.append(cp437.substr(i, end - i));
      t.column += end - i;
      i = end;
      if (i == cp437.size()) break;
    }
    const unsigned char c = static_cast<unsigned char>(cp437[i++]);
    if (c == '\n') {
      EndLine(t);
      t.utf8 += '\n';
    } else if (c == '\f') {
      // The feed ends the line in hand: a line feed before it would make
      // a full page spill an empty one.
      t.longest = std::max(t.longest, PageLines(t));
      t.widest = std::max(t.widest, t.column);
      if (!t.utf8.empty() && t.utf8.back() == '\n') t.utf8.pop_back();
      t.utf8 += '\f';
      t.column = 0;
      t.lines = 0;
    } else if (c == '\t') {
      t.utf8 += '\t';
      t.column = (t.column / 8 + 1) * 8;
    } else if (c == ' ') {
      t.utf8 += ' ';
      ++t.column;
    } else if (c > ' ' && c != 127) {
      const std::string_view u = Cp437CharToUtf8(c);
      if (t.underline) t.utf8 += "_\b";
      t.utf8 += u;
      if (t.bold) {
        t.utf8 += '\b';
        t.utf8 += u;
      }
      ++t.column;
    }
  }
}

void SetSpoolerStyle(SpoolerText& t, PrintStyle style, bool on) {
  (style == PrintStyle::Bold ? t.bold : t.underline) = on;
}

std::vector<std::string> SpoolerOptions(const SpoolerText& t) {
  const std::size_t lines = std::max(t.longest, PageLines(t));
  const std::size_t columns = std::max(t.widest, t.column);
  const std::string margin = std::to_string(kMargin);
  return {"-o", "document-format=text/plain",
          "-o", "cpi=" + PerInch(columns, kTextWidth, 10),
          "-o", "lpi=" + PerInch(lines, kTextHeight, 6),
          "-o", "page-left=" + margin,
          "-o", "page-right=" + margin,
          "-o", "page-top=" + margin,
          "-o", "page-bottom=" + margin};
}

bool IsPrinterName(const std::string& name) {
  std::string upper = UpperFileName(name);
  return upper == "LPT1" || upper == "PRN";
}

PrinterSink CurrentPrinterSink() {
  const std::string value = GetEnv("GUB_PRINTER");
  PrinterSink sink;
  if (!value.empty() && (value[0] == '/' || value[0] == '.')) {
    sink.kind = PrinterSink::Kind::File;
    sink.file = NativePath(value);
  } else if (std::vector<std::string> words = SplitAtBlanks(value); !words.empty()) {
    sink.kind = PrinterSink::Kind::Command;
    sink.command = std::move(words);
  }
  return sink;
}

bool PrinterReady(const PrinterSink& sink) {
  if (sink.kind != PrinterSink::Kind::File) return !FindProgram(sink.command[0]).empty();
  std::string os = Cp437ToUtf8(sink.file);
  struct stat st;
  if (stat(os.c_str(), &st) == 0) return !S_ISDIR(st.st_mode) && access(os.c_str(), W_OK) == 0;
  std::string dir = SplitPath(sink.file).dir;
  return access(Cp437ToUtf8(dir.empty() ? "." : dir).c_str(), W_OK) == 0;
}

bool PrinterReady() { return PrinterReady(CurrentPrinterSink()); }

bool TakesText(const PrinterSink& sink) { return sink.kind == PrinterSink::Kind::Spooler; }

void AppendToJob(PrinterJob& job, std::string_view codes, std::string_view text) {
  if (TakesText(job.sink)) {
    AppendSpoolerText(job.text, text);
  } else {
    job.bytes += codes;
  }
}

bool PrintJob(const PrinterJob& job) {
  const bool spooler = TakesText(job.sink);
  const std::string& data = spooler ? job.text.utf8 : job.bytes;
  if (data.empty()) return true;  // nothing printed is no job
  std::vector<std::string> command = job.sink.command;
  if (spooler) {
    if (!job.title.empty()) command.insert(command.end(), {"-t", job.title});
    const std::vector<std::string> options = SpoolerOptions(job.text);
    command.insert(command.end(), options.begin(), options.end());
  }
  return Deliver(job.sink, command, data);
}

bool PrintJob(const std::string& bytes) {
  PrinterJob job{CurrentPrinterSink(), {}, {}, {}};
  AppendToJob(job, bytes, bytes);
  return PrintJob(job);
}

}  // namespace gub::platform
