#pragma once
// PlayerCoinManager: turns the game's coin events (a hint bought, bonus words
// delivered, star cells revealed, a series finished, a rewarded video watched)
// into changes of the balance kept by GameData, with the amounts of the
// configuration record in force. No state of its own; one instance for the
// whole run, registered as PlayerCoinManager::Instance.
#include <functional>

#include "engine/Signal.h"
#include "progress/RegisteredInstance.h"

namespace letterfall {

struct ConfigClass;
class GameData;

class PlayerCoinManager : public RegisteredInstance<PlayerCoinManager> {
 public:
  struct Sources {
    GameData* gameData = nullptr;                // required
    std::function<const ConfigClass&()> config;  // required
    std::function<int()> levelCount;             // number of levels of the language
    // Connects a handler to "a rewarded video was watched to the end" (may be empty).
    std::function<engine::Connection(std::function<void()>)> subscribeRewardVideoCompleted;
  };

  explicit PlayerCoinManager(Sources sources);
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

 protected:
  // Listens for completed rewarded videos.
  void OnStart() override;

 private:
  Sources sources_;
  engine::Connection rewardVideoCompleted_;
};

}  // namespace letterfall
