// Opening an entry: every open decides on the entry it opened, never on
// what the name held before; and a regular file read whole.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/files_internal.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/system.h"

namespace gub::platform {

using namespace files_internal;

namespace {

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

ReopenHook reopenHook = nullptr;

// The test hook's step before an open that is part of a change to the
// entry (flags: what it is opened, or to be reopened, for), as every
// system call of a rewrite has one. A reader's opens, and those of a test
// whether a file exists, have none.
bool OpenStep(const char* what, int flags) {
  return (flags & O_ACCMODE) == O_RDONLY || Step(what);
}

// Opens the name os, flags added, only when it still holds the entry st
// describes, as where an entry opened as a path only cannot be reopened
// through /proc: without a controlling terminal and without O_TRUNC (given
// only for entries that are not regular files, where it cuts nothing), so
// that a file put under the name meanwhile is neither cut short nor kept.
// -1 with errno set when it failed, access denied for another entry. The
// reopen's step was asked before (ReopenEntry).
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

}  // namespace

namespace files_internal {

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

// Opens the regular file at os for reading, without waiting: the entry
// the name holds is opened as a path only and judged, and only a regular
// one is opened to be read; anything else (a directory, a pipe, a device,
// a socket) is access denied (EACCES), never opened. -1 with errno set when
// it failed.
int OpenRegular(const std::string& os) {
  struct stat st;
  const int at = OpenEntry(os, st, O_RDONLY);
  if (at < 0) return -1;
  int fd = -1;
  if (S_ISREG(st.st_mode)) {
    fd = ReopenEntry(os, at, st, O_RDONLY);
  } else {
    errno = EACCES;
  }
  const int err = errno;
  close(at);
  errno = err;
  return fd;
}

// Opens a regular file for reading as OpenRegular opens it, its reads
// waiting: false with the code pending; fd stays -1 when the error was
// ignored (nothing to read).
bool OpenToRead(const std::string& nativePath, int& fd) {
  fd = -1;
  const std::string os = Os(nativePath);
  if (!Attempt([&] { return (fd = OpenRegular(os)) >= 0; }, nativePath, Access::Read).ok) {
    return false;
  }
  if (fd >= 0) Blocking(fd);
  return true;
}

// read(2) of at most size bytes into bytes, again when a signal
// interrupts it: n the bytes read (0 at the end); false with errno set.
bool ReadSome(int fd, char* bytes, std::size_t size, ssize_t& n) {
  do {
    n = read(fd, bytes, size);
  } while (n < 0 && errno == EINTR);
  return n >= 0;
}

std::size_t MemoryLeft() { return static_cast<std::size_t>(std::max(0L, MaxAvail())); }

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
  if (!LoadFile(nativePath, out, MemoryLeft(), tooLarge)) return false;
  if (tooLarge) SetIOResult(kIoOutOfMemory);
  return !tooLarge;
}

// Opens the entry at os as a path only, st its status, to be opened again
// for access (O_RDONLY, O_WRONLY or O_RDWR): what is opened later is this
// same entry, whatever the name comes to hold meanwhile, and no device or
// pipe is opened by it. -1 with errno set when it failed.
int OpenEntry(const std::string& os, struct stat& st, int access) {
  if (!OpenStep("openpath", access)) return -1;
  const int at = open(os.c_str(), O_PATH | O_CLOEXEC);
  if (at >= 0 && fstat(at, &st) != 0) {
    const int err = errno;
    close(at);
    errno = err;
    return -1;
  }
  return at;
}

// Opens the entry that at holds (from OpenEntry of os, st its status),
// flags added, without waiting (O_NONBLOCK; the caller makes it wait where
// it should): through /proc, else, where /proc is not mounted, by its name
// as OpenSameEntry opens it. -1 with errno set when it failed.
int ReopenEntry(const std::string& os, int at, const struct stat& st, int flags) {
  if (reopenHook) reopenHook(os.c_str());
  if (!OpenStep("reopen", flags)) return -1;
  flags |= O_NONBLOCK;
  const int fd =
      open(("/proc/self/fd/" + std::to_string(at)).c_str(), flags | O_NOCTTY | O_CLOEXEC);
  return fd < 0 && errno == ENOENT ? OpenSameEntry(os, st, flags) : fd;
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
  const int at = OpenEntry(os, st, O_RDWR);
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

// Whether the user may write the regular file that at holds (from
// OpenEntry of os), as an open for writing would find: asked of the entry
// opened, or of the name where the system cannot ask an entry. A link is
// not asked, since the rewrite replaces the link, not what it names.
bool MayWrite(const std::string& os, int at) {
  struct stat st;
  if (lstat(os.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
  int asked = faccessat(at, "", W_OK, AT_EACCESS | AT_EMPTY_PATH);
  if (asked != 0 && errno == EINVAL) asked = faccessat(AT_FDCWD, os.c_str(), W_OK, AT_EACCESS);
  return asked == 0 || (errno != EACCES && errno != EPERM);
}

}  // namespace files_internal

ReopenHook SetReopenHook(ReopenHook hook) {
  ReopenHook old = reopenHook;
  reopenHook = hook;
  return old;
}

}  // namespace gub::platform
