/*
 * Writes the hint price as multiplier times base cost and shows the countdown only while the
 * multiplier differs from 1. OnUpdate polls until the configuration is ready, shows the price
 * once, then leaves further changes to two signals of the progress store.
 */
#include "play/HintPriceObject.h"

#include <cstdio>

#include "play/PlayerCoinText.h"
#include "progress/GameData.h"

namespace letterfall {

HintPriceObject::HintPriceObject(GameData& data, engine::Label* price, engine::Label* countDown,
                                 engine::Node* countDownObject, std::function<float()> hintCoins,
                                 std::function<bool()> configReady)
    : SingleInstance("HintPriceObject"),
      priceText(price),
      countDownText(countDown),
      countDownObject(countDownObject),
      data_(data),
      hintCoins_(std::move(hintCoins)),
      configReady_(std::move(configReady)) {}

void HintPriceObject::ShowPrice() {
  const float multiplier = data_.HintCostMultiply();
  const float coins = hintCoins_ ? hintCoins_() : 0;
  // A multiplier of 0.5 and a base of 100 give 50; without a hintCoins callback the price is 0.
  priceText->text = PlayerCoinText::Format(multiplier * coins);
  const bool offer = multiplier != 1.0f;
  if (countDownObject) countDownObject->visible = offer;
  if (!offer && countDownText) countDownText->text = "--:--";
}

void HintPriceObject::OnUpdate(float) {
  if (following_) return;
  // An empty configReady counts as ready.
  if (configReady_ && !configReady_()) return;
  // Set once, so the signals are connected a single time.
  following_ = true;
  ShowPrice();
  connections_ += data_.onHintCostMultiplyChange.Connect([this] { ShowPrice(); });
  connections_ += data_.onCountDownUpdateAction.Connect([this](int64_t minutes, int64_t seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    if (countDownText) countDownText->text = buffer;
  });
}

}  // namespace letterfall
