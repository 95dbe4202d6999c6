// Indexed phrase files and the help viewer: the index builder, its
// staleness check, lookups, topic reading with references, and the
// viewer's pages, references, keyword index and history.
#include "ui/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {
namespace {

using platform::DosKey;
using platform::kbAltF1;
using platform::kbDown;
using platform::kbF1;
using platform::kbF5;
using platform::kbPgDn;
using platform::kbPgUp;
using platform::kbShiftF1;
using platform::kbShiftTab;
using platform::kbUp;
using test::Chars;
using test::CrLf;
using test::Ext;
using test::KeyRecorder;
using test::operator+;

class HelpTest : public test::ScreenTest {
 protected:

  // A topic file in the scratch directory; its path.
  std::string Topics(const std::string& name, const std::string& bytes) {
    dir_.Put(name, bytes);
    return dir_.Path(name);
  }

  // The lines of a topic, read through a fresh index.
  std::vector<std::string> Topic(const std::string& file, const std::string& keyword, bool& ok) {
    // The index name comes from the topic file, and Indizierungscheck runs on every call, so a
    // topic file changed since the last call is indexed again before GibPhrase reads it.
    const std::string index = GibIndexName(file);
    Indizierungscheck(file, index);
    TextListe T = nullptr;
    // GibPhrase fills T with the topic's lines and sets ok; for a keyword not in the index the
    // tests expect an empty list and ok false.
    GibPhrase(file, index, keyword, T, ok);
    std::vector<std::string> lines;
    // SetupTextListe comes before the reads; the loop counts down from CountLines, so ReadLine is
    // called exactly once per line, in order.
    SetupTextListe(T);
    for (int32_t i = CountLines(T); i > 0; --i) lines.push_back(ReadLine(T));
    // The strings were pushed into the vector, so the list is erased here, also when it holds no
    // line.
    EraseList(T);
    return lines;
  }

  // Scratch directory holding the topic and index files of one test.
  test::ScratchDir dir_;
};

// The records of an index file, decoded from its bytes as the format fixes
// them: a length byte, 40 characters, a 32-bit little-endian position.
std::vector<IndexTyp> Records(const std::string& bytes) {
  // Only whole 45-byte records are decoded, so a trailing piece shorter than a record is ignored.
  // The length byte picks how many of the 40 characters count: a record starting 05 K a m p f
  // gives Begriff Kampf, and position bytes 10 00 00 00 give 16.
  std::vector<IndexTyp> out;
  for (std::size_t at = 0; at + 45 <= bytes.size(); at += 45) {
    IndexTyp r;
    r.Begriff = bytes.substr(at + 1, Ord(bytes[at]));
    uint32_t p = 0;
    for (int k = 0; k < 4; ++k) p |= static_cast<uint32_t>(Ord(bytes[at + 41 + k])) << (8 * k);
    r.Position = static_cast<int32_t>(p);
    out.push_back(r);
  }
  return out;
}

// Builds one zero-filled 45-byte record in that format: Record("X", 9) has byte 0 = 1, byte 1 =
// 'X', byte 41 = 9 and the other position bytes 0. The keywords passed here stay within 40
// characters.
std::string Record(const std::string& keyword, uint32_t position) {
  std::string b(45, '\0');
  b[0] = Chr(static_cast<unsigned>(keyword.size()));
  b.replace(1, keyword.size(), keyword);
  for (int k = 0; k < 4; ++k) b[41 + k] = Chr((position >> (8 * k)) & 0xFF);
  return b;
}

// 1-based position of the first character of `what` in text.
int32_t PosOf(const std::string& text, const std::string& what) {
  // find gives a 0-based offset, so adding 1 turns "ab@Zeta" and "Zeta" into 2 + 1 = 3.
  return static_cast<int32_t>(text.find(what)) + 1;
}

// These are the defaults the viewer tests rely on: a full 80 × 25 window, the selected reference
// drawn in 31 and the other references in 120.
TEST(HelpAttrTyp, StartValues) {
  const HelpAttrTyp a;
  EXPECT_FALSE(a.WithOutReturn);
  EXPECT_EQ(std::vector<int>({a.X1, a.Y1, a.X2, a.Y2}), std::vector<int>({1, 1, 80, 25}));
  EXPECT_EQ(a.BalkenAttr, 31);
  EXPECT_EQ(a.VerweisAttr, 120);
  EXPECT_EQ(a.Rahmen, Einfach);
  EXPECT_TRUE(a.SuchbegriffImHeader);
}

// ---- Index --------------------------------------------------------------------------

TEST_F(HelpTest, IndexHoldsTheFileAndEveryKeywordSortedWithItsPosition) {
  // A preamble before the first '@' line yields no record, and an '@' inside a text line starts no
  // keyword. A line opening with '@' can hold several keywords split by further '@'s, underscores
  // become blanks, and trailing blanks are dropped.
  const std::string text =
      "Vorspann ohne Thema\r\n" + CrLf({"@Zeta", "Text mit @ drin", "@Kampf@Schlacht", "Text A",
                                        "@ stich_wort ", "Text B", "@*Geheim", "Text C"});
  // The deep path makes the full name longer than 40 characters, so record 0 keeps only its last
  // 40. The index lies in another directory, which ZwangsIndiziere accepts.
  const std::string name = dir_.Path("ein/recht/langes/verzeichnis/THEMEN.HLP");
  dir_.Put("ein/recht/langes/verzeichnis/THEMEN.HLP", text);
  const std::string index = dir_.Path("THEMEN.HLX");
  bool ok = false;
  ZwangsIndiziere(name, index, ok);
  ASSERT_TRUE(ok);

  const std::vector<IndexTyp> r = Records(dir_.Get("THEMEN.HLX"));
  // One header record plus five keywords gives 6 × 45 = 270 bytes.
  ASSERT_EQ(dir_.Get("THEMEN.HLX").size(), 6u * 45);
  EXPECT_EQ(r[0].Begriff, name.substr(name.size() - 40));
  // Record 0's position holds the topic file's size, which the staleness check compares later.
  EXPECT_EQ(r[0].Position, static_cast<int32_t>(text.size()));
  struct Expected {
    std::string keyword;
    int32_t position;
  };
  // Keywords come sorted as if upper-cased, so *Geheim comes first and stich wort lands between
  // Schlacht and Zeta. Each position is the 1-based offset of the keyword's first character in the
  // file.
  const std::vector<Expected> expected = {
      {"*Geheim", PosOf(text, "*Geheim")},
      {"Kampf", PosOf(text, "Kampf")},
      {"Schlacht", PosOf(text, "Schlacht")},
      {"stich wort", PosOf(text, " stich_wort")},  // the blank after '@' starts it
      {"Zeta", PosOf(text, "Zeta")},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r[i + 1].Begriff, expected[i].keyword) << "record " << i + 1;
    EXPECT_EQ(r[i + 1].Position, expected[i].position) << expected[i].keyword;
  }
}

// The expected order is Auch, Doppel, Ende, then the forty L's; the header plus four keywords
// gives five records.
TEST_F(HelpTest, KeywordEdgesOfTheScanner) {
  // A keyword of more than 40 characters keeps 40; one open at the end of
  // the file is kept untrimmed; "@@" runs count as one '@'.
  const std::string text = CrLf({"@" + std::string(45, 'L'), "x", "@@Doppel@@Auch"}) + "@Ende  ";
  const std::string file = Topics("KANTEN.HLP", text);
  bool ok = false;
  ZwangsIndiziere(file, dir_.Path("KANTEN.HLX"), ok);
  ASSERT_TRUE(ok);
  const std::vector<IndexTyp> r = Records(dir_.Get("KANTEN.HLX"));
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1].Begriff, "Auch");
  EXPECT_EQ(r[2].Begriff, "Doppel");
  EXPECT_EQ(r[3].Begriff, "Ende  ");
  EXPECT_EQ(r[4].Begriff, std::string(40, 'L'));
}

// GibIndexName expands the path, upper-cases the name and sets the extension to HLX, or to HXX
// when the name already ends in .hlx, so the index differs from the file; a name without an
// extension gets .HLX appended.
TEST_F(HelpTest, IndexNameOfHelpFiles) {
  const std::string full = platform::FExpand(dir_.Path("gub.hlp"));
  // Dropping the seven characters of gub.hlp leaves the expanded directory with its separator.
  const std::string dirPart = full.substr(0, full.size() - 7);
  EXPECT_EQ(GibIndexName(dir_.Path("gub.hlp")), dirPart + "GUB.HLX");
  EXPECT_EQ(GibIndexName(dir_.Path("hilfe.hlx")), dirPart + "HILFE.HXX");
  EXPECT_EQ(GibIndexName(dir_.Path("README")), dirPart + "README.HLX");
}

// GibIndexDaten returns the 1-based record number in pos, counting the header as 1, and the record
// in e. Keys are compared upper-cased and trimmed, but an underscore in the key is not turned into
// a blank, so Stich_wort misses. Kampfe shows there is no prefix match, and the empty key finds
// nothing.
TEST_F(HelpTest, LookupIgnoresCaseAndSurroundingBlanks) {
  const std::string file = Topics(
      "SUCHE.HLP", CrLf({"@Kampf@Schlacht", "Text A", "@Stich_wort", "Text B", "@*Geheim", "C"}));
  const std::string index = GibIndexName(file);
  Indizierungscheck(file, index);
  // Records in order: *GEHEIM, KAMPF, SCHLACHT, STICH WORT.
  struct Case {
    std::string key;
    int32_t position;  // record number + 1, 0 when absent
  };
  const std::vector<Case> cases = {
      {"kampf", 3},   {"SCHLACHT", 4},   {"  Stich Wort  ", 5}, {"stich wort", 5},
      {"*geheim", 2}, {"Stich_wort", 0}, {"Kampfe", 0},         {"", 0},
  };
  for (const Case& c : cases) {
    int32_t pos = -1;
    IndexTyp e;
    GibIndexDaten(index, c.key, pos, e);
    EXPECT_EQ(pos, c.position) << "'" << c.key << "'";
  }
  bool ok = false;
  // Topic reads through the same index; schlacht leads to the text under @Kampf@Schlacht, which
  // both keywords share.
  EXPECT_EQ(Topic(file, "schlacht", ok), (std::vector<std::string>{"Text A"}));
  EXPECT_TRUE(ok);
}

// There are thirty-seven keywords, numbered 2 to 74 in steps of two, so lookups must reach both
// ends of a longer index and report the odd numbers in between as absent.
TEST_F(HelpTest, LookupFindsEveryKeywordOfALongIndex) {
  std::string text;
  for (int i = 1; i <= 37; ++i) text += CrLf({"@T" + StrgNull(i * 2, 3), "Text " + Strg(i * 2)});
  const std::string file = Topics("VIELE.HLP", text);
  const std::string index = GibIndexName(file);
  Indizierungscheck(file, index);
  for (int i = 1; i <= 74; ++i) {
    int32_t pos = -1;
    IndexTyp e;
    GibIndexDaten(index, "t" + StrgNull(i, 3), pos, e);
    if (i % 2 == 0) {
      // The keyword of number i is keyword record i/2, one past the header: i = 10 gives pos 6. e
      // keeps the stored spelling with a capital T.
      EXPECT_EQ(pos, i / 2 + 1) << i;
      EXPECT_EQ(e.Begriff, "T" + StrgNull(i, 3));
    } else {
      EXPECT_EQ(pos, 0) << i;
    }
  }
}

TEST_F(HelpTest, AFileWithoutTopicsHasNoIndexEntries) {
  const std::string file = Topics("LEER.HLP", "nur Text\r\n");
  const std::string index = GibIndexName(file);
  Indizierungscheck(file, index);
  // A lookup in an index without keyword records finds nothing and shows a message that waits for
  // a key, so one Esc is scripted beforehand.
  platform::ScriptChars("\x1B");
  int32_t pos = -1;
  IndexTyp e;
  GibIndexDaten(index, "x", pos, e);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(platform::ScriptRemaining(), 0u);  // the message waited for Esc
}

// ---- Staleness --------------------------------------------------------------------

class IndexCheckTest : public HelpTest {
 protected:
  // Each test starts with a two-line topic file and no index; index_ is only the name the check
  // will use.
  void SetUp() override {
    HelpTest::SetUp();
    text_ = CrLf({"@Alt", "Text"});
    file_ = Topics("PRUEF.HLP", text_);
    index_ = GibIndexName(file_);
  }
  // Both files get the same minute and differ only in the second, so a test picks which file is
  // newer or makes them equal.
  void SetTimes(int topicSecond, int indexSecond) {
    platform::DateTime t{2024, 5, 1, 12, 0, topicSecond};
    platform::SetFileTime(file_, t);
    t.second = indexSecond;
    platform::SetFileTime(index_, t);
  }
  // True when GibIndexDaten finds the keyword, since pos is 0 only for a miss.
  bool Finds(const std::string& keyword) {
    int32_t pos = 0;
    IndexTyp e;
    GibIndexDaten(index_, keyword, pos, e);
    return pos != 0;
  }
  std::string text_, file_, index_;
};

TEST_F(IndexCheckTest, AMissingIndexIsBuilt) {
  ASSERT_FALSE(platform::FileExists(index_));
  Indizierungscheck(file_, index_);
  EXPECT_TRUE(Finds("alt"));
}

// Record 0 names the file and holds text_'s size. The second record, Anders, does not occur in the
// topic file, so a rebuild would change the bytes; the unchanged file shows the index was kept.
TEST_F(IndexCheckTest, ACurrentIndexIsKept) {
  // A hand-made index that records the topic file's size and is newer.
  const std::string handMade =
      Record("PRUEF.HLP", static_cast<uint32_t>(text_.size())) + Record("Anders", 1);
  dir_.Put("PRUEF.HLX", handMade);
  SetTimes(10, 20);
  Indizierungscheck(file_, index_);
  EXPECT_EQ(dir_.Get("PRUEF.HLX"), handMade);
  SetTimes(20, 20);  // the same second is not earlier
  Indizierungscheck(file_, index_);
  EXPECT_EQ(dir_.Get("PRUEF.HLX"), handMade);
}

// Each case leaves a file the check must replace: one older than the topic file, one with a header
// size off by one, an empty file, and 30 bytes, which is less than one record. After the rebuild
// alt is found and the hand-made Anders is gone.
TEST_F(IndexCheckTest, AStaleIndexIsBuiltAnew) {
  struct Case {
    const char* what;
    std::string index;
    int topicSecond, indexSecond;
  };
  const uint32_t size = static_cast<uint32_t>(text_.size());
  const std::vector<Case> cases = {
      {"older than the topic file", Record("X", size) + Record("Anders", 1), 30, 20},
      {"made for another size", Record("X", size + 1) + Record("Anders", 1), 10, 20},
      {"without any record", std::string(), 10, 20},
      {"with a record cut short", std::string(30, 'x'), 10, 20},
  };
  for (const Case& c : cases) {
    dir_.Put("PRUEF.HLX", c.index);
    SetTimes(c.topicSecond, c.indexSecond);
    Indizierungscheck(file_, index_);
    EXPECT_TRUE(Finds("alt")) << c.what;
    EXPECT_FALSE(Finds("anders")) << c.what;
  }
}

// The grown file's size no longer matches record 0, so the next Topic call rebuilds the index even
// if both writes fall into the same second.
TEST_F(IndexCheckTest, ATopicFileChangedAfterItsIndexIsIndexedOnItsNextUse) {
  bool ok = false;
  EXPECT_EQ(Topic(file_, "alt", ok), (std::vector<std::string>{"Text"}));
  dir_.Put("PRUEF.HLP", text_ + CrLf({"@Neu", "Neuer Text"}));
  EXPECT_EQ(Topic(file_, "neu", ok), (std::vector<std::string>{"Neuer Text"}));
  EXPECT_TRUE(ok);
}

// The index path names a directory that does not exist, so creating the file fails.
// ZwangsIndiziere clears ok, rings the bell and shows two messages, each waiting for one of the
// two scripted Escs.
TEST_F(HelpTest, AnIndexThatCannotBeCreatedIsReported) {
  const std::string file = Topics("FEHL.HLP", CrLf({"@A", "a"}));
  KeyRecorder keys(Chars("\x1B\x1B"));
  bool ok = true;
  ZwangsIndiziere(file, dir_.Path("fehlt/FEHL.HLX"), ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(keys.Waits(), 2u);
  // True when any of the 25 rows at that key wait contains the text.
  auto shows = [&](std::size_t i, const std::string& text) {
    for (int y = 1; y <= 25; ++y) {
      if (keys.At(i).Row(y).find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(shows(0, "Indexdatei konnte nicht angelegt werden."));
  EXPECT_TRUE(shows(1, "Fehler beim Anlegen der Indexdatei."));
  EXPECT_GE(platform::BellCount(), 1);
}

// The index's directory refuses new files, as a read-only one does.
int RefuseNewFiles(const char* what) {
  // Used as the file fault hook: it returns an errno for the open step and passes every other step
  // to SkipFlushesToDisk.
  return std::string(what) == "open" ? EACCES : test::SkipFlushesToDisk(what);
}

// A screen of the key waits showed the text.
bool Showed(const KeyRecorder& keys, std::size_t i, const std::string& text) {
  return keys.At(i).Text().find(text) != std::string::npos;
}

// An index that cannot be written is built in memory for the run: the
// failure is shown once, and the lookups, the viewer and the keyword index
// find every topic; a changed topic file is indexed anew.
TEST_F(HelpTest, AnIndexThatCannotBeWrittenIsKeptInMemory) {
  const std::string file =
      Topics("NUR.HLP", CrLf({"@Eins", "erster Text", "@Zwei", "zweiter Text"}));
  // The hook goes in before the first lookup, so the index file cannot be created and the check
  // falls back to an index in memory.
  platform::SetFileFaultHook(RefuseNewFiles);
  KeyRecorder keys(Chars("\x1B\x1B"));
  bool ok = false;
  // The first lookup reports the failure with two key waits, and wait 1 holds the error message.
  EXPECT_EQ(Topic(file, "zwei", ok), std::vector<std::string>{"zweiter Text"});
  EXPECT_TRUE(ok);
  ASSERT_EQ(keys.Waits(), 2u);
  EXPECT_TRUE(Showed(keys, 1, "Fehler beim Anlegen der Indexdatei."));
  // The second lookup uses the memory index without another message and leaves no index file on
  // disk.
  EXPECT_EQ(Topic(file, "eins", ok), std::vector<std::string>{"erster Text"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(keys.Waits(), 2u);  // shown once
  EXPECT_FALSE(platform::FileExists(GibIndexName(file)));

  // The viewer and the keyword index also read the memory index: Hilfe shows Zwei, and Enter in
  // ChooseStichwort picks the first entry, Eins.
  keys.Push("\x1B");
  Hilfe("Zwei", file);
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_TRUE(Showed(keys, 2, "zweiter Text"));
  keys.Push("\r");
  EXPECT_EQ(ChooseStichwort(GibIndexName(file)), "Eins");

  // The changed file is indexed anew in memory, so Drei is found and Zwei no longer is. The two
  // pushed Escs go to these lookups and bring the waits to six.
  dir_.Put("NUR.HLP", CrLf({"@Eins", "erster Text", "@Drei", "der dritte Text"}));
  keys.Push("\x1B\x1B");
  EXPECT_EQ(Topic(file, "drei", ok), std::vector<std::string>{"der dritte Text"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(Topic(file, "zwei", ok), std::vector<std::string>{});
  EXPECT_FALSE(ok);
  EXPECT_EQ(keys.Waits(), 6u);

  // Once it can be written, the index file serves again.
  platform::SetFileFaultHook(test::SkipFlushesToDisk);
  // With writing allowed again, ZwangsIndiziere creates NUR.HLX.
  ZwangsIndiziere(file, GibIndexName(file), ok);
  EXPECT_TRUE(ok);
  // DREI sorts before EINS, so the header and Drei remain. The header still matches the topic
  // file, so the check keeps the cut file and eins is not found, which shows that lookups now read
  // the file rather than memory.
  dir_.Put("NUR.HLX", dir_.Get("NUR.HLX").substr(0, 2 * 45));  // "Drei" only
  EXPECT_EQ(Topic(file, "eins", ok), std::vector<std::string>{});
  EXPECT_EQ(Topic(file, "drei", ok), std::vector<std::string>{"der dritte Text"});
}

// ---- Topics --------------------------------------------------------------------------

TEST_F(HelpTest, ATopicsLinesWithTheirReferences) {
  // Tildes mark references and are dropped from the text, underscores in a reference become
  // blanks, two references may touch as in ~x~~y~, and an '@' inside a line stays text.
  const std::string file =
      Topics("TEXT.HLP", CrLf({"@Start", "Siehe ~Ziel~ und ~Andere_Seite~.",
                               "Mail an a@b und ~x~~y~", "  eingerückt", "@Ziel", "Das Ziel."}) +
                             "@Lf\r\nA\nB\r\n@Ende\r\nohne Zeilenende");
  bool ok = false;
  EXPECT_EQ(Topic(file, "Start", ok),
            (std::vector<std::string>{"Siehe Ziel und Andere Seite.", "Mail an a@b und xy",
                                      "  eingerückt"}));
  EXPECT_TRUE(ok);
  struct Ref {
    std::string s;
    int x, y;
  };
  // Vw holds the references of the last topic read, with x the 1-based column once the tildes are
  // gone and y the line. "Siehe " is six characters, so Ziel starts at 7 and Andere Seite at 16;
  // "Mail an a@b und " is sixteen, so x is at 17 and y at 18.
  const std::vector<Ref> refs = {
      {"Ziel", 7, 1}, {"Andere Seite", 16, 1}, {"x", 17, 2}, {"y", 18, 2}};
  ASSERT_EQ(Verweiszahl, static_cast<int>(refs.size()));
  for (std::size_t i = 0; i < refs.size(); ++i) {
    EXPECT_EQ(Vw[i].s, refs[i].s);
    EXPECT_EQ(Vw[i].x, refs[i].x) << refs[i].s;
    EXPECT_EQ(Vw[i].y, refs[i].y) << refs[i].s;
  }
  EXPECT_EQ(Topic(file, "lf", ok), (std::vector<std::string>{"AB"}));  // LF is no line end
  EXPECT_EQ(Topic(file, "ende", ok), std::vector<std::string>{});      // the last line lacks its CR
  EXPECT_TRUE(ok);
  EXPECT_EQ(Topic(file, "fehlt", ok), std::vector<std::string>{});
  EXPECT_FALSE(ok);
}

// The first line holds references 1 to 30 and the second 31 to 61, so the limit is reached within
// the second line. r31 to r60 are kept as references, and r61 stays in the text without its
// tildes.
TEST_F(HelpTest, SixtyReferencesAreKeptTheRestIsPlainText) {
  std::string first, second;
  for (int i = 1; i <= 30; ++i) first += "~r" + Strg(i) + "~ ";
  for (int i = 31; i <= 61; ++i) second += "~r" + Strg(i) + "~ ";
  const std::string file = Topics("VIEL.HLP", CrLf({"@Viel", first, second}));
  bool ok = false;
  const std::vector<std::string> lines = Topic(file, "viel", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Verweiszahl, MaxVerweise);
  EXPECT_EQ(Vw[59].s, "r60");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].find('~'), std::string::npos);
  EXPECT_NE(lines[1].find("r61"), std::string::npos);
}

TEST_F(HelpTest, ATopicStopsWhenMemoryRunsShort) {
  const std::string file = Topics("MEM.HLP", CrLf({"@M", "eins", "zwei"}));
  const std::string index = GibIndexName(file);
  Indizierungscheck(file, index);
  // With the memory budget lowered, GibPhrase gives up: ok goes false and the list stays empty.
  platform::SetMemoryBudget(10000);
  platform::ScriptChars("\x1B");
  TextListe T = nullptr;
  bool ok = true;
  GibPhrase(file, index, "M", T, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(CountLines(T), 0);
  EXPECT_EQ(platform::ScriptRemaining(), 0u);  // "Speicher voll." waited for Esc
  EraseList(T);
}

// ---- Help file setup -----------------------------------------------------------------

TEST_F(HelpTest, HilfsinitMakesTheDefaultHelpFile) {
  // Hilfsinit stores the expanded, upper-cased name in HName, sets HilfsInitOk and builds the
  // index beside the file. For a missing file it clears both and shows a not-found message with
  // the upper-cased name, which waits for a key.
  Topics("gub.hlp", CrLf({"@Hilfe", "Text"}));
  Hilfsinit(dir_.Path("gub.hlp"));
  EXPECT_TRUE(HilfsInitOk);
  const std::string full = platform::FExpand(dir_.Path("gub.hlp"));
  EXPECT_EQ(HName, full.substr(0, full.size() - 7) + "GUB.HLP");
  EXPECT_TRUE(dir_.Exists("GUB.HLX"));

  KeyRecorder keys(Chars("\x1B"));
  Hilfsinit(dir_.Path("fehlt.hlp"));
  EXPECT_FALSE(HilfsInitOk);
  EXPECT_EQ(HName, "");
  ASSERT_EQ(keys.Waits(), 1u);
  bool shown = false;
  for (int y = 1; y <= 25; ++y) {
    shown = shown || keys.At(0).Row(y).find("FEHLT.HLP nicht gefunden.") != std::string::npos;
  }
  EXPECT_TRUE(shown);
}

TEST_F(HelpTest, WithoutAnyHelpFileNothingIsShown) {
  const std::string before = platform::RowText(1);
  // An empty file argument makes Hilfe use HName. With no Hilfsinit in this test, it draws
  // nothing.
  Hilfe("Thema", "");  // the empty key script would throw on any key wait
  EXPECT_EQ(platform::RowText(1), before);
}

// ---- The viewer ------------------------------------------------------------------------

class HelpViewerTest : public HelpTest {
 protected:
  void SetUp() override {
    HelpTest::SetUp();
    std::vector<std::string> lang;
    for (int i = 1; i <= 10; ++i) lang.push_back("Zeile " + Strg(i));
    std::string text = CrLf({"@Lang"});
    for (const std::string& l : lang) text += l + "\r\n";
    text += CrLf({"@Start", "Siehe ~Ziel~ und ~Andere_Seite~.", "@Ziel", "Das Ziel.",
                  "@Andere Seite", "Die andere Seite.", "@Buchstaben", "~Alpha~ ~Beta~ ~Anton~",
                  "@Rollen", "~Oben~", "b", "c", "d", "~Unten~", "f", "@*Versteckt", "geheim"});
    file_ = Topics("VIEW.HLP", text);
    Hilfsinit(file_);
    // A window of 58 × 4 text cells: text rows 2..5, columns 2..59.
    HelpAttr.X2 = 60;
    HelpAttr.Y2 = 6;
  }
  // Text row r of the help window at wait i, blanks at the right cut.
  static std::string TextRow(const KeyRecorder& k, std::size_t i, int r) {
    // Screen row 1 + r is r rows below the title row; substr(1, 58) skips the frame column. An
    // all-blank row trims to the empty string, because find_last_not_of then gives npos and npos +
    // 1 is 0.
    std::string s = k.At(i).Row(1 + r).substr(1, 58);
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  static std::vector<std::string> Page(const KeyRecorder& k, std::size_t i) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 4; ++r) rows.push_back(TextRow(k, i, r));
    return rows;
  }
  // Attribute of text column x in text row r at wait i.
  static unsigned Attr(const KeyRecorder& k, std::size_t i, int x, int r) {
    // Text coordinates sit one cell inside the frame, hence 1 + x and 1 + r.
    return k.At(i).Attr(1 + x, 1 + r);
  }
  std::string file_;
};

// Builds the expected page contents: Lines(3, 6) is Zeile 3 to Zeile 6.
std::vector<std::string> Lines(int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back("Zeile " + Strg(i));
  return v;
}

// With four rows and ten lines, the top line z ranges from 1 to 10 - 4 + 1 = 7. From z = 3 a PgDn
// gives 6, the next PgDn would give 9 and is held at 7, and PgUp from 7 gives 3.
TEST_F(HelpViewerTest, PagesThroughATopic) {
  KeyRecorder keys(Ext(kbDown) + Ext(kbDown) + Ext(kbPgDn) + Ext(kbPgDn) + Ext(kbDown) +
                   Ext(kbPgUp) + Ext(kbPgUp) + Ext(kbUp) + Chars("\x1B"));
  Hilfe("lang", "");
  ASSERT_EQ(keys.Waits(), 9u);
  const std::vector<std::vector<std::string>> pages = {
      Lines(1, 4),  Lines(2, 5), Lines(3, 6), Lines(6, 9),  // PgDn: z + 4 - 1
      Lines(7, 10),                                         // at most the last page
      Lines(7, 10),                                         // Down at the last page
      Lines(3, 6),                                          // PgUp: z - 4
      Lines(1, 4),                                          // at least 1
      Lines(1, 4),                                          // Up at the top
  };
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(Page(keys, i), pages[i]) << "wait " << i;
  // The title row shows the keyword as it was asked for, and the bottom frame row shows the key
  // help.
  EXPECT_NE(keys.At(0).Row(1).find("lang"), std::string::npos);
  EXPECT_NE(keys.At(0).Row(6).find("F1: Hilfe; Shift-F1: Index; Alt-F1: Letzte Hilfe"),
            std::string::npos);
}

// The selected reference is drawn in 31, the other references in 120, and plain text in 7. Tab
// moves the selection to Andere Seite, and Enter opens that topic with its name in the title.
// Alt-F1 returns to Start with the selection on its first reference, and the history then holds
// Start alone.
TEST_F(HelpViewerTest, ReferencesAreSelectedFollowedAndRemembered) {
  KeyRecorder keys(Chars("\t\r") + Ext(kbAltF1) + Chars("\x1B"));
  Hilfe("Start", "");
  ASSERT_EQ(keys.Waits(), 4u);
  // "Siehe Ziel und Andere Seite.": Ziel at column 7, Andere Seite at 16.
  EXPECT_EQ(TextRow(keys, 0, 1), "Siehe Ziel und Andere Seite.");
  EXPECT_EQ(Attr(keys, 0, 7, 1), 31u);
  EXPECT_EQ(Attr(keys, 0, 10, 1), 31u);
  EXPECT_EQ(Attr(keys, 0, 16, 1), 120u);
  EXPECT_EQ(Attr(keys, 0, 27, 1), 120u);
  EXPECT_EQ(Attr(keys, 0, 28, 1), 7u);   // the point
  EXPECT_EQ(Attr(keys, 1, 7, 1), 120u);  // after Tab
  EXPECT_EQ(Attr(keys, 1, 16, 1), 31u);
  EXPECT_EQ(TextRow(keys, 2, 1), "Die andere Seite.");  // Enter followed it
  EXPECT_NE(keys.At(2).Row(1).find("Andere Seite"), std::string::npos);
  EXPECT_EQ(TextRow(keys, 3, 1), "Siehe Ziel und Andere Seite.");  // Alt-F1 went back
  EXPECT_EQ(Attr(keys, 3, 7, 1), 31u);
  EXPECT_EQ(HelpStack[0], "Start");
  EXPECT_EQ(HelpStack[1], "");
}

// A letter moves the selection to the next reference after the selected one that starts with that
// letter. When there is none further on, the selection stays put, as Beta lies before Anton.
TEST_F(HelpViewerTest, LettersAndShiftTabMoveTheSelection) {
  KeyRecorder keys(Chars("ab") + Ext(kbShiftTab) + Chars("\x1B"));
  Hilfe("Buchstaben", "");
  // "Alpha Beta Anton": columns 1, 7, 12.
  auto selected = [&](std::size_t i) {
    for (int x : {1, 7, 12}) {
      if (Attr(keys, i, x, 1) == 31u) return x;
    }
    return 0;
  };
  EXPECT_EQ(selected(0), 1);
  EXPECT_EQ(selected(1), 12);  // 'a': the next one beginning with A
  EXPECT_EQ(selected(2), 12);  // 'b': none behind Anton
  EXPECT_EQ(selected(3), 7);   // Shift-Tab
}

TEST_F(HelpViewerTest, TheSelectionFollowsTheVisiblePart) {
  // Oben on line 1, Unten on line 5; four lines fit.
  KeyRecorder keys(Ext(kbDown) + Ext(kbUp) + Chars("\x1B"));
  Hilfe("Rollen", "");
  EXPECT_EQ(Attr(keys, 0, 1, 1), 31u);  // Oben
  EXPECT_EQ(TextRow(keys, 1, 4), "Unten");
  EXPECT_EQ(Attr(keys, 1, 1, 4), 31u);  // Oben scrolled out above: the next below
  EXPECT_EQ(Attr(keys, 2, 1, 1), 31u);  // Unten scrolled out below: the nearest above
  EXPECT_EQ(Attr(keys, 2, 1, 4), 7u);
}

TEST_F(HelpViewerTest, AMissingTopicLeadsToTheKeywordIndex) {
  // Down and Enter pick the second entry, Buchstaben. StichwortChooseZeiger keeps its 1-based
  // place, and only the chosen topic enters the history.
  KeyRecorder keys(Ext(kbDown) + Chars("\r\x1B"));
  Hilfe("Fehlt", "");
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_NE(keys.At(0).Row(1).find("Stichwort-Index"), std::string::npos);
  EXPECT_NE(keys.At(0).Row(6).find("Enter: wählen, Esc: Abbruch"), std::string::npos);
  // Sorted by upper-cased keyword, the hidden one left out.
  EXPECT_EQ(Page(keys, 0),
            (std::vector<std::string>{"Andere Seite", "Buchstaben", "Lang", "Rollen"}));
  EXPECT_EQ(TextRow(keys, 2, 1), "Alpha Beta Anton");  // Enter chose Buchstaben
  EXPECT_EQ(StichwortChooseZeiger, 2);
  EXPECT_EQ(HelpStack[0], "Buchstaben");  // the missing keyword is not remembered
  EXPECT_EQ(HelpStack[1], "");
}

TEST_F(HelpViewerTest, EscInTheKeywordIndexEndsTheHelp) {
  // Shift-F1 opens the keyword index from a topic; Esc there leaves the help entirely and closes
  // its windows.
  KeyRecorder keys(Ext(kbShiftF1) + Chars("\x1B"));
  Hilfe("Ziel", "");
  EXPECT_EQ(keys.Waits(), 2u);
  EXPECT_NE(keys.At(1).Row(1).find("Stichwort-Index"), std::string::npos);
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(HelpViewerTest, HelpOnHelp) {
  // F1 shows the help-on-help screen, and any key, here x, returns to the topic.
  KeyRecorder keys(Ext(kbF1) + Chars("x\x1B"));
  Hilfe("Ziel", "");
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_NE(keys.At(1).Row(5).find("Hilfe zur Hilfe"), std::string::npos);
  EXPECT_NE(keys.At(1).Row(6).find("<Up> und <Down> scrollen zeilenweise."), std::string::npos);
  EXPECT_NE(keys.At(1).Row(20).find("Bel. Taste: Abbruch"), std::string::npos);
  EXPECT_EQ(TextRow(keys, 2, 1), "Das Ziel.");
}

TEST_F(HelpViewerTest, F5EnlargesTheWindowAndBack) {
  // The lower right corner moves from screen column 60, row 6 to column 80, row 25 and back again.
  // Once the help closes, HelpAttr is back to its earlier value.
  const HelpAttrTyp small = HelpAttr;
  KeyRecorder keys(Ext(kbF5) + Ext(kbF5) + Chars("\x1B"));
  Hilfe("Ziel", "");
  ASSERT_EQ(keys.Waits(), 3u);
  EXPECT_EQ(keys.At(0).Row(6)[59], Einfach[RechtsUnten]);
  EXPECT_EQ(keys.At(1).Row(25)[79], Einfach[RechtsUnten]);
  EXPECT_EQ(keys.At(1).Row(2).substr(1, 9), "Das Ziel.");
  EXPECT_EQ(keys.At(2).Row(6)[59], Einfach[RechtsUnten]);
  EXPECT_EQ(keys.At(2).Row(25)[79], ' ');
  EXPECT_TRUE(HelpAttr == small);
}

TEST_F(HelpViewerTest, EscInTheHelpIsNotLeftForTheCaller) {
  // Hilfe consumes its Esc: neither EscPressed nor LetztesZeichen reports it to the caller, and no
  // window stays open.
  KeyRecorder keys(Chars("\x1B"));
  Hilfe("Ziel", "");
  EXPECT_FALSE(EscPressed());
  EXPECT_EQ(LetztesZeichen, 0);
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(HelpViewerTest, TheEleventhTopicPushesTheOldestOut) {
  // Each Hilfe call with a file adds its topic to HelpStack. After eleven calls T1 is gone, and
  // the LHOg entries from index 0 hold T2 onward, oldest first.
  std::string text;
  for (int i = 1; i <= 11; ++i) text += CrLf({"@T" + Strg(i), "Text"});
  const std::string file = Topics("ELF.HLP", text);
  for (int i = 1; i <= 11; ++i) {
    KeyRecorder keys(Chars("\x1B"));
    Hilfe("T" + Strg(i), file);
  }
  for (int i = 0; i < LHOg; ++i)
    EXPECT_EQ(HelpStack[static_cast<std::size_t>(i)], "T" + Strg(i + 2));
}

}  // namespace
}  // namespace gub
