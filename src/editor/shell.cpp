/*
 * Runs the editor as a whole program. QXHuelle resets the shared editor state and loads the
 * directories, configuration, pick list, history and resource files. ParamAuswerten then applies
 * the command-line switches, and the text is chosen and loaded. Control then loops between
 * EditText and the main menu until QXQuit is set and the saves on quitting succeed. Hauptmenue
 * dispatches to saving, loading, configuration, pick list, printing, the screen-row switch,
 * outside programs and the operating-system shell. The screen rows, text attribute and help
 * settings at entry are restored at exit.
 */
#include "editor/shell.h"

#include <algorithm>
#include <vector>

#include "editor/dateien.h"
#include "editor/druck.h"
#include "editor/ed.h"
#include "editor/edglob.h"
#include "editor/glob.h"
#include "editor/historie.h"
#include "editor/konf.h"
#include "editor/pickliste.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/help.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub {

int Bildschirmhoehe = 25;
bool QXQuit = false;
std::string ParamName;
std::string ZnrDateiName;

namespace {

// Holds every switch argument upper-cased, its first character turned into '/' and followed by a
// space; "-l:120 /p-" becomes "/L:120 /P- ".
std::string ParamSchalter;
// "Abbruch" was chosen in this run of the shell: nothing more is saved.
bool Abgebrochen = false;

// The first word behind the switch text s in ParamSchalter; '' when the
// switch is absent (gefunden false).
std::string Argument(const std::string& s, bool& gefunden) {
  // A plain substring search, so the switch text may appear anywhere in ParamSchalter.
  const std::size_t at = ParamSchalter.find(s);
  gefunden = at != std::string::npos;
  return gefunden ? LinkerTeil(ParamSchalter.substr(at + s.size())) : std::string();
}

// The number of a switch's argument, its first non-digit dropped; 64-bit.
long long SchalterZahl(std::string a) {
  // One leading non-digit is dropped so that "/L:120" and "/L=120" both read 120. Digits stop at
  // the first non-digit, and the value is capped at INT32_MAX, so "99999999999" gives 2147483647.
  if (!a.empty() && (a[0] < '0' || a[0] > '9')) a.erase(0, 1);
  long long n = 0;
  for (std::size_t i = 0; i < a.size() && a[i] >= '0' && a[i] <= '9'; ++i) {
    n = std::min<long long>(n * 10 + (a[i] - '0'), INT32_MAX);
  }
  return n;
}

// The line-number file of "/K", in the case it was typed.
std::string KDatei() {
  // The raw arguments are rescanned instead of ParamSchalter, whose text has been upper-cased. A
  // leading ':' is dropped so that "/K:name" and "/Kname" give the same file, which is then
  // expanded with FExpand and passed to UpperFileName.
  for (int i = 1; i <= platform::ParamCount(); ++i) {
    std::string a = TrimStr(platform::ParamStr(i));
    if (!IsSwitchArgument(a) || a.size() < 2 || UpChar(a[1]) != 'K') continue;
    a = LinkerTeil(a.substr(2));
    if (!a.empty() && a[0] == ':') a.erase(0, 1);
    return a.empty() ? a : platform::UpperFileName(platform::FExpand(a));
  }
  return std::string();
}

void AnhMenZeile(TextListe& Liste, const std::string& Punkt, int& Nummer, int& Zaehler) {
  // Each item's number is its 1-based position in the menu. Items that are not added keep the
  // number 0, and since Hauptmenue leaves its loop on any w <= 0, their branches cannot be chosen.
  AppendLine(Liste, Punkt);
  Nummer = ++Zaehler;
}

bool VideoSchalterMoeglich() {
  // With no card configured the switch is never offered, and from 43 or 50 rows it is always
  // offered to go back to 25. At 25 rows the display must offer at least 43 rows for card 1 and at
  // least 50 otherwise.
  if (EdKfg.Grafikkarte == 0) return false;
  if (platform::ScreenRows() != 25) return true;
  return platform::DisplayRows() >= (EdKfg.Grafikkarte == 1 ? 43 : 50);
}

// The program of a program word: a name with a '/' as written, any other
// in EnvPfad, in Programmpfad or in a directory of PATH, never in the
// current directory (a game directory received may hold a program of that
// name); '' when none holds it.
std::string FindeProgramm(const std::string& Wort) {
  const std::string name = platform::NativePath(Wort);
  if (name.find('/') != std::string::npos)
    return platform::FileExists(name) ? platform::FExpand(name) : std::string();
  std::vector<std::string> dirs = {EnvPfad.str(), Programmpfad.str()};
  const std::string path = platform::GetEnv("PATH");
  // PATH is split at ':' up to its end and empty segments are skipped, so "/bin::/usr/bin" yields
  // "/bin/" and "/usr/bin/". The loop ends once a passes the string's end.
  for (std::size_t a = 0; a <= path.size();) {
    const std::size_t b = std::min(path.find(':', a), path.size());
    if (b > a) dirs.push_back(path.substr(a, b - a) + "/");
    a = b + 1;
  }
  for (const std::string& d : dirs) {
    // Directories are tried in order and an empty one is skipped, so a bare name is never tried
    // relative to the current directory.
    if (!d.empty() && platform::FileExists(d + name)) return platform::FExpand(d + name);
  }
  return std::string();
}

void Laden0() {
  bool ok = false;
  if (Textname.str().empty()) {
    TextGanzNeu(Dummyname);
    return;
  }
  std::string dir, namen;
  uint16_t code = 0;
  const std::string name = Textname.str();
  AnalysiereNamen(name, dir, namen, code);
  // An invalid name is not loaded at all; ok stays false and a new text results.
  if (code != kNameUngueltig) {
    std::string n = name;
    LadeMitMaske(n, ok);
  }
  if (!ok) {
    // After a failed load a simple name is kept for the new text and anything else becomes
    // Dummyname. The line-number file is applied only to a text actually loaded.
    TextGanzNeu(code == kNameEinfach ? name : std::string(Dummyname));
  } else if (!ZnrDateiName.empty()) {
    ZnrDateiLaden(T, ZnrDateiName);
  }
}

}  // namespace

void ParamAuswerten(bool PicklistSpeichern, bool& ZFest) {
  ParamSchalter.clear();
  ParamName.clear();
  // Only the first non-empty plain argument becomes ParamName; later ones are ignored.
  for (int i = 1; i <= platform::ParamCount(); ++i) {
    std::string a = TrimStr(platform::ParamStr(i));
    if (IsSwitchArgument(a)) {
      a[0] = '/';
      ParamSchalter += UpString(a) + " ";
    } else if (ParamName.empty() && !a.empty()) {
      ParamName = a;
    }
  }
  bool da = false;
  Argument("/E-", da);
  if (da) DefaultExtAnhaengen = false;
  Argument("/G-", da);
  if (da) EdKfg.HistorySpeichern = false;
  Argument("/G+", da);
  if (da) EdKfg.HistorySpeichern = true;
  bool hilfe = false;
  Argument("/H", hilfe);
  Argument("/?", da);
  if (hilfe || da) Hilfe("Kommandozeilenparameter", "");
  Argument("/K", da);
  ZnrDateiName = da ? KDatei() : std::string();
  if (!ZnrDateiName.empty() && !platform::FileExists(ZnrDateiName)) ZnrDateiName.clear();
  // "/L" with no digits or with 0 leaves ZFest false and Z untouched.
  const long long l = SchalterZahl(Argument("/L", da));
  ZFest = da && l != 0;
  if (ZFest) Z = static_cast<int32_t>(l);
  Argument("/P-", da);
  // Either "/P-" or a caller passing PicklistSpeichern false stops the pick list from being saved.
  NoPicklist = da || !PicklistSpeichern;
  const long long r = SchalterZahl(Argument("/R", da));
  // A right margin outside 1..65535 is ignored.
  if (da && r != 0 && r <= 65535) EdKfg.RechterRand = static_cast<uint16_t>(r);
  Argument("/U", da);
  if (da) EdKfg.RohSave = true;
}

void Applikationenwaehlen() {
  if (AppMenueZahl == 0) return;
  OpenWindowHeader(25, 8, 55, static_cast<uint8_t>(AppMenueZahl + 11), "Fremdprogramme");
  int32_t w = 1;
  ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
  ListMenueH(2, 2, static_cast<int16_t>(AppMenueZahl), 1, 20, AppMenList, w, true,
             "Fremdprogramme");
  CloseWindow();
  if (w <= 0) return;
  // The chosen number w selects the same position in both parallel lists: AppFileList holds the
  // program word and its parameters, AppMenList the title.
  FindLine(AppFileList, w);
  const std::string zeile = LineText(AppFileList);
  FindLine(AppMenList, w);
  const std::string titel = LineText(AppMenList);
  std::string wort = LinkerTeil(zeile);
  // A trailing '+' on the program word asks for the parameters before running, prefilled with
  // those from the list; Esc cancels.
  const bool fragen = !wort.empty() && wort.back() == '+';
  if (fragen) wort.pop_back();
  const std::string programm = FindeProgramm(wort);
  if (programm.empty()) {
    Fehlermeldung("Datei nicht gefunden.");
    return;
  }
  std::string parameter = RechterTeil(zeile);
  if (fragen) {
    OpenWindowHeader(1, 12, 80, 14, titel + " - Parameter eingeben:");
    ReadLtdStr(parameter, 79, 76);
    CloseWindow();
    if (EscPressed()) return;
  }
  OpenWindowFrame(1, 1, 80, 25, 1, 0, NoFrame, "", "");
  const uint8_t alt = platform::TextAttr;
  // Attribute 112 is set while the program runs and the previous one is put back afterwards.
  platform::TextAttr = 112;
  ExecOut(programm, parameter);
  platform::TextAttr = alt;
  CloseWindow();
}

void Videomodusumschalten() {
  // Toggles from any other row count back to 25, or from 25 to 43 for card 1 and 50 for card 2.
  // Bildschirmhoehe takes whatever row count the screen actually has afterwards.
  if (platform::ScreenRows() != 25) {
    platform::SetScreenRows(25);
  } else if (EdKfg.Grafikkarte == 1 || EdKfg.Grafikkarte == 2) {
    platform::SetScreenRows(EdKfg.Grafikkarte == 1 ? 43 : 50);
  }
  Bildschirmhoehe = platform::ScreenRows();
}

void Hauptmenue() {
  // Remembers the last choice across calls; it is clamped to the item count because the optional
  // items change the menu's length.
  static int32_t letzte = 1;
  OpenWindowHF(5, 2, 75, 14, "Hauptmenue", "F2: Speichern, F3: Laden, Alt-F6: Textswap");
  // The menu is rebuilt on each pass so the text name, free memory and optional items are current.
  for (bool offen = true; offen;) {
    platform::ClrScr();
    platform::WriteLn();
    platform::WriteLn("Zelvorns Sekretär - V 2.13");
    platform::WriteLn(" Datei: " + Textname.str());
    platform::WriteLn(" Noch freier Speicher: " +
                      std::to_string((platform::MaxAvail() - 5120) / 1024) + " KB");
    platform::WriteLn(" F1 ruft aus jeder Situation Hilfe auf.");
    TextListe menue = nullptr;
    int zaehler = 0;
    int quit = 0, abbruch = 0, speichern = 0, laden = 0, neu = 0, konf = 0, pick = 0,
        drucken = 0, video = 0, fremd = 0, dos = 0;
    AnhMenZeile(menue, "Quit;SC 0 45", quit, zaehler);
    AnhMenZeile(menue, "Abbruch", abbruch, zaehler);
    AnhMenZeile(menue, "Speichern;SC 0 60/13", speichern, zaehler);
    AnhMenZeile(menue, "Laden;SC 0 61", laden, zaehler);
    AnhMenZeile(menue, "Neuer Text", neu, zaehler);
    AnhMenZeile(menue, "Konfiguration", konf, zaehler);
    AnhMenZeile(menue, "Pickliste;SC 0 106;SC 0 109/13", pick, zaehler);
    AnhMenZeile(menue, "Drucken", drucken, zaehler);
    if (VideoSchalterMoeglich()) AnhMenZeile(menue, "VideoSchalter", video, zaehler);
    if (AppMenueZahl > 0) AnhMenZeile(menue, "Fremdprogramme", fremd, zaehler);
    AnhMenZeile(menue, "Betriebssystem", dos, zaehler);
    ShortCutStr = "SC 0 20";
    int32_t w = std::min(letzte, zaehler);
    ListMenueH(2, 7, 4, 3, 20, menue, w, true, "Hauptmenue");
    EraseList(menue);
    if (w <= 0) break;
    letzte = w;
    if (w == quit || w == abbruch) {
      QXQuit = true;
      if (w == abbruch) Abgebrochen = true;
      offen = false;
    } else if (w == speichern) {
      Speichern();
    } else if (w == laden) {
      Laden(true);
      // The menu stays open only when loading was left with Esc.
      offen = EscPressed();
    } else if (w == neu) {
      bool go = true;
      if (TextGeaendert) Notspeichern(go);
      if (go) NeueArbeitsdatei();
      offen = false;
    } else if (w == konf) {
      Konfiguration();
    } else if (w == pick) {
      bool geladen = false;
      Pickwaehlen(geladen);
      offen = !geladen;
    } else if (w == video) {
      // The window is closed here and the function returns at once, so the final CloseWindow is
      // skipped and the editor redraws with the new row count.
      CloseWindow();
      Videomodusumschalten();
      return;
    } else if (w == fremd) {
      Applikationenwaehlen();
    } else if (w == dos) {
      ShellYourYaYasOut();
    } else if (w == drucken) {
      EditTL = T;  // the print dialog prints the text the status line names
      Editdatei = Textname;
      Drucken();
    }
  }
  CloseWindow();
}

void QXHuelle(bool Kommandozeilelesen, const std::string& ExternName, int32_t ExternX,
              int32_t ExternY, int32_t ExternZ, bool PicklistSpeichern) {
  const std::string extern_name = PathStr(ExternName).str();
  ResetHistorie();
  EraseList(T);
  TextGeaendert = false;  // nothing of an earlier run is left to save
  EraseList(KlappListe);
  KlappAusrueck = KlappPunktgliederung = false;
  EraseList(Konvertierungsliste);
  // Globals from an earlier call are reset so the shell can be entered again within one program.
  ZnrDateiName.clear();
  Abgebrochen = false;
  QXQuit = false;
  const int origmode = platform::ScreenRows();
  const uint8_t oldattr = platform::TextAttr;
  StartTextAttr = oldattr;
  Bildschirmhoehe = origmode;
  const HelpAttrTyp oldHelp = HelpAttr;  // the caller's help keeps its settings
  HelpAttr.WithOutReturn = true;
  HelpAttr.Y1 = 1;
  HelpAttr.Y2 = 25;
  NormWindow.Rahmen = Einfach;
  NormWindow.RahmenAtt = 7;

  // Order matters here. Every file name below needs the directories, and Pickladen needs the
  // configuration for the pick file name and print settings. ParamAuswerten runs after Konfladen
  // so that switches override the configuration.
  Pfadebestimmen();
  Hilfsinit(Programmpfad.str() + "QX.HLP");
  Konfladen();
  Pickladen();
  LadeHistory();
  Appdateiladen(EnvPfad.str() + "QX.APP");
  Klappdateiladen(EnvPfad.str() + "QX.KLP");
  Keydateiladen(EnvPfad.str() + "QX.KEY");
  Cnvdateiladen(EnvPfad.str() + "QX.CNV");
  // The control list is loaded only when an earlier call has not already done so.
  if (Steuerliste == nullptr) {
    bool ok = false;
    Stzdateiladen(EnvPfad.str() + "QX.STZ", ok);
  }
  bool zfest = false;
  // Z is set before ParamAuswerten so that "/L" can overwrite it; X and Y are reset after it.
  Z = 1;
  ParamAuswerten(PicklistSpeichern, zfest);
  X = 1;
  Y = 1;
  if (!zfest) Z = 1;

  // The text is chosen in this order: a caller's name with its cursor, then the first plain
  // argument, then pick entry 1 with its cursor and print settings (keeping a "/L" line), else no
  // name.
  if (!extern_name.empty()) {
    Textname = platform::UpperFileName(platform::FExpand(extern_name));
    X = std::max(1, ExternX);
    Y = std::max(1, ExternY);
    Z = std::max(1, ExternZ);
  } else if (Kommandozeilelesen && !ParamName.empty()) {
    Textname = Dateinamenformat(ParamName);
  } else if (!Picklist[0].Name.empty()) {
    Textname = PickName(1);
    X = std::max(1, Picklist[0].xk);
    Y = std::max(1, Picklist[0].yk);
    if (!zfest) Z = std::max(1, Picklist[0].zk);
    PickDruckwerte(1);
  } else {
    Textname = "";
  }
  Laden0();

  while (!QXQuit) {
    // The key strings are rebuilt on each pass because F2String depends on DVEFrage and
    // DVEAnlegen, which the configuration menu can change.
    CtrlKXString = std::string{Esc, 'Q'};
    CtrlKEString = std::string{Esc, 'A'};
    F2String = EdKfg.DVEFrage && EdKfg.DVEAnlegen ? std::string{Esc, 'S', Enter, 'N', Esc}
                                                  : std::string{Esc, 'S', Enter, Esc};
    F3String = std::string{Esc, 'L'};
    AltF3String = std::string{Esc, 'P'};
    AltF6String = std::string{Esc, 'P', Enter};
    platform::Window(1, 1, 80, Bildschirmhoehe);
    platform::ClrScr();
    EditText(T, X, Y, Z, 1, 79, static_cast<uint8_t>(Bildschirmhoehe), true, Textname.str());
    // Entry 1's cursor follows the editor after every edit session, so the pick file stores where
    // editing stopped.
    UpdatePick(X, Y, Z);
    Hauptmenue();
    if (!QXQuit) continue;
    bool go = true;
    if (TextGeaendert) Notspeichern(go);
    // Declining to save the changed text, or pressing Esc at the pick-list question, cancels the
    // quit and returns to editing. After "Abbruch" the pick list is not saved.
    if (go && !Abgebrochen && !Pickspeichern()) go = false;
    if (!go) {
      QXQuit = false;
      LetztesZeichen = 0;
      continue;
    }
    // "Abbruch" also skips saving the history and the configuration.
    if (!Abgebrochen) {
      SpeichereHistory();
      if (EdKfg.KonfigurationSpeichern) {
        bool ok = false;
        Konfdateispeichern(ok);
      }
    }
    platform::TextAttr = oldattr;
    platform::Window(1, 1, 80, Bildschirmhoehe);
    platform::ClrScr();
  }
  // Only when called without the command line are the text and history freed here.
  if (!Kommandozeilelesen) {
    EraseList(T);
    ResetHistorie();
  }
  if (platform::ScreenRows() != origmode) {
    platform::SetScreenRows(origmode);
  }
  Bildschirmhoehe = origmode;
  HelpAttr = oldHelp;
}

}  // namespace gub
