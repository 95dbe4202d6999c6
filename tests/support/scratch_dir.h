// A fresh directory of a test's own, removed again at the end (tests run in
// parallel processes, so no two may share a file name); the pending
// input/output result is cleared on both ends.
#pragma once

#include <string>

namespace gub::test {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Writes the bytes to the name (directories made as needed).
  void Put(const std::string& name, const std::string& bytes) const;
  std::string Get(const std::string& name) const { return Read(Path(name)); }
  bool Exists(const std::string& name) const;
  // The names in the directory, sorted, blank-separated (hidden ones included).
  std::string Listing() const;

  // All bytes of any file.
  static std::string Read(const std::string& path);

 private:
  std::string dir_;
};

}  // namespace gub::test
