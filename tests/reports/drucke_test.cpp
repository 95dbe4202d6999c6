/*
 * Checks the report printer section by section and then as a whole: command normalisation,
 * personal and clan messages, orders, adviser and world news, the title, address and account
 * statement, administration files, the game master's map, rank status, end-of-report sections and
 * print runs. Most tests seed orders, messages or files through the ReportTest fixture, capture a
 * printing call with Printed and compare the result with lines built by Lines and the markers
 * FT/ft, BR/br and UN/un. Print-run tests print the same reports outside and inside
 * DruckdurchlaufBeginnen/DruckdurchlaufBeenden and require identical bytes. Plain TEST cases that
 * change all or Kfg put them back at their end.
 */
#include "reports/drucke.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "accounts/kvglb.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "platform/files.h"
#include "report_fixture.h"
#include "reports/print.h"
#include "support/fake_lp.h"
#include "support/game_world.h"
#include "support/key_recorder.h"
#include "support/utf8_bytes.h"

namespace gub {
namespace {

using test::BR;
using test::br;
using test::FT;
using test::ft;
using test::UN;
using test::un;

class DruckeTest : public test::ReportTest {};

// Only '#' heading lines are reshaped: the text is trimmed, commas and runs of blanks become
// single blanks, and digits glued to the heading are split off ("#M12" → "#M 12", "#12" → "# 12").
// Under #BEF and #cmp the characters '/', ';', '-' and '|' also separate fields and a trailing one
// is dropped, while "#M 1/2" keeps its slash. Ordinary lines pass unchanged, commas included.
TEST(NormalisiereKommando, Cases) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  #M12 7  ", "#M 12 7"},
      {"#MV12 L34", "#MV 12 L34"},
      {"#m,12,,  7", "#m 12 7"},
      {"#BEF 1/5/12", "#BEF 1 5 12"},
      {"#cmp 1;5-12|", "#cmp 1 5 12"},
      {"#M 1/2", "#M 1/2"},  // other headings keep '/'
      {"#12", "# 12"},
      {"#", "#"},
      {"#A", "#A"},
      {"text, mit Komma", "text, mit Komma"},
  };
  // The input is streamed into the failure message so that a broken case names itself.
  for (const Case& c : cases) EXPECT_EQ(NormalisiereKommando(c.in), c.out) << c.in;
}

// In each #M heading the first number is the recipient and the second names the sender: "#M1 2" is
// from tribe 2, and "#MV 1 L6" names the sender by field 6, tribe 2's home, so both get the same
// header. Field 7 holds no tribe and gives "Von anonym", "GM" gives "Vom GM", and "#M 1" without a
// sender prints an empty header. The blocks for tribe 10 and for clan 2 are not printed for tribe
// 1.
TEST_F(DruckeTest, PersonalMessagesFindTheirBlocksWithTheirSenders) {
  Orders({"#M1 2", "Hallo Eins", "#M 10", "Nicht fuer Eins", "#MV 1 L6", "Von Feld sechs",
          "#MV 1 L7", "anonym", "#M 1 GM", "vom Spielleiter", "#M 1", "", "#MC 2", "Clan"});
  const std::string von2 = FT + "Von " + FullSbnMitNr(2, 3) + ": " + ft;
  EXPECT_EQ(Printed([] { PersoenlicheBotschaften(1); }),
            Lines({"", ".pa 5", "", FT + UN + "Persönliche Botschaften:" + ft + un, "", von2,
                   "Hallo Eins", von2, "Von Feld sechs", FT + "Von anonym: " + ft, "anonym",
                   FT + "Vom GM: " + ft, "vom Spielleiter", FT + ft, ""}));
}

// "#M 120" starts with the digits 12 but must not reach tribe 12; "#M12" is normalised to "#M 12"
// and does. Tribe 12 is given a home on field 3 so that it exists.
TEST_F(DruckeTest, AKeyMustEndAtABlankOrTheEnd) {
  Orders({"#M 120", "nicht fuer 12", "#M12", "fuer 12"});
  Welt(4, 4, 130);
  test::PlaceTribe(12, 3);
  EXPECT_EQ(Printed([] { PersoenlicheBotschaften(12); }),
            Lines({"", ".pa 5", "", FT + UN + "Persönliche Botschaften:" + ft + un, "", FT + ft,
                   "fuer 12"}));
  // Nothing collected: not even the title.
  EXPECT_EQ(Printed([] { PersoenlicheBotschaften(2); }), Lines({""}));
}

// Putting tribe 1 into clan 2 is what lets the three "#MC 2" blocks reach it; senders follow the
// #M rules, and 7 and 8 are no tribes, so that block is anonymous. Both "#A" blocks, with or
// without a number, land under "An alle", and the Alltrenner text is printed once after the title,
// not between them.
TEST_F(DruckeTest, ClanMessagesAndMessagesToAll) {
  spi[1].Clan = 2;
  Kfg.Alltrenner = "---";
  Orders({"#MC 2 3", "vom Clanbruder", "#MC 2 GM", "vom GM", "#MC 2 7 8", "anonym",
          "#A", "an alle", "#A 5", "auch"});
  const std::string von3 = FT + "Von " + FullSbnMitNr(3, 3) + ": " + ft;
  EXPECT_EQ(Printed([] { PersoenlicheBotschaften(1); }),
            Lines({"", ".pa 5", "", FT + UN + "Persönliche Botschaften:" + ft + un, "", von3,
                   "vom Clanbruder", FT + "Vom GM: " + ft, "vom GM", FT + "Von anonym: " + ft,
                   "anonym"}));
  EXPECT_EQ(Printed([] { BotschaftenAnAlle(); }),
            Lines({".pa 5", "", BR + FT + UN + "An alle:" + ft + br + un, "", "---", "an alle",
                   "auch"}));
}

// "#BEF 7/5/1" opens game 7, year 5, tribe 1. Text after ';' is dropped and orders are
// upper-cased; two short orders share a line, the first padded to 38 columns ("AB 1 2" plus 32
// blanks), while an order longer than half the width stands alone and "GH 4" has no partner left.
// Tribe 2's block holds only a comment, so it prints nothing, not even the title; under "#CMP" the
// '.' in "xy.5" becomes a blank, and the shorter list asks for ".pa 4".
TEST_F(DruckeTest, OrdersInCapitalsTwoShortLinesSideBySide) {
  Orders({"#BEF 7/5/1", "ab 1 2; kommentar", "cd 3",
          "ef langer befehl mit vielen worten der ueber die haelfte geht", "gh 4",
          "#BEF 7 5 2", "; nur ein Kommentar", "#CMP 7 5 3", "xy.5"});
  EXPECT_EQ(Printed([] { Befehle(1); }),
            Lines({".pa 5", "", UN + FT + "Eure Befehle:" + ft + un, "",
                   "AB 1 2" + std::string(32, ' ') + "CD 3",
                   "EF LANGER BEFEHL MIT VIELEN WORTEN DER UEBER DIE HAELFTE GEHT", "GH 4"}));
  EXPECT_EQ(Printed([] { Befehle(2); }), "");
  EXPECT_EQ(Printed([] { Befehle(3); }),
            Lines({".pa 4", "", UN + FT + "Eure Befehle:" + ft + un, "", "XY 5"}));
}

// Each message line starts with its tribe number: 9999 goes to the world news, and 9998 is printed
// by EuerBeraterBerichtet(9998) as bare text without a heading. A line holding only the number
// becomes a blank line, the blanks around a text are trimmed ("1   eingerueckt  " →
// "eingerueckt"), and tribe 2's line stays out of tribe 1's adviser.
TEST_F(DruckeTest, AdviserAndWorldNewsFromTheMessageFile) {
  Messages({"1 Ihr erntet.", "2 Fremd", "9999 Alle hoeren", "1", "1   eingerueckt  ",
            "9998 Spielleiter"});
  EXPECT_EQ(Printed([] { EuerBeraterBerichtet(1); }),
            Lines({".pa 5", "", BR + FT + UN + "Euer Berater berichtet:" + br + ft + un, "",
                   "Ihr erntet.", "", "eingerueckt"}));
  EXPECT_EQ(Printed([] { AusAllerWelt(); }),
            Lines({".pa 5", "", BR + FT + UN + "Aus aller Welt" + un + ft + br, "",
                   "Alle hoeren"}));
  EXPECT_EQ(Printed([] { EuerBeraterBerichtet(9998); }), Lines({"Spielleiter"}));
}

// The next sheet's year is Zugnr + 1 (5 → 6), and ZAT fills the deadline. For computer-led tribe 3
// in year 0 the title switches to the start-turn heading, asks for no further order sheet and
// prints "(Entfällt)" without touching the global ZAT. Once SpielIstZuende is set, human tribe 1
// gets the same "(Entfällt)" and the end-of-game line in place of the sheet details.
TEST_F(DruckeTest, TitleCases) {
  ZAT = "1.1.2027";
  const std::string nr1 = FT + "Spielernr.: " + BR + UN + "1" + br + un + " - ZAT: " + UN;
  EXPECT_EQ(Printed([] { Titel(1); }),
            Lines({FT + "Spiel: 7 (Testspiel); Jahr: 5" + ft,
                   "Der nächste Befehlsbogen sollte folgende Angaben enthalten:",
                   "Spiel 7; Zug bzw. Jahr 6; Stamm bzw. Spieler 1",
                   "Einleitung für Befehle in einer Befehlsdatei: #BEF 7 6 1",
                   "Es sind maximal 12 Befehle zulässig.", "Programmversion 2.50a", "",
                   nr1 + "1.1.2027" + un + ft}));
  LoescheSpSch(3, Menschschalter);
  all.Zugnr = 0;
  EXPECT_EQ(Printed([] { Titel(3); }),
            Lines({FT + "Spiel: 7 (Testspiel); STARTZUG (\"Jahr 0\")" + ft,
                   "Kein weiterer Befehlsbogen erforderlich...", "Programmversion 2.50a", "",
                   FT + "Spielernr.: " + BR + UN + "3" + br + un + " - ZAT: " + UN +
                       "(Entfällt)" + un + ft}));
  EXPECT_EQ(ZAT, "1.1.2027");
  SetzeAllSch(SpielIstZuende);
  EXPECT_EQ(Printed([] { Titel(1); }),
            Lines({FT + "Spiel: 7 (Testspiel); STARTZUG (\"Jahr 0\")" + ft,
                   FT + "Das Spiel ist beendet." + ft, "Programmversion 2.50a", "",
                   nr1 + "(Entfällt)" + un + ft}));
}

// With ModemDisk off the title asks for the deadline on screen; the single Enter gives an empty
// answer, which is kept as the deadline, so the second title prints an empty ZAT and asks nothing,
// leaving Waits at 1.
TEST_F(DruckeTest, TheDeadlineIsAskedOnceAndAnEmptyAnswerStays) {
  Kfg.ModemDisk = false;
  test::KeyRecorder keys({platform::CharKey(Enter)});
  const std::string erster = Printed([] { Titel(1); });
  EXPECT_TRUE(keys.Showed(0, "ZAT eingeben:"));
  EXPECT_NE(erster.find(" - ZAT: " + UN + un + ft), std::string::npos);
  Printed([] { Titel(2); });  // no second question: the script has no key for it
  EXPECT_EQ(keys.Waits(), 1u);
}

// The accounts file of the fixture: two entries of game 7 and the marks
// that must not match.
constexpr const char* kKonten =
    "Kunde Eins\n"
    "Herr Eins\n"
    "BEM: nicht in die Adresse\n"
    "Weg 1\n"
    "#1 Eins; 7/1\n"
    "z1\nz2\nz3\nz4\nz5\nz6\nz7\nz8\nz9\nz10\nz11\nz12\nz13\nz14\n"
    "*\n"
    "Kunde Elf\n"
    "#5 Elf; 11/12 ; 11/123\n"
    "elf\n"
    "*\n";

// Adresse finds the entry whose "#1 Eins; 7/1" mark names game 7 and tribe 1 and prints the lines
// before the mark except the first and the "BEM:" line, each widened by ExpandKtZeile to 75, then
// four blank lines. Konto prints the BEM text without its prefix between blank lines, then the
// mark line and the ten lines z5 to z14, so z1 to z4 after the mark are left out.
TEST_F(DruckeTest, AddressAndStatementOfTheTribesEntry) {
  Put("GUBKV.LOG", kKonten);
  const int w = 75;
  EXPECT_EQ(Printed([] { Adresse(7, 1); }),
            Lines({ExpandKtZeile("Herr Eins", w), ExpandKtZeile("Weg 1", w), "", "", "", ""}));
  std::vector<std::string> konto = {"", "nicht in die Adresse", "",
                                    ExpandKtZeile("#1 Eins; 7/1", w)};
  for (int i = 5; i <= 14; ++i) konto.push_back(ExpandKtZeile("z" + std::to_string(i), w));
  EXPECT_EQ(Printed([] { Konto(7, 1); }), Lines(konto));
}

// The setup file may ask for any number of blank lines after the address;
// a report takes at most a page of them.
TEST_F(DruckeTest, BlankLinesAfterTheAddressFillAtMostAPage) {
  // Only the address section is on, and the 20-line page is the cap for the blank lines: 9 and 20
  // are taken as given, while "999999999" and the ten-digit "2147483647" both end at 20.
  Put("GUBKV.LOG", kKonten);
  SetzeAusdruckteil(Adr);
  Kfg.ZeilenProSeite = 20;
  struct Case {
    const char* wert;
    std::size_t leer;
  };
  const Case cases[] = {{"9", 9}, {"20", 20}, {"999999999", 20}, {"2147483647", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wert);
    Put("GUB.STP", std::string("Setup-Version 2.39e\nZeilenNachAdresse=") + c.wert + "\n");
    bool ok = false;
    {
      test::ScreenAtKey keys;  // ten digits are "zu groß" and wait for a key
      SetUpLesen(ok);
    }
    // Even the ten-digit value leaves the set-up readable.
    ASSERT_TRUE(ok);
    std::vector<std::string> zeilen = {ExpandKtZeile("Herr Eins", 75),
                                       ExpandKtZeile("Weg 1", 75), ""};
    zeilen.resize(zeilen.size() + c.leer);
    const std::string bericht = Printed([] { Drucke(1); });
    ASSERT_EQ(bericht.size(), Lines(zeilen).size());  // sizes first: no diff of a gigabyte
    EXPECT_EQ(bericht, Lines(zeilen));
  }
}

// Marks match only as whole game/tribe pairs: Konto(1, 12) must not find "1/12" inside "11/12",
// and "11/1" must not match the start of "11/12" or "11/123", while each of those two marks finds
// the Elf entry. That entry has no BEM line, so its statement opens with two blank lines; game 7
// has no entry for tribe 2, so that address is empty.
TEST_F(DruckeTest, GameMarksMatchOnlyWhole) {
  Put("GUBKV.LOG", kKonten);
  EXPECT_EQ(Printed([] { Konto(1, 12); }), "");
  EXPECT_EQ(Printed([] { Konto(11, 1); }), "");
  EXPECT_EQ(Printed([] { Konto(11, 12); }),
            Lines({"", "", ExpandKtZeile("#5 Elf; 11/12 ; 11/123", 75), "elf"}));
  EXPECT_EQ(Printed([] { Konto(11, 123); }),
            Lines({"", "", ExpandKtZeile("#5 Elf; 11/12 ; 11/123", 75), "elf"}));
  EXPECT_EQ(Printed([] { Adresse(7, 2); }), "");
}

// Without GUBKV.LOG both calls print nothing and each shows its own "Kann ..." message naming the
// file, hence two of each.
TEST_F(DruckeTest, MissingAccountsFileIsShownForAddressAndStatement) {
  test::ScreenAtKey keys;
  EXPECT_EQ(Printed([] {
              Adresse(7, 1);
              Konto(7, 1);
            }),
            "");
  EXPECT_EQ(keys.Showing("Kann "), 2);
  EXPECT_EQ(keys.Showing("GUBKV.LOG"), 2);
}

// The name is the letter, the game's last three digits, then S and the tribe's three digits, or
// from tribe 1000 on T and its last three digits, then ".Z" and the year's last two digits: game
// 1234, tribe 1024, year 105 gives V234T024.Z05. Without the extension only the first eight
// characters remain, and Betreffname is those eight with the letter G and without the directory.
TEST(Spielerdateiname, NamesOfTribesBeyond999TakeT) {
  struct Case {
    int16_t spiel;
    int32_t sp;
    char letter;
    std::string name;
  };
  const Case cases[] = {
      {7, 1, 'G', "G007S001.Z05"},   {7, 999, 'V', "V007S999.Z05"},
      {7, 1000, 'G', "G007T000.Z05"}, {1234, 1024, 'V', "V234T024.Z05"},
  };
  for (const Case& c : cases) {
    all.Spielnr = c.spiel;
    all.Zugnr = 105;
    Kfg.PfadSpielD = "spiele/a";
    EXPECT_EQ(Spielerdateiname(c.sp, c.letter, true), "spiele/a/" + c.name);
    EXPECT_EQ(Spielerdateiname(c.sp, c.letter, false), "spiele/a/" + c.name.substr(0, 8));
    EXPECT_EQ(Betreffname(c.sp), "G" + c.name.substr(1, 7));
  }
  // Nothing resets these globals for a plain TEST, so they are put back here.
  all = AllTyp{};
  Kfg = KfgTyp{};
}

// The head is three lines: tribe and home field; world size, tribe count and maximum orders; then
// a price entry for product 3, whose PV is set, and the budget. The tribe data follow at once with
// "#Spieler 1". For tribe 2 the home field is written as 0, and rfind(…, 0) == 0 checks only the
// prefix.
TEST_F(DruckeTest, AdministrationFileHeadLines) {
  spi[1].PV[3] = 5;
  Verwaltungsdatei(1);
  const std::string v = Get("V007S001.Z05");
  const std::string preis = StrReal(RealPreis(1, 3, 1), 0, 4);
  const std::string kopf = Lines({"Spieler 1 Stammeslandstrich 1",
                                  "Feldbreite 4 Feldhöhe 4 Spielerzahl 3 MaxBefs 12",
                                  " Preis-3 " + preis + " Budget 0"});
  EXPECT_EQ(v.substr(0, kopf.size()), kopf);
  EXPECT_EQ(v.substr(kopf.size(), 10), "#Spieler 1");
  EXPECT_FALSE(VerwaltungsdateiGescheitert);
  // A tribe that does not exist: no line 3.
  spi[2].Feldnr = 0;
  Verwaltungsdatei(2);
  const std::string v2 = Get("V007S002.Z05");
  EXPECT_EQ(v2.rfind("Spieler 2 Stammeslandstrich 0\nFeldbreite 4 Feldhöhe 4 "
                     "Spielerzahl 3 MaxBefs 12\n#Spieler 1",
                     0),
            0u);
}

// Every byte of two tribes' files: each sees its own tribe and the fields
// it controls whole, the rest as a stranger. In a print run the files are
// the same, and a change made after the run shows in the next file.
TEST_F(DruckeTest, AdministrationFilesOfTwoViewersByteForByte) {
  spi[1].Gold = 2500;
  spi[1].Bauern = 1200;
  spi[1].Erzmagier.Name = "Der Alte";
  spi[1].Erzmagier.Angriff = 4;
  spi[1].Spruchrolle[3] = 2;
  spi[2].Clan = 1;
  spi[2].Gollumpunktzahl = 15;
  spi[2].Kopfgeld = 300;
  spi[3].Gollumpunktzahl = 9;  // computer-led: not shown
  LoescheSpSch(3, Menschschalter);
  feld[1].Gubhortbesitzer = 1;
  feld[1].Gubhortstaerke = 50;
  feld[1].Gubhortqualitaet = 0.5;
  feld[2].Kontrolleur = 1;
  feld[2].Soldaten = 40;
  feld[2].Moral = 50;
  feld[7].Kontrolleur = 2;
  feld[7].Landname = "Hohe Warte";
  feld[7].Burgklasse = 2;
  const auto leer = [](int von, int bis) {
    std::vector<std::string> z;
    for (int f = von; f <= bis; ++f) z.push_back("#Feld " + std::to_string(f));
    return z;
  };
  const auto datei = [](const std::vector<std::vector<std::string>>& teile) {
    std::vector<std::string> z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return Lines(z);
  };
  const std::string kopf2 = "Feldbreite 4 Feldhöhe 4 Spielerzahl 3 MaxBefs 12";
  const std::vector<std::string> stamm3 = {"#Spieler 3 Name Stamm_3 Stammesart Bitgub Rang 0"};
  // Tribe 1 sees its own Gold, Schweine, Bauern, Erzmagier and Rolle entries, and of tribe 2 only
  // kind, clan, rank, Gollum points and Kopfgeld. Blanks in names become '_' ("Der_Alte",
  // "Hohe_Warte"). Its field 1 shows the hoard and its controlled field 2 terrain, soldiers and
  // morale, while tribe 2's field 7 shows only name and castle, with no terrain and no owner
  // suffix.
  const std::string eins = datei({
      {"Spieler 1 Stammeslandstrich 1", kopf2, " Budget 0",
       "#Spieler 1 Name Stamm_1 Stammesart Echtspieler Rang 0 Gold 2500 Schweine 0",
       "Bauern 1200 Erzmagiername Der_Alte Erzmagier-Angriff 4 Rolle-3 2",
       "#Spieler 2 Name Stamm_2 Stammesart Echtspieler Clan 1 Rang 0 Gollum 15",
       "Kopfgeld 300"},
      stamm3,
      {"#Feld 1-1 Name Land_1 Stamm 1 Terrain Ebene Gubhortbesitzer 1 Gubhortstärke 50",
       "Gubhortqualität 0.5000 DZ 0", "#Feld 2-1 Terrain Ebene DZ 0 Soldaten 40 Moral 50"},
      leer(3, 5),
      {"#Feld 6-2 Name Land_6 Stamm 2", "#Feld 7 Name Hohe_Warte Burg 2"},
      leer(8, 15),
      {"#Feld 16-3 Name Land_16 Stamm 3"},
  });
  // Tribe 2 gets the mirror image: its own Gold and Schweine after the Kopfgeld, terrain and DZ
  // for its fields 6 and 7 with the owner suffix "7-2", and tribe 1's field 2 reduced to "#Feld
  // 2".
  const std::string zwei = datei({
      {"Spieler 2 Stammeslandstrich 6", kopf2, " Budget 0",
       "#Spieler 1 Name Stamm_1 Stammesart Echtspieler Rang 0",
       "#Spieler 2 Name Stamm_2 Stammesart Echtspieler Clan 1 Rang 0 Gollum 15",
       "Kopfgeld 300 Gold 0 Schweine 0"},
      stamm3,
      {"#Feld 1-1 Name Land_1 Stamm 1", "#Feld 2"},
      leer(3, 5),
      {"#Feld 6-2 Name Land_6 Stamm 2 Terrain Ebene DZ 0",
       "#Feld 7-2 Name Hohe_Warte Burg 2 Terrain Ebene DZ 0"},
      leer(8, 15),
      {"#Feld 16-3 Name Land_16 Stamm 3"},
  });
  const auto beide = [this](const std::string& a, const std::string& b) {
    Verwaltungsdatei(1);
    Verwaltungsdatei(2);
    EXPECT_EQ(Get("V007S001.Z05"), a);
    EXPECT_EQ(Get("V007S002.Z05"), b);
  };
  beide(eins, zwei);
  // Inside a run the same two files come out, and a second pair in the same run equals the first.
  DruckdurchlaufBeginnen();
  beide(eins, zwei);
  beide(eins, zwei);
  DruckdurchlaufBeenden();
  // A castle added after the run ends must show in the next run's files for owner and stranger
  // alike; burg inserts " Burg 1" into the "#Feld 4" line of both.
  feld[4].Burgklasse = 1;
  const auto burg = [](std::string s) {
    const std::size_t p = s.find("#Feld 4\n");
    return s.replace(p, 8, "#Feld 4 Burg 1\n");
  };
  DruckdurchlaufBeginnen();
  beide(burg(eins), burg(zwei));
  DruckdurchlaufBeenden();
}

// A game directory that does not exist makes the write fail: the failure flag is set and
// "Peripheriefehler" is shown once.
TEST_F(DruckeTest, AdministrationFileThatCannotBeWrittenIsReported) {
  Kfg.PfadSpielD = Path("fehlt");
  test::ScreenAtKey keys;
  Verwaltungsdatei(1);
  EXPECT_TRUE(VerwaltungsdateiGescheitert);
  EXPECT_EQ(keys.Showing("Peripheriefehler"), 1);
}

// Each row of four fields prints three lines and a blank: field numbers with terrain letters; then
// "< n>" for tribe n's home, "( n)" for a field tribe n controls and "(--)" otherwise; then for
// homes "M" or "C" for a human or computer-led tribe, its rank's initial and the castle class (3
// on field 1), "-" elsewhere. Home cells are set off by FT/ft.
TEST_F(DruckeTest, GameMastersMap) {
  feld[1].Burgklasse = 3;
  feld[2].Kontrolleur = 1;
  LoescheSpSch(3, Menschschalter);
  auto t = [](int f) { return std::string(1, TerrainKuerzel(f)); };
  auto r = [](int sp) { return std::string(1, RangName(sp, spi[sp].Rang)[0]); };
  std::vector<std::string> z = {" ", FT + "KARTE DES FAHLEN REICHS:" + ft, " "};
  z.push_back(FT + "  1" + t(1) + "   2" + t(2) + "   3" + t(3) + "   4" + t(4) + " " + ft);
  z.push_back(FT + "< 1>" + ft + " ( 1) (--) (--) ");
  z.push_back(FT + "M" + ft + r(1) + "3  " + "-    -    -    ");
  z.push_back("");
  z.push_back(FT + "  5" + t(5) + "   6" + t(6) + "   7" + t(7) + "   8" + t(8) + " " + ft);
  z.push_back("(--) " + FT + "< 2>" + ft + " (--) (--) ");
  z.push_back("-    " + FT + "M" + ft + r(2) + "   -    -    ");
  z.push_back("");
  z.push_back(FT + "  9" + t(9) + "  10" + t(10) + "  11" + t(11) + "  12" + t(12) + " " + ft);
  z.push_back("(--) (--) (--) (--) ");
  z.push_back("-    -    -    -    ");
  z.push_back("");
  z.push_back(FT + " 13" + t(13) + "  14" + t(14) + "  15" + t(15) + "  16" + t(16) + " " + ft);
  z.push_back("(--) (--) (--) " + FT + "< 3>" + ft + " ");
  z.push_back("-    -    -    C" + r(3) + "   ");
  z.push_back("");
  EXPECT_EQ(Printed([] { Kartendruck(); }), Lines(z));
}

// With 1000 fields the field number takes four digits, so the cell grows: field 1000 prints "1000"
// plus its terrain letter, and tribe 120 placed there shows as "<120>".
TEST_F(DruckeTest, GameMastersMapBeyond999FieldsWidensTheCell) {
  Welt(8, 125, 150);
  test::PlaceTribe(120, 1000);
  Kfg.RechterModemRand = 200;
  const std::string s = Printed([] { Kartendruck(); });
  EXPECT_NE(s.find("1000" + std::string(1, TerrainKuerzel(1000)) + " " + ft + "\n"),
            std::string::npos);
  EXPECT_NE(s.find(FT + "<120>" + ft + " \n"), std::string::npos);
}

// Tribe 1 sees its clan, the medal of bit 4 and, with UnterhZahl 1, its vassal tribe 3, marked
// "(kein FU)" as FUAusnutzer is set. Tribe 3 in turn sees tribe 1 as its overlord. Once
// Getoetetschalter is set, tribe 2 gets only the single line saying it is out.
TEST_F(DruckeTest, RankStatusWithClanMedalsAndVassals) {
  spi[1].Clan = 2;
  SetArrBit(spi[1].Ordensklasse.v, 4);
  spi[1].UnterhZahl = 1;
  spi[3].Oberherr = 1;
  spi[3].FUAusnutzer = 1;
  EXPECT_EQ(Printed([] { Rangstatus(1); }),
            Lines({"", FT + UN + RangName(1, spi[1].Rang) + " " + Sbn(1, 1) + un + ft,
                   UN + "Euer Clan" + un + ": " + Sibn(2, 1, true), "", UN + "Eure Orden" + un + ":",
                   Ordensname[4], "", UN + "Eure Unterhäuptlinge" + un + ":",
                   FullSbn(3, 1) + " (kein FU)"}));
  EXPECT_EQ(Printed([] { Rangstatus(3); }),
            Lines({"", FT + UN + RangName(3, spi[3].Rang) + " " + Sbn(3, 1) + un + ft, "",
                   UN + "Euer Oberherr" + un + ": " + FullSbn(1, 1)}));
  spi[2].Getoetetschalter = 1;
  EXPECT_EQ(Printed([] { Rangstatus(2); }),
            Lines({"", FT + UN + Sbn(2, 1) + un + ": Ihr seid leider ausgeschieden!" + ft}));
}

// Rank 9 is beyond the last title, so the title of rank 7 is printed.
TEST_F(DruckeTest, ARankAboveTheHighestPrintsTheHighestTitle) {
  spi[1].Rang = 9;
  EXPECT_EQ(Printed([] { Rangstatus(1); }),
            Lines({"", FT + UN + RangName(1, 7) + " " + Sbn(1, 1) + un + ft}));
}

// With every section off tribe 1 gets nothing. Tribe 2's own DUStammesverzeichnis switch brings
// the tribe directory for it alone; it lists the human tribes 1 and 2, and computer-led tribe 3
// counts only in the total of 3.
TEST_F(DruckeTest, SectionsOffPrintOnlyTheEndUnlessTheTribeAsks) {
  EXPECT_EQ(Printed([] { Drucke(1); }), "");
  SetzeSpSch(2, DUStammesverzeichnis);
  LoescheSpSch(3, Menschschalter);
  EXPECT_EQ(Printed([] { Drucke(2); }),
            Lines({" ", BR + "Echtspielerstämme:" + br, " ", FullSbnMitNr(1, 1),
                   FullSbnMitNr(2, 1), "2 Echtspielerstämme von insgesamt 3."}));
}

// A report to the printer is one job, which the spooler shows under the
// game, the year and the tribe with its name (without one, its number).
TEST_F(DruckeTest, AReportsPrinterJobIsTitledWithGameYearAndTribe) {
  // FakeLp captures the job each report sends. Its title is game, year and tribe number, then the
  // name, compared as UTF-8 text; an empty name leaves only the number, and Druckbreak staying
  // false shows no report was cut short.
  test::FakeLp lp(*scratch_);
  Kfg.Medium = Drucker;
  spi[2].Spielername = "Gr\x81ne W\x94lfe";
  spi[3].Spielername = "";
  struct Case {
    int32_t sp;
    std::u8string_view title;
  } cases[] = {
      {2, u8"Spiel 7 Jahr 5 Stamm 2 Grüne Wölfe"},
      {3, u8"Spiel 7 Jahr 5 Stamm 3"},
  };
  for (const Case& c : cases) {
    Drucke(c.sp);
    EXPECT_EQ(lp.Title(), test::U8(c.title)) << c.sp;
  }
  EXPECT_FALSE(Druckbreak);
}

// The golden report of tribe 1 in format K: page head, title, personal
// messages, orders, adviser, world news and messages to all, with the
// blank-line rules of their sections.
TEST_F(DruckeTest, GoldenReportOfTribeOne) {
  for (int s : {Kpf, Tit, PB, Bf, EBB, AAW, BAA, StD}) SetzeAusdruckteil(s);
  ZAT = "Freitag";
  // The two blank lines after "Gruss" survive in the personal messages, and the second #BEF block
  // is tribe 2's, so only "HB 1" is printed.
  Orders({"#BEF 7/5/1", "hb 1", "#M1 2", "Gruss", "", "", "#A", "an alle", "#BEF 7 5 2", "x 1"});
  // The two number-only lines after "Ihr erntet." give a single blank line in the adviser section,
  // and tribe 2's line stays out.
  Messages({"1 Ihr erntet.", "1", "1", "9999 Neues.", "2 Fremd"});
  const std::string von2 = FT + "Von " + FullSbnMitNr(2, 3) + ": " + ft;
  const std::string SM = "\x1C" "SM", sm = "\x1C" "sm";
  ScriptRandom({0.25});  // the climate sentence: the first text
  EXPECT_EQ(
      Printed([] { Drucke(1); }),
      Lines({FT + BR + "GUB" + br + " - PC-Version" + ft,
             FT + "Spiel: 7 (Testspiel); Jahr: 5" + ft,
             "Der nächste Befehlsbogen sollte folgende Angaben enthalten:",
             "Spiel 7; Zug bzw. Jahr 6; Stamm bzw. Spieler 1",
             "Einleitung für Befehle in einer Befehlsdatei: #BEF 7 6 1",
             "Es sind maximal 12 Befehle zulässig.", "Programmversion 2.50a", "",
             FT + "Spielernr.: " + BR + UN + "1" + br + un + " - ZAT: " + UN + "Freitag" + un + ft,
             // personal messages: every blank line kept
             "", ".pa 5", "", FT + UN + "Persönliche Botschaften:" + ft + un, "", von2, "Gruss",
             "", "",
             // orders: single blank lines
             ".pa 4", "", UN + FT + "Eure Befehle:" + ft + un, "", "HB 1",
             ".pa 5", "", BR + FT + UN + "Euer Berater berichtet:" + br + ft + un, "",
             "Ihr erntet.", "", ".pa 5", "", BR + FT + UN + "Aus aller Welt" + un + ft + br, "",
             "Neues.", ".pa 4", "", BR + FT + UN + "An alle:" + ft + br + un, "", "an alle",
             // tribe data after the messages to all (no SVA), a tribe with nothing
             ".PA 79", "", BR + FT + UN + "Euer Stamm:" + ft + br + un, "",
             "┌────────┬───────┬──────┐", "│Bev.-gr.│   Zahl│Anteil│", "├────────┼───────┼──────┤",
             "│Bauern  │      0│   ---│", "│Sklaven │      0│   ---│",
             "│Wiss.   │      0│   ---│WN: 0; VW-Grenze: 0", "│Magier  │      0│   ---│MN: 0",
             "│Priester│      0│   ---│Glaube: 0", "│Kaufl.  │      0│   ---│Steuer: 0; Bazare: 0",
             "│Soldaten│      0│   ---│AC: 0", "│Gesamt  │      0│   ---│", "└────────┴───────┴──────┘",
             // no mission: its empty line falls on the blank line before it
             "", "Eure Wirtschaft liegt am Boden.",
             "Budget Eurer Kaufleute: mindestens 0 Goldohren (über die autom. Abb. hinaus).", " ",
             "Gold: 0, Schweine: 0", "", FT + "Nach den automatischen Abbuchungen:" + ft,
             "0 LE (Wert: 0 G) und 0 Goldohren.", ".pa 4", "",
             "┌────────────┬───┬───────┬──────┬─────┬────────┬───────────┐",
             "│Produkt     │Nr.│ Vorrat│Ertrag│GesDE│   Preis│       Wert│",
             "├────────────┼───┼───────┼──────┼─────┼────────┼───────────┤",
             "└────────────┴───┴───────┴──────┴─────┴────────┴───────────┘", "", ".PA 13",
             FT + "Nr  B D Soldat Mo Er Rs Wa  HSF   Kata Brnd  Fs SB EM Sa Di Sn Sw" + ft,
             FT + "Ebene/Land 1" + ft, "1   - -      -  -  -  -  -      -    -    -   -  -  -  -  -  -  -",
             SM + "HSF: (1+Mo/100)*(1+Er/100)*(1+Rs/100)*(1+Wa/100)*(1+Rang/10)" + sm,
             SM + "Burgfaktor nicht berechnet." + sm}));
}

TEST_F(DruckeTest, TribesOwnPrintConfigurationInAndOut) {
  SetzeAusdruckteil(Kpf);
  AppendLine(GubkopfListe, "eins zwei drei vier fuenf sechs");
  // Tribe 1's own EIGEN.DRT sets the modem margins 1 to 11, so the six-word head line wraps into
  // pieces that fit; after its report the general margin of 79 is back, and tribe 2, without its
  // own file, gets the line whole.
  Put("EIGEN.DRT", "PrintKfg (.DRT) 2.30\nLinkerModemRand=1\nRechterModemRand=11\n");
  spi[1].IndiDruckerTreiber = "EIGEN";
  EXPECT_EQ(Printed([] { Drucke(1); }), Lines({"eins zwei", "drei vier", "fuenf", "sechs"}));
  EXPECT_EQ(Kfg.RechterModemRand, 79);
  EXPECT_EQ(Printed([] { Drucke(2); }), Lines({"eins zwei drei vier fuenf sechs"}));
  // A configuration that cannot be read: told, and the report printed with
  // the general settings.
  spi[3].IndiDruckerTreiber = "FEHLT";
  test::ScreenAtKey keys;
  EXPECT_EQ(Printed([] { Drucke(3); }), Lines({"eins zwei drei vier fuenf sechs"}));
  EXPECT_EQ(keys.Showing("Konnte individuellen Druckertreiber nicht lesen."), 1);
  EXPECT_EQ(Kfg.RechterModemRand, 79);
}

// In a print run the tribe directory, the GM map and the overview table
// are built once per layout and replayed: every report is what it is
// outside a run, paged from where its own sections reached, also after a
// tribe whose own configuration changes the margins; after the run the
// game is read anew.
TEST_F(DruckeTest, SectionsSharedByARunPrintAsOutsideIt) {
  for (int n : {RS, StV, Kt, ErT}) SetzeAusdruckteil(n);
  Kfg.ModemDisk = false;
  Kfg.ZeilenProSeite = 20;  // page heads inside the shared sections
  Kfg.SeiteVor[Disk] = "12";  // what the settings come back to after tribe 3
  Druckvariableninitialisierung();
  Kfg.StatusBeiStammesdaten = false;
  for (int sp = 1; sp <= 3; ++sp) SetzeSpSch(sp, Druckschalter);
  spi[2].Clan = 1;  // one line more before the shared sections
  Put("EIGEN.DRT", "PrintKfg (.DRT) 2.30\nLinkerRand=1\nRechterRand=30\n");
  spi[3].IndiDruckerTreiber = "EIGEN";
  // Tribes 1 and 3 come twice and tribe 3 brings its own margins, so each replayed section must
  // match the layout and the line where its report stands.
  const std::vector<int32_t> folge = {1, 2, 3, 1, 3};
  std::vector<std::string> einzeln;
  for (int32_t sp : folge) einzeln.push_back(Printed([sp] { Drucke(sp); }));
  // Tribes 2 and 3 print differently from tribe 1, so equality inside the run cannot come from one
  // shared text.
  EXPECT_NE(einzeln[1], einzeln[0]);
  EXPECT_NE(einzeln[2], einzeln[0]);

  DruckdurchlaufBeginnen();
  for (std::size_t i = 0; i < folge.size(); ++i) {
    const int32_t sp = folge[i];
    EXPECT_EQ(Printed([sp] { Drucke(sp); }), einzeln[i]) << "report " << i << ", tribe " << sp;
  }
  EXPECT_EQ(Kfg.RechterRand, 70);
  feld[1].Burgklasse = 3;
  EXPECT_EQ(Printed([] { Drucke(1); }), einzeln[0]);  // still the run's map
  DruckdurchlaufBeenden();
  // Outside the run the castle set on field 1 shows, so the report no longer matches.
  EXPECT_NE(Printed([] { Drucke(1); }), einzeln[0]);
}

// In mail report files the messages for all and to all and the start map
// are printed once per run and layout and replayed as the bytes they gave
// (or line by line where a ".pa" was obeyed), for each format
// (umlauts, frames, control words, ".pa" copied or obeyed) and whatever
// the sections before them left: every report is what it is outside a
// run, and so is the line count the sections after them go on from.
TEST_F(DruckeTest, MessagesForAllAndTheStartMapInMailFilesPrintAsOutsideARun) {
  for (int s : {EBB, AAW, BAA, Bf, StV, AK}) SetzeAusdruckteil(s);
  Kfg.ZeilenProSeite = 12;
  const std::string lang(60, 'x');
  // The world news hold a formatted word, ".pa" and ".rc" lines, umlauts, frame characters and a
  // line of two 60-character words that must wrap, so each format prints them differently.
  Messages({"1 Ihr erntet.", "1", "9999", "9999 " + FT + "Wichtig" + ft + " für alle",
            "9999 .pa 3", "9999 Ärger an der Küste: ─┼─ und Grüße", "9999 " + lang + " " + lang,
            "9999 .rc =", "9999", "9999", "9999 .pa 30", "9999 Ende", "2"});
  Orders({"#BEF 7/5/1", "hb 1", "#A", "an alle", "", "", "#BEF 7 5 2", "x 1"});
  struct Format {
    bool umlaute, rahmen, steuer, pa;
  };
  // K turns on all four Auch switches, R only umlauts and frames, A none.
  const Format K{true, true, true, true}, R{true, true, false, false}, A{false, false, false, false};
  struct Bericht {
    int32_t sp;
    Format f;
  };
  // The sequence comes back to earlier tribes and formats after others, so a run must replay the
  // bytes of the matching format, not the last ones printed.
  const std::vector<Bericht> folge = {{1, K}, {2, K}, {3, K}, {1, K}, {2, R}, {1, A},
                                      {2, R}, {3, A}, {1, K}, {2, K}};
  auto drucke = [this](const Bericht& b) {
    AuchUmlaute = b.f.umlaute;
    AuchRahmenzeichen = b.f.rahmen;
    AuchSteuerzeichen = b.f.steuer;
    AuchPA = b.f.pa;
    return Printed([&b] {
      Drucke(b.sp);
      Stringdruck(".pa 3");  // goes on from the line count
    });
  };
  std::vector<std::string> einzeln;
  for (const Bericht& b : folge) einzeln.push_back(drucke(b));
  EXPECT_NE(einzeln[1], einzeln[0]);
  EXPECT_NE(einzeln[4], einzeln[1]);
  EXPECT_NE(einzeln[5], einzeln[4]);

  DruckdurchlaufBeginnen();
  for (std::size_t i = 0; i < folge.size(); ++i) {
    EXPECT_EQ(drucke(folge[i]), einzeln[i]) << "report " << i << ", tribe " << folge[i].sp;
  }
  DruckdurchlaufBeenden();
  // The four format switches are put back to all on.
  AuchUmlaute = AuchRahmenzeichen = AuchSteuerzeichen = AuchPA = true;
}

// Druckerlaubt holds one '+' or '-' per section from 1 on, and positions beyond a short string
// read as off. Setting section 18 on the one-character "+" pads sixteen '-' before the new '+';
// clearing it leaves a '-' there, so the string keeps 18 characters. 0 and 19 lie outside the
// sections.
TEST(Ausdruckteil, SwitchesOfAShortStringAreFilledUp) {
  Kfg.Druckerlaubt = "+";
  EXPECT_TRUE(Ausdruckteil(1));
  EXPECT_FALSE(Ausdruckteil(18));
  SetzeAusdruckteil(18);
  EXPECT_EQ(Kfg.Druckerlaubt.str(), "+" + std::string(16, '-') + "+");
  ToggleAusdruckteil(1);
  ToggleAusdruckteil(2);
  LoescheAusdruckteil(18);
  EXPECT_EQ(Kfg.Druckerlaubt.str(), "-+" + std::string(16, '-'));
  EXPECT_FALSE(Ausdruckteil(0));
  EXPECT_FALSE(Ausdruckteil(19));
  // Kfg is put back by hand, as this plain TEST has no fixture.
  Kfg = KfgTyp{};
}

}  // namespace
}  // namespace gub
