/*
 * Turns a Calendar into compact JSON and back. Write goes through years, months and days in nested
 * loops, and Parse follows the same nesting, filling each record before moving it into its parent.
 * Parse carries a path along, so an error can name the place. An exception on the way gives up the
 * whole result, so the caller gets a complete calendar or none, never a partly filled one.
 */
#include "daily/DailyRecords.h"

#include "content/JsonFields.h"
#include "content/JsonWriter.h"

namespace letterfall {

namespace {

constexpr std::string_view kDocument = "CalendarJson";

// Both bounds are allowed values. Throwing rejects the whole text instead of dropping the one bad
// record.
void RequireRange(int value, int low, int high, const JsonPath& path) {
  if (value < low || value > high)
    throw JsonFormatError(std::string(kDocument) + ": " + path.Text() + " out of range");
}

}  // namespace

std::string CalendarJson::Write(const Calendar& calendar) {
  JsonWriter out;
  out.BeginObject().Key("Years").BeginArray();
  for (const YearBean& year : calendar.Years) {
    out.BeginObject().Field("yearNum", year.yearNum).Key("Months").BeginArray();
    for (const MonthBean& month : year.Months) {
      // A month 5 with day 3 starred and no waiting box becomes
      // {"MonthNum":5,"Days":[{"Day":3,"xing":1}],"Getxing":[]}. Each array and object has to be
      // closed before the next key of the level above is written.
      out.BeginObject().Field("MonthNum", month.MonthNum).Key("Days").BeginArray();
      for (const DayBean& day : month.Days)
        out.BeginObject().Field("Day", day.Day).Field("xing", day.stars).EndObject();
      out.EndArray().Key("Getxing").BeginArray();
      for (int index : month.collectableMilestones) out.Int(index);
      out.EndArray().EndObject();
    }
    out.EndArray().EndObject();
  }
  out.EndArray().Field("NewestDate", calendar.NewestDate).EndObject();
  return out.Take();
}

std::optional<Calendar> CalendarJson::Parse(std::string_view text, std::string* error) {
  if (text.empty()) {
    if (error) *error = "empty";
    return std::nullopt;
  }
  try {
    // The parsed elements point into memory the parser owns, so it must live until the last value
    // has been copied into the calendar.
    simdjson::dom::parser parser;
    const JsonPath root;
    json::object top = json::AsObject(json::Parse(parser, text, kDocument), root, kDocument);
    Calendar calendar;
    json::Read(top, "NewestDate", calendar.NewestDate, root, kDocument);
    json::element years;
    // The list is optional: without it the calendar simply has no years. Months and Days are
    // treated the same way further in.
    if (json::Find(top, "Years", years)) {
      const JsonPath yearsAt = root.Field("Years");
      size_t i = 0;
      for (json::element y : json::AsArray(years, yearsAt, kDocument)) {
        const JsonPath yearAt = yearsAt.Item(i++);
        json::object yearObject = json::AsObject(y, yearAt, kDocument);
        YearBean year;
        json::Read(yearObject, "yearNum", year.yearNum, yearAt, kDocument);
        RequireRange(year.yearNum, 1, 9999, yearAt.Field("yearNum"));
        json::element months;
        if (json::Find(yearObject, "Months", months)) {
          const JsonPath monthsAt = yearAt.Field("Months");
          size_t j = 0;
          for (json::element m : json::AsArray(months, monthsAt, kDocument)) {
            const JsonPath monthAt = monthsAt.Item(j++);
            json::object monthObject = json::AsObject(m, monthAt, kDocument);
            MonthBean month;
            json::Read(monthObject, "MonthNum", month.MonthNum, monthAt, kDocument);
            RequireRange(month.MonthNum, 1, 12, monthAt.Field("MonthNum"));
            json::Read(monthObject, "Getxing", month.collectableMilestones, monthAt, kDocument);
            // DailyReward uses these numbers to index its four boxes and their coin amounts, so a
            // value outside 0 to 3 would reach past the arrays there.
            for (int index : month.collectableMilestones)
              RequireRange(index, 0, 3, monthAt.Field("Getxing"));
            json::element days;
            if (json::Find(monthObject, "Days", days)) {
              const JsonPath daysAt = monthAt.Field("Days");
              size_t k = 0;
              for (json::element d : json::AsArray(days, daysAt, kDocument)) {
                const JsonPath dayAt = daysAt.Item(k++);
                json::object dayObject = json::AsObject(d, dayAt, kDocument);
                DayBean day;
                json::Read(dayObject, "Day", day.Day, dayAt, kDocument);
                json::Read(dayObject, "xing", day.stars, dayAt, kDocument);
                RequireRange(day.Day, 1, 31, dayAt.Field("Day"));
                month.Days.push_back(day);
              }
            }
            // Moved because the month is not used again and carries two lists; the order of the
            // text is kept.
            year.Months.push_back(std::move(month));
          }
        }
        calendar.Years.push_back(std::move(year));
      }
    }
    return calendar;
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace letterfall
