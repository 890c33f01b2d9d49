#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progress/GameSetting.h"

namespace letterfall {
namespace {

struct SettingRow {
  const char* key;
  const char* name;
  bool (GameSetting::*read)() const;
  void (GameSetting::*write)(bool);
};

TEST(GameSettingTest, EachSettingReadsOnUnlessStoredOtherwiseAndAnnouncesEveryWrite) {
  const std::vector<SettingRow> rows = {
      {"letterfall_sound_setting", "Sound", &GameSetting::SoundOn, &GameSetting::SetSoundOn},
      {"letterfall_music_setting", "Music", &GameSetting::MusicOn, &GameSetting::SetMusicOn},
      {"notification_setting", "Notification", &GameSetting::NotificationOn,
       &GameSetting::SetNotificationOn},
  };
  for (const SettingRow& row : rows) {
    engine::World world;
    engine::MemoryStore store;
    auto* setting = world.Root().CreateChild<GameSetting>(store);
    EXPECT_EQ(GameSetting::Instance, setting);
    std::vector<std::pair<std::string, bool>> changes;
    auto connection = setting->SettingChange.Connect(
        [&](const std::string& name, bool on) { changes.emplace_back(name, on); });

    EXPECT_TRUE((setting->*row.read)()) << row.key << " defaults to on";
    store.SetInt(row.key, 2);
    EXPECT_FALSE((setting->*row.read)()) << row.key << " is on only for exactly 1";

    (setting->*row.write)(false);
    EXPECT_EQ(store.GetInt(row.key, -1), 0);
    store.DeleteKey(row.key);
    (setting->*row.write)(true);
    (setting->*row.write)(true);  // unchanged, still stored and announced
    EXPECT_EQ(store.GetInt(row.key, -1), 1);
    EXPECT_TRUE((setting->*row.read)());
    const std::vector<std::pair<std::string, bool>> expected = {
        {row.name, false}, {row.name, true}, {row.name, true}};
    EXPECT_EQ(changes, expected);
  }
}

}  // namespace
}  // namespace letterfall
