/*
 * Holds the one text the shell edits, with its name and cursor, and moves it between files and
 * memory. Input goes through AnalysiereNamen into LadeMitMaske, which uses the file chooser for
 * masks, asks the save question for a changed text, then calls TextLaden; Laden and Pickwaehlen
 * lead into the same path. TextLaden replaces T only after the bytes are read and records through
 * Unvollstaendig whether the text fit, which Speichern checks before writing over that file.
 */
#include "editor/dateien.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/edcomm.h"
#include "editor/glob.h"
#include "editor/konf.h"
#include "editor/lad.h"
#include "editor/pickliste.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/process.h"
#include "ui/bastool.h"
#include "ui/dirwahl.h"
#include "ui/inp.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

PathStr Textname;
TextListe T = nullptr;
int32_t X = 1, Y = 1, Z = 1;
bool TextUnvollstaendig = false;

namespace {

// The file the incomplete text was read from.
std::string UnvollstaendigVon;

// A DOS drive in front ("X:"): there are no drives here.
bool MitLaufwerk(const std::string& s) {
  return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

bool HatJoker(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// The source file is kept only for an incomplete text; a complete one clears it.
void Unvollstaendig(bool vollstaendig, const std::string& Name) {
  TextUnvollstaendig = !vollstaendig;
  UnvollstaendigVon = vollstaendig ? std::string() : Name;
}

}  // namespace

void AnalysiereNamen(const std::string& Eingabe, std::string& Verzeichnis, std::string& Namen,
                     uint16_t& Code) {
  Code = kNameEinfach;
  const std::vector<std::string> woerter = platform::SplitAtBlanks(TrimStr(Eingabe));
  const std::string erstes = woerter.empty() ? std::string() : platform::NativePath(woerter[0]);
  if (MitLaufwerk(erstes)) {
    Code = kNameUngueltig;
    return;
  }
  // An empty input or one ending in '/' names a directory: it is expanded ("." for empty) and
  // given a final '/' before splitting, so its name part comes out empty and becomes "*.*" below.
  const bool aufVerzeichnis = erstes.empty() || erstes.back() == '/';
  const platform::PathParts p =
      platform::SplitPath(platform::FExpand(erstes.empty() ? std::string(".") : erstes) +
                          (aufVerzeichnis ? "/" : ""));
  if (HatJoker(p.dir)) {
    Code = kNameUngueltig;
    return;
  }
  Verzeichnis = p.dir;
  // The final '/' goes, except for the root "/" itself, of size 1.
  if (Verzeichnis.size() > 1 && Verzeichnis.back() == '/') Verzeichnis.pop_back();
  if (woerter.size() > 1) Code = kNameMehrere;
  Namen.clear();
  // Runs at least once, so empty input still yields a name; later words keep only their file name,
  // all looked for in the first word's directory.
  for (std::size_t i = 0; i < std::max<std::size_t>(1, woerter.size()); ++i) {
    std::string wort = i == 0 ? p.name + p.ext : OnlyFileName(platform::NativePath(woerter[i]));
    wort = platform::UpperFileName(wort);
    if (wort.empty()) wort = "*.*";
    // Only a plain code becomes a mask; several words stay kNameMehrere. Example: empty input
    // gives the expanded current directory, "*.*" and code 4; "*.*" has a dot, so no DefaultExt.
    if (HatJoker(wort) && Code == kNameEinfach) Code = kNameMaske;
    if (wort.find('.') == std::string::npos && DefaultExtAnhaengen) wort += EdKfg.DefaultExt.str();
    Namen += (i == 0 ? "" : " ") + wort;
  }
}

void TextLaden(const std::string& Name, int32_t x, int32_t y, int32_t z, bool& Erfolg) {
  Erfolg = false;
  // Half-width is half the name's length plus 2, kept in 10..39: a 30-character name gives 17,
  // columns 23..57.
  const int w = std::max<int>(10, std::min<int>(39, static_cast<int>(Name.size() / 2 + 2)));
  OpenWindow(static_cast<uint8_t>(40 - w), 12, static_cast<uint8_t>(40 + w), 15);
  platform::WriteLn("Ladevorgang...");
  platform::Write(Name);
  // The old text goes only once the file is read: one too large for the
  // memory left is refused unread, and the old text stays.
  std::string data;
  if (platform::FileExists(Name) && ReadTextBytes(Name, data)) {
    EraseList(T);
    // SplitText reports whether the whole text fit; a partial text is flagged so Speichern will
    // not write it over Name.
    const bool ganz = SplitText(std::move(data), T);
    platform::IOResult();
    Unvollstaendig(ganz, Name);
    Insertpick(Name);
    Textname = Name;
    Erfolg = true;
    TextGeaendert = false;
    // The cursor is the caller's: LadeMitMaske passes the current one, Pickwaehlen the entry's
    // stored one.
    X = x;
    Y = y;
    Z = z;
    DVELaden(Name);
  }
  CloseWindow();
}

void TextGanzNeu(const std::string& Name) {
  EraseList(T);
  X = Y = Z = 1;
  Textname = Name;
  Unvollstaendig(true, Name);
  Insertpick(Name);
  TextGeaendert = false;
}

void NeueArbeitsdatei() {
  OpenWindowHF(1, 12, 79, 14, "Neue Arbeitsdatei - Name:", "Esc: Abbruch");
  std::string name = Textname.str();
  ReadLtdStr(name, 79, 76);
  CloseWindow();
  if (EscPressed()) return;
  TextGanzNeu(Dateinamenformat(name));
}

void LadeMitMaske(std::string& Name, bool& Erfolg) {
  Erfolg = false;
  // The working directory is restored at the end, since the lookup runs inside the input's
  // directory; an invalid input returns before changing it.
  const std::string alt = platform::GetDir();
  const std::string eingabe = Name;
  std::string dir, namen;
  uint16_t code = 0;
  AnalysiereNamen(Name, dir, namen, code);
  if (code == kNameUngueltig) {
    Fehlermeldung("Falsche Angabe von Maske/Name.");
    return;
  }
  bool fehlt = false;
  platform::ChDir(dir);
  if (platform::IOResult() != 0) {
    Fehlermeldung("Pfad nicht gefunden.");
    fehlt = true;
  } else {
    if (namen.empty()) {
      namen = EdKfg.Maske.str();
      code = kNameMaske;
    }
    std::string datei;
    bool weiter = true;
    // Masks and several names go through the chooser with its own placement, restored afterwards;
    // an empty choice ends silently, a chosen file makes directory and names the default mask.
    if (code == kNameMaske || code == kNameMehrere) {
      const FilerAttribsType vorher = FilerAttribs;
      FilerAttribs = {10, 1, 24, 3};
      Filer(true, true, namen);
      FilerAttribs = vorher;
      if (ChosenFullFile.empty()) {
        weiter = false;
      } else {
        datei = ChosenFullFile.str();
        EdKfg.Maske = Unslash(dir + "/" + namen);
      }
    } else {
      datei = Unslash(dir + "/" + namen);
    }
    if (weiter && !platform::FileExists(datei)) {
      if (EdKfg.LautesDateiNichtGefunden) Fehlermeldung("Datei nicht gefunden.");
      fehlt = true;
    } else if (weiter) {
      bool go = true;
      if (TextGeaendert) Notspeichern(go);
      if (go) {
        // Name is set before loading, so the caller gets the chosen file even if TextLaden fails.
        Name = datei;
        TextLaden(datei, X, Y, Z, Erfolg);
      }
    }
  }
  platform::ChDir(alt);
  platform::IOResult();
  // Only a bad path or a missing file counts here, not a cancelled chooser; the raw input, not the
  // analysed one, becomes the mask.
  if (fehlt && EdKfg.ErfolgloseMaskenUebernehmen) EdKfg.Maske = eingabe;
}

void Laden(bool ZumAnfang) {
  OpenWindowHeader(1, 10, 80, 13, "Laden - Name oder Maske:");
  platform::WriteLn(platform::GetDir());
  std::string name = EdKfg.Maske.str();
  ReadLtdStr(name, 79, 78);
  CloseWindow();
  if (EscPressed()) return;
  bool ok = false;
  LadeMitMaske(name, ok);
  // TextLaden has already put the cursor at the previous X, Y, Z; only success with ZumAnfang
  // moves it home.
  if (ok && ZumAnfang) X = Y = Z = 1;
}

bool TestDVE(const std::string& Name) {
  const platform::PathParts p = platform::SplitPath(Name);
  // Without an extension the name matches as ".", so a DVEExt word "." covers such files; both
  // sides are upper-cased.
  const std::string ext = p.ext.empty() ? std::string(".") : UpString(p.ext);
  for (const std::string& w : platform::SplitAtBlanks(EdKfg.DVEExt.str())) {
    if (UpString(w) == ext) return true;
  }
  return false;
}

bool Speichern() {
  OpenWindowHeader(1, 11, 80, 15, "Speichern - Name:");
  std::string name = Textname.str();
  ReadLtdStr(name, 79, 77);
  if (EscPressed()) {
    CloseWindow();
    return false;
  }
  name = Dateinamenformat(name);
  platform::ClrScr();
  platform::WriteLn("Speichervorgang");
  platform::Write(name);
  bool ok = false;
  // A text read only in part is not written over its source; both names pass through
  // ResolveExisting before comparing, and a refusal ends as a failed save.
  if (!(TextUnvollstaendig &&
        platform::ResolveExisting(name) == platform::ResolveExisting(UnvollstaendigVon))) {
    platform::TextFile f;
    platform::Assign(f, name);
    f.keepBackup = EdKfg.BAKSpeichern;
    f.backupKeepsName = true;
    platform::IOResult();
    SchreibText(f, T);
    // IOResult is read before and after the write; only the second decides success.
    ok = platform::IOResult() == 0;
  }
  CloseWindow();
  if (!ok) {
    Fehlermeldung("Speichern gescheitert.");
    return false;
  }
  // After a good write the pick list gets the name with the cursor, and the text counts as
  // complete under its new name.
  Toppick(name, X, Y, Z);
  Textname = name;
  TextGeaendert = false;
  Unvollstaendig(true, name);
  if (EdKfg.DVEAnlegen || TestDVE(name)) {
    bool schreiben = true;
    if (EdKfg.DVEFrage) {
      OpenWindow(20, 12, 60, 14);
      platform::Write("DVE-Datei abspeichern (J/n)?");
      // J, Y or Enter mean yes, N no.
      schreiben = YesSir("JY\r", "N");
      CloseWindow();
    }
    if (schreiben) DVESpeichern(name);
  }
  return true;
}

void Notspeichern(bool& WeiterMachen) {
  OpenWindow(20, 15, 60, 17);
  platform::Write("Text speichern (J/n)?");
  char c = 0;
  LiesZeichen(c);
  CloseWindow();
  bool gespeichert = true;
  // Any key but Esc, n or N saves; the queued Enter accepts Speichern's prompt at once with the
  // current name.
  if (c != Esc && c != 'n' && c != 'N') {
    AnPuffer(std::string(1, Enter));
    gespeichert = Speichern();
  }
  // Answering n keeps gespeichert true, so only Esc or a failed save stops the caller.
  WeiterMachen = !EscPressed() && gespeichert;
}

void Pickwaehlen(bool& Geladen) {
  Geladen = false;
  // The menu is rebuilt after a deletion or a newly read pick file; every other outcome leaves the
  // loop.
  for (bool nochmal = true; nochmal;) {
    nochmal = false;
    const std::vector<std::string> items = BuildPickMenue();
    const int n = PickAnzahl();
    const int anzahl = static_cast<int>(items.size());
    OpenWindowHF(18, 3, 62, static_cast<uint8_t>(anzahl + 4), "Pickliste", "^Y löscht Eintrag");
    uint16_t wahl = n == 0 ? 1 : 2;
    ShortCutStr = "SC 0 45/0 45;SC 0 20/0 20;SC 0 50/0 50";
    AuswahlNH(2, 1, 40, 1, 41, items, static_cast<uint16_t>(anzahl), wahl, true, "Pickliste");
    CloseWindow();
    // Low byte the item (0 is a cancel), high byte the key flags.
    const int item = wahl & 0xFF;
    const uint16_t flags = wahl & 0xFF00;
    if (item == 0) return;
    // ^Y deletes entries 2..n, never entry 1; on any other item nochmal stays false and continue
    // ends the menu.
    if (flags == kMenuCtrlY) {
      if (item >= 2 && item <= n) {
        Deletepick(item);
        nochmal = true;
      }
      continue;
    }
    if (flags != 0) return;
    // The last item reads another pick file, the one before it is the load prompt.
    if (item == anzahl) {
      OpenWindow(1, 10, 80, 12);
      platform::WriteLn("Name der Pickdatei:");
      std::string datei = EdKfg.Pickdatei.str();
      ReadLtdStr(datei, 79, 76);
      CloseWindow();
      if (EscPressed()) return;
      EdKfg.Pickdatei = datei;
      Pickladen();
      nochmal = true;
    } else if (item == anzahl - 1) {
      Laden(true);
      // Geladen is set whatever Laden achieved.
      Geladen = true;
    } else {
      bool go = true;
      if (TextGeaendert) Notspeichern(go);
      if (!go) return;
      const Picklistentyp e = Picklist[static_cast<std::size_t>(item - 1)];
      PickDruckwerte(item);
      TextLaden(PickName(item), e.xk, e.yk, e.zk, Geladen);
    }
  }
}

void ResetDateien() {
  EraseList(T);
  Textname = "";
  X = Y = Z = 1;
  Unvollstaendig(true, "");
}

}  // namespace gub
