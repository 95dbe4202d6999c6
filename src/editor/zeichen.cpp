/*
 * Character and text tools on the cursor's line Zeile, whose cursor column EditX counts from 1,
 * and on the linked text lines. Einfuegen and EinfuegenDahinter insert at the cursor and cut the
 * line at 255. JedeZeile runs a string function over every line of EditTL and stores the changed
 * ones, calling Aktualisiere before the walk and LadeZeile after it. Tools that read neighbouring
 * lines follow temp's Rueck and Vor links. DatumText formats the date that Datumeinfuegen inserts.
 */
#include "editor/zeichen.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/edcomm.h"
#include "editor/edglob.h"
#include "editor/edmove.h"
#include "editor/edprim.h"
#include "editor/edscreen.h"
#include "editor/glob.h"
#include "platform/crt.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/screentext.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

const char* const Monat[12] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const Weekdays[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                 "Donnerstag", "Freitag", "Samstag"};

namespace {

constexpr std::size_t kMaxZeile = 255;
constexpr const char* kKlammerauf = "({[<";
constexpr const char* kKlammerzu = ")}]>";

std::string Text(TextZeile* t) {
  std::string s;
  MakeStatString(t->Zeile, s);
  return s;
}

// s inserted into Zeile at the cursor (padded to it), cut at 255; the line
// redrawn.
void Einfuegen(const std::string& s) {
  SetBlanks();
  Zeile.insert(static_cast<std::size_t>(EditX - 1), s);
  // The cut happens after the insertion, so characters pushed past 255 are lost from the line's
  // end, whichever part they came from.
  if (Zeile.size() > kMaxZeile) Zeile.resize(kMaxZeile);
  ShowCursorLine();
  TextGeaendert = true;
}

// Insertion behind which the cursor stands, as the date and the result are.
void EinfuegenDahinter(const std::string& s) {
  Einfuegen(s);
  // The cursor goes behind the inserted text, capped at 255: EditX 250 with 10 characters gives
  // 255.
  EditX = std::min<int32_t>(EditX + static_cast<int32_t>(s.size()), static_cast<int32_t>(kMaxZeile));
  RefreshDisplay();
}

std::string Anzeige(int code) {
  // Four control codes get two-letter names. Every other code is shown as its own character.
  switch (code) {
    case 7: return "BL";
    case 8: return "BS";
    case 10: return "LF";
    case 13: return "CR";
    default: return std::string(1, static_cast<char>(code));
  }
}

void TabelleZeichnen(int code) {
  const uint8_t a = platform::TextAttr;
  for (int i = 0; i < 256; ++i) {
    // A 16 by 16 grid with three screen columns per code. Code 65 sits at column 1*3+5 = 8, row
    // 4+3 = 7. The chosen code's attribute is XOR 0x7F.
    const uint8_t attr = i == code ? static_cast<uint8_t>(a ^ 0x7F) : a;
    PutWindowText((i % 16) * 3 + 5, i / 16 + 3, Anzeige(i), attr);
  }
  PutWindowText(14, 20, LeadingBlanks(Strg(code), 3) + " " + EndBlanks(Anzeige(code), 2) + " ", a);
}

// Each line of the text passed through f; changed lines stored. True when
// any changed.
template <typename F>
bool JedeZeile(F f) {
  Aktualisiere();
  bool geaendert = false;
  TextListe t = EditTL;
  SetupTextListe(t);
  for (; t != nullptr; t = t->Vor) {
    const std::string alt = Text(t);
    std::string neu = f(alt);
    // The result is cut before it is compared, so a line counts as changed only if it differs
    // within 255 characters.
    if (neu.size() > kMaxZeile) neu.resize(kMaxZeile);
    if (neu == alt) continue;
    SetEditLine(t, neu);
    geaendert = true;
  }
  LadeZeile();
  ShowWholePage();
  return geaendert;
}

}  // namespace

// ---- Character table -----------------------------------------------------------

void ASCIITable() {
  OpenWindowHeader(10, 2, 62, 23, "Zeichen wählen:");
  std::string kopf;
  for (int i = 0; i < 16; ++i) kopf += LeadingBlanks(Strg(i), 2) + " ";
  PutWindowText(4, 1, kopf, platform::TextAttr);
  for (int r = 0; r < 16; ++r) PutWindowText(1, r + 3, LeadingBlanks(Strg(r * 16), 3), platform::TextAttr);
  PutWindowText(2, 20, "Zeichen-Nr.: ", platform::TextAttr);
  int code = ASCIIWahl;
  int gewaehlt = -1;
  for (;;) {
    TabelleZeichnen(code);
    char c = 0;
    LiesZeichen(c);
    // A zero is an extended key. Its scan code is read and dropped.
    if (c == 0) {
      LiesZeichen(c);
      continue;
    }
    switch (UpChar(c)) {
      // Row and column moves are clamped to 1..255. ^A goes to the row's first code (65 to 64) and
      // ^F to its last (65 to 79).
      case 5: code = std::max(code - 16, 1); break;      // ^E
      case 24: code = std::min(code + 16, 255); break;   // ^X
      case 19: code = std::max(code - 1, 1); break;      // ^S
      case 4: code = std::min(code + 1, 255); break;     // ^D
      case 18: code = code % 16 + 1; break;              // ^R
      case 3: code = code % 16 + 240; break;             // ^C
      case 6: code = code + 15 - code % 16; break;       // ^F
      case 1: code = code - code % 16; break;            // ^A
      case 'N': {
        OpenWindowHeader(30, 8, 50, 10, "Zeichennr.:");
        const int32_t n = GiveNumber(code, 0, 255);
        const bool esc = EscPressed();
        CloseWindow();
        // Esc in the number window only closes that window, and the table stays open.
        if (!esc) gewaehlt = n;
        break;
      }
      case 13: gewaehlt = code; break;
      default: break;
    }
    if (gewaehlt >= 0 || c == Esc) break;
  }
  CloseWindow();
  if (gewaehlt < 0) return;
  ASCIIWahl = static_cast<int16_t>(gewaehlt);
  InsChar(static_cast<char>(gewaehlt));
  RefreshDisplay();
  TextGeaendert = true;
  // Taste is cleared only when the inserted code equals Esc's code.
  Taste = gewaehlt == Esc ? 0 : Taste;
}

// ---- Alt-key macros --------------------------------------------------------------

void AltZeichenwahl() {
  if (platform::MaxAvail() < 5000) {
    Fehlermeldung("Zuwenig Speicher für diese Funktion!");
    return;
  }
  std::vector<std::string> tasten, texte;
  TextListe t = AltCharListe;
  SetupTextListe(t);
  // At most 40 entries come from AltCharListe: lines that, after cutting at ';', contain "ERKL "
  // in any case.
  for (; t != nullptr && texte.size() < 40; t = t->Vor) {
    std::string z = Text(t);
    z = z.substr(0, z.find(';'));
    if (UpString(z).find("ERKL ") == std::string::npos) continue;
    const std::string rest = TrimStr(RestStr(z, 6));
    // The key name ends at the first ':', '=' or blank. The text after it is trimmed and cut to 35
    // characters for the menu. A line without a separator gets an empty text.
    const std::size_t p = rest.find_first_of(":= ");
    tasten.push_back(TrimStr(rest.substr(0, p)));
    texte.push_back(p == std::string::npos ? std::string() : TrimStr(rest.substr(p + 1)).substr(0, 35));
  }
  if (texte.empty()) return;
  // Entries go in two columns, so the height grows with half their number, rounded up.
  OpenWindowHeader(3, 2, 78, static_cast<uint8_t>(5 + (texte.size() + 1) / 2), "Alt-Tastenbelegung");
  uint16_t wahl = 1;
  AuswahlNH(1, 1, 36, 2, 37, texte, static_cast<uint16_t>(texte.size()), wahl, false,
            "Alt-Tastenkombinationen");
  CloseWindow();
  const int item = wahl & 0xFF;
  if (item < 1 || item > static_cast<int>(tasten.size())) return;
  // Letters map to kAltCode indexes 0..25 and digits to 26..35, and other characters are skipped.
  // Each pushes a zero byte and then the table's byte, the two-byte form that ASCIITable reads for
  // extended keys.
  for (char c : UpString(tasten[static_cast<std::size_t>(item - 1)])) {
    int i = -1;
    if (c >= 'A' && c <= 'Z') i = c - 'A';
    if (c >= '0' && c <= '9') i = 26 + c - '0';
    if (i < 0) continue;
    static constexpr uint8_t kAltCode[36] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38,
                                             50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45,
                                             21, 44, 129, 120, 121, 122, 123, 124, 125, 126,
                                             127, 128};
    TastaturPuffer += '\0';
    TastaturPuffer += static_cast<char>(kAltCode[i]);
  }
}

// ---- Date, time, result ----------------------------------------------------------

std::string DatumText(const std::string& Format, const platform::DateTime& t) {
  std::string s;
  std::size_t i = 0;
  while (i < Format.size()) {
    const char c = Format[i];
    const char u = UpChar(c);
    if (u != 'T' && u != 'M' && u != 'N' && u != 'J') {
      s += c;
      ++i;
      continue;
    }
    std::size_t k = 1;
    while (i + k < Format.size() && UpChar(Format[i + k]) == u) ++k;
    const uint8_t n = static_cast<uint8_t>(std::min<std::size_t>(k, 255));
    if (u == 'N') {
      s += LeadingBlanks(Monat[std::clamp(t.month, 1, 12) - 1], n);
    } else {
      std::string z = Strg(u == 'T' ? t.day : u == 'M' ? t.month : t.year);
      // The year keeps only its last k digits. Day and month are padded but never cut.
      if (u == 'J' && z.size() > k) z = z.substr(z.size() - k);
      s += c == u ? StrgNull(StringWert(z), n) : LeadingBlanks(z, n);
    }
    i += k;
  }
  return s;
}

void Datumeinfuegen() { EinfuegenDahinter(DatumText(EdKfg.DatumKfg, platform::Now())); }

void UhrzeitZeigen() {
  const platform::DateTime t = platform::Now();
  CursorOff();
  SmallTopWindow();
  platform::Write(Strg(t.day) + ". " + Strg(t.month) + ". " + Strg(t.year) + " - " +
                  Weekdays[std::clamp(t.dayOfWeek, 0, 6)] + " - " + Strg(t.hour) + ":" +
                  StrgNull(t.minute, 2) + " Uhr");
  WarteaufTaste();
  MachFensterZu();
  CursorOn();
}

void Ergebniseinfuegen() { EinfuegenDahinter(KurzRealStrg(RechnerErgebnis, 10)); }

// ---- Brackets ------------------------------------------------------------------

void Entsprechungfinden() {
  Aktualisiere();
  if (EditX > static_cast<int32_t>(Zeile.size())) return;
  const char c = Zeile[static_cast<std::size_t>(EditX - 1)];
  const std::string auf = kKlammerauf, zu = kKlammerzu;
  const std::size_t ia = auf.find(c), iz = zu.find(c);
  if (ia == std::string::npos && iz == std::string::npos) return;
  const bool vor = ia != std::string::npos;
  const char partner = vor ? zu[ia] : auf[iz];
  // Nesting depth. Each further bracket of the same kind adds one, and each partner removes one.
  // In "(a(b)c)" from column 1, column 3 gives 2, column 5 gives 1, and column 7 gives 0, which is
  // the match.
  int tiefe = 1;
  TextZeile* t = temp;
  int32_t nr = EditZ;
  std::string s = Zeile;
  int32_t x = EditX;
  for (;;) {
    x += vor ? 1 : -1;
    // Crossing line ends skips empty lines as well. Reaching either end of the list returns with
    // the cursor unmoved.
    while (x < 1 || x > static_cast<int32_t>(s.size())) {
      t = vor ? t->Vor : t->Rueck;
      if (t == nullptr) return;
      nr += vor ? 1 : -1;
      s = Text(t);
      x = vor ? 1 : static_cast<int32_t>(s.size());
    }
    const char d = s[static_cast<std::size_t>(x - 1)];
    if (d == c) ++tiefe;
    else if (d == partner && --tiefe == 0) break;
  }
  ZurZeile(nr, x);
}

// ---- Lines ---------------------------------------------------------------------

void LetzteZeilekopieren() {
  if (temp == nullptr || temp->Rueck == nullptr) return;
  const std::string vorige = Text(temp->Rueck);
  EditX = 1;
  const bool modus = EdKfg.InsertMode;
  // ZeileEinfuegen is called at column 1 with InsertMode forced on, then the user's mode is
  // restored. The cursor line then takes the previous line's text, and the cursor moves one line
  // on.
  EdKfg.InsertMode = true;
  ZeileEinfuegen();
  EdKfg.InsertMode = modus;
  Zeile = vorige;
  Aktualisiere();
  ShowCursorLine();
  ZeileVor();
  EditX = 1;
  RefreshDisplay();
  TextGeaendert = true;
}

void TeileAusVorigerZeileKopieren() {
  if (temp == nullptr || temp->Rueck == nullptr) return;
  // k is AnzTeile of the text left of the cursor. The previous line then goes through RechterTeil
  // k times, and what is left is inserted.
  const std::size_t k = AnzTeile(Zeile.substr(0, static_cast<std::size_t>(EditX - 1)));
  std::string rest = Text(temp->Rueck);
  for (std::size_t i = 0; i < k; ++i) rest = RechterTeil(rest);
  // A blank under the cursor gets a blank put before the copied text.
  const bool blank = EditX <= static_cast<int32_t>(Zeile.size()) &&
                     Zeile[static_cast<std::size_t>(EditX - 1)] == ' ';
  Einfuegen((blank ? " " : "") + rest);
  if (temp->Vor != nullptr) {
    ZeileVor();
    ZumZeilenAnfang();
  } else {
    ZumZeilenEnde();
  }
  RefreshDisplay();
}

void ErkenneASCIICode() {
  SmallTopWindow();
  if (EditX <= static_cast<int32_t>(Zeile.size())) {
    const char c = Zeile[static_cast<std::size_t>(EditX - 1)];
    platform::Write("<");
    // The character goes out as a window cell, and the cursor is then moved past it by hand. Its
    // code is printed unsigned, 0..255.
    PutWindowText(platform::WhereX(), platform::WhereY(), std::string(1, c), platform::TextAttr);
    platform::GotoXY(platform::WhereX() + 1, platform::WhereY());
    platform::Write("> - ASCII-Code: " + Strg(static_cast<unsigned char>(c)));
  } else {
    platform::Write("Cursor steht nicht in der Zeile.");
    Beep();
  }
  WarteaufTaste();
  MachFensterZu();
}

void SchwuppdasZeichen() {
  // It needs a character right of the cursor. "ab" with the cursor on 1 becomes "ba".
  if (EditX >= static_cast<int32_t>(Zeile.size())) return;
  std::swap(Zeile[static_cast<std::size_t>(EditX - 1)], Zeile[static_cast<std::size_t>(EditX)]);
  ShowCursorLine();
  TextGeaendert = true;
}

void Wandeln(char (*Funktion)(char)) {
  auto umwandeln = [&] {
    if (EditX > static_cast<int32_t>(Zeile.size())) return;
    char& c = Zeile[static_cast<std::size_t>(EditX - 1)];
    const char neu = Funktion(c);
    // Only a real change marks the text. The cursor moves right even when nothing changed.
    if (neu != c) TextGeaendert = true;
    c = neu;
    ShowCursorLine();
    ++EditX;
  };
  // Past the line's end the conversion applies to the next line's first character. On the last
  // line nothing happens, and on an empty next line the cursor stays at column 1.
  if (EditX > static_cast<int32_t>(Zeile.size())) {
    if (temp->Vor == nullptr) return;
    ZeileVor();
    EditX = 1;
    umwandeln();
  } else {
    umwandeln();
    if (EditX > static_cast<int32_t>(Zeile.size()) && temp->Vor != nullptr) {
      ZeileVor();
      EditX = 1;
    }
  }
  RefreshDisplay();
}

// ---- Whole text ----------------------------------------------------------------

std::string TabsErsetzen(const std::string& s, int Weite) {
  const int w = std::max(Weite, 1);
  std::string t;
  for (char c : s) {
    // A tab pads the output to the next multiple of w, counted on the output so far. With w 8,
    // "ab\tc" gets 6 blanks and 'c' lands at position 9. A width below 1 counts as 1.
    if (c == '\t') t.append(static_cast<std::size_t>(w - static_cast<int>(t.size()) % w), ' ');
    else t += c;
    if (t.size() >= kMaxZeile) break;
  }
  return t.substr(0, kMaxZeile);
}

void TabExpandieren() {
  if (JedeZeile([](const std::string& s) { return TabsErsetzen(s, EdKfg.TabSchrittWeite); })) {
    TextGeaendert = true;
  }
}

void UmlauteRaus() {
  static const std::vector<std::string> URMen = {"Ohne *Steuerzeichen", "Ohne *Marken",
                                                 "Ohne *Umlaute",       "Ohne *Rahmen",
                                                 "Tabellenausgleich",   "Ok"};
  OpenWindowHF(20, 2, 60, 9, "Text umwandeln", "F1: Hilfe");
  // Bits 0..4 stand for the first five menu items, and all start on (31). Choosing item 2 toggles
  // 31 to 29. Item 6 runs the conversion, and 0 (Esc) cancels.
  int maske = 31;
  uint16_t wahl = 1;
  bool ausfuehren = false;
  for (;;) {
    for (int i = 0; i < 5; ++i) {
      PutWindowText(35, i + 1, (maske & (1 << i)) != 0 ? "+" : "-", platform::TextAttr);
    }
    AuswahlNH(1, 1, 30, 1, 31, URMen, 6, wahl, false, "Text umwandeln");
    const int item = wahl & 0xFF;
    if (item == 0) break;
    if (item == 6) {
      ausfuehren = true;
      break;
    }
    maske ^= 1 << (item - 1);
  }
  CloseWindow();
  if (!ausfuehren) return;
  JedeZeile([maske](const std::string& s) { return Purify(s, maske); });
  // The text is marked changed after every run, even when Purify changed no line.
  TextGeaendert = true;
}

}  // namespace gub
