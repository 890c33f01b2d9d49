#pragma once
// Animates the element's local scale through GUIKeyFrame keyframes, from
// zero when startFromZero, else from its scale at creation (reset before
// every play). With finishToCompleteRotate the completed sequence is
// followed by one more tween to completeSequence; deactivation completes the
// sequence at once and, with that flag, leaves the complete scale.
#include <vector>

#include "presentation/GUIKeyFrames.h"
#include "presentation/GUISequenceAnimation.h"

namespace letterfall {

class GUIElementScaleSequenceAnimation : public GUISequenceAnimation {
 public:
  GUIElementScaleSequenceAnimation() : GUISequenceAnimation("GUIElementScaleSequenceAnimation") {}

  std::vector<GUIKeyFrame> allSequence;
  bool startFromZero = false;
  bool finishToCompleteRotate = false;
  GUIKeyFrame completeSequence;

 protected:
  void CaptureOrigin() override { origin_ = Target()->localScale; }
  void Build(engine::Sequence& sequence) override;
  void Completed() override;
  void Deactivated() override;

 private:
  engine::Vector2 origin_{1, 1};
};

}  // namespace letterfall
