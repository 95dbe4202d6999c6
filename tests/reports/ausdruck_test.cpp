/*
 * Tests the printing and mail dispatch of reports: reading a game's dispatch list into per-tribe
 * values, running packer commands, writing mail job files, tagging tribes and choosing the print
 * order, and showing that order on screen. Each test works in the fixture's scratch directory,
 * putting inputs there with Put and reading results with Get. Key recorders feed the program its
 * keys and keep the screen at each wait, so a test can check what was shown before a given key.
 * The fixture sets up three printable tribes whose reports come out as the single line "Kopf". The
 * print-order tests compare the whole screen with one built by writing each number by itself.
 */
#include "reports/ausdruck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/crt.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "report_fixture.h"
#include "support/bounded_child.h"
#include "support/key_recorder.h"
#include "ui/listtool.h"

namespace gub {
namespace {

using platform::CharKey;
using platform::ExtKey;

// Keys only where the program waits for one: no key is waiting while the
// reports are printed (a waiting Esc would stop the run).
class WaitKeys : public test::KeyRecorder {
 public:
  // After the listed keys run out, every further wait is answered with Esc.
  explicit WaitKeys(std::vector<platform::DosKey> keys)
      : KeyRecorder(std::move(keys), WhenDone::AnswerEsc) {}
  // The print loop's check for a pending key never sees one, so keys are taken only where the
  // program waits for them.
  bool KeyWaiting() override { return false; }
};

// Base fixture for this file; AusdruckInitTest builds on it with an orders file and a correct turn
// number.
class AusdruckTest : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Tribes 1 to 3 get Druckschalter, which is why the runs below print three reports unless a
    // world with more tribes is set up.
    for (int sp = 1; sp <= 3; ++sp) SetzeSpSch(sp, Druckschalter);
    // Turning on only the Kpf part with this one header line gives every report the text "Kopf\n",
    // as the expected files show.
    AppendLine(GubkopfListe, "Kopf");
    SetzeAusdruckteil(Kpf);
    // Copies GUB.MSK from the build directory into the scratch directory.
    Put("GUB.MSK", platform::ReadAllBytes(std::string(GUB_BIN_DIR) + "/GUB.MSK"));
  }

  // An executable shell script of the scratch directory.
  std::string Script(const std::string& name, const std::string& body) {
    // The shebang line makes the file runnable as a command word in a packer line.
    Put(name, "#!/bin/sh\n" + body + "\n");
    // owner_all replaces the whole mode, so the owner may read, write and run the script.
    std::filesystem::permissions(Path(name), std::filesystem::perms::owner_all);
    return Path(name);
  }

  // Rewinds the packer list and reads as many lines as it counts, giving the commands in the order
  // the dispatch reading stored them.
  static std::vector<std::string> Packer() {
    std::vector<std::string> p;
    TextListe t = ModemAusgListe;
    SetupTextListe(t);
    for (int32_t n = CountLines(t); n > 0; --n) p.push_back(ReadLine(t));
    return p;
  }

  // Replaces the packer list and rewinds it, so the next Packen runs exactly these commands from
  // the first.
  static void Packerzeilen(const std::vector<std::string>& zeilen) {
    EraseList(ModemAusgListe);
    for (const std::string& z : zeilen) AppendLine(ModemAusgListe, z);
    SetupTextListe(ModemAusgListe);
  }

  // Runs shell command c, true when it succeeded.
  static bool Shell(const std::string& c) { return std::system(c.c_str()) == 0; }
};

// Dispatch list for game 7; the expected reading for each tribe is in DispatchValuesOfEachTribe.
// Lines with a G suffix give defaults; #P, #S and #PE lines after a tribe's line apply to that
// tribe. As traced there, the ';' parts around an address are dropped, the server is upper-cased
// ("mail.example" gives MAIL.EXAMPLE), and the extension loses its dot and is cut to three
// characters (".ZIPX" gives ZIP).
constexpr const char* kVersandliste =
    "## Versandliste des Spiels 7\n"
    "#PG zip -q $Z $Q\n"
    "#PG arj a $Z $Q\n"
    "#SG mail.example\n"
    "#PEG .ZIPX\n"
    "#FG a\n"
    "1 eins@example.org ; Kommentar\n"
    "#F k\n"
    "2 zwei@example.org\n"
    "#P 7z a $Z.7z $Q\n"
    "#P echo $Q\n"
    "#PE .7z\n"
    "#S anderer\n"
    "3 ;drei@example.org;\n"
    "#P *uue $Q\n";

// Reads the dispatch values once per tribe of a four-tribe world and checks each field the reading
// sets.
TEST_F(AusdruckTest, DispatchValuesOfEachTribe) {
  Welt(4, 4, 4);
  Put("SEND0007", kVersandliste);
  struct Case {
    int32_t sp;
    std::string format, adresse, server, ext;
    std::vector<std::string> packer;
    bool text, umlaute, rahmen, steuer, pa;
  };
  const std::vector<std::string> allgemein = {"zip -q $Z $Q", "arj a $Z $Q"};
  // Tribe 2 takes its own packers, extension 7Z and server ANDERER. Tribe 3's "*uue" packer loses
  // its star and marks a text file. Tribe 4 has no line, so it has an empty address and all flags
  // off, but still gets the general packers, server and extension.
  const Case cases[] = {
      {1, "-", "eins@example.org", "MAIL.EXAMPLE", "ZIP", allgemein, false, true, true, true, true},
      {2, "I", "zwei@example.org", "ANDERER", "7Z", {"7z a $Z.7z $Q", "echo $Q"}, false, true,
       false, false, false},
      {3, "-", "drei@example.org", "MAIL.EXAMPLE", "ZIP", {"uue $Q"}, true, false, false, false,
       false},
      {4, "", "", "MAIL.EXAMPLE", "ZIP", allgemein, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Each tribe's Modemformat is set before its reading; the expected flags are those that go
    // with the format set here.
    spi[c.sp].Modemformat = c.format;
    bool ok = false;
    ModemAusgabeWerteEinlesen(c.sp, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ModemAusgWerte.Adresse.str(), c.adresse) << c.sp;
    EXPECT_EQ(ModemAusgWerte.Server.str(), c.server) << c.sp;
    EXPECT_EQ(ModemAusgWerte.Packerextension.str(), c.ext) << c.sp;
    EXPECT_EQ(Packer(), c.packer) << c.sp;
    EXPECT_EQ(ModemAusgWerte.Textdatei, c.text) << c.sp;
    EXPECT_EQ(AuchUmlaute, c.umlaute) << c.sp;
    EXPECT_EQ(AuchRahmenzeichen, c.rahmen) << c.sp;
    EXPECT_EQ(AuchSteuerzeichen, c.steuer) << c.sp;
    EXPECT_EQ(AuchPA, c.pa) << c.sp;
  }
}

TEST_F(AusdruckTest, DispatchListWithoutPackersOrServerOrFile) {
  test::ScreenAtKey keys;
  bool ok = true;
  // With no SEND0007, ok is cleared and the missing file is reported once.
  ModemAusgabeWerteEinlesen(1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(keys.Showing("existiert nicht."), 1);

  ResetAusdruck();
  // A lone "*" as the first general packer leaves no packer and marks a text file. The extension
  // stays Z05, the same extension the report files have in these tests.
  Put("SEND0007", "#PG *\n1 eins@example.org\n");
  ModemAusgabeWerteEinlesen(1, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Packer().empty());  // an empty first command clears the list
  EXPECT_TRUE(ModemAusgWerte.Textdatei);
  EXPECT_EQ(ModemAusgWerte.Packerextension.str(), "Z05");

  ResetAusdruck();
  // A packer but no server line still reads fine, yet the missing server is shown once for the
  // tribe.
  Put("SEND0007", "#PG zip $Z $Q\n1 eins@example.org\n");
  ModemAusgabeWerteEinlesen(1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(keys.Showing("Kein Server für Spieler 1."), 1);
}

// Records every argument the packer receives, one per line in brackets.
TEST_F(AusdruckTest, PackerArgumentsAreWordsReplacedOnce) {
  const std::string rec = Script("rec.sh", "for a in \"$@\"; do echo \"[$a]\"; done >> " +
                                               Path("args.txt"));
  Packerzeilen({rec + " -a $q/x $Z.zip $Q $Z"});
  bool ok = false;
  // Each of $Q and $Z, in either case, is replaced only where it first occurs. So "$q/x" takes the
  // source and "$Z.zip" takes the target, while the later $Q and $Z stay as they are. The blank in
  // "/a b" and the "$Z" inside the target stay inside one argument, so the words reach the program
  // without being split or expanded again.
  Packen("/a b/G.Z05", "/a b/$Z", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Get("args.txt"), "[-a]\n[/a b/G.Z05/x]\n[/a b/$Z.zip]\n[$Q]\n[$Z]\n");
}

TEST_F(AusdruckTest, AFailingPackerStopsThePacking) {
  const std::string rec = Script("rec.sh", "echo \"$1\" >> " + Path("args.txt"));
  const std::string fail = Script("fail.sh", "exit 3");
  // The second command exits with 3, so the third never runs and only "eins" is recorded.
  Packerzeilen({rec + " eins", fail, rec + " drei"});
  bool ok = true;
  Packen("q", "z", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Get("args.txt"), "eins\n");
  EXPECT_NE(test::ScreenText().find("Packerfehler: 3"), std::string::npos);
  // A command that cannot be started is shown with code 2.
  Packerzeilen({Path("fehlt.sh") + " x"});
  Packen("q", "z", ok);
  EXPECT_FALSE(ok);
  EXPECT_NE(test::ScreenText().find("Packerfehler: 2"), std::string::npos);
}

// Each real packer packs report and administration file into an archive
// that it lists, and the mail job names the archive as it is on disk.
TEST_F(AusdruckTest, RealPackersPackBothFilesAndQueueTheJob) {
  // Each case pairs a packer command with its extension and the command that lists the archive's
  // contents.
  struct Case {
    std::string program, befehl, ext, liste;
  };
  const Case cases[] = {
      {"zip", "zip -j -q $Z $Q", "ZIP", "unzip -Z1 "},
      {"7z", "7z a -bd -bso0 $Z.7z $Q", "7Z", "7z l -ba "},
      {"arj", "arj a -y -e $Z $Q", "ARJ", "arj l "},
  };
  for (const Case& c : cases) {
    // A missing program counts as a failure rather than a skip, and the other cases still run.
    if (platform::FindProgram(c.program).empty()) {
      ADD_FAILURE() << c.program << " is not installed";
      continue;
    }
    ResetAusdruck();
    // Archives of every spelling are erased first, so the name resolved below can only be this
    // run's archive. IOResult is read after each Erase so a failed erase leaves no pending error.
    for (const char* alt : {"G007S001.zip", "G007S001.7z", "G007S001.ARJ", "G007S001.arj"}) {
      platform::Erase(Path(alt));
      platform::IOResult();
    }
    Put("SEND0007", "#PG " + c.befehl + "\n#PEG " + c.ext + "\n#SG post\n1 eins@example.org\n");
    Put("G007S001.Z05", "Bericht\n");
    Put("V007S001.Z05", "Verwaltung\n");
    bool ok = false;
    ModemAusgabeWerteEinlesen(1, ok);
    ASSERT_TRUE(ok);
    SpielerPacken(1);
    // 7z writes "G007S001.7z" while the extension is 7Z, so the name is resolved to the spelling
    // found on disk; the job's Datei line must show that spelling.
    const std::string archiv =
        platform::ResolveExisting(Path("G007S001." + c.ext));
    ASSERT_TRUE(platform::FileExists(archiv)) << c.program;
    // The archive's own lister must succeed and name both files.
    ASSERT_TRUE(Shell(c.liste + archiv + " > " + Path("liste.txt") + " 2>&1")) << c.program;
    const std::string liste = Get("liste.txt");
    EXPECT_NE(liste.find("G007S001.Z05"), std::string::npos) << c.program << liste;
    EXPECT_NE(liste.find("V007S001.Z05"), std::string::npos) << c.program << liste;
    EXPECT_EQ(Get("G007S001.MSG"),
              Lines({"Empfaenger: eins@example.org", "Betreff:    G007S001." + c.ext,
                     "Datei:      " + archiv, "Server:     POST"}))
        << c.program;
  }
}

TEST_F(AusdruckTest, NoJobAfterAFailingPackerOrWithoutTheArchive) {
  Put("G007S001.Z05", "Bericht\n");
  // "false" fails, and "true" succeeds without writing an archive; neither may leave a job.
  for (const std::string packer : {"false", "true"}) {
    ResetAusdruck();
    // The archive of an earlier run must be gone afterwards, so a stale archive is never the one
    // sent.
    Put("G007S001.ZIP", "altes Archiv");
    Put("SEND0007", "#PG " + packer + " $Z $Q\n#PEG ZIP\n#SG post\n1 eins@example.org\n");
    bool ok = false;
    ModemAusgabeWerteEinlesen(1, ok);
    SpielerPacken(1);
    EXPECT_FALSE(Exists("G007S001.MSG")) << packer;
    EXPECT_FALSE(Exists("G007S001.ZIP")) << packer;
  }
  // An administration file that could not be written: no job either.
  ResetAusdruck();
  Put("SEND0007", "1 eins@example.org\n");
  bool ok = false;
  ModemAusgabeWerteEinlesen(1, ok);
  // While the administration file counts as failed, SpielerPacken writes no job. Once cleared, the
  // unpacked report is sent with an empty server.
  VerwaltungsdateiGescheitert = true;
  SpielerPacken(1);
  EXPECT_FALSE(Exists("G007S001.MSG"));
  VerwaltungsdateiGescheitert = false;
  SpielerPacken(1);
  EXPECT_EQ(Get("G007S001.MSG"),
            Lines({"Empfaenger: eins@example.org", "Betreff:    G007S001.Z05",
                   "Datei:      " + Path("G007S001.Z05"), "Server:     "}));
}

TEST_F(AusdruckTest, TextFormJobCopiesThePackedFile) {
  // The star marks a text-form packer. The job then holds the header lines, a blank line and the
  // copied text, and has no Datei line.
  Put("SEND0007", "#PG *cp $Q $Z.TXT\n#PEG TXT\n#SG post\n1 eins@example.org\n");
  Put("G007S001.Z05", "Zeile 1\nZeile 2\n");
  bool ok = false;
  ModemAusgabeWerteEinlesen(1, ok);
  SpielerPacken(1);
  EXPECT_EQ(Get("G007S001.MSG"),
            Lines({"Empfaenger: eins@example.org", "Betreff:    G007S001.TXT", "Server:     POST",
                   "", "Zeile 1", "Zeile 2"}));
  // A packed file that cannot be read: no job at all.
  ResetAusdruck();
  platform::Erase(Path("G007S001.MSG"));
  Put("SEND0007", "#PG *\n1 eins@example.org\n");
  ModemAusgabeWerteEinlesen(1, ok);
  // The report is erased after the reading, so XPMessageSchreiben meets a file it cannot read.
  platform::Erase(Path("G007S001.Z05"));
  test::ScreenAtKey keys;
  XPMessageSchreiben(1);
  EXPECT_FALSE(Exists("G007S001.MSG"));
  EXPECT_EQ(keys.Showing("nicht lesen."), 1);
}

// Control bytes in the dispatch list's values never reach the mail job's
// fields, where they would break its lines for the mail program.
TEST_F(AusdruckTest, AMailJobHoldsNoControlBytes) {
  using namespace std::string_literals;
  // ESC and NUL are dropped, and only those bytes: the printable "[2J" after the ESC stays in the
  // address, and "po\x1Bst" becomes POST.
  Put("SEND0007", "#SG po\x1Bst\n1 nul\0byte\x1B[2J@x.example\n"s);
  bool ok = false;
  ModemAusgabeWerteEinlesen(1, ok);
  SpielerPacken(1);
  EXPECT_EQ(Get("G007S001.MSG"),
            Lines({"Empfaenger: nulbyte[2J@x.example", "Betreff:    G007S001.Z05",
                   "Datei:      " + Path("G007S001.Z05"), "Server:     POST"}));
}

TEST_F(AusdruckTest, TaggingKeysAndThePrintOrder) {
  // Only tribe 2 ends up tagged. Enter and then key 10 end the tagging and confirm the form.
  test::KeyRecorder keys({CharKey('+'), CharKey('+'), CharKey('-'), CharKey('-'),
                          CharKey(Enter), CharKey(10)});
  bool klar = false;
  SpielerTaggen(klar);
  EXPECT_TRUE(klar);
  EXPECT_TRUE(keys.Showed(0, "AUSDRUCK - SPIELER MARKIEREN"));
  // The screen at the second wait shows the marks in column 62 (string index 61) of rows 8 and 9.
  EXPECT_EQ(keys.At(1).Row(8).substr(61, 1), "+");
  EXPECT_EQ(keys.At(1).Row(9).substr(61, 1), "-");
  EXPECT_FALSE(LiesSpSch(1, Getagged));
  EXPECT_TRUE(LiesSpSch(2, Getagged));
  EXPECT_FALSE(LiesSpSch(3, Getagged));
  // The order set up by the fixture is still ascending.
  EXPECT_EQ(DruckRf[1], 1);
  EXPECT_EQ(DruckRf[3], 3);

  // Esc leaves klar false but keeps the tags these keys set, here all three tribes.
  test::KeyRecorder alle({CharKey('*'), CharKey('#'), CharKey('*'), CharKey(Esc)});
  SpielerTaggen(klar);
  EXPECT_FALSE(klar);
  for (int sp = 1; sp <= 3; ++sp) EXPECT_TRUE(LiesSpSch(sp, Getagged)) << sp;
}

TEST_F(AusdruckTest, PrintOrdersDescendingAndRandom) {
  Welt(4, 4, 5);
  for (int sp = 1; sp <= 5; ++sp) SetzeSpSch(sp, Druckschalter);
  // The form: medium and mail as they are, order 2.
  test::KeyRecorder keys({CharKey(Enter), CharKey(Enter), CharKey(Enter), CharKey('2'),
                          CharKey(Enter)});
  bool klar = false;
  SpielerTaggen(klar);
  EXPECT_EQ(Druckreihenfolge, 2);
  // Descending over five tribes: DruckRf[1] is 5 and DruckRf[5] is 1.
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(DruckRf[j], 6 - j);

  test::KeyRecorder zufall({CharKey(Enter), CharKey(Enter), CharKey(Enter), CharKey('3'),
                            CharKey(Enter)});
  SpielerTaggen(klar);
  EXPECT_EQ(Druckreihenfolge, 3);
  std::vector<int> gesehen(6, 0);
  // The random order must still be a permutation, with every tribe exactly once.
  for (int j = 1; j <= 5; ++j) ++gesehen[static_cast<std::size_t>(DruckRf[j])];
  for (int sp = 1; sp <= 5; ++sp) EXPECT_EQ(gesehen[static_cast<std::size_t>(sp)], 1) << sp;
}

TEST_F(AusdruckTest, RawPrintFileSuggestsItsName) {
  all.Spielnr = 1234;
  all.Zugnr = 7;
  Kfg.Medium = Drucker;
  Kfg.Rohdruck = true;
  // Enter accepts the suggested name, which for game 1234 and turn 7 is RA-12-7, in the scratch
  // directory.
  test::KeyRecorder keys({CharKey(Enter)});
  Druckvorbereitung();
  EXPECT_TRUE(keys.Showed(0, "Dateiname für Abzug:"));
  EXPECT_TRUE(keys.Showed(0, "RA-12-7"));
  EXPECT_FALSE(druckquit);
  EXPECT_TRUE(RohOffen);
  EXPECT_EQ(RohausgabeName, Path("RA-12-7"));
  // The test closes the raw file itself and clears RohOffen before checking that the file exists.
  platform::Close(Rohausgabe);
  RohOffen = false;
  EXPECT_TRUE(Exists("RA-12-7"));
}

TEST_F(AusdruckTest, OneDiskFileSeparatesReportsByFormFeeds) {
  Kfg.ModemDisk = false;
  // Tag all, Enter, confirm the form with key 10, then Enter to accept the disk file's name.
  test::KeyRecorder keys({CharKey('*'), CharKey(Enter), CharKey(10), CharKey(Enter)});
  Druckdurchfuehrung();
  // One file holds the three reports, each pair separated by a form feed on a line of its own.
  EXPECT_EQ(Get("AUSGABE"), "Kopf\n\f\nKopf\n\f\nKopf\n");
}

TEST_F(AusdruckTest, ThePrintMenuComesBackOnAClearedScreen) {
  Kfg.ModemDisk = false;
  Monitoring = true;
  NurDerStartzug = true;
  all.Aktuellebefehlsdatei = "S007Z005.BEF";
  Put("S007Z005.BEF", "");
  // Drucken, all tagged, the form, the disk file's name; then the menu again.
  WaitKeys keys({CharKey(Enter), CharKey('*'), CharKey(Enter), CharKey(10), CharKey(Enter)});
  Ausdruck();
  const std::string aus = Get("AUSGABE");
  EXPECT_EQ(std::count(aus.begin(), aus.end(), 'K'), 3) << aus;  // the three reports
  ASSERT_GT(keys.Waits(), 5u);
  EXPECT_TRUE(keys.Showed(5, "Druckmenue"));
  EXPECT_FALSE(keys.Showed(5, "Druckvorgang"));
  EXPECT_FALSE(keys.Showed(5, "Kopf"));
  // NurDerStartzug is a global, so it is reset for the tests that follow.
  NurDerStartzug = false;
}

TEST_F(AusdruckTest, MailFilesPerTribeWithTheirJobs) {
  Put("SEND0007", "1 eins@example.org\n3 drei@example.org\n");
  test::KeyRecorder keys({CharKey('*'), CharKey(Enter), CharKey(10)});
  Druckdurchfuehrung();
  // Every tagged tribe gets its report file, but only tribes 1 and 3, which are in the list, get a
  // job. Without a #SG line the server stays empty.
  for (const char* f : {"G007S001.Z05", "G007S002.Z05", "G007S003.Z05"}) EXPECT_EQ(Get(f), "Kopf\n");
  EXPECT_EQ(Get("G007S003.MSG"),
            Lines({"Empfaenger: drei@example.org", "Betreff:    G007S003.Z05",
                   "Datei:      " + Path("G007S003.Z05"), "Server:     "}));
  EXPECT_TRUE(Exists("G007S001.MSG"));
  EXPECT_FALSE(Exists("G007S002.MSG"));
}

// An administration file that cannot be written costs only its own tribe
// the mail job, also in later runs that write none.
TEST_F(AusdruckTest, AFailedAdministrationFileCostsOnlyItsTribeTheJob) {
  Welt(4, 4, 4);
  for (int sp = 1; sp <= 4; ++sp) SetzeSpSch(sp, Druckschalter);
  Put("SEND0007", "1 eins@example.org\n2 zwei@example.org\n3 drei@example.org\n4 vier@example.org\n");
  // A directory with the name of tribe 2's administration file makes writing it fail.
  std::filesystem::create_directory(Path("V007S002.Z05"));  // no file can take its name
  // Reports which tribes have a job as '+' or '-', then erases the jobs so the next run starts
  // without them.
  const auto jobs = [this] {
    std::string j;
    for (const char* f : {"G007S001.MSG", "G007S002.MSG", "G007S003.MSG", "G007S004.MSG"}) {
      j += Exists(f) ? '+' : '-';
      platform::Erase(Path(f));
      platform::IOResult();
    }
    return j;
  };
  // The OVD part is on for the next two runs.
  SetzeAusdruckteil(OVD);
  {
    WaitKeys keys({CharKey('*'), CharKey(Enter), CharKey(10)});
    Druckdurchfuehrung();
    // Only tribe 2 lacks its job, and the device error is shown once.
    EXPECT_EQ(keys.Showing("Peripheriefehler"), 1);
  }
  EXPECT_EQ(jobs(), "+-++");
  {  // tribe 2 alone, the last report of its run
    WaitKeys keys({CharKey('-'), CharKey('+'), CharKey(Enter), CharKey(10)});
    Druckdurchfuehrung();
  }
  // Tribe 2 printed alone, with OVD still on, again gets no job, and no other tribe is printed.
  EXPECT_EQ(jobs(), "----");
  // With OVD off, all four tribes get their jobs.
  LoescheAusdruckteil(OVD);
  {
    WaitKeys keys({CharKey('*'), CharKey(Enter), CharKey(10)});
    Druckdurchfuehrung();
  }
  EXPECT_EQ(jobs(), "++++");
}

TEST_F(AusdruckTest, MissingDispatchListStopsTheMailRun) {
  test::KeyRecorder keys({CharKey('*'), CharKey(Enter), CharKey(10)},
                         test::KeyRecorder::WhenDone::AnswerEsc);
  Druckdurchfuehrung();
  // The missing list is reported once for each of the three tribes, and no report file is written.
  EXPECT_EQ(keys.Showing("existiert nicht."), 3);
  EXPECT_FALSE(Exists("G007S001.Z05"));
}

TEST_F(AusdruckTest, PreviewWritesOnlyAStaleReportFile) {
  // The data's time is set; the report file below is dated later than it.
  DatensatzZeit = GubbefsDZeit = MdZeit = "20260601120000";
  Put("G007S001.Z05", "ALTER BERICHT\n");
  platform::SetFileTime(Path("G007S001.Z05"), platform::DateTime{2027, 1, 1, 0, 0, 0, 0});
  {
    test::KeyRecorder keys({CharKey('+'), ExtKey(platform::kbAltS)},
                           test::KeyRecorder::WhenDone::AnswerEsc);
    Druckdurchfuehrung();
    // The newer file is shown as it is in the preview and is not rewritten. Medium and mail mode
    // are the same afterwards.
    EXPECT_GE(keys.Showing("ALTER BERICHT"), 1);
  }
  EXPECT_EQ(Get("G007S001.Z05"), "ALTER BERICHT\n");
  EXPECT_EQ(Kfg.Medium, Bildschirm);
  EXPECT_TRUE(Kfg.ModemDisk);

  // When the file's time equals the data's time, the file is written anew as "Kopf\n", and no file
  // is written for tribe 2.
  platform::SetFileTime(Path("G007S001.Z05"), platform::DateTime{2026, 6, 1, 12, 0, 0, 0});
  test::KeyRecorder keys({CharKey('+'), ExtKey(platform::kbAltS)},
                         test::KeyRecorder::WhenDone::AnswerEsc);
  Druckdurchfuehrung();
  EXPECT_EQ(Get("G007S001.Z05"), "Kopf\n");
  EXPECT_FALSE(Exists("G007S002.Z05"));
}

class AusdruckInitTest : public AusdruckTest {
 protected:
  void SetUp() override {
    AusdruckTest::SetUp();
    // Every test here has a correct turn number and orders file S007Z005.BEF.
    SetzeAllSch(ZugNummerIstKorrekt);
    all.Aktuellebefehlsdatei = "S007Z005.BEF";
  }
};

TEST_F(AusdruckInitTest, ReadsBothFilesAndTakesTheDeadline) {
  // The deadline is taken from the trimmed text line after "#z" ("Freitag, 3. Mai"), skipping the
  // "##" comment line, and not from the earlier "#ZAT" value.
  Put("S007Z005.BEF", "#BEF 7 5 1\nST 1\n#ZAT Montag\n#z\n## Kommentar\n  Freitag, 3. Mai  \n");
  // The 5 in the first line matches the orders file; MessageFileOfAnotherYearLeavesTheMessagesOut
  // uses 4 instead.
  Put("S007Z005.MLD", "9997 5\n1 Hallo\n");
  bool ok = false;
  AusdruckInit(ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(GubbefsDOffen);
  EXPECT_TRUE(MeldOffen);
  EXPECT_EQ(ZAT, "Freitag, 3. Mai");
  // A tribe with no message prints nothing, while tribe 1 gets its "Hallo".
  EXPECT_EQ(Printed([] { EuerBeraterBerichtet(9998 + 1); }), "");
  EXPECT_NE(Printed([] { EuerBeraterBerichtet(1); }).find("Hallo\n"), std::string::npos);

  ResetDrucke();
  // Without a "#z" line, the "#ZAT" value is used with its blanks trimmed.
  Put("S007Z005.BEF", "#BEF 7 5 1\n#ZAT   Montag  \n");
  AusdruckInit(ok);
  EXPECT_EQ(ZAT, "Montag");

  ResetDrucke();
  // A finished game has no deadline.
  SetzeAllSch(SpielIstZuende);
  AusdruckInit(ok);
  EXPECT_EQ(ZAT, "");
}

// An orders file or a dispatch list that is a pipe is refused at once, as
// a missing one is.
TEST_F(AusdruckInitTest, AnOrdersFileOrADispatchListThatIsAPipeIsRefused) {
  // Opening a FIFO for reading blocks until a writer appears, so each check runs in a bounded
  // child and returns its verdict from there.
  ASSERT_EQ(mkfifo(Path("S007Z005.BEF").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(Path("SEND0007").c_str(), 0600), 0);
  Put("S007Z005.MLD", "9997 5\n1 Hallo\n");
  EXPECT_TRUE(test::InBoundedChild([] {
    test::ScreenAtKey keys;
    bool ok = false;
    AusdruckInit(ok);
    // The refused orders file does not stop the run: ok stays true and the message file still
    // opens.
    return ok && !GubbefsDOffen && MeldOffen &&
           keys.Showing("Es existiert keine Befehlsdatei!") == 1;
  }));
  EXPECT_TRUE(test::InBoundedChild([] {
    test::ScreenAtKey keys;
    bool ok = true;
    ModemAusgabeWerteEinlesen(1, ok);
    return !ok && keys.Showing("existiert nicht.") == 1;
  }));
}

TEST_F(AusdruckInitTest, MessageFileOfAnotherYearLeavesTheMessagesOut) {
  Put("S007Z005.BEF", "#BEF 7 5 1\n");
  Put("S007Z005.MLD", "9997 4\n1 Hallo\n");
  test::ScreenAtKey keys;
  bool ok = false;
  AusdruckInit(ok);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(MeldOffen);
  // The files' numbers disagree, which is shown once; the run goes on without messages.
  EXPECT_EQ(keys.Showing("stimmen nicht überein."), 1);
}

TEST_F(AusdruckInitTest, MissingMessageFileAsksAndMissingOrdersFileIsShown) {
  Put("S007Z005.BEF", "#BEF 7 5 1\n");
  {
    test::KeyRecorder keys({CharKey('n')});
    bool ok = true;
    // Answering 'n' stops the run; 'j' goes on with NurDerStartzug set and no message file.
    AusdruckInit(ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(keys.Showed(0, "Wollen Sie dennoch mit AUSDRUCK fortfahren? (j/N)"));
    EXPECT_FALSE(NurDerStartzug);
  }
  test::KeyRecorder keys({CharKey('j')});
  bool ok = false;
  AusdruckInit(ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(NurDerStartzug);
  EXPECT_FALSE(MeldOffen);

  platform::Erase(Path("S007Z005.BEF"));
  ResetDrucke();
  test::ScreenAtKey fehlt;
  // A missing orders file is shown once, yet ok stays true.
  AusdruckInit(ok);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(GubbefsDOffen);
  EXPECT_EQ(fehlt.Showing("Es existiert keine Befehlsdatei!"), 1);
}


// The whole screen, characters and colours, and the cursor.
std::string Bild() {
  std::string s;
  for (int y = 1; y <= 25; ++y) {
    s += platform::RowText(y);
    for (int x = 1; x <= 80; ++x) s += static_cast<char>(platform::AttrAt(x, y));
  }
  return s + std::to_string(platform::WhereX()) + "," + std::to_string(platform::WhereY());
}

// The print order before each report: the tagged tribes' numbers, each
// followed by a blank, a new row where a number would reach column 80,
// the tribe being printed in its brighter colour; in a narrower window the
// screen library's own wrapping on top. The same screen as writing every
// number by itself.
TEST_F(AusdruckTest, PrintOrderBreaksItsRowsAsNumberByNumber) {
  // 300 tribes; every seventh from 3 on (3, 10, 17 and so on) is left untagged.
  Welt(20, 20, 300);
  for (int sp = 1; sp <= 300; ++sp) {
    if (sp % 7 != 3) SetzeSpSch(sp, Getagged);
  }
  Druckreihenfolgeinitialisierung();
  for (const int breite : {80, 37}) {
    SCOPED_TRACE(breite);
    platform::ResetScreen();
    platform::ResetCrt();
    // The same window and colour go before both the showing under test and the reference.
    platform::Window(1, 1, breite, 25);
    platform::TextAttr = 0x17;
    platform::Write("Vorher");
    ZeigeDruckreihenfolge(150);
    const std::string gezeigt = Bild();

    platform::ResetScreen();
    platform::ResetCrt();
    platform::Window(1, 1, breite, 25);
    platform::TextAttr = 0x17;
    platform::Write("Vorher");
    platform::WriteLn("*** Druckreihenfolge: ");
    for (int sp = 1; sp <= 300; ++sp) {
      if (sp % 7 == 3) continue;
      const std::string nr = std::to_string(sp);
      // A number goes to a new row when its last digit would reach column 80. At column 78, for
      // example, a three-digit number would end at 80, so it starts the next row. In the 37-column
      // window the rows end at the window's edge through the screen library's wrapping instead.
      if (platform::WhereX() + static_cast<int>(nr.size()) - 1 >= 80) platform::WriteLn();
      // Tribe 150, the one being printed, has the brighter attribute; its trailing blank has the
      // normal one.
      platform::TextAttr = sp == 150 ? 0x1F : 0x17;
      platform::Write(nr);
      platform::TextAttr = 0x17;
      platform::Write(" ");
    }
    platform::WriteLn();
    EXPECT_TRUE(gezeigt == Bild());
    if (breite == 80) {
      // 298, 299 and 300 are all tagged, so the last row in full width ends with them.
      EXPECT_NE(gezeigt.find("298 299 300 "), std::string::npos);
    }
  }
}

// The print order shown again and again as a run shows it, in windows that
// scroll it many times over: after every showing the screen is that of
// writing every number by itself, whatever the window held before (other
// colours, text in its last column) and wherever the cursor stood.
TEST_F(AusdruckTest, PrintOrderShownBeforeEachReportIsTheScreenOfNumberByNumber) {
  Welt(32, 32, 1024);
  Druckreihenfolgeinitialisierung();
  // Writes the order as the reference sees it, following DruckRf and skipping numbers above 1024
  // and untagged tribes.
  auto einzeln = [](int hell) {
    platform::WriteLn("*** Druckreihenfolge: ");
    for (int j = 1; j <= 1024; ++j) {
      const int sp = DruckRf[j];
      if (sp > 1024 || !LiesSpSch(sp, Getagged)) continue;
      const std::string nr = std::to_string(sp);
      if (platform::WhereX() + static_cast<int>(nr.size()) - 1 >= 80) platform::WriteLn();
      platform::TextAttr = sp == hell ? 0x1F : 0x17;
      platform::Write(nr);
      platform::TextAttr = 0x17;
      platform::Write(" ");
    }
    platform::WriteLn();
  };
  struct Fenster {
    int x1, y1, x2, y2;
  };
  // The brightened tribe of each showing: the first and last shown, one in
  // a row reaching the last column, one that is not tagged, one in a row
  // ended before it, then a run of them (in the narrow window some are cut
  // by its edge).
  std::vector<int> helle = {1, 1024, 999, 5, 12, 1000, 77};
  for (int sp = 200; sp < 240; ++sp) helle.push_back(sp);
  // Descending (full rows of four digits first) and mixed orders; most
  // tribes tagged (many more rows than the window), or a few rows' worth.
  for (const auto& [gemischt, wenige] : {std::pair{false, false}, std::pair{true, false},
                                        std::pair{false, true}}) {
    for (int j = 1; j <= 1024; ++j) {
      // Descending sets DruckRf[j] to 1025-j, so DruckRf[1] is 1024. The mixed order keeps j where
      // j is not a multiple of 3.
      DruckRf[j] = static_cast<int16_t>(gemischt && j % 3 != 0 ? j : 1025 - j);
      // The few-rows case tags only 961 to 1024; otherwise every tribe is tagged except those
      // where j mod 13 is 5.
      if ((wenige ? j > 960 : j % 13 != 5)) {
        SetzeSpSch(j, Getagged);
      } else {
        LoescheSpSch(j, Getagged);
      }
    }
    // The windows include one reaching row 26, a two-row window at the bottom, and a narrow window
    // that cuts numbers at its edge.
    for (const Fenster f : {Fenster{1, 1, 80, 25}, Fenster{1, 5, 80, 12}, Fenster{1, 1, 80, 26},
                            Fenster{3, 2, 61, 20}, Fenster{30, 3, 49, 10}, Fenster{1, 24, 80, 25}}) {
      SCOPED_TRACE(std::to_string(gemischt) + std::to_string(wenige) + ": " +
                   std::to_string(f.x1) + "," + std::to_string(f.y1) + "-" +
                   std::to_string(f.x2) + "," + std::to_string(f.y2));
      const int hoehe = f.y2 - f.y1 + 1;
      // The cursor starts in the first row, the second-to-last row or the last row of the window.
      for (const int zeile : {1, hoehe - 1, hoehe}) {
        SCOPED_TRACE(zeile);
        // Every cell of the screen written in another colour, then the
        // cursor in the window.
        auto vorher = [&] {
          platform::ResetScreen();
          platform::ResetCrt();
          platform::Window(1, 1, 80, 26);
          platform::TextAttr = 0x4E;
          for (int y = 1; y <= 25; ++y) {
            platform::GotoXY(1, y);
            platform::Write(std::string(80, static_cast<char>('a' + y)));
          }
          platform::Window(f.x1, f.y1, f.x2, f.y2);
          platform::GotoXY(3, zeile);
          platform::TextAttr = 0x17;
        };
        vorher();
        std::vector<std::string> gezeigt;
        // The showings follow one another without a reset, so each starts where the last one left
        // the screen and cursor.
        for (const int hell : helle) {
          ZeigeDruckreihenfolge(hell);
          gezeigt.push_back(Bild());
        }
        // The reference replays the same sequence from the same starting screen and must match
        // after every showing.
        vorher();
        for (std::size_t k = 0; k < helle.size(); ++k) {
          einzeln(helle[k]);
          EXPECT_TRUE(gezeigt[k] == Bild()) << "showing " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace gub
