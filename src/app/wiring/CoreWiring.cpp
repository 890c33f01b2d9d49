// Progress, the puzzle core, the scene manager, the top-level view
// controller with its screen buttons, the background and the popup layer.
#include "app/hosts/GameHost.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "engine/LocalClock.h"
#include "engine/World.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/ThemePlayLook.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ColorConfig.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "progress/PlayerCoinManager.h"
#include "progression/ChapterSelectView.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/GUIShadowViewController.h"
#include "screens/UIViewController.h"

namespace letterfall::app {

namespace {

void PlayEffect(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(std::string(name));
}

std::function<engine::Connection(std::function<void()>)> LanguageChanges(ContentStores* content) {
  return [content](std::function<void()> handler) {
    return content->Language().ChangeLanguageEvent().Connect(std::move(handler));
  };
}

void BuildProgress(Wiring& w) {
  ContentStores* content = w.content;
  auto data = w.Take<GameData::Sources>();
  data.store = &w.store;
  // The clue mode keeps its own progress under a code of its own.
  if (!data.languageCode)
    data.languageCode = [content] { return std::string(content->Language().GetLanguageName()); };
  data.lastLevelOfGame = [content] { return content->Chapters().TotalLevels(); };
  data.config = w.config;
  // The half-price period runs on the game's local clock (--now, `clock`).
  engine::LocalClock* clock = &w.host.Clock();
  data.nowTicks = [clock] { return clock->Now().Ticks(); };
  w.Create<GameData>(&w.root, std::move(data));
  w.root.CreateChild<GameSetting>(w.store);

  auto coins = w.Take<PlayerCoinManager::Sources>();
  coins.gameData = GameData::Instance;
  coins.config = w.config;
  coins.levelCount = [content] {
    return static_cast<int>(content->Levels().allLevelsData().size());
  };
  w.Create<PlayerCoinManager>(&w.root, std::move(coins));
}

void BuildPuzzleCore(Wiring& w) {
  ContentStores* content = w.content;
  w.scenes = w.Create<ApplicationSceneManager>(&w.root, w.Take<ApplicationSceneManager::Sources>());
  ApplicationSceneManager* scenes = w.scenes;

  auto events = w.Take<GameEventController::StandingHandlers>();
  events.showBonusWordBtn = [] {
    if (UIViewController::Instance) UIViewController::Instance->ShowBonusWordBtn();
  };
  events.showIAPViewOnCoinNotEnough = [] {
    if (UIViewController::Instance) UIViewController::Instance->ShowIAPViewOnCoinNotEnough();
  };
  events.disableButtonOnGameComplete = [] {
    if (UIViewController::Instance) UIViewController::Instance->disableButtonOnGameComplete();
  };
  events.sceneOnLevelCompleted = [scenes] { scenes->OnLevelCompleted(); };
  w.Create<GameEventController>(&w.root, std::move(events));

  auto holder = w.Take<GameInfoHolder::Sources>();
  holder.levels = [content]() -> const std::vector<std::shared_ptr<WordLevel>>& {
    return content->Levels().allLevelsData();
  };
  holder.chapters = &content->Chapters();
  holder.subscribeLanguageChange = LanguageChanges(content);
  holder.setFinishSeries = [] { ChapterSelectView::FinishSeries = true; };
  holder.setFinishChapter = [] { ChapterSelectView::FinishChapter = true; };
  w.Create<GameInfoHolder>(&w.root, std::move(holder));

  auto colors = w.Take<ColorConfig::Sources>();
  colors.chapters = &content->Chapters();
  colors.currentSeries = [] {
    return GameInfoHolder::Instance ? GameInfoHolder::Instance->currentSeries
                                    : std::shared_ptr<WordSeries>();
  };
  colors.subscribeLanguageChange = LanguageChanges(content);
  w.Create<ColorConfig>(&w.root, std::move(colors));
  ThemePlayLook::Install();

  auto controller = w.Take<GameController::Sources>();
  controller.playSound = PlayEffect;
  controller.switchToCompleteScene = [scenes] { scenes->SwitchToCompleteGameScene(); };
  w.Create<GameController>(&w.root, std::move(controller));
  w.root.CreateChild<GUIEventHandler>();
}

void BuildScreensAndPopups(Wiring& w) {
  w.background = w.root.CreateChild<engine::Node>("BackgroundCanvas");
  w.background->StretchToParent();
  auto backdropSources = w.Take<BackgroundControl::Sources>();
  backdropSources.currentBackground = [] {
    GameInfoHolder* holder = GameInfoHolder::Instance;
    return holder && holder->currentSeries ? holder->currentSeries->bgimg : std::string();
  };
  auto* backdrop = w.Create<BackgroundControl>(w.background, std::move(backdropSources));
  backdrop->StretchToParent();
  w.scenes->backgroundCanvas = w.background;
  w.background->SetActive(false);

  w.screensLayer = w.root.CreateChild<engine::Node>("Screens");
  w.screensLayer->StretchToParent();

  auto viewSources = w.Take<UIViewController::Sources>();
  viewSources.playSound = PlayEffect;
  viewSources.bonusWordButtonAllowed = [] {
    GameInfoHolder* holder = GameInfoHolder::Instance;
    GameData* data = GameData::Instance;
    return holder && data && holder->currentLevel() &&
           holder->currentLevel()->order == data->UnlockLevel() &&
           !data->Store().HasKey(data->IsAllLevelComplete());
  };
  viewSources.currentViewName = [] {
    return GameData::Instance ? GameData::Instance->CurrentView() : "";
  };
  auto* views = w.Create<UIViewController>(&w.root, std::move(viewSources));
  w.views = views;
  views->overrideSorting = true;
  views->sortingOrder = 5;
  w.buttons = BuildScreenButtons(*views);

  w.popupsLayer = w.root.CreateChild<engine::Node>("Popups");
  w.popupsLayer->StretchToParent();
  w.popupsLayer->overrideSorting = true;
  w.popupsLayer->sortingOrder = 20;
  engine::Node* popups = w.popupsLayer;
  auto makePopup = [popups](const std::string& name, const std::string& title) {
    auto* popup = popups->CreateChild<GUIShadowViewController>(name, title);
    popup->SetActive(false);
    return popup;
  };
  views->IAPPage = makePopup("StorePopup", "Coin store");
  views->settingPage = {makePopup("SettingsPopup", "Settings"), nullptr};
  views->settingPage[1] = views->settingPage[0];

  w.overlay.popupViewClear = &views->onPopupViewClear;
  w.overlay.popupViewOnScreen = &views->onPopupViewOnScreen;

  w.Create<ApplicationController>(&w.root, w.Take<ApplicationController::Sources>());

  w.flyLayer = w.root.CreateChild<engine::Node>("CoinFlights");
  w.flyLayer->overrideSorting = true;
  w.flyLayer->sortingOrder = 15;
}

}  // namespace

void CoreWiring::Build(Wiring& w) {
  BuildProgress(w);
  BuildPuzzleCore(w);
  BuildScreensAndPopups(w);
}

}  // namespace letterfall::app
