#include "progress/GameSetting.h"

namespace letterfall {

GameSetting::GameSetting(engine::KeyValueStore& store)
    : SingleInstance("GameSetting"), store_(store) {}

bool GameSetting::Read(std::string_view key) const {
  // Absent means on; a stored value is on only when it is exactly 1.
  return store_.GetInt(key, 1) == 1;
}

void GameSetting::Write(std::string_view key, const std::string& name, bool on) {
  store_.SetInt(key, on ? 1 : 0);
  SettingChange.Raise(name, on);
}

}  // namespace letterfall
