#pragma once
// As GUIAlphaSeqenceAnimation, but each play can start from alpha 0.
#include "presentation/GUIAlphaSeqenceAnimation.h"

namespace letterfall {

class GUIElementAlphaSequenceAnimation : public GUIAlphaSeqenceAnimation {
 public:
  GUIElementAlphaSequenceAnimation()
      : GUIAlphaSeqenceAnimation("GUIElementAlphaSequenceAnimation") {}

  bool startFromZero = false;

 protected:
  float StartAlpha() const override { return startFromZero ? 0.0f : originAlpha_; }
};

}  // namespace letterfall
