// Date and time of day. GUB_TEST_TIME (YYYYMMDDhhmmsscc) or a test fixes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gub::platform {

struct DateTime {
  int year = 1980, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};

// Now: the fixed test time when one is set, else the system clock.
DateTime Now();

// Fixes the clock (nullopt: the real one again).
void SetTestTime(std::optional<DateTime> t);

// Parses YYYYMMDDhhmmsscc (the hundredths may be left out); false on a
// malformed text.
bool ParseTestTime(const std::string& text, DateTime& out);

// A moment of the system clock (seconds since 1970) as local date and time.
DateTime LocalDateTime(int64_t epochSeconds);

// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int year, int month, int day);


}  // namespace gub::platform
