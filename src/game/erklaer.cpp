/*
 * Serves three groups that share only the game record and the report output. The mission functions
 * scan rows 1 to the clamped row count of all.Auftrag, take holder 0 as a free row and let the
 * first row of a kind stand for that kind. An explanation passes through TopicLines, which reads a
 * keyword's lines once per size and time of the explanation file and caches them. Each line then
 * goes through ExplanationLine before MdZeile writes it. Ergaenze and ErgNull join report items
 * and write out the line built so far once the next item would push the pair past 78 characters.
 */
#include "game/erklaer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "game/comptool.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"

namespace gub {

// ---- Missions --------------------------------------------------------------------

namespace {

// Element positions inside a mission row: 1 is the holder and 2 the kind. Elements 3..6 are
// Par1..Par4, which is why AuftrPar can hand ParNr straight to the row.
constexpr int kHolder = 1;
constexpr int kKind = 2;

// Clamped so that a negative AuftragOg gives no rows and one above MaxAuftrag stops the scans at
// row 50 instead of indexing past the table. For example, AuftragOg 60 scans rows 1..50.
int32_t RowsInUse() { return std::clamp<int32_t>(Kfg.AuftragOg, 0, MaxAuftrag); }

// The first row of that kind (and holder, when given); 0 when none.
int32_t FindRow(int32_t kind, std::optional<int32_t> holder = std::nullopt) {
  for (int32_t i = 1; i <= RowsInUse(); ++i) {
    const auto& row = all.Auftrag[i];
    // Without a holder any holder matches. The first match wins, so a duplicated kind only ever
    // shows its lowest row.
    if (row[kKind] == kind && (!holder || row[kHolder] == *holder)) return i;
  }
  return 0;
}

}  // namespace

int16_t SpielerAuftrag(int32_t sp) {
  for (int32_t i = 1; i <= RowsInUse(); ++i)
    if (all.Auftrag[i][kHolder] == sp) return Saturate<int16_t>(all.Auftrag[i][kKind]);
  return 0;
}

int32_t Auftragspieler(int32_t Auftragnr) {
  const int32_t row = FindRow(Auftragnr);
  return row == 0 ? 0 : all.Auftrag[row][kHolder];
}

bool Auftragschonvergeben(int32_t Auftragnr) { return FindRow(Auftragnr) != 0; }

int32_t Auftraganfuegen(int32_t Spielernr, int32_t Auftragnr, int32_t Par1, int32_t Par2,
                        int32_t Par3, int32_t Par4) {
  for (int32_t i = 1; i <= RowsInUse(); ++i) {
    auto& row = all.Auftrag[i];
    // Only holder 0 marks a free row; the kind of a free row is not checked.
    if (row[kHolder] != 0) continue;
    // Writes all six elements in row order, so no value of the row's former use remains.
    row = {{Spielernr, Auftragnr, Par1, Par2, Par3, Par4}};
    return i;
  }
  // Every scanned row is held: the row count plus one tells the caller nothing was added, e.g. 51
  // when AuftragOg is 50 and all 50 rows are taken.
  return Kfg.AuftragOg + 1;
}

int32_t Auftragloeschen(int32_t Auftragnr, int32_t Spielernr) {
  // Needs both the kind and this holder, so a call naming another tribe finds nothing and clears
  // nothing.
  const int32_t row = FindRow(Auftragnr, Spielernr);
  if (row == 0) return Kfg.AuftragOg + 1;
  // Value-initialising zeroes every element, holder included, which makes the row free for
  // Auftraganfuegen.
  all.Auftrag[row] = {};
  return row;
}

int32_t AuftrPar(int32_t Auftragnr, int32_t ParNr) {
  const int32_t row = FindRow(Auftragnr);
  // ParNr 1 and 2 are accepted and return the holder and the kind; 3..6 return Par1..Par4.
  if (row == 0 || ParNr < 1 || ParNr > MaxAuftragPar) return 0;
  return all.Auftrag[row][ParNr];
}

int32_t FreieAuftraege() {
  int32_t held = 0;
  for (int32_t i = 1; i <= RowsInUse(); ++i)
    if (all.Auftrag[i][kHolder] > 0) ++held;
  // Uses the unclamped AuftragOg. For example, AuftragOg 20 with 3 held rows gives 17.
  return Kfg.AuftragOg - held;
}

std::string AuftragStr(int32_t sp) {
  const int32_t kind = SpielerAuftrag(sp);
  if (kind == 0) return "";
  // Element 4 is Par2 and element 5 is Par3, the targets used in the sentences below.
  const int32_t p2 = AuftrPar(kind, 4);
  const int32_t p3 = AuftrPar(kind, 5);
  std::string s;
  switch (kind) {
    case AuftrBringeSpUm: s = "Tötet " + FullSbn(p2, Akkusativ) + "!"; break;
    case AuftrVertreibeBitgub: s = "Laßt " + Sbn(p2, Akkusativ) + " umziehen!"; break;
    case AuftrHoleDavovasKeule: s = "Findet Davovas Zeremonienkeule!"; break;
    case AuftrSendeDracheZuSp: s = "Sendet den Drachen zu " + FullSbn(p2, Dativ) + "."; break;
    case AuftrVerbreiteUnglaubenbeiSp:
      s = FullSbn(p2, Nominativ) + " soll der Ungläubigste werden.";
      break;
    case AuftrMachtAZumUHvonB:
      s = FullSbn(p2, Nominativ) + " muß Unterhäuptling von " + FullSbn(p3, Dativ) + " werden!";
      break;
    case AuftrSchicktSpKarawane: s = "Schickt " + FullSbn(p2, Dativ) + " eine Karawane!"; break;
    case AuftrErobertNebenburg:
      s = "Erobert die Burg von " + Sbn(p2, Dativ) + " in " + Fbn(p3, Dativ) + ".";
      break;
    case AuftrZieheDurchSee: s = "Zieht durch das Seefeld in " + Fbn(p3, Dativ) + "."; break;
    case AuftrMacheRinge: s = "Werft 7 Ringe in den Vulkan in " + Fbn(p3, Akkusativ) + "."; break;
    case AuftrToeteElben:
      s = "Belagert das elbische Widerstandsnest in " + Fbn(p3, Dativ) + ".";
      break;
    case AuftrUnterwA: s = "Macht " + FullSbn(p2, Akkusativ) + " zu Eurem Unterhäuptling."; break;
    case AuftrBlutzoll:
      // The count still missing: Blutzoll 120 gives "noch 380" against Blutzollzahl 500.
      s = "Schlachtet noch " + Strg(Blutzollzahl - spi[sp].Blutzoll) + " Feinde ab.";
      break;
    case AuftrBesiegeErzMagier: s = "Besiegt den Erzmagier von " + FullSbn(p2, Dativ) + "."; break;
    // A kind without a sentence leaves s empty, so only the prefix comes back.
    default: break;
  }
  return "Euer Auftrag: " + s;
}

// ---- Explanations ------------------------------------------------------------------

namespace {

const char* const kExplFile = "GUBEXPL.PHR";
const char* const kExplIndex = "GUBEXPL.PHX";

std::string ProgramFile(const char* name) { return std::string(GubProgrammPfad) + "/" + name; }

// The topics read so far, valid for one state of the file.
struct TopicCache {
  bool valid = false;
  std::string path;
  int64_t size = 0;
  platform::DateTime time;
  // An absent keyword is cached too, so a missing topic is searched in the file only once per file
  // state.
  std::map<std::string, std::optional<std::vector<std::string>>> topics;  // nullopt: absent
};
// A function's own object: the game tables are reset during start-up,
// before the globals of this file are set up.
TopicCache& Cache() {
  static TopicCache cache;
  return cache;
}

// Every field down to the hundredths must agree; a difference in any one counts as a changed file.
bool SameTime(const platform::DateTime& a, const platform::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.hundredths == b.hundredths;
}

// The lines of a topic, from the cache or the file: nullptr when the file
// cannot be read (shown here), nullopt when the keyword has no topic.
const std::optional<std::vector<std::string>>* TopicLines(const std::string& keyword) {
  const std::string file = ProgramFile(kExplFile);
  TopicCache& cache = Cache();
  int64_t size = 0;
  platform::DateTime time;
  const bool there = platform::FileStamp(file, size, time);
  // A file that cannot be stamped is never taken as unchanged, so a vanished file is reported
  // rather than served from the cache.
  const bool same = there && cache.valid && cache.path == file && cache.size == size &&
                    SameTime(cache.time, time);
  if (!same) {
    // Cleared before the checks, so a failed open leaves no topics of an earlier file state
    // behind.
    cache = TopicCache{};
    if (!there || !platform::FileExists(file)) {
      Fehlermeldung("GUBEXPL.PHR konnte nicht geöffnet werden.");
      return nullptr;
    }
    cache.valid = true;
    cache.path = file;
    cache.size = size;
    cache.time = time;
    // Runs once per new file state, before the first GibPhrase call against that state.
    Indizierungscheck(file, ProgramFile(kExplIndex));
  }
  auto it = cache.topics.find(keyword);
  if (it == cache.topics.end()) {
    TextListe T = nullptr;
    bool ok = false;
    // When ok stays false, nullopt is stored below; T is erased either way.
    GibPhrase(file, ProgramFile(kExplIndex), keyword, T, ok);
    std::optional<std::vector<std::string>> lines;
    if (ok) {
      lines.emplace();
      SetupTextListe(T);
      // Reads exactly CountLines lines, in file order, after SetupTextListe.
      for (int32_t n = CountLines(T); n > 0; --n) lines->push_back(ReadLine(T));
    }
    EraseList(T);
    it = cache.topics.emplace(keyword, std::move(lines)).first;
  }
  // std::map keeps element addresses stable on insertion. The pointer therefore stays usable until
  // the cache is replaced by a file change or by ResetExplanations.
  return &it->second;
}

// The alternative of a brace's text for the number.
std::string Alternative(const std::string& text, int32_t Pluralwert) {
  // Choice by bars: for "a|b|c", number 0 gives a, 1 gives b, and 5 or -1 gives c. For "a|b", any
  // number but 0 gives b.
  const std::size_t bar1 = text.find('|');
  if (bar1 == std::string::npos) return text;
  if (Pluralwert == 0) return text.substr(0, bar1);
  const std::size_t bar2 = text.find('|', bar1 + 1);
  if (Pluralwert == 1 || bar2 == std::string::npos)
    return text.substr(bar1 + 1, bar2 == std::string::npos ? std::string::npos : bar2 - bar1 - 1);
  return text.substr(bar2 + 1);
}

std::string ResolveBraces(const std::string& line, int32_t Pluralwert) {
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t open = line.find('{', i);
    // With no '{' left, close is npos as well, and the rest of the line is copied unchanged.
    const std::size_t close = open == std::string::npos ? open : line.find('}', open + 1);
    if (close == std::string::npos) {
      out += line.substr(i);
      break;
    }
    out += line.substr(i, open - i);
    // The first '}' after the '{' closes the text. For example, "x{a|b}y" with number 1 gives
    // "xby".
    out += Alternative(line.substr(open + 1, close - open - 1), Pluralwert);
    i = close + 1;
  }
  return out;
}

std::string ResolveParameters(const std::string& line, int32_t Pluralwert,
                              const std::string& Parameter) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A final '&' has no character behind it and is copied as it is.
    if (c != '&' || i + 1 == line.size()) {
      out += c;
      continue;
    }
    const char d = line[++i];
    if (d >= '1' && d <= '9') {
      // The digit picks that blank-separated word of Parameter. For example, "&2" with "A_B C_D"
      // gives "C D".
      out += DisUnderscore(MittelTeil(Parameter, static_cast<uint8_t>(d - '0')));
    } else {
      // Any other character after '&', another '&' included, is consumed and replaced by the
      // number.
      out += Strg(Pluralwert);
    }
  }
  return out;
}

}  // namespace

std::string ExplanationLine(const std::string& Zeile, int32_t Pluralwert,
                            const std::string& Parameter) {
  // Braces go first, so an '&' inside the chosen alternative is still expanded, while braces in
  // inserted parameter words stay as written.
  return ResolveParameters(ResolveBraces(Zeile, Pluralwert), Pluralwert, Parameter);
}

void FullExplanation(int32_t sp, const std::string& Begriff, int32_t Pluralwert,
                     const std::string& Parameter) {
  std::string screen = "  >>> Erkläre " + Strg(sp) + ": " + Begriff;
  if (Pluralwert > 0) screen += " " + Strg(Pluralwert);
  if (!Parameter.empty()) screen += " | " + Parameter;
  // The console line is written before any check, also when the file or keyword fails later.
  platform::WriteLn(screen);
  // AllCode always gets the full text; the Ausfuehrlich test applies only to other recipients.
  if (sp != AllCode && !Ausfuehrlich(sp)) {
    MdZeile(sp, " Erklärung von: " + Begriff);
    return;
  }
  // Normalised with TrimStr and UpString before the lookup, so the cache key is the normalised
  // keyword, not Begriff as given.
  const std::string keyword = UpString(TrimStr(Begriff));
  const std::optional<std::vector<std::string>>* lines = TopicLines(keyword);
  // The unreadable file was already reported in TopicLines.
  if (lines == nullptr) return;
  if (!lines->has_value()) {
    Fehlermeldung(Begriff + " in GUBEXPL.PHR nicht gefunden.");
    return;
  }
  for (const std::string& line : **lines)
    MdZeile(sp, " " + ExplanationLine(line, Pluralwert, Parameter));
}

void Explanation(int32_t sp, const std::string& Begriff, const std::string& Parameter) {
  FullExplanation(sp, Begriff, 0, Parameter);
}

// The next lookup then stamps and indexes the file again.
void ResetExplanations() { Cache() = TopicCache{}; }

// ---- Report line builders ------------------------------------------------------------

namespace {

std::string HomeOf(int32_t sp) {
  // Empty for a tribe that does not exist, so FullSbn then gives the bare name.
  return Existenz(sp) ? " aus " + Fbn(spi[sp].Feldnr, Dativ) : std::string();
}

}  // namespace

std::string FullSbn(int32_t sp, int32_t Fall) { return Sbn(sp, Fall) + HomeOf(sp); }

std::string FullSbnMitNr(int32_t sp, int32_t Fall) {
  return Sbn(sp, Fall) + " (" + Strg(sp) + ")" + HomeOf(sp);
}

std::string Ergaenze(platform::TextFile& v, const std::string& a, const std::string& b) {
  // Wraps only when the sum exceeds 78. An a of 50 and a b of 30 characters write a and return b,
  // while 40 and 38 return one string of 79 characters.
  if (a.size() + b.size() > 78) {
    platform::WriteLn(v, TrimStr(a));
    return b;
  }
  return a + " " + b;
}

std::string ErgNull(platform::TextFile& v, const std::string& a, const std::string& b,
                    int32_t c) {
  // For example, ErgNull(v, a, "Holz", 12) passes "Holz 12" to Ergaenze. A c of 0 adds nothing,
  // not even the blank.
  if (c == 0) return a;
  return Ergaenze(v, a, b + " " + Strg(c));
}

}  // namespace gub
