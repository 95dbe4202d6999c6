// File and path tests, file dates, outside programs and the printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"

namespace gub {
namespace {

namespace fs = std::filesystem;

// A fresh temporary directory with a file "DATEI.TXT" and a directory "sub".
class BasToolFiles : public test::ScreenTest {
 protected:
  // SetUp gives each test its own directory and records the working directory, so TearDown can
  // restore it and the PathExist test can check that it never changed.
  void SetUp() override {
    ScreenTest::SetUp();
    // mkdtemp replaces the trailing six X characters in place, so it needs a writable buffer;
    // pattern.data() supplies one, and pattern then holds the created name.
    std::string pattern = (fs::temp_directory_path() / "bastool-XXXXXX").string();
    // ASSERT ends SetUp at once if no directory could be made, so later steps never touch a
    // half-built fixture.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "sub");
    std::ofstream(dir_ / "DATEI.TXT") << "x\n";
    cwd_ = fs::current_path();
  }
  void TearDown() override {
    // The old working directory is restored before remove_all, so the process never keeps sitting
    // in a directory that has just been deleted.
    fs::current_path(cwd_);
    fs::remove_all(dir_);
    ScreenTest::TearDown();
  }
  // In turns a bare name into a path inside the test directory, as text for the routines under
  // test.
  std::string In(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_, cwd_;
};

TEST_F(BasToolFiles, FileExistOnlyForAReadableRegularFile) {
  EXPECT_TRUE(FileExist(In("DATEI.TXT")));
  EXPECT_FALSE(FileExist(In("FEHLT.TXT")));
  EXPECT_FALSE(FileExist(In("sub")));
  EXPECT_FALSE(FileExist(""));
  // A missing name, a directory and an empty name must all leave the I/O result at 0, so a later
  // I/O check does not report an old error.
  EXPECT_EQ(platform::IOResult(), 0);  // failure is told by the result only
}

TEST_F(BasToolFiles, PathExistLeavesTheCurrentDirectory) {
  // Trailing slashes and backslashes and doubled backslashes must all be accepted; a regular file
  // or an empty string is not a directory.
  struct { std::string path; bool expected; } cases[] = {
      {In("sub"), true},
      {In("sub") + "\\", true},
      {In("sub") + "/", true},
      {dir_.string() + "\\\\sub", true},
      {"/", true},
      {In("fehlt"), false},
      {In("DATEI.TXT"), false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathExist(c.path), c.expected);
    // Each call must leave the working directory and the I/O result as they were, whatever the
    // answer.
    EXPECT_EQ(fs::current_path(), cwd_);
    EXPECT_EQ(platform::IOResult(), 0);
  }
}

TEST_F(BasToolFiles, DateiZeitGivesTheLastChange) {
  // The start value "x" shows that a failed lookup overwrites the date with fourteen zeros instead
  // of leaving it as it was.
  FDatumTyp datum = "x";
  DateiZeit(In("FEHLT.TXT"), datum);
  EXPECT_EQ(datum.str(), "00000000000000");
  DateiZeit(In("sub"), datum);
  EXPECT_EQ(datum.str(), "00000000000000");
  EXPECT_EQ(platform::IOResult(), 0);

  platform::DateTime t;
  t.year = 2023, t.month = 4, t.day = 5, t.hour = 6, t.minute = 7, t.second = 8;
  // The stamp is set on the real file, so DateiZeit must read it back from the file system as
  // YYYYMMDDhhmmss.
  platform::SetFileTime(In("DATEI.TXT"), t);
  DateiZeit(In("DATEI.TXT"), datum);
  EXPECT_EQ(datum.str(), "20230405060708");
}

TEST(BasToolPaths, TimeStrUnpacksTheFileStamp) {
  // 2023-04-05 06:07:08: year 43 << 25, month 4 << 21, day 5 << 16, hour 6 << 11,
  // minute 7 << 5, seconds 8 / 2.
  const int32_t packed = (43 << 25) | (4 << 21) | (5 << 16) | (6 << 11) | (7 << 5) | 4;
  EXPECT_EQ(TimeStr(packed), "20230405060708");
  // Every field of 0 still yields the year base 1980, with month and day 00.
  EXPECT_EQ(TimeStr(0), "19800000000000");
  // 2107-12-31 23:59:58, every field at its top.
  const int32_t top = static_cast<int32_t>((127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) |
                                           (59u << 5) | 29u);
  // Each field at its maximum decodes as 127 + 1980 = 2107 and 29 * 2 = 58 seconds, so no field
  // spills into its neighbour.
  EXPECT_EQ(TimeStr(top), "21071231235958");
}

TEST(BasToolPaths, NamesAndSeparators) {
  struct { std::string in, only, unslash, pure; } cases[] = {
      {"C:\\GUB\\S001.GUB", "S001.GUB", "C:\\GUB\\S001.GUB", "C:\\GUB\\S001.GUB"},
      {"a/b/c.txt", "c.txt", "a/b/c.txt", "a/b/c.txt"},
      {"name", "name", "name", "name"},
      {"a\\\\b\\\\\\c\\\\", "", "a\\b\\c\\", "a\\b\\c"},
      {"dir/", "", "dir/", "dir"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(OnlyFileName(c.in), c.only);
    EXPECT_EQ(Unslash(c.in), c.unslash);
    EXPECT_EQ(PurePath(c.in), c.pure);
  }
  // A 100-character name with no separator comes back cut to 79 characters.
  EXPECT_EQ(OnlyFileName(std::string(100, 'n')).size(), 79u);
}

TEST(BasToolPaths, ExtrahiereName) {
  EXPECT_EQ(ExtrahiereName("sub/S001Z002.GUB", MitExtension), "S001Z002.GUB");
  EXPECT_EQ(ExtrahiereName("sub\\S001Z002.GUB", OhneExtension), "S001Z002");
  // Only the part after the last separator counts, so "../" earlier in the path does not matter.
  EXPECT_EQ(ExtrahiereName("a/../b.txt", MitExtension), "b.txt");
  EXPECT_EQ(ExtrahiereName("GUBKONF", MitExtension), "GUBKONF");
  // OhneExtension drops only the last extension: "x.tar.gz" keeps ".tar".
  EXPECT_EQ(ExtrahiereName("x.tar.gz", OhneExtension), "x.tar");
}

TEST_F(BasToolFiles, ExecOutRunsTheProgramDirectly) {
  // The script writes each argument it gets on its own line into "out" and then exits with status
  // 3.
  std::ofstream(dir_ / "args.sh") << "printf '%s\\n' \"$@\" > \"" << In("out") << "\"\nexit 3\n";
  ExecOut("/bin/sh", In("args.sh") + " a;b $HOME");
  // DosError 0 means the program could be started; its own exit status is reported separately by
  // ExecExitCode.
  EXPECT_EQ(DosError, 0);
  EXPECT_EQ(ExecExitCode(), 3);
  std::ifstream out(dir_ / "out");
  std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "a;b\n$HOME\n");  // split at blanks, no shell in between

  ExecOut("/bin/true", "");
  EXPECT_EQ(DosError, 0);
  EXPECT_EQ(ExecExitCode(), 0);

  ExecOut(In("fehlt"), "x");
  // A program that does not exist sets DosError instead of producing an exit status.
  EXPECT_EQ(DosError, platform::kExecNotFound);
}

TEST_F(BasToolFiles, PrinterReadyWhenTheSinkTakesOutput) {
  // The variable is saved first because the test points it at its own files and must restore it
  // afterwards, or remove it if it was unset.
  const char* old = std::getenv("GUB_PRINTER");
  std::string saved = old ? old : "";
  setenv("GUB_PRINTER", In("drucker.out").c_str(), 1);
  // The printer counts as ready when the file named in GUB_PRINTER can be written.
  EXPECT_TRUE(PrinterReady(0));
  EXPECT_FALSE(PrinterReady(1));  // only the first port has a printer
  // A sink in a directory that does not exist cannot be opened, so the printer is not ready.
  setenv("GUB_PRINTER", In("fehlt/drucker.out").c_str(), 1);
  EXPECT_FALSE(PrinterReady(0));
  if (old) {
    setenv("GUB_PRINTER", saved.c_str(), 1);
  } else {
    unsetenv("GUB_PRINTER");
  }
}

}  // namespace
}  // namespace gub
