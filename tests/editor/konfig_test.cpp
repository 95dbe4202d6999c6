// The editor's configuration: QX.KFG lines and its round trip, the .DVE
// file, the directories, file names and the options dialogs' ranges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/glob.h"
#include "editor/konf.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/scoped_env.h"
#include "platform/system.h"
#include "support/bounded_child.h"
#include "support/key_recorder.h"
#include "support/temp_dir.h"
#include "ui/dialog_support.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/rechner.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub::test {
namespace {

// TRB is saved in SetUp and restored in TearDown because Defaults does not reset it, while reading
// a configuration does change it (TRB.DisplayAtt becomes 42 in EveryKeyRoundTrips).
class KonfigTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Defaults();
    savedTRB_ = TRB;
  }
  void TearDown() override {
    Defaults();
    TRB = savedTRB_;
    TempDirTest::TearDown();
  }
  // Resets every module's globals and points KfgName back at the bare "QX.KFG", so each case
  // starts from the same defaults, e.g. RechterRand 70 and TabSchrittWeite 8.
  static void Defaults() {
    ResetEditorGlob();
    ResetWindows();
    ResetMenue();
    ResetInp();
    ResetHelp();
    ResetListTool();
    StzToolUnitInit();
    EnvPfad = "";
    KfgName = "QX.KFG";
    DefaultExtAnhaengen = true;
  }

  // Reads a QX.KFG of the lines (LF ends); every message is answered with
  // Esc and counted.
  int Read(const std::string& bytes) {
    Put("QX.KFG", bytes);
    KfgName = Path("QX.KFG");
    ScreenAtKey keys;
    // Konfdateiladen returns 0 even when it showed messages, e.g. for a wrong version line; the
    // message count is the return value instead.
    EXPECT_EQ(Konfdateiladen(), 0);
    return static_cast<int>(keys.Waits());
  }

  TRBeschrTyp savedTRB_{};
};

// The only version line accepted: "V 1.00", or no version line at all, gives one message and no
// key is read.
const std::string kVersion = "Konfiguration V 2.00\n";

TEST_F(KonfigTest, LinesOfTheConfigurationFile) {
  struct Case {
    const char* what;
    std::string file;
    std::function<bool()> holds;
    // Most cases expect no message, so 0 is the default.
    int messages = 0;
  };
  // A reference, so the lambdas read EdKfg as it stands after each Read.
  const EdKfgTyp& k = EdKfg;
  // The defaults tell several cases apart. "RechterRand = 60" has a blank before '=' and leaves
  // the default 70, as an unknown key does. "WordWrap=" changes nothing while "Maske=" empties the
  // mask. "wahr" is no Boolean true, so DoppelPos1 stays false. 65000 is accepted for RechterRand
  // in kAlle, while 70000 keeps 60 with a message.
  const std::vector<Case> cases = {
      {"wordwrap=ja switches word wrap on", kVersion + "wordwrap=ja\n", [&] { return k.WordWrap; }},
      {"WordWrap=nein switches it off", kVersion + "WordWrap=+\nWordWrap=nein\n",
       [&] { return !k.WordWrap; }},
      {"WordWrap= changes nothing", kVersion + "WordWrap=+\nWordWrap=\n",
       [&] { return k.WordWrap; }},
      {"Maske= empties the mask", kVersion + "Maske=\n", [&] { return k.Maske.empty(); }},
      {"the last of two lines wins", kVersion + "RechterRand=60\nRechterRand=75\n",
       [&] { return k.RechterRand == 75; }},
      {"comments and a blank before '='",
       kVersion + "# RechterRand=60\n; x=1\nRechterRand = 60\n#RechterRand=61\n",
       [&] { return k.RechterRand == 70; }},
      {"a key without '='", kVersion + "RechterRand\n", [&] { return k.RechterRand == 70; }},
      {"an unknown key", kVersion + "Rechterrandx=5\n", [&] { return k.RechterRand == 70; }},
      {"TabSchrittweite=0 counts as 1", kVersion + "TabSchrittweite=0\n",
       [&] { return k.TabSchrittWeite == 1; }},
      {"TabSchrittweite=500 counts as 100", kVersion + "TabSchrittweite=500\n",
       [&] { return k.TabSchrittWeite == 100; }},
      {"the value taken as it stands behind the first '='", kVersion + "Kopfzeile=== @S ==\n",
       [&] { return k.Kopfzeile == "== @S =="; }},
      {"a text cut to its width", kVersion + "DefaultExtension=.TEXT\n",
       [&] { return k.DefaultExt == ".TEX"; }},
      {"Scrollsprung held in 1..80", kVersion + "Scrollsprung=200\n",
       [&] { return k.Scrollsprung == 80; }},
      {"Grafikkarte held in 0..2", kVersion + "Grafikkarte=7\n",
       [&] { return k.Grafikkarte == 2; }},
      {"ScrollwarteZeit held in 0..32767", kVersion + "Scrollwartezeit=40000\n",
       [&] { return k.ScrollwarteZeit == 32767; }},
      {"a number beyond its type keeps the old value, with a message",
       kVersion + "RechterRand=60\nRechterRand=70000\n", [&] { return k.RechterRand == 60; }, 1},
      {"an attribute beyond 255", kVersion + "EditorTextAttr=256\n",
       [&] { return k.EditorTextAttr == 7; }, 1},
      {"a 32-bit number below 0", kVersion + "Seitenlänge=-70000\n",
       [&] { return k.Seitenlaenge == -70000; }},
      {"Booleans: TRUE, + and JA in any case", kVersion + "DVEFrage=true\nPickfrage=Ja\nDoppelPos1=wahr\n",
       [&] { return k.DVEFrage && k.Pickquestion && !k.DoppelPos1; }},
      {"the list colours follow the menu colours", kVersion + "MenueTextAttr=3\nMenueBalkenAttr=31\n",
       [&] {
         // 11 is 3 with the value-8 bit set, and 23 is 31 with that bit cleared; BarCursorAttr
         // itself takes MenueBalkenAttr unchanged.
         return BarCursorAttr == 31 && ListMenueConfig.NormalMenueAttr == 3 &&
                ListMenueConfig.HighLightAttr == 11 && ListMenueConfig.BarCursorAttr == 31 &&
                ListMenueConfig.HighLightBarCursorAttr == 23;
       }},
      {"a wrong version line: nothing read", "Konfiguration V 1.00\nWordWrap=+\n",
       [&] { return !k.WordWrap; }, 1},
      {"no version line", "WordWrap=+\n", [&] { return !k.WordWrap; }, 1},
  };
  // Defaults first, because the lambdas check absolute values such as 70.
  for (const Case& c : cases) {
    Defaults();
    EXPECT_EQ(Read(c.file), c.messages) << c.what;
    EXPECT_TRUE(c.holds()) << c.what;
  }
  // A missing file gives a non-zero result.
  KfgName = Path("FEHLT.KFG");
  EXPECT_NE(Konfdateiladen(), 0);
}

TEST_F(KonfigTest, WrongVersionIsReported) {
  Put("QX.KFG", "Konfiguration V 1.00\n");
  KfgName = Path("QX.KFG");
  ScreenAtKey keys;
  Konfdateiladen();
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Text().find("Falsche Konfigurationsversion."), std::string::npos);
}

// Every key in the writer's form with a value other than its default.
const std::string kAlle =
    "Konfiguration V 2.00\n"
    "InsertMode=-\nAutoTab=-\nTabSchrittweite=4\nAutoUnindent=-\nAutoindent=-\n"
    "DirektIndent=+\nWindowTextAttr=30\nWindowRahmenAttr=31\nMenueTextAttr=32\n"
    "MenueBalkenAttr=33\nMaske=*.TXT\nPickdatei=MEIN.PCK\nRechterRand=65000\n"
    "RightJustify=+\nEditorTextAttr=34\nStatuszeilenTextAttr=35\nSeitenlänge=-70000\n"
    "SeitenvorschubBildschirm=--\nSeitenvorschubDisk=\nSeitenvorschubDrucker=12 13\n"
    "Zeilenvorschub=10\nKopfzeile== @S =\nFußzeile=Seite @N\nKopflänge=3\n"
    "Fußlänge=100000\nDruckziel=2\nBlockmarkenÜberschreiben=-\nUserKastenrahmen=+-+|+-\n"
    "Scrollwartezeit=300\nWordwrap=+\nEingabeTextAttr=36\nBlockTextAttr=37\n"
    "KeineSteuerzeichenSpeichern=+\nRohtextSpeichern=+\nSteuerzeichenAttr=38\n"
    "MarkenAttr=39\nEinleitungszeichenNumerisch=$\nGrafikkarte=2\nScrollsprung=80\n"
    "LinkerDruckerrand=255\nStatusStatus=+\nBAKSpeichern=-\nDVEAnlegen=+\nPickfrage=+\n"
    "RechnerErgebnisAttr=40\nRechnerSpeicherAttr=41\nRechnerDisplayAttr=42\nDVEFrage=+\n"
    "DefaultExtension=.TXT\nDVEExtension=.BEF .TXT\nFußzeileAufLetzterSeite=+\n"
    "KopfzeileAufErsterSeite=+\nHilfeVerweisAttr=43\nHilfeBalkenAttr=44\nDoppelPos1=+\n"
    "ScrollPos1Zwang=+\nMenueInaktivAttr=45\nBilddruckjustage=46\nMonitoring=-\n"
    "TextEndeAnzeigen=+\nTextEndeString=== ENDE ==\nTextEndeAttr=47\n"
    "ErsteLeerzeilenUnterdrücken=-\nSchusterjungeBerücksichtigen=-\nMittigerCursorzwang=+\n"
    "DatumKonfiguration=JJJJ-mm-tt\nMarkeninsertMode=-\nZeilenschluß=10\nDateischluß=26\n"
    "HistorySpeichern=+\nCtrl-L-Modus=+\nKonfigurationSpeichern=+\n"
    "ErfolgloseMaskenÜbernehmen=+\nLautesDateiNichtGefunden=+\n";

// Reading kAlle and writing it again must give identical bytes, so the writer's key order,
// spelling and value form match this string line for line. The checks in between show values
// reaching other modules' globals (NormWindow, TRB, HelpAttr, SteuerAttr, ReadStrTextAttr).
TEST_F(KonfigTest, EveryKeyRoundTrips) {
  EXPECT_EQ(Read(kAlle), 0);
  EXPECT_FALSE(EdKfg.Autoindent);
  EXPECT_EQ(EdKfg.Kopfzeile, "= @S =");
  EXPECT_EQ(NormWindow.RahmenAtt, 31);
  EXPECT_EQ(TRB.DisplayAtt, 42);
  EXPECT_EQ(HelpAttr.VerweisAttr, 43);
  EXPECT_EQ(SteuerAttr, 38);
  EXPECT_EQ(ReadStrTextAttr, 36);
  KfgName = Path("NEU.KFG");
  bool ok = false;
  Konfdateispeichern(ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Get("NEU.KFG"), kAlle);
  int lines = 0;
  // Counts the newlines: the version line plus 74 keys, so a key the writer adds or drops shows
  // here.
  for (char ch : kAlle) lines += ch == '\n';
  EXPECT_EQ(lines, 75);  // the version and 74 keys
}

TEST_F(KonfigTest, TheDefaultsAsWritten) {
  KfgName = Path("QX.KFG");
  bool ok = false;
  Konfdateispeichern(ok);
  const std::string bytes = Get("QX.KFG");
  // Each fragment starts or ends with "\n", so it only matches whole lines.
  for (const char* line :
       {"Konfiguration V 2.00\nInsertMode=+\nAutoTab=+\nTabSchrittweite=8\n",
        "\nSeitenvorschubBildschirm=********************** SEITENVORSCHUB **********************\n",
        "\nKopfzeile=- @S -\n", "\nScrollwartezeit=1\nWordwrap=-\n", "\nMarkenAttr=247\n",
        "\nZeilenschluß=13 10\nDateischluß=\n", "\nLautesDateiNichtGefunden=-\n"}) {
    EXPECT_NE(bytes.find(line), std::string::npos) << line;
  }
  // The default file reads back without a message and is written again byte for byte.
  EXPECT_EQ(Read(bytes), 0);
  Konfdateispeichern(ok);
  EXPECT_EQ(Get("QX.KFG"), bytes);
}

TEST_F(KonfigTest, AFailedWriteIsReported) {
  // The directory FEHLT does not exist, so the write fails: ok becomes false and one message is
  // shown.
  KfgName = Path("FEHLT/QX.KFG");
  ScreenAtKey keys;
  bool ok = true;
  Konfdateispeichern(ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(keys.Waits(), 1u);
  EXPECT_NE(keys.At(0).Text().find("Speichern gescheitert."), std::string::npos);
}

TEST_F(KonfigTest, PrintSettingsFile) {
  EdKfgTyp& k = EdKfg;
  k.RechterRand = 60;
  k.Seitenlaenge = 72;
  k.Kopfzeile = "Kopf @S";
  k.Fusszeile = "";
  k.Kopflaenge = 2;
  k.Fusslaenge = 3;
  k.LinkerDruckerRand = 5;
  k.FussAufLetzterSeite = true;
  // The .DVE goes beside the text, with .TXT replaced. Its lines are RechterRand, Seitenlaenge,
  // Kopfzeile, Fusszeile, Kopflaenge, Fusslaenge, an empty seventh line, LinkerDruckerRand,
  // FussAufLetzterSeite, KopfAufErsterSeite and the control-code table name.
  DVESpeichern(Path("BRIEF.TXT"));
  EXPECT_EQ(Get("BRIEF.DVE"), "60\n72\nKopf @S\n\n2\n3\n\n5\nTRUE\nFALSE\nQX.STZ\n");
  Defaults();
  DVELaden(Path("BRIEF.TXT"));
  EXPECT_EQ(k.RechterRand, 60);
  EXPECT_EQ(k.Seitenlaenge, 72);
  EXPECT_EQ(k.Kopfzeile, "Kopf @S");
  EXPECT_EQ(k.Fusszeile, "");
  EXPECT_EQ(k.Kopflaenge, 2);
  EXPECT_EQ(k.Fusslaenge, 3);
  EXPECT_EQ(k.LinkerDruckerRand, 5);
  EXPECT_TRUE(k.FussAufLetzterSeite);
  EXPECT_FALSE(k.KopfAufErsterSeite);

  // Only "TRUE" counts; empty and out-of-range numbers keep the value.
  Defaults();
  // Traced: the empty first line keeps RechterRand 70, and 70000 is taken for Seitenlaenge. 300
  // for LinkerDruckerRand keeps 0, and lower-case "true" leaves FussAufLetzterSeite false.
  Put("NOTIZ.DVE", "\n70000\nK\nF\n1\n1\n\n300\ntrue\nTRUE\n\n");
  // A name without an extension still finds NOTIZ.DVE.
  DVELaden(Path("NOTIZ"));
  EXPECT_EQ(k.RechterRand, 70);
  EXPECT_EQ(k.Seitenlaenge, 70000);
  EXPECT_EQ(k.LinkerDruckerRand, 0);
  EXPECT_FALSE(k.FussAufLetzterSeite);
  EXPECT_TRUE(k.KopfAufErsterSeite);

  // Not beside the text: from the user directory.
  Defaults();
  // No /nirgends/NOTIZ.DVE exists, so the NOTIZ.DVE written above is found through EnvPfad and its
  // Kopfzeile "K" is taken.
  EnvPfad = dir_ + "/";
  DVELaden("/nirgends/NOTIZ.TXT");
  EXPECT_EQ(k.Kopfzeile, "K");
  // Neither: nothing changes.
  Defaults();
  // ANDERS.DVE is in neither place, so the default Kopfzeile "- @S -" stays.
  DVELaden("/nirgends/ANDERS.TXT");
  EXPECT_EQ(k.Kopfzeile, "- @S -");
}

// A received game directory may hold a .DVE whose control-code table is a
// device or a pipe: its settings are taken, the table is refused at once and
// the one loaded stays.
TEST_F(KonfigTest, AControlCodeTableThatIsNoFileIsRefused) {
  // A named pipe with no writer: opening it to read would block, and /dev/zero never ends, so the
  // table must be refused without reading it.
  ASSERT_EQ(mkfifo(Path("ROHR.STZ").c_str(), 0600), 0);
  for (const std::string& tabelle : {std::string("/dev/zero"), Path("ROHR.STZ")}) {
    Defaults();
    // One line in Steuerliste beforehand; the case expects exactly that one line afterwards.
    AppendLine(Steuerliste, "ALT 1");
    Put("S001Z001.DVE", "60\n72\nKopf\n\n2\n3\n\n5\nTRUE\nFALSE\n" + tabelle + "\n");
    // The check runs through InBoundedChild and passes only if the lambda returns true. It needs
    // the settings taken, StzName still "QX.STZ", Steuerliste unchanged and no message shown.
    EXPECT_TRUE(InBoundedChild([this] {
      ScreenAtKey keys;
      DVELaden(Path("S001Z001.TXT"));
      return EdKfg.RechterRand == 60 && EdKfg.Kopfzeile == "Kopf" && StzName == "QX.STZ" &&
             CountLines(Steuerliste) == 1 && keys.Waits() == 0;
    })) << tabelle;
  }
}

TEST_F(KonfigTest, AFailedPrintSettingsWriteIsReported) {
  ScreenAtKey keys;
  DVESpeichern(Path("FEHLT/BRIEF.TXT"));
  // The message names the .DVE path, not the text's, and is shown exactly once.
  EXPECT_EQ(keys.Showing("Konnte nicht " + Path("FEHLT/BRIEF.DVE") + " anlegen."), 1);
}

TEST_F(KonfigTest, DirectoriesFromTheEnvironment) {
  struct Case {
    const char* what;
    // nullopt means the variable is unset.
    std::optional<std::string> qxu, qxf;
    std::string env, prog;
  };
  const std::string p = platform::ProgramDirectory() + "/";
  // QXU gives EnvPfad; otherwise a non-empty QXF gives it, else the program directory. QXF alone
  // gives Programmpfad. A trailing "/" is added where missing and not doubled.
  const std::vector<Case> cases = {
      {"neither", std::nullopt, std::nullopt, p, p},
      {"QXF only: both", std::nullopt, "/opt/qx", "/opt/qx/", "/opt/qx/"},
      {"QXU and QXF", "/home/gm/qx/", "/opt/qx", "/home/gm/qx/", "/opt/qx/"},
      {"QXU only", "/home/gm", std::nullopt, "/home/gm/", p},
      {"an empty QXU counts as unset", "", "/opt/qx", "/opt/qx/", "/opt/qx/"},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    env.Set("QXU", c.qxu);
    env.Set("QXF", c.qxf);
    Pfadebestimmen();
    EXPECT_EQ(EnvPfad.str(), c.env) << c.what;
    EXPECT_EQ(Programmpfad.str(), c.prog) << c.what;
  }
}

TEST_F(KonfigTest, FileNamesOnlyTheNamePartUpperCased) {
  EdKfg.DefaultExt = ".TXT";
  // Blanks are trimmed and only the name part is upper-cased. The default extension is added only
  // where the name has none.
  EXPECT_EQ(Dateinamenformat("  /tmp/spiel/befehle  "), "/tmp/spiel/BEFEHLE.TXT");
  EXPECT_EQ(Dateinamenformat("/tmp/spiel/s001z002.bef"), "/tmp/spiel/S001Z002.BEF");
  DefaultExtAnhaengen = false;
  // The dot in "spiel.d" is in a directory, so it does not count as an extension.
  EXPECT_EQ(Dateinamenformat("/tmp/spiel.d/brief"), "/tmp/spiel.d/BRIEF");
  // A name of blanks only gives "".
  EXPECT_EQ(Dateinamenformat("   "), "");
}

TEST_F(KonfigTest, TheMenuSavesAndLoadsANamedFile) {
  EdKfg.WordWrap = true;
  {
    // "Speichern": the name asked for (the given one completed), written,
    // and the menu closes.
    KeyRecorder keys(Chars("s" + Path("mein") + "\r"));
    Konfiguration();
    // Every key was used and no further wait followed, so the menu closed after the save.
    EXPECT_EQ(keys.Used(), keys.Waits());
  }
  // The file is MEIN, with no extension added, and KfgName now points at it.
  ASSERT_TRUE(Exists("MEIN"));
  EXPECT_NE(Get("MEIN").find("\nWordwrap=+\n"), std::string::npos);
  EXPECT_EQ(KfgName.str(), Path("MEIN"));
  Defaults();
  {
    // "l" loads the named file; Esc then closes the menu.
    KeyRecorder keys(Chars("l" + Path("MEIN") + "\r\x1B"));
    Konfiguration();
  }
  EXPECT_TRUE(EdKfg.WordWrap);
}

TEST_F(KonfigTest, TheDialogsTakeOnlyTheirRanges) {
  struct Case {
    const char* what;
    void (*dialog)();
    std::vector<platform::DosKey> keys;
    std::function<bool()> holds;
  };
  // Defaults matter here: a refused entry leaves TabSchrittWeite at 8 and Scrollsprung at 10.
  const EdKfgTyp& k = EdKfg;
  // The number field is as wide as its range: a typed 0 or a too long
  // number cannot pass it.
  const std::vector<Case> cases = {
      {"tab width 1..100: 0 is refused", Editieroptionen, Chars("a0\r\x1B\x1B\x1B"),
       [&] { return k.TabSchrittWeite == 8; }},
      {"tab width 1..100: 100", Editieroptionen, Chars("a100\r\x1B"),
       [&] { return k.TabSchrittWeite == 100; }},
      {"scroll step 1..80: 81 refused", Editieroptionen, Chars("c81\r\x1B\x1B\x1B"),
       [&] { return k.Scrollsprung == 10; }},
      {"scroll step 1..80: 80", Editieroptionen, Chars("c80\r\x1B"),
       [&] { return k.Scrollsprung == 80; }},
      {"a toggle", Editieroptionen, Chars("u\x1B"), [&] { return k.WordWrap; }},
      {"the adapter steps 0, 1, 2, 0", SonstigeOptionen,
       Ext(platform::kbDown, false) + Ext(platform::kbDown) + Ext(platform::kbDown) +
           Ext(platform::kbDown) + Ext(platform::kbDown) + Chars("\r\r\x1B"),
       [&] { return k.Grafikkarte == 2; }},
  };
  for (const Case& c : cases) {
    Defaults();
    // AnswerEsc answers any wait after the listed keys with Esc, so a dialog still open cannot
    // hang the case.
    KeyRecorder keys(c.keys, KeyRecorder::WhenDone::AnswerEsc);
    c.dialog();
    EXPECT_TRUE(c.holds()) << c.what;
  }
}

}  // namespace
}  // namespace gub::test
