/*
 * Makes sparse files with POSIX calls and reads this process's memory figures from the Linux /proc
 * files. MakeSparseFileWithEnds builds on MakeSparseFile. PeakMemory resets the kernel's peak in
 * its constructor, and Growth then compares the VmHWM peak with the VmRSS held at that moment.
 */
#include "support/huge_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace gub::test {

namespace {

// A "Vm...:" figure of /proc/self/status in bytes; -1 when it is not there.
long StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  // The status file is read word by word, so "VmRSS: 2048 kB" yields 2048 × 1024 = 2097152; the
  // "kB" word just fails the match.
  while (status >> word) {
    long kb = 0;
    if (word == key + ":" && status >> kb) return kb * 1024;
  }
  return -1;
}

}  // namespace

bool MakeSparseFile(const std::string& path, off_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool made = ftruncate(fd, size) == 0;
  // errno is saved before close and unlink, so the caller sees why ftruncate failed rather than
  // the result of the clean-up.
  const int err = errno;
  close(fd);
  if (!made) unlink(path.c_str());
  errno = err;
  return made;
}

bool MakeSparseFileWithEnds(const std::string& path, off_t size) {
  if (!MakeSparseFile(path, size)) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Only the blocks under these ten bytes get data; the rest of the file stays a hole.
  const bool made = pwrite(fd, "Anfang", 6, 0) == 6 && pwrite(fd, "Ende", 4, size - 4) == 4;
  const int err = errno;
  close(fd);
  errno = err;
  return made;
}

PeakMemory::PeakMemory() {
  // "5" resets the peak resident size to the present one.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5" << std::flush;
  // start_ stays -1 if clear_refs could not be written, so Known() then reports false.
  if (clear) start_ = StatusBytes("VmRSS");
}

long PeakMemory::Growth() const { return StatusBytes("VmHWM") - start_; }

}  // namespace gub::test
