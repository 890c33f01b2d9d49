// Sound: the shipped sound set (every name the game plays exists, decodes,
// is short and unclipped, the letter sounds climb), SoundManager's switch
// and players, the music control and the button click sounds.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/RoundedRect.h"
#include "engine/Signal.h"
#include "engine/World.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "presentation/AFXButton.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"

namespace letterfall {
namespace {

constexpr int kLetterSounds = 16;

// Returns 46 names: 14 single effects and a letter and unletter sound for each of the 16 steps. A
// new effect has to be added here to be covered by the asset tests.
std::vector<std::string> EffectNames() {
  std::vector<std::string> names = {"word_right", "word_already", "word_bonus", "word_wrong",
                                    "win",        "hint",         "shuffle",    "click",
                                    "play",       "welldone",     "coin",       "coin_done",
                                    "coins_fly",  "collect"};
  for (int n = 1; n <= kLetterSounds; ++n) {
    names.push_back("letter" + std::to_string(n));
    names.push_back("unletter" + std::to_string(n));
  }
  return names;
}

// Reads the sounds from the source tree's assets folder, so the tests see the real files.
engine::Resources Assets() {
  return engine::Resources(std::string(LETTERFALL_SOURCE_DIR) + "/assets");
}

TEST(SoundAssets, EveryEffectExistsShortAndLoadsOnTheSilentDevice) {
  engine::Resources resources = Assets();
  // Nothing is played in this test, so a clock that stands at 0 is enough.
  engine::RecordingAudioDevice audio(&resources, [] { return 0.0; });
  for (const std::string& name : EffectNames()) {
    auto clip = audio.Load("SoundClip/" + name);
    // Has to be an ASSERT, because the clip is dereferenced on the next lines.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_GT(clip->Duration(), 0.04) << name;
    EXPECT_LT(clip->Duration(), 2.5) << name;
  }
  auto music = audio.Load("SoundClip/background_music");
  ASSERT_NE(music, nullptr);
  EXPECT_GT(music->Duration(), 10.0);
  // An unknown name gives null and not an empty clip; without this check the loop above would
  // prove little.
  EXPECT_EQ(audio.Load("SoundClip/no_such_sound"), nullptr);
}

// Decodes with SDL2_mixer on SDL's dummy audio driver (no sound device needed).
class DecodedSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before SDL_InitSubSystem, which picks the driver from this variable. The last
    // argument replaces a value already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Mix_LoadWAV converts to the format opened here. Decode() and the pitch formula rely on it
    // being 44100 Hz, signed 16-bit and mono.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the mixer's device is closed before the audio subsystem it
    // runs on.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Samples of a sound, mono 16-bit at 44.1 kHz.
  std::vector<int16_t> Decode(const std::string& name) {
    engine::Resources resources = Assets();
    std::string file = engine::AudioDevice::FileFor(resources, "SoundClip/" + name);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    // A sound that can't be loaded comes back as an empty vector, which the caller has to check.
    if (!chunk) return {};
    auto* data = reinterpret_cast<int16_t*>(chunk->abuf);
    // alen counts bytes and a sample takes two, hence the halving. The samples are copied because
    // Mix_FreeChunk releases the buffer behind data.
    std::vector<int16_t> samples(data, data + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return samples;
  }
};

TEST_F(DecodedSounds, EffectsDecodeUnclippedAndLetterSoundsRiseInPitch) {
  for (const std::string& name : EffectNames()) {
    std::vector<int16_t> samples = Decode(name);
    ASSERT_FALSE(samples.empty()) << name;
    int peak = 0;
    // Taken as int, since the lowest 16-bit sample, -32768, has no positive 16-bit counterpart.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32000) << name << " clips";
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
  }
  // Pitch by zero crossings over the loud first part of each letter sound.
  double previous = 0;
  for (int n = 1; n <= kLetterSounds; ++n) {
    std::vector<int16_t> s = Decode("letter" + std::to_string(n));
    // At most 0.1 s, or 4410 samples; a shorter sound is measured over its whole length.
    size_t window = std::min<size_t>(s.size(), 44100 / 10);
    int crossings = 0;
    for (size_t i = 1; i < window; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    // A plain tone crosses zero twice in each cycle, hence the 2. For example, 88 crossings in
    // 4410 samples give 88 * 44100 / 8820 = 440 Hz.
    double pitch = crossings * 44100.0 / (2.0 * window);
    // Each sound must be strictly higher than the one before; starting from 0, the first only
    // needs some crossings.
    EXPECT_GT(pitch, previous) << "letter" << n;
    previous = pitch;
  }
}

class SoundManagerTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::MemoryStore store;
  // The device tells time by the world's clock, so a clip ends when frames are stepped and no real
  // waiting is needed.
  engine::RecordingAudioDevice audio{nullptr, [this] { return world.Time(); }};
  SoundManager* sounds = world.Root().CreateChild<SoundManager>(store, audio);
};

TEST_F(SoundManagerTest, PlaysNamedEffectsAndInterfaceSoundsOnlyWhileSoundIsOn) {
  sounds->PlayAudioEffect("letter1");
  sounds->PlayUISoundEffect(UIAFX::buy_click);
  sounds->PlayUISoundEffect(UIAFX::next_click);
  sounds->PlayUIAudio("hint");
  // Several interface sounds can share a clip: buy_click plays click, while next_click plays play.
  // TakePlayed() also empties the record, so the check after switching off starts afresh.
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"letter1", "click", "play", "hint"}));
  EXPECT_FLOAT_EQ(sounds->EffectPlayer().Volume(), 0.6f);
  // Only the store changes and the manager isn't told, so it has to read the setting at each play.
  store.SetInt(SoundManager::kSoundKey, 0);
  sounds->PlayAudioEffect("letter1");
  sounds->PlayUISoundEffect(UIAFX::ui_click);
  sounds->PlayUIAudio("hint");
  EXPECT_TRUE(audio.TakePlayed().empty());
}

TEST_F(SoundManagerTest, ANewEffectReplacesTheOneOnTheEffectPlayer) {
  sounds->PlayAudioEffect("coin", true);
  EXPECT_TRUE(sounds->EffectPlayer().IsPlaying());
  sounds->PlayAudioEffect("win");
  EXPECT_EQ(sounds->EffectPlayer().Clip()->Name(), "win");
  // The effect player holds one clip at a time, so once win has run out nothing of coin may still
  // be playing.
  world.StepSeconds(1.5);  // longer than the one-second clips of this device
  EXPECT_FALSE(sounds->EffectPlayer().IsPlaying());
  sounds->PlayAudioEffect("coin", true);
  sounds->StopAudioEffect();
  EXPECT_FALSE(sounds->EffectPlayer().IsPlaying());
}

TEST_F(SoundManagerTest, ClipsAreLoadedOnceAndCached) {
  // Compares pointers: the second call must return the very same clip, not an equal one loaded
  // again.
  EXPECT_EQ(sounds->clipForName("click"), sounds->clipForName("click"));
}

TEST_F(SoundManagerTest, ButtonsWithAnAfxChildClickWithTheirSound) {
  auto* button = world.Root().CreateChild<engine::RoundedRect>("Button");
  button->CreateChild<AFXButton>(UIAFX::close_click);
  // The frame lets the AFXButton child start and hook onto its parent's click before the click is
  // raised.
  world.StepFrames(1);
  button->onClick.Raise(engine::PointerEvent{});
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"click"}));
}

TEST_F(SoundManagerTest, MusicFollowsTheMusicSetting) {
  engine::Signal<void(const std::string&, bool)> settingChange;
  auto* music = world.Root().CreateChild<BGMControl>(store, audio);
  world.StepFrames(1);
  EXPECT_TRUE(music->IsPlaying());
  // Following must not restart or stop the music that is already playing.
  music->Follow(settingChange);  // the settings come after the music
  EXPECT_TRUE(audio.TakePlayed().empty());  // music is not an effect
  settingChange.Raise("Sound", false);  // not its setting
  EXPECT_TRUE(music->IsPlaying());
  settingChange.Raise("Music", false);
  EXPECT_FALSE(music->IsPlaying());
  settingChange.Raise("Music", true);
  EXPECT_TRUE(music->IsPlaying());
}

// The levels of the settings' sliders: effects at their share of the sound
// level when they play, the music at the music level as it changes.
TEST_F(SoundManagerTest, EffectsAndMusicPlayAtTheSettingsLevels) {
  store.SetFloat(SoundManager::kSoundVolumeKey, 0.5f);
  sounds->PlayAudioEffect("coin");
  // The stored level scales the effect's own volume and doesn't replace it.
  EXPECT_FLOAT_EQ(sounds->EffectPlayer().Volume(), SoundManager::kEffectVolume * 0.5f);
  store.SetFloat(BGMControl::kMusicVolumeKey, 0.25f);
  engine::Signal<void(const std::string&, bool)> settingChange;
  auto* music = world.Root().CreateChild<BGMControl>(store, audio);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.25f);
  music->Follow(settingChange);
  // Stored before the signal is raised, because the signal carries only a name and a flag and the
  // level itself is read from the store.
  store.SetFloat(BGMControl::kMusicVolumeKey, 0.0f);
  settingChange.Raise("MusicVolume", false);
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  // The flag sent with MusicVolume is false, yet it must not be taken as the off switch that it is
  // for Music.
  EXPECT_TRUE(music->IsPlaying()) << "a level of 0 is quiet, not switched off";
}

TEST_F(SoundManagerTest, MusicStaysOffWhenSwitchedOffBeforeStart) {
  // Written before the control exists, since no setting signal is raised here and only the value
  // found at start can keep the music off.
  store.SetInt(BGMControl::kMusicKey, 0);
  auto* music = world.Root().CreateChild<BGMControl>(store, audio);
  world.StepFrames(1);
  EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace letterfall
