// The window's sound device opens on a worker thread: nothing waits for it.
// Players made before it is open keep their volume and their last play,
// which starts on the opened device once it is taken up; clips loaded
// meanwhile load there, once; a failed opening falls back to the silent
// device.
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> Recording() {
  return std::make_unique<RecordingAudioDevice>(nullptr, [] { return 0.0; });
}

bool NotMissing(std::string_view name) { return name != "SoundClip/missing"; }

TEST(DeferredAudioDevice, PlaysAskedForBeforeTheOpeningStartOnTheOpenedDevice) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  int fallbacks = 0;
  const AudioDevice* told = nullptr;
  DeferredAudioDevice audio(
      [released] {
        released.wait();
        return Recording();
      },
      [&] {
        ++fallbacks;
        return Recording();
      },
      NotMissing, [&](const AudioDevice& device) { told = &device; });

  // The opening is held back: none of this may wait for it.
  auto effects = audio.CreateSource(false);
  auto music = audio.CreateSource(true);
  auto stopped = audio.CreateSource(false);
  effects->SetVolume(0.4f);
  auto click = audio.Load("SoundClip/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(audio.Load("SoundClip/missing"), nullptr) << "a missing file answers null at once";
  effects->Play(click);
  music->Play(audio.Load("SoundClip/theme"), true);
  audio.PauseMusic(true);  // the window was minimised while the device opened
  stopped->Play(click);
  stopped->Stop();
  audio.Poll();
  EXPECT_FALSE(audio.Opened());
  EXPECT_TRUE(effects->IsPlaying()) << "kept for the opened device";
  EXPECT_FALSE(stopped->IsPlaying());
  EXPECT_FLOAT_EQ(effects->Volume(), 0.4f);
  EXPECT_TRUE(audio.TakePlayed().empty());

  release.set_value();
  audio.Device();  // waits for the opening, as Poll does not
  ASSERT_TRUE(audio.Opened());
  EXPECT_EQ(told, &audio.Device());
  EXPECT_TRUE(effects->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(audio.Device().MusicPaused()) << "the pause reaches the opened device";
  audio.PauseMusic(false);
  EXPECT_FALSE(audio.Device().MusicPaused());
  EXPECT_FALSE(stopped->IsPlaying());
  EXPECT_FLOAT_EQ(effects->Volume(), 0.4f);
  ASSERT_NE(effects->Clip(), nullptr);
  EXPECT_EQ(effects->Clip()->Name(), "click");
  EXPECT_EQ(audio.TakePlayed(), std::vector<std::string>{"click"});  // music is no effect

  // The clip loaded before the opening is loaded on the device once.
  const AudioClip* loaded = effects->Clip();
  effects->Play(click);
  EXPECT_EQ(effects->Clip(), loaded);
  EXPECT_EQ(audio.TakePlayed(), std::vector<std::string>{"click"});
  EXPECT_EQ(fallbacks, 0);
}

TEST(DeferredAudioDevice, AFailedOpeningFallsBackToTheSilentDevice) {
  int fallbacks = 0;
  DeferredAudioDevice audio([] { return std::unique_ptr<AudioDevice>(); },
                            [&] {
                              ++fallbacks;
                              return Recording();
                            },
                            NotMissing);
  auto effects = audio.CreateSource(false);
  effects->Play(audio.Load("SoundClip/click"));
  audio.Device();
  EXPECT_EQ(fallbacks, 1);
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_EQ(audio.Played(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace engine
