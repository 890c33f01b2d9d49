#pragma once
// Five coins flying from a start rectangle to the coin counter along the
// smooth path through the start, a control point and the target, each
// starting 0.02 s after the one before with a coin sound, fading in and out
// on the way, and destroyed 0.1 s after it lands (with the arrival sound).
// The purchase shower and the completion screen's button showers differ
// only in the numbers of Style. Coins are made under `parent` and own
// themselves; the shower keeps nothing.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace letterfall {

class CoinShower {
 public:
  static constexpr int kCoinCount = 5;
  static constexpr double kStagger = 0.02;

  struct Style {
    float minScale = 0.7692308f;
    float maxScale = 0.7769231f;
    double duration = 0.5;     // along the whole path
    double fadeInShare = 0.8;  // of duration, to alpha 1; the rest to 0
    float endScale = -1;       // < 0: no scaling on the way
  };
  struct Sources {
    std::function<float(float, float)> randomRange;  // [min, max]
    std::function<void(const std::string&)> playSound;
    std::function<engine::Node*()> makeCoin;  // a fresh coin picture (unparented)
    std::string flySound = "coin";
    std::string arriveSound = "coin_done";
  };

  // Start position, path and timing of coin i; the coin is parented to
  // `parent` and placed at `from` (in parent space) plus a random offset of
  // up to half of `spread` on each axis.
  static void Play(engine::Node* parent, engine::Vector2 from, float spread, engine::Node* target,
                   const Style& style, const Sources& sources);

  // The anchors of the path: start, Lerp(C, M, 0.6) and target.
  static std::vector<engine::Vector2> Anchors(engine::Vector2 start, engine::Vector2 target);
};

}  // namespace letterfall
