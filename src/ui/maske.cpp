/*
 * Turns a form topic from an indexed phrase file into screen fields and lets the user edit one
 * value per field. Maskeneingabe fetches the topic's lines, and BuildForm sorts them into
 * sections, derives the fields from the '*' runs of the layout, then adds types, choice lists and
 * help keywords, which all refer to those field numbers. FormEditor draws the layout and loops
 * over the fields, editing each by its type and writing the results straight into the caller's
 * value lines; the Form itself is only read while editing. Every edit step returns the key that
 * ended it as a one- or two-character string, which is also left in LastSequence.
 */
#include "ui/maske.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/screentext.h"
#include "ui/windows.h"
#include "ui/ctrlkeys.h"

namespace gub {

const MaskenAttr NormMaske = {7, 15, 112};

namespace {


// A field with no valid "#FELDER" line, or with an unknown type, keeps None: it is drawn but only
// reads a key when visited.
enum class FieldType { None, Bool, String, Zahl, Liste };

// The members are filled in by FelderAuswerten only for the field's type; col, row and len come
// from its '*' run.
struct Field {
  int col = 1, row = 1, len = 1;  // place in the mask, from 1
  FieldType type = FieldType::None;
  std::string trueText, falseText;  // BOOL
  int maxLen = 0;                   // STRING
  bool capitals = false;
  int width = 0, decimals = 0;  // ZAHL
  double minimum = 0, maximum = 0;
  int list = 0;  // LISTE
  bool displayOnly = false;
  int height = Defaultlistenlaenge;
  std::string help;  // its own help keyword
};

// shown is what the chooser and the field display; value is what the value line stores and what
// EntryOf compares against.
struct ListEntry {
  std::string shown, value;
};

// fields is indexed by field number minus 1; lists is keyed by the number after "#LISTE".
struct Form {
  std::vector<std::string> mask;
  std::vector<Field> fields;
  std::map<int, std::vector<ListEntry>> lists;
  std::string generalHelp, helpFile;
};

// The topic's lines sorted into their sections (MaskeAuswerten and the
// section scan of the other evaluations).
struct Sections {
  std::vector<std::string> mask, fields, help;
  std::map<int, std::vector<std::string>> lists;
};

// The loop runs CountLines times because ReadLine stays on the last line instead of running off
// the end. T is a copy, so the caller's current line does not move.
Sections SplitSections(TextListe T) {
  Sections s;
  std::vector<std::string>* current = nullptr;
  SetupTextListe(T);
  for (int32_t i = CountLines(T); i > 0; --i) {
    const std::string line = ReadLine(T);
    const std::string t = UpString(TrimStr(line));
    // Only headers are matched trimmed and upper-cased; the raw line is stored, so the layout
    // keeps its leading blanks and columns.
    if (t.empty() || t[0] != '#') {
      if (current != nullptr) current->push_back(line);
      continue;
    }
    // Any '#' line closes the current section; an unknown header drops the lines up to the next
    // known one, and a repeated header appends to the same section.
    current = nullptr;
    if (t == "#MASKE") {
      current = &s.mask;
    } else if (t == "#FELDER") {
      current = &s.fields;
    } else if (t == "#HILFSBEGRIFFE") {
      current = &s.help;
    } else if (t.rfind("#LISTE ", 0) == 0) {
      // For example, "  #liste 3" becomes "#LISTE 3" and collects into lists[3].
      current = &s.lists[StringWert(t.substr(7))];
    }
  }
  return s;
}

// The fields of the layout: every run of '*', in reading order.
std::vector<Field> MaskeAuswerten(const std::vector<std::string>& mask) {
  std::vector<Field> fields;
  for (std::size_t r = 0; r < mask.size(); ++r) {
    const std::string& line = mask[r];
    for (std::size_t p = line.find('*'); p != std::string::npos; p = line.find('*', p)) {
      // find_first_not_of gives npos when the run reaches the end of the line; min turns that into
      // the line length.
      const std::size_t end = std::min(line.find_first_not_of('*', p), line.size());
      // Example: the row "Name: ***  Age: **" gives field 1 at column 7 with length 3, and field 2
      // at column 17 with length 2.
      Field f;
      f.col = static_cast<int>(p) + 1;
      f.row = static_cast<int>(r) + 1;
      f.len = static_cast<int>(end - p);
      fields.push_back(f);
      p = end;
    }
  }
  return fields;
}

// The shown texts are taken from the word without its first and last characters, split at '|'. For
// example, "[x|-]" gives "x" for true and "-" for false; without a '|', true shows nothing and
// false shows the whole inner text.
void DefineBool(Field& f, std::string word) {
  if (word.size() < 4 || word[0] != '[' || word[3] != ']') word = "[x|-]";
  const std::string inner = word.substr(1, word.size() - 2);
  const std::size_t bar = inner.find('|');
  f.trueText = bar == std::string::npos ? std::string() : inner.substr(0, bar);
  f.falseText = bar == std::string::npos ? inner : inner.substr(bar + 1);
}

void FelderAuswerten(const std::vector<std::string>& lines, std::vector<Field>& fields) {
  for (const std::string& line : lines) {
    const int32_t n = StringWert(LinkerTeil(line));
    if (n < 1 || n > static_cast<int32_t>(fields.size())) continue;
    Field& f = fields[static_cast<std::size_t>(n - 1)];
    const std::string type = UpString(MittelTeil(line, 2));
    const std::string w3 = MittelTeil(line, 3), w4 = MittelTeil(line, 4);
    if (type == "BOOL") {
      f.type = FieldType::Bool;
      DefineBool(f, w3);
    } else if (type == "STRING") {
      f.type = FieldType::String;
      const int32_t max = StringWert(w3);
      // Example with a field length of 10: max 5 gives 10, max 20 gives 20, max 300 gives 255.
      f.maxLen = std::min(255, max < f.len ? f.len : static_cast<int>(max));
      f.capitals = UpString(w4) == "G";
    } else if (type == "ZAHL") {
      f.type = FieldType::Zahl;
      f.width = std::clamp<int32_t>(StringWert(w3), 1, 255);
      f.decimals = std::clamp<int32_t>(StringWert(w4), 0, 255);
      f.minimum = RealStringWert(MittelTeil(line, 5));
      f.maximum = RealStringWert(MittelTeil(line, 6));
    } else if (type == "LISTE") {
      f.type = FieldType::Liste;
      // w3 is both tested for "D" and read as the list number.
      f.displayOnly = UpString(w3) == "D";
      f.list = StringWert(w3);
      const int32_t h = StringWert(w4);
      // A height of zero or below, or a missing one, gives Defaultlistenlaenge; larger heights are
      // capped at 255.
      f.height = h > 0 ? std::min<int32_t>(h, 255) : Defaultlistenlaenge;
    }
  }
}

// Bildeliste: one "#LISTE" section as choice texts and values.
std::vector<ListEntry> Bildeliste(const std::vector<std::string>& lines) {
  // A line without '|' is valued by its position among all entries so far. For example, "Red" then
  // "Blue|B" give {"Red","1"} and {"Blue","B"}.
  std::vector<ListEntry> entries;
  for (const std::string& line : lines) {
    const std::string t = TrimStr(line);
    const std::size_t bar = t.find('|');
    if (bar == std::string::npos) {
      entries.push_back({t, Strg(static_cast<int32_t>(entries.size()) + 1)});
    } else {
      entries.push_back({TrimStr(t.substr(0, bar)), TrimStr(t.substr(bar + 1))});
    }
  }
  return entries;
}

// Must run after the fields exist. "G" and "D" are matched in any case, other first words are read
// as field numbers (out of range is ignored), and later lines win.
void Hilfsbegriffauswerten(const std::vector<std::string>& lines, Form& form) {
  for (const std::string& line : lines) {
    const std::string first = UpString(LinkerTeil(line));
    const std::string rest = RechterTeil(line);
    if (first == "G") {
      form.generalHelp = rest;
    } else if (first == "D") {
      form.helpFile = rest;
    } else {
      const int32_t n = StringWert(first);
      if (n >= 1 && n <= static_cast<int32_t>(form.fields.size())) {
        form.fields[static_cast<std::size_t>(n - 1)].help = rest;
      }
    }
  }
}

// Types, lists and help are applied after MaskeAuswerten because they address fields by the
// numbers it assigns.
Form BuildForm(TextListe T) {
  const Sections s = SplitSections(T);
  Form form;
  form.mask = s.mask;
  form.fields = MaskeAuswerten(s.mask);
  FelderAuswerten(s.fields, form.fields);
  for (const auto& [n, lines] : s.lists) form.lists[n] = Bildeliste(lines);
  Hilfsbegriffauswerten(s.help, form);
  return form;
}

// Replaces the text in place, so the node stays linked and the caller's list sees the new value.
void SetLineText(TextListe node, const std::string& s) {
  ForgetDynString(node->Zeile);
  MakeDynString(node->Zeile, s);
}

// The editing of one form on the current window.
class FormEditor {
 public:
  // Keeps pointers to the caller's value lines in order, so value line i belongs to field i. The
  // list and the Form must outlive the editor.
  FormEditor(int x, int y, const Form& form, TextListe values) : x_(x), y_(y), form_(form) {
    SetupTextListe(values);
    for (int32_t i = CountLines(values); i > 0; --i) {
      values_.push_back(values);
      if (values->Vor != nullptr) values = values->Vor;
    }
  }

  // Draws the layout with '*' blanked and every field inactive, then edits. For example, first 0
  // starts at field 1, and first 9 on three fields starts at field 3.
  void WerteEingeben(int16_t first) {
    const uint8_t oldAttr = platform::TextAttr;
    for (std::size_t k = 0; k < form_.mask.size(); ++k) {
      std::string fixed = form_.mask[k];
      std::replace(fixed.begin(), fixed.end(), '*', ' ');
      PutWindowText(x_, y_ + static_cast<int>(k), fixed, NormMaske.Normal);
    }
    const int n = static_cast<int>(form_.fields.size());
    for (int i = 0; i < n; ++i) SchreibeFeld(i, NormMaske.InaktivFeld);

    int current = std::clamp<int>(first, 1, std::max(1, n)) - 1;
    for (;;) {
      // With no fields only keys are read, and current stays 0.
      const std::string key = n == 0 ? ReadKey() : EditField(current);
      // Redrawing in the inactive colour removes the highlight and shows the value just stored.
      if (n > 0) SchreibeFeld(current, NormMaske.InaktivFeld);
      const char c = key.empty() ? '\0' : key[0];
      if (key == std::string{'\0', Chr(platform::kbF1)}) {
        if (n > 0) ShowHelp(form_.fields[static_cast<std::size_t>(current)]);
      } else if (c == Tab) {
        current = n == 0 ? 0 : (current + 1) % n;
      } else if (key == std::string{'\0', Chr(platform::kbShiftTab)}) {
        current = n == 0 ? 0 : (current + n - 1) % n;
      } else if (c == Enter) {
        // On the last field Enter ends the form; with no fields n - 1 is -1, so the first Enter
        // ends it.
        if (current >= n - 1) break;
        ++current;
      } else if (c == kCtrlJ || c == Esc) {
        break;
      }
    }
    platform::TextAttr = oldAttr;
  }

 private:
  // One key as the forms see it: a two-key sequence (an extended key or
  // ^Q) completed with its second key; left in LastSequence too.
  static std::string ReadKey() {
    const KeyPair k = ReadKeyPair(true);
    std::string key(1, k.first);
    if (k.pair) key += k.second;
    LastSequence = key;
    return key;
  }

  std::string Value(int i) const { return LineText(values_[static_cast<std::size_t>(i)]); }
  void SetValue(int i, const std::string& v) {
    SetLineText(values_[static_cast<std::size_t>(i)], v);
  }

  const std::vector<ListEntry>* ListOf(const Field& f) const {
    auto it = form_.lists.find(f.list);
    return it == form_.lists.end() ? nullptr : &it->second;
  }

  // The entry of the field's list whose value is v; -1 when there is none.
  int EntryOf(const Field& f, const std::string& v) const {
    const std::vector<ListEntry>* list = ListOf(f);
    if (list == nullptr) return -1;
    for (std::size_t k = 0; k < list->size(); ++k) {
      if ((*list)[k].value == v) return static_cast<int>(k);
    }
    return -1;
  }

  void PlaceCursor(const Field& f) const { platform::GotoXY(x_ + f.col - 1, y_ + f.row - 1); }

  // The text is cut or padded with blanks to exactly len, so earlier contents are fully
  // overwritten. A list value that is not in its list shows a fixed marker text.
  void SchreibeFeld(int i, uint8_t attr) const {
    const Field& f = form_.fields[static_cast<std::size_t>(i)];
    const std::string v = Value(i);
    std::string shown;
    switch (f.type) {
      case FieldType::Bool:
        shown = GetBoolFromStr(v) ? f.trueText : f.falseText;
        break;
      case FieldType::Zahl:
        shown = LeadingBlanks(TrimStr(v), static_cast<uint8_t>(f.len));
        break;
      case FieldType::Liste: {
        const int k = EntryOf(f, v);
        shown = k < 0 ? "<@X#*!>" : (*ListOf(f))[static_cast<std::size_t>(k)].shown;
        break;
      }
      default:
        shown = v;
    }
    if (static_cast<int>(shown.size()) > f.len) shown.resize(static_cast<std::size_t>(f.len));
    shown.resize(static_cast<std::size_t>(f.len), ' ');
    PlaceCursor(f);
    PutWindowText(x_ + f.col - 1, y_ + f.row - 1, shown, attr);
  }

  // Edits field i by its type and returns the key that ended it.
  std::string EditField(int i) {
    // A list field is only edited when it is not display-only and its current value is in its
    // list; otherwise it acts like an unedited field and reads one key.
    const Field& f = form_.fields[static_cast<std::size_t>(i)];
    platform::TextAttr = NormMaske.AktivFeld;
    PlaceCursor(f);
    switch (f.type) {
      case FieldType::String: {
        std::string v = Value(i);
        // A copy is edited and always written back, even if it is unchanged.
        EditStr(v, f.maxLen, f.len, 0, NormaleZeichen, f.capitals ? AllesWirdGross : ZeichenBleibt);
        SetValue(i, v);
        return LastSequence.str();
      }
      case FieldType::Bool:
        return EditBool(i);
      case FieldType::Zahl:
        SetValue(i, GibZahlStr(RealStringWert(TrimStr(Value(i))), f.width, f.decimals, f.minimum,
                               f.maximum));
        return LastSequence.str();
      case FieldType::Liste:
        if (!f.displayOnly && EntryOf(f, Value(i)) >= 0) return EditList(i);
        return ReadKey();
      default:
        return ReadKey();
    }
  }

  // Reads exactly one key: +, J, X or Y set "+", - or N set "-", and space or the four cursor keys
  // toggle it (anything but "+" becomes "+"). A key WerteEingeben does not handle brings the
  // editor back to this same field, so repeated toggling works.
  std::string EditBool(int i) {
    SchreibeFeld(i, NormMaske.AktivFeld);
    const std::string key = ReadKey();
    const char c = UpChar(key[0]);
    if (key.size() == 1 && (c == '+' || c == 'J' || c == 'X' || c == 'Y')) {
      SetValue(i, "+");
    } else if (key.size() == 1 && (c == '-' || c == 'N')) {
      SetValue(i, "-");
    } else if (key.size() == 1 &&
               (c == kCtrlS || c == kCtrlD || c == kCtrlE || c == kCtrlX || c == ' ')) {
      SetValue(i, Value(i) != "+" ? "+" : "-");
    }
    return key;
  }

  // The choice list in a framed window as wide as the field, above the
  // field when there is room for it there, else below.
  std::string EditList(int i) {
    const Field& f = form_.fields[static_cast<std::size_t>(i)];
    const std::vector<ListEntry>& list = *ListOf(f);
    const int sx = platform::WindMinX() + x_ + f.col - 2;
    const int sy = platform::WindMinY() + y_ + f.row - 2;
    // The frame goes above the field only when there is room. Example with height 5 and sy 10: the
    // frame takes rows 3..9 with the entries on rows 4..8; otherwise it starts at sy + 1.
    const int y1 = sy - f.height >= 3 ? sy - f.height - 2 : sy + 1;
    const int x2 = sx + std::max(f.len, 3) - 1;
    auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 1, 255)); };
    OpenWindowFrame(byte(sx), byte(y1), byte(x2), byte(y1 + f.height + 1), NormWindow.TextAtt,
                    NormWindow.RahmenAtt, Einfach, "", "");
    TextListe choices = nullptr;
    for (const ListEntry& e : list) AppendLine(choices, e.shown);
    // EditField only comes here when the value is in the list, so w starts at 1 or more.
    int32_t w = EntryOf(f, Value(i)) + 1;
    const uint8_t width = static_cast<uint8_t>(platform::WindMaxX() - platform::WindMinX() + 1);
    const uint8_t height = static_cast<uint8_t>(platform::WindMaxY() - platform::WindMinY() + 1);
    std::string key;
    for (;;) {
      // In Modus 1 every non-moving key leaves the viewer with w at the reached line, so only the
      // keys listed below end the choice; any other key reopens the viewer there. Esc also keeps
      // w, so the reached entry is taken over on Esc too.
      ExtendedChFL(1, 1, width, height, choices, w, ShowBarCursor, 1);
      key = LastSequence.str();
      const char c = key.empty() ? '\0' : key[0];
      if (c == Enter || c == kCtrlJ || c == Esc || c == Tab ||
          key == std::string{'\0', Chr(platform::kbShiftTab)} ||
          key == std::string{'\0', Chr(platform::kbF1)}) {
        break;
      }
    }
    // The chooser's list and window are released before the value is stored.
    EraseList(choices);
    CloseWindow();
    if (w >= 1 && w <= static_cast<int32_t>(list.size())) {
      SetValue(i, list[static_cast<std::size_t>(w - 1)].value);
    }
    return key;
  }

  // The field's own keyword takes precedence, then the general one; help is shown only when one of
  // them is non-empty.
  void ShowHelp(const Field& f) const {
    const std::string& keyword = f.help.empty() ? form_.generalHelp : f.help;
    if (!keyword.empty()) Hilfe(keyword, form_.helpFile);
  }

  int x_, y_;
  const Form& form_;
  std::vector<TextListe> values_;  // the value line of each field
};

}  // namespace

std::string FormIndexName(const std::string& Maskendatei) {
  return PhraseIndexName(Maskendatei, ".MIX", ".MXX");
}

// Errors are reported before anything is drawn. The name is trimmed, unslashed, expanded and
// upper-cased before the index name is derived from it and the topic is looked up.
void Maskeneingabe(int16_t X, int16_t Y, const std::string& Maskendatei,
                   const std::string& Maskenname, TextListe Rueckgabeliste, int16_t ErstesFeld,
                   bool& Erfolg) {
  Erfolg = false;
  if (!FileExist(Maskendatei)) {
    Fehlermeldung("Maskeneingabe: Maskendatei " + Maskendatei + " nicht gefunden.");
    return;
  }
  const std::string name =
      platform::UpperFileName(platform::FExpand(TrimStr(Unslash(Maskendatei))));
  const std::string index = FormIndexName(name);
  Indizierungscheck(name, index);
  TextListe T = nullptr;
  bool found = false;
  GibPhrase(name, index, Maskenname, T, found);
  // The Form copies the topic's lines into strings, so T can be freed on both paths.
  const Form form = found ? BuildForm(T) : Form{};
  EraseList(T);
  if (!found) return;
  const int32_t n = static_cast<int32_t>(form.fields.size());
  // Each field needs exactly one value line, because FormEditor indexes values_ by field.
  if (CountLines(Rueckgabeliste) != n) {
    Fehlermeldung("Maskeneingabe: Rückgabeliste hat nicht " + Strg(n) + " Zeilen.");
    return;
  }
  // Erfolg becomes true however the form was left, including by Esc.
  FormEditor(X, Y, form, Rueckgabeliste).WerteEingeben(ErstesFeld);
  Erfolg = true;
}

}  // namespace gub
