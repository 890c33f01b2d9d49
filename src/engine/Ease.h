#pragma once
// Easing curves of the tween module. OutQuad is the default wherever the game
// names none.
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  InSine,
  OutSine,
  InOutSine,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps progress t in 0..1 to eased progress (0 -> 0, 1 -> 1; Back and
// Elastic overshoot in between).
float Evaluate(Ease ease, float t);

}  // namespace engine
