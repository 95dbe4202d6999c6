// The demo game's first turn through phases 1 to 14 of the phase table:
// the orders of the demo reach the early-order handlers and every existing
// tribe pays its upkeep, with the shipped explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/proc.h"
#include "game/befliste.h"
#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"

namespace gub {
namespace {

class DemoTurnTest : public test::GameTest {};

bool HasLine(const std::vector<std::string>& lines, const std::string& begin,
             const std::string& end = "") {
  for (const std::string& l : lines)
    if (l.rfind(begin, 0) == 0 && l.size() >= begin.size() + end.size() &&
        l.compare(l.size() - end.size(), end.size(), end) == 0)
      return true;
  return false;
}

TEST_F(DemoTurnTest, EarlyOrdersAndUpkeepOfTheDemoGame) {
  test::ScratchDir dir;
  const std::string demo = std::string(GUB_SOURCE_DIR) + "/demo/";
  dir.Put("S001Z000.GUB", test::ScratchDir::Read(demo + "S001Z000.GUB"));
  dir.Put("S001Z001.BEF", test::ScratchDir::Read(demo + "S001Z001.BEF"));
  dir.Put("GUBEXPL.PHR", test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR"));
  bool ok = false;
  LowLevelLoad(dir.Path("S001Z000.GUB"), ok, false);
  ASSERT_TRUE(ok);
  GubProgrammPfad = dir.dir();
  Kfg.PfadSpielD = dir.dir();
  all.Aktuellebefehlsdatei = "S001Z001.BEF";
  AutoName = true;
  const int32_t gold1 = spi[1].Gold;
  const int32_t pigs2 = spi[2].Schweine;
  Phasentabelle[0].Routine();
  Phasentabelle[1].Routine();
  ASSERT_GT(Befehlszahl, 0);
  MdImSpeicherOeffnen();
  for (int nr = 3; nr <= 14; ++nr) Phasentabelle[nr - 1].Routine();
  const std::vector<std::string>& lines = MdZeilen();
  // KL 100 of tribe 1 is bought and paid.
  EXPECT_TRUE(HasLine(lines, "1 Ihr zahlt ", " LE.")) << "KL of tribe 1";
  EXPECT_LT(spi[1].Gold, gold1);
  // SV 10 of tribe 2.
  EXPECT_TRUE(HasLine(lines, "2 Ihr schlachtet ") || pigs2 == 0);
  // ZU 10 of tribe 4: its pay or the refusal without the switch.
  EXPECT_TRUE(HasLine(lines, "4 ZU: ") || HasLine(lines, "4 Einen Befehl ZU kennt Ihr nicht"));
  // Every existing tribe ends its upkeep with its stocks and a line of a blank.
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    SCOPED_TRACE(sp);
    const std::string nr = std::to_string(sp);
    EXPECT_TRUE(HasLine(lines, nr + " Nach allen Abbuchungen bleiben Euch") ||
                HasLine(lines, nr + " Erklärung von: Nach den Abbuchungen"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), nr + " "), lines.end());
  }
  for (const std::string& l : lines) EXPECT_NE(l.rfind("9998 Spieler", 0), 0u) << l;
}

}  // namespace
}  // namespace gub
