/*
 * Tests the print step that every report line goes through. Stringdruck sends a line to the medium
 * in Kfg.Medium: the disk file Ausgabe, the printer (a file named by GUB_PRINTER, the raw file
 * Rohausgabe, or a spooler job), or the screen. On the way it wraps at the margins, obeys dot
 * directives, starts pages with a header, and turns control words into codes from Steuerliste. All
 * of this state is global, so the fixture resets it on both sides of each test. Further tests
 * cover the screen echo, narrow print, replaying recorded lines, Purify, and saving and loading
 * the control-code table.
 */
#include "reports/print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/dekl.h"
#include "game/konst.h"
#include "game/vokabel.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "support/fake_lp.h"
#include "support/key_recorder.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub {
namespace {

// A control word is this byte followed by two letters, as in M + "FT" and M + "ft"; Laenge counts
// it as no width.
const std::string M(1, '\x1C');  // starts a control word

class PrintTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Print state and the control-code table are globals, so both are reset here and again in
    // TearDown; otherwise values left by one test would reach the next.
    ResetPrint();
    StzToolUnitInit();
    Kfg = KfgTyp{};
    Kfg.LinkerRand = 10;
    Kfg.RechterRand = 20;
    Kfg.LinkerModemRand = 1;
    Kfg.RechterModemRand = 79;
    Kfg.RechterSchmalrand = 150;
    // Page tests rely on this: with ZeilenNr at 80, four more lines fit on the page and five do
    // not.
    Kfg.ZeilenProSeite = 84;
    Kfg.Medium = Disk;
    // These three numbers appear in the page header as "GUB 7 * Spieler 3 * Jahr 12".
    all.Spielnr = 7;
    all.Zugnr = 12;
    Seitenspieler = 3;
    Seitenvorschub[Drucker] = "\f";
    Seitenvorschub[Disk] = "\f";
    Zeilenvorschub[Drucker] = "\r\n";
    // Keeps disk printing off the screen; TearDown sets it back to true.
    Monitoring = false;
    // TearDown writes the saved value back, so a variable that was unset comes back set but empty.
    const char* old = std::getenv("GUB_PRINTER");
    oldPrinter_ = old != nullptr ? old : "";
    setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  }
  void TearDown() override {
    ResetPrint();
    StzToolUnitInit();
    Kfg = KfgTyp{};
    all = AllTyp{};
    Monitoring = true;
    setenv("GUB_PRINTER", oldPrinter_.c_str(), 1);
    TempDirTest::TearDown();
  }

  // Rewrite truncates AUS.TXT, so each OpenDisk/CloseDisk pair reads back only what was printed in
  // between.
  void OpenDisk() {
    platform::Assign(Ausgabe, Path("AUS.TXT"));
    platform::Rewrite(Ausgabe);
  }
  std::string CloseDisk() {
    platform::Close(Ausgabe);
    return Get("AUS.TXT");
  }
  // The lines printed to the disk file.
  std::string OnDisk(const std::vector<std::string>& lines) {
    OpenDisk();
    for (const std::string& l : lines) Stringdruck(l);
    return CloseDisk();
  }

 private:
  std::string oldPrinter_;
};

// Width is RechterRand minus LinkerRand, 10 here. A line breaks at its last space, keeps a hyphen
// at the end of the first part, and is cut hard when it has no break point. Control words take no
// width. With an unclosed control word the first part holds nine letters. When rechts is at or
// below links, each character gets a line of its own.
TEST_F(PrintTest, WrapsAtTheWidth) {
  struct Case {
    int16_t links, rechts;
    std::string line, out;
  };
  const std::vector<Case> cases = {
      {10, 20, "abcdefghij", "abcdefghij\n"},
      {10, 20, "abcde fghijk", "abcde\nfghijk\n"},
      {10, 20, "abcdefghijk", "abcdefghij\nk\n"},
      {10, 20, "abcdefghij klm", "abcdefghij\nklm\n"},
      {10, 20, "abcd-efghijk", "abcd-\nefghijk\n"},
      {10, 20, M + "FTabcdefghij" + M + "ft", M + "FTabcdefghij" + M + "ft\n"},
      {10, 20, M + "FTabcdefghijk", M + "FTabcdefg\nhijk\n"},
      {10, 10, "abc", "a\nb\nc\n"},
      {20, 10, "ab", "a\nb\n"},
  };
  for (const Case& c : cases) {
    Kfg.LinkerRand = c.links;
    Kfg.RechterRand = c.rechts;
    EXPECT_EQ(OnDisk({c.line}), c.out) << c.line;
  }
}

// A line of spaces counts as blank, so "" followed by "   " counts as two blank lines in a row.
TEST_F(PrintTest, DropsSecondBlankLineOnlyWhenAsked) {
  VermeideDoppelteLeerzeilen = true;
  EXPECT_EQ(OnDisk({"a", "", "   ", "b"}), "a\n\nb\n");
  VermeideDoppelteLeerzeilen = false;
  EXPECT_EQ(OnDisk({"", "   "}), "\n   \n");
}

// ".RC c" fills the width with c and accepts lower case and leading spaces. A missing or
// multi-character argument prints nothing, and so does ".HE". A directive inside control words
// prints nothing either. Text before the dot makes it ordinary text.
TEST_F(PrintTest, Directives) {
  struct Case {
    std::string line, out;
  };
  const std::vector<Case> cases = {
      {".RC -", "----------\n"},
      {"  .rc *", "**********\n"},
      {".RC", ""},
      {".RC ab", ""},
      {".HE Kopf", ""},
      {M + "FT.RC -" + M + "ft", ""},
      {"text .PA", "text .PA\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(OnDisk({c.line}), c.out) << c.line;
}

TEST_F(PrintTest, NewPageWhenTheLinesDoNotFit) {
  const std::string kopf = "\f\nGUB 7 * Spieler 3 * Jahr 12 * Seite 2\n \n";
  struct Case {
    std::string directive, out;
  };
  const std::vector<Case> cases = {
      {".PA 4", "x\n"},
      {".PA 5", "\n" + kopf + "x\n"},
      {".PA", "\n" + kopf + "x\n"},
      {".PA 0", "\n" + kopf + "x\n"},
  };
  // ".PA n" starts a new page only when n lines no longer fit. A bare ".PA" or ".PA 0" always
  // starts one. The new page begins with a blank line, the page feed and the header.
  for (const Case& c : cases) {
    SeitenNr = 1;
    ZeilenNr = 80;
    EXPECT_EQ(OnDisk({c.directive, "x"}), c.out) << c.directive;
    // After a new page the header plus "x" leave the count at 4; otherwise 80 rises to 81.
    EXPECT_EQ(ZeilenNr, c.out.size() > 2 ? 4 : 81) << c.directive;
  }
}

TEST_F(PrintTest, MailFileHasNoPagesAndKeepsDirectives) {
  Kfg.ModemDisk = true;
  ZeilenNr = 90;
  EXPECT_EQ(OnDisk({".PA 5", "x"}), ".PA 5\nx\n");
  AuchPA = false;
  AuchSteuerzeichen = false;
  ZeilenNr = 90;
  EXPECT_EQ(OnDisk({M + "FT.RC -" + M + "ft", "Gr\x94\xE1" "e"}),
            std::string(78, '-') + "\nGr\x94\xE1" "e\n");
  AuchUmlaute = false;
  EXPECT_EQ(OnDisk({"Gr\x94\xE1" "e"}), "Groesse\n");
}

TEST_F(PrintTest, PrinterGetsMarginsControlCodesAndHeaders) {
  AppendLine(Steuerliste, "FT 27 69");
  AppendLine(Steuerliste, "/INIT 27 64");
  Kfg.Medium = Drucker;
  Kfg.LinkerRand = 3;
  Kfg.RechterRand = 20;
  bool ok = false;
  // Druckerinitialisieren sends the codes of the /INIT entry, 27 64, which is the leading "\x1B@"
  // below.
  Druckerinitialisieren(ok);
  EXPECT_TRUE(ok);
  // FT becomes its codes, ESC E. XY has no entry in the table, so it vanishes and leaves "bc".
  // LinkerRand 3 gives two spaces before each line.
  Stringdruck("a" + M + "FTb" + M + "XYc");
  // 85 exceeds the 84 lines per page, so "x" starts page 2 and Druckabschluss ends with a page
  // feed.
  ZeilenNr = 85;
  Stringdruck("x");
  Druckabschluss();
  EXPECT_EQ(Get("lpt.out"),
            "\x1B@  a\x1B" "Ebc\r\n\f  GUB 7 * Spieler 3 * Jahr 12 * Seite 2\r\n \r\n  x\r\n\f");
  EXPECT_EQ(ZeilenNr, 4);
}

// The same lines by each route the printer's output can take: the bytes
// into a file, the same bytes into the raw print file, the spooler's text
// (bold overstruck, no codes, the page feed ending its line).
TEST_F(PrintTest, EachRouteGetsTheLinesInItsOwnForm) {
  const std::string bytes = "  a\x1B" "Eb\x1B" "Fc\r\n\f  GUB 7 * Spieler 3 * Jahr 12 * Seite 2\r\n \r\n  x\r\n\f";
  const std::string text = "  ab\bbc\f  GUB 7 * Spieler 3 * Jahr 12 * Seite 2\n \n  x\f";
  enum class Weg { Datei, Rohdatei, Spooler };
  for (const Weg weg : {Weg::Datei, Weg::Rohdatei, Weg::Spooler}) {
    ResetPrint();
    StzToolUnitInit();
    AppendLine(Steuerliste, "FT 27 69");
    AppendLine(Steuerliste, "ft 27 70");
    Seitenspieler = 3;
    Kfg.Medium = Drucker;
    Kfg.LinkerRand = 3;
    // The raw route writes to Rohausgabe, which the caller must open and mark RohOffen. The test
    // closes it after Druckabschluss and before reading it back.
    Kfg.Rohdruck = weg == Weg::Rohdatei;
    if (Kfg.Rohdruck) {
      platform::Assign(Rohausgabe, Path("RA"));
      platform::Rewrite(Rohausgabe);
      RohOffen = true;
    }
    std::optional<test::FakeLp> lp;
    // While lp exists, the job sent to the spooler is collected for lp->Job().
    if (weg == Weg::Spooler) lp.emplace(*scratch_);
    Stringdruck("a" + M + "FTb" + M + "ft" + M + "XYc");
    ZeilenNr = 85;
    Stringdruck("x");
    Druckabschluss();
    switch (weg) {
      case Weg::Datei:
        EXPECT_EQ(Get("lpt.out"), bytes);
        break;
      case Weg::Rohdatei:
        platform::Close(Rohausgabe);
        EXPECT_EQ(Get("RA"), bytes);
        break;
      case Weg::Spooler:
        EXPECT_EQ(lp->Job(), text);
        break;
    }
    EXPECT_FALSE(Druckbreak);
  }
  // Reset before reading, so lpt.out still has to hold exactly the file route's bytes: the other
  // two routes must not have written to it.
  Kfg.Rohdruck = false;
  EXPECT_EQ(Get("lpt.out"), bytes) << "only the file route reached the file";
}

TEST_F(PrintTest, EscStopsThePrinterAtOnce) {
  Kfg.Medium = Drucker;
  // The Esc waits before the first line, so Stringdruck sees it at once. No byte is written and
  // the printer file is never created.
  test::KeyRecorder keys({});
  keys.Push("\x1B");
  Stringdruck("a");
  EXPECT_TRUE(Druckbreak);
  Stringdruck("b");
  Druckabschluss();
  EXPECT_FALSE(platform::FileExists(Path("lpt.out")));
}

TEST_F(PrintTest, PrinterNotReadyIsShownOnce) {
  // A directory that does not exist makes the printer file impossible to open.
  setenv("GUB_PRINTER", Path("fehlt/lpt.out").c_str(), 1);
  AppendLine(Steuerliste, "/INIT 27 64");
  Kfg.Medium = Drucker;
  test::KeyRecorder keys({});
  keys.Push("\x1B");
  bool ok = false;
  Druckerinitialisieren(ok);
  Stringdruck("a");
  Druckabschluss();
  // One message and one key wait across initialising, printing and closing, and the Esc answering
  // it stops the run.
  EXPECT_TRUE(Druckbreak);
  EXPECT_EQ(keys.Waits(), 1u);
  EXPECT_EQ(keys.Showing("Drucker nicht bereit."), 1);
}

TEST_F(PrintTest, AFailedPrintJobShowsTheDeviceErrorAndStopsTheRun) {
  setenv("GUB_PRINTER", "false", 1);  // a spooler command that refuses the job
  Kfg.Medium = Drucker;
  test::KeyRecorder keys({});
  Stringdruck("Zeile");
  keys.Push("\x1B");  // only now: a waiting key would stop the line as Esc
  Druckabschluss();
  EXPECT_TRUE(Druckbreak);
  EXPECT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, "Fehler beim Drucken!"));
  EXPECT_TRUE(keys.Showed(0, "Laufwerk/Drucker nicht bereit"));
  // Nothing more reaches the printer in this run.
  setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  Stringdruck("danach");
  Druckabschluss();
  // Druckbreak stays set, so even with a valid printer path the later line does not reach the
  // printer.
  EXPECT_FALSE(Exists("lpt.out"));
}

TEST_F(PrintTest, ScreenPromptsOnceTheCountReaches22) {
  Kfg.Medium = Bildschirm;
  Kfg.LinkerRand = 0;
  Kfg.RechterRand = 250;
  test::KeyRecorder keys({});
  Bildschirmzeile = 18;
  // With margins 0 to 250 the 200-character line is not wrapped, yet it moves the screen count
  // from 18 to 21 without a prompt.
  Stringdruck(std::string(200, 'x'));
  EXPECT_EQ(Bildschirmzeile, 21);
  EXPECT_EQ(keys.Waits(), 0u);
  keys.Push(" ");
  // The next line prompts and waits for a key, then sets the count back to 0.
  Stringdruck("y");
  EXPECT_EQ(keys.Waits(), 1u);
  EXPECT_TRUE(keys.Showed(0, ">>> TASTE <<<"));
  EXPECT_EQ(Bildschirmzeile, 0);
  EXPECT_FALSE(Druckbreak);
}

// The echo of printed lines shows each piece of 79 as Screenausg shows it,
// with a line end: whatever lines the screen library holds back, the
// screen read at any step is that of writing each piece at once.
TEST_F(PrintTest, EchoShowsEachPieceAsScreenausgWithALineEnd) {
  const std::vector<std::string> zeilen = {
      "schlicht",
      "In " + M + "FTLandstrich 7" + M + "ft wurden Bauern geboren.",
      std::string(77, 'a') + M + "FTweiter" + M + "ft",  // a control word cut by the piece's end
      "Glocke\x07 und Rück\x08schritt",
      "zwei\nZeilen " + M + "FTfett" + M + "ft",
      "Wagen\rRücklauf",
      "Zeichen \x10\x1E unter 32 " + M + "FT",
      std::string(200, 'x'),
      std::string(79, 'y'),
      "",
      std::string(70, 'z') + M + "FT" + M + "ft" + M + "FT" + M + "ft",
  };
  // Each line in its colour into the lower ten rows; after(step) after each.
  const auto Echo = [&zeilen](bool jeStueck, const std::function<void(int)>& after) {
    // Each run starts from a fresh screen. Text written just above the ten-row window must survive
    // scrolling inside it.
    platform::ResetScreen();
    platform::ResetCrt();
    platform::Window(1, 11, 80, 20);
    platform::GotoXY(1, 10);
    platform::Write("Was unten stand");
    platform::GotoXY(1, 10);
    for (int schritt = 0; schritt < 60; ++schritt) {
      // The attribute changes every third step, so colour is part of what the two runs must agree
      // on.
      platform::TextAttr = static_cast<uint8_t>(schritt % 3 == 0 ? 0x1E : 0x07);
      // The stride of 7 over the 11 lines visits every line in turn, mixing short and long ones.
      const std::string& z = zeilen[static_cast<std::size_t>(schritt * 7) % zeilen.size()];
      if (!jeStueck) {
        Bildschirmmitdrucken(z);
      } else {
        // Splits into 79-character pieces; an empty line still gets one empty piece and a line
        // end.
        for (std::size_t pos = 0; pos == 0 || pos < z.size(); pos += 79) {
          Screenausg(std::string_view(z).substr(pos, 79));
          platform::Write("\r\n");
        }
      }
      after(schritt);
    }
  };
  Monitoring = true;
  for (const bool mitStz : {false, true}) {
    BildschirmMitStz = mitStz;
    std::map<int, std::string> gelesen;  // at some steps, after runs of lines short and long
    Echo(false, [&gelesen](int schritt) {
      // Screens are sampled at steps that are multiples of 17 or leave 3 modulo 7, for example 0,
      // 3, 10 and 17.
      if (schritt % 17 == 0 || schritt % 7 == 3) gelesen[schritt] = test::ScreenImage();
    });
    const std::string ende = test::ScreenImage();
    std::map<int, std::string> jeder;
    Echo(true, [&jeder](int schritt) { jeder[schritt] = test::ScreenImage(); });
    for (const auto& [schritt, bild] : gelesen) EXPECT_TRUE(bild == jeder[schritt]) << mitStz << " step " << schritt;
    // The final screen of the echo run must equal the screen the piece-by-piece run leaves.
    EXPECT_TRUE(ende == test::ScreenImage()) << mitStz;
  }
  BildschirmMitStz = false;
}

TEST_F(PrintTest, NarrowPrintUsesTheNarrowMarginAndRestoresIt) {
  Kfg.LinkerRand = 0;
  Kfg.RechterRand = 5;
  // Four lines of five x's plus a line end each make 24 bytes.
  EXPECT_EQ(OnDisk({std::string(20, 'x')}).size(), 4u * 6);
  OpenDisk();
  // Schmaldruck wraps at RechterSchmalrand and wraps the text in SM/sm control words. It puts
  // RechterRand back when it is done.
  Schmaldruck(std::string(300, 'x'));
  const std::string out = CloseDisk();
  EXPECT_EQ(out, M + "SM" + std::string(147, 'x') + "\n" + std::string(102, 'x') + M + "sm\n");
  EXPECT_EQ(Kfg.RechterRand, 5);
}

// Recorded lines replayed into mail report files: the first time in a
// print state through Stringdruck, later as the bytes they gave. Every
// replay is what printing the lines afresh gives (the bytes, the line
// count, whether the last line was blank), for each cleaning, ".PA" copied
// or obeyed at each line count, a blank line after a blank one dropped or
// not, each left margin, with and without the echo on the screen (the same
// screen); keys typed meanwhile are read line by line.
TEST_F(PrintTest, ReplayInMailFilesIsWhatPrintingAfreshGives) {
  Kfg.ModemDisk = true;
  Kfg.ZeilenProSeite = 40;
  auto abschnitt = [] {
    Stringdruck(" ");
    Stringdruck(M + "FTWichtig" + M + "ft f\x81r alle");  // für
    Schmaldruck("schmal " + std::string(100, 'n') + " und lang");
    for (int k = 30; k <= 40; k += 2) Stringdruck(".pa " + std::to_string(k));
    Stringdruck("\x8E" "rger \xC4\xC5\xC4 und Gr\x81\xE1" "e");  // Ärger ─┼─ und Grüße
    Stringdruck("Glocke\x07, R\x81" "ck\x08schritt und\nZeilenvorschub");
    Stringdruck(std::string(60, 'x') + " " + std::string(60, 'y'));
    Stringdruck(".rc =");
    Stringdruck("");
    Stringdruck("");
  };
  Aufnahme a;
  OpenDisk();
  // Lines are recorded into a only between Aufnehmen(&a) and Aufnehmen(nullptr).
  Aufnehmen(&a);
  abschnitt();
  Aufnehmen(nullptr);
  CloseDisk();

  struct Lage {
    bool umlaute, rahmen, steuer, pa, vermeide, leer;
    int16_t links;
    uint16_t zeile;
    const char* tasten;
    bool echo = false;
  };
  // Each state is listed twice. The first replay goes through Stringdruck and the second replays
  // stored bytes, so both paths are compared with fresh printing.
  const Lage lagen[] = {
      {true, true, true, true, true, false, 1, 1, ""},  // format K
      {true, true, true, true, true, false, 1, 7, ""},
      {true, true, true, true, true, true, 1, 1, ""},  // after a blank line
      {true, true, true, true, true, true, 1, 1, ""},
      {true, true, true, true, false, true, 1, 1, ""},  // blank lines all kept
      {true, true, true, true, false, true, 1, 1, ""},
      {true, true, true, false, true, false, 1, 1, ""},  // ".pa" obeyed
      {true, true, true, false, true, false, 1, 9, ""},
      {true, true, true, false, true, false, 1, 1, ""},
      {true, true, false, false, true, false, 1, 1, ""},  // format R
      {true, true, false, false, true, false, 1, 1, ""},
      {false, false, false, false, true, false, 1, 1, ""},  // format A
      {false, false, false, false, true, false, 1, 1, ""},
      {false, true, false, true, true, false, 1, 1, ""},  // cleaned, ".pa" copied
      {false, true, false, true, true, false, 1, 1, ""},
      {true, true, true, true, true, false, 5, 1, ""},  // another left margin
      {true, true, true, true, true, false, 5, 1, ""},
      {true, true, true, true, true, false, 1, 1, "", true},  // echoed
      {true, true, true, true, true, false, 1, 1, "", true},
      {false, false, false, false, true, false, 1, 1, "", true},  // format A echoed
      {false, false, false, false, true, false, 1, 1, "", true},
      {true, true, true, false, true, false, 1, 1, "", true},  // ".pa" obeyed, echoed
      {true, true, true, true, true, false, 1, 1, "ab\x1B"},
  };
  for (const Lage& l : lagen) {
    SCOPED_TRACE(std::to_string(&l - lagen));
    struct Ergebnis {
      std::string text;
      uint16_t zeile = 0;
      bool leer = false;
      bool abbruch = false;
      std::size_t tasten = 0;
      std::string bild;  // the screen
    };
    // Sets every switch that changes output from the Lage before running f. Druckbreak is cleared
    // because an earlier Esc would otherwise stop the print.
    auto drucken = [&l, this](const std::function<void()>& f) {
      AuchUmlaute = l.umlaute;
      AuchRahmenzeichen = l.rahmen;
      AuchSteuerzeichen = l.steuer;
      AuchPA = l.pa;
      VermeideDoppelteLeerzeilen = l.vermeide;
      LetzteZeileWarLeer = l.leer;
      Kfg.LinkerModemRand = l.links;
      ZeilenNr = l.zeile;
      Druckbreak = false;
      Monitoring = l.echo;
      platform::ResetScreen();
      platform::ResetCrt();
      test::KeyRecorder keys({});
      keys.Push(l.tasten);
      OpenDisk();
      f();
      // Line count, blank flag, break and screen are read before CloseDisk, while the print state
      // is as f left it.
      Ergebnis e{"", ZeilenNr, LetzteZeileWarLeer, Druckbreak, keys.Used(), test::ScreenImage()};
      e.text = CloseDisk();
      Monitoring = false;
      return e;
    };
    const Ergebnis frisch = drucken(abschnitt);
    const Ergebnis wieder = drucken([&a] { Abspielen(a); });
    EXPECT_EQ(wieder.text, frisch.text);
    EXPECT_TRUE(wieder.bild == frisch.bild);
    if (l.echo) {
      platform::ResetScreen();
      platform::ResetCrt();
      // For echoed states the screen must differ from a blank one, so the match above is not two
      // empty screens.
      EXPECT_TRUE(frisch.bild != test::ScreenImage());  // something was echoed
    }
    // The line count, the last line blank, Esc seen, keys read.
    EXPECT_EQ(std::tie(wieder.zeile, wieder.leer, wieder.abbruch, wieder.tasten),
              std::tie(frisch.zeile, frisch.leer, frisch.abbruch, frisch.tasten));
    // Schmaldruck in the section must also put the modem right margin back.
    EXPECT_EQ(Kfg.RechterModemRand, 79);
  }
  // The last state types "ab" then Esc, which sets Druckbreak.
  EXPECT_TRUE(Druckbreak);  // the Esc of the last
  AuchUmlaute = AuchRahmenzeichen = AuchSteuerzeichen = AuchPA = true;
}

// Flags combine by addition. Umlauts expand in the case of the next letter. Tabellenausgleich
// keeps a cell's width by dropping a space, or ends the cell with » when there is none. PurRoh and
// PurOhneRahmen map frame characters to '-' and '|' and » to '='.
TEST(Purify, Cases) {
  struct Case {
    std::string in;
    int flags;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"Größe", PurOhneUmlaute, "Groesse"},
      {"ÖL", PurOhneUmlaute, "OEL"},
      {"Öl", PurOhneUmlaute, "Oel"},
      {"AÜ", PurOhneUmlaute, "AUE"},
      {"\x15 é É", PurOhneUmlaute, "P e E"},
      {"│Öl  │", PurOhneUmlaute + PurTabellenausgleich, "│Oel │"},
      {"│Ölxx│", PurOhneUmlaute + PurTabellenausgleich, "│Oel»│"},
      {"│Ölxx│", PurRoh, "|Oel=|"},
      {"┌─┐║»", PurOhneRahmen, "---|="},
      {"a" + M + "FTb" + M + "!1c", PurOhneSteuerzeichen, "ab" + M + "!1c"},
      {"a" + M + "FTb" + M + "!1c", PurOhneUntext, "abc"},
      {"a" + M + "FT" + M + "ftb", PurOhneSteuerzeichen, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(Purify(c.in, c.flags), c.out) << c.in;
  EXPECT_EQ(Laenge(M + "FTabc" + M + "ft"), 3);
  EXPECT_EQ(ZapGrafik(" │ab┼ "), "ab");
}

TEST_F(PrintTest, ControlCodeTableRoundTrip) {
  AppendLine(Steuerliste, "FT 27 69");
  AppendLine(Steuerliste, "KU 27 52 ; kursiv");
  AppendLine(Steuerliste, "XX 27 300");
  AppendLine(Steuerliste, "/INIT 1");
  // PutDruckerini replaces the codes of the /INIT entry; the saved table shows "1" replaced by "27
  // 64".
  PutDruckerini("27 64");
  bool ok = false;
  Stzdateispeichern(Path("T.STZ"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Get("T.STZ"), "FT 27 69\nKU 27 52 ; kursiv\nXX 27 300\n/INIT 27 64\n");
  EraseList(Steuerliste);
  Stzdateiladen(Path("T.STZ"), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(GiveSteuerCode("FT", CrypticCode), "\x1B" "E");
  EXPECT_EQ(GiveSteuerCode("KU", CrypticCode), "\x1B" "4");
  EXPECT_EQ(GiveSteuerCode("KU", ClearCode), "27 52 ; kursiv");
  // A number above 255 makes the entry come back as its numbers as written, not as bytes.
  EXPECT_EQ(GiveSteuerCode("XX", CrypticCode), "27 300");
  EXPECT_EQ(GiveSteuerCode("ft", CrypticCode), "");
  // SteuerzeichenNr is the 1-based position in the list, and 0 when the name is missing.
  EXPECT_EQ(SteuerzeichenNr(Steuerliste, "/INIT"), 4);
  EXPECT_EQ(SteuerzeichenNr(Steuerliste, "BR"), 0);
}

}  // namespace
}  // namespace gub
