// The safe rewrite: a temporary file beside the target, written, flushed
// and closed, then renamed over the target (the old file kept as its
// backup) or staged for a group; temporary files left by interrupted
// rewrites are removed. A copy of a file takes its name as a backup does.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/cp437.h"
#include "platform/files_internal.h"

namespace gub::platform {

using namespace files_internal;

namespace {

// Temporary files of rewrites in progress, as native names in fixed
// storage, so that the exit path and a signal handler can remove them.
constexpr int kMaxUnfinished = 8;
char unfinished[kMaxUnfinished][PATH_MAX];
volatile sig_atomic_t unfinishedUsed[kMaxUnfinished];

}  // namespace

namespace files_internal {

void Track(const std::string& os) {
  if (os.size() >= PATH_MAX) return;
  for (int i = 0; i < kMaxUnfinished; ++i) {
    if (unfinishedUsed[i]) continue;
    std::memcpy(unfinished[i], os.c_str(), os.size() + 1);
    unfinishedUsed[i] = 1;
    return;
  }
}

void Untrack(const std::string& os) {
  for (int i = 0; i < kMaxUnfinished; ++i) {
    if (unfinishedUsed[i] && os == unfinished[i]) unfinishedUsed[i] = 0;
  }
}

bool Tracked(const std::string& os) {
  for (int i = 0; i < kMaxUnfinished; ++i) {
    if (unfinishedUsed[i] && os == unfinished[i]) return true;
  }
  return false;
}

}  // namespace files_internal

namespace {

// The names of a target's temporary files begin with this: hidden, in the
// same directory, named after the target (its name cut, so that the
// temporary name stays within the file system's limit).
std::string TempPrefix(const std::string& target) {
  PathParts parts = SplitPath(target);
  return parts.dir + "." + (parts.name + parts.ext).substr(0, 64) + ".gubtmp.";
}

// Whether a temporary file is written by another process still running:
// rest is its name behind the target's prefix, the writer's process number,
// a point and a count. A name without that number has no writer.
bool AnotherWriterRuns(std::string_view rest) {
  unsigned long pid = 0;
  const char* const end = rest.data() + rest.size();
  const auto [at, err] = std::from_chars(rest.data(), end, pid);
  if (err != std::errc() || at == end || *at != '.' || pid == 0 || pid > INT_MAX) return false;
  if (static_cast<pid_t>(pid) == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes what interrupted rewrites of the target left behind, among the
// temporary-looking names of its directory: not the ones this process is
// writing, nor those of another process still running. A name that cannot
// be removed stays.
void RemoveStaleTemps(const std::string& target, const std::vector<std::string>& temps) {
  const std::string prefix = TempPrefix(target);
  const std::string dir = SplitPath(prefix).dir;
  const std::string start = Os(prefix.substr(dir.size()));
  for (const std::string& name : temps) {
    if (name.compare(0, start.size(), start) != 0) continue;
    std::string os = Os(dir) + name;
    if (Tracked(os) || AnotherWriterRuns(std::string_view(name).substr(start.size()))) continue;
    if (Step("unlink")) unlink(os.c_str());
  }
}

// Copies in from its position to its end a piece at a time, so that a file
// of any size holds little memory; put takes each piece, false to stop.
// False, with errno set for a read error, when a read or a put failed.
bool CopyInPieces(int in, const std::function<bool(std::string_view)>& put) {
  std::string piece(kFlushSize, '\0');
  for (;;) {
    ssize_t n = 0;
    if (!ReadSome(in, piece.data(), piece.size(), n)) return false;
    if (n == 0) return true;
    if (!put(std::string_view(piece.data(), static_cast<std::size_t>(n)))) return false;
  }
}

bool WriteWholeFd(int fd, std::string_view data, std::size_t& done) {
  while (done < data.size()) {
    if (!Step("write")) return false;
    ssize_t n = WriteNoSigpipe(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// An output's buffer: a flush's worth and room for the line that passes it.
// It is kept for the file's next output (a print run rewrites one file per
// report); a larger one, a read file's bytes, is given back.
constexpr std::size_t kOutputBuffer = kFlushSize + 4096;

bool IsBackupExtension(const std::string& path) {
  return SameNameIgnoringCase(SplitPath(path).ext, ".BAK");
}

mode_t NewFileMode(const std::string& target) {
  struct stat st;
  if (StatPath(target, st)) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A second name (os) for the bytes of the file from beside it: a hard link
// when mayLink and the file system has links, else a copy a piece at a time
// (so a copy of any size holds little memory) that takes the file's mode,
// as a link has it; false with errno set. The copy reads only the regular
// file it opened, without waiting for a pipe put under the name.
bool LinkOrCopy(const std::string& from, const std::string& to, bool mayLink) {
  if (mayLink) {
    if (Step("link") && link(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EPERM && errno != ENOTSUP && errno != EMLINK && errno != ENOSYS) return false;
  }
  const int in = OpenRegular(from);
  if (in < 0) return false;
  Blocking(in);
  const int out =
      Step("open") ? open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600) : -1;
  if (out < 0) {
    const int err = errno;
    close(in);
    errno = err;
    return false;
  }
  struct stat st;
  if (fstat(in, &st) == 0 && Step("fchmod")) fchmod(out, st.st_mode & 07777);
  bool ok = CopyInPieces(in, [&](std::string_view bytes) {
               std::size_t done = 0;
               return WriteWholeFd(out, bytes, done);
             }) &&
             SyncFile(out);
  int err = errno;
  close(in);
  if (close(out) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(to.c_str());
    errno = err;
  }
  return ok;
}

// A name for a new temporary file of the target (os): this process's
// number and a count.
std::string NewTempName(const std::string& target) {
  static unsigned long count = 0;
  return Os(TempPrefix(target)) + std::to_string(getpid()) + "." + std::to_string(++count);
}

// The file from (native) takes the name to (native, as the program built
// it) through a second name beside it (os, a link or a copy as LinkOrCopy
// makes it) renamed over to; the file that to found in another case
// (found, from Resolve) goes, so that one file of the name remains. False
// (the code pending, nothing changed) on failure.
bool PutUnderName(const std::string& from, const std::string& to, const std::string& found,
                  const std::string& second, bool mayLink) {
  const std::string source = Os(from), name = Os(to);
  struct stat st;
  if (lstat(second.c_str(), &st) == 0 && Step("unlink")) unlink(second.c_str());  // a leftover
  Track(second);
  bool ok =
      Done(Attempt([&] { return LinkOrCopy(source, second, mayLink); }, to, Access::Write)) &&
      Done(Attempt([&] { return Step("rename") && SysOk(rename(second.c_str(), name.c_str())); },
                   to, Access::Write));
  unlink(second.c_str());
  Untrack(second);
  if (!ok) return false;
  if (found != NativePath(to)) unlink(Os(found).c_str());
  return true;
}

// Creates a new temporary file for the target (os: its native name, fd open
// for writing); false with errno set. Its name is this process's number and
// a count, tracked before the call: a signal while the call creates the file
// removes it too.
bool CreateTemp(const std::string& target, std::string& os, int& fd) {
  for (;;) {
    os = NewTempName(target);
    Track(os);
    if (!Step("open")) {
      Untrack(os);
      return false;
    }
    fd = open(os.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return true;
    const int err = errno;
    Untrack(os);
    errno = err;
    if (err != EEXIST) return false;  // else a name a dead process left
  }
}

}  // namespace

namespace files_internal {

// Flushes a directory's entries to disk (after a rename in it); a file
// system that cannot do it is left as it is.
void SyncDirectory(const std::string& target) {
  std::string dir = SplitPath(target).dir;
  if (!Step("open")) return;
  int fd = open(Os(dir.empty() ? "." : dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (Ask("fsync") == 0) fsync(fd);
  close(fd);
}

// A file's bytes on disk; a file or system that cannot flush counts as done.
// The hook is asked once: to flush, to count the flush as made, or to fail.
bool SyncFile(int fd) {
  const int answer = Ask("fsync");
  if (answer < 0) return true;
  if (answer > 0) {
    errno = answer;
    return false;
  }
  return fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// Writes bytes to the file of f behind what it holds; the pending ones must
// have gone before.
void WriteOut(TextFile& f, std::string_view bytes) {
  if (bytes.empty() || f.error != 0 || f.fd < 0) return;
  std::size_t done = 0;
  const std::string& device = f.target;
  Attempted r = Attempt([&] { return WriteWholeFd(f.fd, bytes, done); }, device, Access::Write);
  // A rewritten disk file with lost bytes must not replace the old one.
  if (!f.temp.empty() && (!r.ok || r.ignored)) f.error = r.code;
}

// Writes the pending output bytes of f to its file.
void FlushOutput(TextFile& f) {
  if (f.data.empty() || f.printer) return;
  WriteOut(f, f.data);
  f.data.clear();
}

void ResetState(TextFile& f) {
  f.mode = TextFile::Mode::Closed;
  f.data.clear();
  if (f.data.capacity() > kOutputBuffer) f.data.shrink_to_fit();
  f.pos = 0;
  f.fd = -1;
  f.target.clear();
  f.temp.clear();
  f.printer = false;
  f.error = 0;
}

// Drops an open file without committing anything.
void Discard(TextFile& f) {
  if (f.fd >= 0) close(f.fd);
  if (!f.temp.empty()) {
    std::string os = Os(f.temp);
    unlink(os.c_str());
    Untrack(os);
  }
  ResetState(f);
}

// The old file's bytes become its ".BAK" while it keeps its name: a hard
// link (a copy where the file system has none), made under a second name
// after the temporary file temp, takes the backup's name as PutUnderName
// gives it. The backup is BackupName, or with keepName the file's own name
// with ".BAK". False (the code pending, nothing changed) on failure.
bool MakeBackup(const std::string& target, const std::string& temp, bool keepName) {
  const PathParts parts = SplitPath(target);
  const std::string backup = keepName ? parts.dir + parts.name + ".BAK" : BackupName(target);
  return PutUnderName(target, backup, ResolveExisting(backup), Os(temp) + "b", true);
}

// Renames a file (native names) over another; false with the code pending.
bool Renamed(const std::string& fromPath, const std::string& toPath, const std::string& device) {
  const std::string from = Os(fromPath), to = Os(toPath);
  return Done(Attempt([&] { return Step("rename") && SysOk(rename(from.c_str(), to.c_str())); },
                      device, Access::Write));
}

// The old file becomes its backup and the temporary file takes its name in
// one atomic rename; any failure leaves the old file in its place. At every
// instant the name holds the old or the new file whole.
void Commit(TextFile& f) {
  const std::string target = f.target;
  struct stat st;
  if (f.keepBackup && !IsBackupExtension(target) && StatPath(target, st) &&
      !MakeBackup(target, f.temp, f.backupKeepsName)) {
    Discard(f);
    return;
  }
  if (!Renamed(f.temp, target, target)) {
    Discard(f);
    return;
  }
  Untrack(Os(f.temp));
  f.temp.clear();
  ResetState(f);
  SyncDirectory(target);
}

// The name a file of a group waits under beside its target (native).
std::string StagedName(const std::string& target) {
  const PathParts parts = SplitPath(target);
  return parts.dir + "." + (parts.name + parts.ext).substr(0, 64) + kStagedSuffix;
}

std::vector<Staged> group;

// The complete temporary file of f takes its staged name and joins the group.
void Stage(TextFile& f) {
  const std::string target = f.target;
  if (!group.empty() && SplitPath(group.front().target).dir != SplitPath(target).dir) {
    SetIOResult(kIoNotSameDevice);
    Discard(f);
    return;
  }
  if (!Renamed(f.temp, StagedName(target), target)) {
    Discard(f);
    return;
  }
  Untrack(Os(f.temp));
  Track(Os(StagedName(target)));
  group.push_back({target, f.keepBackup && !IsBackupExtension(target)});
  f.temp.clear();
  ResetState(f);
}

// Opens f's output: direct for a device, else a temporary file beside the
// target. Only a name that holds no entry is a new file: any other failure
// to open what it holds fails the rewrite, the entry left as it was.
void OpenOutput(TextFile& f, const std::string& target, const std::vector<std::string>& temps) {
  struct stat st;
  const std::string os = Os(target);
  int at = -1;
  const Attempted looked = Attempt(
      [&] { return (at = OpenEntry(os, st, O_WRONLY)) >= 0 || errno == ENOENT; }, target,
      Access::Write);
  if (!looked.ok) return;
  // A file its user may not write is refused as DOS refuses a read-only one.
  if (at >= 0 && (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !MayWrite(os, at)))) {
    close(at);
    SetIOResult(kIoAccessDenied);
    return;
  }
  f.mode = TextFile::Mode::Output;
  f.target = target;
  f.data.reserve(kOutputBuffer);
  if (looked.ignored) {  // nothing can be written, nothing committed
    f.error = looked.code;
    return;
  }
  if (at >= 0 && !S_ISREG(st.st_mode)) {
    f.fd = OpenDeviceToWrite(target, at, st, O_TRUNC);
    close(at);
    if (f.fd < 0) ResetState(f);
    return;
  }
  if (at >= 0) close(at);
  RemoveStaleTemps(target, temps);
  std::string temp;
  Attempted r = Attempt([&] { return CreateTemp(target, temp, f.fd); }, target, Access::Write);
  if (!r.ok) {
    ResetState(f);
    return;
  }
  if (f.fd < 0) {  // ignored: nothing can be written, nothing committed
    f.error = r.code;
    return;
  }
  f.temp = Utf8ToCp437(temp);
  if (Step("fchmod")) fchmod(f.fd, NewFileMode(target));
}

}  // namespace files_internal

std::string BackupName(const std::string& path) {
  PathParts parts = SplitPath(path);
  return parts.dir + UpperFileName(parts.name + ".BAK");
}

void CopyFile(const std::string& from, const std::string& to) {
  std::string source;
  if (!ReaderTarget(from, source)) return;
  std::vector<std::string> temps;
  const std::string found = Resolve(to, &temps), name = NativePath(to);
  RemoveStaleTemps(name, temps);
  if (PutUnderName(source, name, found, NewTempName(name), false)) SyncDirectory(name);
}

void RemoveUnfinishedRewrites() {
  for (int i = 0; i < kMaxUnfinished; ++i) {
    if (!unfinishedUsed[i]) continue;
    unlink(unfinished[i]);
    unfinishedUsed[i] = 0;
  }
}

}  // namespace gub::platform
