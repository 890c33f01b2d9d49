/*
 * Chains anchored-position tweens, with an optional closing move that runs outside the sequence.
 */
#include "presentation/GUIAnchorMoveSequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

void GUIAnchorMoveSequenceAnimation::Build(engine::Sequence& sequence) {
  engine::Node* target = Target();
  for (const GUIAnchorMove& key : allSequence) {
    engine::Tween step = Tweens().AnchorPos(target, key.endValue, key.duration);
    // A key that asks for a curve but carries none falls back to its named ease.
    if (key.useEase || !key.curve)
      step.SetEase(key.ease);
    else
      step.SetEase(key.curve);
    sequence.Append(step);
  }
}

void GUIAnchorMoveSequenceAnimation::Completed() {
  // Killing with completion calls this method, so the flag stops a new move from starting during
  // deactivation.
  if (setToCompletePosition && !deactivating_ && GetWorld())
    Tweens().AnchorPos(Target(), completePosition, completeDuration);
}

void GUIAnchorMoveSequenceAnimation::Deactivated() {
  deactivating_ = true;
  sq.Kill(true);
  deactivating_ = false;
  if (setToCompletePosition && Target()) Target()->anchoredPosition = completePosition;
  sq = engine::Sequence();
}

}  // namespace letterfall
