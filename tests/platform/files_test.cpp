#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/system.h"
#include "support/bounded_child.h"
#include "support/file_size_limit.h"
#include "support/huge_file.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

using test::FileSizeLimit;

using FilesTest = test::TempDirTest;

std::vector<std::string> ReadLines(const std::string& path) {
  TextFile f;
  Assign(f, path);
  Reset(f);
  std::vector<std::string> lines;
  while (!Eof(f)) lines.push_back(ReadLn(f));
  Close(f);
  return lines;
}

// The lines of a mapped file, each cut as ReadLn cuts it; the splitter
// gives the same lines.
std::vector<std::string> MappedLines(const std::string& path) {
  MappedFile f;
  EXPECT_TRUE(f.Open(path));
  std::vector<std::string> lines, split;
  std::string_view rest = f.Bytes(), line;
  while (NextLine(rest, line)) lines.emplace_back(line.substr(0, 255));
  LineSplitter splitter(f.Bytes());
  while (splitter.Next(line)) split.emplace_back(line.substr(0, 255));
  EXPECT_EQ(split, lines);
  return lines;
}

std::string Rewritten(const std::string& path, const std::vector<std::string>& lines,
                      bool keepBackup = false, LineEnd lineEnd = LineEnd::Lf) {
  TextFile f;
  Assign(f, path);
  f.keepBackup = keepBackup;
  f.lineEnd = lineEnd;
  Rewrite(f);
  for (const std::string& line : lines) WriteLn(f, line);
  Close(f);
  return path;
}

// ---- Paths -----------------------------------------------------------------

TEST(PathTest, SeparatorsAreUnifiedAndCollapsed) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a\\b\\c.txt", "a/b/c.txt"},
      {"a\\\\b//c", "a/b/c"},
      {"\\\\x\\", "/x/"},
      {"..\\GAME/S001Z001.GUB", "../GAME/S001Z001.GUB"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NativePath(c.in), c.out) << c.in;
}

TEST(PathTest, SplitGivesDirectoryNameAndExtension) {
  struct Case {
    const char* in;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"game\\sub/S001Z002.GUB", "game/sub/", "S001Z002", ".GUB"},
      {"GUBBEFS", "", "GUBBEFS", ""},
      {"x.tar.gz", "", "x.tar", ".gz"},
      {"/abs/dir/", "/abs/dir/", "", ""},
      {"dir/..", "dir/", "..", ""},
      {"NAME.", "", "NAME", "."},
  };
  for (const Case& c : cases) {
    PathParts p = SplitPath(c.in);
    EXPECT_EQ(p.dir, c.dir) << c.in;
    EXPECT_EQ(p.name, c.name) << c.in;
    EXPECT_EQ(p.ext, c.ext) << c.in;
  }
}

TEST(PathTest, OnlyTheFileNameIsUpperCased) {
  EXPECT_EQ(UpperFileName("games/old\\s001z002.gub"), "games/old\\S001Z002.GUB");
  EXPECT_EQ(UpperFileName("spiel/grüße.txt"), "spiel/GRÜßE.TXT");  // ü → Ü, ß stays
  EXPECT_EQ(UpperFileName("äöü"), "ÄÖÜ");
  EXPECT_EQ(UpperFileName("dir/"), "dir/");
}

TEST(PathTest, BackupNameReplacesTheExtension) {
  EXPECT_EQ(BackupName("game/orders.bef"), "game/ORDERS.BAK");
  EXPECT_EQ(BackupName("game\\GUBKV.LOG"), "game/GUBKV.BAK");
  EXPECT_EQ(BackupName("GUBBEFS"), "GUBBEFS.BAK");
}

// ---- Reading text ----------------------------------------------------------

TEST_F(FilesTest, ReadersAcceptEveryLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\r\n\x1A", {"a", "b"}},  // final ^Z
      {"a\nb", {"a", "b"}},            // no final line end
      {"", {}},
      {"\x1A", {}},
      {"\n", {""}},
      {"a\n\nb\r\r\nc", {"a", "", "b", "", "c"}},
      {"a\n\nb\n\nc\n", {"a", "", "b", "", "c"}},
      {"\x84\x94\x81\tx\x1A y\n", {"\x84\x94\x81\tx\x1A y"}},  // raw bytes; ^Z inside stays
      {std::string(300, 'x') + "\nnext\n", {std::string(255, 'x'), "next"}},
  };
  for (const Case& c : cases) {
    Put("T.TXT", c.bytes);
    EXPECT_EQ(ReadLines(Path("T.TXT")), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(MappedLines(Path("t.txt")), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(IOResult(), 0);
  }
}

// Long texts whose CRs, CR LFs and LFs fall far apart, next to each other,
// across 64 KiB boundaries and inside lines longer than that: the splitter's
// lines are NextLine's.
TEST(LineSplitterTest, LongTextsSplitAsNextLineSplitsThem) {
  const std::size_t k64 = 64 * 1024;
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, const char*>> ends;  // at, line end
    std::size_t size;
  } cases[] = {
      {"LF only", {{10, "\n"}, {k64, "\n"}, {3 * k64, "\n"}}, 4 * k64},
      {"a lone CR far behind many LFs", {{5, "\n"}, {k64 + 7, "\n"}, {2 * k64 + 3, "\r"}}, 3 * k64},
      {"CR LF across a boundary", {{k64 - 1, "\r\n"}, {2 * k64 - 1, "\r\n"}}, 3 * k64},
      {"CR at a boundary, then LF", {{k64, "\r"}, {k64 + 1, "\n"}}, 2 * k64},
      {"a CR in a line longer than the stretch", {{3 * k64, "\r"}, {3 * k64 + 9, "\n"}}, 4 * k64},
      {"CRs right behind each other", {{100, "\r"}, {101, "\r"}, {102, "\r\n"}}, 200},
      {"the text ends in CR", {{k64 + 5, "\n"}, {2 * k64 - 1, "\r"}}, 2 * k64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes;
    for (std::size_t i = 0; i < c.size; ++i) bytes += static_cast<char>('a' + i % 26);
    for (auto it = c.ends.rbegin(); it != c.ends.rend(); ++it) bytes.replace(it->first, 1, it->second);
    std::vector<std::string_view> expected, split;
    std::string_view rest = bytes, line;
    while (NextLine(rest, line)) expected.push_back(line);
    LineSplitter splitter(bytes);
    while (splitter.Next(line)) split.push_back(line);
    EXPECT_EQ(split, expected);
    EXPECT_GT(expected.size(), c.ends.size() - 1);
  }
}

std::vector<std::string> ReadInPieces(const std::string& path) {
  LineReader in;
  EXPECT_TRUE(in.Open(path));
  std::vector<std::string> lines;
  std::string_view line;
  while (in.Next(line)) lines.emplace_back(line);
  EXPECT_FALSE(in.Next(line));
  return lines;
}

// The lines alike, else how many and the first that differs.
testing::AssertionResult SameLines(const std::vector<std::string>& got,
                                   const std::vector<std::string>& want) {
  const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (g == got.end() && w == want.end()) return testing::AssertionSuccess();
  const std::size_t at = static_cast<std::size_t>(g - got.begin());
  return testing::AssertionFailure()
         << got.size() << " lines for " << want.size() << "; line " << at << ": "
         << testing::PrintToString(g == got.end() ? std::string("(none)") : *g) << " for "
         << testing::PrintToString(w == want.end() ? std::string("(none)") : *w);
}

// Lines ended by CR, LF and CR LF in every mix, the ends at every place of
// a sixteen-byte block and beside bytes one bit away from CR or LF: NextLine,
// the splitter and the reader in pieces give the lines the text was made of.
TEST_F(FilesTest, EveryMixOfLineEndsSplitsIntoItsLines) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string near("\x8D\x8A\x0C\x0E\x0B\x09\x2D\x2A\x00\xFF", 10);
  std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\rb\rc\r", {"a", "b", "c"}},
      {"a\nb\nc\n", {"a", "b", "c"}},
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"\r", {""}},
      {"\n", {""}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"a\r\n\rb\n\r\nc\r", {"a", "", "b", "", "c"}},
      {near + "\r\nz", {near, "z"}},
      {near + near + "\n", {near + near}},
  };
  for (std::size_t at = 0; at < 18; ++at) {
    for (const char* end : {"\r", "\n", "\r\n"}) {
      const std::string line(at, 'x');
      cases.push_back({line + end + "tail", {line, "tail"}});
      cases.push_back({line + end + std::string(20, 'y') + end, {line, std::string(20, 'y')}});
    }
  }
  // A megabyte of lines of every length up to 96 and every byte but CR and
  // LF, ended in turn by CR, LF, CR LF and CR.
  Case large;
  const char* const ends[] = {"\r", "\n", "\r\n", "\r"};
  for (std::size_t i = 0, byte = 0; large.bytes.size() < (1u << 20); ++i) {
    std::string line;
    for (std::size_t n = 1 + i % 96; n > 0; --n, ++byte) {
      if (byte % 256 == '\r' || byte % 256 == '\n') ++byte;
      line += static_cast<char>(byte % 256);
    }
    large.bytes += line + ends[i % 4];
    large.lines.push_back(line);
  }
  cases.push_back(large);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes.substr(0, 40)));
    std::vector<std::string> next, split;
    std::string_view rest = c.bytes, line;
    while (NextLine(rest, line)) next.emplace_back(line);
    EXPECT_TRUE(SameLines(next, c.lines));
    LineSplitter splitter(c.bytes);
    while (splitter.Next(line)) split.emplace_back(line);
    EXPECT_TRUE(SameLines(split, c.lines));
    Put("T.TXT", c.bytes);
    EXPECT_TRUE(SameLines(ReadInPieces(Path("T.TXT")), c.lines));
  }
}

TEST_F(FilesTest, ReadingInPiecesGivesWholeLinesAcrossEveryPieceBoundary) {
  const std::string a(65535, 'a');  // one byte short of a piece
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\r\n\x1A", {"a", "b"}},  // final ^Z
      {"a\nb", {"a", "b"}},            // no final line end
      {"", {}},
      {"\x1A", {}},
      {"\n", {""}},
      {"a\n\nb\r\r\nc", {"a", "", "b", "", "c"}},
      {"\x84\x94\x81\tx\x1A y\n", {"\x84\x94\x81\tx\x1A y"}},  // ^Z inside stays
      {a + "\r\nb", {a, "b"}},          // CR LF split between two pieces
      {a + "\rb", {a, "b"}},             // a CR alone at the end of a piece
      {a + "\r", {a}},
      {a + "\r\r\n", {a, ""}},
      {a + "b\x1A", {a + "b"}},           // the final ^Z opens the second piece
      {std::string(200000, 'y') + "\nz\n", {std::string(200000, 'y'), "z"}},  // never cut
  };
  for (const Case& c : cases) {
    Put("T.TXT", c.bytes);
    EXPECT_EQ(ReadInPieces(Path("t.txt")), c.lines) << testing::PrintToString(c.bytes.substr(0, 20));
    EXPECT_EQ(IOResult(), 0);
  }
}

TEST_F(FilesTest, ReadingInPiecesAMissingFileOrADirectoryLeavesItsCode) {
  std::filesystem::create_directory(Path("DIR"));
  const std::pair<const char*, uint16_t> cases[] = {{"NONE.TXT", kIoFileNotFound},
                                                     {"DIR", kIoAccessDenied}};
  for (const auto& [name, code] : cases) {
    LineReader in;
    EXPECT_FALSE(in.Open(Path(name))) << name;
    EXPECT_EQ(IOResult(), code) << name;
    std::string_view line;
    EXPECT_FALSE(in.Next(line)) << name;
  }
}

TEST_F(FilesTest, MappingOrReadingAMissingFileADirectoryOrThePrinterLeavesItsCode) {
  std::filesystem::create_directory(Path("DIR"));
  const std::pair<std::string, uint16_t> cases[] = {
      {Path("NONE.TXT"), kIoFileNotFound}, {Path("DIR"), kIoAccessDenied}, {"PRN", kIoAccessDenied}};
  for (const auto& [name, code] : cases) {
    MappedFile f;
    EXPECT_FALSE(f.Open(name)) << name;
    EXPECT_EQ(IOResult(), code) << name;
    EXPECT_TRUE(f.Bytes().empty()) << name;
    bool tooLarge = true;
    EXPECT_EQ(ReadAllBytes(name, 1000, tooLarge), "") << name;
    EXPECT_EQ(IOResult(), code) << "whole " << name;
    EXPECT_FALSE(tooLarge) << name;
  }
}

// A pipe or a device in place of a file is refused before anything is read
// from it, as a directory is: no reader waits for a pipe's writer or reads
// a device's endless bytes.
TEST_F(FilesTest, EveryReaderRefusesAPipeOrADevice) {
  ASSERT_EQ(mkfifo(Path("PIPE.TXT").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", Path("ZERO.TXT"));
  using Refuses = bool (*)(const std::string& name);
  const std::pair<const char*, Refuses> readers[] = {
      {"Reset",
       [](const std::string& name) {
         TextFile f;
         Assign(f, name);
         Reset(f);
         return f.mode == TextFile::Mode::Closed && IOResult() == kIoAccessDenied;
       }},
      {"ReadAllBytes",
       [](const std::string& name) {
         return ReadAllBytes(name).empty() && IOResult() == kIoAccessDenied;
       }},
      {"MappedFile",
       [](const std::string& name) {
         MappedFile f;
         return !f.Open(name) && f.Bytes().empty() && IOResult() == kIoAccessDenied;
       }},
      {"LineReader",
       [](const std::string& name) {
         LineReader in;
         std::string_view line;
         return !in.Open(name) && IOResult() == kIoAccessDenied && !in.Next(line);
       }},
  };
  for (const std::string& name : {Path("PIPE.TXT"), Path("zero.txt"), std::string("/dev/zero")}) {
    for (const auto& [reader, refuses] : readers) {
      EXPECT_TRUE(test::InBoundedChild([&] { return refuses(name); })) << reader << " " << name;
    }
  }
}

TEST_F(FilesTest, BytesCutOffAMappedFileReadAsZeroBytes) {
  const std::string bytes(3 * 4096 + 10, 'x');
  Put("T.TXT", bytes);
  MappedFile f;
  ASSERT_TRUE(f.Open(Path("T.TXT")));
  const std::string_view v = f.Bytes();
  ASSERT_EQ(v, bytes);
  std::filesystem::resize_file(Path("T.TXT"), 100);  // another program shortens it
  EXPECT_EQ(v[99], 'x');
  EXPECT_EQ(v[100], '\0');
  EXPECT_EQ(v[2 * 4096], '\0');
  EXPECT_EQ(v[v.size() - 1], '\0');
  f.Close();
  EXPECT_TRUE(f.Open(Path("T.TXT")));
  EXPECT_EQ(f.Bytes(), std::string(100, 'x'));
}

TEST_F(FilesTest, AMovedMapKeepsItsBytes) {
  Put("T.TXT", "mapped\x1A");
  // A file of the process table has no size: it is read, and short enough
  // to be held inside its string.
  const std::string comm = ReadAllBytes("/proc/self/comm");
  ASSERT_FALSE(comm.empty());
  const std::pair<std::string, std::string> cases[] = {{Path("T.TXT"), "mapped"},
                                                       {"/proc/self/comm", comm}};
  for (const auto& [name, expected] : cases) {
    MappedFile a;
    ASSERT_TRUE(a.Open(name)) << name;
    MappedFile b(std::move(a));
    EXPECT_EQ(b.Bytes(), expected) << name;
    EXPECT_TRUE(a.Bytes().empty()) << name;
    MappedFile c;
    c = std::move(b);
    EXPECT_EQ(c.Bytes(), expected) << name;
  }
}

TEST_F(FilesTest, ReadingPastTheEndGivesEmptyLines) {
  Put("T.TXT", "only\n");
  TextFile f;
  Assign(f, Path("T.TXT"));
  Reset(f);
  EXPECT_FALSE(Eof(f));
  EXPECT_EQ(ReadLn(f), "only");
  EXPECT_TRUE(Eof(f));
  EXPECT_EQ(ReadLn(f), "");
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(FilesTest, AnExistingFileIsFoundIgnoringCaseInItsDirectory) {
  std::filesystem::create_directory(Path("game"));
  Put("game/ORDERS.BEF", "x\n");
  EXPECT_EQ(ResolveExisting(Path("game/orders.bef")), Path("game/ORDERS.BEF"));
  EXPECT_EQ(ResolveExisting(Path("game\\Orders.Bef")), Path("game/ORDERS.BEF"));
  EXPECT_EQ(ReadLines(Path("game/orders.bef")), std::vector<std::string>{"x"});
  EXPECT_TRUE(FileExists(Path("game/orders.BEF")));
  // The directory is used as given.
  EXPECT_EQ(ResolveExisting(Path("GAME/ORDERS.BEF")), Path("GAME/ORDERS.BEF"));
  EXPECT_FALSE(FileExists(Path("GAME/ORDERS.BEF")));
  // The exact name wins over another case.
  Put("game/orders.bef", "y\n");
  EXPECT_EQ(ResolveExisting(Path("game/orders.bef")), Path("game/orders.bef"));
  // Nothing matches: the path unchanged.
  EXPECT_EQ(ResolveExisting(Path("game//none.txt")), Path("game/none.txt"));
}

TEST_F(FilesTest, UmlautsMatchTheirCapitals) {
  // On disk the name is UTF-8.
  Put(reinterpret_cast<const char*>(u8"GR\u00DCN.TXT"), "g\n");
  EXPECT_TRUE(FileExists(Path("grün.txt")));
  EXPECT_EQ(ResolveExisting(Path("grün.txt")), Path("GRÜN.TXT"));
}

// Lookups under a kept listing see every change to the directory, ours and
// those made past this layer, and give what a fresh reading gives.
TEST_F(FilesTest, AKeptListingFollowsEveryChangeOfTheDirectory) {
  namespace fs = std::filesystem;
  Put("ORDERS.BEF", "x\n");
  ListingCache kept;
  EXPECT_EQ(ResolveExisting(Path("orders.bef")), Path("ORDERS.BEF"));
  EXPECT_EQ(ResolveExisting(Path("new.txt")), Path("new.txt"));
  Put("NEW.TXT", "made outside\n");
  EXPECT_EQ(ResolveExisting(Path("new.txt")), Path("NEW.TXT"));
  fs::rename(Path("NEW.TXT"), Path("Moved.Txt"));
  EXPECT_EQ(ResolveExisting(Path("new.txt")), Path("new.txt"));
  EXPECT_EQ(ResolveExisting(Path("MOVED.TXT")), Path("Moved.Txt"));
  // Of two names in other cases the smaller one, also after it goes.
  Put("moved.txt", "second\n");
  EXPECT_EQ(ResolveExisting(Path("mOVED.TXT")), Path("Moved.Txt"));
  fs::remove(Path("Moved.Txt"));
  EXPECT_EQ(ResolveExisting(Path("mOVED.TXT")), Path("moved.txt"));
  Put(reinterpret_cast<const char*>(u8"GR\u00DCN.TXT"), "g\n");
  EXPECT_EQ(ResolveExisting(Path("grün.txt")), Path("GRÜN.TXT"));
  Erase(Path("grün.txt"));
  EXPECT_EQ(ResolveExisting(Path("grün.txt")), Path("grün.txt"));
  // Our own rewrites: another case replaced, stale temporary files of the
  // same name removed, those of other names kept.
  Rewritten(Path("orders.bef"), {"y"});
  Put(".NEXT.TXT.gubtmp.Ab12Cd", "half");
  Put(".OTHER.TXT.gubtmp.Ab12Cd", "another file's");
  Rewritten(Path("NEXT.TXT"), {"n"});
  EXPECT_EQ(Listing(), ".OTHER.TXT.gubtmp.Ab12Cd NEXT.TXT ORDERS.BEF moved.txt");
  EXPECT_EQ(ReadLines(Path("Orders.Bef")), std::vector<std::string>{"y"});
  // The directory replaced by another of the same name is read anew.
  fs::remove_all(Path("sub"));
  fs::create_directory(Path("sub"));
  EXPECT_EQ(ResolveExisting(Path("sub/a.txt")), Path("sub/a.txt"));
  fs::remove_all(Path("sub"));
  fs::create_directory(Path("sub"));
  Put("sub/A.TXT", "a\n");
  EXPECT_EQ(ResolveExisting(Path("sub/a.txt")), Path("sub/A.TXT"));
}

// ---- Writing text ----------------------------------------------------------

TEST_F(FilesTest, WritersEndLinesWithLfOrCrLf) {
  Rewritten(Path("A.TXT"), {"eins", "", "drei"});
  EXPECT_EQ(Get("A.TXT"), "eins\n\ndrei\n");
  Rewritten(Path("B.TXT"), {"eins", "zwei"}, false, LineEnd::CrLf);
  EXPECT_EQ(Get("B.TXT"), "eins\r\nzwei\r\n");
  TextFile f;
  Assign(f, Path("C.TXT"));
  Rewrite(f);
  Write(f, "a");
  Write(f, std::string("\0\x84\r", 3));
  Close(f);
  EXPECT_EQ(Get("C.TXT"), std::string("a\0\x84\r", 4));
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(FilesTest, RewritingAnotherCaseReplacesTheExistingFile) {
  Put("S001Z001.GUB", "old\n");
  Rewritten(Path("s001z001.gub"), {"new"});
  EXPECT_EQ(Listing(), "S001Z001.GUB");
  EXPECT_EQ(Get("S001Z001.GUB"), "new\n");
}

TEST_F(FilesTest, AppendAddsAtTheEndAndDropsAFinalCtrlZ) {
  Put("LOG.TXT", "a\r\n\x1A");
  TextFile f;
  Assign(f, Path("log.txt"));
  Append(f);
  WriteLn(f, "b");
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("LOG.TXT"), "a\r\nb\n");
  Assign(f, Path("NONE.TXT"));
  Append(f);
  EXPECT_EQ(IOResult(), kIoFileNotFound);
  EXPECT_FALSE(Exists("NONE.TXT"));
}

TEST_F(FilesTest, LargeOutputIsWrittenWhole) {
  std::string line(200, 'z');
  std::vector<std::string> lines(2000, line);  // several flushes
  Rewritten(Path("BIG.TXT"), lines);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("BIG.TXT").size(), 2000u * 201u);
  EXPECT_EQ(ReadLines(Path("BIG.TXT")), lines);
}

TEST_F(FilesTest, PiecesOfEverySizeKeepTheirOrder) {
  // Small writes wait in the buffer; a large one behind them must not pass them.
  const std::string big(70000, 'b');
  const std::string huge(200000, 'h');
  TextFile f;
  Assign(f, Path("PIECES.TXT"));
  Rewrite(f);
  Write(f, big);  // straight to the file
  Write(f, "small");
  Write(f, huge);  // behind the pending bytes
  Write(f, huge);
  WriteLn(f, "end");
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("PIECES.TXT"), big + "small" + huge + huge + "end\n");
}

// ---- The safe rewrite ------------------------------------------------------

TEST_F(FilesTest, RewriteWithoutBackupReplacesTheFileAndLeavesNothingElse) {
  Put("ORDERS.BEF", "old\n");
  TextFile f;
  Assign(f, Path("ORDERS.BEF"));
  Rewrite(f);
  WriteLn(f, "new");
  // Until Close the old file is untouched.
  EXPECT_EQ(Get("ORDERS.BEF"), "old\n");
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("ORDERS.BEF"), "new\n");
  EXPECT_EQ(Listing(), "ORDERS.BEF");
}

TEST_F(FilesTest, RewriteWithBackupKeepsTheOldFileAsBak) {
  Put("orders.bef", "old\n");
  Put("ORDERS.BAK", "older\n");
  Rewritten(Path("orders.bef"), {"new"}, true);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("orders.bef"), "new\n");
  EXPECT_EQ(Get("ORDERS.BAK"), "old\n");
  EXPECT_EQ(Listing(), "ORDERS.BAK orders.bef");
}

// A file system without hard links: "link" fails as such a one fails it.
int NoHardLinks(const char* what) {
  const std::string call = what;
  return call == "link" ? EPERM : call == "fsync" ? -1 : 0;
}

// Where no hard link can be made, the old file is copied to its backup a
// piece at a time: the bytes whole, little memory held.
TEST_F(FilesTest, WithoutHardLinksTheBackupIsCopiedInPieces) {
  constexpr off_t kSize = off_t{16} << 20;
  if (!test::MakeSparseFileWithEnds(Path("STATE.GUB"), kSize)) {
    GTEST_SKIP() << "no sparse file: " << std::strerror(errno);
  }
  SetFileFaultHook(NoHardLinks);
  const test::PeakMemory peak;
  Rewritten(Path("STATE.GUB"), {"new"}, true);
  const long growth = peak.Growth();
  SetFileFaultHook(test::SkipFlushesToDisk);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_TRUE(Get("STATE.GUB") == "new\n");  // not the old 16 MB, whose printing is no help
  const std::string bak = Get("STATE.BAK");
  ASSERT_EQ(bak.size(), static_cast<std::size_t>(kSize));
  EXPECT_EQ(bak.substr(0, 6), "Anfang");
  EXPECT_EQ(bak.substr(bak.size() - 4), "Ende");
  EXPECT_EQ(Listing(), "STATE.BAK STATE.GUB");
  if (peak.Known()) {
    EXPECT_LT(growth, 4L << 20);
  }
}

TEST_F(FilesTest, AnOldBackupInAnotherCaseIsReplaced) {
  Put("S001Z001.GUB", "old\n");
  Put("s001z001.bak", "older\n");
  Rewritten(Path("S001Z001.GUB"), {"new"}, true);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Listing(), "S001Z001.BAK S001Z001.GUB");
  EXPECT_EQ(Get("S001Z001.BAK"), "old\n");
}

TEST_F(FilesTest, BackupOfANewFileOrOfABakFileIsNotMade) {
  Rewritten(Path("NEW.GUB"), {"first"}, true);
  EXPECT_EQ(Listing(), "NEW.GUB");
  Put("X.BAK", "old\n");
  Rewritten(Path("X.BAK"), {"new"}, true);
  EXPECT_EQ(Listing(), "NEW.GUB X.BAK");
  EXPECT_EQ(Get("X.BAK"), "new\n");
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(FilesTest, RewriteKeepsTheFilesPermissions) {
  Put("KEEP.TXT", "old\n");
  std::filesystem::permissions(Path("KEEP.TXT"), std::filesystem::perms(0640));
  Rewritten(Path("KEEP.TXT"), {"new"});
  struct stat st;
  ASSERT_EQ(stat(Path("KEEP.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (bool keepBackup : {false, true}) {
    Put("STATE.GUB", "old\n");
    {
      FileSizeLimit limit(10000);
      Rewritten(Path("STATE.GUB"), std::vector<std::string>(1000, std::string(99, 'n')),
                keepBackup);
    }
    EXPECT_EQ(IOResult(), kIoWriteError) << keepBackup;
    EXPECT_EQ(Get("STATE.GUB"), "old\n") << keepBackup;
    EXPECT_EQ(Listing(), "STATE.GUB") << keepBackup;
  }
}

TEST_F(FilesTest, ADirectoryInPlaceOfTheFileFailsTheRewrite) {
  std::filesystem::create_directory(Path("STATE.GUB"));
  TextFile f;
  Assign(f, Path("STATE.GUB"));
  Rewrite(f);
  EXPECT_EQ(IOResult(), kIoAccessDenied);
  WriteLn(f, "x");
  EXPECT_EQ(IOResult(), kIoNotOpen);
  EXPECT_EQ(Listing(), "STATE.GUB");
  EXPECT_TRUE(std::filesystem::is_directory(Path("STATE.GUB")));
}

// A pipe nobody reads in place of a file the program writes fails the
// write at once (access denied), whether rewritten alone, in a group,
// whole or appended to: nothing waits for a reader. Each name is one the
// program writes.
TEST_F(FilesTest, APipeWithoutAReaderFailsTheWriteAtOnce) {
  for (const char* name : {"QX.PCK", "S001Z001.MLD", "G001S001.MSG", "G001S001.Z01",
                           "S001Z001.BEF", "BLOCK.TXT", "GUBNAMF"}) {
    const std::string path = Path(name);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << name;
    for (bool joinGroup : {false, true}) {
      EXPECT_TRUE(test::InBoundedChild([&] {
        TextFile f;
        Assign(f, path);
        f.joinGroup = joinGroup;
        Rewrite(f);
        return f.mode == TextFile::Mode::Closed && IOResult() == kIoAccessDenied;
      })) << name << (joinGroup ? " in a group" : "");
    }
    EXPECT_TRUE(test::InBoundedChild([&] {
      WriteAllBytes(path, "bytes\n", true);
      return IOResult() == kIoAccessDenied;
    })) << "whole " << name;
    EXPECT_TRUE(test::InBoundedChild([&] {
      TextFile f;
      Assign(f, path);
      Append(f);
      return f.mode == TextFile::Mode::Closed && IOResult() == kIoAccessDenied;
    })) << "appended " << name;
    EXPECT_EQ(Listing(), name);
    std::filesystem::remove(path);
  }
}

// A device or a pipe that someone reads is written directly, as named,
// rewritten or appended to.
TEST_F(FilesTest, ADeviceOrAReadPipeIsWrittenDirectly) {
  ASSERT_EQ(mkfifo(Path("PIPE.TXT").c_str(), 0600), 0);
  const int reader = open(Path("PIPE.TXT").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const std::string& name : {Path("PIPE.TXT"), std::string("/dev/null")}) {
    EXPECT_TRUE(test::InBoundedChild([&] {
      Rewritten(name, {"line"});
      return IOResult() == 0;
    })) << name;
    EXPECT_TRUE(test::InBoundedChild([&] {
      TextFile f;
      Assign(f, name);
      Append(f);
      WriteLn(f, "more");
      Close(f);
      return IOResult() == 0;
    })) << "appended " << name;
  }
  char bytes[16] = {};
  EXPECT_EQ(read(reader, bytes, sizeof bytes), 10);
  EXPECT_STREQ(bytes, "line\nmore\n");
  close(reader);
  EXPECT_EQ(Listing(), "PIPE.TXT");
}

// An append to a pipe that someone reads waits for the reader as any write
// to a pipe does: far more than the pipe holds arrives whole.
TEST_F(FilesTest, AnAppendToAReadPipeWritesEveryByte) {
  const std::string path = Path("GUBNAMF");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int holder = open(path.c_str(), O_WRONLY);  // no end of the pipe before the writer's
  ASSERT_GE(holder, 0);
  ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
  const std::string line(99, 'n');
  const std::size_t lines = 2000;  // 200,000 bytes: three times what a pipe holds
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    alarm(10);
    close(reader);
    TextFile f;
    Assign(f, path);
    Append(f);
    close(holder);
    for (std::size_t i = 0; i < lines; ++i) WriteLn(f, line);
    Close(f);
    _exit(IOResult() == 0 ? 0 : 1);
  }
  close(holder);
  std::string got;
  char bytes[65536];
  for (ssize_t n; (n = read(reader, bytes, sizeof bytes)) != 0;) {
    if (n > 0) got.append(bytes, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(reader);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::string expected;
  for (std::size_t i = 0; i < lines; ++i) expected += line + "\n";
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
}

TEST_F(FilesTest, ABackupThatCannotBeDeletedKeepsTheOldFile) {
  Put("STATE.GUB", "old\n");
  std::filesystem::create_directory(Path("STATE.BAK"));
  Put("STATE.BAK/inside", "");
  Rewritten(Path("STATE.GUB"), {"new"}, true);
  EXPECT_EQ(IOResult(), kIoAccessDenied);
  EXPECT_EQ(Get("STATE.GUB"), "old\n");
  EXPECT_EQ(Listing(), "STATE.BAK STATE.GUB");
}

TEST_F(FilesTest, AnOpenRewriteThatIsDroppedIsNeverCommitted) {
  Put("STATE.GUB", "old\n");
  {
    TextFile f;
    Assign(f, Path("STATE.GUB"));
    Rewrite(f);
    WriteLn(f, "half");
  }
  EXPECT_EQ(Get("STATE.GUB"), "old\n");
  EXPECT_EQ(Listing(), "STATE.GUB");
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// Two programs rewrite one file at the same time: the second one's rewrite
// leaves the first one's temporary file, which then takes the name; only the
// leftover of a process that has ended goes.
TEST_F(FilesTest, ARewriteLeavesTheTemporaryFileOfAProcessStillRunning) {
  Put("GUBEXPL.PHX", "old\n");
  const std::string orphan = ".GUBEXPL.PHX.gubtmp." + std::to_string(EndedProcess()) + ".1";
  Put(orphan, "half");
  Put(orphan + "b", "old\n");
  int opened[2], go[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(go), 0);
  const std::string path = Path("GUBEXPL.PHX");
  const pid_t first = fork();
  ASSERT_NE(first, -1);
  if (first == 0) {
    TextFile f;
    Assign(f, path);
    Rewrite(f);
    WriteLn(f, "first");
    char c = 0;
    const bool synced = write(opened[1], "o", 1) == 1 && read(go[0], &c, 1) == 1;
    Close(f);
    _exit(synced && IOResult() == 0 ? 0 : 1);
  }
  char c = 0;
  ASSERT_EQ(read(opened[0], &c, 1), 1);
  Rewritten(path, {"second"});
  EXPECT_EQ(IOResult(), 0);
  EXPECT_FALSE(Exists(orphan));
  EXPECT_FALSE(Exists(orphan + "b"));
  EXPECT_EQ(Get("GUBEXPL.PHX"), "second\n");
  ASSERT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first rewrite failed";
  EXPECT_EQ(Get("GUBEXPL.PHX"), "first\n");
  EXPECT_EQ(Listing(), "GUBEXPL.PHX");
  for (int fd : {opened[0], opened[1], go[0], go[1]}) close(fd);
}

// ---- Rewrites that take their names together --------------------------------------

// A rewrite of path into the pending group.
void Grouped(const std::string& path, const std::string& line, bool keepBackup = false) {
  TextFile f;
  Assign(f, path);
  f.keepBackup = keepBackup;
  f.joinGroup = true;
  Rewrite(f);
  WriteLn(f, line);
  Close(f);
}

TEST_F(FilesTest, AGroupTakesItsNamesOnlyAtItsCommit) {
  Put("S001Z002.GUB", "old state\n");
  Put("S001Z002.MLD", "old messages\n");
  Grouped(Path("S001Z002.GUB"), "new state", true);
  Grouped(Path("S001Z002.MLD"), "new messages");
  Grouped(Path("S001Z002.BEF"), "new orders");
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("S001Z002.GUB"), "old state\n");  // nothing yet
  EXPECT_EQ(Get("S001Z002.MLD"), "old messages\n");
  EXPECT_FALSE(Exists("S001Z002.BEF"));
  EXPECT_TRUE(CommitGroup());
  EXPECT_EQ(Get("S001Z002.GUB"), "new state\n");
  EXPECT_EQ(Get("S001Z002.BAK"), "old state\n");
  EXPECT_EQ(Get("S001Z002.MLD"), "new messages\n");
  EXPECT_EQ(Get("S001Z002.BEF"), "new orders\n");
  EXPECT_EQ(Listing(), "S001Z002.BAK S001Z002.BEF S001Z002.GUB S001Z002.MLD");
  EXPECT_TRUE(CommitGroup());  // an empty group commits nothing
}

TEST_F(FilesTest, ADroppedGroupChangesNothing) {
  Put("S001Z002.MLD", "old messages\n");
  Grouped(Path("S001Z002.GUB"), "new state", true);
  Grouped(Path("S001Z002.MLD"), "new messages");
  DiscardGroup();
  EXPECT_EQ(Listing(), "S001Z002.MLD");
  EXPECT_EQ(Get("S001Z002.MLD"), "old messages\n");
  EXPECT_TRUE(CommitGroup());
  EXPECT_EQ(Listing(), "S001Z002.MLD");
}

TEST_F(FilesTest, AGroupLiesInOneDirectory) {
  std::filesystem::create_directory(Path("other"));
  Grouped(Path("A.GUB"), "a");
  Grouped(Path("other/B.MLD"), "b");
  EXPECT_EQ(IOResult(), kIoNotSameDevice);
  DiscardGroup();
  EXPECT_EQ(Listing(), "other");
}

// A stop after the journal: the next FinishGroups renames what is left; a
// stop before it: FinishGroups removes the staged files.
TEST_F(FilesTest, FinishingCompletesAJournalAndDropsWhatHasNone) {
  Put("A.GUB", "old a\n");
  Put(".A.GUB.gubneu", "new a\n");
  Put(".B.MLD.gubneu", "new b\n");
  Put(".gubgruppe", "BA.GUB\n-B.MLD\n-C.BEF\n");  // C was renamed before the stop
  Put("C.BEF", "new c\n");
  FinishGroups(dir_);
  EXPECT_EQ(Listing(), "A.BAK A.GUB B.MLD C.BEF");
  EXPECT_EQ(Get("A.GUB"), "new a\n");
  EXPECT_EQ(Get("A.BAK"), "old a\n");
  EXPECT_EQ(Get("B.MLD"), "new b\n");
  Put(".A.GUB.gubneu", "newer a\n");
  Put(".A.GUB.gubneub", "");
  FinishGroups(dir_);
  EXPECT_EQ(Listing(), "A.BAK A.GUB B.MLD C.BEF");
  EXPECT_EQ(Get("A.GUB"), "new a\n");
}

// A journal names files of its own directory only: a line with a path
// (up, absolute, down; '\\' separating as '/' does) is passed over and
// nothing outside changes.
TEST_F(FilesTest, AJournalActsOnlyOnNamesInItsOwnDirectory) {
  const std::string outside = Path("outside.txt");
  std::filesystem::create_directories(Path("spiel/sub"));
  Put("outside.txt", "mine\n");
  Put(".outside.txt.gubneu", "hostile\n");
  Put("spiel/sub/inner.txt", "inner\n");
  Put("spiel/sub/.inner.txt.gubneu", "hostile\n");
  Put("spiel/..\\outside.txt", "inner\n");
  Put("spiel/.A.GUB.gubneu", "new a\n");
  Put("spiel/.gubgruppe",
      "-../outside.txt\nB../outside.txt\nB..\\outside.txt\n-..\\outside.txt\n-" + outside +
          "\n-sub/inner.txt\n-..\n-A.GUB\n");
  FinishGroups(Path("spiel"));
  EXPECT_EQ(Get("outside.txt"), "mine\n");
  EXPECT_EQ(Get(".outside.txt.gubneu"), "hostile\n");
  EXPECT_FALSE(Exists("outside.BAK"));
  EXPECT_FALSE(Exists("OUTSIDE.BAK"));
  EXPECT_EQ(Get("spiel/..\\outside.txt"), "inner\n");
  EXPECT_EQ(Get("spiel/sub/inner.txt"), "inner\n");
  EXPECT_EQ(Get("spiel/A.GUB"), "new a\n");
  EXPECT_FALSE(Exists("spiel/.gubgruppe"));
}

// The program's body opens a rewrite of path, writes, and leaves as leave() does.
void RewriteAndLeave(const std::string& path, void (*leave)()) {
  char name[] = "gub";
  char* argv[] = {name, nullptr};
  RunMain(1, argv, [&] {
    TextFile f;
    Assign(f, path);
    Rewrite(f);
    WriteLn(f, std::string(100000, 'x'));
    leave();
  });
}

// A program that ends while a rewrite is open: by a signal or the fatal
// path, the temporary file goes with it and the old file stays.
TEST_F(FilesTest, LeavingDuringARewriteRemovesItsTemporaryFile) {
  struct Case {
    const char* how;
    void (*leave)();
    int exitCode;
  };
  const Case cases[] = {
      {"SIGTERM", [] { raise(SIGTERM); }, 128 + SIGTERM},
      {"SIGHUP", [] { raise(SIGHUP); }, 128 + SIGHUP},
      {"internal error", [] { ThrowProgramError("Fehler"); }, 2},
  };
  for (const Case& c : cases) {
    Put("STATE.GUB", "old\n");
    const std::string path = Path("STATE.GUB");
    EXPECT_EXIT(RewriteAndLeave(path, c.leave), ::testing::ExitedWithCode(c.exitCode), "")
        << c.how;
    EXPECT_EQ(Get("STATE.GUB"), "old\n") << c.how;
    EXPECT_EQ(Listing(), "STATE.GUB") << c.how;
  }
}

// Whether the directory holds a temporary file of a rewrite.
bool HoldsTemporary(const std::string& dir) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(".gubtmp.") != std::string::npos) return true;
  return false;
}

// SIGTERM arrives the instant the call that creates a rewrite's temporary
// file returns, before the program runs on: the file goes all the same. The
// child is traced to stop it at each system call's entry and exit.
TEST_F(FilesTest, ATermSignalAsTheTemporaryFileIsCreatedRemovesIt) {
  Put("STATE.GUB", "old\n");
  const std::string path = Path("STATE.GUB");
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
    raise(SIGSTOP);
    RewriteAndLeave(path, [] {});
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFEXITED(status)) GTEST_SKIP() << "processes cannot be traced here";
  bool signalled = false;
  while (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0 &&
         waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    if (!HoldsTemporary(dir_)) continue;
    // The first stop that sees the file is the exit of the call that made it.
    kill(child, SIGTERM);
    ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    signalled = waitpid(child, &status, 0) == child;
    break;
  }
  if (!signalled && WIFSTOPPED(status)) {  // still held: the trace failed
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  ASSERT_TRUE(signalled) << "no temporary file seen";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_EQ(Get("STATE.GUB"), "old\n");
  EXPECT_EQ(Listing(), "STATE.GUB");
}

TEST_F(FilesTest, WholeFilesRoundTripTheirBytes) {
  std::string bytes("\0\r\n\x1A\xFF", 5);
  WriteAllBytes(Path("RAW.DAT"), bytes);
  EXPECT_EQ(ReadAllBytes(Path("raw.dat")), bytes);
  WriteAllBytes(Path("RAW.DAT"), "second", true);
  EXPECT_EQ(Get("RAW.DAT"), "second");
  EXPECT_EQ(Get("RAW.BAK"), bytes);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadAllBytes(Path("NONE.DAT")), "");
  EXPECT_EQ(IOResult(), kIoFileNotFound);
}

// The size is the opened file's (sparse files of any size cost no disk); a
// file of the process table says 0 and is refused once its bytes pass the limit.
TEST_F(FilesTest, AFileLargerThanTheLimitIsRefusedUnread) {
  constexpr off_t kGB = off_t{1} << 30;
  constexpr std::size_t kLimit = std::size_t{256} << 20;
  struct Case {
    const char* what;
    off_t size;  // of a sparse file; -1: /proc/self/status
    std::size_t limit;
    bool refused;
  };
  const Case cases[] = {
      {"100 GB", 100 * kGB, kLimit, true},
      {"4 GB", 4 * kGB, kLimit, true},
      {"a byte over the limit", 11, 10, true},
      {"the limit itself", 10, 10, false},
      {"an empty file", 0, 0, false},
      {"a size of 0, more bytes than the limit", -1, 64, true},
      {"a size of 0, fewer bytes than the limit", -1, kLimit, false},
  };
  for (const Case& c : cases) {
    const std::string name = c.size < 0 ? "/proc/self/status" : Path("BIG.TXT");
    if (c.size >= 0 && !test::MakeSparseFile(name, c.size)) {
      GTEST_SKIP() << "no sparse file of " << c.what << ": " << std::strerror(errno);
    }
    const test::PeakMemory peak;
    bool tooLarge = !c.refused;
    const std::string bytes = ReadAllBytes(name, c.limit, tooLarge);
    EXPECT_EQ(tooLarge, c.refused) << c.what;
    EXPECT_EQ(IOResult(), 0) << c.what;
    if (c.refused) {
      EXPECT_EQ(bytes, "") << c.what;
    } else if (c.size >= 0) {
      EXPECT_EQ(bytes, std::string(c.size, '\0')) << c.what;
    } else {
      EXPECT_NE(bytes.find("VmRSS:"), std::string::npos) << c.what;
    }
    if (peak.Known()) {
      EXPECT_LT(peak.Growth(), static_cast<long>(kLimit)) << c.what;
    }
  }
}

// Reset and the whole read without a limit: a file larger than the memory
// left is not enough memory before a byte of it is read (sparse files of any
// size cost no disk); a file that fits reads as before.
TEST_F(FilesTest, WholeReadsRefuseAFileLargerThanTheMemoryLeft) {
  constexpr off_t kGB = off_t{1} << 30;
  constexpr long kMB = 1L << 20;
  struct Case {
    const char* what;
    off_t size;
    long left;  // the memory budget left
    bool refused;
  };
  const Case cases[] = {
      {"100 GB", 100 * kGB, 256 * kMB, true},
      {"2 MB with 1 MB left", 2 * kMB, kMB, true},
      {"1000 bytes with 1 MB left", 1000, kMB, false},
  };
  for (const Case& c : cases) {
    if (!test::MakeSparseFile(Path("BIG.TXT"), c.size)) {
      GTEST_SKIP() << "no sparse file of " << c.what << ": " << std::strerror(errno);
    }
    SetMemoryBudget(c.left);
    const test::PeakMemory peak;
    TextFile f;
    Assign(f, Path("big.txt"));
    Reset(f);
    EXPECT_EQ(IOResult(), c.refused ? kIoOutOfMemory : 0) << c.what;
    EXPECT_EQ(f.mode == TextFile::Mode::Input, !c.refused) << c.what;
    EXPECT_EQ(f.data.size(), c.refused ? 0 : static_cast<std::size_t>(c.size)) << c.what;
    const std::string bytes = ReadAllBytes(Path("BIG.TXT"));
    EXPECT_EQ(IOResult(), c.refused ? kIoOutOfMemory : 0) << c.what;
    EXPECT_EQ(bytes.size(), c.refused ? 0 : static_cast<std::size_t>(c.size)) << c.what;
    if (peak.Known()) {
      EXPECT_LT(peak.Growth(), 64 * kMB) << c.what;
    }
  }
}

// A copy goes through the safe rewrite: the bytes whole, in pieces of every
// size and a final ^Z kept, or on failure the target as it was and no file
// left beside it.
TEST_F(FilesTest, ACopyIsWholeOrLeavesTheTargetAsItWas) {
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 251);
  bytes += '\x1A';
  Put("SRC.DAT", bytes);
  Put("DST.DAT", "alt");
  CopyFile(Path("src.dat"), Path("DST.DAT"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("DST.DAT"), bytes);
  CopyFile(Path("SRC.DAT"), Path("NEU.DAT"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("NEU.DAT"), bytes);

  std::filesystem::create_directory(Path("DIR"));
  const std::pair<std::string, uint16_t> refused[] = {
      {Path("NONE.DAT"), kIoFileNotFound}, {Path("DIR"), kIoAccessDenied}, {"PRN", kIoAccessDenied}};
  for (const auto& [from, code] : refused) {
    Put("DST.DAT", "alt");
    CopyFile(from, Path("DST.DAT"));
    EXPECT_EQ(IOResult(), code) << from;
    EXPECT_EQ(Get("DST.DAT"), "alt") << from;
  }
  {
    FileSizeLimit limit(100000);  // a disk that fills while the copy is made
    CopyFile(Path("SRC.DAT"), Path("DST.DAT"));
  }
  EXPECT_EQ(IOResult(), kIoWriteError);
  EXPECT_EQ(Get("DST.DAT"), "alt");
  EXPECT_EQ(Listing(), "DIR DST.DAT NEU.DAT SRC.DAT");
}

// ---- Input/output result ---------------------------------------------------

TEST_F(FilesTest, FailuresLeaveTheirCodes) {
  TextFile f;
  Assign(f, Path("NONE.TXT"));
  Reset(f);
  EXPECT_EQ(IOResult(), kIoFileNotFound);
  EXPECT_EQ(IOResult(), 0);  // read and cleared

  Assign(f, Path("NODIR/NONE.TXT"));
  Reset(f);
  EXPECT_EQ(IOResult(), kIoPathNotFound);
  Rewrite(f);
  EXPECT_EQ(IOResult(), kIoPathNotFound);

  EXPECT_EQ(ReadLn(f), "");
  EXPECT_EQ(IOResult(), kIoNotOpen);
  Close(f);
  EXPECT_EQ(IOResult(), kIoNotOpen);

  Assign(f, Path("OUT.TXT"));
  Rewrite(f);
  ReadLn(f);
  EXPECT_EQ(IOResult(), kIoNotOpenForInput);
  Close(f);
  Reset(f);
  Write(f, "x");
  EXPECT_EQ(IOResult(), kIoNotOpenForOutput);
  Close(f);

  // The first failure stays pending until it is read.
  Erase(Path("NONE.TXT"));
  ChDir(Path("NODIR"));
  EXPECT_EQ(IOResult(), kIoFileNotFound);
  ChDir(Path("NODIR"));
  EXPECT_EQ(IOResult(), kIoPathNotFound);
}

TEST_F(FilesTest, DirectoryServices) {
  MkDir(Path("SUB"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_TRUE(DirectoryExists(Path("sub")));
  MkDir(Path("SUB"));
  EXPECT_EQ(IOResult(), kIoAccessDenied);

  Put("SUB/A.TXT", "a");
  RmDir(Path("SUB"));
  EXPECT_EQ(IOResult(), kIoAccessDenied);  // not empty
  EXPECT_FALSE(FileExists(Path("SUB")));   // a directory is no file

  Rename(Path("SUB/a.txt"), Path("SUB/B.TXT"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("SUB/B.TXT"), "a");
  Put("SUB/C.TXT", "c");
  Rename(Path("SUB/B.TXT"), Path("SUB/c.txt"));  // never replaces a file
  EXPECT_EQ(IOResult(), kIoAccessDenied);
  EXPECT_EQ(Get("SUB/B.TXT"), "a");
  EXPECT_EQ(Get("SUB/C.TXT"), "c");
  Rename(Path("SUB/NONE.TXT"), Path("SUB/D.TXT"));
  EXPECT_EQ(IOResult(), kIoFileNotFound);

  Erase(Path("SUB/b.txt"));
  Erase(Path("SUB/C.TXT"));
  EXPECT_EQ(IOResult(), 0);
  RmDir(Path("SUB"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_FALSE(DirectoryExists(Path("SUB")));
  RmDir(Path("SUB"));
  EXPECT_EQ(IOResult(), kIoPathNotFound);

  EXPECT_GT(DiskFree(dir_), 0);
  EXPECT_EQ(DiskFree(Path("NODIR")), -1);
}

TEST_F(FilesTest, CurrentDirectoryAndExpansion) {
  std::string before = GetDir();
  std::filesystem::create_directory(Path("GAME"));
  ChDir(Path("game"));
  EXPECT_EQ(IOResult(), 0);
  std::string here = std::filesystem::canonical(Path("GAME")).string();
  EXPECT_EQ(GetDir(), here);
  EXPECT_EQ(FExpand("S001Z001.GUB"), here + "/S001Z001.GUB");
  EXPECT_EQ(FExpand("..\\x\\.\\y\\..\\Z.TXT"),
            std::filesystem::path(here).parent_path().string() + "/x/Z.TXT");
  EXPECT_EQ(FExpand("/a//b/../c/"), "/a/c");
  EXPECT_EQ(FExpand("/.."), "/");
  ChDir(before);
  EXPECT_EQ(GetDir(), before);
  EXPECT_EQ(IOResult(), 0);
}

// ---- Finding files ---------------------------------------------------------

TEST(MaskTest, DosMasksMatchNameAndExtensionIgnoringCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"S001Z002.GUB", "S???Z*.*", true},
      {"s001z002.gub", "S???Z*.GUB", true},
      {"S01Z002.GUB", "S???Z*.*", false},
      {"S001Z002.GUB", "*.BEF", false},
      {"GUBKONF.KFG", "*.KFG", true},
      {"GUBKONF.KFGX", "*.KFG", false},
      {"GUBKONF.KF", "*.KFG", false},
      {"README", "*.*", true},
      {"README", "*", true},
      {"A.TXT", "*", false},      // no point in the mask: no extension
      {"A.TXT", "A?.TXT", true},  // '?' at the end of its part matches nothing too
      {"AB.TXT", "A?.TXT", true},
      {"ABC.TXT", "A?.TXT", false},
      {"AB.TXT", "?B.TXT", true},
      {"B.TXT", "?B.TXT", false},
      {"x.tar.gz", "*.GZ", true},
      {"GUBKV.LOG", "GUB*.L?G", true},
      {"grün.txt", "GRÜ*.*", true},
      {"..", "*.*", true},
      {"..", "*.GUB", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
  }
}

// Masks with many stars against long names: each is answered at once (a
// matcher that tries every split of the name would take hours on them).
TEST(MaskTest, RunsOfStarsAgainstLongNames) {
  const std::string az = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string stars15(15, '*'), stars40(40, '*');
  std::string eachLetter;  // "*A*B*...*Z*"
  for (char c : az) eachLetter += std::string("*") + c;
  eachLetter += "*";
  std::string manyA;  // "*A" fifteen times
  for (int i = 0; i < 15; ++i) manyA += "*A";
  const std::string a60(60, 'A');
  std::string eachOne = "?";  // 26 times '?', a star between each two
  for (int i = 1; i < 26; ++i) eachOne += "*?";
  struct Case {
    std::string name, mask;
    bool matches;
  } cases[] = {
      {az, stars15 + "Q", false},
      {az, stars15 + "Z", true},
      {"abcdefghijklmnopqrstuvwxyz", stars15 + "z", true},  // case ignored
      {az, stars40 + "Q" + stars40, true},
      {az, stars40 + "Q" + stars40 + "!", false},
      {az, eachLetter, true},
      {az, eachLetter + "Z", false},
      {az.substr(0, 25), eachLetter, false},
      {a60 + "B", manyA + "*B", true},
      {a60, manyA + "*B", false},
      {a60, manyA + "?", true},
      {std::string(14, 'A'), manyA, false},
      {az, eachOne, true},
      {az, eachOne + "*Q", false},
      {az.substr(0, 25) + "Q", eachOne + "*Q", false},
      {az + "Q", eachOne + "*Q", true},
      {az, stars15 + "?????", true},   // '?' at the end matches nothing too
      {"ABCD", "A" + stars15 + "??????", true},
      {"ABCD", "A" + stars15 + "??????X", false},
      {"X." + az, "X." + stars15 + "Q", false},
      {"X." + az, "*." + stars15 + "Z", true},
      {az + ".TXT", stars40 + "M" + stars40 + ".T*T", true},
      {az + ".TXT", stars40 + "M" + stars40 + ".T*Q", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
  }
}

TEST_F(FilesTest, FindFilesListsMatchingEntriesSorted) {
  Put("S001Z002.GUB", "22");
  Put("s001z001.gub", "1");
  Put("S001Z001.BEF", "");
  Put(".hidden.GUB", "");
  std::filesystem::create_directory(Path("SUB"));
  DateTime when{2003, 4, 5, 6, 7, 8, 0, 6};
  SetFileTime(Path("S001Z002.GUB"), when);

  std::vector<DirEntry> found = FindFiles(dir_, "*.GUB");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "S001Z002.GUB");
  EXPECT_EQ(found[0].size, 2);
  EXPECT_FALSE(found[0].isDirectory);
  EXPECT_EQ(PackTime(found[0].time), PackTime(when));
  EXPECT_EQ(found[1].name, "s001z001.gub");

  std::vector<std::string> all;
  for (const DirEntry& e : FindFiles(dir_ + "/", "*.*")) {
    all.push_back(e.name + (e.isDirectory ? "/" : ""));
  }
  EXPECT_EQ(all, (std::vector<std::string>{"./", "../", "S001Z001.BEF", "S001Z002.GUB", "SUB/",
                                           "s001z001.gub"}));
  EXPECT_EQ(IOResult(), 0);

  EXPECT_TRUE(FindFiles(Path("NODIR"), "*.*").empty());
  EXPECT_EQ(IOResult(), kIoPathNotFound);
}

// ---- Times -----------------------------------------------------------------

TEST(PackedTimeTest, PacksIntoTheDosLayout) {
  EXPECT_EQ(PackTime(DateTime{2024, 5, 17, 13, 45, 30, 0, 5}), 0x58B16DAF);
  // Odd seconds lose their last bit; hundredths are not kept.
  EXPECT_EQ(PackTime(DateTime{2024, 5, 17, 13, 45, 31, 99, 5}), 0x58B16DAF);
  EXPECT_EQ(PackTime(DateTime{1980, 1, 1, 0, 0, 0, 0, 2}), 0x00210000);
  EXPECT_EQ(PackTime(DateTime{1975, 6, 1, 12, 0, 0, 0, 0}), 0x00210000);
  EXPECT_EQ(static_cast<uint32_t>(PackTime(DateTime{2050, 12, 31, 23, 59, 58, 0, 6})), 0x8D9FBF7Du);
  EXPECT_EQ(PackTime(DateTime{2200, 1, 1, 0, 0, 0, 0, 0}),
            PackTime(DateTime{2107, 12, 31, 23, 59, 58, 0, 0}));
}

TEST(PackedTimeTest, UnpackingGivesTheTimeBack) {
  DateTime cases[] = {
      {1980, 1, 1, 0, 0, 0, 0, 2},      {1999, 12, 31, 23, 59, 58, 0, 5},
      {2024, 2, 29, 12, 30, 44, 0, 4},  {2050, 12, 31, 23, 59, 58, 0, 6},
      {2107, 12, 31, 23, 59, 58, 0, 6},
  };
  for (const DateTime& t : cases) {
    DateTime u = UnpackTime(PackTime(t));
    EXPECT_EQ((std::vector<int>{u.year, u.month, u.day, u.hour, u.minute, u.second, u.dayOfWeek}),
              (std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfWeek}))
        << t.year;
  }
}

TEST_F(FilesTest, FileTimesAreSetAndRead) {
  Put("T.TXT", "");
  SetFileTime(Path("t.txt"), DateTime{2001, 2, 3, 4, 5, 7, 0, 6});
  DateTime t = FileTime(Path("T.TXT"));
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfWeek}),
            (std::vector<int>{2001, 2, 3, 4, 5, 7, 6}));
  t = FileTime(Path("NONE.TXT"));
  EXPECT_EQ(IOResult(), kIoFileNotFound);
  EXPECT_EQ(PackTime(t), PackTime(DateTime{}));
}

TEST_F(FilesTest, FileStampGivesSizeAndTimeInOneCall) {
  Put("S.TXT", "12345");
  SetFileTime(Path("S.TXT"), DateTime{2001, 2, 3, 4, 5, 7, 0, 6});
  int64_t size = -1;
  DateTime t;
  ASSERT_TRUE(FileStamp(Path("s.txt"), size, t));  // found in any case
  EXPECT_EQ(size, 5);
  EXPECT_EQ(PackTime(t), PackTime(DateTime{2001, 2, 3, 4, 5, 7, 0, 6}));
  EXPECT_FALSE(FileStamp(Path("NONE.TXT"), size, t));
  EXPECT_FALSE(FileStamp(dir_, size, t));  // a directory is no file
  EXPECT_EQ(IOResult(), 0);
}

// ---- Critical errors -------------------------------------------------------

struct HandlerLog {
  int calls = 0;
  int code = -1;
  std::string device;
  Access access = Access::Read;
  CriticalAnswer later = CriticalAnswer::Fail;  // the answer after two retries
};
HandlerLog handlerLog;

CriticalAnswer RetryTwice(int code, const std::string& device, Access access) {
  ++handlerLog.calls;
  handlerLog.code = code;
  handlerLog.device = device;
  handlerLog.access = access;
  return handlerLog.calls <= 2 ? CriticalAnswer::Retry : handlerLog.later;
}

class CriticalErrorTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    handlerLog = HandlerLog{};
    old_ = SetCriticalErrorHandler(RetryTwice);
  }
  void TearDown() override {
    SetCriticalErrorHandler(old_);
    TempDirTest::TearDown();
  }
  CriticalErrorHandler old_ = nullptr;
};

// /dev/full is a device that is always full.
void WriteToFullDevice() {
  TextFile f;
  Assign(f, "/dev/full");
  Rewrite(f);
  WriteLn(f, "x");
  Close(f);
}

TEST_F(CriticalErrorTest, ADeviceErrorIsOfferedToTheHandlerAndRetried) {
  WriteToFullDevice();
  EXPECT_EQ(handlerLog.calls, 3);
  EXPECT_EQ(handlerLog.code, kCritWriteFault);
  EXPECT_EQ(handlerLog.device, "/dev/full");
  EXPECT_EQ(handlerLog.access, Access::Write);
  EXPECT_EQ(IOResult(), kIoWriteError);
}

TEST_F(CriticalErrorTest, AnIgnoredDeviceErrorLeavesNoCode) {
  handlerLog.later = CriticalAnswer::Ignore;
  WriteToFullDevice();
  EXPECT_EQ(handlerLog.calls, 3);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(CriticalErrorTest, WithoutAHandlerADeviceErrorFails) {
  SetCriticalErrorHandler(nullptr);
  WriteToFullDevice();
  EXPECT_EQ(IOResult(), kIoWriteError);
  EXPECT_EQ(handlerLog.calls, 0);
}

TEST_F(CriticalErrorTest, AMissingFileIsNoDeviceError) {
  TextFile f;
  Assign(f, Path("NONE.TXT"));
  Reset(f);
  EXPECT_EQ(IOResult(), kIoFileNotFound);
  EXPECT_EQ(handlerLog.calls, 0);
}

}  // namespace
}  // namespace gub::platform
