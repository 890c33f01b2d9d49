/*
 * Keeps a date and time as whole seconds since 0001-01-01 00:00:00 and converts to and from
 * calendar parts and text. FromParts refuses invalid parts, while the arithmetic clamps to the
 * range from MinValue to MaxValue. Calendar fields are worked out on demand by ToCivil, the
 * inverse of DaysFromCivil. Both parsers read through Scanner and leave the range checks to
 * FromParts.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kTicksPerSecond = 10'000'000;
// Days before each month, by leap year and then by month - 1; the thirteenth entry is the year's
// length.
constexpr int kCumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// Saturating add, so huge offsets clamp instead of overflowing.
int64_t AddClamped(int64_t a, int64_t b) {
  int64_t r;
  // An addition overflows only when both operands have the same sign, so the sign of b picks the
  // limit.
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

int64_t MulClamped(int64_t a, int64_t b) {
  int64_t r;
  // Neither factor can be zero on overflow, so equal signs mean a positive product.
  if (__builtin_mul_overflow(a, b, &r))
    return (a > 0) == (b > 0) ? std::numeric_limits<int64_t>::max()
                              : std::numeric_limits<int64_t>::min();
  return r;
}

// A small cursor over the text being parsed.
class Scanner {
 public:
  // Keeps only a view, so the text must outlive the scanner. Take and Meridiem move forward only
  // on success; Number may already have passed digits when it fails, so the parsers give up at
  // that point.
  explicit Scanner(std::string_view text) : text_(text) {}
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Between `minDigits` and `maxDigits` decimal digits.
  std::optional<int> Number(size_t minDigits, size_t maxDigits) {
    size_t start = pos_;
    int value = 0;
    while (pos_ < text_.size() && pos_ - start < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text_[pos_])))
      value = value * 10 + (text_[pos_++] - '0');
    size_t count = pos_ - start;
    if (count < minDigits) return std::nullopt;
    // Without this test "123" read as a two-digit number would leave a stray 3 for the next step.
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      return std::nullopt;  // more digits than allowed
    return value;
  }
  // "AM" or "PM" in any case: 0 for AM, 12 for PM.
  std::optional<int> Meridiem() {
    // pos_ never exceeds the text's size, so this subtraction cannot wrap.
    if (text_.size() - pos_ < 2) return std::nullopt;
    char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
    char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_ + 1])));
    if ((a != 'A' && a != 'P') || m != 'M') return std::nullopt;
    pos_ += 2;
    return a == 'A' ? 0 : 12;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Relies on the month check above, as DaysInMonth gives 0 for a month outside 1 to 12.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return DateTime(DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 +
                  second);
}

DateTime DateTime::MinValue() { return DateTime(0); }
// These parts are valid, so the optional holds a value.
DateTime DateTime::MaxValue() { return *FromParts(9999, 12, 31, 23, 59, 59); }

DateTime DateTime::Clamped(int64_t seconds) {
  return DateTime(std::clamp<int64_t>(seconds, 0, MaxValue().seconds_));
}

int64_t DateTime::Ticks() const { return seconds_ * kTicksPerSecond; }
// The division drops fractions of a second: 19,999,999 ticks become 1 second. Negative results are
// clamped to MinValue.
DateTime DateTime::FromTicks(int64_t ticks) { return Clamped(ticks / kTicksPerSecond); }

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* table = kCumulativeDays[IsLeapYear(year)];
  // The difference of neighbouring entries is the month's length: February is 59 - 31 = 28, or 60
  // - 31 = 29 in a leap year.
  return table[month] - table[month - 1];
}

// Days since 0001-01-01, which is day 0. Year and month must already be valid, as the month
// indexes the table.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
  int64_t y = year - 1;
  // Leap days are counted over the completed years only; the table adds this year's own. For
  // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
  return y * 365 + y / 4 - y / 100 + y / 400 + kCumulativeDays[IsLeapYear(year)][month - 1] + day -
         1;
}

DateTime::Civil DateTime::ToCivil() const {
  // Whole 400-, 100-, 4- and 1-year cycles, as the calendar repeats.
  int64_t days = seconds_ / kSecondsPerDay;
  int64_t n400 = days / 146097;
  days %= 146097;
  // The last day of a 400-year cycle would divide to 4, hence the cap at 3. 2000-12-31 leaves
  // 146096 days, and 146096 / 36524 is exactly 4.
  int64_t n100 = std::min<int64_t>(days / 36524, 3);
  days -= n100 * 36524;
  int64_t n4 = days / 1461;
  days %= 1461;
  // The same cap for the last day of a leap year: in that example 1460 / 365 is 4, and capping it
  // leaves day 365 of year 2000 instead of day 0 of 2001.
  int64_t n1 = std::min<int64_t>(days / 365, 3);
  days -= n1 * 365;
  int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  const int* table = kCumulativeDays[IsLeapYear(year)];
  int month = 1;
  while (days >= table[month]) ++month;
  // Day 365 of a leap year stops at month 12, giving 365 - 335 + 1 = 31.
  return {year, month, static_cast<int>(days - table[month - 1] + 1)};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// FromParts and Clamped give no negative seconds, so these remainders stay in range.
int DateTime::Hour() const { return static_cast<int>(seconds_ % kSecondsPerDay / 3600); }
int DateTime::Minute() const { return static_cast<int>(seconds_ % 3600 / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ % 60); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((seconds_ / kSecondsPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
  Civil c = ToCivil();
  // Counts from 1: 1 March of a leap year is 60 + 1 = 61.
  return kCumulativeDays[IsLeapYear(c.year)][c.month - 1] + c.day;
}
DateTime DateTime::Date() const { return DateTime(seconds_ - seconds_ % kSecondsPerDay); }

DateTime DateTime::AddSeconds(int64_t seconds) const {
  // Saturates first and clamps second, so even the largest offset ends at MinValue or MaxValue
  // rather than wrapping.
  return Clamped(AddClamped(seconds_, seconds));
}
DateTime DateTime::AddMinutes(int64_t minutes) const { return AddSeconds(MulClamped(minutes, 60)); }
DateTime DateTime::AddHours(int64_t hours) const { return AddSeconds(MulClamped(hours, 3600)); }
DateTime DateTime::AddDays(int64_t days) const {
  return AddSeconds(MulClamped(days, kSecondsPerDay));
}

// Keeps the time of day and shortens the day where the target month is shorter, so 31 January 2024
// plus one month is 29 February.
DateTime DateTime::AddMonths(int months) const {
  Civil c = ToCivil();
  // Months numbered from year 0 in 64 bits, so adding any int cannot overflow. January 2024 plus
  // one is 24289, which splits into year 2024 and remainder 1, February.
  int64_t index = int64_t{c.year} * 12 + (c.month - 1) + months;
  // Index 12 is January of year 1, the first month that can be represented.
  if (index < 12) return MinValue();
  if (index > int64_t{9999} * 12 + 11) return MaxValue();
  int year = static_cast<int>(index / 12);
  int month = static_cast<int>(index % 12) + 1;
  int day = std::min(c.day, DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * kSecondsPerDay + seconds_ % kSecondsPerDay);
}

DateTime DateTime::AddYears(int years) const {
  // 120000 months are 10000 years, more than the whole range, so clamping before the narrowing
  // cast never changes the result.
  return AddMonths(static_cast<int>(std::clamp<int64_t>(int64_t{years} * 12, -120000, 120000)));
}

std::string DateTime::ToIsoString() const {
  Civil c = ToCivil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                Minute(), Second());
  return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner s(text);
  auto year = s.Number(4, 4);
  if (!year || !s.Take('-')) return std::nullopt;
  auto month = s.Number(2, 2);
  if (!month || !s.Take('-')) return std::nullopt;
  auto day = s.Number(2, 2);
  if (!day || !(s.Take('T') || s.Take(' '))) return std::nullopt;
  auto hour = s.Number(2, 2);
  if (!hour || !s.Take(':')) return std::nullopt;
  auto minute = s.Number(2, 2);
  if (!minute || !s.Take(':')) return std::nullopt;
  auto second = s.Number(2, 2);
  // Trailing text is refused, including a fraction of a second or a zone suffix.
  if (!second || !s.AtEnd()) return std::nullopt;
  return FromParts(*year, *month, *day, *hour, *minute, *second);
}

std::string DateTime::ToShortDateString() const {
  Civil c = ToCivil();
  char text[16];
  // Month first, without padding: 7 March 2024 becomes "3/7/2024".
  std::snprintf(text, sizeof text, "%d/%d/%04d", c.month, c.day, c.year);
  return text;
}

std::string DateTime::ToGeneralString() const {
  int hour12 = Hour() % 12;
  // Midnight and noon both leave remainder 0 and are written as 12; AM or PM tells them apart.
  if (hour12 == 0) hour12 = 12;
  char text[16];
  std::snprintf(text, sizeof text, " %d:%02d:%02d %s", hour12, Minute(), Second(),
                Hour() < 12 ? "AM" : "PM");
  return ToShortDateString() + text;
}

// Accepts the ISO form or month/day/year with an optional time, so it reads back what ToIsoString,
// ToShortDateString and ToGeneralString write.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // ParseIso has its own scanner, so a failed attempt consumes nothing from the second one.
  if (auto iso = ParseIso(text)) return iso;
  Scanner s(text);
  s.SkipBlanks();
  auto month = s.Number(1, 2);
  if (!month || !s.Take('/')) return std::nullopt;
  auto day = s.Number(1, 2);
  if (!day || !s.Take('/')) return std::nullopt;
  auto year = s.Number(4, 4);
  if (!year) return std::nullopt;
  s.SkipBlanks();
  int hour = 0, minute = 0, second = 0;
  // A date alone means midnight.
  if (!s.AtEnd()) {
    auto h = s.Number(1, 2);
    if (!h || !s.Take(':')) return std::nullopt;
    auto m = s.Number(2, 2);
    if (!m) return std::nullopt;
    // Starts as a valid 0 so that seconds may be left out; only a colon without two digits after
    // it empties it.
    std::optional<int> sec = 0;
    if (s.Take(':')) sec = s.Number(2, 2);
    if (!sec) return std::nullopt;
    hour = *h;
    minute = *m;
    second = *sec;
    s.SkipBlanks();
    if (auto meridiem = s.Meridiem()) {
      if (hour > 12) return std::nullopt;
      // The remainder turns 12 into 0 before the half-day is added: 12:05 AM is hour 0, 12:05 PM
      // is 12 and 1:05 PM is 13.
      hour = hour % 12 + *meridiem;
      s.SkipBlanks();
    }
    if (!s.AtEnd()) return std::nullopt;
  }
  // Without AM or PM the hour is read on the 24-hour clock, and FromParts refuses 24 and above.
  return FromParts(*year, *month, *day, hour, minute, second);
}

}  // namespace engine
