#pragma once
// Playing the game's named sound clips, without SDL in the interface so
// game code can use it. Clips are resources: "SoundClip/<name>" is the file
// sounds/<name>.ogg (or .wav) of the resources folder. Sources are players:
// one clip at a time, looping or not, with a volume.
//
// Every device records the names of the effects started (not the music),
// in order, so the script driver can report them. Two devices: MixerAudioDevice (SDL2_mixer,
// real sound) and RecordingAudioDevice (silent; used headless and wherever
// no audio device opens). Owned by the host; Current() is the host's device.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class AudioClip {
 public:
  AudioClip(std::string name, double duration) : name_(std::move(name)), duration_(duration) {}
  virtual ~AudioClip() = default;
  // The effect name ("click"), the last part of the resource name.
  const std::string& Name() const { return name_; }
  double Duration() const { return duration_; }

 private:
  std::string name_;
  double duration_;
};

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Starts the clip from its beginning, replacing what was playing.
  virtual void Play(std::shared_ptr<const AudioClip> clip, bool loop = false) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetVolume(float volume) = 0;  // 0..1
  virtual float Volume() const = 0;
  virtual const AudioClip* Clip() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The clip of a resource name ("SoundClip/click"); null when there is no file.
  virtual std::shared_ptr<const AudioClip> Load(std::string_view resourceName) = 0;
  // A new player. `music` players stream (one at a time plays).
  virtual std::unique_ptr<AudioSource> CreateSource(bool music = false) = 0;
  virtual bool IsSilent() const = 0;
  // Holds the music where it is (a minimised window) and lets it go on again.
  virtual void PauseMusic(bool paused) { musicPaused_ = paused; }
  bool MusicPaused() const { return musicPaused_; }

  // Names of the effects started since the last call, in order (music players are not recorded).
  virtual std::vector<std::string> TakePlayed();
  virtual const std::vector<std::string>& Played() const { return played_; }

  static AudioDevice* Current() { return current_; }
  static void SetCurrent(AudioDevice* device) { current_ = device; }

  // The sound file for a resource name, trying "SoundClip/<n>" as "sounds/<n>".
  static std::string FileFor(const Resources& resources, std::string_view resourceName);
  static std::string ClipName(std::string_view resourceName);

 protected:
  void RecordPlay(const std::string& name) { played_.push_back(name); }

 private:
  std::vector<std::string> played_;
  bool musicPaused_ = false;
  static inline AudioDevice* current_ = nullptr;
};

}  // namespace engine
