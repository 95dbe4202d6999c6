#include "game/verwalt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/game_world.h"

namespace gub {
namespace {

using test::GameTest;

using GeheimBefTest = GameTest;

struct Item {
  std::function<void()> unlock;  // on tribe 1
  std::string text;
};

void On(TribeSwitch n) { SetzeSpSch(1, n); }

// The 45 items in their order, each with the condition that shows it.
std::vector<Item> AllItems() {
  return {
      {[] { On(TDSchalter); }, "TD"},
      {[] { On(DSSch); spi[1].Dauerspende = 250; }, "DS (=250)"},
      {[] { On(Soldatenboost); }, "ZU"},
      {[] { On(ZWSchalter); }, "ZW"},
      {[] { On(ZNSchalter); spi[1].Zauberlevel = 3; }, "ZN (=3)"},
      {[] { On(ZW2Sch); }, "ZW-Par."},
      {[] { On(ZKSchalter); }, "ZK"},
      {[] { On(ZFSchalter); }, "ZF"},
      {[] { On(HKSchalter); }, "HK"},
      {[] { On(XP4Sch); }, "4. XP-Par."},
      {[] { On(EB2Sch); }, "2. EB-Par."},
      {[] { On(RP3Sch); }, "3. RP-Par."},
      {[] { On(BBSch); }, "BB"},
      {[] { On(VMSch); }, "VM"},
      {[] { On(TSSchalter); }, "TS"},
      {[] { On(SUSchalter); }, "SU"},
      {[] { On(XRSch); }, "XR"},
      {[] { On(RuteZelvorns); }, "RU"},
      {[] { On(UnheiligeLanze); }, "UL"},
      {[] { On(KarrenSch); }, "PH"},
      {[] { On(KenntCRaetsel); }, "WZ"},
      {[] { On(ChSch); }, "CH"},
      {[] { On(CProduktSch); }, "MO, GO, KO, BM"},
      {[] { On(Streikwurzel); }, "SW"},
      {[] { On(ErnteStecken); }, "ES"},
      {[] { On(ErzmagierSch); }, "ED"},
      {[] { spi[1].Djihad = 1; }, "DJ"},
      {[] { On(AVSch); }, "AV"},
      {[] { On(KenntExtraLargeSch); On(ExtraLargeSch); }, "XL"},
      {[] { On(MRSch); }, "MR"},
      {[] { On(HeinzelmannSch); }, "VP"},
      {[] { On(ErdenformerSch); }, "TF"},
      {[] { On(ALSch); }, "AL/aus"},
      {[] { On(FASch); }, "FA"},
      {[] { On(KASch); }, "KA"},
      {[] { On(AZSch); }, "AZ"},
      {[] { On(TPSch); }, "TP"},
      {[] { On(KenntSchlangengruben); }, "GR"},
      {[] { On(KenntWahreGoldminen); }, "GM"},
      {[] { On(KenntBoostKarawanenSch); }, "BK"},
      {[] { On(KenntLabyrinthSch); }, "LA"},
      {[] { all.VodarevuKontrolleur = 1; all.VodarevuSch = 1 << (VodarevuDa - 1); }, "IN"},
      {[] { On(FSSch); }, "FS"},
      {[] { On(DProduktSch); }, "KR, PJ, AN"},
      {[] { On(GGSchalter); }, "GG"},
  };
}

TEST_F(GeheimBefTest, EachItemAloneIsTheWholeList) {
  const std::vector<Item> items = AllItems();
  ASSERT_EQ(items.size(), 45u);
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    test::MakeSmallWorld();
    item.unlock();
    bool ok = false;
    EXPECT_EQ(MakeGeheimBefStr(1, ok), item.text);
    EXPECT_TRUE(ok);
  }
}

TEST_F(GeheimBefTest, ItemsFollowInTheirFixedOrder) {
  std::string expected;
  for (const Item& item : AllItems()) {
    if (item.text == "WZ" || item.text == "MO, GO, KO, BM") continue;  // they exclude each other
    item.unlock();
    if (!expected.empty()) expected += ", ";
    expected += item.text;
  }
  bool ok = false;
  EXPECT_EQ(MakeGeheimBefStr(1, ok), expected);
}

TEST_F(GeheimBefTest, NothingUnlockedGivesAnEmptyListAndFalse) {
  bool ok = true;
  EXPECT_EQ(MakeGeheimBefStr(1, ok), "");
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(MakeGeheimBefStr(0, ok), "");  // no such tribe
  EXPECT_FALSE(ok);
  EXPECT_EQ(MakeGeheimBefStr(4, ok), "");
  EXPECT_FALSE(ok);
}

TEST_F(GeheimBefTest, ConditionsWithTwoSwitches) {
  struct Case {
    std::vector<TribeSwitch> on;
    std::string expected;
  };
  const Case cases[] = {
      {{TDSchalter, ZWSchalter}, "TD, ZW"},
      {{KenntCRaetsel, CProduktSch}, "MO, GO, KO, BM"},  // knows the riddle, has the product
      {{BProduktSch}, "PH"},
      {{KenntGoldminen}, "GM"},
      {{ExtraLargeSch}, ""},
      {{KenntExtraLargeSch}, ""},
      {{KenntBoostKarawanenSch, BoostkarawanenSch}, ""},
      {{KenntLabyrinthSch, LabyrinthSch}, ""},
      {{ALSch, AlSchEingesetzt}, "AL/ein"},
      {{AlSchEingesetzt}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    test::MakeSmallWorld();
    for (TribeSwitch n : c.on) On(n);
    bool ok = false;
    EXPECT_EQ(MakeGeheimBefStr(1, ok), c.expected);
    EXPECT_EQ(ok, !c.expected.empty());
  }
}

TEST_F(GeheimBefTest, VodarevuNeedsTheControllerAndTheOptionBit) {
  all.VodarevuKontrolleur = 1;
  bool ok = false;
  EXPECT_EQ(MakeGeheimBefStr(1, ok), "");
  all.VodarevuSch = 1 << (VodarevuDa - 1);
  EXPECT_EQ(MakeGeheimBefStr(2, ok), "");
  EXPECT_EQ(MakeGeheimBefStr(1, ok), "IN");
}

}  // namespace
}  // namespace gub
