#include "progress/PlayerCoinManager.h"

#include <utility>

#include "progress/GameData.h"
#include "services/ConfigClass.h"

namespace letterfall {

PlayerCoinManager::PlayerCoinManager(Sources sources)
    : RegisteredInstance("PlayerCoinManager"), sources_(std::move(sources)) {}

void PlayerCoinManager::OnStart() {
  if (sources_.subscribeRewardVideoCompleted) {
    rewardVideoCompleted_ =
        sources_.subscribeRewardVideoCompleted([this] { PlayerWatchRewardVideo(); });
  }
}

void PlayerCoinManager::PlayerUseAHint() {
  GameData& data = *sources_.gameData;
  data.SpendCoin(sources_.config().hint_coins * data.HintCostMultiply());
}

void PlayerCoinManager::PlayerFindBonusWord(int bonusWordCnt) {
  sources_.gameData->GetCoin(sources_.config().bonus_coins * static_cast<float>(bonusWordCnt));
}

void PlayerCoinManager::PlayerRevealStarWord(int starWordLength) {
  sources_.gameData->GetCoin(sources_.config().star_coins * static_cast<float>(starWordLength));
}

void PlayerCoinManager::PlayerFinishChapter(bool doubleReward) {
  GameData& data = *sources_.gameData;
  engine::KeyValueStore::Batch step(data.Store());
  if (sources_.levelCount && data.UnlockLevel() == sources_.levelCount()) {
    data.Store().SetInt(data.IsAllLevelComplete(), 1);
  }
  const float reward = sources_.config().chapter_reward_coins;
  data.GetCoin(doubleReward ? reward * 2.0f : reward);
}

void PlayerCoinManager::PlayerWatchRewardVideo() {
  sources_.gameData->GetCoin(sources_.config().video_reward_coins);
}

}  // namespace letterfall
