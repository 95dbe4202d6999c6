// The editor shell on files: loading with names and masks, saving with
// backups, the save question, the pick list and its file, the shell's
// start and quit, its command line, history and resource files.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "editor/dateien.h"
#include "editor/edglob.h"
#include "editor/edcomm.h"
#include "editor/glob.h"
#include "editor/historie.h"
#include "editor/konf.h"
#include "editor/pickliste.h"
#include "editor/shell.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/scoped_env.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "support/bounded_child.h"
#include "support/huge_file.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "support/temp_dir.h"
#include "ui/dirwahl.h"
#include "ui/druckjob.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub::test {
namespace {

using Keys = std::vector<platform::DosKey>;

Keys K(const std::string& s) {
  Keys keys;
  for (char c : s) keys.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  return keys;
}
Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const Keys kEsc = K("\x1B");
const Keys kEnter = K("\r");
const Keys kAltX = {platform::ExtKey(45)};
// Leaves the editor and chooses "Quit" in the main menu.
const Keys kQuit = kEsc + kAltX;

class HuelleTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetEditorGlob();
    ResetEdComm();
    StzToolUnitInit();
    QxEdGlobUnitInit();
    ResetPickliste();
    ResetDateien();
    ResetHistorie();
    DefaultExtAnhaengen = true;
    env_.Set("QXU", dir_);
    env_.Set("QXF", dir_);
    Put("QX.HLP", "");
    old_ = platform::GetDir();
    platform::ChDir(dir_);
    platform::SetCommandLine({"gub"});
  }
  void TearDown() override {
    if (HasFailure()) {
      std::cerr << ScreenText();
      if (rec_ && rec_->Waits() > 0) std::cerr << "--- first wait:\n" << rec_->At(0).Text();
    }
    platform::SetFileFaultHook(SkipFlushesToDisk);
    ResetDateien();
    ResetHistorie();
    EraseList(AltCharListe);
    EraseList(KlappListe);
    ResetPickliste();
    ResetEditorGlob();
    StzToolUnitInit();
    platform::SetCommandLine({"gub"});
    platform::ChDir(old_);
    TempDirTest::TearDown();
  }

  void Run(const Keys& keys, const std::string& name, int32_t x = 1, int32_t y = 1,
           int32_t z = 1, bool pick = true, bool cmd = false) {
    Keys_(keys);
    QXHuelle(cmd, name, x, y, z, pick);
  }
  // The old script's source goes before the new one comes.
  void Keys_(const Keys& keys) {
    rec_.reset();
    rec_ = std::make_unique<KeyRecorder>(keys);
  }
  void SetText(const std::vector<std::string>& lines) {
    EraseList(T);
    for (const std::string& l : lines) AppendLine(T, l);
    SetupTextListe(T);
  }
  bool Showed(const std::string& text) const { return rec_->Showing(text) > 0; }

  ScopedEnv env_;
  std::string old_;
  std::unique_ptr<KeyRecorder> rec_;
};

// ---- QX.PCK ------------------------------------------------------------------------------

// One record by its offsets: length byte and characters, little-endian words.
std::string Satz(const std::string& name, const std::string& pfad, int x, int y, int z,
                 const std::string& kz, const std::string& fz, int kl, int fl, int sl) {
  std::string r(619, '\0');
  auto text = [&r](std::size_t at, const std::string& s) {
    r[at] = static_cast<char>(s.size());
    r.replace(at + 1, s.size(), s);
  };
  auto word = [&r](std::size_t at, int v) {
    r[at] = static_cast<char>(v & 0xFF);
    r[at + 1] = static_cast<char>(v >> 8);
  };
  text(0, name);
  text(15, pfad);
  word(95, x);
  word(97, y);
  word(99, z);
  text(101, kz);
  text(357, fz);
  word(613, kl);
  word(615, fl);
  word(617, sl);
  return r;
}

TEST_F(HuelleTest, APickFileOfSixteenRecordsRoundTrips) {
  std::string golden = Satz("BRIEF.TXT", "/home/gm/", 3, 12, 40000, "- @S -", "Fuß", 2, 1, 66) +
                       Satz("S001Z002.BEF", "/spiel/", 1, 1, 65535, "", "", 0, 0, 72);
  for (int i = 2; i < 16; ++i) golden += Satz("", "", 1, 1, 1, "", "", 0, 0, 0);
  ASSERT_EQ(golden.size(), 9904u);
  Put("QX.PCK", golden);
  Pickladen();
  EXPECT_EQ(Picklist[0].Name.str(), "BRIEF.TXT");
  EXPECT_EQ(Picklist[0].Pfad.str(), "/home/gm/");
  EXPECT_EQ(Picklist[0].zk, 40000);  // beyond 32767
  EXPECT_EQ(Picklist[0].FZ.str(), "Fuß");
  EXPECT_EQ(Picklist[1].zk, 65535);
  EXPECT_EQ(Picklist[1].SL, 72);
  EXPECT_EQ(PickAnzahl(), 2);
  platform::Erase(Path("QX.PCK"));
  EXPECT_TRUE(Pickspeichern());
  EXPECT_EQ(Get("QX.PCK"), golden);

  UpdatePick(1, 1, 70000);  // a cursor beyond 16 bits is stored as 65535
  EXPECT_EQ(PicklistBytes().substr(99, 2), std::string("\xFF\xFF"));
}

TEST_F(HuelleTest, PickMovesKeepEntriesAndDropTheOldest) {
  for (int i = 1; i <= 16; ++i) Insertpick("/d/T" + std::to_string(i) + ".TXT");
  EXPECT_EQ(PickName(1), "/d/T16.TXT");
  EXPECT_EQ(PickName(16), "/d/T1.TXT");
  Picklist[4].zk = 99;  // entry 5 is T12
  Insertpick("/d/T12.TXT");
  EXPECT_EQ(PickName(1), "/d/T12.TXT");
  EXPECT_EQ(Picklist[0].zk, 99);
  EXPECT_EQ(PickName(2), "/d/T16.TXT");
  EXPECT_EQ(PickName(5), "/d/T13.TXT");
  EXPECT_EQ(PickName(6), "/d/T11.TXT");
  Insertpick("/d/NEU.TXT");  // a 17th drops the oldest
  EXPECT_EQ(PickName(1), "/d/NEU.TXT");
  EXPECT_EQ(PickName(16), "/d/T2.TXT");
  Deletepick(3);
  EXPECT_EQ(PickName(3), "/d/T15.TXT");
  EXPECT_TRUE(Picklist[15].Name.empty());
  EXPECT_EQ(Picklist[15].zk, 1);

  // The same name in two directories is two texts.
  ResetPickliste();
  Insertpick("/a/TEXT.TXT");
  Picklist[0].zk = 50;
  Insertpick("/b/TEXT.TXT");
  EXPECT_EQ(PickName(1), "/b/TEXT.TXT");
  EXPECT_EQ(Picklist[0].zk, 1);
  EXPECT_EQ(PickName(2), "/a/TEXT.TXT");
  EXPECT_EQ(Picklist[1].zk, 50);
  // Names that do not fit an entry are not entered.
  Insertpick("/a/EINSEHRLANGERNAME.TXT");
  Insertpick("/" + std::string(80, 'd') + "/A.TXT");
  EXPECT_EQ(PickAnzahl(), 2);
}

TEST_F(HuelleTest, ALongPathShowsItsInnermostDirectories) {
  EXPECT_EQ(ShortenPath("/a/b/KURZ.TXT", 35), "/a/b/KURZ.TXT");
  EXPECT_EQ(ShortenPath("/home/spielleiter/partien/nord/BRIEF.TXT", 35),
            "../partien/nord/BRIEF.TXT");
  const std::vector<std::string> items = [] {
    Insertpick("/x/A.TXT");
    return BuildPickMenue();
  }();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], "A   /x/A.TXT");
  EXPECT_EQ(items[1], "B   Sonstige Dateien");
  EXPECT_EQ(items[2], "C   Pickliste laden");
}

// ---- Names and loading -----------------------------------------------------------------

TEST_F(HuelleTest, NameAnalysisCodes) {
  struct Case {
    std::string input;
    uint16_t code;
    std::string names;
  };
  EdKfg.DefaultExt = ".TXT";
  const std::vector<Case> cases = {
      {"*.txt", 4, "*.TXT"},     {"a.txt b.doc", 16, "A.TXT B.DOC"},
      {"X:\\A.TXT", 8, ""},      {"brief", 0, "BRIEF.TXT"},
      {"/tmp/*/A.TXT", 8, ""},   {"sub/", 4, "*.*"},
  };
  for (const Case& c : cases) {
    std::string dir, names;
    uint16_t code = 99;
    AnalysiereNamen(c.input, dir, names, code);
    EXPECT_EQ(code, c.code) << c.input;
    EXPECT_EQ(names, c.names) << c.input;
    if (c.code != 8) {
      EXPECT_EQ(dir, c.input == "sub/" ? dir_ + "/sub" : dir_) << c.input;
    }
  }
}

TEST_F(HuelleTest, LoadingAMaskOpensTheChooserAndKeepsTheMask) {
  Put("A.TXT", "eins\nzwei\n");
  Put("B.DOC", "x");
  Keys_(kEnter);  // the chooser's first file
  std::string name = "*.TXT";
  bool ok = false;
  LadeMitMaske(name, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Textname.str(), dir_ + "/A.TXT");
  EXPECT_EQ(ListTexts(T), (std::vector<std::string>{"eins", "zwei", ""}));
  EXPECT_EQ(EdKfg.Maske.str(), dir_ + "/*.TXT");
  EXPECT_EQ(PickName(1), dir_ + "/A.TXT");

  Keys_(kEsc);  // "X:\A.TXT" is refused
  name = "X:\\A.TXT";
  LadeMitMaske(name, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Showed("Falsche Angabe von Maske/Name."));
  EXPECT_EQ(Textname.str(), dir_ + "/A.TXT");
}

// ---- Saving ---------------------------------------------------------------------------

TEST_F(HuelleTest, SavingOverAFileKeepsItsBackup) {
  Put("BRIEF.TXT", "alt\n");
  Textname = dir_ + "/BRIEF.TXT";
  SetText({"neu", "zeile"});
  TextGeaendert = true;
  Keys_(kEnter);
  EXPECT_TRUE(Speichern());
  EXPECT_EQ(Get("BRIEF.TXT"), "neu\r\nzeile");
  EXPECT_EQ(Get("BRIEF.BAK"), "alt\n");
  EXPECT_FALSE(TextGeaendert);
  EXPECT_EQ(PickName(1), dir_ + "/BRIEF.TXT");
}

TEST_F(HuelleTest, TheBackupKeepsTheNameOfTheFileSaved) {
  struct Case {
    const char* file;
    const char* oldBackup;  // from an earlier save, in another case; it goes
    const char* backup;
    const char* listing;
  };
  const Case cases[] = {
      {"klein.txt", nullptr, "klein.BAK", "QX.HLP klein.BAK klein.txt"},
      {"Brief.Txt", "BRIEF.BAK", "Brief.BAK", "Brief.BAK Brief.Txt QX.HLP"},
  };
  for (const Case& c : cases) {
    Put(c.file, "alt\n");
    if (c.oldBackup != nullptr) Put(c.oldBackup, "vorher\n");
    Textname = dir_ + "/" + c.file;
    SetText({"neu"});
    Keys_(kEnter);
    EXPECT_TRUE(Speichern()) << c.file;
    EXPECT_EQ(Get(c.backup), "alt\n") << c.file;
    EXPECT_EQ(Listing(), c.listing);
    for (const char* name : {c.file, c.backup}) ::unlink(Path(name).c_str());
  }
}

TEST_F(HuelleTest, TheSaveQuestion) {
  Textname = dir_ + "/B.TXT";
  SetText({"x"});
  TextGeaendert = true;
  bool go = false;
  Keys_(K("n"));
  Notspeichern(go);
  EXPECT_TRUE(go);
  EXPECT_FALSE(Exists("B.TXT"));
  Keys_(kEsc);
  Notspeichern(go);
  EXPECT_FALSE(go);
  EXPECT_FALSE(Exists("B.TXT"));
  Keys_(K("j"));  // the name prompt takes the name at once
  Notspeichern(go);
  EXPECT_TRUE(go);
  EXPECT_EQ(Get("B.TXT"), "x");
}

const char* gFail = nullptr;
int FailAt(const char* what) { return std::strcmp(what, gFail) == 0 ? EIO : -1; }

TEST_F(HuelleTest, ASaveStoppedAtAnyCallKeepsTextFlagAndPickList) {
  for (const char* call : {"open", "write", "fsync", "close", "link", "rename"}) {
    Put("C.TXT", "alt\n");
    Textname = dir_ + "/C.TXT";
    SetText({"neu"});
    TextGeaendert = true;
    Picklist[0].Name = "ANDERS.TXT";
    gFail = call;
    platform::SetFileFaultHook(FailAt);
    Keys_(K("j") + kEsc);
    bool go = true;
    Notspeichern(go);
    platform::SetFileFaultHook(SkipFlushesToDisk);
    EXPECT_FALSE(go) << call;
    EXPECT_TRUE(Showed("Speichern gescheitert.")) << call;
    EXPECT_TRUE(TextGeaendert) << call;
    EXPECT_EQ(ListTexts(T), std::vector<std::string>{"neu"}) << call;
    EXPECT_EQ(Picklist[0].Name.str(), "ANDERS.TXT") << call;
    EXPECT_EQ(Get("C.TXT"), "alt\n") << call;
  }
}

TEST_F(HuelleTest, AQuitWhoseSaveFailsStaysInTheEditor) {
  Put("D.TXT", "alt\n");
  Run(kQuit, "");  // the help file's index is made before the failures begin
  gFail = "rename";
  platform::SetFileFaultHook(FailAt);
  // Typing changes the text; Quit, save "j", the failure's Esc: back in the
  // editor. Then Abbruch, "n": the program ends with the file unchanged.
  Run(K("x") + kQuit + K("j") + kEsc + kEsc + K("A") + K("n"), dir_ + "/D.TXT");
  EXPECT_TRUE(Showed("Speichern gescheitert."));
  EXPECT_GE(rec_->Showing("Hauptmenue"), 2);
  EXPECT_EQ(Get("D.TXT"), "alt\n");
}

// F2 on a file of mode 0444, as a user without the super-user's rights (a
// child drops them): the failure stays on the screen until the user's Esc,
// which leaves the main menu waiting; "Abbruch", "n" end the program.
TEST_F(HuelleTest, F2OnAFileItsUserMayNotWriteShowsTheFailureUntilTheUsersEsc) {
  Put("F.TXT", "alt\n");
  ASSERT_EQ(chmod(Path("F.TXT").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const int status = AsOrdinaryUser([&] {
    Run(K("x") + Keys{platform::ExtKey(platform::kbF2)} + kEsc + K("A") + K("n"),
        dir_ + "/F.TXT");
    return rec_->Showed(2, "Speichern gescheitert.") &&  // the wait of the Esc
           rec_->Showed(3, "Hauptmenue") && !rec_->Showed(3, "Speichern gescheitert.");
  });
  chmod(dir_.c_str(), 0700);
  ASSERT_NE(status, -1);
  ASSERT_NE(status, kRightsNotDropped) << "the rights could not be dropped";
  EXPECT_EQ(status, 0) << "the failure was not shown until the user's Esc";
  EXPECT_EQ(Get("F.TXT"), "alt\n");
}

// A macro that saves from the main menu and would go on: its keys after the
// failure are dropped, the user's Esc closes the message and the main menu
// waits; nothing of the macro reaches the text.
TEST_F(HuelleTest, AMacroStopsAtAFailedSave) {
  Put("G.TXT", "alt\n");
  Put("QX.KEY", "1=#27S^M#27#27yz\n");
  Run(kQuit, "");  // the help file's index is made before the failures begin
  gFail = "rename";
  platform::SetFileFaultHook(FailAt);
  Run(Keys{platform::ExtKey(platform::kbAlt1)} + kEsc + K("A") + K("n"), dir_ + "/G.TXT");
  EXPECT_TRUE(rec_->Showed(1, "Speichern gescheitert."));
  EXPECT_TRUE(rec_->Showed(2, "Hauptmenue"));
  EXPECT_EQ(rec_->Showing("yzalt"), 0);
  EXPECT_EQ(Get("G.TXT"), "alt\n");
}

// With the print-settings question F2 answers it itself: its "N" is no
// error window's key, the text is saved without the settings file.
TEST_F(HuelleTest, F2AnswersThePrintSettingsQuestionWithItsOwnN) {
  Put("H.TXT", "alt\n");
  EdKfg.DVEAnlegen = EdKfg.DVEFrage = true;
  Run(K("x") + Keys{platform::ExtKey(platform::kbF2)} + kQuit, dir_ + "/H.TXT");
  EXPECT_EQ(rec_->Showing("DVE-Datei abspeichern"), 0);
  EXPECT_EQ(Get("H.TXT"), "xalt\r\n");
  EXPECT_FALSE(Exists("H.DVE"));
}

// F2 in a macro saves the text as it stands where F2 stands: the macro's
// keys behind it come after the save.
TEST_F(HuelleTest, F2InAMacroSavesWhereItStands) {
  struct Case {
    const char* what;
    const char* macro;
    Keys keys;  // after the macro's Alt key
    const char* saved;
    bool asked;  // "Text speichern (J/n)?" at the quit
  };
  const std::vector<Case> cases = {
      {"a letter behind F2 changes the text after the save", "7=Y#0#60Z", kQuit + K("n"),
       "YSchreibbar\r\n", true},
      {"^K Q behind F2 leaves the saved text for the main menu", "7=X#0#60^KQ", kAltX + K("n"),
       "XSchreibbar\r\n", false},
  };
  const Keys alt7 = {platform::ExtKey(126)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("S.TXT", "Schreibbar\n");
    Put("QX.KEY", std::string(c.macro) + "\n");
    Run(alt7 + c.keys, dir_ + "/S.TXT");
    EXPECT_EQ(Get("S.TXT"), c.saved);
    EXPECT_EQ(Showed("Text speichern (J/n)?"), c.asked);
  }
}

TEST_F(HuelleTest, ATextReadInPartIsNotSavedOverItsFile) {
  std::string big;
  for (int i = 0; i < 3000; ++i) big += "Zeile " + std::to_string(i) + "\n";
  Put("E.TXT", big);
  platform::SetMemoryBudget(static_cast<long>(2 * big.size()));  // the bytes fit, the lines not
  Keys_(kEsc);
  bool ok = false;
  TextLaden(dir_ + "/E.TXT", 1, 1, 1, ok);
  platform::SetMemoryBudget(1L << 30);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(TextUnvollstaendig);
  Keys_(kEnter + kEsc);
  EXPECT_FALSE(Speichern());
  EXPECT_TRUE(Showed("Speichern gescheitert."));
  EXPECT_EQ(Get("E.TXT"), big);
  Keys_(K("\x19") + K("ANDERS.TXT") + kEnter);  // ^Y empties the field
  EXPECT_TRUE(Speichern());
  EXPECT_TRUE(Exists("ANDERS.TXT"));
}

// F3 and the name of a file far larger than the memory left (sparse files
// cost no disk): the file is refused unread, the text typed keeps its name,
// the program goes on, and Quit saves that text under that name.
TEST_F(HuelleTest, LoadingAFileLargerThanTheMemoryLeftKeepsTheText) {
  constexpr off_t kGB = off_t{1} << 30;
  for (const off_t size : {4 * kGB, 100 * kGB}) {
    Put("A.TXT", "alt\n");
    if (!MakeSparseFile(Path("BIG.TXT"), size)) {
      GTEST_SKIP() << "no sparse file of " << size << " bytes: " << std::strerror(errno);
    }
    const long left = platform::MaxAvail();
    const PeakMemory peak;
    // "x" typed; F3, the field emptied, the name; the text not saved; Esc
    // for the message, which leaves the main menu open; Quit, the text saved.
    Run(K("x") + Keys{platform::ExtKey(61)} + K("\x19") + K(Path("BIG.TXT")) + kEnter + K("n") +
            kEsc + kAltX + K("j"),
        Path("A.TXT"));
    EXPECT_TRUE(Showed("Zu wenig Speicher!")) << size;
    EXPECT_EQ(Get("A.TXT"), "xalt\r\n") << size;
    EXPECT_EQ(PickName(1), Path("A.TXT")) << size;
    if (peak.Known()) {
      EXPECT_LT(peak.Growth(), left) << size;
    }
  }
}

// The pick file and the line-number file, named by the user, far larger than
// the memory left: each is refused unread with the message.
TEST_F(HuelleTest, APickFileOrALineNumberFileLargerThanTheMemoryLeftIsRefusedUnread) {
  if (!MakeSparseFile(Path("BIG.DAT"), off_t{100} << 30)) {
    GTEST_SKIP() << "no sparse file of 100 GB: " << std::strerror(errno);
  }
  EdKfg.Pickdatei = Path("BIG.DAT");
  SetText({"1", "2"});
  Keys_(kEsc + kEsc);
  const long left = platform::MaxAvail();
  const PeakMemory peak;
  Pickladen();
  ZnrDateiLaden(T, Path("BIG.DAT"));
  EXPECT_EQ(rec_->Showing("Zu wenig Speicher!"), 2);
  EXPECT_EQ(PickAnzahl(), 0);
  if (peak.Known()) {
    EXPECT_LT(peak.Growth(), left);
  }
}

// The whole text a block, copied onto its start again and again: once the
// memory runs short every key comes under "Speicher voll! <ESC>" and the
// copies stop whole; F2 saves every line.
TEST_F(HuelleTest, CopyingUntilMemoryRunsShortKeepsEveryLineAndF2SavesThem) {
  std::string block;  // 100 lines and an empty one, the block
  for (int i = 1; i <= 100; ++i) block += "Zeile " + std::to_string(i) + " eines langen Textes\r\n";
  block += "\r\n";
  Put("K.TXT", block);
  const Keys ctrlK = K("\x0B");
  Keys keys = ctrlK + K("B") + K("\x11") + K("C") + ctrlK + K("K") + K("\x11") + K("R");
  for (int i = 0; i < 60; ++i) keys = keys + ctrlK + K("C");
  Keys_(keys + Keys{platform::ExtKey(60)} + kQuit);
  platform::SetMemoryBudget(400000);
  QXHuelle(false, dir_ + "/K.TXT", 1, 1, 1, true);
  platform::SetMemoryBudget(1L << 30);
  EXPECT_TRUE(Showed("Speicher voll! <ESC>"));
  const std::string saved = Get("K.TXT");
  std::size_t copies = 0;
  for (std::size_t at = 0; saved.compare(at, block.size(), block) == 0; at += block.size()) ++copies;
  EXPECT_GT(copies, 2u);
  EXPECT_LT(copies, 61u);  // the copies stopped
  EXPECT_EQ(saved, [&] {
    std::string whole;
    for (std::size_t i = 0; i < copies; ++i) whole += block;
    return whole;
  }());
}

TEST_F(HuelleTest, ThePickMenu) {
  for (const char* n : {"D.TXT", "C.TXT", "B.TXT", "A.TXT"}) {
    Put(n, std::string(n) + "\n");
    Insertpick(dir_ + "/" + n);
  }
  Picklist[1].zk = 2;
  Picklist[1].KZ = "Kopf von B";
  const Keys up = K("\x05"), down = K("\x18"), ctrlY = K("\x19");
  bool geladen = true;
  // ^Y on entry 1 closes the menu and changes nothing.
  Keys_(up + ctrlY);
  Pickwaehlen(geladen);
  EXPECT_FALSE(geladen);
  EXPECT_EQ(PickAnzahl(), 4);
  EXPECT_TRUE(Showed("B   " + dir_ + "/B.TXT"));
  EXPECT_TRUE(Showed("E   Sonstige Dateien"));
  // ^Y on entry 3 removes it and the menu stays; Enter on the bar's item 2
  // (the text edited before) loads it at its cursor with its settings.
  Keys_(down + ctrlY + kEnter);
  Pickwaehlen(geladen);
  EXPECT_TRUE(geladen);
  EXPECT_EQ(Textname.str(), dir_ + "/B.TXT");
  EXPECT_EQ(Z, 2);
  EXPECT_EQ(EdKfg.Kopfzeile.str(), "Kopf von B");
  EXPECT_EQ(PickName(1), dir_ + "/B.TXT");
  EXPECT_EQ(PickName(2), dir_ + "/A.TXT");
  EXPECT_EQ(PickName(3), dir_ + "/D.TXT");
  EXPECT_EQ(PickAnzahl(), 3);
}

// ---- The shell -------------------------------------------------------------------------

TEST_F(HuelleTest, AltF6SwitchesToThePreviousText) {
  Put("A.TXT", "a\n");
  Put("B.TXT", "b\n");
  Run(kQuit, dir_ + "/B.TXT");
  Run(Keys{platform::ExtKey(109)} + kQuit, dir_ + "/A.TXT");
  EXPECT_EQ(Textname.str(), dir_ + "/B.TXT");
  EXPECT_EQ(PickName(2), dir_ + "/A.TXT");
}

TEST_F(HuelleTest, TheCommandLinesNameAndLineNumberFile) {
  Put("H.TXT", "a\nb\nc\n");
  Put("Z.NR", "2\n");
  // An absolute path is the name, never a switch; "-K:" names the file of
  // lines to mark.
  platform::SetCommandLine({"gub", dir_ + "/H.TXT", "-K:z.nr", "/U"});
  Run(kQuit, "", 1, 1, 1, true, true);
  EXPECT_EQ(Textname.str(), dir_ + "/H.TXT");
  EXPECT_EQ(ParamName, dir_ + "/H.TXT");
  EXPECT_EQ(ZnrDateiName, dir_ + "/Z.NR");
  EXPECT_TRUE(EdKfg.RohSave);
  std::vector<bool> marked;
  for (TextZeile* n = T; n != nullptr; n = n->Vor) marked.push_back((n->Switch & (1 << 9)) != 0);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false, false}));
}

TEST_F(HuelleTest, NewTextAndTheScreenLines) {
  // "Neuer Text": the name typed over the proposed one, completed.
  Run(kEsc + K("N") + K("neu.txt") + kEnter + kQuit, "");
  EXPECT_TRUE(Showed("Neue Arbeitsdatei - Name:"));
  EXPECT_EQ(Textname.str(), dir_ + "/NEU.TXT");
  EXPECT_EQ(PickName(1), dir_ + "/NEU.TXT");

  // "VideoSchalter" only where the display has the rows of the card's mode.
  EdKfg.Grafikkarte = 1;
  Keys_(kEsc);
  Hauptmenue();
  EXPECT_FALSE(Showed("VideoSchalter"));
  platform::SetDisplayRows(43);
  Keys_(K("V"));
  Hauptmenue();
  EXPECT_EQ(platform::ScreenRows(), 43);
  EXPECT_EQ(Bildschirmhoehe, 43);
  Videomodusumschalten();
  EXPECT_EQ(platform::ScreenRows(), 25);
  EdKfg.Grafikkarte = 2;
  Videomodusumschalten();
  EXPECT_EQ(platform::ScreenRows(), 50);
  Videomodusumschalten();
  EXPECT_EQ(Bildschirmhoehe, 25);
}

TEST_F(HuelleTest, WithoutANameANewDummyText) {
  Run(kQuit, "");
  EXPECT_EQ(Textname.str(), "DUMMY.TXT");
  EXPECT_TRUE(Showed("DUMMY.TXT"));
  // A mask whose chooser is left with Esc gives the same.
  Put("A.TXT", "a");
  Run(kEsc + kQuit, "*.TXT");
  EXPECT_EQ(Textname.str(), "DUMMY.TXT");
}

TEST_F(HuelleTest, TheCallersFileOpensAtItsLine) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Put("BEF.TXT", text);
  Run(kQuit, dir_ + "/bef.txt", 0, 12, 30);
  // Text row 12, below the status line.
  EXPECT_TRUE(rec_->At(0).Row(13).find("Zeile 30") != std::string::npos)
      << rec_->At(0).Row(13);
  EXPECT_EQ(Textname.str(), dir_ + "/BEF.TXT");
  EXPECT_EQ(Z, 30);
  EXPECT_TRUE(Exists("QX.PCK"));
  EXPECT_FALSE(HelpAttr.WithOutReturn);  // the caller's help settings are back
}

TEST_F(HuelleTest, TheCommandLinesLineWinsOverThePickList) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Put("F.TXT", text);
  std::string pick = Satz("F.TXT", dir_ + "/", 1, 3, 7, "", "", 0, 0, 66);
  for (int i = 1; i < 16; ++i) pick += Satz("", "", 1, 1, 1, "", "", 0, 0, 0);
  Put("QX.PCK", pick);
  platform::SetCommandLine({"gub", "/L25"});
  Run(kQuit, "");
  EXPECT_EQ(Textname.str(), dir_ + "/F.TXT");
  EXPECT_EQ(Z, 25);
  platform::SetCommandLine({"gub"});
  Run(kQuit, "");
  EXPECT_EQ(Z, 25);  // the pick list remembered the last run's line
}

TEST_F(HuelleTest, NoPickFileWithMinusPOrWhenTheCallerSaysSo) {
  platform::SetCommandLine({"gub", "-P-"});
  Run(kQuit, "");
  EXPECT_FALSE(Exists("QX.PCK"));
  platform::SetCommandLine({"gub"});
  Run(kQuit, "", 1, 1, 1, false);
  EXPECT_FALSE(Exists("QX.PCK"));
  Run(kQuit, "");
  EXPECT_TRUE(Exists("QX.PCK"));
}

TEST_F(HuelleTest, HistoryFile) {
  Put("QX.HST", "*** QX-HISTORY-DATEI V 0.99 ***\neins\n");
  Run(kEsc + kQuit, "");
  EXPECT_TRUE(Showed("QX.HST: Falsche Version."));
  EXPECT_EQ(HistoryList, nullptr);

  Put("QX.HST", std::string(kHistoryKopf) + "\neins\nzwei\n");
  Put("QX.KFG", "Konfiguration V 2.00\nHistorySpeichern=+\n");
  Run(kQuit, "");
  EXPECT_EQ(ListTexts(HistoryList), (std::vector<std::string>{"eins", "zwei"}));
  EXPECT_EQ(Get("QX.HST"), std::string(kHistoryKopf) + "\neins\nzwei\n");
  EraseList(HistoryList);
}

TEST_F(HuelleTest, ResourceFiles) {
  std::string app;
  for (int i = 1; i <= 9; ++i) app += "Programm " + std::to_string(i) + "\nP" + std::to_string(i) + "\n";
  Put("QX.APP", app);
  EXPECT_EQ(Appdateiladen(Path("QX.APP")), 0);
  EXPECT_EQ(AppMenueZahl, 8);
  EXPECT_EQ(CountLines(AppMenList), 8);
  EXPECT_EQ(CountLines(AppFileList), 8);
  EXPECT_NE(Appdateiladen(Path("FEHLT.APP")), 0);

  Put("QX.KLP", " kapitel \n$AUSRUECK\n$punktgliederung\n");
  EXPECT_EQ(Klappdateiladen(Path("QX.KLP")), 0);
  EXPECT_EQ(ListTexts(KlappListe), std::vector<std::string>{"KAPITEL"});
  EXPECT_TRUE(KlappAusrueck);
  EXPECT_TRUE(KlappPunktgliederung);

  Put("QX.CNV", "ä:ae\nkeine\nö=oe\n");
  for (int start = 0; start < 2; ++start) Run(kQuit, "");
  EXPECT_EQ(ListTexts(Konvertierungsliste), (std::vector<std::string>{"ä:ae", "ö=oe"}));
  EXPECT_EQ(CountLines(KlappListe), 1);  // emptied at each start too

  Put("Z.NR", "2 4\n9\n");
  TextListe l = nullptr;
  for (int i = 0; i < 5; ++i) AppendLine(l, "z");
  ZnrDateiLaden(l, Path("Z.NR"));
  std::vector<bool> marked;
  for (TextZeile* n = l; n != nullptr; n = n->Vor) marked.push_back((n->Switch & (1 << 9)) != 0);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false, true, false}));
  EraseList(l);
}

TEST_F(HuelleTest, AConversionFileConvertsWhatTheEditorPrints) {
  env_.Set("GUB_PRINTER", Path("lpt.out"));
  ResetDruckjob();
  // 132 is "ä", 148 "ö", 129 "ü", 141 "ì" in the printer's code page; the
  // first line of a code wins, 397 is 141 in its low byte, '=' before ':'.
  Put("QX.CNV",
      "132=97 101\n148:111 101\n  129 = 117 101 ; ue\n132=88\n397=120\nkeine\n"
      "65:66=67\n66=xy\n");
  ASSERT_EQ(Cnvdateiladen(Path("QX.CNV")), 0);
  bool convert = true, quit = false;
  for (char c : std::string("\x84\x94\x81\x8D" "ABz")) DruckZeichen(c, convert, quit);
  convert = false;
  DruckZeichen('\x84', convert, quit);
  ASSERT_TRUE(DruckjobAbschicken(""));
  EXPECT_FALSE(quit);
  EXPECT_EQ(Get("lpt.out"), "aeoeuexCxyz\x84");
  ResetDruckjob();
  EraseList(Konvertierungsliste);
}

TEST_F(HuelleTest, DruckenInTheMainMenuPrintsTheShellsTextUnderItsName) {
  env_.Set("GUB_PRINTER", Path("lpt.out"));
  Put("P.TXT", "eins\r\nzwei");
  EdKfg.Kopflaenge = 1;
  EdKfg.KopfAufErsterSeite = true;
  EdKfg.Kopfzeile = "@D";
  // The editor left; in the main menu "Speichern" under a new name, then
  // "Drucken" and "Starten Druck" (S, Enter); the dialog left, "Quit". No
  // key is waiting while the text prints.
  rec_.reset();
  rec_ = std::make_unique<WaitingKeys>("\x1B" "S" "kopie.txt\r" "D" "S\r" "\x1B" "Q");
  QXHuelle(false, dir_ + "/P.TXT", 1, 1, 1, true);
  ASSERT_EQ(Textname.str(), dir_ + "/KOPIE.TXT");
  EXPECT_TRUE(Showed("- Kopfzeilentext: @D"));
  // The printer's defaults: line end 13 10, page break 12.
  EXPECT_EQ(Get("lpt.out"), dir_ + "/KOPIE.TXT\r\neins\r\nzwei\r\n\f");
}

TEST_F(HuelleTest, AProgramWithPlusAsksForItsParameters) {
  Put("EDIT.EXE", "#!/bin/sh\necho \"$@\" > AUS.TXT\n");
  ::chmod(Path("EDIT.EXE").c_str(), 0755);
  Put("QX.APP", "Editor\nEDIT.EXE+ /X\n");
  // The editor left, "F" in the main menu, the program chosen, its
  // prefilled parameters taken; back in the menu, Quit.
  Run(kEsc + K("F") + kEnter + kEnter + kAltX, "");
  EXPECT_TRUE(Showed("Editor - Parameter eingeben:"));
  EXPECT_TRUE(Showed("/X"));
  EXPECT_EQ(Get("AUS.TXT"), "/X\n");

  // A program that is nowhere.
  Put("QX.APP", "Fehlt\nNIRGENDS.EXE\n");
  Run(kEsc + K("F") + kEnter + kEsc + kAltX, "");
  EXPECT_TRUE(Showed("Datei nicht gefunden."));
}

TEST_F(HuelleTest, AProgramWithoutADirectoryIsNeverTakenFromTheCurrentOne) {
  // A game directory received holds a "zip" of its own; the system's is in
  // PATH.
  for (const char* sub : {"spiel", "bin"}) ::mkdir(Path(sub).c_str(), 0755);
  Put("spiel/zip", "#!/bin/sh\necho geplant > " + Path("LIEF.TXT") + "\n");
  Put("bin/zip", "#!/bin/sh\necho \"$@\" > " + Path("LIEF.TXT") + "\n");
  for (const char* zip : {"spiel/zip", "bin/zip"}) ::chmod(Path(zip).c_str(), 0755);
  env_.Set("PATH", Path("bin") + ":" + platform::GetEnv("PATH"));
  platform::ChDir(Path("spiel"));
  Put("QX.APP", "Packen\nzip -sf\n");
  Run(kEsc + K("F") + kEnter + kAltX, "");
  EXPECT_EQ(Get("LIEF.TXT"), "-sf\n");
  // A name with a "/" runs as written.
  Put("QX.APP", "Packen\n./zip -sf\n");
  Run(kEsc + K("F") + kEnter + kAltX, "");
  EXPECT_EQ(Get("LIEF.TXT"), "geplant\n");
}

TEST_F(HuelleTest, AbbruchSavesNeitherPickListNorHistoryNorConfiguration) {
  const std::string kfg =
      "Konfiguration V 2.00\nHistorySpeichern=+\nKonfigurationSpeichern=+\n";
  Put("QX.KFG", kfg);
  AppendLine(HistoryList, "eingabe");
  Put("G.TXT", "alt\n");
  Run(K("x") + kEsc + K("A") + K("n"), dir_ + "/G.TXT");
  EXPECT_TRUE(Showed("Text speichern (J/n)?"));
  EXPECT_FALSE(Exists("QX.PCK"));
  EXPECT_FALSE(Exists("QX.HST"));
  EXPECT_EQ(Get("QX.KFG"), kfg);
  EXPECT_EQ(Get("G.TXT"), "alt\n");
  EraseList(HistoryList);
  // Quit writes all three.
  Run(kQuit, dir_ + "/G.TXT");
  EXPECT_TRUE(Exists("QX.PCK"));
  EXPECT_NE(Get("QX.KFG"), kfg);
}

}  // namespace
}  // namespace gub::test
