/*
 * Carries out the editor's menu commands, which MenueTaste reads as a second key. It shows the
 * menu name in the status line and folds small letters, control codes and Esc into one form.
 * FunktionstastenMenue turns extended keys either into direct calls or into two-key sequences
 * pushed into TastaturPuffer through AnPuffer, so they later run as if typed. Scan codes without a
 * command of their own become Alt-key macros: AltTastenMenue matches typed keys against
 * AltCharListe by prefix and reads more keys until a definition matches exactly. The globals at
 * the top keep the ^Q G target, scroll keys, chosen character and calculator values between calls,
 * and ResetEdComm restores them. SchreibText writes a list to a file in its saved form.
 */
#include "editor/edcomm.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "editor/absatz.h"
#include "editor/block.h"
#include "editor/blockgrafik.h"
#include "editor/edglob.h"
#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/gliederung.h"
#include "editor/glob.h"
#include "editor/lad.h"
#include "editor/spalte.h"
#include "editor/suche.h"
#include "editor/zeichen.h"
#include "platform/crt.h"
#include "platform/keyboard.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/rechner.h"
#include "ui/stztool.h"

namespace gub {

int32_t CtrlQGZiel = 1;
std::string CtrlQGZielStr = "1";
std::string Scrolloptions = "P \x1B";
std::string EscapeGedrueckt;
int16_t ASCIIWahl = 32;
double RechnerErgebnis = 0;
double SpeicherInhalt = 0;

namespace {

// Scan codes of Alt-A..Alt-Z, then Alt-0..Alt-9.
constexpr uint8_t AltCode[36] = {30,  48,  46,  32,  18,  33,  34,  35,  23,  36,  37,  38,
                                 50,  49,  24,  25,  16,  19,  31,  20,  22,  47,  17,  45,
                                 21,  44,  129, 120, 121, 122, 123, 124, 125, 126, 127, 128};

// Keys for the type-ahead, which keeps at most 255: they run where the key
// of the command that pushes them stood.
void Push(const std::string& keys, const KeyOrigin& origin) {
  // The new keys go in first and the buffer is then cut to 255 characters, so a long macro loses
  // its tail rather than failing.
  TastaturPuffer.Push(keys, origin);
  TastaturPuffer.Cut(255);
}

constexpr char Ctrl(char letter) { return static_cast<char>(letter - '@'); }

// Bookmarks are Steuer followed by "!!", and the jump mark for digit '3' is Steuer followed by
// "!3".
const std::string kBookmark = std::string(1, Steuer) + "!!";

std::string Sprungmarke(char digit) { return std::string(1, Steuer) + "!" + digit; }

int32_t Length() { return static_cast<int32_t>(Zeile.size()); }

// A move that selects with Shift.
void Selecting(void (*move)()) {
  InitShift();
  move();
  ExecShift();
}

// The menu's key: its name in the status line, one key read; F1 shows its
// topic, other extended keys and Esc count as no key (0); letters as
// capitals, control codes as their letters.
char MenueTaste(const std::string& Name, const std::string& Thema) {
  SchrStatzl(1, Name);
  char k = GiveChar();
  if (k == 0) {
    // For an extended key the second byte is the scan code; only F1 acts, and every such key
    // leaves k at 0.
    if (static_cast<uint8_t>(GiveChar()) == platform::kbF1) Hilfestellung(Thema);
    k = 0;
  } else if (k == Esc) {
    k = 0;
  } else if (k >= 'a' && k <= 'z') {
    k = static_cast<char>(k - 'a' + 'A');
  } else if (k >= 1 && k <= 26) {
    // Codes 1..26 become their letters, so ^Q ^B (code 2) is handled as ^Q B.
    k = static_cast<char>(k + '@');
  }
  SchrStatzl(1, "  ");
  // Taste takes the folded key, so an Esc typed in a menu becomes 0 and does not end the edit
  // loop.
  Taste = k;
  return k;
}

bool WortZeichen(char ch) {
  static const std::string kWort =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
      "ÄÖÜäöüßÇéâàåçêëèïîìÅÉæÆôòûùÿ¢áíóúñÑ";
  // Word characters are the digits, the ASCII letters and the listed accented letters; everything
  // else separates words.
  return kWort.find(ch) != std::string::npos;
}

// ^Q T: over the non-word characters, then over the word.
void ZumWortende() {
  // Example: in "ab  cd" at column 3, the first loop skips the blanks to column 5, the second
  // skips "cd" to 7, and EditX becomes 7, one past the end.
  int32_t x = EditX;
  while (x <= Length() && !WortZeichen(Zeile[static_cast<std::size_t>(x - 1)])) ++x;
  while (x <= Length() && WortZeichen(Zeile[static_cast<std::size_t>(x - 1)])) ++x;
  EditX = std::min(x, Length() + 1);
}

// ^Q V.
void BisZeilenanfangLoeschen() {
  uint16_t p = 0;
  ErstesNonSpace(Zeile, 2, p);
  // With DoppelPos1 and the cursor past p, only the stretch from p up to the cursor is deleted:
  // EditX 10, p 5 and length 20 erase columns 5..9 and set the cursor to 5.
  if (EdKfg.DoppelPos1 && p > 0 && EditX > p) {
    const int32_t von = std::max<int32_t>(p, 1);
    Zeile.erase(static_cast<std::size_t>(von - 1),
                static_cast<std::size_t>(std::min(EditX, Length() + 1) - von));
    EditX = von;
  } else if (EditX > 1) {
    // Otherwise everything left of the cursor goes, limited to the line: EditX 30 on a
    // 20-character line erases all 20.
    Zeile.erase(0, static_cast<std::size_t>(std::min(EditX - 1, Length())));
    EditX = 1;
  }
  ShowCursorLine();
}

// ^Q Y.
void BisZeilenendeLoeschen() {
  // Beyond the line's end there is nothing to delete.
  if (EditX > Length()) return;
  Zeile.erase(static_cast<std::size_t>(EditX - 1));
  ShowCursorLine();
}

void TabStatus() {
  // Column 25 of the status line shows "Autotab" or the step padded to three places, such as "Tab=
  // 8".
  SchrStatzl(25, EdKfg.Autotab ? "Autotab" : "Tab=" + LeadingBlanks(Strg(EdKfg.TabSchrittWeite), 3));
}

// A part of the ^Q G expression: its number, or keep when it is none.
int32_t Teilwert(const std::string& teil, int32_t keep) {
  const std::string t = TrimStr(teil);
  if (t.empty()) return keep;
  // Only a part starting with a digit, or with a sign followed by a digit, is read: "+5" is read
  // by StringWert, while "", "X" and a lone "-" keep the current value.
  const bool zahl = (t[0] >= '0' && t[0] <= '9') ||
                    (t.size() > 1 && (t[0] == '-' || t[0] == '+') && t[1] >= '0' && t[1] <= '9');
  return zahl ? StringWert(t) : keep;
}

// One key while scrolling: EscapeGedrueckt := it when it steers, else ''.
void ScrollTaste() {
  const char k = GiveChar();
  // The scan code of an extended key is read and dropped, and k stays 0, so EscapeGedrueckt
  // becomes ''.
  if (k == 0) GiveChar();
  const char up = UpChar(k);
  // UpChar lets 'p' count as 'P'.
  EscapeGedrueckt = k != 0 && Scrolloptions.find(up) != std::string::npos ? std::string(1, up) : "";
}

void Kontihilf(void (*schritt)()) {
  SchrStatzl(25, "SCROLL ");
  for (;;) {
    const TextZeile* vorher = temp;
    const int32_t zeile = EditY;
    schritt();
    SchreibStatus();
    // The loop stops when a step moves neither the line nor the row, which means the scroll has
    // reached the text's edge.
    if (temp == vorher && EditY == zeile) break;
    platform::Delay(EdKfg.ScrollwarteZeit);
    if (!platform::KeyPressed()) continue;
    ScrollTaste();
    // A blank reads one more key before scrolling goes on, so blank pauses; an Esc typed after the
    // blank then stops.
    if (EscapeGedrueckt == " ") ScrollTaste();
    if (EscapeGedrueckt == "\x1B") break;
    if (EscapeGedrueckt == "P") {
      // 'P' asks for a new delay between steps, from 0 to 50000.
      EdKfg.ScrollwarteZeit = static_cast<uint16_t>(
          ZahlOben("Scrollverzögerung: ", EdKfg.ScrollwarteZeit, 0, 50000));
    }
  }
  // The full status line replaces the "SCROLL " marker.
  StatusZeile();
}

void Einfuegen(const std::string& s) {
  InsManyChars(s);
  TextGeaendert = true;
}

}  // namespace

// ---- Small commands --------------------------------------------------------------------------

void ZumAnfang() {
  // Clears the sideways scroll so that column 1 is visible.
  LR = 0;
  ZurZeile(1, 1);
}

void ZumEnde() {
  // INT32_MAX asks ZurZeile for a line beyond any text.
  ZurZeile(INT32_MAX, 1);
  const std::size_t ende = Zeile.find_last_not_of(' ');
  // The cursor goes behind the last non-blank: "ab  " gives ende 1 and EditX 3, an all-blank line
  // gives 1, and the value is capped at 255.
  EditX = ende == std::string::npos ? 1 : std::min<int32_t>(static_cast<int32_t>(ende) + 2, 255);
}

void SeitenAnfang() {
  // The cursor line is updated before temp leaves it, and LadeZeile loads the line it lands on.
  Aktualisiere();
  // Stops at text row 1 or at the first line, with the row and the line number moving together.
  while (EditY > 1 && temp->Rueck != nullptr) {
    temp = temp->Rueck;
    --EditY;
    --EditZ;
  }
  LadeZeile();
}

void SeitenEnde() {
  Aktualisiere();
  while (temp->Vor != nullptr && EditY < Zeilen) {
    temp = temp->Vor;
    ++EditY;
    ++EditZ;
  }
  LadeZeile();
}

void ZumBlockAnfang() {
  // A tz of 0 means the mark is not set, and then the cursor stays.
  if (PosBlAnf.tz > 0) ZurZeile(PosBlAnf.tz, PosBlAnf.tx);
}

void ZumBlockEnde() {
  if (PosBlEnd.tz > 0) ZurZeile(PosBlEnd.tz, PosBlEnd.tx);
}

void RetteZeile() {
  LadeZeile();
  // LadeZeile reloads the line, dropping unsaved edits, and trailing blanks are cut; on an
  // all-blank line npos + 1 is 0, so the line becomes empty.
  Zeile.erase(Zeile.find_last_not_of(' ') + 1);
  ShowCursorLine();
  // Keeps the cursor at most one column past the shortened line.
  EditX = std::min(EditX, Length() + 1);
}

void ZurAbsZeile() {
  SmallTopWindow();
  std::string frage = "Zeilen/Spalten-Ausdruck eingeben";
  // The current line is shown only when it differs from the last target.
  if (EditZ != CtrlQGZiel) frage += " (aktuelle Zeile: " + Strg(EditZ) + ")";
  platform::Write(frage + ": ");
  std::string s = CtrlQGZielStr;
  ReadStr(s, 11, 11);
  MachFensterZu();
  // Esc or an empty list leaves both the position and the stored expression as they were.
  if (EscPressed() || EditTL == nullptr) return;
  CtrlQGZielStr = UpString(s);
  const std::size_t slash = CtrlQGZielStr.find('/');
  const int32_t l = Teilwert(CtrlQGZielStr.substr(0, slash), EditZ);
  int32_t x = EditX;
  if (slash != std::string::npos) x = Teilwert(CtrlQGZielStr.substr(slash + 1), EditX);
  x = std::clamp<int32_t>(x, 1, 255);
  CtrlQGZiel = l;
  ZurZeile(l, x);
}

void Kontinuierlichaufwaerts() { Kontihilf(TiefSchieben); }

void Kontinuierlichabwaerts() { Kontihilf(HochSchieben); }

void CtrlYBufferLeeren() {
  if (CtrlYBuffer.empty()) return;
  // Insert mode is forced while ZeileEinfuegen runs at column 1 and is restored before the buffer
  // becomes the cursor line's text.
  const bool mode = EdKfg.InsertMode;
  EdKfg.InsertMode = true;
  EditX = 1;
  ZeileEinfuegen();
  EdKfg.InsertMode = mode;
  Zeile = CtrlYBuffer;
  Aktualisiere();
  ShowWholePage();
}

void Sprungmarkesetzen(char digit) {
  // The digit's old mark is removed everywhere before it is set at the cursor, so each jump mark
  // stands once in the text.
  AlteMarkenLoeschen(EditTL, Sprungmarke(digit), Sprungmarke(digit));
  IrgendeineMarkesetzen(Sprungmarke(digit));
}

void Sprungmarkenloeschen() {
  // AlteMarkenLoeschen takes two marks at a time, so the pairs 0/1, 2/3 up to 8/9 remove all ten
  // jump marks in five calls.
  for (char d = '0'; d <= '9'; d += 2) {
    AlteMarkenLoeschen(EditTL, Sprungmarke(d), Sprungmarke(static_cast<char>(d + 1)));
  }
  ShowWholePage();
}

void Lesezeichensetzen() {
  // Bookmarks are inserted without removing the old ones, so there can be many.
  InsManyChars(kBookmark);
  Aktualisiere();
}

void Lesezeichenloeschen() {
  AlteMarkenLoeschen(EditTL, kBookmark, kBookmark);
  ShowWholePage();
}

// ---- Menus -----------------------------------------------------------------------------------

void CtrlQ_Menue() {
  const char k = MenueTaste("^Q", "Ctrl-Q-Befehle");
  switch (k) {
    case 'A':
      Replace(true);
      // LastOp records the command so that ^L can repeat it.
      LastOp = ReplaceOp;
      break;
    case 'B':
      ZumBlockAnfang();
      break;
    case 'C':
      Selecting(ZumEnde);
      break;
    case 'D':
      Selecting(ZumZeilenEnde);
      break;
    case 'E':
      Selecting(SeitenAnfang);
      break;
    case 'F': {
      bool found = true;
      Suche(true, 0, found);
      LastOp = FindOp;
      break;
    }
    case 'G':
      ZurAbsZeile();
      break;
    case 'K':
      ZumBlockEnde();
      break;
    case 'M':
      ReplaceMacro();
      LastOp = ReplaceOp;
      break;
    case 'N':
      ZumNaechstenAbsatz();
      ShowWholePage();
      break;
    case 'U':
      CursorzumAbsatzanfang();
      ShowWholePage();
      break;
    case 'L':
      RetteZeile();
      TextGeaendert = true;
      break;
    case 'O':
      CtrlYBufferLeeren();
      TextGeaendert = true;
      break;
    case 'Q':
      QuickSearch();
      break;
    case 'R':
      Selecting(ZumAnfang);
      break;
    case 'S':
      Selecting(ZumZeilenAnfang);
      break;
    case 'T':
      ZumWortende();
      break;
    case 'V':
      BisZeilenanfangLoeschen();
      TextGeaendert = true;
      break;
    case 'W':
      Kontinuierlichaufwaerts();
      break;
    case 'X':
      Selecting(SeitenEnde);
      break;
    case 'Y':
      BisZeilenendeLoeschen();
      TextGeaendert = true;
      break;
    case 'Z':
      Kontinuierlichabwaerts();
      break;
    case '+':
      ZurNaechstenMarke(EditZ, temp, kBookmark, false);
      break;
    case '-':
      ZurLetztenMarke();
      break;
    default:
      if (k >= '0' && k <= '9') ZurNaechstenMarke(1, EditTL, Sprungmarke(k), true);
      break;
  }
}

void CtrlK_Menue() {
  const char k = MenueTaste("^K", "Ctrl-K-Befehle");
  switch (k) {
    case 'A':
      Absatzmarkieren();
      break;
    case 'B':
      Blockanfangsetzen();
      break;
    case 'C':
      if (Spaltblockmodus) {
        Spaltblockschieben(true);
      } else {
        BlockKopieren();
      }
      break;
    case 'D':
    case 'G':
      BlockGrossKlein();
      break;
    case 'E':
      AnPuffer(CtrlKEString);
      break;
    case 'H':
      Blockmarkierungenloeschen();
      break;
    case 'I':
      Blocknachrechts(1);
      break;
    case 'J':
      Sprungmarkenloeschen();
      break;
    case 'K':
      Blockendesetzen();
      break;
    case 'M':
      Blockspaltenweise();
      break;
    case 'N':
      Arbeitstextloeschen();
      break;
    case 'R':
      BlockLesen();
      break;
    case 'T':
      Wortmarkieren();
      break;
    case 'U':
      Blocknachrechts(-1);
      break;
    case 'V':
      if (Spaltblockmodus) {
        Spaltblockschieben(false);
      } else {
        BlockVerschieben();
      }
      break;
    case 'W':
      BlockSchreiben();
      break;
    case 'Y':
      if (Spaltblockmodus) {
        Spaltblockloeschen();
      } else {
        BlockLoeschen();
      }
      break;
    case 'Z':
      ZeichneKasten();
      break;
    case 'Q':
      // Ends the edit loop in EditText, as F10 does.
      Taste = Esc;
      break;
    case 'S':
      // ^K S marks the text changed and then pushes the same keys as ^K X.
      TextGeaendert = true;
      AnPuffer(CtrlKXString);
      break;
    case 'X':
      AnPuffer(CtrlKXString);
      break;
    case '+':
      Lesezeichensetzen();
      break;
    case '-':
      Lesezeichenloeschen();
      break;
    default:
      // ^K 0..9 set a jump mark, and ^Q 0..9 jump to it.
      if (k >= '0' && k <= '9') Sprungmarkesetzen(k);
      break;
  }
}

void CtrlO_Menue() {
  const char k = MenueTaste("^O", "Ctrl-O-Befehle");
  switch (k) {
    case 'A':
      ASCIITable();
      break;
    case 'B':
      AltZeichenwahl();
      break;
    case 'D':
      Datumeinfuegen();
      break;
    case 'E':
      Entsprechungfinden();
      break;
    case 'G':
      Wandeln(UpChar);
      break;
    case 'H':
      UhrzeitZeigen();
      break;
    case 'K':
      Wandeln(DownChar);
      break;
    case 'M':
      Ergebniseinfuegen();
      break;
    case 'N':
      LetzteZeilekopieren();
      break;
    case 'O':
      ErkenneASCIICode();
      break;
    case 'Q':
      TabExpandieren();
      break;
    case 'X':
      SchwuppdasZeichen();
      break;
    case 'C':
      Spaltblockmodus = !Spaltblockmodus;
      ShowWholePage();
      StatusZeile();
      break;
    case 'F':
      Blockformatieren();
      break;
    case 'I':
      EdKfg.Autoindent = !EdKfg.Autoindent;
      SchrStatzl(33, EdKfg.Autoindent ? "Ausr" : "    ");
      break;
    case 'J':
      EdKfg.RightJustify = !EdKfg.RightJustify;
      SchrStatzl(43, EdKfg.RightJustify ? "Blk" : "Flt");
      break;
    case 'L':
      Einfuegen(std::string(1, static_cast<char>(ASCIIWahl)));  // an Esc inserted never ends it
      break;
    case 'P':
      DefiniereStzAnTextPos();
      break;
    case 'R': {
      // The calculator opens on the screen half away from the cursor: cursor column EditX - LR
      // below 40 puts it at column 41, and a cursor row up to 13 puts it at row 16.
      const uint8_t x = EditX - LR < 40 ? 41 : 2;
      const uint8_t y = EditY <= 13 ? 16 : 3;
      TaschenRechner(x, y, RechnerErgebnis, SpeicherInhalt);
      // The calculator leaves its own window, so the editor window is set again.
      EditWindow();
      break;
    }
    case 'S':
      EdKfg.TabSchrittWeite =
          static_cast<uint8_t>(ZahlOben("Neuer Tabschritt: ", EdKfg.TabSchrittWeite, 1, 100));
      TabStatus();
      break;
    case 'T':
      EdKfg.Autotab = !EdKfg.Autotab;
      TabStatus();
      break;
    case 'U':
      EdKfg.Autounindent = !EdKfg.Autounindent;
      SchrStatzl(38, EdKfg.Autounindent ? "RA" : "  ");
      break;
    case 'W':
      EdKfg.WordWrap = !EdKfg.WordWrap;
      SchrStatzl(47, EdKfg.WordWrap ? "WU" : "  ");
      break;
    default:
      break;  // ^O F: the reformatting of paragraphs
  }
}

void CtrlJ_Menue() {
  const char k = MenueTaste("^J", "Ctrl-J-Befehle");
  switch (k) {
    case 'B':
    case 'G':
    case 'S':
      // Inserts Steuer, the letter and a dot; for ^J B that is Steuer followed by "B.".
      Einfuegen(std::string(1, Steuer) + k + ".");
      break;
    case 'C':
      TeileAusVorigerZeileKopieren();
      break;
    case 'F':
      Klappen(2);
      break;
    case 'K':
      Klappen(1);
      break;
    case 'U':
      UmlauteRaus();
      break;
    case 'Z':
      ASCIIGrafx();
      break;
    default:
      break;
  }
}

void FunktionstastenMenue() {
  const uint8_t scan = static_cast<uint8_t>(GiveChar());
  // Most extended keys push a menu key and a command key into the type-ahead, such as scan 62
  // pushing ^K ^B, which MenueTaste reads as ^K B.
  const auto push = [](char a, char b) { AnPuffer(std::string{a, b}); };
  switch (scan) {
    case 59:  // F1
      HilfsAufruf();
      break;
    case 60:
      AnPuffer(F2String);
      break;
    case 61:
      AnPuffer(F3String);
      break;
    case 62:
      push(Ctrl('K'), Ctrl('B'));
      break;
    case 63:
      push(Ctrl('Q'), '+');
      break;
    case 64:
      push(Ctrl('Q'), Ctrl('Z'));
      break;
    case 65:
      push(Ctrl('K'), Ctrl('T'));
      break;
    case 67:
      push(Ctrl('O'), Ctrl('X'));
      break;
    case 68:  // F10
      Taste = Esc;
      break;
    case 84:  // Shift-F1 and Alt-F1 reach the help viewer too
    case 104: {
      // The whole type-ahead is copied, key origins included, so it can be put back unchanged.
      const TypeAhead before = TastaturPuffer;
      AnPuffer(std::string{'\0', static_cast<char>(scan)});
      const std::string handed = TastaturPuffer.Text();
      HilfsAufruf();
      // No viewer took it (no help file): read again, it would come back
      // for ever.
      if (TastaturPuffer == handed) TastaturPuffer = before;
      break;
    }
    case 87:
      push(Ctrl('K'), Ctrl('K'));
      break;
    case 88:
      push(Ctrl('Q'), '-');
      break;
    case 89:
      push(Ctrl('Q'), Ctrl('W'));
      break;
    case 92:
      push(Ctrl('O'), Ctrl('G'));
      break;
    case 97:
      push(Ctrl('K'), Ctrl('H'));
      break;
    case 98:
      push(Ctrl('K'), '-');
      break;
    case 99:
      push(Ctrl('O'), Ctrl('E'));
      break;
    case 102:
      push(Ctrl('O'), Ctrl('K'));
      break;
    case 106:
      AnPuffer(AltF3String);
      break;
    case 107:
      push(Ctrl('Q'), Ctrl('Q'));
      break;
    case 108:
      push(Ctrl('K'), '+');
      break;
    case 109:
      AnPuffer(AltF6String);
      break;
    case 110:
      push(Ctrl('K'), Ctrl('A'));
      break;
    case 112:
      push(Ctrl('O'), Ctrl('L'));
      break;
    default:
      // Every other scan code starts an Alt-key macro with nothing typed yet.
      AltTastenMenue(scan, "");
      break;
  }
}

char GiveAltChar(uint8_t Scancode) {
  for (int i = 0; i < 36; ++i) {
    // The first 26 entries are letters and the rest digits: AltCode[26] (129) gives '0'.
    if (AltCode[i] == Scancode) return static_cast<char>(i < 26 ? 'A' + i : '0' + i - 26);
  }
  // The ':' makes the prefix search in AltTastenMenue look for a ':' key.
  return ':';
}

void AltTastenMenue(uint8_t Scancode, std::string Getippt) {
  for (;;) {
    // Each round adds one key to Getippt. For example, with a line whose key part is "AB", Alt-A
    // gives "A", which only starts that line; a following 'b' maps to AltCode[1], and "AB" then
    // matches exactly.
    Getippt += GiveAltChar(Scancode);
    std::string zeile;
    bool gefunden = false;
    TextListe n = AltCharListe;
    // The scan runs over a copy of the list head, set up so that it starts at the list's first
    // line.
    SetupTextListe(n);
    for (; n != nullptr && !gefunden; n = n->Vor) {
      zeile = LineText(n);
      // n has already moved one line past the match when the loop ends, but zeile keeps the
      // matching line.
      gefunden = AltCodeTeil(zeile).starts_with(Getippt);
    }
    if (!gefunden) return;
    if (AltCodeTeil(zeile) == Getippt) {
      // A macro is not run by a key it put there itself, directly or
      // through others: that key is dropped.
      const KeyOrigin from = LastKeyOrigin();
      if (!CameFrom(from, Getippt)) {
        // The run records the macro's keys together with where its own key came from, so nested
        // macros can be traced back through this chain.
        const KeyOrigin run = std::make_shared<const MacroRun>(MacroRun{Getippt, from});
        Push(InterpretiereString(AltDefTeil(zeile)), run);
      }
      return;
    }
    const char k = GiveChar();
    if (k == 0) {
      // An extended key gives the next scan code directly.
      Scancode = static_cast<uint8_t>(GiveChar());
      continue;
    }
    Taste = static_cast<char>(255);
    const char up = UpChar(k);
    const std::size_t i = up >= 'A' && up <= 'Z'   ? static_cast<std::size_t>(up - 'A')
                          : up >= '0' && up <= '9' ? static_cast<std::size_t>(up - '0' + 26)
                                                   : 36;
    // A key that is neither letter nor digit ends the search, and no macro runs.
    if (i == 36) return;
    Scancode = AltCode[i];
  }
}

void AnPuffer(const std::string& s) { Push(s, LastKeyOrigin()); }

void HilfsAufruf() {
  std::string thema = "Editierebene";
  if (EditX <= Length()) {
    // Only a cursor inside the line is checked; markup kinds 1 and 3 lead to "Steuerzeichen", kind
    // 4 to "Sprungmarken".
    const int art = ImSteuerzeichen(Zeile, static_cast<std::size_t>(EditX));
    if (art == 1 || art == 3) thema = "Steuerzeichen";
    if (art == 4) thema = "Sprungmarken";
  }
  Hilfestellung(thema);
}

// ---- The saved text --------------------------------------------------------------------------

void SchreibText(platform::TextFile& f, TextListe T) {
  platform::Rewrite(f);
  if (f.mode != platform::TextFile::Mode::Output) return;  // the failure is pending
  // The line end in its written form, used after every line but the last.
  const std::string schluss = GiveCode(EdKfg.Zeilenschluss);
  SetupTextListe(T);
  for (TextZeile* n = T; n != nullptr; n = n->Vor) {
    // A line without marks is its own saved form unless raw text is saved.
    const std::string_view roh = LineView(n);
    const bool wieEr = !EdKfg.RohSave && roh.find('\x1C') == std::string_view::npos;
    // zeile is filled only when the line must go through Ausgabezeile.
    const std::string zeile = wieEr ? std::string() : std::string(roh);
    // The last line is always written, dot command or not, without a line end; Dateischluss
    // follows it when set.
    if (n->Vor == nullptr) {
      platform::Write(f, wieEr ? roh : Ausgabezeile(zeile));
      if (!EdKfg.Dateischluss.empty()) platform::Write(f, GiveCode(EdKfg.Dateischluss));
    } else if (!((EdKfg.NoPrtCtrlSave || EdKfg.RohSave) && PunktKommandoZeile(std::string(roh)))) {
      platform::Write(f, wieEr ? roh : Ausgabezeile(zeile));
      platform::Write(f, schluss);
    }
  }
  platform::Close(f);
}

void ResetEdComm() {
  CtrlQGZiel = 1;
  CtrlQGZielStr = "1";
  Scrolloptions = "P \x1B";
  EscapeGedrueckt.clear();
  ASCIIWahl = 32;
  RechnerErgebnis = SpeicherInhalt = 0;
}

}  // namespace gub
