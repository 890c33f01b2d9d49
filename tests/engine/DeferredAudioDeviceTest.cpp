// The window's sound device opens on a worker thread: players made before
// it is open keep their volume and play on the opened device, nothing waits
// for the opening until a sound is played, and a failed opening falls back
// to the silent device.
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> Recording() {
  return std::make_unique<RecordingAudioDevice>(nullptr, [] { return 0.0; });
}

TEST(DeferredAudioDevice, PlayersMadeBeforeTheOpeningPlayOnTheOpenedDevice) {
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
      [&](const AudioDevice& device) { told = &device; });

  // The opening is held back: none of this may wait for it.
  auto effects = audio.CreateSource(false);
  auto music = audio.CreateSource(true);
  effects->SetVolume(0.4f);
  effects->Stop();
  audio.Poll();
  EXPECT_FALSE(audio.Opened());
  EXPECT_FALSE(effects->IsPlaying());
  EXPECT_FLOAT_EQ(effects->Volume(), 0.4f);
  EXPECT_TRUE(audio.TakePlayed().empty());

  release.set_value();
  auto clip = audio.Load("SoundClip/click");  // waits for the opening
  ASSERT_TRUE(audio.Opened());
  EXPECT_EQ(told, &audio.Device());
  effects->Play(clip);
  music->Play(audio.Load("SoundClip/theme"), true);
  EXPECT_TRUE(effects->IsPlaying());
  EXPECT_FLOAT_EQ(effects->Volume(), 0.4f);
  ASSERT_NE(effects->Clip(), nullptr);
  EXPECT_EQ(effects->Clip()->Name(), "click");
  EXPECT_EQ(audio.TakePlayed(), std::vector<std::string>{"click"});  // music is no effect
  EXPECT_EQ(fallbacks, 0);
}

TEST(DeferredAudioDevice, AFailedOpeningFallsBackToTheSilentDevice) {
  int fallbacks = 0;
  DeferredAudioDevice audio([] { return std::unique_ptr<AudioDevice>(); },
                            [&] {
                              ++fallbacks;
                              return Recording();
                            });
  auto effects = audio.CreateSource(false);
  effects->Play(audio.Load("SoundClip/click"));
  EXPECT_EQ(fallbacks, 1);
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_EQ(audio.Played(), std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace engine
