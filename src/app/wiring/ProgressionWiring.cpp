// Home, chapter and level selection, level completion, the settings,
// language and update popups, and the launch offers.
#include "app/hosts/GameHost.h"
#include "app/wiring/WiringUnits.h"
#include "engine/LocalClock.h"
#include "engine/Star.h"
#include "play/StarBtn.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ColorConfig.h"
#include "presentation/SoundManager.h"
#include "progress/GameSetting.h"
#include "progression/PointsStar.h"

namespace letterfall::app {

void ProgressionWiring::Build(Wiring& w) {
  auto sources = w.Take<ProgressionScreens::Sources>();
  sources.content = w.content;
  sources.store = &w.store;
  sources.settings = GameSetting::Instance;
  sources.config = w.config;
  sources.screensLayer = w.screensLayer;
  sources.popupsLayer = w.popupsLayer;
  sources.coinTarget = w.buttons.coinTarget;
  sources.playSound = [](const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
  };
  engine::LocalClock* clock = &w.host.Clock();
  sources.now = [clock] { return clock->Now(); };
  sources.startup = w.options.startup;
  GameHost* host = &w.host;
  // Series looks from the colour tables; the chosen series' scenery.
  sources.seriesColor = [](const WordSeries& series) {
    return ColorConfig::Instance ? ColorConfig::Instance->SeriesColor(series)
                                 : engine::Color::FromBytes(0x0c, 0xb0, 0xe6);
  };
  sources.currentSeriesTextColor = [] {
    return ColorConfig::Instance ? ColorConfig::Instance->currentSeriesTextColor()
                                 : engine::Color::White();
  };
  sources.setBackground = [] {
    if (BackgroundControl::Instance) BackgroundControl::Instance->SetBackgroundImage();
  };
  sources.screenAspect = [host] {
    const engine::Vector2 screen = host->ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1080.0f / 1920.0f;
  };
  sources.quit = [host] { host->Quit(); };
  sources.keyboardKeys = true;
  engine::HookAudit::Check(sources);
  w.progression = ProgressionScreens::Build(sources);

  // The points total in the home screen's top bar.
  HomeViewController* home = w.progression.home;
  auto icon = std::make_unique<engine::Star>("Star", PointsStarPaint());
  icon->SetSize({68, 68});
  CounterPill badge = BuildCounterPill(home->CanvasObject(), "StarButton", "StarPoints", {280, 88},
                                       std::move(icon));
  badge.pill->anchoredPosition = {0, 880};
  auto* star = badge.pill->CreateChild<StarBtn>(badge.pill, badge.value, w.configReady);
  w.connections += home->onViewWillDisAppear.Connect([star] { star->OnHomeDisappear(); });
}

}  // namespace letterfall::app
