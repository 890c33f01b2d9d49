/*
 * Chains scale tweens from a start value set on each play, with an optional finishing scale.
 */
#include "presentation/GUIElementScaleSequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

void GUIElementScaleSequenceAnimation::Build(engine::Sequence& sequence) {
  engine::Node* target = Target();
  target->localScale = startFromZero ? engine::Vector2{} : origin_;
  for (const GUIKeyFrame& key : allSequence)
    sequence.Append(Tweens().Scale(target, key.XY(), key.duration));
}

void GUIElementScaleSequenceAnimation::Completed() {
  if (finishToCompleteRotate && GetWorld())
    Tweens().Scale(Target(), completeSequence.XY(), completeSequence.duration);
}

void GUIElementScaleSequenceAnimation::Deactivated() {
  // Completing fires Completed(); the tween it starts is overridden just below.
  bool finish = finishToCompleteRotate;
  // Cleared around the kill so that Completed() starts no finishing tween, then restored for the
  // next play.
  finishToCompleteRotate = false;
  sq.Kill(true);
  finishToCompleteRotate = finish;
  if (finish && Target()) {
    // A finishing tween from an earlier completion runs outside sq, so killing sq alone would let
    // it go on changing the scale.
    if (GetWorld()) GetWorld()->Tweens().KillTweensOf(Target());
    Target()->localScale = completeSequence.XY();
  }
  sq = engine::Sequence();
}

}  // namespace letterfall
