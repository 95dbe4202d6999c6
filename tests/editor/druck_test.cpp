/*
 * Drives the print run of Textdrucken and the dialog of Drucken inside a scratch directory, and
 * checks what reaches each target. The targets are the file OUT.TXT, the printer output redirected
 * through GUB_PRINTER to lpt.out or a fake spooler, and the screen rows captured by the key
 * recorder. SetUp resets the editor, print and job state, and fixes a ten-line page with no header
 * or footer, a test clock and the file target; TearDown undoes all of it. Print rebuilds the text
 * list T_ and installs fresh prompt keys before each run, so one test can print several times and
 * read OUT.TXT after each.
 */
#include "editor/druck.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/druckopt.h"
#include "editor/glob.h"
#include "editor/konf.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/fake_lp.h"
#include "support/key_recorder.h"
#include "support/list_texts.h"
#include "support/temp_dir.h"
#include "ui/bastool.h"
#include "ui/druckjob.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

namespace gub {
namespace {

using Lines = std::vector<std::string>;

// Keys that are never waiting: a print run's abandon test reads none of
// them, so they reach the prompts they are meant for.
class PromptKeys : public test::KeyRecorder {
 public:
  explicit PromptKeys(const std::string& chars) : KeyRecorder(Keys(chars)) {}
  bool KeyWaiting() override { return false; }

 private:
  // Turns each byte of chars into a plain character key, keeping their order.
  static std::vector<platform::DosKey> Keys(const std::string& chars) {
    std::vector<platform::DosKey> k;
    for (char c : chars) k.push_back(platform::CharKey(static_cast<uint8_t>(c)));
    return k;
  }
};

Lines Numbered(const std::string& prefix, int from, int to) {
  Lines l;
  // Both ends are included: Numbered("a", 1, 3) gives a1, a2 and a3.
  for (int i = from; i <= to; ++i) l.push_back(prefix + std::to_string(i));
  return l;
}
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::string Joined(const Lines& l) {
  std::string s;
  // Every line, including the last, ends with a newline, which matches the line feed byte 10 set
  // in SetUp.
  for (const std::string& x : l) s += x + "\n";
  return s;
}

class DruckTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetEditorGlob();
    ResetDruck();
    ResetDruckjob();
    StzToolUnitInit();
    EinzelBlatt = false;
    EdKfg.Zeilenvorschub = "10";
    // The file target's page feed text "FF" appears as a line of its own in every expected file.
    EdKfg.SeitenvorschubDisk = "FF";
    EdKfg.Monitoring = false;
    EdKfg.Schusterjunge = false;
    // Ten lines per page keeps the expected outputs short; every page count below is measured
    // against this length.
    EdKfg.Seitenlaenge = 10;
    EdKfg.Druckziel = ZielDatei;
    Datname = Path("OUT.TXT");
    Editdatei = Path("BRIEF.TXT");
    platform::DateTime t;
    t.year = 1994, t.month = 5, t.day = 5, t.hour = 9, t.minute = 7, t.dayOfWeek = 4;
    // A fixed clock makes the date placeholders give known digits.
    platform::SetTestTime(t);
    const char* old = std::getenv("GUB_PRINTER");
    oldPrinter_ = old != nullptr ? old : "";
    // Printer output goes to lpt.out in the scratch directory; TearDown puts the old value back.
    setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
  }
  void TearDown() override {
    EraseList(T_);
    keys_.reset();
    platform::SetTestTime(std::nullopt);
    setenv("GUB_PRINTER", oldPrinter_.c_str(), 1);
    ResetEditorGlob();
    ResetDruck();
    ResetDruckjob();
    StzToolUnitInit();
    EinzelBlatt = false;
    TempDirTest::TearDown();
  }

  // Prints the lines; the keys answer the prompts (the file target's name
  // question takes the first, Enter).
  void Print(const Lines& lines, const std::string& keys = "\r") {
    // Clears the list left by an earlier Print in the same test.
    EraseList(T_);
    for (const std::string& l : lines) AppendLine(T_, l);
    keys_.reset();
    keys_ = std::make_unique<PromptKeys>(keys);
    Textdrucken(T_);
  }
  std::string Out() { return Get("OUT.TXT"); }

  TextListe T_ = nullptr;
  std::unique_ptr<PromptKeys> keys_;
  std::string oldPrinter_;
};

TEST_F(DruckTest, HeaderAndFooterFrameEveryPageWithTheirPlaceholders) {
  EdKfg.Kopflaenge = 2;
  EdKfg.Fusslaenge = 2;
  EdKfg.KopfAufErsterSeite = true;
  EdKfg.FussAufLetzterSeite = true;
  EdKfg.Kopfzeile = "K @S @S";
  EdKfg.Fusszeile = "F @S @N @l";
  Print(Numbered("a", 1, 8));
  // Page 1 has the header block "K 1 @S" and a blank, six body lines (10 - 2 - 2), then the footer
  // block; only the first @S of a line is replaced. Page 2 pads its two body lines with four
  // blanks so the footer sits at the bottom.
  EXPECT_EQ(Out(), Joined({"K 1 @S", "", "a1", "a2", "a3", "a4", "a5", "a6", "", "F 1 2 @l", "FF",
                           "K 2 @S", "", "a7", "a8", "", "", "", "", "", "F 2 3 1", "FF"}));
}

TEST_F(DruckTest, WithoutTheFirstHeaderAndTheLastFooterTheBodiesChange) {
  EdKfg.Kopflaenge = 2;
  EdKfg.Fusslaenge = 2;
  EdKfg.Kopfzeile = "K @S";
  EdKfg.Fusszeile = "F @S";
  // Page 2 keeps its header, but with no footer on the last page nothing pads it.
  Print(Numbered("a", 1, 11));
  // Page 1: a body of 8 without header; page 2 without the last footer.
  EXPECT_EQ(Out(), Joined(Numbered("a", 1, 8) + Lines{"", "F 1", "FF", "K 2", "", "a9", "a10",
                                                      "a11", "FF"}));
}

TEST_F(DruckTest, DatePlaceholdersAndTheTextsName) {
  EdKfg.Kopflaenge = 1;
  EdKfg.KopfAufErsterSeite = true;
  EdKfg.Kopfzeile = "@T.@M.@J @H:@I @D";
  Print({"x"});
  EXPECT_EQ(Out(), Joined({"5.5.1994 9:07 " + Path("BRIEF.TXT"), "x", "FF"}));
}

TEST_F(DruckTest, PageBreaksByDotCommands) {
  // Dot-command lines are not printed. ".PA" alone always breaks the page, and ".pa" is accepted
  // in lower case too.
  Print(Numbered("a", 1, 2) + Lines{".PA"} + Numbered("b", 1, 5) + Lines{".pa 5"} +
        Numbered("c", 1, 4) + Lines{".PA 5"} + Lines{"d"});
  // ".PA 5" as the sixth line leaves four: a new page; as the fifth, five: none.
  EXPECT_EQ(Out(), Joined(Numbered("a", 1, 2) + Lines{"FF"} + Numbered("b", 1, 5) + Lines{"FF"} +
                          Numbered("c", 1, 4) + Lines{"d", "FF"}));
}

TEST_F(DruckTest, AKeptTogetherGroupMovesToTheNextPage) {
  EdKfg.ErsteLeerzeilenUnterdruecken = true;
  // After x1 to x4 only six rows remain, so the ten-line group goes whole to page 2, which it
  // fills, and y starts page 3.
  Print(Numbered("x", 1, 4) + Lines{".BA"} + Numbered("g", 1, 10) + Lines{".BE", "y"});
  EXPECT_EQ(Out(), Joined(Numbered("x", 1, 4) + Lines{"FF"} + Numbered("g", 1, 10) +
                          Lines{"FF", "y", "FF"}));
  // A group that fits stays.
  Print(Numbered("x", 1, 2) + Lines{".BA"} + Numbered("g", 1, 3) + Lines{".BE", "y"});
  EXPECT_EQ(Out(), Joined(Numbered("x", 1, 2) + Numbered("g", 1, 3) + Lines{"y", "FF"}));
}

TEST_F(DruckTest, RulesAndHeaderChangesPrintNoLineOfTheirOwn) {
  EdKfg.RechterRand = 5;
  EdKfg.Kopflaenge = 1;
  EdKfg.Kopfzeile = "K";
  // The header "K" is off on page 1. .HE replaces it, so page 2 opens with "Neu 2", and the change
  // stays in EdKfg after the run.
  Print({"a", ".RC -", ".RC ab", ".HE Neu @S", ".FE", ".PA", "b"});
  // ".RC -" repeats its character up to the right margin of 5.
  EXPECT_EQ(Out(), Joined({"a", "-----", "FF", "Neu 2", "b", "FF"}));
  EXPECT_EQ(std::string(EdKfg.Kopfzeile), "Neu @S");
}

TEST_F(DruckTest, WidowsAndOrphans) {
  EdKfg.Schusterjunge = true;
  EdKfg.ErsteLeerzeilenUnterdruecken = true;
  // A two-line paragraph would start on the last body line.
  Print(Numbered("t", 1, 8) + Lines{"", "p1", "p2"});
  // p1 moves to page 2 together with p2, while the blank line stays on page 1.
  EXPECT_EQ(Out(), Joined(Numbered("t", 1, 8) + Lines{"", "FF", "p1", "p2", "FF"}));
  // A three-line paragraph with two body lines left.
  Print(Numbered("t", 1, 7) + Lines{"", "p1", "p2", "p3"});
  EXPECT_EQ(Out(), Joined(Numbered("t", 1, 7) + Lines{"", "FF", "p1", "p2", "p3", "FF"}));
  // A paragraph's last line would stand alone on the next page.
  Print(Numbered("t", 1, 11));
  EXPECT_EQ(Out(), Joined(Numbered("t", 1, 9) + Lines{"FF", "t10", "t11", "FF"}));
  // Off: the page is simply full.
  EdKfg.Schusterjunge = false;
  Print(Numbered("t", 1, 8) + Lines{"", "p1", "p2"});
  EXPECT_EQ(Out(), Joined(Numbered("t", 1, 8) + Lines{"", "p1", "FF", "p2", "FF"}));
}

TEST_F(DruckTest, LeftMarginPutsBlanksInFront) {
  EdKfg.Kopflaenge = 1;
  EdKfg.KopfAufErsterSeite = true;
  EdKfg.Kopfzeile = "K";
  // Margins 0 and 1 both put no blank in front.
  for (uint8_t rand : {0, 1}) {
    EdKfg.LinkerDruckerRand = rand;
    Print({"a"});
    EXPECT_EQ(Out(), Joined({"K", "a", "FF"}));
  }
  EdKfg.LinkerDruckerRand = 5;
  Print({"a", "b"});
  // A margin of 5 puts four blanks before each line, header included: a margin of n gives n - 1
  // blanks.
  EXPECT_EQ(Out(), Joined({"    K", "    a", "    b", "FF"}));
}

TEST_F(DruckTest, MarksGoAndControlWordsGoFromTheFile) {
  // Each \x1C and the two characters after it drop out, so a, b, c and d close up.
  Print({"a\x1C!1b\x1C" "FTc\x1C" "ftd"});
  EXPECT_EQ(Out(), Joined({"abcd", "FF"}));
}

TEST_F(DruckTest, ARangeOnSingleSheetsPromptsAtEveryPageBreak) {
  EdKfg.Druckziel = ZielDrucker;
  EdKfg.SeitenvorschubDrucker = "12";
  EinzelBlatt = true;
  AppendLine(Steuerliste, "/INIT 27 64");
  AnfSeite = 3;
  EndSeite = 4;
  // With a page length of 10, pages 3 and 4 hold l21 to l30 and l31 to l40. Each of the four keys
  // answers one sheet prompt.
  Print(Numbered("l", 1, 50), "abcd");
  EXPECT_EQ(keys_->Used(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(keys_->Showed(i, "Neues Blatt einlegen und Taste drücken!")) << i;
  }
  // The /INIT bytes 27 64 open the output once, and the printer page feed "12" ends each page with
  // a form feed.
  EXPECT_EQ(Get("lpt.out"), "\x1B@" + Joined(Numbered("l", 21, 30)) + "\f" +
                                Joined(Numbered("l", 31, 40)) + "\f");
}

TEST_F(DruckTest, ThePrinterGetsTheInitialisationAndTheControlBytes) {
  EdKfg.Druckziel = ZielDrucker;
  AppendLine(Steuerliste, "/INIT 27 64");
  AppendLine(Steuerliste, "FT 27 69");
  // Byte 132 is printed as the two bytes 97 101. Konvertierungstabelle builds the table from the
  // list before the print, so the entry takes effect.
  AppendLine(Konvertierungsliste, "132=97 101");
  Konvertierungstabelle();
  Print({"\x84\x1C" "FTb\x1C" "ft"});
  // FT sends its bytes 27 69; ft has no entry in Steuerliste and sends nothing. The line ends with
  // a newline before the form feed.
  EXPECT_EQ(Get("lpt.out"), "\x1B@ae\x1B" "Eb\n\f");
}

// The spooler shows a text's printer job under the text's name, as the
// status line shows it.
TEST_F(DruckTest, ThePrinterJobIsTitledWithTheTextsName) {
  EdKfg.Druckziel = ZielDrucker;
  test::FakeLp lp(*scratch_);
  Print({"Lieber Nachbar"});
  EXPECT_EQ(lp.Job(), "Lieber Nachbar\f");
  // The title is the file name of Editdatei without its directory.
  EXPECT_EQ(lp.Title(), "BRIEF.TXT");
}

TEST_F(DruckTest, BlockPrintCutsTheFirstAndTheLastLine) {
  EdKfg.Kopflaenge = 1;
  EdKfg.KopfAufErsterSeite = true;
  EdKfg.Kopfzeile = "S @S";
  PosBlAnf.tz = 5;
  PosBlAnf.tx = 3;
  PosBlEnd.tz = 7;
  PosBlEnd.tx = 10;
  Blockdruck = true;
  Print(Numbered("Zeile-", 1, 9) + Lines{"0123456789abc"});
  EXPECT_EQ(Out(), Joined({"S 1", "ile-5", "Zeile-6", "Zeile-7"}));
  // An end column of 0 leaves the end line out, 255 prints it whole.
  PosBlEnd.tx = 0;
  Print(Numbered("Zeile-", 1, 9) + Lines{"0123456789abc"});
  EXPECT_EQ(Out(), Joined({"S 1", "ile-5", "Zeile-6"}));
  PosBlEnd.tx = 255;
  Print(Numbered("Zeile-", 1, 9) + Lines{"0123456789abc"});
  EXPECT_EQ(Out(), Joined({"S 1", "ile-5", "Zeile-6", "Zeile-7"}));
  // Within one line: its columns.
  PosBlAnf.tz = PosBlEnd.tz = 10;
  PosBlAnf.tx = 3;
  PosBlEnd.tx = 5;
  Print(Numbered("Zeile-", 1, 9) + Lines{"0123456789abc"});
  // Counting from 1, columns 3 to 5 of "0123456789abc" are "234".
  EXPECT_EQ(Out(), Joined({"S 1", "234"}));
  // No complete block: no text line.
  PosBlEnd.tz = 0;
  Print(Numbered("Zeile-", 1, 3));
  // Nothing is written, not even the header.
  EXPECT_EQ(Out(), "");
}

TEST_F(DruckTest, ALongLineTakesThreeScreenRows) {
  EdKfg.Druckziel = ZielBildschirm;
  // 79 + 79 + 42 = 200 characters; Esc answers the end-of-file prompt.
  Print({std::string(79, 'a') + std::string(79, 'b') + std::string(42, 'c')}, "\x1B");
  const test::Snapshot& s = keys_->At(0);
  // Each screen row takes 79 characters and leaves the 80th column blank; the text starts on row
  // 1.
  EXPECT_EQ(s.Row(1).substr(0, 80), std::string(79, 'a') + " ");
  EXPECT_EQ(s.Row(2).substr(0, 80), std::string(79, 'b') + " ");
  EXPECT_EQ(s.Row(3).substr(0, 43), std::string(42, 'c') + " ");
  EXPECT_TRUE(keys_->Showed(0, "----------- DATEIENDE ------------"));
}

// The end of the screen output waits for the user's Esc: a macro's Esc
// pushed before it never closes it unseen.
TEST_F(DruckTest, TheEndOfTheScreenOutputWaitsForTheUsersEsc) {
  EdKfg.Druckziel = ZielBildschirm;
  TastaturPuffer += "\x1B";
  Print({"Zeile"}, "\x1B");
  EXPECT_EQ(keys_->Used(), 1u);
  EXPECT_TRUE(keys_->Showed(0, "----------- DATEIENDE ------------"));
  EXPECT_TRUE(TastaturPuffer.empty());
}

TEST_F(DruckTest, FailuresPrintNothing) {
  EdKfg.Kopflaenge = 6;
  EdKfg.Fusslaenge = 5;
  Print({"a"}, "\x1B");
  // 6 + 5 = 11 exceeds the page of 10, so the run stops before the file is written.
  EXPECT_TRUE(keys_->Showed(0, "Fuß- und Kopfbereich passen nicht in die Seite"));
  EXPECT_FALSE(Exists("OUT.TXT"));

  EdKfg.Kopflaenge = EdKfg.Fusslaenge = 0;
  Datname = Path("FEHLT/OUT.TXT");
  // Enter accepts the name in the missing directory FEHLT, and Esc closes the failure message.
  Print({"a"}, "\r\x1B");
  EXPECT_TRUE(keys_->Showed(1, "Speichern gescheitert."));
  // The failed save creates no directory.
  EXPECT_FALSE(Exists("FEHLT"));
}

// Lengths as QX.KFG or a .DVE file may hold them, near +-2^31: the page
// test adds them in 64 bits, and a negative length fits no page.
TEST_F(DruckTest, LengthsNear2To31ThatDoNotFitAreRefused) {
  struct Case {
    int32_t kopf, fuss;
  };
  for (const Case& c : {Case{3, INT32_MAX}, Case{INT32_MAX, INT32_MAX}, Case{INT32_MIN, 0},
                        Case{0, INT32_MIN}, Case{INT32_MIN, INT32_MIN}, Case{-1, 1}}) {
    SCOPED_TRACE(std::to_string(c.kopf) + " " + std::to_string(c.fuss));
    EdKfg.Seitenlaenge = 66;
    EdKfg.Kopflaenge = c.kopf;
    EdKfg.Fusslaenge = c.fuss;
    EdKfg.KopfAufErsterSeite = EdKfg.FussAufLetzterSeite = true;
    Print({"a", ".PA", "b"}, "\x1B");
    EXPECT_TRUE(keys_->Showed(0, "Fuß- und Kopfbereich passen nicht in die Seite"));
    EXPECT_FALSE(Exists("OUT.TXT"));
  }
}

TEST_F(DruckTest, PAEndsThePageForAnyNumberBeyondTheBody) {
  for (const char* pa : {".PA 2147483646", ".PA 2147483647", ".PA 99999999999"}) {
    Print({"a", pa, "b"}, "\r ");  // the name, a key for "... ist zu groß"
    // Each number, even one beyond 32 bits, still ends page 1 after "a".
    EXPECT_EQ(Out(), Joined({"a", "FF", "b", "FF"})) << pa;
  }
}

// A .DT file loaded during the run meets the test of the run's start: its
// lengths are refused with the message, and the pages stay as they were.
TEST_F(DruckTest, ADTFileWhoseLengthsDoNotFitLeavesThePage) {
  struct Case {
    const char* seite;
    const char* kopf;
    const char* fuss;
  };
  for (const Case& c : {Case{"4", "3", "3"}, Case{"66", "3", "2147483647"},
                        Case{"66", "-2147483648", "0"}}) {
    SCOPED_TRACE(std::string(c.seite) + " " + c.kopf + " " + c.fuss);
    Put("X.DVE", std::string("70\n") + c.seite + "\nK\nF\n" + c.kopf + "\n" + c.fuss +
                     "\n\n0\nTRUE\nTRUE\n\n");
    // Enter answers the file name at prompt 0, so the refusal shows at prompt 1, and Esc closes
    // it.
    Print(Lines{".DT X"} + Numbered("a", 1, 12), "\r\x1B");
    EXPECT_TRUE(keys_->Showed(1, "Fuß- und Kopfbereich passen nicht in die Seite"));
    EXPECT_EQ(EdKfg.Seitenlaenge, 10);
    EXPECT_EQ(EdKfg.Kopflaenge, 0);
    EXPECT_EQ(EdKfg.Fusslaenge, 0);
    // The .DT line takes the first of the ten rows, so a1 to a9 fill page 1.
    EXPECT_EQ(Out(), Joined(Numbered("a", 1, 9) + Lines{"FF", "a10", "a11", "a12", "FF"}));
  }
}

TEST_F(DruckTest, TheDialogShowsTheBodyOfLengthsNear2To31) {
  EdKfg.Seitenlaenge = 66;
  EdKfg.Kopflaenge = INT32_MIN;
  test::KeyRecorder keys({platform::CharKey(27)});
  Drucken();
  // The body is worked out beyond 32 bits: 66 - (-2147483648) - 0 = 2147483714.
  EXPECT_TRUE(keys.Showed(0, "davon Kopf: -2147483648; Fuß: 0 => netto: 2147483714"));
}

TEST_F(DruckTest, PrintSettingsFilesComeOnlyFromBesideTheText) {
  Put("X.DVE", "60\n20\nKopf\nFuss\n1\n1\n\n3\nTRUE\nFALSE\n\n");
  // "../X" names a file outside the text's directory and is ignored, so the page length stays at
  // 10.
  Print({".DT ../X", "a"});
  EXPECT_EQ(EdKfg.Seitenlaenge, 10);
  Print({".DT X", "a"});
  // In the file written above, 60 is the right margin, 20 the page length, 3 the left margin, TRUE
  // the footer on the last page and FALSE the header on the first.
  EXPECT_EQ(EdKfg.Seitenlaenge, 20);
  EXPECT_EQ(EdKfg.RechterRand, 60);
  EXPECT_EQ(std::string(EdKfg.Kopfzeile), "Kopf");
  EXPECT_EQ(EdKfg.LinkerDruckerRand, 3);
  EXPECT_TRUE(EdKfg.FussAufLetzterSeite);
  EXPECT_FALSE(EdKfg.KopfAufErsterSeite);
}

TEST_F(DruckTest, EscAbandonsTheRunAndTheClosingStepsStillRun) {
  EdKfg.Fusslaenge = 1;
  EdKfg.FussAufLetzterSeite = true;
  EdKfg.Fusszeile = "F";
  EraseList(T_);
  for (const std::string& l : Numbered("a", 1, 5)) AppendLine(T_, l);
  // A plain KeyRecorder reports its keys as waiting, so after Enter names the file, the run's
  // abandon test reads the Esc.
  test::KeyRecorder keys({platform::CharKey(13), platform::CharKey(27)});  // waiting keys
  Textdrucken(T_);
  // The run stops after a1, yet the closing steps pad the body to nine rows (10 minus one footer
  // row) and print the footer and the page feed.
  EXPECT_EQ(Out(), Joined({"a1", "", "", "", "", "", "", "", "", "F", "FF"}));
}

// Used as the file fault hook: every "write" fails with ENOSPC, while other operations get 0 and
// go on.
int FailWrites(const char* what) { return std::string(what) == "write" ? ENOSPC : 0; }

TEST_F(DruckTest, APrintFileThatCannotBeWrittenKeepsTheOldOne) {
  Put("OUT.TXT", "alt\n");
  platform::SetFileFaultHook(FailWrites);
  EraseList(T_);
  AppendLine(T_, "neu");
  keys_.reset();
  keys_ = std::make_unique<PromptKeys>("\r\x1B\x1B\x1B");  // the name, then Esc for any window
  Textdrucken(T_);
  // Removed before the checks so that reading OUT.TXT is not affected by the hook.
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(Out(), "alt\n");
  bool gezeigt = false;
  // The failure message may appear at any of the waits, so all of them are searched.
  for (std::size_t i = 0; i < keys_->Waits(); ++i) gezeigt |= keys_->Showed(i, "Speichern gescheitert.");
  EXPECT_TRUE(gezeigt);
}

TEST_F(DruckTest, TheDialogSwitchesTheTargetAndPrintsARange) {
  EraseList(T_);
  for (const std::string& l : Numbered("l", 1, 50)) AppendLine(T_, l);
  EditTL = T_;
  EdKfg.Druckziel = ZielBildschirm;
  std::vector<platform::DosKey> k = {platform::ExtKey(platform::kbDown), platform::CharKey(13),
                                     platform::CharKey(13)};
  for (int i = 0; i < 4; ++i) k.push_back(platform::ExtKey(platform::kbDown));
  // After the typed digits, 3 and 4 end up as AnfSeite and EndSeite; the final Esc leaves the
  // dialog.
  for (char c : std::string("\r\x19" "3\r\x19" "4\r\r\x1B")) k.push_back(platform::CharKey(static_cast<uint8_t>(c)));
  struct Keys : test::KeyRecorder {
    using KeyRecorder::KeyRecorder;
    // No key is ever waiting, so the print run does not consume the dialog's keys.
    bool KeyWaiting() override { return false; }
  } keys(k);
  Drucken();
  EditTL = nullptr;
  // The two Enters on the target step it twice from the screen.
  EXPECT_EQ(EdKfg.Druckziel, ZielDatei);  // screen, printer, file
  EXPECT_TRUE(keys.Showed(2, "Drucker"));
  EXPECT_TRUE(keys.Showed(1, "- Seitenlänge: 10; davon Kopf: 0; Fuß: 0 => netto: 10"));
  // With a page length of 10, pages 3 and 4 are l21 to l40, each followed by the file page feed.
  EXPECT_EQ(Out(), Joined(Numbered("l", 21, 30)) + "FF\n" + Joined(Numbered("l", 31, 40)) + "FF\n");
  EXPECT_EQ(AnfSeite, 3);
  EXPECT_EQ(EndSeite, 4);
}

TEST_F(DruckTest, TheScreenPausesWhenItIsFull) {
  EdKfg.Druckziel = ZielBildschirm;
  EdKfg.Zeilenvorschub = "13 10";  // a line end counts a row
  // Space answers the pause, and Esc answers the end of output.
  Print(Numbered("z", 1, 30), " \x1B");
  EXPECT_TRUE(keys_->Showed(0, "***** Weiter mit <SPACE>, <ESC> für Abbruch *****"));
  // Twenty rows: nineteen lines and the page break.
  EXPECT_TRUE(keys_->Showed(0, "z19"));
  EXPECT_FALSE(keys_->Showed(0, "z20"));
  EXPECT_TRUE(keys_->Showed(1, "----------- DATEIENDE ------------"));
}

TEST(WasEinfuegenTest, FirstOccurrenceCaseIgnored) {
  // Only the first "@s" is replaced, even though its case differs; without a match the text is
  // unchanged.
  EXPECT_EQ(WasEinfuegen("a @s @S", "@S", "3"), "a 3 @S");
  EXPECT_EQ(WasEinfuegen("a", "@S", "3"), "a");
}

}  // namespace
}  // namespace gub
