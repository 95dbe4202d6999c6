// Saving the largest game is stopped at each of its system calls in turn,
// in a child process that dies there as a killed program would: after
// every stop the name holds the old or the new game whole, with at most its
// one backup, and the next save leaves nothing else behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "game/dekl.h"
#include "game/ldsav.h"
#include "platform/files.h"
#include "support/largest_game.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace gub {
namespace {

constexpr int kStopped = 77;
int stepsToGo = 0;

// Dies just before the chosen system call, as a kill at that instant.
int DieAtChosenStep(const char* what) {
  if (--stepsToGo == 0) _exit(kStopped);
  return test::SkipFlushesToDisk(what);
}

class SafeSaveTest : public test::TempDirTest {
 protected:
  void TearDown() override {
    ResetGameTables();
    TempDirTest::TearDown();
  }

  // Saves the game in memory in a child stopped before its step-th system
  // call; true when the child was stopped, false when it finished first.
  bool SaveStoppedAt(int step, const std::string& file) {
    pid_t child = fork();
    if (child == 0) {
      stepsToGo = step;
      platform::SetFileFaultHook(DieAtChosenStep);
      bool ok = false;
      LowLevelSave(file, ok);
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == kStopped || WEXITSTATUS(status) == 0) << step;
    return WEXITSTATUS(status) == kStopped;
  }

  std::string SavedBytes(const std::string& name) {
    bool ok = false;
    LowLevelSave(Path(name), ok);
    EXPECT_TRUE(ok);
    return Get(name);
  }

  // The file loads and holds the game of the turn.
  void ExpectLoads(const std::string& name, int32_t turn) {
    bool ok = false;
    LowLevelLoad(Path(name), ok, false);
    EXPECT_TRUE(ok) << name;
    EXPECT_EQ(Kfg.SpielerOg, MaxspielerOg) << name;
    EXPECT_EQ(all.Zugnr, turn) << name;
  }
};

TEST_F(SafeSaveTest, AKillAtAnyStepLeavesTheOldOrTheNewGameAndOneBackup) {
  test::MakeLargestGame();
  all.Zugnr = 4;
  const std::string older = "## a backup of long ago\n";
  const std::string old = SavedBytes("OLD.GUB");
  ExpectLoads("OLD.GUB", 4);
  all.Zugnr = 5;
  const std::string neu = SavedBytes("NEW.GUB");  // what every save below writes
  ASSERT_NE(old, neu);

  int stops = 0;
  for (int step = 1;; ++step) {
    Put("S001Z005.GUB", old);
    Put("S001Z005.BAK", older);
    bool stopped = SaveStoppedAt(step, Path("S001Z005.GUB"));
    const std::string now = Get("S001Z005.GUB");
    const std::string backup = Get("S001Z005.BAK");
    EXPECT_TRUE(now == old || now == neu) << "stopped before step " << step;
    EXPECT_TRUE(backup == older || backup == old) << "stopped before step " << step;
    if (!stopped) {
      EXPECT_TRUE(now == neu);
      EXPECT_TRUE(backup == old);
      break;
    }
    ++stops;
    // The next save removes what the stopped one left.
    LowLevelSave(Path("S001Z005.GUB"), stopped);
    EXPECT_EQ(Listing(), "NEW.GUB OLD.GUB S001Z005.BAK S001Z005.GUB") << step;
    EXPECT_TRUE(Get("S001Z005.GUB") == neu) << step;
    ASSERT_LT(step, 1000);
  }
  // Every 64 KiB written is a step of its own.
  EXPECT_GT(stops, static_cast<int>(neu.size() / 65536));
  ExpectLoads("S001Z005.GUB", 5);
}

}  // namespace
}  // namespace gub
