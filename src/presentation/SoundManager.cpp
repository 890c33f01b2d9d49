/*
 * Looks up clips by name, caches them and plays them on one of two sources. The on/off setting and
 * the level are read from the store at each play, so a change counts from the next sound on.
 */
#include "presentation/SoundManager.h"

#include "engine/Log.h"
#include "progress/GameSetting.h"

namespace letterfall {

SoundManager::SoundManager(engine::KeyValueStore& store, engine::AudioDevice& audio)
    : engine::SingleInstance<SoundManager>("SoundManager"),
      store_(store),
      audio_(audio),
      effectPlayer_(audio.CreateSource(false)) {
  effectPlayer_->SetVolume(kEffectVolume);
}

// A missing key counts as on; any stored value but 1 is off.
bool SoundManager::SoundOn() const { return store_.GetInt(kSoundKey, 1) == 1; }

float SoundManager::SoundLevel() const { return GameSetting::Level(store_, kSoundVolumeKey); }

std::shared_ptr<const engine::AudioClip> SoundManager::loadSoundClip(const std::string& name) {
  auto clip = audio_.Load("SoundClip/" + name);
  if (!clip) engine::LogWarning("sound: no clip named \"" + name + "\"");
  return clip;
}

std::shared_ptr<const engine::AudioClip> SoundManager::clipForName(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  // A missing clip is cached too, so it is reported once.
  return clips_[name] = loadSoundClip(name);
}

// The volume is set anew each time: at level 0.5 it is 0.6 * 0.5 = 0.3.
void SoundManager::PlayAudioEffect(const std::string& name, bool loop) {
  if (!SoundOn()) return;
  if (auto clip = clipForName(name)) {
    effectPlayer_->SetVolume(kEffectVolume * SoundLevel());
    effectPlayer_->Play(clip, loop);
  }
}

void SoundManager::StopAudioEffect() { effectPlayer_->Stop(); }

void SoundManager::PlayUIAudio(const std::string& name) {
  if (!SoundOn()) return;
  auto clip = clipForName(name);
  if (!clip) return;
  if (!uiPlayer_) {
    uiPlayer_ = audio_.CreateSource(false);
  }
  uiPlayer_->SetVolume(SoundLevel());
  uiPlayer_->Play(clip, false);
}

// Clicks go through PlayAudioEffect, so they use the effect player and its 0.6 factor, not the
// player of PlayUIAudio. Five kinds share two clips.
void SoundManager::PlayUISoundEffect(UIAFX type) {
  if (!SoundOn()) return;
  switch (type) {
    case UIAFX::buy_click:
    case UIAFX::close_click:
    case UIAFX::ui_click:
      PlayAudioEffect("click");
      break;
    case UIAFX::play_click:
    case UIAFX::next_click:
      PlayAudioEffect("play");
      break;
  }
}

}  // namespace letterfall
