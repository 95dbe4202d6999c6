#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "scoped_env.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

class ProcessTest : public test::TempDirTest {
 protected:
  // A shell script in the test directory, made executable.
  std::string Script(const std::string& name, const std::string& body) {
    Put(name, "#!/bin/sh\n" + body);
    std::filesystem::permissions(Path(name), std::filesystem::perms(0755));
    return Path(name);
  }
};

TEST_F(ProcessTest, StartResultAndExitStatusAreKeptApart) {
  EXPECT_EQ(ExecOut("/bin/true", ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 0);
  EXPECT_EQ(ExecOut("/bin/false", ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 1);
  EXPECT_EQ(ExecOut(Script("SEVEN", "exit 7\n"), ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 7);
  EXPECT_EQ(ExecOut(Script("KILLED", "kill -9 $$\n"), ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 128 + 9);
}

// With SIGCHLD ignored a child's status cannot be had: it counts as lost,
// never as the 0 of success.
TEST_F(ProcessTest, AStatusThatCannotBeHadIsLostNotZero) {
  EXPECT_TRUE(test::InBoundedChild([] {
    signal(SIGCHLD, SIG_IGN);
    return ExecOut("/bin/false", "") == kExecOk && ExitStatus() == kExitStatusLost;
  }));
}

// A program name without a directory is looked for in a PATH of one
// folder that does not hold it.
TEST_F(ProcessTest, AFailedStartHasItsDosResult) {
  test::ScopedEnv env;
  env.Set("PATH", dir_);
  EXPECT_EQ(ExecOut("/bin/false", ""), kExecOk);
  EXPECT_EQ(ExecOut(Path("NONE"), ""), kExecNotFound);
  EXPECT_EQ(ExitStatus(), 0);  // no status of an earlier run is left
  EXPECT_EQ(ExecOut("no-such-program-at-all", "x"), kExecNotFound);
  EXPECT_EQ(ExecOut("", ""), kExecNotFound);
  Put("PLAIN", "not a program\n");
  EXPECT_EQ(ExecOut(Path("PLAIN"), ""), kExecAccessDenied);
}

TEST_F(ProcessTest, ProgramsWithoutADirectoryAreSearchedInPath) {
  EXPECT_EQ(ExecOut("true", ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 0);
  EXPECT_EQ(ExecOut("false", ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 1);
  std::string sh = FindProgram("sh");
  EXPECT_EQ(sh.substr(sh.size() < 3 ? 0 : sh.size() - 3), "/sh");
  EXPECT_EQ(FindProgram("no-such-program-at-all"), "");
  EXPECT_EQ(FindProgram(Path("NONE")), "");
  // A program with a directory is found ignoring the case of its name.
  std::string script = Script("RUNME", "exit 3\n");
  EXPECT_EQ(FindProgram(Path("runme")), script);
  EXPECT_EQ(ExecOut(Path("runme"), ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 3);
}

TEST_F(ProcessTest, ArgumentsArriveSplitAtBlanksAndOtherwiseUnchanged) {
  std::string out = Path("ARGS.TXT");
  std::string script =
      Script("ECHO", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + out + "'; done\n");
  // No shell sees them: no separators, variables, quotes or wildcards.
  EXPECT_EQ(ExecOut(script, "  a;b   $HOME \"q r\" * x|y `id`  "), kExecOk);
  EXPECT_EQ(Get("ARGS.TXT"), "a;b\n$HOME\n\"q\nr\"\n*\nx|y\n`id`\n");
}

TEST_F(ProcessTest, BackslashesInTheProgramNameSeparate) {
  std::string script = Script("FIVE", "exit 5\n");
  std::string dosName = script;
  for (char& c : dosName) c = c == '/' ? '\\' : c;
  EXPECT_EQ(ExecOut(dosName, ""), kExecOk);
  EXPECT_EQ(ExitStatus(), 5);
}

struct CountingPresenter : Presenter {
  int suspended = 0, resumed = 0;
  void Show() override {}
  void Bell() override {}
  void Suspend() override { ++suspended; }
  void Resume() override { ++resumed; }
};

TEST_F(ProcessTest, TheDisplayIsHandedToTheChild) {
  CountingPresenter presenter;
  Presenter* old = SetPresenter(&presenter);
  ExecOut("/bin/true", "");
  ExecOut(Path("NONE"), "");
  SetPresenter(old);
  EXPECT_EQ(presenter.suspended, presenter.resumed);
  EXPECT_GE(presenter.suspended, 1);
}

TEST(SplitTest, WordsAreSeparatedByRunsOfBlanks) {
  EXPECT_EQ(SplitAtBlanks("  lp  -d  office "), (std::vector<std::string>{"lp", "-d", "office"}));
  EXPECT_EQ(SplitAtBlanks("one"), std::vector<std::string>{"one"});
  EXPECT_EQ(SplitAtBlanks("   "), std::vector<std::string>{});
  EXPECT_EQ(SplitAtBlanks("a\tb"), std::vector<std::string>{"a\tb"});  // only blanks split
}

TEST(CommandShellTest, ComspecThenShellThenBinSh) {
  test::ScopedEnv env;
  env.Set("COMSPEC", "/opt/dos/command");
  env.Set("SHELL", "/bin/bash");
  EXPECT_EQ(CommandShell(), "/opt/dos/command");
  env.Set("COMSPEC", std::nullopt);
  EXPECT_EQ(CommandShell(), "/bin/bash");
  env.Set("SHELL", std::nullopt);
  EXPECT_EQ(CommandShell(), "/bin/sh");
}

}  // namespace
}  // namespace gub::platform
