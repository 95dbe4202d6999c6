// The critical-error dialog: its texts, its three answers, the record of an
// ignored error, and the handler installed for the platform's device errors.
#include "ui/hfehler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::Access;
using platform::CriticalAnswer;
using test::Chars;
using test::KeyRecorder;

// The fixture resets HardErrorFlag before and after each test, so an ignored error recorded in one
// test is not seen by the next.
class HFehlerTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    HardErrorFlag = false;
  }
  void TearDown() override {
    HardErrorFlag = false;
    ScreenTest::TearDown();
  }
  // The dialog's inner row r (window from column 10, row 8 to 70, 16).
  static std::string Line(const KeyRecorder& k, int r) {
    // The dialog's frame starts at screen row 8, so inner row r is row 8 + r. Index 10 is the
    // column after the left frame, and 59 cells reach the right frame at index 69. Trailing blanks
    // are trimmed.
    std::string s = k.At(0).Row(8 + r).substr(10, 59);
    return s.erase(s.find_last_not_of(' ') + 1);
  }
};

// Codes 0 to 11 have their own text on inner row 1, and code 12 shows Fehler with its number. Each
// dialog is answered with w so that HardwareFehler returns.
TEST_F(HFehlerTest, TheDialogNamesTheErrorInGerman) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {0, "Gerät ist schreibgeschützt"},
      {1, "Unbekannte Einheit"},
      {2, "Laufwerk/Drucker nicht bereit"},
      {3, "Unbekanntes Kommando"},
      {4, "CRC (bzw. ECC)-Fehler in den Daten"},
      {5, "Falsche Anforderungsblocklänge"},
      {6, "Seek-Fehler"},
      {7, "Unbekanntes Format"},
      {8, "Sektor nicht gefunden"},
      {9, "Kein Papier mehr im Drucker"},
      {10, "Schreibfehler (z.B. Drucker nicht eingeschaltet)"},
      {11, "Lesefehler"},
      {12, "Fehler 12."},
  };
  for (const Case& c : cases) {
    KeyRecorder keys(Chars("w"));
    HardwareFehler(c.code, "X", Access::Write);
    EXPECT_EQ(Line(keys, 1), c.text) << c.code;
  }
}

TEST_F(HFehlerTest, TheDialogsLayout) {
  const int bells = platform::BellCount();
  KeyRecorder keys(Chars("w"));
  // This is error 2 on LPT1: a double frame from index 9 of row 8 to index 69 of row 16, the three
  // answers on inner rows 3 to 5, and one bell.
  HardwareFehler(2, "LPT1", Access::Write);
  EXPECT_NE(keys.At(0).Row(8).find("KRITISCHER HARDWAREFEHLER"), std::string::npos);
  EXPECT_EQ(keys.At(0).Row(8)[9], Doppelt[LinksOben]);
  EXPECT_EQ(keys.At(0).Row(16)[69], Doppelt[RechtsUnten]);
  EXPECT_EQ(Line(keys, 3), "<F> Fortsetzen und den Fehler übergehen");
  EXPECT_EQ(Line(keys, 4), "<W> Operation wiederholen und weitermachen");
  EXPECT_EQ(Line(keys, 5), "<Q> Quit: Programm abbrechen; zurück zu DOS");
  EXPECT_EQ(platform::BellCount(), bells + 1);
  EXPECT_EQ(MaxScreen, 0);  // closed before the answer goes back
}

TEST_F(HFehlerTest, IgnoreAndRetry) {
  struct Case {
    const char* keys;
    CriticalAnswer answer;
    bool recorded;
  };
  // f and F answer Ignore and record the error, while W answers Retry without a record. x, Esc and
  // Enter are read and skipped, and keys.Used matching the script's length shows no key is read
  // past the answer.
  const Case cases[] = {
      {"f", CriticalAnswer::Ignore, true},
      {"F", CriticalAnswer::Ignore, true},
      {"W", CriticalAnswer::Retry, false},
      {"x\x1B\rw", CriticalAnswer::Retry, false},  // other keys are passed over
  };
  for (const Case& c : cases) {
    KeyRecorder keys(Chars(c.keys));
    EXPECT_EQ(HardwareFehler(10, "LPT1", Access::Write), c.answer) << c.keys;
    EXPECT_EQ(keys.Used(), std::string(c.keys).size());
    EXPECT_EQ(HardError(), c.recorded) << c.keys;
    EXPECT_FALSE(HardError()) << "the record is read once";
  }
}

TEST_F(HFehlerTest, KeysComeFromTheKeyboardNotTheTypeAhead) {
  // The dialog reads its answer from the key script and leaves TastaturPuffer as it was.
  TastaturPuffer = "F";
  KeyRecorder keys(Chars("w"));
  EXPECT_EQ(HardwareFehler(2, "LPT1", Access::Write), CriticalAnswer::Retry);
  EXPECT_EQ(TastaturPuffer, "F");
}

TEST_F(HFehlerTest, ANewDialogClearsAnUnreadRecord) {
  // The first dialog's f records an error, and the second dialog clears that record before its w,
  // so nothing is left to read.
  KeyRecorder keys(Chars("fw"));
  HardwareFehler(2, "LPT1", Access::Write);
  HardwareFehler(2, "LPT1", Access::Write);
  EXPECT_FALSE(HardError());
}

TEST_F(HFehlerTest, QuitEndsTheProgramWithExitCode3) {
  // The death test runs its body in a child process, so the q is scripted inside it; the child
  // must end with exit code 3.
  EXPECT_EXIT(
      {
        platform::ScriptChars("q");
        HardwareFehler(2, "LPT1", Access::Write);
      },
      ::testing::ExitedWithCode(3), "");
}

TEST_F(HFehlerTest, InstalledForTheDevicesAndRemovedAtTheEnd) {
  // HFehlerUnitInit installs HardwareFehler for the platform's device errors. The write to
  // /dev/full fails with code 10, Schreibfehler: w retries and fails again, then f ignores and
  // records the error. ExitNeu removes the handler, so the handler in place, which setting nullptr
  // returns, must be nullptr.
  HFehlerUnitInit();
  // A full device: W retries the write, which fails again; F passes it over.
  KeyRecorder keys(Chars("wf"));
  platform::TextFile f;
  platform::Assign(f, "/dev/full");
  platform::Rewrite(f);
  platform::Write(f, "Bericht");
  platform::Close(f);
  platform::IOResult();
  EXPECT_EQ(keys.Used(), 2u);
  EXPECT_NE(keys.At(0).Row(9).find("Schreibfehler"), std::string::npos);
  EXPECT_TRUE(HardError());
  ExitNeu();
  EXPECT_EQ(platform::SetCriticalErrorHandler(nullptr), nullptr);
}

// ---- A save that meets a full disk or a read-only one ------------------------------------

// The device error of the case, on every call of its kind.
int faultErrno = 0;
const char* faultStep = "";
// FailStep fails only the step named by faultStep; every other step goes to SkipFlushesToDisk.
int FailStep(const char* what) {
  return std::string(what) == faultStep ? faultErrno : test::SkipFlushesToDisk(what);
}

// The fixture installs HardwareFehler as the critical-error handler and FailStep as the fault
// hook, and keeps the earlier handler to restore it. Save writes S001Z002.GUB with keepBackup set,
// and on success the old content ends up in S001Z002.BAK.
class FailingSaveTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    HardErrorFlag = false;
    faultStep = "";
    old_ = platform::SetCriticalErrorHandler(HardwareFehler);
    platform::SetFileFaultHook(FailStep);
  }
  void TearDown() override {
    platform::SetFileFaultHook(nullptr);
    platform::SetCriticalErrorHandler(old_);
    HardErrorFlag = false;
    TempDirTest::TearDown();
  }
  void Save() {
    platform::TextFile f;
    platform::Assign(f, Path("S001Z002.GUB"));
    f.keepBackup = true;
    platform::Rewrite(f);
    platform::WriteLn(f, "new game");
    platform::Close(f);
  }
  platform::CriticalErrorHandler old_ = nullptr;
};

struct FaultCase {
  const char* what;
  const char* step;
  int err;
};
const FaultCase kFaults[] = {
    {"disk full", "write", ENOSPC},
    {"read-only", "open", EROFS},
};

TEST_F(FailingSaveTest, EveryAnswerKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (const FaultCase& c : kFaults) {
    faultStep = c.step;
    faultErrno = c.err;
    // Each fault is answered with f, and with w then f, which retries once. Either way IOResult
    // reports the failure, the old file keeps its content, and neither a temporary file nor a .BAK
    // remains.
    for (const char* answers : {"f", "wf"}) {
      Put("S001Z002.GUB", "old game\n");
      KeyRecorder keys(Chars(answers));
      Save();
      EXPECT_NE(platform::IOResult(), 0) << c.what << " " << answers;
      EXPECT_EQ(keys.Used(), std::string(answers).size()) << c.what;
      EXPECT_EQ(Get("S001Z002.GUB"), "old game\n") << c.what << " " << answers;
      EXPECT_EQ(Listing(), "S001Z002.GUB") << c.what << " " << answers;
    }
    // Q ends the program with exit code 3 and takes the temporary file along.
    Put("S001Z002.GUB", "old game\n");
    // The child writes and then quits; the checks after it see the directory the child left
    // behind.
    EXPECT_EXIT(
        {
          platform::ScriptChars("q");
          Save();
        },
        ::testing::ExitedWithCode(3), "")
        << c.what;
    EXPECT_EQ(Get("S001Z002.GUB"), "old game\n") << c.what;
    EXPECT_EQ(Listing(), "S001Z002.GUB") << c.what;
  }
}

TEST_F(FailingSaveTest, TheNextSaveRemovesWhatAnInterruptedOneLeft) {
  // The next save removes the two temporary files left by interrupted saves of S001Z002.GUB, while
  // the one for another file stays. The save writes the new game, and the backup holds the old
  // one.
  Put("S001Z002.GUB", "old game\n");
  Put(".S001Z002.GUB.gubtmp.Ab12Cd", "half a ga");
  Put(".S001Z002.GUB.gubtmp.Xy34Zwb", "old game\n");
  Put(".OTHER.GUB.gubtmp.Ab12Cd", "another file's");
  Save();
  EXPECT_EQ(platform::IOResult(), 0);
  EXPECT_EQ(Listing(), ".OTHER.GUB.gubtmp.Ab12Cd S001Z002.BAK S001Z002.GUB");
  EXPECT_EQ(Get("S001Z002.GUB"), "new game\n");
  EXPECT_EQ(Get("S001Z002.BAK"), "old game\n");
}

}  // namespace
}  // namespace gub
