// Random edits of a live tree, some made from inside the nodes' own hooks,
// checking after every step that activation state and hook counts agree.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {

class Counting;
Co Poke(Counting* node, double delay);

class Counting : public Node {
 public:
  Counting(std::mt19937* rng, std::vector<NodeRef<Node>>* all) : Node("C"), rng_(rng), all_(all) {}
  int enables = 0, disables = 0, creates = 0, destroys = 0, starts = 0, pokes = 0;
  bool enabledNow() const { return enables - disables == 1; }

 protected:
  void OnCreate() override {
    ++creates;
    MaybeMeddle();
  }
  void OnStart() override { ++starts; }
  void OnEnable() override {
    ++enables;
    // Timed work that touches this node: it must never outlive it.
    Invoke("poke", ((*rng_)() % 10) * 0.01, [this] { ++pokes; });
    StartCoroutine(Poke(this, ((*rng_)() % 10) * 0.01));
    GetWorld()->Tweens().Scale(this, 2.0f, 0.05).OnComplete([this] { ++pokes; });
    MaybeMeddle();
  }
  void OnDisable() override {
    ++disables;
    MaybeMeddle();
  }
  void OnDestroy() override { ++destroys; }
  void OnUpdate(float) override { MaybeMeddle(); }

 private:
  // Now and then toggle or destroy some other node from inside a hook.
  void MaybeMeddle() {
    if ((*rng_)() % 8 != 0 || all_->empty()) return;
    Node* other = (*all_)[(*rng_)() % all_->size()].Get();
    if (!other || other == this) return;
    if ((*rng_)() % 2) {
      other->SetActive(!other->ActiveSelf());
    } else {
      other->Destroy();
    }
  }
  std::mt19937* rng_;
  std::vector<NodeRef<Node>>* all_;
};

Co Poke(Counting* node, double delay) {
  co_await Wait(delay);
  ++node->pokes;
  co_await NextFrame();
  ++node->pokes;
}

void CheckInvariants(Node& node, bool parentActive) {
  bool expected = node.ActiveSelf() && parentActive;
  ASSERT_EQ(node.ActiveInHierarchy(), expected) << node.Name();
  if (auto* c = dynamic_cast<Counting*>(&node)) {
    ASSERT_LE(c->creates, 1);
    ASSERT_LE(c->starts, 1);
    // Marked for destruction or not, a node in the tree is enabled exactly
    // when it is active in the hierarchy.
    ASSERT_EQ(c->enabledNow(), expected);
    if (expected) ASSERT_EQ(c->creates, 1);
    ASSERT_EQ(c->destroys, 0);
  }
  for (Node* child : node.Children()) CheckInvariants(*child, node.ActiveInHierarchy());
}

TEST(NodeStressTest, RandomEditsKeepActivationAndHooksConsistent) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    std::mt19937 rng(seed);
    std::vector<NodeRef<Node>> all;  // outlives the world: teardown hooks read it
    World world;
    for (int op = 0; op < 400; ++op) {
      std::erase_if(all, [](const NodeRef<Node>& ref) { return !ref; });
      Node* target = all.empty() ? &world.Root() : all[rng() % all.size()].Get();
      if (!target || target->IsDestroying()) target = &world.Root();
      switch (rng() % 6) {
        case 0:
        case 1: {
          auto child = std::make_unique<Counting>(&rng, &all);
          if (rng() % 3 == 0) child->SetActive(false);
          all.push_back(NodeRef<Node>(child.get()));
          target->AddChild(std::move(child));
          break;
        }
        case 2:
          if (target != &world.Root()) target->SetActive(!target->ActiveSelf());
          break;
        case 3:
          if (target != &world.Root()) target->Destroy();
          break;
        case 4: {
          Node* parent = all.empty() ? nullptr : all[rng() % all.size()].Get();
          if (target != &world.Root() && parent && !parent->IsDestroying()) {
            target->SetParent(parent, rng() % 2 == 0);
          }
          break;
        }
        case 5:
          world.Step(World::kFrameTime);
          break;
      }
      CheckInvariants(world.Root(), true);
      if (HasFatalFailure()) {
        ADD_FAILURE() << "seed " << seed << " op " << op;
        return;
      }
    }
    world.Step(World::kFrameTime);
  }
}

}  // namespace
}  // namespace engine
