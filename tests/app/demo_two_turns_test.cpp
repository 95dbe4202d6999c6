// The demo game through two whole turns of the phase table, run twice from
// the same state with the same seed and clock: the message file and the
// saved state of each year come out byte for byte the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proc.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"
#include "turn/economy/einlesen.h"
#include "ui/bastool.h"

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
  std::vector<std::string> messages;  // the message file of each year
  std::vector<std::string> states;    // the state file saved after each year
  std::vector<std::string> lines;     // the message lines of both years
};

// The demo's orders for year n: its own file with the headers' year changed,
// and behind each header a few orders of the later economy phases, so that
// they run on the demo's tribes too.
std::string OrdersOfYear(const std::string& orders, int n) {
  std::string out;
  std::size_t pos = 0;
  while (pos < orders.size()) {
    std::size_t end = orders.find('\n', pos);
    if (end == std::string::npos) end = orders.size();
    std::string line = orders.substr(pos, end - pos);
    out += (line.rfind("#BEF 1 1 ", 0) == 0 ? "#BEF 1 " + std::to_string(n) + line.substr(8) : line) +
           "\n";
    if (line.rfind("#BEF 1 1 ", 0) == 0) {
      const int sp = StringWert(line.substr(9));
      const std::string home = std::to_string(spi[sp].Feldnr);
      for (const std::string& order : std::vector<std::string>{"LA", "KV 5", "RB 1", "PH 11 2 14 3", "MR", "TE 150",
                                       "TP " + home, "AN " + home, "PJ " + home})
        out += order + "\n";
    }
    pos = end + 1;
  }
  return out;
}

// Two turns as the turn driver runs them after its tests: the message file
// of the new year opened with its first line, phases 1 to 126, the turn
// number raised and the state saved, the message file closed.
Outcome TwoTurns() {
  test::ScratchDir dir;
  const std::string demo = std::string(GUB_SOURCE_DIR) + "/demo/";
  dir.Put("S001Z000.GUB", test::ScratchDir::Read(demo + "S001Z000.GUB"));
  dir.Put("GUBEXPL.PHR", test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR"));
  platform::SetTestTime(platform::DateTime{2026, 12, 15, 10, 30, 0, 0, 2});
  bool ok = false;
  LowLevelLoad(dir.Path("S001Z000.GUB"), ok, false);
  EXPECT_TRUE(ok);
  const std::string orders = test::ScratchDir::Read(demo + "S001Z001.BEF");
  dir.Put("S001Z001.BEF", OrdersOfYear(orders, 1));
  dir.Put("S001Z002.BEF", OrdersOfYear(orders, 2));
  GubProgrammPfad = dir.dir();
  Kfg.PfadSpielD = dir.dir();
  AutoName = true;
  RandomSeed = 20261215;
  Outcome out;
  for (int year = 1; year <= 2; ++year) {
    all.Aktuellebefehlsdatei = "S001Z00" + std::to_string(year) + ".BEF";
    LoescheAllSch(ZugNummerIstKorrekt);
    Phasentabelle[0].Routine();
    Phasentabelle[1].Routine();
    const std::string meldungen = GibMeldNamen();
    MdOeffnen(meldungen);
    EXPECT_TRUE(MdOffen());
    MdErsteZeile(all.Zugnr + 1);
    EinlesenMeldungenNachreichen();
    for (int nr = 3; nr <= Phasenzahl; ++nr) Phasentabelle[static_cast<std::size_t>(nr - 1)].Routine();
    all.Zugnr += 1;
    SetzeAllSch(ZugNummerIstKorrekt);
    LowLevelSave(GibSpieldateinamen(), ok);
    EXPECT_TRUE(ok);
    MdSchliessen();
    EXPECT_EQ(platform::IOResult(), 0);
    out.states.push_back(test::ScratchDir::Read(GibSpieldateinamen()));
    out.messages.push_back(test::ScratchDir::Read(meldungen));
  }
  for (const std::string& file : out.messages)
    for (std::size_t pos = 0, end; pos < file.size(); pos = end + 1) {
      end = file.find('\n', pos);
      if (end == std::string::npos) end = file.size();
      out.lines.push_back(file.substr(pos, end - pos));
    }
  return out;
}

TEST_F(DemoTwoTurnsTest, TheSameSeedAndClockGiveTheSameTurns) {
  const Outcome first = TwoTurns();
  const Outcome second = TwoTurns();
  ASSERT_EQ(first.messages.size(), 2u);
  ASSERT_EQ(second.messages.size(), 2u);
  for (std::size_t year = 0; year < 2; ++year) {
    SCOPED_TRACE(year + 1);
    EXPECT_FALSE(first.states[year].empty());
    EXPECT_TRUE(first.states[year] == second.states[year]);
    EXPECT_TRUE(first.messages[year] == second.messages[year]);
    // Each message file begins with 9997 and its turn number.
    EXPECT_EQ(first.messages[year].rfind("9997 " + std::to_string(year + 1) + "\n", 0), 0u);
  }
  EXPECT_EQ(first.lines, second.lines);  // shows the first line that differs
  // The year-end phases ran for every tribe of the demo in both years.
  int growth = 0, harvest = 0;
  for (const std::string& l : first.lines) {
    if (l.find(" Eure Bauern vermehren sich um ") != std::string::npos) ++growth;
    if (l.find(" Eure Bauern ernten ") != std::string::npos) ++harvest;
  }
  EXPECT_EQ(growth, harvest);
  EXPECT_GE(growth, 2);
  // The orders of the secondary-product phases reached their handlers.
  int pigs = 0, bazaars = 0;
  for (const std::string& l : first.lines) {
    if (l.find(" Ihr kauft 5 Schweine.") != std::string::npos) ++pigs;
    if (l.find("Bazar") != std::string::npos) ++bazaars;
  }
  EXPECT_GE(pigs, 1);
  EXPECT_GE(bazaars, 1);
}

}  // namespace
}  // namespace gub
