/*
 * Decides when banners, interstitials, rewarded videos and the app-open advert may appear, and
 * turns what the advert bridge reports into game events. Init stores the collaborators and creates
 * a child node that updates the bridge each frame and times delayed calls; once the bridge is
 * ready, OnBridgeReady connects its listeners and starts loading. The display rules combine the
 * configuration, the player's progress and values kept in the store, so earlier permissions and
 * display times carry over. Ad removal stops banners and interstitials, while rewarded videos do
 * not check it.
 */
#include "monetisation/ADClient.h"

#include <cstdlib>

#include "engine/Log.h"
#include "progress/GameData.h"
#include "screens/ApplicationController.h"
#include "screens/GUIEventHandler.h"
#include "services/ConfigClass.h"

namespace letterfall {

namespace {

// The policy's place in the tree: its frame turn runs the bridge, its
// timers carry the policy's delays, and its end cleans the bridge up.
class ADClientHost : public engine::Node {
 public:
  explicit ADClientHost(ADClient& client) : Node("ADClient"), client_(&client) {
    persistent = true;
  }

 protected:
  void OnUpdate(float dt) override {
    // Does nothing when the policy is already gone or has no bridge.
    if (ADClient* client = client_.Get(); client && client->Bridge()) client->Bridge()->Update(dt);
  }
  void OnDestroy() override {
    if (ADClient* client = client_.Get()) client->CleanUp();
  }

 private:
  engine::NodeRef<ADClient> client_;  // both go with the tree, in either order
};

}  // namespace

ADClient::ADClient() : SingleInstance("AdvertPolicy") { persistent = true; }

ADClient& ADClient::Instance() {
  // The base class must be named here, because this method has the same name as the pointer it
  // reads.
  ADClient* policy = SingleInstance::Instance;
  if (!policy) {
    // Ends the program instead of returning null, so callers can use the reference without a
    // check.
    engine::LogError("ADClient::Instance(): no advert policy was built (the start-up builds one)");
    std::abort();
  }
  return *policy;
}

void ADClient::Init(engine::Node* hostParent, std::unique_ptr<IConfigUtilityClient> bridge,
                    Parts parts) {
  store = &parts.store;
  data_ = &parts.data;
  events_ = &parts.events;
  context_ = &parts.context;
  openAdLibrary_ = parts.openAdLibrary;
  bridge_ = std::move(bridge);
  auto* host = hostParent->CreateChild<ADClientHost>(*this);
  host_ = host;
  connections_ += data_->onUnlockLevelChange.Connect([this] { TryShowBannerAd(); });
  // Comes last because OnBridgeReady uses data_, events_ and the bridge; the callback may then
  // arrive at any moment, even during this call.
  bridge_->initialize(host, [this] { OnBridgeReady(); });
}

const ConfigClass* ADClient::Config() const { return context_ ? context_->Config() : nullptr; }

// Without an active host the function runs at once, before Later returns, so callers must have
// their state ready beforehand and cannot count on the delay.
void ADClient::Later(const char* name, double delay, std::function<void()> fn) {
  engine::Node* host = host_.Get();
  if (host && host->ActiveInHierarchy())
    host->Invoke(name, delay, std::move(fn));
  else
    fn();
}

void ADClient::OnBridgeReady() {
  // Set before the banner attempt, which returns early while this is false. A level unlocked
  // before this point is not lost, since the attempt checks the current level.
  bridgeReady_ = true;
  TryShowBannerAd();
  AdEventListener& reward = *bridge_->rewardListener;
  GameData& data = *data_;
  GUIEventHandler& events = *events_;
  connections_ += reward.OnShow.Connect([this, &data](const AdLoadedEventArgs&) {
    // Interstitials add to the same count further down.
    data.SetCompleteAdDisplayCount(data.CompleteAdDisplayCount() + 1);
    rewardVideoShown_.Raise();
  });
  connections_ += reward.OnSuccess.Connect([this] {
    didWatchRewardVideo = false;
    rewardVideoLoaded_.Raise();
  });
  // Only notes that the reward was earned; the outcome is announced when the video closes. Finish
  // then dismiss gives RewardVideoCompleted, dismiss alone gives RewardVideoInterrupted.
  connections_ += reward.OnFinishWithReward.Connect([this] { didWatchRewardVideo = true; });
  connections_ += reward.OnDismiss.Connect([this, &events] {
    if (didWatchRewardVideo) {
      rewardVideoDone_.Raise();
      Later("RewardVideoCompleted", kEventDelay, [&events] { events.RewardVideoCompleted(); });
    } else {
      Later("RewardVideoInterrupted", kEventDelay, [&events] { events.RewardVideoInterrupted(); });
    }
    // Cleared so that the next video has to earn its own reward.
    didWatchRewardVideo = false;
  });
  // Loading starts after the listeners are connected, so an immediate answer is heard.
  bridge_->LoadRewardVideo();
  if (!DontShowADEveryAgain()) {
    bridge_->LoadInterstitial();
    AdEventListener& inter = *bridge_->interadListener;
    connections_ += inter.OnShow.Connect([&data](const AdLoadedEventArgs&) {
      data.SetCompleteAdDisplayCount(data.CompleteAdDisplayCount() + 1);
    });
    connections_ += inter.OnDismiss.Connect([this, &events] {
      Later("InterstitialCompleted", kEventDelay, [&events] { events.InterstitialCompleted(); });
    });
  }
}

// ---- Ad removal ----

void ADClient::SetDontShowADEveryAgain(bool value) {
  // Passing false changes nothing: ad removal cannot be taken back through this method.
  if (!value || !store) return;
  store->SetInt(kAdRemovalKey, 1);
  // Before Init (a run without adverts) no hub listens.
  if (events_) events_->UserBuyRemoveAd();
  // Called directly, because SetBannerPM does nothing once DontShowADEveryAgain() holds.
  SetBannerViewState(false);
}

bool ADClient::isPaidUser() const { return data_ && data_->IAPCount() > 0; }

// ---- Banner ----

bool ADClient::ShouldShowBannerAD() {
  // Asking can also write: the first time the level is high enough, the permission is stored, and
  // later calls no longer look at the level or the configuration.
  if (!store || DontShowADEveryAgain()) return false;
  if (store->HasKey(kBannerAllowedKey)) return true;
  const ConfigClass* config = Config();
  // The level must be past the limit: with after_level 5, level 5 is refused and level 6 allowed.
  // Interstitials already start at the limit itself.
  if (!config || config->banner_ads.after_level >= data_->UnlockLevel()) return false;
  store->SetInt(kBannerAllowedKey, 1);
  return true;
}

void ADClient::TryShowBannerAd() {
  // Before the bridge is ready its start shows the banner.
  if (!bridgeReady_ || didShowBannerAd || !ShouldShowBannerAD()) return;
  // Set before the event goes out, so a listener that leads back here cannot show the banner
  // twice.
  didShowBannerAd = true;
  events_->BannerADAboutToShow();
  ShowBannerAD();
}

void ADClient::ShowBannerAD() {
  if (!DontShowADEveryAgain() && bridge_) bridge_->ShowBanner(0, BannerPosition::Bottom);
}

void ADClient::SetBannerPM(bool show) {
  if (!DontShowADEveryAgain()) SetBannerViewState(show);
}

void ADClient::SetBannerViewState(bool show) {
  // Remembered even when there is no bridge to pass it to.
  bannerVisible_ = show;
  if (bridge_) bridge_->SetBannerVisibility(show);
}

float ADClient::UIBannerAdHeight() const {
  if (!bridge_) return 0;
  const float pixels = context_ ? context_->ScreenHeightPixels() : 1920.0f;
  const float height = screenSize.y > 0 ? screenSize.y : 1920.0f;
  // Converts device pixels to interface units by the ratio of the heights: a 150 pixel banner on a
  // 2400 pixel screen takes 120 units of a 1920 unit layout.
  return pixels > 0 ? height * (static_cast<float>(bridge_->getSuggestBannerAdHeight()) / pixels)
                    : 0;
}

void ADClient::OnApplicationFocus(bool focus) {
  if (!focus || DontShowADEveryAgain() || !bridge_) return;
  Later("ForceUpdateBannerPosition", kBannerRefresh, [this] {
    // Checked again because the call may run later than the test above.
    if (bridge_) bridge_->ForceUpdateBannerPosition(BannerPosition::Bottom);
  });
}

// ---- Interstitials ----

bool ADClient::ShouldShowInterstitialAD() const {
  if (!store || DontShowADEveryAgain()) return false;
  const ConfigClass* config = Config();
  GameData* data = data_;
  if (!config || !data) return false;
  if (data->UnlockLevel() < config->full_ads.after_level) return false;
  // With nothing stored, the spacing is counted from level 1.
  const int lastLevel = store->GetInt(lastShowInterstitialLevelKey, 1);
  if (data->LastPlayingLevelOrder() - lastLevel < kLevelsBetweenInterstitials) return false;
  const std::string stored = store->GetString(lastShowInterstitialTimeKey, "");
  // No advert has been recorded yet, so there is no waiting time to respect.
  if (stored.empty()) return true;
  std::optional<engine::DateTime> last = engine::DateTime::Parse(stored);
  // A damaged moment counts as none: the level spacing still holds.
  if (!last) return true;
  // Exactly time_restrict seconds is enough. context_ cannot be null here, since Config() returns
  // a configuration only through it.
  return context_->Now().SecondsSince(*last) >= config->full_ads.time_restrict;
}

void ADClient::TryShowInterstitialAD() {
  if (!ShouldShowInterstitialAD()) return;
  data_->SetHaveShowInterstitial(true);
  if (bridge_) {
    // The answer only feeds an event; whether to show is decided by the direct check below.
    bridge_->IsInterstitialLoadedCo(0,
                                    [this](bool loaded) { interstitialReadyAsked_.Raise(loaded); });
  }
  if (!IsInterstitialADLoaded()) return;
  // Recorded before the delayed showing, so another attempt in the meantime measures a distance of
  // 0 levels from this advert.
  RecordInterstitialShown();
  ShowInterstitialAd();
}

void ADClient::RecordInterstitialShown() {
  if (!store) return;
  // Lives to the end of the function, so both the time and the level are written within one batch.
  engine::KeyValueStore::Batch step(*store);
  if (context_) store->SetString(lastShowInterstitialTimeKey, context_->Now().ToGeneralString());
  if (data_) store->SetInt(lastShowInterstitialLevelKey, data_->LastPlayingLevelOrder());
}

bool ADClient::IsInterstitialADLoaded() const {
  // Any counted purchase stops interstitials here, even without ad removal; banners do not look at
  // this.
  if (!bridge_ || isPaidUser()) return false;
  return bridge_->IsInterstitialLoaded(0);
}

void ADClient::ShowInterstitialAd() {
  ApplicationController::applicationPauseByAd = true;
  // Waits about one frame, so interstitialShowing_ below is normally raised before
  // interstitialPresented_. If Later has no active host, the order is reversed.
  Later("ShowInterstitial", 1.0 / 60.0, [this] {
    interstitialPresented_.Raise();
    if (bridge_ && bridge_->ShowInterstitial(0)) ++interstitialsShown;
  });
  interstitialShowing_.Raise();
}

// ---- Rewarded videos ----

bool ADClient::IsRewardADReady() const { return bridge_ && bridge_->IsRewardLoaded(); }

void ADClient::ShowRewardAd() {
  if (!bridge_) return;  // no advert library in this run
  if (!bridge_->ShowRewardAd()) {
    // Every placement waits for one of the two video events: without a
    // video it hears an interruption, so no screen stays locked.
    engine::LogInfo("rewarded video: none ready to show");
    GUIEventHandler* events = events_;
    // The pointer is copied into the function, as the local variable is gone by the time a delayed
    // call runs.
    Later("RewardVideoInterrupted", 0, [events] { events->RewardVideoInterrupted(); });
    return;
  }
  // Reached only when the bridge accepted the request, so a refused video does not mark the game
  // as paused by an advert.
  ApplicationController::applicationPauseByAd = true;
  rewardVideoStarted_.Raise();
}

// ---- App-open advert ----

void ADClient::LoadOpenAd() {
  AdNetwork* library = openAdLibrary_;
  if (!library) {
    engine::LogInfo("app open ad failed to load: no advert library");
    openAdFailed_.Raise();
    return;
  }
  OpenAdListener listener;
  listener.onLoaded = [this] {
    // openAd_ means an advert is loaded and can be shown; closing it or failing to present it
    // clears the flag, and a new load is needed.
    openAd_ = true;
    openAdLoaded_.Raise();
  };
  listener.onLoadFailed = [this](const std::string& error) {
    engine::LogInfo("app open ad failed to load: " + error);
    openAdFailed_.Raise();
  };
  listener.onDismissed = [this] {
    engine::LogInfo("Closed app open ad");
    openAd_ = false;
    isShowingAd = false;
    openAdClosed_.Raise();
  };
  listener.onFailedToPresent = [this](const std::string& reason) {
    engine::LogInfo("Failed to present the ad (reason: " + reason + ")");
    openAd_ = false;
  };
  listener.onPresented = [this] {
    engine::LogInfo("Displayed app open ad");
    isShowingAd = true;
    openAdShown_.Raise();
  };
  listener.onImpression = [] { engine::LogInfo("Recorded ad impression"); };
  listener.onPaid = [](const std::string& currency, long long value) {
    engine::LogInfo("Received paid event. (currency: " + currency +
                    ", value: " + std::to_string(value));
  };
  // Its calls reach the game on the frame loop, like the bridge's.
  if (bridge_) {
    // Wrapping comes after all the handlers are set and before they are moved into the library.
    // Without a bridge they are passed on unwrapped.
    MainThreadInbox& inbox = bridge_->Inbox();
    listener.onLoaded = inbox.Wrap(listener.onLoaded);
    listener.onLoadFailed = inbox.Wrap(listener.onLoadFailed);
    listener.onDismissed = inbox.Wrap(listener.onDismissed);
    listener.onFailedToPresent = inbox.Wrap(listener.onFailedToPresent);
    listener.onPresented = inbox.Wrap(listener.onPresented);
    listener.onImpression = inbox.Wrap(listener.onImpression);
    listener.onPaid = inbox.Wrap(listener.onPaid);
  }
  library->LoadOpenAd(std::move(listener));
}

void ADClient::ShowOpenAd() {
  // isShowingAd turns true only when the library reports the advert as presented, not when it is
  // requested here.
  if (!openAd_ || isShowingAd || !openAdLibrary_) {
    engine::LogInfo("No splash ad cached");
    return;
  }
  ApplicationController::applicationPauseByAd = true;
  openAdLibrary_->ShowOpenAd();
}

void ADClient::CleanUp() {
  // Called by the host node when it is destroyed.
  if (bridge_) bridge_->CleanUp();
}

}  // namespace letterfall
