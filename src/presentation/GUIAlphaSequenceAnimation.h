#pragma once
// Animates an image's alpha (its colour's alpha) through GUIAlpha
// keyframes, starting from the alpha it had when created.
// `StopWithOriginAlpha(time)` completes the sequence, then fades to 0.
#include <vector>

#include "presentation/GUIKeyFrames.h"
#include "presentation/GUISequenceAnimation.h"

namespace letterfall {

class GUIAlphaSequenceAnimation : public GUISequenceAnimation {
 public:
  explicit GUIAlphaSequenceAnimation(std::string name = "GUIAlphaSequenceAnimation")
      : GUISequenceAnimation(std::move(name)) {}

  std::vector<GUIAlpha> allSequence;
  bool PlayOnStart = true;

  void StopWithOriginAlpha(float time);
  float OriginAlpha() const { return originAlpha_; }

 protected:
  bool PlaysOnStart() const override { return PlayOnStart; }
  void CaptureOrigin() override { originAlpha_ = Target()->color.a; }
  virtual float StartAlpha() const { return originAlpha_; }
  void Build(engine::Sequence& sequence) override;

  float originAlpha_ = 1.0f;
};

}  // namespace letterfall
