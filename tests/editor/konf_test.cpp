// The editor's two-choice dialog and its command shell.
#include "editor/konf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/scoped_env.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::kbAltM;
using platform::kbAltT;
using platform::kbAltX;
using platform::kbDown;
using test::Chars;
using test::Ext;
using test::KeyRecorder;
using test::operator+;

using KonfTest = test::ScreenTest;

// The dialog's first line: window from column 13, row 11, text from 14, 12.
std::string ChoiceLine(const KeyRecorder& k, std::size_t i) {
  // Row 12 of the screen seen at wait i, from index 13 (screen column 14) for 40 characters, with
  // trailing blanks stripped. On an all-blank row find_last_not_of gives npos, and npos + 1 wraps
  // to 0, so the whole string is erased and the result is "".
  std::string s = k.At(i).Row(12).substr(13, 40);
  return s.erase(s.find_last_not_of(' ') + 1);
}

// Each case gives a start value, the keys typed and the expected switch afterwards. It also gives
// the first line shown at every wait, which always names the current setting and not the
// highlighted item. So Down alone leaves "-> immer" standing, while the hot letter "n" changes it
// at once.
TEST_F(KonfTest, ZweiermenueChoices) {
  struct Case {
    const char* what;
    bool start;
    std::vector<platform::DosKey> keys;
    bool result;
    // One entry per keyboard wait, so the count of entries is also the expected number of waits.
    std::vector<std::string> lines;  // the first line at each wait
  };
  const std::vector<Case> cases = {
      {"Enter on the other item", true, Ext(kbDown) + Chars("\r"), false, {"-> immer", "-> immer"}},
      {"Enter on the item it names", false, Chars("\r"), false, {"-> nur erfolgreiche"}},
      {"a hot letter chooses and shows it anew",
       true,
       Chars("n\x1B"),
       false,
       {"-> immer", "-> nur erfolgreiche"}},
      {"Esc keeps it", true, Ext(kbDown) + Chars("\x1B"), true, {"-> immer", "-> immer"}},
      {"Alt-T keeps it",
       false,
       Chars("i") + Ext(kbAltT),
       true,
       {"-> nur erfolgreiche", "-> immer"}},
  };
  // A fresh KeyRecorder per case, so no case sees another's keys or waits.
  for (const Case& c : cases) {
    KeyRecorder keys(c.keys);
    bool schalter = c.start;
    Zweiermenue("Masken übernehmen", "immer", "nur erfolgreiche", schalter);
    EXPECT_EQ(schalter, c.result) << c.what;
    // ASSERT, not EXPECT: a wrong wait count stops the case before keys.At(i) is asked for a wait
    // that never happened.
    ASSERT_EQ(keys.Waits(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(ChoiceLine(keys, i), c.lines[i]) << c.what << ", wait " << i;
    }
    // The title sits on row 11; rows 13 and 14 hold the two items as given, from index 13.
    EXPECT_NE(keys.At(0).Row(11).find("Masken übernehmen"), std::string::npos);
    EXPECT_EQ(keys.At(0).Row(13).substr(13, 5), "immer");
    EXPECT_EQ(keys.At(0).Row(14).substr(13, 16), "nur erfolgreiche");
    // MaxScreen back at 0 shows the dialog left no saved screen behind.
    EXPECT_EQ(MaxScreen, 0);
    // Alt keys are handed on through TastaturPuffer, so it is emptied before the next case reads
    // it.
    TastaturPuffer.clear();
  }
}

// Each of Alt-X, Alt-T and Alt-M closes the dialog without changing the switch. The key is left in
// TastaturPuffer as a NUL byte followed by its scan code, for the caller to read next.
TEST_F(KonfTest, ZweiermenueHandsTheAltKeysOn) {
  for (uint8_t scan : {kbAltX, kbAltT, kbAltM}) {
    KeyRecorder keys(Ext(scan));
    bool schalter = true;
    Zweiermenue("Kopf", "eins", "zwei", schalter);
    EXPECT_TRUE(schalter);
    EXPECT_EQ(TastaturPuffer, std::string({'\0', Chr(scan)})) << int(scan);
    TastaturPuffer.clear();
  }
}

TEST_F(KonfTest, ZweiermenueCutsItsItemsTo30) {
  KeyRecorder keys(Chars("\x1B"));
  bool schalter = true;
  // A 35-character item shows as "-> " plus only its first 30 characters.
  Zweiermenue("Kopf", std::string(35, 'a'), "b", schalter);
  EXPECT_EQ(ChoiceLine(keys, 0), "-> " + std::string(30, 'a'));
}

// Keeps the screen as it was handed to a child program, and the lines said
// onto the terminal meanwhile, with whether the child (which leaves the
// file childMark) had run by then.
struct ScreenAtSuspend : platform::Presenter {
  // rows holds screen rows 1 to 5 as they were at Suspend; said gathers every line passed to Say.
  std::vector<std::string> rows, said;
  int suspended = 0, resumed = 0;
  std::string childMark;
  bool saidAfterTheChild = false;
  void Show() override {}
  void Bell() override {}
  void Suspend() override {
    ++suspended;
    for (int y = 1; y <= 5; ++y) rows.push_back(platform::RowText(y));
  }
  void Resume() override { ++resumed; }
  // Say must come while the screen is handed over: one Suspend more than Resume.
  void Say(const std::vector<std::string>& lines) override {
    EXPECT_EQ(suspended, resumed + 1);
    // Recorded for the last Say, so the test can tell whether the child had already written its
    // mark.
    saidAfterTheChild = platform::FileExists(childMark);
    said.insert(said.end(), lines.begin(), lines.end());
  }
};

TEST_F(KonfTest, TheCommandShellRunsComspecAndPutsTheScreenBack) {
  test::ScratchDir dir;
  // The script writes its argument count ($#) to "lief", which proves it ran and with how many
  // arguments.
  dir.Put("shell.sh", "#!/bin/sh\necho \"$#\" > " + dir.Path("lief") + "\n");
  // Without the execute bit the script could not be started as COMSPEC.
  chmod(dir.Path("shell.sh").c_str(), 0755);
  test::ScopedEnv env;
  env.Set("COMSPEC", dir.Path("shell.sh"));
  // "Vorher" on row 1 is checked again at the end, to see the screen put back after Resume.
  platform::GotoXY(1, 1);
  platform::Write("Vorher");
  const WindowType before = NormWindow;
  ScreenAtSuspend presenter;
  presenter.childMark = dir.Path("lief");
  // SetPresenter returns the previous presenter, which is restored straight after the shell
  // returns.
  platform::Presenter* old = platform::SetPresenter(&presenter);
  // 76800 is refused by the next test, so 76801 is the smallest budget that starts the shell.
  platform::SetMemoryBudget(76801);  // just enough, beyond what the test holds by now
  ShellYourYaYasOut();
  platform::SetPresenter(old);
  EXPECT_EQ(dir.Get("lief"), "0\n");  // run without arguments
  // The box is on the terminal the shell starts on.
  EXPECT_FALSE(presenter.saidAfterTheChild);
  EXPECT_EQ(presenter.said, (std::vector<std::string>{"┌" + std::string(30, Chr(196)) + "┐",
                                                       "│Rückkehr zum Programm mit EXIT│",
                                                       "└" + std::string(30, Chr(196)) + "┘", ""}));
  ASSERT_EQ(presenter.suspended, 1);
  EXPECT_EQ(presenter.resumed, 1);
  // At Suspend, rows 1 to 3 already hold the 32-wide box (two corners around 30 Chr(196)), and row
  // 4 is 80 blanks.
  EXPECT_EQ(presenter.rows[0].substr(0, 32), "┌" + std::string(30, Chr(196)) + "┐");
  EXPECT_EQ(presenter.rows[1].substr(0, 32), "│Rückkehr zum Programm mit EXIT│");
  EXPECT_EQ(presenter.rows[2].substr(0, 32), "└" + std::string(30, Chr(196)) + "┘");
  EXPECT_EQ(presenter.rows[3], std::string(80, ' '));
  EXPECT_EQ(platform::RowText(1).substr(0, 6), "Vorher");
  EXPECT_EQ(MaxScreen, 0);
  EXPECT_EQ(NormWindow.Titel, before.Titel);
  EXPECT_EQ(NormWindow.TextAtt, before.TextAtt);
}

// With a budget of 76800 the shell is not started. A single message is shown and answered with
// Esc, and COMSPEC points nowhere, so any start would show up.
TEST_F(KonfTest, TheCommandShellNeedsMemory) {
  test::ScopedEnv env;
  env.Set("COMSPEC", "/nicht/da");
  platform::SetMemoryBudget(76800);
  KeyRecorder keys(Chars("\x1B"));
  ShellYourYaYasOut();
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Row(12).find("DOS-Shell wegen Speichermangels nicht aktiviert."),
            std::string::npos);
  EXPECT_EQ(DosError, 0);  // nothing was started
}

}  // namespace
}  // namespace gub
