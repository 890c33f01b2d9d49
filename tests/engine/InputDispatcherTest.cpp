// The input dispatcher over a real node tree: the order of the per-node
// reactions against the per-frame pointer state (what the swipe relies on),
// hit shapes, clicks, layers and the "over a touchable element" question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Circle.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"

namespace engine {
namespace {

// Records every reaction with the frame it happened in.
struct Journal {
  std::vector<std::string> lines;
  // Has to be set before the first Add, which reads the frame number through it; SetUp does this.
  World* world = nullptr;
  void Add(const std::string& what) {
    lines.push_back(std::to_string(world->GetClock().FrameCount()) + " " + what);
  }
};

// Stands for the play screen's gesture controller: reads the pointer state in OnUpdate.
class Tracker : public Node {
 public:
  explicit Tracker(Journal& journal) : Node("Tracker"), journal_(journal) {}

 protected:
  void OnUpdate(float) override {
    InputDispatcher* input = InputDispatcher::Current();
    // These flags are read at update time, so their place in the journal shows whether the key
    // signals of the same frame came earlier.
    if (input->PointerWentDown()) journal_.Add("went-down");
    if (input->PointerWentUp()) journal_.Add("went-up");
  }

 private:
  Journal& journal_;
};

class InputDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.world = &world;
    world.Root().CreateChild<Tracker>(journal);
  }

  // A round key of diameter 100 centred on a canvas point.
  Circle* Key(const std::string& name, Vector2 center) {
    auto* key = world.Root().CreateChild<Circle>(name);
    // Positions count from the centre of a 1080 x 1920 canvas, so the canvas point (200, 500)
    // becomes (-340, -460).
    key->anchoredPosition = center - Vector2{540, 960};
    key->sizeDelta = {100, 100};
    key->touchable = true;
    for (auto* signal : {&key->onPointerDown, &key->onPointerEnter, &key->onPointerExit,
                         &key->onPointerUp, &key->onClick}) {
      const char* kind = signal == &key->onPointerDown    ? "down"
                         : signal == &key->onPointerEnter ? "enter"
                         : signal == &key->onPointerExit  ? "exit"
                         : signal == &key->onPointerUp    ? "up"
                                                          : "click";
      // The name and kind are captured by value, because the signals fire long after this function
      // has returned.
      connections.push_back(signal->Connect([this, name, kind](const PointerEvent&) {
        journal.Add(std::string(kind) + " " + name);
      }));
    }
    return key;
  }

  World world;
  // Takes the world by reference, so it must be declared after it; members are constructed in the
  // order they are declared.
  InputDispatcher input{world};
  Journal journal;
  std::vector<Connection> connections;
};

TEST_F(InputDispatcherTest, SwipeAcrossRoundKeysReportsKeysBeforeTheReleaseInTheSameFrame) {
  Key("A", {200, 500});
  Key("B", {400, 500});
  Key("C", {600, 500});
  // This first frame lets the new nodes start and is then wiped from the journal, which is why the
  // expected lines begin at frame 2.
  world.StepFrames(1);
  journal.lines.clear();

  input.PointerDown({200, 500});
  world.StepFrames(1);            // frame 2
  input.PointerMove({300, 500});  // between the keys: nothing under the pointer
  input.PointerMove({400, 500});
  world.StepFrames(1);  // frame 3
  // The last move and the release arrive together, as at the end of a fast stroke.
  input.PointerMove({600, 500});
  input.PointerUp({600, 500});
  world.StepFrames(1);  // frame 4

  // The release goes to A, where the press began, although the pointer is over C by then. No key
  // gets a click, since the pressed and the released key differ. C gets its exit straight after
  // the release, and the tracker sees the release last, when C has already been entered.
  std::vector<std::string> expected = {
      "2 enter A", "2 down A",  "2 went-down", "3 exit A", "3 enter B",
      "4 exit B",  "4 enter C", "4 up A",      "4 exit C", "4 went-up",
  };
  EXPECT_EQ(journal.lines, expected);
}

TEST_F(InputDispatcherTest, RoundKeysAreHitOnlyInsideTheirCircle) {
  // The radius is 50. The point (545, 545) is 45 off on both axes, a distance of 63.6, so it
  // misses; (530, 530) is 42.4 away and hits.
  Key("A", {500, 500});
  world.StepFrames(1);
  // Inside the bounding square but outside the circle.
  EXPECT_EQ(input.HitTest({545, 545}), nullptr);
  EXPECT_NE(input.HitTest({530, 530}), nullptr);
  journal.lines.clear();
  // The press starts off the key, so moving onto it brings an enter but no down.
  input.PointerDown({545, 545});
  world.StepFrames(1);
  input.PointerMove({520, 510});
  world.StepFrames(1);
  ASSERT_EQ(journal.lines.size(), 2u);
  EXPECT_EQ(journal.lines[0], "2 went-down");
  EXPECT_EQ(journal.lines[1], "3 enter A");
}

TEST_F(InputDispatcherTest, PressAndReleaseInOneFrameAreSplitSoThePressIsHeldOnce) {
  Key("A", {500, 500});
  world.StepFrames(1);
  journal.lines.clear();
  // Both events are queued before the frame runs. The release is put off to the next frame;
  // otherwise code that polls PointerHeld once a frame would miss the tap.
  input.PointerDown({500, 500});
  input.PointerUp({500, 500});
  world.StepFrames(1);
  EXPECT_TRUE(input.PointerHeld());
  world.StepFrames(1);
  EXPECT_FALSE(input.PointerHeld());
  std::vector<std::string> expected = {"2 enter A", "2 down A", "2 went-down", "3 up A",
                                       "3 click A", "3 exit A", "3 went-up"};
  EXPECT_EQ(journal.lines, expected);
}

TEST_F(InputDispatcherTest, ClickOnlyWhenReleasedOverThePressedNode) {
  Key("A", {200, 500});
  Key("B", {400, 500});
  world.StepFrames(1);
  input.PointerDown({200, 500});
  world.StepFrames(1);
  input.PointerMove({400, 500});
  world.StepFrames(1);
  journal.lines.clear();
  input.PointerUp({400, 500});
  world.StepFrames(1);
  // A gets the up because it was pressed, and B gets the exit because the pointer was over it. The
  // click needs both on the same node, so neither key gets one.
  std::vector<std::string> expected = {"4 up A", "4 exit B", "4 went-up"};
  EXPECT_EQ(journal.lines, expected);
}

TEST_F(InputDispatcherTest, HoveringWithoutAPressReportsNothing) {
  Key("A", {200, 500});
  world.StepFrames(1);
  journal.lines.clear();
  input.PointerMove({200, 500});
  // The second frame would also catch a reaction that came late.
  world.StepFrames(2);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(InputDispatcherTest, FrontMostTouchableWinsAndHiddenOrInactiveNodesAreSkipped) {
  Circle* back = Key("Back", {500, 500});
  Circle* front = Key("Front", {500, 500});
  // Drawn first in the tree but in a higher layer: it is in front.
  Circle* layered = Key("Layered", {800, 500});
  Circle* under = Key("Under", {800, 500});
  // Moves the node ahead of Back, Front and Under in the sibling list, which by tree order alone
  // would put it behind Under. The sorting order of 5 has to outweigh that.
  layered->SetSiblingIndex(1);
  layered->overrideSorting = true;
  layered->sortingOrder = 5;
  world.StepFrames(1);
  EXPECT_EQ(input.HitTest({500, 500}), front);
  EXPECT_EQ(input.HitTest({800, 500}), layered);
  // Three ways to take a node out of the hit test follow: not visible, not active, not touchable.
  // In the first and last case the hit falls through to the node behind.
  front->visible = false;
  EXPECT_EQ(input.HitTest({500, 500}), back);
  back->SetActive(false);
  EXPECT_EQ(input.HitTest({500, 500}), nullptr);
  layered->touchable = false;
  EXPECT_EQ(input.HitTest({800, 500}), under);
}

TEST_F(InputDispatcherTest, PointerOverTouchableHonoursTheIgnoredNodes) {
  Circle* key = Key("TrayKey", {500, 500});
  world.StepFrames(1);
  input.PointerDown({500, 500});
  world.StepFrames(1);
  EXPECT_TRUE(input.IsPointerOverTouchable());
  // The function names the nodes that do not count. The key is the one touchable under the
  // pointer, so ignoring it leaves nothing.
  EXPECT_FALSE(input.IsPointerOverTouchable([key](const Node& n) { return &n == key; }));
  input.PointerMove({100, 100});
  world.StepFrames(1);
  EXPECT_FALSE(input.IsPointerOverTouchable());
}

TEST_F(InputDispatcherTest, KeysArriveDuringTheFrame) {
  std::vector<std::string> seen;
  Connection a =
      input.onLetterKey.Connect([&](char32_t c) { seen.push_back(std::string(1, char(c))); });
  Connection b = input.onKey.Connect([&](KeyPress& press) {
    seen.push_back(press.key == Key::Enter ? "enter" : press.key == Key::Back ? "key-back" : "?");
  });
  Connection c = input.onBackKey.Connect([&] { seen.push_back("back"); });
  input.LetterKey(U'W');
  input.EnterKey();
  input.BackKey();
  EXPECT_TRUE(seen.empty());
  world.StepFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"W", "enter", "key-back", "back"}));
  EXPECT_TRUE(input.BackWentDown());
  world.StepFrames(1);
  EXPECT_FALSE(input.BackWentDown());
}

// A back key taken by an earlier handler (a typed word cancelling itself)
// never reaches the game's back handling.
TEST_F(InputDispatcherTest, AHandledBackKeyIsNotTheGamesBack) {
  int backs = 0, later = 0;
  Connection first = input.onKey.Connect([](KeyPress& press) { press.handled = true; });
  Connection second = input.onKey.Connect([&](KeyPress& press) { later += press.handled; });
  Connection back = input.onBackKey.Connect([&] { ++backs; });
  input.BackKey();
  world.StepFrames(1);
  EXPECT_FALSE(input.BackWentDown());
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(InputDispatcherTest, ANodeDestroyedWhilePressedIsNotCalledAgain) {
  Circle* key = Key("A", {500, 500});
  world.StepFrames(1);
  input.PointerDown({500, 500});
  world.StepFrames(1);
  // The node goes away at the end of the coming frame while the dispatcher still has it as the
  // pressed one. The later release must skip it, yet the tracker still sees the pointer go up.
  key->Destroy();
  world.StepFrames(1);
  journal.lines.clear();
  input.PointerUp({500, 500});
  world.StepFrames(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"4 went-up"}));
}

TEST_F(InputDispatcherTest, APressMadeWhileOffIsDroppedWithItsWholeStroke) {
  Key("A", {200, 500});
  Key("B", {400, 500});
  world.StepFrames(1);
  journal.lines.clear();

  input.SetEnabled(false);
  input.PointerDown({200, 500});
  world.StepFrames(1);
  // Switched on again mid-stroke: the rest of the dropped stroke stays dropped.
  input.SetEnabled(true);
  input.PointerMove({400, 500});
  input.PointerUp({400, 500});
  world.StepFrames(2);
  EXPECT_TRUE(journal.lines.empty());

  // A stroke under way when input goes off goes on to its release.
  input.PointerDown({200, 500});
  world.StepFrames(1);
  input.SetEnabled(false);
  input.PointerMove({400, 500});
  input.PointerUp({400, 500});
  world.StepFrames(2);
  std::vector<std::string> expected = {"5 enter A", "5 down A", "5 went-down", "6 exit A",
                                       "6 enter B", "6 up A",   "6 exit B",    "6 went-up"};
  EXPECT_EQ(journal.lines, expected);
}

}  // namespace
}  // namespace engine
