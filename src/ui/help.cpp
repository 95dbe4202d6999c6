/*
 * Builds sorted keyword indexes for topic files, looks topics up through them and runs the
 * interactive help viewer. Hilfe checks the file and its index, then loops: EigentlicheHilfe
 * fetches a topic with GibPhrase, which finds the keyword by binary search and fills the shared
 * reference table Vw, and TopicView shows the topic until a key names the next one or ends the
 * loop. Indizierungscheck and ZwangsIndiziere rebuild stale indexes; one that cannot be written
 * stays in memoryIndexes, which ReadIndex prefers. HelpStack records the topics that were left
 * other than through Alt-F1.
 */
#include "ui/help.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "ui/inp.h"
#include "ui/screentext.h"
#include "ui/ctrlkeys.h"

namespace gub {

// Filled by ConvertLine while GibPhrase reads a topic. Only the first Verweiszahl entries belong
// to the current topic, and GibPhrase sets the count to 0 before each read.
std::array<VerweisTyp, MaxVerweise> Vw;
int Verweiszahl = 0;
HelpAttrTyp HelpAttr;
PathStr HName;
bool HilfsInitOk = false;
std::array<Str40Typ, LHOg> HelpStack;
// A 1-based line of the keyword list; ChooseStichwort opens on it and stores each new choice here.
int32_t StichwortChooseZeiger = 1;

namespace {

// The heap bytes that must stay free before another topic line or the keyword list is built; at or
// below this amount the operation stops with a message.
constexpr long kMinFreeMemory = 10000;

// ---- Index records ------------------------------------------------------------

std::string EncodeRecord(const IndexTyp& r) {
  // Bytes 0..44 hold the length byte, up to 40 characters padded with zeros, then Position
  // little-endian in bytes 41..44. For example, Position 300 (0x12C) gives 0x2C, 0x01, 0, 0.
  std::string b(IndexRecordSize, '\0');
  b[0] = Chr(static_cast<unsigned>(r.Begriff.size()));
  std::copy(r.Begriff.str().begin(), r.Begriff.str().end(), b.begin() + 1);
  const uint32_t p = static_cast<uint32_t>(r.Position);
  for (int i = 0; i < 4; ++i) b[41 + i] = Chr((p >> (8 * i)) & 0xFF);
  return b;
}

// Record i of an index file's bytes (which hold at least i + 1 records).
IndexTyp DecodeRecord(const std::string& index, std::size_t i) {
  const std::size_t at = i * IndexRecordSize;
  IndexTyp r;
  // A length byte above 40 is read as 40, so the text never runs into the position bytes.
  const std::size_t len = std::min<std::size_t>(Ord(index[at]), 40);
  r.Begriff = index.substr(at + 1, len);
  uint32_t p = 0;
  for (int k = 0; k < 4; ++k) p |= static_cast<uint32_t>(Ord(index[at + 41 + k])) << (8 * k);
  r.Position = static_cast<int32_t>(p);
  return r;
}

int32_t RecordCount(const std::string& index) {
  // Bytes after the last whole record are not counted; for example, 100 bytes make 2 records.
  return static_cast<int32_t>(index.size() / IndexRecordSize);
}

// Reads a whole file and checks the result with IOPruefung and `message`.
// A stale result of somebody else's operation is dropped first, so that a
// failure is charged to the file it belongs to.
std::string ReadChecked(const std::string& path, const std::string& message, bool& Ok) {
  platform::IOResult();
  std::string bytes = platform::ReadAllBytes(path);
  IOPruefung(message, Ok);
  return bytes;
}

// Indexes that could not be written, built in memory for the run instead:
// by index name, the index's bytes and the topic file's time they were
// built from.
struct MemoryIndex {
  std::string bytes;
  platform::DateTime topicTime;
};
std::map<std::string, MemoryIndex> memoryIndexes;

// The bytes of an index: the one kept in memory, else the file's (checked
// as ReadChecked checks).
std::string ReadIndex(const std::string& name, const std::string& message, bool& Ok) {
  const auto kept = memoryIndexes.find(name);
  if (kept == memoryIndexes.end()) return ReadChecked(name, message, Ok);
  // A kept index counts as read, whatever Ok held before.
  Ok = true;
  return kept->second.bytes;
}

// The keyword records of a topic file's bytes, in file order.
std::vector<IndexTyp> ScanKeywords(const std::string& text) {
  // LineStart decides whether a line opens a topic, AfterAt skips runs of '@' before a keyword,
  // and InKeyword collects up to 40 characters. Worked example: '@Foo_bar@Baz' followed by CR LF
  // at offset 0 yields ('Foo bar', 2) and ('Baz', 10).
  enum class State { LineStart, TextLine, AfterAt, InKeyword };
  std::vector<IndexTyp> records;
  State state = State::LineStart;
  std::string word;
  int32_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool eol = c == '\r' || c == '\n';
    switch (state) {
      case State::LineStart:
        if (c == '@') {
          state = State::AfterAt;
        } else if (!eol) {
          // An '@' later in such a line is never taken as a keyword start, because TextLine only
          // waits for the line end.
          state = State::TextLine;
        }
        break;
      case State::TextLine:
        if (eol) state = State::LineStart;
        break;
      case State::AfterAt:
        if (c == '@') break;
        if (eol) {
          // An '@' with nothing after it on its line gives no record.
          state = State::TextLine;
          break;
        }
        word.assign(1, c == '_' ? ' ' : c);
        // i is 0-based, so i + 1 is the 1-based position of the keyword's first character;
        // GibPhrase later turns it back into an offset.
        start = Saturate<int32_t>(static_cast<long long>(i) + 1);
        state = State::InKeyword;
        break;
      case State::InKeyword:
        if (eol || c == '@') {
          // The '@' that ends one keyword starts the next on the same line; a line end goes back
          // to LineStart.
          records.push_back({TrimStr(word), start});
          state = c == '@' ? State::AfterAt : State::LineStart;
        } else if (word.size() < 40) {
          word += c == '_' ? ' ' : c;
        }
        break;
    }
  }
  // A keyword that runs to the end of the text without a line end is still recorded.
  if (state == State::InKeyword) records.push_back({word, start});
  return records;
}

// Ascending by upper-cased keyword: the exchange sort of the index, each
// position compared with every later one.
void SortKeywords(std::vector<IndexTyp>& records) {
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    for (std::size_t j = i + 1; j < records.size(); ++j) {
      // Comparing upper-cased text gives the order that GibIndexDaten's binary search relies on.
      if (UpString(records[i].Begriff) > UpString(records[j].Begriff)) {
        std::swap(records[i], records[j]);
      }
    }
  }
}

bool Earlier(const platform::DateTime& a, const platform::DateTime& b) {
  // Compares field by field from year down to second, so equal times are not earlier.
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// A raw topic line as shown: tildes dropped, '_' inside references shown
// as blanks, each reference recorded in Vw (while there is room).
std::string ConvertLine(const std::string& raw, int32_t lineNr) {
  std::string shown;
  bool inReference = false;
  int before = 0;  // references closed earlier in this line
  VerweisTyp* current = nullptr;
  for (std::size_t p = 0; p < raw.size(); ++p) {
    char c = raw[p];
    if (c == '~') {
      inReference = !inReference;
      // Every tilde stops recording, so text after a closing tilde is never added to the previous
      // reference.
      current = nullptr;
      if (!inReference) {
        ++before;
        continue;
      }
      // Column in the shown line: p + 1 is the 1-based raw column, minus two tildes for each
      // closed reference. For example, in 'see ~A_b~ and ~C~' the first tilde opens at p = 4,
      // giving 5, and the third at p = 14, giving 15 - 2 = 13. Those are the columns where 'A b'
      // and 'C' stand in 'see A b and C'.
      const int x = static_cast<int>(p) + 1 - 2 * before;
      // Vw is never filled past MaxVerweise, and x must fit its uint8_t. A reference that is not
      // recorded still appears as text but cannot be selected.
      if (Verweiszahl < MaxVerweise && x <= 255) {
        current = &Vw[static_cast<std::size_t>(Verweiszahl++)];
        *current = VerweisTyp{"", static_cast<uint8_t>(x), lineNr};
      }
      continue;
    }
    if (inReference) {
      if (c == '_') c = ' ';
      if (current != nullptr) current->s = current->s.str() + c;
    }
    shown += c;
  }
  return shown;
}

// ---- The viewer -----------------------------------------------------------------

bool Framed() { return HelpAttr.Rahmen != NoFrame; }

void OeffneHilfsFenster() {
  // The frame attribute is 0 when Rahmen equals NoFrame.
  OpenWindowFrame(HelpAttr.X1, HelpAttr.Y1, HelpAttr.X2, HelpAttr.Y2, NormWindow.TextAtt,
                  Framed() ? NormWindow.RahmenAtt : 0, HelpAttr.Rahmen, "", "");
}

// Lines of the text area of the current (help) window.
int Texthoehe() { return platform::WindMaxY() - platform::WindMinY() + 1; }
int Textbreite() { return platform::WindMaxX() - platform::WindMinX() + 1; }

void NewTitle(const std::string& Titel, const std::string& Fuss) {
  // ScreenPtr 0 means no window is open, so there is no frame to retitle. Otherwise the top window
  // keeps its frame and colour, and only the titles change.
  if (ScreenPtr == 0) return;
  const windowinh& w = *WindowArray[ScreenPtr];
  NewFrame(w.FrameAtt, w.Frame, Titel, Fuss);
}

// A push takes the first empty slot; with all full the oldest goes.
void FuegeHelpein(const std::string& Begriff) {
  // Slots fill from the front and HoleHelpAb empties from the back. So, as long as only these two
  // change HelpStack, the filled slots form a prefix and the last filled slot is the newest.
  for (Str40Typ& slot : HelpStack) {
    if (slot.empty()) {
      slot = Begriff;
      return;
    }
  }
  // With all slots full, the oldest leaves slot 0, the rest shift down one and the last slot takes
  // the new keyword.
  std::rotate(HelpStack.begin(), HelpStack.begin() + 1, HelpStack.end());
  HelpStack.back() = Begriff;
}

// Takes and clears the highest filled slot; '' when all are empty.
std::string HoleHelpAb() {
  for (int i = LHOg - 1; i >= 0; --i) {
    if (!HelpStack[i].empty()) {
      std::string top = HelpStack[i];
      HelpStack[i] = "";
      return top;
    }
  }
  return std::string();
}

void HelpOnHelp() {
  static const char* const kLines[] = {
      "<Up> und <Down> scrollen zeilenweise.",
      "<PgUp> und <PgDown> blättern seitenweise.",
      "<Left> und <Right> schieben den Text nach links bzw. rechts.",
      "Alt-F1 ruft die Hilfestellung zum letzten Stichwort auf.",
      "Shift-F1 gibt die Möglichkeit, nach einem bestimmten Stichwort zu",
      "suchen.",
      "<Tab> und <Shift-Tab> wählt zwischen den markierten Verweiswörtern.",
      "Buchstaben suchen nach dem nächsten Verweiswort, das mit diesem",
      "Buchstaben anfängt.",
      "<Enter> ruft die Hilfestellung zum hervorgehobenen Verweiswort auf;",
      "falls es keines gibt, wird ein Index aufgerufen.",
      "F5 vergrößert das Fenster, falls möglich.",
      "<Esc> bricht die Hilfestellung ab.",
  };
  // The lines go into rows 1..13 of this window; any key closes it.
  OpenWindowHF(5, 5, 75, 20, "Hilfe zur Hilfe", "Bel. Taste: Abbruch");
  int row = 1;
  for (const char* line : kLines) PutWindowText(1, row++, line, platform::TextAttr);
  WarteaufTaste();
  CloseWindow();
}

struct NextTopic {
  std::string keyword;     // '' ends the viewer
  bool fromStack = false;  // taken off HelpStack (Alt-F1)
};

// The topic on screen: its lines and the selected reference (1-based into
// Vw, 0 when the topic has none).
class TopicView {
 public:
  // Copies every line out of T so that EigentlicheHilfe can free T as soon as the view ends.
  // GibPhrase has just filled Vw for this topic, so the first reference is preselected when there
  // is one.
  TopicView(std::string keyword, TextListe T) : keyword_(std::move(keyword)) {
    SetupTextListe(T);
    for (int32_t i = CountLines(T); i > 0; --i) lines_.push_back(ReadLine(T));
    selected_ = Verweiszahl > 0 ? 1 : 0;
  }

  NextTopic ZeigeHilfe(const std::string& indexName, const HelpAttrTyp& original) {
    Title();
    for (;;) {
      // Runs before each redraw, so scrolling or a change of window size never leaves z_ or the
      // selection off the visible part.
      VwCursorAnpassen();
      ZeigeAktuellenHilfsText();
      char c;
      LiesZeichen(c);
      c = UpChar(c);
      const int h = Texthoehe();
      // highest is the top line that still fills the window; for example, 100 lines in 20 rows
      // give 81.
      const int lowest = 1, highest = std::max(1, Count() - h + 1);
      if (c == kCtrlE) {
        // Ctrl-E and Ctrl-X scroll one line up or down within lowest..highest.
        z_ = std::max(lowest, z_ - 1);
      } else if (c == kCtrlX) {
        z_ = std::min(highest, z_ + 1);
      } else if (c == kCtrlR) {
        // Page up moves a full window height; for example, z 30 with 20 rows goes to 10.
        if (z_ > 1) z_ = std::max(lowest, z_ - h);
      } else if (c == kCtrlC) {
        // Page down moves h - 1 lines, so the old bottom line stays in sight. The move is capped
        // at highest and never goes backwards when the text is shorter than the window. For
        // example, z 75, h 20 and highest 81 give min(81, 94) = 81.
        z_ = std::max(z_, std::min(highest, z_ + h - 1));
      } else if (c == Tab) {
        // Tab moves only to a reference that is already visible; it never scrolls.
        if (selected_ < Verweiszahl && VwCursorPasst(selected_ + 1)) ++selected_;
      } else if (c == Enter) {
        // With no reference, Enter opens the keyword index, and its choice ('' after Esc) becomes
        // the next topic.
        if (selected_ == 0) return {ChooseStichwort(indexName)};
        return {Vw[static_cast<std::size_t>(selected_ - 1)].s};
      } else if (c == Esc) {
        // An empty keyword ends the loop in Hilfe.
        return {};
      } else if (c == 0) {
        // A 0 character announces an extended key, whose scan code comes as the next character.
        char scan;
        LiesZeichen(scan);
        switch (Ord(scan)) {
          case platform::kbShiftTab:
            if (selected_ > 1 && VwCursorPasst(selected_ - 1)) --selected_;
            break;
          case platform::kbShiftF1:
            return {ChooseStichwort(indexName)};
          case platform::kbAltF1: {
            std::string last = HoleHelpAb();
            // With nothing stored, Alt-F1 acts like Shift-F1. fromStack stops Hilfe from recording
            // the topic being left, so repeated Alt-F1 steps further back.
            if (last.empty()) return {ChooseStichwort(indexName)};
            return {last, true};
          }
          case platform::kbF1:
            HelpOnHelp();
            break;
          case platform::kbF5:
            // F5 toggles between the caller's settings and a full 1,1,80,25 window. The window is
            // reopened at the new size and retitled, and Hilfe restores the original settings at
            // its end.
            HelpAttr = HelpAttr == original ? Enlarged(original) : original;
            CloseWindow();
            OeffneHilfsFenster();
            Title();
            break;
          default:
            break;
        }
      } else if (IsLetter(c)) {
        // Searches forward from the reference after the selected one for a visible reference
        // starting with the letter, without wrapping. The selected_ > 0 guard makes letters do
        // nothing in a topic without references.
        for (int j = selected_ + 1; selected_ > 0 && j <= Verweiszahl; ++j) {
          const std::string& s = Vw[static_cast<std::size_t>(j - 1)].s;
          if (VwCursorPasst(j) && !s.empty() && UpChar(s[0]) == c) {
            selected_ = j;
            break;
          }
        }
      }
    }
  }

 private:
  static bool IsLetter(char c) {
    static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";
    return kLetters.find(c) != std::string::npos;
  }

  static HelpAttrTyp Enlarged(HelpAttrTyp a) {
    a.X1 = 1, a.Y1 = 1, a.X2 = 80, a.Y2 = 25;
    return a;
  }

  int Count() const { return static_cast<int>(lines_.size()); }

  // Reference i (from 1) stands on the visible part.
  bool VwCursorPasst(int i) const {
    const int32_t y = Vw[static_cast<std::size_t>(i - 1)].y;
    // A reference is visible when its topic line lies in z_ .. z_ + height - 1.
    return y >= z_ && y <= z_ + Texthoehe() - 1;
  }

  void Title() {
    const std::string title =
        !keyword_.empty() && keyword_[0] == '*' ? keyword_.substr(1) : keyword_;
    NewTitle(title, "F1: Hilfe; Shift-F1: Index; Alt-F1: Letzte Hilfe");
  }

  // Keeps z in range for the window and the selection on the visible part:
  // a selection scrolled out above moves to the next
  // visible reference below (else the last), one scrolled out below to the
  // nearest visible one above (else the first).
  void VwCursorAnpassen() {
    // Clamping first keeps z_ valid after F5 has changed the height.
    z_ = std::clamp(z_, 1, std::max(1, Count() - Texthoehe() + 1));
    if (selected_ == 0) return;
    const int32_t y = Vw[static_cast<std::size_t>(selected_ - 1)].y;
    if (y < z_) {
      int j = selected_ + 1;
      while (j <= Verweiszahl && !VwCursorPasst(j)) ++j;
      selected_ = j <= Verweiszahl ? j : Verweiszahl;
    } else if (y > z_ + Texthoehe() - 1) {
      int j = selected_ - 1;
      while (j >= 1 && !VwCursorPasst(j)) --j;
      selected_ = j >= 1 ? j : 1;
    }
  }

  // The visible lines, then every reference on them in its colour.
  void ZeigeAktuellenHilfsText() const {
    const int h = Texthoehe(), w = Textbreite();
    const uint8_t attr = platform::TextAttr;
    for (int row = 1; row <= h; ++row) {
      const int line = z_ + row - 1;
      std::string text = line <= Count() ? lines_[static_cast<std::size_t>(line - 1)] : "";
      // Short lines are padded with blanks to the width so that the previous screen's characters
      // are overwritten; longer lines are passed whole.
      text.resize(static_cast<std::size_t>(std::max(w, static_cast<int>(text.size()))), ' ');
      PutWindowText(1, row, text, attr);
    }
    // References are drawn after the text, over their own characters, at column x and window row y
    // - z_ + 1.
    for (int i = 1; i <= Verweiszahl; ++i) {
      if (!VwCursorPasst(i)) continue;
      const VerweisTyp& v = Vw[static_cast<std::size_t>(i - 1)];
      PutWindowText(v.x, v.y - z_ + 1, v.s.str(),
                    i == selected_ ? HelpAttr.BalkenAttr : HelpAttr.VerweisAttr);
    }
  }

  std::string keyword_;
  std::vector<std::string> lines_;
  int z_ = 1;
  int selected_ = 0;
};

// One topic shown, or the keyword index when it is missing; found := it
// was there.
NextTopic EigentlicheHilfe(const std::string& file, const std::string& indexName,
                           const std::string& keyword, const HelpAttrTyp& original, bool& found) {
  // GibPhrase frees whatever T holds, so T must start as nullptr.
  TextListe T = nullptr;
  GibPhrase(file, indexName, keyword, T, found);
  NextTopic n;
  if (found) {
    // The view copies T's lines, so T can be freed below whichever way the view ends.
    n = TopicView(keyword, T).ZeigeHilfe(indexName, original);
  } else {
    // When the topic is absent, the keyword index picks the next one.
    n.keyword = ChooseStichwort(indexName);
  }
  EraseList(T);
  return n;
}

}  // namespace

// ---- Index --------------------------------------------------------------------------

void ZwangsIndiziere(const std::string& Hilfsdatei, const std::string& Indexdatei, bool& Ok) {
  // This progress window is closed at the end on every path.
  OpenWindow(10, 10, 70, 15);
  bool read = true;
  const std::string text =
      ReadChecked(Hilfsdatei, "Hilfsdatei konnte nicht geöffnet werden.", read);
  // read records whether the topic file's text is available; Ok then also tracks whether the index
  // file could be created and written.
  Ok = read;
  platform::TextFile index;
  if (Ok) {
    platform::Assign(index, Indexdatei);
    platform::Rewrite(index);
    IOPruefung("Indexdatei konnte nicht angelegt werden.", Ok);
  }
  if (read) {
    platform::GotoXY(1, 1);
    platform::Write("Indiziere " + Hilfsdatei + "...");
    std::vector<IndexTyp> records = ScanKeywords(text);
    platform::GotoXY(1, platform::WhereY() + 1);
    platform::Write("Sortiere den Index...");
    SortKeywords(records);
    // Record 0 holds the last 40 characters of the name and the text size, which Indizierungscheck
    // compares later.
    const std::string name =
        Hilfsdatei.size() > 40 ? Hilfsdatei.substr(Hilfsdatei.size() - 40) : Hilfsdatei;
    std::string bytes =
        EncodeRecord({name, Saturate<int32_t>(static_cast<long long>(text.size()))});
    for (const IndexTyp& r : records) bytes += EncodeRecord(r);
    // The bytes are built even when the file could not be created, so the index can be kept in
    // memory instead.
    if (Ok) {
      platform::Write(index, bytes);
      platform::Close(index);
      IOPruefung("Zwangsindizieren: Nach Sortieren konnte ID nicht geschlossen werden.", Ok);
    }
    if (Ok) {
      // A written file replaces any copy kept from an earlier failure; otherwise ReadIndex would
      // go on using that copy.
      memoryIndexes.erase(Indexdatei);
    } else {
      // The topic file's time is kept with the bytes, so an unchanged topic file passes
      // Indizierungscheck.
      memoryIndexes[Indexdatei] = {std::move(bytes), platform::FileTime(Hilfsdatei)};
    }
  }
  // Shown both when the topic file could not be read and when the index could not be written.
  if (!Ok) {
    platform::GotoXY(1, 4);
    platform::Write("Fehler beim Anlegen der Indexdatei.");
    WarteaufTaste();
    Beep();
  }
  CloseWindow();
}

std::string GibIndexName(const std::string& Dateiname) {
  return PhraseIndexName(Dateiname, ".HLX", ".HXX");
}

std::string PhraseIndexName(const std::string& file, const std::string& ext,
                            const std::string& otherExt) {
  const platform::PathParts p =
      platform::SplitPath(platform::UpperFileName(platform::FExpand(file)));
  // For example, PROG.TXT gets PROG.HLX beside it, while X.HLX gets X.HXX, so an index never takes
  // its topic file's own name.
  return p.dir + p.name + (UpString(p.ext) == ext ? otherExt : ext);
}

void Indizierungscheck(const std::string& HilfsDatei, const std::string& Indexdatei) {
  bool ok = true;
  const auto kept = memoryIndexes.find(Indexdatei);
  const bool inMemory = kept != memoryIndexes.end();
  // With neither a kept copy nor a file, the index is built at once and the reads below are
  // skipped.
  if (!inMemory && !platform::FileExists(Indexdatei)) {
    ZwangsIndiziere(HilfsDatei, Indexdatei, ok);
    return;
  }
  const std::string text =
      ReadChecked(HilfsDatei, "Indexfehler: Hilfsdatei konnte nicht geöffnet werden.", ok);
  if (!ok) return;
  const std::string index = ReadIndex(Indexdatei, "Indexfehler: Indexdatei nicht erreichbar.", ok);
  if (!ok) return;
  // A kept index is dated by the topic file's time when it was built.
  const platform::DateTime indexTime =
      inMemory ? kept->second.topicTime : platform::FileTime(Indexdatei);
  // The index is current only when it has a header record, is not older than the topic file and
  // stores the same size as the text. So a topic file changed in length within the same second is
  // still caught by the size.
  const bool current = RecordCount(index) > 0 &&
                       !Earlier(indexTime, platform::FileTime(HilfsDatei)) &&
                       static_cast<std::size_t>(
                           static_cast<uint32_t>(DecodeRecord(index, 0).Position)) == text.size();
  // Drops any I/O result left pending by the checks above, so the rebuild's own checks start
  // clear.
  platform::IOResult();
  if (!current) ZwangsIndiziere(HilfsDatei, Indexdatei, ok);
}

void GibIndexDaten(const std::string& IDName, const std::string& Suchbegriff,
                   int32_t& IndexPosition, IndexTyp& Eintrag) {
  IndexPosition = 0;
  bool ok = true;
  const std::string index =
      ReadIndex(IDName, "GibIndexDaten: Indexdatei konnte nicht geöffnet werden.", ok);
  if (!ok) return;
  // Cut, trimmed and upper-cased the way stored keywords are compared, so the search key follows
  // the sort order.
  const std::string key = TrimStr(Cut(UpString(Suchbegriff), 40));
  // Record 0 is the header, so n is the number of keywords and the search runs over records 1..n.
  const int32_t n = RecordCount(index) - 1;
  if (n <= 0) {
    Fehlermeldung("Hilfsdatei enthält keine Indizes.");
    return;
  }
  int32_t lo = 1, hi = n;
  while (lo <= hi) {
    // Computing lo + (hi - lo) / 2 avoids overflowing lo + hi.
    const int32_t mid = lo + (hi - lo) / 2;
    const IndexTyp r = DecodeRecord(index, static_cast<std::size_t>(mid));
    const std::string stored = UpString(r.Begriff);
    if (stored == key) {
      // 0 means absent, so record m is reported as m + 1; for example, the first keyword, in
      // record 1, gives 2.
      IndexPosition = mid + 1;
      Eintrag = r;
      return;
    }
    if (stored < key) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
}

void GibPhrase(const std::string& Datei, const std::string& IDName, const std::string& Suchbegriff,
               TextListe& T, bool& Ok) {
  const std::string text =
      ReadChecked(Datei, "In GibPhrase konnte die Hilfsdatei nicht resettet werden.", Ok);
  if (!Ok) return;
  int32_t found = 0;
  IndexTyp entry;
  GibIndexDaten(IDName, Suchbegriff, found, entry);
  if (found == 0) {
    Ok = false;
    return;
  }
  // Freed and reset only after the keyword is found, so a failed lookup leaves the previous list
  // and Vw as they were.
  EraseList(T);
  Verweiszahl = 0;
  // Position is 1-based, so only 1..size points inside the text.
  if (entry.Position < 1 || static_cast<std::size_t>(entry.Position) > text.size()) {
    Fehlermeldung("In der Hilfsdatei nicht Pos. " + Strg(entry.Position) + " gefunden.");
    Ok = false;
    return;
  }
  // Position - 1 is the keyword's offset, and the first CR after it ends the '@' line, so the
  // topic's text starts after that line. Without such a CR there is no text and T stays empty.
  std::size_t i = text.find('\r', static_cast<std::size_t>(entry.Position - 1));
  if (i == std::string::npos) return;
  std::string line;
  int32_t lineNr = 0;
  for (++i; i < text.size(); ++i) {
    const char c = text[i];
    // LF is skipped, so both CR LF and a bare CR end a line at the CR.
    if (c == '\n') continue;
    // An '@' that opens a line starts the next topic and ends this one; inside a line it stays
    // text.
    if (c == '@' && line.empty()) break;
    if (c != '\r') {
      line += c;
      continue;
    }
    // Checked before each line is stored; the lines stored so far stay in T.
    if (platform::MaxAvail() <= kMinFreeMemory) {
      Fehlermeldung("Speicher voll.");
      Ok = false;
      break;
    }
    // lineNr counts from 1 and becomes the y of this line's references.
    AppendLine(T, ConvertLine(Cut(line), ++lineNr));
    line.clear();
  }
  SetupTextListe(T);
}

// ---- Help -----------------------------------------------------------------------------

void Hilfsinit(const std::string& Datei) {
  // This expanded, upper-cased name is what HName keeps and what the index name is built from.
  const std::string name = platform::UpperFileName(platform::FExpand(Datei));
  bool ok = true;
  // The text is read only to prove the file can be opened; IOPruefung reports a failure.
  ReadChecked(name, "Hilfsdatei " + name + " nicht gefunden.", ok);
  if (!ok) {
    HName = "";
    HilfsInitOk = false;
    return;
  }
  Indizierungscheck(name, GibIndexName(name));
  HName = name;
  HilfsInitOk = true;
}

std::string ChooseStichwort(const std::string& Indexname) {
  if (platform::MaxAvail() <= kMinFreeMemory) {
    Fehlermeldung("Zuwenig Speicher.");
    return std::string();
  }
  bool ok = true;
  const std::string index =
      ReadIndex(Indexname, "ChooseStichwort: Fehler beim Öffnen der Indexdatei.", ok);
  if (!ok) return std::string();
  // Fewer than two records means only the header, with no keyword to offer.
  if (RecordCount(index) < 2) {
    Fehlermeldung("Eintrag 1 in ID nicht gefunden.");
    return std::string();
  }
  TextListe keywords = nullptr;
  for (int32_t i = 1; i < RecordCount(index); ++i) {
    const IndexTyp r = DecodeRecord(index, static_cast<std::size_t>(i));
    // Keywords beginning with '*' can still be looked up but are not offered; starting at 1 skips
    // the header record.
    if (r.Begriff.empty() || r.Begriff[0] != '*') AppendLine(keywords, r.Begriff.str());
  }
  // Clears the current window, which is the help window when this is called from the viewer,
  // because the list fills its text area.
  platform::ClrScr();
  NewTitle("Stichwort-Index", "Enter: wählen, Esc: Abbruch");
  std::string chosen;
  // The list opens on the line chosen last time; a positive result is a choice and is remembered
  // for the next time.
  int32_t w = StichwortChooseZeiger;
  ChoosefromList(1, 1, static_cast<uint8_t>(Textbreite()), static_cast<uint8_t>(Texthoehe()),
                 keywords, w, ShowBarCursor);
  if (w > 0) {
    StichwortChooseZeiger = w;
    FindLine(keywords, w);
    chosen = ReadLine(keywords);
  }
  EraseList(keywords);
  return chosen;
}

void Hilfe(const std::string& Suchbegriff, const std::string& Datei) {
  const std::string file = Datei.empty() ? HName.str() : Datei;
  if (file.empty()) return;
  // Kept to hand to TopicView, whose F5 toggles against it, and to restore HelpAttr at the end.
  const HelpAttrTyp original = HelpAttr;
  bool ok = true;
  ReadChecked(file, "Hilfsdatei konnte nicht gelesen werden.", ok);
  if (!ok) return;
  const std::string indexName = GibIndexName(file);
  Indizierungscheck(file, indexName);
  // The index is read once more so that an unreachable index is reported before any window opens;
  // its bytes are not used.
  ReadIndex(indexName, "Indexdatei konnte nicht geöffnet werden.", ok);
  if (!ok) return;

  const bool cursorWasOn = CursorActive;
  CursorOff();
  OeffneHilfsFenster();
  std::string next = Suchbegriff;
  // Each pass shows one topic; the viewer's answer names the next, and '' ends the loop.
  while (!next.empty()) {
    const std::string shown = next;
    bool found = false;
    const NextTopic n = EigentlicheHilfe(file, indexName, shown, original, found);
    // A found topic is recorded unless it was left through Alt-F1. For example, A, then Enter to
    // B, then Alt-F1 pops A without pushing B, so the stack keeps working as a back history.
    if (found && !n.fromStack) FuegeHelpein(shown);
    next = n.keyword;
  }
  CloseWindow();
  if (cursorWasOn) CursorOn();
  // An Esc that ended the viewer is consumed, so the caller does not act on it.
  if (LetztesZeichen == Esc) LetztesZeichen = 0;
  HelpAttr = original;
}

// ---- Lifecycle ------------------------------------------------------------------------

void HelpUnitInit() { HName = ""; }

void ResetHelp() {
  Vw = {};
  Verweiszahl = 0;
  HelpAttr = HelpAttrTyp{};
  HName = "";
  HilfsInitOk = false;
  HelpStack = {};
  StichwortChooseZeiger = 1;
  // Kept indexes are dropped as well, so later lookups go back to the files.
  memoryIndexes.clear();
}

}  // namespace gub
