// Text files: Assign, Reset, Rewrite, Append, the lines read and written,
// Close; the line ends; a whole file written through one.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/files_internal.h"
#include "platform/printer.h"
#include "platform/runtime.h"

namespace gub::platform {

using namespace files_internal;

namespace files_internal {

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
    // Each lane of the comparison is 0xFF where the byte is CR or LF and 0 elsewhere, so a nonzero
    // half holds a line end.
    const auto ends = (v == '\r') | (v == '\n');  // all bits set in a CR's or LF's byte
    uint64_t half[2];
    std::memcpy(half, &ends, 16);
    for (std::size_t h = 0; h < 2; ++h) {
      if (half[h] == 0) continue;
      // On a little-endian machine the earliest byte is the lowest-order one, so trailing zeros
      // find it; for example, a CR at byte 3 of a half sets bits 24 to 31, countr_zero gives 24,
      // and 24 / 8 is 3.
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(half[h])
                                                                  : std::countl_zero(half[h]);
      return i + 8 * h + static_cast<std::size_t>(bit / 8);
    }
  }
  while (i < size && b[i] != '\r' && b[i] != '\n') ++i;
  return i;
}

}  // namespace files_internal

namespace {

void CloseIfOpen(TextFile& f) {
  if (f.mode != TextFile::Mode::Closed) Close(f);
}

}  // namespace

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
  // Only one Ctrl-Z, and only as the very last byte, is dropped as the end-of-file mark.
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  return true;
}

void Reset(TextFile& f) {
  CloseIfOpen(f);
  std::string target;
  // The buffer is cleared before loading, so a failed Reset leaves the file not open and keeps
  // none of the earlier contents as input.
  if (!LoadTextFile(f.name, target, f.data)) return;
  f.mode = TextFile::Mode::Input;
  f.pos = 0;
  f.target = target;
}

void Rewrite(TextFile& f) {
  CloseIfOpen(f);
  // Printer output is held whole in f.data and handed over as one job when the file is closed.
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
    // A print job cannot be extended, so appending to the printer starts a new job.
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
  // When a regular file ends in a Ctrl-Z, that byte is cut off so the appended text follows the
  // text and not the mark; a failed truncate only sets the result code, and the file stays open.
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
  // CR LF ends one line, and so does a lone CR or LF; for "a\r\nb", end is 1, two bytes are
  // skipped, and "b" remains.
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
  // The position is rebuilt from what remains, so a line longer than kMaxText is consumed whole
  // even though it is returned cut short.
  f.pos = f.data.size() - rest.size();
  return std::string(line.substr(0, kMaxText));
}

bool Eof(const TextFile& f) {
  if (f.mode != TextFile::Mode::Input) {
    SetIOResult(f.mode == TextFile::Mode::Closed ? kIoNotOpen : kIoNotOpenForInput);
    return true;
  }
  // After "a\n" is read, pos equals the size, so no empty line appears after a final line end.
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
  // Printer output is never flushed early, because the whole job must reach PrintJob at once.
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
  // Only a file with a temporary copy is synced before its commit; an ignored sync failure still
  // counts as an error.
  if (!f.temp.empty() && f.fd >= 0 && f.error == 0) {
    Attempted r = Attempt([&] { return SyncFile(f.fd); }, f.target, Access::Write);
    if (!r.ok || r.ignored) f.error = r.code;
  }
  if (f.fd >= 0) {
    int err = Step("close") ? 0 : errno;
    if (close(f.fd) != 0) err = errno;
    // The first failure's code wins, whether it came from the sync, the close step or close()
    // itself.
    if (err != 0 && f.error == 0) f.error = Classify(err, Access::Write).code;
  }
  // The descriptor is forgotten even when close fails, so it is never closed twice.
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
  // A grouped file is only staged here, and an ungrouped one is committed at once.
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
  // No file was found, so the name itself serves as the target.
  f.target = f.name;
}

void WriteAllBytes(const std::string& path, const std::string& bytes, bool keepBackup) {
  TextFile f;
  Assign(f, path);
  f.keepBackup = keepBackup;
  Rewrite(f);
  // When Rewrite fails it leaves its code pending, and calling Write and Close would replace that
  // code with "not open".
  if (f.mode != TextFile::Mode::Output) return;
  Write(f, bytes);
  Close(f);
}

}  // namespace gub::platform
