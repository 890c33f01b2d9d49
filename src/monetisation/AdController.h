#pragma once
// A scene-bound front end of the advert policy for controls of a screen
// layout: the same banner and interstitial rules and keys as ADClient, a
// banner start of its own, and an interstitial that neither marks the
// app-open advert's permission nor reports readiness. Registered as the
// single AdController when created; the policy and the event hub outlive it.
#include "engine/SingleInstance.h"

namespace letterfall {

class ADClient;
class GUIEventHandler;

class AdController : public engine::SingleInstance<AdController> {
 public:
  AdController(ADClient& ads, GUIEventHandler& events)
      : SingleInstance("AdController"), ads_(ads), events_(events) {}

  bool ShouldShowBannerAD();
  bool ShouldShowInterstitialAD() const;
  void TryShowBannerAd();
  void TryShowInterstitialAD();
  void TryShowRewardVideo();

 private:
  ADClient& ads_;
  GUIEventHandler& events_;
  bool bannerStarted_ = false;
};

}  // namespace letterfall
