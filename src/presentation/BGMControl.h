#pragma once
// BGMControl: the background music. When it starts it makes its music
// player and plays "background_music" (looping) if music is on, then follows
// the "Music" setting it is given to follow: on starts the track from the
// beginning, off stops it (GameSetting::SettingChange in the game, which is
// made after the music, so it is handed over once it exists). It plays at the
// music level of the settings and follows its changes ("MusicVolume").
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/audio/AudioDevice.h"

namespace letterfall {

class BGMControl : public engine::Node {
 public:
  static constexpr const char* kMusicKey = "letterfall_music_setting";
  static constexpr const char* kMusicVolumeKey = "music_volume";
  static constexpr const char* kTrack = "background_music";
  using SettingSignal = engine::Signal<void(const std::string&, bool)>;

  BGMControl(engine::KeyValueStore& store, engine::AudioDevice& audio);

  // Follows the "Music" switch of `settingChange` from now on, as long as
  // this control lives.
  void Follow(SettingSignal& settingChange);
  void TryPlayBGM();
  void onMusicSettingChange(const std::string& name, bool value);
  bool IsPlaying() const { return source_ && source_->IsPlaying(); }
  float Volume() const { return source_ ? source_->Volume() : 0.0f; }

 protected:
  void OnStart() override;

 private:
  void EnsureSource();
  void PlayTrack();

  engine::KeyValueStore& store_;
  engine::AudioDevice& audio_;
  engine::Connection connection_;
  std::unique_ptr<engine::AudioSource> source_;
};

}  // namespace letterfall
