/*
 * Saves the whole game (fields, tribes and shared data) as a line-based text file, and loads such
 * files back in two layouts. On saving, CheckLines first makes sure every text that stands on a
 * line of its own will read back. StateWriter then buffers the lines that WriteField, WriteTribe
 * and WriteGeneral produce and hands them to the file in pieces. On loading, StateReader skips
 * comment lines and hands out words; ReadHead fixes the format and sizes, and ReadRecords fills a
 * LoadedGame held apart from the game in memory. Install swaps that game in only after the whole
 * file has been read and the heap can hold it, and any bad value throws a Refusal that
 * LowLevelLoad turns into a message.
 */
#include "game/ldsav.h"

#include <charconv>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "game/dekl.h"
#include "game/extrt.h"
#include "game/rout2.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/inp.h"
#include "ui/windows.h"

namespace gub {

namespace {

// The formats of the head line's first word.
constexpr int KeinBekanntesFormat = 0;
// Format238 is the layout WriteState writes. Format210 is only read; it puts many values on lines
// of their own and orders them differently.
constexpr int Format210 = 1;
constexpr int Format238 = 2;

// The sizes a head line gives when it holds only the version word.
constexpr int kStandardBreit = 10;
constexpr int kStandardHoch = 10;
// ReadHead also falls back to kStandardSpielerOg and kStandardAuftragOg when the head line gives 0
// for tribes or mission slots.
constexpr int kStandardSpielerOg = 32;
constexpr int kStandardAuftragOg = 10;

// Turn numbers up to this leave room for the two turns the orders file
// names look ahead (they must stay 16-bit).
constexpr long long kMaxZugnr = std::numeric_limits<int16_t>::max() - 2;

// ==== Writing ====================================================================

// Builds the lines in one buffer and hands it to the file whenever it holds
// a piece's worth; Finish hands over the rest.
class StateWriter {
 public:
  // The buffer holds kPiece + kRoom = 69632 bytes and is never resized, so p_ and end_ stay valid
  // for the writer's lifetime. Whether lines end in CR LF is fixed once, from the file's setting.
  explicit StateWriter(platform::TextFile& f)
      : f_(f), crlf_(f.lineEnd == platform::LineEnd::CrLf), buf_(kPiece + kRoom, '\0') {
    p_ = buf_.data();
    end_ = p_ + buf_.size();
  }

  // Comment lines begin with Kommentar, the mark StateReader skips, so they carry no data on
  // reading.
  void Comment(std::string_view text) { Put(Kommentar).Put(text).End(); }
  void Text(const std::string& text) { Put(text).End(); }

  // Bytes as they are, and a number without a blank.
  StateWriter& Put(std::string_view text) {
    // A text too long for the space left first flushes the buffer. A text longer than even an
    // empty buffer goes straight to the file. The buffer is empty at that point, so the order of
    // bytes is kept.
    if (text.size() > Room()) {
      Finish();
      if (text.size() > Room()) {
        platform::Write(f_, text);
        return *this;
      }
    }
    std::memcpy(p_, text.data(), text.size());
    p_ += text.size();
    return *this;
  }
  // Writes no separator. Need(kNumber) reserves 20 bytes, enough for the longest long long,
  // -9223372036854775808.
  StateWriter& Put(long long v) {
    Need(kNumber);
    Number(v);
    return *this;
  }

  // A value of a line of named values: a blank before every one but the first.
  StateWriter& N(long long v) {
    Need(kNumber + 1);
    Separate();
    Number(v);
    return *this;
  }
  // Reserves only the separator byte; Put then makes its own room for the text.
  StateWriter& N(std::string_view text) {
    Need(1);
    Separate();
    return Put(text);
  }
  // An element of an array line: a blank behind every one.
  StateWriter& A(long long v) {
    Need(kNumber + 1);
    Number(v);
    *p_++ = ' ';
    return *this;
  }
  // BetterBool yields one character, which the readers turn back into a bool with GetBoolFromStr.
  StateWriter& Bool(bool b) {
    Need(2);
    *p_++ = BetterBool(b);
    *p_++ = ' ';
    return *this;
  }
  // StrReal with 7 and 5 is followed by a blank, as with A. Quality writes a named value through N
  // instead.
  StateWriter& Real(double r) { return Put(StrReal(r, 7, 5)).Put(" "); }
  StateWriter& Quality(double r) { return N(StrReal(r, 4, 2)); }
  // An element with a blank before it.
  StateWriter& B(long long v) {
    Need(kNumber + 1);
    *p_++ = ' ';
    Number(v);
    return *this;
  }

  template <typename Array>
  StateWriter& Elements(const Array& values) {
    for (const auto& v : values) A(v);
    return *this;
  }

  // Flushes once at least a piece (65536 bytes) has gathered. Most writes therefore reach the file
  // in pieces of about that size; Need flushes earlier only when the space left is too small.
  void End() {
    Need(2);
    if (crlf_) *p_++ = '\r';
    *p_++ = '\n';
    first_ = true;
    if (Used() >= kPiece) Finish();
  }

  // Must end every write, as WriteState does, or the last bytes never reach the file. It does not
  // reset first_, so flushing in mid-line keeps the separators right.
  void Finish() {
    platform::Write(f_, std::string_view(buf_.data(), Used()));
    p_ = buf_.data();
  }

 private:
  static constexpr std::size_t kPiece = 65536;
  // The longest number.
  static constexpr std::size_t kNumber = 20;
  // Room behind a piece, for the line end and a little more.
  static constexpr std::size_t kRoom = 4096;

  std::size_t Used() const { return static_cast<std::size_t>(p_ - buf_.data()); }
  std::size_t Room() const { return static_cast<std::size_t>(end_ - p_); }

  // Makes room for n bytes.
  void Need(std::size_t n) {
    if (Room() < n) Finish();
  }
  // The digits of v, into room made before.
  void Number(long long v) {
    // For example, 7 becomes the single byte '7' with no to_chars call.
    if (v >= 0 && v < 10) {
      *p_++ = static_cast<char>('0' + v);  // most values of a game are single digits
    } else {
      // Need reserved kNumber bytes before this call, so to_chars always has room.
      p_ = std::to_chars(p_, p_ + kNumber, v).ptr;
    }
  }
  // A blank before every value of a line but the first, into room made before.
  void Separate() {
    // The first value of a line gets no blank; every later one gets one.
    if (!first_) *p_++ = ' ';
    first_ = false;
  }

  platform::TextFile& f_;
  const bool crlf_;
  std::string buf_;
  char* p_ = nullptr;    // the next byte
  char* end_ = nullptr;  // behind the buffer
  bool first_ = true;
};

// Must match ReadField238 line for line. Terrainart is written minus one, so a stored 0 appears as
// -1 and ReadField238 adds the one back.
void WriteField(StateWriter& w, int i, const FeldTyp& f) {
  w.Put(Kommentar).Put(" +++ Feld ").Put(i).Put(" +++").End();
  w.Text(f.Landname);
  w.N(f.Terrainart - 1).N(f.Spielernr).N(f.Kontrolleur).End();
  w.N(f.Gubhortbesitzer).N(f.Gubhortstaerke).Quality(f.Gubhortqualitaet).End();
  w.N(f.Burgklasse).N(f.Durchzugstatus).N(f.Neubesitzer).End();
  w.N(f.Soldaten).N(f.Verteidiger).N(f.HeerKlasse).N(f.HeerPunkte).End();
  w.N(f.Moral).N(f.Erfahrung).N(f.Ruestung).N(f.Waffen).N(f.Besoffenheit).N(f.Seequerungen)
      .N(f.Ankhs).End();
  w.N(f.Katapulte).N(f.Brandpfeile).N(f.Wagen).N(f.Granatenzahl).N(f.Schlangengrube)
      .N(f.GoldMine).End();
  w.N(f.Feldzugart).N(f.Bewegungsziel).N(f.Unterstuetzter).End();
  w.Elements(f.Prodstaette).End();
  for (bool b : f.HalbeKraft) w.Bool(b);
  w.End();
  w.Put(Kommentar).Put(" Schalterbytes für ").Put(i).Put(":").End();
  w.Elements(f.Schalter.Bytes).End();
}

// Must match ReadTribe238 line for line. The Erzmagier name ends its line because the reader takes
// it with Rest, so it may hold blanks. Modemformat and CRaetsel are read back as single words.
void WriteTribe(StateWriter& w, int i, const SpielerTyp& s) {
  w.Put(Kommentar).Put(" Spieler ").Put(i).Put(" aus ").Put(s.Feldnr).Put(":").End();
  w.Text(s.Spielername);
  w.N(s.Spielernr).N(s.Feldnr).N(s.Clan).N(s.Getoetetschalter).N(s.Rang).N(s.Buendnischef)
      .N(s.Killfaktor).N(s.Modemformat.str()).End();
  w.N(s.RP3AuftragZsp).N(s.RP3AuftragWare).N(s.Bestecher).N(s.Bestechware).N(s.Bestechmenge)
      .N(s.Goldboerse).N(s.Zinsgold).N(s.Wohltatgroesse).End();
  w.N(s.Oberherr).N(s.FUAusnutzer).N(s.Fiesgub).N(s.UnterhJahre).N(s.UnterhZahl)
      .N(s.Abfallkand);
  for (uint8_t b : s.Ordensklasse) w.B(b);
  w.End();
  w.N(s.Gold).N(s.Schweine).N(s.CRaetsel.str()).End();
  w.Elements(s.PV).End();
  w.Elements(s.PZuwachs).End();
  w.Elements(s.Preisprofil).End();
  w.N(s.Bauern).N(s.Sklaven).N(s.Wissenschaftler).N(s.Magier).N(s.Priester).N(s.Kaufleute)
      .End();
  w.Text(s.Daemon);
  for (const IntegerPaar& p : s.Dauerspion) w.Elements(p);
  w.End();
  w.Text(s.IndiDruckerTreiber);
  w.N(s.WN).N(s.WNLevel).N(s.MN).N(s.Zauberlevel).N(s.Glaube).N(s.Gunstbeweise)
      .N(s.LetzteTempelspendeGold).N(s.LetzteTempelspendeDiamanten).N(s.Dauerspende)
      .N(s.LetzterDuellant).End();
  const ErzmagierTyp& e = s.Erzmagier;
  w.N(e.Angriff).N(e.Verteidigung).N(e.AngrErf).N(e.VertErf).N(e.Name.str()).End();
  w.Elements(s.Spruch).End();
  w.Elements(s.Spruchrolle).End();
  // Each ActiveSpell pair is split across two lines, all codes first and then all parameters, as
  // ReadTribe238 expects.
  for (const IntegerPaar& p : s.ActiveSpell) w.A(p[ZaubiCode]);
  w.End();
  for (const IntegerPaar& p : s.ActiveSpell) w.A(p[ZaubiParam]);
  w.End();
  w.N(s.Steuersatz).N(s.Wirtschaftsindex).N(s.Bazare).N(s.Umzuege).N(s.Rutenzaehler)
      .N(s.KWZaehler).N(s.XPZaehler).N(s.SchonvielSpioniert).N(s.Schirmzaehler)
      .N(s.Eroberungszaehler).N(s.Blutzoll).N(s.Warnungen).N(s.Djihad).N(s.Djihadopfer).End();
  w.N(s.Gollumpunktzahl).N(s.Kopfgeld).N(s.ZusatzUnterhalt).End();
  for (int16_t t : s.Trampelpfad) w.B(t);
  w.End();
  for (bool b : s.WNSchalter) w.Bool(b);
  w.End();
  w.Elements(s.Hitliste).End();
  w.Elements(s.Liebesliste).End();
  w.Elements(s.Schalter.Bytes).End();
}

// Order matches ReadGeneral. Durchschnittsgold is always written, though only Format238 reads it.
// The clan names come last, one per line, so ReadGeneral can treat missing trailing names as
// empty.
void WriteGeneral(StateWriter& w) {
  w.Comment(" *** GEMEINSAME DATEN ***");
  w.Comment(" Spiel-Nummer:");
  w.N(all.Spielnr).End();
  w.Comment(" Spielname:");
  w.Text(all.Spielname);
  w.Comment(" Zugnummer:");
  w.N(all.Zugnr).End();
  w.N(all.LetzterZug).N(all.Aktuellebefehlsdatei.str()).End();
  w.Comment(" Versionsnummer:");
  w.N(all.VersionsNr).End();
  w.Comment(" Drachenstatus und -schatz; Vulkanort, Vulkanzähler:");
  w.N(all.Drachenstatus).End();
  w.N(all.Drachenschatz).N(all.Vulkanort).N(all.VulkanZaehler).End();
  w.Comment(" Ernten:");
  w.Elements(all.Ernte).End();
  w.Comment(" Sonderangebot:");
  w.N(all.SpecialOfferArt).End();
  w.N(all.SpecialOfferMenge).End();
  w.Comment(" Zelvorns Opfer, Goldminenversion, BBVersion:");
  w.N(all.ZelvornOpfer).N(all.GoldminenVersion).N(all.BBVersion).End();
  w.Comment(" Letztjährige Söldneranwerbungen:");
  w.Elements(all.LetzteSoeldner).End();
  w.Comment(" Soeldnerpreise:");
  w.Elements(all.Soeldnerpreis).End();
  w.Comment(" Letzter Gollumerster, Durchschnittsgold:");
  w.N(all.LetzterGollumErster).N(all.Durchschnittsgold).End();
  w.Comment(
      " Letzter Gläubigster, Vodarevuort, VodarevuSch, S.-Kontrolleur, voriger S.-K., "
      "Vodarevu-Brennjahre:");
  w.N(all.LetzterGlaeubigster).N(all.VodarevuOrt).N(all.VodarevuSch).N(all.VodarevuKontrolleur)
      .N(all.VodarevuLastKontrolleur).N(all.VodarevuBrennJahre).End();
  w.Comment(" Aufträge:");
  // Only slots 1..AuftragOg are written. The head line carries AuftragOg, so the reader knows how
  // many rows follow.
  for (int a = 1; a <= Kfg.AuftragOg; ++a) w.Elements(all.Auftrag[a]).End();
  w.Comment(" Marktfaktoren:");
  for (double r : all.MarktFaktor) w.Real(r);
  w.End();
  w.Comment(" Letztjähriges Verkaufsverhalten:");
  for (double r : all.VerkVerh) w.Real(r);
  w.End();
  w.Comment(" Schalter für alle:");
  w.Elements(all.Schalter.Bytes).End();
  for (int c = 1; c <= Kfg.SippenOg; ++c) w.Text(all.ClanName[c]);
}

// A text the file holds as a line of its own that would not read back (a
// comment mark at its start, a line break) is a programming error: every
// way a text enters the game keeps it readable.
void CheckLine(std::string_view text, const char* kind, int number) {
  // Returns at once for the usual readable text. Otherwise it builds a message naming the kind,
  // the number when above 0, and the fault, and throws through ThrowProgramError.
  if (ReadsBackAsLine(text)) [[likely]] return;
  std::string was = kind;
  if (number > 0) was += " " + Strg(number);
  ThrowProgramError("Spieldatensatz nicht geschrieben: " + LineFault(was, text) + ".");
}

// CheckLine for every value of the file that stands on a line of its own.
void CheckLines() {
  // Sichern runs this before it opens the file, so a failed check throws before anything is
  // written.
  for (int i = 1; i <= Kfg.FeldOg; ++i) CheckLine(feld[i].Landname.str(), "Der Name von Feld", i);
  for (int i = 1; i <= Kfg.SpielerOg; ++i) {
    const SpielerTyp& s = spi[i];
    CheckLine(s.Spielername.str(), "Der Name von Spieler", i);
    CheckLine(s.Daemon.str(), "Der Dämon von Spieler", i);
    CheckLine(s.IndiDruckerTreiber.str(), "Der Druckertreiber von Spieler", i);
  }
  CheckLine(all.Spielname.str(), "Der Spielname", 0);
  for (int c = 1; c <= Kfg.SippenOg; ++c) CheckLine(all.ClanName[c].str(), "Der Name von Clan", c);
}

// The head line gives the version word, Breit, Hoch, SpielerOg, SippenOg, AuftragOg and then
// Versionsnummer. FeldOg is not written, because ReadHead derives it as Breit * Hoch. Comment
// blocks describing the layout come next, then the records.
void WriteState(platform::TextFile& f) {
  StateWriter w(f);
  w.Comment(" Datensatzversionsnummer; Spielfeldgröße");
  w.N(Datensatzversionsnummer).N(Kfg.Breit).N(Kfg.Hoch).N(Kfg.SpielerOg).N(Kfg.SippenOg)
      .N(Kfg.AuftragOg).N(Versionsnummer).End();

  for (const char* c :
       {" *** FELDER ***", " Aufbau des Datensatzes:", " Name des Feldes",
        " Terrain, Spielernummer, Kontrolleur", " Gubhortbesitzer, Gubhortstärke, Gubhortqualität",
        " Burgklasse, Durchzugstatus, Neubesitzer", " Soldaten, Verteidiger, Heerklasse, Heerpunkte",
        " Moral, Erfahrung, Rüstung, Waffen, Besoffenheit, Seequerungen, Ankhs",
        " Katapulte, Brandpfeile, Karren, Granaten, Schlangengruben, Goldminen",
        " Feldzugart, Bewegungsziel, Unterstützter", " Produktionsstätten",
        " Streikwurzelschalter", " Schalter"}) {
    w.Comment(c);
  }
  // Fields and tribes are numbered from 1, which matches the loops in ReadRecords.
  for (int i = 1; i <= Kfg.FeldOg; ++i) WriteField(w, i, feld[i]);

  for (const char* c : {
           " *** SPIELER *** ",
           " Aufbau des Datensatzes:",
           " Spielername",
           " Spielernummer, Feldnummer, Clan, Getötet-Schalter, Rang, Bündnischef, Killfaktor, "
           "Modemformat",
           " RP3-Spieler, RP3-Ware, Bestecher, Bestechware, Bestechmenge, Goldbörse, Zinsgold, "
           "Wohltatgroesse",
           " Oberherr, FU-Ausnutzer, letzter Überfaller, Jahre als UH, Anzahl UH, Anzahl "
           "Abfallkandidaten, Orden",
           " Gold, Schweine, C-Rätsel",
           " Produkte",
           " Letztjährige Produkte",
           " Preisprofile",
           " Bauern, Sklaven, Wissenschaftler, Magier, Priester, Kaufleute",
           " FESTE-Dämon",
           " Dauerspione",
           " Individueller Druckertreiber",
           " WN, WN-Level, MN, ZN-Level, Glaube, Gunstbeweise, Letzte Goldtempelspende, Letzte "
           "Diamanttempelspende, Dauerspende, Letzter Duellant",
           " Erzmagier (Angr., Vert., AErf, VErf, Name)",
           " Zaubersprüche",
           " Spruchrollen",
           " Aktive Zaubersprüche",
           " Parameter dazu",
           " Steuersatz, Wirtschaftsindex, Bazare, Umzüge, Rutenzähler, KW-Zähler, XP-Zähler, "
           "Spionagezähler, Schirmzähler, Eroberungszähler, Blutzoll, Warnungen (AC), Djihad, "
           "Djihadopfer",
           " Gollumpunkte, Kopfgeld, Zusatzunterhalt",
           " Trampelpfade",
           " WN-Schalter",
           " Hitliste",
           " Liebesliste",
           " Byteschalter",
       }) {
    w.Comment(c);
  }
  for (int i = 1; i <= Kfg.SpielerOg; ++i) WriteTribe(w, i, spi[i]);

  WriteGeneral(w);
  // Hands over what is left in the buffer; without this call the file would end short.
  w.Finish();
}

// ==== Reading ====================================================================

// Why a file is not loaded; shown to the game master.
struct Refusal {
  // The text LowLevelLoad passes to Fehlermeldung, unless a disk error is pending.
  std::string message;
};

// Every reading error passes through here, so ReadStateFile and LowLevelLoad catch a single type.
[[noreturn]] void Refuse(std::string message) { throw Refusal{std::move(message)}; }

// The leading signed integer of a word as StringWert reads it (0 when there
// is none), held wide: beyond every record field it stops growing.
long long LeadingInteger(std::string_view w) {
  // Stops growing once the value reaches 10^12, so long digit runs cannot overflow long long.
  constexpr long long kCap = 1'000'000'000'000LL;
  std::size_t i = 0;
  bool negative = false;
  // A sign with no digits after it gives 0. "12ab" gives 12.
  if (i < w.size() && (w[i] == '-' || w[i] == '+')) negative = w[i++] == '-';
  long long v = 0;
  for (; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i) {
    // For example, "1234567890123456" takes 13 digits to reach 1234567890123, which is at the cap,
    // and ignores the rest.
    if (v < kCap) v = v * 10 + (w[i] - '0');
  }
  return negative ? -v : v;
}

// The data lines of a state file, taken word by word. Lines beginning with
// "##" are skipped wherever they stand; CR LF, LF and CR end lines, a final
// ^Z is dropped. Lines are taken whole, so a long line of values keeps all
// of them. Only #32 separates words.
class StateReader {
 public:
  // Keeps only a reference to in, which must outlive the reader.
  explicit StateReader(platform::LineReader& in) : in_(in) {}

  // Moves to the next data line; false when the file has none left.
  bool NextDataLine() {
    // lineNo_ counts every line of the file, comments included, so messages give the file's own
    // line number. word_ returns to the line's start.
    while (in_.Next(line_)) {
      ++lineNo_;
      word_ = 0;
      // A line is a comment when its first two characters equal Kommentar.
      if (line_.substr(0, 2) != Kommentar) return true;
    }
    // After the end of the file line_ is empty, so Word returns nothing and the value readers see
    // 0.
    line_ = {};
    word_ = 0;
    return false;
  }

  // Moves to the next data line, which must be there.
  void Next() {
    // The message gives the last line read and, once a record has begun, the place from Where.
    if (!NextDataLine()) {
      Refuse("Der Spieldatensatz endet vorzeitig nach Zeile " + Strg(lineNo_) + Where() +
             ". Er wurde nicht geladen.");
    }
  }

  // What is being read, for the messages: a kind and its number ("Feld
  // 3"), or a kind alone (number 0).
  void SetWhere(const char* kind, int number) {
    // kind is kept as a pointer; every caller in this file passes a string literal.
    kind_ = kind;
    number_ = number;
  }
  // "Feld 3"; empty before the first record.
  std::string Place() const {
    if (kind_ == nullptr) return std::string();
    // For example, ("Feld", 3) gives "Feld 3" and ("Allgemeine Daten", 0) gives "Allgemeine
    // Daten".
    return number_ == 0 ? std::string(kind_) : kind_ + (" " + Strg(number_));
  }

  std::string Line() const { return std::string(line_); }
  // Counts the whole line through AnzTeile, whatever the word position.
  int WordCount() const { return AnzTeile(Line()); }

  // The next word of the line; empty when none is left.
  std::string_view Word() {
    // Words are short: a plain scan beats a search call per blank.
    const char* const begin = line_.data();
    const char* const end = begin + line_.size();
    // word_ is the byte offset behind the last word taken. For the line "5  7", the first call
    // returns "5" and leaves word_ at 1; the next skips both blanks and returns "7".
    const char* p = begin + word_;
    while (p < end && *p == ' ') ++p;
    const char* const start = p;
    while (p < end && *p != ' ') ++p;
    word_ = static_cast<std::size_t>(p - begin);
    return std::string_view(start, static_cast<std::size_t>(p - start));
  }

  // The rest of the line, trimmed; nothing is left after it.
  std::string Rest() {
    // For example, after Word took "3" from "3  Rote Hand  ", Rest returns "Rote Hand". Any Word
    // call after it returns empty.
    const std::size_t i = line_.find_first_not_of(' ', word_);
    word_ = line_.size();
    if (i == std::string_view::npos) return std::string();
    return std::string(line_.substr(i, line_.find_last_not_of(' ') - i + 1));
  }
  bool MoreWords() const { return line_.find_first_not_of(' ', word_) != std::string_view::npos; }

  // The next value, unchecked.
  long long RawInt() { return LeadingInteger(Word()); }

  // The next value, which must lie in lo..hi.
  long long Int(long long lo, long long hi, const char* what) {
    return Checked(Word(), lo, hi, what);
  }

  // The value of word w, which must lie in lo..hi.
  long long Checked(std::string_view w, long long lo, long long hi, const char* what) {
    // For example, "300" for a range of 0 to 255 is refused. "abc" reads as 0 and passes whenever
    // 0 is in range.
    const long long v = LeadingInteger(w);
    if (v < lo || v > hi) [[unlikely]] RefuseValue(w, lo, hi, what);
    return v;
  }

  // The next value into a record field of its type.
  template <typename T>
  void Take(T& field, const char* what) {
    // The range is the field type's own, so the cast never loses bits. For example, "-129" for an
    // int8_t field is refused.
    field = static_cast<T>(
        Int(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), what));
  }
  // Bool and double fields get no range check; the conversion functions decide.
  void Take(bool& field, const char*) { field = GetBoolFromStr(Word()); }
  void Take(double& field, const char*) { field = RealStringWert(std::string(Word())); }

  // A line of its own holding one value.
  template <typename T>
  void TakeLine(T& field, const char* what) {
    // Used for lines that hold one value, as in the 2.10 layout. Any further words on the line are
    // ignored.
    Next();
    Take(field, what);
  }

  template <typename Array>
  void TakeAll(Array& values, const char* what) {
    // Reads as many values from the current line as the array has elements. Missing words read as
    // 0.
    for (auto& v : values) Take(v, what);
  }

 private:
  // " (Feld 3)" once a place is set, otherwise nothing.
  std::string Where() const { return kind_ == nullptr ? std::string() : " (" + Place() + ")"; }

  // Kept out of line and noreturn, so Checked stays short; the message gives the line, the place,
  // the word and the allowed range.
  [[noreturn, gnu::noinline]] void RefuseValue(std::string_view w, long long lo, long long hi,
                                               const char* what) const {
    Refuse("Fehler in Zeile " + Strg(lineNo_) + " des Spieldatensatzes" + Where() +
           ": Der Wert " + std::string(w) + " paßt nicht in " + what + " (" +
           std::to_string(lo) + " bis " + std::to_string(hi) + "). Er wurde nicht geladen.");
  }

  platform::LineReader& in_;
  std::string_view line_;
  // Rest sets word_ to the line's end; NextDataLine sets it back to 0.
  std::size_t word_ = 0;
  int lineNo_ = 0;
  // Null until the first SetWhere. Place and Where then stay empty, which is the case for refusals
  // from ReadHead.
  const char* kind_ = nullptr;
  int number_ = 0;
};

// The sizes of the game in the file.
struct Sizes {
  // FeldOg is Breit * Hoch. SpielerOg is 32-bit and the other sizes are 16-bit, as the casts at
  // the end of ReadHead expect.
  int16_t Breit = 0;
  int16_t Hoch = 0;
  int16_t FeldOg = 0;
  int32_t SpielerOg = 0;
  int16_t SippenOg = 0;
  int16_t AuftragOg = 0;
};

// A game read from a file, not yet in memory.
struct LoadedGame {
  Sizes sizes;
  std::vector<FeldTyp> fields;
  std::vector<SpielerTyp> tribes;
  AllTyp game;
};

// Records between two progress displays: the screen shows a few steps of a
// load, not every record.
constexpr int kProgressStep = 512;

// The state of one load: the reader and its flags.
struct Load {
  // Holds references to the reader and to g.sizes, so both must outlive it. ReadStateFile creates
  // them in that order.
  StateReader& r;
  bool MitMeldung;
  const Sizes& sizes;
  // Shared by all mission slots, so the notice appears at most once per load.
  bool FehlerwarnungAuftraege = false;  // the mission notice was shown

  // Moves on to record number of kind (number 0: a part without records).
  // With MitMeldung the place is shown at column 20 of the cursor's row for
  // the first record of every run of kProgressStep, and for a part.
  void Progress(const char* kind, int number) {
    r.SetWhere(kind, number);
    // For example, records 1, 513 and 1025 are shown, and a part with number 0 always is.
    if (number == 0 || number % kProgressStep == 1) ShowPlace();
  }

  // With MitMeldung: the place being read, as Progress shows it.
  void ShowPlace() {
    if (!MitMeldung) return;
    // Jumps to column 20 and clears the rest of the row, so each display overwrites the one
    // before.
    platform::GotoXY(20, platform::WhereY());
    platform::ClrEol();
    platform::Write(r.Place());
  }
};

// A name line, stored unseen through the name check.
void TakeName(String& name, const std::string& line) { Nameneintragen(name, line, false, "", AutoName); }

// ---- The head line ----------------------------------------------------------------

// Reads the head line: the format and the sizes. Refuses an unknown format
// and sizes beyond the tables.
int ReadHead(StateReader& r, bool MitMeldung, Sizes& s) {
  // The result is ignored: an empty file gives an empty first word, which matches no format and is
  // refused.
  r.NextDataLine();
  const std::string_view version = r.Word();
  const int format = version == Datensatzversionsnummer ? Format238
                     : version == Datensatzversion210   ? Format210
                                                        : KeinBekanntesFormat;
  if (format == KeinBekanntesFormat) Refuse("Falsche Version des Spieldatensatzes.");

  // Used when the head line holds only the version word: a 10 x 10 map, 32 tribes, no clans and 10
  // mission slots.
  long long breit = kStandardBreit, hoch = kStandardHoch, spieler = kStandardSpielerOg;
  long long sippen = 0, auftraege = kStandardAuftragOg;
  if (r.MoreWords()) {
    // For example, "30 20" passes the bounds and gives FeldOg 600.
    breit = r.RawInt();
    hoch = r.RawInt();
    if (breit < Minbreit || hoch < Minhoch) Refuse("Zuwenig Felder im Spieldatensatz.");
    if (breit > Maxbreit || hoch > Maxhoch) {
      Refuse("Zuviele Felder im Spieldatensatz: " + Strg(static_cast<int32_t>(breit)) + " x " +
             Strg(static_cast<int32_t>(hoch)) + " (höchstens " + Strg(Maxbreit) + " x " +
             Strg(Maxhoch) + ").");
    }
    spieler = r.RawInt();
    // A tribe count of 0 means the standard 32.
    if (spieler == 0) spieler = kStandardSpielerOg;
    if (spieler < Minspielerog || spieler > MaxspielerOg) {
      Refuse("Unzulässige Zahl von Stämmen im Spieldatensatz: " + std::to_string(spieler) +
             " (erlaubt " + Strg(Minspielerog) + " bis " + Strg(MaxspielerOg) + ").");
    }
    sippen = r.RawInt();
    if (sippen < 0 || sippen > MaxSippenOg) {
      Refuse("Unzulässige Zahl von Clans im Spieldatensatz: " + std::to_string(sippen) +
             " (erlaubt 0 bis " + Strg(MaxSippenOg) + ").");
    }
    auftraege = r.RawInt();
    // A slot count of 0 means the standard 10.
    if (auftraege == 0) auftraege = kStandardAuftragOg;
    if (auftraege < 0 || auftraege > MaxAuftrag) {
      Refuse("Unzulässige Zahl von Auftragsplätzen im Spieldatensatz: " +
             std::to_string(auftraege) + " (erlaubt 1 bis " + Strg(MaxAuftrag) + ").");
    }
    // Whatever follows the sizes is the program version. With MitMeldung it is shown at column 1
    // as "<version> - ", ahead of "Lesen...".
    const std::string programVersion = r.Rest();
    if (!programVersion.empty() && MitMeldung) {
      platform::GotoXY(1, platform::WhereY());
      platform::Write(programVersion + " - ");
    }
  }
  s.Breit = static_cast<int16_t>(breit);
  s.Hoch = static_cast<int16_t>(hoch);
  s.FeldOg = static_cast<int16_t>(breit * hoch);
  s.SpielerOg = static_cast<int32_t>(spieler);
  s.SippenOg = static_cast<int16_t>(sippen);
  s.AuftragOg = static_cast<int16_t>(auftraege);
  return format;
}

// ---- Version 2.38 -------------------------------------------------------------------

void ReadField238(StateReader& r, FeldTyp& f) {
  // Mirrors WriteField. Each Next moves to the next data line and refuses if the file has ended.
  r.Next();
  TakeName(f.Landname, r.Line());
  r.Next();
  // Reverses WriteField's minus one, and the range -1..254 keeps the sum within uint8_t: a stored
  // -1 becomes 0, and 254 becomes 255.
  f.Terrainart = static_cast<uint8_t>(r.Int(-1, 254, "Terrainart") + 1);
  r.Take(f.Spielernr, "Spielernr");
  r.Take(f.Kontrolleur, "Kontrolleur");
  r.Next();
  r.Take(f.Gubhortbesitzer, "Gubhortbesitzer");
  r.Take(f.Gubhortstaerke, "Gubhortstaerke");
  r.Take(f.Gubhortqualitaet, "Gubhortqualitaet");
  // Gubhortqualitaet goes through RealMax with 1.0 right after it is read.
  f.Gubhortqualitaet = RealMax(f.Gubhortqualitaet, 1.0);
  r.Next();
  r.Take(f.Burgklasse, "Burgklasse");
  r.Take(f.Durchzugstatus, "Durchzugstatus");
  r.Take(f.Neubesitzer, "Neubesitzer");
  r.Next();
  r.Take(f.Soldaten, "Soldaten");
  r.Take(f.Verteidiger, "Verteidiger");
  r.Take(f.HeerKlasse, "HeerKlasse");
  r.Take(f.HeerPunkte, "HeerPunkte");
  r.Next();
  r.Take(f.Moral, "Moral");
  r.Take(f.Erfahrung, "Erfahrung");
  r.Take(f.Ruestung, "Ruestung");
  r.Take(f.Waffen, "Waffen");
  r.Take(f.Besoffenheit, "Besoffenheit");
  r.Take(f.Seequerungen, "Seequerungen");
  r.Take(f.Ankhs, "Ankhs");
  r.Next();
  r.Take(f.Katapulte, "Katapulte");
  r.Take(f.Brandpfeile, "Brandpfeile");
  r.Take(f.Wagen, "Wagen");
  r.Take(f.Granatenzahl, "Granatenzahl");
  r.Take(f.Schlangengrube, "Schlangengrube");
  r.Take(f.GoldMine, "GoldMine");
  r.Next();
  r.Take(f.Feldzugart, "Feldzugart");
  r.Take(f.Bewegungsziel, "Bewegungsziel");
  r.Take(f.Unterstuetzter, "Unterstuetzter");
  r.Next();
  r.TakeAll(f.Prodstaette, "Prodstaette");
  r.Next();
  // All HalbeKraft flags sit on one line, one character each.
  r.TakeAll(f.HalbeKraft, "HalbeKraft");
  r.Next();
  r.TakeAll(f.Schalter.Bytes, "Feldschalter");
}

// Mirrors WriteTribe line for line.
void ReadTribe238(StateReader& r, SpielerTyp& s) {
  r.Next();
  TakeName(s.Spielername, r.Line());
  r.Next();
  r.Take(s.Spielernr, "Spielernr");
  r.Take(s.Feldnr, "Feldnr");
  r.Take(s.Clan, "Clan");
  r.Take(s.Getoetetschalter, "Getoetetschalter");
  r.Take(s.Rang, "Rang");
  r.Take(s.Buendnischef, "Buendnischef");
  r.Take(s.Killfaktor, "Killfaktor");
  const std::string_view format = r.Word();
  // Keeps only the first character of the word, passed through UpChar. An empty word gives an
  // empty Modemformat.
  s.Modemformat = format.empty() ? std::string() : std::string(1, UpChar(format[0]));
  r.Next();
  r.Take(s.RP3AuftragZsp, "RP3AuftragZsp");
  r.Take(s.RP3AuftragWare, "RP3AuftragWare");
  r.Take(s.Bestecher, "Bestecher");
  r.Take(s.Bestechware, "Bestechware");
  r.Take(s.Bestechmenge, "Bestechmenge");
  r.Take(s.Goldboerse, "Goldboerse");
  r.Take(s.Zinsgold, "Zinsgold");
  r.Take(s.Wohltatgroesse, "Wohltatgroesse");
  r.Next();
  r.Take(s.Oberherr, "Oberherr");
  r.Take(s.FUAusnutzer, "FUAusnutzer");
  r.Take(s.Fiesgub, "Fiesgub");
  r.Take(s.UnterhJahre, "UnterhJahre");
  r.Take(s.UnterhZahl, "UnterhZahl");
  r.Take(s.Abfallkand, "Abfallkand");
  r.TakeAll(s.Ordensklasse, "Ordensklasse");
  r.Next();
  r.Take(s.Gold, "Gold");
  r.Take(s.Schweine, "Schweine");
  // CRaetsel is a single word here; in the 2.10 layout it is the rest of the line.
  s.CRaetsel = r.Word();
  r.Next();
  r.TakeAll(s.PV, "PV");
  r.Next();
  r.TakeAll(s.PZuwachs, "PZuwachs");
  r.Next();
  r.TakeAll(s.Preisprofil, "Preisprofil");
  r.Next();
  r.Take(s.Bauern, "Bauern");
  r.Take(s.Sklaven, "Sklaven");
  r.Take(s.Wissenschaftler, "Wissenschaftler");
  r.Take(s.Magier, "Magier");
  r.Take(s.Priester, "Priester");
  r.Take(s.Kaufleute, "Kaufleute");
  r.Next();
  // The whole line is kept as it stands, untrimmed.
  s.Daemon = r.Line();
  r.Next();
  for (IntegerPaar& p : s.Dauerspion) r.TakeAll(p, "Dauerspion");
  r.Next();
  s.IndiDruckerTreiber = r.Line();
  r.Next();
  r.Take(s.WN, "WN");
  r.Take(s.WNLevel, "WNLevel");
  r.Take(s.MN, "MN");
  r.Take(s.Zauberlevel, "Zauberlevel");
  r.Take(s.Glaube, "Glaube");
  r.Take(s.Gunstbeweise, "Gunstbeweise");
  r.Take(s.LetzteTempelspendeGold, "LetzteTempelspendeGold");
  r.Take(s.LetzteTempelspendeDiamanten, "LetzteTempelspendeDiamanten");
  r.Take(s.Dauerspende, "Dauerspende");
  r.Take(s.LetzterDuellant, "LetzterDuellant");
  r.Next();
  r.Take(s.Erzmagier.Angriff, "Angriff");
  r.Take(s.Erzmagier.Verteidigung, "Verteidigung");
  r.Take(s.Erzmagier.AngrErf, "AngrErf");
  r.Take(s.Erzmagier.VertErf, "VertErf");
  // The name is the rest of the line, cut to the capacity of Name and then trimmed.
  s.Erzmagier.Name = TrimStr(Cut(r.Rest(), s.Erzmagier.Name.capacity()));
  r.Next();
  r.TakeAll(s.Spruch, "Spruch");
  r.Next();
  r.TakeAll(s.Spruchrolle, "Spruchrolle");
  r.Next();
  for (IntegerPaar& p : s.ActiveSpell) r.Take(p[ZaubiCode], "ActiveSpell");
  r.Next();
  for (IntegerPaar& p : s.ActiveSpell) r.Take(p[ZaubiParam], "ActiveSpell");
  r.Next();
  r.Take(s.Steuersatz, "Steuersatz");
  r.Take(s.Wirtschaftsindex, "Wirtschaftsindex");
  r.Take(s.Bazare, "Bazare");
  r.Take(s.Umzuege, "Umzuege");
  r.Take(s.Rutenzaehler, "Rutenzaehler");
  r.Take(s.KWZaehler, "KWZaehler");
  r.Take(s.XPZaehler, "XPZaehler");
  r.Take(s.SchonvielSpioniert, "SchonvielSpioniert");
  r.Take(s.Schirmzaehler, "Schirmzaehler");
  r.Take(s.Eroberungszaehler, "Eroberungszaehler");
  r.Take(s.Blutzoll, "Blutzoll");
  r.Take(s.Warnungen, "Warnungen");
  r.Take(s.Djihad, "Djihad");
  r.Take(s.Djihadopfer, "Djihadopfer");
  r.Next();
  r.Take(s.Gollumpunktzahl, "Gollumpunktzahl");
  r.Take(s.Kopfgeld, "Kopfgeld");
  r.Take(s.ZusatzUnterhalt, "ZusatzUnterhalt");
  r.Next();
  r.TakeAll(s.Trampelpfad, "Trampelpfad");
  r.Next();
  r.TakeAll(s.WNSchalter, "WNSchalter");
  r.Next();
  r.TakeAll(s.Hitliste, "Hitliste");
  r.Next();
  r.TakeAll(s.Liebesliste, "Liebesliste");
  r.Next();
  r.TakeAll(s.Schalter.Bytes, "Spielerschalter");
}

// ---- Version 2.10 -------------------------------------------------------------------

void ReadField210(StateReader& r, FeldTyp& f) {
  // The 2.10 layout puts many values alone on a line and orders them differently from 2.38.
  // Kampfburgklasse is read only in this layout.
  r.TakeLine(f.Spielernr, "Spielernr");
  r.Next();
  TakeName(f.Landname, r.Line());
  r.Next();
  f.Terrainart = static_cast<uint8_t>(r.Int(-1, 254, "Terrainart") + 1);
  r.TakeLine(f.Gubhortbesitzer, "Gubhortbesitzer");
  r.Next();
  r.Take(f.Gubhortstaerke, "Gubhortstaerke");
  r.Take(f.Gubhortqualitaet, "Gubhortqualitaet");
  f.Gubhortqualitaet = RealMax(f.Gubhortqualitaet, 1.0);
  r.TakeLine(f.Kontrolleur, "Kontrolleur");
  r.TakeLine(f.Burgklasse, "Burgklasse");
  r.Next();
  // The whole line is read as a real number.
  f.Kampfburgklasse = RealStringWert(r.Line());
  r.TakeLine(f.Durchzugstatus, "Durchzugstatus");
  r.TakeLine(f.Neubesitzer, "Neubesitzer");
  r.Next();
  r.Take(f.Soldaten, "Soldaten");
  r.Take(f.HeerKlasse, "HeerKlasse");
  r.Take(f.HeerPunkte, "HeerPunkte");
  // A HeerKlasse of 0 in a 2.10 file becomes Normalheer.
  if (f.HeerKlasse == 0) f.HeerKlasse = Normalheer;
  r.Next();
  r.Take(f.Schlangengrube, "Schlangengrube");
  r.Take(f.GoldMine, "GoldMine");
  r.TakeLine(f.Verteidiger, "Verteidiger");
  r.TakeLine(f.Katapulte, "Katapulte");
  r.TakeLine(f.Wagen, "Wagen");
  r.TakeLine(f.Brandpfeile, "Brandpfeile");
  r.TakeLine(f.Moral, "Moral");
  r.TakeLine(f.Erfahrung, "Erfahrung");
  r.TakeLine(f.Ruestung, "Ruestung");
  r.TakeLine(f.Waffen, "Waffen");
  r.Next();
  r.Take(f.Besoffenheit, "Besoffenheit");
  r.Take(f.Granatenzahl, "Granatenzahl");
  r.Take(f.Seequerungen, "Seequerungen");
  r.TakeLine(f.Feldzugart, "Feldzugart");
  r.TakeLine(f.Bewegungsziel, "Bewegungsziel");
  r.TakeLine(f.Unterstuetzter, "Unterstuetzter");
  r.Next();
  r.TakeAll(f.Prodstaette, "Prodstaette");
  // Each HalbeKraft flag has a line of its own, and the whole line is handed to GetBoolFromStr.
  for (bool& b : f.HalbeKraft) {
    r.Next();
    b = GetBoolFromStr(r.Line());
  }
  r.Next();
  r.TakeAll(f.Schalter.Bytes, "Feldschalter");
}

// The 2.10 printer-driver line: a number other than 0 or "0" means none.
std::string Druckertreiber210(const std::string& line) {
  // For example, "" gives nothing, and so do "3" and "0". "abc" has leading integer 0 and is not
  // "0", so it becomes UpString("abc").
  if (line.empty() || LeadingInteger(TrimStr(line)) != 0 || line == "0") return std::string();
  return UpString(line);
}

void ReadTribe210(StateReader& r, SpielerTyp& s) {
  // The 2.10 layout starts a tribe with the player number and the field number, each on its own
  // line, before the name.
  r.TakeLine(s.Spielernr, "Spielernr");
  r.TakeLine(s.Feldnr, "Feldnr");
  r.Next();
  TakeName(s.Spielername, r.Line());
  r.Next();
  r.Take(s.RP3AuftragZsp, "RP3AuftragZsp");
  r.Take(s.RP3AuftragWare, "RP3AuftragWare");
  r.Take(s.Bestecher, "Bestecher");
  r.Take(s.Bestechware, "Bestechware");
  r.Take(s.Bestechmenge, "Bestechmenge");
  r.Next();
  r.Take(s.Getoetetschalter, "Getoetetschalter");
  r.Take(s.Clan, "Clan");
  r.Next();
  r.Take(s.Oberherr, "Oberherr");
  r.Take(s.FUAusnutzer, "FUAusnutzer");
  r.Take(s.Fiesgub, "Fiesgub");
  r.TakeLine(s.UnterhJahre, "UnterhJahre");
  r.TakeLine(s.UnterhZahl, "UnterhZahl");
  r.TakeLine(s.Abfallkand, "Abfallkand");
  r.Next();
  r.Take(s.Rang, "Rang");
  r.Take(s.Buendnischef, "Buendnischef");
  r.Next();
  r.Take(s.Gold, "Gold");
  // Unlike 2.38, CRaetsel takes the rest of the Gold line, blanks included.
  s.CRaetsel = r.Rest();
  r.Next();
  r.TakeAll(s.PV, "PV");
  r.Next();
  r.TakeAll(s.PZuwachs, "PZuwachs");
  r.TakeLine(s.Schweine, "Schweine");
  r.TakeLine(s.Bauern, "Bauern");
  r.TakeLine(s.Sklaven, "Sklaven");
  r.Next();
  // A line of one word stands for no permanent spies at all.
  if (r.WordCount() != 1) {
    // With more than one word, all pairs come from this line. With exactly one word, the pairs
    // keep the values SpielerTyp starts with.
    for (IntegerPaar& p : s.Dauerspion) r.TakeAll(p, "Dauerspion");
  }
  r.TakeLine(s.Wissenschaftler, "Wissenschaftler");
  r.TakeLine(s.Kaufleute, "Kaufleute");
  r.Next();
  r.Take(s.Magier, "Magier");
  // The Daemon is the rest of the Magier line.
  s.Daemon = r.Rest();
  r.TakeLine(s.Priester, "Priester");
  r.Next();
  s.IndiDruckerTreiber = Druckertreiber210(r.Line());
  r.Next();
  r.Take(s.WN, "WN");
  r.Take(s.WNLevel, "WNLevel");
  r.TakeLine(s.MN, "MN");
  r.TakeLine(s.Glaube, "Glaube");
  r.Next();
  r.Take(s.Erzmagier.Angriff, "Angriff");
  r.Take(s.Erzmagier.Verteidigung, "Verteidigung");
  r.Take(s.Erzmagier.AngrErf, "AngrErf");
  r.Take(s.Erzmagier.VertErf, "VertErf");
  s.Erzmagier.Name = TrimStr(Cut(r.Rest(), s.Erzmagier.Name.capacity()));
  r.Next();
  r.Take(s.LetzteTempelspendeGold, "LetzteTempelspendeGold");
  r.Take(s.Dauerspende, "Dauerspende");
  r.Take(s.LetzterDuellant, "LetzterDuellant");
  r.TakeLine(s.LetzteTempelspendeDiamanten, "LetzteTempelspendeDiamanten");
  r.TakeLine(s.Gunstbeweise, "Gunstbeweise");
  r.TakeLine(s.Zauberlevel, "Zauberlevel");
  // Each Spruch has its own line, as do Spruchrolle 1..OldMaxRolle-1. Rolls OldMaxRolle..MaxRolle
  // then share one line.
  for (int16_t& spruch : s.Spruch) r.TakeLine(spruch, "Spruch");
  for (int i = 1; i < OldMaxRolle; ++i) r.TakeLine(s.Spruchrolle[i], "Spruchrolle");
  r.Next();
  for (int i = OldMaxRolle; i <= MaxRolle; ++i) r.Take(s.Spruchrolle[i], "Spruchrolle");
  r.Next();
  for (IntegerPaar& p : s.ActiveSpell) r.Take(p[ZaubiCode], "ActiveSpell");
  r.Next();
  for (IntegerPaar& p : s.ActiveSpell) r.Take(p[ZaubiParam], "ActiveSpell");
  r.TakeLine(s.Steuersatz, "Steuersatz");
  r.Next();
  r.Take(s.Wirtschaftsindex, "Wirtschaftsindex");
  r.Take(s.Umzuege, "Umzuege");
  r.Take(s.Rutenzaehler, "Rutenzaehler");
  r.Next();
  r.TakeAll(s.Preisprofil, "Preisprofil");
  r.TakeLine(s.Bazare, "Bazare");
  r.Next();
  r.Take(s.KWZaehler, "KWZaehler");
  r.Take(s.XPZaehler, "XPZaehler");
  r.Take(s.SchonvielSpioniert, "SchonvielSpioniert");
  r.Take(s.Schirmzaehler, "Schirmzaehler");
  r.Next();
  r.Take(s.Eroberungszaehler, "Eroberungszaehler");
  r.Take(s.Blutzoll, "Blutzoll");
  r.TakeLine(s.Warnungen, "Warnungen");
  r.Next();
  r.Take(s.Djihad, "Djihad");
  r.Take(s.Djihadopfer, "Djihadopfer");
  r.TakeLine(s.Gollumpunktzahl, "Gollumpunktzahl");
  r.Next();
  r.Take(s.Kopfgeld, "Kopfgeld");
  // In this layout the Trampelpfad values follow Kopfgeld on the same line.
  r.TakeAll(s.Trampelpfad, "Trampelpfad");
  for (bool& b : s.WNSchalter) {
    r.Next();
    b = GetBoolFromStr(r.Line());
  }
  r.Next();
  r.TakeAll(s.Hitliste, "Hitliste");
  r.Next();
  r.TakeAll(s.Liebesliste, "Liebesliste");
  r.Next();
  r.TakeAll(s.Schalter.Bytes, "Spielerschalter");

  // Files of this version may hold stray bits above switch 40.
  if (!GetArrBit(s.Schalter.Bytes, ZweiteBitsGenullt)) {
    // Clears bits ZweiteBitsGenullt+1 through MaxBitSch, then sets ZweiteBitsGenullt as a marker.
    // Later loads see the marker and skip the clearing, so it runs at most once per tribe.
    for (int n = ZweiteBitsGenullt + 1; n <= MaxBitSch; ++n) DelArrBit(s.Schalter.Bytes, n);
    SetArrBit(s.Schalter.Bytes, ZweiteBitsGenullt);
  }
}

// ---- The general section (both versions) ----------------------------------------------

// The notice for mission slots whose holder lies beyond the tribes.
void AuftragsFehlerMelden() {
  // Opens a window, prints the notice, waits for a key and closes the window before reading goes
  // on.
  OpenWindow(5, 5, 75, 18);
  for (const char* line : {
           "Tja, ist mir ja unangenehm, aber dieser Datensatz",
           "hat so seine Macken, die sich soeben selbst geheilt",
           "haben.",
           "Es handelt sich dabei um einen Fehler bei der",
           "Abspeicherung von Sonderaufträgen.",
           "Dieser Hinweis sollte pro Spiel höchstens einmal erscheinen.",
           "Erscheint er noch einmal, nachdem das Spiel ordnungsgemäß",
           "ausgewertet und gespeichert wurde, melden Sie das bitte.",
       }) {
    platform::WriteLn(line);
  }
  WarteaufTaste();
  CloseWindow();
}

// Shared by both formats. The only difference is Durchschnittsgold, which only Format238 carries.
void ReadGeneral(Load& l, int format, AllTyp& a) {
  StateReader& r = l.r;
  r.Next();
  r.Take(a.Spielnr, "Spielnr");
  r.Next();
  // The game name is the whole line.
  a.Spielname = r.Line();
  r.Next();
  // Allowed range -32768..32765, so the two turns looked ahead still fit in 16 bits.
  a.Zugnr = static_cast<int32_t>(r.Int(std::numeric_limits<int16_t>::min(), kMaxZugnr, "Zugnr"));
  r.Next();
  r.Take(a.LetzterZug, "LetzterZug");
  // The orders file name is the rest of the line, reduced to its file name, cut to capacity and
  // trimmed.
  a.Aktuellebefehlsdatei = TrimStr(Cut(OnlyFileName(r.Rest()), a.Aktuellebefehlsdatei.capacity()));
  r.Next();
  r.Take(a.VersionsNr, "VersionsNr");
  r.Next();
  r.Take(a.Drachenstatus, "Drachenstatus");
  r.Next();
  r.Take(a.Drachenschatz, "Drachenschatz");
  r.Take(a.Vulkanort, "Vulkanort");
  r.Take(a.VulkanZaehler, "VulkanZaehler");
  r.Next();
  r.TakeAll(a.Ernte, "Ernte");
  r.Next();
  r.Take(a.SpecialOfferArt, "SpecialOfferArt");
  r.Next();
  r.Take(a.SpecialOfferMenge, "SpecialOfferMenge");
  r.Next();
  r.Take(a.ZelvornOpfer, "ZelvornOpfer");
  r.Take(a.GoldminenVersion, "GoldminenVersion");
  r.Take(a.BBVersion, "BBVersion");
  r.Next();
  r.TakeAll(a.LetzteSoeldner, "LetzteSoeldner");
  r.Next();
  r.TakeAll(a.Soeldnerpreis, "Soeldnerpreis");
  r.Next();
  r.Take(a.LetzterGollumErster, "LetzterGollumErster");
  // A 2.10 file leaves Durchschnittsgold as AllTyp starts it.
  if (format == Format238) r.Take(a.Durchschnittsgold, "Durchschnittsgold");
  r.Next();
  r.Take(a.LetzterGlaeubigster, "LetzterGlaeubigster");
  r.Take(a.VodarevuOrt, "VodarevuOrt");
  r.Take(a.VodarevuSch, "VodarevuSch");
  r.Take(a.VodarevuKontrolleur, "VodarevuKontrolleur");
  r.Take(a.VodarevuLastKontrolleur, "VodarevuLastKontrolleur");
  r.Take(a.VodarevuBrennJahre, "VodarevuBrennJahre");

  for (int slot = 1; slot <= l.sizes.AuftragOg; ++slot) {
    r.Next();
    auto& row = a.Auftrag[slot];
    const std::string_view holder = r.Word();
    // A holder beyond the tribe count clears the whole row and skips the rest of the line. For
    // example, with SpielerOg 32, a holder of "40" gives an empty row and the notice, shown only
    // once.
    if (LeadingInteger(holder) > l.sizes.SpielerOg) {
      row = {};
      if (!l.FehlerwarnungAuftraege) AuftragsFehlerMelden();
      l.FehlerwarnungAuftraege = true;
      continue;
    }
    // Reuses the word already taken, now checked against the int32_t range.
    row[1] = static_cast<int32_t>(r.Checked(holder, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max(), "Auftrag"));
    // Parameters 2..MaxAuftragPar follow the holder on the same line.
    for (int p = 2; p <= MaxAuftragPar; ++p) r.Take(row[p], "Auftrag");
  }
  r.Next();
  r.TakeAll(a.MarktFaktor, "MarktFaktor");
  r.Next();
  r.TakeAll(a.VerkVerh, "VerkVerh");
  r.Next();
  r.TakeAll(a.Schalter.Bytes, "Spielschalter");
  // The last section: clan names missing at the end of the file are empty.
  for (int c = 1; c <= l.sizes.SippenOg; ++c) {
    // When the file ends before all clans are read, the remaining names are stored empty instead
    // of refused.
    TakeName(a.ClanName[c], r.NextDataLine() ? r.Line() : std::string());
  }
}

// Reads the records of the file after its head line into g.
void ReadRecords(Load& l, int format, LoadedGame& g) {
  // Fields come first, then tribes, then the general data, the order WriteState uses.
  StateReader& r = l.r;
  if (l.MitMeldung) platform::Write("Lesen...");
  // Sized from the head line, so a file with fewer records ends in a "vorzeitig" refusal.
  g.fields.resize(g.sizes.FeldOg);
  for (int i = 1; i <= g.sizes.FeldOg; ++i) {
    l.Progress("Feld", i);
    if (format == Format238) {
      ReadField238(r, g.fields[i - 1]);
    } else {
      ReadField210(r, g.fields[i - 1]);
    }
  }
  g.tribes.resize(g.sizes.SpielerOg);
  for (int i = 1; i <= g.sizes.SpielerOg; ++i) {
    l.Progress("Spieler", i);
    if (format == Format238) {
      ReadTribe238(r, g.tribes[i - 1]);
    } else {
      ReadTribe210(r, g.tribes[i - 1]);
    }
  }
  l.Progress("Allgemeine Daten", 0);
  ReadGeneral(l, format, g.game);
  // Every load sets ZugNummerIstKorrekt and clears ZugIstVerarbeitet, whatever the file held.
  SetArrBit(g.game.Schalter.Bytes, ZugNummerIstKorrekt);
  DelArrBit(g.game.Schalter.Bytes, ZugIstVerarbeitet);
}

// Reads the whole file into g; refuses what cannot be loaded, with the
// place of the refusal shown as the progress.
void ReadStateFile(platform::LineReader& in, bool MitMeldung, LoadedGame& g) {
  StateReader r(in);
  const int format = ReadHead(r, MitMeldung, g.sizes);
  // Built after ReadHead, because it refers to g.sizes, which ReadHead fills.
  Load l{r, MitMeldung, g.sizes};
  try {
    ReadRecords(l, format, g);
  } catch (const Refusal&) {
    // Shows where the refusal happened, then lets it pass on to LowLevelLoad.
    l.ShowPlace();
    throw;
  }
}

// Puts a loaded game in place of the one in memory; false (and nothing
// changed) when the heap cannot take it.
bool Install(LoadedGame& g) {
  // Checked before any change, so false leaves the game in memory untouched. After the moves, g's
  // vectors and game are moved from and must not be used.
  if (!HeapHolds(g.sizes.FeldOg, g.sizes.SpielerOg)) return false;
  feld.Adopt(std::move(g.fields));
  spi.Adopt(std::move(g.tribes));
  all = std::move(g.game);
  Kfg.Breit = g.sizes.Breit;
  Kfg.Hoch = g.sizes.Hoch;
  Kfg.FeldOg = g.sizes.FeldOg;
  Kfg.SpielerOg = g.sizes.SpielerOg;
  Kfg.SippenOg = g.sizes.SippenOg;
  Kfg.AuftragOg = g.sizes.AuftragOg;
  return true;
}

}  // namespace

// ==== Entry points ====================================================================

namespace {

void Sichern(const std::string& Name, bool& Erfolg, bool Gruppe) {
  // Runs before the file is opened, so a text that would not read back throws before anything on
  // disk changes.
  CheckLines();
  platform::TextFile f;
  platform::Assign(f, PathStr(Name));
  f.keepBackup = true;
  f.joinGroup = Gruppe;
  platform::Rewrite(f);
  // A failed Rewrite sets Erfolg to false and writes nothing.
  if (Diskfehler()) {
    Erfolg = false;
    return;
  }
  WriteState(f);
  platform::Close(f);
  // Covers errors from writing and closing alike.
  Erfolg = !Diskfehler();
}

}  // namespace

// Gruppe false leaves joinGroup off. LowLevelSaveVormerken passes true.
void LowLevelSave(const std::string& Name, bool& Erfolg) { Sichern(Name, Erfolg, false); }

void LowLevelSaveVormerken(const std::string& Name, bool& Erfolg) { Sichern(Name, Erfolg, true); }

// Erfolg is only ever set to true, after Install succeeds, so callers must set it to false first.
void LowLevelLoad(const std::string& Dateiname, bool& Erfolg, bool MitMeldung) {
  platform::LineReader in;
  in.Open(Dateiname);
  // A failed open returns before anything is read.
  if (Diskfehler()) return;
  LoadedGame g;
  try {
    ReadStateFile(in, MitMeldung, g);
  } catch (const Refusal& refusal) {
    // Ends the progress line before any message.
    if (MitMeldung) platform::WriteLn();
    // A read error that cut the file short is the reason to show.
    if (!Diskfehler()) Fehlermeldung(refusal.message);
    return;
  }
  if (MitMeldung) platform::WriteLn();
  // A disk error noticed after reading also stops the load before Install.
  if (Diskfehler()) return;
  if (!Install(g)) return;
  // Spieldatei changes only on a successful load.
  Spieldatei = platform::UpperFileName(Dateiname);
  Erfolg = true;
}

void ASCIISave() {
  // The suggested name is the current game file's folder and name without its extension.
  const platform::PathParts parts = platform::SplitPath(GibSpieldateinamen());
  std::string answer = PathStr(parts.dir + parts.name);
  StringEingabe("Dateiname ohne Ext.:", answer, 79, 76);
  if (EscPressed()) return;
  const std::string path = platform::UpperFileName(platform::FExpand(TrimStr(answer)));
  OpenWindow(15, 8, 65, 15);
  platform::WriteLn("Gespeichert wird:");
  platform::WriteLn(path + ".GUB");
  bool erfolg = false;
  // .GUB is always appended to the name that was entered.
  LowLevelSave(path + ".GUB", erfolg);
  // Spieldatei changes only when the save succeeded.
  if (erfolg) Spieldatei = path + ".GUB";  // the file saved, as the title names it
  CloseWindow();
}

void ASCIILoad() {
  // If changing to the game folder fails, it returns to the old folder. The IOResult values are
  // read and dropped around the file dialog, which then lists *.ASC and *.GUB.
  const std::string OldDir = platform::GetDir();
  platform::ChDir(Kfg.PfadSpielD);
  if (platform::IOResult() != 0) platform::ChDir(OldDir);
  platform::IOResult();
  Filer(true, true, "*.ASC *.GUB");
  platform::ChDir(OldDir);
  platform::IOResult();
  if (EscPressed() || ChosenFullFile.empty()) return;
  OpenWindow(15, 8, 65, 15);
  platform::WriteLn("Geladen wird:");
  platform::WriteLn(ChosenFullFile.str());
  // FeldImSpeicher receives LowLevelLoad's Erfolg, which is only ever set to true.
  LowLevelLoad(ChosenFullFile, FeldImSpeicher, true);
  CloseWindow();
}

int32_t StripleftNr(std::string& a) {
  // Returns the StringWert of LinkerTeil(a) and leaves a as RechterTeil(a), trimmed.
  const int32_t value = StringWert(LinkerTeil(a));
  a = TrimStr(RechterTeil(a));
  return value;
}

bool StripleftBool(std::string& a) {
  // Like StripleftNr, but takes the left part as a bool through GetBoolFromStr.
  const bool value = GetBoolFromStr(LinkerTeil(a));
  a = TrimStr(RechterTeil(a));
  return value;
}

}  // namespace gub
