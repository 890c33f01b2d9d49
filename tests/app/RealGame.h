#pragma once
// Test helper: the real game from its loading screen, headless, against the
// shipped assets and a fresh data folder (removed afterwards), stepped one
// frame of virtual time at a time.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/hosts/HeadlessHost.h"
#include "app/wiring/GameStartup.h"
#include "engine/MemoryStore.h"
#include "presentation/SoundManager.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall::app {

class RealGame {
 public:
  // `language` as a device names it ("Russian"); a `width` and `height` of
  // 0 keep the design canvas's 1080 x 1920.
  explicit RealGame(const std::string& name, std::string language = "English", int width = 0,
                    int height = 0)
      : data_(std::filesystem::temp_directory_path() /
              ("letterfall-" + name + "-" + std::to_string(::getpid()))),
        language_(std::move(language)),
        host(Config(data_, language_, width, height)) {
    std::filesystem::remove_all(data_);
  }
  ~RealGame() {
    game.reset();
    std::filesystem::remove_all(data_);
  }

  // Starts the host, then the game's start-up; false with `error` set when
  // the host cannot start.
  bool Start(std::string* error) {
    if (!host.Start(error)) return false;
    StartGame();
    return true;
  }
  // For a test that adds objects between the host's start and the game's.
  void StartGame() {
    // The sounds a test made before the game's start, else the game's own.
    SoundManager* sounds = SoundManager::Instance;
    if (!sounds) sounds = host.GetWorld().Root().CreateChild<SoundManager>(store, host.Audio());
    game = std::make_unique<GameStartup>(host, store, *sounds, GameStartup::Options{language_, ""});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.Frame(engine::World::kFrameTime);
  }
  // Steps until the home screen is presented (20 s of game time at most).
  bool RunToHome() {
    for (int frame = 0; frame < 60 * 20; ++frame) {
      Frames(1);
      ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
      if (scenes && scenes->PresentingSceneType() == SceneType::Home) return true;
    }
    return false;
  }

 private:
  static HostConfig Config(const std::filesystem::path& data, const std::string& language,
                           int width, int height) {
    HostConfig config;
    config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
    config.dataDir = data;
    config.deviceLanguage = language;
    if (width > 0 && height > 0) {
      config.windowWidth = width;
      config.windowHeight = height;
      config.windowSizeGiven = true;
    }
    return config;
  }

  std::filesystem::path data_;
  std::string language_;

 public:
  HeadlessHost host;
  engine::MemoryStore store;
  std::unique_ptr<GameStartup> game;
};

}  // namespace letterfall::app
