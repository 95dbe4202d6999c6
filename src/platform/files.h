// Files and directories: our stand-ins for the DOS file services and the
// run time's text files, with the input/output result the callers read
// after every operation.
//
// Paths are code page 437 texts; '\' and '/' both separate, and paths are
// built with '/'. An existing file is found case-insensitively in its
// directory when the exact name is absent. Readers read regular files
// only: a directory, a pipe or a device is access denied before a byte is
// read, so that no name can make a reader wait or read without end. No
// operation throws or stops the program: a failure leaves its code pending
// for IOResult().
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace gub::platform {

// ---- Paths -----------------------------------------------------------------

// '\' turned into '/', runs of separators collapsed into one.
std::string NativePath(const std::string& path);

// A path split as the DOS services split it: directory with its trailing
// '/' (empty when none), name, extension with its point (empty when none).
struct PathParts {
  std::string dir, name, ext;
};
PathParts SplitPath(const std::string& path);

// The path with only the part after the last separator upper-cased (ASCII
// and the umlauts ä ö ü); directories keep their case.
std::string UpperFileName(const std::string& path);

// The native path of an existing entry: the path itself when it exists,
// else the entry of its directory whose name matches the last component
// ignoring case; the native path unchanged when neither exists.
std::string ResolveExisting(const std::string& path);

// While one is held, name lookups read each directory once and then keep
// its listing in memory, updated from the system's change notices (ours
// and other processes' alike), so that a run writing thousands of files
// into one directory does not read it again for every name. Without
// change notices every lookup reads the directory, as without the scope.
class ListingCache {
 public:
  ListingCache();
  ~ListingCache();
  ListingCache(const ListingCache&) = delete;
  ListingCache& operator=(const ListingCache&) = delete;
};

// ---- Input/output result ---------------------------------------------------

// The run time's codes (0 = success).
constexpr uint16_t kIoFileNotFound = 2;
constexpr uint16_t kIoPathNotFound = 3;
constexpr uint16_t kIoTooManyFiles = 4;
constexpr uint16_t kIoAccessDenied = 5;
constexpr uint16_t kIoInvalidHandle = 6;
constexpr uint16_t kIoOutOfMemory = 8;
constexpr uint16_t kIoNotSameDevice = 17;
constexpr uint16_t kIoReadError = 100;
constexpr uint16_t kIoWriteError = 101;  // also disk full
constexpr uint16_t kIoNotOpen = 103;
constexpr uint16_t kIoNotOpenForInput = 104;
constexpr uint16_t kIoNotOpenForOutput = 105;
constexpr uint16_t kIoWriteProtected = 150;  // 150 + critical-error code
constexpr uint16_t kIoNotReady = 152;
constexpr uint16_t kIoWriteFault = 160;
constexpr uint16_t kIoReadFault = 161;

// Reads and clears the pending result of the last failed operation (the
// first failure stays pending until it is read); 0 when none failed.
uint16_t IOResult();

// Makes a code pending unless one is pending already (0 does nothing).
void SetIOResult(uint16_t code);

// ---- Critical errors -------------------------------------------------------

// Device errors are offered to a handler before they fail, as DOS offers
// them to its critical-error handler. The codes are DOS's.
constexpr int kCritWriteProtected = 0;  // read-only file system
constexpr int kCritNotReady = 2;        // printer unreachable, device gone
constexpr int kCritWriteFault = 10;     // disk full, write error, printer failed
constexpr int kCritReadFault = 11;      // read error

enum class Access { Read, Write };
enum class CriticalAnswer { Ignore, Retry, Fail };

// code: the DOS critical-error code; device: the file or device name.
using CriticalErrorHandler = CriticalAnswer (*)(int code, const std::string& device, Access access);

// Installs the handler (nullptr: every device error fails) and returns the
// previous one. Retry repeats the operation; Ignore passes the error over
// (the bytes are lost; a rewritten disk file is then not committed and its
// Close reports the error); Fail makes 150 + the code (disk full: 101)
// pending.
CriticalErrorHandler SetCriticalErrorHandler(CriticalErrorHandler handler);

// Offers a device error to the installed handler; Fail when there is none.
CriticalAnswer AskCriticalError(int code, const std::string& device, Access access);

// write(2), except that a pipe whose reader has gone fails with EPIPE and
// raises no SIGPIPE: every writer of the program takes its error path then.
ssize_t WriteNoSigpipe(int fd, const void* bytes, std::size_t size);

// ---- Text files ------------------------------------------------------------

enum class LineEnd { Lf, CrLf };

// A text file as the run time has it. Set the options after Assign and
// before Rewrite/Close; the rest is the state of the open file.
struct TextFile {
  std::string name;               // as assigned
  LineEnd lineEnd = LineEnd::Lf;  // how WriteLn ends a line
  bool keepBackup = false;        // Close keeps the replaced file as ".BAK"
  bool backupKeepsName = false;   // that backup keeps the file's name as it stands on disk
  bool joinGroup = false;         // Close leaves the new file in the pending group

  enum class Mode { Closed, Input, Output };
  Mode mode = Mode::Closed;
  std::string data;      // input: the whole file; output: bytes not yet written
  std::size_t pos = 0;   // input: next byte
  int fd = -1;           // output
  std::string target;    // output: the file that Close replaces or appends to
  std::string temp;      // output of Rewrite to a disk file: the temporary file
  bool printer = false;  // output: the printer job, delivered at Close
  uint16_t error = 0;    // output: the code of a failed write; Close will not commit

  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // an open output is discarded, never committed
};

// Names the file ("LPT1" and "PRN", any case, are the printer); the file
// must be closed.
void Assign(TextFile& f, const std::string& name);

// Opens for reading: the whole file is read; CR LF, LF and CR end lines and
// a final ^Z is dropped. A file larger than the memory left (MaxAvail) is
// not enough memory (kIoOutOfMemory) before a byte of it is read.
void Reset(TextFile& f);

// Opens for writing anew. A disk file is written to a temporary file in the
// same directory and takes its name only at a successful Close; a device
// (the printer, a character device) is written directly, and a pipe that
// nobody reads is access denied at once.
void Rewrite(TextFile& f);

// Opens an existing file for writing at its end (a final ^Z is removed). A
// device or a pipe is opened as Rewrite opens one: a pipe that nobody reads
// is access denied at once.
void Append(TextFile& f);

// The next line as raw bytes, cut at 255; empty at the end of the file.
std::string ReadLn(TextFile& f);

// No more lines to read.
bool Eof(const TextFile& f);

// Writes bytes unconverted; WriteLn ends the line as f.lineEnd says.
void Write(TextFile& f, std::string_view text);
void WriteLn(TextFile& f, std::string_view text = {});

// Closes. After Rewrite: every write, the flush to disk and the close are
// checked, then (with keepBackup, unless the file is a ".BAK" itself) the
// old file's bytes, with its mode, replace name.BAK (BackupName, or with
// backupKeepsName the name of the file on disk in its own case; an old
// backup in another case goes) while the old file keeps its name, and the
// new file takes the name in one atomic rename, and the directory is
// flushed. A kill at any instant leaves the old or the new file under the
// name. On any failure the old file stays as it was, the temporary file is
// removed and the code is pending.
void Close(TextFile& f);

// Opens f for reading on bytes held in memory, as Reset opens a file that
// holds them.
void ResetFromBytes(TextFile& f, std::string bytes);

// ---- Rewrites that take their names together --------------------------------

// A rewrite opened with joinGroup is checked, flushed and closed by Close as
// any other, but then stays complete beside its target, under a name of its
// own, in the pending group instead of replacing the target. All files of a
// group lie in one directory (another fails with kIoNotSameDevice).
//
// CommitGroup takes the names for the whole group: it writes a journal
// naming the targets (from then on the group counts as committed), renames
// every file over its target (a file opened with keepBackup keeps the old
// one as its ".BAK" first), flushes the directory and removes the journal.
// False, the code pending and the group dropped, when the journal cannot be
// written: no target has changed then. A rename failing after the journal
// leaves its code pending; FinishGroups completes it.
//
// A kill at any instant leaves every target old and no journal, or a
// journal that FinishGroups completes, so that the directory then holds the
// group's new files together.
bool CommitGroup();

// Drops the pending group: no target changes.
void DiscardGroup();

// Completes in dir (empty: the current one) a group whose commit a kill
// interrupted after its journal was written, and removes what groups
// interrupted before it left behind.
void FinishGroups(const std::string& dir);

// Removes the temporary files of the rewrites still open: the exit path and
// the signal handlers call it (async-signal-safe). A rewrite also removes
// what earlier, interrupted rewrites of the same file left behind, but not
// the temporary file of another program still running.
void RemoveUnfinishedRewrites();

// Tests only: the hook is asked before each system call of a rewrite, an
// append or a group's commit (what: "open", "write", "fsync", "close",
// "link", "rename", "unlink", "fchmod", and for the target's entry
// "openpath", its name opened as a path only, and "reopen", the entry
// found opened to be written) and returns 0 to make it, an errno to fail
// it with, or -1 to count a flush to disk ("fsync") as made without making
// it. Reads, and tests whether a file exists, are not asked. Returns the
// previous hook; nullptr removes it.
using FileFaultHook = int (*)(const char* what);
FileFaultHook SetFileFaultHook(FileFaultHook hook);

// Tests only: the hook is called with the name (native) after the name was
// opened as a path only and before the entry found is opened (by a test
// for a file, an append, or a rewrite of what is not a regular file), so
// that a test can change what the name holds in between. Returns the
// previous hook; nullptr removes it.
using ReopenHook = void (*)(const char* name);
ReopenHook SetReopenHook(ReopenHook hook);

// The backup name of a file: the same directory and name, the extension
// replaced by ".BAK" (the file-name part upper-cased).
std::string BackupName(const std::string& path);

// ---- Whole files -----------------------------------------------------------

// All bytes of a file; empty with the code pending on failure (the printer
// is access denied, as Reset has it; a file larger than the memory left,
// MaxAvail, is not enough memory before a byte of it is read).
std::string ReadAllBytes(const std::string& path);

// All bytes of a file of at most limit bytes, else none: a larger file (its
// size as the opened file gives it, or grown past limit while read) is not
// read further, tooLarge with no code pending.
std::string ReadAllBytes(const std::string& path, std::size_t limit, bool& tooLarge);

// The first line of rest as ReadLn reads it, but whole (ended by CR LF, LF
// or CR), taken off rest; false when rest is empty.
bool NextLine(std::string_view& rest, std::string_view& line);

// The lines of a file's bytes as NextLine gives them, one after the other.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view bytes);
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;  // from the next line's start
};

// Replaces a file's contents through the safe rewrite of Rewrite/Close.
void WriteAllBytes(const std::string& path, const std::string& bytes, bool keepBackup = false);

// Copies a file (found as Reset finds it) to the name to, as Close makes a
// rewrite's backup (with a copy, never a link): the copy, a piece at a time
// so that a file of any size needs little memory, and with the file's mode,
// takes the name to as given in one rename, and a file of that name in
// another case goes. On failure the code is pending and the target is as
// it was.
void CopyFile(const std::string& from, const std::string& to);

// A text file's bytes as Reset reads them (the printer names refused, a
// final ^Z dropped), mapped read-only instead of copied: pieces of them stay
// valid until the map is closed or opened again. Bytes that another program
// cuts off the file meanwhile read as zero bytes. A file that cannot be
// mapped (one of the process table, which has no size) is read into memory.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;  // other is left closed
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();

  // False with the code pending when the file cannot be read; an ignored
  // error reads as an empty file.
  bool Open(const std::string& name);
  void Close();
  std::string_view Bytes() const { return bytes_; }

 private:
  void* map_ = nullptr;
  std::size_t mapped_ = 0;
  std::string read_;  // the bytes of a file that could not be mapped
  std::string_view bytes_;
};

// ---- Reading in pieces -----------------------------------------------------

// A file read front to back through one buffer of a fixed size, so that a
// large file never needs memory of its size. Lines end as Reset's do (CR
// LF, LF or CR; a final ^Z is dropped) and are whole, however long.
class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // Opens an existing file (found as Reset finds it); false with the code
  // pending. An ignored error reads as an empty file.
  bool Open(const std::string& path);

  // The next line, valid until the next call; false at the end of the file.
  // A read error ends the file; its code is pending unless it was ignored.
  bool Next(std::string_view& line);

 private:
  static constexpr std::size_t kPiece = 65536;
  void Fill();

  int fd_ = -1;
  std::string path_;
  std::string buf_;
  std::size_t begin_ = 0;  // the first unread byte
  std::size_t end_ = 0;    // behind the last byte read
  bool atEnd_ = true;
};

// ---- Directories -----------------------------------------------------------

void Erase(const std::string& path);
void Rename(const std::string& oldPath, const std::string& newPath);
void MkDir(const std::string& path);
void RmDir(const std::string& path);
void ChDir(const std::string& path);

// The current directory, without a trailing '/' (except the root).
std::string GetDir();

// The full path: relative to the current directory, "." and ".." resolved.
std::string FExpand(const std::string& path);

// A regular file that can be opened for reading.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

struct DirEntry {
  std::string name;
  bool isDirectory = false;
  int64_t size = 0;
  DateTime time;  // last change, local time
};

// The entries of dir (empty: the current one) whose names match the DOS
// mask ("*.GUB", "S???Z*.*"), ignoring case, sorted by name; "." and ".."
// are listed as DOS lists them, other names beginning with '.' are hidden.
// Empty with the code pending when the directory cannot be read.
std::vector<DirEntry> FindFiles(const std::string& dir, const std::string& mask);

// A name matches a DOS mask: name and extension matched separately, '*'
// any run, '?' one character or none at the end of its part; a mask
// without a point matches only names without an extension ("*.*" all).
bool MatchesMask(const std::string& name, const std::string& mask);

// The time of a file's last change (local time); the code pending and the
// 1980-01-01 zero time when the file is absent.
DateTime FileTime(const std::string& path);

// Size and time of the last change of an existing file in one call (for
// callers that keep a file's contents and look for changes often); false,
// nothing pending, when there is none.
bool FileStamp(const std::string& path, int64_t& size, DateTime& time);
void SetFileTime(const std::string& path, const DateTime& time);

// The DOS packed date and time: bits 25-31 year - 1980, 21-24 month, 16-20
// day, 11-15 hour, 5-10 minute, 0-4 seconds / 2. Times before 1980 pack as
// 1980-01-01 00:00:00, times after 2107 as the last second of 2107.
int32_t PackTime(const DateTime& time);
DateTime UnpackTime(int32_t packed);

// Free bytes on the file system holding path; -1 when it cannot be asked.
int64_t DiskFree(const std::string& path);

}  // namespace gub::platform
