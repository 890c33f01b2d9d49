#pragma once
// SoundManager: plays the game's named sound clips ("SoundClip/" + name) for
// the whole run, one effect at a time on the effect player (volume 0.6) and
// interface sounds on a second player made on first use (volume 1), both
// scaled by the sound level of the settings at each play. Nothing plays while
// sound is switched off in the settings. Clips are loaded on
// first use and cached. Registered as SoundManager::Instance; it does not
// own the store or the audio device.
#include <map>
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/SingleInstance.h"
#include "engine/audio/AudioDevice.h"
#include "presentation/UIAFX.h"

namespace letterfall {

class SoundManager : public engine::SingleInstance<SoundManager> {
 public:
  static constexpr const char* kSoundKey = "letterfall_sound_setting";
  static constexpr const char* kSoundVolumeKey = "sound_volume";
  static constexpr float kEffectVolume = 0.6f;

  SoundManager(engine::KeyValueStore& store, engine::AudioDevice& audio);

  void PlayAudioEffect(const std::string& name, bool loop = false);
  void StopAudioEffect();
  void PlayUISoundEffect(UIAFX type);
  void PlayUIAudio(const std::string& name);
  // The cached clip, loaded on first use; null when there is no such sound.
  std::shared_ptr<const engine::AudioClip> clipForName(const std::string& name);
  std::shared_ptr<const engine::AudioClip> loadSoundClip(const std::string& name);

  bool SoundOn() const;
  float SoundLevel() const;  // 0 to 1
  engine::AudioSource& EffectPlayer() { return *effectPlayer_; }

 private:
  engine::KeyValueStore& store_;
  engine::AudioDevice& audio_;
  std::unique_ptr<engine::AudioSource> effectPlayer_;
  std::unique_ptr<engine::AudioSource> uiPlayer_;
  std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips_;
};

}  // namespace letterfall
