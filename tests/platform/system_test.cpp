// The largest free heap block against the budget, the program's allocation
// and the system's limits; the way out when the memory runs short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <unistd.h>

#include "platform/process.h"
#include "platform/system.h"

namespace gub::platform {
namespace {

constexpr long kMegabyte = 1024L * 1024;

class MemoryBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = MaxAvail(); }
  void TearDown() override { SetMemoryBudget(saved_); }
  long saved_ = 0;
};

// Bytes written, so that the allocation is really made.
std::unique_ptr<char[]> Block(long bytes) {
  std::unique_ptr<char[]> p(new char[static_cast<std::size_t>(bytes)]);
  for (long i = 0; i < bytes; i += 4096) p[i] = 1;
  return p;
}

TEST_F(MemoryBudgetTest, FallsAsTheProgramAllocatesAndRisesWhenItFrees) {
  SetMemoryBudget(16 * kMegabyte);
  const long before = MaxAvail();
  EXPECT_LE(before, 16 * kMegabyte);
  EXPECT_GT(before, 15 * kMegabyte);
  std::unique_ptr<char[]> block = Block(4 * kMegabyte);
  const long holding = MaxAvail();
  EXPECT_LE(holding, before - 4 * kMegabyte);
  EXPECT_GT(holding, before - 5 * kMegabyte);
  block.reset();
  EXPECT_GE(MaxAvail(), holding + 4 * kMegabyte);
  // Beyond the budget nothing is left.
  block = Block(17 * kMegabyte);
  EXPECT_EQ(MaxAvail(), 0);
}

TEST_F(MemoryBudgetTest, NeverMoreThanTheSystemOffers) {
  SetMemoryBudget(LONG_MAX);
  EXPECT_LT(MaxAvail(), LONG_MAX / 2);
  EXPECT_GE(MemAvail(), MaxAvail());
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer cannot run under a limit
// Under an address-space limit 32 MB above what the program uses, with no
// budget to speak of: exit code 0 when the largest block is what the limit
// leaves.
void UnderALimit() {
  unsigned long long pages = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr || std::fscanf(f, "%llu", &pages) != 1) std::_Exit(3);
  std::fclose(f);
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 32 * kMegabyte;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(4);
  SetMemoryBudget(LONG_MAX);
  const long left = MaxAvail();
  std::_Exit(left > 16 * kMegabyte && left <= 32 * kMegabyte ? 0 : 1);
}

TEST(MemoryBudgetDeathTest, TheAddressSpaceLimitBoundsIt) {
  EXPECT_EXIT(UnderALimit(), ::testing::ExitedWithCode(0), "");
}
#endif

TEST(RunMainDeathTest, MemoryRunningOutEndsWithItsMessage) {
  char name[] = "gub";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(RunMain(1, argv, [] { throw std::bad_alloc(); }), ::testing::ExitedWithCode(2),
              "^Speicher voll!\n$");
}

// Started with SIGCHLD ignored, as a parent may leave it: the program sees
// its children's exit statuses all the same.
TEST(RunMainDeathTest, AnInheritedIgnoredSigchldIsPutBack) {
  char name[] = "gub";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(
      {
        signal(SIGCHLD, SIG_IGN);
        RunMain(1, argv, [] {
          ExecWords("/bin/sh", {"-c", "exit 7"});
          Halt(ExitStatus());
        });
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace gub::platform
