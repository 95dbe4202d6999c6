/*
 * Supplies the program's date and time from the system clock unless a fixed test time is set. The
 * first Now call reads GUB_TEST_TIME once; SetTestTime marks the environment as read, so a time a
 * test sets or clears is never overridden by it. Fixed times are parsed from digit strings and get
 * their weekday computed here, since no clock reading supplies it.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace gub::platform {

namespace {

std::optional<DateTime> fixed;
bool envRead = false;

}  // namespace

int DayOfWeek(int y, int m, int d) {
  // Sakamoto's method
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) y -= 1;
  // Example: 2000-01-01 gives y = 1999 and (1999 + 499 - 19 + 4 + 0 + 1) % 7 = 2484 % 7 = 6, a
  // Saturday.
  return (y + y / 4 - y / 100 + y / 400 + t[(m - 1) % 12] + d) % 7;
}

DateTime LocalDateTime(int64_t epochSeconds) {
  std::time_t secs = static_cast<std::time_t>(epochSeconds);
  std::tm tm{};
  localtime_r(&secs, &tm);
  DateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.dayOfWeek = tm.tm_wday;
  return t;
}

bool ParseTestTime(const std::string& text, DateTime& out) {
  if (text.size() != 14 && text.size() != 16) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  auto num = [&](std::size_t pos, std::size_t len) { return std::stoi(text.substr(pos, len)); };
  DateTime t;
  t.year = num(0, 4);
  t.month = num(4, 2);
  t.day = num(6, 2);
  t.hour = num(8, 2);
  t.minute = num(10, 2);
  t.second = num(12, 2);
  t.hundredths = text.size() == 16 ? num(14, 2) : 0;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59)
    return false;
  t.dayOfWeek = DayOfWeek(t.year, t.month, t.day);
  out = t;
  return true;
}

void SetTestTime(std::optional<DateTime> t) {
  fixed = t;
  envRead = true;
}

DateTime Now() {
  if (!envRead) {
    envRead = true;
    if (const char* env = std::getenv("GUB_TEST_TIME")) {
      DateTime t;
      if (ParseTestTime(env, t)) fixed = t;
    }
  }
  if (fixed) return *fixed;
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  DateTime t = LocalDateTime(ms / 1000);
  // Hundredths come from the same reading as the seconds: 1234567 ms gives 567 / 10 = 56.
  t.hundredths = static_cast<int>(ms % 1000 / 10);
  return t;
}


}  // namespace gub::platform
