// Groups of rewrites that take their names together: the journal that
// commits them, and its completion after a kill.

#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files_internal.h"

namespace gub::platform {

using namespace files_internal;

namespace {

// The journal of a group in dir (native, with its trailing '/' or empty).
std::string JournalName(const std::string& dir) { return dir + ".gubgruppe"; }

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

}  // namespace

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

}  // namespace gub::platform
