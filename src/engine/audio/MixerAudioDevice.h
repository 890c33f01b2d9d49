#pragma once
// Real sound through SDL2_mixer: effects are decoded chunks, each player
// holds its own mixer channel; music players stream with Mix_Music (one
// plays at a time). Open() fails, with the reason, when no audio device
// can be opened, and the host falls back to RecordingAudioDevice.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
 public:
  static std::unique_ptr<MixerAudioDevice> Open(const Resources& resources, std::string* error);
  ~MixerAudioDevice() override;

  std::shared_ptr<const AudioClip> Load(std::string_view resourceName) override;
  std::unique_ptr<AudioSource> CreateSource(bool music) override;
  bool IsSilent() const override { return false; }
  void PauseMusic(bool paused) override;

  int AllocateChannel();
  void NoteStarted(const std::string& name) { RecordPlay(name); }

 private:
  explicit MixerAudioDevice(const Resources& resources) : resources_(resources) {}
  const Resources& resources_;
  int channels_ = 0;
};

}  // namespace engine
