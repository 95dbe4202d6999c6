// The state file: the writer against a hand-written file, the two readers,
// the refusals that leave the game in memory untouched, and the dialogs.
#include "game/ldsav.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/extrt.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/key_recorder.h"
#include "support/game_world.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {
namespace {

namespace fs = std::filesystem;
using platform::RowText;
using platform::ScriptChars;
using test::ScreenAtKey;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which
// compares unequal to any saved game.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary mode writes the bytes as given, so test files keep bare LF or CR LF ends exactly as
// built.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Hand-written reference files are read in place from the source tree and are never written by the
// tests.
std::string DataFile(const std::string& name) {
  return std::string(GUB_SOURCE_DIR) + "/tests/game/data/" + name;
}

// ---- The small game of the hand-written file data/SMALL.GUB ------------------------

void BuildSmallGame() {
  // A 4 x 4 map with 3 tribes gives 16 fields. The values are mostly distinct, so a value read
  // into the wrong member shows in the comparison.
  test::MakeWorld(4, 4, 3);
  Kfg.SippenOg = 2;
  Kfg.AuftragOg = 3;
  // The reader turns a quality of 0.5 or 0 into 1.0. Every field therefore starts at 1.0, so that
  // it reads back as it was written.
  for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Gubhortqualitaet = 1.0;
  feld[2].Terrainart = See;
  // The file stores Terrainart minus one, so this field's line begins with -1. The refusal test
  // turns that line into "255 0 0".
  feld[3].Terrainart = 0;  // never set

  FeldTyp& f1 = feld[1];
  f1.Landname = "Große|DGroßen Au";
  f1.Terrainart = Wald;
  f1.Spielernr = 1;
  f1.Kontrolleur = 1;
  f1.Gubhortbesitzer = 2;
  f1.Gubhortstaerke = 150;
  f1.Gubhortqualitaet = 1.25;
  f1.Burgklasse = 3;
  f1.Durchzugstatus = 4;
  f1.Soldaten = 1200;
  f1.Verteidiger = 300;
  f1.HeerKlasse = 2;
  f1.HeerPunkte = 45;
  f1.Moral = 51;
  f1.Erfahrung = 52;
  f1.Ruestung = 53;
  f1.Waffen = 54;
  f1.Besoffenheit = 5;
  f1.Seequerungen = 6;
  f1.Ankhs = 7;
  f1.Katapulte = 11;
  f1.Brandpfeile = 12;
  f1.Wagen = 13;
  f1.Granatenzahl = 14;
  f1.Schlangengrube = 15;
  f1.GoldMine = 16;
  f1.Feldzugart = 4;
  f1.Bewegungsziel = 6;
  // Slots 6 and 7 stay 0, so the line mixes set and empty places.
  for (int i : {1, 2, 3, 4, 5, 8, 9}) f1.Prodstaette[i] = static_cast<int16_t>(20 + i);
  for (int i : {1, 4, 9}) f1.HalbeKraft[i] = true;
  // Bits in the first and the last switch byte check both ends of the switch bytes.
  f1.Schalter.Bytes[0] = 1;
  f1.Schalter.Bytes[9] = 128;

  feld[6].Landname = "Ödes Moor";
  feld[6].Terrainart = Sumpf;
  feld[6].Spielernr = 2;
  feld[6].Kontrolleur = 2;
  feld[6].HeerKlasse = 1;
  feld[16].Landname = "See der Stille";
  feld[16].Terrainart = Gebirge;
  feld[16].Spielernr = 3;
  feld[16].Kontrolleur = 3;

  SpielerTyp& s1 = spi[1];
  s1.Spielername = "Die Bären|GBärs vom Berg";
  s1.Spielernr = 1;
  s1.Feldnr = 1;
  s1.Clan = 1;
  s1.Rang = 2;
  s1.Buendnischef = 3;
  s1.Killfaktor = 10;
  s1.Modemformat = "R";
  s1.RP3AuftragZsp = 2;
  s1.RP3AuftragWare = 40;
  s1.Bestecher = 3;
  s1.Bestechware = 5;
  s1.Bestechmenge = 700;
  s1.Goldboerse = 10;
  s1.Zinsgold = 33;
  s1.Wohltatgroesse = -5;
  s1.FUAusnutzer = 2;
  s1.Fiesgub = 3;
  s1.UnterhJahre = 4;
  s1.UnterhZahl = 1;
  s1.Ordensklasse[1] = 3;
  s1.Ordensklasse[4] = 64;
  s1.Gold = 5000;
  s1.Schweine = 120;
  // Four characters: the reader keeps only four, as the conversion of "123456" shows.
  s1.CRaetsel = "1234";
  for (int i = 1; i <= Prodzahl; ++i) s1.PV[i] = 10 * i;
  for (int i = 1; i <= Grundprodzahl; ++i) s1.PZuwachs[i] = static_cast<int16_t>(i);
  for (int i = 1; i <= Prodzahl; ++i) s1.Preisprofil[i] = static_cast<uint8_t>(79 + i);
  s1.Bauern = 1000;
  s1.Sklaven = 50;
  s1.Wissenschaftler = 20;
  s1.Magier = 10;
  s1.Priester = 5;
  s1.Kaufleute = 30;
  s1.Daemon = "Krümel";
  s1.Dauerspion[1][1] = 6;
  s1.Dauerspion[1][2] = 2;
  s1.Dauerspion[2][1] = 16;
  s1.Dauerspion[2][2] = 1;
  s1.IndiDruckerTreiber = "BÄR.DRT";
  s1.WN = 40;
  s1.WNLevel = 60;
  s1.MN = 30;
  s1.Zauberlevel = 2;
  s1.Glaube = 70;
  s1.Gunstbeweise = 1;
  s1.LetzteTempelspendeGold = 500;
  s1.LetzteTempelspendeDiamanten = 5;
  s1.Dauerspende = 100;
  s1.LetzterDuellant = 2;
  // The archmage's name and the demon's name both stay within the 20 characters the reader keeps.
  s1.Erzmagier = ErzmagierTyp{12, 13, 140, 150, "Merlin der Ältere"};
  s1.Spruch[1] = 1;
  s1.Spruch[2] = 2;
  s1.Spruchrolle[1] = 5;
  s1.Spruchrolle[2] = 6;
  s1.Spruchrolle[3] = 7;
  s1.ActiveSpell[1][ZaubiCode] = 1;
  s1.ActiveSpell[1][ZaubiParam] = 6;
  s1.Steuersatz = 15;
  s1.Wirtschaftsindex = 50;
  s1.Bazare = 2;
  s1.Umzuege = 1;
  s1.KWZaehler = 3;
  s1.XPZaehler = 4;
  s1.SchonvielSpioniert = 5;
  s1.Schirmzaehler = 6;
  s1.Eroberungszaehler = 7;
  s1.Blutzoll = 8;
  s1.Warnungen = 2;
  s1.Djihad = 1;
  s1.Djihadopfer = 3;
  s1.Gollumpunktzahl = 77;
  s1.Kopfgeld = 1000;
  s1.ZusatzUnterhalt = 25;
  s1.Trampelpfad[1] = 2;
  s1.Trampelpfad[2] = 3;
  s1.WNSchalter[1] = true;
  s1.WNSchalter[3] = true;
  s1.Hitliste[10] = 3;
  s1.Liebesliste[10] = 2;
  SetzeSpSch(1, Menschschalter);
  SetzeSpSch(1, ZweiteBitsGenullt);

  spi[2].Spielername = " Öde Leute";  // the leading blank belongs to the name
  spi[2].Spielernr = 2;
  spi[2].Feldnr = 6;
  spi[2].Clan = 2;
  SetzeSpSch(2, Menschschalter);
  spi[3].Spielername = "Stamm 3";
  spi[3].Spielernr = 3;
  spi[3].Feldnr = 16;

  all.Spielnr = 1012;
  all.Spielname = "Das große Spiel";
  all.Zugnr = 5;
  all.LetzterZug = 4;
  all.Aktuellebefehlsdatei = "S012Z005.BEF";
  all.VersionsNr = 250;
  all.Drachenstatus = 2;
  all.Drachenschatz = 10000;
  all.Vulkanort = 16;
  all.VulkanZaehler = 3;
  for (int16_t& e : all.Ernte) e = 100;
  all.Ernte[1] = 90;
  all.SpecialOfferArt = 3;
  all.SpecialOfferMenge = 500;
  all.ZelvornOpfer = 2;
  all.GoldminenVersion = 1;
  all.LetzteSoeldner = {10, 20, 30};
  all.Soeldnerpreis = {5, 6, 7};
  all.LetzterGollumErster = 1;
  all.Durchschnittsgold = 2500;
  all.LetzterGlaeubigster = 2;
  all.VodarevuOrt = 11;
  all.VodarevuSch = 5;
  all.VodarevuKontrolleur = 3;
  all.VodarevuLastKontrolleur = 1;
  // The first value of a mission is its holder: slot 1 belongs to tribe 1, slot 3 to tribe 3, and
  // slot 2 stays empty. The repair test replaces these holders with unknown ones.
  all.Auftrag[1] = {1, 3, 4, 2, 0, 0};
  all.Auftrag[3] = {3, 13, 5, -1, 7, 8};
  for (double& m : all.MarktFaktor) m = 1.0;
  all.MarktFaktor[2] = 1.25;
  all.MarktFaktor[3] = 0.5;
  for (double& v : all.VerkVerh) v = 1.0;
  all.VerkVerh[24] = 0.5;
  SetzeAllSch(Praesenzspiel);
  SetzeAllSch(ZugNummerIstKorrekt);
  all.ClanName[1] = "Die Füchse";
}

// Everything a load may change, to compare before and after.
struct GameState {
  // Copies every table a load may replace, so the state can be compared even after a load resized
  // or rebuilt the tables.
  std::vector<FeldTyp> fields;
  std::vector<SpielerTyp> tribes;
  AllTyp game;
  KfgTyp kfg;
  bool feldImSpeicher = false;
  std::string spieldatei;

  // Fields and tribes are 1-based and copied up to the current count. A load that changed the map
  // size therefore also changes the vector sizes.
  static GameState Now() {
    GameState g;
    for (int i = 1; i <= feld.Count(); ++i) g.fields.push_back(feld[i]);
    for (int i = 1; i <= spi.Count(); ++i) g.tribes.push_back(spi[i]);
    g.game = all;
    g.kfg = Kfg;
    g.feldImSpeicher = FeldImSpeicher;
    g.spieldatei = Spieldatei;
    return g;
  }
};

// Names the first part that differs, so that a failure says where.
void ExpectSameState(const GameState& a, const GameState& b) {
  // A size mismatch ends the comparison at once, because the element checks below would index past
  // the shorter vector.
  ASSERT_EQ(a.fields.size(), b.fields.size());
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    EXPECT_TRUE(a.fields[i] == b.fields[i]) << "field " << i + 1;
  }
  ASSERT_EQ(a.tribes.size(), b.tribes.size());
  for (std::size_t i = 0; i < a.tribes.size(); ++i) {
    EXPECT_TRUE(a.tribes[i] == b.tribes[i]) << "tribe " << i + 1;
  }
  // The remaining records are compared whole, so their failure names only the record.
  EXPECT_TRUE(a.game == b.game) << "game record";
  EXPECT_TRUE(a.kfg == b.kfg) << "configuration";
  EXPECT_EQ(a.feldImSpeicher, b.feldImSpeicher);
  EXPECT_EQ(a.spieldatei, b.spieldatei);
}

// Each test gets its own directory from mkdtemp, and TearDown removes it with everything in it.
class StateFileTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string templ = (fs::temp_directory_path() / "gubstate.XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    // IOResult is called here and in TearDown to take any pending I/O result, so one test's error
    // does not show in the next.
    platform::IOResult();
  }
  void TearDown() override {
    platform::IOResult();
    fs::remove_all(dir_);
    GameTest::TearDown();
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Loads bytes written to a file; Erfolg starts as FeldImSpeicher.
  bool LoadBytes(const std::string& bytes, bool MitMeldung = false) {
    // FeldImSpeicher is passed as the success flag, and a refused load leaves it as it was. After
    // a refusal this therefore returns true whenever a game was already in memory.
    WriteFile(Path("T.GUB"), bytes);
    LowLevelLoad(Path("T.GUB"), FeldImSpeicher, MitMeldung);
    return FeldImSpeicher;
  }

  // The small game as our writer writes it (input for the reader tests).
  std::string SmallGameBytes() {
    // Also leaves the small game in memory, which callers take as the expected state. The writer's
    // bytes equal the hand-written file, as the first test checks.
    BuildSmallGame();
    bool ok = false;
    LowLevelSave(Path("SMALL.GUB"), ok);
    EXPECT_TRUE(ok);
    return ReadFile(Path("SMALL.GUB"));
  }

  std::string dir_;
};

// The first n lines of a text.
std::string FirstLines(const std::string& bytes, int n) {
  std::size_t p = 0;
  for (int i = 0; i < n; ++i) p = bytes.find('\n', p) + 1;
  return bytes.substr(0, p);
}

// The text inside the double frame of a screen's window, its rows joined
// by blanks, so that a message compares whole however it was wrapped.
std::string Shown(const std::string& screen) {
  std::string text;
  std::size_t start = 0;
  while (start < screen.size()) {
    std::size_t end = screen.find('\n', start);
    const std::string row = screen.substr(start, end - start);
    start = end + 1;
    // '\xBA' is the code page 437 double vertical bar. Rows with fewer than two of them lie
    // outside the window and are skipped.
    const std::size_t l = row.find('\xBA'), r = row.rfind('\xBA');
    if (l == std::string::npos || l == r) continue;
    const std::string inner = TrimStr(row.substr(l + 1, r - l - 1));
    if (!inner.empty()) text += (text.empty() ? "" : " ") + inner;
  }
  return text;
}

// Replaces the first occurrence of a whole line.
std::string ReplaceLine(std::string bytes, const std::string& from, const std::string& to) {
  // The line is searched between two newlines, so it must match a whole line and cannot be the
  // first line of the text. A miss fails the test and returns the bytes unchanged.
  const std::size_t p = bytes.find("\n" + from + "\n");
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) bytes.replace(p + 1, from.size(), to);
  return bytes;
}

// ---- Writing and reading the small game ---------------------------------------------------

TEST_F(StateFileTest, SaveWritesTheHandWrittenFileByteForByte) {
  // The saved bytes must equal the reference exactly, down to number formats and line ends.
  BuildSmallGame();
  const GameState before = GameState::Now();
  bool ok = false;
  LowLevelSave(Path("S012Z005.GUB"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ReadFile(Path("S012Z005.GUB")), ReadFile(DataFile("SMALL.GUB")));
  ExpectSameState(GameState::Now(), before);  // saving changes nothing in memory
}

TEST_F(StateFileTest, LoadOfTheHandWrittenFileGivesTheRecords) {
  BuildSmallGame();
  const GameState expected = GameState::Now();
  // A 5 x 6 map with 7 tribes in memory makes the load resize every table to the file's 16 fields
  // and 3 tribes.
  test::MakeWorld(5, 6, 7);  // another game in memory
  FeldImSpeicher = false;
  LowLevelLoad(DataFile("SMALL.GUB"), FeldImSpeicher, false);
  EXPECT_TRUE(FeldImSpeicher);
  GameState loaded = GameState::Now();
  // The loaded path becomes Spieldatei. It is cleared because the expected state was taken before
  // any file was loaded.
  EXPECT_EQ(loaded.spieldatei, DataFile("SMALL.GUB"));
  loaded.spieldatei.clear();
  ExpectSameState(loaded, expected);
}

TEST_F(StateFileTest, ValuesTheFileDoesNotHoldComeBackZero) {
  BuildSmallGame();
  const GameState expected = GameState::Now();
  // None of these members is written to the file. After the round trip they must therefore equal
  // the zeros of the state taken before they were set.
  feld[1].Kampfburgklasse = 2.5;
  feld[1].Soeldner = 3;
  feld[1].NeuRekrus = 4;
  SpielerTyp& s = spi[1];
  s.Gekillte = 1;
  s.RPBauern = 2;
  s.RPSklaven = 3;
  s.RPGold = 4;
  s.BauernZuwachs = 5;
  s.Gesundheitsindex = 6;
  s.ZusatzMN = 7;
  s.ZUFaktor = 8;
  s.Warnungsziel = 9;
  all.AktSoeldner = {1, 2, 3};
  // Whatever the file holds, a load sets switch 11 and clears 14.
  LoescheAllSch(ZugNummerIstKorrekt);
  SetzeAllSch(ZugIstVerarbeitet);
  bool ok = false;
  LowLevelSave(Path("A.GUB"), ok);
  LowLevelLoad(Path("A.GUB"), ok, false);
  EXPECT_TRUE(ok);
  GameState loaded = GameState::Now();
  loaded.spieldatei.clear();
  ExpectSameState(loaded, expected);
}

TEST_F(StateFileTest, ExtremeValuesAndLongLinesSurviveTheRoundTrip) {
  BuildSmallGame();
  // 24 ten-digit stocks make a line of more than 255 characters.
  for (int32_t& pv : spi[2].PV) pv = -2147483647 - 1;
  // The maximum 2147483647, together with the minimums on the other stocks, tests both ends of
  // int32. The minimum is spelled -2147483647 - 1 because the literal 2147483648 is not an int.
  spi[2].PV[24] = 2147483647;
  // 255, -32768 and all-255 switch bytes are the ends of their uint8, int16 and byte ranges.
  spi[2].Preisprofil[1] = 255;
  feld[7].HeerPunkte = -32768;
  feld[7].Gubhortqualitaet = 12.5;
  all.MarktFaktor[5] = 123.45678;
  all.Auftrag[2] = {3, 1, -2147483647 - 1, 2147483647, 0, 1};
  spi[3].Schalter.Bytes.fill(255);
  const GameState expected = GameState::Now();
  bool ok = false;
  LowLevelSave(Path("X.GUB"), ok);
  ASSERT_TRUE(ok);
  // A fresh world replaces the game before loading, so every value compared comes from the file.
  test::MakeWorld(4, 4, 3);
  LowLevelLoad(Path("X.GUB"), ok, false);
  ASSERT_TRUE(ok);
  GameState loaded = GameState::Now();
  loaded.spieldatei = "";
  ExpectSameState(loaded, expected);
}

TEST_F(StateFileTest, LineEndsAndCommentsAnywhere) {
  std::string bytes = SmallGameBytes();
  const GameState expected = GameState::Now();
  // CR LF line ends, a final ^Z and a comment between two value lines.
  std::string crlf;
  // The comment line goes in before field 1's army line. The reader must skip it and still assign
  // the values that follow.
  for (char c : ReplaceLine(bytes, "1200 300 2 45", "## eingefügt\n1200 300 2 45")) {
    // Every LF gets a CR before it, giving CR LF line ends throughout.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  // The trailing ^Z byte is an end-of-file mark, which the reader must not take as a value.
  crlf += '\x1A';
  test::MakeWorld(4, 4, 3);
  ASSERT_TRUE(LoadBytes(crlf));
  GameState loaded = GameState::Now();
  loaded.spieldatei = "";
  ExpectSameState(loaded, expected);
}

// ---- Conversions of the 2.38 reader ------------------------------------------------

TEST_F(StateFileTest, ConversionsOfTheReader) {
  // Each case changes one line of the writer's bytes and loads the result. The check looks only at
  // the members that line feeds.
  const std::string bytes = SmallGameBytes();
  struct Case {
    const char* from;
    const char* to;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"2 150 1.25", "2 150 0.5", [] { EXPECT_EQ(feld[1].Gubhortqualitaet, 1.0); }},
      {"2 150 1.25", "2 150 0", [] { EXPECT_EQ(feld[1].Gubhortqualitaet, 1.0); }},
      {"2 150 1.25", "  2   150    1.25   ",
       [] {
         // Extra blanks around and between the words do not change the values.
         EXPECT_EQ(feld[1].Gubhortstaerke, 150);
         EXPECT_EQ(feld[1].Gubhortqualitaet, 1.25);
       }},
      {"1 1 1 0 2 3 10 R", "1 1 1 0 2 3 10 r", [] { EXPECT_EQ(spi[1].Modemformat, "R"); }},
      {"1 1 1 0 2 3 10 R", "1 1 1 0 2 3 10 rx", [] { EXPECT_EQ(spi[1].Modemformat, "R"); }},
      {"1 1 1 0 2 3 10 R", "1 1 1 0 2 3 10", [] { EXPECT_EQ(spi[1].Modemformat, ""); }},
      {"5000 120 1234", "5000 120 123456", [] { EXPECT_EQ(spi[1].CRaetsel, "1234"); }},
      {"12 13 140 150 Merlin der Ältere", "12 13 140 150   Merlin der Ältere  ",
       [] { EXPECT_EQ(spi[1].Erzmagier.Name, "Merlin der Ältere"); }},
      {"12 13 140 150 Merlin der Ältere", "12 13 140 150 Merlin der Ältere von Avalon",
       [] { EXPECT_EQ(spi[1].Erzmagier.Name, "Merlin der Ältere vo"); }},
      {"Krümel", "Krümel, der kleine Dämon", [] { EXPECT_EQ(spi[1].Daemon, "Krümel, der kleine D"); }},
      {"4 S012Z005.BEF", "4 C:\\SPIELE\\S012Z005.BEF",
       [] { EXPECT_EQ(all.Aktuellebefehlsdatei, "S012Z005.BEF"); }},
      {"Das große Spiel", "Das große Spiel mit einem Namen, der viel zu lang ist für seinen Platz",
       [] { EXPECT_EQ(all.Spielname, "Das große Spiel mit einem Namen, der viel zu lang "); }},
      // Leading numbers of words; surplus words are ignored.
      {"2 1 1", "2x 1abc 1 99",
       [] {
         // Only the leading digits of a word count: "2x" reads 2, "1abc" reads 1, and the fourth
         // word 99 is left unused.
         EXPECT_EQ(feld[1].Terrainart, Wald);
         EXPECT_EQ(feld[1].Spielernr, 1);
         EXPECT_EQ(feld[1].Kontrolleur, 1);
       }},
      // Missing values read as 0.
      {"51 52 53 54 5 6 7", "51 52 53",
       [] {
         EXPECT_EQ(feld[1].Ruestung, 53);
         EXPECT_EQ(feld[1].Waffen, 0);
         EXPECT_EQ(feld[1].Ankhs, 0);
       }},
      {"+ - - + - - - - + ", "+ JA wahr", [] {
         // The single line of half-strength flags takes "+", "JA" and "wahr" as true. Flags past
         // the three words read false.
         EXPECT_TRUE(feld[1].HalbeKraft[3]);
         EXPECT_FALSE(feld[1].HalbeKraft[4]);
       }},
  };
  // The other cases: a lower-case modem format is upper-cased and cut to one letter, and a missing
  // one stays empty. The riddle keeps four characters. Names are trimmed and cut, the archmage's
  // and the demon's to 20 characters and the game name to 50. The orders file loses its directory.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Each case starts from a fresh small world, so no value from an earlier load can pass for the
    // file's.
    test::MakeSmallWorld();
    ASSERT_TRUE(LoadBytes(ReplaceLine(bytes, c.from, c.to)));
    c.check();
  }
}

// The head holds the format version, width, height, tribes, clans and mission slots, then the
// program version. Missing words, and 0 for tribes or mission slots, fall back to 32 tribes, 0
// clans and 10 slots. "2.38" alone gives a 10 x 10 map.
TEST_F(StateFileTest, HeadLineDefaults) {
  // A body for a 10 x 10 map with 32 tribes, no clans and 10 mission slots.
  test::MakeWorld(10, 10, 32);
  Kfg.SippenOg = 0;
  Kfg.AuftragOg = 10;
  all.Spielnr = 7;
  bool ok = false;
  LowLevelSave(Path("B.GUB"), ok);
  const std::string body = ReadFile(Path("B.GUB"));
  // This is the head as the writer wrote it for this world; each case replaces it whole.
  const std::string head = "2.38 10 10 32 0 10 2.50a";
  struct Case {
    const char* head;
    int breit, hoch, spieler, sippen, auftraege;
  };
  for (const Case& c : {Case{"2.38", 10, 10, 32, 0, 10}, Case{"2.38 10 10 0 0 10", 10, 10, 32, 0, 10},
                        Case{"2.38 10 10 32 0 0", 10, 10, 32, 0, 10},
                        Case{"2.38 10 10", 10, 10, 32, 0, 10}}) {
    SCOPED_TRACE(c.head);
    // Loading into a 4 x 4 world shows that the sizes come from the head, not from memory.
    test::MakeWorld(4, 4, 3);
    ASSERT_TRUE(LoadBytes(ReplaceLine(body, head, c.head)));
    EXPECT_EQ(Kfg.Breit, c.breit);
    EXPECT_EQ(Kfg.Hoch, c.hoch);
    EXPECT_EQ(Kfg.FeldOg, c.breit * c.hoch);
    EXPECT_EQ(Kfg.SpielerOg, c.spieler);
    EXPECT_EQ(Kfg.SippenOg, c.sippen);
    EXPECT_EQ(Kfg.AuftragOg, c.auftraege);
    EXPECT_EQ(feld.Count(), c.breit * c.hoch);
    EXPECT_EQ(spi.Count(), c.spieler);
    // The game number comes from the body, so it is the same under every head.
    EXPECT_EQ(all.Spielnr, 7);
  }
}

// ---- Refusals: the game in memory stays as it was -----------------------------------------

TEST_F(StateFileTest, RefusedFilesLeaveTheGameInMemory) {
  // Each refusal must show its message in a single window that waits for one key. It must also
  // leave every table, FeldImSpeicher and Spieldatei as they were.
  const std::string good = SmallGameBytes();
  // The writer's head for the small game: format 2.38, a 4 x 4 map, 3 tribes, 2 clans and 3
  // mission slots.
  const std::string head = "2.38 4 4 3 2 3 2.50a";
  struct Case {
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"", "Falsche Version des Spieldatensatzes."},
      {ReplaceLine(good, head, "2.37 4 4 3 2 3 2.50a"), "Falsche Version des Spieldatensatzes."},
      {ReplaceLine(good, head, "2.38 3 40 3 2 3 2.50a"), "Zuwenig Felder im Spieldatensatz."},
      {ReplaceLine(good, head, "2.38 40 -4 3 2 3 2.50a"), "Zuwenig Felder im Spieldatensatz."},
      {ReplaceLine(good, head, "2.38 91 4 3 2 3 2.50a"),
       "Zuviele Felder im Spieldatensatz: 91 x 4 (höchstens 90 x 90)."},
      {ReplaceLine(good, head, "2.38 4 99999999999 3 2 3 2.50a"),
       "Zuviele Felder im Spieldatensatz"},
      {ReplaceLine(good, head, "2.38 4 4 1 2 3 2.50a"),
       "Unzulässige Zahl von Stämmen im Spieldatensatz: 1 (erlaubt 2 bis 1024)."},
      {ReplaceLine(good, head, "2.38 4 4 1025 2 3 2.50a"),
       "Zahl von Stämmen im Spieldatensatz: 1025"},
      {ReplaceLine(good, head, "2.38 4 4 -3 2 3 2.50a"), "Zahl von Stämmen im Spieldatensatz: -3"},
      {ReplaceLine(good, head, "2.38 4 4 3 17 3 2.50a"),
       "Unzulässige Zahl von Clans im Spieldatensatz: 17 (erlaubt 0 bis 16)."},
      {ReplaceLine(good, head, "2.38 4 4 3 -1 3 2.50a"), "Zahl von Clans im Spieldatensatz: -1"},
      {ReplaceLine(good, head, "2.38 4 4 3 2 51 2.50a"),
       "Unzulässige Zahl von Auftragsplätzen im Spieldatensatz: 51 (erlaubt 1 bis 50)."},
      {ReplaceLine(good, "51 52 53 54 5 6 7", "51 52 256 54 5 6 7"),
       "Fehler in Zeile 22 des Spieldatensatzes (Feld 1): Der Wert 256 paßt nicht in Ruestung "
       "(0 bis 255). Er wurde nicht geladen."},
      {ReplaceLine(good, "1200 300 2 45", "1200 300 2 -32769"),
       "Der Wert -32769 paßt nicht in HeerPunkte (-32768 bis 32767)"},
      {ReplaceLine(good, "5000 120 1234", "2147483648 120 1234"),
       "(Spieler 1): Der Wert 2147483648 paßt nicht in Gold"},
      {ReplaceLine(good, "-1 0 0", "255 0 0"), "(Feld 3): Der Wert 255 paßt nicht in Terrainart"},
      {ReplaceLine(good, "5\n4 S012Z005.BEF", "32766\n4 S012Z005.BEF"),
       "(Allgemeine Daten): Der Wert 32766 paßt nicht in Zugnr"},
      {ReplaceLine(good, "1 3 4 2 0 0 ", "1 3 4 2 0 99999999999 "),
       "Der Wert 99999999999 paßt nicht in Auftrag"},
      // Cut off in the middle of field 7 (lines 94 to 106).
      {FirstLines(good, 100),
       "Der Spieldatensatz endet vorzeitig nach Zeile 100 (Feld 7). Er wurde nicht geladen."},
      {FirstLines(good, 364), "endet vorzeitig nach Zeile 364 (Allgemeine Daten)"},
      {FirstLines(good, 2), "endet vorzeitig nach Zeile 2 (Feld 1)"},
  };
  // The messages give the bounds: at most 90 x 90 fields, 2 to 1024 tribes, 0 to 16 clans and 1 to
  // 50 mission slots. Each value is checked against its member's range, so 256 fails in Ruestung
  // (0 to 255) and 2147483648 fails in Gold.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::MakeSmallWorld();
    // Gold and Spieldatei get values that no load writes, so a load that changed them before
    // refusing would show.
    spi[2].Gold = 4711;
    Spieldatei = "ALT.GUB";
    const GameState before = GameState::Now();
    ScreenAtKey keys;
    LoadBytes(c.bytes);
    // Exactly one key wait means the refusal is reported once and nothing else waits.
    ASSERT_EQ(keys.Waits(), 1u);
    // Shown joins the window's rows, so the expected text matches whatever line breaks the window
    // used.
    EXPECT_NE(Shown(keys.At(0).Text()).find(c.message), std::string::npos) << keys.At(0).Text();
    ExpectSameState(GameState::Now(), before);
  }
}

// A file that does not exist is reported with its I/O result, and the game in memory stays.
TEST_F(StateFileTest, UnreadableFileIsReportedAndChangesNothing) {
  test::MakeSmallWorld();
  const GameState before = GameState::Now();
  ScreenAtKey keys;
  LowLevelLoad(Path("FEHLT.GUB"), FeldImSpeicher, true);
  EXPECT_TRUE(keys.Showed(0, "Peripheriefehler (IOResult) 2"));
  ExpectSameState(GameState::Now(), before);
}

TEST_F(StateFileTest, HeapShortageLeavesTheGameInMemory) {
  const std::string good = SmallGameBytes();
  test::MakeWorld(5, 5, 4);
  const GameState before = GameState::Now();
  const long budget = platform::MaxAvail();
  // A budget of 20000 is too small for this load. The old budget is restored before any check, so
  // a failed check cannot leave later tests short of memory.
  platform::SetMemoryBudget(20000);
  ScreenAtKey keys;
  const bool loaded = LoadBytes(good);
  platform::SetMemoryBudget(budget);
  EXPECT_TRUE(loaded);  // FeldImSpeicher as before: the old game is still there
  EXPECT_TRUE(keys.Showed(0, "Zuwenig Speicherplatz"));
  ExpectSameState(GameState::Now(), before);
}

TEST_F(StateFileTest, MissingClanNamesAtTheEndAreEmpty) {
  // The saved text ends in two clan name lines, "Die Füchse" and an empty one. Dropping one byte
  // removes the final line end; dropping both lines removes both names.
  const std::string good = SmallGameBytes();
  // Without the empty last clan name, and without both.
  for (std::size_t drop : {std::size_t{1}, std::string("Die Füchse\n\n").size()}) {
    SCOPED_TRACE(drop);
    test::MakeSmallWorld();
    // The name set before the load shows that a missing line clears the slot instead of keeping
    // the old name.
    all.ClanName[2] = "Alt";
    ASSERT_TRUE(LoadBytes(good.substr(0, good.size() - drop)));
    EXPECT_EQ(all.ClanName[1], drop == 1 ? "Die Füchse" : "");
    EXPECT_EQ(all.ClanName[2], "");
  }
}

// ---- Mission repair ------------------------------------------------------------------

TEST_F(StateFileTest, MissionsOfUnknownHoldersAreClearedWithOneNotice) {
  // Slot 1 gets holder 4 in a game of only 3 tribes. Slot 3 gets a holder too large for a number
  // and a value that is no number. Both are handled by one repair.
  std::string bytes = SmallGameBytes();
  bytes = ReplaceLine(bytes, "1 3 4 2 0 0 ", "4 3 4 2 0 0 ");
  bytes = ReplaceLine(bytes, "3 13 5 -1 7 8 ", "99999999999 13 5 x 7 8 ");
  ScreenAtKey keys;
  ASSERT_TRUE(LoadBytes(bytes));
  // There is one wait for both slots: the notice is shown once per load, not once per mission.
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "Tja, ist mir ja unangenehm, aber dieser Datensatz"));
  EXPECT_TRUE(keys.Showed(0, "Abspeicherung von Sonderaufträgen."));
  // After the repair, all three slots hold zeros.
  for (int slot = 1; slot <= 3; ++slot) {
    for (int p = 1; p <= MaxAuftragPar; ++p) EXPECT_EQ(all.Auftrag[slot][p], 0) << slot;
  }
  // The notice window is closed again.
  EXPECT_EQ(MaxScreen, 0);
}

// ---- Progress on the screen ----------------------------------------------------------------

TEST_F(StateFileTest, ProgressAtTheCursorRow) {
  const std::string good = SmallGameBytes();
  // The load prints its progress on the cursor row: the program version, "Lesen..." and the
  // section being read, ending with the last section.
  platform::GotoXY(1, 5);
  ASSERT_TRUE(LoadBytes(good, true));
  EXPECT_EQ(RowText(5).substr(0, 40), "2.50a - Lesen...   Allgemeine Daten     ");
  EXPECT_EQ(platform::WhereY(), 6);  // the line was ended
}

TEST_F(StateFileTest, ARefusedLoadShowsThePlaceOfTheRefusal) {
  const std::string cut = FirstLines(SmallGameBytes(), 100);  // ends in field 7
  platform::GotoXY(1, 5);
  ScreenAtKey keys;
  LoadBytes(cut, true);
  ASSERT_EQ(keys.Waits(), 1u);
  // The last section named stays on the row, so the place of the refusal can still be read there
  // after the message.
  EXPECT_EQ(RowText(5).substr(0, 40), "2.50a - Lesen...   Feld 7               ");
}

// ---- Save, load, save gives the same bytes -----------------------------------------

TEST_F(StateFileTest, ATextCutOrTakenApartIsTrimmedSoTheNextLoadReadsItAlike) {
  // Saving twice must give the same bytes. Whatever a load cut or split is trimmed, so a second
  // load reads the same value as the first.
  const std::string small = ReadFile(DataFile("SMALL.GUB"));
  const std::string mage = ReplaceLine(small, "12 13 140 150 Merlin der Ältere",
                                       "12 13 140 150 Merlin der Ältere A Weise");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"the suite's state file", small},
      // the 20th character of the archmage's name is a blank
      {"an archmage's name cut at a blank", mage},
      // a blank follows the directory part of the orders file's name
      {"an orders file after a directory and a blank",
       ReplaceLine(small, "4 S012Z005.BEF", "4 BEF/ S012Z005.BEF")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadBytes(c.bytes)) << c.what;
    bool ok = false;
    LowLevelSave(Path("ONCE.GUB"), ok);
    ASSERT_TRUE(ok) << c.what;
    LowLevelLoad(Path("ONCE.GUB"), ok, false);
    LowLevelSave(Path("TWICE.GUB"), ok);
    EXPECT_EQ(ReadFile(Path("TWICE.GUB")), ReadFile(Path("ONCE.GUB"))) << c.what;
  }
  // Cut at 20 characters, "Merlin der Ältere A Weise" becomes "Merlin der Ältere A " and then
  // loses its trailing blank. The line "BEF/ S012Z005.BEF" loses its directory and the blank
  // before the name.
  ASSERT_TRUE(LoadBytes(cases[1].bytes));
  EXPECT_EQ(spi[1].Erzmagier.Name, "Merlin der Ältere A");
  ASSERT_TRUE(LoadBytes(cases[2].bytes));
  EXPECT_EQ(all.Aktuellebefehlsdatei, "S012Z005.BEF");
}

// ---- Saving --------------------------------------------------------------------------------

TEST_F(StateFileTest, SavingOverAFileKeepsItAsBackup) {
  // The previous S.GUB becomes S.BAK, and the older backup is gone.
  WriteFile(Path("S.GUB"), "alt\n");
  WriteFile(Path("S.BAK"), "uralt\n");
  BuildSmallGame();
  bool ok = false;
  LowLevelSave(Path("S.GUB"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ReadFile(Path("S.BAK")), "alt\n");
  EXPECT_EQ(ReadFile(Path("S.GUB")), ReadFile(DataFile("SMALL.GUB")));

  // A ".BAK" name keeps no backup of itself.
  LowLevelSave(Path("S.BAK"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ReadFile(Path("S.BAK")), ReadFile(DataFile("SMALL.GUB")));
  // Saving under S.BAK leaves S.GUB as it was.
  EXPECT_EQ(ReadFile(Path("S.GUB")), ReadFile(DataFile("SMALL.GUB")));
}

TEST_F(StateFileTest, FailedSaveIsReported) {
  BuildSmallGame();
  ScreenAtKey keys;
  bool ok = true;
  // The directory FEHLT does not exist: the save fails, reports its I/O result and creates no
  // directory.
  LowLevelSave(Path("FEHLT/S.GUB"), ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(keys.Showed(0, "Peripheriefehler (IOResult) "));
  EXPECT_FALSE(fs::exists(Path("FEHLT")));
}

// A text on a line of its own that the reader would skip or split stops the
// save before anything is written: the old file and its backup stay, no
// temporary file is left.
TEST_F(StateFileTest, ATextThatWouldNotReadBackAsItsLineIsAProgramErrorBeforeWriting) {
  // The reader treats a line starting with ## as a comment, and a line break would split a text
  // over two lines. The save refuses both before it touches any file.
  struct Case {
    std::function<void()> set;
    const char* message;
  };
  const Case cases[] = {
      {[] { feld[6].Landname = "##x"; },
       "Spieldatensatz nicht geschrieben: Der Name von Feld 6 darf nicht mit ## beginnen."},
      {[] { spi[2].Spielername = "##x"; },
       "Spieldatensatz nicht geschrieben: Der Name von Spieler 2 darf nicht mit ## beginnen."},
      {[] { spi[3].Daemon = "##x"; },
       "Spieldatensatz nicht geschrieben: Der Dämon von Spieler 3 darf nicht mit ## beginnen."},
      {[] { spi[1].IndiDruckerTreiber = "##x"; },
       "Spieldatensatz nicht geschrieben: Der Druckertreiber von Spieler 1 darf nicht mit ## "
       "beginnen."},
      {[] { all.Spielname = "##x"; },
       "Spieldatensatz nicht geschrieben: Der Spielname darf nicht mit ## beginnen."},
      {[] { all.ClanName[2] = "a\nb"; },
       "Spieldatensatz nicht geschrieben: Der Name von Clan 2 darf keinen Zeilenwechsel "
       "enthalten."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WriteFile(Path("S.GUB"), "alt\n");
    WriteFile(Path("S.BAK"), "uralt\n");
    BuildSmallGame();
    c.set();
    bool ok = false;
    try {
      LowLevelSave(Path("S.GUB"), ok);
      ADD_FAILURE() << "saved";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.message, c.message);
    }
    EXPECT_EQ(ReadFile(Path("S.GUB")), "alt\n");
    EXPECT_EQ(ReadFile(Path("S.BAK")), "uralt\n");
    // Only two entries, S.GUB and S.BAK, show that no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  }
  // A single mark and marks behind the start read back: saved as they are.
  BuildSmallGame();
  // Only texts that begin with ## are refused. A single mark, marks further on and a mark after a
  // leading blank all read back unchanged.
  feld[6].Landname = "#x";
  spi[2].Spielername = "A ## B";
  spi[1].IndiDruckerTreiber = " ##x";
  bool ok = false;
  LowLevelSave(Path("S.GUB"), ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(LoadBytes(ReadFile(Path("S.GUB"))));
  EXPECT_EQ(feld[6].Landname.str(), "#x");
  EXPECT_EQ(spi[2].Spielername.str(), "A ## B");
  EXPECT_EQ(spi[1].IndiDruckerTreiber.str(), " ##x");
}

// ---- Version 2.10 ---------------------------------------------------------------------

// n lines of the same text.
std::string Lines(int n, const std::string& line) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line + "\n";
  return s;
}

// A 2.10 field of 35 lines: field 1 carries values, the others are empty
// Ebene fields.
std::string Field210(int i) {
  // Field 1 follows the 2.10 layout: mostly one value per line, Kampfburgklasse 2.5 included. Its
  // army line holds soldiers, class 3 and points, and it has nine half-strength lines, where "+ "
  // with its blank reads false.
  if (i == 1) {
    return "## Feld 1\n"
           "1\n"
           "Große|DGroßen Au\n"
           "2\n"
           "2\n"
           "150 0.5\n"
           "1\n"
           "3\n"
           "2.5\n"
           "4\n"
           "0\n"
           "1200 3 45\n"
           "15 16\n"
           "300\n"
           "11\n"
           "13\n"
           "12\n"
           "51\n"
           "52\n"
           "53\n"
           "54\n"
           "5 14 6\n"
           "4\n"
           "6\n"
           "0\n"
           "21 22 23 24 25 0 0 28 29\n"
           "+\n-\n-\nJA\n-\n+ \n-\n-\nwahr\n"
           "1 0 0 0 0 0 0 0 0 128\n";
  }
  // Terrainart is stored minus one, so "1" loads as Ebene, and army class 0 loads as Normalheer,
  // as the test checks.
  return "0\n"                    // Spielernr
         "\n"                     // Landname
         "1\n"                    // Terrainart - 1
         "0\n"                    // Gubhortbesitzer
         "0 0\n" +                // Gubhortstaerke, Gubhortqualitaet
         Lines(5, "0") +          // Kontrolleur .. Neubesitzer
         "0 0 0\n"                // Soldaten, HeerKlasse, HeerPunkte
         "0 0\n" +                // Schlangengrube, GoldMine
         Lines(8, "0") +          // Verteidiger .. Waffen
         "0 0 0\n" +              // Besoffenheit, Granatenzahl, Seequerungen
         Lines(3, "0") +          // Feldzugart, Bewegungsziel, Unterstuetzter
         "0 0 0 0 0 0 0 0 0\n" +  // Prodstaette
         Lines(9, "-") +          // HalbeKraft
         "0 0 0 0 0 0 0 0 0 0\n";  // Schalter
}

// A 2.10 tribe of 65 lines: tribe 1 carries values, the other is empty.
// Druckertreiber is its printer-driver line, Dauerspione its permanent-spy
// line, Schalter its switch line.
std::string Tribe210(int i, const std::string& Druckertreiber, const std::string& Dauerspione,
                     const std::string& Schalter) {
  const std::string zeros24 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  const std::string zeros10 = "0 0 0 0 0 0 0 0 0 0\n";
  // Every other tribe holds only its number, its name and zeros. Its printer-driver, spy and
  // switch lines come from the caller.
  if (i != 1) {
    return std::to_string(i) + "\n" +  // Spielernr
           "0\n"                        // Feldnr
           "Stamm " + std::to_string(i) + "\n" +
           "0 0 0 0 0\n"                // RP3AuftragZsp .. Bestechmenge
           "0 0\n"                      // Getoetetschalter, Clan
           "0 0 0\n" +                  // Oberherr, FUAusnutzer, Fiesgub
           Lines(3, "0") +              // UnterhJahre, UnterhZahl, Abfallkand
           "0 0\n"                      // Rang, Buendnischef
           "0\n" +                      // Gold, CRaetsel
           zeros24 +                    // PV
           "0 0 0 0 0 0 0 0 0\n" +      // PZuwachs
           Lines(3, "0") +              // Schweine, Bauern, Sklaven
           Dauerspione + "\n" +         // Dauerspion
           Lines(4, "0") +              // Wissenschaftler, Kaufleute, Magier, Priester
           Druckertreiber + "\n" +      // IndiDruckerTreiber
           "0 0\n" +                    // WN, WNLevel
           Lines(2, "0") +              // MN, Glaube
           "0 0 0 0\n"                  // Erzmagier
           "0 0 0\n" +                  // LetzteTempelspendeGold, Dauerspende, LetzterDuellant
           Lines(3, "0") +              // LetzteTempelspendeDiamanten, Gunstbeweise, Zauberlevel
           Lines(5 + 9, "0") +          // Spruch[1..5], Spruchrolle[1..9]
           "0 0 0 0 0 0 0 0 0 0 0\n"    // Spruchrolle[10..20]
           "0 0 0 0 0\n"                // ActiveSpell codes
           "0 0 0 0 0\n"                // ActiveSpell parameters
           "0\n"                        // Steuersatz
           "0 0 0\n" +                  // Wirtschaftsindex, Umzuege, Rutenzaehler
           zeros24 +                    // Preisprofil
           "0\n"                        // Bazare
           "0 0 0 0\n"                  // KWZaehler .. Schirmzaehler
           "0 0\n"                      // Eroberungszaehler, Blutzoll
           "0\n"                        // Warnungen
           "0 0\n"                      // Djihad, Djihadopfer
           "0\n"                        // Gollumpunktzahl
           "0 0 0 0 0 0 0 0 0 0 0\n" +  // Kopfgeld, Trampelpfad
           Lines(5, "-") +              // WNSchalter
           zeros10 + zeros10 +          // Hitliste, Liebesliste
           Schalter + "\n";
  }
  // Tribe 1's demon line "10 Krümel der Kleine Dämon" carries Magier 10 before the name, which the
  // reader cuts to 20 characters. The riddle "123456" keeps four.
  return "## Spieler 1\n"
         "1\n"
         "1\n"
         "Die Bären|GBärs vom Berg\n"
         "2 40 3 5 700\n"
         "0 1\n"
         "0 2 3\n"
         "4\n"
         "1\n"
         "0\n"
         "2 3\n"
         "5000 123456\n"
         "10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180 190 200 210 220 230 240\n"
         "1 2 3 4 5 6 7 8 9\n"
         "120\n"
         "1000\n"
         "50\n" +
         Dauerspione + "\n" +
         "20\n"
         "30\n"
         "10 Krümel der Kleine Dämon\n"
         "5\n" +
         Druckertreiber + "\n" +
         "40 60\n"
         "30\n"
         "70\n"
         "12 13 140 150 Merlin der Ältere\n"
         "500 100 2\n"
         "5\n"
         "1\n"
         "2\n"
         "1\n2\n0\n0\n0\n"
         "5\n6\n7\n0\n0\n0\n0\n0\n9\n"
         "10 11 0 0 0 0 0 0 0 0 20\n"
         "1 0 0 0 0\n"
         "6 0 0 0 0\n"
         "15\n"
         "50 1 0\n"
         "80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 101 102 103\n"
         "2\n"
         "3 4 5 6\n"
         "7 8\n"
         "2\n"
         "1 3\n"
         "77\n"
         "1000 2 3 0 0 0 0 0 0 0 4\n"
         "+\n-\n+\n-\n-\n"
         "0 0 0 0 0 0 0 0 0 3\n"
         "0 0 0 0 0 0 0 0 0 2\n" +
         Schalter + "\n";
}

std::string File210(const std::string& Druckertreiber = "0", const std::string& Dauerspione =
                                                                 "6 2 16 1 0 0 0 0 0 0") {
  // The head gives format 2.10, a 4 x 4 map, 2 tribes, 1 clan and 2 mission slots, with no program
  // version.
  std::string s = "## Version 2.10\n2.10 4 4 2 1 2\n";
  for (int i = 1; i <= 16; ++i) s += Field210(i);
  // Tribe 1 has switch 40 clear and stray bits above it; tribe 2 has it set.
  s += Tribe210(1, Druckertreiber, Dauerspione,
                "1 0 0 0 0 255 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 128");
  // Tribe 2 gets an empty printer-driver line and the one-word spy line "0".
  s += Tribe210(2, "", "0", "0 0 0 0 128 255 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
  s += "## *** GEMEINSAME DATEN ***\n"
       "1012\n"
       "Das alte Spiel\n"
       "5\n"
       "4 S012Z005.BEF\n"
       "210\n"
       "2\n"
       "10000 16 3\n"
       "90 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 "
       "100 100\n"
       "3\n"
       "500\n"
       "2 1 0\n"
       "10 20 30\n"
       "5 6 7\n"
       "1 2500\n"
       "2 11 5 3 1 0\n"
       "1 3 4 2 0 0\n"
       "2 13 5 -1 7 8\n"
       "1.0 1.25 0.5 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
       "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0.5\n"
       "0 32 0 0 0 0 0 0 0 0\n"
       "Die Füchse\n";
  return s;
}

// The loaded records are compared with records built from the file's lines. This shows where each
// converted value lands.
TEST_F(StateFileTest, Version210IsReadWithItsConversions) {
  ASSERT_TRUE(LoadBytes(File210()));
  EXPECT_EQ(Kfg.FeldOg, 16);
  EXPECT_EQ(Kfg.SpielerOg, 2);
  EXPECT_EQ(Kfg.SippenOg, 1);
  EXPECT_EQ(Kfg.AuftragOg, 2);

  // FeldTyp{} starts at zeros, so every member left unset here must load as zero too.
  FeldTyp f{};
  f.Spielernr = 1;
  f.Landname = "Große|DGroßen Au";
  f.Terrainart = Wald;
  f.Gubhortbesitzer = 2;
  f.Gubhortstaerke = 150;
  f.Gubhortqualitaet = 1.0;  // 0.5 loads as 1
  f.Kontrolleur = 1;
  f.Burgklasse = 3;
  f.Kampfburgklasse = 2.5;
  f.Durchzugstatus = 4;
  f.Soldaten = 1200;
  f.HeerKlasse = 3;
  f.HeerPunkte = 45;
  f.Schlangengrube = 15;
  f.GoldMine = 16;
  f.Verteidiger = 300;
  f.Katapulte = 11;
  f.Wagen = 13;
  f.Brandpfeile = 12;
  f.Moral = 51;
  f.Erfahrung = 52;
  f.Ruestung = 53;
  f.Waffen = 54;
  f.Besoffenheit = 5;
  f.Granatenzahl = 14;
  f.Seequerungen = 6;
  f.Feldzugart = 4;
  f.Bewegungsziel = 6;
  for (int i : {1, 2, 3, 4, 5, 8, 9}) f.Prodstaette[i] = static_cast<int16_t>(20 + i);
  // "+", "JA" and "wahr" are true; a whole line "+ " is not "+".
  for (int i : {1, 4, 9}) f.HalbeKraft[i] = true;
  f.Schalter.Bytes[0] = 1;
  f.Schalter.Bytes[9] = 128;
  EXPECT_TRUE(feld[1] == f);
  EXPECT_EQ(feld[2].HeerKlasse, Normalheer);  // army class 0 becomes 1
  EXPECT_EQ(feld[2].Terrainart, Ebene);
  EXPECT_EQ(feld[2].Gubhortqualitaet, 1.0);

  SpielerTyp s{};
  s.Spielernr = 1;
  s.Feldnr = 1;
  s.Spielername = "Die Bären|GBärs vom Berg";
  s.RP3AuftragZsp = 2;
  s.RP3AuftragWare = 40;
  s.Bestecher = 3;
  s.Bestechware = 5;
  s.Bestechmenge = 700;
  s.Clan = 1;
  s.FUAusnutzer = 2;
  s.Fiesgub = 3;
  s.UnterhJahre = 4;
  s.UnterhZahl = 1;
  s.Rang = 2;
  s.Buendnischef = 3;
  s.Gold = 5000;
  s.CRaetsel = "1234";
  for (int i = 1; i <= Prodzahl; ++i) s.PV[i] = 10 * i;
  for (int i = 1; i <= Grundprodzahl; ++i) s.PZuwachs[i] = static_cast<int16_t>(i);
  s.Schweine = 120;
  s.Bauern = 1000;
  s.Sklaven = 50;
  s.Dauerspion[1][1] = 6;
  s.Dauerspion[1][2] = 2;
  s.Dauerspion[2][1] = 16;
  s.Dauerspion[2][2] = 1;
  s.Wissenschaftler = 20;
  s.Kaufleute = 30;
  s.Magier = 10;
  s.Daemon = "Krümel der Kleine Dä";
  s.Priester = 5;
  s.WN = 40;
  s.WNLevel = 60;
  s.MN = 30;
  s.Glaube = 70;
  s.Erzmagier = ErzmagierTyp{12, 13, 140, 150, "Merlin der Ältere"};
  s.LetzteTempelspendeGold = 500;
  s.Dauerspende = 100;
  s.LetzterDuellant = 2;
  s.LetzteTempelspendeDiamanten = 5;
  s.Gunstbeweise = 1;
  s.Zauberlevel = 2;
  s.Spruch[1] = 1;
  s.Spruch[2] = 2;
  // The two 2.10 scroll lines hold slots 1 to 9 and slots 10 to 20 in that order. The first gives
  // 5, 6, 7 and 9; the second gives 10, 11 and 20.
  const int16_t rollen[21] = {0, 5, 6, 7, 0, 0, 0, 0, 0, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 20};
  for (int i = 1; i <= MaxRolle; ++i) s.Spruchrolle[i] = rollen[i];
  s.ActiveSpell[1][ZaubiCode] = 1;
  s.ActiveSpell[1][ZaubiParam] = 6;
  s.Steuersatz = 15;
  s.Wirtschaftsindex = 50;
  s.Umzuege = 1;
  for (int i = 1; i <= Prodzahl; ++i) s.Preisprofil[i] = static_cast<uint8_t>(79 + i);
  s.Bazare = 2;
  s.KWZaehler = 3;
  s.XPZaehler = 4;
  s.SchonvielSpioniert = 5;
  s.Schirmzaehler = 6;
  s.Eroberungszaehler = 7;
  s.Blutzoll = 8;
  s.Warnungen = 2;
  s.Djihad = 1;
  s.Djihadopfer = 3;
  s.Gollumpunktzahl = 77;
  s.Kopfgeld = 1000;
  s.Trampelpfad[1] = 2;
  s.Trampelpfad[2] = 3;
  // The Kopfgeld line carries Kopfgeld first and then the ten paths, so its last number, 4, lands
  // in path 10.
  s.Trampelpfad[10] = 4;
  s.WNSchalter[1] = true;
  s.WNSchalter[3] = true;
  s.Hitliste[10] = 3;
  s.Liebesliste[10] = 2;
  // Switch 40 was clear: switches 41..240 cleared, 40 set.
  s.Schalter.Bytes[0] = 1;
  s.Schalter.Bytes[4] = 128;
  EXPECT_TRUE(spi[1] == s);
  // Switch 40 was set: the bits above it stay.
  EXPECT_EQ(spi[2].Schalter.Bytes[4], 128);
  EXPECT_EQ(spi[2].Schalter.Bytes[5], 255);
  EXPECT_EQ(spi[2].Schalter.Bytes[29], 1);
  // Tribe 2's spy line is the single word "0", which holds no spies.
  EXPECT_EQ(spi[2].Dauerspion[1][1], 0);

  EXPECT_EQ(all.Spielnr, 1012);
  EXPECT_EQ(all.Spielname, "Das alte Spiel");
  EXPECT_EQ(all.Zugnr, 5);
  EXPECT_EQ(all.LetzterGollumErster, 1);
  EXPECT_EQ(all.Durchschnittsgold, 0);  // not in this version: "2500" is surplus
  EXPECT_EQ(all.LetzterGlaeubigster, 2);
  EXPECT_EQ(all.Auftrag[2][4], -1);
  EXPECT_EQ(all.MarktFaktor[2], 1.25);
  EXPECT_EQ(all.VerkVerh[24], 0.5);
  EXPECT_TRUE(LiesAllSch(ZugNummerIstKorrekt));
  EXPECT_FALSE(LiesAllSch(ZugIstVerarbeitet));  // the file had it set
  EXPECT_EQ(all.ClanName[1], "Die Füchse");
}

TEST_F(StateFileTest, Version210PrinterDriverAndSpyLines) {
  struct Case {
    const char* line;
    const char* driver;
  };
  // A printer-driver line that is empty or reads as a number gives no driver. Any other word is
  // upper-cased, even "0laser" with its leading digit.
  for (Case c : {Case{"", ""}, Case{"0", ""}, Case{"12 laser", ""}, Case{"-3", ""},
                 Case{"bär.drt", "BÄR.DRT"}, Case{"0laser", "0LASER"}}) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(LoadBytes(File210(c.line)));
    EXPECT_EQ(spi[1].IndiDruckerTreiber, c.driver);
  }
  // A spy line of exactly one word, whatever its number, holds no spies.
  for (const char* line : {"7", "  7  ", "6 2"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(LoadBytes(File210("0", line)));
    // Only a line of two or more words is read as spies: "6 2" gives Dauerspion[1] the values 6
    // and 2.
    const bool one = std::string(line) != "6 2";
    EXPECT_EQ(spi[1].Dauerspion[1][1], one ? 0 : 6);
    EXPECT_EQ(spi[1].Dauerspion[1][2], one ? 0 : 2);
  }
}

// ---- The dialogs ----------------------------------------------------------------------------

class StateDialogTest : public StateFileTest {
 protected:
  // The dialogs work in the current directory. Each test therefore changes into its own directory,
  // and TearDown changes back.
  void SetUp() override {
    StateFileTest::SetUp();
    ResetBasTool();
    ResetInp();
    oldDir_ = platform::GetDir();
    platform::ChDir(dir_);
  }
  void TearDown() override {
    platform::ChDir(oldDir_);
    ResetInp();
    StateFileTest::TearDown();
  }
  std::string oldDir_;
};

TEST_F(StateDialogTest, SaveProposesTheTurnFileAndSavesTheAnswerUpperCased) {
  BuildSmallGame();
  Kfg.PfadSpielD = dir_;
  // The first key replaces the proposal.
  ScriptChars("  mein spiel  \r");
  // The typed name is trimmed, upper-cased and given ".GUB". Spieldatei takes the full path, and
  // no dialog window stays open.
  ASCIISave();
  EXPECT_EQ(ReadFile(Path("MEIN SPIEL.GUB")), ReadFile(DataFile("SMALL.GUB")));
  EXPECT_EQ(Spieldatei, platform::FExpand(dir_) + "/MEIN SPIEL.GUB");
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(StateDialogTest, SaveShowsTheProposalAndEscSavesNothing) {
  BuildSmallGame();
  Kfg.PfadSpielD = "spiele";
  // This key source reports a key at once, copies the row under the prompt and answers Esc. The
  // proposal is thus read while the dialog shows it.
  struct Peek : platform::KeySource {
    std::string row;
    bool KeyWaiting() override { return true; }
    platform::DosKey NextKey() override {
      for (int y = 1; y <= 25; ++y) {
        if (RowText(y).find("Dateiname ohne Ext.:") != std::string::npos) row = RowText(y + 1);
      }
      return platform::CharKey(27);
    }
  } peek;
  platform::SetKeySource(&peek);
  ASCIISave();
  platform::SetKeySource(nullptr);
  // The proposal joins the game directory with S012Z005, from game 1012 and turn 5. Esc saves
  // nothing, creates no directory and leaves Spieldatei empty.
  EXPECT_NE(peek.row.find("spiele/S012Z005 "), std::string::npos) << peek.row;
  EXPECT_FALSE(fs::exists(Path("spiele")));
  EXPECT_EQ(Spieldatei, "");
}

TEST_F(StateDialogTest, LoadPicksAFileOfTheGameDirectory) {
  fs::create_directory(Path("spiele"));
  WriteFile(Path("spiele/S012Z005.GUB"), ReadFile(DataFile("SMALL.GUB")));
  test::MakeWorld(5, 5, 4);
  // FeldImSpeicher starts false, so a true value afterwards can only come from this load.
  FeldImSpeicher = false;
  Kfg.PfadSpielD = "spiele";
  ScriptChars("\r");  // the first entry of the chooser
  ASCIILoad();
  EXPECT_TRUE(FeldImSpeicher);
  EXPECT_EQ(Kfg.FeldOg, 16);
  EXPECT_EQ(all.Spielnr, 1012);
  EXPECT_EQ(platform::GetDir(), platform::FExpand(dir_));  // back where it started
  EXPECT_EQ(MaxScreen, 0);
}

TEST_F(StateDialogTest, LoadEndsOnEsc) {
  fs::create_directory(Path("spiele"));
  WriteFile(Path("spiele/S012Z005.GUB"), ReadFile(DataFile("SMALL.GUB")));
  test::MakeSmallWorld();
  Kfg.PfadSpielD = "spiele";
  const GameState before = GameState::Now();
  ScriptChars("\x1b");
  // Esc in the chooser loads nothing and leaves every table as it was.
  ASCIILoad();
  ExpectSameState(GameState::Now(), before);
}

// ---- Word readers ------------------------------------------------------------------------

TEST(StripleftTest, TakeTheFirstWordAndKeepTheRest) {
  struct Case {
    const char* in;
    int32_t number;
    const char* rest;
  };
  // StripleftNr takes the leading number of the first word, or 0 when it has none. The rest is
  // trimmed at both ends: "3kg rest" gives 3 and "rest".
  for (Case c : {Case{"12 34 56", 12, "34 56"}, Case{"  -7   x  ", -7, "x"}, Case{"abc 5", 0, "5"},
                 Case{"", 0, ""}, Case{"9", 9, ""}, Case{"3kg rest", 3, "rest"}}) {
    SCOPED_TRACE(c.in);
    std::string a = c.in;
    EXPECT_EQ(StripleftNr(a), c.number);
    EXPECT_EQ(a, c.rest);
  }
  struct BoolCase {
    const char* in;
    bool value;
    const char* rest;
  };
  // StripleftBool reads "+", "ja", "wahr" and "true", in any case, as true. Any other word, "++"
  // included, is false, and the word is removed either way.
  for (BoolCase c : {BoolCase{"+ -", true, "-"}, BoolCase{"ja", true, ""}, BoolCase{"Wahr 1", true, "1"},
                     BoolCase{"true", true, ""}, BoolCase{"- +", false, "+"}, BoolCase{"nein", false, ""},
                     BoolCase{"", false, ""}, BoolCase{"++", false, ""}}) {
    SCOPED_TRACE(c.in);
    std::string a = c.in;
    EXPECT_EQ(StripleftBool(a), c.value);
    EXPECT_EQ(a, c.rest);
  }
}

}  // namespace
}  // namespace gub
