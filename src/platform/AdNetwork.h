#pragma once
// The advert library as the game's bridge sees it: its config center, the
// mediation network's start, one banner, one interstitial, one rewarded
// video and the app-open advert. A library may call any listener from any
// thread and at any time after the call that handed it over; the bridge
// moves every call onto the frame loop. Questions answer at once from what
// the library knows (they never wait for an advert).
#include <functional>
#include <string>

namespace letterfall {

enum class BannerPosition : int { Top = 1, Bottom = 2 };

// What the library reports about one advert object.
struct AdListener {
  std::function<void()> onSuccess;  // loaded
  std::function<void()> onFailure;  // failed to load
  std::function<void(const std::string& source, const std::string& id)> onShow;
  std::function<void()> onClick;
  std::function<void()> onDismiss;
  std::function<void()> onFinishWithReward;  // rewarded videos only
};

// What the library reports about the app-open advert.
struct OpenAdListener {
  std::function<void()> onLoaded;
  std::function<void(const std::string& error)> onLoadFailed;
  std::function<void()> onPresented;
  std::function<void(const std::string& reason)> onFailedToPresent;
  std::function<void()> onImpression;
  std::function<void(const std::string& currency, long long valueMicros)> onPaid;
  std::function<void()> onDismissed;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Starts the config center with the local ad set-up (JSON text);
  // `onConfigCenterUpdated` runs when the remote set-up has arrived.
  virtual void Initialize(const std::string& localConfig,
                          std::function<void()> onConfigCenterUpdated) = 0;
  // An update of the remote set-up is pending.
  virtual bool CheckConfigUD() = 0;
  // `onMaxInitialized` runs once the mediation network is ready.
  virtual void SetMaxMediationListener(std::function<void()> onMaxInitialized) = 0;
  // Makes the interstitial and banner objects; false when they cannot be made.
  virtual bool CreateAdObjects() = 0;

  // Height of the banner in screen pixels.
  virtual int GetSuggestBannerAdHeight() const = 0;
  virtual void ShowBanner(BannerPosition position, AdListener listener) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;

  virtual void LoadInterstitial(AdListener listener) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool ShowInterstitial() = 0;  // false: none loaded

  virtual void LoadRewardVideo(AdListener listener) = 0;
  virtual bool IsRewardLoaded() const = 0;
  virtual bool ShowReward() = 0;  // false: none loaded

  virtual void LoadOpenAd(OpenAdListener listener) = 0;
  virtual bool ShowOpenAd() = 0;  // false: none loaded

  // The app is shutting down: banners go, nothing is reported any more.
  virtual void Shutdown() = 0;
};

}  // namespace letterfall
