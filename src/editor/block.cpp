/*
 * Block work in the editor: setting and marking a block, copying, moving, deleting, writing it to
 * a file, reading a file in as a block, changing its case, shifting its lines sideways and
 * clearing the whole text. A block is the pair of marks PosBlAnf and PosBlEnd, each a line number
 * tz and column tx; an end column of 255 means the block takes in its end line's line break. Copy
 * and move run through MakeBlock, which turns the block into a TextListe of line pieces, then
 * InsBlock, which splices those pieces in at the cursor and marks them as the new block. Because
 * edits can leave a mark's line pointer stale or null, MakeBlockLines looks the pointers up again
 * from the line numbers before any block work uses them.
 */
#include "editor/block.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/absatz.h"
#include "editor/dateien.h"
#include "editor/ed.h"
#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

// The name that the write and read prompts edit. It keeps its last text between calls until
// ResetBlock empties it.
PathStr fn;
// The shift that Blockspaltenweise offers: the last one accepted, or 1 after ResetBlock.
int16_t Defaultversatz = 1;

namespace {

// The longest line. As a block end column it also means "through the line break".
constexpr int32_t kMaxLine = 255;
const std::string kCrLf = "\r\n";

int32_t Len(const std::string& s) { return static_cast<int32_t>(s.size()); }

TextZeile* LineAt(int32_t nr) {
  int32_t reached = 0;
  return FindEditLine(nr, reached);
}

// The block's text, line by line: the start line from the start column,
// the inner lines, the end line up to the end column; an end column of
// 255 adds the final line break as an empty last piece.
std::vector<std::string> BlockPieces(bool finalBreak) {
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  TextZeile* n = LineAt(s.tz);
  if (s.tz == e.tz) return {Columns(LineText(n), s.tx, e.tx)};
  std::vector<std::string> pieces{Columns(LineText(n), s.tx, kMaxLine)};
  for (int32_t z = s.tz + 1; z < e.tz && n->Vor != nullptr; ++z) {
    n = n->Vor;
    pieces.push_back(LineText(n));
  }
  if (n->Vor != nullptr) n = n->Vor;
  pieces.push_back(Columns(LineText(n), 1, e.tx));
  // An empty last piece makes InsertPieces end the inserted block with a line break, as the
  // original block did.
  if (finalBreak && e.tx == kMaxLine) pieces.emplace_back();
  return pieces;
}

// The text typed for fn on row 2 of a two-row window headed by question;
// false after Esc or for an empty name.
bool AskName(const std::string& question, const std::string& help) {
  TwoRowTopWindow();
  platform::Write(question);
  platform::GotoXY(1, 2);
  ReadLtdStrHlp(fn, 79, static_cast<uint8_t>(std::max<int32_t>(Spalten - 1, 1)), help);
  MachFensterZu();
  // A name of blanks only counts as empty.
  return !EscPressed() && !TrimStr(fn).empty();
}

// A two-row window showing what happens to which file.
void ShowFileStep(const std::string& what) {
  TwoRowTopWindow();
  platform::Write(what);
  platform::GotoXY(1, 2);
  platform::Write(std::string(fn).substr(0, static_cast<std::size_t>(std::max<int32_t>(Spalten - 1, 0))));
}

// A one-row message until a key.
void TopMessage(const std::string& text, bool bell, bool esc) {
  SmallTopWindow();
  platform::Write(text);
  if (bell) Beep();
  if (esc) {
    WarteAufGetipptesEsc();
  } else {
    WarteaufTaste();
  }
  MachFensterZu();
}

std::string InDir(const std::string& dir, const std::string& name) {
  // Example: "a" and "b" give "a/b"; "a/" and "b" give "a/b"; an empty dir gives "b".
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The lines of the list as texts; the list freed.
std::vector<std::string> TakeList(TextListe& list) {
  std::vector<std::string> lines;
  SetupTextListe(list);
  for (TextZeile* n = list; n != nullptr; n = n->Vor) lines.push_back(LineText(n));
  EraseList(list);
  return lines;
}

// The cursor outside the block: not on its lines (a block within one line:
// not between its columns).
bool CursorOutside() {
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  if (s.tz == e.tz) return EditZ != s.tz || EditX < s.tx || EditX > e.tx;
  return EditZ < s.tz || EditZ > e.tz;
}

// The cursor's line after DelBlock removed a block within one line, and
// the cursor column then.
struct LineAfter {
  std::string text;
  int32_t x;
};
LineAfter CursorLineAfterDel() {
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  if (s.tz != e.tz || EditZ != s.tz) return LineAfter{LineText(temp), EditX};
  // A cursor right of the removed columns moves left by the block's width. Example: removing
  // columns 5 to 9 moves a cursor at 12 to 12 - 5 = 7.
  const int32_t x = EditX > e.tx ? EditX - (e.tx - s.tx + 1) : EditX;
  return LineAfter{WithoutColumns(LineText(temp), s.tx, e.tx), x};
}

// Inserting the pieces into line text at column x keeps every line within
// 255 characters.
bool InsertFits(const std::string& text, int32_t x, const std::vector<std::string>& pieces) {
  // The line is counted as padded with blanks up to column x-1. With several pieces, the line's
  // head up to x-1 plus the first piece, and the last piece plus the rest of the line from x, must
  // each fit. Example: text of 100 characters, x = 50 and one piece "abc" gives 103.
  const int32_t padded = std::max(Len(text), x - 1);
  if (pieces.size() == 1) return padded + Len(pieces.front()) <= kMaxLine;
  const int32_t rest = std::max(Len(text) - (x - 1), 0);
  return x - 1 + Len(pieces.front()) <= kMaxLine && Len(pieces.back()) + rest <= kMaxLine;
}

// Inserts the pieces at the cursor; they become the block.
void InsertPieces(const std::vector<std::string>& pieces) {
  std::string line = LineText(temp);
  if (Len(line) < EditX - 1) line.append(static_cast<std::size_t>(EditX - 1 - Len(line)), ' ');
  const int32_t n = static_cast<int32_t>(pieces.size());
  if (n == 1) {
    line.insert(static_cast<std::size_t>(EditX - 1), pieces.front());
    // Trimmed drops any blanks that the padding left at the end of the line.
    SetEditLine(temp, Trimmed(line));
    PosBlAnf = BlockMarke{temp, EditX, EditY, EditZ};
    PosBlEnd = BlockMarke{temp, EditX + Len(pieces.front()) - 1, EditY, EditZ};
  } else {
    const std::string rest = line.substr(static_cast<std::size_t>(EditX - 1));
    SetEditLine(temp, Trimmed(line.substr(0, static_cast<std::size_t>(EditX - 1)) + pieces.front()));
    TextZeile* at = temp;
    for (int32_t i = 1; i < n; ++i) {
      const std::string& p = pieces[static_cast<std::size_t>(i)];
      at = EdInsertLineAfter(at, Trimmed(i == n - 1 ? p + rest : p));
    }
    PosBlAnf = BlockMarke{temp, EditX, EditY, EditZ};
    const std::string& last = pieces.back();
    if (last.empty()) {
      // An empty last piece means the block ended in a line break. The end mark goes to column 255
      // of the line before it, as BlockPieces reads it; the null line pointer is filled in later
      // by MakeBlockLines.
      PosBlEnd = BlockMarke{nullptr, kMaxLine, EditY + n - 2, EditZ + n - 2};
    } else {
      PosBlEnd = BlockMarke{nullptr, Len(last), EditY + n - 1, EditZ + n - 1};
    }
  }
}

// s without its first k leading blanks; marks among them stay.
std::string WithoutLeadingBlanks(const std::string& s, int k) {
  std::string r;
  std::size_t i = 0;
  while (i < s.size() && k > 0) {
    // A positive Weiterschalten result is taken as the length of a mark at this position; the mark
    // is copied over unchanged and does not count against k.
    const int mark = Weiterschalten(s, static_cast<int>(i) + 1);
    if (mark > 0) {
      r += s.substr(i, static_cast<std::size_t>(mark));
      i += static_cast<std::size_t>(mark);
    } else if (s[i] == ' ') {
      --k;
      ++i;
    } else {
      break;
    }
  }
  return r + s.substr(i);
}

// One key; an extended key counts as #0, its scan code read too.
char OneKey() {
  const char k = GiveChar();
  // The second GiveChar takes the scan code that follows a zero key, so it is not read later as a
  // key of its own.
  if (k == 0) GiveChar();
  return k;
}

// The block start or end at the cursor, as ^K B and ^K K set them.
void StartAtCursor() { PosBlAnf = BlockMarke{temp, EditX, EditY, EditZ}; }
void EndLeftOfCursor() {
  if (EditX > 1) {
    PosBlEnd = BlockMarke{temp, EditX - 1, EditY, EditZ};
  } else if (EditZ > 1) {
    PosBlEnd = BlockMarke{temp->Rueck, kMaxLine, EditY, EditZ - 1};
  } else {
    PosBlEnd = BlockMarke{};
  }
}

}  // namespace

// Columns are 1-based and inclusive; a start below 1 counts as 1, and substr clips an end past the
// string. Example: Columns("abcdef", 2, 4) = "bcd". The result is empty when from is past the end
// or to < from.
std::string Columns(const std::string& s, int32_t from, int32_t to) {
  from = std::max<int32_t>(from, 1);
  if (from > Len(s) || to < from) return std::string();
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// Example: WithoutColumns("abcdef", 2, 4) = "aef".
std::string WithoutColumns(const std::string& s, int32_t from, int32_t to) {
  return Columns(s, 1, from - 1) + Columns(s, to + 1, kMaxLine);
}

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

void ResetBlock() {
  fn = "";
  Defaultversatz = 1;
}

bool Blockpositionen() { return PosBlAnf.tz > 0 && PosBlEnd.tz > 0; }

// The start must lie strictly before the end. A one-line block with equal start and end columns,
// one character wide, is not legal.
bool LegalBlock() {
  return Blockpositionen() &&
         (PosBlAnf.tz < PosBlEnd.tz || (PosBlAnf.tz == PosBlEnd.tz && PosBlAnf.tx < PosBlEnd.tx));
}

void MakeBlockLines() {
  // The line pointers are looked up afresh from the line numbers. InsertPieces leaves
  // PosBlEnd.line null, so this step is needed before any use of the pointers.
  if (PosBlAnf.tz > 0) PosBlAnf.line = LineAt(PosBlAnf.tz);
  if (PosBlEnd.tz > 0) PosBlEnd.line = LineAt(PosBlEnd.tz);
  PosEinf = BlockMarke{temp, EditX, EditY, EditZ};
}

void Blockanfangsetzen() {
  StartAtCursor();
  ShowWholePage();
}

void Blockendesetzen() {
  EndLeftOfCursor();
  ShowWholePage();
}

void Wortmarkieren() {
  // In the text's first word the walk back finds no word before it to
  // start from: that word is marked, not the next one.
  bool firstWord = EditZ == 1;
  for (int32_t x = 1; x <= EditX && firstWord; ++x) firstWord = RealAlphaNum(Zeile, x);
  if (RealAlphaNum(Zeile, EditX - 1)) WortRueck();
  WortRueck();
  if (firstWord) {
    EditX = 1;
    StartAtCursor();
  }
  while (EditX <= Len(Zeile) && RealAlphaNum(Zeile, EditX)) ++EditX;
  if (firstWord) {
    EndLeftOfCursor();
    WortVor();
    ShowWholePage();
    return;
  }
  // When the block end already sits at column EditX+1 of this line, the existing start is kept and
  // only the end moves on to the next word.
  const bool extend = PosBlEnd.tz == EditZ && PosBlEnd.tx == EditX + 1;
  WortVor();
  if (!extend) StartAtCursor();
  while (EditX <= Len(Zeile) && RealAlphaNum(Zeile, EditX)) ++EditX;
  EndLeftOfCursor();
  WortVor();
  ShowWholePage();
}

void Absatzmarkieren() {
  AbsZurueck();
  // The start is kept when it is already on this line or at column 1 of some line, so another call
  // reaches further down from an earlier paragraph.
  if (!(PosBlAnf.tz == EditZ || (PosBlAnf.tz > 0 && PosBlAnf.tx == 1))) StartAtCursor();
  ZumNaechstenAbsatz();
  EndLeftOfCursor();
  ShowWholePage();
}

bool MakeBlock(TextListe& list) {
  MakeBlockLines();
  NewList(list);
  for (const std::string& p : BlockPieces(true)) {
    // Memory is checked before each piece. On a shortage the partial list is freed, SpeicherKnapp
    // is set and the copy stops.
    if (!EnoughMemory()) {
      EraseList(list);
      SpeicherKnapp = true;
      return false;
    }
    AppendLine(list, p);
  }
  SetupTextListe(list);
  return true;
}

bool DelBlock() {
  Aktualisiere();
  MakeBlockLines();
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  if (s.tz == e.tz) {
    const LineAfter after = CursorLineAfterDel();
    SetEditLine(s.line, WithoutColumns(LineText(s.line), s.tx, e.tx));
    if (EditZ == s.tz && EditX >= s.tx && EditX <= e.tx) {
      EditX = s.tx;
    } else {
      EditX = after.x;
    }
    LadeZeile();
    ShowCursorLine();
    return true;
  }
  // The head of the start line is joined to the tail of the end line. An end column of 255 keeps
  // nothing of the end line, because its line break was part of the block.
  const std::string joined = Columns(LineText(s.line), 1, s.tx - 1) +
                             (e.tx >= kMaxLine ? std::string() : Columns(LineText(e.line), e.tx + 1, kMaxLine));
  if (Len(joined) > kMaxLine) {
    Beep();
    return false;
  }
  int32_t removed = e.tz - s.tz;
  // This deletes e.tz - s.tz lines after the start line. The start line then takes the joined
  // text, becomes empty if it is the text's only line, or is deleted as well.
  for (int32_t i = 0; i < e.tz - s.tz && s.line->Vor != nullptr; ++i) EdDeleteLine(s.line->Vor);
  if (!joined.empty()) {
    SetEditLine(s.line, joined);
  } else if (s.line->Vor == nullptr && s.line->Rueck == nullptr) {
    SetEditLine(s.line, "");
  } else {
    EdDeleteLine(s.line);
    ++removed;
  }
  // The cursor is fixed up. Before the block it stays where it is. Right of the end on the end
  // line, it joins the start line; example: s.tx 5, e.tx 9 and cursor 12 give 12 + 5 - 1 - 9 = 7.
  // Below the block, its line number drops by the lines removed. Inside the block, it goes to the
  // block's start.
  const bool before = EditZ < s.tz || (EditZ == s.tz && EditX < s.tx);
  const bool rightOfEnd = EditZ == e.tz && EditX > e.tx;
  if (before) {
    // unchanged
  } else if (rightOfEnd) {
    EditX = EditX + s.tx - 1 - e.tx;
    EditZ = s.tz;
    EditY = s.ty;
  } else if (EditZ > e.tz) {
    EditZ -= removed;
  } else {
    EditX = s.tx;
    EditZ = s.tz;
    EditY = s.ty;
  }
  EditX = std::clamp<int32_t>(EditX, 1, kMaxLine);
  EditY = std::max<int32_t>(EditY, 1);
  BlockmarkierungenWech();
  InitEditor();
  return true;
}

bool InsBlock(TextListe& list) {
  Aktualisiere();
  // TakeList frees the list, even when the insert is refused. An empty list counts as success.
  const std::vector<std::string> pieces = TakeList(list);
  if (pieces.empty()) return true;
  if (!InsertFits(LineText(temp), EditX, pieces)) {
    Beep();
    return false;
  }
  InsertPieces(pieces);
  LadeZeile();
  ShowWholePage();
  return true;
}

void BlockKopieren() {
  if (!LegalBlock()) return;
  Aktualisiere();
  TextListe list = nullptr;
  if (!MakeBlock(list)) return;
  if (InsBlock(list)) TextGeaendert = true;
}

void BlockVerschieben() {
  // A move needs the cursor outside the block.
  if (!LegalBlock() || !CursorOutside()) return;
  Aktualisiere();
  TextListe list = nullptr;
  if (!MakeBlock(list)) return;
  const std::vector<std::string> pieces = TakeList(list);
  const LineAfter after = CursorLineAfterDel();
  // The fit is checked against the cursor line as it will be after the delete, before anything is
  // deleted, so a refused move changes nothing.
  if (!InsertFits(after.text, after.x, pieces)) {
    Beep();
    return;
  }
  if (!DelBlock()) return;
  for (const std::string& p : pieces) AppendLine(list, p);
  InsBlock(list);
  TextGeaendert = true;
}

void BlockLoeschen() {
  if (!LegalBlock()) return;
  if (DelBlock()) TextGeaendert = true;
}

void BlockSchreiben() {
  if (!LegalBlock()) return;
  Aktualisiere();
  if (!AskName("Schreiben in:", std::string())) return;
  std::string dir, names;
  uint16_t code = 0;
  AnalysiereNamen(fn, dir, names, code);
  // Only a single plain name is written; a mask or several names ends without a message.
  if (code != kNameEinfach) return;
  fn = InDir(dir, names);
  if (platform::FileExists(fn)) {
    SmallTopWindow();
    platform::Write("Datei existiert - überschreiben? (J/N)");
    const bool yes = YesSir("JY", "N");
    MachFensterZu();
    if (!yes) return;
  }
  // Lines are joined by CR LF, with no break after the last one; each line passes through
  // Ausgabezeile.
  std::string bytes;
  const std::vector<std::string> pieces = BlockPieces(false);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) bytes += kCrLf;
    bytes += Ausgabezeile(pieces[i]);
  }
  ShowFileStep("Block wird geschrieben in:");
  // The IOResult call before the write makes the check after it reflect this write alone.
  platform::IOResult();
  platform::WriteAllBytes(fn, bytes);
  const bool failed = platform::IOResult() != 0;
  MachFensterZu();
  if (failed) Fehlermeldung("Speichern gescheitert.");
}

void BlockLesen() {
  Aktualisiere();
  if (!AskName("Lesen aus:", "Einfügen")) return;
  std::string dir, names;
  uint16_t code = 0;
  AnalysiereNamen(fn, dir, names, code);
  if (code == kNameUngueltig) {
    Fehlermeldung("Falsche Angabe von Maske/Name.");
    return;
  }
  // The working directory changes to the given path for the file search. The lambda lets every way
  // out of the read still reach the restore below.
  const std::string home = platform::GetDir();
  platform::IOResult();
  platform::ChDir(dir);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Pfad nicht gefunden.");
    return;
  }
  auto read = [&] {
    if (code == kNameMaske || code == kNameMehrere) {
      Filer(true, true, names);
      if (EscPressed() || std::string(ChosenFullFile).empty()) return;
      fn = std::string(ChosenFullFile);
    } else {
      fn = InDir(dir, names);
    }
    std::string data;
    const bool fits = ReadTextBytes(fn, data);
    if (platform::IOResult() != 0) {
      TopMessage("Datei nicht gefunden. <Esc>", true, false);
      return;
    }
    // A false result from ReadTextBytes ends the read without inserting anything.
    if (!fits) return;
    ShowFileStep("Block lesen aus:");
    TextListe list = nullptr;
    const bool whole = SplitText(std::move(data), list);
    MachFensterZu();
    // A partial or empty split is dropped, and the text stays as it was.
    if (!whole || list == nullptr) {
      EraseList(list);
      return;
    }
    if (InsBlock(list)) TextGeaendert = true;
  };
  read();
  platform::ChDir(home);
  platform::IOResult();
}

void BlockGrossKlein() {
  if (!LegalBlock()) return;
  SmallTopWindow();
  platform::Write("Block (G)ROSS oder (k)lein?");
  const char k = OneKey();
  MachFensterZu();
  // G or g converts to upper case, K or k to lower case; any other key cancels.
  char (*convert)(char) = nullptr;
  if (k == 'g' || k == 'G') convert = UpChar;
  if (k == 'k' || k == 'K') convert = DownChar;
  if (convert == nullptr) return;
  Aktualisiere();
  MakeBlockLines();
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  TextZeile* n = s.line;
  for (int32_t z = s.tz; z <= e.tz && n != nullptr; ++z, n = n->Vor) {
    std::string t = LineText(n);
    const int32_t from = z == s.tz ? s.tx : 1;
    // The first line starts at the block's start column, and the last line is clipped to its end
    // column or the line's length.
    const int32_t to = z == e.tz ? std::min(e.tx, Len(t)) : Len(t);
    for (int32_t x = std::max<int32_t>(from, 1); x <= to; ++x) {
      t[static_cast<std::size_t>(x - 1)] = convert(t[static_cast<std::size_t>(x - 1)]);
    }
    SetEditLine(n, t);
  }
  TextGeaendert = true;
  LadeZeile();
  ShowWholePage();
}

void Blocknachrechts(int n) {
  if (!LegalBlock() || n == 0) return;
  Aktualisiere();
  MakeBlockLines();
  const BlockMarke s = PosBlAnf, e = PosBlEnd;
  const bool oneLine = s.tz == e.tz;
  // A first line that starts right of column 1, or a last line whose end column stops before the
  // line's end, is only partly in the block and is not shifted. A one-line block is always
  // shifted.
  const int32_t first = s.tx == 1 || oneLine ? s.tz : s.tz + 1;
  const int32_t last = e.tx >= Len(LineText(e.line)) || oneLine ? e.tz : e.tz - 1;
  std::vector<TextZeile*> lines;
  TextZeile* node = s.line;
  for (int32_t z = s.tz; z <= last && node != nullptr; ++z, node = node->Vor) {
    if (z >= first) lines.push_back(node);
  }
  // All lines are checked before any is changed, so the shift happens to all lines or to none.
  // Shifting right fails past 255 characters; shifting left fails on a non-blank line with too few
  // leading blanks. Example: n = -3 on "  x" is refused.
  for (const TextZeile* l : lines) {
    const std::string t = LineText(l);
    const bool blank = t.find_first_not_of(' ') == std::string::npos;
    if ((n > 0 && Len(t) + n > kMaxLine) || (n < 0 && !blank && Anfangsblanks(t) < -n)) {
      TopMessage("Verschieben nicht möglich! <ESC>", false, true);
      return;
    }
  }
  for (TextZeile* l : lines) {
    const std::string t = LineText(l);
    if (n > 0) {
      // Trimmed keeps a blank line empty instead of padding it with blanks.
      SetEditLine(l, Trimmed(std::string(static_cast<std::size_t>(n), ' ') + t));
    } else if (t.find_first_not_of(' ') == std::string::npos) {
      SetEditLine(l, "");
    } else {
      SetEditLine(l, WithoutLeadingBlanks(t, -n));
    }
  }
  // The end column follows a shift to the right, up to 255.
  if (n > 0) PosBlEnd.tx = std::min<int32_t>(PosBlEnd.tx + n, kMaxLine);
  TextGeaendert = true;
  InitEditor();
}

void Blockspaltenweise() {
  // Any offset from -255 to 255 is accepted, with the last accepted one offered.
  const int32_t n = ZahlOben("Versatz: ", Defaultversatz, -255, 255);
  if (EscPressed()) return;
  Defaultversatz = static_cast<int16_t>(n);
  Blocknachrechts(n);
}

void Arbeitstextloeschen() {
  SmallTopWindow();
  platform::Write("Wirklich löschen (j/N)?");
  const char k = OneKey();
  MachFensterZu();
  if (k != 'j' && k != 'J') return;
  EraseList(EditTL);
  ForgetLineAnchors();
  BlockmarkierungenWech();
  EditX = EditY = EditZ = 1;
  InitEditor();
  TextGeaendert = true;
}

}  // namespace gub
