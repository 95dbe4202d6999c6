/*
 * Checks that `AusdemDedizuza` explains each of eight spells once per tribe when the tribe holds
 * it in its hand (`Spruch`) or as a scroll (`Spruchrolle`). All new explanations of one run share
 * a single heading, built by `Framed`. A spell's explanation switch is set once it is told, so a
 * second run must print nothing. Only existing tribes are considered.
 */
#include "turn/fate/dedizuza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/fate_world.h"

namespace gub {
namespace {

class DedizuzaTest : public test::FateTest {};

// Opening lines of the block; `Framed` adds the explanation texts and closes it with ".RC o".
const std::vector<std::string> kHeading = {"1 ", "1 .pa 5", "1 .RC o", "1 Dedizuza"};

std::vector<std::string> Framed(std::vector<std::string> texts) {
  std::vector<std::string> lines = kHeading;
  lines.insert(lines.end(), texts.begin(), texts.end());
  lines.push_back("1 .RC o");
  return lines;
}

TEST_F(DedizuzaTest, EachNewSpellIsExplainedOnceUnderOneHeading) {
  struct Case {
    const char* what;
    std::vector<int16_t> hand, scrolls;
    std::vector<TribeSwitch> known;
    std::vector<std::string> lines;
  };
  // Texts follow the slot order, hand before scrolls. "Text 81" comes from `TodesstrahlZ` in hand
  // slot 1, and the 3 in hand slot 2 is none of the eight. A spell held twice is told once, and
  // spells whose switches are already set produce no heading at all.
  const std::vector<Case> cases = {
      {"held twice, explained once", {KugelblitzZ}, {KugelblitzZ}, {}, Framed({"1 Text 46"})},
      // the slots in order, the hand first
      {"two new spells share the heading", {TodesstrahlZ, 3}, {SchweinepriesterZ}, {},
       Framed({"1 Text 81", "1 Text 27"})},
      {"every one of the eight",
       {SchweinepriesterZ, GubhortExZ, RosaWolkeZ, KugelblitzZ, DjihadZ},
       {TodesstrahlZ, AudienzZ, GlockenZ},
       {},
       Framed({"1 Text 27", "1 Text 37", "1 Text 45", "1 Text 46", "1 Djihad-Text", "1 Text 81",
               "1 Text 28", "1 Text 74"})},
      {"already explained", {KugelblitzZ}, {DjihadZ}, {KugelblitzZExpl, DjihadExplained}, {}},
      {"none of the eight", {3, 4, 5}, {21}, {}, {}},
      {"a scroll only", {}, {AudienzZ}, {DjihadExplained}, Framed({"1 Text 28"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Slots are numbered from 1, so vector index 0 goes into slot 1.
    for (std::size_t i = 0; i < c.hand.size(); ++i) spi[1].Spruch[static_cast<long>(i) + 1] = c.hand[i];
    for (std::size_t i = 0; i < c.scrolls.size(); ++i)
      spi[1].Spruchrolle[static_cast<long>(i) + 1] = c.scrolls[i];
    for (TribeSwitch s : c.known) SetzeSpSch(1, s);
    AusdemDedizuza();
    EXPECT_EQ(TakeLines(), c.lines);
    AusdemDedizuza();
    EXPECT_TRUE(TakeLines().empty()) << "a second year explains nothing again";
  }
  // Still true after the last row, whose scroll `AudienzZ` set the switch.
  EXPECT_TRUE(LiesSpSch(1, AudienzExplained));
}

// Tribe 3 holds the spell but its home field is emptied, so it gets no lines and its switch stays
// unset.
TEST_F(DedizuzaTest, OnlyExistingTribesAreTold) {
  spi[3].Spruch[1] = KugelblitzZ;
  feld[test::kHome[3]].Spielernr = 0;
  AusdemDedizuza();
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_FALSE(LiesSpSch(3, KugelblitzZExpl));
}

}  // namespace
}  // namespace gub
