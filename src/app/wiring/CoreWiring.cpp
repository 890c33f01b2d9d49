// Progress, the puzzle core, the scene manager, the top-level view
// controller with its screen buttons, the background and the popup layer.
#include "app/hosts/GameHost.h"
#include "app/wiring/WiringUnits.h"
#include "clue/ClueGameModeStrategy.h"
#include "content/ContentStores.h"
#include "engagement/GuideViewController.h"
#include "engine/DrawLayers.h"
#include "engine/LocalClock.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/ThemePlayLook.h"
#include "play/TwinkleLight.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ColorConfig.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "progress/PlayerCoinManager.h"
#include "progression/ChapterSelectView.h"
#include "progression/HomeViewManager.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"
#include "screens/GUIShadowViewController.h"
#include "presentation/ScreenColumn.h"
#include "screens/PopupInputLayer.h"
#include "screens/UIViewController.h"
#include "services/FlurryManager.h"

namespace letterfall::app {

namespace {

// The level holder's series, for the colour tables and the backdrop.
class HolderSeries final : public SeriesInPlay {
 public:
  explicit HolderSeries(const GameInfoHolder& holder) : holder_(holder) {}
  // Asks the holder on each call rather than keeping the series, so a change of series shows at
  // the next question with no rewiring. The returned shared pointer keeps that series alive for
  // the caller even if the holder moves on to another.
  std::shared_ptr<WordSeries> CurrentSeries() const override { return holder_.currentSeries; }

 private:
  const GameInfoHolder& holder_;
};

std::function<engine::Connection(std::function<void()>)> LanguageChanges(ContentStores* content) {
  return [content](std::function<void()> handler) {
    return content->Language().ChangeLanguageEvent().Connect(std::move(handler));
  };
}

// A completed level goes to the completion screen (later in the clue mode).
class CompletionSceneEnd final : public LevelEnd {
 public:
  CompletionSceneEnd(ApplicationSceneManager& scenes, const PlayModes& modes)
      : scenes_(scenes), modes_(modes) {}
  // Passed through at the moment of asking, so switching the mode between two levels counts for
  // the next completion.
  bool ClueMode() const override { return modes_.ClueMode(); }
  void SwitchToCompleteScene() override { scenes_.SwitchToCompleteGameScene(); }

 private:
  ApplicationSceneManager& scenes_;
  const PlayModes& modes_;
};

// The progress keys follow the language played (the clue mode keeps its own
// code); the level counts are the content's.
class ContentProgress final : public ProgressContext {
 public:
  explicit ContentProgress(ContentStores& content) : content_(content) {}
  // Worked out anew on each call: "en_clue" while the clue mode is shown, otherwise the language's
  // own name. Keeping the result here would leave progress under the old code after a mode or
  // language switch.
  std::string LanguageCode() const override { return ClueWiring::ProgressLanguage(content_); }
  int LastLevelOfGame() const override { return content_.Chapters().TotalLevels(); }
  int LevelCount() const override {
    return static_cast<int>(content_.Levels().allLevelsData().size());
  }

 private:
  ContentStores& content_;
};

// The clue switch and the advert removal, as the screens see them (no
// advert policy in a bare build: nothing removed).
class GameModes final : public PlayModes {
 public:
  explicit GameModes(const ADClient* ads) : ads_(ads) {}
  bool ClueMode() const override { return ClueGameModeStrategy::IsShowClueGameMode(); }
  // A null advert client short-circuits to false, so the screens behave as if adverts had not been
  // bought off.
  bool AdRemoved() const override { return ads_ && ads_->DontShowADEveryAgain(); }

 private:
  const ADClient* ads_;
};

// The top-level view controller's questions: the sounds, the view name and
// the bonus-word rule of the progress.
class ViewContext final : public ViewControllerContext {
 public:
  ViewContext(GameData& data, GameInfoHolder& holder, SoundManager& sounds)
      : data_(data), holder_(holder), sounds_(sounds) {}
  void PlaySound(const std::string& name) override { sounds_.PlayAudioEffect(name); }
  bool BonusWordButtonAllowed() const override {
    // The level is tested first because its order is read next; with no level loaded the answer is
    // false and the progress is not asked.
    return holder_.currentLevel() && data_.BonusWordsOpenAt(holder_.currentLevel()->order);
  }
  std::string CurrentViewName() const override { return data_.CurrentView(); }

 private:
  GameData& data_;
  GameInfoHolder& holder_;
  SoundManager& sounds_;
};

// The hub's standing reactions, by the objects the units build after it
// (all built before the first level is played; the analytics are absent in
// a bare build of the main screens).
class StandingReactionsOf final : public StandingReactions {
 public:
  // Holds the Wiring itself, not the objects inside it, because the hub is made while w.views is
  // still unset. Each reaction looks its target up when it fires, so the Wiring must outlive the
  // hub.
  explicit StandingReactionsOf(const Wiring& w) : w_(w) {}
  // Dereferenced without a null test, unlike the guides and analytics below: this may fire only
  // once BuildScreensAndPopups has set w.views.
  void ShowBonusWordButton() override { w_.views->ShowBonusWordBtn(); }
  void GuideBonusWordReveal() override {
    if (w_.guides) w_.guides->onBonusWordReveal();
  }
  void OfferCoinsForHint() override { w_.views->ShowIAPViewOnCoinNotEnough(); }
  void DisableButtonsOnGameComplete() override { w_.views->disableButtonOnGameComplete(); }
  void ReportHintUse() override {
    if (w_.options.analytics) w_.options.analytics->ReportHintUse();
  }
  void SceneOnLevelCompleted() override { w_.scenes->OnLevelCompleted(); }

 private:
  const Wiring& w_;
};

// The context comes first because both the progress object and the coin manager take it by
// reference; Keep holds it in the Wiring for them. The coin manager also needs w.data, so it
// follows GameData.
void BuildProgress(Wiring& w) {
  const auto& progress = w.Keep<ContentProgress>(*w.content);
  // The half-price period runs on the game's local clock (--now, `clock`).
  w.data = w.root.CreateChild<GameData>(w.store, w.record->config(), w.host.Clock(), progress);
  w.settings = w.root.CreateChild<GameSetting>(w.store);
  w.coins = w.root.CreateChild<PlayerCoinManager>(*w.data, w.record->config(), progress);
}

// Each step uses the ones before it: the modes feed the scene manager, the hub feeds the level
// holder, and the holder feeds the colour tables. Moving one up would dereference a pointer not
// yet set.
void BuildPuzzleCore(Wiring& w) {
  ContentStores* content = w.content;
  w.modes = &w.Keep<GameModes>(w.options.ads);
  w.scenes = w.root.CreateChild<ApplicationSceneManager>(*w.modes);
  ApplicationSceneManager* scenes = w.scenes;
  GameData* data = w.data;
  // The scene manager announces the view's name and the progress records it;
  // ViewContext::CurrentViewName later reads it back from there.
  w.connections += scenes->ViewNameChange().Connect(
      [data](const std::string& name) { data->SetCurrentView(name); });

  w.hub = w.root.CreateChild<GameEventController>(w.Keep<StandingReactionsOf>(w));

  w.holder = w.root.CreateChild<GameInfoHolder>(*w.data, *w.hub, *w.coins,
                                                HomeViewManager::isBackFromDaily,
                                                w.Keep<StoredPlayContent>(*content));
  // The chapter screen celebrates the series or chapter just finished.
  w.connections += w.holder->Finished().Connect([](GameInfoHolder::ChapterFinish finish) {
    // Exactly one flag is raised per signal: FinishSeries sets only the series flag, and every
    // other value counts as a finished chapter. Both flags are static, so the signal needs no
    // chapter screen object to exist yet.
    if (finish == GameInfoHolder::ChapterFinish::FinishSeries) {
      ChapterSelectView::FinishSeries = true;
    } else {
      ChapterSelectView::FinishChapter = true;
    }
  });

  w.colors = w.root.CreateChild<ColorConfig>(content->Chapters(), w.Keep<HolderSeries>(*w.holder),
                                             content->Language().ChangeLanguageEvent());
  ThemePlayLook::Install();

  SoundManager* sounds = &w.sounds;
  w.controller = w.root.CreateChild<GameController>(
      *w.hub, w.Keep<CompletionSceneEnd>(*w.scenes, *w.modes),
      [sounds](std::string_view name) { sounds->PlayAudioEffect(std::string(name)); });
  // This local hub carries the interface events and is stored as w.events; the play hub made above
  // stays in w.hub. The two are easy to mix up when adding connections here.
  auto* hub = w.root.CreateChild<GUIEventHandler>();
  w.events = hub;
  PlayerCoinManager* coins = w.coins;
  w.connections += hub->onRateCompleted.Connect([data] { data->RateCompleted(); });
  w.connections +=
      hub->onRewardVideoCompleted.Connect([coins] { coins->PlayerWatchRewardVideo(); });
}

void BuildScreensAndPopups(Wiring& w) {
  w.background = w.root.CreateChild<engine::Node>("BackgroundCanvas");
  w.background->StretchToParent();
  auto* backdrop = w.background->CreateChild<BackgroundControl>(w.Keep<HolderSeries>(*w.holder));
  w.backdrop = backdrop;
  backdrop->StretchToParent();
  AddSkySparkles(*w.background);
  // The scene manager receives the node itself, which starts hidden, so it must not be replaced
  // afterwards without handing over the new one.
  w.scenes->backgroundCanvas = w.background;
  w.background->SetActive(false);

  w.screensLayer = w.root.CreateChild<engine::Node>("Screens");
  ScreenColumn::Column(*w.screensLayer);

  auto& context = w.Keep<ViewContext>(*w.data, *w.holder, w.sounds);
  auto* views = w.root.CreateChild<UIViewController>(*w.scenes, *w.modes, context);
  w.views = views;
  ScreenColumn::Column(*views);
  // Draws the screen buttons by their own layer number instead of their place in the tree. The
  // popups and coin flights below do the same, whereas the Screens node keeps its natural order.
  views->overrideSorting = true;
  views->sortingOrder = engine::layers::kScreenButtons;
  w.buttons = BuildScreenButtons(*views);

  w.popupsLayer = w.root.CreateChild<engine::Node>("Popups");
  ScreenColumn::Column(*w.popupsLayer);
  w.popupsLayer->overrideSorting = true;
  w.popupsLayer->sortingOrder = engine::layers::kPopups;
  engine::Node* popups = w.popupsLayer;
  // Each popup starts inactive, so building the layer puts nothing on screen.
  auto makePopup = [popups](const std::string& name, const std::string& title) {
    auto* popup = popups->CreateChild<GUIShadowViewController>(name, title);
    popup->SetActive(false);
    return popup;
  };
  views->IAPPage = makePopup("StorePopup", "Coin store");
  views->settingPage = {makePopup("SettingsPopup", "Settings"), nullptr};
  // Both slots hold the same popup: the list is first filled with one popup and a null, then the
  // null is replaced by slot 0. Hiding or changing the popup through either index therefore
  // affects both.
  views->settingPage[1] = views->settingPage[0];

  // These point at signals that are members of the view controller, so they stay valid only as
  // long as it lives. Units built later connect through w.overlay.
  w.overlay.popupViewClear = &views->onPopupViewClear;
  w.overlay.popupViewOnScreen = &views->onPopupViewOnScreen;

  w.app = w.root.CreateChild<ApplicationController>(*w.scenes, *views);
  // Needs both the view controller and the application controller, so it follows them. It is kept
  // by the Wiring rather than added to the node tree.
  w.Keep<PopupInputLayer>(*views, *w.app, w.host.Input().Layers());

  w.flyLayer = w.root.CreateChild<engine::Node>("CoinFlights");
  w.flyLayer->overrideSorting = true;
  w.flyLayer->sortingOrder = engine::layers::kFlights;
}

}  // namespace

// The order is fixed: the puzzle core dereferences w.data and w.coins from the first step, and the
// screens dereference w.scenes, w.modes and w.holder from the second.
void CoreWiring::Build(Wiring& w) {
  BuildProgress(w);
  BuildPuzzleCore(w);
  BuildScreensAndPopups(w);
}

}  // namespace letterfall::app
