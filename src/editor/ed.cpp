/*
 * Runs the edit loop over a text list held in global state. EditText copies the caller's window
 * and cursor into globals, lets InitEditor place the cursor and draw, then reads one key at a time
 * and hands it to Dispatch until Taste is Esc, and finally writes the list head and cursor back.
 * Dispatch inserts printable keys and sends control codes to commands or to the menus, with cursor
 * moves wrapped by Selecting. DispatchKeepingTheText catches std::bad_alloc so that a command the
 * heap cannot serve leaves the loop running, with the next key read under a "Speicher voll"
 * window.
 */
#include "editor/ed.h"

#include <algorithm>
#include <new>
#include <utility>

#include "editor/absatz.h"
#include "editor/edcomm.h"
#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "editor/suche.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

namespace {

// Maps a letter to its control code: Ctrl('A') is 65 - 64 = 1, Ctrl('Z') is 26.
constexpr char Ctrl(char letter) { return static_cast<char>(letter - '@'); }

// A cursor move that selects with Shift.
void Selecting(void (*move)()) {
  // The move runs between InitShift and ExecShift, so that pair sees the cursor both before and
  // after it.
  InitShift();
  move();
  ExecShift();
}

void CursorRight() {
  // Columns run from 1 to 255, so ^D at column 255 leaves the cursor where it is.
  if (EditX < 255) ++EditX;
}

void CursorLeft() {
  if (EditX > 1) --EditX;
}

void Dispatch() {
  const unsigned char key = static_cast<unsigned char>(Taste);
  // Code 21 and every code from 32 up are inserted as text; all other codes below 32 pick a
  // command. For example 'a' (97) is inserted, and ^B (2) formats the paragraph.
  if (key == 21 || key >= 32) {
    InsChar(Taste);
    TextGeaendert = true;
    return;
  }
  switch (Taste) {
    // A 0 is the first byte of an extended key, and FunktionstastenMenue reads its scan code.
    case 0:
      FunktionstastenMenue();
      break;
    case Ctrl('J'):
      CtrlJ_Menue();
      break;
    case Ctrl('K'):
      CtrlK_Menue();
      break;
    case Ctrl('O'):
      CtrlO_Menue();
      break;
    case Ctrl('Q'):
      CtrlQ_Menue();
      break;
    case Ctrl('A'):
      Selecting(WortRueck);
      break;
    case Ctrl('B'):
      Absatzformatieren();
      TextGeaendert = true;
      break;
    case Ctrl('C'):
      Selecting(SeiteVor);
      break;
    case Ctrl('D'):
      Selecting(CursorRight);
      break;
    case Ctrl('E'):
      Selecting(ZeileRueck);
      break;
    case Ctrl('F'):
      Selecting(WortVor);
      break;
    case Ctrl('G'):
      // ^G joins the next line when the cursor stands beyond the line's end, padding with blanks
      // first, and otherwise deletes the character under the cursor. With "abc" (size 3), EditX 4
      // joins the lines and EditX 3 deletes 'c'.
      if (static_cast<int32_t>(Zeile.size()) < EditX) {
        SetBlanks();
        AppendNextLine();
      } else {
        DeleteChar();
      }
      TextGeaendert = true;
      break;
    case Ctrl('H'):
      Backspacen();
      TextGeaendert = true;
      break;
    case Tab:
      Tabuliere();
      // Tab counts as a change only in insert mode.
      if (EdKfg.InsertMode) TextGeaendert = true;
      break;
    case Enter:
      NaechsteZeile();
      TextGeaendert = true;
      break;
    case Ctrl('N'):
      ZeileEinfuegen();
      TextGeaendert = true;
      break;
    case Ctrl('P'):
      Drucksteuerzeicheneinfuegen();
      TextGeaendert = true;
      break;
    case Ctrl('R'):
      Selecting(SeiteRueck);
      break;
    case Ctrl('S'):
      Selecting(CursorLeft);
      break;
    case Ctrl('T'):
      LoeschWort();
      TextGeaendert = true;
      break;
    case Ctrl('V'):
      ChangeMode();
      break;
    case Ctrl('W'):
      TiefSchieben();
      break;
    case Ctrl('X'):
      Selecting(ZeileVor);
      break;
    case Ctrl('Y'):
      ZeileLoeschen();
      TextGeaendert = true;
      break;
    case Ctrl('Z'):
      HochSchieben();
      break;
    case 29:
      // Key 29 jumps to the next bookmark after the cursor line, as ^Q + does.
      ZurNaechstenMarke(EditZ, temp, std::string(1, Steuer) + "!!", false);
      break;
    case 31:
      ZurLetztenMarke();
      break;
    case Ctrl('L'):
      RepeatLastOp();
      break;
    default:  // 28, 30
      break;
  }
}

// The key's command; false when the heap could not serve it: the command
// ends where it got to, its windows closed, the text kept as far as it got.
bool DispatchKeepingTheText() {
  // MaxScreen is the number of windows open before the command; any window above that count was
  // opened by the command and is closed on failure.
  const uint8_t fenster = MaxScreen;
  try {
    Dispatch();
    return true;
  } catch (const std::bad_alloc&) {
    while (MaxScreen > fenster) CloseWindow();
    EditWindow();
    TextGeaendert = true;  // the command may have changed the text in part
    ShowWholePage();
    return false;
  }
}

}  // namespace

void InitEditor() {
  Strichcursor();
  LR = 0;
  // One row is kept for the status line when it is shown. With ZeilenGanz 25 and Status set,
  // Zeilen is 25 - 1 - 1 = 23, and it is never below 1.
  RO = Status ? 1 : 0;
  Zeilen = std::max<int32_t>(1, ZeilenGanz - 1 - RO);
  ForgetLineAnchors();
  if (EditTL != nullptr) {
    // Scrolls sideways so the cursor column is visible: EditX 100 with Spalten 80 gives LR 21.
    if (EditX >= Spalten) LR = EditX - Spalten + 1;
    const int32_t wanted = EditZ;
    temp = EditTL;
    EditZ = 1;
    int32_t reached = 1;
    temp = FindEditLine(wanted, reached);
    EditZ = reached;
    // The cursor row can exceed neither its line number nor the text rows: EditY 10 with EditZ 3
    // gives row 3.
    EditY = std::min({EditY, EditZ, Zeilen});
  } else {
    // An empty list gets one empty line, so temp always has a line to stand on.
    AppendLine(EditTL, "");
    temp = EditTL;
    EditX = EditY = EditZ = 1;
  }
  LadeZeile();
  ShowWholePage();
  if (Status) StatusZeile();
}

void EditText(TextListe& T, int32_t& EditorX, int32_t& EditorY, int32_t& EditorZ,
              uint8_t ScreenObergrenze, uint8_t Editfensterbreite, uint8_t Editfensterhoehe,
              bool EditorStatus, const std::string& EditTextDateiname) {
  // T is set up before it is stored, so EditTL holds the list in the form SetupTextListe gives it.
  SetupTextListe(T);
  EditTL = T;
  // Caller values are clamped: column 1..255, width 1..80, and at least two rows, one of which is
  // taken off for the text rows in InitEditor.
  EditX = std::clamp<int32_t>(EditorX, 1, 255);
  EditY = std::max<int32_t>(EditorY, 1);
  EditZ = std::max<int32_t>(EditorZ, 1);
  ScreenOg = std::max<int32_t>(ScreenObergrenze, 1);
  Spalten = std::clamp<int32_t>(Editfensterbreite, 1, 80);
  ZeilenGanz = std::max<int32_t>(Editfensterhoehe, 2);
  Status = EditorStatus;
  Editdatei = EditTextDateiname;
  EditWindow();
  platform::TextAttr = EdKfg.EditorTextAttr;
  CtrlYBuffer.clear();
  ForgetPlainLines();
  InitEditor();
  ShiftCursorModus = ShiftCursorAction = false;
  Blockmarkierungenloeschen();
  bool voll = false;  // the last command found the heap full
  SpeicherKnapp = false;
  do {
    ShiftCursorModus = ShiftCursorAction;
    ShiftCursorAction = false;
    if (Status) SchreibStatus();
    // The warning window shows when the last command ran out of heap or EnoughMemory reports too
    // little; the key read under it is still dispatched afterwards.
    if (voll || !EnoughMemory()) {
      SmallTopWindow();
      platform::Write("Speicher voll! <ESC>");
      Beep();
      LiesZeichen(Taste);
      MachFensterZu();
    } else {
      RefreshDisplay();
      LiesZeichen(Taste);
    }
    const bool served = DispatchKeepingTheText();
    // std::exchange reads SpeicherKnapp and clears it for the next command; voll is set when the
    // command raised it or threw bad_alloc.
    voll = std::exchange(SpeicherKnapp, false) || !served;
  } while (Taste != Esc);
  // The cursor line is brought up to date before the list and cursor go back to the caller.
  Aktualisiere();
  T = EditTL;
  EditorX = EditX;
  EditorY = EditY;
  EditorZ = EditZ;
}

}  // namespace gub
