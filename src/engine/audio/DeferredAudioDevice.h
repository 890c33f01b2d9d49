#pragma once
// A sound device that opens in the background. Probing the sound system can
// take tens of milliseconds (far more on a machine without a sound card), so
// the host starts the opening on a worker thread and draws its first frames
// meanwhile. Game code uses this device at once and nothing waits for the
// opening: a clip loaded before it is a name to be loaded on the opened
// device, and a player's play before it is kept and started once the device
// is taken up (Poll, after the first frame). When the opening fails, the
// fallback device (silent) takes its place. A build without threads (the
// browser's) opens at once, as before.
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/compat/JThread.h"

namespace engine {

class DeferredAudioDevice : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  // Whether a clip's file exists, so that loading one before the opening
  // still answers null for a missing file.
  using ClipExists = std::function<bool(std::string_view resourceName)>;
  // `open` runs on a worker thread; `fallback` runs on the caller's thread
  // when `open` gave no device. `opened(device)` is told which one serves.
  DeferredAudioDevice(Opener open, Opener fallback, ClipExists exists,
                      std::function<void(const AudioDevice&)> opened = {});
  ~DeferredAudioDevice() override;

  // Takes the opened device if the opening is over, and starts what was
  // played meanwhile; never waits.
  void Poll();
  // The device that plays, waiting for the opening if need be.
  AudioDevice& Device();
  bool Opened() const { return device_ != nullptr; }

  std::shared_ptr<const AudioClip> Load(std::string_view resourceName) override;
  std::unique_ptr<AudioSource> CreateSource(bool music) override;
  bool IsSilent() const override;
  void PauseMusic(bool paused) override;
  std::vector<std::string> TakePlayed() override;
  const std::vector<std::string>& Played() const override;

  // A clip loaded before the opening, as the opened device loads it (null
  // when it has no file there); any other clip as it is.
  std::shared_ptr<const AudioClip> Resolve(std::shared_ptr<const AudioClip> clip);

  // Players made here, so that their kept plays start when the device is taken.
  class Waiting {
   public:
    virtual ~Waiting() = default;
    virtual void DeviceReady() = 0;
  };
  void Watch(Waiting* player) { waiting_.push_back(player); }
  void Unwatch(Waiting* player);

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
  ClipExists exists_;
  std::function<void(const AudioDevice&)> opened_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Waiting*> waiting_;
  std::vector<std::string> none_;
};

}  // namespace engine
