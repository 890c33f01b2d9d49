#include "monetisation/RewardVideoBtn.h"

#include "engine/Icons.h"
#include "engine/Palette.h"
#include "monetisation/ADClient.h"
#include "monetisation/CoinFlight.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

RewardVideoBtn::RewardVideoBtn(ADClient& ads, GUIEventHandler& events, Sources sources)
    : UIViewButton("VideoButton", {150, 150}, engine::palette::kVideo, engine::icons::kVideo),
      ads_(ads),
      hub_(events),
      sources_(std::move(sources)) {
  rewardText = AddCaption("", 34);
  coinRect = this;
  SetShown(false);
  onTap.Connect([this] { OnRewardBtnClick(); }).Release();
}

void RewardVideoBtn::OnStart() {
  events_ += ads_.onRewardVideoLoaded.Connect([this] { EnableRewardBtn(); });
  events_ += ads_.onRewardVideoShown.Connect([this] { DisableRewardBtn(); });
  events_ += hub_.onRewardVideoCompleted.Connect([this] { PlayAddCoinAnim_RewardBtn(); });
  // A video may have loaded before the play screen was built.
  if (ads_.RewardVideoReady()) EnableRewardBtn();
}

void RewardVideoBtn::SetShown(bool shown) {
  shown_ = shown;
  opacity = shown ? 1.0f : 0.0f;
  touchable = shown;
}

void RewardVideoBtn::EnableRewardBtn() {
  if (sources_.configReady && !sources_.configReady()) return;
  const int coins = sources_.videoRewardCoins ? static_cast<int>(sources_.videoRewardCoins()) : 0;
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
  if (ads_.rewardType != RewardType::Icon || !Parent()) return;
  CoinFlight::Play(Parent(), coinRect, sources_.coinTarget, CoinFlight::kVideoButton,
                   sources_.randomRange, sources_.playSound);
}

}  // namespace letterfall
