// Errors: errno turned into the run time's codes, the attempt that offers
// device errors to the critical-error handler, the pending IOResult, writes
// that raise no SIGPIPE, and the test hook's steps before system calls.

#include "platform/files.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/files_internal.h"

namespace gub::platform {

using namespace files_internal;

namespace {

uint16_t pending = 0;
CriticalErrorHandler criticalHandler = nullptr;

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

FileFaultHook faultHook = nullptr;

}  // namespace

namespace files_internal {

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

// Runs op (which leaves errno on failure) until it succeeds, offering device
// errors to the critical-error handler; a failure makes its code pending.
Attempted Attempt(const std::function<bool()>& op, const std::string& nativePath, Access access,
                  bool namesDirectory) {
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

}  // namespace files_internal

uint16_t IOResult() {
  uint16_t code = pending;
  pending = 0;
  return code;
}

void SetIOResult(uint16_t code) {
  if (pending == 0) pending = code;
}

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

FileFaultHook SetFileFaultHook(FileFaultHook hook) {
  FileFaultHook old = faultHook;
  faultHook = hook;
  return old;
}

}  // namespace gub::platform
