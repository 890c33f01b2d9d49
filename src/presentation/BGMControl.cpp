/*
 * Starting up and a switch to on both end in PlayTrack, which makes the player if there is none,
 * loads the clip and sets the stored level before playing, so the first sound already has the
 * right volume.
 */
#include "presentation/BGMControl.h"

#include "engine/Log.h"
#include "progress/GameSetting.h"

namespace letterfall {

BGMControl::BGMControl(engine::KeyValueStore& store, engine::AudioDevice& audio)
    : engine::Node("BGMControl"), store_(store), audio_(audio) {}

void BGMControl::OnStart() {
  EnsureSource();
  TryPlayBGM();
}

void BGMControl::Follow(SettingSignal& settingChange) {
  connection_ = settingChange.Connect(
      [this](const std::string& name, bool value) { onMusicSettingChange(name, value); });
}

void BGMControl::EnsureSource() {
  if (!source_) source_ = audio_.CreateSource(true);
}

void BGMControl::PlayTrack() {
  EnsureSource();
  auto clip = audio_.Load(std::string("SoundClip/") + kTrack);
  if (!clip) {
    engine::LogWarning("music: no clip named \"background_music\"");
    return;
  }
  source_->SetVolume(GameSetting::Level(store_, kMusicVolumeKey));
  source_->Play(clip, true);
}

void BGMControl::TryPlayBGM() {
  // A store without the key counts as music on.
  if (store_.GetInt(kMusicKey, 1) == 1) PlayTrack();
}

void BGMControl::onMusicSettingChange(const std::string& name, bool value) {
  // The bool is ignored for a volume change: the level is read back from the store, so it must be
  // saved before the signal fires.
  if (name == "MusicVolume" && source_)
    source_->SetVolume(GameSetting::Level(store_, kMusicVolumeKey));
  if (name != "Music") return;
  if (value) {
    PlayTrack();
  } else if (source_ && source_->IsPlaying()) {
    source_->Stop();
  }
}

}  // namespace letterfall
