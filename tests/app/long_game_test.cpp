// A long test: a game of 64 computer-led tribes runs 70 years headless, as
// the game master runs it: the turn driver tests the (empty) orders file,
// generates the orders, reads them, runs every phase and saves; the saved
// state is loaded for the next year. No key wait but the driver's own and
// the rules' name questions, no error window, the generated orders pass the
// syntax test, no value leaves its range, and every state saved loads and
// saves again byte for byte (but for game switch 14, which every load
// clears, and a hideout quality below 1, which every load lifts to 1).
// About a second; under the sanitizers about ten.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/proc.h"
#include "game/befdatei.h"
#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/rout1.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/computer_game.h"
#include "support/console_fixture.h"
#include "support/key_recorder.h"

namespace gub {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A hideout line "owner strength quality" whose quality below 1 was lifted
// to 1.00 by the load.
bool LiftedQuality(const std::string& saved, const std::string& again) {
  int32_t w1 = 0, s1 = 0, w2 = 0, s2 = 0;
  double q1 = 0, q2 = 0;
  char rest = 0;
  return std::sscanf(saved.c_str(), "%d %d %lf %c", &w1, &s1, &q1, &rest) == 3 &&
         std::sscanf(again.c_str(), "%d %d %lf %c", &w2, &s2, &q2, &rest) == 3 &&
         w1 == w2 && s1 == s2 && q1 < 1.0 && again.ends_with(" 1.00");
}

// Empty when the reloaded state's save equals the turn's, else the first
// line that differs otherwise.
std::string RoundTripDifference(const std::string& saved, const std::string& again) {
  const std::vector<std::string> a = Lines(saved), b = Lines(again);
  if (a.size() != b.size()) {
    return "line counts " + std::to_string(a.size()) + " / " + std::to_string(b.size());
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !LiftedQuality(a[i], b[i])) {
      return "line " + std::to_string(i + 1) + ": " + a[i] + " / " + b[i];
    }
  }
  return "";
}


constexpr int kJahre = 70;

constexpr char kCtrlEnter = 10;

// The syntax test's verdict on the orders the turn reads (the file with the
// generated tail), taken in phase 1, after the generation.
int16_t tailCode = -1;
int32_t tailLine = -1;
std::string tailText;
void (*echtePhase1)() = nullptr;
void TailTestenUndPhase1() {
  tailText = BefehlsdateiMitAnhang();
  const std::string name = std::string(Kfg.PfadSpielD) + "/GEPRUEFT.BEF";
  platform::WriteAllBytes(name, tailText);
  FileTesting(name, tailCode, tailLine);
  if (FileTestingAbgebrochen) tailCode = -2;
  echtePhase1();
}

class LongGameTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    saved_ = Phasentabelle;
    echtePhase1 = saved_[0].Routine;
    Phasentabelle[0].Routine = TailTestenUndPhase1;
    platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  }
  void TearDown() override {
    Phasentabelle = saved_;
    platform::SetTestTime(std::nullopt);
    ConsoleTest::TearDown();
  }
  std::array<Phase, Phasenzahl> saved_;
};

TEST_F(LongGameTest, SeventyYearsOfSixtyFourComputerTribes) {
  test::MakeComputerGame(24, 24, 64);
  GubProgrammPfad = Prog("");
  Kfg.PfadSpielD = Spiel("");
  Kfg.MaxZuege = 50;
  // The new game saved from the disk menu and loaded, as the game master
  // starts it.
  bool ok = false;
  LowLevelSave(Spiel("S007Z000.GUB"), ok);
  ASSERT_TRUE(ok);
  LowLevelLoad(Spiel("S007Z000.GUB"), ok, false);
  ASSERT_TRUE(ok);
  RandomSeed = 64;
  for (int jahr = 1; jahr <= kJahre; ++jahr) {
    SCOPED_TRACE(jahr);
    char name[16];
    std::snprintf(name, sizeof name, "S007Z%03d.BEF", jahr);
    Put(std::string("spiel/") + name, "## Jahr " + std::to_string(jahr) + "\n");
    tailCode = -1;
    {
      // The form, go on, the last key; the rules' name questions (a
      // successor's name) take the key they find.
      test::WaitingKeys keys({kCtrlEnter, 'j', ' '}, test::KeyRecorder::WhenDone::AnswerEsc);
      Verarbeitung();
      std::size_t andere = 0;
      for (std::size_t i = 0; i < keys.Waits(); ++i) {
        if (keys.Showed(i, "Namen überprüfen")) continue;
        ++andere;
        if (andere == 3) {
          EXPECT_TRUE(keys.Showed(i, " *** TASTE DRÜCKEN! ***")) << keys.At(i).Text();
        }
      }
      ASSERT_EQ(andere, 3u) << keys.At(keys.Waits() - 1).Text();
    }
    ASSERT_EQ(tailCode, 0) << "line " << tailLine << "\n" << tailText;
    ASSERT_FALSE(verarbeitungsquit);
    ASSERT_EQ(all.Zugnr, jahr);
    // The saved state loads and saves again byte for byte; the next year
    // goes on from the loaded one.
    const std::string stand = GibSpieldateinamen();
    const std::string bytes = platform::ReadAllBytes(stand);
    ok = false;
    {
      test::WaitingKeys keys("");
      LowLevelLoad(stand, ok, false);
    }
    ASSERT_TRUE(ok);
    SetzeAllSch(ZugIstVerarbeitet);  // cleared by every load, set in the file by the turn
    LowLevelSave(Spiel("RUNDE.GUB"), ok);
    LoescheAllSch(ZugIstVerarbeitet);
    ASSERT_TRUE(ok);
    const std::string wieder = platform::ReadAllBytes(Spiel("RUNDE.GUB"));
    EXPECT_EQ(RoundTripDifference(bytes, wieder), "");
  }
  int leben = 0;
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) leben += Existenz(sp) ? 1 : 0;
  EXPECT_GT(leben, 0);
}

}  // namespace
}  // namespace gub
