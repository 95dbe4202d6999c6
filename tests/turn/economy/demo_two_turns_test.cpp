// The demo game through two whole turns of the phase table, run twice from
// the same state with the same seed and clock: the message lines and the
// saved state come out byte for byte the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/proc.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/clock.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"

namespace gub {
namespace {

class DemoTwoTurnsTest : public test::GameTest {
 protected:
  void TearDown() override {
    platform::SetTestTime(std::nullopt);
    GameTest::TearDown();
  }
};

struct Outcome {
  std::vector<std::string> lines;
  std::string state;
};

// The demo's orders for year n: its own file with the headers' year changed.
std::string OrdersOfYear(const std::string& orders, int n) {
  std::string out;
  std::size_t pos = 0;
  while (pos < orders.size()) {
    std::size_t end = orders.find('\n', pos);
    if (end == std::string::npos) end = orders.size();
    std::string line = orders.substr(pos, end - pos);
    if (line.rfind("#BEF 1 1 ", 0) == 0) line = "#BEF 1 " + std::to_string(n) + line.substr(8);
    out += line + "\n";
    pos = end + 1;
  }
  return out;
}

Outcome TwoTurns() {
  test::ScratchDir dir;
  const std::string demo = std::string(GUB_SOURCE_DIR) + "/demo/";
  const std::string orders = test::ScratchDir::Read(demo + "S001Z001.BEF");
  dir.Put("S001Z000.GUB", test::ScratchDir::Read(demo + "S001Z000.GUB"));
  dir.Put("S001Z001.BEF", orders);
  dir.Put("S001Z002.BEF", OrdersOfYear(orders, 2));
  dir.Put("GUBEXPL.PHR", test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR"));
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  bool ok = false;
  LowLevelLoad(dir.Path("S001Z000.GUB"), ok, false);
  EXPECT_TRUE(ok);
  GubProgrammPfad = dir.dir();
  Kfg.PfadSpielD = dir.dir();
  AutoName = true;
  RandomSeed = 20261215;
  Outcome out;
  for (int year = 1; year <= 2; ++year) {
    all.Aktuellebefehlsdatei = "S001Z00" + std::to_string(year) + ".BEF";
    Phasentabelle[0].Routine();
    Phasentabelle[1].Routine();
    MdImSpeicherOeffnen();
    for (int nr = 3; nr <= Phasenzahl; ++nr) Phasentabelle[static_cast<std::size_t>(nr - 1)].Routine();
    const std::vector<std::string>& lines = MdZeilen();
    out.lines.insert(out.lines.end(), lines.begin(), lines.end());
    all.Zugnr += 1;
  }
  LowLevelSave(dir.Path("S001Z002.GUB"), ok);
  EXPECT_TRUE(ok);
  out.state = test::ScratchDir::Read(dir.Path("S001Z002.GUB"));
  return out;
}

TEST_F(DemoTwoTurnsTest, TheSameSeedAndClockGiveTheSameTurns) {
  const Outcome first = TwoTurns();
  const Outcome second = TwoTurns();
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_FALSE(first.state.empty());
  EXPECT_TRUE(first.state == second.state);
  // The year-end phases ran for every tribe of the demo in both years.
  int growth = 0, harvest = 0;
  for (const std::string& l : first.lines) {
    if (l.find(" Eure Bauern vermehren sich um ") != std::string::npos) ++growth;
    if (l.find(" Eure Bauern ernten ") != std::string::npos) ++harvest;
  }
  EXPECT_EQ(growth, harvest);
  EXPECT_GE(growth, 2);
}

}  // namespace
}  // namespace gub
