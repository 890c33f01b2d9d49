#include "monetisation/AdController.h"

#include "monetisation/ADClient.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

bool AdController::ShouldShowBannerAD() { return ADClient::Instance().ShouldShowBannerAD(); }

bool AdController::ShouldShowInterstitialAD() const {
  return ADClient::Instance().ShouldShowInterstitialAD();
}

void AdController::TryShowBannerAd() {
  if (bannerStarted_ || !ShouldShowBannerAD()) return;
  bannerStarted_ = true;
  if (GUIEventHandler* events = GUIEventHandler::Instance) events->BannerADAboutToShow();
  ADClient::Instance().ShowBannerAD();
}

void AdController::TryShowInterstitialAD() {
  ADClient& ads = ADClient::Instance();
  if (!ShouldShowInterstitialAD() || !ads.IsInterstitialADLoaded()) return;
  ads.RecordInterstitialShown();
  ads.ShowInterstitialAd();
}

void AdController::TryShowRewardVideo() {
  ADClient& ads = ADClient::Instance();
  if (ads.IsRewardADReady()) ads.ShowRewardAd();
}

}  // namespace letterfall
