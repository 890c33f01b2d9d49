#include "play/BonusWordBtn.h"

#include <algorithm>
#include <string>
#include <utility>

namespace letterfall {

BonusWordBtn::BonusWordBtn(Sources sources)
    : RegisteredInstance("BonusWordButton"), sources_(std::move(sources)) {}

void BonusWordBtn::FoundNewBonusWord() {
  const std::vector<std::string>& found = sources_.foundBonusWords();
  if (found.empty()) return;
  if (sources_.flyBonusWord) {
    sources_.flyBonusWord(found.back(), [this] { UpdateText(); });
  } else {
    UpdateText();
  }
}

void BonusWordBtn::UpdateText() {
  const int n = static_cast<int>(sources_.foundBonusWords().size());
  if (n == 0) {
    bonusWordNumberText.clear();  // the pending count keeps its value
    return;
  }
  BonusWordNumber = n;
  bonusWordNumberText = std::to_string(n);
}

void BonusWordBtn::BonusWordAlreadyExist(const std::string& word) {
  if (sources_.pulse) sources_.pulse();
}

void BonusWordBtn::PayBonusCredit() {
  if (creditPaid_ || BonusWordNumber <= 0) return;
  sources_.payBonusWords(BonusWordNumber);
  creditPaid_ = true;
}

void BonusWordBtn::DeliverBonusCredit() {
  PayBonusCredit();
  PlayCoinAnimation([this] { creditPaid_ = false; });
}

void BonusWordBtn::PlayCoinAnimation(std::function<void()> callback) {
  const int coins = std::min(BonusWordNumber, kMaxFlyingCoins);
  if (coins > 0 && !ActiveInHierarchy()) {
    // A hidden button cannot run its flights; pay at once rather than lose the coins.
    if (callback) callback();
    BonusWordNumber = 0;
    bonusWordNumberText.clear();
    return;
  }
  for (int i = 0; i < coins; ++i) {
    const double start = kCoinStagger * i;
    if (sources_.flyCoin) sources_.flyCoin(i, start);
    if (sources_.playCoinSound) sources_.playCoinSound(kCoinSoundStagger * i);
    const bool last = i == coins - 1;
    Invoke("CoinArrived" + std::to_string(i), start + coinAnimationDuration,
           [this, last, callback] {
             if (sources_.playCoinDoneSound) sources_.playCoinDoneSound(0.0);
             if (!last) return;
             if (callback) callback();
             BonusWordNumber = 0;
             bonusWordNumberText.clear();
           });
  }
}

}  // namespace letterfall
