/*
 * Tests two kinds of text output for a tribe. MakeGeheimBefStr turns a tribe's switches and a few
 * fields into a comma-separated list of secret-command items, and sets ok to whether the list is
 * non-empty. VerwSpSchreiben and VerwFeldSchreiben write '#Spieler' and '#Feld' blocks, and a
 * block shows more when the viewer is the tribe itself or the field's controller than when it is a
 * stranger. The VerwaltTest fixture sends every write through one file in a scratch directory and
 * returns the file's text, so the tests compare exact bytes, line breaks included.
 */
#include "game/verwalt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/files.h"
#include "support/game_world.h"
#include "support/scratch_dir.h"

namespace gub {
namespace {

using test::GameTest;

using GeheimBefTest = GameTest;

// Pairs an action that creates one item's condition on tribe 1 with the exact text that item adds
// to the list.
struct Item {
  std::function<void()> unlock;  // on tribe 1
  std::string text;
};

// Shorthand used by every case: sets switch n on tribe 1 only.
void On(TribeSwitch n) { SetzeSpSch(1, n); }

// The 45 items in their order, each with the condition that shows it.
std::vector<Item> AllItems() {
  // The vector's order is the order the items must appear in the output. A few entries need more
  // than one switch: DS and ZN also print a field's value, DJ uses a field and no switch, XL needs
  // two switches, and IN needs world-wide fields with the option bit at position VodarevuDa - 1.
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

// Each item, unlocked alone in a fresh world, must give exactly its own text and set ok to true.
TEST_F(GeheimBefTest, EachItemAloneIsTheWholeList) {
  const std::vector<Item> items = AllItems();
  // Catches an item added or dropped without the count being updated.
  ASSERT_EQ(items.size(), 45u);
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    // The world is rebuilt for each item, so switches from earlier items do not add to the
    // expected single text.
    test::MakeSmallWorld();
    item.unlock();
    bool ok = false;
    EXPECT_EQ(MakeGeheimBefStr(1, ok), item.text);
    EXPECT_TRUE(ok);
  }
}

// Unlocks every item in one world without rebuilding it, then expects all their texts joined in
// table order.
TEST_F(GeheimBefTest, ItemsFollowInTheirFixedOrder) {
  std::string expected;
  for (const Item& item : AllItems()) {
    // With both switches set, the list shows only "MO, GO, KO, BM" (see
    // ConditionsWithTwoSwitches), so joining both texts would not match and both are left out.
    if (item.text == "WZ" || item.text == "MO, GO, KO, BM") continue;  // they exclude each other
    item.unlock();
    // The separator goes only between items, so the string has no leading comma.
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
  // ok is set to true again, so the next check proves that the call itself clears it.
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
  // Some conditions have a second switch that also unlocks the item: BProduktSch gives PH and
  // KenntGoldminen gives GM. XL needs both of its switches. BK and LA disappear once the feature
  // switch is set next to the knowledge switch. AL reads "ein" when AlSchEingesetzt is added, and
  // AlSchEingesetzt alone shows nothing.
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
    // ok is true exactly when the list is non-empty.
    EXPECT_EQ(ok, !c.expected.empty());
  }
}

// IN needs both world fields; with only the controller set, the list is still empty.
TEST_F(GeheimBefTest, VodarevuNeedsTheControllerAndTheOptionBit) {
  all.VodarevuKontrolleur = 1;
  bool ok = false;
  EXPECT_EQ(MakeGeheimBefStr(1, ok), "");
  all.VodarevuSch = 1 << (VodarevuDa - 1);
  // Only the controller, tribe 1, gets IN; tribe 2 gets nothing even with the bit set.
  EXPECT_EQ(MakeGeheimBefStr(2, ok), "");
  EXPECT_EQ(MakeGeheimBefStr(1, ok), "IN");
}

}  // namespace
}  // namespace gub

namespace gub {
namespace {

// Blocks written into a file of a scratch directory and read back.
class VerwaltTest : public test::GameTest {
 protected:
  // Rewrite starts VERW.TXT empty, so each call returns only its own output. The file is closed
  // before it is read back, so everything written is in it.
  std::string Blocks(const std::function<void(platform::TextFile&)>& write) {
    platform::TextFile v;
    platform::Assign(v, dir_.Path("VERW.TXT"));
    platform::Rewrite(v);
    write(v);
    platform::Close(v);
    return dir_.Get("VERW.TXT");
  }
  // One scratch directory per test; every Blocks call reuses the same file name in it.
  test::ScratchDir dir_;
};

// Viewer 1 looks at tribe 2, so private items such as Gold are left out of the block.
TEST_F(VerwaltTest, AStrangerSeesOnlyTheTribesPublicItems) {
  SpielerTyp& t = spi[2];
  t.Clan = 3;
  t.Rang = 2;
  t.Gollumpunktzahl = 40;
  t.Kopfgeld = -500;  // not 0: written
  t.Gold = 1000;
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 2, 1); }),
            "#Spieler 2 Name Stamm_2 Stammesart Echtspieler Clan 3 Rang 2 Gollum 40\n"
            "Kopfgeld -500\n");  // 70 + 13 is beyond 78

  t.Oberherr = 3;  // a vassal never shows Gollum
  // Without Gollum, the first line is 60 characters up to "Rang 2"; adding " Kopfgeld -500" (14)
  // gives 74, which still fits on one line.
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 2, 1); }),
            "#Spieler 2 Name Stamm_2 Stammesart Echtspieler Clan 3 Rang 2 Kopfgeld -500\n");

  t.Oberherr = 0;
  LoescheSpSch(2, Menschschalter);  // nor does a computer-led tribe
  // Clearing Menschschalter makes the type Bitgub, and an empty player name removes the Name item
  // completely.
  t.Spielername = "";
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 2, 1); }),
            "#Spieler 2 Stammesart Bitgub Clan 3 Rang 2 Kopfgeld -500\n");
}

// Tribes 0, 3, 4 and -1 write nothing in this world, even when tribe 3 has a field number set.
TEST_F(VerwaltTest, ATribeThatDoesNotExistWritesNothing) {
  spi[3].Feldnr = 2;
  EXPECT_EQ(Blocks([](platform::TextFile& v) {
              for (int s : {0, 3, 4, -1}) VerwSpSchreiben(v, s, s);
            }),
            "");
}

// The tribe viewing itself sees the whole block, including zero values such as "Rang 0" and
// "Schweine 0". Lines break between items.
TEST_F(VerwaltTest, TheOwnBlockIsWholeAndWrapsAtItems) {
  SpielerTyp& t = spi[1];
  t.Gold = 1200;
  t.PV[5] = 30;
  t.Bauern = 5000;
  // Blanks in names are written as underscores ("Alter_Mann"), so each name stays one token.
  t.Erzmagier.Name = "Alter Mann";
  t.Erzmagier.Angriff = 3;
  t.WN = 12;
  t.Spruch[1] = 24;
  t.Spruchrolle[2] = 31;
  t.Blutzoll = 7;
  // Shown as "WN-Grenze-2 genommen" after the other items.
  t.WNSchalter[2] = true;
  // Blood toll only while the tribe holds the blood-toll mission.
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 1, 1); }),
            "#Spieler 1 Name Stamm_1 Stammesart Echtspieler Rang 0 Gold 1200 Produkt-5 30\n"
            "Schweine 0 Bauern 5000 Erzmagiername Alter_Mann Erzmagier-Angriff 3 WN 12\n"
            "Zauber-1 24 Rolle-2 31 WN-Grenze-2 genommen\n");
  // With these two entries of all.Auftrag set, "Blutopfer 7" appears between the scrolls and the
  // WN limit.
  all.Auftrag[2][1] = 1;
  all.Auftrag[2][2] = AuftrBlutzoll;
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 1, 1); }),
            "#Spieler 1 Name Stamm_1 Stammesart Echtspieler Rang 0 Gold 1200 Produkt-5 30\n"
            "Schweine 0 Bauern 5000 Erzmagiername Alter_Mann Erzmagier-Angriff 3 WN 12\n"
            "Zauber-1 24 Rolle-2 31 Blutopfer 7 WN-Grenze-2 genommen\n");
}

// Seven-digit values for every product and all scrolls force many line breaks. Every line must
// stay at most 79 characters, and no line may start with the blank that separates items.
TEST_F(VerwaltTest, NoWrittenLineIsLongerThan79AndNoneBeginsWithABlank) {
  SpielerTyp& t = spi[1];
  for (int i = 1; i <= Prodzahl; ++i) t.PV[i] = 1000000 + i;
  for (int i = 1; i <= MaxRolle; ++i) t.Spruchrolle[i] = static_cast<int16_t>(100 + i);
  const std::string text = Blocks([](platform::TextFile& v) { VerwSpSchreiben(v, 1, 1); });
  std::size_t start = 0;
  int lines = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_NE(line.front(), ' ') << line;
    start = end + 1;
    ++lines;
  }
  // Proves that wrapping really happened, so the line checks above had something to test.
  EXPECT_GT(lines, 5);
}

// Field 4 belongs to nobody, field 6 is tribe 2's home, field 9 is controlled by tribe 1, and
// field 1 is tribe 1's home.
TEST_F(VerwaltTest, FieldBlocksForAStrangerAndForTheController) {
  feld[4].Landname = "Weite Flur";
  feld[4].Burgklasse = 2;
  feld[4].Soldaten = 70;
  // Being controller alone makes tribe 1 see field 9's terrain and DZ, even with zero values.
  feld[9].Kontrolleur = 1;

  FeldTyp& f = feld[1];
  f.Terrainart = Wald;
  f.Gubhortbesitzer = 1;
  f.Gubhortstaerke = 300;
  // Printed with four decimals as "1.2500".
  f.Gubhortqualitaet = 1.25;
  f.Soldaten = 500;
  f.Wagen = 3;
  f.Moral = 40;
  f.Prodstaette[1] = 20;
  f.Prodstaette[6] = 5;  // sites 6 and 7 are never written
  f.Prodstaette[9] = 7;
  // Field switches are written as "Golem vorhanden" and "Quicksee möglich".
  SetzeFeldSch(1, GolemSchalter);
  SetzeFeldSch(1, Quicksee);

  // The "-k" suffix with the controller's number is written for home and controlled fields, not
  // for field 4. Tribe 2 looking at field 1 sees only name and owner.
  EXPECT_EQ(Blocks([](platform::TextFile& v) {
              VerwFeldSchreiben(v, 4, 1);   // nobody's: only name and castle
              VerwFeldSchreiben(v, 6, 1);   // another tribe's home
              VerwFeldSchreiben(v, 9, 1);   // controlled: terrain and DZ always
              VerwFeldSchreiben(v, 1, 1);   // the viewer's home with its horde
              VerwFeldSchreiben(v, 1, 2);   // the same seen by tribe 2
              VerwFeldSchreiben(v, 0, 1);   // no such fields
              VerwFeldSchreiben(v, 17, 1);
            }),
            "#Feld 4 Name Weite_Flur Burg 2\n"
            "#Feld 6-2 Name Land_6 Stamm 2\n"
            "#Feld 9-1 Terrain Ebene DZ 0\n"
            "#Feld 1-1 Name Land_1 Stamm 1 Terrain Wald Gubhortbesitzer 1 Gubhortstärke 300\n"
            "Gubhortqualität 1.2500 DZ 0 Soldaten 500 Karren 3 Moral 40 Prodstätte-1 20\n"
            "Prodstätte-9 7 Golem vorhanden Quicksee möglich\n"
            "#Feld 1-1 Name Land_1 Stamm 1\n");

  // A home field with no controller still gets a suffix, "-0".
  feld[6].Kontrolleur = 0;  // a home nobody controls
  EXPECT_EQ(Blocks([](platform::TextFile& v) { VerwFeldSchreiben(v, 6, 1); }),
            "#Feld 6-0 Name Land_6 Stamm 2\n");
}

}  // namespace
}  // namespace gub
