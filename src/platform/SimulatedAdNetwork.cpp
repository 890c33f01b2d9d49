/*
 * Simulates an advert library with delayed calls: loads, failures and retries are timers started
 * through Later, and their results go to the listeners stored here. CreateAdObjects must succeed
 * before banner, interstitial or video loads do anything, while the open advert looks only at the
 * settings. A finished load raises a flag; a Show call takes the flag and puts up an overlay
 * through Open. Closing the overlay runs Closed, then the listener's dismissal call and, for
 * interstitials and videos, the next load.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/DrawLayers.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"

namespace letterfall {

namespace {

// The banner strip: a white bar with an "Ad" badge and a test caption.
engine::Node* MakeBannerStrip(engine::Node& parent) {
  // The strip starts hidden along its parent's bottom edge and gets its height from
  // SetBannerPosition, which runs at the latest when a banner has loaded.
  auto* strip = parent.CreateChild<engine::RoundedRect>(
      "BannerAd", engine::Paint::Solid(engine::palette::kAdBanner));
  strip->SetAnchors({0, 0}, {1, 0});
  strip->pivot = {0.5f, 0};
  strip->touchable = true;  // taps on the advert do not reach the game
  auto* badge = strip->CreateChild<engine::RoundedRect>(
      "BannerBadge", engine::Paint::Solid(engine::palette::kAdBadge), 10);
  badge->SetAnchors({0, 0.5f}, {0, 0.5f});
  badge->SetSize({84, 56});
  badge->anchoredPosition = {70, 0};
  engine::TextStyle badgeStyle;
  badgeStyle.fontSize = 34;
  badgeStyle.color = engine::palette::kAdBadgeText;
  badge->CreateChild<engine::Label>("Text", "Ad", badgeStyle)->StretchToParent();
  engine::TextStyle style;
  style.face = engine::FontFace::Regular;
  style.fontSize = 36;
  style.color = engine::palette::kAdText;
  auto* caption = strip->CreateChild<engine::Label>("BannerText",
                                                    "Test banner of the desktop ad network", style);
  caption->StretchToParent();
  // The caption is 260 units narrower than the strip and shifted 40 to the right, which leaves
  // room for the badge on the left.
  caption->sizeDelta = {-260, 0};
  caption->anchoredPosition = {40, 0};
  strip->visible = false;
  return strip;
}

// A listener may leave callbacks unset, and calling an empty std::function throws
// std::bad_function_call.
void Call(const std::function<void()>& fn) {
  if (fn) fn();
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::InputLayers& layers, Settings settings,
                                       std::function<engine::Vector2()> screenPixels)
    : Node("AdNetwork"),
      layer_(layers, *this, Rank::Overlay),
      settings_(settings),
      screenPixels_(std::move(screenPixels)) {
  StretchToParent();
  persistent = true;
  overrideSorting = true;
  sortingOrder = engine::layers::kAdverts;  // in front of the game, its popups and its coins
  bannerStrip_ = MakeBannerStrip(*this);
}

// The flag is tested when the timer fires, not when it is set. Shutdown cancels the timers pending
// at that moment; this test also silences one started afterwards.
void SimulatedAdNetwork::Later(const std::string& name, double delay, std::function<void()> fn) {
  Invoke(name, delay, [this, fn = std::move(fn)] {
    if (!shutDown_) fn();
  });
}

void SimulatedAdNetwork::Initialize(const std::string& localConfig,
                                    std::function<void()> onConfigCenterUpdated) {
  if (!settings_.available) {  // the config center never answers
    engine::LogInfo("desktop ad network (stand-in): off");
    return;
  }
  engine::LogInfo("desktop ad network (stand-in): started with " +
                  std::to_string(localConfig.size()) + " bytes of set-up");
  Later("ConfigCenter", settings_.configUpdateSeconds,
        [fn = std::move(onConfigCenterUpdated)] { Call(fn); });
}

bool SimulatedAdNetwork::CheckConfigUD() { return settings_.available; }

void SimulatedAdNetwork::SetMaxMediationListener(std::function<void()> onMaxInitialized) {
  if (!settings_.available) return;
  Later("Mediation", settings_.configUpdateSeconds,
        [fn = std::move(onMaxInitialized)] { Call(fn); });
}

// Until this has returned true, ShowBanner and StartLoad return without starting a timer or
// calling the listener.
bool SimulatedAdNetwork::CreateAdObjects() {
  objects_ = settings_.available;
  return objects_;
}

int SimulatedAdNetwork::GetSuggestBannerAdHeight() const {
  // An adaptive banner is 50 dp high; a phone 360 dp wide. A screen wider
  // than a 9:16 phone of its height gets that phone's banner.
  engine::Vector2 pixels = screenPixels_ ? screenPixels_() : engine::Vector2{1080, 1920};
  // A 1920 x 1080 window counts as 607.5 pixels wide, so its banner is 84.375 pixels high,
  // returned as 84; a 1080 x 1920 screen gives 150.
  const float width = std::min(pixels.x, pixels.y * 9.0f / 16.0f);
  return static_cast<int>(50.0f * width / 360.0f + 0.5f);
}

// Converts the banner's pixel height to canvas units by the ratio of the two heights: on a 1440 x
// 2560 window with a canvas 1920 high, 200 pixels become 150 units. A window of zero height gives
// 0 instead of a division by zero.
float SimulatedAdNetwork::BannerCanvasHeight() const {
  engine::Vector2 pixels = screenPixels_ ? screenPixels_() : engine::Vector2{1080, 1920};
  const float canvas = Parent() ? Parent()->Size().y : 1920.0f;
  return pixels.y > 0 ? GetSuggestBannerAdHeight() * canvas / pixels.y : 0;
}

bool SimulatedAdNetwork::BannerOnScreen() const {
  return bannerLoaded_ && bannerVisible_ && !shutDown_;
}

void SimulatedAdNetwork::ShowBanner(BannerPosition position, AdListener listener) {
  if (!objects_) return;
  banner_ = std::move(listener);
  bannerPosition_ = position;
  Later("LoadBanner", settings_.loadSeconds, [this] {
    if (!settings_.fill) {
      Call(banner_.onFailure);
      // The retry uses the stored position, so a SetBannerPosition call made while waiting is
      // kept. It goes through the whole load again: with the default settings failures come after
      // 1 s and then 12 s, being 10 s of waiting and 1 s of loading.
      Later("LoadBanner", settings_.retrySeconds, [this] { ShowBanner(bannerPosition_, banner_); });
      return;
    }
    bannerLoaded_ = true;
    // The flag is already set here, so this call both sizes the strip and makes it visible, unless
    // the game has hidden the banner.
    SetBannerPosition(bannerPosition_);
    Call(banner_.onSuccess);
  });
}

void SimulatedAdNetwork::SetBannerVisibility(bool show) {
  bannerVisible_ = show;
  bannerStrip_->visible = BannerOnScreen();
}

void SimulatedAdNetwork::SetBannerPosition(BannerPosition position) {
  bannerPosition_ = position;
  const bool top = position == BannerPosition::Top;
  bannerStrip_->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  bannerStrip_->pivot = {0.5f, top ? 1.0f : 0.0f};
  // A little past the screen's edges, so that the strip's soft rim falls
  // outside the canvas instead of showing as a line along its sides.
  constexpr float kOverhang = 4;
  // The height grows by the same 4 units that the strip is moved past the edge, so the part on
  // screen keeps the banner's exact height; the width gains 4 on each side.
  bannerStrip_->sizeDelta = {2 * kOverhang, BannerCanvasHeight() + kOverhang};
  bannerStrip_->anchoredPosition = {0, top ? kOverhang : -kOverhang};
  bannerStrip_->visible = BannerOnScreen();
}

// Shared by interstitials and videos. `loaded` and `listener` point to members of this object, so
// a pending timer reports to whichever listener is stored when it fires, and a retry needs no copy
// of it.
void SimulatedAdNetwork::StartLoad(const std::string& name, bool* loaded,
                                   const AdListener* listener) {
  if (!objects_) return;
  Later(name, settings_.loadSeconds, [this, name, loaded, listener] {
    // A load that finds its advert already waiting ends here without calling the listener a second
    // time.
    if (*loaded) return;
    if (!settings_.fill) {
      Call(listener->onFailure);
      Later(name, settings_.retrySeconds,
            [this, name, loaded, listener] { StartLoad(name, loaded, listener); });
      return;
    }
    *loaded = true;
    Call(listener->onSuccess);
  });
}

void SimulatedAdNetwork::LoadInterstitial(AdListener listener) {
  interstitial_ = std::move(listener);
  StartLoad("LoadInterstitial", &interstitialLoaded_, &interstitial_);
}

void SimulatedAdNetwork::LoadRewardVideo(AdListener listener) {
  reward_ = std::move(listener);
  StartLoad("LoadReward", &rewardLoaded_, &reward_);
}

bool SimulatedAdNetwork::OnKey(engine::Key key) {
  AdvertOverlay* overlay = Showing();
  // The keys close the advert only once the overlay allows it; before that they are swallowed like
  // the others.
  if (overlay && (key == engine::Key::Back || key == engine::Key::Enter) && overlay->Closable())
    overlay->Close();
  return true;  // nothing reaches the game under an advert
}

AdvertOverlay* SimulatedAdNetwork::Open(AdvertOverlay::Kind kind, double seconds,
                                        AdvertOverlay::Events events) {
  auto* overlay = CreateChild<AdvertOverlay>(kind, seconds, std::move(events));
  // Set before the layer is pushed, because LayerRoot() and OnKey() find the advert through it.
  showing_ = overlay;
  layer_.Push();
  coverApp_.Raise(true);
  return overlay;
}

// Undoes what Open did. The close handlers call it first, so the layer is gone and the game has
// been told it is uncovered before the listener hears of the dismissal.
void SimulatedAdNetwork::Closed() {
  layer_.Remove();
  coverApp_.Raise(false);
}

bool SimulatedAdNetwork::ShowInterstitial() {
  if (!interstitialLoaded_ || Showing()) return false;
  // Taken down before the overlay opens, so the game sees no interstitial ready until the load
  // started on closing has succeeded.
  interstitialLoaded_ = false;
  Open(AdvertOverlay::Kind::Interstitial, settings_.interstitialSeconds,
       {.onCountdownEnd = {}, .onClose = [this](bool) {
          Closed();
          Call(interstitial_.onDismiss);
          StartLoad("LoadInterstitial", &interstitialLoaded_, &interstitial_);
        }});
  if (interstitial_.onShow) interstitial_.onShow("desktop", "inter");
  return true;
}

bool SimulatedAdNetwork::ShowReward() {
  if (!rewardLoaded_ || Showing()) return false;
  rewardLoaded_ = false;
  // Reward and dismissal are separate events: the reward is reported when the countdown ends, the
  // dismissal when the overlay closes, and the next video starts loading only after that.
  AdvertOverlay* overlay = Open(AdvertOverlay::Kind::RewardVideo, settings_.videoSeconds,
                                {.onCountdownEnd = [this] { Call(reward_.onFinishWithReward); },
                                 .onClose =
                                     [this](bool) {
                                       Closed();
                                       Call(reward_.onDismiss);
                                       StartLoad("LoadReward", &rewardLoaded_, &reward_);
                                     }});
  if (reward_.onShow) reward_.onShow("desktop", "_rewarded");
  if (!settings_.videoCompletes) {
    // The overlay may be gone when this timer fires, so it is held by a NodeRef and checked
    // instead of by a raw pointer. With the default 15 s video the break comes at 7.5 s.
    engine::NodeRef<AdvertOverlay> ref(overlay);
    Later("VideoBreaksOff", settings_.videoSeconds * 0.5, [ref] {
      if (AdvertOverlay* video = ref.Get()) video->StopEarly("The video stopped");
    });
  }
  return true;
}

// Unlike the other loads this one reports unavailability at once, inside the call, and does not
// retry: after a failure or a showing the caller has to load again.
void SimulatedAdNetwork::LoadOpenAd(OpenAdListener listener) {
  openAd_ = std::move(listener);
  if (!settings_.available) {
    if (openAd_.onLoadFailed) openAd_.onLoadFailed("the ad network is not available");
    return;
  }
  Later("LoadOpenAd", settings_.loadSeconds, [this] {
    if (!settings_.fill) {
      if (openAd_.onLoadFailed) openAd_.onLoadFailed("No fill");
      return;
    }
    openAdLoaded_ = true;
    Call(openAd_.onLoaded);
  });
}

bool SimulatedAdNetwork::ShowOpenAd() {
  if (!openAdLoaded_ || Showing()) {
    if (openAd_.onFailedToPresent) openAd_.onFailedToPresent("no advert loaded");
    return false;
  }
  openAdLoaded_ = false;
  // The open advert runs for 0.6 of the interstitial's time, 3 s with the default 5 s.
  Open(AdvertOverlay::Kind::OpenAd, settings_.interstitialSeconds * 0.6,
       {.onCountdownEnd = {}, .onClose = [this](bool) {
          Closed();
          Call(openAd_.onDismissed);
        }});
  Call(openAd_.onPresented);
  Call(openAd_.onImpression);
  if (openAd_.onPaid) openAd_.onPaid("USD", 1500);
  return true;
}

void SimulatedAdNetwork::Shutdown() {
  shutDown_ = true;
  bannerStrip_->visible = false;
  CancelAllInvokes();
}

}  // namespace letterfall
