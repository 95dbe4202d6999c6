// The order list of the largest game: 50,000 order lines of 1024 tribes
// stored as the orders-file reader stores them, shuffled with the reader's
// exchange loop, then dispatched by code as the turn's phases dispatch
// them, with the console echo of every line found.
#include <chrono>
#include <cstdio>
#include <string>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "platform/crt.h"
#include "platform/screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 50000;
constexpr int kTribes = 1024;
const char* const kCodes[] = {"VK", "HB", "ST", "RP", "ZB", "KL", "TE", "XP", "KW", "EB"};
constexpr int kCodeCount = sizeof(kCodes) / sizeof(kCodes[0]);

long handled = 0;
void Count(int16_t, std::string c) { handled += static_cast<long>(c.size()); }

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void MakeGame() {
  gub::Kfg.Breit = 90;
  gub::Kfg.Hoch = 90;
  gub::Kfg.FeldOg = 8100;
  gub::Kfg.SpielerOg = kTribes;
  bool ok = false;
  gub::PrepareHeap(gub::Kfg.FeldOg, kTribes, ok);
  for (int sp = 1; sp <= kTribes; ++sp) {
    gub::spi[sp].Feldnr = static_cast<int16_t>(sp * 7);
    gub::feld[sp * 7].Spielernr = static_cast<int16_t>(sp);
  }
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  MakeGame();

  gub::InitCmd();
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kLines; ++i) {
    std::string line = std::to_string(i % kTribes + 1) + " " + kCodes[i % kCodeCount] + " " +
                       std::to_string(i % 8100 + 1) + " 100 0 1";
    gub::StoreCmd(gub::Befehlszahl, line);
  }
  const double store = Since(start);

  start = Clock::now();
  for (int32_t i = 0; i <= gub::Befehlszahl - 2; ++i) {
    int32_t r = gub::Random(gub::Befehlszahl - 1 - i);
    gub::ExchangeCmd(i, i + 1 + r);
  }
  const double shuffle = Since(start);

  for (bool echo : {false, true}) {
    gub::ZeigeBefehle = echo;
    start = Clock::now();
    for (const char* code : kCodes) gub::Proc(code, Count);
    std::printf("dispatch of %d codes over %d lines%s: %.1f ms\n", kCodeCount, kLines,
                echo ? " with console echo" : "", Since(start));
  }
  std::printf("store %d lines: %.1f ms\nshuffle: %.1f ms\n(%ld bytes handed over)\n", kLines,
              store, shuffle, handled);
  return 0;
}
