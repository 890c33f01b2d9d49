#include "engine/World.h"

#include <algorithm>

#include "engine/SingletonRegistry.h"

namespace engine {
namespace {

World* gCurrent = nullptr;

}  // namespace

World::World() : scheduler_(clock_), tweens_(clock_), root_(std::make_unique<Node>("Canvas")) {
  // Only the world that becomes current starts the singletons afresh, so a
  // second, scratch World does not clear the instances of the running one.
  if (!gCurrent) {
    gCurrent = this;
    SingletonRegistry::ResetAll();
  }
  root_->sizeDelta = {kCanvasWidth, kCanvasHeight};
  root_->anchoredPosition = {kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
  root_->world_ = this;
  root_->RefreshActivation();
}

World::~World() {
  TearDown(root_.get());
  tweens_.KillAll();
  scheduler_.Clear();
  root_.reset();
  if (gCurrent == this) {
    gCurrent = nullptr;
    SingletonRegistry::ResetAll();
  }
}

World* World::Current() { return gCurrent; }
void World::SetCurrent(World* world) { gCurrent = world; }

void World::Step(double dt) {
  inFrame_ = true;
  clock_.Advance(dt);
  onFrameBegin.Raise(clock_.DeltaTime());
  RunStarts();
  RunUpdates(clock_.DeltaTime());
  scheduler_.RunDue();
  tweens_.Advance();
  scheduler_.RunEndOfFrame();
  RunDestroys();
  inFrame_ = false;
  onFrameEnd.Raise();
}

void World::StepSeconds(double seconds, double frameTime) {
  double end = clock_.Time() + seconds;
  while (!Clock::Reached(clock_.Time(), end)) Step(frameTime);
}

void World::StepFrames(int frames, double frameTime) {
  for (int i = 0; i < frames; ++i) Step(frameTime);
}

void World::Quit() {
  if (quitting_) return;
  quitting_ = true;
  onApplicationQuit.Raise();
}

void World::Snapshot(Node* node, std::vector<NodeRef<Node>>& order) {
  order.emplace_back(node);
  for (Node* child : node->childViews_) Snapshot(child, order);
}

void World::ForEachNode(const std::function<void(Node&)>& visit) {
  std::vector<NodeRef<Node>> order;
  Snapshot(root_.get(), order);
  for (const NodeRef<Node>& ref : order) {
    Node* node = ref.Get();
    if (node && node->world_ == this) visit(*node);
  }
}

void World::QueueStart(Node* node) { pendingStarts_.push_back(NodeRef<Node>(node)); }

void World::QueueDestroy(Node* node) { pendingDestroys_.push_back(NodeRef<Node>(node)); }

void World::NodeDisabled(Node* node) { scheduler_.StopAll(node); }

void World::RunStarts() {
  // Nodes created by an OnStart start in this same pass. A node inactive at
  // its turn keeps waiting until it is active at the start of a frame.
  std::vector<NodeRef<Node>> waiting;
  while (!pendingStarts_.empty()) {
    std::vector<NodeRef<Node>> batch;
    batch.swap(pendingStarts_);
    for (NodeRef<Node>& ref : batch) {
      Node* node = ref.Get();
      if (!node || node->started_ || node->destroying_) continue;
      if (!node->live_) {
        waiting.push_back(ref);
        continue;
      }
      node->started_ = true;
      node->OnStart();
    }
  }
  pendingStarts_ = std::move(waiting);
}

void World::RunUpdates(float dt) {
  // The walk goes over the tree as it stood when it began, through handles
  // that turn null when a node is deleted, so an update may add, move, detach
  // or delete any node, itself included: nothing visited later reads it, a
  // sibling shifted by a removal is not skipped and a moved node is not
  // visited twice. Nodes that join the tree meanwhile update from the next
  // frame. Whether a node updates is decided at its turn: live, started, still
  // in this world, and neither it nor an ancestor marked by Destroy().
  std::vector<NodeRef<Node>> order;
  order.reserve(lastWalkSize_);
  Snapshot(root_.get(), order);
  lastWalkSize_ = order.size();
  for (const NodeRef<Node>& ref : order) {
    Node* node = ref.Get();
    if (!node || !node->started_ || !node->live_ || node->world_ != this) continue;
    bool marked = false;
    for (const Node* n = node; n && !marked; n = n->parent_) marked = n->destroying_;
    if (!marked) node->OnUpdate(dt);
  }
}

void World::TearDown(Node* node) {
  // Disable the subtree (parent first), then OnDestroy for the created ones.
  std::vector<Node*> order;
  std::function<void(Node*)> collect = [&](Node* n) {
    order.push_back(n);
    for (Node* child : n->childViews_) collect(child);
  };
  collect(node);
  std::vector<NodeRef<Node>> refs(order.begin(), order.end());
  for (auto& ref : refs) {
    if (Node* n = ref.Get()) n->destroying_ = n->dying_ = true;
  }
  for (auto& ref : refs) {
    Node* n = ref.Get();
    if (n && n->live_) {
      n->live_ = false;
      if (n->enabled_) {
        n->enabled_ = false;
        n->OnDisable();
      }
    }
  }
  for (auto& ref : refs) {
    Node* n = ref.Get();
    if (!n) continue;
    n->activeInHierarchy_ = false;
    scheduler_.StopAll(n);
    tweens_.KillTweensOf(n);
    if (n->created_) n->OnDestroy();
  }
}

void World::RunDestroys() {
  while (!pendingDestroys_.empty()) {
    std::vector<NodeRef<Node>> batch;
    batch.swap(pendingDestroys_);
    for (NodeRef<Node>& ref : batch) {
      Node* node = ref.Get();
      if (!node) continue;  // went with an ancestor
      if (node == root_.get()) continue;
      TearDown(node);
      node = ref.Get();
      if (node && node->parent_) node->parent_->DetachChild(node);  // deletes it
    }
  }
}

}  // namespace engine
