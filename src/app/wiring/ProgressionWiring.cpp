// Home, chapter and level selection, level completion, the settings,
// language and update popups, and the launch offers.
#include <stdexcept>

#include "app/hosts/GameHost.h"
#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "engine/LocalClock.h"
#include "engine/Star.h"
#include "play/BonusWordBtn.h"
#include "play/GameInfoHolder.h"
#include "play/StarBtn.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ColorConfig.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "progress/PlayerCoinManager.h"
#include "progression/PointsStar.h"
#include "screens/ApplicationController.h"
#include "screens/GUIEventHandler.h"

namespace letterfall::app {

namespace {

// Sounds from the sound manager, series colours from the colour tables and
// the chosen series' scenery.
class PresentationLook : public ScreensLook {
 public:
  // The three services are held by reference and must outlive this object. Build passes the
  // colours and the backdrop through Built, so a null one stops the build before this constructor
  // runs.
  PresentationLook(SoundManager& sounds, ColorConfig& colors, BackgroundControl& background)
      : sounds_(sounds), colors_(colors), background_(background) {}
  void PlaySound(const std::string& name) override { sounds_.PlayAudioEffect(name); }
  engine::Color SeriesColor(const WordSeries& series) override {
    return colors_.SeriesColor(series);
  }
  engine::Color CurrentSeriesTextColor() override { return colors_.currentSeriesTextColor(); }
  void SetBackground() override { background_.SetBackgroundImage(); }
  // Returned by value, so the caller keeps its own copy of the name even if the background control
  // later moves to another series.
  std::string SceneryName() override { return background_.lastSeriesName; }

 private:
  SoundManager& sounds_;
  ColorConfig& colors_;
  BackgroundControl& background_;
};

// The window's shape, the game's clock and its end.
class HostForScreens : public ScreensHost {
 public:
  explicit HostForScreens(GameHost& host) : host_(host) {}
  float ScreenAspect() override { return host_.ScreenAspect(); }
  // Time is taken from the host's clock and not from the system directly, so the screens follow
  // whatever clock the host supplies.
  engine::DateTime Now() override { return host_.Clock().Now(); }
  void Quit() override { host_.Quit(); }
  std::string Version() override { return LETTERFALL_VERSION; }
  void ResetProgress() override { host_.StartAfresh(); }

 private:
  GameHost& host_;
};

// What the screens ask of the features, kept for the run.
struct ScreenPortsHolder : engine::Node {
  // The screens receive references to what these pointers own, so the holder hangs under the root
  // node instead of living inside Build. The pointers start empty, and Build fills all eight
  // before it dereferences them.
  ScreenPortsHolder() : Node("ScreenPorts") {}
  std::unique_ptr<ScreensLook> look;
  std::unique_ptr<ScreensHost> host;
  std::unique_ptr<ScreensDaily> daily;
  std::unique_ptr<ScreensClue> clue;
  std::unique_ptr<ScreensMonetisation> shop;
  std::unique_ptr<ScreensPromotion> promotion;
  std::unique_ptr<ScreensServices> services;
  std::unique_ptr<ScreensAnalytics> analytics;
};

// A game object the earlier units built, bound once here.
template <typename T>
T& Built(T* instance) {
  // A null pointer here means the units were built in the wrong order. Throwing stops the build
  // with a message, where dereferencing null would be undefined behaviour.
  if (!instance) throw std::logic_error("the progression screens are built before what they drive");
  return *instance;
}

}  // namespace

// Expects the earlier units to have filled the wiring. The settings, colours, backdrop and events
// are checked through Built; other pointers, such as the screens layer, the data and the coin
// target, are dereferenced directly and must not be null.
void ProgressionWiring::Build(Wiring& w) {
  auto* ports = w.root.CreateChild<ScreenPortsHolder>();
  ports->look = std::make_unique<PresentationLook>(w.sounds, Built(w.colors), Built(w.backdrop));
  ports->host = std::make_unique<HostForScreens>(w.host);
  // From here on the features supply their own adapters. They are requested before the screens
  // exist, so w.progression is not yet filled when these functions receive the wiring.
  ports->daily = DailyWiring::ForScreens(w);
  ports->clue = ClueWiring::ForScreens(w);
  ports->shop = MonetisationWiring::ForScreens(w);
  ports->promotion = PromoWiring::ForScreens(w);
  ports->services = EngagementWiring::ForScreens(w);
  ports->analytics = AnalyticsWiring::ForScreens(w);

  // The result is stored before anything is connected, because the code below reaches the
  // completion and home screens through w.progression.
  w.progression =
      ProgressionScreens::Build(ProgressionScreens::Needs{.content = *w.content,
                                                          .store = w.store,
                                                          .settings = Built(w.settings),
                                                          .config = w.config,
                                                          .screensLayer = *w.screensLayer,
                                                          .popupsLayer = *w.popupsLayer,
                                                          .coinTarget = *w.buttons.coinTarget,
                                                          .data = *w.data,
                                                          .holder = *w.holder,
                                                          .coins = *w.coins,
                                                          .scenes = *w.scenes,
                                                          .views = *w.views,
                                                          .app = *w.app,
                                                          .events = Built(w.events),
                                                          .look = *ports->look,
                                                          .host = *ports->host,
                                                          .daily = *ports->daily,
                                                          .clue = *ports->clue,
                                                          .shop = *ports->shop,
                                                          .promotion = *ports->promotion,
                                                          .services = *ports->services,
                                                          .analytics = *ports->analytics,
                                                          .startup = w.options.startup,
                                                          .keyboardKeys = w.host.HasKeyboard()});

  // A new level's completion pays the bonus words found on the way.
  if (BonusWordBtn* bonus = w.bonusButton) {
    // Without a bonus button no listener is attached to the completion screen's check. The button
    // is captured as a raw pointer, so it must stay alive as long as the connection can fire.
    w.connections += w.progression.complete->view()->BonusCheck().Connect([bonus] {
      // With a count of 3 the credit is delivered; with 0 the check passes and DeliverBonusCredit
      // is not called, so no payout is started for nothing.
      if (bonus->BonusWordNumber > 0) bonus->DeliverBonusCredit();
    });
  }

  // The points total in the home screen's top bar.
  HomeViewController* home = w.progression.home;
  auto icon = std::make_unique<engine::Star>("Star", PointsStarPaint());
  icon->SetSize({68, 68});
  // The icon is moved into the pill, so its size has to be set before this call; the local pointer
  // is empty afterwards.
  CounterPill badge = BuildCounterPill(home->CanvasObject(), "StarButton", "StarPoints", {280, 88},
                                       std::move(icon));
  badge.pill->anchoredPosition = {0, 880};
  // The star control is a child of the pill it works on, so it belongs to the same branch of the
  // home screen's canvas. It also takes w.configReady, as the coin text and hint price do in the
  // play wiring.
  auto* star = badge.pill->CreateChild<StarBtn>(*w.data, badge.pill, badge.value, w.configReady);
  // The star control is not given the home controller, so this connection is how it learns that
  // the home screen is about to disappear.
  w.connections += home->onViewWillDisAppear.Connect([star] { star->OnHomeDisappear(); });
}

}  // namespace letterfall::app
