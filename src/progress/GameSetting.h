#pragma once
// GameSetting: the player's three on/off settings (sound, music, reminder
// notifications), kept in the key-value store as 1 or 0 and read as on unless
// the stored value says otherwise, and the volume levels of sound and music
// (0 to 1, full unless stored otherwise). Every write is stored and
// announced, even one that keeps the value. One instance for the whole run, registered as
// GameSetting::Instance; it does not own the store.
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameSetting : public engine::SingleInstance<GameSetting> {
 public:
  static constexpr std::string_view kSoundKey = "letterfall_sound_setting";
  static constexpr std::string_view kMusicKey = "letterfall_music_setting";
  static constexpr std::string_view kNotificationKey = "notification_setting";
  static constexpr std::string_view kSoundVolumeKey = "sound_volume";
  static constexpr std::string_view kMusicVolumeKey = "music_volume";

  explicit GameSetting(engine::KeyValueStore& store);
  GameSetting(const GameSetting&) = delete;
  GameSetting& operator=(const GameSetting&) = delete;

  // (setting name, new value): "Sound", "Music" or "Notification"; for a
  // volume, "SoundVolume" or "MusicVolume" and whether the level is above 0.
  engine::Signal<void(const std::string&, bool)> SettingChange;

  bool SoundOn() const { return Read(kSoundKey); }
  void SetSoundOn(bool on) { Write(kSoundKey, "Sound", on); }
  bool MusicOn() const { return Read(kMusicKey); }
  void SetMusicOn(bool on) { Write(kMusicKey, "Music", on); }
  bool NotificationOn() const { return Read(kNotificationKey); }
  void SetNotificationOn(bool on) { Write(kNotificationKey, "Notification", on); }
  float SoundVolume() const { return ReadLevel(kSoundVolumeKey); }
  void SetSoundVolume(float level) { WriteLevel(kSoundVolumeKey, "SoundVolume", level); }
  float MusicVolume() const { return ReadLevel(kMusicVolumeKey); }
  void SetMusicVolume(float level) { WriteLevel(kMusicVolumeKey, "MusicVolume", level); }
  // A stored level as the game uses it: 0 to 1, full when absent or unreadable.
  static float Level(const engine::KeyValueStore& store, std::string_view key);

 private:
  bool Read(std::string_view key) const;
  void Write(std::string_view key, const std::string& name, bool on);
  float ReadLevel(std::string_view key) const { return Level(store_, key); }
  void WriteLevel(std::string_view key, const std::string& name, float level);

  engine::KeyValueStore& store_;
};

}  // namespace letterfall
