/*
 * Runs the ZLIST viewer. ZelvornsLister reads the switches and takes a file name that is either
 * given or picked in the file chooser. Dateiladen turns the file into display lines, and the key
 * loop in Dateiblaettern works on one Lauf state; this repeats until a round ends without key N.
 * Loading carries the print style from line to line, so each ListZeile stores as flags the style
 * in force at its start. Drawing starts from those flags and replays the line's control words to
 * colour each visible cell. Row 1 holds the status line; rows 2 up to Bildschirmhoehe hold the
 * text, starting at line Lauf::z and shifted left by Lauf::x - 1 columns.
 */
#include "viewer/lister.h"

#include <algorithm>
#include <utility>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/inp.h"
#include "ui/screentext.h"
#include "ui/windows.h"

namespace gub {

namespace {

constexpr uint8_t NormalAttr = 7;
constexpr uint8_t BreitAttr = 6;
constexpr uint8_t StatusAttr = 120;
// Loading stops once MaxAvail falls below this many bytes after a source line; the lines read up
// to then are kept.
constexpr long KritischerSpeicherwert = 10000;
constexpr int StartwertX = 1;
constexpr int StartwertZ = 1;
// Highest visible column that is ever shown, and the highest left column x can reach.
constexpr int MaxSpalte = 255;
constexpr int Umbruchbreite = 80;
// Marker of a control word: it and the two characters after it are stored but take no screen
// column.
constexpr char Steuerzeichen = 28;

// Keys as the key reader delivers them.
constexpr char kUp = 5, kDown = 24, kPgUp = 18, kPgDn = 3, kLeft = 19, kRight = 4;
constexpr char kCtrlLeft = 1, kCtrlRight = 6, kCtrlQ = 17;

// The five print styles; a ListZeile keeps them as flags, and drawing turns them into one text
// attribute.
struct Stile {
  bool Unterstrichen = false, Fett = false, Kursiv = false, Schmal = false, Breit = false;
};

// Packs the styles into line flags, flag n into bit n - 1; bold and underline together, for
// example, give 2 + 1 = 3.
uint16_t Flags(const Stile& s) {
  uint16_t f = 0;
  auto setze = [&](bool an, int n) {
    if (an) f = static_cast<uint16_t>(f | (1u << (n - 1)));
  };
  setze(s.Unterstrichen, UnterstrSwitch);
  setze(s.Fett, FettSwitch);
  setze(s.Breit, BreitSwitch);
  setze(s.Schmal, SchmalSwitch);
  setze(s.Kursiv, KursivSwitch);
  return f;
}

// The inverse of Flags; drawing uses it to start a line in the style stored for it.
Stile AusFlags(uint16_t f) {
  auto an = [&](int n) { return (f & (1u << (n - 1))) != 0; };
  Stile s;
  s.Unterstrichen = an(UnterstrSwitch);
  s.Fett = an(FettSwitch);
  s.Breit = an(BreitSwitch);
  s.Schmal = an(SchmalSwitch);
  s.Kursiv = an(KursivSwitch);
  return s;
}

// One control word: capitals switch a style on, small letters off.
void Steuerfolgenbewertung(Stile& s, const std::string& wort) {
  struct Eintrag {
    const char* an;
    const char* aus;
    bool Stile::*stil;
  };
  static const Eintrag tabelle[] = {
      {"FT", "ft", &Stile::Fett},   {"UN", "un", &Stile::Unterstrichen},
      {"BR", "br", &Stile::Breit},  {"KU", "ku", &Stile::Kursiv},
      {"SM", "sm", &Stile::Schmal},
  };
  // Words match exactly, so an unknown or mixed-case word, or a marker at the very end of the
  // text, leaves the styles as they are.
  for (const Eintrag& e : tabelle) {
    if (wort == e.an) s.*e.stil = true;
    if (wort == e.aus) s.*e.stil = false;
  }
}

// Every control word of a stored text, in order.
void AlleSteuerfolgen(Stile& s, const std::string& a) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != Steuerzeichen) continue;
    Steuerfolgenbewertung(s, a.substr(i + 1, 2));
    // Skips the two letters of the word; the loop's increment then steps past them.
    i += 2;
  }
}

// Bright for bold, red background for underline and italic, brown for wide.
uint8_t MacheTextAttr(const Stile& s) {
  // Example: wide and bold give 6 + 8 = 14; underlined plain text gives 7 + 64 = 71.
  uint8_t a = s.Breit ? BreitAttr : NormalAttr;
  if (s.Fett) a = static_cast<uint8_t>(a + 8);
  if (s.Unterstrichen || s.Kursiv) a = static_cast<uint8_t>(a + 64);
  return a;
}

// Where a wrapped line ends: the text before `ende` is the display line,
// the rest starts at `weiter`.
struct Schnitt {
  std::size_t ende, weiter;
};

Schnitt Umbruchstelle(const std::string& a) {
  // The last blank within the first 80 stored characters, control words counted. Without a blank
  // the cut falls after the 80th character and nothing is dropped.
  const std::size_t blank = a.substr(0, Umbruchbreite).rfind(' ');
  Schnitt s = blank == std::string::npos ? Schnitt{Umbruchbreite, Umbruchbreite}
                                         : Schnitt{blank, blank + 1};
  // No cut inside a control word: it moves in front of the control word's
  // marker, or behind the word when that stands first.
  for (std::size_t i = 0; i < a.size() && i < s.ende; ++i) {
    if (a[i] != Steuerzeichen) continue;
    // A control word starting at i occupies i to i + 2, so a cut before i + 3 would split it.
    // Example: a marker at 78 and a blank at 79 move the cut to 78, and the control word opens the
    // next piece.
    if (s.ende < i + 3) {
      // weiter is never 0 here, so the splitting loop in Dateiladen always shortens the rest.
      s = i > 0 ? Schnitt{i, i} : Schnitt{std::min<std::size_t>(3, a.size()),
                                          std::min<std::size_t>(3, a.size())};
      break;
    }
    i += 2;
  }
  return s;
}

// The state of one viewer run.
struct Lauf {
  std::string ListDateiname;
  std::vector<ListZeile> Text;
  int32_t GesamtZ = 0;
  std::string Suchbegriff;
  // Screen rows in use, status row included; /Z can lower it.
  int Bildschirmhoehe = 25;
  bool UeberhauptListen = true;
  // Set when the name came from Sofortladdatei: a refused load then ends the viewer instead of
  // returning to the chooser. Only the first round has it set.
  bool DateinameIstFestgelegt = false;
  // Stays true to leave the loop in ZelvornsLister; key N and a refused chosen file clear it.
  bool ListQuit = true;
  bool Wortumbruch = false;
  // z is the display line shown on screen row 2 and x the first visible column, both counted from
  // 1.
  int32_t z = StartwertZ;
  int x = StartwertX;
};

// ---- Command line ----------------------------------------------------------------

void Hilfstext() {
  static const char* const zeilen[] = {
      "",
      "ZLIST 1.03a:",
      "Einfaches Listprogramm - speziell geeignet zum Lesen von",
      "Gubausdrucken mit QX-Steuerzeichen.",
      "",
      "Aufruf: ZLIST [<Schalter>] [<Dateiname>] [<Schalter>]",
      "",
      "Mögliche Schalter:",
      "/?, ?H: Hilfestellung.",
      "Znnn: Bildschirmhöhe nnn Zeilen",
      "/W: Wortumbruch",
      "",
  };
  for (const char* z : zeilen) platform::WriteLn(z);
}

void Parameterauswerten(Lauf& l) {
  // Arguments are taken in order, so the last non-switch argument becomes the file name.
  for (int i = 1; i <= platform::ParamCount(); ++i) {
    const std::string a = platform::ParamStr(i);
    if (!IsSwitchArgument(a)) {
      l.ListDateiname = a;
      continue;
    }
    // The switch is read from the second character on and compared in capitals.
    const std::string s = UpString(a.substr(1));
    if (s == "?" || s == "H") {
      Hilfstext();
      l.UeberhauptListen = false;
    } else if (s == "W") {
      l.Wortumbruch = true;
    } else if (!s.empty() && s[0] == 'Z') {
      // An optional ':' after Z is skipped, as in Z:50.
      const std::string zahl = s.substr(s.size() > 1 && s[1] == ':' ? 2 : 1);
      // An empty number, or one of more than nine digits, counts as 0, and a result that is not
      // positive leaves the height unchanged. Any other value is clamped to the screen's rows.
      const int32_t n = zahl.empty() || zahl.size() > 9 ? 0 : StringWert(zahl);
      if (n > 0) l.Bildschirmhoehe = std::min<int32_t>(n, platform::ScreenRows());
    }
  }
}

// ---- Choosing and loading ------------------------------------------------------------

void TextfensterSetzen(const Lauf& l) { platform::Window(1, 1, 80, l.Bildschirmhoehe); }

void DateinamenBestimmen(Lauf& l, const std::string& StartPfad, const std::string& StartMaske) {
  // Runs only when no name is set, so a name from the command line skips the chooser.
  if (!l.ListDateiname.empty()) return;
  // The working directory from before the chooser is restored afterwards; IOResult is called after
  // each change of directory and its value dropped.
  const std::string vorher = platform::GetDir();
  if (!StartPfad.empty()) platform::ChDir(StartPfad);
  platform::IOResult();
  Filer(true, false, StartMaske);
  // Sets the text window back to the viewer's rows after the chooser.
  TextfensterSetzen(l);
  // Esc leaves the name empty, so Dateianzeigen returns with ListQuit still true and the viewer
  // ends.
  if (!EscPressed()) l.ListDateiname = ChosenFullFile;
  platform::ChDir(vorher);
  platform::IOResult();
}

// ---- Drawing ---------------------------------------------------------------------------

void Statusschreiben(const Lauf& l) {
  std::string s = "Zeile: " + StrInt(l.z, 6) + "; WU:" + (l.Wortumbruch ? "+" : "-") + "; " +
                  OverLongStr(l.ListDateiname, 55);
  // resize pads with blanks or cuts, so the bar covers exactly the 80 columns of row 1.
  s.resize(80, ' ');
  PutScreenText(1, 1, s, StatusAttr);
}

// Display line z at screen row y from visible column x on.
void GibAus(const Lauf& l, int32_t z, int y) {
  // Cells start blank in NormalAttr, so a row past the end of the text, or the tail of a short
  // line, stays clear.
  std::string zellen(80, ' ');
  std::string attrs(80, static_cast<char>(NormalAttr));
  if (z >= 1 && z <= l.GesamtZ) {
    const ListZeile& zeile = l.Text[static_cast<std::size_t>(z - 1)];
    // Starts from the style in force at the line's start and changes it with each control word
    // met. Words left of column x still count, so the colour is right from the first visible cell.
    Stile stil = AusFlags(zeile.Switch);
    const std::string& a = zeile.Text;
    // With x = 5, visible columns 5 to 84 land in cells 0 to 79; no column beyond 255 is ever
    // shown.
    const int bis = std::min(l.x + 79, MaxSpalte);
    int spalte = 0;
    for (std::size_t i = 0; i < a.size() && spalte < bis; ++i) {
      if (a[i] == Steuerzeichen) {
        Steuerfolgenbewertung(stil, a.substr(i + 1, 2));
        i += 2;
        continue;
      }
      ++spalte;
      if (spalte < l.x) continue;
      const std::size_t p = static_cast<std::size_t>(spalte - l.x);
      zellen[p] = a[i];
      attrs[p] = static_cast<char>(MacheTextAttr(stil));
    }
  }
  for (int i = 0; i < 80; ++i) {
    platform::PutCell(i + 1, y, static_cast<unsigned char>(zellen[static_cast<std::size_t>(i)]),
                      static_cast<unsigned char>(attrs[static_cast<std::size_t>(i)]));
  }
}

void Bildaufbau(const Lauf& l) {
  CursorOff();
  Statusschreiben(l);
  // Row y shows display line z + y - 2, so rows 2 to Bildschirmhoehe carry Bildschirmhoehe - 1
  // lines.
  for (int y = 2; y <= l.Bildschirmhoehe; ++y) GibAus(l, l.z + y - 2, y);
  CursorOn();
}

// ---- Keys ------------------------------------------------------------------------------

// A one-row window at the top for a short text.
void Kopfzeile(const std::string& text) {
  // The window covers the status row; each caller closes it with CloseWindow to get the row back.
  OpenFramelessWindow(1, 1, 80, 1);
  platform::Write(text);
}

void SuchenNach(Lauf& l, int32_t ab) {
  // Suchbegriff is stored in capitals and each line is compared in capitals, so case is ignored.
  // Lines are searched as stored, control words included; no match leaves z unchanged.
  if (l.Suchbegriff.empty()) return;
  for (int32_t i = std::max(ab, 1); i <= l.GesamtZ; ++i) {
    if (UpString(l.Text[static_cast<std::size_t>(i - 1)].Text).find(l.Suchbegriff) !=
        std::string::npos) {
      l.z = i;
      return;
    }
  }
}

void InterneHilfe(const Lauf& l) {
  static const char* const zeilen[] = {
      "F: Suchfunktion. Gesucht wird von der ersten angezeigten Zeile",
      "   bis zum Ende, und zwar ohne Beachtung von Groß- und Kleinschreibung",
      "A: Wiederholen der Suche.",
      "N: Neue Datei anschauen.",
      "W: Wortumbruch an/aus. Anzeige in der Statuszeile (WU).",
      "PgUp, PgDn: Seitenweise blättern.",
      "Cursor links, rechts: Blatt verschieben.",
      "Cursor auf, ab: Zeilenweises Durchgehen durch die Datei.",
      "Ctrl-PgUp, Ctrl-PgDn: Zum Anfang/Ende des Textes.",
      "Ctrl-Links, Ctrl-Rechts: Blatt um 10 Spalten verschieben.",
      "Pos1: 1. Textspalte wird als 1. Spalte angezeigt.",
      "Ende: Als letzte Spalte wird die letzte Textspalte der ersten",
      "      Zeile angezeigt.",
      "",
      "ZLIST /? ruft einen Hilfstext auf, der die verschiedenen Schalter anzeigt.",
  };
  // The window spans the full width over the viewer's rows; closing it restores the text beneath,
  // and the text window is set again afterwards.
  OpenWindowHeader(1, 1, 80, static_cast<uint8_t>(l.Bildschirmhoehe), "Hilfe zu ZLIST");
  for (const char* z : zeilen) platform::WriteLn(z);
  WarteaufTaste();
  CloseWindow();
  TextfensterSetzen(l);
}

// Loads the file; false when it was refused as larger than the memory left.
bool Laden(Lauf& l) {
  bool zuGross = false;
  // The whole file is read again with the current wrap setting, so after W the line numbers refer
  // to the new display lines.
  l.Text = Dateiladen(l.ListDateiname, l.Wortumbruch, &zuGross);
  l.GesamtZ = static_cast<int32_t>(l.Text.size());
  return !zuGross;
}

void Dateiblaettern(Lauf& l) {
  l.z = StartwertZ;
  l.x = StartwertX;
  TextfensterSetzen(l);
  const int h = l.Bildschirmhoehe;
  for (;;) {
    const int32_t letzteOben = std::max(1, l.GesamtZ - h + 2);
    Bildaufbau(l);
    char c = GiveChar();
    // Ctrl-Q starts a two-key command. With PgUp or PgDn it goes to the start or end of the text,
    // with Left to column 1, and with Right it puts the end of the top line's stored text at the
    // right edge.
    if (c == kCtrlQ) {
      const char d = GiveChar();
      if (d == kPgUp) l.z = 1;
      if (d == kPgDn) l.z = letzteOben;
      if (d == kLeft) l.x = 1;
      // The guard covers an empty text, where z = 1 has no line. A stored line of 120 characters,
      // control words included, gives x = 41 and shows columns 41 to 120.
      if (d == kRight && l.z <= l.GesamtZ) {
        l.x = std::max<int>(1, static_cast<int>(l.Text[static_cast<std::size_t>(l.z - 1)]
                                                     .Text.size()) - 79);
      }
      continue;
    }
    // 0 announces an extended key; only F1 is used, and the second code of any other key is
    // dropped.
    if (c == 0) {
      if (GiveChar() == platform::kbF1) InterneHilfe(l);
      continue;
    }
    switch (UpChar(c)) {
      case kUp: l.z = std::max(1, l.z - 1); break;
      case kDown: if (l.z < letzteOben) ++l.z; break;
      // Paging moves by h - 1 lines, the number of text rows, and PgDn stops at letzteOben.
      case kPgUp: l.z = std::max(1, l.z - h + 1); break;
      case kPgDn: l.z = std::min(letzteOben, l.z + h - 1); break;
      case kLeft: l.x = std::max(1, l.x - 1); break;
      case kRight: l.x = std::min(MaxSpalte, l.x + 1); break;
      case kCtrlLeft: l.x = std::max(1, l.x - 10); break;
      case kCtrlRight: l.x = std::min(MaxSpalte, l.x + 10); break;
      case 'F': {
        std::string s = l.Suchbegriff;
        Kopfzeile("Suchbegriff: ");
        ReadLtdStr(s, 255, 79);
        CloseWindow();
        // The window is closed first in either case; Esc keeps the old search term.
        if (EscPressed()) break;
        l.Suchbegriff = UpString(s);
        SuchenNach(l, l.z);
        break;
      }
      // Searches from the line after the top one, so repeating the search finds the next match.
      case 'A': SuchenNach(l, l.z + 1); break;
      case 'N':
        l.ListDateiname.clear();
        // Leaves with ListQuit false and no name, so ZelvornsLister opens the file chooser.
        l.ListQuit = false;
        return;
      case 'W':
        Kopfzeile("Bitte warten...");
        l.Wortumbruch = !l.Wortumbruch;
        Laden(l);
        CloseWindow();
        // Keeps the top line within the new text, limited by GesamtZ - h and at least 1. Example:
        // 30 lines, h = 25 and z = 20 give z = 5.
        l.z = std::max(1, std::min(l.z, l.GesamtZ - h));
        break;
      case 'I':
        Kopfzeile(std::to_string(platform::MemAvail()) + "/" + std::to_string(platform::MaxAvail()) +
                  " Bytes frei.");
        WarteaufTaste();
        CloseWindow();
        break;
      case '?': InterneHilfe(l); break;
      // ListQuit was set true at the start of the round, so Esc ends the viewer.
      case Esc: return;
    }
  }
}

void Dateianzeigen(Lauf& l) {
  // An empty name means the chooser was left with Esc.
  if (l.ListDateiname.empty()) return;
  if (!Laden(l)) {
    // Nothing of it was read: back to the file chooser it came from, or out.
    if (!l.DateinameIstFestgelegt) {
      l.ListDateiname.clear();
      l.ListQuit = false;
    }
    return;
  }
  // An open error still returns true with no lines, so an empty view is shown.
  Dateiblaettern(l);
}

}  // namespace

// ---- Loading -------------------------------------------------------------------------

std::string ReineZeile(const std::string& a) {
  std::string r;
  r.reserve(a.size());
  // A marker near the end drops whatever of its two letters exists; i may then pass the end, which
  // stops the loop.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == Steuerzeichen) {
      i += 2;
    } else {
      r += a[i];
    }
  }
  return r;
}

std::vector<ListZeile> Dateiladen(const std::string& name, bool Wortumbruch, bool* ZuGross) {
  std::vector<ListZeile> text;
  // Read only when it fits in the memory left.
  platform::IOResult();
  // Negative free memory counts as 0; the result is the size limit passed to ReadAllBytes.
  const long frei = std::max(0L, platform::MaxAvail());
  bool zuGross = false;
  std::string bytes = platform::ReadAllBytes(name, static_cast<std::size_t>(frei), zuGross);
  if (ZuGross != nullptr) *ZuGross = zuGross;
  if (zuGross) {
    Fehlermeldung("Zuwenig Speicher.");
    return text;
  }
  if (platform::IOResult() != 0) {
    Fehlermeldung("Fehler beim Öffnen von " + name);
    return text;
  }
  platform::TextFile f;
  platform::Assign(f, name);
  platform::ResetFromBytes(f, std::move(bytes));
  // Reserves one display line per newline plus one; wrapping can still add more.
  text.reserve(static_cast<std::size_t>(std::count(f.data.begin(), f.data.end(), '\n')) + 1);
  // The style runs on across source lines, so bold switched on in one line still colours the next.
  Stile stil;
  while (!platform::Eof(f)) {
    std::string rest = platform::ReadLn(f);
    // Dot-command lines are skipped whole, and their control words do not change the style. A lone
    // '.' and lines starting with '..' stay.
    if (rest.size() >= 2 && rest[0] == '.' && rest[1] != '.') continue;
    for (;;) {
      // Length is measured without control words. Example: 90 visible characters with the last
      // early blank at 70 give a display line of 70 stored characters and a rest that starts after
      // the blank.
      const bool teilen = Wortumbruch && ReineZeile(rest).size() > Umbruchbreite;
      if (!teilen) {
        // Each display line records the style at its start; its own control words then update that
        // style for the next line.
        text.push_back({std::move(rest), Flags(stil)});
        AlleSteuerfolgen(stil, text.back().Text);
        break;
      }
      const Schnitt s = Umbruchstelle(rest);
      text.push_back({rest.substr(0, s.ende), Flags(stil)});
      AlleSteuerfolgen(stil, text.back().Text);
      rest.erase(0, s.weiter);
    }
    // Checked after each source line; the lines read so far are returned.
    if (platform::MaxAvail() < KritischerSpeicherwert) {
      Fehlermeldung("Zuwenig Speicher.");
      break;
    }
  }
  platform::Close(f);
  platform::IOResult();
  return text;
}

// ---- The viewer ----------------------------------------------------------------------

void ZelvornsLister(const std::string& StartPfad, const std::string& StartMaske,
                    const std::string& Sofortladdatei, bool InternerAufruf) {
  Lauf l;
  // When called internally the command line is ignored. The help switch ends the viewer before
  // anything is shown or cleared.
  if (!InternerAufruf) Parameterauswerten(l);
  if (!l.UeberhauptListen) return;
  if (!Sofortladdatei.empty()) {
    l.ListDateiname = Sofortladdatei;
    l.DateinameIstFestgelegt = true;
  }
  do {
    l.ListQuit = true;
    if (!l.DateinameIstFestgelegt) DateinamenBestimmen(l, StartPfad, StartMaske);
    Dateianzeigen(l);
    // Only the first round uses Sofortladdatei; after key N the chooser runs.
    l.DateinameIstFestgelegt = false;
  } while (!l.ListQuit);
  platform::ClrScr();
}

}  // namespace gub
