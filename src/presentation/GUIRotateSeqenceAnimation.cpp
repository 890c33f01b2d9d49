/*
 * Chains turns about z; Step builds both the keyframe tweens and the closing turn.
 */
#include "presentation/GUIRotateSeqenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

engine::Tween GUIRotateSeqenceAnimation::Step(const GUIRotate& key) {
  engine::Tween step = Tweens().Rotate(Target(), key.z, key.duration);
  if (key.useEase || !key.curve)
    step.SetEase(key.ease);
  else
    step.SetEase(key.curve);
  return step;
}

void GUIRotateSeqenceAnimation::Build(engine::Sequence& sequence) {
  // Otherwise a play starts from the angle the element has now, as no origin is captured here.
  if (startFromZero) Target()->localRotation = 0.0f;
  for (const GUIRotate& key : allSequence) sequence.Append(Step(key));
}

void GUIRotateSeqenceAnimation::Completed() {
  if (finishToCompleteRotate && GetWorld() && Target()) Step(completeSequence);
}

void GUIRotateSeqenceAnimation::Deactivated() {
  // Killed without completing, so Completed() does not start the closing turn on an element being
  // switched off.
  sq.Kill(false);
  sq = engine::Sequence();
  if (finishToCompleteRotate && Target()) Target()->localRotation = 0.0f;
}

}  // namespace letterfall
