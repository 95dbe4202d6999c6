/*
 * Collects one printer job at a time and hands it to the printer or spooler in a single piece.
 * Job() starts the job lazily at its first piece or readiness test, and that fixes its sink. Each
 * appender then writes either raw printer bytes or spooler text, depending on what that sink
 * takes. DruckjobAbschicken moves the job out and clears the shared state, so the next piece
 * starts a fresh job. The editor's routines gate every piece on quit and readiness, and
 * DruckZeichen converts characters through the table that Konvertierungstabelle builds.
 */
#include "ui/druckjob.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

namespace {

constexpr std::size_t kBildschirmstueck = 79;  // echo pieces

std::optional<platform::PrinterJob> Druckjob;  // the current job, once started
bool DruckerGeprueft = false;                  // the sink was found ready for this job

// The current job: its first piece or readiness test starts it, which
// decides its sink and with it its form.
platform::PrinterJob& Job() {
  if (!Druckjob) Druckjob = platform::PrinterJob{platform::CurrentPrinterSink(), {}, {}, {}};
  return *Druckjob;
}

// The control words the spooler's text shows: name, style, on or off.
struct Stilwort {
  const char* name;
  platform::PrintStyle stil;
  bool ein;
};
constexpr Stilwort kStilworte[] = {{"FT", platform::PrintStyle::Bold, true},
                                   {"ft", platform::PrintStyle::Bold, false},
                                   {"UN", platform::PrintStyle::Underline, true},
                                   {"un", platform::PrintStyle::Underline, false}};

const Stilwort* StilVon(const std::string& name) {
  for (const Stilwort& w : kStilworte) {
    if (name == w.name) return &w;
  }
  return nullptr;
}

// The piece of text that starts at i: a control word (byte 28 and its
// letters) or the run of text up to the next one.
std::string_view Stueck(std::string_view text, std::size_t i) {
  // A control word is Steuerlaenge bytes long; substr shortens it if the text ends first.
  if (text[i] == Steuer) return text.substr(i, Steuerlaenge);
  // When no further control byte follows, find gives npos, and the min turns this into the rest of
  // the text.
  return text.substr(i, std::min(text.find(Steuer, i), text.size()) - i);
}

// The editor's output may join the job: not quit, and the printer ready
// (else quit with "Drucker nicht bereit.").
bool EdDruckbar(bool& quit) {
  if (quit) return false;
  if (!DruckerBereit()) {
    quit = true;
    Fehlermeldung("Drucker nicht bereit.");
    return false;
  }
  return true;
}

// Conversions by character code; none when a code has no line.
std::array<std::optional<std::string>, 256> Umsetzung;

}  // namespace

bool DruckerBereit() {
  // Only a ready result is remembered; a sink found not ready is tested again on the next call.
  if (!DruckerGeprueft) DruckerGeprueft = platform::PrinterReady(Job().sink);
  return DruckerGeprueft;
}

void DruckjobAnhaengen(std::string_view bytes) { platform::AppendToJob(Job(), bytes, bytes); }

void DruckjobCodes(std::string_view codes, std::string_view text) {
  platform::AppendToJob(Job(), codes, text);
}

void DruckjobSteuerwort(const std::string& name, std::string_view code) {
  platform::PrinterJob& job = Job();
  if (!platform::TakesText(job.sink)) {
    job.bytes += code;
  } else if (const Stilwort* w = StilVon(name)) {
    platform::SetSpoolerStyle(job.text, w->stil, w->ein);
  }
}

void DruckjobZeile(std::size_t rand, std::string_view text, std::string_view vorschub) {
  platform::PrinterJob& job = Job();
  if (!platform::TakesText(job.sink)) {
    Druckzeilenbytes(job.bytes, rand, text, vorschub);
    return;
  }
  platform::AppendSpoolerText(job.text, std::string(rand, ' '));
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view stueck = Stueck(text, i);
    if (stueck[0] != Steuer) {
      platform::AppendSpoolerText(job.text, stueck);
    } else if (const Stilwort* w = StilVon(Steuername(std::string(stueck)))) {
      platform::SetSpoolerStyle(job.text, w->stil, w->ein);
    }
    // Every piece holds at least the byte at i, so the loop always moves forward.
    i += stueck.size();
  }
  platform::AppendSpoolerText(job.text, "\n");
}

void Druckzeilenbytes(std::string& out, std::size_t rand, std::string_view text,
                      std::string_view vorschub) {
  out.append(rand, ' ');
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view stueck = Stueck(text, i);
    if (stueck[0] != Steuer) {
      out += stueck;
    } else {
      // In the byte form, every control word is replaced by its code from the control-code table,
      // which may be empty.
      out += GiveSteuerCode(Steuername(std::string(stueck)), CrypticCode);
    }
    i += stueck.size();
  }
  out += vorschub;
}

std::string Geraetefehler(uint16_t code) {
  static const char* const kTexte[] = {"Gerät ist schreibgeschützt",
                                       "Unbekannte Einheit",
                                       "Laufwerk/Drucker nicht bereit",
                                       "Unbekanntes Kommando",
                                       "CRC (bzw. ECC)-Fehler in den Daten",
                                       "Falsche Anforderungsblocklänge",
                                       "Seek-Fehler",
                                       "Unbekanntes Format",
                                       "Sektor nicht gefunden",
                                       "Kein Papier mehr im Drucker",
                                       "Schreibfehler (z.B. Drucker nicht eingeschaltet)",
                                       "Lesefehler"};
  // Testing the lower bound first keeps the unsigned difference valid; for example,
  // kIoWriteProtected + 2 gives "Laufwerk/Drucker nicht bereit", and codes outside the twelve
  // entries get "Fehler N.".
  if (code >= platform::kIoWriteProtected && code - platform::kIoWriteProtected < 12) {
    return kTexte[code - platform::kIoWriteProtected];
  }
  return "Fehler " + Strg(code) + ".";
}

bool DruckjobAbschicken(const std::string& titel) {
  // The job is taken out and the state cleared before sending, so even a failed job leaves no
  // remains and the next piece tests a fresh sink.
  platform::PrinterJob job = std::move(Job());
  Druckjob.reset();
  DruckerGeprueft = false;
  job.title = titel;
  if (platform::PrintJob(job)) return true;
  const uint16_t code = platform::IOResult();
  OpenWindowHF(1, 12, 80, 14, "Fehler beim Drucken!", "<Esc> drücken");
  platform::Write(Geraetefehler(code));
  WarteAufGetipptesEsc();
  CloseWindow();
  return false;
}

std::string Steuername(const std::string& wort) {
  // For example, byte 28 followed by " FT" becomes " FT", then "FT" after trimming; the min keeps
  // an empty word from throwing.
  return TrimStr(wort.substr(std::min<std::size_t>(1, wort.size()))).substr(0, 2);
}

void Screenausgabe(std::string_view s, bool MitStz) {
  const auto Sonder = [](char c) { return c == 7 || c == 8 || c == 10 || c == Steuer; };
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t p = static_cast<std::size_t>(std::find_if(s.begin() + pos, s.end(), Sonder) - s.begin());
    // Without further special bytes, the loop ends and the tail is written after it.
    if (p == s.size()) break;
    if (p > pos) platform::Write(s.substr(pos, p - pos));
    if (s[p] == Steuer) {
      if (MitStz) Screenctrl(std::string(1, SteuerZch) + std::string(s.substr(p + 1, 2)));
      // The position skips the whole control word whether or not it was shown, so hidden words
      // leave no letters behind.
      pos = p + Steuerlaenge;
    } else {
      if (s[p] == 7) Screenctrl("<BEL>");
      else if (s[p] == 8) Screenctrl("<DEL>");
      else platform::WriteLn();
      pos = p + 1;
    }
  }
  if (pos < s.size()) platform::Write(s.substr(pos));
}

void Screenctrl(const std::string& s) {
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = SteuerAttr;
  platform::Write(s.substr(0, 20));
  platform::TextAttr = alt;
}

// ---- The editor's output routines ------------------------------------------------

void EdDruckString(const std::string& bytes, bool& quit) {
  if (EdDruckbar(quit)) DruckjobAnhaengen(bytes);
}

void EdDruckCodes(const std::string& codes, std::string_view text, bool& quit) {
  if (EdDruckbar(quit)) DruckjobCodes(codes, text);
}

void EdPrtCtrlAusgabe(const std::string& wort, bool& quit) {
  const std::string name = Steuername(wort);
  const std::string code = GiveSteuerCode(name, CrypticCode);
  // The readiness test runs only for a word that would actually be sent, so an unknown word
  // neither tests the printer nor sets quit.
  if ((!code.empty() || StilVon(name) != nullptr) && EdDruckbar(quit)) {
    DruckjobSteuerwort(name, code);
  }
}

void EdScreenausg(const std::string& s) { Screenausgabe(s, true); }

void EdBildschirmmitdrucken(const std::string& s) {
  // For example, 200 characters are echoed as 79, 79 and 42.
  for (std::size_t pos = 0; pos < s.size(); pos += kBildschirmstueck) {
    EdScreenausg(s.substr(pos, kBildschirmstueck));
  }
}

void Konvertierungstabelle() {
  // Clearing the table first drops conversions whose lines have since been removed.
  Umsetzung.fill(std::nullopt);
  TextListe t = Konvertierungsliste;
  SetupTextListe(t);
  for (; t != nullptr; t = t->Vor) {
    std::string line;
    MakeStatString(t->Zeile, line);
    std::size_t p = line.find('=');
    // A '=' takes precedence; ':' is used only when the line has no '='.
    if (p == std::string::npos) p = line.find(':');
    if (p == std::string::npos) continue;
    // The slot is the low byte of the line's number, so 385 maps to code 129; the first line for a
    // code wins.
    std::optional<std::string>& ziel = Umsetzung[StringWert(line) & 0xFF];
    if (!ziel) ziel = GiveCode(TrimStr(line.substr(p + 1)));
  }
}

void DruckZeichen(char c, bool& convert, bool& quit) {
  if (convert) {
    const std::optional<std::string>& ziel = Umsetzung[static_cast<unsigned char>(c)];
    if (ziel) {
      // The converted bytes go to the printer, while the spooler's text gets the original
      // character.
      EdDruckCodes(*ziel, std::string_view(&c, 1), quit);
      return;
    }
  }
  EdDruckString(std::string(1, c), quit);
}

void ResetDruckjob() {
  Druckjob.reset();
  DruckerGeprueft = false;
  Umsetzung.fill(std::nullopt);
}

}  // namespace gub
