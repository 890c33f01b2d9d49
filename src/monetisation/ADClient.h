#pragma once
// ADClient: the advert placement policy as the screens see it. Until the
// advert flows are built it answers with states the policy allows anyway:
// no interstitial and no video ready, the banner left as it is. The store
// key of ad removal is read for real. One instance for the whole run
// (Instance(), created on first use).
#include <string_view>

#include "engine/KeyValueStore.h"

namespace letterfall {

enum class RewardType : int { Dialog = 0, Icon = 1, Daily = 2, LevelComplete = 3 };

class ADClient {
 public:
  static constexpr std::string_view kAdRemovalKey = "DontShowADEveryAgain";

  static ADClient& Instance();

  // The key-value store the policy reads (set by the start-up).
  engine::KeyValueStore* store = nullptr;
  RewardType rewardType = RewardType::Dialog;
  bool isShowingAd = false;

  bool DontShowADEveryAgain() const { return store && store->GetInt(kAdRemovalKey) == 1; }
  bool RewardVideoReady() const { return false; }
  bool ShouldShowBannerAD() const { return false; }
  float UIBannerAdHeight() const { return 0; }
  // Callers check RewardVideoReady first; nothing is shown without a video.
  void TryShowRewardVideo() {}
  void TryShowInterstitialAD() { ++interstitialRequests; }
  void SetBannerPM(bool show) { bannerVisible = show; }

  int interstitialRequests = 0;
  bool bannerVisible = true;
};

}  // namespace letterfall
