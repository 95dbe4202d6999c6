// The editor's settings and the state of the text being edited, shared by
// the edit loop, the screen, the editing primitives and the command menus.
// One text is edited at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "ui/listtool.h"

namespace gub {

// ---- Settings ----------------------------------------------------------------------------

// The page break shown on screen and disk output by default.
inline constexpr std::string_view kSeitenvorschubText =
    "********************** SEITENVORSCHUB **********************";  // 22 on each side

// The editor's settings, in the order of its configuration file, at their
// built-in values. Colours the toolkit owns (windows, menus, line input,
// help, calculator, control words) stay in the toolkit's own records.
struct EdKfgTyp {
  bool InsertMode = true;
  bool Autotab = true;             // tab stops from the lines above
  uint8_t TabSchrittWeite = 8;     // fixed tab width
  bool Autounindent = true;        // Backspace unindents
  bool Autoindent = true;          // Enter indents
  bool DirektIndent = false;       // indentation only from the line directly above
  PathStr Maske = "*.*";           // default load mask
  PathStr Pickdatei = "QX.PCK";
  uint16_t RechterRand = 70;       // right margin
  bool RightJustify = false;       // justify when reformatting
  uint8_t EditorTextAttr = 7;
  uint8_t StatuszeilenTextAttr = 120;
  int32_t Seitenlaenge = 66;
  BoundedText<80> SeitenvorschubBildschirm = kSeitenvorschubText;
  BoundedText<80> SeitenvorschubDisk = kSeitenvorschubText;
  BoundedText<80> SeitenvorschubDrucker = "12";
  BoundedText<40> Zeilenvorschub = "13 10";
  String Kopfzeile = "- @S -";
  String Fusszeile = "- @N -";
  int32_t Kopflaenge = 0;
  int32_t Fusslaenge = 0;
  uint8_t Druckziel = 0;
  bool BlockmarkOverwrite = true;  // after setting a mark the cursor stays on it
  BoundedText<6> UserKastenrahmen = "******";
  uint16_t ScrollwarteZeit = 1;
  bool WordWrap = false;
  uint8_t BlockTextAttr = 112;
  bool NoPrtCtrlSave = false;      // save without printer control words
  bool RohSave = false;            // save as raw text
  uint8_t MarkenAttr = 247;
  BoundedText<1> NumerEinleitungsZ = "#";  // introduces "#n" escapes
  uint8_t Grafikkarte = 0;         // 0 other, 1 EGA, 2 VGA
  uint8_t Scrollsprung = 10;       // columns of a horizontal scroll step
  uint8_t LinkerDruckerRand = 0;
  bool StatusStatus = false;       // only the status line's texts in its colour
  bool BAKSpeichern = true;
  bool DVEAnlegen = false;
  bool Pickquestion = false;
  bool DVEFrage = false;
  BoundedText<4> DefaultExt;
  PathStr DVEExt;
  bool FussAufLetzterSeite = false;
  bool KopfAufErsterSeite = false;
  bool DoppelPos1 = false;         // Home goes to the first non-blank first
  bool ScrollPos1Zwang = false;    // the view returns to column 1 when it can
  uint8_t Bilddruckjustage = 0;
  bool Monitoring = true;
  bool TextEndMarked = false;      // show the text-end marker
  PathStr TextEndeStr = ">>> TEXTENDE <<<";
  uint8_t TextEndeAttr = 120;
  bool ErsteLeerzeilenUnterdruecken = true;
  bool Schusterjunge = true;
  bool MittigerCursorZwang = false;
  PathStr DatumKfg = "t. m. JJJJ";
  bool MarkenInsertMode = true;    // marks are always inserted
  PathStr Zeilenschluss = "13 10";
  PathStr Dateischluss;
  bool HistorySpeichern = false;
  bool CtrlLModus = false;
  bool KonfigurationSpeichern = false;
  bool ErfolgloseMaskenUebernehmen = false;
  bool LautesDateiNichtGefunden = false;
};

extern EdKfgTyp EdKfg;

// The colour of the shown bytes 7, 8 and 10.
inline constexpr uint8_t Sonderattr = 32;

// Marks are never saved.
inline constexpr bool NoBlockSprungSave = true;

// ---- The text being edited ---------------------------------------------------------------

// A block position: its line node, text column, screen row and line number.
struct BlockMarke {
  TextZeile* line = nullptr;
  int32_t tx = 0;
  int32_t ty = 0;
  int32_t tz = 0;
};

// A cursor position: column and line number.
struct PositionTyp {
  int32_t tx = 0;
  int32_t tz = 0;
};

extern TextListe EditTL;    // the first line of the text
extern TextZeile* temp;     // the cursor's line
extern std::string Zeile;   // working copy of the cursor's line
extern int32_t EditX;       // cursor column, 1..255
extern int32_t EditY;       // cursor row of the text area, 1..Zeilen
extern int32_t EditZ;       // the cursor line's number, from 1
extern int32_t ScreenOg;    // screen row of the editing window's first row
extern int32_t Spalten;     // text columns shown
extern int32_t ZeilenGanz;  // rows of the editing window, status line included
extern bool Status;         // the window's first row is the status line
extern PathStr Editdatei;   // the name the status line shows
extern int32_t LR;          // text columns scrolled out to the left
extern int32_t RO;          // 1 with the status line, else 0
extern int32_t Zeilen;      // rows the cursor may use
extern std::string CtrlYBuffer;  // the line ^Y deleted last
extern char Taste;          // the key being handled; Esc ends the edit loop

extern bool ShiftCursorModus;         // the previous key was a shifted cursor move
extern bool ShiftCursorAction;        // the current key is one
extern PositionTyp ShiftSaveEditPos;  // the cursor before the current shifted move
extern PositionTyp ShiftAnker;        // where the current Shift selection began

extern BlockMarke PosBlAnf;  // block start; tz 0 in both: no block
extern BlockMarke PosBlEnd;  // block end
extern BlockMarke PosEinf;   // insertion position
extern bool TextGeaendert;   // changed since it was loaded or saved
extern bool Spaltblockmodus; // blocks are rectangles
extern bool SpeicherKnapp;    // a command gave up for want of memory: the edit
                              // loop's guard speaks before the next key

// Settings and state back to their start values (for tests; the text is
// not freed).
void ResetEditorGlob();

// ---- Lines of the text -------------------------------------------------------------------

// The node of line nr (from 1) and, in reached, its number: the last line
// when nr lies beyond the text. Walks from the nearest of the first line,
// the cursor's line and a few lines found before.
TextZeile* FindEditLine(int32_t nr, int32_t& reached);

// Forgets the lines found before (a new text).
void ForgetLineAnchors();

// A new line with text s linked in behind node (which must be a line of
// the text), with flag 9 when it is an outline line; returns it.
TextZeile* EdInsertLineAfter(TextZeile* node, const std::string& s);

// The node shown on text row 1 (EditY - 1 lines above the cursor's line)
// and its number.
TextZeile* Top();
int32_t TopZ();

// Zeile := the cursor line's text.
void LadeZeile();

// Write-back: Zeile without its trailing blanks; when it differs from the
// cursor line's text, the line takes it, with flag 9 when it is an outline
// line.
void Aktualisiere();

// Line node of the text takes s, with flag 9 when it is an outline line.
void SetEditLine(TextZeile* node, const std::string& s);

// Frees node, a line of the text that is not its only line; EditTL follows
// when it was the first.
void EdDeleteLine(TextZeile* node);

}  // namespace gub
