#include "daily/GUIDateTime.h"

#include <cstdio>

namespace letterfall {

GUIDateTime::GUIDateTime(engine::KeyValueStore& store, engine::DateTime now) : store_(store) {
  Instance = this;
  UpdateIsNewDay(now);
}

GUIDateTime::~GUIDateTime() {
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

void GUIDateTime::UpdateIsNewDay(engine::DateTime now) {
  if (!store_.HasKey(key_daily_bonus_collect_time)) {
    isNewDay = true;  // the first start ever
    return;
  }
  const std::string stored = store_.GetString(key_daily_bonus_collect_time);
  // An unpadded day written by an older version is understood as well; it can
  // only be mistaken for a day it collides with until the next gift is paid.
  isNewDay = stored != DayText(now) && stored != LegacyDayText(now);
}

void GUIDateTime::MarkTaken(engine::DateTime now) {
  store_.SetString(key_daily_bonus_collect_time, DayText(now));
  isNewDay = false;
}

engine::DateTime GUIDateTime::GetLastDateTimeForKey(std::string_view key, engine::DateTime now) {
  if (store_.HasKey(key)) {
    if (auto stored = engine::DateTime::Parse(store_.GetString(key))) return *stored;
  }
  store_.SetString(key, now.ToGeneralString());
  return now;
}

}  // namespace letterfall
