/*
 * Chains opacity fades, setting the start value on every play because an earlier run may have left
 * another opacity behind.
 */
#include "presentation/GUIElementFadeSequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

void GUIElementFadeSequenceAnimation::Build(engine::Sequence& sequence) {
  engine::Node* target = Target();
  target->opacity = startFromZero ? 0.0f : origin_;
  for (const GUIAlpha& key : allSequence)
    sequence.Append(Tweens().Fade(target, key.endValue, key.duration));
}

}  // namespace letterfall
