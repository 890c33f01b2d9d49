#pragma once
// The bridge over an AdNetwork (the desktop's simulated one, or the phone
// library behind the Android port). Start: the config center with the local
// ad set-up, a wait of up to 3 s for its update (when one is pending), the
// ad manager start, then a final wait of 3 s more for the mediation network;
// the ready callback runs once. Every library callback reaches the game
// through the inbox, drained in Update on the frame loop; readiness
// questions answer from the loaded and shown events already received, so
// no question ever waits on the library.
#include <functional>
#include <string>

#include "monetisation/IConfigUtilityClient.h"
#include "platform/MainThreadInbox.h"

namespace letterfall {

class ConfigUtilityClient : public IConfigUtilityClient {
 public:
  static constexpr double kConfigWait = 3.0;  // for a pending remote set-up
  static constexpr double kFinalWait = 3.0;   // after it, for the mediation network
  static constexpr bool USEBANNER = true;
  static constexpr bool USEINTER = true;
  static constexpr bool USENATIVE = false;

  // The advert units, settings "ads.maxbanner", "ads.maxinter", "ads.maxreward",
  // "ads.admobreward".
  struct Units {
    std::string maxbanner, maxinter, maxreward, admobreward;
  };

  ConfigUtilityClient(AdNetwork& network, Units units);

  void initialize(engine::Node* host, std::function<void()> initializeCallback) override;
  int getSuggestBannerAdHeight() override;
  void ShowBanner(int placeid, BannerPosition pos) override;
  void SetBannerVisibility(bool show) override;
  void ForceUpdateBannerPosition(BannerPosition pos) override;
  void LoadInterstitial() override;
  bool IsInterstitialLoaded(int placeid) override;
  void IsInterstitialLoadedCo(int placeid, std::function<void(bool)> callback) override;
  bool ShowInterstitial(int placeid) override;
  void LoadRewardVideo() override;
  bool IsRewardLoaded() override;
  bool ShowRewardAd() override;
  void CleanUp() override;
  void Update(double dt) override;

  // The local ad set-up handed to the library at start.
  std::string getLocalConfig() const;
  MainThreadInbox& Inbox() override { return inbox_; }

  bool adCreating = false;
  bool adCreatingFinished = false;
  bool maxFinished = false;
  bool isInitialed = false;
  BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;

 private:
  void initialAdManager();
  void StartWaiting(double timeout);
  void FinishStart();

  AdNetwork& network_;
  Units units_;
  MainThreadInbox inbox_;
  engine::NodeRef<engine::Node> host_;
  std::function<void()> initializeCallback_;
  bool objects_ = false;
  // The waiting step: elapsed time, first time-out, whether it asked for the start.
  bool waiting_ = false;
  double elapsed_ = 0, timeout_ = 0;
  bool requestedByWait_ = false;
  // What the events received say is ready now.
  bool interstitialReady_ = false;
  bool rewardReady_ = false;
  bool cleanedUp_ = false;
  engine::ScopedConnections readiness_;
};

}  // namespace letterfall
