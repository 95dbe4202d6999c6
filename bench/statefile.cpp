// Saving and loading the largest game (90 x 90 fields, 1024 tribes, 16
// clans, 50 mission slots) through the state file, headless, with the
// progress shown as every caller shows it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/dekl.h"
#include "game/ldsav.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace {

using namespace gub;
using Clock = std::chrono::steady_clock;

// A full game with names and values of realistic widths everywhere.
void MakeLargestGame() {
  ResetGameTables();
  Kfg.Breit = Maxbreit;
  Kfg.Hoch = Maxhoch;
  Kfg.FeldOg = Maxfeldog;
  Kfg.SpielerOg = MaxspielerOg;
  Kfg.SippenOg = MaxSippenOg;
  Kfg.AuftragOg = MaxAuftrag;
  bool ok = false;
  PrepareHeap(Kfg.FeldOg, Kfg.SpielerOg, ok);
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    FeldTyp& x = feld[f];
    x.Landname = "Das weite Land|GWeiten Landes Nummer " + std::to_string(f);
    x.Terrainart = static_cast<uint8_t>(f % Terrainzahl + 1);
    x.Gubhortqualitaet = 1.0 + (f % 7) * 0.25;
    x.Soldaten = 1000 + f;
    x.Moral = static_cast<uint8_t>(f % 100);
    for (int i = 1; i <= Grundprodzahl; ++i) x.Prodstaette[i] = static_cast<int16_t>(f % 40);
    x.Schalter.Bytes[0] = static_cast<uint8_t>(f);
  }
  for (int s = 1; s <= Kfg.SpielerOg; ++s) {
    SpielerTyp& x = spi[s];
    x.Spielernr = static_cast<int16_t>(s);
    x.Feldnr = static_cast<int16_t>(s * 7);
    x.Spielername = "Häuptling Großmaul|GGroßmauls der " + std::to_string(s) + ".";
    x.Gold = 123456 + s;
    for (int i = 1; i <= Prodzahl; ++i) x.PV[i] = 1000 * i + s;
    for (int i = 1; i <= Prodzahl; ++i) x.Preisprofil[i] = static_cast<uint8_t>(80 + i);
    x.Bauern = 50000 + s;
    x.Erzmagier.Name = "Zauberer Nummer " + std::to_string(s);
    x.Schalter.Bytes[0] = 1;
  }
  for (int a = 1; a <= Kfg.AuftragOg; ++a) all.Auftrag[a] = {a % 1024, a % 14, 5, 7, 9, 0};
  for (int i = 1; i <= Prodzahl; ++i) {
    all.MarktFaktor[i] = 0.75 + i * 0.01;
    all.VerkVerh[i] = 1.0;
  }
  for (int c = 1; c <= Kfg.SippenOg; ++c) all.ClanName[c] = "Clan der Füchse " + std::to_string(c);
  FeldImSpeicher = true;
}

double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main() {
  platform::ResetScreen();
  platform::ResetCrt();
  MakeLargestGame();
  const std::string dir = (std::filesystem::temp_directory_path() / "gub_bench_state").string();
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/S001Z001.GUB";

  constexpr int kRounds = 5;
  double save = 1e9, load = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    bool ok = false;
    Clock::time_point start = Clock::now();
    LowLevelSave(file, ok);
    save = std::min(save, Ms(start));
    if (!ok) {
      std::printf("saving failed\n");
      return 1;
    }
    start = Clock::now();
    LowLevelLoad(file, ok, true);
    load = std::min(load, Ms(start));
    if (!ok || Kfg.FeldOg != Maxfeldog || Kfg.SpielerOg != MaxspielerOg) {
      std::printf("loading failed\n");
      return 1;
    }
  }
  const auto bytes = std::filesystem::file_size(file);
  std::printf("state file of %d fields and %d tribes: %ju bytes\n", Maxfeldog, MaxspielerOg,
              static_cast<uintmax_t>(bytes));
  std::printf("save: %.1f ms, load: %.1f ms (best of %d)\n", save, load, kRounds);
  std::filesystem::remove_all(dir);
  return 0;
}
