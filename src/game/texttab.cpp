/*
 * Reads the spell table GUBSPELL into Zaubi, reads phrase lists into text lists with comment lines
 * dropped, and reads and writes the start templates of tribes and fields. A template is a text of
 * keyword lines: ReadTemplate clears the record, upper-cases each line and lets every matching
 * entry of kTribeKeywords or kFieldKeywords store its values, clamped to the field's type.
 * WriteTemplate hands the open file to SpielerZeilen or FeldZeilen, which write one keyword line
 * per value. Both frames report success in Erfolg only when opening and closing raised no I/O
 * error.
 */
#include "game/texttab.h"

#include <cstddef>
#include <string>

#include "editor/lad.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/listtool.h"

namespace gub {

namespace {

std::string ProgramFile(const char* name) { return std::string(GubProgrammPfad) + "/" + name; }

// ---- Spell table -------------------------------------------------------------------

// The n-th word of a line as a number stored in a 16-bit field.
int16_t Word16(const std::string& line, int n) {
  // Words that do not fit 16 bits are held at the int16_t bounds.
  return Saturate<int16_t>(StringWert(MittelTeil(line, static_cast<uint8_t>(n))));
}

// ---- Phrase lists --------------------------------------------------------------------

bool IsComment(const std::string& line) { return TrimStr(line).compare(0, 2, Kommentar) == 0; }

// The text reader makes an empty last line of the break that ends a file;
// it is no phrase, while a blank line inside the file is.
void DropFinalBreak(TextListe& T, bool endsWithBreak) {
  // Only a file ending in a line break can have produced the empty last line.
  if (!endsWithBreak || T == nullptr) return;
  LastLine(T);
  // A last line with text stays; only an empty one is removed.
  if (DynStringLength(T->Zeile) == 0) DeleteLine(T);
}

// Deletes the comment lines of the whole list; T ends on its first line
// (nil when nothing is left). Returns the number of lines kept.
int32_t DropComments(TextListe& T) {
  int32_t kept = 0;
  // Starts from the list's first line and walks along the Vor links, counting the lines it keeps.
  SetupTextListe(T);
  while (T != nullptr) {
    if (IsComment(LineText(T))) {
      // Read before DeleteLine so the loop stops after removing the line without a Vor link.
      const bool last = T->Vor == nullptr;
      DeleteLine(T);
      if (last) break;
    } else {
      ++kept;
      if (T->Vor == nullptr) break;
      T = T->Vor;
    }
  }
  // Back to the first line, or nil when every line was a comment.
  SetupTextListe(T);
  return kept;
}

void ReadProgramList(const char* name, TextListe& T, int16_t& Anzahl, bool& Erfolg) {
  Anzahl = 0;
  Vonseinlesen(ProgramFile(name), T, Anzahl, Erfolg);
}

// ---- Start templates -------------------------------------------------------------------

// One template line: keyword and the words of its values, upper-cased.
struct TemplateLine {
  std::string keyword;
  std::string values;

  explicit TemplateLine(const std::string& line) {
    // Upper-casing the whole line makes keywords and values case-blind.
    const std::string upper = UpString(line);
    keyword = LinkerTeil(upper);
    // A leading '#' on the keyword is dropped, so "#Gold 5" and "Gold 5" store the same value.
    if (!keyword.empty() && keyword[0] == '#') keyword.erase(0, 1);
    values = RechterTeil(upper);
  }
  // Value(n) is the n-th word after the keyword, as a number.
  int32_t Value(int n) const { return StringWert(MittelTeil(values, static_cast<uint8_t>(n))); }
  int Count() const { return AnzTeile(values); }
};

template <typename T>
void Store(T& field, int32_t value) {
  // Out-of-range numbers are held at the bounds of the field's type.
  field = Saturate<T>(value);
}

// Fills slots 1, 2, ... of a spell list from the line's numbers in turn.
template <typename List>
void StoreList(List& slots, const TemplateLine& l) {
  // Stops at the word count or the list's High, whichever comes first; later slots keep the zero
  // of the cleared record.
  for (long i = 1; i <= l.Count() && i <= List::High; ++i) {
    Store(slots[i], l.Value(static_cast<int>(i)));
  }
}

template <typename Switches>
void StoreSwitchByte(Switches& s, const TemplateLine& l) {
  const int32_t b = l.Value(1);
  // b is a 1-based byte number; one outside the switch bytes is ignored.
  if (b >= 1 && b <= static_cast<int32_t>(s.Bytes.size())) Store(s.Bytes[b - 1], l.Value(2));
}

// One keyword of a template and what its line does to the record.
template <typename Record>
struct Keyword {
  const char* name;
  // Called for each line whose upper-cased keyword equals name.
  void (*apply)(Record&, const TemplateLine&);
};

using Tribe = SpielerTyp;
using Line = TemplateLine;

const Keyword<SpielerTyp> kTribeKeywords[] = {
    {"BAUERN", [](Tribe& s, const Line& l) { Store(s.Bauern, l.Value(1)); }},
    {"SKLAVEN", [](Tribe& s, const Line& l) { Store(s.Sklaven, l.Value(1)); }},
    {"WISSENSCHAFTLER", [](Tribe& s, const Line& l) { Store(s.Wissenschaftler, l.Value(1)); }},
    {"MAGIER", [](Tribe& s, const Line& l) { Store(s.Magier, l.Value(1)); }},
    {"PRIESTER", [](Tribe& s, const Line& l) { Store(s.Priester, l.Value(1)); }},
    {"KAUFLEUTE", [](Tribe& s, const Line& l) { Store(s.Kaufleute, l.Value(1)); }},
    {"BAZARE", [](Tribe& s, const Line& l) { Store(s.Bazare, l.Value(1)); }},
    {"WIRTSCHAFTSKLIMA", [](Tribe& s, const Line& l) { Store(s.Wirtschaftsindex, l.Value(1)); }},
    {"SCHWEINE", [](Tribe& s, const Line& l) { Store(s.Schweine, l.Value(1)); }},
    {"PRODUKT",
     [](Tribe& s, const Line& l) {
       const int32_t i = l.Value(1);
       // Product indexes outside 1..Prodzahl are ignored.
       if (i >= 1 && i <= Prodzahl) Store(s.PV[i], l.Value(2));
     }},
    {"GOLD", [](Tribe& s, const Line& l) { Store(s.Gold, l.Value(1)); }},
    {"SPRÜCHE", [](Tribe& s, const Line& l) { StoreList(s.Spruch, l); }},
    {"ROLLEN", [](Tribe& s, const Line& l) { StoreList(s.Spruchrolle, l); }},
    {"MN", [](Tribe& s, const Line& l) { Store(s.MN, l.Value(1)); }},
    {"WN", [](Tribe& s, const Line& l) { Store(s.WN, l.Value(1)); }},
    {"GLAUBE", [](Tribe& s, const Line& l) { Store(s.Glaube, l.Value(1)); }},
    {"GUNSTBEWEISE", [](Tribe& s, const Line& l) { Store(s.Gunstbeweise, l.Value(1)); }},
    {"AC-BEFEHLE", [](Tribe& s, const Line& l) { Store(s.Warnungen, l.Value(1)); }},
    {"STEUERSATZ", [](Tribe& s, const Line& l) { Store(s.Steuersatz, l.Value(1)); }},
    {"SCHALTER", [](Tribe& s, const Line& l) { StoreSwitchByte(s.Schalter, l); }},
};

const Keyword<FeldTyp> kFieldKeywords[] = {
    {"PRODSTÄTTE",
     [](FeldTyp& f, const Line& l) {
       const int32_t i = l.Value(1);
       if (i >= 1 && i <= Grundprodzahl) Store(f.Prodstaette[i], l.Value(2));
     }},
    {"BURG",
     [](FeldTyp& f, const Line& l) {
       Store(f.Burgklasse, l.Value(1));
       // The fighting castle class always starts equal to the castle class read.
       f.Kampfburgklasse = f.Burgklasse;
     }},
    {"SOLDATEN", [](FeldTyp& f, const Line& l) { Store(f.Soldaten, l.Value(1)); }},
    {"RÜSTUNG", [](FeldTyp& f, const Line& l) { Store(f.Ruestung, l.Value(1)); }},
    {"WAFFEN", [](FeldTyp& f, const Line& l) { Store(f.Waffen, l.Value(1)); }},
    {"MORAL", [](FeldTyp& f, const Line& l) { Store(f.Moral, l.Value(1)); }},
    {"ERFAHRUNG", [](FeldTyp& f, const Line& l) { Store(f.Erfahrung, l.Value(1)); }},
    {"KATAPULTE", [](FeldTyp& f, const Line& l) { Store(f.Katapulte, l.Value(1)); }},
    {"BRANDPFEILE", [](FeldTyp& f, const Line& l) { Store(f.Brandpfeile, l.Value(1)); }},
    {"KARREN", [](FeldTyp& f, const Line& l) { Store(f.Wagen, l.Value(1)); }},
    {"SCHALTER", [](FeldTyp& f, const Line& l) { StoreSwitchByte(f.Schalter, l); }},
};

// The reading frame shared by both kinds of template.
template <typename Record, std::size_t N>
void ReadTemplate(const std::string& path, Record& r, const Keyword<Record> (&keywords)[N],
                  bool& Erfolg) {
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, path);
  platform::Reset(f);
  // A file that cannot be opened leaves the record as it was and Erfolg false.
  if (platform::IOResult() != 0) return;
  // The record is cleared first, so keywords absent from the file leave default values.
  r = Record{};
  while (!platform::Eof(f)) {
    const TemplateLine line(RNC(f));
    for (const Keyword<Record>& k : keywords) {
      // Every table entry is checked; with a keyword repeated in the file, its last line wins for
      // single values.
      if (line.keyword == k.name) k.apply(r, line);
    }
  }
  platform::Close(f);
  // Erfolg reflects the I/O state after closing.
  Erfolg = platform::IOResult() == 0;
}

// The writing frame shared by both kinds of template: Schreiben writes the
// lines into the open file.
template <typename Record>
void WriteTemplate(const std::string& path, const Record& r,
                   void (*Schreiben)(platform::TextFile&, const Record&), bool& Erfolg) {
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, path);
  platform::Rewrite(f);
  // A file that cannot be created skips the writer and leaves Erfolg false.
  if (platform::IOResult() != 0) return;
  Schreiben(f, r);
  platform::Close(f);
  Erfolg = platform::IOResult() == 0;
}

void Zeile(platform::TextFile& f, const char* keyword, int32_t n) {
  // One line "keyword number", as "Gold 250".
  platform::WriteLn(f, std::string(keyword) + " " + Strg(n));
}

void IndexZeile(platform::TextFile& f, const char* keyword, int32_t i, int32_t n) {
  platform::WriteLn(f, std::string(keyword) + " " + Strg(i) + " " + Strg(n));
}

// The keyword and every entry of the list above 0.
template <typename List>
void ListenZeile(platform::TextFile& f, const char* keyword, const List& slots) {
  std::string line = keyword;
  for (long i = 1; i <= List::High; ++i) {
    // Zeros are skipped, so gaps close up: slots 5, 0, 7 are written as "Sprüche 5 7" and read
    // back by StoreList as 5, 7, 0.
    if (slots[i] > 0) line += " " + Strg(slots[i]);
  }
  platform::WriteLn(f, line);
}

void SpielerZeilen(platform::TextFile& f, const SpielerTyp& s) {
  Zeile(f, "Bauern", s.Bauern);
  Zeile(f, "Sklaven", s.Sklaven);
  Zeile(f, "Wissenschaftler", s.Wissenschaftler);
  Zeile(f, "Magier", s.Magier);
  Zeile(f, "Priester", s.Priester);
  Zeile(f, "Kaufleute", s.Kaufleute);
  Zeile(f, "Bazare", s.Bazare);
  Zeile(f, "Wirtschaftsklima", s.Wirtschaftsindex);
  Zeile(f, "Schweine", s.Schweine);
  Zeile(f, "Gold", s.Gold);
  for (int i = 1; i <= Prodzahl; ++i) {
    // Only stocked products get a line, as "Produkt 3 120".
    if (s.PV[i] > 0) IndexZeile(f, "Produkt", i, s.PV[i]);
  }
  ListenZeile(f, "Sprüche", s.Spruch);
  ListenZeile(f, "Rollen", s.Spruchrolle);
  Zeile(f, "MN", s.MN);
  Zeile(f, "WN", s.WN);
  Zeile(f, "Glaube", s.Glaube);
  Zeile(f, "Gunstbeweise", s.Gunstbeweise);
  Zeile(f, "AC-Befehle", s.Warnungen);
  Zeile(f, "Steuersatz", s.Steuersatz);
}

void FeldZeilen(platform::TextFile& f, const FeldTyp& r) {
  Zeile(f, "Burg", r.Burgklasse);
  Zeile(f, "Soldaten", r.Soldaten);
  Zeile(f, "Moral", r.Moral);
  Zeile(f, "Erfahrung", r.Erfahrung);
  Zeile(f, "Rüstung", r.Ruestung);
  Zeile(f, "Waffen", r.Waffen);
  Zeile(f, "Katapulte", r.Katapulte);
  Zeile(f, "Brandpfeile", r.Brandpfeile);
  Zeile(f, "Karren", r.Wagen);
  // Sites 6 and 7 are no production sites of a home field.
  for (int i : {1, 2, 3, 4, 5, 8, 9}) {
    if (r.Prodstaette[i] > 0) IndexZeile(f, "Prodstätte", i, r.Prodstaette[i]);
  }
}

}  // namespace

// ---- Spell table -------------------------------------------------------------------

void Spellseinlesen(bool& Erfolg) {
  // Spellanzahl is the next slot to fill while reading and becomes the count at the end.
  Spellanzahl = 1;
  platform::TextFile f;
  platform::Assign(f, ProgramFile("GUBSPELL"));
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Erfolg = false;
    return;
  }
  Erfolg = true;
  while (!platform::Eof(f)) {
    // At most ZaubiZahl spells are read; the warning leaves Erfolg true.
    if (Spellanzahl > ZaubiZahl) {
      Fehlermeldung("Die Datei GUBSPELL enthält mehr als " + Strg(ZaubiZahl) +
                    " Zaubersprüche; die übrigen werden nicht gelesen.");
      break;
    }
    ZauberspruchTyp& z = Zaubi[Spellanzahl];
    // Each spell takes two lines: the first word of the head as its number and the rest as its
    // name, then a line of values.
    const std::string kopf = RNC(f);
    z.Nummer = Saturate<int16_t>(StringWert(LinkerTeil(kopf)));
    z.Name = RechterTeil(kopf);
    const std::string werte = RNC(f);
    z.MinMN = Word16(werte, 1);
    z.Nattblut = Word16(werte, 2);
    z.Paramzahl = Word16(werte, 3);
    const std::string charakter = MittelTeil(werte, 4);
    // A missing fourth word gives Blank as the character.
    z.Charakter = charakter.empty() ? Blank : charakter[0];
    // SV as fifth word, in any case, sets SelbstVerbot.
    z.SelbstVerbot = UpString(MittelTeil(werte, 5)) == "SV";
    ++Spellanzahl;
  }
  platform::Close(f);
  // The I/O result of the close is fetched and dropped.
  platform::IOResult();
  // From next free slot to count: two spells leave Spellanzahl at 3, which becomes 2; an empty
  // file gives 0.
  --Spellanzahl;
}

// ---- Phrase lists --------------------------------------------------------------------

void Vonseinlesen(const std::string& Dateiname, TextListe& T, int16_t& Anzahl, bool& Erfolg) {
  Erfolg = true;
  Anzahl = 0;
  platform::TextFile f;
  platform::Assign(f, Dateiname);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Erfolg = false;
    Fehlermeldung(Dateiname + " nicht gefunden.");
    return;
  }
  // Whether the file ends with a break is taken from the raw data, before the text reader turns
  // that break into an empty last line.
  const bool endsWithBreak = !f.data.empty() && (f.data.back() == '\n' || f.data.back() == '\r');
  platform::Close(f);
  // The old list is emptied before the new text is loaded into it.
  EraseList(T);
  LiesText(f, T);
  DropFinalBreak(T, endsWithBreak);
  // The count is the number of non-comment lines, blank phrase lines included, held at the int16_t
  // bound.
  Anzahl = Saturate<int16_t>(DropComments(T));
}

void Bewegungsvonseinlesen(bool& Erfolg) {
  bool wald = false;
  bool gebirge = false;
  bool sumpf = false;
  // All three files are read even if one fails; Erfolg needs all three.
  ReadProgramList("GUBVONWA", VonListeWald, VonZahlWald, wald);
  ReadProgramList("GUBVONGE", VonListeGebirge, VonZahlGebirge, gebirge);
  ReadProgramList("GUBVONSU", VonListeSumpf, VonZahlSumpf, sumpf);
  Erfolg = wald && gebirge && sumpf;
}

void ZaubiVonseinlesen(bool& Erfolg) {
  ReadProgramList("GUBZVON", ZaubiVonListe, ZaubiVonZahl, Erfolg);
}
void KWVonseinlesen(bool& Erfolg) { ReadProgramList("GUBKWVON", KWVonListe, KWVonZahl, Erfolg); }
void XPVonseinlesen(bool& Erfolg) { ReadProgramList("GUBXPVon", XPVonListe, XPVonZahl, Erfolg); }
void TodeVonsEinlesen(bool& Erfolg) {
  ReadProgramList("GUBTODE", TodeVonListe, TodeVonZahl, Erfolg);
}
void Schimpfeinlesen(bool& Erfolg) {
  ReadProgramList("GUBCVON", SchimpfListe, SchimpfZahl, Erfolg);
}
void Spionvonseinlesen(bool& Erfolg) {
  ReadProgramList("GUBSPVON", SpionVonListe, SpionVonZahl, Erfolg);
}

void Gubkopfeinlesen(bool& Erfolg) {
  // The header file name comes from the configuration and is used as given, not joined to the
  // program path.
  Vonseinlesen(Kfg.Gubkopfdateiname, GubkopfListe, GubkopfUmfang, Erfolg);
}

// ---- Start templates -------------------------------------------------------------------

void LowLevelSpielereinlesen(const std::string& SpielerDSName, SpielerTyp& Sp, bool& Erfolg) {
  ReadTemplate(SpielerDSName, Sp, kTribeKeywords, Erfolg);
}

void LowLevelFeldeinlesen(const std::string& FeldDSName, FeldTyp& F, bool& Erfolg) {
  ReadTemplate(FeldDSName, F, kFieldKeywords, Erfolg);
}

void LowLevelSpielerschreiben(const std::string& SpielerDSName, const SpielerTyp& Sp,
                              bool& Erfolg) {
  WriteTemplate(SpielerDSName, Sp, SpielerZeilen, Erfolg);
}

void LowLevelFeldschreiben(const std::string& FeldDSName, const FeldTyp& F, bool& Erfolg) {
  WriteTemplate(FeldDSName, F, FeldZeilen, Erfolg);
}

}  // namespace gub
