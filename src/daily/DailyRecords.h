#pragma once
// The records of the daily save: every starred day and the milestone boxes
// reached per month, per year, as the per-language calendar file holds them.
// Plain data; CalendarJson reads and writes the file's compact JSON form,
// whose keys ("Years", "NewestDate", "yearNum", "Months", "MonthNum", "Days",
// "Getxing", "Day", "xing") are part of saved games.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letterfall {

// A month of a year; ordered by year, then month.
struct MonthKey {
  int x = 0;  // year
  int y = 0;  // month 1-12
  auto operator<=>(const MonthKey&) const = default;
};

struct DayBean {
  int Day = 0;    // day of the month, 1-31
  int stars = 0;  // 1 once the day's star was earned ("xing")
};

struct MonthBean {
  int MonthNum = 0;
  std::vector<DayBean> Days;  // starred days, in the order earned
  // Milestone boxes (0-3) reached this month and not yet collected ("Getxing").
  std::vector<int> collectableMilestones;
};

struct YearBean {
  int yearNum = 0;
  std::vector<MonthBean> Months;  // in order of creation
};

struct Calendar {
  std::vector<YearBean> Years;  // in order of creation
  std::string NewestDate;       // "M/d/yyyy"
};

struct CalendarJson {
  // The compact JSON text (no blanks), keys in record order, empty lists as [].
  static std::string Write(const Calendar& calendar);
  // The calendar of `text`; empty with `error` set when the text is not a
  // calendar (bad JSON, a field of the wrong type, a day or month out of range).
  static std::optional<Calendar> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace letterfall
