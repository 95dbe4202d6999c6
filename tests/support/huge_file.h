// Files far larger than memory that cost no disk (sparse files), and the
// peak of the memory this process holds, for tests that a reader refuses
// such a file instead of holding it.
#pragma once

#include <sys/types.h>

#include <string>

namespace gub::test {

// Makes path a file of size bytes, all of it a hole; false (errno set) where
// the file system cannot.
bool MakeSparseFile(const std::string& path, off_t size);

// The same, but its first bytes are "Anfang" and its last "Ende", so that a
// copy can be seen to be whole.
bool MakeSparseFileWithEnds(const std::string& path, off_t size);

// The process's peak resident memory, as the kernel counts it, from the
// construction on.
class PeakMemory {
 public:
  PeakMemory();  // the peak is reset to what the process holds now
  bool Known() const { return start_ >= 0; }
  // How far the peak rose above what the process held at the construction.
  long Growth() const;

 private:
  long start_ = -1;  // bytes held at the construction; -1 where unknown
};

}  // namespace gub::test
