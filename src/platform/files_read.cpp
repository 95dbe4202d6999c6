// Reading: a whole file, a file mapped read-only, a file line by line in
// pieces.

#include "platform/files.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/files_internal.h"

namespace gub::platform {

using namespace files_internal;

std::string ReadAllBytes(const std::string& path, std::size_t limit, bool& tooLarge) {
  std::string bytes, target;
  tooLarge = false;
  if (ReaderTarget(path, target)) LoadFile(target, bytes, limit, tooLarge);
  return bytes;
}

std::string ReadAllBytes(const std::string& path) {
  bool tooLarge = false;
  std::string bytes = ReadAllBytes(path, MemoryLeft(), tooLarge);
  if (tooLarge) SetIOResult(kIoOutOfMemory);
  return bytes;
}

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
      [&] { return ReadSome(fd_, buf_.data() + end_, buf_.size() - end_, n); }, path_,
      Access::Read);
  if (!r.ok || r.ignored || n == 0) {
    atEnd_ = true;
    return;
  }
  end_ += static_cast<std::size_t>(n);
}

}  // namespace gub::platform
