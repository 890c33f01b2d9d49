#pragma once
// Creates and drives the tweens of one World. World::Step advances every
// top-level tween once per frame, after delayed calls and coroutines.
// Tweens added to a sequence are driven by the sequence instead.
//
//   tweens.LocalMove(key, target, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
//   tweens.NewSequence().Append(tweens.Scale(node, 1.2f, 0.1))
//                       .AppendInterval(0.5).AppendCallback(next);
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Color.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"

namespace engine {

class Node;

class TweenManager {
 public:
  explicit TweenManager(const Clock& clock);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- Generic values ----
  Tween Float(float from, float to, double duration, std::function<void(float)> setter);
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
           double duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
           double duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
           double duration);

  // ---- Node properties (each linked to its node) ----
  Tween Move(Node* node, Vector2 worldTo, double duration);  // world position
  Tween LocalMove(Node* node, Vector2 to, double duration);  // localPosition
  Tween AnchorPos(Node* node, Vector2 to, double duration);  // anchoredPosition
  Tween Scale(Node* node, Vector2 to, double duration);
  Tween Scale(Node* node, float to, double duration);
  Tween Rotate(Node* node, float degrees, double duration);  // localRotation
  Tween Size(Node* node, Vector2 to, double duration);       // sizeDelta
  Tween Fade(Node* node, float opacity, double duration);    // opacity
  Tween ColorTo(Node* node, Color to, double duration);      // color
  // Along the polyline from where the node stands through the points, at
  // even speed (the ease shapes progress along the whole path).
  Tween LocalPath(Node* node, std::vector<Vector2> points, double duration);
  Tween Path(Node* node, std::vector<Vector2> worldPoints, double duration);

  Sequence NewSequence();

  // Ends every top-level tween linked to the node (complete=true jumps them
  // to their ends with callbacks).
  void KillTweensOf(const Node* node, bool complete = false);
  void KillAll();
  // Is a top-level tween linked to this node still running?
  bool IsTweening(const Node* node) const;
  size_t ActiveCount() const;
  // Running top-level tweens that may change what is drawn: those linked to
  // no node or to a node active in the hierarchy (a looping pulse on a
  // screen that is not shown does not count), apart by whether they end.
  struct Shown {
    size_t ending = 0;
    size_t endless = 0;  // endless loops: the screen's decoration
  };
  Shown ShownCounts() const;
  // Their nodes (null for a tween linked to none), for diagnostics.
  std::vector<const Node*> ShownTargets() const;
  // Holds every endless loop where it stands (a host at rest while nobody
  // plays); released, each goes on from there as if no time had passed.
  void HoldEndless(bool hold);
  bool HoldingEndless() const { return holding_; }

  // One frame: called by World::Step.
  void Advance();

 private:
  Tween Add(std::shared_ptr<detail::TweenCore> core);

  const Clock& clock_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  bool holding_ = false;
  double heldAt_ = 0, heldAtUnscaled_ = 0;
};

}  // namespace engine
