// The settings' reset forgets the progress of every language and keeps
// what the player chose: the switches and levels, the language, the window.
#include <gtest/gtest.h>

#include "engine/MemoryStore.h"
#include "progress/GameSetting.h"
#include "progress/ProgressReset.h"

namespace letterfall {
namespace {

TEST(ProgressReset, ForgetsProgressAndKeepsTheSettings) {
  engine::MemoryStore store;
  store.SetInt("current_unlock_level", 40);
  store.SetFloat("player_own_coins", 900);
  store.SetInt("current_unlock_level_de", 12);
  store.SetString("daily_save", "{\"stars\": 3}");
  store.SetInt(GameSetting::kMusicKey, 0);
  store.SetFloat(GameSetting::kSoundVolumeKey, 0.3f);
  store.SetInt("language", 1);
  store.SetString("desktop_window", "10,20,800,600");
  ProgressReset::ForgetProgress(store);
  for (const char* key :
       {"current_unlock_level", "player_own_coins", "current_unlock_level_de", "daily_save"})
    EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetInt(GameSetting::kMusicKey, 1), 0);
  EXPECT_FLOAT_EQ(store.GetFloat(GameSetting::kSoundVolumeKey), 0.3f);
  EXPECT_EQ(store.GetInt("language"), 1);
  EXPECT_EQ(store.GetString("desktop_window"), "10,20,800,600");
  EXPECT_FALSE(store.HasKey(GameSetting::kSoundKey)) << "an absent setting stays absent";
}

}  // namespace
}  // namespace letterfall
