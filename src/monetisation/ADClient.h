#pragma once
// ADClient: the advert placement policy. It decides when the banner,
// interstitials, the app-open advert and rewarded videos may appear, keeps
// its memory in the key-value store, shows adverts through the bridge
// (IConfigUtilityClient) and holds the ad-removal flag that switches all
// advertising off for good. One node for the whole run, built by the
// composition root before the screens that ask it; its Instance stays for
// the script driver, the dump and the platform callbacks, the game's objects
// are handed it. Init gives it its bridge, the progress and the interface
// hub it tells, what it reads of the game around it (AdvertSurroundings)
// and a host node in the tree whose frame turns run the bridge and whose
// timers carry the policy's delays. What it reports (for the analytics) it
// announces through sinks. Without Init (unit tests of other screens) it
// answers as a run without adverts.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"
#include "monetisation/IConfigUtilityClient.h"

namespace letterfall {

struct ConfigClass;
class GameData;
class GUIEventHandler;

enum class RewardType : int { Dialog = 0, Icon = 1, Daily = 2, LevelComplete = 3 };

// What the advert policy reads of the game around it, implemented by the
// composition root.
class AdvertSurroundings {
 public:
  virtual ~AdvertSurroundings() = default;
  // The configuration once it holds its real values; before, null (no rule
  // allows an advert).
  virtual const ConfigClass* Config() const = 0;
  virtual engine::DateTime Now() const = 0;  // the game's local clock
  // The screen's height in pixels, for the banner's height in design units.
  virtual float ScreenHeightPixels() const = 0;
};

class ADClient : public engine::SingleInstance<ADClient> {
 public:
  static constexpr std::string_view kAdRemovalKey = "DontShowADEveryAgain";
  static constexpr std::string_view kBannerAllowedKey = "ShowBannerAd_Quillmaze";
  static constexpr std::string_view lastShowInterstitialTimeKey = "last_Show_Interstital_Time_Key";
  static constexpr std::string_view lastShowInterstitialLevelKey =
      "last_Show_Interstital_level_Key";
  static constexpr double kEventDelay = 1.0;      // after a dismiss, before the game hears of it
  static constexpr double kBannerRefresh = 0.25;  // after focus returns
  static constexpr int kLevelsBetweenInterstitials = 2;

  // The collaborators Init hands the policy for the run.
  struct Parts {
    engine::KeyValueStore& store;
    GameData& data;               // the progress it reads and counts adverts in
    GUIEventHandler& events;      // told of finished videos, interstitials, the removal
    AdvertSurroundings& context;  // outlives the policy
    // The app-open advert's library (absent: LoadOpenAd fails at once).
    AdNetwork* openAdLibrary = nullptr;
  };

  ADClient();

  // The one policy (the SingleInstance place, as a reference for the callers
  // that count on it being built). Asking before it is built is a fault of
  // the start-up: logged, then the program stops.
  static ADClient& Instance();

  // Takes the bridge and starts it on `host` (a node the policy keeps for its
  // frame turns and timers); subscribes the banner to unlocked-level changes.
  void Init(engine::Node* hostParent, std::unique_ptr<IConfigUtilityClient> bridge, Parts parts);

  // The key-value store read by the policy (also set by screens built without Init).
  engine::KeyValueStore* store = nullptr;
  RewardType rewardType = RewardType::Dialog;
  bool isShowingAd = false;      // an app-open advert is on screen
  engine::Vector2 screenSize{};  // the interface canvas in design units (set by loading)
  bool didShowBannerAd = false;
  bool didWatchRewardVideo = false;
  int interstitialsShown = 0;  // this run

  // ---- Ad removal ----
  bool DontShowADEveryAgain() const { return store && store->GetInt(kAdRemovalKey) == 1; }
  // Setting true stores the flag, tells the layouts and hides the banner;
  // setting false does nothing.
  void SetDontShowADEveryAgain(bool value);
  bool isPaidUser() const;

  // ---- Banner ----
  bool ShouldShowBannerAD();
  // The banner rule has held once (the layouts keep its room); no store write.
  bool BannerReserved() const {
    return store && !DontShowADEveryAgain() && store->HasKey(kBannerAllowedKey);
  }
  void TryShowBannerAd();
  void ShowBannerAD();
  void SetBannerPM(bool show);
  void SetBannerViewState(bool show);
  float UIBannerAdHeight() const;
  bool BannerVisible() const {
    return didShowBannerAd && bannerVisible_ && !DontShowADEveryAgain();
  }
  void OnApplicationFocus(bool focus);
  // The configuration has become ready: the banner rule can be asked.
  void OnConfigReady() { TryShowBannerAd(); }

  // ---- Interstitials ----
  bool ShouldShowInterstitialAD() const;
  void TryShowInterstitialAD();
  bool IsInterstitialADLoaded() const;
  void ShowInterstitialAd();

  // ---- Rewarded videos ----
  bool RewardVideoReady() const { return IsRewardADReady(); }
  bool IsRewardADReady() const;
  // Starts the video of the placement in rewardType; when none can show,
  // the placement hears it as interrupted on the next frame (nothing waits).
  void TryShowRewardVideo() { ShowRewardAd(); }
  void ShowRewardAd();
  // Raised on the frame loop: a video finished loading, a video started.
  engine::Sink<void()> RewardVideoLoaded() { return rewardVideoLoaded_.AsSink(); }
  engine::Sink<void()> RewardVideoShown() { return rewardVideoShown_.AsSink(); }

  // ---- App-open advert ----
  void LoadOpenAd();
  void ShowOpenAd();
  bool OpenAdHeld() const { return openAd_; }
  // Its life, raised on the frame loop: loaded (or failed to), shown, closed.
  engine::Sink<void()> OpenAdLoaded() { return openAdLoaded_.AsSink(); }
  engine::Sink<void()> OpenAdFailed() { return openAdFailed_.AsSink(); }
  engine::Sink<void()> OpenAdShown() { return openAdShown_.AsSink(); }
  engine::Sink<void()> OpenAdClosed() { return openAdClosed_.AsSink(); }

  // ---- Reports (for the analytics) ----
  // A rewarded video was watched to its end and dismissed.
  engine::Sink<void()> RewardVideoDone() { return rewardVideoDone_.AsSink(); }
  // A rewarded video started.
  engine::Sink<void()> RewardVideoStarted() { return rewardVideoStarted_.AsSink(); }
  // An interstitial is asked for (whether one is loaded: the answer).
  engine::Sink<void(bool)> InterstitialReadyAsked() { return interstitialReadyAsked_.AsSink(); }
  // An interstitial is about to show, then goes on screen.
  engine::Sink<void()> InterstitialShowing() { return interstitialShowing_.AsSink(); }
  engine::Sink<void()> InterstitialPresented() { return interstitialPresented_.AsSink(); }

  // Stores "now" and the last played level as the last interstitial's.
  void RecordInterstitialShown();
  IConfigUtilityClient* Bridge() const { return bridge_.get(); }
  void CleanUp();

 private:
  void OnBridgeReady();
  void Later(const char* name, double delay, std::function<void()> fn);
  const ConfigClass* Config() const;

  GameData* data_ = nullptr;               // set by Init
  GUIEventHandler* events_ = nullptr;      // set by Init
  AdvertSurroundings* context_ = nullptr;  // set by Init
  AdNetwork* openAdLibrary_ = nullptr;
  std::unique_ptr<IConfigUtilityClient> bridge_;
  engine::NodeRef<engine::Node> host_;
  engine::ScopedConnections connections_;
  bool bridgeReady_ = false;
  bool bannerVisible_ = true;
  bool openAd_ = false;
  engine::Signal<void()> openAdLoaded_;
  engine::Signal<void()> openAdFailed_;
  engine::Signal<void()> openAdShown_;
  engine::Signal<void()> openAdClosed_;
  engine::Signal<void()> rewardVideoLoaded_;
  engine::Signal<void()> rewardVideoShown_;
  engine::Signal<void()> rewardVideoDone_;
  engine::Signal<void()> rewardVideoStarted_;
  engine::Signal<void(bool)> interstitialReadyAsked_;
  engine::Signal<void()> interstitialShowing_;
  engine::Signal<void()> interstitialPresented_;
};

}  // namespace letterfall
