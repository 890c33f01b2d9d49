#pragma once
// The advert library on the desktop: a simulated ad network whose
// availability, fill and video outcome are settings, so that every advert
// flow of the game runs and can be seen. Loads take `loadSeconds` of game
// time; a shown advert is an AdvertOverlay over the whole window; the
// banner is a labelled strip at the bottom of the canvas. Like the phone's
// library it reloads an interstitial or video by itself after each showing
// and retries a failed load. Lives in the World's tree (persistent) so its
// timers run with the frame loop.
#include <functional>
#include <string>

#include "engine/InputLayers.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "platform/AdNetwork.h"
#include "platform/AdvertOverlay.h"

namespace letterfall {

class SimulatedAdNetwork : public engine::Node, public AdNetwork, public engine::InputLayer {
 public:
  // Read from the settings "ads.*" by the start-up.
  struct Settings {
    bool available = true;             // "ads.available": the network starts and answers at all
    bool fill = true;                  // "ads.fill": loads find an advert
    bool videoCompletes = true;        // "ads.video": "complete", or "interrupt" (stops half-way)
    double loadSeconds = 1.0;          // "ads.load_seconds"
    double interstitialSeconds = 5.0;  // "ads.interstitial_seconds": before it can be closed
    double videoSeconds = 15.0;        // "ads.video_seconds": to the reward
    double configUpdateSeconds = 0.5;  // the remote ad set-up's arrival
    double retrySeconds = 10.0;        // after a failed load
  };
  // `screenPixels` gives the window's size in pixels (the banner's height is
  // 50 dp of it); empty: a 1080 x 1920 screen. A shown advert goes on
  // `layers`, which outlives the network.
  SimulatedAdNetwork(engine::InputLayers& layers, Settings settings,
                     std::function<engine::Vector2()> screenPixels);

  // ---- InputLayer: the advert on screen ----
  std::string_view LayerName() const override { return "Advert"; }
  bool OnKey(engine::Key key) override;
  engine::Node* LayerRoot() const override { return Showing(); }

  // An advert covers the app (true) or has gone (false): the game pauses
  // while it shows.
  engine::Sink<void(bool)> onCoverApp() { return coverApp_.AsSink(); }

  // ---- AdNetwork ----
  void Initialize(const std::string& localConfig,
                  std::function<void()> onConfigCenterUpdated) override;
  bool CheckConfigUD() override;
  void SetMaxMediationListener(std::function<void()> onMaxInitialized) override;
  bool CreateAdObjects() override;
  int GetSuggestBannerAdHeight() const override;
  void ShowBanner(BannerPosition position, AdListener listener) override;
  void SetBannerVisibility(bool show) override;
  void SetBannerPosition(BannerPosition position) override;
  void LoadInterstitial(AdListener listener) override;
  bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
  bool ShowInterstitial() override;
  void LoadRewardVideo(AdListener listener) override;
  bool IsRewardLoaded() const override { return rewardLoaded_; }
  bool ShowReward() override;
  void LoadOpenAd(OpenAdListener listener) override;
  bool ShowOpenAd() override;
  void Shutdown() override;

  const Settings& settings() const { return settings_; }
  // The advert on screen, if any.
  AdvertOverlay* Showing() const { return showing_.Get(); }
  bool BannerOnScreen() const;

 private:
  void Later(const std::string& name, double delay, std::function<void()> fn);
  void StartLoad(const std::string& name, bool* loaded, const AdListener* listener);
  AdvertOverlay* Open(AdvertOverlay::Kind kind, double seconds, AdvertOverlay::Events events);
  void Closed();
  float BannerCanvasHeight() const;

  engine::InputLayerSlot layer_;
  Settings settings_;
  std::function<engine::Vector2()> screenPixels_;
  engine::Signal<void(bool)> coverApp_;
  bool objects_ = false;
  bool shutDown_ = false;
  AdListener interstitial_, reward_, banner_;
  OpenAdListener openAd_;
  bool interstitialLoaded_ = false;
  bool rewardLoaded_ = false;
  bool openAdLoaded_ = false;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = true;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  engine::Node* bannerStrip_ = nullptr;
  engine::NodeRef<AdvertOverlay> showing_;
};

}  // namespace letterfall
