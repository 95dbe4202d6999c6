/*
 * Runs the program's start-up and its outermost loop. InitVar gives the globals their start values
 * and builds the four built-in start templates. Parameterauswerten then reads the command line,
 * and Gubstart announces each further step on the console: configuration, help file, the template
 * files GUBSTD and GUBHK read into those same templates, spell table, name syllables and phrase
 * lists. The game directory's interrupted save groups are completed before any state file is read
 * from it. Afterwards the main menu alternates with the turn (Verarbeitung) and the print step
 * (Ausdruck) until systemquit is set.
 */
#include "app/huell.h"

#include <cctype>
#include <string>

#include "app/eing.h"
#include "app/proc.h"
#include "game/befliste.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/namgen.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/system.h"
#include "reports/ausdruck.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

namespace {

// InitVar strips one trailing separator from GubProgrammPfad, so a single "/" joins the two:
// "/opt/gub" and "GUBSTD.SPL" give "/opt/gub/GUBSTD.SPL".
std::string ImProgrammverzeichnis(const std::string& name) {
  return std::string(GubProgrammPfad) + "/" + name;
}

// The start-up's console: each text is shown at once, as the steps take
// their time.
void Ansage(const std::string& text) {
  platform::Write(text);
  platform::Flush();
}
// Called with no argument it writes an empty line, which Gubstart uses for spacing.
void Zeile(const std::string& text = {}) {
  platform::WriteLn(text);
  platform::Flush();
}

// "erfolgreich." or the failure word after a file step's console text.
void Ergebnis(bool ok, const char* erfolgreich, const char* erfolglos) {
  Zeile(ok ? erfolgreich : erfolglos);
}

// A price profile of a built-in template: 24 draws in index order.
void PreiseZiehen(SpielerTyp& sp) {
  // Index 0 of Preisprofil is not drawn and keeps the value Grundvorlage started from; each drawn
  // price is 80 plus Random(40).
  for (int i = 1; i <= Prodzahl; ++i) {
    const int32_t draw = Random(40);
    sp.Preisprofil[i] = static_cast<uint8_t>(80 + draw);
  }
}

// What both built-in templates share; its price profile is drawn here.
SpielerTyp Grundvorlage() {
  // sp{} starts every field from the type's defaults, so the two templates differ only in the
  // fields StandardvorlagenSetzen sets afterwards.
  SpielerTyp sp{};
  sp.Rang = 1;
  sp.PV[HolzCode] = 30;
  sp.Sklaven = 100;
  sp.Gesundheitsindex = 50;
  sp.Kaufleute = 100;
  sp.Priester = 1;
  sp.Glaube = 1;
  sp.Steuersatz = 20;
  sp.Wirtschaftsindex = 40;
  // Each call draws a fresh profile, so StandardSp and HighKingSp get separate profiles, drawn in
  // the order StandardvorlagenSetzen calls Grundvorlage.
  PreiseZiehen(sp);
  sp.Warnungen = 3;
  return sp;
}

FeldTyp Grundfeld() {
  FeldTyp f{};
  f.Burgklasse = 1;
  f.Kampfburgklasse = 1.0;
  f.Durchzugstatus = 2;
  f.Moral = 50;
  return f;
}

// These values hold only until Gubstart reads the template files from the program directory into
// the same four globals.
void StandardvorlagenSetzen() {
  StandardSp = Grundvorlage();
  StandardSp.Gold = 3000;
  StandardSp.PV[LECode] = 1000;
  StandardSp.PV[NatternblutCode] = 3;
  StandardSp.Schweine = 50;
  StandardSp.Bauern = 500;
  StandardSp.Wissenschaftler = 1;
  StandardSp.Magier = 0;
  StandardSp.WN = 1;
  StandardSp.MN = 0;

  HighKingSp = Grundvorlage();
  HighKingSp.Gold = 4000;
  HighKingSp.PV[LECode] = 1200;
  HighKingSp.PV[NatternblutCode] = 5;
  HighKingSp.Schweine = 100;
  HighKingSp.Bauern = 600;
  HighKingSp.Wissenschaftler = 30;
  HighKingSp.Magier = 1;
  HighKingSp.WN = 10;
  HighKingSp.MN = 10;

  StandardFeld = Grundfeld();
  StandardFeld.Soldaten = 100;

  HighKingFeld = Grundfeld();
  HighKingFeld.Soldaten = 150;
  HighKingFeld.Ruestung = 10;
  HighKingFeld.Waffen = 10;
}

// The game directory's files of a turn whose save a stop interrupted take
// their names together, before any of them is read.
void ZugdateienVervollstaendigen(const std::string& verzeichnis) {
  // The IOResult call discards the status the completion left, so it cannot show up in the next
  // file step's own check.
  platform::FinishGroups(verzeichnis);
  platform::IOResult();
}

// A state file of the game directory, announced and loaded.
void SpieldatensatzLaden(const std::string& pfad) {
  // The directory is taken from the native form of the path, so the completion runs where the file
  // will actually be read.
  ZugdateienVervollstaendigen(platform::SplitPath(platform::NativePath(pfad)).dir);
  Zeile("Lade Spieldatensatz " + pfad + ".");
  LowLevelLoad(pfad, FeldImSpeicher, true);
}

// The configuration or start template step: text, reader, result.
template <typename Leser>
void Schritt(const std::string& text, const char* erfolglos, Leser leser) {
  Ansage(text);
  bool ok = false;
  // ok starts false, so a reader that never sets it counts as a failure.
  leser(ok);
  Ergebnis(ok, "erfolgreich.", erfolglos);
}

// A phrase list step: its line ends "erfolgreich" without a full stop.
void Phrasenliste(const char* text, void (*leser)(bool&)) {
  Ansage(text);
  bool ok = false;
  leser(ok);
  Ergebnis(ok, "erfolgreich", "ERFOLGLOS!");
}

}  // namespace

void InitVar() {
  std::string dir = platform::ProgramDirectory();
  if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  GubProgrammPfad = dir;
  InitCmd();
  RndZahl = RndZahlArrayTyp{};
  all = AllTyp{};
  Spieldatei = GibSpieldateinamen();
  StandardvorlagenSetzen();
  EraseList(PraesenzBefListe);
  EraseList(ModemAusgListe);
  Livebefs = "GUBBEFS";
  Freigabelevel = 0;
  KonfName = "GUBKONF.KFG";
}

// Arguments are handled in order, so each plain argument after the first uses the game directory
// of the configuration already read, while a "/N" placed before the configuration uses the game
// directory Kfg held before it. KonfEingelesen reflects the first plain argument only.
void Parameterauswerten(bool& KonfEingelesen) {
  KonfEingelesen = false;
  std::string Userkonf;
  for (int i = 1; i <= platform::ParamCount(); ++i) {
    const std::string arg = platform::ParamStr(i);
    if (IsSwitchArgument(arg)) {
      if (UpString(arg.substr(1)) == "N") {
        ZugdateienVervollstaendigen(std::string(Kfg.PfadSpielD));
        const std::string neuester = NeuesterDatensatzName();
        if (!neuester.empty()) SpieldatensatzLaden(neuester);
      }
      continue;  // the viewer's and the editor's switches
    }
    const platform::PathParts teile = platform::SplitPath(platform::FExpand(arg));
    const std::string name = UpString(teile.name);
    if (Userkonf.empty()) {
      // For the argument "meine", KonfigurationLesen gets the expanded directory plus "MEINE", and
      // a successful read makes KonfName "MEINE.KFG".
      Userkonf = teile.dir + name;
      // Named as it is read: in the program directory, its directory dropped.
      Ansage("Lesen der Konfiguration " + ImProgrammverzeichnis(name + ".KFG") + "... ");
      KonfigurationLesen(Userkonf, true, KonfEingelesen);
      Ergebnis(KonfEingelesen, "erfolgreich.", "ERFOLGLOS!");
      if (KonfEingelesen) KonfName = name + ".KFG";
    } else {
      // For the argument "zug12" this loads "<PfadSpielD>/ZUG12.GUB"; any directory given in the
      // argument is dropped.
      SpieldatensatzLaden(std::string(Kfg.PfadSpielD) + "/" + name + ".GUB");
    }
  }
}

void Gubstart() {
  platform::ClrScr();
  Zeile("PC-GUB - Version 2.50a");
  Zeile();
  Zeile("Initialisierungssequenz - Bitte einen Augenblick Geduld...");
  Zeile();
  Zeile("Spieler- und Landstrich-Array initialisieren...");
  // Both record tables are emptied, so the program starts with no game in memory.
  spi.Recreate(0);
  feld.Recreate(0);
  Zeile("Konfiguration auf dem Heap deklarieren...");
  StandardKfgSetzen();
  Zeile("Variablen initialisieren...");
  InitVar();
  Zeile("Gub-Setup laden...");
  bool setupOk = false;
  SetUpLesen(setupOk);

  bool KonfEingelesen = false;
  // The command line is read before the default configuration, so a configuration named there
  // takes the place of the default.
  Parameterauswerten(KonfEingelesen);
  // When the named configuration could not be read, KonfName still holds InitVar's "GUBKONF.KFG",
  // and that default is tried instead.
  if (!KonfEingelesen) {
    const std::string name = KonfName;
    Schritt("Lesen der Konfiguration " + name + "... ", "ERFOLGLOS!",
            [&](bool& ok) { KonfigurationLesen(name, true, ok); });
  }
  // Runs after the configuration because the game directory comes from Kfg; Hilfsinit likewise
  // needs Kfg.HilfsD.
  ZugdateienVervollstaendigen(std::string(Kfg.PfadSpielD));
  Hilfsinit(ImProgrammverzeichnis(Kfg.HilfsD));

  // A failed template read is only reported; the start-up continues with the templates as they
  // were.
  Schritt("Lesen des Standardstartspielers GUBSTD.SPL... ", "ERFOLGLOS.", [](bool& ok) {
    LowLevelSpielereinlesen(ImProgrammverzeichnis("GUBSTD.SPL"), StandardSp, ok);
  });
  Schritt("Lesen des Ex-Hochkönigstartspielers GUBHK.SPL... ", "ERFOLGLOS.", [](bool& ok) {
    LowLevelSpielereinlesen(ImProgrammverzeichnis("GUBHK.SPL"), HighKingSp, ok);
  });
  Schritt("Lesen des Standardstartfeldes GUBSTD.FLD... ", "ERFOLGLOS.", [](bool& ok) {
    LowLevelFeldeinlesen(ImProgrammverzeichnis("GUBSTD.FLD"), StandardFeld, ok);
  });
  Schritt("Lesen des Ex-Hochkönigstartfeldes GUBHK.FLD... ", "ERFOLGLOS.", [](bool& ok) {
    LowLevelFeldeinlesen(ImProgrammverzeichnis("GUBHK.FLD"), HighKingFeld, ok);
  });

  Zeile("Lesen der Zauberspruchdatei GUBSPELL.");
  bool spellsOk = false;
  Spellseinlesen(spellsOk);
  // The spell table is the only file whose failure here ends the program.
  if (!spellsOk) {
    Fehlermeldung("Die Datei GUBSPELL wurde nicht gefunden!");
    platform::Halt(1);
  }
  InitZufallsnamen(ImProgrammverzeichnis("GUBNAMEN"));

  Phrasenliste("Lesen der Bewegungsvons... ", Bewegungsvonseinlesen);
  Phrasenliste("Lesen der Zaubervons... ", ZaubiVonseinlesen);
  Phrasenliste("Lesen der Karawanenvons... ", KWVonseinlesen);
  Phrasenliste("Lesen der Exportvons... ", XPVonseinlesen);
  Phrasenliste("Lesen der Tot-Vons... ", TodeVonsEinlesen);
  Phrasenliste("Lesen der Computerschimpfereien... ", Schimpfeinlesen);
  Phrasenliste("Lesen der Spionage-Vons... ", Spionvonseinlesen);
  Phrasenliste("Lesen des Seitenkopfes der ersten Seite... ", Gubkopfeinlesen);

  systemquit = false;
  verarbeitungsquit = false;
  OldNormMenue = NormMenue;
  OldNormWindow = NormWindow;

  // Each pass resets NurDerStartzug. gleichdrucken runs the print step alone; otherwise the print
  // follows the turn only when the turn was not abandoned (verarbeitungsquit) and no quit was
  // confirmed during it.
  while (!systemquit) {
    Befehlseingabe();
    if (systemquit) break;
    NurDerStartzug = false;
    if (gleichdrucken) {
      Ausdruck();
    } else {
      Verarbeitung();
      if (!systemquit && !verarbeitungsquit) Ausdruck();
    }
  }
  platform::ClrScr();
}

}  // namespace gub
