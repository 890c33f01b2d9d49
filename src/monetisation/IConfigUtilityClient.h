#pragma once
// The game's bridge to the advert library: it starts the library, answers
// the advert policy's questions and raises the library's callbacks as events
// on the frame loop. The policy (ADClient) owns the one bridge and runs it
// from its host node (Update once per frame).
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "monetisation/AdEventListener.h"
#include "platform/AdNetwork.h"

namespace letterfall {

enum class BannerSize : int {
  Banner_Smart = 1,
  Banner_Height_50 = 2,
  Banner_Height_90 = 3,
  Banner_320_50 = 4,
  Banner_768_90 = 5,
  Banner_Adaptive = 6,
};

class IConfigUtilityClient {
 public:
  virtual ~IConfigUtilityClient() = default;

  std::unique_ptr<BannerAdListener> bannerListener;
  std::unique_ptr<InterstitialAdListener> interadListener;
  std::unique_ptr<RewardVideoAdListener> rewardListener;

  virtual void initialize(engine::Node* host, std::function<void()> initializeCallback) = 0;
  virtual int getSuggestBannerAdHeight() = 0;
  virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded(int placeid) = 0;
  // Answers on a later frame; without a callback nothing is reported.
  virtual void IsInterstitialLoadedCo(int placeid, std::function<void(bool)> callback) = 0;
  virtual bool ShowInterstitial(int placeid) = 0;
  virtual void LoadRewardVideo() = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual bool ShowRewardAd() = 0;
  virtual void CleanUp() = 0;
  // The frame loop's turn: callbacks that arrived since the last frame, timed steps.
  virtual void Update(double dt) = 0;
  // Where the library's calls wait for the frame loop.
  virtual MainThreadInbox& Inbox() = 0;
};

}  // namespace letterfall
