/*
 * Puts each on/off setting and each volume through the same steps, driven by tables that pair a
 * store key and an announced name with the getter and setter. Values are also written straight
 * into the store, to see how the getters treat ones the setters would not produce. Switches and
 * volumes share the SettingChange signal, where the name tells them apart. Each row has its own
 * world and store, so settings cannot affect one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progress/GameSetting.h"

namespace letterfall {
namespace {

// The last two are pointers to member functions, called on the node as (setting->*row.read)().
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
    // Creating the node is enough to set Instance, and each row's new node has to take the place
    // of the one before.
    EXPECT_EQ(GameSetting::Instance, setting);
    std::vector<std::pair<std::string, bool>> changes;
    auto connection = setting->SettingChange.Connect(
        [&](const std::string& name, bool on) { changes.emplace_back(name, on); });

    EXPECT_TRUE((setting->*row.read)()) << row.key << " defaults to on";
    store.SetInt(row.key, 2);
    EXPECT_FALSE((setting->*row.read)()) << row.key << " is on only for exactly 1";

    (setting->*row.write)(false);
    EXPECT_EQ(store.GetInt(row.key, -1), 0);
    // Without its key the setting reads as on, so the next write changes nothing visible. A setter
    // that skipped unchanged values would leave the key missing, and the read below would give -1.
    store.DeleteKey(row.key);
    (setting->*row.write)(true);
    (setting->*row.write)(true);  // unchanged, still stored and announced
    EXPECT_EQ(store.GetInt(row.key, -1), 1);
    EXPECT_TRUE((setting->*row.read)());
    // Three setter calls, three entries. Changing the store directly, as done twice above, is not
    // announced.
    const std::vector<std::pair<std::string, bool>> expected = {
        {row.name, false}, {row.name, true}, {row.name, true}};
    EXPECT_EQ(changes, expected);
  }
}

TEST(GameSettingTest, VolumeLevelsAreFullUnlessStoredAndKeptBetweenNoneAndFull) {
  struct Row {
    const char* key;
    const char* name;
    float (GameSetting::*read)() const;
    void (GameSetting::*write)(float);
  };
  for (const Row& row : {Row{"sound_volume", "SoundVolume", &GameSetting::SoundVolume,
                             &GameSetting::SetSoundVolume},
                         Row{"music_volume", "MusicVolume", &GameSetting::MusicVolume,
                             &GameSetting::SetMusicVolume}}) {
    engine::World world;
    engine::MemoryStore store;
    auto* setting = world.Root().CreateChild<GameSetting>(store);
    std::vector<std::pair<std::string, bool>> changes;
    auto connection = setting->SettingChange.Connect(
        [&](const std::string& name, bool on) { changes.emplace_back(name, on); });
    EXPECT_FLOAT_EQ((setting->*row.read)(), 1.0f) << row.key;
    // Written past the setter, so it is the getter that must bring 7 down to 1.
    store.SetFloat(row.key, 7.0f);  // a damaged value is read within range
    EXPECT_FLOAT_EQ((setting->*row.read)(), 1.0f) << row.key;
    (setting->*row.write)(0.4f);
    EXPECT_FLOAT_EQ(store.GetFloat(row.key, -1), 0.4f);
    (setting->*row.write)(-3.0f);
    // The setter is given -3, and the level reads back as 0, the lower end of the range.
    EXPECT_FLOAT_EQ((setting->*row.read)(), 0.0f);
    // For a volume the flag says whether anything is to be heard: 0.4 gives true, and -3, which
    // counts as 0, gives false. The level itself is not passed, so a listener has to read it from
    // the setting.
    const std::vector<std::pair<std::string, bool>> expected = {{row.name, true},
                                                                {row.name, false}};
    EXPECT_EQ(changes, expected);
  }
}

}  // namespace
}  // namespace letterfall
