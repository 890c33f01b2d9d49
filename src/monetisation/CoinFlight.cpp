/*
 * Sets up a coin shower from a Look: it copies the scales and timing into the shower's style,
 * supplies a factory for the coin nodes and hands everything to CoinShower.
 */
#include "monetisation/CoinFlight.h"

#include "engine/Circle.h"
#include "engine/Palette.h"

namespace letterfall {

void CoinFlight::Play(engine::Node* parent, engine::Node* from, engine::Node* target, const Look& look,
                      std::function<float(float, float)> randomRange,
                      std::function<void(const std::string&)> playSound) {
  if (!parent || !from || !target) return;
  CoinShower::Style style;
  style.minScale = look.minScale;
  style.maxScale = look.maxScale;
  style.duration = look.duration;
  style.fadeInShare = look.fadeInShare;
  CoinShower::Sources sources;
  sources.randomRange = std::move(randomRange);
  sources.playSound = std::move(playSound);
  sources.makeCoin = [] {
    auto* coin = new engine::Circle(
        "Coin", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCoinLight,
                                        engine::palette::kCoinDark));
    coin->SetSize({120, 120});
    return coin;
  };
  // The spread is twice the reach: the shower offsets by half of it.
  const float spread = from->Size().x * look.spreadShare * 2;
  // The start is converted into parent's local space because the coins are placed there. With
  // kPurchase and a start 200 wide, spread is 200 * 0.5 * 2 = 200, a reach of 100.
  CoinShower::Play(parent, parent->InverseTransformPoint(from->WorldPosition()), spread, target,
                   style, sources);
}

}  // namespace letterfall
