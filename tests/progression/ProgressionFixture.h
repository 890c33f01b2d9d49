/*
 * Assembles the progression part of the game and leaves it on the home screen, ready for a test to
 * act. The constructor loads the content, creates the controllers in dependency order under the
 * world's root, registers the play scene and then builds the screens from what exists by that
 * point. Tests change progress through the data and holder accessors, switch scenes through the
 * scene manager and let time pass with Run. Several controllers are reached through static
 * instance pointers, so two fixtures should not be alive together.
 */
#pragma once
// The game without its play screen, on the shipped content: progress store,
// event hub, level holder, coin rules, scene manager, view controller,
// application controller and the progression screens and popups. The play
// screen is a recording stand-in; a level is "played" by recording its
// completion as the puzzle core does. Stepped frame by frame at 60 Hz.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../play/NoStandingReactions.h"
#include "../screens/TopLevelScreens.h"
#include "StandInFeatures.h"
#include "content/ContentStores.h"
#include "engine/InputDispatcher.h"
#include "engine/LocalClock.h"
#include "engine/MemoryStore.h"
#include "engine/Palette.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "progress/PlayerCoinManager.h"
#include "progression/ChapterSelectView.h"
#include "progression/ProgressionScreens.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/DelegatingViewController.h"
#include "screens/GUIEventHandler.h"
#include "screens/PlayStateMachine.h"
#include "screens/UIViewController.h"
#include "services/ConfigRecord.h"

namespace letterfall::testing {

// The progress keys of the content's language, its level counts.
class ContentProgress final : public ProgressContext {
 public:
  // Asks the content again on every call, so after a language change the progress keys and level
  // counts follow the new language without any update here.
  explicit ContentProgress(ContentStores& content) : content_(content) {}
  std::string LanguageCode() const override {
    return std::string(content_.Language().GetLanguageName());
  }
  // This total comes from the chapters, while LevelCount below counts the loaded level entries.
  int LastLevelOfGame() const override { return content_.Chapters().TotalLevels(); }
  int LevelCount() const override {
    return static_cast<int>(content_.Levels().allLevelsData().size());
  }

 private:
  ContentStores& content_;
};

// The stand-in play screen's buttons do nothing.
struct NoPlayActions : PlayScreenActions {
  // The play state machine needs an actions object by reference, so empty methods are enough here.
  void RevealHintLetter() override {}
  void Shuffle() override {}
  void OpenDictionary() override {}
  void OpenBonusWords() override {}
};

class ProgressionFixture {
 public:
  explicit ProgressionFixture(std::string deviceLanguage = "English") : input(world) {
    engine::Settings settings = engine::Settings::Load(resources.Root(), {});
    // The content gets the same store as the progress data, so the chosen language and the
    // progress can be checked in one place.
    content = std::make_unique<ContentStores>(resources, settings.GetString("archive_password"),
                                              store, deviceLanguage, [] { return false; });
    content->Load();
    config.UpdateAppEditor("");
    ContentStores* c = content.get();
    ConfigRecord* cfg = &config;
    engine::Node& root = world.Root();
    root.CreateChild<ADClient>();  // built first, as the start-up does
    clock.StartAt(*engine::DateTime::FromParts(2026, 12, 23, 13, 0, 0));
    // Reads the content loaded above, and must exist before the progress data and coin manager
    // that take it by reference.
    progress = std::make_unique<ContentProgress>(*c);
    auto* data = root.CreateChild<GameData>(store, cfg->config(), clock, *progress);
    settingsStore = root.CreateChild<GameSetting>(store);
    auto* coins = root.CreateChild<PlayerCoinManager>(*data, cfg->config(), *progress);
    scenes = root.CreateChild<ApplicationSceneManager>(modes);
    // The view names go to the progress store, as in the game.
    connections += scenes->ViewNameChange().Connect([this, data](const std::string& name) {
      data->SetCurrentView(name);
      viewContext.viewName = name;
    });
    auto* hub = root.CreateChild<GameEventController>(standing);
    playContent = std::make_unique<StoredPlayContent>(*c);
    root.CreateChild<GameInfoHolder>(*data, *hub, *coins, holderBackFromDaily, *playContent);
    root.CreateChild<GUIEventHandler>();
    auto* screens = root.CreateChild<engine::Node>("Screens");
    screens->StretchToParent();
    views = root.CreateChild<UIViewController>(*scenes, modes, viewContext);
    auto* popups = root.CreateChild<engine::Node>("Popups");
    popups->StretchToParent();
    coinTarget = root.CreateChild<engine::Node>("CoinTarget");
    root.CreateChild<ApplicationController>(*scenes, *views);

    play = screens->CreateChild<engine::Node>("PlayStandIn");
    // The scene factory below captures these plain pointers by value. It is kept by the scene
    // manager and runs after this constructor returns, so it must point at members and nodes, not
    // at constructor locals.
    std::vector<std::string>* log = &calls;
    engine::Node* playNode = play;
    PlayScreenActions* actions = &playActions;
    bool* backFromDaily = &markedBackFromDaily;
    dailyMode = std::make_unique<StoreDailyPlayMode>(*data);
    DailyPlayMode* daily = dailyMode.get();
    ApplicationSceneManager* manager = scenes;
    scenes->RegisterScene(
        SceneType::GamePlay, play, [log, playNode, actions, daily, manager, backFromDaily] {
          auto controller = std::make_unique<DelegatingViewController>(
              playNode, [log] { log->push_back("play.appear"); },
              [log] { log->push_back("play.disappear"); });
          return std::make_unique<PlayStateMachine>(SceneType::GamePlay, std::move(controller),
                                                    *manager, *actions, *daily, *backFromDaily);
        });

    // The instance pointers dereferenced here are set by the controllers created above, so this
    // step has to come after all of them.
    built = ProgressionScreens::Build(
        ProgressionScreens::Needs{.content = *c,
                                  .store = store,
                                  .settings = *settingsStore,
                                  .config = [cfg]() -> const ConfigClass& { return cfg->config(); },
                                  .screensLayer = *screens,
                                  .popupsLayer = *popups,
                                  .coinTarget = *coinTarget,
                                  .data = *GameData::Instance,
                                  .holder = *GameInfoHolder::Instance,
                                  .coins = *PlayerCoinManager::Instance,
                                  .scenes = *scenes,
                                  .views = *views,
                                  .app = *ApplicationController::Instance,
                                  .events = *GUIEventHandler::Instance,
                                  .look = features,
                                  .host = features,
                                  .daily = features,
                                  .clue = features,
                                  .shop = features,
                                  .promotion = features,
                                  .services = features,
                                  .analytics = features});
    // One frame passes before the first scene switch, and the second of running after it lets the
    // home screen settle before a test begins.
    world.StepFrames(1);
    scenes->SwitchToHomeScene();
    Run(1);
  }

  void Run(double seconds) { world.StepSeconds(seconds); }
  // Goes through the static instance, like Holder below, so it answers for the most recently
  // installed object rather than for a pointer kept in this fixture.
  GameData& Data() { return *GameData::Instance; }
  GameInfoHolder& Holder() { return *GameInfoHolder::Instance; }
  SceneType Scene() const { return scenes->PresentingSceneType(); }

  // What the puzzle core does when the last word of the current level lands.
  void CompleteCurrentLevel() {
    // The completion is saved first, so the completion screen opens on results that are already
    // recorded.
    Holder().saveCompletedLevelInfo();
    scenes->SwitchToCompleteGameScene();
    Run(2.5);  // the whole sequence, buttons included
  }
  // Makes `order` the current level (with its series and chapter).
  void PlayLevel(int order) {
    auto level = content->Levels().Level(order);
    Holder().SetCurrentLevel(level);
    // The series is looked up from the level and the chapter from that series, so the order of
    // these lines matters. Setting the level alone would leave the previous series and chapter in
    // place.
    Holder().currentSeries = level->Series(content->Chapters());
    Holder().currentChapter = Holder().currentSeries->Chapter(content->Chapters());
  }

  // The half-price period's clock stands still.
  engine::LocalClock clock;
  std::unique_ptr<ContentProgress> progress;
  FixedPlayModes modes;
  RecordingViewContext viewContext;
  // Holds the view name connection made in the constructor for as long as the fixture lives.
  engine::ScopedConnections connections;
  NoStandingReactions standing;  // outlives the hub
  // Members are destroyed in reverse order, so the world and its nodes go before the clock,
  // progress, modes and standing reactions declared above it. Keep those above this line.
  engine::World world;
  engine::InputDispatcher input;
  engine::MemoryStore store;
  engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  std::unique_ptr<ContentStores> content;
  std::unique_ptr<StoredPlayContent> playContent;
  // Initialised from resources, so it must stay declared after it.
  ConfigRecord config{resources, {}};
  GameSetting* settingsStore = nullptr;
  ApplicationSceneManager* scenes = nullptr;
  UIViewController* views = nullptr;
  engine::Node* coinTarget = nullptr;
  engine::Node* play = nullptr;
  NoPlayActions playActions;
  // Goes to the play state machine, while holderBackFromDaily goes to the level holder. They are
  // separate flags, so setting one does not show in the other.
  bool markedBackFromDaily = false;
  std::unique_ptr<StoreDailyPlayMode> dailyMode;
  bool holderBackFromDaily = false;
  StandInFeatures features;
  ProgressionScreens::Built built;
  std::vector<std::string> calls;
  // Another name for the list inside features, so it has to follow that member.
  std::vector<std::string>& sounds = features.sounds;
};

}  // namespace letterfall::testing
