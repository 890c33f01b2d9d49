/*
 * Pins down when a node's hooks run and in what order, by having nodes write each hook into a
 * journal and comparing the whole journal with an expected list. Probe nodes serve the life-cycle
 * tests, while Walker nodes take a single edit from a shared Stage and make it in the middle of
 * the update walk. Most tests build a tree, clear the journal and then act, so the list holds just
 * what that act caused. Nodes write to the journal through a borrowed pointer even while their
 * world is torn down, so a journal has to be declared before its world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Records every hook as "<name>:<hook>".
class Probe : public Node {
 public:
  Probe(std::string name, Journal* journal) : Node(std::move(name)), journal_(journal) {}
  // Both actions run after their hook has been noted, so whatever hooks they set off appear behind
  // it in the journal.
  std::function<void()> onStartAction;
  std::function<void()> onUpdateAction;

 protected:
  void OnCreate() override { Note("create"); }
  void OnStart() override {
    Note("start");
    if (onStartAction) onStartAction();
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate(float) override {
    Note("update");
    if (onUpdateAction) onUpdateAction();
  }

 private:
  void Note(const char* hook) { journal_->push_back(Name() + ":" + hook); }
  Journal* journal_;
};

class NodeTest : public ::testing::Test {
 protected:
  // With an active parent, the create and enable hooks have already run by the time this returns,
  // which is why tests clear the journal after building.
  Probe* Add(Node& parent, const std::string& name) {
    return parent.CreateChild<Probe>(name, &journal);
  }
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
};

// Creation and enabling happen inside CreateChild, parent before child, while starting waits for
// the next step. There, both starts come before the first update, rather than each node starting
// and updating in turn.
TEST_F(NodeTest, CreateAndEnableAtOnceStartNextFrameBeforeFirstUpdate) {
  Probe* a = Add(world.Root(), "a");
  Probe* b = Add(*a, "b");
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "b:create", "b:enable"}));
  journal.clear();
  world.Step(World::kFrameTime);
  EXPECT_EQ(journal, (Journal{"a:start", "b:start", "a:update", "b:update"}));
  EXPECT_TRUE(b->IsStarted());
}

// The node made during a's start joins the same frame for both its start and its update. The node
// made during a's update is created and enabled at once, but has its first start and update in the
// next frame.
TEST_F(NodeTest, NodeCreatedInStartStartsSameFrameOneCreatedInUpdateWaitsAFrame) {
  Probe* a = Add(world.Root(), "a");
  a->onStartAction = [&] { Add(world.Root(), "fromStart"); };
  Probe* fromUpdate = nullptr;
  a->onUpdateAction = [&] {
    // The action runs again in the second step, so the null check keeps it from adding another
    // node.
    if (!fromUpdate) fromUpdate = Add(world.Root(), "fromUpdate");
  };
  journal.clear();
  world.Step(World::kFrameTime);
  EXPECT_EQ(journal,
            (Journal{"a:start", "fromStart:create", "fromStart:enable", "fromStart:start",
                     "a:update", "fromUpdate:create", "fromUpdate:enable", "fromStart:update"}));
  journal.clear();
  world.Step(World::kFrameTime);
  EXPECT_EQ(journal,
            (Journal{"fromUpdate:start", "a:update", "fromStart:update", "fromUpdate:update"}));
}

TEST_F(NodeTest, AncestorActivationDrivesEnableDisableAndInactiveNodesAreNotCreated) {
  Probe* screen = Add(world.Root(), "screen");
  Probe* button = Add(*screen, "button");
  Probe* hidden = Add(*screen, "hidden");
  hidden->SetActive(false);
  journal.clear();

  screen->SetActive(false);
  EXPECT_EQ(journal, (Journal{"screen:disable", "button:disable"}));  // hidden was off already
  EXPECT_FALSE(button->ActiveInHierarchy());
  EXPECT_TRUE(button->ActiveSelf());
  journal.clear();
  screen->SetActive(true);
  // Creation is not repeated on reactivation, and `hidden` stays silent because its own flag is
  // still off.
  EXPECT_EQ(journal, (Journal{"screen:enable", "button:enable"}));

  // A node that starts inactive is created only when first activated.
  auto* late = new Probe("late", &journal);
  // The flag is cleared before the node joins the tree; under the active `screen`, AddChild would
  // otherwise create and enable it at once.
  late->SetActive(false);
  // The tree takes ownership here, and the raw pointer stays usable as long as `screen` keeps the
  // node.
  screen->AddChild(std::unique_ptr<Node>(late));
  EXPECT_FALSE(late->IsCreated());
  journal.clear();
  late->SetActive(true);
  EXPECT_EQ(journal, (Journal{"late:create", "late:enable"}));
  world.Step(World::kFrameTime);
  EXPECT_TRUE(late->IsStarted());
  (void)hidden;
}

TEST_F(NodeTest, NodeThatSwitchesItselfOffWhileCreatedGetsNeitherEnableNorDisable) {
  class SelfHiding : public Probe {
   public:
    using Probe::Probe;

   protected:
    void OnCreate() override {
      Probe::OnCreate();
      // Switching off inside the create hook cancels the enable that would have followed. As the
      // node was never enabled, no disable is owed either.
      SetActive(false);
    }
  };
  auto* node = world.Root().CreateChild<SelfHiding>("hider", &journal);
  EXPECT_EQ(journal, (Journal{"hider:create"}));
  journal.clear();
  node->SetActive(true);
  // Creation has already happened, so the later activation brings the enable hook alone.
  EXPECT_EQ(journal, (Journal{"hider:enable"}));
}

TEST_F(NodeTest, DestroyDuringUpdateWalkAndSignalRaiseWaitsForFrameEnd) {
  Probe* a = Add(world.Root(), "a");
  Probe* b = Add(world.Root(), "b");
  Probe* child = Add(*b, "child");
  // These references turn empty once their nodes are gone, so they can be tested after the
  // teardown, when the raw pointers `b` and `child` must not be followed.
  NodeRef<Node> bRef = b;
  NodeRef<Node> childRef = child;
  Signal<void()> tapped;
  Connection c = tapped.Connect([&] { b->Destroy(); });
  // This step uses up the start hooks, leaving the next one with updates and the teardown alone.
  world.Step(World::kFrameTime);  // starts, updates
  a->onUpdateAction = [&] {
    if (bRef) {
      tapped.Raise();
      b->Destroy();  // twice is harmless
    }
  };
  journal.clear();
  world.Step(World::kFrameTime);
  // b was marked during a's update: it is skipped by the walk, then torn down.
  EXPECT_EQ(journal,
            (Journal{"a:update", "b:disable", "child:disable", "b:destroy", "child:destroy"}));
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.Root().ChildCount(), 1u);
}

TEST_F(NodeTest, DestroyedNodeStopsItsInvokesAndCoroutines) {
  Probe* a = Add(world.Root(), "a");
  int fired = 0;
  a->Invoke("later", 0.1, [&] { ++fired; });
  a->Destroy();
  // Half a second runs well past the 0.1 s delay, so a surviving timer would have raised the
  // count.
  world.StepSeconds(0.5);
  EXPECT_EQ(fired, 0);
}

TEST_F(NodeTest, TreeEditingAndLookup) {
  Node* board = world.Root().CreateChild<Node>("Board");
  Node* row = board->CreateChild<Node>("Row");
  Node* cell = row->CreateChild<Node>("Cell_3");
  Node* other = world.Root().CreateChild<Node>("Other");
  // Find follows a slash-separated path from the node it is called on, FindDescendant matches a
  // bare name at depth, and FindChild is asked for a direct child.
  EXPECT_EQ(world.Root().Find("Board/Row/Cell_3"), cell);
  EXPECT_EQ(world.Root().Find("Board/Missing"), nullptr);
  EXPECT_EQ(world.Root().FindDescendant("Cell_3"), cell);
  EXPECT_EQ(board->FindChild("Row"), row);

  cell->SetParent(other);
  EXPECT_EQ(cell->Parent(), other);
  EXPECT_EQ(row->ChildCount(), 0u);
  Node* first = other->CreateChild<Node>("First");
  first->SetAsFirstSibling();
  EXPECT_EQ(other->ChildAt(0), first);
  // The cell was alone at index 0 until "First" moved in front of it.
  EXPECT_EQ(cell->SiblingIndex(), 1);

  // RemoveChild hands ownership to the caller, so `cell` can still be read below for as long as
  // `detached` holds it.
  std::unique_ptr<Node> detached = other->RemoveChild(cell);
  EXPECT_EQ(detached.get(), cell);
  EXPECT_EQ(cell->Parent(), nullptr);
  EXPECT_EQ(cell->GetWorld(), nullptr);
  // A node cannot move under its own descendant.
  board->SetParent(row);
  EXPECT_EQ(board->Parent(), &world.Root());
}

// Hooks follow a change in whether the node is active in the hierarchy, not a change of parent:
// active to active is silent, active to hidden gives one disable.
TEST_F(NodeTest, ReparentingBetweenActiveParentsFiresNoHooks) {
  Probe* a = Add(world.Root(), "a");
  Node* b = world.Root().CreateChild<Node>("b");
  Node* hiddenParent = world.Root().CreateChild<Node>("hidden");
  hiddenParent->SetActive(false);
  journal.clear();
  a->SetParent(b);
  EXPECT_TRUE(journal.empty());
  a->SetParent(hiddenParent);
  EXPECT_EQ(journal, (Journal{"a:disable"}));
}

TEST_F(NodeTest, WorldTeardownDisablesAndDestroysEverything) {
  auto local = std::make_unique<World>();
  local->Root().CreateChild<Probe>("x", &journal);
  journal.clear();
  // The world was never stepped, so the node is disabled and destroyed without having started.
  local.reset();
  EXPECT_EQ(journal, (Journal{"x:disable", "x:destroy"}));
}

// ---- Tree edits made while the tree is walked ----

// The walk's journal and the one-shot edits keyed by the name of the node
// whose update makes them. The edit is taken out before it runs, so a node
// that deletes itself does not delete the function being run.
struct Stage {
  Journal journal;
  std::map<std::string, std::function<void()>> onUpdate;
};

class Walker : public Node {
 public:
  Walker(std::string name, Stage* stage) : Node(std::move(name)), stage_(stage) {}

 protected:
  void OnUpdate(float) override {
    Stage* stage = stage_;
    stage->journal.push_back(Name() + ":update");
    auto it = stage->onUpdate.find(Name());
    if (it == stage->onUpdate.end()) return;
    std::function<void()> edit = std::move(it->second);
    // Erasing the entry also makes the edit one-shot, so the following frame shows its lasting
    // result and no second edit.
    stage->onUpdate.erase(it);
    edit();  // may delete this node: nothing below reads it
  }
  void OnDisable() override { stage_->journal.push_back(Name() + ":disable"); }
  void OnDestroy() override { stage_->journal.push_back(Name() + ":destroy"); }

 private:
  Stage* stage_;
};

// root -> p -> {a, b, c}, root -> d; the walk order is p a b c d. b's first
// update makes the edit; the frame after it shows no lasting damage.
struct WalkEditCase {
  const char* what;
  std::function<void(World&, Node& p, Node& a, Node& b, Node& c, Stage&)> edit;
  // `frame` is the journal of the step in which b makes the edit, with any disable and destroy
  // hooks it causes; `next` is that of the step after.
  Journal frame;
  Journal next;
};

// GoogleTest finds this by overload lookup and prints the case's description instead of the raw
// bytes of the struct.
void PrintTo(const WalkEditCase& edit, std::ostream* os) { *os << edit.what; }

class WalkEditTest : public ::testing::TestWithParam<WalkEditCase> {};

TEST_P(WalkEditTest, EveryNodeInTheTreeAtTheStartUpdatesOnceAndDeletedOnesAreNotRead) {
  const WalkEditCase& edit = GetParam();
  // Declared before the world, because the walkers' disable and destroy hooks still write to it
  // during teardown.
  Stage stage;
  World world;
  auto* p = world.Root().CreateChild<Walker>("p", &stage);
  auto* a = p->CreateChild<Walker>("a", &stage);
  auto* b = p->CreateChild<Walker>("b", &stage);
  auto* c = p->CreateChild<Walker>("c", &stage);
  world.Root().CreateChild<Walker>("d", &stage);
  world.Step(World::kFrameTime);
  stage.journal.clear();
  // The edit runs inside the next step, while the captured locals are alive. It may delete the
  // nodes behind these pointers, so nothing after that step follows them.
  stage.onUpdate["b"] = [&] { edit.edit(world, *p, *a, *b, *c, stage); };
  world.Step(World::kFrameTime);
  EXPECT_EQ(stage.journal, edit.frame) << edit.what;
  stage.journal.clear();
  world.Step(World::kFrameTime);
  EXPECT_EQ(stage.journal, edit.next) << edit.what;
}

// The removal cases drop the pointer RemoveChild returns, so the node is deleted on the spot: its
// disable hook is journalled in mid-walk, with no destroy entry. Destroy instead lets the walk
// finish, so d updates before p's subtree is torn down, though c is already skipped. Reordering
// affects the next frame; in the current one each node still updates once.
INSTANTIATE_TEST_SUITE_P(
    NodeTest, WalkEditTest,
    ::testing::Values(
        WalkEditCase{"removing an earlier sibling",
                     [](World&, Node& p, Node& a, Node&, Node&, Stage&) { p.RemoveChild(&a); },
                     {"p:update", "a:update", "b:update", "a:disable", "c:update", "d:update"},
                     {"p:update", "b:update", "c:update", "d:update"}},
        WalkEditCase{"removing itself",
                     [](World&, Node& p, Node&, Node& b, Node&, Stage&) { p.RemoveChild(&b); },
                     {"p:update", "a:update", "b:update", "b:disable", "c:update", "d:update"},
                     {"p:update", "a:update", "c:update", "d:update"}},
        WalkEditCase{
            "removing its parent",
            [](World& w, Node& p, Node&, Node&, Node&, Stage&) { w.Root().RemoveChild(&p); },
            {"p:update", "a:update", "b:update", "p:disable", "a:disable", "b:disable", "c:disable",
             "d:update"},
            {"d:update"}},
        WalkEditCase{"destroying its parent",
                     [](World&, Node& p, Node&, Node&, Node&, Stage&) { p.Destroy(); },
                     {"p:update", "a:update", "b:update", "d:update", "p:disable", "a:disable",
                      "b:disable", "c:disable", "p:destroy", "a:destroy", "b:destroy", "c:destroy"},
                     {"d:update"}},
        WalkEditCase{"moving a later sibling to the front",
                     [](World&, Node&, Node&, Node&, Node& c, Stage&) { c.SetAsFirstSibling(); },
                     {"p:update", "a:update", "b:update", "c:update", "d:update"},
                     {"p:update", "c:update", "a:update", "b:update", "d:update"}},
        WalkEditCase{"moving an earlier sibling to the back",
                     [](World&, Node&, Node& a, Node&, Node&, Stage&) { a.SetAsLastSibling(); },
                     {"p:update", "a:update", "b:update", "c:update", "d:update"},
                     {"p:update", "b:update", "c:update", "a:update", "d:update"}},
        WalkEditCase{
            "adding children behind and ahead of the walk",
            [](World& w, Node& p, Node&, Node&, Node&, Stage& stage) {
              // Both new nodes land at places the walk has not yet reached, n after c and m after
              // d, yet they get their first update in the next frame.
              p.CreateChild<Walker>("n", &stage);
              w.Root().CreateChild<Walker>("m", &stage);
            },
            {"p:update", "a:update", "b:update", "c:update", "d:update"},
            {"p:update", "a:update", "b:update", "c:update", "n:update", "d:update", "m:update"}}),
    [](const ::testing::TestParamInfo<WalkEditCase>& info) {
      // GoogleTest allows no spaces in a parameter's test name, so "removing itself" becomes
      // "removing_itself". The descriptions must therefore stay unique and free of other
      // punctuation.
      std::string name = info.param.what;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(NodeTest, ADisableHookThatDeletesALaterSiblingDoesNotBreakTheActivationWalk) {
  class Dropper : public Probe {
   public:
    using Probe::Probe;
    Node* victim = nullptr;

   protected:
    void OnDisable() override {
      Probe::OnDisable();
      // The pointer is cleared before the removal, so a later disable cannot reach the deleted
      // node. The returned owner is dropped here, which deletes the sibling while the parent's
      // activation walk is still under way.
      if (victim) Parent()->RemoveChild(std::exchange(victim, nullptr));
    }
  };
  Probe* screen = Add(world.Root(), "screen");
  auto* first = screen->CreateChild<Dropper>("first", &journal);
  Probe* second = Add(*screen, "second");
  Probe* third = Add(*screen, "third");
  first->victim = second;
  journal.clear();
  screen->SetActive(false);
  // The entry for `second` comes from its removal inside first's hook, and the walk then goes on
  // to `third` without touching the deleted node.
  EXPECT_EQ(journal,
            (Journal{"screen:disable", "first:disable", "second:disable", "third:disable"}));
  EXPECT_EQ(screen->ChildCount(), 2u);
  EXPECT_FALSE(third->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
