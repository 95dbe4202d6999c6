/*
 * Find and replace over the linked text lines. A search walks from temp, the cursor's line, along
 * Vor (forward) or Rueck (backward) and matches FindStr under the option letters in OptionStr: B
 * backward, U ignore case, W whole words, G whole text, L block, N no questions, and digits for a
 * count. Suche and Replace ask for the texts and options. StartPlace then places the cursor, and
 * FoundFrom moves it onto a match. ReplaceCore alternates replacing and searching. RepeatOp, set
 * only during RepeatLastOp, keeps StartPlace from moving the cursor. LocalIstMoeglich, set by
 * StartPlace, limits matches to the block.
 */
#include "editor/suche.h"

#include <algorithm>

#include "editor/block.h"
#include "editor/edcomm.h"
#include "editor/edmove.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

PathStr KlarFindStr, FindStr, KlarReplaceString, ReplaceString;
BoundedText<10> OptionStr;
int16_t ReplZahl = 0;
bool Anzeige = true;
SuchOp LastOp = FindOp;

namespace {

// Backward searches restart each earlier line at this column. Cursor columns after a find or
// replace are capped at it, and replaced lines are cut to it.
constexpr int32_t kMaxLine = 255;

// True only while an L run found a block. FoundFrom then rejects matches outside
// PosBlAnf..PosBlEnd. Without a block, an L run searches unrestricted.
bool LocalIstMoeglich = false;
bool RepeatOp = false;  // ^L: G and L do not move the cursor before a find

// LiesOptions and ReplaceMacro store the letters in capitals, and Suche sets capital option
// strings, so callers test capital letters.
bool Option(char letter) { return std::string(OptionStr).find(letter) != std::string::npos; }

int32_t Len(const std::string& s) { return static_cast<int32_t>(s.size()); }

// The question on row 1 of a two-row window over the text, the text edited
// on row 2; false after Esc.
bool AskText(const std::string& question, PathStr& text) {
  TwoRowTopWindow();
  platform::Write(question);
  platform::GotoXY(1, 2);
  // At least 1 even on a one-column screen. Spalten - 1 keeps the edited text off the last column.
  const uint8_t width = static_cast<uint8_t>(std::max<int32_t>(Spalten - 1, 1));
  ReadLtdStr(text, width, width);
  MachFensterZu();
  return !EscPressed();
}

std::string Einleitung() {
  return "(Einleitungszeichen " + std::string(EdKfg.NumerEinleitungsZ) + "):";
}

void NotFound() {
  SmallTopWindow();
  platform::Write("Suchbegriff nicht gefunden <ESC> ");
  WarteAufGetipptesEsc();
  MachFensterZu();
}

// The occurrence at the cursor shown with blinking and brightness toggled.
void ShowOccurrence() {
  const int row = static_cast<int>(ScreenOg + RO + EditY - 1);
  const uint8_t attr = static_cast<uint8_t>(EdKfg.EditorTextAttr ^ 0x88);
  for (int32_t i = 0; i < Len(FindStr); ++i) {
    const int32_t x = EditX + i;
    // Only columns that are both visible after the LR shift and inside the line are redrawn, so a
    // match running past the line end shows only partly.
    if (x - LR < 1 || x - LR > Spalten || x > Len(Zeile)) continue;
    platform::PutCell(static_cast<int>(x - LR), row,
                      static_cast<unsigned char>(Zeile[static_cast<std::size_t>(x - 1)]), attr);
  }
}

// "Ersetzen (j/N/o)? ": J, N, Esc or ^U, in capitals; o reads the options
// anew and asks again.
char AskReplace() {
  for (;;) {
    ShowOccurrence();
    SmallTopWindow();
    platform::Write("Ersetzen (j/N/o)? ");
    char k = 0;
    for (;;) {
      k = UpChar(GiveChar());
      if (k == 0) {
        GiveChar();  // the scan code of an extended key
        continue;
      }
      // 21 is ^U. Any other key is ignored and the loop keeps waiting, so there is no default
      // answer.
      if (k == 'J' || k == 'N' || k == Esc || k == 21 || k == 'O') break;
    }
    MachFensterZu();
    if (k != 'O') {
      ShowCursorLine();
      return k;
    }
    // With 'O' the options are read anew (N, for example), and the loop shows the occurrence and
    // asks again.
    LiesOptions();
  }
}

// The cursor before a run: G to the text start or end, L to the block
// start or end (unless ^L repeats and alwaysGlobal is off).
void StartPlace(bool alwaysGlobal) {
  const bool back = Option('B');
  // Only ReplaceCore passes alwaysGlobal true, so a ^L repeated find with G goes on from the
  // cursor, while a repeated replacement starts over.
  if (Option('G') && (alwaysGlobal || !RepeatOp)) {
    if (back) {
      ZumEnde();
    } else {
      ZumAnfang();
    }
  }
  if (Option('L')) {
    // The block is taken when the run starts. A ^L repeat keeps the cursor but still re-reads the
    // block limits.
    LocalIstMoeglich = Blockpositionen();
    if (LocalIstMoeglich && !RepeatOp) {
      if (back) {
        ZumBlockEnde();
      } else {
        ZumBlockAnfang();
      }
    }
  }
}

// A word character at column x of s (0 and beyond the end: none).
bool WordAt(const std::string& s, int32_t x) { return RealAlphaNum(s, x); }

}  // namespace

void ResetSuche() {
  KlarFindStr = FindStr = KlarReplaceString = ReplaceString = "";
  OptionStr = "";
  ReplZahl = 0;
  Anzeige = true;
  LastOp = FindOp;
  LocalIstMoeglich = RepeatOp = false;
}

// Scans from the end: skips trailing non-digits, then adds at most four digits right to left.
// "G12U" gives 2 + 1*10 = 12, "12345" gives 2345, and no digits give 0.
void InterpretiereOptions() {
  const std::string o = OptionStr;
  int i = static_cast<int>(o.size()) - 1;
  while (i >= 0 && !(o[static_cast<std::size_t>(i)] >= '0' && o[static_cast<std::size_t>(i)] <= '9')) --i;
  int value = 0;
  for (int place = 1; i >= 0 && place <= 1000 && o[static_cast<std::size_t>(i)] >= '0' &&
                      o[static_cast<std::size_t>(i)] <= '9';
       --i, place *= 10) {
    value += (o[static_cast<std::size_t>(i)] - '0') * place;
  }
  ReplZahl = static_cast<int16_t>(value);
}

void LiesOptions() {
  SmallTopWindow();
  platform::Write("Optionen: ");
  ReadLtdStrHlp(OptionStr, 10, 10, "Such- und Ersetzoptionen");
  MachFensterZu();
  OptionStr = UpString(OptionStr);
  InterpretiereOptions();
}

int BDynStringPos(const std::string& pattern, const std::string& s, int x, bool upper) {
  const int n = static_cast<int>(pattern.size());
  // The first start tried is the rightmost one whose match ends at or before x, so the first hit
  // is the last occurrence. With pattern "ab", s "abcab" and x 4, starts 3 and 2 fail and 1
  // matches.
  for (int start = std::min(x, static_cast<int>(s.size())) - n + 1; start >= 1; --start) {
    bool same = true;
    for (int i = 0; i < n && same; ++i) {
      const char a = s[static_cast<std::size_t>(start - 1 + i)];
      const char b = pattern[static_cast<std::size_t>(i)];
      same = upper ? UpChar(a) == UpChar(b) : a == b;
    }
    if (same) return start;
  }
  return 0;
}

namespace {

// Found from column x of the cursor line (forward: a column past 255 goes
// on with the next line).
bool FoundFrom(int32_t x) {
  Aktualisiere();
  const std::string pattern = FindStr;
  const int32_t n = Len(pattern);
  if (n == 0) return false;
  const bool back = Option('B'), upper = Option('U'), words = Option('W');
  DynString X = nullptr;
  MakeDynString(X, pattern);
  TextZeile* node = temp;
  int32_t z = EditZ, row = EditY;
  int32_t at = 0;
  while (node != nullptr) {
    const std::string s = back || words ? LineText(node) : std::string();
    if (back) {
      at = BDynStringPos(pattern, s, x, upper);
    } else {
      at = DynStringPos(X, node->Zeile, x, upper);
    }
    // A match with a word character just before it or just after it is retried: backward ending at
    // at - 1, forward starting at at + 1, until a whole-word match or none is left.
    while (at > 0 && words && ((at > 1 && WordAt(s, at - 1)) || WordAt(s, at + n))) {
      at = back ? BDynStringPos(pattern, s, at - 1, upper) : DynStringPos(X, node->Zeile, at + 1, upper);
    }
    if (at > 0) break;
    if (back) {
      node = node->Rueck;
      --z;
      // row only tracks the screen row, so going backward it stops at 1. z keeps the true line
      // number.
      row = std::max<int32_t>(row - 1, 1);
      x = kMaxLine;
    } else {
      node = node->Vor;
      ++z;
      ++row;
      x = 1;
    }
  }
  ForgetDynString(X);
  if (node == nullptr) return false;
  // The block test uses the match's start column. A match that starts at the block's last column
  // is accepted even if it runs past it.
  if (LocalIstMoeglich && (z < PosBlAnf.tz || z > PosBlEnd.tz || (z == PosBlAnf.tz && at < PosBlAnf.tx) ||
                           (z == PosBlEnd.tz && at > PosBlEnd.tx))) {
    return false;
  }
  temp = node;
  EditZ = z;
  EditY = std::min<int32_t>(row, Zeilen);
  EditX = at;
  LadeZeile();
  // Horizontal scroll. A match ending beyond the right edge shifts LR so that its end is on the
  // last column: Spalten 80, LR 0, at 100, n 5 gives LR 24, showing columns 25..104. A match
  // starting at or left of LR puts its start on screen column 1.
  if (at + n - 1 > Spalten + LR) LR = at - Spalten + n - 1;
  if (at <= LR) LR = at - 1;
  if (Anzeige) ShowWholePage();
  return true;
}

}  // namespace

// Backward starts one column left of the cursor so the match under the cursor is not found again.
// Forward starts at the cursor, which Suche and ReplaceCore have moved past the last match.
bool Found() { return FoundFrom(Option('B') ? EditX - 1 : EditX); }

void Suche(bool Neu, int SuchStatus, bool& Erfolg) {
  LocalIstMoeglich = false;
  Erfolg = true;
  // Status 1 reuses FindStr without asking. An empty FindStr returns with Erfolg still true.
  if (Neu && SuchStatus != 1) {
    const std::string head = SuchStatus == 2 ? "Quicks" : "S";
    if (!AskText(head + "uchen nach " + Einleitung(), KlarFindStr)) return;
    FindStr = InterpretiereString(KlarFindStr);
  }
  if (std::string(FindStr).empty()) return;
  if (Neu) {
    if (SuchStatus == 0) {
      LiesOptions();
      if (EscPressed()) return;
    } else {
      OptionStr = SuchStatus == 1 ? "GU" : "U";
      InterpretiereOptions();
    }
  }
  StartPlace(false);
  if (!Found()) {
    if (SuchStatus != 2) NotFound();
    Erfolg = false;
  } else if (!Option('B')) {
    // Forward finds leave the cursor behind the match, so the next forward Found continues after
    // it.
    EditX = std::min<int32_t>(EditX + Len(FindStr), kMaxLine);
  }
  if (Status) StatusZeile();
}

// The first pass uses "U" from the cursor, silently. Only if it fails does status 1 set "GU" and
// search from the text start, showing "not found" when that fails too.
void QuickSearch() {
  bool ok = true;
  Suche(true, 2, ok);
  if (!ok) Suche(true, 1, ok);
  OptionStr = "U";
  InterpretiereOptions();
}

void ReplaceCore(bool& Ok) {
  Ok = true;
  int32_t count = 0;
  LocalIstMoeglich = false;
  const bool ask = !Option('N');
  Anzeige = ask;  // a run without questions draws once, at its end
  StartPlace(true);
  bool found = Found();
  if (!found) NotFound();
  while (found) {
    const char answer = Option('N') ? 'J' : AskReplace();
    if (answer == Esc || answer == 21) Ok = false;
    // Where a forward run goes on: behind the inserted text, or one column
    // on; past the line's 255 (where it was cut) on the next line.
    int32_t behind = EditX;
    // Replacing erases FindStr's length at the cursor and inserts ReplaceString. A forward run
    // continues behind the inserted text, so a replacement containing the search text is not
    // matched again. A declined match moves the run one column on.
    if (Ok && (Option('N') || answer == 'J')) {
      std::string line = Zeile;
      line.erase(static_cast<std::size_t>(EditX - 1), static_cast<std::size_t>(Len(FindStr)));
      line.insert(static_cast<std::size_t>(EditX - 1), std::string(ReplaceString));
      if (Len(line) > kMaxLine) line.resize(kMaxLine);
      Zeile = line;
      ++count;
      if (!Option('B')) behind = EditX + Len(ReplaceString);
      if (Anzeige) ShowCursorLine();
    } else if (!Option('B')) {
      behind = EditX + 1;
    }
    EditX = std::min(behind, kMaxLine);
    // Without G or L the run stops once count reaches ReplZahl; ReplZahl 0 means a single step.
    // Declined matches do not count. With ReplZahl 3, the third replacement ends the run.
    if (!(Ok && (Option('G') || count < ReplZahl || Option('L')))) break;
    found = FoundFrom(Option('B') ? EditX - 1 : behind);
  }
  const bool back = Option('B');
  // If the run was not stopped and had G, ran out before ReplZahl, or had L without a block, the
  // cursor goes to the text end (forward) or start (backward). A run that reached ReplZahl leaves
  // the cursor at its last place.
  if (Ok && (Option('G') || count < ReplZahl || (Option('L') && !LocalIstMoeglich))) {
    if (back) {
      ZumAnfang();
    } else {
      ZumEnde();
    }
  }
  if (Ok && LocalIstMoeglich) {
    if (back) {
      ZumBlockAnfang();
    } else {
      ZumBlockEnde();
    }
  }
  if (count > 0) TextGeaendert = true;
  Anzeige = true;
  Aktualisiere();
  ShowWholePage();
  if (Status) StatusZeile();
}

void Replace(bool Neu) {
  if (Neu) {
    if (!AskText("Suchen nach " + Einleitung(), KlarFindStr)) return;
    FindStr = InterpretiereString(KlarFindStr);
    // An empty decoded search text ends before the replacement is asked.
    if (std::string(FindStr).empty()) return;
    if (!AskText("Ersetzen durch " + Einleitung(), KlarReplaceString)) return;
    ReplaceString = InterpretiereString(KlarReplaceString);
    LiesOptions();
    if (EscPressed()) return;
  } else if (Option('N') && !EdKfg.CtrlLModus) {
    SmallTopWindow();
    platform::Write("Weiter ohne Nachfrage suchen/ersetzen? (j/N)");
    const bool yes = YesSir("JY", "N");
    MachFensterZu();
    if (!yes) {
      std::string o = OptionStr;
      o.erase(std::remove(o.begin(), o.end(), 'N'), o.end());
      OptionStr = o;
    }
  }
  if (std::string(FindStr).empty()) return;
  bool ok = true;
  ReplaceCore(ok);
}

void ReplaceMacro() {
  Filer(true, true, "*.QXM");
  if (EscPressed() || std::string(ChosenFullFile).empty()) return;
  const std::string name = ChosenFullFile;
  platform::TextFile f;
  platform::Assign(f, name);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    TwoRowTopWindow();
    platform::Write("Konnte Makrodatei nicht öffnen: <Taste>");
    platform::GotoXY(1, 2);
    platform::Write(name.substr(0, static_cast<std::size_t>(std::max<int32_t>(Spalten - 1, 0))));
    WarteaufTaste();
    MachFensterZu();
    return;
  }
  bool section = false;
  while (!platform::Eof(f)) {
    const std::string line = RNC(f);
    // "#ERSETZEN" opens a section, matched case-insensitively at the line start, and its options
    // apply to every pair after it. Any other line starting with '#' closes the section.
    if (UpString(line).rfind("#ERSETZEN", 0) == 0) {
      section = true;
      OptionStr = UpString(TrimStr(RechterTeil(line)));
      InterpretiereOptions();
      continue;
    }
    if (!line.empty() && line[0] == '#') {
      section = false;
      continue;
    }
    // A pair splits at its first '|'. Section lines without a bar are skipped, and an empty
    // decoded search text skips the pair. Esc or ^U in any run stops the whole macro.
    const std::size_t bar = line.find('|');
    if (!section || bar == std::string::npos) continue;
    KlarFindStr = line.substr(0, bar);
    FindStr = InterpretiereString(KlarFindStr);
    KlarReplaceString = line.substr(bar + 1);
    ReplaceString = InterpretiereString(KlarReplaceString);
    if (std::string(FindStr).empty()) continue;
    bool ok = true;
    ReplaceCore(ok);
    if (!ok) break;
  }
  platform::Close(f);
}

void RepeatLastOp() {
  // RepeatOp is true only for the duration of this call. Suche(false, 0) and Replace(false) reuse
  // the texts and options without asking.
  RepeatOp = true;
  if (LastOp == FindOp) {
    bool ok = true;
    Suche(false, 0, ok);
  } else {
    Replace(false);
  }
  RepeatOp = false;
}

}  // namespace gub
