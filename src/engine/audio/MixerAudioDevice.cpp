/*
 * Plays clips through SDL2_mixer, effects on numbered mixer channels and music on the library's
 * single music stream. Opening sets up the SDL audio subsystem and the mixer, and the destructor
 * takes them down in reverse order. Loading yields a clip that holds a path and a duration; the
 * file is decoded when a player first plays it. Effect players report each start to the device's
 * record, while music players share one static owner pointer that says whose music the stream
 * carries.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/SoundFileInfo.h"

namespace engine {

namespace {

class MixerClip : public AudioClip {
 public:
  // Nothing is opened here, so a file that cannot be decoded shows up at the first play.
  MixerClip(std::string name, double duration, std::string path)
      : AudioClip(std::move(name), duration), path_(std::move(path)) {}
  ~MixerClip() override {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  Mix_Chunk* Chunk() const {
    if (!chunk_ && !failed_) {
      chunk_ = Mix_LoadWAV(path_.c_str());
      if (!chunk_) Fail();
    }
    return chunk_;
  }
  Mix_Music* Music() const {
    if (!music_ && !failed_) {
      music_ = Mix_LoadMUS(path_.c_str());
      if (!music_) Fail();
    }
    return music_;
  }

 private:
  // The failure is remembered, so a bad file is tried and logged once, however often it is played.
  // Both forms share the flag.
  void Fail() const {
    failed_ = true;
    LogWarning("audio: cannot decode " + path_ + ": " + Mix_GetError());
  }
  std::string path_;
  // Mutable because players hold clips as pointers to const, yet the first play fills these in.
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable Mix_Music* music_ = nullptr;
  mutable bool failed_ = false;
};

// Clamping keeps negative values from the mixer, which takes -1 as a query and not as a level.
// With a maximum of 128, 0.5 gives 64 and 1.7 gives 128.
int Level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class ChannelSource : public AudioSource {
 public:
  ChannelSource(MixerAudioDevice& device, int channel) : device_(device), channel_(channel) {}
  ~ChannelSource() override { Stop(); }
  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    // The channel is halted before the old clip is released, since dropping the last reference
    // frees its chunk.
    Stop();
    clip_ = std::move(clip);
    auto* mixer = dynamic_cast<const MixerClip*>(clip_.get());
    if (!mixer) return;
    // Recorded before decoding, so a clip whose file fails to decode still counts as started.
    device_.NoteStarted(clip_->Name());
    if (Mix_Chunk* chunk = mixer->Chunk()) {
      Mix_Volume(channel_, Level(volume_));
      // This argument counts repeats, so 0 plays once; for music it counts plays, so once is 1. In
      // both, -1 loops without end.
      Mix_PlayChannel(channel_, chunk, loop ? -1 : 0);
    }
  }
  void Stop() override {
    if (Mix_Playing(channel_)) Mix_HaltChannel(channel_);
  }
  bool IsPlaying() const override { return clip_ && Mix_Playing(channel_) != 0; }
  void SetVolume(float volume) override {
    volume_ = volume;
    Mix_Volume(channel_, Level(volume));
  }
  float Volume() const override { return volume_; }
  const AudioClip* Clip() const override { return clip_.get(); }

 private:
  MixerAudioDevice& device_;
  int channel_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
};

class MusicSource : public AudioSource {
 public:
  explicit MusicSource(MixerAudioDevice& device) : device_(device) {}
  ~MusicSource() override { Stop(); }
  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    Stop();
    clip_ = std::move(clip);
    auto* mixer = dynamic_cast<const MixerClip*>(clip_.get());
    if (!mixer) return;
    // Music is not an effect: it is not recorded.
    if (Mix_Music* music = mixer->Music()) {
      Mix_VolumeMusic(Level(volume_));
      Mix_PlayMusic(music, loop ? -1 : 1);
      owner_ = this;
    }
  }
  void Stop() override {
    // Another player may have taken the stream since; then this one must not halt music that isn't
    // its own.
    if (owner_ == this) {
      Mix_HaltMusic();
      owner_ = nullptr;
    }
  }
  bool IsPlaying() const override { return owner_ == this && Mix_PlayingMusic() != 0; }
  void SetVolume(float volume) override {
    volume_ = volume;
    // A player without the stream just stores its volume, which Play applies when it takes over.
    if (owner_ == this) Mix_VolumeMusic(Level(volume));
  }
  float Volume() const override { return volume_; }
  const AudioClip* Clip() const override { return clip_.get(); }

 private:
  static inline MusicSource* owner_ = nullptr;  // the player whose music is on
  MixerAudioDevice& device_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
};

}  // namespace

namespace {

// The sound libraries below SDL (ALSA above all) print their probing to
// stderr when a machine has no sound card; the caller logs one line instead.
class QuietStderr {
 public:
  // Redirects the descriptor itself, so output from C libraries is caught too. Flushing first lets
  // text already buffered reach the real stderr.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const Resources& resources,
                                                         std::string* error) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The reason is read before the cleanup calls, which could replace it.
    if (error) *error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(resources));
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::AllocateChannel() {
  int channel = channels_++;
  // Passing -1 asks for the count without changing it. With 16 channels, the 17th player gets
  // channel 16 and the pool grows to 25, leaving spare room for the next ones.
  if (channels_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channels_ + 8);
  return channel;
}

std::shared_ptr<const AudioClip> MixerAudioDevice::Load(std::string_view resourceName) {
  std::string file = FileFor(resources_, resourceName);
  if (file.empty()) return nullptr;
  return std::make_shared<MixerClip>(ClipName(resourceName), SoundFileInfo::Duration(file), file);
}

std::unique_ptr<AudioSource> MixerAudioDevice::CreateSource(bool music) {
  if (music) return std::make_unique<MusicSource>(*this);
  return std::make_unique<ChannelSource>(*this, AllocateChannel());
}

void MixerAudioDevice::PauseMusic(bool paused) {
  // The base class keeps the flag that MusicPaused() reports; effect channels play on.
  AudioDevice::PauseMusic(paused);
  if (paused)
    Mix_PauseMusic();
  else
    Mix_ResumeMusic();
}

}  // namespace engine
