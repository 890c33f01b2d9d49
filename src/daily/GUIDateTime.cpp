/*
 * Reads the stored day of the last paid gift back into a date and compares it with today, leaving
 * the answer in isNewDay. The constructor makes that comparison, and MarkTaken later writes the
 * new day and clears the flag together, so both agree. A missing or unreadable stored day makes
 * the gift due. GetLastDateTimeForKey works on whichever key it is given and leaves isNewDay
 * alone.
 */
#include "daily/GUIDateTime.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace letterfall {

GUIDateTime::GUIDateTime(engine::KeyValueStore& store, engine::DateTime now) : store_(store) {
  Instance = this;
  UpdateIsNewDay(now);
}

GUIDateTime::~GUIDateTime() {
  // Cleared only while it still points here, so destroying an older object leaves a newer one
  // registered.
  if (Instance == this) Instance = nullptr;
}

std::string GUIDateTime::DayText(const engine::DateTime& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", day.Year(), day.Month(), day.Day());
  return text;
}

std::string GUIDateTime::LegacyDayText(const engine::DateTime& day) {
  return std::to_string(day.Year()) + std::to_string(day.Month()) + std::to_string(day.Day());
}

namespace {

// The latest day `text` can spell: "YYYYMMDD", or the unpadded form of an
// older version ("2024115" is 1/15 or 11/5, so 11/5). Empty when it spells none.
std::optional<engine::DateTime> LatestDaySpelled(const std::string& text) {
  // Four year digits plus one or two each for month and day make 6 to 8 characters. With digits
  // only, the stoi calls below cannot throw.
  if (text.size() < 6 || text.size() > 8 ||
      text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int year = std::stoi(text.substr(0, 4));
  const std::string rest = text.substr(4);
  std::optional<engine::DateTime> latest;
  // Tries a one-digit month, then a two-digit one, leaving at least one digit for the day.
  // "20241105" leaves "1105": a one-digit month would need the day "105", which is skipped, so
  // only 11/05 remains.
  for (size_t monthDigits = 1; monthDigits <= 2 && monthDigits < rest.size(); ++monthDigits) {
    const std::string dayText = rest.substr(monthDigits);
    if (dayText.size() > 2) continue;
    auto day = engine::DateTime::FromParts(year, std::stoi(rest.substr(0, monthDigits)),
                                           std::stoi(dayText));
    if (day && (!latest || *day > *latest)) latest = day;
  }
  return latest;
}

}  // namespace

void GUIDateTime::UpdateIsNewDay(engine::DateTime now) {
  if (!store_.HasKey(key_daily_bonus_collect_time)) {
    isNewDay = true;  // the first start ever
    return;
  }
  const std::string stored = store_.GetString(key_daily_bonus_collect_time);
  const std::optional<engine::DateTime> last = LatestDaySpelled(stored);
  if (!last) {
    engine::LogWarning("daily gift: the stored day \"" + stored +
                       "\" is not a day; today counts as a new one");
    isNewDay = true;
    return;
  }
  // Only a later day brings a gift: a clock moved back (or to and fro between
  // two days) must not pay it again.
  const engine::DateTime today = now.Date();
  // Today carries no time of day, so a second start on the day of the last gift compares equal and
  // gives false.
  isNewDay = today > *last;
  if (today < *last)
    engine::LogWarning("daily gift: the clock shows " + DayText(today) +
                    ", before the day of the last gift (" + DayText(*last) +
                    "); no gift until a later day");
}

void GUIDateTime::MarkTaken(engine::DateTime now) {
  store_.SetString(key_daily_bonus_collect_time, DayText(now));
  isNewDay = false;
}

engine::DateTime GUIDateTime::GetLastDateTimeForKey(std::string_view key, engine::DateTime now) {
  if (store_.HasKey(key)) {
    if (auto stored = engine::DateTime::Parse(store_.GetString(key))) return *stored;
  }
  // Text that Parse rejects is overwritten here, just as a missing key is filled.
  store_.SetString(key, now.ToGeneralString());
  return now;
}

}  // namespace letterfall
