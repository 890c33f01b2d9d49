/*
 * Turns rotation keyframes into tweens about z, sharing Step between the sequence and the closing
 * turn.
 */
#include "presentation/GUIRotateSequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

engine::Tween GUIRotateSequenceAnimation::Step(const GUIRotate& key) {
  engine::Tween step = Tweens().Rotate(Target(), key.z, key.duration);
  // A key that asks for a curve but has none falls back to its named ease.
  if (key.useEase || !key.curve)
    step.SetEase(key.ease);
  else
    step.SetEase(key.curve);
  return step;
}

void GUIRotateSequenceAnimation::Build(engine::Sequence& sequence) {
  if (startFromZero) Target()->localRotation = 0.0f;
  for (const GUIRotate& key : allSequence) sequence.Append(Step(key));
}

void GUIRotateSequenceAnimation::Completed() {
  // This turn runs on its own, outside sq.
  if (finishToCompleteRotate && GetWorld() && Target()) Step(completeSequence);
}

void GUIRotateSequenceAnimation::Deactivated() {
  sq.Kill(false);
  sq = engine::Sequence();
  if (finishToCompleteRotate && Target()) Target()->localRotation = 0.0f;
}

}  // namespace letterfall
