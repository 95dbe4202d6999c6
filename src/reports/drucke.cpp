/*
 * Builds a tribe's turn report section by section from the game state, the turn's orders file, the
 * message file and the accounts file. GubbefsDLaden splits the orders file into blocks under
 * normalised headings and indexes them by their leading words. MdLaden sorts message lines into
 * lists by recipient, and the accounts file is read on first use and indexed by game marks. Drucke
 * runs each section whose switch is on, in a fixed order, stops once Druckbreak is set, and swaps
 * a tribe's own printer settings in for its report. Between DruckdurchlaufBeginnen and
 * DruckdurchlaufBeenden, the sections wrapped in EinmalProLauf are built once per layout and then
 * replayed.
 */
#include "reports/drucke.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "accounts/kvglb.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/prvar.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "game/verwalt.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "reports/endtab.h"
#include "reports/print.h"
#include "reports/stammdat.h"
#include "reports/uebersicht.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

// The sections that read the message file (MeldOffen) or the orders file (GubbefsDOffen) run only
// while these are set, and DruckdateienVergessen clears both.
bool MeldOffen = false;
bool GubbefsDOffen = false;
// The deadline printed in the title. Titel asks for it once while it is empty and the game runs,
// and replaces it with "(Entfällt)" once the game is over.
std::string ZAT;
bool ZATGefragt = false;
// Set when creating or closing the tribe's administration file gives a disk error. Drucke and
// Verwaltungsdatei reset it at their start.
bool VerwaltungsdateiGescheitert = false;

namespace {

// Control words of the report texts.
const std::string FT = "\x1C" "FT", ft = "\x1C" "ft";
const std::string UN = "\x1C" "UN", un = "\x1C" "un";
const std::string BR = "\x1C" "BR", br = "\x1C" "br";

// Keys of the message lists: AlleEmpfaenger for the lines of "Aus aller Welt", GMEmpfaenger for
// the game master's report. Both are below kListenNachNummer, so they live in the vector.
constexpr int32_t AlleEmpfaenger = 9999;
constexpr int32_t GMEmpfaenger = 9998;
constexpr std::size_t kIndexWoerter = 6;  // headings are indexed by up to this many words

// ---- The turn's files as read ----

// The lines of a text as the print step reads the orders and message
// files: each cut to 255, comment lines skipped, comment lines at the end
// read as one empty line.
struct Zeilenleser {
  platform::LineSplitter zeilen;
  bool kommentar = false;  // comment lines since the last line given

  // Gives each non-comment line. If the text ends after one or more comment lines, it gives one
  // extra empty line. For example, a line "a" followed by two comment lines yields "a", then "",
  // then false.
  bool Naechste(std::string_view& z) {
    while (zeilen.Next(z)) {
      z = z.substr(0, kMaxText);
      kommentar = z.substr(0, 2) == Kommentar;
      if (!kommentar) return true;
    }
    // Clearing kommentar here makes the call after the trailing empty line return false.
    if (!kommentar) return false;
    kommentar = false;
    z = {};
    return true;
  }
};

// ---- The orders file in blocks ----

struct Befehlsblock {
  std::string Kopf;                       // the heading, normalised and in capitals
  std::vector<std::string_view> Zeilen;   // the lines up to the next heading, trimmed
};

// Block lines are views into this mapping. GubbefsDLaden and DruckdateienVergessen therefore clear
// Bloecke and Kopfindex together with replacing or closing it.
platform::MappedFile Befehlsdatei;  // the blocks' lines are pieces of it
std::vector<Befehlsblock> Bloecke;
// The first k words of every heading (k = 1..kIndexWoerter) → its blocks.
std::unordered_map<std::string, std::vector<std::size_t>> Kopfindex;

// ---- The message file per recipient ----

platform::MappedFile Meldungsdatei;
using Meldungsliste = std::vector<std::string_view>;  // pieces of Meldungsdatei, in file order
// The lists of recipients 0..9999 (the tribes, the game master, all) by
// number, those of other numbers in a map.
constexpr int64_t kListenNachNummer = 10000;
// Holds 10000 lists after MdLaden and is empty before, which EuerBeraterBerichtet checks before it
// looks anything up.
std::vector<Meldungsliste> Meldungen;
std::unordered_map<int64_t, Meldungsliste> WeitereMeldungen;

// Negative numbers and numbers from 10000 upward go to the map. operator[] creates an empty list
// for a number not seen before.
Meldungsliste& MeldungenAn(int64_t r) {
  return r >= 0 && r < kListenNachNummer ? Meldungen[static_cast<std::size_t>(r)]
                                         : WeitereMeldungen[r];
}

// ---- The accounts file ----

struct Kontenstand {
  // geladen means KontenLaden has run, even if opening failed, so a missing file is tried only
  // once until KontenVergessen. offen means the file opened.
  bool geladen = false;
  bool offen = false;
  platform::MappedFile Datei;  // the entries' lines are pieces of it
  std::vector<std::string_view> Zeilen;  // the entries' lines, each without its end line
  // Each entry is a half-open range of indices into Zeilen.
  std::vector<std::pair<std::size_t, std::size_t>> Eintraege;  // first line, behind the last
  // emplace keeps the first entry for a mark that appears in several entries.
  std::unordered_map<std::string, std::size_t> Index;   // game mark "g/sp" → first entry
};
Kontenstand Konten;

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// RechterTeil, as a piece of z.
std::string_view RechterTeilVon(std::string_view z) {
  // Gives what follows the first blank of the trimmed line, without leading blanks. For example,
  // "12   Der Text" gives "Der Text". A line without a blank gives an empty view. MdLaden uses
  // this to drop the recipient number.
  z = TrimView(z);
  const std::size_t p = z.find(' ');
  if (p == std::string_view::npos) return {};
  z.remove_prefix(p);
  return z.substr(z.find_first_not_of(' '));
}

// The game marks "a/b" of a line that have neither a digit nor '/'
// directly before or after them.
std::vector<std::string_view> Spielmarken(std::string_view z) {
  std::vector<std::string_view> marken;
  std::size_t i = 0;
  while (i < z.size()) {
    // A digit starts a mark only when the character before it is neither a digit nor '/'. In
    // "12/345/6" the trailing '/' rejects "12/345", and "6" follows a '/', so no mark is found;
    // "Konto 3/17:" gives "3/17".
    if (!Ziffer(z[i]) || (i > 0 && (Ziffer(z[i - 1]) || z[i - 1] == '/'))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < z.size() && Ziffer(z[j])) ++j;
    if (j < z.size() && z[j] == '/' && j + 1 < z.size() && Ziffer(z[j + 1])) {
      std::size_t k = j + 1;
      while (k < z.size() && Ziffer(z[k])) ++k;
      if (k == z.size() || (!Ziffer(z[k]) && z[k] != '/')) marken.push_back(z.substr(i, k - i));
      // Jumping past the whole mark keeps its second number from being taken as the start of
      // another mark.
      i = k;
    } else {
      i = j;
    }
  }
  return marken;
}

// Reads the accounts file once. A line for which Eintragende holds closes the current entry and is
// not kept. Only lines for which KontonrZeile holds add their game marks to the index, each
// pointing at the entry being read.
void KontenLaden() {
  Konten = Kontenstand{};
  Konten.geladen = true;
  if (!Konten.Datei.Open(KontenDatei())) {
    // Konten stays loaded but not open, so each later KontenEintrag reports the failure without
    // trying to open the file again.
    platform::IOResult();
    return;
  }
  Konten.offen = true;
  Konten.Zeilen.reserve(Konten.Datei.Bytes().size() / 16);  // lines are rarely shorter
  std::size_t anfang = 0;  // the first line of the entry being read
  platform::LineSplitter zeilen(Konten.Datei.Bytes());
  std::string_view z;
  while (zeilen.Next(z)) {
    z = z.substr(0, kMaxText);
    if (Eintragende(z)) {
      // An end line with no lines since the previous one gives an empty entry.
      Konten.Eintraege.emplace_back(anfang, Konten.Zeilen.size());
      anfang = Konten.Zeilen.size();
      continue;
    }
    if (KontonrZeile(z)) {
      // Eintraege.size() is the number the current entry will get when it is closed.
      for (std::string_view m : Spielmarken(z)) Konten.Index.emplace(m, Konten.Eintraege.size());
    }
    Konten.Zeilen.push_back(z);
  }
  // A last entry without an end line is still kept.
  if (anfang < Konten.Zeilen.size()) Konten.Eintraege.emplace_back(anfang, Konten.Zeilen.size());
}

// The lines of tribe sp's entry of the accounts file; none when it has no
// entry (an entry has at least its account line). A file that cannot be
// opened is shown.
std::span<const std::string_view> KontenEintrag(int32_t g, int32_t sp) {
  if (!Konten.geladen) KontenLaden();
  if (!Konten.offen) {
    Fehlermeldung("Kann " + KontenDatei() + " nicht öffnen.");
    return {};
  }
  // The key is the game number, '/', and the tribe number. For example, g=12 and sp=5 look up
  // "12/5", as Spielmarken found it in an account-number line.
  const auto it = Konten.Index.find(Strg(g) + "/" + Strg(sp));
  if (it == Konten.Index.end()) return {};
  const auto [erste, ende] = Konten.Eintraege[it->second];
  return std::span<const std::string_view>(Konten.Zeilen).subspan(erste, ende - erste);
}

// A remark line: its first word (up to a blank or ':') in capitals is
// "BEM"; Text gets what follows the word and its separator, trimmed.
bool Bemerkung(std::string_view zeile, std::string& Text) {
  // p is the earlier of the first blank and the first colon. "bem: bezahlt" gives the word "BEM"
  // and Text "bezahlt"; "BEM" alone gives an empty Text; "BEMERK x" does not match.
  const std::string_view t = TrimView(zeile);
  const std::size_t p = std::min(t.find(' '), t.find(':'));
  if (UpString(std::string(t.substr(0, p))) != "BEM") return false;
  Text = p == std::string_view::npos ? std::string() : std::string(TrimView(t.substr(p + 1)));
  return true;
}

// The printable width between the margins, capped at 75. For example, margins 5 and 100 give 75.
int Kontenbreite() {
  return std::min<int>(75, static_cast<int>(GiveRechterRand()) - GiveLinkerRand());
}

// ---- Headings ----

// The first k words of a text with single blanks.
std::string ErsteWorte(const std::string& s, std::size_t k) {
  // Expects single blanks, as normalised headings have. "#M 12 GM" with k=2: pos goes 2, then 3,
  // then 5, giving "#M 12". A text with fewer than k words is returned whole.
  std::size_t pos = 0;
  for (std::size_t n = 0; n < k; ++n) {
    pos = s.find(' ', pos);
    if (pos == std::string::npos) return s;
    if (n + 1 < k) ++pos;
  }
  return s.substr(0, pos);
}

// The key must be a prefix that ends on a word boundary: "#M 1" matches "#M 1" and "#M 1 GM" but
// not "#M 12".
bool KopfPasst(const std::string& kopf, const std::string& key) {
  return kopf.compare(0, key.size(), key) == 0 &&
         (kopf.size() == key.size() || kopf[key.size()] == ' ');
}

// The blocks whose heading matches key, in file order.
std::vector<std::size_t> PassendeBloecke(const std::string& key) {
  // A key of single-blank-separated words with no outer blanks and at most six words has the same
  // form as an index key made by ErsteWorte, so the index gives exactly the KopfPasst matches. Its
  // lists are already in file order. Any other key is matched by scanning every heading.
  const bool einfach = !key.empty() && key.front() != ' ' && key.back() != ' ' &&
                       key.find("  ") == std::string::npos &&
                       AnzTeile(key) <= kIndexWoerter;
  if (einfach) {
    const auto it = Kopfindex.find(key);
    return it == Kopfindex.end() ? std::vector<std::size_t>() : it->second;
  }
  std::vector<std::size_t> treffer;
  for (std::size_t b = 0; b < Bloecke.size(); ++b) {
    if (KopfPasst(Bloecke[b].Kopf, key)) treffer.push_back(b);
  }
  return treffer;
}

bool Spielernummer(int64_t n) { return n >= 1 && n <= Kfg.SpielerOg; }

// A word as a tribe number; 0 when it is none.
int64_t Nummer(const std::string& wort) {
  // A word that does not start with a digit gives 0, so GM or other names never count as senders.
  return wort.empty() || !Ziffer(wort[0]) ? 0 : LeadingInteger(wort);
}

// The sender of a message block: a tribe number, or "L" and a field number
// for that field's home tribe; 0 for none.
int64_t Absender(const std::string& wort) {
  // "L" and a digit names a field, and the sender is that field's Spielernr. For example, "L7"
  // gives feld[7].Spielernr. Field numbers outside 1..FeldOg give 0.
  if (wort.size() > 1 && wort[0] == 'L' && Ziffer(wort[1])) {
    const int64_t f = LeadingInteger(wort.substr(1));
    return f >= 1 && f <= Kfg.FeldOg ? feld[f].Spielernr : 0;
  }
  return Nummer(wort);
}

// Chooses the line printed before a message block's first line and returns true when one applies.
// In "#M" and "#MV" headings the third word is the sender, and "anonym" is used only for "#MV".
// "#GM" headings take the sender from the last word. "#A" uses Alltrenner only when it is
// non-empty. "#MC" names a sender only when the heading has exactly three words.
bool HatSenderzeile(const std::string& H, std::string& zeile) {
  const std::string letztes = LetzterTeil(H);
  if (H.find("#MV ") != std::string::npos || H.find("#M ") != std::string::npos) {
    const int64_t s = Absender(MittelTeil(H, 3));
    if (Spielernummer(s)) {
      zeile = FT + "Von " + FullSbnMitNr(static_cast<int32_t>(s), 3) + ": " + ft;
    } else if (letztes == "GM") {
      zeile = FT + "Vom GM: " + ft;
    } else if (H.find("#MV ") != std::string::npos) {
      zeile = FT + "Von anonym: " + ft;
    } else {
      zeile = FT + ft;
    }
    return true;
  }
  if (H.rfind("#GM", 0) == 0) {
    const int64_t s = Nummer(letztes);
    zeile = Spielernummer(s) ? ">>> Von " + FullSbnMitNr(static_cast<int32_t>(s), 3) + ": "
                             : std::string(">>> Von anonym:");
    return true;
  }
  if (H == "#A") {
    zeile = Kfg.Alltrenner;
    return !Kfg.Alltrenner.empty();
  }
  if (H.find("#MC ") != std::string::npos) {
    const int64_t s = AnzTeile(H) == 3 ? Nummer(letztes) : 0;
    if (Spielernummer(s)) {
      zeile = FT + "Von " + FullSbnMitNr(static_cast<int32_t>(s), 3) + ": " + ft;
    } else {
      zeile = FT + (letztes == "GM" ? "Vom GM: " : "Von anonym: ") + ft;
    }
    return true;
  }
  return false;
}

// ---- Sections built once per print run ----

// What the lines of such a section depend on besides the game.
struct Drucklayout {
  // Everything that changes a shared section's lines besides the game: margins, narrow margin,
  // page length, medium, modem output and frame style.
  uint16_t links = 0, rechts = 0;
  int16_t schmal = 0, zeilen = 0, medium = 0;
  bool modem = false, ascii = false;
  bool operator==(const Drucklayout&) const = default;
};

Drucklayout AktuellesLayout() {
  return {GiveLinkerRand(), GiveRechterRand(), Kfg.RechterSchmalrand, Kfg.ZeilenProSeite,
          Kfg.Medium,       Kfg.ModemDisk,     Kfg.ASCIIRahmen};
}

// The lines recorded for one section under one layout.
struct Laufteil {
  int teil = 0;
  Drucklayout layout;
  Aufnahme zeilen;
};

bool LaufAktiv = false;
std::vector<Laufteil> Laufteile;
// The strangers' blocks of the administration files: taken once per print
// run, outside a run for each file.
std::optional<Fremdbloecke> LaufFremdbloecke;

// Section teil: in a print run built once per layout and replayed.
template <typename F>
void EinmalProLauf(int teil, F bauen) {
  // Outside a run the section is simply built. In a run, the first call for a given section and
  // layout records the output while building it, and later calls replay that record. A changed
  // layout records a new copy. Aufnehmen gets the record only after push_back, and recording stops
  // before the next push_back can move the vector.
  if (!LaufAktiv) {
    bauen();
    return;
  }
  const Drucklayout layout = AktuellesLayout();
  for (Laufteil& t : Laufteile) {
    if (t.teil == teil && t.layout == layout) {
      Abspielen(t.zeilen);
      return;
    }
  }
  Laufteile.push_back(Laufteil{teil, layout, {}});
  Aufnehmen(&Laufteile.back().zeilen);
  bauen();
  Aufnehmen(nullptr);
}

// ---- The general print settings, kept over a tribe's own ----

struct Druckeinstellungen {
  // The general settings, taken before a tribe's own printer driver is read so they can be put
  // back afterwards.
  KfgTyp kfg;
  std::vector<std::string> steuerliste;
  std::string stzName;
  bool imSpeicher = false;
};

Druckeinstellungen MerkeDruckeinstellungen() {
  Druckeinstellungen d;
  d.kfg = Kfg;
  TextListe t = Steuerliste;
  SetupTextListe(t);
  // The control list is read line by line through a copy, from its start after SetupTextListe.
  for (int32_t n = CountLines(t); n > 0; --n) d.steuerliste.push_back(ReadLine(t));
  d.stzName = StzName;
  d.imSpeicher = PrintKfgImSpeicher;
  return d;
}

// Puts back only the page-layout fields and the control list, not the whole Kfg, and then
// recomputes the print variables from them.
void DruckeinstellungenZurueck(const Druckeinstellungen& d) {
  Kfg.ZeileVor = d.kfg.ZeileVor;
  Kfg.SeiteVor = d.kfg.SeiteVor;
  Kfg.LinkerRand = d.kfg.LinkerRand;
  Kfg.RechterRand = d.kfg.RechterRand;
  Kfg.RechterSchmalrand = d.kfg.RechterSchmalrand;
  Kfg.RechterModemRand = d.kfg.RechterModemRand;
  Kfg.LinkerModemRand = d.kfg.LinkerModemRand;
  Kfg.ZeilenProSeite = d.kfg.ZeilenProSeite;
  Kfg.Steuerdateiname = d.kfg.Steuerdateiname;
  Kfg.ASCIIRahmen = d.kfg.ASCIIRahmen;
  EraseList(Steuerliste);
  for (const std::string& z : d.steuerliste) AppendLine(Steuerliste, z);
  SetupTextListe(Steuerliste);
  StzName = d.stzName;
  PrintKfgImSpeicher = d.imSpeicher;
  Druckvariableninitialisierung();
}

void DruckerNeuInitialisieren() {
  // Only a printer needs re-initialising after its settings change.
  if (Kfg.Medium != Drucker) return;
  bool ok = false;
  Druckerinitialisieren(ok);
}

// One section: printed while no earlier one stopped the run, with blank
// lines all kept (alle) or single.
template <typename F>
void Abschnitt(bool drucken, bool alle, F teil) {
  // Once any section sets Druckbreak, every later section of the report is skipped. The blank-line
  // mode is set anew before each section.
  if (!drucken || Druckbreak) return;
  VermeideDoppelteLeerzeilen = !alle;
  teil();
}

}  // namespace

// ---- The turn's files ------------------------------------------------------------

std::string NormalisiereKommando(const std::string& zeile) {
  // Only headings change: a '#' line longer than one character. Commas become blanks, and in
  // "#BEF"/"#CMP" headings (any case) so do '/', ';', '-' and '|'. A blank is put between the
  // first word and a digit joined to it, and blank runs shrink to one. For example, "#BEF12/3,4"
  // gives "#BEF 12 3 4".
  std::string s = TrimStr(zeile);
  if (s.size() <= 1 || s[0] != '#') return s;
  const std::string kopf = UpString(s.substr(0, 4));
  const bool bogenkopf = kopf == "#BEF" || kopf == "#CMP";
  for (char& c : s) {
    if (c == ',' || (bogenkopf && (c == '/' || c == ';' || c == '-' || c == '|'))) c = ' ';
  }
  std::size_t i = 1;
  while (i < s.size() && s[i] != ' ' && !Ziffer(s[i])) ++i;
  if (i < s.size() && Ziffer(s[i])) s.insert(i, 1, ' ');
  std::string r;
  for (char c : s) {
    if (c == ' ' && !r.empty() && r.back() == ' ') continue;
    r.push_back(c);
  }
  return TrimStr(r);
}

// Takes over the mapped file. Each trimmed '#' line starts a block whose heading is normalised and
// put in capitals, and the block is indexed under its first one to six words. Other lines join the
// current block, and lines before the first heading are dropped. Returns the deadline.
std::string GubbefsDLaden(platform::MappedFile datei) {
  Befehlsdatei = std::move(datei);
  Bloecke.clear();
  Kopfindex.clear();
  // The deadline: the line after the first "#Z" line, else what follows
  // the first "#ZAT".
  auto ist = [](std::string_view z, std::string_view key) {
    return z.size() >= key.size() && UpString(std::string(z.substr(0, key.size()))) == key &&
           (z.size() == key.size() || z[key.size()] == ' ');
  };
  bool zGesehen = false, nachZ = false;
  std::string_view fristNachZ, fristZAT;
  bool zatGesehen = false;
  Zeilenleser leser{platform::LineSplitter(Befehlsdatei.Bytes())};
  std::string_view roh;
  while (leser.Naechste(roh)) {
    const std::string_view z = TrimView(roh);
    // nachZ was set on the previous line, so the line right after the first "#Z" line becomes
    // fristNachZ, even when it is a heading or empty. That line is still handled as usual below.
    if (nachZ) fristNachZ = z;
    const bool ueberschrift = !z.empty() && z[0] == '#';
    nachZ = ueberschrift && !zGesehen && ist(z, "#Z");
    zGesehen = zGesehen || nachZ;
    if (ueberschrift && !zatGesehen && ist(z, "#ZAT")) {
      zatGesehen = true;
      fristZAT = TrimView(z.substr(4));
    }
    if (ueberschrift) {
      Bloecke.push_back(Befehlsblock{UpString(NormalisiereKommando(std::string(z))), {}});
      const std::size_t nr = Bloecke.size() - 1;
      const std::string& kopf = Bloecke.back().Kopf;
      const std::size_t woerter = std::min<std::size_t>(AnzTeile(kopf), kIndexWoerter);
      // For example, "#M 12 GM" is filed under "#M", "#M 12" and "#M 12 GM".
      for (std::size_t k = 1; k <= woerter; ++k) Kopfindex[ErsteWorte(kopf, k)].push_back(nr);
    } else if (!Bloecke.empty()) {
      Bloecke.back().Zeilen.push_back(z);
    }
  }
  // An empty line after "#Z", or no "#Z" line at all, falls back to the rest of the first "#ZAT"
  // line.
  return std::string(fristNachZ.empty() ? fristZAT : fristNachZ);
}

// Reads from byte ab on. Each line's leading number picks its recipient list, and the text after
// the first blank is appended, keeping file order.
void MdLaden(platform::MappedFile datei, std::size_t ab) {
  Meldungsdatei = std::move(datei);
  // Resets all 10000 numbered lists, as well as the map.
  Meldungen.assign(kListenNachNummer, {});
  WeitereMeldungen.clear();
  Zeilenleser leser{platform::LineSplitter(Meldungsdatei.Bytes().substr(ab))};
  std::string_view z;
  while (leser.Naechste(z)) MeldungenAn(LeadingInteger(z)).push_back(RechterTeilVon(z));
}

// The views are cleared before the files they point into are closed.
void DruckdateienVergessen() {
  Bloecke.clear();
  Kopfindex.clear();
  Befehlsdatei.Close();
  Meldungen.clear();
  WeitereMeldungen.clear();
  Meldungsdatei.Close();
  MeldOffen = false;
  GubbefsDOffen = false;
}

void KontenVergessen() { Konten = Kontenstand{}; }

// Clearing the recorded sections and strangers' blocks at both ends keeps a run from replaying
// data of an earlier one.
void DruckdurchlaufBeginnen() {
  Laufteile.clear();
  LaufFremdbloecke.reset();
  LaufAktiv = true;
}

void DruckdurchlaufBeenden() {
  Laufteile.clear();
  LaufFremdbloecke.reset();
  LaufAktiv = false;
}

// ---- Section switches -------------------------------------------------------------

bool Ausdruckteil(int n) {
  // Switch n is character n-1 of Druckerlaubt, and only '+' means on. A number past the end of the
  // string counts as off.
  return n >= 1 && static_cast<std::size_t>(n) <= Kfg.Druckerlaubt.size() &&
         Kfg.Druckerlaubt[static_cast<std::size_t>(n - 1)] == '+';
}

namespace {
void SchreibeAusdruckteil(int n, char c) {
  // resize pads with '-' up to DruckerlaubtOg, or cuts a longer string to that length. For
  // example, setting switch 3 on "+" gives "+-+" followed by '-'.
  if (n < 1 || n > DruckerlaubtOg) return;
  std::string d = Kfg.Druckerlaubt;
  d.resize(DruckerlaubtOg, '-');
  d[static_cast<std::size_t>(n - 1)] = c;
  Kfg.Druckerlaubt = d;
}
}  // namespace

void SetzeAusdruckteil(int n) { SchreibeAusdruckteil(n, '+'); }
void LoescheAusdruckteil(int n) { SchreibeAusdruckteil(n, '-'); }
void ToggleAusdruckteil(int n) { SchreibeAusdruckteil(n, Ausdruckteil(n) ? '-' : '+'); }

// ---- Per-tribe files --------------------------------------------------------------

std::string Betreffname(int32_t sp) {
  // Uses the last three digits of game and tribe number, with 'T' for tribe numbers from 1000 and
  // 'S' below.
  return "G" + StrgNull(all.Spielnr % 1000, 3) + (sp >= 1000 ? "T" : "S") +
         StrgNull(sp % 1000, 3);
}

std::string Spielerdateiname(int32_t sp, char Buchstabe, bool MitExt) {
  // Replaces the leading 'G' of Betreffname with Buchstabe. The extension is ".Z" and the turn
  // number modulo 100.
  std::string name = std::string(1, Buchstabe) + Betreffname(sp).substr(1);
  if (MitExt) name += ".Z" + StrgNull(all.Zugnr % 100, 2);
  return platform::UpperFileName(platform::NativePath(Kfg.PfadSpielD + "/" + name));
}

// ---- Sections ---------------------------------------------------------------------

void Gubkopfdrucken() {
  // Without a heading list, a fixed one-line heading is printed.
  if (CountLines(GubkopfListe) == 0) {
    Stringdruck(FT + BR + "GUB" + br + " - PC-Version" + ft);
    return;
  }
  TextListe t = GubkopfListe;
  SetupTextListe(t);
  for (int32_t n = CountLines(t); n > 0; --n) Stringdruck(ReadLine(t));
}

// Prints the entry's lines after the first, up to the next account-number line, leaving out remark
// lines. The blank lines after the address follow only when some line was printed.
void Adresse(int32_t g, int32_t sp) {
  const std::span<const std::string_view> e = KontenEintrag(g, sp);
  if (e.empty()) return;
  bool gedruckt = false;
  std::string text;
  for (std::size_t i = 1; i < e.size(); ++i) {
    const std::string_view z = e[i];
    if (KontonrZeile(z)) {
      Stringdruck("");
      break;
    }
    if (Bemerkung(z, text)) continue;
    Stringdruck(ExpandKtZeile(std::string(z), Kontenbreite()));
    gedruckt = true;
  }
  if (!gedruckt) return;
  // At most a page of blank lines, whatever the setup file asks.
  const int32_t leer = std::min<int32_t>(ZeilenNachAdr, Kfg.ZeilenProSeite);
  for (int32_t n = 0; n < leer; ++n) Stringdruck("");
}

void Konto(int32_t g, int32_t sp) {
  const std::span<const std::string_view> e = KontenEintrag(g, sp);
  if (e.empty()) return;
  std::size_t erste = e.size(), letzte = e.size();
  for (std::size_t i = 1; i < e.size(); ++i) {
    if (!KontonrZeile(e[i])) continue;
    if (erste == e.size()) erste = i;
    letzte = i;
  }
  const int64_t n = letzte == e.size() ? 0 : static_cast<int64_t>(e.size() - 1 - letzte);
  Stringdruck("");
  std::string text;
  for (std::size_t i = 1; i < erste; ++i) {
    if (Bemerkung(e[i], text)) Stringdruck(text);
  }
  for (std::size_t i = erste; i < e.size(); ++i) {
    const std::string_view z = e[i];
    const bool kopf = KontonrZeile(z);
    const int64_t nummer = static_cast<int64_t>(i - erste);
    if (!kopf && nummer >= 1 && n > 10 && nummer < n - 9) continue;
    if (kopf) Stringdruck("");
    Stringdruck(ExpandKtZeile(std::string(z), Kontenbreite()));
  }
}

void Titel(int32_t sp) {
  const bool zuende = LiesAllSch(SpielIstZuende);
  // Asks once per reset. Esc leaves ZAT empty, and ZATGefragt keeps later tribes from being asked
  // again.
  if (ZAT.empty() && !zuende && !ZATGefragt) {
    ZATGefragt = true;
    OpenWindowHeader(1, 10, 80, 12, "ZAT eingeben:");
    std::string s;
    ReadLtdStr(s, 76, 76);
    CloseWindow();
    if (!EscPressed()) ZAT = s;
  }
  if (zuende) ZAT = "(Entfällt)";
  std::string frist = ZAT;
  Stringdruck(FT + "Spiel: " + Strg(all.Spielnr) + " (" + all.Spielname + "); " +
              (all.Zugnr == 0 ? std::string("STARTZUG (\"Jahr 0\")") : "Jahr: " + Strg(all.Zugnr)) +
              ft);
  if (zuende) {
    Stringdruck(FT + "Das Spiel ist beendet." + ft);
  } else if (Existenz(sp) && LiesSpSch(sp, Menschschalter)) {
    // The next orders sheet belongs to the following turn.
    const int32_t naechstes = all.Zugnr + 1;
    Stringdruck("Der nächste Befehlsbogen sollte folgende Angaben enthalten:");
    Stringdruck("Spiel " + Strg(all.Spielnr) + "; Zug bzw. Jahr " + Strg(naechstes) +
                "; Stamm bzw. Spieler " + Strg(sp));
    if (Kfg.Medium == Disk || Kfg.ModemDisk) {
      Stringdruck("Einleitung für Befehle in einer Befehlsdatei: " +
                  GibBefehlseinleitung(sp, naechstes, false));
    }
    Stringdruck("Es sind maximal " + Strg(Kfg.MaxZuege) + " Befehle zulässig.");
  } else {
    Stringdruck("Kein weiterer Befehlsbogen erforderlich...");
    // Only this tribe's deadline becomes "(Entfällt)"; ZAT itself is kept for other tribes.
    frist = "(Entfällt)";
  }
  Stringdruck("Programmversion 2.50a");
  Stringdruck("");
  Stringdruck(FT + "Spielernr.: " + BR + UN + Strg(sp) + br + un + " - ZAT: " + UN + frist + un +
              ft);
}

// Collects the blocks addressed to the tribe by number or by its home field ("L" and field
// number), plus its clan's blocks. Because keys match whole-word prefixes, headings that add a
// sender after the recipient match too.
void PersoenlicheBotschaften(int32_t sp) {
  Stringdruck("");
  const std::string heim = Strg(spi[sp].Feldnr);
  std::vector<std::string> keys = {"#M " + Strg(sp), "#MV " + Strg(sp), "#MV L" + heim,
                                   "#M L" + heim};
  if (spi[sp].Clan > 0) keys.push_back("#MC " + Strg(spi[sp].Clan));
  bool gedruckt = false;
  TexteausGubbefsD(keys, false, FT + UN + "Persönliche Botschaften:" + ft + un, 0, 0, gedruckt);
}

void Rangstatus(int32_t sp) {
  const SpielerTyp& s = spi[sp];
  Stringdruck("");
  if (s.Getoetetschalter != 0) {
    Stringdruck(FT + UN + Sbn(sp, 1) + un + ": Ihr seid leider ausgeschieden!" + ft);
    return;
  }
  Stringdruck(FT + UN + Rangtitel(sp) + " " + Sbn(sp, 1) + un + ft);
  if (s.Clan > 0) Stringdruck(UN + "Euer Clan" + un + ": " + Sibn(s.Clan, 1, true));
  // Each set bit 1..27 of Ordensklasse prints that order's name.
  if (UeberhauptEinOrden(sp)) {
    Stringdruck("");
    Stringdruck(UN + "Eure Orden" + un + ":");
    for (int i = 1; i <= 27; ++i) {
      if (GetArrBit(s.Ordensklasse.v, i)) Stringdruck(Ordensname[i]);
    }
  }
  if (s.UnterhZahl > 0) {
    Stringdruck("");
    Stringdruck(UN + "Eure Unterhäuptlinge" + un + ":");
    // The vassals are the tribes whose Oberherr is sp, marked where their FUAusnutzer is sp.
    for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
      if (spi[t].Oberherr != sp) continue;
      Stringdruck(FullSbn(t, 1) + (spi[t].FUAusnutzer == sp ? " (kein FU)" : ""));
    }
  } else if (s.Oberherr >= 1) {
    Stringdruck("");
    Stringdruck(UN + "Euer Oberherr" + un + ": " + FullSbn(s.Oberherr, 1));
  }
}

void Stammesverzeichnis() {
  Stringdruck(" ");
  Stringdruck(BR + "Echtspielerstämme:" + br);
  Stringdruck(" ");
  int32_t zahl = 0;
  for (int32_t t = 1; t <= Kfg.SpielerOg; ++t) {
    // Only existing tribes with Menschschalter set count as real-player tribes.
    if (!Existenz(t) || !LiesSpSch(t, Menschschalter)) continue;
    ++zahl;
    std::string z = FullSbnMitNr(t, 1);
    if (spi[t].Clan > 0) z += " (" + Sibn(spi[t].Clan, 1, true) + ")";
    Stringdruck(z);
  }
  Stringdruck(Strg(zahl) + " Echtspielerstämme von insgesamt " + Strg(Kfg.SpielerOg) + ".");
}

// Prints three lines per map row. The first holds field number and terrain. The second holds the
// home tribe in "<>", else the controller in "()", else "(--)". The third holds human or computer
// mark, rank initial and castle class. Field numbers run row by row: width 10, row 2, column 3
// gives 13.
void Kartendruck() {
  Stringdruck(" ");
  Stringdruck(FT + "KARTE DES FAHLEN REICHS:" + ft);
  Stringdruck(" ");
  for (int32_t y = 1; y <= Kfg.Hoch; ++y) {
    std::string z1 = FT, z2, z3;
    for (int32_t x = 1; x <= Kfg.Breit; ++x) {
      const int32_t f = (y - 1) * Kfg.Breit + x;
      const FeldTyp& fd = feld[f];
      z1 += LeadingBlanks(Strg(f), 3) + TerrainKuerzel(f) + " ";
      const int32_t heim = fd.Spielernr;
      const bool heimfeld = IsTribeNumber(heim);
      if (heimfeld) {
        z2 += FT + "<" + LeadingBlanks(Strg(heim), 2) + ">" + ft;
      } else if (fd.Kontrolleur > 0) {
        z2 += "(" + LeadingBlanks(Strg(fd.Kontrolleur), 2) + ")";
      } else {
        z2 += "(--)";
      }
      z2 += " ";
      if (!heimfeld) {
        z3 += "- ";
      } else {
        z3 += LiesSpSch(heim, Menschschalter) ? FT + "M" + ft : std::string("C");
        const std::string rang = Rangtitel(heim);
        z3 += rang.empty() ? ' ' : rang[0];
      }
      z3 += fd.Burgklasse == 0 ? std::string(" ") : Strg(fd.Burgklasse);
      z3 += "  ";
    }
    Stringdruck(z1 + ft);
    Stringdruck(z2);
    Stringdruck(z3);
    Stringdruck("");
  }
}

void Befehle(int32_t sp) {
  // The orders block may be headed "# sp" or by either form of the orders introduction for this
  // turn.
  const std::vector<std::string> keys = {"# " + Strg(sp),
                                         GibBefehlseinleitung(sp, all.Zugnr, false),
                                         GibBefehlseinleitung(sp, all.Zugnr, true)};
  const int breite = static_cast<int>(GiveRechterRand()) - GiveLinkerRand();
  bool gedruckt = false;
  // Half the line width is the second-column position, clamped to fit uint8_t.
  TexteausGubbefsD(keys, true, UN + FT + "Eure Befehle:" + ft + un,
                   static_cast<uint8_t>(std::clamp(breite / 2, 0, 255)), 0, gedruckt);
}

// The heading prints only for tribe numbers; for AlleEmpfaenger and GMEmpfaenger only the lines
// print. Output stops as soon as Druckbreak is set.
void EuerBeraterBerichtet(int32_t r) {
  if (r <= Kfg.SpielerOg) {
    Stringdruck(".pa 5");
    Stringdruck("");
    Stringdruck(BR + FT + UN + "Euer Berater berichtet:" + br + ft + un);
    Stringdruck("");
  }
  if (Meldungen.empty()) return;
  for (std::string_view z : MeldungenAn(r)) {
    if (Druckbreak) break;
    Stringdruck(z);
  }
}

void AusAllerWelt() {
  Stringdruck(".pa 5");
  Stringdruck("");
  Stringdruck(BR + FT + UN + "Aus aller Welt" + un + ft + br);
  Stringdruck("");
  EuerBeraterBerichtet(AlleEmpfaenger);
}

void BotschaftenAnAlle() {
  bool gedruckt = false;
  TexteausGubbefsD({"#A"}, false, BR + FT + UN + "An alle:" + ft + br + un, 0, 0, gedruckt);
}

// Merges the blocks of all keys, sorted and deduplicated, so a block matched by several keys
// prints once, in file order. With Grossbuchstaben each line is cut at ';', stripped of colons and
// put in capitals, and empty results are dropped. A sender line goes before the first kept line of
// a block, so a block with no kept lines adds nothing.
void TexteausGubbefsD(const std::vector<std::string>& Schluessel, bool Grossbuchstaben,
                      const std::string& Titeltext, uint8_t ZweiteSpalte, uint8_t,
                      bool& Titelgedruckt) {
  std::vector<std::size_t> treffer;
  for (const std::string& key : Schluessel) {
    const std::vector<std::size_t> b = PassendeBloecke(key);
    treffer.insert(treffer.end(), b.begin(), b.end());
  }
  std::sort(treffer.begin(), treffer.end());
  treffer.erase(std::unique(treffer.begin(), treffer.end()), treffer.end());

  std::vector<std::string> gesammelt;
  for (std::size_t b : treffer) {
    bool erste = true;
    for (std::string_view roh : Bloecke[b].Zeilen) {
      std::string z(roh);
      if (Grossbuchstaben) {
        z = UpString(StripColons(z.substr(0, z.find(';'))));
        if (z.empty()) continue;
      }
      std::string sender;
      if (erste && HatSenderzeile(Bloecke[b].Kopf, sender)) gesammelt.push_back(sender);
      erste = false;
      gesammelt.push_back(z);
    }
  }
  if (gesammelt.empty()) return;
  const int64_t zahl = static_cast<int64_t>(gesammelt.size());
  if (!Titeltext.empty() && !Titelgedruckt) {
    // The ".pa" count is the number of lines, plus three for the title lines, but never more than
    // 5.
    Stringdruck(".pa " + Strg(static_cast<int32_t>(std::min<int64_t>(5, zahl + 3))));
    Stringdruck("");
    Stringdruck(Titeltext);
    Stringdruck("");
    Titelgedruckt = true;
  } else {
    Stringdruck(".pa " + Strg(static_cast<int32_t>(std::min<int64_t>(5, zahl))));
  }
  // rest is the width left right of the second column.
  const int64_t rest =
      static_cast<int64_t>(GiveRechterRand()) - GiveLinkerRand() + 1 - ZweiteSpalte;
  for (std::size_t i = 0; i < gesammelt.size(); ++i) {
    const std::string& z = gesammelt[i];
    // Joins a line with the next when the second column is past 5, the first line ends before it
    // and the second fits into rest. For example, with ZweiteSpalte 40, "GEHE 12" is padded to 39
    // characters and then followed by the next line.
    if (ZweiteSpalte > 5 && i + 1 < gesammelt.size() &&
        static_cast<int64_t>(z.size()) < ZweiteSpalte - 1 &&
        static_cast<int64_t>(gesammelt[i + 1].size()) < rest) {
      Stringdruck(z + std::string(ZweiteSpalte - 1 - z.size(), ' ') + gesammelt[i + 1]);
      ++i;
    } else {
      Stringdruck(z);
    }
  }
}

// Writes the tribe's administration file: two header lines, then, for existing tribes, prices of
// produced goods, order and budget joined into lines by Ergaenze, then the strangers' blocks. A
// disk error on create or close sets VerwaltungsdateiGescheitert.
void Verwaltungsdatei(int32_t sp) {
  VerwaltungsdateiGescheitert = false;
  platform::TextFile v;
  platform::Assign(v, Spielerdateiname(sp, 'V', true));
  platform::Rewrite(v);
  if (Diskfehler()) {
    VerwaltungsdateiGescheitert = true;
    return;
  }
  platform::WriteLn(v, "Spieler " + Strg(sp) + " Stammeslandstrich " + Strg(spi[sp].Feldnr));
  platform::WriteLn(v, "Feldbreite " + Strg(Kfg.Breit) + " Feldhöhe " + Strg(Kfg.Hoch) +
                           " Spielerzahl " + Strg(Kfg.SpielerOg) + " MaxBefs " +
                           Strg(Kfg.MaxZuege));
  if (Existenz(sp)) {
    std::string a;
    for (int i = 1; i <= Prodzahl; ++i) {
      if (spi[sp].PV[i] == 0) continue;
      a = Ergaenze(v, a, "Preis-" + Strg(i) + " " + StrReal(RealPreis(sp, i, 1), 0, 4));
    }
    const int16_t auftrag = SpielerAuftrag(sp);
    if (auftrag > 0) a = Ergaenze(v, a, "Auftrag " + Strg(auftrag));
    a = Ergaenze(v, a, "Budget " + Strg(Budget(sp)));
    if (!a.empty()) platform::WriteLn(v, a);
  }
  // In a run the strangers' blocks are taken for the first tribe and reused. Outside a run they
  // are taken again for each file.
  if (!LaufAktiv || !LaufFremdbloecke) LaufFremdbloecke = FremdbloeckeNehmen();
  VerwBloeckeSchreiben(v, *LaufFremdbloecke, sp);
  platform::Close(v);
  if (Diskfehler()) VerwaltungsdateiGescheitert = true;
}

// ---- The report ------------------------------------------------------------------

void Drucke(int32_t sp) {
  VerwaltungsdateiGescheitert = false;
  const bool eigene = !spi[sp].IndiDruckerTreiber.empty();
  Druckeinstellungen allgemein;
  bool eigeneGelesen = false;
  // If the tribe's own driver cannot be read, the general settings stay in force, but they are
  // still put back afterwards.
  if (eigene) {
    allgemein = MerkeDruckeinstellungen();
    PrintKfgLesen(spi[sp].IndiDruckerTreiber, eigeneGelesen);
    if (eigeneGelesen) {
      DruckerNeuInitialisieren();
    } else {
      Fehlermeldung("Konnte individuellen Druckertreiber nicht lesen.");
    }
  }
  // Page, line and screen counters restart for each tribe's report.
  SeitenNr = ZeilenNr = Bildschirmzeile = 1;
  Seitenspieler = static_cast<uint16_t>(sp);
  const bool existiert = Existenz(sp);
  // With StatusBeiStammesdaten, rank status is printed inside the tribe data instead of as its own
  // section.
  const bool mitStatus = Ausdruckteil(RS) && Kfg.StatusBeiStammesdaten;
  Abschnitt(Ausdruckteil(Kpf), true, [] { Gubkopfdrucken(); });
  Abschnitt(Ausdruckteil(Adr), true, [sp] { Adresse(all.Spielnr, sp); });
  Abschnitt(Ausdruckteil(Tit), true, [sp] { Titel(sp); });
  Abschnitt(Ausdruckteil(Kto), true, [sp] { Konto(all.Spielnr, sp); });
  Abschnitt(Ausdruckteil(PB) && GubbefsDOffen, true, [sp] { PersoenlicheBotschaften(sp); });
  Abschnitt(Ausdruckteil(RS) && !Kfg.StatusBeiStammesdaten, false, [sp] { Rangstatus(sp); });
  // The tribe's own switches DUStammesverzeichnis and DUKarte turn on these sections for it even
  // when the general switch is off.
  Abschnitt(Ausdruckteil(StV) || LiesSpSch(sp, DUStammesverzeichnis), false,
            [] { EinmalProLauf(StV, Stammesverzeichnis); });
  Abschnitt(Ausdruckteil(Kt), true, [] { EinmalProLauf(Kt, Kartendruck); });
  Abschnitt(Ausdruckteil(Bf) && GubbefsDOffen, false, [sp] { Befehle(sp); });
  Abschnitt(Ausdruckteil(EBB) && MeldOffen, false, [sp] { EuerBeraterBerichtet(sp); });
  // Kfg.SVA puts the tribe data either here or after the messages to all; only one of the two
  // places applies.
  Abschnitt(Ausdruckteil(StD) && Kfg.SVA && existiert, false,
            [sp, mitStatus] { Stammesdaten(sp, mitStatus); });
  Abschnitt(Ausdruckteil(AAW) && MeldOffen, false, [] { EinmalProLauf(AAW, AusAllerWelt); });
  Abschnitt(Ausdruckteil(PET), false, [] { ProvisorischeEndTabelle(SpielerEndTabelle); });
  Abschnitt(Ausdruckteil(CAT), false, [] { ProvisorischeEndTabelle(ClanEndTabelle); });
  Abschnitt(Ausdruckteil(BAA) && GubbefsDOffen, false,
            [] { EinmalProLauf(BAA, BotschaftenAnAlle); });
  Abschnitt(Ausdruckteil(StD) && !Kfg.SVA && existiert, false,
            [sp, mitStatus] { Stammesdaten(sp, mitStatus); });
  Abschnitt(Ausdruckteil(ErT), false, [] { EinmalProLauf(ErT, HalvoTabelle); });
  Abschnitt(Ausdruckteil(AK) || LiesSpSch(sp, DUKarte), true,
            [sp] { EinmalProLauf(AK, [sp] { Anfangskarte(sp); }); });
  Abschnitt(Ausdruckteil(OVD), true, [sp] { Verwaltungsdatei(sp); });
  // Runs even when Druckbreak stopped the report early.
  Druckabschluss();
  if (eigene) {
    DruckeinstellungenZurueck(allgemein);
    if (eigeneGelesen) DruckerNeuInitialisieren();
  }
}

void GMReportAusdrucken() {
  // The GM report always goes to the screen, and the medium is put back after a key is pressed.
  const int16_t medium = Kfg.Medium;
  Kfg.Medium = Bildschirm;
  OpenWindowHF(1, 1, 80, 25, "GM-Report", " > Bitte warten < ");
  SeitenNr = ZeilenNr = Bildschirmzeile = 1;
  Seitenspieler = GMEmpfaenger;
  Stringdruck(FT + BR + "GM-Report" + ft + br);
  Stringdruck(ZAT.empty() ? std::string("Es wurde kein ZAT angegeben.") : "ZAT: " + ZAT);
  if (MeldOffen) {
    EuerBeraterBerichtet(GMEmpfaenger);
    Stringdruck("");
  } else {
    Stringdruck("Meldungsdatei nicht offen.");
  }
  if (GubbefsDOffen) {
    bool gedruckt = false;
    TexteausGubbefsD({"#GM"}, false, "", 0, 0, gedruckt);
  } else {
    Stringdruck("Befehlsdatei nicht offen.");
  }
  CHANGEFooter(" > Taste drücken < ");
  WarteaufTaste();
  CloseWindow();
  Kfg.Medium = medium;
}

// Forgets the loaded files, accounts, deadline and run state, so the next print starts from
// nothing.
void ResetDrucke() {
  DruckdateienVergessen();
  KontenVergessen();
  ZAT.clear();
  ZATGefragt = false;
  VerwaltungsdateiGescheitert = false;
  DruckdurchlaufBeenden();
}

}  // namespace gub
