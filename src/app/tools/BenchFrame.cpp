// `letterfall bench frame`: what a frame costs during swipes. The real game
// is built in the headless host on a 7-letter level; a finger then swipes
// over every key and lifts, again and again, for 600 frames. Timed in thread
// CPU time, each beside its floor measured in the same run:
//   update       the game's own frame (input, updates, timers, tweens);
//   play_draw    the play screen drawn whole by the software renderer into
//                the 1080 x 1920 surface, during the swipe;
//   home_draw    the home screen drawn whole, standing still;
//   floor_draw   a clear plus one full-screen blended copy on that renderer.
#include <SDL.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/hosts/HeadlessHost.h"
#include "app/tools/BenchCommands.h"
#include "app/wiring/GameBootstrap.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "daily/GUIDateTime.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "play/LetterTray.h"
#include "play/WordGestureReceiver.h"
#include "presentation/SoundManager.h"
#include "progress/ProgressKeys.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall::app {

namespace {

constexpr int kMeasuredFrames = 600;
constexpr int kDrawnFrames = 120;
constexpr int kFramesPerKey = 3;

struct Summary {
  double median = 0, p99 = 0, max = 0;
};

Summary Summarise(std::vector<double> micros) {
  if (micros.empty()) return {};
  std::sort(micros.begin(), micros.end());
  return {micros[micros.size() / 2], micros[std::min(micros.size() - 1, micros.size() * 99 / 100)],
          micros.back()};
}

std::string Json(const Summary& s) {
  char text[128];
  std::snprintf(text, sizeof text, "{\"median\":%.1f,\"p99\":%.1f,\"max\":%.1f}", s.median, s.p99,
                s.max);
  return text;
}

double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The first level whose tray has `letters` letters, or 0.
int FindLevel(ContentStores& content, size_t letters) {
  for (const auto& level : content.Levels().allLevelsData()) {
    if (SplitCharacters(level->words).size() == letters) return level->order;
  }
  return 0;
}

}  // namespace

int RunBenchFrame(const Args& args) {
  std::optional<std::filesystem::path> resourcesDir;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--resources") resourcesDir = args[i + 1];
  }
  std::error_code ec;
  HostConfig config;
  config.resourcesRoot =
      engine::Resources::Locate(resourcesDir, std::filesystem::read_symlink("/proc/self/exe", ec));
  std::string pattern =
      (std::filesystem::temp_directory_path() / "letterfall-bench-frame-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "letterfall: cannot create a temporary data folder\n");
    return 1;
  }
  config.dataDir = pattern;
  config.deviceLanguage = "English";
  // Nothing is left behind, whichever way the run ends.
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } cleanup{config.dataDir};
  engine::Log::SetEchoToStderr(false);
  engine::Random::Current().Seed(1);

  engine::MemoryStore store;
  HeadlessHost host(config);
  std::string error;
  if (!host.Start(&error)) {
    std::fprintf(stderr, "letterfall: %s\n", error.c_str());
    return 1;
  }
  // Pick the level before the game starts, so it opens straight on it.
  int order = 0;
  {
    // The bootstrap empties the tree when it goes, its sounds with it.
    auto* sounds = host.GetWorld().Root().CreateChild<SoundManager>(store, host.Audio());
    MonetisationWiring::LaunchAdverts adverts = MonetisationWiring::OpenAd(host);
    GameBootstrap probe(
        host, store, *sounds,
        {.deviceLanguage = "English", .enterPlayAtStart = false, .ads = &adverts.client});
    if (!probe.Ready()) {
      std::fprintf(stderr, "letterfall: %s\n", probe.Error().c_str());
      return 1;
    }
    order = FindLevel(probe.Content(), 7);
  }
  if (order == 0) {
    std::fprintf(stderr, "letterfall: no 7-letter level in the shipped content\n");
    return 1;
  }
  store.SetInt(ProgressKeys::kUnlockLevel, order);
  store.SetInt(ProgressKeys::kLastPlayingOrder, order);
  // A returning player who took today's gift: no gift popup over the screens.
  store.SetString(GUIDateTime::key_daily_bonus_collect_time,
                  GUIDateTime::DayText(host.Clock().Now()));

  auto* sounds = host.GetWorld().Root().CreateChild<SoundManager>(store, host.Audio());
  MonetisationWiring::LaunchAdverts adverts = MonetisationWiring::OpenAd(host);
  GameBootstrap game(
      host, store, *sounds,
      {.deviceLanguage = "English", .enterPlayAtStart = true, .ads = &adverts.client});
  engine::World& world = host.GetWorld();
  engine::InputDispatcher& input = host.Input();
  world.StepSeconds(1.0);  // the play screen has appeared
  std::vector<engine::Node*> keys;
  if (LetterTray* tray = LetterTray::Instance) {
    for (auto* key : tray->letterObjectRects) keys.push_back(key);
  }
  if (keys.size() != 7) {
    std::fprintf(stderr, "letterfall: the tray shows %zu keys, not 7\n", keys.size());
    return 1;
  }

  std::vector<double> update, playDraw;
  update.reserve(kMeasuredFrames);
  playDraw.reserve(kMeasuredFrames);
  size_t step = 0;
  const size_t strokeFrames = keys.size() * kFramesPerKey + 4;
  for (int frame = 0; frame < kMeasuredFrames; ++frame, ++step) {
    const size_t at = step % strokeFrames;
    const size_t keyIndex = std::min(at / kFramesPerKey, keys.size() - 1);
    const engine::Vector2 point = keys[keyIndex]->WorldPosition();
    if (at == 0) {
      input.PointerDown(point);
    } else if (at == strokeFrames - 2) {
      input.PointerUp(point);
    } else if (at < strokeFrames - 2) {
      // Along the way between keys, so each frame moves the finger.
      const engine::Vector2 next = keys[std::min(keyIndex + 1, keys.size() - 1)]->WorldPosition();
      const float t = static_cast<float>(at % kFramesPerKey) / kFramesPerKey;
      input.PointerMove(engine::Vector2::Lerp(point, next, t));
    }
    double start = ThreadCpuMicros();
    world.Step(engine::World::kFrameTime);
    update.push_back(ThreadCpuMicros() - start);
    start = ThreadCpuMicros();
    host.DrawNow();
    playDraw.push_back(ThreadCpuMicros() - start);
  }

  // The home screen, standing still.
  std::vector<double> homeDraw;
  if (ApplicationSceneManager::Instance) ApplicationSceneManager::Instance->SwitchToHomeScene();
  world.StepSeconds(2.0);
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    world.Step(engine::World::kFrameTime);
    double start = ThreadCpuMicros();
    host.DrawNow();
    homeDraw.push_back(ThreadCpuMicros() - start);
  }

  // The floor: a clear and one full-screen blended copy of a picture.
  std::vector<double> floorDraw;
  SDL_Renderer* renderer = host.Renderer();
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1080, 1920);
  if (picture) {
    std::vector<Uint32> pixels(1080 * 1920, 0x80406080u);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 1080 * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
      double start = ThreadCpuMicros();
      SDL_SetRenderDrawColor(renderer, 22, 30, 58, 255);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
      SDL_RenderFlush(renderer);
      floorDraw.push_back(ThreadCpuMicros() - start);
    }
    SDL_DestroyTexture(picture);
  }

  const Summary u = Summarise(update), p = Summarise(playDraw), h = Summarise(homeDraw),
                f = Summarise(floorDraw);
  std::printf(
      "{\"bench\":\"frame\",\"level\":%d,\"letters\":7,\"frames\":%d,"
      "\"update_us\":%s,\"play_draw_us\":%s,\"home_draw_us\":%s,\"floor_draw_us\":%s,"
      "\"play_over_floor\":%.2f,\"home_over_floor\":%.2f}\n",
      order, kMeasuredFrames, Json(u).c_str(), Json(p).c_str(), Json(h).c_str(), Json(f).c_str(),
      f.median > 0 ? p.median / f.median : 0.0, f.median > 0 ? h.median / f.median : 0.0);
  return 0;
}

}  // namespace letterfall::app
