#pragma once
// The real game, headless, from its loading screen to home, on the shipped
// assets and an in-memory store that a test may fill first (a returning
// player, the clue mode stored, a level reached). Time is stepped frame by
// frame; the random source is seeded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/hosts/HeadlessHost.h"
#include "app/wiring/GameBootstrap.h"
#include "app/wiring/GameStartup.h"
#include "clue/ClueCardLayout.h"
#include "clue/ClueGameModeStrategy.h"
#include "content/ContentStores.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "play/GameInfoHolder.h"
#include "play/PickedUpLetterHandler.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"
#include "screens/ApplicationSceneManager.h"
#include "services/GameConfig.h"

namespace letterfall::testing {

namespace fs = std::filesystem;

class ClueGame {
 public:
  // `seed` fills the store before the start.
  explicit ClueGame(const std::function<void(engine::KeyValueStore&)>& seed = {},
                    std::string deviceLanguage = "English") {
    data_ = fs::temp_directory_path() /
            ("letterfall-clue-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    fs::remove_all(data_);
    if (seed) seed(store);
    random_.Seed(7);
    engine::Random::SetCurrent(&random_);
    app::HostConfig config;
    config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
    config.dataDir = data_;
    config.deviceLanguage = deviceLanguage;
    host_ = std::make_unique<app::HeadlessHost>(config);
    std::string error;
    if (!host_->Start(&error)) ADD_FAILURE() << error;
    engine::Node& root = host_->GetWorld().Root();
    auto* sounds = root.CreateChild<SoundManager>(store, host_->Audio());
    root.CreateChild<BGMControl>(store, host_->Audio());
    game_ = std::make_unique<app::GameStartup>(*host_, store, *sounds,
                                               app::GameStartup::Options{deviceLanguage, ""});
    for (int frame = 0; frame < 60 * 20 && !AtHome(); ++frame) Frames(1);
    if (!AtHome()) ADD_FAILURE() << "the game never reached home";
    Wait(0.7);  // past the scene guard
  }

  ~ClueGame() {
    game_.reset();
    host_.reset();
    engine::Random::SetCurrent(nullptr);
    fs::remove_all(data_);
  }

  // A returning English player past the first-play guides.
  static void ReturningPlayer(engine::KeyValueStore& store) {
    store.SetInt(GameConfig::IsFirstIn, 0);
    for (const char* key : {"First_Play_Level_1", "First_Play_Level_3", "First_Play_Level_8",
                            "HasShowExChangeGuideKey_1", "First_onBonusWordReveal"})
      store.SetInt(key, 1);
  }
  // ... who has the clue mode on and has reached clue level `level`.
  static std::function<void(engine::KeyValueStore&)> InClueMode(int level) {
    return [level](engine::KeyValueStore& store) {
      ReturningPlayer(store);
      store.SetInt("ClueGameMode_Letterfall", 2);
      store.SetInt("en_clue_current_unlock_level", level);
      store.SetInt("en_clue_last_playing_order", level);
    };
  }

  bool AtHome() const {
    ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
    return scenes && scenes->PresentingSceneType() == SceneType::Home;
  }
  SceneType Scene() const { return ApplicationSceneManager::Instance->PresentingSceneType(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host_->Frame(engine::World::kFrameTime);
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // To the play screen; the card board has laid its cards in when this returns.
  void Play() {
    ApplicationSceneManager::Instance->SwitchToPlayGameScene();
    Wait(1.6);
  }
  void Home() {
    ApplicationSceneManager::Instance->SwitchToHomeScene();
    Wait(1.0);
  }
  // A swipe of `word` as the judge receives it.
  void Swipe(const std::string& word) {
    std::vector<std::string> letters;
    for (char c : word) letters.emplace_back(1, c);
    PickedUpLetterHandler::Instance->JudgePickedLetters(letters);
  }
  ContentStores& Content() { return game_->Game()->Content(); }
  engine::KeyValueStore& Store() { return store; }
  ClueCardLayout& Cards() { return *ClueCardLayout::Instance; }

  engine::MemoryStore store;

 private:
  static inline int runs_ = 0;
  fs::path data_;
  engine::Random random_;
  std::unique_ptr<app::HeadlessHost> host_;
  std::unique_ptr<app::GameStartup> game_;
};

}  // namespace letterfall::testing
