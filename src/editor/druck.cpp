/*
 * Prints the editor's text to the printer, a file, the screen or nowhere. Drucken runs a menu loop
 * that changes settings and starts runs. Textdrucken checks the page layout, builds a Lauf on its
 * own stack and points the file-wide L at it. It then reads the whole text with Lesen, opens the
 * target, sets up the first page, walks the lines in Zeilendrucken and finishes with Schliessen.
 * All output passes through Ausgabe, which writes nothing while InsLeere is set. Paging compares
 * Zeilenzaehler with Nettozeilen, and Seitenvorschub prints the footer, the page eject and the
 * next header.
 */
#include "editor/druck.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/glob.h"
#include "editor/konf.h"
#include "editor/lad.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/bastool.h"
#include "ui/druckjob.h"
#include "ui/dynstr.h"
#include "ui/hfehler.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/stztool.h"
#include "ui/windows.h"
#include "editor/druckopt.h"

namespace gub {

// Indexed by the Ziel constants 0 to 3; DruckWerte clamps Druckziel to ZielNirgends before
// indexing.
const char* const Druckzielbezeichnung[4] = {"Drucker", "Diskette", "Bildschirm", "Ins Leere"};
// Indexed by Bilddruckjustage: 1 keeps the left 79 characters, 2 the right 79, and any other value
// wraps long lines into 79-character pieces.
const char* const JustageBezeichnung[3] = {"normal", "links", "rechts"};

PathStr Datname = "DRUCKPRT.TXT";
// Pages outside AnfSeite..EndSeite are run with output off (see Seiteweiterschalten), except in
// block mode; Drucken resets the range to 1..99999 each time it is opened.
int32_t AnfSeite = 1;
int32_t EndSeite = 99999;
// Set only for the length of one run, by menu item 7 in Drucken.
bool Blockdruck = false;
// Handed to DruckZeichen for every printer byte that is not part of a control sequence.
bool ConvertFlag = true;

namespace {

// In normal justification a line of 80 or more characters is cut into 79-character pieces, e.g.
// 170 characters give 79, 79 and 12.
constexpr int32_t kBildbreite = 79;  // screen output pieces

// One line of the text as the run sees it.
enum class Art : uint8_t { Text, Leer, Punkt };
struct DruckZeile {
  std::string text;
  Art art = Art::Text;
  int32_t bisBE = 0;  // lines after it up to the next ".BE" line
};

// The state of one run.
struct Lauf {
  std::vector<DruckZeile> zeilen;
  uint8_t ziel = ZielDrucker;
  platform::TextFile datei;
  platform::DateTime zeit;
  int32_t Seitennr = 0;
  // 64-bit, so that no sum with a length or a ".PA" count passes its range.
  int64_t Zeilenzaehler = 1;  // the body line in hand, from 1
  // Body lines of the current page: page length minus header and footer, plus the header's lines
  // when ErsteSeite prints no header.
  int64_t Nettozeilen = 0;
  // A forced page end, asked for by the widow check or a dot command; Zeilendrucken acts on it and
  // Seiteweiterschalten clears it.
  bool Seitenende = false;
  // Set by Esc or by a failing output call; Zeilendrucken stops, but Schliessen still runs.
  bool TextDruckQuit = false;
  // While true, Ausgabe discards text but still polls for Esc; used for pages outside the range
  // and for text outside the block.
  bool InsLeere = true;
  int32_t Bildschirmzeile = 1;
  // 1-based text line numbers; Blockende is -1 when no complete block is marked, so no line can
  // fall into it.
  int32_t Blockanfang = 0, Blockende = 0;
};

// Null outside Textdrucken; every helper below dereferences it unchecked, so they may run only
// during a run.
Lauf* L = nullptr;  // the run in hand

// ---- Output ----------------------------------------------------------------------

// A waiting key is read; Esc abandons the run.
void Abbruchtaste() {
  // Returns at once when no key waits, so polling after each output piece never blocks.
  if (!platform::KeyPressed()) return;
  const char c = platform::ReadKey();
  // A zero byte starts a two-byte key; the second read swallows the rest so it is not taken as a
  // key of its own.
  if (c == 0) platform::ReadKey();
  if (c == Esc) L->TextDruckQuit = true;
}

void BildschirmPause() {
  // Pauses once the counted rows reach ScreenRows() - 4, e.g. row 21 on a 25-row screen; then
  // waits for Space or Esc, and two-byte keys are dropped by resetting c.
  if (L->Bildschirmzeile < platform::ScreenRows() - 4) return;
  platform::Write("***** Weiter mit <SPACE>, <ESC> für Abbruch *****");
  char c = 0;
  do {
    c = platform::ReadKey();
    if (c == 0) {
      platform::ReadKey();
      c = 0;
    }
  } while (c != ' ' && c != Esc);
  if (c == Esc) L->TextDruckQuit = true;
  // The prompt is wiped from its row, so the next output overwrites it.
  platform::GotoXY(1, platform::WhereY());
  platform::ClrEol();
  L->Bildschirmzeile = 1;
}

void Bildschirmausgabe(std::string s) {
  if (EdKfg.Bilddruckjustage == 1) {
    s = s.substr(0, kBildbreite);
  } else if (EdKfg.Bilddruckjustage == 2) {
    // Right justification keeps the tail, e.g. a 100-character line shows characters 22 to 100.
    if (s.size() > kBildbreite) s = s.substr(s.size() - kBildbreite);
  } else {
    // Each full piece counts as a screen row and may pause; the remainder, under 80 characters, is
    // written below.
    while (s.size() >= 80) {
      EdScreenausg(s.substr(0, kBildbreite));
      platform::WriteLn();
      s.erase(0, kBildbreite);
      ++L->Bildschirmzeile;
      BildschirmPause();
    }
  }
  EdScreenausg(s);
  // Only a bare line-end piece, as Zeilenende sends it, counts as a new row.
  if (s == "\r\n" || s == "\r") {
    ++L->Bildschirmzeile;
    BildschirmPause();
  }
}

// Sends s to the target (nothing while output is off). Printer codes
// (with codeText, what the spooler's text shows for them) go to the
// printer unconverted.
void Ausgabe(const std::string& s, std::optional<std::string_view> codeText = std::nullopt) {
  if (!L->InsLeere) {
    switch (L->ziel) {
      case ZielDrucker:
        // Code texts go to EdDruckCodes in one piece; plain text is sent byte by byte below.
        if (codeText) {
          EdDruckCodes(s, *codeText, L->TextDruckQuit);
        } else {
          for (std::size_t i = 0; i < s.size();) {
            // A Steuer byte starts a control sequence of Steuerlaenge bytes, which is sent as one
            // unit and skipped over.
            if (s[i] == Steuer) {
              EdPrtCtrlAusgabe(s.substr(i, Steuerlaenge), L->TextDruckQuit);
              i += Steuerlaenge;
            } else {
              DruckZeichen(s[i], ConvertFlag, L->TextDruckQuit);
              ++i;
            }
          }
        }
        if (EdKfg.Monitoring) EdBildschirmmitdrucken(s);
        break;
      case ZielDatei:
        // The file gets the text with control sequences removed.
        platform::Write(L->datei, Purify(s, PurOhneSteuerzeichen));
        if (EdKfg.Monitoring) EdBildschirmmitdrucken(s);
        break;
      case ZielBildschirm:
        Bildschirmausgabe(s);
        break;
      default:
        break;
    }
  }
  // Runs even with output off, so Esc also stops a run while pages are being skipped.
  Abbruchtaste();
}

// The bytes of a code text, unconverted; text is what the spooler's text
// shows for them.
void PrintCode(const std::string& codes, std::string_view text) { Ausgabe(GiveCode(codes), text); }

void Zeilenende() { PrintCode(EdKfg.Zeilenvorschub, "\n"); }

std::string Rand() {
  // LinkerDruckerRand - 1 spaces, so margin 1 or 0 means none and 5 gives 4 spaces.
  return std::string(EdKfg.LinkerDruckerRand > 1 ? EdKfg.LinkerDruckerRand - 1 : 0, ' ');
}

// ---- Pages -----------------------------------------------------------------------

void Randausgeben(const std::string& text, int32_t vorher, int32_t nachher, int32_t seite) {
  // For a footer the rest of the body is filled first: lines Zeilenzaehler+1 to Nettozeilen, e.g.
  // 3 line ends at counter 57 of 60.
  if (vorher > 0) {
    for (int64_t i = L->Zeilenzaehler + 1; i <= L->Nettozeilen; ++i) Zeilenende();
  }
  // The text line itself is one of the vorher lines, so only vorher - 1 empty lines come before
  // it; nachher works the same way after it.
  for (int32_t i = 1; i < vorher; ++i) Zeilenende();
  const platform::DateTime& t = L->zeit;
  // Each placeholder is replaced at its first occurrence only, as WasEinfuegen does.
  std::string s = WasEinfuegen(text, "@S", Strg(seite));
  // On page 1 "@L" is left in the text as it stands.
  if (seite > 1) s = WasEinfuegen(s, "@L", Strg(seite - 1));
  s = WasEinfuegen(s, "@N", Strg(seite + 1));
  s = WasEinfuegen(s, "@J", Strg(t.year));
  s = WasEinfuegen(s, "@M", Strg(t.month));
  s = WasEinfuegen(s, "@T", Strg(t.day));
  s = WasEinfuegen(s, "@H", Strg(t.hour));
  // Minutes take two digits with a leading zero; the other numbers have none.
  s = WasEinfuegen(s, "@I", StrgNull(t.minute, 2));
  s = WasEinfuegen(s, "@D", std::string(Editdatei));
  Ausgabe((Rand() + s).substr(0, kMaxText));
  Zeilenende();
  for (int32_t i = 1; i < nachher; ++i) Zeilenende();
}

void Kopfbereich() { Randausgeben(EdKfg.Kopfzeile, 0, EdKfg.Kopflaenge, L->Seitennr); }
void Fussbereich() { Randausgeben(EdKfg.Fusszeile, EdKfg.Fusslaenge, 0, L->Seitennr); }

void Seiteweiterschalten() {
  // Worked in 64 bits, e.g. page 72, header 3, footer 2 give 67 body lines.
  L->Nettozeilen = int64_t{EdKfg.Seitenlaenge} - EdKfg.Fusslaenge - EdKfg.Kopflaenge;
  ++L->Seitennr;
  L->Seitenende = false;
  L->Zeilenzaehler = 1;
  // In block mode Zeilendrucken decides what is shown, not the page range.
  if (!Blockdruck) L->InsLeere = L->Seitennr < AnfSeite || L->Seitennr > EndSeite;
}

// The first page's header, or its body grows by the header's lines.
void ErsteSeite() {
  // With KopfAufErsterSeite off, the first page's body takes the header's lines instead.
  if (EdKfg.KopfAufErsterSeite && EdKfg.Kopflaenge > 0) {
    Kopfbereich();
  } else {
    L->Nettozeilen += EdKfg.Kopflaenge;
  }
}

void AbschlussFusszeile() {
  if (!EdKfg.FussAufLetzterSeite || EdKfg.Fusslaenge <= 0) return;
  // The counter stands on the line that would have come next.
  L->Zeilenzaehler = std::max<int64_t>(L->Zeilenzaehler - 1, 0);
  Fussbereich();
}

// Hands the printer job on under the text's name, as the status line
// shows it; a failure ends the run.
void JobAbschicken() {
  if (!DruckjobAbschicken(OnlyFileName(Editdatei))) L->TextDruckQuit = true;
}

void Seitenvorschub() {
  if (EdKfg.Fusslaenge > 0) Fussbereich();
  if (L->ziel == ZielDrucker) {
    PrintCode(EdKfg.SeitenvorschubDrucker, "\f");
    // With single sheets, each page goes to the spooler as its own job before the new sheet is
    // waited for.
    if (EinzelBlatt) {
      JobAbschicken();
      OpenFramelessWindow(1, 1, 80, 3);
      platform::ClrScr();
      platform::Write("Neues Blatt einlegen und Taste drücken!");
      WarteaufTaste();
      CloseWindow();
    }
  } else {
    // File and screen get their page-eject text in SteuerAttr, and the old attribute is restored
    // after.
    const uint8_t alt = platform::TextAttr;
    platform::TextAttr = SteuerAttr;
    Ausgabe(L->ziel == ZielDatei ? std::string(EdKfg.SeitenvorschubDisk)
                                 : std::string(EdKfg.SeitenvorschubBildschirm));
    platform::TextAttr = alt;
    Zeilenende();
  }
  // The page moves on before the header, so the header shows the new page number.
  Seiteweiterschalten();
  if (EdKfg.Kopflaenge > 0) Kopfbereich();
}

// ---- Widows and orphans ------------------------------------------------------------

bool IstText(std::size_t i) { return L->zeilen[i].art == Art::Text; }

// The next line behind i (dot-command lines skipped) when it is a text
// line; 0 otherwise (line 0 is never a candidate).
std::size_t NextLineIfText(std::size_t i) {
  // Dot-command lines are skipped; a blank line or the end gives 0, which can never be a real
  // answer since n is at least 1.
  std::size_t n = i + 1;
  while (n < L->zeilen.size() && L->zeilen[n].art == Art::Punkt) ++n;
  return n < L->zeilen.size() && IstText(n) ? n : 0;
}

// Counts the text lines that follow i in a row, stopping after tiefe + 1, so tiefe 3 can give up
// to 4.
int32_t NextTextLines(std::size_t i, int32_t tiefe) {
  int32_t anzahl = 0;
  while (anzahl <= tiefe) {
    const std::size_t n = NextLineIfText(i);
    if (n == 0) break;
    ++anzahl;
    i = n;
  }
  return anzahl;
}

bool SchusterJunge(std::size_t i) {
  // r is the number of body lines still left after line i; the checks run before i is printed.
  const int64_t r = L->Nettozeilen - L->Zeilenzaehler;
  const bool leerOderPunkt = !IstText(i);
  if (leerOderPunkt) {
    const int32_t folgen = NextTextLines(i, 3);
    // Blank or dot line with one line left and a paragraph of at least two lines next: the page
    // ends so the paragraph does not start alone at its foot.
    if (r == 1 && folgen >= 2) return true;
    if (r >= 0 && r <= 3 && folgen == 1 && i + 2 < L->zeilen.size() &&
        NextTextLines(i + 2, 1) >= 2) {
      return true;
    }
    if (r == 2 && folgen == 3) return true;
    return false;
  }
  // Text line with one line left and exactly two paragraph lines after it: e.g. line i at 59 of
  // 60, so both go to the next page instead of the last one alone.
  return r == 1 && i > 0 && IstText(i - 1) && NextTextLines(i, 2) == 2;
}

// ---- The run -----------------------------------------------------------------------

// Header and footer fit the page: neither is negative, and together (in
// 64 bits) they are not longer than the page.
bool KopfUndFussPassen() {
  const EdKfgTyp& k = EdKfg;
  return k.Kopflaenge >= 0 && k.Fusslaenge >= 0 &&
         int64_t{k.Kopflaenge} + k.Fusslaenge <= k.Seitenlaenge;
}

void PasstNicht() {
  OpenFramelessWindow(10, 12, 70, 14);
  platform::ClrScr();
  platform::Write("Fuß- und Kopfbereich passen nicht in die Seite hinein. <ESC>");
  WarteAufGetipptesEsc();
  CloseWindow();
}

bool BlockKomplett() {
  // Both marks are set and the start comes before the end; on one line the start column must not
  // exceed the end column.
  return PosBlAnf.tz > 0 && PosBlEnd.tz > 0 &&
         (PosBlAnf.tz < PosBlEnd.tz || (PosBlAnf.tz == PosBlEnd.tz && PosBlAnf.tx <= PosBlEnd.tx));
}

void Lesen(TextListe T) {
  TextListe t = T;
  SetupTextListe(t);
  for (; t != nullptr; t = t->Vor) {
    DruckZeile z;
    MakeStatString(t->Zeile, z.text);
    // Dot commands are tested first, so a dot line is never taken for a blank one.
    z.art = PunktKommandoZeile(z.text)              ? Art::Punkt
            : TrimStr(z.text).empty()               ? Art::Leer
                                                    : Art::Text;
    L->zeilen.push_back(std::move(z));
  }
  // The ".BA" group lengths, from the end backwards.
  int32_t bis = 0;
  // Walked from the end. Lines [.BA, a, b, .BE, c] give .BA a count of 2, the lines between it and
  // the .BE.
  for (std::size_t i = L->zeilen.size(); i-- > 0;) {
    DruckZeile& z = L->zeilen[i];
    z.bisBE = bis;
    const bool be = z.art == Art::Punkt && UpString(LinkerTeil(TrimStr(z.text))) == ".BE";
    bis = be ? 0 : bis + 1;
  }
}

std::string Wort(const std::string& s) { return UpString(LinkerTeil(TrimStr(s))); }

// ".DT name": the print settings of name's .DVE file, beside the text or
// in EnvPfad; a name with a directory part is ignored. Page lengths that
// do not fit are refused as at the start, and the page stays as it was.
void DVEausText(const std::string& name) {
  // Names with "/", "\" or ":" are ignored.
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos) return;
  const std::string text = Editdatei;
  const std::size_t schnitt = text.find_last_of("/\\");
  EdKfgTyp& k = EdKfg;
  // Only these three lengths are saved, and only they are put back when the loaded ones do not
  // fit.
  const int32_t seite = k.Seitenlaenge, kopf = k.Kopflaenge, fuss = k.Fusslaenge;
  DVELaden(schnitt == std::string::npos ? name : text.substr(0, schnitt + 1) + name);
  if (KopfUndFussPassen()) return;
  k.Seitenlaenge = seite;
  k.Kopflaenge = kopf;
  k.Fusslaenge = fuss;
  PasstNicht();
}

// A dot command: true when the page ends after it.
bool Punktkommando(std::size_t i) {
  const std::string t = TrimStr(L->zeilen[i].text);
  // wort is the uppercased text up to the first space; rest is everything after it.
  const std::string wort = UpString(t.substr(0, t.find(' ')));
  const std::size_t p = t.find(' ');
  const std::string rest = p == std::string::npos ? std::string() : t.substr(p + 1);
  // Example: counter 55, bisBE 8, 60 body lines give 63 > 60, so the page ends before the group.
  if (wort == ".BA") return L->Zeilenzaehler + L->zeilen[i].bisBE > L->Nettozeilen;
  if (wort == ".PA") {
    const int64_t n = StringWert(TrimStr(rest));
    // ".PA" with 0 ends the page always; ".PA n" only when n more lines do not fit.
    return n == 0 || L->Zeilenzaehler + n > L->Nettozeilen;
  }
  if (wort == ".HE") {
    // The new header or footer text stays in EdKfg after the run.
    EdKfg.Kopfzeile = rest;
  } else if (wort == ".FT") {
    EdKfg.Fusszeile = rest;
  } else if (wort == ".RC" && rest.size() == 1) {
    // ".RC c" prints c RechterRand times, capped at kMaxText.
    Ausgabe(std::string(EdKfg.RechterRand, rest[0]).substr(0, kMaxText));
    Zeilenende();
  } else if (wort == ".DT") {
    DVEausText(TrimStr(rest));
  }
  // Any other word, known or not, prints nothing and keeps the page.
  return false;
}

// False stops the run before any output: Esc at the file name, or a file that cannot be made.
bool Oeffnen() {
  switch (L->ziel) {
    case ZielBildschirm:
      OpenFramelessWindow(1, 1, 80, static_cast<uint8_t>(platform::ScreenRows()));
      platform::ClrScr();
      CursorOff();
      L->Bildschirmzeile = 1;
      return true;
    case ZielDatei: {
      OpenWindowHeader(5, 11, 75, 13, "Name der Druckdatei:");
      ReadLtdStr(Datname, 79, 67);
      CloseWindow();
      if (EscPressed()) return false;
      // The formatted name stays in Datname as the default for the next run.
      Datname = Dateinamenformat(Datname);
      platform::Assign(L->datei, Datname);
      platform::Rewrite(L->datei);
      if (platform::IOResult() != 0) {
        Fehlermeldung("Speichern gescheitert.");
        return false;
      }
      // With Monitoring a full-screen window takes the echoed output.
      if (EdKfg.Monitoring) {
        OpenFramelessWindow(1, 1, 80, static_cast<uint8_t>(platform::ScreenRows()));
        platform::ClrScr();
      }
      return true;
    }
    case ZielDrucker:
      if (EdKfg.Monitoring) {
        OpenFramelessWindow(1, 1, 80, static_cast<uint8_t>(platform::ScreenRows()));
        platform::ClrScr();
      } else {
        OpenWindow(15, 11, 65, 13);
        platform::Write("Text wird gedruckt ... <ESC> für Abbruch.");
      }
      return true;
    default:
      return true;
  }
}

void Schliessen() {
  switch (L->ziel) {
    case ZielDrucker:
      // In block mode output is switched back on, so the last footer and page eject always reach
      // the printer.
      if (Blockdruck) L->InsLeere = false;
      AbschlussFusszeile();
      PrintCode(EdKfg.SeitenvorschubDrucker, "\f");
      JobAbschicken();
      CloseWindow();
      break;
    case ZielDatei:
      AbschlussFusszeile();
      // The file gets the disk page-eject text and a line end before it is closed; a close error
      // is reported.
      Ausgabe(EdKfg.SeitenvorschubDisk);
      Zeilenende();
      platform::Close(L->datei);
      if (platform::IOResult() != 0) Fehlermeldung("Speichern gescheitert.");
      if (EdKfg.Monitoring) CloseWindow();
      break;
    case ZielBildschirm:
      AbschlussFusszeile();
      platform::WriteLn();
      platform::WriteLn("----------- DATEIENDE ------------");
      platform::WriteLn("<ESC> drücken!");
      WarteAufGetipptesEsc();
      CloseWindow();
      CursorOn();
      break;
    default:
      AbschlussFusszeile();
      break;
  }
}

// A text line: margin, marks removed, the line end.
void Textzeile(const std::string& s) {
  // On the screen, left or right justification drops the margin, so the cut keeps text and not
  // spaces.
  const bool rand = L->ziel != ZielBildschirm || EdKfg.Bilddruckjustage == 0;
  Ausgabe(((rand ? Rand() : std::string()) + WithoutMarken(s)).substr(0, kMaxText));
  Zeilenende();
}

void Zeilendrucken() {
  const bool block = Blockdruck && BlockKomplett();
  if (Blockdruck) {
    L->Blockanfang = block ? PosBlAnf.tz : 0;
    L->Blockende = block ? PosBlEnd.tz : -1;
  }
  // Block mode without a complete block starts as already past the block, so every line is
  // suppressed.
  bool imBlock = false, blockVorbei = !block && Blockdruck;
  const std::size_t n = L->zeilen.size();
  for (std::size_t i = 0; i < n && !L->TextDruckQuit; ++i) {
    const int32_t nr = static_cast<int32_t>(i + 1);
    std::string text = L->zeilen[i].text;
    if (Blockdruck && !blockVorbei) {
      if (!imBlock) {
        // At the first block line output goes on, page numbering restarts at 1 and the first page
        // is set up.
        if (nr >= L->Blockanfang && nr <= L->Blockende) {
          text = RestStr(text, static_cast<uint16_t>(PosBlAnf.tx));
          imBlock = true;
          L->InsLeere = false;
          L->Seitennr = 0;
          Seiteweiterschalten();
          ErsteSeite();
        } else {
          L->InsLeere = true;
        }
      }
      if (imBlock && nr == L->Blockende) {
        // On a one-line block the start column is already cut away, so columns 5 to 12 leave 8
        // characters.
        const int32_t ende = L->Blockanfang == L->Blockende ? PosBlEnd.tx - PosBlAnf.tx + 1
                                                            : PosBlEnd.tx;
        text = text.substr(0, static_cast<std::size_t>(std::max<int32_t>(ende, 0)));
        // An empty last piece prints nothing.
        if (text.empty()) L->InsLeere = true;
        blockVorbei = true;
      }
    } else if (Blockdruck) {
      L->InsLeere = true;
    }
    if (EdKfg.Schusterjunge && SchusterJunge(i)) L->Seitenende = true;
    if (L->zeilen[i].art == Art::Punkt) {
      if (Punktkommando(i)) L->Seitenende = true;
    } else {
      Textzeile(text);
    }
    // After the block's last line, output stays off for the rest of the text.
    if (blockVorbei && Blockdruck) L->InsLeere = true;
    // A page break only when more lines follow; the last page is ended by Schliessen.
    if ((L->Seitenende || L->Zeilenzaehler >= L->Nettozeilen) && i + 1 < n) {
      Seitenvorschub();
      if (EdKfg.ErsteLeerzeilenUnterdruecken) {
        // Blank lines and ".BE" lines at the top of a new page are skipped unprinted and
        // uncounted.
        while (i + 1 < n && (L->zeilen[i + 1].art == Art::Leer ||
                             (L->zeilen[i + 1].art == Art::Punkt &&
                              Wort(L->zeilen[i + 1].text) == ".BE"))) {
          ++i;
        }
      }
    } else {
      // Only without a page break; Seiteweiterschalten has already set the counter to 1.
      ++L->Zeilenzaehler;
    }
  }
}

const std::vector<std::string> Druckmenue = {
    "Starten Druck",  "Ausgabemedium", "Druck*optionen", "Steuer*zeichen",
    "DVE-Dateien",    "Bereichsdruck", "Blo*ckdruck",    "Justierung Bilddruck"};

void DruckWerte() {
  platform::ClrScr();
  const EdKfgTyp& k = EdKfg;
  platform::GotoXY(1, 1);
  platform::Write("- Seitenlänge: " + Strg(k.Seitenlaenge) + "; davon Kopf: " + Strg(k.Kopflaenge) +
                  "; Fuß: " + Strg(k.Fusslaenge) +
                  " => netto: " +
                  StrInt(int64_t{k.Seitenlaenge} - k.Kopflaenge - k.Fusslaenge));
  platform::GotoXY(1, 2);
  platform::Write("- Linker Druckrand: " + Strg(k.LinkerDruckerRand) + "; rechter Rand: " +
                  Strg(k.RechterRand));
  platform::GotoXY(1, 3);
  platform::Write(std::string("- Kopfzeile ") + (k.KopfAufErsterSeite ? "" : "nicht ") +
                  "auf erster Seite; Fußzeile " + (k.FussAufLetzterSeite ? "" : "nicht ") +
                  "auf letzter Seite.");
  platform::GotoXY(1, 4);
  platform::Write("- Kopfzeilentext: " + OverLongStr(k.Kopfzeile, 55));
  platform::GotoXY(1, 5);
  platform::Write("- Fußzeilentext: " + OverLongStr(k.Fusszeile, 55));
  platform::GotoXY(31, 7);
  // Druckziel is clamped so that any value gets a label.
  platform::Write(Druckzielbezeichnung[std::min<uint8_t>(k.Druckziel, ZielNirgends)]);
  platform::GotoXY(31, 11);
  platform::Write(EndBlanks("Anfang: " + Strg(AnfSeite), 20) + EndBlanks("Ende:   " + Strg(EndSeite), 20));
  platform::GotoXY(31, 13);
  platform::Write(JustageBezeichnung[std::min<uint8_t>(k.Bilddruckjustage, 2)]);
}

// The page range asked for; false after Esc.
bool BereichFragen() {
  platform::GotoXY(39, 11);
  // The end asks from at least the start, so EndSeite is never below AnfSeite; Esc at either keeps
  // the old range.
  const int32_t anf = GiveNumber(AnfSeite, 1, 2147483647);
  if (EscPressed()) return false;
  platform::GotoXY(59, 11);
  const int32_t ende = GiveNumber(std::max(EndSeite, anf), anf, 2147483647);
  if (EscPressed()) return false;
  AnfSeite = anf;
  EndSeite = ende;
  return true;
}

}  // namespace

void Drucken() {
  ConvertFlag = true;
  AnfSeite = 1;
  EndSeite = 99999;
  OpenWindowHeader(1, 3, 80, 17, "Drucken");
  uint16_t wahl = 1;
  for (;;) {
    DruckWerte();
    // The same short-cut string as Menuewahl in druckopt.cpp.
    ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
    AuswahlNH(2, 6, 30, 1, 40, Druckmenue, static_cast<uint16_t>(Druckmenue.size()), wahl, false,
              "Drucken");
    // The kMenuNext flag is cleared; the low byte is the item, and 0 ends the dialog.
    wahl &= static_cast<uint16_t>(~kMenuNext);
    const int item = wahl & 0xFF;
    if (item == 0) break;
    switch (item) {
      case 1: {
        // Starting prints every page, then restores the range for a later range print.
        const int32_t anf = AnfSeite, ende = EndSeite;
        AnfSeite = 1;
        EndSeite = 99999;
        Textdrucken(EditTL);
        AnfSeite = anf;
        EndSeite = ende;
        break;
      }
      // Cycles 0, 1, 2 and back to 0; ZielNirgends is never picked here.
      case 2: EdKfg.Druckziel = static_cast<uint8_t>(EdKfg.Druckziel >= ZielBildschirm ? 0 : EdKfg.Druckziel + 1); break;
      case 3: Druckoptionen(); break;
      case 4: Drucksteuerzeichen(); break;
      case 5: DVEDateien(); break;
      case 6:
        if (BereichFragen()) Textdrucken(EditTL);
        break;
      case 7:
        Blockdruck = true;
        Textdrucken(EditTL);
        Blockdruck = false;
        break;
      case 8: EdKfg.Bilddruckjustage = static_cast<uint8_t>((EdKfg.Bilddruckjustage + 1) % 3); break;
      default: break;
    }
  }
  CloseWindow();
}

std::string WasEinfuegen(const std::string& s, const std::string& Platzhalter,
                         const std::string& Wert) {
  // Found on uppercased copies, so "Seite @s" with "@S" and "3" gives "Seite 3"; the result is
  // capped at kMaxText.
  const std::size_t p = UpString(s).find(UpString(Platzhalter));
  if (p == std::string::npos) return s;
  return (s.substr(0, p) + Wert + s.substr(p + Platzhalter.size())).substr(0, kMaxText);
}

std::string WithoutMarken(const std::string& s) { return Purify(s, PurOhneMarken); }

void Textdrucken(TextListe T) {
  if (!KopfUndFussPassen()) {
    PasstNicht();
    return;
  }
  Lauf lauf;
  lauf.ziel = std::min<uint8_t>(EdKfg.Druckziel, ZielNirgends);
  // Checked before L is set, so this return leaves L null.
  if (lauf.ziel == ZielDrucker && (!DruckerBereit() || HardError())) {
    Fehlermeldung("Drucker nicht bereit.");
    return;
  }
  L = &lauf;
  Lesen(T);
  if (!Oeffnen()) {
    L = nullptr;
    return;
  }
  if (lauf.ziel == ZielDrucker) {
    // Output is opened for the printer init code only, then closed again below so
    // Seiteweiterschalten decides for page 1.
    lauf.InsLeere = false;
    PrintCode(GiveSteuerCode(DruckerInitEinleitung, ClearCode), "");
  }
  // Read once, so every page shows the same date and time.
  lauf.zeit = platform::Now();
  lauf.Seitennr = 0;
  lauf.InsLeere = true;
  Seiteweiterschalten();
  ErsteSeite();
  Zeilendrucken();
  Schliessen();
  L = nullptr;
}

void ResetDruck() {
  Datname = "DRUCKPRT.TXT";
  AnfSeite = 1;
  EndSeite = 99999;
  Blockdruck = false;
  ConvertFlag = true;
}

}  // namespace gub
