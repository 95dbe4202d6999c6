/*
 * Holds the printer control-code table as a text list in Steuerliste, loads it from and saves it
 * to a text file, and looks up, numbers, edits and replaces its lines by their first word.
 * FindeSteuerzeile does the lookups and leaves Steuerliste on the line it finds. The file also
 * strips byte-28 control words and marks from text, spells out German letters and makes frame
 * characters plain, while keeping frame characters in their table columns.
 */
#include "ui/stztool.h"

#include <algorithm>

#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

namespace {

// The characters a control word's two letters are taken from.
const std::string kSteuerBuchstaben =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüßÇéâàåçêëèïîìÅÉæÆôòûùÿ¢áíóúñÑ";

// kSteuerBuchstaben as a table of all 256 bytes.
struct Steuerbuchstaben {
  bool ist[256] = {};
  Steuerbuchstaben() {
    for (const char c : kSteuerBuchstaben) ist[static_cast<unsigned char>(c)] = true;
  }
};
const Steuerbuchstaben kIstSteuerbuchstabe;

bool Steuerbuchstabe(char c) { return kIstSteuerbuchstabe.ist[static_cast<unsigned char>(c)]; }

// A control word starts at index i (from 0) of s.
bool SteuerwortBei(std::string_view s, std::size_t i) {
  // The bounds test comes first, so s[i + 1] and s[i + 2] are read only when all three bytes
  // exist; a byte 28 in the last two places is no control word.
  return i + Steuerlaenge <= s.size() && s[i] == Steuer && Steuerbuchstabe(s[i + 1]) &&
         Steuerbuchstabe(s[i + 2]);
}

// Byte 28 marks in t removed as flags say, in one pass: a control word
// (PurOhneSteuerzeichen) or any other mark (PurOhneMarken) takes its three
// bytes (fewer at the end) with it.
void MarkenEntfernen(std::string& t, int flags) {
  const bool steuerWeg = (flags & PurOhneSteuerzeichen) != 0;
  const bool markenWeg = (flags & PurOhneMarken) != 0;
  if (!steuerWeg && !markenWeg) return;
  std::size_t i = t.find(Steuer);
  if (i == std::string::npos) return;
  std::size_t j = i;
  while (i < t.size()) {
    // i reads and j writes. With PurOhneSteuerzeichen alone, the bytes a, b, 28, X, Y, c become
    // "abc", while a byte 28 without two letters is copied unless PurOhneMarken is set.
    if (t[i] == Steuer && (SteuerwortBei(t, i) ? steuerWeg : markenWeg)) {
      i += Steuerlaenge;
    } else {
      t[j++] = t[i++];
    }
  }
  t.resize(j);
}

// Only bytes above 127 and the paragraph sign 21 are ever changed by the
// letter and frame cleaning.
bool NurEinfacheZeichen(std::string_view t) {
  for (const char ch : t) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c > 127 || c == 21) return false;
  }
  return true;
}

constexpr unsigned char kMarkZeichen = 175;  // ends a cut table cell

bool IstRahmen(unsigned char c) { return c >= 179 && c <= 218; }

// The line of the table whose first word is name, the table left on it;
// nullptr when none.
TextZeile* FindeSteuerzeile(const std::string& name) {
  // Works on a copy of the handle, set by SetupTextListe and stepped along Vor, so Steuerliste
  // itself moves only on a hit.
  TextListe t = Steuerliste;
  SetupTextListe(t);
  for (; t != nullptr; t = t->Vor) {
    std::string line;
    MakeStatString(t->Zeile, line);
    if (LinkerTeil(line) == name) {
      Steuerliste = t;
      return t;
    }
  }
  return nullptr;
}

std::string ZeilenText(TextZeile* z) {
  std::string line;
  MakeStatString(z->Zeile, line);
  return line;
}

}  // namespace

TextListe Steuerliste = nullptr;
TextListe Konvertierungsliste = nullptr;
PathStr StzName = "QX.STZ";
char SteuerZch = '/';
uint8_t SteuerAttr = 78;

void StzToolUnitInit() {
  EraseList(Steuerliste);
  EraseList(Konvertierungsliste);
  StzName = "QX.STZ";
  SteuerZch = '/';
  SteuerAttr = 78;
}

void Stzdateiladen(const std::string& name, bool& Erfolg) {
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, name);
  platform::Reset(f);
  if (platform::IOResult() != 0) return;

  EraseList(Steuerliste);
  OpenWindow(10, 14, 70, 17);
  platform::Write("Steuerzeichentabelle " + name + " wird geladen.");
  while (!platform::Eof(f)) {
    const std::string line = TrimStr(platform::ReadLn(f));
    // Lines with fewer than two parts, such as empty lines or a bare name, are dropped.
    if (AnzTeile(line) > 1) AppendLine(Steuerliste, line);
  }
  platform::Close(f);
  // IOResult is read after Close, so a read or close error leaves Erfolg false and StzName as it
  // was, though the lines read so far already form the table.
  if (platform::IOResult() == 0) {
    Erfolg = true;
    StzName = name;
  }
  CloseWindow();
  SetupTextListe(Steuerliste);
}

void Stzdateispeichern(const std::string& name, bool& Erfolg) {
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, name);
  platform::Rewrite(f);
  if (platform::IOResult() != 0) return;

  OpenWindow(10, 14, 70, 17);
  platform::Write("Steuerzeichentabelle " + name + " wird gespeichert.");
  TextListe t = Steuerliste;
  SetupTextListe(t);
  if (t == nullptr) platform::WriteLn(f);
  for (; t != nullptr; t = t->Vor) platform::WriteLn(f, ZeilenText(t));
  platform::Close(f);
  Erfolg = platform::IOResult() == 0;
  CloseWindow();
}

std::string GiveSteuerCode(const std::string& name, int mode) {
  TextZeile* z = FindeSteuerzeile(name);
  if (z == nullptr) return std::string();
  const std::string definition = RechterTeil(ZeilenText(z));
  // Any mode other than CrypticCode gives the definition as written.
  return mode == CrypticCode ? GiveCode(definition) : definition;
}

uint16_t SteuerzeichenNr(TextListe list, const std::string& name) {
  SetupTextListe(list);
  uint16_t nr = 1;
  for (; list != nullptr; list = list->Vor, ++nr) {
    if (LinkerTeil(ZeilenText(list)) == name) return nr;
  }
  return 0;
}

void PutDruckerini(const std::string& codes) {
  SetupTextListe(Steuerliste);
  // FindeSteuerzeile returns only the first match, so the search is repeated after each deletion
  // until no "/INIT" line is left.
  while (TextZeile* z = FindeSteuerzeile(DruckerInitEinleitung)) {
    Steuerliste = z;
    DeleteLine(Steuerliste);
  }
  LastLine(Steuerliste);
  AppendLine(Steuerliste, std::string(DruckerInitEinleitung) + " " + codes);
}

void DefiniereSteuerzeichen(int Y, const std::string& name) {
  // Example: Y = 5 opens the window on rows 15 to 21, and Y = 20 opens it on rows 2 to 8.
  const uint8_t oben = Y < 13 ? 15 : 2;
  OpenWindowHeader(1, oben, 80, static_cast<uint8_t>(oben + 6), "Steuerzeichen definieren");
  platform::Write("Steuerzeichen: ");
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = SteuerAttr;
  platform::Write(std::string(1, SteuerZch) + name);
  platform::TextAttr = alt;
  platform::WriteLn();
  platform::WriteLn("Bitte geben Sie die Codes als Zahlen im Dezimalsystem ein,");
  platform::WriteLn("die QX für dieses Steuerzeichen an den Drucker senden soll.");
  platform::WriteLn("Trennen Sie die Codes durch Leerzeichen.");
  std::string codes = GiveSteuerCode(name, ClearCode);
  ReadLtdStr(codes, 255, 77);
  TrimStrProc(codes);
  // Esc is recognised through LastSequence; the edited codes are then thrown away and the table
  // stays as it was.
  if (LastSequence != std::string(1, Esc)) {
    const std::string line = name + " " + codes;
    if (TextZeile* z = FindeSteuerzeile(name)) {
      ForgetDynString(z->Zeile);
      MakeDynString(z->Zeile, line);
    } else {
      LastLine(Steuerliste);
      AppendLine(Steuerliste, line);
    }
  }
  CloseWindow();
}

bool IstDruckerSteuerzeichen(const std::string& s, std::size_t position) {
  return position >= 1 && SteuerwortBei(s, position - 1);
}

std::size_t LaengeOhneSteuerzeichen(std::string_view s) {
  std::size_t n = s.size();
  // Example: the bytes a, 28, A, B, b have size 5 and give 2. A byte 28 without two letters counts
  // as one character, and the search goes on after it.
  for (std::size_t i = s.find(Steuer); i != std::string_view::npos; i = s.find(Steuer, i)) {
    if (SteuerwortBei(s, i)) {
      n -= Steuerlaenge;
      i += Steuerlaenge;
    } else {
      ++i;
    }
  }
  return n;
}

bool PurifyAendert(std::string_view s, int flags) {
  // Answers without copying: marks can only go where byte 28 occurs, and the second pass only
  // touches lines with a byte above 127 or byte 21.
  if ((flags & (PurOhneSteuerzeichen | PurOhneMarken)) != 0 && s.find(Steuer) != std::string_view::npos) {
    return true;
  }
  return (flags & (PurOhneUmlaute | PurOhneRahmen | PurTabellenausgleich)) != 0 &&
         !NurEinfacheZeichen(s);
}

std::string Purify(const std::string& s, int flags) {
  std::string t = s;
  PurifyInPlace(t, flags);
  return t;
}

void PurifyInPlace(std::string& t, int flags) {
  // Marks go first, so the letter pass and the column counting never see control words.
  MarkenEntfernen(t, flags);
  if ((flags & (PurOhneUmlaute | PurOhneRahmen | PurTabellenausgleich)) == 0 ||
      NurEinfacheZeichen(t)) {
    return;
  }

  const bool ohneRahmen = (flags & PurOhneRahmen) != 0;
  auto istGross = [&t](std::size_t k) {  // 0-based, may lie outside
    return k < t.size() && t[k] >= 'A' && t[k] <= 'Z';
  };
  // j counts the letters inserted since the last frame character; PurTabellenausgleich takes them
  // back at the next frame character.
  std::size_t j = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if ((flags & PurOhneUmlaute) != 0) {
      char erster = 0, zweiter = 0;
      switch (c) {
        case 132: erster = 'a'; zweiter = 'e'; break;  // ä
        case 148: erster = 'o'; zweiter = 'e'; break;  // ö
        case 129: erster = 'u'; zweiter = 'e'; break;  // ü
        case 225: erster = 's'; zweiter = 's'; break;  // ß
        case 246: erster = 'O'; zweiter = 'e'; break;
        case 142: erster = 'A'; zweiter = 'e'; break;  // Ä
        case 153: erster = 'O'; zweiter = 'e'; break;  // Ö
        case 154: erster = 'U'; zweiter = 'e'; break;  // Ü
        case 130: erster = 'e'; break;                 // é
        case 144: erster = 'E'; break;                 // É
        case 21: erster = 'P'; break;                  // §
        default: break;
      }
      if (erster != 0) {
        // A capital umlaut next to a capital ASCII letter gets a capital E: Ä before R gives "AE",
        // and a lone Ä gives "Ae".
        if ((c == 142 || c == 153 || c == 154) && (istGross(i + 1) || (i > 0 && istGross(i - 1)))) {
          zweiter = 'E';
        }
        t[i] = erster;
        if (zweiter != 0) {
          t.insert(i + 1, 1, zweiter);
          ++i;
          ++j;
        }
        continue;
      }
    }
    if (IstRahmen(c)) {
      if (ohneRahmen) t[i] = (c == 179 || c == 186) ? '|' : '-';
      if ((flags & PurTabellenausgleich) != 0 && j > 0) {
        const std::size_t vorne = std::min(j, i);
        // When the j places before the frame are all blanks, they are erased. Example: ä, blank,
        // blank, frame becomes a, e, blank, frame, which puts the frame back at index 3.
        if (t.find_first_not_of(' ', i - vorne) >= i) {
          t.erase(i - vorne, vorne);
          i -= vorne;
        } else {
          // Otherwise j + 1 characters before the frame become one mark, which also takes away j.
          // Example: ä, b, frame turns into a, e, b, frame, then e and b become the mark and the
          // frame is at index 2 again.
          const std::size_t weg = std::min(j + 1, i);
          const char mark = ohneRahmen ? '=' : static_cast<char>(kMarkZeichen);
          t.replace(i - weg, weg, 1, mark);
          i -= weg - 1;
        }
      }
      j = 0;
    } else if (c == kMarkZeichen && ohneRahmen) {
      t[i] = '=';
    }
  }
}

}  // namespace gub
