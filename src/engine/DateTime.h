#pragma once
// A local calendar date and time to the second (no time zone), years 1 to 9999
// of the proleptic Gregorian calendar, as the game's stored dates use them.
// A plain value. Arithmetic that would leave the range clamps to its ends;
// nothing here throws.
//
// Text forms are those of the "en-US" culture the game stores dates in:
// general "M/d/yyyy h:mm:ss tt" ("12/23/2026 1:13:04 PM"), short date
// "M/d/yyyy", and ISO "YYYY-MM-DDTHH:MM:SS" for the command line.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  // 0001-01-01 00:00:00.
  DateTime() = default;

  // Empty when any field is out of range (month 13, February 30, hour 24...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
  static DateTime MinValue();
  static DateTime MaxValue();

  // 100-nanosecond ticks since 0001-01-01 00:00:00, the stored form of the
  // game's countdown start times. Sub-second ticks are dropped.
  int64_t Ticks() const;
  static DateTime FromTicks(int64_t ticks);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 0 Sunday ... 6 Saturday.
  int DayOfWeek() const;
  // 1 ... 366.
  int DayOfYear() const;
  // The same day at 00:00:00.
  DateTime Date() const;

  static bool IsLeapYear(int year);
  // 0 for a month outside 1...12.
  static int DaysInMonth(int year, int month);

  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddMinutes(int64_t minutes) const;
  DateTime AddHours(int64_t hours) const;
  DateTime AddDays(int64_t days) const;
  // The day is kept, or clamped to the target month's last day (Jan 31 + 1 = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  // this - other, in seconds.
  int64_t SecondsSince(const DateTime& other) const { return seconds_ - other.seconds_; }

  auto operator<=>(const DateTime&) const = default;

  // "2026-12-23T13:13:04".
  std::string ToIsoString() const;
  // Exactly "YYYY-MM-DDTHH:MM:SS" (a space instead of the T is accepted too).
  static std::optional<DateTime> ParseIso(std::string_view text);

  // "12/23/2026 1:13:04 PM".
  std::string ToGeneralString() const;
  // "12/23/2026".
  std::string ToShortDateString() const;
  // Tolerant reading of what the game stores: "M/d/yyyy" with an optional time
  // "h:mm[:ss]" and optional "AM"/"PM" (any case), surrounding blanks, leading
  // zeros, or the ISO form. Empty on anything else.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  explicit DateTime(int64_t seconds) : seconds_(seconds) {}
  static DateTime Clamped(int64_t seconds);
  // Days since 0001-01-01 of a valid date.
  static int64_t DaysFromCivil(int year, int month, int day);
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  int64_t seconds_ = 0;  // since 0001-01-01 00:00:00
};

}  // namespace engine
