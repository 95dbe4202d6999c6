// The shipped data the fate phases rely on: every spell number of the
// spell phase in GUBSPELL, a topic in GUBEXPL.PHR for every keyword they
// explain, and the orders TF, TS and SG through the shipped syntax test.
#include <gtest/gtest.h>

#include <string>

#include "game/dekl.h"
#include "game/rout1.h"
#include "platform/cp437.h"
#include "support/fate_world.h"
#include "support/scratch_dir.h"
#include "ui/help.h"

namespace gub {
namespace {

// An empty subclass, so these checks run in the world that test::FateTest prepares, under their
// own suite name.
class FateDataTest : public test::FateTest {};

// ZaubiIndex returning 0 is treated as the spell being missing. ASSERT_NE then ends the test
// before Zaubi[0] is read as if it were that spell. The slot found must carry the same number back
// and a non-empty name.
TEST_F(FateDataTest, EverySpellOfTheSpellPhaseIsInTheShippedTable) {
  for (int n : {SchirmZ,          RuestungZ,         KaninchenZ,      GoldeselZ,
                ZelvornsGnadeZ,   ZelvornsGunstZ,    IllusionZ,       MagieZerstoererZ,
                GammelZ,          ViehpestZ,         FesteZ,          ZelvornsZornZ,
                ZerhirnerZ,       SchweinepriesterZ, AudienzZ,        TeleportZ,
                GiftZ,            ZelvornsHammerZ,   SchoenesWetterZ, ForscherSchreckZ,
                HintertuerZ,      GubhortExZ,        CharismaZ,       MagischerRaubzugZ,
                AnimalFarmZ,      WirtschaftswunderZ, RosaWolkeZ,     KugelblitzZ,
                PluenderungZ,     SchleiferZ,        GubpestZ,        AntimagieZ,
                RizorovsFluchZ,   SteinzeitZ,        ZelvornsNullZ,   BrandstiftungZ,
                StreikZ,          ZerovivsMirakelZ,  TerraformZ,      RevolutionZ,
                DjihadZ,          GlockenZ,          TodesstrahlZ}) {
    const int16_t i = ZaubiIndex(n);
    ASSERT_NE(i, 0) << "spell " << n;
    EXPECT_EQ(Zaubi[i].Nummer, n);
    EXPECT_FALSE(Zaubi[i].Name.str().empty()) << n;
  }
  // the curses are aggressive and need a field
  for (int n : {MagieZerstoererZ, GubpestZ, TerraformZ, RevolutionZ, TodesstrahlZ, KugelblitzZ}) {
    // Each of the six listed curses must be Aggressiv and take exactly one parameter, the field it
    // is cast on.
    EXPECT_EQ(Zaubi[ZaubiIndex(n)].Charakter, Aggressiv) << n;
    EXPECT_EQ(Zaubi[ZaubiIndex(n)].Paramzahl, 1) << n;
  }
}

// The shipped phrase file is copied into a scratch directory, and GUBEXPL.PHX is force-built
// beside it. Every keyword is then looked up in that fresh index. A position still 0 after
// GibIndexDaten counts as no topic.
TEST_F(FateDataTest, EveryKeywordTheFatePhasesExplainHasATopic) {
  test::ScratchDir dir;
  // The index is written next to the copy in the scratch directory, not into the source tree under
  // GUB_SOURCE_DIR.
  dir.Put("GUBEXPL.PHR", test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/GUBEXPL.PHR"));
  bool ok = false;
  const std::string index = dir.Path("GUBEXPL.PHX");
  ZwangsIndiziere(dir.Path("GUBEXPL.PHR"), index, ok);
  // Without a built index every lookup below would fail for the wrong reason, so the test stops
  // here.
  ASSERT_TRUE(ok);
  for (const char* keyword : {"Audienzrang", "Djihad", "SG klappt nicht", "DEDIZUZA HÖLLENZWANG",
                              "Schweinepriester", "Gubhort-Ex", "Rosa Wolke", "Kugelblitz",
                              "Todesstrahl", "Audienz", "Glocke", "Keinen solchen Befehl"}) {
    int32_t position = 0;
    IndexTyp entry;
    GibIndexDaten(index, keyword, position, entry);
    // Cp437ToUtf8 is applied only to the failure message; the lookup uses the keyword bytes as
    // written.
    EXPECT_NE(position, 0) << "no topic for " << platform::Cp437ToUtf8(keyword);
  }
}

// The global game number and turn limit are set first. ShippedSyntax must then return 0 for each
// accepted order and nonzero for each rejected one.
TEST_F(FateDataTest, TheOrdersOfThesePhasesPassTheShippedSyntaxTest) {
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("TF 12"), 0);
  EXPECT_EQ(ShippedSyntax("TS 8"), 0);
  EXPECT_EQ(ShippedSyntax("SG 46 20"), 0);
  EXPECT_EQ(ShippedSyntax("SG 46 0"), 0);
  EXPECT_EQ(ShippedSyntax("ZZ 46 12"), 0);
  // Each rejected order differs from an accepted one in a single number: TF 37 against TF 12, TS 0
  // against TS 8, SG 99 5 against SG 46 20.
  EXPECT_NE(ShippedSyntax("TF 37"), 0);
  EXPECT_NE(ShippedSyntax("TS 0"), 0);
  EXPECT_NE(ShippedSyntax("SG 99 5"), 0);
}

}  // namespace
}  // namespace gub
