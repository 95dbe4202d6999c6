/*
 * Reads and writes the game's configuration: the general configuration (.KFG), the print
 * configuration (.DRT) and the setup file GUB.STP, into the record Kfg and the setup globals. Each
 * reader opens its file and compares the first line with a version string. It then either splits
 * every key line with Schluesselzeile and runs a list of matchers over it, or, for the older
 * layout, reads fixed data lines into an array and takes entries by position. The matchers share
 * the globals Item, ItemDefinition and ItemFound, so each line must be split before its matchers
 * run. The writers collect key/value pairs, refuse the whole file if any value would not read back
 * (KfgWertFehler), and write the version line and then the key lines; the configuration menu
 * drives all of this through forms and the file chooser.
 */
#include "game/prvar.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/maske.h"
#include "ui/menue.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

// Matcher state shared by every reader: Schluesselzeile fills the first three for each line, the
// matchers read them and Gefunden sets ItemFound; ResetPrVar clears all four.
String Item;
String ItemDefinition;
bool ItemFound = false;
bool TestNoisy = false;

void ResetPrVar() {
  Item = "";
  ItemDefinition = "";
  ItemFound = false;
  TestNoisy = false;
}

namespace {

// Each file's first line must equal one of these strings exactly. KonfigurationSchreiben and
// PrintKfgSchreiben write kKfgVersion and kDrtVersion, so what they write reads back in the key
// layout; kDrtAltVersion selects the positional reader.
constexpr const char* kKfgVersion = "Gub-Kfg Version 2.39a";
constexpr const char* kSetupVersion = "Setup-Version 2.39e";
constexpr const char* kDrtVersion = "PrintKfg (.DRT) 2.30";
constexpr const char* kDrtAltVersion = "PrintKfg (.DRT) 2.17";

// The int16_t bounds (-32768..32767) are the default range of NumTest16 and Zahl16, so a number
// that does not fit the 16-bit field is refused instead of being narrowed.
constexpr int32_t kIntegerMin = std::numeric_limits<int16_t>::min();
constexpr int32_t kIntegerMax = std::numeric_limits<int16_t>::max();
// A tribe gives at most this many orders in one orders file.
constexpr int32_t kMaxZuegeOg = BefOg;

// ---- Names and lines -------------------------------------------------------------

std::string ImProgrammverzeichnis(const std::string& name) {
  // With an empty GubProgrammPfad the name is returned unchanged; with "/gub", "GUB.STP" becomes
  // "/gub/GUB.STP".
  const std::string dir = GubProgrammPfad;
  return dir.empty() ? name : dir + "/" + name;
}

}  // namespace

std::string MitVerzeichnis(const std::string& name) {
  // Only a name with no directory part is moved into the program directory; a name that already
  // has a directory is returned as it is.
  return platform::SplitPath(name).dir.empty() ? ImProgrammverzeichnis(name) : name;
}

// The values go into a fresh text list, which is rewound so the form's first field gets the first
// value. The edited lines are read back into values whether or not the form succeeded, so the
// caller must check the result before using them.
bool FillForm(int16_t x, int16_t y, const std::string& name, std::vector<std::string>& values) {
  TextListe liste = nullptr;
  for (const std::string& v : values) AppendLine(liste, v);
  SetupTextListe(liste);
  bool ok = false;
  Maskeneingabe(x, y, MitVerzeichnis(Gubmaskendatei), name, liste, 1, ok);
  const bool esc = EscPressed();
  SetupTextListe(liste);
  for (std::string& v : values) v = ReadLine(liste);
  // values now hold their own strings, so the list can be freed.
  EraseList(liste);
  return ok && !esc;
}

// Switches the help source to the short help file for one topic, then back to the main help file
// so that later help calls find their topics again.
void Befehlshilfe() {
  Hilfsinit(ImProgrammverzeichnis(Kfg.KurzHilfsD));
  Hilfe("Überblick", "");
  Hilfsinit(ImProgrammverzeichnis(Kfg.HilfsD));
}

namespace {

// Datname's directory and base name with the extension ext.
std::string Dateiname(const std::string& Datname, const std::string& ext) {
  // Datname's extension is dropped before ext is added; a result with no directory goes to the
  // program directory, e.g. "GUBPRT" with ".DRT" gives GUBPRT.DRT there.
  const platform::PathParts parts = platform::SplitPath(Datname);
  return MitVerzeichnis(parts.dir + parts.name + ext);
}

// The value part of a key line: the text after its first '=', without '='
// at its ends.
std::string Wertteil(const std::string& line) {
  // Without a '=', find gives npos and npos + 1 wraps to 0, so the whole line is taken. Example:
  // "Key==abc=" gives "=abc=" after the first '=', and stripping the '=' at both ends leaves
  // "abc".
  return ShortenStr(line.substr(line.find('=') + 1), "=");
}

// Splits a line into Item and ItemDefinition for the matchers and clears
// ItemFound; false for a line that no key may take.
bool Schluesselzeile(const std::string& line) {
  // Lines without '=' leave Item, ItemDefinition and ItemFound as the previous line set them;
  // callers skip the matchers for such a line.
  const std::size_t p = line.find('=');
  if (p == std::string::npos) return false;
  Item = line.substr(0, p);
  ItemDefinition = Wertteil(line);
  ItemFound = false;
  const std::string& key = Item;
  // Item is set even for a comment line such as "#Spielpfad=x", but false keeps the matchers from
  // running on it.
  return !key.empty() && key[0] != '#' && key[0] != ';';
}

// Both sides are upper-cased, so the key "KurzHilfsdatei" that is written is still read back by
// the matcher for "Kurzhilfsdatei".
bool Trifft(const std::string& Begriff) { return UpString(Item) == UpString(Begriff); }

// Setting ItemFound makes every later matcher on the same line return at once. The echo is visible
// only while TestNoisy is on, which SetUpLesen turns on.
void Gefunden(const std::string& Begriff) {
  ItemFound = true;
  if (TestNoisy) platform::WriteLn(Begriff + "=" + ItemDefinition);
}

// Stores Wert into Feld when it lies in Ug..Og; otherwise Feld keeps its
// value and the game master is told.
void Uebernehmen(int16_t& Feld, long long Wert, int32_t Ug, int32_t Og, const std::string& Name) {
  if (Wert < Ug || Wert > Og) {
    Fehlermeldung(Name + "=" + std::to_string(Wert) + " liegt nicht im Bereich " + Strg(Ug) +
                  ".." + Strg(Og) + " und wird nicht übernommen.");
    return;
  }
  Feld = Narrow<int16_t>(Wert, Name.c_str());
}

// The full 16-bit range; the positional readers use it for the margins and lines per page.
void Zahl16(int16_t& Feld, long long Wert, const std::string& Name) {
  Uebernehmen(Feld, Wert, kIntegerMin, kIntegerMax, Name);
}

// NumTest into a 16-bit value that may take Ug..Og.
void NumTest16(const std::string& Begriff, int16_t& Wert, int32_t Ug = kIntegerMin,
               int32_t Og = kIntegerMax) {
  // When an earlier key already took the line, NumTest is not even asked.
  if (ItemFound) return;
  // The current field value is the fallback, so a non-matching key or an empty value returns it
  // unchanged and ItemFound stays false.
  const int32_t n = NumTest(Begriff, Wert);
  // ItemFound was false on entry, so true now means this key took the line; only then is the range
  // checked and the value stored.
  if (ItemFound) Uebernehmen(Wert, n, Ug, Og, Begriff);
}

template <std::size_t N>
void StrTestIn(const std::string& Begriff, BoundedText<N>& Wert) {
  // The current text is the fallback. StrTest does not skip an empty value, so a line such as
  // "Spielpfad=" empties the field.
  Wert = StrTest(Begriff, Wert);
}

// Pads Druckerlaubt with '-' up to DruckerlaubtOg characters; a longer value is kept as it is. For
// example, "++" becomes "++" followed by DruckerlaubtOg - 2 dashes.
void DruckerlaubtAuffuellen() {
  std::string d = Kfg.Druckerlaubt;
  if (d.size() < DruckerlaubtOg) d.resize(DruckerlaubtOg, '-');
  Kfg.Druckerlaubt = d;
}

// ---- General configuration ---------------------------------------------------------

void KfgSchluesselAuswerten() {
  // Every matcher is called for each line; after one takes it, the rest return at once. Medium is
  // limited to Bildschirm..Disk and Befehlsmaximum to 1..kMaxZuegeOg.
  StrTestIn("Druckkonfiguration", Kfg.PrintKfg);
  StrTestIn("Spielpfad", Kfg.PfadSpielD);
  StrTestIn("Hilfsdatei", Kfg.HilfsD);
  StrTestIn("Kurzhilfsdatei", Kfg.KurzHilfsD);
  StrTestIn("Ausgabedatei", Kfg.AusName);
  StrTestIn("Gubkopfdatei", Kfg.Gubkopfdateiname);
  StrTestIn("Bildschirmzeilenvorschub", Kfg.ZeileVor[Bildschirm]);
  StrTestIn("Diskzeilenvorschub", Kfg.ZeileVor[Disk]);
  StrTestIn("Druckerzeilenvorschub", Kfg.ZeileVor[Drucker]);
  StrTestIn("Bildschirmseitenvorschub", Kfg.SeiteVor[Bildschirm]);
  StrTestIn("Diskseitenvorschub", Kfg.SeiteVor[Disk]);
  StrTestIn("Druckerseitenvorschub", Kfg.SeiteVor[Drucker]);
  NumTest16("Medium", Kfg.Medium, Bildschirm, Disk);
  BoolTest("Seitenweise", Kfg.seitenweise);
  StrTestIn("Druckerlaubt", Kfg.Druckerlaubt);
  NumTest16("Befehlsmaximum", Kfg.MaxZuege, 1, kMaxZuegeOg);
  BoolTest("StammVorAAW", Kfg.SVA);
  BoolTest("StatusBeiStamm", Kfg.StatusBeiStammesdaten);
  BoolTest("LSinEineZeile", Kfg.LSineineZeile);
  BoolTest("Modemdisk", Kfg.ModemDisk);
  BoolTest("Rohdruck", Kfg.Rohdruck);
  BoolTest("Spardaten", Kfg.Sparschalter);
  StrTestIn("NMR-Meldung", Kfg.NMRString);
  BoolTest("AllesPacken", Kfg.AllesPacken);
  StrTestIn("AllTrennzeile", Kfg.Alltrenner);
  BoolTest("ASCII-Rahmen", Kfg.ASCIIRahmen);
}

void KfgSchluesselLesen(platform::TextFile& f) {
  // No echo while reading the general configuration; this also clears a TestNoisy that SetUpLesen
  // may have left on.
  TestNoisy = false;
  while (!platform::Eof(f)) {
    if (Schluesselzeile(RNC(f))) KfgSchluesselAuswerten();
    // Runs after every line, key or not, so Druckerlaubt is padded even when its key is the last
    // one in the file.
    DruckerlaubtAuffuellen();
  }
}

// The older layout: one value per data line, line 1 already read.
void KfgPositionenLesen(platform::TextFile& f, const std::string& ersteZeile, bool Druck) {
  std::array<std::string, 92> z;
  z[1] = ersteZeile;
  for (std::size_t n = 2; n < z.size(); ++n) z[n] = RNC(f);

  Kfg.PfadSpielD = z[1];
  Kfg.HilfsD = z[6];
  Kfg.AusName = z[10];
  Kfg.ZeileVor[Bildschirm] = z[38];
  if (Druck) Kfg.ZeileVor[Drucker] = z[39];
  Kfg.ZeileVor[Disk] = z[40];
  Kfg.SeiteVor[Bildschirm] = z[41];
  if (Druck) Kfg.SeiteVor[Drucker] = z[42];
  Kfg.SeiteVor[Disk] = z[43];
  if (Druck) {
    // z[45] holds up to three numbers: the right margin, then the right and the left modem
    // margins. A 0 for either modem margin leaves that margin as it was.
    Zahl16(Kfg.LinkerRand, StringWert(z[44]), "LinkerRand");
    std::string raender = z[45];
    Zahl16(Kfg.RechterRand, StripleftNr(raender), "RechterRand");
    const int32_t rechts = StripleftNr(raender);
    if (rechts != 0) Zahl16(Kfg.RechterModemRand, rechts, "RechterModemRand");
    const int32_t links = StripleftNr(raender);
    if (links != 0) Zahl16(Kfg.LinkerModemRand, links, "LinkerModemRand");
    Zahl16(Kfg.ZeilenProSeite, StringWert(z[46]), "ZeilenProSeite");
  }
  // The file counts Medium from 0, so a file value v becomes v + 1 and must then lie in
  // Bildschirm..Disk; the long long keeps the + 1 from overflowing.
  Uebernehmen(Kfg.Medium, static_cast<long long>(StringWert(z[47])) + 1, Bildschirm, Disk,
              "Medium");
  Kfg.seitenweise = GetBoolFromStr(z[49]);
  std::string erlaubt;
  for (int n = 50; n <= 62; ++n) erlaubt += BetterBool(GetBoolFromStr(z[n]));
  std::string vier = z[63];
  for (int i = 0; i < 4; ++i) erlaubt += BetterBool(StripleftBool(vier));
  Kfg.Druckerlaubt = erlaubt;
  DruckerlaubtAuffuellen();
  Uebernehmen(Kfg.MaxZuege, StringWert(z[65]), 1, kMaxZuegeOg, "Befehlsmaximum");
  std::string zwei = z[66];
  Kfg.SVA = StripleftBool(zwei);
  Kfg.StatusBeiStammesdaten = StripleftBool(zwei);
  if (Druck) Zahl16(Kfg.RechterSchmalrand, StringWert(z[73]), "RechterSchmalrand");
  Kfg.LSineineZeile = GetBoolFromStr(z[74]);
  // An empty entry falls back to the short help file name that StandardKfgSetzen also sets.
  Kfg.KurzHilfsD = z[75].empty() ? std::string("GUBKURZ.HLP") : z[75];
  zwei = z[76];
  Kfg.ModemDisk = StripleftBool(zwei);
  Kfg.Rohdruck = StripleftBool(zwei);
  if (!z[77].empty()) Kfg.NMRString = z[77];
  if (!z[78].empty() && Druck) Kfg.PrintKfg = z[78];
  if (!z[79].empty()) Kfg.Gubkopfdateiname = z[79];
  Kfg.Sparschalter = GetBoolFromStr(z[80]);
  // A name in z[87] replaces the one from z[78], and that print configuration is read at once; its
  // success flag is not checked.
  if (!z[87].empty() && Druck) {
    Kfg.PrintKfg = z[87];
    bool gelesen = false;
    PrintKfgLesen(Kfg.PrintKfg, gelesen);
  }
  Kfg.AllesPacken = GetBoolFromStr(z[90]);
  Kfg.Alltrenner = z[91];
}

// Reads the general configuration from exactly the file Datei.
void KonfigurationsdateiLesen(const std::string& Datei, bool PrintkfgUeberschreiben,
                              bool& Erfolg) {
  // Erfolg becomes true as soon as the file opens, whatever its content.
  Erfolg = false;
  platform::TextFile f;
  platform::Assign(f, Datei);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Konnte " + Datei + " nicht lesen.");
    return;
  }
  Erfolg = true;
  // Druck decides whether the print configuration named in the file is read and the print
  // variables are made anew; in the older layout it also decides which print fields are taken.
  const bool Druck = !PrintKfgImSpeicher || PrintkfgUeberschreiben;
  const std::string ersteZeile = RNC(f);
  if (ersteZeile == kKfgVersion) {
    KfgSchluesselLesen(f);
    if (Druck) {
      bool gelesen = false;
      PrintKfgLesen(Kfg.PrintKfg, gelesen);
    }
  } else {
    KfgPositionenLesen(f, ersteZeile, Druck);
  }
  if (Druck) Druckvariableninitialisierung();
  platform::Close(f);
  // The status of the close is read and not used.
  platform::IOResult();
}

// The key lines of a configuration file, key and value, in file order.
using Schluesselzeilen = std::vector<std::pair<std::string, std::string>>;

// The first value that would not read back as it is, shown with its
// message; false when every one does.
bool WertUnlesbar(const Schluesselzeilen& zeilen) {
  // Stops at the first bad value, so only one message is shown even if more values would fail.
  for (const auto& [key, value] : zeilen) {
    const std::string fehler = KfgWertFehler(key, value);
    if (!fehler.empty()) {
      Fehlermeldung(fehler);
      return true;
    }
  }
  return false;
}

// Creates Datei anew with the version line and the key lines; true when it
// was created and every write and the close worked.
bool SchluesseldateiSchreiben(const std::string& Datei, const char* version,
                              const Schluesselzeilen& zeilen) {
  platform::TextFile f;
  platform::Assign(f, Datei);
  platform::Rewrite(f);
  // If the file cannot be created, nothing is written; the status is checked again only after the
  // close.
  if (platform::IOResult() != 0) return false;
  platform::WriteLn(f, version);
  for (const auto& [key, value] : zeilen) platform::WriteLn(f, key + "=" + value);
  platform::Close(f);
  return platform::IOResult() == 0;
}

// ---- Print configuration -------------------------------------------------------------

// Loads the control-code table named in the print configuration.
void SteuerdateiLaden() {
  // An empty name loads nothing; whether the table loaded is not checked.
  if (Kfg.Steuerdateiname.empty()) return;
  bool geladen = false;
  Stzdateiladen(MitVerzeichnis(Kfg.Steuerdateiname), geladen);
}

void DrtSchluesselLesen(platform::TextFile& f) {
  TestNoisy = false;
  while (!platform::Eof(f)) {
    // Unlike the other key readers, this one reads its lines with platform::ReadLn.
    if (!Schluesselzeile(platform::ReadLn(f))) continue;
    StrTestIn("Zeilenvorschub", Kfg.ZeileVor[Drucker]);
    StrTestIn("Seitenvorschub", Kfg.SeiteVor[Drucker]);
    NumTest16("LinkerRand", Kfg.LinkerRand);
    NumTest16("RechterRand", Kfg.RechterRand);
    NumTest16("RechterSchmalrand", Kfg.RechterSchmalrand);
    NumTest16("RechterModemRand", Kfg.RechterModemRand);
    NumTest16("LinkerModemRand", Kfg.LinkerModemRand);
    NumTest16("ZeilenProSeite", Kfg.ZeilenProSeite);
    // Steuerdatei is matched by hand so that the name can be upper-cased. The guard mirrors the
    // one inside the matchers, so the key is tested only if no earlier key took the line.
    if (!ItemFound) {
      const std::string steuer = StrTest("Steuerdatei", Kfg.Steuerdateiname);
      if (ItemFound) Kfg.Steuerdateiname = platform::UpperFileName(steuer);
    }
    // Written as "RechterSchmalRand" but matched as "RechterSchmalrand"; Trifft ignores case, so
    // the two meet.
    BoolTest("ASCII-Rahmen", Kfg.ASCIIRahmen);
  }
  // Runs once after all lines, so only the last Steuerdatei line counts.
  SteuerdateiLaden();
}

// The older layout: one value per data line, the version line read.
void DrtPositionenLesen(platform::TextFile& f) {
  std::array<std::string, 12> z;
  for (std::size_t n = 2; n < z.size(); ++n) z[n] = RNC(f);
  Kfg.ZeileVor[Drucker] = z[3];
  Kfg.SeiteVor[Drucker] = z[4];
  Zahl16(Kfg.LinkerRand, StringWert(z[5]), "LinkerRand");
  Zahl16(Kfg.LinkerModemRand, StringWert(z[6]), "LinkerModemRand");
  Zahl16(Kfg.RechterRand, StringWert(z[7]), "RechterRand");
  Zahl16(Kfg.RechterSchmalrand, StringWert(z[8]), "RechterSchmalrand");
  Zahl16(Kfg.RechterModemRand, StringWert(z[9]), "RechterModemRand");
  Zahl16(Kfg.ZeilenProSeite, StringWert(z[10]), "ZeilenProSeite");
  // An empty entry keeps the previous control file name and loads no table.
  if (!z[11].empty()) {
    Kfg.Steuerdateiname = platform::UpperFileName(z[11]);
    SteuerdateiLaden();
  }
}

}  // namespace

// ---- Key matchers ----------------------------------------------------------------

void BoolTest(const std::string& Begriff, bool& flag) {
  // An empty value neither sets the flag nor marks the line as taken.
  if (ItemFound || ItemDefinition.empty() || !Trifft(Begriff)) return;
  Gefunden(Begriff);
  flag = GetBoolFromStr(ItemDefinition.str());
}

int32_t NumTest(const std::string& Begriff, int32_t Ausgangswert) {
  // Like BoolTest, an empty value leaves the line free and returns the fallback.
  if (ItemFound || ItemDefinition.empty() || !Trifft(Begriff)) return Ausgangswert;
  Gefunden(Begriff);
  return StringWert(ItemDefinition);
}

std::string StrTest(const std::string& Begriff, const std::string& AusgangsStr) {
  // No emptiness check, unlike BoolTest and NumTest.
  if (ItemFound || !Trifft(Begriff)) return AusgangsStr;
  Gefunden(Begriff);
  return ItemDefinition;
}

// ---- The configuration -------------------------------------------------------------

void StandardKfgSetzen() {
  // Kfg is value-initialised first, so every field not set below has the KfgTyp{} default.
  Kfg = KfgTyp{};
  Kfg.PfadSpielD = ".";
  Kfg.HilfsD = "GUB.HLP";
  Kfg.KurzHilfsD = "GUBKURZ.HLP";
  Kfg.AusName = "AUSGABE";
  Kfg.LinkerRand = 10;
  Kfg.RechterRand = 70;
  Kfg.RechterSchmalrand = 150;
  Kfg.RechterModemRand = 79;
  Kfg.LinkerModemRand = 1;
  Kfg.ZeilenProSeite = 84;
  Kfg.Medium = Bildschirm;
  Kfg.Druckerlaubt = std::string(DruckerlaubtOg, '-');
  Kfg.MaxZuege = 20;
  Kfg.LSineineZeile = true;
  Kfg.Breit = 10;
  Kfg.Hoch = 10;
  Kfg.FeldOg = 100;
  Kfg.SpielerOg = 32;
  Kfg.SippenOg = 0;
  Kfg.AuftragOg = 16;
  Kfg.NMRString = "VOM GM: KEINE ZÜGE ABGEGEBEN - NMR!!!";
  Kfg.PrintKfg = "GUBPRT";
  Kfg.Gubkopfdateiname = "GUBKOPF";
  Kfg.Steuerdateiname = "QX.STZ";
  Kfg.Absender = "spielleiter@localhost";
  Kfg.Alltrenner = "---";
  Dirfilter = "*.*";
}

void KonfigurationLesen(const std::string& Datname, bool PrintkfgUeberschreiben, bool& Erfolg) {
  // The directory and extension of Datname are always dropped, so "saves/TURNIER.KFG" is read as
  // TURNIER.KFG in the program directory.
  const std::string Datei = ImProgrammverzeichnis(platform::SplitPath(Datname).name + ".KFG");
  KonfigurationsdateiLesen(Datei, PrintkfgUeberschreiben, Erfolg);
}

std::string KfgWertFehler(const std::string& Begriff, const std::string& Wert) {
  const std::string zeile = Begriff + "=" + Wert;
  // Example: a line six characters longer than kMaxText gives "<key>: 6 Zeichen zu lang…".
  // Saturate turns the size_t difference into an int32_t.
  if (zeile.size() > kMaxText) {
    return Begriff + ": " + Strg(Saturate<int32_t>(zeile.size() - kMaxText)) +
           " Zeichen zu lang für eine Zeile der Konfigurationsdatei; bitte kürzen.";
  }
  // The line is rebuilt and split with the same Wertteil the reader uses. Example: Wert "=x" gives
  // the line "K==x", which reads back as "x", so it is refused.
  if (Wertteil(zeile) != Wert) {
    return Begriff + ": Ein \"=\" am Anfang oder Ende geht beim Lesen verloren; bitte ohne \"=\" "
           "an den Enden.";
  }
  return std::string();
}

// The keys are written in the reader's order: switches as one BetterBool character, numbers
// through Strg. The margins and lines per page are not written here; they belong to the .DRT file.
void KonfigurationSchreiben(const std::string& Datname, bool& Erfolg) {
  Erfolg = false;
  Schluesselzeilen zeilen;
  auto zeile = [&zeilen](const std::string& key, const std::string& value) {
    zeilen.emplace_back(key, value);
  };
  auto schalter = [&zeile](const std::string& key, bool value) {
    zeile(key, std::string(1, BetterBool(value)));
  };
  zeile("Druckkonfiguration", Kfg.PrintKfg);
  zeile("Spielpfad", Kfg.PfadSpielD);
  zeile("Hilfsdatei", Kfg.HilfsD);
  zeile("KurzHilfsdatei", Kfg.KurzHilfsD);
  zeile("Ausgabedatei", Kfg.AusName);
  zeile("Gubkopfdatei", Kfg.Gubkopfdateiname);
  zeile("Bildschirmzeilenvorschub", Kfg.ZeileVor[Bildschirm]);
  zeile("Diskzeilenvorschub", Kfg.ZeileVor[Disk]);
  zeile("Druckerzeilenvorschub", Kfg.ZeileVor[Drucker]);
  zeile("Bildschirmseitenvorschub", Kfg.SeiteVor[Bildschirm]);
  zeile("Diskseitenvorschub", Kfg.SeiteVor[Disk]);
  zeile("Druckerseitenvorschub", Kfg.SeiteVor[Drucker]);
  zeile("Medium", Strg(Kfg.Medium));
  schalter("Seitenweise", Kfg.seitenweise);
  zeile("Druckerlaubt", Kfg.Druckerlaubt);
  zeile("Befehlsmaximum", Strg(Kfg.MaxZuege));
  schalter("StammVorAAW", Kfg.SVA);
  schalter("StatusBeiStamm", Kfg.StatusBeiStammesdaten);
  schalter("LSinEineZeile", Kfg.LSineineZeile);
  schalter("Modemdisk", Kfg.ModemDisk);
  schalter("Rohdruck", Kfg.Rohdruck);
  schalter("Spardaten", Kfg.Sparschalter);
  zeile("NMR-Meldung", Kfg.NMRString);
  schalter("AllesPacken", Kfg.AllesPacken);
  zeile("AllTrennzeile", Kfg.Alltrenner);
  if (WertUnlesbar(zeilen)) return;
  // Dateiname keeps Datname's directory, while KonfigurationLesen always reads from the program
  // directory; the menu passes a name inside the program directory, so the two meet.
  Erfolg = SchluesseldateiSchreiben(Dateiname(Datname, ".KFG"), kKfgVersion, zeilen);
}

// ---- Setup file ------------------------------------------------------------------

void SetUpLesen(bool& Erfolg) {
  Erfolg = false;
  const std::string Datei = ImProgrammverzeichnis("GUB.STP");
  platform::TextFile f;
  platform::Assign(f, Datei);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Konnte " + Datei + " nicht lesen.");
    return;
  }
  // Erfolg is set on open and taken back if the version line is wrong.
  Erfolg = true;
  if (RNC(f) != kSetupVersion) {
    Erfolg = false;
    Fehlermeldung("Falsche Setupdatei.");
    platform::Close(f);
    platform::IOResult();
    return;
  }
  // Every key taken below is echoed. TestNoisy stays on after the return until the next key reader
  // clears it.
  TestNoisy = true;
  platform::WriteLn("Setupdaten:");
  // A screen attribute takes a byte.
  constexpr int32_t kAttrOg = 255;
  while (!platform::Eof(f)) {
    if (!Schluesselzeile(RNC(f))) continue;
    NumTest16("Freigabelevel", Freigabelevel);
    NumTest16("Profilschwankung", Profilschwankung);
    NumTest16("Drachengrenze", Drachengrenze);
    NumTest16("Erzmagiergrenze", Erzmagiergrenze);
    NumTest16("Notgoldgrenze", Notgoldgrenze);
    NumTest16("Notsoldatengrenze", Notsoldatengrenze);
    NumTest16("Vureridgold", VureridGold);
    NumTest16("MaxBoostKWGold", MaxBoostKWGold);
    NumTest16("BoostKWKarren", BoostKWKarren);
    // These four take NumTest's result directly, with no range check.
    BoostKWGold = NumTest("BoostKWGold", BoostKWGold);
    NumTest16("MaxKWGold", MaxKWGold);
    NumTest16("FSStein", FSStein);
    FSGold = NumTest("FSGold", FSGold);
    NumTest16("Zombiestärke", Zombiestaerke);
    NumTest16("KWKostenProFeld", KWKostenProEntf);
    NumTest16("Veteranengrenze", Veteranengrenze);
    NumTest16("EliteGrenze", Elitegrenze);
    NumTest16("MaxKartenFeldbreite", MaxKartenfeldbreite);
    NumTest16("MaxKartenFeldhoehe", MaxKartenfeldHoehe);
    NumTest16("ZZGrundChance", ZZGrundchance);
    NumTest16("ZZMagierChance", ZZMagierchance);
    NumTest16("ZZErzmagierchance", ZZErzmagierchance);
    NumTest16("GMReportAttr", GMReportAttr, 0, kAttrOg);
    NumTest16("GubSchriftzugAttr", GubSchriftzugAttr, 0, kAttrOg);
    NumTest16("DatentextAttr", DatenTextAttr, 0, kAttrOg);
    NumTest16("DruckmeldungenAttr", DruckmeldungenAttr, 0, kAttrOg);
    NumTest16("Drucktextattr", DrucktextAttr, 0, kAttrOg);
    NumTest16("BildschirmseitenvorschubAttr", BildschirmSeitenvorschubattr, 0, kAttrOg);
    NumTest16("Goldbörsengröße", GoldboersenGroesse);
    NumTest16("Drachenbannergrenze", Drachenbannergrenze);
    NumTest16("Endzug", Endzug);
    ZeilenNachAdr = NumTest("ZeilenNachAdresse", ZeilenNachAdr);
    BoolTest("Monitoring", Monitoring);
    BoolTest("AllgKonfLaden", AllgKonfLaden);
    BoolTest("DruckKonfLaden", DruckKonfLaden);
    BoolTest("AllgKonfSpeichern", AllgKonfSpeichern);
    BoolTest("DruckKonfSpeichern", DruckkonfSpeichern);
    NumTest16("VodarevuRevivalJahr", VodarevuRevivalJahr);
    NumTest16("Ordenwärmerfaktor", OrdenWaermerFaktor);
    MindestTrefferFuerKatapultOrden =
        NumTest("MindestTrefferFuerKatapultOrden", MindestTrefferFuerKatapultOrden);
    BoolTest("Kontowarnung", Kontowarnung);
  }
  platform::Close(f);
  platform::IOResult();
}

// ---- Print configuration -------------------------------------------------------------

void PrintKfgLesen(const std::string& Datname, bool& Erfolg) {
  // Erfolg is set only for a known version.
  Erfolg = false;
  const std::string Datei = Dateiname(Datname, ".DRT");
  platform::TextFile f;
  platform::Assign(f, Datei);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Konnte " + Datei + " nicht lesen.");
    return;
  }
  const std::string version = RNC(f);
  if (version == kDrtAltVersion) {
    Erfolg = true;
    DrtPositionenLesen(f);
  } else if (version == kDrtVersion) {
    Erfolg = true;
    DrtSchluesselLesen(f);
  } else {
    Fehlermeldung("Druckkonfiguration hat die falsche Versionsnr.");
  }
  // A failed close turns Erfolg false after the data were already taken into Kfg;
  // PrintKfgImSpeicher and the print variables change only on full success.
  platform::Close(f);
  if (platform::IOResult() != 0) {
    Erfolg = false;
  } else if (Erfolg) {
    PrintKfgImSpeicher = true;
    Druckvariableninitialisierung();
  }
}

void PrintKfgSchreiben(const std::string& Datname, bool& Erfolg) {
  Erfolg = false;
  const std::string Datei = Dateiname(Datname, ".DRT");
  // The keys are written in the order DrtSchluesselLesen matches them; the switch is one
  // BetterBool character.
  const Schluesselzeilen zeilen = {
      {"Zeilenvorschub", Kfg.ZeileVor[Drucker]},
      {"Seitenvorschub", Kfg.SeiteVor[Drucker]},
      {"LinkerRand", Strg(Kfg.LinkerRand)},
      {"RechterRand", Strg(Kfg.RechterRand)},
      {"RechterSchmalRand", Strg(Kfg.RechterSchmalrand)},
      {"RechterModemRand", Strg(Kfg.RechterModemRand)},
      {"LinkerModemRand", Strg(Kfg.LinkerModemRand)},
      {"ZeilenProSeite", Strg(Kfg.ZeilenProSeite)},
      {"Steuerdatei", Kfg.Steuerdateiname},
      {"ASCII-Rahmen", std::string(1, BetterBool(Kfg.ASCIIRahmen))},
  };
  // A refused value shows only KfgWertFehler's message, not "nicht schreiben".
  if (WertUnlesbar(zeilen)) return;
  Erfolg = SchluesseldateiSchreiben(Datei, kDrtVersion, zeilen);
  if (!Erfolg) Fehlermeldung("Konnte " + Datei + " nicht schreiben.");
}

// Covers every index from Bildschirm to Disk inclusive. It must run after any change to ZeileVor
// or SeiteVor, which is why the readers call it after reading.
void Druckvariableninitialisierung() {
  for (int i = Bildschirm; i <= Disk; ++i) {
    Zeilenvorschub[i] = GiveCode(Kfg.ZeileVor[i]);
    Seitenvorschub[i] = GiveCode(Kfg.SeiteVor[i]);
  }
}

// ---- The configuration menu --------------------------------------------------------

namespace {

// The value lines of a form, one per field.
TextListe Formularwerte(std::initializer_list<std::string> werte) {
  // The list is rewound so the form's first field gets the first value; the caller owns the list
  // and must free it with EraseList.
  TextListe liste = nullptr;
  for (const std::string& w : werte) AppendLine(liste, w);
  SetupTextListe(liste);
  return liste;
}

// Shows form Name in a window and gives its value lines back in liste;
// false when the form was not shown or was left with Esc.
bool FormularAusfuellen(int y2, const std::string& Titel, const std::string& Name,
                        TextListe& liste) {
  // The window spans rows 9..y2, and y2 is narrowed to uint8_t for OpenWindowHeader. The list is
  // rewound after the form so ReadLine starts at the first field.
  OpenWindowHeader(2, 9, 79, Narrow<uint8_t>(y2, "y2"), Titel);
  bool ok = false;
  Maskeneingabe(1, 1, MitVerzeichnis(Gubmaskendatei), Name, liste, 1, ok);
  CloseWindow();
  SetupTextListe(liste);
  return ok && !EscPressed();
}

void KonfigurationenSpeichern() {
  // The form fields in order: save general, save print, KonfName, PrintKfg; they are read back in
  // the same order.
  TextListe werte = Formularwerte({std::string(1, BetterBool(AllgKonfSpeichern)),
                                   std::string(1, BetterBool(DruckkonfSpeichern)), KonfName,
                                   Kfg.PrintKfg});
  if (FormularAusfuellen(14, "Konfigurationen speichern:", "Konfspeichern", werte)) {
    AllgKonfSpeichern = GetBoolFromStr(ReadLine(werte));
    DruckkonfSpeichern = GetBoolFromStr(ReadLine(werte));
    KonfName = ReadLine(werte);
    Kfg.PrintKfg = ReadLine(werte);
    NormalisiereKonfNamen();
    bool ok = false;
    if (AllgKonfSpeichern) {
      // Both files go into the program directory, and ok is reused for the second write.
      KonfigurationSchreiben(ImProgrammverzeichnis(KonfName), ok);
      if (!ok) Fehlermeldung("Konfiguration konnte nicht geschrieben werden.");
    }
    if (DruckkonfSpeichern) {
      PrintKfgSchreiben(ImProgrammverzeichnis(Kfg.PrintKfg), ok);
      if (!ok) Fehlermeldung("Druckerkonfiguration konnte nicht geschrieben werden.");
    }
  }
  EraseList(werte);
}

// The file chooser over mask; false after Esc or when nothing was chosen.
bool DateiGewaehlt(const std::string& Maske) {
  // Returns false on Esc or when no file was chosen, so the steps that follow are skipped.
  Filer(true, true, Maske);
  return !EscPressed() && !ChosenFile.empty();
}

void KonfigurationenLaden(bool& DatensatzMitladen) {
  // The second field, "overwrite print settings", starts as "+" (yes) and is not kept after the
  // form.
  TextListe werte = Formularwerte({std::string(1, BetterBool(AllgKonfLaden)), "+",
                                   std::string(1, BetterBool(DatensatzMitladen)),
                                   std::string(1, BetterBool(DruckKonfLaden))});
  if (!FormularAusfuellen(15, "Konfigurationen laden:", "Konfladen", werte)) {
    EraseList(werte);
    return;
  }
  AllgKonfLaden = GetBoolFromStr(ReadLine(werte));
  const bool ueberschreiben = GetBoolFromStr(ReadLine(werte));
  DatensatzMitladen = GetBoolFromStr(ReadLine(werte));
  DruckKonfLaden = GetBoolFromStr(ReadLine(werte));
  EraseList(werte);

  // ok starts true so that a step switched off does not block the later steps.
  bool ok = true;
  if (AllgKonfLaden) {
    ok = DateiGewaehlt("*.KFG");
    if (ok) {
      // Read from the program directory under the chosen base name, where
      // "Speichern" writes it.
      KonfigurationLesen(ChosenFile, ueberschreiben, ok);
      if (ok) {
        KonfName = ChosenFile;
        NormalisiereKonfNamen();
      } else {
        Fehlermeldung(ChosenFile + " konnte nicht gelesen werden.");
      }
    }
  }
  if (ok && DruckKonfLaden) {
    ok = DateiGewaehlt("*.DRT");
    if (ok) {
      // The print configuration, unlike the general one, is read from the full path where it was
      // chosen.
      const std::string Datei = ChosenFullFile;
      PrintKfgLesen(Datei, ok);
      if (ok) {
        Kfg.PrintKfg = ChosenFile;
        NormalisiereKonfNamen();
      } else {
        Fehlermeldung("Druckerkonfiguration konnte nicht gelesen werden.");
      }
    }
  }
  if (ok && DatensatzMitladen) {
    // An empty name means there is no game to load, so nothing is loaded.
    const std::string name = NeuesterDatensatzName();
    if (!name.empty()) {
      OpenWindowHeader(10, 10, 70, 14, "Laden eines Spiels");
      platform::WriteLn("Lade Spieldatensatz " + name + ".");
      LowLevelLoad(name, FeldImSpeicher, true);
      CloseWindow();
    }
  }
}

}  // namespace

// DatensatzMitladen is a local copy that KonfigurationenLaden updates, so the answer carries over
// from one menu round to the next.
void Konfiguration(bool DatensatzMitladen) {
  static const std::array<std::string, 2> kPunkte = {"Speichern", "Laden"};
  OpenWindowHeader(10, 10, 70, 13, "Speichern und Laden von Konfigurationen:");
  uint16_t wahl = 1;
  for (;;) {
    AuswahlNH(2, 1, 20, 2, 20, kPunkte, 2, wahl, false, "Konfiguration");
    // The low byte of wahl is the chosen item, and 0 means Esc; the higher bits carry the sideways
    // keys. Example: 2 | kMenuNext gives item 2, and the menu is shown again with 2 selected.
    const int punkt = wahl & 0xFF;
    if (punkt == 0) break;
    if (wahl & (kMenuPrev | kMenuNext | kMenuCtrlY)) {
      wahl = static_cast<uint16_t>(punkt);  // left sideways: the menu again
      continue;
    }
    NormalisiereKonfNamen();
    if (punkt == 1) {
      KonfigurationenSpeichern();
    } else {
      KonfigurationenLaden(DatensatzMitladen);
    }
    // After each action the menu starts again at "Speichern".
    wahl = 1;
  }
  CloseWindow();
}

}  // namespace gub
