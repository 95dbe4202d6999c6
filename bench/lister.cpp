// The text viewer's loading of a large report: 100,000 lines with control
// words, unwrapped and wrapped, and a pass over an accounts file of 2,000
// accounts.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "viewer/lister.h"
#include "accounts/kvglb.h"
#include "game/dekl.h"
#include "platform/crt.h"
#include "platform/screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gub_bench_lister";
  std::filesystem::create_directories(dir);

  const std::string report = (dir / "REPORT.TXT").string();
  {
    std::ofstream out(report, std::ios::binary);
    // Report lines of up to 78 characters, every tenth one longer than the screen.
    for (int i = 0; i < 100000; ++i) {
      out << "Zeile " << i << " \x1c" "FTfett\x1c" "ft eines Berichts mit etwa sechzig Zeichen";
      if (i % 10 == 0) out << ", und diese hier reicht über die achtzig Spalten hinaus";
      out << "\n";
    }
  }
  for (bool wrap : {false, true, false}) {
    const Clock::time_point start = Clock::now();
    const std::size_t n = gub::Dateiladen(report, wrap).size();
    std::printf("load %s: %zu display lines in %.1f ms\n", wrap ? "wrapped" : "unwrapped", n,
                Since(start));
  }

  {
    std::ofstream out(dir / "GUBKV.LOG", std::ios::binary);
    for (int k = 1; k <= 2000; ++k) {
      out << "Spieler " << k << "\n#" << k << " Spieler " << k << "; 12/" << k << "\n";
      for (int b = 0; b < 20; ++b) out << "1.1.95 Zug " << b << " -2.50\n";
      out << "BEM: Tel. 0711-123456\n*\n";
    }
  }
  gub::GubProgrammPfad = dir.string();
  gub::KinOeffnen();
  gub::Spielschluessel = 12;
  const Clock::time_point start = Clock::now();
  gub::Aufsummieren();
  std::printf("running balances over 2,000 accounts: %.1f ms\n", Since(start));
  std::filesystem::remove_all(dir);
  return 0;
}
