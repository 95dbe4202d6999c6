/*
 * Tests missions and explanation texts. It covers the mission rows in the game record with their
 * free-row counts and parameters, and the sentence each mission kind produces with declined names.
 * It also covers the brace and ampersand markup of explanation lines, and writing topics of
 * GUBEXPL.PHR into the message file in full or short form. Report helpers for tribe names and
 * packed item lines are checked too. The message file is kept in memory, so MdZeilen returns what
 * was written.
 */
#include "game/erklaer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/expl_file.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/scratch_dir.h"

namespace gub {
namespace {

// The small world with names in cases: tribe 2 "Ork" (dative "Orke",
// accusative "Orken") at home on field 6, tribe 3 "Elb" on field 16, field
// 11 "Tal" (dative "Tale"); the message file in memory.
class MissionTextTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The parts after the bars give the genitive s, the dative e and the accusative en that follow
    // the stem Ork when a case is asked for.
    spi[2].Spielername = "Ork|G~s|D~e|A~en";
    spi[3].Spielername = "Elb|D~e|A~en";
    feld[11].Landname = "Tal|D~e";
    MdImSpeicherOeffnen();
  }
};

// ---- The mission table ------------------------------------------------------------

TEST_F(MissionTextTest, MissionTable) {
  // Three mission rows, so free rows can be counted down to zero.
  Kfg.AuftragOg = 3;
  EXPECT_EQ(FreieAuftraege(), 3);
  // Returns the row taken; the four numbers after the kind are parameters 3 to 6.
  EXPECT_EQ(Auftraganfuegen(1, AuftrBlutzoll, 10, 0, 0, 0), 1);
  EXPECT_EQ(Auftraganfuegen(2, AuftrBringeSpUm, 11, 3, 0, 7), 2);
  EXPECT_EQ(FreieAuftraege(), 1);
  EXPECT_EQ(SpielerAuftrag(2), AuftrBringeSpUm);
  EXPECT_EQ(SpielerAuftrag(3), 0);
  EXPECT_EQ(Auftragspieler(AuftrBringeSpUm), 2);
  EXPECT_EQ(Auftragspieler(AuftrUnterwA), 0);
  EXPECT_TRUE(Auftragschonvergeben(AuftrBlutzoll));
  EXPECT_FALSE(Auftragschonvergeben(AuftrUnterwA));
  // Parameter 3 of this mission is the 11 given first, parameter 4 is 3 and parameter 6 is 7. A
  // parameter past 6, or a mission nobody holds, reads 0.
  EXPECT_EQ(AuftrPar(AuftrBringeSpUm, 3), 11);
  EXPECT_EQ(AuftrPar(AuftrBringeSpUm, 4), 3);
  EXPECT_EQ(AuftrPar(AuftrBringeSpUm, 6), 7);
  EXPECT_EQ(AuftrPar(AuftrUnterwA, 4), 0);
  EXPECT_EQ(AuftrPar(AuftrBringeSpUm, 7), 0);

  // A cleared row is free again; the wrong holder clears nothing.
  EXPECT_EQ(Auftragloeschen(AuftrBlutzoll, 2), 4);
  EXPECT_EQ(Auftragloeschen(AuftrBlutzoll, 1), 1);
  EXPECT_FALSE(Auftragschonvergeben(AuftrBlutzoll));
  // The freed row 1 is used again before row 3.
  EXPECT_EQ(Auftraganfuegen(3, AuftrUnterwA, 0, 1, 0, 0), 1);
  EXPECT_EQ(Auftraganfuegen(1, AuftrMacheRinge, 0, 0, 5, 0), 3);
  EXPECT_EQ(FreieAuftraege(), 0);
  const AuftragTyp before = all.Auftrag;
  // A full table answers 4 and writes nothing.
  EXPECT_EQ(Auftraganfuegen(1, AuftrZieheDurchSee, 0, 0, 5, 0), 4);  // full
  EXPECT_EQ(all.Auftrag, before);
}

TEST_F(MissionTextTest, TheFourteenMissionSentences) {
  struct Case {
    int kind;
    int32_t par2, par3;
    const char* sentence;
  };
  // Each sentence declines the names into the case its phrasing needs, such as Orken in the
  // accusative and Orke in the dative.
  const Case cases[] = {
      {1, 2, 0, "Tötet Orken aus Land 6 (6)!"},
      {2, 2, 0, "Laßt Orken umziehen!"},
      {3, 0, 0, "Findet Davovas Zeremonienkeule!"},
      {4, 2, 0, "Sendet den Drachen zu Orke aus Land 6 (6)."},
      {5, 2, 0, "Ork aus Land 6 (6) soll der Ungläubigste werden."},
      {6, 2, 3, "Ork aus Land 6 (6) muß Unterhäuptling von Elbe aus Land 16 (16) werden!"},
      {7, 2, 0, "Schickt Orke aus Land 6 (6) eine Karawane!"},
      {8, 2, 11, "Erobert die Burg von Orke in Tale (11)."},
      {9, 0, 11, "Zieht durch das Seefeld in Tale (11)."},
      {10, 0, 11, "Werft 7 Ringe in den Vulkan in Tal (11)."},
      {11, 0, 11, "Belagert das elbische Widerstandsnest in Tale (11)."},
      {12, 2, 0, "Macht Orken aus Land 6 (6) zu Eurem Unterhäuptling."},
      {13, 0, 0, "Schlachtet noch 380 Feinde ab."},
      {14, 2, 0, "Besiegt den Erzmagier von Orke aus Land 6 (6)."},
  };
  // Kind 13 counts down from 500: 500 − 120 = 380 enemies left.
  spi[1].Blutzoll = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    all.Auftrag = {};
    Auftraganfuegen(1, c.kind, 5, c.par2, c.par3, 0);
    EXPECT_EQ(AuftragStr(1), std::string("Euer Auftrag: ") + c.sentence);
  }
}

TEST_F(MissionTextTest, MissionSentenceEdges) {
  EXPECT_EQ(AuftragStr(1), "");
  Auftraganfuegen(1, AuftrBlutzoll, 5, 0, 0, 0);
  // A toll past 500 is not clamped: 500 − 620 = −120.
  spi[1].Blutzoll = 620;
  EXPECT_EQ(AuftragStr(1), "Euer Auftrag: Schlachtet noch -120 Feinde ab.");
  all.Auftrag = {};
  // Kind 15 has no sentence, leaving only the prefix.
  Auftraganfuegen(1, 15, 5, 0, 0, 0);
  EXPECT_EQ(AuftragStr(1), "Euer Auftrag: ");
}

// ---- Markup -----------------------------------------------------------------------------

TEST(ExplanationMarkup, BracesAndParameters) {
  struct Case {
    const char* line;
    int32_t n;
    const char* parameter;
    const char* result;
  };
  // Braces choose by n: 0 picks the first part, 1 the second and anything else the last, while a
  // single part serves every n. &0 stands for n, and &k for the k-th blank-separated word of the
  // parameter with _ turned into blanks; a missing word gives nothing. An & before a non-digit
  // also gives n and swallows that character.
  const Case cases[] = {
      {"{kein Stamm|ein Stamm|&0 Stämme}", 0, "", "kein Stamm"},
      {"{kein Stamm|ein Stamm|&0 Stämme}", 1, "", "ein Stamm"},
      {"{kein Stamm|ein Stamm|&0 Stämme}", 7, "", "7 Stämme"},
      {"{kein Stamm|ein Stamm|&0 Stämme}", -3, "", "-3 Stämme"},
      {"{kein Stamm|ein Stamm|&0 Stämme}", 100000, "", "100000 Stämme"},  // beyond 16 bits
      {"{alles}", 0, "", "alles"},  // no bar: the whole text for every number
      {"{alles}", 1, "", "alles"},
      {"{alles}", 2, "", "alles"},
      {"{null|sonst}", 0, "", "null"},  // one bar
      {"{null|sonst}", 1, "", "sonst"},
      {"{null|sonst}", 5, "", "sonst"},
      {"a{0|1|2}b{x|y|z}c", 1, "", "a1byc"},  // left to right
      {"Nur {offen", 1, "", "Nur {offen"},   // no closing brace
      {"a}b{c|d}", 1, "", "a}bd"},
      {"Der &1 ist &2.", 0, "Der_Große_Orden verliehen", "Der Der Große Orden ist verliehen."},
      {"&3 fehlt", 0, "eins zwei", " fehlt"},
      {"&0, &x und &&", 42, "", "42, 42 und 42"},
      {"Ende &", 3, "eins", "Ende &"},  // '&' as the last character
      {"Name: &1", 5, "&1", "Name: &1"},  // inserted text is not looked at again
      {"{&1|&2}", 1, "{a|b} &0", "&0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " / " << c.n << " / " << c.parameter);
    EXPECT_EQ(ExplanationLine(c.line, c.n, c.parameter), c.result);
  }
}

// ---- Writing explanations ------------------------------------------------------------------

class ExplanationTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MdImSpeicherOeffnen();
  }

  // Screen rows showing the text.
  static int RowsShowing(const std::string& text) {
    int n = 0;
    for (int y = 1; y <= 25; ++y)
      if (platform::RowText(y).find(text) != std::string::npos) ++n;
    return n;
  }
};

// A topic starts at a line beginning with '@' and runs to the next one, and text before the first
// topic is ignored. "@Leer@Auch leer" names two topics on one line that share an empty body.
const char* const kTopics =
    "Kopf vor dem ersten Thema\n"
    "@Stämme\n"
    "Ihr kennt {keinen Stamm|einen Stamm|&0 Stämme}.\n"
    "Zuerst &1, dann &2.\n"
    "@Leer@Auch leer\n"
    "@Letztes\n"
    "Schluß\n";

TEST_F(ExplanationTest, AFullExplanation) {
  test::ExplanationFile file(kTopics);
  // The parameter words are Der_Große_Orden and Rest, and n = 7 picks the third brace part.
  FullExplanation(1, "Stämme", 7, "Der_Große_Orden Rest");
  // Each written line starts with the tribe number.
  const std::vector<std::string> lines = {"1 Ihr kennt 7 Stämme.",
                                          "1 Zuerst Der Große Orden, dann Rest."};
  EXPECT_EQ(MdZeilen(), lines);
  EXPECT_EQ(RowsShowing("  >>> Erkläre 1: Stämme 7 | Der_Große_Orden Rest"), 1);

  MdImSpeicherOeffnen();
  // AllCode writes under 9999. The screen line shows the keyword as given, while the lookup
  // ignores case and surrounding blanks; the empty parameter leaves &1 and &2 blank.
  Explanation(AllCode, " stämme ", "");  // the keyword trimmed and in any case
  const std::vector<std::string> all = {"9999 Ihr kennt keinen Stamm.", "9999 Zuerst , dann ."};
  EXPECT_EQ(MdZeilen(), all);
  EXPECT_EQ(RowsShowing("  >>> Erkläre 9999:  stämme "), 1);

  MdImSpeicherOeffnen();
  Explanation(2, "Letztes", "");
  // The last topic runs to the end of the file.
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{"2 Schluß"});
  MdImSpeicherOeffnen();
  Explanation(2, "Auch leer", "");
  EXPECT_EQ(MdZeilen(), std::vector<std::string>{});
}

TEST_F(ExplanationTest, TheShortFormForComputerTribes) {
  test::ExplanationFile file(kTopics);
  LoescheSpSch(2, Menschschalter);
  LoescheSpSch(3, Menschschalter);
  SetzeSpSch(3, Druckschalter);  // printed: the full text
  // Tribe 2 is neither human nor printed, so only one short line naming the topic is written.
  Explanation(2, "Stämme", "");
  FullExplanation(3, "Stämme", 1, "");
  const std::vector<std::string> lines = {"2 Erklärung von: Stämme", "3 Ihr kennt einen Stamm.",
                                          "3 Zuerst , dann ."};
  EXPECT_EQ(MdZeilen(), lines);
}

TEST_F(ExplanationTest, MissingKeywordOrFileWritesNothing) {
  {
    test::ExplanationFile file(kTopics);
    // Records each key wait and the screen shown at that moment.
    test::ScreenAtKey keys;
    Explanation(1, "Unbekannt", "x");
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, "Unbekannt in GUBEXPL.PHR nicht gefunden."));
  }
  {
    test::ScratchDir empty;
    // An empty program directory leaves the topic file unfindable.
    GubProgrammPfad = empty.dir();
    test::ScreenAtKey keys;
    Explanation(1, "Stämme", "");
    ASSERT_EQ(keys.Waits(), 1u);
    EXPECT_TRUE(keys.Showed(0, "GUBEXPL.PHR konnte nicht geöffnet werden."));
  }
  // Neither failure writes a line.
  EXPECT_TRUE(MdZeilen().empty());
}

TEST_F(ExplanationTest, TopicsAreReadAgainOnlyWhenTheFileChanges) {
  test::ExplanationFile file("@Wort\nalt\n");
  Explanation(1, "Wort", "");
  // The file's time is kept, so each rewrite can put it back or move it on.
  const platform::DateTime time = platform::FileTime(file.Path());
  // Same size and time: the text read before stays.
  file.Rewrite("@Wort\nneu\n");
  platform::SetFileTime(file.Path(), time);
  Explanation(1, "Wort", "");
  // Another size: read again (and its index rebuilt).
  file.Rewrite("@Wort\nneuer\n");
  platform::SetFileTime(file.Path(), time);
  Explanation(1, "Wort", "");
  // Same size, another time: read again.
  file.Rewrite("@Wort\nnoch1\n");
  platform::DateTime later = time;
  // One year later gives the same-sized file a different time.
  later.year += 1;
  platform::SetFileTime(file.Path(), later);
  Explanation(1, "Wort", "");
  // The second line still says alt although the file on disk already held neu.
  const std::vector<std::string> lines = {"1 alt", "1 alt", "1 neuer", "1 noch1"};
  EXPECT_EQ(MdZeilen(), lines);
}

// ---- Report line builders ------------------------------------------------------------------

TEST_F(MissionTextTest, TribeNamesWithTheirHome) {
  // FullSbn gives the declined name with its home field, and FullSbnMitNr adds the tribe number
  // after the name.
  EXPECT_EQ(FullSbn(2, Dativ), "Orke aus Land 6 (6)");
  EXPECT_EQ(FullSbnMitNr(2, Akkusativ), "Orken (2) aus Land 6 (6)");
  spi[3].Feldnr = 0;  // no longer exists: the name alone
  EXPECT_EQ(FullSbn(3, Dativ), "Elbe");
  EXPECT_EQ(FullSbnMitNr(3, Nominativ), "Elb (3)");
}

TEST_F(MissionTextTest, PackingItemsIntoLines) {
  test::ScratchDir dir;
  platform::TextFile v;
  // A real file, so the lines Ergaenze writes out can be read back.
  platform::Assign(v, dir.Path("V.TXT"));
  platform::Rewrite(v);
  // Each item is added after a blank.
  std::string a = Ergaenze(v, "", "Gold 5");
  EXPECT_EQ(a, " Gold 5");  // an empty start gives a leading blank
  a = ErgNull(v, a, "Holz", 0);
  EXPECT_EQ(a, " Gold 5");  // a zero value is left out
  a = ErgNull(v, a, "Stein", 12);
  EXPECT_EQ(a, " Gold 5 Stein 12");
  const std::string item(62, 'x');  // 16 + 62 = 78: still one line
  a = Ergaenze(v, a, item);
  EXPECT_EQ(a.size(), 79u);
  // The full line is written without its leading blank, and the new line starts with the item
  // alone.
  a = Ergaenze(v, a, "Eisen 1");  // 79 + 7 > 78: the line is written trimmed
  EXPECT_EQ(a, "Eisen 1");
  platform::WriteLn(v, a);
  platform::Close(v);
  // Two lines: the trimmed first one, and the last one, which the test wrote itself.
  EXPECT_EQ(dir.Get("V.TXT"), "Gold 5 Stein 12 " + item + "\nEisen 1\n");
}

}  // namespace
}  // namespace gub
