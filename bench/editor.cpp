// The order editor on the largest game's orders file: about 40,000 lines
// read into a text list, the editor opened at its first and at its last
// line, 100 characters typed there, the list read back. A key at the last
// line should cost no more than a key at line 1. And ^Q G from the first
// line to the last and back, 1,000 times, against 1,000 jumps of ten lines
// and back: at most twice the time. Then, on the orders of half the tribes
// and of all: a GN replacement of a word on every order line and ^O F over
// the whole text, each against a plain pass that reads every line once
// (goal: at most ten times that pass, twice the lines about twice the time).
// Then the editor shell on the largest file: opened at its last line, saved
// with F2 and left; its load and its save against a plain read and write of
// the file: at most twice each.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <cstdlib>

#include "editor/dateien.h"
#include "editor/ed.h"
#include "editor/lad.h"
#include "editor/shell.h"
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

// One editor call from line z with the keys typed, then Esc, in milliseconds.
double Edit(gub::TextListe& list, int32_t z, const std::string& keys) {
  gub::platform::ScriptReset();
  gub::platform::ScriptChars(keys + "\x1B");
  int32_t x = 1, y = 1;
  const Clock::time_point start = Clock::now();
  gub::EditText(list, x, y, z, 1, 79, 25, true, "S005Z009.BEF");
  return Since(start);
}

// The orders file of the first `tribes` tribes.
std::string Orders(int tribes) {
  std::string text;
  for (int sp = 1; sp <= tribes; ++sp) {
    text += "#BEF 5 9 " + std::to_string(sp) + "\n";
    for (int i = 0; i < kOrders; ++i) {
      text += gub::bench::OrderLine(sp, i) + "\n";
    }
  }
  return text;
}

gub::TextListe ReadList(const std::string& path) {
  gub::TextListe list = nullptr;
  gub::platform::TextFile f;
  gub::platform::Assign(f, path);
  gub::LiesText(f, list);
  return list;
}

// A GN replacement and ^O F against a plain pass, on the orders of `tribes`.
void ReplaceAndReformat(const std::filesystem::path& dir, int tribes) {
  const std::string path = (dir / "HALF.BEF").string();
  gub::platform::WriteAllBytes(path, Orders(tribes));
  gub::TextListe list = ReadList(path);
  const int32_t lines = gub::CountLines(list);
  Clock::time_point start = Clock::now();
  std::size_t bytes = 0;
  for (const gub::TextZeile* n = list; n != nullptr; n = n->Vor) bytes += gub::LineText(n).size();
  const double plain = Since(start);
  const double open = Edit(list, 1, "");
  const double replace = Edit(list, 1, "\x11" "aZeile\rSatz\rGN\r") - open;
  const double reformat = Edit(list, 1, "\x0F" "f\x1B") - open;
  std::printf(
      "%d lines (%zu bytes): plain pass %.2f ms, GN replacement %.1f ms (%.1f passes), ^O F %.1f "
      "ms (%.1f passes), %d lines after\n",
      lines, bytes, plain, replace, replace / plain, reformat, reformat / plain,
      gub::CountLines(list));
  gub::EraseList(list);
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::InitWindows();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("gub_bench_editor_" + std::to_string(Clock::now().time_since_epoch().count()));
  std::filesystem::create_directory(dir);
  const int lines = kTribes * (kOrders + 1);
  const std::string path = (dir / "S005Z009.BEF").string();
  gub::platform::WriteAllBytes(path, Orders(kTribes));

  Clock::time_point start = Clock::now();
  gub::TextListe list = ReadList(path);
  std::printf("read %d lines (%d in the list) in %.1f ms\n", lines + 1, gub::CountLines(list),
              Since(start));

  // 100 characters typed and taken back, 200 times.
  const std::string hundred(100, 'x');
  std::string keys;
  for (int i = 0; i < 200; ++i) keys += hundred + std::string(100, '\b');
  const double n = static_cast<double>(keys.size());
  const int32_t last = gub::CountLines(list);
  for (int run = 0; run < 3; ++run) {
    const double open1 = Edit(list, 1, "");
    const double keys1 = Edit(list, 1, keys) - open1;
    const double openLast = Edit(list, last, "");
    const double keysLast = Edit(list, last, keys) - openLast;
    std::printf(
        "open at line 1 %.3f ms, at line %d %.3f ms; %.0f keys: a key at line 1 %.2f us, at the "
        "last line %.2f us (ratio %.2f)\n",
        open1, last, openLast, n, 1000 * keys1 / n, 1000 * keysLast / n, keysLast / keys1);
  }

  // ^Q G there and back; each typed number replaces the one offered.
  const auto jumps = [](int32_t to) {
    std::string k;
    for (int i = 0; i < 1000; ++i) k += "\x11g" + std::to_string(to) + "\r\x11g1\r";
    return k;
  };
  const std::string far = jumps(last), near = jumps(11);
  for (int run = 0; run < 3; ++run) {
    const double open1 = Edit(list, 1, "");
    const double tFar = Edit(list, 1, far) - open1;
    const double tNear = Edit(list, 1, near) - open1;
    std::printf(
        "^Q G: 1,000 jumps to line %d and back %.1f ms, 1,000 jumps of ten lines and back %.1f "
        "ms (ratio %.2f)\n",
        last, tFar, tNear, tFar / tNear);
  }

  Edit(list, last, hundred);
  start = Clock::now();
  gub::TextListe t = list;
  std::size_t bytes = 0;
  for (int32_t i = gub::CountLines(list); i > 0; --i) bytes += gub::ReadLine(t).size() + 1;
  std::printf("read back %zu bytes in %.1f ms\n", bytes, Since(start));
  gub::EraseList(list);
  for (int run = 0; run < 3; ++run) {
    ReplaceAndReformat(dir, kTribes / 2);
    ReplaceAndReformat(dir, kTribes);
  }

  // The shell: load and save against a plain read and write.
  setenv("QXU", dir.c_str(), 1);
  setenv("QXF", dir.c_str(), 1);
  gub::platform::WriteAllBytes((dir / "QX.HLP").string(), "");
  std::filesystem::current_path(dir);
  for (int run = 0; run < 3; ++run) {
    start = Clock::now();
    const std::string bytes2 = gub::platform::ReadAllBytes(path);
    const double plainRead = Since(start);
    start = Clock::now();
    std::vector<std::string> zeilen;
    {
      gub::platform::TextFile g;
      gub::platform::Assign(g, path);
      gub::platform::Reset(g);
      while (!gub::platform::Eof(g)) zeilen.push_back(gub::platform::ReadLn(g));
      gub::platform::Close(g);
    }
    const double lineRead = Since(start);
    start = Clock::now();
    gub::platform::WriteAllBytes((dir / "KOPIE.BEF").string(), bytes2);
    const double plainWrite = Since(start);
    start = Clock::now();
    bool ok = false;
    gub::TextLaden(path, 1, 12, last, ok);
    const double load = Since(start);
    gub::platform::ScriptReset();
    gub::platform::ScriptChars("\r");
    start = Clock::now();
    gub::Speichern();
    const double save = Since(start);
    std::printf(
        "shell: load %.1f ms (plain read %.1f ms, ratio %.2f; read into %zu lines %.1f ms, ratio "
        "%.2f), save %.1f ms (plain write %.1f ms, ratio %.2f)\n",
        load, plainRead, load / plainRead, zeilen.size(), lineRead, load / lineRead, save,
        plainWrite, save / plainWrite);
  }
  gub::platform::ScriptReset();
  gub::platform::ScriptKey(gub::platform::ExtKey(60));  // F2
  gub::platform::ScriptChars("\x1B");
  gub::platform::ScriptKey(gub::platform::ExtKey(45));  // Quit
  start = Clock::now();
  gub::QXHuelle(false, path, 0, 12, last, true);
  std::printf("shell opened at line %d, saved and left in %.1f ms (cursor line %d)\n", last,
              Since(start), gub::Z);
  gub::ResetDateien();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  return 0;
}
