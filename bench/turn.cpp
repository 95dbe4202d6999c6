// The turn driver on the largest game: 1024 human-led tribes on 90 x 90
// fields, 20 orders each (the late fate orders among them), from the
// syntax test to the saved state, with the phases built so far. Prints the
// time of each part of the turn and of each phase that takes 5 ms or more.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/proc.h"
#include "game/dekl.h"
#include "game/prvar.h"
#include "game/texttab.h"
#include "platform/cp437.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/windows.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBreite = 90;
constexpr int kTribes = 1024;

// Keys only when the driver waits for one: the syntax test sees none typed ahead.
class Keys : public gub::platform::KeySource {
 public:
  bool KeyWaiting() override { return false; }
  gub::platform::DosKey NextKey() override {
    const char* script = "\nj ";  // end of the start form, go on, the last key
    const char c = script[next_ < 3 ? next_++ : 2];
    return gub::platform::CharKey(static_cast<uint8_t>(c));
  }

 private:
  int next_ = 0;
};

// Each phase's routine, timed.
std::array<void (*)(), gub::Phasenzahl> original{};
std::array<double, gub::Phasenzahl> millis{};

template <std::size_t I>
void Timed() {
  const Clock::time_point start = Clock::now();
  original[I]();
  millis[I] += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <std::size_t... I>
void TimeEveryPhase(std::index_sequence<I...>) {
  ((original[I] = gub::Phasentabelle[I].Routine, gub::Phasentabelle[I].Routine = Timed<I>), ...);
}

void MakeGame(const std::string& dir) {
  gub::StandardKfgSetzen();
  gub::Kfg.PfadSpielD = dir;
  gub::Kfg.Breit = kBreite;
  gub::Kfg.Hoch = kBreite;
  gub::Kfg.FeldOg = kBreite * kBreite;
  gub::Kfg.SpielerOg = kTribes;
  gub::Kfg.SippenOg = 16;
  gub::Kfg.AuftragOg = 50;
  gub::Kfg.MaxZuege = 20;
  bool ok = false;
  gub::PrepareHeap(gub::Kfg.FeldOg, kTribes, ok);
  for (int f = 1; f <= gub::Kfg.FeldOg; ++f) gub::feld[f].Terrainart = 2;
  for (int sp = 1; sp <= kTribes; ++sp) {
    const int home = sp * 7;
    gub::spi[sp].Spielernr = static_cast<int16_t>(sp);
    gub::spi[sp].Feldnr = static_cast<int16_t>(home);
    gub::spi[sp].Spielername = "Stamm " + std::to_string(sp);
    gub::feld[home].Spielernr = static_cast<int16_t>(sp);
    gub::feld[home].Kontrolleur = static_cast<int16_t>(sp);
    gub::SetzeSpSch(sp, gub::Menschschalter);
    // The late orders' gates; the map and the overlord list for every eighth tribe, half of
    // the tribes serving an overlord.
    for (gub::TribeSwitch s :
         {gub::HKSchalter, gub::RuteZelvorns, gub::KenntExtraLargeSch, gub::ExtraLargeSch})
      gub::SetzeSpSch(sp, s);
    if (sp % 8 == 0) {
      gub::SetzeSpSch(sp, gub::ZFSchalter);
      gub::SetzeSpSch(sp, gub::ZKSchalter);
    }
    gub::spi[sp].Oberherr = static_cast<int16_t>(sp % 2 == 0 ? sp - 1 : 0);
  }
  gub::all.Spielnr = 1;
  gub::all.Zugnr = 4;
  gub::SetzeAllSch(gub::ZugNummerIstKorrekt);
  gub::FeldImSpeicher = true;

  std::string orders;
  for (int sp = 1; sp <= kTribes; ++sp) {
    orders += "#BEF 1 5 " + std::to_string(sp) + "\n";
    for (int p = 1; p <= 6; ++p) orders += "VK " + std::to_string(p) + " 10\n";
    const std::string target = std::to_string(((sp * 13) % kTribes + 1) * 7);
    orders += "HK " + target + "\nRU " + target + "\nSW " + target + " 1\nXL\nZF\nZK\n";
    orders += "ST 20\nKL 10\nSV 5\nZU 5\nPL 5\nBX 1\nWX 1\nKV 5\n";
  }
  gub::platform::WriteAllBytes(dir + "/S001Z005.BEF", orders);
}

}  // namespace

int main() {
  char tmpl[] = "/tmp/gubbench.XXXXXX";
  const char* dir = mkdtemp(tmpl);
  if (!dir) return 1;
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::InitWindows();
  gub::BasToolUnitInit();
  gub::GubProgrammPfad = gub::platform::ProgramDirectory();
  MakeGame(dir);
  Keys keys;
  gub::platform::SetKeySource(&keys);
  TimeEveryPhase(std::make_index_sequence<gub::Phasenzahl>{});

  const Clock::time_point start = Clock::now();
  gub::Verarbeitung();
  const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

  const struct {
    const char* what;
    int from, to;
  } groups[] = {{"phases 1-2 (order list, reading, shuffle)", 1, 2},
                {"phases 3-75 (economy)", 3, 75},
                {"phase 76 (armies)", 76, 76},
                {"phases 77-86 (economy)", 77, 86},
                {"phases 87-126 (magic and fate)", 87, 126}};
  double phases = 0;
  for (const auto& g : groups) {
    double ms = 0;
    for (int n = g.from; n <= g.to; ++n) ms += millis[static_cast<std::size_t>(n - 1)];
    phases += ms;
    std::printf("%-45s %8.1f ms\n", g.what, ms);
  }
  std::printf("%-45s %8.1f ms\n", "syntax test, integrity test and saving", total - phases);
  std::printf("%-45s %8.1f ms (%s, turn %d)\n", "whole turn", total,
              gub::verarbeitungsquit ? "abandoned" : "complete", gub::all.Zugnr);
  std::printf("phases of 5 ms or more:\n");
  for (std::size_t i = 0; i < millis.size(); ++i)
    if (millis[i] >= 5.0)
      std::printf("  %3zu %8.1f ms  %s\n", i + 1, millis[i],
                  gub::platform::Cp437ToUtf8(gub::Phasentabelle[i].Ueberschrift).c_str());
  std::filesystem::remove_all(dir);
  return 0;
}
