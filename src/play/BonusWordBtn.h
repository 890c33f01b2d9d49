#pragma once
// BonusWordBtn: counts the bonus words found in the level being played and
// pays them out as coins when the level ends (five coins fly at most, the
// payment covers every word). This is the button's logic: it pulses the
// button's picture when a word is found again and announces the count its
// badge shows; the word flight into it and the coin flights are drawn by the
// screen (BonusWordFlights). Lives with the play screen and owns nothing it is
// given; registered as BonusWordBtn::Instance (for the completion screen and
// the script driver).
#include <functional>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class CoinSoundControl;
class PlayerCoinManager;

// The screen's pictures of the bonus button's moments.
class BonusWordFlights {
 public:
  // Flies a found word into the button, then calls `landed`.
  virtual void FlyWordIntoButton(const std::string& word, std::function<void()> landed) = 0;
  // One coin's flight from the button to the coin counter, leaving after `delay` s.
  virtual void FlyCoinToCounter(double delay) = 0;

 protected:
  ~BonusWordFlights() = default;
};

class BonusWordBtn : public engine::SingleInstance<BonusWordBtn> {
 public:
  static constexpr int kMaxFlyingCoins = 5;
  static constexpr double kCoinStagger = 0.1;
  static constexpr double kCoinSoundStagger = 0.02;
  static constexpr double kCoinRemoveDelay = 0.1;
  static constexpr float kPulseScale = 1.1f;
  static constexpr double kPulseUp = 0.2;
  static constexpr double kPulseDown = 0.1;

  // `picture` is the button on the screen; `foundBonusWords` the bonus words
  // found in this level (WordDictionary.playerDiscoveredBonusWord). All must
  // outlive the button.
  BonusWordBtn(engine::Node& picture, const std::vector<std::string>& foundBonusWords,
               BonusWordFlights& flights, CoinSoundControl& coinSounds, PlayerCoinManager& coins);

  // The count the badge shows, on every change; 0: nothing pending, no badge.
  engine::Sink<void(int)> BadgeCountChanged() { return badgeChanged_.AsSink(); }
  const std::string& bonusWordNumberText() const { return badgeText_; }

  int BonusWordNumber = 0;  // found in this level and not yet delivered
  float coinAnimationDuration = 0.5f;

  // Handler of onBonusWordReveal.
  void FoundNewBonusWord();
  void UpdateText();
  // A bonus word found again: the button pulses.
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
  void ShowBadge(int count);

  engine::Node& picture_;
  const std::vector<std::string>& foundBonusWords_;
  BonusWordFlights& flights_;
  CoinSoundControl& coinSounds_;
  PlayerCoinManager& coins_;
  engine::Signal<void(int)> badgeChanged_;
  std::string badgeText_;    // empty when nothing is pending
  bool creditPaid_ = false;  // BonusWordNumber is paid, its flight still to come
};

}  // namespace letterfall
