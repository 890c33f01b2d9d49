#include "progress/GameSetting.h"

#include <algorithm>
#include <cmath>

namespace letterfall {

GameSetting::GameSetting(engine::KeyValueStore& store)
    : SingleInstance("GameSetting"), store_(store) {}

bool GameSetting::Read(std::string_view key) const {
  // Absent means on; a stored value is on only when it is exactly 1.
  return store_.GetInt(key, 1) == 1;
}

float GameSetting::Level(const engine::KeyValueStore& store, std::string_view key) {
  float level = store.GetFloat(key, 1.0f);
  if (!(level >= 0.0f)) return level < 0.0f ? 0.0f : 1.0f;  // negative, or not a number
  return std::min(level, 1.0f);
}

void GameSetting::WriteLevel(std::string_view key, const std::string& name, float level) {
  level = std::isnan(level) ? 1.0f : std::clamp(level, 0.0f, 1.0f);
  store_.SetFloat(key, level);
  SettingChange.Raise(name, level > 0.0f);
}

void GameSetting::Write(std::string_view key, const std::string& name, bool on) {
  store_.SetInt(key, on ? 1 : 0);
  SettingChange.Raise(name, on);
}

}  // namespace letterfall
