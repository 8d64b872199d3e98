#pragma once
// Local calendar time in whole seconds since 0001-01-01 00:00:00, held in 64
// bits so the earliest date and any sum of spans stay far from overflow.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pd {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan fromSeconds(int64_t s) { return TimeSpan(s); }
  static constexpr TimeSpan fromMinutes(int64_t m) { return TimeSpan(m * 60); }
  static constexpr TimeSpan fromHours(int64_t h) { return TimeSpan(h * 3600); }
  static constexpr TimeSpan fromDays(int64_t d) { return TimeSpan(d * 86400); }

  // Components: whole days (fraction dropped), then the rest; all carry the
  // span's sign.
  int64_t days() const { return s_ / 86400; }
  int hours() const { return static_cast<int>(s_ / 3600 % 24); }
  int minutes() const { return static_cast<int>(s_ / 60 % 60); }
  int seconds() const { return static_cast<int>(s_ % 60); }
  double totalDays() const { return static_cast<double>(s_) / 86400.0; }
  double totalHours() const { return static_cast<double>(s_) / 3600.0; }
  double totalMinutes() const { return static_cast<double>(s_) / 60.0; }
  double totalSeconds() const { return static_cast<double>(s_); }
  int64_t wholeSeconds() const { return s_; }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.s_ + b.s_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.s_ - b.s_); }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  explicit constexpr TimeSpan(int64_t s) : s_(s) {}
  int64_t s_ = 0;
};

class DateTime {
 public:
  constexpr DateTime() = default;
  // Nothing for a date that does not exist (month 13, 30 February, ...).
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime min() { return DateTime(0); }
  static DateTime fromSeconds(int64_t sinceYearOne) { return DateTime(sinceYearOne); }

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(secondOfDay() / 3600); }
  int minute() const { return static_cast<int>(secondOfDay() / 60 % 60); }
  int second() const { return static_cast<int>(secondOfDay() % 60); }
  // Midnight of the same day.
  DateTime date() const { return DateTime(s_ - secondOfDay()); }
  DateTime addDays(int64_t d) const { return DateTime(s_ + d * 86400); }
  int64_t secondsSinceYearOne() const { return s_; }

  friend DateTime operator+(DateTime t, TimeSpan d) { return DateTime(t.s_ + d.wholeSeconds()); }
  friend DateTime operator-(DateTime t, TimeSpan d) { return DateTime(t.s_ - d.wholeSeconds()); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::fromSeconds(a.s_ - b.s_); }
  friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

 private:
  explicit constexpr DateTime(int64_t s) : s_(s) {}
  int64_t secondOfDay() const { return ((s_ % 86400) + 86400) % 86400; }
  struct Ymd {
    int y, m, d;
  };
  Ymd civil() const;
  int64_t s_ = 0;
};

// The one stored text form, independent of any culture: "yyyy-MM-dd HH:mm:ss".
std::string formatDefault(const DateTime& t);
// Exactly that form with a real date and time; anything else gives nothing.
std::optional<DateTime> tryParseDefault(std::string_view text);

}  // namespace pd
