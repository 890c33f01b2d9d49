#pragma once
// Animates a fade group (the element's opacity) through GUIAlpha keyframes,
// from 0 when startFromZero, else from the opacity it had when created.
#include <vector>

#include "presentation/GUIKeyFrames.h"
#include "presentation/GUISequenceAnimation.h"

namespace letterfall {

class GUIElementFadeSequenceAnimation : public GUISequenceAnimation {
 public:
  GUIElementFadeSequenceAnimation() : GUISequenceAnimation("GUIElementFadeSequenceAnimation") {}

  std::vector<GUIAlpha> allSequence;
  bool PlayOnStart = true;
  bool startFromZero = false;

 protected:
  bool PlaysOnStart() const override { return PlayOnStart; }
  void CaptureOrigin() override { origin_ = Target()->opacity; }
  void Build(engine::Sequence& sequence) override;

 private:
  float origin_ = 1.0f;
};

}  // namespace letterfall
