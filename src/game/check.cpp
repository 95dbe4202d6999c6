/*
 * Runs the syntax test of an orders file against the GUBCHECK table, the integrity test of home
 * fields and tribes, and parses and builds the block header lines. FileTesting loads the table
 * into a Testlauf and reads the file line by line: "##" lines are skipped, other '#' lines go to
 * Kopfzeile, which closes the current block and may open one for a living tribe, and order lines
 * go to Befehlszeile only while a block is open. The Testlauf carries the run's state (table,
 * order counts per tribe, the current block, the current tribe, the first error code), and the
 * loop ends at the first nonzero code. IntegrityCheck gathers its findings through Zeiledran and
 * shows them in Warnfenster.
 */
#include "game/check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/dynstr.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {

bool FileTestingAbgebrochen = false;

// Example: "  -123abc" gives -123; a lone sign or a leading letter gives 0.
int64_t LeadingInteger(std::string_view s) {
  constexpr int64_t kCap = 1000000000000000LL;
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  int64_t sign = 1;
  if (s[i] == '+' || s[i] == '-') {
    if (s[i] == '-') sign = -1;
    ++i;
  }
  int64_t v = 0;
  // Holding v at kCap on every digit keeps v * 10 + 9 far inside 64 bits, so
  // "99999999999999999999" yields 10^15 instead of overflowing.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min(v * 10 + (s[i] - '0'), kCap);
  return sign * v;
}

namespace {

// ---- Numbers in order lines and headers -------------------------------------------

int16_t Hold16(int64_t v) {
  // Example: 70000 becomes 32767 and -70000 becomes -32768.
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

int32_t Hold32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Because '-' separates, "#BEF 3-12-5" reads game 3, turn 12, tribe 5, and a header number can
// never carry a sign.
bool HeaderSeparator(char c) {
  return c == '/' || c == ',' || c == ';' || c == '-' || c == '|' || c == ' ';
}

// ---- Header numbers --------------------------------------------------------------

// Game, turn and tribe of a "#BEF" or "#CMP" head (0 where missing) and how
// many of them it gives.
struct Kopf {
  std::array<int64_t, 3> n{};
  int found = 0;
};

// rest is the head behind the '#', trimmed and upper-cased.
Kopf Kopfzahlen(const std::string& rest) {
  Kopf k;
  // Starts behind the three keyword letters; callers pass only heads that LangerKopf accepts.
  std::size_t i = 3;
  for (int64_t& v : k.n) {
    while (i < rest.size() && HeaderSeparator(rest[i])) ++i;
    const std::size_t start = i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    // Only slots with at least one digit count; an empty slot gets LeadingInteger("") = 0. A
    // letter stops the scan for good, so "BEF 3 X 5" finds just 1 number.
    if (i > start) ++k.found;
    v = LeadingInteger(rest.substr(start, i - start));
  }
  return k;
}

bool LangerKopf(const std::string& rest) {
  // A prefix test, so any head whose first three letters are BEF or CMP counts as long.
  return rest.rfind("BEF", 0) == 0 || rest.rfind("CMP", 0) == 0;
}

// ---- The syntax table ------------------------------------------------------------------

// One described order code: its line split into words.
struct CheckLine {
  std::vector<std::string> words;
};

// One accepted order of the current block: its code and its first parameter, used by the per-code
// limits.
struct BefArrayKomponenteTyp {
  Str2Typ Befehl;
  int32_t ErstParam = 0;
};
using BefArrayTyp = std::array<BefArrayKomponenteTyp, BefOg>;

std::vector<std::string> SplitWords(const std::string& s) {
  std::vector<std::string> w;
  const uint16_t n = AnzTeile(s);
  w.reserve(n);
  // Words are counted from 1 by AnzTeile and MittelTeil.
  for (uint16_t i = 1; i <= n; ++i) w.push_back(MittelTeil(s, static_cast<uint8_t>(std::min<int>(i, 255))));
  return w;
}

// The table's data lines, upper-cased; false when GUBCHECK cannot be opened.
bool PruefListeLesen(std::vector<CheckLine>& PruefListe) {
  platform::TextFile f;
  platform::Assign(f, Unslash(std::string(GubProgrammPfad) + "\\GUBCHECK"));
  platform::Reset(f);
  // On failure the list stays empty and FileTesting reports PrueflisteNichtEingelesen.
  if (platform::IOResult() != 0) return false;
  while (!platform::Eof(f)) {
    const std::string line = UpString(TrimStr(RNC(f)));
    // Empty lines are dropped, so every CheckLine has a words[0] for FindeCode.
    if (!line.empty()) PruefListe.push_back(CheckLine{SplitWords(line)});
  }
  platform::Close(f);
  platform::IOResult();
  return true;
}

// Linear search; the first matching line wins. The pointer stays valid because the table is not
// changed during the run.
const CheckLine* FindeCode(const std::vector<CheckLine>& PruefListe, const std::string& code) {
  for (const CheckLine& l : PruefListe)
    if (l.words[0] == code) return &l;
  return nullptr;
}

// Counts the block's entries with the code, and among them those whose first
// parameter is the order's.
void Befehlszahl(const BefArrayTyp& Block, const std::string& code, int32_t ErstParam,
                 int16_t& SelbeBefehl, int16_t& SelbeBefehlMitErstParam) {
  // Example: with "HB 345" and "HB 346" in the block, the order "HB 345" gives SelbeBefehl 2 and
  // SelbeBefehlMitErstParam 1.
  SelbeBefehl = 0;
  SelbeBefehlMitErstParam = 0;
  for (const BefArrayKomponenteTyp& e : Block) {
    if (e.Befehl != code) continue;
    ++SelbeBefehl;
    if (e.ErstParam == ErstParam) ++SelbeBefehlMitErstParam;
  }
}

// ---- Parameter tags -------------------------------------------------------------------

void Meldung(const std::string& text) { platform::WriteLn("-> " + text); }

// Written after a failed field tag so the player sees a field number that would pass.
void HomeFieldLine(int sp) {
  Meldung("Stammeslandstrich von Spieler " + Strg(sp) + ": " + Strg(spi[sp].Feldnr));
}

bool Im(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

bool IsField(int64_t v) { return Im(v, 1, Kfg.FeldOg); }

// The merchants that building Neu bazaars needs beside Alt ones cover the
// tribe's. A number whose gold cost would not fit 32 bits can never be paid
// and counts as too many.
bool BazareBezahlbar(int sp, int64_t Neu) {
  // Keeps 200 * Neu inside 32 bits before any sum is formed.
  if (Neu > std::numeric_limits<int32_t>::max() / 200) return false;
  const int64_t Alt = std::max<int64_t>(0, spi[sp].Bazare);
  const int64_t I = Alt + Neu;
  // D is the rise of the triangular number from Alt to Alt + Neu; Alt = 2, Neu = 3 gives I = 5 and
  // D = 10 - 1 = 9, so the bound below is 200 * 3 + 20 * 9 = 780.
  const int64_t D = I * (I - 1) / 2 - Alt * std::max<int64_t>(0, Alt - 1) / 2;
  if (200 * Neu + 20 * D > std::numeric_limits<int32_t>::max()) return false;
  int32_t Gold = 0, Kaufleute = 0, Holz = 0;
  BerechneBazarKosten(static_cast<int32_t>(Alt), static_cast<int32_t>(Neu), Gold, Kaufleute, Holz);
  // Only the merchants decide here; the gold and wood figures are not compared.
  return Kaufleute <= spi[sp].Kaufleute;
}

// Tests one parameter (value v, written as p) of tribe sp against its tag;
// false after writing the failure's lines.
bool ParameterOk(const std::string& tag, int64_t v, const std::string& p, int sp) {
  // v comes from LeadingInteger, so "12abc" is tested as 12, and an omitted parameter arrives as 0
  // written "<0>". Each branch returns true on success or falls through to the false at the end
  // after its message.
  if (tag == "&NR0") {
    if (Im(v, 0, std::numeric_limits<int32_t>::max())) return true;
    Meldung("Parameter " + p + " kein LongInt.");
  } else if (tag == "&NR1") {
    if (Im(v, 1, std::numeric_limits<int32_t>::max())) return true;
    Meldung("Parameter " + p + " ist entweder 0 oder kein LongInt.");
  } else if (tag == "&LS") {
    if (IsField(v)) return true;
    Meldung("Parameter " + p + " ist kein Landstrich.");
    HomeFieldLine(sp);
  } else if (tag == "&LS0") {
    if (Im(v, 0, Kfg.FeldOg)) return true;
    Meldung("Parameter " + p + " ist kein Landstrich/Null.");
  } else if (tag == "&LSE") {
    // The field is read only after IsField passed, by short-circuit evaluation.
    if (IsField(v) && feld[static_cast<long>(v)].Kontrolleur == sp) return true;
    Meldung(p + " ist kein eigener Landstrich.");
    HomeFieldLine(sp);
  } else if (tag == "&LSF") {
    if (IsField(v) && feld[static_cast<long>(v)].Kontrolleur != sp) return true;
    Meldung(p + " ist ein eigener Landstrich.");
  } else if (tag == "&SAMBOPT") {
    if (Im(v, 1, 6)) return true;
    Meldung(p + " ist keine zulässige Vodarevu-Option.");
  } else if (tag == "&P") {
    if (Im(v, 1, Prodzahl)) return true;
    Meldung(p + " ist kein Produktcode.");
  } else if (tag == "&P0") {
    if (Im(v, 0, Prodzahl)) return true;
    Meldung(p + " ist kein Produktcode oder Gold.");
  } else if (tag == "&PSA") {
    if (Im(v, 0, 9)) return true;
    Meldung(p + " ist keine mögliche Anzahl von Produktionsstätten.");
  } else if (tag == "&RB") {
    bool ok = true;
    // The two failures exclude each other, so at most one message is written.
    if (v >= 1 && !BazareBezahlbar(sp, v)) {
      Meldung(p + " sind zuviele Bazare für die vorhandenen Kaufleute.");
      ok = false;
    }
    if (v < 1) {
      Meldung(p + " hätte größer als 0 sein müssen.");
      ok = false;
    }
    return ok;
  } else if (tag == "&SM") {
    if (Im(v, 1000, 30000)) return true;
    Meldung(p + " hätte zwischen 1000 und 30000 liegen müssen.");
  } else if (tag == "&PS") {
    if (v == 1 || v == 2 || v == 3 || v == 4 || v == 5 || v == 8 || v == 9) return true;
    Meldung(p + " ist keine Produktionsstätte.");
  } else if (tag == "&ST") {
    if (Im(v, 0, 99)) return true;
    Meldung(p + " hätte zwischen 0 und 99 liegen müssen.");
  } else if (tag == "&DZ" || tag == "&FZ") {
    if (Im(v, 0, 4)) return true;
    Meldung(p + " hätte zwischen 0 und 4 liegen müssen.");
  } else if (tag == "&TE") {
    if (Im(v, 100, 10000)) return true;
    Meldung(p + " hätte zwischen 100 und 10000 liegen müssen.");
  } else if (tag == "&TE0") {
    if (Im(v, 0, MaxTEGold)) return true;
    Meldung(p + " hätte zwischen 0 und " + Strg(MaxTEGold) + " liegen müssen.");
  } else if (tag == "&KW") {
    if (Im(v, 1, MaxKWGold)) return true;
    Meldung(p + " hätte zwischen 1 und " + Strg(MaxKWGold) + " liegen müssen.");
  } else if (tag == "&ZZ") {
    // Values beyond 32 bits are held at its bounds before the lookup; index 0 means an unknown
    // spell.
    if (ZaubiIndex(Hold32(v)) != 0) return true;
    Meldung(p + " ist ein ungültiger Zauberspruch.");
  } else if (tag == "&PH") {
    if (Im(v, 11, Prodzahl)) return true;
    Meldung(p + " ist kein mögliches B-Produkt.");
  } else if (tag == "&WZ") {
    if (Im(v, 1111, 6666)) return true;
    Meldung(p + " ist kein gültiger Rateversuch.");
  } else {
    // A tag the code does not know accepts every value.
    return true;
  }
  return false;
}

// ---- One test run --------------------------------------------------------------------

struct Testlauf {
  std::vector<CheckLine> PruefListe;
  // Indexed by tribe number from 0 to MaxspielerOg; counts survive from block to block.
  std::vector<int32_t> BefZahl = std::vector<int32_t>(MaxspielerOg + 1, 0);
  BefArrayTyp Block{};
  int sp = 0;  // the current tribe, 0 none
  // The text attribute at the start of the run, restored after a "#GM" section and at the end.
  uint8_t Attr = 7;
  // The first error code; any nonzero value ends the reading loop.
  int16_t Fehlernr = 0;
};

// Why tribe p, named by a header of the right game and turn, has no block:
// the fault is in the state, as the integrity test would name it.
void TribeFault(int p) {
  // Gives for one tribe the same lines IntegrityCheck would, e.g. "#BEF 3 12 0" ends with "nur die
  // Spieler 1 bis ...".
  platform::WriteLn("   Fehler bei Spieler " + Strg(p) + ":");
  if (p < 1 || p > Kfg.SpielerOg) {
    platform::WriteLn("   Das Spiel hat nur die Spieler 1 bis " + Strg(Kfg.SpielerOg) + ".");
    return;
  }
  const int h = spi[p].Feldnr;
  if (h == 0) {
    platform::WriteLn("   Dem Spieler ist Feld 0 zugeordnet (der Stamm ist tot).");
    return;
  }
  platform::WriteLn("   Wohnsitz des Spielers soll " + Strg(h) + " sein.");
  // A home number out of range stops here, since feld[h] would be outside the fields.
  if (h < 1 || h > Kfg.FeldOg) return;
  const int m = feld[h].Spielernr;
  platform::WriteLn(m != 0 ? "   In diesem Feld ist Spieler " + Strg(m) + " eingetragen."
                           : std::string("   In diesem Feld ist kein Spieler eingetragen."));
}

// A "#SN" line without the game number it sets.
bool SpielnummerFehlt(const std::string& line) {
  // Examples: "#SN" and "#SN -" lack the number; "#SN 7" and "#SN12" do not.
  const std::string first = LinkerTeil(line);
  if (first.rfind("#SN", 0) != 0) return false;
  if (first.size() > 3) return false;  // the number glued to it, or another keyword
  std::string number = LinkerTeil(RechterTeil(line));
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.erase(0, 1);
  return number.empty() || number[0] < '0' || number[0] > '9';
}

// A '#' line: ends the block; a header of an existing tribe opens its block.
void Kopfzeile(Testlauf& t, const std::string& line) {
  // Every '#' line, even a faulty one, closes the current block; order lines after a head that
  // opens none are not tested.
  t.sp = 0;
  // The line is upper-cased, so "#gm" matches too.
  if (line.rfind("#GM", 0) == 0) {
    platform::WriteLn("-> Nachrichten für den GM");
    platform::TextAttr = static_cast<uint8_t>(GMReportAttr);
  } else {
    platform::TextAttr = t.Attr;
  }
  if (SpielnummerFehlt(line)) {
    Meldung("#SN ohne Spielnummer.");
    t.Fehlernr = Syntaxfehler;
    return;
  }
  const int32_t next = all.Zugnr + 1;
  const std::string rest = TrimStr(line.substr(1));
  const bool lang = LangerKopf(rest);
  const std::string richtig = "   #BEF " + Strg(all.Spielnr) + " " + Strg(next) + " Spielernr";
  // A long head needs all three numbers: "#BEF 3 12" finds only 2 and is refused with the correct
  // form shown.
  if (lang && Kopfzahlen(rest).found < 3) {
    Meldung("Kopfzeile unvollständig: Spiel, Jahr und Spielernr. gehören hinein.");
    platform::WriteLn("   Richtig wäre:");
    platform::WriteLn(richtig);
    t.Fehlernr = UngueltigeSpielerNr;
    return;
  }
  // p is -1 for a wrong game or turn and 0 for a short head without a leading number, such as "#SN
  // 5", which only closes the block.
  const int16_t p = Befehlseinleitung(line, next);
  if (p >= 1 && p <= Kfg.SpielerOg && Existenz(p)) {
    t.sp = p;
    platform::WriteLn("-> Spieler " + Strg(p));
    // Only the block is cleared, not BefZahl: a tribe with two blocks has both counted toward
    // MaxZuege, while the per-code limits restart.
    t.Block = BefArrayTyp{};
  } else if (p != 0 || lang) {
    Meldung("Spieler ist tot oder Spielernr. ist ungültig.");
    // A long head that is not -1 matched game and turn, so the fault lies in the tribe data.
    if (lang && p != -1) {
      TribeFault(p);  // game and turn are right: the header is what it should be
    } else {
      platform::WriteLn("   Möglicherweise liegen auch Befehle von Spielern");
      platform::WriteLn("   vor, die für das falsche Jahr oder das falsche");
      platform::WriteLn("   Spiel gedacht sind. Richtig wäre:");
      platform::WriteLn(richtig);
    }
    t.Fehlernr = UngueltigeSpielerNr;
  }
}

// An order line of the current tribe.
void Befehlszeile(Testlauf& t, const std::string& raw) {
  std::string line = raw;
  const std::size_t semi = line.find(';');
  // Everything from ';' on is a comment.
  if (semi != std::string::npos) line.erase(semi);
  line = TrimStr(line);
  if (line.empty()) return;
  // Tested on the raw first word, before colons are stripped and case is changed.
  if (LinkerTeil(line).size() > 2) {
    Meldung("Allgemeiner Syntaxfehler.");
    t.Fehlernr = Syntaxfehler;
    return;
  }
  const std::vector<std::string> words = SplitWords(StripColons(UpString(line)));
  if (words.empty()) {  // only '.', ',' and '-' (a signature line "--")
    Meldung("Allgemeiner Syntaxfehler.");
    t.Fehlernr = Syntaxfehler;
    return;
  }
  const std::string& code = words[0];
  const CheckLine* desc = FindeCode(t.PruefListe, code);
  if (desc == nullptr) {
    Meldung("Befehl gibt es nicht.");
    t.Fehlernr = BefehlGipsNich;
    return;
  }
  // The first parameter is held at 32 bits; without one it is 0.
  const int32_t ErstParam = words.size() > 1 ? Hold32(LeadingInteger(words[1])) : 0;
  int16_t selbe = 0, selbeMitErstParam = 0;
  Befehlszahl(t.Block, code, ErstParam, selbe, selbeMitErstParam);
  const std::string limitText = desc->words.size() > 1 ? desc->words[1] : std::string();
  const int64_t limit = LeadingInteger(limitText);
  const int64_t limitErst = desc->words.size() > 2 ? LeadingInteger(desc->words[2]) : 0;
  // t.sp is at least 1 here, since FileTesting calls this only inside a block.
  int32_t& count = t.BefZahl[static_cast<std::size_t>(t.sp)];
  // The bound min(MaxZuege, BefOg) keeps count below BefOg, so the block index further down stays
  // in range.
  if (count >= std::min<int32_t>(Kfg.MaxZuege, BefOg)) {
    Meldung("Zuviele Befehle.");
    t.Fehlernr = ZuvielBefehle;
    return;
  }
  // A missing or zero limit in the table refuses every order with that code. Example: for "HB 2 1
  // …" a third HB fails here, and a second HB with the same first parameter fails below.
  if (selbe >= limit) {
    Meldung("Nicht mehr als " + limitText + " " + code + "-Befehle pro Jahr.");
    t.Fehlernr = ZuvielGleicheBefehle;
    return;
  }
  if (selbeMitErstParam >= limitErst) {
    Meldung("Erste Parameter von " + code + " müssen verschieden sein.");
    t.Fehlernr = ZuvielGleicheBefehleMitErstParam;
    return;
  }
  // The order is recorded before its parameters are tested; any later failure ends the run anyway.
  t.Block[static_cast<std::size_t>(count)] = BefArrayKomponenteTyp{code, ErstParam};
  ++count;
  // Tags are the table words from the fourth on: "HB 2 1 &LS &NR0" has 2, so "HB 345 100 7" with 3
  // parameters is refused.
  const std::size_t tags = desc->words.size() > 3 ? desc->words.size() - 3 : 0;
  if (words.size() - 1 > tags) {
    Meldung(" Zuviele Parameter.");
    t.Fehlernr = ZuvieleParameter;
    return;
  }
  // Omitted parameters are tested as 0, so "&NR1" refuses one that "&NR0" accepts.
  for (std::size_t i = 0; i < tags; ++i) {
    const bool given = i + 1 < words.size();
    const std::string p = given ? words[i + 1] : std::string("<0>");
    const int64_t v = given ? LeadingInteger(words[i + 1]) : 0;
    if (!ParameterOk(desc->words[i + 3], v, p, t.sp)) {
      t.Fehlernr = Syntaxfehler;
      return;
    }
  }
  // The turn reads each number up to the first word that is not one; more
  // than 9 digits would stop it with "ist zu groß".
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    // digits is the count of leading digits; npos, for a word of digits only, becomes the word's
    // length.
    const std::size_t digits = std::min(w.find_first_not_of("0123456789"), w.size());
    if (digits > MaxZiffern) {
      Meldung("Parameter " + w + " hat mehr als " + Strg(static_cast<int32_t>(MaxZiffern)) + " Ziffern.");
      t.Fehlernr = Syntaxfehler;
      return;
    }
    // The scan ends at the first word that is not all digits, as the turn's reading does.
    if (digits < w.size()) break;
  }
}

// A blank pauses, Esc (also after the pause) abandons.
bool Abbrechen() {
  // Does not wait when no key is pending; after a blank the next key is the one tested for Esc.
  if (!platform::KeyPressed()) return false;
  char c = 0;
  LiesZeichen(c);
  if (c == ' ') {
    platform::WriteLn("<TASTE DRÜCKEN>");
    LiesZeichen(c);
  }
  return c == Esc;
}

// The existing tribes without any accepted order.
void FehlendeBefehle(const Testlauf& t) {
  bool first = true;
  int computer = 0;
  bool computerBefehle = false;
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    if (!Existenz(sp)) continue;
    // Tribes without the Menschschalter are only counted, not named.
    const bool human = LiesSpSch(sp, Menschschalter);
    if (t.BefZahl[static_cast<std::size_t>(sp)] > 0) {
      // An order for a computer tribe raises the warning and beep at the end.
      if (!human) computerBefehle = true;
      continue;
    }
    if (first) {
      platform::WriteLn(CharStr('-', 70));
      platform::WriteLn("Befehle fehlen von...");
      first = false;
    }
    if (human)
      platform::WriteLn(Cut(FullSbnMitNr(sp, 3), kMaxPath));
    else
      ++computer;
  }
  if (computer == 1) platform::WriteLn("einem Computerstamm");
  if (computer > 1) platform::WriteLn(Strg(computer) + " Computerstämmen");
  if (computerBefehle) {
    platform::WriteLn("ACHTUNG: Es wurden auch Computerbefehle gegeben!");
    Beep();
  }
}

}  // namespace

// ---- Headers -------------------------------------------------------------------------

int16_t Befehlseinleitung(const std::string& a, int32_t ZugNr) {
  // Examples with game 3: "#bef 3/12/5" for ZugNr 12 gives 5, "#BEF 4 12 5" gives -1, "#5" gives 5
  // and "#GM" gives 0.
  if (a.empty() || a[0] != '#') return 0;
  const std::string rest = TrimStr(UpString(a.substr(1)));
  if (!LangerKopf(rest)) return Hold16(LeadingInteger(rest));
  const Kopf k = Kopfzahlen(rest);
  if (k.n[0] != all.Spielnr || k.n[1] != ZugNr) return -1;
  return Hold16(k.n[2]);
}

int16_t BefehlseinleitungSpieler(const std::string& a) {
  if (a.empty() || a[0] != '#') return 0;
  const std::string rest = TrimStr(UpString(a.substr(1)));
  if (!LangerKopf(rest)) return Hold16(LeadingInteger(rest));
  // No game or turn check, so a long head never yields -1 here.
  return Hold16(Kopfzahlen(rest).n[2]);
}

std::string GibBefehlseinleitung(int32_t sp, int32_t Zugnr, bool Bitgub) {
  // Blank-separated, a form Kopfzahlen reads back.
  return std::string(Bitgub ? "#CMP" : "#BEF") + " " + Strg(all.Spielnr) + " " + Strg(Zugnr) +
         " " + Strg(sp);
}

// ---- The syntax test ---------------------------------------------------------------

void FileTesting(const std::string& Dateiname, int16_t& Fehlernr, int32_t& FehlerhafteZeile) {
  // The outputs are set first so the early returns report cleanly.
  Fehlernr = 0;
  FehlerhafteZeile = 0;
  FileTestingAbgebrochen = false;
  Testlauf t;
  // Kopfzeile changes the attribute for "#GM"; it is put back at the end.
  t.Attr = platform::TextAttr;
  if (!PruefListeLesen(t.PruefListe)) {
    Fehlernr = PrueflisteNichtEingelesen;
    return;
  }
  platform::TextFile f;
  platform::Assign(f, Dateiname);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Fehlernr = DateiNichtZuOeffnen;
    return;
  }
  while (!platform::Eof(f) && t.Fehlernr == 0 && !FileTestingAbgebrochen) {
    const std::string raw = platform::ReadLn(f);
    // Counts every physical line, comments too, so on an error it is the failing line.
    ++FehlerhafteZeile;
    platform::WriteLn(raw);
    const std::string line = TrimStr(raw);
    // Checked before the single '#' case, which it would otherwise fall into.
    if (line.rfind("##", 0) == 0) {
      // a comment
    } else if (!line.empty() && line[0] == '#') {
      Kopfzeile(t, UpString(line));
    } else if (t.sp != 0) {
      Befehlszeile(t, line);
    }
    // Keys are polled only while no error is pending.
    if (t.Fehlernr == 0 && Abbrechen()) FileTestingAbgebrochen = true;
  }
  platform::Close(f);
  platform::IOResult();
  platform::TextAttr = t.Attr;
  Fehlernr = t.Fehlernr;
  // Missing orders are listed only when the whole file passed.
  if (Fehlernr == 0 && !FileTestingAbgebrochen) FehlendeBefehle(t);
}

// ---- The integrity test -----------------------------------------------------------

void Zeiledran(TextListe& T, const std::string& a) {
  static const std::string kVoll = "Mehr Fehler haben leider keinen Platz mehr!";
  // Once the last line is the full marker, no further line is added.
  if (T != nullptr) {
    std::string last;
    MakeStatString(T->Zeile, last);
    if (last == kVoll) return;
  }
  AppendLine(T, platform::MaxAvail() < 25000 ? kVoll : a);
}

void IntegrityCheck(bool& DatenOk) {
  DatenOk = true;
  TextListe fehler = nullptr;
  // Every finding clears DatenOk and appends all its lines.
  auto melde = [&](std::initializer_list<std::string> lines) {
    DatenOk = false;
    for (const std::string& l : lines) Zeiledran(fehler, l);
  };
  // Fields with Spielernr 0 are skipped, and spi[n] is read only for n within 1 to SpielerOg.
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    const int n = feld[f].Spielernr;
    if (n < 0 || n > Kfg.SpielerOg) {
      melde({"Fehler in Feld " + Strg(f) + ":",
             "Dort soll ein Spieler mit der Nummer " + Strg(n) + " wohnen.",
             "Dieser Fehler ist FATAL!", "Abhilfe: nur durch Editieren möglich."});
    } else if (n >= 1 && spi[n].Feldnr != f) {
      if (spi[n].Feldnr != 0)
        melde({"Fehler im Feld " + Strg(f) + ":", "Dort soll Spieler " + Strg(n) + " wohnen.",
               "Im Spielerdatensatz ist als Wohnsitz " + Strg(spi[n].Feldnr) + " angegeben.",
               "Abhilfe: Entweder Feld oder Spieler ändern."});
      else
        melde({"Fehler in Feld " + Strg(f) + ":",
               "Dort soll ein Spieler mit der Nummer " + Strg(n) + " wohnen.",
               "Dem Spieler ist aber Feld 0 zugeordnet."});
    }
  }
  // The reverse pass; one mismatch can be reported from both the field's and the tribe's side.
  for (int j = 1; j <= Kfg.SpielerOg; ++j) {
    const int h = spi[j].Feldnr;
    if (h < 0 || h > Kfg.FeldOg) {
      melde({"Fehler bei Spieler " + Strg(j) + ":", "Wohnsitz des Spielers soll " + Strg(h) + " sein.",
             "Fehler ist fatal!"});
    } else if (h >= 1 && feld[h].Spielernr != j) {
      const int m = feld[h].Spielernr;
      if (m != 0)
        melde({"Fehler bei Spieler " + Strg(j) + ":",
               "Wohnsitz des Spielers soll " + Strg(h) + " sein.",
               "In diesem Feld ist Spieler " + Strg(m) + " eingetragen.", "Wer wohnt denn nun wo?"});
      else
        melde({"Fehler bei Spieler " + Strg(j) + ":",
               "Wohnsitz des Spielers soll " + Strg(h) + " sein.",
               "In diesem Feld ist kein Spieler  eingetragen."});
    }
  }
  if (!DatenOk) Warnfenster(fehler);
  // The list is erased in every case, also when it stayed empty.
  EraseList(fehler);
}

void Warnfenster(TextListe WarnListe) {
  SetupTextListe(WarnListe);
  // Two rows are added to the line count for the window. Example: 10 lines give n = 12 and top =
  // (25 - 12) / 2 + 1 = 7, a window from row 7 to 18.
  int n = CountLines(WarnListe) + 2;
  std::string titel = "Verlassen mit Esc";
  // At 26 rows or more the window is held to the 25-row screen and the title tells how to scroll.
  if (n >= 26) {
    titel = "Blättern mit Up, Down, PgUp, PgDn; Verlassen mit Esc";
    n = 25;
  }
  Beep();
  const int top = (25 - n) / 2 + 1;
  OpenWindowHeader(1, static_cast<uint8_t>(top), 80, static_cast<uint8_t>(top + n - 1), titel);
  do {
    int32_t w = 1;
    // The list area is n - 2 rows high and at least 1; the choice in w is not used, and the loop
    // ends only on Esc.
    ChoosefromList(2, 1, 77, static_cast<uint8_t>(std::max(1, n - 2)), WarnListe, w, NoBarCursor);
  } while (!EscPressed());
  CloseWindow();
}

}  // namespace gub
