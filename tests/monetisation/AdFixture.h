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

// The input layers the network's adverts go on: a base, so they outlive the world.
struct AdLayers {
  engine::InputLayers layers;
};

struct AdFixture : AdLayers, ProgressFixture {
  GUIEventHandler* events = world.Root().CreateChild<GUIEventHandler>();
  SimulatedAdNetwork* network = nullptr;
  int completed = 0, interrupted = 0, interstitialDone = 0, removed = 0, bannerAbout = 0;
  // The policy's reports for the analytics.
  int videoDone = 0, videoStarted = 0, readyAsked = 0, readyLoaded = 0, interShowing = 0,
      interPresented = 0;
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
    network = world.Root().CreateChild<SimulatedAdNetwork>(layers, settings, [] {
      return engine::Vector2{1080, 1920};
    });
    world.Root().CreateChild<ADClient>()->Init(
        &world.Root(),
        std::make_unique<ConfigUtilityClient>(*network, ConfigUtilityClient::Units{}),
        ADClient::Parts{.store = store,
                        .data = *data,
                        .events = *events,
                        .context = surroundings,
                        .openAdLibrary = network});
    ADClient& client = ADClient::Instance();
    heard += client.RewardVideoDone().Connect([this] { ++videoDone; });
    heard += client.RewardVideoStarted().Connect([this] { ++videoStarted; });
    heard += client.InterstitialReadyAsked().Connect([this](bool loaded) {
      ++readyAsked;
      readyLoaded += loaded;
    });
    heard += client.InterstitialShowing().Connect([this] { ++interShowing; });
    heard += client.InterstitialPresented().Connect([this] { ++interPresented; });
  }

  // The fixture's configuration (always ready), clock and a 1920-pixel screen.
  struct Surroundings final : AdvertSurroundings {
    explicit Surroundings(AdFixture& f) : f(f) {}
    const ConfigClass* Config() const override { return &f.config; }
    engine::DateTime Now() const override { return f.clock.Now(); }
    float ScreenHeightPixels() const override { return 1920.0f; }
    AdFixture& f;
  } surroundings{*this};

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
