// Directories and their entries: erase, rename, make and remove, the
// current directory, existence, listings, file times and free space.

#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "platform/cp437.h"
#include "platform/files_internal.h"

namespace gub::platform {

using namespace files_internal;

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
  // The existing-name check also resolves ignoring case, so an entry "a.txt" blocks a rename to
  // "A.TXT" with access denied.
  Attempt([&] { return SysOk(rename(a.c_str(), b.c_str())); }, to, Access::Write);
}

void MkDir(const std::string& path) {
  std::string p = NativePath(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(mkdir(os.c_str(), 0777)); }, p, Access::Write);
}

// Passing namesDirectory as true makes a missing directory report "path not found" rather than
// "file not found".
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
  // When getcwd fails, "." is returned, so the result is not always absolute.
  if (!getcwd(buf, sizeof buf)) return ".";
  return Utf8ToCp437(buf);
}

// Relative paths are joined to the current directory, then "." and empty parts are dropped and
// ".." removes the previous part. For example, with the current directory "/home/x", the path
// "a/../b" becomes "/home/x/a/../b", and then "/home/x/b". A ".." at the root is dropped.
std::string FExpand(const std::string& path) {
  std::string p = NativePath(path);
  if (p.empty() || p[0] != '/') p = GetDir() + "/" + p;
  std::vector<std::string> parts;
  // Starting at 1 skips the leading '/'. The loop runs to p.size() inclusive, so a trailing part
  // with no slash after it is still read.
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
  // The name is resolved ignoring case. A directory or special file yields false.
  const int fd = OpenRegular(Os(ResolveExisting(path)));
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool DirectoryExists(const std::string& path) { return IsDir(ResolveExisting(path)); }

std::vector<DirEntry> FindFiles(const std::string& dir, const std::string& mask) {
  std::vector<DirEntry> entries;
  // An empty dir lists the current directory without case resolution.
  std::string d = dir.empty() ? std::string(".") : ResolveExisting(dir);
  std::string os = Os(d);
  DIR* handle = nullptr;
  // An open failure leaves its code pending and returns an empty list.
  if (!Attempt([&] { return (handle = opendir(os.c_str())) != nullptr; }, d, Access::Read, true)
           .ok ||
      !handle) {
    return entries;
  }
  while (dirent* e = readdir(handle)) {
    std::string name = Utf8ToCp437(e->d_name);
    bool dots = name == "." || name == "..";
    // Names are compared in their code page 437 form. Hidden names are skipped, but "." and ".."
    // are kept when the mask matches them.
    if ((!dots && name[0] == '.') || !MatchesMask(name, mask)) continue;
    struct stat st;
    // With flag 0, symbolic links are followed. An entry whose stat fails, such as a dangling
    // link, is left out.
    if (fstatat(dirfd(handle), e->d_name, &st, 0) != 0) continue;
    DirEntry entry;
    entry.name = name;
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.size = st.st_size;
    entry.time = LocalDateTime(st.st_mtime);
    entries.push_back(entry);
  }
  closedir(handle);
  // Sorting is by byte order of the code page 437 names, not by case-insensitive order.
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

DateTime FileTime(const std::string& path) {
  std::string p = ResolveExisting(path);
  struct stat st;
  std::string os = Os(p);
  // On failure the code is left pending and a default DateTime is returned.
  if (!Attempt([&] { return stat(os.c_str(), &st) == 0; }, p, Access::Read).ok) return DateTime{};
  return LocalDateTime(st.st_mtime);
}

bool FileStamp(const std::string& path, int64_t& size, DateTime& time) {
  struct stat st;
  const std::string os = Os(ResolveExisting(path));
  // No Attempt is used here, so nothing becomes pending. Non-regular files also give false, and
  // size and time are then left untouched.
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
  // A value of -1 lets mktime decide whether daylight saving time applies to that local time.
  tm.tm_isdst = -1;
  struct timespec times[2];
  // The access and modification times are both set to the same second.
  times[0].tv_sec = times[1].tv_sec = mktime(&tm);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  std::string p = ResolveExisting(path);
  std::string os = Os(p);
  Attempt([&] { return SysOk(utimensat(AT_FDCWD, os.c_str(), times, 0)); }, p, Access::Write);
}

// This builds the DOS packed date and time: 7 bits for year-1980, 4 for month, 5 for day, 5 for
// hour, 6 for minute and 5 for second/2. For example, 1990-03-15 10:20:30 gives
// (10<<25)|(3<<21)|(15<<16)|(10<<11)|(20<<5)|15. Years outside 1980–2107 are clamped to the
// nearest bound.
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
  // A month of 0 is passed as 1 so that DayOfWeek gets a valid month.
  t.dayOfWeek = platform::DayOfWeek(t.year, t.month < 1 ? 1 : t.month, t.day);
  return t;
}

int64_t DiskFree(const std::string& path) {
  std::string p = path.empty() ? std::string(".") : ResolveExisting(path);
  struct statvfs vfs;
  // Returns -1 when statvfs fails.
  if (statvfs(Os(p).c_str(), &vfs) != 0) return -1;
  // The free space is the blocks free to unprivileged users multiplied by the fragment size, in
  // bytes.
  return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

}  // namespace gub::platform
