#include "game/extrt.h"

#include <algorithm>

#include "game/dekl.h"
#include "platform/files.h"
#include "ui/bastool.h"

namespace gub {

namespace {

// A file of the game directory: the directory as configured, the name
// upper-cased.
std::string InGameDirectory(const std::string& name) {
  return platform::UpperFileName(platform::NativePath(Kfg.PfadSpielD + "/" + name));
}

// The file name of turn z of the current game with extension ext.
std::string TurnFileName(long long z, const std::string& ext) {
  const int16_t turn = Narrow<int16_t>(z, "Zugnummer");
  return "S" + StrgNull(all.Spielnr % 1000, 3) + "Z" + StrgNull(turn % 1000, 3) + ext;
}

// The turn being evaluated: the current one once its number counts it.
long long TurnInWork() {
  return static_cast<long long>(all.Zugnr) + (LiesAllSch(ZugNummerIstKorrekt) ? 0 : 1);
}

// The bare name of a path: no directory, no extension.
std::string BareName(const std::string& path) {
  return platform::SplitPath(platform::NativePath(path)).name;
}

}  // namespace

std::string GibSpieldateinamen() { return InGameDirectory(TurnFileName(all.Zugnr, ".GUB")); }

std::string GibMeldNamen() { return InGameDirectory(TurnFileName(TurnInWork(), ".MLD")); }

std::string GibBefNamen(int Befdatei, bool MitCheckung) {
  const long long z = TurnInWork() + (Befdatei == NaechsteBefdatei ? 1 : 0);
  const std::string name = InGameDirectory(TurnFileName(z, ".BEF"));
  if (MitCheckung && !FileExist(name)) return InGameDirectory("GUBBEFS");
  return name;
}

std::string GibBefehlsdateinamen() { return InGameDirectory(all.Aktuellebefehlsdatei); }

std::string NeuesterDatensatzName() {
  std::string newest;
  FDatumTyp newestTime = "00000000000000";
  for (const platform::DirEntry& e : platform::FindFiles(Kfg.PfadSpielD, "*.GUB")) {
    if (e.isDirectory) continue;
    const std::string time = TimeStr(platform::PackTime(e.time));
    if (time > newestTime.str()) {
      newestTime = time;
      newest = e.name;
    }
  }
  platform::IOResult();  // an unreadable directory holds no state file
  if (newest.empty()) return std::string();
  return platform::NativePath(Kfg.PfadSpielD + "/" + newest);
}

void NormalisiereKonfNamen() {
  KonfName = UpString(BareName(KonfName) + ".KFG");
  Kfg.PrintKfg = UpString(BareName(Kfg.PrintKfg) + ".DRT");
}

// Saturated: the margins come from the configuration files.
int16_t MindestDruckbreite() {
  return Saturate<int16_t>(
      static_cast<long long>(std::min(Kfg.RechterRand, Kfg.RechterModemRand)) -
      std::max(Kfg.LinkerRand, Kfg.LinkerModemRand));
}

}  // namespace gub
