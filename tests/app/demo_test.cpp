// The shipped demo game: its state loads, its orders pass the syntax test,
// and a whole turn runs on a copy of it.
#include <gtest/gtest.h>

#include <string>

#include "app/proc.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "platform/files.h"
#include "support/console_fixture.h"
#include "support/key_recorder.h"

namespace gub {
namespace {

// Keys only when the driver waits for one.
class TurnKeys : public test::KeyRecorder {
 public:
  explicit TurnKeys(const std::string& chars) : KeyRecorder({}) { Push(chars); }
  bool KeyWaiting() override { return false; }
};

class DemoTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    for (const char* name : {"S001Z000.GUB", "S001Z001.BEF", "GUBKOPF"}) {
      Put(std::string("spiel/") + name,
          platform::ReadAllBytes(std::string(GUB_SOURCE_DIR) + "/demo/" + name));
    }
    test::ScreenAtKey keys;
    LowLevelLoad(Spiel("S001Z000.GUB"), FeldImSpeicher, false);
  }
};

TEST_F(DemoTest, TheGameIsAsSetUp) {
  ASSERT_TRUE(FeldImSpeicher);
  EXPECT_EQ(all.Spielnr, 1);
  EXPECT_EQ(all.Zugnr, 0);
  EXPECT_EQ(Kfg.Breit, 12);
  EXPECT_EQ(Kfg.Hoch, 10);
  EXPECT_EQ(Kfg.SpielerOg, 8);
  EXPECT_EQ(Kfg.SippenOg, 2);
  for (int sp = 1; sp <= 8; ++sp) {
    EXPECT_TRUE(Existenz(sp)) << sp;
    EXPECT_EQ(LiesSpSch(sp, Menschschalter), sp <= 4) << sp;
  }
}

TEST_F(DemoTest, ItsOrdersPassTheSyntaxTest) {
  int16_t fehler = -1;
  int32_t zeile = -1;
  TurnKeys keys("");
  FileTesting(Spiel("S001Z001.BEF"), fehler, zeile);
  EXPECT_EQ(fehler, 0) << "line " << zeile;
  EXPECT_FALSE(FileTestingAbgebrochen);
}

TEST_F(DemoTest, ATurnRunsOnIt) {
  TurnKeys keys({10, 'j', ' '});  // the start form, go on, the last key
  Verarbeitung();
  EXPECT_FALSE(verarbeitungsquit);
  EXPECT_EQ(all.Zugnr, 1);
  EXPECT_TRUE(Exists("spiel/S001Z001.GUB"));
  const std::string mld = Get("spiel/S001Z001.MLD");
  EXPECT_EQ(mld.substr(0, 7), "9997 1\n");
}

}  // namespace
}  // namespace gub
