#pragma once
// Moves the element's anchored position through GUIAnchorMove keyframes
// (each with its named ease or custom curve); loops yoyo by default. With
// setToCompletePosition the completed sequence is followed by a move to
// completePosition over completeDuration, and deactivation (which completes
// the sequence at once) leaves the element there.
#include <vector>

#include "presentation/GUIKeyFrames.h"
#include "presentation/GUISequenceAnimation.h"

namespace letterfall {

class GUIAnchorMoveSequenceAnimation : public GUISequenceAnimation {
 public:
  explicit GUIAnchorMoveSequenceAnimation(std::string name = "GUIAnchorMoveSequenceAnimation")
      : GUISequenceAnimation(std::move(name)) {}

  std::vector<GUIAnchorMove> allSequence;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  bool setToCompletePosition = false;
  engine::Vector2 completePosition{};
  float completeDuration = 0.05f;

 protected:
  void Build(engine::Sequence& sequence) override;
  engine::LoopType LoopKind() const override { return loopType; }
  void Completed() override;
  void Deactivated() override;

 private:
  bool deactivating_ = false;
};

// The same component under the name other layouts use.
using GUIElementAnchorMoveSequenceAnimation = GUIAnchorMoveSequenceAnimation;

}  // namespace letterfall
