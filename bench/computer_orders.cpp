// Orders for every tribe of the largest game (1024 tribes, 8100 fields, at
// most 50 orders each), all computer-led, for an empty orders file.
#include <chrono>
#include <cstdio>
#include <string>

#include "game/befdatei.h"
#include "game/dekl.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/largest_game.h"
#include "turn/computer/comp.h"

// Eleven calls set up the game and the orders file before the clock starts, so only the order
// generation is measured.
int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::test::MakeLargestGame();
  // The Menschschalter switch is cleared on tribes 1 through SpielerOg.
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) gub::LoescheSpSch(sp, gub::Menschschalter);
  gub::Kfg.MaxZuege = 50;
  gub::Kfg.PfadSpielD = "/tmp";
  gub::all.Aktuellebefehlsdatei = "GUBBENCH.BEF";
  gub::NurDerStartzug = false;
  gub::FeldImSpeicher = true;
  // The path is PfadSpielD followed by Aktuellebefehlsdatei, as set above. The file is written
  // empty so every run starts from no orders.
  const std::string datei = "/tmp/GUBBENCH.BEF";
  gub::platform::WriteAllBytes(datei, "");
  const auto start = std::chrono::steady_clock::now();
  gub::Computerbefehle(true, true);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // An empty result gives exit status 1, so a run that generated nothing fails.
  const std::string tail = gub::BefehlsdateiMitAnhang();
  std::printf("orders generated: %zu bytes in %.1f ms\n", tail.size(), ms);
  gub::platform::Erase(datei);
  return tail.empty() ? 1 : 0;
}
