#include "reports/print.h"

#include <algorithm>

#include "editor/lad.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "platform/crt.h"
#include "ui/bastool.h"
#include "ui/druckjob.h"
#include "ui/hfehler.h"
#include "ui/inp.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

uint16_t SeitenNr = 1;
uint16_t ZeilenNr = 1;
uint16_t Bildschirmzeile = 1;
uint16_t Seitenspieler = 0;
bool Druckbreak = false;
bool LetzteZeileWarLeer = false;
bool VermeideDoppelteLeerzeilen = false;
bool AuchUmlaute = true;
bool AuchSteuerzeichen = true;
bool AuchRahmenzeichen = true;
bool AuchPA = true;
platform::TextFile Ausgabe;
platform::TextFile Rohausgabe;
std::string RohausgabeName;
bool RohOffen = false;

namespace {

constexpr std::size_t kBildschirmstueck = 79;  // echo pieces
constexpr uint16_t kTastenzeilen = 22;         // screen lines between key prompts

Aufnahme* laufendeAufnahme = nullptr;       // where Stringdruck keeps its lines
Mitschnitt* laufenderMitschnitt = nullptr;  // where DiskZeile keeps its lines

void Plus(uint16_t& n, uint32_t d) { n = static_cast<uint16_t>(std::min<uint32_t>(n + d, 65535)); }

bool EscWartet() { return platform::KeyPressed() && platform::ReadKey() == Esc; }

std::string Kopfzeile() {
  return "GUB " + Strg(all.Spielnr) + " * Spieler " + Strg(Seitenspieler) + " * Jahr " +
         Strg(all.Zugnr) + " * Seite " + Strg(SeitenNr);
}

bool MailDatei() { return Kfg.ModemDisk && Kfg.Medium == Disk; }

// The title of a report's printer job, which holds the report of one
// tribe: the game, the year and the tribe with its name.
std::string Jobtitel() {
  std::string titel = "Spiel " + Strg(all.Spielnr) + " Jahr " + Strg(all.Zugnr) + " Stamm " +
                      Strg(Seitenspieler);
  if (IsTribeNumber(Seitenspieler) && !spi[Seitenspieler].Spielername.empty()) {
    titel += " " + SbnOhnePruefung(Seitenspieler, 1);
  }
  return titel;
}

// Every byte above 127 replaced by its ASCII stand-in, in place.
void AsciiErsetzen(std::string& t) {
  // Code page 437 bytes 128..255.
  static constexpr char kErsatz[129] =
      "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128..159
      "aiounNao?--//!<>:%#|++++++|+++++"   // 160..191
      "++++-++++++++-+++++++++++++#####"   // 192..223
      "aBGpSsmtFOTd8fen=+><||/~o..^n2# ";  // 224..255
  for (char& c : t) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u > 127) c = kErsatz[u - 128];
  }
}

// The Purify flags of the current output format.
int Saeuberungsflags(bool Umlaute) {
  int flags = 0;
  if (!AuchSteuerzeichen) flags += PurOhneSteuerzeichen;
  if (!Umlaute) flags += PurOhneUmlaute + PurTabellenausgleich;
  if (!AuchRahmenzeichen || Kfg.ASCIIRahmen) flags += PurOhneRahmen;
  return flags;
}

// Stripsonderzeichen in place, with its flags.
void Saeubern(std::string& s, int flags) {
  if (flags == 0) return;
  PurifyInPlace(s, flags);
  const int ascii = PurOhneUmlaute + PurOhneRahmen;
  if ((flags & ascii) == ascii) AsciiErsetzen(s);
}

// A piece of the echo as Screenausg shows it, control words hidden or shown.
void ZeigeOhneSteuerworte(std::string_view s) { Screenausgabe(s, false); }
void ZeigeMitSteuerworten(std::string_view s) { Screenausgabe(s, true); }

// Printer bytes may go on: with Kfg.Rohdruck they went to the raw print
// file; false when nothing goes to the job (a break, a printer that is not
// ready).
bool ZumDruckjob(std::string_view bytes) {
  if (Druckbreak) return false;
  if (Kfg.Rohdruck) {
    if (!RohOffen) {
      Fehlermeldung("Rohabzug trotz nicht geöffneter R-Datei.");
      return false;
    }
    platform::Write(Rohausgabe, bytes);
    if (platform::IOResult() != 0) Fehlermeldung("Konnte nicht in " + RohausgabeName + " schreiben.");
    return false;
  }
  if (!DruckerBereit() || HardError()) {
    Druckbreak = true;
    Fehlermeldung("Drucker nicht bereit.");
    return false;
  }
  return true;
}

// Printer codes, with what the spooler's text shows for them.
void DruckCodes(const std::string& codes, std::string_view text) {
  if (ZumDruckjob(codes)) DruckjobCodes(codes, text);
}

void Seitenende() { DruckCodes(Seitenvorschub[Drucker], "\f"); }

// A line to the printer channel (margin, text with control words, line
// feed): with Kfg.Rohdruck its bytes to the raw print file, else to the
// printer job unless Druckbreak (ZumDruckjob).
void DruckZeile(std::size_t rand, std::string_view s) {
  if (Kfg.Rohdruck) {
    std::string bytes;
    Druckzeilenbytes(bytes, rand, s, Zeilenvorschub[Drucker]);
    ZumDruckjob(bytes);
  } else if (ZumDruckjob({})) {
    DruckjobZeile(rand, s, Zeilenvorschub[Drucker]);
  }
}

void DruckerZeile(std::string_view s, uint16_t L) {
  if (EscWartet()) Druckbreak = true;
  const std::size_t rand = L > 0 ? L - 1 : 0;
  if (!Druckbreak && ZeilenNr > Kfg.ZeilenProSeite) {
    Seitenende();
    Plus(SeitenNr, 1);
    DruckZeile(rand, Kopfzeile());
    DruckZeile(0, " ");
    Diskfehler();
    ZeilenNr = 3;
  }
  DruckZeile(rand, s);
  if (Druckbreak) return;
  Bildschirmmitdrucken(s);
  Plus(ZeilenNr, 1);
}

void BildschirmZeile(std::string_view s) {
  if (ZeilenNr > Kfg.ZeilenProSeite) {
    const uint8_t alt = platform::TextAttr;
    platform::TextAttr = static_cast<uint8_t>(BildschirmSeitenvorschubattr);
    platform::WriteLn(std::string(54, '\xFE'));
    Plus(SeitenNr, 1);
    platform::WriteLn(Kopfzeile());
    platform::WriteLn();
    platform::TextAttr = alt;
    ZeilenNr = 2;
    Plus(Bildschirmzeile, 3);
  }
  Screenausg(s);
  platform::WriteLn();
  Plus(ZeilenNr, 1);
  Plus(Bildschirmzeile, static_cast<uint32_t>(s.size() / 80 + 1));
  if (Bildschirmzeile >= kTastenzeilen) {
    platform::Write(">>> TASTE <<<");
    const char c = platform::ReadKey();
    if (c == 0) platform::ReadKey();
    if (c == Esc) Druckbreak = true;
    platform::GotoXY(1, platform::WhereY());
    platform::ClrEol();
    Bildschirmzeile = 0;
  }
}

// The echo's pieces of the physical lines given since it was last shown:
// pieces of 79, one for an empty line.
std::vector<std::string_view> echoStuecke;

void Echostuecke(std::string_view s) {
  std::size_t pos = 0;
  do {
    echoStuecke.push_back(s.substr(pos, kBildschirmstueck));
    pos += kBildschirmstueck;
  } while (pos < s.size());
}

// The screen library may hold a piece back and show it when it is drawn.
void EchoZeigen() {
  platform::WriteLinesDurch(echoStuecke,
                            BildschirmMitStz ? ZeigeMitSteuerworten : ZeigeOhneSteuerworte);
  echoStuecke.clear();
}

void DiskZeile(std::string_view s) {
  if (EscWartet()) Druckbreak = true;
  if (!Kfg.ModemDisk && ZeilenNr > Kfg.ZeilenProSeite) {
    platform::WriteLn(Ausgabe, Seitenvorschub[Disk]);
    Plus(SeitenNr, 1);
    platform::WriteLn(Ausgabe, Kopfzeile());
    platform::WriteLn(Ausgabe, " ");
    ZeilenNr = 3;
  }
  platform::WriteLn(Ausgabe, s);
  if (laufenderMitschnitt != nullptr) {
    const bool crlf = Ausgabe.lineEnd == platform::LineEnd::CrLf;
    laufenderMitschnitt->Bytes.append(s).append(crlf ? "\r\n" : "\n");
    laufenderMitschnitt->Laengen.push_back(static_cast<uint32_t>(s.size()));
  }
  if (Monitoring) Bildschirmmitdrucken(s);
  Plus(ZeilenNr, 1);
}

// A dot command line (behind blanks and marks a dot and a word of
// PunktCmdStr): ".PA [n]" and ".RC c" act, any other is dropped. False
// for any other line.
bool Punktkommando(std::string_view s, std::size_t W) {
  if (!PunktKommandoZeile(std::string(s))) return false;
  const std::string t = TrimStr(std::string(s));
  const std::string wort = UpString(t.substr(0, t.find(' ')));
  const std::string rest = RechterTeil(t);
  if (wort == ".PA") {
    if (MailDatei() && AuchPA) {
      GibZeileAus(s);
      return true;
    }
    if (laufenderMitschnitt != nullptr) laufenderMitschnitt->gueltig = false;
    const int64_t n = StringWert(rest);
    if (n == 0 || ZeilenNr + n > Kfg.ZeilenProSeite) {
      ZeilenNr = static_cast<uint16_t>(std::max<int16_t>(Kfg.ZeilenProSeite, 0));
      GibZeileAus("");
    }
  } else if (wort == ".RC" && rest.size() == 1) {
    GibZeileAus(std::string(W, rest[0]));
  }
  return true;
}

// The physical lines of s, wrapped at the last blank or hyphen that lets a
// piece fit in W visible characters (cut at W without one).
void Umbrechen(std::string_view s, std::size_t W, bool steuer) {
  auto sichtbar = [steuer](std::string_view t) {
    return std::min<std::size_t>(steuer ? LaengeOhneSteuerzeichen(t) : t.size(), 255);
  };
  while (sichtbar(s) > W) {
    // The piece ends behind the last blank or hyphen of the first W + 1 bytes.
    std::size_t ende = std::min(W + 1, s.size());
    while (ende > 0 && s[ende - 1] != ' ' && s[ende - 1] != '-') --ende;
    if (ende == 0) {
      GibZeileAus(s.substr(0, W));
      s.remove_prefix(W);
    } else {
      GibZeileAus(TrimView(s.substr(0, ende)));
      s.remove_prefix(ende);
    }
  }
  GibZeileAus(s);
}

// The first byte of s behind blanks and marks (byte 28 and the two after
// it) is a dot: only then can s be a dot command.
bool PunktVorn(std::string_view s, std::size_t vorn) {
  std::size_t i = vorn;
  while (i < s.size() && (s[i] == ' ' || s[i] == Steuer)) i += s[i] == Steuer ? Steuerlaenge : 1;
  return i < s.size() && s[i] == '.';
}

// A line as cleaned for the format (vorn its first non-blank): a dot
// command, or its physical lines in width W. A line without byte 28 is as
// long as it is.
void Zeilendruck(std::string_view s, std::size_t vorn, std::size_t W) {
  const bool steuer = s.find(Steuer) != std::string_view::npos;
  if (vorn != std::string::npos && PunktVorn(s, vorn) && Punktkommando(s, W)) return;
  if (std::min<std::size_t>(s.size(), 255) > W &&
      (!steuer || std::min<std::size_t>(LaengeOhneSteuerzeichen(s), 255) > W)) {
    Umbrechen(s, W, steuer);
    return;
  }
  GibZeileAus(s);
}

// s cleaned for the format first.
void GesaeubertDrucken(std::string_view s, int flags, std::size_t W) {
  std::string t(s);
  Saeubern(t, flags);
  Zeilendruck(t, t.find_first_not_of(' '), W);
}

}  // namespace

// ---- Report output -------------------------------------------------------------

void Stringdruck(std::string_view zeile) {
  if (laufendeAufnahme != nullptr) {
    laufendeAufnahme->Zeilen.push_back({std::string(zeile), GiveRechterRand()});
  }
  const std::string_view s(zeile.data(), std::min<std::size_t>(zeile.size(), kMaxText));
  const std::size_t vorn = s.find_first_not_of(' ');
  if (vorn == std::string::npos) {
    if (LetzteZeileWarLeer && VermeideDoppelteLeerzeilen) return;
    LetzteZeileWarLeer = true;
  } else {
    LetzteZeileWarLeer = false;
  }
  const int32_t breite = static_cast<int32_t>(GiveRechterRand()) - GiveLinkerRand();
  const std::size_t W = static_cast<std::size_t>(std::max<int32_t>(breite, 1));
  if (MailDatei() || Kfg.ASCIIRahmen) {
    const int flags = Saeuberungsflags(AuchUmlaute);
    if (flags != 0 && PurifyAendert(s, flags)) {
      GesaeubertDrucken(s, flags, W);
      return;
    }
  }
  Zeilendruck(s, vorn, W);
}

void Schmaldruck(const std::string& s) {
  const uint16_t alt = GiveRechterRand();
  SetRechterRand(static_cast<uint16_t>(std::max<int16_t>(Kfg.RechterSchmalrand, 0)));
  const std::string ein = std::string(1, Steuer) + "SM";
  const std::string aus = std::string(1, Steuer) + "sm";
  Stringdruck(ein + s.substr(0, kMaxText - ein.size() - aus.size()) + aus);
  SetRechterRand(alt);
}

void Aufnehmen(Aufnahme* a) { laufendeAufnahme = a; }

void Abspielen(Aufnahme& a) {
  const bool mitschneidbar =
      MailDatei() && laufendeAufnahme == nullptr && laufenderMitschnitt == nullptr;
  Mitschnitt* neu = nullptr;
  if (mitschneidbar) {
    const Mitschnitt::Lage lage{GiveLinkerRand(), Saeuberungsflags(AuchUmlaute), AuchPA,
                                VermeideDoppelteLeerzeilen, LetzteZeileWarLeer,
                                Ausgabe.lineEnd == platform::LineEnd::CrLf};
    const auto m = std::find_if(a.Mitschnitte.begin(), a.Mitschnitte.end(),
                                [&lage](const Mitschnitt& x) { return x.lage == lage; });
    if (m != a.Mitschnitte.end() && m->gueltig) {
      // The key test of each line; once none waits, none comes meanwhile.
      const std::size_t zeilen = m->Laengen.size();
      for (std::size_t k = 0; k < zeilen && platform::KeyPressed(); ++k) {
        if (platform::ReadKey() == Esc) Druckbreak = true;
      }
      platform::Write(Ausgabe, m->Bytes);
      if (Monitoring) {
        const std::size_t ende = lage.CrLf ? 2 : 1;
        std::size_t pos = 0;
        for (const uint32_t n : m->Laengen) {
          Echostuecke(std::string_view(m->Bytes).substr(pos, n));
          pos += n + ende;
        }
        EchoZeigen();
      }
      Plus(ZeilenNr, static_cast<uint32_t>(zeilen));
      LetzteZeileWarLeer = m->LetzteZeileWarLeer;
      return;
    }
    if (m == a.Mitschnitte.end()) {
      neu = &a.Mitschnitte.emplace_back();
      neu->lage = lage;
    }
  }
  // Cleared again however the lines end.
  struct Mitschneiden {
    explicit Mitschneiden(Mitschnitt* m) { laufenderMitschnitt = m; }
    ~Mitschneiden() { laufenderMitschnitt = nullptr; }
  } mitschneiden(neu);
  const uint16_t rand = GiveRechterRand();
  bool versetzt = false;
  for (const Aufnahmezeile& z : a.Zeilen) {
    if (z.RechterRand != GiveRechterRand()) {
      SetRechterRand(z.RechterRand);
      versetzt = true;
    }
    Stringdruck(z.Text);
  }
  if (versetzt) SetRechterRand(rand);
  if (neu != nullptr) neu->LetzteZeileWarLeer = LetzteZeileWarLeer;
}

uint8_t Laenge(const std::string& s) {
  return static_cast<uint8_t>(std::min<std::size_t>(LaengeOhneSteuerzeichen(s), 255));
}

std::string Stripsonderzeichen(const std::string& s, bool Umlaute) {
  std::string t = s;
  Saeubern(t, Saeuberungsflags(Umlaute));
  return t;
}

std::string AsciiErsatz(const std::string& s) {
  std::string t = s;
  AsciiErsetzen(t);
  return t;
}

std::string ZapGrafik(const std::string& s) {
  std::string t = s;
  for (char& c : t) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 179 && u <= 218) c = ' ';
  }
  return TrimStr(t);
}

uint16_t GiveLinkerRand() {
  return static_cast<uint16_t>(std::max<int16_t>(MailDatei() ? Kfg.LinkerModemRand : Kfg.LinkerRand, 0));
}

uint16_t GiveRechterRand() {
  return static_cast<uint16_t>(std::max<int16_t>(MailDatei() ? Kfg.RechterModemRand : Kfg.RechterRand, 0));
}

void SetRechterRand(uint16_t r) {
  const int16_t wert = static_cast<int16_t>(std::min<uint16_t>(r, 32767));
  if (MailDatei()) {
    Kfg.RechterModemRand = wert;
  } else {
    Kfg.RechterRand = wert;
  }
}

void Druckerinitialisieren(bool& Ok) {
  DruckCodes(GiveSteuerCode(DruckerInitEinleitung, CrypticCode), "");
  Ok = !Diskfehler();
}

void Druckabschluss() {
  switch (Kfg.Medium) {
    case Drucker:
      Seitenende();
      if (!DruckjobAbschicken(Jobtitel())) Druckbreak = true;
      break;
    case Bildschirm:
      if (platform::WhereX() > 1) platform::WriteLn();
      platform::WriteLn(" --- TASTE DRÜCKEN! --- ");
      WarteaufTaste();
      break;
    default:
      break;
  }
}

// ---- Lower level ---------------------------------------------------------------

void GibZeileAus(std::string_view s) {
  switch (Kfg.Medium) {
    case Drucker:
      DruckerZeile(s, GiveLinkerRand());
      break;
    case Bildschirm:
      BildschirmZeile(s);
      break;
    default:
      DiskZeile(s);
      break;
  }
}

void Screenausg(std::string_view s) { Screenausgabe(s, BildschirmMitStz); }

void Bildschirmmitdrucken(std::string_view s) {
  if (!Monitoring) return;
  Echostuecke(s);
  EchoZeigen();
}

void ResetPrint() {
  SeitenNr = 1;
  ZeilenNr = 1;
  Bildschirmzeile = 1;
  Seitenspieler = 0;
  Druckbreak = false;
  LetzteZeileWarLeer = false;
  VermeideDoppelteLeerzeilen = false;
  AuchUmlaute = true;
  AuchSteuerzeichen = true;
  AuchRahmenzeichen = true;
  AuchPA = true;
  if (Ausgabe.mode != platform::TextFile::Mode::Closed) platform::Close(Ausgabe);
  if (Rohausgabe.mode != platform::TextFile::Mode::Closed) platform::Close(Rohausgabe);
  platform::IOResult();
  RohausgabeName.clear();
  RohOffen = false;
  ResetDruckjob();
  laufendeAufnahme = nullptr;
  laufenderMitschnitt = nullptr;
}

}  // namespace gub
