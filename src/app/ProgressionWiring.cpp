// Home, chapter and level selection, level completion, the settings,
// language and update popups, and the launch offers.
#include "app/GameHost.h"
#include "app/WiringUnits.h"
#include "engine/LocalClock.h"
#include "presentation/SoundManager.h"
#include "progress/GameSetting.h"

namespace letterfall::app {

// Gathers what the screens need into one sources object, checks it and builds from it; the layers
// and the coin target are read here, so they must be set in the wiring beforehand.
void ProgressionWiring::Build(Wiring& w) {
  auto sources = w.Take<ProgressionScreens::Sources>();
  sources.content = w.content;
  sources.store = &w.store;
  sources.settings = GameSetting::Instance;
  sources.config = w.config;
  sources.screensLayer = w.screensLayer;
  sources.popupsLayer = w.popupsLayer;
  sources.coinTarget = w.buttons.coinTarget;
  // Looks the manager up at each call, so a sound asked for while there is none is skipped.
  sources.playSound = [](const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
  };
  // The callbacks capture pointers to the clock and host, not the wiring, so those two must
  // outlive them.
  engine::LocalClock* clock = &w.host.Clock();
  sources.now = [clock] { return clock->Now(); };
  sources.startup = w.options.startup;
  GameHost* host = &w.host;
  sources.quit = [host] { host->Quit(); };
  sources.keyboardKeys = true;
  // Runs after the last assignment; a source set below it would go unchecked.
  engine::HookAudit::Check(sources);
  w.progression = ProgressionScreens::Build(sources);
}

}  // namespace letterfall::app
