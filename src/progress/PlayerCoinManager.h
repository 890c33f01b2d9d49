#pragma once
// PlayerCoinManager: turns the game's coin events (a hint bought, bonus words
// delivered, star cells revealed, a series finished, a rewarded video watched)
// into changes of the balance kept by GameData, with the amounts of the
// configuration record in force. No state of its own; one instance for the
// whole run, registered as PlayerCoinManager::Instance.
#include "engine/SingleInstance.h"

namespace letterfall {

struct ConfigClass;
class GameData;
class ProgressContext;

class PlayerCoinManager : public engine::SingleInstance<PlayerCoinManager> {
 public:
  // The balance is `data`'s, the amounts `config`'s (read at each use); the
  // level count is `context`'s. All three outlive the object. Wiring connects
  // the end of a rewarded video to PlayerWatchRewardVideo.
  PlayerCoinManager(GameData& data, const ConfigClass& config, const ProgressContext& context);
  PlayerCoinManager(const PlayerCoinManager&) = delete;
  PlayerCoinManager& operator=(const PlayerCoinManager&) = delete;

  // - hint_coins x the hint-cost multiplier (the caller checked the balance).
  void PlayerUseAHint();
  // + bonus_coins x bonusWordCnt.
  void PlayerFindBonusWord(int bonusWordCnt);
  // + star_coins x starWordLength.
  void PlayerRevealStarWord(int starWordLength);
  // Marks every level complete when the newest level is the last one, then
  // adds chapter_reward_coins (twice that with doubleReward).
  void PlayerFinishChapter(bool doubleReward);
  // + video_reward_coins.
  void PlayerWatchRewardVideo();

 private:
  GameData& data_;
  const ConfigClass& config_;
  const ProgressContext& context_;
};

}  // namespace letterfall
