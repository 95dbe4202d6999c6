/*
 * Gives each test a private directory made by mkdtemp under the system temp path. Helpers write,
 * read, check and list files by name within it, and the destructor removes the whole tree. Both
 * the constructor and the destructor call platform::IOResult.
 */
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/files.h"

namespace gub::test {

ScratchDir::ScratchDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "gubtest.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so templ holds the real name; a failure is reported, but
  // the test carries on.
  if (mkdtemp(templ.data()) == nullptr) ADD_FAILURE() << "no scratch directory";
  dir_ = templ;
  platform::IOResult();
}

ScratchDir::~ScratchDir() {
  platform::IOResult();
  std::error_code ec;
  // The error_code form means a failed removal is ignored instead of throwing from the destructor.
  std::filesystem::remove_all(dir_, ec);
}

void ScratchDir::Put(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are on file when Put
  // returns.
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

bool ScratchDir::Exists(const std::string& name) const {
  return std::filesystem::exists(Path(name));
}

std::string ScratchDir::Listing() const {
  // directory_iterator gives no fixed order; the set sorts the names.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) {
    names.insert(e.path().filename().string());
  }
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

std::string ScratchDir::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gub::test
