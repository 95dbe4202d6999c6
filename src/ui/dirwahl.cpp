/*
 * Lets the user pick a file from the current directory, or walk into a subdirectory, through a
 * column menu in its own window. DirEinlesen builds the listing: the files matching any of the
 * blank-separated masks, sorted, then the directories, sorted and marked with Dirkennzeichnung.
 * Filer shows this listing as a menu in a loop. Choosing a directory changes into it and reads it
 * again. Choosing a file stores it in ChosenFile and ChosenFullFile and ends the loop. The
 * caller's menu colours, and with NoPathChange the starting directory, are restored afterwards.
 */
#include "ui/dirwahl.h"

#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "ui/bastool.h"
#include "ui/inp.h"
#include "ui/listtool.h"
#include "ui/menue.h"
#include "ui/windows.h"

namespace gub {

FilerAttribsType FilerAttribs;
PathStr ChosenFile;
String ChosenFullFile;

namespace {

// EintragInListe: name goes before the first greater entry, else last.
void EintragInListe(std::vector<std::string>& list, const std::string& name) {
  // Sorted insertion: the name goes after all entries not greater than it, so inserting b into {a,
  // c} gives {a, b, c}, and an equal name lands after its twin.
  auto it = list.begin();
  while (it != list.end() && *it <= name) ++it;
  list.insert(it, name);
}

// The listing of the current directory: the files matching the masks,
// then the directories (without "."). Shown texts; directories carry
// Dirkennzeichnung.
struct Listing {
  std::vector<std::string> files, dirs;
  std::size_t size() const { return files.size() + dirs.size(); }
};

Listing DirEinlesen(const std::string& Maske) {
  Listing l;
  for (const std::string& mask : platform::SplitAtBlanks(Maske)) {
    for (const platform::DirEntry& e : platform::FindFiles("", mask)) {
      if (!e.isDirectory) EintragInListe(l.files, e.name);
    }
  }
  for (const platform::DirEntry& e : platform::FindFiles("", "*.*")) {
    if (e.isDirectory && e.name != ".") EintragInListe(l.dirs, e.name + Dirkennzeichnung);
  }
  platform::IOResult();  // an unreadable directory lists nothing
  return l;
}

// The directory part of ChosenFullFile: the current one without a
// trailing separator.
std::string DirectoryPrefix() {
  std::string d = platform::GetDir();
  // Dropping the trailing separator keeps the joined path from doubling it: the root "/" becomes
  // "", so a chosen file x gives "/x".
  if (!d.empty() && d.back() == '/') d.pop_back();
  return d;
}

}  // namespace

void Filer(bool /*OnlyOneFileBack*/, bool NoPathChange, const std::string& Maske) {
  // The chooser's colours replace the list menu's global configuration only for this call, and the
  // saved copy is put back after the loop however it ends.
  const ListMenueConfigTyp saved = ListMenueConfig;
  ListMenueConfig.NormalMenueAttr = NormMenue.TextAtt;
  // XOR with 8 flips bit 3 of the attribute byte, so highlighted entries differ from normal ones
  // in that bit only.
  ListMenueConfig.HighLightAttr = NormMenue.TextAtt ^ 8;
  ListMenueConfig.BarCursorAttr = NormMenue.BalkenAtt;
  ListMenueConfig.HighLightBarCursorAttr = NormMenue.BalkenAtt ^ 8;
  ChosenFile = "";
  ChosenFullFile = "";
  const std::string before = platform::GetDir();

  Listing listing = DirEinlesen(Maske);
  const FilerAttribsType& a = FilerAttribs;
  // The window is Spalten columns of ZeilenBreite plus 3 wide and Zeilen rows high; with the
  // defaults it spans columns 8 to 68 and rows 1 to 24.
  OpenWindowHF(static_cast<uint8_t>(a.liox), static_cast<uint8_t>(a.lioy),
               static_cast<uint8_t>(a.liox + a.Spalten * ZeilenBreite + 3),
               static_cast<uint8_t>(a.lioy + a.Zeilen - 1), "Dateiauswahl", platform::GetDir());
  for (;;) {
    if (listing.size() == 0) {
      Fehlermeldung("Keine Datei im Verzeichnis.");
      break;
    }
    // The menu is rebuilt on each pass in the listing's order, files then directories, so the
    // chosen position maps back to the listing.
    TextListe menu = nullptr;
    for (const std::string& f : listing.files) AppendLine(menu, f);
    for (const std::string& d : listing.dirs) AppendLine(menu, d);
    int32_t w = 1;
    ListMenue(1, 1, static_cast<int16_t>(a.Zeilen - 2), a.Spalten, ZeilenBreite, menu, w, false);
    EraseList(menu);
    // A result of 0 or less ends the loop with nothing chosen.
    if (w <= 0) break;
    // For example, with 2 files and 3 directories, w = 4 gives k = 3, which is dirs[1].
    const std::size_t k = static_cast<std::size_t>(w - 1);
    if (k < listing.files.size()) {
      ChosenFile = listing.files[k];
      ChosenFullFile = DirectoryPrefix() + "/" + listing.files[k];
      break;
    }
    const std::string& shown = listing.dirs[k - listing.files.size()];
    platform::IOResult();
    // The shown suffix " <DIR>" is cut off to get the real directory name.
    platform::ChDir(shown.substr(0, shown.size() - std::string(Dirkennzeichnung).size()));
    // If the directory cannot be entered, the old listing is shown again.
    if (platform::IOResult() != 0) continue;
    listing = DirEinlesen(Maske);
    CHANGEFooter(platform::GetDir());
  }
  CloseWindow();
  CursorOn();
  ListMenueConfig = saved;
  if (NoPathChange) platform::ChDir(before);
}

void DirWahlUnitInit() { FilerAttribs = FilerAttribsType{}; }

}  // namespace gub
