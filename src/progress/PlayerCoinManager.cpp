/*
 * Each method here turns one game event into a single spend or gain on GameData, scaling a
 * configured amount by the event's size. Finishing a chapter is the exception: it may also store
 * the completion flag, and does so before the reward is paid.
 */
#include "progress/PlayerCoinManager.h"

#include "progress/GameData.h"
#include "services/ConfigClass.h"

namespace letterfall {

PlayerCoinManager::PlayerCoinManager(GameData& data, const ConfigClass& config,
                                     const ProgressContext& context)
    : SingleInstance("PlayerCoinManager"), data_(data), config_(config), context_(context) {}

void PlayerCoinManager::PlayerUseAHint() {
  GameData& data = data_;
  data.SpendCoin(config_.hint_coins * data.HintCostMultiply());
}

void PlayerCoinManager::PlayerFindBonusWord(int bonusWordCnt) {
  data_.GetCoin(config_.bonus_coins * static_cast<float>(bonusWordCnt));
}

void PlayerCoinManager::PlayerRevealStarWord(int starWordLength) {
  data_.GetCoin(config_.star_coins * static_cast<float>(starWordLength));
}

void PlayerCoinManager::PlayerFinishChapter(bool doubleReward) {
  GameData& data = data_;
  // Lives to the end of the method, so the flag and the reward are both written inside it.
  engine::KeyValueStore::Batch step(data.Store());
  // A count of 0 can't mark the game complete, even if the unlock level is 0 too.
  // ChapterSelectView looks only for the key's presence.
  if (const int count = context_.LevelCount(); count > 0 && data.UnlockLevel() == count) {
    data.Store().SetInt(data.IsAllLevelComplete(), 1);
  }
  const float reward = config_.chapter_reward_coins;
  data.GetCoin(doubleReward ? reward * 2.0f : reward);
}

void PlayerCoinManager::PlayerWatchRewardVideo() { data_.GetCoin(config_.video_reward_coins); }

}  // namespace letterfall
