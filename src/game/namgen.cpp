#include "game/namgen.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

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

// A section's entries by position, so that a draw takes its entry at once
// and a refused one costs no search.
struct Entries {
  std::vector<std::string> texts;
  std::vector<bool> longWithR;  // two or more letters, the first "r"
};

struct Section {
  const char* heading;
  TextListe* list;
  int16_t* count;
  Entries* entries;
  bool refusesR;  // its draw refuses long syllables beginning with "r" after some vowels
};

Entries anfangEntries, mitteEntries, endeEntries, voksEntries, unRVoksEntries,
    vokalanfangEntries;

const std::array<Section, 6> kSections = {{
    {"#ANFANG", &Anfang, &MaxAnf, &anfangEntries, false},
    {"#MITTE", &Mitte, &MaxMitte, &mitteEntries, true},
    {"#ENDE", &Ende, &MaxEnde, &endeEntries, true},
    {"#VOKALE", &Voks, &MaxVoks, &voksEntries, false},
    {"#UN-R-VOKALE", &UnRVoks, &MaxUnRVoks, &unRVoksEntries, false},
    {"#VOKALANFANG", &Vokalanfang, &MaxVokalAnf, &vokalanfangEntries, false},
}};

// Per vowel position: the syllable drawn there is listed in #UN-R-VOKALE.
std::array<bool, MaxVok> unRVowelAt{};

void EraseSections() {
  for (const Section& s : kSections) {
    EraseList(*s.list);
    *s.count = 0;
    *s.entries = Entries{};
  }
  unRVowelAt.fill(false);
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

bool LongWithR(const std::string& s) { return s.size() > 1 && s[0] == 'r'; }

void IndexEntries(const Section& section) {
  Entries& e = *section.entries;
  TextListe line = *section.list;
  SetupTextListe(line);
  for (; line != nullptr; line = line->Vor) {
    e.texts.push_back(LineText(line));
    e.longWithR.push_back(LongWithR(e.texts.back()));
  }
}

// A section from which every draw can end: it has an entry, and where the
// draw refuses syllables, one that is never refused.
bool Usable(const Section& section) {
  const Entries& e = *section.entries;
  if (!section.refusesR) return !e.texts.empty();
  return std::find(e.longWithR.begin(), e.longWithR.end(), false) != e.longWithR.end();
}

// Position k for k = Random(count); beyond the list's end its last entry.
std::size_t DrawPosition(const Entries& e, int16_t count) {
  const int32_t k = Random(count);
  return std::min(static_cast<std::size_t>(k), e.texts.size() - 1);
}

std::string DrawEntry(const Entries& e, int16_t count, std::size_t width) {
  return Cut(e.texts[DrawPosition(e, count)], width);
}

// Listed in #UN-R-VOKALE: equal to its first entry, or found inside any
// later one, case ignored.
bool ListedAsUnRVowel(const std::string& syllable) {
  const std::vector<std::string>& listed = unRVoksEntries.texts;
  if (listed.empty() || syllable.empty()) return false;
  const std::string wanted = UpString(syllable);
  if (UpString(listed.front()) == wanted) return true;
  return std::any_of(listed.begin() + 1, listed.end(), [&wanted](const std::string& entry) {
    return UpString(entry).find(wanted) != std::string::npos;
  });
}

void IndexUnRVowels() {
  for (std::size_t k = 0; k < unRVowelAt.size() && !voksEntries.texts.empty(); ++k) {
    const std::size_t i = std::min(k, voksEntries.texts.size() - 1);
    unRVowelAt[k] = ListedAsUnRVowel(Cut(voksEntries.texts[i], kVowelWidth));
  }
}

std::string DrawVowel() {
  const std::size_t i = DrawPosition(voksEntries, MaxVok);
  KeineRSilbeBitte = unRVowelAt[std::min(i, unRVowelAt.size() - 1)];
  return Cut(voksEntries.texts[i], kVowelWidth);
}

// A middle or ending, drawn again while it is refused after the vowel.
std::string DrawRefusing(const Entries& e, int16_t count) {
  std::size_t i = DrawPosition(e, count);
  while (KeineRSilbeBitte && e.longWithR[i]) i = DrawPosition(e, count);
  return Cut(e.texts[i], kSyllableWidth);
}

std::string DrawMitte() {
  std::string m = DrawRefusing(mitteEntries, MaxMitte);
  KeineRSilbeBitte = false;
  return m;
}

std::string DrawEnde() { return DrawRefusing(endeEntries, MaxEnde); }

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
    IndexEntries(s);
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
  IndexUnRVowels();
  NamenSchoninitialisiert = true;
}

std::string ZufallsName(uint8_t Maxlaenge, uint8_t Schreibschalter) {
  if (!NamenSchoninitialisiert) return std::string();
  if (unusableSection) return Cased(ErsatzName, Schreibschalter);
  std::string beginning;
  double r = Random();
  if (r < 0.2) {
    std::string vowelStart = DrawEntry(vokalanfangEntries, MaxVokalAnf, kSyllableWidth);
    std::string middle = DrawMitte();
    beginning = Cut(vowelStart + middle, kSyllableWidth);
  } else {
    beginning = DrawEntry(anfangEntries, MaxAnf, kSyllableWidth);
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
