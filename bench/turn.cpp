// The turn driver on the largest game: 1024 human-led tribes on 90 x 90
// fields, 20 orders each (an army's raid, spells, a scroll and the fate
// orders among them), from the syntax test to the saved state. Prints the
// time of each group of phases, the ratio of the magic and fate phases to
// the economy phases 3-75, and each phase that takes 2 ms or more.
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

// Keys only when the driver waits for one: the syntax test sees none typed
// ahead. A fourth wait (the syntax test found an error, say) ends the
// benchmark with the screen.
class Keys : public gub::platform::KeySource {
 public:
  bool KeyWaiting() override { return false; }
  gub::platform::DosKey NextKey() override {
    const char* script = "\nj ";  // end of the start form, go on, the last key
    if (next_ == 3) {
      for (int y = 1; y <= gub::platform::ScreenRows(); ++y)
        std::fprintf(stderr, "%s\n", gub::platform::Cp437ToUtf8(gub::platform::RowText(y)).c_str());
      std::fprintf(stderr, "bench_turn: a key wait beyond the script\n");
      std::exit(1);
    }
    return gub::platform::CharKey(static_cast<uint8_t>(script[next_++]));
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
    // The late orders' gates and an archmage; the map and the overlord list for every eighth
    // tribe, half of the tribes serving an overlord.
    for (gub::TribeSwitch s : {gub::HKSchalter, gub::RuteZelvorns, gub::KenntExtraLargeSch,
                               gub::ExtraLargeSch, gub::ErzmagierSch})
      gub::SetzeSpSch(sp, s);
    if (sp % 8 == 0) {
      gub::SetzeSpSch(sp, gub::ZFSchalter);
      gub::SetzeSpSch(sp, gub::ZKSchalter);
    }
    gub::spi[sp].Oberherr = static_cast<int16_t>(sp % 2 == 0 ? sp - 1 : 0);
    // Three spells with the magic to cast them and the snake blood for a scroll, the right
    // to a holy war, gold, and an army at home beside a second castle.
    gub::SpielerTyp& S = gub::spi[sp];
    S.Spruch[1] = 3;
    S.Spruch[2] = 4;
    S.Spruch[3] = 6;
    S.MN = 60;
    S.Magier = 5;
    S.PV[gub::NatternblutCode] = 20;
    S.Djihad = 1;
    S.Gold = 20000;
    S.Erzmagier.Angriff = 5;
    S.Erzmagier.Verteidigung = 5;
    gub::feld[home].Burgklasse = 1;
    gub::feld[home].Soldaten = 100;
    gub::feld[home - 1].Kontrolleur = static_cast<int16_t>(sp);
    gub::feld[home - 1].Burgklasse = 1;
  }
  gub::all.Spielnr = 1;
  gub::all.Zugnr = 4;
  gub::SetzeAllSch(gub::ZugNummerIstKorrekt);
  gub::FeldImSpeicher = true;

  // 20 orders a tribe: a gold raid to the field below the home (never a home, as 90 is no
  // multiple of 7), two casts and a scroll, the late fate orders against another tribe's
  // home, and economy orders.
  std::string orders;
  for (int sp = 1; sp <= kTribes; ++sp) {
    const int home = sp * 7;
    const std::string h = std::to_string(home), below = std::to_string(home + kBreite),
                      left = std::to_string(home - 1),
                      target = std::to_string(((sp * 13) % kTribes + 1) * 7);
    orders += "#BEF 1 5 " + std::to_string(sp) + "\n";
    orders += "HB " + h + " 10 0 1 " + below + "\nZZ 3 0\nZZ 4 0\nSG 6 1\nOH " + below + " 5\nHV " + h +
              " " + left + " 10\nDJ " + target + "\nED " + target + " 2 2\n";
    orders += "HK " + target + "\nRU " + target + "\nSW " + target + " 1\nXL\nZF\nZK\n";
    orders += "VK 1 10\nVK 2 10\nST 20\nKL 10\nTE 150\nSP " + target + " 100\n";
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
  // The spell table and the phrase lists of the program directory, as the start-up reads them.
  for (void (*lesen)(bool&) :
       {gub::Spellseinlesen, gub::Bewegungsvonseinlesen, gub::ZaubiVonseinlesen, gub::KWVonseinlesen,
        gub::XPVonseinlesen, gub::TodeVonsEinlesen, gub::Schimpfeinlesen, gub::Spionvonseinlesen}) {
    bool ok = false;
    lesen(ok);
    if (!ok) return 1;
  }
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
  const auto Sum = [](int from, int to) {
    double ms = 0;
    for (int n = from; n <= to; ++n) ms += millis[static_cast<std::size_t>(n - 1)];
    return ms;
  };
  double phases = 0;
  for (const auto& g : groups) {
    const double ms = Sum(g.from, g.to);
    phases += ms;
    std::printf("%-45s %8.1f ms\n", g.what, ms);
  }
  std::printf("%-45s %8.1f ms, %8.1f ms, %8.1f ms\n", "  of them 87-100, 101-109, 110-126", Sum(87, 100),
              Sum(101, 109), Sum(110, 126));
  std::printf("%-45s %8.2f\n", "ratio phases 87-126 / phases 3-75", Sum(87, 126) / Sum(3, 75));
  std::printf("%-45s %8.1f ms\n", "syntax test, integrity test and saving", total - phases);
  std::printf("%-45s %8.1f ms (%s, turn %d)\n", "whole turn", total,
              gub::verarbeitungsquit ? "abandoned" : "complete", gub::all.Zugnr);
  std::printf("phases of 2 ms or more:\n");
  for (std::size_t i = 0; i < millis.size(); ++i)
    if (millis[i] >= 2.0)
      std::printf("  %3zu %8.1f ms  %s\n", i + 1, millis[i],
                  gub::platform::Cp437ToUtf8(gub::Phasentabelle[i].Ueberschrift).c_str());
  std::filesystem::remove_all(dir);
  return 0;
}
