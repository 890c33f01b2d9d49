/*
 * Turns the keyframes into alpha tweens on the target, played one after another from StartAlpha.
 */
#include "presentation/GUIAlphaSequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

void GUIAlphaSequenceAnimation::Build(engine::Sequence& sequence) {
  engine::Node* target = Target();
  target->color.a = StartAlpha();
  for (const GUIAlpha& key : allSequence) {
    sequence.Append(Tweens()
                        .To([target] { return target->color.a; },
                            [target](float a) { target->color.a = a; }, key.endValue, key.duration)
                        .SetLink(target));
  }
}

// The sequence is completed first so that it no longer writes the alpha while the fade does; the
// fade then begins from the alpha left by that completion.
void GUIAlphaSequenceAnimation::StopWithOriginAlpha(float time) {
  Stop();
  engine::Node* target = Target();
  if (!target || !GetWorld()) return;
  Tweens()
      .To([target] { return target->color.a; }, [target](float a) { target->color.a = a; }, 0.0f,
          time)
      .SetLink(target);
}

}  // namespace letterfall
