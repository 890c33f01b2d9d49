#pragma once
// HintPriceObject: the hint price on the hint button and, while hints are at
// half price, the offer's running mm:ss countdown. Waits a frame at a time
// for the configuration, then follows the price multiplier and the
// countdown of the progress store it is built with (which outlives it).
// Registered as Instance.
#include <functional>

#include "engine/Label.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameData;

class HintPriceObject : public engine::SingleInstance<HintPriceObject> {
 public:
  HintPriceObject(GameData& data, engine::Label* priceText, engine::Label* countDownText,
                  engine::Node* countDownObject, std::function<float()> hintCoins,
                  std::function<bool()> configReady = {});

  engine::Label* priceText;
  engine::Label* countDownText;
  engine::Node* countDownObject;

  void ShowPrice();

 protected:
  void OnUpdate(float dt) override;

 private:
  GameData& data_;
  std::function<float()> hintCoins_;
  std::function<bool()> configReady_;
  bool following_ = false;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
