// The memory guard's figure on a heap of many small free blocks: 2,000
// calls of MaxAvail (goal: within 10 ms), and the two callers that ask once
// per line, the editor's block copy of a 200,000-line text and the viewer's
// load of a 200,000-line file, each on a fresh heap and on that heap (goal:
// at most twice the fresh heap's time).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/ed.h"
#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "ui/listtool.h"
#include "ui/windows.h"
#include "viewer/lister.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 200000;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Line(int i) { return "Zeile " + std::to_string(i) + " eines Textes mit etwa vierzig Zeichen"; }

// The whole text a block (^K B, ^Q C, ^K K) and copied behind itself
// (^K C): milliseconds, and the lines the text has then.
double CopyWholeText(int& lines) {
  gub::TextListe list = nullptr;
  for (int i = 1; i <= kLines; ++i) gub::AppendLine(list, Line(i));
  gub::platform::ScriptReset();
  gub::platform::ScriptChars("\x0B" "B" "\x11" "C" "\x0B" "K" "\x0B" "C" "\x1B");
  int32_t x = 1, y = 1, z = 1;
  const Clock::time_point start = Clock::now();
  gub::EditText(list, x, y, z, 1, 79, 25, true, "TEXT.TXT");
  const double ms = Since(start);
  lines = gub::CountLines(list);
  gub::EraseList(list);
  return ms;
}

double LoadInViewer(const std::string& path, std::size_t& shown) {
  const Clock::time_point start = Clock::now();
  shown = gub::Dateiladen(path, false).size();
  return Since(start);
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::InitWindows();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gub_bench_memory_guard";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "TEXT.TXT").string();
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= kLines; ++i) out << Line(i) << "\n";
  }

  int lines = 0;
  std::size_t shown = 0;
  // On the fresh heap the better of two, the first paying for memory the
  // process has not touched yet.
  const double copyFresh = std::min(CopyWholeText(lines), CopyWholeText(lines));
  std::printf("fresh heap: block copy %.1f ms (%d lines)", copyFresh, lines);
  const double loadFresh = std::min(LoadInViewer(path, shown), LoadInViewer(path, shown));
  std::printf(", viewer load %.1f ms (%zu lines)\n", loadFresh, shown);

  // 400,000 small blocks, every other one given back: 200,000 free blocks
  // between blocks still held.
  std::vector<std::unique_ptr<char[]>> blocks(400000);
  for (auto& b : blocks) b = std::make_unique<char[]>(40);
  for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();

  long sum = 0;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 2000; ++i) sum += gub::platform::MaxAvail() / 1024;
  std::printf("200,000 free blocks: 2,000 MaxAvail calls %.2f ms (goal 10; %ld)\n", Since(start), sum);
  const double copy = CopyWholeText(lines);
  std::printf("  block copy %.1f ms, %.2f x the fresh heap's (goal 2; %d lines)\n", copy, copy / copyFresh,
              lines);
  const double load = LoadInViewer(path, shown);
  std::printf("  viewer load %.1f ms, %.2f x the fresh heap's (goal 2; %zu lines)\n", load, load / loadFresh,
              shown);
  std::filesystem::remove_all(dir);
  return 0;
}
