#include "engine/audio/DeferredAudioDevice.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// A clip loaded before the device was open: its resource name, loaded on
// the opened device when it is first played and kept (callers cache clips,
// and a clip decodes its file once).
class PendingClip : public AudioClip {
 public:
  explicit PendingClip(std::string_view resourceName)
      : AudioClip(AudioDevice::ClipName(resourceName), 0.0), resourceName_(resourceName) {}

  std::shared_ptr<const AudioClip> On(AudioDevice& device) const {
    if (!loaded_) {
      loaded_ = true;
      clip_ = device.Load(resourceName_);
    }
    return clip_;
  }

 private:
  std::string resourceName_;
  mutable bool loaded_ = false;
  mutable std::shared_ptr<const AudioClip> clip_;
};

// A player whose real player is made once the device is open; until then it
// keeps its volume and the last play asked of it.
class DeferredSource : public AudioSource, public DeferredAudioDevice::Waiting {
 public:
  DeferredSource(DeferredAudioDevice& device, bool music) : device_(device), music_(music) {
    if (!device_.Opened()) device_.Watch(this);
  }
  ~DeferredSource() override { device_.Unwatch(this); }

  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    if (!device_.Opened()) {
      kept_ = {std::move(clip), loop};
      return;
    }
    if (auto real = device_.Resolve(std::move(clip))) Real().Play(std::move(real), loop);
  }
  void Stop() override {
    kept_ = {};
    if (real_) real_->Stop();
  }
  bool IsPlaying() const override { return real_ ? real_->IsPlaying() : kept_.clip != nullptr; }
  void SetVolume(float volume) override {
    volume_ = volume;
    if (real_) real_->SetVolume(volume);
  }
  float Volume() const override { return real_ ? real_->Volume() : volume_; }
  const AudioClip* Clip() const override { return real_ ? real_->Clip() : kept_.clip.get(); }

  void DeviceReady() override {
    Kept kept = std::move(kept_);
    kept_ = {};
    if (kept.clip) Play(std::move(kept.clip), kept.loop);
  }

 private:
  AudioSource& Real() {
    if (!real_) {
      real_ = device_.Device().CreateSource(music_);
      real_->SetVolume(volume_);
    }
    return *real_;
  }

  struct Kept {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
  };
  DeferredAudioDevice& device_;
  bool music_;
  float volume_ = 1.0f;
  Kept kept_;
  std::unique_ptr<AudioSource> real_;
};

}  // namespace

DeferredAudioDevice::DeferredAudioDevice(Opener open, Opener fallback, ClipExists exists,
                                         std::function<void(const AudioDevice&)> opened)
    : fallback_(std::move(fallback)), exists_(std::move(exists)), opened_(std::move(opened)) {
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

void DeferredAudioDevice::PauseMusic(bool paused) {
  AudioDevice::PauseMusic(paused);
  if (device_) device_->PauseMusic(paused);
}

void DeferredAudioDevice::Take(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : fallback_();
  if (opened_) opened_(*device_);
  if (MusicPaused()) device_->PauseMusic(true);
  // Starting a kept play touches no player but its own; the list is taken
  // whole, as players made from now on need no watching.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (Waiting* player : waiting) player->DeviceReady();
}

void DeferredAudioDevice::Unwatch(Waiting* player) {
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), player), waiting_.end());
}

std::shared_ptr<const AudioClip> DeferredAudioDevice::Load(std::string_view resourceName) {
  if (device_) return device_->Load(resourceName);
  if (exists_ && !exists_(resourceName)) return nullptr;
  return std::make_shared<PendingClip>(resourceName);
}

std::shared_ptr<const AudioClip> DeferredAudioDevice::Resolve(
    std::shared_ptr<const AudioClip> clip) {
  if (auto pending = std::dynamic_pointer_cast<const PendingClip>(clip))
    return pending->On(Device());
  return clip;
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
