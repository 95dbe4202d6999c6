#include "game/namgen.h"

#include <array>
#include <limits>

#include "game/rout1.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

TextListe Anfang = nullptr, Mitte = nullptr, Ende = nullptr, Voks = nullptr, UnRVoks = nullptr,
          Vokalanfang = nullptr;
int16_t MaxAnf = 0, MaxMitte = 0, MaxEnde = 0, MaxVoks = 0, MaxUnRVoks = 0, MaxVokalAnf = 0;
bool NamenSchoninitialisiert = false;
bool KeineRSilbeBitte = false;

namespace {

// A section of the file was empty or held only syllables beginning with
// "r": drawing from it could not end, so only the fallback name is given.
bool unusableSection = false;

constexpr std::size_t kSyllableWidth = 20;
constexpr std::size_t kVowelWidth = 5;

struct Section {
  const char* heading;
  TextListe* list;
  int16_t* count;
  bool refusesR;  // its draw refuses long syllables beginning with "r" after some vowels
};

const std::array<Section, 6> kSections = {{
    {"#ANFANG", &Anfang, &MaxAnf, false},
    {"#MITTE", &Mitte, &MaxMitte, true},
    {"#ENDE", &Ende, &MaxEnde, true},
    {"#VOKALE", &Voks, &MaxVoks, false},
    {"#UN-R-VOKALE", &UnRVoks, &MaxUnRVoks, false},
    {"#VOKALANFANG", &Vokalanfang, &MaxVokalAnf, false},
}};

void EraseSections() {
  for (const Section& s : kSections) {
    EraseList(*s.list);
    *s.count = 0;
  }
}

std::string LineText(TextListe line) {
  std::string s;
  MakeStatString(line->Zeile, s);
  return s;
}

// One pass over the file: appends every entry of the wanted section.
// False when the file could not be opened.
bool ReadSection(const std::string& Dateiname, const Section& wanted) {
  platform::TextFile f;
  platform::Assign(f, Dateiname);
  platform::Reset(f);
  if (platform::IOResult() != 0) return false;
  bool inSection = false;
  while (!platform::Eof(f)) {
    std::string line = platform::ReadLn(f);
    if (line.rfind("##", 0) == 0 || line.empty()) continue;
    if (line[0] == '#') {
      inSection = UpString(TrimStr(line)) == wanted.heading;
      continue;
    }
    if (!inSection) continue;
    for (uint16_t i = 1, n = AnzTeile(line); i <= n; ++i)
      AppendLine(*wanted.list, MittelTeil(line, static_cast<uint8_t>(i)));
  }
  platform::Close(f);
  platform::IOResult();
  return true;
}

// A section from which every draw can end: it has an entry, and where the
// draw refuses syllables, one that is never refused.
bool Usable(const Section& section) {
  TextListe line = *section.list;
  SetupTextListe(line);
  for (; line != nullptr; line = line->Vor) {
    std::string s = LineText(line);
    if (!section.refusesR || s.size() <= 1 || s[0] != 'r') return true;
  }
  return false;
}

// Entry k + 1 for k = Random(count), cut to width; beyond the list's end
// the last entry.
std::string DrawEntry(TextListe& list, int16_t count, std::size_t width) {
  int32_t k = Random(count);
  FindLine(list, k + 1);
  return Cut(LineText(list), width);
}

bool RejectedAfterUnRVowel(const std::string& s) {
  return KeineRSilbeBitte && s.size() > 1 && s[0] == 'r';
}

// Listed in #UN-R-VOKALE: equal to its first entry, or found inside any
// later one, case ignored.
bool ListedAsUnRVowel(const std::string& syllable) {
  if (UnRVoks == nullptr || syllable.empty()) return false;
  const std::string wanted = UpString(syllable);
  TextListe line = UnRVoks;
  SetupTextListe(line);
  if (UpString(LineText(line)) == wanted) return true;
  for (line = line->Vor; line != nullptr; line = line->Vor)
    if (UpString(LineText(line)).find(wanted) != std::string::npos) return true;
  return false;
}

std::string DrawVowel() {
  std::string v = DrawEntry(Voks, MaxVok, kVowelWidth);
  KeineRSilbeBitte = ListedAsUnRVowel(v);
  return v;
}

std::string DrawMitte() {
  std::string m;
  do {
    m = DrawEntry(Mitte, MaxMitte, kSyllableWidth);
  } while (RejectedAfterUnRVowel(m));
  KeineRSilbeBitte = false;
  return m;
}

std::string DrawEnde() {
  std::string e;
  do {
    e = DrawEntry(Ende, MaxEnde, kSyllableWidth);
  } while (RejectedAfterUnRVowel(e));
  return e;
}

std::string Cased(std::string name, uint8_t Schreibschalter) {
  if (Schreibschalter == AllesGross) return UpString(name);
  if (Schreibschalter == AnfangsBuchstabeGross && !name.empty()) name[0] = UpChar(name[0]);
  return name;
}

}  // namespace

void NamGenUnitInit() {
  EraseSections();
  NamenSchoninitialisiert = false;
  KeineRSilbeBitte = false;
  unusableSection = false;
}

void InitZufallsnamen(const std::string& Dateiname) {
  EraseSections();
  NamenSchoninitialisiert = false;
  unusableSection = false;
  if (!platform::FileExists(Dateiname)) {
    Fehlermeldung("Datei " + Dateiname + " existiert nicht.");
    return;
  }
  for (const Section& s : kSections) {
    if (!ReadSection(Dateiname, s)) {
      // Reported like a missing file: the run goes on without random names.
      EraseSections();
      Fehlermeldung("NAMENQUELLDATEIEN NICHT VORHANDEN!");
      return;
    }
  }
  for (const Section& s : kSections) {
    const int32_t count = CountLines(*s.list);
    *s.count = Saturate<int16_t>(count);
    if (count > std::numeric_limits<int16_t>::max()) {
      // Draws reach only the first 32,767 entries.
      unusableSection = true;
      Fehlermeldung("Datei " + Dateiname + ": Abschnitt " + s.heading + " hat mehr als " +
                    Strg(std::numeric_limits<int16_t>::max()) + " Einträge.");
    } else if (!Usable(s)) {
      unusableSection = true;
      Fehlermeldung("Datei " + Dateiname + ": Abschnitt " + s.heading +
                    " ist leer oder hat nur Silben, die mit r beginnen.");
    }
  }
  NamenSchoninitialisiert = true;
}

std::string ZufallsName(uint8_t Maxlaenge, uint8_t Schreibschalter) {
  if (!NamenSchoninitialisiert) return std::string();
  if (unusableSection) return Cased(ErsatzName, Schreibschalter);
  std::string beginning;
  double r = Random();
  if (r < 0.2) {
    std::string vowelStart = DrawEntry(Vokalanfang, MaxVokalAnf, kSyllableWidth);
    std::string middle = DrawMitte();
    beginning = Cut(vowelStart + middle, kSyllableWidth);
  } else {
    beginning = DrawEntry(Anfang, MaxAnf, kSyllableWidth);
  }
  std::string core = DrawVowel();
  std::string ending = DrawEnde();
  auto length = [&] { return beginning.size() + core.size() + ending.size(); };
  while (length() < Maxlaenge) {
    std::string before = core;
    std::string middle = DrawMitte();
    std::string vowel = DrawVowel();
    core = Cut(core + middle + vowel);
    if (length() > Maxlaenge) {
      core = before;
      break;
    }
  }
  return Cased(Cut(beginning + core + ending), Schreibschalter);
}

}  // namespace gub
