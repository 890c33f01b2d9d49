#pragma once
// A sound device that opens in the background. Probing the sound system can
// take tens of milliseconds (far more on a machine without a sound card), so
// the host starts the opening on a worker thread and draws its first frames
// meanwhile. Game code gets players and clips from this device at once:
// players wait to be real until they are first played, and only playing (or
// loading a clip) before the opening is over waits for it. When the opening
// fails, the fallback device (silent) takes its place. A build without
// threads (the browser's) opens at once, as before.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/compat/JThread.h"

namespace engine {

class DeferredAudioDevice : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  // `open` runs on a worker thread; `fallback` runs on the caller's thread
  // when `open` gave no device. `opened(device)` is told which one serves.
  DeferredAudioDevice(Opener open, Opener fallback,
                      std::function<void(const AudioDevice&)> opened = {});
  ~DeferredAudioDevice() override;

  // Takes the opened device if the opening is over; never waits.
  void Poll();
  // The device that plays, waiting for the opening if need be.
  AudioDevice& Device();
  bool Opened() const { return device_ != nullptr; }

  std::shared_ptr<const AudioClip> Load(std::string_view resourceName) override;
  std::unique_ptr<AudioSource> CreateSource(bool music) override;
  bool IsSilent() const override;
  std::vector<std::string> TakePlayed() override;
  const std::vector<std::string>& Played() const override;

 private:
  void Take(std::unique_ptr<AudioDevice> device);

  // Written by the worker; `done` is set last, after `device`.
  struct Opening {
    std::unique_ptr<AudioDevice> device;
    std::atomic<bool> done{false};
  };
  std::shared_ptr<Opening> opening_ = std::make_shared<Opening>();
  JThread worker_;  // joined before anything is closed
  Opener fallback_;
  std::function<void(const AudioDevice&)> opened_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<std::string> none_;
};

}  // namespace engine
