// `letterfall bench frame`: the game's CPU time per frame during swipes.
// The real game is built in the headless host on a 7-letter level; a finger
// then swipes over every key and lifts, again and again, for 600 frames.
// Only the game's own frame (input dispatch, updates, timers, tweens) is
// timed, in thread CPU time; drawing is not part of it.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/BenchCommands.h"
#include "app/GameBootstrap.h"
#include "app/HeadlessHost.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "play/LetterTray.h"
#include "play/WordGestureReceiver.h"
#include "progress/ProgressKeys.h"

namespace letterfall::app {

namespace {

constexpr int kMeasuredFrames = 600;
constexpr int kFramesPerKey = 3;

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
  config.dataDir = std::filesystem::temp_directory_path() / "letterfall-bench-frame";
  config.deviceLanguage = "English";
  std::filesystem::create_directories(config.dataDir, ec);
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
    GameBootstrap probe(host, store, {"English", false});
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

  GameBootstrap game(host, store, {"English", true});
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

  std::vector<double> micros;
  micros.reserve(kMeasuredFrames);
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
    const double start = ThreadCpuMicros();
    world.Step(engine::World::kFrameTime);
    micros.push_back(ThreadCpuMicros() - start);
  }
  std::sort(micros.begin(), micros.end());
  const double median = micros[micros.size() / 2];
  const double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  std::printf(
      "{\"bench\":\"frame\",\"level\":%d,\"letters\":7,\"frames\":%d,\"median_us\":%.1f,"
      "\"p99_us\":%.1f,\"max_us\":%.1f}\n",
      order, kMeasuredFrames, median, p99, micros.back());
  return 0;
}

}  // namespace letterfall::app
