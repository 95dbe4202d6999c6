// What the files_*.cpp sources of the file layer share among themselves;
// the rest of the program includes files.h. Grouped by the source that
// defines them, lowest first: each calls only those above it. Names are
// native paths in code page 437 unless they say `os` (the file system's
// UTF-8 form).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace gub::platform::files_internal {

// ---- files_names.cpp: names --------------------------------------------------

bool SameNameIgnoringCase(const std::string& a, const std::string& b);
std::string Os(const std::string& path);  // the file system's form of a name
std::string ParentDir(const std::string& nativePath);
bool StatPath(const std::string& nativePath, struct stat& st);
bool IsDir(const std::string& nativePath);
// ResolveExisting, and with temps the temporary-looking entries beside.
std::string Resolve(const std::string& path, std::vector<std::string>* temps);

// ---- files_errors.cpp: errors and the test hook's steps ------------------------

enum class Only { Any, Read, Write };

struct ErrnoMapping {
  int err;
  Only only;
  uint16_t code;
  int critical;  // -1: not a device error
};

struct Attempted {
  bool ok = false;       // done, or the error was ignored
  bool ignored = false;  // the critical-error handler passed the error over
  uint16_t code = 0;     // the failure's code (also when ignored)
};

ErrnoMapping Classify(int err, Access access);
uint16_t CodeOf(int err, const std::string& nativePath, Access access, bool namesDirectory);
Attempted Attempt(const std::function<bool()>& op, const std::string& nativePath, Access access,
                  bool namesDirectory = false);
bool SysOk(int result);
bool Done(const Attempted& r);
int Ask(const char* what);
bool Step(const char* what);

// ---- files_open.cpp: opening an entry, reading it whole ------------------------

int Blocking(int fd);
bool ReadSome(int fd, char* bytes, std::size_t size, ssize_t& n);
std::size_t MemoryLeft();  // what MaxAvail leaves, as a size
bool ReaderTarget(const std::string& name, std::string& target);
int OpenRegular(const std::string& os);
bool OpenToRead(const std::string& nativePath, int& fd);
bool LoadFile(const std::string& nativePath, std::string& out, std::size_t limit,
              bool& tooLarge);
bool LoadFile(const std::string& nativePath, std::string& out);
int OpenEntry(const std::string& os, struct stat& st, int access);
int ReopenEntry(const std::string& os, int at, const struct stat& st, int flags);
int OpenDeviceToWrite(const std::string& target, int at, const struct stat& st, int flags);
int OpenToAppend(const std::string& os, struct stat& st);
bool MayWrite(const std::string& os, int at);

// ---- files_rewrite.cpp: the safe rewrite ---------------------------------------

constexpr std::size_t kFlushSize = 65536;  // the bytes an output holds before it writes
constexpr const char* kStagedSuffix = ".gubneu";

// The temporary files this process writes (os names).
void Track(const std::string& os);
void Untrack(const std::string& os);
bool Tracked(const std::string& os);

void SyncDirectory(const std::string& target);
bool SyncFile(int fd);
void WriteOut(TextFile& f, std::string_view bytes);
void FlushOutput(TextFile& f);
void ResetState(TextFile& f);
void Discard(TextFile& f);
bool MakeBackup(const std::string& target, const std::string& temp, bool keepName);
bool Renamed(const std::string& fromPath, const std::string& toPath, const std::string& device);
void Commit(TextFile& f);
void OpenOutput(TextFile& f, const std::string& target, const std::vector<std::string>& temps);

// The pending group: its files wait under their staged names.
struct Staged {
  std::string target;  // native
  bool keepBackup = false;
};
extern std::vector<Staged> group;
std::string StagedName(const std::string& target);
void Stage(TextFile& f);

// ---- files_text.cpp: line ends -------------------------------------------------

std::size_t FirstLineEnd(std::string_view text);

}  // namespace gub::platform::files_internal
