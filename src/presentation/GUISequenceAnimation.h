#pragma once
// What every keyframe animation component shares: the element it animates
// (`self`, by default the node it is placed under), the delay, whether it
// plays on every activation or once at start, looping with an interval, and
// the running sequence `sq`. Subclasses say which value they set before
// playing, which tweens the keyframes become, and how they stop when
// deactivated. Placed as a child of the animated element.
#include <functional>

#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"

namespace letterfall {

class GUISequenceAnimation : public engine::Node {
 public:
  explicit GUISequenceAnimation(std::string name) : engine::Node(std::move(name)) {}

  float delay = 0.0f;
  bool playOnActivation = false;
  bool isLoop = false;
  float interval = 0.0f;
  int loops = -1;  // -1: for ever
  engine::Sequence sq;
  engine::Node* self = nullptr;

  // Builds and starts a new sequence (the running one is killed first).
  void Play();
  // Kills the sequence, completing it, then runs `action`.
  void Stop(std::function<void()> action = {});
  bool IsPlaying() const { return sq.IsActive(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  engine::Node* Target() const { return self ? self : Parent(); }
  void PlayAfterDelay();
  engine::TweenManager& Tweens() const;
  // False for components whose PlayOnStart is switched off.
  virtual bool PlaysOnStart() const { return true; }
  // Remember the element's values at creation.
  virtual void CaptureOrigin() {}
  // Set the start value and append one step per keyframe.
  virtual void Build(engine::Sequence& sequence) = 0;
  virtual engine::LoopType LoopKind() const { return engine::LoopType::Restart; }
  // After the whole sequence completed (not when killed).
  virtual void Completed() {}
  // Deactivation: the default stops the sequence where it stands.
  virtual void Deactivated();
};

}  // namespace letterfall
