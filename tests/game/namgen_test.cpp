#include "game/namgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "game/rout1.h"
#include "support/list_texts.h"
#include "support/key_recorder.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/screen_fixture.h"
#include "support/scratch_dir.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {
namespace {

class NamGenTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NamGenUnitInit();
    RandomSeed = 0;
  }
  void TearDown() override {
    NamGenUnitInit();
    ScreenTest::TearDown();
  }

  // Writes a syllable file (code page 437 bytes) and reads it.
  void Load(const std::string& bytes) {
    const std::string name = "GUBNAMEN_" + std::to_string(++files_);
    scratch_.Put(name, bytes);
    InitZufallsnamen(scratch_.Path(name));
  }

  // One syllable per section: every name is beginning, vowel and ending,
  // grown by pairs "l" + "ä" (the vowel-start beginning is "e" + "l").
  static constexpr const char* kSingleSyllables =
      "#ANFANG\nb\n#MITTE\nl\n#ENDE\no\n#VOKALE\nä\n#UN-R-VOKALE\nx\n#VOKALANFANG\ne\n";

  test::ScratchDir scratch_;
  int files_ = 0;
};

TEST_F(NamGenTest, NamesAreEmptyWhileTheFileIsUnread) {
  EXPECT_EQ(ZufallsName(10, AllesGross), "");
  EXPECT_EQ(RandomSeed, 0u);  // nothing drawn
}

TEST_F(NamGenTest, AMissingFileIsReportedAndLeavesTheGeneratorUnread) {
  test::ScreenAtKey keys;
  const std::string path = scratch_.Path("NOSUCHNAMEN");
  InitZufallsnamen(path);
  EXPECT_TRUE(keys.Showed(0, "Datei " + path + " existiert nicht."));
  EXPECT_FALSE(NamenSchoninitialisiert);
  EXPECT_EQ(ZufallsName(10, AllesGross), "");
}

TEST_F(NamGenTest, ReadsEntriesBySectionInFileOrder) {
  Load("b c\n"                      // ahead of the first heading: ignored
       "## #MITTE is a comment\n"
       "#ANFANG\n"
       "Br  Kr\n"
       "\n"
       "#SONST\n"
       "zz\n"                       // a section of another name: ignored
       "#mitte  \n"                 // trimmed and upper-cased
       "nd\n"
       "#ENDE\nrik o\n#VOKALE\na e\n#UN-R-VOKALE\ner\n#VOKALANFANG\nA\n"
       "#ANFANG\n"                  // a second place collects on
       "Schw\n");
  EXPECT_TRUE(NamenSchoninitialisiert);
  EXPECT_EQ(test::ListTexts(Anfang), (std::vector<std::string>{"Br", "Kr", "Schw"}));
  EXPECT_EQ(test::ListTexts(Mitte), (std::vector<std::string>{"nd"}));
  EXPECT_EQ(MaxAnf, 3);
  EXPECT_EQ(MaxMitte, 1);
  EXPECT_EQ(MaxEnde, 2);
  EXPECT_EQ(MaxVoks, 2);
  EXPECT_EQ(MaxUnRVoks, 1);
  EXPECT_EQ(MaxVokalAnf, 1);
}

// With one syllable per section the name depends only on the first real
// draw: below 0.2 the beginning is "e" + "l", else "b". Seed 0 steps to 1
// (a real of 0.0000000002), seed 7 to 943430692 (0.2197).
TEST_F(NamGenTest, NamesGrowByPairsUpToTheLength) {
  Load(kSingleSyllables);
  struct Case {
    uint32_t seed;
    uint8_t length;
    const char* name;
  };
  const Case cases[] = {
      {7, 2, "bäo"},      // beginning, vowel and ending alone are longer
      {7, 3, "bäo"},
      {7, 4, "bäo"},      // "bäläo" would overshoot: put back
      {7, 5, "bäläo"},    // reaching the length exactly stays
      {7, 6, "bäläo"},
      {7, 7, "bäläläo"},
      {0, 4, "eläo"},
      {0, 6, "eläläo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seed << " " << int(c.length));
    RandomSeed = c.seed;
    EXPECT_EQ(ZufallsName(c.length, AllesKlein), c.name);
  }
}

TEST_F(NamGenTest, CasingOfTheName) {
  Load(kSingleSyllables);
  const std::pair<uint8_t, const char*> cases[] = {
      {AllesKlein, "bäo"}, {AnfangsBuchstabeGross, "Bäo"}, {AllesGross, "BÄO"}};
  for (const auto& [style, name] : cases) {
    RandomSeed = 7;
    EXPECT_EQ(ZufallsName(3, style), name);
  }
}

TEST_F(NamGenTest, LongEntriesAreCut) {
  Load("#ANFANG\nabcdefghijklmnopqrstuvwxy\n#MITTE\nl\n#ENDE\no\n"
       "#VOKALE\näöüäöüx\n#UN-R-VOKALE\nx\n#VOKALANFANG\ne\n");
  RandomSeed = 7;
  EXPECT_EQ(ZufallsName(1, AllesKlein), "abcdefghijklmnopqrstäöüäöo");  // 20 and 5 characters
}

// In these files a beginning is "B", or "E" and a middle syllable ("l" or
// "rn"): the vowel and the ending start at the first small "a" or "e".
std::string AfterBeginning(const std::string& name) {
  return name.substr(std::min(name.find_first_of("ae"), name.size()));
}

TEST_F(NamGenTest, VowelsAreDrawnOverTwentyNinePositions) {
  std::string vowels = "#VOKALE\n";
  for (int i = 1; i <= 28; ++i) vowels += "a ";
  vowels += "e z\n";  // e is entry 29; z is entry 30, never drawn
  Load("#ANFANG\nB\n#MITTE\nl\n#ENDE\no\n" + vowels + "#UN-R-VOKALE\nx\n#VOKALANFANG\nE\n");
  int e = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string rest = AfterBeginning(ZufallsName(1, AllesKlein));
    ASSERT_TRUE(rest == "ao" || rest == "eo") << rest;
    if (rest == "eo") ++e;
  }
  EXPECT_GT(e, 30);  // about 2000 / 29
  EXPECT_LT(e, 110);

  // With two entries the last one takes the other 28 positions.
  Load("#ANFANG\nB\n#MITTE\nl\n#ENDE\no\n#VOKALE\na e\n#UN-R-VOKALE\nx\n#VOKALANFANG\nE\n");
  e = 0;
  for (int i = 0; i < 2000; ++i)
    if (AfterBeginning(ZufallsName(1, AllesKlein)) == "eo") ++e;
  EXPECT_GT(e, 1850);
  EXPECT_LT(e, 2000);
}

// The vowel is always "er"; the ending ("rik", "r" or "o") is drawn right
// after it, under its no-"r" rule.
class RSyllableTest : public NamGenTest {
 protected:
  // Vowel and ending of 300 names of length 1.
  std::set<std::string> EndingsAfter(const std::string& unRVowels) {
    Load("#ANFANG\nB\n#MITTE\nl\n#ENDE\nrik r o\n#VOKALE\ner\n#UN-R-VOKALE\n" + unRVowels +
         "\n#VOKALANFANG\nE\n");
    std::set<std::string> endings;
    for (int i = 0; i < 300; ++i) endings.insert(AfterBeginning(ZufallsName(1, AllesKlein)));
    return endings;
  }

  // How many of 300 names of length 12 hold the middle "rn" right after "er".
  int RnAfterEr(const std::string& unRVowels) {
    Load("#ANFANG\nB\n#MITTE\nrn l\n#ENDE\no\n#VOKALE\ner\n#UN-R-VOKALE\n" + unRVowels +
         "\n#VOKALANFANG\nE\n");
    int n = 0;
    for (int i = 0; i < 300; ++i)
      if (AfterBeginning(ZufallsName(12, AllesKlein)).find("errn") != std::string::npos) ++n;
    return n;
  }
};

TEST_F(RSyllableTest, NoLongRSyllableFollowsAListedVowel) {
  // Listed as the first entry, or found inside a later one, case ignored.
  for (const char* listed : {"er", "ER", "x xer", "x ab Aerb"}) {
    SCOPED_TRACE(listed);
    EXPECT_EQ(EndingsAfter(listed), (std::set<std::string>{"err", "ero"}));
    EXPECT_EQ(RnAfterEr(listed), 0);
  }
}

TEST_F(RSyllableTest, AnUnlistedVowelTakesAnySyllable) {
  // Only the first entry must be equal: inside it "er" does not count.
  for (const char* unlisted : {"xer", "x y"}) {
    SCOPED_TRACE(unlisted);
    EXPECT_EQ(EndingsAfter(unlisted), (std::set<std::string>{"errik", "err", "ero"}));
    EXPECT_GT(RnAfterEr(unlisted), 0);
  }
}

TEST_F(NamGenTest, AnUnusableSectionIsReportedAndGivesTheFallbackName) {
  struct Case {
    const char* file;
    const char* section;
  };
  const Case cases[] = {
      {"#ANFANG\nb\n#ENDE\no\n#VOKALE\na\n#UN-R-VOKALE\nx\n#VOKALANFANG\ne\n", "#MITTE"},
      {"#ANFANG\nb\n#MITTE\nl\n#ENDE\nrik rad\n#VOKALE\na\n#UN-R-VOKALE\nx\n"
       "#VOKALANFANG\ne\n",
       "#ENDE"},
      {"#ANFANG\nb\n#MITTE\nrn ra\n#ENDE\no\n#VOKALE\na\n#UN-R-VOKALE\nx\n"
       "#VOKALANFANG\ne\n",
       "#MITTE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    test::ScreenAtKey keys;
    Load(c.file);
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, c.section));
    RandomSeed = 5;
    EXPECT_EQ(ZufallsName(10, AllesGross), "NAMENLOS");
    EXPECT_EQ(ZufallsName(10, AllesKlein), "Namenlos");
    EXPECT_EQ(RandomSeed, 5u);  // nothing drawn
  }
  // An empty file reports all six sections.
  test::ScreenAtKey keys;
  Load("");
  EXPECT_EQ(keys.Waits(), 6u);
}

// A section beyond what a draw can reach (here 40,000 endings, the only one
// that a draw after "er" may take lies beyond entry 32,767) is refused at
// once: names are the fallback, nothing is drawn for ever.
TEST_F(NamGenTest, ASectionBeyondTheDrawsReachIsRefused) {
  std::string endings;
  for (int i = 1; i < 40000; ++i) endings += "rik\n";
  endings += "o\n";
  test::ScreenAtKey keys;
  Load("#ANFANG\nb\n#MITTE\nl\n#ENDE\n" + endings +
       "#VOKALE\ner\n#UN-R-VOKALE\ner\n#VOKALANFANG\ne\n");
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "#ENDE")) << keys.At(0).Text();
  EXPECT_TRUE(keys.Showed(0, "32767"));
  EXPECT_EQ(ZufallsName(10, AllesKlein), "Namenlos");
}

// 32,000 endings beginning with "r" and one usable one, the last: every
// ending after the vowel "er" is drawn again until the last position comes
// up (about 32,001 draws a name), and each draw must cost no search.
TEST_F(NamGenTest, AFarAwayUsableEndingIsFoundWithoutSearching) {
  std::string endings;
  for (int i = 1; i <= 32000; ++i) endings += "rik\n";
  endings += "o\n";
  test::ScreenAtKey keys;
  Load("#ANFANG\nb\n#MITTE\nl\n#ENDE\n" + endings +
       "#VOKALE\ner\n#UN-R-VOKALE\ner\n#VOKALANFANG\ne\n");
  EXPECT_EQ(keys.Waits(), 0u);
  RandomSeed = 99;
  for (int i = 0; i < 200; ++i) {
    // "b" or "e" + "l", "er", "o"; growing by "l" + "er" would overshoot 6.
    const std::string name = ZufallsName(6, AllesKlein);
    ASSERT_TRUE(name == "bero" || name == "elero") << name;
  }
}

// Only middles and endings refuse syllables, and never one of a single
// letter: these files can always give a name.
TEST_F(NamGenTest, SectionsEveryDrawCanLeaveAreUsable) {
  const char* files[] = {
      "#ANFANG\nra\n#MITTE\nl\n#ENDE\no\n#VOKALE\nra\n#UN-R-VOKALE\nra\n#VOKALANFANG\nre\n",
      "#ANFANG\nb\n#MITTE\nr\n#ENDE\nrik r\n#VOKALE\na\n#UN-R-VOKALE\nx\n#VOKALANFANG\ne\n",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    test::ScreenAtKey keys;
    Load(file);
    EXPECT_EQ(keys.Waits(), 0u);
    RandomSeed = 5;
    EXPECT_NE(ZufallsName(10, AllesKlein), ErsatzName);
  }
}

// ---- The shipped syllable file -------------------------------------------------

class ShippedNamesTest : public NamGenTest {
 protected:
  void SetUp() override {
    NamGenTest::SetUp();
    InitZufallsnamen(platform::ProgramDirectory() + "/GUBNAMEN");  // no error window
    ASSERT_TRUE(NamenSchoninitialisiert);
  }
};

TEST_F(ShippedNamesTest, EverySectionCanBeDrawnFrom) {
  EXPECT_GT(MaxAnf, 0);
  EXPECT_GT(MaxMitte, 0);
  EXPECT_GT(MaxEnde, 0);
  EXPECT_GE(MaxVoks, MaxVok);  // every vowel position has its own syllable
  EXPECT_GT(MaxUnRVoks, 0);
  EXPECT_GT(MaxVokalAnf, 0);
}

// The names the rules make from the shipped syllables, worked out step by
// step from seed 12345.
TEST_F(ShippedNamesTest, NamesFromAFixedSeed) {
  RandomSeed = 12345;
  const char* expected[] = {"KLITHUMANN", "DANNUTRUD", "PERGRAND",
                            "GIEVODAN",   "EBVÄRICH",  "WRATHEBERT"};
  for (const char* name : expected) EXPECT_EQ(ZufallsName(10, AllesGross), name);
  EXPECT_EQ(RandomSeed, 900867069u);
}

TEST_F(ShippedNamesTest, NamesHoldEr) {
  RandomSeed = 4242;
  int withEr = 0;
  for (int i = 0; i < 500; ++i)
    if (ZufallsName(10, AllesKlein).find("er") != std::string::npos) ++withEr;
  EXPECT_GT(withEr, 0);
}

// A name of length 1 is beginning, one vowel and the ending, and the ending
// leaves the no-"r" flag as the vowel set it: the flag stands only after
// "er", the one vowel the section names (not after "e", "o" or "u").
TEST_F(ShippedNamesTest, OnlyTheVowelErRefusesRSyllables) {
  RandomSeed = 31;
  int refusing = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = ZufallsName(1, AllesKlein);
    if (!KeineRSilbeBitte) continue;
    ++refusing;
    EXPECT_NE(name.find("er"), std::string::npos) << name;
  }
  EXPECT_GT(refusing, 20);  // about 2000 / 29
}

TEST_F(ShippedNamesTest, ThousandsOfDistinctNames) {
  RandomSeed = 777;
  std::set<std::string> names;
  for (int i = 0; i < 5000; ++i) {
    const std::string name = ZufallsName(10, AllesGross);
    ASSERT_GE(name.size(), 3u);
    ASSERT_EQ(name, UpString(name));
    names.insert(name);
  }
  EXPECT_GT(names.size(), 4000u);
}

}  // namespace
}  // namespace gub
