#pragma once
// The advert policy on the desktop ad network (or on a scripted library),
// over the progress fixture, with the interface event hub and a recorder of
// the video and interstitial events.
#include <memory>

#include "../progress/ProgressFixture.h"
#include "monetisation/ADClient.h"
#include "monetisation/ConfigUtilityClient.h"
#include "platform/SimulatedAdNetwork.h"
#include "screens/GUIEventHandler.h"

namespace letterfall::testing {

struct AdFixture : ProgressFixture {
  GUIEventHandler* events = world.Root().CreateChild<GUIEventHandler>();
  SimulatedAdNetwork* network = nullptr;
  int completed = 0, interrupted = 0, interstitialDone = 0, removed = 0, bannerAbout = 0;
  engine::ScopedConnections heard;

  explicit AdFixture(SimulatedAdNetwork::Settings settings = {}) {
    config.full_ads.after_level = 5;
    config.full_ads.time_restrict = 60;
    config.banner_ads.after_level = 5;
    heard += events->onRewardVideoCompleted.Connect([this] { ++completed; });
    heard += events->onRewardVideoInterrupted.Connect([this] { ++interrupted; });
    heard += events->onInterstitialCompleted.Connect([this] { ++interstitialDone; });
    heard += events->onUserBuyRemoveAd.Connect([this] { ++removed; });
    heard += events->onBannerADAboutToShow.Connect([this] { ++bannerAbout; });
    network = world.Root().CreateChild<SimulatedAdNetwork>(settings, [] {
      return engine::Vector2{1080, 1920};
    });
    world.Root().CreateChild<ADClient>()->Init(
        &world.Root(),
        std::make_unique<ConfigUtilityClient>(*network, ConfigUtilityClient::Units{}),
        ADClient::Sources{.store = &store,
                          .config = [this]() -> const ConfigClass& { return config; },
                          .now = [this] { return clock.Now(); },
                          .screenHeightPixels = [] { return 1920.0f; },
                          .openAdLibrary = network});
  }

  ADClient& ads() { return ADClient::Instance(); }
  // Past the bridge's start and the first loads.
  void Ready() { world.StepSeconds(3); }
  void Level(int unlocked, int lastPlayed) {
    data->SetUnlockLevel(unlocked);
    data->SetLastPlayingLevelOrder(lastPlayed);
  }
  AdvertOverlay* Showing() { return network->Showing(); }
  void CloseAdvert() {
    ASSERT_NE(Showing(), nullptr);
    Showing()->Close();
    world.StepFrames(1);
  }
};

}  // namespace letterfall::testing
