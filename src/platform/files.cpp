#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <functional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/cp437.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/system.h"

namespace gub::platform {

namespace {

// ---- Names -----------------------------------------------------------------

// Upper case as the program's file names have it: ASCII and the umlauts.
char UpperNameChar(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 132:
      return Chr(142);  // ä → Ä
    case 148:
      return Chr(153);  // ö → Ö
    case 129:
      return Chr(154);  // ü → Ü
    default:
      return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperNameChar(a[i]) != UpperNameChar(b[i])) return false;
  }
  return true;
}

// Our texts are code page 437; the file system's names are UTF-8.
std::string Os(const std::string& path) { return Cp437ToUtf8(path); }

std::string ParentDir(const std::string& nativePath) {
  std::size_t slash = nativePath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : nativePath.substr(0, slash);
}

bool StatPath(const std::string& nativePath, struct stat& st) {
  return stat(Os(nativePath).c_str(), &st) == 0;
}

bool IsDir(const std::string& nativePath) {
  struct stat st;
  return StatPath(nativePath, st) && S_ISDIR(st.st_mode);
}

// ---- Errors ----------------------------------------------------------------

uint16_t pending = 0;
CriticalErrorHandler criticalHandler = nullptr;

enum class Only { Any, Read, Write };

struct ErrnoMapping {
  int err;
  Only only;
  uint16_t code;
  int critical;  // -1: not a device error
};

// errno to the run time's codes; device errors carry their critical code.
constexpr ErrnoMapping kErrnoTable[] = {
    {ENOENT, Only::Any, kIoFileNotFound, -1},
    {ENOTDIR, Only::Any, kIoPathNotFound, -1},
    {ENAMETOOLONG, Only::Any, kIoPathNotFound, -1},
    {ELOOP, Only::Any, kIoPathNotFound, -1},
    {EMFILE, Only::Any, kIoTooManyFiles, -1},
    {ENFILE, Only::Any, kIoTooManyFiles, -1},
    {EACCES, Only::Any, kIoAccessDenied, -1},
    {EPERM, Only::Any, kIoAccessDenied, -1},
    {EISDIR, Only::Any, kIoAccessDenied, -1},
    {EEXIST, Only::Any, kIoAccessDenied, -1},
    {ENOTEMPTY, Only::Any, kIoAccessDenied, -1},
    {EBUSY, Only::Any, kIoAccessDenied, -1},
    {ETXTBSY, Only::Any, kIoAccessDenied, -1},
    {EBADF, Only::Any, kIoInvalidHandle, -1},
    {ENOMEM, Only::Any, kIoOutOfMemory, -1},
    {EXDEV, Only::Any, kIoNotSameDevice, -1},
    {EFBIG, Only::Any, kIoWriteError, -1},
    {ENOSPC, Only::Any, kIoWriteError, kCritWriteFault},
    {EDQUOT, Only::Any, kIoWriteError, kCritWriteFault},
    {EROFS, Only::Any, kIoWriteProtected, kCritWriteProtected},
    {ENXIO, Only::Any, kIoNotReady, kCritNotReady},
    {ENODEV, Only::Any, kIoNotReady, kCritNotReady},
    {EPIPE, Only::Any, kIoWriteFault, kCritWriteFault},
    {EIO, Only::Read, kIoReadFault, kCritReadFault},
    {EIO, Only::Write, kIoWriteFault, kCritWriteFault},
};

ErrnoMapping Classify(int err, Access access) {
  Only direction = access == Access::Read ? Only::Read : Only::Write;
  for (const ErrnoMapping& m : kErrnoTable) {
    if (m.err == err && (m.only == Only::Any || m.only == direction)) return m;
  }
  return {err, Only::Any, access == Access::Read ? kIoReadError : kIoWriteError, -1};
}

// What a missing entry means: a missing directory on the way is "path not
// found", as is a missing directory that the operation names.
uint16_t CodeOf(int err, const std::string& nativePath, Access access, bool namesDirectory) {
  if (err == ENOENT && (namesDirectory || !IsDir(ParentDir(nativePath)))) {
    return kIoPathNotFound;
  }
  return Classify(err, access).code;
}

struct Attempted {
  bool ok = false;       // done, or the error was ignored
  bool ignored = false;  // the critical-error handler passed the error over
  uint16_t code = 0;     // the failure's code (also when ignored)
};

// Runs op (which leaves errno on failure) until it succeeds, offering device
// errors to the critical-error handler; a failure makes its code pending.
Attempted Attempt(const std::function<bool()>& op, const std::string& nativePath, Access access,
                  bool namesDirectory = false) {
  for (;;) {
    if (op()) return {true, false, 0};
    int err = errno;
    ErrnoMapping m = Classify(err, access);
    uint16_t code = CodeOf(err, nativePath, access, namesDirectory);
    if (m.critical >= 0) {
      CriticalAnswer answer = AskCriticalError(m.critical, nativePath, access);
      if (answer == CriticalAnswer::Retry) continue;
      if (answer == CriticalAnswer::Ignore) return {true, true, code};
    }
    SetIOResult(code);
    return {false, false, code};
  }
}

bool SysOk(int result) { return result == 0; }

// Whether an attempt did its work; an ignored error makes its code pending.
bool Done(const Attempted& r) {
  if (r.ignored) SetIOResult(r.code);
  return r.ok && !r.ignored;
}

// ---- File contents ---------------------------------------------------------

// Reads fd from its position to its end into out: one allocation of the
// file's size (and a byte to see the end) unless the file grows meanwhile.
// A file of more than limit bytes is refused (false, errno EFBIG, out
// empty): before a byte is read when its size says so, else once it has
// grown past limit, never holding more than limit + 1 bytes.
bool ReadWholeFd(int fd, std::string& out, std::size_t limit = SIZE_MAX) {
  struct stat st;
  const std::size_t size =
      fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  out.clear();
  if (size > limit) {
    errno = EFBIG;
    return false;
  }
  out.resize(size + 1);
  std::size_t have = 0;
  for (;;) {
    if (have > limit) {
      out.clear();
      out.shrink_to_fit();
      errno = EFBIG;
      return false;
    }
    if (have == out.size()) out.resize(have + std::min(have, limit - have) + 1);
    ssize_t n = read(fd, out.data() + have, out.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      out.resize(have);
      return n == 0;
    }
    have += static_cast<std::size_t>(n);
  }
}

// fd, opened without waiting, made to wait in its reads and writes.
int Blocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The file a reader opens for name, found ignoring case; false, access
// denied pending, for the printer, which is never read.
bool ReaderTarget(const std::string& name, std::string& target) {
  if (IsPrinterName(name)) {
    SetIOResult(kIoAccessDenied);
    return false;
  }
  target = ResolveExisting(name);
  return true;
}

// Opens a regular file for reading: false with the code pending; fd stays
// -1 when the error was ignored (nothing to read). Anything else (a
// directory, a pipe, a device, a socket) is access denied before a byte is
// read: stat refuses it unopened, and an entry swapped meanwhile is refused
// after an open that does not wait for a pipe's writer.
bool OpenToRead(const std::string& nativePath, int& fd) {
  fd = -1;
  std::string os = Os(nativePath);
  struct stat st;
  if (stat(os.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    SetIOResult(kIoAccessDenied);
    return false;
  }
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (!Attempt([&] { return (fd = open(os.c_str(), flags)) >= 0; }, nativePath, Access::Read).ok) {
    return false;
  }
  if (fd < 0) return true;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    fd = -1;
    SetIOResult(kIoAccessDenied);
    return false;
  }
  Blocking(fd);
  return true;
}

// Reads a whole file of at most limit bytes; false with the code pending. A
// larger one is refused as ReadWholeFd refuses it: true, tooLarge, out empty.
bool LoadFile(const std::string& nativePath, std::string& out, std::size_t limit,
              bool& tooLarge) {
  out.clear();
  tooLarge = false;
  int fd = -1;
  if (!OpenToRead(nativePath, fd)) return false;
  if (fd < 0) return true;  // ignored: nothing to read
  Attempted r = Attempt(
      [&] {
        out.clear();
        lseek(fd, 0, SEEK_SET);
        if (ReadWholeFd(fd, out, limit)) return true;
        tooLarge = errno == EFBIG;
        return tooLarge;
      },
      nativePath, Access::Read);
  close(fd);
  if (r.ignored) out.clear();
  return r.ok;
}

// Reads a whole file; false with the code pending. One larger than the
// memory left is not enough memory (8), refused before a byte is read.
bool LoadFile(const std::string& nativePath, std::string& out) {
  bool tooLarge = false;
  const long left = std::max(0L, MaxAvail());
  if (!LoadFile(nativePath, out, static_cast<std::size_t>(left), tooLarge)) return false;
  if (tooLarge) SetIOResult(kIoOutOfMemory);
  return !tooLarge;
}

// ---- Steps of a rewrite ------------------------------------------------------

FileFaultHook faultHook = nullptr;

// What the test hook says of the next system call of a rewrite: 0 make
// it, -1 count a flush to disk as made, else the errno to fail it with.
int Ask(const char* what) { return faultHook ? faultHook(what) : 0; }

// Comes before every system call of a rewrite: false, with errno set, when
// the test hook fails the call.
bool Step(const char* what) {
  int answer = Ask(what);
  if (answer <= 0) return true;
  errno = answer;
  return false;
}

// Temporary files of rewrites in progress, as native names in fixed
// storage, so that the exit path and a signal handler can remove them.
constexpr int kMaxUnfinished = 8;
char unfinished[kMaxUnfinished][PATH_MAX];
volatile sig_atomic_t unfinishedUsed[kMaxUnfinished];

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

// The names of a target's temporary files begin with this: hidden, in the
// same directory, named after the target (its name cut, so that the
// temporary name stays within the file system's limit).
std::string TempPrefix(const std::string& target) {
  PathParts parts = SplitPath(target);
  return parts.dir + "." + (parts.name + parts.ext).substr(0, 64) + ".gubtmp.";
}

// The entries of one directory as kept by a ListingCache: names as on
// disk, indexed by their code page 437 form upper-cased.
struct Listing {
  bool active = false;  // a ListingCache is held
  int notices = -1;     // change-notice descriptor, -1 when none
  dev_t dev = 0;
  ino_t ino = 0;
  std::unordered_map<std::string, std::set<std::string>> byUpper;  // cp437 names
  std::set<std::string> temps;                                     // names as on disk
};
Listing listing;

std::string Cp437Name(const char* name, std::size_t length) {
  const bool ascii = std::all_of(name, name + length,
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(name, length) : Utf8ToCp437(std::string(name, length));
}

std::string UpperName(const std::string& cp437) {
  std::string key = cp437;
  for (char& c : key) c = UpperNameChar(c);
  return key;
}

bool LooksTemporary(const std::string& name) {
  return !name.empty() && name[0] == '.' && name.find(".gubtmp.") != std::string::npos;
}

void ListingAdd(const std::string& name) {
  if (name == "." || name == "..") return;
  const std::string cp = Cp437Name(name.data(), name.size());
  listing.byUpper[UpperName(cp)].insert(cp);
  if (LooksTemporary(name)) listing.temps.insert(name);
}

void ListingRemove(const std::string& name) {
  const std::string cp = Cp437Name(name.data(), name.size());
  auto it = listing.byUpper.find(UpperName(cp));
  if (it != listing.byUpper.end()) {
    it->second.erase(cp);
    if (it->second.empty()) listing.byUpper.erase(it);
  }
  listing.temps.erase(name);
}

void ListingDrop() {
  if (listing.notices >= 0) close(listing.notices);
  listing.notices = -1;
  listing.byUpper.clear();
  listing.temps.clear();
}

// Applies the pending change notices; false when the listing can no
// longer be trusted (notices lost, the directory itself gone or moved).
bool ListingCatchUp() {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    ssize_t n = read(listing.notices, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0 || errno == EAGAIN;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if ((e->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) !=
          0) {
        return false;
      }
      const std::string name = e->len > 0 ? std::string(e->name) : std::string();
      if ((e->mask & (IN_CREATE | IN_MOVED_TO)) != 0) ListingAdd(name);
      if ((e->mask & (IN_DELETE | IN_MOVED_FROM)) != 0) ListingRemove(name);
    }
  }
}

// The kept listing of the directory, read (and watched) anew when it is
// another one or its notices failed; false when it cannot be kept.
bool ListingOf(const std::string& os) {
  struct stat st;
  if (stat(os.c_str(), &st) != 0) {
    ListingDrop();
    return false;
  }
  if (listing.notices >= 0 && listing.dev == st.st_dev && listing.ino == st.st_ino &&
      ListingCatchUp()) {
    return true;
  }
  ListingDrop();
  listing.notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (listing.notices < 0) return false;
  // Watched before it is read: a change while reading arrives as a notice
  // and is applied after the listing.
  if (inotify_add_watch(listing.notices, os.c_str(),
                        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                            IN_MOVE_SELF | IN_ONLYDIR) < 0) {
    ListingDrop();
    return false;
  }
  DIR* d = opendir(os.c_str());
  if (!d) {
    ListingDrop();
    return false;
  }
  while (dirent* e = readdir(d)) ListingAdd(e->d_name);
  closedir(d);
  listing.dev = st.st_dev;
  listing.ino = st.st_ino;
  if (ListingCatchUp()) return true;
  ListingDrop();
  return false;
}

// One pass over a directory (prefix: its path with the closing slash, or
// empty): the smallest entry equal to `last` ignoring case (empty when none
// or last is empty), and, when temps is given, the names (as on disk) of
// the entries that look like temporary files of a rewrite.
std::string ScanDirectory(const std::string& prefix, const std::string& last,
                          std::vector<std::string>* temps) {
  const std::string os = Os(prefix.empty() ? "." : prefix);
  if (listing.active && ListingOf(os)) {
    if (temps) temps->assign(listing.temps.begin(), listing.temps.end());
    if (last.empty()) return std::string();
    auto it = listing.byUpper.find(UpperName(last));
    return it == listing.byUpper.end() ? std::string() : *it->second.begin();
  }
  DIR* d = opendir(os.c_str());
  if (!d) return std::string();
  std::string best;
  while (dirent* e = readdir(d)) {
    const std::size_t length = std::strlen(e->d_name);
    if (temps && LooksTemporary(e->d_name)) temps->emplace_back(e->d_name, length);
    // A UTF-8 name is never shorter than its code page 437 form, and an
    // ASCII one has the same bytes: most entries are passed over unconverted.
    if (last.empty() || length < last.size()) continue;
    std::string name = Cp437Name(e->d_name, length);
    if (SameNameIgnoringCase(name, last) && (best.empty() || name < best)) best = std::move(name);
  }
  closedir(d);
  return best;
}

// The path of an existing file under the name, its case ignored (see
// ResolveExisting); with temps, the temporary-looking entries of its
// directory too, from the same pass.
std::string Resolve(const std::string& path, std::vector<std::string>* temps) {
  std::string p = NativePath(path);
  struct stat st;
  const bool exact = p.empty() || lstat(Os(p).c_str(), &st) == 0;
  if (exact && !temps) return p;
  std::size_t slash = p.rfind('/');
  std::string prefix = slash == std::string::npos ? "" : p.substr(0, slash + 1);
  std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
  if (exact || last.empty()) {
    if (temps) ScanDirectory(prefix, std::string(), temps);
    return p;
  }
  std::string best = ScanDirectory(prefix, last, temps);
  return best.empty() ? p : prefix + best;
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

// A file's bytes on disk; a file or system that cannot flush counts as done.
bool SyncFile(int fd) {
  int answer = Ask("fsync");
  if (answer < 0) return true;
  if (!Step("fsync")) return false;
  return fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

constexpr std::size_t kFlushSize = 65536;
// An output's buffer: a flush's worth and room for the line that passes it.
// It is kept for the file's next output (a print run rewrites one file per
// report); a larger one, a read file's bytes, is given back.
constexpr std::size_t kOutputBuffer = kFlushSize + 4096;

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

// A second name for the old file's bytes beside it: a hard link, or a copy
// a piece at a time where the file system has none (so a backup of any
// size holds little memory); false with errno set. The copy reads only the
// regular file it opened, without waiting for a pipe put under the name.
bool LinkOrCopy(const std::string& from, const std::string& to) {
  if (Step("link") && link(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EPERM && errno != ENOTSUP && errno != EMLINK && errno != ENOSYS) return false;
  const int in = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    errno = EACCES;
    return false;
  }
  Blocking(in);
  const int out =
      Step("open") ? open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666) : -1;
  if (out < 0) {
    const int err = errno;
    close(in);
    errno = err;
    return false;
  }
  bool ok = true;
  std::string piece(kFlushSize, '\0');
  while (ok) {
    const ssize_t n = read(in, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0 && SyncFile(out);
      break;
    }
    std::size_t done = 0;
    ok = WriteWholeFd(out, std::string_view(piece.data(), static_cast<std::size_t>(n)), done);
  }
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

// The old file's bytes become its ".BAK" while it keeps its name: a second
// name made beside it replaces the old backup in one rename. The backup is
// BackupName, or with keepName the file's own name with ".BAK". False (the
// code pending, nothing changed) on failure.
bool MakeBackup(const std::string& target, const std::string& temp, bool keepName) {
  const PathParts parts = SplitPath(target);
  const std::string backup = keepName ? parts.dir + parts.name + ".BAK" : BackupName(target);
  const std::string oldBackup = ResolveExisting(backup);
  const std::string from = Os(target), link = Os(temp) + "b", to = Os(backup);
  struct stat st;
  if (lstat(link.c_str(), &st) == 0 && Step("unlink")) unlink(link.c_str());  // a stop's leftover
  Track(link);
  bool ok = Done(Attempt([&] { return LinkOrCopy(from, link); }, backup, Access::Write)) &&
            Done(Attempt([&] { return Step("rename") && SysOk(rename(link.c_str(), to.c_str())); },
                         backup, Access::Write));
  unlink(link.c_str());
  Untrack(link);
  if (!ok) return false;
  // An old backup in another case goes, so that one backup remains.
  if (oldBackup != NativePath(backup)) unlink(Os(oldBackup).c_str());
  return true;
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

// ---- Groups of rewrites ----------------------------------------------------------

constexpr const char* kStagedSuffix = ".gubneu";

// The name a file of a group waits under beside its target (native).
std::string StagedName(const std::string& target) {
  const PathParts parts = SplitPath(target);
  return parts.dir + "." + (parts.name + parts.ext).substr(0, 64) + kStagedSuffix;
}

// The journal of a group in dir (native, with its trailing '/' or empty).
std::string JournalName(const std::string& dir) { return dir + ".gubgruppe"; }

struct Staged {
  std::string target;  // native
  bool keepBackup = false;
};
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

// A journal's line names a file of the journal's own directory: a plain
// name, no path ('\' separates as '/' does).
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// Renames the staged files a journal in dir names over their targets, then
// removes the journal; a rename that fails leaves the journal for the next
// try, with its code pending. Lines that name no plain file are passed over.
void CompleteJournal(const std::string& dir) {
  const std::string journal = JournalName(dir);
  struct stat st;
  if (!StatPath(journal, st)) return;
  std::string text;
  if (!LoadFile(journal, text)) return;
  bool complete = true;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.size() < 2 || !PlainName(line.substr(1))) continue;
    const std::string target = dir + line.substr(1);
    const std::string staged = StagedName(target);
    if (!StatPath(staged, st)) continue;  // renamed before the stop
    if (line[0] == 'B' && StatPath(target, st) && !MakeBackup(target, staged, false)) {
      complete = false;
      continue;
    }
    if (!Renamed(staged, target, target)) complete = false;
  }
  SyncDirectory(journal);
  if (!complete) return;
  const std::string os = Os(journal);
  Attempt([&] { return Step("unlink") && SysOk(unlink(os.c_str())); }, journal, Access::Write);
}

// Creates a new temporary file for the target (os: its native name, fd open
// for writing); false with errno set. Its name is this process's number and
// a count, tracked before the call: a signal while the call creates the file
// removes it too.
bool CreateTemp(const std::string& target, std::string& os, int& fd) {
  static unsigned long count = 0;
  for (;;) {
    os = Os(TempPrefix(target)) + std::to_string(getpid()) + "." + std::to_string(++count);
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

// Opens the entry at os as a path only, st its status: what is opened
// later is this same entry, whatever the name comes to hold meanwhile, and
// no device or pipe is opened by it. -1 with errno set when it failed.
int OpenEntry(const std::string& os, struct stat& st) {
  const int at = open(os.c_str(), O_PATH | O_CLOEXEC);
  if (at >= 0 && fstat(at, &st) != 0) {
    const int err = errno;
    close(at);
    errno = err;
    return -1;
  }
  return at;
}

ReopenHook reopenHook = nullptr;

// Opens the name os, flags added, only when it still holds the entry st
// describes, as where an entry opened as a path only cannot be reopened
// through /proc: without a controlling terminal and without O_TRUNC (given
// only for entries that are not regular files, where it cuts nothing), so
// that a file put under the name meanwhile is neither cut short nor kept.
// -1 with errno set when it failed, access denied for another entry.
int OpenSameEntry(const std::string& os, const struct stat& st, int flags) {
  const int fd = open(os.c_str(), (flags & ~O_TRUNC) | O_NOCTTY | O_CLOEXEC);
  struct stat now;
  if (fd < 0 || (fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino &&
                 (now.st_mode & S_IFMT) == (st.st_mode & S_IFMT))) {
    return fd;
  }
  close(fd);
  errno = EACCES;
  return -1;
}

// Opens the entry that at holds (from OpenEntry of os, st its status),
// flags added, without waiting (O_NONBLOCK; the caller makes it wait where
// it should): through /proc, else, where /proc is not mounted, by its name
// as OpenSameEntry opens it. -1 with errno set when it failed.
int ReopenEntry(const std::string& os, int at, const struct stat& st, int flags) {
  if (reopenHook) reopenHook(os.c_str());
  flags |= O_NONBLOCK;
  const int fd =
      open(("/proc/self/fd/" + std::to_string(at)).c_str(), flags | O_NOCTTY | O_CLOEXEC);
  return fd < 0 && errno == ENOENT ? OpenSameEntry(os, st, flags) : fd;
}

// Opens the entry at holds (from OpenEntry of os, st its status) for
// writing, flags added, without waiting: a pipe nobody reads, or a socket,
// is access denied at once, as a reader refuses it, instead of holding the
// program for ever; the writes then wait as usual. -1 with errno set when
// it failed.
int ReopenToWrite(const std::string& os, int at, const struct stat& st, int flags) {
  const int fd = ReopenEntry(os, at, st, O_WRONLY | flags);
  if (fd < 0 && errno == ENXIO && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) errno = EACCES;
  return fd >= 0 ? Blocking(fd) : fd;
}

// Opens an existing target that is not a regular file (at and st: its
// entry, from OpenEntry) for writing, flags added, as ReopenToWrite opens
// it. -1 when it failed (the code pending) or the error was ignored.
int OpenDeviceToWrite(const std::string& target, int at, const struct stat& st, int flags) {
  const std::string os = Os(target);
  int fd = -1;
  Attempt([&] { return (fd = ReopenToWrite(os, at, st, flags)) >= 0; }, target, Access::Write);
  return fd;
}

// Opens an existing file to append to (st: what was opened), deciding on
// the entry opened, never on the name: a regular file read-write, so that
// a final ^Z can be cut, anything else write-only as ReopenToWrite opens
// it, never read-write, so that a pipe sees no reader come and go. No open
// waits. -1 with errno set when it failed.
int OpenToAppend(const std::string& os, struct stat& st) {
  const int at = OpenEntry(os, st);
  if (at < 0) return -1;
  int fd = -1;
  if (!S_ISREG(st.st_mode)) {
    fd = ReopenToWrite(os, at, st, O_APPEND);
  } else if ((fd = ReopenEntry(os, at, st, O_RDWR | O_APPEND)) >= 0) {
    Blocking(fd);
  }
  const int err = errno;
  close(at);
  errno = err;
  return fd;
}

// Whether the user may write the regular file at target, as an open for
// writing would find; a link is not asked, since the rewrite replaces the
// link, not what it names.
bool MayWrite(const std::string& target) {
  const std::string os = Os(target);
  struct stat st;
  if (lstat(os.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
  return faccessat(AT_FDCWD, os.c_str(), W_OK, AT_EACCESS) == 0 ||
         (errno != EACCES && errno != EPERM);
}

// Opens f's output: direct for a device, else a temporary file beside the
// target.
void OpenOutput(TextFile& f, const std::string& target, const std::vector<std::string>& temps) {
  struct stat st;
  const int at = OpenEntry(Os(target), st);
  // A file its user may not write is refused as DOS refuses a read-only one.
  if (at >= 0 && (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !MayWrite(target)))) {
    close(at);
    SetIOResult(kIoAccessDenied);
    return;
  }
  f.mode = TextFile::Mode::Output;
  f.target = target;
  f.data.reserve(kOutputBuffer);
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

void CloseIfOpen(TextFile& f) {
  if (f.mode != TextFile::Mode::Closed) Close(f);
}

// ---- Line ends -------------------------------------------------------------

// Where the first CR or LF of text is; text.size() when it has none. Sixteen
// bytes are compared at a time, as one vector.
std::size_t FirstLineEnd(std::string_view text) {
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  const char* const b = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    Bytes16 v;
    std::memcpy(&v, b + i, 16);
    const auto ends = (v == '\r') | (v == '\n');  // all bits set in a CR's or LF's byte
    uint64_t half[2];
    std::memcpy(half, &ends, 16);
    for (std::size_t h = 0; h < 2; ++h) {
      if (half[h] == 0) continue;
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(half[h])
                                                                  : std::countl_zero(half[h]);
      return i + 8 * h + static_cast<std::size_t>(bit / 8);
    }
  }
  while (i < size && b[i] != '\r' && b[i] != '\n') ++i;
  return i;
}

// ---- Times -----------------------------------------------------------------

// ---- Masks -----------------------------------------------------------------

// One part of a name against one part of a mask: '*' any run, '?' one
// character or none at the end. Greedy, in one pass: a mismatch goes back
// to the last star only, letting it take one character more (what an
// earlier star could take, that star can take too).
bool MatchPart(std::string_view text, std::string_view pattern) {
  std::size_t t = 0, p = 0;
  std::size_t star = std::string_view::npos, starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      starText = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || UpperNameChar(pattern[p]) == UpperNameChar(text[t]))) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of("*?", p) == std::string_view::npos;
}

}  // namespace

// ---- Paths -----------------------------------------------------------------

std::string NativePath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    char s = c == '\\' ? '/' : c;
    if (s == '/' && !out.empty() && out.back() == '/') continue;
    out += s;
  }
  return out;
}

PathParts SplitPath(const std::string& path) {
  std::string p = NativePath(path);
  std::size_t slash = p.rfind('/');
  PathParts parts;
  std::string rest = p;
  if (slash != std::string::npos) {
    parts.dir = p.substr(0, slash + 1);
    rest = p.substr(slash + 1);
  }
  std::size_t dot = rest.rfind('.');
  if (dot == std::string::npos || rest == "." || rest == "..") {
    parts.name = rest;
  } else {
    parts.name = rest.substr(0, dot);
    parts.ext = rest.substr(dot);
  }
  return parts;
}

std::string UpperFileName(const std::string& path) {
  std::string out = path;
  std::size_t slash = out.find_last_of("/\\");
  for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < out.size(); ++i) {
    out[i] = UpperNameChar(out[i]);
  }
  return out;
}

std::string ResolveExisting(const std::string& path) { return Resolve(path, nullptr); }

ListingCache::ListingCache() { listing.active = true; }

ListingCache::~ListingCache() {
  listing.active = false;
  ListingDrop();
}

// ---- Input/output result ---------------------------------------------------

uint16_t IOResult() {
  uint16_t code = pending;
  pending = 0;
  return code;
}

void SetIOResult(uint16_t code) {
  if (pending == 0) pending = code;
}

// ---- Critical errors -------------------------------------------------------

ssize_t WriteNoSigpipe(int fd, const void* bytes, std::size_t size) {
  sigset_t pipeSignal, before, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  sigpending(&pending);
  const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
  const ssize_t n = write(fd, bytes, size);
  const int err = errno;
  // The signal this write raised (also with a part written, when the reader
  // went meanwhile) is taken here, never delivered.
  sigpending(&pending);
  if (!pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
    const timespec now = {0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = err;
  return n;
}

CriticalErrorHandler SetCriticalErrorHandler(CriticalErrorHandler handler) {
  CriticalErrorHandler old = criticalHandler;
  criticalHandler = handler;
  return old;
}

CriticalAnswer AskCriticalError(int code, const std::string& device, Access access) {
  return criticalHandler ? criticalHandler(code, device, access) : CriticalAnswer::Fail;
}

// ---- Text files ------------------------------------------------------------

TextFile::~TextFile() { Discard(*this); }

void Assign(TextFile& f, const std::string& name) {
  CloseIfOpen(f);
  f.name = name;
}

// A text file's bytes as Reset reads them, from the file found for name
// (target).
static bool LoadTextFile(const std::string& name, std::string& target, std::string& bytes) {
  bytes.clear();
  if (!ReaderTarget(name, target) || !LoadFile(target, bytes)) return false;
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  return true;
}

void Reset(TextFile& f) {
  CloseIfOpen(f);
  std::string target;
  if (!LoadTextFile(f.name, target, f.data)) return;
  f.mode = TextFile::Mode::Input;
  f.pos = 0;
  f.target = target;
}

void Rewrite(TextFile& f) {
  CloseIfOpen(f);
  if (IsPrinterName(f.name)) {
    f.mode = TextFile::Mode::Output;
    f.printer = true;
    f.target = f.name;
    return;
  }
  std::vector<std::string> temps;
  const std::string target = Resolve(f.name, &temps);
  OpenOutput(f, target, temps);
}

void Append(TextFile& f) {
  CloseIfOpen(f);
  if (IsPrinterName(f.name)) {
    Rewrite(f);
    return;
  }
  const std::string target = ResolveExisting(f.name);
  const std::string os = Os(target);
  int fd = -1;
  struct stat st;
  Attempt([&] { return Step("open") && (fd = OpenToAppend(os, st)) >= 0; }, target,
          Access::Write);
  if (fd < 0) return;
  char last = 0;
  if (S_ISREG(st.st_mode) && st.st_size > 0 && pread(fd, &last, 1, st.st_size - 1) == 1 &&
      last == '\x1A') {
    if (ftruncate(fd, st.st_size - 1) != 0) SetIOResult(Classify(errno, Access::Write).code);
  }
  f.mode = TextFile::Mode::Output;
  f.fd = fd;
  f.target = target;
}

bool NextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = FirstLineEnd(rest);
  line = rest.substr(0, end);
  if (end == rest.size()) {
    rest = {};
    return true;
  }
  const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
  rest.remove_prefix(end + (crlf ? 2 : 1));
  return true;
}

LineSplitter::LineSplitter(std::string_view bytes) : rest_(bytes) {}

bool LineSplitter::Next(std::string_view& line) { return NextLine(rest_, line); }

std::string ReadLn(TextFile& f) {
  if (f.mode != TextFile::Mode::Input) {
    SetIOResult(f.mode == TextFile::Mode::Closed ? kIoNotOpen : kIoNotOpenForInput);
    return std::string();
  }
  std::string_view rest = std::string_view(f.data).substr(f.pos), line;
  NextLine(rest, line);
  f.pos = f.data.size() - rest.size();
  return std::string(line.substr(0, kMaxText));
}

bool Eof(const TextFile& f) {
  if (f.mode != TextFile::Mode::Input) {
    SetIOResult(f.mode == TextFile::Mode::Closed ? kIoNotOpen : kIoNotOpenForInput);
    return true;
  }
  return f.pos >= f.data.size();
}

// False (the code pending) when the file is not open for output.
static bool OpenForOutput(const TextFile& f) {
  if (f.mode == TextFile::Mode::Output) return true;
  SetIOResult(f.mode == TextFile::Mode::Closed ? kIoNotOpen : kIoNotOpenForOutput);
  return false;
}

void Write(TextFile& f, std::string_view text) {
  if (!OpenForOutput(f)) return;
  if (!f.printer && f.data.size() + text.size() >= kFlushSize) {
    // What is held goes first; a piece's worth goes to the file as it is,
    // without a copy.
    FlushOutput(f);
    if (text.size() >= kFlushSize) {
      WriteOut(f, text);
      return;
    }
  }
  f.data += text;
}

void WriteLn(TextFile& f, std::string_view text) {
  if (!OpenForOutput(f)) return;
  f.data.append(text);
  if (f.lineEnd == LineEnd::CrLf) f.data.push_back('\r');
  f.data.push_back('\n');
  if (f.data.size() >= kFlushSize) FlushOutput(f);
}

void Close(TextFile& f) {
  switch (f.mode) {
    case TextFile::Mode::Closed:
      SetIOResult(kIoNotOpen);
      return;
    case TextFile::Mode::Input:
      ResetState(f);
      return;
    case TextFile::Mode::Output:
      break;
  }
  if (f.printer) {
    PrintJob(f.data);
    ResetState(f);
    return;
  }
  FlushOutput(f);
  if (!f.temp.empty() && f.fd >= 0 && f.error == 0) {
    Attempted r = Attempt([&] { return SyncFile(f.fd); }, f.target, Access::Write);
    if (!r.ok || r.ignored) f.error = r.code;
  }
  if (f.fd >= 0) {
    int err = Step("close") ? 0 : errno;
    if (close(f.fd) != 0) err = errno;
    if (err != 0 && f.error == 0) f.error = Classify(err, Access::Write).code;
  }
  f.fd = -1;
  if (f.error != 0) {
    SetIOResult(f.error);
    Discard(f);
    return;
  }
  if (f.temp.empty()) {  // a device or an appended file: nothing to commit
    ResetState(f);
    return;
  }
  if (f.joinGroup) {
    Stage(f);
  } else {
    Commit(f);
  }
}

void ResetFromBytes(TextFile& f, std::string bytes) {
  CloseIfOpen(f);
  f.data = std::move(bytes);
  if (!f.data.empty() && f.data.back() == '\x1A') f.data.pop_back();
  f.mode = TextFile::Mode::Input;
  f.pos = 0;
  f.target = f.name;
}

bool CommitGroup() {
  if (group.empty()) return true;
  const std::string dir = SplitPath(group.front().target).dir;
  const std::string name = JournalName(dir);
  struct stat st;
  CompleteJournal(dir);  // an older group's first
  if (StatPath(name, st)) {
    DiscardGroup();
    return false;
  }
  std::string journal;
  for (const Staged& g : group) {
    const PathParts parts = SplitPath(g.target);
    journal += (g.keepBackup ? "B" : "-") + parts.name + parts.ext + "\n";
  }
  // From here on no exit path removes the staged files: without the journal
  // the next FinishGroups does.
  for (const Staged& g : group) Untrack(Os(StagedName(g.target)));
  TextFile j;
  Assign(j, name);
  Rewrite(j);
  if (j.mode == TextFile::Mode::Output) {
    Write(j, journal);
    Close(j);
  }
  if (!StatPath(name, st)) {
    DiscardGroup();
    return false;
  }
  group.clear();
  CompleteJournal(dir);
  return true;
}

void DiscardGroup() {
  for (const Staged& g : group) {
    const std::string os = Os(StagedName(g.target));
    unlink(os.c_str());
    Untrack(os);
  }
  group.clear();
}

void FinishGroups(const std::string& dir) {
  std::string d = NativePath(dir.empty() ? std::string(".") : dir);
  if (d.back() != '/') d += '/';
  CompleteJournal(d);
  struct stat st;
  if (StatPath(JournalName(d), st)) return;  // its files wait for the next try
  // Files staged by a group that never reached its journal, or the backup
  // links of an interrupted commit.
  DIR* handle = opendir(Os(d).c_str());
  if (handle == nullptr) return;
  std::vector<std::string> stale;
  while (dirent* e = readdir(handle)) {
    const std::string name = e->d_name;
    if (name.size() > 1 && name[0] == '.' && name.find(kStagedSuffix) != std::string::npos)
      stale.push_back(Os(d) + name);
  }
  closedir(handle);
  for (const std::string& os : stale)
    if (!Tracked(os) && Step("unlink")) unlink(os.c_str());
}

std::string BackupName(const std::string& path) {
  PathParts parts = SplitPath(path);
  return parts.dir + UpperFileName(parts.name + ".BAK");
}

void RemoveUnfinishedRewrites() {
  for (int i = 0; i < kMaxUnfinished; ++i) {
    if (!unfinishedUsed[i]) continue;
    unlink(unfinished[i]);
    unfinishedUsed[i] = 0;
  }
}

FileFaultHook SetFileFaultHook(FileFaultHook hook) {
  FileFaultHook old = faultHook;
  faultHook = hook;
  return old;
}

ReopenHook SetReopenHook(ReopenHook hook) {
  ReopenHook old = reopenHook;
  reopenHook = hook;
  return old;
}

// ---- Whole files -----------------------------------------------------------

std::string ReadAllBytes(const std::string& path) {
  std::string bytes, target;
  if (ReaderTarget(path, target)) LoadFile(target, bytes);
  return bytes;
}

std::string ReadAllBytes(const std::string& path, std::size_t limit, bool& tooLarge) {
  std::string bytes, target;
  tooLarge = false;
  if (ReaderTarget(path, target)) LoadFile(target, bytes, limit, tooLarge);
  return bytes;
}

// ---- Mapped files ----------------------------------------------------------

namespace {

// The live maps, for the bus-error handler: a file shortened under a map
// makes its pages past the end fault.
struct LiveMap {
  char* begin = nullptr;
  std::size_t size = 0;  // whole pages
};
constexpr int kLiveMaps = 16;
LiveMap liveMaps[kLiveMaps];
uintptr_t pageSize = 4096;
struct sigaction previousBusAction;

// A fault in a live map: zero pages from the faulting page to the map's
// end, and the access is made again. Any other fault goes to the handler
// there was before.
void OnBusError(int, siginfo_t* info, void*) {
  char* const at = static_cast<char*>(info->si_addr);
  for (const LiveMap& m : liveMaps) {
    if (m.begin == nullptr || at < m.begin || at >= m.begin + m.size) continue;
    char* const page = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(at) & ~(pageSize - 1));
    if (mmap(page, static_cast<std::size_t>(m.begin + m.size - page), PROT_READ,
             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
      return;
    }
    break;
  }
  sigaction(SIGBUS, &previousBusAction, nullptr);
}

bool Watch(void* map, std::size_t size) {
  static bool installed = false;
  if (!installed) {
    pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction a = {};
    a.sa_sigaction = OnBusError;
    a.sa_flags = SA_SIGINFO;
    sigemptyset(&a.sa_mask);
    if (sigaction(SIGBUS, &a, &previousBusAction) != 0) return false;
    installed = true;
  }
  for (LiveMap& m : liveMaps) {
    if (m.begin != nullptr) continue;
    m.size = (size + pageSize - 1) & ~(pageSize - 1);
    m.begin = static_cast<char*>(map);
    return true;
  }
  return false;
}

void Unwatch(void* map) {
  for (LiveMap& m : liveMaps) {
    if (m.begin == map) m = LiveMap{};
  }
}

}  // namespace

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  const std::size_t n = other.bytes_.size();
  map_ = other.map_;
  mapped_ = other.mapped_;
  read_ = std::move(other.read_);
  bytes_ = std::string_view(map_ != nullptr ? static_cast<const char*>(map_) : read_.data(), n);
  other.map_ = nullptr;
  other.Close();
  return *this;
}

MappedFile::~MappedFile() { Close(); }

bool MappedFile::Open(const std::string& name) {
  Close();
  std::string target;
  int fd = -1;
  if (!ReaderTarget(name, target) || !OpenToRead(target, fd)) return false;
  if (fd < 0) return true;  // ignored: nothing to read
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map != MAP_FAILED && !Watch(map, size)) {
      munmap(map, size);
      map = MAP_FAILED;
    }
    if (map != MAP_FAILED) {
      map_ = map;
      mapped_ = size;
      bytes_ = std::string_view(static_cast<const char*>(map), size);
    }
  }
  close(fd);
  if (map_ == nullptr) {
    if (!LoadFile(target, read_)) return false;
    bytes_ = read_;
  }
  if (!bytes_.empty() && bytes_.back() == '\x1A') bytes_.remove_suffix(1);
  return true;
}

void MappedFile::Close() {
  if (map_ != nullptr) {
    Unwatch(map_);
    munmap(map_, mapped_);
  }
  map_ = nullptr;
  mapped_ = 0;
  read_.clear();
  bytes_ = {};
}

// ---- Reading in pieces -----------------------------------------------------

LineReader::~LineReader() {
  if (fd_ >= 0) close(fd_);
}

bool LineReader::Open(const std::string& path) {
  if (fd_ >= 0) close(fd_);
  path_ = ResolveExisting(path);
  buf_.resize(kPiece);
  begin_ = end_ = 0;
  const bool ok = OpenToRead(path_, fd_);
  atEnd_ = fd_ < 0;
  return ok;
}

bool LineReader::Next(std::string_view& line) {
  std::size_t from = begin_;
  for (;;) {
    const std::size_t i = from + FirstLineEnd(std::string_view(buf_).substr(from, end_ - from));
    // A CR at the end of what is read may be the first half of a CR LF.
    if (i < end_ && (buf_[i] == '\n' || i + 1 < end_ || atEnd_)) {
      line = std::string_view(buf_).substr(begin_, i - begin_);
      const bool crlf = buf_[i] == '\r' && i + 1 < end_ && buf_[i + 1] == '\n';
      begin_ = i + (crlf ? 2 : 1);
      return true;
    }
    if (atEnd_) {
      std::size_t n = end_ - begin_;
      if (n > 0 && buf_[end_ - 1] == '\x1A') --n;  // the file's final ^Z
      line = std::string_view(buf_).substr(begin_, n);
      begin_ = end_;
      return n > 0;
    }
    const std::size_t scanned = i - begin_;
    Fill();
    from = begin_ + scanned;
  }
}

void LineReader::Fill() {
  // The unread rest moves to the front; a line longer than the buffer doubles it.
  std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (end_ == buf_.size()) buf_.resize(2 * buf_.size());
  ssize_t n = 0;
  const Attempted r = Attempt(
      [&] {
        do {
          n = read(fd_, buf_.data() + end_, buf_.size() - end_);
        } while (n < 0 && errno == EINTR);
        return n >= 0;
      },
      path_, Access::Read);
  if (!r.ok || r.ignored || n == 0) {
    atEnd_ = true;
    return;
  }
  end_ += static_cast<std::size_t>(n);
}

void WriteAllBytes(const std::string& path, const std::string& bytes, bool keepBackup) {
  TextFile f;
  Assign(f, path);
  f.keepBackup = keepBackup;
  Rewrite(f);
  if (f.mode != TextFile::Mode::Output) return;
  Write(f, bytes);
  Close(f);
}

void CopyFile(const std::string& from, const std::string& to) {
  std::string source;
  int in = -1;
  if (!ReaderTarget(from, source) || !OpenToRead(source, in)) return;
  TextFile f;
  Assign(f, to);
  Rewrite(f);
  bool copied = f.mode == TextFile::Mode::Output;
  std::string piece(kFlushSize, '\0');
  ssize_t n = in < 0 ? 0 : 1;  // an ignored open error: nothing to read
  while (copied && n > 0 && f.error == 0) {
    copied = Done(Attempt(
        [&] {
          do {
            n = read(in, piece.data(), piece.size());
          } while (n < 0 && errno == EINTR);
          return n >= 0;
        },
        source, Access::Read));
    if (copied) Write(f, std::string_view(piece.data(), static_cast<std::size_t>(n)));
  }
  if (in >= 0) close(in);
  if (copied) Close(f);  // else the rewrite is discarded with f
}

// ---- Directories -----------------------------------------------------------

void Erase(const std::string& path) {
  std::string p = ResolveExisting(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(unlink(os.c_str())); }, p, Access::Write);
}

void Rename(const std::string& oldPath, const std::string& newPath) {
  std::string from = ResolveExisting(oldPath);
  std::string to = NativePath(newPath);
  struct stat st;
  if (!StatPath(from, st)) {
    SetIOResult(CodeOf(ENOENT, from, Access::Write, false));
    return;
  }
  // DOS never replaces an existing file by renaming.
  if (StatPath(ResolveExisting(to), st)) {
    SetIOResult(kIoAccessDenied);
    return;
  }
  std::string a = Os(from), b = Os(to);
  Attempt([&] { return SysOk(rename(a.c_str(), b.c_str())); }, to, Access::Write);
}

void MkDir(const std::string& path) {
  std::string p = NativePath(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(mkdir(os.c_str(), 0777)); }, p, Access::Write);
}

void RmDir(const std::string& path) {
  std::string p = ResolveExisting(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(rmdir(os.c_str())); }, p, Access::Write, true);
}

void ChDir(const std::string& path) {
  std::string p = ResolveExisting(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(chdir(os.c_str())); }, p, Access::Read, true);
}

std::string GetDir() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return ".";
  return Utf8ToCp437(buf);
}

std::string FExpand(const std::string& path) {
  std::string p = NativePath(path);
  if (p.empty() || p[0] != '/') p = GetDir() + "/" + p;
  std::vector<std::string> parts;
  std::size_t start = 1;
  while (start <= p.size()) {
    std::size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string part = p.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

// Opens only a regular file, and only the entry it looked at: no pipe or
// device is opened, nothing waits.
bool FileExists(const std::string& path) {
  struct stat st;
  const std::string os = Os(ResolveExisting(path));
  const int at = OpenEntry(os, st);
  if (at < 0) return false;
  const int fd = S_ISREG(st.st_mode) ? ReopenEntry(os, at, st, O_RDONLY) : -1;
  close(at);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool DirectoryExists(const std::string& path) { return IsDir(ResolveExisting(path)); }

std::vector<DirEntry> FindFiles(const std::string& dir, const std::string& mask) {
  std::vector<DirEntry> entries;
  std::string d = dir.empty() ? std::string(".") : ResolveExisting(dir);
  std::string os = Os(d);
  DIR* handle = nullptr;
  if (!Attempt([&] { return (handle = opendir(os.c_str())) != nullptr; }, d, Access::Read, true)
           .ok ||
      !handle) {
    return entries;
  }
  while (dirent* e = readdir(handle)) {
    std::string name = Utf8ToCp437(e->d_name);
    bool dots = name == "." || name == "..";
    if ((!dots && name[0] == '.') || !MatchesMask(name, mask)) continue;
    struct stat st;
    if (fstatat(dirfd(handle), e->d_name, &st, 0) != 0) continue;
    DirEntry entry;
    entry.name = name;
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.size = st.st_size;
    entry.time = LocalDateTime(st.st_mtime);
    entries.push_back(entry);
  }
  closedir(handle);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

bool MatchesMask(const std::string& name, const std::string& mask) {
  PathParts n = SplitPath(name);
  std::size_t dot = mask.rfind('.');
  std::string maskName = dot == std::string::npos ? mask : mask.substr(0, dot);
  std::string maskExt = dot == std::string::npos ? std::string() : mask.substr(dot + 1);
  std::string ext = n.ext.empty() ? std::string() : n.ext.substr(1);
  return MatchPart(n.name, maskName) && MatchPart(ext, maskExt);
}

DateTime FileTime(const std::string& path) {
  std::string p = ResolveExisting(path);
  struct stat st;
  std::string os = Os(p);
  if (!Attempt([&] { return stat(os.c_str(), &st) == 0; }, p, Access::Read).ok) return DateTime{};
  return LocalDateTime(st.st_mtime);
}

bool FileStamp(const std::string& path, int64_t& size, DateTime& time) {
  struct stat st;
  const std::string os = Os(ResolveExisting(path));
  if (stat(os.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  size = static_cast<int64_t>(st.st_size);
  time = LocalDateTime(st.st_mtime);
  return true;
}

void SetFileTime(const std::string& path, const DateTime& time) {
  struct tm tm {};
  tm.tm_year = time.year - 1900;
  tm.tm_mon = time.month - 1;
  tm.tm_mday = time.day;
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  tm.tm_isdst = -1;
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = mktime(&tm);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  std::string p = ResolveExisting(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(utimensat(AT_FDCWD, os.c_str(), times, 0)); }, p, Access::Write);
}

int32_t PackTime(const DateTime& t) {
  if (t.year < 1980) return PackTime(DateTime{1980, 1, 1, 0, 0, 0, 0, 2});
  if (t.year > 2107) return PackTime(DateTime{2107, 12, 31, 23, 59, 59, 0, 6});
  uint32_t packed = static_cast<uint32_t>(t.year - 1980) << 25 |
                    static_cast<uint32_t>(t.month) << 21 | static_cast<uint32_t>(t.day) << 16 |
                    static_cast<uint32_t>(t.hour) << 11 | static_cast<uint32_t>(t.minute) << 5 |
                    static_cast<uint32_t>(t.second / 2);
  return static_cast<int32_t>(packed);
}

DateTime UnpackTime(int32_t packed) {
  uint32_t p = static_cast<uint32_t>(packed);
  DateTime t;
  t.year = static_cast<int>(p >> 25) + 1980;
  t.month = static_cast<int>((p >> 21) & 0x0F);
  t.day = static_cast<int>((p >> 16) & 0x1F);
  t.hour = static_cast<int>((p >> 11) & 0x1F);
  t.minute = static_cast<int>((p >> 5) & 0x3F);
  t.second = static_cast<int>(p & 0x1F) * 2;
  t.hundredths = 0;
  t.dayOfWeek = platform::DayOfWeek(t.year, t.month < 1 ? 1 : t.month, t.day);
  return t;
}

int64_t DiskFree(const std::string& path) {
  std::string p = path.empty() ? std::string(".") : ResolveExisting(path);
  struct statvfs vfs;
  if (statvfs(Os(p).c_str(), &vfs) != 0) return -1;
  return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

}  // namespace gub::platform
