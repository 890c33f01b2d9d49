/*
 * Runs one sequence at a time on the target: a lifecycle hook or a caller reaches Play, which has
 * the subclass Build the steps, then adds looping and the completion hook.
 */
#include "presentation/GUISequenceAnimation.h"

#include "engine/World.h"

namespace letterfall {

engine::TweenManager& GUISequenceAnimation::Tweens() const { return GetWorld()->Tweens(); }

void GUISequenceAnimation::OnCreate() {
  if (Target()) CaptureOrigin();
}

void GUISequenceAnimation::OnEnable() {
  if (playOnActivation) PlayAfterDelay();
}

void GUISequenceAnimation::OnStart() {
  // Excluding playOnActivation keeps the first activation from playing twice.
  if (!playOnActivation && PlaysOnStart()) PlayAfterDelay();
}

void GUISequenceAnimation::PlayAfterDelay() {
  // Without a delay the first frame drawn already shows the start value.
  if (delay <= 0) {
    Play();
  } else {
    Invoke("Play", delay, [this] { Play(); });
  }
}

void GUISequenceAnimation::OnDisable() { Deactivated(); }

void GUISequenceAnimation::Deactivated() {
  sq.Kill(false);
  sq = engine::Sequence();
}

void GUISequenceAnimation::Play() {
  if (!Target() || !GetWorld()) return;
  // Killed without completing, so a restart does not trigger Completed.
  sq.Kill(false);
  sq = Tweens().NewSequence();
  sq.SetLink(Target());
  Build(sq);
  if (isLoop) {
    // The pause is part of the looped sequence, so it follows each round.
    sq.AppendInterval(interval);
    sq.SetLoops(loops, LoopKind());
  }
  sq.OnComplete([this] { Completed(); });
}

void GUISequenceAnimation::Stop(std::function<void()> action) {
  sq.Kill(true);
  if (action) action();
}

}  // namespace letterfall
