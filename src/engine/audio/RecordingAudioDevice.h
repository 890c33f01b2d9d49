#pragma once
// The silent audio device: plays nothing, records every clip started, and
// keeps each player "playing" for the clip's length on the given clock
// (the game's virtual time), so code that waits for a free player behaves
// as with real sound. Used headless, in tests, and when no sound device opens.
#include <functional>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
 public:
  using TimeSource = std::function<double()>;
  // Without `resources` every name loads as a one-second clip (unit tests).
  RecordingAudioDevice(const Resources* resources, TimeSource now);

  std::shared_ptr<const AudioClip> Load(std::string_view resourceName) override;
  std::unique_ptr<AudioSource> CreateSource(bool music) override;
  bool IsSilent() const override { return true; }

  double Now() const { return now_ ? now_() : 0.0; }
  void NoteStarted(const std::string& name) { RecordPlay(name); }

 private:
  const Resources* resources_;
  TimeSource now_;
};

}  // namespace engine
