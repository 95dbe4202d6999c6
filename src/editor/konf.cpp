/*
 * Keeps the editor's configuration: QX.KFG as a version line followed by Key=value lines, the
 * per-text .DVE print settings, the program paths, and the configuration menus with their dialogs.
 * One static table ties each key to a field of EdKfg or of a toolkit colour record. Loading looks
 * each line's key up in that table and lets the entry's setter parse the value; saving writes
 * every entry in table order. The dialogs change the same variables in place through Option rows
 * whose values show in column 40, so loading, saving and the menus all act on one set of settings.
 */
#include "editor/konf.h"

#include <array>
#include <functional>
#include <vector>

#include "editor/druckopt.h"
#include "editor/glob.h"
#include "platform/files.h"
#include "ui/dirwahl.h"
#include "ui/help.h"
#include "ui/listtool.h"
#include "ui/rechner.h"
#include "ui/stztool.h"

#include "platform/crt.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

uint8_t StartTextAttr = 7;
PathStr EnvPfad;
PathStr Programmpfad;
PathStr KfgName = "QX.KFG";
// When true, Dateinamenformat appends EdKfg.DefaultExt to names whose file part has no dot.
bool DefaultExtAnhaengen = true;

namespace {

// Must equal the first line of a file being loaded, and is written as the first line on save.
const std::string kVersion = "Konfiguration V 2.00";

// One key of QX.KFG: its name, the writer's form, its value as written and
// the setter of a line's value (which decides itself what it takes).
struct KfgEintrag {
  std::string Name;
  // Written in place of Name, so a key may be saved in a different letter case from the one it is
  // matched by, e.g. AutoTab for Autotab.
  std::string Schreibform;
  std::function<std::string()> Wert;
  std::function<void(const std::string&)> Setze;
};

KfgEintrag Bool(const char* name, const char* form, bool& v) {
  return {name, *form ? form : name, [&v] { return std::string(v ? "+" : "-"); },
          [&v](const std::string& w) {
            // An empty value leaves the switch as it is. Any other text sets it: true only for
            // TRUE, + or JA in any case, so 1 or NEIN give false. The switch is saved as + or -.
            if (w.empty()) return;
            const std::string u = UpString(w);
            v = u == "TRUE" || u == "+" || u == "JA";
          }};
}

// The leading integer of a text (after blanks), 64-bit and held there.
long long Fuehrende(const std::string& w) {
  // Example: "  -42abc" gives -42; a text that is empty, blank or has no leading digits gives 0.
  std::size_t i = w.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool minus = false;
  if (w[i] == '-' || w[i] == '+') minus = w[i++] == '-';
  long long n = 0;
  for (; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i) {
    // Capping at 2^40 keeps n * 10 far from overflowing long long. A value beyond the int32_t
    // ranges used in the table is then refused, not wrapped.
    n = std::min<long long>(n * 10 + (w[i] - '0'), 1LL << 40);
  }
  return minus ? -n : n;
}

// A number of Ug..Og: with Halten a value outside is held at the bounds,
// else it keeps the old value and the user is told.
template <typename T>
KfgEintrag Zahl(const char* name, const char* form, T& v, long long Ug, long long Og,
                bool Halten) {
  return {name, *form ? form : name, [&v] { return std::to_string(v); },
          [&v, name, Ug, Og, Halten](const std::string& w) {
            if (w.empty()) return;
            long long n = Fuehrende(w);
            // Example: TabSchrittweite=0 with Halten becomes 1 without a message.
            // RechterRand=70000 without Halten is reported, and RechterRand keeps its old value.
            if (Halten) n = std::clamp(n, Ug, Og);
            if (n < Ug || n > Og) {
              Fehlermeldung(std::string(name) + "=" + std::to_string(n) +
                            " liegt nicht im Bereich " + std::to_string(Ug) + ".." +
                            std::to_string(Og) + " und wird nicht übernommen.");
              return;
            }
            v = static_cast<T>(n);
          }};
}

// An 8-bit value that is refused, not held, outside 0..255.
KfgEintrag N8(const char* name, uint8_t& v) { return Zahl(name, "", v, 0, 255, false); }

template <std::size_t N>
KfgEintrag Text(const char* name, const char* form, BoundedText<N>& v) {
  // Unlike the setters for numbers and switches, this one assigns an empty value too.
  return {name, *form ? form : name, [&v] { return v.str(); },
          [&v](const std::string& w) { v = w; }};
}

const std::vector<KfgEintrag>& Schluessel() {
  EdKfgTyp& k = EdKfg;
  // Built once, on the first call, with references into EdKfg and the toolkit records.
  // ResetEditorGlob assigns EdKfg in place, so these references stay valid. The order of the
  // entries is the line order of a saved file.
  static const std::vector<KfgEintrag> table = {
      Bool("InsertMode", "", k.InsertMode),
      Bool("Autotab", "AutoTab", k.Autotab),
      Zahl("TabSchrittweite", "", k.TabSchrittWeite, 1, 100, true),
      Bool("Autounindent", "AutoUnindent", k.Autounindent),
      Bool("Autoindent", "", k.Autoindent),
      Bool("Direktindent", "DirektIndent", k.DirektIndent),
      N8("WindowTextAttr", NormWindow.TextAtt),
      N8("WindowRahmenAttr", NormWindow.RahmenAtt),
      N8("MenueTextAttr", NormMenue.TextAtt),
      N8("MenueBalkenAttr", NormMenue.BalkenAtt),
      Text("Maske", "", k.Maske),
      Text("Pickdatei", "", k.Pickdatei),
      Zahl("RechterRand", "", k.RechterRand, 0, 65535, false),
      Bool("RightJustify", "", k.RightJustify),
      N8("EditorTextAttr", k.EditorTextAttr),
      N8("StatuszeilenTextAttr", k.StatuszeilenTextAttr),
      Zahl("Seitenlänge", "", k.Seitenlaenge, INT32_MIN, INT32_MAX, false),
      Text("SeitenvorschubBildschirm", "", k.SeitenvorschubBildschirm),
      Text("SeitenvorschubDisk", "", k.SeitenvorschubDisk),
      Text("SeitenvorschubDrucker", "", k.SeitenvorschubDrucker),
      Text("Zeilenvorschub", "", k.Zeilenvorschub),
      Text("Kopfzeile", "", k.Kopfzeile),
      Text("Fußzeile", "", k.Fusszeile),
      Zahl("Kopflänge", "", k.Kopflaenge, INT32_MIN, INT32_MAX, false),
      Zahl("Fußlänge", "", k.Fusslaenge, INT32_MIN, INT32_MAX, false),
      N8("Druckziel", k.Druckziel),
      Bool("BlockmarkenÜberschreiben", "", k.BlockmarkOverwrite),
      Text("Userkastenrahmen", "UserKastenrahmen", k.UserKastenrahmen),
      Zahl("ScrollwarteZeit", "Scrollwartezeit", k.ScrollwarteZeit, 0, 32767, true),
      Bool("WordWrap", "Wordwrap", k.WordWrap),
      N8("EingabeTextAttr", ReadStrTextAttr),
      N8("BlockTextAttr", k.BlockTextAttr),
      Bool("KeineSteuerzeichenSpeichern", "", k.NoPrtCtrlSave),
      Bool("Rohtextspeichern", "RohtextSpeichern", k.RohSave),
      N8("SteuerzeichenAttr", SteuerAttr),
      N8("MarkenAttr", k.MarkenAttr),
      Text("EinleitungszeichenNumerisch", "", k.NumerEinleitungsZ),
      Zahl("Grafikkarte", "", k.Grafikkarte, 0, 2, true),
      Zahl("Scrollsprung", "", k.Scrollsprung, 1, 80, true),
      N8("LinkerDruckerrand", k.LinkerDruckerRand),
      Bool("StatusStatus", "", k.StatusStatus),
      Bool("BAKSpeichern", "", k.BAKSpeichern),
      Bool("DVEAnlegen", "", k.DVEAnlegen),
      Bool("Pickfrage", "", k.Pickquestion),
      N8("RechnerErgebnisAttr", TRB.ErgebnisAtt),
      N8("RechnerSpeicherAttr", TRB.SpeicherAtt),
      N8("RechnerDisplayAttr", TRB.DisplayAtt),
      Bool("DVEFrage", "", k.DVEFrage),
      Text("DefaultExtension", "", k.DefaultExt),
      Text("DVEExtension", "", k.DVEExt),
      Bool("FußzeileAufLetzterSeite", "", k.FussAufLetzterSeite),
      Bool("KopfzeileAufErsterSeite", "", k.KopfAufErsterSeite),
      Zahl("HilfeverweisAttr", "HilfeVerweisAttr", HelpAttr.VerweisAttr, 0, 255, false),
      N8("HilfeBalkenAttr", HelpAttr.BalkenAttr),
      Bool("DoppelPos1", "", k.DoppelPos1),
      Bool("ScrollPos1Zwang", "", k.ScrollPos1Zwang),
      N8("MenueInaktivAttr", NormMenue.InActiveTextAtt),
      N8("Bilddruckjustage", k.Bilddruckjustage),
      Bool("Monitoring", "", k.Monitoring),
      Bool("TextEndeAnzeigen", "", k.TextEndMarked),
      Text("TextEndeString", "", k.TextEndeStr),
      N8("TextEndeAttr", k.TextEndeAttr),
      Bool("ErsteLeerzeilenUnterdrücken", "", k.ErsteLeerzeilenUnterdruecken),
      Bool("Schusterjungeberücksichtigen", "SchusterjungeBerücksichtigen", k.Schusterjunge),
      Bool("MittigerCursorzwang", "", k.MittigerCursorZwang),
      Text("Datumkonfiguration", "DatumKonfiguration", k.DatumKfg),
      Bool("MarkeninsertMode", "", k.MarkenInsertMode),
      Text("ZeilenSchluß", "Zeilenschluß", k.Zeilenschluss),
      Text("Dateischluß", "", k.Dateischluss),
      Bool("HistorySpeichern", "", k.HistorySpeichern),
      Bool("Ctrl-L-Modus", "", k.CtrlLModus),
      Bool("KonfigurationSpeichern", "", k.KonfigurationSpeichern),
      Bool("ErfolgloseMaskenÜbernehmen", "", k.ErfolgloseMaskenUebernehmen),
      Bool("LautesDateiNichtGefunden", "", k.LautesDateiNichtGefunden),
  };
  return table;
}

// Applies one line of QX.KFG.
void KfgZeile(const std::string& zeile) {
  // The key is everything before the first '=' (the whole line when there is none), upper-cased
  // but not trimmed. Lines starting with # or ; and lines with an empty key are skipped.
  const std::size_t gleich = zeile.find('=');
  const std::string key = UpString(zeile.substr(0, gleich));
  if (key.empty() || key[0] == '#' || key[0] == ';') return;
  // A line without '=' gives an empty value, which the setters for numbers and switches ignore.
  const std::string wert = gleich == std::string::npos ? std::string() : zeile.substr(gleich + 1);
  for (const KfgEintrag& e : Schluessel()) {
    // Unknown keys are ignored; the first matching entry is applied.
    if (UpString(e.Name) == key) {
      e.Setze(wert);
      return;
    }
  }
}

// The list colours follow the menu colours.
void Listenfarben() {
  BarCursorAttr = NormMenue.BalkenAtt;
  ListMenueConfig.NormalMenueAttr = NormMenue.TextAtt;
  // XOR 8 flips bit 3 of the attribute, the foreground intensity bit in text mode; e.g. 30 becomes
  // 22.
  ListMenueConfig.HighLightAttr = NormMenue.TextAtt ^ 8;
  ListMenueConfig.BarCursorAttr = NormMenue.BalkenAtt;
  ListMenueConfig.HighLightBarCursorAttr = NormMenue.BalkenAtt ^ 8;
}

// The name with its extension replaced by ".DVE".
std::string DVEName(const std::string& Textname) {
  const std::size_t sep = Textname.find_last_of("/\\");
  const std::size_t punkt = Textname.rfind('.');
  const bool ext = punkt != std::string::npos && (sep == std::string::npos || punkt > sep);
  return (ext ? Textname.substr(0, punkt) : Textname) + ".DVE";
}

// A line of a .DVE file as a number of Ug..Og; empty or outside keeps v.
template <typename T>
void DVEZahl(const std::string& zeile, T& v, long long Ug, long long Og) {
  // Blank lines and numbers out of range keep the old value without a message, unlike Zahl.
  if (TrimStr(zeile).empty()) return;
  const long long n = Fuehrende(zeile);
  if (n >= Ug && n <= Og) v = static_cast<T>(n);
}

// The shortcut string that the menus in this file put into ShortCutStr before each menu call.
constexpr const char* kDialogKuerzel = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";

// A menu result without the sideways flag when its item lies in Ug..Og.
void WahlAnpassen(int Ug, int Og, uint16_t& wahl) {
  // The low byte is the item and the high byte holds flags. Callers leave their dialog while flags
  // remain, so clearing kMenuNext here turns a sideways key on a valid item into an ordinary
  // choice.
  const int item = wahl & 0xFF;
  if (item >= Ug && item <= Og) wahl &= static_cast<uint16_t>(~kMenuNext);
}

// One row of an options dialog: the item, the value shown in column 40,
// the change (given the row).
struct Option {
  std::string Punkt;
  std::function<std::string()> Anzeige;
  std::function<void(int)> Aendern;
};

Option Schalter(const char* punkt, bool& v, const char* an, const char* aus) {
  // A switch only toggles, so the row is not used.
  return {punkt, [&v, an, aus] { return std::string(v ? an : aus); }, [&v](int) { v = !v; }};
}

// In column 40 of the row: a number of Ug..Og.
template <typename T>
Option ZahlOption(const char* punkt, T& v, int32_t Ug, int32_t Og) {
  return {punkt, [&v] { return std::to_string(v); }, [&v, Ug, Og](int row) {
            // The old value in column 40 is cleared first so that the number is typed into an
            // empty field.
            platform::GotoXY(40, row);
            platform::ClrEol();
            v = static_cast<T>(GiveNumber(v, Ug, Og));
          }};
}

// In column 40 of the row: a text of up to N characters, shown cut to 35.
template <std::size_t N>
Option TextOption(const char* punkt, BoundedText<N>& v) {
  return {punkt, [&v] { return OverLongStr(v.str(), 35); }, [&v](int row) {
            platform::GotoXY(40, row);
            platform::ClrEol();
            // At most N characters are read, in a field of up to 40 columns; the list itself shows
            // the value cut to 35.
            ReadLtdStr(v, static_cast<uint8_t>(N), static_cast<uint8_t>(std::min<std::size_t>(N, 40)));
          }};
}

// The editing and other options: the items with their values, until Esc.
void Optionsdialog(uint8_t y2, const std::string& Titel, const std::vector<Option>& optionen) {
  OpenWindowHeader(1, 4, 80, y2, Titel);
  std::vector<std::string> punkte;
  for (const Option& o : optionen) punkte.push_back(o.Punkt);
  const int n = static_cast<int>(optionen.size());
  // wahl is kept across passes, so the bar comes back to the item last changed.
  uint16_t wahl = 1;
  for (;;) {
    // All values are redrawn on each pass, so a changed option shows at once.
    for (int i = 0; i < n; ++i) {
      platform::GotoXY(40, i + 1);
      platform::ClrEol();
      platform::Write(optionen[static_cast<std::size_t>(i)].Anzeige());
    }
    ShortCutStr = kDialogKuerzel;
    AuswahlNH(1, 1, 30, 1, 31, punkte, static_cast<uint16_t>(n), wahl, true, Titel);
    WahlAnpassen(1, n, wahl);
    const int item = wahl & 0xFF;
    // Item 0 means Esc; flag bits left in the high byte also end the dialog.
    if (item == 0 || (wahl & 0xFF00) != 0) break;
    // Item i sits on row i of the window, so the item number also serves as the row for Aendern.
    optionen[static_cast<std::size_t>(item - 1)].Aendern(item);
  }
  CloseWindow();
}

// "Konfigurationsdateiname eingeben:" for KfgName; false after Esc.
bool KfgNameFragen() {
  OpenWindow(1, 11, 80, 13);
  platform::Write("Konfigurationsdateiname eingeben:");
  platform::GotoXY(1, 2);
  // Up to 79 characters in a 77-column field.
  ReadLtdStr(KfgName, 79, 77);
  CloseWindow();
  // After Esc the caller neither loads nor saves; otherwise the name goes through
  // Dateinamenformat.
  if (EscPressed()) return false;
  KfgName = Dateinamenformat(KfgName);
  return true;
}

std::string MitTrenner(std::string dir) {
  if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += '/';
  return Unslash(dir);
}

}  // namespace

uint16_t Konfdateiladen() {
  platform::TextFile f;
  platform::Assign(f, KfgName);
  platform::Reset(f);
  // Only a failed open returns non-zero; a wrong version or a read error still returns 0.
  if (const uint16_t io = platform::IOResult(); io != 0) return io;
  OpenWindow(10, 14, 70, 17);
  platform::Write("Konfiguration " + KfgName + " wird geladen.");
  // An empty file counts as a wrong version, and then no line is applied and the list colours stay
  // as they were. Otherwise the lines are applied in file order, so a key given twice keeps its
  // last value.
  if (platform::Eof(f) || platform::ReadLn(f) != kVersion) {
    Fehlermeldung("Falsche Konfigurationsversion.");
  } else {
    while (!platform::Eof(f)) KfgZeile(String(platform::ReadLn(f)));
    Listenfarben();
  }
  platform::Close(f);
  // Clears any error left by reading or closing.
  platform::IOResult();
  CloseWindow();
  return 0;
}

void Konfdateispeichern(bool& Erfolg) {
  platform::TextFile f;
  platform::Assign(f, KfgName);
  platform::Rewrite(f);
  platform::WriteLn(f, kVersion);
  for (const KfgEintrag& e : Schluessel()) platform::WriteLn(f, e.Schreibform + "=" + e.Wert());
  platform::Close(f);
  // The result after Close covers the rewrite and the writes. Konfiguration passes its done flag
  // here, so only a successful save closes that menu.
  Erfolg = platform::IOResult() == 0;
  if (!Erfolg) Fehlermeldung("Speichern gescheitert.");
}

void Konfladen() {
  // The result is not checked; a missing QX.KFG leaves the current values.
  KfgName = EnvPfad + "QX.KFG";
  Konfdateiladen();
}

void DVESpeichern(const std::string& Textname) {
  const std::string name = DVEName(Textname);
  const EdKfgTyp& k = EdKfg;
  OpenWindow(1, 12, 80, 15);
  platform::WriteLn("DVE-Datei wird gespeichert:");
  platform::Write(name);
  platform::TextFile f;
  platform::Assign(f, name);
  platform::Rewrite(f);
  // Eleven lines in a fixed order, which DVELaden reads back by position. The seventh is written
  // empty and skipped on reading; the last holds StzName.
  for (const std::string& zeile :
       {std::to_string(k.RechterRand), std::to_string(k.Seitenlaenge), k.Kopfzeile.str(),
        k.Fusszeile.str(), std::to_string(k.Kopflaenge), std::to_string(k.Fusslaenge),
        std::string(), std::to_string(k.LinkerDruckerRand),
        std::string(k.FussAufLetzterSeite ? "TRUE" : "FALSE"),
        std::string(k.KopfAufErsterSeite ? "TRUE" : "FALSE"), StzName.str()}) {
    platform::WriteLn(f, zeile);
  }
  platform::Close(f);
  CloseWindow();
  if (platform::IOResult() != 0) Fehlermeldung("Konnte nicht " + name + " anlegen.");
}

void DVELaden(const std::string& Textname) {
  std::string text = Textname;
  if (text.empty()) {
    // Without a name, the file list asks for a .DVE file, and the chosen name goes through DVEName
    // like any text name.
    Filer(true, false, "*.DVE");
    if (ChosenFullFile.empty()) return;
    text = ChosenFullFile;
  }
  platform::TextFile f;
  std::string name = DVEName(text);
  platform::Assign(f, name);
  platform::Reset(f);
  if (platform::IOResult() != 0) {
    // The second try uses EnvPfad with only the file name. With no EnvPfad, or when that try fails
    // too, nothing changes.
    if (EnvPfad.empty()) return;
    name = EnvPfad + OnlyFileName(name);
    platform::Assign(f, name);
    platform::Reset(f);
    if (platform::IOResult() != 0) return;
  }
  OpenWindow(1, 12, 80, 15);
  platform::WriteLn("DVE-Datei wird geladen:");
  platform::Write(name);
  std::vector<std::string> z;
  while (!platform::Eof(f) && z.size() < 11) z.push_back(String(platform::ReadLn(f)));
  platform::Close(f);
  platform::IOResult();
  // A file shorter than 11 lines is padded with empty lines. The numbers then keep their values,
  // but Kopfzeile and Fusszeile take the empty text and both page switches become false.
  z.resize(11);
  EdKfgTyp& k = EdKfg;
  DVEZahl(z[0], k.RechterRand, 0, 65535);
  DVEZahl(z[1], k.Seitenlaenge, INT32_MIN, INT32_MAX);
  k.Kopfzeile = z[2];
  k.Fusszeile = z[3];
  DVEZahl(z[4], k.Kopflaenge, INT32_MIN, INT32_MAX);
  DVEZahl(z[5], k.Fusslaenge, INT32_MIN, INT32_MAX);
  DVEZahl(z[7], k.LinkerDruckerRand, 0, 255);
  // Any line holding TRUE turns the switch on, whatever else it holds.
  k.FussAufLetzterSeite = z[8].find("TRUE") != std::string::npos;
  k.KopfAufErsterSeite = z[9].find("TRUE") != std::string::npos;
  CloseWindow();
  if (!z[10].empty()) {
    bool ok = false;
    // The control-word file is loaded only when the eleventh line names one; its success flag is
    // not used.
    Stzdateiladen(z[10], ok);
  }
}

void Pfadebestimmen() {
  const std::string qxu = platform::GetEnv("QXU");
  const std::string qxf = platform::GetEnv("QXF");
  const std::string prog = platform::ProgramDirectory();
  // EnvPfad takes QXU, else QXF, else the program directory; Programmpfad skips QXU. Example: with
  // only QXF set, both paths come from QXF.
  EnvPfad = MitTrenner(!qxu.empty() ? qxu : !qxf.empty() ? qxf : prog);
  Programmpfad = MitTrenner(!qxf.empty() ? qxf : prog);
}

std::string Dateinamenformat(const std::string& Name) {
  const std::string t = TrimStr(Name);
  // A blank name is returned empty, without expansion.
  if (t.empty()) return t;
  std::string voll = platform::UpperFileName(platform::FExpand(t));
  const std::string datei = OnlyFileName(voll);
  // Checked on the file part alone, so a dot in a directory name does not count. Example: with
  // DefaultExt set to .TXT, brief becomes an expanded path ending in BRIEF.TXT.
  if (DefaultExtAnhaengen && datei.find('.') == std::string::npos) voll += EdKfg.DefaultExt.str();
  return voll;
}

void Zweiermenue(const std::string& Kopf, const std::string& Punkt1, const std::string& Punkt2,
                 bool& Schalter) {
  const std::array<std::string, 2> items = {Str30Typ(Punkt1).str(), Str30Typ(Punkt2).str()};
  OpenWindowHeader(13, 11, 67, 15, Kopf);
  for (;;) {
    platform::GotoXY(1, 1);
    platform::ClrEol();
    // The arrow shows the current setting above the two items.
    platform::Write("-> " + items[Schalter ? 0 : 1]);
    ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
    uint16_t wahl = Schalter ? 1 : 2;
    AuswahlN(1, 2, 30, 1, 31, items, 2, wahl, true);
    const int item = wahl & 0xFF;
    if (item == 0) break;
    // A flagged result only repeats the menu. A pick sets Schalter (item 1 means true), and only
    // Enter leaves, so a pick made with any other key just moves the arrow.
    if ((wahl & 0xFF00) != 0) continue;
    Schalter = item == 1;
    if (LetztesZeichen == Enter) break;
  }
  CloseWindow();
}

void ShellYourYaYasOut() {
  // The shell is refused when platform::MaxAvail reports 76800 or less.
  if (platform::MaxAvail() <= 76800) {
    Fehlermeldung("DOS-Shell wegen Speichermangels nicht aktiviert.");
    return;
  }
  // NormWindow is put back from this copy after the shell returns.
  const WindowType saved = NormWindow;
  OpenWindowFrame(1, 1, 80, static_cast<uint8_t>(platform::ScreenRows()), StartTextAttr, 0, NoFrame,
                  "", "");
  const std::string rule(30, Chr(196));  // ─
  // Drawn on the screen and, as the terminal goes to the shell, shown there.
  const std::vector<std::string> kasten = {"┌" + rule + "┐", "│Rückkehr zum Programm mit EXIT│",
                                           "└" + rule + "┘", ""};
  for (const std::string& zeile : kasten) platform::WriteLn(zeile);
  // The result of the run is kept in DosError.
  DosError = platform::ExecOutAfter(kasten, platform::CommandShell(), "");
  CloseWindow();
  NormWindow = saved;
}


void Konfiguration() {
  static const std::array<std::string, 8> punkte = {
      "Druckoptionen", "Steuer*zeichen", "Farben",    "Editieroptionen",
      "D*VE-Dateien",  "Sonstige *Optionen", "Laden", "Speichern"};
  OpenWindowHeader(20, 3, 60, 12, "Konfiguration");
  uint16_t wahl = 1;
  // wahl persists, so the bar stays on the item last used. The loop ends on Esc or after a
  // successful save, which sets fertig through Konfdateispeichern.
  for (bool fertig = false; !fertig;) {
    ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
    AuswahlNH(2, 1, 30, 1, 31, punkte, 8, wahl, true, "Konfiguration");
    switch (wahl & 0xFF) {
      case 0:
        fertig = true;
        break;
      case 3:
        Farbenwahl();
        break;
      case 4:
        Editieroptionen();
        break;
      case 6:
        SonstigeOptionen();
        break;
      case 7:
        // The menu stays open after loading, and the result of opening is not checked here.
        if (KfgNameFragen()) Konfdateiladen();
        break;
      case 8:
        if (KfgNameFragen()) Konfdateispeichern(fertig);
        break;
      case 1:
        Druckoptionen();
        break;
      case 2:
        Drucksteuerzeichen();
        break;
      case 5:
        DVEDateien();
        break;
      default:
        break;
    }
  }
  CloseWindow();
}

void Farbenwahl() {
  EdKfgTyp& k = EdKfg;
  // Each item carries a pointer to the attribute it edits. titel, at the same index, gives the
  // name shown in parentheses to Farbangabe.
  const std::array<std::pair<const char*, uint8_t*>, 17> farben = {{
      {"Fenster*text", &NormWindow.TextAtt},
      {"Fenster*rahmen", &NormWindow.RahmenAtt},
      {"Menuetext", &NormMenue.TextAtt},
      {"Inaktiver Menuepunkt", &NormMenue.InActiveTextAtt},
      {"Menue*balken", &NormMenue.BalkenAtt},
      {"Editortext", &k.EditorTextAttr},
      {"Statuszeile", &k.StatuszeilenTextAttr},
      {"Ste*uerzeichen", &SteuerAttr},
      {"M*arken", &k.MarkenAttr},
      {"Wort lesen", &ReadStrTextAttr},
      {"Re*chnerergebnis", &TRB.ErgebnisAtt},
      {"Rec*hnerspeicher", &TRB.SpeicherAtt},
      {"Rechner*feld", &TRB.DisplayAtt},
      {"Hilfe-*Verweis", &HelpAttr.VerweisAttr},
      {"Hilfebal*ken", &HelpAttr.BalkenAttr},
      {"Te*xtende-Marke", &k.TextEndeAttr},
      {"B*locktext", &k.BlockTextAttr},
  }};
  static const std::array<const char*, 17> titel = {
      "Fenstertext",   "Fensterrahmen",   "Menuetext",       "Inaktiver Menuepunkt",
      "Menuebalken",   "Editortext",      "Statuszeile",     "Steuerzeichen",
      "Marken u. ä.",  "Wort lesen",      "Rechnerergebnis", "Rechnerspeicher",
      "Rechnerfeld",   "Hilfe-Verweise",  "Hilfebalken",     "Textende-Marke",
      "Blocktext"};
  std::vector<std::string> punkte;
  for (const auto& f : farben) punkte.emplace_back(f.first);
  OpenWindowHeader(10, 4, 70, 14, "Farbenwahl");
  uint16_t wahl = 1;
  for (;;) {
    ShortCutStr = kDialogKuerzel;
    AuswahlNH(1, 1, 25, 2, 26, punkte, 17, wahl, true, "Farben");
    WahlAnpassen(1, 17, wahl);
    const int item = wahl & 0xFF;
    if (item == 0 || (wahl & 0xFF00) != 0) break;
    const std::size_t i = static_cast<std::size_t>(item - 1);
    Farbangabe(*farben[i].second, std::string("(") + titel[i] + ")");
  }
  CloseWindow();
  // Run after the window closes, so the list colours follow any menu colour changed here.
  Listenfarben();
}

void Editieroptionen() {
  EdKfgTyp& k = EdKfg;
  // Each option holds references into EdKfg, so a change takes effect at once. The number limits
  // match the ranges QX.KFG accepts for the same keys.
  const std::vector<Option> optionen = {
      Schalter("Einfügemodus", k.InsertMode, "Einfügen", "Überschreiben"),
      {"Tabwirkung",
       [&k] {
         // The fixed tab width is shown only while Autotab is off.
         return k.Autotab ? std::string("Automatisch tabulieren")
                          : "Fester Tab-Abstand (" + std::to_string(k.TabSchrittWeite) + ")";
       },
       [&k](int) { k.Autotab = !k.Autotab; }},
      ZahlOption("T*abschrittweite", k.TabSchrittWeite, 1, 100),
      Schalter("Mustertabzeile", k.DirektIndent, "Nur die nächsthöhere",
               "Die nächsthöhere längere"),
      Schalter("Backspace-Wirkung", k.Autounindent, "Automatisch ausrücken (RA)",
               "Einzeln ausrücken"),
      Schalter("Return-Wirkung", k.Autoindent, "Automatisch einrücken", "Nächste 1. Spalte"),
      Schalter("Home/Pos1-Wirkung", k.DoppelPos1, "Zum Textanfang", "Zur 1. Spalte"),
      Schalter("Wort*umbruch", k.WordWrap, "automatisch", "manuell"),
      Schalter("B*lockmarkenmodus", k.BlockmarkOverwrite, "Cursor bleibt stehen",
               "Cursor bewegt sich weiter"),
      TextOption("Kastenrahmen", k.UserKastenrahmen),
      ZahlOption("Scrollwartezeit", k.ScrollwarteZeit, 0, 32767),
      ZahlOption("S*crollsprung", k.Scrollsprung, 1, 80),
      Schalter("Scr*ollrücksprung", k.ScrollPos1Zwang, "Wenn möglich, zur 1. Spalte", "normal"),
      Schalter("Status*zeile", k.StatusStatus, "Durchbrochen", "Vollständig unterlegt"),
      Schalter("Markenein*fügemodus", k.MarkenInsertMode, "Immer einfügen", "Wie Einfügemodus"),
      Schalter("Ctrl-L-*Wirkung", k.CtrlLModus, "Ohne Nachfrage möglich",
               "Ohne Nachfrage nicht möglich"),
  };
  Optionsdialog(21, "Editieroptionen", optionen);
}

void SonstigeOptionen() {
  EdKfgTyp& k = EdKfg;
  // Indexed by Grafikkarte (0 other, 1 EGA, 2 VGA); the min shows any value above 2 as VGA.
  static const std::array<const char*, 3> karten = {"(?)", "EGA", "VGA"};
  // The graphics card entry cycles through 0, 1 and 2 and then back to 0.
  const std::vector<Option> optionen = {
      TextOption("Maske", k.Maske),
      TextOption("Picklisten*name", k.Pickdatei),
      Schalter("Picklisten*frage", k.Pickquestion, "ja", "nein; automatisch speichern"),
      Schalter("BAK-Dateien", k.BAKSpeichern, "ja", "nein"),
      TextOption("Default-Extension", k.DefaultExt),
      {"VGA/EGA/sonstige", [&k] { return std::string(karten[std::min<int>(k.Grafikkarte, 2)]); },
       [&k](int) { k.Grafikkarte = static_cast<uint8_t>((k.Grafikkarte + 1) % 3); }},
      TextOption("Einleitungszeichen", k.NumerEinleitungsZ),
      Schalter("M*odus Endemarke", k.TextEndMarked, "Endemarke wird angezeigt",
               "keine Endemarke"),
      TextOption("Text Endemarke", k.TextEndeStr),
      Schalter("Cursor nach Format", k.MittigerCursorZwang, "Cursor möglichst mittig",
               "Cursor am unteren Bildschirmrand"),
      TextOption("D*atumsformat", k.DatumKfg),
      TextOption("Zeilenschluß", k.Zeilenschluss),
      TextOption("Dateischluß", k.Dateischluss),
      Schalter("History-Funktion", k.HistorySpeichern, "Eingabegeschichte speichern",
               "Eingabegeschichte vergessen"),
      Schalter("Kfg. speichern", k.KonfigurationSpeichern, "autom. bei Programmende",
               "nur manuell"),
      Schalter("Masken übe*rnehmen", k.ErfolgloseMaskenUebernehmen, "immer",
               "nur erfolgreiche"),
      Schalter("Feh*lende Datei", k.LautesDateiNichtGefunden, "mit Fehlermeldung",
               "ohne Fehlermeldung"),
  };
  Optionsdialog(22, "Sonstige Optionen", optionen);
}

}  // namespace gub
