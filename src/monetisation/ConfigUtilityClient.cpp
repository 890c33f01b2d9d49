/*
 * Carries the advert start-up and later requests between the game and an AdNetwork. initialize
 * sends the local set-up and begins a wait that Update advances; the manager start is triggered by
 * whichever comes first, the network's configuration callback or the time-out. Once the advert
 * objects exist, load and show calls go to the network, and its events come back through inbox_ to
 * set the ready flags. Update must therefore keep running after start-up, or no event arrives.
 */
#include "monetisation/ConfigUtilityClient.h"

#include "content/JsonWriter.h"
#include "engine/Log.h"

namespace letterfall {

ConfigUtilityClient::ConfigUtilityClient(AdNetwork& network, Units units)
    : network_(network), units_(std::move(units)) {
  bannerListener = std::make_unique<BannerAdListener>();
  interadListener = std::make_unique<InterstitialAdListener>();
  rewardListener = std::make_unique<RewardVideoAdListener>();
  readiness_ += interadListener->OnSuccess.Connect([this] { interstitialReady_ = true; });
  readiness_ += interadListener->OnFailure.Connect([this] { interstitialReady_ = false; });
  // Showing uses up the loaded advert, so the flag stays false until another success event.
  readiness_ += interadListener->OnShow.Connect(
      [this](const AdLoadedEventArgs&) { interstitialReady_ = false; });
  readiness_ += rewardListener->OnSuccess.Connect([this] { rewardReady_ = true; });
  readiness_ += rewardListener->OnFailure.Connect([this] { rewardReady_ = false; });
  readiness_ +=
      rewardListener->OnShow.Connect([this](const AdLoadedEventArgs&) { rewardReady_ = false; });
}

std::string ConfigUtilityClient::getLocalConfig() const {
  auto source = [](const char* type, const std::string& id) {
    JsonWriter item;
    item.BeginObject();
    item.Key("type").String(type);
    item.Key("id").String(id);
    item.EndObject();
    return item.Take();
  };
  // With maxinter "a", the inter entry becomes {"type":"priority","ad":[{"type":"max","id":"a"}]};
  // the rewarded entry lists two sources, max before google.
  auto placement = [](const std::string& sources) {
    return "{\"type\":\"priority\",\"ad\":[" + sources + "]}";
  };
  return "{\"ad\":{\"banner\":" + placement(source("maxwrap", units_.maxbanner)) +
         ",\"inter\":" + placement(source("max", units_.maxinter)) + ",\"_rewarded\":" +
         placement(source("max", units_.maxreward) + "," + source("google", units_.admobreward)) +
         "}}";
}

void ConfigUtilityClient::initialize(engine::Node* host, std::function<void()> initializeCallback) {
  host_ = host;
  initializeCallback_ = std::move(initializeCallback);
  isInitialed = true;
  const std::string local = getLocalConfig();
  MainThreadInbox* inbox = &inbox_;
  network_.Initialize(local, [this, inbox] {
    inbox->Post([this] {
      engine::LogInfo("adverts: the network's configuration is ready; making the advert objects");
      initialAdManager();
    });
  });
  const bool pending = network_.CheckConfigUD();
  if (host_.Get()) {
    // With an update pending, the manager is requested after 3 s and the wait gives up after 6 s;
    // otherwise the first Update with a positive dt requests it and the limit is 3 s.
    StartWaiting(pending ? kConfigWait : 0.0);
  } else {
    // Without a host nothing is waited for: the ready callback runs inside initialize, whether or
    // not mediation has reported.
    initialAdManager();
    FinishStart();
  }
}

void ConfigUtilityClient::initialAdManager() {
  // Both the configuration callback and the time-out lead here; the later of the two does nothing.
  if (adCreating) return;
  adCreating = true;
  MainThreadInbox* inbox = &inbox_;
  // Registered before the objects are created, so a ready call made during creation is still
  // received.
  network_.SetMaxMediationListener([this, inbox] {
    inbox->Post([this] {
      engine::LogInfo("adverts: the mediation library is ready");
      maxFinished = true;
    });
  });
  objects_ = network_.CreateAdObjects();
  if (!objects_) {
    engine::LogInfo("adverts: none (the ad network is off or made no advert objects)");
  }
  // Set even when no objects were made: it means the attempt is over, while objects_ holds the
  // result.
  adCreatingFinished = true;
}

void ConfigUtilityClient::StartWaiting(double timeout) {
  waiting_ = true;
  elapsed_ = 0;
  timeout_ = timeout;
  requestedByWait_ = false;
  if (adCreatingFinished && maxFinished) FinishStart();
}

void ConfigUtilityClient::FinishStart() {
  waiting_ = false;
  // The member is emptied before the call, so a second finish finds nothing to run.
  if (auto callback = std::move(initializeCallback_)) {
    initializeCallback_ = nullptr;
    callback();
  }
}

void ConfigUtilityClient::Update(double dt) {
  // Drained before the time checks, so a ready report already queued counts in this frame and wins
  // over a time-out.
  inbox_.Drain();
  if (!waiting_) return;
  elapsed_ += dt;
  if (!requestedByWait_ && elapsed_ > timeout_) {
    engine::LogInfo("timeout for wait config update");
    requestedByWait_ = true;
    initialAdManager();
  }
  if (elapsed_ > timeout_ + kFinalWait && !(adCreatingFinished && maxFinished)) {
    engine::LogInfo("final timeout for wait initialAdManager");
    // Giving up only ends the wait; objects_ keeps its value, so requests still depend on what was
    // really created.
    adCreatingFinished = true;
    maxFinished = true;
  }
  if (adCreatingFinished && maxFinished) FinishStart();
}

int ConfigUtilityClient::getSuggestBannerAdHeight() { return network_.GetSuggestBannerAdHeight(); }

void ConfigUtilityClient::ShowBanner(int, BannerPosition pos) {
  if (!objects_ || !USEBANNER) return;
  network_.ShowBanner(pos, bannerListener->Proxy(inbox_));
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
  if (objects_) network_.SetBannerVisibility(show);
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
  if (objects_) network_.SetBannerPosition(pos);
}

void ConfigUtilityClient::LoadInterstitial() {
  if (objects_ && USEINTER) network_.LoadInterstitial(interadListener->Proxy(inbox_));
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
  if (!objects_) {
    engine::LogInfo("initial error");
    return false;
  }
  return interstitialReady_;
}

void ConfigUtilityClient::IsInterstitialLoadedCo(int placeid, std::function<void(bool)> callback) {
  if (!objects_) {
    engine::LogInfo("initial error");
    if (callback) callback(false);
    return;
  }
  if (!callback) return;
  // Readiness is read when the inbox drains, not when the question is asked. The branch without
  // objects answers at once, so callers must accept both timings.
  inbox_.Post(
      [this, placeid, callback = std::move(callback)] { callback(IsInterstitialLoaded(placeid)); });
}

bool ConfigUtilityClient::ShowInterstitial(int) {
  if (!objects_) {
    engine::LogInfo("initial error");
    return false;
  }
  return network_.ShowInterstitial();
}

void ConfigUtilityClient::LoadRewardVideo() {
  if (adCreatingFinished && objects_) network_.LoadRewardVideo(rewardListener->Proxy(inbox_));
}

bool ConfigUtilityClient::IsRewardLoaded() {
  return adCreatingFinished && objects_ && rewardReady_;
}

bool ConfigUtilityClient::ShowRewardAd() {
  if (!adCreatingFinished || !objects_) return false;
  return network_.ShowReward();
}

void ConfigUtilityClient::CleanUp() {
  if (cleanedUp_) return;
  cleanedUp_ = true;
  network_.Shutdown();
}

}  // namespace letterfall
