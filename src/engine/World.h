#pragma once
// One running game world: the canvas root node, the virtual clock, the
// scheduler of delayed calls and coroutines, and the tweens. The host (window,
// headless runner or test) creates one and calls Step(dt) once per frame.
//
// Step(dt), in order:
//   1. the clock advances by dt;
//   2. onFrameBegin (input dispatch hooks in here);
//   3. OnStart of every node created since the last frame (and of nodes
//      created by those OnStarts), in creation order;
//   4. OnUpdate of every started node active in the hierarchy, in tree order
//      (parent first, children in order), each at most once. Updates may edit
//      the tree: the walk follows the tree as it was when the walk began, so a
//      node added meanwhile first updates next frame, and a node detached,
//      deleted or marked by Destroy() (or under one so marked) before its turn
//      is passed over;
//   5. due delayed calls, then coroutines (Wait, NextFrame, WaitUntil);
//   6. tweens;
//   7. coroutines waiting for EndOfFrame;
//   8. deferred Destroy()s: OnDisable, OnDestroy, then deletion of the subtree;
//   9. onFrameEnd.
// Drawing happens after Step, from the tree as it stands.
//
// World::Current() is the world the game's singletons reach; a World created
// while none is current becomes current, and stops being current when
// destroyed. Becoming and ceasing to be current resets every singleton's
// static state (SingletonRegistry), so each test starts clean. The tree is
// torn down (OnDisable, OnDestroy) when the World is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"
#include "engine/TweenManager.h"

namespace engine {

class World {
 public:
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;
  static constexpr double kFrameTime = 1.0 / 60.0;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  static void SetCurrent(World* world);

  // The canvas: the part of the design plane the screen shows, its centre at
  // the 1080 x 1920 design area's centre, world (540, 960). 1080 x 1920 until
  // the host fits it to its output (SetCanvasSize): a taller screen shows
  // more above and below, a wider one more at the sides.
  Node& Root() { return *root_; }
  void SetCanvasSize(Vector2 size) { root_->sizeDelta = size; }
  const Node& Root() const { return *root_; }
  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  Scheduler& GetScheduler() { return scheduler_; }
  TweenManager& Tweens() { return tweens_; }
  double Time() const { return clock_.Time(); }

  // One frame (see the order above).
  void Step(double dt);
  // Steps frames of kFrameTime until at least seconds of time have passed.
  void StepSeconds(double seconds, double frameTime = kFrameTime);
  void StepFrames(int frames, double frameTime = kFrameTime);
  // True while Step runs.
  bool InFrame() const { return inFrame_; }

  // The application is quitting (onApplicationQuit is raised once).
  void Quit();
  bool IsQuitting() const { return quitting_; }

  Signal<void(float)> onFrameBegin;
  Signal<void()> onFrameEnd;
  Signal<void()> onApplicationQuit;

  // Every node of the tree as it stands when the call begins, depth first. The
  // visitor may edit the tree: deleted nodes are not visited, added ones not
  // either.
  void ForEachNode(const std::function<void(Node&)>& visit);

 private:
  friend class Node;
  void QueueStart(Node* node);
  void QueueDestroy(Node* node);
  void NodeDisabled(Node* node);
  void RunStarts();
  void RunUpdates(float dt);
  // Handles to the subtree of node, depth first, parent before children.
  static void Snapshot(Node* node, std::vector<NodeRef<Node>>& order);
  void RunDestroys();
  void TearDown(Node* node);

  Clock clock_;
  Scheduler scheduler_;
  TweenManager tweens_;
  std::unique_ptr<Node> root_;
  std::vector<NodeRef<Node>> pendingStarts_;
  std::vector<NodeRef<Node>> pendingDestroys_;
  size_t lastWalkSize_ = 0;
  bool inFrame_ = false;
  bool quitting_ = false;
};

}  // namespace engine
