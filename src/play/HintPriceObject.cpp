#include "play/HintPriceObject.h"

#include <cstdio>

#include "play/PlayerCoinText.h"
#include "progress/GameData.h"

namespace letterfall {

HintPriceObject::HintPriceObject(engine::Label* price, engine::Label* countDown,
                                 engine::Node* countDownObject, std::function<float()> hintCoins,
                                 std::function<bool()> configReady)
    : SingleInstance("HintPriceObject"),
      priceText(price),
      countDownText(countDown),
      countDownObject(countDownObject),
      hintCoins_(std::move(hintCoins)),
      configReady_(std::move(configReady)) {}

void HintPriceObject::ShowPrice() {
  GameData* data = GameData::Instance;
  if (!data) return;
  const float multiplier = data->HintCostMultiply();
  const float coins = hintCoins_ ? hintCoins_() : 0;
  priceText->text = PlayerCoinText::Format(multiplier * coins);
  const bool offer = multiplier != 1.0f;
  if (countDownObject) countDownObject->visible = offer;
  if (!offer && countDownText) countDownText->text = "--:--";
}

void HintPriceObject::OnUpdate(float) {
  if (following_) return;
  GameData* data = GameData::Instance;
  if (!data || (configReady_ && !configReady_())) return;
  following_ = true;
  ShowPrice();
  connections_ += data->onHintCostMultiplyChange.Connect([this] { ShowPrice(); });
  connections_ += data->onCountDownUpdateAction.Connect([this](int64_t minutes, int64_t seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    if (countDownText) countDownText->text = buffer;
  });
}

}  // namespace letterfall
