/*
 * Runs the print step of a turn: Ausdruck resets the print state, AusdruckInit loads the turn's
 * orders and message files, and then the print menu and Druckdurchfuehrung alternate until
 * druckquit is set. A run goes SpielerTaggen (tags and DruckRf), then Druckvorbereitung (the
 * medium), then one Drucke per tagged candidate in DruckRf order. In mail mode each tribe also
 * gets its values from the dispatch list in Versand, which is cleared at the start of every run
 * and read on first use. Each tribe's report file is then packed by Packen and announced by a job
 * file from XPMessageSchreiben. While a run's loop runs, laufendeReihenfolge points at its
 * print-order text, so ZeigeDruckreihenfolge builds that text only once.
 */
#include "reports/ausdruck.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "reports/drucke.h"
#include "reports/endtab.h"
#include "reports/print.h"
#include "reports/prmen.h"
#include "game/tally.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/windows.h"
#include "viewer/lister.h"

namespace gub {

bool druckquit = false;
bool menuequit = false;
bool Showtime = false;
bool AuchBitgubsDrucken = false;
FDatumTyp DatensatzZeit;
FDatumTyp GubbefsDZeit;
FDatumTyp MdZeit;
RangeArray<int16_t, 1, 1024> DruckRf{};

namespace {

// The value ResetAusdruck puts into the three file times.
const FDatumTyp kKeineZeit = "00000000000000";

// ---- The dispatch list, read once per run ----

struct Versandschluessel {
  std::string Key;  // in capitals, without '#'
  // The text behind the key as it stands in the line; each key handler decides whether to
  // upper-case it.
  std::string Wert;
};

// geladen is set as soon as reading was tried and vorhanden only when the file opened, so a
// missing list is reported for each tribe without being searched for again.
struct Versandliste {
  bool geladen = false;
  bool vorhanden = false;
  std::string Name;
  ModemAusgabeTyp allgemein;                 // the general keys
  std::vector<std::string> allgemeinePacker;
  // Per tribe its first section: the address and the key lines in it.
  struct Sektion {
    std::string Adresse;
    std::vector<Versandschluessel> Schluessel;
  };
  std::unordered_map<int64_t, Sektion> Sektionen;
};
// Emptied at the start of every run and by ResetAusdruck, so each run reads the dispatch list
// anew.
Versandliste Versand;

// The game directory plus "SEND" and the game number taken modulo 10000, so the name never holds
// more than four digits of it.
std::string Versandlistenname() {
  return platform::UpperFileName(platform::NativePath(
      Unslash(Kfg.PfadSpielD + "/SEND" + StrgNull(all.Spielnr % 10000, 4))));
}

// A packer value: a leading '*' marks the packed result as text.
std::string Packerzeile(const std::string& wert, bool& Textdatei) {
  // The flag is only ever set here, never cleared, so one '*' line among several packers marks the
  // whole result as text. Example: "*PACK $Z $Q" sets Textdatei and yields "PACK $Z $Q".
  if (!wert.empty() && wert[0] == '*') {
    Textdatei = true;
    return wert.substr(1);
  }
  return wert;
}

// The general keys; false when the key is none of them.
bool AllgemeinerSchluessel(const Versandschluessel& s, ModemAusgabeTyp& w,
                           std::vector<std::string>& packer) {
  const std::string& k = s.Key;
  // Each key has a long and a short spelling. For the format only the first letter counts,
  // upper-cased, and an empty value gives 0.
  if (k == "FORMATGENERELL" || k == "FG") {
    w.Format = s.Wert.empty() ? 0 : UpChar(s.Wert[0]);
  } else if (k == "SERVERGENERELL" || k == "SG") {
    w.Server = UpString(s.Wert);
  } else if (k == "PACKERGENERELL" || k == "PG") {
    packer.push_back(Packerzeile(s.Wert, w.Textdatei));
  } else if (k == "PACKEXTGENERELL" || k == "PEG") {
    w.Packerextension = UpString(s.Wert);
  } else if (k == "MSGDIRGENERELL" || k == "MDG") {
    w.MsgDir = s.Wert;
  } else {
    return false;
  }
  return true;
}

// A tribe's key in its own section.
void Stammesschluessel(const Versandschluessel& s, ModemAusgabeTyp& w,
                       std::vector<std::string>& packer, bool& eigenerPacker) {
  const std::string& k = s.Key;
  if (k == "FORMAT" || k == "F") {
    w.Format = s.Wert.empty() ? 0 : UpChar(s.Wert[0]);
  } else if (k == "SERVER" || k == "S") {
    w.Server = UpString(s.Wert);
  } else if (k == "PACKEXT" || k == "PE") {
    w.Packerextension = UpString(s.Wert);
  } else if (k == "PACKER" || k == "P") {
    // The first PACKER line of a section throws away the general packers, and later ones append.
    // Keys not listed here are ignored, which includes the general keys.
    if (!eigenerPacker) packer.clear();
    eigenerPacker = true;
    packer.push_back(Packerzeile(s.Wert, w.Textdatei));
  } else if (k == "MSGDIR" || k == "MD") {
    w.MsgDir = s.Wert;
  }
}

// The address of a tribe line: the text behind the number, blanks and
// ';' stripped from both ends, cut before a remaining ';'.
std::string Versandadresse(const std::string& zeile) {
  std::string a = ShortenStr(RechterTeil(TrimStr(zeile)), ";");
  return TrimStr(a.substr(0, a.find(';')));
}

// Only lines that begin with '#' carry keys. Any other line starts a section when its leading
// integer is non-zero, and ends the current one otherwise.
void VersandlisteLaden() {
  Versand = Versandliste{};
  Versand.geladen = true;
  Versand.Name = Versandlistenname();
  platform::TextFile f;
  platform::Assign(f, Versand.Name);
  platform::Reset(f);
  // Without the file, Versand stays loaded but absent.
  if (platform::IOResult() != 0) return;
  Versand.vorhanden = true;
  int64_t sektion = 0;
  Versandliste::Sektion* aktuell = nullptr;
  while (!platform::Eof(f)) {
    const std::string z = TrimStr(RNC(f));
    if (!z.empty() && z[0] == '#') {
      Versandschluessel s{UpString(LinkerTeil(z).substr(1)), RechterTeil(z)};
      // Every key line, wherever it stands, is also tried as a general key. A general key inside a
      // tribe section therefore changes the general values too, and the last one in the file wins.
      AllgemeinerSchluessel(s, Versand.allgemein, Versand.allgemeinePacker);
      // Key lines before the first section, or under a repeated or non-numeric line, belong to no
      // section.
      if (aktuell != nullptr) aktuell->Schluessel.push_back(std::move(s));
      continue;
    }
    sektion = LeadingInteger(z);
    aktuell = nullptr;
    if (sektion == 0) continue;
    const auto [it, neu] = Versand.Sektionen.try_emplace(sektion);
    // A repeated section is skipped along with its key lines, because aktuell stays null until the
    // next section line.
    if (!neu) continue;  // the first section of a tribe counts
    it->second.Adresse = Versandadresse(z);
    aktuell = &it->second;
  }
  platform::Close(f);
  // The result is fetched so that a close error is not left for a later IOResult check.
  platform::IOResult();
}

// A value as a field of a mail job: bytes below 32 dropped, so that none
// breaks the job's lines for the mail program.
std::string WithoutControlBytes(std::string value) {
  // Tabs, carriage returns and line feeds are dropped as well, so "a\tb" becomes "ab".
  std::erase_if(value, [](char c) { return static_cast<unsigned char>(c) < 32; });
  return value;
}

// The plain-text flags of an output format letter.
void FormatFlags(char Format) {
  const char c = UpChar(Format);
  AuchUmlaute = c == 'I' || c == 'R' || c == 'K';
  AuchRahmenzeichen = c == 'R' || c == 'K';
  AuchSteuerzeichen = c == 'K';
  AuchPA = c == 'K';
}

// Only valid once ModemAusgabeWerteEinlesen has filled ModemAusgListe for the current tribe.
bool MitPackern() { return CountLines(ModemAusgListe) > 0; }

// The packed result of tribe sp: the archive name, '.', the extension.
std::string GepackteDatei(int32_t sp) {
  return Spielerdateiname(sp, 'G', false) + "." + std::string(ModemAusgWerte.Packerextension);
}

// ---- Tagging ----

bool Markiert(int32_t sp) { return LiesSpSch(sp, Getagged); }

// Tribes with the soft-print switch are kept out only when the medium is the printer.
bool Druckerausschluss(int32_t sp) {
  return LiesSpSch(sp, WeichdruckSch) && Kfg.Medium == Drucker;
}

// The name is cut to 20 characters, followed by the number, the field when the tribe exists, and
// the markers. The line is padded or cut to exactly 60 columns, and the tag sign '+' or '-' stands
// in column 61.
std::string Tagzeile(int32_t sp) {
  std::string z = OverLongStr(SbnOhnePruefung(sp, 1), 20) + " (" + Strg(sp) + ")";
  if (Existenz(sp)) z += " aus " + Strg(spi[sp].Feldnr);
  if (!LiesSpSch(sp, Menschschalter)) z += " <Comp>";
  if (LiesSpSch(sp, WeichdruckSch)) z += " <weich>";
  z = BlankFuellen(z, 60, true).substr(0, 60);
  return z + (Markiert(sp) ? '+' : '-');
}

void Markiere(int32_t sp, bool an) {
  if (an) {
    SetzeSpSch(sp, Getagged);
  } else {
    LoescheSpSch(sp, Getagged);
  }
}

constexpr int kListeOben = 8;
constexpr int kListeZeilen = 17;  // rows 8..24

// Draws all 17 rows starting at entry oben. Rows past the end are written blank, so a shorter list
// wipes what was there before. The bar colour is used only on a real entry, and the attribute is
// restored after every row.
void ZeigeTagliste(const std::vector<int32_t>& liste, std::size_t oben, std::size_t aktuell) {
  for (int r = 0; r < kListeZeilen; ++r) {
    const std::size_t i = oben + static_cast<std::size_t>(r);
    platform::GotoXY(2, kListeOben + r);
    const uint8_t alt = platform::TextAttr;
    if (i == aktuell && i < liste.size()) platform::TextAttr = BarCursorAttr;
    platform::Write(BlankFuellen(i < liste.size() ? Tagzeile(liste[i]) : "", 78, true));
    platform::TextAttr = alt;
  }
}

// Order 1 is ascending, 2 is descending and 3 takes RndZahl after Zufall(n). Example with n = 4
// and order 2: DruckRf[1..4] becomes 4, 3, 2, 1.
void Druckreihenfolgebilden() {
  const int32_t n = Kfg.SpielerOg;
  if (Druckreihenfolge == 3) Zufall(n);
  for (int32_t j = 1; j <= n; ++j) {
    int32_t t = j;
    if (Druckreihenfolge == 2) t = n - j + 1;
    if (Druckreihenfolge == 3) t = RndZahl[j];
    DruckRf[j] = static_cast<int16_t>(t);
  }
}

// ---- The run ----

bool Kandidat(int32_t sp) {
  // A tribe must pass this as well as be tagged. The tagging list also admits tribes that have
  // Menschschalter set but no print switch, and this test does not.
  return AuchBitgubsDrucken || (LiesSpSch(sp, Druckschalter) && !Druckerausschluss(sp));
}

// One report file per tribe is written only to disk with mail files on, and never in a preview.
bool Mailausgabe() { return Kfg.ModemDisk && Kfg.Medium == Disk && !Showtime; }

// A line of text on the console in DruckmeldungenAttr.
void Druckmeldung(const std::string& s) {
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = static_cast<uint8_t>(DruckmeldungenAttr);
  platform::WriteLn(s);
  platform::TextAttr = alt;
}

// Rewrites the report file only when its time is not later than the time of the message, orders or
// state file. It prints with all four text flags on and with Medium and ModemDisk forced to disk
// mail, and restores those two settings afterwards. The file is then shown full-screen in the
// viewer.
void Vorschau(int32_t sp) {
  const std::string datei = Spielerdateiname(sp, 'G', true);
  FDatumTyp zeit;
  DateiZeit(datei, zeit);
  const std::string& z = zeit;
  if (z <= MdZeit.str() || z <= GubbefsDZeit.str() || z <= DatensatzZeit.str()) {
    AuchUmlaute = AuchSteuerzeichen = AuchRahmenzeichen = AuchPA = true;
    const int16_t medium = Kfg.Medium;
    const bool modem = Kfg.ModemDisk;
    platform::Assign(Ausgabe, datei);
    platform::Rewrite(Ausgabe);
    if (!Diskfehler()) {
      Kfg.Medium = Disk;
      Kfg.ModemDisk = true;
      Drucke(sp);
      platform::Close(Ausgabe);
      Diskfehler();
    }
    Kfg.Medium = medium;
    Kfg.ModemDisk = modem;
  }
  OpenFramelessWindow(1, 1, 80, 25);
  ZelvornsLister("", "*.*", datei, true);
  CloseWindow();
}

// The first "$Q" (any case) of the words replaced by Quelle and the first
// "$Z" by Ziel, in one pass.
std::vector<std::string> Packerargumente(const std::vector<std::string>& woerter,
                                         const std::string& Quelle, const std::string& Ziel) {
  // Word 0 is the program and is not searched. The two flags span all the words, so each
  // placeholder is replaced at most once per command. Example: {"pk","a","$z","$q","$Q"} with
  // Quelle "R" and Ziel "A" gives {"a","A","R","$Q"}.
  std::vector<std::string> args;
  bool q = false, z = false;
  for (std::size_t w = 1; w < woerter.size(); ++w) {
    const std::string& a = woerter[w];
    std::string neu;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // c is 0 unless a '$' has a character after it, so a '$' at the end of a word stays as it
      // is.
      const char c = i + 1 < a.size() && a[i] == '$' ? UpChar(a[i + 1]) : 0;
      if (c == 'Q' && !q) {
        neu += Quelle;
        q = true;
        ++i;
      } else if (c == 'Z' && !z) {
        neu += Ziel;
        z = true;
        ++i;
      } else {
        neu += a[i];
      }
    }
    args.push_back(neu);
  }
  return args;
}

}  // namespace

// ---- The print step ---------------------------------------------------------------

void Druckreihenfolgeinitialisierung() {
  // Stops at 1024, the upper bound of DruckRf.
  for (int32_t i = 1; i <= Kfg.SpielerOg && i <= 1024; ++i) DruckRf[i] = static_cast<int16_t>(i);
  Druckreihenfolge = 1;
}

void AusdruckInit(bool& Erfolg) {
  Erfolg = true;
  const std::string befname = GibBefehlsdateinamen();
  const std::string mdname = GibMeldNamen();
  // The three file times are taken before anything is loaded; Vorschau compares against them to
  // find stale report files.
  DateiZeit(GibSpieldateinamen(), DatensatzZeit);
  DateiZeit(befname, GubbefsDZeit);
  DateiZeit(mdname, MdZeit);

  std::string frist;  // the deadline the orders file names
  platform::MappedFile befehle;
  befehle.Open(befname);
  // A missing orders file is only reported. Erfolg stays true, the deadline stays empty and
  // GubbefsDOffen is not set.
  if (Diskfehler()) {
    OpenWindow(1, 10, 80, 14);
    platform::WriteLn("Es existiert keine Befehlsdatei!");
    platform::WriteLn(befname);
    Beep();
    WarteaufTaste();
    CloseWindow();
  } else {
    frist = GubbefsDLaden(std::move(befehle));
    GubbefsDOffen = true;
  }

  if (!NurDerStartzug) {
    platform::MappedFile meldungen;
    const bool offen = meldungen.Open(mdname);
    if (platform::IOResult() != 0 || !offen) {
      OpenWindow(5, 5, 76, 16);
      for (const char* z : {"Es existiert keine Datei mit Meldungen - jedenfalls wurde"}) {
        platform::WriteLn(z);
      }
      platform::WriteLn(mdname);
      for (const char* z :
           {"nicht gefunden. Wenn Sie dennoch ausdrucken wollen, können",
            "Sie nicht die Beraterberichte ausdrucken. Falls Sie einen",
            "Startausdruck produzieren wollen, denken Sie daran, daß",
            "die \"Default-Namen\" durch VERARBEITEN erst in den Datensatz",
            "aufgenommen werden müssen - sonst sind alle Landstriche", "und Spieler unbenannt.",
            "Wollen Sie dennoch mit AUSDRUCK fortfahren? (j/N)"}) {
        platform::WriteLn(z);
      }
      // "Yes" continues as a start-turn print without messages, while "No" or Enter makes Erfolg
      // false.
      const bool ja = YesSir("JY", "N\r");
      CloseWindow();
      if (ja) {
        NurDerStartzug = true;
      } else {
        Erfolg = false;
      }
    } else {
      std::string_view rest = meldungen.Bytes(), kopf;
      const std::string erste =
          platform::NextLine(rest, kopf) ? std::string(kopf.substr(0, kMaxText)) : "";
      // The header must start with 9997, and its second word must be the state's turn number. On a
      // mismatch the error is shown, MeldOffen stays false and Erfolg stays true.
      if (LeadingInteger(LinkerTeil(erste)) != 9997 ||
          LeadingInteger(MittelTeil(erste, 2)) != all.Zugnr) {
        Fehlermeldung("Die Zugnummer von Datensatz und Meldungsdatei stimmen nicht überein.");
      } else {
        // The offset of the first byte after the header, so MdLaden starts reading behind it.
        const std::size_t ab = meldungen.Bytes().size() - rest.size();
        MdLaden(std::move(meldungen), ab);
        MeldOffen = true;
      }
    }
  }

  // Ausdruck clears ZAT first, so in a normal call the orders file's deadline is taken unless the
  // game is over or no orders file was loaded.
  if (ZAT.empty() && !LiesAllSch(SpielIstZuende) && GubbefsDOffen) ZAT = frist;
}

void AusdruckExit() { DruckdateienVergessen(); }

void Ausdruck() {
  platform::ClrScr();
  druckquit = false;
  DruckdateienVergessen();
  ZAT.clear();
  ZATGefragt = false;
  Seitenspieler = 0;
  Druckvariableninitialisierung();
  Druckreihenfolgeinitialisierung();
  bool erfolg = false;
  AusdruckInit(erfolg);
  if (erfolg) {
    // druckquit is set by the menu, and also by Druckvorbereitung when its prompt is escaped or a
    // file fails to open. In those cases the whole print step ends after that run.
    while (!druckquit) {
      menuequit = false;
      Druckmenue();
      if (menuequit) {
        Druckdurchfuehrung();
        platform::ClrScr();  // the menu comes back over no echoed report
      }
    }
  }
  AusdruckExit();
}

// ---- Tagging and the print order ---------------------------------------------------

void AusgabeFormEinstellen() {
  // Esc leaves all three settings as they were. The medium is clamped to the range
  // Bildschirm..Disk and the order to 1..3, so "7" gives order 3.
  std::vector<std::string> werte = {std::string(1, BetterBool(Kfg.ModemDisk)),
                                    Strg(Kfg.Medium), Strg(Druckreihenfolge)};
  OpenWindow(5, 10, 75, 13);
  const bool ok = FillForm(1, 1, "Spieler taggen", werte);
  CloseWindow();
  if (!ok) return;
  Kfg.ModemDisk = GetBoolFromStr(werte[0]);
  Kfg.Medium = static_cast<int16_t>(std::clamp<int32_t>(StringWert(werte[1]), Bildschirm, Disk));
  Druckreihenfolge = static_cast<int16_t>(std::clamp<int32_t>(StringWert(werte[2]), 1, 3));
}

// All tags are cleared first, so every run starts with none. The print order is built even after
// Esc.
void SpielerTaggen(bool& AllesKlar) {
  AllesKlar = true;
  Druckreihenfolge = 1;
  Showtime = false;
  std::vector<int32_t> liste;
  for (int32_t sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    LoescheSpSch(sp, Getagged);
    if (AuchBitgubsDrucken || ((LiesSpSch(sp, Menschschalter) || LiesSpSch(sp, Druckschalter)) &&
                               !Druckerausschluss(sp))) {
      liste.push_back(sp);
    }
  }
  OpenFramelessWindow(1, 1, 80, 25);
  platform::GotoXY(2, 2);
  platform::Write("AUSDRUCK - SPIELER MARKIEREN");
  platform::GotoXY(2, 4);
  platform::Write("+: markieren, -: Markierung löschen, *: alles markieren,");
  platform::GotoXY(2, 5);
  platform::Write("#: alle Markierungen löschen, Enter: Druckbeginn, Esc: Abbruch.");
  platform::GotoXY(2, 6);
  platform::Write("Alt-S: Showtime auf dem Bildschirm (wird sofort ausgelöst!).");
  std::size_t aktuell = 0, oben = 0;
  const std::size_t n = liste.size();
  bool fertig = false;
  while (!fertig) {
    // Keeps the cursor inside the 17 visible rows. Example: with aktuell 20 and oben 0, oben
    // becomes 4, so rows 4..20 are shown.
    if (aktuell < oben) oben = aktuell;
    if (aktuell >= oben + kListeZeilen) oben = aktuell - kListeZeilen + 1;
    ZeigeTagliste(liste, oben, aktuell);
    const char c = GiveChar();
    switch (c) {
      case '+':
      case '-':
        if (n == 0) break;
        Markiere(liste[aktuell], c == '+');
        // After the last entry the cursor wraps to the first.
        aktuell = aktuell + 1 < n ? aktuell + 1 : 0;
        break;
      case '*':
      case '#':
        for (int32_t sp : liste) Markiere(sp, c == '*');
        break;
      case 5:  // up
        if (aktuell > 0) --aktuell;
        break;
      case 24:  // down
        if (aktuell + 1 < n) ++aktuell;
        break;
      case 18:  // page up
        // From any entry up to 17 this goes to the first entry.
        aktuell = aktuell > kListeZeilen ? aktuell - kListeZeilen : 0;
        break;
      case 3:  // page down
        if (n > 0) aktuell = std::min(aktuell + kListeZeilen, n - 1);
        break;
      case 17: {  // ^Q: Home (^S) or End (^D)
        const char d = GiveChar();
        if (d == 19) aktuell = 0;
        if (d == 4 && n > 0) aktuell = n - 1;
        break;
      }
      case Enter:
        AusgabeFormEinstellen();
        // Esc in the form returns to the list, and only an accepted form starts the run.
        fertig = !EscPressed();
        break;
      case Esc:
        AllesKlar = false;
        fertig = true;
        break;
      // An extended key; its scan code is the next character.
      case 0: {
        const char scan = GiveChar();
        if (scan == platform::kbF1) {
          Hilfe("Markieren beim Ausdruck", "");
        } else if (scan == platform::kbAltS) {
          Kfg.Medium = Bildschirm;
          Showtime = true;
          fertig = true;
        }
        break;
      }
      default:
        break;
    }
  }
  CloseWindow();
  Druckreihenfolgebilden();
}

namespace {

// The print order as the console shows it, for a window of one width.
struct Reihenfolgeanzeige {
  int breite = 0;   // the window width it was taken for; 0: not taken
  bool leer = true; // no tribe is tagged
  // The numbers of the tagged tribes in print order, each followed by a
  // blank, "\r\n" before a number that would reach column 80.
  std::string text;
  // Where a tribe's number lies in text, so that it can be written highlighted.
  struct Nummer {
    int32_t spieler = 0;
    std::size_t stelle = 0;  // in text
    std::size_t laenge = 0;
  };
  std::vector<Nummer> nummern;
};

// The print order held by the running print run (tags and order do not
// change while it runs); nullptr outside a run.
Reihenfolgeanzeige* laufendeReihenfolge = nullptr;

// While one of these lives, ZeigeDruckreihenfolge uses its text. The destructor clears the pointer
// again. Copying is deleted because a copy would leave the pointer aimed at the original.
struct LaufendeReihenfolge {
  Reihenfolgeanzeige anzeige;
  LaufendeReihenfolge() { laufendeReihenfolge = &anzeige; }
  ~LaufendeReihenfolge() { laufendeReihenfolge = nullptr; }
  LaufendeReihenfolge(const LaufendeReihenfolge&) = delete;
  LaufendeReihenfolge& operator=(const LaufendeReihenfolge&) = delete;
};

// The print order for a window of width breite. The numbers start in the
// first column, behind the line end of the heading; the column is followed
// as the screen library moves it (a character in the window's last column
// ends the row), so the line breaks fall where they fall when each number
// is written by itself.
void ReihenfolgeAufnehmen(Reihenfolgeanzeige& a, int breite) {
  a = Reihenfolgeanzeige{};
  a.breite = breite;
  // Stops at the first tagged tribe.
  for (int32_t t = 1; t <= Kfg.SpielerOg && a.leer; ++t) a.leer = !Markiert(t);
  if (a.leer) return;
  // x follows the cursor column and wraps to 1 after breite, as the screen library does.
  int x = 1;
  auto weiter = [&](std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) x = x >= breite ? 1 : x + 1;
  };
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const int32_t t = DruckRf[i];
    if (!IsTribeNumber(t) || !Markiert(t)) continue;
    const std::string nr = Strg(t);
    // Breaks before a number whose last digit would fall in column 80 or beyond. Example: at x =
    // 78, "123" would end in column 80, so it goes on a new row. In a window narrower than 80, x
    // never gets that far, and only the wrapping in weiter moves it.
    if (x + static_cast<int>(nr.size()) - 1 >= 80) {
      a.text += "\r\n";
      x = 1;
    }
    a.nummern.push_back({t, a.text.size(), nr.size()});
    a.text += nr;
    a.text += ' ';
    weiter(nr.size() + 1);
  }
}

// Writes text at the cursor as Write does, row by row: a row that ends
// before the window's edge goes out with WriteLn. A row that reaches the
// edge ends in a blank; when it lies at the bottom and scrolled in blank
// in the colour it is written in (frisch: the last line end was at the
// bottom in that colour), that blank is already there and the row goes out
// with WriteLn as well. So the screen library can hold back whole rows.
void Reihenfolgezeilen(std::string_view text, bool& frisch) {
  // frei is the number of columns from the cursor to the right edge, at least 1.
  const int breite = platform::WindMaxX() - platform::WindMinX() + 1;
  const int unten = platform::WindMaxY() - platform::WindMinY() + 1;
  while (!text.empty()) {
    const int frei = std::max(breite - platform::WhereX() + 1, 1);
    const std::size_t platz = static_cast<std::size_t>(frei);
    const bool amBoden = platform::WhereY() == unten;
    const std::size_t umbruch = text.substr(0, platz).find('\r');
    // A line break inside the room ends the row with WriteLn and skips the two bytes "\r\n".
    if (umbruch < platz) {
      platform::WriteLn(text.substr(0, umbruch));
      // min keeps a '\r' at the very end from skipping past the text.
      text.remove_prefix(std::min(umbruch + 2, text.size()));
    } else if (text.size() >= platz) {
      // Example: at x = 77 in an 80-wide window, "123 " fills columns 77..80. On a freshly
      // scrolled bottom row the blank is already there, so "123" is written and followed by
      // WriteLn.
      if (frisch && amBoden && text[platz - 1] == ' ') {
        platform::WriteLn(text.substr(0, platz - 1));
      } else {
        platform::Write(text.substr(0, platz));
      }
      text.remove_prefix(platz);
    } else {
      // The rest fits in the row. The cursor stays behind it, and frisch is left as it was.
      platform::Write(text);
      return;
    }
    // A row ended at the bottom means the next one scrolled in blank.
    frisch = amBoden;
  }
}

}  // namespace

void ZeigeDruckreihenfolge(int32_t sp) {
  Reihenfolgeanzeige eigene;
  // Outside a run the text is built anew on every call into the local one.
  Reihenfolgeanzeige& a = laufendeReihenfolge != nullptr ? *laufendeReihenfolge : eigene;
  const int breite = platform::WindMaxX() - platform::WindMinX() + 1;
  // Built again only when the window width has changed.
  if (a.breite != breite) ReihenfolgeAufnehmen(a, breite);
  if (a.leer) return;
  constexpr std::string_view kKopf = "*** Druckreihenfolge: ";
  // A heading begun at the bottom scrolls in the first row blank.
  bool frisch = platform::WhereY() == platform::WindMaxY() - platform::WindMinY() + 1;
  platform::WriteLn(kKopf);
  std::size_t pos = 0;
  for (const Reihenfolgeanzeige::Nummer& n : a.nummern) {
    if (n.spieler != sp) continue;
    Reihenfolgezeilen(std::string_view(a.text).substr(pos, n.stelle - pos), frisch);
    const int x = platform::WhereX();
    const uint8_t alt = platform::TextAttr;
    // XOR with 8 flips the intensity bit of the text attribute, so the number shows brighter or
    // darker than the text around it.
    platform::TextAttr = static_cast<uint8_t>(alt ^ 8);
    platform::Write(std::string_view(a.text).substr(n.stelle, n.laenge));
    platform::TextAttr = alt;
    // A row begun by the number scrolled in in the brighter colour.
    if (platform::WhereX() <= x) frisch = false;
    pos = n.stelle + n.laenge;
  }
  Reihenfolgezeilen(std::string_view(a.text).substr(pos), frisch);
  // Ends the last row, which Reihenfolgezeilen leaves open.
  platform::WriteLn();
}

// ---- Preparing the medium -----------------------------------------------------------

void Druckvorbereitung() {
  // Mail output to disk needs nothing here, because Druckdurchfuehrung opens one file per tribe.
  Druckbreak = false;
  if (Kfg.Medium == Drucker) {
    if (Kfg.Rohdruck) {
      // The suggested name uses the first two digits of the game number and then the turn number;
      // for game 4711, turn 12 it is "RA-47-12".
      std::string name = "RA-" + Strg(all.Spielnr).substr(0, 2) + "-" + Strg(all.Zugnr);
      OpenWindowHeader(1, 10, 80, 12, "Dateiname für Abzug:");
      ReadLtdStr(name, 79, 76, kMaxPath);
      CloseWindow();
      if (EscPressed()) {
        druckquit = true;
      } else {
        RohausgabeName = platform::UpperFileName(
            platform::NativePath(Kfg.PfadSpielD + "/" + OnlyFileName(name)));
        platform::Assign(Rohausgabe, RohausgabeName);
        platform::Rewrite(Rohausgabe);
        if (platform::IOResult() != 0) {
          Fehlermeldung("Öffnen der Rohabzugsdatei gescheitert.");
          druckquit = true;
        } else {
          RohOffen = true;
        }
      }
    }
    if (!druckquit) {
      bool ok = false;
      Druckerinitialisieren(ok);
      // A failed printer setup is only reported, and the run goes on.
      if (!ok) Fehlermeldung("Druckerinitialisierung gescheitert.");
    }
  } else if (Kfg.Medium == Bildschirm) {
    platform::ClrScr();
  } else if (!Kfg.ModemDisk) {
    std::string name = Kfg.AusName;
    OpenWindowHeader(1, 10, 80, 12, "Ausgabedatei:");
    ReadLtdStr(name, 12, 12, 20);
    CloseWindow();
    if (EscPressed()) {
      druckquit = true;
      return;
    }
    // The name is kept in Kfg as the next suggestion, but only its file-name part is used, inside
    // the game directory.
    Kfg.AusName = name;
    platform::Assign(Ausgabe, platform::UpperFileName(platform::NativePath(
                                  Kfg.PfadSpielD + "/" + OnlyFileName(name))));
    platform::Rewrite(Ausgabe);
    if (Diskfehler()) druckquit = true;
  }
}

// ---- Dispatch, packing, mail -----------------------------------------------------------

void ModemAusgabeWerteEinlesen(int32_t sp, bool& Erfolg) {
  Erfolg = true;
  if (!Versand.geladen) VersandlisteLaden();
  if (!Versand.vorhanden) {
    Fehlermeldung("Versandliste " + Versand.Name + " existiert nicht.");
    Erfolg = false;
    return;
  }
  // General values come first; then the tribe's section keys apply in file order.
  ModemAusgWerte = Versand.allgemein;
  std::vector<std::string> packer = Versand.allgemeinePacker;
  const auto it = Versand.Sektionen.find(sp);
  if (it != Versand.Sektionen.end()) {
    ModemAusgWerte.Adresse = it->second.Adresse;
    bool eigenerPacker = false;
    for (const Versandschluessel& s : it->second.Schluessel) {
      Stammesschluessel(s, ModemAusgWerte, packer, eigenerPacker);
    }
  }
  // A blank first packer line turns packing off for this tribe altogether, including any packer
  // lines after it.
  if (!packer.empty() && TrimStr(packer.front()).empty()) packer.clear();
  // A missing server with packers set is only a warning: after Esc the run goes on and Erfolg
  // stays true.
  if (ModemAusgWerte.Server.empty() && !packer.empty()) {
    OpenWindowHF(10, 10, 70, 14, "Fehlermeldung", "<Esc> bricht ab");
    platform::WriteLn("Kein Server für Spieler " + Strg(sp) + ".");
    WarteAufGetipptesEsc();
    CloseWindow();
  }
  EraseList(ModemAusgListe);
  for (const std::string& p : packer) AppendLine(ModemAusgListe, p);
  SetupTextListe(ModemAusgListe);
  // Without packers the extension is "Z" followed by the turn number modulo 100.
  if (packer.empty()) ModemAusgWerte.Packerextension = "Z" + StrgNull(all.Zugnr % 100, 2);
  const std::string ext = ModemAusgWerte.Packerextension;
  // One leading dot is dropped, so ".ZIP" becomes "ZIP".
  if (!ext.empty() && ext[0] == '.') ModemAusgWerte.Packerextension = ext.substr(1);
  char format = ModemAusgWerte.Format;
  const std::string eigenes = spi[sp].Modemformat;
  // The tribe's own format letter wins over the list's unless it is KeinFormat.
  if (!eigenes.empty() && eigenes[0] != KeinFormat) format = eigenes[0];
  FormatFlags(format);
}

void Packen(const std::string& Quelle, const std::string& Ziel, bool& Ok) {
  Ok = true;
  TextListe t = ModemAusgListe;
  SetupTextListe(t);
  // Runs the commands in list order and stops at the first failure. Blank lines are skipped, and
  // with no packer lines Ok stays true and nothing runs.
  for (int32_t n = CountLines(t); n > 0 && Ok; --n) {
    const std::vector<std::string> woerter = platform::SplitAtBlanks(ReadLine(t));
    if (woerter.empty()) continue;
    const std::vector<std::string> args = Packerargumente(woerter, Quelle, Ziel);
    std::string zeile = woerter[0];
    for (const std::string& a : args) zeile += " " + a;
    platform::WriteLn(zeile);
    const int start = platform::ExecWords(woerter[0], args);
    // Exit status is asked for only when the start succeeded; otherwise the start code itself
    // counts as the failure.
    const int status = start != platform::kExecOk ? start : platform::ExitStatus();
    if (status != 0) {
      platform::WriteLn("Packerfehler: " + Strg(status));
      Ok = false;
    }
  }
}

void SpielerPacken(int32_t sp) {
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = static_cast<uint8_t>(DruckmeldungenAttr);
  platform::Write("Packen:");
  platform::TextAttr = alt;
  const std::string archiv = Spielerdateiname(sp, 'G', false);
  const bool packer = MitPackern();
  if (packer) {
    // The old archive is deleted first, so the existence check after packing proves that this run
    // made it.
    const std::string alt = platform::ResolveExisting(GepackteDatei(sp));
    if (platform::FileExists(alt)) platform::Erase(alt);
    platform::IOResult();
  }
  bool ok = false;
  Packen(Spielerdateiname(sp, 'G', true), archiv, ok);
  const std::string verwaltung = Spielerdateiname(sp, 'V', true);
  // The administration file, when present, goes into the same archive after the report.
  if (ok && FileExist(verwaltung)) Packen(verwaltung, archiv, ok);
  if (ok && packer && !platform::FileExists(platform::ResolveExisting(GepackteDatei(sp)))) {
    platform::WriteLn("Gepackte Datei " + GepackteDatei(sp) + " nicht gefunden.");
    ok = false;
  }
  // With no packers, Packen does nothing, ok stays true, and the job names the report file itself.
  if (ok && !VerwaltungsdateiGescheitert) XPMessageSchreiben(sp);
  platform::WriteLn();
}

// Without an address no job is written. The job goes into MsgDir, or the game directory when
// MsgDir is empty.
void XPMessageSchreiben(int32_t sp) {
  if (ModemAusgWerte.Adresse.empty()) return;
  const std::string dir =
      ModemAusgWerte.MsgDir.empty() ? std::string(Kfg.PfadSpielD) : ModemAusgWerte.MsgDir.str();
  const std::string name = platform::UpperFileName(
      platform::NativePath(Unslash(dir + "/" + Betreffname(sp) + ".MSG")));
  const std::string gepackt = platform::ResolveExisting(
      MitPackern() ? GepackteDatei(sp) : Spielerdateiname(sp, 'G', true));
  std::vector<std::string> zeilen = {
      "Empfaenger: " + WithoutControlBytes(ModemAusgWerte.Adresse),
      "Betreff:    " + WithoutControlBytes(Betreffname(sp) + "." + ModemAusgWerte.Packerextension)};
  if (!ModemAusgWerte.Textdatei) {
    zeilen.push_back("Datei:      " + WithoutControlBytes(platform::FExpand(gepackt)));
  }
  zeilen.push_back("Server:     " + WithoutControlBytes(ModemAusgWerte.Server));
  platform::WriteLn("Schreibe " + name);
  // For a text result the job gets a blank line and then the packed file's lines as its body, and
  // no "Datei:" line. When that file cannot be read, no job is written.
  if (ModemAusgWerte.Textdatei) {
    zeilen.push_back("");
    platform::TextFile p;
    platform::Assign(p, gepackt);
    platform::Reset(p);
    if (platform::IOResult() != 0) {
      platform::WriteLn("Konnte " + gepackt + " nicht lesen.");
      Beep();
      WarteaufTaste();
      return;
    }
    platform::WriteLn("Lese " + gepackt + " in MSG-Datei ein.");
    while (!platform::Eof(p)) zeilen.push_back(platform::ReadLn(p));
    platform::Close(p);
    platform::IOResult();
  }
  platform::TextFile job;
  platform::Assign(job, name);
  platform::Rewrite(job);
  if (platform::IOResult() != 0) {
    Fehlermeldung(name + " nicht zu öffnen.");
    return;
  }
  for (const std::string& z : zeilen) platform::WriteLn(job, z);
  platform::Close(job);
  Diskfehler();
}

// ---- The run ---------------------------------------------------------------------------

void Druckdurchfuehrung() {
  KontenVergessen();
  EndtabellenVergessen();
  ForgetTally();
  // Clearing Versand makes this run read the dispatch list anew.
  Versand = Versandliste{};
  bool allesKlar = false;
  const uint8_t alt = platform::TextAttr;
  platform::TextAttr = static_cast<uint8_t>(DruckmeldungenAttr);
  SpielerTaggen(allesKlar);
  platform::TextAttr = alt;
  if (!allesKlar) return;
  Druckvorbereitung();
  if (druckquit) return;
  // A single disk file for all reports gets a page feed between consecutive reports, but none
  // before the first.
  const bool einzeldatei = Kfg.Medium == Disk && !Kfg.ModemDisk && !Showtime;
  Druckbreak = false;
  const platform::ListingCache listings;  // thousands of files go into one directory
  const LaufendeReihenfolge reihenfolge;
  DruckdurchlaufBeginnen();
  bool ersterBericht = true;
  for (int32_t i = 1; i <= Kfg.SpielerOg; ++i) {
    const int32_t sp = DruckRf[i];
    if (!IsTribeNumber(sp)) continue;
    // Each tribe starts with all four text flags on; in mail mode FormatFlags narrows them to the
    // tribe's format.
    AuchUmlaute = AuchSteuerzeichen = AuchRahmenzeichen = AuchPA = true;
    if (!Kandidat(sp)) continue;
    if (Mailausgabe()) {
      bool ok = false;
      // This runs for every candidate, tagged or not, so a missing list stops the run at the first
      // candidate. Druckbreak then skips every tribe after it.
      ModemAusgabeWerteEinlesen(sp, ok);
      if (!ok) Druckbreak = true;
    }
    if (Druckbreak || !Markiert(sp)) continue;
    ZeigeDruckreihenfolge(sp);
    Druckmeldung("*** Druckvorgang " + Sbn(sp, 1) + " (" + Strg(sp) + ")");
    if (Existenz(sp)) Druckmeldung("aus " + Fbn(spi[sp].Feldnr, 3));
    if (Showtime) {
      Vorschau(sp);
      continue;
    }
    if (Mailausgabe()) {
      platform::Assign(Ausgabe, Spielerdateiname(sp, 'G', true));
      platform::Rewrite(Ausgabe);
      // A report file that will not open skips only this tribe.
      if (Diskfehler()) continue;
    } else if (einzeldatei && !ersterBericht) {
      platform::WriteLn(Ausgabe, Seitenvorschub[Disk]);
    }
    ersterBericht = false;
    const uint8_t vorher = platform::TextAttr;
    platform::TextAttr = static_cast<uint8_t>(DrucktextAttr);
    Drucke(sp);
    platform::TextAttr = vorher;
    if (Mailausgabe()) {
      platform::Close(Ausgabe);
      if (!Diskfehler()) SpielerPacken(sp);
    }
  }
  DruckdurchlaufBeenden();
  if (einzeldatei) {
    const std::string name = platform::FExpand(Ausgabe.name);
    platform::Close(Ausgabe);
    Diskfehler();
    if (Kfg.AllesPacken) {
      bool ok = false;
      // The single file is packed with itself as both source and archive name.
      Packen(name, name, ok);
    }
  }
  if (RohOffen) {
    RohOffen = false;
    platform::Close(Rohausgabe);
    if (platform::IOResult() != 0) Fehlermeldung("Konnte " + RohausgabeName + " nicht schließen.");
  }
}

// Puts the flags, file times, print order and dispatch list back to their start values.
void ResetAusdruck() {
  druckquit = menuequit = Showtime = AuchBitgubsDrucken = false;
  DatensatzZeit = GubbefsDZeit = MdZeit = kKeineZeit;
  DruckRf = {};
  Versand = Versandliste{};
}

}  // namespace gub
