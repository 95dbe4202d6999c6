// The editor's printing of the largest game's orders file (1024 tribes, 40
// orders each: about 42,000 lines) to a print file, with a header on every
// page, widow control and the default page length; and of the same text
// twice over, which should take about twice the time. Compare with the
// print step's report of the same size (bench_print_run).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/druck.h"
#include "editor/glob.h"
#include "editor_orders.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/listtool.h"
#include "ui/windows.h"

namespace {

using Clock = std::chrono::steady_clock;

using gub::bench::kOrders;
using gub::bench::kTribes;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The orders file's lines, copies times over.
gub::TextListe Orders(int copies) {
  gub::TextListe list = nullptr;
  for (int c = 0; c < copies; ++c) {
    for (int sp = 1; sp <= kTribes; ++sp) {
      gub::AppendLine(list, "#BEF 5 9 " + std::to_string(sp));
      for (int i = 0; i < kOrders; ++i) {
        gub::AppendLine(list, gub::bench::OrderLine(sp, i));
      }
      gub::AppendLine(list, "");
    }
  }
  return list;
}

double Print(gub::TextListe list) {
  gub::platform::ScriptReset();
  gub::platform::ScriptChars("\r");  // the print file's name
  const Clock::time_point start = Clock::now();
  gub::Textdrucken(list);
  return Since(start);
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::InitWindows();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("gub_bench_editor_print_" + std::to_string(Clock::now().time_since_epoch().count()));
  std::filesystem::create_directory(dir);
  gub::EdKfg.Druckziel = gub::ZielDatei;
  gub::EdKfg.Monitoring = false;
  gub::EdKfg.Kopflaenge = 2;
  gub::EdKfg.KopfAufErsterSeite = true;
  gub::Editdatei = (dir / "S005Z009.BEF").string();
  gub::Datname = (dir / "DRUCKPRT.TXT").string();
  gub::TextListe einfach = Orders(1), doppelt = Orders(2);
  for (int run = 0; run < 3; ++run) {
    const double t1 = Print(einfach);
    const auto bytes = std::filesystem::file_size(dir / "DRUCKPRT.TXT");
    const double t2 = Print(doppelt);
    std::printf("%d lines: %.1f ms (%ju bytes); %d lines: %.1f ms (ratio %.2f)\n",
                gub::CountLines(einfach), t1, static_cast<uintmax_t>(bytes),
                gub::CountLines(doppelt), t2, t2 / t1);
  }
  gub::EraseList(einfach);
  gub::EraseList(doppelt);
  std::filesystem::remove_all(dir);
  return 0;
}
