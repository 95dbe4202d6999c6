/*
 * Tests the readers that load the game's text tables into globals. They cover the spell table in
 * Zaubi and Spellanzahl, phrase lists as linked TextListe lists with their counts, and the page
 * head. They also cover keyword templates for tribe and field records. Each test writes a file
 * with Put into a fresh temp directory that TextTabTest makes the program path, calls a reader
 * with an ok flag and checks the globals it filled. Each test also counts how many messages waited
 * for a key, since some readers report a failure themselves and others leave that to their caller.
 * The last group reads the files shipped in the source tree and checks them against the spell
 * rules and the sentences the phrases go into.
 */
#include "game/texttab.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/list_texts.h"
#include "support/key_recorder.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/temp_dir.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

// Lets gtest print a spell as its number, quoted name, MinMN, Nattblut, Paramzahl and quoted
// character, with SV added when SelbstVerbot is set. A failed EXPECT_EQ on a Zaubi entry then
// shows every compared field.
void PrintTo(const ZauberspruchTyp& z, std::ostream* os) {
  *os << "{" << z.Nummer << " '" << std::string(z.Name) << "' " << z.MinMN << " " << z.Nattblut
      << " " << z.Paramzahl << " '" << z.Charakter << "'" << (z.SelbstVerbot ? " SV" : "") << "}";
}

namespace {

// A fresh screen, toolkit and game tables, with the program directory in a
// fresh test directory.
class TextTabTest : public test::TempDirTest {
 protected:
  // The base SetUp must run first because it provides dir_. Pointing GubProgrammPfad there makes
  // every reader below look for its file in the test's own directory.
  void SetUp() override {
    TempDirTest::SetUp();
    ResetGameTables();
    GubProgrammPfad = dir_;
  }
  // The tables are reset before the base removes the directory, so no spells or lists carry over
  // into the next test.
  void TearDown() override {
    ResetGameTables();
    TempDirTest::TearDown();
  }
};

// Builds an expected spell entry. The arguments follow the order PrintTo prints, so a failure
// message maps straight back onto a call.
ZauberspruchTyp Spell(int16_t nummer, const std::string& name, int16_t mn, int16_t blut,
                      int16_t param, char charakter, bool sv) {
  ZauberspruchTyp z;
  z.Nummer = nummer;
  z.Name = name;
  z.MinMN = mn;
  z.Nattblut = blut;
  z.Paramzahl = param;
  z.Charakter = charakter;
  z.SelbstVerbot = sv;
  return z;
}

// ---- Spell table -----------------------------------------------------------------------

struct SpellCase {
  // Label used for the test name and trace. file is the whole GUBSPELL content, and spells are the
  // entries expected from Zaubi[1] on.
  const char* what;
  std::string file;
  std::vector<ZauberspruchTyp> spells;
};

// Names a parameterized case by its label instead of dumping the file and the spell list.
void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.what; }

class SpellTableTest : public TextTabTest, public ::testing::WithParamInterface<SpellCase> {};

// Zaubi is indexed from 1, so entry i of the case is compared with Zaubi[i + 1].
TEST_P(SpellTableTest, ReadsTwoLinesPerSpell) {
  const SpellCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // Entries of an earlier reading that the new one must overwrite.
  for (ZauberspruchTyp& z : Zaubi) z = Spell(99, "ALT", 9, 9, 9, 'x', true);
  // Every entry was first filled with number 99 and SV set, so any field the reader fails to
  // overwrite shows up in the comparison.
  Put("GUBSPELL", c.file);
  test::ScreenAtKey keys;
  bool ok = false;
  Spellseinlesen(ok);
  EXPECT_TRUE(ok);
  // A well-formed table must read without any message waiting for a key.
  EXPECT_EQ(keys.Waits(), 0u);
  // ASSERT rather than EXPECT: with a wrong count, the loop would compare entries the reader never
  // wrote.
  ASSERT_EQ(Spellanzahl, static_cast<int16_t>(c.spells.size()));
  for (std::size_t i = 0; i < c.spells.size(); ++i) {
    EXPECT_EQ(Zaubi[static_cast<long>(i) + 1], c.spells[i]) << "entry " << i + 1;
  }
}

// Each spell takes two lines: number and name, then MinMN, Nattblut, Paramzahl, the character and
// an optional SV word. Only "##" in the first two columns marks a comment. So in "1 A\n ## 7 8\n"
// the line " ## 7 8" is the values line: "##" reads as MinMN 0, then 7 and 8 follow, and the
// absent character reads as a blank. Numbers are clamped to 16 bits, so 70000 becomes 32767 and
// -40000 becomes -32768.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpellTableTest,
    ::testing::Values(
        SpellCase{"two spells after a comment, SV in any case",
                  "## Kopf\n1 SCHIRM\n6 2 0 -\n5 GNADE\n8 2 1 - sv\n",
                  {Spell(1, "SCHIRM", 6, 2, 0, '-', false), Spell(5, "GNADE", 8, 2, 1, '-', true)}},
        SpellCase{"the name trimmed and cut to 20 characters",
                  "7    Ein sehr langer Zauberspruch  \n1 1 1 +SV\n",
                  {Spell(7, "Ein sehr langer Zaub", 1, 1, 1, '+', false)}},
        SpellCase{"a line ending after the character, or another fifth word, clears SV",
                  "5 A\n1 2 1 -\n6 B\n1 2 1 - XSV\n7 C\n1 2 1\n",
                  {Spell(5, "A", 1, 2, 1, '-', false), Spell(6, "B", 1, 2, 1, '-', false),
                   Spell(7, "C", 1, 2, 1, ' ', false)}},
        SpellCase{"comments between spells are skipped",
                  "1 A\n## Werte\n2 3 0 -\n## Nächster\n2 B\n4 5 1 +\n",
                  {Spell(1, "A", 2, 3, 0, '-', false), Spell(2, "B", 4, 5, 1, '+', false)}},
        SpellCase{"only \"##\" in the first two columns is a comment",
                  "1 A\n ## 7 8\n", {Spell(1, "A", 0, 7, 8, ' ', false)}},
        SpellCase{"a blank line counts as a line of a spell",
                  "1 A\n\n2 B\n3 4 1 +\n",
                  {Spell(1, "A", 0, 0, 0, ' ', false), Spell(2, "B", 3, 4, 1, '+', false)}},
        SpellCase{"comment lines after the last spell add an entry of number 0",
                  "1 A\n2 3 0 -\n## Ende\n## der Datei\n",
                  {Spell(1, "A", 2, 3, 0, '-', false), Spell(0, "", 0, 0, 0, ' ', false)}},
        SpellCase{"missing or non-numeric words give 0", "x NAME\nzehn 3 eins +\n",
                  {Spell(0, "NAME", 0, 3, 0, '+', false)}},
        SpellCase{"numbers beyond 16 bits stop at the bounds", "70000 A\n-40000 5 1 -\n",
                  {Spell(32767, "A", -32768, 5, 1, '-', false)}},
        SpellCase{"CR LF line ends", "1 A\r\n2 3 0 -\r\n", {Spell(1, "A", 2, 3, 0, '-', false)}},
        SpellCase{"an empty file holds no spell", "", {}}));

// Without a GUBSPELL file the reader sets ok to false and the count from 5 to 1, yet Zaubi[1]
// keeps its earlier value. No message is shown.
TEST_F(TextTabTest, AMissingSpellTableFailsQuietlyAndKeepsTheTable) {
  Zaubi[1] = Spell(4, "GOLDESEL", 3, 1, 0, '-', false);
  Spellanzahl = 5;
  test::ScreenAtKey keys;
  bool ok = true;
  Spellseinlesen(ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Spellanzahl, 1);
  EXPECT_EQ(Zaubi[1], Spell(4, "GOLDESEL", 3, 1, 0, '-', false));
  EXPECT_EQ(keys.Waits(), 0u);  // the caller reports it
}

// The file holds 101 spells, each a number-and-name line plus a values line. The reader keeps the
// first 100, still reports ok, and shows one message containing "mehr als 100" that waits for a
// key.
TEST_F(TextTabTest, ASpellTableOfMoreThanAHundredSpellsIsCutWithAMessage) {
  std::string file;
  for (int i = 1; i <= 101; ++i) {
    file += std::to_string(i) + " S" + std::to_string(i) + "\n1 1 0 -\n";
  }
  Put("GUBSPELL", file);
  test::ScreenAtKey keys;
  bool ok = false;
  Spellseinlesen(ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Spellanzahl, 100);
  EXPECT_EQ(Zaubi[100], Spell(100, "S100", 1, 1, 0, '-', false));
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "mehr als 100"));
}

// ---- Phrase lists ----------------------------------------------------------------------

struct PhraseCase {
  const char* what;
  std::string file;
  std::vector<std::string> phrases;
};

void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.what; }

class PhraseListTest : public TextTabTest, public ::testing::WithParamInterface<PhraseCase> {};

// count starts at -1 and ok at false, so the test proves the reader writes both.
TEST_P(PhraseListTest, KeepsEveryLineButComments) {
  const PhraseCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Put("LISTE", c.file);
  TextListe list = nullptr;
  int16_t count = -1;
  bool ok = false;
  Vonseinlesen(Path("LISTE"), list, count, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(test::ListTexts(list), c.phrases);
  EXPECT_EQ(count, static_cast<int16_t>(c.phrases.size()));
  // Input with no phrases yields a null list rather than an empty node.
  if (c.phrases.empty()) {
    EXPECT_EQ(list, nullptr);
  } else {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rueck, nullptr) << "the list stands on its first line";
  }
  // EraseList releases the nodes the reader allocated.
  EraseList(list);
}

// A line is a comment when "##" follows any leading blanks. Breaks may be LF, CR LF or a lone CR.
// A break at the very end opens no further phrase, and a final ^Z is dropped. Example: "a\n\n"
// gives "a" and the blank line "", but no third phrase after the last break.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhraseListTest,
    ::testing::Values(
        PhraseCase{"phrases in file order", "a\nb b\nc", {"a", "b b", "c"}},
        PhraseCase{"comment lines only give an empty list", "## x\n  ## y\n##", {}},
        PhraseCase{"a comment may have blanks in front", "a\n   ## c\nb", {"a", "b"}},
        PhraseCase{"a blank line is an empty phrase", "a\n\nb", {"a", "", "b"}},
        PhraseCase{"the break ending the last line starts no phrase", "a\nb\n", {"a", "b"}},
        PhraseCase{"the same with CR LF", "a\r\nb\r\n", {"a", "b"}},
        PhraseCase{"the same with CR", "a\rb\r", {"a", "b"}},
        PhraseCase{"the same before a final ^Z", "a\n\x1A", {"a"}},
        PhraseCase{"a blank last line before the final break stays", "a\n\n", {"a", ""}},
        PhraseCase{"a comment as the last line", "a\n## Ende\n", {"a"}},
        PhraseCase{"trailing blanks go, leading ones and a single '#' stay", " x  \n#y",
                   {" x", "#y"}},
        PhraseCase{"an empty file", "", {}}));

// A missing list shows "<path> nicht gefunden." and waits for a key. It sets the count to 0 but
// keeps the old "alt" node, unlike the silent failure of the spell table.
TEST_F(TextTabTest, AMissingPhraseListIsShownAndLeavesTheListAlone) {
  TextListe list = nullptr;
  AppendLine(list, "alt");
  int16_t count = 7;
  bool ok = true;
  test::ScreenAtKey keys;
  Vonseinlesen(Path("FEHLT"), list, count, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(test::ListTexts(list), std::vector<std::string>{"alt"});
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, Path("FEHLT") + " nicht gefunden."));
  EraseList(list);
}

// The second read starts from scratch: the phrases a and b are gone and the count follows the new
// file.
TEST_F(TextTabTest, ReadingAgainReplacesTheList) {
  TextListe list = nullptr;
  int16_t count = 0;
  bool ok = false;
  Put("LISTE", "a\nb");
  Vonseinlesen(Path("LISTE"), list, count, ok);
  Put("LISTE", "c");
  Vonseinlesen(Path("LISTE"), list, count, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(test::ListTexts(list), std::vector<std::string>{"c"});
  EXPECT_EQ(count, 1);
  EraseList(list);
}

// Pairs a file with the reader that loads it and the global list and count it fills. The three
// movement lists share one reader, Bewegungsvonseinlesen.
struct ListReader {
  const char* file;
  void (*read)(bool&);
  TextListe* list;
  int16_t* count;
};

// Each file holds a comment and one phrase naming its own file, so a reader that opened another
// file fails the phrase comparison.
TEST_F(TextTabTest, EachListIsReadFromItsFileInTheProgramDirectory) {
  const ListReader readers[] = {
      {"GUBVONWA", Bewegungsvonseinlesen, &VonListeWald, &VonZahlWald},
      {"GUBVONGE", Bewegungsvonseinlesen, &VonListeGebirge, &VonZahlGebirge},
      {"GUBVONSU", Bewegungsvonseinlesen, &VonListeSumpf, &VonZahlSumpf},
      {"GUBZVON", ZaubiVonseinlesen, &ZaubiVonListe, &ZaubiVonZahl},
      {"GUBKWVON", KWVonseinlesen, &KWVonListe, &KWVonZahl},
      {"GUBXPVon", XPVonseinlesen, &XPVonListe, &XPVonZahl},
      {"GUBTODE", TodeVonsEinlesen, &TodeVonListe, &TodeVonZahl},
      {"GUBCVON", Schimpfeinlesen, &SchimpfListe, &SchimpfZahl},
      {"GUBSPVON", Spionvonseinlesen, &SpionVonListe, &SpionVonZahl},
  };
  // All files are written before any reader runs, because the movement reader needs three of them
  // in one call.
  for (const ListReader& r : readers) {
    Put(r.file, std::string("## Kommentar\nSpruch aus ") + r.file);
  }
  test::ScreenAtKey keys;
  for (const ListReader& r : readers) {
    SCOPED_TRACE(r.file);
    bool ok = false;
    r.read(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(test::ListTexts(*r.list), std::vector<std::string>{std::string("Spruch aus ") + r.file});
    EXPECT_EQ(*r.count, 1);
  }
  EXPECT_EQ(keys.Waits(), 0u);
}

// GUBVONWA is left out. The reader shows one message and fails, yet it still reads the other two
// movement lists: their counts become 1 while the forest count stays 0.
TEST_F(TextTabTest, AnyMissingMovementListMakesTheStepFail) {
  Put("GUBVONGE", "einer Lawine verschüttet");
  Put("GUBVONSU", "Blutegeln ausgesaugt");
  test::ScreenAtKey keys;
  bool ok = true;
  Bewegungsvonseinlesen(ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, Path("GUBVONWA") + " nicht gefunden."));
  EXPECT_EQ(VonZahlWald, 0);
  EXPECT_EQ(VonZahlGebirge, 1);
  EXPECT_EQ(VonZahlSumpf, 1);
}

// Gubkopfeinlesen takes Kfg.Gubkopfdateiname relative to the current directory, not
// GubProgrammPfad. With the root as current directory, the file is not found even though the
// program directory holds it.
TEST_F(TextTabTest, ThePageHeadIsLookedUpByItsConfiguredNameInTheCurrentDirectory) {
  const std::string cwd = platform::GetDir();
  Put("KOPF.TXT", "## Kopf\n===\n  Auswertung\n===");
  Kfg.Gubkopfdateiname = "KOPF.TXT";
  bool ok = false;
  {
    test::ScreenAtKey keys;
    platform::ChDir("/");
    Gubkopfeinlesen(ok);  // the program directory holds it, the current one not
    EXPECT_FALSE(ok);
    EXPECT_TRUE(keys.Showed(0, "KOPF.TXT nicht gefunden."));
  }
  platform::ChDir(dir_);
  Gubkopfeinlesen(ok);
  // The starting directory is restored right after the read, so the checks and later tests run
  // from where they began.
  platform::ChDir(cwd);
  EXPECT_TRUE(ok);
  // The leading comment line is dropped, while the blanks before Auswertung stay.
  EXPECT_EQ(test::ListTexts(GubkopfListe), (std::vector<std::string>{"===", "  Auswertung", "==="}));
  EXPECT_EQ(GubkopfUmfang, 3);
}

// ---- Start templates -------------------------------------------------------------------

struct TribeCase {
  // file is the whole content of a tribe template. expect sets on a fresh record exactly the
  // fields the template should change.
  const char* what;
  std::string file;
  std::function<void(SpielerTyp&)> expect;  // applied to a zero record
};

void PrintTo(const TribeCase& c, std::ostream* os) { *os << c.what; }

class TribeTemplateTest : public TextTabTest, public ::testing::WithParamInterface<TribeCase> {};

// Both sp and expected start default-built, and the reader clears sp anyway. So only the fields
// named by the case's keywords may differ from a fresh record.
TEST_P(TribeTemplateTest, SetsTheFieldsOfItsKeywords) {
  const TribeCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Put("T.SPL", c.file);
  SpielerTyp sp;
  bool ok = false;
  LowLevelSpielereinlesen(Path("T.SPL"), sp, ok);
  EXPECT_TRUE(ok);
  SpielerTyp expected;
  c.expect(expected);
  EXPECT_TRUE(sp == expected);
}

// Keywords match in any case and may carry a leading '#'. Indexed keywords take an index and a
// value, and indexes out of range are ignored. Example: "Produkt 25 5" and "Produkt 0 5" change
// nothing, while "Produkt 24 3" sets PV[24]. Values clamp to the field's range, so Glaube 300
// becomes 255 and Wirtschaftsklima -5 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TribeTemplateTest,
    ::testing::Values(
        TribeCase{"a keyword", "Bauern 500", [](SpielerTyp& s) { s.Bauern = 500; }},
        TribeCase{"in lower case", "bauern 7", [](SpielerTyp& s) { s.Bauern = 7; }},
        TribeCase{"with '#' in front", "#Bauern 8", [](SpielerTyp& s) { s.Bauern = 8; }},
        TribeCase{"met twice, the later value", "Bauern 1\nBauern 2",
                  [](SpielerTyp& s) { s.Bauern = 2; }},
        TribeCase{"every plain keyword",
                  "Sklaven 1\nWissenschaftler 2\nMagier 3\nPriester 4\nKaufleute 5\nBazare 6\n"
                  "Wirtschaftsklima 7\nSchweine 8\nGold 9\nMN 10\nWN 11\nGlaube 12\n"
                  "Gunstbeweise 13\nAC-Befehle 14\nSteuersatz 15\n",
                  [](SpielerTyp& s) {
                    s.Sklaven = 1;
                    s.Wissenschaftler = 2;
                    s.Magier = 3;
                    s.Priester = 4;
                    s.Kaufleute = 5;
                    s.Bazare = 6;
                    // Keyword and field names differ here: Wirtschaftsklima fills
                    // Wirtschaftsindex, and AC-Befehle below fills Warnungen.
                    s.Wirtschaftsindex = 7;
                    s.Schweine = 8;
                    s.Gold = 9;
                    s.MN = 10;
                    s.WN = 11;
                    s.Glaube = 12;
                    s.Gunstbeweise = 13;
                    s.Warnungen = 14;
                    s.Steuersatz = 15;
                  }},
        TribeCase{"products 1..24 only", "Produkt 7 1000\nProdukt 25 5\nProdukt 0 5\nProdukt 24 3",
                  [](SpielerTyp& s) {
                    s.PV[7] = 1000;
                    s.PV[24] = 3;
                  }},
        TribeCase{"a switch byte, bytes 1..30 only", "Schalter 1 3\nSchalter 30 128\nSchalter 31 5",
                  [](SpielerTyp& s) {
                    // Schalter counts bytes from 1 while Bytes counts from 0, so byte 1 lands in
                    // Bytes[0].
                    s.Schalter.Bytes[0] = 3;
                    s.Schalter.Bytes[29] = 128;
                  }},
        TribeCase{"two spells leave slots 3 to 5 empty", "Sprüche 3 7",
                  [](SpielerTyp& s) {
                    // Sprüche fills Spruch from slot 1 on, in the order given.
                    s.Spruch[1] = 3;
                    s.Spruch[2] = 7;
                  }},
        TribeCase{"spells beyond the fifth are ignored", "SPRÜCHE 1 2 3 4 5 6 7",
                  [](SpielerTyp& s) {
                    for (int i = 1; i <= 5; ++i) s.Spruch[i] = static_cast<int16_t>(i);
                  }},
        TribeCase{"scrolls beyond the twentieth are ignored",
                  "Rollen 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
                  [](SpielerTyp& s) {
                    for (int i = 1; i <= 20; ++i) s.Spruchrolle[i] = static_cast<int16_t>(i);
                  }},
        TribeCase{"values beyond a field's width stop at its bounds",
                  "Bazare 40000\nGlaube 300\nWirtschaftsklima -5\nMN -40000",
                  [](SpielerTyp& s) {
                    s.Bazare = 32767;
                    s.Glaube = 255;
                    s.Wirtschaftsindex = 0;
                    s.MN = -32768;
                  }},
        TribeCase{"the leading number of a value", "Gold 12Stück",
                  [](SpielerTyp& s) { s.Gold = 12; }},
        TribeCase{"unknown keywords and missing values", "Zwerge 5\nBauern\n\n",
                  [](SpielerTyp&) {}},
        TribeCase{"only \"##\" in the first two columns is a comment", "## Bauern 5\n ##Bauern 6",
                  [](SpielerTyp&) {}}));

// Byte value 3 is binary 11, so GetArrBit reports switches 1 and 2 set and 3 to 8 clear: the
// lowest bit of byte 1 is switch 1.
TEST_F(TextTabTest, ASwitchByteSetsEightTribeSwitchesLowestBitFirst) {
  Put("T.SPL", "Schalter 1 3");
  SpielerTyp sp;
  bool ok = false;
  LowLevelSpielereinlesen(Path("T.SPL"), sp, ok);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(GetArrBit(sp.Schalter.Bytes, n), n <= 2) << "switch " << n;
}

// Gold, the name and a switch byte set beforehand are all cleared; only the template's Bauern
// remains.
TEST_F(TextTabTest, ATemplateStartsFromAZeroRecord) {
  SpielerTyp sp;
  sp.Gold = 99;
  sp.Spielername = "Alt";
  sp.Schalter.Bytes[3] = 1;
  Put("T.SPL", "Bauern 5");
  bool ok = false;
  LowLevelSpielereinlesen(Path("T.SPL"), sp, ok);
  SpielerTyp expected;
  expected.Bauern = 5;
  EXPECT_TRUE(sp == expected);
}

// Both template readers fail without touching the passed record when the file does not exist, and
// they show nothing themselves.
TEST_F(TextTabTest, AMissingTemplateLeavesTheRecordUntouched) {
  SpielerTyp sp;
  sp.Gold = 3000;
  FeldTyp f;
  f.Durchzugstatus = 2;
  test::ScreenAtKey keys;
  bool ok = true;
  LowLevelSpielereinlesen(Path("FEHLT.SPL"), sp, ok);
  EXPECT_FALSE(ok);
  ok = true;
  LowLevelFeldeinlesen(Path("FEHLT.FLD"), f, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(sp.Gold, 3000);
  EXPECT_EQ(f.Durchzugstatus, 2);
  EXPECT_EQ(keys.Waits(), 0u);  // start-up reports the step
}

struct FieldCase {
  const char* what;
  std::string file;
  std::function<void(FeldTyp&)> expect;  // applied to a zero record
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

class FieldTemplateTest : public TextTabTest, public ::testing::WithParamInterface<FieldCase> {};

// Landname is set beforehand, so the comparison also proves the field record is cleared before the
// keywords apply.
TEST_P(FieldTemplateTest, SetsTheFieldsOfItsKeywords) {
  const FieldCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Put("F.FLD", c.file);
  FeldTyp f;
  f.Landname = "Alt";
  bool ok = false;
  LowLevelFeldeinlesen(Path("F.FLD"), f, ok);
  EXPECT_TRUE(ok);
  FeldTyp expected;
  c.expect(expected);
  EXPECT_TRUE(f == expected);
}

// Burg sets the integer Burgklasse and gives Kampfburgklasse the same value as a floating number;
// Burg 99999 clamps both to 32767. "#schalter 2 300" still matches and stores the byte limit 255
// in Bytes[1]. Byte 11 lies beyond the ten bytes and is ignored. Tribe keywords such as Bauern
// mean nothing to field templates.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTemplateTest,
    ::testing::Values(
        FieldCase{"production sites 1..9 only",
                  "Prodstätte 9 12\nPRODSTÄTTE 1 3\nProdstätte 10 4\nProdstätte 0 4",
                  [](FeldTyp& f) {
                    f.Prodstaette[9] = 12;
                    f.Prodstaette[1] = 3;
                  }},
        FieldCase{"the castle sets both castle classes", "Burg 3",
                  [](FeldTyp& f) {
                    f.Burgklasse = 3;
                    f.Kampfburgklasse = 3.0;
                  }},
        FieldCase{"every plain keyword",
                  "Soldaten 100\nRüstung 10\nWaffen 11\nMoral 50\nErfahrung 12\nKatapulte 2\n"
                  "Brandpfeile 30\nKarren 4",
                  [](FeldTyp& f) {
                    f.Soldaten = 100;
                    f.Ruestung = 10;
                    f.Waffen = 11;
                    f.Moral = 50;
                    f.Erfahrung = 12;
                    f.Katapulte = 2;
                    f.Brandpfeile = 30;
                    // Karren fills Wagen, and Rüstung fills Ruestung.
                    f.Wagen = 4;
                  }},
        FieldCase{"a switch byte, bytes 1..10 only",
                  "Schalter 10 128\nSchalter 11 1\n#schalter 2 300",
                  [](FeldTyp& f) {
                    f.Schalter.Bytes[9] = 128;
                    f.Schalter.Bytes[1] = 255;
                  }},
        FieldCase{"values beyond a field's width stop at its bounds", "Moral 300\nBurg 99999",
                  [](FeldTyp& f) {
                    f.Moral = 255;
                    f.Burgklasse = 32767;
                    f.Kampfburgklasse = 32767.0;
                  }},
        FieldCase{"tribe keywords mean nothing here", "Bauern 5\nGold 7", [](FeldTyp&) {}}));

// ---- The files the program ships --------------------------------------------------------

// The spell constants and what the spell rules make of each: a target
// field (1) or none (0), aggressive towards the field's controller, and
// whether a missing target may fall back on the caster's own home.
struct ShippedSpell {
  // nummer is a spell constant that is looked up with ZaubiIndex. The other fields are the
  // Paramzahl, Charakter and SelbstVerbot the shipped entry must hold.
  int nummer;
  int16_t paramzahl;
  char charakter;
  bool sv;
};

// Short names keep the table below compact; they are the same character codes Zaubi stores.
constexpr char A = Aggressiv;
constexpr char F = Friedlich;
// One entry per spell of the rules. The shipped table must hold exactly these and no others.
const ShippedSpell kSpells[] = {
    {SchirmZ, 0, F, false},           {RuestungZ, 1, F, false},
    {KaninchenZ, 0, F, false},        {GoldeselZ, 0, F, false},
    {ZelvornsGnadeZ, 1, F, true},     // another tribe's home only
    {ZelvornsGunstZ, 0, F, false},    {IllusionZ, 1, F, false},
    {MagieZerstoererZ, 1, A, false},  {GammelZ, 1, A, false},
    {ViehpestZ, 1, A, false},         {FesteZ, 0, F, false},
    {ZelvornsZornZ, 1, A, false},     {ZerhirnerZ, 1, A, false},
    {SchweinepriesterZ, 1, A, false}, {AudienzZ, 1, A, false},
    {TeleportZ, 1, F, false},         // no target: the advisers guess the march's end
    {GiftZ, 1, A, false},             {ZelvornsHammerZ, 0, F, false},
    {SchoenesWetterZ, 0, F, false},   {ForscherSchreckZ, 1, A, false},
    {HintertuerZ, 0, F, false},       {GubhortExZ, 1, A, false},
    {CharismaZ, 1, A, false},         {MagischerRaubzugZ, 1, A, false},
    {AnimalFarmZ, 1, A, false},       {WirtschaftswunderZ, 0, F, false},
    {RosaWolkeZ, 0, F, false},        {KugelblitzZ, 1, A, false},
    {PluenderungZ, 0, F, false},      {SchleiferZ, 1, A, false},
    {GubpestZ, 1, A, false},          {AntimagieZ, 0, F, false},
    {RizorovsFluchZ, 1, A, false},    {SteinzeitZ, 1, A, false},
    {ZelvornsNullZ, 1, A, false},     {BrandstiftungZ, 1, A, false},
    {StreikZ, 1, A, false},           {ZerovivsMirakelZ, 1, F, true},  // another tribe's field only
    {TerraformZ, 1, A, false},        {RevolutionZ, 1, A, false},
    {DjihadZ, 0, F, false},           {GlockenZ, 0, F, false},
    {TodesstrahlZ, 1, A, false},
};

// The working directory becomes the source tree and the program path the relative "data", so every
// reader opens the real files in that directory.
class ShippedFilesTest : public TextTabTest {
 protected:
  void SetUp() override {
    TextTabTest::SetUp();
    cwd_ = platform::GetDir();
    platform::ChDir(GUB_SOURCE_DIR);
    GubProgrammPfad = "data";
  }
  // The starting directory is restored before the base TearDown resets the tables and removes the
  // temp directory.
  void TearDown() override {
    platform::ChDir(cwd_);
    TextTabTest::TearDown();
  }
  std::string cwd_;
};

// Every reader that takes only an ok flag runs against the shipped files. Then the page head is
// read under the name GUBKOPF from both the data and the demo directory.
TEST_F(ShippedFilesTest, EveryTextTableReadsWithoutAnErrorWindow) {
  test::ScreenAtKey keys;
  for (void (*read)(bool&) : {Spellseinlesen, Bewegungsvonseinlesen, ZaubiVonseinlesen,
                              KWVonseinlesen, XPVonseinlesen, TodeVonsEinlesen, Schimpfeinlesen,
                              Spionvonseinlesen}) {
    bool ok = false;
    read(ok);
    EXPECT_TRUE(ok);
  }
  // Gubkopfeinlesen searches the current directory, hence a change of directory per case rather
  // than a program path.
  for (const char* dir : {"data", "demo"}) {
    SCOPED_TRACE(dir);
    platform::ChDir(std::string(GUB_SOURCE_DIR) + "/" + dir);
    Kfg.Gubkopfdateiname = "GUBKOPF";
    bool ok = false;
    Gubkopfeinlesen(ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(GubkopfUmfang, 0);
    // The head fits the narrowest print width (margins 10..70, mail 1..79).
    for (const std::string& line : test::ListTexts(GubkopfListe)) EXPECT_LE(line.size(), 60u) << line;
  }
  EXPECT_EQ(keys.Waits(), 0u);
}

// Compares the shipped table with kSpells. It checks the same count, no number twice, and for each
// constant an entry with a name, the expected parameters, MinMN between 1 and 90 and a positive
// Nattblut.
TEST_F(ShippedFilesTest, TheSpellTableHoldsEverySpellOfTheRules) {
  bool ok = false;
  Spellseinlesen(ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(Spellanzahl, static_cast<int16_t>(std::size(kSpells)));  // nothing else
  std::set<int> numbers;
  for (int i = 1; i <= Spellanzahl; ++i) {
    EXPECT_TRUE(numbers.insert(Zaubi[i].Nummer).second) << "twice: " << Zaubi[i].Nummer;
  }
  for (const ShippedSpell& s : kSpells) {
    SCOPED_TRACE(s.nummer);
    const int k = ZaubiIndex(s.nummer);
    // A position of 0 or less means the number is not in the table. The ASSERT stops before
    // Zaubi[k] would be read.
    ASSERT_GT(k, 0);
    const ZauberspruchTyp& z = Zaubi[k];
    EXPECT_FALSE(TrimStr(z.Name).empty());
    EXPECT_EQ(z.Paramzahl, s.paramzahl);
    EXPECT_EQ(z.Charakter, s.charakter);
    EXPECT_EQ(z.SelbstVerbot, s.sv);
    // The refill deals spells of levels 1..90 and the spell test needs a price.
    EXPECT_GE(z.MinMN, 1);
    EXPECT_LE(z.MinMN, 90);
    EXPECT_GE(z.Nattblut, 1);
  }
}

// How a list's users build their sentence around a phrase.
struct ShippedList {
  // name only labels the trace; list and count are the globals the reader filled.
  const char* name;
  TextListe* list;
  int16_t* count;
  bool slashWords;       // singular/plural words allowed
  bool fullStopAdded;    // the user ends the sentence
};

// The ok flags are not checked here, since EveryTextTableReadsWithoutAnErrorWindow covers failed
// reads.
TEST_F(ShippedFilesTest, EveryPhraseFitsTheSentencesItIsUsedIn) {
  bool ok = false;
  Bewegungsvonseinlesen(ok);
  ZaubiVonseinlesen(ok);
  KWVonseinlesen(ok);
  XPVonseinlesen(ok);
  TodeVonsEinlesen(ok);
  Schimpfeinlesen(ok);
  Spionvonseinlesen(ok);
  const ShippedList lists[] = {
      {"GUBVONWA", &VonListeWald, &VonZahlWald, true, true},
      {"GUBVONGE", &VonListeGebirge, &VonZahlGebirge, true, true},
      {"GUBVONSU", &VonListeSumpf, &VonZahlSumpf, true, true},
      {"GUBZVON", &ZaubiVonListe, &ZaubiVonZahl, false, true},
      {"GUBKWVON", &KWVonListe, &KWVonZahl, false, true},
      {"GUBXPVon", &XPVonListe, &XPVonZahl, false, true},
      {"GUBTODE", &TodeVonListe, &TodeVonZahl, false, false},  // inside " wurden ... ."
      {"GUBCVON", &SchimpfListe, &SchimpfZahl, false, false},
      {"GUBSPVON", &SpionVonListe, &SpionVonZahl, false, false},
  };
  for (const ShippedList& l : lists) {
    SCOPED_TRACE(l.name);
    const std::vector<std::string> phrases = test::ListTexts(*l.list);
    // Each list must hold at least 8 phrases, and its count must match them.
    EXPECT_GE(phrases.size(), 8u);
    EXPECT_EQ(*l.count, static_cast<int16_t>(phrases.size()));
    for (const std::string& p : phrases) {
      SCOPED_TRACE(p);
      // The reader keeps leading blanks, so the shipped files themselves must have none at either
      // end.
      ASSERT_FALSE(TrimStr(p).empty());
      EXPECT_EQ(p, TrimStr(p));
      EXPECT_LE(p.size(), 200u);  // the whole message line stays within 255
      EXPECT_NE(p[0], '#');       // insults stand in the orders file
      const char last = p.back();
      const bool sentenceEnd = last == '.' || last == '!' || last == '?';
      // Lists whose users add the full stop must not end in '.', '!' or '?'. The spy and insult
      // lists must end in one, since their users add nothing.
      if (l.fullStopAdded) {
        EXPECT_FALSE(sentenceEnd);
      }
      if (l.list == &SpionVonListe || l.list == &SchimpfListe) {
        EXPECT_TRUE(sentenceEnd);
      }
      // MittelTeil gives part w of the AnzTeile parts; only parts containing '/' are checked
      // further. Example: "Baum/Bäume" passes only in a list allowing slash words, while
      // "Baum/Bäume," or "/Bäume" fails.
      for (uint16_t w = 1; w <= AnzTeile(p); ++w) {
        const std::string word = MittelTeil(p, static_cast<uint8_t>(w));
        const std::size_t slash = word.find('/');
        if (slash == std::string::npos) continue;
        EXPECT_TRUE(l.slashWords) << word;
        // One singular and one plural form, no punctuation that a choice would drop.
        EXPECT_EQ(word.find('/', slash + 1), std::string::npos) << word;
        EXPECT_GT(slash, 0u) << word;
        EXPECT_LT(slash + 1, word.size()) << word;
        EXPECT_EQ(word.find_first_of(",.;:!?"), std::string::npos) << word;
      }
    }
  }
}

}  // namespace
}  // namespace gub
