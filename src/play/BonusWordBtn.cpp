/*
 * Keeps the count of bonus words through a level, from the word's flight into the button to the
 * coins' flight out. Payment and animation are separate: creditPaid_ marks a count already paid,
 * and the last coin's arrival clears both the mark and the count.
 */
#include "play/BonusWordBtn.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/World.h"
#include "play/CoinSoundControl.h"
#include "progress/PlayerCoinManager.h"

namespace letterfall {

BonusWordBtn::BonusWordBtn(engine::Node& picture, const std::vector<std::string>& foundBonusWords,
                           BonusWordFlights& flights, CoinSoundControl& coinSounds,
                           PlayerCoinManager& coins)
    : SingleInstance("BonusWordButton"),
      picture_(picture),
      foundBonusWords_(foundBonusWords),
      flights_(flights),
      coinSounds_(coinSounds),
      coins_(coins) {}

void BonusWordBtn::FoundNewBonusWord() {
  if (foundBonusWords_.empty()) return;
  // The count is refreshed only when the word lands, and from the whole list, so overlapping
  // flights still end on the right number.
  flights_.FlyWordIntoButton(foundBonusWords_.back(), [this] { UpdateText(); });
}

void BonusWordBtn::ShowBadge(int count) {
  std::string text = count > 0 ? std::to_string(count) : std::string();
  // Listeners hear only of changes; a repeated count raises nothing.
  if (text == badgeText_) return;
  badgeText_ = std::move(text);
  badgeChanged_.Raise(count);
}

void BonusWordBtn::UpdateText() {
  const int n = static_cast<int>(foundBonusWords_.size());
  if (n == 0) {
    ShowBadge(0);  // the pending count keeps its value
    return;
  }
  BonusWordNumber = n;
  ShowBadge(n);
}

void BonusWordBtn::BonusWordAlreadyExist(const std::string&) {
  engine::World* world = picture_.GetWorld();
  if (!world) return;
  auto& tweens = world->Tweens();
  tweens.NewSequence()
      .Append(tweens.Scale(&picture_, kPulseScale, kPulseUp))
      .Append(tweens.Scale(&picture_, 1.0f, kPulseDown));
}

void BonusWordBtn::PayBonusCredit() {
  if (creditPaid_ || BonusWordNumber <= 0) return;
  coins_.PlayerFindBonusWord(BonusWordNumber);
  creditPaid_ = true;
}

void BonusWordBtn::DeliverBonusCredit() {
  PayBonusCredit();
  // With no words pending the callback does not run, but then PayBonusCredit has not set the flag
  // either.
  PlayCoinAnimation([this] { creditPaid_ = false; });
}

void BonusWordBtn::PlayCoinAnimation(std::function<void()> callback) {
  // Seven words send five coins, though the payment covers seven. The last coin leaves at 0.4 s
  // and, with the default duration, arrives at 0.9 s.
  const int coins = std::min(BonusWordNumber, kMaxFlyingCoins);
  if (coins > 0 && !ActiveInHierarchy()) {
    // A hidden button cannot run its flights; pay at once rather than lose the coins.
    if (callback) callback();
    BonusWordNumber = 0;
    ShowBadge(0);
    return;
  }
  for (int i = 0; i < coins; ++i) {
    const double start = kCoinStagger * i;
    flights_.FlyCoinToCounter(start);
    coinSounds_.PlayCoinSound(kCoinSoundStagger * i);
    const bool last = i == coins - 1;
    Invoke("CoinArrived" + std::to_string(i), start + coinAnimationDuration,
           [this, last, callback] {
             coinSounds_.PlayCoinDoneSound(0.0);
             if (!last) return;
             if (callback) callback();
             BonusWordNumber = 0;
             ShowBadge(0);
           });
  }
}

}  // namespace letterfall
