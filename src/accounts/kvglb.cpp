/*
 * Holds the shared state of the account manager and all code that reads or rewrites the accounts
 * file. Line parsers tell headers (first non-blank "#"), end lines ("*" alone), dated bookings
 * (first word starting with a digit) and balances (a signed or digit value after the last ":")
 * apart. EintragListeBilden indexes the headers, which ExistKtnr, SuccKtnr and PredKtnr walk. Each
 * pass reads the whole file into lines with KinLesen, rebuilds them in a pure function over lines,
 * and writes them back with SwapFile, which then reopens Kin at its start.
 */
#include "accounts/kvglb.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "editor/konf.h"
#include "game/dekl.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

// The path of the accounts file, set by each KinOeffnen and written over by SwapFile.
std::string InName;
platform::TextFile Kin;
// The trimmed header lines in file order, up to any header numbered 0.
std::vector<std::string> EintragListe;
int32_t MaxKtnr = 0;
// Stays 0 while the index is empty; indexed account numbers are never 0, so 0 can mean "none yet".
int32_t MinBesetztKtnr = 0;
// The smallest number from 1 upward that no indexed header uses.
int32_t MinFreiKtnr = 1;
int32_t KtnrZahl = 0;
// 0 means no game key; SchluesselFound then matches every header.
int16_t Spielschluessel = 0;
// Kept upper-case so it can be found in upper-cased lines.
std::string Suchbegriff;
Str20Typ Datum;
int32_t KinZ = 0;

namespace {

using Lines = std::vector<std::string>;

// Amounts beyond this are no fees; every value read from the file and every
// running balance is held within it, so that no sum leaves the reals.
constexpr double kMaxBetrag = 1e12;

// NaN becomes 0, and anything beyond 1e12 either way is clamped: 5e12 gives 1e12.
double Held(double x) {
  if (std::isnan(x)) return 0;
  return std::clamp(x, -kMaxBetrag, kMaxBetrag) + 0.0;  // + 0.0: no negative zero
}

std::string ProgramFile(const char* name) {
  const std::string dir = GubProgrammPfad;
  // Without a program directory, the bare file name is used.
  return dir.empty() ? name : dir + "/" + name;
}

// A run of digits only, at most five of them.
bool SmallNumber(const std::string& s, int& value) {
  // Allowing at most five digits keeps value at or below 99999, so the sum cannot overflow.
  if (s.empty() || s.size() > 5) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// A line is dated when it has at least two parts and the first part begins with a digit.
bool HatDatum(const std::string& a) { return !GibDatumZurueck(a).empty(); }

// No line inside an account is longer than a text of the passes holds;
// else the first such line is shown with its number.
bool KontozeilenPassen(const Lines& lines) {
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& a = lines[i];
    if (KontonrZeile(a)) inside = true;
    // Lines outside an account are not checked: a header turns the check on and an end line turns
    // it off. The message counts lines from 1.
    if (inside && a.size() > kMaxText) {
      Fehlermeldung(std::string(KontenDateiName) + ", Zeile " + Strg(Saturate<int32_t>(i + 1)) +
                    ": länger als " + Strg(static_cast<int32_t>(kMaxText)) +
                    " Zeichen in einem Konto. Nichts wurde geändert.");
      return false;
    }
    if (Eintragende(a)) inside = false;
  }
  return true;
}

// Reads the whole accounts file, every line whole; false (shown) when it
// cannot be read or a line inside an account is too long.
bool KinLesen(Lines& lines) {
  if (!KinOeffnen()) {
    Diskfehler();
    return false;
  }
  lines.clear();
  platform::LineReader r;
  // Reads InName, which the KinOeffnen just above has set.
  r.Open(InName);
  std::string_view a;
  while (r.Next(a)) lines.emplace_back(a);
  // On false the caller's pass writes nothing, since SwapFile never runs.
  return !Diskfehler() && KontozeilenPassen(lines);
}

// "Unspezifizierter Zugriff - trotzdem?" when neither a game key nor a
// search text narrows a pass down; true to go on.
bool ZugriffErlaubt() {
  // A key or a search text limits a pass to the accounts it chooses; with neither, the pass
  // touches every account, so the master must confirm.
  if (Spielschluessel != 0 || !Suchbegriff.empty()) return true;
  bool ja = false;
  Zweiermenue("Unspezifizierter Zugriff - trotzdem?", "ja", "nein", ja);
  return ja;
}

// Which lines of the file lie inside an account (header to end line) and
// whether the current block is chosen by the search text or the game key.
struct BlockWahl {
  bool inside = false;
  // Whether the account now being read takes part in the pass.
  bool passt = false;       // Eintragpasst
  bool blockStart = true;   // the next non-blank line is the block's first line
  // Whether the block's first non-blank line contains Suchbegriff.
  bool firstLineHolds = false;

  // Takes note of a line before it is handled. A header inside an account
  // whose end line is missing starts a block of its own.
  void Feed(const std::string& a) {
    const bool kopf = KontonrZeile(a);
    // A header while already inside means the account before it lacked its end line, so this
    // header starts a new block and can be that block's first line.
    if (kopf && inside) blockStart = true;
    if (blockStart && !TrimStr(a).empty()) {
      blockStart = false;
      firstLineHolds =
          !Suchbegriff.empty() && UpString(a).find(Suchbegriff) != std::string::npos;
    }
    if (kopf) {
      inside = true;
      // A search text takes precedence over the key; with neither, key 0 chooses every account.
      // Example: a block of "MEIER" then "#12;3/1", with Suchbegriff "MEI", is chosen whatever its
      // keys.
      passt = Suchbegriff.empty() ? SchluesselFound(a, Spielschluessel) : firstLineHolds;
    }
  }
  void EndOfBlock() {
    inside = false;
    passt = false;
    blockStart = true;
  }
};

// The running balance of an account: a balance sets it, a dated line
// without one adds its value, other lines add nothing.
void Fortschreiben(double& saldo, const std::string& a) {
  // Example: after a line with balance 10.00, a dated line with value -2.50 makes it 7.50.
  if (Saldoposition(a) > 0) {
    saldo = GibSaldoZurueck(a);
  } else if (HatDatum(a)) {
    saldo = Held(saldo + ZeilenWert(a));
  }
}

// ---- The passes over the lines -------------------------------------------------

Lines AlteEintraegeOhne(const Lines& in, const std::string& bis) {
  Lines out;
  BlockWahl wahl;
  // A booking of this account was kept. Undated lines (remarks, reminders)
  // do not count: the last booking, which carries the balance, must stay.
  bool geschrieben = false;
  bool verworfen = false;
  std::string letzte;        // the last booking dropped from this account
  auto kontoSchliessen = [&] {
    // When every booking of the account was dropped, the last one dropped comes back at the close,
    // just before the end line, so the account keeps its last balance.
    if (wahl.inside && !geschrieben && verworfen) out.push_back(letzte);
    geschrieben = false;
    verworfen = false;
  };
  for (const std::string& a : in) {
    if (Eintragende(a)) {
      kontoSchliessen();
      out.push_back(a);
      wahl.EndOfBlock();
      continue;
    }
    // A header inside an account whose end line is missing closes it.
    if (KontonrZeile(a)) kontoSchliessen();
    wahl.Feed(a);
    if (KontonrZeile(a)) {
      out.push_back(a);
    } else if (wahl.inside && wahl.passt && VglDatum(GibDatumZurueck(a), bis)) {
      letzte = a;
      verworfen = true;
    } else {
      out.push_back(a);
      if (wahl.inside && HatDatum(a)) geschrieben = true;
    }
  }
  // Closes an account when the file ends without its end line.
  kontoSchliessen();
  return out;
}

Lines MitSalden(const Lines& in) {
  Lines out;
  BlockWahl wahl;
  double saldo = 0;
  for (const std::string& line : in) {
    if (Eintragende(line)) {
      // End lines of chosen accounts are trimmed like their other lines.
      out.push_back(wahl.inside && wahl.passt ? TrimStr(line) : line);
      wahl.EndOfBlock();
      continue;
    }
    wahl.Feed(line);
    if (!wahl.inside || !wahl.passt) {
      out.push_back(line);
      continue;
    }
    std::string a = TrimStr(line);
    if (KontonrZeile(a)) {
      // The running balance of each account starts at 0.
      saldo = 0;
    } else if (Saldoposition(a) > 0) {
      saldo = GibSaldoZurueck(a);
    } else if (HatDatum(a)) {
      saldo = Held(saldo + ZeilenWert(a));
      // The ":" makes Saldoposition read the appended figure as the line's balance on later
      // passes. Example: a balance of 10 and a line value of -2.50 append ":" and 7.50.
      if (a.back() != ':') a += ":";
      a += " " + StrReal(saldo, 6, 2);
    }
    out.push_back(a);
  }
  return out;
}

Lines MitBuchung(const Lines& in, bool NrIstSpiel, int32_t Nr, const std::string& Zeilentext,
                 double Betrag) {
  Lines out;
  bool inside = false, gewaehlt = false;
  double saldo = 0;
  for (const std::string& a : in) {
    if (Eintragende(a)) {
      if (inside && gewaehlt) {
        // The booking goes in just before the end line, so an account without an end line gets
        // none. It carries today's date, the text, the signed amount and, after ":", the new
        // balance: a balance of 7.50 and an amount of -2 write 5.50.
        out.push_back(HeutigesDatum() + " " + Zeilentext + (Betrag >= 0 ? " +" : " ") +
                      StrReal(Betrag, 4, 2) + ": " + StrReal(Held(saldo + Betrag), 6, 2));
      }
      inside = false;
    } else if (KontonrZeile(a)) {
      inside = true;
      // With NrIstSpiel, Nr is a game key, saturated to int16_t; otherwise it is an account
      // number, and 0 chooses no account.
      gewaehlt = NrIstSpiel ? SchluesselFound(a, Saturate<int16_t>(Nr))
                            : Nr != 0 && Kontonummer(a) == Nr;
      saldo = 0;
    } else if (inside) {
      Fortschreiben(saldo, a);
    }
    out.push_back(a);
  }
  return out;
}

// The first pass of the reminders: the undated lines of the key's accounts go.
Lines OhneUndatierte(const Lines& in, int16_t key) {
  Lines out;
  bool inside = false, gewaehlt = false;
  for (const std::string& a : in) {
    if (Eintragende(a)) {
      inside = false;
    } else if (KontonrZeile(a)) {
      inside = true;
      gewaehlt = SchluesselFound(a, key);
    } else if (inside && gewaehlt && !HatDatum(a)) {
      continue;
    }
    out.push_back(a);
  }
  return out;
}

Lines MitMahnungen(const Lines& in, int16_t key, const std::string& Zeilentext, double Betrag) {
  Lines out;
  bool inside = false, gewaehlt = false;
  double saldo = 0;
  for (const std::string& a : in) {
    if (Eintragende(a)) {
      // Only a balance strictly below Betrag gets a reminder: with Betrag 10, a balance of 7.50
      // gets the text and 10.00 does not. The text goes just before the end line.
      if (inside && gewaehlt && saldo < Betrag) out.push_back(Zeilentext);
      inside = false;
    } else if (KontonrZeile(a)) {
      inside = true;
      gewaehlt = SchluesselFound(a, key);
      saldo = 0;
    } else if (inside) {
      Fortschreiben(saldo, a);
    }
    out.push_back(a);
  }
  return out;
}

}  // namespace

// ---- State ---------------------------------------------------------------------

std::string KontenDatei() { return ProgramFile(KontenDateiName); }
std::string KontenTmpDatei() { return ProgramFile(KontenTmpName); }

bool KinOeffnen() {
  InName = KontenDatei();
  platform::Assign(Kin, InName);
  platform::Reset(Kin);
  // Success means the file is open for reading from its start.
  return Kin.mode == platform::TextFile::Mode::Input;
}

void ResetKvGlb() {
  // Puts every global back to its initial value, closing Kin when it is open.
  if (Kin.mode != platform::TextFile::Mode::Closed) platform::Close(Kin);
  platform::IOResult();
  Kin.name.clear();
  InName.clear();
  EintragListe.clear();
  MaxKtnr = 0;
  MinBesetztKtnr = 0;
  MinFreiKtnr = 1;
  KtnrZahl = 0;
  Spielschluessel = 0;
  Suchbegriff.clear();
  Datum = "";
  KinZ = 0;
}

// ---- Line parsers --------------------------------------------------------------

bool Eintragende(std::string_view a) { return TrimView(a) == "*"; }

bool KontonrZeile(std::string_view a) {
  const std::string_view t = TrimView(a);
  // Only the first non-blank character counts: "  #12" is a header.
  return !t.empty() && t[0] == '#';
}

int32_t Kontonummer(const std::string& a) {
  // Reads the digits after the first "#", skipping blanks and saturating at INT32_MAX: "# 42;3/1"
  // gives 42, and no digits give 0.
  const std::size_t hash = a.find('#');
  if (hash == std::string::npos) return 0;
  std::size_t i = a.find_first_not_of(' ', hash + 1);
  int64_t n = 0;
  for (; i < a.size() && a[i] >= '0' && a[i] <= '9'; ++i) {
    n = std::min<int64_t>(n * 10 + (a[i] - '0'), INT32_MAX);
  }
  return static_cast<int32_t>(n);
}

std::string GibDatumZurueck(const std::string& a) {
  const std::string t = TrimStr(a);
  // With fewer than two parts the line is not dated, so a lone number is no date.
  if (AnzTeile(t) < 2) return std::string();
  std::string first = LinkerTeil(t);
  return (first[0] >= '0' && first[0] <= '9') ? first : std::string();
}

int Saldoposition(const std::string& a) {
  // Gives the 0-based position just after the last ":", or 0. The result is 0 when the ":" ends
  // the line, when the text before the first ":" is "BEM", or when what follows the last ":" does
  // not start with a sign or a digit. Example: "Zug -3: 17.00" has its last ":" at index 6 and
  // gives 7.
  const std::size_t last = a.rfind(':');
  if (last == std::string::npos || last + 1 == a.size()) return 0;
  if (UpString(TrimStr(a.substr(0, a.find(':')))) == "BEM") return 0;
  const std::string rest = TrimStr(a.substr(last + 1));
  if (rest.empty()) return 0;
  const char c = rest[0];
  if (c != '+' && c != '-' && (c < '0' || c > '9')) return 0;
  return static_cast<int>(last) + 1;
}

double GibSaldoZurueck(const std::string& a) {
  const int p = Saldoposition(a);
  if (p == 0) return 0;
  return Held(RealStringWert(TrimStr(a.substr(static_cast<std::size_t>(p)))));
}

std::string ZipSaldo(const std::string& a) {
  const int p = Saldoposition(a);
  // p - 1 is the ":" itself, so "Zug -3: 17.00" becomes "Zug -3".
  if (p == 0) return a;
  return TrimStr(a.substr(0, static_cast<std::size_t>(p - 1)));
}

namespace {

// A "+" or "-" at i that a digit follows.
bool VorzeichenZiffer(const std::string& a, std::size_t i) {
  // A bare digit is not a value: "+7" and "-7" count, "7" does not.
  return i + 1 < a.size() && (a[i] == '+' || a[i] == '-') && a[i + 1] >= '0' && a[i + 1] <= '9';
}

}  // namespace

int WertPosition(const std::string& a) {
  // The last word is tried first, then the first sign-and-digit pair anywhere; the result is
  // 1-based, and 0 means none. Example: in "Zug -3" the last word starts at index 4, giving 5.
  const std::size_t ende = a.find_last_not_of(Blank);
  if (ende != std::string::npos) {
    const std::size_t blank = a.find_last_of(Blank, ende);
    const std::size_t wort = blank == std::string::npos ? 0 : blank + 1;
    if (VorzeichenZiffer(a, wort)) return static_cast<int>(wort) + 1;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (VorzeichenZiffer(a, i)) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string ZipSaldoUndWert(const std::string& a) {
  const std::string s = ZipSaldo(a);
  const int p = WertPosition(s);
  // Example: "Zug -3" becomes "Zug ".
  return p == 0 ? s : s.substr(0, static_cast<std::size_t>(p - 1));
}

// The balance is cut off first so that its figure is never taken as the line's value; a value
// without a sign gives 0.
double ZeilenWert(const std::string& a) {
  const std::string s = RechterTeil(ZipSaldo(a));
  const int p = WertPosition(s);
  if (p == 0) return 0;
  return Held(RealStringWert(s.substr(static_cast<std::size_t>(p - 1))));
}

std::string ExpandKtZeile(const std::string& a, int Breite) {
  // Lines without a balance are shown as they are.
  if (Saldoposition(a) == 0) return a;
  const int w = std::max(Breite, 45);
  const std::string datum = GibDatumZurueck(a);
  std::string text = datum.empty() ? ZipSaldoUndWert(a)
                                   : LeadingBlanks(datum, 8) + "  " +
                                         RechterTeil(ZipSaldoUndWert(a));
  // The text column is w - 30 wide, which is 45 at width 75. Longer text ends in "...", shorter
  // text is padded, and the value (10 columns) and the balance (13 columns) follow.
  const std::size_t platz = static_cast<std::size_t>(w - 30);
  if (text.size() > platz) {
    text = text.substr(0, platz - 3) + "...";
  } else {
    text.resize(platz, ' ');
  }
  auto signiert = [](double x) { return (x < 0 ? "-" : "+") + StrReal(std::fabs(x), 0, 2); };
  const std::string s = ZipSaldo(a);
  // A line with no signed value gets a blank value column instead of +0.00.
  const bool hatWert = WertPosition(RechterTeil(s)) > 0;
  text += hatWert ? LeadingBlanks(signiert(ZeilenWert(a)), 10) : std::string(10, ' ');
  text += LeadingBlanks(signiert(GibSaldoZurueck(a)), 13);
  return Cut(text);
}

std::string MahntextFehler(const std::string& Zeilentext) {
  // Each check matches a parser above, so a later pass never reads a reminder line as a header, an
  // end line, a booking or a balance; an empty result means the text is accepted.
  if (KontonrZeile(Zeilentext)) {
    return "Der Mahntext darf nicht mit \"#\" beginnen: so beginnt ein Kontokopf. "
           "Bitte anders beginnen.";
  }
  if (Eintragende(Zeilentext)) {
    return "Der Mahntext darf nicht \"*\" allein sein: so endet ein Konto.";
  }
  if (HatDatum(Zeilentext)) {
    return "Der Mahntext darf nicht mit einer Ziffer beginnen: so beginnt eine Buchung "
           "mit ihrem Datum. Bitte mit einem Wort beginnen.";
  }
  if (Saldoposition(Zeilentext) > 0) {
    return "Im Mahntext darf hinter dem letzten \":\" kein \"+\", \"-\" und keine Ziffer "
           "folgen: so folgt dort ein Kontostand. Bitte den \":\" weglassen.";
  }
  return std::string();
}

// ---- Dates and keys ------------------------------------------------------------

void InterpretiereDatum(const std::string& a, int16_t& t, int16_t& m, int16_t& j) {
  // All three stay 0 unless the whole text parses, so t == 0 marks a bad date.
  t = m = j = 0;
  const std::string s = Cut(TrimStr(a), 20);
  const std::size_t p1 = s.find('.');
  if (p1 == std::string::npos) return;
  const std::size_t p2 = s.find('.', p1 + 1);
  if (p2 == std::string::npos) return;
  int tag = 0, monat = 0, jahr = 0;
  if (!SmallNumber(s.substr(0, p1), tag) || !SmallNumber(s.substr(p1 + 1, p2 - p1 - 1), monat) ||
      !SmallNumber(s.substr(p2 + 1), jahr)) {
    return;
  }
  if (tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr > 99) return;
  t = static_cast<int16_t>(tag);
  m = static_cast<int16_t>(monat);
  j = static_cast<int16_t>(jahr);
}

bool VglDatum(const std::string& a, const std::string& b) {
  int16_t ta, ma, ja, tb, mb, jb;
  InterpretiereDatum(a, ta, ma, ja);
  InterpretiereDatum(b, tb, mb, jb);
  // If either date cannot be read, the result is "not earlier".
  if (ta == 0 || tb == 0) return false;
  // Years 80 to 99 are taken as 19xx and 0 to 79 as 20xx, so year 99 sorts before year 05.
  auto jahrhundert = [](int16_t j) { return j >= 80 ? 1900 + j : 2000 + j; };
  const int ya = jahrhundert(ja), yb = jahrhundert(jb);
  if (ya != yb) return ya < yb;
  if (ma != mb) return ma < mb;
  return ta < tb;
}

std::string HeutigesDatum() {
  const platform::DateTime now = platform::Now();
  // The year has two digits with a leading zero, the form InterpretiereDatum reads back.
  return Strg(now.day) + "." + Strg(now.month) + "." + StrgNull(now.year % 100, 2);
}

bool SchluesselFound(const std::string& a, int16_t key) {
  if (!KontonrZeile(a)) return false;
  // Key 0 matches any header.
  if (key == 0) return true;
  const std::size_t semi = a.find(';');
  // Keys are looked for after the first ";", or in the whole line when it has none.
  const std::string keys = TrimStr(semi == std::string::npos ? a : a.substr(semi + 1));
  const std::string muster = Strg(key) + "/";
  for (std::size_t p = keys.find(muster); p != std::string::npos; p = keys.find(muster, p + 1)) {
    if (p == 0) return true;
    const char vor = keys[p - 1];
    // A match counts only at the start or after a character that is neither a digit nor "/". For
    // key 3, "13/1 3/2" matches at its second "3/", while "13/" or "5/3/" alone would not.
    if ((vor < '0' || vor > '9') && vor != '/') return true;
  }
  return false;
}

std::string BiszurKontonrzeile(platform::TextFile& f) {
  while (!Eof(f)) {
    const std::string a = platform::ReadLn(f);
    // A header always holds "#", so an empty result can only mean the end of the file.
    if (KontonrZeile(a)) return TrimStr(a);
  }
  return std::string();
}

// ---- Index ---------------------------------------------------------------------

void EintragListeBilden() {
  EintragListe.clear();
  if (KinOeffnen()) {
    for (;;) {
      const std::string a = BiszurKontonrzeile(Kin);
      if (a.empty()) break;
      // A header numbered 0 stops the index with a message, and the headers after it are not
      // indexed.
      if (Kontonummer(a) == 0) {
        Fehlermeldung("Kontonummer 0 gefunden. Würg!");
        break;
      }
      EintragListe.push_back(a);
    }
  } else {
    Diskfehler();
  }
  KtnrZahl = static_cast<int32_t>(EintragListe.size());
  MaxKtnr = 0;
  MinBesetztKtnr = 0;
  std::set<int32_t> belegt;
  for (const std::string& a : EintragListe) {
    const int32_t n = Kontonummer(a);
    belegt.insert(n);
    MaxKtnr = std::max(MaxKtnr, n);
    MinBesetztKtnr = MinBesetztKtnr == 0 ? n : std::min(MinBesetztKtnr, n);
  }
  // Example: with 1, 2 and 4 in use, the result is 3.
  MinFreiKtnr = 1;
  while (belegt.count(MinFreiKtnr) != 0) ++MinFreiKtnr;
}

namespace {

bool Zaehlt(const std::string& kopf, bool Schluesselsuche) {
  return !Schluesselsuche || SchluesselFound(kopf, Spielschluessel);
}

// The number of the first counting header after (schritt 1) or before
// (schritt -1) the one numbered Ktnr; 0 when there is none.
int32_t Nachbarkonto(int32_t Ktnr, bool Schluesselsuche, int schritt) {
  const int n = static_cast<int>(EintragListe.size());
  int i = schritt > 0 ? 0 : n - 1;
  // The search for Ktnr starts at the end the step leaves from, so for a duplicated number Succ
  // starts after its first header and Pred before its last.
  while (i >= 0 && i < n && Kontonummer(EintragListe[static_cast<std::size_t>(i)]) != Ktnr) {
    i += schritt;
  }
  // A number that is not in the index has no neighbour.
  if (i < 0 || i >= n) return 0;
  for (i += schritt; i >= 0 && i < n; i += schritt) {
    const std::string& a = EintragListe[static_cast<std::size_t>(i)];
    if (Zaehlt(a, Schluesselsuche)) return Kontonummer(a);
  }
  return 0;
}

}  // namespace

bool ExistKtnr(int32_t Ktnr, bool Schluesselsuche) {
  return std::any_of(EintragListe.begin(), EintragListe.end(), [&](const std::string& a) {
    return Kontonummer(a) == Ktnr && Zaehlt(a, Schluesselsuche);
  });
}

int32_t SuccKtnr(int32_t Ktnr, bool Schluesselsuche) {
  return Nachbarkonto(Ktnr, Schluesselsuche, 1);
}

int32_t PredKtnr(int32_t Ktnr, bool Schluesselsuche) {
  return Nachbarkonto(Ktnr, Schluesselsuche, -1);
}

// ---- Passes --------------------------------------------------------------------

bool SwapFile(const Lines& neu) {
  platform::TextFile Kout;
  // Writes over InName, which the caller's KinLesen has set.
  platform::Assign(Kout, InName);
  Kout.keepBackup = true;
  platform::Rewrite(Kout);
  for (const std::string& a : neu) platform::WriteLn(Kout, a);
  platform::Close(Kout);
  // The result reports only the write; Kin is reopened at its start either way for the passes and
  // the viewer that follow.
  const bool ok = !Diskfehler();
  if (!KinOeffnen()) Diskfehler();
  return ok;
}

bool AlteEintraegeLoeschen() {
  OpenWindowHeader(1, 12, 80, 14, "Einträge ab ... (und der letzte Eintrag) bleiben erhalten");
  platform::Write("Datum eingeben, bis vor dem gelöscht werden soll: ");
  // Datum keeps the typed date as the default for the next run.
  ReadStr(Datum, 8);
  CloseWindow();
  if (EscPressed()) return false;
  int16_t t, m, j;
  InterpretiereDatum(Datum, t, m, j);
  if (t == 0) {
    Fehlermeldung("Kein korrektes Datum! Syntax ist TT.MM.JJ.");
    return false;
  }
  if (!ZugriffErlaubt()) return false;
  Lines lines;
  // The date and the confirmation come before any reading, so Esc, a bad date or a refusal leaves
  // the file untouched.
  return KinLesen(lines) && SwapFile(AlteEintraegeOhne(lines, Datum));
}

bool Aufsummieren() {
  if (!ZugriffErlaubt()) return false;
  Lines lines;
  return KinLesen(lines) && SwapFile(MitSalden(lines));
}

bool Abzug(bool NrIstSpiel, int32_t Nr, const std::string& Zeilentext, double Betrag) {
  Lines lines;
  // Books without asking ZugriffErlaubt, and the amount is clamped before it is written.
  return KinLesen(lines) && SwapFile(MitBuchung(lines, NrIstSpiel, Nr, Zeilentext, Held(Betrag)));
}

bool Mahnungen(int16_t key, const std::string& Zeilentext, double Betrag) {
  // Checked again here because a caller may pass any text.
  if (const std::string fehler = MahntextFehler(Zeilentext); !fehler.empty()) {
    Fehlermeldung(fehler);
    return false;
  }
  Lines lines;
  return KinLesen(lines) &&
         SwapFile(MitMahnungen(OhneUndatierte(lines, key), key, Zeilentext, Held(Betrag)));
}

void KontenZaehlen() {
  if (!KinOeffnen()) {
    Diskfehler();
    return;
  }
  int32_t n = 0;
  for (std::string a = BiszurKontonrzeile(Kin); !a.empty(); a = BiszurKontonrzeile(Kin)) {
    // With key 0 every header counts; the count is shown in the message window.
    if (SchluesselFound(a, Spielschluessel)) ++n;
  }
  Fehlermeldung(Strg(n) + " Konten.");
}

}  // namespace gub
