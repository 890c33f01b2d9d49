#pragma once
// The game's coin flights to the coin counter. Play: five coins from a start
// rectangle along the smooth path through the start, a control point and the
// target, each starting 0.02 s after the one before with a coin sound, fading
// in and out on the way, and destroyed 0.1 s after it lands (with the arrival
// sound); the purchase shower and the completion screen's button showers
// differ only in the numbers of Style. PlayArc: one coin on a raised arc (the
// bonus words' payout, whose button schedules the coins and their sounds).
// Coins are made under `parent` and own themselves; the shower keeps nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // One coin from `from` to `to` (world points) through the point `rise`
  // times their distance above their middle, in 2 x `segments` equal steps;
  // it scales from startScale to peakScale and back and fades from
  // startOpacity to 1 and out, each over half the flight, then is destroyed.
  struct Arc {
    double delay = 0;  // before it leaves
    double duration = 0.5;
    float rise = 0.5f;
    int segments = 10;
    float startScale = 0.5f;
    float peakScale = 0.7f;
    float startOpacity = 0.5f;
  };
  // The coin is named "FlyingCoin" and parented to `parent`; null without a world.
  static engine::Node* PlayArc(engine::Node* parent, engine::Vector2 from, engine::Vector2 to,
                               const Arc& arc, std::unique_ptr<engine::Node> coin);
  // The anchors of the arc: start, raised middle and target.
  static std::vector<engine::Vector2> ArcAnchors(engine::Vector2 from, engine::Vector2 to,
                                                 float rise);

  // The anchors of the path: start, Lerp(C, M, 0.6) and target.
  static std::vector<engine::Vector2> Anchors(engine::Vector2 start, engine::Vector2 target);
};

}  // namespace letterfall
