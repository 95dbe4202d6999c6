#include "editor/druckopt.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/glob.h"
#include "editor/konf.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "support/huge_file.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "support/temp_dir.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub {
namespace {

using Keys = std::vector<platform::DosKey>;

Keys K(const std::string& s) {
  Keys k;
  for (char c : s) k.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  return k;
}
Keys Down(int n) { return Keys(static_cast<std::size_t>(n), platform::ExtKey(platform::kbDown)); }
Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DruckoptTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetEditorGlob();
    StzToolUnitInit();
    EnvPfad = dir_ + "/";
  }
  void TearDown() override {
    EraseList(T_);
    rec_.reset();
    ResetEditorGlob();
    StzToolUnitInit();
    TempDirTest::TearDown();
  }
  // The print options dialog: the item at Down n, the keys typed, then Esc.
  void Option(int n, const Keys& keys) {
    rec_.reset();
    rec_ = std::make_unique<test::KeyRecorder>(Down(n) + K("\r") + keys + K("\x1B"));
    Druckoptionen();
  }
  void Convert(const std::vector<std::string>& lines) {
    EraseList(T_);
    for (const std::string& l : lines) AppendLine(T_, l);
    rec_.reset();
    rec_ = std::make_unique<test::KeyRecorder>(Keys{}, test::KeyRecorder::WhenDone::AnswerEsc);
    AusAltenZeiten(T_);
  }

  TextListe T_ = nullptr;
  std::unique_ptr<test::KeyRecorder> rec_;
};

TEST_F(DruckoptTest, NumberInputsAcceptTheirRangesOnly) {
  EdKfg.Seitenlaenge = 66;
  EdKfg.Fusslaenge = 3;
  Option(3, K("\x19" "63\r\x1B"));  // refused, Esc keeps the value
  EXPECT_EQ(EdKfg.Kopflaenge, 0);
  Option(3, K("\x19" "62\r"));
  EXPECT_EQ(EdKfg.Kopflaenge, 62);
  EdKfg.Kopflaenge = EdKfg.Fusslaenge = 10;
  Option(2, K("\x19" "20\r\x1B"));
  EXPECT_EQ(EdKfg.Seitenlaenge, 66);
  Option(2, K("\x19" "21\r"));
  EXPECT_EQ(EdKfg.Seitenlaenge, 21);
  Option(0, K("\x19" "0\r\x1B"));
  EXPECT_EQ(EdKfg.LinkerDruckerRand, 0);
  Option(0, K("\x19" "71\r\x1B"));
  EXPECT_EQ(EdKfg.LinkerDruckerRand, 0);
  Option(0, K("\x19" "70\r"));
  EXPECT_EQ(EdKfg.LinkerDruckerRand, 70);
}

// The page header and footer are lines of their own in the .DVE file: a
// typed text that would not read back keeps the old one with its message;
// the others come back from the file byte for byte.
TEST_F(DruckoptTest, AHeaderOrFooterThatWouldNotReadBackIsRefusedWhereItIsTyped) {
  struct Case {
    int item;  // Down steps to the item
    String EdKfgTyp::*text;
    const char* was;
  };
  for (const Case& c : {Case{4, &EdKfgTyp::Kopfzeile, "Der Kopfzeilentext"},
                        Case{7, &EdKfgTyp::Fusszeile, "Der Fußzeilentext"}}) {
    for (const std::string typed : {"Seite @S", "#1 ## Kopf", "##x", "## Seite"}) {
      SCOPED_TRACE(typed);
      const bool refused = typed.starts_with("##");
      EdKfg.*c.text = "alt";
      Option(c.item, K("\x19" + typed + "\r" + (refused ? "\x1B" : "")));
      EXPECT_EQ(rec_->Showing(std::string(c.was) + " darf nicht mit ## beginnen.") > 0, refused);
      EXPECT_EQ(EdKfg.*c.text, refused ? "alt" : typed);
      DVESpeichern(Path("BRIEF.TXT"));
      EdKfg.*c.text = "anders";
      DVELaden(Path("BRIEF.TXT"));
      EXPECT_EQ(EdKfg.*c.text, refused ? "alt" : typed);
    }
  }
}

// A control-code table far larger than the memory left (a sparse file costs
// no disk) is refused unread: "Laden gescheitert.", the table as it was.
TEST_F(DruckoptTest, ATableLargerThanTheMemoryLeftFailsToLoad) {
  if (!test::MakeSparseFile(Path("BIG.STZ"), off_t{100} << 30)) {
    GTEST_SKIP() << "no sparse file: " << std::strerror(errno);
  }
  AppendLine(Steuerliste, "ALT 1");
  const std::string home = platform::GetDir();
  platform::ChDir(dir_);
  // "Laden Steuerzeichentabelle", the chooser's only file; Esc for the rest.
  rec_ = std::make_unique<test::KeyRecorder>(Down(5) + K("\r\r"),
                                             test::KeyRecorder::WhenDone::AnswerEsc);
  Drucksteuerzeichen();
  platform::ChDir(home);
  EXPECT_GT(rec_->Showing("Laden gescheitert."), 0);
  EXPECT_EQ(test::ListTexts(Steuerliste), std::vector<std::string>{"ALT 1"});
  EXPECT_EQ(StzName, "QX.STZ");
}

// Lengths near 2^31 from QX.KFG or a .DVE file: the bounds of the inputs
// are worked out without overflow.
TEST_F(DruckoptTest, TheRangesOfLengthsNear2To31) {
  EdKfg.Kopflaenge = EdKfg.Fusslaenge = INT32_MAX;
  // The page length: 2147483647 only; Esc, and Esc at its report of ten
  // digits, keep the value.
  Option(2, K("\x19" "5\r\x1B\x1B"));
  EXPECT_EQ(EdKfg.Seitenlaenge, 66);
  EdKfg.Kopflaenge = 0;
  EdKfg.Seitenlaenge = INT32_MAX;
  EdKfg.Fusslaenge = INT32_MIN;
  Option(3, K("\x19" "1000\r"));  // the header: 0..2147483647
  EXPECT_EQ(EdKfg.Kopflaenge, 1000);
}

TEST_F(DruckoptTest, TogglesShowTheirState) {
  Option(13, {});
  EXPECT_TRUE(EinzelBlatt);
  EXPECT_TRUE(rec_->Showed(2, "Einzelblatt"));
  EinzelBlatt = false;
}

TEST_F(DruckoptTest, OldCodesBecomeControlWordsInPairsAcrossLines) {
  // Lines for ^V ^W ^X ^Y ^R ^S ^T ^Q.
  Put("QXOLDPRT.TAB", "UN un\nKU\n\nBR br\nSM sm\nFT ft\nX\n");
  const std::string S(1, '\x13'), M(1, '\x1C');
  Convert({"a" + S + "b" + S + "c", "d" + S, "e" + S + "\x17" "f\x17", "\x18"});
  EXPECT_EQ(test::ListTexts(T_),
            (std::vector<std::string>{"a" + M + "FTb" + M + "ftc", "d" + M + "FT",
                                      "e" + M + "ft" + M + "KUf" + M + "KU", M}));
  EXPECT_TRUE(TextGeaendert);
}

TEST_F(DruckoptTest, ATableWordHoldingAnOldCodeIsNotMetAgain) {
  const std::string S(1, '\x13'), M(1, '\x1C');
  Put("QXOLDPRT.TAB", "\n\n\n\n\n" + S + S + "\n\n\n");
  Convert({"a" + S + "b"});
  EXPECT_EQ(test::ListTexts(T_), (std::vector<std::string>{"a" + M + S + S + "b"}));
}

TEST_F(DruckoptTest, ALineThatWouldPass255StaysAsItWas) {
  const std::string S(1, '\x13');
  Put("QXOLDPRT.TAB", "\n\n\n\n\nFT ft\n\n\n");
  const std::string lang = std::string(250, 'x') + S + S + S;
  Convert({lang, S + "y"});
  EXPECT_EQ(test::ListTexts(T_), (std::vector<std::string>{lang, "\x1C" "FTy"}));
  EXPECT_TRUE(rec_->Showed(0, "1 Zeile"));
}

TEST_F(DruckoptTest, WithoutTheTableNothingChanges) {
  Convert({"a\x13"});
  EXPECT_TRUE(rec_->Showed(0, "QXOLDPRT.TAB nicht gefunden."));
  EXPECT_EQ(test::ListTexts(T_), (std::vector<std::string>{"a\x13"}));
  EXPECT_FALSE(TextGeaendert);
}

TEST_F(DruckoptTest, TheShippedTableTurnsCtrlSIntoUnderline) {
  Put("QXOLDPRT.TAB", test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/QXOLDPRT.TAB"));
  Convert({"a\x13" "b\x13" "c\x19" "d\x19"});
  EXPECT_EQ(test::ListTexts(T_),
            (std::vector<std::string>{"a\x1C" "UNb\x1C" "unc\x1C" "KUd\x1C" "ku"}));
}

}  // namespace
}  // namespace gub
