#pragma once
// The five-coin flight of the store's purchase shower and of the two video
// views: from a start rectangle to the coin counter, with the numbers of
// each member (scale range, spread, duration, fade split).
#include <functional>
#include <string>

#include "engine/Node.h"
#include "screens/CoinShower.h"

namespace letterfall {

struct CoinFlight {
  struct Look {
    float minScale, maxScale;
    float spreadShare;  // of the start rectangle's width: the random offset's reach
    double duration;
    double fadeInShare;
  };
  static constexpr Look kPurchase{0.7692308f, 0.7769231f, 0.5f, 0.5, 0.8};
  static constexpr Look kVideoButton{0.3846154f, 0.4615385f, 1.0f, 0.5, 0.8};
  static constexpr Look kFreeCoins{0.7692308f, 0.7769231f, 0.5f, 0.5, 0.8};

  // Coins are made under `parent` at `from`'s place; nothing happens without
  // a start, a target or a parent.
  static void Play(engine::Node* parent, engine::Node* from, engine::Node* target, const Look& look,
                   std::function<float(float, float)> randomRange,
                   std::function<void(const std::string&)> playSound);
};

}  // namespace letterfall
