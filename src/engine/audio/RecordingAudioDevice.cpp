/*
 * Simulates sound in time only: a source keeps a clip with its start time and works out from the
 * device's clock whether it would still be sounding. Load supplies clips with a name and a length,
 * and Play reports effect starts back to the device. A source holds a reference to the device that
 * made it, so the device must outlive it.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/Resources.h"
#include "engine/audio/SoundFileInfo.h"

namespace engine {

namespace {

class RecordingSource : public AudioSource {
 public:
  RecordingSource(RecordingAudioDevice& device, bool music) : device_(device), music_(music) {}

  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    clip_ = std::move(clip);
    loop_ = loop;
    started_ = device_.Now();
    // Music is not an effect: it is not recorded.
    if (clip_ && !music_) device_.NoteStarted(clip_->Name());
  }
  void Stop() override { clip_.reset(); }
  bool IsPlaying() const override {
    if (!clip_) return false;
    // A one-shot started at 10.0 with length 1.5 plays while the clock is below 11.5; clip_ stays
    // set afterwards, so Clip() still returns it.
    return loop_ || device_.Now() < started_ + clip_->Duration();
  }
  void SetVolume(float volume) override { volume_ = volume; }
  float Volume() const override { return volume_; }
  const AudioClip* Clip() const override { return clip_.get(); }

 private:
  RecordingAudioDevice& device_;
  bool music_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  double started_ = 0;
  float volume_ = 1.0f;
};

}  // namespace

RecordingAudioDevice::RecordingAudioDevice(const Resources* resources, TimeSource now)
    : resources_(resources), now_(std::move(now)) {}

std::shared_ptr<const AudioClip> RecordingAudioDevice::Load(std::string_view resourceName) {
  std::string name = ClipName(resourceName);
  if (!resources_) return std::make_shared<AudioClip>(name, 1.0);
  std::string file = FileFor(*resources_, resourceName);
  if (file.empty()) return nullptr;
  return std::make_shared<AudioClip>(name, SoundFileInfo::Duration(file));
}

std::unique_ptr<AudioSource> RecordingAudioDevice::CreateSource(bool music) {
  return std::make_unique<RecordingSource>(*this, music);
}

}  // namespace engine
