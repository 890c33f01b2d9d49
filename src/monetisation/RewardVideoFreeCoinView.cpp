/*
 * Runs the free-coins panel around one rewarded video. OnEnable resets the two flags, writes the
 * message and listens for the video's end; ShowVideo asks for the video and from then on blocks
 * the ordinary close. Completion plays the coin flight and closes the panel after a delay,
 * interruption closes it at once, and both go through CloseAnyway, which passes over the block.
 * OnDisable drops the connections and the pending close.
 */
#include "monetisation/RewardVideoFreeCoinView.h"

#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Log.h"
#include "engine/Palette.h"
#include "monetisation/ADClient.h"
#include "monetisation/CoinFlight.h"
#include "monetisation/StoreContext.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

RewardVideoFreeCoinView::RewardVideoFreeCoinView(ADClient& ads, GUIEventHandler& events,
                                                 StoreContext& store, engine::Node* coinTarget)
    : GUIShadowViewController("FreeCoinsPopup", "FREE COINS", {860, 760}),
      ads_(ads),
      hub_(events),
      store_(store),
      coinTarget_(coinTarget) {
  msg = Body()->CreateChild<engine::Label>("Message");
  msg->SetSize({700, 200});
  msg->anchoredPosition = {0, 110};
  msg->style.fontSize = 50;
  msg->style.wrap = true;
  msg->style.color = engine::palette::kInk;
  coinRect = Body()->CreateChild<engine::Circle>(
      "CoinIcon", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCoinLight,
                                          engine::palette::kCoinDark));
  coinRect->SetSize({96, 96});
  coinRect->anchoredPosition = {0, -38.6f};
  coinGeneratePlace = coinRect;
  watchButton = Body()->CreateChild<UIViewButton>("VideoButton", engine::Vector2{440, 130},
                                                  engine::palette::kVideo, "");
  watchButton->cornerRadius = 65;
  watchButton->anchoredPosition = {0, -200};
  watchButton->iconLabel()->style.fontSize = 48;
  watchButton->onTap.Connect([this] { ShowVideo(); }).Release();
  SetActive(false);
}

// Finds the x for an amount by its number of digits, since a wider number moves the gap for the
// icon: 25 is not below 10 but is below 100, so x is -18. For zero, negative amounts and 1000000
// or more it returns false and leaves *x untouched.
bool RewardVideoFreeCoinView::IconX(int a, float* x) {
  struct Step {
    int below;
    float x;
  };
  static constexpr Step kSteps[] = {{10, -35},   {100, -18},   {1000, 0},
                                    {10000, 16}, {100000, 33}, {1000000, 51}};
  if (a <= 0) return false;
  for (const Step& step : kSteps) {
    if (a < step.below) {
      *x = step.x;
      return true;
    }
  }
  return false;
}

void RewardVideoFreeCoinView::setupMsg() {
  const int coins = static_cast<int>(store_.VideoRewardCoins());
  std::string text = store_.Text("FreeCoins", "Get {0} coins free for watching a video!");
  // Only the first "{0}" is replaced; a translation without it is shown unchanged.
  if (size_t at = text.find("{0}"); at != std::string::npos)
    text.replace(at, 3, std::to_string(coins));
  msg->text = text;
  float x = 0;
  if (IconX(coins, &x)) coinRect->anchoredPosition = {x, -38.6f};
  watchButton->iconLabel()->text =
      std::string(engine::icons::kVideo) + "  " + store_.Text("WatchVideo", "Watch");
}

void RewardVideoFreeCoinView::OnEnable() {
  didClose = false;
  didShowVideo = false;
  setupMsg();
  GUIShadowViewController::OnEnable();
  videoEvents_ += hub_.onRewardVideoCompleted.Connect([this] { PlayCoinAnimation(); });
  // The interruption may belong to a video asked for elsewhere, so it closes the panel only after
  // this panel's own request.
  videoEvents_ += hub_.onRewardVideoInterrupted.Connect([this] {
    if (didShowVideo) CloseAnyway();
  });
}

void RewardVideoFreeCoinView::OnDisable() {
  videoEvents_.Clear();
  // A delayed close left pending would otherwise hit the panel if it were opened again within the
  // 0.75 s.
  CancelInvoke("CloseAnyway");
  GUIShadowViewController::OnDisable();
}

void RewardVideoFreeCoinView::ShowVideo() {
  if (didShowVideo) return;
  // Without a video the panel keeps its close button and waits.
  if (!ads_.RewardVideoReady()) {
    engine::LogInfo("free coins: no video ready yet");
    return;
  }
  didShowVideo = true;
  // Setting didClose without closing makes close() return early, so the close button cannot remove
  // the panel while its video runs.
  didClose = true;
  ads_.rewardType = RewardType::Dialog;
  ads_.TryShowRewardVideo();
}

void RewardVideoFreeCoinView::close() {
  if (didClose) return;
  didClose = true;
  GUIShadowViewController::CloseView();
}

void RewardVideoFreeCoinView::PlayCoinAnimation() {
  // Both tests are needed: rewardType tells this placement from the icon button, and didShowVideo
  // ties the reward to the current opening.
  if (ads_.rewardType != RewardType::Dialog || !didShowVideo) return;
  StoreContext& store = store_;
  CoinFlight::Play(
      this, coinGeneratePlace, coinTarget_, CoinFlight::kFreeCoins,
      [&store](float lo, float hi) { return store.RandomRange(lo, hi); },
      [&store](const std::string& name) { store.PlaySound(name); });
  Invoke("CloseAnyway", kCloseAfterCoins, [this] { CloseAnyway(); });
}

// Calls the base class directly because close() would stop at didClose, which ShowVideo has
// already set.
void RewardVideoFreeCoinView::CloseAnyway() { GUIShadowViewController::CloseView(); }

}  // namespace letterfall
