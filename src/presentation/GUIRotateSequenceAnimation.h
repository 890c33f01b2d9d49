#pragma once
// Turns the element through GUIRotate keyframes (about z), from 0 when
// startFromZero. With finishToCompleteRotate the completed sequence is
// followed by a turn to completeSequence; deactivation stops where it is
// and, with that flag, sets the rotation back to zero.
#include <vector>

#include "presentation/GUIKeyFrames.h"
#include "presentation/GUISequenceAnimation.h"

namespace letterfall {

class GUIRotateSequenceAnimation : public GUISequenceAnimation {
 public:
  explicit GUIRotateSequenceAnimation(std::string name = "GUIRotateSequenceAnimation")
      : GUISequenceAnimation(std::move(name)) {}

  std::vector<GUIRotate> allSequence;
  bool PlayOnStart = true;
  bool startFromZero = false;
  bool finishToCompleteRotate = false;
  GUIRotate completeSequence;

 protected:
  bool PlaysOnStart() const override { return PlayOnStart; }
  void Build(engine::Sequence& sequence) override;
  void Completed() override;
  void Deactivated() override;

 private:
  engine::Tween Step(const GUIRotate& key);
};

using GUIElementRotateSequenceAnimation = GUIRotateSequenceAnimation;

}  // namespace letterfall
