/*
 * Holds banner and interstitial requests back until the policy's rules allow them, then passes
 * them to ADClient, with a local latch that lets the banner start once per controller.
 */
#include "monetisation/AdController.h"

#include "monetisation/ADClient.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

bool AdController::ShouldShowBannerAD() { return ads_.ShouldShowBannerAD(); }

bool AdController::ShouldShowInterstitialAD() const { return ads_.ShouldShowInterstitialAD(); }

void AdController::TryShowBannerAd() {
  if (bannerStarted_ || !ShouldShowBannerAD()) return;
  bannerStarted_ = true;
  events_.BannerADAboutToShow();
  ads_.ShowBannerAD();
}

void AdController::TryShowInterstitialAD() {
  if (!ShouldShowInterstitialAD() || !ads_.IsInterstitialADLoaded()) return;
  // Recorded before the show call, whose outcome never comes back here.
  ads_.RecordInterstitialShown();
  ads_.ShowInterstitialAd();
}

void AdController::TryShowRewardVideo() {
  if (ads_.IsRewardADReady()) ads_.ShowRewardAd();
}

}  // namespace letterfall
