// Splitting a text into lines: 8 MB of 40-character lines ended by CR
// alone against the same lines ended by LF, through NextLine (behind every
// ReadLn) and the print run's LineSplitter, each the best of three (goal:
// the CR-ended text within twice the LF-ended one's time). An argument
// gives another size in MB.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace {

using Clock = std::chrono::steady_clock;

// Lines of 40 characters, each ended by end, about mb MB in all.
std::string Text(std::size_t mb, char end) {
  const std::string line = std::string(39, 'z') + "." + end;
  std::string text;
  text.reserve(mb << 20);
  while (text.size() + line.size() <= mb << 20) text += line;
  return text;
}

using Split = std::size_t (*)(std::string_view text);  // the lines that are not empty

// Milliseconds of the best of three splits of text (lines: what split
// counted).
double BestOfThree(const std::string& text, Split split, std::size_t& lines) {
  double best = 0;
  for (int k = 0; k < 3; ++k) {
    const Clock::time_point start = Clock::now();
    lines = split(text);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    best = k == 0 ? ms : std::min(best, ms);
  }
  return best;
}

std::size_t ByNextLine(std::string_view rest) {
  std::size_t n = 0;
  for (std::string_view line; gub::platform::NextLine(rest, line);) n += !line.empty();
  return n;
}

std::size_t BySplitter(std::string_view bytes) {
  std::size_t n = 0;
  gub::platform::LineSplitter splitter(bytes);
  for (std::string_view line; splitter.Next(line);) n += !line.empty();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t mb = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 8;
  const std::string cr = Text(mb, '\r'), lf = Text(mb, '\n');
  for (const auto& [name, split] :
       {std::pair<const char*, Split>{"NextLine", ByNextLine}, {"LineSplitter", BySplitter}}) {
    std::size_t crLines = 0, lfLines = 0;
    const double crMs = BestOfThree(cr, split, crLines);
    const double lfMs = BestOfThree(lf, split, lfLines);
    std::printf("%zu MB of 40-character lines through %-12s CR-ended %8.1f ms, LF-ended %6.1f ms"
                "  ratio %6.2f (goal 2.0)%s\n",
                mb, name, crMs, lfMs, crMs / lfMs, crLines == lfLines ? "" : "  LINES DIFFER");
  }
  return 0;
}
