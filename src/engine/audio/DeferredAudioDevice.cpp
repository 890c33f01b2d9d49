#include "engine/audio/DeferredAudioDevice.h"

namespace engine {

namespace {

// A player whose real player is made when it is first needed; until then it
// keeps the volume it is given.
class DeferredSource : public AudioSource {
 public:
  DeferredSource(DeferredAudioDevice& device, bool music) : device_(device), music_(music) {}

  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    Real().Play(std::move(clip), loop);
  }
  void Stop() override {
    if (real_) real_->Stop();
  }
  bool IsPlaying() const override { return real_ && real_->IsPlaying(); }
  void SetVolume(float volume) override {
    volume_ = volume;
    if (real_) real_->SetVolume(volume);
  }
  float Volume() const override { return real_ ? real_->Volume() : volume_; }
  const AudioClip* Clip() const override { return real_ ? real_->Clip() : nullptr; }

 private:
  AudioSource& Real() {
    if (!real_) {
      real_ = device_.Device().CreateSource(music_);
      real_->SetVolume(volume_);
    }
    return *real_;
  }

  DeferredAudioDevice& device_;
  bool music_;
  float volume_ = 1.0f;
  std::unique_ptr<AudioSource> real_;
};

}  // namespace

DeferredAudioDevice::DeferredAudioDevice(Opener open, Opener fallback,
                                         std::function<void(const AudioDevice&)> opened)
    : fallback_(std::move(fallback)), opened_(std::move(opened)) {
  worker_ = JThread([open = std::move(open), opening = opening_] {
    opening->device = open();
    opening->done.store(true, std::memory_order_release);
  });
}

DeferredAudioDevice::~DeferredAudioDevice() {
  // An opening still under way finishes before its device is closed.
  if (worker_.joinable()) worker_.join();
}

void DeferredAudioDevice::Poll() {
  if (device_ || !opening_->done.load(std::memory_order_acquire)) return;
  if (worker_.joinable()) worker_.join();
  Take(std::move(opening_->device));
}

AudioDevice& DeferredAudioDevice::Device() {
  if (!device_) {
    if (worker_.joinable()) worker_.join();
    Take(std::move(opening_->device));
  }
  return *device_;
}

void DeferredAudioDevice::Take(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : fallback_();
  if (opened_) opened_(*device_);
}

std::shared_ptr<const AudioClip> DeferredAudioDevice::Load(std::string_view resourceName) {
  return Device().Load(resourceName);
}

std::unique_ptr<AudioSource> DeferredAudioDevice::CreateSource(bool music) {
  return std::make_unique<DeferredSource>(*this, music);
}

bool DeferredAudioDevice::IsSilent() const { return !device_ || device_->IsSilent(); }

std::vector<std::string> DeferredAudioDevice::TakePlayed() {
  return device_ ? device_->TakePlayed() : std::vector<std::string>{};
}

const std::vector<std::string>& DeferredAudioDevice::Played() const {
  return device_ ? device_->Played() : none_;
}

}  // namespace engine
