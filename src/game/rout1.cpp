/*
 * Holds the one shared random generator, the dice evaluator, counts and caps, market prices with
 * gold booking, case-inflected names and two text routines of the orders reader. Every single draw
 * goes through StepSeed, which first serves the seeds scripted by ScriptRandom and then steps
 * RandomSeed. NextSeeds yields the same seed sequence in blocks, and Draw turns a seed into a draw
 * exactly as Random(n) does, so RandomFill and Zufall stay in step with single calls. Fbn, Sbn and
 * Sibn check the number where Bereichswarnung asks for it, fetch the stored name and pass it to
 * KasusName, which picks the form marked for the case in each word.
 */
#include "game/rout1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "game/dekl.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/inp.h"

namespace gub {

// ---- Random generator --------------------------------------------------------

uint32_t RandomSeed = 0;

namespace {

// Constant-initialised: the start values of dekl.cpp clear the script
// during static initialisation, maybe before this file's.
constinit std::vector<uint32_t> scriptedSeeds;
// Index of the next scripted seed; once it reaches the script's size, the generator steps normally
// again.
constinit std::size_t scriptedNext = 0;

constexpr uint32_t kMultiplier = 134775813u;

// A scripted seed replaces RandomSeed itself, so after the script ends, stepping goes on from the
// last scripted value.
uint32_t StepSeed() {
  if (scriptedNext < scriptedSeeds.size()) {
    RandomSeed = scriptedSeeds[scriptedNext++];
    return RandomSeed;
  }
  RandomSeed = RandomSeed * kMultiplier + 1u;
  return RandomSeed;
}

}  // namespace

void ScriptRandom(const std::vector<double>& draws) {
  scriptedSeeds.clear();
  scriptedNext = 0;
  for (double v : draws) {
    // Values are held below 1 so that 1.0 maps to the largest 32-bit seed instead of wrapping to
    // 0. For example, 0.5 becomes 2^31, and Random(10) then gives 5.
    scriptedSeeds.push_back(static_cast<uint32_t>(std::clamp(v, 0.0, 1.0 - 0x1p-32) * 0x1p32));
  }
}

std::size_t ScriptedRandomLeft() { return scriptedSeeds.size() - scriptedNext; }

uint32_t TimeSeedValue() {
  const platform::DateTime t = platform::Now();
  // For example, 13:05:07.42 gives 13 × 256 + 5 = 3333 in the low half and 7 × 256 + 42 = 1834 in
  // the high half.
  const uint32_t low = static_cast<uint32_t>(t.hour * 256 + t.minute);
  const uint32_t high = static_cast<uint32_t>(t.second * 256 + t.hundredths);
  return (high << 16) | low;
}

void Randomize() { RandomSeed ^= TimeSeedValue(); }

int32_t Random(int32_t n) {
  // The seed steps before n is tested, so even Random(0) uses up a draw; the sequence stays the
  // same whatever n is.
  const uint64_t seed = StepSeed();
  if (n <= 0) return 0;
  // Multiplying by n and keeping the upper 32 bits maps the seed onto 0..n − 1. For example, seed
  // 2^31 with n 10 gives 5.
  return static_cast<int32_t>((seed * static_cast<uint64_t>(n)) >> 32);
}

double Random() { return StepSeed() / 4294967296.0; }

namespace {

// The next Out.size() seeds of the generator, the scripted ones first.
void NextSeeds(std::span<uint32_t> Out) {
  std::size_t i = 0;
  // Scripted seeds go through StepSeed one by one, which also moves RandomSeed to each of them.
  for (; i < Out.size() && scriptedNext < scriptedSeeds.size(); ++i) Out[i] = StepSeed();
  // Eight interleaved chains, each stepping eight draws at once (seed × a^8
  // + a^7 + ... + a + 1), so that the steps do not wait for one another.
  constexpr uint32_t a = kMultiplier;
  constexpr std::size_t kLanes = 8;
  // After the loop a8 is a^8 and c8 is a^7 + … + a + 1 (mod 2^32), so lane × a8 + c8 equals eight
  // single steps.
  uint32_t a8 = 1u, c8 = 0u;
  for (std::size_t k = 0; k < kLanes; ++k) {
    c8 = c8 * a + 1u;
    a8 *= a;
  }
  uint32_t seed = RandomSeed;
  if (Out.size() - i >= kLanes) {
    std::array<uint32_t, kLanes> lane;
    // The lanes start as the next eight consecutive seeds.
    for (std::size_t k = 0; k < kLanes; ++k) lane[k] = seed = seed * a + 1u;
    for (; i + kLanes <= Out.size(); i += kLanes) {
      for (std::size_t k = 0; k < kLanes; ++k) Out[i + k] = lane[k];
      // seed follows the last seed handed out, so the single-step tail and RandomSeed go on from
      // there.
      seed = lane[kLanes - 1];
      for (std::size_t k = 0; k < kLanes; ++k) lane[k] = lane[k] * a8 + c8;
    }
  }
  for (; i < Out.size(); ++i) Out[i] = seed = seed * a + 1u;
  // Stored back so that the next Random call continues the same sequence.
  RandomSeed = seed;
}

// Random(n) of a seed drawn.
int32_t Draw(uint32_t seed, int32_t n) {
  return n <= 0 ? 0 : static_cast<int32_t>((static_cast<uint64_t>(seed) * static_cast<uint64_t>(n)) >> 32);
}

std::vector<uint32_t> zufallSeeds;  // Zufall's draws, kept for the next call

}  // namespace

void RandomFill(int32_t n, std::span<int32_t> Out) {
  // The seeds go into Out itself and become the draws there.
  NextSeeds(std::span<uint32_t>(reinterpret_cast<uint32_t*>(Out.data()), Out.size()));
  for (int32_t& d : Out) d = Draw(static_cast<uint32_t>(d), n);
}

void Zufall(int32_t n) {
  if (n > Maxfeldog) ThrowProgramError("Zufall: " + Strg(n) + " Stellen sind zu viele");
  Randomize();
  // The identity comes first; for n below 2 it is the result, and Randomize has still run.
  for (int32_t i = 1; i <= n; ++i) RndZahl[i] = static_cast<int16_t>(i);
  if (n < 2) return;
  // The n - 1 draws first, in their order; j = i + 1 + Random(n - i) lies
  // in i + 1 .. n, so the swaps need no range test.
  zufallSeeds.resize(static_cast<std::size_t>(n - 1));
  NextSeeds(zufallSeeds);
  int16_t* z = RndZahl.begin();  // z[i - 1] is RndZahl[i]
  for (int32_t i = 1; i < n; ++i) {
    // For example, n 4 and i 1 with a draw of 2 from Random(3) give j = 4.
    const int32_t j = i + 1 + Draw(zufallSeeds[static_cast<std::size_t>(i - 1)], n - i);
    std::swap(z[i - 1], z[j - 1]);
  }
}

// ---- Dice --------------------------------------------------------------------

namespace {

constexpr std::size_t kDiceWidth = 20;

// One term: a number, or count "W" sides rolled die by die.
long long DiceTerm(const std::string& term) {
  const std::size_t w = term.find('W');
  // A term without 'W' is a plain number.
  if (w == std::string::npos) return StringWert(term);
  const uint8_t count = Narrow<uint8_t>(StringWert(term.substr(0, w)), "Dice: Anzahl der Würfel");
  const int32_t sides = StringWert(term.substr(w + 1));
  long long sum = 0;
  for (int i = 0; i < count; ++i) {
    const double u = Random();
    // For example, 6 sides and u = 0.5 give Trunc(3.0) + 1 = 4.
    sum += Trunc(sides * u) + 1;
  }
  return sum;
}

}  // namespace

int32_t Dice(const std::string& Anweisung) {
  // Upper-casing lets a lower-case "w" count as a die term.
  std::string rest = UpString(TrimStr(Cut(Anweisung, kDiceWidth)));
  long long sum = 0;
  int sign = 1;
  for (;;) {
    const std::size_t p = rest.find_first_of("+-");
    // Each term takes the sign of the operator before it; the first term is added.
    sum += sign * DiceTerm(TrimStr(rest.substr(0, p)));
    if (p == std::string::npos) break;
    sign = rest[p] == '+' ? 1 : -1;
    rest = TrimStr(rest.substr(p + 1));
  }
  return Narrow<int32_t>(sum, "Dice");
}

// ---- Counts and caps -----------------------------------------------------------

int16_t Spielerzahl() {
  int16_t n = 0;
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p)
    if (Existenz(p)) ++n;
  return n;
}

int16_t Echtspielerzahl() {
  int16_t n = 0;
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p)
    if (Existenz(p) && LiesSpSch(p, Menschschalter)) ++n;
  return n;
}

int16_t Sippenspielerzahl(int32_t Clan) {
  int16_t n = 0;
  // Clan numbers below 1 count no tribe, and the loop is skipped.
  if (Clan <= 0) return n;
  for (int32_t p = 1; p <= Kfg.SpielerOg; ++p)
    if (Existenz(p) && spi[p].Clan == Clan) ++n;
  return n;
}

int32_t Soldatensumme(int32_t sp) {
  long long sum = 0;
  for (int32_t f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Kontrolleur == sp) sum += feld[f].Soldaten;
  return Narrow<int32_t>(sum, "Soldatensumme");
}

namespace {

// The number of leading places that hold a spell (the count stops at the first 0).
template <typename Places>
int16_t LeadingSpells(const Places& places) {
  int16_t n = 0;
  // Counting stops at the first empty place, so a spell behind a gap is not counted.
  for (int16_t spell : places) {
    if (spell == 0) break;
    ++n;
  }
  return n;
}

}  // namespace

int16_t Spruchzahl(int32_t sp) { return LeadingSpells(spi[sp].Spruch); }

int16_t Spruchrollenzahl(int32_t sp) { return LeadingSpells(spi[sp].Spruchrolle); }

int16_t ZaubiIndex(int32_t Nummer) {
  for (int16_t i = 1; i <= Spellanzahl; ++i)
    if (Zaubi[i].Nummer == Nummer) return i;
  return 0;
}

int16_t MaxWN(int32_t sp) { return LiesSpSch(sp, LabyrinthSch) ? 120 : 99; }

int16_t MaxMN(int32_t /*sp*/) { return 99; }

// For example, FeldOg 900 gives 30 / 1.5 = 20, and FeldOg 1000 gives 31.62 / 1.5 = 21.08, rounded
// up to 22.
int16_t MystikOg() { return Narrow<int16_t>(TruncUp(std::sqrt(Kfg.FeldOg) / 1.5), "MystikOg"); }

// ---- Prices and gold -------------------------------------------------------------

double RealPreis(int32_t Stamm, int32_t ProduktCode, int32_t Menge) {
  const int32_t p = ProduktCode;
  // Writes 100 into the game record, so the logarithm below never sees 0; the change stays after
  // the call.
  if (all.Ernte[p] == 0) all.Ernte[p] = 100;
  const SpielerTyp& tribe = spi[Stamm];
  // The base price is divided by (Ernte / 100) to the product's exponent, via exp and log. For
  // example, Ernte 200 with exponent 1 halves it.
  double r = Preistabelle[p][1] / std::exp(Preistabelle[p][2] * std::log(all.Ernte[p] / 100.0));
  r = r * tribe.Preisprofil[p] / 100;
  if (p <= Grundprodzahl) {
    // A home on See or Vulkan (terraforming makes them) has no yield factor,
    // nor has a terrain never set: the price goes on without this step.
    const int terrain = feld[std::max<int32_t>(tribe.Feldnr, 1)].Terrainart;
    if (terrain >= 1 && terrain <= Terrainzahl && ProdErtrTb[p][terrain] != 0.0)
      r = r / ProdErtrTb[p][terrain];
  }
  r = r * all.MarktFaktor[p];
  // The rounding acts on the unit price, before the multiplication by Menge.
  if (LiesAllSch(GanzePreise)) r = std::max(std::round(r), 1.0);
  return r * Menge;
}

int32_t Preis(int32_t Stamm, int32_t ProduktCode, int32_t Menge) {
  return Trunc(RealPreis(Stamm, ProduktCode, Menge));
}

void IncGold(int32_t sp, int32_t Goldohren) {
  SpielerTyp& tribe = spi[sp];
  const int32_t Gold = Saturate<int32_t>(static_cast<long long>(tribe.Gold) + Goldohren);
  // The share is taken from the gold actually booked after saturation. For example, Gold 100, +50
  // and Goldboerse 10 give 5 interest gold; a negative amount gives a negative share.
  const long long interest = (static_cast<long long>(Gold) - tribe.Gold) * tribe.Goldboerse / 100;
  tribe.Gold = Gold;
  tribe.Zinsgold = Saturate<int32_t>(tribe.Zinsgold + interest);
}

// ---- Names in the four cases --------------------------------------------------------

const std::array<std::string_view, 5> Fallkuerzel = {"", "|N", "|G", "|D", "|A"};

const std::array<char, 7> Terr = {'?', '\xF7', '\xF0', '\xEA', '\xFB', '\xB0', 'V'};

namespace {

// Characters a name is made of; others at a word's end are punctuation.
const std::string kNameChars = std::string(AlphaNum) + "~|";

// The form of one word (without its trailing punctuation) in case Fall.
std::string WordForm(const std::string& word, int32_t Fall) {
  const std::size_t bar = word.find('|');
  if (bar == std::string::npos) return word;
  const std::string deflt = word.substr(0, bar);
  const std::string rest = word.substr(bar);
  // Markers are searched in upper case, so "|g" counts as "|G". For example, "Berg|G~es" in case 2
  // gives "~es", which becomes "Berges".
  const std::size_t marker = UpString(rest).find(Fallkuerzel[Fall]);
  if (marker == std::string::npos) return deflt;
  const std::size_t start = marker + Fallkuerzel[Fall].size();
  const std::size_t end = rest.find('|', start);
  // With no further '|', the form runs to the end of the word.
  std::string form = rest.substr(start, end == std::string::npos ? end : end - start);
  if (!form.empty() && form[0] == '~') form = deflt + form.substr(1);
  return form;
}

}  // namespace

std::string KasusName(const std::string& a, int32_t Fall) {
  if (Fall < 1 || Fall > 4) {
    Fehlermeldung("Falscher Kasus");
    return Cut("Murks: " + a);
  }
  std::string result;
  std::size_t pos = 0;
  while (pos < a.size()) {
    // Blanks are skipped one by one, so a run of blanks yields no empty word.
    if (a[pos] == ' ') {
      ++pos;
      continue;
    }
    std::size_t end = a.find(' ', pos);
    if (end == std::string::npos) end = a.size();
    std::string word = a.substr(pos, end - pos);
    pos = end;
    std::string trailing;
    // Trailing characters that are not name characters are peeled off and put back after the form.
    // "Berg|G~es," thus keeps its comma.
    while (!word.empty() && kNameChars.find(word.back()) == std::string::npos) {
      trailing.insert(trailing.begin(), word.back());
      word.pop_back();
    }
    // Each word is appended behind a blank and the text cut again; the leading blank is trimmed at
    // the end.
    result = Cut(result + " " + WordForm(word, Fall) + trailing);
  }
  return TrimStr(result);
}

namespace {

// The reply of Fbn and Sbn to a number out of range: a screen line and a
// key wait, then a placeholder the turn can go on with.
std::string OutOfRange(const std::string& line, int32_t Nr) {
  platform::WriteLn(line + Strg(Nr));
  WarteaufTaste();
  return "Schietfeld " + Strg(Nr);
}

}  // namespace

std::string FbnOhneNr(int32_t Nr, int32_t Fall) {
  const std::string& name = feld[Nr].Landname;
  // An unnamed field shows its number in angle brackets.
  if (name.empty()) return "<" + Strg(Nr) + ">";
  return KasusName(name, Fall);
}

std::string FbnOhnePruefung(int32_t Nr, int32_t Fall) {
  const std::string& name = feld[Nr].Landname;
  if (name.empty()) return "<" + Strg(Nr) + ">";
  return Cut(KasusName(name, Fall) + " (" + Strg(Nr) + ")");
}

std::string Fbn(int32_t Nr, int32_t Fall) {
  // With Bereichswarnung off, no range test is made and Nr indexes feld directly.
  if (Bereichswarnung && (Nr < 1 || Nr > Kfg.FeldOg))
    return OutOfRange(" SCHEISS-Feld! - Nr.: ", Nr);
  return FbnOhnePruefung(Nr, Fall);
}

std::string SbnOhnePruefung(int32_t Nr, int32_t Fall) {
  const std::string& name = spi[Nr].Spielername;
  if (name.empty()) return Strg(Nr);
  return KasusName(name, Fall);
}

std::string Sbn(int32_t Nr, int32_t Fall) {
  if (Bereichswarnung && (Nr < 1 || Nr > Kfg.SpielerOg))
    return OutOfRange("SCHEISSE-Spieler - Nr.: ", Nr);
  return SbnOhnePruefung(Nr, Fall);
}

std::string Sibn(int32_t Nr, int32_t Fall, bool MitNr) {
  if (Bereichswarnung && (Nr < 1 || Nr > Kfg.SippenOg)) {
    Fehlermeldung("Clan out of Bounds: " + Strg(Nr));
    return Strg(Nr);
  }
  const std::string& name = all.ClanName[Nr];
  if (name.empty()) return Strg(Nr);
  std::string text = KasusName(name, Fall);
  if (MitNr) text = Cut(text + " (" + Strg(Nr) + ")");
  return text;
}

std::string RangName(int32_t sp, int32_t Rang) {
  return LiesSpSch(sp, Weiblich) ? FrauRangName[Rang] : MannRangName[Rang];
}

// A rank above Hochkoenig is held to Hochkoenig before the title lookup.
std::string Rangtitel(int32_t sp) { return RangName(sp, std::min<int32_t>(spi[sp].Rang, Hochkoenig)); }

char TerrainKuerzel(int32_t f) {
  const int terrain = feld[f].Terrainart;
  return terrain >= 1 && terrain <= Terrainzahl ? Terr[terrain] : Terr[0];
}

std::string Plural(int32_t Wert, const std::string& Nullzahl, const std::string& Einzahl,
                   const std::string& Mehrzahl) {
  std::string text;
  if (Wert < 0) {
    Fehlermeldung("Aufruf von \"Plural\" mit negativem Wert.");
    text = "MISTWERT WAR #!";
  } else {
    text = Wert == 0 ? Nullzahl : Wert == 1 ? Einzahl : Mehrzahl;
  }
  const std::size_t hash = text.find('#');
  // Only the first "#" is replaced by the number.
  if (hash != std::string::npos) text.replace(hash, 1, Strg(Wert));
  return Cut(text);
}

// ---- Text routines of the orders reader ----------------------------------------------

std::string StripColons(const std::string& a) {
  std::string s = TrimStr(a);
  for (char& c : s)
    if (c == '.' || c == ',' || c == ';' || c == '-') c = ' ';
  // Each pass removes one blank of a pair, until no two blanks stand together.
  for (std::size_t p = s.find("  "); p != std::string::npos; p = s.find("  ")) s.erase(p, 1);
  return s;
}

void Suche(platform::TextFile& Textdatei, const std::string& suchbegriff, bool& flag,
           std::string& Suchergebnis) {
  const std::string key = UpString(suchbegriff);
  do {
    Suchergebnis = TrimStr(RNC(Textdatei));
    const std::string line = UpString(Suchergebnis);
    // The key must end at a blank or at the line's end. "GEHE" matches "GEHE NACH" but not
    // "GEHEN".
    flag = line.compare(0, key.size(), key) == 0 &&
           (line.size() == key.size() || line[key.size()] == ' ');
  } while (!flag && !platform::Eof(Textdatei));
}

}  // namespace gub
