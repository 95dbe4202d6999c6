/*
 * Runs one turn of the game. It picks the orders file, tests its syntax, optionally generates
 * computer orders and checks the data's integrity. Then it runs Phasentabelle's 126 phases in
 * order, raises the turn number and saves the state, the message file and the orders appendix as
 * one group of files. Each table entry's number equals its index plus one, which
 * ProgrammfehlerMelden relies on to find a headline; many entries wrap Proc with a two-letter
 * order code. Before anything changes, Verarbeitung copies the tribes, fields, game record,
 * configuration and random seed. Any abandonment, program error or exhausted memory restores that
 * copy and discards the pending save group. A start turn, marked by a "#SZ" line, runs only the
 * first two phases and sets the turn number to 0 without saving.
 */
#include "app/proc.h"

#include <new>
#include <string>
#include <vector>

#include "app/eing.h"
#include "game/befdatei.h"
#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/ldsav.h"
#include "game/md.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/rout2.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "turn/computer/comp.h"
#include "turn/economy/abzuege.h"
#include "turn/economy/bestech.h"
#include "turn/economy/burgen.h"
#include "turn/economy/einlesen.h"
#include "turn/economy/ernte.h"
#include "turn/economy/export.h"
#include "turn/economy/fruehbef.h"
#include "turn/economy/heerversorg.h"
#include "turn/economy/jahresende.h"
#include "turn/economy/jahresinit.h"
#include "turn/economy/karawane.h"
#include "turn/economy/magie.h"
#include "turn/economy/markt.h"
#include "turn/economy/nebenprod.h"
#include "turn/economy/produktion.h"
#include "turn/economy/regelbef.h"
#include "turn/economy/rekru.h"
#include "turn/economy/sklaven.h"
#include "turn/economy/tempel.h"
#include "turn/economy/tribut.h"
#include "turn/fate/auftraege.h"
#include "turn/fate/auftragskontrolle.h"
#include "turn/fate/cprodukt.h"
#include "turn/fate/dedizuza.h"
#include "turn/fate/djihad.h"
#include "turn/fate/drache.h"
#include "turn/fate/duell.h"
#include "turn/fate/empoerung.h"
#include "turn/fate/glaube.h"
#include "turn/fate/heeresstatus.h"
#include "turn/fate/jahresreset.h"
#include "turn/fate/kugelblitz.h"
#include "turn/fate/kugelblitz.h"
#include "turn/fate/laterne.h"
#include "turn/fate/neid.h"
#include "turn/fate/rang.h"
#include "turn/fate/schalter.h"
#include "turn/fate/schalter.h"
#include "turn/fate/sieg.h"
#include "turn/fate/sippe.h"
#include "turn/fate/spaetbef.h"
#include "turn/fate/spione.h"
#include "turn/fate/spione.h"
#include "turn/fate/spruchrollen.h"
#include "turn/fate/spruchrollen.h"
#include "turn/fate/terraform.h"
#include "turn/fate/terraform.h"
#include "turn/fate/verstecke.h"
#include "turn/fate/vulkan.h"
#include "turn/fate/wandel.h"
#include "turn/fate/wandel.h"
#include "turn/fate/zaub.h"
#include "turn/fate/zaub.h"
#include "turn/fate/zinsen.h"
#include "turn/fate/zufall.h"
#include "turn/warfare/heer.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace gub {

// clang-format off
std::array<Phase, Phasenzahl> Phasentabelle = {{
    {1, "* Befehle initialisieren", InitCmd},
    {2, "* Befehlsdatei einlesen und konvertieren", Einlesen},
    {3, "* Datensatz initialisieren", DataInit},
    {4, "* Bye, Menschenspieler!", SpielerVerabschieden},
    {5, "* Umtaufen", Umtaufen},
    {6, "* Zaubersprüche und Spruchrollen merken", [] { Proc("ZZ", Zaubimerk); Proc("SR", Rollenmerk); }},
    {7, "* Razuves Garotte", [] { Proc("GG", GGProc); }},
    {8, "* Antimagie", AntimagieAussprechen},
    {9, "* Tempel plündern", [] { Proc("PT", PluenTemp); }},
    {10, "* Sphäre der Unverletzlichkeit *", [] { Proc("SU", SUProc); }},
    {11, "* Lebensmittel kaufen", [] { Proc("KL", KaufLeb); }},
    {12, "* Schweine schlachten", [] { Proc("SV", SVProc); }},
    {13, "* Soldaten boosten", [] { Proc("ZU", ZUProc); }},
    {14, "* Automatische Abbuchungen", AutomAbb},
    {15, "* Berater bestechen", [] { Proc("BB", BBProc); }},
    {16, "* Boostkarawanen", [] { Proc("BK", BKProc); }},
    {17, "* Produkte verkaufen", VKProc},
    {18, "* Sonderangebot versteigern", KflOffer},
    {19, "* AL-Befehl", [] { Proc("AL", ALProc); }},
    {20, "* Leder produzieren", [] { Proc("PL", PLProc); }},
    {21, "* Zaubersprüche wegwünschen", [] { Proc("ZW", ZWProc); }},
    {22, "* Zauberspruchniveau festlegen", [] { Proc("ZN", ZNProc); }},
    {23, "* Festungen bauen", [] { Proc("FS", FSProc); }},
    {24, "* Burgen bauen/Neue Soldaten speichern", [] { InitBurgliste(); Proc("EB", EBProc); Burgreport(); }},
    {25, "* Moloche zuteilen", [] { Proc("MO", MOProc); }},
    {26, "* Golems zuteilen", [] { Proc("GO", GOProc); }},
    {27, "* Kolosse zuteilen", [] { Proc("KO", KOProc); }},
    {28, "* Rekrutierungsabgaben initialisieren", RekruIni},
    {29, "* Bauern rekrutieren", [] { Proc("ZB", ZBProc); Rekrutieren(); }},
    {30, "* Söldner rekrutieren", ZSProc},
    {31, "* Rekrutierungsabgaben auszahlen", RekruAuszahl},
    {32, "* Kriegstrommel entsegnen", Enttrommeln},
    {33, "* Magieniveau steigern", [] { Proc("SM", SMProc); }},
    {34, "* Magier berauschen", [] { VorBM(); Proc("BM", BMProc); }},
    {35, "* Wissenschaftsniveau steigern", [] { Proc("VW", VWProc); }},
    {36, "* Glibber austeilen", [] { Proc("VM", VMProc); }},
    {37, "* Heereswerte steigern", [] { Proc("VS", VSProc); }},
    {38, "* Katapulte und Brandpfeile (Gub-Artillerie)", [] { Proc("AR", ARProc); }},
    {39, "* Unheilige Lanze", [] { Proc("UL", ULProc); }},
    {40, "* Bauern versklaven", [] { Proc("BX", BXProc); }},
    {41, "* Wissenschaftler versklaven", [] { Proc("WX", WXProc); }},
    {42, "* Soldaten versklaven", [] { Proc("SX", SXProc); }},
    {43, "* Kaufleute versklaven", [] { Proc("KX", KXProc); }},
    {44, "* Sklaven befreien", [] { Proc("BS", BSProc); }},
    {45, "* Vodarevu-Befehle", [] { Proc("IN", INProc); }},
    {46, "* Sklavenmarkt", Sklavmkt},
    {47, "* Produkte exportieren", [] { Proc("XP", XPProc); }},
    {48, "* Spruchrollen exportieren", [] { Proc("XR", XRProc); }},
    {49, "* Labyrinth bauen", [] { Proc("LA", LAProc); }},
    {50, "* Schweine kaufen", [] { Proc("KV", KVProc); }},
    {51, "* Bazare bauen", [] { Proc("RB", RBProc); }},
    {52, "* TP-Befehl (Scheinfrösche)", [] { Proc("TP", TPProc); }},
    {53, "* Sekundärprodukte produzieren", PHProc},
    {54, "* Magische Ringe herstellen", [] { Proc("MR", MRProc); }},
    {55, "* Ankhs zuteilen", [] { Proc("AN", ANProc); }},
    {56, "* Projektile zuteilen", [] { Proc("PJ", PJProc); }},
    {57, "* Erntestecken anwenden", [] { Proc("ES", ESProc); }},
    {58, "* Produktionsstätten errichten", [] { Proc("RP", RPProc); }},
    {59, "* RP-Sammelmeldungen", RPMeldungen},
    {60, "* Schlangengruben anlegen", [] { Proc("GR", GRProc); }},
    {61, "* Goldminen anlegen", [] { Proc("GM", GMProc); }},
    {62, "* Ring Heinzelmann", [] { Proc("VP", VPProc); }},
    {63, "* Steuersatz ändern", [] { Proc("ST", STProc); }},
    {64, "* Kopfgeld aussetzen", [] { Proc("KG", KGProc); }},
    {65, "* Umziehen", [] { Proc("EX", EXProc); }},
    {66, "* Durchzugsbedingungen für Burgen ändern", [] { Proc("DZ", DZProc); }},
    {67, "* Bitgub-Unterstützung anfordern", FUProc},
    {68, "* Tempelarray initialisieren", TempelarrayIni},
    {69, "* Einrichten von Dauerspenden", [] { Proc("DS", DSProc); }},
    {70, "* Tempelgoldspende", [] { Proc("TE", TEProc); }},
    {71, "* Ausführen von Dauerspenden", Dauerspenden},
    {72, "* Tempeldiamantenspende", [] { Proc("TD", TDProc); }},
    {73, "* Strafen für Nichttempelspender", Tempelstrafe},
    {74, "* Heer warnen", [] { Proc("AC", ACProc); }},
    {75, "* Verteidiger bereitstellen", VTProc},
    {76, "* Heeresbewegungen", HBProc},
    {77, "* Karawanen", KWProc},
    {78, "* Freiwilliges Unterwerfen", [] { Proc("UW", UWProc); }},
    {79, "* Bauernvermehrung (incl. VB)", MehrBau},
    {80, "* Sklavenbevölkerung ändert sich", MehrSkl},
    {81, "* Steuereinnahmen", Steuern},
    {82, "* Kaufleute ziehen weg bzw. zu", MehrKfl},
    {83, "* Schweine vermehren sich", MehrSchw},
    {84, "* Erträge", Ernte},
    {85, "* Produktionsstättenverschleiß", MinusPrd},
    {86, "* Tribut abführen", Tribut},
    {87, "* Gubhorte einrichten", [] { Proc("OH", OHProc); }},
    {88, "* Heere verlegen", [] { Proc("HV", HVProc); }},
    {89, "* Krone des Todes", [] { Proc("KR", KRProc); }},
    {90, "* Zaubersprüche der normalen Art", Zbspr},
    {91, "* Kugelblitze", KugelblitzeAusfuehren},
    {92, "* Ring Erdenformer (TF)", [] { Proc("TF", TFProc); }},
    {93, "* Tönerne Schlange", [] { Proc("TS", TSProc); }},
    {94, "* Laternenumzüge", [] { Proc("LU", LUProc); }},
    {95, "* Djihads ausrufen", [] { Proc("DJ", DJProc); }},
    {96, "* Djihads überwachen", Djihadergebnis},
    {97, "* Drache", Drache},
    {98, "* Zaubersprüche auffüllen", NeuZZ},
    {99, "* Spruchrollen basteln", [] { Proc("SG", SGProc); }},
    {100, "* Charisma ausspielen", [] { Proc("CH", CHProc); }},
    {101, "* C-Produkt-Rätsel lösen", [] { Proc("WZ", WZProc); }},
    {102, "* Erzmagier", ErzmagierDuell},
    {103, "* Aufträge zurückgeben", [] { Proc("AZ", AZProc); }},
    {104, "* Zufallsereignisse", Zufallsereignisse},
    {105, "* Vulkanausbruch", Vulkanausbruch},
    {106, "* Empören", [] { Proc("EM", EMProc); }},
    {107, "* Auftrag Unterwerfe A", AuftrUnterwAKontrolle},
    {108, "* Auftrag Blutzoll", AuftrBlutzollKontrolle},
    {109, "* Schädelamulett", SchaedelamulettKontrolle},
    {110, "* HK-Befehl", HKProc},
    {111, "* Rute Zelvorns", [] { Proc("RU", RUProc); }},
    {112, "* Streikwurzel", [] { Proc("SW", SWProc); }},
    {113, "* XL-Befehl", [] { Proc("XL", XLProc); }},
    {114, "* Schalter stellen", SchalterProc},
    {115, "* Was der Dedizuza erzählt", AusdemDedizuza},
    {116, "* Zelvornereignisse", ZelvornE},
    {117, "* Ränge korrigieren", NeuRang},
    {118, "* ZF-Befehl", [] { Proc("ZF", ZFProc); }},
    {119, "* ZK-Befehl", [] { Proc("ZK", ZKProc); }},
    {120, "* Spionage", [] { Dauerspione(); Spionage(); }},
    {121, "* Zinsen zahlen", Zinsenzahlen},
    {122, "* Gollumtabelle ermitteln", Gollum},
    {123, "* Heeresstatus feststellen; Söldnerpreise festlegen", HeeresStatuus},
    {124, "* Sippenprüfung", Sippenpruefung},
    {125, "* Sieger feststellen", Siegtest},
    {126, "* Temporärschalter zurücksetzen", TempZurueck},
}};
// clang-format on

namespace {

using platform::WriteLn;

// The game as it was before the turn (the orders file chosen), for an
// abandoned turn.
struct Spielstand {
  // Copies of spi and feld; Zuruecksetzen assigns them back, replacing whatever the phases did to
  // the records.
  RecordTable<SpielerTyp> spieler;
  RecordTable<FeldTyp> felder;
  AllTyp spiel;
  KfgTyp kfg;
  // RandomSeed is restored with the rest, so a retried turn starts from the same seed.
  uint32_t seed;
};

// How a turn ended.
enum class Ende { Abgebrochen, Startzug, Vollstaendig };

// The yes-or-no questions of the turn.
bool JaNein(const std::string& frage, bool jaVorgabe) {
  platform::Write(frage);
  // Enter ("\r") goes into the key set of the default answer: with jaVorgabe true it counts as J
  // or Y, otherwise as N.
  const bool ja = jaVorgabe ? YesSir("JY\r", "N") : YesSir("JY", "N\r");
  WriteLn();
  return ja;
}

void Abgebrochen() {
  WriteLn(" *** Verarbeitung der Befehlsdatei abgebrochen. <TASTE> ***");
  Beep();
  WarteaufTaste();
  // verarbeitungsquit tells Gubstart's loop to skip the print step after this turn.
  verarbeitungsquit = true;
}

// Names the turn's own orders file and, when it is another, the one tried
// in its place.
void BefehlsdateiFehlt(const std::string& erwartet, const std::string& datei) {
  WriteLn("Folgende Befehlsdatei wurde nicht gefunden:");
  WriteLn(erwartet);
  // erwartet is the turn's own orders file name and datei the file actually looked for; the second
  // line appears only when they differ.
  if (datei != erwartet) WriteLn(datei);
  WriteLn();
  WriteLn("Wenn GUB diese Datei nicht findet, sucht das Programm");
  WriteLn("nach der Datei GUBBEFS.");
  WriteLn("Gesucht wird nur in dem Verzeichnis, in dem sich auch");
  WriteLn("der Spieldatensatz befindet. Und dabei war GUB soeben");
  WriteLn("erfolglos.");
}

void BereitsVerarbeitetWarnen() {
  WriteLn("Achtung! Sie wollen gerade einen Datensatz verarbeiten,");
  WriteLn("der bereits einmal verarbeitet worden ist.");
  WriteLn("Dies kann zu falschen Ergebnissen führen, weil Befehle ");
  WriteLn("zweimal hintereinander ausgeführt werden.");
  WriteLn("Wenn es nicht ganz besondere Gründe dafür gibt, sollten");
  WriteLn("Sie die Verarbeitung mit <Esc> abbrechen.");
  WriteLn();
  // The key is left for the form, where Esc abandons the turn.
  const platform::DosKey taste = platform::ReadKeyboard();
  // An extended key arrives with ch 0, so it is pushed back as '\0' followed by its scan code, the
  // form that typed input expects, and the form then reads it as if it were typed.
  TastaturPuffer.PrependTyped(taste.ch != 0 ? std::string(1, Chr(taste.ch))
                                             : std::string{'\0', Chr(taste.scan)});
}

// The start form; false after Esc.
bool StartformularAusfuellen(bool& Bitgub, bool& NMR) {
  OpenWindow(5, 11, 75, 16);
  WriteLn("Die Verarbeitung der Befehle steht unmittelbar bevor.");
  WriteLn(LiesAllSch(SpielistLahm) ? "Während der Verarbeitung sind einige Features deaktiviert."
                                    : "Alle Features sind aktiv.");
  WriteLn();
  // Both answers start as "+" and are converted even after Esc; the caller ignores them then
  // because the turn is abandoned.
  std::vector<std::string> werte = {"+", "+"};
  const bool ok = FillForm(1, 4, "Start der Verarbeitung", werte);
  CloseWindow();
  Bitgub = GetBoolFromStr(werte[0]);
  NMR = GetBoolFromStr(werte[1]);
  return ok;
}

// The syntax test loop, the already-evaluated warning and the start form;
// false when the turn is abandoned.
bool BefehleGeprueft(const std::string& datei, bool& Bitgub, bool& NMR) {
  bool Ok = false;
  bool Abbruch = false;
  do {
    // Ok is reset on every pass, so only a pass whose test and start form both succeed ends the
    // loop with true.
    Ok = false;
    int16_t Fehlernr = 0;
    int32_t FehlerhafteZeile = 0;
    FileTesting(datei, Fehlernr, FehlerhafteZeile);
    // After an error the game master may fix the file in the editor, opened at the faulty line,
    // and the file is then tested again; declining a new test abandons the turn.
    if (Fehlernr > 0) {
      std::string zeile = "Fehler: " + Strg(Fehlernr);
      if (FehlerhafteZeile > 0) zeile += "...in Zeile " + Strg(FehlerhafteZeile);
      WriteLn(zeile);
      if (JaNein("Wollen Sie den Editor aufrufen? (J/n)", true)) {
        EditorAufruf(datei, 12, FehlerhafteZeile);
      }
      if (!JaNein("*** Nochmal prüfen? (J/n) ***", true)) Abbruch = true;
    } else if (FileTestingAbgebrochen) {
      Abbruch = true;  // left with Esc: not passed
    } else {
      WriteLn(std::string(70, '-'));
      // The warning's key goes back into the buffer, so an Esc pressed there abandons the turn in
      // the start form.
      if (LiesAllSch(ZugIstVerarbeitet)) BereitsVerarbeitetWarnen();
      if (StartformularAusfuellen(Bitgub, NMR)) {
        Ok = true;
      } else {
        Abbruch = true;
      }
    }
  } while (!Ok && !Abbruch);
  return Ok;
}

// A line "#SZ" anywhere in the orders file makes the turn a start turn.
void StartzugSuchen(const std::string& datei) {
  platform::TextFile f;
  platform::Assign(f, datei);
  platform::Reset(f);
  // An unreadable file leaves the turn a normal one.
  if (platform::IOResult() != 0) return;
  while (!platform::Eof(f)) {
    // The line is trimmed and upper-cased first: "  #sz " matches, "#SZ 1" does not. Reading stops
    // at the first match.
    if (UpString(TrimStr(platform::ReadLn(f))) == "#SZ") {
      NurDerStartzug = true;
      WriteLn("STARTZUGVERARBEITUNG");
      break;
    }
  }
  platform::Close(f);
  // Discards the status of the close.
  platform::IOResult();
}

// The console's head and the orders file of the turn; its full name.
std::string Befehlsdateiwahl() {
  platform::ClrScr();
  WriteLn("Verarbeitung...");
  WriteLn("- Prüfen der Befehle");
  WriteLn();
  // Only the file name is kept in the game record; this happens before Verarbeitung takes its
  // snapshot, so the copy already holds the choice.
  all.Aktuellebefehlsdatei = OnlyFileName(GibBefNamen(NaechsteBefdatei, true));
  return GibBefehlsdateinamen();
}

// Everything before the phases; false when the turn is abandoned.
bool Vorbereitung(const std::string& datei) {
  // A missing file abandons the turn before any check has run.
  if (!FileExist(datei)) {
    BefehlsdateiFehlt(GibBefNamen(NaechsteBefdatei, false), datei);
    return false;
  }
  bool Bitgub = true;
  bool NMR = true;
  if (!BefehleGeprueft(datei, Bitgub, NMR)) return false;
  StartzugSuchen(datei);
  // Computer orders are generated only when at least one of the two answers is set. Declining
  // afterwards abandons the turn, and Verarbeitung's reset then clears Computeranhang.
  if (Bitgub || NMR) {
    Computerbefehle(Bitgub, NMR);
    if (!JaNein(" *** Computerbefehle generiert - Weitermachen? (J/n) ***", true)) return false;
  }
  WriteLn("- Plausibilitätsprüfung des Datensatzes...");
  bool Ok = true;
  // The integrity check alone decides whether the phases may start.
  IntegrityCheck(Ok);
  return Ok;
}

void PhaseLaufen(const Phase& phase, int16_t& laufend) {
  // laufend is set before the routine runs, so an exception thrown inside it is reported with this
  // phase.
  laufend = phase.Nr;
  WriteLn(phase.Ueberschrift);
  // Resets the shared cursor, so LetzteBefehlszeile reports only lines read by the running phase.
  InitBrowseCmd(BrowseListe, BrowseListenZaehler);
  phase.Routine();
}

// The order line the shared cursor read last in the running phase; empty
// when the phase read none.
std::string LetzteBefehlszeile() {
  // next points past the last line read: next 5 gives BefListe[4], and next 0 gives -1, which
  // yields an empty result.
  const int32_t i = BrowseListe.next - 1;
  if (BrowseListenZaehler <= 0 || i < 0 || i >= static_cast<int32_t>(BefListe.size())) return {};
  return BefListe[static_cast<std::size_t>(i)];
}

void ProgrammfehlerMelden(int16_t phase, const ProgramError& fehler) {
  const std::string zeile = LetzteBefehlszeile();
  // laufend 0 means the error came from the preparation; Phasenzahl + 1 means it came from the
  // save after phase 126. Any value from 1 to Phasenzahl adds the headline stored at index phase -
  // 1.
  std::string wo = phase > Phasenzahl ? std::string("nach der letzten Phase")
                   : phase < 1       ? std::string("vor den Phasen")
                                     : "in Phase " + Strg(phase);
  if (phase >= 1 && phase <= Phasenzahl) {
    wo += std::string(" (") + Phasentabelle[static_cast<std::size_t>(phase - 1)].Ueberschrift + ")";
  }
  WriteLn("*** Programmfehler " + wo);
  if (zeile.empty()) {
    WriteLn("*** Stamm: keiner; Befehlszeile: keine");
  } else {
    // The number StringWert takes from the line is shown as the tribe.
    WriteLn("*** Stamm " + Strg(StringWert(zeile)) + "; Befehlszeile: " + zeile);
  }
  WriteLn("*** " + fehler.message);
  WriteLn("*** Der Spielstand ist wie vor der Verarbeitung; nichts wurde gesichert.");
}

// Saves the new turn: its state, its message file and the orders file with
// the generated tail take their names together. False when the game master
// refuses to overwrite the state or any of them cannot be written: then no
// file has changed.
bool Sichern() {
  const std::string name = GibSpieldateinamen();
  if (FileExist(name)) {
    WriteLn(name + " existiert bereits.");
    platform::Write("Überschreiben? (j/N)");
    // The default answer is No: any key other than J or j refuses.
    const char taste = GiveChar();
    // An extended key comes as 0 followed by its scan code; the second read takes the scan code so
    // it cannot reach the next prompt. Since 0 is not 'J', such a key refuses.
    if (taste == 0) GiveChar();  // an extended key refuses
    WriteLn();
    if (UpChar(taste) != 'J') {
      WriteLn("* Spielstand wurde NICHT gesichert!");
      return false;
    }
  }
  WriteLn("* Datei wird als " + name + " gesichert.");
  bool SaveErfolg = false;
  // The three files are only queued here; each step runs only if the one before succeeded, and
  // CommitGroup gives them their names together.
  LowLevelSaveVormerken(name, SaveErfolg);
  if (SaveErfolg) {
    MdVormerken();
    SaveErfolg = !Diskfehler();
  }
  if (SaveErfolg) {
    SaveErfolg = AnhangVormerken();
    // Diskfehler is called here for its report; the result of AnhangVormerken alone decides.
    Diskfehler();
  }
  if (SaveErfolg) {
    SaveErfolg = platform::CommitGroup();
    Diskfehler();  // also a name that only the next start-up completes
  }
  if (!SaveErfolg) WriteLn("* >>> Leider gescheitert! <<<");
  return SaveErfolg;
}

// Phases 1 to 126, the new turn number and the save.
Ende Phasen(int16_t& laufend) {
  // Phase 1 initialises the orders and phase 2 reads them; a start turn stops there with turn
  // number 0, with no message file opened and nothing saved.
  PhaseLaufen(Phasentabelle[0], laufend);
  PhaseLaufen(Phasentabelle[1], laufend);
  if (NurDerStartzug) {
    all.Zugnr = 0;
    return Ende::Startzug;
  }
  // The message file is opened only after phase 2; its first line carries the coming turn number,
  // and the messages of the reading step are delivered after it.
  MdOeffnen(GibMeldNamen());
  if (Diskfehler()) return Ende::Abgebrochen;
  MdErsteZeile(all.Zugnr + 1);
  EinlesenMeldungenNachreichen();
  // The loop starts at index 2, phase 3, because the first two phases have already run.
  for (std::size_t i = 2; i < Phasentabelle.size(); ++i) PhaseLaufen(Phasentabelle[i], laufend);
  // laufend now lies past the last phase, so an error while saving is reported as "nach der
  // letzten Phase".
  laufend = Phasenzahl + 1;
  WriteLn("* Zugnummer um Eins heraufsetzen.");
  // The increment is done in long long before Narrow brings it back to int32_t under the name
  // "Zugnr".
  all.Zugnr = Narrow<int32_t>(static_cast<long long>(all.Zugnr) + 1, "Zugnr");
  SetzeAllSch(ZugNummerIstKorrekt);
  SetzeAllSch(ZugIstVerarbeitet);
  return Sichern() ? Ende::Vollstaendig : Ende::Abgebrochen;
}

// Puts the game back as it was before the turn; the orders file chosen stays.
void Zuruecksetzen(const Spielstand& vorher) {
  // The pending file group, the message file and the generated appendix are dropped before the
  // records are restored.
  platform::DiscardGroup();
  MdVerwerfen();
  Computeranhang.clear();
  const std::string datei = all.Aktuellebefehlsdatei;
  spi = vorher.spieler;
  feld = vorher.felder;
  all = vorher.spiel;
  // The choice of orders file survives the reset, because it is put back after all is restored.
  all.Aktuellebefehlsdatei = datei;
  Kfg = vorher.kfg;
  RandomSeed = vorher.seed;
  ForgetCmd();
  NurDerStartzug = false;
}

}  // namespace

void Verarbeitung() {
  // An interrupted earlier save is completed before this turn chooses its orders file.
  platform::FinishGroups(std::string(Kfg.PfadSpielD));  // a save a stop interrupted
  platform::IOResult();
  Computeranhang.clear();
  const std::string datei = Befehlsdateiwahl();
  // The snapshot is taken after the orders file is chosen and before computer orders are generated
  // or any phase runs.
  const Spielstand vorher{spi, feld, all, Kfg, RandomSeed};
  int16_t laufend = 0;
  Ende ende = Ende::Abgebrochen;
  // Only ProgramError and std::bad_alloc are caught; both abandon the turn, and laufend names the
  // place where it stopped.
  try {
    if (Vorbereitung(datei)) {
      AutoName = false;
      verarbeitungsquit = false;
      LoescheAllSch(ZugNummerIstKorrekt);
      ende = Phasen(laufend);
    }
  } catch (const ProgramError& fehler) {
    ProgrammfehlerMelden(laufend, fehler);
    ende = Ende::Abgebrochen;
  } catch (const std::bad_alloc&) {
    ProgrammfehlerMelden(laufend, ProgramError{kSpeicherVoll});
    ende = Ende::Abgebrochen;
  }
  // Any abandonment, including a refused or failed save, restores the snapshot and sets
  // verarbeitungsquit through Abgebrochen.
  if (ende == Ende::Abgebrochen) {
    Zuruecksetzen(vorher);
    SetzeAllSch(ZugNummerIstKorrekt);
    Abgebrochen();
    return;
  }
  if (ende == Ende::Vollstaendig) {
    WriteLn(" *** TASTE DRÜCKEN! ***");
    WarteaufTaste();
  }
  // Reached after a start turn and after a saved turn; both mark the game as started and drop the
  // orders read.
  SetzeAllSch(ZugNummerIstKorrekt);
  SetzeAllSch(BereitsGestartet);
  ForgetCmd();
}

}  // namespace gub
