// Names: upper case as file names have it, the file system's UTF-8 form,
// paths split as the DOS services split them, masks, and the lookup of an
// existing name ignoring case (with the listings a ListingCache keeps).

#include "platform/files.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/cp437.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"

namespace gub::platform {

using namespace files_internal;

namespace {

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

}  // namespace

namespace files_internal {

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

}  // namespace files_internal

namespace {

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

bool MatchesMask(const std::string& name, const std::string& mask) {
  PathParts n = SplitPath(name);
  std::size_t dot = mask.rfind('.');
  std::string maskName = dot == std::string::npos ? mask : mask.substr(0, dot);
  std::string maskExt = dot == std::string::npos ? std::string() : mask.substr(dot + 1);
  std::string ext = n.ext.empty() ? std::string() : n.ext.substr(1);
  return MatchPart(n.name, maskName) && MatchPart(ext, maskExt);
}

}  // namespace gub::platform
