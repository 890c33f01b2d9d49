#pragma once
// BonusWordBtn: counts the bonus words found in the level being played and
// pays them out as coins when the level ends (five coins fly at most, the
// payment covers every word). This is the button's logic; its look, the word
// flight into it and the coin flights are drawn by the view through the
// hooks below. Lives with the play screen; registered as BonusWordBtn::Instance.
#include <functional>
#include <string>
#include <vector>

#include "progress/RegisteredInstance.h"

namespace letterfall {

class BonusWordBtn : public RegisteredInstance<BonusWordBtn> {
 public:
  static constexpr int kMaxFlyingCoins = 5;
  static constexpr double kCoinStagger = 0.1;
  static constexpr double kCoinSoundStagger = 0.02;
  static constexpr double kCoinRemoveDelay = 0.1;

  struct Sources {
    // The bonus words found in this level (WordDictionary.playerDiscoveredBonusWord).
    std::function<const std::vector<std::string>&()> foundBonusWords;  // required
    // Flies a found word into the button, then calls `landed`; empty: lands at once.
    std::function<void(const std::string& word, std::function<void()> landed)> flyBonusWord;
    // Starts coin `index`'s flight after `delay` seconds (the view's part).
    std::function<void(int index, double delay)> flyCoin;
    std::function<void(double delay)> playCoinSound;      // CoinSoundControl.PlayCoinSound
    std::function<void(double delay)> playCoinDoneSound;  // CoinSoundControl.PlayCoinDoneSound
    std::function<void()> pulse;  // scale to 1.1 over 0.2 s, back to 1 over 0.1 s
    // PlayerCoinManager.PlayerFindBonusWord.
    std::function<void(int count)> payBonusWords;  // required
  };

  explicit BonusWordBtn(Sources sources);

  std::string bonusWordNumberText;  // the badge; empty when nothing is pending
  int BonusWordNumber = 0;          // found in this level and not yet delivered
  float coinAnimationDuration = 0.5f;

  // Handler of onBonusWordReveal.
  void FoundNewBonusWord();
  void UpdateText();
  void BonusWordAlreadyExist(const std::string& word);
  // Pays the pending words now, inside the caller's game step (the level's
  // completion), so that a quit during the coin flight loses nothing; the
  // flight that follows only shows them. Pays once per delivery.
  void PayBonusCredit();
  // Flies the pending words' coins to the counter, paying them first if no
  // step has yet.
  void DeliverBonusCredit();
  void PlayCoinAnimation(std::function<void()> callback);

 private:
  Sources sources_;
  bool creditPaid_ = false;  // BonusWordNumber is paid, its flight still to come
};

}  // namespace letterfall
