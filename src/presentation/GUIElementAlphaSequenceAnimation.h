#pragma once
// As GUIAlphaSequenceAnimation, but each play can start from alpha 0.
#include "presentation/GUIAlphaSequenceAnimation.h"

namespace letterfall {

class GUIElementAlphaSequenceAnimation : public GUIAlphaSequenceAnimation {
 public:
  GUIElementAlphaSequenceAnimation()
      : GUIAlphaSequenceAnimation("GUIElementAlphaSequenceAnimation") {}

  bool startFromZero = false;

 protected:
  float StartAlpha() const override { return startFromZero ? 0.0f : originAlpha_; }
};

}  // namespace letterfall
