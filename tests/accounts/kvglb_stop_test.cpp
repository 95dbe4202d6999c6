// A pass over the accounts file stopped at each of its system calls in
// turn, in a child process that dies there as a killed program would:
// after every stop GUBKV.LOG holds the old or the new accounts whole, and
// GUBKV.BAK the old ones or what it held before.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "accounts/kvglb.h"
#include "accounts_fixture.h"
#include "platform/files.h"
#include "support/screen_fixture.h"

namespace gub {
namespace {

constexpr int kStopped = 77;
int stepsToGo = 0;

// Dies just before the chosen system call, as a kill at that instant.
int DieAtChosenStep(const char* what) {
  if (--stepsToGo == 0) _exit(kStopped);
  return test::SkipFlushesToDisk(what);
}

const char* const kVorher =
    "Hans Meier\n#1 Hans Meier; 12/3\n1.3.94 Einzahlung +20.00:  20.00\nBEM: Tel. 0711\n*\n"
    "Karl\n#4 Karl; 12/5\n1.1.95 Zug 1 -6.00:  -1.00\n*\n";

class StoppedPassTest : public test::AccountsTest {
 protected:
  // Runs the pass in a child stopped before its step-th system call; true
  // when the child was stopped, false when it finished first.
  bool PassStoppedAt(int step, const std::function<bool()>& pass) {
    const pid_t child = fork();
    if (child == 0) {
      stepsToGo = step;
      platform::SetFileFaultHook(DieAtChosenStep);
      _exit(pass() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == kStopped || WEXITSTATUS(status) == 0) << step;
    return WEXITSTATUS(status) == kStopped;
  }

  void EveryStop(const std::function<bool()>& pass) {
    const std::string older = "eine alte Sicherung\n";
    PutAccounts(kVorher);
    ASSERT_TRUE(pass());
    const std::string neu = Accounts();
    ASSERT_NE(neu, kVorher);
    int stops = 0;
    for (int step = 1;; ++step) {
      Put("GUBKV.BAK", older);
      PutAccounts(kVorher);
      const bool stopped = PassStoppedAt(step, pass);
      const std::string now = Accounts(), backup = Backup();
      EXPECT_TRUE(now == kVorher || now == neu) << "stopped before step " << step;
      EXPECT_TRUE(backup == older || backup == kVorher) << "stopped before step " << step;
      if (!stopped) {
        EXPECT_EQ(now, neu);
        EXPECT_EQ(backup, kVorher);
        break;
      }
      ++stops;
      ASSERT_LT(step, 100);
    }
    EXPECT_GT(stops, 3);
  }
};

TEST_F(StoppedPassTest, ABookingStoppedAnywhereLeavesTheOldOrTheNewAccounts) {
  EveryStop([] { return Abzug(true, 12, "Zug 2", -2.5); });
}

TEST_F(StoppedPassTest, RemindersStoppedAnywhereLeaveTheOldOrTheNewAccounts) {
  EveryStop([] { return Mahnungen(12, "KONTO BITTE AUFFÜLLEN!", 10); });
}

}  // namespace
}  // namespace gub
