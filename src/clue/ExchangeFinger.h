#pragma once
// ExchangeFinger: the pointing hand of the clue-card exchange guides,
// bobbing over the spot to tap. Owned by its guide.
#include "engine/Node.h"
#include "engine/Tween.h"

namespace letterfall {

class ExchangeFinger : public engine::Node {
 public:
  static constexpr double kFade = 0.4;

  ExchangeFinger();
  // Stands over a world point and taps at it again and again.
  void PointAt(engine::Vector2 world);
  void FadeTo(float opacity);

 private:
  engine::Tween bob_;
};

}  // namespace letterfall
