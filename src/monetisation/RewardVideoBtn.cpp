/*
 * Offers a rewarded video through a button and answers its completion with a coin flight. Advert
 * signals connected in OnStart show and hide the button, a tap asks for the video, and the
 * completion signal starts the flight. The rewardType kept in the shared ADClient links tap and
 * completion.
 */
#include "monetisation/RewardVideoBtn.h"

#include "engine/Icons.h"
#include "engine/Palette.h"
#include "monetisation/ADClient.h"
#include "monetisation/CoinFlight.h"
#include "monetisation/StoreContext.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

RewardVideoBtn::RewardVideoBtn(ADClient& ads, GUIEventHandler& events, StoreContext& store,
                               engine::Node* coinTarget)
    : UIViewButton("VideoButton", {150, 150}, engine::palette::kVideo, engine::icons::kVideo),
      ads_(ads),
      hub_(events),
      store_(store),
      coinTarget_(coinTarget) {
  rewardText = AddCaption("", 34);
  coinRect = this;
  SetShown(false);
  onTap.Connect([this] { OnRewardBtnClick(); }).Release();
}

void RewardVideoBtn::OnStart() {
  events_ += ads_.RewardVideoLoaded().Connect([this] { EnableRewardBtn(); });
  events_ += ads_.RewardVideoShown().Connect([this] { DisableRewardBtn(); });
  events_ += hub_.onRewardVideoCompleted.Connect([this] { PlayAddCoinAnim_RewardBtn(); });
  // A video may have loaded before the play screen was built.
  if (ads_.RewardVideoReady()) EnableRewardBtn();
}

// Hides through opacity and touch instead of SetActive, so the node stays active while it waits
// for the next video.
void RewardVideoBtn::SetShown(bool shown) {
  shown_ = shown;
  opacity = shown ? 1.0f : 0.0f;
  touchable = shown;
}

// Does nothing until the configuration is ready. The amount loses its fraction: 25.9 would show "+
// 25".
void RewardVideoBtn::EnableRewardBtn() {
  if (!store_.ConfigReady()) return;
  const int coins = static_cast<int>(store_.VideoRewardCoins());
  rewardText->text = "+ " + std::to_string(coins);
  SetShown(true);
}

void RewardVideoBtn::DisableRewardBtn() { SetShown(false); }

void RewardVideoBtn::OnRewardBtnClick() {
  if (!shown_) return;
  ads_.rewardType = RewardType::Icon;
  DisableRewardBtn();
  if (ads_.RewardVideoReady()) ads_.TryShowRewardVideo();
}

void RewardVideoBtn::PlayAddCoinAnim_RewardBtn() {
  // Completion is signalled for videos from other placements too; Icon marks those asked for by
  // this button.
  if (ads_.rewardType != RewardType::Icon || !Parent()) return;
  // The lambdas hold the store, which outlives the button, and not `this`.
  StoreContext& store = store_;
  CoinFlight::Play(
      Parent(), coinRect, coinTarget_, CoinFlight::kVideoButton,
      [&store](float lo, float hi) { return store.RandomRange(lo, hi); },
      [&store](const std::string& name) { store.PlaySound(name); });
}

}  // namespace letterfall
