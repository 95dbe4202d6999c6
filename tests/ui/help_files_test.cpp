// The shipped topic files: the help files and the forms file load, keep
// their CR LF line ends, and hold what the code and their own references
// ask of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "ui/bastool.h"
#include "ui/dialog_support.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/maske.h"
#include "ui/windows.h"

namespace gub {
namespace {

// Each test copies the four shipped files from the source tree's data directory into its own
// scratch directory, and builds indexes there when a test needs them.
class ShippedTopicsTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* name : {"GUB.HLP", "GUBKURZ.HLP", "GUB.MSK", "QX.HLP"}) {
      dir_.Put(name, test::ScratchDir::Read(std::string(GUB_SOURCE_DIR) + "/data/" + name));
    }
  }

  // The keywords of a topic file, through an index built for it.
  std::vector<std::string> Keywords(const std::string& name, const std::string& index) {
    // ZwangsIndiziere writes an index for the file to the given path and reports success in ok.
    // The keywords come back in the index's record order, with record 0 skipped by IndexKeywords.
    bool ok = false;
    ZwangsIndiziere(dir_.Path(name), index, ok);
    EXPECT_TRUE(ok) << name;
    return test::IndexKeywords(test::ScratchDir::Read(index));
  }

  // A topic's lines; its references are left in Vw.
  std::vector<std::string> Topic(const std::string& name, const std::string& index,
                                 const std::string& keyword) {
    // GibPhrase fills T with the topic's lines. The loop reads exactly CountLines lines, counting
    // down, and T is freed before returning.
    TextListe T = nullptr;
    bool ok = false;
    GibPhrase(dir_.Path(name), index, keyword, T, ok);
    EXPECT_TRUE(ok) << name << ": " << keyword;
    std::vector<std::string> lines;
    SetupTextListe(T);
    for (int32_t i = CountLines(T); i > 0; --i) lines.push_back(ReadLine(T));
    EraseList(T);
    return lines;
  }

  bool Has(const std::string& index, const std::string& keyword) {
    // pos starts at 0, so a lookup that leaves it unset counts as a missing keyword.
    int32_t pos = 0;
    IndexTyp e;
    GibIndexDaten(index, keyword, pos, e);
    return pos != 0;
  }

  test::ScratchDir dir_;
};

TEST_F(ShippedTopicsTest, EveryLineEndsWithCrLf) {
  for (const char* name : {"GUB.HLP", "GUBKURZ.HLP", "GUB.MSK", "QX.HLP"}) {
    const std::string bytes = dir_.Get(name);
    // A file must end with CR LF, and each LF must follow a CR and each CR precede an LF, so the
    // two appear only as pairs. For example, "a\rb\r\n" fails at index 1.
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const bool lf = bytes[i] == '\n', cr = bytes[i] == '\r';
      EXPECT_TRUE(!lf || (i > 0 && bytes[i - 1] == '\r')) << name << ": a bare LF at " << i;
      EXPECT_TRUE(!cr || (i + 1 < bytes.size() && bytes[i + 1] == '\n')) << name << ": CR at " << i;
    }
  }
}

// First, each topic the code opens by name must be in its file's index. Then, for each help file,
// every topic must have lines, no line may exceed 78 bytes, and every reference must name a topic
// of the same file.
TEST_F(ShippedTopicsTest, HelpFilesHoldTheTopicsTheCodeNamesAndEveryReferenceLeadsOn) {
  struct Named {
    const char* file;
    const char* topic;
    const char* by;
  };
  const Named named[] = {
      {"GUBKURZ.HLP", "Überblick", "the orders help of the main menu and the map browser"},
      {"GUB.HLP", "Kontenverwaltung", "the account manager's menu"},
      {"GUB.HLP", "Kontoauszug zeigen", "the statement viewer's menu"},
      {"GUB.HLP", "Markieren beim Ausdruck", "the tagging screen of the print run"},
      {"GUB.HLP", "Druckmenue", "the print menu"},
      {"GUB.HLP", "Druckparameter", "the print menu's parameter menu"},
      {"GUB.HLP", "Spielerkonfiguration", "the per-tribe print settings"},
      {"GUB.HLP", "Druckumfang", "the section menu"},
      {"GUB.HLP", "Druckschalterkontrolle", "the check on leaving the print menu"},
      {"QX.HLP", "Ctrl-Q-Befehle", "F1 in the editor's ^Q menu"},
      {"QX.HLP", "Ctrl-K-Befehle", "F1 in the editor's ^K menu"},
      {"QX.HLP", "Ctrl-O-Befehle", "F1 in the editor's ^O menu"},
      {"QX.HLP", "Ctrl-J-Befehle", "F1 in the editor's ^J menu"},
      {"QX.HLP", "Editierebene", "F1 on the editor's text"},
      {"QX.HLP", "Steuerzeichen", "F1 on a control word"},
      {"QX.HLP", "Sprungmarken", "F1 on a jump mark or bookmark"},
      {"QX.HLP", "Kommandozeilenparameter", "the editor's /H switch"},
      {"QX.HLP", "Konfiguration", "the editor's configuration menu"},
      {"QX.HLP", "Farben", "the editor's colour dialog"},
      {"QX.HLP", "Editieroptionen", "the editor's editing options"},
      {"QX.HLP", "Sonstige Optionen", "the editor's other options"},
      {"QX.HLP", "Text umwandeln", "the editor's ^J U"},
      {"QX.HLP", "Blockgrafikeditor", "F1 in the editor's block-graphics pen"},
      {"QX.HLP", "Alt-Tastenkombinationen", "the editor's Alt-key macro picker"},
      {"QX.HLP", "Drucken", "the editor's print dialog"},
      {"QX.HLP", "Druckoptionen", "the editor's print options"},
      {"QX.HLP", "Drucksteuerzeichen", "the editor's control-code dialog"},
      {"QX.HLP", "DVE-Datei", "the editor's print-settings files dialog"},
      {"QX.HLP", "Such- und Ersetzoptionen", "the editor's search options"},
      {"QX.HLP", "Einfügen", "the editor's ^K R question"},
      {"QX.HLP", "Hauptmenue", "the editor shell's main menu"},
      {"QX.HLP", "Pickliste", "the pick menu"},
      {"QX.HLP", "Fremdprogramme", "the outside programs' menu"},
  };
  for (const Named& n : named) {
    // Each file gets its own index name, built before Has looks into it. The returned keywords are
    // not needed here.
    const std::string index = dir_.Path(std::string(n.file) + ".IDX");
    Keywords(n.file, index);
    EXPECT_TRUE(Has(index, n.topic)) << n.file << ": " << n.topic << ", named by " << n.by;
  }
  // The forms file is left out here; EveryFormIsWellMade checks it.
  for (const char* name : {"GUB.HLP", "GUBKURZ.HLP", "QX.HLP"}) {
    const std::string index = dir_.Path(std::string(name) + ".IDX");
    const std::vector<std::string> keywords = Keywords(name, index);
    EXPECT_FALSE(keywords.empty()) << name;
    for (const std::string& k : keywords) {
      const std::vector<std::string> lines = Topic(name, index, k);
      EXPECT_FALSE(lines.empty()) << name << ": " << k;
      for (const std::string& line : lines) EXPECT_LE(line.size(), 78u) << name << ": " << line;
      // Vw and Verweiszahl are read right after Topic for k, because they hold the references of
      // the topic loaded last.
      for (int i = 0; i < Verweiszahl; ++i) {
        const std::string target = Vw[static_cast<std::size_t>(i)].s;
        EXPECT_TRUE(Has(index, target)) << name << ": " << k << " refers to " << target;
      }
    }
  }
}

TEST_F(ShippedTopicsTest, TheHelpTextIsCodePage437) {
  const std::string index = dir_.Path("GUB.IDX");
  Keywords("GUB.HLP", index);
  const std::vector<std::string> lines = Topic("GUB.HLP", index, "Kritischer Hardwarefehler");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], " ═════════════════════════");
  EXPECT_NE(lines[7].find("Fortsetzen und den Fehler übergehen"), std::string::npos);
}

// Forms end with Ctrl-Enter, which most terminals send as Enter: the help
// of the forms that say so, and of the turn's and the print run's forms,
// names ^J for it.
TEST_F(ShippedTopicsTest, TheFormsHelpNamesCtrlJForCtrlEnter) {
  const std::string index = dir_.Path("GUB.IDX");
  Keywords("GUB.HLP", index);
  for (const char* topic : {"Masken", "Verarbeitung", "Druckformat", "Markieren beim Ausdruck",
                            "Spielerkonfiguration"}) {
    bool named = false;
    for (const std::string& line : Topic("GUB.HLP", index, topic)) {
      // named stays true once any line of the topic contains "^J".
      named = named || line.find("^J") != std::string::npos;
    }
    EXPECT_TRUE(named) << topic;
  }
}

// The editor's help leads from its text to the macro file's topic, which
// names the file and the escapes a macro is written with.
TEST_F(ShippedTopicsTest, TheEditorHelpExplainsTheMacroFile) {
  const std::string index = dir_.Path("QX.IDX");
  Keywords("QX.HLP", index);
  // This call is made only for the references it leaves in Vw; its lines are discarded.
  Topic("QX.HLP", index, "Editierebene");
  bool referred = false;
  for (int i = 0; i < Verweiszahl; ++i) {
    referred = referred || Vw[static_cast<std::size_t>(i)].s == "Tastenmakros";
  }
  EXPECT_TRUE(referred);
  std::string topic;
  // The topic's lines are joined so that each name can be searched in one string.
  for (const std::string& line : Topic("QX.HLP", index, "QX.KEY")) topic += line + "\n";
  for (const char* named : {"QXU", "=", "#13", "#27", "#0#60", "^K"}) {
    EXPECT_NE(topic.find(named), std::string::npos) << named;
  }
}

// Every form of the forms file: a layout with fields, definitions of
// fields it has with the types the form reader knows, lists that exist,
// help keywords that the help file has.
TEST_F(ShippedTopicsTest, EveryFormIsWellMade) {
  const std::string helpIndex = dir_.Path("GUB.IDX");
  Keywords("GUB.HLP", helpIndex);
  // The help index is built first so that the keywords in #HILFSBEGRIFFE can be looked up. The
  // forms index takes its name from FormIndexName.
  const std::string index = FormIndexName(dir_.Path("GUB.MSK"));
  for (const std::string& form : Keywords("GUB.MSK", index)) {
    std::string section;
    int fields = 0;
    std::vector<int> lists, listsUsed;
    for (const std::string& line : Topic("GUB.MSK", index, form)) {
      const std::string t = UpString(TrimStr(line));
      if (!t.empty() && t[0] == '#') {
        // A trimmed, upper-cased line starting with '#' opens a section. "#LISTE n" headers all
        // become "#LISTE" and record n as a declared list; the continue keeps header lines out of
        // the field count.
        section = t.rfind("#LISTE ", 0) == 0 ? "#LISTE" : t;
        if (section == "#LISTE") lists.push_back(StringWert(t.substr(7)));
        continue;
      }
      if (section == "#MASKE") {
        // Each run of stars counts as one field, so "**  ***" gives 2.
        for (std::size_t i = 0; i < line.size(); ++i)
          fields += line[i] == '*' && (i == 0 || line[i - 1] != '*');
      } else if (section == "#FELDER" && !t.empty()) {
        const int32_t n = StringWert(LinkerTeil(t));
        // fields counts only the mask lines seen so far, so a form passes only if its #MASKE
        // section comes before #FELDER.
        EXPECT_TRUE(n >= 1 && n <= fields) << form << ": " << line;
        const std::string type = MittelTeil(t, 2);
        EXPECT_TRUE(type == "BOOL" || type == "STRING" || type == "ZAHL" || type == "LISTE")
            << form << ": " << line;
        // A list that a field refers to is collected here and checked after the whole form has
        // been read, so #LISTE may come before or after #FELDER.
        if (type == "LISTE" && MittelTeil(t, 3) != "D")
          listsUsed.push_back(StringWert(MittelTeil(t, 3)));
      } else if (section == "#HILFSBEGRIFFE" && !t.empty() && LinkerTeil(t) != "D") {
        // The keyword is taken from the original line, not from the upper-cased t, so its case
        // reaches the lookup unchanged.
        EXPECT_TRUE(Has(helpIndex, RechterTeil(line))) << form << ": " << line;
      }
    }
    EXPECT_GT(fields, 0) << form;
    for (int l : listsUsed) {
      EXPECT_NE(std::find(lists.begin(), lists.end(), l), lists.end()) << form << ": list " << l;
    }
  }
}

// Every form of the forms file fits inside the window its caller opens:
// no mask line passes the window's right frame, no row its bottom one.
TEST_F(ShippedTopicsTest, EveryMaskFitsItsWindow) {
  struct Window {
    const char* form;
    int columns, rows;  // inside the frame
    int x, y;           // where the caller puts the form's first line
  };
  const Window windows[] = {
      {"Konfspeichern", 76, 4, 1, 1},                   // configuration menu, (2, 9)-(79, 14)
      {"Konfladen", 76, 5, 1, 1},                       // configuration menu, (2, 9)-(79, 15)
      {"Spieler/Felder initialisieren", 59, 5, 1, 1},   // re-equip, (10, 8)-(70, 14)
      {"Start der Verarbeitung", 69, 4, 1, 4},          // turn start, (5, 11)-(75, 16)
      {"Neues Spiel", 69, 5, 1, 2},                     // game format, (5, 8)-(75, 14)
      {"Namen eingeben", 76, 5, 1, 1},                  // names, (2, 8)-(79, 14)
      {"Spieler taggen", 69, 2, 1, 1},                  // tagging, (5, 10)-(75, 13)
      {"Spielerwerte", 78, 6, 1, 2},                    // tribe editor, (1, 8)-(80, 15)
      {"Feldwerte", 78, 6, 1, 2},                       // field editor, (1, 8)-(80, 15)
      {"Volle Produktmaske", 59, 3, 1, 1},              // products, (10, 9)-(70, 13)
      {"Tiefproduktmaske", 59, 1, 1, 1},                // products, (10, 10)-(70, 12)
      {"Hochproduktmaske", 59, 1, 1, 1},                // products, (10, 10)-(70, 12)
      {"Neue Terrains", 34, 2, 1, 1},                   // terrains, 36 columns wide
      {"Druckparameter", 73, 15, 1, 1},                 // print format, (1, 4)-(75, 20)
      {"Spieler konfigurieren", 76, 4, 1, 1},           // per-tribe print, (2, 20)-(79, 25)
  };
  const std::string index = FormIndexName(dir_.Path("GUB.MSK"));
  const std::vector<std::string> forms = Keywords("GUB.MSK", index);
  // Equal counts, together with the lookup of each listed form below, make a form added to the
  // file without a row here fail.
  EXPECT_EQ(forms.size(), std::size(windows)) << "a form without its window below";
  for (const Window& w : windows) {
    std::vector<std::string> mask;
    bool inMask = false;
    for (const std::string& line : Topic("GUB.MSK", index, UpString(w.form))) {
      const std::string t = UpString(TrimStr(line));
      if (!t.empty() && t[0] == '#') {
        // Only the lines under #MASKE are kept; any other '#' header ends the mask.
        inMask = t == "#MASKE";
      } else if (inMask) {
        mask.push_back(line);
      }
    }
    ASSERT_FALSE(mask.empty()) << w.form;
    // "Start der Verarbeitung" begins on row 4 of a 4-row window, so its mask may have just one
    // line: 4 - 1 + 1 = 4.
    EXPECT_LE(w.y - 1 + static_cast<int>(mask.size()), w.rows) << w.form;
    for (const std::string& line : mask) {
      // With x at 1, a line of 69 characters exactly fills a window 69 columns wide.
      EXPECT_LE(w.x - 1 + static_cast<int>(line.size()), w.columns) << w.form << ": " << line;
    }
  }
}

}  // namespace
}  // namespace gub
