// The demo's first year stopped at each question and killed before each
// file-changing system call: afterwards (and after the start-up's repair)
// the state file, the message file and the orders file of the year belong
// together, the orders file is as typed unless the new state was saved, and
// running the year again gives the files of a year never stopped. A program
// directory that cannot be written changes none of the year's files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cerrno>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/proc.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/ldsav.h"
#include "game/rout1.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/console_fixture.h"
#include "support/key_recorder.h"
#include "support/screen_fixture.h"
#include "ui/help.h"
#include "ui/maske.h"

namespace gub {
namespace {

constexpr char kEsc = 27;
constexpr char kCtrlEnter = 10;  // ends the start form
constexpr int kStopped = 77;

// The year's three files ("-" for one that is absent).
struct Jahresdateien {
  std::string state, messages, orders;
  friend bool operator==(const Jahresdateien&, const Jahresdateien&) = default;
};

int stepsToGo = 0;

// Dies just before the chosen system call, as a kill at that instant.
int DieAtChosenStep(const char* what) {
  if (--stepsToGo == 0) _exit(kStopped);
  return test::SkipFlushesToDisk(what);
}

// The chosen system call fails as on a full disk.
int FailChosenStep(const char* what) {
  if (--stepsToGo == 0) return ENOSPC;
  return test::SkipFlushesToDisk(what);
}

// A phase that meets a programming error after its work, or runs out of
// memory there.
void (*echteErnte)() = nullptr;
void ErnteMitFehler() {
  echteErnte();
  ThrowProgramError("Wert außerhalb des Bereichs");
}
void ErnteOhneSpeicher() {
  echteErnte();
  throw std::bad_alloc();
}

const std::string kGoOn = {kCtrlEnter, 'j', ' '};              // form, go on, last key
const std::string kOverwrite = {kCtrlEnter, 'j', 'j', ' '};    // ... and overwrite
const std::string kOldState = "## der alte Stand\n";
const std::string kOldMessages = "9997 1\n1 Eine alte Meldung.\n";

class DemoStopsTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    demo_ = std::string(GUB_SOURCE_DIR) + "/demo/";
    typed_ = platform::ReadAllBytes(demo_ + "S001Z001.BEF");
    Put("spiel/S001Z000.GUB", platform::ReadAllBytes(demo_ + "S001Z000.GUB"));
    Put("spiel/GUBKOPF", platform::ReadAllBytes(demo_ + "GUBKOPF"));
    platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
    saved_ = Phasentabelle;
  }
  void TearDown() override {
    Phasentabelle = saved_;
    platform::SetTestTime(std::nullopt);
    ConsoleTest::TearDown();
  }

  // The game directory before the year: the typed orders and, with an old
  // pair, a state and a message file of the year from an earlier run.
  void Before(bool oldPair) {
    for (const char* name : {"S001Z001.GUB", "S001Z001.MLD", "S001Z001.BAK"}) {
      platform::Erase(Spiel(name));
      platform::IOResult();
    }
    Put("spiel/S001Z001.BEF", typed_);
    if (oldPair) {
      Put("spiel/S001Z001.GUB", kOldState);
      Put("spiel/S001Z001.MLD", kOldMessages);
    }
  }
  Jahresdateien Old(bool oldPair) const {
    return {oldPair ? kOldState : "-", oldPair ? kOldMessages : "-", typed_};
  }

  std::string Read(const char* name) const {
    return Exists(std::string("spiel/") + name) ? Get(std::string("spiel/") + name) : "-";
  }
  Jahresdateien Files() const {
    return {Read("S001Z001.GUB"), Read("S001Z001.MLD"), Read("S001Z001.BEF")};
  }

  // The demo loaded as the start-up loads it, the generator's seed set.
  void Load() {
    test::ScreenAtKey keys;
    LowLevelLoad(Spiel("S001Z000.GUB"), FeldImSpeicher, false);
    ASSERT_TRUE(FeldImSpeicher);
    RandomSeed = 20261215;
    NurDerStartzug = false;
  }

  // The year run with the keys; the files afterwards.
  // Keys typed ahead reach the syntax test too.
  Jahresdateien Year(const std::string& keys, bool typedAhead = false) {
    Load();
    std::unique_ptr<test::KeyRecorder> k;
    if (typedAhead) {
      k = std::make_unique<test::KeyRecorder>(std::vector<platform::DosKey>{});
      k->Push(keys);
    } else {
      k = std::make_unique<test::WaitingKeys>(keys);
    }
    Verarbeitung();
    EXPECT_EQ(k->Used(), keys.size());
    return Files();
  }

  // The year run in a child that dies before its step-th file-changing
  // system call; false when it finished first.
  bool YearKilledAt(int step) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        Load();
        stepsToGo = step;
        platform::SetFileFaultHook(DieAtChosenStep);
        test::WaitingKeys k(kOverwrite);
        Verarbeitung();
      } catch (...) {
        _exit(3);
      }
      _exit(verarbeitungsquit ? 4 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == kStopped || WEXITSTATUS(status) == 0)
        << "step " << step << " status " << WEXITSTATUS(status);
    return WEXITSTATUS(status) == kStopped;
  }

  // The game directory's names, hidden ones included.
  std::string GameDirectory() const {
    std::string names;
    for (const auto& e : std::filesystem::directory_iterator(Spiel("")))
      names += e.path().filename().string() + " ";
    return names;
  }
  // No file of an unfinished save is left.
  bool NothingLeft() const {
    const std::string l = GameDirectory();
    return l.find(".gubneu") == std::string::npos && l.find(".gubgruppe") == std::string::npos &&
           l.find(".gubtmp") == std::string::npos;
  }

  // The year run in a child whose program directory cannot be written (the
  // super-user's rights, which ignore the mode, dropped: the game directory
  // becomes the user's own). Exit code 0 when the year was done with the
  // keys, each phrase file's index showed its window once and every topic
  // was found.
  int ReadOnlyYear(const std::string& keys, const std::vector<std::string>& indexed) {
    const pid_t child = fork();
    if (child == 0) {
      if (geteuid() == 0) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(Spiel("")))
          if (chown(e.path().c_str(), 65534, 65534) != 0) _exit(5);
        if (chown(Spiel("").c_str(), 65534, 65534) != 0 || setuid(65534) != 0) _exit(5);
      }
      test::WaitingKeys k(keys, test::KeyRecorder::WhenDone::AnswerEsc);
      Verarbeitung();
      bool once = k.Showing("Fehler beim Anlegen der Indexdatei.") ==
                  static_cast<int>(indexed.size());
      for (const std::string& topics : indexed) once = once && k.Showing(topics + "...") == 1;
      const bool found = k.Showing("nicht gefunden") == 0 && k.Waits() == keys.size();
      _exit(verarbeitungsquit ? 4 : !once ? 6 : !found ? 7 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string demo_, typed_;
  std::array<Phase, Phasenzahl> saved_;
};

TEST_F(DemoStopsTest, AYearStoppedAtAQuestionLeavesTheFilesAndRunsAgainTheSame) {
  Before(false);
  const Jahresdateien neu = Year(kGoOn);
  ASSERT_FALSE(verarbeitungsquit);
  ASSERT_NE(neu.state, "-");
  ASSERT_NE(neu.messages, "-");
  ASSERT_GT(neu.orders.size(), typed_.size());  // the generated tail
  EXPECT_EQ(neu.orders.substr(0, typed_.size()), typed_);
  // With an old pair of the year the new one replaces it whole.
  Before(true);
  EXPECT_TRUE(Year(kOverwrite) == neu);
  EXPECT_EQ(Read("S001Z001.BAK"), kOldState);

  struct Stop {
    const char* name;
    bool oldPair;
    std::string keys;
    bool typedAhead;
    void (*ernte)();  // the harvest in its place, or none
  };
  const std::vector<Stop> stops = {
      {"n at the overwrite question", true, {kCtrlEnter, 'j', 'n', ' '}, false, nullptr},
      {"n after the generated orders", false, {kCtrlEnter, 'n', ' '}, false, nullptr},
      {"Esc in the start form", false, {kEsc, ' '}, false, nullptr},
      {"Esc in the syntax test", false, {kEsc, ' '}, true, nullptr},
      {"a programming error in the harvest", true, kGoOn, false, ErnteMitFehler},
      {"memory running out in the harvest", true, kGoOn, false, ErnteOhneSpeicher},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.name);
    Before(s.oldPair);
    if (s.ernte != nullptr) {
      echteErnte = saved_[83].Routine;
      Phasentabelle[83].Routine = s.ernte;
    }
    EXPECT_TRUE(Year(s.keys, s.typedAhead) == Old(s.oldPair));
    EXPECT_TRUE(verarbeitungsquit);
    EXPECT_EQ(all.Zugnr, 0);
    EXPECT_TRUE(NothingLeft()) << GameDirectory();
    Phasentabelle = saved_;
    EXPECT_TRUE(Year(s.oldPair ? kOverwrite : kGoOn) == neu);
  }
}

// A disk full at any file-changing system call of the year: the error is
// shown and the year is incomplete with every file as it was, or (a
// rename after the commit was decided) complete once the start-up has
// finished it.
TEST_F(DemoStopsTest, AFailedWriteKeepsTheYearIncompleteWithItsFiles) {
  Before(false);
  const Jahresdateien neu = Year(kGoOn);
  int failures = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    Before(false);
    Load();
    stepsToGo = step;
    platform::SetFileFaultHook(FailChosenStep);
    {
      test::WaitingKeys keys({kCtrlEnter, 'j'}, test::KeyRecorder::WhenDone::AnswerEsc);
      Verarbeitung();
      platform::SetFileFaultHook(test::SkipFlushesToDisk);
      if (stepsToGo > 0) {  // no step failed: the year is done
        EXPECT_FALSE(verarbeitungsquit);
        EXPECT_TRUE(Files() == neu);
        break;
      }
      // A failure that stops the year is shown; some (a file mode, a flush
      // of the directory) harm nothing and pass.
      const bool shown = keys.Showing("Peripheriefehler (IOResult) 101") > 0;
      if (shown) ++failures;
      EXPECT_TRUE(shown || !verarbeitungsquit);
    }
    if (verarbeitungsquit) {
      EXPECT_TRUE(Files() == Old(false));
      EXPECT_EQ(all.Zugnr, 0);
      EXPECT_TRUE(NothingLeft()) << GameDirectory();
    } else {
      platform::FinishGroups(Spiel(""));
      EXPECT_TRUE(Files() == neu);
      EXPECT_EQ(all.Zugnr, 1);
    }
    ASSERT_LT(step, 500);
  }
  EXPECT_GT(failures, 10);
}

TEST_F(DemoStopsTest, AYearKilledBeforeAnyFileChangeLeavesFilesThatBelongTogether) {
  Before(false);
  const Jahresdateien neu = Year(kGoOn);
  int stops = 0, saved = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE(step);
    Before(true);
    const bool stopped = YearKilledAt(step);
    platform::FinishGroups(Spiel(""));  // as the next start-up does
    const Jahresdateien now = Files();
    EXPECT_TRUE(now == Old(true) || now == neu) << GameDirectory();
    if (!stopped) {
      EXPECT_TRUE(now == neu);
      break;
    }
    ++stops;
    if (now == neu) {
      ++saved;
    } else {
      EXPECT_TRUE(Year(kOverwrite) == neu);  // the year run again
    }
    EXPECT_TRUE(NothingLeft()) << GameDirectory();
    ASSERT_LT(step, 500);
  }
  EXPECT_GT(stops, 15);
  EXPECT_GT(saved, 2);  // kills after the decision to commit
}

// The indexes of the explanations and of the forms (missing, as after an
// install or a new phrase file) cannot be written into a read-only program
// directory: a window says so once for each, and the year's files are those
// of a writable one.
TEST_F(DemoStopsTest, AReadOnlyProgramDirectoryGivesTheSameYear) {
  struct Case {
    const char* what;
    bool formsIndexed;
    std::string keys;                  // index windows, form, go on, index windows, last key
    std::vector<std::string> indexed;  // the phrase files indexed in memory
  } cases[] = {
      {"the explanations' index missing", true, {kCtrlEnter, 'j', kEsc, kEsc, ' '},
       {"GUBEXPL.PHR"}},
      {"the forms' index missing too", false, {kEsc, kEsc, kCtrlEnter, 'j', kEsc, kEsc, ' '},
       {"GUB.MSK", "GUBEXPL.PHR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* index : {"GUBEXPL.PHX", "GUB.MIX"}) {
      platform::Erase(Prog(index));
      platform::IOResult();
    }
    ResetExplanations();  // as a new run starts
    if (c.formsIndexed) Indizierungscheck(Prog("GUB.MSK"), FormIndexName(Prog("GUB.MSK")));
    Before(false);
    Load();
    ASSERT_EQ(chmod(Path("prog").c_str(), 0555), 0);
    if (geteuid() == 0) chmod(dir_.c_str(), 0755);
    const int status = ReadOnlyYear(c.keys, c.indexed);
    chmod(Path("prog").c_str(), 0755);
    chmod(dir_.c_str(), 0700);
    EXPECT_EQ(status, 0) << "4: the year stopped, 6: an index's window not shown once, "
                            "7: a topic not found";
    EXPECT_FALSE(Exists("prog/GUBEXPL.PHX"));
    const Jahresdateien readOnly = Files();
    Before(false);
    const Jahresdateien writable = Year(kGoOn);
    EXPECT_TRUE(Exists("prog/GUBEXPL.PHX"));
    EXPECT_EQ(readOnly.messages.size(), writable.messages.size());
    EXPECT_TRUE(readOnly == writable);
  }
}

}  // namespace
}  // namespace gub
