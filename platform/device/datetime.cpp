/*
 * Converts between calendar fields and a count of seconds from the start of 0001-01-01. make
 * checks the fields and builds the count, civil() turns it back into year, month and day, and the
 * text functions go through these two.
 */
#include "platform/device/datetime.h"

#include <cstdio>

namespace pd {

namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (the civil-date
// algorithm on 400-year eras, shifted so March starts the year).
int64_t daysFromCivil(int64_t y, int m, int d) {
  // January and February count towards the previous year, which puts the leap day at the year's
  // end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0000-03-01 is day 0; 0001-01-01 is day 306
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Needs m in 1 to 12; make checks the month before calling.
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  int64_t days = daysFromCivil(year, month, day);
  return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

DateTime::Ymd DateTime::civil() const {
  // Removing the time of day leaves whole days, and 306 moves day 0 back to 0000-03-01.
  int64_t z = (s_ - secondOfDay()) / 86400 + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out leap days before dividing. Day 1460 is the leap day ending year 3: 1459 / 365 gives
  // 3, where 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula: day 306 gives mp 10, which is January, day 1.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), m, d};
}

int DateTime::year() const { return civil().y; }
int DateTime::month() const { return civil().m; }
int DateTime::day() const { return civil().d; }

std::string formatDefault(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                t.minute(), t.second());
  return buf;
}

std::optional<DateTime> tryParseDefault(std::string_view s) {
  static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  // The length check comes first so that both strings can be indexed together.
  if (s.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < s.size(); ++i) {
    bool digit = s[i] >= '0' && s[i] <= '9';
    if (kShape[i] == 'd' ? !digit : s[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (s[i] - '0');
    return v;
  };
  // Text of the right shape can still fail here, such as 29 February 2023.
  return DateTime::make(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2));
}

}  // namespace pd
